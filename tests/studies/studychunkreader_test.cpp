/*
 * Exercises a reader that takes typed values from a stream under a byte limit, and a walker that
 * hands out one such reader per chunk of a file. A value can fail in two ways: the limit forbids
 * it (BeyondLimit) or the stream runs out first (EndOfStream), and the tests arrange limit and
 * stream length so that the intended one occurs. Many of them run on a seekable and an unseekable
 * stream, because the size of the input is known up front only in the first case. The walker tests
 * then check that neither a careless handler nor a cut file moves the walk out of step.
 */
#include "studies/studychunkreader.h"
#include "studies/studyfilereader.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "teststreams.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Status = StudyFileReader::Status;
using Step = StudyChunkWalker::Step;

namespace {

// A single wchar_t element, so text read from one stored 32-bit unit is expected to have length
// one. With a 32-bit wchar_t it holds the whole code point.
const std::wstring kAstral(1, static_cast<wchar_t>(0x1F9B7));

// A payload with one value of every kind, read back field by field in the same order.
ByteBuilder AllKindsPayload()
{
    // The values 5, 6 and 7 sit at indexes 12 to 14 and differ from each other, so a shifted or
    // reordered matrix shows up in the check of m.m[14].
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    return ByteBuilder()
        .U32(0xCAFEF00D)
        .U16(0x1234)
        .U8(1)
        .F32(2.5f)
        .F64(-1.0)
        .WString(U"Tooth")
        .String8("raw")
        .String8("local")
        .Point(1, 2, 3)
        .Matrix(identity)
        .U32(0xFF00FF00)
        .U32(2)
        .U32(10)
        .U32(20);
}

// The order must match AllKindsPayload(). The && chain stops at the first read that fails, which
// leaves the reader's status describing that read, and the values are compared only once all reads
// have succeeded. The array length comes from the payload itself: count is read as 2, then two
// values follow, 10 and 20.
bool ReadAllKinds(StudyFileReader& r)
{
    uint32_t u = 0;
    uint16_t s = 0;
    bool b = false;
    float f = 0;
    double d = 0;
    std::wstring w;
    std::string s8;
    std::wstring local;
    Vreo::Math::Point p;
    Vreo::Math::Matrix m;
    Vreo::Math::Color c(0, 0, 0, 0);
    uint32_t count = 0;
    std::vector<uint32_t> values;
    return r.ReadU32(u) && r.ReadU16(s) && r.ReadBool(b) && r.ReadFloat(f) && r.ReadDouble(d) && r.ReadWString(w)
        && r.ReadString8(s8) && r.ReadLocalString(local) && r.ReadPoint(p) && r.ReadMatrix(m) && r.ReadPackedColor(c)
        && r.ReadU32(count) && r.ReadU32Array(values, count) && u == 0xCAFEF00D && s == 0x1234 && b && f == 2.5f
        && d == -1.0 && w == L"Tooth" && s8 == "raw" && local == L"local" && p.z == 3.0f && m.m[14] == 7.0
        && values == std::vector<uint32_t>({10, 20});
}

// ---------------------------------------------------------------------------

TEST(StudyFileReaderTest, TruncationAtEveryByteFailsCleanly)
{
    const ByteBuilder payload = AllKindsPayload();
    for (const bool seekable : {true, false}) {
        // The last round cuts nothing and is the only one that may succeed.
        for (size_t cut = 0; cut <= payload.Size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "cut " << cut << (seekable ? " seekable" : " unseekable"));
            StudyTest::TestInput input(payload.Prefix(cut), seekable);
            // The limit is the full length: the stream, not the limit, ends early.
            StudyFileReader reader(input.Stream(), payload.Size());
            const bool ok = ReadAllKinds(reader);
            EXPECT_EQ(ok, cut == payload.Size());
            if (!ok) {
                EXPECT_EQ(reader.GetStatus(), Status::EndOfStream);
                // A failed read may have taken some bytes, but Consumed() must not count more than
                // the stream held.
                EXPECT_LE(reader.Consumed(), cut);
                // The limit still promises bytes that the stream does not have, so skipping to it
                // has to fail as well.
                EXPECT_FALSE(reader.SkipRest());
            }
        }
    }
}

