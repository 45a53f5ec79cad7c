/*
 * Compares the study file writer and reader, value by value, with byte strings built by hand, then
 * checks how the writer frames chunks. One table of cases feeds three tests: writing, reading
 * back, and reading with a limit one byte too small. Many cases turn on texts having two sizes:
 * the bytes written, at four per character, and the size counted in a chunk length, which charges
 * eight for a character beyond U+FFFF. The framing tests expect a chunk to close only when its
 * declared length equals the counted size, and a failed writer to stay failed.
 */
#include "studies/studyfilereader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "teststreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Gives the bit pattern, because == is no use for two of the cases: -0.0f equals 0.0f, and a NaN
// never equals itself. The memcpy is the well-defined way to look at a float's bytes.
uint32_t Bits(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, 4);
    return b;
}

// The same for 64 bits; the infinity case compares its result with 0x7FF0000000000000.
uint64_t Bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}

// Serves both as the hand-built bytes and as the source of TestMatrix(). 3.0e-9 has no exact
// binary form, so it would not survive a detour through float, while the other values would.
const double kMatrixValues[16] = {1.0, -2.5, 0.0, 0.0, 0.125, 1.0, 3.0e-9, 0.0, 0.0, 0.0, 1.0, 0.0, 12.5, -7.25, 99.0, 1.0};

// Copies element i to m[i] without transposing, so the Matrix case also fixes the element order in
// the file.
Matrix TestMatrix()
{
    Matrix m;
    for (int i = 0; i < 16; ++i) {
        m.m[i] = kMatrixValues[i];
    }
    return m;
}

// One value: how the writer puts it, the bytes it must give (built by hand), the size the
// size functions give it in a chunk length, and how the reader gets it back.
struct ValueCase
{
    const char* name;
    // Passes on the writer's own result, so a refused write fails the case before any bytes are
    // compared.
    std::function<bool(StudyFileWriter&)> write;
    ByteBuilder expected;
    uint64_t countedSize;  // from the size functions and constants under test
    uint64_t extraCounted; // bytes the counted size exceeds the written bytes (by hand)
    // True only if the read succeeds and the value matches. The scalar and text lambdas start from
    // a value other than the expected one (bool false starts as true, the empty text as "x"), so a
    // read that leaves its output untouched is noticed.
    std::function<bool(StudyFileReader&)> readBack;
};

