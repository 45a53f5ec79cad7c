/*
 * Moves zlib blocks between chunk payloads and memory: reading checks both stored sizes before it
 * inflates, and writing compresses into a buffer of the largest size needed and then cuts it down.
 */
#include "studies/compressedblock.h"

#include "studies/studyfilereader.h"
#include "utils/compression.h"
#include "utils/resizenothrow.h"

namespace Vreo {
namespace Studies {

InflateStatus ReadCompressedBlock(StudyFileReader& reader, uint32_t compressedSize, uint32_t rawSize,
                                  std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> compressed;
    if (!reader.CanRead(compressedSize, 1)) {
        return InflateStatus::ReadError;
    }
    // Tested before the read, so a raw size beyond what the compressed bytes may yield costs no
    // allocation.
    if (rawSize > MaxInflatedSize(compressedSize)) {
        return InflateStatus::RawSizeTooLarge;
    }
    if (!reader.ReadBytes(compressed, compressedSize)) {
        return reader.GetStatus() == StudyFileReader::Status::MemoryError ? InflateStatus::MemoryError
                                                                           : InflateStatus::ReadError;
    }
    return InflateBlock(compressed.data(), compressed.size(), rawSize, raw);
}

bool CompressBlock(const uint8_t* data, uint64_t size, std::vector<uint8_t>& compressed)
{
    // The size is cast to 32 bits below, where 4294967296 would become 0.
    if (size > UINT32_MAX) {
        return false;
    }
    const uint32_t bound = Utils::GetCompressBufferBound(static_cast<uint32_t>(size));
    if (!Utils::ResizeNoThrow(compressed, bound)) {
        return false;
    }
    uint32_t compressedSize = bound;
    static const uint8_t kEmpty = 0;
    // compressedSize goes in as the room available and comes back as the bytes written. An empty
    // input may come with a null pointer, so it gets the address of a dummy byte.
    if (!Utils::CompressBuffer(compressed.data(), compressedSize, size > 0 ? data : &kEmpty,
                               static_cast<uint32_t>(size))) {
        return false;
    }
    compressed.resize(compressedSize);
    return true;
}

} // namespace Studies
} // namespace Vreo
