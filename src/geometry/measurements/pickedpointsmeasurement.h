#pragma once

#include "geometry/measurements/measurement.h"
#include "math/color.h"
#include "math/geometryobjectpoint.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Measurements {

// What a measurement of a fixed number of picked points stores: the name, the points
// (local to the objects they were picked on), whether each is picked, the visible and
// unavailable flags and the colour. Its undo command copies it whole.
template <int N>
struct PickedPointsData
{
    static constexpr int kPointCount = N;

    std::wstring name;
    Math::GeometryObjectPoint points[N];
    bool picked[N] = {};
    bool visible = true;
    // The missing mark: complete without points.
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

using ThreePointMeasurementData = PickedPointsData<3>;
using TwoPointMeasurementData = PickedPointsData<2>;
using PointMeasurementData = PickedPointsData<1>;

// The shared shape of the point measurement kinds; each kind is its own instantiation,
// so no kind is another kind's base. A kind records its state through its own undo
// command (RecordState).
template <int N, int32_t Tag>
class PickedPointsMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = Tag;
    using Data = PickedPointsData<N>;

    // No point picked.
    explicit PickedPointsMeasurement(Geometry::Geometry* owner, int32_t projectionMode = 0)
        : Measurement(owner, Tag, projectionMode)
    {
    }
    // No point picked, named.
    PickedPointsMeasurement(Geometry::Geometry* owner, const std::wstring& name, int32_t projectionMode)
        : Measurement(owner, Tag, projectionMode)
    {
        data.name = name;
    }
    // The first point set and picked.
    PickedPointsMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                            const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : Measurement(owner, Tag, projectionMode)
    {
        data.name = name;
        data.points[0] = first;
        data.picked[0] = true;
    }

    std::wstring GetName() const override { return data.name; }
    bool IsVisible() const override { return data.visible; }
    void SetVisibleNoHistory(bool visible) override { data.visible = visible; }
    void SetVisible(bool visible) override
    {
        if (data.visible == visible)
            return;
        RecordState(nullptr);
        data.visible = visible;
        Notify(true, true);
    }
    void SetName(const std::wstring& name) override
    {
        if (data.name == name)
            return;
        RecordState(nullptr);
        data.name = name;
        Notify(true, false);
    }
    bool IsMissing() const override { return data.unavailable; }
    void SetMissing(History::HistorySet* pSet) override
    {
        if (data.unavailable)
            return;
        RecordState(pSet);
        data.unavailable = true;
        for (int i = 0; i < N; ++i) {
            data.picked[i] = false;
            data.points[i] = Math::GeometryObjectPoint();
        }
        Notify(true, true);
    }
    bool IsComplete() const override { return data.unavailable || HasAllPoints(); }
    bool IsLocked() const { return data.unavailable; }
    bool HasAllPoints() const
    {
        for (bool picked : data.picked) {
            if (!picked)
                return false;
        }
        return true;
    }
    bool GetWorldPoint(unsigned index, Math::Point& point) const override
    {
        if (index >= static_cast<unsigned>(N) || !data.picked[index] || GetOwner() == nullptr)
            return false;
        point = ToWorld(data.points[index]);
        return true;
    }
    int32_t Pick(float x, float y, const Math::Matrix& view, bool record) override
    {
        if (!data.visible)
            return -1;
        Math::Point world[N];
        bool shown[N];
        ToWorld(data.points, data.picked, N, world, shown);
        for (int i = 0; i < N; ++i) {
            if (!data.picked[i] || !shown[i] || !IsNear(world[i], x, y, view))
                continue;
            if (record)
                RecordState(nullptr);
            return i;
        }
        return -1;
    }
    void MovePoint(unsigned index, const Math::GeometryObjectPoint& point, bool record) override
    {
        if (index >= static_cast<unsigned>(N))
            return;
        if (record)
            RecordState(nullptr);
        SetPoint(index, point);
    }
    void SetPoint(unsigned index, const Math::GeometryObjectPoint& point) override
    {
        if (index >= static_cast<unsigned>(N))
            return;
        data.points[index] = point;
        data.picked[index] = true;
        data.visible = true;
        Notify(true, true);
    }
    int GetPointCount() const override { return N; }
    void ClearPoints(History::HistorySet* pSet) override
    {
        RecordState(pSet);
        for (bool& picked : data.picked)
            picked = false;
        Notify(true, true);
    }
    void RetargetJaws(int32_t mandibleCode, int32_t maxillaCode, History::HistorySet* pSet) override
    {
        if (pSet != nullptr)
            RecordState(pSet);
        for (Math::GeometryObjectPoint& point : data.points)
            Rebind(point, mandibleCode, maxillaCode);
    }

    // A state command of the kind (the data as it is now) into the set, or as its own
    // undo step without one.
    virtual void RecordState(History::HistorySet* pSet) = 0;

    Data data;

protected:
    // The world points, all N (unset ones as stored).
    void WorldPoints(Math::Point* world, bool* shown = nullptr) const { ToWorld(data.points, data.picked, N, world, shown); }
    // Whether a set point lies on an existing shown object.
    bool AnyPointShown() const
    {
        Math::Point world[N];
        bool shown[N];
        WorldPoints(world, shown);
        for (int i = 0; i < N; ++i) {
            if (data.picked[i] && shown[i])
                return true;
        }
        return false;
    }
    // Places the point and marks the measurement visible and not missing.
    void Place(int index, const Math::GeometryObjectPoint& point)
    {
        data.points[index] = point;
        data.picked[index] = true;
        data.visible = true;
        data.unavailable = false;
    }
    template <typename Kind>
    Kind* CloneAs(Kind* copy) const
    {
        if (copy != nullptr)
            copy->data = data;
        return copy;
    }
};

} // namespace Measurements
} // namespace Vreo
