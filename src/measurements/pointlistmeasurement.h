#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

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

// What a polyline or polygon measurement stores.
struct PointListData
{
    std::wstring name;
    std::vector<ListedPoint> points;
    bool visible = true;
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // The user closed the point input.
    bool finished = false;
};

// The shared shape of the segment and segment area measurements; each is its own
// instantiation, so neither is the other's base.
template <int32_t Tag>
class PointListMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = Tag;

    // The list starts with the first point, picked.
    PointListMeasurement(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first,
                         int32_t projectionMode)
        : Measurement(owner, Tag), m_projectionMode(projectionMode)
    {
        data.name = name;
        data.points.push_back({first, true});
    }

    int32_t GetProjectionMode() const { return m_projectionMode; }
    void SetVisibleNoHistory(bool visible) override { data.visible = visible; }

    PointListData data;

private:
    int32_t m_projectionMode; // set by the constructor, never stored
};

// The length of a polyline of picked points.
using SegmentMeasurement = PointListMeasurement<7>;
// The area of a polygon of picked points.
using SegmentAreaMeasurement = PointListMeasurement<8>;

} // namespace Measurements
} // namespace Vreo
