#pragma once

#include "geometry/measurements/customplanedata.h"
#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
} // namespace Geometry
namespace Measurements {
class CustomPlane;
} // namespace Measurements

namespace History {
namespace Measurements {

// Undo of a custom plane of a model document. Modes:
//   0 state change: the plane's data is exchanged with the copy;
//   1 the plane is out of the list, owned by the command (swap inserts it at
//     the index, or appends it; mode 2);
//   2 the plane is in the list (swap removes it; mode 1).
class HistoryCommandCustomPlane : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kRemoved = 1,
        kAdded = 2,
    };

    // State change: the plane's data as it is now is copied. Addition and
    // removal: index is the place the plane had (-1: the end).
    HistoryCommandCustomPlane(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                              Vreo::Measurements::CustomPlane* plane, int32_t index = -1);
    ~HistoryCommandCustomPlane() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }

private:
    Vreo::Geometry::Geometry* m_geometry;   // not owned
    Vreo::Measurements::CustomPlane* m_plane; // owned in mode 1
    int32_t m_mode;
    int32_t m_index;
    Vreo::Measurements::CustomPlaneData m_data;
};

} // namespace Measurements
} // namespace History
} // namespace Vreo
