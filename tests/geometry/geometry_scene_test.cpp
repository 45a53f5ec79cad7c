// Scene, selection and segmentation-state operations of the model document.
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogramitem.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/bigimage.h"
#include "platform/quillet/quillet.h"
#include "support/logcapture.h"
#include "zebris/zebris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Point;
namespace Quillet = Vreo::Platform::Quillet;

// Each test gets its own document, built with a null argument, while the undo history and the
// installed attachment libraries are shared by the whole process. The fixture therefore empties
// the history before and after each test, so the undo counts start from zero, and clears the
// libraries afterwards so that a library pushed by one test can't answer in the next.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override
    {
        // The document member is destroyed after TearDown has run, so the history is emptied while
        // the document its steps refer to still exists.
        DocumentTest::ResetHistory();
        Quillet::InstalledAttachmentLibraries().clear();
    }
    Geometry document{nullptr};
};

// Builds one library with a usable mesh, a mesh with bad vertex numbers and a mesh with a bad
// count, then asks for each by its size value. The three outcomes differ: a full object, an object
// with fewer faces, or null.
TEST_F(SceneTest, AttachmentObjectsAreBuiltFromTheLibraryAndBadAnswersAreRefused)
{
    const MeshFixtures::Mesh tetra = MeshFixtures::Tetrahedron();
    Quillet::AttachmentMesh good;
    // The library mesh is flat: three coordinates per vertex and three vertex numbers per face, so
    // the tetrahedron gives 12 values in each list.
    for (const auto& v : tetra.vertices) {
        good.points.insert(good.points.end(), {v.position.x, v.position.y, v.position.z});
    }
    for (const auto& f : tetra.faces) {
        good.faces.insert(good.faces.end(), {int(f.vertices[0]), int(f.vertices[1]), int(f.vertices[2])});
    }
    // The reported counts are separate fields beside the two lists; here they agree with them.
    good.reportedPointCount = 4;
    good.reportedFaceCount = 4;
    Quillet::AttachmentMesh badFaces = good;
    // Face corners lie in threes, so entry 4 belongs to face 4 / 3 = 1 and entry 9 opens face 3.
    // The vertex numbers run from 0 to 3, which puts both 9 and -1 out of range, one on each side.
    badFaces.faces[4] = 9;  // second face names a missing vertex
    badFaces.faces[9] = -1; // and the fourth
    // The point and face lists stay good in this copy, so its refusal further down can come only
    // from the reported face count.
    Quillet::AttachmentMesh negative = good;
    negative.reportedFaceCount = -3;
    Quillet::AttachmentLibrary library;
    library.number = 2;
    library.attachments = {good, badFaces, negative};
    // Sizes and attachments are parallel lists: 10 stands for the good mesh, 20 for the one with
    // bad faces and 30 for the one with the negative count.
    library.sizes = {10, 20, 30}; // size values, not rows
    Quillet::InstalledAttachmentLibraries().push_back(library);

    // The caller owns the new object, hence the unique_ptr. Creating it doesn't list it in the
    // document, which the check for empty document objects below confirms.
    std::unique_ptr<GeometryObject> object(document.CreateAttachmentObject(2, 10));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetTypeCode(), 0);
    EXPECT_EQ(object->vertexCount, 4u);
    ASSERT_EQ(object->faceCount, 4u);
    EXPECT_EQ(object->vertices[3].position, Point(0, 0, 1));
    EXPECT_EQ(object->faces[0].flags, 1);
    EXPECT_TRUE(document.objects.empty());

    {
        TestSupport::LogCapture log;
        // Single bad faces don't spoil the mesh: 4 faces less the 2 bad ones leave 2, and both
        // drops are reported in one log entry.
        std::unique_ptr<GeometryObject> dropped(document.CreateAttachmentObject(2, 20));
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->faceCount, 2u);
        EXPECT_EQ(log.Count("dropped 2 faces"), 1);
    }
    {
        TestSupport::LogCapture log;
        // A negative count refuses the whole mesh: the answer is null, with a log entry giving
        // both counts.
        EXPECT_EQ(document.CreateAttachmentObject(2, 30), nullptr);
        EXPECT_EQ(log.Count("has 4 vertices and -3 faces"), 1);
    }
    // An unknown library number is answered differently from a bad mesh: the caller gets an object
    // without faces, not null, so a null check alone doesn't tell whether an attachment was found.
    std::unique_ptr<GeometryObject> unknown(document.CreateAttachmentObject(5, 0));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->faceCount, 0u);
}

// The steps build on one another in a single document: no objects, then two loose objects, then
// nested groups, then top-level groups. Changing the order of the steps changes which candidates
// EnsureSelection finds.
TEST_F(SceneTest, EnsureSelectionKeepsAValidSelectionAndOtherwisePicksTheFirstCandidate)
{
    // Empty document: -1 in object mode, one command into the set.
    document.parameters.objectSelectionMode = false;
    // The starting state selects a group that doesn't exist, so the call has something to correct.
    document.parameters.selectedGroupId = 4;
    {
        HistorySet set;
        // The change goes into the set that was passed in. The test counts its commands and
        // doesn't hand the set to the history manager.
        document.EnsureSelection(&set);
        EXPECT_EQ(set.GetCount(), 1u);
        EXPECT_TRUE(document.parameters.objectSelectionMode);
        EXPECT_EQ(document.parameters.selectedObjectId, -1);
    }
    // A listed ungrouped object stays selected.
    DocumentTest::AddObject(document, 0x20005);
    DocumentTest::AddObject(document, 0x20006);
    // The second object is selected on purpose: had EnsureSelection wrongly fallen back to the
    // first candidate, the id would become 0x20005 and the set wouldn't be empty.
    document.parameters.selectedObjectId = 0x20006;
    {
        HistorySet set;
        document.EnsureSelection(&set);
        EXPECT_TRUE(set.IsEmpty());
        EXPECT_EQ(document.parameters.selectedObjectId, 0x20006);
    }
    // An unknown object without groups: the first object.
    document.parameters.selectedObjectId = 0x30000;
    // A null set is accepted and the selection is still corrected.
    document.EnsureSelection(nullptr);
    EXPECT_EQ(document.parameters.selectedObjectId, 0x20005);
    // Groups only inside other (unlisted) groups: the selection stays.
    DocumentTest::AddGroup(document, 7, 40);
    DocumentTest::AddGroup(document, 8, 41);
    // The same unknown id as before now gives another result: with groups present, but none at the
    // top level, the first object is no longer taken. One command is still put into the set
    // although the id stays as it was.
    document.parameters.selectedObjectId = 0x30000;
    {
        HistorySet set;
        document.EnsureSelection(&set);
        EXPECT_EQ(set.GetCount(), 1u);
        EXPECT_TRUE(document.parameters.objectSelectionMode);
        EXPECT_EQ(document.parameters.selectedObjectId, 0x30000);
    }
    // The first visible top-level group is taken; an object in a group is no valid selection.
    DocumentTest::AddGroup(document, 9)->GetState().visible = false;
    DocumentTest::AddGroup(document, 10);
    // The front object is 0x20005, the one selected next. Its membership of group 10 makes that
    // selection invalid, so the document leaves object mode and selects a group.
    document.objects.front()->GetState().groupId = 10;
    document.parameters.selectedObjectId = 0x20005;
    document.EnsureSelection(nullptr);
    EXPECT_FALSE(document.parameters.objectSelectionMode);
    EXPECT_EQ(document.parameters.selectedGroupId, 10);
}

