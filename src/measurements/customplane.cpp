/*
 * Decides from a plane's kind and its point flags whether enough points are set to define it.
 */
#include "measurements/customplane.h"

namespace Vreo {
namespace Measurements {

CustomPlane::CustomPlane() = default;

CustomPlane::~CustomPlane() = default;

bool CustomPlane::IsComplete() const
{
    if (data.kind == 2)
        return data.pointSet[0] && data.pointSet[1] && data.pointSet[2];
    // Flags 1 and 2 are ignored for these kinds.
    return (data.kind == 0 || data.kind == 1) && data.pointSet[0];
}

} // namespace Measurements
} // namespace Vreo
