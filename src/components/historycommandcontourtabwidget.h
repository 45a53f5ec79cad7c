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
// held before a change, exchanged with the tab's on undo and redo and
// written into the study's current model too. Built with inactive set it
// does nothing.
class HistoryCommandContourTabWidget : public History::HistoryCommand
{
public:
    HistoryCommandContourTabWidget(History::HistorySet* owner, bool inactive, ContourTabWidget* tab,
                                   Studies::Study* study, int value);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override {}

private:
    bool m_inactive;
    QPointer<ContourTabWidget> m_tab;
    Studies::Study* m_study;
    int m_value;
};

} // namespace Components
} // namespace Vreo
