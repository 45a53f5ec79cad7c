// What the window tells of the semi-automatic set-up and of the brackets
// set, driven as a user does: the Tools menu's set-up on the sample's lower
// jaw alone (its settings ask nothing of the upper jaw, the progress window
// shows its caption whole, a set-up that cannot finish leaves the teeth as
// they were and says why), the brackets tab's warning with its remedy, and
// the teeth a set leaves without a bracket named with what they lack.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/analysis/analisystabwidget.h"
#include "components/appliances/bracketstabwidget.h"
#include "components/appliances/semiautomaticsetupdialog.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/widgets/combobox.h"
#include "components/widgets/measurementedit.h"
#include "crownoverlap.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/geometryobjecttypes.h"
#include "menuclicks.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "sampleteeth.h"
#include "setuptooth.h"
#include "studies/study.h"
#include "support/pixelcount.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;

namespace {

using namespace WindowInput;

class MainWindowSetupMessagesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { SetupTooth::UseSetLibraries(MIROVA_SET_LIBRARY_DIR); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Vreo::Components::SegmentationDialogs::Set(&dialogs);
        ASSERT_NO_FATAL_FAILURE(SetupTooth::ShowWindow(window));
    }
    void TearDown() override
    {
        // Each test starts on the 3D tab: a study opened while the Setup tab
        // is shown brings the segmentation method question.
        if (window->GetStudy() != nullptr)
            ClickAction(window->TabBar, window->ShowTabObject3DAction);
        EXPECT_TRUE(dialogs.asked.isEmpty())
            << "unexpected dialog: " << dialogs.asked.join(QLatin1Char('|')).toStdString();
        window->SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }
    static void TearDownTestSuite() { window.reset(); }

