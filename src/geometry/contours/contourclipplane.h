#pragma once

#include "geometry/contours/borderedge.h"
#include "geometry/contours/clipsegment.h"
#include "geometry/contours/contourmesh.h"
#include "math/planed.h"
#include "math/pointd.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

class CandidateGrid;
struct NearSearch;

// A cut plane must carry its cut more than 0.1 past its segment's end; the
// faces near a segment shorter than this reach too little beyond it (a
// step across the crease, where the plane's cut line turns along the fold).
constexpr double kShortestCutSegment = 0.2;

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
    // A cut path is taken only when it runs through the segment's end;
    // whether the last path found runs off it.
    bool throughEnds = false;
    bool offEnd = false;
    // A path may end short of 0.1 past the segment's end (where the cut line
    // stops at a crown cut out before, or turns back, just past it): at the
    // farthest of its vertices past the end when none lies 0.1 past.
    bool shortEnds = false;

    ContourClipPlane() = default;
    // As the assignment copies (debugPoints3 stays empty).
    ContourClipPlane(const ContourClipPlane& other) { *this = other; }
    // Member by member, so that the lists keep their storage.
    ContourClipPlane& operator=(const ContourClipPlane& other)
    {
        if (this != &other) {
            segmentStart = other.segmentStart;
            segmentEnd = other.segmentEnd;
            for (int i = 0; i < 6; ++i)
                spare[i] = other.spare[i];
            startFaceNormal = other.startFaceNormal;
            endFaceNormal = other.endFaceNormal;
            startPlane = other.startPlane;
            endPlane = other.endPlane;
            clipPlane = other.clipPlane;
            averageNormal = other.averageNormal;
            normalSum = other.normalSum;
            nearFaces = other.nearFaces;
            previousPlane = other.previousPlane;
            nextPlane = other.nextPlane;
            debugPoints = other.debugPoints;
            debugPoints2 = other.debugPoints2;
            debugPoints3.clear();
            cutEdges = other.cutEdges;
            splitEdges = other.splitEdges;
            edgeList = other.edgeList;
            cutSegments = other.cutSegments;
            startJunction = other.startJunction;
            endJunction = other.endJunction;
            throughEnds = other.throughEnds;
            offEnd = other.offEnd;
            shortEnds = other.shortEnds;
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

    // ---- Cutting (geometry/contours/geometry_contours_clip.cpp) ----

    // The candidate faces with a corner near the segment, in list order
    // (uses the candidates' part as a mark: with a grid only the faces it
    // marked before are cleared, so every other candidate's part must be 0).
    // With a grid and a search record, the record's earlier search of this
    // segment is carried on when the grid was not restored since (markers
    // were only set and the list only grew), and the record takes this one.
    void CollectNearFaces(ContourFaces& faces, const ContourVertices& vertices, const std::vector<int32_t>& candidates,
                          CandidateGrid* grid = nullptr, NearSearch* search = nullptr);
    // The direction from the surface into the jaw along the segment.
    void ComputeAverageNormal(ContourFaces& faces, const ContourVertices& vertices,
                              const std::vector<int32_t>& candidates, CandidateGrid* grid = nullptr,
                              NearSearch* search = nullptr);
    // The cutting plane through the segment and the average normal.
    void SetClipPlane();
    // The planes across the contour at both segment ends.
    void SetBoundaryPlanes(const std::vector<ContourClipPlane>& planes);
    // The vertex where the cutting plane meets the edge a-b, made once.
    int32_t SplitEdge(int32_t a, int32_t b, ContourVertices& vertices);
    // That vertex made anew (the edge is not split yet).
    int32_t AddSplitEdge(int32_t a, int32_t b, ContourVertices& vertices);
    // False when the piece lies wholly 1 mm or more beyond the segment's ends.
    bool IsSegmentNearSpan(const ContourVertices& vertices, const ClipSegment& piece) const;
    // Keeps one chain of the pieces and marks the path in it.
    bool SelectCutPath(int32_t startIndex, int32_t endIndex, const ContourVertices& vertices,
                       const std::vector<ContourClipPlane>& planes);
    // Splits the path faces along the plane and their neighbours across the
    // split edges; records the cut line and the junctions.
    void SplitFaces(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& candidates,
                    std::vector<ContourClipPlane>& planes, CandidateGrid* grid = nullptr);
    // Splits the cut edge of the target over a-b at x; true when the
    // target's cut line is continuous afterwards.
    static bool JoinNeighbourCut(int32_t target, std::vector<ContourClipPlane>& planes, int32_t origin, bool next,
                                 int depth, int32_t a, int32_t b, int32_t x);
    bool FindSplitEdge(int32_t a, int32_t b, int32_t& vertex) const;
    // Each cut edge another plane split (splits: its ends, the new vertex as
    // label) becomes its two halves, in the line's order.
    void TakeSplitEdges(const std::vector<BorderEdge>& splits);
    // One chain from the start junction, stopping at the end junction.
    void OrderCutEdges();
    // Every edge's end is the next edge's start.
    bool IsCutLineContinuous() const;
};

// The plane cuts its near faces into a usable path that meets the
// neighbours' cut lines; the vertex array ends as it began.
bool TestClip(ContourClipPlane& record, ContourFaces& faces, ContourVertices& vertices,
              std::vector<ContourClipPlane>& planes);
// The path reaches the neighbours' existing cut lines.
bool CheckingContinuousContour(ContourClipPlane& record, ContourFaces& faces, ContourVertices& vertices,
                               std::vector<ContourClipPlane>& planes);

} // namespace Contours
} // namespace Vreo
