#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Transverse arch widths expected from the upper incisors (indices 85 and 65)
// against the measured widths of both jaws.
class PontAnalyse : public Analyse
{
public:
    explicit PontAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    void Calculate();

    float MaxillaAnteriorDeviation = 0.0f;
    float MaxillaPosteriorDeviation = 0.0f;
    float MandibleAnteriorDeviation = 0.0f;
    float MandiblePosteriorDeviation = 0.0f;
    float UpperIncisorsSum = 0.0f;
    float ExpectedAnteriorWidth = 0.0f;
    float ExpectedPosteriorWidth = 0.0f;
    float MaxillaAnteriorMeasured = 0.0f;
    float MaxillaPosteriorMeasured = 0.0f;
    float MandibleAnteriorMeasured = 0.0f;
    float MandiblePosteriorMeasured = 0.0f;
    // Whether the last calculation had the four upper incisors (the sum and
    // the expected widths), and per arch width also that width, in the order
    // maxilla anterior, maxilla posterior, mandible anterior, mandible
    // posterior (its measured value and its deviation).
    bool IncisorsMeasured = false;
    bool WidthMeasured[4] = {};
};

} // namespace Measurements
} // namespace Vreo
