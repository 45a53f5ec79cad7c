#pragma once

#include "geometry/measurements/measurement.h"
#include "math/color.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Measurements {

// One point of a polyline or polygon measurement.
struct ListedPoint
{
    Math::GeometryObjectPoint point; // local to the object it was picked on
    bool picked = false;
};

// What a polyline or polygon measurement stores; its undo command copies it whole.
struct PointListData
{
    std::wstring name;
    std::vector<ListedPoint> points;
    bool visible = true;
    // Completed: set by every added point; the measurement's missing mark.
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Adding points disabled: the picking passes the measurement over.
    bool finished = false;
};

using SegmentMeasurementData = PointListData;

// The shared shape of the segment and segment area measurements; each is its own
// kind, so neither is the other's base.
class PointListMeasurement : public Measurement
{
public:
    // The list starts with the first point, picked.
    PointListMeasurement(Geometry::Geometry* owner, int32_t tag, const std::wstring& name,
                         const Math::GeometryObjectPoint& first, int32_t projectionMode);

    std::wstring GetName() const override { return data.name; }
    std::wstring GetValueText() const override;
    bool IsVisible() const override { return data.visible; }
    void SetVisible(bool visible) override;
    void SetVisibleNoHistory(bool visible) override { data.visible = visible; }
    void SetName(const std::wstring& name) override;
    bool IsMissing() const override { return data.unavailable; }
    // Nothing once completed; else the list is emptied.
    void SetMissing(History::HistorySet* pSet) override;
    bool IsComplete() const override { return data.unavailable; }
    bool GetWorldPoint(unsigned index, Math::Point& point) const override;
    int32_t Pick(float x, float y, const Math::Matrix& view, bool record) override;
    void MovePoint(unsigned index, const Math::GeometryObjectPoint& point, bool record) override;
    void SetPoint(unsigned index, const Math::GeometryObjectPoint& point) override;
    bool AddPoint(const Math::GeometryObjectPoint& point) override;
    int GetPointCount() const override { return static_cast<int>(data.points.size()); }
    // Empties the list (flags unchanged).
    void ClearPoints(History::HistorySet* pSet) override;
    void RetargetJaws(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet) override;

    // Stores the flag, modified (no undo).
    virtual void SetAddingPointsDisabled(bool disabled);
    // Appends the point, completed and visible; one undo step (into pSet when given).
    virtual bool AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* pSet);
    bool IsAddingPointsDisabled() const { return data.finished; }

    virtual void RecordState(History::HistorySet* pSet) = 0;

    PointListData data;

protected:
    // The world points in list order (an unset entry as stored), projected
    // onto the plane of the projection mode when there is one; planed: whether.
    std::vector<Math::Point> WorldPoints(std::vector<Math::Point>* projected = nullptr) const;
    void DrawPolyline(bool active, bool closed) const;
};

// The length of a polyline of picked points, in the plane of its projection mode.
class SegmentMeasurement : public PointListMeasurement
{
public:
    static constexpr int32_t kTag = 7;

    SegmentMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first,
                       int32_t projectionMode)
        : PointListMeasurement(owner, kTag, name, first, projectionMode)
    {
    }

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;
};

// The area of the mesh surface the polygon of picked points encloses, on the
// object the points lie on.
class SegmentAreaMeasurement : public PointListMeasurement
{
public:
    static constexpr int32_t kTag = 8;

    SegmentAreaMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first,
                           int32_t projectionMode)
        : PointListMeasurement(owner, kTag, name, first, projectionMode)
    {
    }

    std::wstring GetUnit() const override;
    float GetValue() const override;
    void Draw(bool active) override;
    Measurement* Clone() const override;
    void RecordState(History::HistorySet* pSet) override;

    // The planes through consecutive points, closing round to the first two.
    static std::vector<Math::Plane> PolygonPlanes(const std::vector<Math::Point>& points);
};

} // namespace Measurements
} // namespace Vreo
