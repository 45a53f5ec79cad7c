#pragma once

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
class Geometry;
namespace ModelFile {

// The model-file chunks of the X-ray picture settings (2020, 2021), the note text (6200),
// the reference text (9990), the IPA value (9991) and the modification counter (9998),
// stored straight into the model. `handled` is false for any other identifier. False on
// a read error (logged).
bool LoadModelValueChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled);

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
