/*
 * Turns a mesh into one zlib stream of packed faces and vertices, behind a header of counts and
 * sizes, and back again. An encode runs Begin, AddPiece for each filled piece and Finish, or
 * JoinParts over parts deflated apart; Write then stores what the encoder holds. ReadMeshBlock
 * checks the header and fetches the bytes, and InflateMeshBlock or DecodeMeshBlock pass the
 * records on through sinks. MeshParts fixes where a stream is divided, so one written in those
 * parts can be inflated in parts at once; otherwise a single pass does it.
 */
#include "studies/meshblock.h"

#include "studies/compressedblock.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/littleendian.h"
#include "utils/resizenothrow.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace Vreo {
namespace Studies {

using Utils::Put32;
using Utils::PutFloat;
using Utils::ResizeNoThrow;

namespace {

// The checks that come before any buffer for the mesh is made.
bool HeaderConsistent(const MeshBlockHeader& header, MeshFaceLayout layout)
{
    // With 14-byte faces and 12-byte vertices, 2 faces and 4 vertices need 28 + 48 = 76 bytes, and
    // a different raw size is refused. The second test bounds the raw size by the compressed size,
    // so a small block cannot call for huge buffers.
    return header.rawSize == MeshRawSize(header.faceCount, header.vertexCount, layout)
        && header.rawSize <= MaxInflatedSize(header.compressedSize);
}

// Records per piece on the way to or from zlib: small enough to stay in the cache.
constexpr uint32_t kPieceRecords = 4096;

// About 3.5 MB of packed faces a part: 24 parts for a jaw of 4M faces.
constexpr uint32_t kMeshPartRecords = 1u << 18;
std::atomic<uint32_t> g_partRecords{0};

} // namespace

uint32_t MeshPartRecords()
{
    const uint32_t records = g_partRecords.load();
    return records != 0 ? records : kMeshPartRecords;
}

void SetMeshPartRecords(uint32_t records)
{
    // Zero brings back kMeshPartRecords. A block divided by another size can still be read: when
    // its parts do not fit, InflateMesh takes the stream in one pass.
    g_partRecords.store(records);
}

std::vector<MeshPart> MeshParts(uint32_t faceCount, uint32_t vertexCount)
{
    const uint32_t size = MeshPartRecords();
    std::vector<MeshPart> parts;
    if (faceCount <= size && vertexCount <= size) {
        // One part: the stream compress2 makes.
        MeshPart whole;
        // This count covers the faces alone, although the one stream holds the vertices too.
        // InflateMeshInParts goes no further with fewer than two parts.
        whole.count = faceCount;
        return {whole};
    }
    // Faces and vertices never share a part here. With a size of 4, 10 faces and 3 vertices give
    // faces 0-3, 4-7 and 8-9, then vertices 0-2. A count of zero gives no part.
    for (const bool faces : {true, false}) {
        const uint32_t count = faces ? faceCount : vertexCount;
        // The step is cut to what is left, so first ends exactly on count and cannot wrap near
        // 2^32.
        for (uint32_t first = 0; first < count; first += std::min(size, count - first)) {
            MeshPart part;
            part.faces = faces;
            part.first = first;
            part.count = std::min(size, count - first);
            parts.push_back(part);
        }
    }
    return parts;
}

uint64_t MeshRawSize(uint64_t faceCount, uint64_t vertexCount, MeshFaceLayout layout)
{
    // Both counts are below 2^32, so neither product nor the sum overflows 64 bits.
    return faceCount * static_cast<uint64_t>(layout) + vertexCount * kMeshVertexSize;
}

MeshBlockEncoder::Result MeshBlockEncoder::Encode(const MeshBlockFace* faces, uint32_t faceCount,
                                                  const Math::Point* vertices, uint32_t vertexCount,
                                                  MeshFaceLayout layout)
{
    return EncodeFrom([faces](uint32_t i) -> const MeshBlockFace& { return faces[i]; }, faceCount,
                      [vertices](uint32_t i) -> const Math::Point& { return vertices[i]; }, vertexCount, layout);
}

// Prepares one stream and must succeed before AddPiece or Finish, which use m_deflater unchecked.
// The header is cleared first, so after a failure here it holds no counts of an earlier mesh.
MeshBlockEncoder::Result MeshBlockEncoder::Begin(uint64_t rawSize, MeshFaceLayout layout)
{
    m_header = MeshBlockHeader();
    m_deflater.reset();
    // The header keeps the raw size in 32 bits, so this test also makes the later casts lossless.
    if (rawSize > UINT32_MAX) {
        return Result::TooLarge;
    }
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    // Sized for faces, which pack into 13 or 14 bytes; the 12 bytes of a vertex fit as well.
    if (!ResizeNoThrow(m_piece, static_cast<size_t>(kPieceRecords) * faceSize)) {
        return Result::PackMemoryError;
    }
    // Room for the worst case is taken at once, since the deflater is given this buffer with a
    // fixed capacity.
    if (!ReserveCompressed(Utils::GetCompressBufferBound(static_cast<uint32_t>(rawSize)))) {
        return Result::CompressMemoryError;
    }
    m_deflater.reset(new (std::nothrow) Utils::PieceDeflater());
    if (!m_deflater) {
        return Result::CompressMemoryError;
    }
    if (!m_deflater->Start(m_compressed.get(), m_capacity)) {
        // The reason has to be read before the reset destroys the deflater.
        const bool outOfMemory = m_deflater->OutOfMemory();
        m_deflater.reset();
        return outOfMemory ? Result::CompressMemoryError : Result::CompressError;
    }
    return Result::Ok;
}

// Feeds the first bytes of m_piece to the stream. A failure drops the deflater, so neither
// AddPiece nor Finish may follow without a new Begin.
bool MeshBlockEncoder::AddPiece(uint32_t bytes)
{
    if (m_deflater->Add(m_piece.data(), bytes)) {
        return true;
    }
    m_deflater.reset();
    return false;
}

// Closes the stream and frees the deflater either way. The header is filled in on success alone,
// so the counts are not paired with a broken stream.
MeshBlockEncoder::Result MeshBlockEncoder::Finish(uint32_t faceCount, uint32_t vertexCount, uint64_t rawSize)
{
    uint32_t compressedSize = 0;
    const bool finished = m_deflater->Finish(compressedSize);
    m_deflater.reset();
    if (!finished) {
        return Result::CompressError;
    }
    m_header.faceCount = faceCount;
    m_header.vertexCount = vertexCount;
    m_header.rawSize = static_cast<uint32_t>(rawSize);
    m_header.compressedSize = compressedSize;
    return Result::Ok;
}

// Makes one zlib stream of parts deflated apart. Expects at least one part, in stream order, with
// results telling how each went; the first failure in that order is returned.
MeshBlockEncoder::Result MeshBlockEncoder::JoinParts(const std::vector<std::unique_ptr<Utils::PartDeflater>>& parts,
                                                     const std::vector<Result>& results, uint32_t faceCount,
                                                     uint32_t vertexCount, uint64_t rawSize)
{
    for (const Result result : results) {
        if (result != Result::Ok) {
            return result;
        }
    }
    // The zlib header, the parts, the Adler-32 of the whole input.
    uint64_t size = sizeof Utils::kZlibLevelOneHeader + 4;
    // The checksum of the whole is built from those of the parts without reading the input again;
    // each step needs the raw length of the part appended.
    uint32_t adler = parts.front()->Adler();
    for (size_t p = 0; p < parts.size(); ++p) {
        size += parts[p]->Size();
        if (p > 0) {
            adler = Utils::CombineAdler32(adler, parts[p]->Adler(), parts[p]->RawSize());
        }
    }
    if (size > UINT32_MAX) {
        return Result::TooLarge;
    }
    if (!ReserveCompressed(static_cast<uint32_t>(size))) {
        return Result::CompressMemoryError;
    }
    uint8_t* out = m_compressed.get();
    std::memcpy(out, Utils::kZlibLevelOneHeader, sizeof Utils::kZlibLevelOneHeader);
    out += sizeof Utils::kZlibLevelOneHeader;
    for (const std::unique_ptr<Utils::PartDeflater>& part : parts) {
        std::memcpy(out, part->Bytes(), part->Size());
        out += part->Size();
    }
    // zlib stores this checksum with the highest byte first: 0x01020304 becomes 01 02 03 04.
    const uint8_t trailer[4] = {static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
                                static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)};
    std::memcpy(out, trailer, 4);
    m_header.faceCount = faceCount;
    m_header.vertexCount = vertexCount;
    m_header.rawSize = static_cast<uint32_t>(rawSize);
    m_header.compressedSize = static_cast<uint32_t>(size);
    return Result::Ok;
}

