#pragma once

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace Vreo {
namespace Utils {

// Disjoint sets of 0 .. count - 1 whose root is each set's lowest member, so
// that a member's parent lies at or before it (finds halve their paths).
class LowestRootSets
{
public:
    explicit LowestRootSets(size_t count) : m_parent(count) { std::iota(m_parent.begin(), m_parent.end(), 0u); }

    uint32_t Find(uint32_t v)
    {
        while (m_parent[v] != v) {
            m_parent[v] = m_parent[m_parent[v]];
            v = m_parent[v];
        }
        return v;
    }
    void Join(uint32_t a, uint32_t b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
            m_parent[a < b ? b : a] = a < b ? a : b;
    }

private:
    std::vector<uint32_t> m_parent;
};

} // namespace Utils
} // namespace Vreo
