// Geometry: the hit tests of the ray tool's point handle, the visible bound
// boxes of the view fitting and the same-jaw rule of the superimposition.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

// Greatest distance from the projected shaft at which the pointer still hits an arrow, in the
// units of the transformed x and y.
constexpr float kArrowTolerance = 0.03f;
// Only the direction of a ring's normal counts, because GetRingAngle normalizes it before use.
// Neither this length nor its sign changes the angle.
constexpr float kDialOffset = 20.0f;
constexpr float kDialPi = 3.1415f;

// Drops the depth after the transform, so that the lengths and distances taken from the result are
// those seen on the screen.
Math::Point OnScreen(const Math::Point& point, const Math::Matrix& view)
{
    Math::Point projected = point.Transform(view);
    projected.z = 0.0f;
    return projected;
}

// The first point replaces whatever the box held, so callers need not clear the box but must start
// with the flag set to true. Later points only widen it.
void Extend(Math::Box& box, const Math::Point& point, bool& first)
{
    if (first) {
        box.min = point;
        box.max = point;
        first = false;
        return;
    }
    box.min = Math::Point(std::min(box.min.x, point.x), std::min(box.min.y, point.y), std::min(box.min.z, point.z));
    box.max = Math::Point(std::max(box.max.x, point.x), std::max(box.max.y, point.y), std::max(box.max.z, point.z));
}

} // namespace

// Returns 1, 2 or 4 for the x, y or z arrow and 0 for a miss. The x and y arrows point to the
// negative side of their axes and the z arrow to the positive one. Where arrows overlap on the
// screen, the earlier one in the table wins.
int Geometry::HitTestAxisArrows(const Math::Point& centre, const Math::Matrix& view, const Math::Point& screen,
                                float length) const
{
    struct Arrow
    {
        Math::Point tip;
        int answer;
    };
    const Arrow arrows[] = {
        {centre - Math::Point(length, 0.0f, 0.0f), 1},
        {centre - Math::Point(0.0f, length, 0.0f), 2},
        {centre + Math::Point(0.0f, 0.0f, length), 4},
    };
    const Math::Point s(screen.x, screen.y, 0.0f);
    const Math::Point a = OnScreen(centre, view);
    for (const Arrow& arrow : arrows) {
        const Math::Point b = OnScreen(arrow.tip, view);
        const Math::Point along = b - a;
        Math::Point normal = along.Cross(Math::Point(0.0f, 0.0f, 1.0f));
        const float span = along.Length();
        // An arrow seen end on projects to a single point and has no normal to measure against, so
        // it is skipped before the normalization.
        if (normal.Length() <= 0.0f)
            continue;
        normal.Normalize();
        // The first test measures the distance from the endless line, the other two cut that line
        // down to the shaft. With the centre at (0, 0) and the tip at (0.4, 0), a pointer at (0.2,
        // 0.02) hits. One at (-0.1, 0) lies on the line but is 0.5 from the tip, more than the
        // span of 0.4, and misses.
        if (std::fabs((s - a).Dot(normal)) < kArrowTolerance && (s - a).Length() < span && (s - b).Length() < span)
            return arrow.answer;
    }
    return 0;
}

float Geometry::GetDialAngle(const Math::Matrix& view, const Math::Point& screen, const Math::Point& centre) const
{
    return GetRingAngle(view, screen, centre, GetPickedHandleMask());
}

