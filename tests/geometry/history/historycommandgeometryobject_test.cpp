// HistoryCommandGeometryObject: the state exchange, the object-list modes and
// who frees an object held by a command.
#include "geometry/geometryobjecttestsupport.h"

#include "scene/duplicaterequest.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "zebris/zebris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace ObjectTestSupport;
using Vreo::Geometry::DuplicateRequest;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::Geometry::Moveable;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::History::Geometry::HistoryCommandGeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Events = std::vector<std::string>;
using Command = HistoryCommandGeometryObject;

namespace {

// An object that reports its deletion.
class TrackedObject : public GeometryObject
{
public:
    // The flag belongs to the test and is written by the destructor, so it must outlive the
    // object, wherever that is deleted: by a command, by the document or by another object that
    // owns it.
    TrackedObject(Geometry* owner, bool* deleted) : GeometryObject(owner, false), m_deleted(deleted) {}
    ~TrackedObject() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

// The codes come in list order, so one comparison checks which objects are listed and also at
// which place each one stands.
std::vector<int32_t> Codes(const Geometry& document)
{
    std::vector<int32_t> codes;
    for (const GeometryObject* object : document.objects)
        codes.push_back(object->GetTypeCode());
    return codes;
}

// The history manager is a single instance shared by the tests, and its commands point into this
// fixture's document. It is therefore emptied on both sides of a test. Some tests pass their set
// to the manager and use Undo and Redo; others keep a set on the stack and call Execute
// themselves, which runs the same exchange without the manager.
class HistoryCommandGeometryObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        document.AddObserver(&documentLog);
    }
    // TearDown runs before the fixture's members are destroyed, so the commands let go of their
    // objects while the document they refer to still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // As a section does it: a part (0x201) that refers to its source (0x200)
    // takes the source's place in the list.
    std::pair<TrackedObject*, TrackedObject*> ListSectionPart(bool* sourceDeleted, bool* partDeleted)
    {
        auto* source = new TrackedObject(&document, sourceDeleted);
        source->SetTypeCode(0x200);
        auto* part = new TrackedObject(&document, partDeleted);
        part->SetTypeCode(0x201);
        part->AddObserver(&document);
        // The part takes a reference of its own. The source now stands at two, the one it was
        // created with and the part's, although it is not in the list.
        part->SetCutSource(source);
        document.objects.push_back(part);
        return {source, part};
    }

    // Appends at the end whatever the code is, so a test can start from an unsorted list. The
    // document is registered as observer, as it is for an object that a command puts back. The
    // document owns the result.
    GeometryObject* AddToDocument(int32_t code)
    {
        auto* object = new GeometryObject(&document, false);
        object->SetTypeCode(code);
        object->AddObserver(&document);
        document.objects.push_back(object);
        return object;
    }

    Geometry document{nullptr};
    DocumentObserverLog documentLog;
};

} // namespace

TEST_F(HistoryCommandGeometryObjectTest, StateModeExchangesTheWholeRecordOnEveryExecution)
{
    GeometryObject* object = AddToDocument(0x100);
    // A copy, unlike the references used elsewhere: the edits below must not reach the object
    // before the command runs.
    GeometryObjectState captured = object->GetState();
    captured.name = L"Captured";
    captured.vertexMap[3] = Point(1, 2, 3);
    captured.surfacePoints.resize(1);
    captured.movementMatrix.Translate(4, 5, 6);
    const GeometryObjectState live = object->GetState();

    HistorySet set;
    set.Add(new Command(&set, Command::kState, &document, object, &captured));
    // Each execution swaps the object's record with the one in the command. Runs 0 and 2 therefore
    // show the captured state and run 1 the live one. The comparison holds only because the
    // command swaps with its own copy and leaves the test's captured record as it was.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        documentLog.events.clear();
        set.Execute();
        EXPECT_TRUE(StatesEqual(object->GetState(), run % 2 == 0 ? captured : live));
        EXPECT_EQ(documentLog.events, Events({"components", "objects", "repaint"}));
        EXPECT_EQ(document.GetUpdateCount(), 0);
    }
}

