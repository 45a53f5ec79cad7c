// The handles of the real window followed by the hand: a bracket's arrows
// pressed where they are drawn over a crown and dragged along themselves,
// on the segmented sample study with Pembra on every tooth.
// With MIROVA_TAB_SHOTS set the views are saved after each drag.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/appliances/motiontabwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/toothedit.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "quietdialogs.h"
#include "sampleteeth.h"
#include "scene/matrixproducts.h"
#include "setuptooth.h"
#include "studies/study.h"
#include "support/surfacedistance.h"
#include "support/waits.h"
#include "viewdrag.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/objects3dtabwidget.h"
#include "windowinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <tuple>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

using namespace WindowInput;

// The view's pixel (fractional) of a point of the tooth, as the view draws the tooth now.
QPointF PixelOf(GLWidget& view, const Geometry& model, int32_t typeCode, const Point& point)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGeometryObjectMatrix(typeCode));
    const Point p = point.Transform(m);
    const double hw = view.width() / 2;
    const double hh = view.height() / 2;
    return QPointF(hw + p.x * hw, hh - p.y * hh);
}

// The drawn colour of an arrow: the pure yellow of the long axis, the pure blue of the cross axis.
bool IsArrowColour(const QColor& c, int32_t handle)
{
    if (handle == Bracket::kLongArrow)
        return c.red() > 180 && c.green() > 180 && c.blue() < 90;
    return c.blue() > 180 && c.red() < 50 && c.green() < 50;
}

class MainWindowHandlesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SetupTooth::UseSetLibraries(MIROVA_SET_LIBRARY_DIR); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("segmented.qzt"));
        ASSERT_NO_FATAL_FAILURE(SetupTooth::WriteSegmentedSample(path, false));
        ASSERT_NO_FATAL_FAILURE(SetupTooth::ShowWindow(window));
        window->OpenFileFromCommandLine(path.toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        Settle();
    }

    void TearDown() override
    {
        Vreo::Components::SegmentationDialogs::Set(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        if (window)
            window->SetStudy(nullptr);
        window.reset();
    }

    Geometry& Model() { return *window->GetStudy()->GetCurrentGeometry(); }

    Vreo::Components::BracketsTabWidget* BracketsTab()
    {
        return window->findChild<Vreo::Components::BracketsTabWidget*>();
    }

    // The brackets tab: Pembra on all teeth, then the tooth picked by its picture.
    void ApplyPembraAndPick(int32_t tooth)
    {
        ClickAction(window->TabBar, window->ShowTabIPAAction);
        auto* tab = BracketsTab();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        QTest::mouseClick(tab->GetToothPicture(2), Qt::LeftButton);
        Settle();
        ChooseWithKeys(tab->GetApplySetCombo(), QStringLiteral("Pembra"));
        Unfold(tab->GetApplySetButton());
        QTest::mouseClick(tab->GetApplySetButton(), Qt::LeftButton);
        Settle();
        QTest::mouseClick(tab->GetToothPicture(tooth), Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().GetSelectedBracketTooth(), tooth);
        // One large view, as a user takes to edit a bracket.
        ASSERT_TRUE(window->OneViewAction->isEnabled());
        window->OneViewAction->trigger();
        Settle();
    }

    // The motion tab: tooth 16 chosen by its picture, Lindor applied to it, the
    // appliance selected; one large view turned to the right side.
    GLWidget* ApplyMotionTo16()
    {
        Vreo::Components::SegmentationDialogs::Set(&dialogs);
        ClickAction(window->TabBar, window->ShowTabMotionAction);
        auto* tab = window->findChild<Vreo::Components::MotionTabWidget*>();
        EXPECT_TRUE(tab != nullptr && tab->isVisible());
        if (tab == nullptr)
            return nullptr;
        QTest::mouseClick(tab->GetToothPicture(5), Qt::LeftButton);
        Settle();
        ChooseWithKeys(tab->GetApplySetCombo(), QStringLiteral("Lindor"));
        Unfold(tab->GetApplyButton());
        QTest::mouseClick(tab->GetApplyButton(), Qt::LeftButton);
        Settle();
        if (Model().GetSelectedMotionTooth() != 5) {
            QTest::mouseClick(tab->GetToothPicture(5), Qt::LeftButton);
            Settle();
        }
        QApplication::setActiveWindow(window.get());
        MenuClicks::OpenBarMenu(window->menuBar(), window->ViewMenu);
        MenuClicks::ClickEntry(window->ViewMenu, window->OneViewAction);
        Settle();
        GLWidget* large = nullptr;
        for (GLWidget* view : window->findChildren<GLWidget*>()) {
            if (view->isVisible() &&
                (large == nullptr || view->width() * view->height() > large->width() * large->height()))
                large = view;
        }
        if (large == nullptr)
            return nullptr;
        QTest::mouseMove(large, QPoint(large->width() / 2, large->height() / 2));
        QApplication::setActiveWindow(window.get());
        MenuClicks::OpenBarMenu(window->menuBar(), window->ViewMenu);
        MenuClicks::ClickSubmenuEntry(window->ViewMenu, window->CurrentViewMenu, window->RightViewAction);
        Settle(300);
        return large;
    }

    // Tooth 16's motion appliance's arrow (Motion::kYArrow or kXArrow) dragged 20 px along itself.
    void DragMotionArrow(int32_t handle);

    QTemporaryDir dir;
    QString path;
    TestSupport::QuietDialogs dialogs;
    std::unique_ptr<Vreo::App::MainWindow> window;
};

} // namespace

