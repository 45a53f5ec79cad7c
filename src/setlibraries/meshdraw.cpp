#include "setlibraries/meshdraw.h"

#include "math/point.h"
#include "opengl/vertexbuffer.h"

#include <new>

namespace SetLibraries {

using Vreo::Math::Point;
using Vreo::OpenGL::VertexBuffer;

BuildResult BuildMeshBuffer(VertexBuffer*& buffer, const float* vertices, const int32_t* faces, uint32_t faceCount)
{
    buffer = new (std::nothrow) VertexBuffer();
    if (buffer == nullptr) {
        return BuildResult::NoBuffer;
    }
    const int flags = VertexBuffer::kPositions | VertexBuffer::kNormals;
    if (!buffer->Allocate(flags, static_cast<int>(faceCount))) {
        return BuildResult::NotAllocated;
    }
    float* positions = buffer->GetPositions();
    if (positions != nullptr) {
        for (uint32_t i = 0; i < faceCount; ++i) {
            for (int c = 0; c < 3; ++c) {
                const float* v = vertices + 3 * static_cast<std::size_t>(faces[3 * i + c]);
                float* out = positions + 9 * static_cast<std::size_t>(i) + 3 * c;
                out[0] = v[0];
                out[1] = v[1];
                out[2] = v[2];
            }
        }
    }
    float* normals = buffer->GetNormals();
    if (normals != nullptr) {
        for (uint32_t i = 0; i < faceCount; ++i) {
            const float* v0 = vertices + 3 * static_cast<std::size_t>(faces[3 * i]);
            const float* v1 = vertices + 3 * static_cast<std::size_t>(faces[3 * i + 1]);
            const float* v2 = vertices + 3 * static_cast<std::size_t>(faces[3 * i + 2]);
            const Point p0(v0[0], v0[1], v0[2]);
            const Point p1(v1[0], v1[1], v1[2]);
            const Point p2(v2[0], v2[1], v2[2]);
            Point d0;
            Point d1;
            d0.SetDifference(p0, p2);
            d1.SetDifference(p1, p2);
            Point n;
            n.SetCross(d0, d1);
            float* out = normals + 9 * static_cast<std::size_t>(i);
            for (int c = 0; c < 3; ++c) {
                out[3 * c] = n.x;
                out[3 * c + 1] = n.y;
                out[3 * c + 2] = n.z;
            }
        }
    }
    buffer->SetTriangleCount(static_cast<int>(faceCount));
    buffer->Upload();
    return BuildResult::Built;
}

} // namespace SetLibraries
