#pragma once

#include <QRect>

#include <vector>

namespace Vreo {
namespace Components {

// The place for a text of rectangle `wanted` that covers none of the texts
// `placed`: `wanted` kept inside `area`, or the nearest place just below or
// above a placed text at the same left edge, or else the nearest one beside
// a placed text. When there is none, `wanted` kept inside `area`.
QRect FreePlaceNear(const QRect& wanted, const std::vector<QRect>& placed, const QRect& area);

} // namespace Components
} // namespace Vreo
