#pragma once

#include "history/commandsset.h"

namespace Vreo {
namespace History {

// A recording scope that leaves no trace: when it is the outermost scope, its
// end drops the collected commands and the queued updates. Wraps the loading
// of a study, whose objects are built through the ordinary undoable setters.
// Nested inside another scope it behaves like a CommandsSet.
class DumbCommandsSet : public CommandsSet
{
public:
    DumbCommandsSet();
    ~DumbCommandsSet() override;
};

} // namespace History
} // namespace Vreo
