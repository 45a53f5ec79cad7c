#pragma once

// Model file (*.q7m) fixtures, built byte by byte with the study tests' byte
// builder; the expected file digest is computed here from the feeding rules
// (identifier and length as 4 bytes, record bytes as they are, floats as the
// truncated value x 1000) with Qt's own MD5, apart from the reader's code.

#include "studies/bytebuilder.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cmath>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ModelFileTest {

using StudyTest::ByteBuilder;

struct FixtureVertex
{
    float x, y, z;
};

struct FixtureFace
{
    uint32_t a, b, c;
    uint8_t jaw;   // bit 7 smooth; other bits 1: lower jaw
    uint8_t tooth; // not stored in version 1
};

struct FixtureMesh
{
    std::vector<FixtureVertex> vertices;
    std::vector<FixtureFace> faces;
};

// The inflated block: vertices, then faces of 13 (version 1) or 14 bytes.
inline std::string RawMesh(const FixtureMesh& mesh, bool version1, const std::string& trailing = std::string())
{
    ByteBuilder b;
    for (const FixtureVertex& v : mesh.vertices)
        b.Point(v.x, v.y, v.z);
    for (const FixtureFace& f : mesh.faces) {
        b.U32(f.a).U32(f.b).U32(f.c).U8(f.jaw);
        if (!version1)
            b.U8(f.tooth);
    }
    return b.Str() + trailing;
}

// The mesh chunk's payload with the header values of the caller's choosing.
inline ByteBuilder MeshPayload(uint32_t vertexCount, uint32_t faceCount, uint32_t rawSize, uint32_t compressedSize,
                               const std::string& compressed)
{
    ByteBuilder b;
    b.U32(vertexCount).U32(faceCount).U32(rawSize).U32(compressedSize).Raw(compressed);
    return b;
}

// The mesh chunk's payload with its true sizes.
inline ByteBuilder MeshPayload(const FixtureMesh& mesh, bool version1)
{
    const std::string raw = RawMesh(mesh, version1);
    const std::string packed = StudyTest::Zlib(raw);
    return MeshPayload(static_cast<uint32_t>(mesh.vertices.size()), static_cast<uint32_t>(mesh.faces.size()),
                       static_cast<uint32_t>(raw.size()), static_cast<uint32_t>(packed.size()), packed);
}

// One record of a digested chunk: its bytes, then its floats.
struct DigestRecord
{
    std::vector<uint8_t> bytes;
    std::vector<float> floats;
};

inline ByteBuilder RecordPayload(const std::vector<DigestRecord>& records)
{
    ByteBuilder b;
    for (const DigestRecord& r : records) {
        for (uint8_t v : r.bytes)
            b.U8(v);
        for (float f : r.floats)
            b.F32(f);
    }
    return b;
}

// Where a chunk lies in a fixture file.
struct ChunkSpan
{
    uint32_t id = 0;
    size_t offset = 0; // of the chunk header
    size_t end = 0;    // of the payload
    bool digested = false;
    bool PayloadCut(size_t size) const { return size >= offset + 8 && size < end; }
    bool HeaderCut(size_t size) const { return size > offset && size < offset + 8; }
};

struct ModelFixture
{
    std::string bytes;
    std::vector<ChunkSpan> chunks;
    // The digest the digested chunks give.
    std::string digest;
};

class ModelFileBuilder
{
public:
    explicit ModelFileBuilder(int version) { m_file.Raw("Q7M").U8(static_cast<uint32_t>(version)); }

    ModelFileBuilder& Chunk(uint32_t id, const ByteBuilder& payload, bool digested = false)
    {
        ChunkSpan span;
        span.id = id;
        span.offset = m_file.Size();
        m_file.Chunk(id, payload);
        span.end = m_file.Size();
        span.digested = digested;
        m_chunks.push_back(span);
        return *this;
    }
    // A digested chunk: written, and fed into the expected digest.
    ModelFileBuilder& Digested(uint32_t id, const std::vector<DigestRecord>& records)
    {
        const ByteBuilder payload = RecordPayload(records);
        m_feed.U32(id).U32(static_cast<uint32_t>(payload.Size()));
        for (const DigestRecord& r : records) {
            for (uint8_t v : r.bytes)
                m_feed.U8(v);
            for (float f : r.floats)
                m_feed.I32(static_cast<int32_t>(std::trunc(static_cast<double>(f) * 1000.0)));
        }
        return Chunk(id, payload, true);
    }
    // The digest of what was fed so far; the chunk of the given 16 bytes.
    std::string Digest() const
    {
        return QCryptographicHash::hash(QByteArray::fromStdString(m_feed.Str()), QCryptographicHash::Md5)
            .toStdString();
    }
    ModelFileBuilder& DigestChunk(const std::string& sixteen)
    {
        ByteBuilder payload;
        payload.Raw(sixteen);
        return Chunk(10000, payload, true);
    }
    ModelFileBuilder& DigestChunk() { return DigestChunk(Digest()); }

