// A new user's session through the real window on the sample arches with the
// real appliance sets: pick a tooth, apply Pembra to all teeth, accept, write
// the brackets XML, apply Lindor on the motion tab, change the wire, undo.
// With MIROVA_TAB_SHOTS set the window is saved after each stage.
#include "app/mainwindow.h"
#include "app/samplestudy.h"
#include "app/tabwidgets.h"
#include "applicationsettings/settings.h"
#include "brackets/bracket.h"
#include "brackets/motion.h"
#include "arches/arch.h"
#include "components/combobox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "math/box.h"
#include "studies/study.h"
#include "views/glwidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::History::HistoryManager;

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

// Answers the next file dialog with the path, once it is up.
void AnswerFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            const QFileInfo file(path);
            dialog->setDirectory(file.absolutePath());
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(file.fileName());
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    timer->start(50);
}

// A study of one model holding the sample arches.
Vreo::Studies::Study* SampleArchStudy(Vreo::App::SampleArches& arches)
{
    auto* study = new Vreo::Studies::Study(true);
    study->AddGeometry(study->NewGeometry(true, false));
    study->SelectGeometry(1);
    arches = Vreo::App::AddSampleArches(*study->GetCurrentGeometry(), 20000);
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

} // namespace

TEST(MainWindowHandsOn, AppliancesOnTheSampleArchesThroughTheWindow)
{
    Vreo::Platform::Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    Vreo::Platform::Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    Vreo::App::MainWindow window;
    window.resize(1280, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    Vreo::App::SampleArches arches;
    Vreo::Studies::Study* study = SampleArchStudy(arches);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            Bracket& b = model->brackets[tooth.toothIndex];
            b = tooth.bracket;
            b.owner = model;
        }
    }
    for (int molar : {5, 13, 21, 29}) {
        auto* motion = new Motion(model, molar, 0);
        motion->settings = model->brackets[molar].settings;
        motion->settings.libraryId = 0;
        motion->settings.bracketNr = 0;
        motion->settings.used = false;
        model->motions[molar] = motion;
    }
    window.SetStudy(study);
    window.SetPerspectiveView(true, nullptr); // the views framed on the model, as opening a file does
    QApplication::processEvents();
    ExpectViewsFramedOn(window, *model);
    HistoryManager::Instance().Clear();

    // The brackets tab: pick tooth 13, Pembra on all teeth, accept.
    window.ShowTabIPAActionTriggered();
    auto* brackets = window.findChild<Vreo::Components::BracketsTabWidget*>();
    ASSERT_NE(brackets, nullptr);
    brackets->EditFocusInSlot(brackets->GetToothField(2));
    EXPECT_EQ(model->GetSelectedBracketTooth(), 2);
    const int pembra = brackets->GetApplySetCombo()->findText(QStringLiteral("Pembra"), Qt::MatchStartsWith);
    ASSERT_GE(pembra, 1);
    brackets->GetApplySetCombo()->setCurrentIndex(pembra);
    QTest::mouseClick(brackets->GetApplySetButton(), Qt::LeftButton);
    int used = 0;
    for (int index = 0; index < 32; ++index) {
        const Bracket* b = model->GetBracketOfTooth(index);
        used += b != nullptr && b->IsUsed() ? 1 : 0;
    }
    EXPECT_EQ(used, 28);
    QTest::mouseClick(brackets->GetAcceptButton(), Qt::LeftButton);
    EXPECT_TRUE(model->GetBracketOfTooth(2)->IsAccepted());
    Shot(window, "1-brackets.png");

    // The XML through the tab's button and its save dialog.
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("brackets.xml"));
    AnswerFileDialog(xml);
    QTest::mouseClick(brackets->GetGenerateXmlButton(), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(xml));
    EXPECT_EQ(0, QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}));

    // The motion tab: Lindor on the first molars.
    window.ShowTabMotionActionTriggered();
    auto* motion = window.findChild<Vreo::Components::MotionTabWidget*>();
    ASSERT_NE(motion, nullptr);
    motion->EditFocusInSlot(motion->GetToothField(5));
    const int lindor = motion->GetApplySetCombo()->findText(QStringLiteral("Lindor"), Qt::MatchStartsWith);
    ASSERT_GE(lindor, 1);
    motion->GetApplySetCombo()->setCurrentIndex(lindor);
    QTest::mouseClick(motion->GetApplyButton(), Qt::LeftButton);
    EXPECT_TRUE(model->GetMotionOfTooth(5)->IsUsed());
    EXPECT_TRUE(model->GetMotionOfTooth(13)->IsUsed());
    Shot(window, "2-motion.png");

    // The arches tab: another upper wire, then undo.
    window.ShowTabArchesActionTriggered();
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
