// What a view renders besides the plain scene: anaglyph stereo, the ruler
// and the distance legend, the section outline through the program's own
// model lookup, screenshots at one and two times the view size (framing,
// seams, orientation, alpha), layout screenshots and the off-screen
// renderer's pixels per millimetre.
#include "viewtestsupport.h"

#include "support/pixelcount.h"

#include "views/glframebufferobject.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"
#include "views/viewmatrix.h"
#include "views/viewrenderflags.h"

#include <QImage>

#include <cmath>
#include <memory>
#include <vector>

using namespace Vreo;
using namespace Vreo::Components;
using ViewTest::Census;
using ViewTest::ImageCensus;

namespace {

// Each test shows a layout on a freshly made study through Show, paints and reads back its view
// through Grab, then judges the pixels. Settings and render flags are shared by the whole process,
// so what one test switches on could change the pictures of the next.
class RenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        // Assigning a default-constructed value resets every flag at once, so a test starts from
        // defaults even if an earlier one left flags set.
        ViewRenderFlags::Instance() = ViewRenderFlags();
        study = ViewTest::MakeStudy();
    }

    void TearDown() override
    {
        // The layout goes first because it was given a raw pointer to the study, which must
        // outlive it.
        layout.reset();
        study.reset();
        ViewRenderFlags::Instance() = ViewRenderFlags();
        auto* settings = ApplicationSettings::Settings::GetInstance();
        settings->ShowRuler = false;
        DocumentTest::ResetHistory();
    }

    // Makes a layout of the wanted type, shows it and attaches the study once the window is up.
    // The fixture owns the result and the returned pointer is only a typed view of it, so a second
    // call destroys the earlier layout and leaves pointers into it dangling.
    template <typename Layout>
    Layout* Show(int width, int height)
    {
        auto* made = new Layout();
        layout.reset(made);
        layout->resize(width, height);
        ViewTest::ShowAndWait(layout.get());
        // A non-fatal check, since the fatal assertions of GoogleTest can only be used in
        // functions returning void.
        EXPECT_TRUE(layout->GetViews().front()->isValid()) << "no OpenGL context";
        layout->SetStudy(study.get());
        layout->SetActive(true);
        layout->Activate();
        ViewTest::Settle();
        return made;
    }

    // Paints synchronously, so the image reflects settings changed just before the call, then
    // makes the view's context current again because the frame buffer is read from the current
    // context.
    QImage Grab(GLWidget* view)
    {
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer();
    }

    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<BaseViewWidget> layout;
};

TEST_F(RenderingTest, StereoGivesOffsetRedAndCyanImages)
{
    ApplicationSettings::Settings::GetInstance()->EyesDistanceInStereoMode = 80;
    // White models light the red, green and blue channels alike, so any red or cyan in the stereo
    // picture comes from the eye separation and not from the model's own colour.
    for (Geometry::GeometryObject* object : study->GetCurrentGeometry()->objects) {
        object->GetState().color = Math::Color(1, 1, 1, 1);
        object->MarkBufferDirty();
    }
    OneViewWidget* one = Show<OneViewWidget>(600, 400);
    GLWidget* view = one->GetFrontView();
    const QImage mono = Grab(view);
    layout->SetStereo(study.get(), true, nullptr);
    const QImage stereo = Grab(view);
    ViewTest::Snapshot(stereo, "stereo");
    // After the frame the eye is back at 0, so no sideways offset is left over for the next
    // drawing.
    EXPECT_EQ(view->GetStereoEye(), 0.0f);
    // Red only where just the left image lies, cyan only where just the right one does.
    long redCount = 0, cyanCount = 0, redX = 0, cyanX = 0;
    for (int y = 0; y < stereo.height(); ++y) {
        for (int x = 0; x < stereo.width(); ++x) {
            const QRgb p = stereo.pixel(x, y);
            // Where both eyes' images overlap all three channels are lit and neither test matches;
            // only the fringes at the silhouettes count.
            if (qRed(p) > 100 && qGreen(p) < 70 && qBlue(p) < 70) {
                ++redCount;
                redX += x;
            } else if (qRed(p) < 70 && qGreen(p) > 100 && qBlue(p) > 100) {
                ++cyanCount;
                cyanX += x;
            }
        }
    }
    ASSERT_GT(redCount, 100);
    ASSERT_GT(cyanCount, 100);
    // Compares the mean columns of the two colours. The absolute value accepts either order of the
    // eyes, but fringes lying on top of each other on average would fail.
    EXPECT_GT(std::abs(double(redX) / redCount - double(cyanX) / cyanCount), 5.0);
    // The mono image has neither.
    int monoColoured = 0;
    // Every second pixel in both directions is enough here, since a coloured fringe would leave
    // many hits and none is allowed.
    for (int y = 0; y < mono.height(); y += 2) {
        for (int x = 0; x < mono.width(); x += 2) {
            const QRgb p = mono.pixel(x, y);
            if (std::abs(qRed(p) - qGreen(p)) > 60 && std::abs(qRed(p) - qBlue(p)) > 60)
                ++monoColoured;
        }
    }
    EXPECT_EQ(monoColoured, 0);
}

