#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Korkhaus analysis of the anterior arch length.
class KorkhausAnalyse : public Analyse
{
public:
    explicit KorkhausAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
