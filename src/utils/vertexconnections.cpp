#include "utils/vertexconnections.h"

#include "utils/log.h"

#include <cstring>
#include <new>
#include <utility>

namespace Vreo {
namespace Geometry {

VertexConnections::VertexConnections(VertexConnections&& other) noexcept
    : pool(other.pool)
    , entries(other.entries)
    , count(other.count)
    , capacity(other.capacity)
    , m_heapEntries(other.m_heapEntries)
{
    other.entries = nullptr;
    other.count = 0;
    other.capacity = 0;
    other.m_heapEntries = false;
}

VertexConnections& VertexConnections::operator=(VertexConnections&& other) noexcept
{
    if (this != &other) {
        Release();
        pool = other.pool;
        entries = std::exchange(other.entries, nullptr);
        count = std::exchange(other.count, 0u);
        capacity = std::exchange(other.capacity, 0u);
        m_heapEntries = std::exchange(other.m_heapEntries, false);
    }
    return *this;
}

int32_t* VertexConnections::NewStorage(uint64_t n) const
{
    if (n > UINT32_MAX) {
        return nullptr;
    }
    if (pool != nullptr) {
        // The pool takes a 32-bit byte count.
        if (n * 4 > UINT32_MAX) {
            return nullptr;
        }
        return static_cast<int32_t*>(pool->Allocate(static_cast<unsigned int>(n * 4)));
    }
    return new (std::nothrow) int32_t[static_cast<size_t>(n)];
}

void VertexConnections::ReplaceStorage(int32_t* storage, uint32_t newCapacity)
{
    if (m_heapEntries) {
        delete[] entries;
    }
    entries = storage;
    capacity = newCapacity;
    m_heapEntries = storage != nullptr && pool == nullptr;
}

bool VertexConnections::Append(const int32_t* values, uint32_t k, uint32_t spare, const char* heapError,
                               const char* poolError)
{
    const uint64_t needed = static_cast<uint64_t>(count) + k;
    if (needed < capacity) {
        // At most three entries: a plain loop, not a library call per append.
        for (uint32_t i = 0; i < k; ++i) {
            entries[count + i] = values[i];
        }
        count += k;
        return true;
    }
    const uint64_t newCapacity = needed + spare;
    int32_t* storage = NewStorage(newCapacity);
    if (storage == nullptr) {
        Log("%s", pool != nullptr ? poolError : heapError);
        return false;
    }
    if (count > 0) {
        std::memcpy(storage, entries, count * sizeof(int32_t));
    }
    std::memcpy(storage + count, values, k * sizeof(int32_t));
    ReplaceStorage(storage, static_cast<uint32_t>(newCapacity));
    count += k;
    return true;
}

bool VertexConnections::AddConnection(int a)
{
    const int32_t values[] = {a};
    return Append(values, 1, 10, "VertexConnections::AddConnection memory error 11",
                  "VertexConnections::AddConnection memory error 12");
}

bool VertexConnections::AddConnection(int a, int b)
{
    const int32_t values[] = {a, b};
    return Append(values, 2, 10, "VertexConnections::AddConnection memory error 21",
                  "VertexConnections::AddConnection memory error 22");
}

bool VertexConnections::AddConnection(int a, int b, int c)
{
    const int32_t values[] = {a, b, c};
    return Append(values, 3, 15, "VertexConnections::AddConnection memory error 31",
                  "VertexConnections::AddConnection memory error 32");
}

bool VertexConnections::AddConnections(const VertexConnections& other, const uint32_t* bits, size_t bitWords)
{
    const int32_t* source = other.entries;
    const uint32_t sourceCount = other.count;
    const auto selected = [bits, bitWords](int32_t e) {
        if (e < 0 || bits == nullptr) {
            return false;
        }
        const size_t word = static_cast<uint32_t>(e) / 32;
        return word < bitWords && ((bits[word] >> (static_cast<uint32_t>(e) % 32)) & 1u) != 0;
    };
    uint64_t n = count;
    for (uint32_t i = 0; i < sourceCount; ++i) {
        if (selected(source[i])) {
            ++n;
        }
    }
    if (n == count) {
        return true;
    }
    int32_t* target = entries;
    int32_t* storage = nullptr;
    if (n > capacity) {
        storage = NewStorage(n);
        if (storage == nullptr) {
            Log("%s", pool != nullptr ? "VertexConnections::AddConnections memory error vc2"
                                      : "VertexConnections::AddConnections memory error vc1");
            return false;
        }
        if (count > 0) {
            std::memcpy(storage, entries, count * sizeof(int32_t));
        }
        target = storage;
    }
    // Reads only the first sourceCount entries, so other may be this list.
    uint32_t at = count;
    for (uint32_t i = 0; i < sourceCount; ++i) {
        if (selected(source[i])) {
            target[at++] = source[i];
        }
    }
    if (storage != nullptr) {
        ReplaceStorage(storage, static_cast<uint32_t>(n));
    }
    count = at;
    return true;
}

bool VertexConnections::MemoryAlloc()
{
    if (capacity >= count) {
        return true;
    }
    if (pool == nullptr) {
        // Free first: the old entries are not kept.
        ReplaceStorage(nullptr, 0);
    }
    int32_t* storage = NewStorage(count);
    if (storage == nullptr) {
        Log("VertexConnections::MemoryAlloc memory error 1");
        ReplaceStorage(nullptr, 0);
        count = 0;
        return false;
    }
    ReplaceStorage(storage, count);
    return true;
}

void VertexConnections::RemoveConnections(unsigned int index, unsigned int n)
{
    if (count == 0 || index >= count) {
        return;
    }
    if (n == 0) {
        n = 1;
    }
    if (static_cast<uint64_t>(index) + n > count) {
        n = count - index;
    }
    std::memmove(entries + index, entries + index + n, (count - index - n) * sizeof(int32_t));
    count -= n;
}

void VertexConnections::Release()
{
    ReplaceStorage(nullptr, 0);
    count = 0;
}

} // namespace Geometry
} // namespace Vreo
