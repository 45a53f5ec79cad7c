/*
 * Checks the readers and writers for length-prefixed strings, and the text conversions, number and
 * time formatting and HTML table building that go with them. Most reader tests build byte strings
 * by hand, wrap them in an Input of each stream kind, call one reader and compare the text, the
 * bytes left over and, where the reader logs, the messages. The fixture tests run the reader under
 * an allocation limit, so a huge length field has to be refused before memory is reserved for it.
 * The HTML tests work on one buffer shared by all calls, so the order of the calls matters and
 * each test begins a new table.
 */
#include "utils/stringutils.h"

#include "support/largestallocation.h"
#include "support/logcapture.h"
#include "support/unseekablebuffer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace StringUtils = Vreo::Utils::StringUtils;
using Vreo::Utils::FloatToWString;

namespace {

using TestSupport::LargestAllocationDuring;
using TestSupport::UnseekableBuffer;

// No reader may reserve memory for an untrusted length before checking it.
constexpr size_t kAllocationLimit = 1 << 20;

// ---------------------------------------------------------------------------
// Byte fixtures.

std::string U32(uint32_t v)
{
    // Shifting out the bytes gives little-endian order whatever the host uses: 0x1F600 becomes 00
    // F6 01 00. Counts, lengths and code points in the fixtures are all built this way.
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return s;
}

// Takes int values so that bytes above 0x7F, such as 0xC3, can stand in the braces without a
// narrowing error where char is signed. The cast then keeps the low eight bits.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) {
        s.push_back(static_cast<char>(v));
    }
    return s;
}

// ---------------------------------------------------------------------------
// The three kinds of input stream a reader meets: a string, a file, and a stream
// that cannot seek (and hands out its bytes in small pieces).

enum class StreamKind { String, File, Unseekable };

const char* Name(StreamKind kind)
{
    switch (kind) {
    case StreamKind::String:
        return "string";
    case StreamKind::File:
        return "file";
    case StreamKind::Unseekable:
        return "unseekable";
    }
    // Reached only for a value outside the enum, as the switch covers all three kinds.
    return "?";
}

// The tests loop over this list, so a kind added to the enum is not exercised until it is listed
// here too.
const StreamKind kStreamKinds[] = {StreamKind::String, StreamKind::File, StreamKind::Unseekable};

// An input stream of the given kind over the bytes; owns what it needs.
class Input
{
public:
    // Puts the same bytes behind whichever kind of stream is asked for, so a test can run one case
    // three times and expect the same text and the same leftover bytes.
    Input(StreamKind kind, const std::string& bytes)
    {
        switch (kind) {
        case StreamKind::String:
            m_stream = std::make_unique<std::istringstream>(bytes);
            break;
        case StreamKind::File: {
            // Shared by all Input objects, so each file gets a name of its own within the run.
            // Names start again at input1.bin in the next run, where opening the file for writing
            // replaces the old content.
            static int counter = 0;
            const std::string path = QDir::currentPath().toStdString() + "/input" + std::to_string(++counter) + ".bin";
            {
                // The inner block closes the file, which flushes it, before it is opened for
                // reading below. Without the block the reader could meet a file that is still
                // empty.
                std::ofstream out(path, std::ios::binary);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            }
            m_stream = std::make_unique<std::ifstream>(path, std::ios::binary);
            break;
        }
        case StreamKind::Unseekable:
            // The istream keeps just a pointer to its buffer, so the buffer is made first and kept
            // in a member for as long as the stream lives.
            m_buffer = std::make_unique<UnseekableBuffer>(bytes);
            m_stream = std::make_unique<std::istream>(m_buffer.get());
            break;
        }
    }

    std::istream& operator*() { return *m_stream; }
    std::istream* operator->() { return m_stream.get(); }

