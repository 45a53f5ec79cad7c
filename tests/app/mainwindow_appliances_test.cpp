// The brackets, arches and motion tabs of the real window on a segmented
// study of the sample arches, driven by clicks and keys: brackets drawn and
// picked on their tab and hidden elsewhere, drawn with the arches on
// request, the views framing a picked tooth, and the placed distances to the
// edge kept through a save and a reopen.
// With MIROVA_TAB_SHOTS set the views are saved after each stage.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/appliances/motiontabwidget.h"
#include "components/arches/archestabwidget.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/measurements/measurementstabwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "sampleteeth.h"
#include "setuptooth.h"
#include "studies/study.h"
#include "support/waits.h"
#include "viewdrag.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;

namespace {

using namespace WindowInput;

class MainWindowAppliancesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SetupTooth::UseSetLibraries(MIROVA_SET_LIBRARY_DIR); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("segmented.qzt"));
        ASSERT_NO_FATAL_FAILURE(WriteSegmented(path));
        Vreo::Components::SegmentationDialogs::Set(&dialogs);
        ASSERT_NO_FATAL_FAILURE(SetupTooth::ShowWindow(window));
        Open();
    }
    // The segmented sample arches, the teeth named by their indexes left
    // without their records (unmeasured).
    static void WriteSegmented(const QString& file, const std::vector<int32_t>& unmeasured = {})
    {
        SetupTooth::WriteSegmentedSample(file, false, nullptr, [&unmeasured](Geometry& model) {
            for (const int32_t tooth : unmeasured)
                model.brackets.erase(tooth);
        });
    }

    void TearDown() override
    {
        // The next test opens its study in the same window.
        ClickAction(window->TabBar, window->ShowTabObject3DAction);
        Vreo::History::HistoryManager::Instance().Clear();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }
    static void TearDownTestSuite()
    {
        if (window)
            window->SetStudy(nullptr);
        window.reset();
    }

    void Open()
    {
        window->SetStudy(nullptr);
        window->OpenFileFromCommandLine(path.toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        Settle();
    }
    Geometry& Model() { return *window->GetStudy()->GetCurrentGeometry(); }

    Vreo::Components::BracketsTabWidget* BracketsTab()
    {
        return window->findChild<Vreo::Components::BracketsTabWidget*>();
    }

    // The brackets tab: tooth 13 picked, Pembra on all teeth.
    void ApplyPembra()
    {
        ClickAction(window->TabBar, window->ShowTabIPAAction);
        auto* tab = BracketsTab();
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
        QTest::mouseClick(tab->GetToothPicture(2), Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().GetSelectedBracketTooth(), 2);
        ChooseWithKeys(tab->GetApplySetCombo(), QStringLiteral("Pembra"));
        Unfold(tab->GetApplySetButton());
        QTest::mouseClick(tab->GetApplySetButton(), Qt::LeftButton);
        Settle();
    }

    int BracketRed() { return WindowInput::BracketRed(*window, Model()); }

    // The bracket's frame points and the 5 mm ring round its frame corner,
    // which the selected bracket shows in its red.
    static std::vector<Vreo::Math::Point> BracketAndRingPoints(const Bracket& b)
    {
        std::vector<Vreo::Math::Point> points = BracketPoints(b);
        const Vreo::Math::Point& f0 = b.settings.framePoints[0].point;
        const Vreo::Math::Point& f1 = b.settings.framePoints[1].point;
        const Vreo::Math::Point& f3 = b.settings.framePoints[3].point;
        const Vreo::Math::Point u = Vreo::Math::Unit(f1 - f3) * 5.0f;
        const Vreo::Math::Point v = Vreo::Math::Unit(f0 - f1) * 5.0f;
        for (const Vreo::Math::Point& p : {f1 + u, f1 - u, f1 + v, f1 - v})
            points.push_back(p);
        return points;
    }

    // Whether the view point lies in the drawn box of a bracket on another
    // tooth, whose shaded side can be as dark as the background.
    bool InsideAnotherBracket(GLWidget& view, int32_t tooth, const QPoint& at)
    {
        for (const auto& entry : Model().brackets) {
            if (entry.first != tooth && entry.second.IsUsedAndFitted() &&
                WindowInput::PixelBox(view, Model(), WindowInput::BracketPoints(entry.second)).contains(at))
                return true;
        }
        return false;
    }

    // Checks or clears the box with a click on it.
    void SetChecked(QCheckBox* box, bool checked)
    {
        ASSERT_NE(box, nullptr);
        Unfold(box);
        if (box->isChecked() != checked)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        Settle();
        ASSERT_EQ(box->isChecked(), checked);
    }

    // The messages the window gives, recorded instead of shown.
    struct Dialogs : Vreo::Components::SegmentationDialogs
    {
        QStringList messages; // "title|text"
        QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons) override
        {
            messages << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        }
    };

    QTemporaryDir dir;
    QString path;
    Dialogs dialogs;
    static inline std::unique_ptr<Vreo::App::MainWindow> window;
};

} // namespace