TEST(Ruler, StepTable)
{
    struct Row
    {
        float v;
        int step;
        int subdivisions;
    };
    // The rows pin both the steps and their limits: 1000 still gets 50 while 1200 gets 100. Step
    // and subdivisions belong together: 30 in 6 parts and 20 in 4 parts both put a minor tick
    // every 5, and 2 in 4 parts every 0.5.
    for (const Row& row : {Row{1200, 100, 5}, Row{1000, 50, 5}, Row{600, 50, 5}, Row{341, 30, 6}, Row{250, 20, 4},
                           Row{150, 10, 10}, Row{60, 5, 5}, Row{30, 2, 4}, Row{20, 1, 10}, Row{5, 1, 10}}) {
        int step = 0, subdivisions = 0;
        RulerStep(row.v, step, subdivisions);
        EXPECT_EQ(step, row.step) << row.v;
        EXPECT_EQ(subdivisions, row.subdivisions) << row.v;
    }
}

TEST_F(RenderingTest, TheRulerIsDrawnAlongTheTopWithItsPixelsPerMillimetre)
{
    ApplicationSettings::Settings::GetInstance()->ShowRuler = true;
    OneViewWidget* one = Show<OneViewWidget>(900, 500);
    GLWidget* view = one->GetFrontView();
    const QImage image = Grab(view);
    ViewTest::Snapshot(image, "ruler");
    // The base line lies 10 pixels below the top, from x = 10 to width - 20.
    int bright = 0;
    for (int x = 20; x < image.width() - 30; ++x) {
        // Row 9 counts from 0, so it is the tenth row from the top. The channels must also be
        // nearly equal, which keeps coloured model pixels out of the count.
        const QRgb p = image.pixel(x, 9);
        if (qRed(p) > 150 && std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qRed(p) - qBlue(p)) < 8)
            ++bright;
    }
    // The scan covers width - 50 columns, 850 of 900, and more than 820 must be bright, so a few
    // interruptions of the line are tolerated.
    EXPECT_GT(bright, image.width() - 80);
    // The major ticks stand step x pixels-per-millimetre apart.
    const float k = view->GetPixelsPerMillimetre();
    int step = 0, subdivisions = 0;
    // The argument reduces to 1024 / k, the millimetres that 1024 pixels would span. With k =
    // 4.096 that is 250, for which the step is 20; the spacing is then 81.92 pixels and the second
    // major tick falls at 10 + 81.92, rounded to x = 92.
    RulerStep(1024.0f / 900.0f * (900.0f / k), step, subdivisions);
    const float spacing = float(step) * k;
    ASSERT_GT(spacing, 8.0f);
    const int second = int(std::lround(10.0f + spacing));
    // Row 15 lies below the base line, so a bright pixel here belongs to a tick and not to the
    // line itself.
    const QRgb tick = image.pixel(second, 15);
    EXPECT_GT(qRed(tick), 150) << "tick at x = " << second;
}

