#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// The crown heights of the 32 teeth (keys 76-107), shown by the tooth chart.
class TeethHeightsAnalyse : public Analyse
{
public:
    explicit TeethHeightsAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
