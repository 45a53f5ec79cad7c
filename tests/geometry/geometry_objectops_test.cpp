// Object operations of the model document: removing objects (the question,
// the tooth width, linked parts), dissolving groups, duplicating, free ids,
// the plane sections with their inverse and reset, and replacing the jaws.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshkernels/meshfixtures.h"
#include "meshobjectfixtures.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistoryManager;
using Vreo::Measurements::PointToPointMeasurement;

namespace {

// The tooth number sits above the low byte of a type code: 11 << 8 is 0x0B00 and 21 << 8 is
// 0x1500. The low byte stays free for further objects of the same block, such as the copies 0x0B01
// and 0x0B02 in the duplicate test.
constexpr int32_t kTooth11 = 11 << 8;
constexpr int32_t kTooth21 = 21 << 8;

// Scripted answers of the question box; records the questions.
class ScriptedPrompts
{
public:
    // Hooks itself into the shared prompts, so the object must stay alive and in place as long as
    // a question can be put. The handler holds a pointer to it and a copy of the answer.
    explicit ScriptedPrompts(bool answer)
    {
        Vreo::Geometry::GetUserPrompts().askYesNo = [this, answer](const std::wstring& title, const std::wstring& text) {
            // Title and text are joined by a bar so that one string comparison checks both.
            questions.push_back(title + L"|" + text);
            return answer;
        };
    }
    // Leaves the hook empty instead of putting back an earlier handler, so two of these must not
    // be nested: the inner one would take the outer one's handler away.
    ~ScriptedPrompts() { Vreo::Geometry::GetUserPrompts().askYesNo = nullptr; }
    std::vector<std::wstring> questions;
};

// Runs each test on a fresh document, while the undo history is a single shared instance that has
// to be emptied by hand. Tests that loop over cases repeat this reset and clear the document
// themselves, because SetUp runs once per test and not once per case.
class ObjectOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    // TearDown runs before the fixture's members are destroyed, so the history lets go of its
    // steps while the document they refer to still exists.
    void TearDown() override { DocumentTest::ResetHistory(); }

    // Appends a cube of 8 vertices and 12 triangles, shifted along x by origin. Normals and
    // bounding box are derived from the mesh, so they come after the fill.
    GeometryObject* AddMeshObject(int32_t code, const std::wstring& name, float origin = 0.0f)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        MeshFixtures::FillObject(*object, MeshFixtures::Cube(1.0f, Vreo::Math::Point(origin, 0.0f, 0.0f)));
        object->CalculateNormals();
        object->ResetBoundBox();
        object->GetState().name = name;
        return object;
    }

    // A width with both points picked under the key.
    PointToPointMeasurement* AddWidth(int32_t key)
    {
        auto* width = new PointToPointMeasurement(&document, 0);
        // Both flags start as true so that a removal which clears them can be told from one that
        // leaves the width alone.
        width->data.picked[0] = width->data.picked[1] = true;
        document.toothMeasurements[key] = width;
        return width;
    }

    // Gives the codes in list order, so comparing two results checks the position of the objects
    // as well as their presence.
    std::vector<int32_t> Codes() const
    {
        std::vector<int32_t> codes;
        for (const GeometryObject* object : document.objects)
            codes.push_back(object->GetTypeCode());
        return codes;
    }

    Geometry document{nullptr};
};

