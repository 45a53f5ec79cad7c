/*
 * Builds the extra matrices that show items away from their stored placement: jaw motion,
 * superimposition and teeth on the arch wires. The constructor fills m_indirect and
 * m_superimposition once, and the getters combine these copies with display flags, groups,
 * brackets and transforms read from the model at call time. A change of articulator values
 * therefore needs a new instance. Factors are appended on the right, so the one added last acts
 * first on a point, and reordering the calls changes the result.
 */
#include "geometry/objects/geometryobjectindirectmatrix.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "scene/matrixproducts.h"
#include "zebris/zebris.h"

#include <QDebug>

namespace Vreo {
namespace Geometry {

namespace {

// T(pivot) x Ci x inner x C x T(-pivot): inner acts in the condyle frame C about the pivot.
Math::Matrix AboutPivot(const Math::Point& pivot, const Math::Matrix& frame, const Math::Matrix& frameInverse,
                        const Math::Matrix& inner)
{
    Math::Matrix m = Translation(pivot);
    m.Multiply(frameInverse);
    m.Multiply(inner);
    m.Multiply(frame);
    m.Multiply(Translation(-pivot));
    return m;
}

// Type codes compared as unsigned numbers, both ends included.
bool InRange(int32_t code, uint32_t low, uint32_t high)
{
    // A negative code wraps to a large number, -1 to 0xFFFFFFFF, and so falls outside a range such
    // as 0 to 0x1FF00.
    const uint32_t c = static_cast<uint32_t>(code);
    return c >= low && c <= high;
}

} // namespace

GeometryObjectIndirectMatrix::GeometryObjectIndirectMatrix(Geometry* model, int32_t flags) : m_model(model)
{
    if ((flags & kArticulator) != 0)
        CalculateArticulatorMatrix();
    // Taken only if superimposition is active now; otherwise the matrix stays the identity and
    // multiplying by it later has no effect.
    if ((flags & kSuperimposition) != 0 && m_model != nullptr && m_model->display.superimpositionActive)
        m_superimposition = m_model->GetSuperimpositionMatrix();
}

void GeometryObjectIndirectMatrix::CalculateArticulatorMatrix()
{
    m_indirect.SetIdentity();
    if (m_model == nullptr)
        return;
    const GeometryParameters& p = m_model->parameters;
    const Math::Point& right = p.firstCondylePoint;
    const Math::Point& left = p.secondCondylePoint;

    // Subtracting the transformed origin cancels the translation of the global matrix and leaves
    // only the direction of its z axis.
    Math::Point d = Math::Point(0.0f, 0.0f, 1.0f).Transform(p.globalMatrix) -
                    Math::Point(0.0f, 0.0f, 0.0f).Transform(p.globalMatrix);
    d.Normalize();
    Math::Plane plane;
    // The plane holds the condyle axis and that direction, so its normal is perpendicular to both.
    plane.SetFromPoints(right, left, left + d);
    const Math::Point n = plane.normal;

    Math::Matrix frame;
    frame.SetRotationFromAxes(right - left, n);
    Math::Matrix frameInverse = frame;
    frameInverse.Invert();

    // Protrusion along the mean eminence slope.
    const float eminence = (p.rightEminenceAngle + p.leftEminenceAngle) * 0.5f;
    // The two opposite turns cancel and leave a pure shift by the protrusion along a z axis tilted
    // by the mean angle. With slopes of 30 and 40 the tilt is 35.
    Math::Matrix inner;
    inner.RotateY(eminence);
    inner.Translate(0.0f, 0.0f, p.protrusion);
    inner.RotateY(-eminence);
    m_indirect.Multiply(AboutPivot(left, frame, frameInverse, inner));

    // Opening about the condyle axis.
    inner.SetIdentity();
    inner.RotateY(p.rotationAroundCondyles);
    m_indirect.Multiply(AboutPivot(left, frame, frameInverse, inner));

    // Modes 2 and 1 exclude each other, and another value adds no sideways turn. Each mode pivots
    // on its own condyle and tilts the x axis by that side's eminence angle instead of the mean;
    // the right side takes its angle negated.
    if (p.condyleMode == 2) {
        inner.SetIdentity();
        inner.RotateY(p.rightEminenceAngle);
        inner.RotateX(-p.rotationAroundRightCondyle);
        inner.RotateY(-p.rightEminenceAngle);
        m_indirect.Multiply(AboutPivot(right, frame, frameInverse, inner));
    }
    if (p.condyleMode == 1) {
        inner.SetIdentity();
        inner.RotateY(p.leftEminenceAngle);
        inner.RotateX(p.rotationAroundLeftCondyle);
        inner.RotateY(-p.leftEminenceAngle);
        m_indirect.Multiply(AboutPivot(left, frame, frameInverse, inner));
    }

    // Recorded jaw motion: the current frame's three points against the articulator's.
    const Zebris::Zebris* articulator = m_model->GetVirtualArticulator();
    // From here on an early return keeps the condyle motion already gathered in m_indirect and
    // leaves out just the recorded part.
    if (articulator == nullptr)
        return;
    const int32_t movement = p.articulatorMovement;
    const int32_t frameIndex = p.articulatorFrame;
    if (movement < 0 || static_cast<size_t>(movement) >= articulator->movements.size())
        return;
    const Zebris::Zebris::Movement& frames = articulator->movements[static_cast<size_t>(movement)];
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= frames.size())
        return;
    const std::vector<Math::Point>& f = frames[static_cast<size_t>(frameIndex)].points;
    if (f.size() < 3)
        return;

