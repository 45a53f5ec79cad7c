#pragma once

#include <cstdint>
#include <vector>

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

// zlib blocks stored with their raw (inflated) and compressed sizes: the mesh of a
// model file and the blocks inside study chunk payloads.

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
    ReadError,       // the compressed bytes are not all in the chunk or the file
    RawSizeTooLarge, // the raw size exceeds what the compressed size can inflate to
    MemoryError,
    InflateError, // zlib refused the data, or it inflates to more than the raw size
    SizeMismatch, // the data inflates to fewer bytes than the raw size
};

// Inflates the zlib stream into raw, which receives exactly rawSize bytes (its earlier
// content goes; its capacity is reused). Nothing is allocated before the raw size passed
// the check against the compressed size. Both sizes go to zlib as 32-bit values, the raw
// size with one spare byte, so a raw size of 4 GiB - 1 or more is too large.
InflateStatus InflateBlock(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize,
                           std::vector<uint8_t>& raw);

// Inflates a zlib stream piece by piece into the caller's buffers, with the checks and
// results of InflateBlock: Start, then Next for every piece (the pieces add up to the raw
// size), then Finish, which checks that the stream ends there.
class PieceInflater
{
public:
    PieceInflater(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize);
    ~PieceInflater();
    PieceInflater(const PieceInflater&) = delete;
    PieceInflater& operator=(const PieceInflater&) = delete;

    InflateStatus Start();
    // The next size bytes of the stream into out; false once the stream failed (Status()
    // tells why), and every later call fails too.
    bool Next(uint8_t* out, uint32_t size);
    InflateStatus Finish();
    InflateStatus Status() const { return m_status; }

private:
    struct Stream;
    Stream* m_stream = nullptr;
    const uint8_t* m_compressed;
    uint64_t m_compressedSize;
    uint64_t m_rawSize;
    uint64_t m_done = 0;
    InflateStatus m_status = InflateStatus::Ok;
};

// compress2 at level 1 fed piece by piece: Start with the output buffer (its capacity at
// least GetCompressBufferBound of the whole input), Add every piece, then Finish, which
// answers the compressed size. False when zlib fails; Failed() then tells whether it
// was for want of memory.
class PieceDeflater
{
public:
    PieceDeflater() = default;
    ~PieceDeflater();
    PieceDeflater(const PieceDeflater&) = delete;
    PieceDeflater& operator=(const PieceDeflater&) = delete;

    bool Start(uint8_t* out, uint32_t capacity);
    bool Add(const uint8_t* piece, uint32_t size);
    bool Finish(uint32_t& compressedSize);
    bool OutOfMemory() const { return m_outOfMemory; }

private:
    struct Stream;
    Stream* m_stream = nullptr;
    bool m_outOfMemory = false;
};

} // namespace Utils
} // namespace Vreo
