/*
 * Feeds hand-built payloads to the functions that read the model, geometry, object and group
 * chunks, and checks the records and error texts they give. The fixtures tag each payload byte
 * with its field's error number, so a payload can be cut at each offset and the expected message
 * looked up. A cut comes in two forms, a file that ends early and a declared length that is too
 * short, and the two need not give the same result. Further cases give sizes and counts that
 * contradict the data and expect a refusal, without partial meshes or large allocations.
 */
#include "studies/studychunkreader.h"
#include "studies/studymodelchunkreader.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "studyfixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::GroupFixture;
using StudyTest::ObjectFixture;
using StudyTest::TaggedPayload;
using Vreo::Math::Point;

namespace {

// A chunk reader over `bytes`, declared with `length` payload bytes.
class ChunkInput
{
public:
    // The declared length is separate from the bytes, so that it can promise more than the stream
    // holds, or less.
    ChunkInput(uint32_t id, const std::string& bytes, uint32_t length)
        : m_stream(bytes, std::ios::binary), m_chunk(m_stream, id, length)
    {
    }
    // For an intact chunk, whose length is exactly the bytes given.
    ChunkInput(uint32_t id, const std::string& bytes) : ChunkInput(id, bytes, static_cast<uint32_t>(bytes.size())) {}
    StudyChunkReader& Chunk() { return m_chunk; }

private:
    // Must stay declared before m_chunk: members are initialised in declaration order, and m_chunk
    // is constructed on this stream.
    std::istringstream m_stream;
    StudyChunkReader m_chunk;
};

// Builds the message shared by the read functions, for example "Study::LoadChunkGEOMETRY read
// error(1)".
std::string ReadErrorText(const char* name, int number)
{
    return std::string(name) + " read error(" + std::to_string(number) + ")";
}

// Compares exactly, since the doubles are stored in full. The array reference lets the compiler
// reject an array that does not have 16 elements.
void ExpectMatrix(const Vreo::Math::Matrix& m, const double (&expected)[16])
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(m.m[i], expected[i]) << "element " << i;
    }
}

// ---- FC_NEXTGEOMETRY ----

