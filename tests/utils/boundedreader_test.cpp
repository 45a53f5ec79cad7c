#include "utils/boundedreader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using Vreo::Utils::BoundedReader;
using Status = BoundedReader::Status;

namespace {

// A read of 0 bytes is the read of an empty field (a photo of size 0, an empty block):
// it succeeds while the reader is sound, touches no destination, which may be the null
// data() of an empty buffer, and takes nothing from the stream.
TEST(BoundedReader, AReadOfNoBytesTouchesNoDestination)
{
    std::istringstream in(std::string("\x01\x02\x03\x04", 4));
    BoundedReader reader(in, 4);
    std::vector<uint8_t> empty;
    ASSERT_EQ(empty.data(), nullptr);
    EXPECT_TRUE(reader.ReadBytes(empty.data(), 0));
    EXPECT_TRUE(reader.ReadBytes(nullptr, 0));
    EXPECT_TRUE(reader.ReadBytes(empty, 0));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(reader.Remaining(), 4u);
    EXPECT_EQ(reader.Consumed(), 0u);
    uint32_t value = 0;
    ASSERT_TRUE(reader.ReadU32(value));
    EXPECT_EQ(value, 0x04030201u);

    // At the limit and at the end of the stream it still succeeds.
    EXPECT_TRUE(reader.ReadBytes(nullptr, 0));
    EXPECT_TRUE(reader.Ok());
}

TEST(BoundedReader, AReadOfNoBytesAfterAFailureFails)
{
    const struct Case
    {
        const char* name;
        uint64_t limit;
        Status status;
    } cases[] = {
        {"beyond the limit", 2, Status::BeyondLimit},
        {"beyond the end of the stream", 8, Status::EndOfStream},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(std::string("\x01\x02\x03\x04", 4));
        BoundedReader reader(in, c.limit);
        uint8_t bytes[6] = {};
        EXPECT_FALSE(reader.ReadBytes(bytes, 6));
        EXPECT_EQ(reader.GetStatus(), c.status);
        // Failures are sticky, also for an empty read.
        EXPECT_FALSE(reader.ReadBytes(nullptr, 0));
        EXPECT_EQ(reader.GetStatus(), c.status);
    }
}

} // namespace
