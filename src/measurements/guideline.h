#pragma once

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

    GuideLineData data;
    Geometry::Geometry* owner = nullptr; // not owned
};

} // namespace Measurements
} // namespace Vreo
