#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace Vreo {
namespace Components {

class PictureWidget;

// A picture shown large, with an optional calibration panel: two clicks,
// a length in millimetres, Calibrate rescales to 4 pixels per millimetre,
// Ok hides the viewer and reports CalibrationDone; the panel also asks for
// the nose direction and whether the picture becomes the cephalogram.
class ViewPictureWidget : public QWidget
{
    Q_OBJECT

public:
    ViewPictureWidget(QWidget* container, bool hideOnClick, bool cephalometryMode);

    void SetImage(const QImage& image);
    // The shown picture (after a calibration at 4 pixels per millimetre).
    QImage GetImage() const;
    void SetSidePanelVisible(bool visible);
    void SetOrientationVisible(bool visible);
    bool IsNoseDirectionRight() const;
    bool IsSetAsCephalometryChecked() const;
    bool IsCalibrated() const { return calibrated; }

    PictureWidget* GetPicture() const { return picture; }
    QSpinBox* GetLengthBox() const { return lengthBox; }
    QPushButton* GetCalibrateButton() const { return calibrateButton; }
    QPushButton* GetOkButton() const { return okButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QCheckBox* GetSetAsCephalometryCheckBox() const { return setAsCephalometry; }
    QGroupBox* GetNoseDirectionGroup() const { return noseGroup; }
    QRadioButton* GetLeftButton() const { return leftButton; }

signals:
    void CalibrationDone();

public slots:
    void CalibratePointsClearedSlot();
    void CalibratePointsReadySlot();
    void ClickedSlot();
    void CalibrateClickedSlot();
    void OkClickedSlot();
    void CancelClickedSlot();
    void MirrorVerticallyPushButtonClickedSlot();
    void MirrorHorizontallyPushButtonClickedSlot();
    void SetAsCephalometryChanged(int state);

private:
    void HideAll();

    QWidget* container;
    bool hideOnClick;
    QGroupBox* calibrationGroup;
    QScrollArea* scrollArea;
    PictureWidget* picture;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* calibrateButton;
    QSpinBox* lengthBox;
    QCheckBox* setAsCephalometry;
    QGroupBox* noseGroup;
    QRadioButton* rightButton;
    QRadioButton* leftButton;
    QGroupBox* adjustmentsGroup;
    QPushButton* mirrorVerticallyButton;
    QPushButton* mirrorHorizontallyButton;
    bool sidePanelShown = false;
    bool orientationShown = false;
    bool calibrated = false;
};

} // namespace Components
} // namespace Vreo
