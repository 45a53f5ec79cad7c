// The view layouts on screen with the two-jaw fixture: every view shows the
// models on the background colour, only the focused view has the frame,
// Top and Bottom show one jaw each, a fitted view is centred and filled, a
// click in another view moves the focus as one undo step, and the matrix
// computed on the CPU is the one GL builds.
#include "viewtestsupport.h"

#include "history/historymanager.h"
#include "opengl/tilerendering.h"
#include "opengl/viewprojection.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"
#include "views/viewmatrix.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace Vreo;
using namespace Vreo::Components;
using ViewTest::Census;
using ViewTest::ImageCensus;

namespace {

// Owns a study and the layout that shows it. SetUp makes only the study; the layout stays null
// until a test calls Show, so Show has to come before any use of a view.
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history manager is a single instance that outlives each test. Steps left in it would
        // carry over into the next one, hence the reset at both ends.
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
    }

    void TearDown() override
    {
        // The layout goes first because Show handed it a raw pointer to the study.
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }

    // Shows the layout of the kind with the study, as the main window does.
    void Show(ViewLayoutKind kind, int width = 900, int height = 600)
    {
        layout.reset(CreateViewLayout(kind));
        // A failed ASSERT returns from Show only, not from the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null or
        // half-prepared layout.
        ASSERT_NE(layout, nullptr);
        layout->resize(width, height);
        ViewTest::ShowAndWait(layout.get());
        ASSERT_TRUE(layout->GetViews().front()->isValid()) << "no OpenGL context";
        layout->SetStudy(nullptr);
        layout->SetStudy(study.get());
        layout->SetActive(true);
        layout->Activate();
        ViewTest::Settle();
    }

    QImage Grab(GLWidget* view)
    {
        // updateGL draws at once instead of queueing a paint, so the image shows the state the
        // test has just set.
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer();
    }

    // Declared before the layout: members are destroyed in reverse order, which keeps the study
    // alive longer than the layout that points to it.
    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<BaseViewWidget> layout;
};

struct LayoutCase
{
    // The name ends up in the test name as well as in the snapshot names, so it must be unique and
    // made of letters, digits or underscores, as GoogleTest requires.
    ViewLayoutKind kind;
    const char* name;
    size_t views;
};

