/*
 * Tests the functions that write four kinds of study chunk: next geometry, geometry, geometry
 * object and geometry group. In most tests a record and a fixture payload are filled with the same
 * values, the writer runs into a string, and its bytes must equal the payload framed by the byte
 * builder. The round trip test instead hands the written bytes to the chunk readers and compares
 * records, and the last two tests cover a mesh that cannot be stored and a stream that stops
 * taking bytes. Record helpers and fixtures have to agree on the values, so a change to one side
 * needs the same change on the other.
 */
#include "studies/studymodelchunkwriter.h"

#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "studyfixtures.h"
#include "teststreams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::GroupFixture;
using StudyTest::ObjectFixture;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Taking the array by reference to exactly 16 values makes a shorter or longer one a compile
// error. Elements are copied index by index, with no transposing.
Matrix MatrixOf(const double (&values)[16])
{
    Matrix m;
    for (int i = 0; i < 16; ++i) {
        m.m[i] = values[i];
    }
    return m;
}

// The four zeros are only a start value; FromRGBA then sets the colour from the packed form the
// fixtures use. The round trip test compares colours in packed form too, through ToRGBA.
Color ColorOf(uint32_t packed)
{
    Color c(0, 0, 0, 0);
    c.FromRGBA(packed);
    return c;
}

// The bytes of one chunk as the byte builder frames it.
std::string Framed(uint32_t id, const ByteBuilder& payload)
{
    return ByteBuilder().Chunk(id, payload).Str();
}

// Runs a writer into a string; the writer's result in `ok`.
template <typename Write>
std::string Written(Write write, bool& ok)
{
    std::ostringstream out(std::ios::binary);
    StudyFileWriter writer(out);
    // Evaluated left to right, so a writer that returns false settles the result at once. The two
    // further checks catch a writer that reports success although the stream failed or a chunk was
    // left open. The text is returned in either case, which lets a failure test look at what was
    // written before the error.
    ok = write(writer) && writer.Ok() && !writer.InChunk();
    return out.str();
}

// A whole file of the chunks, walked by the framing validator.
void ExpectFramed(const std::string& chunks, const std::vector<uint32_t>& ids)
{
    // The validator walks a whole file, so the study header goes in front of the chunks.
    const StudyTest::FramingReport report =
        StudyTest::ValidateStudyFraming(StudyTest::StudyHeader().Str() + chunks);
    // ASSERT in a helper leaves only this helper, not the calling test. It keeps the identifiers
    // of a broken walk from being compared.
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(ids, report.Ids());
}

// The payload of a single chunk, handed to the reader as the loop would.
class ChunkOf
{
public:
    // The stream starts behind the 8 header bytes: identifier at offset 0, length at offset 4. The
    // chunk must hold at least those 8 bytes, since substr throws when the start lies past the
    // end; the tests therefore assert that writing succeeded first.
    explicit ChunkOf(const std::string& chunk) : m_stream(chunk.substr(8), std::ios::binary)
    {
        m_id = StudyTest::LittleEndian32(chunk, 0);
        m_length = StudyTest::LittleEndian32(chunk, 4);
        // Created in the body because the reader needs the identifier and length decoded just
        // above.
        m_chunk = std::make_unique<StudyChunkReader>(m_stream, m_id, m_length);
    }
    StudyChunkReader& Chunk() { return *m_chunk; }

private:
    // Declared before the reader that is built on it, so it is constructed first and destroyed
    // last.
    std::istringstream m_stream;
    uint32_t m_id = 0;
    uint32_t m_length = 0;
    std::unique_ptr<StudyChunkReader> m_chunk;
};

// Turns a fixture into the record the writer takes, so that both describe the same object. Name
// and matrix are fixed here instead of being taken from the fixture; they have to match what the
// fixture's payload holds, or the byte comparison fails.
GeometryObjectChunk ObjectRecordOf(const ObjectFixture& f)
{
    GeometryObjectChunk r;
    r.visible = f.visible;
    r.typeCode = f.typeCode;
    r.color = ColorOf(f.color);
    r.name = L"Mandible";
    r.matrix = MatrixOf(StudyTest::SampleMatrix());
    r.rotationCentre = Point(f.centre.x, f.centre.y, f.centre.z);
    r.groupId = f.groupId;
    for (const StudyTest::FixtureFace& face : f.faces) {
        MeshBlockFace stored;
        stored.vertices[0] = face.a;
        stored.vertices[1] = face.b;
        stored.vertices[2] = face.c;
        stored.flags = face.flags;
        stored.attribute = face.attribute;
        r.faces.push_back(stored);
    }
    for (const StudyTest::FixtureVertex& v : f.vertices) {
        r.vertices.emplace_back(v.x, v.y, v.z);
    }
    r.followsLowerJaw = f.followsLowerJaw != 0;
    return r;
}

