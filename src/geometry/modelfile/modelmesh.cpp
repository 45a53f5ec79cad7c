#include "geometry/modelfile/modelmesh.h"

#include "geometry/modelfile/modelchunkreader.h"
#include "utils/compression.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

uint32_t LittleEndian32(const uint8_t* b)
{
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
           static_cast<uint32_t>(b[3]) << 24;
}

float LittleEndianFloat(const uint8_t* b)
{
    const uint32_t bits = LittleEndian32(b);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

bool Resize(std::vector<uint8_t>& v, uint64_t size)
{
    if (size > SIZE_MAX)
        return false;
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

MeshStatus ModelMesh::Fail(MeshStatus status)
{
    Release();
    return status;
}

void ModelMesh::Release()
{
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
    if (h.rawSize < MeshRawSize(h.vertexCount, h.faceCount, version1))
        return Fail(MeshStatus::RawSizeTooSmall);
    // One spare byte below (so zlib tells a stream that inflates to more than
    // the raw size from one that ends there); the sizes are 32-bit for zlib.
    if (static_cast<uint64_t>(h.rawSize) > static_cast<uint64_t>(h.compressedSize) * kMaxInflateRatio ||
        h.rawSize == UINT32_MAX)
        return Fail(MeshStatus::RawSizeTooLarge);

    std::vector<uint8_t> compressed;
    if (!chunk.ReadBytes(compressed, h.compressedSize)) {
        return Fail(chunk.GetStatus() == ModelChunkReader::Status::MemoryError ? MeshStatus::CompressedMemoryError
                                                                              : MeshStatus::CompressedUnreadable);
    }
    if (!Resize(m_raw, static_cast<uint64_t>(h.rawSize) + 1))
        return Fail(MeshStatus::RawMemoryError);
    uint32_t inflated = h.rawSize + 1;
    static const uint8_t kEmpty = 0;
    const bool ok = Utils::UncompressBuffer(m_raw.data(), inflated, compressed.empty() ? &kEmpty : compressed.data(),
                                            h.compressedSize);
    std::vector<uint8_t>().swap(compressed);
    if (!ok || inflated > h.rawSize)
        return Fail(MeshStatus::UncompressError);
    if (inflated != h.rawSize)
        return Fail(MeshStatus::SizeMismatch);
    m_raw.resize(h.rawSize);

    m_vertexCount = h.vertexCount;
    m_faceCount = h.faceCount;
    for (uint32_t f = 0; f < m_faceCount; ++f) {
        uint32_t corners[3];
        Corners(f, corners);
        if (corners[0] >= m_vertexCount || corners[1] >= m_vertexCount || corners[2] >= m_vertexCount) {
            const uint32_t bad = f;
            Fail(MeshStatus::IndexOutOfRange);
            m_badFace = bad;
            return MeshStatus::IndexOutOfRange;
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
    return Math::Point(LittleEndianFloat(p), LittleEndianFloat(p + 4), LittleEndianFloat(p + 8));
}

void ModelMesh::Corners(uint32_t f, uint32_t corners[3]) const
{
    const uint8_t* r = FaceRecord(f);
    corners[0] = LittleEndian32(r);
    corners[1] = LittleEndian32(r + 4);
    corners[2] = LittleEndian32(r + 8);
}

uint8_t ModelMesh::JawByte(uint32_t f) const
{
    return FaceRecord(f)[12];
}

uint8_t ModelMesh::ToothByte(uint32_t f) const
{
    return m_version1 ? 0 : FaceRecord(f)[13];
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
