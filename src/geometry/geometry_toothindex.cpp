// Geometry: the mapping between tooth indices and tooth type codes.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

// Runs of eight indices map to separate code blocks, with the low byte zero: index 0 gives 11 *
// 256 = 2816, index 8 gives 21 * 256 = 5376. The index is not range-checked.
int32_t Geometry::GetObjectTypeOfTooth(int32_t toothIndex)
{
    if (toothIndex < 8)
        return (toothIndex + 11) << 8;
    if (toothIndex < 16)
        return (toothIndex + 13) << 8;
    if (toothIndex < 24)
        return (toothIndex + 271) << 8;
    return (toothIndex + 273) << 8;
}

int32_t Geometry::GetToothNumberIndex(int32_t typeCode)
{
    // The division drops the low byte, so codes 2816 to 3071 all give index 0.
    const int32_t d = typeCode / 256;
    if (d >= 11 && d <= 18)
        return d - 11;
    if (d >= 21 && d <= 28)
        return d - 13;
    if (d >= 287 && d <= 294)
        return d - 271;
    if (d >= 297 && d <= 304)
        return d - 273;
    return kNoTooth;
}

} // namespace Geometry
} // namespace Vreo