TEST_F(RenderingTest, TheDistanceLegendNeedsAViewLargerThanFourHundredPixels)
{
    Geometry::Geometry* model = study->GetCurrentGeometry();
    model->parameters.occlusionDisplay = true;
    model->parameters.occlusionMode = 1;
    auto orangeAt = [](const QImage& image) {
        // The legend's orange segment (247, 163, 0) lies 115 to 135 pixels right of width - 250, 20 above the bottom.
        int orange = 0;
        // Measured from the right edge, 115 to 135 past width - 250 becomes width - 135 to width -
        // 115. The box is 7 rows by 20 columns, 140 pixels, of which more than 10 must be orange.
        for (int y = image.height() - 24; y < image.height() - 17; ++y) {
            for (int x = image.width() - 135; x < image.width() - 115; ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 220 && qGreen(p) > 140 && qGreen(p) < 190 && qBlue(p) < 30)
                    ++orange;
            }
        }
        return orange;
    };
    OneViewWidget* one = Show<OneViewWidget>(600, 600);
    const QImage large = Grab(one->GetFrontView());
    ViewTest::Snapshot(large, "legend-600");
    EXPECT_GT(orangeAt(large), 10);
    // The colour scale of the QPainter pass: nine bands at width - 60 to width - 10.
    const QRgb band3 = large.pixel(large.width() - 35, 120 - 10 * 3 + 5);
    // The sample is taken at row 120 - 30 + 5 = 95, half way across the 50-pixel-wide scale and
    // inside the band rather than on its border, so an exact colour can be expected.
    EXPECT_EQ(qRed(band3), 233);
    EXPECT_EQ(qGreen(band3), 68);

    // Show destroys the first layout, so the pointer is taken anew. A view in a layout of 400
    // cannot exceed 400, which checks that the limit itself still gets no legend.
    one = Show<OneViewWidget>(400, 400);
    const QImage small = Grab(one->GetFrontView());
    ViewTest::Snapshot(small, "legend-400");
    EXPECT_EQ(orangeAt(small), 0);
}

// Two hint lines written one under the other: the second line's plate leaves
// the first line whole, its descenders too, as the first line is drawn alone.
TEST_F(RenderingTest, AHintLineLeavesTheLineAboveItWhole)
{
    const QString hint = QStringLiteral("Right mouse click on the model to pick point for superimposition");
    OneViewWidget* one = Show<OneViewWidget>(900, 500);
    GLWidget* view = one->GetFrontView();
    // Both picking modes write the same text, so the number of matching rectangles is the number
    // of hint lines, in the order the view recorded them.
    const auto lines = [view, &hint]() {
        std::vector<QRect> found;
        for (const GLWidget::OverlayText& text : view->GetOverlayTexts()) {
            if (text.text == hint)
                found.push_back(text.rect);
        }
        return found;
    };
    const auto white = &TestSupport::WhitePixelsIn;
    view->SetPickModelPointsForSuperimposition(true);
    const QImage alone = Grab(view);
    const std::vector<QRect> first = lines();
    ASSERT_EQ(first.size(), 1u) << "no hint line";
    // The white pixels of the line drawn alone serve as the reference: with the same text, both
    // lines of the later picture must reach exactly this count.
    const int glyphs = white(alone, first.front());
    ASSERT_GT(glyphs, 100) << "the hint is not drawn where the view wrote it";

    view->SetPickVolumePointsForSuperimposition(true);
    const QImage both = Grab(view);
    ViewTest::Snapshot(both, "two-hint-lines");
    const std::vector<QRect> two = lines();
    ASSERT_EQ(two.size(), 2u) << "not two hint lines";
    EXPECT_EQ(two.front(), first.front()) << "the first line moved";
    EXPECT_GT(two.back().top(), two.front().bottom()) << "the second line overlaps the first";
    EXPECT_EQ(white(both, two.front()), glyphs) << "the second line's plate covers part of the first";
    EXPECT_EQ(white(both, two.back()), glyphs) << "the second line is not drawn whole";
    view->SetPickModelPointsForSuperimposition(false);
    view->SetPickVolumePointsForSuperimposition(false);
}

TEST_F(RenderingTest, TheSectionOutlineShowsThroughTheStudysOwnModelLookup)
{
    OneViewWidget* one = Show<OneViewWidget>(500, 400);
    GLWidget* view = one->GetFrontView();
    view->SetViewType(GLWidget::kLeft, true);
    layout->SetShowModels(false);
    const ImageCensus hidden = Census(Grab(view));
    // With the models hidden the view must hold no jaw colours at all; otherwise the counts below
    // could come from filled surfaces instead of the outline.
    EXPECT_EQ(hidden.upper + hidden.lower, 0) << "models hidden, no outline";
    study->GetCurrentGeometry()->ShowCephalometry(true, false, nullptr);
    layout->SetShowOutline(true);
    const QImage image = Grab(view);
    ViewTest::Snapshot(image, "outline");
    const ImageCensus outline = Census(image);
    EXPECT_GT(outline.upper, 100);
    EXPECT_GT(outline.lower, 100);
    // Lines only: the outline's pixels are far fewer than the filled section's.
    EXPECT_LT(outline.upper + outline.lower, image.width() * image.height() / 20);
}

