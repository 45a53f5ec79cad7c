#pragma once

#include "math/point.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Contours {

// The search record of one vertex: settled, allowed, the predecessor on the
// best path found and that path's cost (100000 while unreached).
struct ShortestPathVertexData
{
    uint8_t visited = 0;
    uint8_t allowed = 0;
    int32_t previous = -1;
    float distance = 100000.0f;
};

// The path search data of one mesh object: the vertex records and, per
// vertex, the distinct vertices sharing a face with it (built once).
class GeometryObjectHelperData
{
public:
    static constexpr int kPoolBlockSize = 10000000;

    // Null: empty members.
    explicit GeometryObjectHelperData(Geometry::GeometryObject* object);
    GeometryObjectHelperData(const GeometryObjectHelperData&) = delete;
    GeometryObjectHelperData& operator=(const GeometryObjectHelperData&) = delete;

    // Every record unreached and not allowed, then the corners of the region
    // faces allowed. False without an object or memory.
    bool ClearShortestPathVertexDat(const std::vector<int32_t>& region);
    // Disallows the allowed vertices behind the plane through p, q and a1,
    // moved 1.5 against its normal (a0 is not used).
    void ExcludeBeyondSegmentPlane(const Math::Point& a0, const Math::Point& a1, const Math::Point& p,
                                   const Math::Point& q);
    // Disallows the allowed vertices inside the elliptic cylinder about the
    // axis that the reference entries span; nothing when it has no width.
    void ExcludeCrownCore(const Math::Point& a0, const Math::Point& a1, const Math::Point& r0, const Math::Point& r1,
                          const Math::Point& r2, const Math::Point& r3);

    Geometry::GeometryObject* object; // not owned
    std::vector<ShortestPathVertexData> vertexData;
    Utils::MemoryBlockPool pool{kPoolBlockSize};
    std::vector<Geometry::VertexConnections> connections;
};

} // namespace Contours
} // namespace Vreo
