// GeometryObject: normals, the bound box and its cells, the editable mesh
// structure and its write-back, welding, mesh copies, stored buffers, the
// per-vertex map and the digest.
#include "geometry/objects/geometryobject.h"

#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/collisiontrees.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/indexedmesh.h"
#include "math/md5.h"
#include "meshkernels/boundboxtree.h"
#include "meshkernels/meshbuffer.h"
#include "meshkernels/meshnormals.h"
#include "meshkernels/vertexwelding.h"
#include "utils/littleendian.h"
#include "utils/log.h"

#include <QElapsedTimer>
#include <QOpenGLContext>

#include <algorithm>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

// Arrays made aside before they replace an object's own.
class ArraySet : public Renderable
{
public:
    Math::Matrix GetRenderMatrix() const override { return Math::Matrix(); }
};

// New arrays of n vertices and m faces in place of the object's, both or
// neither: when an allocation fails (logged by the render part) the object
// keeps the arrays and counts it had. The old arrays go on success.
bool ReplaceRenderArrays(Renderable& object, uint32_t n, uint32_t m)
{
    std::unique_ptr<MeshVertex[]> oldVertices = std::move(object.vertices);
    std::unique_ptr<MeshFace[]> oldFaces = std::move(object.faces);
    const uint32_t oldVertexCount = object.vertexCount;
    const uint32_t oldFaceCount = object.faceCount;
    object.vertexCount = 0;
    object.faceCount = 0;
    if (!object.CreateVertices(n) || !object.CreateFaces(m)) {
        object.vertices = std::move(oldVertices);
        object.faces = std::move(oldFaces);
        object.vertexCount = oldVertexCount;
        object.faceCount = oldFaceCount;
        return false;
    }
    return true;
}

// Empties the cells and lists of the tree; the extent stays.
void ClearCells(Math::Box& root)
{
    root.cells.clear();
    root.vertices.clear();
    root.faces.clear();
}

} // namespace

// ---- Normals and bound box ----

int GeometryObject::CalculateNormals()
{
    MeshKernels::CalculateNormals(vertices.get(), vertices ? vertexCount : 0, faces.get(), faces ? faceCount : 0);
    return 0;
}

void GeometryObject::ResetBoundBox()
{
    MeshKernels::ResetBoundBox(m_boundBox, vertices.get(), vertices ? vertexCount : 0);
}

void GeometryObject::CalculateBoundBox()
{
    if (m_boundBoxCellsBuilt.load(std::memory_order_acquire))
        return;
    // A second caller waits for the build under way and then finds it done.
    const std::lock_guard<std::mutex> lock(m_boundBoxBuildLock);
    if (m_boundBoxCellsBuilt.load(std::memory_order_relaxed))
        return;
    ClearCells(m_boundBox);
    DropPickTree();
    CollisionTrees::Drop(this);
    Log("Calculate bound box %d faces %d vertices", static_cast<int>(faceCount), static_cast<int>(vertexCount));
    QElapsedTimer timer;
    timer.start();
    MeshKernels::BuildBoundBoxCells(m_boundBox, vertices.get(), vertices ? vertexCount : 0, faces.get(),
                                    faces ? faceCount : 0);
    // Set once the cells are complete: a reader that sees it sees them whole,
    // and a build that throws leaves it clear.
    m_boundBoxCellsBuilt.store(true, std::memory_order_release);
    Log("Bound box calculated in %d ms", static_cast<int>(timer.elapsed()));
}

void GeometryObject::RefreshMesh()
{
    ClearConcavity();
    ClearCells(m_boundBox);
    DropPickTree();
    CollisionTrees::Drop(this);
    CalculateNormals();
    ResetBoundBox();
    m_bufferDirty = true;
}

void GeometryObject::RefreshNormalsAndColors()
{
    CalculateNormals();
    // New normals reach the vertex buffer only through a full fill, which
    // rebuilds the colours too.
    m_bufferDirty = true;
}

void GeometryObject::GetWorldBoundBox(Math::Box& box) const
{
    if (vertices == nullptr || vertexCount == 0) {
        box = Math::Box(Math::Point(), Math::Point(), 0);
        return;
    }
    const Math::Matrix transform = GetTransform();
    Math::Box extent(vertices[0].position.Transform(transform), vertices[0].position.Transform(transform), 0);
    for (uint32_t v = 1; v < vertexCount; ++v)
        extent.Include(vertices[v].position.Transform(transform));
    box = extent;
}

