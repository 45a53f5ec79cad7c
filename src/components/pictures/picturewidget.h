#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace Vreo {
namespace Components {

// One picture at its own size, or fitted into the parent, with optional
// orientation labels of a lateral view; in calibration mode two clicks
// place the points whose distance Calibrate rescales to.
class PictureWidget : public QWidget
{
    Q_OBJECT

public:
    // The largest side a calibration may give.
    static constexpr int kMaxCalibratedSide = 16384;

    explicit PictureWidget(QWidget* parent);

    void SetImage(const QImage& image);
    void SetFitToParent(bool fit) { fitToParent = fit; }
    void SetShowOrientationLabels(bool show);
    void SetCalibrationMode(bool on) { calibrationMode = on; }
    // Resamples the source so that the segment between the two points
    // becomes 4 pixels per millimetre of length; refused (with a message)
    // beyond kMaxCalibratedSide a side. True when the picture was rescaled.
    bool Calibrate(unsigned length);
    void MirrorVertically();
    void MirrorHorizontally();

    const QImage& GetDisplayedImage() const { return displayedImage; }
    const QImage& GetSourceImage() const { return sourceImage; }
    int GetPointCount() const { return pointCount; }
    QPoint GetPoint(int index) const { return points[index]; }

signals:
    void CalibratePointsCleared();
    void CalibratePointsReady();
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToParent();

    bool calibrationMode = false;
    bool showOrientationLabels = false;
    QImage sourceImage;
    QImage displayedImage;
    bool fitToParent = false;
    QWidget* parentWidget;
    QPoint points[2];
    int pointCount = 0;
};

} // namespace Components
} // namespace Vreo