// Walks the removal through its decisions: a question is put only for a tooth that is no reference
// copy and only if the caller allows it. A "No" keeps the object and leaves no undo step; in the
// other cases the object goes and exactly one step is recorded.
TEST_F(ObjectOperationsTest, RemovingAskingOnlyForRealTeeth)
{
    struct Case
    {
        const char* what;
        int32_t code;
        bool referenceCopy;
        bool dontAsk;
        bool answer;
        // Whether a question must appear, kept apart from the answer. The "don't ask" case scripts
        // a No and still expects the removal, so an answer that was wrongly used would show.
        bool asked;
        bool removed;
    };
    const Case cases[] = {
        {"tooth, Yes", kTooth21, false, false, true, true, true},
        {"tooth, No", kTooth21, false, false, false, true, false},
        {"tooth, don't ask", kTooth21, false, true, false, false, true},
        {"reference copy of a tooth", kTooth21, true, false, false, false, true},
        {"upper jaw model", 0x0000, false, false, false, false, true},
        {"secondary object", 0x20001, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentTest::ResetHistory();
        document.Clear();
        // Added in each case but linked only for the reference copy, so the document's content is
        // otherwise the same across the cases.
        GeometryObject* reference = AddMeshObject(0x20005, L"Reference");
        GeometryObject* object = AddMeshObject(c.code, L"Tooth: 21");
        if (c.referenceCopy)
            object->SetReferenceObject(c.code, reference);
        // Lives for one pass of the loop, so its list of questions starts empty and its handler is
        // gone before the next case installs another.
        ScriptedPrompts prompts(c.answer);
        document.RemoveGeometryObjectOfType(c.code, nullptr, c.dontAsk);
        // Has to be an ASSERT, since the text check below reads element 0 and would run past an
        // empty list.
        ASSERT_EQ(prompts.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(prompts.questions[0], L"Removing object|Do you really want remove Tooth: 21 ?");
        }
        EXPECT_EQ(document.GetGeometryObjectOfType(c.code) == nullptr, c.removed);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.removed ? 1u : 0u);
    }
}

// The width belonging to a removed tooth loses both picks and becomes locked, also when the
// document holds no bracket records at all. The neighbour's width proves that the reset goes by
// tooth, and one undo must bring back the object and its width together.
TEST_F(ObjectOperationsTest, RemovingAToothWithoutBracketTouchesOnlyItsOwnWidth)
{
    AddMeshObject(kTooth11, L"Tooth: 11");
    AddMeshObject(kTooth21, L"Tooth: 21");
    PointToPointMeasurement* width11 = AddWidth(Geometry::GetToothNumberIndex(kTooth11));
    PointToPointMeasurement* width21 = AddWidth(Geometry::GetToothNumberIndex(kTooth21));
    ASSERT_TRUE(document.brackets.empty());
    ScriptedPrompts prompts(true);

    document.RemoveGeometryObjectOfType(kTooth21, nullptr, false);

    EXPECT_EQ(document.GetGeometryObjectOfType(kTooth21), nullptr);
    EXPECT_TRUE(width11->data.picked[0] && width11->data.picked[1]);
    EXPECT_FALSE(width11->IsLocked());
    EXPECT_FALSE(width21->data.picked[0] || width21->data.picked[1]);
    EXPECT_TRUE(width21->IsLocked());

    HistoryManager::Instance().Undo();
    EXPECT_NE(document.GetGeometryObjectOfType(kTooth21), nullptr);
    EXPECT_TRUE(width21->data.picked[0] && width21->data.picked[1]);
    EXPECT_FALSE(width21->IsLocked());
}

TEST_F(ObjectOperationsTest, RemovingAToothClearsItsBracketReferencePointsInTheSameStep)
{
    AddMeshObject(kTooth11, L"Tooth: 11");
    AddMeshObject(kTooth21, L"Tooth: 21");
    const auto withPoints = [](Vreo::Brackets::Bracket& bracket, float x) {
        for (int i = 0; i < 4; ++i) {
            // Each point names its owner and its slot: slot 3 of tooth 21 is (2, 3, 1). A point
            // restored to the wrong tooth or slot would therefore be noticed.
            bracket.settings.referenceEntries[i].point = Vreo::Math::Point(x, static_cast<float>(i), 1.0f);
            bracket.settings.referenceSet[i] = true;
        }
    };
    Vreo::Brackets::Bracket& bracket11 = document.brackets[Geometry::GetToothNumberIndex(kTooth11)];
    Vreo::Brackets::Bracket& bracket21 = document.brackets[Geometry::GetToothNumberIndex(kTooth21)];
    withPoints(bracket11, 1.0f);
    withPoints(bracket21, 2.0f);
    ScriptedPrompts prompts(true);

    document.RemoveGeometryObjectOfType(kTooth21, nullptr, false);
    // The object and its four reference points must share one step; otherwise a single undo would
    // bring the tooth back without its points.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(bracket21.settings.referenceSet[i]);
        // The coordinates go back to a default point too, so clearing the flag alone is not
        // enough.
        EXPECT_TRUE(bracket21.settings.referenceEntries[i].point == Vreo::Math::Point());
        EXPECT_TRUE(bracket11.settings.referenceSet[i]) << "another tooth's record is left alone";
    }
    HistoryManager::Instance().Undo();
    EXPECT_NE(document.GetGeometryObjectOfType(kTooth21), nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bracket21.settings.referenceSet[i]);
        EXPECT_TRUE(bracket21.settings.referenceEntries[i].point ==
                    Vreo::Math::Point(2.0f, static_cast<float>(i), 1.0f));
    }
}

