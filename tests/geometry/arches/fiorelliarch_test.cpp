// The Fiorelli arch: the teeth laid out along the jaw curves, the tooth
// tables and their undo steps, tooth frames, and picking by marker.
#include "geometry/arches/fiorelliarch.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace DocumentTest;
using Vreo::Arches::CurveToothTable;
using Vreo::Arches::FiorelliArch;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// A straight curve along x from -50 to 50, a point every 10.
std::vector<Point> StraightCurve()
{
    std::vector<Point> curve;
    // The int counter steps exactly, so both ends are included and the curve has 11 points. The
    // too-short case rests on those ends: with the middle at 0, each side has 50 of room.
    for (int x = -50; x <= 50; x += 10)
        curve.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    return curve;
}

// Contact pairs 1 above the curve: a pair per width, starting at x0 and
// running towards -x (side 1) or +x (side 2); width 0 marks an absent tooth.
std::vector<Point> Contacts(float x0, float direction, const std::vector<float>& widths)
{
    std::vector<Point> list;
    float x = x0;
    for (float w : widths) {
        // The second point of a pair is also where the next pair starts, so {9, 7} with direction
        // -1 gives x 0, -9, -9, -16. A width of 0 gives two equal points and leaves x where it
        // was, so the following tooth closes up.
        list.emplace_back(x, 1.0f, 0.0f);
        list.emplace_back(x + direction * w, 1.0f, 0.0f);
        x += direction * w;
    }
    return list;
}

// The x of each placed point (all on the curve, y and z 0); absent teeth 0.
std::vector<float> Xs(const std::vector<Point>& placed)
{
    std::vector<float> xs;
    for (const Point& p : placed) {
        // The contacts lie at y 1, so a y of 0 shows that the point was brought onto the curve.
        // Absent teeth pass as well, because their placed points are the origin.
        EXPECT_NEAR(0.0f, p.y, 1e-5f);
        EXPECT_NEAR(0.0f, p.z, 1e-5f);
        xs.push_back(p.x);
    }
    return xs;
}

void ExpectXs(const std::vector<float>& expected, const std::vector<Point>& placed, const std::string& name)
{
    const std::vector<float> xs = Xs(placed);
    // A failed ASSERT leaves only this helper, not the calling test. It has to come before the
    // loop, which indexes expected by the size of xs.
    ASSERT_EQ(expected.size(), xs.size()) << name;
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(expected[i], xs[i], 1e-4f) << name << " point " << i;
}

// Holds the document whose arch most tests edit. The history manager is one instance shared by all
// tests, so it is reset on both sides of each test; TearDown runs before the members are
// destroyed, so the second reset happens while the document still exists.
class FiorelliArchTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // Upper contacts on both sides and a lower pair, so the arch is complete.
    void FillUpper(const std::vector<float>& side1, const std::vector<float>& side2)
    {
        FiorelliArch& arch = document.fiorelliArch;
        arch.maxillaCurve = StraightCurve();
        arch.contactPoints[0] = Contacts(0.0f, -1.0f, side1);
        arch.contactPoints[1] = Contacts(0.0f, 1.0f, side2);
        // The lower lists get one 5 mm pair each, but no mandible curve is set. The frame test
        // relies on them: once it clears list 3, the arch no longer counts as complete.
        arch.contactPoints[2] = Contacts(0.0f, -1.0f, {5.0f});
        arch.contactPoints[3] = Contacts(0.0f, 1.0f, {5.0f});
        // The curve and contacts are written straight into the fields, so the placed points follow
        // only with this call. The edits made later through the arch's own methods need no such
        // call in the tests.
        arch.Recalculate();
    }

    Document document{nullptr};
};