// Each arrow pressed on its own drawn pixels where a crown lies under them
// and dragged 20 pixels along itself: the arrow is taken (not the view
// turned), the bracket's centre goes with the pointer along the arrow to
// within 2 pixels, the long arrow's stays on the crown, and one undo puts
// the bracket back.
TEST_F(MainWindowHandlesTest, ABracketsArrowsPressedOverTheCrownFollowThePointer)
{
    struct Case
    {
        const char* name;
        int32_t tooth;
        int32_t handle;
    };
    const Case cases[] = {
        {"11, yellow long arrow", 0, Bracket::kLongArrow},
        {"11, blue cross arrow", 0, Bracket::kCrossArrow},
        {"21, blue cross arrow", 8, Bracket::kCrossArrow},
        {"16, yellow long arrow", 5, Bracket::kLongArrow},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (first) {
            ASSERT_NO_FATAL_FAILURE(ApplyPembraAndPick(c.tooth));
        }
        first = false;
        QTest::mouseClick(BracketsTab()->GetToothPicture(c.tooth), Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().GetSelectedBracketTooth(), c.tooth);
        Bracket* b = Model().GetBracketOfTooth(c.tooth);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->IsUsedAndFitted());
        GeometryObject* tooth = Model().GetGeometryObjectOfTooth(c.tooth);
        ASSERT_NE(tooth, nullptr);
        const int32_t code = tooth->GetTypeCode();

        // The largest view that shows the arrow long enough.
        QList<GLWidget*> views = window->findChildren<GLWidget*>();
        std::sort(views.begin(), views.end(),
                  [](GLWidget* a, GLWidget* o) { return a->width() * a->height() > o->width() * o->height(); });
        int presses = 0;
        for (GLWidget* view : views) {
            if (!view->isVisible() || !view->IsUpperJawShown() || presses > 0)
                continue;
            QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            Settle();
            const Point h0 = b->settings.handlePoints[0];
            const Point tip = b->settings.handlePoints[c.handle == Bracket::kLongArrow ? 2 : 1];
            const QPointF centre = PixelOf(*view, Model(), code, h0);
            const QPointF toTip = PixelOf(*view, Model(), code, tip) - centre;
            const double length = std::hypot(toTip.x(), toTip.y());
            if (length < 40.0 || !view->rect().contains(centre.toPoint()))
                continue;
            const QPointF line = toTip / length;
            // Presses along both halves of the arrow, on its drawn colour, a crown under each.
            for (const float t : {-0.8f, -0.6f, -0.4f, -0.2f, 0.2f, 0.4f, 0.6f, 0.8f}) {
                const Point h = b->settings.handlePoints[0];
                const Point onArrow = h + (b->settings.handlePoints[c.handle == Bracket::kLongArrow ? 2 : 1] - h) * t;
                const QPoint press = PixelOf(*view, Model(), code, onArrow).toPoint();
                const QImage image = Frame(*view);
                if (!image.rect().contains(press) || !IsArrowColour(image.pixelColor(press), c.handle))
                    continue;
                Vreo::Math::Matrix viewMatrix;
                view->GetViewMatrix(viewMatrix, true, true, true);
                const float vx = float(press.x() - view->width() / 2) / float(view->width() / 2);
                const float vy = float(view->height() / 2 - press.y()) / float(view->height() / 2);
                Vreo::Math::GeometryObjectPoint crown;
                if (!view->PickObjectPoint(vx, vy, viewMatrix, crown) ||
                    !Vreo::Geometry::GeometryObjectTypes::IsTooth(crown.objectType))
                    continue; // no crown under this pixel
                SCOPED_TRACE(std::to_string(t));
                ++presses;
                const float param2 = b->settings.param2;
                const float param3 = b->settings.param3;
                const QPointF before = PixelOf(*view, Model(), code, b->settings.handlePoints[0]);
                // The long arrow towards the gingiva (its tip points to the
                // edge), the cross arrow towards its middle: where the
                // bracket has room to go on the crown.
                const int direction = c.handle == Bracket::kLongArrow || t > 0.0f ? -1 : 1;
                const QPoint to = press + (line * (20.0 * direction)).toPoint();
                DragWithLeftButton(view, press, to, 10);
                Settle();
                const QPointF after = PixelOf(*view, Model(), code, b->settings.handlePoints[0]);
                const QPointF pointer = QPointF(to - press);
                const double pointerAlong = pointer.x() * line.x() + pointer.y() * line.y();
                const QPointF moved = after - before;
                const double followed = moved.x() * line.x() + moved.y() * line.y();
                EXPECT_TRUE(b->settings.param2 != param2 || b->settings.param3 != param3)
                    << "the press turned the view instead of taking the arrow";
                EXPECT_NEAR(pointerAlong, followed, 2.0) << "the bracket's centre left the pointer";
                if (c.handle == Bracket::kLongArrow) {
                    EXPECT_LT(TestSupport::SurfaceDistance(*tooth, b->settings.handlePoints[0]), 0.05f)
                        << "the bracket left the crown";
                }
                Shot(*view,
                     (std::string("handle-drag-") + std::to_string(c.tooth) + "-" + std::to_string(c.handle) + ".png")
                         .c_str());
                QApplication::setActiveWindow(window.get());
                QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
                Settle();
                EXPECT_EQ(param2, b->settings.param2) << "one undo does not put the bracket back";
                EXPECT_EQ(param3, b->settings.param3) << "one undo does not put the bracket back";
            }
        }
        EXPECT_GE(presses, 2) << "no view shows the arrow's colour over a crown";
    }
}

