// Per-vertex face, neighbour, edge-face and edge-id lists.
#include "meshkernels/adjacency.h"

#include "scene/meshface.h"
#include "utils/vertexconnections.h"

#include <algorithm>
#include <cstdint>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Sizing and allocation sweeps: perCorner integers for every corner of every
// usable face, then one allocation per list; the lists are left empty.
bool Reserve(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
             uint32_t perCorner)
{
    // During the sizing sweep count is a tally of the integers to reserve, not the number of
    // entries held.
    for (uint32_t v = 0; v < vertexCount; ++v)
        lists[v].count = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        // The builders skip faces by this same test, so the room reserved covers what they write.
        // With perCorner 2, a vertex used by five faces reserves 10 integers.
        if (!face.CornersBelow(vertexCount))
            continue;
        for (uint32_t corner : face.vertices) {
            uint32_t& count = lists[corner].count;
            // Saturates; the fill then finds the list too short and reports it.
            count = count > UINT32_MAX - perCorner ? UINT32_MAX : count + perCorner;
        }
    }
    bool complete = true;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        // A failed allocation is only noted, so the remaining vertices still get their storage.
        if (!lists[v].MemoryAlloc())
            complete = false;
        // From here on count means entries held. Put appends at count, so the tally must be
        // cleared before filling starts.
        lists[v].count = 0;
    }
    return complete;
}

// Writes into the reserved storage only; false for a list without room (one
// whose allocation failed), which is left as it is.
bool Put(VertexConnections& list, int32_t value)
{
    if (list.count >= list.capacity)
        return false;
    list.entries[list.count++] = value;
    return true;
}

bool Put(VertexConnections& list, int32_t a, int32_t b)
{
    // The capacity is tested first because capacity - 2 would wrap below 2, and subtracting there
    // avoids count + 2 overflowing. With capacity 4, a count of 2 fits and 3 does not. A pair is
    // written whole or not at all.
    if (list.capacity < 2 || list.count > list.capacity - 2)
        return false;
    list.entries[list.count++] = a;
    list.entries[list.count++] = b;
    return true;
}

bool Put(VertexConnections& list, int32_t a, int32_t b, int32_t c)
{
    // All three values go in or none do, which keeps the stride of three that FindEdgeId steps by.
    if (list.capacity < 3 || list.count > list.capacity - 3)
        return false;
    list.entries[list.count++] = a;
    list.entries[list.count++] = b;
    list.entries[list.count++] = c;
    return true;
}

// Searches only the first firstEntries values, which must not exceed count; a list without storage
// holds nothing.
bool Holds(const VertexConnections& list, uint32_t firstEntries, int32_t value)
{
    const int32_t* begin = list.entries;
    const int32_t* end = begin + firstEntries;
    return begin != nullptr && std::find(begin, end, value) != end;
}

// The edge id of the first triple of the lower vertex's list whose higher
// vertex matches; -1 when there is none.
int64_t FindEdgeId(const VertexConnections& list, uint32_t higher)
{
    // Every triple of one edge carries the same id, so the first match is enough. The bound i + 2
    // keeps the read inside the entries held.
    for (uint32_t i = 0; i + 2 < list.count; i += 3) {
        if (static_cast<uint32_t>(list.entries[i]) == higher)
            return list.entries[i + 2];
    }
    return -1;
}

} // namespace

bool BuildVertexFaceLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount)
{
    bool complete = Reserve(lists, vertexCount, faces, faceCount, 1);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        // Put stands left of the && so that it still runs after an earlier failure; swapped, one
        // short list would stop all later lists from being filled.
        for (uint32_t corner : face.vertices)
            complete = Put(lists[corner], static_cast<int32_t>(f)) && complete;
    }
    return complete;
}

