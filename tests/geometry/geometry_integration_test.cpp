// A whole model document without OpenGL: two objects and a group, a movement
// lock and changed parameters. Every edit is one undo step; all of them are
// undone and redone in turn and the whole state (list order, object states,
// meshes, group states, parameters, matrix sets) is compared at each stage.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SameMatrix;
using ObjectTestSupport::SetCube;
using ObjectTestSupport::SetTetrahedron;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryGroupState;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::History::HistoryManager;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

bool Near(const Point& a, const Point& b)
{
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// Everything an undo of the edits below must bring back.
struct DocumentSnapshot
{
    // The lists are copied as pointers, but states and mesh positions by value, because the edits
    // change the objects in place and a pointer alone would show the new contents. After
    // construction the pointers are only compared, so a snapshot may name an object that has since
    // left the document.
    explicit DocumentSnapshot(const Document& document)
        : order(document.objects)
        , groups(document.groups)
        , pickSide(document.parameters.pickSide)
        , slabFilter(document.parameters.occlusalSlabFilter)
        , modelName(document.parameters.modelName)
        , selectedObject(document.parameters.selectedObjectId)
        , contacts(document.parameters.toothContacts.contacts.size())
        , currentSet(document.GetCurrentMatrixSetId())
    {
        for (const GeometryObject* object : order) {
            states.push_back(object->GetState());
            std::vector<Point> positions;
            std::vector<Point> normals;
            for (uint32_t i = 0; i < object->vertexCount; ++i)
                positions.push_back(object->vertices[i].position);
            for (uint32_t i = 0; i < object->faceCount; ++i)
                normals.push_back(object->faces[i].normal);
            meshes.push_back(positions);
            faceNormals.push_back(normals);
        }
        for (const GeometryGroup* group : groups)
            groupStates.push_back(group->GetState());
    }

    // Comparing pointers tests identity and order: an undo must bring back the same objects in the
    // same places, not equal copies.
    std::vector<GeometryObject*> order;
    std::vector<GeometryObjectState> states;
    std::vector<std::vector<Point>> meshes;
    std::vector<std::vector<Point>> faceNormals;
    std::vector<GeometryGroup*> groups;
    std::vector<GeometryGroupState> groupStates;
    int32_t pickSide;
    bool slabFilter;
    std::wstring modelName;
    int32_t selectedObject;
    size_t contacts;
    int32_t currentSet;
};

::testing::AssertionResult GroupStatesEqual(const GeometryGroupState& a, const GeometryGroupState& b)
{
    // The first difference found decides the message. Fields not listed in this function, such as
    // the rotation centres, take no part in the comparison.
    if (a.name != b.name || a.id != b.id || a.groupId != b.groupId || a.visible != b.visible || a.locked != b.locked)
        return ::testing::AssertionFailure() << "group name, ids or flags differ";
    if (a.color.ToRGB() != b.color.ToRGB() || a.color.a != b.color.a)
        return ::testing::AssertionFailure() << "group colour differs";
    if (!SameMatrix(a.movementMatrix, b.movementMatrix))
        return ::testing::AssertionFailure() << "group matrix differs";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameDocument(const DocumentSnapshot& expected, const Document& document)
{
    const DocumentSnapshot actual(document);
    // This comes first because the loop below indexes both snapshots with the same i; equal lists
    // guarantee equal numbers of states and meshes.
    if (actual.order != expected.order)
        return ::testing::AssertionFailure() << "object list differs";
    for (size_t i = 0; i < expected.order.size(); ++i) {
        // Baked vertices come back through the inverse transform: equal up to rounding.
        GeometryObjectState a = actual.states[i];
        GeometryObjectState e = expected.states[i];
        const ::testing::AssertionResult states = StatesEqual(a, e);
        if (!states)
            return ::testing::AssertionFailure() << "object " << i << ": " << states.message();
        // The counts are compared before the positions, or the vertex loop could read past the end
        // of a shorter mesh.
        if (actual.meshes[i].size() != expected.meshes[i].size())
            return ::testing::AssertionFailure() << "object " << i << " vertex count differs";
        for (size_t v = 0; v < expected.meshes[i].size(); ++v) {
            if (!Near(actual.meshes[i][v], expected.meshes[i][v]))
                return ::testing::AssertionFailure() << "object " << i << " vertex " << v << " differs";
        }
        for (size_t f = 0; f < expected.faceNormals[i].size(); ++f) {
            if (!Near(actual.faceNormals[i][f], expected.faceNormals[i][f]))
                return ::testing::AssertionFailure() << "object " << i << " face normal " << f << " differs";
        }
    }
    if (actual.groups != expected.groups)
        return ::testing::AssertionFailure() << "group list differs";
    for (size_t i = 0; i < expected.groups.size(); ++i) {
        const ::testing::AssertionResult groups = GroupStatesEqual(actual.groupStates[i], expected.groupStates[i]);
        if (!groups)
            return ::testing::AssertionFailure() << "group " << i << ": " << groups.message();
    }
    if (actual.pickSide != expected.pickSide || actual.slabFilter != expected.slabFilter ||
        actual.modelName != expected.modelName || actual.selectedObject != expected.selectedObject ||
        actual.contacts != expected.contacts)
        return ::testing::AssertionFailure() << "parameters differ";
    if (actual.currentSet != expected.currentSet)
        return ::testing::AssertionFailure() << "current matrix set differs";
    return ::testing::AssertionSuccess();
}

} // namespace

// Nine edits run in turn with a snapshot kept after each; undo then walks the snapshots backwards
// and redo forwards. An undo that misses a compared field shows up at its own stage, which the
// trace names.
TEST(GeometryIntegration, BuildEditUndoAndRedoAWholeDocument)
{
    ResetHistory();
    {
        // The inner scope ends the document before the test does. The history is emptied just
        // before that, so no step is left pointing at destroyed objects.
        Document document(nullptr);
        RecordingGeometryObserver observer;
        document.AddObserver(&observer);

        // Two objects, the tooth in a group.
        GeometryObject* jaw = AddObject(document, 0x0000);
        SetCube(*jaw, Point(-5, -5, -5), 10.0f);
        jaw->CalculateNormals();
        GeometryGroup* group = AddGroup(document, 1);
        group->GetState().name = L"Upper front";
        GeometryObject* tooth = AddObject(document, 0x0B00, 1);
        SetTetrahedron(*tooth);
        tooth->CalculateNormals();
        tooth->ResetBoundBox();
        tooth->CalculateAxes();
        document.parameters.globalMatrix.RotateX(90);
        // The tooth is selected beforehand because the typed placement below works on the
        // selection.
        document.parameters.selectedObjectId = 0x0B00;
        document.parameters.objectSelectionMode = true;
        document.parameters.toothContacts.contacts.resize(3);
        const int32_t initialSet = document.AddMatrixSet(L"Initial position", nullptr);
        const int32_t setupSet = document.AddMatrixSet(L"Manual setup", nullptr);
        document.SetInitialMatrixSet(initialSet, nullptr);
        // Whatever steps the set-up left are dropped, so that the counts below start at zero and
        // the last undo stops at the finished document.
        ResetHistory();

        // The movement lock: whoever sets it has entered its password; a wrong
        // password puts it in force, the right one lifts it. No undo.
        document.SetObjectMovementLock("secret", "Study 1");
        EXPECT_TRUE(document.IsMovementLockSet());
        EXPECT_FALSE(document.IsMovementLocked());
        document.UnlockMovement("wrong");
        EXPECT_TRUE(document.IsMovementLocked());
        document.UnlockMovement("secret");
        EXPECT_FALSE(document.IsMovementLocked());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

        // A second document whose objects are taken over.
        Document other(nullptr);
        GeometryObject* imported = AddObject(other, 0x20001);
        SetCube(*imported);

        struct Edit
        {
            const char* name;
            std::function<void()> run;
        };
        // The order matters: the typed placement gives the selection a transform that the next
        // edit bakes into the vertices. In the hiding edit tooth 0x0B00 lies inside 0x0100 to
        // 0xFFFF, while the jaw, code 0, falls outside and is hidden. The lambdas hold references
        // to the locals above, so they must run within this scope.
        const Edit edits[] = {
            {"pick side", [&] { document.SetPickSide(2); }},
            {"slab filter", [&] { document.SetOcclusalSlabFilter(true); }},
            {"tooth colour", [&] { tooth->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f), nullptr); }},
            {"group name", [&] { group->SetName(L"Front teeth"); }},
            {"typed placement", [&] { document.SetSelectionTransformValues(0, 0, 15, Point(1, 2, 3), false, true); }},
            {"applied transform", [&] { document.ApplyTransformations(); }},
            {"jaw hidden by code range", [&] { document.ShowObjectsInCodeRange(0x0100, 0xFFFF); }},
            {"matrix set", [&] { document.SetCurrentMatrixSet(setupSet, nullptr); }},
            {"objects taken over", [&] { document.TakeObjectsFrom(&other); }},
        };
        // stages[i] is the document before edit i and stages[i + 1] the document after it, so nine
        // edits give ten stages.
        std::vector<DocumentSnapshot> stages{DocumentSnapshot(document)};
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.name);
            const size_t steps = HistoryManager::Instance().GetUndoCount();
            edit.run();
            // Exactly one more step is needed: the loops below call Undo and Redo once per edit
            // and would otherwise lose touch with the stages.
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1) << "one undo step per edit";
            // Without this check an edit that does nothing would pass the undo and redo
            // comparisons unnoticed.
            EXPECT_FALSE(SameDocument(stages.back(), document)) << "the edit changed something";
            stages.emplace_back(document);
        }
        EXPECT_FALSE(jaw->GetVisibleFlag());
        EXPECT_EQ(document.objects.size(), 3u);

        // The index runs from 9 down to 1 and is lowered by one at use, since an unsigned counter
        // cannot go below zero to end the loop. The first pass reverses the takeover of objects
        // and must give stages[8].
        for (size_t i = std::size(edits); i > 0; --i) {
            SCOPED_TRACE(edits[i - 1].name);
            // Calls from earlier steps are cleared, so the check below sees only the notices sent
            // by this undo.
            observer.calls.clear();
            HistoryManager::Instance().Undo();
            EXPECT_TRUE(SameDocument(stages[i - 1], document));
            // The counter must be back at zero; an update left open by the undo would show here.
            EXPECT_EQ(document.GetUpdateCount(), 0);
            EXPECT_FALSE(observer.calls.empty()) << "the views hear of the undo";
        }
        for (size_t i = 0; i < std::size(edits); ++i) {
            SCOPED_TRACE(edits[i].name);
            // Redoing edit 0 leads from stages[0] to stages[1], so the expected stage is one ahead
            // of the index.
            HistoryManager::Instance().Redo();
            EXPECT_TRUE(SameDocument(stages[i + 1], document));
            EXPECT_EQ(document.GetUpdateCount(), 0);
        }
        EXPECT_FALSE(document.IsMovementLocked()) << "locks are not part of the history";
        ResetHistory();
    }
}
