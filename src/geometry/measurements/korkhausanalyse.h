#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// The anterior arch length expected from the upper incisors against the
// measured Lu lengths.
class KorkhausAnalyse : public Analyse
{
public:
    explicit KorkhausAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    void Calculate();

    float MaxillaExpected = 0.0f;
    float MaxillaDeviation = 0.0f;
    float MandibleExpected = 0.0f;
    float MandibleDeviation = 0.0f;
    float UpperIncisorsSum = 0.0f;
    float MaxillaMeasured = 0.0f;
    float MandibleMeasured = 0.0f;
    // Whether the last calculation had the four upper incisors (the sum and
    // the expected lengths), and also each jaw's Lu length (its measured
    // value and its deviation).
    bool IncisorsMeasured = false;
    bool MaxillaLuMeasured = false;
    bool MandibleLuMeasured = false;
};

} // namespace Measurements
} // namespace Vreo
