// The model document's queries over its objects: tooth and jaw lookups, custom
// planes and implants by index, poses and bound boxes, and the bulk
// operations (visibility by code range, colouring, saved visibility, axes,
// sorting, taking over another document's objects) with their undo.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::MatricesNear;
using ObjectTestSupport::PointsNear;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

using TestSupport::Translation;

// Gives the codes in list order, so a comparison checks order as well as content. Every entry is
// dereferenced, so the list must hold no null when this is called.
std::vector<int32_t> Codes(const Document& document)
{
    std::vector<int32_t> codes;
    for (const GeometryObject* object : document.objects)
        codes.push_back(object->GetTypeCode());
    return codes;
}

// A unit cube object of the code at the origin (its bound box set).
GeometryObject* AddCube(Document& document, int32_t code, int32_t groupId = -1)
{
    GeometryObject* object = AddObject(document, code, groupId);
    SetCube(*object);
    // The bound box is refreshed from the vertices, so this has to follow SetCube. A test that
    // edits a vertex later must call it again, as the reference copy case does.
    object->ResetBoundBox();
    return object;
}

// The undo history is one instance shared by the whole process. Clearing it before each test lets
// the tests compare absolute undo counts. TearDown runs after the test body's local documents are
// destroyed, so no step recorded for them is left for the next test.
class GeometryQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }
};

} // namespace

TEST_F(GeometryQueriesTest, ObjectOfToothFallsBackToTheJaw)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> codes;
        int32_t index;
        int32_t expected; // -2: null
    };
    // Indices 0 to 15 belong to the upper jaw and 16 to 31 to the lower. The search goes from the
    // tooth to the jaw model and then to the gingiva. Index 15 with both 0x0000 and 0x0700 present
    // gives 0x0000; index 8 with no 0x0000 gives 0x0700. An object of the other jaw is not a
    // fallback, so index 3 with only lower codes gives null.
    const Case cases[] = {
        {"the tooth itself", {0x0000, 0x0B00, 0x0700}, 0, 0x0B00},
        {"upper jaw model", {0x0000, 0x0700, 0x10000}, 15, 0x0000},
        {"upper gingiva", {0x0700, 0x10000}, 8, 0x0700},
        {"lower tooth", {0x10000, 0x13000}, 31, 0x13000},
        {"lower jaw model", {0x0000, 0x10000, 0x10700}, 16, 0x10000},
        {"lower gingiva", {0x0000, 0x10700}, 24, 0x10700},
        {"nothing of that jaw", {0x10000, 0x10700}, 3, -2},
        {"index 32", {0x0000, 0x10000}, 32, -2},
        {"negative index", {0x0000, 0x10000}, -1, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        for (int32_t code : c.codes)
            AddObject(document, code);
        GeometryObject* found = document.GetGeometryObjectOfTooth(c.index);
        // -2 marks null because 0 is a real code, the upper jaw model. In the other cases the
        // expected code is in the case's own list, so the lookup below cannot return null and
        // match a null result by accident.
        if (c.expected == -2)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, document.GetGeometryObjectOfType(c.expected));
    }
}

