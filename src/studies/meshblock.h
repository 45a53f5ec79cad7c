#pragma once

#include "math/point.h"
#include "utils/compression.h"
#include "utils/littleendian.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace Vreo {
namespace Studies {

class StudyFileReader;
class StudyFileWriter;

// The stored mesh of a GEOMETRYOBJECT chunk:
//
//   u32 face count, u32 vertex count, u32 raw size, u32 compressed size,
//   compressed size bytes: zlib (compress2, level 1) of the packed mesh.
//
// The packed mesh is every face, then every vertex: a face is three u32 vertex indices and
// the flags byte, and in the 14-byte form (every written version) the second attribute
// byte; a vertex is three floats. The raw size is face count x face size + vertex
// count x 12. Normals are not stored.

// Bytes of one packed face: 13 in the oldest chunk versions, 14 in all others.
enum class MeshFaceLayout : uint32_t { Face13 = 13, Face14 = 14 };

constexpr uint64_t kMeshVertexSize = 12;
// The four u32 in front of the compressed bytes.
constexpr uint64_t kMeshBlockHeaderSize = 16;

struct MeshBlockFace
{
    uint32_t vertices[3] = {0, 0, 0};
    uint8_t flags = 0;     // bit 0: takes part in the smoothed vertex normals
    uint8_t attribute = 0; // second attribute byte; 0 (a new face's value) in the 13-byte form

    bool operator==(const MeshBlockFace& o) const
    {
        return vertices[0] == o.vertices[0] && vertices[1] == o.vertices[1] && vertices[2] == o.vertices[2]
            && flags == o.flags && attribute == o.attribute;
    }
};

struct MeshBlockHeader
{
    uint32_t faceCount = 0;
    uint32_t vertexCount = 0;
    uint32_t rawSize = 0;
    uint32_t compressedSize = 0;
};

// Object meshes of at least this many faces are inflated and compressed on threads of
// their own while the study file is read or written on.
constexpr uint32_t kThreadedMeshFaces = 100000;

// face count x face size + vertex count x 12, in 64 bits.
uint64_t MeshRawSize(uint64_t faceCount, uint64_t vertexCount, MeshFaceLayout layout);

// A mesh of more than MeshPartRecords() faces or vertices is compressed in parts
// (Utils::PartDeflater) on the program's workers, each part a run of at most
// MeshPartRecords() whole faces or whole vertices: one zlib stream still, that any
// reader inflates. A reader that finds the parts' flush points inflates the parts at once.
// A smaller mesh is one part, the stream of compress2.
struct MeshPart
{
    bool faces = true; // else vertices
    uint32_t first = 0;
    uint32_t count = 0;
};
std::vector<MeshPart> MeshParts(uint32_t faceCount, uint32_t vertexCount);
uint32_t MeshPartRecords();
// Smaller parts for a test; 0 for the default.
void SetMeshPartRecords(uint32_t records);

// Packs and compresses a mesh. The two work buffers keep their memory from one mesh to
// the next (the writer uses one encoder for all objects of a model); Release() frees them.
class MeshBlockEncoder
{
public:
    enum class Result {
        Ok,
        TooLarge,            // the packed mesh would exceed 4 GiB
        IndexOutOfRange,     // a face names a vertex that the mesh does not have
        PackMemoryError,     // no packing buffer ("Memory allocation error (2)")
        CompressMemoryError, // no compression buffer ("Memory allocation error")
        CompressError,       // compress2 failed ("compression error")
    };

    Result Encode(const MeshBlockFace* faces, uint32_t faceCount, const Math::Point* vertices, uint32_t vertexCount,
                  MeshFaceLayout layout = MeshFaceLayout::Face14);
    // The same from a mesh's own arrays: faceAt(i) gives a MeshBlockFace, vertexAt(i) a
    // Math::Point, so nothing is copied before the packing.
    template <typename FaceAt, typename VertexAt>
    Result EncodeFrom(FaceAt faceAt, uint32_t faceCount, VertexAt vertexAt, uint32_t vertexCount,
                      MeshFaceLayout layout = MeshFaceLayout::Face14);

