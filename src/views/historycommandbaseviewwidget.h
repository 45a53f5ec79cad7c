#pragma once

#include "history/historycommand.h"
#include "views/baseviewwidget.h"

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// Undo of a layout's state (focus and display flags): undo and redo swap the
// whole state with the copy, then the layout tells the main window and
// repaints; a changed stereo flag sets the stereo colour multipliers.
class HistoryCommandBaseViewWidget : public History::HistoryCommand
{
public:
    enum Mode {
        kState = 0,
        kStereo = 1, // also keeps the study
    };
    HistoryCommandBaseViewWidget(History::HistorySet* owner, int mode, BaseViewWidget* layout,
                                 const BaseViewWidgetState* state);
    HistoryCommandBaseViewWidget(History::HistorySet* owner, Studies::Study* study, int mode, BaseViewWidget* layout,
                                 const BaseViewWidgetState* state);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    const BaseViewWidgetState& GetState() const { return m_state; }

    // Stereo on: red and green/blue multipliers from the settings' maximum
    // red and cyan values / 255; off: all 1.
    static void ApplyStereoColours(bool stereo);

private:
    int m_mode;
    BaseViewWidget* m_layout; // not owned
    Studies::Study* m_study = nullptr;
    BaseViewWidgetState m_state;
    bool m_stereoChanged = false;
};

} // namespace Components
} // namespace Vreo