// Clearing in a fresh document must add no step, or each idle call would leave an undo step that
// does nothing.
TEST_F(SceneTest, ClearPickingIsOneUndoStepUnlessNothingIsPicked)
{
    document.ClearPicking();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    document.parameters.polygonPoints = {Point(1, 2, 3)};
    // The value is set away from its default, which is 10 and not 0, so the check below can tell a
    // reset from a plain zeroing.
    document.parameters.polygonValues[0] = 4.0f;
    document.parameters.interactionMode = 26;
    document.ClearPicking();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_TRUE(document.parameters.polygonPoints.empty());
    EXPECT_EQ(document.parameters.polygonValues[0], 10.0f);
    EXPECT_EQ(document.parameters.interactionMode, 0);
    // One Undo must bring back both the mode and the points, which shows that all the changes were
    // recorded together.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.parameters.interactionMode, 26);
    EXPECT_EQ(document.parameters.polygonPoints.size(), 1u);
}

// A region key has effect only if it has a note in the document and at least one face carries it.
// Keys 9 and 4 each meet one half of that condition, key 3 meets both.
TEST_F(SceneTest, RegionFacesOfAKeyBecomePlainInOneUndoStep)
{
    GeometryObject* object = DocumentTest::AddObject(document, 0x20005);
    MeshFixtures::FillObject(*object, MeshFixtures::Cube());
    // The region bit is added to the flags the face already has, and the key is stored beside it
    // in a field of its own. Clearing must reset both.
    object->faces[2].flags |= MeshFace::kRegion;
    object->faces[2].region = 3;
    object->faces[5].flags |= MeshFace::kRegion;
    object->faces[5].region = 4;
    // Indexing creates the entry, so these two lines give keys 3 and 9 a default note. Key 4 gets
    // none, although face 5 carries it.
    document.regions[3];
    document.regions[9];

    document.ClearRegionFaces(9); // no face carries it
    document.ClearRegionFaces(4); // no note of the key
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_EQ(object->faces[5].region, 4);

    document.ClearRegionFaces(3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_EQ(object->faces[2].flags & MeshFace::kRegion, 0);
    EXPECT_EQ(object->faces[2].region, 0);
    // Undo has to restore the bit and the key together; a face with one and not the other would be
    // half a region.
    HistoryManager::Instance().Undo();
    EXPECT_NE(object->faces[2].flags & MeshFace::kRegion, 0);
    EXPECT_EQ(object->faces[2].region, 3);
}

// Plays a segmentation by hand: the jaw is put aside, replaced by a tooth and then restored. The
// checks compare object addresses, so the very same objects must return, not copies of them.
TEST_F(SceneTest, ObjectsPutAsideComeBackWithTheSnapshotContoursInOneStep)
{
    GeometryObject* jaw = DocumentTest::AddObject(document, 0);
    document.KeepObjectsAside();
    // One reference belongs to the document's list, the second to the store of objects put aside.
    EXPECT_EQ(jaw->GetReferenceCount(), 2);
    // Segmenting replaced the jaw by a tooth.
    document.objects.clear();
    // Clearing the list doesn't give back its reference, so the test releases it by hand. The
    // count falls from 2 to 1, and the reference kept aside is what keeps the jaw alive until the
    // restore.
    jaw->Release();
    GeometryObject* tooth = DocumentTest::AddObject(document, 11 << 8);
    EXPECT_FALSE(document.HasSectionedObjects());

    // The set is created with new and not deleted here, since it is handed to the history manager
    // through AddSet. It must be filled by the restore before Undo is called on it.
    HistorySet* set = new HistorySet();
    document.RestoreSegmentationSnapshot(set);
    HistoryManager::Instance().AddSet(set);
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects.front(), jaw);
    EXPECT_EQ(document.parameters.segmentationState, 3);
    // Undo brings back the tooth at its old address, so the tooth has to stay alive while it is
    // out of the document's list.
    HistoryManager::Instance().Undo();
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects.front(), tooth);
}

TEST_F(SceneTest, TransformedCopiesAndReferencePointMeasurements)
{
    GeometryObject source(nullptr, false);
    MeshFixtures::FillObject(source, MeshFixtures::Tetrahedron());
    Vreo::Math::Matrix shift;
    shift.Translate(1, 2, 3);
    std::unique_ptr<GeometryObject> copy(Geometry::CreateTransformedCopy(source, shift));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->faceCount, 4u);
    // The top vertex (0, 0, 1) moved by (1, 2, 3) lands at (1, 2, 4).
    EXPECT_EQ(copy->vertices[3].position, Point(1, 2, 4));

    // The numbers are record indexes, not tooth numbers: 0 is tooth 11 and 24 is tooth 41, as the
    // midline's name below shows. Each x equals its index, so a measured point reveals which
    // record it came from.
    for (int tooth : {0, 24, 5}) {
        auto& record = document.brackets[tooth].settings;
        record.referenceEntries[0].point = Point(float(tooth), 0, 0);
        record.referenceEntries[1].point = Point(float(tooth), 1, 0);
        // Record 5 has coordinates like the others but its flags stay off. It must be skipped,
        // which is why three records give two measurements.
        record.referenceSet[0] = record.referenceSet[1] = tooth != 5;
    }
    EXPECT_TRUE(document.CreateToothWidthMeasurements());
    ASSERT_EQ(document.toothMeasurements.size(), 2u);
    // Width measurements are stored under the record index plus 76, so index 24 is found at 100.
    auto* width = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(document.toothMeasurements.at(24 + 76));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->data.points[1].point, Point(24, 1, 0));
    EXPECT_EQ(width->data.points[1].objectType, Geometry::GetObjectTypeOfTooth(24));
    EXPECT_TRUE(width->data.picked[0] && width->data.picked[1] && width->data.visible);

    auto& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
    // The settings object is shared by the whole process, so the old value is kept and put back
    // after the two calls. That happens before the next ASSERT, which would leave the test early
    // on failure.
    const bool saved = settings.DoFrontMeasurement;
    settings.DoFrontMeasurement = false;
    document.CreateMidlineMeasurement();
    EXPECT_TRUE(document.measurements.empty());
    settings.DoFrontMeasurement = true;
    document.CreateMidlineMeasurement();
    settings.DoFrontMeasurement = saved;
    ASSERT_EQ(document.measurements.size(), 1u);
    auto* midline = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(document.measurements.front());
    ASSERT_NE(midline, nullptr);
    EXPECT_EQ(midline->data.name, L"11-41");
    // The midline joins the first reference point of each of the two records: (24, 0, 0) is entry
    // 0 of index 24, whereas the width above ended at entry 1. It goes into the general
    // measurement list and starts hidden, while the tooth widths start visible.
    EXPECT_EQ(midline->data.points[1].point, Point(24, 0, 0));
    EXPECT_FALSE(midline->data.visible);
}

