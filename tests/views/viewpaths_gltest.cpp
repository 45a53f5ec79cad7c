// The views' own paths, driven by mouse and wheel events on a view on screen:
// point grabs and drags of the model with one undo step each, the drag
// targets of the model (an articulator point and its label), the clamp rule
// of pinch after wheel, the wheel below one notch, the gingiva kept when a
// click goes into another view, the icon view buttons, the layouts' volume
// flags, the named axes' colours, and the texts the painters hand on.
#include "oneviewtest.h"
#include "viewtestsupport.h"

#include "geometry/geometry.h"
#include "geometry/geometryobserver.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/textlabels.h"
#include "history/historymanager.h"
#include "layers/layercontainer.h"
#include "math/volumepoint.h"
#include "namedmatrices/namedmatricesstate.h"
#include "studies/study.h"
#include "views/custompicturewidget.h"
#include "views/customviewwidget.h"
#include "views/glwidget.h"
#include "views/superimpositionviewwidget.h"
#include "views/viewlayouts.h"

#include <QMouseEvent>
#include <QPinchGesture>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo;
using namespace Vreo::Components;

namespace Vreo {
namespace Components {

// Aims synthetic mouse, wheel and pinch input at views and reads back the model, the camera, the
// undo history and the texts that painting hands out. Pixels to press are found with the view's
// own matrix, either by picking the surface under a pixel or by projecting a model point. An
// observer attached to the model collects the texts during updateGL and must be detached before
// the study goes. Setup is followed by a history reset, so that the undo count covers the tested
// action alone.
class GLWidgetTestAccess
{
public:
    // One scale step with no rotation. The tests call it between StartPinch and EndPinch, as the
    // handler would receive it during a real gesture.
    static void Pinch(GLWidget* view, float factor)
    {
        view->PinchGestureStep(Qt::GestureUpdated, int(QPinchGesture::ScaleFactorChanged), factor, 0.0f);
    }
    // A factor of 1 leaves the scale alone, so starting and ending a gesture add no zoom of their
    // own.
    static void StartPinch(GLWidget* view) { view->PinchGestureStep(Qt::GestureStarted, 0, 1.0f, 0.0f); }
    static void EndPinch(GLWidget* view) { view->PinchGestureStep(Qt::GestureFinished, 0, 1.0f, 0.0f); }
    // Writes the camera directly: no event, no clamp and no undo step.
    static void SetScale(GLWidget* view, float scale) { view->camera.scale = scale; }
};

} // namespace Components
} // namespace Vreo

namespace {

// The texts a model hands to its observers while a view paints it.
class TextObserver : public Geometry::GeometryObserver
{
public:
    // One DrawTextAt call as it came in. The position is in view coordinates, where the view spans
    // -1 to 1 along each axis.
    struct Text
    {
        float x;
        float y;
        std::wstring text;
        int colour;
    };
    // One DrawText3D call: the first point is the projected anchor, the second the place of the
    // frame.
    struct Callout
    {
        double x1, y1, x2, y2;
        std::list<std::wstring> lines;
        int colour, size, flag;
    };

    // Notices these tests do not look at are accepted and dropped.
    void GeometryRepaint() override {}
    void GeometryObjectsRepaint() override {}
    void UpdateComponents() override {}
    void LayersChanged() override {}
    void PicturesChanged() override {}
    void SetViewCamera(const Math::Point&, const Math::Point&, float, History::HistorySet*) override {}
    void SetFocusedViewCamera(const Math::Point&, const Math::Point&, float, History::HistorySet*) override {}
    void SetViewCameraOfView(const Math::Point&, const Math::Point&, float, int, History::HistorySet*) override {}
    void SetJawsVisibilityOfView(bool, bool, int, History::HistorySet*) override {}
    void SetJawsVisibility(bool, bool, History::HistorySet*) override {}
    void ScaledViewRequest(int, int, int) override {}
    void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                    int size, int flag) override
    {
        callouts.push_back({x1, y1, x2, y2, lines, colour, size, flag});
    }
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override
    {
        texts.push_back({x, y, text, colour});
    }
    void DrawTextAtPixel(int, int, const std::wstring&, int) override {}
    // A constant width keeps the expected positions independent of the fonts on the machine.
    int TextWidth(int) override { return 0; }
    void GeometryModified() override {}
    void FloatingWindowsUpdate() override {}
    void TabValueChanged(int) override {}
    void TabValueChanged2(int) override {}
    void SelectedImplantChanged(int) override {}

    // The texts that start with the prefix.
    QStringList Starting(const QString& prefix) const
    {
        // Painting order and repeats are kept, so last() is the newest label and the size tells
        // how often it was painted.
        QStringList found;
        for (const Text& t : texts) {
            const QString text = QString::fromStdWString(t.text);
            if (text.startsWith(prefix))
                found << text;
        }
        return found;
    }

    std::vector<Text> texts;
    std::vector<Callout> callouts;
};

class ViewPathsTest : public ViewTest::OneViewTest
{
protected:
    void TearDown() override
    {
        // Detached while the model still exists; the base class's TearDown comes after. A test
        // that never called Observe leaves the pointer null and skips this.
        if (observed != nullptr)
            observed->RemoveObserver(&observer);
        ViewTest::OneViewTest::TearDown();
    }

    void Observe(Geometry::Geometry* model)
    {
        // One model is remembered. A second call with another model would leave the first one with
        // an observer that TearDown does not remove.
        observed = model;
        model->AddObserver(&observer);
    }

    // The surface point under a pixel of the view.
    bool SurfaceAt(int px, int py, Math::GeometryObjectPoint& hit)
    {
        // The same matrix as in PixelOf, so a picked point projects back close to the pixel it was
        // picked at. The result is false when nothing lies under the pixel.
        Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        float x = 0.0f;
        float y = 0.0f;
        view->ScreenToView(px, py, x, y);
        return view->PickObjectPoint(x, y, m, hit);
    }

