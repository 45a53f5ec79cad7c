#pragma once

#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace Contours {
class ToothContour;
}
namespace Geometry {
class Geometry;
}
namespace History {
namespace Contours {

// One contour entering or leaving the model's tooth contour map.
class HistoryCommandToothContour : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kRemoved = 0, // the contour is out of the map and owned by the command
        kAdded = 1,   // the contour is in the map under the key
    };

    HistoryCommandToothContour(HistorySet* owner, int32_t mode, Vreo::Geometry::Geometry* geometry,
                               Vreo::Contours::ToothContour* contour, int32_t key);

    void Before() override {}
    void Swap() override;
    void After() override {}
    void Discard() override;

private:
    Vreo::Geometry::Geometry* m_geometry; // not owned
    int32_t m_mode;
    Vreo::Contours::ToothContour* m_contour; // owned in kRemoved
    int32_t m_key;
};

} // namespace Contours
} // namespace History
} // namespace Vreo
