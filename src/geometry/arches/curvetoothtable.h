#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Math {
struct Matrix;
}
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

    // A tooth's two width corrections (x and y of its entry, mm); 0 for a
    // tooth of another jaw.
    float GetFirstValue(int32_t toothIndex) const
    {
        const Math::Point* entry = GetToothPoint(toothIndex);
        return entry != nullptr ? entry->x : 0.0f;
    }
    float GetSecondValue(int32_t toothIndex) const
    {
        const Math::Point* entry = GetToothPoint(toothIndex);
        return entry != nullptr ? entry->y : 0.0f;
    }

    // A tooth's extra space before it (z of its entry, mm); a tooth of
    // another jaw reads 0 and takes nothing.
    float GetSpace(int32_t toothIndex) const
    {
        const Math::Point* entry = GetToothPoint(toothIndex);
        return entry != nullptr ? entry->z : 0.0f;
    }
    void SetSpace(int32_t toothIndex, float value)
    {
        if (Math::Point* entry = GetToothPoint(toothIndex))
            entry->z = value;
    }
    void SetStripping1(int32_t toothIndex, float value)
    {
        if (Math::Point* entry = GetToothPoint(toothIndex))
            entry->x = value;
    }
    void SetStripping2(int32_t toothIndex, float value)
    {
        if (Math::Point* entry = GetToothPoint(toothIndex))
            entry->y = value;
    }
    void ClearSpaces()
    {
        for (auto& row : points) {
            for (Math::Point& entry : row)
                entry.z = 0.0f;
        }
    }

    // The next tooth of the same quadrant, third molar included; false at
    // the end of a quadrant and for any other index, which stays.
    static bool NextToothIndex(int32_t& index)
    {
        if (index < 0 || index >= 4 * kTeethPerQuadrant || index % kTeethPerQuadrant == kTeethPerQuadrant - 1)
            return false;
        ++index;
        return true;
    }

    // Blue spheres at the markers of the model's visible teeth of the table,
    // and the tooth whose marker is within 0.02 of (x, y) under the view
    // (type code, or -1); the start rows in order (geometry/geometry_arches_fiorelli.cpp).
    void DrawMarkers(Geometry::Geometry* model, float alpha) const;
    int32_t FindToothAt(Geometry::Geometry* model, float x, float y, const Math::Matrix& view) const;

    int32_t start[2] = {8, 0};
    Math::Point points[2][kTeethPerQuadrant];
};

} // namespace Arches
} // namespace Vreo
