#pragma once

#include "math/color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshFace;
struct MeshTextureCoordinates;
struct MeshVertex;

namespace MeshKernels {

// What the per-corner colours of a fill are made of.
struct VertexFillColors
{
    // Per-vertex colours (smooth faces per corner, flat faces the average) or the base colour.
    bool vertexColors = false;
    Math::Color base{1.0f, 1.0f, 1.0f, 1.0f};
    // Alpha of every corner.
    float alpha = 1.0f;
    // Colour of a face with the region flag: false when its region note is missing
    // or not shown. Empty: region colours off.
    std::function<bool(uint8_t region, Math::Color& color)> regionColor;
    // Colour of faces with the marked flag.
    Math::Color highlight{0.05f, 0.7f, 0.9f, 1.0f};
    // The colour multipliers of the views (red, green, blue).
    float multipliers[3] = {1.0f, 1.0f, 1.0f};
};

// Fills the flat per-corner arrays of a vertex buffer (3 corners a face):
// normals (vertex normals for smooth faces, else the face normal three times),
// positions (position plus offset), and either the six texture coordinates of
// the face (when textureCoordinates is not null; no colours then) or twelve
// colour floats. Arrays that are null are skipped.
void FillVertexBufferArrays(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount,
                            const MeshTextureCoordinates* textureCoordinates, const VertexFillColors& colors,
                            float* positions, float* normals, float* colorArray, float* textureArray);

// Whether an indexed fill gives the face corners of its own: flat faces, and
// with colours the marked faces and those of a shown region. The other faces
// share the mesh's vertices.
bool HasOwnCorners(const MeshFace& face, const VertexFillColors& colors, bool withColors);

// Fills the arrays of an indexed buffer with the same corners as
// FillVertexBufferArrays (no texture coordinates): first one vertex per mesh
// vertex, then three for each face with own corners (colours are written
// when colorArray is not null), and three indices a face. The arrays hold
// vertexCount + 3 x (faces with own corners) vertices; null ones are skipped.
void FillIndexedBufferArrays(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                             uint32_t faceCount, const VertexFillColors& colors, float* positions, float* normals,
                             float* colorArray, uint32_t* indices);

// Whether an indexed fill draws the faces flat shaded: every face is flat, so
// each is lit by its own normal and has one colour, and one vertex a face (the
// one drawn last) carries them. The corners then need no copies of their own.
bool DrawsFlatShaded(const MeshFace* faces, uint32_t faceCount);
// For a flat-shaded fill: the vertex each face is drawn with last, as the slot
// (0 to 2) of a corner no earlier face took, or 3 for a copy of its first
// corner (the copies numbered from vertexCount on, in face order). Returns the
// number of vertices the arrays hold: vertexCount plus the copies.
uint64_t AssignLastCorners(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                           std::vector<uint8_t>& lastCorners);
// Fills the arrays of a flat-shaded indexed buffer (AssignLastCorners' count
// of vertices): the mesh's vertices (position plus offset), then the copies;
// each face's three indices turned so that its last corner comes last (the
// winding kept), that vertex with the face's normal and colour (colours when
// colorArray is not null). Null arrays are skipped.
void FillFlatIndexedBufferArrays(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                 uint32_t faceCount, const std::vector<uint8_t>& lastCorners,
                                 const VertexFillColors& colors, float* positions, float* normals, float* colorArray,
                                 uint32_t* indices);

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
