// The picture display widgets and viewers offscreen: calibration to 4
// pixels per millimetre and its refusal, point cycling, the grid, rotation
// clamps and mirrors, the adjustment preview, the viewer's calibration
// sequence and the dialog with description.
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/segmentation/imagealphamaskchanger.h"
#include "components/pictures/imagecropper.h"
#include "applicationsettings/settings.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "components/pictures/takepicturedialog.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/pictures/viewpictureslistfloatingdialog.h"
#include "components/pictures/viewpicturewidgetfloating.h"
#include "components/pictures/viewpicturewidgetwithdescription.h"
#include "images/imageadjustments.h"
#include "images/internalimage.h"
#include "support/waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vreo::Components;

namespace {

// The gradient reddens to the right and greens downwards, and the white block sits only in the top
// left quarter, so a mirrored or turned copy cannot compare equal to the original. For a height of
// 2 the block is empty, as 2 / 4 is 0.
QImage Pattern(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 90));
    QPainter p(&picture);
    p.fillRect(0, 0, width / 4, height / 4, Qt::white);
    return picture;
}

// Answers the message boxes and keeps what they said.
class AnsweredDialogs : public PictureDialogs
{
public:
    // The registration lasts as long as the object. Tests declare it before the widgets, so that
    // it is destroyed after them and a message raised in between still lands here.
    AnsweredDialogs() { PictureDialogs::Set(this); }
    ~AnsweredDialogs() override { PictureDialogs::Set(nullptr); }
    // Keeps the text instead of opening a modal box, which would block the test. Title and text
    // are joined with ": " so that a test can match on the title as a prefix.
    void Critical(QWidget*, const QString& title, const QString& text) override { messages << title + ": " + text; }
    QStringList messages;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the watched widget still paints as usual.
        return false;
    }
    int paints = 0;
};

// Clicks twice in widget coordinates, a before b, so they become points 0 and 1 if the widget
// holds no point or a full pair. With a full pair the first click clears it. The widget must be in
// calibration mode, otherwise a click stores nothing.
void Place(PictureWidget& widget, QPoint a, QPoint b)
{
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, b);
}

TEST(PictureWidget, CalibrationGivesFourPixelsPerMillimetre)
{
    struct Case {
        int distance;
        unsigned length;
        QSize expected;
    };
    // The factor is 4 x length / distance, applied to both sides: 40 pixels for 20 mm give 80 / 40
    // = 2, so 200 x 150 becomes 400 x 300; 160 pixels give 80 / 160 = 0.5 and so 100 x 75.
    const Case cases[] = {
        {100, 25, QSize(200, 150)}, // 4 x 25 = 100: the source size
        {100, 50, QSize(400, 300)}, // doubled
        {80, 20, QSize(200, 150)},
        {40, 20, QSize(400, 300)},
        {160, 20, QSize(100, 75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        PictureWidget widget(nullptr);
        widget.SetCalibrationMode(true);
        widget.SetImage(Pattern(200, 150));
        widget.show();
        QSignalSpy ready(&widget, &PictureWidget::CalibratePointsReady);
        Place(widget, QPoint(10, 10), QPoint(10, 10 + c.distance));
        // One signal for two clicks: it reports the completed pair, not each point.
        EXPECT_EQ(1, ready.count());
        EXPECT_TRUE(widget.Calibrate(c.length));
        EXPECT_EQ(c.expected, widget.GetDisplayedImage().size());
        // Equal minimum and maximum pin the widget to the picture, so widget coordinates are also
        // coordinates in the displayed picture.
        EXPECT_EQ(c.expected, widget.minimumSize());
        EXPECT_EQ(c.expected, widget.maximumSize());
        // A successful calibration uses up its points, since they were measured on the display
        // that has just been replaced.
        EXPECT_EQ(0, widget.GetPointCount());
        // The source keeps its size, because later calibrations resample from it.
        EXPECT_EQ(QSize(200, 150), widget.GetSourceImage().size());
    }
}

TEST(PictureWidget, AFurtherCalibrationMeasuresOnTheDisplayAndResamplesTheSource)
{
    PictureWidget widget(nullptr);
    widget.SetCalibrationMode(true);
    widget.SetImage(Pattern(200, 100));
    widget.show();
    Place(widget, QPoint(0, 5), QPoint(50, 5));
    ASSERT_TRUE(widget.Calibrate(25)); // 50 px are 25 mm: doubled
    ASSERT_EQ(QSize(400, 200), widget.GetDisplayedImage().size());
    // On the display, 100 px are now 10 mm: the segment must become 40 px.
    Place(widget, QPoint(0, 5), QPoint(100, 5));
    // The factor is 4 x 10 / 100 = 0.4 and works on the displayed size: 400 x 0.4 = 160 and 200 x
    // 0.4 = 80. Applied to the source size it would give 80 x 40.
    ASSERT_TRUE(widget.Calibrate(10));
    EXPECT_EQ(QSize(160, 80), widget.GetDisplayedImage().size());
    // Resampled from the source, not from the display.
    EXPECT_EQ(widget.GetSourceImage().scaled(160, 80, Qt::IgnoreAspectRatio, Qt::FastTransformation),
              widget.GetDisplayedImage());
}

TEST(PictureWidget, CalibrationsThatCannotBeDoneLeaveThePicture)
{
    AnsweredDialogs dialogs;
    PictureWidget widget(nullptr);
    widget.SetCalibrationMode(true);
    widget.SetImage(Pattern(200, 150));
    widget.show();
    EXPECT_FALSE(widget.Calibrate(20)); // no points
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(widget.Calibrate(20)); // one point
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(widget.Calibrate(20)); // coincident
    // The three refusals so far, for no points, one point and two equal points, return false
    // without a message. A distance of zero would otherwise end up as the divisor.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // 999 mm over one pixel would be 4000 times a side.
    Place(widget, QPoint(5, 5), QPoint(6, 5));
    // The press before this replaced the coincident pair, so the distance is 1 and the factor 4 x
    // 999 / 1 = 3996, which would make the width 799200.
    EXPECT_FALSE(widget.Calibrate(999));
    EXPECT_EQ(1, dialogs.messages.size());
    EXPECT_TRUE(dialogs.messages.value(0).startsWith("Calibration error: ")) << dialogs.messages.value(0).toStdString();
    EXPECT_EQ(QSize(200, 150), widget.GetDisplayedImage().size());
    // A refusal keeps the pair, so another length can be tried without clicking again.
    EXPECT_EQ(2, widget.GetPointCount());

    // 16384 a side is the largest allowed; one more is refused.
    widget.hide();
    PictureWidget strip(nullptr);
    strip.SetCalibrationMode(true);
    // Only 2 pixels high, so the largest permitted result is 16384 x 512, about 32 MB at 4 bytes a
    // pixel. A square of that side would take 1 GB.
    strip.SetImage(Pattern(64, 2));
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip, TestSupport::kWindowWaitMs));
    Place(strip, QPoint(0, 1), QPoint(32, 1));
    // 4 x 2049 / 32 = 256.125, and 64 x 256.125 = 16392 is over the limit. With 2048 the factor is
    // 256 and the width is exactly 16384.
    EXPECT_FALSE(strip.Calibrate(2049));
    // The list is shared by both widgets: one message came from the first, this is the second.
    EXPECT_EQ(2, dialogs.messages.size());
    EXPECT_EQ(QSize(64, 2), strip.GetDisplayedImage().size());
    // The pair survives the refusal with its distance of 32, and the next call measures on it.
    EXPECT_EQ(QPoint(32, 0), strip.GetPoint(1) - strip.GetPoint(0));
    EXPECT_TRUE(strip.Calibrate(2048));
    EXPECT_EQ(QSize(16384, 512), strip.GetDisplayedImage().size());
}