    // The bytes not yet consumed.
    std::string Rest()
    {
        // A reader may have left the end or fail bit set, and get() would then return nothing at
        // all. Clearing also wipes out the reader's result, so a test has to look at fail() before
        // it calls Rest().
        m_stream->clear();
        std::string rest;
        char c;
        while (m_stream->get(c)) {
            rest.push_back(c);
        }
        return rest;
    }

private:
    // Declared before m_stream so that it is destroyed after it: members go in reverse order, and
    // the stream must not outlive the buffer it points to. It stays null for the string and file
    // kinds.
    std::unique_ptr<UnseekableBuffer> m_buffer;
    std::unique_ptr<std::istream> m_stream;
};

class StreamStrings : public ::testing::Test
{
protected:
    // Lives as long as one test, while the table tests run many cases within a test. Those that
    // compare the whole log therefore clear it before each case.
    TestSupport::LogCapture log{QStringLiteral("strings")};
};

// ---------------------------------------------------------------------------
// Wide strings.

struct WideCase
{
    const char* name;
    std::string bytes;
    bool ok;
    std::wstring text;   // when ok
    std::string rest;    // bytes left unread when ok
    const char* message; // logged when not ok
};

// Each case is a 32-bit count followed by that many 32-bit values. The wrap cases guard the size
// check: 0x40000001 values need 0x100000004 bytes, which is 4 in 32-bit arithmetic, and exactly 4
// bytes follow, so a check done in 32 bits would let the count through. Texts that hold a zero are
// built with an explicit length, as the literal alone would end there. The casts above 0xFFFF keep
// their value only where wchar_t has 32 bits.
std::vector<WideCase> WideCases()
{
    // Expected when the count itself cannot be read in full.
    const char* kCount = "StringUtils::ReadWStringFromStream read error";
    // Expected when the count was read but the stream holds fewer bytes than it calls for.
    const char* kData1 = "StringUtils::ReadWStringFromStream read error (1)";
    return {
        {"empty string", U32(0), true, L"", "", nullptr},
        {"one letter", U32(1) + U32('A'), true, L"A", "", nullptr},
        {"outside 16 bits is one value", U32(1) + U32(0x1F600), true, L"\U0001F600", "", nullptr},
        {"highest code point", U32(1) + U32(0x10FFFF), true, std::wstring(1, static_cast<wchar_t>(0x10FFFF)), "",
         nullptr},
        {"zero code point is kept", U32(3) + U32('A') + U32(0) + U32('B'), true, std::wstring(L"A\0B", 3), "",
         nullptr},
        {"following bytes stay unread", U32(1) + U32('x') + "tail", true, L"x", "tail", nullptr},
        {"high surrogate becomes U+FFFD", U32(2) + U32(0xD800) + U32('z'), true, L"\uFFFDz", "", nullptr},
        {"low surrogate becomes U+FFFD", U32(1) + U32(0xDFFF), true, L"\uFFFD", "", nullptr},
        {"above U+10FFFF becomes U+FFFD", U32(1) + U32(0x110000), true, L"\uFFFD", "", nullptr},
        {"all ones becomes U+FFFD", U32(1) + U32(0xFFFFFFFF), true, L"\uFFFD", "", nullptr},
        {"empty stream", "", false, L"", "", kCount},
        {"count cut short", Bytes({1, 0, 0}), false, L"", "", kCount},
        {"count 0xFFFFFFFF", U32(0xFFFFFFFF) + U32('A'), false, L"", "", kData1},
        {"count whose 4x wraps to 4", U32(0x40000001) + U32('A'), false, L"", "", kData1},
        {"count whose 4x wraps to 0", U32(0x40000000), false, L"", "", kData1},
        {"count past the end", U32(3) + U32('A') + U32('B'), false, L"", "", kData1},
        {"last code point cut short", U32(2) + U32('A') + Bytes({'B', 0}), false, L"", "", kData1},
    };
}