// ---- Mesh structure ----

void GeometryObject::BuildMesh()
{
    if (m_meshBuilt)
        return;
    RebuildMesh();
    m_meshBuilt = true;
}

void GeometryObject::RebuildMesh()
{
    if (!m_mesh)
        m_mesh = std::make_unique<Math::IndexedMesh>();
    Math::IndexedMesh& mesh = *m_mesh;
    mesh.Clear();
    const uint32_t nv = vertices ? vertexCount : 0;
    const uint32_t nf = faces ? faceCount : 0;
    mesh.Reserve(static_cast<int>(nv), static_cast<int>(nf));
    for (uint32_t v = 0; v < nv; ++v) {
        const MeshVertex& record = vertices[v];
        const int index = mesh.AddVertex(record.position.x, record.position.y, record.position.z);
        Math::IndexedMesh::Vertex& vertex = mesh.GetVertex(index);
        vertex.normal[0] = record.normal.x;
        vertex.normal[1] = record.normal.y;
        vertex.normal[2] = record.normal.z;
        vertex.color[0] = record.color.r;
        vertex.color[1] = record.color.g;
        vertex.color[2] = record.color.b;
        vertex.color[3] = record.color.a;
    }
    for (uint32_t f = 0; f < nf; ++f) {
        const MeshFace& record = faces[f];
        // A face that names a missing vertex is refused by the structure.
        const int index = mesh.AddTriangle(static_cast<int>(record.vertices[0]), static_cast<int>(record.vertices[1]),
                                           static_cast<int>(record.vertices[2]), 1);
        if (index < 0)
            continue;
        Math::IndexedMesh::Triangle& triangle = mesh.GetTriangle(index);
        triangle.userFlag = (record.flags & MeshFace::kSmooth) != 0 ? 0 : 1;
        triangle.userFlag2 = (record.flags & MeshFace::kMarked) != 0 ? 1 : 0;
    }
}

void GeometryObject::ApplyMesh()
{
    if (!m_meshBuilt || !m_mesh)
        return;
    Math::IndexedMesh& mesh = *m_mesh;
    // Compact resets userFlag2, which carries the marked bit of the faces:
    // keep it for the triangles that survive (in order, as Compact keeps them).
    const auto usable = [&mesh](int v) { return v >= 0 && v < mesh.GetVertexCount() && !mesh.GetVertex(v).removed; };
    std::vector<uint8_t> marks;
    marks.reserve(static_cast<size_t>(mesh.GetTriangleCount()));
    for (const Math::IndexedMesh::Triangle& t : mesh.triangles) {
        if (!t.removed && usable(t.vertex0) && usable(t.vertex1) && usable(t.vertex2))
            marks.push_back(t.userFlag2);
    }
    mesh.Compact();
    if (marks.size() == mesh.triangles.size()) {
        for (size_t t = 0; t < marks.size(); ++t)
            mesh.triangles[t].userFlag2 = marks[t];
    }
    const std::vector<int> validVertices = mesh.GetValidVertices();
    const std::vector<int> validTriangles = mesh.GetValidTriangles();

    // A failed allocation leaves the object as it was.
    if (!ReplaceRenderArrays(*this, static_cast<uint32_t>(validVertices.size()),
                             static_cast<uint32_t>(validTriangles.size())))
        return;

    std::vector<uint32_t> renumber(static_cast<size_t>(mesh.GetVertexCount()), 0);
    for (size_t v = 0; v < validVertices.size(); ++v) {
        const Math::IndexedMesh::Vertex& vertex = mesh.GetVertex(validVertices[v]);
        renumber[static_cast<size_t>(validVertices[v])] = static_cast<uint32_t>(v);
        MeshVertex& record = vertices[v];
        record.position = Math::Point(vertex.x, vertex.y, vertex.z);
        record.normal = Math::Point(vertex.normal[0], vertex.normal[1], vertex.normal[2]);
        record.color = Math::Color(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]);
    }
    for (size_t f = 0; f < validTriangles.size(); ++f) {
        const Math::IndexedMesh::Triangle& triangle = mesh.GetTriangle(validTriangles[f]);
        MeshFace& record = faces[f];
        record.vertices[0] = renumber[static_cast<size_t>(triangle.vertex0)];
        record.vertices[1] = renumber[static_cast<size_t>(triangle.vertex1)];
        record.vertices[2] = renumber[static_cast<size_t>(triangle.vertex2)];
        record.normal = Math::Point(triangle.normal[0], triangle.normal[1], triangle.normal[2]);
        record.flags = static_cast<uint8_t>((triangle.userFlag == 0 ? MeshFace::kSmooth : 0)
                                            | (triangle.userFlag2 != 0 ? MeshFace::kMarked : 0));
    }
    // Texture coordinates are per face; after an edit that changed the faces
    // they would be read past their end.
    if (textureCoordinateCount != faceCount)
        CreateTextureCooridnates(0);

    mesh.Clear();
    m_meshBuilt = false;
    RefreshMesh();
    // The colour rebuild is deferred to the next draw, which has the context.
    m_colorsDirty = true;
}

