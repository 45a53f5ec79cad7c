#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Contours {

// One piece of a plane's cut inside one face of a working mesh.
struct ClipSegment
{
    int32_t face = -1; // -1: the piece joins two vertices
    int32_t vertexA = -1;
    int32_t vertexB = -1;
    int32_t component = 0; // the chain it belongs to, 0 none
    bool onPath = false;
    bool visited = false;
    int32_t previous = -1;
    double distance = 10000.0;
    std::vector<int32_t> neighbours; // pieces sharing an end vertex
};

} // namespace Contours
} // namespace Vreo
