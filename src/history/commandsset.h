#pragma once

#include "history/historyset.h"

namespace Vreo {
namespace History {

// Scope of one compound edit, made on the stack. Every open scope feeds the
// history manager's current set; when the outermost scope ends, that set
// becomes one undo step and the queued update kinds fire once each, in
// ascending order. The scope's own command list stays empty.
class CommandsSet : public HistorySet
{
public:
    explicit CommandsSet(bool record);
    ~CommandsSet() override;

    // Recording: the command goes to the manager's current set. Not recording:
    // the command is discarded and deleted at once.
    void Add(HistoryCommand* command) override;

    // Queue the kind in the update notifier instead of sending it.
    void RequestUpdate0() override;
    void RequestUpdate1() override;
    void RequestUpdate2() override;
    void RequestUpdate3() override;
    void RequestUpdate4() override;
    void RequestUpdate5() override;
    void RequestUpdate6() override;

    // Rolls back everything collected so far in the open scopes, without an undo step.
    void Revert();

    bool IsRecording() const { return m_record; }

    // Number of scopes open now; 0 when none is.
    static int GetNestingCount();

private:
    bool m_record;
};

} // namespace History
} // namespace Vreo