// Two teeth stand at the same placement, one with a bracket record and one without. No call here
// may move either of them, yet each drag that is carried out must still count as one undo step.
TEST_F(SceneTest, EverySetUpDragIsOneUndoStepAndTeethWithoutTargetChangeStay)
{
    GeometryObject* withRecord = DocumentTest::AddObject(document, 11 << 8);
    GeometryObject* withoutRecord = DocumentTest::AddObject(document, 12 << 8);
    DocumentTest::AddObject(document, 0x20005);
    Vreo::Math::Matrix placed;
    placed.Translate(2, 0, 1);
    withRecord->SetMatrix(placed);
    withoutRecord->SetMatrix(placed);
    // Indexing creates the record of tooth 11; tooth 12 is left without one, and the contact steps
    // below depend on that.
    document.brackets[Geometry::GetToothNumberIndex(11 << 8)];

    // A gap drag without contacts does nothing.
    document.CalculateSetup(11 << 8, 1, 1, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        // Modes 2 and 3 add a step each even though the value is 0 and both matrices stay as they
        // were, which makes 2 steps after the loop.
        document.CalculateSetup(11 << 8, mode, 1, 0.0f);
        EXPECT_EQ(withRecord->GetState().movementMatrix, placed);
        EXPECT_EQ(withoutRecord->GetState().movementMatrix, placed);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);

    // With contacts the pair whose contact starts at the tooth is moved along
    // the arch as one undo step (12 has no record, so nothing moves), and the
    // contacts are computed again (none: 12 has no record).
    auto& contacts = document.parameters.toothContacts;
    contacts.contacts.resize(2);
    // The index maps a pair of teeth to its place in the contact list. The wanted pair 11-12 is
    // deliberately second, so taking the first contact would pick 12-13, which doesn't start at
    // the dragged tooth.
    contacts.contactIndex[{12 << 8, 13 << 8}] = 0;
    contacts.contactIndex[{11 << 8, 12 << 8}] = 1;
    document.CalculateSetup(11 << 8, 1, 1, 0.75f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3u);
    EXPECT_EQ(withRecord->GetState().movementMatrix, placed);
    EXPECT_EQ(withoutRecord->GetState().movementMatrix, placed);
    // The old contacts are dropped by the recomputation, both the list and its index; if one were
    // left filled, the index would point at contacts that are gone.
    EXPECT_TRUE(contacts.contacts.empty());
    EXPECT_TRUE(contacts.contactIndex.empty());
}

// Screen = model / 100, so an arm of 21.5 spans 0.215 on the screen.
Vreo::Math::Matrix SmallView()
{
    Vreo::Math::Matrix view;
    view.Scale(0.01f, 0.01f, 0.01f);
    return view;
}

