#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Popovich analysis of the arch dimensions.
class PopovithAnalyse : public Analyse
{
public:
    explicit PopovithAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