// The tooth and its two linked parts stand at positions 1 to 3 of five objects. Removing the tooth
// takes all three and leaves the first and last. Undo must insert them at their old positions,
// since appending them would give the same codes in another order.
TEST_F(ObjectOperationsTest, LinkedPartsLeaveWithTheirToothAndUndoPutsAllBackInOrder)
{
    AddMeshObject(0x0000, L"Upper jaw");
    GeometryObject* tooth = AddMeshObject(kTooth11, L"Tooth: 11");
    GeometryObject* first = AddMeshObject(0x20001, L"Attachment 1");
    GeometryObject* second = AddMeshObject(0x20002, L"Attachment 2");
    AddMeshObject(0x20003, L"Other");
    tooth->GetLinkedObjects() = {first, second};
    const std::vector<int32_t> before = Codes();

    document.RemoveGeometryObjectOfType(kTooth11, nullptr, true);
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0x0000, 0x20003}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), before);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0x0000, 0x20003}));
}

// The selected id alone is not enough: with the same id set, the removal does nothing until object
// selection mode is on.
TEST_F(ObjectOperationsTest, RemoveSelectedObjectActsOnlyInObjectMode)
{
    AddMeshObject(0x20001, L"A");
    document.parameters.selectedObjectId = 0x20001;
    document.parameters.objectSelectionMode = false;
    document.RemoveSelectedGeometryObject();
    EXPECT_NE(document.GetGeometryObjectOfType(0x20001), nullptr);
    document.parameters.objectSelectionMode = true;
    document.RemoveSelectedGeometryObject();
    EXPECT_EQ(document.GetGeometryObjectOfType(0x20001), nullptr);
}

// Only direct members are released. The object in group 4 sits below the top-level group by way of
// the inner group, so it keeps its group id while the inner group itself loses its parent.
TEST_F(ObjectOperationsTest, DissolvingTheTopLevelGroupReleasesItsMembersAsOneStep)
{
    GeometryGroup* top = DocumentTest::AddGroup(document, GeometryGroup::TopLevelGroupId());
    GeometryGroup* inner = DocumentTest::AddGroup(document, 4, GeometryGroup::TopLevelGroupId());
    GeometryObject* member = AddMeshObject(0x20001, L"Member");
    member->GetState().groupId = GeometryGroup::TopLevelGroupId();
    GeometryObject* outsider = AddMeshObject(0x20002, L"Outsider");
    outsider->GetState().groupId = 4;

    EXPECT_TRUE(document.RemoveGroup());
    EXPECT_TRUE(document.groupsChanged);
    EXPECT_EQ(document.GetGeometryGroup(GeometryGroup::TopLevelGroupId()), nullptr);
    EXPECT_EQ(member->GetGroupId(), MoveableState::kNoGroup);
    EXPECT_EQ(inner->GetGroupId(), MoveableState::kNoGroup);
    EXPECT_EQ(outsider->GetGroupId(), 4);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    // The same pointer comes back, so the step has to keep the removed group alive and not build a
    // new one.
    EXPECT_EQ(document.GetGeometryGroup(GeometryGroup::TopLevelGroupId()), top);
    EXPECT_EQ(member->GetGroupId(), GeometryGroup::TopLevelGroupId());
    EXPECT_EQ(inner->GetGroupId(), GeometryGroup::TopLevelGroupId());
    // The first call works again because undo restored the group; the second finds no top-level
    // group left and reports false.
    EXPECT_TRUE(document.RemoveGroup());
    EXPECT_FALSE(document.RemoveGroup());
}

