#pragma once

#include "history/historycommand.h"

#include <QPointer>

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

class ContourTabWidget;

// Undo record of the segmentation tab's neighbour points value: the value
// held before a change (the tab's own when none is given), exchanged with the
// tab's on undo and redo and written into the study's current model too;
// afterwards the study refreshes its components. Only mode 0 acts.
class HistoryCommandContourTabWidget : public History::HistoryCommand
{
public:
    HistoryCommandContourTabWidget(History::HistorySet* owner, int mode, ContourTabWidget* tab,
                                   Studies::Study* study, const int* value);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    int m_mode;
    QPointer<ContourTabWidget> m_tab;
    Studies::Study* m_study;
    int m_value = 0;
};

} // namespace Components
} // namespace Vreo