TEST(StudyModelChunkReader, NextGeometryReadsTheFieldsOfEachVersion)
{
    // The flag counts only for 0x1872, the one identifier whose payload carries it. The row with
    // flag 2 shows that 1 alone means a setup model, not any value other than zero.
    struct Case
    {
        uint32_t id;
        uint32_t flag;
        bool description;
        bool setup;
    } cases[] = {
        {0x1870, 0, false, false}, {0x1871, 0, true, false}, {0x1872, 1, true, true},
        {0x1872, 0, true, false},  {0x1872, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TaggedPayload p = StudyTest::NextGeometryPayload(c.id, U"Upper", U"scan 2", c.flag);
        ChunkInput in(c.id, p.Bytes().Str());
        NextGeometryChunk record;
        // Starts as true so that the older forms, which store no flag, have to reset it; a record
        // that is used again must not keep the mark of an earlier chunk.
        record.setupModel = true;
        std::string error;
        ASSERT_TRUE(ReadNextGeometryChunk(in.Chunk(), record, error)) << error;
        EXPECT_EQ(record.name, L"Upper");
        EXPECT_EQ(record.description, c.description ? L"scan 2" : L"");
        EXPECT_EQ(record.setupModel, c.setup);
        EXPECT_EQ(in.Chunk().Remaining(), 0u);
    }
}

// With these texts the name takes 12 bytes, the description 8 and the flag 4. A cut at 11
// therefore expects error 1, and a cut at 12 error 2, because the description is then the first
// field that is not complete.
TEST(StudyModelChunkReader, NextGeometryCutAtEveryByteReportsTheField)
{
    for (uint32_t id : {0x1870u, 0x1871u, 0x1872u}) {
        const TaggedPayload p = StudyTest::NextGeometryPayload(id, U"Ab", U"C", 1);
        for (size_t cut = 0; cut < p.Size(); ++cut) {
            SCOPED_TRACE(testing::Message() << std::hex << id << std::dec << " cut " << cut);
            // Unlike a group chunk, this one has no optional tail: a length that ends just before
            // a field is as much an error as a missing byte.
            for (bool shortLength : {false, true}) {
                // Either the file ends (the length is whole) or the length itself is short.
                ChunkInput in = shortLength ? ChunkInput(id, p.Bytes().Str(), static_cast<uint32_t>(cut))
                                            : ChunkInput(id, p.Bytes().Prefix(cut), static_cast<uint32_t>(p.Size()));
                NextGeometryChunk record;
                std::string error;
                EXPECT_FALSE(ReadNextGeometryChunk(in.Chunk(), record, error));
                EXPECT_EQ(error, ReadErrorText("Study::FC_NEXTGEOMETRY", p.ErrorAt(cut)));
            }
        }
    }
}

TEST(StudyModelChunkReader, NextGeometryNameBeyondTheBasicPlaneUsesItsCountedSize)
{
    // Written in 32 bytes but counted as 36. With the empty description and the flag the payload
    // is 40 bytes and the declared length 44.
    const std::u32string name = U"Model \U0001F9B7";
    const TaggedPayload p = StudyTest::NextGeometryPayload(0x1872, name, U"", 1);
    // The length counts the tooth as two UTF-16 units: 4 bytes more than the payload.
    const uint32_t length = StudyTest::CountedWStringSize(name) + 4 + 4;
    ASSERT_EQ(length, p.Size() + 4);
    // The four extra bytes stand for whatever follows the chunk in a file. They make the stream as
    // long as the declared length, so a reader that trusted the length alone would run into them.
    ChunkInput in(0x1872, p.Bytes().Str() + std::string("\x01\x02\x03\x04", 4), length);
    NextGeometryChunk record;
    std::string error;
    ASSERT_TRUE(ReadNextGeometryChunk(in.Chunk(), record, error)) << error;
    EXPECT_TRUE(record.setupModel);
    EXPECT_EQ(in.Chunk().Remaining(), 0u);
    // Nothing remains of the declared 44 although just 40 bytes were consumed, which leaves the
    // stream right behind the payload.
    EXPECT_EQ(in.Chunk().Consumed(), p.Size());
}

// ---- GEOMETRY ----

GeometryChunk ModelValues()
{
    // The condyles differ from the (40, 20, 30) and (-40, 20, 30) of the fixture, so a test can
    // tell a value that was read from one that was kept.
    GeometryChunk g;
    g.rightCondyle = Point(45, 25, 36);
    g.leftCondyle = Point(-45, 25, 36);
    return g;
}

// The length decides how many fields are read, and a field beyond it keeps the value the record
// came in with. That is why the record is filled before the call.
TEST(StudyModelChunkReader, GeometryReadsAsManyFieldsAsItsLengthSays)
{
    struct Case
    {
        uint32_t id;
        uint32_t fields; // in the payload
        uint32_t read;   // fields taken over
    } cases[] = {
        {0x302, 4, 4}, {0x302, 10, 10}, {0x302, 18, 18}, {0x303, 19, 19}, {0x303, 4, 4}, {0x303, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " fields " << c.fields);
        const TaggedPayload p = StudyTest::GeometryPayload(c.id, c.fields);
        ChunkInput in(c.id, p.Bytes().Str());
        GeometryChunk g = ModelValues();
        // Copy of the record before reading, for the fields that a short chunk must leave alone.
        const GeometryChunk before = g;
        std::string error;
        ASSERT_TRUE(ReadGeometryChunk(in.Chunk(), g, error)) << error;
        ExpectMatrix(g.articulatorMatrix, StudyTest::SampleMatrix());
        EXPECT_EQ(g.rotationAroundCondyles, 3.5f);
        EXPECT_EQ(g.rightCondyle, Point(40, 20, 30));
        EXPECT_EQ(g.leftCondyle, Point(-40, 20, 30));
        // The form with four fields ends after the left condyle; the next step adds the six fields
        // up to the condyle mode.
        const bool middle = c.read >= 10;
        EXPECT_EQ(g.rotationAroundLeftCondyle, middle ? 1.25f : before.rotationAroundLeftCondyle);
        EXPECT_EQ(g.rotationAroundRightCondyle, middle ? 2.5f : before.rotationAroundRightCondyle);
        EXPECT_EQ(g.leftEminenceAngle, middle ? 33.0f : before.leftEminenceAngle);
        EXPECT_EQ(g.rightEminenceAngle, middle ? 34.0f : before.rightEminenceAngle);
        EXPECT_EQ(g.protrusion, middle ? 0.5f : before.protrusion);
        EXPECT_EQ(g.condyleMode, middle ? 2 : before.condyleMode);
        // The eight picture fields come as one block. Without it both indices stay at -1 and the
        // positions at 0.
        const bool pictures = c.read >= 18;
        EXPECT_EQ(g.xRayIndex, pictures ? 3 : -1);
        EXPECT_EQ(g.xRayPositionY, pictures ? 11.0f : 0.0f);
        EXPECT_EQ(g.xRayPositionZ, pictures ? 12.0f : 0.0f);
        EXPECT_EQ(g.xRayRotation, pictures ? 13.0f : 0.0f);
        EXPECT_EQ(g.frontalXRayIndex, pictures ? 4 : -1);
        // Stored in the order Y, X, rotation, then Z.
        EXPECT_EQ(g.frontalXRayPositionY, pictures ? 16.0f : 0.0f);
        EXPECT_EQ(g.frontalXRayPositionX, pictures ? 17.0f : 0.0f);
        EXPECT_EQ(g.frontalXRayRotation, pictures ? 18.0f : 0.0f);
        // Only the full form of 19 fields has this one, at its very end.
        EXPECT_EQ(g.frontalXRayPositionZ, c.read == 19 ? 19.0f : 0.0f);
    }
}

// Ties the length constants to the hand-built payloads: matrix, angle and two points give 128 + 4
// + 12 + 12 = 156, six more fields 180, eight more 212 and the last one 216.
TEST(StudyModelChunkReader, GeometryLengthsOfTheShortForms)
{
    EXPECT_EQ(StudyTest::GeometryPayload(0x302, 4).Size(), kGeometryChunkShortLength);
    EXPECT_EQ(StudyTest::GeometryPayload(0x302, 10).Size(), kGeometryChunkMiddleLength);
    EXPECT_EQ(StudyTest::GeometryPayload(0x302, 18).Size(), 212u);
    EXPECT_EQ(StudyTest::GeometryPayload(0x303, 19).Size(), kGeometryChunkLength);
}

TEST(StudyModelChunkReader, GeometryCondyleModeOutsideOneAndTwoReadsAsOne)
{
    for (int32_t mode : {0, 3, -1, 1, 2}) {
        SCOPED_TRACE(mode);
        // Here 9 is a number of fields, while the 8 in the next line is the error number that
        // fields 8 to 10 share. The mode added there is field 10 and brings the payload to 176 + 4
        // = 180 bytes, the middle form.
        TaggedPayload p = StudyTest::GeometryPayload(0x303, 9);
        p.Field(8, ByteBuilder().I32(mode));
        ChunkInput in(0x302, p.Bytes().Str());
        GeometryChunk g = ModelValues();
        std::string error;
        ASSERT_TRUE(ReadGeometryChunk(in.Chunk(), g, error)) << error;
        // An unknown mode is not an error: the chunk still loads and the mode falls back to 1.
        EXPECT_EQ(g.condyleMode, mode == 2 ? 2 : 1);
    }
}

// Only the file is cut here, as a smaller declared length can be a valid short form. A cut at 128
// expects error 2, and cuts from 168 to 179 expect error 8, since three fields share that number.
TEST(StudyModelChunkReader, GeometryCutAtEveryByteReportsTheFieldAndKeepsTheValues)
{
    const TaggedPayload p = StudyTest::GeometryPayload(0x303);
    for (size_t cut = 0; cut < p.Size(); ++cut) {
        SCOPED_TRACE(cut);
        ChunkInput in(0x303, p.Bytes().Prefix(cut), static_cast<uint32_t>(p.Size()));
        GeometryChunk g = ModelValues();
        std::string error;
        EXPECT_FALSE(ReadGeometryChunk(in.Chunk(), g, error));
        EXPECT_EQ(error, ReadErrorText("Study::LoadChunkGEOMETRY", p.ErrorAt(cut)));
        // The points come early in the payload and have long been read at the later cuts, yet the
        // record still holds its old values: it may change only when the whole read succeeds.
        EXPECT_EQ(g.rightCondyle, Point(45, 25, 36));
        EXPECT_EQ(g.condyleMode, 1);
    }
}

TEST(StudyModelChunkReader, GeometryLengthBelowTheFirstFieldFails)
{
    const TaggedPayload p = StudyTest::GeometryPayload(0x303);
    // The bytes are all present, but 100 is less than the 128 of the matrix, so the length itself
    // has to be checked.
    ChunkInput in(0x303, p.Bytes().Str(), 100);
    GeometryChunk g = ModelValues();
    std::string error;
    EXPECT_FALSE(ReadGeometryChunk(in.Chunk(), g, error));
    EXPECT_EQ(error, "Study::LoadChunkGEOMETRY read error(1)");
}

// ---- GEOMETRYOBJECT ----

TEST(StudyModelChunkReader, ObjectReadsEveryFormWithItsFaceLayout)
{
    struct Case
    {
        uint32_t id;
        GeometryObjectForm form;
        bool attributes; // 14-byte faces carry the second byte
        bool nerve;
    } cases[] = {
        {0x300, GeometryObjectForm::Old, false, false},
        {0x310, GeometryObjectForm::Face13, false, false},
        {0x311, GeometryObjectForm::Face14, true, false},
        {0x1650, GeometryObjectForm::Face14, true, false},
        {0x312, GeometryObjectForm::WithNerve, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        ObjectFixture f;
        f.id = c.id;
        // Two faces whose flags and attributes all differ (1 and 4, 5 and 9). If 13-byte and
        // 14-byte faces were mixed up, the second face and the vertices would shift and no longer
        // match.
        f.faces = StudyTest::QuadFaces();
        f.vertices = StudyTest::QuadVertices();
        f.followsLowerJaw = 1;
        f.groupId = 12;
        const TaggedPayload p = f.Payload();
        ChunkInput in(c.id, p.Bytes().Str());
        // The last hex digit tells 0x310, 0x311 and 0x312 apart, but 0x300 and 0x1650 end in 0 as
        // well, so their form has to come from the caller.
        if (c.id != 0x300 && c.id != 0x1650) {
            EXPECT_EQ(GeometryObjectFormOfSubVersion(in.Chunk().SubVersion()), c.form);
        }
        GeometryObjectChunk r;
        std::string error;
        ASSERT_TRUE(ReadGeometryObjectChunk(in.Chunk(), c.form, r, error)) << error;
        EXPECT_EQ(in.Chunk().Remaining(), 0u);
        EXPECT_TRUE(r.visible);
        EXPECT_EQ(r.typeCode, 0x10000);
        // Red is the lowest byte of the stored 0xFF8040C0 and alpha the highest.
        EXPECT_FLOAT_EQ(r.color.r, 0xC0 / 255.0f);
        EXPECT_FLOAT_EQ(r.color.g, 0x40 / 255.0f);
        EXPECT_FLOAT_EQ(r.color.b, 0x80 / 255.0f);
        EXPECT_FLOAT_EQ(r.color.a, 1.0f);
        EXPECT_EQ(r.name, c.id == 0x300 ? L"Jaw1" : L"Mandible");
        ExpectMatrix(r.matrix, StudyTest::SampleMatrix());
        EXPECT_EQ(r.rotationCentre, Point(1.5f, -2.0f, 3.0f));
        EXPECT_EQ(r.groupId, 12);
        ASSERT_EQ(r.faces.size(), 2u);
        ASSERT_EQ(r.vertices.size(), 4u);
        for (size_t i = 0; i < 2; ++i) {
            const StudyTest::FixtureFace& e = StudyTest::QuadFaces()[i];
            EXPECT_EQ(r.faces[i].vertices[0], e.a);
            EXPECT_EQ(r.faces[i].vertices[1], e.b);
            EXPECT_EQ(r.faces[i].vertices[2], e.c);
            EXPECT_EQ(r.faces[i].flags, e.flags);
            // Faces of 13 bytes store no attribute, and it must then read as 0 and not as a
            // leftover.
            EXPECT_EQ(r.faces[i].attribute, c.attributes ? e.attribute : 0);
        }
        EXPECT_EQ(r.vertices[3], Point(1, 1, 0.5f));
        EXPECT_TRUE(r.followsLowerJaw);
        // Into render records: the same mesh.
        ChunkInput again(c.id, p.Bytes().Str());
        // The first input has been read to its end, so the same bytes are read again through a new
        // one. With a mesh as target the faces and vertices go there and the record's own lists
        // stay empty; the other fields are still filled in the record.
        GeometryObjectChunk direct;
        GeometryObjectMesh mesh;
        ASSERT_TRUE(ReadGeometryObjectChunk(again.Chunk(), c.form, direct, error, &mesh)) << error;
        EXPECT_TRUE(direct.faces.empty());
        EXPECT_TRUE(direct.vertices.empty());
        ASSERT_EQ(mesh.faceCount, r.faces.size());
        ASSERT_EQ(mesh.vertexCount, r.vertices.size());
        for (size_t i = 0; i < r.faces.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(mesh.faces[i].vertices[k], r.faces[i].vertices[k]);
            }
            EXPECT_EQ(mesh.faces[i].flags, r.faces[i].flags);
            // The attribute byte of a face is called region in the mesh.
            EXPECT_EQ(mesh.faces[i].region, r.faces[i].attribute);
        }
        for (size_t i = 0; i < r.vertices.size(); ++i) {
            EXPECT_EQ(mesh.vertices[i].position, r.vertices[i]);
        }
        EXPECT_EQ(direct.nervePoints.size(), r.nervePoints.size());
        EXPECT_EQ(r.nerve, c.nerve);
        EXPECT_EQ(r.nervePoints.size(), c.nerve ? 2u : 0u);
        if (c.nerve) {
            EXPECT_EQ(r.nerveRadius, 0.75f);
            EXPECT_EQ(r.nervePoints[1], Point(4, 5, 6));
        }
    }
}

TEST(StudyModelChunkReader, ObjectBoolFieldsTakeOnlyOneAsTrue)
{
    ObjectFixture f;
    f.visible = false;
    // The values 2 and 7 are neither 0 nor 1, and must read as false without failing the chunk.
    f.followsLowerJaw = 2;
    f.id = 0x312;
    f.nerve = 7;
    const TaggedPayload p = f.Payload();
    ChunkInput in(f.id, p.Bytes().Str());
    GeometryObjectChunk r;
    std::string error;
    ASSERT_TRUE(ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::WithNerve, r, error)) << error;
    EXPECT_FALSE(r.visible);
    EXPECT_FALSE(r.followsLowerJaw);
    EXPECT_FALSE(r.nerve);
}

