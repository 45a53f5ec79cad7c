#pragma once

#include "math/color.h"

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace Vreo {
namespace Math {
struct Box;
struct Matrix;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;
struct VertexDistance;

namespace MeshKernels {

// The 256 colours of the occlusion distances, from eight control colours in
// seven segments of 37 entries, each quantised to steps of 0.2.
struct OcclusionColorTable
{
    float red[256];
    float green[256];
    float blue[256];
};
// contactOnly: blue, red, then white, so only close contacts show.
OcclusionColorTable BuildOcclusionColorTable(bool contactOnly);

// The band of a distance for the statistics: 0 below 0, then steps of 0.2
// from 0 (each including its lower bound), 8 from 1.4.
int OcclusionBand(float distance);

// The colour of a distance (alpha keeps the distance): white from 1.2, blue
// below -0.2, else the table entry trunc((d + 0.2) * 255 / 1.4).
Math::Color OcclusionColor(const OcclusionColorTable& table, float distance);

// Pairs of vertices at most this far apart count in the occlusion.
constexpr float kOcclusionReach = 1.5f;

// One mesh of the occlusion or collision kernels: its box tree cell, its
// arrays (the colours' red, green and blue hold the world positions) and the
// matrix that places it.
struct ColoredMesh
{
    MeshVertex* vertices;
    uint32_t vertexCount;
    const MeshFace* faces;
    uint32_t faceCount;
    const Math::Matrix& matrix;
};

// The smallest signed distance of every vertex of a to b and back, stored in
// the colours' alpha of the sides whose update flag is set. Cells are pruned
// by their placed boxes, the box of a grown by the reach; the vertices of the
// leaves that hold faces and may reach the other mesh are paired through a
// grid of reach-wide cells over one side, so only pairs of neighbouring cells
// are compared. A pair closer than the reach counts: +length when neither
// normal faces the other vertex (dot products 0.7 or less), -length when both
// do, else nothing.
void CalculateOcclusionDistances(const ColoredMesh& a, const Math::Box& cellA, bool updateA, const ColoredMesh& b,
                                 const Math::Box& cellB, bool updateB);

// Pairs of a best-occlusion trial count up to this distance.
constexpr float kTrialReach = 1.2f;

// One mesh of a best-occlusion trial: a moved mesh has its world positions
// and distances in the trial's list (one entry a vertex); a fixed mesh (list
// null) has its world positions in the colours and its distances untouched.
struct TrialMesh
{
    const MeshVertex* vertices;
    uint32_t vertexCount;
    const MeshFace* faces;
    uint32_t faceCount;
    const Math::Matrix& matrix;
    VertexDistance* list;
};

// As CalculateOcclusionDistances for a trial: pairs closer than kTrialReach, a
// normal cone of 0.3, the smaller distance stored into the list of every moved side.
void TrialDistances(const TrialMesh& a, const Math::Box& cellA, const TrialMesh& b, const Math::Box& cellB);

// The side of a mesh that no trial moves, prepared once for all the trials
// of a search: the vertices of every leaf with faces, placed by the mesh's
// matrix, in a point grid the workers share (read only).
class TrialFixedSide
{
public:
    // first: the mesh is side a (the upper) of its pairs, else side b.
    TrialFixedSide(const TrialMesh& mesh, const Math::Box& root, bool first);
    ~TrialFixedSide();
    TrialFixedSide(const TrialFixedSide&) = delete;
    TrialFixedSide& operator=(const TrialFixedSide&) = delete;

    // Whether it was prepared from this mesh, root cell and matrix.
    bool Matches(const TrialMesh& mesh, const Math::Box& root, bool first) const;

    struct Data;
    const Data& Get() const { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};

// TrialDistances with the side that has no list prepared: the same
// distances. fixed is ignored unless it matches that side.
void TrialDistances(const TrialMesh& a, const Math::Box& cellA, const TrialMesh& b, const Math::Box& cellB,
                    const TrialFixedSide* fixed);

// The intersecting face pairs of a and b (world positions from the colours).
// Cells are pruned by their boxes placed by boxMatrixA and boxMatrixB. Every
// pair found for the first time is added to seen (a's face in the high
// half), adds 2 to triangles and sets the alpha of its six corners to 0.
void MarkCollidingTriangles(const ColoredMesh& a, const Math::Box& cellA, const Math::Matrix& boxMatrixA,
                            const ColoredMesh& b, const Math::Box& cellB, const Math::Matrix& boxMatrixB,
                            std::unordered_set<uint64_t>& seen, int32_t& triangles);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
