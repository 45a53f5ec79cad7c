#pragma once

class QPainter;

namespace Vreo {
namespace Components {

// The millimetre ruler along the top of a w x h view at k pixels per
// millimetre: without a painter its ticks in GL, with one its numbers.
void DrawRulerScale(QPainter* painter, int w, int h, float k);

} // namespace Components
} // namespace Vreo