bool BuildVertexNeighbourLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces,
                               uint32_t faceCount)
{
    bool complete = Reserve(lists, vertexCount, faces, faceCount, 2);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        const uint32_t a = face.vertices[0];
        const uint32_t b = face.vertices[1];
        const uint32_t c = face.vertices[2];
        // Membership is judged on the lists as they were before this face.
        const uint32_t beforeA = lists[a].count;
        const uint32_t beforeB = lists[b].count;
        const uint32_t beforeC = lists[c].count;
        // Faces (0, 1, 2) and then (0, 2, 3) give vertex 0 the list 1, 2, 3: the second face finds
        // 2 already there and adds only 3. A face adds at most two entries per corner, which is
        // what was reserved.
        const auto add = [&complete, lists](uint32_t vertex, uint32_t before, uint32_t neighbour) {
            if (!Holds(lists[vertex], before, static_cast<int32_t>(neighbour)))
                complete = Put(lists[vertex], static_cast<int32_t>(neighbour)) && complete;
        };
        add(a, beforeA, b);
        add(a, beforeA, c);
        add(b, beforeB, a);
        add(b, beforeB, c);
        add(c, beforeC, b);
        add(c, beforeC, a);
    }
    return complete;
}

bool BuildEdgeFaceLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                        bool directed)
{
    // Each corner touches two edges of its face, and in the undirected form both pairs may land at
    // that vertex: two times two integers. The directed form uses only half, as one edge starts at
    // each corner.
    bool complete = Reserve(lists, vertexCount, faces, faceCount, 4);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t from = face.vertices[k];
            const uint32_t to = face.vertices[(k + 1) % 3];
            // Face 7 with corners (5, 2, 9), undirected, stores (5, 7) and (9, 7) at vertex 2 and
            // (9, 7) at vertex 5. Directed, it stores (2, 7) at 5, (9, 7) at 2 and (5, 7) at 9.
            const uint32_t at = directed ? from : std::min(from, to);
            const uint32_t other = directed ? to : std::max(from, to);
            complete = Put(lists[at], static_cast<int32_t>(other), static_cast<int32_t>(f)) && complete;
        }
    }
    return complete;
}

bool BuildEdgeIdLists(VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                      uint32_t& edgeCount)
{
    // Two edges per corner with three integers each, for a vertex that is the lower end of both.
    bool complete = Reserve(lists, vertexCount, faces, faceCount, 6);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = face.vertices[k];
            const uint32_t q = face.vertices[(k + 1) % 3];
            const uint32_t lower = std::min(p, q);
            const uint32_t higher = std::max(p, q);
            VertexConnections& list = lists[lower];
            // From an edgeCount of 0, face (0, 1, 2) gives ids 0, 1 and 2 to edges 0-1, 1-2 and
            // 0-2. Face (2, 1, 3) then reuses 1 for its edge 2-1 and takes 3 and 4, leaving
            // edgeCount at 5.
            int64_t id = FindEdgeId(list, higher);
            const bool isNew = id < 0;
            if (isNew)
                id = edgeCount;
            if (Put(list, static_cast<int32_t>(higher), static_cast<int32_t>(f), static_cast<int32_t>(id))) {
                // The count advances only once the triple is stored, so an edge that found no room
                // uses up no id.
                if (isNew)
                    ++edgeCount;
            } else {
                complete = false;
            }
        }
    }
    return complete;
}

// The lists must come from BuildEdgeIdLists, since they are read as triples.
void GetFaceEdgeIds(const VertexConnections* lists, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                    uint32_t face, int& e01, int& e12, int& e20)
{
    if (face >= faceCount) {
        e01 = 0;
        e12 = 0;
        e20 = 0;
        return;
    }
    const MeshFace& record = faces[face];
    int* outputs[3] = {&e01, &e12, &e20};
    for (int k = 0; k < 3; ++k) {
        // Corners are paired in the same order as in BuildEdgeIdLists, so output k belongs to the
        // edge from corner k to the next.
        const uint32_t p = record.vertices[k];
        const uint32_t q = record.vertices[(k + 1) % 3];
        const uint32_t lower = std::min(p, q);
        // Only the lower vertex indexes the lists, so only it needs the range check; the higher
        // one is merely compared.
        if (lower >= vertexCount)
            continue;
        const int64_t id = FindEdgeId(lists[lower], std::max(p, q));
        if (id >= 0)
            *outputs[k] = static_cast<int>(id);
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