// Each duplicate becomes the selection, so the second call copies the copy and not the source.
// From 0x0B00 this gives 0x0B01, then 0x0B02, and the suffix is added twice to the name. Undo
// takes away the newest copy and selects the one before it.
TEST_F(ObjectOperationsTest, DuplicatesTakeFreshCodesAndGrowTheirNames)
{
    struct Case
    {
        int32_t source;
        int32_t firstCopy;
        int32_t secondCopy;
    };
    const Case cases[] = {
        {0x0B00, 0x0B01, 0x0B02},     // a jaw object: the next free code of its block
        {0x20001, 0x20002, 0x20003},  // a secondary object: the next free secondary code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        DocumentTest::ResetHistory();
        document.Clear();
        AddMeshObject(c.source, L"Part");
        document.parameters.objectSelectionMode = true;
        document.parameters.selectedObjectId = c.source;

        ASSERT_TRUE(document.DuplicateObject(0));
        ASSERT_EQ(document.parameters.selectedObjectId, c.firstCopy);
        GeometryObject* copy = document.GetGeometryObjectOfType(c.firstCopy);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->vertexCount, 8u);
        ASSERT_TRUE(document.DuplicateObject(0));
        GeometryObject* again = document.GetGeometryObjectOfType(c.secondCopy);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetName(), L"Part Duplicate Duplicate");
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);

        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.GetGeometryObjectOfType(c.secondCopy), nullptr);
        EXPECT_EQ(document.parameters.selectedObjectId, c.firstCopy);
    }
    document.parameters.objectSelectionMode = false;
    EXPECT_FALSE(document.DuplicateObject(0));
}

TEST_F(ObjectOperationsTest, FreeGroupIdsAndRegionKeys)
{
    EXPECT_EQ(document.GetFreeGroupId(), 0);
    DocumentTest::AddGroup(document, 3);
    DocumentTest::AddGroup(document, 1);
    // With groups 1 and 3 the result is 4, one past the highest id; the gaps at 0 and 2 are not
    // filled.
    EXPECT_EQ(document.GetFreeGroupId(), 4);

    uint8_t key = 99;
    ASSERT_TRUE(document.GetFreeRegionIndex(key));
    EXPECT_EQ(key, 0);
    // Indexing alone creates the entry, which is all that is needed to occupy a key.
    document.regions[0];
    document.regions[2];
    ASSERT_TRUE(document.GetFreeRegionIndex(key));
    // Region keys, unlike group ids, fill the lowest gap: with 0 and 2 taken the answer is 1.
    EXPECT_EQ(key, 1);
    for (int k = 0; k < 255; ++k)
        document.regions[static_cast<uint8_t>(k)];
    // Keys 0 to 254 are taken here. The search fails although 255 is unused, so that key is never
    // handed out.
    EXPECT_FALSE(document.GetFreeRegionIndex(key));
}

// The jaws move out of the source document instead of being copied: the same pointers turn up in
// the target, ahead of its secondary objects, and leave the source's list. The source's own
// secondary object 0x20009 stays behind.
TEST_F(ObjectOperationsTest, ReplacingTheModelKeepsTheSecondaryObjects)
{
    AddMeshObject(0x0000, L"Old upper");
    GeometryObject* secondary = AddMeshObject(0x20001, L"Kept");
    Geometry source(nullptr);
    auto* upper = new GeometryObject(&source, false);
    upper->SetTypeCode(0x0000);
    source.objects.push_back(upper);
    auto* lower = new GeometryObject(&source, false);
    lower->SetTypeCode(0x10000);
    source.objects.push_back(lower);
    auto* extra = new GeometryObject(&source, false);
    extra->SetTypeCode(0x20009);
    source.objects.push_back(extra);

    document.ReplaceGeometry(&source);
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0x0000, 0x10000, 0x20001}));
    EXPECT_EQ(document.GetGeometryObjectOfType(0x0000), upper);
    EXPECT_EQ(document.GetGeometryObjectOfType(0x20001), secondary);
    ASSERT_EQ(source.objects.size(), 1u);
    EXPECT_EQ(source.objects[0], extra);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.GetGeometryObjectOfType(0x0000)->GetName(), L"Old upper");
    // The old document had no lower jaw, so undo must take the new one out again as well as bring
    // back the old upper one.
    EXPECT_EQ(document.GetGeometryObjectOfType(0x10000), nullptr);
}