// Both counts and the raw size are 0, but the compressed size is not, since a zlib stream of no
// data still has a header and a checksum. Such an object is valid.
TEST(StudyModelChunkReader, ObjectWithAnEmptyMeshReadsAsEmpty)
{
    ObjectFixture f;
    f.faces.clear();
    f.vertices.clear();
    const TaggedPayload p = f.Payload();
    ChunkInput in(f.id, p.Bytes().Str());
    GeometryObjectChunk r;
    std::string error;
    ASSERT_TRUE(ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::Face14, r, error)) << error;
    EXPECT_TRUE(r.faces.empty());
    EXPECT_TRUE(r.vertices.empty());
}

TEST(StudyModelChunkReader, ObjectCutAtEveryByteReportsTheField)
{
    for (uint32_t id : {0x300u, 0x310u, 0x311u, 0x312u}) {
        ObjectFixture f;
        f.id = id;
        const TaggedPayload p = f.Payload();
        // The old identifier gets its form by name, because its last digit 0 would give that of
        // 0x310.
        const GeometryObjectForm form =
            id == 0x300 ? GeometryObjectForm::Old : GeometryObjectFormOfSubVersion(id & 0xF);
        for (size_t cut = 0; cut < p.Size(); ++cut) {
            SCOPED_TRACE(testing::Message() << std::hex << id << std::dec << " cut " << cut);
            for (bool shortLength : {false, true}) {
                // Both branches are temporaries, so since C++17 the chosen one is constructed
                // directly in `in`. No move takes place, and m_chunk stays with the stream it was
                // constructed on.
                ChunkInput in = shortLength ? ChunkInput(id, p.Bytes().Str(), static_cast<uint32_t>(cut))
                                            : ChunkInput(id, p.Bytes().Prefix(cut), static_cast<uint32_t>(p.Size()));
                GeometryObjectChunk r;
                GeometryObjectMesh mesh;
                std::string error;
                // Uses the mesh as target in one of the two runs and the record in the other, so
                // both ways of reading meet each cut.
                EXPECT_FALSE(ReadGeometryObjectChunk(in.Chunk(), form, r, error, shortLength ? &mesh : nullptr));
                // The name in the message depends on the form, so it is asked for and not written
                // out.
                EXPECT_EQ(error, ReadErrorText(GeometryObjectLogName(form), p.ErrorAt(cut)));
            }
        }
    }
}

