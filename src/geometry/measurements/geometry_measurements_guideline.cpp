// Guide lines: world positions, editing with undo, the grid angles, the
// drawing and the pick on the line, which need the model document.
#include "geometry/measurements/guideline.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandguideline.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "opengl/glhelper.h"
#include "utils/stringutils.h"

#include <GL/gl.h>

#include <iomanip>
#include <new>
#include <sstream>

namespace Vreo {
namespace Measurements {

namespace {

using History::Measurements::HistoryCommandGuideLine;

// Length added beyond either point. Draw and PickOnLine share it, so the part that can be picked
// matches the part that is drawn.
constexpr float kExtension = 50.0f;
// Compared with a distance measured after the view transform, so it is in view units and not in
// model units.
constexpr float kLineTolerance = 0.02f;

// Angle in degrees between the line and its own projection onto the plane, so it lies between 0
// and 90. A line along (0, 1, 1) projects onto the XY plane as (0, 1, 0); the dot product is
// 0.7071 and the angle 45.
float AngleToPlane(const Math::Point& w0, const Math::Point& w1, const Math::Plane& plane)
{
    Math::Point a = w0 - w1;
    Math::Point b = plane.ProjectPoint(w0) - plane.ProjectPoint(w1);
    a.Normalize();
    b.Normalize();
    const double dot = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
    // Rounding can push the dot product of two unit vectors slightly above 1, where a plain arc
    // cosine would give no number.
    return static_cast<float>(Math::AcosClamped(dot) * 180.0 / 3.141592653589793);
}

} // namespace

// Has to be called before data is changed, so that the command is built from the old state. With a
// set the command joins that group; without one it goes to the history manager as a step of its
// own.
void GuideLine::RecordState(History::HistorySet* pSet)
{
    // When memory runs out the method returns quietly: the edit still goes ahead, but without an
    // undo step.
    auto* command = new (std::nothrow) HistoryCommandGuideLine(pSet, HistoryCommandGuideLine::kState, owner, this, &data);
    if (command == nullptr)
        return;
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

void GuideLine::Notify(bool repaint) const
{
    if (owner == nullptr)
        return;
    owner->Modified();
    owner->ComponentsChanged();
    if (repaint)
        owner->Repaint();
}

// The result tells whether both points are placed; visibility is reported separately and also
// needs the point's object to be shown. A line on a hidden object thus returns true with its flags
// false.
bool GuideLine::WorldPoints(Math::Point world[2], bool visible[2]) const
{
    for (size_t i = 0; i < 2; ++i) {
        visible[i] = false;
        world[i] = Math::Point();
        // A missing entry leaves the origin and a false flag, so callers can read both slots
        // whatever the list size.
        if (i >= data.points.size())
            continue;
        bool shown = true;
        const Math::Matrix matrix =
            owner != nullptr ? owner->GetGeometryObjectMatrix(data.points[i].objectType, shown) : Math::Matrix();
        world[i] = data.points[i].point.Transform(matrix);
        visible[i] = IsPlaced(i) && shown;
    }
    return IsPlaced(0) && IsPlaced(1);
}

bool GuideLine::IsComplete() const
{
    return data.points.size() >= 2 && IsPlaced(0) && IsPlaced(1);
}

void GuideLine::SetVisible(bool visible)
{
    // Setting the present value again returns early, so it leaves no empty undo step and does not
    // mark the model as modified.
    if (data.visible == visible)
        return;
    RecordState(nullptr);
    data.visible = visible;
    Notify(true);
}

void GuideLine::SetName(const std::wstring& name)
{
    if (data.name == name)
        return;
    RecordState(nullptr);
    data.name = name;
    // No repaint is asked for, because Draw does not show the name.
    Notify(false);
}

// Replaces one end directly and makes the line visible. It records no undo step, unlike AddPoint,
// so a caller that wants one must record it beforehand.
void GuideLine::SetPoint(int32_t index, const Math::GeometryObjectPoint& point)
{
    if (index < 0 || index > 1)
        return;
    // Both lists are brought to two entries before indexing; an end that is already set keeps its
    // value.
    data.points.resize(2);
    data.pointSet.resize(2, false);
    data.points[static_cast<size_t>(index)] = point;
    data.pointSet[static_cast<size_t>(index)] = true;
    data.visible = true;
    Notify(true);
}

bool GuideLine::AddPoint(const Math::GeometryObjectPoint& point)
{
    RecordState(nullptr);
    data.points.resize(2);
    data.pointSet.resize(2, false);
    // Successive calls set the first point, then the second; a third call starts a new line, with
    // the new point first and the second marked as not placed.
    if (data.pointSet[0] && !data.pointSet[1]) {
        data.points[1] = point;
        data.pointSet[1] = true;
    } else {
        data.points[0] = point;
        data.pointSet[0] = true;
        data.pointSet[1] = false;
    }
    data.visible = true;
    Notify(true);
    return true;
}

void GuideLine::GetAngles(float& xy, float& yz, float& zx) const
{
    xy = yz = zx = 0.0f;
    Math::Point world[2];
    bool visible[2];
    // The angles stay 0 when they cannot be computed, so a 0 may also mean an incomplete line or a
    // hidden grid plane. WorldPoints has to succeed before world is used.
    if (!IsComplete() || !WorldPoints(world, visible) || owner == nullptr || !owner->IsGridShown())
        return;
    const Geometry::Grid& grid = owner->grid;
    if (grid.IsXYShown())
        xy = AngleToPlane(world[0], world[1], grid.GetXYPlane());
    if (grid.IsYZShown())
        yz = AngleToPlane(world[0], world[1], grid.GetYZPlane());
    if (grid.IsZXShown())
        zx = AngleToPlane(world[0], world[1], grid.GetZXPlane());
}

std::wstring GuideLine::GetDescription() const
{
    std::wostringstream text;
    text << std::fixed << std::setprecision(2) << data.name;
    float angles[3];
    GetAngles(angles[0], angles[1], angles[2]);
    if (owner != nullptr && owner->IsGridShown()) {
        const Geometry::Grid& grid = owner->grid;
        const bool shown[3] = {grid.IsXYShown(), grid.IsYZShown(), grid.IsZXShown()};
        const wchar_t* labels[3] = {L"\n XY: ", L"\n YZ: ", L"\n ZX: "};
        for (int i = 0; i < 3; ++i) {
            // Lines appear for the shown grid planes alone, using the same flags as GetAngles. An
            // incomplete line still lists them, with an angle of 0.
            if (shown[i])
                text << labels[i] << Utils::FloatToWString(angles[i], 2) << L" deg.";
        }
    }
    return text.str();
}

void GuideLine::Draw()
{
    Math::Point world[2];
    bool visible[2];
    const bool complete = WorldPoints(world, visible) && data.points.size() >= 2;
    // One end on a shown object is enough to draw the line; it disappears when both are hidden or
    // unplaced.
    if (!data.visible || (!visible[0] && !visible[1]))
        return;
    Math::Point u = world[1] - world[0];
    u.Normalize();
    u = u * kExtension;
    // Extends the line at both ends. Points at x = 0 and x = 10 give a line from -50 to 60.
    const Math::Point a = world[0] - u;
    const Math::Point b = world[1] + u;
    for (int pass = 0; pass < 2; ++pass) {
        glLineWidth(pass == 0 ? 1.0f : 2.0f);
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        OpenGL::GLHelper::Instance().SetColor(0.0f, 1.0f, 0.0f, pass == 0 ? 0.5f : 1.0f);
        if (complete) {
            glBegin(GL_LINES);
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
            glEnd();
        }
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (size_t i = 0; i < 2; ++i) {
            if (IsPlaced(i) && i < data.points.size())
                glVertex3f(world[i].x, world[i].y, world[i].z);
        }
        glEnd();
    }
}

// Tests the cursor position against the extended line as seen in the view. On a hit it lowers
// depth and fills point; on a miss both are left untouched, so several candidates can be tried in
// turn with the same depth.
bool GuideLine::PickOnLine(float x, float y, float& depth, const Math::Matrix& view,
                           Math::GeometryObjectPoint& point) const
{
    Math::Point world[2];
    bool visible[2];
    if (!data.visible || !IsComplete() || !WorldPoints(world, visible) || (!visible[0] && !visible[1]))
        return false;
    Math::Point u = world[1] - world[0];
    u.Normalize();
    u = u * kExtension;
    // The extension is added in world space before the transform, exactly as in Draw; added
    // afterwards, a scaling view would change its length.
    const Math::Point a = (world[0] - u).Transform(view);
    const Math::Point b = (world[1] + u).Transform(view);
    const Math::Point s(a.x, a.y, 0.0f);
    const Math::Point e(b.x, b.y, 0.0f);
    const Math::Point c(x, y, 0.0f);
    Math::Plane across;
    // This plane holds the flattened line and the z direction, so the distance to it is the
    // cursor's distance from the line in x and y.
    across.SetFromPoints(s, e, e + Math::Point(0.0f, 0.0f, 1.0f));
    if (across.GetDistance(c) >= kLineTolerance)
        return false;
    Math::Point along = e - s;
    along.Normalize();
    Math::Plane start;
    start.Set(s, along);
    Math::Plane end;
    end.Set(e, along);
    // Both end planes face the same way along the line. A cursor between them is in front of the
    // first and behind the second; the same answer from both means it lies past an end.
    if (start.IsOnPositiveSide(c, Math::Plane::kSideTolerance) == end.IsOnPositiveSide(c, Math::Plane::kSideTolerance))
        return false;
    const float length = (e - s).Length();
    // A line seen end-on shrinks to a point and would make the division below fail.
    if (length <= 0.0f)
        return false;
    // The fraction along the flat line also gives the depth. With s = (0, 0), e = (10, 0) and the
    // cursor at (4, 0.01), t is 0.4; end depths of 1 and 2 then give a hit at 1.4.
    const float t = (across.ProjectPoint(c) - s).Length() / length;
    const Math::Point h = a + (b - a) * t;
    // A hit counts only when it is nearer than what the caller has found so far; an equal depth
    // loses.
    if (!(h.z < depth))
        return false;
    depth = h.z;
    Math::Matrix back = view;
    back.Invert();
    point.point = h.Transform(back);
    // The hit is in world coordinates, so it is marked as belonging to no object.
    point.objectType = Geometry::GeometryObjectTypes::NoTypeCode();
    point.faceIndex = 0;
    return true;
}

// Moves the points to new jaw codes, leaving other object types as they are. Undo is recorded only
// when a set is given, and the owner is not notified, so callers see to the repaint.
void GuideLine::RebindJawObjects(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet)
{
    if (pSet != nullptr)
        RecordState(pSet);
    for (Math::GeometryObjectPoint& point : data.points) {
        if (Geometry::GeometryObjectTypes::IsMaxilla(point.objectType))
            point.objectType = maxillaCode;
        else if (Geometry::GeometryObjectTypes::IsMandible(point.objectType))
            point.objectType = mandibleCode;
        // Reset for every point, including those whose object type did not change.
        point.faceIndex = 0;
    }
}

GuideLine::GuideLine() = default;

GuideLine::GuideLine(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first)
    : owner(owner)
{
    data.name = name;
    // Both slots exist from the start, with the second marked as not placed, so the next AddPoint
    // completes the line instead of starting over.
    data.points.assign(2, Math::GeometryObjectPoint());
    data.points[0] = first;
    data.pointSet = {true, false};
}

GuideLine::~GuideLine() = default;

} // namespace Measurements
} // namespace Vreo