TEST_F(MainWindowAppliancesTest, BracketsAreDrawnAndPickedOnTheirTabAndHiddenOnOthers)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    int fitted = 0;
    for (const auto& entry : Model().brackets)
        fitted += entry.second.IsUsedAndFitted() ? 1 : 0;
    ASSERT_GE(fitted, 20);
    const int shown = BracketRed();
    EXPECT_GT(shown, 20 * fitted) << "the brackets' red inside their boxes";
    if (GLWidget* front = FrontView(*window))
        Shot(*front, "brackets-tab.png");

    // A right click on tooth 11's handle, which only the selected bracket
    // shows, away from every bracket picks none; one on its bracket selects it.
    const Bracket* b11 = Model().GetBracketOfTooth(0);
    ASSERT_NE(b11, nullptr);
    const Vreo::Math::Point& p0 = b11->settings.placementPoints[0].point;
    const Vreo::Math::Point& p2 = b11->settings.placementPoints[2].point;
    bool clicked = false;
    for (GLWidget* view : window->findChildren<GLWidget*>()) {
        if (!view->isVisible() || clicked)
            continue;
        const QImage image = Frame(*view);
        const QPoint onBracket = PixelBox(*view, Model(), {(p0 + p2) * 0.5f}).center();
        if (!image.rect().contains(onBracket) || RedPixels(image, QRect(onBracket, QSize(1, 1))) == 0)
            continue;
        const Vreo::Math::Point& h0 = b11->settings.handlePoints[0];
        for (int tip = 1; tip <= 2 && !clicked; ++tip) {
            for (float t : {0.8f, -0.8f}) {
                const Vreo::Math::Point& h = b11->settings.handlePoints[tip];
                const QPoint at = PixelBox(*view, Model(), {h0 + (h - h0) * t}).center();
                if (clicked || !image.rect().contains(at) || RedPixels(image, QRect(at, QSize(1, 1))) > 0 ||
                    InsideAnotherBracket(*view, 0, at))
                    continue;
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
                Settle();
                EXPECT_EQ(Model().GetSelectedBracketTooth(), 2) << "a click beside the bracket picked it";
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, onBracket);
                Settle();
                clicked = true;
            }
        }
    }
    ASSERT_TRUE(clicked) << "no view shows the bracket and its handle away from the other brackets";
    EXPECT_EQ(Model().GetSelectedBracketTooth(), 0);

    // Another tab: no bracket is drawn.
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
    EXPECT_LT(BracketRed(), fitted) << "brackets drawn off their tab";
    ClickAction(window->TabBar, window->ShowTabIPAAction);
    EXPECT_GT(BracketRed(), 20 * fitted);
}