TEST(StudyModelChunkReader, ObjectMeshThatDoesNotAddUpIsRefused)
{
    const std::string garbage = "this is no zlib stream";
    // The right content for one triangle: 14 bytes of face and 3 * 12 of vertices, 50 in all. The
    // last two cases compress 38 and 62 bytes while the header still says 50.
    const std::string rawTriangle = StudyTest::PackedMesh(StudyTest::TriangleFaces(), StudyTest::TriangleVertices(), 14);
    struct Case
    {
        const char* what;
        // The triangle has vertices 0 to 2, so index 3 is the first one missing. The index 2^32-1
        // checks the other end, where adding one in 32 bits would wrap to 0 and pass a careless
        // comparison.
        std::vector<StudyTest::FixtureFace> faces;
        StudyTest::MeshBlockOptions mesh;
        const char* error;
    } cases[] = {
        {"raw size above what the counts need", StudyTest::TriangleFaces(), {14, 9999, -1, ""}, "mesh size error"},
        {"raw size below what the counts need", StudyTest::TriangleFaces(), {14, 20, -1, ""}, "mesh size error"},
        {"a face names a missing vertex", {{0, 1, 3, 0, 0}}, {}, "mesh index error"},
        {"a face names vertex 2^32-1", {{0xFFFFFFFF, 1, 2, 0, 0}}, {}, "mesh index error"},
        {"compressed bytes are no zlib stream", StudyTest::TriangleFaces(), {14, -1, -1, garbage}, "uncompress error"},
        {"the stream inflates to fewer bytes", StudyTest::TriangleFaces(),
         {14, -1, -1, StudyTest::Zlib(rawTriangle.substr(0, rawTriangle.size() - 12))}, "uncompress error"},
        {"the stream inflates to more bytes", StudyTest::TriangleFaces(),
         {14, -1, -1, StudyTest::Zlib(rawTriangle + "0123456789ab")}, "uncompress error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectFixture f;
        f.faces = c.faces;
        f.mesh = c.mesh;
        const TaggedPayload p = f.Payload();
        // The same payload must be refused with the same message whichever target is used.
        for (bool direct : {false, true}) {
            SCOPED_TRACE(direct ? "into render records" : "into the record");
            ChunkInput in(f.id, p.Bytes().Str());
            GeometryObjectChunk r;
            GeometryObjectMesh mesh;
            std::string error;
            EXPECT_FALSE(ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::Face14, r, error, direct ? &mesh : nullptr));
            EXPECT_EQ(error, std::string("Study::LoadChunkGEOMETRYOBJECT ") + c.error);
            // A bad index can be seen only after the data has been inflated, and even then no part
            // of the mesh may be left in the record or the target.
            EXPECT_TRUE(r.faces.empty());
            EXPECT_TRUE(r.vertices.empty());
            EXPECT_EQ(mesh.faces, nullptr);
            EXPECT_EQ(mesh.vertices, nullptr);
            EXPECT_EQ(mesh.faceCount + mesh.vertexCount, 0u);
        }
    }
}