// The buffer only grows, and its contents are lost when it does. A smaller request reuses it, so
// m_capacity may exceed the size in the header.
bool MeshBlockEncoder::ReserveCompressed(uint32_t size)
{
    if (m_capacity >= size) {
        return true;
    }
    // The old buffer goes first, so the two never take memory together; the zero capacity keeps a
    // failed allocation from passing for a usable buffer.
    m_compressed.reset();
    m_capacity = 0;
    m_compressed.reset(new (std::nothrow) uint8_t[size]);
    if (!m_compressed) {
        return false;
    }
    m_capacity = size;
    return true;
}

uint32_t MeshBlockEncoder::PieceRecords()
{
    return kPieceRecords;
}

// Three vertex indices at 0, 4 and 8 and the flags at 12 make 13 bytes, or 14 with the attribute;
// out must have room for them.
void MeshBlockEncoder::PackFace(uint8_t* out, const MeshBlockFace& face, bool withAttribute)
{
    Put32(out, face.vertices[0]);
    Put32(out + 4, face.vertices[1]);
    Put32(out + 8, face.vertices[2]);
    out[12] = face.flags;
    if (withAttribute) {
        out[13] = face.attribute;
    }
}

void MeshBlockEncoder::PackVertex(uint8_t* out, const Math::Point& vertex)
{
    PutFloat(out, vertex.x);
    PutFloat(out + 4, vertex.y);
    PutFloat(out + 8, vertex.z);
}