// Builds a fresh table on each call. The lambdas capture the texts by value, since they run after
// these locals are gone.
std::vector<ValueCase> Cases()
{
    const std::wstring tooth = L"Zahn 11";
    const std::wstring cyrillic = L"\u0417\u0443\u0431";
    // U+1F9B7 (tooth) lies outside the Basic Multilingual Plane: counted as two UTF-16 units.
    const std::wstring astral = std::wstring(L"a") + static_cast<wchar_t>(0x1F9B7) + L"b" + static_cast<wchar_t>(0x1F600);
    // The length 5 is passed because the literal holds a zero byte, at which the plain constructor
    // would stop. The bytes above 0x7F must pass through unchanged.
    const std::string raw8("A\0\xff\x80z", 5);
    // Numbers are little-endian: -300 is 0xFED4 and is written D4 FE. A WString is a four-byte
    // count and four bytes per character. The text beyond the BMP has 4 characters but 6 UTF-16
    // units, so it writes 4 + 16 = 20 bytes and counts 4 + 24 = 28, which gives the 8 extra.
    return {
        {"u32", [](StudyFileWriter& w) { return w.WriteU32(0x12345678u); }, ByteBuilder().Raw({0x78, 0x56, 0x34, 0x12}),
         kU32Size, 0, [](StudyFileReader& r) { uint32_t v = 0; return r.ReadU32(v) && v == 0x12345678u; }},
        {"u32 max", [](StudyFileWriter& w) { return w.WriteU32(0xFFFFFFFFu); }, ByteBuilder().Raw({0xFF, 0xFF, 0xFF, 0xFF}),
         kU32Size, 0, [](StudyFileReader& r) { uint32_t v = 0; return r.ReadU32(v) && v == 0xFFFFFFFFu; }},
        {"i32 negative", [](StudyFileWriter& w) { return w.WriteI32(-2); }, ByteBuilder().Raw({0xFE, 0xFF, 0xFF, 0xFF}),
         kI32Size, 0, [](StudyFileReader& r) { int32_t v = 0; return r.ReadI32(v) && v == -2; }},
        {"i32 min", [](StudyFileWriter& w) { return w.WriteI32(std::numeric_limits<int32_t>::min()); },
         ByteBuilder().Raw({0, 0, 0, 0x80}), kI32Size, 0,
         [](StudyFileReader& r) { int32_t v = 0; return r.ReadI32(v) && v == std::numeric_limits<int32_t>::min(); }},
        {"u16", [](StudyFileWriter& w) { return w.WriteU16(0xBEEF); }, ByteBuilder().Raw({0xEF, 0xBE}), kU16Size, 0,
         [](StudyFileReader& r) { uint16_t v = 0; return r.ReadU16(v) && v == 0xBEEF; }},
        {"i16", [](StudyFileWriter& w) { return w.WriteI16(-300); }, ByteBuilder().Raw({0xD4, 0xFE}), kI16Size, 0,
         [](StudyFileReader& r) { int16_t v = 0; return r.ReadI16(v) && v == -300; }},
        {"byte", [](StudyFileWriter& w) { return w.WriteByte(0xAB); }, ByteBuilder().Raw({0xAB}), kByteSize, 0,
         [](StudyFileReader& r) { uint8_t v = 0; return r.ReadByte(v) && v == 0xAB; }},
        {"bool true", [](StudyFileWriter& w) { return w.WriteBool(true); }, ByteBuilder().Raw({1}), kBoolSize, 0,
         [](StudyFileReader& r) { bool v = false; return r.ReadBool(v) && v; }},
        {"bool false", [](StudyFileWriter& w) { return w.WriteBool(false); }, ByteBuilder().Raw({0}), kBoolSize, 0,
         [](StudyFileReader& r) { bool v = true; return r.ReadBool(v) && !v; }},
        {"float", [](StudyFileWriter& w) { return w.WriteFloat(1.5f); }, ByteBuilder().Raw({0, 0, 0xC0, 0x3F}), kFloatSize, 0,
         [](StudyFileReader& r) { float v = 0; return r.ReadFloat(v) && v == 1.5f; }},
        {"float negative zero", [](StudyFileWriter& w) { return w.WriteFloat(-0.0f); }, ByteBuilder().Raw({0, 0, 0, 0x80}),
         kFloatSize, 0, [](StudyFileReader& r) { float v = 1; return r.ReadFloat(v) && Bits(v) == 0x80000000u; }},
        {"float NaN keeps its bits", [](StudyFileWriter& w) { uint32_t b = 0x7FC00123u; float f; std::memcpy(&f, &b, 4); return w.WriteFloat(f); },
         ByteBuilder().U32(0x7FC00123u), kFloatSize, 0,
         [](StudyFileReader& r) { float v = 0; return r.ReadFloat(v) && Bits(v) == 0x7FC00123u; }},
        {"double", [](StudyFileWriter& w) { return w.WriteDouble(-2.75); }, ByteBuilder().Raw({0, 0, 0, 0, 0, 0, 0x06, 0xC0}),
         kDoubleSize, 0, [](StudyFileReader& r) { double v = 0; return r.ReadDouble(v) && v == -2.75; }},
        {"double infinity", [](StudyFileWriter& w) { return w.WriteDouble(std::numeric_limits<double>::infinity()); },
         ByteBuilder().U64(0x7FF0000000000000ull), kDoubleSize, 0,
         [](StudyFileReader& r) { double v = 0; return r.ReadDouble(v) && Bits(v) == 0x7FF0000000000000ull; }},
        {"empty WString", [](StudyFileWriter& w) { return w.WriteWString(L""); }, ByteBuilder().WString(U""),
         WStringSize(L""), 0, [](StudyFileReader& r) { std::wstring v = L"x"; return r.ReadWString(v) && v.empty(); }},
        {"WString", [tooth](StudyFileWriter& w) { return w.WriteWString(tooth); }, ByteBuilder().WString(U"Zahn 11"),
         WStringSize(tooth), 0, [tooth](StudyFileReader& r) { std::wstring v; return r.ReadWString(v) && v == tooth; }},
        {"WString Cyrillic", [cyrillic](StudyFileWriter& w) { return w.WriteWString(cyrillic); },
         ByteBuilder().WString(U"\u0417\u0443\u0431"), WStringSize(cyrillic), 0,
         [cyrillic](StudyFileReader& r) { std::wstring v; return r.ReadWString(v) && v == cyrillic; }},
        {"WString beyond the BMP", [astral](StudyFileWriter& w) { return w.WriteWString(astral); },
         ByteBuilder().WString(U"a\U0001F9B7b\U0001F600"), WStringSize(astral), 8,
         [astral](StudyFileReader& r) { std::wstring v; return r.ReadWString(v) && v == astral; }},
        {"String8", [raw8](StudyFileWriter& w) { return w.WriteString8(raw8); }, ByteBuilder().String8(raw8),
         String8Size(raw8), 0, [raw8](StudyFileReader& r) { std::string v; return r.ReadString8(v) && v == raw8; }},
        {"LocalString", [](StudyFileWriter& w) { return w.WriteLocalString(L"Upper jaw"); },
         ByteBuilder().String8("Upper jaw"), LocalStringSize(L"Upper jaw"), 0,
         [](StudyFileReader& r) { std::wstring v; return r.ReadLocalString(v) && v == L"Upper jaw"; }},
        {"Point", [](StudyFileWriter& w) { return w.WritePoint(Point(1.0f, -0.5f, 1024.0f)); },
         ByteBuilder().Raw({0, 0, 0x80, 0x3F, 0, 0, 0, 0xBF, 0, 0, 0x80, 0x44}), kPointSize, 0,
         [](StudyFileReader& r) {
             Point p;
             return r.ReadPoint(p) && p.x == 1.0f && p.y == -0.5f && p.z == 1024.0f;
         }},
        {"Matrix", [](StudyFileWriter& w) { return w.WriteMatrix(TestMatrix()); }, ByteBuilder().Matrix(kMatrixValues),
         kMatrixSize, 0, [](StudyFileReader& r) { Matrix m; return r.ReadMatrix(m) && m == TestMatrix(); }},
        // Channels times 255, truncated: 0.5 gives 127.
        {"PackedColor", [](StudyFileWriter& w) { return w.WritePackedColor(Color(1.0f, 0.0f, 0.5f, 1.0f)); },
         ByteBuilder().Raw({0xFF, 0x00, 0x7F, 0xFF}), kPackedColorSize, 0,
         [](StudyFileReader& r) {
             // Packing loses precision: 0.5 * 255 = 127.5 is cut to 127 and comes back as 127/255,
             // not 0.5. The comparison is exact, so the reader has to arrive at the very float
             // that 127.0f / 255.0f gives.
             Color c(0, 0, 0, 0);
             return r.ReadPackedColor(c) && c.r == 1.0f && c.g == 0.0f && c.b == 127.0f / 255.0f && c.a == 1.0f;
         }},
    };
}

