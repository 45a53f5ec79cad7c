#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QSlider;

namespace Vreo {
namespace Components {

class ScaledViewPictureWidget;

// Three sliders with a live preview of the picture adjustments; the owner
// reads the values afterwards and adjusts the stored picture itself.
class AdjustmentPictureWidget : public QWidget
{
    Q_OBJECT

public:
    // The largest side of the copy the preview works on.
    static constexpr int kPreviewSide = 1024;

    explicit AdjustmentPictureWidget(QWidget* parent);

    void SetImage(const QImage& image);
    int GetBrightness() const;
    int GetContrast() const;
    int GetGamma() const;
    const QImage& GetAdjustedImage() const { return adjustedImage; }

public slots:
    void ValueSliderChanged(int value);

private:
    QImage unadjustedImage; // a display-size copy of the picture
    QImage adjustedImage;
    QLabel* contrastLabel;
    QLabel* brightnessLabel;
    QLabel* gammaLabel;
    QSlider* contrastSlider;
    QSlider* brightnessSlider;
    QSlider* gammaSlider;
    ScaledViewPictureWidget* preview;
};

} // namespace Components
} // namespace Vreo
