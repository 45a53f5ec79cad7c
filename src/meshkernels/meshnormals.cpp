// Face and vertex normals of the render arrays.
#include "meshkernels/meshnormals.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/parallelparts.h"

#include <algorithm>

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
    const size_t parts = Utils::PartsFor(faceCount, 100000, 4, vertexCount);
    if (parts <= 1) {
        CalculateNormalsOnThisThread(vertices, vertexCount, faces, faceCount);
        return;
    }

    // In parts, with the same sums: the faces' area normals first, then each
    // part adds them into its own range of vertices in face and corner order,
    // then the face normals are made unit.
    const auto range = [parts](uint32_t count, size_t p, uint32_t& begin, uint32_t& end) {
        begin = static_cast<uint32_t>(static_cast<uint64_t>(count) * p / parts);
        end = static_cast<uint32_t>(static_cast<uint64_t>(count) * (p + 1) / parts);
    };
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        range(faceCount, p, begin, end);
        for (uint32_t f = begin; f < end; ++f)
            faces[f].normal = CornersIn(faces[f], vertexCount) ? AreaNormal(vertices, faces[f]) : Math::Point();
    });
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        range(vertexCount, p, begin, end);
        for (uint32_t v = begin; v < end; ++v)
            vertices[v].normal = Math::Point();
        const uint32_t span = end - begin;
        for (uint32_t f = 0; f < faceCount; ++f) {
            const MeshFace& face = faces[f];
            if ((face.flags & MeshFace::kSmooth) == 0 || !CornersIn(face, vertexCount))
                continue;
            for (uint32_t corner : face.vertices)
                if (corner - begin < span)
                    vertices[corner].normal += face.normal;
        }
        for (uint32_t v = begin; v < end; ++v)
            vertices[v].normal.Normalize();
    });
    Utils::RunInParts(parts, [&](size_t p) {
        uint32_t begin = 0;
        uint32_t end = 0;
        range(faceCount, p, begin, end);
        for (uint32_t f = begin; f < end; ++f)
            faces[f].normal.Normalize();
    });
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