// The two group numbers are easy to mix up: the fixture's own identifier goes to id, and its
// parent's goes to groupId. The name is fixed, so a test that wants another one sets it in both
// the record and the fixture.
GeometryGroupChunk GroupRecordOf(const GroupFixture& f)
{
    GeometryGroupChunk r;
    r.visible = f.visible != 0;
    r.color = ColorOf(f.color);
    r.name = L"Teeth";
    r.rotationCentre = Point(f.centre.x, f.centre.y, f.centre.z);
    r.id = f.groupIdentifier;
    r.followsLowerJaw = f.followsLowerJaw != 0;
    r.beforeTreatment = f.beforeTreatment != 0;
    r.afterTreatment = f.afterTreatment != 0;
    r.groupId = f.parentGroupId;
    r.locked = f.locked != 0;
    r.movable = f.movable != 0;
    return r;
}

// The GEOMETRY record with the values of the fixture payload.
GeometryChunk GeometryRecordOfFixture()
{
    GeometryChunk g;
    g.articulatorMatrix = MatrixOf(StudyTest::SampleMatrix());
    g.rotationAroundCondyles = 3.5f;
    // The condyles differ only in the sign of x, and neighbouring fields below get different
    // numbers, so two fields swapped by the writer change the bytes. The fractions used, such as
    // 1.25 and 3.5, are exact in binary and can be compared without a tolerance.
    g.rightCondyle = Point(40, 20, 30);
    g.leftCondyle = Point(-40, 20, 30);
    g.rotationAroundLeftCondyle = 1.25f;
    g.rotationAroundRightCondyle = 2.5f;
    g.leftEminenceAngle = 33;
    g.rightEminenceAngle = 34;
    g.protrusion = 0.5f;
    g.condyleMode = 2;
    g.xRayIndex = 3;
    g.xRayPositionY = 11;
    g.xRayPositionZ = 12;
    g.xRayRotation = 13;
    g.frontalXRayIndex = 4;
    g.frontalXRayPositionY = 16;
    g.frontalXRayPositionX = 17;
    g.frontalXRayRotation = 18;
    g.frontalXRayPositionZ = 19;
    return g;
}

// ---- The written bytes against the byte builder ----

TEST(StudyModelChunkWriter, NextGeometryWritesNameDescriptionAndSetupFlag)
{
    for (const bool setup : {false, true}) {
        NextGeometryChunk record;
        record.name = L"Upper";
        record.description = L"scan 2";
        record.setupModel = setup;
        bool ok = false;
        const std::string bytes = Written([&](StudyFileWriter& w) { return WriteNextGeometryChunk(w, record); }, ok);
        ASSERT_TRUE(ok);
        const StudyTest::TaggedPayload expected =
            StudyTest::NextGeometryPayload(0x1872, U"Upper", U"scan 2", setup ? 1 : 0);
        EXPECT_EQ(Framed(0x1872, expected.Bytes()), bytes);
        // The length function has to agree with the payload actually written, not just with the
        // header.
        EXPECT_EQ(NextGeometryChunkLength(record), expected.Size());
        ExpectFramed(bytes, {0x1872});
    }
}

TEST(StudyModelChunkWriter, GeometryWritesAllNineteenFieldsInTheirOrder)
{
    bool ok = false;
    const GeometryChunk record = GeometryRecordOfFixture();
    const std::string bytes = Written([&](StudyFileWriter& w) { return WriteGeometryChunk(w, record); }, ok);
    ASSERT_TRUE(ok);
    const StudyTest::TaggedPayload expected = StudyTest::GeometryPayload(0x303);
    // Pins the size of the expected payload itself, so that a slip in the fixture is not mistaken
    // for one in the writer.
    ASSERT_EQ(216u, expected.Size());
    EXPECT_EQ(Framed(0x303, expected.Bytes()), bytes);
    ExpectFramed(bytes, {0x303});
}