TEST_F(MainWindowAppliancesTest, TheArchesTabShowsTheBracketsOnRequestAndItsLengthsWhole)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    ClickAction(window->TabBar, window->ShowTabArchesAction);
    auto* arches = window->findChild<Vreo::Components::ArchesTabWidget*>();
    ASSERT_NE(arches, nullptr);
    ASSERT_TRUE(arches->isVisible());
    int fitted = 0;
    for (const auto& entry : Model().brackets)
        fitted += entry.second.IsUsedAndFitted() ? 1 : 0;
    ASSERT_NO_FATAL_FAILURE(SetChecked(arches->GetShowBracketsCheckBox(), false));
    EXPECT_LT(BracketRed(), fitted);
    ASSERT_NO_FATAL_FAILURE(SetChecked(arches->GetShowBracketsCheckBox(), true));
    EXPECT_GT(BracketRed(), 20 * fitted);
    if (GLWidget* front = FrontView(*window))
        Shot(*front, "arches-tab.png");

    // The length group opened: each value and its unit shown whole.
    for (const Vreo::Components::ArchesTabWidget::Page* page : {&arches->GetMaxillaPage(), &arches->GetMandiblePage()}) {
        if (!page->lengthGroup->isVisible())
            continue;
        Unfold(page->length);
        const QLineEdit* values[] = {page->length, page->fromMeasurements, page->width33, page->width66};
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            const QLineEdit* value = values[row];
            ASSERT_TRUE(value->isVisible());
            EXPECT_GE(value->width(), value->minimumSizeHint().width());
            const int text = value->fontMetrics().horizontalAdvance(value->text());
            EXPECT_LE(text + 8, value->width()) << value->text().toStdString();
            EXPECT_GE(value->height(), value->minimumSizeHint().height());
            const QLabel* unit = page->mmLabels[row];
            EXPECT_GE(unit->width(), unit->sizeHint().width()) << unit->text().toStdString();
            EXPECT_GE(unit->height(), unit->sizeHint().height());
            // Both inside the group's frame.
            for (const QWidget* w : {static_cast<const QWidget*>(value), static_cast<const QWidget*>(unit)})
                EXPECT_TRUE(page->lengthGroup->contentsRect().contains(
                    QRect(w->mapTo(page->lengthGroup, QPoint(0, 0)), w->size())));
        }
        window->grab().save(dir.filePath(QStringLiteral("arches.png")));
        if (!qgetenv("MIROVA_TAB_SHOTS").isEmpty())
            arches->grab().save(QDir(QString::fromLocal8Bit(qgetenv("MIROVA_TAB_SHOTS"))).filePath("arches-lengths.png"));
    }
}

TEST_F(MainWindowAppliancesTest, APickedToothIsFramedByTheViewsThatTurnToIt)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    auto* tab = BracketsTab();
    QCheckBox* rotate = nullptr;
    for (QCheckBox* box : tab->findChildren<QCheckBox*>()) {
        if (box->text() == QStringLiteral("Auto rotate model"))
            rotate = box;
    }
    ASSERT_NO_FATAL_FAILURE(SetChecked(rotate, true));
    // The tooth picked by a right click on its bracket in a view, then one
    // picked by its picture on the tab.
    for (const int32_t picked : {0, 8}) {
        SCOPED_TRACE(picked);
        std::vector<float> scales;
        for (GLWidget* view : window->findChildren<GLWidget*>()) {
            Vreo::Math::Point pan, angles;
            float scale = 0.0f;
            view->GetCamera(pan, angles, scale);
            scales.push_back(scale);
        }
        if (picked == 0) {
            const Bracket* b = Model().GetBracketOfTooth(picked);
            ASSERT_NE(b, nullptr);
            const Vreo::Math::Point centre = (b->settings.placementPoints[0].point + b->settings.placementPoints[2].point) * 0.5f;
            bool clicked = false;
            for (GLWidget* view : window->findChildren<GLWidget*>()) {
                if (!view->isVisible() || clicked)
                    continue;
                const QPoint at = PixelBox(*view, Model(), {centre}).center();
                const QImage image = Frame(*view);
                if (!image.rect().contains(at) || RedPixels(image, QRect(at, QSize(1, 1))) == 0)
                    continue;
                QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
                clicked = true;
            }
            ASSERT_TRUE(clicked) << "no view shows the bracket";
        } else {
            QTest::mouseClick(tab->GetToothPicture(picked), Qt::LeftButton);
        }
        Settle(300);
        ASSERT_EQ(Model().GetSelectedBracketTooth(), picked);
        const Vreo::Geometry::GeometryObject* tooth = Model().GetGeometryObjectOfTooth(picked);
        ASSERT_NE(tooth, nullptr);
        const Vreo::Math::Point centre =
            tooth->GetBoundBox().GetCenter().Transform(Model().GetGeometryObjectMatrix(tooth->GetTypeCode()));
        int turned = 0;
        size_t i = 0;
        for (GLWidget* view : window->findChildren<GLWidget*>()) {
            Vreo::Math::Point pan, angles;
            float scale = 0.0f;
            view->GetCamera(pan, angles, scale);
            // The turned views take the zoom of the turn (1.7, by 1.5 in perspective).
            const bool turnedView = std::fabs(scale - 2.55f) < 1e-3f || std::fabs(scale - 1.7f) < 1e-3f;
            if (!view->isVisible() || std::fabs(scale - scales[i++]) < 1e-4f || !turnedView)
                continue;
            ++turned;
            SCOPED_TRACE(view->GetViewType());
            // The tooth in the middle, in front of the eye and inside the depth range.
            Vreo::Math::Matrix m;
            view->GetViewMatrix(m, true, true, true);
            const Vreo::Math::Point q = centre.Transform(m);
            EXPECT_NEAR(q.x, 0.0f, 0.05f);
            EXPECT_NEAR(q.y, 0.0f, 0.05f);
            EXPECT_GT(q.z, -1.0f);
            EXPECT_LT(q.z, 1.0f);
            // The tooth's bracket is seen, its neighbours too: a close-up, not the inside of the model.
            Vreo::Math::Box box(Vreo::Math::Point(), Vreo::Math::Point(), 0);
            int count = 0;
            Model().GetProjectedBounds(box, uint32_t(tooth->GetTypeCode()), uint32_t(tooth->GetTypeCode()), count, m);
            ASSERT_GT(count, 0);
            EXPECT_LT(box.max.x - box.min.x, 1.0f);
            EXPECT_GT(box.max.x - box.min.x, 0.05f);
        }
        EXPECT_GE(turned, 1) << "no view turned to the picked tooth";
        if (GLWidget* front = FrontView(*window))
            Shot(*front, picked == 0 ? "turned-by-bracket.png" : "turned.png");
    }
    ASSERT_NO_FATAL_FAILURE(SetChecked(rotate, false));
}

