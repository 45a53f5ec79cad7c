#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Bolton tooth-size ratios of the lower to the upper teeth, first molar to
// first molar (entire) and canine to canine (partial).
class BoltonAnalyse : public Analyse
{
public:
    explicit BoltonAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    // Both indices from the current widths; valid when all 24 teeth are there.
    void Calculate();

    // Every accessor is 0 while the analysis is not valid; the sums are
    // read again at each call.
    float GetEntireIndex() const;
    float GetEntireIndexExpected() const;
    float GetEntireIndexDeviation() const;
    float GetEntireMaxillaSum() const;
    float GetEntireMandibleSum() const;
    float GetEntireExpectedMaxilla() const;
    float GetEntireExpectedMandible() const;
    float GetEntireMaxillaDeviation() const;
    float GetEntireMandibleDeviation() const;
    float GetPartialIndex() const;
    float GetPartialIndexExpected() const;
    float GetPartialIndexDeviation() const;
    float GetPartialMaxillaSum() const;
    float GetPartialMandibleSum() const;
    float GetPartialExpectedMaxilla() const;
    float GetPartialExpectedMandible() const;
    float GetPartialMaxillaDeviation() const;
    float GetPartialMandibleDeviation() const;

    float EntireIndex = 0.0f;
    float PartialIndex = 0.0f;
    bool Valid = false;

private:
    float UpperEntireSum() const;
    float LowerEntireSum() const;
    float UpperPartialSum() const;
    float LowerPartialSum() const;
};

} // namespace Measurements
} // namespace Vreo
