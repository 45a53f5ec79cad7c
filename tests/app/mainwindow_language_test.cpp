// Changing the language at run time: Russian and back to English through the
// language dialog, with Qt's own texts following; cancelling changes nothing;
// every translation installed from the resources replaces the window's texts.

#include "app/languages.h"
#include "app/mainwindow.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using Vreo::App::LanguageDialog;
using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;

namespace {

// Picks the row in the language dialog once it is shown and presses Apply or Cancel.
void AnswerLanguageDialog(int row, bool apply)
{
    // The timer has to be armed before the call that opens the dialog: that call returns only once
    // the dialog is answered, so the click must come from the dialog's own event loop.
    QTimer::singleShot(50, [row, apply] {
        // The cast gives null both when no modal widget is up and when the one in front is of
        // another type, and then nothing is pressed.
        auto* dialog = qobject_cast<LanguageDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // The row is moved for Cancel as well, so cancelling is tried with a changed selection and
        // not just with an untouched dialog.
        dialog->GetList()->setCurrentRow(row);
        (apply ? dialog->GetApplyButton() : dialog->GetCancelButton())->click();
    });
}

// Gives the top-level titles in menu bar order with their mnemonic ampersands, so comparing two
// lists checks order and markers as well as wording.
QStringList MenuTitles(const MainWindow& window)
{
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

TEST(MainWindowLanguageTest, RussianAndBack)
{
    Settings* settings = Settings::GetInstance();
    // Settings is one instance shared by the tests of the process, so the starting language is set
    // here and not taken from whatever ran before.
    settings->Language = 1;
    settings->DisableUpdate = true;
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSupport::kWindowWaitMs));
    // Taken before any retranslation, so it holds the titles as the constructor wrote them.
    const QStringList english = MenuTitles(window);
    ASSERT_TRUE(english.contains(QStringLiteral("&File")));
    EXPECT_EQ(window.LoadAttachmentAction->text(), QStringLiteral("Load attachement"));
    const QString lastOpened = window.LastOpenedModel0Action->text();

    // Cancel: nothing changes.
    AnswerLanguageDialog(1, false);
    window.LanguageChangingActionTriggered();
    EXPECT_EQ(settings->Language, 1u);
    EXPECT_EQ(MenuTitles(window), english);

    AnswerLanguageDialog(1, true);
    window.LanguageChangingActionTriggered();
    // The setting holds a language number, not the row: row 1 stores 5, and row 0 stores 1 further
    // down.
    EXPECT_EQ(settings->Language, 5u);
    EXPECT_TRUE(MenuTitles(window).contains(QString::fromUtf8("&Файл")));
    EXPECT_EQ(window.OneViewAction->text(), QString::fromUtf8("Один вид"));
    EXPECT_EQ(window.ShortcutsSettingsAction->text(), QString::fromUtf8("Сочетания клавиш"));
    EXPECT_EQ(window.ShowTabNotesAction->text(), QString::fromUtf8("Заметки"));
    EXPECT_EQ(window.GetTabsDock()->windowTitle(), QString::fromUtf8("Вкладки"));
    // Qt's own texts follow (from qtbase_ru).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
    // The last-opened entries keep their paths.
    EXPECT_EQ(window.LastOpenedModel0Action->text(), lastOpened);

    // The dialog opens on the language in use, and back to English.
    AnswerLanguageDialog(0, true);
    window.LanguageChangingActionTriggered();
    EXPECT_EQ(settings->Language, 1u);
    // A retranslation mends the constructor's "&Account" to "Account".
    QStringList retranslated = english;
    // Works on a copy and replaces inside each entry, so the other titles and their order must
    // still match the first snapshot exactly.
    retranslated.replaceInStrings(QStringLiteral("&Account"), QStringLiteral("Account"));
    EXPECT_EQ(MenuTitles(window), retranslated);
    EXPECT_EQ(window.OneViewAction->text(), QStringLiteral("One view"));
    // translate() returns the source text when no installed translator knows it, so this shows
    // that the Russian Qt texts are no longer in use.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // A retranslation mends the constructor's spelling.
    EXPECT_EQ(window.LoadAttachmentAction->text(), QStringLiteral("Load attachment"));
}

