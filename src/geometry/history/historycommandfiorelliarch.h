#pragma once

#include "geometry/arches/curvetoothtable.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Arches {
class FiorelliArch;
} // namespace Arches

namespace History {
namespace Arches {

// Undo of the tooth tables of the Fiorelli arch (mode 0 only): the upper and
// the lower table are exchanged with the copies, then the arch recomputes its
// curves. No muting and no notification of its own.
class HistoryCommandFiorelliArch : public HistoryCommand
{
public:
    // The tables are copied from source, or from the arch itself when null.
    HistoryCommandFiorelliArch(HistorySet* owner, int32_t mode, Vreo::Arches::FiorelliArch* arch,
                               const Vreo::Arches::FiorelliArch* source);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override {}

private:
    int32_t m_mode;
    Vreo::Arches::FiorelliArch* m_arch; // not owned
    Vreo::Arches::CurveToothTable m_upper;
    Vreo::Arches::CurveToothTable m_lower;
};

} // namespace Arches
} // namespace History
} // namespace Vreo
