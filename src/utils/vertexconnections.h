#pragma once

#include "utils/memoryblockpool.h"

#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Geometry {

// A short list of integers kept per mesh vertex (its faces, neighbours or
// (vertex, face, edge) tuples). Storage comes from the pool when one is set, else
// from the heap; pool storage is never given back on its own (it goes with the
// whole pool), heap storage is freed by Release and by the destructor.
// Counts are 32-bit: a vertex may be shared by any number of faces. Every growth
// that cannot get storage is logged and reported as false, the list unchanged.
class VertexConnections
{
public:
    Utils::MemoryBlockPool* pool = nullptr; // not owned; set before first use
    int32_t* entries = nullptr;             // null while the list has no storage
    uint32_t count = 0;                     // entries in use
    uint32_t capacity = 0;                  // entries the storage holds

    VertexConnections() = default;
    explicit VertexConnections(Utils::MemoryBlockPool* storagePool) : pool(storagePool) {}
    ~VertexConnections() { Release(); }
    VertexConnections(VertexConnections&& other) noexcept;
    VertexConnections& operator=(VertexConnections&& other) noexcept;
    VertexConnections(const VertexConnections&) = delete;
    VertexConnections& operator=(const VertexConnections&) = delete;

    // Append one, two or three entries in order. Storage grows to count + k + 10
    // (k = 1, 2) or count + k + 15 (k = 3) when count + k is not below the capacity,
    // so the last slot is never filled by these calls.
    bool AddConnection(int a);
    bool AddConnection(int a, int b);
    bool AddConnection(int a, int b, int c);

    // Appends, in order, every entry e of other whose bit e is set in bits (bit e mod 32
    // of word e / 32, least significant first). Entries outside the bitWords words of
    // the set, and negative ones, are not selected. other may be this list.
    bool AddConnections(const VertexConnections& other, const uint32_t* bits, size_t bitWords);

    // The owner first sets count to the number of entries it will write; makes the
    // capacity at least that, without keeping the old entries. On failure the list is
    // left empty (no storage, count 0).
    bool MemoryAlloc();

    // Removes n entries (0 counts as 1) from index on; the entries behind move down.
    // A range beyond the count is cut to the count.
    void RemoveConnections(unsigned int index, unsigned int n);

    // Frees heap storage (pool storage stays in the pool); the list is empty afterwards.
    void Release();

private:
    // Storage for n entries from the pool or the heap; null on failure.
    int32_t* NewStorage(uint64_t n) const;
    void ReplaceStorage(int32_t* storage, uint32_t newCapacity);
    bool Append(const int32_t* values, uint32_t k, uint32_t spare, const char* heapError, const char* poolError);

    bool m_heapEntries = false; // entries came from the heap and are ours to free
};

} // namespace Geometry
} // namespace Vreo