TEST(StudyFileReaderTest, LimitAtEveryByteRefusesWithoutTakingTheValue)
{
    const ByteBuilder payload = AllKindsPayload();
    // Stops short of the full size, because a limit equal to the payload would let all reads
    // succeed.
    for (size_t limit = 0; limit < payload.Size(); ++limit) {
        SCOPED_TRACE(limit);
        // The stream holds the full payload and four bytes more, so a refusal can only come from
        // the limit. A reader that overran it would find real bytes and go unnoticed by an
        // end-of-stream check.
        std::istringstream in(payload.Str() + "NEXT");
        StudyFileReader reader(in, limit);
        EXPECT_FALSE(ReadAllKinds(reader));
        EXPECT_EQ(reader.GetStatus(), Status::BeyondLimit);
        EXPECT_LE(reader.Consumed(), limit);
        // The rest of the limit can still be skipped, and the stream is then at its end.
        EXPECT_TRUE(reader.SkipRest());
        // Unlike a stream that ended early, a refused value leaves the reader usable for skipping:
        // Consumed() and the stream position both land exactly on the limit, whichever value was
        // refused.
        EXPECT_EQ(reader.Consumed(), limit);
        EXPECT_EQ(static_cast<size_t>(in.tellg()), limit);
    }
}

TEST(StudyFileReaderTest, FailuresAreStickyAndLeaveDestinationsUnchanged)
{
    const std::string bytes = ByteBuilder().U16(7).U32(0x11111111).WString(U"ab").Str();
    std::istringstream in(bytes);
    // Two bytes are allowed and four are asked for, so the first read is refused although the
    // stream has enough data.
    StudyFileReader reader(in, 2);
    uint32_t value = 99;
    EXPECT_FALSE(reader.ReadU32(value));
    EXPECT_EQ(value, 99u);
    uint16_t small = 0;
    // The u16 would fit the limit, but the reader has failed.
    EXPECT_FALSE(reader.ReadU16(small));
    EXPECT_EQ(small, 0u);
    std::wstring text = L"kept";
    EXPECT_FALSE(reader.ReadWString(text));
    EXPECT_EQ(text, L"kept");
    EXPECT_EQ(reader.GetStatus(), Status::BeyondLimit);
    // The refused reads took nothing, not even the two bytes that the limit would have allowed.
    EXPECT_EQ(reader.Consumed(), 0u);
}

// Counts read from a file, multiplied by their record size, must not wrap.
TEST(StudyFileReaderTest, CountsThatOverflowTheirProductAreRefused)
{
    struct Case
    {
        const char* name;
        // 64 bits wide, so that the counts reach the reader without being narrowed on the way.
        uint64_t count;
        std::function<bool(StudyFileReader&, uint64_t)> read;
    } cases[] = {
        // 4 x 2^30 is 0 in 32 bits.
        {"u32 array of 2^30", 0x40000000ull, [](StudyFileReader& r, uint64_t n) { std::vector<uint32_t> v; return r.ReadU32Array(v, n); }},
        {"float array of 2^32 - 1", 0xFFFFFFFFull, [](StudyFileReader& r, uint64_t n) { std::vector<float> v; return r.ReadFloatArray(v, n); }},
        // 12 x this count wraps 64 bits to 8.
        {"points wrapping 64 bits", 0x1555555555555556ull, [](StudyFileReader& r, uint64_t n) { std::vector<Vreo::Math::Point> v; return r.ReadPoints(v, n); }},
        {"u32 array wrapping 64 bits", 0x4000000000000002ull, [](StudyFileReader& r, uint64_t n) { std::vector<uint32_t> v; return r.ReadU32Array(v, n); }},
    };
    // Only 64 bytes are there. A product that wrapped to 0 or 8 would seem to fit, and the read
    // would go ahead with an enormous count.
    const std::string bytes(64, '\x01');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(bytes);
        StudyFileReader reader(in, bytes.size());
        // The first letter of the name picks the record size: 12 bytes for points, 4 for the rest.
        // A new case for points must therefore have a name that starts with 'p', and other names
        // must not.
        EXPECT_FALSE(reader.CanRead(c.count, c.name[0] == 'p' ? 12 : 4));
        // The refusal has to come before the vector is sized. The allocation bound proves this,
        // where the return value alone would not.
        const size_t largest = TestSupport::LargestAllocationDuring([&] { EXPECT_FALSE(c.read(reader, c.count)); });
        EXPECT_LT(largest, 4096u);
        EXPECT_EQ(reader.Consumed(), 0u);
    }
    std::istringstream in(bytes);
    StudyFileReader reader(in, bytes.size());
    // Both sides of the edge: 16 x 4 is exactly the 64 bytes available, 17 x 4 is 68. Records of
    // size zero need no bytes, so even the largest count passes, while the same count of 2-byte
    // records must be refused although its product exceeds 64 bits.
    EXPECT_TRUE(reader.CanRead(16, 4));
    EXPECT_FALSE(reader.CanRead(17, 4));
    EXPECT_TRUE(reader.CanRead(UINT64_MAX, 0));
    EXPECT_FALSE(reader.CanRead(UINT64_MAX, 2));
}

