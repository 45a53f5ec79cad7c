/*
 * Checks that a box tree comes out the same whether it is built in one go or in tasks handed to a
 * runner, and that walking two trees finds the pairs of boxes that meet. Seeded random boxes with
 * ids go into plain trees, whose order, bounds and walks are the yardstick for trees built with
 * the tasks run backwards or on threads. The plain walk is then held against a double loop over
 * the boxes, which uses no tree.
 */
#include "meshkernels/faceboxtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Vreo::Geometry::MeshKernels::AxisBounds;
using Vreo::Geometry::MeshKernels::FaceBoxTree;
using Vreo::Utils::LargeVector;

struct Items
{
    LargeVector<AxisBounds> boxes;
    LargeVector<int> ids;
};

// Small boxes scattered in a cube; with `cells`, their centres snap to a coarse grid so that
// many centres tie on every axis.
Items RandomBoxes(size_t n, uint32_t seed, double offset, int cells)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0.0, 100.0);
    std::uniform_real_distribution<double> size(0.01, 2.0);
    Items items;
    for (size_t i = 0; i < n; ++i) {
        AxisBounds b;
        for (int a = 0; a < 3; ++a) {
            double c = place(random) + offset;
            // With 6 cells a centre at 40 becomes 2.4, is cut to 2 and lands at 33.33.
            if (cells > 0)
                c = static_cast<double>(static_cast<int>(c / 100.0 * cells)) * (100.0 / cells);
            const double h = size(random);
            b.lo[a] = c - h;
            b.hi[a] = c + h;
        }
        items.boxes.push_back(b);
        // Ids run 1, 4, 7, so reporting a box's position in place of its id would show.
        items.ids.push_back(static_cast<int>(3 * i + 1));
    }
    return items;
}

// Runs the tasks one after the other, last first: the tree must not depend on their order.
void Backwards(size_t count, const std::function<void(size_t)>& task)
{
    for (size_t i = count; i-- > 0;)
        task(i);
}

// Gives each task its own thread and joins them all before returning, since the caller goes on to
// read what the tasks wrote.
void OnThreads(size_t count, const std::function<void(size_t)>& task)
{
    std::vector<std::thread> threads;
    for (size_t i = 0; i < count; ++i)
        threads.emplace_back(task, i);
    for (std::thread& t : threads)
        t.join();
}

// Returns the ids in the order of the walk, unsorted, so comparing two results also compares the
// order in which the trees were walked.
std::vector<std::pair<int, int>> MeetingPairs(const FaceBoxTree& a, const FaceBoxTree& b)
{
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::pair<int, int>> stack;
    for (const auto& start : a.NodePairs(b, 64))
        a.ForEachMeetingPair(b, start, stack, [&pairs](int x, int y) { pairs.emplace_back(x, y); });
    return pairs;
}

bool SameBounds(const AxisBounds& p, const AxisBounds& q)
{
    // No tolerance: a build in parts must reach exactly the same doubles.
    return std::equal(p.lo, p.lo + 3, q.lo) && std::equal(p.hi, p.hi + 3, q.hi);
}

bool SameBoxes(const LargeVector<AxisBounds>& p, const LargeVector<AxisBounds>& q)
{
    // The sizes come first because this form of std::equal reads as many elements of q as p holds.
    return p.size() == q.size() && std::equal(p.begin(), p.end(), q.begin(), SameBounds);
}

struct TreeCase
{
    const char* name;
    size_t n;
    int cells; // 0: free centres
};

TEST(FaceBoxTree, PartsBuiltSideBySideGiveTheSameTreeAndEveryMeetingPairOnce)
{
    // Six cells leave 6 * 6 * 6 = 216 places for the 12000 centres of the first set, about 55 on
    // each.
    const TreeCase cases[] = {{"below the size for parts", 1500, 0},
                              {"free centres", 12000, 0},
                              {"tied centres", 12000, 6}};
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Items first = RandomBoxes(c.n, 7, 0.0, c.cells);
        const Items second = RandomBoxes(c.n / 2, 11, 30.0, c.cells);
        FaceBoxTree plainA;
        FaceBoxTree plainB;
        plainA.Build(first.boxes, first.ids);
        plainB.Build(second.boxes, second.ids);
        const std::vector<std::pair<int, int>> expected = MeetingPairs(plainA, plainB);
        const auto starts = plainA.NodePairs(plainB, 256);
        for (const FaceBoxTree::SideBySide& runner : {FaceBoxTree::SideBySide(Backwards), FaceBoxTree::SideBySide(OnThreads)}) {
            FaceBoxTree partedA;
            FaceBoxTree partedB;
            partedA.Build(first.boxes, first.ids, runner);
            partedB.Build(second.boxes, second.ids, runner);
            EXPECT_TRUE(partedA.Items() == plainA.Items());
            EXPECT_TRUE(partedB.Items() == plainB.Items());
            EXPECT_TRUE(SameBoxes(partedA.Boxes(), plainA.Boxes()));
            EXPECT_TRUE(SameBoxes(partedB.Boxes(), plainB.Boxes()));
            EXPECT_TRUE(SameBounds(partedA.RootBounds(), plainA.RootBounds()));
            EXPECT_TRUE(SameBounds(partedB.RootBounds(), plainB.RootBounds()));
            // Down to every pair of meeting leaves: each node's bounds show.
            EXPECT_EQ(partedA.NodePairs(partedB, c.n * c.n), plainA.NodePairs(plainB, c.n * c.n));
            // Node numbers show in the starts of the walks.
            EXPECT_EQ(partedA.NodePairs(partedB, 256), starts);
            EXPECT_EQ(MeetingPairs(partedA, partedB), expected);
        }
        // The walks report exactly the pairs of meeting boxes, each once.
        std::vector<std::pair<int, int>> brute;
        for (size_t i = 0; i < first.ids.size(); ++i) {
            for (size_t j = 0; j < second.ids.size(); ++j) {
                if (first.boxes[i].Meets(second.boxes[j]))
                    brute.emplace_back(first.ids[i], second.ids[j]);
            }
        }
        // Both lists are sorted because the walk and the double loop go in different orders.
        // Repeats stay in, so a pair reported twice would make the lists differ.
        std::vector<std::pair<int, int>> found = expected;
        std::sort(found.begin(), found.end());
        std::sort(brute.begin(), brute.end());
        // Two empty lists would agree without showing anything.
        EXPECT_FALSE(brute.empty());
        EXPECT_EQ(found, brute);
    }
}

} // namespace