TEST(StudyModelChunkWriter, ObjectWritesFieldsAndMeshBlockOfBothIdentifiers)
{
    struct Case
    {
        uint32_t id;
        std::vector<StudyTest::FixtureFace> faces;
        std::vector<StudyTest::FixtureVertex> vertices;
    };
    const Case cases[] = {
        {0x311, StudyTest::TriangleFaces(), StudyTest::TriangleVertices()},
        {0x1650, StudyTest::QuadFaces(), StudyTest::QuadVertices()},
        {0x311, {}, {}}, // an empty mesh: raw size 0 and zlib's form of no input
        {0x311, {}, StudyTest::TriangleVertices()},
    };
    // Reuse also shows that nothing of an earlier mesh is left over: the empty mesh is encoded
    // after the triangle and the quad.
    MeshBlockEncoder encoder; // one encoder for all, as for the objects of a model
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id << std::dec << " faces " << c.faces.size());
        ObjectFixture fixture;
        fixture.id = c.id;
        fixture.faces = c.faces;
        fixture.vertices = c.vertices;
        fixture.followsLowerJaw = 1;
        fixture.groupId = 12;
        const GeometryObjectChunk record = ObjectRecordOf(fixture);
        // Starts as a failure value, so the Ok expected below can only come from the writer.
        MeshBlockEncoder::Result meshResult = MeshBlockEncoder::Result::TooLarge;
        bool ok = false;
        const std::string bytes = Written(
            [&](StudyFileWriter& w) { return WriteGeometryObjectChunk(w, c.id, record, encoder, meshResult); }, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(MeshBlockEncoder::Result::Ok, meshResult);
        const StudyTest::TaggedPayload expected = fixture.Payload();
        EXPECT_EQ(Framed(c.id, expected.Bytes()), bytes);
        // 170 + the name's size + the compressed bytes.
        const std::string packed = StudyTest::Zlib(StudyTest::PackedMesh(c.faces, c.vertices, 14));
        EXPECT_EQ(170u + StudyTest::CountedWStringSize(U"Mandible") + packed.size(), expected.Size());
        // The compressed size is not part of the record, so the length function also takes the
        // encoder, here the one that has just written this record.
        EXPECT_EQ(expected.Size(), GeometryObjectChunkLength(record, encoder));
        ExpectFramed(bytes, {c.id});
    }
}

TEST(StudyModelChunkWriter, GroupWritesAllElevenFields)
{
    // Over the two passes each flag is written both set and clear. afterTreatment and movable run
    // opposite to the rest, so mixing them up with beforeTreatment or locked shows in the bytes.
    for (const bool flagsSet : {false, true}) {
        GroupFixture fixture;
        fixture.visible = flagsSet;
        fixture.followsLowerJaw = flagsSet;
        fixture.beforeTreatment = flagsSet;
        fixture.afterTreatment = !flagsSet;
        fixture.locked = flagsSet;
        fixture.movable = !flagsSet;
        const GeometryGroupChunk record = GroupRecordOf(fixture);
        bool ok = false;
        const std::string bytes = Written([&](StudyFileWriter& w) { return WriteGeometryGroupChunk(w, record); }, ok);
        ASSERT_TRUE(ok);
        const StudyTest::TaggedPayload expected = fixture.Payload();
        EXPECT_EQ(30u + StudyTest::CountedWStringSize(U"Teeth"), expected.Size());
        EXPECT_EQ(Framed(0x324, expected.Bytes()), bytes);
        ExpectFramed(bytes, {0x324});
    }
}

