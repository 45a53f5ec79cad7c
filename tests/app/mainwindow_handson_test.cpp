// A new user's sessions through the real window on the sample arches: with
// the real appliance sets (pick a tooth, apply Pembra to all teeth, accept,
// write the brackets XML, apply Lindor on the motion tab, change the wire,
// undo), and on a study that carries a Fiorelli arch (show it, change a
// tooth's stripping and a space through the view's menu, undo).
// With MIROVA_TAB_SHOTS set the window is saved after each stage.
#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/toothedit.h"
#include "geometry/arches/arch.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/setup/toothcontacts.h"
#include "history/historymanager.h"
#include "math/box.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "sampleteeth.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::History::HistoryManager;
using Vreo::Geometry::ToothPair;
using WindowInput::AnswerFileDialog;

namespace {

// The window as the X server shows it (the 3D views included).
void Shot(QWidget& window, const char* name)
{
    QTest::qWait(300);
    const QByteArray folder = qgetenv("MIROVA_TAB_SHOTS");
    if (!folder.isEmpty() && window.screen() != nullptr)
        window.screen()->grabWindow(window.winId()).save(
            QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

// A study of one model holding the sample arches.
Vreo::Studies::Study* SampleArchStudy(Vreo::App::SampleArches& arches)
{
    auto* study = new Vreo::Studies::Study(true);
    study->AddGeometry(study->NewGeometry(true, false));
    study->SelectGeometry(1);
    arches = Vreo::App::AddSampleArchesWithBrackets(*study->GetCurrentGeometry(), 20000);
    return study;
}

// Every shown view is framed on the arches: they fill most of it, and the
// ruler's millimetres across the front, back, top and bottom views come near
// the arches' width (the ruler measures at the depth of the origin).
void ExpectViewsFramedOn(Vreo::App::MainWindow& window, Vreo::Geometry::Geometry& model)
{
    // Each view's jaws are put on the model while it is measured, then the jaws it had.
    const bool upper = model.display.renderOptions[0];
    const bool lower = model.display.renderOptions[1];
    ASSERT_EQ(model.objects.size(), 2u);
    float left = model.objects[0]->vertices[0].position.x;
    float right = left;
    for (const Vreo::Geometry::GeometryObject* jaw : model.objects) {
        for (uint32_t i = 0; i < jaw->vertexCount; ++i) {
            left = std::min(left, jaw->vertices[i].position.x);
            right = std::max(right, jaw->vertices[i].position.x);
        }
    }
    const float archWidth = right - left;
    const uint32_t everyType = uint32_t(-2);
    int shown = 0;
    using Vreo::Components::GLWidget;
    for (GLWidget* view : window.findChildren<GLWidget*>()) {
        if (!view->isVisible())
            continue;
        ++shown;
        view->ApplyJawVisibility();
        int count = 0;
        const int type = view->GetViewType();
        SCOPED_TRACE(type);
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        Vreo::Math::Box screen(Vreo::Math::Point(), Vreo::Math::Point(), 0);
        model.GetProjectedBounds(screen, 0, everyType, count, m);
        // Share of the view (2 across in view co-ordinates) the arches take.
        const float share = std::max(screen.max.x - screen.min.x, screen.max.y - screen.min.y) / 2.0f;
        EXPECT_GT(share, 0.6f);
        EXPECT_LE(share, 1.0f);
        const float k = view->GetPixelsPerMillimetre();
        ASSERT_GT(k, 0.0f);
        if (type == GLWidget::kFront || type == GLWidget::kBack || type == GLWidget::kTop ||
            type == GLWidget::kBottom) {
            const float across = float(view->width()) / k;
            EXPECT_GT(across, 0.8f * archWidth);
            EXPECT_LT(across, 1.6f * archWidth);
        }
    }
    EXPECT_EQ(shown, 6);
    model.SetRenderOptions(upper, lower);
}

// The view's pixel of a model point under the model's global matrix.
QPoint PixelOf(Vreo::Components::GLWidget& view, Vreo::Geometry::Geometry& model, const Vreo::Math::Point& p)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGlobalMatrix());
    const Vreo::Math::Point q = p.Transform(m);
    const int w = view.width() / 2;
    const int h = view.height() / 2;
    return QPoint(w + int(std::lround(q.x * float(w))), h - int(std::lround(q.y * float(h))));
}

// Answers the view's menu with the action of the text and its value dialog
// with the value; keeps what was offered and asked.
class MenuAnswer
{
public:
    MenuAnswer(const QString& choice, double value)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, choice, value]() {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                offered.clear();
                for (QAction* action : menu->actions()) {
                    offered << action->text();
                    // Clicked from the event loop: the action's dialog runs a loop of its own.
                    if (action->text() == choice) {
                        const QPoint at = menu->actionGeometry(action).center();
                        QTimer::singleShot(0, menu, [menu, at]() {
                            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
                        });
                    }
                }
            } else if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                asked = input->windowTitle();
                input->setDoubleValue(value);
                input->accept();
            }
        });
        timer.start(50);
    }
    QStringList offered;
    QString asked;

