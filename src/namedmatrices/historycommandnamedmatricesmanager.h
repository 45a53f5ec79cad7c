#pragma once

#include "history/historycommand.h"
#include "namedmatrices/namedmatricesstate.h"

#include <cstdint>

namespace Vreo {
namespace NamedMatrices {

class NamedMatricesManager;

// Undo of a manager's set names and role ids (mode 0): a copy of the state,
// exchanged with the subject's on undo and redo. After the step has swapped,
// the subject repaints and refreshes the components.
class HistoryCommandNamedMatricesManager : public History::HistoryCommand
{
public:
    HistoryCommandNamedMatricesManager(History::HistorySet* owner, int32_t mode, NamedMatricesManager* subject,
        const NamedMatricesState* source);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

    int32_t GetMode() const { return m_mode; }
    const NamedMatricesState& GetStoredState() const { return m_state; }

private:
    int32_t m_mode;
    NamedMatricesManager* m_subject; // not owned
    NamedMatricesState m_state;
};

} // namespace NamedMatrices
} // namespace Vreo
