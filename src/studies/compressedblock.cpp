#include "studies/compressedblock.h"

#include "studies/studyfilereader.h"
#include "utils/compression.h"

#include <new>
#include <stdexcept>

namespace Vreo {
namespace Studies {

namespace {

template <typename Vector>
bool Resize(Vector& v, uint64_t size)
{
    if (size > SIZE_MAX) {
        return false;
    }
    try {
        v.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

} // namespace

InflateStatus InflateBlock(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize,
                           std::vector<uint8_t>& raw)
{
    if (rawSize > MaxInflatedSize(compressedSize) || rawSize > UINT32_MAX || compressedSize > UINT32_MAX) {
        return InflateStatus::RawSizeTooLarge;
    }
    // One spare byte: zlib then tells a stream that inflates to more than rawSize from
    // one that ends exactly there, and the destination is never empty.
    if (!Resize(raw, rawSize + 1)) {
        raw.clear();
        return InflateStatus::MemoryError;
    }
    uint32_t size = static_cast<uint32_t>(rawSize + 1);
    static const uint8_t kEmpty = 0;
    const bool inflated = Utils::UncompressBuffer(raw.data(), size, compressedSize > 0 ? compressed : &kEmpty,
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

InflateStatus ReadCompressedBlock(StudyFileReader& reader, uint32_t compressedSize, uint32_t rawSize,
                                  std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> compressed;
    if (!reader.CanRead(compressedSize, 1)) {
        return InflateStatus::ReadError;
    }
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
    if (size > UINT32_MAX) {
        return false;
    }
    const uint32_t bound = Utils::GetCompressBufferBound(static_cast<uint32_t>(size));
    if (!Resize(compressed, bound)) {
        return false;
    }
    uint32_t compressedSize = bound;
    static const uint8_t kEmpty = 0;
    if (!Utils::CompressBuffer(compressed.data(), compressedSize, size > 0 ? data : &kEmpty,
                               static_cast<uint32_t>(size))) {
        return false;
    }
    compressed.resize(compressedSize);
    return true;
}

} // namespace Studies
} // namespace Vreo
