#pragma once

#include "geometry/measurements/guidelinedata.h"
#include "math/matrix.h"

#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Measurements {

// A guide line drawn over the model through picked points. The document owns
// its guide lines.
class GuideLine
{
public:
    GuideLine();
    // Two points, the first one given and picked; the owner is not owned.
    GuideLine(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first);
    virtual ~GuideLine();

    GuideLine(const GuideLine&) = delete;
    GuideLine& operator=(const GuideLine&) = delete;

    // The name, then the angles to the shown grid planes.
    virtual std::wstring GetDescription() const;
    virtual std::wstring GetName() const { return data.name; }
    virtual bool IsVisible() const { return data.visible; }
    // Nothing when unchanged; else its own undo step, then notified.
    virtual void SetVisible(bool visible);
    virtual void SetName(const std::wstring& name);
    // Both points placed.
    virtual bool IsComplete() const;
    // Green, 50 mm beyond both points.
    virtual void Draw();
    // Point 0 or 1 under (x, y) on a visible object, -1 none; record: the
    // line's state becomes the coming drag's undo step (geometry/geometry_measurements_picks.cpp).
    virtual int32_t Pick(float x, float y, const Math::Matrix& view, bool record);
    // Stores point i (0 or 1), placed and visible; no undo.
    virtual void SetPoint(int32_t index, const Math::GeometryObjectPoint& point);

    // The second point after the first, else a new first point; its own undo step.
    bool AddPoint(const Math::GeometryObjectPoint& point);
    // Degrees between the line and its projection on each shown grid plane.
    void GetAngles(float& xy, float& yz, float& zx) const;
    // The point of the (extended) line under the cursor when its depth in
    // view coordinates is below depth, which then takes it; on no object.
    bool PickOnLine(float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& point) const;
    void RebindJawObjects(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet);
    // A state command (the data as it is now) into pSet, or as its own step.
    void RecordState(History::HistorySet* pSet);

    GuideLineData data;
    Geometry::Geometry* owner = nullptr; // not owned

private:
    // The world points; shown: an object of a placed point is visible.
    bool WorldPoints(Math::Point world[2], bool visible[2]) const;
    bool IsPlaced(size_t index) const { return index < data.pointSet.size() ? data.pointSet[index] : index < data.points.size(); }
    void Notify(bool repaint) const;
};

} // namespace Measurements
} // namespace Vreo
