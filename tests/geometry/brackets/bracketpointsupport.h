#pragma once
// Helpers of the appliance record and bracket tests: a tagged point entry and
// a point comparison with a tolerance.

#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace BracketPointSupport {

inline Vreo::Math::GeometryObjectPoint Entry(float x, float y, float z, int32_t tag = 0)
{
    Vreo::Math::GeometryObjectPoint e;
    e.point = Vreo::Math::Point(x, y, z);
    e.objectType = tag;
    return e;
}

inline void ExpectNear(const Vreo::Math::Point& expected, const Vreo::Math::Point& actual, float limit,
                       const char* what)
{
    EXPECT_NEAR(expected.x, actual.x, limit) << what;
    EXPECT_NEAR(expected.y, actual.y, limit) << what;
    EXPECT_NEAR(expected.z, actual.z, limit) << what;
}

} // namespace BracketPointSupport
