/*
 * Keeps one process-wide function pointer, written by the setter and called by the pick wrapper,
 * which answers false and leaves the point untouched while none is installed. The pointer has no
 * lock.
 */
#include "geometry/pictures/xrayplanepick.h"

namespace Vreo {
namespace Geometry {

namespace {

XRayPlanePickFunction g_pick = nullptr;

} // namespace

void SetXRayPlanePickFunction(XRayPlanePickFunction function)
{
    g_pick = function;
}

XRayPlanePickFunction GetXRayPlanePickFunction()
{
    return g_pick;
}

bool PickOnXRayPlanesOf(Geometry& document, float x, float y, const Math::Matrix& viewMatrix,
                        Math::GeometryObjectPoint& point, bool grab, bool second, bool noAction, bool fourth)
{
    return g_pick != nullptr && g_pick(document, x, y, viewMatrix, point, grab, second, noAction, fourth);
}

} // namespace Geometry
} // namespace Vreo
