#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// A double-precision working vertex of the mesh boolean and contour jobs.
// The face-subset builder overwrites newIndex and used as for MeshVertexEntry
// and takes only the position, rounded to float.
struct MeshVertexEntryD
{
    int32_t newIndex = 0;
    uint8_t used = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    MeshVertexEntryD() = default;
    MeshVertexEntryD(double px, double py, double pz) : x(px), y(py), z(pz) {}
};

} // namespace Geometry
} // namespace Vreo
