// Moveable: drawing of the handles (arrows, rings, the swept sector of a ring
// drag) and of the distance, angle and movement readouts. The OpenGL context
// must be current; the caller has set the camera, blending and the depth test.
#include "scene/moveable.h"

#include "scene/handlegeometry.h"
#include "math/color.h"
#include "opengl/glhelper.h"

#include <QtGui/qopengl.h>

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <string>

namespace Vreo {
namespace Geometry {

namespace {

using HandleGeometry::kAxialColour;
using HandleGeometry::kCoronalColour;
using HandleGeometry::kRingRadius;
using HandleGeometry::kSagittalColour;
using HandleGeometry::RingPoint;

constexpr int kRingSegments = 36;
constexpr int kConeSides = 10;
constexpr float kConeRadius = 0.9f;
constexpr float kConeLength = 2.0f;

// The distance, angle and movement readouts.
const Math::Color kReadoutColour(0.0f, 0.0f, 1.0f, 1.0f);

QString Tr(const char* text)
{
    return QCoreApplication::translate("Moveable", text);
}

void SetColour(const Math::Color& colour, float alpha)
{
    colour.SetGLColorFiltered(OpenGL::GLHelper::Instance(), alpha);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

Math::Vector Scaled(Math::Vector v, float length)
{
    v.Normalize();
    return v * length;
}

// The text at the model point under the current matrices, through the owner
// (view coordinates -1..1, colour 0x00BBGGRR). Nothing without an owner or
// for a point behind the camera.
void DrawTextAtModelPoint(const Math::Point& p, const QString& text, const Math::Color& colour, MoveableOwner* owner)
{
    if (owner == nullptr || text.isEmpty())
        return;
    double modelview[16];
    double projection[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    double eye[4];
    for (int row = 0; row < 4; ++row)
        eye[row] = modelview[row] * p.x + modelview[4 + row] * p.y + modelview[8 + row] * p.z + modelview[12 + row];
    double clip[4];
    for (int row = 0; row < 4; ++row) {
        clip[row] = projection[row] * eye[0] + projection[4 + row] * eye[1] + projection[8 + row] * eye[2]
            + projection[12 + row] * eye[3];
    }
    if (!(clip[3] > 0.0))
        return;
    owner->DrawTextAt(static_cast<float>(clip[0] / clip[3]), static_cast<float>(clip[1] / clip[3]),
                      text.toStdWString(), static_cast<int>(colour.ToRGB()));
}

void Line(const Math::Point& from, const Math::Point& to, const Math::Color& colour, float alpha)
{
    SetColour(colour, alpha);
    glBegin(GL_LINES);
    Vertex(from);
    Vertex(to);
    glEnd();
}

// A ring of radius 20 about C in the plane of a and b, as 36 line segments.
void Ring(const Math::Point& c, const Math::Vector& a, const Math::Vector& b, const Math::Color& colour,
          float alpha)
{
    const Math::Vector ra = Scaled(a, kRingRadius);
    const Math::Vector rb = Scaled(b, kRingRadius);
    SetColour(colour, alpha);
    glBegin(GL_LINES);
    for (int i = 0; i < kRingSegments; ++i) {
        Vertex(RingPoint(c, ra, rb, 10.0 * i));
        Vertex(RingPoint(c, ra, rb, 10.0 * (i + 1)));
    }
    glEnd();
}

// The arrow head at tip: a cone of 10 sides, base radius 0.9 centred on the
// tip, apex 2 further along the axis, with its base disc.
void ArrowHead(const Math::Point& tip, const Math::Vector& axis, const Math::Color& colour, float alpha)
{
    Math::Vector w = axis;
    w.Normalize();
    if (w.Length() == 0.0f)
        return;
    // Two unit vectors across the axis.
    const Math::Vector helper = std::fabs(w.x) < 0.9f ? Math::Vector(1, 0, 0) : Math::Vector(0, 1, 0);
    Math::Vector u = w.Cross(helper);
    u.Normalize();
    const Math::Vector v = w.Cross(u);
    const Math::Point apex = tip + w * kConeLength;
    const auto rim = [&](int i) {
        const double t = 2.0 * HandleGeometry::kPi * i / kConeSides;
        return tip + u * static_cast<float>(kConeRadius * std::cos(t)) + v * static_cast<float>(kConeRadius * std::sin(t));
    };
    SetColour(colour, alpha);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(apex);
    for (int i = 0; i <= kConeSides; ++i)
        Vertex(rim(i % kConeSides));
    glEnd();
    glBegin(GL_TRIANGLE_FAN);
    Vertex(tip);
    for (int i = kConeSides; i >= 0; --i)
        Vertex(rim(i % kConeSides));
    glEnd();
}

// The swept sector of a ring drag, from the start to the current angle in
// steps of 1 degree, the short way when the sweep exceeds 180 degrees.
void Sector(const Math::Point& c, const Math::Vector& a, const Math::Vector& b, float startAngle, float currentAngle,
            int sectorStyle, const Math::Color& colour, float alpha)
{
    const Math::Vector ra = Scaled(a, kRingRadius);
    const Math::Vector rb = Scaled(b, kRingRadius);
    double from = startAngle;
    double sweep = static_cast<double>(currentAngle) - startAngle;
    if (sweep > 180.0)
        sweep -= 360.0;
    if (sweep < -180.0)
        sweep += 360.0;
    const double sense = sectorStyle == 1 ? -1.0 : 1.0;
    const double step = sweep < 0.0 ? -1.0 : 1.0;
    const int steps = static_cast<int>(std::ceil(std::fabs(sweep)));
    if (steps == 0)
        return;
    const auto point = [&](int i) {
        const double t = i == steps ? from + sweep : from + step * i;
        return RingPoint(c, ra, rb, sense * t);
    };

    // Outer arc in the pass's alpha, the fan from both sides in half of it.
    SetColour(colour, alpha);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= steps; ++i)
        Vertex(point(i));
    glEnd();
    glBegin(GL_LINES);
    Vertex(c);
    Vertex(point(0));
    Vertex(c);
    Vertex(point(steps));
    glEnd();
    SetColour(colour, alpha * 0.5f);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < steps; ++i) {
        const Math::Point p = point(i);
        const Math::Point q = point(i + 1);
        Vertex(c);
        Vertex(p);
        Vertex(q);
        Vertex(c);
        Vertex(q);
        Vertex(p);
    }
    glEnd();
}

QString Fixed(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

void Moveable::DrawHandles(const Math::Matrix& modelMatrix, const Math::Matrix& itemMatrix, bool rings,
                           bool movableOnly, bool ringsOnly, int sectorStyle, bool full)
{
    if (!IsVisible() || IsLocked() || (movableOnly && !IsMovable()))
        return;

    CalculateAxes();
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glMultMatrixd(itemMatrix.m);
    glMultMatrixd(modelMatrix.m);

    const Math::Point c = GetHandleCentre();
    const bool anyRings = rings || ringsOnly;

    if (!ringsOnly) {
        DrawTextAtModelPoint(c + axes.sagittal, QStringLiteral("X"), kSagittalColour, m_moveableOwner);
        DrawTextAtModelPoint(c + axes.axial, QStringLiteral("Y"), kAxialColour, m_moveableOwner);
        if (full)
            DrawTextAtModelPoint(c + axes.coronal, QStringLiteral("Z"), kCoronalColour, m_moveableOwner);
    }

    // Hidden parts of the handles show half transparent.
    const struct {
        GLenum depthFunc;
        float alpha;
    } passes[] = {{GL_LESS, 1.0f}, {GL_GREATER, 0.5f}};
    for (const auto& pass : passes) {
        glDepthFunc(pass.depthFunc);
        glLineWidth(2.0f);

        if (!ringsOnly) {
            Line(c, c + axes.sagittal, kSagittalColour, pass.alpha);
            Line(c, c + axes.axial, kAxialColour, pass.alpha);
            if (full)
                Line(c, c + axes.coronal, kCoronalColour, pass.alpha);
        }

        if (anyRings) {
            if (!ringsOnly) {
                Ring(c, axes.axial, axes.sagittal, kCoronalColour, pass.alpha);
                if (full) {
                    Ring(c, axes.axial, axes.coronal, kSagittalColour, pass.alpha);
                    Ring(c, axes.sagittal, axes.coronal, kAxialColour, pass.alpha);
                }
            } else if (full) {
                Ring(c, axes.sagittal, axes.coronal, kAxialColour, pass.alpha);
            }
        }

        if (!ringsOnly) {
            ArrowHead(c + axes.sagittal, axes.sagittal, kSagittalColour, pass.alpha);
            ArrowHead(c + axes.axial, axes.axial, kAxialColour, pass.alpha);
            if (full)
                ArrowHead(c + axes.coronal, axes.coronal, kCoronalColour, pass.alpha);
        }

        glLineWidth(1.0f);

        if (anyRings && drag.rotating && full) {
            switch (drag.pickedHandle) {
            case DragState::kSagittalRing:
                Sector(c, axes.axial, axes.coronal, drag.startAngle, drag.currentAngle, sectorStyle, kSagittalColour,
                       pass.alpha);
                break;
            case DragState::kCoronalRing:
                Sector(c, -axes.sagittal, axes.axial, drag.startAngle, drag.currentAngle, sectorStyle,
                       kCoronalColour, pass.alpha);
                break;
            case DragState::kAxialRing:
                Sector(c, axes.sagittal, axes.coronal, drag.startAngle, drag.currentAngle, sectorStyle,
                       kAxialColour, pass.alpha);
                break;
            default:
                break;
            }
        }
    }

    if (drag.dragging) {
        const MoveableState& state = GetMoveableState();
        QString text;
        const float* total = state.GetArrowDistance(DragState::FirstArrow(drag.pickedHandle));
        if (total != nullptr)
            text = QStringLiteral("%1 mm ( %2 mm )").arg(Fixed(drag.dragDistance), Fixed(*total));
        DrawTextAtModelPoint(c, text, kReadoutColour, m_moveableOwner);
    }
    if (rings && drag.rotating) {
        double swept = static_cast<double>(drag.currentAngle) - drag.startAngle;
        if (swept > 180.0)
            swept = 360.0 - swept;
        DrawTextAtModelPoint(c, QStringLiteral("%1 %2").arg(Fixed(swept), Tr(QT_TRANSLATE_NOOP("Moveable", "degrees"))),
                             kReadoutColour, m_moveableOwner);
    }

    glPopMatrix();
    glDepthFunc(GL_LESS);
}

void Moveable::DrawMovementText(const Math::Matrix& modelMatrix, const Math::Matrix& itemMatrix, bool rotation,
                                bool translation)
{
    if (!IsVisible())
        return;
    glPushMatrix();
    glMultMatrixd(itemMatrix.m);
    glMultMatrixd(modelMatrix.m);

    Math::Matrix placed = m_moveableOwner != nullptr ? m_moveableOwner->GetGlobalMatrix() : Math::Matrix();
    placed.Multiply(GetTransform());
    Math::Point e;
    placed.GetEulerAngles(e);
    const Math::Point t = placed.GetTranslation();
    const Math::Point& r0 = drag.startRotation;
    const Math::Point& t0 = drag.startTranslation;

    // The readouts use the anatomical axes: X sagittal, Y axial, Z coronal.
    const auto xyz = [](const QString& caption, double x, double y, double z) {
        return QStringLiteral("%1 X: %2 Y: %3 Z: %4").arg(caption, Fixed(x), Fixed(y), Fixed(z));
    };
    QString text;
    if (IsDragging()) {
        if (translation && rotation)
            text = QStringLiteral("%1 %2").arg(Tr(QT_TRANSLATE_NOOP("Moveable", "Rotation around long-axis: ")),
                                               Fixed(longAxisAngle));
        else if (translation)
            text = xyz(Tr(QT_TRANSLATE_NOOP("Moveable", "Translation")), -(t.x - t0.x), t.z - t0.z, -(t.y - t0.y));
        else if (rotation)
            text = xyz(Tr(QT_TRANSLATE_NOOP("Moveable", "Rotation")), e.x - r0.x, -(e.z - r0.z), e.y - r0.y);
    }
    DrawTextAtModelPoint(GetMoveableState().GetCurrentRotationCentre(), text, kReadoutColour, m_moveableOwner);
    glPopMatrix();
}

} // namespace Geometry
} // namespace Vreo
