// The keyboard shortcuts dialog: key presses become shortcut texts, the modifier
// boxes, conflicts found whatever the order of the modifiers, moving, removing
// and resetting shortcuts, and the window's actions afterwards.

#include "app/mainwindow.h"
#include "app/shortcutsdialog.h"
#include "applicationsettings/settings.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using Vreo::App::MainWindow;
using Vreo::App::ShortcutsDialog;
using Vreo::ApplicationSettings::Settings;

namespace {

QStringList g_warnings;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

class ShortcutsDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Settings* settings = Settings::GetInstance();
        settings->Language = 1;
        settings->DisableUpdate = true;
        s_window = new MainWindow();
        s_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        delete s_window;
        s_window = nullptr;
    }

    void SetUp() override
    {
        Settings::GetInstance()->ResetShortcuts();
        s_window->UpdateActionsShortcuts();
        m_dialog = std::make_unique<ShortcutsDialog>(s_window);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get(), TestSupport::kWindowWaitMs));
    }

    void TearDown() override { m_dialog.reset(); }

    // Selects the row of the operation's name.
    void Select(const QString& name)
    {
        const QList<QListWidgetItem*> items = m_dialog->GetList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        m_dialog->GetList()->setCurrentItem(items.first());
    }

    QString Copy(int index) const { return m_dialog->GetCopy().at(index).Text; }

    static MainWindow* s_window;
    std::unique_ptr<ShortcutsDialog> m_dialog;
};

MainWindow* ShortcutsDialogTest::s_window = nullptr;

TEST_F(ShortcutsDialogTest, KeyPressesBecomeShortcutTexts)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        char text; // 0: a key without text
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    const Case cases[] = {
        {"plain letter", Qt::Key_O, 'o', Qt::NoModifier, "O"},
        {"modifiers in fixed order", Qt::Key_A, 'A', Qt::ControlModifier | Qt::ShiftModifier, "Shift+Ctrl+A"},
        {"shifted digit", Qt::Key_Exclam, '!', Qt::ShiftModifier, "Shift+1"},
        {"shifted minus", Qt::Key_Underscore, '_', Qt::ShiftModifier, "Shift+-"},
        {"alt digit", Qt::Key_7, '7', Qt::AltModifier, "Alt+7"},
        {"function key", Qt::Key_F5, 0, Qt::NoModifier, "previous"},
        {"alt alone", Qt::Key_Alt, 0, Qt::AltModifier, "previous"},
    };
    auto* input = m_dialog->GetInput();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input->setText(QStringLiteral("previous"));
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers,
                        c.text != 0 ? QString(QLatin1Char(c.text)) : QString());
        QApplication::sendEvent(input, &press);
        EXPECT_EQ(input->text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(ShortcutsDialogTest, ModifierBoxesAddPrefixesInClickOrder)
{
    auto* input = m_dialog->GetInput();
    m_dialog->GetCtrlCheckBox()->click();
    EXPECT_EQ(input->text(), QStringLiteral("Ctrl+"));
    EXPECT_FALSE(m_dialog->GetAssignButton()->isEnabled()); // a prefix without a key

    input->setText(QStringLiteral("O"));
    m_dialog->GetCtrlCheckBox()->setChecked(false);
    m_dialog->GetCtrlCheckBox()->click();
    m_dialog->GetAltCheckBox()->click();
    EXPECT_EQ(input->text(), QStringLiteral("Alt+Ctrl+O"));
    EXPECT_TRUE(m_dialog->GetAssignButton()->isEnabled());
    m_dialog->GetCtrlCheckBox()->click();
    EXPECT_EQ(input->text(), QStringLiteral("Alt+O"));
    input->setText(QStringLiteral("+"));
    EXPECT_TRUE(m_dialog->GetAssignButton()->isEnabled()); // a lone "+" is a key
}

TEST_F(ShortcutsDialogTest, ListShowsOnlyNamedOperationsOfTheFirstTwoMemberships)
{
    QStringList names;
    for (int row = 0; row < m_dialog->GetList()->count(); ++row) {
        names << m_dialog->GetList()->item(row)->text();
        const int index = m_dialog->IndexOfRow(row);
        EXPECT_LE(Settings::GetInstance()->Shortcuts.at(index).Membership, 1) << index;
        EXPECT_FALSE(names.last().isEmpty());
    }
    EXPECT_EQ(names.first(), QStringLiteral("Open model file"));
    EXPECT_TRUE(names.contains(QStringLiteral("Last opened 4")));
    EXPECT_TRUE(names.contains(QStringLiteral("Print view")));
    // The File menu's scan and object imports, each with its own entry.
    for (const char* import : {"Import upper jaw scan", "Import lower jaw scan", "Import object into the model"})
        EXPECT_EQ(names.count(QString::fromLatin1(import)), 1) << import;
    EXPECT_FALSE(names.contains(QStringLiteral("Save model file")));         // index 6 not listed
    EXPECT_FALSE(names.contains(QStringLiteral("Show volume")));             // membership 2
    EXPECT_FALSE(names.contains(QStringLiteral("Reference point measurement"))); // not listed
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Define shortcuts"));
    EXPECT_GE(m_dialog->width(), 500);
    EXPECT_EQ(m_dialog->height(), 300);
}

TEST_F(ShortcutsDialogTest, TheListShowsEveryNameWhole)
{
    QListWidget* list = m_dialog->GetList();
    ASSERT_GT(list->count(), 0);
    const int room = list->viewport()->width();
    for (int row = 0; row < list->count(); ++row) {
        const QString name = list->item(row)->text();
        EXPECT_LE(list->fontMetrics().horizontalAdvance(name) + 4, room) << name.toStdString();
    }
    // The first row is shown.
    EXPECT_EQ(m_dialog->GetCurrentField()->text(), QStringLiteral("Ctrl+O"));
}

TEST_F(ShortcutsDialogTest, ConflictIsFoundWhateverTheModifierOrderAndTheKeyMoves)
{
    Select(QStringLiteral("Print view"));
    EXPECT_EQ(m_dialog->GetCurrentField()->text(), QStringLiteral("Shift+P"));
    QTest::keyClick(m_dialog->GetInput(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_dialog->GetInput()->text(), QStringLiteral("Shift+Ctrl+A"));
    EXPECT_EQ(m_dialog->GetConflictField()->text(), QStringLiteral("Move current plane anteriorly (+1)"));
    m_dialog->GetAssignButton()->click();
    EXPECT_EQ(Copy(14), QStringLiteral("Shift+Ctrl+A"));
    EXPECT_EQ(Copy(101), QString());
    EXPECT_EQ(m_dialog->GetCurrentField()->text(), QStringLiteral("Shift+Ctrl+A"));

    // Written back when the dialog goes; the keys apply at the next start.
    m_dialog.reset();
    EXPECT_EQ(Settings::GetInstance()->GetShortcut(101), QString());
    s_window->UpdateActionsShortcuts();
    QSignalSpy print(s_window->PrintViewAction, &QAction::triggered);
    QSignalSpy plane(s_window->MovePlaneAnteriorlyAction, &QAction::triggered);
    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
    QApplication::setActiveWindow(s_window);
    // The key opens the print preview, closed at once; the key map is what counts here.
    s_window->PrintViewAction->setEnabled(true);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, []() {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget()))
            preview->reject();
    });
    closer.start(10);
    QTest::keyClick(s_window, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    qInstallMessageHandler(previous);
    EXPECT_EQ(print.count(), 1);
    EXPECT_EQ(plane.count(), 0);
    for (const QString& warning : g_warnings)
        EXPECT_FALSE(warning.contains(QStringLiteral("Ambiguous"))) << warning.toStdString();
}

