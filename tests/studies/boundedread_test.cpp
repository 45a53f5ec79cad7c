/*
 * Checks the bounded reads, which take one field from a StudyFileReader and either deliver it
 * whole, keep the default when nothing remains, or raise a numbered error. A table gives each kind
 * of field its bytes, its read and the expected results. Four tests run that table with a
 * different limit or stream: no bytes allowed, room to spare, a limit one byte short, and a stream
 * one byte short. The others read payloads of several lengths through the chunk walker and check
 * the plain requirement call.
 */
#include "studies/boundedread.h"
#include "studies/studychunkreader.h"

#include "bytebuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;

namespace {

// One member of the family: the bytes of its field, and a read that reports what landed.
struct Member
{
    const char* name;
    ByteBuilder field;
    uint64_t counted; // what the field takes off the remaining count
    std::function<std::string(StudyFileReader&)> read; // throws BoundedReadError
    // What the read reports when it takes nothing; it has to differ from readValue, or a skipped
    // read would pass for a real one.
    std::string defaultValue;
    std::string readValue;
};

// The reads carry the error numbers 21 to 27 in table order, and two tests count up from 21
// alongside, so a new member belongs at the end with the next number.
std::vector<Member> Members()
{
    // The second character lies beyond 16 bits and needs a 32-bit wchar_t. The text is stored as 4
    // + 2 * 4 = 12 bytes but counted by its three UTF-16 units, 4 + 3 * 4 = 16.
    const std::wstring astral = std::wstring(L"n") + static_cast<wchar_t>(0x1F9B7);
    return {
        {"bytes", ByteBuilder().Raw("abcdef"), 6,
         [](StudyFileReader& r) {
             // Six characters and the terminator: the read fills six, so the terminator stays and
             // the buffer can become a string.
             char buffer[7] = "------";
             BoundedRead(21, buffer, r, 6);
             return std::string(buffer);
         },
         "------", "abcdef"},
        {"u32 array", ByteBuilder().U32(7).U32(8).U32(9), 12,
         [](StudyFileReader& r) {
             // The start values are neither zero nor part of the data, so an untouched array can
             // be told from a cleared or a filled one.
             uint32_t values[3] = {1, 1, 1};
             BoundedRead(22, values, r, 3);
             return std::to_string(values[0]) + "," + std::to_string(values[1]) + "," + std::to_string(values[2]);
         },
         "1,1,1", "7,8,9"},
        {"float array", ByteBuilder().F32(0.5f).F32(-2.0f), 8,
         [](StudyFileReader& r) {
             float values[2] = {3, 3};
             BoundedRead(23, values, r, 2);
             return std::to_string(values[0]) + "," + std::to_string(values[1]);
         },
         std::to_string(3.0f) + "," + std::to_string(3.0f), std::to_string(0.5f) + "," + std::to_string(-2.0f)},
        {"u32 value", ByteBuilder().U32(0xABCDEF01), 4,
         [](StudyFileReader& r) { return std::to_string(BoundedReadU32(24, r)); }, "0", std::to_string(0xABCDEF01u)},
        {"double value", ByteBuilder().F64(6.25), 8,
         [](StudyFileReader& r) { return std::to_string(BoundedReadDouble(25, r)); }, std::to_string(0.0),
         std::to_string(6.25)},
        {"WString", ByteBuilder().WString(U"n\U0001F9B7"), 4 + 3 * 4,
         [astral](StudyFileReader& r) {
             std::wstring text = L"default";
             BoundedRead(26, text, r);
             return std::string(text == astral ? "astral" : text == L"default" ? "default" : "other");
         },
         "default", "astral"},
        {"bool", ByteBuilder().U8(1), 1,
         [](StudyFileReader& r) {
             bool value = false;
             BoundedRead(27, value, r);
             return std::string(value ? "true" : "false");
         },
         "false", "true"},
    };
}

// Answers 0 when nothing is raised, which no expected number equals. Exceptions of other types
// pass through and fail the test.
int ErrorOf(const std::function<std::string(StudyFileReader&)>& read, StudyFileReader& reader)
{
    try {
        read(reader);
    } catch (const BoundedReadError& e) {
        return e.Number();
    }
    return 0;
}

TEST(StudyBoundedReadTest, NothingRemainingKeepsTheDefault)
{
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        std::istringstream in(m.field.Str());
        // The stream holds the whole field, so it is the limit of 0 that stops the read, not the
        // end of the data.
        StudyFileReader reader(in, 0);
        EXPECT_EQ(m.read(reader), m.defaultValue);
        EXPECT_EQ(reader.Consumed(), 0u);
        EXPECT_TRUE(reader.Ok());
    }
}