// Lengths and counts that claim more than the file holds cost no memory beyond the file.
TEST(StudyFileReaderTest, MemoryStaysBoundedByTheBytesThere)
{
    struct Case
    {
        const char* name;
        ByteBuilder bytes;
        std::function<bool(StudyFileReader&)> read;
    } cases[] = {
        {"WString of 2^30 - 1 units", ByteBuilder().U32(0x3FFFFFFF).U32('a'),
         [](StudyFileReader& r) { std::wstring t; return r.ReadWString(t); }},
        {"String8 of 4 GiB - 1", ByteBuilder().U32(0xFFFFFFFF).Raw("abc"),
         [](StudyFileReader& r) { std::string t; return r.ReadString8(t); }},
        {"LocalString of 2 GiB", ByteBuilder().U32(0x80000000).Raw("abc"),
         [](StudyFileReader& r) { std::wstring t; return r.ReadLocalString(t); }},
        {"bytes of 3 GiB", ByteBuilder().Raw("abcd"),
         [](StudyFileReader& r) { std::vector<uint8_t> v; return r.ReadBytes(v, 3ull << 30); }},
        {"points of 2^28", ByteBuilder().Raw("abcd"),
         [](StudyFileReader& r) { std::vector<Vreo::Math::Point> v; return r.ReadPoints(v, 1ull << 28); }},
    };
    for (const bool seekable : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (seekable ? " seekable" : " unseekable"));
            StudyTest::TestInput input(c.bytes.Str(), seekable);
            // A limit as large as a chunk length can claim.
            StudyFileReader reader(input.Stream(), UINT64_MAX / 2);
            // The destination is created inside the measured call, so its growth is counted too.
            const size_t largest = TestSupport::LargestAllocationDuring([&] { EXPECT_FALSE(c.read(reader)); });
            // A stream of unknown size is read in pieces of 1 MiB.
            EXPECT_LE(largest, seekable ? 4096u : (2u << 20));
            EXPECT_EQ(reader.GetStatus(), Status::EndOfStream);
        }
    }
}

TEST(StudyFileReaderTest, TextBeyondTheBmpIsCountedAsUtf16)
{
    // Stored as one 32-bit unit, counted as two UTF-16 units: the declared length is
    // 4 bytes more than the payload, and the reader ends exactly at the payload's end.
    const ByteBuilder payload = ByteBuilder().WString(U"x\U0001F9B7").U32(5);
    const uint64_t declared = payload.Size() + 4;
    for (const bool seekable : {true, false}) {
        StudyTest::TestInput input(payload.Str() + "NEXT", seekable);
        StudyFileReader reader(input.Stream(), declared);
        std::wstring text;
        uint32_t value = 0;
        ASSERT_TRUE(reader.ReadWString(text));
        EXPECT_EQ(text, std::wstring(L"x") + kAstral);
        // The extra 4 declared bytes are already written off here: what remains is exactly the
        // number that follows the text.
        EXPECT_EQ(reader.Remaining(), 4u);
        ASSERT_TRUE(reader.ReadU32(value));
        EXPECT_EQ(value, 5u);
        EXPECT_EQ(reader.Remaining(), 0u);
        // Consumed() counts the bytes really taken from the stream, so it ends 4 below the
        // declared length.
        EXPECT_EQ(reader.Consumed(), payload.Size());
        // With nothing remaining this must not move the stream, or the four letters read next
        // would be damaged.
        EXPECT_TRUE(reader.SkipRest());
        char next[4] = {};
        input.Stream().read(next, 4);
        EXPECT_EQ(std::string(next, 4), "NEXT");
    }
}

