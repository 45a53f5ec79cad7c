// Geometry: point and handle hit tests under the cursor.
#include "geometry/geometry.h"

#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <cmath>

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kPointTolerance = 0.01f;
constexpr float kSegmentTolerance = 0.03f;

float Distance2D(float ax, float ay, float bx, float by)
{
    return std::hypot(ax - bx, ay - by);
}

bool PointHit(const Math::Point& screen, float x, float y)
{
    return Distance2D(screen.x, screen.y, x, y) < kPointTolerance;
}

// Within the tolerance of the segment's line and nearer to each end than the segment is long.
bool SegmentHit(const Math::Point& a, const Math::Point& b, float x, float y)
{
    const float length = Distance2D(a.x, a.y, b.x, b.y);
    if (length <= 0.0f) {
        return false;
    }
    const float lineDistance = std::fabs((b.x - a.x) * (a.y - y) - (a.x - x) * (b.y - a.y)) / length;
    return lineDistance < kSegmentTolerance && Distance2D(a.x, a.y, x, y) < length &&
           Distance2D(b.x, b.y, x, y) < length;
}

} // namespace

int Geometry::HitTestPointHandle(const Math::Matrix& m, const Math::Point& point, float x, float y, float length)
{
    const Math::Point start = point.Transform(m);
    const Math::Point arms[3] = {Math::Point(-length, 0, 0), Math::Point(0, -length, 0), Math::Point(0, 0, -length)};
    for (int i = 0; i < 3; ++i) {
        if (SegmentHit(start, (point + arms[i]).Transform(m), x, y)) {
            return i + 1;
        }
    }
    return 0;
}

int Geometry::HitObjectPointList(const std::vector<Math::GeometryObjectPoint>& points, float x, float y,
                                 const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest) const
{
    for (size_t i = 0; i < points.size(); ++i) {
        const Math::GeometryObjectPoint& p = points[i];
        if (p.objectType < lowest || p.objectType > highest) {
            continue;
        }
        Math::Matrix m = viewMatrix;
        m.Multiply(GetGeometryObjectMatrix(p.objectType));
        if (PointHit(p.point.Transform(m), x, y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int32_t Geometry::PickPlacedPoint(const Math::GeometryObjectPoint* points, const bool* placed, size_t count, float x,
                                  float y, const Math::Matrix& view) const
{
    for (size_t i = 0; i < count; ++i) {
        if (!placed[i])
            continue;
        bool shown = false;
        const Math::Matrix m = GetGeometryObjectMatrix(points[i].objectType, shown);
        if (shown && PointHit(points[i].point.Transform(m).Transform(view), x, y))
            return static_cast<int32_t>(i);
    }
    return -1;
}

void Geometry::RecordPickedPointDrag()
{
    auto set = std::make_unique<History::HistorySet>();
    RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
}

bool Geometry::PickMarkedPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                               bool commit)
{
    dragTargets.markedPointDrag = false;
    const int hit = HitObjectPointList(parameters.objectPoints, x, y, viewMatrix, lowest, highest);
    if (hit < 0) {
        return false;
    }
    if (commit) {
        RecordPickedPointDrag();
        dragTargets.markedPointIndex = hit;
        dragTargets.markedPointDrag = true;
        ComponentsChanged();
    }
    return true;
}

bool Geometry::PickPairPoint(float x, float y, const Math::Matrix& viewMatrix, int32_t lowest, int32_t highest,
                             bool commit)
{
    dragTargets.pairPointDrag = false;
    dragTargets.volumePointDrag = false;
    const int hit = HitObjectPointList(parameters.firstSuperimpositionPoints, x, y, viewMatrix, lowest, highest);
    if (hit >= 0) {
        if (commit) {
            RecordPickedPointDrag();
            dragTargets.pairPointIndex = hit;
            dragTargets.pairPointDrag = true;
            ComponentsChanged();
        }
        return true;
    }
    // The volume side only for a range over the secondary jaw.
    if (IsComparisonModel() && lowest <= GeometryObjectTypes::MaxillaSecondaryFirstCode2() &&
        highest >= GeometryObjectTypes::SecondaryEndCode()) {
        return PickVolumePoint(x, y, viewMatrix, commit);
    }
    return false;
}

bool Geometry::PickVolumePoint(float x, float y, const Math::Matrix& viewMatrix, bool commit)
{
    dragTargets.pairPointDrag = false;
    dragTargets.volumePointDrag = false;
    const std::vector<Math::GeometryObjectPoint>& points = parameters.secondSuperimpositionPoints;
    for (size_t i = 0; i < points.size(); ++i) {
        // Volume points are in the view's frame already.
        if (!PointHit(points[i].point.Transform(viewMatrix), x, y)) {
            continue;
        }
        if (commit) {
            RecordPickedPointDrag();
            dragTargets.pairPointIndex = static_cast<int32_t>(i);
            dragTargets.pairPointDrag = true;
            dragTargets.volumePointDrag = true;
            ComponentsChanged();
        }
        return true;
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
