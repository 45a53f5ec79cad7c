// Changing the interface language at run time and setting the window's texts again.

#include "app/languages.h"
#include "app/mainwindow.h"
#include "app/shellwidgets.h"

#include "applicationsettings/settings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStackedLayout>

#include <cstring>
#include <memory>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// Texts whose retranslation differs from the first text the action got.
const char* const kRenamed[][2] = {
    {"Load attachement", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Load attachment")},
    {"Show MPI", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Show MIP")},
    {"&Account", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Account")},
    {"Import cefalometry", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Import cephalometry")},
    {"Export cefalometry", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Export cephalometry")},
    {"Delete cefalometry", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Delete cephalometry")},
    {"Swap DICOMs anterior with posterior", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Swap DICOMs front with back")},
    {"Swap DICOMs head with foot", QT_TRANSLATE_NOOP("Vreo::App::MainWindow", "Swap DICOMs top with bottom")},
};

// Actions that keep the text they got at construction.
const char* const kKept[] = {"Replace object", "Detect collisions", "Export attachements", "Show all",
                             "Open management dialog"};

} // namespace

// The order of the steps matters: the language is installed before the Retranslate methods run,
// since tr() looks a text up in the translators installed at that moment. A cancelled dialog
// leaves before a page is made or a text is set.
void MainWindow::LanguageChangingActionTriggered()
{
    auto dialog = std::make_unique<LanguageDialog>(this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The pages not made yet are made in the language they would have been made in.
    MakeAllPages();
    // Nothing is read back from the dialog here; the installer is handed the shared settings
    // object instead.
    InstallLanguage(*QCoreApplication::instance(), *Settings::GetInstance());
    RetranslateActions();
    RetranslateMenus();
    RetranslateToolbars();
    RetranslateTabCaptions();
    for (ViewLayout* layout : StackLayouts())
        layout->RetranslateViews();
    UpdateWindowTitle();
}

// Each action is translated from the source text kept in kSourceTextProperty, not from the text it
// shows now: that may already be a translation, which tr() would not find as a key.
void MainWindow::RetranslateActions()
{
    // The search goes through the whole object tree under the window, so it also meets actions
    // without a source text, such as the toggle actions of the toolbars. RetranslateMenus and
    // RetranslateToolbars set the titles of those they know.
    for (QAction* action : findChildren<QAction*>()) {
        const QByteArray source = action->property(kSourceTextProperty).toByteArray();
        if (source.isEmpty())
            continue; // the last-opened entries show a path
        bool kept = false;
        // QByteArray compares its content with the C string, so equal wording is enough and the
        // pointers need not match.
        for (const char* text : kKept)
            kept = kept || source == text;
        if (kept)
            continue;
        // The pointer stays valid for this turn of the loop, as source is not changed. A source of
        // "Show MPI" matches a first column and is looked up as "Show MIP"; a source without a
        // match is looked up as it stands.
        const char* text = source.constData();
        for (const auto& pair : kRenamed) {
            if (source == pair[0])
                text = pair[1];
        }
        action->setText(tr(text));
    }
    // Set after the loop above, so these texts stand whatever the loop gave the same actions.
    for (QAction* action : {ScaleSingleViewAction, TranslateSingleViewAction}) {
        if (action != nullptr)
            action->setText(tr("Single"));
    }
    for (QAction* action : {ScaleAllViewsAction, TranslateAllViewsAction}) {
        if (action != nullptr)
            action->setText(tr("All"));
    }
    // The wording depends on the checked state, so one stored source text could not give it.
    if (SetupStepAction != nullptr)
        SetupStepAction->setText(SetupStepAction->isChecked() ? tr("Final position") : tr("Begin position"));
}

void MainWindow::RetranslateMenus()
{
    // QT_TR_NOOP only marks the titles for extraction; tr() in the loop does the lookup. A menu
    // without a row here keeps its old title after a language change.
    const std::pair<QMenu*, const char*> menus[] = {
        {FileMenu, QT_TR_NOOP("&File")},           {Print1To1Menu, QT_TR_NOOP("Print model 1:1")},
        {EditMenu, QT_TR_NOOP("&Edit")},           {MovementMenu, QT_TR_NOOP("&Movement")},
        {ViewMenu, QT_TR_NOOP("&View")},           {CurrentViewMenu, QT_TR_NOOP("Current view")},
        {PlanesMenu, QT_TR_NOOP("Planes")},        {SectionMenu, QT_TR_NOOP("Section")},
        {MeasurementsMenu, QT_TR_NOOP("Measurements")}, {ToolsMenu, QT_TR_NOOP("&Tools")},
        {SkinMenu, QT_TR_NOOP("&Skin")},           {WindowMenu, QT_TR_NOOP("Window")},
        {ToolbarsMenu, QT_TR_NOOP("Toolbars")},    {HelpMenu, QT_TR_NOOP("&Help")},
        {ManageModelsMenu, QT_TR_NOOP("&Manage models")},
    };
    for (const auto& menu : menus) {
        if (menu.first != nullptr)
            menu.first->setTitle(tr(menu.second));
    }
}

void MainWindow::RetranslateToolbars()
{
    const std::pair<MyToolbar*, const char*> toolbars[] = {
        {FirstToolbar, QT_TR_NOOP("Edit")}, {SecondToolbar, QT_TR_NOOP("Views")}, {ThirdToolbar, QT_TR_NOOP("Models")}};
    for (const auto& toolbar : toolbars) {
        if (toolbar.first != nullptr) {
            toolbar.first->setWindowTitle(tr(toolbar.second));
            toolbar.first->toggleViewAction()->setText(tr(toolbar.second));
        }
    }
    if (m_tabsDock != nullptr) {
        m_tabsDock->setWindowTitle(tr("Tabs"));
        m_tabsDock->toggleViewAction()->setText(tr("Tabs"));
    }
    if (ToolbarsMenu != nullptr && m_tabsDock != nullptr) {
        // clear() deletes the separator, which the menu owns, but not the toggle actions, which
        // belong to the dock and the toolbars, so the same actions can be added again. The order
        // is the one CreateToolBars builds.
        ToolbarsMenu->clear();
        ToolbarsMenu->addAction(m_tabsDock->toggleViewAction());
        ToolbarsMenu->addSeparator();
        for (const auto& toolbar : toolbars) {
            if (toolbar.first != nullptr)
                ToolbarsMenu->addAction(toolbar.first->toggleViewAction());
        }
    }
}

void MainWindow::RetranslateTabCaptions() { UpdateTabTitles(); }

} // namespace App
} // namespace Vreo
