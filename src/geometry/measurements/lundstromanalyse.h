#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Six two-tooth segments per arch: segment length minus the widths of its teeth.
class LundstromAnalyse : public Analyse
{
public:
    explicit LundstromAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    void Calculate();

    double GetMaxillaSum123() const;
    double GetMaxillaSum456() const;
    double GetMandibleSum123() const;
    double GetMandibleSum456() const;

    float MaxillaArchDiscrepancy = 0.0f;
    float MaxillaS1 = 0.0f;
    float MaxillaS2 = 0.0f;
    float MaxillaS3 = 0.0f;
    float MaxillaS4 = 0.0f;
    float MaxillaS5 = 0.0f;
    float MaxillaS6 = 0.0f;
    float MandibleArchDiscrepancy = 0.0f;
    float MandibleS1 = 0.0f;
    float MandibleS2 = 0.0f;
    float MandibleS3 = 0.0f;
    float MandibleS4 = 0.0f;
    float MandibleS5 = 0.0f;
    float MandibleS6 = 0.0f;
    // Which of the values above the last calculation could measure (S1..S6
    // at 0..5): an unmeasured one is 0 but no result.
    bool MaxillaSMeasured[6] = {};
    bool MandibleSMeasured[6] = {};
    bool MaxillaArchDiscrepancyMeasured = false;
    bool MandibleArchDiscrepancyMeasured = false;
    // A sum of three segments is measured when each of them is.
    bool IsMaxillaSum123Measured() const;
    bool IsMaxillaSum456Measured() const;
    bool IsMandibleSum123Measured() const;
    bool IsMandibleSum456Measured() const;
};

} // namespace Measurements
} // namespace Vreo
