/*
 * Wraps zlib for three uses: whole blocks in one call, one zlib stream handled in pieces, and raw
 * deflate parts that can be joined into one stream. The piece and part classes keep a z_stream on
 * the heap and are driven by Start, then Add or Next any number of times, then Finish. Raw parts
 * carry no checksum of their own, so their classes keep a running Adler-32, and CombineAdler32
 * joins the values of neighbouring parts. SyncFlushEnds looks for places where such a stream may
 * be split again.
 */
#include "utils/compression.h"

#include "utils/resizenothrow.h"

#include <zlib.h>

#include <cstdint>
#include <new>

namespace Vreo {
namespace Utils {

uint32_t GetCompressBufferBound(uint32_t sourceSize)
{
    // The bound is larger than the source, so near 4 GiB it can pass 32 bits where uLong has 64;
    // it is then capped.
    const uLong bound = compressBound(sourceSize);
    return bound > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(bound);
}

bool CompressBuffer(void* destination, uint32_t& destinationSize, const void* source, uint32_t sourceSize)
{
    // zlib takes the capacity in this variable and answers the bytes written in it. The caller's
    // size is changed only on success.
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
    // Checked before memory is reserved. Excluding UINT32_MAX itself keeps rawSize + 1 within 32
    // bits.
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
    // For rawSize 100 the buffer has 101 bytes. A stream of 99 bytes gives SizeMismatch; one of
    // 101 fits but is refused by its size, and one of 102 fails inside zlib, both as InflateError.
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

namespace {

// Ends a stream of the deflater or inflater and frees it.
template <typename Stream>
void EndDeflate(Stream*& stream)
{
    // A template because each class defines its own Stream. Clearing the pointer lets a destructor
    // run after an earlier release without freeing twice.
    if (stream != nullptr) {
        deflateEnd(&stream->z);
        delete stream;
        stream = nullptr;
    }
}

template <typename Stream>
void EndInflate(Stream*& stream)
{
    if (stream != nullptr) {
        inflateEnd(&stream->z);
        delete stream;
        stream = nullptr;
    }
}

// Deflates all the bytes into the stream's output, which holds the bound of
// the whole input, so it never runs full.
bool DeflateAll(z_stream& z, const uint8_t* bytes, uint32_t size)
{
    z.next_in = const_cast<Bytef*>(bytes);
    z.avail_in = size;
    // An empty piece skips the loop, since deflate can answer Z_BUF_ERROR when it has nothing to
    // do. Output that is exactly full counts as a failure, because more may be pending inside
    // zlib.
    while (z.avail_in > 0) {
        if (deflate(&z, Z_NO_FLUSH) != Z_OK || z.avail_out == 0) {
            return false;
        }
    }
    return true;
}

// The stream's last deflate call: no more input, flushed as asked.
int DeflateEnd(z_stream& z, int flush)
{
    static const uint8_t kEmpty = 0;
    // Moves next_in off the last piece, whose memory the caller may have released since Add.
    z.next_in = const_cast<Bytef*>(&kEmpty);
    z.avail_in = 0;
    return deflate(&z, flush);
}

} // namespace

struct PieceInflater::Stream
{
    // Zeroed, so zlib finds null allocator hooks and uses its own.
    z_stream z{};
};

// Keeps a pointer and copies nothing: the compressed bytes must stay valid until Finish.
PieceInflater::PieceInflater(const uint8_t* compressed, uint64_t compressedSize, uint64_t rawSize)
    : m_compressed(compressed), m_compressedSize(compressedSize), m_rawSize(rawSize)
{
}

PieceInflater::~PieceInflater()
{
    EndInflate(m_stream);
}

InflateStatus PieceInflater::Start()
{
    if (m_rawSize > MaxInflatedSize(m_compressedSize) || m_rawSize >= UINT32_MAX || m_compressedSize > UINT32_MAX) {
        return m_status = InflateStatus::RawSizeTooLarge;
    }
    m_stream = new (std::nothrow) Stream;
    if (m_stream == nullptr) {
        return m_status = InflateStatus::MemoryError;
    }
    static const uint8_t kEmpty = 0;
    // inflateInit may look at next_in and avail_in, so they are set before it. The whole input is
    // handed over here; the later calls supply only output space.
    m_stream->z.next_in = const_cast<Bytef*>(m_compressedSize > 0 ? m_compressed : &kEmpty);
    m_stream->z.avail_in = static_cast<uInt>(m_compressedSize);
    const int result = inflateInit(&m_stream->z);
    if (result != Z_OK) {
        // After a failed init there is no zlib state to end, so the object is deleted directly.
        delete m_stream;
        m_stream = nullptr;
        return m_status = result == Z_MEM_ERROR ? InflateStatus::MemoryError : InflateStatus::InflateError;
    }
    return m_status = InflateStatus::Ok;
}

bool PieceInflater::Next(uint8_t* out, uint32_t size)
{
    if (m_status != InflateStatus::Ok || m_stream == nullptr) {
        return false;
    }
    // m_done never exceeds m_rawSize, so the subtraction cannot wrap. With 60 of 100 bytes done, a
    // request for 50 is refused before anything is written.
    if (size > m_rawSize - m_done) {
        m_status = InflateStatus::InflateError;
        return false;
    }
    z_stream& z = m_stream->z;
    z.next_out = out;
    z.avail_out = size;
    while (z.avail_out > 0) {
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            if (z.avail_out > 0) {
                // Fewer bytes than the raw size.
                m_status = InflateStatus::SizeMismatch;
                return false;
            }
            break;
        }
        // A truncated stream ends up here: with its input used up, inflate makes no progress and
        // answers Z_BUF_ERROR.
        if (result != Z_OK) {
            m_status = result == Z_MEM_ERROR ? InflateStatus::MemoryError : InflateStatus::InflateError;
            return false;
        }
    }
    m_done += size;
    return true;
}

InflateStatus PieceInflater::Finish()
{
    if (m_status != InflateStatus::Ok || m_stream == nullptr) {
        return m_status == InflateStatus::Ok ? InflateStatus::InflateError : m_status;
    }
    if (m_done != m_rawSize) {
        return m_status = InflateStatus::SizeMismatch;
    }
    // One spare byte: the stream must end here and not inflate to more.
    z_stream& z = m_stream->z;
    uint8_t spare = 0;
    z.next_out = &spare;
    z.avail_out = 1;
    // Next may have stopped on a full buffer before the stream's trailer was read, so this call
    // also makes zlib verify the Adler-32. If the end was already met, zlib answers Z_STREAM_END
    // again.
    const int result = inflate(&z, Z_FINISH);
    if (result == Z_STREAM_END && z.avail_out == 1) {
        return m_status = InflateStatus::Ok;
    }
    return m_status = result == Z_MEM_ERROR ? InflateStatus::MemoryError : InflateStatus::InflateError;
}

struct PieceDeflater::Stream
{
    z_stream z{};
};

PieceDeflater::~PieceDeflater()
{
    EndDeflate(m_stream);
}

bool PieceDeflater::Start(uint8_t* out, uint32_t capacity)
{
    m_outOfMemory = false;
    EndDeflate(m_stream);
    m_stream = new (std::nothrow) Stream;
    if (m_stream == nullptr) {
        m_outOfMemory = true;
        return false;
    }
    const int result = deflateInit(&m_stream->z, 1);
    if (result != Z_OK) {
        delete m_stream;
        m_stream = nullptr;
        m_outOfMemory = result == Z_MEM_ERROR;
        return false;
    }
    // Every Add writes on from here into the caller's buffer, which must stay valid until Finish
    // and have room for the whole compressed stream.
    m_stream->z.next_out = out;
    m_stream->z.avail_out = capacity;
    return true;
}

bool PieceDeflater::Add(const uint8_t* piece, uint32_t size)
{
    if (m_stream == nullptr) {
        return false;
    }
    return DeflateAll(m_stream->z, piece, size);
}

bool PieceDeflater::Finish(uint32_t& compressedSize)
{
    if (m_stream == nullptr) {
        return false;
    }
    // Z_OK would mean that output is still waiting for room, so only Z_STREAM_END is a complete
    // stream.
    if (DeflateEnd(m_stream->z, Z_FINISH) != Z_STREAM_END) {
        return false;
    }
    compressedSize = static_cast<uint32_t>(m_stream->z.total_out);
    return true;
}

struct PartDeflater::Stream
{
    z_stream z{};
};

PartDeflater::~PartDeflater()
{
    EndDeflate(m_stream);
}

bool PartDeflater::Start(uint32_t rawSize, bool last)
{
    m_outOfMemory = false;
    m_size = 0;
    // Gives 1, the Adler-32 of no bytes, which is the start value for Add.
    m_adler = adler32(0, nullptr, 0);
    m_rawSize = 0;
    m_last = last;
    EndDeflate(m_stream);
    m_stream = new (std::nothrow) Stream;
    if (m_stream == nullptr) {
        m_outOfMemory = true;
        return false;
    }
    // Raw deflate with compress2's window and memory: the same blocks at level 1.
    const int result = deflateInit2(&m_stream->z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (result != Z_OK) {
        delete m_stream;
        m_stream = nullptr;
        m_outOfMemory = result == Z_MEM_ERROR;
        return false;
    }
    // The bound and the flush's few bytes.
    const uLong bound = deflateBound(&m_stream->z, rawSize) + 16;
    if (bound > UINT32_MAX) {
        return false;
    }
    if (m_capacity < bound) {
        // A buffer that is large enough is kept for the next part. Otherwise the old one goes
        // first, so that both are not held at once, and a zero capacity stays true if the
        // allocation fails.
        m_out.reset();
        m_capacity = 0;
        m_out.reset(new (std::nothrow) uint8_t[bound]);
        if (!m_out) {
            m_outOfMemory = true;
            return false;
        }
        m_capacity = static_cast<uint32_t>(bound);
    }
    m_stream->z.next_out = m_out.get();
    m_stream->z.avail_out = m_capacity;
    return true;
}

bool PartDeflater::Add(const uint8_t* piece, uint32_t size)
{
    if (m_stream == nullptr) {
        return false;
    }
    m_adler = adler32(m_adler, piece, size);
    m_rawSize += size;
    return DeflateAll(m_stream->z, piece, size);
}

bool PartDeflater::Finish()
{
    if (m_stream == nullptr) {
        return false;
    }
    z_stream& z = m_stream->z;
    // A sync flush ends the part on a byte boundary with an empty stored block and leaves the
    // stream open, so the next part's bytes can follow directly. Z_FINISH writes the final block.
    const int result = DeflateEnd(z, m_last ? Z_FINISH : Z_SYNC_FLUSH);
    // A sync flush must have room left, or more output may be pending.
    const bool done = m_last ? result == Z_STREAM_END : result == Z_OK && z.avail_out > 0;
    // Read before EndDeflate frees the z_stream. The output buffer itself is kept.
    m_size = static_cast<uint32_t>(z.total_out);
    EndDeflate(m_stream);
    return done;
}

// Needs no data, just the raw (not compressed) length of the second part. The order of the two
// checksums matters.
uint32_t CombineAdler32(uint32_t first, uint32_t second, uint64_t secondSize)
{
    return static_cast<uint32_t>(adler32_combine64(first, second, static_cast<z_off64_t>(secondSize)));
}

std::vector<uint64_t> SyncFlushEnds(const uint8_t* data, uint64_t begin, uint64_t end, size_t most)
{
    std::vector<uint64_t> ends;
    for (uint64_t i = begin; i + 4 <= end; ++i) {
        // A marker is 00 00 FF FF. This byte would be the fourth of one starting at i and the
        // third of one starting at i + 1, so a value other than FF rules out both.
        if (data[i + 3] != 0xFF) {
            ++i; // neither i nor i + 1 starts one
            continue;
        }
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0xFF) {
            // The offset is the one just past the marker: found at 10, it gives 14. Compressed
            // data can hold these four bytes by chance, so the results are candidates.
            ends.push_back(i + 4);
            // Stops with most + 1 entries, which tells the caller that the limit was passed.
            if (ends.size() > most) {
                break;
            }
            i += 3;
        }
    }
    return ends;
}

struct PartInflater::Stream
{
    z_stream z{};
};

PartInflater::PartInflater(const uint8_t* compressed, uint64_t compressedSize, bool last)
    : m_compressed(compressed), m_compressedSize(compressedSize), m_last(last)
{}

PartInflater::~PartInflater()
{
    EndInflate(m_stream);
}

bool PartInflater::Start()
{
    m_adler = adler32(0, nullptr, 0);
    // Even a part without raw bytes holds a block end or a flush, so an empty one is refused.
    if (m_compressedSize == 0 || m_compressedSize > UINT32_MAX) {
        m_failed = true;
        return false;
    }
    m_stream = new (std::nothrow) Stream;
    if (m_stream == nullptr) {
        m_failed = true;
        return false;
    }
    m_stream->z.next_in = const_cast<Bytef*>(m_compressed);
    m_stream->z.avail_in = static_cast<uInt>(m_compressedSize);
    // Negative window bits select raw deflate, without zlib header or trailer.
    if (inflateInit2(&m_stream->z, -MAX_WBITS) != Z_OK) {
        delete m_stream;
        m_stream = nullptr;
        m_failed = true;
        return false;
    }
    return true;
}

bool PartInflater::Next(uint8_t* out, uint32_t size)
{
    // Once the stream has ended, a further call fails the part, even for zero bytes.
    if (m_failed || m_ended || m_stream == nullptr) {
        m_failed = true;
        return false;
    }
    z_stream& z = m_stream->z;
    z.next_out = out;
    z.avail_out = size;
    while (z.avail_out > 0) {
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            m_ended = true;
            break;
        }
        // Z_BUF_ERROR: the part's bytes ran out first.
        if (result != Z_OK) {
            m_failed = true;
            return false;
        }
    }
    if (z.avail_out > 0) {
        m_failed = true;
        return false;
    }
    // Reached only when the piece was filled completely, so the checksum covers just delivered
    // bytes.
    m_adler = adler32(m_adler, out, size);
    return true;
}

bool PartInflater::Finish()
{
    if (m_failed || m_stream == nullptr) {
        return false;
    }
    z_stream& z = m_stream->z;
    uint8_t spare = 0;
    if (m_last) {
        if (!m_ended) {
            z.next_out = &spare;
            z.avail_out = 1;
            if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.avail_out != 1) {
                return false;
            }
        }
        // Bytes left after the end of the stream make the part invalid.
        return z.avail_in == 0;
    }
    if (m_ended) {
        return false; // a part before the last must not end the stream
    }
    // The rest of the part's bytes hold only block ends and the flush: no byte comes out,
    // and they run out just on a block boundary.
    while (z.avail_in > 0) {
        z.next_out = &spare;
        z.avail_out = 1;
        // Z_BLOCK makes inflate return at each block boundary, so the loop steps over the block
        // ends one at a time.
        const int result = inflate(&z, Z_BLOCK);
        if (z.avail_out != 1 || (result != Z_OK && result != Z_BUF_ERROR)) {
            return false;
        }
        // No progress is possible any more; without the break the loop would not end.
        if (result == Z_BUF_ERROR) {
            break;
        }
    }
    // 128: at a block boundary; 64 would be the last block; the low bits the bits left over.
    return z.avail_in == 0 && z.data_type == 128;
}

} // namespace Utils
} // namespace Vreo
