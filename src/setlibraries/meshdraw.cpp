#include "setlibraries/meshdraw.h"

#include "math/point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SetLibraries {

using Vreo::Math::Point;
using Vreo::OpenGL::VertexBuffer;

namespace {

// Triangles filled together: their face normals are scaled four at a time.
constexpr uint32_t kBlock = 64;

// Corner c of triangle i.
const float* Corner(const float* vertices, const int32_t* faces, uint32_t i, int c)
{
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

// (corner 0 - corner 2) x (corner 1 - corner 2).
Point FaceNormal(const float* v0, const float* v1, const float* v2)
{
    const Point p0(v0[0], v0[1], v0[2]);
    const Point p1(v1[0], v1[1], v1[2]);
    const Point p2(v2[0], v2[1], v2[2]);
    Point d0;
    Point d1;
    d0.SetDifference(p0, p2);
    d1.SetDifference(p1, p2);
    Point n;
    n.SetCross(d0, d1);
    return n;
}

// The factor that takes a normal of this length to 32767: 0 for no length
// or one too small to divide by. Each |component| is at most the length, so
// no scaled component passes 32767.
float ShortScale(float length)
{
    const float scale = length > 0.0f ? 32767.0f / length : 0.0f;
    return std::isfinite(scale) ? scale : 0.0f;
}

// Scales count normals (x, y, z apart) to 32767 and rounds them to the
// nearest integer, ties to even.
[[maybe_unused]] void ScaleToShortsScalar(const float* x, const float* y, const float* z, uint32_t count,
                                          int32_t* qx, int32_t* qy, int32_t* qz)
{
    for (uint32_t j = 0; j < count; ++j) {
        const float scale = ShortScale(std::sqrt(x[j] * x[j] + y[j] * y[j] + z[j] * z[j]));
        qx[j] = static_cast<int32_t>(std::nearbyint(x[j] * scale));
        qy[j] = static_cast<int32_t>(std::nearbyint(y[j] * scale));
        qz[j] = static_cast<int32_t>(std::nearbyint(z[j] * scale));
    }
}

// The same, four at a time where SSE2 is there (count a multiple of 4).
void ScaleToShorts(const float* x, const float* y, const float* z, uint32_t count, int32_t* qx, int32_t* qy,
                   int32_t* qz)
{
#if defined(__SSE2__)
    const __m128 full = _mm_set1_ps(32767.0f);
    const __m128 zero = _mm_setzero_ps();
    const __m128 largest = _mm_set1_ps(std::numeric_limits<float>::max());
    for (uint32_t j = 0; j < count; j += 4) {
        const __m128 nx = _mm_loadu_ps(x + j);
        const __m128 ny = _mm_loadu_ps(y + j);
        const __m128 nz = _mm_loadu_ps(z + j);
        const __m128 length =
            _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(nx, nx), _mm_mul_ps(ny, ny)), _mm_mul_ps(nz, nz)));
        __m128 scale = _mm_div_ps(full, length);
        // As ShortScale: 0 unless the length is above 0 and the factor finite.
        scale = _mm_and_ps(scale, _mm_and_ps(_mm_cmpgt_ps(length, zero), _mm_cmple_ps(scale, largest)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(qx + j), _mm_cvtps_epi32(_mm_mul_ps(nx, scale)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(qy + j), _mm_cvtps_epi32(_mm_mul_ps(ny, scale)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(qz + j), _mm_cvtps_epi32(_mm_mul_ps(nz, scale)));
    }
#else
    ScaleToShortsScalar(x, y, z, count, qx, qy, qz);
#endif
}

// Triangles first to first + count (at most kBlock): corners to positions,
// short face normals once for each corner to normals, either may be null.
void FillBlock(float* positions, int16_t* normals, const float* vertices, const int32_t* faces, uint32_t first,
               uint32_t count)
{
    float x[kBlock];
    float y[kBlock];
    float z[kBlock];
    for (uint32_t j = 0; j < count; ++j) {
        const uint32_t i = first + j;
        if (positions != nullptr) {
            WritePositions(positions + 9 * static_cast<std::size_t>(i), vertices, faces, i);
        }
        const Point n = FaceNormal(Corner(vertices, faces, i, 0), Corner(vertices, faces, i, 1),
                                   Corner(vertices, faces, i, 2));
        x[j] = n.x;
        y[j] = n.y;
        z[j] = n.z;
    }
    if (normals == nullptr) {
        return;
    }
    const uint32_t padded = (count + 3) & ~3u;
    std::fill(x + count, x + padded, 0.0f);
    std::fill(y + count, y + padded, 0.0f);
    std::fill(z + count, z + padded, 0.0f);
    int32_t qx[kBlock];
    int32_t qy[kBlock];
    int32_t qz[kBlock];
    ScaleToShorts(x, y, z, padded, qx, qy, qz);
    for (uint32_t j = 0; j < count; ++j) {
        int16_t* out = normals + 9 * static_cast<std::size_t>(first + j);
        for (int c = 0; c < 3; ++c) {
            out[3 * c] = static_cast<int16_t>(qx[j]);
            out[3 * c + 1] = static_cast<int16_t>(qy[j]);
            out[3 * c + 2] = static_cast<int16_t>(qz[j]);
        }
    }
}

} // namespace

BuildResult BuildMeshBuffer(VertexBuffer*& buffer, const float* vertices, const int32_t* faces, uint32_t faceCount)
{
    buffer = new (std::nothrow) VertexBuffer();
    if (buffer == nullptr) {
        return BuildResult::NoBuffer;
    }
    // Written straight into the mapped buffer objects where GL maps them:
    // no client copy to make, send and free.
    if (!buffer->AllocateInBuffers(kMeshDrawFlags, static_cast<int>(faceCount))
        && !buffer->Allocate(kMeshDrawFlags, static_cast<int>(faceCount))) {
        return BuildResult::NotAllocated;
    }
    float* positions = buffer->GetPositions();
    int16_t* normals = buffer->GetShortNormals();
    for (uint32_t first = 0; first < faceCount; first += kBlock) {
        FillBlock(positions, normals, vertices, faces, first, std::min(kBlock, faceCount - first));
    }
    buffer->SetTriangleCount(static_cast<int>(faceCount));
    buffer->Upload();
    return BuildResult::Built;
}

} // namespace SetLibraries
