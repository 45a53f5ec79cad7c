#pragma once

// The right-hand tabs of the main window, each its area's own widget.

#include "components/appliances/alignerstabwidget.h"
#include "components/analysis/analisystabwidget.h"
#include "components/arches/archestabwidget.h"
#include "components/cephalometry/cephalometrytabwidget.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/measurements/measurementstabwidget.h"
#include "components/appliances/motiontabwidget.h"
#include "components/notes/notestabwidget.h"
#include "components/pictures/picturetabwidget.h"
#include "components/appliances/bracketstabwidget.h"
#include "components/card/rusianplugintabwidget.h"
#include "components/widgets/tabvisibility.h"
#include "components/articulator/virtualarticulatortabwidget.h"
#include "views/objects3dtabwidget.h"

namespace Vreo {
namespace App {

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
