// GeometryObject: where the object is placed (reference copies, the lower
// jaw, aligner steps, the set-up blend), its handle axes and the placement of
// an attachment on its tooth.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "scene/matrixproducts.h"
#include "geometry/setup/setupblend.h"
#include "math/indexedmesh.h"
#include "math/plane.h"
#include "math/quaternion.h"

namespace Vreo {
namespace Geometry {

namespace {

// Scales a direction to the handle length; a zero vector stays zero.
Math::Point HandleLength(Math::Point v)
{
    v.Normalize();
    return v * HandleAxes::kLength;
}

// Position of a vertex of the object's mesh structure, else of its render
// arrays (the structure mirrors them once built); the origin for an index
// the object does not have.
Math::Point VertexPosition(const GeometryObject& object, int32_t index)
{
    // Negative indices are turned away here because the test against the mesh structure checks the
    // upper bound only.
    if (index < 0)
        return Math::Point();
    const Math::IndexedMesh* mesh = object.GetMesh();
    if (mesh != nullptr && index < mesh->GetVertexCount())
        return mesh->GetVertexPoint(index);
    if (object.vertices != nullptr && static_cast<uint32_t>(index) < object.vertexCount)
        return object.vertices[static_cast<uint32_t>(index)].position;
    return Math::Point();
}

Math::Matrix SetupBlend(const Brackets::Bracket& record, const Math::Matrix& initial, const Math::Matrix& movement,
                        double translationFraction, double rotationFraction)
{
    // Plans and evaluates in one go. For many fractions of the same movement the plan can be kept,
    // as nothing in it depends on the fractions.
    return EvaluateSetupBlend(PrepareSetupBlend(record, initial, movement), translationFraction, rotationFraction);
}

} // namespace

// The points are transformed before the plane is laid through them, so the normal is in the space
// m leads to. Their order decides which way it points.
Math::Point AxisPlaneNormal(const Brackets::Bracket& record, const Math::Matrix& m)
{
    Math::Plane plane;
    plane.SetFromPoints(record.GetDerivedPoint(0).Transform(m), record.GetDerivedPoint(1).Transform(m),
                        record.GetToothPoint(0).Transform(m));
    return plane.normal;
}

// Describes the way from initial to movement as the motion of a small frame: three points fixed to
// the record are placed by both matrices, and each set gives an origin and a rotation. The two
// derived points must differ, or there is no axis to build the frame on.
SetupBlendPlan PrepareSetupBlend(const Brackets::Bracket& record, const Math::Matrix& initial,
                                 const Math::Matrix& movement)
{
    const Math::Point p0 = record.GetDerivedPoint(0);
    const Math::Point p1 = record.GetDerivedPoint(1);
    Math::Point axis = p1 - p0;
    axis.Normalize();
    // A third point beside the axis, so that the three span a plane: an axis of (0, 0, 1) puts it
    // at p0 + (0, 1, 0). An axis along X would give a zero cross product and leave p2 on p0.
    const Math::Point p2 = p0 + axis.Cross(Math::Point(1.0f, 0.0f, 0.0f));

    SetupBlendPlan plan;
    plan.a0 = p0.Transform(initial);
    const Math::Point a1 = p1.Transform(initial);
    const Math::Point a2 = p2.Transform(initial);
    plan.b0 = p0.Transform(movement);
    const Math::Point b1 = p1.Transform(movement);
    const Math::Point b2 = p2.Transform(movement);

    plan.frameA.SetRotationFromAxes(a2 - plan.a0, a1 - plan.a0);
    Math::Matrix frameB;
    frameB.SetRotationFromAxes(b2 - plan.b0, b1 - plan.b0);
    plan.qa.SetFromMatrix(plan.frameA);
    plan.qb.SetFromMatrix(frameB);
    // q and -q are the same rotation, but Slerp does not choose between them:
    // take the one on qa's side so that the blend turns the short way (the
    // Euler-angle route of SetFromMatrix flips signs for ordinary frames).
    const Math::Quaternion& qa = plan.qa;
    const Math::Quaternion& qb = plan.qb;
    // For qa (0, 0, 0, 1) and qb (0, 0, 0, -1) the sum is -1; negated, qb equals qa and the blend
    // stands still, as it should for equal rotations. The new quaternion is complete before it is
    // assigned, which matters because qb refers to plan.qb itself.
    if (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w < 0.0)
        plan.qb = Math::Quaternion(-qb.x, -qb.y, -qb.z, -qb.w);
    plan.initial = initial;
    return plan;
}

// Read from the right: a point gets the initial placement, is turned about a0 and then shifted by
// its share of b0 - a0. As the turn leaves a0 in place, the translation fraction alone decides
// where a0 goes. With both fractions 0 the inverted rotation cancels frameA and the initial matrix
// remains, up to rounding.
Math::Matrix EvaluateSetupBlend(const SetupBlendPlan& plan, double translationFraction, double rotationFraction)
{
    Math::Matrix rotation = Math::Quaternion::Slerp(plan.qa, plan.qb, rotationFraction).ToMatrix();
    rotation.Invert();

    Math::Matrix result = Translation((plan.b0 - plan.a0) * static_cast<float>(translationFraction));
    result.Multiply(Translation(plan.a0));
    result.Multiply(rotation);
    result.Multiply(plan.frameA);
    result.Multiply(Translation(-plan.a0));
    result.Multiply(plan.initial);
    return result;
}

// Takes one of three routes: reference copies build on their reference's transform, parts that are
// not teeth use the movement with the jaw matrix where needed, and teeth and negative type codes
// go through their bracket record. The first route calls this method on the reference, so a chain
// of references must not lead back to this object.
Math::Matrix GeometryObject::GetTransform() const
{
    const Math::Matrix& movement = m_state.movementMatrix;

    if (m_state.referenceCopy) {
        // An attachment cut from another follows the tooth of that attachment.
        const GeometryObject* reference = m_cutSource != nullptr ? m_cutSource->m_referenceObject : m_referenceObject;
        Math::Matrix result;
        if (reference != nullptr)
            result = reference->GetTransform();
        // Multiply adds on the right, and what is added last acts on a vertex first: the frame or
        // local matrix, then the scale, then the reference.
        result.Multiply(m_state.scaleMatrix);
        if (m_state.attachmentKind != 0 && !m_state.attachmentRecord.independent)
            result.Multiply(m_state.attachmentRecord.GetBracketFrameMatrix());
        else
            result.Multiply(m_state.localMatrix);
        return result;
    }

    if (!IsTooth(m_typeCode) && m_typeCode >= 0) {
        // Lower-jaw parts follow the lower jaw model; the model and its gingiva
        // are the lower jaw and must not get its matrix twice.
        Math::Matrix result;
        if (m_owner != nullptr && IsMandible(m_typeCode) && !IsMandibleModel(m_typeCode) &&
            !IsMandibleGingiva(m_typeCode))
            result = m_owner->GetBaseObjectMatrix();
        result.Multiply(movement);
        return result;
    }

    const Brackets::Bracket* record = m_owner != nullptr ? m_owner->GetBracketOfType(m_typeCode) : nullptr;
    // Without a ready axis there are no points to blend by, so the bare movement is returned,
    // without jaw matrix or scale.
    if (record == nullptr || !record->IsAxisReady())
        return movement;

    const GeometrySetupState& setup = m_owner->setup;
    if (setup.alignerMode && IsTooth(m_typeCode)) {
        // A negative step for the whole document means that each jaw has its own current step,
        // index 1 for the lower jaw and 0 for the other.
        int32_t step = setup.currentAlignerStep;
        if (step < 0)
            step = setup.currentStepPerJaw[IsMandible(m_typeCode) ? 1 : 0];
        const auto found = m_alignerStepMatrices.find(step);
        if (found != m_alignerStepMatrices.end())
            return found->second;
        // With no matrix stored for the step, the initial placement is used if there are no steps
        // at all or none is current. Otherwise the highest stored step stands in: with 0 to 8
        // stored, step 12 is placed like step 8, and so is a step missing in between.
        if (m_alignerStepMatrices.empty() || step == -1)
            return GetInitialMatrix();
        return m_alignerStepMatrices.rbegin()->second;
    }

    Math::Matrix result;
    if (IsMandible(m_typeCode))
        result = m_owner->GetBaseObjectMatrix();
    // Progress counts in thousandths, so 250 blends with fractions of 0.25. The two ends take
    // their matrix directly and carry no rounding from the quaternions.
    const int32_t progress = setup.setupProgress;
    if (progress == 0)
        result.Multiply(GetInitialMatrix());
    else if (progress == 1000)
        result.Multiply(movement);
    else
        result.Multiply(SetupBlend(*record, GetInitialMatrix(), movement, progress * 0.001, progress * 0.001));
    result.Multiply(m_state.scaleMatrix);
    return result;
}

// Places the object at a chosen point of the set-up, with separate thousandths for shift and turn:
// 1000 and 0 give the full shift with the initial rotation. A value of -1 takes the document's
// progress. Aligner steps play no part here, unlike in GetTransform.
Math::Matrix GeometryObject::GetSetupTransform(int translationPerMille, int rotationPerMille) const
{
    if (m_state.referenceCopy) {
        Math::Matrix reference;
        Math::Point anchor;
        if (m_referenceObject != nullptr) {
            reference = m_referenceObject->GetTransform();
            anchor = VertexPosition(*m_referenceObject, placement.anchorVertexIndex);
        }
        // Shifts by the way from the reference's origin to its anchor vertex, both seen through
        // the reference. If that only moves by (5, 0, 0) and the anchor is (1, 2, 0), the shift is
        // (6, 2, 0) - (5, 0, 0) = (1, 2, 0). Without a reference it is zero.
        Math::Matrix result = Translation(anchor.Transform(reference) - Math::Point().Transform(reference));
        result.Multiply(reference);
        result.Multiply(Translation(placement.offset));
        result.Multiply(m_state.localMatrix);
        // Added last, the scale acts on the vertices first here, before the local matrix; in
        // GetTransform the order of the two is the reverse.
        result.Multiply(m_state.scaleMatrix);
        return result;
    }

    const Math::Matrix& movement = m_state.movementMatrix;
    if (m_owner == nullptr || !(IsTooth(m_typeCode) || m_typeCode < 0))
        return movement;
    const Brackets::Bracket* record = m_owner->GetBracketOfType(m_typeCode);
    if (record == nullptr || !record->IsAxisReady())
        return movement;

    const GeometrySetupState& setup = m_owner->setup;
    const int32_t documentProgress =
        setup.currentSetupObject == m_typeCode ? setup.secondProgress : setup.setupProgress;
    if (translationPerMille == -1)
        translationPerMille = documentProgress;
    if (rotationPerMille == -1)
        rotationPerMille = documentProgress;

    Math::Matrix result;
    if (IsMandible(m_typeCode))
        result = m_owner->GetBaseObjectMatrix();
    result.Multiply(
        SetupBlend(*record, GetInitialMatrix(), movement, translationPerMille * 0.001, rotationPerMille * 0.001));
    result.Multiply(m_state.scaleMatrix);
    return result;
}

Math::Matrix GeometryObject::GetParentTransform() const
{
    return m_referenceObject != nullptr ? m_referenceObject->GetTransform() : Math::Matrix();
}

Math::Point GeometryObject::GetLocalCentre() const
{
    return m_boundBox.GetCenter();
}

// A reference copy answers false even with a lower jaw code, since GetTransform already brings in
// the jaw by way of its reference.
bool GeometryObject::FollowsMandible() const
{
    return IsMandible(m_typeCode) && !m_state.referenceCopy;
}

// Goes on from the tooth's base, away from the second derived point, by twice the distance between
// the first two tooth points. With a base at (0, 0, 10), the derived point at the origin and a
// distance of 3, the pivot is (0, 0, 16). The result is in the object's own coordinates, before
// GetTransform.
Math::Point GeometryObject::GetPivotPoint() const
{
    const Brackets::Bracket* record = m_owner != nullptr ? m_owner->GetBracketOfType(m_typeCode) : nullptr;
    if (record == nullptr)
        return GetLocalCentre();
    const Math::Point t0 = record->GetToothPoint(0);
    const Math::Point t1 = record->GetToothPoint(1);
    const Math::Point t2 = record->GetToothPoint(2);
    const float length = 2.0f * (t1 - t0).Length();
    const Math::Point base = IsFrontTooth(m_typeCode) ? t1 : (t1 + t2) * 0.5f;
    Math::Point direction = base - record->GetDerivedPoint(1);
    direction.Normalize();
    return base + direction * length;
}

// A vertex passes through the object's transform first, then the owner's global matrix and last
// the indirect one. An object without an owner has only its transform.
Math::Matrix GeometryObject::GetRenderMatrix() const
{
    Math::Matrix result;
    if (m_owner != nullptr) {
        const GeometryObjectIndirectMatrix indirect(m_owner, GeometryObjectIndirectMatrix::kAll);
        result = indirect.GetMatrixForObject(this);
        result.Multiply(m_owner->GetGlobalMatrix());
    }
    result.Multiply(GetTransform());
    return result;
}

// Sets the three handle axes and, for reference copies and objects with a ready record, the
// rotation centre. A reference copy takes the axes its reference has at that moment, so the
// reference has to be calculated first. An object without vertices keeps what it had.
void GeometryObject::CalculateAxes()
{
    if (vertexCount == 0)
        return;

    if (m_state.referenceCopy) {
        m_state.GetCurrentRotationCentre() = GetLocalCentre().Transform(GetTransform());
        if (m_referenceObject != nullptr)
            axes = m_referenceObject->axes;
    } else {
        const Math::Point c = m_state.GetCurrentRotationCentre();
        // The centre cancels out, so the default axes point in the negative directions: this one
        // is (0, 0, -kLength) up to rounding.
        axes.axial = c - (c + Math::Point(0.0f, 0.0f, HandleAxes::kLength));
        axes.sagittal = c - (c + Math::Point(HandleAxes::kLength, 0.0f, 0.0f));
        axes.coronal = c - (c + Math::Point(0.0f, HandleAxes::kLength, 0.0f));

        const Brackets::Bracket* record = nullptr;
        if (m_owner != nullptr && (IsTooth(m_typeCode) || m_typeCode < 0))
            record = m_owner->GetBracketOfType(m_typeCode);
        if (record != nullptr && record->IsAxisReady()) {
            // The record's points are taken where the object stands now, so the axes go stale when
            // its placement changes and must then be calculated again.
            const Math::Matrix transform = GetTransform();
            const Math::Point d0 = record->GetDerivedPoint(0).Transform(transform);
            const Math::Point d1 = record->GetDerivedPoint(1).Transform(transform);
            const Math::Point r0 = record->GetReferencePoint(0).Transform(transform);
            const Math::Point r1 = record->GetReferencePoint(1).Transform(transform);
            // Centre 0 whatever the centre index: a third of the way down the long axis.
            m_state.rotationCentres[0] = d0 - (d0 - d1) * 0.35f;
            axes.axial = d0 - d1;
            const Math::Point cross = r0 - r1;
            // Two cross products make the axes perpendicular even if the reference points are not
            // level with the long axis. An axial of (0, 0, 1) and a cross of (1, 0, 0) give the
            // coronal (0, 1, 0) and the sagittal (1, 0, 0); swapping the operands would flip the
            // signs.
            axes.coronal = axes.axial.Cross(cross);
            axes.sagittal = axes.coronal.Cross(axes.axial);
        }
    }

    // The cross products above have lengths that depend on the distances between the points; only
    // their directions are kept.
    axes.axial = HandleLength(axes.axial);
    axes.sagittal = HandleLength(axes.sagittal);
    axes.coronal = HandleLength(axes.coronal);
}

// Takes over the rotation centre of the reference as well, where CalculateAxes would use the
// centre of the copy's own bound box.
void GeometryObject::CopyAxesFromReference()
{
    if (!m_state.referenceCopy || m_referenceObject == nullptr)
        return;
    m_state.GetCurrentRotationCentre() = m_referenceObject->m_state.GetCurrentRotationCentre();
    axes = m_referenceObject->axes;
}

// Writes the tooth's frame into the vertices themselves and puts the rest of the way to the anchor
// into the local matrix. A second call would move the already placed vertices again, so it is
// meant for a mesh still in its own coordinates.
void GeometryObject::PlaceOnReference()
{
    const GeometryObject* tooth = m_referenceObject;
    if (tooth == nullptr)
        return;

    // Taken before the vertices move: the handle points stored at the end belong to the mesh as it
    // was before it was placed.
    const Math::Point centre = GetLocalCentre();
    const Math::Point handles[3] = {centre + Math::Point(HandleAxes::kLength, 0.0f, 0.0f),
                                    centre + Math::Point(0.0f, HandleAxes::kLength, 0.0f),
                                    centre + Math::Point(0.0f, 0.0f, -HandleAxes::kLength)};

    // Columns: the tooth's X (sagittal), Y (coronal) and Z (axial) axes.
    Math::Point x = tooth->axes.sagittal;
    Math::Point y = tooth->axes.coronal;
    Math::Point z = tooth->axes.axial;
    x.Normalize();
    y.Normalize();
    z.Normalize();
    Math::Matrix frame;
    const Math::Point columns[3] = {x, y, z};
    // The matrix is stored by columns, column c starting at m[4 * c], so the Y axis fills m[4] to
    // m[6]. The fourth column is left as it was.
    for (int c = 0; c < 3; ++c) {
        frame.m[4 * c + 0] = columns[c].x;
        frame.m[4 * c + 1] = columns[c].y;
        frame.m[4 * c + 2] = columns[c].z;
    }
    const Math::Point origin = tooth->m_state.GetCurrentRotationCentre();
    // A vertex is turned into the tooth's axes first and then moved, so the mesh's own origin
    // lands on the tooth's rotation centre.
    Math::Matrix place = Translation(origin);
    place.Multiply(frame);
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].position = vertices[i].position.Transform(place);

    const Math::Point anchor = VertexPosition(*tooth, placement.anchorVertexIndex);
    // The vertices already contain the move to the rotation centre, so only the remaining way to
    // the anchor is added.
    const Math::Point shift = anchor - origin;
    m_state.localMatrix.Translate(shift.x, shift.y, shift.z);

    for (int i = 0; i < 3; ++i)
        placement.handlePoints[i] = handles[i];

    // The vertices moved: normals, bound box and the vertex buffer follow them.
    RefreshMesh();
}

} // namespace Geometry
} // namespace Vreo
