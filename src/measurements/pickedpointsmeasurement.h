#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Measurements {

// What a measurement of a fixed number of picked points stores: the name, the points
// (local to the objects they were picked on), whether each is picked, the visible and
// unavailable flags and the colour.
template <int N>
struct PickedPointsData
{
    static constexpr int kPointCount = N;

    std::wstring name;
    Math::GeometryObjectPoint points[N];
    bool picked[N] = {};
    bool visible = true;
    // Counts as complete without points (the measurement's "locked" state).
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The shared shape of the point measurement kinds; each kind is its own instantiation,
// so no kind is another kind's base.
template <int N, int32_t Tag>
class PickedPointsMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = Tag;

    // No point picked.
    PickedPointsMeasurement(Geometry::Geometry* owner, int32_t projectionMode)
        : Measurement(owner, Tag), m_projectionMode(projectionMode)
    {
    }
    // The first point set and picked.
    PickedPointsMeasurement(Geometry::Geometry* owner, const std::wstring& name,
                            const Math::GeometryObjectPoint& first, int32_t projectionMode)
        : Measurement(owner, Tag), m_projectionMode(projectionMode)
    {
        data.name = name;
        data.points[0] = first;
        data.picked[0] = true;
    }

    int32_t GetProjectionMode() const { return m_projectionMode; }
    void SetVisibleNoHistory(bool visible) override { data.visible = visible; }
    bool IsComplete() const
    {
        for (bool picked : data.picked) {
            if (!picked) {
                return data.unavailable;
            }
        }
        return true;
    }
    bool IsLocked() const { return data.unavailable; }

    PickedPointsData<N> data;

private:
    int32_t m_projectionMode; // set by the constructor, never stored
};

} // namespace Measurements
} // namespace Vreo