// Runs each wide case on each stream kind. The kinds agree on success, text and leftover bytes,
// and differ just in the message logged for missing data.
TEST_F(StreamStrings, WideReaderFixtures)
{
    for (const WideCase& c : WideCases()) {
        for (const StreamKind kind : kStreamKinds) {
            SCOPED_TRACE(std::string(c.name) + " / " + Name(kind));
            log.Clear();
            Input input(kind, c.bytes);
            // Starts with old text to show that a successful read replaces the string and does not
            // append to it.
            std::wstring out = L"previous";
            bool ok = false;
            // The lambda holds the reader call alone, so what the test allocates for the input is
            // not measured. The failing counts ask for up to 16 GB, far above the 1 MiB limit.
            EXPECT_LT(LargestAllocationDuring([&] { ok = StringUtils::ReadWStringFromStream(*input, out); }),
                      kAllocationLimit);
            // An ASSERT leaves the whole test, so the cases after the first wrong result are not
            // run. The trace above names the case and the stream kind.
            ASSERT_EQ(ok, c.ok);
            if (c.ok) {
                EXPECT_EQ(out, c.text);
                EXPECT_TRUE(log.Messages().isEmpty());
                EXPECT_EQ(input.Rest(), c.rest);
            } else {
                // A stream that cannot tell its size is not checked up front: it fails on
                // the first piece that is not there.
                const QString expected = kind == StreamKind::Unseekable && QString(c.message).endsWith("(1)")
                    ? QStringLiteral("StringUtils::ReadWStringFromStream read error (2)")
                    : QString(c.message);
                // Compares the full list, so a second message for the same failure would fail the
                // test as well.
                EXPECT_EQ(log.Messages(), QStringList{expected});
            }
        }
    }
}

struct WideText
{
    const char* name;
    std::wstring text;
};

// Texts for the round trip. The long one has 100,000 letters plus one value above 16 bits after
// every thousandth letter, from the first on: 100,100 values, or 400,404 bytes with the count.
std::vector<WideText> WideTexts()
{
    std::wstring longText;
    for (int i = 0; i < 100000; ++i) {
        longText.push_back(static_cast<wchar_t>(L'a' + i % 26));
        if (i % 1000 == 0) {
            longText.push_back(static_cast<wchar_t>(0x1F9B7));
        }
    }
    return {
        {"empty", L""},
        {"ascii", L"Lower jaw"},
        {"latin and cjk", L"Z\u00e4hne \u6b6f"},
        {"outside 16 bits", L"\U0001F9B7 tooth \U0001F600"},
        {"embedded zero", std::wstring(L"a\0b", 3)},
        {"long, read in pieces", longText},
    };
}

// Writes each text, checks the predicted size against the bytes really written, then reads them
// back from each stream kind.
TEST_F(StreamStrings, WideRoundTripAndSize)
{
    for (const WideText& t : WideTexts()) {
        SCOPED_TRACE(t.name);
        std::ostringstream out;
        ASSERT_TRUE(StringUtils::WriteWStringToStream(out, t.text));
        const std::string bytes = out.str();
        // The predicted size includes the four bytes of the count: the three values of the text
        // with the embedded zero give 4 + 3 * 4 = 16.
        EXPECT_EQ(static_cast<size_t>(StringUtils::GetWStringStreamSize(t.text)), bytes.size());
        ASSERT_GE(bytes.size(), 4u);
        // The prefix counts values, not bytes. "Lower jaw" takes 40 bytes in all, so its prefix is
        // (40 - 4) / 4 = 9.
        EXPECT_EQ(bytes.substr(0, 4), U32(static_cast<uint32_t>((bytes.size() - 4) / 4)));
        for (const StreamKind kind : kStreamKinds) {
            SCOPED_TRACE(Name(kind));
            // The extra bytes show that the reader stops right behind its own data, which matters
            // when several items follow each other in one stream.
            Input input(kind, bytes + "next");
            std::wstring back;
            ASSERT_TRUE(StringUtils::ReadWStringFromStream(*input, back));
            EXPECT_EQ(back, t.text);
            EXPECT_EQ(input.Rest(), "next");
        }
    }
}