    // Valid after Encode answered Ok.
    const MeshBlockHeader& Header() const { return m_header; }
    const uint8_t* Compressed() const { return m_compressed.get(); }
    // 16 + compressed size: what Write puts into the stream (and what the chunk length counts).
    uint64_t BlockSize() const { return kMeshBlockHeaderSize + m_header.compressedSize; }
    bool Write(StudyFileWriter& writer) const;

    void Release();

private:
    template <typename FaceAt, typename VertexAt>
    Result EncodeInParts(FaceAt faceAt, uint32_t faceCount, VertexAt vertexAt, uint32_t vertexCount,
                         MeshFaceLayout layout, const std::vector<MeshPart>& parts);
    // The parts' streams joined into the compressed block.
    Result JoinParts(const std::vector<std::unique_ptr<Utils::PartDeflater>>& parts, const std::vector<Result>& results,
                     uint32_t faceCount, uint32_t vertexCount, uint64_t rawSize);
    Result Begin(uint64_t rawSize, MeshFaceLayout layout);
    // The compressed buffer holds at least size bytes (its capacity is kept); false for want of memory.
    bool ReserveCompressed(uint32_t size);
    bool AddPiece(uint32_t bytes);
    Result Finish(uint32_t faceCount, uint32_t vertexCount, uint64_t rawSize);
    uint8_t* Piece() { return m_piece.data(); }
    static uint32_t PieceRecords();
    static void PackFace(uint8_t* out, const MeshBlockFace& face, bool withAttribute);
    static void PackVertex(uint8_t* out, const Math::Point& vertex);
    // Faces [first, first + n) packed into out; false at a face naming a vertex the mesh lacks.
    template <typename FaceAt>
    static bool PackFaces(uint8_t* out, FaceAt& faceAt, uint32_t first, uint32_t n, uint32_t vertexCount,
                          MeshFaceLayout layout);
    // Vertices [first, first + n) packed into out.
    template <typename VertexAt>
    static void PackVertices(uint8_t* out, VertexAt& vertexAt, uint32_t first, uint32_t n);

