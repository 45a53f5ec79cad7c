// The model document's registry: free type codes, lookups of objects and
// groups, the walks up the group ids (root item, root group id, group chain
// copies) including cycles of group ids, and the object matrices and the
// superimposition fit.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "support/matrices.h"
#include "utils/objectcolor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Vreo;
using Math::Matrix;
using Math::Point;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::Moveable;
using Document = Vreo::Geometry::Geometry;
using namespace DocumentTest;

namespace {

// Compares each axis on its own, so a failure names the coordinate. The default tolerance leaves
// room for float rounding in the chained matrices and the sines and cosines.
void ExpectNear(const Point& actual, const Point& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using TestSupport::Translation;

} // namespace

TEST(GeometryRegistry, FreeObjectId)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> codes;
        int32_t expected;
    };
    // The result is one above the highest code in use among the further objects, and 0x20001 when
    // there are none. Gaps are not filled: 0x20001 and 0x20005 give 0x20006. Jaw parts and
    // negative codes, both the placeholder and the attachment codes, have no influence.
    const Case cases[] = {
        {"empty", {}, 0x20001},
        {"jaws and teeth", {0x0000, 0x0B00, 0x10000, 0x13000}, 0x20001},
        {"further objects", {0x20001, 0x0B00, 0x20005}, 0x20006},
        {"placeholder ignored", {-1, 0x20002}, 0x20003},
        {"attachment codes", {-0x0B00 * 10, 0x0B00}, 0x20001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        for (int32_t code : c.codes)
            AddObject(document, code);
        EXPECT_EQ(document.GetFreeObjectId(), c.expected);
    }
}

TEST(GeometryRegistry, FreeObjectIdNear)
{
    Document document(nullptr);
    // A jaw part code that nobody uses is returned as it is.
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0B00), 0x0B00);
    AddObject(document, 0x0B00);
    AddObject(document, 0x0B01);
    AddObject(document, 0x20007);
    // For a jaw part the next unused code in its block of 256 is taken: 0x0B00 and 0x0B01 are in
    // use, so both requests give 0x0B02.
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0B00), 0x0B02);
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0B01), 0x0B02);
    // Outside the jaw parts the wish is not honoured. 0x20001 and 0x20000 are both unused, yet the
    // answer is one above the highest further object, 0x20007 + 1.
    EXPECT_EQ(document.GetFreeObjectIdNear(0x20001), 0x20008);
    EXPECT_EQ(document.GetFreeObjectIdNear(0x20000), 0x20008);
    // Negative codes are no jaw parts.
    EXPECT_EQ(document.GetFreeObjectIdNear(-2), 0x20008);

    // Fills the block except for its last code, so the next request shows that 0x0BFF can still be
    // given out.
    for (int32_t code = 0x0B02; code <= 0x0BFE; ++code)
        AddObject(document, code);
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0B00), 0x0BFF); // the last code of the block
    AddObject(document, 0x0BFF);
    // A full block does not spill over into 0x0C00, which would be another part's block. The
    // request falls back to the code for further objects.
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0B00), 0x20008); // the block is full
    EXPECT_EQ(document.GetFreeObjectIdNear(0x0BFF), 0x20008);
}

TEST(GeometryRegistry, Lookups)
{
    Document document(nullptr);
    GeometryObject* a = AddObject(document, 0x20001, 4);
    GeometryObject* b = AddObject(document, 0x20002);
    GeometryObject* twin = AddObject(document, 0x20001, 4);
    GeometryGroup* g4 = AddGroup(document, 4);
    GeometryGroup* g5 = AddGroup(document, 5, 4);
    GeometryGroup* g6 = AddGroup(document, 6, 4);
    GeometryObject* c = AddObject(document, 0x20003, 5);

    // Two objects share this code, and the lookup returns the first in list order. The query by
    // parent below returns both.
    EXPECT_EQ(document.GetGeometryObjectOfType(0x20001), a);
    EXPECT_EQ(document.GetGeometryObjectOfType(0x20002), b);
    EXPECT_EQ(document.GetGeometryObjectOfType(0x20009), nullptr);
    EXPECT_EQ(document.GetGeometryGroup(5), g5);
    EXPECT_EQ(document.GetGeometryGroup(7), nullptr);
    EXPECT_EQ(document.GetGeometryObjectsOfParent(4), (std::vector<GeometryObject*>{a, twin}));
    EXPECT_EQ(document.GetGeometryObjectsOfParent(5), (std::vector<GeometryObject*>{c}));
    EXPECT_TRUE(document.GetGeometryObjectsOfParent(8).empty());
    // -1 is the group id of items outside any group, so it lists the ungrouped ones and is not
    // treated as an error.
    EXPECT_EQ(document.GetGeometryObjectsOfParent(-1), (std::vector<GeometryObject*>{b}));
    // Objects come before groups, each in list order. Only direct members are listed: c is in
    // group 5, which is inside group 4, so it is missing here.
    EXPECT_EQ(document.GetMoveablesOfGroup(4), (std::vector<Moveable*>{a, twin, g5, g6}));
    EXPECT_EQ(document.GetMoveablesOfGroup(-1), (std::vector<Moveable*>{b, g4}));
}

