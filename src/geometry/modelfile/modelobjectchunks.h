#pragma once

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
class Geometry;
namespace ModelFile {

// The model-file chunks of the object names and colours (801), the object state
// (1400), a picture (6100), an attached file (6400), the region notes (5200) and the
// grid (5300). Each reads length bytes from the stream's position and stops at the
// chunk end; `handled` is false for any other identifier. False on a read error
// (logged).
bool LoadModelObjectChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled);

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
