// The main window's file commands driven through their dialogs: cephalometry
// definition files imported, replaced, exported and deleted in the data
// folder of the test, and the visible objects exported as STL files.

#include "app/mainwindow.h"
#include "sharedmainwindowtest.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/cephalometry/exportcephalometrydialog.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "components/widgets/listwidget.h"
#include "views/objects3dtabwidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;

namespace {

// Answers what comes up modally: message boxes with the answer (their title
// and text are recorded), file dialogs with the path (or a reject when empty).
class Answerer
{
public:
    Answerer(QMessageBox::StandardButton answer, QString path) : m_answer(answer), m_path(std::move(path))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(10);
    }

    QStringList messages;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // Window-modal dialogs opened without waiting may not be the active modal widget.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (modal == nullptr && widget->isVisible() &&
                (qobject_cast<QMessageBox*>(widget) != nullptr || qobject_cast<QFileDialog*>(widget) != nullptr))
                modal = widget;
        }
        if (modal == nullptr || !modal->isVisible())
            return;
        if (m_handled.contains(modal))
            return;
        m_handled << modal;
        // Answered from the event loop, so a dialog that the answer opens is polled too.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->windowTitle() + QStringLiteral("|") + box->text();
            QAbstractButton* button = box->button(m_answer);
            QTimer::singleShot(0, box, [box, button]() {
                (button != nullptr ? button : box->defaultButton())->click();
            });
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const QString path = m_path;
            QTimer::singleShot(0, dialog, [dialog, path]() {
                if (path.isEmpty()) {
                    dialog->reject();
                } else {
                    const QFileInfo info(path);
                    dialog->setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
                    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                        edit->setText(info.isDir() ? QString() : info.fileName());
                    static_cast<QDialog*>(dialog)->accept();
                }
            });
        }
    }

    QMessageBox::StandardButton m_answer;
    QString m_path;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled;
};

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the events until the condition holds (or two seconds pass).
bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 200 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

class MainWindowExportsTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        cephalometry = QString::fromStdWString(Settings::GetCephalometryFolder());
        QDir(cephalometry).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cephalometry));
        ASSERT_TRUE(outside.isValid());
    }

    // Opens the file dialog of the slot and lets the answerer fill it in.
    void Import(const QString& source, QMessageBox::StandardButton answer, QStringList* messages = nullptr)
    {
        Answerer answerer(answer, source);
        window().ImportCefalometryActionTiggered();
        WaitFor([]() { return !Dialogs(); });
        QTest::qWait(50);
        if (messages != nullptr)
            *messages = answerer.messages;
    }

    // The list dialog of the command with the row of the file name chosen and confirmed.
    Vreo::Components::ExportCephalometryDialog* List(bool deleteMode)
    {
        for (auto* dialog : window().findChildren<Vreo::Components::ExportCephalometryDialog*>()) {
            if (dialog->isVisible() && dialog->GetConfirmButton()->text() == (deleteMode ? "Delete" : "Export"))
                return dialog;
        }
        return nullptr;
    }

    void Choose(Vreo::Components::ExportCephalometryDialog* dialog, const QString& name)
    {
        ASSERT_NE(dialog, nullptr);
        const QList<QListWidgetItem*> items = dialog->GetList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        dialog->GetList()->setCurrentItem(items.first());
        dialog->GetConfirmButton()->click();
    }

    // Whether a file dialog or message box is still up.
    static bool Dialogs()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() &&
                (qobject_cast<QMessageBox*>(widget) != nullptr || qobject_cast<QFileDialog*>(widget) != nullptr))
                return true;
        }
        return false;
    }

    // Writes a sample study of two jaws under the name and opens it.
    static void OpenSample(const QString& name)
    {
        static QTemporaryDir samples;
        const QString sample = samples.filePath(name);
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(sample.toStdWString(), 2000));
        Answerer answerer(QMessageBox::Ok, QString());
        window().OpenFileFromCommandLine(sample.toStdWString());
    }

    QString cephalometry;
    QTemporaryDir outside;
};

