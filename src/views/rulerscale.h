#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;

namespace Vreo {
namespace Components {

// The millimetre ruler along the top of a w x h view at k pixels per
// millimetre: without a painter its ticks in GL, with one its numbers.
void DrawRulerScale(QPainter* painter, int w, int h, float k);

// One number of the ruler and where it is written.
struct RulerLabel
{
    QString text;
    QRect rect;
};

// The ruler's numbers for a view w pixels wide at k pixels per millimetre,
// written with the metrics: one at every major tick from the left, or at
// every second, third, ... one where they would run into each other.
std::vector<RulerLabel> RulerLabels(int w, float k, const QFontMetrics& metrics);

} // namespace Components
} // namespace Vreo
