#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

// The exchange of the undo commands that add an element to one of the model
// document's lists or take it out. Removed: the element is out of the list and
// owned by its command; the swap puts it back at the index (or appends it at -1
// or past the end). Added: it is in the list; the swap takes its first
// occurrence out. Returns whether the element is in the list afterwards.
template <typename T, typename U>
bool SwapListMembership(std::vector<T*>& list, U* element, bool added, int32_t index)
{
    if (added) {
        const auto found = std::find(list.begin(), list.end(), element);
        if (found != list.end())
            list.erase(found);
        return false;
    }
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        list.push_back(element);
    else
        list.insert(list.begin() + index, element);
    return true;
}

} // namespace Geometry
} // namespace Vreo