TEST(StudyFileReaderTest, SkipStopsAtTheLimitAndAtTheEndOfTheStream)
{
    const std::string bytes = ByteBuilder().Raw(std::string(10, 'z')).Str();
    // The stream holds 10 bytes. Skipping 11 under a limit of 10 would overrun both, and the limit
    // is what gets reported; only with a limit of 20 does the end of the stream show. Skipping
    // nothing succeeds.
    struct Case
    {
        uint64_t limit;
        uint64_t skip;
        bool ok;
        Status status;
    } cases[] = {
        {10, 10, true, Status::Ok},
        {10, 11, false, Status::BeyondLimit},
        {20, 11, false, Status::EndOfStream},
        {20, 0, true, Status::Ok},
    };
    for (const bool seekable : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.limit << " " << c.skip << " " << seekable);
            StudyTest::TestInput input(bytes, seekable);
            StudyFileReader reader(input.Stream(), c.limit);
            EXPECT_EQ(reader.Skip(c.skip), c.ok);
            EXPECT_EQ(reader.GetStatus(), c.status);
        }
    }
}

// ---------------------------------------------------------------------------
// Chunks and the walk over a file.

struct WalkResult
{
    // In file order, and including a last chunk whose payload turns out to be cut.
    std::vector<uint32_t> ids;
    // Cannot be the outcome of a finished walk, because the loop in Walk() goes on for as long as
    // it sees this step.
    Step end = Step::Chunk;
    uint64_t position = 0;
};

// Reads every chunk through a handler (or leaves it all to Finish()).
WalkResult Walk(const std::string& file, bool seekable,
                const std::function<void(StudyChunkReader&)>& handler = nullptr)
{
    StudyTest::TestInput input(file, seekable);
    // Passes over the four header bytes, since the walker expects to start at the first chunk.
    input.Stream().ignore(4);
    // A seekable stream is given no size, so the walker has to do without being told. The
    // unseekable one gets the file's size from here.
    StudyChunkWalker walker(input.Stream(), seekable ? StudyFileReader::kUnknownSize : file.size());
    WalkResult result;
    while (walker.Next() == Step::Chunk) {
        // Recorded before the handler runs, so the identifier is kept whatever the handler does
        // with the payload.
        result.ids.push_back(walker.Chunk().Id());
        if (handler) {
            handler(walker.Chunk());
        }
    }
    result.end = walker.LastStep();
    result.position = walker.Position();
    return result;
}

TEST(StudyChunkWalkerTest, EndsOfFilesAreTold)
{
    const ByteBuilder header = StudyTest::StudyHeader();
    // Chunk() appends to the builder it is called on, so a copy is extended and the header stays
    // usable for its own case.
    const ByteBuilder one = ByteBuilder(header).Chunk(0x202, ByteBuilder().U32(1));
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<uint32_t> ids;
        // The outcome depends on how much of the next chunk is there. One or three bytes are too
        // few for an identifier and count as trailing. Four or six bytes give an identifier
        // without a complete length. With all eight the chunk is handed out, and 3 payload bytes
        // of a declared 100 end the walk as CutPayload. A declared length of zero is complete at
        // once, even at the end of the file and with an identifier as odd as 0x7777.
        Step end;
    } cases[] = {
        {"header only", header.Str(), {}, Step::End},
        {"one chunk", one.Str(), {0x202}, Step::End},
        {"one trailing byte", one.Str() + "x", {0x202}, Step::TrailingBytes},
        {"three trailing bytes", one.Str() + "xyz", {0x202}, Step::TrailingBytes},
        {"identifier without length", ByteBuilder(one).U32(0x203).Str(), {0x202}, Step::MissingLength},
        {"identifier and half a length", ByteBuilder(one).U32(0x203).U16(0).Str(), {0x202}, Step::MissingLength},
        {"payload cut", ByteBuilder(one).U32(0x203).U32(100).Raw("abc").Str(), {0x202, 0x203}, Step::CutPayload},
        {"empty payload at the end", ByteBuilder(one).U32(0x7777).U32(0).Str(), {0x202, 0x7777}, Step::End},
    };
    for (const bool seekable : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (seekable ? " seekable" : " sized"));
            const WalkResult r = Walk(c.file, seekable);
            EXPECT_EQ(r.ids, c.ids);
            EXPECT_EQ(r.end, c.end);
            // Holds for the cut payload too, where the declared length points beyond the file.
            EXPECT_LE(r.position, c.file.size());
        }
    }
}