TEST_F(FiorelliArchTest, TeethAreLaidOutSideBySideAlongTheCurve)
{
    // One layout: tooth widths per side, an edit of the tooth table, and the expected x values.
    // The expected lists hold two values for each pair that was laid out, start then end, and an
    // absent tooth contributes two zeros.
    struct Case
    {
        std::string name;
        std::vector<float> side1;
        std::vector<float> side2;
        std::function<void(CurveToothTable&)> table;
        std::vector<float> placed1;
        std::vector<float> placed2;
    };
    const auto none = [](CurveToothTable&) {};
    // In the last case side 1 runs 0 to -9 and -9 to -39; the 15 mm tooth would reach -54, past
    // the curve's end at -50. The side stops there, so the 5 mm tooth behind it is not placed
    // although it would fit, and four points remain. Side 2 ends in the same way, since 39 + 30 is
    // beyond 50.
    const std::vector<Case> cases = {
        {"no spaces: the sides meet at the first tooth's start", {9, 7}, {9, 7}, none, {0, -9, -9, -16},
         {0, 9, 9, 16}},
        {"strippings -0.5 on a 9 mm tooth: 8 mm, the next moves by 1", {9, 7}, {9, 7},
         [](CurveToothTable& t) {
             // Both strippings belong to index 0, the first tooth of side 1: 9 - 0.5 - 0.5 = 8, so
             // the 7 mm tooth runs from -8 to -15. Side 2 starts at index 8 and keeps its places.
             t.SetStripping1(0, -0.5f);
             t.SetStripping2(0, -0.5f);
         },
         {0, -8, -8, -15}, {0, 9, 9, 16}},
        {"spaces before teeth of both sides", {9, 7}, {9, 7},
         [](CurveToothTable& t) {
             // Side 1 leaves 1 before its first tooth (-1 to -10) and 2 before the second (-12 to
             // -19). Side 2 is measured from where side 1's first tooth starts, not from 0: -1 +
             // 0.5 = -0.5, which is why its first tooth runs from -0.5 to 8.5.
             t.SetSpace(0, 1.0f);
             t.SetSpace(1, 2.0f);
             t.SetSpace(8, 0.5f);
         },
         {-1, -10, -12, -19}, {-0.5f, 8.5f, 8.5f, 15.5f}},
        {"an absent tooth takes no room", {9, 0, 7}, {9}, none, {0, -9, 0, 0, -9, -16}, {0, 9}},
        {"a leading absent pair: the next one is projected itself", {0, 9}, {9}, none, {0, 0, 0, -9},
         {0, 9}},
        {"a curve too short ends the side at the first tooth that does not fit", {9, 30, 15, 5}, {9, 30, 30},
         none, {0, -9, -9, -39}, {0, 9, 9, 39}},
    };
    for (const Case& c : cases) {
        // A new arch for each case keeps one case's table edits out of the next. It has no owner,
        // so the layout is shown to need no document.
        FiorelliArch arch(nullptr);
        arch.maxillaCurve = StraightCurve();
        arch.contactPoints[0] = Contacts(0.0f, -1.0f, c.side1);
        arch.contactPoints[1] = Contacts(0.0f, 1.0f, c.side2);
        // The table is edited directly, so this has to come before Recalculate, which works the
        // spaces and strippings into the placed points.
        c.table(arch.maxillaTable);
        arch.Recalculate();
        ExpectXs(c.placed1, arch.placedPoints[0], c.name + ", side 1");
        ExpectXs(c.placed2, arch.placedPoints[1], c.name + ", side 2");
        EXPECT_TRUE(arch.placedPoints[2].empty()) << c.name;
    }
}

TEST_F(FiorelliArchTest, OddPointsAndPairsBeyondTheEighthAreIgnored)
{
    FiorelliArch arch(nullptr);
    arch.mandibleCurve = StraightCurve();
    std::vector<Point> side1 = Contacts(0.0f, -1.0f, {3, 3, 3, 3, 3, 3, 3, 3});
    side1.pop_back(); // 15 points: pairs 0 to 6
    arch.contactPoints[2] = side1;
    arch.contactPoints[3] = Contacts(0.0f, 1.0f, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}); // ten pairs
    arch.Recalculate();
    // A point without a partner is dropped: 15 points leave 7 pairs, so 14 placed points ending at
    // -7 x 3 = -21. On the other side ten pairs are cut to eight, so 16 points ending at 8 x 2 =
    // 16.
    EXPECT_EQ(14u, arch.placedPoints[2].size());
    EXPECT_NEAR(-21.0f, arch.placedPoints[2].back().x, 1e-4f);
    EXPECT_EQ(16u, arch.placedPoints[3].size());
    EXPECT_NEAR(16.0f, arch.placedPoints[3].back().x, 1e-4f);
}

