#pragma once

namespace Vreo {
namespace App {

// The busy cursor of the window's commands. A command that has run for
// kBusyDelayMs shows it until it ends, so a short one does not flicker; while
// a dialog of the command waits for the user the cursor is plain, and the
// delay starts again once the dialog is gone. The delay is measured by the
// event loop (the progress dialog's wait for a worker: a load, a save, a job
// lets it run) or, in a command that holds the GUI thread, by its Poll calls.
// Commands nest: the cursor follows the outermost. GUI thread only.
namespace BusyCursor {

constexpr int kBusyDelayMs = 300;

void BeginCommand();
void EndCommand();
// For a command that holds the GUI thread: shows the busy cursor once the
// command has run for the delay (the cursor is sent to the screen at once).
void Poll();
// True while the busy cursor is shown.
bool IsShown();

// A command's run from its construction to its end.
class Scope
{
public:
    Scope() { BeginCommand(); }
    ~Scope() { EndCommand(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace BusyCursor

} // namespace App
} // namespace Vreo
