/*
 * Turns the distance of mesh vertices from spheres of influence into weights, and the weights into
 * vertex offsets. Build fills one list per vertex and sets the flag that makes further calls
 * return at once, so other influences or another mesh take effect only after Free. Apply reads
 * those lists and overwrites the offsets, leaving the positions alone.
 */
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
    m_lists.assign(vertices != nullptr ? count : 0, List());
    for (uint32_t v = 0; v < m_lists.size(); ++v) {
        for (const auto& influence : influences) {
            const float distance = Math::Distance(vertices[v].position, influence.second.centre);
            // The strict comparison also keeps a zero radius out of the division. With radius 4
            // and distance 1 the weight is 1 - 1/4 = 0.75.
            if (distance < influence.second.radius)
                m_lists[v].emplace_back(1.0f - distance / influence.second.radius, influence.first);
        }
    }
}

void VertexWeights::Apply(MeshVertex* vertices, uint32_t count, const Translations& translations) const
{
    // The few translations as a flat table in id order (the map's own order).
    std::vector<int32_t> ids;
    std::vector<Math::Point> moves;
    ids.reserve(translations.size());
    moves.reserve(translations.size());
    for (const auto& translation : translations) {
        ids.push_back(translation.first);
        moves.push_back(translation.second);
    }
    for (uint32_t v = 0; vertices != nullptr && v < count; ++v) {
        Math::Point offset;
        if (m_built && v < m_lists.size()) {
            for (const auto& weight : m_lists[v]) {
                // The search needs ids ascending; the index it finds fits moves too, because both
                // were filled in step.
                const auto found = std::lower_bound(ids.begin(), ids.end(), weight.second);
                if (found != ids.end() && *found == weight.second)
                    offset += moves[static_cast<size_t>(found - ids.begin())] * weight.first;
            }
        }
        vertices[v].offset = offset;
    }
}

void VertexWeights::Free()
{
    m_lists.clear();
    m_lists.shrink_to_fit();
    m_built = false;
}

} // namespace Geometry
} // namespace Vreo
