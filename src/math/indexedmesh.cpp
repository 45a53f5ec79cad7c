/*
 * Builds and edits a triangle mesh whose vertices each remember the triangles that use them.
 * AddTriangle enters the new index in the sets of its three corners, and the neighbour and border
 * queries walk those sets instead of the whole mesh. Deletion only marks records, so indices held
 * elsewhere stay good until Compact, which renumbers everything and rebuilds the sets. Vertices
 * must be added before the triangles that name them. The sets hold a few indices in place and move
 * to the heap when they outgrow that.
 */
#include "math/indexedmesh.h"

#include <algorithm>

namespace Vreo {
namespace Math {

// ---------------------------------------------------------------------------
// TriangleSet

IndexedMesh::TriangleSet::TriangleSet(const TriangleSet& other) : m_size(0), m_capacity(kInlineCapacity)
{
    // m_capacity alone tells Data() whether the inline array or the heap pointer is in use, so it
    // has to be set before the copy below.
    if (other.m_size > kInlineCapacity) {
        m_heap = new int32_t[other.m_size];
        m_capacity = other.m_size;
    }
    std::copy(other.begin(), other.end(), Data());
    m_size = other.m_size;
}

// The empty inline state must be in place first: the assignment starts with Release, which would
// otherwise delete an uninitialised pointer.
IndexedMesh::TriangleSet::TriangleSet(TriangleSet&& other) noexcept : m_size(0), m_capacity(kInlineCapacity)
{
    *this = std::move(other);
}

IndexedMesh::TriangleSet& IndexedMesh::TriangleSet::operator=(const TriangleSet& other)
{
    if (this == &other)
        return *this;
    if (other.m_size > m_capacity) {
        // Allocated before the old storage is released, so a failed allocation leaves the set as
        // it was. A buffer that is already large enough is kept.
        int32_t* heap = new int32_t[other.m_size];
        Release();
        m_heap = heap;
        m_capacity = other.m_size;
    }
    std::copy(other.begin(), other.end(), Data());
    m_size = other.m_size;
    return *this;
}

IndexedMesh::TriangleSet& IndexedMesh::TriangleSet::operator=(TriangleSet&& other) noexcept
{
    if (this == &other)
        return *this;
    Release();
    if (other.IsInline()) {
        std::copy(other.begin(), other.end(), m_inline);
    } else {
        m_heap = other.m_heap;
        m_capacity = other.m_capacity;
        // Ownership of the array has passed to this set; back in the inline state, the other set
        // will not free it in its destructor.
        other.m_capacity = kInlineCapacity;
    }
    m_size = other.m_size;
    other.m_size = 0;
    return *this;
}

void IndexedMesh::TriangleSet::Release()
{
    if (!IsInline())
        delete[] m_heap;
    m_capacity = kInlineCapacity;
    m_size = 0;
}

// Capacity runs 6, 12, 24 and so on. A heap capacity must never equal kInlineCapacity, because
// IsInline tells the two storages apart by that number only. The indices are copied out before
// m_heap is assigned, since the pointer shares its memory with the inline array.
void IndexedMesh::TriangleSet::Grow()
{
    const uint32_t capacity = m_capacity * 2;
    int32_t* heap = new int32_t[capacity];
    std::copy(begin(), end(), heap);
    if (!IsInline())
        delete[] m_heap;
    m_heap = heap;
    m_capacity = capacity;
}

size_t IndexedMesh::TriangleSet::count(int32_t index) const
{
    return std::binary_search(begin(), end(), index) ? 1 : 0;
}

bool IndexedMesh::TriangleSet::insert(int32_t index)
{
    int32_t* data = Data();
    // New triangles get rising indices, so a mesh under construction normally takes this path and
    // needs no search.
    if (m_size == 0 || data[m_size - 1] < index) {
        if (m_size == m_capacity) {
            Grow();
            data = Data();
        }
        data[m_size++] = index;
        return true;
    }
    // The last element is not less than index here, so lower_bound finds a position inside the
    // array and data[offset] can be read.
    const size_t offset = static_cast<size_t>(std::lower_bound(data, data + m_size, index) - data);
    if (data[offset] == index)
        return false;
    if (m_size == m_capacity) {
        Grow();
        data = Data();
    }
    // Source and target overlap, so the tail is shifted from its end. Inserting 4 into {2, 5, 9}
    // gives offset 1 and then {2, 4, 5, 9}.
    std::copy_backward(data + offset, data + m_size, data + m_size + 1);
    data[offset] = index;
    ++m_size;
    return true;
}

size_t IndexedMesh::TriangleSet::erase(int32_t index)
{
    int32_t* data = Data();
    int32_t* end = data + m_size;
    int32_t* pos = std::lower_bound(data, end, index);
    if (pos == end || *pos != index)
        return 0;
    std::copy(pos + 1, end, pos);
    --m_size;
    return 1;
}

// ---------------------------------------------------------------------------
// IndexedMesh

int IndexedMesh::AddVertex(float x, float y, float z)
{
    const int index = GetVertexCount();
    vertices.push_back(Vertex{x, y, z, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, TriangleSet(), 0});
    return index;
}

bool IndexedMesh::IsVertexUsable(int index) const
{
    return index >= 0 && index < GetVertexCount() && !GetVertex(index).removed;
}

// Swapping two corners flips the cross product, so the winding order decides which side the normal
// points to.
void IndexedMesh::ComputeNormal(Triangle& triangle) const
{
    const Point p0 = GetVertexPoint(triangle.vertex0);
    const Point n = (GetVertexPoint(triangle.vertex1) - p0).Cross(GetVertexPoint(triangle.vertex2) - p0);
    const float length = n.Length();
    // A zero-area triangle keeps a zero normal.
    const Point unit = length != 0.0f ? n / length : n;
    triangle.normal[0] = unit.x;
    triangle.normal[1] = unit.y;
    triangle.normal[2] = unit.z;
}

int IndexedMesh::AddTriangle(int a, int b, int c, uint8_t flag)
{
    // All corners are checked before anything is stored, so a refused triangle leaves the mesh
    // unchanged.
    if (!IsVertexUsable(a) || !IsVertexUsable(b) || !IsVertexUsable(c))
        return -1;
    const int index = GetTriangleCount();
    Triangle triangle{a, b, c, {0.0f, 0.0f, 0.0f}, flag, 0, 0};
    ComputeNormal(triangle);
    triangles.push_back(triangle);
    // A degenerate triangle may name a vertex twice; the set keeps it once.
    GetVertex(a).triangleSet.insert(index);
    GetVertex(b).triangleSet.insert(index);
    GetVertex(c).triangleSet.insert(index);
    return index;
}

bool IndexedMesh::IsTriangleValid(int index) const
{
    return index >= 0 && index < GetTriangleCount() && !GetTriangle(index).removed;
}

std::vector<int> IndexedMesh::GetValidVertices() const
{
    std::vector<int> result;
    result.reserve(vertices.size());
    for (int i = 0, n = GetVertexCount(); i < n; ++i) {
        if (!vertices[static_cast<size_t>(i)].removed)
            result.push_back(i);
    }
    return result;
}

std::vector<int> IndexedMesh::GetValidTriangles() const
{
    std::vector<int> result;
    result.reserve(triangles.size());
    for (int i = 0, n = GetTriangleCount(); i < n; ++i) {
        if (!triangles[static_cast<size_t>(i)].removed)
            result.push_back(i);
    }
    return result;
}

// Returns vertex indices, not triangle indices. A neighbour across an inner edge is collected once
// from each triangle on that edge, hence the sort and unique at the end.
std::vector<int> IndexedMesh::GetVertexTriangles(int index) const
{
    std::vector<int> result;
    if (!IsVertexUsable(index))
        return result;
    for (const int t : GetVertex(index).triangleSet) {
        const Triangle& triangle = GetTriangle(t);
        if (triangle.removed)
            continue;
        for (const int v : {triangle.vertex0, triangle.vertex1, triangle.vertex2}) {
            if (v != index)
                result.push_back(v);
        }
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// Searching a's set is enough, because a triangle is entered at all its corners. With triangles
// (0, 1, 2) and (2, 1, 3), edge 1->2 is inner since the second runs 2->1, while 0->1 has no
// counterpart and is a border edge. The direction matters: asking for 1->0 gives false.
bool IndexedMesh::IsBorderEdge(int a, int b) const
{
    if (a == b || !IsVertexUsable(a) || !IsVertexUsable(b))
        return false;
    const auto hasEdge = [](const Triangle& t, int from, int to) {
        return (t.vertex0 == from && t.vertex1 == to) || (t.vertex1 == from && t.vertex2 == to)
            || (t.vertex2 == from && t.vertex0 == to);
    };
    bool forward = false;
    for (const int t : GetVertex(a).triangleSet) {
        const Triangle& triangle = GetTriangle(t);
        // An opposite-winding user of the edge makes it an inner edge.
        if (hasEdge(triangle, b, a))
            return false;
        if (!forward && hasEdge(triangle, a, b))
            forward = true;
    }
    return forward;
}

std::vector<IndexedMesh::Edge> IndexedMesh::GetBorderEdges() const
{
    std::vector<Edge> result;
    for (int i = 0, n = GetTriangleCount(); i < n; ++i) {
        const Triangle& t = GetTriangle(i);
        if (t.removed)
            continue;
        const int corners[3][2] = {{t.vertex0, t.vertex1}, {t.vertex1, t.vertex2}, {t.vertex2, t.vertex0}};
        for (const auto& edge : corners) {
            if (IsBorderEdge(edge[0], edge[1]))
                result.push_back(Edge{edge[0], edge[1], i, -1});
        }
    }
    return result;
}

int IndexedMesh::FindNearestVertex(float x, float y, float z) const
{
    const Point target(x, y, z);
    float best = 1000000.0f;
    int result = -1;
    for (int i = 0, n = GetVertexCount(); i < n; ++i) {
        const Vertex& v = vertices[static_cast<size_t>(i)];
        if (v.removed)
            continue;
        const float distance = Distance(Point(v.x, v.y, v.z), target);
        // The strict comparison keeps the lower index on a tie and also makes the starting value
        // an exclusive limit.
        if (distance < best) {
            best = distance;
            result = i;
        }
    }
    return result;
}

void IndexedMesh::Reserve(int vertexCount, int triangleCount)
{
    vertices.reserve(static_cast<size_t>(std::max(vertexCount, 0)));
    triangles.reserve(static_cast<size_t>(std::max(triangleCount, 0)));
}

void IndexedMesh::Clear()
{
    // Swapping with an empty temporary frees the memory; clear() would keep the capacity.
    std::vector<Vertex>().swap(vertices);
    std::vector<Triangle>().swap(triangles);
}

// Works in a fixed order: number the surviving vertices, rewrite the triangles, close the gaps
// among the vertices, then refill the sets. All indices held outside the mesh are stale
// afterwards.
void IndexedMesh::Compact()
{
    // Old -> new vertex index, -1 for a removed vertex.
    std::vector<int> newIndex(vertices.size(), -1);
    int vertexCount = 0;
    // With vertex 1 of four removed, newIndex becomes {0, -1, 1, 2}.
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!vertices[i].removed)
            newIndex[i] = vertexCount++;
    }

    const auto renumber = [&newIndex](int v) {
        return v >= 0 && static_cast<size_t>(v) < newIndex.size() ? newIndex[static_cast<size_t>(v)] : -1;
    };

    size_t kept = 0;
    for (size_t i = 0; i < triangles.size(); ++i) {
        Triangle t = triangles[i];
        if (t.removed)
            continue;
        t.vertex0 = renumber(t.vertex0);
        t.vertex1 = renumber(t.vertex1);
        t.vertex2 = renumber(t.vertex2);
        // Renumbering would point it at a wrong vertex: a triangle cannot
        // outlive one of its corners.
        if (t.vertex0 < 0 || t.vertex1 < 0 || t.vertex2 < 0)
            continue;
        t.userFlag2 = 0;
        // kept never passes i, so the write cannot overwrite a triangle still to be read.
        triangles[kept++] = t;
    }
    triangles.erase(triangles.begin() + static_cast<std::ptrdiff_t>(kept), triangles.end());

    kept = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (vertices[i].removed)
            continue;
        // Skips moving a vertex onto itself while no gap has appeared yet.
        if (kept != i)
            vertices[kept] = std::move(vertices[i]);
        // The set still holds triangle numbers from before the renumbering.
        vertices[kept].triangleSet.clear();
        ++kept;
    }
    vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(kept), vertices.end());

    // Needs both arrays in their final order, as corners are now looked up by new index. Rising i
    // lets the sets grow by appending.
    for (int i = 0, n = GetTriangleCount(); i < n; ++i) {
        Triangle& t = triangles[static_cast<size_t>(i)];
        GetVertex(t.vertex0).triangleSet.insert(i);
        GetVertex(t.vertex1).triangleSet.insert(i);
        GetVertex(t.vertex2).triangleSet.insert(i);
        ComputeNormal(t);
    }
}

} // namespace Math
} // namespace Vreo
