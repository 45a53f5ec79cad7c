/*
 * Lets the user try a turn and two mirrorings on a reduced copy of a picture. The slider value and
 * the two flags are the whole state, and UpdatePreview rebuilds the result from the unturned copy
 * after each change, so losses from earlier turns do not add up. The left and right buttons merely
 * move the slider, whose valueChanged signal then brings the redraw.
 */
#include "components/pictures/rotatepicturewidget.h"

#include "components/pictures/scaledviewpicturewidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTransform>

namespace Vreo {
namespace Components {

// Positions are computed once from the parent's size, with the lowest 210 pixels kept for the
// controls. For 640x480 the preview is 610x270, the slider row starts at y = 280, and the button
// columns are 300 wide, at x = 0 and x = 315.
RotatePictureWidget::RotatePictureWidget(QWidget* parent) : QWidget(parent), parentWidget(parent)
{
    const int w = parent != nullptr ? parent->width() : 640;
    const int h = parent != nullptr ? parent->height() : 480;
    resize(w, h);
    preview = new ScaledViewPictureWidget(this, false, true);
    preview->setGeometry(0, 2, w - 30, h - 210);
    preview->setFixedSize(w - 30, h - 210);
    rotateLabel = new QLabel(tr("Rotate"), this);
    rotateLabel->setGeometry(0, h - 200, 100, 30);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(-180, 180);
    slider->setValue(0);
    slider->setGeometry(105, h - 200, w - 130, 30);
    const int half = static_cast<int>(w * 0.5 - 20);
    const int right = static_cast<int>(w * 0.5 - 5);
    mirrorVerticalButton = new QPushButton(tr("Mirror verticaly"), this);
    mirrorVerticalButton->setGeometry(0, h - 165, half, 30);
    mirrorHorizontalButton = new QPushButton(tr("Mirror horizontaly"), this);
    mirrorHorizontalButton->setGeometry(right, h - 165, half, 30);
    rotateLeftButton = new QPushButton(tr("Rotate left"), this);
    rotateLeftButton->setGeometry(0, h - 130, half, 30);
    rotateRightButton = new QPushButton(tr("Rotate right"), this);
    rotateRightButton->setGeometry(right, h - 130, half, 30);
    cropCheckBox = new QCheckBox(tr("Crop automaticly"), this);
    cropCheckBox->hide();
    setWindowModality(Qt::ApplicationModal);
    setMouseTracking(true);
    connect(slider, &QSlider::valueChanged, this, &RotatePictureWidget::ValueSliderChanged);
    connect(mirrorVerticalButton, &QPushButton::clicked, this, &RotatePictureWidget::MirrorVerticalClicked);
    connect(mirrorHorizontalButton, &QPushButton::clicked, this, &RotatePictureWidget::MirrorHorizontalClicked);
    connect(rotateLeftButton, &QPushButton::clicked, this, &RotatePictureWidget::RotateLeft);
    connect(rotateRightButton, &QPushButton::clicked, this, &RotatePictureWidget::RotateRight);
}

// A 4096x2048 picture is worked on as 1024x512; one that fits the limit is never enlarged.
void RotatePictureWidget::SetImage(const QImage& image)
{
    // The preview turns a copy no larger than it is shown; the owner turns
    // the stored picture once.
    if (image.width() > kPreviewSide || image.height() > kPreviewSide)
        sourceImage = image.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else
        sourceImage = image;
    resultImage = sourceImage;
    preview->SetImage(resultImage);
}

int RotatePictureWidget::GetAngle() const
{
    return slider->value();
}

void RotatePictureWidget::ValueSliderChanged(int)
{
    UpdatePreview();
}

void RotatePictureWidget::MirrorVerticalClicked()
{
    mirrorVertical = !mirrorVertical;
    UpdatePreview();
}

void RotatePictureWidget::MirrorHorizontalClicked()
{
    mirrorHorizontal = !mirrorHorizontal;
    UpdatePreview();
}

void RotatePictureWidget::RotateLeft()
{
    // The slider holds its value within -180 to 180: from -135 a left turn stops at -180. At the
    // limit the value does not change, so no signal and no redraw follow.
    slider->setValue(slider->value() - 90);
}

void RotatePictureWidget::RotateRight()
{
    slider->setValue(slider->value() + 90);
}

void RotatePictureWidget::UpdatePreview()
{
    // Mirroring comes before turning. The order matters: a single mirroring done after the turn
    // would show the angle in the opposite sense, so an edit of the real picture has to follow the
    // same order to match the preview.
    const QImage mirrored = sourceImage.mirrored(mirrorHorizontal, mirrorVertical);
    resultImage = mirrored.transformed(QTransform().rotate(slider->value()), Qt::SmoothTransformation);
    preview->SetImage(resultImage);
    preview->update();
}

} // namespace Components
} // namespace Vreo