TEST_F(FiorelliArchTest, ToothCodesMapToTablesAndThirdMolarsToNone)
{
    // Upper teeth map to 0 to 6 and 8 to 14, lower ones to 16 to 22 and 24 to 30; the last slot of
    // a side has no code. A code without a slot gives 99999 and false, even for the upper codes 18
    // and 28, so the flag alone does not tell a lower tooth from an unmapped one.
    struct Case
    {
        int32_t code;
        bool maxilla;
        int32_t index;
    };
    for (const Case& c : {Case{11, true, 0}, Case{17, true, 6}, Case{21, true, 8}, Case{27, true, 14},
                          Case{287, false, 16}, Case{293, false, 22}, Case{297, false, 24}, Case{303, false, 30},
                          Case{18, false, 99999}, Case{28, false, 99999}, Case{294, false, 99999},
                          Case{304, false, 99999}, Case{0, false, 99999}}) {
        const std::pair<bool, int32_t> tooth = FiorelliArch::ToothCodeToIndex(c.code);
        EXPECT_EQ(c.maxilla, tooth.first) << c.code;
        EXPECT_EQ(c.index, tooth.second) << c.code;
    }
    // NextToothIndex changes its argument in place. At the last index of a side (7, 15, 31) and
    // outside 0 to 31 it returns false and leaves the index alone, so a walk along one side cannot
    // run into the next.
    struct Step
    {
        int32_t from;
        bool next;
        int32_t to;
    };
    for (const Step& s : {Step{0, true, 1}, Step{6, true, 7}, Step{7, false, 7}, Step{15, false, 15},
                          Step{16, true, 17}, Step{30, true, 31}, Step{31, false, 31}, Step{-1, false, -1},
                          Step{32, false, 32}}) {
        int32_t index = s.from;
        EXPECT_EQ(s.next, CurveToothTable::NextToothIndex(index)) << s.from;
        EXPECT_EQ(s.to, index) << s.from;
    }

    FiorelliArch& arch = document.fiorelliArch;
    // Neither code has a table slot, so the call must leave both tables untouched; the loop below
    // checks all 32 entries. The null set means that no undo step is recorded.
    arch.SetToothSpace(18, 3.0f, nullptr);
    arch.SetToothSpace(304, 3.0f, nullptr);
    // Both tables are addressed by the index over the whole arch, so the mandible table is asked
    // for 16 to 31, not 0 to 15.
    for (int32_t t = 0; t < 32; ++t)
        EXPECT_EQ(0.0f, (t < 16 ? arch.maxillaTable : arch.mandibleTable).GetSpace(t)) << t;
    EXPECT_EQ(0.0f, arch.GetToothSpace(304));
    arch.SetToothSpace(297, 2.5f, nullptr);
    EXPECT_EQ(2.5f, arch.GetToothSpace(297));
    EXPECT_EQ(2.5f, arch.mandibleTable.GetSpace(24));
}

