// The function highlight: the toggle of a row and what it leaves shown.
#include "cephalometry/cephalometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryLine;
using Vreo::Cephalometry::CephalometryPoint;

namespace {

Cephalometry Fixture()
{
    Cephalometry c(nullptr);
    for (int32_t i = 0; i < 6; ++i) {
        CephalometryPoint p;
        p.id = i;
        c.AppendPoint(p);
    }
    const int32_t ends[][3] = {{0, 1, 0}, {2, 3, 0}, {4, 5, 3}};
    for (int32_t j = 0; j < 3; ++j)
        c.AppendLine(CephalometryLine(j, L"", L"", ends[j][0], ends[j][1], 0, 0, 255, ends[j][2], false, false, true));
    return c;
}

std::vector<bool> ShownPoints(const Cephalometry& c)
{
    std::vector<bool> shown;
    for (const CephalometryPoint& p : c.points)
        shown.push_back(p.showIt);
    return shown;
}

std::vector<bool> ShownLines(const Cephalometry& c)
{
    std::vector<bool> shown;
    for (const CephalometryLine& l : c.lines)
        shown.push_back(l.showIt);
    return shown;
}

TEST(CephalometryHighlight, KindsListTheirElements)
{
    struct Row
    {
        int32_t kind;
        int32_t args[4];
        std::vector<bool> points;
        std::vector<bool> lines;
    };
    const Row rows[] = {
        {1, {0, 3, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 0, 0}},
        {2, {4, 1, 0, 0}, {0, 0, 1, 1, 1, 0}, {0, 1, 0}},
        {11, {0, 2, 0, 0}, {1, 0, 0, 0, 1, 0}, {0, 0, 1}}, // Pararel 3: only its first point
        {3, {0, 1, 0, 0}, {1, 1, 1, 1, 0, 0}, {1, 1, 0}},
        {4, {0, 1, 2, 0}, {1, 1, 1, 0, 0, 0}, {0, 0, 0}},
        {6, {2, 3, 0, 0}, {1, 1, 1, 1, 0, 0}, {1, 0, 0}},
        {7, {0, 1, 2, 3}, {0, 0, 0, 0, 0, 0}, {0, 0, 0}},
        {8, {0, 1, 2, 5}, {1, 1, 1, 0, 0, 1}, {0, 0, 0}},
        {9, {1, 0, 4, 5}, {1, 0, 1, 1, 1, 0}, {0, 1, 0}}, // Arg4 is not listed
    };
    for (const Row& r : rows) {
        // A fresh model for each case: the row number passed is 4 throughout, and a repeated
        // toggle of a row would clear the highlight instead of setting it.
        Cephalometry c = Fixture();
        c.ToggleHighlight(r.kind, r.args[0], r.args[1], r.args[2], r.args[3], 4, 12.5f, true);
        EXPECT_EQ(r.points, ShownPoints(c)) << "kind " << r.kind;
        EXPECT_EQ(r.lines, ShownLines(c)) << "kind " << r.kind;
        EXPECT_EQ(r.kind, c.highlightKind);
        EXPECT_EQ(4, c.highlightRow);
        EXPECT_EQ(12.5f, c.highlightValue);
        EXPECT_TRUE(c.highlightAngle);
    }
}

TEST(CephalometryHighlight, TheSameRowAgainShowsEverything)
{
    Cephalometry c = Fixture();
    c.ToggleHighlight(1, 0, 1, 0, 0, 2, 1.0f, false);
    // The identical call acts as the off switch: row and kind fall back to -1 and the element list
    // is emptied.
    c.ToggleHighlight(1, 0, 1, 0, 0, 2, 1.0f, false);
    EXPECT_EQ(-1, c.highlightRow);
    EXPECT_EQ(-1, c.highlightKind);
    EXPECT_TRUE(c.highlightElements.empty());
    EXPECT_EQ(std::vector<bool>(6, true), ShownPoints(c));
    EXPECT_EQ(std::vector<bool>(3, true), ShownLines(c));
    // Row 3 leaves points 0, 1 and 2 shown; the toggle of row 5 must hide them again, not add 4
    // and 5 to them.
    c.ToggleHighlight(4, 0, 1, 2, 0, 3, 1.0f, false);
    c.ToggleHighlight(1, 4, 5, 0, 0, 5, 1.0f, false); // another row replaces it
    EXPECT_EQ(5, c.highlightRow);
    EXPECT_EQ((std::vector<bool>{0, 0, 0, 0, 1, 1}), ShownPoints(c));
}

TEST(CephalometryHighlight, SwipExtrasOnlyForThatAnalysis)
{
    // The name is compared with its case: the lower-case spelling gets the plain highlight of kind
    // 9.
    for (const wchar_t* name : {L"SWIP", L"swip"}) {
        Cephalometry c(nullptr);
        c.name = name;
        for (int32_t i = 0; i < 40; ++i) {
            CephalometryPoint p;
            p.id = i;
            c.AppendPoint(p);
        }
        // The extra point is found through point 33 itself: its sign selects the rule and its arg2
        // names the point to show as well, here 7.
        c.points[33].sign = L"bwits";
        c.points[33].arg2 = 7;
        for (int32_t j = 0; j < 3; ++j)
            c.AppendLine(CephalometryLine(j, L"", L"", j, j + 1, 0, 0, 255, 0, false, false, true));
        c.ToggleHighlight(9, 0, 33, 20, 0, 1, 0.0f, false);
        EXPECT_EQ(name == std::wstring(L"SWIP"), c.points[7].showIt) << "the extra of point 33";
        EXPECT_TRUE(c.points[33].showIt);
        EXPECT_FALSE(c.points[8].showIt);
    }
}

} // namespace
