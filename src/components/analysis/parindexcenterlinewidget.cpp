/*
 * Sets up the choice window with a single group of three centreline scores, 0 to 2, above the
 * Apply and Cancel row; the base class does the rest.
 */
#include "components/analysis/parindexcenterlinewidget.h"

namespace Vreo {
namespace Components {

PARIndexCenterlineWidget::PARIndexCenterlineWidget(QWidget* parent)
    : PARIndexChoiceWidget(parent, tr("PAR Index centerline"), 350, 210)
{
    AddGroup(tr("Centerline"),
             {{0, tr("Coincident and up to one-quarter lower incisor width")},
              {1, tr("One-quarter to one-half lower incisor width")},
              {2, tr("Greater than one-half lower incisor width")}},
             9, m_group);
    AddButtonRow();
}

} // namespace Components
} // namespace Vreo
