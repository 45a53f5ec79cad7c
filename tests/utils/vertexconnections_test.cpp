/*
 * Tests a growable list of 32-bit indices that takes its storage from the heap or from a memory
 * block pool. The parameterised tests run once for each source and expect the same entries, counts
 * and capacities, with some differences in messages. Failures are forced in two ways: a replaced
 * nothrow array new that returns null on demand, and pools whose blocks are too small. The last
 * tests go past 16-bit and 32-bit counts. Tests that fill a list directly first set count, then
 * call MemoryAlloc, then write the entries.
 */
#include "utils/vertexconnections.h"

#include "support/logcapture.h"
#include "utils/memoryblockpool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

using Vreo::Geometry::VertexConnections;
using Vreo::Utils::MemoryBlockPool;

// Heap failures on demand: the lists take heap storage with the nothrow array new.
namespace {
// Read by the replaced operator below and switched through HeapFailure. It has to be reset after
// use, or later lists on the heap would fail as well.
bool g_failHeap = false;
}

// Replaces the library's operator for the whole test program, so it must stand outside any
// namespace. Memory comes from the ordinary array new, so the matching delete[] can free it.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_failHeap) {
        return nullptr;
    }
    // The operator is noexcept, so an exception that got out would end the program. Running out of
    // memory has to come back as null instead.
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

constexpr int kBlockSize = 10000000;

// Copies the entries for comparison. A list without storage gives an empty vector whatever its
// count says, so tests of failed calls check count separately.
std::vector<int32_t> Entries(const VertexConnections& list)
{
    return list.entries == nullptr ? std::vector<int32_t>() : std::vector<int32_t>(list.entries, list.entries + list.count);
}

// Makes nothrow array allocations fail for the length of a scope. The destructor ends this even
// when an assertion leaves the scope early.
struct HeapFailure
{
    HeapFailure() { g_failHeap = true; }
    ~HeapFailure() { g_failHeap = false; }
};

// Picks the overload by the number of entries, 1 to 3, and appends consecutive values from base
// on: k = 2 and base = 7 appends 7 and 8.
bool Add(VertexConnections& list, int k, int base)
{
    switch (k) {
    case 1:
        return list.AddConnection(base);
    case 2:
        return list.AddConnection(base, base + 1);
    default:
        return list.AddConnection(base, base + 1, base + 2);
    }
}

// Heap and pool storage behave alike in everything but where the storage comes from.
class VertexConnectionsStorage : public ::testing::TestWithParam<bool>
{
protected:
    bool UsePool() const { return GetParam(); }
    // A null pool makes the list use the heap, so the same test body serves both runs.
    MemoryBlockPool* Pool() { return UsePool() ? &pool : nullptr; }
    // Runs after the test body has ended and its local lists are gone, so no list is left pointing
    // into the released blocks.
    void TearDown() override { pool.Release(); }

    MemoryBlockPool pool{kBlockSize};
    TestSupport::LogCapture log{QStringLiteral("connections")};
};