TEST(PictureWidget, AThirdPressClearsThePairBeforeStoringTheNewPoint)
{
    PictureWidget widget(nullptr);
    widget.SetImage(Pattern(100, 100));
    widget.show();
    QSignalSpy clicked(&widget, &PictureWidget::Clicked);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(1, clicked.count());
    // Outside calibration mode a click is only reported through Clicked and leaves no point.
    EXPECT_EQ(0, widget.GetPointCount());

    widget.SetCalibrationMode(true);
    // Takes the point count at the moment the signal arrives. The value 2 shows that it is emitted
    // while the old pair is still stored, so a receiver must not expect an empty list then.
    std::vector<int> countsAtClear;
    QObject::connect(&widget, &PictureWidget::CalibratePointsCleared,
                     [&] { countsAtClear.push_back(widget.GetPointCount()); });
    Place(widget, QPoint(10, 10), QPoint(20, 20));
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    EXPECT_EQ(std::vector<int>({2}), countsAtClear);
    EXPECT_EQ(1, widget.GetPointCount());
    EXPECT_EQ(QPoint(30, 40), widget.GetPoint(0));
    // Still the one click from before the mode was switched on: presses that place points do not
    // emit Clicked.
    EXPECT_EQ(1, clicked.count());

    // One red cross is drawn about the point.
    const QImage shot = widget.grab().toImage();
    // The arms of the cross reach at least 4 pixels to the right of and below the point (30, 40).
    // The pixel (24, 30) lies on neither arm and keeps the picture's colour.
    EXPECT_EQ(QColor(Qt::red), QColor(shot.pixel(34, 40)));
    EXPECT_EQ(QColor(Qt::red), QColor(shot.pixel(30, 44)));
    EXPECT_NE(QColor(Qt::red), QColor(shot.pixel(24, 30)));
}

TEST(PictureWidget, FittedMirroredAndLabelled)
{
    QWidget frame;
    frame.resize(100, 60);
    PictureWidget widget(&frame);
    widget.SetFitToParent(true);
    widget.SetImage(Pattern(200, 200));
    // The square picture is limited by the shorter side of the 100 x 60 parent, giving 60 x 60,
    // while the widget itself takes the parent's full size.
    EXPECT_EQ(QSize(60, 60), widget.GetDisplayedImage().size());
    EXPECT_EQ(QSize(100, 60), widget.minimumSize());
    const QImage before = widget.GetDisplayedImage();
    widget.MirrorHorizontally();
    EXPECT_EQ(before.mirrored(true, false), widget.GetDisplayedImage());
    widget.MirrorVertically();
    // Mirrors add up: the vertical one is applied to the already mirrored picture, so the
    // comparison needs both flags against the first state.
    EXPECT_EQ(before.mirrored(true, true), widget.GetDisplayedImage());
    // A changed parent size is taken up by the time the widget has been shown again: 50 x 80 now
    // limits the picture to 50 x 50.
    frame.resize(50, 80);
    frame.show();
    widget.hide();
    widget.show();
    EXPECT_EQ(QSize(50, 50), widget.GetDisplayedImage().size());

    PictureWidget plain(nullptr);
    // Black all over, so that only the label text can pass the green test below.
    QImage black(200, 120, QImage::Format_RGB32);
    black.fill(Qt::black);
    plain.SetImage(black);
    plain.SetShowOrientationLabels(true);
    plain.show();
    const QImage shot = plain.grab().toImage();
    shot.save(QDir::temp().filePath("picturewidget_labels.png"));
    // Green text in the four places: top centre, bottom centre, left and right middle.
    const auto greenIn = [&shot](const QRect& area) {
        // Both loops include the last row and column, because QRect's bottom() and right() are the
        // last pixels inside and not one past them. The bounds on the three colours let slightly
        // blended text edges count.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c(shot.pixel(x, y));
                count += c.green() > 150 && c.red() < 60 && c.blue() < 60;
            }
        return count;
    };
    EXPECT_GT(greenIn(QRect(70, 0, 60, 20)), 5);
    EXPECT_GT(greenIn(QRect(70, 100, 60, 20)), 5);
    EXPECT_GT(greenIn(QRect(0, 30, 60, 40)), 5);
    EXPECT_GT(greenIn(QRect(140, 30, 60, 40)), 5);
    // The middle must stay free, so the labels do not cover the part being looked at.
    EXPECT_EQ(0, greenIn(QRect(75, 45, 50, 30)));
}

TEST(ScaledViewPictureWidget, GridLinesEveryTwentyFifthFromTheCentre)
{
    // The step is 250 / 25 = 10. Lines run from the centre 125 rightwards to 245 and then from 115
    // leftwards to 5, 25 in all. The order is part of the comparison, so returning them sorted
    // would fail.
    const std::vector<int> lines = ScaledViewPictureWidget::GridLines(250);
    std::vector<int> expected;
    for (int x = 125; x <= 250; x += 10)
        expected.push_back(x);
    for (int x = 115; x >= 0; x -= 10)
        expected.push_back(x);
    EXPECT_EQ(expected, lines);
    // A twenty-fifth of 10 is less than a pixel, yet the lines are one pixel apart. A step of 0
    // would never leave the centre.
    EXPECT_EQ(std::vector<int>({5, 6, 7, 8, 9, 10, 4, 3, 2, 1, 0}), ScaledViewPictureWidget::GridLines(10));

    // The grid shows beside a narrow picture in the middle.
    ScaledViewPictureWidget grid(nullptr, false, true);
    grid.resize(250, 100);
    // 20 pixels wide in a 250 pixel widget, the picture covers 115 to 134 and leaves grid to both
    // sides.
    QImage narrow(20, 100, QImage::Format_RGB32);
    narrow.fill(Qt::blue);
    grid.SetImage(narrow);
    grid.show();
    const QImage shot = grid.grab().toImage();
    // Grid columns stand at 125 plus or minus multiples of 10: 105 and 145 are two steps away and
    // 5 is twelve, while 110 falls between two lines. At 125 the picture covers the centre line.
    EXPECT_EQ(QColor("gray"), QColor(shot.pixel(105, 3)));
    EXPECT_EQ(QColor("gray"), QColor(shot.pixel(145, 3)));
    EXPECT_EQ(QColor("gray"), QColor(shot.pixel(5, 3)));
    EXPECT_NE(QColor("gray"), QColor(shot.pixel(110, 3)));
    EXPECT_EQ(QColor(Qt::blue), QColor(shot.pixel(125, 3)));
    EXPECT_EQ(QColor("gray"), QColor(shot.pixel(200, 50))); // the middle row
}

