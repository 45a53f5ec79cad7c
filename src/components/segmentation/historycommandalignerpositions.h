#pragma once

#include "history/historycommand.h"
#include "math/matrix.h"

#include <cstdint>
#include <map>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Undo record of a model's aligner positions: both jaws' position names and
// every tooth's aligner matrices (by type code), exchanged with the live ones.
class HistoryCommandAlignerPositions : public History::HistoryCommand
{
public:
    HistoryCommandAlignerPositions(History::HistorySet* owner, Geometry::Geometry* model);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    Geometry::Geometry* m_model;
    std::map<int32_t, std::wstring> m_names[2];
    std::map<int32_t, std::map<int32_t, Math::Matrix>> m_matrices;
};

} // namespace Components
} // namespace Vreo
