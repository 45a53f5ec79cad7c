#include "views/axislabels.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

std::vector<QRect> PlaceAxisLabels(const QPoint& origin, const std::vector<QPoint>& ends,
                                   const std::vector<QSize>& sizes, const QSize& view)
{
    int longest = 0;
    for (const QPoint& end : ends)
        longest = std::max(longest, int(std::lround(std::hypot(end.x() - origin.x(), end.y() - origin.y()))));
    std::vector<QRect> placed(ends.size());
    for (size_t i = 0; i < ends.size() && i < sizes.size(); ++i) {
        const QPoint along = ends[i] - origin;
        if (std::hypot(along.x(), along.y()) < 0.3 * longest)
            continue;
        const QSize size = sizes[i];
        // The name starts at the axis end, its baseline there.
        QRect rect(QPoint(ends[i].x(), ends[i].y() - size.height()), size);
        rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, view.width() - size.width())));
        rect.moveTop(std::clamp(rect.top(), 0, std::max(0, view.height() - size.height())));
        // The free place nearest to it: just below or above a name placed.
        std::vector<int> tops = {rect.top()};
        for (size_t j = 0; j < i; ++j) {
            if (placed[j].isEmpty())
                continue;
            tops.push_back(placed[j].bottom() + 1);
            tops.push_back(placed[j].top() - size.height());
        }
        const int wanted = rect.top();
        std::stable_sort(tops.begin(), tops.end(),
                         [wanted](int a, int b) { return std::abs(a - wanted) < std::abs(b - wanted); });
        for (int top : tops) {
            const QRect candidate(QPoint(rect.left(), top), size);
            if (top < 0 || candidate.bottom() >= view.height())
                continue;
            const auto covers = [&candidate](const QRect& other) { return other.intersects(candidate); };
            if (std::none_of(placed.begin(), placed.begin() + long(i), covers)) {
                rect = candidate;
                break;
            }
        }
        placed[i] = rect;
    }
    return placed;
}

} // namespace Components
} // namespace Vreo