// The sizes are chosen to agree with each other: 0x15555555 vertices of 12 bytes and 0x12492492
// faces of 14 bytes both make exactly 0xFFFFFFFC. Comparing counts with the raw size is therefore
// not enough; the reader must also see that the few compressed bytes cannot yield that much.
TEST(StudyModelChunkReader, ObjectCountsFromTheFileAllocateNoMoreThanTheFileHolds)
{
    struct Case
    {
        const char* what;
        uint32_t faces;
        uint32_t vertices;
        int64_t rawSize;
        int64_t compressedSize;
        // 0x7FFFFFFF points of 12 bytes would need over 25 GB, so the count has to be held against
        // the rest of the chunk before room is made.
        int64_t nerveCount;
        std::string error;
    } cases[] = {
        {"compressed size beyond the file", 1, 3, 50, 0xFFFFFFF0, -1, "read error(11)"},
        {"raw size beyond what the bytes inflate to", 0, 0x15555555, 0xFFFFFFFC, -1, -1, "mesh size error"},
        {"face count beyond what the bytes inflate to", 0x12492492, 0, 0xFFFFFFFC, -1, -1, "mesh size error"},
        {"nerve point count beyond the chunk", 1, 3, -1, -1, 0x7FFFFFFF, "read error(16)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectFixture f;
        f.id = 0x312;
        f.nerveCount = c.nerveCount;
        f.mesh.rawSize = c.rawSize;
        f.mesh.compressedSize = c.compressedSize;
        TaggedPayload p = f.Payload();
        std::string bytes = p.Bytes().Str();
        // One face and three vertices are what the fixture writes by itself. Other counts are
        // patched into the finished bytes, because the fixture takes its counts from the real
        // lists.
        if (c.faces != 1 || c.vertices != 3) {
            // Counts that match the raw size in the header but not the bytes.
            ByteBuilder counts;
            counts.U32(c.faces).U32(c.vertices);
            // The two counts are neighbours (errors 7 and 8), so eight bytes from the start of the
            // first cover both.
            bytes.replace(p.FieldStart(7), 8, counts.Str());
        }
        size_t largest = 0;
        // Starts as true, so the check below fails unless the read ran and was refused.
        bool ok = true;
        std::string error;
        largest = TestSupport::LargestAllocationDuring([&] {
            // The input is created inside the measured call, so its copy of the bytes counts too;
            // that is a few hundred bytes and far below the bound.
            ChunkInput in(f.id, bytes);
            GeometryObjectChunk r;
            ok = ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::WithNerve, r, error);
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, "Study::LoadChunkGEOMETRYOBJECT " + c.error);
        // Refusal alone is not enough: an allocation of the claimed size followed by an error
        // would still break this bound.
        EXPECT_LT(largest, 64u * 1024u);
    }
}

TEST(StudyModelChunkReader, ObjectWStringCountBeyondTheChunkAllocatesNothingLarge)
{
    ObjectFixture f;
    TaggedPayload p = f.Payload();
    std::string bytes = p.Bytes().Str();
    // The text claims 0x3FFFFFFF characters. Four bytes each plus four for the count make exactly
    // 2^32, which wraps to 0 in 32 bits, so a size check done in that width would let it through.
    bytes.replace(p.FieldStart(4), 4, ByteBuilder().U32(0x3FFFFFFF).Str());
    bool ok = true;
    std::string error;
    const size_t largest = TestSupport::LargestAllocationDuring([&] {
        ChunkInput in(f.id, bytes);
        GeometryObjectChunk r;
        ok = ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::Face14, r, error);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "Study::LoadChunkGEOMETRYOBJECT read error(4)");
    EXPECT_LT(largest, 64u * 1024u);
}

// ---- GEOMETRYGROUP ----

GeometryGroupChunk NewGroup()
{
    // Starts as white, so that the green channel shows whether the red of the fixture was really
    // read.
    GeometryGroupChunk g;
    g.color = Vreo::Math::Color(1, 1, 1, 1);
    return g;
}

TEST(StudyModelChunkReader, GroupReadsTheFieldsOfEachSubVersion)
{
    // Versions 1, 2 and 3 each add one field in the middle of the payload, before the last two
    // flags. A wrong version would shift those flags; version 4 has the same fields as 3.
    for (uint32_t version = 0; version <= 4; ++version) {
        SCOPED_TRACE(version);
        GroupFixture f;
        f.id = 0x320 + version;
        const TaggedPayload p = f.Payload();
        ChunkInput in(f.id, p.Bytes().Str());
        GeometryGroupChunk g = NewGroup();
        std::string error;
        ASSERT_TRUE(ReadGeometryGroupChunk(in.Chunk(), in.Chunk().SubVersion(), g, error)) << error;
        EXPECT_TRUE(g.visible);
        EXPECT_TRUE(g.colorRead);
        EXPECT_FLOAT_EQ(g.color.r, 1.0f);
        EXPECT_FLOAT_EQ(g.color.g, 0.0f);
        EXPECT_EQ(g.name, L"Teeth");
        EXPECT_EQ(g.rotationCentre, Point(1, 2, 3));
        EXPECT_EQ(g.id, 7);
        EXPECT_TRUE(g.followsLowerJaw);
        // The fixture stores the opposite of what a new group holds, so this line and the next two
        // tell a stored value from a default: false against true, true against false and -6
        // against -1.
        EXPECT_EQ(g.beforeTreatment, version >= 1 ? false : true);
        EXPECT_EQ(g.afterTreatment, version >= 2);
        EXPECT_EQ(g.groupId, version >= 3 ? -6 : -1);
        EXPECT_TRUE(g.locked);
        EXPECT_FALSE(g.movable);
    }
}

TEST(StudyModelChunkReader, GroupLongerThanItsFieldsLeavesTheRestToBeSkipped)
{
    GroupFixture f;
    f.id = 0x321;
    TaggedPayload p = f.Payload();
    // Adds five bytes behind the last known field. The number 99 belongs to no field and merely
    // tags them.
    p.Field(99, ByteBuilder().U32(0xDEADBEEF).U8(1));
    ChunkInput in(f.id, p.Bytes().Str());
    GeometryGroupChunk g = NewGroup();
    std::string error;
    ASSERT_TRUE(ReadGeometryGroupChunk(in.Chunk(), 1, g, error)) << error;
    EXPECT_EQ(in.Chunk().Remaining(), 5u);
    // The unread bytes are no error: Finish() succeeds with five of them left, so a chunk with a
    // longer tail can still be loaded.
    EXPECT_TRUE(in.Chunk().Finish());
    EXPECT_FALSE(g.movable);
}

TEST(StudyModelChunkReader, GroupCutAtEveryByte)
{
    for (uint32_t version = 0; version <= 4; ++version) {
        GroupFixture f;
        f.id = 0x320 + version;
        const TaggedPayload p = f.Payload();
        for (size_t cut = 0; cut < p.Size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "version " << version << " cut " << cut);
            const int field = p.ErrorAt(cut);
            {
                // The file ends inside the chunk: the field fails.
                ChunkInput in(f.id, p.Bytes().Prefix(cut), static_cast<uint32_t>(p.Size()));
                // The length promises the whole payload here, so running out of bytes is an error
                // at each cut, even between two fields.
                GeometryGroupChunk g = NewGroup();
                std::string error;
                EXPECT_FALSE(ReadGeometryGroupChunk(in.Chunk(), version, g, error));
                EXPECT_EQ(error, ReadErrorText("Study::LoadChunkGEOMETRYGROUP", field));
            }
            {
                // The chunk is shorter: a field cut inside fails, one that does not start
                // keeps the new group's value; the name is always read.
                ChunkInput in(f.id, p.Bytes().Str(), static_cast<uint32_t>(cut));
                GeometryGroupChunk g = NewGroup();
                std::string error;
                // True when the chunk ends exactly between two fields, so that the next field is
                // absent and not cut in half.
                const bool atFieldStart = p.FieldStart(field) == cut;
                // Fields after the name are optional in this sense: with cut at the start of field
                // 4 or later the read succeeds, and the missing ones keep their values.
                const bool expectOk = atFieldStart && field > 3;
                EXPECT_EQ(ReadGeometryGroupChunk(in.Chunk(), version, g, error), expectOk) << error;
                if (expectOk) {
                    EXPECT_EQ(g.name, L"Teeth");
                    // This is the last field, so no cut reaches its end. It keeps the true of a
                    // new group, while the fixture stores 0.
                    EXPECT_EQ(g.movable, true);
                } else {
                    // Visibility and colour may be absent, and the error then comes from the name.
                    // Cuts at 0 and 1 fall on the starts of fields 1 and 2 and expect error 3; a
                    // cut at 2 lies inside the colour and expects error 2.
                    EXPECT_EQ(error, ReadErrorText("Study::LoadChunkGEOMETRYGROUP", field < 3 && atFieldStart ? 3 : field));
                }
            }
        }
    }
}