    // The sample's lower jaw alone as a scan brings it, each crown's record
    // measured (the study `make run` opens, without its upper jaw).
    void WriteLowerJaw(const QString& file)
    {
        auto study = std::make_unique<Vreo::Studies::Study>(true);
        study->AddGeometry(study->NewGeometry(true, false));
        study->SelectGeometry(1);
        Geometry& model = *study->GetCurrentGeometry();
        Vreo::App::AddSampleArchesWithBrackets(model, 20000);
        for (auto it = model.brackets.begin(); it != model.brackets.end();)
            it = it->first < 16 ? model.brackets.erase(it) : std::next(it);
        for (auto it = model.objects.begin(); it != model.objects.end();) {
            if (GeometryObjectTypes::IsMaxilla((*it)->GetTypeCode())) {
                delete *it;
                it = model.objects.erase(it);
            } else {
                ++it;
            }
        }
        study->SetSaveFile(file.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }

    // The segmented sample arches; the records of `unmeasured` dropped, the
    // width points of `noWidth` not taken.
    void WriteSegmented(const QString& file, const std::vector<int32_t>& unmeasured,
                        const std::vector<int32_t>& noWidth = {}, const std::vector<int32_t>& noToothPoints = {},
                        const std::function<void(Geometry&)>& change = {})
    {
        auto study = std::make_unique<Vreo::Studies::Study>(true);
        study->AddGeometry(study->NewGeometry(true, false));
        study->SelectGeometry(1);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(*study->GetCurrentGeometry(), 20000);
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(*study->GetCurrentGeometry(), arches));
        for (const int32_t tooth : unmeasured)
            study->GetCurrentGeometry()->brackets.erase(tooth);
        for (const int32_t tooth : noWidth)
            study->GetCurrentGeometry()->brackets.at(tooth).settings.referenceSet[0] = false;
        for (const int32_t tooth : noToothPoints) {
            Vreo::Brackets::Bracket& record = study->GetCurrentGeometry()->brackets.at(tooth);
            for (bool& set : record.settings.toothPointSet)
                set = false;
            record.toothPointCounter = 0;
        }
        if (change)
            change(*study->GetCurrentGeometry());
        study->SetSaveFile(file.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }

    // Teeth 34 and 46, left without tooth points.
    static constexpr int32_t kUnpicked[2] = {19, 29};

    // A segmented study whose teeth 34 and 46 have no tooth points, opened in
    // the action's layout, the brackets tab shown and its "Measure teeth"
    // unfolded.
    void OpenToMeasure(const QString& name, QAction* layoutAction, QPushButton*& measure)
    {
        const QString file = dir.filePath(name);
        ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, {}, {}, {kUnpicked[0], kUnpicked[1]}));
        ASSERT_NO_FATAL_FAILURE(Open(file));
        ASSERT_NO_FATAL_FAILURE(ShowMeasureTeeth(layoutAction, measure));
    }

    // The open study in the action's layout, the brackets tab shown and its
    // "Measure teeth" unfolded.
    void ShowMeasureTeeth(QAction* layoutAction, QPushButton*& measure)
    {
        ASSERT_NO_FATAL_FAILURE(ClickShownToolButton(*window, layoutAction));
        ClickAction(window->TabBar, window->ShowTabIPAAction);
        auto* tab = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ASSERT_NE(tab, nullptr);
        measure = tab->GetToothMeasuringButton();
        Unfold(measure);
        ASSERT_TRUE(measure->isEnabled());
    }

    // With "Measure teeth" on: the tooth's field on the brackets tab's chart
    // clicked, the view turned to the side its buccal face looks to, and
    // each point right-clicked where the view shows it. The record then
    // holds each pick in the slot it goes to.
    void PickToothPoints(GLWidget& view, int32_t tooth, const std::vector<Vreo::Math::Point>& picks)
    {
        auto* tab = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ASSERT_NE(tab, nullptr);
        Vreo::Components::MeasurementEdit* field = tab->GetToothField(tooth);
        ASSERT_NE(field, nullptr);
        Unfold(field);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().GetSelectedBracketTooth(), tooth);
        const Vreo::Brackets::Bracket* record = Model().GetBracketOfTooth(tooth);
        ASSERT_NE(record, nullptr);
        const bool front = record->IsFrontTooth();
        // Quadrants 1 and 4 are the patient's right.
        const bool right = tooth / 8 == 0 || tooth / 8 == 3;
        QAction* side = right ? window->RightViewAction : window->LeftViewAction;
        QTest::mouseMove(&view, view.rect().center());
        ASSERT_NO_FATAL_FAILURE(ClickShownToolButton(*window, front ? window->FrontViewAction : side));
        const GeometryObject* crown = Model().GetGeometryObjectOfTooth(tooth);
        ASSERT_NE(crown, nullptr);
        for (const Vreo::Math::Point& p : picks) {
            const QPoint at = SetupTooth::PixelOf(view, Model(), *crown, p);
            ASSERT_TRUE(view.rect().contains(at)) << "tooth " << tooth << " pick out of the view";
            QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, at);
            Settle();
        }
        // A posterior tooth's picks fill slots 0, 2, 1, 3.
        const std::vector<int> order = front ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2, 1, 3};
        ASSERT_EQ(picks.size(), order.size());
        for (size_t i = 0; i < picks.size(); ++i) {
            const int slot = order[i];
            EXPECT_TRUE(record->settings.toothPointSet[slot]) << "tooth " << tooth << " pick " << i << " not taken";
            EXPECT_LT((record->settings.toothPoints[slot].point - picks[i]).Length(), 0.5f)
                << "tooth " << tooth << " pick " << i << " landed off its point";
        }
    }

    void Open(const QString& file)
    {
        window->SetStudy(nullptr);
        window->OpenFileFromCommandLine(file.toStdWString());
        ASSERT_NE(window->GetStudy(), nullptr);
        Settle();
        QApplication::setActiveWindow(window.get());
    }
    Geometry& Model() { return *window->GetStudy()->GetCurrentGeometry(); }

    // The Analysis tab's Bolton chart, its field of the tooth clicked: the
    // right clicks on the view then pick that tooth's width.
    void ChooseOnBoltonChart(int32_t tooth, Vreo::Components::MeasurementEdit*& field)
    {
        ClickAction(window->TabBar, window->ShowTabAnalysisAction);
        auto* analysis = window->findChild<Vreo::Components::AnalisysTabWidget*>();
        ASSERT_NE(analysis, nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseWithKeys(analysis->GetAnalysisCombo(), QStringLiteral("Bolton")));
        field = analysis->GetMeasurementEdit(tooth);
        ASSERT_NE(field, nullptr);
        Unfold(field);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.toothMeasurementKind, tooth);
    }

    // The brackets tab, its "Apply selected set" with the Pembra set chosen;
    // the messages from then on.
    void ApplyPembraOnTheBracketsTab()
    {
        ClickAction(window->TabBar, window->ShowTabIPAAction);
        auto* tab = window->findChild<Vreo::Components::BracketsTabWidget*>();
        ASSERT_NE(tab, nullptr);
        dialogs.messages.clear();
        ASSERT_NO_FATAL_FAILURE(ChooseWithKeys(tab->GetApplySetCombo(), QStringLiteral("Pembra")));
        Unfold(tab->GetApplySetButton());
        QTest::mouseClick(tab->GetApplySetButton(), Qt::LeftButton);
        Settle();
    }

    // What the settings dialog showed and what the run's windows said.
    struct SetUpRun
    {
        bool dialogSeen = false;
        QString upperFirstLabel;
        QString lowerFirstLabel;
        bool upperBoxShown = true;
        bool lowerBoxShown = true;
        QStringList boxes; // information boxes answered
        QStringList captions; // progress captions seen
        QStringList cut; // captions drawn narrower than their text
    };

    // Tools > Semi automatic setup; in its dialog the set chosen with the
    // keys in each box it shows, then Start.
    SetUpRun RunSetUp(const QString& set)
    {
        SetUpRun run;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&run]() {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* progress = qobject_cast<QProgressDialog*>(top)) {
                    auto* label = progress->findChild<QLabel*>();
                    if (!progress->isVisible() || label == nullptr || label->text().isEmpty())
                        continue;
                    if (!run.captions.contains(label->text()))
                        run.captions << label->text();
                    if (label->contentsRect().width() < label->fontMetrics().horizontalAdvance(label->text()) &&
                        !run.cut.contains(label->text()))
                        run.cut << label->text();
                }
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                run.boxes << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        watch.start(20);
        QTimer::singleShot(0, [&run, set]() {
            auto* dialog = qobject_cast<Vreo::Components::SemiAutomaticSetupDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            run.dialogSeen = true;
            run.upperFirstLabel = dialog->GetLabel(true, 0)->text();
            run.lowerFirstLabel = dialog->GetLabel(false, 0)->text();
            run.upperBoxShown = dialog->GetUpperBox()->isVisible();
            run.lowerBoxShown = dialog->GetLowerBox()->isVisible();
            for (QComboBox* box : {dialog->GetUpperBox(), dialog->GetLowerBox()}) {
                if (box->isVisible())
                    ChooseWithKeys(box, set);
            }
            QTest::mouseClick(dialog->GetStartButton(), Qt::LeftButton);
        });
        MenuClicks::OpenBarMenu(window->menuBar(), window->ToolsMenu);
        MenuClicks::ClickEntry(window->ToolsMenu, window->SemiautomaticSetupAction);
        Settle();
        watch.stop();
        return run;
    }

    // Each object of the model with its face count and where the views put it.
    std::vector<std::pair<uint32_t, Vreo::Math::Point>> Standing()
    {
        std::vector<std::pair<uint32_t, Vreo::Math::Point>> objects;
        for (GeometryObject* object : Model().objects) {
            object->CalculateBoundBox();
            objects.emplace_back(object->faceCount, object->GetBoundBox().GetCenter().Transform(
                                                        Model().GetGeometryObjectMatrix(object->GetTypeCode())));
        }
        return objects;
    }

    struct Dialogs : Vreo::Components::SegmentationDialogs
    {
        QStringList messages; // "title|text"
        QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons) override
        {
            messages << title + QLatin1Char('|') + text;
            return QMessageBox::Ok;
        }
        // No test here answers a segmentation dialog: one shown is declined
        // and named, not left waiting.
        int Exec(QDialog* dialog) override
        {
            asked << QString::fromLatin1(dialog->metaObject()->className());
            return QDialog::Rejected;
        }
        QStringList asked;
    };

    QTemporaryDir dir;
    Dialogs dialogs;
    static inline std::unique_ptr<Vreo::App::MainWindow> window;
};

