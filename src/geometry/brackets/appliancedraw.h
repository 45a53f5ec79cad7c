#pragma once

// Fixed-function drawing pieces shared by the bracket and motion overlays.

#include "math/point.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Vreo {
namespace Brackets {
namespace ApplianceDraw {

void Vertex(const Math::Point& p);
// The point at an angle in degrees on the circle centre + u sin + v cos.
Math::Point OnCircle(const Math::Point& centre, const Math::Point& u, const Math::Point& v, double degrees);
// A ring of 36 segments of 10 degrees.
void Ring(const Math::Point& centre, const Math::Point& u, const Math::Point& v);
// The arrowhead at tip: ten 36-degree steps of a circle of radius 0.3 in the
// plane of u and v, each giving a base triangle and a side triangle up to apex.
void Cone(const Math::Point& tip, const Math::Point& u, const Math::Point& v, const Math::Point& apex);
// A sphere of radius 0.25 at a point.
void Sphere(GLUquadric* quadric, const Math::Point& at);
// The line thickness of a settings index.
float Thickness(int index);

} // namespace ApplianceDraw
} // namespace Brackets
} // namespace Vreo