TEST_F(ObjectOperationsTest, ImportingJawMotionReplacesTheRecordingInOneStepAndAFailedReadChangesNothing)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const std::string& text) {
        QFile file(dir.filePath(name));
        // A lambda that returns a value cannot use ASSERT, which needs a void function. The file
        // is closed when the lambda returns, so its content is complete before the import reads
        // it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return dir.filePath(name).toStdWString();
    };
    std::string frames;
    // Writes three lines of 28 columns: a movement number, then the values 1 to 27. The numbers 0,
    // 1, 0 check that rows are gathered by number even when they are not adjacent, which gives two
    // movements, the first with two frames.
    for (const char* number : {"0", "1", "0"}) {
        frames += number;
        for (int t = 1; t < 28; ++t)
            frames += " " + std::to_string(t);
        frames += "\n";
    }
    const std::wstring good = write("good.txt", frames);
    const std::wstring bad = write("bad.txt", "Person John Sex m Born");

    auto* old = new Vreo::Zebris::Zebris();
    // Four movements make the selected index 3 valid. The imported recording has only two, so
    // keeping that index would point past its end; this is why the import must set movement and
    // frame back to 0.
    old->movements.resize(4);
    document.virtualArticulator.reset(old);
    document.parameters.articulatorMovement = 3;
    document.parameters.articulatorFrame = 7;

    Vreo::Utils::InlineProgress progress;
    // A file that opens but holds no frames must fail before anything is replaced: the old
    // recording, by pointer, and the empty history are both checked.
    EXPECT_FALSE(document.ImportZebris(bad, &progress));
    EXPECT_EQ(document.GetVirtualArticulator(), old);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    EXPECT_FALSE(document.ImportZebris(dir.filePath("absent.txt").toStdWString(), nullptr));
    EXPECT_EQ(document.GetVirtualArticulator(), old);

    ASSERT_TRUE(document.ImportZebris(good, &progress));
    EXPECT_EQ(progress.GetHighestValue(), 100);
    const Vreo::Zebris::Zebris* imported = document.GetVirtualArticulator();
    ASSERT_NE(imported, nullptr);
    ASSERT_NE(imported, old);
    ASSERT_EQ(imported->movements.size(), 2u);
    EXPECT_EQ(imported->movements[0].size(), 2u);
    EXPECT_EQ(document.GetArticulatorMovement(), 0);
    EXPECT_EQ(document.parameters.articulatorFrame, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    // Undo and redo swap the very same two objects, so the history has to own whichever recording
    // is not in use.
    EXPECT_EQ(document.GetVirtualArticulator(), old);
    EXPECT_EQ(document.GetArticulatorMovement(), 3);
    EXPECT_EQ(document.parameters.articulatorFrame, 7);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(document.GetVirtualArticulator(), imported);
    EXPECT_EQ(document.GetArticulatorMovement(), 0);
}

