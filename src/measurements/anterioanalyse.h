#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Space analysis of the anterior segment.
class AnterioAnalyse : public Analyse
{
public:
    explicit AnterioAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
