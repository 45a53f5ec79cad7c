// Model operations with their undo: the section of the selected object, the
// move of the selected plane, the occlusion print, the superimposition byte,
// the tooth contacts, the tooth points of the bracket measuring, the ends of
// the point drags and the segmentation resets.
#include "documentfixtures.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "meshkernels/meshfixtures.h"
#include "meshobjectfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectIndirectMatrix;
using Vreo::Geometry::ToothPair;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

// Looks down the z axis: model x, y in [0, 1] land on 100..110.
Matrix TopView()
{
    // The scale acts on a model point before the translation, so (0.2, 0.3, 1) lands on (102, 103,
    // 0.49). The negative z factor gives the higher of two model points the smaller depth, which
    // is why the picks in these tests meet the top face z = 1 of a cube and not its bottom.
    Matrix view;
    view.Translate(100.0f, 100.0f, 0.5f);
    view.Scale(10.0f, 10.0f, -0.01f);
    return view;
}

// The tolerance of 1e-4 is absolute and applies to each coordinate by itself. The checks are
// EXPECT, not ASSERT, so a wrong x still lets y and z be reported, each with the label that tells
// which case or point it was.
void ExpectNear(const Point& expected, const Point& actual, const std::string& what)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

// Counts exact matches of one notification name and ignores the others, for tests that care how
// often one notification came and not what else was sent around it.
size_t Count(const Calls& calls, const std::string& name)
{
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), name));
}

// Googletest builds a new fixture for each test, so the document and observer start fresh, but the
// history manager is one instance shared by the whole process. It is therefore emptied before and
// after each test; otherwise the undo counts would include steps of an earlier test.
class ModelOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        // The observer listens from the start, so it also hears the preparation of a scene. Tests
        // that count notifications clear observer.calls right before the call they examine.
        document.AddObserver(&observer);
    }
    // TearDown runs before the fixture's members are destroyed, so the history is emptied while
    // the document on which its steps were recorded still exists.
    void TearDown() override { ResetHistory(); }

    // A closed unit cube of the code at the origin, with normals and box.
    GeometryObject* AddCube(int32_t code, const Point& origin = Point(), float size = 1.0f)
    {
        GeometryObject* object = AddObject(document, code);
        ObjectTestSupport::SetCube(*object, origin, size);
        // Has to follow SetCube: the normals and the box are derived from the vertices that call
        // has just written.
        object->RefreshMesh();
        return object;
    }

    // A three-point plane on the object 0x20001, selected.
    Vreo::Measurements::CustomPlane* AddPlane(int kind, const Point& a, const Point& b, const Point& c)
    {
        // The plane goes into the document's list and the tests never delete it. The returned
        // pointer only serves to read the points or to change a flag afterwards.
        auto* plane = new Vreo::Measurements::CustomPlane();
        plane->data.kind = kind;
        const Point points[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            plane->data.points[i].point = points[i];
            plane->data.points[i].objectType = 0x20001;
            // Kind 2 is defined by three points, so all three flags are set. The other kinds use
            // the first point alone: kind 0 gives true, false, false, although all three positions
            // are filled in.
            plane->data.pointSet[i] = kind == 2 || i == 0;
        }
        document.customPlanes.push_back(plane);
        // The selection is an index into customPlanes, so it can only be taken after the push.
        // Earlier planes stay in the list: the first call selects 0, the second 1, and the newest
        // plane is the selected one each time.
        document.parameters.selectedCustomPlane = static_cast<int32_t>(document.customPlanes.size()) - 1;
        return plane;
    }

    // Both parameters are needed: with objectSelectionMode off, the section inversion ignores
    // selectedObjectId, as the group mode row of the section test shows.
    void SelectObject(int32_t code)
    {
        document.parameters.objectSelectionMode = true;
        document.parameters.selectedObjectId = code;
    }

    // Empties the object list and the bracket records.
    void ClearScene()
    {
        // Release answers true when the reference given up was the last one, and only then is the
        // object deleted here. An object somebody else still refers to survives and is merely
        // dropped from the list.
        for (GeometryObject* object : document.objects) {
            if (object->Release())
                delete object;
        }
        // The list may hold dangling pointers after the loop, so it is emptied before anything can
        // walk it. The bracket records go as well, or a tooth of an earlier case would keep its
        // record in the next one.
        document.objects.clear();
        document.brackets.clear();
    }

    // Declared before the document, hence destroyed after it: the document keeps the address of
    // the observer, which must not vanish first.
    RecordingGeometryObserver observer;
    Geometry document{nullptr};
};

// ---- The section of the selected object ----