// The field order is the one ReadMeshBlock expects. An empty block has no bytes to write, and its
// buffer may be null. The first failed write ends the chain, and what went out before it stays
// written.
bool MeshBlockEncoder::Write(StudyFileWriter& writer) const
{
    return writer.WriteU32(m_header.faceCount) && writer.WriteU32(m_header.vertexCount)
        && writer.WriteU32(m_header.rawSize) && writer.WriteU32(m_header.compressedSize)
        && (m_header.compressedSize == 0 || writer.WriteBytes(m_compressed.get(), m_header.compressedSize));
}

void MeshBlockEncoder::Release()
{
    m_header = MeshBlockHeader();
    // clear() would keep the allocation; swapping with a temporary frees it.
    std::vector<uint8_t>().swap(m_piece);
    m_compressed.reset();
    m_capacity = 0;
}

// Only failed reads have a number; size, memory and stream errors give 0. The raw size is read
// before the compressed size yet has the higher number, 10 against 9.
int MeshBlockReadErrorNumber(MeshBlockStatus status)
{
    switch (status) {
    case MeshBlockStatus::FaceCountUnreadable:
        return 7;
    case MeshBlockStatus::VertexCountUnreadable:
        return 8;
    case MeshBlockStatus::CompressedSizeUnreadable:
        return 9;
    case MeshBlockStatus::RawSizeUnreadable:
        return 10;
    case MeshBlockStatus::CompressedBytesUnreadable:
        return 11;
    default:
        return 0;
    }
}

