#pragma once

namespace Vreo {
namespace Geometry {

class Geometry;

// The automatic tooth measurements of keys 128 to 134 from the bracket
// records of teeth 13, 16, 23, 26, 36 and 46 and the meshes; without their
// inputs, empty placeholders under the keys the analyses read. A search that
// finds no vertex leaves its key an empty placeholder too.
void AddAutomaticToothMeasurements(Geometry& model);

} // namespace Geometry
} // namespace Vreo
