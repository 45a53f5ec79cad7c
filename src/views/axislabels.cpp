#include "views/axislabels.h"

#include "components/labelplacement.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

std::vector<QRect> PlaceAxisLabels(const QPoint& origin, const std::vector<QPoint>& ends,
                                   const std::vector<QSize>& sizes, const QSize& view,
                                   const std::vector<QRect>& taken)
{
    int longest = 0;
    for (const QPoint& end : ends)
        longest = std::max(longest, int(std::lround(std::hypot(end.x() - origin.x(), end.y() - origin.y()))));
    std::vector<QRect> placed(ends.size());
    std::vector<QRect> covered = taken;
    for (size_t i = 0; i < ends.size() && i < sizes.size(); ++i) {
        const QPoint along = ends[i] - origin;
        if (std::hypot(along.x(), along.y()) < 0.3 * longest)
            continue;
        const QSize size = sizes[i];
        // The name starts at the axis end, its baseline there.
        const QRect rect(QPoint(ends[i].x(), ends[i].y() - size.height()), size);
        placed[i] = FreePlaceNear(rect, covered, QRect(QPoint(0, 0), view));
        covered.push_back(placed[i]);
    }
    return placed;
}

} // namespace Components
} // namespace Vreo