TEST_F(FiorelliArchTest, EachEditIsOneUndoStepThatLaysTheTeethOutAgain)
{
    FillUpper({9, 7}, {9, 7});
    FiorelliArch& arch = document.fiorelliArch;
    // AdjustTooth and GetToothStripping take the object type of a tooth, whereas the space methods
    // take tooth codes such as 21. Index 0 is tooth 11.
    const int32_t tooth11 = Document::GetObjectTypeOfTooth(0);

    // Stripping: one step; undo restores both tables and the layout.
    auto set = std::make_unique<HistorySet>();
    // Both edits go into the same set, so a single Undo takes back the space and the stripping
    // together. The space moves all of side 2 by 1, giving 1 to 10 and 10 to 17; the stripping
    // shortens tooth 11 to 8.5, so the next tooth ends at -15.5.
    arch.SetToothSpace(21, 1.0f, set.get());
    arch.AdjustTooth(tooth11, 1, -0.5f, set.get());
    // release() hands the set to the history and leaves the pointer empty, so the reset further
    // down needs a new set.
    HistoryManager::Instance().AddSet(set.release());
    EXPECT_EQ(-0.5f, arch.GetToothStripping(tooth11, 1));
    EXPECT_EQ(0.0f, arch.GetToothStripping(tooth11, 3));
    ExpectXs({0, -8.5f, -8.5f, -15.5f}, arch.placedPoints[0], "after the edit");
    ExpectXs({1, 10, 10, 17}, arch.placedPoints[1], "after the edit");
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0.0f, arch.GetToothStripping(tooth11, 1));
    EXPECT_EQ(0.0f, arch.GetToothSpace(21));
    ExpectXs({0, -9, -9, -16}, arch.placedPoints[0], "undone");
    ExpectXs({0, 9, 9, 16}, arch.placedPoints[1], "undone");
    HistoryManager::Instance().Redo();
    EXPECT_EQ(-0.5f, arch.GetToothStripping(tooth11, 1));
    EXPECT_EQ(1.0f, arch.GetToothSpace(21));
    ExpectXs({0, -8.5f, -8.5f, -15.5f}, arch.placedPoints[0], "redone");

    // Resetting the spaces keeps the strippings; its undo restores the spaces.
    arch.SetToothSpace(297, 2.0f, nullptr);
    set = std::make_unique<HistorySet>();
    // The 2.0 of tooth 297 was set without a history set, so no earlier step knows it. The reset's
    // own step must therefore have kept the values it cleared for the Undo to bring it back.
    arch.ResetToothSpaces(set.get());
    HistoryManager::Instance().AddSet(set.release());
    EXPECT_EQ(0.0f, arch.GetToothSpace(21));
    EXPECT_EQ(0.0f, arch.GetToothSpace(297));
    EXPECT_EQ(-0.5f, arch.GetToothStripping(tooth11, 1));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1.0f, arch.GetToothSpace(21));
    EXPECT_EQ(2.0f, arch.GetToothSpace(297));
    EXPECT_EQ(-0.5f, arch.GetToothStripping(tooth11, 1));
}

TEST_F(FiorelliArchTest, ToothFramesComeFromThePlacedPoints)
{
    FillUpper({9, 0, 7}, {9});
    FiorelliArch& arch = document.fiorelliArch;
    Vreo::Math::Plane plane;
    plane.normal = Point(0.0f, 0.0f, 1.0f);
    Matrix frame;
    // Tooth 11 sits between 0 and -9: its frame is centred at -4.5.
    arch.GetToothMatrix(frame, 11, plane, arch.placedPoints);
    // Transforming the origin yields the frame's translation, which is the middle of the tooth's
    // two placed points: (0 - 9) / 2 = -4.5.
    const Point centre = Point().Transform(frame);
    EXPECT_TRUE(centre.IsNear(Point(-4.5f, 0.0f, 0.0f), 1e-4)) << centre.x;
    // Tooth 12 is absent, tooth 14 has no placed points, 18 is a third molar.
    for (int32_t code : {12, 14, 18, 22}) {
        // The frame still holds tooth 11's placement when the loop starts, so finding the identity
        // for 12 shows that the matrix is written, not just left alone. Tooth 22 has no placed
        // points either, as side 2 has a single pair.
        arch.GetToothMatrix(frame, code, plane, arch.placedPoints);
        EXPECT_TRUE(Point(1, 2, 3).Transform(frame).IsNear(Point(1, 2, 3), 1e-6)) << code;
    }
    // Not complete: the identity.
    arch.contactPoints[3].clear();
    arch.GetToothMatrix(frame, 11, plane, arch.placedPoints);
    EXPECT_TRUE(Point(1, 2, 3).Transform(frame).IsNear(Point(1, 2, 3), 1e-6));
}

