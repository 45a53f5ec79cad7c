#pragma once

#include "geometry/objects/geometrygroupstate.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryGroup;
} // namespace Geometry
namespace History {
namespace Geometry {

// Undo command of one group. Modes:
//   0 state change: the captured GeometryGroupState is swapped with the live one;
//   1 the group is out of the document and owned by the command (swap puts it
//     back: observer, appended to the group list, mode 2);
//   2 the group is in the document (swap takes it out: first occurrence
//     removed, observers cleared, mode 1);
//   3 a group being dissolved (members' group ids cleared, then as mode 2).
// Modes 1 to 3 need the document and do nothing without it.
class HistoryCommandGeometryGroup : public HistoryCommand
{
public:
    // state: the record to capture (mode 0 passes the group's own); null
    // leaves a default record. Mode 1 clears the group's observers.
    HistoryCommandGeometryGroup(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                                Vreo::Geometry::GeometryGroup* group, const Vreo::Geometry::GeometryGroupState* state);
    ~HistoryCommandGeometryGroup() override;

    void Before() override;
    void Swap() override;
    void After() override;
    // Mode 1: the command owns the group and deletes it.
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    Vreo::Geometry::GeometryGroup* GetGroup() const { return m_group; }
    const Vreo::Geometry::GeometryGroupState& GetCapturedState() const { return m_state; }

private:
    // Takes the group out of the document's list; true when it was there.
    bool RemoveFromDocument();

    Vreo::Geometry::Geometry* m_geometry; // not owned
    Vreo::Geometry::GeometryGroup* m_group; // owned in mode 1 only
    int32_t m_mode;
    Vreo::Geometry::GeometryGroupState m_state;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
