// Edges not shared by exactly two faces.
#include "meshkernels/edgecheck.h"

#include "scene/meshface.h"
#include "utils/largeblock.h"
#include "utils/parallelparts.h"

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

// The same order for keys whose top part (from bit `shift` on) lies in [lowest, largest]:
// a counting pass on that part, then each bucket sorted on its own. Buckets hold the
// few edges that start at one vertex, so this is about two passes over the keys.
void SortByTopPart(uint64_t* keys, uint64_t* scratch, size_t n, int shift, uint32_t lowest, uint32_t largest)
{
    const size_t buckets = static_cast<size_t>(largest - lowest) + 2;
    const WorkArray<size_t> starts = NewArray<size_t>(buckets);
    size_t* const start = starts.get();
    std::fill(start, start + buckets, size_t(0));
    for (size_t i = 0; i < n; ++i)
        ++start[static_cast<size_t>((keys[i] >> shift) - lowest) + 1];
    for (size_t b = 1; b < buckets; ++b)
        start[b] += start[b - 1];
    for (size_t i = 0; i < n; ++i)
        scratch[start[static_cast<size_t>((keys[i] >> shift) - lowest)]++] = keys[i];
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
Key EdgeKey(uint32_t p, uint32_t q, int bits)
{
    return (Key(std::min(p, q)) << (bits + 1)) | (Key(std::max(p, q)) << 1) | Key(p > q ? 1 : 0);
}

template <typename Key>
void FillKeys(const MeshFace* faces, uint32_t faceCount, int bits, Key* keys)
{
    size_t at = 0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* c = faces[f].vertices;
        for (int k = 0; k < 3; ++k)
            keys[at++] = EdgeKey<Key>(c[k], c[(k + 1) % 3], bits);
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

// The largest corner index of the faces, ranges of them side by side.
uint32_t LargestCorner(const MeshFace* faces, uint32_t faceCount, size_t parts)
{
    std::vector<uint32_t> largest(parts, 0);
    Utils::RunInPartsThrowing(parts, [&](size_t p) {
        uint32_t most = 0;
        for (size_t f = faceCount * p / parts; f < faceCount * (p + 1) / parts; ++f)
            for (uint32_t v : faces[f].vertices)
                most = std::max(most, v);
        largest[p] = most;
    });
    return *std::max_element(largest.begin(), largest.end());
}

// The keys of the faces in `parts` ranges of their lower index, each range sorted on its
// own: range r holds the lower indices from (largest + 1) * r / parts on, and the ranges
// follow each other, so the whole is sorted as one. collect(r, keys, n) for every range,
// side by side. The faces are cut into as many ranges, each counting and placing its
// keys of every index range.
template <typename Collect>
void CollectInIndexRanges(const MeshFace* faces, uint32_t faceCount, int bits, uint32_t largest, size_t parts,
                          uint64_t* keys, uint64_t* scratch, Collect&& collect)
{
    const uint64_t span = static_cast<uint64_t>(largest) + 1;
    const auto rangeOf = [span, parts](uint32_t lower) {
        return static_cast<size_t>(static_cast<uint64_t>(lower) * parts / span);
    };
    // The first index of range r: the least whose rangeOf is r.
    const auto rangeBegin = [span, parts](size_t r) { return static_cast<uint32_t>((span * r + parts - 1) / parts); };
    const auto faceBegin = [faceCount, parts](size_t p) {
        return static_cast<uint32_t>(uint64_t(faceCount) * p / parts);
    };
    // counts[p * parts + r]: face range p's keys in index range r, then where they go.
    std::vector<size_t> counts(parts * parts, 0);
    Utils::RunInPartsThrowing(parts, [&](size_t p) {
        size_t* own = counts.data() + p * parts;
        for (uint32_t f = faceBegin(p); f < faceBegin(p + 1); ++f) {
            const uint32_t* c = faces[f].vertices;
            for (int k = 0; k < 3; ++k)
                ++own[rangeOf(std::min(c[k], c[(k + 1) % 3]))];
        }
    });
    std::vector<size_t> rangeStart(parts + 1, 0);
    size_t at = 0;
    for (size_t r = 0; r < parts; ++r) {
        rangeStart[r] = at;
        for (size_t p = 0; p < parts; ++p) {
            const size_t count = counts[p * parts + r];
            counts[p * parts + r] = at;
            at += count;
        }
    }
    rangeStart[parts] = at;
    Utils::RunInPartsThrowing(parts, [&](size_t p) {
        size_t* next = counts.data() + p * parts;
        for (uint32_t f = faceBegin(p); f < faceBegin(p + 1); ++f) {
            const uint32_t* c = faces[f].vertices;
            for (int k = 0; k < 3; ++k) {
                const uint32_t u = c[k];
                const uint32_t w = c[(k + 1) % 3];
                keys[next[rangeOf(std::min(u, w))]++] = EdgeKey<uint64_t>(u, w, bits);
            }
        }
    });
    Utils::RunInPartsThrowing(parts, [&](size_t r) {
        const size_t begin = rangeStart[r];
        const size_t n = rangeStart[r + 1] - begin;
        if (n != 0) {
            const uint32_t lowest = rangeBegin(r);
            const uint32_t highest = static_cast<uint32_t>(static_cast<uint64_t>(rangeBegin(r + 1)) - 1);
            SortByTopPart(keys + begin, scratch + begin, n, bits + 1, lowest, highest);
        }
        collect(r, keys + begin, n);
    });
}

// The faces' edge keys sorted, handed to collect(0, keys, n, bits), or in ranges of lower
// index to collect(r, keys, n, bits) for r below the number returned, side by side (a
// range's keys follow those of the ranges before it); 0 without memory. At most `parts`
// ranges; one for fewer than kEdgeCheckFacesPerPart faces a range.
template <typename Collect>
size_t CollectSortedEdges(const MeshFace* faces, uint32_t faceCount, size_t parts, Collect&& collect)
{
    try {
        parts = std::max<size_t>(1, std::min<size_t>(parts, faceCount / kEdgeCheckFacesPerPart));
        const uint32_t largest = LargestCorner(faces, faceCount, parts);
        const int bits = BitWidth(largest);
        const size_t n = static_cast<size_t>(faceCount) * 3;
        if (2 * bits + 1 <= 64) {
            const WorkArray<uint64_t> keys = NewArray<uint64_t>(n);
            const WorkArray<uint64_t> scratch = NewArray<uint64_t>(n);
            // A bucket per lower index when there are not many more indices than keys.
            if (static_cast<uint64_t>(largest) <= 4 * static_cast<uint64_t>(n)) {
                if (parts > 1) {
                    CollectInIndexRanges(
                        faces, faceCount, bits, largest, parts, keys.get(), scratch.get(),
                        [&](size_t r, const uint64_t* rangeKeys, size_t count) { collect(r, rangeKeys, count, bits); });
                    return parts;
                }
                FillKeys(faces, faceCount, bits, keys.get());
                SortByTopPart(keys.get(), scratch.get(), n, bits + 1, 0, largest);
            } else {
                FillKeys(faces, faceCount, bits, keys.get());
                RadixSort(keys.get(), scratch.get(), n, 2 * bits + 1);
            }
            collect(0, keys.get(), n, bits);
        } else {
            // Indices of 2^31 and above (a corrupt face): wide keys.
            std::unique_ptr<Wide[]> keys(new Wide[n]);
            FillKeys(faces, faceCount, bits, keys.get());
            std::sort(keys.get(), keys.get() + n);
            collect(0, keys.get(), n, bits);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

// The lists of every range one after the other.
void Concatenate(std::vector<std::vector<EdgeCounter>>& lists, size_t count, std::vector<EdgeCounter>& all)
{
    size_t total = 0;
    for (size_t r = 0; r < count; ++r)
        total += lists[r].size();
    all.reserve(total);
    for (size_t r = 0; r < count; ++r)
        all.insert(all.end(), lists[r].begin(), lists[r].end());
}

const auto byPair = [](const EdgeCounter& a, const EdgeCounter& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
};

// classify(lower, higher, uses, downwards, first, second) for every edge, appending to the two
// lists of its range; the lists of all ranges then one after the other. False without memory.
template <typename Classify>
bool TwoListsOfEdges(const MeshFace* faces, uint32_t faceCount, size_t parts, Classify&& classify,
                     std::vector<EdgeCounter>& first, std::vector<EdgeCounter>& second)
{
    std::vector<std::vector<EdgeCounter>> firstOf(parts == 0 ? 1 : parts);
    std::vector<std::vector<EdgeCounter>> secondOf(firstOf.size());
    const size_t ranges =
        CollectSortedEdges(faces, faceCount, firstOf.size(), [&](size_t r, const auto* keys, size_t n, int bits) {
            ForEachEdge(keys, n, bits, [&](uint32_t lower, uint32_t higher, uint32_t uses, uint32_t downwards) {
                classify(lower, higher, uses, downwards, firstOf[r], secondOf[r]);
            });
        });
    if (ranges == 0)
        return false;
    try {
        Concatenate(firstOf, ranges, first);
        Concatenate(secondOf, ranges, second);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace

bool FindBadEdges(const MeshFace* faces, uint32_t faceCount, std::vector<EdgeCounter>& bad,
                  std::vector<EdgeCounter>* misoriented, std::size_t parts)
{
    if (faceCount == 0)
        return true;
    std::vector<EdgeCounter> found;
    std::vector<EdgeCounter> flipped;
    // The pairs whose counter is not 2, and the two-face edges whose faces walk them the same way.
    const auto classify = [](uint32_t lower, uint32_t higher, uint32_t uses, uint32_t downwards,
                             std::vector<EdgeCounter>& foundHere, std::vector<EdgeCounter>& flippedHere) {
        if (lower == higher) {
            CollectSelfEdge(lower, uses, foundHere);
        } else if (uses != 2) {
            foundHere.push_back({lower, higher, uses});
            foundHere.push_back({higher, lower, uses});
        } else if (downwards != 1) {
            flippedHere.push_back({downwards == 2 ? higher : lower, downwards == 2 ? lower : higher, 2});
        }
    };
    if (!TwoListsOfEdges(faces, faceCount, parts, classify, found, flipped))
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
                       std::vector<EdgeCounter>* crowded, std::size_t parts)
{
    if (faceCount == 0)
        return true;
    std::vector<EdgeCounter> found;
    std::vector<EdgeCounter> many;
    const auto classify = [](uint32_t lower, uint32_t higher, uint32_t uses, uint32_t downwards,
                             std::vector<EdgeCounter>& foundHere, std::vector<EdgeCounter>& manyHere) {
        if (lower == higher) {
            CollectSelfEdge(lower, uses, foundHere);
        } else if (2 * downwards != uses) {
            foundHere.push_back({lower, higher, uses});
            foundHere.push_back({higher, lower, uses});
        } else if (uses > 2) {
            manyHere.push_back({lower, higher, uses});
        }
    };
    if (!TwoListsOfEdges(faces, faceCount, parts, classify, found, many))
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