TEST_F(SceneTest, DragTargetsFollowTheirOrderOfPrecedence)
{
    using Vreo::Geometry::DragTargetState;
    const auto view = SmallView();
    GeometryObject* tooth = DocumentTest::AddObject(document, 11 << 8);
    tooth->GetState().visible = true;
    document.parameters.objectSelectionMode = true;
    document.parameters.selectedObjectId = 11 << 8;
    document.display.segmentationShown = true;
    document.display.renderFlag = true;
    auto& toothRecord = document.brackets[0].settings;
    // On the screen these two points lie at (0.05, 0.25) and (0.4, 0.2). The rows below place the
    // cursor on their arms, not on the points.
    toothRecord.referenceEntries[0].point = Point(5, 25, 0);
    toothRecord.referenceEntries[1].point = Point(40, 20, 0);
    toothRecord.referenceSet[0] = toothRecord.referenceSet[1] = true;

    struct Case
    {
        const char* name;
        int rayPoints;
        float x, y;
        bool hit;
        int kind, index, part;
    };
    // Part 1 is an x arm and part 2 a y arm. The cursor (0, 0.25) stands for model point (0, 25):
    // 15 below the first ray point (0, 40), so on its y arm, and 5 left of the reference point (5,
    // 25), so on its x arm. With three ray points the ray point wins; with two, the same cursor
    // finds the reference point.
    const Case cases[] = {
        {"two ray points are no target", 2, 0.1f, 0.4f, false, 0, 0, 0},
        {"third ray point's y arm", 3, 0.3f, 0.3f, true, DragTargetState::kRayPoint, 2, 2},
        {"on the first ray point, where its arms end", 3, 0.0f, 0.4f, false, 0, 0, 0},
        {"second reference point's x arm", 3, 0.38f, 0.2f, true, DragTargetState::kReferencePoint, 1, 1},
        {"ray point over the reference point", 3, 0.0f, 0.25f, true, DragTargetState::kRayPoint, 0, 2},
        {"the reference point without three ray points", 2, 0.0f, 0.25f, true, DragTargetState::kReferencePoint, 0, 1},
        {"nothing", 3, -0.8f, -0.8f, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.pickedPoints = {Point(0, 40, 0), Point(-50, -50, 0), Point(30, 40, 0)};
        document.parameters.pickedPoints.resize(static_cast<size_t>(c.rayPoints));
        // The odd values show that a pick clears the old target itself, even when it finds
        // nothing.
        document.dragTargets.kind = 99;
        document.dragTargets.part = 99;
        // With true as the last argument the call only tests: it gives the same answer as a real
        // pick, but kind and part are left at 0. The second call, with false, records the target.
        ASSERT_EQ(document.PickDragTarget(c.x, c.y, view, 100, 100, true), c.hit);
        EXPECT_EQ(document.dragTargets.kind, 0);
        EXPECT_EQ(document.dragTargets.part, 0);
        ASSERT_EQ(document.PickDragTarget(c.x, c.y, view, 100, 100, false), c.hit);
        if (c.hit) {
            EXPECT_EQ(document.dragTargets.kind, c.kind);
            EXPECT_EQ(document.dragTargets.index, c.index);
            EXPECT_EQ(document.dragTargets.part, c.part);
        }
    }
}

// Everything that can be dragged lies under the cursor (0, 0.05); each row
// switches off what the row before found, so the next in the order answers.
TEST_F(SceneTest, EveryDragTargetUnderTheCursorTakesItsTurnInTheOrder)
{
    using Vreo::Geometry::DragTargetState;
    const auto view = SmallView();
    const float x = 0.0f, y = 0.05f;
    GeometryObject* tooth = DocumentTest::AddObject(document, 11 << 8);
    // The cube runs from -10 to 10 on each axis, so the cursor, model point (0, 5), lies on the
    // tooth. The tooth comes last in the order and answers only once everything else is off.
    MeshFixtures::FillObject(*tooth, MeshFixtures::Cube(20, Point(-10, -10, -10)));
    tooth->GetState().visible = true;
    document.parameters.selectedObjectId = 11 << 8;
    document.parameters.contourTooth = 0;
    document.toothContours[0] = new Vreo::Contours::ToothContour(&document);
    auto& record = document.brackets[0].settings;
    record.referenceEntries[0].point = Point(0, 10, 0); // its y arm of 7 passes the cursor
    // The second reference point is kept far from the cursor, so each record can answer only with
    // index 0.
    record.referenceEntries[1].point = Point(80, 80, 0);
    record.referenceSet[0] = record.referenceSet[1] = true;
    document.display.renderFlag = true;
    document.parameters.articulatorReferencePoint = Point(0, 15, 0); // its y arm of 21.5 passes the cursor
    // Counted from the last note: the one at the cursor is position 1.
    document.regions[1].position = Point(x, y, 0);
    document.regions[1].text = L"note";
    document.regions[1].shown = true;
    document.regions[2].position = Point(0.9f, -0.9f, 0);
    document.regions[2].text = L"far";
    document.regions[2].shown = true;
    auto* picture = new Vreo::Images::InternalImage(-1);
    document.pictures.push_back(picture);
    document.parameters.sideXRayIndex = 0;
    picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(&document);
    picture->cephalometry->points.resize(2);
    // Both points share one place on the picture. The first isn't placed, so a correct pick has to
    // pass over it and answer index 1.
    picture->cephalometry->points[0].position = Point(0, 5, 2); // not placed
    picture->cephalometry->points[1].position = Point(0, 5, 2);
    picture->cephalometry->points[1].placed = true;
    // The picture lies in the plane z = 2 and covers -10 to 10 in x and y, so the cursor meets it
    // at (0, 5, 2), exactly where the cephalometric points are.
    const Point corners[4] = {Point(-10, -10, 2), Point(10, -10, 2), Point(10, 10, 2), Point(-10, 10, 2)};
    document.GetXRayPlaneRecord().SetCorners(corners);
    document.setup.stepRecord.step = 1000;

    struct Case
    {
        const char* name;
        int rayPoints;
        bool articulator, jawMotion, notes, segmentation;
        int32_t state;
        bool cephalometry, shift, control;
        bool hit;
        int kind, index, part;
        // For the cephalometric point and the selected tooth, kind and part are written even by a
        // call that only tests. For the other targets such a call leaves both at 0.
        bool recordedWhenTesting;
    };
    // State 3 lets the contour tooth's record answer, state 5 the selected tooth's. The same tooth
    // then answers for itself only in state 5 and with exactly one key held: Shift gives part 1,
    // Control part 2, and its index is the object code instead of a list position.
    const Case cases[] = {
        {"ray point first", 3, true, true, true, true, 3, true, true, false, true, DragTargetState::kRayPoint, 0, 2,
         false},
        {"then the incisal point with a jaw motion", 2, true, true, true, true, 3, true, true, false, true,
         DragTargetState::kArticulatorPoint, 2, 2, false},
        {"not without one: then the note", 2, true, false, true, true, 3, true, true, false, true,
         DragTargetState::kRegionNote, 1, 0, false},
        {"then the contour tooth's record", 2, false, false, false, true, 3, true, true, false, true,
         DragTargetState::kContourReferencePoint, 0, 2, false},
        {"then the selected tooth's record", 2, false, false, false, true, 5, true, true, false, true,
         DragTargetState::kReferencePoint, 0, 2, false},
        {"then the cephalometric point", 2, false, false, false, false, 5, true, true, false, true,
         DragTargetState::kCephalometryPoint, 1, 0, true},
        {"then the selected tooth with Shift", 2, false, false, false, false, 5, false, true, false, true,
         DragTargetState::kSelectedTooth, 11 << 8, 1, true},
        {"with Control", 2, false, false, false, false, 5, false, false, true, true,
         DragTargetState::kSelectedTooth, 11 << 8, 2, true},
        {"not with both keys", 2, false, false, false, false, 5, false, true, true, false, 0, 0, 0, false},
        {"not before segmentation", 2, false, false, false, false, 3, false, true, false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.pickedPoints = {Point(0, 15, 0), Point(-60, -60, 0), Point(60, -60, 0)};
        // Cutting the list to two points switches the ray points off as a target, since they need
        // all three. The list is refilled for each row before it is cut.
        document.parameters.pickedPoints.resize(static_cast<size_t>(c.rayPoints));
        document.interaction.articulatorDisplay = c.articulator;
        document.virtualArticulator.reset(c.jawMotion ? new Vreo::Zebris::Zebris() : nullptr);
        document.display.notesShown = c.notes;
        document.display.segmentationShown = c.segmentation;
        document.parameters.segmentationState = c.state;
        document.display.cephalometryShown = c.cephalometry;
        document.drag.shiftHeld = c.shift;
        document.drag.controlHeld = c.control;

        document.dragTargets.kind = 99;
        document.dragTargets.part = 99;
        // A miss clears kind and part but leaves the index alone, so 99 has to survive it. A
        // reader of the index must therefore check the kind first.
        document.dragTargets.index = 99;
        ASSERT_EQ(document.PickDragTarget(x, y, view, 100, 100, true), c.hit);
        EXPECT_EQ(document.dragTargets.kind, c.recordedWhenTesting ? c.kind : 0);
        EXPECT_EQ(document.dragTargets.part, c.recordedWhenTesting ? c.part : 0);
        document.dragTargets.index = 99;
        ASSERT_EQ(document.PickDragTarget(x, y, view, 100, 100, false), c.hit);
        EXPECT_EQ(document.dragTargets.kind, c.kind);
        EXPECT_EQ(document.dragTargets.part, c.part);
        EXPECT_EQ(document.dragTargets.index, c.hit ? c.index : 99);
    }
}

// A plate of two faces over z = 0 turned to the viewer, as tooth 11.
GeometryObject* AddPlate(Geometry& document)
{
    MeshFixtures::Mesh plate;
    plate.AddVertex(Point(-20, -20, 0));
    plate.AddVertex(Point(20, -20, 0));
    plate.AddVertex(Point(20, 20, 0));
    plate.AddVertex(Point(-20, 20, 0));
    // Face 0 is the half with y < x and face 1 the other half. OnPlate chooses its face index by
    // the same rule, so the order of these two calls must not be swapped.
    plate.AddFace(0, 1, 2); // below the diagonal y = x
    plate.AddFace(0, 2, 3);
    // The normals are set by hand to point along +z, which is what makes the plate face the
    // viewer.
    for (auto& face : plate.faces)
        face.normal = Point(0, 0, 1);
    GeometryObject* object = DocumentTest::AddObject(document, 11 << 8);
    MeshFixtures::FillObject(*object, plate);
    object->GetState().visible = true;
    return object;
}

Vreo::Math::GeometryObjectPoint OnPlate(float x, float y)
{
    Vreo::Math::GeometryObjectPoint p;
    p.point = Point(x, y, 0);
    p.objectType = 11 << 8;
    // Points on the diagonal go to face 1, for example (-15, -15); both faces share that edge, so
    // either would hold them.
    p.faceIndex = y < x ? 0 : 1;
    return p;
}

// The measurement, plane, guide line, macro item and contour points all lie
// under the cursor (0, 0.05); each row hides what the row before found.
TEST_F(SceneTest, MeasurementElementsAndContourPointsTakeTheirTurnInTheOrder)
{
    namespace M = Vreo::Measurements;
    const auto view = SmallView();
    const float x = 0.0f, y = 0.05f;
    AddPlate(document);
    // The first point appears at (0, 0.05), right under the cursor, the second at (-0.15, -0.15).
    // Each element gets the far one in its first place, so a hit has to name the right index as
    // well as the right element.
    const auto at = OnPlate(0, 5);
    const auto far = OnPlate(-15, -15);

    // The constructor takes the first point; the second is set by hand and has to be marked as
    // picked too. The expected index is therefore 1.
    auto* measurement = new M::PointToPointMeasurement(&document, L"m", far, 0);
    measurement->data.points[1] = at;
    measurement->data.picked[1] = true;
    document.measurements.push_back(measurement);
    auto* plane = new M::CustomPlane();
    plane->data.owner = &document;
    plane->data.points[0] = far;
    plane->data.points[2] = at;
    // Slot 1 stays unset between two set slots, so the hit on slot 2 shows that the index counts
    // slots and not the points that are set.
    plane->data.pointSet[0] = plane->data.pointSet[2] = true;
    document.customPlanes.push_back(plane);
    document.guideLines.push_back(new M::GuideLine(&document, L"far", far));
    document.guideLines.push_back(new M::GuideLine(&document, L"g", at));
    auto program = std::make_unique<M::MacroProgram>(document.macroPrograms.get(), L"p");
    // The item receives the plain pointer from program.get(). It stays valid after the program is
    // moved into the list, since moving a unique_ptr doesn't move the object it owns.
    program->items.push_back(
        std::make_unique<M::MacroProgramItem>(program.get(), new M::PointToPointMeasurement(&document, L"i", at, 0)));
    document.macroPrograms->programs.push_back(std::move(program));
    document.macroPrograms->currentProgram = 0;
    document.macroPrograms->currentItem = 0;
    // Tooth 0's contour misses; tooth 3's second point is under the cursor.
    Vreo::Contours::ToothContour* contour3 = nullptr;
    for (int32_t tooth : {0, 3}) {
        auto* contour = new Vreo::Contours::ToothContour(&document);
        contour->SetToothIndex(tooth);
        contour->points = {far, tooth == 3 ? at : far};
        document.toothContours[tooth] = contour;
        // Overwritten on each pass, so after the loop it holds the last contour, that of index 3.
        contour3 = contour;
    }
    document.display.segmentationShown = true;
    document.parameters.segmentationState = 2;

    struct Case
    {
        const char* name;
        bool first, second;
        bool measurementShown, planeShown, firstLineShown, secondLineShown;
        bool upperJaw;
        bool hit;
        int kind, list, index;
    };
    // Kinds 1, 2, 5, 6 and 7 are measurement, plane, guide line, macro item and contour point. In
    // the contour row the other elements are visible in themselves, but both group flags are off,
    // which hides them all. For guide lines the list field is the line's position, 1, and the
    // index its point, 0.
    const Case cases[] = {
        {"the current measurement first", true, false, true, true, true, true, true, true, 1, 0, 1},
        {"then the current plane", true, false, false, true, true, true, true, true, 2, 0, 2},
        {"then the guide line after one that misses", true, false, false, false, false, true, true, true, 5, 1, 0},
        {"the guide lines also with the second flag", false, true, false, false, false, true, true, true, 5, 1, 0},
        {"then the macro item", false, true, false, false, false, false, true, true, 6, 0, 0},
        {"then the second contour, past the one that misses", false, false, true, true, true, true, true, true, 7, 0,
         0},
        {"not while the upper jaw is off", false, false, true, true, true, true, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.display.measurementsShown[0] = c.first;
        document.display.measurementsShown[1] = c.second;
        measurement->data.visible = c.measurementShown;
        plane->data.visible = c.planeShown;
        document.guideLines[0]->data.visible = c.firstLineShown;
        document.guideLines[1]->data.visible = c.secondLineShown;
        // The current item is set only in the rows with the second flag; -1 means that no item is
        // current.
        document.macroPrograms->currentItem = c.second ? 0 : -1;
        document.display.renderOptions[0] = c.upperJaw;
        document.parameters.contourTooth = 99999;
        // The history is emptied per row, so the count after the committed pick is 0 or 1 whatever
        // the rows before did.
        DocumentTest::ResetHistory();

        document.dragTargets.elementKind = 99;
        ASSERT_EQ(document.PickMeasurementElement(x, y, view, false), c.hit);
        // Here a call without commit leaves the old target untouched, unlike PickDragTarget, which
        // clears it. With commit a miss sets the kind to 0.
        EXPECT_EQ(document.dragTargets.elementKind, 99);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        ASSERT_EQ(document.PickMeasurementElement(x, y, view, true), c.hit);
        EXPECT_EQ(document.dragTargets.elementKind, c.kind);
        // The drag to come is one undo step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.hit ? 1u : 0u);
        if (c.kind == 7) {
            // The press keeps the contour tooth; the drag's first move takes it.
            EXPECT_EQ(document.parameters.contourTooth, 99999);
            EXPECT_EQ(document.dragTargets.pickedContourTooth, 3);
            EXPECT_EQ(document.dragTargets.pickedContourPoint, 1);
            // The move is made at the same cursor position as the press. It makes contour tooth 3
            // the current one and leaves the point where it was.
            EXPECT_TRUE(document.MoveGeometryObjectPoint(x, y, view, 0, 0xFFFFFFFFu));
            EXPECT_EQ(document.parameters.contourTooth, 3);
            EXPECT_EQ(document.GetFocusedTooth(), 3);
            EXPECT_EQ(contour3->points[1].point, at.point) << "the first move drags nothing";
        } else if (c.hit) {
            EXPECT_EQ(document.dragTargets.elementList, c.list);
            EXPECT_EQ(document.dragTargets.elementIndex, c.index);
        }
    }
}

TEST_F(SceneTest, ContourPointPicksInModes19And20InsertOrRemoveThePointAsOneStep)
{
    const auto view = SmallView();
    AddPlate(document);
    auto* contour = new Vreo::Contours::ToothContour(&document);
    contour->SetToothIndex(0);
    document.toothContours[0] = contour;
    document.display.segmentationShown = true;
    // The middle point is on face 0 and the first on face 1, so the contour crosses the plate's
    // diagonal.
    const std::vector<Vreo::Math::GeometryObjectPoint> points = {OnPlate(0, 5), OnPlate(8, 4), OnPlate(0, -15)};

    // Mode 20 on the second point removes it.
    contour->points = points;
    document.parameters.interactionMode = 20;
    // The cursor (0.08, 0.04) is the second point, (8, 4). Once it is removed the mode falls back
    // to 0 and the picked point is -1, so no drag can start on a point that is gone.
    ASSERT_TRUE(document.PickMeasurementElement(0.08f, 0.04f, view, true));
    EXPECT_EQ(document.parameters.interactionMode, 0);
    EXPECT_EQ(document.dragTargets.pickedContourPoint, -1);
    ASSERT_EQ(contour->points.size(), 2u);
    EXPECT_EQ(contour->points[1].point, Point(0, -15, 0));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(contour->points.size(), 3u);
    EXPECT_EQ(contour->points[1].point, Point(8, 4, 0));

    // Mode 19 on the first point: its previous neighbour (the last point) is
    // the farther one, so the new point is walked halfway towards it across
    // the diagonal and comes before it.
    DocumentTest::ResetHistory();
    contour->points = points;
    document.parameters.interactionMode = 19;
    // From (0, 5) the last point (0, -15) is 20 away and the next one (8, 4) about 8, so the way
    // back is the longer. Half of 20 leads to (0, -5), which is on face 0 because y < x there. The
    // new point takes index 0 and the pressed one moves to 1.
    ASSERT_TRUE(document.PickMeasurementElement(0.0f, 0.05f, view, true));
    EXPECT_EQ(document.parameters.interactionMode, 0);
    ASSERT_EQ(contour->points.size(), 4u);
    EXPECT_NEAR(contour->points[0].point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(contour->points[0].point.y, -5.0f, 1e-4f);
    EXPECT_EQ(contour->points[0].faceIndex, 0);
    EXPECT_EQ(contour->points[1].point, Point(0, 5, 0));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(contour->points.size(), 3u);
    // Redo must insert the point again, so the step has to keep the new contour as well as the old
    // one.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(contour->points.size(), 4u);

    // Off the points nothing is removed and the mode stays.
    contour->points = points;
    document.parameters.interactionMode = 20;
    // The cursor stands for (30, 30), beyond the plate's edge at 20. The mode survives a miss, so
    // the user can press again without choosing the command anew.
    EXPECT_FALSE(document.PickMeasurementElement(0.3f, 0.3f, view, true));
    EXPECT_EQ(document.parameters.interactionMode, 20);
    EXPECT_EQ(contour->points.size(), 3u);
}

// Closed contours' points lie closer together than a press's reach (a unit
// here), those of neighbouring teeth too: the press takes the point nearest
// to it, of whichever contour, not the first one within reach.
TEST_F(SceneTest, APressTakesTheContourPointNearestToIt)
{
    const auto view = SmallView();
    AddPlate(document);
    for (const int32_t tooth : {0, 1}) {
        auto* contour = new Vreo::Contours::ToothContour(&document);
        contour->SetToothIndex(tooth);
        // The three points lie at x = 0 and 0.6 on the first contour and x = -0.7 on the second,
        // all at y = 5, so a press between them has several within its reach of one unit.
        contour->points = tooth == 0 ? std::vector<Vreo::Math::GeometryObjectPoint>{OnPlate(0, 5), OnPlate(0.6f, 5)}
                                     : std::vector<Vreo::Math::GeometryObjectPoint>{OnPlate(-0.7f, 5)};
        document.toothContours[tooth] = contour;
    }
    document.display.segmentationShown = true;
    document.parameters.segmentationState = 2;
    const struct
    {
        const char* name;
        float x;
        int32_t tooth, point;
    } cases[] = {
        {"the second point of the first contour, nearer than its first", 0.4f, 0, 1},
        {"the first point, nearest", 0.1f, 0, 0},
        {"the other tooth's point, nearer than the first contour's", -0.45f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::ResetHistory();
        // The row's x is in model units; the factor 0.01 is the view's scale.
        ASSERT_TRUE(document.PickMeasurementElement(c.x * 0.01f, 0.05f, view, true));
        EXPECT_EQ(document.dragTargets.elementKind, 7);
        EXPECT_EQ(document.dragTargets.pickedContourTooth, c.tooth);
        EXPECT_EQ(document.dragTargets.pickedContourPoint, c.point);
        EXPECT_EQ(document.dragTargets.pickedContour, document.GetContourOfTooth(c.tooth));
    }
}

TEST_F(SceneTest, CustomPlaneHandlesNeedTwoPointsBeyondThePointsThemselves)
{
    const auto view = SmallView();
    // The plane 12y + 5z = 0 through both points; the normal's tip stands at
    // (20, 12, 5) over the centroid (20, 0, 0).
    document.parameters.customPlaneNormal = Point(0, 12, 5);
    struct Case
    {
        const char* name;
        int points;
        float x, y;
        bool hit;
        int handle, ring;
    };
    // The angle is 45 degrees and the ring's radius 0.05 on the screen, so the cursor stands about
    // 0.0354 right of and above the centroid at (0.2, 0). The row for a single point uses the same
    // offset about that point.
    const float c45 = 0.2f + 0.05f * std::cos(0.785398f), s45 = 0.05f * std::sin(0.785398f);
    const Case cases[] = {
        {"the only point", 1, 0.0f, 0.0f, true, 0, 0},
        {"no ring about a single point", 1, 0.035355f, 0.035355f, false, 0, 0},
        {"no normal over a single point", 1, 0.0f, 0.12f, false, 0, 0},
        {"the second point", 2, 0.4f, 0.0f, true, 1, 0},
        {"the centroid of two", 2, 0.2f, 0.0f, true, 2, 0},
        {"the z ring about it", 2, c45, s45, true, 4, 32},
        {"the normal's tip", 2, 0.2f, 0.12f, true, 3, 0},
        {"nothing", 2, -0.5f, 0.5f, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.customPlanePoints = {Point(0, 0, 0), Point(40, 0, 0)};
        document.parameters.customPlanePoints.resize(static_cast<size_t>(c.points));
        DocumentTest::ResetHistory();
        document.dragTargets.planeDrag = true;
        document.dragTargets.planeRing = 99;
        // The pick works with a ray in model units: it starts at z = -50 behind the cursor's model
        // position and runs along +z, so it passes through the handles at any depth in front of
        // it.
        const Point origin(c.x * 100, c.y * 100, -50);
        const Point along(0, 0, 1);
        ASSERT_EQ(document.PickPlaneHandle(view, origin, along, false), c.hit);
        EXPECT_TRUE(document.dragTargets.planeDrag); // only a committed pick changes the drag
        // The ring is written even without commit, so it can be used to highlight what is under
        // the cursor, and a miss or a hit on another handle sets it back to 0.
        EXPECT_EQ(document.dragTargets.planeRing, c.ring);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        ASSERT_EQ(document.PickPlaneHandle(view, origin, along, true), c.hit);
        // A committed miss also counts as an answer: it switches off the drag flag that was set
        // before, and adds no undo step.
        EXPECT_EQ(document.dragTargets.planeDrag, c.hit);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(document.dragTargets.planeHandle, c.handle);
        }
        if (c.ring != 0) {
            EXPECT_TRUE(document.dragTargets.planeRotating);
            EXPECT_NEAR(document.dragTargets.planeStartAngle, 45.0f, 1.0f);
            // A rotation starts with both angles equal and a turn of 0, so the plane doesn't jump
            // when the ring is grabbed.
            EXPECT_EQ(document.dragTargets.planeAngle, document.dragTargets.planeStartAngle);
            EXPECT_EQ(document.dragTargets.planeRotation, 0.0f);
        }
    }
}

TEST_F(SceneTest, SelectionHandleCodesComeInTheirPrecedenceBehindTheirGates)
{
    Vreo::Math::Matrix top;
    // The arrow has a length of 20, and 20 * 0.025 = 0.5.
    top.Scale(0.025f, 0.025f, 0.025f); // the sagittal arrow runs from (0, 0) to (0.5, 0)
    GeometryObject* tooth = DocumentTest::AddObject(document, 11 << 8);
    tooth->GetState().visible = true;
    tooth->axes.sagittal = Point(20, 0, 0);
    tooth->axes.coronal = Point(0, 20, 0);
    tooth->axes.axial = Point(0, 0, 20);
    auto* group = DocumentTest::AddGroup(document, 5);
    group->axes = tooth->axes;
    // The group itself holds no mesh, so without this member there would be nothing to judge its
    // movability by.
    DocumentTest::AddObject(document, 12 << 8, 5); // a group is movable by its first member
    document.parameters.manipulationModes[0] = true;
    document.parameters.selectedObjectId = 11 << 8;
    // Both ids are set at once; the selection mode in each row decides whether the object's or the
    // group's handles are tested.
    document.parameters.selectedGroupId = 5;

    struct Case
    {
        const char* name;
        bool objectMode;
        int32_t handleMode;
        int rayPoints;
        bool arches;
        float x, y;
        uint32_t code;
    };
    // The point (0.3, 0.4) is 0.5 from the centre, which is the arrow's length on the screen, and
    // so lies on the ring turning about the axis that faces the viewer; the answer is that axis's
    // code, 4. For the group, handle mode 1 answers with the ring and mode 2 with the arrow, while
    // the object's arrow already answers in mode 1.
    const Case cases[] = {
        {"the object's arrow", true, 1, 0, false, 0.25f, 0.0f, 1},
        {"no handle shown", true, 0, 0, false, 0.25f, 0.0f, 0},
        {"three ray points", true, 1, 3, false, 0.25f, 0.0f, 0},
        {"arches shown", true, 1, 0, true, 0.25f, 0.0f, 0},
        {"the group's ring reduced to its axis", false, 1, 0, false, 0.3f, 0.4f, 4},
        {"the group's arrow", false, 2, 0, false, 0.25f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.objectSelectionMode = c.objectMode;
        // Only the number of ray points matters here: three of them block the handles, whatever
        // their position.
        document.parameters.pickedPoints.assign(static_cast<size_t>(c.rayPoints), Point());
        document.display.archesShown = c.arches;
        EXPECT_EQ(document.HitTestSelectionHandles(top, c.x, c.y, c.handleMode, false), c.code);
    }
}

TEST_F(SceneTest, ModifierKeysSetTheManipulationFlags)
{
    // The two variables are static so that the lambda can use them without a capture, and each row
    // changes what it reports by assigning to them.
    static bool control = false;
    static bool shift = false;
    Geometry::SetModifierKeysFunction([](bool& c, bool& s) {
        c = control;
        s = shift;
    });
    struct Case
    {
        bool control, shift;
        bool firstBefore, secondBefore;
        bool first, second;
    };
    // The columns are the two keys, the two flags before and the two flags after. No key sets the
    // flags to (true, false), both keys to (false, true). With one key held each flag keeps its
    // value, even the pair (true, true), which neither of the other cases produces.
    const Case cases[] = {
        {false, false, false, false, true, false}, // neither held
        {true, true, true, false, false, true},    // both held
        {true, false, false, false, false, false}, // one held changes nothing
        {false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        control = c.control;
        shift = c.shift;
        document.parameters.manipulationModes[0] = c.firstBefore;
        document.parameters.manipulationModes[1] = c.secondBefore;
        document.HandleModifierKeys();
        EXPECT_EQ(document.parameters.manipulationModes[0], c.first) << c.control << c.shift;
        EXPECT_EQ(document.parameters.manipulationModes[1], c.second) << c.control << c.shift;
    }
    // The function is set on the class and not on this document, so it has to be taken away again,
    // or later tests would read these two variables.
    Geometry::SetModifierKeysFunction(nullptr);
}

// The point, the contour point and the end of the help line lie 5 units from the picture's centre
// in different directions, so each cursor position can meet just one of them.
TEST_F(SceneTest, CephalometryElementsOnThePictureAnswerByTheLineFlag)
{
    const auto view = SmallView();
    auto* picture = new Vreo::Images::InternalImage(-1);
    document.pictures.push_back(picture);
    document.parameters.sideXRayIndex = 0;
    picture->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(&document);
    auto& cephalometry = *picture->cephalometry;
    cephalometry.points.resize(1);
    cephalometry.points[0].position = Point(0, 5, 2);
    cephalometry.points[0].placed = true;
    cephalometry.contours.resize(1);
    cephalometry.contours[0].points.resize(1);
    cephalometry.contours[0].points[0].position = Point(-5, 0, 2);
    cephalometry.helpLines.resize(1);
    cephalometry.helpLines[0].second = Point(5, 0, 2);
    // The help line's second end is marked as set; its first end is left at its default.
    cephalometry.helpLines[0].secondEnd = true;
    const Point corners[4] = {Point(-10, -10, 2), Point(10, -10, 2), Point(10, 10, 2), Point(-10, 10, 2)};
    document.GetXRayPlaneRecord().SetCorners(corners);
    document.display.cephalometryShown = true;

    struct Case
    {
        const char* name;
        int32_t mode;
        float x, y;
        int line;
        int answer;
    };
    // The line value chooses what is looked for: 0 finds points and answers 1, 1 finds help line
    // ends and answers 8, 2 finds contour points and answers 16. The last row's cursor stands for
    // (50, 50), well outside the picture's corners at 10.
    const Case cases[] = {
        {"a contour point, line flag 2", 33, -0.05f, 0.0f, 2, 16},
        {"a contour point without the flag", 33, -0.05f, 0.0f, 0, 0},
        {"a help line end with the flag", 33, 0.05f, 0.0f, 1, 8},
        {"not without it", 33, 0.05f, 0.0f, 0, 0},
        {"a point without the flag", 33, 0.0f, 0.05f, 0, 1},
        {"not with it", 33, 0.0f, 0.05f, 1, 0},
        {"only in mode 33", 34, -0.05f, 0.0f, 2, 0},
        {"off the picture", 33, 0.5f, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document.parameters.interactionMode = c.mode;
        Geometry::CephalometryPick pick;
        pick.view = view;
        pick.x = c.x;
        pick.y = c.y;
        pick.line = c.line;
        EXPECT_EQ(document.PickCephalometryElement(pick), c.answer);
    }
}

// A point on a new object of the code that stands 10 further along x.
Vreo::Math::GeometryObjectPoint PointOnMovedObject(Geometry& document, int32_t code, const Point& point)
{
    // Each call adds another object to the document, so a second point on the same object has to
    // be made by copying the first.
    GeometryObject* object = DocumentTest::AddObject(document, code);
    Vreo::Math::Matrix moved;
    moved.Translate(10, 0, 0);
    object->SetMatrix(moved);
    Vreo::Math::GeometryObjectPoint onObject;
    // The point is kept in the object's own coordinates. The matrix adds 10 to x, so (0, 30, 0) is
    // seen at (0.1, 0.3).
    onObject.point = point;
    onObject.objectType = code;
    return onObject;
}

TEST_F(SceneTest, PairPointsAreTestedInTheirIdRangeAndACommittedHitIsOneStep)
{
    const auto view = SmallView();
    const Vreo::Math::GeometryObjectPoint first = PointOnMovedObject(document, 0x20005, Point(0, 0, 0));
    Vreo::Math::GeometryObjectPoint second = first;
    second.point = Point(0, 30, 0);
    document.parameters.firstSuperimpositionPoints = {first, second};

    // The first point is at (0, 0) in its object's coordinates but appears at (0.1, 0) on the
    // screen.
    EXPECT_FALSE(document.PickPairPoint(0.0f, 0.0f, view, 0, 0xFFFFF, true)); // the object moved it away
    EXPECT_FALSE(document.PickPairPoint(0.1f, 0.3f, view, 0, 0x20004, true)); // outside the id range
    // Both limits belong to the range: with lowest and highest equal to the object's own code the
    // point is still found. Without commit the hit changes neither the drag flag nor the history.
    EXPECT_TRUE(document.PickPairPoint(0.1f, 0.3f, view, 0x20005, 0x20005, false));
    EXPECT_FALSE(document.dragTargets.pairPointDrag);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_TRUE(document.PickPairPoint(0.1f, 0.3f, view, 0x20005, 0x20005, true));
    EXPECT_TRUE(document.dragTargets.pairPointDrag);
    EXPECT_EQ(document.dragTargets.pairPointIndex, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(SceneTest, MarkedPointsAndTheVolumeSideOfThePairsAreHitByTheirOwnLists)
{
    const auto view = SmallView();
    // On the screen at (0.1, 0.3), moved with its object.
    document.parameters.objectPoints = {PointOnMovedObject(document, 0x20205, Point(0, 30, 0))};
    Vreo::Math::GeometryObjectPoint volumePoint = document.parameters.objectPoints.front();
    // The copy keeps its object type, yet the object's shift of 10 isn't applied to it: it is
    // found at x = 0 and missed at 0.1.
    volumePoint.point = Point(0, -30, 0); // at (0, -0.3): the view alone
    document.parameters.secondSuperimpositionPoints = {volumePoint, volumePoint};
    document.parameters.secondSuperimpositionPoints[1].point = Point(40, 40, 0);

    enum Pick { kMarked, kPair, kVolume };
    struct Case
    {
        const char* name;
        Pick pick;
        float x, y;
        int32_t lowest, highest;
        bool comparison;
        bool hit;
        int index;
    };
    // The first list of the pairs is empty in this test, so a hit by the pair pick can come only
    // from the volume side. It needs the comparison flag and a range that reaches 0x20400; one
    // less, 0x203FF, is too short.
    const Case cases[] = {
        {"marked point where its object put it", kMarked, 0.1f, 0.3f, 0, 0xFFFFF, false, true, 0},
        {"marked point where it lay before the move", kMarked, 0.0f, 0.3f, 0, 0xFFFFF, false, false, 0},
        {"marked point outside the id range", kMarked, 0.1f, 0.3f, 0x20206, 0xFFFFF, false, false, 0},
        {"volume point, view matrix only", kVolume, 0.0f, -0.3f, 0, 0, false, true, 0},
        {"second volume point", kVolume, 0.4f, 0.4f, 0, 0, false, true, 1},
        {"volume point missed", kVolume, 0.1f, -0.3f, 0, 0, false, false, 0},
        {"pairs reach the volume side in a comparison over the secondary jaw", kPair, 0.4f, 0.4f, 0x20201,
         0x20400, true, true, 1},
        {"not without the comparison flag", kPair, 0.4f, 0.4f, 0x20201, 0x20400, false, false, 0},
        {"not when the range stops short of the secondary jaw", kPair, 0.4f, 0.4f, 0x20201, 0x203FF, true,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentTest::ResetHistory();
        document.studyFields.comparisonMark = c.comparison;
        // A fresh state removes the drag flags left by the row before, which would otherwise make
        // the check after the first pick fail.
        document.dragTargets = Vreo::Geometry::DragTargetState();
        const auto pick = [&](bool commit) {
            switch (c.pick) {
            case kMarked:
                return document.PickMarkedPoint(c.x, c.y, view, c.lowest, c.highest, commit);
            case kPair:
                return document.PickPairPoint(c.x, c.y, view, c.lowest, c.highest, commit);
            case kVolume:
                // Leaves the switch for the volume pick below. That call takes no id range, so the
                // row's limits of 0 have no effect on it.
                break;
            }
            return document.PickVolumePoint(c.x, c.y, view, commit);
        };
        ASSERT_EQ(pick(false), c.hit);
        EXPECT_FALSE(document.dragTargets.markedPointDrag || document.dragTargets.pairPointDrag ||
                     document.dragTargets.volumePointDrag);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        ASSERT_EQ(pick(true), c.hit);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.hit ? 1u : 0u);
        const bool marked = c.pick == kMarked;
        EXPECT_EQ(document.dragTargets.markedPointDrag, c.hit && marked);
        EXPECT_EQ(document.dragTargets.pairPointDrag, c.hit && !marked);
        // A hit on the volume side sets the pair flag as well as the volume flag, whether it came
        // through the pair pick or directly. Both ways also share the pair index, while marked
        // points have an index of their own.
        EXPECT_EQ(document.dragTargets.volumePointDrag, c.hit && !marked);
        if (c.hit) {
            EXPECT_EQ(marked ? document.dragTargets.markedPointIndex : document.dragTargets.pairPointIndex,
                      c.index);
        }
    }
}

} // namespace
