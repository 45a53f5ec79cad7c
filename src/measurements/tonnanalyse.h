#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Tonn index of the upper and lower incisor widths.
class TonnAnalyse : public Analyse
{
public:
    explicit TonnAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
