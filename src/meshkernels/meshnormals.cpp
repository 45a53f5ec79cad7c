// Face and vertex normals of the render arrays.
#include "meshkernels/meshnormals.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

bool CornersIn(const MeshFace& face, uint32_t vertexCount)
{
    return face.vertices[0] < vertexCount && face.vertices[1] < vertexCount && face.vertices[2] < vertexCount;
}

// Unnormalised, so that a vertex normal weights its faces by area.
Math::Point AreaNormal(const MeshVertex* vertices, const MeshFace& face)
{
    const Math::Point& p0 = vertices[face.vertices[0]].position;
    const Math::Point& p1 = vertices[face.vertices[1]].position;
    const Math::Point& p2 = vertices[face.vertices[2]].position;
    return (p2 - p1).Cross(p0 - p1);
}

// The face normals, and their sums into vertex normals that start at (0, 0, 0).
void AddFaceNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    for (uint32_t f = 0; f < faceCount; ++f) {
        MeshFace& face = faces[f];
        if (!CornersIn(face, vertexCount)) {
            face.normal = Math::Point();
            continue;
        }
        Math::Point normal = AreaNormal(vertices, face);
        if ((face.flags & MeshFace::kSmooth) != 0) {
            vertices[face.vertices[0]].normal += normal;
            vertices[face.vertices[1]].normal += normal;
            vertices[face.vertices[2]].normal += normal;
        }
        normal.Normalize();
        face.normal = normal;
    }
}

// Part p of `parts` even parts of [0, count).
void PartRange(uint32_t count, size_t p, size_t parts, uint32_t& begin, uint32_t& end)
{
    begin = static_cast<uint32_t>(static_cast<uint64_t>(count) * p / parts);
    end = static_cast<uint32_t>(static_cast<uint64_t>(count) * (p + 1) / parts);
}

} // namespace

void CalculateNormalsOnThisThread(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal = Math::Point();
    AddFaceNormals(vertices, vertexCount, faces, faceCount);
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal.Normalize();
}

void CalculateNewMeshNormalsOnThisThread(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces,
                                         uint32_t faceCount, Math::Point& low, Math::Point& high)
{
    AddFaceNormals(vertices, vertexCount, faces, faceCount);
    if (vertexCount == 0) {
        low = high = Math::Point();
        return;
    }
    // One pass over the vertices for their normals and the extent (as ResetBoundBox).
    Math::Point least = vertices[0].position;
    Math::Point most = least;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        MeshVertex& vertex = vertices[v];
        vertex.normal.Normalize();
        const Math::Point& p = vertex.position;
        least = Math::Point(std::min(least.x, p.x), std::min(least.y, p.y), std::min(least.z, p.z));
        most = Math::Point(std::max(most.x, p.x), std::max(most.y, p.y), std::max(most.z, p.z));
    }
    low = least;
    high = most;
}

void CalculateNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    const size_t parts = Utils::PartsFor(faceCount, 100000, 8, vertexCount);
    if (parts <= 1) {
        CalculateNormalsOnThisThread(vertices, vertexCount, faces, faceCount);
        return;
    }

    // In parts, with the same sums: the faces' area normals first, each face listed for
    // the parts of the vertices its corners fall in; then each part adds them into its
    // own range of vertices in face and corner order; then the face normals are made unit.
    // The part whose range holds vertex v.
    const auto partOf = [parts, vertexCount](uint32_t v) {
        size_t q = static_cast<size_t>(static_cast<uint64_t>(v) * parts / vertexCount);
        while (q + 1 < parts && static_cast<uint64_t>(vertexCount) * (q + 1) / parts <= v)
            ++q;
        while (q > 0 && static_cast<uint64_t>(vertexCount) * q / parts > v)
            --q;
        return q;
    };
    // listed[p * parts + q]: the smooth faces of face part p with a corner in vertex part q.
    std::vector<std::vector<uint32_t>> listed(parts * parts);
    std::atomic<bool> listsShort{false};
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        PartRange(faceCount, p, parts, begin, end);
        try {
            for (uint32_t f = begin; f < end; ++f) {
                MeshFace& face = faces[f];
                if (!CornersIn(face, vertexCount)) {
                    face.normal = Math::Point();
                    continue;
                }
                face.normal = AreaNormal(vertices, face);
                if ((face.flags & MeshFace::kSmooth) == 0)
                    continue;
                for (uint32_t corner : face.vertices) {
                    std::vector<uint32_t>& list = listed[p * parts + partOf(corner)];
                    if (list.empty() || list.back() != f)
                        list.push_back(f);
                }
            }
        } catch (const std::bad_alloc&) {
            listsShort.store(true);
        }
    });
    if (listsShort.load()) {
        // No memory for the lists: one pass on this thread, the same sums.
        listed.clear();
        CalculateNormalsOnThisThread(vertices, vertexCount, faces, faceCount);
        return;
    }
    Utils::RunInParts(parts, [&](size_t q) {
        uint32_t begin = 0;
        uint32_t end = 0;
        PartRange(vertexCount, q, parts, begin, end);
        for (uint32_t v = begin; v < end; ++v)
            vertices[v].normal = Math::Point();
        const uint32_t span = end - begin;
        for (size_t p = 0; p < parts; ++p) {
            for (const uint32_t f : listed[p * parts + q]) {
                const MeshFace& face = faces[f];
                for (uint32_t corner : face.vertices)
                    if (corner - begin < span)
                        vertices[corner].normal += face.normal;
            }
        }
        for (uint32_t v = begin; v < end; ++v)
            vertices[v].normal.Normalize();
    });
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        PartRange(faceCount, p, parts, begin, end);
        for (uint32_t f = begin; f < end; ++f)
            faces[f].normal.Normalize();
    });
}

void CalculateNewMeshNormals(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount,
                             Math::Point& low, Math::Point& high)
{
    const size_t parts = Utils::PartsFor(vertexCount, 100000, 8, vertexCount);
    if (parts <= 1) {
        CalculateNewMeshNormalsOnThisThread(vertices, vertexCount, faces, faceCount, low, high);
        return;
    }
    CalculateNormals(vertices, vertexCount, faces, faceCount);
    // The least and most of each part, then of all in part order. Each part starts from
    // the first position, as the pass in vertex order does: a NaN there stays, any other
    // is passed over, and of equal values the first one stays.
    std::vector<Math::Point> least(parts);
    std::vector<Math::Point> most(parts);
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        PartRange(vertexCount, p, parts, begin, end);
        Math::Point l = vertices[0].position;
        Math::Point h = l;
        for (uint32_t v = begin; v < end; ++v) {
            const Math::Point& q = vertices[v].position;
            l = Math::Point(std::min(l.x, q.x), std::min(l.y, q.y), std::min(l.z, q.z));
            h = Math::Point(std::max(h.x, q.x), std::max(h.y, q.y), std::max(h.z, q.z));
        }
        least[p] = l;
        most[p] = h;
    });
    low = least[0];
    high = most[0];
    for (size_t p = 1; p < parts; ++p) {
        low = Math::Point(std::min(low.x, least[p].x), std::min(low.y, least[p].y), std::min(low.z, least[p].z));
        high = Math::Point(std::max(high.x, most[p].x), std::max(high.y, most[p].y), std::max(high.z, most[p].z));
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
