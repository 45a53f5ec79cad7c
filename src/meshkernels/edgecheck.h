#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;

namespace MeshKernels {

// A directed vertex pair and the number of faces that use its edge.
// The fewest faces a range of the edge checks below is given.
constexpr uint32_t kEdgeCheckFacesPerPart = uint32_t(1) << 16;

struct EdgeCounter
{
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t counter = 0;
};

// Counts, for every ordered vertex pair (first, second) of the faces, how
// often it occurs: every face (a, b, c) adds one to each of (a, b), (b, a),
// (b, c), (c, b), (c, a) and (a, c). Appends to `bad` every pair whose counter
// is not 2, ordered by first and then second. Each bad undirected edge thus
// appears twice, once in each direction (an edge from a vertex to itself once,
// with its double count). Sorted 64-bit edge keys, no per-pair allocation.
//
// With `misoriented`, also appends the edges that do have two faces but are
// walked in the same direction by both (a flipped face): the directed pair
// (from, to) of the two faces, counter 2, in the same order.
//
// False when the working memory cannot be had (the outputs are then unchanged).
//
// With `parts` above 1, the edges are sorted and counted in up to that many ranges of their
// lower vertex side by side on the program's pool (kEdgeCheckFacesPerPart faces a range at least);
// the outputs are the same for every count.
bool FindBadEdges(const MeshFace* faces, uint32_t faceCount, std::vector<EdgeCounter>& bad,
                  std::vector<EdgeCounter>* misoriented = nullptr, std::size_t parts = 1);

// Appends every edge that the faces walk more often in one direction than in the other,
// as FindBadEdges lists its bad edges (with the number of faces on it), and the edges from
// a vertex to itself that FindBadEdges lists: none for a closed surface, also one that
// touches itself along an edge (four faces there, two each way). False when the working
// memory cannot be had (the output is then unchanged). With `crowded`, also appends every
// edge walked as often one way as the other by more than two faces, once, from its lower
// vertex to its higher one, with the number of faces on it, in that order. `parts` as for
// FindBadEdges.
bool FindUnpairedEdges(const MeshFace* faces, uint32_t faceCount, std::vector<EdgeCounter>& unpaired,
                       std::vector<EdgeCounter>* crowded = nullptr, std::size_t parts = 1);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
