/*
 * Unpacks the mesh chunk into one inflated block and hands out vertices and faces by computing
 * offsets into it. Read must answer Ok before the accessors are used: they do no range checks and
 * rely on its size test and its pass over the face indices. A failing Read goes through Fail,
 * which frees the block but leaves the header and the error details for the caller's report.
 */
#include "geometry/modelfile/modelmesh.h"

#include "geometry/modelfile/modelchunkreader.h"
#include "utils/compression.h"
#include "utils/littleendian.h"

namespace Vreo {
namespace Geometry {
namespace ModelFile {

using Utils::InflateBlock;
using Utils::InflateStatus;
using Utils::MaxInflatedSize;

MeshStatus ModelMesh::Fail(MeshStatus status)
{
    Release();
    return status;
}

void ModelMesh::Release()
{
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity. The header, version and error details are left alone, so Fail can call this
    // without losing them.
    std::vector<uint8_t>().swap(m_raw);
    m_vertexCount = 0;
    m_faceCount = 0;
}

MeshStatus ModelMesh::Read(ModelChunkReader& chunk, bool version1)
{
    Release();
    m_header = MeshChunkHeader();
    m_unreadableField = 0;
    m_badFace = 0;
    m_version1 = version1;
    m_faceSize = FaceRecordSize(version1);

    uint32_t* const fields[4] = {&m_header.vertexCount, &m_header.faceCount, &m_header.rawSize,
                                 &m_header.compressedSize};
    for (int i = 0; i < 4; ++i) {
        if (!chunk.ReadU32(*fields[i])) {
            m_unreadableField = i + 1;
            return Fail(MeshStatus::HeaderUnreadable);
        }
    }
    const MeshChunkHeader& h = m_header;
    if (!chunk.CanRead(h.compressedSize, 1))
        return Fail(MeshStatus::CompressedUnreadable);
    // The sum is 64-bit, so huge counts cannot wrap round to a small size: 4 vertices and 2 faces
    // need 48 + 28 = 76 bytes, or 74 in version 1.
    if (h.rawSize < MeshRawSize(h.vertexCount, h.faceCount, version1))
        return Fail(MeshStatus::RawSizeTooSmall);
    // Refused before the compressed bytes are read; InflateBlock checks it again.
    if (h.rawSize > MaxInflatedSize(h.compressedSize) || h.rawSize == UINT32_MAX)
        return Fail(MeshStatus::RawSizeTooLarge);

    std::vector<uint8_t> compressed;
    if (!chunk.ReadBytes(compressed, h.compressedSize)) {
        return Fail(chunk.GetStatus() == ModelChunkReader::Status::MemoryError ? MeshStatus::CompressedMemoryError
                                                                              : MeshStatus::CompressedUnreadable);
    }
    const InflateStatus inflated = InflateBlock(compressed.data(), compressed.size(), h.rawSize, m_raw);
    std::vector<uint8_t>().swap(compressed);
    switch (inflated) {
    case InflateStatus::Ok:
        break;
    case InflateStatus::MemoryError:
        return Fail(MeshStatus::RawMemoryError);
    case InflateStatus::RawSizeTooLarge:
        return Fail(MeshStatus::RawSizeTooLarge);
    case InflateStatus::SizeMismatch:
        return Fail(MeshStatus::SizeMismatch);
    case InflateStatus::ReadError:
    case InflateStatus::InflateError:
        return Fail(MeshStatus::UncompressError);
    }

    // Set before the loop because FaceRecord skips m_vertexCount vertex records; with the count
    // still 0, Corners would read vertex floats as indices.
    m_vertexCount = h.vertexCount;
    m_faceCount = h.faceCount;
    for (uint32_t f = 0; f < m_faceCount; ++f) {
        uint32_t corners[3];
        Corners(f, corners);
        if (corners[0] >= m_vertexCount || corners[1] >= m_vertexCount || corners[2] >= m_vertexCount) {
            m_badFace = f;
            return Fail(MeshStatus::IndexOutOfRange);
        }
    }
    return MeshStatus::Ok;
}

const uint8_t* ModelMesh::FaceRecord(uint32_t f) const
{
    return m_raw.data() + static_cast<size_t>(m_vertexCount) * kVertexRecordSize +
           static_cast<size_t>(f) * static_cast<size_t>(m_faceSize);
}

Math::Point ModelMesh::Position(uint32_t v) const
{
    const uint8_t* p = m_raw.data() + static_cast<size_t>(v) * kVertexRecordSize;
    return Math::Point(Utils::GetFloat(p), Utils::GetFloat(p + 4), Utils::GetFloat(p + 8));
}

void ModelMesh::Corners(uint32_t f, uint32_t corners[3]) const
{
    const uint8_t* r = FaceRecord(f);
    corners[0] = Utils::Get32(r);
    corners[1] = Utils::Get32(r + 4);
    corners[2] = Utils::Get32(r + 8);
}

uint8_t ModelMesh::JawByte(uint32_t f) const
{
    return FaceRecord(f)[12];
}

uint8_t ModelMesh::ToothByte(uint32_t f) const
{
    // A version 1 record ends at byte 12, so offset 13 would hit the next face, or lie past the
    // faces for the last one.
    return m_version1 ? 0 : FaceRecord(f)[13];
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