TEST(ScaledViewPictureWidget, FitsKeepingAspectAndIgnoresTheSameImage)
{
    QWidget frame;
    ScaledViewPictureWidget view(&frame, true, false);
    view.resize(200, 100);
    frame.show();
    // The first paints must be over before the counter is installed, otherwise they would be
    // counted as caused by SetImage.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame, TestSupport::kWindowWaitMs));
    PaintCounter counter;
    view.installEventFilter(&counter);
    const QImage picture = Pattern(400, 400);
    view.SetImage(picture);
    EXPECT_EQ(QSize(100, 100), view.GetFittedImage().size());
    // No events are processed between SetImage and this line, so a count above 0 means that
    // SetImage repaints at once and not through a queued update.
    const int paints = counter.paints;
    EXPECT_GT(paints, 0);
    // The copy has equal pixels but its own data, so skipping the repaint depends on the contents
    // and not on sharing the same buffer.
    view.SetImage(picture.copy());
    EXPECT_EQ(paints, counter.paints);
    QTest::mouseClick(&view, Qt::LeftButton);
    // The click hides the view and the frame it was created in.
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(frame.isVisible());
}

TEST(RotatePictureWidget, ClampsTurnsAndMirrors)
{
    QWidget dialog;
    dialog.resize(500, 500);
    RotatePictureWidget widget(&dialog);
    widget.SetImage(Pattern(60, 40));
    QSlider* slider = widget.findChild<QSlider*>();
    ASSERT_NE(nullptr, slider);
    struct Case {
        int start;
        bool right;
        int expected;
    };
    // A turn adds or subtracts 90 and stops at 180 either way: 135 + 90 = 225 becomes 180 and does
    // not wrap round to -135.
    const Case cases[] = {{135, true, 180}, {-135, false, -180}, {0, true, 90}, {0, false, -90}, {90, false, 0}};
    for (const Case& c : cases) {
        // The slider value is the angle itself, so setting it gives each case its starting point
        // whatever the previous case left.
        slider->setValue(c.start);
        if (c.right)
            widget.RotateRight();
        else
            widget.RotateLeft();
        EXPECT_EQ(c.expected, widget.GetAngle()) << c.start;
    }
    slider->setValue(90);
    // A quarter turn swaps the sides, 60 x 40 to 40 x 60, without a border around the result.
    EXPECT_EQ(QSize(40, 60), widget.GetResultImage().size());
    slider->setValue(0);
    const QImage plain = widget.GetResultImage();
    QPushButton* vertical = nullptr;
    // The button is found by its caption, so the string must match the widget's spelling letter
    // for letter.
    for (QPushButton* b : widget.findChildren<QPushButton*>())
        if (b->text() == "Mirror verticaly")
            vertical = b;
    ASSERT_NE(nullptr, vertical);
    vertical->click();
    EXPECT_TRUE(widget.GetMirrorVertical());
    EXPECT_EQ(plain.mirrored(false, true), widget.GetResultImage());
    vertical->click();
    EXPECT_FALSE(widget.GetMirrorVertical());
    // Mirroring twice gives back the exact pixels, so nothing is lost by switching it on and off.
    EXPECT_EQ(plain, widget.GetResultImage());
    EXPECT_FALSE(widget.GetMirrorHorizontal());
    QCheckBox* crop = widget.findChild<QCheckBox*>();
    ASSERT_NE(nullptr, crop);
    // isHidden() tells the box's own state. isVisible() would be false here for every child,
    // because the dialog is never shown.
    EXPECT_TRUE(crop->isHidden());
}

TEST(AdjustmentPictureWidget, PreviewAppliesTheThreeSlidersInOrder)
{
    QWidget dialog;
    dialog.resize(400, 400);
    AdjustmentPictureWidget widget(&dialog);
    EXPECT_EQ(0, widget.GetBrightness());
    EXPECT_EQ(100, widget.GetContrast());
    EXPECT_EQ(100, widget.GetGamma());
    const QImage picture = Pattern(50, 40);
    widget.SetImage(picture);
    // findChildren returns the sliders in the order of the child list: contrast, brightness,
    // gamma. The indexes below depend on that order.
    const QList<QSlider*> sliders = widget.findChildren<QSlider*>();
    ASSERT_EQ(3, sliders.size());
    EXPECT_EQ(-75, sliders[1]->minimum());
    EXPECT_EQ(260, sliders[2]->maximum());
    sliders[0]->setValue(150); // contrast
    sliders[1]->setValue(20);  // brightness
    sliders[2]->setValue(80);  // gamma
    // Read from the inside out, the picture gets brightness 20, then contrast 150, then gamma 80,
    // which differs from the order of the sliders and of the setValue calls.
    const QImage expected =
        Vreo::Images::AdjustGamma(Vreo::Images::AdjustContrast(Vreo::Images::AdjustBrightness(picture, 20), 150), 80);
    // The preview is worked out from the picture as set. If each slider move changed the previous
    // preview instead, the three moves would pile up and the images would differ.
    EXPECT_EQ(expected, widget.GetAdjustedImage());
    EXPECT_EQ(20, widget.GetBrightness());
    EXPECT_EQ(150, widget.GetContrast());
    EXPECT_EQ(80, widget.GetGamma());
}

