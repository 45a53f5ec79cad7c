/*
 * Lets test assertions compare and print three-coordinate points, with a tolerance or exactly.
 */
#pragma once

// Comparison helpers for the math value types.

#include "math/point.h"
#include "math/pointd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Vreo {
namespace Math {

// Found by argument-dependent lookup, so it has to stay in the namespace of Point; otherwise
// failure messages would not use it.
inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline void PrintTo(const PointD& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

} // namespace Math
} // namespace Vreo

namespace MathTest {

// EXPECT_PRED_FORMAT3 fixes this signature: three expression texts, then three values. The
// tolerance's text is left unnamed because its value is printed instead.
template <typename P>
::testing::AssertionResult PointNear(const char* actualExpr, const char* expectedExpr, const char*, const P& actual,
                                     const P& expected, double tolerance)
{
    // Each axis is tested alone, so the allowed region is a box, not a sphere. A NaN coordinate
    // fails every comparison and thus the check, even against NaN.
    if (std::fabs(static_cast<double>(actual.x) - static_cast<double>(expected.x)) <= tolerance
        && std::fabs(static_cast<double>(actual.y) - static_cast<double>(expected.y)) <= tolerance
        && std::fabs(static_cast<double>(actual.z) - static_cast<double>(expected.z)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualExpr << " = " << ::testing::PrintToString(actual) << ", expected "
                                         << expectedExpr << " = " << ::testing::PrintToString(expected)
                                         << " within " << tolerance;
}

} // namespace MathTest

#define EXPECT_POINT_NEAR(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::MathTest::PointNear, actual, expected, tolerance)

// Exact per-coordinate equality (operator== of Point has a tolerance).
#define EXPECT_POINT_EXACT(actual, expected) EXPECT_POINT_NEAR(actual, expected, 0.0)
