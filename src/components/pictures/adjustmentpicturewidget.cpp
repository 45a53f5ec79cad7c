/*
 * Builds a picture preview above three sliders and recomputes it on each slider change. SetImage
 * stores a size-limited copy that the sliders leave untouched; ValueSliderChanged runs brightness,
 * contrast and gamma over that copy, in this order, and hands the result to the preview. The
 * getters read the sliders directly.
 */
#include "components/pictures/adjustmentpicturewidget.h"

#include "components/pictures/scaledviewpicturewidget.h"
#include "images/imageadjustments.h"

#include <QLabel>
#include <QSlider>

namespace Vreo {
namespace Components {

AdjustmentPictureWidget::AdjustmentPictureWidget(QWidget* parent) : QWidget(parent)
{
    const int w = parent != nullptr ? parent->width() : 640;
    const int h = parent != nullptr ? parent->height() : 480;
    resize(w, h);
    preview = new ScaledViewPictureWidget(this, false, false);
    // The lowest 200 pixels are kept for the sliders: at a height of 480 the preview is 280 high
    // and the rows start at 300, 330 and 360.
    preview->setGeometry(0, 0, w, h - 200);
    const auto row = [&](QLabel*& label, QSlider*& slider, const QString& text, int min, int max, int value,
                         int y) {
        label = new QLabel(text, this);
        label->setGeometry(0, y, 100, 30);
        slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(min, max);
        // Set before the connect, so the starting value does not call ValueSliderChanged while the
        // later sliders do not exist yet.
        slider->setValue(value);
        slider->setGeometry(105, y, w - 140, 30);
        connect(slider, &QSlider::valueChanged, this, &AdjustmentPictureWidget::ValueSliderChanged);
    };
    row(contrastLabel, contrastSlider, tr("Contrast"), 0, 260, 100, h - 180);
    row(brightnessLabel, brightnessSlider, tr("Brightness"), -75, 75, 0, h - 150);
    row(gammaLabel, gammaSlider, tr("Gamma"), 0, 260, 100, h - 120);
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
}

void AdjustmentPictureWidget::SetImage(const QImage& image)
{
    // Only a picture over the limit is scaled: 4096 x 2048 becomes 1024 x 512.
    if (image.width() > kPreviewSide || image.height() > kPreviewSide)
        unadjustedImage = image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        unadjustedImage = image;
    adjustedImage = unadjustedImage;
    preview->SetImage(adjustedImage);
}

int AdjustmentPictureWidget::GetBrightness() const
{
    return brightnessSlider != nullptr ? brightnessSlider->value() : 0;
}

int AdjustmentPictureWidget::GetContrast() const
{
    return contrastSlider != nullptr ? contrastSlider->value() : 100;
}

int AdjustmentPictureWidget::GetGamma() const
{
    return gammaSlider != nullptr ? gammaSlider->value() : 100;
}

void AdjustmentPictureWidget::ValueSliderChanged(int)
{
    // Starting from the unadjusted copy keeps successive moves from piling up on each other.
    QImage picture = Images::AdjustBrightness(unadjustedImage, GetBrightness());
    picture = Images::AdjustContrast(picture, GetContrast());
    adjustedImage = Images::AdjustGamma(picture, GetGamma());
    preview->SetImage(adjustedImage);
    preview->repaint();
}

} // namespace Components
} // namespace Vreo
