#pragma once

#include "math/point.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

struct MeshVertex;

// The reach of one control (a tooth) over the vertices of a jaw object.
struct VertexInfluence
{
    Math::Point centre;
    float radius = 0.0f;
};

// Per vertex of one object, the (weight, control id) pairs with which the
// vertex follows the controls' translations; absent until built. The pairs
// of all vertices are one flat list, vertex after vertex.
class VertexWeights
{
public:
    using Influences = std::map<int32_t, VertexInfluence>;
    using Translations = std::map<int32_t, Math::Point>;
    using List = std::vector<std::pair<float, int32_t>>;

    // Once: for every vertex and every influence (ascending id) within its
    // radius, (1 - distance / radius, id). Does nothing when built already.
    void Build(const MeshVertex* vertices, uint32_t count, const Influences& influences);
    // Every vertex's offset becomes the sum of weight x translation over
    // its pairs whose id the map holds; zero without weights.
    void Apply(MeshVertex* vertices, uint32_t count, const Translations& translations) const;
    // Without weights again.
    void Free();

    bool IsBuilt() const { return m_built; }
    // The vertices the weights were built for.
    uint32_t GetVertexCount() const;
    // The pairs of vertex v, in ascending id.
    List GetList(uint32_t v) const;

private:
    // A pair of the flat list: the weight and the influence's slot in m_ids.
    struct Weight
    {
        float weight;
        uint32_t slot;
    };
    // Vertex v's pairs are m_weights[m_starts[v]] to m_weights[m_starts[v + 1]].
    std::vector<uint32_t> m_starts;
    std::vector<Weight> m_weights;
    std::vector<int32_t> m_ids; // ascending
    bool m_built = false;
};

} // namespace Geometry
} // namespace Vreo