// A null state does not turn the command into a no-op. It holds a default record, and executing it
// puts that into the object, so the name and the group set here are gone afterwards.
TEST_F(HistoryCommandGeometryObjectTest, ANullStateLeavesTheDefaultRecord)
{
    GeometryObject* object = AddToDocument(0x100);
    object->GetState().name = L"Jaw";
    object->GetState().groupId = 5;
    HistorySet set;
    set.Add(new Command(&set, Command::kState, &document, object, nullptr));
    set.Execute();
    EXPECT_TRUE(StatesEqual(object->GetState(), GeometryObjectState()));
}

TEST_F(HistoryCommandGeometryObjectTest, AnAddedObjectLeavesAndReturnsToTheSortedList)
{
    AddToDocument(0x100);
    AddToDocument(0x300);
    GeometryObject* added = AddToDocument(0x200); // appended by the adding operation
    // A second observer beside the document shows what happens to observers the command does not
    // know: undo clears them all, and redo registers the document alone, so this log does not come
    // back.
    ObjectObserverLog objectLog;
    added->AddObserver(&objectLog);

    // Allocated with new because the manager takes the set over and deletes it with its commands.
    // The sets on the stack in other tests are never passed to AddSet.
    auto* set = new HistorySet;
    auto* command = new Command(set, Command::kInDocument, &document, added, nullptr);
    set->Add(command);
    HistoryManager::Instance().AddSet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, 0x300}));
    EXPECT_EQ(command->GetMode(), Command::kOutOfDocument);
    EXPECT_TRUE(added->GetObservers().empty());
    EXPECT_EQ(documentLog.events, Events({"components", "objects"}));

    documentLog.events.clear();
    HistoryManager::Instance().Redo();
    // The list was 0x100, 0x300, 0x200 before the undo. Redo inserts by type code and does not
    // return the object to its former last place.
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, 0x200, 0x300}));
    EXPECT_EQ(command->GetMode(), Command::kInDocument);
    ASSERT_EQ(added->GetObservers().size(), 1u);
    EXPECT_EQ(added->GetObservers()[0], static_cast<Vreo::Geometry::GeometryObjectObserver*>(&document));
    EXPECT_EQ(documentLog.events, Events({"components", "objects"}));
    // Leaving and returning passes the one reference between the list and the command; an extra
    // one would keep the object alive after its last owner let go.
    EXPECT_EQ(added->GetReferenceCount(), 1);
}

TEST_F(HistoryCommandGeometryObjectTest, ARemovedObjectComesBackAtItsSortedPlace)
{
    AddToDocument(0x100);
    AddToDocument(0x300);
    // The removing operation takes the object out of the list and hands its
    // reference to the command.
    auto* removed = new GeometryObject(&document, false);
    removed->SetTypeCode(0x200);
    removed->AddObserver(&document);
    auto* set = new HistorySet;
    // From here the command holds the only reference, so the test must not delete the object
    // itself. It was never listed, which is the state a removing operation leaves behind.
    auto* command = new Command(set, Command::kOutOfDocument, &document, removed, nullptr);
    EXPECT_TRUE(removed->GetObservers().empty()) << "mode 1 clears the observers at construction";
    set->Add(command);
    HistoryManager::Instance().AddSet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, 0x200, 0x300}));
    EXPECT_EQ(command->GetMode(), Command::kInDocument);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, 0x300}));
    EXPECT_EQ(command->GetMode(), Command::kOutOfDocument);
    // TearDown's Clear frees it with the step (ASan reports a leak otherwise).
}

