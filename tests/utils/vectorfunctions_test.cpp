/*
 * Checks that AbsCross gives the absolute value of each cross product component and that MirrorXZ
 * negates x and z in place, both returning a reference to the point they wrote.
 */
#include "utils/vectorfunctions.h"

#include <gtest/gtest.h>

using Vreo::Math::Point;
using Vreo::Utils::AbsCross;
using Vreo::Utils::MirrorXZ;

TEST(VectorFunctions, AbsCrossIsOrderIndependentInMagnitude)
{
    const struct
    {
        Point a, b, expected;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{1, 2, 3}, {-4, 5, -6}, {27, 6, 13}}, // (2*-6-3*5, 3*-4-1*-6, 1*5-2*-4) = (-27, -6, 13)
    };
    for (const auto& c : cases) {
        // None of the expected components is 9, so a component left unwritten would show up.
        Point out(9, 9, 9);
        Point& result = AbsCross(out, c.a, c.b);
        EXPECT_EQ(&result, &out);
        EXPECT_FLOAT_EQ(out.x, c.expected.x);
        EXPECT_FLOAT_EQ(out.y, c.expected.y);
        EXPECT_FLOAT_EQ(out.z, c.expected.z);
    }
}

TEST(VectorFunctions, MirrorXZTurnsAboutY)
{
    Point p(1.5f, -2.0f, 3.0f);
    Point& result = MirrorXZ(p);
    EXPECT_EQ(&result, &p);
    EXPECT_FLOAT_EQ(p.x, -1.5f);
    EXPECT_FLOAT_EQ(p.y, -2.0f);
    EXPECT_FLOAT_EQ(p.z, -3.0f);
}