TEST(ViewPictureWidget, CalibrationSequenceAndCancel)
{
    QWidget container;
    // The second argument makes a click on the picture close the viewer, which must be off here as
    // clicks place points. The third brings in the cephalometry controls.
    ViewPictureWidget viewer(&container, false, true);
    viewer.SetSidePanelVisible(true);
    viewer.SetImage(Pattern(300, 200));
    container.show();
    QSignalSpy done(&viewer, &ViewPictureWidget::CalibrationDone);
    // Neither button is usable at first: calibrating needs a pair of points, and OK needs a
    // finished calibration.
    EXPECT_FALSE(viewer.GetOkButton()->isEnabled());
    EXPECT_FALSE(viewer.GetCalibrateButton()->isEnabled());
    EXPECT_TRUE(viewer.GetSetAsCephalometryCheckBox()->isChecked());
    EXPECT_EQ(20, viewer.GetLengthBox()->value());
    EXPECT_EQ(1, viewer.GetLengthBox()->minimum());
    EXPECT_EQ(999, viewer.GetLengthBox()->maximum());

    PictureWidget* picture = viewer.GetPicture();
    Place(*picture, QPoint(10, 10), QPoint(50, 10));
    EXPECT_TRUE(viewer.GetCalibrateButton()->isEnabled());
    // A third click clears the pair and starts a new one, so the button goes off until the fourth
    // click completes it.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_FALSE(viewer.GetCalibrateButton()->isEnabled());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(60, 100));
    viewer.GetCalibrateButton()->click(); // 40 px are 20 mm: doubled
    // The points were used up by the calibration, so the button is off again while OK is now on.
    // The length came from the box's initial 20.
    EXPECT_FALSE(viewer.GetCalibrateButton()->isEnabled());
    EXPECT_TRUE(viewer.GetOkButton()->isEnabled());
    EXPECT_TRUE(viewer.IsCalibrated());
    EXPECT_EQ(QSize(600, 400), viewer.GetImage().size());

    viewer.GetSetAsCephalometryCheckBox()->setChecked(false);
    // The nose direction matters only for a cephalometry picture, so its group follows the check
    // box. The group's own hidden state is asked, not its visibility on screen.
    EXPECT_TRUE(viewer.GetNoseDirectionGroup()->isHidden());
    viewer.GetSetAsCephalometryCheckBox()->setChecked(true);
    EXPECT_FALSE(viewer.GetNoseDirectionGroup()->isHidden());
    EXPECT_TRUE(viewer.IsNoseDirectionRight());
    viewer.GetLeftButton()->setChecked(true);
    EXPECT_FALSE(viewer.IsNoseDirectionRight());

    viewer.GetOkButton()->click();
    // OK emits the signal once and closes the surrounding container, not just the viewer.
    EXPECT_EQ(1, done.count());
    EXPECT_FALSE(container.isVisible());

    QWidget other;
    ViewPictureWidget cancelled(&other, false, false);
    // Without the third argument the check box and the direction group stay hidden, even when the
    // side panel is shown later.
    EXPECT_TRUE(cancelled.GetSetAsCephalometryCheckBox()->isHidden());
    EXPECT_TRUE(cancelled.GetNoseDirectionGroup()->isHidden());
    cancelled.SetSidePanelVisible(true);
    cancelled.SetImage(Pattern(100, 100));
    other.show();
    QSignalSpy none(&cancelled, &ViewPictureWidget::CalibrationDone);
    cancelled.GetCancelButton()->click();
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(cancelled.isHidden());
    // Cancel hides the same widgets as OK but emits nothing, so a receiver of CalibrationDone can
    // rely on a confirmed result.
    EXPECT_EQ(0, none.count());
}

