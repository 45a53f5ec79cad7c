#pragma once

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
class Geometry;
namespace ModelFile {

// The model-file chunks of the measurements: tooth measurements (2101, 2103, 2110),
// distance, point-to-plane and angle measurements (2410-2412), overbite and overjet
// (2413, 2414), guide lines (3101), symmetry points (2200) and the PAR index scores
// (4001). Each reads length bytes from the stream's position and stops at the chunk
// end; `handled` is false for any other identifier. False on a read error (logged).
bool LoadModelMeasurementChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled);

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