// Only a command that holds its object outside the document gives up a reference when discarded.
// The object is deleted if that was the last one and no listed object still names it. Each row
// changes one of these conditions, and the end of the loop frees what the row left alive.
TEST_F(HistoryCommandGeometryObjectTest, DiscardFreesAHeldObjectOnlyAtItsLastReferenceAndWhenNothingNamesIt)
{
    struct Case
    {
        const char* name;
        int32_t mode;
        bool extraReference;
        bool heldAsSectionPart;
        bool heldAsCutSource;
        bool deleted;
    };
    const Case cases[] = {
        {"held, last reference", Command::kOutOfDocument, false, false, false, true},
        {"held, another reference", Command::kOutOfDocument, true, false, false, false},
        {"held, another object's section part", Command::kOutOfDocument, false, true, false, false},
        {"held, another object's cut source", Command::kOutOfDocument, false, false, true, false},
        {"in the document", Command::kInDocument, false, false, false, false},
        {"state command", Command::kState, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool deleted = false; // outlives the document, which may delete the object
        // A document for each row, so that its holder and a listed object go at the end of the
        // pass and cannot affect the next row.
        Geometry owner(nullptr);
        auto* object = new TrackedObject(&owner, &deleted);
        if (c.extraReference)
            object->AddRef();
        // The holder is listed because it stands for another object of the same document that may
        // still refer to the held one.
        GeometryObject* holder = new GeometryObject(&owner, false);
        owner.objects.push_back(holder);
        if (c.heldAsSectionPart)
            holder->SetOtherSectionPart(object);
        if (c.heldAsCutSource)
            holder->SetCutSource(object);
        if (c.mode == Command::kInDocument)
            owner.objects.push_back(object);

        {
            HistorySet set;
            set.Add(new Command(&set, c.mode, &owner, object, nullptr));
        } // the set discards its command
        // The set is gone at this point. After a deletion the pointer must not be used again,
        // hence the early continue here and the second one further down.
        EXPECT_EQ(deleted, c.deleted);
        if (deleted)
            continue;
        // A part holds a reference of its cut source.
        const bool lastReference = c.mode == Command::kOutOfDocument && !c.extraReference && !c.heldAsCutSource;
        // A new object counts one. The extra reference or the cut source makes it two, and the
        // discard brings it back to one. For the section part the count falls from one to zero and
        // the object still lives, because the holder owns it without counting. In the document and
        // state rows the count is not touched.
        EXPECT_EQ(object->GetReferenceCount(), lastReference ? 0 : 1);
        // Only the cut source row has something to release here: the count goes from one to zero
        // and the object is deleted. In the other rows the holder has no cut source and nothing
        // changes.
        holder->SetCutSource(nullptr);
        EXPECT_EQ(deleted, c.heldAsCutSource) << "the part's reference was the last one";
        if (deleted)
            continue;
        if (c.heldAsSectionPart)
            continue; // the holder owns it now
        // The rows left are the extra reference and the state command, where neither the command
        // nor the holder owns the object.
        if (c.mode != Command::kInDocument)
            delete object;
        // an object in the list goes with the document
    }
}

// With no document there is no list in which another object could name this one, so the reference
// count alone decides.
TEST_F(HistoryCommandGeometryObjectTest, DiscardWithoutADocumentFreesAtTheLastReference)
{
    bool deleted = false;
    auto* object = new TrackedObject(nullptr, &deleted);
    {
        HistorySet set;
        set.Add(new Command(&set, Command::kOutOfDocument, nullptr, object, nullptr));
    }
    EXPECT_TRUE(deleted);
}

TEST_F(HistoryCommandGeometryObjectTest, MissingObjectOrDocumentChangesNothingAndKeepsTheMode)
{
    struct Case
    {
        const char* name;
        int32_t mode;
        bool withObject;
        bool withDocument;
    };
    const Case cases[] = {
        {"state without object", Command::kState, false, true},
        {"in document without object", Command::kInDocument, false, true},
        {"in document without document", Command::kInDocument, true, false},
        {"out of document without document", Command::kOutOfDocument, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's document is shared by the passes and grows by one object in each, so the
        // size to compare with is taken after this call.
        GeometryObject* listed = AddToDocument(0x100);
        GeometryObject detached(nullptr, false);
        detached.AddRef(); // keeps a mode-1 discard from freeing the stack object
        // No row has both an object and a document, so the choice is between null and the detached
        // object; the listed one only keeps the list from being empty.
        GeometryObject* object = c.withObject ? (c.withDocument ? listed : &detached) : nullptr;
        const size_t listSize = document.objects.size();
        HistorySet set;
        auto* command = new Command(&set, c.mode, c.withDocument ? &document : nullptr, object, nullptr);
        set.Add(command);
        set.Execute();
        // The mode must stay as it was. If it flipped without the list changing, the next
        // execution would do the opposite of what is needed, and a discard would judge wrongly who
        // owns the object.
        EXPECT_EQ(command->GetMode(), c.mode);
        EXPECT_EQ(document.objects.size(), listSize);
    }
}

TEST_F(HistoryCommandGeometryObjectTest, RemovingAnObjectNoLongerListedOnlyFlipsTheMode)
{
    AddToDocument(0x100);
    GeometryObject* stray = new GeometryObject(&document, false);
    stray->SetTypeCode(0x200);
    ObjectObserverLog log;
    stray->AddObserver(&log);
    // Declared after the log, so it is destroyed first. The set's command deletes the stray object
    // while the observer still registered on it exists.
    HistorySet set;
    auto* command = new Command(&set, Command::kInDocument, &document, stray, nullptr);
    set.Add(command);
    set.Execute();
    EXPECT_EQ(command->GetMode(), Command::kOutOfDocument);
    EXPECT_EQ(stray->GetObservers().size(), 1u) << "observers stay when it was not found";
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100}));
    // The set now owns it in mode 1 and frees it with the command.
}