TEST(GeometryRegistry, RootItemAndRootGroupId)
{
    Document document(nullptr);
    GeometryGroup* outer = AddGroup(document, 1);
    GeometryGroup* inner = AddGroup(document, 2, 1);
    GeometryObject* deep = AddObject(document, 0x20001, 2);
    GeometryObject* free = AddObject(document, 0x20002);
    GeometryObject* stale = AddObject(document, 0x20003, 9);    // names no group
    GeometryObject* topLevel = AddObject(document, 0x20004, -6); // the reserved top level
    GeometryGroup* lone = AddGroup(document, 3);

    struct Case
    {
        const char* name;
        Moveable* item;
        Moveable* root;
        int32_t rootGroupId;
    };
    // The walk follows the group ids upwards until no group is found. An item whose id names no
    // group is its own root, and its root group id is that id unchanged: 9 for the stale one, -6
    // for the top level and -1 for the free one. When the root is a group, its own id is returned,
    // as with 3 for the lone group.
    const Case cases[] = {
        {"nested object", deep, outer, 1}, {"inner group", inner, outer, 1}, {"outer group", outer, outer, 1},
        {"free object", free, free, -1},   {"stale id", stale, stale, 9},    {"top level", topLevel, topLevel, -6},
        {"lone group", lone, lone, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(document.GetRootItem(c.item), c.root);
        EXPECT_EQ(document.GetRootGroupId(c.item), c.rootGroupId);
    }
    EXPECT_EQ(document.GetRootItem(nullptr), nullptr);
    EXPECT_EQ(document.GetRootGroupId(nullptr), -1);
}

TEST(GeometryRegistry, RootWalksStopOnCycles)
{
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        LogCapture log;
        Document document(nullptr);
        // Group i inside group i + 1, the last inside the first.
        std::vector<GeometryGroup*> cycle;
        // For n = 3 the parents are 1 in 2, 2 in 3 and 3 in 1. For n = 1 the group is inside
        // itself.
        for (int i = 1; i <= n; ++i)
            cycle.push_back(AddGroup(document, i, i == n ? 1 : i + 1));
        GeometryObject* object = AddObject(document, 0x20001, 1);

        // The walk goes 1, 2, ..., n and stops before reaching 1 again.
        EXPECT_EQ(document.GetRootItem(object), cycle.back());
        EXPECT_EQ(log.Count("Geometry::GetRootItem group id 1 reached twice"), 1);
        // The root id is found by the same walk, so this call adds a log line under the name
        // GetRootItem as well.
        EXPECT_EQ(document.GetRootGroupId(object), n);
        EXPECT_EQ(document.GetRootItem(cycle[0]), cycle.back());
        // Starting at a group: that group counts as passed.
        EXPECT_EQ(document.GetRootItem(cycle.back()), n == 1 ? cycle[0] : cycle[n - 2]);
        // Three direct calls and the one made through GetRootGroupId give four lines.
        EXPECT_EQ(log.Count("Geometry::GetRootItem"), 4); // one line per walk

        std::vector<GeometryGroup*> copies;
        document.DuplicateGroupChain(copies, 1);
        EXPECT_EQ(copies.size(), static_cast<size_t>(n));
        EXPECT_EQ(log.Count("Geometry::DuplicateGroupChain group id 1 reached twice"), 1);
        // The last copy ends the chain with -1 where its source points back to group 1, so the
        // copies form no cycle of their own.
        EXPECT_EQ(copies.back()->GetGroupId(), -1);
        for (GeometryGroup* copy : copies)
            delete copy;
    }
}

