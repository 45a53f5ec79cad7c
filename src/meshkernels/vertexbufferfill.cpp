/*
 * Turns a mesh's vertices and faces into plain float and index arrays in three layouts: three
 * separate corners per face, shared vertices with extra corners appended for some faces, or shared
 * vertices where each face owns the last vertex it lists. Positions, normals and colours go
 * through the same small writers, and face colours through one set of rules, so the layouts agree.
 * The last layout needs AssignLastCorners first, since its result tells the fill which corner each
 * face owns. The fills allocate nothing and check no array lengths, so the caller must size the
 * arrays.
 */
#include "meshkernels/vertexbufferfill.h"

#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Takes the pointer by reference and moves it on, so repeated calls append.
inline void PutPoint(float*& out, const Math::Point& p)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
    out += 3;
}

// The colour's own alpha is ignored; every vertex gets colors.alpha.
inline void PutColor(float*& out, const Math::Color& c, const VertexFillColors& colors)
{
    out[0] = c.r * colors.multipliers[0];
    out[1] = c.g * colors.multipliers[1];
    out[2] = c.b * colors.multipliers[2];
    out[3] = colors.alpha;
    out += 4;
}

// One vertex per mesh vertex (position plus offset, the vertex normal, its own
// colour or the base colour), each array left after what it wrote; null ones
// are skipped.
void PutMeshVertices(const MeshVertex* vertices, uint32_t vertexCount, const VertexFillColors& colors,
                     bool vertexColors, float*& positions, float*& normals, float*& colorArray)
{
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const MeshVertex& v = vertices[i];
        if (positions != nullptr)
            PutPoint(positions, v.position + v.offset);
        if (normals != nullptr)
            PutPoint(normals, v.normal);
        if (colorArray != nullptr)
            PutColor(colorArray, vertexColors ? v.color : colors.base, colors);
    }
}

// Whether the face's colour replaces its corners' (marked, or a shown region).
bool FaceColorOverrides(const MeshFace& face, const VertexFillColors& colors, Math::Color& color)
{
    bool overridden = false;
    if (colors.regionColor && (face.flags & MeshFace::kRegion) != 0) {
        // The callback fills a local, so that a region it declines leaves the caller's colour
        // untouched.
        Math::Color region{1.0f, 1.0f, 1.0f, 1.0f};
        if (colors.regionColor(face.region, region)) {
            color = region;
            overridden = true;
        }
    }
    // Tested after the region, so that the highlight wins on a face that is both.
    if ((face.flags & MeshFace::kMarked) != 0) {
        color = colors.highlight;
        overridden = true;
    }
    return overridden;
}

// The colours of the face's three corners before the multipliers.
void FaceColors(const MeshFace& face, const MeshVertex* const (&corner)[3], const VertexFillColors& colors,
                Math::Color (&c)[3])
{
    Math::Color own = colors.base;
    if (FaceColorOverrides(face, colors, own)) {
        c[0] = c[1] = c[2] = own;
        return;
    }
    c[0] = c[1] = c[2] = colors.base;
    if (!colors.vertexColors)
        return;
    // Only smooth faces keep a colour per corner; a flat face gets the mean of its corners, so it
    // stays one colour.
    if ((face.flags & MeshFace::kSmooth) != 0) {
        for (int k = 0; k < 3; ++k)
            c[k] = corner[k]->color;
        return;
    }
    // Corner reds of 1, 0.5 and 0 give 0.5. Alpha stays 0 here, which does no harm because
    // PutColor never reads it.
    Math::Color mean{0.0f, 0.0f, 0.0f, 0.0f};
    for (const MeshVertex* v : corner) {
        mean.r += v->color.r;
        mean.g += v->color.g;
        mean.b += v->color.b;
    }
    mean.r /= 3.0f;
    mean.g /= 3.0f;
    mean.b /= 3.0f;
    c[0] = c[1] = c[2] = mean;
}

} // namespace

// Each array given receives three entries per face in face order: nine floats of positions or
// normals, twelve of colours. Corner indices are used unchecked, so they must lie within the
// vertices.
void FillVertexBufferArrays(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount,
                            const MeshTextureCoordinates* textureCoordinates, const VertexFillColors& colors,
                            float* positions, float* normals, float* colorArray, float* textureArray)
{
    if (vertices == nullptr || faces == nullptr)
        return;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        const MeshVertex* const corner[3] = {&vertices[face.vertices[0]], &vertices[face.vertices[1]],
                                       &vertices[face.vertices[2]]};
        const bool smooth = (face.flags & MeshFace::kSmooth) != 0;
        if (normals != nullptr) {
            for (const MeshVertex* v : corner)
                PutPoint(normals, smooth ? v->normal : face.normal);
        }
        if (positions != nullptr) {
            for (const MeshVertex* v : corner)
                PutPoint(positions, v->position + v->offset);
        }
        // Texture coordinates take the place of colours: when they are given, colorArray is left
        // unwritten even if it isn't null.
        if (textureCoordinates != nullptr) {
            if (textureArray != nullptr) {
                for (float uv : textureCoordinates[f].uv)
                    *textureArray++ = uv;
            }
            continue;
        }
        if (colorArray == nullptr)
            continue;

        Math::Color c[3] = {colors.base, colors.base, colors.base};
        FaceColors(face, corner, colors, c);
        for (const Math::Color& k : c)
            PutColor(colorArray, k, colors);
    }
}

