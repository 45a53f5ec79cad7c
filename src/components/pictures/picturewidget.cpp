/*
 * Shows a picture from two copies: sourceImage as it was handed in, and displayedImage as it is
 * painted, either fitted into the parent or at its own pixel size. SetImage fills both, Calibrate
 * resamples the second from the first, and the mirror methods flip the two together so that they
 * keep matching. In calibration mode mouse presses collect a pair of points in widget coordinates;
 * signals report when the pair is complete or dropped, and a successful Calibrate uses it up.
 */
#include "components/pictures/picturewidget.h"

#include "components/pictures/picturedialogs.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Vreo {
namespace Components {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent), parentWidget(parent) {}

void PictureWidget::FitToParent()
{
    // Equal minimum and maximum sizes pin the widget to the parent's size. The fitted copy is made
    // from sourceImage, so repeated fitting does not add up scaling losses.
    if (parentWidget == nullptr)
        return;
    const QSize size = parentWidget->size();
    setMinimumSize(size);
    setMaximumSize(size);
    displayedImage = sourceImage.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void PictureWidget::SetImage(const QImage& image)
{
    sourceImage = image;
    if (fitToParent) {
        FitToParent();
    } else {
        // With the widget as large as the image, a click position is also a pixel position in
        // displayedImage.
        displayedImage = image;
        setMinimumSize(image.size());
        setMaximumSize(image.size());
    }
    update();
}

void PictureWidget::SetShowOrientationLabels(bool show)
{
    showOrientationLabels = show;
    repaint();
}

// With points (100,50) and (400,450), d is 500 pixels; a length of 100 gives f = 400 / 500 = 0.8,
// so a 1000x800 display becomes 800x640 and the segment 400 pixels long.
bool PictureWidget::Calibrate(unsigned length)
{
    if (pointCount < 2)
        return false;
    const float dx = static_cast<float>(points[1].x() - points[0].x());
    const float dy = static_cast<float>(points[1].y() - points[0].y());
    const float d = std::sqrt(dx * dx + dy * dy);
    // Two presses on the same pixel give d = 0, which must not reach the division below.
    if (d <= 0.0f || displayedImage.isNull())
        return false;
    // Relative to the display, so that a further calibration also gives the
    // measured segment 4 pixels per millimetre; resampled from the source.
    const double f = 4.0 * static_cast<double>(length) / static_cast<double>(d);
    const double width = displayedImage.width() * f;
    const double height = displayedImage.height() * f;
    // Tested while the sizes are still doubles, before the casts to int and before memory is taken
    // for the scaled image. A side of exactly kMaxCalibratedSide passes.
    if (width > kMaxCalibratedSide || height > kMaxCalibratedSide) {
        PictureDialogs::Get().Critical(this, tr("Calibration error"),
                                       tr("The calibrated picture would be larger than %1 pixels a side. "
                                          "Place the points further apart or enter a shorter length.")
                                           .arg(kMaxCalibratedSide));
        return false;
    }
    QImage scaled = sourceImage.scaled(static_cast<int>(width), static_cast<int>(height), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    if (scaled.isNull())
        return false;
    displayedImage = scaled;
    setMinimumSize(displayedImage.size());
    setMaximumSize(displayedImage.size());
    // The points belong to the old scale, so they are dropped and a further calibration needs a
    // new pair.
    pointCount = 0;
    repaint();
    return true;
}

void PictureWidget::MirrorVertically()
{
    sourceImage = sourceImage.mirrored(false, true);
    displayedImage = displayedImage.mirrored(false, true);
    repaint();
}

void PictureWidget::MirrorHorizontally()
{
    sourceImage = sourceImage.mirrored(true, false);
    displayedImage = displayedImage.mirrored(true, false);
    repaint();
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (calibrationMode) {
        // A third press starts a new pair. The count must go back to 0 before the store below,
        // since points has room for two.
        if (pointCount == 2) {
            emit CalibratePointsCleared();
            pointCount = 0;
        }
        points[pointCount++] = event->pos();
        if (pointCount == 2)
            emit CalibratePointsReady();
        repaint();
    } else {
        emit Clicked();
    }
    event->accept();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (fitToParent)
        painter.drawImage(static_cast<int>((width() - displayedImage.width()) * 0.5),
                          static_cast<int>((height() - displayedImage.height()) * 0.5), displayedImage);
    else
        painter.drawImage(0, 0, displayedImage);

    if (showOrientationLabels) {
        painter.setPen(QColor(0, 255, 0, 255));
        QFont font(painter.font().family(), 10);
        font.setWeight(99); // the heaviest weight Qt takes
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const auto label = [&](const QString& text, int x, int y) { painter.drawText(x, y, text); };
        const QString head = tr("Head");
        const QString feet = tr("Feet");
        const QString posterior = tr("Posterior");
        const QString anterior = tr("Anterior");
        const QRect h = metrics.boundingRect(head);
        const QRect f = metrics.boundingRect(feet);
        const QRect p = metrics.boundingRect(posterior);
        const QRect a = metrics.boundingRect(anterior);
        label(head, (width() - h.width()) / 2, h.height());
        label(feet, (width() - f.width()) / 2, height());
        label(posterior, 0, (height() - p.height()) / 2);
        label(anterior, width() - a.width(), (height() - a.height()) / 2);
    }

    QPen pen(QColor(255, 0, 0, 255));
    pen.setWidth(2);
    painter.setPen(pen);
    for (int i = 0; i < pointCount; ++i) {
        const QPoint& q = points[i];
        painter.drawLine(q.x() - 5, q.y(), q.x() + 5, q.y());
        painter.drawLine(q.x(), q.y() - 5, q.x(), q.y() + 5);
    }
    if (pointCount == 2)
        painter.drawLine(points[0], points[1]);
}

void PictureWidget::showEvent(QShowEvent* event)
{
    // The parent may have been resized since SetImage, so the fit is made again each time the
    // widget is shown.
    if (fitToParent)
        FitToParent();
    QWidget::showEvent(event);
}

} // namespace Components
} // namespace Vreo
