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
// vertex follows the controls' translations; absent until built.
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
    const std::vector<List>& GetLists() const { return m_lists; }

private:
    std::vector<List> m_lists;
    bool m_built = false;
};

} // namespace Geometry
} // namespace Vreo