// Builds one object out of two separate cubes and splits it at a face of the first. The source is
// replaced by two parts, and only the picked part stays visible: 12 of the 24 triangles. The
// bystander is hidden too, and a single undo restores the source, its position and the visibility.
TEST_F(ObjectOperationsTest, SplittingShowsOnlyTheSplitResult)
{
    GeometryObject* source = DocumentTest::AddObject(document, 0x20001);
    MeshFixtures::Mesh mesh = MeshFixtures::Cube();
    const MeshFixtures::Mesh other = MeshFixtures::Cube(1.0f, Vreo::Math::Point(5, 0, 0));
    // Must be read before the second cube is appended. It is 8 here, so vertex 0 of the second
    // cube becomes vertex 8 of the joint mesh.
    const uint32_t base = mesh.VertexCount();
    for (const auto& v : other.vertices)
        mesh.AddVertex(v.position);
    for (const auto& f : other.faces)
        mesh.AddFace(base + f.vertices[0], base + f.vertices[1], base + f.vertices[2]);
    MeshFixtures::FillObject(*source, mesh);
    GeometryObject* bystander = AddMeshObject(0x20002, L"Bystander");
    document.parameters.interactionMode = 6;

    Vreo::Math::GeometryObjectPoint point;
    point.objectType = 0x20001;
    point.faceIndex = 0;
    document.SplitObject(point);

    EXPECT_EQ(std::find(document.objects.begin(), document.objects.end(), source), document.objects.end());
    // Two parts and the bystander.
    ASSERT_EQ(document.objects.size(), 3u);
    // Only the part at the picked face is shown; the rest waits hidden.
    std::vector<GeometryObject*> shown;
    for (GeometryObject* object : document.objects) {
        EXPECT_NE(object->GetTypeCode(), Vreo::Geometry::GeometryObjectTypes::NoTypeCode());
        if (object->IsVisible())
            shown.push_back(object);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->faceCount, 12u);
    EXPECT_FALSE(bystander->IsVisible());
    EXPECT_EQ(document.parameters.interactionMode, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0x20001, 0x20002}));
    EXPECT_EQ(document.objects[0], source);
    EXPECT_TRUE(bystander->IsVisible());

    // A failed split (no such object) still records the parameter record.
    point.objectType = 0x20009;
    document.SplitObject(point);
    EXPECT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    // The undone split was waiting for redo. The step recorded by the failed call drops it, which
    // is why the counts are one undo and no redo.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0u);
}

// ---- Plane sections ----

class SectionTest : public ObjectOperationsTest
{
protected:
    void SetUp() override
    {
        ObjectOperationsTest::SetUp();
        first = AddMeshObject(0x20001, L"First");
        second = AddMeshObject(0x20002, L"Second", 3.0f);
    }

    // A three-point plane through the points (local to the first object).
    void AddPlane(const Vreo::Math::Point& a, const Vreo::Math::Point& b, const Vreo::Math::Point& c)
    {
        AddPlaneTo(document, a, b, c);
    }

    // Static with the document as a parameter, so that a test can also cut a document of its own
    // and not just the fixture's.
    static void AddPlaneTo(Geometry& document, const Vreo::Math::Point& a, const Vreo::Math::Point& b,
                           const Vreo::Math::Point& c)
    {
        DocumentTest::AddThreePointPlane(document, a, b, c, 0x20001);
        // Selects the plane just added, since sectioning works on the selected one: the first
        // plane gets index 0, the second index 1.
        document.parameters.selectedCustomPlane = static_cast<int32_t>(document.customPlanes.size()) - 1;
    }

    void AddHorizontalPlane(float z)
    {
        AddPlane(Vreo::Math::Point(0, 0, z), Vreo::Math::Point(0, 1, z), Vreo::Math::Point(1, 0, z));
    }

    GeometryObject* first = nullptr;
    GeometryObject* second = nullptr;
};

