#pragma once

#include "math/point.h"

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

class ModelChunkReader;

// The mesh chunk of a model file:
//
//   u32 vertex count V, u32 face count F, u32 raw size U, u32 compressed size C,
//   C bytes: a zlib stream (compress2) that inflates to exactly U bytes.
//
// The inflated block holds V vertices of three floats (file coordinates),
// then F faces: three u32 vertex indices (0-based, below V), the jaw byte and,
// except in version 1, the tooth byte. U must cover both parts; bytes after
// the faces are ignored.
//
// Jaw byte: bit 7 is the face's smooth flag; the other bits equal to 1 mark
// the lower jaw. A face's label is 256 for the lower jaw (else 0) plus the
// tooth byte; the label shifted left by 8 is the type code of its object.

constexpr uint64_t kMeshHeaderSize = 16;
constexpr uint64_t kVertexRecordSize = 12;
constexpr uint64_t FaceRecordSize(bool version1) { return version1 ? 13 : 14; }
// Labels run from 0 to 511.
constexpr uint32_t kLabelCount = 512;

// 12 V + F x face size, in 64 bits.
constexpr uint64_t MeshRawSize(uint64_t vertexCount, uint64_t faceCount, bool version1)
{
    return vertexCount * kVertexRecordSize + faceCount * FaceRecordSize(version1);
}

constexpr uint32_t FaceLabel(uint8_t jaw, uint8_t tooth)
{
    return ((jaw & 0x7Fu) == 1u ? 256u : 0u) + tooth;
}
constexpr bool IsSmoothFace(uint8_t jaw) { return (jaw & 0x80u) != 0; }
// Type code of a face label, and of an object reference (jaw byte, tooth byte).
constexpr int32_t LabelTypeCode(uint32_t label) { return static_cast<int32_t>(label << 8); }
// Labels of single teeth: FDI 11-18 and 21-28 above, 31-38 and 41-48 (plus 256) below.
constexpr bool IsToothLabel(uint32_t label)
{
    return (label >= 11 && label <= 18) || (label >= 21 && label <= 28) || (label >= 287 && label <= 294) ||
           (label >= 297 && label <= 304);
}

struct MeshChunkHeader
{
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    uint32_t rawSize = 0;
    uint32_t compressedSize = 0;
};

enum class MeshStatus {
    Ok,
    HeaderUnreadable,      // one of the four u32 (UnreadableField() tells which, 1 to 4)
    CompressedUnreadable,  // the compressed bytes are not all in the chunk or the file
    RawSizeTooSmall,       // the raw size does not cover the vertices and faces
    RawSizeTooLarge,       // the raw size exceeds what the compressed bytes can inflate to
    CompressedMemoryError, // no buffer for the compressed bytes
    RawMemoryError,        // no buffer for the inflated block
    UncompressError,       // zlib refused the data, or it inflates to more than the raw size
    SizeMismatch,          // the data inflates to fewer bytes than the raw size
    IndexOutOfRange,       // a face names a vertex at or above the vertex count
};

// The inflated mesh block, checked: after Read answered Ok every face index
// is below the vertex count and every record lies inside the block.
class ModelMesh
{
public:
    // Reads the header and the compressed bytes from the chunk and inflates
    // them. Every size is checked before its buffer is made: the compressed
    // bytes against the bytes the chunk and the file hold, the raw size
    // against the counts and against the compressed size. On failure the
    // mesh is empty.
    MeshStatus Read(ModelChunkReader& chunk, bool version1);

    const MeshChunkHeader& Header() const { return m_header; }
    // 1 to 4 after HeaderUnreadable.
    int UnreadableField() const { return m_unreadableField; }
    // The first face with an index out of range, after IndexOutOfRange.
    uint32_t BadFace() const { return m_badFace; }
    bool IsVersion1() const { return m_version1; }

    uint32_t VertexCount() const { return m_vertexCount; }
    uint32_t FaceCount() const { return m_faceCount; }
    // Position of vertex v (< VertexCount) in file coordinates.
    Math::Point Position(uint32_t v) const;
    // Face f (< FaceCount).
    void Corners(uint32_t f, uint32_t corners[3]) const;
    uint8_t JawByte(uint32_t f) const;
    // 0 in version 1.
    uint8_t ToothByte(uint32_t f) const;
    uint32_t Label(uint32_t f) const { return FaceLabel(JawByte(f), ToothByte(f)); }

    // Frees the block.
    void Release();

private:
    MeshStatus Fail(MeshStatus status);
    const uint8_t* FaceRecord(uint32_t f) const;

    MeshChunkHeader m_header;
    std::vector<uint8_t> m_raw;
    uint32_t m_vertexCount = 0;
    uint32_t m_faceCount = 0;
    uint64_t m_faceSize = 14;
    bool m_version1 = false;
    int m_unreadableField = 0;
    uint32_t m_badFace = 0;
};

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
