#pragma once

#include "app/viewlayouts.h"
#include "history/historycommand.h"

namespace Vreo {
namespace App {

class MainWindow;

// Undo of a layout switch: keeps the layout that was active and exchanges it
// with the active one. Mode 1 (a double-clicked view taken into the one-view
// layout) also refreshes the window; mode 0 only switches.
class HistoryCommandMainWindow : public History::HistoryCommand
{
public:
    HistoryCommandMainWindow(History::HistorySet* owner, MainWindow* window, int mode);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    MainWindow* m_window;
    ViewLayout* m_layout;
    int m_mode;
};

} // namespace App
} // namespace Vreo
