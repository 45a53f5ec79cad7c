/*
 * Expands indexed faces into flat float arrays with three separate corners per face, so corners
 * shared between faces can carry different normals and colours. One pass over the faces moves a
 * cursor through each output array; a null positions, normals or colour array is left out. Each
 * face takes 9 floats of positions, 9 of normals and 12 of colours, and the caller must provide
 * that room. Corner indices are used unchecked, so they must lie within the vertex array.
 */
#include "geometry/meshkernels/vertexbufferfill.h"

#include "geometry/meshface.h"
#include "geometry/meshtexturecoordinates.h"
#include "geometry/meshvertex.h"

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Takes the pointer by reference, so the caller's cursor moves on by three floats.
inline void PutPoint(float*& out, const Math::Point& p)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
    out += 3;
}

} // namespace

void FillVertexBufferArrays(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount,
                            const MeshTextureCoordinates* textureCoordinates, const VertexFillColors& colors,
                            float* positions, float* normals, float* colorArray, float* textureArray)
{
    if (vertices == nullptr || faces == nullptr)
        return;
    const bool regions = static_cast<bool>(colors.regionColor);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        const MeshVertex* corner[3] = {&vertices[face.vertices[0]], &vertices[face.vertices[1]],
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
        if (textureCoordinates != nullptr) {
            if (textureArray != nullptr) {
                for (float uv : textureCoordinates[f].uv)
                    *textureArray++ = uv;
            }
            // Texture coordinates replace colours: colorArray stays untouched even when it is
            // given.
            continue;
        }
        if (colorArray == nullptr)
            continue;

        Math::Color c[3] = {colors.base, colors.base, colors.base};
        if (colors.vertexColors) {
            if (smooth) {
                for (int k = 0; k < 3; ++k)
                    c[k] = corner[k]->color;
            } else {
                // A flat face gets one colour, the mean of its corners: reds 0, 0.3 and 0.6 give
                // 0.3. Alpha is left out because colors.alpha is written below.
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
        }
        if (regions && (face.flags & MeshFace::kRegion) != 0) {
            Math::Color region{1.0f, 1.0f, 1.0f, 1.0f};
            // When the callback returns false the face keeps the colour chosen so far.
            if (colors.regionColor(face.region, region))
                c[0] = c[1] = c[2] = region;
        }
        // Comes last so that the highlight wins over vertex and region colours.
        if ((face.flags & MeshFace::kMarked) != 0)
            c[0] = c[1] = c[2] = colors.highlight;
        for (const Math::Color& k : c) {
            // The multipliers apply to every colour source, the highlight included.
            colorArray[0] = k.r * colors.multipliers[0];
            colorArray[1] = k.g * colors.multipliers[1];
            colorArray[2] = k.b * colors.multipliers[2];
            colorArray[3] = colors.alpha;
            colorArray += 4;
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