TEST_F(RenderingTest, ScreenshotsAtOneAndTwoTimesKeepTheFramingWithoutSeamsOrFlips)
{
    OneViewWidget* one = Show<OneViewWidget>(400, 300);
    GLWidget* view = one->GetFrontView();
    view->SetViewType(GLWidget::kAngled, true);
    const QImage grabbed = Grab(view);
    float k1 = 0.0f, k2 = 0.0f;
    std::unique_ptr<QImage> single(view->ScreenShot(400, 300, k1));
    std::unique_ptr<QImage> twice(view->ScreenShot(800, 600, k2));
    ASSERT_NE(single, nullptr);
    ASSERT_NE(twice, nullptr);
    ViewTest::Snapshot(grabbed, "shot-grab");
    ViewTest::Snapshot(*single, "shot-1x");
    ViewTest::Snapshot(*twice, "shot-2x");
    // The factor describes the view's scale and must not depend on the size of the requested
    // image, even though the second one has twice as many pixels each way.
    EXPECT_FLOAT_EQ(k1, k2);
    const ImageCensus g = Census(grabbed);
    const ImageCensus a = Census(*single);
    const ImageCensus b = Census(*twice);
    // Without jaw pixels the boxes compared below would mean nothing. The tolerance of 3 there
    // allows for rounding: column 300 of the single image covers columns 600 and 601 of the double
    // one.
    ASSERT_GT(a.upper, 100);
    // Same framing: the 2x box is twice the 1x box, which is the view's box.
    for (auto pair : {std::make_pair(a.minX, b.minX), std::make_pair(a.maxX, b.maxX), std::make_pair(a.minY, b.minY),
                      std::make_pair(a.maxY, b.maxY)})
        EXPECT_NEAR(2.0 * pair.first, pair.second, 3.0);
    EXPECT_NEAR(a.minX, g.minX, 1);
    EXPECT_NEAR(a.maxY, g.maxY, 1);
    // Not flipped: the upper jaw's box sits where the view shows it.
    EXPECT_NEAR(a.upperMinY, g.upperMinY, 1);
    EXPECT_NEAR(a.upperMaxX, g.upperMaxX, 1);
    // Image rows grow downwards, so the smaller row is the higher one.
    EXPECT_LT(a.upperMinY, (a.minY + a.maxY) / 2) << "upper jaw on top in the angled view";
    // No seams where the tiles meet (x = 400, y = 300 of the 2x image).
    int seams = 0;
    for (int y = 0; y < 600; ++y) {
        // A seam pixel is a change of kind exactly between columns 399 and 400 with two equal
        // pixels on either side. A model edge may happen to fall there too, which is why a few
        // hits are accepted at the end.
        if (ViewTest::Classify(twice->pixel(399, y)) != ViewTest::Classify(twice->pixel(400, y)) &&
            ViewTest::Classify(twice->pixel(398, y)) == ViewTest::Classify(twice->pixel(399, y)) &&
            ViewTest::Classify(twice->pixel(400, y)) == ViewTest::Classify(twice->pixel(401, y)))
            ++seams;
    }
    for (int x = 0; x < 800; ++x) {
        if (ViewTest::Classify(twice->pixel(x, 299)) != ViewTest::Classify(twice->pixel(x, 300)) &&
            ViewTest::Classify(twice->pixel(x, 298)) == ViewTest::Classify(twice->pixel(x, 299)) &&
            ViewTest::Classify(twice->pixel(x, 300)) == ViewTest::Classify(twice->pixel(x, 301)))
            ++seams;
    }
    EXPECT_LT(seams, 6);
}