TEST_F(FiorelliArchTest, PickingByMarkerPrefersTheMaxilla)
{
    FillUpper({9}, {9});
    FiorelliArch& arch = document.fiorelliArch;
    // Tooth 11 (index 0) and tooth 41 (index 24), both markers at (0.5, 0.5).
    for (int32_t index : {0, 24}) {
        Vreo::Brackets::Bracket& record = document.brackets[index];
        record.settings.toothIndex = index;
        // The marker is the midpoint of entries 2 and 3: (0.4 + 0.6) / 2 = 0.5 in x and 0.5 in y.
        // The two z values differ, yet a pick gives only x and y, which the identity view leaves
        // as they are.
        record.settings.referenceEntries[2].point = Point(0.4f, 0.5f, 3.0f);
        record.settings.referenceEntries[3].point = Point(0.6f, 0.5f, -1.0f);
        AddObject(document, Document::GetObjectTypeOfTooth(index));
    }
    Matrix view;
    view.SetIdentity();
    // A pick 0.01 beside the marker hits and one 0.03 away misses, so the tolerance lies between
    // the two. Both teeth are within reach of the first pick, and the upper one wins.
    EXPECT_EQ(Document::GetObjectTypeOfTooth(0), arch.FindToothAt(0.51f, 0.5f, view));
    EXPECT_EQ(Vreo::Geometry::GeometryObjectTypes::NoTypeCode(), arch.FindToothAt(0.53f, 0.5f, view));
    // The lower tooth once the upper one has no record.
    document.brackets.erase(0);
    EXPECT_EQ(Document::GetObjectTypeOfTooth(24), arch.FindToothAt(0.5f, 0.49f, view));
    // Hidden teeth are not picked.
    document.GetGeometryObjectOfType(Document::GetObjectTypeOfTooth(24))->SetVisible(false, nullptr);
    EXPECT_EQ(Vreo::Geometry::GeometryObjectTypes::NoTypeCode(), arch.FindToothAt(0.5f, 0.49f, view));
}

TEST_F(FiorelliArchTest, TheSetupStrippingIsOneStepOnTheFiorelliArch)
{
    FillUpper({9, 7}, {9, 7});
    const int32_t tooth11 = Document::GetObjectTypeOfTooth(0);
    // No history set is passed, so the document records the step itself. The undo count of 1 below
    // also shows that FillUpper recorded nothing.
    document.CalculateSetup(tooth11, 2, 2, -0.5f);
    EXPECT_EQ(-0.5f, document.GetSetupValue(tooth11, 2, 2));
    EXPECT_EQ(0.0f, document.GetSetupValue(tooth11, 2, 1));
    ExpectXs({0, -8.5f, -8.5f, -15.5f}, document.fiorelliArch.placedPoints[0], "stripped");
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0.0f, document.GetSetupValue(tooth11, 2, 2));
    ExpectXs({0, -9, -9, -16}, document.fiorelliArch.placedPoints[0], "undone");
}

TEST_F(FiorelliArchTest, ACopyTakesTheDataButKeepsItsOwnerAndStartPairs)
{
    FillUpper({9, 7}, {9});
    document.fiorelliArch.maxillaTable.SetSpace(3, 1.5f);
    Document other{nullptr};
    // The assignment must leave the owner alone, or the copy would point at the document it was
    // taken from.
    other.fiorelliArch = document.fiorelliArch;
    const FiorelliArch& copy = other.fiorelliArch;
    EXPECT_EQ(&other, copy.owner);
    // These are first indices of a second side: 8 belongs to tooth 21 and 24 to tooth 297.
    EXPECT_EQ(8, copy.maxillaTable.start[0]);
    EXPECT_EQ(24, copy.mandibleTable.start[1]);
    EXPECT_EQ(1.5f, copy.maxillaTable.GetSpace(3));
    EXPECT_EQ(document.fiorelliArch.maxillaCurve.size(), copy.maxillaCurve.size());
    for (int list = 0; list < FiorelliArch::kPointListCount; ++list) {
        EXPECT_EQ(document.fiorelliArch.contactPoints[list].size(), copy.contactPoints[list].size()) << list;
        // The placed points as they were, not laid out again.
        EXPECT_EQ(document.fiorelliArch.placedPoints[list].size(), copy.placedPoints[list].size()) << list;
    }
    EXPECT_TRUE(copy.IsComplete());
}

} // namespace