TEST_F(HistoryCommandGeometryObjectTest, UndoingADuplicationTakesTheCopyOut)
{
    GeometryObject* source = AddToDocument(0x100);
    SetTetrahedron(*source);
    std::vector<Moveable*> created;
    auto* set = new HistorySet;
    DuplicateRequest request;
    request.pSet = set;
    request.createdItems = &created;
    // Duplicate puts the command for the copy into the given set but leaves the copy out of the
    // list. Listing it is the caller's part and must be done before the set can be undone, since
    // the command expects to find the copy there.
    auto* copy = static_cast<GeometryObject*>(source->Duplicate(request));
    ASSERT_NE(copy, nullptr);
    // What the document's duplicate operation does with the copy.
    copy->SetTypeCode(0x101);
    copy->AddObserver(&document);
    document.objects.push_back(copy);
    HistoryManager::Instance().AddSet(set);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100}));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, 0x101}));
    HistoryManager::Instance().Undo();
    // Clearing the history frees the copy that is out of the document.
    HistoryManager::Instance().Clear();
    EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100}));
}

TEST_F(HistoryCommandGeometryObjectTest, VertexTransformModeAlternatesBetweenTheInverseAndTheTransform)
{
    GeometryObject* object = AddToDocument(0x100);
    SetCube(*object, Point(1, 2, 3), 2.0f);
    object->RefreshMesh();
    const MeshSnapshot original(*object);
    // Taken before anything moves. Together with the original mesh it is the expected result of
    // every undo.
    const GeometryObjectState before = object->GetState();

    Matrix m;
    m.Translate(5, -1, 2);
    m.RotateZ(30);
    m.RotateX(-20);
    // What a baking operation does: record, move the vertices, reset the matrix.
    HistorySet set;
    // This constructor takes a matrix in place of a mode and sets the vertex transform mode
    // itself. It has to run before the vertices move, because it records the object's state as it
    // is now.
    auto* command = new Command(&set, &document, object, &object->GetState(), m);
    set.Add(command);
    EXPECT_EQ(command->GetMode(), Command::kVertexTransform);
    for (uint32_t i = 0; i < object->vertexCount; ++i)
        object->vertices[i].position = object->vertices[i].position.Transform(m);
    // The normals must follow the moved vertices before the baked snapshot is taken, as the loop
    // compares vertex and face normals too.
    object->RefreshMesh();
    // Makes the state after the operation differ from the one before, so that the comparisons in
    // the loop can tell whether the records were exchanged.
    object->GetState().scaleMatrix.Scale(2, 2, 2);
    const MeshSnapshot baked(*object);
    const GeometryObjectState after = object->GetState();

    // Runs 0 and 2 apply the inverse of the matrix and runs 1 and 3 the matrix itself. Going there
    // and back twice in floating point leaves small rounding errors, so positions and normals are
    // compared within 1e-5, while the state is exchanged whole and must be equal.
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        documentLog.events.clear();
        set.Execute();
        const bool undone = run % 2 == 0;
        EXPECT_TRUE(StatesEqual(object->GetState(), undone ? before : after));
        const MeshSnapshot& expected = undone ? original : baked;
        for (uint32_t i = 0; i < object->vertexCount; ++i) {
            EXPECT_TRUE(PointsNear(object->vertices[i].position, expected.vertices[i].position, 1e-5f)) << i;
            EXPECT_TRUE(PointsNear(object->vertices[i].normal, expected.vertices[i].normal, 1e-5f)) << i;
        }
        for (uint32_t i = 0; i < object->faceCount; ++i)
            EXPECT_TRUE(PointsNear(object->faces[i].normal, expected.faces[i].normal, 1e-5f)) << i;
        // The cube starts at (1, 2, 3) with edge 2, so its centre is (2, 3, 4). Undone, it is
        // expected there; redone, at that point transformed by the matrix.
        EXPECT_TRUE(PointsNear(object->GetLocalCentre(), Point(2, 3, 4).Transform(undone ? Matrix() : m), 1e-5f));
        EXPECT_EQ(documentLog.events, Events({"components", "objects", "repaint"}));
    }
}

