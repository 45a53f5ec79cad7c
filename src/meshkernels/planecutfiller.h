#pragma once

#include "math/plane.h"
#include "math/point.h"
#include "meshkernels/meshfaceentry.h"
#include "meshkernels/meshvertexentry.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

// Closes the rim that a plane cut leaves on a mesh: links the cut edges into
// loops, tells outer loops (clockwise about the plane normal n) from holes
// (counter-clockwise), bridges each hole into the loop around it and
// ear-clips every outer loop. Each cap triangle is appended twice, with side
// key 10 and, reversed, with key 11, so that both halves of the cut close.
//
// Calling order: SetPlane; AddEdge for every cut edge; BuildShapes;
// MatchShapes; Fill. One filler may serve several meshes in turn (all steps
// for one mesh before the next mesh's edges are added).
//
// Geometric failures (an open rim, a hole without an outer loop, a hole no
// bridge reaches, a loop ear clipping cannot finish) are logged and leave the
// cap incomplete; the steps still return true. False means the working
// memory could not be had (logged "... memory error"); the caller must then
// not use the cap.
//
// Vertex indices are those of the caller's working vertex array; only the
// positions of its entries are read. An index outside the array is never read.
class PlaneCutFiller
{
public:
    using Edge = std::pair<int32_t, int32_t>;
    // Vertex indices in order; the edge from the last back to the first is implied.
    using Loop = std::vector<int32_t>;

    // Side keys of the two halves.
    static constexpr int32_t kPositiveKey = 10;
    static constexpr int32_t kNegativeKey = 11;

    PlaneCutFiller();

    // The plane through the three points; n is the unit vector of
    // (p3 - p1) x (p2 - p1).
    void SetPlane(Math::Point p1, Math::Point p2, Math::Point p3);
    // Each defining point equals the other's (Point equality, 2^-23).
    bool HasSamePlane(const PlaneCutFiller& other) const;
    const Math::Plane& GetPlane() const { return m_plane; }

    // Appends a cut edge; false (logged) when the list cannot grow.
    bool AddEdge(int32_t first, int32_t second);
    bool AddEdge(const Edge& edge) { return AddEdge(edge.first, edge.second); }

    // Links the edges into loops (the previous loops are dropped) and empties
    // the edge list. Closed loops go to the outer or inner list by their
    // winding; open chains are logged and dropped. Edges that name a vertex
    // outside the array are logged and dropped.
    bool BuildShapes(const std::vector<MeshVertexEntry>& vertices);
    // Finds the outer loop around each hole and splices the holes into it.
    bool MatchShapes(const std::vector<MeshVertexEntry>& vertices);
    // Ear-clips every outer loop and appends the cap records to the face
    // array. On a memory error the records of this call are taken back.
    bool Fill(const std::vector<MeshVertexEntry>& vertices, std::vector<MeshFaceEntry>& faces);

    const std::vector<Edge>& GetEdges() const { return m_edges; }
    const std::vector<Loop>& GetOuterLoops() const { return m_outerLoops; }
    const std::vector<Loop>& GetInnerLoops() const { return m_innerLoops; }

    // The winding test: the loop winds counter-clockwise about the plane
    // normal. Loops of fewer than three vertices count as clockwise.
    bool IsCounterClockwise(const Loop& loop, const std::vector<MeshVertexEntry>& vertices) const;
    // The angle-sum test: the loop goes once around q (either way). An empty
    // loop encloses nothing.
    bool Encloses(const Loop& loop, const Math::Point& q, const std::vector<MeshVertexEntry>& vertices) const;

private:
    void MergeHoles(Loop& outer, const std::vector<Loop*>& holes, const std::vector<MeshVertexEntry>& vertices);
    bool BridgeCrossesNothing(int32_t o, int32_t h, const Loop& outer, const std::vector<Loop*>& holes,
                              const std::vector<MeshVertexEntry>& vertices) const;
    void FillLoop(Loop& loop, const std::vector<MeshVertexEntry>& vertices, std::vector<MeshFaceEntry>& faces);

    std::vector<Edge> m_edges;
    std::vector<Loop> m_outerLoops;
    std::vector<Loop> m_innerLoops;
    Math::Point m_points[3];
    Math::Plane m_plane;
};

} // namespace Geometry
} // namespace Vreo