    ModelFixture Build() const { return ModelFixture{m_file.Str(), m_chunks, Digest()}; }

private:
    ByteBuilder m_file;
    ByteBuilder m_feed;
    std::vector<ChunkSpan> m_chunks;
};

// A point entry of a bracket record: point, set flag, object reference.
inline void Entry(ByteBuilder& b, float x, float y, float z, bool set, uint8_t jaw, uint8_t tooth)
{
    b.Point(x, y, z).U8(set ? 1 : 0).U8(jaw).U8(tooth);
}

// 32 bracket records; record k carries k in its values.
inline ByteBuilder BracketRecords()
{
    ByteBuilder b;
    for (int k = 0; k < 32; ++k) {
        const float f = static_cast<float>(k);
        for (int i = 0; i < 4; ++i) {
            Entry(b, f, 1.0f + i, 2, true, 0, 11);
        }
        b.F32(0.5f).F32(0.25f).F32(1.5f).F32(f + 0.5f);  // lab values 1-3, angulation
        b.U8(1).U8(0).U8(2).U8(7).F32(4.0f);            // used, fitted, placed, lab flag byte, lab value 4
        b.Point(1, 2, 3);                                 // lab point
        for (int i = 0; i < 8; ++i) {
            b.Point(static_cast<float>(i), 0, 0);          // frame point sets 1 and 2
        }
        b.Point(0, 0, 0).Point(0, 20, 0);                // axis points
        b.U32(55).U8(1);                                  // lab value 5, lab flag
        for (int i = 0; i < 9; ++i) {
            b.U32(0xAAAAAAAA);
        }
        b.Raw(std::string(32, 'A')).Raw(std::string(32, 'B')).U32(66);
    }
    return b;
}

// ---- Records of the measurement, object and picture chunks ----

inline ByteBuilder& Name(ByteBuilder& b, const std::string& text)
{
    std::string padded = text;
    padded.resize(32, '\0');
    return b.Raw(padded);
}

// A tooth measurement record: visible, then two points with picked flag and object reference.
inline ByteBuilder& ToothRecord(ByteBuilder& b, bool visible, float x, bool picked1, bool picked2)
{
    return b.U8(visible ? 1 : 0)
        .Point(x, 2, 3)
        .U8(picked1 ? 1 : 0)
        .U8(1)
        .U8(31)
        .Point(x, 5, 6)
        .U8(picked2 ? 1 : 0)
        .U8(0)
        .U8(11);
}

inline ByteBuilder ToothRecords(int count, float first)
{
    ByteBuilder b;
    for (int i = 0; i < count; ++i)
        ToothRecord(b, true, first + static_cast<float>(i), true, true);
    return b;
}

// Name, colour, visible flag.
inline ByteBuilder Head(const std::string& name, bool visible)
{
    ByteBuilder b;
    Name(b, name).F32(0.25f).F32(0.5f).F32(0.75f).U8(visible ? 1 : 0);
    return b;
}

// Point 3 above the plane z = 0, object reference (1, 31), then the plane's three points.
inline ByteBuilder FrontRecord(const std::string& name)
{
    ByteBuilder b = Head(name, true);
    b.Point(1, 2, 3).U8(1).U8(31).Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0).U32(0);
    return b;
}

inline ByteBuilder LocalString(const std::string& text)
{
    return ByteBuilder().U32(static_cast<uint32_t>(text.size())).Raw(text);
}

