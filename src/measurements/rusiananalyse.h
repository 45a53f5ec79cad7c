#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// The model analysis of the Russian medical card.
class RusianAnalyse : public Analyse
{
public:
    explicit RusianAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