// block.header is set last, so it changes on success alone; block.compressed may already have been
// altered by a failed read.
MeshBlockStatus ReadMeshBlock(StudyFileReader& reader, MeshFaceLayout layout, StoredMeshBlock& block)
{
    MeshBlockHeader header;
    if (!reader.ReadU32(header.faceCount)) {
        return MeshBlockStatus::FaceCountUnreadable;
    }
    if (!reader.ReadU32(header.vertexCount)) {
        return MeshBlockStatus::VertexCountUnreadable;
    }
    if (!reader.ReadU32(header.rawSize)) {
        return MeshBlockStatus::RawSizeUnreadable;
    }
    if (!reader.ReadU32(header.compressedSize)) {
        return MeshBlockStatus::CompressedSizeUnreadable;
    }
    // Tested before ReadBytes, so a size beyond what the reader can deliver asks for no memory.
    if (!reader.CanRead(header.compressedSize, 1)) {
        return MeshBlockStatus::CompressedBytesUnreadable;
    }
    if (!HeaderConsistent(header, layout)) {
        return MeshBlockStatus::SizeMismatch;
    }
    if (!reader.ReadBytes(block.compressed, header.compressedSize)) {
        return reader.GetStatus() == StudyFileReader::Status::MemoryError ? MeshBlockStatus::MemoryError
                                                                           : MeshBlockStatus::CompressedBytesUnreadable;
    }
    block.header = header;
    return MeshBlockStatus::Ok;
}