// ---- Welding, copies and buffers ----

void GeometryObject::MergeDuplicateVertices()
{
    if (vertices == nullptr || vertexCount == 0)
        return;
    const uint32_t kept =
        MeshKernels::MergeDuplicateVertices(vertices.get(), vertexCount, faces.get(), faces ? faceCount : 0);
    if (kept < vertexCount) {
        // Give back the room of the merged records when a fitting array can be had.
        ArraySet fitting;
        if (fitting.CreateVertices(kept)) {
            std::copy(vertices.get(), vertices.get() + kept, fitting.vertices.get());
            std::swap(vertices, fitting.vertices);
        }
        vertexCount = kept;
    }
    // Cell vertex lists and the mesh structure name the old indices.
    ClearConcavity();
    ClearCells(m_boundBox);
    DropPickTree();
    CollisionTrees::Drop(this);
    ResetBoundBox();
    m_meshBuilt = false;
    m_bufferDirty = true;
}

bool GeometryObject::CopyMeshFrom(const GeometryObject* source, int mirror)
{
    if (source == nullptr)
        return false;
    const bool withTexture = source->HasTextureCoordinates();

    // Made aside first: a failed allocation leaves this object as it was, and
    // the source may be this object.
    ArraySet copy;
    if (!copy.CreateVertices(source->vertices ? source->vertexCount : 0)
        || !copy.CreateFaces(source->faces ? source->faceCount : 0)
        || (withTexture && !copy.CreateTextureCooridnates(source->textureCoordinateCount)))
        return false;
    for (uint32_t v = 0; v < copy.vertexCount; ++v) {
        copy.vertices[v] = source->vertices[v];
        if (mirror == 1)
            copy.vertices[v].position.x = static_cast<float>(copy.vertices[v].position.x * -1.0);
    }
    for (uint32_t f = 0; f < copy.faceCount; ++f) {
        copy.faces[f] = source->faces[f];
        if (mirror == 1)
            std::swap(copy.faces[f].vertices[0], copy.faces[f].vertices[2]);
    }
    for (uint32_t t = 0; withTexture && t < copy.textureCoordinateCount; ++t) {
        MeshTextureCoordinates& uv = copy.textureCoordinates[t];
        uv = source->textureCoordinates[t];
        // Corners 0 and 2 were swapped; their (u, v) go with them.
        if (mirror == 1 && t < copy.faceCount) {
            std::swap(uv.uv[0], uv.uv[4]);
            std::swap(uv.uv[1], uv.uv[5]);
        }
    }

    std::swap(vertices, copy.vertices);
    std::swap(vertexCount, copy.vertexCount);
    std::swap(faces, copy.faces);
    std::swap(faceCount, copy.faceCount);
    std::swap(textureCoordinates, copy.textureCoordinates);
    std::swap(textureCoordinateCount, copy.textureCoordinateCount);
    if (withTexture) {
        image = source == this ? image : source->image;
        textureBytes = source == this ? textureBytes : source->textureBytes;
        // A GL texture name belongs to one object: upload an own one while
        // the source's is live (and so a context is current).
        if (source != this && source->texture != 0 && QOpenGLContext::currentContext() != nullptr)
            UploadTexture();
    }

    m_meshBuilt = false;
    RefreshMesh();
    return true;
}

