#pragma once

// Matrices that the tests build for their inputs, and exact comparisons of
// matrices and points.

#include "math/matrix.h"
#include "math/point.h"

#include <gtest/gtest.h>

namespace TestSupport {

// The translation by (x, y, z).
inline Vreo::Math::Matrix Translation(float x, float y, float z)
{
    Vreo::Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Every element equal, exactly.
inline void ExpectMatrixEq(const Vreo::Math::Matrix& actual, const Vreo::Math::Matrix& expected)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(actual.m[i], expected.m[i]) << "element " << i;
}

// Every coordinate equal, exactly.
inline void ExpectPointEq(const Vreo::Math::Point& actual, const Vreo::Math::Point& expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

} // namespace TestSupport
