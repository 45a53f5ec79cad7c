// RotationHandle: drawing the axis lines and their wire arrow heads.
#include "geometry/rotationhandle.h"

#include "math/color.h"
#include "opengl/glhelper.h"

#include <QtGui/qopengl.h>

#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

constexpr double kHandlePi = 3.1415; // the handle code's degree conversion
constexpr int kConeSteps = 10;       // 36 degrees each
constexpr float kConeRadius = 0.5f;
constexpr float kConeLength = 2.0f;

// The named axes: sagittal X red, coronal Z blue, axial Y yellow.
const Math::Color kSagittalColour(1.0f, 0.0f, 0.0f, 1.0f);
const Math::Color kCoronalColour(0.0f, 0.0f, 1.0f, 1.0f);
const Math::Color kAxialColour(1.0f, 1.0f, 0.0f, 1.0f);

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

Math::Point Unit(Math::Point v)
{
    v.Normalize();
    return v;
}

// The line from h along the axis and its wire cone at the tip; across is a
// direction not along the axis that fixes the rim's orientation. Inside
// glBegin(GL_LINES).
void AxisWithArrow(const Math::Point& h, const Math::Point& axis, const Math::Point& across, float size,
                   const Math::Color& colour, float alpha)
{
    OpenGL::GLHelper::Instance().SetColor(colour.r, colour.g, colour.b, alpha);
    const Math::Point tip = h + axis * size;
    Vertex(h);
    Vertex(tip);

    const Math::Point u = Unit(axis);
    const Math::Point v = Unit(across);
    const Math::Point w = Unit(v.Cross(u));
    const Math::Point apex = tip + u * kConeLength;
    const auto rim = [&](int step) {
        const double t = step * 36.0 * kHandlePi / 180.0;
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
