/*
 * Gathers the visible meshes of a model into one vertex array and one face array and hands them to
 * the STL writer. A first loop picks the objects and adds up their sizes, and a second one fills
 * the arrays at running offsets. The success flag starts false and takes its final value from the
 * writer, so each early return counts as a failure. The file name has to be set before the job
 * runs.
 */
#include "jobs/geometryjobexport.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "scene/trianglemesh/stlwriter.h"
#include "utils/log.h"

#include <cmath>
#include <vector>

namespace Vreo {
namespace Geometry {

GeometryJobExport::GeometryJobExport(Geometry* jobOwner) : GeometryJob(jobOwner) {}

void GeometryJobExport::SetParameters(const std::wstring& fileName, int32_t firstOption, int32_t secondOption)
{
    m_fileName = fileName;
    m_firstOption = firstOption;
    m_secondOption = secondOption;
}

void GeometryJobExport::DoThreadJob()
{
    succeeded = false;
    if (owner == nullptr) {
        return;
    }
    std::vector<const GeometryObject*> exported;
    // The sums are 64 bits wide so that the limit check below sees the true size. Two meshes of
    // 3,000,000,000 faces give 6,000,000,000, where a 32-bit sum would wrap to 1,705,032,704 and
    // pass.
    uint64_t vertexTotal = 0;
    uint64_t faceTotal = 0;
    for (const GeometryObject* object : owner->objects) {
        if (object == nullptr || !object->IsVisible()) {
            continue;
        }
        if (object->IsInGroup()) {
            const GeometryGroup* group = owner->GetGeometryGroup(object->GetGroupId());
            if (group != nullptr && !group->IsVisible()) {
                continue;
            }
        }
        if (object->vertices == nullptr || object->faces == nullptr) {
            continue;
        }
        exported.push_back(object);
        vertexTotal += object->vertexCount;
        faceTotal += object->faceCount;
    }
    if (vertexTotal > 0xFFFFFFFFull || faceTotal > 0xFFFFFFFFull) {
        Log("GeometryJobExport::ExportToSTL Write error");
        return;
    }
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    try {
        vertices.resize(static_cast<size_t>(vertexTotal));
        faces.resize(static_cast<size_t>(faceTotal));
    } catch (const std::bad_alloc&) {
        Log("GeometryJobExport::ExportToSTL Write error");
        return;
    }
    uint32_t vertexBase = 0;
    uint32_t faceAt = 0;
    for (const GeometryObject* object : exported) {
        const Math::Matrix transform = object->GetTransform();
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            Math::Point p = object->vertices[v].position.Transform(transform);
            // All vertices of an object are placed and mirrored before its faces are read, because
            // the facet normals are computed from these final positions.
            p.x = -p.x;
            vertices[vertexBase + v].position = p;
        }
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            const MeshFace& source = object->faces[f];
            MeshFace& face = faces[faceAt++];
            // Checked against the object's own count before the offset is added. With an offset of
            // 100 and 50 vertices, corner 60 would become 160 and silently point at a vertex of a
            // later object.
            if (!source.CornersBelow(object->vertexCount)) {
                Log("GeometryJobExport::ExportToSTL face %u refers to a missing vertex", f);
                return;
            }
            for (int k = 0; k < 3; ++k) {
                face.vertices[k] = vertexBase + source.vertices[k];
            }
            // The normal of the facet as it is written.
            const Math::Point& a = vertices[face.vertices[0]].position;
            const Math::Point& b = vertices[face.vertices[1]].position;
            const Math::Point& c = vertices[face.vertices[2]].position;
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
            const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
            // A facet whose corners coincide or lie on a line has no direction; it gets a zero
            // normal instead of a division by zero.
            face.normal = length > 0.0 ? Math::Point(static_cast<float>(nx / length), static_cast<float>(ny / length),
                                                     static_cast<float>(nz / length))
                                       : Math::Point(0.0f, 0.0f, 0.0f);
        }
        // Moved on after the faces, since their corners are shifted by the offset of their own
        // object.
        vertexBase += object->vertexCount;
    }
    succeeded = MeshKernels::WriteBinaryStl(m_fileName, vertices.data(), static_cast<uint32_t>(vertices.size()),
                                            faces.data(), static_cast<uint32_t>(faces.size()), progress,
                                            "GeometryJobExport::ExportToSTL", false);
}

} // namespace Geometry
} // namespace Vreo
