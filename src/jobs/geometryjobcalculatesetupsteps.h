#pragma once

#include "jobs/geometryjob.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

// Splits the way from the teeth's initial positions (set-up stage 0) to the
// planned ones (1000) into steps: from one step to the next no reference
// point of a tooth moves more than the maximum deviation (mm) and no tooth
// turns more than the maximum angle (degrees). The result is a rising list
// of stages from 0 to 1000. The job sets the model's stage while it measures
// and restores it; nothing else may use the model meanwhile.
class GeometryJobCalculateSetupSteps : public GeometryJob
{
public:
    explicit GeometryJobCalculateSetupSteps(Geometry* owner);
    ~GeometryJobCalculateSetupSteps() = default;

    void SetParameters(float maximumDeviation, float maximumAngle);
    void DoThreadJob() override;

    // Meaningful after Run when the job succeeded.
    const std::vector<int32_t>& GetSteps() const { return m_steps; }

private:
    std::vector<int32_t> m_steps;
    float m_maximumDeviation = 2.0f;
    float m_maximumAngle = 1.4f;
};

} // namespace Geometry
} // namespace Vreo