TEST(GeometryRegistry, DuplicateGroupChain)
{
    Document document(nullptr);
    GeometryGroup* top = AddGroup(document, 2);
    GeometryGroup* middle = AddGroup(document, 9, 2);
    GeometryGroup* bottom = AddGroup(document, 5, 9);
    AddGroup(document, 12); // the largest id in use, not in the chain
    // Each group gets different settings from the others, so a copy that took its state from the
    // wrong source would show.
    bottom->GetState().visible = false;
    bottom->GetState().name = L"Bottom";
    bottom->GetState().color.a = 0.3f;
    middle->GetState().followsIndirectMatrix = true;
    top->GetState().locked = true;

    // The colour sequence is shared, so its position depends on what ran before. This notes the
    // next three entries and then uses up the rest of 21 calls. The sequence repeats after that
    // many, so the chain copies get the same three again.
    std::vector<std::pair<uint32_t, std::wstring>> next;
    for (int i = 0; i < 21; ++i) {
        std::wstring name;
        const uint32_t rgb = Utils::GetNextObjectColor(name);
        if (i < 3)
            next.emplace_back(rgb, name);
    }

    std::vector<GeometryGroup*> copies;
    GeometryGroup* earlier = new GeometryGroup(nullptr);
    copies.push_back(earlier); // appended after what is there
    document.DuplicateGroupChain(copies, 5);
    ASSERT_EQ(copies.size(), 4u);
    // The chain is copied from the given group upwards, so the sources run from the innermost to
    // the outermost.
    const GeometryGroup* sources[3] = {bottom, middle, top};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const GeometryGroup* copy = copies[i + 1];
        // New ids start above the largest in the document, 12, even though that group is not in
        // the chain. The copies are 13, 14 and 15, and each names the next as its group: 13 in 14,
        // 14 in 15, and 15 in none.
        EXPECT_EQ(copy->GetId(), 13 + static_cast<int32_t>(i));
        EXPECT_EQ(copy->GetGroupId(), i < 2 ? 14 + static_cast<int32_t>(i) : -1);
        EXPECT_EQ(copy->GetState().color.ToRGB(), next[i].first);
        EXPECT_EQ(copy->GetName(), next[i].second);
        // Only the red, green and blue parts come from the colour sequence. The opacity is the
        // source's, 0.3 for the first copy.
        EXPECT_FLOAT_EQ(copy->GetState().color.a, sources[i]->GetState().color.a);
        EXPECT_EQ(copy->GetState().visible, sources[i]->GetState().visible);
        EXPECT_EQ(copy->GetState().followsIndirectMatrix, sources[i]->GetState().followsIndirectMatrix);
        EXPECT_EQ(copy->GetState().locked, sources[i]->GetState().locked);
        // The document already observes the copies, although they are not in its group list. The
        // caller holds them, which is why the test deletes them itself.
        EXPECT_EQ(copy->GetObservers(), std::vector<Vreo::Geometry::GeometryGroupObserver*>{&document});
    }
    // The document's own groups are untouched.
    EXPECT_EQ(document.groups.size(), 4u);
    EXPECT_EQ(bottom->GetName(), L"Bottom");
    for (GeometryGroup* copy : copies)
        delete copy;

    // The pointers were just deleted, so they must leave the list before it is used again. An id
    // that names no group then appends nothing.
    copies.clear();
    document.DuplicateGroupChain(copies, 77);
    EXPECT_TRUE(copies.empty());
}

TEST(GeometryRegistry, ObjectMatrices)
{
    Document document(nullptr);
    document.parameters.globalMatrix = Translation(1, 2, 3);
    document.parameters.rotationAroundCondyles = 10.0f;
    GeometryObject* object = AddObject(document, 0x10000);
    object->SetMatrix(Translation(0, 0, 5));
    object->GetState().followsIndirectMatrix = true;
    GeometryObject* hidden = AddObject(document, 0x20001);
    hidden->GetState().visible = false;

    // Indirect x global x transform: moved, placed, then opened about the left condyle.
    const Point p(4, -30, 0);
    // Worked out: (4, -30, 0) + (0, 0, 5) + (1, 2, 3) = (5, -28, 8). Relative to the pivot that is
    // (50, -53, -28), and the 10 degree turn brings it to about (5, -22.33, -0.78), with x
    // unchanged.
    const Point placed = p + Point(0, 0, 5) + Point(1, 2, 3);
    const Point pivot(-45, 25, 36);
    const float t = 10.0f * 3.14159265f / 180.0f;
    const Point v = placed - pivot; // right-handed turn about +x
    const Point opened = pivot + Point(v.x, v.y * std::cos(t) - v.z * std::sin(t), v.y * std::sin(t) + v.z * std::cos(t));
    bool visible = false;
    ExpectNear(p.Transform(document.GetGeometryObjectMatrix(0x10000, visible)), opened);
    EXPECT_TRUE(visible);
    ExpectNear(p.Transform(document.GetGeometryObjectMatrix(0x10000)), opened);
    ExpectNear(p.Transform(document.GetGeometryObjectMatrixWithoutIndirect(0x10000)), placed);
    // The item matrix leaves the opening turn out, even though this object has
    // followsIndirectMatrix set.
    ExpectNear(p.Transform(document.GetItemMatrix(object)), placed);

    document.GetGeometryObjectMatrix(0x20001, visible);
    EXPECT_FALSE(visible);
    // An unknown code gives the identity and reports invisible, whereas the placeholder -1 gives
    // the identity and reports visible. Neither picks up the global matrix, which is not the
    // identity here.
    EXPECT_EQ(document.GetGeometryObjectMatrix(0x20009, visible), Matrix());
    EXPECT_FALSE(visible);
    EXPECT_EQ(document.GetGeometryObjectMatrix(-1, visible), Matrix());
    EXPECT_TRUE(visible);
    EXPECT_EQ(document.GetGeometryObjectMatrixWithoutIndirect(-1), Matrix());
    EXPECT_EQ(document.GetGeometryObjectMatrixWithoutIndirect(0x20009), Matrix());
    EXPECT_EQ(document.GetItemMatrix(nullptr), Matrix());

    GeometryGroup* group = AddGroup(document, 3);
    group->SetMatrix(Translation(0, 1, 0));
    // A group's matrix is combined with the global one just like an object's: (0, 1, 0) + (1, 2,
    // 3) = (1, 3, 3).
    ExpectNear(p.Transform(document.GetItemMatrix(group)), p + Point(1, 3, 3));
}

