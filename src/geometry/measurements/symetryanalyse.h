#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// The entry of the symmetry analysis; its data is the model's symmetry axis.
class SymetryAnalyse : public Analyse
{
public:
    explicit SymetryAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;
};

} // namespace Measurements
} // namespace Vreo
