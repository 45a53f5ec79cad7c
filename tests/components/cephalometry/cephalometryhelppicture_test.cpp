// The help picture widget of the definition wizard: size, marks, labels and
// the mouse on the rectangle between its two markers.
#include "components/cephalometry/cephalometryhelppicture.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

using Vreo::Components::CephalometryHelpPicture;

namespace {

// Mouse events straight to the widget, as the window system would deliver them.
void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& at)
{
    // sendEvent delivers the event before it returns, without the event queue, so a test can check
    // the widget's state on the very next line. The position goes in twice, local and mapped to
    // the screen.
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}
void Press(QWidget& w, const QPoint& at, Qt::MouseButton b = Qt::LeftButton) { Send(w, QEvent::MouseButtonPress, b, b, at); }
void Move(QWidget& w, const QPoint& at, Qt::MouseButtons held = Qt::LeftButton)
{
    // A move has no button as its cause; the buttons still held travel in the second argument.
    // Passing NoButton for held turns the drag into plain hovering.
    Send(w, QEvent::MouseMove, Qt::NoButton, held, at);
}
void Release(QWidget& w, const QPoint& at, Qt::MouseButton b = Qt::LeftButton)
{
    Send(w, QEvent::MouseButtonRelease, b, Qt::NoButton, at);
}

class CephalometryHelpPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // White, so that the red marks and the blue labels can be told from the background by the
        // colour of single pixels.
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        widget.SetImage(image);
        widget.show();
    }

    QColor PixelAt(int x, int y)
    {
        return widget.grab().toImage().pixelColor(x, y);
    }

    CephalometryHelpPicture widget;
};

TEST_F(CephalometryHelpPictureTest, TakesTheImageSizeAndPutsTheMarkAtTheCorner)
{
    EXPECT_EQ(QSize(400, 600), widget.size());
    EXPECT_EQ(QSize(400, 600), widget.minimumSize());
    EXPECT_EQ(QSize(400, 600), widget.maximumSize());
    EXPECT_EQ(QPoint(0, 0), widget.GetPosition());
    ASSERT_EQ(2u, widget.GetMarkers().size());
    // The second marker starts at the picture's size, (400, 600), one pixel beyond the last
    // drawable one at (399, 599).
    EXPECT_EQ(QPoint(400, 600), widget.GetMarkers()[1]);
    widget.SetPosition(120, 80);
    EXPECT_EQ(QPoint(120, 80), widget.GetPosition());
    widget.SetImage(QImage(50, 60, QImage::Format_RGB32));
    EXPECT_EQ(QPoint(0, 0), widget.GetPosition());
    EXPECT_EQ(QSize(50, 60), widget.size());
}

TEST_F(CephalometryHelpPictureTest, OnlyTheMarkIsDrawnOutsideShowAll)
{
    widget.SetPosition(100, 100);
    EXPECT_EQ(QColor(255, 0, 0), PixelAt(104, 100));
    // The mark reaches at least 4 pixels to the right and up from its point, but does not cover
    // the pixel 10 to the right.
    EXPECT_EQ(QColor(255, 0, 0), PixelAt(100, 96));
    EXPECT_EQ(QColor(Qt::white), PixelAt(110, 100));
    // Marker 1 (the bottom right corner) is not drawn.
    EXPECT_EQ(QColor(Qt::white), PixelAt(396, 599));

    widget.SetAllMarkers({QPoint(100, 100), QPoint(200, 300)}, {L"", L"Sella"});
    EXPECT_TRUE(widget.IsShowAll());
    EXPECT_EQ(QColor(255, 0, 0), PixelAt(204, 300));
    const QImage shot = widget.grab().toImage();
    bool blue = false;
    // Searches the area to the right of and above (200, 300). Asking for much blue and little red
    // rules out both the white ground and the red mark.
    for (int y = 280; y < 300 && !blue; ++y)
        for (int x = 205; x < 260 && !blue; ++x)
            blue = shot.pixelColor(x, y).blue() > 200 && shot.pixelColor(x, y).red() < 100;
    EXPECT_TRUE(blue) << "the label beside the second marker";
    widget.SetShowAll(false);
    EXPECT_EQ(QColor(Qt::white), PixelAt(204, 300));
}