bool GeometryObject::LoadMeshFromBuffer(const void* buffer, size_t size)
{
    uint32_t n = 0;
    uint32_t m = 0;
    uint32_t badFace = 0;
    const unsigned long long bytes = size;
    // Everything is checked before an array is made.
    switch (MeshKernels::CheckMeshBuffer(buffer, size, n, m, &badFace)) {
    case MeshKernels::MeshBufferError::kNone:
        break;
    case MeshKernels::MeshBufferError::kTooShort:
        Log("GeometryObject::LoadMeshFromBuffer read error: %llu bytes", bytes);
        return false;
    case MeshKernels::MeshBufferError::kPositionsTruncated:
        Log("GeometryObject::LoadMeshFromBuffer read error (1): %u vertices in %llu bytes",
            Utils::Get32(static_cast<const uint8_t*>(buffer)), bytes);
        return false;
    case MeshKernels::MeshBufferError::kFacesTruncated: {
        const uint32_t stated = Utils::Get32(static_cast<const uint8_t*>(buffer));
        Log("GeometryObject::LoadMeshFromBuffer read error (2): %u vertices and %u faces in %llu bytes", stated,
            Utils::Get32(static_cast<const uint8_t*>(buffer) + 4 + 12 * static_cast<size_t>(stated)), bytes);
        return false;
    }
    case MeshKernels::MeshBufferError::kBadIndex:
        Log("GeometryObject::LoadMeshFromBuffer face %u refers to a missing vertex", badFace);
        return false;
    }

    // A failed allocation leaves the object its mesh.
    if (!ReplaceRenderArrays(*this, n, m))
        return false;
    for (uint32_t v = 0; v < n; ++v)
        vertices[v].position = MeshKernels::MeshBufferPosition(buffer, v);
    for (uint32_t f = 0; f < m; ++f)
        MeshKernels::MeshBufferFace(buffer, n, f, faces[f].vertices);
    // Texture coordinates of the old faces mean nothing for the new ones.
    CreateTextureCooridnates(0);
    m_meshBuilt = false;
    RefreshMesh();
    return true;
}

bool GeometryObject::LoadFromMemory(const void* bytes, size_t size)
{
    return size >= 8 && LoadMeshFromBuffer(bytes, size);
}

void GeometryObject::ReleaseRenderArrays()
{
    vertices.reset();
    faces.reset();
    vertexCount = 0;
    faceCount = 0;
    ClearConcavity();
    // The cells name vertices and faces that are gone.
    ClearCells(m_boundBox);
    DropPickTree();
    CollisionTrees::Drop(this);
}

// ---- Per-vertex map ----

void GeometryObject::SetVertexMap(const std::map<int32_t, Math::Point>& map, History::HistorySet* pSet, bool record)
{
    if (record) {
        using History::Geometry::HistoryCommandGeometryObject;
        auto* command =
            new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kVertexMap, m_owner, this, &m_state);
        if (pSet != nullptr)
            pSet->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    m_state.vertexMap = map;
    m_vertexWeights.Apply(vertices.get(), vertices ? vertexCount : 0, map);
    m_colorsDirty = true;
}

void GeometryObject::BuildVertexWeights(const InfluenceCentres& centres)
{
    m_vertexWeights.Build(vertices.get(), vertices ? vertexCount : 0, centres);
}

void GeometryObject::ClearVertexWeights()
{
    m_vertexWeights.Free();
}

// ---- Digest ----

void GeometryObject::AddToDigest(Math::MD5& digest) const
{
    digest.AddChar(m_state.visible ? 1 : 0);
    digest.AddChar(m_state.followsIndirectMatrix ? 1 : 0);
    for (double element : m_state.movementMatrix.m)
        digest.AddFloat(static_cast<float>(element));
    digest.AddInt(m_state.groupId);
    for (uint32_t f = 0; faces && f < faceCount; ++f)
        for (uint32_t index : faces[f].vertices)
            digest.AddInt(static_cast<int32_t>(index));
    for (uint32_t v = 0; vertices && v < vertexCount; ++v) {
        digest.AddFloat(vertices[v].position.x);
        digest.AddFloat(vertices[v].position.y);
        digest.AddFloat(vertices[v].position.z);
    }
}

} // namespace Geometry
} // namespace Vreo