// Each case gets its own stream and writer, so both of the writer's totals start from zero and can
// be compared with the size of a single value.
TEST(StudyFileValuesTest, WriterGivesTheHandBuiltBytesAndTheSizesCountThem)
{
    for (const ValueCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::ostringstream out(std::ios::binary);
        StudyFileWriter writer(out);
        ASSERT_TRUE(c.write(writer));
        EXPECT_EQ(out.str(), c.expected.Str());
        EXPECT_EQ(writer.BytesWritten(), c.expected.Size());
        // Checks the size functions against numbers worked out by hand; for the text beyond the
        // BMP that is 28 == 20 + 8.
        EXPECT_EQ(c.countedSize, c.expected.Size() + c.extraCounted);
        // The writer's running count must agree with the size functions, because callers compute a
        // chunk's length from those functions before they write its payload.
        EXPECT_EQ(writer.CountedBytes(), c.countedSize);
    }
}

// Reads with the counted size as the limit, which is exactly what a chunk holding this one value
// would declare.
TEST(StudyFileValuesTest, ReaderGetsEveryValueBackFromHandBuiltBytes)
{
    // Both kinds of stream must give the same results, so the reader may not depend on seeking.
    for (const bool seekable : {true, false}) {
        for (const ValueCase& c : Cases()) {
            SCOPED_TRACE(std::string(c.name) + (seekable ? " (seekable)" : " (unseekable)"));
            // Followed by a marker that must stay unread.
            StudyTest::TestInput input(c.expected.Str() + "NEXT", seekable);
            StudyFileReader reader(input.Stream(), c.countedSize);
            ASSERT_TRUE(c.readBack(reader));
            EXPECT_TRUE(reader.Ok());
            // The limit is charged with the counted size while Consumed() reports real bytes: the
            // text beyond the BMP uses up its limit of 28 after 20 bytes.
            EXPECT_EQ(reader.Remaining(), 0u);
            EXPECT_EQ(reader.Consumed(), c.expected.Size());
            char next[4] = {};
            // Reads from the stream itself, past the reader. This works only if the reader took no
            // byte beyond the value, neither by reading ahead nor by taking 28 bytes where 20 were
            // written.
            input.Stream().read(next, 4);
            EXPECT_EQ(std::string(next, 4), "NEXT");
        }
    }
}