TEST_F(GeometryQueriesTest, JawsWithObjects)
{
    struct Case
    {
        std::vector<int32_t> codes;
        bool upper;
        bool lower;
    };
    // Teeth and gingiva count for their jaw just as a jaw model would: 0x0B00 alone makes upper
    // true, and 0x10700 alone makes lower true. Codes such as 0x20401 and 0x30000 count for
    // neither jaw.
    const Case cases[] = {
        {{}, false, false},
        {{0x20401, 0x30000}, false, false},
        {{0x0B00}, true, false},
        {{0x10700, 0x20401}, false, true},
        {{0x0700, 0x13000}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes.empty() ? 0 : c.codes.front());
        Document document(nullptr);
        for (int32_t code : c.codes)
            AddObject(document, code);
        // Both flags start as the opposite of the expected value, so the call must write each of
        // them, including the false ones.
        bool upper = !c.upper;
        bool lower = !c.lower;
        document.GetJawsWithObjects(upper, lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }
}

TEST_F(GeometryQueriesTest, CustomPlanesAndImplantsByIndex)
{
    Document document(nullptr);
    auto* first = new Vreo::Measurements::CustomPlane;
    auto* second = new Vreo::Measurements::CustomPlane;
    document.customPlanes = {first, second};
    EXPECT_EQ(document.GetCustomPlane(0), first);
    EXPECT_EQ(document.GetCustomPlane(1), second);
    EXPECT_EQ(document.GetCustomPlane(2), nullptr);
    EXPECT_EQ(document.GetCustomPlane(-1), nullptr);
    // 7 is neither a valid index here nor the failure value -1, so the checks show that the call
    // itself wrote the result.
    int32_t index = 7;
    EXPECT_TRUE(document.GetCustomPlaneIndex(second, index));
    EXPECT_EQ(index, 1);
    // This plane exists but was never put in the list. The index query looks for the pointer in
    // the list, reports false and sets the index to -1, so a caller cannot go on with an old
    // index.
    Vreo::Measurements::CustomPlane stranger;
    EXPECT_FALSE(document.GetCustomPlaneIndex(&stranger, index));
    EXPECT_EQ(index, -1);
    // The failed call above left -1 behind. Without this reset the null case would pass even if it
    // wrote nothing.
    index = 7;
    EXPECT_FALSE(document.GetCustomPlaneIndex(nullptr, index));
    EXPECT_EQ(index, -1);

    EXPECT_EQ(document.GetSelectedImplant(), nullptr) << "index 0 of an empty list";
    auto* a = new Vreo::Implants::Implant(&document);
    auto* b = new Vreo::Implants::Implant(&document);
    document.implants = {a, b};
    // With two implants, 0 and 1 select a and b. 2 is one past the end and -1 is below the start;
    // both give null, so a selection left over from a longer list does no harm here.
    const struct {
        int32_t selected;
        Vreo::Implants::Implant* expected;
    } implants[] = {{0, a}, {1, b}, {2, nullptr}, {-1, nullptr}};
    for (const auto& c : implants) {
        document.parameters.selectedImplant = c.selected;
        EXPECT_EQ(document.GetSelectedImplant(), c.expected) << c.selected;
    }
    // Comparing addresses shows that GetNotes hands out the regions member itself and not a copy,
    // so changes made through it reach the document.
    EXPECT_EQ(&document.GetNotes(), &document.regions);
}

TEST_F(GeometryQueriesTest, SortKeepsTheOrderOfEqualCodes)
{
    Document document(nullptr);
    // late and twin share the code 0x20001, and late is added first. Only a stable sort guarantees
    // that late ends at index 3 and twin at index 4.
    GeometryObject* late = AddObject(document, 0x20001);
    AddObject(document, 0x0B00);
    GeometryObject* twin = AddObject(document, 0x20001);
    AddObject(document, -1);
    AddObject(document, 0x10000);
    document.SortGeometryObjects();
    // Codes are compared as signed numbers here, so the placeholder -1 comes first.
    // GetBoundBoxOfCodeRange compares unsigned instead, which makes -1 the highest code.
    EXPECT_EQ(Codes(document), (std::vector<int32_t>{-1, 0x0B00, 0x10000, 0x20001, 0x20001}));
    EXPECT_EQ(document.objects[3], late);
    EXPECT_EQ(document.objects[4], twin);
}

TEST_F(GeometryQueriesTest, ShowObjectsInCodeRangeIsOneUndoStep)
{
    Document document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    GeometryObject* upperTooth = AddObject(document, 0x0B00);
    GeometryObject* lowerJaw = AddObject(document, 0x10000);
    GeometryObject* further = AddObject(document, 0x20001);
    GeometryObject* grouped = AddObject(document, 0x0C00, 4);
    AddGroup(document, 4);
    // The lower jaw starts hidden inside the range and the upper tooth starts visible outside it,
    // so the call has to switch one on and the other off.
    lowerJaw->GetState().visible = false;
    grouped->GetState().visible = false;

    // The range works as a filter: ungrouped objects inside it are shown and ungrouped objects
    // outside it are hidden. The two limits are exactly the codes of lowerJaw and further.
    document.ShowObjectsInCodeRange(0x10000, 0x20001);
    EXPECT_FALSE(upperTooth->GetVisibleFlag());
    EXPECT_TRUE(lowerJaw->GetVisibleFlag());
    EXPECT_TRUE(further->GetVisibleFlag()) << "both ends are included";
    EXPECT_FALSE(grouped->GetVisibleFlag()) << "grouped objects keep their flag";
    // The exact list also checks the number of messages: observers hear each of the three once for
    // the whole operation, in this order, and not once per object.
    EXPECT_EQ(observer.calls, (Calls{"GeometryModified", "GeometryRepaint", "UpdateComponents"}));
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    // Undo gives each object its own earlier flag. It does not simply invert the flags: further
    // was visible before and after the call, so it stays visible through the undo.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(upperTooth->GetVisibleFlag());
    EXPECT_FALSE(lowerJaw->GetVisibleFlag());
    EXPECT_TRUE(further->GetVisibleFlag());
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(upperTooth->GetVisibleFlag());
    EXPECT_TRUE(lowerJaw->GetVisibleFlag());

    // Every object grouped: no step, nothing sent.
    Document allGrouped(nullptr);
    RecordingGeometryObserver quiet;
    allGrouped.AddObserver(&quiet);
    AddGroup(allGrouped, 1);
    AddObject(allGrouped, 0x0B00, 1);
    // The step redone above is still in the shared history. It has to go before a count of 0 can
    // say anything about the next call.
    ResetHistory();
    // 0x0B00 lies inside this range, so the group id is what keeps the object out of the
    // operation.
    allGrouped.ShowObjectsInCodeRange(0, 0xFFFF);
    EXPECT_TRUE(quiet.calls.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(GeometryQueriesTest, ColouringSavedVisibilityAndAxesOfAllObjects)
{
    Document document(nullptr);
    GeometryObject* a = AddCube(document, 0x0B00);
    GeometryObject* b = AddCube(document, 0x20001);
    document.objects.push_back(nullptr); // tolerated
    // Running true first and then false makes the second pass switch back what the first one set.
    // Region and plain colouring exclude each other after either call.
    for (bool region : {true, false}) {
        document.UseRegionColors(region);
        for (GeometryObject* object : {a, b}) {
            EXPECT_EQ(object->UsesRegionColors(), region);
            EXPECT_EQ(object->UsesPlainColors(), !region);
        }
    }

    // ValidateObjects copies the current visibility into the saved one. Each object starts with
    // the two flags different, a hidden but saved as visible and b the reverse, so both copy
    // directions are checked.
    a->GetState().visible = false;
    a->GetState().savedVisible = true;
    b->GetState().savedVisible = false;
    document.ValidateObjects();
    EXPECT_FALSE(a->GetState().savedVisible);
    EXPECT_TRUE(b->GetState().savedVisible);

    // The axis is cleared first, so a call that skipped an object would leave the origin there and
    // fail the check. Both cubes have the same vertices, which is why one expected value serves
    // for both.
    for (GeometryObject* object : {a, b})
        object->axes.sagittal = Point();
    document.CalculateObjectAxes();
    EXPECT_TRUE(PointsNear(a->axes.sagittal, Point(-20, 0, 0), 1e-5f));
    EXPECT_TRUE(PointsNear(b->axes.sagittal, Point(-20, 0, 0), 1e-5f));
    // The null entry stayed in the list through the colouring, saved visibility and axes calls. It
    // is taken out before the document is destroyed.
    document.objects.pop_back();
}

TEST_F(GeometryQueriesTest, TakeObjectsFromAnotherDocument)
{
    Document document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    AddObject(document, 0x0B00);
    AddObject(document, 0x20003);
    {
        Document other(nullptr);
        RecordingGeometryObserver otherObserver;
        other.AddObserver(&otherObserver);
        GeometryObject* jaw = AddObject(other, 0x10000);
        GeometryObject* extra = AddObject(other, 0x20001);

        document.TakeObjectsFrom(&other);
        EXPECT_TRUE(other.objects.empty());
        // The taken codes 0x10000 and 0x20001 land between 0x0B00 and 0x20003, so the objects are
        // put in code order and not just appended.
        EXPECT_EQ(Codes(document), (std::vector<int32_t>{0x0B00, 0x10000, 0x20001, 0x20003}));
        for (GeometryObject* object : {jaw, extra}) {
            EXPECT_EQ(object->GetGeometry(), &document);
            EXPECT_EQ(object->GetNamedMatricesManager(), &document);
            // Exactly one observer means the source document was removed from the object's list
            // and not merely joined by the new one. The assertion also guards the index access on
            // the next line.
            ASSERT_EQ(object->GetObservers().size(), 1u);
            EXPECT_EQ(object->GetObservers()[0], static_cast<Vreo::Geometry::GeometryObjectObserver*>(&document));
        }
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        // Taking the objects may itself have sent messages to this observer, so the list is
        // emptied before the object is made to report a change.
        otherObserver.calls.clear();
        // The object reports to the document that observes it, and that document passes the change
        // on to its own observers. After the move this path must end at observer and no longer at
        // otherObserver.
        jaw->NotifyModified();
        EXPECT_TRUE(otherObserver.calls.empty());
        EXPECT_EQ(observer.calls.back(), "GeometryModified");
    }
    // Undo takes the moved objects out of this document in one step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(document), (std::vector<int32_t>{0x0B00, 0x20003}));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(document), (std::vector<int32_t>{0x0B00, 0x10000, 0x20001, 0x20003}));

    // Nothing to take: no step.
    ResetHistory();
    Document empty(nullptr);
    // An empty source, null and the document itself all leave the list and the history alone. With
    // itself as the source, the four objects must still be there afterwards.
    document.TakeObjectsFrom(&empty);
    document.TakeObjectsFrom(nullptr);
    document.TakeObjectsFrom(&document);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(document.objects.size(), 4u);
}

TEST_F(GeometryQueriesTest, MandibleTransformAndBaseRotation)
{
    const Matrix m = Translation(0, 0, 7);
    Matrix turned;
    turned.RotateZ(30);
    turned.Translate(4, 5, 6);
    // The expected value is m x turned, with the jaw's matrix on the right. The factors do not
    // commute, so swapping them would change the result.
    Matrix expected = m;
    expected.Multiply(turned);

    struct Case
    {
        const char* name;
        std::vector<int32_t> codes; // the object of the last code is the one turned
        bool moved;
    };
    // In the first case the gingiva comes first in the list, but the matrix of the jaw model
    // 0x10000 is used. The gingiva 0x10700 steps in only when there is no model. With no lower jaw
    // at all, m comes back unchanged.
    const Case cases[] = {
        {"lower jaw model", {0x10700, 0x10000}, true},
        {"lower gingiva without jaw model", {0x10700}, true},
        {"no lower jaw", {0x0000, 0x0700}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        for (int32_t code : c.codes)
            AddObject(document, code);
        document.objects.back()->SetMatrix(turned);
        EXPECT_TRUE(MatricesNear(document.GetTransformOfMandible(m), c.moved ? expected : m, 1e-9));
    }

    Document document(nullptr);
    EXPECT_TRUE(document.GetBaseObjectRotation() == Matrix());
    AddObject(document, 0x10000)->SetMatrix(Translation(1, 1, 1));
    // The turn sits on 0x10700, while 0x10000 before it in the list has only a translation. The 30
    // degrees expected below therefore come from 0x10700, with its translation part dropped.
    AddObject(document, 0x10700)->SetMatrix(turned);
    Matrix rotationOnly;
    rotationOnly.RotateZ(30);
    EXPECT_TRUE(MatricesNear(document.GetBaseObjectRotation(), rotationOnly, 1e-12));
}

TEST_F(GeometryQueriesTest, ObjectPointAndPoses)
{
    Document document(nullptr);
    document.parameters.globalMatrix.RotateX(90);
    GeometryObject* object = AddObject(document, 0x20001);
    object->SetMatrix(Translation(1, 2, 3));

    Vreo::Math::GeometryObjectPoint point;
    point.point = Point(1, 0, 0);
    point.objectType = 0x20001;
    Point world;
    ASSERT_TRUE(document.GetObjectPoint(point, world));
    // The point is local to its object: (1, 0, 0) moves to (2, 2, 3) by the object's matrix, and
    // the global turn then applies. The object is found by its code, so the unused code 0x20002
    // below gives false.
    EXPECT_TRUE(PointsNear(world, point.point.Transform(document.GetGeometryObjectMatrix(0x20001)), 1e-6f));
    point.objectType = 0x20002;
    EXPECT_FALSE(document.GetObjectPoint(point, world));

    // A pose typed as V = T(t) Rz Ry Rx is stored as V x inverse(G) and read back.
    Matrix v;
    v.Translate(4, -5, 6);
    v.RotateZ(10);
    v.RotateY(20);
    v.RotateX(30);
    Matrix inverse = document.parameters.globalMatrix;
    ASSERT_TRUE(inverse.Invert());
    // Multiplying by G on the right gives V x inverse(G) x G = V, so the pose must show the typed
    // numbers whatever the global matrix is. The angles come back by axis, x 30, y 20, z 10,
    // although the turns were applied in the order z, y, x.
    Matrix movement = v;
    movement.Multiply(inverse);
    object->SetMatrix(movement);
    Point angles;
    Point translation;
    ASSERT_TRUE(document.GetObjectPose(object, angles, translation));
    EXPECT_TRUE(PointsNear(translation, Point(4, -5, 6), 1e-4f));
    EXPECT_TRUE(PointsNear(angles, Point(30, 20, 10), 1e-3f));
    EXPECT_FALSE(document.GetObjectPose(nullptr, angles, translation));
}

TEST_F(GeometryQueriesTest, GroupPoseNeedsEqualMemberPoses)
{
    struct Case
    {
        const char* name;
        float angleDifference;
        bool expected;
    };
    // The members' poses may differ slightly, with the limit somewhere between 0.0005 and 0.002
    // degrees. The z check below allows 0.001, so it holds whether 40 or 40.0005 is reported.
    const Case cases[] = {
        {"equal", 0.0f, true},
        {"within tolerance", 0.0005f, true},
        {"beyond tolerance", 0.002f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        GeometryGroup* outer = AddGroup(document, 1);
        AddGroup(document, 2, 1);
        Matrix first;
        first.Translate(1, 2, 3);
        first.RotateZ(40.0f);
        Matrix second;
        second.Translate(1, 2, 3);
        second.RotateZ(40.0f + c.angleDifference);
        AddObject(document, 0x20001, 1)->SetMatrix(first);
        AddObject(document, 0x20002, 2)->SetMatrix(second); // in the nested group: same root
        AddObject(document, 0x20003)->SetMatrix(Translation(9, 9, 9)); // not in the group
        Point angles;
        Point translation;
        EXPECT_EQ(document.GetGroupPose(outer, angles, translation), c.expected);
        if (c.expected) {
            EXPECT_TRUE(PointsNear(translation, Point(1, 2, 3), 1e-5f));
            EXPECT_NEAR(angles.z, 40.0f, 1e-3f);
        }
    }
    Document document(nullptr);
    GeometryGroup* empty = AddGroup(document, 1);
    // This object belongs to no group, so the group has no member to take a pose from and the
    // query fails.
    AddObject(document, 0x20001);
    Point angles;
    Point translation;
    EXPECT_FALSE(document.GetGroupPose(empty, angles, translation));
    EXPECT_FALSE(document.GetGroupPose(nullptr, angles, translation));

    // Group ids from a file that name each other: the root walk ends at the
    // group reached last, once, and says so in the log.
    LogCapture log;
    Document cyclic(nullptr);
    AddGroup(cyclic, 1, 2);
    // The object's walk goes from group 1 to group 2 and stops because 1 was already passed. Group
    // 2 therefore counts as its root, and asking for the pose of group 2 finds this one member.
    GeometryGroup* second = AddGroup(cyclic, 2, 1);
    AddObject(cyclic, 0x20001, 1)->SetMatrix(Translation(4, 0, 0));
    ASSERT_TRUE(cyclic.GetGroupPose(second, angles, translation));
    EXPECT_TRUE(PointsNear(translation, Point(4, 0, 0), 1e-6f));
    EXPECT_EQ(log.Count("cycle of group ids"), 1);
}

TEST_F(GeometryQueriesTest, BoundBoxesOfCodeRangesAndTheModel)
{
    Document document(nullptr);
    EXPECT_TRUE(PointsNear(document.GetModelBoundBox().max, Point(), 0.0f)) << "the zero box";
    // Tooth and jaw are placed by matrix only: the cubes end up at (10, 0, 0) to (11, 1, 1) and
    // (0, -5, 0) to (1, -4, 1). The placeholder's offset is in its vertices instead, since its
    // object matrix is the identity.
    AddCube(document, 0x0B00)->SetMatrix(Translation(10, 0, 0));
    AddCube(document, 0x10000)->SetMatrix(Translation(0, -5, 0));
    // The placeholder code -1 takes the identity as its object matrix.
    GeometryObject* placeholderObject = AddObject(document, -1);
    SetCube(*placeholderObject, Point(0, 0, 50));
    placeholderObject->ResetBoundBox();

    int count = 0;
    Box upper = document.GetBoundBoxOfCodeRange(0, 0xFFFF, count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(PointsNear(upper.min, Point(10, 0, 0), 1e-6f));
    EXPECT_TRUE(PointsNear(upper.max, Point(11, 1, 1), 1e-6f));
    // Compared unsigned: -1 is the highest code.
    Box placeholder = document.GetBoundBoxOfCodeRange(0x20000, 0xFFFFFFFFu, count);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(PointsNear(placeholder.min, Point(0, 0, 50), 1e-6f));
    // The count still holds 1 from the call before, so 0 shows that it is written even when no
    // object matches.
    document.GetBoundBoxOfCodeRange(0x30000, 0x40000, count);
    EXPECT_EQ(count, 0);

    // Without reference copies the model box leaves the object of code -1 out.
    Box model = document.GetModelBoundBox();
    // The minimum comes from the jaw and the maximum from the tooth. Had the placeholder been
    // counted, z would reach 51.
    EXPECT_TRUE(PointsNear(model.min, Point(0, -5, 0), 1e-6f));
    EXPECT_TRUE(PointsNear(model.max, Point(11, 1, 1), 1e-6f));

    // A reference copy is measured by its reference's box.
    GeometryObject* reference = AddCube(document, 0x20001);
    // Moving this corner stretches the reference's box to (3, 3, 3), while the copy's own cube
    // still ends at (1, 1, 1), so the two can be told apart.
    reference->vertices[7].position = Point(3, 3, 3);
    reference->ResetBoundBox();
    GeometryObject* copy = AddCube(document, 0x20002);
    copy->SetReferenceObject(0x20002, reference);
    Box withCopy = document.GetModelBoundBox();
    // Each part of the maximum has another source: x 11 from the tooth, y 3 from the reference's
    // box and z 51 from the placeholder.
    EXPECT_TRUE(PointsNear(withCopy.max, Point(11, 3, 51), 1e-5f)) << "all objects, -1 too";
    // The local box ignores the object matrices: the tooth's shift to x 10 and the jaw's to y -5
    // are both absent, while the placeholder still counts.
    Box local = document.GetLocalBoundBox();
    EXPECT_TRUE(PointsNear(local.min, Point(0, 0, 0), 1e-6f));
    EXPECT_TRUE(PointsNear(local.max, Point(3, 3, 51), 1e-6f));
}