inline std::string Inverted(std::string bytes)
{
    for (char& c : bytes)
        c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

// Colour, 511 bytes of text, then the face entries (position, object reference).
inline ByteBuilder RegionRecord(const std::string& text, const std::vector<std::pair<uint32_t, uint16_t>>& faces)
{
    std::string padded = text;
    padded.resize(511, '\0');
    ByteBuilder b;
    b.F32(0.1f).F32(0.2f).F32(0.3f).Raw(padded).U32(static_cast<uint32_t>(faces.size()));
    for (const auto& f : faces)
        b.U32(f.first).U8(f.second >> 8).U8(f.second & 0xFF);
    return b;
}

// The mesh of the standard fixture. Positions in file coordinates; vertex 8
// is used by no face, vertex 0 by faces of five labels.
inline FixtureMesh StandardMesh()
{
    FixtureMesh m;
    m.vertices = {
        {1.0f, 2.0f, 3.0f},     {4.0f, -5.0f, 6.0f},  {-7.0f, 8.0f, 9.0f},  {10.0f, 11.0f, -12.0f},
        {0.5f, 0.25f, -0.125f}, {20.0f, 0.0f, 0.0f},  {0.0f, 20.0f, 0.0f},  {0.0f, 0.0f, 20.0f},
        {99.0f, 99.0f, 99.0f},  {30.0f, 30.0f, 1.0f}, {-3.0f, -4.0f, 0.0f},
    };
    m.faces = {
        {0, 1, 2, 0x00, 0},    // 0  label 0: upper jaw model
        {1, 2, 3, 0x81, 0},    // 1  label 256: lower jaw model, smooth
        {0, 2, 3, 0x01, 31},   // 2  label 287: tooth 31
        {3, 4, 0, 0x00, 11},   // 3  label 11: tooth 11 (far)
        {4, 1, 0, 0x01, 6},    // 4  label 262: lower cut teeth
        {0, 1, 4, 0x80, 7},    // 5  label 7: upper gingiva, smooth
        {4, 10, 0, 0x00, 11},  // 6  label 11: tooth 11 (near)
        {5, 6, 7, 0x02, 50},   // 7  label 50: jaw byte 2 is the upper jaw; "Object"
        {9, 5, 6, 0x80, 8},    // 8  label 8: "Maxilla", smooth
        {2, 9, 10, 0x01, 0},   // 9  label 256
        {10, 4, 0, 0x81, 11},  // 10 label 267: lower jaw, tooth byte 11 is no tooth there; "Object"
    };
    return m;
}

// A version-3 file that starts with the standard mesh.
inline ModelFileBuilder StandardMeshFile()
{
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false));
    return b;
}

// Version 3 or 4 (or 1): the standard mesh and a chunk of every digested kind,
// an unknown chunk, a chunk of the table whose reader the model does not
// have, and the file digest last.
inline ModelFixture StandardFile(int version = 3, bool withDigest = true)
{
    ModelFileBuilder b(version);
    b.Chunk(256, MeshPayload(StandardMesh(), version == 1));
    std::vector<DigestRecord> toothGeometry(2);
    for (int r = 0; r < 2; ++r) {
        toothGeometry[r].bytes = {static_cast<uint8_t>(r), 11};
        for (int i = 0; i < 21; ++i)
            toothGeometry[r].floats.push_back(0.5f * static_cast<float>(i) - 3.0015f * static_cast<float>(r));
    }
    b.Digested(770, toothGeometry);
    // Object state: state 1 for an object the mesh did not make, state 0 for tooth 11; neither changes a thing.
    b.Digested(1400, {{{0x01, 0x63, 1, 0, 0, 0}, {}}, {{0x00, 0x0B, 0, 0, 0, 0}, {}}});
    b.Chunk(7777, ByteBuilder().U32(0xDEADBEEF).U8(7));
    DigestRecord r1000;
    r1000.bytes = {3};
    for (int i = 0; i < 21; ++i)
        r1000.floats.push_back(-0.0015f * static_cast<float>(i + 1));
    b.Digested(1000, {r1000});
    b.Digested(1100, {{{1, 2, 3}, {}}, {{4, 5, 6}, {}}});
    b.Digested(1410, {{{9, 8, 7, 6, 5}, {}}});
    b.Digested(2000, {{{}, {1.0f, 2.5f, -3.25f, 1e6f, -1e-4f, 0.0f, 7.0f, 123.456f, -0.9999f}}});
    // ObjectNameAndColor for label 99, which no face carries: read without effect.
    b.Chunk(801, ByteBuilder().U8(0).U8(99).Raw(std::string(32, 'N')).F32(1).F32(0).F32(0).F32(1));
    if (withDigest)
        b.DigestChunk();
    return b.Build();
}

} // namespace ModelFileTest