TEST_F(MainWindowExportsTest, CephalometryFilesAreImportedAndReplacedOnlyOnYes)
{
    const QString source = outside.filePath(QStringLiteral("steiner.xml"));
    WriteFile(source, "<first/>");
    const QString target = QDir(cephalometry).filePath(QStringLiteral("steiner.xml"));

    QStringList messages;
    Import(source, QMessageBox::Yes, &messages);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(ReadFile(target), QByteArray("<first/>"));

    // A second file of that name asks; No keeps the old content, Yes replaces it.
    WriteFile(source, "<second/>");
    Import(source, QMessageBox::No, &messages);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().toStdString(),
              "Cephalometry|Cephalometry with that name already exist. Do you want to continue?");
    EXPECT_EQ(ReadFile(target), QByteArray("<first/>"));
    Import(source, QMessageBox::Yes, &messages);
    EXPECT_EQ(ReadFile(target), QByteArray("<second/>"));

    // A source that cannot be read replaces nothing: the old definition stays.
    const QString missing = outside.filePath(QStringLiteral("gone/steiner.xml"));
    QDir().mkpath(outside.filePath(QStringLiteral("gone")));
    Import(missing, QMessageBox::Yes, &messages);
    EXPECT_EQ(ReadFile(target), QByteArray("<second/>"));
    EXPECT_EQ(QDir(cephalometry).entryList(QDir::Files), QStringList{QStringLiteral("steiner.xml")});
}

TEST_F(MainWindowExportsTest, ExportCopiesToTheChosenPathAndReportsFailures)
{
    WriteFile(QDir(cephalometry).filePath(QStringLiteral("ricketts.XML")), "<ricketts/>");
    WriteFile(QDir(cephalometry).filePath(QStringLiteral("notes.txt")), "no");
    QDir(cephalometry).mkpath(QStringLiteral("sub"));
    WriteFile(QDir(cephalometry).filePath(QStringLiteral("sub/inner.xml")), "<inner/>");

    struct Case
    {
        QString target;
        bool sourceGone; // removed between the choice and the copy
        QByteArray expected;
    };
    const QString source = QDir(cephalometry).filePath(QStringLiteral("ricketts.XML"));
    const QString fresh = outside.filePath(QStringLiteral("copy.xml"));
    const QString taken = outside.filePath(QStringLiteral("taken.xml"));
    WriteFile(taken, "<keep/>");
    const QString late = outside.filePath(QStringLiteral("late.xml"));
    // A file that is there already was confirmed by the save dialog ("replace"):
    // it gets the definition; the definition chosen as its own target stays as it is.
    for (const Case& c : {Case{fresh, false, "<ricketts/>"}, Case{taken, false, "<ricketts/>"},
                          Case{source, false, "<ricketts/>"}, Case{late, true, QByteArray()}}) {
        SCOPED_TRACE(c.target.toStdString());
        Answerer answerer(QMessageBox::Yes, c.target);
        window().ExportCefalometryActionTiggered();
        auto* list = List(false);
        ASSERT_NE(list, nullptr);
        // Only the definitions of the folder itself, any letter case.
        EXPECT_EQ(list->GetList()->count(), 1);
        Choose(list, QStringLiteral("ricketts.XML"));
        if (c.sourceGone)
            QFile::remove(source);
        WaitFor([]() { return !Dialogs(); });
        QTest::qWait(50);
        WaitFor([]() { return !Dialogs(); });
        EXPECT_EQ(ReadFile(c.target), c.expected);
        // No copy left beside the target.
        EXPECT_FALSE(QFile::exists(c.target + QStringLiteral(".part")));
        EXPECT_FALSE(QFile::exists(c.target + QStringLiteral(".old")));
        const QStringList errors = answerer.messages.filter(QStringLiteral("Export error"));
        EXPECT_EQ(errors.size(), c.sourceGone ? 1 : 0);
        if (!errors.isEmpty()) {
            EXPECT_EQ(errors.first().toStdString(), "Export error|Error during file export");
        }
    }
}

TEST_F(MainWindowExportsTest, DeleteAsksAndRemovesOnlyOnYes)
{
    const QString file = QDir(cephalometry).filePath(QStringLiteral("old.xml"));
    WriteFile(file, "<old/>");
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        Answerer answerer(answer, QString());
        window().DeleteCefalometryActionTiggered();
        Choose(List(true), QStringLiteral("old.xml"));
        WaitFor([&answerer]() { return !answerer.messages.isEmpty(); });
        ASSERT_EQ(answerer.messages.size(), 1);
        EXPECT_EQ(answerer.messages.first().toStdString(),
                  "Remove?|Do you want remove this cephalometry? This action can not be undone!");
        EXPECT_EQ(QFile::exists(file), answer == QMessageBox::No);
    }
}

