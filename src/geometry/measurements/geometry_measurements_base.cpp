// What every measurement kind asks of its model document: object matrices,
// projection planes, notifications; and the value text.
#include "geometry/measurements/measurement.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "math/geometryobjecttypes.h"
#include "utils/stringutils.h"

#include <cmath>

namespace Vreo {
namespace Measurements {

namespace {

// Measured in the coordinates that the view matrix produces, not in model units.
constexpr float kPickTolerance = 0.01f;

} // namespace

// Only the exact unit text "deg" selects the degree suffix; any other unit is printed as
// millimetres.
std::wstring Measurement::GetValueText() const
{
    return ValueText(GetValue(), GetUnit() == L"deg", GetName());
}

std::wstring Measurement::ValueText(float value, bool degrees, const std::wstring& name)
{
    return Utils::FloatToWString(value, 2) + (degrees ? L" deg. " : L" mm. ") + name;
}

// The document is marked as modified on each call, even when neither flag is set. At most one
// repaint follows, and GetRepaint picks the narrower or the full one. Without an owner nothing
// happens.
void Measurement::Notify(bool components, bool repaint) const
{
    Geometry::Geometry* model = GetOwner();
    if (model == nullptr)
        return;
    model->Modified();
    if (components)
        model->ComponentsChanged();
    if (!repaint)
        return;
    if (GetRepaint() == Repaint::kObjects)
        model->ObjectsRepaint();
    else
        model->Repaint();
}

// Without a model the result is a default matrix and the object counts as visible. The visible
// argument may be null when the caller does not need it.
Math::Matrix Measurement::MatrixOf(int32_t typeCode, bool* visible) const
{
    const Geometry::Geometry* model = GetOwner();
    if (model == nullptr) {
        if (visible != nullptr)
            *visible = true;
        return Math::Matrix();
    }
    bool shown = true;
    const Math::Matrix matrix = model->GetGeometryObjectMatrix(typeCode, shown);
    if (visible != nullptr)
        *visible = shown;
    return matrix;
}

Math::Point Measurement::ToWorld(const Math::GeometryObjectPoint& point) const
{
    return point.point.Transform(MatrixOf(point.objectType));
}

// Converts a batch of points with a single matrix lookup when all are set and lie on the same
// object. Mixed batches look up each set point separately.
void Measurement::ToWorld(const Math::GeometryObjectPoint* points, const bool* set, int count, Math::Point* world,
                          bool* visible) const
{
    bool same = count > 0;
    for (int i = 0; i < count; ++i)
        same = same && set[i] && points[i].objectType == points[0].objectType;
    Math::Matrix shared;
    bool sharedShown = true;
    if (same)
        shared = MatrixOf(points[0].objectType, &sharedShown);
    for (int i = 0; i < count; ++i) {
        // An unset point is passed on untransformed and reported as hidden, so its world entry is
        // defined but is no real position.
        if (!set[i]) {
            world[i] = points[i].point;
            if (visible != nullptr)
                visible[i] = false;
            continue;
        }
        bool shown = sharedShown;
        const Math::Matrix matrix = same ? shared : MatrixOf(points[i].objectType, &shown);
        world[i] = points[i].point.Transform(matrix);
        if (visible != nullptr)
            visible[i] = shown;
    }
}

// Modes 1 to 3 select one of the model's projection planes; other modes mean no projection. On
// false the plane argument is left untouched. True says that a plane is assigned, not that its
// points are complete: GetPlane yields a default plane until then.
bool Measurement::GetProjectionPlane(int32_t mode, Math::Plane& plane) const
{
    const Geometry::Geometry* model = GetOwner();
    if (model == nullptr)
        return false;
    const CustomPlane* custom = nullptr;
    switch (mode) {
    case 1:
        custom = model->GetFirstProjectionPlane();
        break;
    case 2:
        custom = model->GetSecondProjectionPlane();
        break;
    case 3:
        custom = model->GetThirdProjectionPlane();
        break;
    default:
        return false;
    }
    if (custom == nullptr)
        return false;
    custom->GetPlane(plane);
    return true;
}

// Depth is dropped, so a point behind another can match as well. Offsets of 0.003 and 0.004 are
// 0.005 apart and hit; a distance equal to the tolerance does not.
bool Measurement::IsNear(const Math::Point& world, float x, float y, const Math::Matrix& view)
{
    Math::Point screen = world.Transform(view);
    screen.z = 0.0f;
    return (screen - Math::Point(x, y, 0.0f)).Length() < kPickTolerance;
}

// Moves a point to the new object of the same jaw; points on neither jaw keep their object. The
// face index is reset in both cases.
void Measurement::Rebind(Math::GeometryObjectPoint& point, int32_t mandibleCode, int32_t maxillaCode)
{
    if (Geometry::GeometryObjectTypes::IsMaxilla(point.objectType))
        point.objectType = maxillaCode;
    else if (Geometry::GeometryObjectTypes::IsMandible(point.objectType))
        point.objectType = mandibleCode;
    point.faceIndex = 0;
}

Measurement::Measurement(Geometry::Geometry* owner, int32_t tag, int32_t projectionMode)
    : m_owner(owner), m_tag(tag), m_projectionMode(projectionMode)
{
}

Measurement::~Measurement() = default;

std::wstring Measurement::GetDescription() const
{
    return GetValueText();
}

std::wstring Measurement::GetName() const
{
    return std::wstring();
}

std::wstring Measurement::GetUnit() const
{
    return L"mm";
}

float Measurement::GetValue() const
{
    return 0.0f;
}

bool Measurement::IsVisible() const
{
    return true;
}

void Measurement::SetVisible(bool) {}

void Measurement::SetVisibleNoHistory(bool) {}

void Measurement::SetName(const std::wstring&) {}

// From here on the defaults describe a kind without editable points: it is complete, never
// missing, and ignores edits. Kinds that store points have to override these methods together, so
// that their answers agree.
bool Measurement::IsMissing() const
{
    return false;
}

void Measurement::SetMissing(History::HistorySet*) {}

bool Measurement::IsComplete() const
{
    return true;
}

void Measurement::Draw(bool) {}

bool Measurement::GetWorldPoint(unsigned, Math::Point&) const
{
    return false;
}

bool Measurement::GetRawPoint(unsigned, Math::Point&) const
{
    return false;
}

// A return of -1 means that no point was hit; otherwise it is the index of the point.
int32_t Measurement::Pick(float, float, const Math::Matrix&, bool)
{
    return -1;
}

void Measurement::MovePoint(unsigned, const Math::GeometryObjectPoint&, bool) {}

void Measurement::SetPoint(unsigned, const Math::GeometryObjectPoint&) {}

bool Measurement::AddPoint(const Math::GeometryObjectPoint&)
{
    return false;
}

int Measurement::GetPointCount() const
{
    return 0;
}

void Measurement::ClearPoints(History::HistorySet*) {}

void Measurement::RetargetJaws(int32_t, int32_t, History::HistorySet*) {}

// Null tells the caller that this kind offers no copy, so the result must be tested.
Measurement* Measurement::Clone() const
{
    return nullptr;
}

} // namespace Measurements
} // namespace Vreo
