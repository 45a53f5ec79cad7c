#pragma once

#include "geometry/measurements/guidelinedata.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Measurements {
class GuideLine;
} // namespace Measurements

namespace History {
namespace Measurements {

// Undo of a guide line of a model document. Modes:
//   0 state change: the line's data is exchanged with the copy;
//   1 the line is out of the list, owned by the command (swap inserts it at
//     the index, or appends at -1 or the list's length; mode 2);
//   2 the line is in the list (swap removes its first occurrence; mode 1).
class HistoryCommandGuideLine : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kRemoved = 1,
        kAdded = 2,
    };

    // Removal: the index the line had in the list.
    HistoryCommandGuideLine(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                            Vreo::Measurements::GuideLine* line, int32_t index);
    // State change (data copied; null keeps a default record) or addition
    // (null); the index is -1.
    HistoryCommandGuideLine(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                            Vreo::Measurements::GuideLine* line, const Vreo::Measurements::GuideLineData* data);
    ~HistoryCommandGuideLine() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    int32_t GetIndex() const { return m_index; }

private:
    bool IsListMode() const { return m_mode >= kState && m_mode <= kAdded; }

    Vreo::Geometry::Geometry* m_geometry; // not owned
    Vreo::Measurements::GuideLine* m_line; // owned in mode 1
    int32_t m_mode;
    int32_t m_index;
    Vreo::Measurements::GuideLineData m_data;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
