#include "utils/parallelparts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace Vreo {
namespace Utils {

std::size_t PartsFor(std::size_t items, std::size_t itemsPerPart, std::size_t most, std::size_t limit)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t byItems = itemsPerPart == 0 ? items : items / itemsPerPart;
    return std::max<std::size_t>(1, std::min({cores, most, byItems, limit}));
}

void RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    std::vector<std::thread> helpers;
    std::size_t started = 1;
    try {
        helpers.reserve(parts > 1 ? parts - 1 : 0);
        for (; started < parts; ++started)
            helpers.emplace_back(part, started);
    } catch (const std::exception&) {
        // No more threads: this one runs the parts left.
    }
    for (std::size_t left = started; left < parts; ++left)
        part(left);
    if (parts > 0)
        part(0);
    for (std::thread& helper : helpers)
        helper.join();
}

} // namespace Utils
} // namespace Vreo
