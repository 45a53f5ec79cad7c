#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Moveable;

// The context of one duplication of items (Moveable::Duplicate). Groups pass
// it on to their members, so one request serves a whole tree of items.
struct DuplicateRequest
{
    // Group id that the next copy gets (a group sets it to its copy's id
    // before it duplicates its members).
    int32_t groupId = -1;
    // Id of the next group copy; each duplicated group takes one and advances it.
    int32_t runningCounter = 0;
    // 1: mirror the copies in x (positions negated, windings reversed).
    int32_t mirror = 0;
    // Where the copies record their "added" commands; null records nothing.
    History::HistorySet* pSet = nullptr;
    // Every copy (objects and groups) is appended here; not owned. Null is not allowed.
    std::vector<Moveable*>* createdItems = nullptr;
};

} // namespace Geometry
} // namespace Vreo