TEST_F(RenderingTest, AForcedOpaqueScreenshotHasFullAlphaEverywhere)
{
    OneViewWidget* one = Show<OneViewWidget>(300, 200);
    ViewRenderFlags::Instance().forceOpaqueScreenshot = true;
    float k = 0.0f;
    std::unique_ptr<QImage> image(one->GetFrontView()->ScreenShot(600, 400, k));
    ASSERT_NE(image, nullptr);
    one->GetFrontView()->makeCurrent();
    GLFramebufferObject fbo(200, 200, GLWidget::kFront, 1.0f);
    ASSERT_TRUE(fbo.isValid());
    fbo.SetStudy(study.get());
    fbo.RenderView(GLWidget::kFront);
    // Switched on only after the first screenshot, while the opaque flag stays set: the off-screen
    // image must come out opaque even when a transparent background is asked for as well.
    ViewRenderFlags::Instance().transparentBackground = true;
    std::unique_ptr<QImage> offscreen(fbo.ScreenShot(400, 400, k));
    ASSERT_NE(offscreen, nullptr);
    ViewTest::Snapshot(*offscreen, "offscreen-opaque");
    for (const QImage* shot : {image.get(), offscreen.get()}) {
        int translucent = 0;
        for (int y = 0; y < shot->height(); ++y)
            for (int x = 0; x < shot->width(); ++x)
                translucent += qAlpha(shot->pixel(x, y)) != 255 ? 1 : 0;
        EXPECT_EQ(translucent, 0);
    }
    // An empty image could be fully opaque too, so this makes sure that the model was drawn.
    EXPECT_GT(Census(*offscreen).upper, 100);
}

TEST_F(RenderingTest, TheOffscreenPixelsPerMillimetreMatchTheMeasuredWidth)
{
    OneViewWidget* one = Show<OneViewWidget>(300, 200);
    // The frame buffer object needs a current OpenGL context when it is created, and the shown
    // view supplies it.
    one->GetFrontView()->makeCurrent();
    GLFramebufferObject fbo(400, 400, GLWidget::kTop, 1.0f);
    ASSERT_TRUE(fbo.isValid());
    fbo.SetStudy(study.get());
    fbo.RenderView(GLWidget::kTop);
    // The top view leaves out the lower jaw, so the width measured below is that of the upper jaw
    // alone.
    EXPECT_TRUE(fbo.IsUpperJawShown());
    EXPECT_FALSE(fbo.IsLowerJawShown());
    float k = 0.0f;
    std::unique_ptr<QImage> image(fbo.ScreenShot(400, 400, k));
    ASSERT_NE(image, nullptr);
    ViewTest::Snapshot(*image, "offscreen-top");
    const ImageCensus c = Census(*image, 0);
    ASSERT_GT(c.upper, 1000);
    EXPECT_EQ(c.lower, 0);
    // The upper jaw is 40 mm wide along x, which the top view shows across the image.
    const double measured = double(c.upperMaxX - c.upperMinX + 1) / 40.0;
    // Both end columns belong to the jaw, hence the + 1: columns 50 to 349 are 300 pixels, or 7.5
    // per millimetre. The 2 percent allowed is then 0.15, about 6 pixels over the whole width.
    EXPECT_NEAR(measured, k, 0.02 * k);
}

TEST_F(RenderingTest, ALayoutScreenshotPutsEveryViewIntoItsShare)
{
    FourViewWidget* four = Show<FourViewWidget>(800, 600);
    const int w = layout->GetViewWidth();
    const int h = layout->GetViewHeight();
    std::unique_ptr<QImage> image(layout->ScreenShot(2 * w, 2 * h));
    ASSERT_NE(image, nullptr);
    ViewTest::Snapshot(*image, "four-layout-2x");
    EXPECT_EQ(image->width(), 2 * w);
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
    // Multiplying before dividing keeps the integer result exact to a pixel. With w = 800 and a
    // left view 398 wide the split is 1600 * 398 / 800 = 796; the right and lower shares take
    // whatever remains, so the four rectangles cover the image without gaps.
    const int splitX = 2 * w * four->GetLeftView()->width() / w;
    const int splitY = 2 * h * four->GetLeftView()->height() / h;
    const QRect quarters[4] = {QRect(0, 0, splitX, splitY), QRect(splitX, 0, 2 * w - splitX, splitY),
                               QRect(0, splitY, splitX, 2 * h - splitY),
                               QRect(splitX, splitY, 2 * w - splitX, 2 * h - splitY)};
    // Each share is counted on its own, so a view that was left blank or drawn into another's
    // place cannot be hidden by the total.
    for (const QRect& r : quarters) {
        const ImageCensus c = Census(image->copy(r));
        EXPECT_GT(c.upper + c.lower, 500) << r.x() << ", " << r.y();
    }
}

} // namespace