TEST(StudyChunkWalkerTest, ReaderThatLeavesBytesOrReadsTooFarStaysInItsChunk)
{
    const std::string file = StudyTest::StudyHeader()
                                 .Chunk(0x324, ByteBuilder().U32(1).U32(2).U32(3))
                                 .Chunk(0x202, ByteBuilder().U32(9))
                                 .Str();
    for (const bool seekable : {true, false}) {
        // Reads one value of three: the rest is skipped.
        WalkResult r = Walk(file, seekable, [](StudyChunkReader& chunk) {
            uint32_t v = 0;
            EXPECT_TRUE(chunk.ReadU32(v));
        });
        EXPECT_EQ(r.ids, std::vector<uint32_t>({0x324, 0x202}));
        EXPECT_EQ(r.end, Step::End);
        // Reads far more than the chunk holds: refused at its end, the next chunk intact.
        std::vector<uint32_t> lastValues;
        r = Walk(file, seekable, [&](StudyChunkReader& chunk) {
            uint32_t v = 0;
            while (chunk.ReadU32(v)) {
                lastValues.push_back(v);
            }
            // The bytes after the first chunk exist in the stream, so the status must name the
            // limit and not the end of the stream.
            EXPECT_EQ(chunk.GetStatus(), Status::BeyondLimit);
        });
        EXPECT_EQ(lastValues, std::vector<uint32_t>({1, 2, 3, 9}));
        EXPECT_EQ(r.end, Step::End);
    }
}

TEST(StudyChunkWalkerTest, ModelNameBeyondTheBmpFindsTheNextChunkAfterThePayload)
{
    // The name takes one stored unit but counts as two, so the chunk below is declared 4 bytes
    // longer than its payload. A walker that trusted this length would swallow the identifier of
    // the chunk that follows.
    const ByteBuilder payload = ByteBuilder().WString(U"\U0001F9B7").WString(U"").U32(1);
    const std::string file = StudyTest::StudyHeader()
                                 .Chunk(0x1872, static_cast<uint32_t>(payload.Size() + 4), payload)
                                 .Chunk(0x202, ByteBuilder().U32(1))
                                 .Str();
    // The correction depends on the text being read, as only its content reveals the difference.
    // That is why this walk needs a handler.
    const WalkResult r = Walk(file, true, [](StudyChunkReader& chunk) {
        if (chunk.Id() != 0x1872) {
            return;
        }
        std::wstring name;
        std::wstring description;
        uint32_t flag = 0;
        EXPECT_TRUE(chunk.ReadWString(name) && chunk.ReadWString(description) && chunk.ReadU32(flag));
        EXPECT_EQ(name, kAstral);
        EXPECT_EQ(chunk.Remaining(), 0u);
    });
    EXPECT_EQ(r.ids, std::vector<uint32_t>({0x1872, 0x202}));
    EXPECT_EQ(r.end, Step::End);
    // The position counts the bytes really in the file, without the 4 that were declared in
    // excess.
    EXPECT_EQ(r.position, file.size());
}