    MeshBlockHeader m_header;
    // Packed records on their way to zlib, a piece at a time.
    std::vector<uint8_t> m_piece;
    // Left uninitialised: only what zlib writes is touched.
    std::unique_ptr<uint8_t[]> m_compressed;
    uint32_t m_capacity = 0;
    std::unique_ptr<Utils::PieceDeflater> m_deflater; // the stream of the Encode under way
};

template <typename FaceAt, typename VertexAt>
MeshBlockEncoder::Result MeshBlockEncoder::EncodeFrom(FaceAt faceAt, uint32_t faceCount, VertexAt vertexAt,
                                                      uint32_t vertexCount, MeshFaceLayout layout)
{
    const uint64_t rawSize = MeshRawSize(faceCount, vertexCount, layout);
    if (rawSize <= UINT32_MAX) {
        const std::vector<MeshPart> parts = MeshParts(faceCount, vertexCount);
        if (parts.size() > 1) {
            return EncodeInParts(faceAt, faceCount, vertexAt, vertexCount, layout, parts);
        }
    }
    const Result begun = Begin(rawSize, layout);
    if (begun != Result::Ok) {
        return begun;
    }
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    for (uint32_t first = 0; first < faceCount;) {
        const uint32_t n = std::min(PieceRecords(), faceCount - first);
        if (!PackFaces(Piece(), faceAt, first, n, vertexCount, layout)) {
            m_deflater.reset();
            return Result::IndexOutOfRange;
        }
        if (!AddPiece(n * faceSize)) {
            return Result::CompressError;
        }
        first += n;
    }
    for (uint32_t first = 0; first < vertexCount;) {
        const uint32_t n = std::min(PieceRecords(), vertexCount - first);
        PackVertices(Piece(), vertexAt, first, n);
        if (!AddPiece(static_cast<uint32_t>(n * kMeshVertexSize))) {
            return Result::CompressError;
        }
        first += n;
    }
    return Finish(faceCount, vertexCount, rawSize);
}

template <typename FaceAt, typename VertexAt>
MeshBlockEncoder::Result MeshBlockEncoder::EncodeInParts(FaceAt faceAt, uint32_t faceCount, VertexAt vertexAt,
                                                         uint32_t vertexCount, MeshFaceLayout layout,
                                                         const std::vector<MeshPart>& parts)
{
    m_header = MeshBlockHeader();
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    std::vector<std::unique_ptr<Utils::PartDeflater>> deflaters(parts.size());
    std::vector<Result> results(parts.size(), Result::Ok);
    Utils::RunInParts(parts.size(), [&](size_t p) {
        const MeshPart& part = parts[p];
        const uint32_t recordSize = part.faces ? faceSize : static_cast<uint32_t>(kMeshVertexSize);
        std::unique_ptr<uint8_t[]> piece(new (std::nothrow) uint8_t[static_cast<size_t>(PieceRecords()) * faceSize]);
        deflaters[p].reset(new (std::nothrow) Utils::PartDeflater());
        if (!piece || !deflaters[p]) {
            results[p] = piece ? Result::CompressMemoryError : Result::PackMemoryError;
            return;
        }
        Utils::PartDeflater& deflater = *deflaters[p];
        if (!deflater.Start(part.count * recordSize, p + 1 == parts.size())) {
            results[p] = deflater.OutOfMemory() ? Result::CompressMemoryError : Result::CompressError;
            return;
        }
        for (uint32_t first = part.first; first < part.first + part.count;) {
            const uint32_t n = std::min(PieceRecords(), part.first + part.count - first);
            if (!part.faces) {
                PackVertices(piece.get(), vertexAt, first, n);
            } else if (!PackFaces(piece.get(), faceAt, first, n, vertexCount, layout)) {
                results[p] = Result::IndexOutOfRange;
                return;
            }
            if (!deflater.Add(piece.get(), n * recordSize)) {
                results[p] = Result::CompressError;
                return;
            }
            first += n;
        }
        if (!deflater.Finish()) {
            results[p] = Result::CompressError;
        }
    });
    return JoinParts(deflaters, results, faceCount, vertexCount, MeshRawSize(faceCount, vertexCount, layout));
}

template <typename FaceAt>
bool MeshBlockEncoder::PackFaces(uint8_t* out, FaceAt& faceAt, uint32_t first, uint32_t n, uint32_t vertexCount,
                                 MeshFaceLayout layout)
{
    const uint32_t faceSize = static_cast<uint32_t>(layout);
    const bool withAttribute = layout == MeshFaceLayout::Face14;
    for (uint32_t i = first; i < first + n; ++i, out += faceSize) {
        const MeshBlockFace face = faceAt(i);
        if (face.vertices[0] >= vertexCount || face.vertices[1] >= vertexCount || face.vertices[2] >= vertexCount) {
            return false;
        }
        PackFace(out, face, withAttribute);
    }
    return true;
}

template <typename VertexAt>
void MeshBlockEncoder::PackVertices(uint8_t* out, VertexAt& vertexAt, uint32_t first, uint32_t n)
{
    for (uint32_t i = first; i < first + n; ++i, out += kMeshVertexSize) {
        PackVertex(out, vertexAt(i));
    }
}

enum class MeshBlockStatus {
    Ok,
    FaceCountUnreadable,       // read error(7)
    VertexCountUnreadable,     // read error(8)
    RawSizeUnreadable,         // read error(10)
    CompressedSizeUnreadable,  // read error(9)
    CompressedBytesUnreadable, // read error(11): not all in the chunk or the file
    MemoryError,
    SizeMismatch,    // the raw size differs from what the counts need, or exceeds what
                     // the compressed size can inflate to
    UncompressError, // zlib refused the data, or it inflates to another size
    IndexOutOfRange, // a face names a vertex at or above the vertex count
};

// The read-error number of the GEOMETRYOBJECT texts for a field that could not be read;
// 0 for the other statuses.
int MeshBlockReadErrorNumber(MeshBlockStatus status);

// The header and the compressed bytes as read from the chunk.
struct StoredMeshBlock
{
    MeshBlockHeader header;
    std::vector<uint8_t> compressed;
};

// Reads the header and the compressed bytes. The sizes are checked before the buffer is
// made: the compressed bytes against the bytes the reader may read, the raw size against
// the counts and against the compressed size.
MeshBlockStatus ReadMeshBlock(StudyFileReader& reader, MeshFaceLayout layout, StoredMeshBlock& block);

// Checks the header again, inflates and unpacks. Every face index is checked against the
// vertex count. On failure faces and vertices are empty.
MeshBlockStatus DecodeMeshBlock(const MeshBlockHeader& header, const uint8_t* compressed, MeshFaceLayout layout,
                                std::vector<MeshBlockFace>& faces, std::vector<Math::Point>& vertices);
MeshBlockStatus DecodeMeshBlock(const StoredMeshBlock& block, MeshFaceLayout layout,
                                std::vector<MeshBlockFace>& faces, std::vector<Math::Point>& vertices);

// Inflates the block (header checked again) piece by piece, without a buffer of the raw
// size: faces(first, count, packed) for runs of whole packed faces in file order, then
// vertices(first, count, packed) for runs of packed vertices. A face sink answers false
// when a face names a vertex at or above the vertex count: nothing more is passed on, the
// rest of the stream is still checked, and the answer is IndexOutOfRange unless the stream
// is broken. The sinks may have been passed part of the mesh when the answer is not Ok.
using MeshPieceSink = std::function<bool(uint32_t first, uint32_t count, const uint8_t* packed)>;
// The order of the packed records: faces first in every object chunk but the read-only
// GEOMETRYOBJECT_SURGERY, which packs the vertices first.
enum class MeshRecordOrder { FacesFirst, VerticesFirst };
// With AtOnce the sinks may be called from several threads at once (each run of
// records once), and a stream in parts is inflated in parts.
enum class MeshSinkCalls
{
    InOrder,
    AtOnce
};
MeshBlockStatus InflateMeshBlock(const StoredMeshBlock& block, MeshFaceLayout layout, const MeshPieceSink& faces,
                                 const MeshPieceSink& vertices, MeshRecordOrder order = MeshRecordOrder::FacesFirst,
                                 MeshSinkCalls calls = MeshSinkCalls::InOrder);

// Unpacks count packed faces: face(i, const MeshBlockFace&) for each. False, with nothing
// more passed on, at the first face that names a vertex at or above vertexCount.
template <typename FaceSink>
bool UnpackMeshFaces(const uint8_t* packed, uint32_t count, uint32_t vertexCount, MeshFaceLayout layout,
                     FaceSink&& face)
{
    using Utils::Get32;
    const bool withAttribute = layout == MeshFaceLayout::Face14;
    const size_t faceSize = static_cast<size_t>(layout);
    const uint8_t* in = packed;
    for (uint32_t i = 0; i < count; ++i, in += faceSize) {
        MeshBlockFace f;
        f.vertices[0] = Get32(in);
        f.vertices[1] = Get32(in + 4);
        f.vertices[2] = Get32(in + 8);
        f.flags = in[12];
        f.attribute = withAttribute ? in[13] : 0;
        if (f.vertices[0] >= vertexCount || f.vertices[1] >= vertexCount || f.vertices[2] >= vertexCount) {
            return false;
        }
        face(i, f);
    }
    return true;
}

// Unpacks count packed vertices: vertex(i, const Math::Point&) for each.
template <typename VertexSink>
void UnpackMeshVertices(const uint8_t* packed, uint32_t count, VertexSink&& vertex)
{
    using Utils::GetFloat;
    const uint8_t* in = packed;
    for (uint32_t i = 0; i < count; ++i, in += kMeshVertexSize) {
        vertex(i, Math::Point(GetFloat(in), GetFloat(in + 4), GetFloat(in + 8)));
    }
}

} // namespace Studies
} // namespace Vreo