    // The pixel where a point of the model (in the coordinates of the object
    // of the code, or the model's own with matrix) lies on the view.
    QPoint PixelOf(const Math::Point& point, const Math::Matrix& objectMatrix)
    {
        Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        // The object matrix is applied to the point first and the view matrix after it.
        m.Multiply(objectMatrix);
        const Math::Point p = point.Transform(m);
        const int hw = view->width() / 2;
        const int hh = view->height() / 2;
        // View coordinates become pixels about the centre, with y turned over because rows count
        // downwards. In a view of 600 by 400, (0.5, 0.5) gives (450, 100).
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    void Drag(const QPoint& from, const QPoint& to)
    {
        Mouse(QEvent::MouseButtonPress, from.x(), from.y(), Qt::LeftButton);
        // A stop half-way makes the drag two moves, so a step recorded per move would show up as a
        // count of 2.
        const QPoint middle = (from + to) / 2;
        Mouse(QEvent::MouseMove, middle.x(), middle.y(), Qt::LeftButton);
        Mouse(QEvent::MouseMove, to.x(), to.y(), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to.x(), to.y(), Qt::LeftButton);
    }

    void Wheel(int delta)
    {
        // The angle delta is vertical, with 120 to a notch. There is no pixel delta, as from a
        // plain mouse wheel.
        QWheelEvent event(QPointF(300, 200), view->mapToGlobal(QPoint(300, 200)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    TextObserver observer;
    Geometry::Geometry* observed = nullptr;
};

bool Near(const Math::Point& a, const Math::Point& b, float tolerance = 1e-3f)
{
    // Compared axis by axis, so the tolerance describes a box and not a sphere. The comparison is
    // strict, and a NaN coordinate makes it false.
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

// ---- Point grabs ----

TEST_F(ViewPathsTest, AGrabbedPointFollowsTheMouseOverTheModelAsOneUndoStep)
{
    enum List { kMarked, kPair };
    for (List list : {kMarked, kPair}) {
        SCOPED_TRACE(list == kMarked ? "marked object point" : "superimposition pair point");
        // Reset in each pass, so that the expected count of 1 belongs to this list alone.
        DocumentTest::ResetHistory();
        Math::GeometryObjectPoint start;
        Math::GeometryObjectPoint target;
        ASSERT_TRUE(SurfaceAt(300, 200, start));
        // The target is picked before the drag, while the camera is still as the drag will find
        // it.
        ASSERT_TRUE(SurfaceAt(340, 215, target));
        // A reference to the model's own list, so later checks see what the drag and the undo did
        // to it.
        std::vector<Math::GeometryObjectPoint>& points =
            list == kMarked ? Model()->parameters.objectPoints : Model()->parameters.firstSuperimpositionPoints;
        points = {start};
        // The pairs are grabbed in views that allow volume picking (the superimposition's).
        view->SetVolumePickingAllowed(list == kPair);
        const Math::Matrix rotation = view->GetRotation();
        // The press is aimed at the place where the stored point projects to, using the matrix of
        // the object it lies on.
        const QPoint from = PixelOf(start.point, Model()->GetGeometryObjectMatrix(start.objectType));

        Drag(from, QPoint(340, 215));
        ASSERT_EQ(points.size(), 1u);
        // Half a unit is allowed, since the pixel positions are rounded on the way.
        EXPECT_TRUE(Near(points[0].point, target.point, 0.5f))
            << points[0].point.x << " " << points[0].point.y << " " << points[0].point.z;
        // The point also takes over the code of the object under the mouse, as it may have crossed
        // onto another one.
        EXPECT_EQ(points[0].objectType, target.objectType);
        EXPECT_TRUE(view->GetRotation() == rotation) << "the grab started a camera drag";
        EXPECT_EQ(History().GetUndoCount(), 1u);
        History().Undo();
        EXPECT_TRUE(Near(points[0].point, start.point)) << "undo did not give the point back";
        // Both passes put their point at the same place. One left over from the first would lie
        // under the mouse in the second.
        points.clear();
    }
}

TEST_F(ViewPathsTest, AGrabbedMeasurementOrGuideLinePointIsOneUndoStep)
{
    Geometry::Geometry* model = Model();
    model->display.measurementsShown[0] = true;
    Math::GeometryObjectPoint start;
    Math::GeometryObjectPoint other;
    Math::GeometryObjectPoint target;
    // All three points are picked before anything is added to the model.
    ASSERT_TRUE(SurfaceAt(300, 200, start));
    ASSERT_TRUE(SurfaceAt(250, 180, other));
    ASSERT_TRUE(SurfaceAt(340, 215, target));
    enum Kind { kMeasurement, kGuideLine };
    for (Kind kind : {kMeasurement, kGuideLine}) {
        SCOPED_TRACE(kind == kMeasurement ? "measurement point" : "guide line point");
        DocumentTest::ResetHistory();
        // Read again after each change: undo exchanges the records.
        std::function<Math::Point()> moved;
        if (kind == kMeasurement) {
            auto* measurement = new Measurements::PointToPointMeasurement(model, L"m", start, 0);
            measurement->data.points[1] = other;
            // The constructor is given the first point only. Filling in the second and marking it
            // as picked makes the measurement complete, so the press grabs a point instead of
            // placing one.
            measurement->data.picked[1] = true;
            model->measurements.push_back(measurement);
            model->parameters.selectedMeasurement = 0;
            moved = [measurement]() { return measurement->data.points[0].point; };
        } else {
            // The first pass leaves its measurement in the model, and the undo has put its point
            // back on the same start. Deselecting it leaves the guide line's point as the one to
            // be grabbed.
            model->parameters.selectedMeasurement = -1;
            model->guideLines.push_back(new Measurements::GuideLine(model, L"g", start));
            moved = [model]() { return model->guideLines.back()->data.points[0].point; };
        }
        const QPoint from = PixelOf(start.point, model->GetGeometryObjectMatrix(start.objectType));
        Drag(from, QPoint(340, 215));
        EXPECT_TRUE(Near(moved(), target.point, 0.5f)) << moved().x << " " << moved().y << " " << moved().z;
        EXPECT_EQ(History().GetUndoCount(), 1u);
        History().Undo();
        EXPECT_TRUE(Near(moved(), start.point)) << "undo did not give the point back";
    }
}

TEST_F(ViewPathsTest, APressBesideThePointsTurnsTheCameraAndMovesNoPoint)
{
    Math::GeometryObjectPoint start;
    ASSERT_TRUE(SurfaceAt(300, 200, start));
    Model()->parameters.objectPoints = {start};
    const Math::Matrix rotation = view->GetRotation();
    // The press lies 30 pixels off the point in both directions. It must therefore count as a
    // camera drag, the opposite of the grabs above, where the rotation had to stay.
    Drag(QPoint(330, 230), QPoint(360, 250));
    EXPECT_TRUE(Near(Model()->parameters.objectPoints[0].point, start.point));
    EXPECT_FALSE(view->GetRotation() == rotation);
}

// ---- Drag targets: the articulator points of the condyle tool ----

TEST_F(ViewPathsTest, TheCondyleToolsPointIsDraggedByItsArmAndItsLabelShowsTheDistance)
{
    Geometry::Geometry* model = Model();
    Observe(model);
    model->StartCondylePicking();
    model->parameters.firstCondylePoint = Math::Point(15.0f, 0.0f, 10.0f);
    // After the tool is started and the point set, so that neither enters the undo count.
    DocumentTest::ResetHistory();
    Math::Matrix global = model->parameters.globalMatrix;
    Math::Matrix toModel = global;
    // The condyle point is stored with the global matrix applied. The inverse brings it into the
    // model's own axes, where the arm is parallel to z and the movement can be checked per axis.
    toModel.Invert();
    const Math::Point condyle = model->parameters.firstCondylePoint;
    // Half-way along the arm that runs from the point along the model's -z,
    // dragged along it on the screen.
    const Math::Point inModel = condyle.Transform(toModel);
    const QPoint arm = PixelOf(inModel + Math::Point(0.0f, 0.0f, -10.0f), global);
    // The screen vector that stands for 10 units along the arm. Passing the global matrix to
    // PixelOf undoes the inverse above.
    const QPoint along = PixelOf(inModel + Math::Point(0.0f, 0.0f, -20.0f), global) - arm;
    // Seen end-on, the arm would shrink to almost one pixel and the mouse could not express a
    // movement along it.
    ASSERT_GT(along.manhattanLength(), 10) << "the arm is not seen from the side";
    const Math::Matrix rotation = view->GetRotation();

    // The drag is spelled out instead of using Drag because the distance and the label must be
    // read while the button is still down.
    Mouse(QEvent::MouseButtonPress, arm.x(), arm.y(), Qt::LeftButton);
    Mouse(QEvent::MouseMove, arm.x() + along.x() / 2, arm.y() + along.y() / 2, Qt::LeftButton);
    // Labels painted up to here would mix with those of the final position.
    observer.texts.clear();
    const QPoint end = arm + along;
    Mouse(QEvent::MouseMove, end.x(), end.y(), Qt::LeftButton);
    const Math::Point moved = model->parameters.firstCondylePoint.Transform(toModel);
    // Copied before the release, because the finished drag no longer shows a distance.
    const float distance = model->drag.distance;
    view->updateGL();
    const QStringList labels = observer.Starting(QStringLiteral("Right Condyle"));
    Mouse(QEvent::MouseButtonRelease, end.x(), end.y(), Qt::LeftButton);

    // Along the model's z only, towards the arm's end.
    EXPECT_NEAR(moved.x, inModel.x, 1e-3f);
    EXPECT_NEAR(moved.y, inModel.y, 1e-3f);
    EXPECT_LT(moved.z, inModel.z - 0.5f) << "the point did not follow the arm";
    EXPECT_GT(std::fabs(distance), 0.5f);
    EXPECT_TRUE(view->GetRotation() == rotation) << "the grab started a camera drag";
    ASSERT_FALSE(labels.isEmpty());
    // The label carries the drag's own distance with two decimals; 9.5 would read "Right Condyle
    // (9.50 mm)".
    EXPECT_EQ(labels.last(), QString::asprintf("Right Condyle (%.2f mm)", double(distance)));
    EXPECT_EQ(History().GetUndoCount(), 1u);

    // After the release the label loses the distance; undo gives the point back.
    observer.texts.clear();
    view->updateGL();
    // The whole list is compared, so exactly one such label may be painted, and without a
    // distance.
    EXPECT_EQ(observer.Starting(QStringLiteral("Right Condyle")), QStringList{QStringLiteral("Right Condyle")});
    History().Undo();
    EXPECT_TRUE(Near(model->parameters.firstCondylePoint, condyle));
}

TEST_F(ViewPathsTest, TheArticulatorIsPaintedByTheCondyleToolsByteNotByTheTabsSwitch)
{
    Geometry::Geometry* model = Model();
    Observe(model);
    struct Case
    {
        bool toolByte;
        bool tabSwitch;
        int labels;
    };
    // All four combinations are tried. The count follows the tool's byte and is the same for both
    // values of the tab's switch. The 2 stands for one right and one left label.
    for (const Case& c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 2}, Case{true, true, 2}}) {
        SCOPED_TRACE(testing::Message() << "tool " << c.toolByte << " tab " << c.tabSwitch);
        // Both flags are written straight into the model, so the painting is tested without the
        // tool or the tab taking part.
        model->interaction.articulatorDisplay = c.toolByte;
        model->display.virtualArticulatorShown = c.tabSwitch;
        observer.texts.clear();
        view->updateGL();
        EXPECT_EQ(observer.Starting(QStringLiteral("Right Condyle")).size() +
                      observer.Starting(QStringLiteral("Left Condyle")).size(),
                  c.labels);
    }
}

// ---- Wheel and pinch ----

TEST_F(ViewPathsTest, APinchAfterAWheelZoomPastTheDragLimitKeepsOneClampRule)
{
    struct Case
    {
        const char* name;
        int wheel;    // wheel delta first
        float factor; // then one pinch step
        float expected;
    };
    // Forty notches add 40 * 0.05 = 2 in the exponent, which gives about 7.39: above the pinch
    // limit of 5, but within the wheel's.
    const float wheeled = std::exp(2.0f); // 40 notches of 0.05 from scale 1
    // The pinch limit stops growth but does not pull back a scale already above it. From 7.39, a
    // factor of 0.9 gives 6.65, still above 5 and accepted. A factor of 2 would give 14.8, and the
    // scale stays at 7.39 instead of jumping down to 5. From 1, the factors 20 and 0.001 end at
    // the limits.
    const Case cases[] = {
        {"pinching out from a wheel zoom of 7.4 goes on from there", 40 * 120, 0.9f, wheeled * 0.9f},
        {"pinching in keeps the wheel's scale", 40 * 120, 2.0f, wheeled},
        {"below the limit a pinch stops at 5", 0, 20.0f, 5.0f},
        {"and at 0.1", 0, 0.001f, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 1, whatever scale the one before left.
        GLWidgetTestAccess::SetScale(view, 1.0f);
        if (c.wheel != 0)
            Wheel(c.wheel);
        if (c.wheel != 0) {
            EXPECT_NEAR(view->GetScale(), wheeled, 1e-3f);
        }
        // Started after the wheel, so the gesture begins from the wheel's scale.
        GLWidgetTestAccess::StartPinch(view);
        GLWidgetTestAccess::Pinch(view, c.factor);
        GLWidgetTestAccess::EndPinch(view);
        EXPECT_NEAR(view->GetScale(), c.expected, 1e-3f);
    }
}

TEST_F(ViewPathsTest, AWheelEventBelowOneNotchRecordsNothing)
{
    struct Case
    {
        int delta;
        size_t steps;
        float scale;
    };
    // The delta is cut to whole notches towards zero: 60 and -119 give none, while -240 gives two
    // and the scale exp(-0.1), about 0.905. Rounding down would turn -119 into a full notch, which
    // this case rules out. Without a notch there must be no undo step either.
    for (const Case& c : {Case{60, 0, 1.0f}, Case{-119, 0, 1.0f}, Case{120, 1, std::exp(0.05f)},
                          Case{-240, 1, std::exp(-0.1f)}}) {
        SCOPED_TRACE(c.delta);
        DocumentTest::ResetHistory();
        GLWidgetTestAccess::SetScale(view, 1.0f);
        Wheel(c.delta);
        EXPECT_EQ(History().GetUndoCount(), c.steps);
        EXPECT_NEAR(view->GetScale(), c.scale, 1e-4f);
    }
}

// ---- The icon view buttons ----

TEST_F(ViewPathsTest, TheIconViewButtonsTurnTheViewAsOneUndoStep)
{
    // The test is about the icon group, so it stops if the view offers none.
    ASSERT_TRUE(view->HasAlternateViewButtons());
    view->updateGL();
    const int w = view->width();
    const int h = view->height();
    // The icons from the right: bottom, top, right, left, back, front; button
    // i of the group stands for view type 5 - i.
    struct Case
    {
        int icon;
        int viewType;
    };
    // The first, the third and the last icon from the right: 5 - 0 = 5, 5 - 2 = 3 and 5 - 5 = 0.
    for (const Case& c : {Case{0, 5}, Case{2, 3}, Case{5, 0}}) {
        SCOPED_TRACE(c.icon);
        DocumentTest::ResetHistory();
        // The same start for each icon, so a turn left by the case before cannot pass for the
        // result of this click.
        view->SetViewType(GLWidget::kLeft, true);
        const Math::Matrix before = view->GetRotation();
        // Icons follow each other every 20 pixels from the right edge, and 8 pixels lead from an
        // icon's corner to its middle. For icon 2 in a view of 600 by 400, this gives (536, 366).
        const QPoint centre(w - 32 - 20 * c.icon + 8, h - 42 + 8);
        Mouse(QEvent::MouseButtonPress, centre.x(), centre.y(), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, centre.x(), centre.y(), Qt::LeftButton);
        const Math::Matrix turned = view->GetRotation();
        EXPECT_EQ(History().GetUndoCount(), 1u);
        History().Undo();
        EXPECT_TRUE(view->GetRotation() == before);
        // The expected rotation comes from setting the type directly, after the undo has removed
        // the click's effect. The two ways must end in the same matrix.
        view->SetViewType(c.viewType, true);
        EXPECT_TRUE(view->GetRotation() == turned) << "the icon gave another view";
    }
    // The letter buttons are not drawn: their place does nothing.
    DocumentTest::ResetHistory();
    view->SetViewType(GLWidget::kLeft, true);
    const Math::Matrix before = view->GetRotation();
    Mouse(QEvent::MouseButtonPress, w - 12, h - 14, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, w - 12, h - 14, Qt::RightButton);
    EXPECT_TRUE(view->GetRotation() == before);
}

// ---- The named axes ----

TEST_F(ViewPathsTest, TheCoordinateAxesDrawTheAxialAxisYellow)
{
    auto* settings = ApplicationSettings::Settings::GetInstance();
    settings->ShowCoordinate = true;
    view->updateGL();
    view->makeCurrent();
    const QImage image = view->grabFrameBuffer();
    // Switched off as soon as the frame is taken, ahead of the checks, because the settings are
    // shared with the other tests.
    settings->ShowCoordinate = false;
    ViewTest::Snapshot(image, QStringLiteral("viewpaths_axes"));
    int yellow = 0;
    int green = 0;
    int red = 0;
    int blue = 0;
    // The axes' corner: a quarter of the view from the bottom left.
    for (int y = image.height() / 2; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() / 3; ++x) {
            const QRgb p = image.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The four classes exclude each other and leave a gap between 80 and 150, so blended
            // pixels at the edge of a line are counted nowhere instead of in a wrong class.
            if (r > 150 && g > 150 && b < 80)
                ++yellow;
            else if (g > 150 && r < 80 && b < 80)
                ++green;
            else if (r > 150 && g < 80 && b < 80)
                ++red;
            else if (b > 150 && r < 80 && g < 80)
                ++blue;
        }
    }
    EXPECT_GT(yellow, 0);
    // One axis has to be yellow in place of green, so a single pure green pixel fails the test.
    EXPECT_EQ(green, 0);
    EXPECT_GT(red + blue, 0) << "no axes drawn";
}

// ---- The texts the painters hand on ----

TEST_F(ViewPathsTest, TextLabelsAreAnchoredBelowAndLeftOfTheirPoint)
{
    // The matrix calls below act on the current OpenGL context.
    view->makeCurrent();
    // About 1.386, the length of a step of 0.8 along each of the three axes. It is the part of the
    // offset that grows with the zoom.
    const double s = std::sqrt(3.0 * 0.8 * 0.8);
    struct Case
    {
        const char* name;
        float scale;
        Math::Point anchor;
        std::wstring text;
        float x, y;
    };
    // To the left it is 0.01 per character: five give -0.05, and two from 0.3 give 0.28. Downwards
    // it is the step times the zoom plus a fixed 0.05: 1.436 at zoom 1 and 2.821 at zoom 2. The
    // third case subtracts the same 1.436 from the anchor's y of 0.2.
    const Case cases[] = {
        {"an empty text straight below", 1.0f, Math::Point(0, 0, 0), L"", 0.0f, float(-(s + 0.05))},
        {"five characters 0.05 left", 1.0f, Math::Point(0, 0, 0), L"abcde", -0.05f, float(-(s + 0.05))},
        {"away from the origin", 1.0f, Math::Point(0.3f, 0.2f, 0), L"ab", 0.28f, float(0.2 - (s + 0.05))},
        {"the step grows with the zoom", 2.0f, Math::Point(0, 0, 0), L"a", -0.01f, float(-(2 * s + 0.05))},
    };
    Geometry::Geometry* model = Model();
    Observe(model);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        observer.texts.clear();
        // With both matrices at identity, model coordinates equal view coordinates, and the scale
        // below is the entire zoom.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glScalef(c.scale, c.scale, c.scale);
        Geometry::DrawTextLabel(c.anchor, c.text, 0x00FFFF, model);
        // One label gives one text. This must hold before the first entry is read.
        ASSERT_EQ(observer.texts.size(), 1u);
        EXPECT_NEAR(observer.texts[0].x, c.x, 1e-4f);
        EXPECT_NEAR(observer.texts[0].y, c.y, 1e-4f);
        EXPECT_EQ(observer.texts[0].text, c.text);
        EXPECT_EQ(observer.texts[0].colour, 0x00FFFF);
    }
    // Without a document nothing is drawn and the matrix stack is as it was.
    observer.texts.clear();
    GLint depth = 0;
    // The stack depth shows whether a label that returns early has left a pushed matrix behind,
    // which would disturb whatever is painted next.
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    Geometry::DrawTextLabel(Math::Point(1, 1, 1), L"none", 0, nullptr);
    Geometry::DrawCalloutLabel(Math::Point(1, 1, 1), Math::Point(0, 0, 0), {L"none"}, 0, nullptr, 15, 0);
    GLint after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
    EXPECT_EQ(after, depth);
    EXPECT_TRUE(observer.texts.empty());
    EXPECT_TRUE(observer.callouts.empty());

    // A callout joins the projected anchor to the frame at the label point.
    glLoadIdentity();
    Geometry::DrawCalloutLabel(Math::Point(0.5f, 0, 0), Math::Point(0, 0.5f, 0), {L"first", L"second"}, 0xFF, model,
                               15, 3);
    ASSERT_EQ(observer.callouts.size(), 1u);
    const TextObserver::Callout& callout = observer.callouts[0];
    // The anchor comes first and the label point second. Swapped ends would give 0 where 0.5 is
    // expected.
    EXPECT_NEAR(callout.x1, 0.5, 1e-6);
    EXPECT_NEAR(callout.y1, 0.0, 1e-6);
    EXPECT_NEAR(callout.x2, 0.0, 1e-6);
    EXPECT_NEAR(callout.y2, 0.5, 1e-6);
    EXPECT_EQ(callout.lines, (std::list<std::wstring>{L"first", L"second"}));
    EXPECT_EQ(callout.colour, 0xFF);
    // The size and the last argument reach the observer unchanged.
    EXPECT_EQ(callout.size, 15);
    EXPECT_EQ(callout.flag, 3);
}

TEST_F(ViewPathsTest, AtTheFinalSetupTheMovedTeethGetTheirWarningDots)
{
    Geometry::Geometry* model = Model();
    Vreo::NamedMatrices::NamedMatricesState sets;
    sets.names = {{1, L"Initial position"}, {2, L"Manual setup"}};
    // Movement is measured from the initial set to the current one, so the two ids must differ.
    sets.initialSetId = 1;
    sets.currentSetId = 2;
    model->SetNamedMatricesState(sets);
    struct Case
    {
        int32_t code; // tooth 11 moved 5 mm, tooth 36 turned 35 degrees about x
        Math::Matrix movement;
        float distance;
        float angle;
    };
    Math::Matrix moved;
    moved.Translate(5, 0, 0);
    Math::Matrix turned;
    turned.RotateX(35);
    // The turn moves the farthest tooth point, (0, 2, 11), along a chord.
    const float chord = float(2.0 * std::sqrt(125.0) * std::sin(17.5 * M_PI / 180.0));
    const Case cases[] = {{0x0B00, moved, 5.0f, 0.0f}, {0x12400, turned, chord, 35.0f}};
    for (const Case& c : cases) {
        Geometry::GeometryObject* tooth =
            ViewTest::AddMesh(*model, c.code, ViewTest::BoxMesh(Math::Point(-1, -1, 0), Math::Point(1, 1, 12)),
                              Math::Color(0.9f, 0.9f, 0.9f, 1.0f));
        // The movement is the tooth's present matrix, and the identity stored under set 1 is where
        // it started. Their difference is what the test expects to be measured.
        tooth->SetMatrix(c.movement);
        tooth->GetNamedMatrices().SetMatrix(1, Math::Matrix(), nullptr);
        // A ready tooth axis from (0, 0, 10) to the origin; tooth point 0 off
        // the axis spans its plane.
        Brackets::Bracket& record = model->brackets[Geometry::Geometry::GetToothNumberIndex(c.code)];
        record.settings.derivedPoints[0].point = Math::Point(0, 0, 10);
        record.settings.derivedPoints[1].point = Math::Point(0, 0, 0);
        record.settings.referenceEntries[0].point = Math::Point(1, 0, 0);
        record.settings.referenceEntries[1].point = Math::Point(-1, 0, 0);
        record.settings.toothPoints[0].point = Math::Point(1, 0, 8);
        record.settings.toothPoints[1].point = Math::Point(0, 0, 11);
        // The farthest of the three tooth points from the x axis, so it decides the distance of
        // the turned tooth. For the shifted tooth the choice does not matter, as its points all
        // move by 5.
        record.settings.toothPoints[2].point = Math::Point(0, 2, 11);
        record.settings.axisReady = true;
    }
    // Set after both teeth have their axes and matrices, because reaching the stage takes the
    // measurements.
    model->SetSetupStage(1000, false);
    // Reaching the final stage measures the moved teeth.
    EXPECT_EQ(model->gapLabels.movementRanges.size(), 2u);
    model->parameters.calculatePenetration = true;
    model->parameters.objectSelectionMode = true;
    // Selecting the shifted tooth makes its values the expected ones for the selected range below.
    model->parameters.selectedObjectId = 0x0B00;

    Geometry::Geometry::SetupMovementRange upper, lower, selected;
    model->GetSetupMovementRanges(upper, lower, selected);
    // Still two entries: asking for the ranges replaces the measurements and does not add to them.
    ASSERT_EQ(model->gapLabels.movementRanges.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // at() throws for a tooth that was not measured, where operator[] would quietly insert
        // zeros.
        const std::pair<float, float> range = model->gapLabels.movementRanges.at(c.code);
        EXPECT_NEAR(range.first, c.distance, 1e-3f);
        EXPECT_NEAR(range.second, c.angle, 0.05f);
    }
    // The turn is kept as the cosine of its angle, so the smallest value belongs to the largest
    // turn: 1 for the shifted tooth and about 0.819 for 35 degrees.
    EXPECT_NEAR(upper.largestDistance, 5.0f, 1e-3f);
    EXPECT_NEAR(upper.smallestDot, 1.0f, 1e-5f);
    EXPECT_NEAR(lower.smallestDot, std::cos(35.0 * M_PI / 180.0), 1e-4);
    EXPECT_NEAR(selected.largestDistance, 5.0f, 1e-3f);
    // The shown stage is as it was.
    EXPECT_EQ(model->GetSetupStage(), 1000);
    EXPECT_EQ(model->setup.setupProgress, 1000);

    // Seen from no preset view only the selected tooth keeps its red dot,
    // 2 mm above its centre.
    Observe(model);
    view->makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // With this scale alone in the matrices, the result can be worked out by hand: the tooth's
    // centre, moved to x = 5, appears at 5 * 0.05 = 0.25.
    glScalef(0.05f, 0.05f, 0.05f);
    observer.callouts.clear();
    model->PaintToothGapLabels();
    // Both teeth were measured with a movement, but just the selected one may get a dot here.
    ASSERT_EQ(observer.callouts.size(), 1u);
    const TextObserver::Callout& dot = observer.callouts[0];
    // A dot is a callout with one empty line, which is not the same as a callout with no lines.
    EXPECT_EQ(dot.lines, std::list<std::wstring>{std::wstring()});
    EXPECT_EQ(dot.colour, 0x0000FF);
    EXPECT_EQ(dot.flag, 0x0000FF);
    EXPECT_EQ(dot.size, 10);
    EXPECT_NEAR(dot.x1, 0.25, 1e-4);
    // The 2 mm go along z, which this view looks straight along, so they do not show as a
    // difference in y.
    EXPECT_NEAR(dot.y2 - dot.y1, 0.0, 1e-4);
}

TEST_F(ViewPathsTest, AMarkerSitsLowerInModeOneByTheZoomStep)
{
    view->makeCurrent();
    Geometry::Geometry* model = Model();
    Observe(model);
    const double s = std::sqrt(3.0 * 0.8 * 0.8);
    struct Case
    {
        int mode;
        float y;
    };
    // Mode 1 uses the text labels' offset, 1.386 + 0.05 = 1.436 at zoom 1. Modes 0 and 2 share a
    // small fixed step of 0.02.
    for (const Case& c : {Case{1, float(-(s + 0.05))}, Case{0, -0.02f}, Case{2, -0.02f}}) {
        SCOPED_TRACE(c.mode);
        observer.texts.clear();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        model->PaintMarker(Math::Point(0, 0, 0), L"0123456789", 0xFF0000, c.mode);
        ASSERT_EQ(observer.texts.size(), 1u);
        // Ten characters at 0.01 each, the same in the three modes.
        EXPECT_NEAR(observer.texts[0].x, -0.1f, 1e-4f);
        EXPECT_NEAR(observer.texts[0].y, c.y, 1e-4f);
    }
}

TEST_F(ViewPathsTest, SuperimpositionPointsAreNumberedFromOne)
{
    Geometry::Geometry* model = Model();
    Observe(model);
    Math::GeometryObjectPoint a;
    Math::GeometryObjectPoint b;
    ASSERT_TRUE(SurfaceAt(300, 200, a));
    ASSERT_TRUE(SurfaceAt(320, 210, b));
    // Two points in the first list and one in the second: unequal lengths show that each list
    // starts its own count at 1.
    model->parameters.firstSuperimpositionPoints = {a, b};
    Math::GeometryObjectPoint world;
    world.point = Math::Point(0, 0, 0);
    model->parameters.secondSuperimpositionPoints = {world};
    // Both lists have to be shown in one paint for their numbers and colours to be compared.
    view->SetPickModelPointsForSuperimposition(true);
    view->SetPickVolumePointsForSuperimposition(true);
    view->updateGL();
    QStringList numbers;
    QList<int> colours;
    for (const TextObserver::Text& t : observer.texts) {
        const QString text = QString::fromStdWString(t.text);
        // Keeps texts made of digits alone, so other labels of the frame do not count.
        if (QRegularExpression(QStringLiteral("^\\d+$")).match(text).hasMatch()) {
            numbers << text;
            colours << t.colour;
        }
    }
    // Sorted because the order in which the lists are painted is not what is tested. The colours
    // are therefore counted and not matched to the numbers.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(colours.count(0xFF0000), 2) << "first list labels";
    EXPECT_EQ(colours.count(0x00FF00), 1) << "second list label";
}

// The view picks the voxel under the mouse, inside the clip plane of its cut
// mode, which is off again after the pick; without the volume shown, nothing.
TEST_F(ViewPathsTest, VolumePicksKeepToTheCutModesHalfSpace)
{
    Layers::LayerContainer& volume = study->GetVolume();
    // Twenty layers of 40 by 40 samples with one common value, so a successful pick returns 2000
    // wherever it lands.
    for (int k = 0; k < 20; ++k) {
        Layers::GrayBitmap* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Resize(40, 40, 16));
        std::fill(layer->GetSamples().begin(), layer->GetSamples().end(), uint16_t(2000));
    }
    volume.SetVoxelSize(1, 1, 1);
    // Called once the samples are in place, so that the range is taken from them.
    volume.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
    Math::Matrix matrix;
    view->GetViewMatrix(matrix, true, true, true);
    float x = 0.0f;
    float y = 0.0f;
    // A pixel away from the middle of the view, so that the hit should not fall on the plane x =
    // 0.
    view->ScreenToView(320, 210, x, y);

    layout->SetShowVolume(false);
    Math::VolumePoint point;
    // The volume is filled but switched off, so this failure comes from the switch and not from a
    // lack of data.
    EXPECT_FALSE(view->PickVolumePoint(x, y, matrix, point));
    layout->SetShowVolume(true);
    ASSERT_TRUE(view->PickVolumePoint(x, y, matrix, point));
    EXPECT_EQ(2000, point.value);
    const Math::Point hit = point.point;
    // A hit on the plane itself would belong to both halves, and neither cut mode could be called
    // the one against it.
    ASSERT_GT(std::fabs(hit.x), 0.01f);

    // Cut modes 1 and 2 keep x >= 0 and x <= 0: the one against the hit's side
    // skips it (and every voxel on that side).
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        view->SetVolumeCutMode(mode, nullptr);
        Math::VolumePoint cut;
        const bool picked = view->PickVolumePoint(x, y, matrix, cut);
        // For a hit at x = 3, mode 1 keeps that side and must return the same point, while mode 2
        // cuts it away.
        const bool sameSide = (mode == 1) == (hit.x > 0.0f);
        if (sameSide) {
            ASSERT_TRUE(picked);
            EXPECT_TRUE(cut.point.IsNear(hit, 1e-3));
        } else if (picked) {
            // The line of sight may still meet the kept half farther on, or miss it. No hit is
            // accepted, but a hit must lie in the half the mode keeps.
            EXPECT_EQ(mode == 1, cut.point.x >= 0.0f);
        }
        // Checked after hits and misses alike: a clip left on would also cut whatever reads the
        // volume next.
        EXPECT_FALSE(volume.IsClipEnabled());
    }
    view->SetVolumeCutMode(0, nullptr);
}

} // namespace