// Tooth 11 of the segmented study dragged 40 pixels by the red arrow of
// "Pan object" on the Set-up tab: the overlay's panning names the move
// along the arrow held, and the Object 3D tab, the tooth still selected,
// draws it where it went and shows the move in its panning fields.
TEST(MainWindowSetupHandles, ATeethDraggedInTheSetUpIsWhereItIsOnEveryTab)
{
    SetupTooth::Opened opened;
    ASSERT_NO_FATAL_FAILURE(SetupTooth::Open(opened));
    Vreo::App::MainWindow& window = *opened.window;
    Geometry& model = *opened.model;
    GLWidget* view = opened.view;
    GeometryObject* object = opened.object;
    const int32_t code = object->GetTypeCode();

    const QImage before = Frame(*view);
    const QRect box = SetupTooth::CrownBox(*view, model, *object);
    const Vreo::Math::Matrix start = model.GetGeometryObjectMatrix(code);
    // The red arrow as drawn, pressed at 60 % of its length and dragged along itself by 40 pixels.
    const Point centre = object->GetHandleCentre();
    const Point axis = object->axes.sagittal;
    Vreo::Math::Matrix global = model.GetGlobalMatrix();
    const auto pixelOfModel = [&](const Point& p) {
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        m.Multiply(global);
        const Point q = p.Transform(m);
        return QPointF(view->width() / 2 + q.x * (view->width() / 2), view->height() / 2 - q.y * (view->height() / 2));
    };
    const QPointF from = pixelOfModel(centre + axis * 0.6f);
    const QPointF tip = pixelOfModel(centre + axis);
    const QPointF direction = (tip - pixelOfModel(centre)) /
                              std::hypot((tip - pixelOfModel(centre)).x(), (tip - pixelOfModel(centre)).y());
    const QPoint press = from.toPoint();
    const QPoint to = (from + direction * 40.0).toPoint();
    DragWithLeftButton(view, press, to, 20);
    Settle();
    const Vreo::Math::Matrix end = model.GetGeometryObjectMatrix(code);
    const Point moved = Point().Transform(end) - Point().Transform(start);
    ASSERT_GT(moved.Length(), 1.0f) << "the tooth did not move";
    const QImage during = Frame(*view);
    ASSERT_GT(SetupTooth::Changed(before, during, box), box.width() * box.height() / 10)
        << "the crown is not drawn at its new place";

    // The arrow is the tooth's own mesio-distal axis: the overlay says the
    // move along the tooth's own axes, all of it along the arrow held.
    QString own;
    for (const GLWidget::OverlayText& text : view->GetOverlayTexts()) {
        if (text.text.startsWith(QStringLiteral("Along the tooth's own axes")))
            own = text.text;
    }
    ASSERT_FALSE(own.isEmpty()) << "the overlay does not say the tooth's own axes";
    const QRegularExpression number(QStringLiteral("(-?[0-9]+\\.[0-9]+)"));
    std::vector<double> values;
    for (auto match = number.globalMatch(own); match.hasNext();)
        values.push_back(match.next().captured(1).toDouble());
    ASSERT_EQ(values.size(), 3u) << own.toStdString();
    Point unit = axis;
    unit.Normalize();
    EXPECT_NEAR(std::fabs(values[0]), moved.Length(), 0.02) << own.toStdString();
    EXPECT_NEAR(values[0], moved.Dot(unit), 0.02) << own.toStdString();
    EXPECT_NEAR(values[1], 0.0, 0.02) << own.toStdString();
    EXPECT_NEAR(values[2], 0.0, 0.02) << own.toStdString();

    // The Object 3D tab: the tooth where it went, and its move in the fields.
    ClickAction(window.TabBar, window.ShowTabObject3DAction);
    Settle(300);
    ASSERT_EQ(model.GetSelectedGeometryObject(), object);
    const Vreo::Math::Matrix shown = model.GetGeometryObjectMatrix(code);
    EXPECT_LT((Point().Transform(shown) - Point().Transform(end)).Length(), 1e-3f)
        << "the Object 3D tab shows the tooth away from where the set-up put it";
    const QImage other = Frame(*view);
    EXPECT_LT(SetupTooth::Changed(during, other, box), box.width() * box.height() / 20)
        << "the Object 3D tab draws the tooth at another place";
    Vreo::Components::Objects3DTabWidget* tab = window.GetObjects3DTab();
    ASSERT_NE(tab, nullptr);
    // The fields give the placement once the pivot's relative entry is off.
    QCheckBox* pivot = tab->GetPivotCheckBox();
    ASSERT_NE(pivot, nullptr);
    if (pivot->isChecked()) {
        Unfold(pivot);
        QTest::mouseClick(pivot, Qt::LeftButton, Qt::NoModifier, QPoint(6, pivot->height() / 2));
        Settle();
    }
    ASSERT_FALSE(pivot->isChecked());
    const Vreo::Math::Matrix placement = Vreo::Geometry::Product(object->GetMatrix(), model.GetGlobalMatrix());
    const Point t = placement.GetTranslation();
    const double expected[3] = {-t.x, t.z, -t.y};
    bool anyMoved = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(expected[i], tab->GetSpinBox(i)->value(), 0.011) << "panning field " << i;
        anyMoved = anyMoved || std::fabs(tab->GetSpinBox(i)->value()) > 0.5;
    }
    EXPECT_TRUE(anyMoved) << "the panning fields show no move";
    window.SetStudy(nullptr);
}

