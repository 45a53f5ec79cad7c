// Mesh boolean: the faces both operands have, corner for corner.
#include "meshkernels/meshboolean.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::PointD;

namespace {
// A face's corners as the bits of their coordinates in ascending order, and
// whether that order is a turn of the face's own (an even permutation).
struct SortedCorners
{
    std::array<uint64_t, 9> bits;
    bool even = true;
};

using CornerBits = std::array<uint64_t, 3>;

CornerBits BitsOf(const PointD& p)
{
    CornerBits bits;
    std::memcpy(&bits[0], &p.x, sizeof(double));
    std::memcpy(&bits[1], &p.y, sizeof(double));
    std::memcpy(&bits[2], &p.z, sizeof(double));
    return bits;
}

// False for a face with a repeated or not finite corner.
bool MakeSortedCorners(const PointD p[3], SortedCorners& out)
{
    CornerBits c[3];
    for (int k = 0; k < 3; ++k) {
        if (!std::isfinite(p[k].x) || !std::isfinite(p[k].y) || !std::isfinite(p[k].z))
            return false;
        c[k] = BitsOf(p[k]);
    }
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&c](int i, int j) { return c[i] < c[j]; });
    if (c[order[0]] == c[order[1]] || c[order[1]] == c[order[2]])
        return false;
    for (int k = 0; k < 3; ++k)
        std::copy(c[order[k]].begin(), c[order[k]].end(), out.bits.begin() + 3 * k);
    out.even = order[1] == (order[0] + 1) % 3;
    return true;
}

uint64_t HashOf(const SortedCorners& corners)
{
    uint64_t h = 0x9e3779b97f4a7c15ULL;
    for (uint64_t b : corners.bits) {
        h ^= b + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdULL;
    }
    return h ^ (h >> 33);
}

bool Within(const PointD& p, const AxisBounds& bounds)
{
    return !(p.x < bounds.lo[0] || p.x > bounds.hi[0] || p.y < bounds.lo[1] || p.y > bounds.hi[1] || p.z < bounds.lo[2] ||
             p.z > bounds.hi[2]);
}
} // namespace

int MeshBoolean::SharedTwin(int face) const
{
    if (face < 0 || static_cast<size_t>(face) >= m_sharedTwins.size())
        return -1;
    return m_sharedTwins[static_cast<size_t>(face)];
}

void MeshBoolean::FindSharedFaces()
{
    m_sharedPairs.clear();
    m_sharedTwins.clear();
    if (!m_sharedFaceShortcut || m_operandA.vertexCount == 0 || m_operandB.vertexCount == 0)
        return;
    // First the vertices: A's by position in a table of open table (-1 empty), then B's
    // looked up there. Only faces whose corners all met a vertex of the other operand go on.
    const size_t vertexCount = m_vertices.size();
    std::vector<uint8_t> met(vertexCount, 0);
    {
        size_t slotCount = 16;
        while (slotCount < 2 * static_cast<size_t>(m_operandA.vertexCount))
            slotCount <<= 1;
        const size_t mask = slotCount - 1;
        std::vector<int> table(slotCount, -1);
        const auto slotOf = [mask](const CornerBits& bits) {
            uint64_t h = bits[0] * 0x9e3779b97f4a7c15ULL;
            h ^= bits[1] * 0xc2b2ae3d27d4eb4fULL + (h << 6) + (h >> 2);
            h ^= bits[2] * 0x165667b19e3779f9ULL + (h << 6) + (h >> 2);
            return static_cast<size_t>(h ^ (h >> 29)) & mask;
        };
        for (int v = m_operandA.firstVertex; v < m_operandA.firstVertex + m_operandA.vertexCount; ++v) {
            const PointD p = Position(v);
            if (!Within(p, m_operandReach[1]))
                continue;
            const CornerBits bits = BitsOf(p);
            for (size_t i = slotOf(bits);; i = (i + 1) & mask) {
                if (table[i] < 0) {
                    table[i] = v;
                    break;
                }
                if (BitsOf(Position(table[i])) == bits)
                    break;
            }
        }
        bool any = false;
        for (int v = m_operandB.firstVertex; v < m_operandB.firstVertex + m_operandB.vertexCount; ++v) {
            const PointD p = Position(v);
            if (!Within(p, m_operandReach[0]))
                continue;
            const CornerBits bits = BitsOf(p);
            for (size_t i = slotOf(bits); table[i] >= 0; i = (i + 1) & mask) {
                if (BitsOf(Position(table[i])) == bits) {
                    met[static_cast<size_t>(v)] = 1;
                    met[static_cast<size_t>(table[i])] = 1;
                    any = true;
                    break;
                }
            }
        }
        if (!any)
            return;
    }
    // The sorted corners of a face with area whose corners all met the other operand.
    const auto cornersOf = [this, &met](int f, SortedCorners& out) {
        const BooleanFace& face = m_faces[static_cast<size_t>(f)];
        if (face.removed)
            return false;
        PointD p[3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = face.face.vertices[k];
            if (v >= met.size() || met[v] == 0)
                return false;
            p[k] = Position(static_cast<int>(v));
        }
        return MakeSortedCorners(p, out) && !IsDegenerateFace(f);
    };
    // A's faces by their corners' hash: -1 for a hash that several of them have.
    struct Entry
    {
        int face;
        int matches;
        SortedCorners corners;
    };
    std::vector<Entry> entries;
    std::unordered_map<uint64_t, int> byHash;
    SortedCorners corners;
    for (int f = m_operandA.firstFace; f < m_operandA.firstFace + m_operandA.faceCount; ++f) {
        if (!cornersOf(f, corners))
            continue;
        const auto inserted = byHash.emplace(HashOf(corners), static_cast<int>(entries.size()));
        if (inserted.second)
            entries.push_back({f, 0, corners});
        else
            inserted.first->second = -1;
    }
    if (entries.empty())
        return;
    std::vector<std::pair<int, int>> found; // (entry, face of B)
    for (int g = m_operandB.firstFace; g < m_operandB.firstFace + m_operandB.faceCount; ++g) {
        if (!cornersOf(g, corners))
            continue;
        const auto match = byHash.find(HashOf(corners));
        if (match == byHash.end() || match->second < 0)
            continue;
        Entry& entry = entries[static_cast<size_t>(match->second)];
        if (entry.corners.bits != corners.bits)
            continue;
        // The orientation goes in the face's sign bit until the pair is known to be alone.
        ++entry.matches;
        found.emplace_back(match->second, entry.corners.even == corners.even ? g : -1 - g);
    }
    // A face of A that two faces of B match is no shared one.
    for (const auto& pair : found) {
        const Entry& entry = entries[static_cast<size_t>(pair.first)];
        if (entry.matches != 1)
            continue;
        const bool sameWay = pair.second >= 0;
        const int g = sameWay ? pair.second : -1 - pair.second;
        if (m_sharedTwins.empty())
            m_sharedTwins.assign(m_faces.size(), -1);
        m_sharedTwins[static_cast<size_t>(entry.face)] = g;
        m_sharedTwins[static_cast<size_t>(g)] = entry.face;
        m_sharedPairs.push_back({entry.face, g, sameWay ? 12 : 13});
    }
}

void MeshBoolean::ClassifySharedFaces()
{
    for (const SharedPair& pair : m_sharedPairs) {
        for (int f : {pair.a, pair.b}) {
            BooleanFace& face = m_faces[static_cast<size_t>(f)];
            if (!face.removed)
                face.faceClass = pair.faceClass;
        }
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