private:
    QTimer timer;
};

} // namespace

TEST(MainWindowHandsOn, AppliancesOnTheSampleArchesThroughTheWindow)
{
    Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    Vreo::App::MainWindow window;
    window.resize(1280, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSupport::kWindowWaitMs));

    Vreo::App::SampleArches arches;
    Vreo::Studies::Study* study = SampleArchStudy(arches);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    // The teeth's records as the segmentation makes them, measured as the sample's crowns.
    for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            Bracket& b = model->AddToothRecords(tooth.toothIndex);
            b = tooth.bracket;
            b.owner = model;
        }
    }
    window.SetStudy(study);
    window.SetPerspectiveView(true, nullptr); // the views framed on the model, as opening a file does
    QApplication::processEvents();
    ExpectViewsFramedOn(window, *model);
    HistoryManager::Instance().Clear();

    // The brackets tab: pick tooth 13, Pembra on all teeth, accept.
    WindowInput::ClickAction(window.TabBar, window.ShowTabIPAAction);
    auto* brackets = window.findChild<Vreo::Components::BracketsTabWidget*>();
    ASSERT_NE(brackets, nullptr);
    ASSERT_TRUE(brackets->isVisible());
    QTest::mouseClick(brackets->GetToothPicture(2), Qt::LeftButton);
    WindowInput::Settle();
    EXPECT_EQ(model->GetSelectedBracketTooth(), 2);
    ASSERT_NO_FATAL_FAILURE(WindowInput::ChooseWithKeys(brackets->GetApplySetCombo(), QStringLiteral("Pembra")));
    WindowInput::Unfold(brackets->GetApplySetButton());
    QTest::mouseClick(brackets->GetApplySetButton(), Qt::LeftButton);
    int used = 0;
    for (int index = 0; index < 32; ++index) {
        const Bracket* b = model->GetBracketOfTooth(index);
        used += b != nullptr && b->IsUsed() ? 1 : 0;
    }
    EXPECT_EQ(used, 28);
    // The unaccepted brackets' red where the brackets sit (the upper jaw is shown alone).
    const std::vector<int32_t> incisors = {0, 1, 8, 9};
    EXPECT_GT(WindowInput::BracketRed(window, *model, incisors), 40);
    WindowInput::Unfold(brackets->GetAcceptButton());
    QTest::mouseClick(brackets->GetAcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(model->GetBracketOfTooth(2)->IsAccepted());
    Shot(window, "1-brackets.png");

    // The XML through the tab's button and its save dialog.
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("brackets.xml"));
    AnswerFileDialog(xml);
    WindowInput::Unfold(brackets->GetGenerateXmlButton());
    QTest::mouseClick(brackets->GetGenerateXmlButton(), Qt::LeftButton);
    WindowInput::Settle();
    ASSERT_TRUE(QFile::exists(xml));
    EXPECT_EQ(0, QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}));

    // The motion tab: Lindor on the first molars, whose records came with
    // their teeth's; the brackets are not drawn there.
    WindowInput::ClickAction(window.TabBar, window.ShowTabMotionAction);
    auto* motion = window.findChild<Vreo::Components::MotionTabWidget*>();
    ASSERT_NE(motion, nullptr);
    QTest::mouseClick(motion->GetToothPicture(5), Qt::LeftButton);
    WindowInput::Settle();
    ASSERT_NO_FATAL_FAILURE(WindowInput::ChooseWithKeys(motion->GetApplySetCombo(), QStringLiteral("Lindor")));
    WindowInput::Unfold(motion->GetApplyButton());
    // Lindor has no lower appliances: the box that names 36 and 46 answered with OK.
    QString told;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&told]() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answer.start(50);
    QTest::mouseClick(motion->GetApplyButton(), Qt::LeftButton);
    WindowInput::Settle();
    answer.stop();
    EXPECT_TRUE(told.contains(QStringLiteral("Tooth 36: the motion set has no appliance for the lower jaw")) &&
                told.contains(QStringLiteral("Tooth 46: the motion set has no appliance for the lower jaw")))
        << told.toStdString();
    for (int molar : {5, 13}) {
        ASSERT_NE(model->GetMotionOfTooth(molar), nullptr) << molar;
        EXPECT_TRUE(model->GetMotionOfTooth(molar)->IsUsed()) << molar;
        EXPECT_TRUE(model->GetMotionOfTooth(molar)->settings.fitted) << molar << ": glued onto the molar";
    }
    EXPECT_EQ(WindowInput::BracketRed(window, *model, incisors), 0);
    Shot(window, "2-motion.png");

    // The arches tab: another upper wire, then undo.
    WindowInput::ClickAction(window.TabBar, window.ShowTabArchesAction);
    auto* archesTab = window.findChild<Vreo::Components::ArchesTabWidget*>();
    ASSERT_NE(archesTab, nullptr);
    QComboBox* wire = archesTab->GetMaxillaPage().archType;
    ASSERT_GE(wire->count(), 2);
    const int before = model->upperArch->currentShape;
    wire->setCurrentIndex(wire->currentIndex() == 0 ? 1 : 0);
    QApplication::processEvents();
    const int changed = model->upperArch->currentShape;
    EXPECT_NE(changed, before);
    Shot(window, "3-arches.png");
    window.UndoAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(model->upperArch->currentShape, before);
    Shot(window, "4-undone.png");
    window.SetStudy(nullptr);
}

