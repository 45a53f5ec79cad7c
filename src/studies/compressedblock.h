#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Studies {

class StudyFileReader;

// zlib blocks inside chunk payloads (meshes, texture coordinates, pictures, slices):
// written by compress2 at level 1, stored with their raw (inflated) and compressed sizes.

// Deflate cannot expand data by more than this factor (a run of 258 bytes in as little as
// a quarter of a byte), so a raw size above it is a lie of the file.
constexpr uint64_t kMaxInflateRatio = 1032;

// The largest raw size that compressedSize bytes of a zlib stream can inflate to. Since
// the compressed bytes are checked against the bytes really in the file, this bounds the
// memory of every raw buffer by a multiple of the file's size.
constexpr uint64_t MaxInflatedSize(uint64_t compressedSize)
{
    return compressedSize > UINT64_MAX / kMaxInflateRatio ? UINT64_MAX : compressedSize * kMaxInflateRatio;
}

enum class InflateStatus {
    Ok,
    ReadError,      // the compressed bytes are not all in the chunk or the file
    RawSizeTooLarge, // the raw size exceeds what the compressed size can inflate to
    MemoryError,
    InflateError, // zlib refused the data, or it inflates to more than the raw size
    SizeMismatch, // the data inflates to fewer bytes than the raw size
};

// Inflates the zlib stream into raw, which receives exactly rawSize bytes (its earlier
// content goes; its capacity is reused). Nothing is allocated before the raw size passed
// the check against the compressed size.
InflateStatus InflateBlock(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize,
                           std::vector<uint8_t>& raw);

// Reads compressedSize bytes through the reader (checked against the bytes it may read
// before any buffer is made) and inflates them as above.
InflateStatus ReadCompressedBlock(StudyFileReader& reader, uint32_t compressedSize, uint32_t rawSize,
                                  std::vector<uint8_t>& raw);

// compress2 at level 1 of size bytes into compressed (resized to the compressed size; its
// capacity is reused). False when zlib fails, memory is short or the input exceeds 4 GiB.
bool CompressBlock(const uint8_t* data, uint64_t size, std::vector<uint8_t>& compressed);

} // namespace Studies
} // namespace Vreo
