// RotationHandle: drawing the axis lines and their wire arrow heads.
#include "geometry/objects/rotationhandle.h"

#include "scene/handlegeometry.h"
#include "opengl/glhelper.h"

#include <QtGui/qopengl.h>

#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

using HandleGeometry::kAxialColour;
using HandleGeometry::kCoronalColour;
using HandleGeometry::kSagittalColour;

constexpr int kConeSteps = 10;       // 36 degrees each
constexpr float kConeRadius = 0.5f;
constexpr float kConeLength = 2.0f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// The line from h along the axis and its wire cone at the tip; across is a
// direction not along the axis that fixes the rim's orientation. Inside
// glBegin(GL_LINES).
void AxisWithArrow(const Math::Point& h, const Math::Point& axis, const Math::Point& across, float size,
                   const Math::Color& colour, float alpha)
{
    colour.SetGLColorFiltered(OpenGL::GLHelper::Instance(), alpha);
    const Math::Point tip = h + axis * size;
    Vertex(h);
    Vertex(tip);

    const Math::Point u = Unit(axis);
    const Math::Point v = Unit(across);
    const Math::Point w = Unit(v.Cross(u));
    const Math::Point apex = tip + u * kConeLength;
    const auto rim = [&](int step) {
        const double t = HandleGeometry::Radians(step * 36.0);
        return tip + w * (kConeRadius * static_cast<float>(std::sin(t)))
            + v * (kConeRadius * static_cast<float>(std::cos(t)));
    };
    for (int step = 0; step < kConeSteps; ++step) {
        const Math::Point from = rim(step);
        const Math::Point to = rim(step + 1);
        Vertex(from);
        Vertex(to);
        Vertex(tip);
        Vertex(from);
        Vertex(to);
        Vertex(apex);
    }
}

} // namespace

void RotationHandle::Draw(float alpha) const
{
    if (!shown || matrix == nullptr || centre == nullptr)
        return;
    const Math::Point h = GetHandleCentre();
    glBegin(GL_LINES);
    AxisWithArrow(h, axialAxis, coronalAxis, size, kAxialColour, alpha);
    AxisWithArrow(h, sagittalAxis, axialAxis, size, kSagittalColour, alpha);
    AxisWithArrow(h, coronalAxis, axialAxis, size, kCoronalColour, alpha);
    glEnd();
}

} // namespace Geometry
} // namespace Vreo
