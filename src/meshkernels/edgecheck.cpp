// Edges not shared by exactly two faces.
#include "meshkernels/edgecheck.h"

#include "scene/meshface.h"
#include "utils/largeblock.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr int kDigitBits = 11;
constexpr size_t kBuckets = size_t(1) << kDigitBits;

// Arrays of at least 4 MiB are mapped blocks, reused with their pages when freed; smaller
// ones come from the global array new, as any other small array.
constexpr size_t kMappedArrayBytes = size_t(4) << 20;

template <typename T>
struct ArrayFree
{
    bool mapped = false;
    void operator()(T* block) const noexcept
    {
        if (mapped)
            Utils::FreeLargeBlock(block);
        else
            delete[] block;
    }
};
template <typename T>
using WorkArray = std::unique_ptr<T[], ArrayFree<T>>;

// Uninitialised working array of n elements.
template <typename T>
WorkArray<T> NewArray(size_t n)
{
    if (n > static_cast<size_t>(-1) / sizeof(T))
        throw std::bad_alloc();
    if (n * sizeof(T) < kMappedArrayBytes)
        return WorkArray<T>(new T[n], ArrayFree<T>{false});
    return WorkArray<T>(static_cast<T*>(Utils::NewLargeBlock(n * sizeof(T))), ArrayFree<T>{true});
}

// Least significant digit first; `keys` holds the sorted result. Passes whose
// digit is the same for every key are skipped.
void RadixSort(uint64_t* keys, uint64_t* scratch, size_t n, int keyBits)
{
    const int passes = (keyBits + kDigitBits - 1) / kDigitBits;
    std::unique_ptr<size_t[]> histogram(new size_t[static_cast<size_t>(passes) * kBuckets]());
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = keys[i];
        for (int p = 0; p < passes; ++p)
            ++histogram[static_cast<size_t>(p) * kBuckets + ((key >> (p * kDigitBits)) & (kBuckets - 1))];
    }
    uint64_t* from = keys;
    uint64_t* to = scratch;
    for (int p = 0; p < passes; ++p) {
        size_t* counts = histogram.get() + static_cast<size_t>(p) * kBuckets;
        if (std::any_of(counts, counts + kBuckets, [n](size_t c) { return c == n; }))
            continue;
        size_t offset = 0;
        for (size_t b = 0; b < kBuckets; ++b) {
            const size_t c = counts[b];
            counts[b] = offset;
            offset += c;
        }
        const int shift = p * kDigitBits;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t key = from[i];
            to[counts[(key >> shift) & (kBuckets - 1)]++] = key;
        }
        std::swap(from, to);
    }
    if (from != keys)
        std::copy(from, from + n, keys);
}

// The same order for keys whose top part (from bit `shift` on) is at most `largest`:
// a counting pass on that part, then each bucket sorted on its own. Buckets hold the
// few edges that start at one vertex, so this is about two passes over the keys.
void SortByTopPart(uint64_t* keys, uint64_t* scratch, size_t n, int shift, uint32_t largest)
{
    const size_t buckets = static_cast<size_t>(largest) + 2;
    const WorkArray<size_t> starts = NewArray<size_t>(buckets);
    size_t* const start = starts.get();
    std::fill(start, start + buckets, size_t(0));
    for (size_t i = 0; i < n; ++i)
        ++start[static_cast<size_t>(keys[i] >> shift) + 1];
    for (size_t b = 1; b < buckets; ++b)
        start[b] += start[b - 1];
    for (size_t i = 0; i < n; ++i)
        scratch[start[static_cast<size_t>(keys[i] >> shift)]++] = keys[i];
    // Each start now stands at the end of its bucket.
    size_t begin = 0;
    for (size_t b = 0; b + 1 < buckets; ++b) {
        const size_t end = start[b];
        if (end - begin > 16) {
            std::sort(scratch + begin, scratch + end);
        } else {
            for (size_t i = begin + 1; i < end; ++i) {
                const uint64_t key = scratch[i];
                size_t j = i;
                while (j > begin && scratch[j - 1] > key) {
                    scratch[j] = scratch[j - 1];
                    --j;
                }
                scratch[j] = key;
            }
        }
        begin = end;
    }
    std::copy(scratch, scratch + n, keys);
}

int BitWidth(uint32_t value)
{
    int bits = 1;
    while (bits < 32 && (value >> bits) != 0)
        ++bits;
    return bits;
}

using Wide = unsigned __int128;

// Key of an edge: lower index, higher index, then one bit set when the face
// walks it from the higher to the lower vertex. The keys of one undirected
// edge sort next to each other.
template <typename Key>
void FillKeys(const MeshFace* faces, uint32_t faceCount, int bits, Key* keys)
{
    size_t at = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = faces[f].vertices;
        for (int k = 0; k < 3; ++k) {
            const uint32_t p = c[k];
            const uint32_t q = c[(k + 1) % 3];
            keys[at++] = (Key(std::min(p, q)) << (bits + 1)) | (Key(std::max(p, q)) << 1) | Key(p > q ? 1 : 0);
        }
    }
}

