#pragma once

// Payloads of the model and object chunks built by hand with the byte builder, each
// byte tagged with the read-error number that a reader reports when the payload ends
// inside that field, so that truncation tests can walk every cut.

#include "bytebuilder.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace StudyTest {

// A payload whose bytes carry the error number of the field they belong to.
class TaggedPayload
{
public:
    // Appends the bytes of one field (or several fields that share a number).
    TaggedPayload& Field(int errorNumber, const ByteBuilder& bytes)
    {
        if (bytes.Size() != 0) {
            m_tags.emplace_back(m_bytes.Size(), errorNumber);
            m_bytes.Raw(bytes);
        }
        return *this;
    }
    const ByteBuilder& Bytes() const { return m_bytes; }
    size_t Size() const { return m_bytes.Size(); }
    // The number of the field that a payload cut after `cut` bytes ends inside; 0 at or
    // beyond the end.
    int ErrorAt(size_t cut) const
    {
        int number = 0;
        for (const auto& tag : m_tags) {
            if (tag.first <= cut) {
                number = tag.second;
            }
        }
        return cut >= m_bytes.Size() ? 0 : number;
    }
    // Offset at which the field of the number begins (the first such field).
    size_t FieldStart(int errorNumber) const
    {
        for (const auto& tag : m_tags) {
            if (tag.second == errorNumber) {
                return tag.first;
            }
        }
        return m_bytes.Size();
    }

private:
    ByteBuilder m_bytes;
    std::vector<std::pair<size_t, int>> m_tags;
};

struct FixtureFace
{
    uint32_t a, b, c;
    uint8_t flags;
    uint8_t attribute;
};
struct FixtureVertex
{
    float x, y, z;
};

inline const std::vector<FixtureFace>& TriangleFaces()
{
    static const std::vector<FixtureFace> faces = {{0, 1, 2, 1, 0}};
    return faces;
}
inline const std::vector<FixtureVertex>& TriangleVertices()
{
    static const std::vector<FixtureVertex> vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}};
    return vertices;
}
inline const std::vector<FixtureFace>& QuadFaces()
{
    static const std::vector<FixtureFace> faces = {{0, 1, 2, 1, 4}, {2, 1, 3, 5, 9}};
    return faces;
}
inline const std::vector<FixtureVertex>& QuadVertices()
{
    static const std::vector<FixtureVertex> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.5f}};
    return vertices;
}

// The packed mesh: faces of 13 or 14 bytes, then vertices.
inline std::string PackedMesh(const std::vector<FixtureFace>& faces, const std::vector<FixtureVertex>& vertices,
                              int faceSize)
{
    ByteBuilder raw;
    for (const FixtureFace& f : faces) {
        raw.U32(f.a).U32(f.b).U32(f.c).U8(f.flags);
        if (faceSize == 14) {
            raw.U8(f.attribute);
        }
    }
    for (const FixtureVertex& v : vertices) {
        raw.Point(v.x, v.y, v.z);
    }
    return raw.Str();
}

struct MeshBlockOptions
{
    int faceSize = 14;
    int64_t rawSize = -1;        // -1: the true size
    int64_t compressedSize = -1; // -1: the true size
    std::string compressed;      // empty: zlib of the packed mesh
};

// Face count (7), vertex count (8), raw size (10), compressed size (9), bytes (11).
inline void AppendMeshBlock(TaggedPayload& p, const std::vector<FixtureFace>& faces,
                            const std::vector<FixtureVertex>& vertices, const MeshBlockOptions& o = MeshBlockOptions())
{
    const std::string raw = PackedMesh(faces, vertices, o.faceSize);
    const std::string packed = o.compressed.empty() ? Zlib(raw) : o.compressed;
    p.Field(7, ByteBuilder().U32(static_cast<uint32_t>(faces.size())));
    p.Field(8, ByteBuilder().U32(static_cast<uint32_t>(vertices.size())));
    p.Field(10, ByteBuilder().U32(static_cast<uint32_t>(o.rawSize < 0 ? raw.size() : o.rawSize)));
    p.Field(9, ByteBuilder().U32(static_cast<uint32_t>(o.compressedSize < 0 ? packed.size() : o.compressedSize)));
    p.Field(11, ByteBuilder().Raw(packed));
}

inline const double (&IdentityMatrix())[16]
{
    static const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return m;
}
inline const double (&SampleMatrix())[16]
{
    static const double m[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5.5, -2.25, 7, 1};
    return m;
}

struct ObjectFixture
{
    // 0x300 (old), 0x310, 0x311, 0x312 or 0x1650.
    uint32_t id = 0x311;
    bool visible = true;
    int32_t typeCode = 0x10000;
    uint32_t color = 0xFF8040C0; // r 0xC0, g 0x40, b 0x80, a 0xFF
    std::u32string name = U"Mandible";
    std::string oldName = "Jaw1"; // 0x300
    const double* matrix = SampleMatrix();
    FixtureVertex centre{1.5f, -2.0f, 3.0f};
    int32_t groupId = -1;
    std::vector<FixtureFace> faces = TriangleFaces();
    std::vector<FixtureVertex> vertices = TriangleVertices();
    MeshBlockOptions mesh;
    uint8_t followsLowerJaw = 0;
    // 0x312
    uint8_t nerve = 1;
    float nerveRadius = 0.75f;
    std::vector<FixtureVertex> nervePoints = {{1, 2, 3}, {4, 5, 6}};
    int64_t nerveCount = -1; // -1: the true count

    int FaceSize() const { return id == 0x300 || id == 0x310 ? 13 : 14; }

