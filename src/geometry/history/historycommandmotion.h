#pragma once

#include "geometry/brackets/bracketsettings.h"
#include "history/historycommand.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Geometry {

// Undo of a change to the motion appliance of one molar: its record and arm
// turns are exchanged with the copy, and the surface caches are built again
// for the record put back. The appliance is found by its tooth at each swap;
// the document is muted while the step swaps.
class HistoryCommandMotion : public HistoryCommand
{
public:
    // Copies the appliance's current state.
    HistoryCommandMotion(HistorySet* owner, Vreo::Geometry::Geometry* model, int32_t toothIndex);
    ~HistoryCommandMotion() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

private:
    Vreo::Geometry::Geometry* m_model; // not owned
    int32_t m_toothIndex;
    Vreo::Brackets::BracketSettings m_settings;
    float m_armAngle = 0.0f;
    float m_armTilt = 0.0f;
    Vreo::Math::Point m_surfacePoint;
    float m_distanceToEdge = 0.0f;
    float m_profileLength = 0.0f;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