TEST_F(ModelOperationsTest, InvertSelectedObjectSectionSwapsOnlyTheSelectedObjectAsOneStep)
{
    GeometryObject* first = AddCube(0x20001);
    GeometryObject* second = AddCube(0x20002, Point(3, 0, 0));
    // The plane z = 0.5 runs through the middle of both cubes, whose z reaches from 0 to 1. Its
    // points name only the object 0x20001, yet the section below cuts 0x20002 too, as the checks
    // on both entries show.
    AddPlane(2, Point(0, 0, 0.5f), Point(0, 1, 0.5f), Point(1, 0, 0.5f));
    document.SectionByPlane();
    ASSERT_EQ(document.objects.size(), 2u);
    GeometryObject* firstPart = document.objects[0];
    GeometryObject* secondPart = document.objects[1];
    ASSERT_NE(firstPart, first);
    ASSERT_NE(secondPart, second);
    // The two halves of a section refer to each other. The list shows one of them, and inverting
    // the section puts the other in the same place of the list.
    GeometryObject* firstOther = firstPart->GetOtherSectionPart();
    ASSERT_NE(firstOther, nullptr);
    ResetHistory();

    struct Case
    {
        const char* name;
        bool objectMode;
        int32_t selected;
        bool swapped; // the first entry changes places with its other part
    };
    const Case cases[] = {
        {"the selected sectioned object", true, 0x20001, true},
        {"group mode", false, 0x20001, false},
        {"a code no object has", true, 0x20009, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        document.parameters.objectSelectionMode = c.objectMode;
        document.parameters.selectedObjectId = c.selected;
        // The group selection gets the same code, so that the group mode row shows that a matching
        // group id does not make the call swap anything.
        document.parameters.selectedGroupId = c.selected;
        observer.calls.clear();
        document.InvertSelectedObjectSection();
        // The swap exchanges the pointer in place, so index 0 stays the entry of object 0x20001.
        // In the rows that must not swap, the entry has to be the very same object, not an equal
        // copy.
        EXPECT_EQ(document.objects[0], c.swapped ? firstOther : firstPart);
        EXPECT_EQ(document.objects[1], secondPart) << "the other object keeps its part";
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.swapped ? 1u : 0u);
        EXPECT_EQ(Count(observer.calls, "UpdateComponents"), c.swapped ? 1u : 0u);
        if (!c.swapped)
            continue;
        EXPECT_EQ(firstOther->GetOtherSectionPart(), firstPart);
        EXPECT_EQ(document.GetSelectedGeometryObject(), firstOther) << "the selection stays on the code";
        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.objects[0], firstPart);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(document.objects[0], firstOther);
        // Undone a second time so that the next row starts with firstPart in the list again; the
        // rows share one scene.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.objects[0], firstPart);
    }

    // An unsectioned object: nothing to swap, no step.
    ResetHistory();
    // Brings the uncut objects back into the list. The cube is the same object as before the
    // section even though the history has been emptied since, so its return does not depend on an
    // undo step.
    document.ReplaceGeometryObjects(nullptr, false);
    ASSERT_EQ(document.objects[0], first);
    SelectObject(0x20001);
    document.InvertSelectedObjectSection();
    EXPECT_EQ(document.objects[0], first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

// ---- The move of the selected plane ----

TEST_F(ModelOperationsTest, MoveSelectedPlaneMovesAlongTheNormalOneStepPerCall)
{
    AddCube(0x20001);
    struct Case
    {
        const char* name;
        int kind;
        float distance;
        Point moved; // where the first point goes
    };
    // A positive distance raises the three-point plane: with this order of points (c - a) x (b -
    // a) looks towards +z, so 1 mm takes z from 0.5 to 1.5 and -0.1 mm takes it to 0.4. Kinds 0
    // and 1 go against their axis, so 1 mm on kind 0 ends at x = -1, while -0.1 mm on kind 1 ends
    // at y = +0.1.
    const Case cases[] = {
        {"three points, 1 mm", 2, 1.0f, Point(0, 0, 1.5f)},
        {"three points, 0.1 mm", 2, 0.1f, Point(0, 0, 0.6f)},
        {"three points, -1 mm", 2, -1.0f, Point(0, 0, -0.5f)},
        {"three points, -0.1 mm", 2, -0.1f, Point(0, 0, 0.4f)},
        {"sagittal: against the x axis", 0, 1.0f, Point(-1, 0, 0.5f)},
        {"frontal: against the y axis", 1, -0.1f, Point(0, 0.1f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        // Each row appends a plane of its own and selects it, so no row starts from points moved
        // by the one before.
        Vreo::Measurements::CustomPlane* plane = AddPlane(c.kind, Point(0, 0, 0.5f), Point(0, 1, 0.5f),
                                                          Point(1, 0, 0.5f));
        document.MoveSelectedPlane(c.distance);
        ExpectNear(c.moved, plane->data.points[0].point, c.name);
        // The whole plane has to shift in parallel, so the other two points keep x and y and take
        // the new z. Kinds 0 and 1 are placed by their first point alone, and there the others are
        // not compared.
        if (c.kind == 2) {
            ExpectNear(Point(0, 1, c.moved.z), plane->data.points[1].point, "second point");
            ExpectNear(Point(1, 0, c.moved.z), plane->data.points[2].point, "third point");
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        HistoryManager::Instance().Undo();
        ExpectNear(Point(0, 0, 0.5f), plane->data.points[0].point, "undone");
    }

    // No selected plane, or an incomplete one: nothing moves, no step.
    ResetHistory();
    Vreo::Measurements::CustomPlane* plane = AddPlane(2, Point(0, 0, 0.5f), Point(0, 1, 0.5f), Point(1, 0, 0.5f));
    // An index equal to the size is the first one past the end, the closest value that must count
    // as no selection.
    document.parameters.selectedCustomPlane = static_cast<int32_t>(document.customPlanes.size());
    document.MoveSelectedPlane(1.0f);
    document.parameters.selectedCustomPlane = static_cast<int32_t>(document.customPlanes.size()) - 1;
    // Without its third point a plane of kind 2 has no normal to move along, so the call must
    // leave the two set points alone as well.
    plane->data.pointSet[2] = false;
    document.MoveSelectedPlane(1.0f);
    // One check serves both calls: the same plane was the last in the list during the first call
    // and the selected one during the second, so a move by either would show here.
    ExpectNear(Point(0, 0, 0.5f), plane->data.points[0].point, "not moved");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

// ---- The occlusion print ----

TEST_F(ModelOperationsTest, OcclusionPrintShowsTheOcclusionAndItsEndPutsTheDisplayBack)
{
    // Two jaws far apart: the occlusion job writes 10 into every alpha.
    GeometryObject* upper = AddCube(0x0, Point(0, 0, 10));
    // This cube ends at z = 1 and the upper one starts at z = 10, so the jaws are 9 apart and
    // nowhere collide.
    AddCube(0x10000);
    struct Case
    {
        const char* name;
        bool display;
        int32_t mode;
        bool jobRuns;
        float alphaAfterEnd;
    };
    // The alpha tells whether the job ran. Mode 1 already has the distances in the vertices, shown
    // or hidden, so no job is needed. Mode 2 has collision colours there: the preparation writes
    // 10 over them, and the end must calculate the collisions again, which gives 1.
    const Case cases[] = {
        {"nothing shown", false, 0, true, 10.0f},
        {"distances shown: no job", true, 1, false, 1.0f},
        {"collisions shown: distances for the print, collisions again after", true, 2, true, 1.0f},
        {"distances hidden in mode 1", false, 1, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        for (GeometryObject* object : document.objects) {
            // The value 1 is a marker set anew for each row. If it is still there after the
            // preparation, no job has run; 10 means that the distances were written.
            for (uint32_t k = 0; k < object->vertexCount; ++k)
                object->vertices[k].color.a = 1.0f;
        }
        document.parameters.occlusionDisplay = c.display;
        document.parameters.occlusionMode = c.mode;
        document.PrepareOcclusionPrint();
        EXPECT_TRUE(document.parameters.occlusionDisplay);
        // The user's mode stays in the parameters even while a print in mode 2 shows distances, so
        // the end can still tell that collisions have to be calculated again.
        EXPECT_EQ(document.parameters.occlusionMode, c.mode);
        EXPECT_FLOAT_EQ(upper->vertices[0].color.a, c.jobRuns ? 10.0f : 1.0f);
        // A second preparation keeps the display as the user had it.
        document.PrepareOcclusionPrint();
        // The first row would fail here if the second preparation had stored the display again: it
        // would have stored true, the state made for the print, and the end would leave the
        // occlusion switched on instead of off.
        document.EndOcclusionPrint();
        EXPECT_EQ(document.parameters.occlusionDisplay, c.display);
        // In mode 2 the end has work to do on the vertices: the print left 10 in them, and the
        // collision display needs its own values back.
        if (c.mode == 2) {
            EXPECT_FLOAT_EQ(upper->vertices[0].color.a, c.alphaAfterEnd);
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u) << "a print records nothing";
        document.EndOcclusionPrint();
        EXPECT_EQ(document.parameters.occlusionDisplay, c.display) << "an end without a print changes nothing";
    }
}

// ---- The superimposition byte ----

TEST_F(ModelOperationsTest, SuperimpositionActiveBringsTheMatrixIntoTheTransformsWithoutUndo)
{
    document.parameters.firstSuperimpositionPoints.resize(1);
    document.parameters.secondSuperimpositionPoints.resize(1);
    document.parameters.secondSuperimpositionPoints[0].point = Point(4, 0, 0);
    // The point has a default object code, and the document is given an object of that code so
    // that the pair refers to something that exists.
    AddObject(document, document.parameters.firstSuperimpositionPoints[0].objectType);
    // Builds the matrix object anew on each call, so each step sees the document as it is at that
    // moment. The result is where the model origin ends up.
    const auto origin = [this] {
        return Point().Transform(
            GeometryObjectIndirectMatrix(&document, GeometryObjectIndirectMatrix::kAll).GetSuperimpositionMatrix());
    };
    struct Step
    {
        bool active;
        Point expected;
        size_t repaints;
    };
    // The pair leads from the origin to (4, 0, 0), so the active matrix shifts the origin there
    // and the inactive one leaves it. The second and fourth steps set the value already in force:
    // the transform stays and no repaint is sent.
    const Step steps[] = {
        {true, Point(4, 0, 0), 1}, {true, Point(4, 0, 0), 0}, {false, Point(), 1}, {false, Point(), 0}};
    for (const Step& s : steps) {
        observer.calls.clear();
        document.SetSuperimpositionActive(s.active);
        EXPECT_EQ(document.IsSuperimpositionActive(), s.active);
        ExpectNear(s.expected, origin(), s.active ? "active" : "inactive");
        EXPECT_EQ(Count(observer.calls, "GeometryObjectsRepaint"), s.repaints);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

// ---- Tooth contacts ----

class ToothContactsTest : public ModelOperationsTest
{
protected:
    // Brackets are keyed by tooth index, contacts by object code. This turns the first into the
    // second wherever a test looks up a pair.
    static int32_t Code(int32_t index) { return Geometry::GetObjectTypeOfTooth(index); }

    // A unit cube tooth spanning x in [left, left + 1], with its record: width
    // points on its two x faces, the side points on the plane between.
    void AddTooth(int32_t index, float left, bool record)
    {
        // The cube is added in either case. A tooth without a record is thus present as an object
        // and takes part in the walk, unlike a tooth that is absent.
        AddCube(Code(index), Point(left, 0, 0));
        if (!record)
            return;
        Vreo::Brackets::Bracket& bracket = document.brackets[index];
        bracket.settings.toothIndex = index;
        bracket.settings.bracketNr = index;
        // For left = 1 the points are (2, 0.5, 0.5) and (1, 0.5, 0.5) on the outer faces, then
        // (1.5, 0, 0) and (1.5, 1, 0), which span the dividing plane x = 1.5. Points 0 and 1 are
        // always stored right face first, whichever way the walk runs.
        const Point points[4] = {Point(left + 1, 0.5f, 0.5f), Point(left, 0.5f, 0.5f), Point(left + 0.5f, 0, 0),
                                 Point(left + 0.5f, 1, 0)};
        for (int i = 0; i < 4; ++i) {
            bracket.settings.referenceEntries[i].point = points[i];
            bracket.settings.referenceSet[i] = true;
        }
    }
};

// Each row places its teeth so that neighbours are 1 apart, for example [1, 2] and [-1, 0], so one
// expected distance fits all pairs. An absent tooth is skipped and the teeth beside it are paired,
// but a tooth present without a record ends the chain: 21 and 12 are not paired across it.
TEST_F(ToothContactsTest, NeighboursArePairedAlongTheWalkAndATeethWithoutRecordBreaksTheChain)
{
    struct Tooth
    {
        int32_t index;
        float left;
        bool record;
    };
    struct Case
    {
        const char* name;
        std::vector<Tooth> teeth;
        std::vector<ToothPair> pairs;
    };
    const Case cases[] = {
        {"21 and 11", {{8, 1, true}, {0, -1, true}}, {{Code(8), Code(0)}}},
        {"one tooth", {{8, 1, true}}, {}},
        {"22, 21, 11, 12 in walk order", {{9, 3, true}, {8, 1, true}, {0, -1, true}, {1, -3, true}},
         {{Code(9), Code(8)}, {Code(8), Code(0)}, {Code(0), Code(1)}}},
        {"a gap is bridged: 23 and 21", {{10, 3, true}, {8, 1, true}}, {{Code(10), Code(8)}}},
        {"11 without a record breaks both of its contacts", {{8, 1, true}, {0, -1, false}, {1, -3, true}}, {}},
        {"the lower jaw walks from 48: 41 and 31", {{24, -2, true}, {16, 0, true}}, {{Code(24), Code(16)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        ClearScene();
        for (const Tooth& t : c.teeth)
            AddTooth(t.index, t.left, t.record);
        document.CalculateToothContacts();
        const auto& contacts = document.parameters.toothContacts;
        ASSERT_EQ(contacts.contacts.size(), c.pairs.size());
        for (const ToothPair& pair : c.pairs) {
            // A key holds the codes in walk order, so (22, 21) is found where (21, 22) would not
            // be. Its value is the position of the contact in the contacts list.
            ASSERT_EQ(contacts.contactIndex.count(pair), 1u) << std::hex << pair.first << " " << pair.second;
            EXPECT_NEAR(contacts.contacts[contacts.contactIndex.at(pair)].distance, 1.0f, 1e-5f);
        }
        // The calculation records one step even when it finds no pair, as in the row with a single
        // tooth.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        HistoryManager::Instance().Undo();
        // Undo has to take back the list and its index together, since the index holds positions
        // in the list. It also leaves both empty for the next row.
        EXPECT_TRUE(document.parameters.toothContacts.contacts.empty());
        EXPECT_TRUE(document.parameters.toothContacts.contactIndex.empty());
    }
}

// The gap is the left face of 21 minus the right face of 11, and the contact lies halfway between
// these faces. With 11 at [0.5, 1.5] and 21 at [1, 2] that gives 1 - 1.5 = -0.5 and (1 + 1.5) / 2
// = 1.25: an overlap reads negative, touching reads 0.
TEST_F(ToothContactsTest, TheGapIsSignedAndTheContactLiesBetweenTheTeeth)
{
    struct Case
    {
        float secondLeft; // 11 spans [secondLeft, secondLeft + 1]; 21 spans [1, 2]
        float distance;
        float x;
    };
    const Case cases[] = {{-1.0f, 1.0f, 0.5f}, {-0.5f, 0.5f, 0.75f}, {0.0f, 0.0f, 1.0f}, {0.5f, -0.5f, 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondLeft);
        ClearScene();
        AddTooth(8, 1.0f, true);
        AddTooth(0, c.secondLeft, true);
        document.CalculateToothContacts();
        const auto& contacts = document.parameters.toothContacts.contacts;
        // The contacts of the previous row are still in the document when the next calculation
        // starts, so a single entry also shows that the list is replaced and not extended.
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_NEAR(contacts[0].distance, c.distance, 1e-5f);
        EXPECT_NEAR(contacts[0].x, c.x, 1e-5f);
        EXPECT_NEAR(contacts[0].y, 0.5f, 1e-5f);
    }
}

// The upper teeth span [2, 3], [1, 2], [-1, 0] and [-2, -1], giving 0, 1 and 0. The lower ones
// span [-2.5, -1.5], [-1.5, -0.5], [0, 1] and [0.75, 1.75], giving 0, 0.5 and -0.25. Picking the
// wrong face of a tooth would add tooth widths to these values, so the touching pairs would no
// longer read 0.
TEST_F(ToothContactsTest, TouchingNeighboursReadZeroAndSeparatedOnesTheirGapInBothJawsAndWalkDirections)
{
    // Side points lingual (y 0) then buccal (y 1), as the tooth measuring
    // picks them: each contact's plane faces the walk's next tooth, which
    // runs towards -x in the upper jaw (22, 21, 11, 12) and towards +x in
    // the lower one (42, 41, 31, 32).
    struct Tooth
    {
        int32_t index;
        float left;
    };
    struct Pair
    {
        int32_t first, second;
        float distance;
    };
    struct Case
    {
        const char* name;
        std::vector<Tooth> teeth;
        std::vector<Pair> pairs;
    };
    const Case cases[] = {
        {"upper: 22-21 touching, 21-11 1 mm apart, 11-12 touching",
         {{9, 2.0f}, {8, 1.0f}, {0, -1.0f}, {1, -2.0f}},
         {{9, 8, 0.0f}, {8, 0, 1.0f}, {0, 1, 0.0f}}},
        {"lower: 42-41 touching, 41-31 0.5 mm apart, 31-32 overlapping by 0.25",
         {{25, -2.5f}, {24, -1.5f}, {16, 0.0f}, {17, 0.75f}},
         {{25, 24, 0.0f}, {24, 16, 0.5f}, {16, 17, -0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        for (const Tooth& t : c.teeth)
            AddTooth(t.index, t.left, true);
        document.CalculateToothContacts();
        const auto& contacts = document.parameters.toothContacts;
        ASSERT_EQ(contacts.contacts.size(), c.pairs.size());
        for (const Pair& pair : c.pairs) {
            const ToothPair key(Code(pair.first), Code(pair.second));
            ASSERT_EQ(contacts.contactIndex.count(key), 1u) << pair.first << " " << pair.second;
            EXPECT_NEAR(contacts.contacts[contacts.contactIndex.at(key)].distance, pair.distance, 1e-5f)
                << pair.first << " " << pair.second;
            // An inner tooth belongs to two contacts, and the lookup by one code answers the one
            // in which it comes first in the walk: 21 gives 1, its gap to 11, and not 0, its gap
            // to 22.
            EXPECT_FLOAT_EQ(contacts.GetContactDistance(Code(pair.first)), pair.distance);
        }
    }
}

// On opposite sides of the plane the jaw decides: the upper jaw wants point 1 on the positive
// side, the lower jaw on the negative. On the same side the distance decides, and differently per
// jaw: the upper rows answer the farther point as 1, the lower row answers it as 0. There (1, 0,
// 0) is 0.5 away and (2, 0, 0) is 1.5 away, so index 0 gives (2, 0, 0).
TEST_F(ToothContactsTest, JawReferencePointsAreOrderedForTheJaw)
{
    Vreo::Brackets::Bracket bracket;
    // The side plane x = 0.5 through points 2 and 3: its positive side is x < 0.5.
    bracket.settings.referenceEntries[2].point = Point(0.5f, 0, 0);
    bracket.settings.referenceEntries[3].point = Point(0.5f, 1, 0);
    struct Case
    {
        const char* name;
        int32_t tooth;
        Point r0, r1;
        bool swapped;
    };
    const Case cases[] = {
        {"upper, point 1 on the positive side", 3, Point(1, 0, 0), Point(0, 0, 0), false},
        {"upper, point 0 on the positive side", 3, Point(0, 0, 0), Point(1, 0, 0), true},
        {"lower, point 1 on the negative side", 20, Point(0, 0, 0), Point(1, 0, 0), false},
        {"lower, point 0 on the negative side", 20, Point(1, 0, 0), Point(0, 0, 0), true},
        {"same positive side, point 0 farther", 3, Point(-1, 0, 0), Point(0, 0, 0), true},
        {"same positive side, point 0 nearer", 3, Point(0, 0, 0), Point(-1, 0, 0), false},
        {"same negative side, point 1 farther", 20, Point(1, 0, 0), Point(2, 0, 0), true},
    };
    for (const Case& c : cases) {
        bracket.settings.toothIndex = c.tooth;
        bracket.settings.referenceEntries[0].point = c.r0;
        bracket.settings.referenceEntries[1].point = c.r1;
        ExpectNear(c.swapped ? c.r1 : c.r0, bracket.GetJawReferencePoint(0), c.name);
        ExpectNear(c.swapped ? c.r0 : c.r1, bracket.GetJawReferencePoint(1), c.name);
        // Only points 0 and 1 are ever exchanged; point 3 comes back as stored. Index 4 lies past
        // the four reference points and gives a default point.
        ExpectNear(Point(0.5f, 1, 0), bracket.GetJawReferencePoint(3), c.name);
        ExpectNear(Point(), bracket.GetJawReferencePoint(4), c.name);
    }
}

// ---- Tooth points of the bracket measuring ----

TEST_F(ModelOperationsTest, ToothMeasuringPicksFillTheToothPointsInTurnAndBuildTheAxis)
{
    // A unit cube at the origin: under TopView its top face covers 100 to 110 in both directions,
    // so x = 102 hits it and x = 130, model x = 3, passes beside it.
    AddCube(Geometry::GetObjectTypeOfTooth(0));
    document.SetToothMeasuring(true);
    document.SetActiveTool(1);
    document.parameters.currentToothObject = 0;
    Vreo::Brackets::Bracket& bracket = document.brackets[0];
    bracket.settings.toothIndex = 0;

    struct Gate
    {
        const char* name;
        bool measuring;
        int tool;
        int32_t current;
        float x;
        bool taken;
    };
    const Gate gates[] = {
        {"measuring off", false, 1, 0, 102.0f, false},
        {"another tool", true, 6, 0, 102.0f, false},
        {"a miss", true, 1, 0, 130.0f, false},
        {"no record for the current tooth", true, 1, 5, 102.0f, false},
        {"a hit", true, 1, 0, 102.0f, true},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        ResetHistory();
        // Fresh settings drop the point flags of the previous row, so a flag found set below can
        // only come from this pick.
        bracket.settings = Vreo::Brackets::BracketSettings();
        document.SetToothMeasuring(g.measuring);
        document.SetActiveTool(g.tool);
        document.parameters.currentToothObject = g.current;
        EXPECT_EQ(document.PickToothMeasuringPoint(TopView(), g.x, 103.0f), g.taken);
        EXPECT_EQ(bracket.settings.toothPointSet[0], g.taken);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), g.taken ? 1u : 0u);
        if (!g.taken)
            continue;
        ExpectNear(Point(0.2f, 0.3f, 1.0f), bracket.settings.toothPoints[0].point, "the hit on the top face");
        EXPECT_EQ(bracket.settings.toothPoints[0].objectType, Geometry::GetObjectTypeOfTooth(0));
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(bracket.settings.toothPointSet[0]);
        // The counter names the next point to pick and must go back with the point, or the next
        // pick would skip the first slot.
        EXPECT_EQ(bracket.toothPointCounter, 0);
    }

    // Front teeth take three points (slots 0, 1, 2), posterior ones four (0, 2, 1, 3).
    struct Sequence
    {
        const char* name;
        int32_t bracketNumber;
        std::vector<int> order;
    };
    // The picks go round the top face from (0.1, 0.1) over (0.9, 0.1) and (0.9, 0.9) to (0.1,
    // 0.9). On a posterior tooth the second pick, (0.9, 0.1), is stored in slot 2 and the third in
    // slot 1; a front tooth stores them as they come.
    const Sequence sequences[] = {{"front tooth", 0, {0, 1, 2}}, {"posterior tooth", 3, {0, 2, 1, 3}}};
    const float xs[4] = {101.0f, 109.0f, 109.0f, 101.0f};
    const float ys[4] = {101.0f, 101.0f, 109.0f, 109.0f};
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        ResetHistory();
        bracket.settings = Vreo::Brackets::BracketSettings();
        // The counter belongs to the bracket and not to its settings, so the fresh settings do not
        // reset it. The undo that ends the front tooth sequence leaves it at 2, and the posterior
        // sequence would start in the middle.
        bracket.toothPointCounter = 0;
        bracket.settings.toothIndex = 0;
        // This number decides between three and four points. The tooth index stays 0 in both
        // sequences, because it ties the record to the one cube in the scene.
        bracket.settings.bracketNr = s.bracketNumber;
        for (size_t k = 0; k < s.order.size(); ++k) {
            EXPECT_FALSE(bracket.settings.axisReady) << "no axis before the last point";
            ASSERT_TRUE(document.PickToothMeasuringPoint(TopView(), xs[k], ys[k]));
            ExpectNear(Point((xs[k] - 100.0f) / 10.0f, (ys[k] - 100.0f) / 10.0f, 1.0f),
                       bracket.settings.toothPoints[s.order[k]].point, "slot " + std::to_string(s.order[k]));
        }
        // The last pick sets the counter back to 0, so a further pick would begin a new round of
        // points.
        EXPECT_EQ(bracket.toothPointCounter, 0);
        EXPECT_TRUE(bracket.settings.axisReady);
        EXPECT_TRUE(bracket.IsAxisReady());
        EXPECT_TRUE(bracket.settings.referenceSet[2] && bracket.settings.referenceSet[3]);
        const Vreo::Math::GeometryObjectPoint* t = bracket.settings.toothPoints;
        const Point p[4] = {t[0].point, t[1].point, t[2].point, t[3].point};
        const bool front = s.order.size() == 3;
        // The first axis end is the middle of the first and the last point picked: (0.5, 0.5, 1)
        // for the front tooth, from slots 0 and 2, and (0.1, 0.5, 1) for the posterior one, from
        // slots 0 and 3.
        const Point d0 = front ? (p[0] + p[2]) * 0.5f : (p[0] + p[3]) * 0.5f;
        ExpectNear(d0, bracket.settings.derivedPoints[0].point, "first axis end");
        EXPECT_NEAR((bracket.settings.derivedPoints[1].point - d0).Length(), 15.0f, 1e-4f) << "15 mm axis";
        ExpectNear(p[front ? 2 : 3], bracket.settings.referenceEntries[3].point, "reference point 3");
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), s.order.size()) << "one step per pick";
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(bracket.settings.axisReady) << "undo of the last pick takes the axis back";
        // Undoing the last pick makes it the pending one again. In both orders the last slot
        // number equals the number of picks before it, 2 or 3, so the counter can be compared with
        // the slot.
        EXPECT_EQ(bracket.toothPointCounter, s.order.back());
    }
}

// ---- The ends of the point drags ----

TEST_F(ModelOperationsTest, AMarkedPointFollowsTheMouseFromItsGrabToItsRelease)
{
    AddCube(0x100);
    GeometryObjectPoint marked;
    marked.point = Point(0.5f, 0.5f, 1.0f);
    marked.objectType = 0x100;
    document.parameters.objectPoints = {marked};

    EXPECT_FALSE(document.EndObjectPointDrag()) << "no grab yet";
    // The mouse at (105, 105) is exactly over the mark at (0.5, 0.5, 1). The final true makes the
    // pick a grab, which the moves and the release depend on.
    ASSERT_TRUE(document.PickMarkedPoint(105.0f, 105.0f, TopView(), 0, 0xFFFFF, true));
    EXPECT_TRUE(document.drag.objectPointDrag);
    EXPECT_EQ(document.drag.objectPointIndex, 0);
    document.MoveObjectPoint(102.0f, 103.0f, TopView(), 0, 0xFFFFFFFFu);
    ExpectNear(Point(0.2f, 0.3f, 1.0f), document.parameters.objectPoints[0].point, "moved");
    observer.calls.clear();
    EXPECT_TRUE(document.EndObjectPointDrag());
    EXPECT_EQ(Count(observer.calls, "UpdateComponents"), 1u);
    EXPECT_FALSE(document.drag.objectPointDrag);
    // A grab is noted in two places, drag and dragTargets, and the release has to clear both.
    EXPECT_FALSE(document.dragTargets.markedPointDrag);
    // Without a grab the move is ignored; otherwise the point would go to (0.8, 0.8, 1) and could
    // add a second undo step.
    document.MoveObjectPoint(108.0f, 108.0f, TopView(), 0, 0xFFFFFFFFu);
    ExpectNear(Point(0.2f, 0.3f, 1.0f), document.parameters.objectPoints[0].point, "not moved after the release");
    EXPECT_FALSE(document.EndObjectPointDrag());

    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u) << "one step for the drag";
    HistoryManager::Instance().Undo();
    ExpectNear(Point(0.5f, 0.5f, 1.0f), document.parameters.objectPoints[0].point, "undone");
}

// The drag flags are set by hand, without a pick, so the undo step can only come from the move
// itself, which collects into a pending set that the release commits. In the row without a grab
// the move is ignored, the release answers false and nothing is recorded.
TEST_F(ModelOperationsTest, TheReleaseOfASuperimpositionPointEndsTheDragAndCommitsItsMoves)
{
    AddCube(0x100);
    GeometryObjectPoint grabbed;
    grabbed.point = Point(0.5f, 0.5f, 1.0f);
    grabbed.objectType = 0x100;
    struct Case
    {
        const char* name;
        bool pair;
        bool volume;
        bool ends;
    };
    const Case cases[] = {
        {"no grab", false, false, false},
        {"a model point of a pair", true, false, true},
        {"a volume point", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        document.parameters.firstSuperimpositionPoints = {grabbed};
        document.parameters.secondSuperimpositionPoints = {grabbed};
        document.dragTargets.pairPointDrag = c.pair;
        document.dragTargets.volumePointDrag = c.volume;
        document.dragTargets.pairPointIndex = 0;
        document.MoveSuperimpositionPoint(102.0f, 103.0f, TopView(), 0, 0xFFFFFFFFu);
        observer.calls.clear();
        EXPECT_EQ(document.EndSuperimpositionDrag(), c.ends);
        EXPECT_FALSE(document.dragTargets.pairPointDrag || document.dragTargets.volumePointDrag);
        // The pending set must not outlive the release: a set left here would be picked up by the
        // next drag and mix two drags in one step.
        EXPECT_EQ(document.drag.pendingSet, nullptr);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.ends ? 1u : 0u);
        EXPECT_EQ(Count(observer.calls, "UpdateComponents") > 0, c.ends);
        // After the release the point stays where the drag left it.
        document.MoveSuperimpositionPoint(108.0f, 108.0f, TopView(), 0, 0xFFFFFFFFu);
        ExpectNear(c.ends ? Point(0.2f, 0.3f, 1.0f) : Point(0.5f, 0.5f, 1.0f),
                   document.parameters.firstSuperimpositionPoints[0].point, "after the release");
        if (c.ends) {
            HistoryManager::Instance().Undo();
            ExpectNear(Point(0.5f, 0.5f, 1.0f), document.parameters.firstSuperimpositionPoints[0].point, "undone");
        }
    }
}

// The pick already records the point, so a grab released without a move is one step too. With two
// moves the mouse goes to 102 and then 103, the point ends at x = 0.3, and one undo leads past
// both moves to the grabbed position.
TEST_F(ModelOperationsTest, AGrabbedPairPointMovedTwiceIsOneUndoStep)
{
    AddCube(0x100);
    GeometryObjectPoint grabbed;
    grabbed.point = Point(0.5f, 0.5f, 1.0f);
    grabbed.objectType = 0x100;
    for (int moves : {0, 2}) {
        SCOPED_TRACE(moves);
        ResetHistory();
        document.parameters.firstSuperimpositionPoints = {grabbed};
        ASSERT_TRUE(document.PickPairPoint(105.0f, 105.0f, TopView(), 0, 0xFFFFF, true));
        for (int k = 0; k < moves; ++k)
            document.MoveSuperimpositionPoint(102.0f + k, 103.0f, TopView(), 0, 0xFFFFFFFFu);
        EXPECT_TRUE(document.EndSuperimpositionDrag());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        ExpectNear(moves > 0 ? Point(0.3f, 0.3f, 1.0f) : Point(0.5f, 0.5f, 1.0f),
                   document.parameters.firstSuperimpositionPoints[0].point, "moved");
        HistoryManager::Instance().Undo();
        ExpectNear(Point(0.5f, 0.5f, 1.0f), document.parameters.firstSuperimpositionPoints[0].point, "undone");
    }
    // A later drag without a grabbing press records its moves again.
    ResetHistory();
    // No pick comes first this time, so nothing has recorded the point yet. The move has to do it,
    // which would fail if a mark left by the earlier grabs still told it that the point was
    // recorded.
    document.dragTargets.pairPointDrag = true;
    document.dragTargets.pairPointIndex = 0;
    document.MoveSuperimpositionPoint(102.0f, 103.0f, TopView(), 0, 0xFFFFFFFFu);
    document.EndSuperimpositionDrag();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

// ---- Picking mode and segmentation resets ----

TEST_F(ModelOperationsTest, ResetPickingModeLeavesTheToolAsOneStep)
{
    // Assigned directly, so the history is empty before the call. Mode and picked points are
    // restored by the same single undo at the end.
    document.parameters.interactionMode = 7;
    document.parameters.pickedPoints.resize(2);
    document.ResetPickingMode();
    EXPECT_EQ(document.parameters.interactionMode, 0);
    EXPECT_TRUE(document.parameters.pickedPoints.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.parameters.interactionMode, 7);
    EXPECT_EQ(document.parameters.pickedPoints.size(), 2u);
}

// Adds contours to the document and to its saved maps. The tests tell contours apart by tooth
// index and number of points, so each one gets a length of its own.
class SegmentationResetTest : public ModelOperationsTest
{
protected:
    Vreo::Contours::ToothContour* AddContour(std::map<int32_t, Vreo::Contours::ToothContour*>& map, int32_t tooth,
                                             size_t points)
    {
        auto* contour = new Vreo::Contours::ToothContour(&document);
        contour->SetToothIndex(tooth);
        contour->points.resize(points);
        map[tooth] = contour;
        return contour;
    }

    // Reduces a map to pairs of tooth index and point count. A std::map is walked in key order, so
    // the result can be compared directly with a list written in ascending order; positions of
    // points are not compared.
    static std::vector<std::pair<int32_t, size_t>> Shape(const std::map<int32_t, Vreo::Contours::ToothContour*>& map)
    {
        std::vector<std::pair<int32_t, size_t>> shape;
        for (const auto& entry : map)
            shape.emplace_back(entry.first, entry.second->points.size());
        return shape;
    }
};

// The first saved map is the backup, the second the snapshot. Restoring replaces the whole current
// map: from {0: 5 points, 8: 6 points} the backup gives {0: 3, 24: 4}, so tooth 8 goes away and 24
// appears. Each row ends with an undo, which gives the next one the same start.
TEST_F(SegmentationResetTest, ContoursComeBackFromTheBackupOrTheSnapshotWithUndo)
{
    AddContour(document.toothContours, 0, 5);
    AddContour(document.toothContours, 8, 6);
    AddContour(document.savedContours[0], 0, 3);
    AddContour(document.savedContours[0], 24, 4);
    AddContour(document.savedContours[1], 16, 7);
    using Shape_ = std::vector<std::pair<int32_t, size_t>>;
    const Shape_ before = Shape(document.toothContours);
    struct Case
    {
        const char* name;
        bool snapshot;
        bool ownSet;
        Shape_ after;
    };
    const Case cases[] = {
        {"backup, own step", false, true, {{0, 3}, {24, 4}}},
        {"snapshot, own step", true, true, {{16, 7}}},
        {"backup into the caller's set", false, false, {{0, 3}, {24, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        // With a null set the call makes its own undo step. With a set it only adds its changes
        // there, and the caller decides when they reach the history.
        auto* set = c.ownSet ? nullptr : new HistorySet();
        if (c.snapshot)
            document.RestoreContoursFromSnapshot(set);
        else
            document.RestoreContoursFromBackup(set);
        EXPECT_EQ(Shape(document.toothContours), c.after);
        for (const auto& entry : document.toothContours) {
            // The document must get contours of its own: if it shared a saved one, editing the
            // current contour would change the backup too.
            for (const auto* saved : {&document.savedContours[0], &document.savedContours[1]}) {
                const auto found = saved->find(entry.first);
                EXPECT_TRUE(found == saved->end() || found->second != entry.second) << "copies, not the saved ones";
            }
        }
        if (set != nullptr) {
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
            HistoryManager::Instance().AddSet(set);
        }
        ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Shape(document.toothContours), before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Shape(document.toothContours), c.after);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Shape(document.toothContours), before);
    }
    EXPECT_EQ(Shape(document.savedContours[0]), (Shape_{{0, 3}, {24, 4}})) << "the backup stays";
}

// Restores the objects put aside, empties the contours and sets the state to 2 and the step to 0,
// all as one step. Undo must bring back the tooth object, its contour and both numbers together,
// since they describe one stage of the work.
TEST_F(SegmentationResetTest, ResetSegmentationBringsTheModelBackBeforeTheContouring)
{
    GeometryObject* jaw = AddCube(0x0);
    document.KeepObjectsAside();
    // The segmentation replaced the jaw by its teeth.
    document.objects.clear();
    // Gives up the reference the cleared list had held. The jaw stays alive because
    // KeepObjectsAside came first and savedObjects still refers to it; in the other order the
    // pointer used below could be gone.
    jaw->Release();
    GeometryObject* tooth = AddCube(Geometry::GetObjectTypeOfTooth(0));
    AddContour(document.toothContours, 0, 5);
    document.parameters.segmentationState = 5;
    document.parameters.segmentationStep = 4;

    document.ResetSegmentation(nullptr);
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{jaw}));
    EXPECT_TRUE(document.toothContours.empty());
    EXPECT_EQ(document.parameters.segmentationState, 2);
    EXPECT_EQ(document.parameters.segmentationStep, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(document.savedObjects, (std::vector<GeometryObject*>{jaw})) << "the objects stay put aside";

    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{tooth}));
    EXPECT_EQ(Shape(document.toothContours), (std::vector<std::pair<int32_t, size_t>>{{0, 5}}));
    EXPECT_EQ(document.parameters.segmentationState, 5);
    EXPECT_EQ(document.parameters.segmentationStep, 4);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{jaw}));
    EXPECT_EQ(document.parameters.segmentationState, 2);
    EXPECT_EQ(document.parameters.segmentationStep, 0);
    // Returns to the segmented model so that the run with the caller's set starts from the tooth
    // again. With the only step undone, the undo count is 0 at that point.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{tooth}));

    // Into the caller's set: nothing in the history until the caller adds it.
    auto* set = new HistorySet();
    document.ResetSegmentation(set);
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{jaw}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{tooth}));
}

// With nothing put aside there is no earlier model to restore, so the present objects must stay
// instead of being replaced by an empty list. The contours and the state are still reset, and undo
// brings them back.
TEST_F(SegmentationResetTest, ResetSegmentationWithNothingPutAsideKeepsTheObjects)
{
    GeometryObject* jaw = AddCube(0x0);
    AddContour(document.toothContours, 0, 5);
    document.parameters.segmentationState = 3;
    document.ResetSegmentation(nullptr);
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{jaw}));
    EXPECT_TRUE(document.toothContours.empty());
    EXPECT_EQ(document.parameters.segmentationState, 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.objects, (std::vector<GeometryObject*>{jaw}));
    EXPECT_EQ(document.toothContours.size(), 1u);
    EXPECT_EQ(document.parameters.segmentationState, 3);
}

// ---- Group chain copies ----

TEST_F(ModelOperationsTest, DuplicateGroupChainAnswersTheListItFilled)
{
    // Group 1 lies in group 2 and that in group 3, which has no parent, so a chain started at 1
    // has three members.
    AddGroup(document, 1, 2);
    AddGroup(document, 2, 3);
    AddGroup(document, 3);
    std::vector<Vreo::Geometry::GeometryGroup*> copies;
    std::vector<Vreo::Geometry::GeometryGroup*>& answer = document.DuplicateGroupChain(copies, 1);
    EXPECT_EQ(&answer, &copies);
    ASSERT_EQ(copies.size(), 3u);
    for (size_t i = 0; i < copies.size(); ++i) {
        // The copies get the new ids 4, 5 and 6 and are linked among themselves: 4 points to 5, 5
        // to 6, and 6 to no group. A copy still pointing to group 2 or 3 would tie the new chain
        // to the old one.
        EXPECT_EQ(copies[i]->GetId(), 4 + static_cast<int32_t>(i));
        EXPECT_EQ(copies[i]->GetGroupId(), i + 1 < copies.size() ? 5 + static_cast<int32_t>(i)
                                                                  : Vreo::Geometry::MoveableState::kNoGroup);
    }
    // The copies are in the test's own vector and are deleted by the test, while the three groups
    // added above stay with the document.
    for (auto* copy : copies)
        delete copy;
}

} // namespace