// Follows one cut through its states. The list shows one half, which knows both its uncut source
// and the other half; the inverse only swaps which half is listed, and the reset returns to the
// source.
TEST_F(SectionTest, SectionInverseAndResetWalkThroughTheStates)
{
    AddHorizontalPlane(0.5f);
    document.SectionByPlane();
    ASSERT_EQ(document.objects.size(), 2u);
    GeometryObject* part = document.objects[0];
    ASSERT_NE(part, first);
    EXPECT_EQ(part->GetCutSource(), first);
    ASSERT_NE(part->GetOtherSectionPart(), nullptr);
    EXPECT_EQ(document.parameters.sectionPlanes.size(), 1u);
    EXPECT_EQ(document.sectionCapFillers.size(), 1u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    // The same plane again changes nothing.
    document.SectionByPlane();
    EXPECT_EQ(document.objects[0], part);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    // The inverse twice comes back to the first state.
    GeometryObject* other = part->GetOtherSectionPart();
    document.InterchangeGeometryObjects(nullptr);
    EXPECT_EQ(document.objects[0], other);
    // The link between the halves must hold in both directions, or a second inverse could not find
    // its way back.
    EXPECT_EQ(other->GetOtherSectionPart(), part);
    document.InterchangeGeometryObjects(nullptr);
    EXPECT_EQ(document.objects[0], part);
    // Turning the plane's flag is a call of its own, separate from swapping the halves.
    document.InvertLastSectionPlane(nullptr);
    EXPECT_TRUE(document.parameters.sectionPlanes.back().inverted);
    document.InvertLastSectionPlane(nullptr);
    EXPECT_FALSE(document.parameters.sectionPlanes.back().inverted);

    // Reset after an inverse: the unsectioned objects and empty lists.
    document.InterchangeGeometryObjects(nullptr);
    // Both calls write into one set, so that the single undo below brings back the objects, the
    // plane list and the cap fillers together.
    auto* reset = new Vreo::History::HistorySet();
    document.ReplaceGeometryObjects(reset, true);
    document.ResetSectionPlanes(reset, true);
    HistoryManager::Instance().AddSet(reset);
    EXPECT_EQ(document.objects[0], first);
    EXPECT_EQ(document.objects[1], second);
    EXPECT_TRUE(document.parameters.sectionPlanes.empty());
    EXPECT_TRUE(document.sectionCapFillers.empty());

    // Undo of the reset brings the sectioned state back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.objects[0]->GetCutSource(), first);
    EXPECT_EQ(document.parameters.sectionPlanes.size(), 1u);
    EXPECT_EQ(document.sectionCapFillers.size(), 1u);
}

TEST_F(SectionTest, UndoOfASectionRestoresTheObjectsAndTheSamePlaneCutsAgain)
{
    AddHorizontalPlane(0.5f);
    document.SectionByPlane();
    ASSERT_NE(document.objects[0], first);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Codes(), (std::vector<int32_t>{0x20001, 0x20002}));
    EXPECT_EQ(document.objects[0], first);
    EXPECT_TRUE(document.parameters.sectionPlanes.empty());
    EXPECT_TRUE(document.sectionCapFillers.empty());
    // Undo removed the plane from the section list but not from the custom planes, where it is
    // still selected. The check that ignores a repeated plane must not reject it now.
    document.SectionByPlane();
    EXPECT_EQ(document.objects[0]->GetCutSource(), first);
}

