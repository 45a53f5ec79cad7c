#pragma once

#include "geometry/geometryparameters.h"
#include "geometry/setup/geometrysetupstate.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Geometry {

// Undo of the model document's own state: its whole parameter record (mode
// 0), an occlusion refresh entry (modes 1 and 2) or the set-up step record
// (mode 3). Every mode is a pure exchange, so one command serves undo and
// redo any number of times.
class HistoryCommandGeometry : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kParameters = 0,         // exchange the parameter record
        kRecomputeOcclusion = 1, // recompute the occlusion, then repaint
        kRepaintOcclusion = 2,   // repaint only
        kSetupSteps = 3,         // exchange the set-up step record
    };

    // Modes 0 to 2. parameters may be null (the copy stays default): mode 0
    // callers pass the document's own record, modes 1 and 2 null.
    HistoryCommandGeometry(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                           const Vreo::Geometry::GeometryParameters* parameters);
    // Mode 3: copies the three words.
    HistoryCommandGeometry(HistorySet* owner, Vreo::Geometry::Geometry* geometry,
                           const Vreo::Geometry::GeometrySetupState::StepRecord& steps);
    ~HistoryCommandGeometry() override;

    // Modes 0 to 2 mute the document.
    void Before() override;
    void Swap() override;
    // Modes 0 to 2 unmute; mode 0 then sends components changed, objects
    // repaint and pictures changed, modes 1 and 2 repaint.
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    Vreo::Geometry::Geometry* GetGeometry() const { return m_geometry; }
    const Vreo::Geometry::GeometryParameters& GetParameters() const { return m_parameters; }
    const Vreo::Geometry::GeometrySetupState::StepRecord& GetSetupSteps() const { return m_setupSteps; }

private:
    Vreo::Geometry::Geometry* m_geometry; // not owned
    int32_t m_mode;
    Vreo::Geometry::GeometryParameters m_parameters;
    Vreo::Geometry::GeometrySetupState::StepRecord m_setupSteps;
    // What the last swap asks of the occlusion display once the document is unmuted.
    enum class Reaction { kNone, kOcclusion, kOcclusionNow, kCollisions, kRegionColors };
    Reaction m_reaction = Reaction::kNone;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
