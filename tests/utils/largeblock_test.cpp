#include "utils/largeblock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct Record
{
    uint32_t value = 7;
    float weight = 0.5f;
    MIROVA_LARGE_BLOCK_ARRAYS
};

TEST(LargeBlock, SmallAndMappedBlocksHoldTheirWholeSize)
{
    // Below, at and above the size from which blocks are mapped on their own.
    const std::size_t sizes[] = {0, 1, 4096, (std::size_t(4) << 20) - 65, std::size_t(4) << 20, (std::size_t(9) << 20) + 3};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        auto* block = static_cast<unsigned char*>(Vreo::Utils::AllocateLargeBlock(size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
        std::memset(block, 0xA5, size);
        if (size > 0) {
            EXPECT_EQ(block[0], 0xA5);
            EXPECT_EQ(block[size - 1], 0xA5);
        }
        Vreo::Utils::FreeLargeBlock(block);
    }
    Vreo::Utils::FreeLargeBlock(nullptr);
    EXPECT_EQ(Vreo::Utils::AllocateLargeBlock(SIZE_MAX - 8), nullptr);
    EXPECT_THROW(Vreo::Utils::NewLargeBlock(SIZE_MAX - 8), std::bad_alloc);
}

TEST(LargeBlock, ArraysOfTheRecordsAreConstructedAndFreedThroughIt)
{
    const std::size_t counts[] = {3, 1000000};
    for (const std::size_t count : counts) {
        SCOPED_TRACE(count);
        std::unique_ptr<Record[]> thrown(new Record[count]);
        std::unique_ptr<Record[]> quiet(new (std::nothrow) Record[count]);
        ASSERT_NE(quiet, nullptr);
        for (std::size_t i : {std::size_t(0), count / 2, count - 1}) {
            EXPECT_EQ(thrown[i].value, 7u);
            EXPECT_EQ(quiet[i].weight, 0.5f);
        }
        thrown[count - 1].value = 9;
        EXPECT_EQ(thrown[count - 1].value, 9u);
    }
}

} // namespace
