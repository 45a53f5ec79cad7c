/*
 * Tests the map from set ids to matrices, and the history command that keeps a copy of such a map.
 * A table drives the editing operations through the same steps: once without a history set, once
 * with one, then undo and redo. The rule checked is that an operation which changes the map adds
 * one command to the set and a refused one adds none. Executing a set exchanges stored and current
 * contents, so the same call serves as undo and as redo.
 */
#include "namedmatrices/namedmatrixmap.h"

#include "namedmatrices/historycommandnamedmatrices.h"
#include "namedmatricestestsupport.h"

#include <functional>

using NamedMatricesTest::At;
using NamedMatricesTest::HistoryReset;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::NamedMatrices::HistoryCommandNamedMatrices;
using Vreo::NamedMatrices::NamedMatrixMap;

namespace {

using NamedMatrixMapTest = HistoryReset;

// Ids 1 and 3 leave a gap at 2 for the missing-id cases. Each translation equals its id, so At(3)
// found under id 1 must have come from entry 3.
NamedMatrixMap Sample()
{
    NamedMatrixMap map;
    map.SetMatrix(1, At(1), nullptr);
    map.SetMatrix(3, At(3), nullptr);
    return map;
}

TEST_F(NamedMatrixMapTest, MissingEntriesReadAsIdentity)
{
    const NamedMatrixMap map = Sample();
    EXPECT_EQ(map.GetMatrix(1), At(1));
    EXPECT_EQ(map.GetMatrix(2), Matrix());
    EXPECT_EQ(map.GetMatrix(-1), Matrix());
    EXPECT_FALSE(map.HasMatrix(2));
    // Still two after asking for ids 2 and -1: reading a missing id inserts nothing.
    EXPECT_EQ(map.GetCount(), 2u);
    EXPECT_TRUE(NamedMatrixMap().IsEmpty());
}

TEST_F(NamedMatrixMapTest, EntriesAreKeptInAscendingIdOrder)
{
    NamedMatrixMap map;
    // Inserted out of order, with a negative id and zero, so insertion order cannot pass for
    // sorted order.
    for (const int id : {5, -2, 3, 0}) {
        map.SetMatrix(id, At(static_cast<float>(id)), nullptr);
    }
    std::vector<int> ids;
    for (const auto& entry : map.GetMatrices()) {
        ids.push_back(entry.first);
    }
    EXPECT_EQ(ids, (std::vector<int>{-2, 0, 3, 5}));
}

struct MapCase
{
    const char* label;
    std::function<bool(NamedMatrixMap&, HistorySet*)> apply; // returns the operation's answer
    // For SetMatrix and CopyMatrix the lambda itself returns true, since those cases change the
    // map each time.
    bool answer;
    std::map<int32_t, Matrix> expected; // contents afterwards
};

// Missing ids are treated in two ways. CopyMatrix reads a missing source as identity and still
// writes, so copying 7 to 1 turns entry 1 into identity and counts as a change. RemoveMatrix,
// ReplaceMatrix and SwapMatrices answer false and leave the map alone.
const MapCase kMapCases[] = {
    {"SetMatrix inserts", [](NamedMatrixMap& m, HistorySet* s) { m.SetMatrix(2, At(9), s); return true; }, true,
        {{1, At(1)}, {2, At(9)}, {3, At(3)}}},
    {"SetMatrix replaces", [](NamedMatrixMap& m, HistorySet* s) { m.SetMatrix(1, At(9), s); return true; }, true,
        {{1, At(9)}, {3, At(3)}}},
    {"CopyMatrix to a new id", [](NamedMatrixMap& m, HistorySet* s) { m.CopyMatrix(3, 4, s); return true; }, true,
        {{1, At(1)}, {3, At(3)}, {4, At(3)}}},
    {"CopyMatrix over an entry", [](NamedMatrixMap& m, HistorySet* s) { m.CopyMatrix(3, 1, s); return true; },
        true, {{1, At(3)}, {3, At(3)}}},
    {"CopyMatrix of a missing source copies identity",
        [](NamedMatrixMap& m, HistorySet* s) { m.CopyMatrix(7, 1, s); return true; }, true,
        {{1, Matrix()}, {3, At(3)}}},
    {"RemoveMatrix", [](NamedMatrixMap& m, HistorySet* s) { return m.RemoveMatrix(1, s); }, true, {{3, At(3)}}},
    {"RemoveMatrix of a missing id", [](NamedMatrixMap& m, HistorySet* s) { return m.RemoveMatrix(2, s); }, false,
        {{1, At(1)}, {3, At(3)}}},
    {"ReplaceMatrix", [](NamedMatrixMap& m, HistorySet* s) { return m.ReplaceMatrix(3, At(8), s); }, true,
        {{1, At(1)}, {3, At(8)}}},
    {"ReplaceMatrix of a missing id", [](NamedMatrixMap& m, HistorySet* s) { return m.ReplaceMatrix(2, At(8), s); },
        false, {{1, At(1)}, {3, At(3)}}},
    {"SwapMatrices", [](NamedMatrixMap& m, HistorySet* s) { return m.SwapMatrices(1, 3, s); }, true,
        {{1, At(3)}, {3, At(1)}}},
    {"SwapMatrices with a missing id", [](NamedMatrixMap& m, HistorySet* s) { return m.SwapMatrices(1, 2, s); },
        false, {{1, At(1)}, {3, At(3)}}},
    {"SwapMatrices with both missing", [](NamedMatrixMap& m, HistorySet* s) { return m.SwapMatrices(4, 2, s); },
        false, {{1, At(1)}, {3, At(3)}}},
};

TEST_F(NamedMatrixMapTest, OperationsChangeTheMapAndRecordOneSnapshotWhenTheyChangeIt)
{
    for (const MapCase& c : kMapCases) {
        SCOPED_TRACE(c.label);
        // Only an operation that answers true has changed the map and recorded.
        const bool changes = c.answer;

        // The answer and the resulting contents must not depend on whether a history set is
        // passed.
        NamedMatrixMap withoutSet = Sample();
        EXPECT_EQ(c.apply(withoutSet, nullptr), c.answer);
        EXPECT_EQ(withoutSet.GetMatrices(), c.expected);

        NamedMatrixMap map = Sample();
        const NamedMatrixMap before = map;
        HistorySet set;
        EXPECT_EQ(c.apply(map, &set), c.answer);
        EXPECT_EQ(map.GetMatrices(), c.expected);
        EXPECT_EQ(set.GetCount(), changes ? 1u : 0u);
        if (!changes) {
            continue;
        }
        const NamedMatrixMap after = map;
        set.Execute(); // undo
        EXPECT_EQ(map, before);
        set.Execute(); // redo
        EXPECT_EQ(map, after);
        // A second undo shows that the redo put the old contents back into the command.
        set.Execute();
        EXPECT_EQ(map, before);
    }
}

TEST_F(NamedMatrixMapTest, SeveralRecordedEditsUndoToTheFirstState)
{
    NamedMatrixMap map = Sample();
    const NamedMatrixMap before = map;
    HistorySet set;
    map.SetMatrix(2, At(2), &set);
    map.SwapMatrices(1, 2, &set);
    map.RemoveMatrix(3, &set);
    const NamedMatrixMap after = map;
    EXPECT_EQ(set.GetCount(), 3u);
    // Each command holds the whole map from before its edit, so undo must run the last command
    // first. Run in forward order, the swaps would end at the state before RemoveMatrix, not at
    // the first one.
    set.Execute();
    EXPECT_EQ(map, before);
    set.Execute();
    EXPECT_EQ(map, after);
}

TEST_F(NamedMatrixMapTest, CommandSwapsOnlyInModeZeroWithASubject)
{
    NamedMatrixMap map = Sample();
    const NamedMatrixMap snapshot = map;
    {
        // The third argument is the map that Swap exchanges with, the fourth the map that is
        // copied into the command at construction.
        HistoryCommandNamedMatrices command(nullptr, 0, &map, &map);
        EXPECT_EQ(command.GetStoredMatrices(), snapshot);
        // Edited after the copy was taken, so Swap has two different contents to exchange: ids 1
        // and 3 in the command, ids 1, 3 and 5 in the map.
        map.SetMatrix(5, At(5), nullptr);
        const NamedMatrixMap edited = map;
        command.Swap();
        EXPECT_EQ(map, snapshot);
        EXPECT_EQ(command.GetStoredMatrices(), edited);
    }
    {
        // The command holds the map without id 6. In mode 1 Swap does nothing, so the entry
        // survives.
        HistoryCommandNamedMatrices command(nullptr, 1, &map, &map);
        map.SetMatrix(6, At(6), nullptr);
        const NamedMatrixMap edited = map;
        command.Swap();
        EXPECT_EQ(map, edited);
    }
    {
        // Without a subject there is nothing to exchange with, and the stored copy stays equal to
        // its source.
        HistoryCommandNamedMatrices command(nullptr, 0, nullptr, &map);
        command.Swap();
        EXPECT_EQ(command.GetStoredMatrices(), map);
    }
    {
        HistoryCommandNamedMatrices command(nullptr, 0, &map, nullptr);
        EXPECT_TRUE(command.GetStoredMatrices().IsEmpty());
    }
}

} // namespace
