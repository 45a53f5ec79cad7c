#pragma once

#include "history/historycommand.h"
#include "math/matrix.h"

namespace Vreo {
namespace NamedMatrices {

class NamedMatricesOwner;

// Undo of an owner's live placement when a matrix set is applied to it: the
// placement from before, exchanged with the live one on undo and redo.
class HistoryCommandLiveMatrix : public History::HistoryCommand
{
public:
    // Captures the subject's live placement now.
    HistoryCommandLiveMatrix(History::HistorySet* owner, NamedMatricesOwner* subject);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override {}

    const Math::Matrix& GetStoredMatrix() const { return m_matrix; }

private:
    NamedMatricesOwner* m_subject; // not owned
    Math::Matrix m_matrix;
};

} // namespace NamedMatrices
} // namespace Vreo