// A character beyond the Basic Multilingual Plane is counted as two UTF-16 units in the
// length but written as one UCS-4 unit: the declared length exceeds the payload by 4
// bytes per such character, as stored files have it.
TEST(StudyModelChunkWriter, TextsBeyondTheBasicPlaneAreCountedInUtf16Units)
{
    // Five plain characters and the clef make 6 UCS-4 units, which take 24 bytes, but 7 UTF-16
    // units, which are counted as 28. In a wide string the clef is one element where wchar_t has
    // 32 bits and a surrogate pair where it has 16, as on Windows; the expected bytes are the same
    // for both.
    const std::wstring clef = L"Clef \U0001D11E";
    NextGeometryChunk next;
    next.name = clef;
    GeometryGroupChunk group = GroupRecordOf(GroupFixture());
    group.name = clef;

    struct Case
    {
        const char* what;
        uint32_t id;
        std::function<bool(StudyFileWriter&)> write;
        StudyTest::TaggedPayload payload;
    };
    // Gets the same name as the group record above; the other values of both come from a default
    // fixture.
    GroupFixture groupFixture;
    groupFixture.name = U"Clef \U0001D11E";
    const Case cases[] = {
        {"FC_NEXTGEOMETRY", 0x1872, [&](StudyFileWriter& w) { return WriteNextGeometryChunk(w, next); },
         StudyTest::NextGeometryPayload(0x1872, U"Clef \U0001D11E", U"", 0)},
        {"GEOMETRYGROUP", 0x324, [&](StudyFileWriter& w) { return WriteGeometryGroupChunk(w, group); },
         groupFixture.Payload()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        const std::string bytes = Written(c.write, ok);
        ASSERT_TRUE(ok);
        const std::string payload = c.payload.Bytes().Str();
        ASSERT_EQ(8 + payload.size(), bytes.size());
        EXPECT_EQ(c.id, StudyTest::LittleEndian32(bytes, 0));
        // Each chunk holds the clef once, hence 4 bytes more than are present. The header is
        // checked piece by piece here because the declared length runs past the end of the
        // payload.
        EXPECT_EQ(payload.size() + 4, StudyTest::LittleEndian32(bytes, 4));
        EXPECT_EQ(payload, bytes.substr(8));
    }
}

// ---- Through the readers of the same chunks ----

TEST(StudyModelChunkWriter, EveryWrittenChunkReadsBackIntoAnEqualRecord)
{
    bool ok = false;
    NextGeometryChunk next;
    // The accented letter is outside ASCII but still one unit in both UTF-16 and UCS-4, so
    // declared length and payload agree and the reader can end with nothing remaining.
    next.name = L"Model \u00e9";
    next.description = L"d";
    next.setupModel = true;
    const GeometryChunk geometry = GeometryRecordOfFixture();
    ObjectFixture objectFixture;
    objectFixture.faces = StudyTest::QuadFaces();
    objectFixture.vertices = StudyTest::QuadVertices();
    const GeometryObjectChunk object = ObjectRecordOf(objectFixture);
    const GeometryGroupChunk group = GroupRecordOf(GroupFixture());
    MeshBlockEncoder encoder;
    MeshBlockEncoder::Result meshResult;

    std::string chunks[4];
    chunks[0] = Written([&](StudyFileWriter& w) { return WriteNextGeometryChunk(w, next); }, ok);
    ASSERT_TRUE(ok);
    chunks[1] = Written([&](StudyFileWriter& w) { return WriteGeometryChunk(w, geometry); }, ok);
    ASSERT_TRUE(ok);
    chunks[2] = Written(
        [&](StudyFileWriter& w) { return WriteGeometryObjectChunk(w, 0x311, object, encoder, meshResult); }, ok);
    ASSERT_TRUE(ok);
    chunks[3] = Written([&](StudyFileWriter& w) { return WriteGeometryGroupChunk(w, group); }, ok);
    ASSERT_TRUE(ok);
    // Joined together, the four chunks must also walk as one file, each length leading exactly to
    // the next identifier.
    ExpectFramed(chunks[0] + chunks[1] + chunks[2] + chunks[3], {0x1872, 0x303, 0x311, 0x324});

    std::string error;
    {
        ChunkOf in(chunks[0]);
        NextGeometryChunk read;
        ASSERT_TRUE(ReadNextGeometryChunk(in.Chunk(), read, error)) << error;
        EXPECT_EQ(next.name, read.name);
        EXPECT_EQ(next.description, read.description);
        EXPECT_TRUE(read.setupModel);
        // Nothing remaining means the reader consumed as many bytes as the header declares; a
        // field missing on one side would leave a rest or fail the read.
        EXPECT_EQ(0u, in.Chunk().Remaining());
    }
    {
        ChunkOf in(chunks[1]);
        GeometryChunk read;
        ASSERT_TRUE(ReadGeometryChunk(in.Chunk(), read, error)) << error;
        // Compares the matrices bit for bit, so even a rounding in the last place would fail.
        EXPECT_EQ(0, std::memcmp(&read.articulatorMatrix, &geometry.articulatorMatrix, sizeof(Matrix)));
        EXPECT_EQ(geometry.condyleMode, read.condyleMode);
        EXPECT_EQ(geometry.frontalXRayPositionX, read.frontalXRayPositionX);
        EXPECT_EQ(geometry.frontalXRayPositionY, read.frontalXRayPositionY);
        EXPECT_EQ(geometry.frontalXRayPositionZ, read.frontalXRayPositionZ);
        EXPECT_EQ(geometry.frontalXRayRotation, read.frontalXRayRotation);
        EXPECT_EQ(geometry.xRayRotation, read.xRayRotation);
        EXPECT_EQ(0u, in.Chunk().Remaining());
    }
    {
        ChunkOf in(chunks[2]);
        GeometryObjectChunk read;
        // Face14 is the form with 14 bytes for each face, matching how the object under 0x311 was
        // written.
        ASSERT_TRUE(ReadGeometryObjectChunk(in.Chunk(), GeometryObjectForm::Face14, read, error)) << error;
        EXPECT_EQ(object.typeCode, read.typeCode);
        EXPECT_EQ(object.color.ToRGBA(), read.color.ToRGBA());
        EXPECT_EQ(object.name, read.name);
        EXPECT_EQ(object.groupId, read.groupId);
        EXPECT_EQ(object.faces, read.faces);
        // Has to stop the test on a mismatch, because the loop indexes both vectors by the size of
        // the one read.
        ASSERT_EQ(object.vertices.size(), read.vertices.size());
        for (size_t i = 0; i < read.vertices.size(); ++i) {
            EXPECT_EQ(object.vertices[i].x, read.vertices[i].x);
            EXPECT_EQ(object.vertices[i].z, read.vertices[i].z);
        }
        EXPECT_EQ(0u, in.Chunk().Remaining());
    }
    {
        ChunkOf in(chunks[3]);
        GeometryGroupChunk read;
        ASSERT_TRUE(ReadGeometryGroupChunk(in.Chunk(), 4, read, error)) << error;
        EXPECT_EQ(group.name, read.name);
        EXPECT_EQ(group.id, read.id);
        EXPECT_EQ(group.groupId, read.groupId);
        EXPECT_EQ(group.locked, read.locked);
        EXPECT_EQ(group.movable, read.movable);
        EXPECT_EQ(group.afterTreatment, read.afterTreatment);
        EXPECT_EQ(group.color.ToRGBA(), read.color.ToRGBA());
    }
}

// ---- Failures ----

TEST(StudyModelChunkWriter, AMeshThatCannotBeStoredWritesNothing)
{
    ObjectFixture fixture;
    GeometryObjectChunk record = ObjectRecordOf(fixture);
    // Valid indices are 0 to 2, so 3 is the smallest one out of range.
    record.faces[0].vertices[2] = 3; // the triangle has three vertices
    MeshBlockEncoder encoder;
    // Both results start as success, so the failure expected below must have been reported by the
    // writer.
    MeshBlockEncoder::Result meshResult = MeshBlockEncoder::Result::Ok;
    bool ok = true;
    const std::string bytes = Written(
        [&](StudyFileWriter& w) { return WriteGeometryObjectChunk(w, 0x311, record, encoder, meshResult); }, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(MeshBlockEncoder::Result::IndexOutOfRange, meshResult);
    // Not even the 8 header bytes may appear: the mesh has to be checked before the chunk is
    // begun, or a rejected object would leave a broken chunk in the file.
    EXPECT_TRUE(bytes.empty());
}

TEST(StudyModelChunkWriter, AFailingStreamFailsEveryWriter)
{
    const GeometryObjectChunk object = ObjectRecordOf(ObjectFixture());
    const GeometryGroupChunk group = GroupRecordOf(GroupFixture());
    const GeometryChunk geometry = GeometryRecordOfFixture();
    NextGeometryChunk next;
    next.name = L"x";
    MeshBlockEncoder encoder;
    MeshBlockEncoder::Result meshResult;
    // Each lambda has its own type; std::function lets them share one array. They capture the
    // records by reference, so the records are declared first.
    const std::function<bool(StudyFileWriter&)> writers[] = {
        [&](StudyFileWriter& w) { return WriteNextGeometryChunk(w, next); },
        [&](StudyFileWriter& w) { return WriteGeometryChunk(w, geometry); },
        [&](StudyFileWriter& w) { return WriteGeometryObjectChunk(w, 0x311, object, encoder, meshResult); },
        [&](StudyFileWriter& w) { return WriteGeometryGroupChunk(w, group); },
    };
    for (size_t i = 0; i < std::size(writers); ++i) {
        // The stream takes a few bytes and then fails: at the header, and inside the payload.
        for (const size_t capacity : {size_t(3), size_t(13)}) {
            SCOPED_TRACE(testing::Message() << "writer " << i << " capacity " << capacity);
            // With 3 bytes the stream fails within the 8 byte header, with 13 it takes the header
            // and 5 bytes of payload. Buffer, stream and writer are new for each run, so an
            // earlier failure cannot carry over into the next.
            StudyTest::FullDiskBuffer buffer(capacity);
            std::ostream out(&buffer);
            StudyFileWriter writer(out);
            EXPECT_FALSE(writers[i](writer));
            // The error has to show in the writer's own state as well as in the returned value.
            EXPECT_FALSE(writer.Ok());
        }
    }
}

} // namespace