// Each language's translation, installed from the resources, replaces the window's
// texts; Qt's own texts follow only where the language has a Qt translation.
TEST(MainWindowLanguageTest, EveryLanguageTranslatesTheWindow)
{
    struct Case
    {
        unsigned int language;
        // The expected texts are narrow UTF-8 strings, hence the fromUtf8 in each comparison
        // below.
        const char* view;
        const char* oneView;
        const char* tabs;
        const char* loadAttachment;
        const char* qtCancel;
        const char* openXRayVolume;
    };
    // The order matters to the Qt column: 8 follows 5, so its "Cancel" also proves that "Отмена"
    // did not stay behind from the Russian case.
    const Case cases[] = {
        {2, "&Widok", "Jeden widok", "Karty", "Wczytaj atachment", "Anuluj",
         "Otwórz zdjęcie rentgenowskie jako wolumen..."},
        {3, "&Visualizza", "Una vista", "Schede", "Carica attachment", "Annulla", "Apri radiografia come volume..."},
        {5, "&Вид", "Один вид", "Вкладки", "Загрузить аттачмент", "Отмена", "Открыть рентгеновский снимок как объём..."},
        {8, "&Zobrazit", "Jeden pohled", "Karty", "Načíst attachment", "Cancel",
         "Otevřít rentgenový snímek jako objem..."},
        {11, "&Vue", "Une vue", "Onglets", "Charger un taquet", "Cancel", "Ouvrir une radiographie comme volume..."},
        {12, "&Ver", "Una vista", "Pestañas", "Cargar attachment", "Cancel", "Abrir radiografía como volumen..."},
        {14, "&Ansicht", "Eine Ansicht", "Registerkarten", "Attachment laden", "Cancel",
         "Röntgenbild als Volumen öffnen..."},
    };
    Settings* settings = Settings::GetInstance();
    settings->Language = 1;
    settings->DisableUpdate = true;
    MainWindow window;
    // One window goes through all the cases, so a text that a retranslation misses would still
    // show the previous language and fail.
    for (const Case& c : cases) {
        settings->Language = c.language;
        // The language must be stored before this call, which is handed the settings, and the
        // translators must be in place before the window looks its texts up again.
        Vreo::App::InstallLanguage(*QCoreApplication::instance(), *settings);
        window.RetranslateActions();
        window.RetranslateMenus();
        window.RetranslateToolbars();
        const QStringList titles = MenuTitles(window);
        EXPECT_TRUE(titles.contains(QString::fromUtf8(c.view)))
            << c.language << " " << titles.join(' ').toStdString();
        EXPECT_EQ(window.OneViewAction->text(), QString::fromUtf8(c.oneView)) << c.language;
        EXPECT_EQ(window.GetTabsDock()->windowTitle(), QString::fromUtf8(c.tabs)) << c.language;
        EXPECT_EQ(window.LoadAttachmentAction->text(), QString::fromUtf8(c.loadAttachment)) << c.language;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel))
            << c.language;
        EXPECT_EQ(window.OpenXRayVolumeAction->text(), QString::fromUtf8(c.openXRayVolume)) << c.language;
    }
    // The setting and the application's translators outlive this test, so both go back to English.
    // The loop uses only EXPECT checks, which do not leave the test, so a failed case still gets
    // here.
    settings->Language = 1;
    Vreo::App::InstallLanguage(*QCoreApplication::instance(), *settings);
}

TEST(MainWindowLanguageTest, DialogStartsOnTheStoredLanguage)
{
    struct Case
    {
        unsigned int language;
        int row;
    };
    // Row 0 applies language 1, as the first test shows, so a stored 3 opens on a row that is not
    // its own, while 5 opens on row 1.
    for (const Case& c : {Case{5, 1}, Case{3, 0}, Case{1, 0}}) {
        Settings::GetInstance()->Language = c.language;
        // The language is stored first because the row is checked straight after construction,
        // without showing the dialog.
        LanguageDialog dialog(nullptr);
        EXPECT_EQ(dialog.GetList()->currentRow(), c.row) << c.language;
        EXPECT_EQ(dialog.size(), QSize(250, 300));
        // Storing a language installs no translator, so the dialog's texts stay English even with
        // 5 stored. This relies on the other tests leaving English installed.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change language"));
        EXPECT_EQ(dialog.GetList()->item(1)->text(), QStringLiteral("Russian"));
    }
    Settings::GetInstance()->Language = 1;
}

} // namespace