// A flat face needs its own corners because its normal can't sit on shared vertices. An overriding
// colour matters only when colours are written, so withColors must be the same when counting
// vertices as when filling, or the array sizes won't match.
bool HasOwnCorners(const MeshFace& face, const VertexFillColors& colors, bool withColors)
{
    if ((face.flags & MeshFace::kSmooth) == 0)
        return true;
    Math::Color own = colors.base;
    return withColors && FaceColorOverrides(face, colors, own);
}

// Needs room for vertexCount vertices plus three for each face with its own corners, and three
// indices per face; indices must not be null. With 4 vertices, a smooth uncoloured face 0, 1, 2
// followed by a flat one gives indices 0, 1, 2, 4, 5, 6.
void FillIndexedBufferArrays(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                             uint32_t faceCount, const VertexFillColors& colors, float* positions, float* normals,
                             float* colorArray, uint32_t* indices)
{
    if (vertices == nullptr || faces == nullptr)
        return;
    const bool withColors = colorArray != nullptr;
    // Moves the three pointers past the shared vertices, so that the corners written below land at
    // index next; both must advance together.
    PutMeshVertices(vertices, vertexCount, colors, colors.vertexColors, positions, normals, colorArray);
    uint32_t next = vertexCount;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!HasOwnCorners(face, colors, withColors)) {
            for (uint32_t index : face.vertices)
                *indices++ = index;
            continue;
        }
        const MeshVertex* const corner[3] = {&vertices[face.vertices[0]], &vertices[face.vertices[1]],
                                             &vertices[face.vertices[2]]};
        const bool smooth = (face.flags & MeshFace::kSmooth) != 0;
        Math::Color c[3] = {colors.base, colors.base, colors.base};
        if (withColors)
            FaceColors(face, corner, colors, c);
        for (int k = 0; k < 3; ++k) {
            if (positions != nullptr)
                PutPoint(positions, corner[k]->position + corner[k]->offset);
            if (normals != nullptr)
                PutPoint(normals, smooth ? corner[k]->normal : face.normal);
            if (withColors)
                PutColor(colorArray, c[k], colors);
            *indices++ = next++;
        }
    }
}

// One smooth face is enough to refuse, and so is an empty mesh.
bool DrawsFlatShaded(const MeshFace* faces, uint32_t faceCount)
{
    if (faces == nullptr || faceCount == 0)
        return false;
    for (uint32_t f = 0; f < faceCount; ++f) {
        if ((faces[f].flags & MeshFace::kSmooth) != 0)
            return false;
    }
    return true;
}

// Each face claims its first corner that no earlier face took; 3 marks a face that found none and
// needs an added vertex. Returns the total vertices needed. Faces 0, 1, 2 and 0, 2, 3 over 4
// vertices claim corners 0 and 1 (vertices 0 and 2), so the total stays 4.
uint64_t AssignLastCorners(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                           std::vector<uint8_t>& lastCorners)
{
    lastCorners.assign(faceCount, 3);
    std::vector<bool> taken(vertexCount, false);
    // Kept in 64 bits, since vertices plus faces can exceed 32.
    uint64_t count = vertexCount;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        for (uint8_t k = 0; k < 3; ++k) {
            const uint32_t v = face.vertices[k];
            // The range test comes first, as it guards the read of taken.
            if (v < vertexCount && !taken[v]) {
                taken[v] = true;
                lastCorners[f] = k;
                break;
            }
        }
        count += lastCorners[f] == 3 ? 1 : 0;
    }
    return count;
}

// Arrays must hold as many vertices as AssignLastCorners returned for these same faces. The added
// vertices are numbered from vertexCount in face order.
void FillFlatIndexedBufferArrays(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                                 uint32_t faceCount, const std::vector<uint8_t>& lastCorners,
                                 const VertexFillColors& colors, float* positions, float* normals, float* colorArray,
                                 uint32_t* indices)
{
    if (vertices == nullptr || faces == nullptr || lastCorners.size() != faceCount)
        return;
    const bool withColors = colorArray != nullptr;
    // Corners that are no face's last vertex keep these; flat shading never shows them.
    float* p = positions;
    float* n = normals;
    float* c = colorArray;
    // Works on copies of the pointers, because the loop below addresses vertices by index from the
    // start of each array.
    PutMeshVertices(vertices, vertexCount, colors, false, p, n, c);
    uint32_t next = vertexCount;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        const uint8_t k = lastCorners[f];
        // The indices are rotated, not swapped, so the winding is kept: k = 1 lists corners 2, 0,
        // 1. A face without a claim uses slot 0 and ends on a copy of corner 0.
        const uint32_t slot = k < 3 ? k : 0;
        uint32_t last = face.vertices[slot];
        const MeshVertex* const corner[3] = {&vertices[face.vertices[0]], &vertices[face.vertices[1]],
                                             &vertices[face.vertices[2]]};
        if (k == 3) {
            last = next++;
            if (positions != nullptr) {
                // Widened before use as an offset; 3 * last could wrap in 32 bits.
                float* at = positions + 3 * static_cast<size_t>(last);
                PutPoint(at, corner[0]->position + corner[0]->offset);
            }
        }
        *indices++ = face.vertices[(slot + 1) % 3];
        *indices++ = face.vertices[(slot + 2) % 3];
        *indices++ = last;
        if (normals != nullptr) {
            float* at = normals + 3 * static_cast<size_t>(last);
            PutPoint(at, face.normal);
        }
        if (withColors) {
            Math::Color own[3] = {colors.base, colors.base, colors.base};
            FaceColors(face, corner, colors, own);
            float* at = colorArray + 4 * static_cast<size_t>(last);
            // One colour stands for the face, which holds when no face is smooth: FaceColors then
            // gives all three corners the same.
            PutColor(at, own[0], colors);
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
