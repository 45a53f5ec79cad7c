#include "utils/compression.h"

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

} // namespace Utils
} // namespace Vreo
