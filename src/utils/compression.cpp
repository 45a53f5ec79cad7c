#include "utils/compression.h"

#include "utils/resizenothrow.h"

#include <zlib.h>

#include <cstdint>

namespace Vreo {
namespace Utils {

uint32_t GetCompressBufferBound(uint32_t sourceSize)
{
    const uLong bound = compressBound(sourceSize);
    return bound > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bound);
}

bool CompressBuffer(void* destination, uint32_t& destinationSize, const void* source, uint32_t sourceSize)
{
    uLongf size = destinationSize;
    const int result = compress2(static_cast<Bytef*>(destination), &size, static_cast<const Bytef*>(source),
                                 sourceSize, 1);
    if (result != Z_OK) {
        return false;
    }
    destinationSize = static_cast<uint32_t>(size);
    return true;
}

bool UncompressBuffer(void* destination, uint32_t& destinationSize, const void* source, uint32_t sourceSize)
{
    uLongf size = destinationSize;
    const int result = uncompress(static_cast<Bytef*>(destination), &size, static_cast<const Bytef*>(source),
                                  sourceSize);
    if (result != Z_OK) {
        return false;
    }
    destinationSize = static_cast<uint32_t>(size);
    return true;
}

InflateStatus InflateBlock(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize,
                           std::vector<uint8_t>& raw)
{
    if (rawSize > MaxInflatedSize(compressedSize) || rawSize >= UINT32_MAX || compressedSize > UINT32_MAX) {
        return InflateStatus::RawSizeTooLarge;
    }
    // One spare byte: zlib then tells a stream that inflates to more than rawSize from
    // one that ends exactly there, and the destination is never empty.
    if (!ResizeNoThrow(raw, rawSize + 1)) {
        raw.clear();
        return InflateStatus::MemoryError;
    }
    uint32_t size = static_cast<uint32_t>(rawSize + 1);
    static const uint8_t kEmpty = 0;
    const bool inflated = UncompressBuffer(raw.data(), size, compressedSize > 0 ? compressed : &kEmpty,
                                           static_cast<uint32_t>(compressedSize));
    if (!inflated) {
        raw.clear();
        return InflateStatus::InflateError;
    }
    if (size != rawSize) {
        raw.clear();
        return size > rawSize ? InflateStatus::InflateError : InflateStatus::SizeMismatch;
    }
    raw.resize(static_cast<size_t>(rawSize));
    return InflateStatus::Ok;
}

} // namespace Utils
} // namespace Vreo