TEST(StudyFileValuesTest, ReaderRefusesEveryValueOneByteShortOfItsLimit)
{
    for (const ValueCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        StudyTest::TestInput input(c.expected.Str(), true);
        // Taking off the extra count bases the limit on the written bytes: 28 - 8 - 1 = 19 for the
        // text beyond the BMP, 0 for the single byte. The stream still holds the whole value, so
        // the limit is the sole cause of failure and the status must be BeyondLimit.
        StudyFileReader reader(input.Stream(), c.countedSize - c.extraCounted - 1);
        EXPECT_FALSE(c.readBack(reader));
        EXPECT_EQ(reader.GetStatus(), StudyFileReader::Status::BeyondLimit);
    }
}

TEST(StudyFileValuesTest, BoolReadingTakesOnlyOneAsTrueUnlessAskedForNonZero)
{
    struct Case
    {
        // An int, so that the trace prints a number and not a character.
        int byte;
        bool exact;
        bool nonZero;
    } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {0xFF, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        // The byte is there twice because each of the two read calls consumes one.
        const std::string bytes = ByteBuilder().U8(c.byte).U8(c.byte).Str();
        std::istringstream in(bytes);
        StudyFileReader reader(in, 2);
        // Both outputs start as the opposite of what is expected, so a call that succeeds without
        // storing a result is caught.
        bool exact = !c.exact;
        bool nonZero = !c.nonZero;
        ASSERT_TRUE(reader.ReadBool(exact));
        ASSERT_TRUE(reader.ReadBoolNonZero(nonZero));
        EXPECT_EQ(exact, c.exact);
        EXPECT_EQ(nonZero, c.nonZero);
    }
}

