// Set-up targets of teeth on the Fiorelli arch and on the wire arch.
#include "geometry/setup/setuptarget.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/brackets/toothprescriptionroth.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"

namespace Vreo {
namespace Geometry {

namespace {

// The prescription between the arch frame and the tooth's own frame: Y
// rotation and Z offset only for a frame from the long axis. Upper teeth
// take every value with the opposite sign.
void ApplyPrescription(Math::Matrix& target, const Brackets::ToothPrescription& prescription, int32_t typeCode,
                       bool fromMeasurements)
{
    // The prescription is looked up by the type code without its low part, while the sign comes
    // from the full code: an X angle of 7 turns an upper tooth by -7 and a lower one by 7.
    const int32_t code = typeCode / 256;
    const float s = GeometryObjectTypes::IsMaxilla(typeCode) ? -1.0f : 1.0f;
    Math::Matrix rx;
    rx.RotateX(s * prescription.GetAngleX(code));
    Math::Matrix ry;
    ry.RotateY(s * prescription.GetAngleY(code));
    Math::Matrix t;
    t.Translate(0.0f, 0.0f, s * prescription.GetOffsetZ(code));
    // The order Y rotation, X rotation, Z offset matters, since matrix products do not commute;
    // swapping steps would move the tooth elsewhere.
    if (!fromMeasurements)
        target.Multiply(ry);
    target.Multiply(rx);
    if (!fromMeasurements)
        target.Multiply(t);
}

// Gives null for a missing tooth, for an object that is not a tooth and for a tooth without a
// record, so callers need a single test.
const Brackets::Bracket* RecordOf(const Geometry& model, const GeometryObject* tooth)
{
    if (tooth == nullptr || !GeometryObjectTypes::IsTooth(tooth->GetTypeCode()))
        return nullptr;
    return model.GetBracketOfType(tooth->GetTypeCode());
}

} // namespace

// Chains three parts: the tooth's frame on the arch, the prescription, and the record's set-up
// matrix. The null test on the record also covers a null tooth, so the type code can be read after
// it.
Math::Matrix SetupTarget::FromFiorelliArch(const Geometry& model, const FiorelliTargetRequest& request) const
{
    const Brackets::Bracket* record = RecordOf(model, request.tooth);
    if (record == nullptr || request.prescription == nullptr)
        return Math::Matrix();
    const int32_t typeCode = request.tooth->GetTypeCode();
    Math::Plane plane;
    model.fiorelliArch.GetOcclusalPlane(plane);
    Math::Matrix target;
    model.fiorelliArch.GetToothMatrix(target, typeCode / 256, plane, request.lists);
    ApplyPrescription(target, *request.prescription, typeCode, positionFromMeasurements);
    // The width tables go by tooth number index, whereas the arch and the prescription take the
    // type code divided by 256; the two must not be mixed.
    const int32_t index = Geometry::GetToothNumberIndex(typeCode);
    const Arches::CurveToothTable& table =
        GeometryObjectTypes::IsMaxilla(typeCode) ? model.fiorelliArch.maxillaTable : model.fiorelliArch.mandibleTable;
    target.Multiply(
        record->GetSetupMatrix(positionFromMeasurements, table.GetFirstValue(index), table.GetSecondValue(index)));
    return target;
}

// Follows the same chain as the Fiorelli target, but the frame comes from the tooth's two wire
// points. A tooth without points in the request, or a jaw without an arch, gives the identity.
Math::Matrix SetupTarget::FromArch(const Geometry& model, const ArchTargetRequest& request) const
{
    if (request.tooth == nullptr || request.prescription == nullptr ||
        !GeometryObjectTypes::IsTooth(request.tooth->GetTypeCode()))
        return Math::Matrix();
    const int32_t typeCode = request.tooth->GetTypeCode();
    const int32_t index = Geometry::GetToothNumberIndex(typeCode);
    const bool upper = GeometryObjectTypes::IsMaxilla(typeCode);
    const auto& teeth = request.teeth[upper ? 0 : 1];
    const auto points = teeth.find(index);
    if (points == teeth.end())
        return Math::Matrix();
    const Brackets::Bracket* record = RecordOf(model, request.tooth);
    const Arches::Arch* arch = upper ? model.upperArch.get() : model.lowerArch.get();
    if (record == nullptr || arch == nullptr)
        return Math::Matrix();
    Math::Matrix target = arch->GetToothFrame(points->second.first, points->second.second);
    ApplyPrescription(target, *request.prescription, typeCode, positionFromMeasurements);
    // A missing arch curve does not stop the computation: both table values are then passed as 0.
    const Arches::ArchCurve* curve = upper ? model.upperArchCurve.get() : model.lowerArchCurve.get();
    const float a = curve != nullptr ? curve->teeth.GetFirstValue(index) : 0.0f;
    const float b = curve != nullptr ? curve->teeth.GetSecondValue(index) : 0.0f;
    target.Multiply(record->GetSetupMatrix(positionFromMeasurements, a, b));
    return target;
}

} // namespace Geometry
} // namespace Vreo
