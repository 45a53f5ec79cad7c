#pragma once

#include "math/color.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cmath>

namespace Vreo {
namespace Geometry {
// Shapes and colours shared by the handles' drawing and their hit tests,
// which must agree on them.
namespace HandleGeometry {

// Degrees to radians and back as the handle code has always done it: with
// 3.1415, not pi.
constexpr double kPi = 3.1415;

inline double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

inline double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

// Radius of the rotation rings, millimetres.
constexpr float kRingRadius = 20.0f;

// A point of the ring C + a sin t + b cos t, t in degrees.
inline Math::Point RingPoint(const Math::Point& centre, const Math::Vector& a, const Math::Vector& b,
                             double degrees)
{
    const double t = Radians(degrees);
    return centre + a * static_cast<float>(std::sin(t)) + b * static_cast<float>(std::cos(t));
}

// The point through the screen matrix, flattened to its xy plane.
inline Math::Point Flat(const Math::Point& p, const Math::Matrix& screen)
{
    Math::Point q = p.Transform(screen);
    q.z = 0.0f;
    return q;
}

// The named axes' colours: sagittal red, coronal blue, axial yellow.
const Math::Color kSagittalColour(1.0f, 0.0f, 0.0f, 1.0f);
const Math::Color kCoronalColour(0.0f, 0.0f, 1.0f, 1.0f);
const Math::Color kAxialColour(1.0f, 1.0f, 0.0f, 1.0f);

} // namespace HandleGeometry
} // namespace Geometry
} // namespace Vreo