namespace ModelFileTest {

// The standard mesh with a chunk of every family the model file reader reads: the
// measurement chunks, the object, picture, region and grid chunks, the arch, tooth and
// bracket chunks, the model values, the digested chunks, and the matching digest last.
inline ModelFixture EveryFamilyFile()
{
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false));
    // Objects: name and colour, state (digested).
    b.Chunk(801, ByteBuilder().U8(0).U8(0).Raw(std::string("Upper\0", 6) + std::string(26, '\0')).F32(1).F32(0.5f)
                     .F32(0).F32(1));
    b.Digested(1400, {{{0x01, 0x00, 1, 0, 0, 0}, {}}, {{0x00, 0x0B, 0, 0, 0, 0}, {}}});
    std::vector<DigestRecord> toothGeometry(1);
    toothGeometry[0].bytes = {0, 11};
    for (int i = 0; i < 21; ++i)
        toothGeometry[0].floats.push_back(0.25f * static_cast<float>(i));
    b.Digested(770, toothGeometry);
    DigestRecord r1000;
    r1000.bytes = {3};
    r1000.floats.assign(21, 1.5f);
    b.Digested(1000, {r1000});
    b.Digested(1100, {{{1, 2, 3}, {}}});
    b.Digested(1410, {{{9, 8, 7, 6, 5}, {}}});
    b.Digested(2000, {{{}, {1.0f, 2.5f, -3.25f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f}}});
    // Brackets, tooth points, axis flags, arches, Fiorelli arch, contour.
    b.Chunk(6020, BracketRecords());
    ByteBuilder toothPoints;
    for (int tooth = 0; tooth < 32; ++tooth) {
        for (int e = 0; e < 6; ++e)
            Entry(toothPoints, static_cast<float>(tooth), static_cast<float>(e), 0, true, 0, 11);
    }
    b.Chunk(1236, toothPoints);
    b.Chunk(6022, ByteBuilder().Raw(std::string(32, '\x01')));
    const ByteBuilder arch = ByteBuilder().U32(0).Point(1, 2, 3).Point(1, 1, 1).Point(0, 0, 10).F32(0.1f).F32(0.2f)
                                 .F32(0.3f);
    b.Chunk(2301, ByteBuilder().Raw(arch).Raw(arch));
    ByteBuilder offsets;
    for (int i = 0; i < 32; ++i)
        offsets.F32(0.5f * static_cast<float>(i));
    b.Chunk(5100, offsets);
    b.Chunk(5000, ByteBuilder().Point(1, 2, 3)).Chunk(5001, ByteBuilder().Point(4, 5, 6));
    b.Chunk(5002, ByteBuilder().U8(1).Point(7, 8, 9));
    b.Chunk(6054, ByteBuilder().U32(8).U32(2).Point(1, 0, 0).U32(3).Point(0, 1, 0).U32(6));
    // Measurements.
    b.Chunk(2101, ToothRecords(54, 0.0f)).Chunk(2103, ToothRecords(2, 60.0f)).Chunk(2110, ToothRecords(3, 80.0f));
    ByteBuilder distance = Head("Distance", true);
    distance.Point(1, 2, 3).U8(1).U8(31).Point(4, 5, 6).U8(0).U8(11).U32(0);
    b.Chunk(2410, distance);
    ByteBuilder toPlane = Head("ToPlane", true);
    toPlane.Point(1, 2, 3).U8(0).U8(11).Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0).U32(0);
    b.Chunk(2411, toPlane);
    ByteBuilder angle = Head("Angle", true);
    angle.Point(1, 0, 0).U8(0).U8(11).Point(0, 0, 0).U8(0).U8(0).Point(0, 1, 0).U8(1).U8(0).U32(0);
    b.Chunk(2412, angle).Chunk(2413, FrontRecord("Overbite")).Chunk(2414, FrontRecord("Overjet"));
    ByteBuilder guide;
    guide.Point(1, 2, 3).U8(1).U8(31).Point(7, 8, 9).U8(0).U8(11).U8(1);
    Name(guide, "Guide");
    b.Chunk(3101, guide);
    ByteBuilder symmetry;
    for (int i = 0; i < 3; ++i)
        symmetry.Point(static_cast<float>(i), 0, 0).U8(1).U8(0).U8(11).U8(0);
    symmetry.U32(1).Point(4, 0, 0).U8(0).U8(0).U8(0).U8(0).U32(1).Point(5, 0, 0).U8(0).U8(1).U8(0).U8(0);
    b.Chunk(2200, symmetry);
    ByteBuilder par;
    for (int n = 1; n <= 16; ++n)
        par.U8(static_cast<uint32_t>(n == 11 ? 70 : n));
    b.Chunk(4001, par);
    // Pictures, attached file, region notes, grid.
    b.Chunk(6100, ByteBuilder().Raw(LocalString("Photo")).Raw(LocalString("Front")).U32(4).Raw("JPEG"));
    b.Chunk(6400, ByteBuilder().Raw(LocalString("notes.txt")).U32(3).Raw(Inverted("abc")));
    b.Chunk(5200, RegionRecord("Note", {{0, 0x000B}, {0, 0x0100}}));
    b.Chunk(5300, ByteBuilder().F32(0).F32(0).F32(30).F32(1).F32(2).F32(3));
    // Values.
    b.Chunk(2020, ByteBuilder().I32(1).F32(1).F32(2).F32(3)).Chunk(2021, ByteBuilder().I32(0).F32(4).F32(5).F32(6));
    b.Chunk(6200, ByteBuilder().Raw("Notes")).Chunk(9990, ByteBuilder().Raw("Reference"));
    b.Chunk(9991, ByteBuilder().U32(42)).Chunk(9998, ByteBuilder().U32(3));
    b.DigestChunk();
    return b.Build();
}

} // namespace ModelFileTest
