/*
 * Recomputes the digest of a model file and picks up the stored one for comparison. RunDigestPass
 * walks the chunk headers, looks each identifier up in the layout table and passes over chunks
 * that have no layout, except the stored digest itself. FeedRecords then reads a digested payload
 * in blocks and feeds it field by field to the one MD5 state that all chunks share, so the order
 * of chunks in the file matters. Matches gives its answer from the finished result.
 */
#include "geometry/modelfile/modelfiledigest.h"

#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfileformat.h"
#include "math/md5.h"
#include "utils/littleendian.h"

#include <cstring>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

// A record's size follows from its two counts: 2 bytes and 21 floats make 2 + 4 * 21 = 86. That is
// the largest row and the one the read buffer is sized for, so a larger row needs a larger buffer.
constexpr DigestRecordLayout kLayouts[] = {
    {ChunkId::ToothGeometry, 2, 21, false}, {ChunkId::Digested1000, 1, 21, false},
    {ChunkId::Digested1100, 3, 0, false},   {ChunkId::ObjectState, 6, 0, false},
    {ChunkId::Digested1410, 5, 0, false},   {ChunkId::Digested2000, 0, 9, true},
};

// Records read at once.
constexpr uint32_t kRecordsPerRead = 256;
constexpr uint64_t kFileDigestSize = 16;

// Feeds the records of a payload that holds a whole number of them.
bool FeedRecords(Math::MD5& md5, ModelChunkReader& chunk, const DigestRecordLayout& layout)
{
    const uint32_t size = layout.Size();
    unsigned char buffer[kRecordsPerRead * 86];
    static_assert(sizeof buffer >= kRecordsPerRead * 86, "the largest record is 86 bytes");
    // The caller has checked that the length divides evenly. An empty payload gives zero records
    // and succeeds.
    uint64_t records = chunk.Length() / size;
    while (records > 0) {
        const uint32_t n = records < kRecordsPerRead ? static_cast<uint32_t>(records) : kRecordsPerRead;
        if (!chunk.ReadBytes(buffer, static_cast<uint64_t>(n) * size))
            return false;
        for (uint32_t r = 0; r < n; ++r) {
            const unsigned char* record = buffer + static_cast<size_t>(r) * size;
            for (uint32_t i = 0; i < layout.bytes; ++i)
                md5.AddChar(record[i]);
            // The floats follow the bytes without padding, so in an 86-byte record the second one
            // starts at 2 + 4 = 6.
            for (uint32_t i = 0; i < layout.floats; ++i)
                md5.AddFloat(Utils::GetFloat(record + layout.bytes + 4 * i));
        }
        records -= n;
    }
    return true;
}

} // namespace

const DigestRecordLayout* FindDigestLayout(uint32_t chunkId)
{
    for (const DigestRecordLayout& layout : kLayouts) {
        if (layout.chunkId == chunkId)
            return &layout;
    }
    return nullptr;
}

bool DigestPassResult::Matches() const
{
    return status == Status::Ok && !malformed && std::memcmp(digest, fileDigest, sizeof digest) == 0;
}

DigestPassResult RunDigestPass(std::istream& stream, uint64_t fileSize)
{
    DigestPassResult result;
    // A failure left by earlier reading would make the seek fail.
    stream.clear();
    stream.seekg(0);
    if (stream.fail()) {
        result.status = DigestPassResult::Status::SeekError;
        return result;
    }
    Math::MD5 md5;
    // A file shorter than the header goes straight to Finalize: the status stays Ok and the digest
    // is that of no input.
    if (fileSize >= kHeaderSize) {
        // The header is not digested.
        stream.seekg(static_cast<std::streamoff>(kHeaderSize));
        if (stream.fail()) {
            result.status = DigestPassResult::Status::SeekError;
            return result;
        }
        ModelChunkWalker walker(stream, fileSize);
        while (walker.Next() == ModelChunkWalker::Step::Chunk) {
            const uint32_t id = walker.Id();
            const DigestRecordLayout* layout = FindDigestLayout(id);
            // The stored digest has no layout either, so it must be let through by its identifier.
            if (layout == nullptr && id != ChunkId::FileDigest)
                continue;
            if (walker.PayloadCut()) {
                result.status = DigestPassResult::Status::CutChunk;
                return result;
            }
            ModelChunkReader chunk(stream, walker.Length(), walker.PayloadAvailable());
            if (id == ChunkId::FileDigest) {
                if (walker.Length() != kFileDigestSize) {
                    result.malformed = true;
                    // The walk goes on, but the flag keeps Matches false whatever follows.
                    continue;
                }
                if (!chunk.ReadBytes(result.fileDigest, kFileDigestSize)) {
                    result.status = DigestPassResult::Status::StreamError;
                    return result;
                }
                continue;
            }
            const uint32_t size = layout->Size();
            // 172 bytes of chunk 770 are two records and pass, while 72 bytes of chunk 2000 are
            // refused although 36 divides them.
            if (layout->single ? walker.Length() != size : walker.Length() % size != 0) {
                result.malformed = true;
                continue;
            }
            // Fed only after the size check, so a malformed chunk adds nothing to the digest.
            md5.AddInt(static_cast<int32_t>(id));
            md5.AddInt(static_cast<int32_t>(walker.Length()));
            if (!FeedRecords(md5, chunk, *layout)) {
                result.status = DigestPassResult::Status::StreamError;
                return result;
            }
        }
        // A cut chunk that is not digested ends the pass like the end of the file.
        if (walker.LastStep() == ModelChunkWalker::Step::StreamError) {
            result.status = DigestPassResult::Status::StreamError;
            return result;
        }
    }
    md5.Finalize(result.digest);
    return result;
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