    // Midpoint of the first two recorded points: x values 10 and -10 give 0. It serves as the
    // origin of the recorded frame, with the third point giving the first axis.
    const Math::Point mF = f[0] + (f[1] - f[0]) * 0.5f;
    const Math::Point u = f[2] - mF;
    const Math::Point w = f[0] - mF;
    Math::Matrix z;
    z.SetRotationFromAxes(u, u.Cross(w));
    z.Multiply(Translation(-mF));

    // The same construction on the model side, with the right condyle in the role of f[0] and the
    // reference point in that of f[2]. Both frames must be built alike for their axes to
    // correspond.
    const Math::Point mP = left + (right - left) * 0.5f;
    const Math::Point u2 = p.articulatorReferencePoint - mP;
    const Math::Point w2 = right - mP;
    Math::Matrix wMatrix;
    wMatrix.SetRotationFromAxes(u2, u2.Cross(w2));
    wMatrix.Multiply(Translation(-mP));

    // Goes into the articulator frame, applies the recorded motion there and returns. If z is the
    // identity, the outer two factors cancel and the jaw stays where the condyle values put it.
    Math::Matrix v = wMatrix;
    v.Invert();
    v.Multiply(z);
    v.Multiply(wMatrix);
    m_indirect.Multiply(v);
}

Math::Matrix GeometryObjectIndirectMatrix::GetMatrixForItem(const Moveable* item) const
{
    if (item != nullptr && item->GetMoveableState().followsIndirectMatrix)
        return m_indirect;
    return Math::Matrix();
}

Math::Matrix GeometryObjectIndirectMatrix::GetMatrixForObject(const GeometryObject* object) const
{
    Math::Matrix m;
    if (object == nullptr || m_model == nullptr)
        return m;
    auto* item = const_cast<GeometryObject*>(object);

    // The flag of the outermost item decides, so a grouped object moves with its group whatever
    // its own flag says.
    const Moveable* root = m_model->GetRootItem(item);
    if (root->GetMoveableState().followsIndirectMatrix)
        m.Multiply(m_indirect);

    const int32_t code = object->GetTypeCode();
    if (m_model->display.superimpositionActive) {
        bool applies = false;
        const std::vector<Math::GeometryObjectPoint>& points = m_model->parameters.firstSuperimpositionPoints;
        if (m_model->display.superimpositionModel) {
            applies = InRange(code, 0x20001, 0x20200);
        } else if (!m_model->parameters.superimpositionOption || points.empty()) {
            // The empty test also protects the front() call in the next branch.
            applies = InRange(code, 0, 0x1FF00);
        } else {
            // Only the first picked point chooses what moves: the whole root group if its object
            // is grouped, otherwise the jaw its type belongs to, otherwise objects of exactly that
            // type.
            const int32_t t = points.front().objectType;
            GeometryObject* anchor = m_model->GetGeometryObjectOfType(t);
            if (anchor != nullptr && anchor->IsInGroup())
                applies = m_model->GetRootGroupId(item) == m_model->GetRootGroupId(anchor);
            else if (GeometryObjectTypes::IsMandible(t))
                applies = InRange(code, 0x10000, 0x1FF00);
            else if (GeometryObjectTypes::IsMaxilla(t))
                applies = InRange(code, 0, 0xFF00);
            else
                applies = code == t;
        }
        if (applies)
            m.Multiply(m_superimposition);
    }

    if (m_model->parameters.bracketsOnWires && GeometryObjectTypes::IsTooth(code)) {
        const Brackets::Bracket* bracket = m_model->GetBracketOfType(code);
        if (bracket != nullptr && bracket->IsUsedAndFitted() && bracket->IsPlaced()) {
            if (GeometryObjectTypes::IsMandible(code)) {
                // A lower tooth also takes the transform of its jaw. The search stops at the first
                // lower model or gingiva, since a second match would apply another transform on
                // top.
                for (const GeometryObject* base : m_model->objects) {
                    if (base == nullptr)
                        continue;
                    const int32_t baseCode = base->GetTypeCode();
                    if (GeometryObjectTypes::IsMandibleModel(baseCode) ||
                        GeometryObjectTypes::IsMandibleGingiva(baseCode)) {
                        m.Multiply(base->GetTransform());
                        break;
                    }
                }
            }
            m.Multiply(GetToothOnWire(object));
            // The inverses of the tooth's own transform and then of the global matrix undo the
            // product global x own. A caller that appends that product is left with the wire
            // placement alone.
            Math::Matrix own = object->GetTransform();
            own.Invert();
            m.Multiply(own);
            Math::Matrix scene = m_model->parameters.globalMatrix;
            scene.Invert();
            m.Multiply(scene);
        }
    }
    return m;
}

Math::Matrix GeometryObjectIndirectMatrix::GetToothOnWire(const GeometryObject* tooth) const
{
    Math::Matrix m;
    if (tooth == nullptr || m_model == nullptr)
        return m;
    const int32_t code = tooth->GetTypeCode();
    if (!GeometryObjectTypes::IsTooth(code))
        return m;
    const Brackets::Bracket* bracket = m_model->GetBracketOfType(code);
    if (bracket == nullptr || !bracket->IsUsedAndFitted() || !bracket->IsPlaced())
        return m;
    // Only logged; the calculation goes on for a negative code.
    if (code < 0)
        qDebug() << "attachment";

    const bool mandible = GeometryObjectTypes::IsMandible(code);
    const Arches::Arch* arch = mandible ? m_model->lowerArch.get() : m_model->upperArch.get();
    // No arch built yet: the wire frame starts at the model origin.
    if (arch != nullptr)
        m.Multiply(arch->GetTransform());
    m.Multiply(Translation(bracket->settings.wirePoint.point));
    m.RotateZ(bracket->settings.wireValue);
    const bool lingual = bracket->IsLingual();
    // The shift follows the wire rotation, so it runs along the turned x axis, to the negative
    // side for a lingual bracket.
    m.Translate(lingual ? -0.4f : 0.4f, 0.0f, 0.0f);
    if (mandible)
        m.RotateX(180.0f);
    const float angulation = bracket->settings.GetAngulation();
    // Exactly 90 or -90 does not flip. For a lower tooth at 120 this second half turn cancels the
    // one above.
    if (angulation > 90.0f || angulation < -90.0f)
        m.RotateX(180.0f);
    if (lingual)
        m.RotateZ(180.0f);
    // The inverse takes tooth coordinates into the bracket's frame, which the factors before it
    // then place on the wire.
    Math::Matrix frame = bracket->GetBracketFrameMatrix();
    frame.Invert();
    m.Multiply(frame);
    return m;
}

} // namespace Geometry
} // namespace Vreo
