#pragma once

#include "studies/studychunkreader.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Studies {

// Chunks that this version keeps unread are told apart from the next chunk as their
// readers would tell it. The length of a chunk counts each text by its UTF-16 length
// while the text is stored in 32-bit units, so a chunk whose texts hold characters beyond
// the Basic Multilingual Plane is 4 bytes per such character shorter than its length
// says. A chunk of a family that carries texts is therefore walked up to its last text,
// with the counting of the readers, and ends where its length then runs out; the chunks
// of every other family, and unknown identifiers, end where their length says.
enum class KeptChunkFraming {
    Length, // no texts (or an unknown identifier): the length is the payload
    Texts,  // walked by its texts
};

KeptChunkFraming KeptChunkFramingOf(uint32_t id);

enum class KeptChunkFrame {
    Framed,      // the payload is read whole
    Unframed,    // a text or a field runs past the end of the chunk: the chunk cannot be told apart
    FileEnds,    // the file ends inside the payload
    MemoryError, // no memory for the payload
};

// Reads the payload of a chunk of a text-carrying family into `payload`, byte for byte as
// the file holds it; the chunk reader is at its start and ends at the end of the payload.
KeptChunkFrame FrameKeptChunkByTexts(StudyChunkReader& chunk, std::vector<uint8_t>& payload);

} // namespace Studies
} // namespace Vreo