TEST(ViewPictureWidget, APlainViewerHidesOnClickAndSizesToThePicture)
{
    QWidget container;
    ViewPictureWidget viewer(&container, true, false);
    viewer.SetImage(Pattern(120, 80));
    // The viewer is 10 pixels larger than the picture each way: 120 + 10 and 80 + 10.
    EXPECT_EQ(QSize(130, 90), viewer.size());
    container.show();
    // The click goes to the inner picture widget and still closes the container, as the viewer was
    // made with its second argument true.
    QTest::mouseClick(viewer.GetPicture(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(container.isVisible());

    ViewPictureWidget panel(nullptr, false, false);
    panel.SetSidePanelVisible(true);
    panel.SetImage(Pattern(120, 80));
    // The side panel adds 200 to the width, 120 + 10 + 200 = 330, and leaves the height alone.
    EXPECT_EQ(QSize(330, 90), panel.size());
}

TEST(ViewPictureWidgetWithDescription, ShowsThePictureAboveItsDescriptionAndClosesOnClick)
{
    ViewPictureWidgetWithDescription dialog(nullptr);
    dialog.SetDescription("left side");
    dialog.SetImage(Pattern(400, 300));
    EXPECT_EQ(QSize(400, 300), dialog.size());
    // The dialog takes the picture's size and divides it with gaps of 5: the picture ends at 5 +
    // 240 = 245, the description starts at 250 and ends at 295. Both are 400 - 10 = 390 wide.
    EXPECT_EQ(QRect(5, 5, 390, 240), dialog.GetPicture()->geometry());
    EXPECT_EQ(QRect(5, 250, 390, 45), dialog.GetDescriptionField()->geometry());
    EXPECT_TRUE(dialog.GetDescriptionField()->isReadOnly());
    EXPECT_EQ("left side", dialog.GetDescriptionField()->toPlainText());
    EXPECT_EQ("View picture", dialog.windowTitle());
    dialog.show();
    // Without a position QTest clicks the centre of the widget.
    QTest::mouseClick(dialog.GetPicture(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

using Vreo::Images::InternalImage;

// Makes a plain picture 20 high, told apart from others by its width or colour. The caller must
// keep the returned pointer alive while a widget uses the raw pointer taken from it.
std::unique_ptr<InternalImage> Kept(int width, Qt::GlobalColor colour)
{
    auto picture = std::make_unique<InternalImage>(-1);
    QImage image(width, 20, QImage::Format_RGB32);
    image.fill(colour);
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and so compiles only
    // in a void function.
    EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"p", L"", false, false));
    return picture;
}

// Sends the wheel events directly, so each is handled before the next and the result can be
// checked on return. A delta of 120 is one notch of an ordinary wheel.
void Wheel(QWidget& widget, int delta, int times)
{
    for (int i = 0; i < times; ++i) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }
}

TEST(ViewPictureWidgetFloating, WheelZoomsWithinItsLimitsAndRotates)
{
    auto picture = Kept(40, Qt::red);
    QScrollArea area;
    // The scroll area takes ownership through setWidget, so there is no delete.
    auto* widget = new ViewPictureWidgetFloating(&area);
    area.setWidget(widget);
    widget->SetInternalImage(picture.get());
    EXPECT_EQ(QSize(40, 20), widget->size());
    struct Case {
        int delta, times;
        float zoom;
    };
    // The cases follow on from each other, starting at zoom 1. Eight notches of 0.05 give 1.4;
    // three half notches change nothing, not even added together; 200 notches down stop at 0.2,
    // and 1000 up stop at 15.
    const Case cases[] = {{120, 8, 1.4f}, {60, 3, 1.4f}, {-120, 200, 0.2f}, {120, 1000, 15.0f}};
    for (const Case& c : cases) {
        Wheel(*widget, c.delta, c.times);
        // The zoom is a float built up in small steps, so it is compared with a tolerance.
        EXPECT_NEAR(c.zoom, widget->GetZoom(), 1e-4) << c.delta << " x " << c.times;
    }
    // More than enough notches to come down from 15 to the lower limit, which gives the next step
    // an exact starting point.
    Wheel(*widget, -120, 1000);
    Wheel(*widget, 120, 16); // 0.2 + 0.8 = 1.0
    EXPECT_EQ(QSize(40, 20), widget->GetDisplayedImage().size());
    widget->ChangeRotate(90);
    // The turned picture swaps its sides and the widget follows, which keeps the scroll area's
    // range right.
    EXPECT_EQ(QSize(20, 40), widget->GetDisplayedImage().size());
    EXPECT_EQ(QSize(20, 40), widget->size());
}

TEST(ViewPicturesListFloatingDialog, PagesAroundAndSizesToTheScreen)
{
    auto a = Kept(10, Qt::red);
    auto b = Kept(20, Qt::green);
    auto c = Kept(30, Qt::blue);
    QWidget owner;
    ViewPicturesListFloatingDialog dialog({a.get(), b.get(), c.get()}, 2, &owner);
    EXPECT_EQ(30, dialog.GetPixmap().width());
    // From the last of three pictures the next is the first, and going back from the first leads
    // to the last.
    dialog.NextPictureActionTriggered();
    EXPECT_EQ(0, dialog.GetCurrentIndex());
    EXPECT_EQ(10, dialog.GetPixmap().width());
    dialog.PreviousPictureActionTriggered();
    EXPECT_EQ(2, dialog.GetCurrentIndex());
    Wheel(dialog, -120, 100);
    // This dialog stops at 0.5, not at the 0.2 of the floating widget.
    EXPECT_NEAR(0.5f, dialog.GetZoom(), 1e-4);
    dialog.NextPictureActionTriggered();
    // Changing the picture puts the zoom back to 1, so it is not carried over to the next one.
    EXPECT_FLOAT_EQ(1.0f, dialog.GetZoom());
    // The first size is the picture's, the second the screen's. The results fit a width of picture
    // + 185, at most 1920 - 185 = 1735, and a height of picture + 60, at most 1080 - 90 = 990. So
    // 900 gives 960, while 1000 would give 1060 and is cut to 990.
    EXPECT_EQ(QSize(1735, 960), ViewPicturesListFloatingDialog::DialogSize(QSize(2000, 900), QSize(1920, 1080)));
    EXPECT_EQ(QSize(285, 990), ViewPicturesListFloatingDialog::DialogSize(QSize(100, 1000), QSize(1920, 1080)));
    EXPECT_EQ(QSize(285, 160), ViewPicturesListFloatingDialog::DialogSize(QSize(100, 100), QSize(1920, 1080)));

    // With no pictures, paging must leave the index at 0 and not take a remainder by zero or reach
    // into an empty list.
    ViewPicturesListFloatingDialog empty({}, 0, nullptr);
    empty.NextPictureActionTriggered();
    EXPECT_EQ(0, empty.GetCurrentIndex());
}

} // namespace

namespace {

TEST(ImageCropper, HitTestsByDistanceToEdgesAndCorners)
{
    const QRectF r(100, 100, 200, 100); // right 300, bottom 200
    struct Case {
        QPointF p;
        ImageCropper::CursorPosition expected;
    };
    // An edge counts as near at less than 10 pixels, and a corner needs both its edges near: (110,
    // 105) is 10 from the left and 5 from the top, so only the top is hit. The outline belongs to
    // the rectangle, as the last row shows, but one pixel outside gives Undefined.
    const Case cases[] = {
        {{99, 150}, ImageCropper::CursorPositionUndefined},
        {{109, 109}, ImageCropper::CursorPositionTopLeft}, // 9 inside the corner
        {{110, 110}, ImageCropper::CursorPositionMiddle},  // 10 inside
        {{110, 105}, ImageCropper::CursorPositionTop},
        {{105, 150}, ImageCropper::CursorPositionLeft},
        {{295, 150}, ImageCropper::CursorPositionRight},
        {{200, 195}, ImageCropper::CursorPositionBottom},
        {{295, 105}, ImageCropper::CursorPositionTopRight},
        {{105, 195}, ImageCropper::CursorPositionBottomLeft},
        {{300, 200}, ImageCropper::CursorPositionBottomRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ImageCropper::HitTest(r, c.p)) << c.p.x() << "," << c.p.y();
}

TEST(ImageCropper, DragsResizeFreelyOrAtTheProportionAndNeverTurnInsideOut)
{
    const QRectF r(100, 100, 200, 150);
    // Only used when the proportion is fixed, so its value has no effect in the calls that pass
    // false.
    const QSizeF free(1, 1);
    // A side handle ignores movement along its own edge: of {40, 7} only the 40 counts.
    EXPECT_EQ(QRectF(100, 100, 240, 150),
              ImageCropper::Resized(r, ImageCropper::CursorPositionRight, {40, 7}, false, free));
    // The corner opposite the dragged one stays at (300, 250): the left goes to 90 and the top to
    // 120, which leaves 210 x 130.
    EXPECT_EQ(QRectF(90, 120, 210, 130),
              ImageCropper::Resized(r, ImageCropper::CursorPositionTopLeft, {-10, 20}, false, free));
    // 4 : 3 fixed: the right edge 40 to the right lifts the top by 30.
    const QSizeF deltas(4.0f / 3.0f, 3.0f / 4.0f);
    // The width becomes 240, so the height must be 240 x 3 / 4 = 180. The bottom stays at 250 and
    // the top therefore moves to 70.
    const QRectF fixed = ImageCropper::Resized(r, ImageCropper::CursorPositionRight, {40, 0}, true, deltas);
    EXPECT_DOUBLE_EQ(70.0, fixed.top());
    EXPECT_DOUBLE_EQ(340.0, fixed.right());
    // The factors were computed as floats, so the ratio is met only approximately.
    EXPECT_NEAR(4.0 / 3.0, fixed.width() / fixed.height(), 1e-6);
    // Past the opposite edge: null, the last rectangle stays.
    EXPECT_TRUE(ImageCropper::Resized(r, ImageCropper::CursorPositionLeft, {250, 0}, false, free).isNull());
    EXPECT_TRUE(ImageCropper::Resized(r, ImageCropper::CursorPositionBottom, {0, -150}, false, free).isNull());
}

TEST(ImageCropper, StartsCentredAndCropsThePictureUnderTheRectangle)
{
    ImageCropper cropper(nullptr);
    cropper.resize(400, 300);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so it no longer holds the picture
    // when the pixmap is made. The red square covers 200 to 299 by 100 to 199 in picture pixels,
    // which is 100 to 149 by 50 to 99 on the half size display.
    QPainter(&picture).fillRect(200, 100, 100, 100, Qt::red);
    cropper.setImage(QPixmap::fromImage(picture));
    cropper.setBackgroundColor(QColor(Qt::lightGray));
    cropper.setCroppingRectBorderColor(QColor(Qt::magenta));
    cropper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cropper, TestSupport::kWindowWaitMs));
    const QImage shot = cropper.grab().toImage();
    shot.save(QDir::temp().filePath("imagecropper.png"));
    // The starting rectangle is 150 x 150 in the middle: (400 - 150) / 2 = 125 and (300 - 150) / 2
    // = 75.
    EXPECT_EQ(QRectF(125, 75, 150, 150), cropper.GetCroppingRect());
    // Outside darkened, inside clear.
    EXPECT_LT(QColor(shot.pixel(10, 10)).lightness(), 200);
    // Inside the rectangle but right of and below the red square, so the picture's untouched white
    // must appear.
    EXPECT_EQ(QColor(Qt::white), QColor(shot.pixel(160, 120)));

    // A drag by the middle moves it; then the cut is in picture pixels (x2).
    QTest::mousePress(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    // A move reports no button of its own; the one held during the drag is passed separately as
    // the set of pressed buttons.
    QMouseEvent move(QEvent::MouseMove, QPointF(175, 125), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cropper, &move);
    QTest::mouseRelease(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(175, 125));
    // The pointer went 25 to the left and 25 up, and the rectangle moved by the same amount with
    // its size unchanged.
    EXPECT_EQ(QRectF(100, 50, 150, 150), cropper.GetCroppingRect());
    // At half size this is (200, 100) with 100 x 100 in the picture, exactly the red square.
    cropper.SetCroppingRect(QRectF(100, 50, 50, 50));
    const QImage cut = cropper.CropImage().toImage();
    EXPECT_EQ(QSize(100, 100), cut.size());
    EXPECT_EQ(QColor(Qt::red), QColor(cut.pixel(50, 50)));

    // Fixing the proportion squares the rectangle to it once.
    cropper.SetCroppingRect(QRectF(0, 0, 200, 100));
    cropper.setProportion(QSizeF(1, 1));
    cropper.setProportionFixed(true);
    // The width is cut to match the height, with the top left corner kept.
    EXPECT_EQ(QRectF(0, 0, 100, 100), cropper.GetCroppingRect());
    cropper.SetCroppingRect(QRectF(0, 0, 200, 100));
    cropper.setProportionFixed(true); // already fixed: nothing
    EXPECT_EQ(QRectF(0, 0, 200, 100), cropper.GetCroppingRect());
}

} // namespace

namespace {

TEST(PictureInfoDialog, KindsNameThePictureAndGateTheConfirmButton)
{
    auto* settings = Vreo::ApplicationSettings::Settings::GetInstance();
    // The settings object is shared by the whole process, so the old value is kept and put back at
    // the end of the test.
    const bool append = settings->AppendNameInPictureDialog;
    settings->AppendNameInPictureDialog = false;
    settings->UseUserPictureTag1 = false;
    settings->UseUserPictureTag2 = true;
    settings->UserPictureTag2 = QStringLiteral("Retainer");
    {
        PictureInfoDialog dialog(nullptr, Pattern(400, 200), false);
        EXPECT_EQ(QSize(700, 500), dialog.size());
        EXPECT_FALSE(dialog.GetConfirmButton()->isEnabled());
        EXPECT_EQ(" Next ", dialog.GetConfirmButton()->text());
        // Every kind button shows its 53 x 68 picture instead of a text.
        for (int number = 1; number <= 14; ++number) {
            QPushButton* kind = dialog.GetKindButton(number);
            EXPECT_FALSE(kind->icon().isNull()) << number;
            EXPECT_TRUE(kind->text().isEmpty()) << number;
            EXPECT_EQ(QSize(53, 68), kind->icon().availableSizes().value(0)) << number;
        }
        // With two cancel buttons they stand at 325 and 475. On the last picture the second is
        // hidden and the first moves into its place.
        EXPECT_EQ(325, dialog.GetCancelButton()->x());
        EXPECT_EQ(475, dialog.GetCancelAllButton()->x());
        EXPECT_TRUE(dialog.GetUserButton(1)->isHidden());
        EXPECT_FALSE(dialog.GetUserButton(2)->isHidden());
        dialog.SetName("IMG_0042");
        EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled());
        struct Case {
            int button;
            bool append;
            const char* name;
            bool xRay;
        };
        // The cases share one dialog. With append on, the kind is added to the name given to
        // SetName and not to the text now in the field: button 9 gives "IMG_0042_PA" although
        // "Cephalometry" stood there. The fifth row shows that a later photo kind clears the X-ray
        // flag.
        const Case cases[] = {{4, true, "IMG_0042_Smile", false}, {4, false, "Smile", false},
                              {7, false, "Cephalometry", true},   {9, true, "IMG_0042_PA", true},
                              {4, false, "Smile", false},         {3, false, "Anfas", false}};
        for (const Case& c : cases) {
            dialog.GetAppendCheckBox()->setChecked(c.append);
            dialog.GetKindButton(c.button)->click();
            EXPECT_EQ(c.name, dialog.GetNameEdit()->text()) << c.button;
            EXPECT_EQ(c.xRay, dialog.xRayKind) << c.button;
        }
        // The last case left append off, so the user's tag replaces the name.
        dialog.GetUserButton(2)->click();
        EXPECT_EQ("Retainer", dialog.GetFullName());
        EXPECT_FALSE(dialog.xRayKind);
        // Clearing the name disables; a prefix typed alone enables again.
        QTest::keyClick(dialog.GetNameEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.GetNameEdit(), Qt::Key_Delete);
        EXPECT_FALSE(dialog.GetConfirmButton()->isEnabled());
        QTest::keyClicks(dialog.GetPrefixEdit(), "P");
        EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled());
        EXPECT_EQ("P", dialog.GetTitleLabel()->text());
        dialog.show();
        dialog.grab().save(QDir::temp().filePath("pictureinfodialog.png"));
    }
    PictureInfoDialog last(nullptr, Pattern(40, 20), true);
    EXPECT_EQ(" Finish ", last.GetConfirmButton()->text());
    EXPECT_TRUE(last.GetCancelAllButton()->isHidden());
    EXPECT_EQ(475, last.GetCancelButton()->x());
    // The three results.
    struct Result {
        QPushButton* button;
        int code;
    };
    // The confirm button needs a name. click() does nothing on a disabled button, and the exec()
    // below would then never return.
    last.SetName("n");
    for (const Result& r : {Result{last.GetConfirmButton(), 1}, Result{last.GetCancelButton(), 0},
                            Result{last.GetCancelAllButton(), 9999}}) {
        // exec() blocks, so the click is queued first and runs inside the dialog's own event loop.
        // The third button is hidden on the last picture, but click() asks only that it is
        // enabled.
        QMetaObject::invokeMethod(r.button, "click", Qt::QueuedConnection);
        EXPECT_EQ(r.code, last.exec());
    }
    settings->AppendNameInPictureDialog = append;
    settings->UseUserPictureTag2 = false;
}

} // namespace

