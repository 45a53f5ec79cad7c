#pragma once

#include "utils/boundedreader.h"
#include "utils/codepoints.h"

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// Reads one chunk payload of a model file (little-endian values) from a
// binary stream, never more than the chunk's length and never more than the
// stream holds. Every size and count is checked against both in 64 bits
// before memory is reserved for it, so a reader's memory stays bounded by
// the bytes really in the file.
//
// Failures are sticky: after the first one every read returns false. A value
// that cannot be read leaves its destination unchanged.
class ModelChunkReader : public Utils::BoundedReader
{
public:
    // From the stream's current position. available: the bytes the stream
    // holds from there, or kUnknownSize to measure them by seeking.
    ModelChunkReader(std::istream& stream, uint64_t length, uint64_t available = kUnknownSize);

    uint64_t Length() const { return Limit(); }

    // count records of recordSize bytes fit both the payload left and the
    // stream (overflow-safe), and the reader has not failed; changes nothing.
    bool CanRead(uint64_t count, uint64_t recordSize) const;
    // Moves over what is left of the payload (also after a refused value). A
    // payload that the file cuts short is skipped to the end of the file and
    // fails with EndOfStream, unless the reader had failed otherwise before.
    bool SkipRest();
};

// The bytes from the stream's read position to its end, the position left as
// it was; ModelChunkReader::kUnknownSize when the stream cannot seek.
using Utils::StreamBytesLeft;

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
