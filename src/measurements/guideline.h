#pragma once

#include "math/matrix.h"
#include "measurements/guidelinedata.h"

#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// A guide line drawn over the model through picked points. The document owns
// its guide lines; drawing and picking come with the measurements.
class GuideLine
{
public:
    GuideLine();
    // Two points, the first one given and picked; the owner is not owned.
    GuideLine(Geometry::Geometry* owner, const std::wstring& name, const Math::GeometryObjectPoint& first);
    virtual ~GuideLine();

    GuideLine(const GuideLine&) = delete;
    GuideLine& operator=(const GuideLine&) = delete;

    // Point 0 or 1 under (x, y) on a visible object, -1 none; record: the
    // line's state becomes the coming drag's undo step (geometry/measurementpicks.cpp).
    int32_t Pick(float x, float y, const Math::Matrix& view, bool record);

    GuideLineData data;
    Geometry::Geometry* owner = nullptr; // not owned
};

} // namespace Measurements
} // namespace Vreo