TEST(StudyFileValuesTest, WStringUnitsThatAreNoCharactersReadAsReplacement)
{
    // A lone surrogate and a value above U+10FFFF.
    const std::string bytes = ByteBuilder().U32(3).U32(0xD800).U32(0x41).U32(0x110000).Str();
    std::istringstream in(bytes);
    StudyFileReader reader(in, bytes.size());
    std::wstring text;
    ASSERT_TRUE(reader.ReadWString(text));
    EXPECT_EQ(text, std::wstring(L"\uFFFDA\uFFFD"));
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(StudyFileValuesTest, LocalStringEndsAtItsFirstZeroByteButConsumesAll)
{
    // Three letters, the zero and four more letters make the stored length 8. The 0x7E behind them
    // is read correctly only if the whole stored length was consumed and not just the part up to
    // the zero.
    const std::string bytes = ByteBuilder().String8(std::string("Jaw\0tail", 8)).U8(0x7E).Str();
    std::istringstream in(bytes);
    StudyFileReader reader(in, bytes.size());
    std::wstring text;
    uint8_t after = 0;
    ASSERT_TRUE(reader.ReadLocalString(text));
    ASSERT_TRUE(reader.ReadByte(after));
    EXPECT_EQ(text, L"Jaw");
    EXPECT_EQ(after, 0x7E);
}

TEST(StudyFileValuesTest, SizeFunctionsCountUtf16UnitsForWStrings)
{
    struct Case
    {
        // The casts below need a 32-bit wchar_t; in 16 bits 0x1F9B7 could not be held as one
        // element.
        std::wstring text;
        uint64_t utf16;
        // Four bytes for the count plus four per UTF-16 unit, while the written size takes four
        // per character. The text of x, U+10FFFF and U+FFFF has 1 + 2 + 1 units, so it counts 20
        // bytes and writes 4 + 3 * 4 = 16. U+FFFF is the last value that still takes one unit.
        uint64_t counted;
        uint64_t written;
    } cases[] = {
        {L"", 0, 4, 4},
        {L"abc", 3, 16, 16},
        {std::wstring(1, static_cast<wchar_t>(0x1F9B7)), 2, 12, 8},
        {std::wstring(L"x") + static_cast<wchar_t>(0x10FFFF) + static_cast<wchar_t>(0xFFFF), 4, 20, 16},
        // Lone surrogates are written as U+FFFD: one unit.
        {std::wstring(1, static_cast<wchar_t>(0xDC00)), 1, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.utf16);
        EXPECT_EQ(WStringSize(c.text), c.counted);
        EXPECT_EQ(WStringByteCount(c.text), c.written);
    }
    // Byte strings have a single size: four bytes for the count and one per byte, here 4 + 300.
    EXPECT_EQ(String8Size(std::string(300, 'x')), 304u);
}

TEST(StudyFileValuesTest, HeaderCarriesSignatureAndVersionSix)
{
    std::ostringstream out(std::ios::binary);
    StudyFileWriter writer(out);
    ASSERT_TRUE(writer.WriteHeader(kQztSignature));
    // The signature fills the first three bytes and the version the fourth.
    EXPECT_EQ(out.str(), ByteBuilder().Raw({0x51, 0x5A, 0x60, 0x06}).Str());
    // The top byte, here 7, is dropped, so a signature is recognised whatever version stands
    // beside it.
    EXPECT_EQ(StudyFileSignature(0x07055A51u), kQzt2Signature);
    EXPECT_EQ(StudyFileSignature(MakeStudyFileHeader(kQ7sSignature)), kQ7sSignature);
    // The signatures as their bytes appear in the file.
    const struct
    {
        uint32_t signature;
        ByteBuilder bytes;
    } kinds[] = {
        {kQztSignature, ByteBuilder().Raw({0x51, 0x5A, 0x60})},  {kQ7sSignature, ByteBuilder().Raw({0x51, 0x37, 0x53})},
        {kQzt2Signature, ByteBuilder().Raw({0x51, 0x5A, 0x05})}, {k4vwSignature, ByteBuilder().Raw({0x34, 0x56, 0x57})},
        {kMildSignature, ByteBuilder().Raw({0x4D, 0x4C, 0x44})},
    };
    for (const auto& k : kinds) {
        // Compares the low three bytes only, as the fourth belongs to the version.
        EXPECT_EQ(ByteBuilder().U32(k.signature).Prefix(3), k.bytes.Str());
    }
}

// ---------------------------------------------------------------------------
// Chunk framing of the writer.

TEST(StudyFileWriterTest, ChunkWithComputedLengthFramesAndValidates)
{
    // Seven characters but eight UTF-16 units, so the name is written in 32 bytes and counted as
    // 36.
    const std::wstring name = std::wstring(L"Model ") + static_cast<wchar_t>(0x1F9B7);
    const std::wstring description = L"after setup";
    std::ostringstream out(std::ios::binary);
    StudyFileWriter writer(out);
    ASSERT_TRUE(writer.WriteHeader(kQztSignature));
    // The length goes out ahead of the payload, so it has to be known here; EndChunk() then checks
    // it against what was counted since.
    ASSERT_TRUE(writer.BeginChunk(0x202, kU32Size));
    ASSERT_TRUE(writer.WriteU32(1));
    ASSERT_TRUE(writer.EndChunk());
    // A chunk with a text beyond the BMP: its length is 4 more than its payload.
    ASSERT_TRUE(writer.BeginChunk(0x1872, WStringSize(name) + WStringSize(description) + kU32Size));
    ASSERT_TRUE(writer.WriteWString(name));
    ASSERT_TRUE(writer.WriteWString(description));
    ASSERT_TRUE(writer.WriteU32(0));
    ASSERT_TRUE(writer.EndChunk());
    // A chunk with no payload is valid and still writes its identifier and length.
    ASSERT_TRUE(writer.BeginChunk(0x1B00, 0));
    ASSERT_TRUE(writer.EndChunk());

    // The second chunk is given its length by hand: 36 + 48 + 4 = 88, over a payload of 84 bytes.
    const std::string expected = StudyTest::StudyHeader()
                                     .Chunk(0x202, ByteBuilder().U32(1))
                                     .Chunk(0x1872, 4 + 8 * 4 + 4 + 11 * 4 + 4,
                                            ByteBuilder().WString(U"Model \U0001F9B7").WString(U"after setup").U32(0))
                                     .Chunk(0x1B00, ByteBuilder())
                                     .Str();
    EXPECT_EQ(out.str(), expected);
    // The total covers the header and the chunk frames as well, and it is in real bytes: 4 + 12 +
    // 92 + 8 = 116.
    EXPECT_EQ(writer.BytesWritten(), expected.size());

    // The framing validator walks by declared lengths: the BMP-free prefix is whole.
    const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(out.str().substr(0, 16));
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.Ids(), std::vector<uint32_t>({0x202}));
}