namespace {

// A mismatch found while inflating counts as a damaged stream; MeshBlockStatus::SizeMismatch is
// left to sizes that are refused as such.
MeshBlockStatus MeshStatusOf(InflateStatus status)
{
    switch (status) {
    case InflateStatus::Ok:
        return MeshBlockStatus::Ok;
    case InflateStatus::MemoryError:
        return MeshBlockStatus::MemoryError;
    case InflateStatus::RawSizeTooLarge:
        return MeshBlockStatus::SizeMismatch;
    case InflateStatus::ReadError:
    case InflateStatus::InflateError:
    case InflateStatus::SizeMismatch:
        break;
    }
    return MeshBlockStatus::UncompressError;
}

// Where the parts of MeshParts begin in a stream written in parts: behind the zlib
// header and behind each sync flush. Empty when the flush points are not one a part.
std::vector<uint64_t> PartStarts(const uint8_t* compressed, uint64_t compressedSize, size_t partCount)
{
    // Accepts a plain zlib header: method 8, a window of at most 32 KB, no preset dictionary, and
    // both bytes together a multiple of 31. 78 01 passes, as 0x7801 is 30721 = 31 * 991. Below 6
    // bytes there is no room for header and checksum.
    if (compressedSize < 2 + 4 || (compressed[0] & 0x0F) != 8 || (compressed[0] >> 4) > 7 ||
        (compressed[1] & 0x20) != 0 || ((compressed[0] << 8) | compressed[1]) % 31 != 0) {
        return {};
    }
    // The bytes between the header and the Adler-32, looked through in ranges at once.
    const uint64_t begin = 2;
    const uint64_t end = compressedSize - 4;
    const size_t ranges = Utils::PartsFor(static_cast<size_t>(end - begin), 1u << 20, 16, SIZE_MAX);
    std::vector<std::vector<uint64_t>> found(ranges);
    Utils::RunInParts(ranges, [&](size_t r) {
        // Neighbouring ranges share their border, so no byte is left out: 10 bytes from 2 in 3
        // ranges give 2-5, 5-8 and 8-12. The flush marker 00 00 FF FF has four bytes, so three
        // more catch one that begins on a range's last byte.
        const uint64_t from = begin + (end - begin) * r / ranges;
        const uint64_t to = begin + (end - begin) * (r + 1) / ranges;
        // A flush that begins in this range may end in the next one.
        found[r] = Utils::SyncFlushEnds(compressed, from, std::min(end, to + 3), partCount - 1);
    });
    std::vector<uint64_t> starts{begin};
    for (const std::vector<uint64_t>& ends : found) {
        starts.insert(starts.end(), ends.begin(), ends.end());
    }
    // The marker's bytes can also occur by chance in compressed data, and a stream written in one
    // piece may have no flushes. When the count is off, the caller falls back to one pass.
    if (starts.size() != partCount || starts.back() >= end) {
        return {};
    }
    starts.push_back(end);
    return starts;
}

// The stream inflated in its parts at once, each run of records passed on as it comes.
// False when the stream is not one of parts where MeshParts puts them, or anything in it
// is amiss: the caller then inflates it in one, which tells what.
bool InflateMeshInParts(const MeshBlockHeader& header, const uint8_t* compressed, MeshFaceLayout layout,
                        const MeshPieceSink& faces, const MeshPieceSink& vertices)
{
    const std::vector<MeshPart> parts = MeshParts(header.faceCount, header.vertexCount);
    if (parts.size() < 2) {
        return false;
    }
    const std::vector<uint64_t> starts = PartStarts(compressed, header.compressedSize, parts.size());
    if (starts.empty()) {
        return false;
    }
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    std::vector<uint32_t> adlers(parts.size(), 1);
    std::atomic<bool> failed{false};
    Utils::RunInParts(parts.size(), [&](size_t p) {
        if (failed.load()) {
            return;
        }
        const MeshPart& part = parts[p];
        const uint32_t recordSize = part.faces ? faceSize : static_cast<uint32_t>(kMeshVertexSize);
        const MeshPieceSink& sink = part.faces ? faces : vertices;
        std::unique_ptr<uint8_t[]> piece(new (std::nothrow) uint8_t[static_cast<size_t>(kPieceRecords) * faceSize]);
        Utils::PartInflater inflater(compressed + starts[p], starts[p + 1] - starts[p], p + 1 == parts.size());
        bool ok = piece != nullptr && inflater.Start();
        for (uint32_t first = part.first; ok && first < part.first + part.count;) {
            const uint32_t n = std::min(kPieceRecords, part.first + part.count - first);
            // first counts within all faces or all vertices, so sinks running at once get separate
            // ranges of records. A refusal by the sink fails the part too; the single pass then
            // finds out which error it was.
            ok = inflater.Next(piece.get(), n * recordSize) && sink(first, n, piece.get()) && !failed.load();
            first += n;
        }
        if (!ok || !inflater.Finish()) {
            failed.store(true);
            return;
        }
        adlers[p] = inflater.Adler();
    });
    if (failed.load()) {
        return false;
    }
    // Parts that inflate well are not enough: the checksum over all of them, joined in stream
    // order, must equal the one in the last four bytes.
    uint32_t adler = adlers[0];
    for (size_t p = 1; p < parts.size(); ++p) {
        const uint32_t recordSize = parts[p].faces ? faceSize : static_cast<uint32_t>(kMeshVertexSize);
        adler = Utils::CombineAdler32(adler, adlers[p], static_cast<uint64_t>(parts[p].count) * recordSize);
    }
    const uint8_t* trailer = compressed + header.compressedSize - 4;
    const uint32_t stored = (static_cast<uint32_t>(trailer[0]) << 24) | (static_cast<uint32_t>(trailer[1]) << 16) |
                            (static_cast<uint32_t>(trailer[2]) << 8) | trailer[3];
    return adler == stored;
}

MeshBlockStatus InflateMesh(const MeshBlockHeader& header, const uint8_t* compressed, MeshFaceLayout layout,
                            const MeshPieceSink& faces, const MeshPieceSink& vertices,
                            MeshRecordOrder order = MeshRecordOrder::FacesFirst,
                            MeshSinkCalls calls = MeshSinkCalls::InOrder)
{
    if (!HeaderConsistent(header, layout)) {
        return MeshBlockStatus::SizeMismatch;
    }
    // MeshParts puts faces first, so the other order takes the single pass. When this attempt
    // fails, the sinks may have had records already and get them again from 0, so they must bear
    // repeats.
    if (calls == MeshSinkCalls::AtOnce && order == MeshRecordOrder::FacesFirst &&
        InflateMeshInParts(header, compressed, layout, faces, vertices)) {
        return MeshBlockStatus::Ok;
    }
    Utils::PieceInflater inflater(compressed, header.compressedSize, header.rawSize);
    if (inflater.Start() != InflateStatus::Ok) {
        return MeshStatusOf(inflater.Status());
    }
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    std::unique_ptr<uint8_t[]> piece(new (std::nothrow) uint8_t[kPieceRecords * faceSize]);
    if (!piece) {
        return MeshBlockStatus::MemoryError;
    }
    // A refusal is kept back until the stream has been inflated to its end, so a damaged stream is
    // reported as such rather than as IndexOutOfRange.
    bool indicesInRange = true;
    // Runs of count records of recordSize bytes each to the sink; after a refusal the
    // stream is only inflated.
    const auto pass = [&](uint32_t count, uint32_t recordSize, const MeshPieceSink& sink) {
        for (uint32_t first = 0; first < count;) {
            // 10000 records go in runs of 4096, 4096 and 1808.
            const uint32_t n = std::min(kPieceRecords, count - first);
            if (!inflater.Next(piece.get(), n * recordSize)) {
                return false;
            }
            if (indicesInRange && !sink(first, n, piece.get())) {
                indicesInRange = false;
            }
            first += n;
        }
        return true;
    };
    const auto passFaces = [&] { return pass(header.faceCount, faceSize, faces); };
    const auto passVertices = [&] { return pass(header.vertexCount, static_cast<uint32_t>(kMeshVertexSize), vertices); };
    const bool passed = order == MeshRecordOrder::FacesFirst ? passFaces() && passVertices()
                                                             : passVertices() && passFaces();
    if (!passed) {
        return MeshStatusOf(inflater.Status());
    }
    const InflateStatus finished = inflater.Finish();
    if (finished != InflateStatus::Ok) {
        return MeshStatusOf(finished);
    }
    return indicesInRange ? MeshBlockStatus::Ok : MeshBlockStatus::IndexOutOfRange;
}

} // namespace