// ---- Layouts with more than one view ----

namespace {

// Gives each test a study but no layout, because the tests build different ones. The layout is
// destroyed first in TearDown, as it was given the study's address.
class LayoutPathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        ViewTest::UseTestColours();
        study = ViewTest::MakeStudy();
    }
    void TearDown() override
    {
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }
    void Click(GLWidget* view, int x, int y)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Both events name the left button as their cause. The held buttons differ: the press
            // includes it, and at the release it is already up.
            QMouseEvent event(type, QPointF(x, y), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
    }
    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<BaseViewWidget> layout;
};

TEST_F(LayoutPathsTest, AClickIntoAnotherViewKeepsTheGingivaTransparency)
{
    Geometry::Geometry* model = study->GetCurrentGeometry();
    Geometry::GeometryObject* gingiva = ViewTest::AddMesh(
        *model, 0x700, ViewTest::BoxMesh(Math::Point(-22, -17, 0), Math::Point(22, 17, 2)), Math::Color(1, 1, 1, 1));
    auto* four = new FourViewWidget();
    // The fixture owns the layout; the plain pointer is kept for the getters that the base class
    // does not offer.
    layout.reset(four);
    layout->resize(800, 600);
    ViewTest::ShowAndWait(layout.get());
    layout->SetStudy(study.get());
    layout->SetActive(true);
    layout->Activate();
    ViewTest::Settle();
    GLWidget* front = four->GetFrontView();
    GLWidget* left = four->GetLeftView();
    // If the left view already had the focus, the click below would not be a change of view.
    ASSERT_NE(layout->GetFocusedView(), left);

    // A click in the front view, then the transparency is changed (the tab's slider).
    Click(front, front->width() / 2, front->height() / 2);
    gingiva->SetTransparency(0.3f, true);
    ASSERT_NEAR(gingiva->GetState().color.a, 0.3f, 1e-4f);
    // Counted after the change, so the undos at the end take back the clicks alone.
    const size_t steps = History::HistoryManager::Instance().GetUndoCount();

    // A click into the other view ends the drags of the views; the value stays.
    Click(left, left->width() / 2, left->height() / 2);
    EXPECT_EQ(layout->GetFocusedView(), left);
    EXPECT_NEAR(gingiva->GetState().color.a, 0.3f, 1e-4f);
    // Going back tests the other direction too: the left view has now seen a press of its own.
    Click(front, 10, 10);
    EXPECT_NEAR(gingiva->GetState().color.a, 0.3f, 1e-4f);
    // The clicks recorded no change of the gingiva: undoing them leaves it.
    while (History::HistoryManager::Instance().GetUndoCount() > steps)
        History::HistoryManager::Instance().Undo();
    EXPECT_NEAR(gingiva->GetState().color.a, 0.3f, 1e-4f);
}

