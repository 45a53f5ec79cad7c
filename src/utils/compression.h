#pragma once

#include <cstdint>

namespace Vreo {
namespace Utils {

// Size of a destination block that always holds the compressed form of
// sourceSize bytes (zlib's compressBound).
uint32_t GetCompressBufferBound(uint32_t sourceSize);

// zlib compress2 at level 1. destinationSize is the capacity on entry and the
// compressed size on return; false when zlib fails or the data does not fit.
bool CompressBuffer(void* destination, uint32_t& destinationSize, const void* source, uint32_t sourceSize);

// zlib uncompress. destinationSize is the capacity on entry and the size of the
// inflated data on return; false on corrupt input or a destination too small.
bool UncompressBuffer(void* destination, uint32_t& destinationSize, const void* source, uint32_t sourceSize);

} // namespace Utils
} // namespace Vreo