// The parameter becomes the end of the test name, Heap for false and Pool for true.
INSTANTIATE_TEST_SUITE_P(HeapAndPool, VertexConnectionsStorage, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Pool" : "Heap"; });

TEST_P(VertexConnectionsStorage, SingleAppendsGrowByTenSpareEntries)
{
    VertexConnections list(Pool());
    ASSERT_TRUE(list.AddConnection(5));
    // One entry needed plus ten spare: 0 + 1 + 10 = 11.
    EXPECT_EQ(list.capacity, 11u);
    EXPECT_EQ(Entries(list), std::vector<int32_t>{5});
    const int32_t* storage = list.entries;
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(list.AddConnection(5 + i));
        EXPECT_EQ(list.entries, storage) << i;
        EXPECT_EQ(list.capacity, 11u);
    }
    // The eleventh entry would fill the last slot: new storage.
    ASSERT_TRUE(list.AddConnection(15));
    EXPECT_NE(list.entries, storage);
    // With 10 entries in 11 slots, an append would need 10 + 1 < 11 to stay in place, so the list
    // grows while one slot is still free. The new capacity is 10 + 1 + 10 = 21.
    EXPECT_EQ(list.capacity, 21u);
    EXPECT_EQ(Entries(list), (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_P(VertexConnectionsStorage, PairsAndTriplesOnAnEmptyList)
{
    struct Case
    {
        int k;
        uint32_t capacity;
    };
    // Singles and pairs get ten spare entries and triples get fifteen, hence 11, 12 and 18.
    for (const Case c : {Case{1, 11}, Case{2, 12}, Case{3, 18}}) {
        VertexConnections list(Pool());
        ASSERT_TRUE(Add(list, c.k, 1));
        EXPECT_EQ(list.capacity, c.capacity) << c.k;
        EXPECT_EQ(list.count, static_cast<uint32_t>(c.k));
        std::vector<int32_t> expected{1, 2, 3};
        expected.resize(static_cast<size_t>(c.k));
        EXPECT_EQ(Entries(list), expected);
    }
}

// Each append overload has its own pair of messages: the first digit is the number of entries, the
// second is 1 for heap and 2 for pool.
TEST_P(VertexConnectionsStorage, FailedGrowthIsReportedAndLeavesTheListAsItWas)
{
    struct Case
    {
        int k;
        const char* heapMessage;
        const char* poolMessage;
    };
    const Case cases[] = {
        {1, "VertexConnections::AddConnection memory error 11", "VertexConnections::AddConnection memory error 12"},
        {2, "VertexConnections::AddConnection memory error 21", "VertexConnections::AddConnection memory error 22"},
        {3, "VertexConnections::AddConnection memory error 31", "VertexConnections::AddConnection memory error 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        log.Clear();
        // A pool whose blocks hold the first storage but not the grown one.
        MemoryBlockPool small(4 * (c.k + (c.k == 3 ? 15 : 10)));
        // The small pool is declared before the list, so the list is destroyed first and its
        // storage is still there until then.
        VertexConnections list(UsePool() ? &small : nullptr);
        int next = 0;
        // Fills the list until the next append has to grow it. For triples the first append gives
        // capacity 18 and the loop stops at 15 entries, as 15 + 3 is not below 18. The growth then
        // needs 33 entries or 132 bytes, while a block of the small pool has 72.
        do {
            ASSERT_TRUE(Add(list, c.k, next));
            next += c.k;
        } while (list.count + c.k < list.capacity);
        const std::vector<int32_t> before = Entries(list);
        const int32_t* storage = list.entries;
        const uint32_t capacity = list.capacity;
        {
            // The heap run fails through this flag. In the pool run the request is already larger
            // than a block.
            HeapFailure failure;
            EXPECT_FALSE(Add(list, c.k, 1000));
        }
        // Storage, capacity and entries must all be the old ones, so the list may not give up its
        // old storage before the new one is in hand.
        EXPECT_EQ(list.entries, storage);
        EXPECT_EQ(list.capacity, capacity);
        EXPECT_EQ(Entries(list), before);
        EXPECT_EQ(log.Messages(), QStringList{UsePool() ? c.poolMessage : c.heapMessage});
        // Usable afterwards.
        list.pool = nullptr;
        // In the pool run the old entries lie in pool memory while the list now has no pool.
        // Growing has to copy them to the heap without freeing the pool's memory as if it were
        // heap memory.
        EXPECT_TRUE(Add(list, c.k, 1000));
        EXPECT_EQ(list.count, before.size() + c.k);
    }
}

// An entry e is selected when bit e % 32 of word e / 32 is set: 95 is bit 31 of word 2. The values
// decide, not the positions, so both entries of value 3 are taken.
TEST_P(VertexConnectionsStorage, AddConnectionsAppendsTheSelectedEntriesInOrder)
{
    VertexConnections other(Pool());
    for (const int e : {3, 40, 7, 64, 3, 95, -2, 200}) {
        ASSERT_TRUE(other.AddConnection(e));
    }
    // Bits 3, 64 and 95 (words 0, 2, 2); 200 lies beyond the three words, -2 is never selected.
    const uint32_t bits[3] = {1u << 3, 0, (1u << 0) | (1u << 31)};
    VertexConnections list(Pool());
    ASSERT_TRUE(list.AddConnection(1));
    ASSERT_TRUE(list.AddConnections(other, bits, 3));
    EXPECT_EQ(Entries(list), (std::vector<int32_t>{1, 3, 64, 3, 95}));

    // Growth to exactly the needed size.
    VertexConnections full(Pool());
    ASSERT_TRUE(full.AddConnections(other, bits, 3));
    // Four entries are selected and the capacity is exactly 4. This call adds no spare room,
    // unlike AddConnection.
    EXPECT_EQ(full.capacity, 4u);
    EXPECT_EQ(Entries(full), (std::vector<int32_t>{3, 64, 3, 95}));
    // Fits in place: the storage stays.
    full.RemoveConnections(0, 4);
    const int32_t* storage = full.entries;
    ASSERT_TRUE(full.AddConnections(other, bits, 3));
    // Here the last slot may be used: 0 + 4 entries fit a capacity of 4, where AddConnection would
    // already grow.
    EXPECT_EQ(full.entries, storage);
    EXPECT_EQ(Entries(full), (std::vector<int32_t>{3, 64, 3, 95}));
}

// With nothing selected the call succeeds and takes no storage. A null bit array is fine as long
// as the word count is 0.
TEST_P(VertexConnectionsStorage, AddConnectionsThatSelectsNothingChangesNothing)
{
    VertexConnections other(Pool());
    ASSERT_TRUE(other.AddConnection(1, 2));
    VertexConnections list(Pool());
    const uint32_t none[1] = {0};
    EXPECT_TRUE(list.AddConnections(other, none, 1));
    EXPECT_TRUE(list.AddConnections(other, nullptr, 0));
    EXPECT_EQ(list.entries, nullptr);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.capacity, 0u);
    VertexConnections empty(Pool());
    const uint32_t all[1] = {0xFFFFFFFFu};
    EXPECT_TRUE(list.AddConnections(empty, all, 1));
    EXPECT_EQ(list.capacity, 0u);
}

TEST_P(VertexConnectionsStorage, AddConnectionsFromItself)
{
    VertexConnections list(Pool());
    for (const int e : {0, 1, 2, 3}) {
        ASSERT_TRUE(list.AddConnection(e));
    }
    // Has the odd bits set, so the values 1 and 3 are selected. With 4 + 2 = 6 entries the list
    // stays within its capacity of 11.
    const uint32_t odd[1] = {0xAAAAAAAAu};
    ASSERT_TRUE(list.AddConnections(list, odd, 1)); // fits in place
    EXPECT_EQ(Entries(list), (std::vector<int32_t>{0, 1, 2, 3, 1, 3}));
    const uint32_t all[1] = {0xFFFFFFFFu};
    // Now 6 + 6 = 12 exceeds 11, so source and target are the same list while its storage is
    // replaced. The old entries must stay readable until they are copied, and just the six that
    // were there before the call may be taken.
    ASSERT_TRUE(list.AddConnections(list, all, 1)); // grows
    EXPECT_EQ(Entries(list), (std::vector<int32_t>{0, 1, 2, 3, 1, 3, 0, 1, 2, 3, 1, 3}));
}

TEST_P(VertexConnectionsStorage, FailedAddConnectionsIsReported)
{
    MemoryBlockPool small(8);
    // Built on the heap in both runs and before the failure is switched on, so that the call under
    // test is the one that fails.
    VertexConnections other(nullptr);
    for (const int e : {0, 1, 2}) {
        ASSERT_TRUE(other.AddConnection(e));
    }
    VertexConnections list(UsePool() ? &small : nullptr);
    const uint32_t all[1] = {0xFFFFFFFFu};
    {
        HeapFailure failure;
        // Three entries need 12 bytes, more than the 8-byte block of the small pool.
        EXPECT_FALSE(list.AddConnections(other, all, 1));
    }
    EXPECT_EQ(list.entries, nullptr);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(log.Messages(), QStringList{UsePool() ? "VertexConnections::AddConnections memory error vc2"
                                                    : "VertexConnections::AddConnections memory error vc1"});
}

TEST_P(VertexConnectionsStorage, MemoryAllocMakesRoomForTheCount)
{
    VertexConnections list(Pool());
    // MemoryAlloc takes the wanted size from count, so count is set before there is any storage
    // behind it.
    list.count = 50;
    ASSERT_TRUE(list.MemoryAlloc());
    // Exactly the count, with no spare entries.
    EXPECT_EQ(list.capacity, 50u);
    ASSERT_NE(list.entries, nullptr);
    // The builders fill it directly.
    list.count = 0;
    for (int i = 0; i < 50; ++i) {
        list.entries[list.count++] = i;
    }
    // Enough room already: nothing changes.
    const int32_t* storage = list.entries;
    list.count = 30;
    // Asking for 30 with room for 50 keeps the storage and its entries, and the capacity does not
    // shrink.
    EXPECT_TRUE(list.MemoryAlloc());
    EXPECT_EQ(list.entries, storage);
    EXPECT_EQ(list.capacity, 50u);
    EXPECT_EQ(list.entries[29], 29);
    // One more than the capacity forces new storage. The test checks its size alone and makes no
    // claim about the old entries.
    list.count = 51;
    ASSERT_TRUE(list.MemoryAlloc());
    EXPECT_EQ(list.capacity, 51u);
    EXPECT_TRUE(log.Messages().isEmpty());
}

// Unlike a failed append, a failed MemoryAlloc does not keep the old list. The caller has already
// overwritten count, so the list is reset to a state in which count, capacity and storage agree.
TEST_P(VertexConnectionsStorage, FailedMemoryAllocLeavesAnEmptyList)
{
    MemoryBlockPool small(44); // room for the first 11 entries only
    VertexConnections list(UsePool() ? &small : nullptr);
    ASSERT_TRUE(list.AddConnection(1));
    list.count = 200;
    {
        HeapFailure failure;
        EXPECT_FALSE(list.MemoryAlloc());
    }
    EXPECT_EQ(list.entries, nullptr);
    EXPECT_EQ(list.capacity, 0u);
    EXPECT_EQ(list.count, 0u);
    // Heap and pool share one message here, while the append functions tell them apart.
    EXPECT_EQ(log.Messages(), QStringList{"VertexConnections::MemoryAlloc memory error 1"});
    // Usable afterwards (storage that a pool cannot give is taken from the heap).
    list.pool = nullptr;
    EXPECT_TRUE(list.AddConnection(9));
    EXPECT_EQ(Entries(list), std::vector<int32_t>{9});
}

// Each case starts from the entries 4, 5, 6 and removes n of them from index on, with the rest
// closing up. In the last case index + n wraps around in 32 bits, so the sum cannot serve as the
// bounds check.
TEST_P(VertexConnectionsStorage, RemoveConnections)
{
    struct Case
    {
        unsigned index;
        unsigned n;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {0, 0, {5, 6}},    // 0 counts as 1
        {1, 2, {4}},
        {0, 3, {}},
        {2, 1, {4, 5}},
        {1, 1, {4, 6}},
        {1, 9, {4}},       // cut to the count
        {3, 1, {4, 5, 6}}, // beyond the end: nothing
        {0xFFFFFFFFu, 0xFFFFFFFFu, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        VertexConnections list(Pool());
        ASSERT_TRUE(list.AddConnection(4, 5));
        ASSERT_TRUE(list.AddConnection(6));
        list.RemoveConnections(c.index, c.n);
        EXPECT_EQ(Entries(list), c.after) << c.index << " " << c.n;
    }
    VertexConnections empty(Pool());
    empty.RemoveConnections(0, 1);
    EXPECT_EQ(empty.count, 0u);
}

TEST_P(VertexConnectionsStorage, ReleaseEmptiesTheList)
{
    VertexConnections list(Pool());
    ASSERT_TRUE(list.AddConnection(1, 2, 3));
    // Kept to look at the memory after Release, which is done in the pool run alone, as heap
    // storage is gone by then.
    int32_t* storage = list.entries;
    list.Release();
    EXPECT_EQ(list.entries, nullptr);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.capacity, 0u);
    if (UsePool()) {
        // Pool storage stays valid until the pool goes (the sanitizer build checks it).
        storage[0] = 7;
        EXPECT_EQ(storage[0], 7);
        EXPECT_EQ(pool.GetBlockCount(), 1);
    }
    // Releasing a list that is already empty must do no harm, and the list can be filled again
    // afterwards.
    list.Release();
    EXPECT_TRUE(list.AddConnection(8));
    EXPECT_EQ(Entries(list), std::vector<int32_t>{8});
}

TEST_P(VertexConnectionsStorage, MovedListsKeepTheirEntries)
{
    VertexConnections a(Pool());
    ASSERT_TRUE(a.AddConnection(1, 2));
    VertexConnections b(std::move(a));
    EXPECT_EQ(Entries(b), (std::vector<int32_t>{1, 2}));
    // The source must let go of its storage, or two lists would own the same memory.
    EXPECT_EQ(a.entries, nullptr);
    EXPECT_EQ(a.count, 0u);
    VertexConnections c(Pool());
    ASSERT_TRUE(c.AddConnection(9));
    // The target already holds storage of its own, which has to be given up when it takes over the
    // other list's.
    c = std::move(b);
    EXPECT_EQ(Entries(c), (std::vector<int32_t>{1, 2}));
    std::vector<VertexConnections> lists(3);
    for (auto& list : lists) {
        // The lists in the vector are built without a pool, so it is set here before the first
        // entry asks for storage.
        list.pool = Pool();
        ASSERT_TRUE(list.AddConnection(4));
    }
    lists.resize(100); // moves the lists
    EXPECT_EQ(Entries(lists[2]), std::vector<int32_t>{4});
}

// ---------------------------------------------------------------------------
// A vertex shared by 20,000 faces: more entries than 16-bit counts could hold.

constexpr int kFaces = 20000;

TEST_P(VertexConnectionsStorage, VertexOfTwentyThousandFaces)
{
    VertexConnections faces(Pool());
    for (int f = 0; f < kFaces; ++f) {
        ASSERT_TRUE(faces.AddConnection(f));
    }
    ASSERT_EQ(faces.count, static_cast<uint32_t>(kFaces));
    for (int f = 0; f < kFaces; ++f) {
        ASSERT_EQ(faces.entries[f], f);
    }

    // The builders' way: count, make room, fill. Two (vertex, face, edge) tuples per face.
    VertexConnections tuples(Pool());
    // Six entries per face make 120,000, well above the 65,535 that a 16-bit count can hold.
    tuples.count = 6 * kFaces;
    ASSERT_TRUE(tuples.MemoryAlloc());
    tuples.count = 0;
    for (int f = 0; f < kFaces; ++f) {
        for (int k = 0; k < 6; ++k) {
            tuples.entries[tuples.count++] = 6 * f + k;
        }
    }
    ASSERT_EQ(tuples.count, 120000u);

    // Selecting every face of a large list.
    std::vector<uint32_t> bits((kFaces + 31) / 32, 0xFFFFFFFFu);
    VertexConnections selected(Pool());
    // The bit array has (20000 + 31) / 32 = 625 words, which is exactly 20,000 bits, so all faces
    // are selected. Four calls bring the list to 80,000 entries.
    ASSERT_TRUE(selected.AddConnections(faces, bits.data(), bits.size()));
    ASSERT_TRUE(selected.AddConnections(faces, bits.data(), bits.size()));
    ASSERT_TRUE(selected.AddConnections(faces, bits.data(), bits.size()));
    ASSERT_TRUE(selected.AddConnections(faces, bits.data(), bits.size()));
    ASSERT_EQ(selected.count, 4u * kFaces);
    // Index 72,345 lies in the fourth copy. Cut to 16 bits it would be 6,809, where another value
    // stands, so a truncated index would be noticed.
    EXPECT_EQ(selected.entries[3 * kFaces + 12345], 12345);

    // Drops the first three copies, 60,000 entries, and moves the fourth to the front.
    selected.RemoveConnections(0, 3 * kFaces);
    ASSERT_EQ(selected.count, static_cast<uint32_t>(kFaces));
    EXPECT_EQ(selected.entries[kFaces - 1], kFaces - 1);
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST(VertexConnections, HeapListGrownOneTupleAtATimePastSixteenBitCounts)
{
    // Two (f, 2f, 3f) (-f, f + 1, f + 2) tuples per face. The first faces are filled the
    // builders' way, just short of 65,536 entries; the rest is grown one tuple at a time,
    // each growth a new heap block, to 69,000 entries.
    constexpr int kFilled = 10900;
    constexpr int kGrownTo = 11500;
    // The six values mostly differ from each other and from face to face, so an entry lost or
    // shifted during a growth shows up in the comparison.
    const auto tuples = [](int f) { return std::array<int32_t, 6>{f, 2 * f, 3 * f, -f, f + 1, f + 2}; };
    VertexConnections list;
    list.count = 6 * kFilled;
    ASSERT_TRUE(list.MemoryAlloc());
    ASSERT_LT(list.count, 65536u);
    for (int f = 0; f < kFilled; ++f) {
        std::copy_n(tuples(f).begin(), 6, list.entries + 6 * f);
    }
    int growths = 0;
    for (int f = kFilled; f < kGrownTo; ++f) {
        const std::array<int32_t, 6> e = tuples(f);
        for (int t = 0; t < 6; t += 3) {
            const int32_t* before = list.entries;
            ASSERT_TRUE(list.AddConnection(e[t], e[t + 1], e[t + 2]));
            // Counts a growth whenever the storage address changes. Fifteen spare entries last for
            // five triples, so the 1,200 triples added here should grow the list about 240 times.
            growths += list.entries != before;
        }
    }
    ASSERT_EQ(list.count, 6u * kGrownTo);
    EXPECT_GT(growths, 100);
    // Checks the list from the start, since each growth has to carry over all the earlier entries
    // too.
    for (int f = 0; f < kGrownTo; ++f) {
        const std::array<int32_t, 6> e = tuples(f);
        ASSERT_TRUE(std::equal(e.begin(), e.end(), list.entries + 6 * f)) << "face " << f;
    }
}

TEST(VertexConnections, CountsBeyondThe32BitRangeAreRefused)
{
    TestSupport::LogCapture log;
    // Storage for more than 2^32 entries, or a pool piece of more than 2^32 bytes, cannot
    // be asked for: reported as a memory error, never wrapped around.
    VertexConnections list;
    // Adding 3 entries and 15 spare ones gives 2^32 + 10, which would wrap to a capacity of 10.
    // The append must fail and leave count alone.
    list.count = 0xFFFFFFF8u;
    EXPECT_FALSE(list.AddConnection(1, 2, 3));
    EXPECT_EQ(list.count, 0xFFFFFFF8u);
    EXPECT_EQ(list.entries, nullptr);
    // Brings count back in line with the missing storage.
    list.count = 0;

    MemoryBlockPool pool(kBlockSize);
    VertexConnections pooled(&pool);
    pooled.count = 0x40000000u; // 4 x count wraps to 0 in 32 bits
    EXPECT_FALSE(pooled.MemoryAlloc());
    EXPECT_EQ(pooled.entries, nullptr);
    // The request must be refused before the pool sets up a block for a size that wrapped to 0.
    EXPECT_EQ(pool.GetBlockCount(), 0);
    EXPECT_EQ(log.Messages(),
              (QStringList{"VertexConnections::AddConnection memory error 31", "VertexConnections::MemoryAlloc memory error 1"}));
}

} // namespace