TEST_F(HistoryCommandGeometryObjectTest, RefreshModeRecomputesNormalsAndExchangesNothing)
{
    GeometryObject* object = AddToDocument(0x100);
    SetCube(*object);
    object->GetState().name = L"Kept";
    const GeometryObjectState before = object->GetState();
    HistorySet set;
    // The state is null here too, but this mode does not apply it: the name set above would be
    // lost if the default record were swapped in as in the state mode.
    set.Add(new Command(&set, Command::kRefresh, &document, object, nullptr));
    set.Execute();
    EXPECT_TRUE(StatesEqual(object->GetState(), before));
    // Faces 0 and 2 lie on the lower and the upper side of the cube, so their normals point along
    // -z and +z. No RefreshMesh was called after SetCube; the command does that work.
    EXPECT_TRUE(PointsNear(object->faces[0].normal, Point(0, 0, -1), 1e-6f));
    EXPECT_TRUE(PointsNear(object->faces[2].normal, Point(0, 0, 1), 1e-6f));
    EXPECT_EQ(documentLog.events, Events({"components", "objects", "repaint"}));
}

TEST_F(HistoryCommandGeometryObjectTest, VertexMapModeAppliesTheRestoredMap)
{
    GeometryObject* object = AddToDocument(0x10700);
    SetMesh(*object, {Point(0, 0, 0), Point(4, 0, 0), Point(0, 8, 0), Point(20, 0, 0)}, {{0, 1, 2}, {1, 3, 2}});
    // The control point sits at the origin with radius 10. The vertices are 0, 4, 8 and 20 away
    // from it, so the last one gets no weight and must not move.
    object->BuildVertexWeights({{0x11F00, {Point(0, 0, 0), 10.0f}}});
    const GeometryObjectState before = object->GetState();
    const MeshSnapshot unmoved(*object);

    // Given no set, and with the last argument true, the call records its own step in the history.
    // The undo below relies on that step.
    object->SetVertexMap({{0x11F00, Point(1, 2, 0)}}, nullptr, true);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    const GeometryObjectState after = object->GetState();
    const MeshSnapshot moved(*object);
    // Weight 1 - distance / radius: 1, 0.6, 0.2; the last vertex is out of reach.
    EXPECT_TRUE(PointsNear(moved.vertices[1].offset, Point(0.6f, 1.2f, 0), 1e-6f));
    EXPECT_TRUE(PointsNear(moved.vertices[2].offset, Point(0.2f, 0.4f, 0), 1e-6f));
    EXPECT_TRUE(SamePoint(moved.vertices[3].offset, Point()));

    documentLog.events.clear();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(StatesEqual(object->GetState(), before));
    // Exact equality is possible because the offsets are worked out again from the restored map
    // and the weights; no movement is reversed by calculation.
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), unmoved));
    EXPECT_EQ(documentLog.events, Events({"components", "objects"}));
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(StatesEqual(object->GetState(), after));
    EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), moved));
}

