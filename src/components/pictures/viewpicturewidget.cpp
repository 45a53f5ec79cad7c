/*
 * Builds a picture viewer with a side column for calibration and mirroring, and passes user
 * actions on to the PictureWidget that holds the image. Control runs through button states: the
 * picture's point signals enable or disable Calibrate, and a successful calibration enables Ok. Ok
 * then hides the viewer and emits CalibrationDone if a calibration took place. The calibration and
 * adjustment groups start hidden and are switched on separately through their setters.
 */
#include "components/pictures/viewpicturewidget.h"

#include "components/pictures/picturewidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

// The container becomes the parent and is hidden along with the viewer; it may be null, in which
// case the viewer is a window of its own.
ViewPictureWidget::ViewPictureWidget(QWidget* container, bool hideOnClick, bool cephalometryMode)
    : QWidget(container), container(container), hideOnClick(hideOnClick)
{
    if (cephalometryMode)
        setMinimumSize(800, 600);
    // Modality and title matter only when the widget is a window, which is the case without a
    // container.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);

    calibrationGroup = new QGroupBox(tr("Calibrate"), side);
    calibrationGroup->setFixedWidth(200);
    auto* calibrationLayout = new QVBoxLayout(calibrationGroup);
    auto* grid = new QGridLayout();
    lengthBox = new QSpinBox(calibrationGroup);
    // The lower bound of 1 keeps a zero or negative length from reaching Calibrate, so the cast to
    // unsigned there loses nothing.
    lengthBox->setRange(1, 999);
    lengthBox->setValue(20);
    grid->addWidget(new QLabel(tr("Length [mm]"), calibrationGroup), 0, 0);
    grid->addWidget(lengthBox, 0, 1);
    setAsCephalometry = new QCheckBox(tr("Set picture as cephalometry"), calibrationGroup);
    grid->addWidget(setAsCephalometry, 1, 0, 1, 2);
    noseGroup = new QGroupBox(tr("Nose direction"), calibrationGroup);
    auto* noseLayout = new QHBoxLayout(noseGroup);
    rightButton = new QRadioButton(tr("Right"), noseGroup);
    leftButton = new QRadioButton(tr("Left"), noseGroup);
    rightButton->setChecked(true);
    noseLayout->addWidget(rightButton);
    noseLayout->addWidget(leftButton);
    grid->addWidget(noseGroup, 2, 0, 1, 2);
    calibrateButton = new QPushButton(tr("Calibrate"), calibrationGroup);
    // Stays disabled until the picture reports that its points are ready.
    calibrateButton->setEnabled(false);
    grid->addWidget(calibrateButton, 3, 0, 1, 2);
    okButton = new QPushButton(tr("Ok"), calibrationGroup);
    // Enabled by the first successful calibration in CalibrateClickedSlot.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(tr("Cancel"), calibrationGroup);
    cancelButton->setEnabled(true);
    grid->addWidget(okButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    calibrationLayout->addLayout(grid);
    // The large stretch takes the spare height and keeps the controls at the top; the empty widget
    // in the adjustments group does the same.
    calibrationLayout->addStretch(5000);
    calibrationGroup->hide();

    adjustmentsGroup = new QGroupBox(tr("Adjustments"), side);
    adjustmentsGroup->setFixedWidth(200);
    auto* adjustmentsLayout = new QVBoxLayout(adjustmentsGroup);
    mirrorVerticallyButton = new QPushButton(tr("Mirror vertically"), adjustmentsGroup);
    mirrorHorizontallyButton = new QPushButton(tr("Mirror horizontally"), adjustmentsGroup);
    adjustmentsLayout->addWidget(mirrorVerticallyButton);
    adjustmentsLayout->addWidget(mirrorHorizontallyButton);
    adjustmentsLayout->addWidget(new QWidget(adjustmentsGroup), 5000);
    adjustmentsGroup->hide();

    sideLayout->addWidget(calibrationGroup);
    sideLayout->addWidget(adjustmentsGroup);
    outer->addWidget(side);

    scrollArea = new QScrollArea(this);
    // Created without a parent because setWidget hands ownership to the scroll area. The area is
    // not set to resize its widget, so the picture must be resized by hand whenever its image
    // changes size.
    picture = new PictureWidget(nullptr);
    scrollArea->setWidget(picture);
    outer->addWidget(scrollArea);

    // Set before the signal is connected, so the slot does not run here and the nose group's
    // visibility has to be set explicitly below.
    setAsCephalometry->setChecked(cephalometryMode);
    setAsCephalometry->setVisible(cephalometryMode);
    noseGroup->setVisible(cephalometryMode);

    connect(setAsCephalometry, &QCheckBox::stateChanged, this, &ViewPictureWidget::SetAsCephalometryChanged);
    connect(mirrorVerticallyButton, &QPushButton::clicked, this,
            &ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot);
    connect(mirrorHorizontallyButton, &QPushButton::clicked, this,
            &ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot);
    connect(picture, &PictureWidget::CalibratePointsCleared, this, &ViewPictureWidget::CalibratePointsClearedSlot);
    connect(picture, &PictureWidget::CalibratePointsReady, this, &ViewPictureWidget::CalibratePointsReadySlot);
    connect(picture, &PictureWidget::Clicked, this, &ViewPictureWidget::ClickedSlot);
    connect(calibrateButton, &QPushButton::clicked, this, &ViewPictureWidget::CalibrateClickedSlot);
    connect(okButton, &QPushButton::clicked, this, &ViewPictureWidget::OkClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &ViewPictureWidget::CancelClickedSlot);
}

// Sizes the viewer to the image plus 10 pixels each way, and adds the 200 pixel calibration group
// if it is switched on: 640x480 gives 650x490, or 850x490 with the panel. Call SetSidePanelVisible
// first, since it does not resize the viewer itself.
void ViewPictureWidget::SetImage(const QImage& image)
{
    picture->SetImage(image);
    picture->resize(image.size());
    int width = image.width() + 10;
    if (sidePanelShown)
        width += calibrationGroup->width();
    resize(width, image.height() + 10);
}

QImage ViewPictureWidget::GetImage() const
{
    // copy() makes a deep copy, so the result does not share pixels with the picture widget.
    return picture->GetDisplayedImage().copy();
}

void ViewPictureWidget::SetSidePanelVisible(bool visible)
{
    // Kept as a flag because isVisible() would be false as long as the viewer itself is not shown.
    sidePanelShown = visible;
    picture->SetCalibrationMode(visible);
    calibrationGroup->setVisible(visible);
}

void ViewPictureWidget::SetOrientationVisible(bool visible)
{
    orientationShown = visible;
    // The orientation labels and the mirror buttons are shown and hidden together.
    picture->SetShowOrientationLabels(visible);
    adjustmentsGroup->setVisible(visible);
}

// Right is checked at construction, so this is true until the user picks Left, even while the
// group is hidden.
bool ViewPictureWidget::IsNoseDirectionRight() const
{
    return !leftButton->isChecked();
}

bool ViewPictureWidget::IsSetAsCephalometryChecked() const
{
    return setAsCephalometry->isChecked();
}

void ViewPictureWidget::CalibratePointsClearedSlot()
{
    calibrateButton->setEnabled(false);
}

void ViewPictureWidget::CalibratePointsReadySlot()
{
    calibrateButton->setEnabled(true);
}

// Hides the viewer explicitly as well as its container, so showing the container again does not
// bring the viewer back by itself.
void ViewPictureWidget::HideAll()
{
    if (container != nullptr)
        container->hide();
    hide();
}

void ViewPictureWidget::ClickedSlot()
{
    if (hideOnClick)
        HideAll();
}

void ViewPictureWidget::CalibrateClickedSlot()
{
    // A refused calibration keeps its points and the picture.
    if (!picture->Calibrate(static_cast<unsigned>(lengthBox->value())))
        return;
    // Calibration can change the image size, and the scroll area will not adjust the widget by
    // itself.
    picture->resize(picture->GetDisplayedImage().size());
    // Another calibration has to wait for the next CalibratePointsReady.
    calibrateButton->setEnabled(false);
    okButton->setEnabled(true);
    calibrated = true;
}

// With a container only that is hidden, so the viewer reappears when the container is next shown.
// Hiding comes before the signal, so directly connected receivers run with the viewer already
// gone.
void ViewPictureWidget::OkClickedSlot()
{
    if (container != nullptr)
        container->hide();
    else
        hide();
    if (calibrated)
        emit CalibrationDone();
}

// Only hides: CalibrationDone is not emitted and the picture stays as it stands.
void ViewPictureWidget::CancelClickedSlot()
{
    HideAll();
}

void ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot()
{
    picture->MirrorVertically();
}

void ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot()
{
    picture->MirrorHorizontally();
}

// Reads the check box and ignores the state argument; the nose direction is asked for only while
// the box is checked.
void ViewPictureWidget::SetAsCephalometryChanged(int)
{
    noseGroup->setVisible(setAsCephalometry->isChecked());
}

} // namespace Components
} // namespace Vreo
