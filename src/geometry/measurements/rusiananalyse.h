#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// The ten arch measurements of the Russian medical card (keys 108-119).
class RusianAnalyse : public Analyse
{
public:
    explicit RusianAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
