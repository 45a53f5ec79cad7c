#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Arches {

// Per jaw: two rows of eight points, one point per tooth of each quadrant.
// The start pair names the first tooth index of each row: (8, 0) for the
// upper jaw (row 0 teeth 8-15, row 1 teeth 0-7), (16, 24) for the lower one.
// Copied whole.
struct CurveToothTable
{
    static constexpr int kTeethPerQuadrant = 8;

    CurveToothTable() = default;
    CurveToothTable(int32_t firstStart, int32_t secondStart) : start{firstStart, secondStart} {}

    // The point of a tooth index of either row; null for another tooth.
    const Math::Point* GetToothPoint(int32_t toothIndex) const
    {
        for (int row = 0; row < 2; ++row) {
            const int32_t offset = toothIndex - start[row];
            if (offset >= 0 && offset < kTeethPerQuadrant)
                return &points[row][offset];
        }
        return nullptr;
    }
    Math::Point* GetToothPoint(int32_t toothIndex)
    {
        return const_cast<Math::Point*>(static_cast<const CurveToothTable&>(*this).GetToothPoint(toothIndex));
    }

    int32_t start[2] = {8, 0};
    Math::Point points[2][kTeethPerQuadrant];
};

} // namespace Arches
} // namespace Vreo
