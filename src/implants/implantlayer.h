#pragma once

#include "geometry/meshface.h"
#include "geometry/meshvertex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Implants {

// One layer mesh of an implant's shape (the body, the hole it needs, an
// insert, an abutment, ...), in the implant's own frame.
struct ImplantLayer
{
    std::vector<Geometry::MeshVertex> vertices;
    std::vector<Geometry::MeshFace> faces;

    // The library's shape values of the layer.
    uint32_t segments = 0; // "NumberOfSegments"
    double offset = 0.0;   // "Offset"
    std::vector<double> radius; // "RadiusVector"
    std::vector<double> height; // "HeightVector"
    double topSegmentAngle = 0.0; // "TopSegmentAngle"
    double secondValue = 0.0;
    double optionalValue = 0.0;
    bool optionalSet = false;
    // A layer the implant's safety zone fills; made again when the implant is generated.
    bool safetyZone = false;
    // The guiding layer's (key 9) own values.
    int32_t guideValue = 0;
    bool guideFlag = false;
    std::wstring fileName; // "FileName", as the library gave it
    // The layer's mesh data as stored; the vertices and faces are made from it.
    std::vector<uint8_t> meshData;

    void SetOptionalValue(double value)
    {
        optionalValue = value;
        optionalSet = true;
    }

    uint32_t GetVertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    uint32_t GetFaceCount() const { return static_cast<uint32_t>(faces.size()); }
};

} // namespace Implants
} // namespace Vreo
