/*
 * Builds candidate corners from the clamped wanted position and the edges of the placed
 * rectangles, sorts them by column and distance, and returns the first that fits the area and
 * meets no placed one.
 */
#include "components/widgets/labelplacement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace Vreo {
namespace Components {

QRect FreePlaceNear(const QRect& wanted, const std::vector<QRect>& placed, const QRect& area)
{
    QRect rect = wanted;
    // With an area of left 0 and width 100, a text 30 wide gets a left of at most 70. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp requires, when
    // the text is wider than the area.
    rect.moveLeft(std::clamp(rect.left(), area.left(), std::max(area.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::clamp(rect.top(), area.top(), std::max(area.top(), area.bottom() + 1 - rect.height())));
    std::vector<int> lefts = {rect.left()};
    std::vector<int> tops = {rect.top()};
    for (const QRect& other : placed) {
        if (other.isEmpty())
            continue;
        lefts.push_back(other.right() + 1);
        tops.push_back(other.bottom() + 1);
        // The candidate's last row is then other.top() - 1, so the two touch without intersecting.
        tops.push_back(other.top() - rect.height());
    }
    // The column of the text first, the nearest place first.
    std::vector<std::tuple<bool, int, int, int>> candidates;
    for (int left : lefts)
        for (int top : tops)
            candidates.emplace_back(left != rect.left(), std::abs(left - rect.left()) + std::abs(top - rect.top()),
                                    left, top);
    // False sorts before true, so the wanted column comes first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (const auto& c : candidates) {
        const QRect candidate(QPoint(std::get<2>(c), std::get<3>(c)), rect.size());
        if (!area.contains(candidate))
            continue;
        const auto covers = [&candidate](const QRect& other) { return other.intersects(candidate); };
        if (std::none_of(placed.begin(), placed.end(), covers))
            return candidate;
    }
    return rect;
}

} // namespace Components
} // namespace Vreo
