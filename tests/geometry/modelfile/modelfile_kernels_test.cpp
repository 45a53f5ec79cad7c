// The byte-level parts of the model file reader: the bounded chunk reader,
// the chunk walker, the digest layouts and pass, and the orientation of the
// bracket reference points.
#include "geometry/modelfile/bracketorientation.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfiledigest.h"
#include "geometry/modelfile/modelfileformat.h"
#include "geometry/modelfile/modelmesh.h"
#include "utils/compression.h"
#include "modelfilefixtures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

using namespace Vreo::Geometry::ModelFile;
using ModelFileTest::ByteBuilder;
using Vreo::Math::Point;
using Vreo::Utils::kMaxInflateRatio;

namespace {

// A stream over bytes that cannot seek (tellg answers -1).
class ForwardOnlyBuffer : public std::streambuf
{
public:
    explicit ForwardOnlyBuffer(std::string bytes) : m_bytes(std::move(bytes))
    {
        setg(&m_bytes[0], &m_bytes[0], &m_bytes[0] + m_bytes.size());
    }

private:
    std::string m_bytes;
};

TEST(ModelChunkReader, ReadsLittleEndianValuesWithinTheChunk)
{
    const std::string bytes = ByteBuilder().U32(0x11223344).I32(-5).U8(0xAB).F32(-2.5f).U32(7).Str();
    std::istringstream in(bytes, std::ios::binary);
    ModelChunkReader chunk(in, 13); // the last u32 is beyond the chunk
    uint32_t u = 0;
    int32_t i = 0;
    uint8_t b = 0;
    float f = 0;
    EXPECT_TRUE(chunk.ReadU32(u) && chunk.ReadI32(i) && chunk.ReadByte(b) && chunk.ReadFloat(f));
    EXPECT_EQ(u, 0x11223344u);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(f, -2.5f);
    EXPECT_EQ(chunk.Remaining(), 0u);
    uint32_t untouched = 99;
    EXPECT_FALSE(chunk.ReadU32(untouched));
    EXPECT_EQ(untouched, 99u);
    EXPECT_EQ(chunk.GetStatus(), ModelChunkReader::Status::BeyondLimit);
    // Nothing beyond the chunk was taken from the stream.
    EXPECT_EQ(in.tellg(), std::streampos(13));
}

TEST(ModelChunkReader, RefusesWhatTheStreamDoesNotHold)
{
    struct Case
    {
        const char* what;
        bool seekable;
    };
    for (const Case& c : {Case{"seekable", true}, Case{"forward only", false}}) {
        SCOPED_TRACE(c.what);
        const std::string bytes = ByteBuilder().U32(1).U8(2).Str();
        std::istringstream seekable(bytes, std::ios::binary);
        ForwardOnlyBuffer buffer(bytes);
        std::istream forward(&buffer);
        std::istream& in = c.seekable ? static_cast<std::istream&>(seekable) : forward;
        ModelChunkReader chunk(in, 100);
        EXPECT_EQ(chunk.Available(), c.seekable ? 5u : ModelChunkReader::kUnknownSize);
        uint32_t u = 0;
        EXPECT_TRUE(chunk.ReadU32(u));
        uint32_t untouched = 42;
        EXPECT_FALSE(chunk.ReadU32(untouched));
        EXPECT_EQ(untouched, 42u);
        EXPECT_EQ(chunk.GetStatus(), ModelChunkReader::Status::EndOfStream);
        // Sticky.
        uint8_t b = 0;
        EXPECT_FALSE(chunk.ReadByte(b));
    }
}

TEST(ModelChunkReader, SizesAreCheckedBeforeAnythingIsReserved)
{
    const std::string bytes(64, 'x');
    std::istringstream in(bytes, std::ios::binary);
    ModelChunkReader chunk(in, UINT32_MAX);
    EXPECT_TRUE(chunk.CanRead(16, 4));
    EXPECT_FALSE(chunk.CanRead(17, 4));
    EXPECT_FALSE(chunk.CanRead(UINT64_MAX / 2 + 1, 2)); // the product overflows 64 bits
    EXPECT_TRUE(chunk.CanRead(0, UINT64_MAX));
    std::vector<uint8_t> out = {1, 2, 3};
    EXPECT_FALSE(chunk.ReadBytes(out, 0xFFFFFFF0u));
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(chunk.GetStatus(), ModelChunkReader::Status::EndOfStream);
}

TEST(ModelChunkReader, SkipsWithinTheChunk)
{
    const std::string bytes = ByteBuilder().U32(1).U32(2).U32(3).Str();
    std::istringstream in(bytes, std::ios::binary);
    ModelChunkReader chunk(in, 8);
    EXPECT_TRUE(chunk.Skip(2));
    EXPECT_FALSE(chunk.Skip(7));
    EXPECT_EQ(chunk.GetStatus(), ModelChunkReader::Status::BeyondLimit);
    // After a refused value the rest of the payload can still be passed over.
    EXPECT_TRUE(chunk.SkipRest());
    EXPECT_EQ(in.tellg(), std::streampos(8));
    // A payload that the file cuts: skipping its rest fails.
    std::istringstream shortIn(bytes, std::ios::binary);
    ModelChunkReader cut(shortIn, 40);
    EXPECT_FALSE(cut.SkipRest());
    EXPECT_EQ(cut.GetStatus(), ModelChunkReader::Status::EndOfStream);
}

// ---- Walker ----

struct WalkCase
{
    const char* what;
    std::string file; // after the 4 header bytes
    std::vector<std::pair<uint32_t, uint32_t>> chunks;
    ModelChunkWalker::Step end;
    bool lastCut;
};

TEST(ModelChunkWalker, StepsOverEveryChunkAndTellsHowTheFileEnds)
{
    const std::string two = ByteBuilder().Chunk(1, ByteBuilder().U32(5)).Chunk(2, ByteBuilder()).Str();
    const WalkCase cases[] = {
        {"empty", "", {}, ModelChunkWalker::Step::End, false},
        {"two chunks", two, {{1, 4}, {2, 0}}, ModelChunkWalker::Step::End, false},
        {"one byte after", two + "x", {{1, 4}, {2, 0}}, ModelChunkWalker::Step::TrailingBytes, false},
        {"three bytes after", two + "xyz", {{1, 4}, {2, 0}}, ModelChunkWalker::Step::TrailingBytes, false},
        {"identifier without length", two + ByteBuilder().U32(9).Str() + "ab", {{1, 4}, {2, 0}},
         ModelChunkWalker::Step::MissingLength, false},
        {"payload cut", two + ByteBuilder().U32(9).U32(10).Str() + "abc", {{1, 4}, {2, 0}, {9, 10}},
         ModelChunkWalker::Step::CutPayload, true},
        {"length of 4 GiB", ByteBuilder().U32(3).U32(0xFFFFFFFFu).Str(), {{3, 0xFFFFFFFFu}},
         ModelChunkWalker::Step::CutPayload, true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = std::string("Q7M\x03", 4) + c.file;
        std::istringstream in(file, std::ios::binary);
        in.seekg(4);
        ModelChunkWalker walker(in, file.size());
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        uint64_t expectedOffset = 4;
        while (walker.Next() == ModelChunkWalker::Step::Chunk) {
            seen.emplace_back(walker.Id(), walker.Length());
            EXPECT_EQ(walker.Offset(), expectedOffset);
            expectedOffset += 8 + walker.Length();
            // Readers may stop anywhere: read one byte of the payload at most.
            char byte;
            in.read(&byte, walker.Length() > 0 && !walker.PayloadCut() ? 1 : 0);
        }
        EXPECT_EQ(seen, c.chunks);
        EXPECT_EQ(walker.LastStep(), c.end);
        EXPECT_EQ(walker.Next(), c.end);
        if (!seen.empty()) {
            EXPECT_EQ(walker.PayloadCut(), c.lastCut);
        }
    }
}

TEST(ModelFileHeader, VersionOfTheFourBytes)
{
    struct Case
    {
        const char* bytes;
        int version;
    };
    const Case cases[] = {{"Q7M\x01", 1}, {"Q7M\x03", 3}, {"Q7M\x04", 4}, {"Q7M\x02", 0}, {"Q7M\xFF", 0},
                          {"Q7m\x03", 0}, {"Q8M\x03", 0}, {"R7M\x03", 0}, {"QZ`\x06", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ModelFileVersion(reinterpret_cast<const unsigned char*>(c.bytes)), c.version) << c.bytes;
    const unsigned char zero[4] = {'Q', '7', 'M', 0};
    EXPECT_EQ(ModelFileVersion(zero), 0);
}

// ---- Digest ----

TEST(ModelFileDigest, RecordLayouts)
{
    struct Case
    {
        uint32_t id;
        uint32_t size;
        bool single;
    };
    for (const Case& c : {Case{770, 86, false}, Case{1000, 85, false}, Case{1100, 3, false}, Case{1400, 6, false},
                          Case{1410, 5, false}, Case{2000, 36, true}}) {
        const DigestRecordLayout* layout = FindDigestLayout(c.id);
        ASSERT_NE(layout, nullptr) << c.id;
        EXPECT_EQ(layout->Size(), c.size) << c.id;
        EXPECT_EQ(layout->single, c.single) << c.id;
    }
    for (uint32_t id : {256u, 801u, 1236u, 2020u, 9998u, 10000u, 0u})
        EXPECT_EQ(FindDigestLayout(id), nullptr) << id;
}

TEST(ModelFileDigest, PassOverTheFixture)
{
    const ModelFileTest::ModelFixture fixture = ModelFileTest::StandardFile(3);
    std::istringstream in(fixture.bytes, std::ios::binary);
    in.seekg(100); // wherever the walk left it; the pass starts from 0
    const DigestPassResult result = RunDigestPass(in, fixture.bytes.size());
    EXPECT_EQ(result.status, DigestPassResult::Status::Ok);
    EXPECT_FALSE(result.malformed);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.digest), 16), fixture.digest);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.fileDigest), 16), fixture.digest);
    EXPECT_TRUE(result.Matches());
}

