#pragma once

#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Math {

// Editable connected triangle mesh. Records are deleted by setting their
// `removed` flag and keep their indices until Compact renumbers the survivors.
// Removing a triangle does not take it out of its vertices' triangle sets;
// only Compact rebuilds them.
class IndexedMesh
{
public:
    // Set of triangle indices of one vertex: a sorted array with room for a
    // typical vertex valence inline, so that building a mesh does not allocate
    // per vertex. Each index appears once.
    class TriangleSet
    {
    public:
        using value_type = int32_t;
        using const_iterator = const int32_t*;

        TriangleSet() noexcept : m_size(0), m_capacity(kInlineCapacity) {}
        TriangleSet(const TriangleSet& other);
        TriangleSet(TriangleSet&& other) noexcept;
        TriangleSet& operator=(const TriangleSet& other);
        TriangleSet& operator=(TriangleSet&& other) noexcept;
        ~TriangleSet() { Release(); }

        const int32_t* begin() const { return Data(); }
        const int32_t* end() const { return Data() + m_size; }
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        size_t count(int32_t index) const;

        // Returns false when the index was already there. Appending an index
        // greater than all others (the usual case) is O(1).
        bool insert(int32_t index);
        // Returns the number of indices removed (0 or 1).
        size_t erase(int32_t index);
        // Empties the set; heap storage is kept for reuse.
        void clear() { m_size = 0; }

    private:
        static constexpr uint32_t kInlineCapacity = 6;

        bool IsInline() const { return m_capacity == kInlineCapacity; }
        const int32_t* Data() const { return IsInline() ? m_inline : m_heap; }
        int32_t* Data() { return IsInline() ? m_inline : m_heap; }
        void Grow();
        void Release();

        union {
            int32_t m_inline[kInlineCapacity];
            int32_t* m_heap;
        };
        uint32_t m_size;
        uint32_t m_capacity;
    };

    struct Vertex
    {
        float x;
        float y;
        float z;
        float normal[3]; // filled by the owner
        float color[4];  // r, g, b, a, filled by the owner
        TriangleSet triangleSet;
        uint8_t removed;
    };

    struct Triangle
    {
        int32_t vertex0; // vertex indices in winding order
        int32_t vertex1;
        int32_t vertex2;
        float normal[3]; // unit normal of (p1 - p0) x (p2 - p0); zero for a zero-area triangle
        uint8_t userFlag;
        uint8_t userFlag2;
        uint8_t removed;
    };

    // A border edge in its triangle's winding direction.
    struct Edge
    {
        int32_t vertex0;
        int32_t vertex1;
        int32_t triangle;      // the triangle that has the edge
        int32_t otherTriangle; // always -1: a border edge has no neighbour
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    // Appends a vertex (normal and colour zero, for the caller to fill) and
    // returns its index.
    int AddVertex(float x, float y, float z);
    // -1 when an index is out of range or names a removed vertex; otherwise
    // appends the triangle and returns its index.
    int AddTriangle(int a, int b, int c, uint8_t flag);

    // No range check.
    Vertex& GetVertex(int index) { return vertices[static_cast<size_t>(index)]; }
    const Vertex& GetVertex(int index) const { return vertices[static_cast<size_t>(index)]; }
    Triangle& GetTriangle(int index) { return triangles[static_cast<size_t>(index)]; }
    const Triangle& GetTriangle(int index) const { return triangles[static_cast<size_t>(index)]; }
    Point GetVertexPoint(int index) const
    {
        const Vertex& v = GetVertex(index);
        return Point(v.x, v.y, v.z);
    }

    // Removed records included.
    int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    int GetTriangleCount() const { return static_cast<int>(triangles.size()); }

    bool IsTriangleValid(int index) const;
    // Indices of the records that are not removed, ascending.
    std::vector<int> GetValidVertices() const;
    std::vector<int> GetValidTriangles() const;

    // Every other vertex of the live triangles that use the vertex, each once,
    // in no particular order; empty for an invalid or removed vertex.
    std::vector<int> GetVertexTriangles(int index) const;

    // True when some triangle of a's set (removed ones included) has the
    // directed edge a->b and none has b->a.
    bool IsBorderEdge(int a, int b) const;
    // Border edges of the live triangles, in triangle order and within a
    // triangle in corner order.
    std::vector<Edge> GetBorderEdges() const;

    // Nearest vertex that is not removed and closer than 1000000; the lower
    // index wins a tie. -1 when there is none.
    int FindNearestVertex(float x, float y, float z) const;

    // Reserves room ahead of a bulk build.
    void Reserve(int vertexCount, int triangleCount);
    // Removes all records and gives back their storage.
    void Clear();
    // Drops the removed records and renumbers the survivors in order. Triangle
    // sets are rebuilt, userFlag2 is reset to 0 and triangle normals are
    // recomputed. A live triangle that uses a removed vertex is dropped too.
    void Compact();

private:
    bool IsVertexUsable(int index) const;
    void ComputeNormal(Triangle& triangle) const;
};

} // namespace Math
} // namespace Vreo
