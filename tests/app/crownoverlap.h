// How far neighbouring crowns stand in each other as the views place them,
// and how far a tooth's long axis leans, for the checks of the set-up.
#pragma once

#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshcollision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace CrownOverlap {

// How far b must be moved away from a, along the line between their box
// centres, before the two no longer collide (0.05 mm steps, up to 30 mm), as
// each is placed for the views: 0 when they do not collide.
inline float Overlap(Vreo::Geometry::Geometry& model, Vreo::Geometry::GeometryObject& a,
                     Vreo::Geometry::GeometryObject& b)
{
    using Vreo::Math::Point;
    const Vreo::Math::Matrix placeA = model.GetGeometryObjectMatrix(a.GetTypeCode());
    const Vreo::Math::Matrix placeB = model.GetGeometryObjectMatrix(b.GetTypeCode());
    a.CalculateBoundBox();
    b.CalculateBoundBox();
    const Point centreA = a.GetBoundBox().GetCenter().Transform(placeA);
    const Point centreB = b.GetBoundBox().GetCenter().Transform(placeB);
    const Point away = Vreo::Math::Unit(centreB - centreA);
    const auto treeA = Vreo::Geometry::CollisionTrees::Of(a);
    const auto treeB = Vreo::Geometry::CollisionTrees::Of(b);
    for (int step = 0; step <= 600; ++step) {
        const float shift = 0.05f * float(step);
        Vreo::Math::Matrix moved;
        moved.Translate(away.x * shift, away.y * shift, away.z * shift);
        moved.Multiply(placeB);
        const Vreo::Geometry::MeshKernels::PlacedMesh meshA{a.GetBoundBoxTree(), a.vertices.get(), a.vertexCount,
                                                            a.faces.get(), a.faceCount, placeA, treeA.get()};
        const Vreo::Geometry::MeshKernels::PlacedMesh meshB{b.GetBoundBoxTree(), b.vertices.get(), b.vertexCount,
                                                            b.faces.get(), b.faceCount, moved, treeB.get()};
        if (!Vreo::Geometry::MeshKernels::IsMeshColliding(meshA, meshB))
            return shift;
    }
    return 1000.0f;
}

// The tooth object of the tooth index; null when the jaw has none.
inline Vreo::Geometry::GeometryObject* ToothOf(const Vreo::Geometry::Geometry& model, int32_t tooth)
{
    Vreo::Geometry::GeometryObject* object = model.GetGeometryObjectOfTooth(tooth);
    return object != nullptr && Vreo::Geometry::GeometryObjectTypes::IsTooth(object->GetTypeCode()) ? object
                                                                                                      : nullptr;
}

// Degrees (0 to 90) between the line of the tooth's long axis from its
// points, as the views place the tooth, and the vertical; 180 when the tooth
// has no record or no object.
inline double AxisTilt(const Vreo::Geometry::Geometry& model, int32_t tooth)
{
    const Vreo::Brackets::Bracket* record = model.GetBracketOfTooth(tooth);
    const Vreo::Geometry::GeometryObject* object = model.GetGeometryObjectOfTooth(tooth);
    if (record == nullptr || object == nullptr)
        return 180.0;
    const Vreo::Math::Matrix m = model.GetGeometryObjectMatrix(object->GetTypeCode());
    const Vreo::Math::Point axis = record->GetDerivedPoint(1).Transform(m) - record->GetDerivedPoint(0).Transform(m);
    return std::acos(std::min(std::fabs(double(axis.z)) / double(axis.Length()), 1.0)) * 180.0 / 3.14159265358979323846;
}

// The neighbouring crowns of each jaw along the arch, from the last molar of
// one side over the midline to the other's, as tooth indices.
inline std::vector<std::pair<int32_t, int32_t>> NeighbourPairs(const Vreo::Geometry::Geometry& model)
{
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t first : {0, 16}) {
        std::vector<int32_t> row;
        for (int32_t tooth = first + 7; tooth >= first; --tooth)
            row.push_back(tooth);
        for (int32_t tooth = first + 8; tooth <= first + 15; ++tooth)
            row.push_back(tooth);
        int32_t previous = -1;
        for (int32_t tooth : row) {
            if (ToothOf(model, tooth) == nullptr)
                continue;
            if (previous >= 0)
                pairs.emplace_back(previous, tooth);
            previous = tooth;
        }
    }
    return pairs;
}

} // namespace CrownOverlap
