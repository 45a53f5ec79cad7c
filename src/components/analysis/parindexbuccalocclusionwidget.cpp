/*
 * Fills the choice window with three groups of scored radio buttons for one buccal segment. Each
 * group gets its own button group, so one score can be chosen in each independently of the others.
 */
#include "components/analysis/parindexbuccalocclusionwidget.h"

namespace Vreo {
namespace Components {

// The stretch given to each group equals its number of rows, 3, 2 and 5, which shares the fixed
// height out evenly. The button row comes last because the layout stacks in call order.
PARIndexBuccalOcclusionWidget::PARIndexBuccalOcclusionWidget(QWidget* parent)
    : PARIndexChoiceWidget(parent, tr("PAR Index buccal occlusion"), 400, 450)
{
    AddGroup(tr("Antero - posterior"),
             {{0, tr("Good interdigitation Class I,II and III")},
              {1, tr("Less than half unit discrepancy")},
              {2, tr("Half a unit discrepancy (cusp to cusp)")}},
             3, m_anteroPosterior);
    AddGroup(tr("Vertical"),
             {{0, tr("No discrepancy in intercuspation")},
              {1, tr("Lateral open bite on at least two teeth greater than 2mm")}},
             2, m_vertical);
    AddGroup(tr("Transverse"),
             {{0, tr("No cross-bite")},
              {1, tr("Cross-bite tendency")},
              {2, tr("Single tooth in cross-bite")},
              {3, tr("More than one tooth in cross-bite")},
              {4, tr("More than one tooth in scissor bite")}},
             5, m_transverse);
    AddButtonRow();
}

} // namespace Components
} // namespace Vreo
