#include "studies/meshblock.h"

#include "studies/compressedblock.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/littleendian.h"
#include "utils/resizenothrow.h"

namespace Vreo {
namespace Studies {

using Utils::Put32;
using Utils::PutFloat;
using Utils::ResizeNoThrow;

namespace {

// The checks that come before any buffer for the mesh is made.
bool HeaderConsistent(const MeshBlockHeader& header, MeshFaceLayout layout)
{
    return header.rawSize == MeshRawSize(header.faceCount, header.vertexCount, layout)
        && header.rawSize <= MaxInflatedSize(header.compressedSize);
}

} // namespace

uint64_t MeshRawSize(uint64_t faceCount, uint64_t vertexCount, MeshFaceLayout layout)
{
    // Both counts are below 2^32, so neither product nor the sum overflows 64 bits.
    return faceCount * static_cast<uint64_t>(layout) + vertexCount * kMeshVertexSize;
}

MeshBlockEncoder::Result MeshBlockEncoder::Encode(const MeshBlockFace* faces, uint32_t faceCount,
                                                  const Math::Point* vertices, uint32_t vertexCount,
                                                  MeshFaceLayout layout)
{
    m_header = MeshBlockHeader();
    const uint64_t rawSize = MeshRawSize(faceCount, vertexCount, layout);
    if (rawSize > UINT32_MAX) {
        return Result::TooLarge;
    }
    if (!ResizeNoThrow(m_raw, rawSize)) {
        return Result::PackMemoryError;
    }
    const bool withAttribute = layout == MeshFaceLayout::Face14;
    const size_t faceSize = static_cast<size_t>(layout);
    uint8_t* out = m_raw.data();
    for (uint32_t i = 0; i < faceCount; ++i, out += faceSize) {
        const MeshBlockFace& face = faces[i];
        if (face.vertices[0] >= vertexCount || face.vertices[1] >= vertexCount || face.vertices[2] >= vertexCount) {
            return Result::IndexOutOfRange;
        }
        Put32(out, face.vertices[0]);
        Put32(out + 4, face.vertices[1]);
        Put32(out + 8, face.vertices[2]);
        out[12] = face.flags;
        if (withAttribute) {
            out[13] = face.attribute;
        }
    }
    for (uint32_t i = 0; i < vertexCount; ++i, out += kMeshVertexSize) {
        PutFloat(out, vertices[i].x);
        PutFloat(out + 4, vertices[i].y);
        PutFloat(out + 8, vertices[i].z);
    }
    m_compressed.clear();
    if (!CompressBlock(m_raw.data(), rawSize, m_compressed)) {
        // CompressBlock fails for want of memory only before zlib runs, with the buffer empty.
        return m_compressed.empty() ? Result::CompressMemoryError : Result::CompressError;
    }
    m_header.faceCount = faceCount;
    m_header.vertexCount = vertexCount;
    m_header.rawSize = static_cast<uint32_t>(rawSize);
    m_header.compressedSize = static_cast<uint32_t>(m_compressed.size());
    return Result::Ok;
}

bool MeshBlockEncoder::Write(StudyFileWriter& writer) const
{
    return writer.WriteU32(m_header.faceCount) && writer.WriteU32(m_header.vertexCount)
        && writer.WriteU32(m_header.rawSize) && writer.WriteU32(m_header.compressedSize)
        && writer.WriteBytes(m_compressed.data(), m_header.compressedSize);
}

void MeshBlockEncoder::Release()
{
    m_header = MeshBlockHeader();
    std::vector<uint8_t>().swap(m_raw);
    std::vector<uint8_t>().swap(m_compressed);
}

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

MeshBlockStatus DecodeMeshBlock(const MeshBlockHeader& header, const uint8_t* compressed, MeshFaceLayout layout,
                                std::vector<MeshBlockFace>& faces, std::vector<Math::Point>& vertices)
{
    faces.clear();
    vertices.clear();
    if (!HeaderConsistent(header, layout)) {
        return MeshBlockStatus::SizeMismatch;
    }
    std::vector<uint8_t> raw;
    switch (InflateBlock(compressed, header.compressedSize, header.rawSize, raw)) {
    case InflateStatus::Ok:
        break;
    case InflateStatus::MemoryError:
        return MeshBlockStatus::MemoryError;
    case InflateStatus::RawSizeTooLarge:
        return MeshBlockStatus::SizeMismatch;
    case InflateStatus::ReadError:
    case InflateStatus::InflateError:
    case InflateStatus::SizeMismatch:
        return MeshBlockStatus::UncompressError;
    }
    if (!ResizeNoThrow(faces, header.faceCount) || !ResizeNoThrow(vertices, header.vertexCount)) {
        faces.clear();
        vertices.clear();
        return MeshBlockStatus::MemoryError;
    }
    if (!UnpackMeshBlock(
            raw.data(), header.faceCount, header.vertexCount, layout,
            [&](uint32_t i, const MeshBlockFace& face) { faces[i] = face; },
            [&](uint32_t i, const Math::Point& vertex) { vertices[i] = vertex; })) {
        faces.clear();
        vertices.clear();
        return MeshBlockStatus::IndexOutOfRange;
    }
    return MeshBlockStatus::Ok;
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