// Compares the written bytes with a layout built by hand. The round trip alone would not notice a
// format change made in reader and writer together.
TEST_F(StreamStrings, WideWriterLayout)
{
    struct Case
    {
        std::wstring text;
        std::string bytes;
    };
    const Case cases[] = {
        {L"", U32(0)},
        {L"A", U32(1) + U32(0x41)},
        {L"\U0001F600", U32(1) + U32(0x1F600)},
        {L"\u00e4b", U32(2) + U32(0xE4) + U32('b')},
        // Values that are no code point are written as U+FFFD.
        {std::wstring(1, static_cast<wchar_t>(0xD800)), U32(1) + U32(0xFFFD)},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), U32(1) + U32(0xFFFD)},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_TRUE(StringUtils::WriteWStringToStream(out, c.text));
        EXPECT_EQ(out.str(), c.bytes);
        // The size also has to hold for values that get replaced. U+FFFD takes four bytes like the
        // value it stands for, so the length of the text alone decides the size.
        EXPECT_EQ(StringUtils::GetWStringStreamSize(c.text), static_cast<int>(c.bytes.size()));
    }
    EXPECT_EQ(StringUtils::GetWStringStreamSize(L""), 4);
    EXPECT_EQ(StringUtils::GetWStringStreamSize(L"\U0001F600"), 8);
}

// ---------------------------------------------------------------------------
// 8-bit strings converted from the local code page.

struct LocalCase
{
    const char* name;
    std::string bytes;
    bool ok;
    std::wstring text;
    std::string rest;
    const char* message;
};

// The length counts bytes, and they are all consumed even when the text ends sooner: with length 3
// and the bytes A, 0, B the text is "A" and the stream goes on at "Z". The length 0x80000000 would
// turn negative in a signed 32-bit integer, so it must be handled as unsigned to be refused.
TEST_F(StreamStrings, LocalReaderFixtures)
{
    const char* kLength = "StringUtils::ReadStringFromStream read error";
    const char* kData = "StringUtils::ReadStringFromStream read error (1)";
    const LocalCase cases[] = {
        {"text ends at its zero byte, all bytes consumed", Bytes({3, 0, 0, 0, 'A', 0, 'B'}) + "Z", true, L"A", "Z",
         nullptr},
        {"empty", U32(0) + "Z", true, L"", "Z", nullptr},
        {"leading zero byte", U32(2) + Bytes({0, 'q'}), true, L"", "", nullptr},
        {"plain text", U32(5) + "Molar", true, L"Molar", "", nullptr},
        {"empty stream", "", false, L"", "", kLength},
        {"length cut short", Bytes({5, 0}), false, L"", "", kLength},
        {"length 0xFFFFFFFF", U32(0xFFFFFFFF) + "abc", false, L"", "", kData},
        {"length past the end", U32(5) + "abc", false, L"", "", kData},
        {"length 0x80000000", U32(0x80000000), false, L"", "", kData},
    };
    for (const LocalCase& c : cases) {
        for (const StreamKind kind : kStreamKinds) {
            SCOPED_TRACE(std::string(c.name) + " / " + Name(kind));
            log.Clear();
            Input input(kind, c.bytes);
            std::wstring out;
            bool ok = false;
            EXPECT_LT(LargestAllocationDuring([&] { ok = StringUtils::ReadStringFromStream(*input, out); }),
                      kAllocationLimit);
            ASSERT_EQ(ok, c.ok);
            if (c.ok) {
                EXPECT_EQ(out, c.text);
                EXPECT_EQ(input.Rest(), c.rest);
                EXPECT_TRUE(log.Messages().isEmpty());
            } else {
                // Missing data gives the same message on all three stream kinds here, unlike in
                // the wide reader, where the unseekable stream has its own.
                EXPECT_EQ(log.Messages(), QStringList{c.message});
            }
        }
    }
}