TEST_F(MainWindowAppliancesTest, DistancesToTheEdgeAreKeptThroughSaveAndReopen)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    auto* tab = BracketsTab();
    TypeValue(tab->GetDistanceBox(), QStringLiteral("4.5"));
    EXPECT_NEAR(Model().GetBracketOfTooth(2)->distanceToEdge, 4.5f, 0.01f);
    ClickAction(window->TabBar, window->ShowTabMotionAction);
    auto* motion = window->findChild<Vreo::Components::MotionTabWidget*>();
    ASSERT_NE(motion, nullptr);
    QTest::mouseClick(motion->GetToothPicture(5), Qt::LeftButton);
    Settle();
    ChooseWithKeys(motion->GetApplySetCombo(), QStringLiteral("Lindor"));
    Unfold(motion->GetApplyButton());
    QTest::mouseClick(motion->GetApplyButton(), Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Model().GetMotionOfTooth(5)->settings.fitted);
    TypeValue(motion->GetDistanceBox(), QStringLiteral("2.5"));
    EXPECT_NEAR(Model().GetMotionOfTooth(5)->distanceToEdge, 2.5f, 0.01f);
    const double motionShown = motion->GetDistanceBox()->value();

    // What the tabs show and the XML says before the save.
    std::map<int32_t, float> distances;
    for (const auto& entry : Model().brackets) {
        if (entry.second.IsUsedAndFitted())
            distances[entry.first] = entry.second.distanceToEdge;
    }
    distances[100] = Model().GetMotionOfTooth(5)->distanceToEdge;
    ClickAction(window->TabBar, window->ShowTabIPAAction);
    QTest::mouseClick(tab->GetToothPicture(8), Qt::LeftButton);
    Settle();
    QTest::mouseClick(tab->GetToothPicture(2), Qt::LeftButton);
    Settle();
    const double bracketShown = tab->GetDistanceBox()->value();
    const auto exportXml = [this](const QString& name) {
        auto* brackets = BracketsTab();
        const QString file = dir.filePath(name);
        AnswerFileDialog(file);
        Unfold(brackets->GetGenerateXmlButton());
        QTest::mouseClick(brackets->GetGenerateXmlButton(), Qt::LeftButton);
        Settle();
        QFile xml(file);
        EXPECT_TRUE(xml.open(QIODevice::ReadOnly)) << name.toStdString();
        return xml.readAll();
    };
    const QByteArray before = exportXml(QStringLiteral("before.xml"));
    EXPECT_EQ(before.count("<Bracket "), 28);

    ClickAction(window->FirstToolbar, window->SaveStudyAction);
    Settle(300);
    Open();
    for (const auto& [tooth, distance] : distances) {
        SCOPED_TRACE(tooth);
        const float reopened = tooth == 100 ? Model().GetMotionOfTooth(5)->distanceToEdge
                                            : Model().GetBracketOfTooth(tooth)->distanceToEdge;
        EXPECT_NEAR(reopened, distance, 1e-4f);
    }
    ClickAction(window->TabBar, window->ShowTabIPAAction);
    tab = BracketsTab();
    QTest::mouseClick(tab->GetToothPicture(2), Qt::LeftButton);
    Settle();
    EXPECT_DOUBLE_EQ(tab->GetDistanceBox()->value(), bracketShown);
    EXPECT_EQ(exportXml(QStringLiteral("after.xml")), before);
    ClickAction(window->TabBar, window->ShowTabMotionAction);
    QTest::mouseClick(motion->GetToothPicture(5), Qt::LeftButton);
    Settle();
    EXPECT_DOUBLE_EQ(motion->GetDistanceBox()->value(), motionShown);
}

