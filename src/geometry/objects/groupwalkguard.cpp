/*
 * Remembers the group ids a walk has reached and refuses repeats.
 */
#include "geometry/objects/groupwalkguard.h"

#include "utils/log.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

bool GroupWalkGuard::Enter(int32_t groupId)
{
    if (std::find(m_seen.begin(), m_seen.end(), groupId) == m_seen.end()) {
        m_seen.push_back(groupId);
        return true;
    }
    // The flag also answers CycleFound, so later repeats return false without logging.
    if (!m_logged) {
        m_logged = true;
        Log("%s group id %d reached twice (cycle of group ids), walk stopped", m_walk, groupId);
    }
    return false;
}

} // namespace Geometry
} // namespace Vreo
