/*
 * Exchanges the fitted state of one tooth's motion appliance with a stored copy, so that the same
 * step serves undo and redo. The constructor takes the copy; each Swap trades it with the live
 * values and then has the appliance positioned on the tooth again. Before and After mute and
 * unmute the document around that work, so they belong in pairs.
 */
#include "geometry/history/historycommandmotion.h"

#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometrymute.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Brackets::Motion;

HistoryCommandMotion::HistoryCommandMotion(HistorySet* owner, Vreo::Geometry::Geometry* model, int32_t toothIndex)
    : HistoryCommand(owner), m_model(model), m_toothIndex(toothIndex)
{
    const Motion* motion = model != nullptr ? model->GetMotionOfTooth(toothIndex) : nullptr;
    if (motion == nullptr)
        return;
    m_settings = motion->settings;
    m_armAngle = motion->armAngle;
    m_armTilt = motion->armTilt;
    m_surfacePoint = motion->surfacePoint;
    m_distanceToEdge = motion->distanceToEdge;
    m_profileLength = motion->profileLength;
}

HistoryCommandMotion::~HistoryCommandMotion() = default;

void HistoryCommandMotion::Before()
{
    Vreo::Geometry::MuteGeometry(m_model);
}

void HistoryCommandMotion::Swap()
{
    Motion* motion = m_model != nullptr ? m_model->GetMotionOfTooth(m_toothIndex) : nullptr;
    if (motion == nullptr)
        return;
    std::swap(motion->settings, m_settings);
    std::swap(motion->armAngle, m_armAngle);
    std::swap(motion->armTilt, m_armTilt);
    std::swap(motion->surfacePoint, m_surfacePoint);
    std::swap(motion->distanceToEdge, m_distanceToEdge);
    std::swap(motion->profileLength, m_profileLength);
    // The exchange above is already complete here, so a missing tooth or reference point skips
    // only the repositioning.
    Vreo::Geometry::GeometryObject* tooth = m_model->GetGeometryObjectOfTooth(m_toothIndex);
    if (tooth == nullptr || !motion->HasAllReferencePoints())
        return;
    // The profile caches of the record put back; the fitting it overwrites is restored.
    const Vreo::Brackets::BracketSettings kept = motion->settings;
    const Vreo::Math::Point surfacePoint = motion->surfacePoint;
    const float distanceToEdge = motion->distanceToEdge;
    const float profileLength = motion->profileLength;
    // The test uses the settings just put in, so the rebuild follows the state being restored, not
    // the one leaving.
    if (kept.IsAxisReady())
        motion->PositionOnSurface(tooth, true);
    else
        motion->PositionOnSurfaceWithoutAxis(tooth, true, false);
    // Without these four assignments the next Swap would store freshly computed values in place of
    // the recorded ones.
    motion->settings = kept;
    motion->surfacePoint = surfacePoint;
    motion->distanceToEdge = distanceToEdge;
    motion->profileLength = profileLength;
}

void HistoryCommandMotion::After()
{
    Vreo::Geometry::UnmuteGeometry(m_model);
}

void HistoryCommandMotion::Discard() {}

} // namespace Geometry
} // namespace History
} // namespace Vreo
