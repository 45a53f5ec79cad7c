#pragma once

#include <cstddef>
#include <functional>

namespace Vreo {
namespace Utils {

// How many parts to split work over `items` items into, given that a part
// should have at least `itemsPerPart` of them: between 1 and the smaller of
// `most`, the cores and `limit` (for example the rows there are to split).
std::size_t PartsFor(std::size_t items, std::size_t itemsPerPart, std::size_t most, std::size_t limit);

// Runs part(0) to part(parts - 1), each on a thread of its own but part 0,
// which runs on the calling thread; returns when all have ended. Parts for
// which no thread can be started run on the calling thread. part must not
// throw.
void RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part);

} // namespace Utils
} // namespace Vreo
