#pragma once

// The right-hand tabs of the main window. Each area fills its own tab; until
// then a tab is an empty page that remembers whether it is the shown one.

#include "components/analisystabwidget.h"
#include "components/measurementstabwidget.h"
#include "components/notestabwidget.h"
#include "components/picturetabwidget.h"
#include "components/rusianplugintabwidget.h"
#include "components/tabvisibility.h"
#include "views/objects3dtabwidget.h"

namespace Vreo {
namespace App {

class ShellTab : public Components::TabVisibility
{
    Q_OBJECT

public:
    ShellTab(const QString& title, QWidget* parent);

    // The tab's floating windows follow the study (study notification 19).
    virtual void UpdateFloatingWindows() {}

public slots:
    void visibilityChangedSlot(bool visible) override;
};

#define MIROVA_SHELL_TAB(Name)                                                                            \
    class Name : public ShellTab                                                                         \
    {                                                                                                    \
        Q_OBJECT                                                                                         \
    public:                                                                                              \
        Name(const QString& title, QWidget* parent) : ShellTab(title, parent) {}                         \
    };

MIROVA_SHELL_TAB(ArchesTabWidget)
MIROVA_SHELL_TAB(VirtualArticulatorTabWidget)
MIROVA_SHELL_TAB(MotionTabWidget)

#undef MIROVA_SHELL_TAB

using Components::MeasurementsTabWidget;
using Components::AnalisysTabWidget;

using Components::PictureTabWidget;
using Components::NotesTabWidget;
using Components::RusianPluginTabWidget;

// Tabs whose operations the main window calls; their areas fill them.
class CephalometryTabWidget : public ShellTab
{
    Q_OBJECT

public:
    CephalometryTabWidget(const QString& title, QWidget* parent) : ShellTab(title, parent) {}
    // The point hints of the study's two tab values.
    void ShowHelpPictureWindow(bool) {}
    void ShowLiveTable(bool) {}
    void HideFloatingWindows() {}
};

// Tabs with signals the main window connects to.
class ContourTabWidget : public ShellTab
{
    Q_OBJECT

public:
    ContourTabWidget(const QString& title, QWidget* parent) : ShellTab(title, parent) {}

signals:
    void claerAligners();
};

class BracketsTabWidget : public ShellTab
{
    Q_OBJECT

public:
    BracketsTabWidget(const QString& title, QWidget* parent) : ShellTab(title, parent) {}
    void HideFloatingWindow() {}

signals:
    void SendModelOnServer();
};

class AlignersTabWidget : public ShellTab
{
    Q_OBJECT

public:
    AlignersTabWidget(const QString& title, QWidget* parent) : ShellTab(title, parent) {}
    // Empties the step lists.
    void Clear() {}
};

} // namespace App
} // namespace Vreo
