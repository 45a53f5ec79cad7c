/*
 * Expands an indexed triangle mesh into a buffer where each triangle has its own three corners.
 * BuildMeshBuffer creates and allocates the buffer, then for each triangle has WritePositions and
 * WriteNormals fill two parallel float arrays, both finding their vertices through Corner, and
 * finally sets the count and uploads. Face entries must be zero-based indexes into the vertex
 * table, since nothing here checks them.
 */
#include "setlibraries/meshdraw.h"

#include "math/point.h"
#include "opengl/vertexbuffer.h"

#include <new>

namespace SetLibraries {

using Vreo::Math::Point;
using Vreo::OpenGL::VertexBuffer;

namespace {

// Corner c of triangle i.
const float* Corner(const float* vertices, const int32_t* faces, uint32_t i, int c)
{
    // For triangle 2, corner 1 the index comes from faces[7]; if that holds 5, the vertex starts
    // at vertices[15]. Widening before the multiplication keeps large triangle numbers from
    // wrapping at 32 bits.
    return vertices + 3 * static_cast<std::size_t>(faces[3 * static_cast<std::size_t>(i) + c]);
}

void WritePositions(float* out, const float* vertices, const int32_t* faces, uint32_t i)
{
    for (int c = 0; c < 3; ++c) {
        const float* v = Corner(vertices, faces, i, c);
        out[3 * c] = v[0];
        out[3 * c + 1] = v[1];
        out[3 * c + 2] = v[2];
    }
}

// The unnormalised face normal (corner 0 minus corner 2) x (corner 1 minus
// corner 2), once for each corner.
void WriteNormals(float* out, const float* vertices, const int32_t* faces, uint32_t i)
{
    const float* v0 = Corner(vertices, faces, i, 0);
    const float* v1 = Corner(vertices, faces, i, 1);
    const float* v2 = Corner(vertices, faces, i, 2);
    const Point p0(v0[0], v0[1], v0[2]);
    const Point p1(v1[0], v1[1], v1[2]);
    const Point p2(v2[0], v2[1], v2[2]);
    Point d0;
    Point d1;
    d0.SetDifference(p0, p2);
    d1.SetDifference(p1, p2);
    Point n;
    n.SetCross(d0, d1);
    // All three corners get the same normal, so the triangle is flat; a triangle with two equal
    // corners gets a zero normal.
    for (int c = 0; c < 3; ++c) {
        out[3 * c] = n.x;
        out[3 * c + 1] = n.y;
        out[3 * c + 2] = n.z;
    }
}

} // namespace

BuildResult BuildMeshBuffer(VertexBuffer*& buffer, const float* vertices, const int32_t* faces, uint32_t faceCount)
{
    buffer = new (std::nothrow) VertexBuffer();
    if (buffer == nullptr) {
        return BuildResult::NoBuffer;
    }
    const int flags = VertexBuffer::kPositions | VertexBuffer::kNormals;
    // Written straight into the mapped buffer objects where GL maps them:
    // no client copy to make, send and free.
    if (!buffer->AllocateInBuffers(flags, static_cast<int>(faceCount))
        && !buffer->Allocate(flags, static_cast<int>(faceCount))) {
        return BuildResult::NotAllocated;
    }
    float* positions = buffer->GetPositions();
    float* normals = buffer->GetNormals();
    for (uint32_t i = 0; i < faceCount; ++i) {
        // Either array may be null and is then skipped. A triangle takes nine floats in each, so
        // triangle 2 starts at float 18.
        if (positions != nullptr) {
            WritePositions(positions + 9 * static_cast<std::size_t>(i), vertices, faces, i);
        }
        if (normals != nullptr) {
            WriteNormals(normals + 9 * static_cast<std::size_t>(i), vertices, faces, i);
        }
    }
    buffer->SetTriangleCount(static_cast<int>(faceCount));
    buffer->Upload();
    return BuildResult::Built;
}

} // namespace SetLibraries
