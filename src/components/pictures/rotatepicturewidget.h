#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace Vreo {
namespace Components {

class ScaledViewPictureWidget;

// Turns and mirrors a preview of a picture; the owner reads the angle and
// the mirror flags once its dialog is accepted and edits the picture itself.
class RotatePictureWidget : public QWidget
{
    Q_OBJECT

public:
    // The largest side of the copy the preview works on.
    static constexpr int kPreviewSide = 1024;

    explicit RotatePictureWidget(QWidget* parent);

    void SetImage(const QImage& image);
    int GetAngle() const;
    bool GetMirrorHorizontal() const { return mirrorHorizontal; }
    bool GetMirrorVertical() const { return mirrorVertical; }
    const QImage& GetResultImage() const { return resultImage; }

public slots:
    void ValueSliderChanged(int value);
    void MirrorVerticalClicked();
    void MirrorHorizontalClicked();
    void RotateLeft();
    void RotateRight();

private:
    void UpdatePreview();

    QImage sourceImage; // a display-size copy of the picture
    QImage resultImage;
    QWidget* parentWidget;
    bool mirrorVertical = false;
    bool mirrorHorizontal = false;
    QLabel* rotateLabel;
    QSlider* slider;
    QPushButton* mirrorVerticalButton;
    QPushButton* mirrorHorizontalButton;
    QPushButton* rotateLeftButton;
    QPushButton* rotateRightButton;
    QCheckBox* cropCheckBox;
    ScaledViewPictureWidget* preview;
};

} // namespace Components
} // namespace Vreo