namespace {

TEST(TakePictureDialog, SizesInBothUnitsAndTheLocation)
{
    TakePictureDialog dialog(nullptr);
    EXPECT_EQ(QSize(400, 550), dialog.size());
    // At 300 DPI, 1200 x 900 pixels are 4 x 3 inches. The last argument permits saving inside the
    // model file.
    dialog.SetPixelSize(1200, 900, true);
    EXPECT_DOUBLE_EQ(4.0, dialog.GetInchWidthBox()->value());
    EXPECT_DOUBLE_EQ(3.0, dialog.GetInchHeightBox()->value());
    EXPECT_EQ(1200, dialog.GetPixelWidth());
    EXPECT_TRUE(dialog.IsInsideModelFile());
    // Inches edited at 300 DPI, the proportion kept.
    dialog.GetInchWidthBox()->setValue(2.0);
    EXPECT_DOUBLE_EQ(1.5, dialog.GetInchHeightBox()->value());
    EXPECT_EQ(600, dialog.GetPixelWidth());
    EXPECT_EQ(450, dialog.GetPixelHeight());
    // A new resolution keeps the inches and changes the pixels: 2.0 x 100 = 200 and 1.5 x 100 =
    // 150.
    dialog.GetDpiBox()->setValue(100);
    EXPECT_EQ(200, dialog.GetPixelWidth());
    EXPECT_EQ(150, dialog.GetPixelHeight());
    // Pixels edited: the inches follow.
    dialog.GetPixelsButton()->setChecked(true);
    EXPECT_TRUE(dialog.GetPixelWidthBox()->isEnabled());
    EXPECT_FALSE(dialog.GetInchWidthBox()->isEnabled());
    // Now the pixels lead: 400 wide at 4 : 3 is 300 high, and at 100 DPI that is 4 x 3 inches.
    dialog.GetPixelWidthBox()->setValue(400);
    EXPECT_EQ(300, dialog.GetPixelHeight());
    EXPECT_DOUBLE_EQ(4.0, dialog.GetInchWidthBox()->value());
    EXPECT_DOUBLE_EQ(3.0, dialog.GetInchHeightBox()->value());
    EXPECT_EQ(90, dialog.GetQuality());

    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    QTest::keyClicks(dialog.GetNameEdit(), "shot");
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // One backspace for each letter of "shot", so the field ends empty and OK goes off again.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(dialog.GetNameEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());

    TakePictureDialog small(nullptr);
    small.SetPixelSize(30, 20, false);
    // Each side is raised to at least 50, but the ratio still comes from the size given, 30 / 20 =
    // 1.5, and not from the raised 50 x 50.
    EXPECT_EQ(50, small.GetPixelWidth());
    EXPECT_EQ(50, small.GetPixelHeight());
    EXPECT_FLOAT_EQ(1.5f, small.GetAspectRatio());
    // Without a model file to save into, the inside choice is disabled and the global one is
    // selected.
    EXPECT_FALSE(small.GetInsideButton()->isEnabled());
    EXPECT_TRUE(small.GetGlobalButton()->isChecked());
    EXPECT_FALSE(small.IsInsideModelFile());
}

} // namespace