TEST(StudyFileWriterTest, ChunkFramingMistakesFailTheWriter)
{
    struct Case
    {
        const char* name;
        // The && chain stops at the first refused step, so a case says that the sequence fails but
        // not which call refuses it.
        std::function<bool(StudyFileWriter&)> steps;
    } cases[] = {
        {"payload shorter than the length", [](StudyFileWriter& w) { return w.BeginChunk(1, 8) && w.WriteU32(0) && w.EndChunk(); }},
        {"payload longer than the length", [](StudyFileWriter& w) { return w.BeginChunk(1, 2) && w.WriteU32(0) && w.EndChunk(); }},
        {"text beyond the BMP counted by its code points",
         [](StudyFileWriter& w) {
             // One such character writes 8 bytes but counts 12, so a length taken from
             // WStringByteCount() does not match at the end of the chunk.
             const std::wstring t(1, static_cast<wchar_t>(0x1F9B7));
             return w.BeginChunk(1, WStringByteCount(t)) && w.WriteWString(t) && w.EndChunk();
         }},
        {"length above 32 bits", [](StudyFileWriter& w) { return w.BeginChunk(1, 0x100000000ull); }},
        {"chunk inside a chunk", [](StudyFileWriter& w) { return w.BeginChunk(1, 8) && w.BeginChunk(2, 0); }},
        {"end without a chunk", [](StudyFileWriter& w) { return w.EndChunk(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out(std::ios::binary);
        StudyFileWriter writer(out);
        EXPECT_FALSE(c.steps(writer));
        EXPECT_FALSE(writer.Ok());
        // Nothing more goes out after a failure.
        const std::string before = out.str();
        // The failure is sticky: a write that would be valid by itself is refused and leaves the
        // output as it was.
        EXPECT_FALSE(writer.WriteU32(7));
        EXPECT_EQ(out.str(), before);
    }
}

TEST(StudyFileWriterTest, FullDiskFailsTheWriteThatMeetsItAndAllAfter)
{
    // Header and matrix need 4 + 128 bytes, so none of these sizes is enough. 0 and 3 fail in the
    // header, 4 holds just the header, 9 ends inside the first double and 20 ends between the
    // second and third.
    for (size_t capacity : {0, 3, 4, 9, 20}) {
        SCOPED_TRACE(capacity);
        StudyTest::FullDiskBuffer disk(capacity);
        std::ostream out(&disk);
        StudyFileWriter writer(out);
        bool ok = writer.WriteHeader(kQztSignature);
        ok = ok && writer.WriteMatrix(TestMatrix());
        EXPECT_FALSE(ok);
        EXPECT_FALSE(writer.Ok());
        // The total may not claim more than the disk could take, even when a value was cut in the
        // middle.
        EXPECT_LE(writer.BytesWritten(), capacity);
        EXPECT_FALSE(writer.WriteWString(L"after"));
        EXPECT_FALSE(writer.WriteByte(1));
        EXPECT_LE(disk.Bytes().size(), capacity);
    }
}

} // namespace
