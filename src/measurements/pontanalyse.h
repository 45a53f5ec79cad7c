#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Pont index of the arch widths against the incisor widths.
class PontAnalyse : public Analyse
{
public:
    explicit PontAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