TEST_F(LayoutPathsTest, ANotePanelShowsTheNoteOfItsKeyInItsOwnModel)
{
    auto second = std::make_shared<Geometry::Geometry>(study.get());
    study->AddGeometry(second);
    const auto note = [](Geometry::Geometry& model, uint8_t key, const wchar_t* text) {
        // Indexing creates the entry when the key is new, so the same helper fills both models.
        Notes::RegionNote& entry = model.regions[key];
        entry.year = 2020;
        entry.month = 1;
        entry.day = 2;
        entry.header = L"Heading";
        entry.text = text;
    };
    note(*study->GetModels()[0], 3, L"first model");
    // The same key with another text in the second model shows whether the lookup respects the
    // model. Key 5 exists in the first one alone.
    note(*second, 3, L"second model");
    note(*study->GetModels()[0], 5, L"only in the first");
    auto* custom = new CustomViewWidget();
    layout.reset(custom);
    layout->resize(900, 600);
    ViewTest::ShowAndWait(layout.get());
    layout->SetStudy(study.get());
    struct Case
    {
        uint8_t key;
        int model;
        const char* text; // null: the panel shows its model view
    };
    // The last case asks the second model for key 5. The panel must show its view and not borrow
    // the first model's note.
    for (const Case& c : {Case{3, 0, "first model"}, Case{3, 1, "second model"}, Case{5, 0, "only in the first"},
                          Case{5, 1, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " model " << c.model);
        study->GetCustomViewLayout().SetNote(1, c.key, c.model);
        layout->RefreshCustomPanels();
        if (c.text == nullptr) {
            EXPECT_EQ(custom->GetPanelStack(1)->currentIndex(), 0);
        } else {
            EXPECT_EQ(custom->GetPanelStack(1)->currentIndex(), 2);
            // Date, heading and text are separated by blank lines, and the date has no leading
            // zeros.
            EXPECT_EQ(custom->GetPanelNote(1)->GetText(),
                      QStringLiteral("2020.1.2\n\nHeading\n\n") + QString::fromUtf8(c.text));
        }
    }
}

TEST_F(LayoutPathsTest, OnlyTheFixedLayoutsLeaveOutTheVolumeAndItsPlanes)
{
    struct Case
    {
        const char* name;
        // A maker instead of a finished layout, so a layout exists only during its own pass.
        std::function<BaseViewWidget*()> make;
        bool base;
    };
    const Case cases[] = {
        {"one view", []() { return new OneViewWidget(); }, false},
        {"four views", []() { return new FourViewWidget(); }, false},
        {"custom", []() { return new CustomViewWidget(); }, true},
        {"superimposition", []() { return new SuperimpositionViewWidget(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroys the layout of the pass before. The new one is neither shown nor given a study,
        // so the answers must come from the kind of layout alone.
        layout.reset(c.make());
        EXPECT_EQ(layout->CanShowPlanes(), c.base);
        EXPECT_EQ(layout->ArePlanesShown(nullptr), c.base);
        EXPECT_EQ(layout->CanSetVolumeQuality(), c.base);
        // Asked without a view, and the same for the four layouts: leaving out the volume does not
        // leave out the models.
        EXPECT_TRUE(layout->AreModelsShown(nullptr));
    }
}

} // namespace