TEST(MainWindowHandsOn, TheFiorelliArchOfAStudyThroughTheWindow)
{
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    // A segmented study whose file carries the Fiorelli arch of its teeth.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fiorelli.qzt"));
    {
        Vreo::App::SampleArches arches;
        std::unique_ptr<Vreo::Studies::Study> study(SampleArchStudy(arches));
        Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(*model, arches));
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::FillFiorelliArch(*model));
        study->SetSaveFile(path.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }

    Vreo::App::MainWindow window;
    window.resize(1280, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSupport::kWindowWaitMs));
    window.OpenFileFromCommandLine(path.toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    Vreo::Geometry::Geometry* opened = window.GetStudy()->GetCurrentGeometry();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->IsSegmented());
    ASSERT_TRUE(opened->fiorelliArch.IsComplete());
    // The loader laid all 28 teeth out along the curves.
    for (size_t list = 0; list < 4; ++list)
        EXPECT_EQ(opened->fiorelliArch.placedPoints[list].size(), 14u) << list;
    HistoryManager::Instance().Clear();

    // The set-up tab works on the set-up model, which takes the arch along;
    // "Show 3D arch" draws the arch over the teeth.
    window.ShowTabSetupActionTriggered();
    QApplication::processEvents();
    Vreo::Geometry::Geometry* model = window.GetStudy()->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    Vreo::Arches::FiorelliArch& arch = model->fiorelliArch;
    ASSERT_TRUE(arch.IsComplete());
    auto* setup = window.findChild<Vreo::Components::ContourTabWidget*>();
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->ShowCurvesCheckBox->isVisible());
    ASSERT_TRUE(setup->ShowCurvesCheckBox->isEnabled());
    const size_t stepsBefore = HistoryManager::Instance().GetUndoCount();
    // On the box itself, at the left end of the row.
    QCheckBox* show = setup->ShowCurvesCheckBox;
    QTest::mouseClick(show, Qt::LeftButton, Qt::NoModifier, QPoint(8, show->height() / 2));
    ASSERT_TRUE(show->isChecked());
    ASSERT_TRUE(model->IsTeethDistancesDisplayOn())
        << model->parameters.showCurves << " " << model->IsSegmentationTabShown();
    Shot(window, "5-fiorelli.png");

    // The front view; a right click on tooth 11's marker offers its strippings.
    using Vreo::Components::GLWidget;
    GLWidget* front = nullptr;
    for (GLWidget* view : window.findChildren<GLWidget*>()) {
        if (view->isVisible() && view->GetViewType() == GLWidget::kFront)
            front = view;
    }
    ASSERT_NE(front, nullptr);
    const int32_t tooth11 = Vreo::Geometry::Geometry::GetObjectTypeOfTooth(0);
    const Bracket& record11 = model->brackets[0];
    const QPoint marker =
        PixelOf(*front, *model, (record11.GetJawReferencePoint(2) + record11.GetJawReferencePoint(3)) * 0.5f);
    ASSERT_TRUE(front->rect().contains(marker)) << marker.x() << ", " << marker.y();
    const std::vector<Vreo::Math::Point> placedBefore = arch.placedPoints[0];
    {
        MenuAnswer answer(QStringLiteral("Set tooth mesial stripping"), -0.4);
        QTest::mouseClick(front, Qt::RightButton, Qt::NoModifier, marker);
        EXPECT_EQ(answer.offered, QStringList({"Set tooth mesial stripping", "Set tooth distal stripping"}));
        EXPECT_EQ(answer.asked, QStringLiteral("Set tooth mesial stripping (-)"));
    }
    const float stripping = arch.GetToothStripping(tooth11, 1) + arch.GetToothStripping(tooth11, 2);
    EXPECT_FLOAT_EQ(stripping, -0.4f);
    // Tooth 11's place is 0.4 shorter, and the teeth behind it follow.
    const auto length = [](const std::vector<Vreo::Math::Point>& placed, size_t k) {
        return (placed[2 * k + 1] - placed[2 * k]).Length();
    };
    EXPECT_NEAR(length(arch.placedPoints[0], 0), length(placedBefore, 0) - 0.4f, 1e-3f);
    EXPECT_GT((arch.placedPoints[0][13] - placedBefore[13]).Length(), 0.3f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), stepsBefore + 2); // the check box and the stripping
    Shot(window, "6-stripped.png");

    // A contact label between two teeth: the minimal distance opens a space.
    const Vreo::Geometry::ToothContacts& contacts = model->parameters.toothContacts;
    ASSERT_FALSE(contacts.contacts.empty());
    int32_t first = 0;
    QPoint label;
    for (const auto& [pair, index] : contacts.contactIndex) {
        if (pair.first == tooth11 || pair.second == tooth11)
            continue;
        const Vreo::Geometry::ToothContact& c = contacts.contacts[index];
        label = PixelOf(*front, *model, Vreo::Math::Point(c.x, c.y, c.z));
        if (front->rect().contains(label) && Vreo::Geometry::GeometryObjectTypes::IsMaxilla(pair.first)) {
            first = pair.first;
            break;
        }
    }
    ASSERT_NE(first, 0) << "no upper contact label in the front view";
    const float spaceBefore = contacts.GetContactDistance(first);
    // Touching neighbours: the label reads well under a millimetre.
    EXPECT_GT(spaceBefore, -1.0f);
    EXPECT_LT(spaceBefore, 0.1f);
    const float asked = spaceBefore + 0.5f;
    {
        MenuAnswer answer(QStringLiteral("Set minimal tooth distance"), double(asked));
        QTest::mouseClick(front, Qt::RightButton, Qt::NoModifier, label);
        EXPECT_EQ(answer.offered, QStringList({"Set minimal tooth distance"}));
        EXPECT_EQ(answer.asked, QStringLiteral("Set minimum tooth distance"));
    }
    float spaces = 0.0f;
    for (int32_t code : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27})
        spaces += arch.GetToothSpace(code);
    EXPECT_GT(spaces, 0.0f) << "no space was opened on the arch";
    // At the set-up's end the pair is the first gap past the asked one
    // apart (the space grows by 0.1); the dialog asks for 0 at least.
    {
        const ToothPair key = contacts.contactIndex.lower_bound(ToothPair(first, 0))->first;
        ASSERT_EQ(key.first, first);
        const Vreo::Geometry::GeometryObject* a = model->GetGeometryObjectOfType(key.first);
        const Vreo::Geometry::GeometryObject* b = model->GetGeometryObjectOfType(key.second);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        const float wanted = std::max(asked, 0.0f);
        const float gap = Vreo::Geometry::ToothContacts::CalculateContact(*model, a, a->GetSetupTransform(1000, 1000),
                                                                          b, b->GetSetupTransform(1000, 1000))
                              .distance;
        EXPECT_GT(gap, wanted);
        EXPECT_LT(gap, wanted + 0.15f);
    }
    Shot(window, "7-spaced.png");

    // Undo, step by step, gives the arch back as it came from the file.
    while (HistoryManager::Instance().GetUndoCount() > stepsBefore + 1) {
        window.UndoAction->trigger();
        QApplication::processEvents();
    }
    EXPECT_FLOAT_EQ(arch.GetToothStripping(tooth11, 1) + arch.GetToothStripping(tooth11, 2), 0.0f);
    for (int32_t code : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27})
        EXPECT_EQ(arch.GetToothSpace(code), 0.0f) << code;
    ASSERT_EQ(arch.placedPoints[0].size(), placedBefore.size());
    for (size_t i = 0; i < placedBefore.size(); ++i)
        EXPECT_NEAR((arch.placedPoints[0][i] - placedBefore[i]).Length(), 0.0f, 1e-4f) << i;
    Shot(window, "8-undone.png");
    window.SetStudy(nullptr);
}
