// The cell lists of the hole front: every entry whose box meets a search box
// is reported exactly once, wherever the boxes lie against the cells.
#include "meshkernels/facecellgrid.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <vector>

namespace {

using Vreo::Geometry::MeshKernels::CellBox;
using Vreo::Geometry::MeshKernels::FaceCellGrid;
using Vreo::Math::Point;

// How often each entry was reported by one search (all of them, no early stop).
std::map<int, int> Search(const FaceCellGrid& grid, const CellBox& search, const std::vector<CellBox>& boxes)
{
    std::map<int, int> seen;
    grid.AnyMeeting(search, boxes, [&](int entry) {
        ++seen[entry];
        return false;
    });
    return seen;
}

std::set<int> Meeting(const CellBox& search, const std::vector<CellBox>& boxes, const std::set<int>& listed)
{
    std::set<int> out;
    for (int e : listed) {
        if (boxes[static_cast<size_t>(e)].Meets(search))
            out.insert(e);
    }
    return out;
}

struct GridCase
{
    const char* name;
    Point flatLo;
    Point flatHi;
    float cellSize;
    float spread;  // boxes lie in [-spread, spread]^3
    float maxSize; // and are up to this long per axis
};

void PrintTo(const GridCase& c, std::ostream* os)
{
    *os << c.name;
}

class FaceCellGridCases : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(FaceCellGridCases, EveryMeetingEntryIsReportedOnceAlsoAfterRemovals)
{
    const GridCase& c = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-c.spread, c.spread);
    std::uniform_real_distribution<float> size(0.0f, c.maxSize);
    // Some boxes are flat (one axis of zero length) and some corners sit on cell borders.
    const auto randomBox = [&](int k) {
        Point lo(at(random), at(random), at(random));
        if (k % 5 == 0)
            lo = Point(std::floor(lo.x), std::floor(lo.y), 0.0f);
        const Point hi = lo + Point(size(random), size(random), k % 3 == 0 ? 0.0f : size(random));
        return CellBox(lo, hi);
    };
    FaceCellGrid grid;
    grid.Reset(c.flatLo, c.flatHi, c.cellSize);
    std::vector<CellBox> boxes;
    std::set<int> listed;
    for (int k = 0; k < 600; ++k) {
        boxes.push_back(randomBox(k));
        grid.Add(k, boxes.back());
        listed.insert(k);
    }
    // A few boxes far larger than a cell.
    for (int k = 600; k < 604; ++k) {
        const Point lo(at(random), at(random), at(random));
        boxes.emplace_back(lo, lo + Point(40.0f * c.cellSize, 12.0f * c.cellSize, 9.0f * c.cellSize));
        grid.Add(k, boxes.back());
        listed.insert(k);
    }
    const auto checkSearches = [&]() {
        for (int s = 0; s < 150; ++s) {
            const CellBox search = randomBox(s);
            const std::set<int> expected = Meeting(search, boxes, listed);
            const std::map<int, int> seen = Search(grid, search, boxes);
            std::set<int> found;
            for (const auto& e : seen) {
                EXPECT_EQ(e.second, 1) << c.name << ": entry " << e.first << " reported more than once";
                found.insert(e.first);
            }
            EXPECT_EQ(found, expected) << c.name << ": search " << s;
        }
    };
    checkSearches();
    for (int k = 0; k < 604; k += 3) {
        grid.Remove(k, boxes[static_cast<size_t>(k)]);
        listed.erase(k);
    }
    checkSearches();
    // Entries added again after their removal come back once.
    for (int k = 0; k < 604; k += 6) {
        grid.Add(k, boxes[static_cast<size_t>(k)]);
        listed.insert(k);
    }
    checkSearches();
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FaceCellGridCases,
    ::testing::Values(GridCase{"inside", Point(-12, -12, -12), Point(12, 12, 12), 0.25f, 10.0f, 0.6f},
                      GridCase{"partlyOutside", Point(-3, -2, -1), Point(2, 3, 1), 0.5f, 6.0f, 1.5f},
                      GridCase{"flatBoxOnly", Point(-8, -8, 0), Point(8, 8, 0), 0.25f, 8.0f, 0.4f},
                      GridCase{"tooManyCells", Point(-1000, -1000, -1000), Point(1000, 1000, 1000), 0.25f, 10.0f, 3.0f},
                      GridCase{"noFlatCells", Point(1, 1, 1), Point(0, 0, 0), 1.0f, 5.0f, 2.0f}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(FaceCellGrid, SearchStopsAtTheFirstAnswerAndClearEmptiesTheGrid)
{
    FaceCellGrid grid;
    grid.Reset(Point(0, 0, 0), Point(4, 4, 4), 0.5f);
    std::vector<CellBox> boxes;
    for (int k = 0; k < 10; ++k) {
        boxes.emplace_back(Point(1, 1, 1), Point(2, 2, 2));
        grid.Add(k, boxes.back());
    }
    int calls = 0;
    EXPECT_TRUE(grid.AnyMeeting(CellBox(Point(1.5f, 1.5f, 1.5f), Point(3, 3, 3)), boxes, [&](int) {
        ++calls;
        return true;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(grid.AnyMeeting(CellBox(Point(2.5f, 2.5f, 2.5f), Point(3, 3, 3)), boxes, [](int) { return true; }));
    // A box without end and a search over very many cells still give each entry once.
    const float inf = std::numeric_limits<float>::infinity();
    boxes.emplace_back(Point(-inf, 0, 0), Point(inf, 1, 1));
    grid.Add(10, boxes.back());
    const std::map<int, int> all = Search(grid, CellBox(Point(-1e6f, -1e6f, -1e6f), Point(1e6f, 1e6f, 1e6f)), boxes);
    ASSERT_EQ(all.size(), 11u);
    for (const auto& e : all)
        EXPECT_EQ(e.second, 1) << "entry " << e.first;
    // The cell size doubles until the flat cells fit.
    FaceCellGrid wide;
    wide.Reset(Point(-1000, -1000, -1000), Point(1000, 1000, 1000), 0.25f);
    EXPECT_GT(wide.CellSize(), 0.25f);
    grid.Clear();
    EXPECT_TRUE(Search(grid, CellBox(Point(0, 0, 0), Point(4, 4, 4)), boxes).empty());
    grid.Reset(Point(0, 0, 0), Point(4, 4, 4), 0.5f);
    EXPECT_TRUE(Search(grid, CellBox(Point(0, 0, 0), Point(4, 4, 4)), boxes).empty());
}

// Boxes by entry for entries too large to index a vector.
struct SparseBoxes
{
    std::map<int, CellBox> byEntry;
    const CellBox& operator[](size_t entry) const { return byEntry.at(static_cast<int>(entry)); }
};

TEST(FaceCellGrid, EntriesOfEveryIndexBitComeBackWholeAndLeaveAgain)
{
    const int top = static_cast<int>(FaceCellGrid::kMaxCellEntry);
    // Below the limit an entry shares its list place with the lowest-cell marks;
    // at and above it the entry is kept outside the cells.
    const std::vector<int> entries = {0, top / 2 + 1, top - 1, top, top + 5, 0x7fffffff};
    FaceCellGrid grid;
    grid.Reset(Point(0, 0, 0), Point(4, 4, 4), 0.5f);
    SparseBoxes boxes;
    for (size_t k = 0; k < entries.size(); ++k) {
        const float x = 0.3f * static_cast<float>(k);
        boxes.byEntry[entries[k]] = CellBox(Point(x, 0.2f, 0.2f), Point(x + 1.1f, 1.3f, 0.9f));
        grid.Add(entries[k], boxes.byEntry[entries[k]]);
    }
    const CellBox everything(Point(-1, -1, -1), Point(5, 5, 5));
    const auto seen = [&]() {
        std::map<int, int> out;
        grid.AnyMeeting(everything, boxes, [&](int entry) {
            ++out[entry];
            return false;
        });
        return out;
    };
    std::map<int, int> expected;
    for (int e : entries)
        expected[e] = 1;
    EXPECT_EQ(seen(), expected);
    // A search in the upper cells only still reports the entries reaching into them once.
    std::map<int, int> upper;
    grid.AnyMeeting(CellBox(Point(1.2f, 1.0f, 0.6f), Point(3, 3, 3)), boxes, [&](int entry) {
        ++upper[entry];
        return false;
    });
    for (const auto& e : upper)
        EXPECT_EQ(e.second, 1) << "entry " << e.first;
    EXPECT_EQ(upper.size(), entries.size() - 1); // the first box ends at x = 1.1
    for (int e : {top - 1, top + 5}) {
        grid.Remove(e, boxes.byEntry[e]);
        expected.erase(e);
    }
    EXPECT_EQ(seen(), expected);
}

} // namespace
