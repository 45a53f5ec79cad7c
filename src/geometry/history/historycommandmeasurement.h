#pragma once

#include "geometry/geometry.h"
#include "geometry/geometrymute.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/objects/listmembership.h"
#include "history/historycommand.h"

#include <cstdint>
#include <utility>

namespace Vreo {
namespace History {
namespace Measurements {

// Undo of a measurement of a model document's measurement list, one design
// for every kind with a data record. Modes:
//   0 state change: the measurement's data is exchanged with the copy;
//   1 the measurement is out of the list, owned by the command (swap inserts
//     it at the index, or appends at -1 or the list's length; mode 2);
//   2 it is in the list (swap removes its first occurrence; mode 1).
// With stateOnly, modes 1 and 2 do nothing and nothing is freed.
template <typename Subject, bool stateOnly = false>
class HistoryCommandMeasurement : public HistoryCommand
{
public:
    using Data = decltype(Subject::data);
    enum Mode : int32_t {
        kState = 0,
        kRemoved = 1,
        kAdded = 2,
    };

    // Removal: the index the measurement had in the list.
    HistoryCommandMeasurement(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry, Subject* subject,
                              int32_t index)
        : HistoryCommand(owner), m_geometry(geometry), m_subject(subject), m_mode(mode), m_index(index)
    {
    }
    // State change (data copied; null keeps a default record) or addition
    // (null); the index is -1.
    HistoryCommandMeasurement(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry, Subject* subject,
                              const Data* data)
        : HistoryCommand(owner), m_geometry(geometry), m_subject(subject), m_mode(mode), m_index(-1)
    {
        if (data != nullptr)
            m_data = *data;
    }

    void Before() override
    {
        if (IsKnownMode())
            Vreo::Geometry::MuteGeometry(m_geometry);
    }

    void Swap() override
    {
        if (m_subject == nullptr)
            return;
        if (m_mode == kState) {
            Data kept = m_subject->data;
            m_subject->data = m_data;
            m_data = std::move(kept);
        } else if ((m_mode == kRemoved || m_mode == kAdded) && m_geometry != nullptr) {
            m_mode = Vreo::Geometry::SwapListMembership(m_geometry->measurements, m_subject, m_mode == kAdded,
                                                        m_index)
                         ? kAdded
                         : kRemoved;
        }
    }

    void After() override
    {
        if (IsKnownMode())
            Vreo::Geometry::UnmuteGeometry(m_geometry);
    }

    void Discard() override
    {
        // A state-only command never takes its subject out of the list, so
        // it never owns it.
        if (!stateOnly && m_mode == kRemoved)
            delete m_subject;
        m_subject = nullptr;
    }

    int32_t GetMode() const { return m_mode; }
    int32_t GetIndex() const { return m_index; }

private:
    bool IsKnownMode() const { return m_mode == kState || (!stateOnly && (m_mode == kRemoved || m_mode == kAdded)); }

    Vreo::Geometry::Geometry* m_geometry; // not owned
    Subject* m_subject;                   // owned in mode 1
    int32_t m_mode;
    int32_t m_index;
    Data m_data;
};

using HistoryCommandAngleMeasurement = HistoryCommandMeasurement<Vreo::Measurements::AngleMeasurement>;
using HistoryCommandOverbiteMeasurement = HistoryCommandMeasurement<Vreo::Measurements::OverbiteMeasurement>;
using HistoryCommandOverjetMeasurement = HistoryCommandMeasurement<Vreo::Measurements::OverjetMeasurement>;
using HistoryCommandPointToPointMeasurement =
    HistoryCommandMeasurement<Vreo::Measurements::PointToPointMeasurement>;
using HistoryCommandPointToPlaneMeasurement =
    HistoryCommandMeasurement<Vreo::Measurements::PointToPlaneMeasurement>;
using HistoryCommandReferencePointMeasurement =
    HistoryCommandMeasurement<Vreo::Measurements::ReferencePointMeasurement>;
// Only state changes.
using HistoryCommandPointToPTPMeasurement =
    HistoryCommandMeasurement<Vreo::Measurements::PointToPTPMeasurement, true>;
using HistoryCommandPointToLineMeasurement =
    HistoryCommandMeasurement<Vreo::Measurements::PointToLineMeasurement>;
using HistoryCommandSegmentMeasurement = HistoryCommandMeasurement<Vreo::Measurements::SegmentMeasurement>;
using HistoryCommandSegmentAreaMeasurement = HistoryCommandMeasurement<Vreo::Measurements::SegmentAreaMeasurement>;

} // namespace Measurements
} // namespace History
} // namespace Vreo