MeshBlockStatus InflateMeshBlock(const StoredMeshBlock& block, MeshFaceLayout layout, const MeshPieceSink& faces,
                                 const MeshPieceSink& vertices, MeshRecordOrder order, MeshSinkCalls calls)
{
    // InflateMesh goes by the header's size when it reads the bytes, so the buffer must be exactly
    // that long.
    if (block.compressed.size() != block.header.compressedSize) {
        return MeshBlockStatus::SizeMismatch;
    }
    return InflateMesh(block.header, block.compressed.data(), layout, faces, vertices, order, calls);
}

// On failure both vectors come back empty, also when records had been written before the error
// showed.
MeshBlockStatus DecodeMeshBlock(const MeshBlockHeader& header, const uint8_t* compressed, MeshFaceLayout layout,
                                std::vector<MeshBlockFace>& faces, std::vector<Math::Point>& vertices)
{
    faces.clear();
    vertices.clear();
    if (!HeaderConsistent(header, layout)) {
        return MeshBlockStatus::SizeMismatch;
    }
    // Sized in full before inflating: the sinks write by index, possibly at the same time, so the
    // vectors must not grow meanwhile.
    if (!ResizeNoThrow(faces, header.faceCount) || !ResizeNoThrow(vertices, header.vertexCount)) {
        faces.clear();
        vertices.clear();
        return MeshBlockStatus::MemoryError;
    }
    const uint32_t vertexCount = header.vertexCount;
    const MeshBlockStatus status = InflateMesh(
        header, compressed, layout,
        [&](uint32_t first, uint32_t count, const uint8_t* packed) {
            // A false from the unpacking ends as IndexOutOfRange if the stream itself inflates to
            // its end.
            return UnpackMeshFaces(packed, count, vertexCount, layout,
                                   [&](uint32_t i, const MeshBlockFace& face) { faces[first + i] = face; });
        },
        [&](uint32_t first, uint32_t count, const uint8_t* packed) {
            UnpackMeshVertices(packed, count, [&](uint32_t i, const Math::Point& vertex) { vertices[first + i] = vertex; });
            return true;
        },
        MeshRecordOrder::FacesFirst, MeshSinkCalls::AtOnce);
    if (status != MeshBlockStatus::Ok) {
        faces.clear();
        vertices.clear();
    }
    return status;
}

MeshBlockStatus DecodeMeshBlock(const StoredMeshBlock& block, MeshFaceLayout layout,
                                std::vector<MeshBlockFace>& faces, std::vector<Math::Point>& vertices)
{
    if (block.compressed.size() != block.header.compressedSize) {
        faces.clear();
        vertices.clear();
        return MeshBlockStatus::SizeMismatch;
    }
    return DecodeMeshBlock(block.header, block.compressed.data(), layout, faces, vertices);
}

} // namespace Studies
} // namespace Vreo