TEST(StudyBoundedReadTest, FieldIsReadWholeAndCountedOff)
{
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        std::istringstream in(m.field.Str() + "rest");
        StudyFileReader reader(in, m.counted + 4);
        EXPECT_EQ(m.read(reader), m.readValue);
        EXPECT_EQ(reader.Remaining(), 4u);
        // Consumed counts the bytes really taken, Remaining the length as counted. For the text
        // the limit is 16 + 4 = 20: 12 bytes are taken, yet 20 - 16 = 4 remain.
        EXPECT_EQ(reader.Consumed(), m.field.Size());
    }
}

TEST(StudyBoundedReadTest, FieldStartingInsideButRunningPastTheChunkRaisesItsNumber)
{
    int number = 21;
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        // The next chunk follows right after the cut-down length: it must not be touched.
        std::istringstream in(m.field.Str());
        StudyFileReader reader(in, m.field.Size() - 1);
        // Counted up before the one-byte case is skipped, so that the numbers keep step with the
        // table.
        const int expected = number++;
        if (m.field.Size() == 1) {
            // One byte short of a one-byte field is nothing remaining: the default.
            EXPECT_EQ(m.read(reader), m.defaultValue);
            continue;
        }
        EXPECT_EQ(ErrorOf(m.read, reader), expected);
        EXPECT_EQ(reader.GetStatus(), StudyFileReader::Status::BeyondLimit);
        // Whatever was taken stays counted: the rest of the chunk skips to its end exactly.
        EXPECT_TRUE(reader.SkipRest());
        EXPECT_EQ(reader.Consumed(), m.field.Size() - 1);
    }
}

TEST(StudyBoundedReadTest, StreamEndingInsideTheFieldRaisesItsNumber)
{
    int number = 21;
    for (const Member& m : Members()) {
        SCOPED_TRACE(m.name);
        // The limit has room for the whole field and only the stream is short, so the status has
        // to name the stream's end. The bool gets an empty stream with a limit of 1, and unlike in
        // the test above it raises its number.
        std::istringstream in(m.field.Prefix(m.field.Size() - 1));
        StudyFileReader reader(in, m.counted);
        EXPECT_EQ(ErrorOf(m.read, reader), number++);
        EXPECT_EQ(reader.GetStatus(), StudyFileReader::Status::EndOfStream);
    }
}

// A group-like payload of an older version (fewer fields) and of a newer one (more
// fields): the known fields land, missing ones keep defaults, extra bytes are skipped.
TEST(StudyBoundedReadTest, OlderAndNewerPayloadsLoadThroughTheChunkReader)
{
    const ByteBuilder known = ByteBuilder().U8(1).WString(U"G").U32(42);
    struct Case
    {
        const char* name;
        ByteBuilder payload;
        uint32_t id;
        bool visible;
        std::wstring name_;
        uint32_t value;
    } cases[] = {
        {"older: two fields", ByteBuilder().U8(1).WString(U"G"), 1, true, L"G", 0},
        {"same", known, 1, true, L"G", 42},
        {"newer: extra fields", ByteBuilder(known).U32(77).WString(U"extra").Raw("zz"), 1, true, L"G", 42},
        {"empty", ByteBuilder(), 1, false, L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second chunk shows where the walker lands: if the first were left at the wrong byte,
        // its id and value would not come out right.
        const std::string file = ByteBuilder().Chunk(0x324, c.payload).Chunk(0x202, ByteBuilder().U32(5)).Str();
        std::istringstream in(file);
        StudyChunkWalker walker(in, file.size(), 0);
        ASSERT_EQ(walker.Next(), StudyChunkWalker::Step::Chunk);
        bool visible = false;
        std::wstring name;
        uint32_t value = 0;
        EXPECT_NO_THROW({
            BoundedRead(1, visible, walker.Chunk());
            BoundedRead(3, name, walker.Chunk());
            value = BoundedReadU32(5, walker.Chunk());
        });
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(name, c.name_);
        EXPECT_EQ(value, c.value);
        // Next has to step over whatever the three reads left. In the newer payload that is 4 + (4
        // + 5 * 4) + 2 = 30 bytes, in the older and empty ones nothing.
        ASSERT_EQ(walker.Next(), StudyChunkWalker::Step::Chunk);
        EXPECT_EQ(walker.Chunk().Id(), 0x202u);
        EXPECT_EQ(BoundedReadU32(1, walker.Chunk()), 5u);
        EXPECT_EQ(walker.Next(), StudyChunkWalker::Step::End);
    }
}

TEST(StudyBoundedReadTest, RequireRaisesOnlyOnFailure)
{
    EXPECT_NO_THROW(BoundedReadRequire(3, true));
    // Caught by hand because the number inside the exception is checked as well as its type.
    try {
        BoundedReadRequire(3, false);
        FAIL() << "no exception";
    } catch (const BoundedReadError& e) {
        EXPECT_EQ(e.Number(), 3);
    }
}

} // namespace