TEST_F(HistoryCommandGeometryObjectTest, InterchangedPartsSwapPlacesOnEveryExecution)
{
    AddToDocument(0x100);
    GeometryObject* listed = AddToDocument(0x200);
    AddToDocument(0x300);
    auto* other = new GeometryObject(&document, false);
    other->SetTypeCode(0x201);
    // The listed half owns the one it names as its other part, so the second object needs no place
    // in the list and no delete in the test.
    listed->SetOtherSectionPart(other);

    // The inverse section changed their places before recording; the command
    // refers to the half now listed.
    ASSERT_EQ(listed->TakeOtherSectionPart(), other);
    // The first half gave up its part on the line before this. Without that step each half would
    // own the other, and deleting one would lead back to itself.
    other->SetOtherSectionPart(listed);
    *std::find(document.objects.begin(), document.objects.end(), listed) = other;
    auto* set = new HistorySet;
    auto* command = new Command(set, Command::kInterchanged, &document, other, nullptr);
    set->Add(command);
    HistoryManager::Instance().AddSet(set);

    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        documentLog.events.clear();
        const bool undone = run % 2 == 0;
        if (undone)
            HistoryManager::Instance().Undo();
        else
            HistoryManager::Instance().Redo();
        // Run 0 undoes the interchange and lists 0x200 again, run 1 redoes it and lists 0x201, run
        // 2 undoes it once more. The middle place in the list stays the same.
        GeometryObject* shown = undone ? listed : other;
        GeometryObject* held = undone ? other : listed;
        EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, shown->GetTypeCode(), 0x300}));
        EXPECT_EQ(shown->GetOtherSectionPart(), held);
        // Ownership runs one way only, from the listed half to the hidden one, and changes
        // direction with each execution.
        EXPECT_EQ(held->GetOtherSectionPart(), nullptr);
        // The command changes its own object as well. It must refer to the listed half, or the
        // next execution would not find it in the list.
        EXPECT_EQ(command->GetObject(), shown);
        EXPECT_EQ(command->GetMode(), Command::kInterchanged);
        EXPECT_EQ(documentLog.events, Events({"components", "objects"}));
    }
    // The listed half owns the other one; the document frees both.
}

// Two objects each lack one condition: the first is listed but has no other part, the second has a
// part but is not listed. In both cases the command keeps its object and the list stays as it is.
TEST_F(HistoryCommandGeometryObjectTest, InterchangeWithoutAPartOrOutsideTheListChangesNothing)
{
    GeometryObject* alone = AddToDocument(0x200);
    // On the stack and never listed, so the document does not try to delete it. It owns the part
    // given to it below.
    GeometryObject outside(&document, false);
    outside.SetOtherSectionPart(new GeometryObject(&document, false));
    GeometryObject* part = outside.GetOtherSectionPart();
    for (GeometryObject* object : {alone, &outside}) {
        HistorySet set;
        auto* command = new Command(&set, Command::kInterchanged, &document, object, nullptr);
        set.Add(command);
        set.Execute();
        EXPECT_EQ(command->GetObject(), object);
        EXPECT_EQ(document.objects, std::vector<GeometryObject*>({alone}));
    }
    EXPECT_EQ(outside.GetOtherSectionPart(), part);
}

