#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Space against teeth widths in the three front segments of each jaw, the
// anterior ratio and the build-up or stripping amounts.
class AnterioAnalyse : public Analyse
{
public:
    explicit AnterioAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    // All results 0 unless all 28 keys are measured.
    void Calculate();

    float Ratio = 0.0f;
    float MaxillaSpacePC = 0.0f;
    float MaxillaSpaceI = 0.0f;
    float MaxillaSpaceCP = 0.0f;
    float MaxillaSpaceTotal = 0.0f;
    float MaxillaLeewayPC = 0.0f;
    float MaxillaLeewayI = 0.0f;
    float MaxillaLeewayCP = 0.0f;
    float MaxillaLeewayTotal = 0.0f;
    float MaxillaBuildUp = 0.0f;
    float MandibleSpacePC = 0.0f;
    float MandibleSpaceI = 0.0f;
    float MandibleSpaceCP = 0.0f;
    float MandibleSpaceTotal = 0.0f;
    float MandibleLeewayPC = 0.0f;
    float MandibleLeewayI = 0.0f;
    float MandibleLeewayCP = 0.0f;
    float MandibleLeewayTotal = 0.0f;
    float MandibleBuildUp = 0.0f;
    float MaxillaLateralWidthSum = 0.0f;
    float MandibleLateralWidthSum = 0.0f;
    float MaxillaWidthPC = 0.0f;
    float MaxillaWidthI = 0.0f;
    float MaxillaWidthCP = 0.0f;
    float MandibleWidthPC = 0.0f;
    float MandibleWidthI = 0.0f;
    float MandibleWidthCP = 0.0f;
    // Whether the last calculation had all 28 keys (every value above), and
    // also every tooth of the ratio present (the ratio).
    bool Measured = false;
    bool RatioMeasured = false;
};

} // namespace Measurements
} // namespace Vreo