TEST_F(ShortcutsDialogTest, AFreeKeyTypedAfterATakenOneTakesNothingAway)
{
    Select(QStringLiteral("Print view"));
    QTest::keyClick(m_dialog->GetInput(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(m_dialog->GetConflictField()->text(), QStringLiteral("Open model file"));
    QTest::keyClick(m_dialog->GetInput(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(m_dialog->GetConflictField()->text(), QString());
    m_dialog->GetAssignButton()->click();
    EXPECT_EQ(Copy(14), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_EQ(Copy(0), QStringLiteral("Ctrl+O"));
}

TEST_F(ShortcutsDialogTest, MoveRemoveAndResetToDefault)
{
    // Moving Ctrl+O to "Print view" leaves "Open model file" without one.
    Select(QStringLiteral("Print view"));
    QTest::keyClick(m_dialog->GetInput(), Qt::Key_O, Qt::ControlModifier);
    m_dialog->GetAssignButton()->click();
    EXPECT_EQ(Copy(14), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Copy(0), QString());

    Select(QStringLiteral("Exit"));
    m_dialog->GetRemoveButton()->click();
    EXPECT_EQ(Copy(12), QString());
    EXPECT_EQ(m_dialog->GetCurrentField()->text(), QString());

    // Reset changes the settings at once and shows the first row again.
    Settings::GetInstance()->Shortcuts[12].Text = QStringLiteral("Ctrl+Alt+Q");
    m_dialog->GetResetButton()->click();
    EXPECT_EQ(Settings::GetInstance()->GetShortcut(12), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(Copy(0), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(Copy(14), QStringLiteral("Shift+P"));
    EXPECT_EQ(m_dialog->GetList()->currentRow(), 0);
    EXPECT_EQ(m_dialog->GetCurrentField()->text(), QStringLiteral("Ctrl+O"));
}

TEST_F(ShortcutsDialogTest, CommandAppliesOnlyAResetAtOnce)
{
    m_dialog.reset();
    // Answers the dialog: an edit, or a reset, then Ok and the information box.
    auto drive = [](bool reset) {
        QTimer::singleShot(50, [reset] {
            auto* dialog = qobject_cast<ShortcutsDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            if (reset) {
                dialog->GetResetButton()->click();
            } else {
                const auto items = dialog->GetList()->findItems(QStringLiteral("Exit"), Qt::MatchExactly);
                dialog->GetList()->setCurrentItem(items.first());
                QTest::keyClick(dialog->GetInput(), Qt::Key_J, Qt::ControlModifier);
                dialog->GetAssignButton()->click();
            }
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    EXPECT_EQ(box->text(), QStringLiteral("New keyboard shortcuts will work after restarting the program"));
                    box->button(QMessageBox::Ok)->click();
                }
            });
            dialog->GetOkButton()->click();
        });
    };
    drive(false);
    s_window->ShortcutsSettingsActionTriggered();
    EXPECT_EQ(Settings::GetInstance()->GetShortcut(12), QStringLiteral("Ctrl+J"));
    EXPECT_EQ(s_window->ExitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    drive(true);
    s_window->ShortcutsSettingsActionTriggered();
    EXPECT_EQ(Settings::GetInstance()->GetShortcut(12), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(s_window->ExitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    Settings::GetInstance()->Shortcuts[12].Text = QStringLiteral("Ctrl+J");
    s_window->UpdateActionsShortcuts();
    drive(true);
    s_window->ShortcutsSettingsActionTriggered();
    EXPECT_EQ(s_window->ExitAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

} // namespace
