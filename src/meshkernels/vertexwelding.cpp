// Welding of vertices that lie at the same position.
//
// The weld order is descending lexicographic x, y, z in which x and y values
// closer than 2^-23 count as equal. That comparison is not transitive, so it
// cannot be handed to a sort. Instead the records are sorted exactly (radix
// sort on order-preserving integer keys, ties by index), and then every chain
// of neighbours whose x values are within 2^-23 is re-sorted by y and z, and
// every chain of y values within such a group by z alone. Wherever the
// tolerant comparison is a consistent order this gives its order; where it is
// not (chains of near-equal values) the chain is treated as one value.
#include "meshkernels/vertexwelding.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

struct SortRecord
{
    // Keys that sort ascending in descending coordinate order.
    uint32_t x;
    uint32_t y;
    uint32_t z;
    uint32_t index;
};

uint32_t DescendingKey(float value)
{
    if (value == 0.0f)
        value = 0.0f; // -0 and +0 are one position
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // Ascending order-preserving key, then inverted for descending order.
    const uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

// The coordinate back from its key (-0 comes back as +0).
float FromDescendingKey(uint32_t key)
{
    const uint32_t ascending = ~key;
    const uint32_t bits = (ascending & 0x80000000u) != 0 ? ascending & 0x7FFFFFFFu : ~ascending;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Stable LSD radix sort by the x key (three passes of 11 bits); records start
// in index order, so equal keys stay in ascending index order.
void RadixSortByX(std::vector<SortRecord>& records)
{
    constexpr uint32_t kBuckets = 1u << 11;
    constexpr int kShifts[3] = {0, 11, 22};
    const size_t n = records.size();
    std::vector<std::array<uint32_t, kBuckets>> counts(3);
    for (auto& c : counts)
        c.fill(0);
    for (const SortRecord& r : records)
        for (int d = 0; d < 3; ++d)
            ++counts[static_cast<size_t>(d)][(r.x >> kShifts[d]) & (kBuckets - 1)];
    std::vector<SortRecord> buffer(n);
    for (int pass = 0; pass < 3; ++pass) {
        auto& count = counts[static_cast<size_t>(pass)];
        const int shift = kShifts[pass];
        // A pass in which every record has the same digit changes nothing.
        if (n == 0 || count[(records[0].x >> shift) & (kBuckets - 1)] == n)
            continue;
        uint32_t offset = 0;
        for (uint32_t& c : count) {
            const uint32_t size = c;
            c = offset;
            offset += size;
        }
        for (const SortRecord& r : records)
            buffer[count[(r.x >> shift) & (kBuckets - 1)]++] = r;
        records.swap(buffer);
    }
}

bool ByYZ(const SortRecord& a, const SortRecord& b)
{
    return a.y != b.y ? a.y < b.y : a.z != b.z ? a.z < b.z : a.index < b.index;
}

bool ByZ(const SortRecord& a, const SortRecord& b)
{
    return a.z != b.z ? a.z < b.z : a.index < b.index;
}

// Sorts [first, last); the runs here are mostly a handful of records.
template <typename Less>
void SortRun(SortRecord* first, SortRecord* last, Less less)
{
    if (last - first > 16) {
        std::sort(first, last, less);
        return;
    }
    for (SortRecord* i = first + 1; i < last; ++i) {
        const SortRecord r = *i;
        SortRecord* j = i;
        for (; j > first && less(r, *(j - 1)); --j)
            *j = *(j - 1);
        *j = r;
    }
}

// Exact order: descending x, y, z, ties by ascending index.
void SortExactly(std::vector<SortRecord>& records)
{
    RadixSortByX(records);
    SortRecord* data = records.data();
    const size_t n = records.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && data[j].x == data[i].x)
            ++j;
        if (j - i > 1)
            SortRun(data + i, data + j, ByYZ);
        i = j;
    }
}

} // namespace

std::vector<uint32_t> ComputeWeldMap(const MeshVertex* vertices, uint32_t vertexCount)
{
    std::vector<uint32_t> map(vertexCount);
    if (vertexCount == 0)
        return map;

    std::vector<SortRecord> order(vertexCount);
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        order[v] = {DescendingKey(p.x), DescendingKey(p.y), DescendingKey(p.z), v};
    }
    SortExactly(order);

    // The coordinates are read back from the keys: the records are in sort
    // order, the vertices are not, and reading them would miss the cache.
    const float eps = Math::Point::kEpsilon;
    const auto pos = [](const SortRecord& r) {
        return Math::Point(FromDescendingKey(r.x), FromDescendingKey(r.y), FromDescendingKey(r.z));
    };

    const size_t n = order.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && !(std::fabs(FromDescendingKey(order[j].x) - FromDescendingKey(order[j - 1].x)) > eps))
            ++j;
        // x of [i, j) counts as one value: order it by y and z alone.
        if (j - i > 1 && order[i].x != order[j - 1].x)
            SortRun(order.data() + i, order.data() + j, ByYZ);
        for (size_t a = i; a < j;) {
            size_t b = a + 1;
            while (b < j && !(std::fabs(FromDescendingKey(order[b].y) - FromDescendingKey(order[b - 1].y)) > eps))
                ++b;
            if (b - a > 1 && order[a].y != order[b - 1].y)
                SortRun(order.data() + a, order.data() + b, ByZ);
            a = b;
        }
        i = j;
    }

    // Runs: each record equal (2^-23 per coordinate) to its run's first one
    // is welded onto it.
    uint32_t first = order[0].index;
    Math::Point firstPosition = pos(order[0]);
    map[first] = first;
    for (size_t k = 1; k < n; ++k) {
        const uint32_t v = order[k].index;
        const Math::Point position = pos(order[k]);
        if (position == firstPosition) {
            map[v] = first;
        } else {
            first = v;
            firstPosition = position;
            map[v] = v;
        }
    }
    return map;
}

uint32_t MergeDuplicateVertices(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    if (vertexCount == 0)
        return 0;
    std::vector<uint32_t> map = ComputeWeldMap(vertices, vertexCount);

    // Compact in index order; map[v] <= v does not hold in general, so the
    // new numbers are assigned before any record moves.
    std::vector<uint32_t> renumber(vertexCount);
    uint32_t kept = 0;
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (map[v] == v)
            renumber[v] = kept++;
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        if (map[v] == v && renumber[v] != v)
            vertices[renumber[v]] = vertices[v];
    }

    for (uint32_t f = 0; f < faceCount; ++f) {
        uint32_t* corner = faces[f].vertices;
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount)
            continue;
        for (int c = 0; c < 3; ++c)
            corner[c] = renumber[map[corner[c]]];
    }
    return kept;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
