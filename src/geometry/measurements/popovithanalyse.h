#pragma once

#include "geometry/measurements/analyse.h"

namespace Vreo {
namespace Measurements {

// Lateral segment lengths, canine to second premolar, expected from the
// lower incisors against those measured on each side.
class PopovithAnalyse : public Analyse
{
public:
    explicit PopovithAnalyse(Geometry::Geometry* owner);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int32_t key) const override;
    int32_t GetKindConstant() const override;

    void Calculate();

    float MaxillaRightMeasured = 0.0f;
    float MaxillaRightDeviation = 0.0f;
    float MaxillaLeftMeasured = 0.0f;
    float MaxillaLeftDeviation = 0.0f;
    float ExpectedMaxillaLength = 0.0f;
    float MandibleRightMeasured = 0.0f;
    float MandibleRightDeviation = 0.0f;
    float MandibleLeftMeasured = 0.0f;
    float MandibleLeftDeviation = 0.0f;
    float ExpectedMandibleLength = 0.0f;
    float LowerIncisorsSum = 0.0f;
    // Whether the last calculation had the four lower incisors (the sum and
    // the expected lengths), and per side also its segment length, in the
    // order maxilla right, maxilla left, mandible right, mandible left (its
    // measured value and its deviation).
    bool IncisorsMeasured = false;
    bool SideMeasured[4] = {};
};

} // namespace Measurements
} // namespace Vreo