// Calls visit(lower, higher, uses, downwards) for every run of equal undirected edges in
// the sorted keys: its two vertices, the number of faces that use it and how many of them
// walk it from the higher to the lower vertex.
template <typename Key, typename Visit>
void ForEachEdge(const Key* keys, size_t n, int bits, Visit&& visit)
{
    const Key indexMask = (Key(1) << bits) - 1;
    for (size_t i = 0; i < n;) {
        const Key edge = keys[i] >> 1;
        size_t j = i;
        uint32_t downwards = 0;
        while (j < n && (keys[j] >> 1) == edge) {
            downwards += static_cast<uint32_t>(keys[j] & 1);
            ++j;
        }
        visit(static_cast<uint32_t>(edge >> bits), static_cast<uint32_t>(edge & indexMask), static_cast<uint32_t>(j - i),
              downwards);
        i = j;
    }
}

// An edge from a vertex to itself gets two counts from every use, so one use passes.
void CollectSelfEdge(uint32_t vertex, uint32_t uses, std::vector<EdgeCounter>& found)
{
    if (uses != 1)
        found.push_back({vertex, vertex, 2 * uses});
}

// The faces' edge keys sorted, handed to collect(keys, n, bits); false without memory.
template <typename Collect>
bool CollectSortedEdges(const MeshFace* faces, uint32_t faceCount, Collect&& collect)
{
    try {
        uint32_t largest = 0;
        for (uint32_t f = 0; f < faceCount; ++f)
            for (uint32_t v : faces[f].vertices)
                largest = std::max(largest, v);
        const int bits = BitWidth(largest);
        const size_t n = static_cast<size_t>(faceCount) * 3;
        if (2 * bits + 1 <= 64) {
            const WorkArray<uint64_t> keys = NewArray<uint64_t>(n);
            FillKeys(faces, faceCount, bits, keys.get());
            {
                const WorkArray<uint64_t> scratch = NewArray<uint64_t>(n);
                // A bucket per lower index when there are not many more indices than keys.
                if (static_cast<uint64_t>(largest) <= 4 * static_cast<uint64_t>(n))
                    SortByTopPart(keys.get(), scratch.get(), n, bits + 1, largest);
                else
                    RadixSort(keys.get(), scratch.get(), n, 2 * bits + 1);
            }
            collect(keys.get(), n, bits);
        } else {
            // Indices of 2^31 and above (a corrupt face): wide keys.
            std::unique_ptr<Wide[]> keys(new Wide[n]);
            FillKeys(faces, faceCount, bits, keys.get());
            std::sort(keys.get(), keys.get() + n);
            collect(keys.get(), n, bits);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

const auto byPair = [](const EdgeCounter& a, const EdgeCounter& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
};

} // namespace

bool FindBadEdges(const MeshFace* faces, uint32_t faceCount, std::vector<EdgeCounter>& bad,
                  std::vector<EdgeCounter>* misoriented)
{
    if (faceCount == 0)
        return true;
    std::vector<EdgeCounter> found;
    std::vector<EdgeCounter> flipped;
    // The pairs whose counter is not 2, and the two-face edges whose faces walk them the same way.
    const bool collected = CollectSortedEdges(faces, faceCount, [&](const auto* keys, size_t n, int bits) {
        ForEachEdge(keys, n, bits, [&](uint32_t lower, uint32_t higher, uint32_t uses, uint32_t downwards) {
            if (lower == higher) {
                CollectSelfEdge(lower, uses, found);
            } else if (uses != 2) {
                found.push_back({lower, higher, uses});
                found.push_back({higher, lower, uses});
            } else if (downwards != 1) {
                flipped.push_back({downwards == 2 ? higher : lower, downwards == 2 ? lower : higher, 2});
            }
        });
    });
    if (!collected)
        return false;
    try {
        std::sort(found.begin(), found.end(), byPair);
        std::sort(flipped.begin(), flipped.end(), byPair);
        bad.reserve(bad.size() + found.size());
        if (misoriented != nullptr)
            misoriented->reserve(misoriented->size() + flipped.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    bad.insert(bad.end(), found.begin(), found.end());
    if (misoriented != nullptr)
        misoriented->insert(misoriented->end(), flipped.begin(), flipped.end());
    return true;
}

bool FindUnpairedEdges(const MeshFace* faces, uint32_t faceCount, std::vector<EdgeCounter>& unpaired,
                       std::vector<EdgeCounter>* crowded)
{
    if (faceCount == 0)
        return true;
    std::vector<EdgeCounter> found;
    std::vector<EdgeCounter> many;
    const bool collected = CollectSortedEdges(faces, faceCount, [&](const auto* keys, size_t n, int bits) {
        ForEachEdge(keys, n, bits, [&](uint32_t lower, uint32_t higher, uint32_t uses, uint32_t downwards) {
            if (lower == higher) {
                CollectSelfEdge(lower, uses, found);
            } else if (2 * downwards != uses) {
                found.push_back({lower, higher, uses});
                found.push_back({higher, lower, uses});
            } else if (uses > 2) {
                many.push_back({lower, higher, uses});
            }
        });
    });
    if (!collected)
        return false;
    try {
        std::sort(found.begin(), found.end(), byPair);
        unpaired.reserve(unpaired.size() + found.size());
        if (crowded != nullptr)
            crowded->reserve(crowded->size() + many.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    unpaired.insert(unpaired.end(), found.begin(), found.end());
    if (crowded != nullptr)
        crowded->insert(crowded->end(), many.begin(), many.end());
    return true;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
