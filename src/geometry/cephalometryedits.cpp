// The edits of a cephalometry that the model document's drags make, with
// their undo; they notify the document the cephalometry draws in.
#include "cephalometry/cephalometry.h"

#include "geometry/cephalometryhistory.h"
#include "geometry/geometry.h"
#include "history/historycommand.h"
#include "history/historymanager.h"

namespace Vreo {
namespace Cephalometry {

namespace {

// Mode 1 of the cephalometry command: one point record.
constexpr int32_t kPointRecord = 1;

} // namespace

void Cephalometry::SetPointPosition(int32_t index, const Math::Point& position, bool record)
{
    if (index >= 0 && static_cast<size_t>(index) < points.size()) {
        if (record && owner != nullptr) {
            if (History::HistoryCommand* command =
                    Geometry::MakeCephalometryCommand(nullptr, *owner, kPointRecord, index))
                History::HistoryManager::Instance().AddCommand(command);
        }
        points[static_cast<size_t>(index)].position = position;
        points[static_cast<size_t>(index)].placed = true;
    }
    if (owner != nullptr) {
        owner->ComponentsChanged();
        owner->Repaint();
    }
}

void Cephalometry::UpdateGeometry()
{
    if (owner != nullptr)
        owner->TabValueChanged(0);
}

} // namespace Cephalometry
} // namespace Vreo
