#include "views/axislabels.h"

#include "components/widgets/labelplacement.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

namespace {

// Whether the drawn line from `a` to `b` passes through the pixels of `rect`.
bool Crosses(const QRect& rect, const QPoint& a, const QPoint& b)
{
    const QRectF r(QPointF(rect.left(), rect.top()), QPointF(rect.right() + 1, rect.bottom() + 1));
    const QPointF pa(a.x() + 0.5, a.y() + 0.5);
    const QPointF pb(b.x() + 0.5, b.y() + 0.5);
    if (r.contains(pa) || r.contains(pb))
        return true;
    const QLineF line(pa, pb);
    const QLineF edges[4] = {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                             QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// `rect` moved the least to lie inside `area` (when it fits).
QRect Inside(QRect rect, const QRect& area)
{
    if (rect.right() > area.right())
        rect.moveRight(area.right());
    if (rect.left() < area.left())
        rect.moveLeft(area.left());
    if (rect.bottom() > area.bottom())
        rect.moveBottom(area.bottom());
    if (rect.top() < area.top())
        rect.moveTop(area.top());
    return rect;
}

} // namespace

std::vector<QRect> PlaceAxisLabels(const QPoint& origin, const std::vector<QPoint>& ends,
                                   const std::vector<QSize>& sizes, const QSize& view,
                                   const std::vector<QRect>& taken)
{
    int longest = 0;
    for (const QPoint& end : ends)
        longest = std::max(longest, int(std::lround(std::hypot(end.x() - origin.x(), end.y() - origin.y()))));
    const QRect area(QPoint(0, 0), view);
    std::vector<QRect> placed(ends.size());
    std::vector<QRect> covered = taken;
    for (size_t i = 0; i < ends.size() && i < sizes.size(); ++i) {
        const QPoint along = ends[i] - origin;
        if (std::hypot(along.x(), along.y()) < 0.3 * longest)
            continue;
        const QSize size = sizes[i];
        const QPoint end = ends[i];
        // The corners of the name at the axis end, the one beyond the end
        // (away from the origin) first: the name starts at the end, its
        // baseline there, on the sides the axis points to.
        const int right = end.x();
        const int left = end.x() - size.width();
        const int above = end.y() - size.height();
        const int below = end.y() + 1;
        const int x0 = along.x() >= 0 ? right : left;
        const int x1 = along.x() >= 0 ? left : right;
        const int y0 = along.y() <= 0 ? above : below;
        const int y1 = along.y() <= 0 ? below : above;
        const QRect wanted(QPoint(x0, y0), size);
        const QRect corners[4] = {wanted, QRect(QPoint(x1, y0), size), QRect(QPoint(x0, y1), size),
                                  QRect(QPoint(x1, y1), size)};
        // The first corner, kept in the view, that covers no text and no axis line.
        const auto free = [&](const QRect& rect) {
            if (!area.contains(rect))
                return false;
            for (const QRect& other : covered)
                if (rect.intersects(other))
                    return false;
            for (const QPoint& other : ends)
                if ((other - origin).manhattanLength() > 0 && Crosses(rect, origin, other))
                    return false;
            return true;
        };
        QRect chosen;
        for (const QRect& corner : corners) {
            const QRect rect = Inside(corner, area);
            if (free(rect)) {
                chosen = rect;
                break;
            }
        }
        placed[i] = chosen.isNull() ? FreePlaceNear(wanted, covered, area) : chosen;
        covered.push_back(placed[i]);
    }
    return placed;
}

} // namespace Components
} // namespace Vreo
