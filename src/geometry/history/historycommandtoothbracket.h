#pragma once

#include "geometry/brackets/bracket.h"
#include "history/historycommand.h"

#include <cstdint>
#include <map>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry

namespace History {
namespace Brackets {

// Undo of a bracket record entering the model document's bracket map under
// a tooth index. Mode 1: the record is in the map (swap takes it out; mode
// 0). Mode 0: the command holds it (swap puts it back; mode 1). The record
// keeps its address while it is out, so other steps that point at it stay
// valid.
class HistoryCommandToothBracket : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kOut = 0,
        kIn = 1,
    };

    // The record under the key must be in the map.
    HistoryCommandToothBracket(HistorySet* owner, Vreo::Geometry::Geometry* geometry, int32_t key);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override;

    int32_t GetMode() const { return m_mode; }

private:
    using Node = std::map<int32_t, Vreo::Brackets::Bracket>::node_type;

    int32_t m_mode = kIn;
    Vreo::Geometry::Geometry* m_geometry; // not owned
    int32_t m_key;
    Node m_node; // the record while it is out
};

} // namespace Brackets
} // namespace History
} // namespace Vreo
