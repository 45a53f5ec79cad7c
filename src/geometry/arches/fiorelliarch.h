#pragma once

#include "geometry/arches/curvetoothtable.h"
#include "math/geometryobjecttypes.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"

#include <cstdint>

#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Arches {

// The Fiorelli arch of a model document: an arch curve per jaw, the contact
// points of the teeth (four lists: upper side 1, upper side 2, lower side 1,
// lower side 2; two points per tooth), a tooth table per jaw and the teeth
// laid out along the curves from them. Held by value in the document, never
// deleted through a base.
class FiorelliArch : public Geometry::GeometryObjectTypes
{
public:
    static constexpr int kPointListCount = 4;

    // The owner is not owned.
    explicit FiorelliArch(Geometry::Geometry* owner) : owner(owner) {}

    FiorelliArch(const FiorelliArch&) = delete;
    // Copies the curves, the point lists and the table entries; the owner and
    // the tables' start pairs stay.
    FiorelliArch& operator=(const FiorelliArch& other)
    {
        if (this != &other) {
            maxillaCurve = other.maxillaCurve;
            mandibleCurve = other.mandibleCurve;
            maxillaTable = other.maxillaTable;
            mandibleTable = other.mandibleTable;
            for (int i = 0; i < kPointListCount; ++i) {
                contactPoints[i] = other.contactPoints[i];
                placedPoints[i] = other.placedPoints[i];
            }
        }
        return *this;
    }

    virtual void DrawUpper();
    virtual void DrawLower();

    // Lays the teeth of both jaws out along their curves into placedPoints.
    void Recalculate();

    // True when all four contact-point lists hold points.
    bool IsComplete() const
    {
        for (const auto& list : contactPoints) {
            if (list.empty())
                return false;
        }
        return true;
    }

    // Strippings (selector 1 or 2) of the tooth of a type code; with a set,
    // the change is one undo step. Always lays the teeth out again.
    void AdjustTooth(int32_t typeCode, int selector, float value, History::HistorySet* set);
    float GetToothStripping(int32_t typeCode, int selector) const;
    // The space before the tooth of a tooth code; third molars take none.
    void SetToothSpace(int32_t code, float value, History::HistorySet* set);
    float GetToothSpace(int32_t code) const;
    // All spaces of both jaws to 0, strippings kept.
    void ResetToothSpaces(History::HistorySet* set);
    // {maxilla, tooth index} of a tooth code; {false, 99999} for third molars
    // and any other code.
    static std::pair<bool, int32_t> ToothCodeToIndex(int32_t code);

    // The frame of the tooth code on the arch from the four placed-point
    // lists: at the middle of the tooth's two points, turned by their
    // direction and the plane's normal. The identity when the arch is not
    // complete, for third molars and for a tooth without placed points.
    Math::Matrix& GetToothMatrix(Math::Matrix& out, int32_t toothCode, const Math::Plane& plane,
                                 const std::vector<Math::Point> (&lists)[kPointListCount]) const;
    // The plane through the front point and the last pair present on each side.
    Math::Plane& GetOcclusalPlane(Math::Plane& out) const;

    // Type code of the tooth whose marker is within 0.02 of (x, y) under the
    // view, maxilla first; NoTypeCode() for none.
    int32_t FindToothAt(float x, float y, const Math::Matrix& view);

    Geometry::Geometry* owner; // not owned
    std::vector<Math::Point> maxillaCurve;
    std::vector<Math::Point> mandibleCurve;
    CurveToothTable maxillaTable{8, 0};
    CurveToothTable mandibleTable{16, 24};
    std::vector<Math::Point> contactPoints[kPointListCount];
    // Per contact pair reached by the layout: where the tooth's place starts
    // and where it ends on the curve; (0, 0, 0) twice for an absent tooth.
    std::vector<Math::Point> placedPoints[kPointListCount];

private:
    void DrawJaw(const std::vector<Math::Point>& curve, int listOffset, int colorIndex, CurveToothTable& table);
    CurveToothTable& TableOf(bool maxilla) { return maxilla ? maxillaTable : mandibleTable; }
    const CurveToothTable& TableOf(bool maxilla) const { return maxilla ? maxillaTable : mandibleTable; }
};

// Lays one jaw's teeth along the curve: side 1 backwards from the projection
// of its first present contact point, side 2 forwards from the start of side
// 1's first tooth.
void PlaceTeethOnCurve(const std::vector<Math::Point>& curve, const std::vector<Math::Point>& contacts1,
                       const std::vector<Math::Point>& contacts2, std::vector<Math::Point>& placed1,
                       std::vector<Math::Point>& placed2, const CurveToothTable& table, int32_t index1, int32_t index2);

} // namespace Arches
} // namespace Vreo
