#pragma once

#include <cstdint>
#include <memory>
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

// One part of a zlib stream cut into parts that are deflated apart (level 1, raw
// deflate with no history from the parts before it, so each can be inflated on its own
// too): every part but the last ends on a byte boundary after a sync flush (the four
// bytes 00 00 FF FF), the last one ends the stream. kZlibLevelOneHeader, the parts in
// order and the big-endian Adler-32 of all their input (CombineAdler32 of the parts')
// make one stream that inflates as compress2's does.
class PartDeflater
{
public:
    PartDeflater() = default;
    ~PartDeflater();
    PartDeflater(const PartDeflater&) = delete;
    PartDeflater& operator=(const PartDeflater&) = delete;

    // The output buffer holds the bound of rawSize bytes.
    bool Start(uint32_t rawSize, bool last);
    bool Add(const uint8_t* piece, uint32_t size);
    bool Finish();
    bool OutOfMemory() const { return m_outOfMemory; }

    const uint8_t* Bytes() const { return m_out.get(); }
    uint32_t Size() const { return m_size; }
    uint32_t Adler() const { return m_adler; }
    uint64_t RawSize() const { return m_rawSize; }

private:
    struct Stream;
    Stream* m_stream = nullptr;
    std::unique_ptr<uint8_t[]> m_out;
    uint32_t m_capacity = 0;
    uint32_t m_size = 0;
    uint32_t m_adler = 1;
    uint64_t m_rawSize = 0;
    bool m_last = false;
    bool m_outOfMemory = false;
};

// The two bytes in front of a zlib stream of compress2 at level 1.
constexpr uint8_t kZlibLevelOneHeader[2] = {0x78, 0x01};

uint32_t CombineAdler32(uint32_t first, uint32_t second, uint64_t secondSize);

// The offsets just behind every run of 00 00 FF FF in data[begin, end) (the end of a
// sync flush, or bytes that look like one), in order; more than most of them answer
// most + 1 offsets.
std::vector<uint64_t> SyncFlushEnds(const uint8_t* data, uint64_t begin, uint64_t end, size_t most);

// Inflates one part of a stream of PartDeflater parts (raw deflate from the part's first
// byte) piece by piece. Finish checks that the part ends where its bytes end: the last
// part at the end of the stream, any other on a block boundary after a sync flush, with
// no byte more to inflate.
class PartInflater
{
public:
    PartInflater(const uint8_t* compressed, uint64_t compressedSize, bool last);
    ~PartInflater();
    PartInflater(const PartInflater&) = delete;
    PartInflater& operator=(const PartInflater&) = delete;

    bool Start();
    // The next size bytes of the part into out; false when the part ends before or fails.
    bool Next(uint8_t* out, uint32_t size);
    bool Finish();
    // Of the bytes inflated so far.
    uint32_t Adler() const { return m_adler; }

private:
    struct Stream;
    Stream* m_stream = nullptr;
    const uint8_t* m_compressed;
    uint64_t m_compressedSize;
    bool m_last;
    bool m_ended = false;
    bool m_failed = false;
    uint32_t m_adler = 1;
};

} // namespace Utils
} // namespace Vreo
