#pragma once

#include "history/historycommand.h"
#include "studies/customviewlayout.h"

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// Undo of the study's custom view layout record: undo and redo swap the
// captured record with the study's one; afterwards the study tells its
// observers that objects and the slice changed, so the layout re-applies.
class HistoryCommandCustomViewWidget : public History::HistoryCommand
{
public:
    // Captures layout (the study's record when null).
    HistoryCommandCustomViewWidget(History::HistorySet* owner, const CustomViewLayout* layout,
                                   Studies::Study* study);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    const CustomViewLayout& GetLayout() const { return m_layout; }

private:
    Studies::Study* m_study; // not owned
    CustomViewLayout m_layout;
};

// One undo step holding the study's record as it is now.
void RecordCustomViewUndo(Studies::Study* study);

} // namespace Components
} // namespace Vreo