TEST(StudyChunkWalkerTest, OffsetsFollowTheDeclaredLengths)
{
    const std::string file = StudyTest::StudyHeader()
                                 .Chunk(0x100, ByteBuilder().Raw(std::string(17, 'v')))
                                 .Chunk(0x202, ByteBuilder().U32(0))
                                 .Str();
    std::istringstream in(file);
    in.ignore(4);
    StudyChunkWalker walker(in, file.size());
    ASSERT_EQ(walker.Next(), Step::Chunk);
    // Offsets count from the start of the file, so the first chunk lies at 4, right behind the
    // header.
    EXPECT_EQ(walker.Offset(), 4u);
    EXPECT_EQ(walker.Chunk().Length(), 17u);
    EXPECT_EQ(walker.Chunk().SubVersion(), 0u);
    // Nothing was read from the first payload, so this call has to skip all 17 bytes itself.
    ASSERT_EQ(walker.Next(), Step::Chunk);
    // Header, then 8 bytes of identifier and length, then the payload: the second chunk starts at
    // 29.
    EXPECT_EQ(walker.Offset(), 4u + 8 + 17);
    EXPECT_EQ(walker.Chunk().Id(), 0x202u);
    EXPECT_EQ(walker.Next(), Step::End);
    // Asking again after the end repeats the answer and, as the next check shows, adds no chunk to
    // the count.
    EXPECT_EQ(walker.Next(), Step::End);
    EXPECT_EQ(walker.ChunkCount(), 2u);
    EXPECT_EQ(walker.Offset(), file.size());
}

// A small file cut at every byte: the walk never reads past the cut, never claims the
// whole file, and ends cleanly only where the cut falls between chunks.
TEST(StudyChunkWalkerTest, FileCutAtEveryByte)
{
    ByteBuilder file = StudyTest::StudyHeader();
    // Holds the file size after the header and after each chunk, which are the only cuts that may
    // look like a complete file.
    std::vector<size_t> boundaries = {file.Size()};
    file.Chunk(0x202, ByteBuilder().U32(1));
    boundaries.push_back(file.Size());
    file.Chunk(0x1872, ByteBuilder().WString(U"Model").WString(U"d").U32(0));
    boundaries.push_back(file.Size());
    file.Chunk(0x324, ByteBuilder().Bool(true).U32(0xFF0000FF).WString(U"Group").Point(1, 2, 3).I32(-1));
    boundaries.push_back(file.Size());

    // The results of the reads are ignored on purpose: in a cut file they fail, and && then stops
    // at the first failure. What matters is where the walk ends up afterwards.
    auto reader = [](StudyChunkReader& chunk) {
        // Reads every value the chunk declares, as its reader would.
        std::wstring text;
        uint32_t v = 0;
        if (chunk.Id() == 0x1872) {
            chunk.ReadWString(text) && chunk.ReadWString(text) && chunk.ReadU32(v);
        } else if (chunk.Id() == 0x324) {
            bool b;
            Vreo::Math::Color c(0, 0, 0, 0);
            Vreo::Math::Point p;
            int32_t id;
            chunk.ReadBool(b) && chunk.ReadPackedColor(c) && chunk.ReadWString(text) && chunk.ReadPoint(p) && chunk.ReadI32(id);
        } else {
            chunk.ReadU32(v);
        }
    };
    for (const bool seekable : {true, false}) {
        // Starts at 4 because Walk() always passes over the header first.
        for (size_t cut = 4; cut <= file.Size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "cut " << cut << (seekable ? " seekable" : " sized"));
            const WalkResult r = Walk(file.Prefix(cut), seekable, reader);
            // The first boundary is the bare header and holds no chunk, so counting starts at the
            // second. For example, the first chunk takes 8 + 4 bytes and ends at 16: a cut at 16
            // gives one whole chunk, a cut at 15 gives none.
            const size_t whole = static_cast<size_t>(
                std::count_if(boundaries.begin() + 1, boundaries.end(), [cut](size_t b) { return b <= cut; }));
            const bool atBoundary = std::find(boundaries.begin(), boundaries.end(), cut) != boundaries.end();
            EXPECT_LE(r.position, cut);
            if (atBoundary) {
                EXPECT_EQ(r.end, Step::End);
                EXPECT_EQ(r.ids.size(), whole);
            } else {
                EXPECT_NE(r.end, Step::End);
                // One identifier more than the whole chunks is allowed, for a chunk whose
                // identifier and length survived the cut while its payload did not.
                EXPECT_LE(r.ids.size(), whole + 1);
            }
        }
    }
}

} // namespace