// Crosses the line of sight under the pointer with the ring's plane through the centre and
// measures the direction from the centre to that crossing, in degrees. A result of 0 also stands
// for no ring in the mask, a line of sight parallel to the plane and a crossing exactly at the
// centre.
float Geometry::GetRingAngle(const Math::Matrix& view, const Math::Point& screen, const Math::Point& centre,
                             int32_t mask) const
{
    struct Ring
    {
        int32_t mask;
        Math::Point normal;
        Math::Point first;
        Math::Point second;
    };
    const Ring rings[] = {
        {8, Math::Point(-kDialOffset, 0, 0), Math::Point(0, 1, 0), Math::Point(0, 0, 1)},
        {16, Math::Point(0, -kDialOffset, 0), Math::Point(1, 0, 0), Math::Point(0, 0, 1)},
        {32, Math::Point(0, 0, kDialOffset), Math::Point(1, 0, 0), Math::Point(0, 1, 0)},
    };
    const Ring* ring = nullptr;
    // With several ring bits set the first match decides: a mask of 24 gives the ring of 8.
    for (const Ring& candidate : rings) {
        if ((mask & candidate.mask) != 0) {
            ring = &candidate;
            break;
        }
    }
    if (ring == nullptr)
        return 0.0f;
    Math::Matrix back = view;
    back.Invert();
    // Two depths under the same pointer position, taken back through the inverted view, give two
    // points on the line of sight.
    const Math::Point from = Math::Point(screen.x, screen.y, -0.75f).Transform(back);
    const Math::Point to = Math::Point(screen.x, screen.y, -0.5f).Transform(back);
    Math::Point normal = ring->normal;
    normal.Normalize();
    const float across = normal.Dot(to - from);
    // A line of sight parallel to the ring's plane has no single crossing, and the next step would
    // divide by zero.
    if (across == 0.0f)
        return 0.0f;
    // For ring 32 with the centre at z 0, from at z 10 and to at z 6, across is -4 and t is -10 /
    // -4 = 2.5, which lands at 10 - 4 * 2.5 = 0.
    const float t = normal.Dot(centre - from) / across;
    Math::Point radial = from + (to - from) * t - centre;
    if (radial.Length() <= 0.0f)
        return 0.0f;
    radial.Normalize();
    // Rounding can push the product of two unit vectors just past 1, where acos would give no
    // number.
    const float cosine = std::max(-1.0f, std::min(1.0f, radial.Dot(ring->second)));
    const float angle = std::acos(cosine) * 180.0f / kDialPi;
    // The arc cosine covers only half a turn, so the side along the first axis picks the half. For
    // ring 32, radial (1, 0, 0) gives about 90 and (-1, 0, 0) about 270.
    return radial.Dot(ring->first) < 0.0f ? 360.0f - angle : angle;
}

void Geometry::GetVisibleBoundBox(Math::Box& box, uint32_t first, uint32_t last, int& count,
                                  const Math::Matrix& matrix) const
{
    CollectVisibleBounds(box, first, last, count, matrix, true);
}

void Geometry::GetVisibleVertexBoundBox(Math::Box& box, uint32_t first, uint32_t last, int& count,
                                        const Math::Matrix& matrix) const
{
    CollectVisibleBounds(box, first, last, count, matrix, false);
}

// Takes the visible objects whose type code lies from first to last, both included. With corners
// set, the transformed corners of each object's own box count too, which can make the result
// larger than the vertices alone.
void Geometry::CollectVisibleBounds(Math::Box& box, uint32_t first, uint32_t last, int& count,
                                    const Math::Matrix& matrix, bool corners) const
{
    count = 0;
    bool firstPoint = true;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->IsVisible())
            continue;
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        if (code < first || code > last)
            continue;
        // An object whose own flag is visible is still left out when its outermost group is
        // hidden.
        if (object->IsInGroup()) {
            const Moveable* root = GetRootItem(object);
            if (root != nullptr && root != object && !root->IsVisible())
                continue;
        }
        ++count;
        Math::Matrix m = matrix;
        m.Multiply(GetGeometryObjectMatrix(object->GetTypeCode()));
        for (uint32_t i = 0; i < object->vertexCount && object->vertices != nullptr; ++i)
            Extend(box, object->vertices[i].position.Transform(m), firstPoint);
        if (corners) {
            const Math::Box& own = object->GetBoundBox();
            for (int c = 0; c < 8; ++c) {
                // The three low bits of c choose min or max for x, y and z: c = 5 gives max x, min
                // y, max z.
                const Math::Point corner((c & 1) ? own.max.x : own.min.x, (c & 2) ? own.max.y : own.min.y,
                                         (c & 4) ? own.max.z : own.min.z);
                Extend(box, corner.Transform(m), firstPoint);
            }
        }
    }
    // Without any point the caller's old box would remain. The count can still be above zero here,
    // when only vertices are asked for and the objects found have none.
    if (firstPoint) {
        box.min = Math::Point();
        box.max = Math::Point();
    }
}

void Geometry::SetSuperimpositionJawRule(bool sameJaw)
{
    // An unchanged rule must not leave an undo step that does nothing.
    if (parameters.superimpositionOption == sameJaw)
        return;
    auto* set = new History::HistorySet();
    // The command is built while the parameters still hold the old rule, so it has to come before
    // the assignment.
    set->Add(new History::Geometry::HistoryCommandGeometry(set, History::Geometry::HistoryCommandGeometry::kParameters,
                                                           this, &parameters));
    History::HistoryManager::Instance().AddSet(set);
    parameters.superimpositionOption = sameJaw;
    ComponentsChanged();
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
