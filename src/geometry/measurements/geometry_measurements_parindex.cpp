// The PAR index scoring setters, recorded with the model document's undo.
#include "geometry/geometry.h"
#include "geometry/history/historycommandparindexanalyse.h"
#include "geometry/measurements/parindexanalyse.h"
#include "history/historymanager.h"

namespace Vreo {
namespace Measurements {

// Writes the values to consecutive slots starting at first. The setters below split the record
// into 0 to 2, 3 to 5, 6 to 8, 9 and 10 to 12, and these ranges must not overlap.
void PARIndexAnalyse::StoreSettings(int first, std::initializer_list<int32_t> values)
{
    bool same = true;
    int index = first;
    // Compared after the same narrowing to 8 bits as in the store below, so that an unchanged
    // value is recognised.
    for (int32_t value : values)
        same = same && record.values[index++] == static_cast<int8_t>(value);
    // Setting equal scores leaves no undo step and no modified mark.
    if (same)
        return;
    // The command must be created before the loop below overwrites the record, because undo needs
    // the old scores.
    History::HistoryManager::Instance().AddCommand(
        new History::Measurements::HistoryCommandPARIndexAnalyse(nullptr, this, record));
    index = first;
    for (int32_t value : values)
        record.values[index++] = static_cast<int8_t>(value);
    if (GetOwner() != nullptr) {
        GetOwner()->NotifyModified();
        GetOwner()->ComponentsChanged();
    }
}

void PARIndexAnalyse::SetRightBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse)
{
    StoreSettings(0, {anteroPosterior, vertical, transverse});
}

void PARIndexAnalyse::SetOverjet(int32_t fromMeasurement, int32_t anteriorCrossBites, int32_t measuredScore)
{
    StoreSettings(3, {fromMeasurement, anteriorCrossBites, measuredScore});
}

void PARIndexAnalyse::SetOverbite(int32_t openBite, int32_t overbite, int32_t measuredScore)
{
    StoreSettings(6, {openBite, overbite, measuredScore});
}

void PARIndexAnalyse::SetCenterline(int32_t value)
{
    StoreSettings(9, {value});
}

void PARIndexAnalyse::SetLeftBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse)
{
    StoreSettings(10, {anteroPosterior, vertical, transverse});
}

} // namespace Measurements
} // namespace Vreo