// "Measure teeth" pressed with the six views shown: each view draws at once,
// without another cause to paint it, the hint of the tooth the right clicks
// go to; pressed again, the hint goes at once.
TEST_F(MainWindowSetupMessagesTest, MeasureTeethShowsItsHintInTheSixViewsAtOnce)
{
    QPushButton* measure = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenToMeasure(QStringLiteral("sixviews.qzt"), window->SixViewAction, measure));
    std::vector<GLWidget*> views;
    for (GLWidget* view : window->GetSixViewWidget()->GetViews()) {
        if (view->isVisible())
            views.push_back(view);
    }
    ASSERT_EQ(views.size(), 6u);
    Settle();
    // What each view wrote when it last painted, and the white of its glyphs
    // in the frame it shows.
    const auto hinted = [](GLWidget* view) {
        for (const GLWidget::OverlayText& text : view->GetOverlayTexts()) {
            if (text.text.startsWith(QStringLiteral("Right mouse click to pick tooth points")))
                return text.rect;
        }
        return QRect();
    };
    for (GLWidget* view : views)
        ASSERT_TRUE(hinted(view).isEmpty()) << "a tooth points hint before Measure teeth";

    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Model().IsToothMeasuring());
    for (size_t i = 0; i < views.size(); ++i) {
        const QRect where = hinted(views[i]);
        EXPECT_FALSE(where.isEmpty()) << "view " << i << " does not show the hint until it paints again";
        if (where.isEmpty())
            continue;
        views[i]->makeCurrent();
        const QImage frame = views[i]->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(TestSupport::WhitePixelsIn(frame, where), 50) << "view " << i << " has not drawn the hint's glyphs";
    }
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Model().IsToothMeasuring());
    for (size_t i = 0; i < views.size(); ++i)
        EXPECT_TRUE(hinted(views[i]).isEmpty()) << "view " << i << " keeps the hint after Measure teeth is off";
    ASSERT_NO_FATAL_FAILURE(ClickShownToolButton(*window, window->OneViewAction));
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}