TEST(GeometryRegistry, BaseObjectMatrix)
{
    Document document(nullptr);
    EXPECT_EQ(document.GetBaseObjectMatrix(), Matrix());
    AddObject(document, 0x0700)->SetMatrix(Translation(9, 9, 9)); // upper gingiva: not a base
    AddObject(document, 0x11F00)->SetMatrix(Translation(8, 8, 8));
    EXPECT_EQ(document.GetBaseObjectMatrix(), Matrix());
    AddObject(document, 0x10700)->SetMatrix(Translation(1, 0, 0));
    // The jaw model is added second on purpose: the base is the first match in the list, with no
    // preference for 0x10000 over 0x10700. GetTransformOfMandible does prefer the model.
    AddObject(document, 0x10000)->SetMatrix(Translation(2, 0, 0));
    EXPECT_EQ(document.GetBaseObjectMatrix(), Translation(1, 0, 0)); // the first in list order
}

TEST(GeometryRegistry, SuperimpositionMatrix)
{
    Document document(nullptr);
    EXPECT_EQ(document.GetSuperimpositionMatrix(), Matrix());

    // This side's points lie on an object placed at (0, 0, 2) in a model moved by (1, 0, 0).
    document.parameters.globalMatrix = Translation(1, 0, 0);
    GeometryObject* object = AddObject(document, 0x0000);
    object->SetMatrix(Translation(0, 0, 2));
    // The points have unequal side lengths and one lies off the plane, so only one rotation fits
    // them all.
    const Point local[4] = {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 3}};
    for (const Point& p : local) {
        Math::GeometryObjectPoint g;
        g.point = p;
        g.objectType = 0x0000;
        document.parameters.firstSuperimpositionPoints.push_back(g);
    }
    EXPECT_EQ(document.GetSuperimpositionMatrix(), Matrix()); // the other list is empty

    // The other side: the world points turned by 30 degrees about z and moved.
    Matrix motion = Translation(-4, 6, 1);
    motion.RotateZ(30.0f);
    std::vector<Point> world;
    for (const Point& p : local) {
        world.push_back(p + Point(1, 0, 2));
        Math::GeometryObjectPoint g;
        // The second list takes world coordinates directly and sets no object code, while the
        // first list holds local points that are carried to the world through their object. The
        // shift (1, 0, 2) above is the global and the object translation together.
        g.point = world.back().Transform(motion);
        document.parameters.secondSuperimpositionPoints.push_back(g);
    }
    const Matrix fit = document.GetSuperimpositionMatrix();
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(world[i].Transform(fit), document.parameters.secondSuperimpositionPoints[i].point);

    // Two pairs: the centres' difference only.
    document.parameters.secondSuperimpositionPoints.resize(2);
    const Point c1 = (world[0] + world[1]) * 0.5f;
    const Point c2 = (world[0].Transform(motion) + world[1].Transform(motion)) * 0.5f;
    ExpectNear(Point().Transform(document.GetSuperimpositionMatrix()), c2 - c1);

    // A point whose object is gone is left out of this side's centre.
    document.parameters.firstSuperimpositionPoints[1].objectType = 0x20009;
    ExpectNear(Point().Transform(document.GetSuperimpositionMatrix()), c2 - world[0]);

    // No point's object left: nothing to carry, the identity.
    for (Math::GeometryObjectPoint& g : document.parameters.firstSuperimpositionPoints)
        g.objectType = 0x20009;
    EXPECT_EQ(document.GetSuperimpositionMatrix(), Matrix());
}
