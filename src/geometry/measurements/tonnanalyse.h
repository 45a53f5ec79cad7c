#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Tonn index of the lower to the upper incisors (expected 74 %).
class TonnAnalyse : public Analyse
{
public:
    explicit TonnAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    void Calculate();

    float ExpectedIndex = 74.0f;
    float UpperIncisorsSum = 0.0f;
    float LowerIncisorsSum = 0.0f;
    float MeasuredIndex = 0.0f;
    float ExpectedUpperSum = 0.0f;
    float ExpectedLowerSum = 0.0f;
    // Whether the last calculation had all eight incisors: without them every
    // value above but the expected index is 0 and no result.
    bool Measured = false;
};

} // namespace Measurements
} // namespace Vreo
