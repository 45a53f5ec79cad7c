#pragma once

// The right-hand tabs of the main window. Each area fills its own tab; until
// then a tab is an empty page that remembers whether it is the shown one.

#include "components/alignerstabwidget.h"
#include "components/analisystabwidget.h"
#include "components/archestabwidget.h"
#include "components/cephalometrytabwidget.h"
#include "components/contourtabwidget.h"
#include "components/measurementstabwidget.h"
#include "components/motiontabwidget.h"
#include "components/notestabwidget.h"
#include "components/picturetabwidget.h"
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/rusianplugintabwidget.h"
#include "components/tabvisibility.h"
#include "components/virtualarticulatortabwidget.h"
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

using Components::MeasurementsTabWidget;
using Components::AnalisysTabWidget;
using Components::MotionTabWidget;
using Components::BracketsTabWidget;
using Components::ArchesTabWidget;

using Components::AlignersTabWidget;
using Components::VirtualArticulatorTabWidget;
using Components::PictureTabWidget;
using Components::NotesTabWidget;
using Components::CephalometryTabWidget;
using Components::RusianPluginTabWidget;

using Components::ContourTabWidget;

} // namespace App
} // namespace Vreo