    TaggedPayload Payload() const
    {
        TaggedPayload p;
        p.Field(1, ByteBuilder().U8(visible ? 1 : 0));
        p.Field(2, ByteBuilder().I32(typeCode));
        p.Field(3, ByteBuilder().U32(color));
        if (id == 0x300) {
            p.Field(4, ByteBuilder().U16(static_cast<uint32_t>(oldName.size())));
            p.Field(5, ByteBuilder().Raw(oldName));
        } else {
            p.Field(4, ByteBuilder().WString(name));
        }
        ByteBuilder placement;
        for (int i = 0; i < 16; ++i) {
            placement.F64(matrix[i]);
        }
        placement.Point(centre.x, centre.y, centre.z).I32(groupId);
        p.Field(6, placement);
        MeshBlockOptions options = mesh;
        options.faceSize = FaceSize();
        AppendMeshBlock(p, faces, vertices, options);
        p.Field(12, ByteBuilder().U8(followsLowerJaw));
        if (id == 0x312) {
            p.Field(13, ByteBuilder().U8(nerve));
            p.Field(14, ByteBuilder().F32(nerveRadius));
            p.Field(15, ByteBuilder().U32(static_cast<uint32_t>(nerveCount < 0 ? nervePoints.size() : nerveCount)));
            ByteBuilder points;
            for (const FixtureVertex& v : nervePoints) {
                points.Point(v.x, v.y, v.z);
            }
            p.Field(16, points);
        }
        return p;
    }
};

struct GroupFixture
{
    // 0x301 (old) or 0x320-0x324.
    uint32_t id = 0x324;
    uint8_t visible = 1;
    uint32_t color = 0xFF0000FF; // red
    std::u32string name = U"Teeth";
    std::string oldName = "Grp";
    FixtureVertex centre{1, 2, 3};
    int32_t groupIdentifier = 7;
    uint8_t followsLowerJaw = 1;
    uint8_t beforeTreatment = 0;
    uint8_t afterTreatment = 1;
    int32_t parentGroupId = -6;
    uint8_t locked = 1;
    uint8_t movable = 0;

    TaggedPayload Payload() const
    {
        TaggedPayload p;
        if (id == 0x301) {
            p.Field(1, ByteBuilder().U8(visible));
            p.Field(3, ByteBuilder().U32(color));
            p.Field(4, ByteBuilder().U16(static_cast<uint32_t>(oldName.size())));
            p.Field(5, ByteBuilder().Raw(oldName));
            p.Field(6, ByteBuilder().Point(centre.x, centre.y, centre.z).I32(groupIdentifier));
            p.Field(7, ByteBuilder().U8(followsLowerJaw));
            return p;
        }
        const uint32_t version = id & 0xF;
        p.Field(1, ByteBuilder().U8(visible));
        p.Field(2, ByteBuilder().U32(color));
        p.Field(3, ByteBuilder().WString(name));
        p.Field(4, ByteBuilder().Point(centre.x, centre.y, centre.z));
        p.Field(5, ByteBuilder().I32(groupIdentifier));
        p.Field(6, ByteBuilder().U8(followsLowerJaw));
        if (version >= 1) {
            p.Field(7, ByteBuilder().U8(beforeTreatment));
        }
        if (version >= 2) {
            p.Field(8, ByteBuilder().U8(afterTreatment));
        }
        if (version >= 3) {
            p.Field(9, ByteBuilder().I32(parentGroupId));
        }
        p.Field(10, ByteBuilder().U8(locked));
        p.Field(11, ByteBuilder().U8(movable));
        return p;
    }
};

// GEOMETRY 0x302/0x303 with every field set to a value that differs from the defaults.
// Error numbers as the reader reports them: 1-7, 8 for fields 8-10, 9-16 for 11-18, 15 for 19.
inline TaggedPayload GeometryPayload(uint32_t id, uint32_t fields = 19)
{
    TaggedPayload p;
    ByteBuilder m;
    for (int i = 0; i < 16; ++i) {
        m.F64(SampleMatrix()[i]);
    }
    const int numbers[19] = {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 9, 10, 11, 12, 13, 14, 15, 16, 15};
    ByteBuilder values[19];
    values[0] = m;
    values[1].F32(3.5f);
    values[2].Point(40, 20, 30);
    values[3].Point(-40, 20, 30);
    values[4].F32(1.25f);
    values[5].F32(2.5f);
    values[6].F32(33);
    values[7].F32(34);
    values[8].F32(0.5f);
    values[9].I32(2);
    values[10].I32(3);
    values[11].F32(11);
    values[12].F32(12);
    values[13].F32(13);
    values[14].I32(4);
    values[15].F32(16);
    values[16].F32(17);
    values[17].F32(18);
    values[18].F32(19);
    const uint32_t count = id == 0x302 && fields > 18 ? 18 : fields;
    for (uint32_t i = 0; i < count; ++i) {
        p.Field(numbers[i], values[i]);
    }
    return p;
}

// FC_NEXTGEOMETRY of the identifier: name (1), description (2, 0x1871 on), flag (3, 0x1872).
inline TaggedPayload NextGeometryPayload(uint32_t id, const std::u32string& name, const std::u32string& description,
                                         uint32_t flag)
{
    TaggedPayload p;
    p.Field(1, ByteBuilder().WString(name));
    if (id >= 0x1871) {
        p.Field(2, ByteBuilder().WString(description));
    }
    if (id >= 0x1872) {
        p.Field(3, ByteBuilder().U32(flag));
    }
    return p;
}

// 4 + 4 x UTF-16 units: how a chunk length counts a WString.
inline uint32_t CountedWStringSize(const std::u32string& text)
{
    uint32_t size = 4;
    for (char32_t c : text) {
        size += c > 0xFFFF ? 8 : 4;
    }
    return size;
}

} // namespace StudyTest