TEST(StudyModelChunkReader, GroupOldFormAndItsErrors)
{
    GroupFixture f;
    f.id = 0x301;
    const TaggedPayload p = f.Payload();
    {
        ChunkInput in(f.id, p.Bytes().Str());
        GeometryGroupChunk g = NewGroup();
        std::string error;
        ASSERT_TRUE(ReadGeometryGroupOldChunk(in.Chunk(), g, error)) << error;
        EXPECT_EQ(g.name, L"Grp");
        EXPECT_EQ(g.id, 7);
        EXPECT_TRUE(g.followsLowerJaw);
        EXPECT_FLOAT_EQ(g.color.r, 1.0f);
        // The old form stores neither a parent nor the treatment flags, so these two checks expect
        // the values of a new group.
        EXPECT_EQ(g.groupId, -1);
        EXPECT_TRUE(g.beforeTreatment);
    }
    // Error 2 does not occur in this form: cut 0 expects 1, cuts 1 to 4 lie in the colour and
    // expect 3, and cuts 5 and 6 lie in the 16-bit name length and expect 4.
    for (size_t cut = 0; cut < p.Size(); ++cut) {
        SCOPED_TRACE(cut);
        ChunkInput in(f.id, p.Bytes().Prefix(cut), static_cast<uint32_t>(p.Size()));
        GeometryGroupChunk g = NewGroup();
        std::string error;
        EXPECT_FALSE(ReadGeometryGroupOldChunk(in.Chunk(), g, error));
        EXPECT_EQ(error, ReadErrorText("Study::LoadChunkGEOMETRYGROUP_OLD", p.ErrorAt(cut)));
    }
}

} // namespace
