/*
 * Undoes changes to the document's parameter record or set-up steps by exchange, and replays
 * occlusion refreshes that hold no data. Swap runs while the document is muted and only notes
 * which occlusion work is needed; After unmutes, does that work and then notifies. The set-up step
 * mode skips the muting and does everything in Swap.
 */
#include "geometry/history/historycommandgeometry.h"

#include "geometry/geometry.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryParameters;
using Vreo::Geometry::GeometrySetupState;
using Document = Vreo::Geometry::Geometry;

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* owner, int32_t mode, Document* geometry,
                                               const GeometryParameters* parameters)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
{
    if (parameters != nullptr)
        m_parameters = *parameters;
}

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* owner, Document* geometry,
                                               const GeometrySetupState::StepRecord& steps)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(kSetupSteps)
    , m_setupSteps(steps)
{
}

HistoryCommandGeometry::~HistoryCommandGeometry() = default;

void HistoryCommandGeometry::Before()
{
    if (m_geometry != nullptr && m_mode != kSetupSteps)
        m_geometry->Increment();
}

void HistoryCommandGeometry::Swap()
{
    if (m_geometry == nullptr)
        return;
    switch (m_mode) {
    case kParameters: {
        // From here the document holds the restored record and m_parameters the one just replaced,
        // which the comparison below relies on.
        std::swap(m_geometry->parameters, m_parameters);
        // The restored record may show other pictures: rebuild every X-ray
        // and picture-plane texture before the next paint.
        m_geometry->display.xRayTextureDirty = true;
        m_geometry->display.pictureTextureDirty = true;
        // The occlusion display follows the restored record: a changed mode
        // runs its job again, a display switched off leaves no stale colours.
        const Vreo::Geometry::GeometryParameters& now = m_geometry->parameters;
        const Vreo::Geometry::GeometryParameters& before = m_parameters;
        // A display that is switched off counts as mode 0 whatever mode is stored. Going from off
        // with mode 2 stored to on with mode 2 compares 2 with 0 and asks for collisions, while a
        // stored mode that changes with the display off both times compares 0 with 0 and asks for
        // nothing.
        const int32_t mode = now.occlusionDisplay ? now.occlusionMode : 0;
        const int32_t previousMode = before.occlusionDisplay ? before.occlusionMode : 0;
        // Cleared first, since the same command can swap many times and must not repeat an earlier
        // reaction.
        m_reaction = Reaction::kNone;
        if (mode != previousMode) {
            if (mode == 1)
                m_reaction = Reaction::kOcclusion;
            else if (mode == 2)
                m_reaction = Reaction::kCollisions;
            else
                m_reaction = Reaction::kRegionColors;
        } else if (mode == 1 && now.occlusionContactsOnly != before.occlusionContactsOnly) {
            // Reached only when mode 1 was shown before and after and just the contacts-only
            // setting differs.
            m_reaction = Reaction::kOcclusionNow;
        }
        break;
    }
    case kSetupSteps:
        std::swap(m_geometry->setup.stepRecord, m_setupSteps);
        // The exchange alone only changes the record; this call puts it into effect.
        m_geometry->setup.ApplyStepRecord();
        break;
    default:
        break;
    }
}

void HistoryCommandGeometry::After()
{
    if (m_geometry == nullptr || m_mode == kSetupSteps)
        return;
    // Unmuting comes before the updates and notifications below. The early return above matches
    // the condition in Before, so the count stays balanced.
    m_geometry->Decrement();
    if (m_mode == kParameters) {
        const Reaction reaction = m_reaction;
        m_reaction = Reaction::kNone;
        switch (reaction) {
        case Reaction::kOcclusion:
            m_geometry->UpdateOcclusion();
            break;
        case Reaction::kOcclusionNow:
            m_geometry->UpdateOcclusionNow();
            break;
        case Reaction::kCollisions:
            m_geometry->UpdateCollisions();
            break;
        case Reaction::kRegionColors:
            m_geometry->UseRegionColors(true);
            break;
        case Reaction::kNone:
            break;
        }
        m_geometry->ComponentsChanged();
        m_geometry->ObjectsRepaint();
        // The restored record may name other X-ray and plane pictures.
        m_geometry->PicturesChanged();
    } else {
        // Mode kRepaintOcclusion skips the update and goes straight to the repaint.
        if (m_mode == kRecomputeOcclusion)
            m_geometry->UpdateOcclusion();
        m_geometry->Repaint();
    }
}

void HistoryCommandGeometry::Discard()
{
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
