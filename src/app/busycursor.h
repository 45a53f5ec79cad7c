#pragma once

namespace Vreo {
namespace App {

// The busy cursor from now until the event loop runs again: the end of the
// command that asks for it, or the first dialog it opens (a dialog waits for
// the user with the plain cursor). A second call before then changes nothing.
void ShowBusyUntilIdle();

} // namespace App
} // namespace Vreo