// The red of each first molar's appliance round its place on the tooth, per
// molar over the shown views.
std::map<int32_t, int> MotionRed(Vreo::App::MainWindow& window, const Geometry& model)
{
    Settle(600);
    std::map<int32_t, int> red;
    for (GLWidget* view : window.findChildren<GLWidget*>()) {
        if (!view->isVisible())
            continue;
        const QImage image = Frame(*view);
        for (const int32_t molar : {5, 13, 21, 29}) {
            const Motion* m = model.GetMotionOfTooth(molar);
            if (m != nullptr)
                red[molar] += RedPixels(image, PixelBox(*view, model, {m->surfacePoint}).adjusted(-8, -8, 8, 8));
        }
    }
    return red;
}

TEST_F(MainWindowAppliancesTest, ApplyMotionWithNoToothChosenFitsAndDrawsEveryFirstMolar)
{
    // The segmented arches, then the same with the lower jaw not yet measured
    // (no records): that jaw is left alone, its molars named.
    std::vector<int32_t> lowerTeeth;
    for (int32_t tooth = 16; tooth < 32; ++tooth)
        lowerTeeth.push_back(tooth);
    for (const std::vector<int32_t>& unmeasured : {std::vector<int32_t>{}, lowerTeeth}) {
        SCOPED_TRACE(unmeasured.size());
        if (!unmeasured.empty()) {
            path = dir.filePath(QStringLiteral("upper-measured.qzt"));
            ASSERT_NO_FATAL_FAILURE(WriteSegmented(path, unmeasured));
            ASSERT_NO_FATAL_FAILURE(Open());
        }
        ClickAction(window->TabBar, window->ShowTabMotionAction);
        auto* motion = window->findChild<Vreo::Components::MotionTabWidget*>();
        ASSERT_NE(motion, nullptr);
        ASSERT_TRUE(motion->isVisible());
        // The records of the file: no appliance fitted, none drawn.
        const std::map<int32_t, int> bare = MotionRed(*window, Model());
        for (const int32_t molar : {5, 13}) {
            const Motion* m = Model().GetMotionOfTooth(molar);
            ASSERT_NE(m, nullptr) << molar;
            ASSERT_FALSE(m->IsFitted()) << molar;
            ASSERT_EQ(bare.at(molar), 0) << molar;
        }
        dialogs.messages.clear();
        ChooseWithKeys(motion->GetApplySetCombo(), QStringLiteral("Lindor"));
        Unfold(motion->GetApplyButton());
        ASSERT_TRUE(motion->GetApplyButton()->isEnabled());
        QTest::mouseClick(motion->GetApplyButton(), Qt::LeftButton);
        Settle();
        EXPECT_EQ(motion->GetApplySetCombo()->currentIndex(), 0);
        // The lower molars get none, and one message says so for each.
        ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(dialogs.messages.front().startsWith(QStringLiteral("Error|")));
        QStringList lines = dialogs.messages.front().mid(6).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.sort();
        EXPECT_EQ(lines, QStringList({QStringLiteral("Tooth 36: the motion set has no appliance for the lower jaw"),
                                      QStringLiteral("Tooth 46: the motion set has no appliance for the lower jaw")}));
        // Lindor's appliances are for the upper jaw: both its first molars take one.
        for (const int32_t molar : {5, 13}) {
            const Motion* m = Model().GetMotionOfTooth(molar);
            ASSERT_NE(m, nullptr) << molar;
            EXPECT_TRUE(m->IsUsed() && m->IsFitted()) << "no appliance fitted on tooth index " << molar;
        }
        const std::map<int32_t, int> red = MotionRed(*window, Model());
        for (const int32_t molar : {5, 13})
            EXPECT_GT(red.at(molar), 20) << "no appliance drawn on tooth index " << molar;
        if (GLWidget* front = FrontView(*window))
            Shot(*front, "motion-all.png");
    }
}

