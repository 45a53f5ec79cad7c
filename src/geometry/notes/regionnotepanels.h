#pragma once

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Studies {
class Study;
}
namespace Geometry {

// What the study does when Geometry::RemoveRegionNote lets a note go: the
// record of its custom view panels into the set, and the panels that showed
// the key let go of it. The studies set it; without one the panels are left
// as they are.
using RegionNotePanelsFunction = void (*)(Studies::Study* study, uint8_t key, History::HistorySet* set);
void SetRegionNotePanelsFunction(RegionNotePanelsFunction function);
RegionNotePanelsFunction GetRegionNotePanelsFunction();

} // namespace Geometry
} // namespace Vreo