// "Measure teeth" on teeth whose points are not picked: a tooth lacking them
// becomes the current one, and the view says which tooth the right clicks go
// to and how many of its points are picked; a pick on its crown counts.
TEST_F(MainWindowSetupMessagesTest, MeasureTeethChoosesAToothAndSaysWhatToPick)
{
    QPushButton* measure = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenToMeasure(QStringLiteral("nopoints.qzt"), window->OneViewAction, measure));
    const int32_t k34 = kUnpicked[0], k46 = kUnpicked[1];
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Model().IsToothMeasuring());
    const int32_t tooth = Model().GetSelectedBracketTooth();
    ASSERT_TRUE(tooth == k34 || tooth == k46) << "the current tooth is " << tooth << ", not one left to measure";
    const QString name = Vreo::Brackets::GetToothName(tooth);

    const auto hint = [view]() {
        view->updateGL();
        Settle();
        for (const GLWidget::OverlayText& text : view->GetOverlayTexts()) {
            if (text.text.startsWith(QStringLiteral("Right mouse click to pick tooth points")))
                return text;
        }
        return GLWidget::OverlayText{};
    };
    const GLWidget::OverlayText before = hint();
    EXPECT_EQ(before.text.toStdString(),
              "Right mouse click to pick tooth points on " + name.toStdString() + ": 0 of 4 picked");
    EXPECT_FALSE(before.rect.isEmpty()) << "the hint has no place in the view";

    // One pick on the current tooth's crown, between a contact and its tip.
    Geometry made(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(made, 20000);
    const Vreo::App::SampleTooth* sample = nullptr;
    for (const Vreo::App::SampleTooth& each : arches.lower.teeth)
        sample = each.toothIndex == tooth ? &each : sample;
    ASSERT_NE(sample, nullptr);
    const GeometryObject* crown = Model().GetGeometryObjectOfTooth(tooth);
    ASSERT_NE(crown, nullptr);
    const Vreo::Math::Point& contact = sample->bracket.settings.referenceEntries[0].point;
    const QPoint tip = SetupTooth::PixelOf(*view, Model(), *crown, contact + (sample->tip - contact) * 0.3f);
    ASSERT_TRUE(view->rect().contains(tip));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, tip);
    Settle();
    EXPECT_EQ(hint().text.toStdString(),
              "Right mouse click to pick tooth points on " + name.toStdString() + ": 1 of 4 picked");
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Model().IsToothMeasuring());
    EXPECT_TRUE(hint().text.isEmpty()) << "the hint stays after Measure teeth is off";
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}

} // namespace

