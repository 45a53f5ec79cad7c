#pragma once

#include "history/historycommand.h"
#include "namedmatrices/namedmatrixmap.h"

#include <cstdint>

namespace Vreo {
namespace NamedMatrices {

// Undo of one object's matrix map: a copy of the whole map, exchanged with the
// subject's on undo and redo (mode 0). Sends no notification.
class HistoryCommandNamedMatrices : public History::HistoryCommand
{
public:
    // Copies the source map (callers pass the subject itself).
    HistoryCommandNamedMatrices(History::HistorySet* owner, int32_t mode, NamedMatrixMap* subject,
        const NamedMatrixMap* source);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override {}

    int32_t GetMode() const { return m_mode; }
    const NamedMatrixMap& GetStoredMatrices() const { return m_matrices; }

private:
    int32_t m_mode;
    NamedMatrixMap* m_subject; // not owned
    NamedMatrixMap m_matrices;
};

} // namespace NamedMatrices
} // namespace Vreo
