#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace Vreo {
namespace Components {

// Where the names of the coordinate axes go in a view of size `view`: each
// name of `sizes[i]` at the projected end `ends[i]` of its axis drawn from
// `origin`. An axis seen end-on (its end near the origin) gets no name (an
// empty rectangle); the others are kept inside the view, on the side of their
// end away from the origin where there is room, and moved off the axis lines,
// any name already placed and any text of `taken` (drawn in the view) that
// they would cover.
std::vector<QRect> PlaceAxisLabels(const QPoint& origin, const std::vector<QPoint>& ends,
                                   const std::vector<QSize>& sizes, const QSize& view,
                                   const std::vector<QRect>& taken = {});

} // namespace Components
} // namespace Vreo