// Where the set can go onto no tooth, the tab says why and changes nothing.
TEST_F(MainWindowAppliancesTest, ApplyMotionThatCanApplyNothingSaysWhy)
{
    const struct
    {
        const char* name;
        std::vector<int32_t> unmeasured;
        const char* message;
    } cases[] = {
        {"no canine measured", {2, 10, 18, 26},
         "Warning!|The motion set is applied to no tooth: no first molar has its own and its canine's measurements."},
        {"only the lower jaw measured", {2, 10},
         "Warning!|The motion set is applied to no tooth: it has no appliances for the jaw of the measured first "
         "molars."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".qzt"));
        ASSERT_NO_FATAL_FAILURE(WriteSegmented(path, c.unmeasured));
        ASSERT_NO_FATAL_FAILURE(Open());
        ClickAction(window->TabBar, window->ShowTabMotionAction);
        auto* motion = window->findChild<Vreo::Components::MotionTabWidget*>();
        ASSERT_NE(motion, nullptr);
        dialogs.messages.clear();
        ChooseWithKeys(motion->GetApplySetCombo(), QStringLiteral("Lindor"));
        Unfold(motion->GetApplyButton());
        ASSERT_TRUE(motion->GetApplyButton()->isEnabled());
        QTest::mouseClick(motion->GetApplyButton(), Qt::LeftButton);
        Settle();
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(motion->GetApplySetCombo()->currentIndex(), 0);
        for (const int32_t molar : {5, 13, 21, 29}) {
            const Motion* m = Model().GetMotionOfTooth(molar);
            EXPECT_TRUE(m == nullptr || !m->IsFitted()) << molar;
        }
    }
}

TEST_F(MainWindowAppliancesTest, TheMeasurementsTabShowsTheBracketsWhileItsButtonIsOn)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    ClickAction(window->TabBar, window->ShowTabMeasurementAction);
    auto* tab = window->findChild<Vreo::Components::MeasurementsTabWidget*>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    int fitted = 0;
    for (const auto& entry : Model().brackets)
        fitted += entry.second.IsUsedAndFitted() ? 1 : 0;
    EXPECT_LT(BracketRed(), fitted);
    QToolBar* bar = nullptr;
    for (QToolBar* each : tab->findChildren<QToolBar*>()) {
        if (each->actions().contains(tab->ShowBracketsAction))
            bar = each;
    }
    ASSERT_NO_FATAL_FAILURE(ClickAction(bar, tab->ShowBracketsAction));
    ASSERT_TRUE(tab->ShowBracketsAction->isChecked());
    EXPECT_GT(BracketRed(), 20 * fitted);
    ASSERT_NO_FATAL_FAILURE(ClickAction(bar, tab->ShowBracketsAction));
    EXPECT_LT(BracketRed(), fitted);
}

