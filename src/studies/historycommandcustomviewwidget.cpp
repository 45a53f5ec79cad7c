/*
 * Undoes a change of the custom view layout by exchange: the command holds one layout record and
 * Swap trades it with the study's, so the same call undoes and redoes. RecordCustomViewUndo
 * captures the record as it stands, so it must run before the layout is changed.
 */
#include "studies/historycommandcustomviewwidget.h"

#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <utility>

namespace Vreo {
namespace Components {

HistoryCommandCustomViewWidget::HistoryCommandCustomViewWidget(History::HistorySet* owner,
                                                               const CustomViewLayout* layout,
                                                               Studies::Study* study)
    : HistoryCommand(owner)
    , m_study(study)
{
    if (layout != nullptr)
        m_layout = *layout;
    else if (study != nullptr)
        m_layout = study->GetCustomViewLayout();
}

void HistoryCommandCustomViewWidget::Before()
{
}

void HistoryCommandCustomViewWidget::Swap()
{
    // The getter gives a reference to the study's own record, so the swap changes the study
    // directly.
    if (m_study != nullptr)
        std::swap(m_study->GetCustomViewLayout(), m_layout);
}

void HistoryCommandCustomViewWidget::After()
{
    if (m_study == nullptr)
        return;
    m_study->GeometryObjectsRepaint();
    m_study->LayersSliceChanged();
}

void HistoryCommandCustomViewWidget::Discard()
{
}

void RecordCustomViewUndo(Studies::Study* study)
{
    if (study == nullptr)
        return;
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandCustomViewWidget(set, &study->GetCustomViewLayout(), study));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace Components
} // namespace Vreo
