/*
 * Works out how strongly each mesh vertex follows the controls near it, and turns the controls'
 * translations into vertex offsets. Build flattens the influences into ids, start positions and
 * weights; Apply and GetList then walk those lists through the start positions. A second Build
 * does nothing until Free has dropped the lists. Apply before Build, or after Free, sets the
 * offsets to zero.
 */
#include "geometry/objects/vertexweights.h"

#include "scene/meshvertex.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Vreo {
namespace Geometry {

void VertexWeights::Build(const MeshVertex* vertices, uint32_t count, const Influences& influences)
{
    if (m_built)
        return;
    m_built = true;
    const uint32_t n = vertices != nullptr ? count : 0;
    m_ids.clear();
    std::vector<VertexInfluence> reaches;
    for (const auto& influence : influences) {
        m_ids.push_back(influence.first);
        reaches.push_back(influence.second);
    }
    // The leading 0 makes the list one longer than the vertex count, so m_starts[v + 1] exists for
    // the last vertex too. Vertices with 2, 0 and 1 pairs give 0, 2, 2, 3.
    m_starts.assign(1, 0);
    m_starts.reserve(static_cast<size_t>(n) + 1);
    m_weights.clear();
    for (uint32_t v = 0; v < n; ++v) {
        for (uint32_t slot = 0; slot < reaches.size(); ++slot) {
            const float distance = Math::Distance(vertices[v].position, reaches[slot].centre);
            // The strict test also drops a zero radius, so the division below never sees one.
            // Distance 2 with radius 8 gives weight 0.75.
            if (distance < reaches[slot].radius)
                m_weights.push_back({1.0f - distance / reaches[slot].radius, slot});
        }
        m_starts.push_back(static_cast<uint32_t>(m_weights.size()));
    }
    m_weights.shrink_to_fit();
}

void VertexWeights::Apply(MeshVertex* vertices, uint32_t count, const Translations& translations) const
{
    if (vertices == nullptr)
        return;
    // Each slot's translation, or none when the map lacks its id.
    std::vector<Math::Point> moves(m_ids.size());
    std::vector<char> moved(m_ids.size(), 0);
    for (size_t slot = 0; slot < m_ids.size(); ++slot) {
        const auto found = translations.find(m_ids[slot]);
        if (found != translations.end()) {
            moves[slot] = found->second;
            moved[slot] = 1;
        }
    }
    const uint32_t weighted = m_built ? std::min<uint32_t>(count, GetVertexCount()) : 0;
    // Runs of vertices on up to four threads: each vertex's sum is its own, so
    // the offsets do not depend on how the vertices are split.
    const size_t parts = Utils::PartsFor(weighted, size_t(1) << 16, 4, weighted);
    if (weighted > 0)
        Utils::RunInParts(parts, [&](size_t part) {
            // Multiplying in 64 bits before dividing makes neighbouring runs meet exactly: 10
            // vertices in 4 parts start at 0, 2, 5 and 7.
            const uint32_t first = static_cast<uint32_t>(static_cast<uint64_t>(weighted) * part / parts);
            const uint32_t last = static_cast<uint32_t>(static_cast<uint64_t>(weighted) * (part + 1) / parts);
            const Weight* weight = m_weights.data() + m_starts[first];
            for (uint32_t v = first; v < last; ++v) {
                Math::Point offset;
                // The pointer is not reset per vertex: the pairs of consecutive vertices adjoin,
                // so the end of one is the start of the next.
                for (const Weight* end = m_weights.data() + m_starts[v + 1]; weight != end; ++weight) {
                    if (moved[weight->slot])
                        offset += moves[weight->slot] * weight->weight;
                }
                vertices[v].offset = offset;
            }
        });
    for (uint32_t v = weighted; v < count; ++v)
        vertices[v].offset = Math::Point();
}

void VertexWeights::Free()
{
    m_starts = std::vector<uint32_t>();
    m_weights = std::vector<Weight>();
    m_ids.clear();
    m_built = false;
}

uint32_t VertexWeights::GetVertexCount() const
{
    return m_starts.empty() ? 0 : static_cast<uint32_t>(m_starts.size() - 1);
}

VertexWeights::List VertexWeights::GetList(uint32_t v) const
{
    List list;
    if (v >= GetVertexCount())
        return list;
    for (uint32_t k = m_starts[v]; k < m_starts[v + 1]; ++k)
        list.emplace_back(m_weights[k].weight, m_ids[m_weights[k].slot]);
    return list;
}

} // namespace Geometry
} // namespace Vreo