// Parts of parts do not stack up: after the second cut the source is still the original object, so
// re-joining gets there in one go. The other object, shifted by 3 along x, is missed by the plane
// x = 0.5 and must keep its non-empty first part.
TEST_F(SectionTest, ASecondPlaneCutsThePartsAgainKeepingTheFirstSource)
{
    AddHorizontalPlane(0.5f);
    document.SectionByPlane();
    AddPlane(Vreo::Math::Point(0.5f, 0, 0), Vreo::Math::Point(0.5f, 0, 1), Vreo::Math::Point(0.5f, 1, 0));
    document.SectionByPlane();
    EXPECT_EQ(document.objects[0]->GetCutSource(), first);
    // The second object lies beside the second plane: still its first part.
    EXPECT_EQ(document.objects[1]->GetCutSource(), second);
    EXPECT_GT(document.objects[1]->faceCount, 0u);
    EXPECT_EQ(document.parameters.sectionPlanes.size(), 2u);
    EXPECT_EQ(document.sectionCapFillers.size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    document.ReplaceGeometryObjects(nullptr, true);
    EXPECT_EQ(document.objects[0], first);
}

// Counts its deletions: a cut source must be freed exactly once.
class CountedObject : public GeometryObject
{
public:
    CountedObject(Geometry* owner, int* deletions) : GeometryObject(owner, false), m_deletions(deletions) {}
    // Counts into a variable of the test, which therefore has to outlive the object.
    ~CountedObject() override { ++*m_deletions; }

private:
    int* m_deletions;
};

// The source can be held by the document's list, by its parts and by history steps at the same
// time. Each case stops at another point of the same four steps, then drops the history and closes
// the study, and expects a single deletion. One undo takes back the re-join, three leave only the
// first cut, four leave the uncut source.
TEST_F(SectionTest, ACutSourceIsFreedOnceInWhateverStateTheStudyCloses)
{
    // Section, inverse, second plane, re-join; then so many undos.
    struct Case
    {
        const char* name;
        int undos;
        bool sourceListed;
    };
    const Case cases[] = {
        {"re-joined", 0, true},
        {"cut twice", 1, false},
        {"sectioned once", 3, false},
        {"section undone", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int deletions = 0;
        {
            // The inner block ends the study's life before the last check, while the counter
            // outside it can still be read.
            Geometry study(nullptr);
            auto* source = new CountedObject(&study, &deletions);
            source->SetTypeCode(0x20001);
            MeshFixtures::FillObject(*source, MeshFixtures::Cube(1.0f));
            source->CalculateNormals();
            source->ResetBoundBox();
            source->AddObserver(&study);
            study.objects.push_back(source);

            AddPlaneTo(study, Vreo::Math::Point(0, 0, 0.5f), Vreo::Math::Point(0, 1, 0.5f),
                       Vreo::Math::Point(1, 0, 0.5f));
            study.SectionByPlane();
            ASSERT_EQ(study.objects[0]->GetCutSource(), source);
            study.InterchangeGeometryObjects(nullptr);
            AddPlaneTo(study, Vreo::Math::Point(0.5f, 0, 0), Vreo::Math::Point(0.5f, 0, 1),
                       Vreo::Math::Point(0.5f, 1, 0));
            study.SectionByPlane();
            ASSERT_EQ(study.objects[0]->GetCutSource(), source);
            study.ReplaceGeometryObjects(nullptr, true);
            ASSERT_EQ(study.objects[0], source);
            // Section, inverse, second section and re-join give one step each: a call given no
            // history set records its own. The count also relies on the history being empty at the
            // start of each case.
            ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 4u);

            for (int i = 0; i < c.undos; ++i)
                HistoryManager::Instance().Undo();
            // Undo and redo of the last step bring the same state back.
            if (c.undos > 0) {
                // Going forth and back once more passes the objects between history and study
                // again without changing the state the case expects.
                HistoryManager::Instance().Redo();
                HistoryManager::Instance().Undo();
            }
            ASSERT_EQ(study.objects.size(), 1u);
            EXPECT_EQ(study.objects[0] == source, c.sourceListed);
            if (!c.sourceListed) {
                EXPECT_EQ(study.objects[0]->GetCutSource(), source);
            }
            EXPECT_EQ(source->faceCount, 12u) << "the source keeps its whole mesh";

            // The history goes first, while the study is open. Its steps must not free a source
            // that the study still lists or that its parts still refer to.
            DocumentTest::ResetHistory();
            EXPECT_EQ(deletions, 0) << "the steps are gone, the study still shows the source or its parts";
        }
        // Now closing the study must have freed it; 0 here would mean that nobody owned the source
        // any more.
        EXPECT_EQ(deletions, 1);
    }
}

TEST_F(SectionTest, AnIncompletePlaneDoesNothing)
{
    AddHorizontalPlane(0.5f);
    // Takes away one of the three points, so the selected plane exists but is not defined.
    document.customPlanes.back()->data.pointSet[2] = false;
    document.SectionByPlane();
    // Only one custom plane exists, so index 5 lies outside the list and must be ignored like the
    // incomplete plane, without leaving an undo step.
    document.parameters.selectedCustomPlane = 5;
    document.SectionByPlane();
    EXPECT_EQ(document.objects[0], first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

} // namespace
