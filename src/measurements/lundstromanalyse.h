#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Lundstrom segment analysis of the space in the arch.
class LundstromAnalyse : public Analyse
{
public:
    explicit LundstromAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