// The lower jaw alone: the settings show no upper figures and ask for no
// upper set, the lower length is the wire's along these teeth; Start with the
// lower set alone sets the lower jaw up, its teeth on the wire, and the
// progress window shows "Checking collisions between teeth" whole.
TEST_F(MainWindowSetupMessagesTest, TheLowerJawAloneIsSetUpWithoutAnUpperSet)
{
    const QString file = dir.filePath(QStringLiteral("lower.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteLowerJaw(file));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    const SetUpRun run = RunSetUp(QStringLiteral("Pembra"));
    ASSERT_TRUE(run.dialogSeen);
    EXPECT_EQ(run.upperFirstLabel.toStdString(), "The study has no upper jaw.");
    EXPECT_FALSE(run.upperBoxShown);
    EXPECT_TRUE(run.lowerBoxShown);
    EXPECT_TRUE(run.lowerFirstLabel.startsWith(QStringLiteral("Current length: ")) &&
                run.lowerFirstLabel != QStringLiteral("Current length: not measured"))
        << run.lowerFirstLabel.toStdString();
    EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(run.captions.contains(QStringLiteral("Checking collisions between teeth")))
        << run.captions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(run.cut.isEmpty()) << "cut captions: " << run.cut.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(Model().IsSegmented());
    EXPECT_TRUE(Model().parameters.bracketsOnWires);
    int teeth = 0;
    for (GeometryObject* object : Model().objects) {
        if (!GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            continue;
        ++teeth;
        EXPECT_FALSE(GeometryObjectTypes::IsMaxilla(object->GetTypeCode())) << std::hex << object->GetTypeCode();
        const Vreo::Brackets::Bracket* b = Model().GetBracketOfType(object->GetTypeCode());
        EXPECT_TRUE(b != nullptr && b->IsUsed()) << std::hex << object->GetTypeCode() << " has no bracket";
    }
    EXPECT_EQ(teeth, 14);
}

// The set-up run again on the segmented lower jaw keeps the teeth it cut
// (their jaw has no crowns left to cut them from) and sets them up again:
// no tooth cut anew, no box, the teeth on the wire where the first run put
// them, as the view shows them.
TEST_F(MainWindowSetupMessagesTest, ASecondSetUpOfTheSegmentedJawKeepsItsTeethAndSetsThemUp)
{
    const QString file = dir.filePath(QStringLiteral("lower.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteLowerJaw(file));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    ASSERT_TRUE(RunSetUp(QStringLiteral("Pembra")).dialogSeen);
    ASSERT_TRUE(Model().IsSegmented());
    GLWidget* front = FrontView(*window);
    ASSERT_NE(front, nullptr);
    const QImage before = Frame(*front);
    const auto standing = Standing();
    std::vector<const GeometryObject*> objects(Model().objects.begin(), Model().objects.end());
    dialogs.messages.clear();
    const SetUpRun again = RunSetUp(QStringLiteral("Pembra"));
    ASSERT_TRUE(again.dialogSeen);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(again.boxes.isEmpty()) << again.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(std::vector<const GeometryObject*>(Model().objects.begin(), Model().objects.end()), objects)
        << "the teeth were cut again";
    EXPECT_TRUE(Model().parameters.bracketsOnWires);
    const auto now = Standing();
    ASSERT_EQ(now.size(), standing.size());
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].first, standing[i].first) << i;
        EXPECT_LT((now[i].second - standing[i].second).Length(), 0.05f) << i << " moved";
    }
    // Drawn where they stand: before and after, something other than the
    // background at each tooth's centre in the front view.
    const QImage after = Frame(*front);
    const QRgb background = after.pixel(2, 2);
    Shot(*front, "setup-again.png");
    int drawn = 0;
    int teeth = 0;
    for (GeometryObject* object : Model().objects) {
        if (!GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            continue;
        ++teeth;
        object->CalculateBoundBox();
        Vreo::Math::Matrix m;
        front->GetViewMatrix(m, true, true, true);
        m.Multiply(Model().GetGeometryObjectMatrix(object->GetTypeCode()));
        const Vreo::Math::Point q = object->GetBoundBox().GetCenter().Transform(m);
        const QPoint at(front->width() / 2 + int(std::lround(q.x * float(front->width() / 2))),
                        front->height() / 2 - int(std::lround(q.y * float(front->height() / 2))));
        const QRect box = QRect(at, at).adjusted(-2, -2, 2, 2);
        bool shown = false;
        for (int y = box.top(); y <= box.bottom() && !shown; ++y) {
            for (int x = box.left(); x <= box.right() && !shown; ++x)
                shown = after.rect().contains(x, y) && after.pixel(x, y) != background &&
                        before.pixel(x, y) != background;
        }
        drawn += shown ? 1 : 0;
    }
    EXPECT_EQ(drawn, teeth) << "teeth not drawn where they stood";
}

// The brackets tab on teeth not measured: the warning keeps its text and says
// where "Measure teeth" is and what it asks for.
TEST_F(MainWindowSetupMessagesTest, TheBracketsTabWarningSaysHowToMeasureTheTeeth)
{
    std::vector<int32_t> all;
    for (int32_t tooth = 0; tooth < 32; ++tooth)
        all.push_back(tooth);
    const QString file = dir.filePath(QStringLiteral("unmeasured.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, all));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    dialogs.messages.clear();
    ClickAction(window->TabBar, window->ShowTabIPAAction);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.messages.front().toStdString(),
              "Warning!|Teeth do not have a measurements. IPA will not work from this reason.\n"
              "To measure them, open \"General settings\" on this tab, press \"Measure teeth\" and pick 3 points on "
              "each incisor and canine and 4 on each premolar and molar; measure the teeth's widths on the Analysis "
              "tab.");
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}

// Apply selected set on teeth of which some are not measured: the others get
// their brackets, and one warning names each tooth left without one and what
// it lacks.
TEST_F(MainWindowSetupMessagesTest, ApplySelectedSetNamesTheTeethLeftWithoutABracket)
{
    const QString file = dir.filePath(QStringLiteral("partly.qzt"));
    // 34 not measured at all, 46 without its width.
    ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, {19}, {29}));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    ASSERT_NO_FATAL_FAILURE(ApplyPembraOnTheBracketsTab());
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.messages.front().toStdString(),
              "Warning!|These teeth got no bracket:\n"
              "Tooth 34: not measured: its width (Analysis tab) and its tooth points (Measure teeth)\n"
              "Tooth 46: its width is not measured (Analysis tab)\n");
    int used = 0;
    for (const auto& entry : Model().brackets)
        used += entry.second.IsUsedAndFitted() ? 1 : 0;
    EXPECT_EQ(used, 26);
    ASSERT_GT(BracketRed(*window, Model()), 20 * used) << "the brackets are not drawn";
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}

// Tooth points a user picks round the buccal face instead of the landmarks:
// a posterior tooth's four at the corners of its buccal face, in turn round
// it; a front tooth's three across it, mesial, distal, middle. Each on the
// crown's vertex nearest to it, placed from the landmarks the record holds.
std::vector<Vreo::Math::Point> RoughBuccalPicks(const Geometry& model, int32_t tooth)
{
    using Vreo::Math::Point;
    const Vreo::Brackets::Bracket& record = model.brackets.at(tooth);
    const GeometryObject* crown = model.GetGeometryObjectOfTooth(tooth);
    if (crown == nullptr)
        return {};
    const auto onCrown = [crown](const Point& p) {
        Point best = p;
        float nearest = std::numeric_limits<float>::max();
        for (uint32_t v = 0; v < crown->vertexCount; ++v) {
            const float d = (crown->vertices[v].position - p).Length();
            if (d < nearest) {
                nearest = d;
                best = crown->vertices[v].position;
            }
        }
        return best;
    };
    const Vreo::Brackets::BracketSettings& s = record.settings;
    const bool front = record.IsFrontTooth();
    const Point lingual = s.toothPoints[0].point;
    const Point buccal = s.toothPoints[front ? 2 : 3].point;
    const Point tip = front ? s.toothPoints[1].point : (s.toothPoints[1].point + s.toothPoints[2].point) * 0.5f;
    const Point up = (tip - (lingual + buccal) * 0.5f) * 0.6f;
    const Point side = (s.GetReferencePoint(1) - s.GetReferencePoint(0)) * 0.3f;
    std::vector<Point> picks =
        front ? std::vector<Point>{buccal + up * 0.5f - side, buccal + up * 0.5f + side, buccal + up * 0.5f}
              : std::vector<Point>{buccal + up - side, buccal + up + side, buccal + side, buccal - side};
    for (Point& p : picks)
        p = onCrown(p);
    return picks;
}

// Tooth points picked round the buccal face give 16, 11 and 46 a long axis
// that lies along the arch: the set-up leaves each
// where it stood and names it with its remedy; the teeth picked as the
// landmarks ask stand upright on the wire.
TEST_F(MainWindowSetupMessagesTest, TeethWhosePointsLayThemOnTheirSidesAreNamedAndKeepTheirPlaces)
{
    constexpr int32_t k16 = 5, k11 = 0, k46 = 29;
    const std::vector<int32_t> rough = {k11, k16, k46};
    const QString file = dir.filePath(QStringLiteral("rough.qzt"));
    // The three written without tooth points; where the rough picks go, from
    // the landmarks they had.
    std::map<int32_t, std::vector<Vreo::Math::Point>> picks;
    ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, {}, {}, rough, [&rough, &picks](Geometry& model) {
        for (const int32_t tooth : rough)
            picks[tooth] = RoughBuccalPicks(model, tooth);
    }));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    QPushButton* measure = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowMeasureTeeth(window->OneViewAction, measure));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(Model().IsToothMeasuring());
    for (const int32_t tooth : rough)
        ASSERT_NO_FATAL_FAILURE(PickToothPoints(*view, tooth, picks[tooth]));
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    ASSERT_FALSE(Model().IsToothMeasuring());
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
    for (const int32_t tooth : rough)
        EXPECT_GT(CrownOverlap::AxisTilt(Model(), tooth), 60.0) << "tooth " << tooth << " is picked upright";
    const auto standing = Standing();
    dialogs.messages.clear();
    const SetUpRun run = RunSetUp(QStringLiteral("Pembra"));
    ASSERT_TRUE(run.dialogSeen);
    EXPECT_TRUE(run.boxes.isEmpty()) << run.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    const QString box = dialogs.messages.value(0);
    EXPECT_TRUE(box.startsWith(
        QStringLiteral("Semi automatic setup|These teeth got no bracket and were not put on the arch:\n")))
        << box.toStdString();
    for (const int32_t tooth : rough) {
        const QString line =
            QStringLiteral("Tooth %1: its tooth points give a long axis ").arg(Vreo::Brackets::GetToothName(tooth));
        EXPECT_TRUE(box.contains(line)) << line.toStdString() << " not in: " << box.toStdString();
    }
    EXPECT_TRUE(box.contains(QStringLiteral("pick them again with Measure teeth"))) << box.toStdString();
    const auto now = Standing();
    ASSERT_EQ(now.size(), standing.size());
    int moved = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        const int32_t code = Model().objects[i]->GetTypeCode();
        if (!GeometryObjectTypes::IsTooth(code))
            continue;
        const int32_t tooth = Geometry::GetToothNumberIndex(code);
        const bool refused = std::find(rough.begin(), rough.end(), tooth) != rough.end();
        const float shift = (now[i].second - standing[i].second).Length();
        if (refused) {
            EXPECT_LT(shift, 0.05f) << "tooth " << tooth << " was moved, its axis "
                                    << CrownOverlap::AxisTilt(Model(), tooth) << " degrees off the vertical";
            EXPECT_FALSE(Model().GetBracketOfTooth(tooth)->IsUsed()) << "tooth " << tooth << " has a bracket";
            continue;
        }
        moved += shift > 0.05f ? 1 : 0;
        EXPECT_LT(CrownOverlap::AxisTilt(Model(), tooth), 45.0) << "tooth " << tooth << " does not stand on the wire";
    }
    EXPECT_GT(moved, 20) << "the set-up put too few teeth on the wires";
}

