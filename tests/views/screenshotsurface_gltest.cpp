// A view's shot taken right after the view was resized, on the platform that
// keeps a GL widget's window at the size the driver first saw until the
// context is bound again (the offscreen one, which the program's own tests and
// the print commands run on).
#include "views/viewtestsupport.h"

#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace {

// After the view tests' own choice of xcb: this file needs the offscreen platform.
const bool kOffscreenChosen = (qputenv("QT_QPA_PLATFORM", "offscreen"), true);

using namespace Vreo::Components;

TEST(ScreenShotSurface, AShotRightAfterAResizeCoversTheWholeView)
{
    ASSERT_TRUE(kOffscreenChosen);
    ViewTest::UseTestColours();
    std::unique_ptr<Vreo::Studies::Study> study = ViewTest::MakeStudy();
    std::unique_ptr<BaseViewWidget> layout(CreateViewLayout(ViewLayoutKind::kOneView));
    layout->resize(120, 40);
    ViewTest::ShowAndWait(layout.get());
    GLWidget* view = layout->GetViews().front();
    ASSERT_TRUE(view->isValid()) << "no OpenGL context";
    layout->SetStudy(study.get());
    layout->SetActive(true);
    layout->Activate();
    view->updateGL();
    ViewTest::Settle();

    // Larger at once: the shot is the first frame at the new size.
    layout->resize(520, 400);
    ViewTest::Settle();
    ASSERT_GT(view->width(), 400);
    float pixelsPerMillimetre = 0.0f;
    const std::unique_ptr<QImage> shot(
        view->ScreenShot(unsigned(view->width()), unsigned(view->height()), pixelsPerMillimetre));
    ASSERT_NE(nullptr, shot);
    ViewTest::Snapshot(*shot, "shot-after-resize");
    // Every pixel drawn: the background and the two jaws, nothing left over
    // from a frame of the old size.
    const ViewTest::ImageCensus census = ViewTest::Census(*shot);
    const int inside = (shot->width() - 4) * (shot->height() - 4);
    EXPECT_GT(census.upper, 100);
    EXPECT_GT(census.background, inside / 4);
    EXPECT_GT(census.background + census.upper + census.lower, inside * 9 / 10);
    for (const QPoint& corner : {QPoint(3, 3), QPoint(shot->width() - 4, 3), QPoint(3, shot->height() - 4),
                                 QPoint(shot->width() - 4, shot->height() - 4)})
        EXPECT_EQ(ViewTest::Kind::kBackground, ViewTest::Classify(shot->pixel(corner))) << corner.x() << ","
                                                                                          << corner.y();
}

} // namespace
