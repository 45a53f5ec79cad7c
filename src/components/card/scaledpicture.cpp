/*
 * Sizes a widget around a picture of fixed size and maps mouse points back to it. One factor, the
 * width over the picture's width and at most 1, governs both the height asked of the layout and
 * the mapping.
 */
#include "components/card/scaledpicture.h"

#include <QPointF>
#include <QSizePolicy>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

ScaledPicture::ScaledPicture(QSize pictureSize, QWidget* parent) : QWidget(parent), m_pictureSize(pictureSize)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize ScaledPicture::sizeHint() const { return m_pictureSize; }

QSize ScaledPicture::minimumSizeHint() const { return m_pictureSize / 4; }

bool ScaledPicture::hasHeightForWidth() const { return true; }

int ScaledPicture::heightForWidth(int width) const
{
    // A 400 x 300 picture given a width of 200 asks for a height of 150; given 800 it still asks
    // for 300.
    const double scale = std::min(1.0, double(width) / m_pictureSize.width());
    return static_cast<int>(std::ceil(m_pictureSize.height() * scale));
}

double ScaledPicture::Scale() const { return std::min(1.0, double(width()) / m_pictureSize.width()); }

QPoint ScaledPicture::ToPicture(const QPoint& point) const { return (QPointF(point) / Scale()).toPoint(); }

} // namespace Components
} // namespace Vreo
