/*
 * Paints a picture scaled to the widget and centred. Fit keeps the scaled copy together with the
 * size it was made for, so repeated paints reuse it and a resize is picked up at the next paint. A
 * press is sent out as Clicked, which the constructor also connects to the widget's own
 * ClickedSlot.
 */
#include "components/pictures/scaledviewpicturewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Vreo {
namespace Components {

ScaledViewPictureWidget::ScaledViewPictureWidget(QWidget* parent, bool hideOnClick, bool drawGrid)
    : QWidget(parent), parentWidget(parent), hideOnClick(hideOnClick), drawGrid(drawGrid)
{
    setMouseTracking(true);
    connect(this, &ScaledViewPictureWidget::Clicked, this, &ScaledViewPictureWidget::ClickedSlot);
}

void ScaledViewPictureWidget::Fit()
{
    if (fittedFor == size() && !fittedImage.isNull())
        return;
    fittedFor = size();
    fittedImage = picture.isNull() ? QImage() : picture.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
}

void ScaledViewPictureWidget::SetImage(const QImage& image)
{
    if (image == picture)
        return;
    picture = image;
    // An invalid size never equals the widget's, so Fit rebuilds the copy even though the widget
    // has not been resized.
    fittedFor = QSize();
    Fit();
    repaint();
}

void ScaledViewPictureWidget::ClickedSlot()
{
    if (!hideOnClick)
        return;
    hide();
    if (parentWidget != nullptr)
        parentWidget->hide();
}

void ScaledViewPictureWidget::mousePressEvent(QMouseEvent* event)
{
    emit Clicked();
    event->accept();
}

// Lines run outwards from the centre, so one always lies in the middle. For 100 the step is 4: 50,
// 54 up to 98, then 46 down to 2. The minimum step of 1 lets the loops end for extents below 25.
std::vector<int> ScaledViewPictureWidget::GridLines(int extent)
{
    std::vector<int> lines;
    const int step = std::max(1, static_cast<int>(extent / 25.0));
    const int centre = extent / 2;
    for (int x = centre; x <= extent; x += step)
        lines.push_back(x);
    for (int x = centre - step; x >= 0; x -= step)
        lines.push_back(x);
    return lines;
}

void ScaledViewPictureWidget::paintEvent(QPaintEvent*)
{
    Fit();
    QPainter painter(this);
    if (drawGrid) {
        painter.setPen(QColor(QStringLiteral("gray")));
        for (int x : GridLines(width()))
            painter.drawLine(x, 0, x, height());
        for (int y : GridLines(height()))
            painter.drawLine(0, y, width(), y);
    }
    // Without a picture the grid just drawn is erased again.
    if (!fittedImage.isNull())
        painter.drawImage(static_cast<int>((width() - fittedImage.width()) * 0.5),
                          static_cast<int>((height() - fittedImage.height()) * 0.5), fittedImage);
    else
        painter.eraseRect(rect());
}

} // namespace Components
} // namespace Vreo
