#pragma once

#include "measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Symmetry of the arch about its median line.
class SymetryAnalyse : public Analyse
{
public:
    explicit SymetryAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