// ---- STL export ----

TEST_F(MainWindowExportsTest, VisibleObjectsExportAsOneFileAndOneSafeFileEach)
{
    OpenSample(QStringLiteral("sample.qzt"));
    ASSERT_NE(window().GetStudy(), nullptr);
    // An opened study shows in the six views, whose focused one shows one jaw: both
    // jaws are visible in the one view.
    window().OneViewAction->trigger();
    Vreo::Geometry::Geometry* model = window().GetStudy()->GetCurrentGeometry();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->objects.size(), 2u);

    // One file: 84 bytes of header and count, 50 per facet.
    const QString single = outside.filePath(QStringLiteral("all.stl"));
    {
        Answerer answerer(QMessageBox::Ok, single);
        window().ExportActionTriggered();
        EXPECT_TRUE(answerer.messages.isEmpty());
    }
    const QByteArray written = ReadFile(single);
    ASSERT_GE(written.size(), 84);
    const uint32_t facets = uint32_t(uint8_t(written[80])) | uint32_t(uint8_t(written[81])) << 8 |
                            uint32_t(uint8_t(written[82])) << 16 | uint32_t(uint8_t(written[83])) << 24;
    EXPECT_GT(facets, 0u);
    EXPECT_EQ(written.size(), 84 + 50 * int(facets));
    // A write that cannot be made says so.
    {
        // No file can be made in /proc, whoever runs the test.
        Answerer answerer(QMessageBox::Ok, QStringLiteral("/proc/all.stl"));
        window().ExportActionTriggered();
        EXPECT_EQ(answerer.messages, QStringList{QStringLiteral("Export error|Error during file export")});
    }

    // One file each: names from the study cannot leave the folder or overwrite each other.
    model->objects[0]->GetState().name = L"../up/Tooth";
    model->objects[1]->GetState().name = L"../UP/tooth";
    const QString folder = outside.filePath(QStringLiteral("each"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        Answerer answerer(QMessageBox::Ok, folder);
        window().ExportVisibleObjectsSeperatelyTriggered();
        EXPECT_TRUE(answerer.messages.isEmpty());
    }
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files.join(QLatin1Char(',')).toStdString(), ".._UP_tooth (2).stl,.._up_Tooth.stl");
    EXPECT_TRUE(QDir(outside.path()).entryList(QStringList{QStringLiteral("*.stl")}, QDir::Files).contains("all.stl"));
    EXPECT_FALSE(QDir(outside.filePath(QStringLiteral("up"))).exists());
    window().SetStudy(nullptr);
}

TEST_F(MainWindowExportsTest, ObjectsTabFollowsTheOpenStudyAndItsUndo)
{
    OpenSample(QStringLiteral("tab.qzt"));
    ASSERT_NE(window().GetStudy(), nullptr);
    window().ShowTabObject3DActionTriggered();
    Vreo::Components::Objects3DTabWidget* tab = window().GetObjects3DTab();
    ASSERT_NE(tab, nullptr);
    Vreo::Geometry::Geometry* model = window().GetStudy()->GetCurrentGeometry();
    ASSERT_EQ(model->objects.size(), 2u);
    ASSERT_EQ(tab->GetUpperList()->count() + tab->GetLowerList()->count(), 2);
    QTest::qWait(50);
    if (qEnvironmentVariableIsSet("MIROVA_GL_SNAPSHOT_DIR"))
        window().grab().save(qEnvironmentVariable("MIROVA_GL_SNAPSHOT_DIR") + QStringLiteral("/objects3dtab_window.png"));

    // The check box hides the object; undo, through the window's refresh, checks it again.
    QListWidget* list = tab->GetUpperList()->count() > 0 ? static_cast<QListWidget*>(tab->GetUpperList())
                                                         : static_cast<QListWidget*>(tab->GetLowerList());
    Vreo::History::HistoryManager::Instance().Clear();
    list->item(0)->setCheckState(Qt::Unchecked);
    window().UpdateComponents();
    const auto shown = [model]() {
        int count = 0;
        for (const Vreo::Geometry::GeometryObject* object : model->objects)
            count += object->GetState().visible ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 1);
    Vreo::History::HistoryManager::Instance().Undo();
    window().UpdateComponents();
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    window().SetStudy(nullptr);
    EXPECT_EQ(tab->GetUpperList()->count() + tab->GetLowerList()->count(), 0);
}

} // namespace
