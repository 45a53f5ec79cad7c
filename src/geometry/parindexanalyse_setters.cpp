// The PAR index scoring setters, recorded with the model document's undo.
#include "geometry/geometry.h"
#include "geometry/historycommandparindexanalyse.h"
#include "history/historymanager.h"
#include "measurements/parindexanalyse.h"

namespace Vreo {
namespace Measurements {

// All the setters below write through here, one byte per call. An unchanged byte leaves no undo
// command and sends no notice; a changed one records its own command, so a setter with three
// values can add up to three.
void PARIndexAnalyse::StoreSetting(int index, int32_t value)
{
    // Only the low eight bits are kept and compared, so 256 is stored as 0.
    const auto byte = static_cast<uint8_t>(value);
    if (settings.values[index] == byte)
        return;
    // Recorded before the write, while settings still holds the old byte.
    History::HistoryManager::Instance().AddCommand(
        new History::Measurements::HistoryCommandPARIndexAnalyse(nullptr, this, settings));
    settings.values[index] = byte;
    if (GetOwner() != nullptr)
        GetOwner()->ComponentsChanged();
}

void PARIndexAnalyse::SetRightBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse)
{
    // The setters share one array without overlap: 0 to 2 here, then 3 to 5, 6 to 8, 9, and 10 to
    // 12.
    StoreSetting(0, anteroPosterior);
    StoreSetting(1, vertical);
    StoreSetting(2, transverse);
}

void PARIndexAnalyse::SetOverjet(int32_t fromMeasurement, int32_t anteriorCrossBites, int32_t measuredScore)
{
    StoreSetting(3, fromMeasurement);
    StoreSetting(4, anteriorCrossBites);
    StoreSetting(5, measuredScore);
}

void PARIndexAnalyse::SetOverbite(int32_t openBite, int32_t overbite, int32_t measuredScore)
{
    StoreSetting(6, openBite);
    StoreSetting(7, overbite);
    StoreSetting(8, measuredScore);
}

void PARIndexAnalyse::SetCenterline(int32_t value)
{
    StoreSetting(9, value);
}

void PARIndexAnalyse::SetLeftBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse)
{
    StoreSetting(10, anteroPosterior);
    StoreSetting(11, vertical);
    StoreSetting(12, transverse);
}

} // namespace Measurements
} // namespace Vreo
