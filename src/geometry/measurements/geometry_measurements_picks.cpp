// The point hit tests of guide lines and macro items, which
// need the model document's object matrices.
#include "geometry/geometry.h"
#include "geometry/history/historycommandguideline.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogramitem.h"
#include "geometry/measurements/macroprograms.h"
#include "history/historymanager.h"

#include <algorithm>
#include <vector>

namespace Vreo {
namespace Measurements {

int32_t GuideLine::Pick(float x, float y, const Math::Matrix& view, bool record)
{
    if (!data.visible || owner == nullptr)
        return -1;
    // Capped at 2 because the placed array has two entries; further points are not tested.
    const size_t count = std::min<size_t>(data.points.size(), 2);
    // Points 0 and 1, each once placed.
    bool placed[2] = {false, false};
    // A point without an entry in pointSet counts as placed.
    for (size_t i = 0; i < count; ++i)
        placed[i] = i >= data.pointSet.size() || data.pointSet[i];
    const int32_t hit = owner->PickPlacedPoint(data.points.data(), placed, count, x, y, view);
    // A miss adds no undo step, even with record set. On a hit the state is recorded as it is
    // before the caller changes anything.
    if (hit >= 0 && record) {
        History::HistoryManager::Instance().AddCommand(new History::Measurements::HistoryCommandGuideLine(
            nullptr, History::Measurements::HistoryCommandGuideLine::kState, owner, this, &data));
    }
    return hit;
}

// Tests only the measurement of the current item in the current program and returns -1 when either
// selection is not valid.
int32_t MacroPrograms::HitTest(float x, float y, const Math::Matrix& view, bool recordUndo)
{
    // The sign is tested before the cast, since -1 as size_t would be a huge index.
    if (owner == nullptr || currentProgram < 0 || static_cast<size_t>(currentProgram) >= programs.size())
        return -1;
    const MacroProgram& program = *programs[static_cast<size_t>(currentProgram)];
    if (currentItem < 0 || static_cast<size_t>(currentItem) >= program.items.size())
        return -1;
    Measurement* measurement = program.items[static_cast<size_t>(currentItem)]->GetMeasurement();
    return measurement != nullptr ? owner->PickMeasurementPoint(measurement, x, y, view, recordUndo) : -1;
}

} // namespace Measurements
} // namespace Vreo
