#pragma once

#include "utils/compression.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Studies {

class StudyFileReader;

// zlib blocks inside chunk payloads (meshes, texture coordinates, pictures, slices):
// written by compress2 at level 1, stored with their raw (inflated) and compressed sizes.
// The inflating side (utils/compression.h) serves the model file's mesh too.
using Utils::InflateBlock;
using Utils::InflateStatus;
using Utils::kMaxInflateRatio;
using Utils::MaxInflatedSize;

// Reads compressedSize bytes through the reader (checked against the bytes it may read
// before any buffer is made) and inflates them with InflateBlock.
InflateStatus ReadCompressedBlock(StudyFileReader& reader, uint32_t compressedSize, uint32_t rawSize,
                                  std::vector<uint8_t>& raw);

// compress2 at level 1 of size bytes into compressed (resized to the compressed size; its
// capacity is reused). False when zlib fails, memory is short or the input exceeds 4 GiB.
bool CompressBlock(const uint8_t* data, uint64_t size, std::vector<uint8_t>& compressed);

} // namespace Studies
} // namespace Vreo
