// Geometry: the occlusion display of the occlusion print page. The print
// changes the display for its pictures only: nothing is recorded for undo,
// and the end of the print puts the display back.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kOcclusionDistances = 1;
constexpr int32_t kCollisions = 2;

} // namespace

void Geometry::PrepareOcclusionPrint()
{
    if (parameters.occlusionMode != kOcclusionDistances)
        UpdateOcclusion();
    if (!m_occlusionPrint.active) {
        m_occlusionPrint.active = true;
        m_occlusionPrint.savedDisplay = parameters.occlusionDisplay;
    }
    parameters.occlusionDisplay = true;
    Repaint();
}

void Geometry::EndOcclusionPrint()
{
    if (!m_occlusionPrint.active)
        return;
    m_occlusionPrint.active = false;
    parameters.occlusionDisplay = m_occlusionPrint.savedDisplay;
    // The print coloured the vertices by their distances: the display the
    // user had comes back.
    if (!parameters.occlusionDisplay)
        UseRegionColors(true);
    else if (parameters.occlusionMode == kCollisions)
        UpdateCollisions();
    Repaint();
}

} // namespace Geometry
} // namespace Vreo
