#pragma once

#include "measurements/guidelinedata.h"

namespace Vreo {
namespace Measurements {

// A guide line drawn over the model through picked points. The document owns
// its guide lines; drawing and picking come with the measurements.
class GuideLine
{
public:
    GuideLine();
    virtual ~GuideLine();

    GuideLine(const GuideLine&) = delete;
    GuideLine& operator=(const GuideLine&) = delete;

    GuideLineData data;
};

} // namespace Measurements
} // namespace Vreo
