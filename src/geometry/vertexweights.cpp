#include "geometry/vertexweights.h"

#include "geometry/meshvertex.h"

#include <algorithm>

namespace Vreo {
namespace Geometry {

void VertexWeights::Build(const MeshVertex* vertices, uint32_t count, const Influences& influences)
{
    if (m_built)
        return;
    m_built = true;
    const uint32_t n = vertices != nullptr ? count : 0;
    m_ids.clear();
    std::vector<VertexInfluence> reach;
    for (const auto& influence : influences) {
        m_ids.push_back(influence.first);
        reach.push_back(influence.second);
    }
    m_starts.assign(static_cast<size_t>(n) + 1, 0);
    m_weights.clear();
    for (uint32_t v = 0; v < n; ++v) {
        m_starts[v] = static_cast<uint32_t>(m_weights.size());
        for (uint32_t slot = 0; slot < reach.size(); ++slot) {
            const float distance = Math::Distance(vertices[v].position, reach[slot].centre);
            if (distance < reach[slot].radius)
                m_weights.push_back({1.0f - distance / reach[slot].radius, slot});
        }
    }
    m_starts[n] = static_cast<uint32_t>(m_weights.size());
}

VertexWeights::List VertexWeights::GetList(uint32_t vertex) const
{
    List list;
    for (uint32_t k = m_starts[vertex]; k < m_starts[vertex + 1]; ++k)
        list.emplace_back(m_weights[k].weight, m_ids[m_weights[k].slot]);
    return list;
}

void VertexWeights::Apply(MeshVertex* vertices, uint32_t count, const Translations& translations) const
{
    if (vertices == nullptr)
        return;
    // Per influence its translation; one the map lacks adds zero.
    std::vector<Math::Point> moves(m_ids.size());
    for (size_t slot = 0; slot < m_ids.size(); ++slot) {
        const auto found = translations.find(m_ids[slot]);
        if (found != translations.end())
            moves[slot] = found->second;
    }
    const uint32_t weighted = m_built ? std::min(count, VertexCount()) : 0;
    const Weight* weights = m_weights.data();
    const uint32_t* starts = m_starts.data();
    const Math::Point* move = moves.data();
    for (uint32_t v = 0; v < weighted; ++v) {
        Math::Point offset;
        for (uint32_t k = starts[v]; k < starts[v + 1]; ++k)
            offset += move[weights[k].slot] * weights[k].weight;
        vertices[v].offset = offset;
    }
    for (uint32_t v = weighted; v < count; ++v)
        vertices[v].offset = Math::Point();
}

void VertexWeights::Free()
{
    m_ids.clear();
    m_starts.clear();
    m_starts.shrink_to_fit();
    m_weights.clear();
    m_weights.shrink_to_fit();
    m_built = false;
}

} // namespace Geometry
} // namespace Vreo
