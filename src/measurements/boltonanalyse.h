#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Bolton tooth-size ratios of the upper and lower teeth.
class BoltonAnalyse : public Analyse
{
public:
    explicit BoltonAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