namespace {

// A move with the buttons held (sent straight: the widget is not shown).
void Move(QWidget& widget, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Press and release at one spot with no move in between, so a handler that acts on the press sees
// a complete click and no drag.
void Press(QWidget& widget, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(&widget, button, Qt::NoModifier, at);
    QTest::mouseRelease(&widget, button, Qt::NoModifier, at);
}

TEST(ImageAlphaMaskChanger, ZoomStepsBetweenTheLimitsAndTheWidgetFollows)
{
    ImageAlphaMaskChanger mask(nullptr);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    mask.SetImage(&picture, {QPointF(100, 50)});
    EXPECT_TRUE(mask.GetDisplayedImage().hasAlphaChannel()) << "converted to ARGB";
    EXPECT_EQ(QSize(200, 100), mask.size());
    struct Case
    {
        int delta;
        int times;
        double zoom;
        QSize size;
    };
    // The cases follow on from zoom 1 in steps of 0.1: eight down reach 0.2 and three more stay
    // there, three up give 0.5, and thirty more would give 3.5 but stop at 3. The widget is the
    // picture's size times the zoom, 200 x 0.5 = 100.
    const Case cases[] = {{-120, 8, 0.2, {40, 20}}, {-120, 3, 0.2, {40, 20}}, {120, 3, 0.5, {100, 50}},
                          {120, 30, 3.0, {600, 300}}, {120, 1, 3.0, {600, 300}}};
    for (const Case& c : cases) {
        Wheel(mask, c.delta, c.times);
        EXPECT_NEAR(c.zoom, mask.GetZoom(), 1e-4) << c.delta << " x " << c.times;
        EXPECT_EQ(c.size, mask.size()) << c.zoom;
        EXPECT_EQ(c.size, mask.GetDisplayedImage().size());
    }
    // The checkerboard cells grow with the zoom: 10 pixels at zoom 1, 30 at zoom 3.
    EXPECT_EQ(30, mask.CellSize());
}

TEST(ImageAlphaMaskChanger, RightClicksInsertOnTheNearEdgeAndLeftDragsMoveInSourcePixels)
{
    ImageAlphaMaskChanger mask(nullptr);
    QImage picture(200, 200, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    mask.SetImage(&picture, {QPointF(20, 20), QPointF(180, 20), QPointF(100, 180)});
    struct Case
    {
        QPoint click;
        int at;
    };
    // Near the middle of edge 0-1 -> second; far from every edge -> appended.
    Press(mask, Qt::RightButton, QPoint(100, 22));
    ASSERT_EQ(4, mask.GetPoints().size());
    EXPECT_EQ(QPointF(100, 22), mask.GetPoints()[1]);
    Press(mask, Qt::RightButton, QPoint(100, 100));
    ASSERT_EQ(5, mask.GetPoints().size());
    EXPECT_EQ(QPointF(100, 100), mask.GetPoints()[4]);

    // At zoom 0.5 a drag of the third point (180, 20), shown at (90, 10), ends in source pixels.
    Wheel(mask, -120, 5);
    ASSERT_NEAR(0.5, mask.GetZoom(), 1e-4);
    // The press is 4 pixels off each way and still takes hold of the point. The point then goes to
    // the pointer itself, (60, 40) / 0.5 = (120, 80); keeping the offset would give (112, 72).
    QTest::mousePress(&mask, Qt::LeftButton, Qt::NoModifier, QPoint(94, 14));
    Move(mask, QPoint(60, 40), Qt::LeftButton);
    QTest::mouseRelease(&mask, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    EXPECT_EQ(QPointF(120, 80), mask.GetPoints()[2]);
    // A press 9 pixels away starts no drag.
    QTest::mousePress(&mask, Qt::LeftButton, Qt::NoModifier, QPoint(69, 40));
    Move(mask, QPoint(5, 5), Qt::LeftButton);
    QTest::mouseRelease(&mask, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(QPointF(120, 80), mask.GetPoints()[2]);
    // resetPoints during a drag ends it.
    QTest::mousePress(&mask, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    // The move that follows still reports the left button held. A drag that had kept its index
    // would now reach into an empty list.
    mask.resetPoints();
    Move(mask, QPoint(30, 30), Qt::LeftButton);
    EXPECT_TRUE(mask.GetPoints().isEmpty());
}

TEST(ImageAlphaMaskChanger, TheCheckerboardShowsThroughAndTheMaskIsDrawnOverThePicture)
{
    ImageAlphaMaskChanger mask(nullptr);
    QImage picture(100, 60, QImage::Format_ARGB32);
    // Fully transparent, so the checkerboard is what shows wherever the mask does not cover it.
    picture.fill(Qt::transparent);
    mask.SetImage(&picture, {QPointF(60, 10), QPointF(95, 10), QPointF(95, 50), QPointF(60, 50)});
    const QImage shot = mask.grab().toImage();
    // The colours alternate by row plus column: the cells of (5, 5) and (15, 15) have an even sum
    // and are gray, the one between them is light gray.
    EXPECT_EQ(QColor(Qt::gray).rgb(), shot.pixel(5, 5)) << "cell (0, 0)";
    EXPECT_EQ(QColor(Qt::lightGray).rgb(), shot.pixel(15, 5)) << "cell (0, 1): 10 pixels";
    EXPECT_EQ(QColor(Qt::gray).rgb(), shot.pixel(15, 15));
    const QColor inside = shot.pixelColor(80, 30);
    // Neither checkerboard colour could pass these bounds: light gray has 192 in both blue and
    // red, and gray is darker in blue but still well over 120 in red.
    EXPECT_GT(inside.blue(), 200) << "the blue mask";
    EXPECT_LT(inside.red(), 120);
    EXPECT_EQ(QColor(Qt::green).rgb(), shot.pixel(60, 50)) << "a point";
}

TEST(ImageAlphaMaskChanger, ARepaintAfterDragStepsEqualsAFreshPaintOfTheEndPoints)
{
    // The picture striped, so that a stale part of the mask would show.
    QImage picture(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba((x * 5) & 255, (y * 3) & 255, 90, 255));
    const std::vector<QPointF> start{QPointF(30, 30), QPointF(270, 40), QPointF(250, 170), QPointF(40, 160)};
    ImageAlphaMaskChanger dragged(nullptr);
    dragged.SetImage(&picture, start);
    // A point inserted, then point 1 dragged in steps, painted after each.
    Press(dragged, Qt::RightButton, QPoint(145, 165));
    // Paints once before the drag, so that the later steps have an earlier state to update.
    dragged.grab();
    QTest::mousePress(&dragged, Qt::LeftButton, Qt::NoModifier, QPoint(270, 40));
    for (const QPoint& at : {QPoint(240, 60), QPoint(200, 100), QPoint(150, 120), QPoint(290, 10)}) {
        Move(dragged, at, Qt::LeftButton);
        // Forces a paint after every step. Without it the moves would never be drawn one by one,
        // and leftovers from the earlier positions could not appear.
        dragged.grab();
    }
    QTest::mouseRelease(&dragged, Qt::LeftButton, Qt::NoModifier, QPoint(290, 10));
    const QImage afterSteps = dragged.grab().toImage();

    std::vector<QPointF> end;
    for (const QPointF& p : dragged.GetPoints())
        end.push_back(p);
    ASSERT_EQ(5u, end.size());
    EXPECT_EQ(QPointF(290, 10), end[1]);
    ImageAlphaMaskChanger fresh(nullptr);
    fresh.SetImage(&picture, end);
    // Compared pixel by pixel, so nothing of the drag may remain after the release, neither a
    // stale piece of mask nor a highlighted point.
    EXPECT_EQ(fresh.grab().toImage(), afterSteps);
}

TEST(ImageAlphaMaskChanger, TheMiddleButtonPansItsScrollArea)
{
    QScrollArea area;
    area.resize(120, 120);
    // Created with the area as parent, before setWidget moves it into the viewport and takes
    // ownership.
    auto* mask = new ImageAlphaMaskChanger(&area);
    QImage picture(400, 400, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    mask->SetImage(&picture, {});
    area.setWidget(mask);
    area.show();
    // Starts away from both ends of the range, so that panning is not stopped by a limit.
    area.horizontalScrollBar()->setValue(100);
    area.verticalScrollBar()->setValue(100);
    // A new mask inside a scroll area's viewport: the area is found from the parent it was made in.
    QTest::mousePress(mask, Qt::MiddleButton, Qt::NoModifier, QPoint(150, 150));
    // The pointer moves by (30, 20) and the content follows it, so the bars go the other way: 100
    // - 30 = 70 and 100 - 20 = 80.
    QMouseEvent move(QEvent::MouseMove, QPointF(180, 170), mask->mapToGlobal(QPoint(180, 170)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(mask, &move);
    QTest::mouseRelease(mask, Qt::MiddleButton, Qt::NoModifier, QPoint(180, 170));
    EXPECT_EQ(70, area.horizontalScrollBar()->value());
    EXPECT_EQ(80, area.verticalScrollBar()->value());
}

} // namespace