TEST_F(HistoryCommandGeometryObjectTest, FaceStatesRestoreTheFlagAndRegionBytes)
{
    GeometryObject* object = AddToDocument(0x100);
    SetCube(*object);
    // Each of the two faces carries a second flag beside the region flag. Clearing the region must
    // leave that flag set, and undo must bring back both.
    object->faces[3].flags = MeshFace::kSmooth | MeshFace::kRegion;
    object->faces[3].region = 7;
    object->faces[5].flags = MeshFace::kRegion | MeshFace::kMarked;
    object->faces[5].region = 7;
    const MeshSnapshot before(*object);

    // Removing region 7: each face is noted before its bytes change.
    auto* set = new HistorySet;
    auto* command = new Command(set, Command::kFaceStates, &document, object, nullptr);
    // Face 99 is past the end of the cube. AddFaceState ignores it, while the writes to the face
    // array need their own range check.
    for (uint32_t face : {3u, 5u, 99u}) {
        // The command reads the flag and region bytes from the object at this moment. Called after
        // the change, it would note the new bytes, and undo would restore nothing.
        command->AddFaceState(face);
        if (face < object->faceCount) {
            object->faces[face].flags &= static_cast<uint8_t>(~MeshFace::kRegion);
            object->faces[face].region = 0;
        }
    }
    ASSERT_EQ(command->GetFaceStates().size(), 2u) << "a face past the end is not noted";
    set->Add(command);
    HistoryManager::Instance().AddSet(set);
    const MeshSnapshot after(*object);

    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        documentLog.events.clear();
        if (run % 2 == 0)
            HistoryManager::Instance().Undo();
        else
            HistoryManager::Instance().Redo();
        EXPECT_TRUE(MeshesEqual(MeshSnapshot(*object), run % 2 == 0 ? before : after));
        EXPECT_EQ(documentLog.events, Events({"components", "objects"}));
    }

    // Without an object there are no bytes to read, so nothing is noted.
    Command orphan(nullptr, Command::kFaceStates, &document, nullptr, nullptr);
    orphan.AddFaceState(0);
    EXPECT_TRUE(orphan.GetFaceStates().empty());
}

TEST_F(HistoryCommandGeometryObjectTest, LinkedModesFlipBetweenSixAndSevenAndMoveTheListsReference)
{
    AddToDocument(0x100);
    bool sourceDeleted = false;
    bool partDeleted = false;
    auto [source, part] = ListSectionPart(&sourceDeleted, &partDeleted);

    auto* set = new HistorySet;
    auto* replacing = new Command(set, Command::kInDocument, &document, part, nullptr);
    // Constructing the linked command gives up the reference that stood for the list. The source
    // goes from two to one and lives on through the part's reference.
    auto* replaced = new Command(set, Command::kOutOfDocumentLinked, &document, source, nullptr);
    set->Add(replacing);
    set->Add(replaced);
    HistoryManager::Instance().AddSet(set);
    EXPECT_EQ(source->GetReferenceCount(), 1) << "only the part holds the source";

    // One step moves both objects: undo takes the part out and lists the source again, which then
    // counts two, the part's reference and the list's. Redo gives the list's reference back. Three
    // runs end in the undone state, which the checks after the loop need.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        const bool undone = run % 2 == 0;
        if (undone)
            HistoryManager::Instance().Undo();
        else
            HistoryManager::Instance().Redo();
        EXPECT_EQ(Codes(document), std::vector<int32_t>({0x100, undone ? 0x200 : 0x201}));
        EXPECT_EQ(replaced->GetMode(), undone ? Command::kInDocumentLinked : Command::kOutOfDocumentLinked);
        EXPECT_EQ(replacing->GetMode(), undone ? Command::kOutOfDocument : Command::kInDocument);
        EXPECT_EQ(source->GetReferenceCount(), undone ? 2 : 1);
        EXPECT_EQ(source->GetObservers().size(), undone ? 1u : 0u);
        EXPECT_EQ(part->GetObservers().size(), undone ? 0u : 1u);
    }

    // Deleting the undone step frees the part it holds; the list keeps the source.
    HistoryManager::Instance().Clear();
    EXPECT_TRUE(partDeleted);
    EXPECT_FALSE(sourceDeleted);
    // Deleting the part released its reference of the source, so the count went from two to one,
    // the list's own.
    EXPECT_EQ(source->GetReferenceCount(), 1);

    // A source that nothing else holds stays with the command, which frees it.
    document.objects.erase(std::find(document.objects.begin(), document.objects.end(), source));
    {
        HistorySet lone;
        // The part is gone and the erase released nothing, so the count is one and no other holder
        // is left. The command then takes the plain mode in place of the linked one, keeps that
        // reference and frees the source when it is discarded.
        auto* command = new Command(&lone, Command::kOutOfDocumentLinked, &document, source, nullptr);
        lone.Add(command);
        EXPECT_EQ(command->GetMode(), Command::kOutOfDocument);
        EXPECT_FALSE(sourceDeleted);
    }
    EXPECT_TRUE(sourceDeleted);
}

