#pragma once

#include "geometry/measurements/parindexrecord.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Measurements {
class PARIndexAnalyse;
} // namespace Measurements

namespace History {
namespace Measurements {

// Undo of a change of the PAR index scoring record: the whole record copied
// at construction is exchanged with the analysis' record (mode 0 only). The
// analysis' document is muted during the step and refreshed after it.
class HistoryCommandPARIndexAnalyse : public HistoryCommand
{
public:
    HistoryCommandPARIndexAnalyse(HistorySet* owner, Vreo::Measurements::PARIndexAnalyse* analysis,
                                  const Vreo::Measurements::PARIndexRecord& settings);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override {}

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Measurements::PARIndexAnalyse* m_analysis; // not owned
    int32_t m_mode = 0;
    Vreo::Measurements::PARIndexRecord m_settings;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
