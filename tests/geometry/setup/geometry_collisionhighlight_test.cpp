// Collision highlighting: the colours of the teeth that a moved tooth or
// group touches, by the change of their distance since the first contact.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace DocumentTest;
using ObjectTestSupport::SameColor;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

const Color kWhite(1, 1, 1, 1);

// Each test starts from two overlapping teeth in a document with highlighting on. It shifts one
// tooth along x, calls a highlight method and reads the colours and the stored contact distances.
// Those distances carry over from call to call, so the order of moves and calls within a test
// matters.
class CollisionHighlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.parameters.collisionHighlight = true;
        // Tooth 21 on [0, 1]^3 and tooth 22 overlapping its corner (1, 1, 1).
        moved = AddTooth(0x1500, Point(0, 0, 0));
        // This cube reaches from 0.8 to 1.8 in x and from 0.3 to 1.3 in y and z, so the two
        // overlap by 0.2 along x.
        other = AddTooth(0x1600, Point(0.8f, 0.3f, 0.3f));
    }
    // TearDown runs before the fixture's members are destroyed, so the history is reset while the
    // document still exists.
    void TearDown() override { ResetHistory(); }

    GeometryObject* AddTooth(int32_t code, const Point& origin, int32_t group = -1)
    {
        GeometryObject* tooth = AddObject(document, code, group);
        SetCube(*tooth, origin);
        tooth->RefreshMesh();
        return tooth;
    }

    void MoveBy(GeometryObject* tooth, float dx)
    {
        // The shift is added to the present placement, so successive calls sum up: 0.02 and then
        // 0.1 leave the tooth 0.12 further in.
        tooth->GetState().movementMatrix.Translate(dx, 0.0f, 0.0f);
    }

    Document document{nullptr};
    GeometryObject* moved = nullptr;
    GeometryObject* other = nullptr;
};

TEST_F(CollisionHighlightTest, RedFadesWithTheChangeSinceFirstContactAndApartIsWhite)
{
    document.HighlightCollisionsOfObject(moved);
    EXPECT_TRUE(SameColor(Color(1, 0, 0, 1), other->GetState().color));
    // Each tooth keeps the entry under the type code of the other one, so both sides are checked.
    ASSERT_EQ(1u, other->GetCollisionDistances().count(0x1500));
    ASSERT_EQ(1u, moved->GetCollisionDistances().count(0x1600));

    // 0.02 further in: the nearest corner of the moved tooth to the other
    // centre (1.3, 0.8, 0.8) goes from (1, 1, 1) to (1.02, 1, 1).
    MoveBy(moved, 0.02f);
    document.HighlightCollisionsOfObject(moved);
    // The squared distances are 0.3² + 0.2² + 0.2² = 0.17 and 0.28² + 0.2² + 0.2² = 0.1584. The
    // change is about 0.412 - 0.398 = 0.014, which leaves red near 0.986, more than one byte step
    // below full red.
    const float change = std::sqrt(0.17f) - std::sqrt(0.1584f);
    // Colours are kept in bytes.
    EXPECT_NEAR(1.0f - change, other->GetState().color.r, 1.0f / 255.0f);
    EXPECT_LT(other->GetState().color.r, 1.0f);
    EXPECT_EQ(0.0f, other->GetState().color.g);

    // The other tooth's corner passes the centres' distance: black.
    MoveBy(moved, 0.1f);
    // At 0.12 in all the centres are about 0.80 apart, less than the 0.87 from a unit cube's
    // centre to its corner. After the first 0.02 they were still 0.89 apart.
    document.HighlightCollisionsOfObject(moved);
    EXPECT_TRUE(SameColor(Color(0, 0, 0, 1), other->GetState().color));

    // Apart: white, entries gone both ways.
    MoveBy(moved, -5.0f);
    document.HighlightCollisionsOfObject(moved);
    EXPECT_TRUE(SameColor(kWhite, other->GetState().color));
    EXPECT_TRUE(other->GetCollisionDistances().empty());
    EXPECT_TRUE(moved->GetCollisionDistances().empty());
}

TEST_F(CollisionHighlightTest, GroupsTakeTheContactAndTheirBaseColourBack)
{
    GeometryGroup* group = AddGroup(document, 7);
    const Color base(0.2f, 0.4f, 0.6f, 1.0f);
    group->GetState().color = base;
    // The base colour is not white, so a group that was merely reset to white would fail the check
    // after the teeth part.
    group->GetState().baseColor = base;
    other->GetState().groupId = 7;
    GeometryObject* gingiva = AddObject(document, 0x700);
    // This cube overlaps the moved tooth as well, so only its being no tooth keeps its colour.
    SetCube(*gingiva, Point(0.5f, 0, 0));
    gingiva->RefreshMesh();
    gingiva->GetState().color = Color(0.3f, 0.3f, 0.3f, 1);

    document.HighlightCollisionsOfObject(moved);
    EXPECT_TRUE(SameColor(Color(1, 0, 0, 1), group->GetState().color));
    EXPECT_TRUE(SameColor(kWhite, other->GetState().color)) << "the group shows it";
    EXPECT_TRUE(SameColor(Color(0.3f, 0.3f, 0.3f, 1), gingiva->GetState().color)) << "no tooth";

    MoveBy(moved, -5.0f);
    document.HighlightCollisionsOfObject(moved);
    EXPECT_TRUE(SameColor(base, group->GetState().color));

    // The moved tooth in a group of its own: the group's members are tried.
    MoveBy(moved, 5.0f);
    // With its group id back at -1 the other tooth shows the contact itself, not group 7.
    other->GetState().groupId = -1;
    AddGroup(document, 9);
    moved->GetState().groupId = 9;
    // The call returns 0 here although a contact is found and coloured.
    EXPECT_EQ(0, document.HighlightCollisionsOfGroup(9));
    EXPECT_TRUE(SameColor(Color(1, 0, 0, 1), other->GetState().color));
}

TEST_F(CollisionHighlightTest, OptionOffClearsEveryHighlight)
{
    GeometryGroup* group = AddGroup(document, 7);
    // Group 7 has no members and is coloured red by hand, so clearing must reach groups that have
    // no part in the contact.
    group->GetState().color = Color(1, 0, 0, 1);
    document.HighlightCollisionsOfObject(moved);
    ASSERT_FALSE(SameColor(kWhite, other->GetState().color));
    document.parameters.collisionHighlight = false;
    for (int call = 0; call < 2; ++call) {
        if (call == 0)
            document.HighlightCollisionsOfObject(moved);
        else
            document.HighlightCollisionsOfGroup(7);
        // The second round starts from colours already cleared and shows that the group call
        // leaves them so.
        EXPECT_TRUE(SameColor(kWhite, other->GetState().color));
        EXPECT_TRUE(SameColor(group->GetState().baseColor, group->GetState().color));
    }
    // Switched on through the document: the selected tooth's contacts show.
    document.SetCurrentObjectId(0x1500, true, nullptr);
    // The setter highlights at once, with no separate highlight call; it works from the current
    // object, which is why the tooth is selected first.
    document.SetCollisionHighlight(true);
    EXPECT_TRUE(SameColor(Color(1, 0, 0, 1), other->GetState().color));
    document.SetCollisionHighlight(false);
    EXPECT_TRUE(SameColor(kWhite, other->GetState().color));
}

} // namespace
