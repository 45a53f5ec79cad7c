#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Crown heights of the teeth.
class TeethHeightsAnalyse : public Analyse
{
public:
    explicit TeethHeightsAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