// This overload takes the length from the caller and expects no prefix in the stream. Length 7 on
// "Incisor!" reads the word and leaves the "!".
TEST_F(StreamStrings, LocalReaderWithGivenLength)
{
    for (const StreamKind kind : kStreamKinds) {
        SCOPED_TRACE(Name(kind));
        {
            Input input(kind, "Incisor!");
            std::wstring out;
            ASSERT_TRUE(StringUtils::ReadStringFromStream(*input, 7, out));
            EXPECT_EQ(out, L"Incisor");
            EXPECT_EQ(input.Rest(), "!");
        }
        {
            log.Clear();
            Input input(kind, "abc");
            std::wstring out;
            // Starts as true so that the false expected below must come from the reader.
            bool ok = true;
            EXPECT_LT(LargestAllocationDuring([&] { ok = StringUtils::ReadStringFromStream(*input, 0xFFFFFFFFu, out); }),
                      kAllocationLimit);
            EXPECT_FALSE(ok);
            EXPECT_EQ(log.Last(), "StringUtils::ReadStringFromStream read error (1)");
        }
    }
}

// ---------------------------------------------------------------------------
// 8-bit strings kept as they are.

TEST_F(StreamStrings, RawReaderFixtures)
{
    // Has no message field: failure of this reader is judged by the stream state alone.
    struct Case
    {
        const char* name;
        std::string bytes;
        bool ok;
        std::string text;
        std::string rest;
    };
    const Case cases[] = {
        {"bytes kept with their zero byte", U32(4) + std::string("ab\0c", 4) + "Z", true, std::string("ab\0c", 4), "Z"},
        {"high bytes unconverted", U32(2) + Bytes({0xC3, 0xFF}), true, Bytes({0xC3, 0xFF}), ""},
        {"empty", U32(0), true, "", ""},
        {"empty stream", "", false, "", ""},
        {"length cut short", Bytes({1, 0, 0}), false, "", ""},
        {"length 0xFFFFFFFF", U32(0xFFFFFFFF) + "abc", false, "", ""},
        {"length past the end", U32(4) + "abc", false, "", ""},
    };
    // The text is compared byte for byte, with zeros and high bytes kept, where the local reader
    // above cuts at the first zero.
    for (const Case& c : cases) {
        for (const StreamKind kind : kStreamKinds) {
            SCOPED_TRACE(std::string(c.name) + " / " + Name(kind));
            Input input(kind, c.bytes);
            std::string out;
            EXPECT_LT(LargestAllocationDuring([&] { StringUtils::ReadString8FromStream(*input, out); }),
                      kAllocationLimit);
            // Has to come before Rest(), which clears the fail bit. For a good case it also shows
            // that reading exactly up to the end of the data does not count as a failure.
            EXPECT_EQ(input->fail(), !c.ok);
            if (c.ok) {
                EXPECT_EQ(out, c.text);
                EXPECT_EQ(input.Rest(), c.rest);
            }
        }
    }
}

TEST_F(StreamStrings, RawRoundTripAndSize)
{
    // The fixed seed gives the same 100,000 bytes in each run, so a failure can be repeated. Each
    // byte is the low eight bits of one generated number, so zeros and high bytes occur among
    // them.
    std::mt19937 rng(7);
    std::string random(100000, '\0');
    for (char& c : random) {
        c = static_cast<char>(rng());
    }
    const std::string texts[] = {"", "a", "Upper jaw", std::string("\0\0x", 3), random};
    for (const std::string& text : texts) {
        std::ostringstream out;
        ASSERT_TRUE(StringUtils::WriteString8ToStream(out, text));
        const std::string bytes = out.str();
        // Here the prefix is the length in bytes and the text follows unchanged: "a" becomes 01 00
        // 00 00 61, five bytes in all.
        EXPECT_EQ(bytes, U32(static_cast<uint32_t>(text.size())) + text);
        EXPECT_EQ(static_cast<size_t>(StringUtils::GetStringStreamSize(text)), bytes.size());
        for (const StreamKind kind : kStreamKinds) {
            SCOPED_TRACE(Name(kind));
            Input input(kind, bytes + "next");
            std::string back;
            StringUtils::ReadString8FromStream(*input, back);
            EXPECT_FALSE(input->fail());
            EXPECT_EQ(back, text);
            EXPECT_EQ(input.Rest(), "next");
        }
    }
}

