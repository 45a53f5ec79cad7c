#include "utils/largeblock.h"
#include "utils/largeblockallocator.h"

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

TEST(LargeBlock, FreedMappedBlocksAreHandedOutAgainForSizesUpToTwiceSmaller)
{
    using Vreo::Utils::AllocateLargeBlock;
    using Vreo::Utils::FreeLargeBlock;
    const std::size_t mb = std::size_t(1) << 20;
    auto* first = static_cast<unsigned char*>(AllocateLargeBlock(33 * mb));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Vreo::Utils::IsFreshMappedBlock(first));
    std::memset(first, 0x5A, 33 * mb);
    FreeLargeBlock(first);
    // Half the size or more takes the kept block, whole and writable.
    auto* again = static_cast<unsigned char*>(AllocateLargeBlock(20 * mb));
    EXPECT_EQ(again, first);
    EXPECT_FALSE(Vreo::Utils::IsFreshMappedBlock(again));
    std::memset(again, 0x3C, 20 * mb);
    EXPECT_EQ(again[20 * mb - 1], 0x3C);
    // While it is in use, another block is mapped.
    auto* other = static_cast<unsigned char*>(AllocateLargeBlock(20 * mb));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, again);
    EXPECT_TRUE(Vreo::Utils::IsFreshMappedBlock(other));
    std::memset(other, 0x11, 20 * mb);
    FreeLargeBlock(other);
    FreeLargeBlock(again);
    // Larger than the kept blocks, or less than half of them: a block of its own.
    auto* larger = static_cast<unsigned char*>(AllocateLargeBlock(40 * mb));
    auto* smaller = static_cast<unsigned char*>(AllocateLargeBlock(5 * mb));
    ASSERT_NE(larger, nullptr);
    ASSERT_NE(smaller, nullptr);
    EXPECT_NE(larger, first);
    EXPECT_NE(larger, other);
    EXPECT_NE(smaller, first);
    EXPECT_NE(smaller, other);
    EXPECT_TRUE(Vreo::Utils::IsFreshMappedBlock(larger));
    void* tiny = AllocateLargeBlock(100);
    EXPECT_FALSE(Vreo::Utils::IsFreshMappedBlock(tiny));
    EXPECT_FALSE(Vreo::Utils::IsFreshMappedBlock(nullptr));
    FreeLargeBlock(tiny);
    // Storage made ready for writing keeps what was written before.
    std::memset(larger, 0x22, 20 * mb);
    Vreo::Utils::PopulateForWriting(larger + 10 * mb, 30 * mb);
    EXPECT_EQ(larger[20 * mb - 1], 0x22);
    std::memset(larger, 0x22, 40 * mb);
    std::memset(smaller, 0x33, 5 * mb);
    EXPECT_EQ(larger[40 * mb - 1], 0x22);
    EXPECT_EQ(smaller[5 * mb - 1], 0x33);
    FreeLargeBlock(larger);
    FreeLargeBlock(smaller);
}

TEST(LargeBlock, VectorsOnTheAllocatorGrowCopyAndCompare)
{
    Vreo::Utils::LargeVector<uint32_t> values;
    for (uint32_t i = 0; i < 3000000; ++i)
        values.push_back(i * 7u);
    const Vreo::Utils::LargeVector<uint32_t> copy = values;
    ASSERT_EQ(copy.size(), 3000000u);
    EXPECT_EQ(copy[2999999], 2999999u * 7u);
    EXPECT_TRUE(copy == values);
    values.clear();
    values.shrink_to_fit();
    EXPECT_TRUE(values.empty());
    EXPECT_THROW(values.reserve(values.max_size()), std::bad_alloc);
}

} // namespace
