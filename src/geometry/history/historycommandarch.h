#pragma once

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace History {
namespace Arches {

// Undo of an arch wire's values: exchanged whole with the copy; then the
// arch's document, when it has one, repaints.
class HistoryCommandArch : public HistoryCommand
{
public:
    // state null copies the arch's current values.
    HistoryCommandArch(HistorySet* owner, int32_t mode, Vreo::Arches::Arch* arch,
                       const Vreo::Arches::ArchState* state);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

    const Vreo::Arches::ArchState& GetState() const { return m_state; }

private:
    int32_t m_mode;
    Vreo::Arches::Arch* m_arch; // not owned
    Vreo::Arches::ArchState m_state;
};

// Undo of an arch curve: its control points and tooth table are exchanged
// with the copies; then the curve's document repaints.
class HistoryCommandArchCurve : public HistoryCommand
{
public:
    // source null copies the curve itself.
    HistoryCommandArchCurve(HistorySet* owner, int32_t mode, Vreo::Arches::ArchCurve* curve,
                            const Vreo::Arches::ArchCurve* source);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    int32_t m_mode;
    Vreo::Arches::ArchCurve* m_curve; // not owned
    Vreo::Arches::ArchCurveData m_data;
};

} // namespace Arches
} // namespace History
} // namespace Vreo