// The red of a motion appliance: its lit pixels and their centre in the box.
std::pair<int, QPointF> RedIn(const QImage& image, const QRect& box)
{
    int count = 0;
    QPointF sum;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 120 && c.green() < c.red() / 3 && c.blue() < c.red() / 3) {
                ++count;
                sum += QPointF(x, y);
            }
        }
    }
    return {count, count > 0 ? sum / count : QPointF()};
}

// Tooth 16's motion appliance in the side view: its arrow pressed on its drawn
// pixels over the crown and dragged 20 pixels along itself (the yellow one
// towards the gingiva). The appliance's red (head and rods) goes with the
// pointer along the arrow while it is held and after the release; one Ctrl+Z
// draws it back where it was, Redo where the drag put it.
void MainWindowHandlesTest::DragMotionArrow(int32_t handle)
{
    const bool longArrow = handle == Motion::kYArrow;
    GLWidget* view = ApplyMotionTo16();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Model().GetSelectedMotionTooth(), 5);
    Motion* m = Model().GetMotionOfTooth(5);
    ASSERT_TRUE(m != nullptr && m->IsUsed() && m->IsFitted());
    GeometryObject* tooth = Model().GetGeometryObjectOfTooth(5);
    ASSERT_NE(tooth, nullptr);
    const int32_t code = tooth->GetTypeCode();
    const auto pixel = [&](const Point& p) { return PixelOf(*view, Model(), code, p); };
    const Point* h = m->settings.handlePoints;
    const QPointF c0 = pixel(h[0]);
    const QPointF toTip = pixel(h[longArrow ? 2 : 1]) - c0;
    const double length = std::hypot(toTip.x(), toTip.y());
    ASSERT_GE(length, 15.0) << "the arrow is seen end on";
    const QPointF line = toTip / length;
    const QImage before = Frame(*view);
    Shot(*view, "motion-arrow-before.png");
    QPoint press;
    bool found = false;
    for (const float t : {0.5f, -0.5f, 0.4f, -0.4f, 0.6f, -0.6f, 0.3f, -0.3f, 0.7f, -0.7f}) {
        const QPoint at = pixel(h[0] + (h[longArrow ? 2 : 1] - h[0]) * t).toPoint();
        if (!found && before.rect().contains(at) &&
            IsArrowColour(before.pixelColor(at), longArrow ? Bracket::kLongArrow : Bracket::kCrossArrow)) {
            press = at;
            found = true;
        }
    }
    ASSERT_TRUE(found) << "no pixel of the arrow's colour";
    // The appliance's drawing: red round its head, wide enough for its rods.
    const int reach = int(std::lround(6.0 * view->GetPixelsPerMillimetre()));
    const QRect was = QRect(c0.toPoint(), c0.toPoint()).adjusted(-reach, -reach, reach, reach);
    const auto [redBefore, centreBefore] = RedIn(before, was);
    ASSERT_GT(redBefore, 50) << "the appliance's red is not drawn";
    // Its head: the red round the head's centre, too near it for the rods' turn or the ring.
    const QPointF head0 = pixel(m->GetHeadCentre());
    const int headReach = int(std::lround(2.5 * view->GetPixelsPerMillimetre()));
    const QRect headWas =
        QRect(head0.toPoint(), head0.toPoint()).adjusted(-headReach, -headReach, headReach, headReach);
    const auto [headRedBefore, headCentreBefore] = RedIn(before, headWas);
    ASSERT_GT(headRedBefore, headWas.width() * headWas.height() / 3) << "the head's red is not drawn";
    float& value = longArrow ? m->settings.param3 : m->settings.param2;
    const float start = value;
    const size_t steps = Vreo::History::HistoryManager::Instance().GetUndoCount();
    const QPoint to = press + (line * -20.0).toPoint();
    // The pointer held at the end of the way: the appliance drawn there before the release.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, press);
    for (int i = 1; i <= 5; ++i) {
        const QPoint at = press + (to - press) * i / 5;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QApplication::processEvents();
    }
    Settle();
    const QImage held = Frame(*view);
    const QPointF headHeld = pixel(m->GetHeadCentre());
    Shot(*view, "motion-arrow-held.png");
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    Settle();
    ASSERT_NE(value, start) << "the press did not take the arrow";
    const QPointF way = QPointF(to - press);
    const double along = way.x() * line.x() + way.y() * line.y();
    // The long arrow's centre on the crown's profile goes along with the
    // pointer too; across the molar's rounder side the head keeps up with
    // it, not the profile point (checked below).
    if (longArrow) {
        const QPointF c1 = pixel(h[0]);
        EXPECT_NEAR((c1 - c0).x() * line.x() + (c1 - c0).y() * line.y(), along, 2.0)
            << "the appliance's centre left the pointer";
    }
    const QImage after = Frame(*view);
    Shot(*view, "motion-arrow-dragged.png");
    const QPointF shift = line * along;
    const QRect there = was.translated(shift.toPoint());
    // What the user sees goes with the pointer: while it is held and after
    // the release the rods' red, and the head as far along the arrow as the
    // pointer to within 2 pixels, drawn there.
    const QRect headThere = headWas.translated(shift.toPoint());
    const QPointF headAfter = pixel(m->GetHeadCentre());
    for (const auto& [image, when, headAt] :
         {std::make_tuple(&held, "held", headHeld), std::make_tuple(&after, "released", headAfter)}) {
        const auto [red, centre] = RedIn(*image, there);
        EXPECT_GT(red * 10, redBefore * 7) << when << ": the appliance's red is not where the pointer took it";
        const QPointF went = headAt - head0;
        EXPECT_NEAR(went.x() * line.x() + went.y() * line.y(), along, 2.0)
            << when << ": the head went " << went.x() << "," << went.y() << " px, the pointer " << shift.x() << ","
            << shift.y() << " along the arrow";
        const auto [headRed, headCentre] = RedIn(*image, headThere);
        EXPECT_GT(headRed * 10, headRedBefore * 8) << when << ": the head's red is not where the pointer took it";
        const QPointF drawn = headCentre - headCentreBefore;
        EXPECT_LE(std::hypot(drawn.x() - shift.x(), drawn.y() - shift.y()), 2.0)
            << when << ": the head's red went " << drawn.x() << "," << drawn.y() << " px, the pointer took it "
            << shift.x() << "," << shift.y();
    }

    const auto [redAfter, centreAfter] = RedIn(after, there);

    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), steps + 1) << "the drag is not one undo step";
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    Settle(300);
    EXPECT_EQ(value, start) << "one undo does not put the appliance back";
    const auto [redUndone, centreUndone] = RedIn(Frame(*view), was);
    EXPECT_GT(redUndone * 10, redBefore * 9) << "the undone appliance's red is not back";
    EXPECT_LE(std::hypot(centreUndone.x() - centreBefore.x(), centreUndone.y() - centreBefore.y()), 1.0)
        << "the undone appliance is drawn " << (centreUndone - centreBefore).x() << ","
        << (centreUndone - centreBefore).y() << " px from where it was";
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window->menuBar(), window->EditMenu));
    ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(window->EditMenu, window->RedoAction));
    Settle(300);
    EXPECT_NE(value, start) << "redo does not move the appliance again";
    const auto [redRedone, centreRedone] = RedIn(Frame(*view), there);
    EXPECT_LE(std::hypot(centreRedone.x() - centreAfter.x(), centreRedone.y() - centreAfter.y()), 1.0)
        << "the redone appliance is not drawn where the drag put it";
    EXPECT_GT(redRedone * 10, redAfter * 9) << "the redone appliance's red is not there";
}

TEST_F(MainWindowHandlesTest, AMotionAppliancesYellowArrowCarriesItsRodsAndTheDragIsOneUndoStep)
{
    DragMotionArrow(Motion::kYArrow);
}

// The blue arrow across the tooth takes the head with the pointer the same way.
TEST_F(MainWindowHandlesTest, AMotionAppliancesBlueArrowCarriesItsHeadWithThePointer)
{
    DragMotionArrow(Motion::kXArrow);
}
