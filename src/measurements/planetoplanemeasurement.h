#pragma once

#include "math/color.h"
#include "math/plane.h"
#include "measurements/measurement.h"

#include <string>

namespace Vreo {
namespace Measurements {

class CustomPlane;

// The angle between two custom planes of the model; no points. Each plane is kept as a
// reference and as the measurement's own copy.
class PlaneToPlaneMeasurement : public Measurement
{
public:
    static constexpr int32_t kTag = 6;

    explicit PlaneToPlaneMeasurement(Geometry::Geometry* owner) : Measurement(owner, kTag) {}
    void SetVisibleNoHistory(bool shown) override { visible = shown; }

    std::wstring name;
    bool visible = true;
    bool unavailable = false;
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    CustomPlane* planes[2] = {nullptr, nullptr}; // not owned
    Math::Plane planeCopies[2];
};

} // namespace Measurements
} // namespace Vreo
