#pragma once

#include "geometry/brackets/bracket.h"

#include <cstdint>
#include <map>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// Incisors and canines: tooth indices 0-2, 8-10, 16-18 and 24-26.
constexpr bool IsFrontToothIndex(int32_t toothIndex)
{
    return toothIndex >= 0 && toothIndex < 32 && toothIndex % 8 <= 2;
}

// Model files store the first two reference points of a tooth in either
// order. For each tooth index 0 to 31 whose record has all four reference
// points set and a ready axis, the plane through tooth points 0, 1 and 2
// (front teeth) or 0, 1 and 3 (the others) decides: when reference point 0 is
// not on its positive side, reference points 0 and 1 change places with
// their set flags.
void OrientReferencePoints(std::map<int32_t, Brackets::Bracket>& brackets);

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