// The writers return true even when nothing could be written. A caller that needs to know has to
// check the stream after writing, not the return value.
TEST_F(StreamStrings, WritersLeaveFailuresInTheStreamState)
{
    std::ofstream closed; // never opened: every write fails
    EXPECT_TRUE(StringUtils::WriteString8ToStream(closed, "abc"));
    EXPECT_TRUE(closed.fail());
    // A second stream, as the first has already failed and would pass the check below whatever the
    // wide writer did.
    std::ofstream closedWide;
    EXPECT_TRUE(StringUtils::WriteWStringToStream(closedWide, L"abc"));
    EXPECT_TRUE(closedWide.fail());
}

// The bytes are well formed, so the fail bit set beforehand is the one reason to fail. The readers
// must not clear it and carry on.
TEST_F(StreamStrings, ReadersOnAFailedStreamFail)
{
    std::istringstream in(U32(1) + "a" + U32(1) + U32('b'));
    in.setstate(std::ios::failbit);
    std::string raw;
    std::wstring wide;
    StringUtils::ReadString8FromStream(in, raw);
    EXPECT_TRUE(in.fail());
    EXPECT_FALSE(StringUtils::ReadWStringFromStream(in, wide));
    EXPECT_FALSE(StringUtils::ReadStringFromStream(in, wide));
    // A length of 0 needs no bytes at all, yet the reader still reports the failed stream instead
    // of an empty text.
    EXPECT_FALSE(StringUtils::ReadStringFromStream(in, 0, wide));
}

// ---------------------------------------------------------------------------
// Conversions.

TEST(StringConversions, FromLocal8BitEndsAtTheFirstZeroByte)
{
    // The explicit length brings the zero and the bytes behind it into the string. From a plain
    // literal, std::string would stop at the zero itself and the test would show nothing.
    EXPECT_EQ(StringUtils::FromLocal8Bit(std::string("abc\0def", 7)), L"abc");
    EXPECT_EQ(StringUtils::FromLocal8Bit(std::string("\0x", 2)), L"");
    EXPECT_EQ(StringUtils::FromLocal8Bit("Canine 13"), L"Canine 13");
    EXPECT_EQ(StringUtils::FromLocal8Bit(""), L"");
}

