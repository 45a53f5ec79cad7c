// The cephalometry tab's results, comparison, reports and surgery tools.
#include "components/cephalometrytabwidget.h"

#include <QPrinter>

namespace Vreo {
namespace Components {

// The handlers from here on have empty bodies: a signal connected to one of them is accepted and
// changes nothing. The parameters stay unnamed because none is read, and their types must match
// the declarations in the class, or the definitions would not compile.
void CephalometryTabWidget::OnPrintResultTableToFilePushButtonClicked() {}
void CephalometryTabWidget::DrawSoftTisueActionTriggered() {}
void CephalometryTabWidget::EraseSoftTisueActionTriggered() {}
void CephalometryTabWidget::RenameHelpLineActionTriggered() {}
void CephalometryTabWidget::RemoveHelpLineActionTriggered() {}
void CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot() {}
void CephalometryTabWidget::LinesListRowChangedSlot(int) {}
void CephalometryTabWidget::customContextMenuRequestedLinesListSlot(const QPoint&) {}
void CephalometryTabWidget::CephalometryMoveAlongLine(int) {}
void CephalometryTabWidget::PrintSurgeryReportActionClickedSlot() {}
void CephalometryTabWidget::paintRequestedPrintSurgeryReport(QPrinter*) {}

} // namespace Components
} // namespace Vreo
