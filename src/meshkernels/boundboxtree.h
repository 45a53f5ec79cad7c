#pragma once

#include <cstdint>

namespace Vreo {
namespace Math {
struct Box;
}
namespace Geometry {

struct MeshFace;
struct MeshVertex;

namespace MeshKernels {

// Sets root.min and root.max to the extent of the vertex positions (cells and
// lists kept); without vertices root becomes the zero box with tag 0 and empty lists.
void ResetBoundBox(Math::Box& root, const MeshVertex* vertices, uint32_t vertexCount);

// Builds the cell tree of a mesh below root (whose extent ResetBoundBox set):
// first-level cells of about 40 mm (at least 4 a side) over the box widened by
// 0.001, cells with at least 50 vertices and 50 faces split at 20 mm, then
// recursively at 10, 5 and 2.5 mm. A vertex lands in the first cell (x, then
// y, then z index) that contains it; a face inside one cell moves there, a
// face that straddles cells is listed in each touched cell and stays in the
// parent's list. Empty cells are dropped; kept cells are tagged from
// root.tag + 1 in visiting order.
//
// The tree stays bounded whatever the mesh: the first level takes coarser
// cells (halved counts a side) until its faces are listed at most 8 times a
// face, and a split below that would take the listings under a first-level
// cell past 64 per face of that cell is left out (the cell keeps its lists).
// Faces that many cells share (huge or repeated faces, NaN corners) need
// this; the faces of a scan stay well below it.
//
// Vertices and faces are bucketed by their cell index in one pass per level
// (corner cells computed from the coordinates) instead of rescanning the
// parent's lists for every cell; the result equals the cell-by-cell rule.
void BuildBoundBoxCells(Math::Box& root, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                        uint32_t faceCount);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