// The selected bracket's cross arrow grabbed by the left button in a view
// and dragged along itself: the bracket slides along the tooth, is drawn in
// its red at its new place, and one undo puts it back.
TEST_F(MainWindowAppliancesTest, TheSelectedBracketsArrowDraggedInAViewSlidesTheBracket)
{
    ASSERT_NO_FATAL_FAILURE(ApplyPembra());
    // The tab's own layout of several views: each paints the model with
    // its own jaws, the last one painted leaves its jaws in the model.
    // Tooth 11 picked: its bracket the edited one, its jaw in the views.
    QTest::mouseClick(BracketsTab()->GetToothPicture(0), Qt::LeftButton);
    Settle();
    ASSERT_EQ(Model().GetSelectedBracketTooth(), 0);
    Bracket* b = Model().GetBracketOfTooth(0);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->IsUsedAndFitted());
    ASSERT_FALSE(b->settings.accepted);
    const Vreo::Math::Point& h0 = b->settings.handlePoints[0];
    const Vreo::Math::Point& h1 = b->settings.handlePoints[1];
    const std::vector<Vreo::Math::Point> frame = BracketPoints(*b);
    const std::vector<Vreo::Math::Point> frameAndRing = BracketAndRingPoints(*b);
    const float before = b->settings.param2;
    bool dragged = false;
    // The largest view first.
    QList<GLWidget*> views = window->findChildren<GLWidget*>();
    std::sort(views.begin(), views.end(),
              [](GLWidget* a, GLWidget* c) { return a->width() * a->height() > c->width() * c->height(); });
    for (GLWidget* view : views) {
        if (!view->isVisible() || !view->IsUpperJawShown() || dragged)
            continue;
        // The view in focus, by a click in its corner.
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        Settle();
        const QImage image = Frame(*view);
        const QPoint from = PixelBox(*view, Model(), {h0 + (h1 - h0) * 0.6f}).center();
        const QPoint tip = PixelBox(*view, Model(), {h1}).center();
        const QPoint centre = PixelBox(*view, Model(), {h0}).center();
        const QPoint along = tip - centre;
        if (!image.rect().contains(from) || along.manhattanLength() < 20)
            continue;
        // Twice the arrow's length further along itself.
        const QPoint to = from + along * 2;
        // The other views painted after this one, as the window repaints
        // them, one without the upper jaw last.
        std::vector<GLWidget*> others;
        for (GLWidget* other : views) {
            if (other != view && other->isVisible())
                others.push_back(other);
        }
        std::stable_partition(others.begin(), others.end(), [](GLWidget* v) { return v->IsUpperJawShown(); });
        ASSERT_FALSE(others.empty() || others.back()->IsUpperJawShown()) << "no view of the lower jaw alone";
        for (GLWidget* other : others)
            Frame(*other);
        DragWithLeftButton(view, from, to, 10);
        Settle();
        dragged = true;
        EXPECT_GT(std::fabs(b->settings.param2 - before), 0.05f) << "the bracket did not slide along the tooth";
        // Its red (the bracket and its ring) drawn where it went: the red
        // round it, its unmoved neighbours' with it, follows its centre on
        // the screen. The box takes in the whole ring, which a view facing
        // the bracket shows round it, so no clipped arc holds the red back.
        const QPoint oldCentre = PixelBox(*view, Model(), frame).center();
        const QPoint newCentre = PixelBox(*view, Model(), BracketPoints(*b)).center();
        const QPoint shift = newCentre - oldCentre;
        EXPECT_GE(shift.manhattanLength(), 4) << "the bracket hardly moved on the screen";
        const QRect around = PixelBox(*view, Model(), frameAndRing)
                                 .united(PixelBox(*view, Model(), BracketAndRingPoints(*b)))
                                 .adjusted(-3, -3, 3, 3);
        const auto redCentre = [&around](const QImage& picture) {
            double sx = 0.0, sy = 0.0;
            int n = 0;
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    if (picture.rect().contains(x, y) && RedPixels(picture, QRect(x, y, 1, 1)) > 0) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
                }
            }
            return std::make_pair(n, n > 0 ? QPointF(sx / n, sy / n) : QPointF());
        };
        const auto [redBefore, centreBefore] = redCentre(image);
        const auto [redAfter, centreAfter] = redCentre(Frame(*view));
        ASSERT_GT(redBefore, 20);
        ASSERT_GT(redAfter, 20) << "the bracket's red is gone";
        const QPointF moved = centreAfter - centreBefore;
        const double followed = (moved.x() * shift.x() + moved.y() * shift.y()) / std::hypot(shift.x(), shift.y());
        EXPECT_GT(followed, 0.25 * std::hypot(shift.x(), shift.y())) << "the bracket's red did not follow it";
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        Settle();
        EXPECT_NEAR(b->settings.param2, before, 1e-5f) << "one undo does not put the bracket back";
    }
    ASSERT_TRUE(dragged) << "no view shows the bracket's arrow";
    // A view of the other jaw alone has no handle of 11 to grab.
    for (GLWidget* view : views) {
        if (!view->isVisible() || view->IsUpperJawShown())
            continue;
        const QPoint from = PixelBox(*view, Model(), {h0 + (h1 - h0) * 0.6f}).center();
        if (!view->rect().contains(from))
            continue;
        const float kept = b->settings.param2;
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        const QPoint to = from + QPoint(30, 0);
        QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
        Settle();
        EXPECT_EQ(b->settings.param2, kept) << "a view without the upper jaw moved 11's bracket";
    }
}
