/*
 * Sizes the flat part of the cell grid from a box, or leaves it empty so that every cell goes to
 * the hash table.
 */
#include "geometry/meshkernels/facecellgrid.h"

#include <cmath>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

void FaceCellGrid::Clear()
{
    m_cells.clear();
    m_outside.clear();
    for (int a = 0; a < 3; ++a) {
        m_origin[a] = 0;
        m_size[a] = 0;
    }
}

void FaceCellGrid::Reset(const Math::Point& lo, const Math::Point& hi)
{
    Clear();
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    int64_t count = 1;
    for (int a = 0; a < 3; ++a) {
        if (!std::isfinite(low[a]) || !std::isfinite(high[a]) || high[a] < low[a])
            return Clear();
        // Both ends are floored and counted: 1.2 to 3.7 gives origin 1 and size 3. Giving up goes
        // through Clear, since leftover sizes would make FlatIndex point into an empty m_cells.
        m_origin[a] = static_cast<int64_t>(std::floor(low[a]));
        m_size[a] = static_cast<int64_t>(std::floor(high[a])) - m_origin[a] + 1;
        count *= m_size[a];
        if (count > kMaxFlatCells)
            return Clear();
    }
    m_cells.resize(static_cast<size_t>(count));
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