namespace {

// The columns of `image` inside `area` where a pixel stands out from the
// field's background by at least half the way to its text colour.
std::vector<int> InkColumns(const QImage& image, const QRect& area, const QColor& base, const QColor& text)
{
    const int full = std::abs(qGray(text.rgb()) - qGray(base.rgb()));
    std::vector<int> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (2 * std::abs(qGray(image.pixel(x, y)) - qGray(base.rgb())) >= full) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace

// The Bolton chart's first molars are 10 mm and wider on a real scan: a
// width of 10 mm or more picked for 46 shows its whole text in its 30 x 20
// field, as wide in ink as the text drawn alone in the field's font.
TEST_F(MainWindowSetupMessagesTest, TheBoltonChartShowsAWidthOfTenMillimetresWhole)
{
    constexpr int32_t k46 = 29, k47 = 30;
    const QString file = dir.filePath(QStringLiteral("widths.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, {}, {k46}));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    ASSERT_NO_FATAL_FAILURE(ClickShownToolButton(*window, window->OneViewAction));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    Geometry made(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(made, 20000);
    const Vreo::App::SampleTooth* first = nullptr;
    const Vreo::App::SampleTooth* second = nullptr;
    for (const Vreo::App::SampleTooth& each : arches.lower.teeth) {
        first = each.toothIndex == k46 ? &each : first;
        second = each.toothIndex == k47 ? &each : second;
    }
    ASSERT_TRUE(first != nullptr && second != nullptr);

    Vreo::Components::MeasurementEdit* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ChooseOnBoltonChart(k46, field));
    // A wide pick: from 46's mesial side to the far side of 47's crown.
    const Vreo::App::SampleTooth* const teeth[2] = {first, second};
    const Vreo::Math::Point& start = first->bracket.settings.referenceEntries[0].point;
    for (int i = 0; i < 2; ++i) {
        const Vreo::App::SampleTooth& tooth = *teeth[i];
        const Vreo::Math::Point* contact = &tooth.bracket.settings.referenceEntries[0].point;
        const Vreo::Math::Point& other = tooth.bracket.settings.referenceEntries[1].point;
        if (i == 1 && (other - start).Length() > (*contact - start).Length())
            contact = &other;
        const GeometryObject* crown = Model().GetGeometryObjectOfTooth(tooth.toothIndex);
        ASSERT_NE(crown, nullptr);
        const QPoint at = SetupTooth::PixelOf(*view, Model(), *crown, *contact + (tooth.tip - *contact) * 0.2f);
        ASSERT_TRUE(view->rect().contains(at));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
    }
    const Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(k46);
    ASSERT_TRUE(width != nullptr && width->IsComplete()) << "the width of 46 was not picked";
    ASSERT_GE(width->GetValue(), 10.0f);
    ASSERT_LT(width->GetValue(), 99.0f);
    // Away from the field, which then shows the width as any other.
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
    ClickAction(window->TabBar, window->ShowTabAnalysisAction);
    Settle();
    ASSERT_TRUE(field->isVisible());
    const QString text = field->text();
    ASSERT_EQ(text, QLocale().toString(static_cast<double>(width->GetValue()), 'f', 1));
    EXPECT_EQ(field->size(), QSize(30, 20));
    Unfold(field);

    const QImage shown = field->grab().toImage();
    // Inside the frame's two columns and rows.
    const QRect inside(2, 2, 26, 16);
    // The field's background: the colour most of its inside has; its ink the
    // one farthest from it.
    std::map<QRgb, int> counts;
    for (int x = inside.left(); x <= inside.right(); ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            ++counts[shown.pixel(x, y)];
    QColor base;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            base = QColor(rgb);
        }
    }
    QColor ink = base;
    for (const auto& entry : counts) {
        if (std::abs(qGray(entry.first) - qGray(base.rgb())) > std::abs(qGray(ink.rgb()) - qGray(base.rgb())))
            ink = QColor(entry.first);
    }
    ASSERT_GT(std::abs(qGray(ink.rgb()) - qGray(base.rgb())), 60) << "the field shows no text";
    // The text alone, in the field's font and colours.
    const QFontMetrics metrics(field->font());
    QImage alone(metrics.horizontalAdvance(text) + 20, 20, QImage::Format_RGB32);
    alone.fill(base);
    {
        QPainter painter(&alone);
        painter.setFont(field->font());
        painter.setPen(ink);
        painter.drawText(QPoint(10, metrics.ascent() + 2), text);
    }
    const std::vector<int> expected = InkColumns(alone, alone.rect(), base, ink);
    ASSERT_FALSE(expected.empty());
    const std::vector<int> columns = InkColumns(shown, inside, base, ink);
    ASSERT_FALSE(columns.empty()) << "the field shows no text";
    const int expectedSpan = expected.back() - expected.front();
    const int span = columns.back() - columns.front();
    EXPECT_GE(span, expectedSpan - 1) << text.toStdString() << " is cut: " << span << " px of ink for " << expectedSpan;
    EXPECT_GT(columns.front(), inside.left()) << text.toStdString() << " starts at the frame";
    EXPECT_LT(columns.back(), inside.right()) << text.toStdString() << " runs into the frame";
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}

// 46 measured but for its width, which is then picked on the Analysis tab's
// Bolton chart with "Measure teeth" off (as the brackets tab's warning says):
// Apply selected set puts a bracket on 46 too, and names no tooth.
TEST_F(MainWindowSetupMessagesTest, AWidthPickedOnTheAnalysisTabReachesTheBracketsOfItsTooth)
{
    constexpr int32_t k46 = 29;
    const QString file = dir.filePath(QStringLiteral("nowidth.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteSegmented(file, {}, {k46}));
    ASSERT_NO_FATAL_FAILURE(Open(file));
    ASSERT_FALSE(Model().IsToothMeasuring());
    ASSERT_NO_FATAL_FAILURE(ClickShownToolButton(*window, window->OneViewAction));
    GLWidget* view = window->GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);

    // The width's two points, a fifth in from the contacts, as the sample made them.
    Geometry made(nullptr);
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(made, 20000);
    const Vreo::App::SampleTooth* tooth = nullptr;
    for (const Vreo::App::SampleTooth& each : arches.lower.teeth)
        tooth = each.toothIndex == k46 ? &each : tooth;
    ASSERT_NE(tooth, nullptr);
    const GeometryObject* crown = Model().GetGeometryObjectOfTooth(k46);
    ASSERT_NE(crown, nullptr);

    Vreo::Components::MeasurementEdit* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ChooseOnBoltonChart(k46, field));
    for (int i = 0; i < 2; ++i) {
        const Vreo::Math::Point& contact = tooth->bracket.settings.referenceEntries[i].point;
        const QPoint at = SetupTooth::PixelOf(*view, Model(), *crown, contact + (tooth->tip - contact) * 0.2f);
        ASSERT_TRUE(view->rect().contains(at));
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
        Settle();
    }
    const Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(k46);
    ASSERT_TRUE(width != nullptr && width->IsComplete()) << "the width of 46 was not picked";

    ASSERT_NO_FATAL_FAILURE(ApplyPembraOnTheBracketsTab());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Model().GetBracketOfTooth(k46), nullptr);
    EXPECT_TRUE(Model().GetBracketOfTooth(k46)->IsUsedAndFitted()) << "46 got no bracket";
    EXPECT_GT(BracketRed(*window, Model(), {k46}), 20) << "no bracket drawn on 46";
    ClickAction(window->TabBar, window->ShowTabObject3DAction);
}
