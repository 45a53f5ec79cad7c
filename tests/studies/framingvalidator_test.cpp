// The framing validator judges the files of the other tests: it must catch what is wrong.
#include "bytebuilder.h"
#include "framingvalidator.h"

#include <gtest/gtest.h>

using StudyTest::ByteBuilder;
using StudyTest::ValidateStudyFraming;

namespace {

TEST(StudyFramingValidatorTest, GoodFilesReportTheirChunks)
{
    // The signature is compared with its first byte lowest, so the bytes 51 37 53 are expected as
    // 0x533751. The second chunk has an empty payload, which is valid framing.
    const ByteBuilder file = StudyTest::StudyHeader({0x51, 0x37, 0x53}, 0)
                                 .Chunk(0x202, ByteBuilder().U32(1))
                                 .Chunk(0x1B00, ByteBuilder())
                                 .Chunk(0x7777, ByteBuilder().Raw("xyz"));
    const StudyTest::FramingReport r = ValidateStudyFraming(file.Str());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.signature, 0x533751u);
    EXPECT_EQ(r.version, 0u);
    EXPECT_EQ(r.Ids(), std::vector<uint32_t>({0x202, 0x1B00, 0x7777}));
    ASSERT_EQ(r.chunks.size(), 3u);
    // 4 bytes of file header, 8 of the first chunk's header and 4 of its payload put the second
    // chunk at 16.
    EXPECT_EQ(r.chunks[1].offset, 16u);
    EXPECT_EQ(r.chunks[2].length, 3u);
    // A file with a header and no chunks is complete.
    EXPECT_TRUE(ValidateStudyFraming(StudyTest::StudyHeader().Str()).ok);
}

TEST(StudyFramingValidatorTest, BrokenFramingIsCaught)
{
    // The later cases append to this valid file, so what follows its one chunk is the cause of the
    // failure. A declared length of 5 over 4 bytes runs past the end, and a length of 3 leaves one
    // byte, too few for another chunk header.
    const ByteBuilder good = StudyTest::StudyHeader().Chunk(0x202, ByteBuilder().U32(1));
    struct Case
    {
        const char* name;
        std::string file;
    } cases[] = {
        {"shorter than the header", "QZ`"},
        {"kind 4VW", StudyTest::StudyHeader({0x34, 0x56, 0x57}).Str()},
        {"kind MLD", StudyTest::StudyHeader({0x4D, 0x4C, 0x44}).Str()},
        {"trailing byte", good.Str() + "x"},
        {"trailing chunk header without length", ByteBuilder(good).U32(0x203).Str()},
        {"length past the end", ByteBuilder(good).Chunk(0x203, 5, ByteBuilder().U32(1)).Str()},
        {"length short of the end", ByteBuilder(good).Chunk(0x203, 3, ByteBuilder().U32(1)).Str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StudyTest::FramingReport r = ValidateStudyFraming(c.file);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
}

} // namespace
