#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

// Keeps one walk over group ids finite. Group ids come from study files, so
// a group can name itself or a descendant as its parent; a walk asks Enter
// for every group it reaches and stops where Enter says no. The first
// repeated id is logged once per walk, with the walk's name.
class GroupWalkGuard
{
public:
    explicit GroupWalkGuard(const char* walk) : m_walk(walk) {}

    // True the first time the id is reached in this walk; false (logged the
    // first time) when it was reached before.
    bool Enter(int32_t groupId);
    bool CycleFound() const { return m_logged; }

private:
    const char* m_walk;
    std::vector<int32_t> m_seen; // walks are short: a linear search is enough
    bool m_logged = false;
};

} // namespace Geometry
} // namespace Vreo