TEST_F(CephalometryHelpPictureTest, LabelsMoveAwayFromTheEdges)
{
    struct Case
    {
        QPoint marker;
        QPoint origin;
    };
    // In the 400 by 600 picture a label starts 5 right of and 5 below its marker. Near the left or
    // right edge it shifts 10 inwards, near the top 10 down, near the bottom 5 up. The last case,
    // 49 pixels from both edges, still counts as near.
    const Case cases[] = {
        {{200, 300}, {205, 305}}, {{30, 300}, {40, 305}},  {{380, 300}, {370, 305}},
        {{200, 20}, {205, 30}},   {{200, 580}, {205, 575}}, {{351, 551}, {341, 546}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.origin, widget.LabelOrigin(c.marker.x(), c.marker.y())) << c.marker.x() << "," << c.marker.y();
}

TEST_F(CephalometryHelpPictureTest, MouseCases)
{
    struct Case
    {
        const char* name;
        QPoint mark;       // marker 0 before
        QPoint press;
        QPoint move;       // {-1,-1}: no move
        QPoint markAfter;
        QPoint secondAfter;
    };
    const QPoint none(-1, -1);
    // A picked marker lands on the pointer itself: pressing at (106, 94) and moving to (150, 160)
    // gives (150, 160), without the 6 pixels of offset. Leaving the picture on one axis sends both
    // coordinates to the corner, so (450, 300) becomes (400, 600). A dragged border changes one
    // coordinate only.
    const Case cases[] = {
        // A click away from both handles and the border: the mark at the
        // click, the drag moves the second marker only.
        {"click inside", {100, 100}, {200, 200}, {250, 260}, {200, 200}, {250, 260}},
        {"click only", {100, 100}, {200, 200}, none, {200, 200}, {200, 200}},
        // Within 7 pixels of the mark: picked up and dragged.
        {"mark picked", {100, 100}, {106, 94}, {150, 160}, {150, 160}, {400, 600}},
        {"mark past the picture", {100, 100}, {100, 100}, {450, 300}, {400, 600}, {400, 600}},
        {"mark below the picture", {100, 100}, {100, 100}, {50, 650}, {400, 600}, {400, 600}},
        // The second marker's handle.
        {"second picked", {100, 100}, {396, 596}, {300, 310}, {100, 100}, {300, 310}},
        // On the left border, far from the corners: that edge follows.
        {"left edge", {100, 100}, {100, 300}, {112, 300}, {112, 100}, {400, 600}},
        {"bottom edge", {100, 100}, {250, 600}, {250, 585}, {100, 100}, {400, 585}},
    };
    for (const Case& c : cases) {
        // A new picture puts both markers back to its corners, so no case inherits the drag of the
        // one before.
        widget.SetImage(QImage(400, 600, QImage::Format_RGB32));
        widget.SetPosition(c.mark.x(), c.mark.y());
        Press(widget, c.press);
        if (c.move != none)
            Move(widget, c.move);
        // Checked while the button is still down: the markers follow the press and the move, not
        // the release.
        EXPECT_EQ(c.markAfter, widget.GetPosition()) << c.name;
        EXPECT_EQ(c.secondAfter, widget.GetMarkers()[1]) << c.name;
        Release(widget, c.move != none ? c.move : c.press);
        EXPECT_EQ(Qt::ArrowCursor, widget.cursor().shape()) << c.name;
    }
}

TEST_F(CephalometryHelpPictureTest, TheMiddleButtonAndShowAllChangeNothing)
{
    widget.SetPosition(100, 100);
    Press(widget, QPoint(200, 200), Qt::MiddleButton);
    Release(widget, QPoint(200, 200), Qt::MiddleButton);
    EXPECT_EQ(QPoint(100, 100), widget.GetPosition());

    widget.SetAllMarkers({QPoint(100, 100), QPoint(150, 150), QPoint(10, 10)}, {L"A", L"B", L"C"});
    // Outside show-all this press would pick up marker 0.
    Press(widget, QPoint(100, 100));
    Move(widget, QPoint(300, 300));
    Release(widget, QPoint(300, 300));
    Press(widget, QPoint(220, 240), Qt::RightButton);
    Release(widget, QPoint(220, 240), Qt::RightButton);
    const std::vector<QPoint> expected{QPoint(100, 100), QPoint(150, 150), QPoint(10, 10)};
    EXPECT_EQ(expected, widget.GetMarkers());
}

TEST_F(CephalometryHelpPictureTest, TheCursorFollowsTheHandlesWithoutAButton)
{
    widget.SetPosition(100, 100);
    // The hand appears over both corner handles and on the left border; the inside of the
    // rectangle and the ground outside it keep the arrow.
    const std::pair<QPoint, Qt::CursorShape> cases[] = {
        {{103, 103}, Qt::OpenHandCursor},
        {{398, 598}, Qt::OpenHandCursor},
        {{100, 300}, Qt::OpenHandCursor},
        {{200, 300}, Qt::ArrowCursor},
        {{50, 50}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        Move(widget, c.first, Qt::NoButton);
        EXPECT_EQ(c.second, widget.cursor().shape()) << c.first.x() << "," << c.first.y();
    }
}

} // namespace
