#pragma once

#include <cstdint>
#include <istream>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

// The digest of a model file tells whether the model is the one its maker
// wrote: an MD5 over a few chunks, compared with the 16 bytes of the
// FileDigest chunk. Each digested chunk feeds its identifier and its length
// (MD5::AddInt), then its payload record by record, each byte with AddChar
// and each float with AddFloat:
//
//   chunk   record  fields
//   770     86      2 bytes, 21 floats
//   1000    85      1 byte, 21 floats
//   1100    3       3 bytes
//   1400    6       6 bytes
//   1410    5       5 bytes
//   2000    36      9 floats (the payload is exactly one record)
//
// Every other chunk (the mesh included) is not digested.
struct DigestRecordLayout
{
    uint32_t chunkId;
    uint32_t bytes;  // fed first, one by one
    uint32_t floats; // then these
    bool single;     // the payload is exactly one record

    uint32_t Size() const { return bytes + 4 * floats; }
};

// The layout of a digested chunk; null for a chunk that is not digested.
const DigestRecordLayout* FindDigestLayout(uint32_t chunkId);

struct DigestPassResult
{
    enum class Status {
        Ok,
        SeekError,   // the stream could not be moved to the start of the file
        CutChunk,    // the file ends inside a digested chunk or the digest chunk
        StreamError, // the stream failed where the file still has bytes
    };
    Status status = Status::Ok;
    // The digest of the digested chunks.
    unsigned char digest[16] = {};
    // The last FileDigest chunk's bytes; all zero without one.
    unsigned char fileDigest[16] = {};
    // A digested chunk that is no whole number of its records, or a FileDigest
    // chunk that is not 16 bytes: the file's digest cannot be trusted.
    bool malformed = false;

    // The file is unchanged: the pass ran, nothing was malformed and the two digests are equal.
    bool Matches() const;
};

// Walks the whole file again from offset 0 (the stream's state is cleared
// first) and computes the digest. The header's four bytes are not digested.
DigestPassResult RunDigestPass(std::istream& stream, uint64_t fileSize);

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