class EveryLayout : public LayoutTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(EveryLayout, EveryViewShowsTheModelsAndOnlyTheFocusedViewHasTheFrame)
{
    ASSERT_NO_FATAL_FAILURE(Show(GetParam().kind));
    ASSERT_EQ(layout->GetViews().size(), GetParam().views);
    ASSERT_NE(layout->GetFocusedView(), nullptr);
    int index = 0;
    for (GLWidget* view : layout->GetViews()) {
        const QImage image = Grab(view);
        ViewTest::Snapshot(image, QString("%1-view%2").arg(GetParam().name).arg(index++));
        const ImageCensus c = Census(image);
        // The two jaws are added together because a view may show just one of them, as Top and
        // Bottom do.
        EXPECT_GT(c.upper + c.lower, 200) << "view type " << view->GetViewType();
        EXPECT_GT(c.background, 1000);
        // The corners inside the frame are background.
        for (const QPoint& p : {QPoint(3, 3), QPoint(image.width() - 4, 3), QPoint(3, image.height() - 4),
                                QPoint(image.width() - 4, image.height() - 4)}) {
            // The samples lie three pixels in from the edge, past the frame. In an image 450 wide
            // they are columns 3 and 446, the last column being 449.
            EXPECT_EQ(ViewTest::Classify(image.pixel(p)), ViewTest::Kind::kBackground)
                << "view type " << view->GetViewType() << " at " << p.x() << ", " << p.y();
        }
        // Comparing the two booleans checks both directions: a missing frame on the focused view
        // fails, and so does a frame on any other view.
        EXPECT_EQ(ViewTest::HasFrame(image), view == layout->GetFocusedView()) << "view type " << view->GetViewType();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryLayout,
                         ::testing::Values(LayoutCase{ViewLayoutKind::kOneView, "one", 1},
                                           LayoutCase{ViewLayoutKind::kTwoViews, "two", 2},
                                           LayoutCase{ViewLayoutKind::kFourViews, "four", 4},
                                           LayoutCase{ViewLayoutKind::kSixViews, "six", 6},
                                           LayoutCase{ViewLayoutKind::kOcclusion, "occlusion", 3}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(LayoutTest, TopShowsOnlyTheUpperJawAndBottomOnlyTheLower)
{
    ASSERT_NO_FATAL_FAILURE(Show(ViewLayoutKind::kSixViews));
    // The cast is unchecked and relies on Show having built the six-view kind just above.
    auto* six = static_cast<SixViewWidget*>(layout.get());
    const ImageCensus top = Census(Grab(six->GetTopView()));
    const ImageCensus bottom = Census(Grab(six->GetBottomView()));
    const ImageCensus front = Census(Grab(six->GetFrontView()));
    EXPECT_GT(top.upper, 500);
    EXPECT_EQ(top.lower, 0);
    EXPECT_GT(bottom.lower, 500);
    EXPECT_EQ(bottom.upper, 0);
    // The front view is the control: it proves that both jaws are loaded and drawn, so the zeros
    // above come from the view and not from a missing model.
    EXPECT_GT(front.upper, 100);
    EXPECT_GT(front.lower, 100);
}

TEST_F(LayoutTest, AFittedViewIsCentredAndFillsTheLimitingDimension)
{
    // A lateral angle makes the fit use every vertex rather than the box corners.
    ApplicationSettings::Settings::GetInstance()->InitialSagitalViewRotation = 5;
    ASSERT_NO_FATAL_FAILURE(Show(ViewLayoutKind::kOneView, 700, 500));
    // The settings object is shared, so the angle goes back to 0 as soon as the layout has been
    // built with it.
    ApplicationSettings::Settings::GetInstance()->InitialSagitalViewRotation = 0;
    // The deep angled view is checked in the orthographic projection: in
    // perspective the step back after the fit moves a deep box off centre.
    struct Case
    {
        int type;
        bool perspective;
    };
    for (const Case& fit : {Case{GLWidget::kFront, true}, Case{GLWidget::kTop, true}, Case{GLWidget::kFront, false},
                            Case{GLWidget::kAngled, false}}) {
        layout->SetPerspective(fit.perspective, nullptr);
        GLWidget* view = layout->GetFocusedView();
        view->SetViewType(fit.type, true);
        const QImage image = Grab(view);
        ViewTest::Snapshot(image, QString("fit-type%1-%2").arg(fit.type).arg(fit.perspective ? "persp" : "ortho"));
        const ImageCensus c = Census(image);
        // A negative maxX means that no model pixel was found, and the centre and fill below would
        // then be meaningless.
        ASSERT_GE(c.maxX, 0) << "type " << fit.type;
        const double cx = 0.5 * (c.minX + c.maxX);
        const double cy = 0.5 * (c.minY + c.maxY);
        EXPECT_NEAR(cx, image.width() / 2.0, 4.0) << "type " << fit.type << " perspective " << fit.perspective;
        EXPECT_NEAR(cy, image.height() / 2.0, 4.0) << "type " << fit.type << " perspective " << fit.perspective;
        // Both bounds are inclusive, hence the + 1. Columns 100 to 599 of 700 are 500 columns, a
        // fill of 0.714, with their centre at 349.5 against the wanted 350.
        const double fillX = double(c.maxX - c.minX + 1) / image.width();
        const double fillY = double(c.maxY - c.minY + 1) / image.height();
        // Only the larger fill is tested, since the other dimension depends on the shape of the
        // model and of the window.
        EXPECT_GT(std::max(fillX, fillY), 0.7) << "type " << fit.type;
        EXPECT_LE(std::max(fillX, fillY), 1.0) << "type " << fit.type;
    }
}

TEST_F(LayoutTest, AClickInAnotherViewMovesTheFocusAsOneUndoStep)
{
    ASSERT_NO_FATAL_FAILURE(Show(ViewLayoutKind::kFourViews));
    auto* four = static_cast<FourViewWidget*>(layout.get());
    // The click proves something only if the focus starts in a different view from the one
    // clicked.
    ASSERT_EQ(layout->GetFocusedView(), four->GetAngledView());
    // The count is taken after Show, so that steps recorded while the layout is set up do not
    // matter.
    const size_t before = History::HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(four->GetLeftView(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ViewTest::Settle();
    EXPECT_EQ(layout->GetFocusedView(), four->GetLeftView());
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), before + 1);
    EXPECT_TRUE(ViewTest::HasFrame(Grab(four->GetLeftView())));
    EXPECT_FALSE(ViewTest::HasFrame(Grab(four->GetAngledView())));
    History::HistoryManager::Instance().Undo();
    EXPECT_EQ(layout->GetFocusedView(), four->GetAngledView());
}

TEST_F(LayoutTest, TheCpuViewMatrixIsTheOneGlBuilds)
{
    ASSERT_NO_FATAL_FAILURE(Show(ViewLayoutKind::kOneView, 640, 480));
    GLWidget* view = layout->GetFocusedView();
    view->makeCurrent();
    for (bool perspective : {true, false}) {
        layout->SetPerspective(perspective, nullptr);
        Math::Matrix rotation;
        // The same angle and axis as in the glRotatef call below; this matrix is the one given to
        // the CPU side.
        OpenGL::ViewProjection::Rotate(rotation, 37.0f, 0.3f, -1.0f, 0.2f);
        Math::Matrix gl;
        const float a = 640.0f / 480.0f;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        if (perspective) {
            // Half the height of the near plane, which lies at distance 1. With a = 1.333 the
            // vertical angle is 30 / a = 22.5 degrees; dividing by 360 instead of 180 halves it to
            // 11.25, so g is about 0.199 and the half width g * a about 0.265.
            const float g = std::tan(30.0f / a * 3.14159f / 360.0f);
            glFrustum(-g * a, g * a, -g, g, 1, 50);
        } else {
            glOrtho(-a, a, -1, 1, 1, 50);
        }
        // GL looks down the negative z axis. This flip lets the translation by +10 below put the
        // model in front of the eye, between the planes at 1 and 50.
        glScalef(1, 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, 10);
        // GL applies the last call first: a point is rotated, panned, scaled by 1.7 and by 0.05,
        // then moved away by 10. The 0.05 and the 10 are not part of ViewMatrixInput, so
        // ComputeViewMatrix has to bring them itself, and a change there must be repeated here.
        glScalef(0.05f, 0.05f, 0.05f);
        glScalef(1.7f, 1.7f, 1.7f);
        glTranslatef(3, -2, 1);
        glRotatef(37.0f, 0.3f, -1.0f, 0.2f);
        Math::Matrix p;
        Math::Matrix mv;
        glGetDoublev(GL_PROJECTION_MATRIX, p.m);
        glGetDoublev(GL_MODELVIEW_MATRIX, mv.m);
        // From here on p holds projection times modelview, the expected result, and no longer the
        // projection alone.
        p.Multiply(mv);

        ViewMatrixInput input;
        input.width = 640;
        input.height = 480;
        input.perspective = perspective;
        input.scale = 1.7f;
        input.pan = Math::Point(3, -2, 1);
        input.rotation = rotation;
        const Math::Matrix cpu = ComputeViewMatrix(input);
        // The tolerance is absolute near zero and grows with the element, because GL may keep its
        // matrices in single precision: an element of 3 may differ by 4e-5.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(cpu.m[i], p.m[i], 1e-5 * (1.0 + std::fabs(p.m[i]))) << "element " << i;
    }
}

} // namespace
