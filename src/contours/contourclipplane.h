#pragma once

#include "contours/borderedge.h"
#include "contours/clipsegment.h"
#include "math/planed.h"
#include "math/pointd.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

// The cutting record of one contour segment: the segment, the planes that
// bound and cut it, the faces near it and the cut line made on it.
struct ContourClipPlane
{
    Math::PointD segmentStart;
    Math::PointD segmentEnd;
    Math::PointD spare[6];
    Math::PointD startFaceNormal;
    Math::PointD endFaceNormal;
    Math::PlaneD startPlane;
    Math::PlaneD endPlane;
    Math::PlaneD clipPlane;
    Math::PointD averageNormal;
    Math::PointD normalSum;
    std::vector<int32_t> nearFaces;
    int32_t previousPlane = -1;
    int32_t nextPlane = -1;
    std::vector<Math::PointD> debugPoints;
    std::vector<Math::PointD> debugPoints2;
    std::vector<Math::PointD> debugPoints3; // not copied
    std::vector<BorderEdge> cutEdges;
    std::vector<BorderEdge> splitEdges;
    std::vector<BorderEdge> edgeList;
    std::vector<ClipSegment> cutSegments;
    int32_t startJunction = -1;
    int32_t endJunction = -1;

    ContourClipPlane() = default;
    ContourClipPlane(const ContourClipPlane& other)
        : segmentStart(other.segmentStart)
        , segmentEnd(other.segmentEnd)
        , startFaceNormal(other.startFaceNormal)
        , endFaceNormal(other.endFaceNormal)
        , startPlane(other.startPlane)
        , endPlane(other.endPlane)
        , clipPlane(other.clipPlane)
        , averageNormal(other.averageNormal)
        , normalSum(other.normalSum)
        , nearFaces(other.nearFaces)
        , previousPlane(other.previousPlane)
        , nextPlane(other.nextPlane)
        , debugPoints(other.debugPoints)
        , debugPoints2(other.debugPoints2)
        , cutEdges(other.cutEdges)
        , splitEdges(other.splitEdges)
        , edgeList(other.edgeList)
        , cutSegments(other.cutSegments)
        , startJunction(other.startJunction)
        , endJunction(other.endJunction)
    {
        for (int i = 0; i < 6; ++i)
            spare[i] = other.spare[i];
    }
    ContourClipPlane& operator=(const ContourClipPlane& other)
    {
        if (this != &other) {
            ContourClipPlane copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ContourClipPlane(ContourClipPlane&&) = default;
    ContourClipPlane& operator=(ContourClipPlane&&) = default;

    // Empties the cut line, the split edge cache, the edge list, the cut
    // pieces and the near faces.
    void Reset()
    {
        cutEdges.clear();
        splitEdges.clear();
        edgeList.clear();
        cutSegments.clear();
        nearFaces.clear();
    }
};

} // namespace Contours
} // namespace Vreo