// The text is cut at the first zero, although the wide stream functions keep zeros. A text with an
// embedded zero thus survives a stream round trip but not this conversion.
TEST(StringConversions, ToUtf8EndsAtTheFirstZeroCharacter)
{
    // The length 10 counts the zero and "rest". The result stops after "hne", and U+00E4 becomes
    // the two bytes C3 A4.
    EXPECT_EQ(StringUtils::ToUtf8(std::wstring(L"Z\u00e4hne\0rest", 10)), "Z\xC3\xA4hne");
    EXPECT_EQ(StringUtils::ToUtf8(L"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(StringUtils::ToUtf8(L"\u6b6f"), "\xE6\xAD\xAF");
    EXPECT_EQ(StringUtils::ToUtf8(L""), "");
}

class FloatFormatting : public ::testing::Test
{
protected:
    // The default locale belongs to the whole process. TearDown also runs when an assertion has
    // ended the test early, so a German default does not leak into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(FloatFormatting, FollowsTheDefaultLocale)
{
    struct Case
    {
        QLocale::Language language;
        float value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {QLocale::C, 2.5f, 2, "2.50"},
        {QLocale::C, -0.5f, 1, "-0.5"},
        {QLocale::C, 3.14159f, 3, "3.142"},
        {QLocale::C, 7.0f, 0, "7"},
        {QLocale::C, 0.1f, 9, "0.100000001"}, // widened to double, not rounded as float
        {QLocale::German, 2.5f, 2, "2,50"},
        {QLocale::German, -12.5f, 1, "-12,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before the calls, since neither function is given a locale. German then yields
        // "2,50" where C yields "2.50", so the output is not fit for a format that demands a
        // point.
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(StringUtils::FloatToString(c.value, c.decimals), c.text);
        // The wide variant must give the same text, decimal separator included.
        EXPECT_EQ(FloatToWString(c.value, c.decimals), QString::fromUtf8(c.text).toStdWString());
    }
}

TEST(StringConversions, TimestampIsLocalTimeWithoutLeadingZeros)
{
    // Set back one second to leave slack at the lower end, as the stamp drops the fraction of the
    // current second.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    const QString stamp = QString::fromStdWString(StringUtils::GetTimestamp());
    const QDateTime after = QDateTime::currentDateTime();
    // Six numbers, each followed by an underscore, the last one included. Month and day must start
    // with 1 to 9, while hour, minute and second may be a plain 0: five past nine appears as 9_5,
    // not 09_05.
    const QRegularExpression form("^([1-9]\\d*)_([1-9]\\d?)_([1-9]\\d?)_(0|[1-9]\\d?)_(0|[1-9]\\d?)_(0|[1-9]\\d?)_$");
    const QRegularExpressionMatch m = form.match(stamp);
    ASSERT_TRUE(m.hasMatch()) << stamp.toStdString();
    const QDateTime when(QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()),
                         QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
    // The pattern looks at digits alone and would let month 19 through, so the date has to prove
    // itself here.
    ASSERT_TRUE(when.isValid());
    // The stamp has whole seconds, so the lower bound is cut to a whole second too before they are
    // compared.
    EXPECT_GE(when, before.addMSecs(-before.time().msec()));
    EXPECT_LE(when, after);
}

// ---------------------------------------------------------------------------
// HTML table.

TEST(HtmlTable, BuildsTheTableInTheSharedBuffer)
{
    // No table object is passed: each call appends to the shared buffer, and the calls have to
    // come in the order in which the markup is to appear.
    StringUtils::HtmlBeginTable();
    StringUtils::HtmlBeginRow();
    StringUtils::HtmlAddHeaderCell(L"Measure");
    StringUtils::HtmlAddHeaderCell(L"Value");
    StringUtils::HtmlEndRow();
    StringUtils::HtmlBeginRow();
    StringUtils::HtmlAddCell(L"SNA", false);
    // The flag wraps the cell text in a b element inside the td. The cell before it passes false
    // and gets the text alone.
    StringUtils::HtmlAddCell(L"82.0\u00b0", true);
    StringUtils::HtmlEndRow();
    StringUtils::HtmlEndTable();
    EXPECT_EQ(StringUtils::HtmlGetTable(),
              L"<table border='1' style='font-size:18px; background-color: white'>"
              L"<tr><th>Measure</th><th>Value</th></tr>"
              L"<tr><td>SNA</td><td><b>82.0\u00b0</b></td></tr></table>");
}

TEST(HtmlTable, BeginTableReplacesTheWholeBuffer)
{
    const std::wstring start = L"<table border='1' style='font-size:18px; background-color: white'>";
    StringUtils::HtmlBeginTable();
    StringUtils::HtmlBeginRow();
    StringUtils::HtmlAddCell(L"old", false);
    // The open row and its cell are dropped without being closed. Beginning twice in a row still
    // leaves one opening tag, so a new table never depends on how the last one ended.
    StringUtils::HtmlBeginTable();
    StringUtils::HtmlBeginTable();
    EXPECT_EQ(StringUtils::HtmlGetTable(), start);
}

TEST(HtmlTable, TextsAreInsertedUnescapedAndTheResultIsACopy)
{
    StringUtils::HtmlBeginTable();
    // The text goes in as it is, so tags and ampersands act as markup. Text meant to appear
    // literally has to be escaped before it is passed in.
    StringUtils::HtmlAddHeaderCell(L"<i>a&b</i>");
    // An empty bold cell still gets its b element. No row was begun here either: the calls append
    // their piece without checking what is open.
    StringUtils::HtmlAddCell(L"", true);
    std::wstring copy = StringUtils::HtmlGetTable();
    // Changing the caller's string must leave the shared buffer as it was.
    copy += L"changed";
    EXPECT_EQ(StringUtils::HtmlGetTable(),
              L"<table border='1' style='font-size:18px; background-color: white'><th><i>a&b</i></th><td><b></b></td>");
}

} // namespace
