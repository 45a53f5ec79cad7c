// A crown-only intraoral scan, as segmentation tools and laboratories export
// one: the sample arches' crowns, each its own piece with an open margin,
// no gum between them.
#pragma once

#include "math/geometryobjectpoint.h"
#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
} // namespace Geometry
} // namespace Vreo

namespace CrownScan {

struct Crown
{
    int32_t toothIndex = 0; // 0..31
    // Ten points round the crown, in order, each on a vertex of the crown a
    // fifth of the way from its margin to its tip (near the margin, as users
    // pick), clear of the contacts.
    std::vector<Vreo::Math::GeometryObjectPoint> picks;
    Vreo::Math::Point tip; // the crown's top, on its axis
    Vreo::Math::Point base; // the crown's root end, on its axis
    uint32_t faceCount = 0;
};

struct Jaw
{
    int32_t typeCode = 0;
    uint32_t faceCount = 0; // of the jaw object
    Vreo::Math::Point centre; // of its bounding box
    std::vector<Crown> crowns;
};

struct Scan
{
    Jaw upper;
    Jaw lower;
};

// Appends the two jaws (type codes 0x0 and 0x10000) to the model: the 14
// crowns of each sample arch of about trianglesPerArch triangles, moved by
// shift.
Scan AddCrownScan(Vreo::Geometry::Geometry& model, uint32_t trianglesPerArch,
                  const Vreo::Math::Point& shift = Vreo::Math::Point(0.0f, 0.0f, 0.0f));

// The two jaws written as binary STL files (the sample scan's file names)
// into the folder; false when a file cannot be written.
bool WriteCrownScan(const std::wstring& folder, uint32_t trianglesPerArch, Scan& scan,
                    const Vreo::Math::Point& shift = Vreo::Math::Point(0.0f, 0.0f, 0.0f));

// The pieces of an object: its faces joined at shared corners.
size_t Pieces(const Vreo::Geometry::GeometryObject& object);

} // namespace CrownScan