TEST_F(HistoryCommandGeometryObjectTest, ASectionedSourceGoesWithItsLastPartWhenTheDocumentClears)
{
    bool sourceDeleted = false;
    bool partDeleted = false;
    auto [source, part] = ListSectionPart(&sourceDeleted, &partDeleted);
    {
        HistorySet set;
        set.Add(new Command(&set, Command::kInDocument, &document, part, nullptr));
        // After this only the part's reference keeps the source alive, so discarding the command
        // must not release another one.
        set.Add(new Command(&set, Command::kOutOfDocumentLinked, &document, source, nullptr));
    } // the step is deleted in the sectioned state: it frees nothing
    EXPECT_FALSE(sourceDeleted);
    EXPECT_FALSE(partDeleted);
    // Deleting the listed part drops the last reference of the source, so both go together.
    // Clearing here, and not in the fixture's destructor, also runs both destructors while the two
    // local flags still exist.
    document.Clear();
    EXPECT_TRUE(partDeleted);
    EXPECT_TRUE(sourceDeleted);
}

TEST_F(HistoryCommandGeometryObjectTest, ArticulatorRecordIsExchangedAndTheHeldOneFreed)
{
    auto* imported = new Vreo::Zebris::Zebris;
    imported->movements.resize(2);
    auto* previous = new Vreo::Zebris::Zebris;
    previous->movements.resize(5);
    document.virtualArticulator.reset(previous);

    // Importing: the command keeps the previous record, the new one is the model's.
    auto* set = new HistorySet;
    // The record is released to the command before the new one is set. Resetting the document's
    // pointer first would delete the previous record, and undo would have nothing to put back.
    auto* command = new Command(set, Command::kArticulator, &document, document.virtualArticulator.release());
    document.virtualArticulator.reset(imported);
    set->Add(command);
    HistoryManager::Instance().AddSet(set);

    documentLog.events.clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.GetVirtualArticulator(), previous);
    EXPECT_EQ(command->GetArticulator(), imported);
    EXPECT_EQ(documentLog.events, Events({"components", "objects"}));
    // Each execution swaps the two pointers, so at any time one record belongs to the document and
    // the other to the command, and neither is owned twice.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(document.GetVirtualArticulator(), imported);
    EXPECT_EQ(command->GetArticulator(), previous);
    // Clearing the history frees the record the command holds (ASan checks it).
    HistoryManager::Instance().Clear();
    EXPECT_EQ(document.GetVirtualArticulator(), imported);

    // A model without a record gets none back on undo; without a document nothing changes.
    auto* first = new HistorySet;
    // The document is left with no record while the command holds the imported one. Undo swaps it
    // in and leaves null in the command; redo swaps that null back into the document.
    first->Add(new Command(first, Command::kArticulator, &document, document.virtualArticulator.release()));
    HistoryManager::Instance().AddSet(first);
    HistoryManager::Instance().Undo();
    EXPECT_NE(document.GetVirtualArticulator(), nullptr);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(document.GetVirtualArticulator(), nullptr);

    auto* loose = new Vreo::Zebris::Zebris;
    HistorySet alone;
    auto* orphan = new Command(&alone, Command::kArticulator, nullptr, loose);
    alone.Add(orphan);
    // With no document there is nothing to swap with, so the command keeps the record it was
    // given.
    alone.Execute();
    EXPECT_EQ(orphan->GetArticulator(), loose);
    EXPECT_EQ(document.GetVirtualArticulator(), nullptr);
}
