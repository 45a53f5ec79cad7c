#include "utils/memoryblockpool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using Vreo::Utils::MemoryBlockPool;

namespace {

TEST(MemoryBlockPool, PiecesFollowEachOtherInTheLastBlock)
{
    MemoryBlockPool pool(100);
    EXPECT_EQ(pool.GetBlockCount(), 0);
    char* a = static_cast<char*>(pool.Allocate(40));
    char* b = static_cast<char*>(pool.Allocate(12));
    char* c = static_cast<char*>(pool.Allocate(48)); // exactly fills the block
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(b, a + 40);
    EXPECT_EQ(c, a + 52);
    EXPECT_EQ(pool.GetBlockCount(), 1);
    EXPECT_EQ(pool.GetUsed(), 100);
    // Every byte of the pieces is usable (the sanitizer build checks the bounds).
    std::memset(a, 1, 100);
}

TEST(MemoryBlockPool, PieceThatDoesNotFitOpensANewBlock)
{
    MemoryBlockPool pool(100);
    char* a = static_cast<char*>(pool.Allocate(60));
    char* b = static_cast<char*>(pool.Allocate(60));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 2);
    EXPECT_EQ(pool.GetUsed(), 60);
    EXPECT_TRUE(b < a || b >= a + 100); // not in the rest of the first block
    // The rest of the first block is not used again.
    char* c = static_cast<char*>(pool.Allocate(40));
    EXPECT_EQ(c, b + 60);
    EXPECT_EQ(pool.GetBlockCount(), 2);
}

TEST(MemoryBlockPool, RequestsAboveTheBlockSizeAreRefused)
{
    MemoryBlockPool pool(100);
    EXPECT_EQ(pool.Allocate(101), nullptr);
    EXPECT_EQ(pool.Allocate(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 0);
    EXPECT_EQ(pool.GetUsed(), 0);
    // With a block open, a refused request changes nothing either.
    char* a = static_cast<char*>(pool.Allocate(10));
    EXPECT_EQ(pool.Allocate(101), nullptr);
    EXPECT_EQ(pool.GetUsed(), 10);
    EXPECT_EQ(pool.Allocate(4), a + 10);
}

TEST(MemoryBlockPool, WholeBlockOnAFreshPool)
{
    MemoryBlockPool pool(10000000);
    char* first = static_cast<char*>(pool.Allocate(10000000));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 1);
    first[0] = 1;
    first[9999999] = 2;
    char* next = static_cast<char*>(pool.Allocate(4));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 2);
    EXPECT_EQ(pool.GetUsed(), 4);
}

TEST(MemoryBlockPool, ClearAndReleaseEmptyThePool)
{
    for (const bool release : {false, true}) {
        MemoryBlockPool pool(64);
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(pool.Allocate(40), nullptr);
        }
        EXPECT_EQ(pool.GetBlockCount(), 5);
        if (release) {
            pool.Release();
        } else {
            pool.Clear();
        }
        EXPECT_EQ(pool.GetBlockCount(), 0);
        EXPECT_EQ(pool.GetUsed(), 0);
        // Usable again afterwards.
        EXPECT_NE(pool.Allocate(8), nullptr);
        EXPECT_EQ(pool.GetBlockCount(), 1);
        EXPECT_EQ(pool.GetUsed(), 8);
    }
}

TEST(MemoryBlockPool, PoolWithoutUsableBlockSizeGivesNothing)
{
    for (const int size : {0, -1}) {
        MemoryBlockPool pool(size);
        EXPECT_EQ(pool.Allocate(0), nullptr);
        EXPECT_EQ(pool.Allocate(4), nullptr);
        EXPECT_EQ(pool.GetBlockCount(), 0);
    }
}

} // namespace