TEST(ModelFileDigest, NoDigestedChunksIsTheDigestOfNothing)
{
    const std::string file = std::string("Q7M\x03", 4) + ByteBuilder().Chunk(7777, ByteBuilder().U32(1)).Str();
    std::istringstream in(file, std::ios::binary);
    const DigestPassResult result = RunDigestPass(in, file.size());
    EXPECT_EQ(result.status, DigestPassResult::Status::Ok);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.digest), 16),
              QCryptographicHash::hash(QByteArray(), QCryptographicHash::Md5).toStdString());
    // No digest chunk: compared with 16 zero bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(result.fileDigest), 16), std::string(16, '\0'));
    EXPECT_FALSE(result.Matches());
}

TEST(ModelFileDigest, FailuresOfThePass)
{
    struct Case
    {
        const char* what;
        std::string chunks;
        DigestPassResult::Status status;
    };
    const Case cases[] = {
        {"digested chunk cut", ByteBuilder().U32(1100).U32(6).Raw({1, 2, 3}).Str(),
         DigestPassResult::Status::CutChunk},
        {"digest chunk cut", ByteBuilder().U32(10000).U32(16).Raw(std::string(15, 'd')).Str(),
         DigestPassResult::Status::CutChunk},
        {"other chunk cut", ByteBuilder().U32(801).U32(50).Raw({1, 2, 3}).Str(), DigestPassResult::Status::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = std::string("Q7M\x03", 4) + c.chunks;
        std::istringstream in(file, std::ios::binary);
        EXPECT_EQ(RunDigestPass(in, file.size()).status, c.status);
    }
    ForwardOnlyBuffer buffer(std::string("Q7M\x03", 4));
    std::istream forward(&buffer);
    EXPECT_EQ(RunDigestPass(forward, 4).status, DigestPassResult::Status::SeekError);
}

// ---- Mesh block ----

TEST(ModelMesh, LabelsAndRecordsOfBothLayouts)
{
    ModelFileTest::FixtureMesh mesh;
    mesh.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    mesh.faces = {{0, 1, 2, 0x81, 31}, {2, 1, 0, 0x00, 6}, {1, 2, 0, 0x7F, 11}};
    for (bool version1 : {false, true}) {
        SCOPED_TRACE(version1 ? "version 1" : "version 3");
        const std::string payload = ModelFileTest::MeshPayload(mesh, version1).Str();
        std::istringstream in(payload, std::ios::binary);
        ModelChunkReader chunk(in, payload.size());
        ModelMesh m;
        ASSERT_EQ(m.Read(chunk, version1), MeshStatus::Ok);
        EXPECT_EQ(m.VertexCount(), 3u);
        EXPECT_EQ(m.FaceCount(), 3u);
        EXPECT_EQ(m.Position(2), Point(7, 8, 9));
        uint32_t corners[3];
        m.Corners(1, corners);
        EXPECT_EQ(corners[0], 2u);
        EXPECT_EQ(corners[2], 0u);
        EXPECT_EQ(m.Label(0), version1 ? 256u : 287u);
        EXPECT_EQ(m.Label(1), version1 ? 0u : 6u);
        EXPECT_EQ(m.Label(2), version1 ? 0u : 11u);
        EXPECT_TRUE(IsSmoothFace(m.JawByte(0)));
        EXPECT_FALSE(IsSmoothFace(m.JawByte(2)));
    }
}

TEST(ModelMesh, RawSizeBoundByTheCompressedSize)
{
    // Zeros deflate far; a raw size within the inflate ratio passes that check.
    const std::string zeros(200000, '\0');
    const std::string packed = StudyTest::Zlib(zeros);
    ASSERT_LT(packed.size() * kMaxInflateRatio, 0xFFFFFFFFull);
    struct Case
    {
        uint64_t raw;
        MeshStatus status;
    };
    for (const Case& c : {Case{zeros.size(), MeshStatus::Ok},
                          Case{packed.size() * kMaxInflateRatio + 1, MeshStatus::RawSizeTooLarge}}) {
        const std::string payload =
            ModelFileTest::MeshPayload(0, 0, static_cast<uint32_t>(c.raw), static_cast<uint32_t>(packed.size()), packed)
                .Str();
        std::istringstream in(payload, std::ios::binary);
        ModelChunkReader chunk(in, payload.size());
        ModelMesh m;
        EXPECT_EQ(m.Read(chunk, false), c.status) << c.raw;
    }
}

// ---- Reference points ----

Vreo::Brackets::Bracket BracketWith(const Point& reference0, const Point& reference1, bool allSet, bool axis)
{
    Vreo::Brackets::Bracket b;
    Vreo::Brackets::BracketSettings& s = b.settings;
    // Tooth points 0, 1, 2 span z = 0 with the normal +z (front teeth); 0, 1, 3 span x = 0 with the normal -x.
    s.toothPoints[0].point = Point(0, 0, 0);
    s.toothPoints[1].point = Point(0, 1, 0);
    s.toothPoints[2].point = Point(1, 0, 0);
    s.toothPoints[3].point = Point(0, 0, 1);
    s.referenceEntries[0].point = reference0;
    s.referenceEntries[1].point = reference1;
    s.referenceEntries[2].point = Point(5, 5, 5);
    s.referenceEntries[3].point = Point(6, 6, 6);
    for (int i = 0; i < 4; ++i)
        s.referenceSet[i] = allSet || i != 2;
    s.axisReady = axis;
    s.derivedPoints[0].point = Point(1, 1, 1);
    return b;
}

TEST(BracketOrientation, ReferencePointZeroGoesToThePositiveSide)
{
    struct Case
    {
        const char* what;
        int32_t tooth;
        Point reference0;
        bool allSet, axis;
        bool swapped;
    };
    const Point above(0, 0, 2), below(0, 0, -2), front(-2, 0, 0), back(2, 0, 0);
    const Case cases[] = {
        {"front tooth, above", 0, above, true, true, false},
        {"front tooth, below", 2, below, true, true, true},
        {"front tooth of the lower jaw", 26, below, true, true, true},
        {"side tooth uses tooth point 3", 3, back, true, true, true},
        {"side tooth, positive side", 15, front, true, true, false},
        {"side tooth ignores the front plane", 5, below, true, true, false},
        {"a reference point not set", 2, below, false, true, false},
        {"axis not ready", 2, below, true, false, false},
        {"no tooth index", 32, below, true, true, false},
        {"on the plane counts as positive", 1, Point(3, 4, 0), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<int32_t, Vreo::Brackets::Bracket> brackets;
        const Point other(9, 9, 9);
        brackets[c.tooth] = BracketWith(c.reference0, other, c.allSet, c.axis);
        OrientReferencePoints(brackets);
        const Vreo::Brackets::BracketSettings& s = brackets[c.tooth].settings;
        EXPECT_EQ(s.referenceEntries[0].point, c.swapped ? other : c.reference0);
        EXPECT_EQ(s.referenceEntries[1].point, c.swapped ? c.reference0 : other);
        EXPECT_EQ(s.referenceEntries[2].point, Point(5, 5, 5));
    }
}

} // namespace
