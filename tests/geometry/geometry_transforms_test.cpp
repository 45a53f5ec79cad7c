// The object transformation commands of the model document: every command
// under undo and redo in one table (object states, vertices, named matrices,
// group states and the parameter record compared before and after), then
// what each command does: baking placements, resets of the lower jaw,
// typed values, the first-contact steps, arrow-key nudges, their series and
// refusals, the initial position and the collision test.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "geometryparameterssupport.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using ObjectTestSupport::MatricesNear;
using ObjectTestSupport::MeshSnapshot;
using ObjectTestSupport::PointsNear;
using ObjectTestSupport::StatesEqual;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryGroupState;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::Geometry::GeometryParameters;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Type codes serve as the ids that a selection stores. The constants are in ascending order and
// Model adds its objects in the same order, so a newly built model is already ordered by type
// code.
constexpr int32_t kUpperModel = 0x0;
constexpr int32_t kUpperTooth = 0x1000; // 16
constexpr int32_t kLowerModel = 0x10000;
constexpr int32_t kLowerPart = 0x10600; // the lower jaw's cut teeth: they follow the jaw model
constexpr int32_t kLowerGingiva = 0x10700;
constexpr int32_t kLowerTooth = 0x12400; // 36
constexpr int32_t kFurther = 0x20001;
// The upper tooth and the further object are the members of this group. They belong to different
// jaws' code ranges, so the group commands are tested on members that share nothing but the group
// id.
constexpr int32_t kGroup = 7;

// Vertices compare within this many millimetres (a baked transform is undone
// by its inverse).
constexpr float kVertexTolerance = 2e-4f;

using TestSupport::Translation;

// Returns a x b without changing its arguments. Applied to a point, the result uses b first and
// then a, which is why a change made in the outer space always stands on the left in the
// expectations below.
Matrix Product(const Matrix& a, const Matrix& b)
{
    Matrix m = a;
    m.Multiply(b);
    return m;
}

// Takes its argument by value because Invert works in place. A matrix that can't be inverted marks
// the test as failed but doesn't stop it, so later comparisons may then fail as well.
Matrix Inverse(Matrix m)
{
    EXPECT_TRUE(m.Invert());
    return m;
}

// A small jaw model: the objects below, in type-code order, two of them in a
// group; the scene matrix turned and moved.
struct Model
{
    // The document is built on its own here, and the raw pointers below point into it. They are
    // valid only while the document lives and the object is still in its list; tests that delete
    // an object must not use its pointer again.
    std::unique_ptr<Document> document = std::make_unique<Document>(nullptr);
    DocumentTest::RecordingGeometryObserver observer;
    GeometryObject* upper = nullptr;
    GeometryObject* upperTooth = nullptr;
    GeometryObject* lower = nullptr;
    GeometryObject* lowerPart = nullptr;
    GeometryObject* gingiva = nullptr;
    GeometryObject* lowerTooth = nullptr;
    GeometryObject* further = nullptr;
    GeometryGroup* group = nullptr;

    // With turnedScene false the scene matrix keeps its default value, so a test can reckon with
    // plain box coordinates. With true it is neither the identity nor a pure shift, so a command
    // that leaves out the scene matrix or multiplies in the wrong order gives a visibly different
    // result.
    explicit Model(bool turnedScene = true)
    {
        Document& d = *document;
        d.AddObserver(&observer);
        if (turnedScene) {
            d.parameters.globalMatrix = Translation(5, -3, 2);
            d.parameters.globalMatrix.RotateZ(30);
        }
        upper = Add(kUpperModel, Point(-5, -5, 0), Translation(1, 2, 3), 10.0f);
        upper->GetState().rotationCentres[0] = Point(1, 1, 1);
        upperTooth = Add(kUpperTooth, Point(0, 0, 2), Matrix(), 2.0f, kGroup);
        upperTooth->GetState().movementMatrix.RotateZ(20);
        // RotateX multiplies from the right, so this is translation x rotation: a point is turned
        // by 5 degrees first and then lowered by 2. The jaw model and the gingiva get the same
        // matrix and thus start out standing together.
        Matrix jaw = Translation(0, 0, -2);
        jaw.RotateX(5);
        lower = Add(kLowerModel, Point(-5, -5, -20), jaw, 10.0f);
        lowerPart = Add(kLowerPart, Point(0, 0, -15), Translation(1, 0, 0), 2.0f);
        gingiva = Add(kLowerGingiva, Point(-5, -5, -21), jaw, 10.0f);
        lowerTooth = Add(kLowerTooth, Point(2, 2, -14), Translation(0, 1, 0), 2.0f);
        further = Add(kFurther, Point(20, 0, 0), Translation(0, 0, 4), 3.0f, kGroup);
        group = DocumentTest::AddGroup(d, kGroup);
        group->GetState().rotationCentres[0] = Point(2, 3, 4);
        // Building the model may already have notified the observer. Clearing the list lets the
        // tests count only the calls made by the command they run.
        observer.calls.clear();
    }
    // The history is shared by the whole process and its steps act on this document, so it is
    // emptied first. The document is then destroyed by hand while the observer registered with it
    // is still alive; the default order would destroy the observer, declared later, before the
    // document.
    ~Model()
    {
        DocumentTest::ResetHistory();
        document.reset();
    }

    // Adds a cube that reaches from origin to origin + size along each axis, and gives it its
    // movement matrix. The upper model, for instance, has origin (-5, -5, 0) and size 10, so its
    // vertices span z 0 to 10 and, moved by (1, 2, 3), z 3 to 13.
    GeometryObject* Add(int32_t code, const Point& origin, const Matrix& movement, float size,
                        int32_t groupId = Vreo::Geometry::MoveableState::kNoGroup)
    {
        GeometryObject* object = DocumentTest::AddObject(*document, code, groupId);
        ObjectTestSupport::SetCube(*object, origin, size);
        object->RefreshMesh();
        object->SetMatrix(movement);
        return object;
    }
    // Writes the selection straight into the parameters, so no history step arises from it. The
    // group id is set to 9999, which no group of the model has, so that a command looking at the
    // wrong id finds nothing.
    void SelectObject(GeometryObject* object)
    {
        document->parameters.objectSelectionMode = true;
        document->parameters.selectedObjectId = object->GetTypeCode();
        document->parameters.selectedGroupId = 9999;
    }
    void SelectGroup()
    {
        document->parameters.objectSelectionMode = false;
        document->parameters.selectedObjectId = 9999;
        document->parameters.selectedGroupId = kGroup;
    }
    // Where the vertex is drawn: G x transform x position.
    Point World(const GeometryObject* object, uint32_t vertex) const
    {
        // The transform is the full placement of the object, including that of an object it rides
        // on, and not just its own movement matrix. The scene matrix is applied last.
        return object->vertices[vertex].position.Transform(Product(document->parameters.globalMatrix,
                                                                   object->GetTransform()));
    }
    // Returns the drawn position of each vertex in vertex order, so that two results taken before
    // and after a command can be compared index by index.
    std::vector<Point> World(const GeometryObject* object) const
    {
        std::vector<Point> points;
        for (uint32_t i = 0; i < object->vertexCount; ++i)
            points.push_back(World(object, i));
        return points;
    }
};

::testing::AssertionResult WorldNear(const std::vector<Point>& a, const std::vector<Point>& b, float tolerance)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "counts differ";
    for (size_t i = 0; i < a.size(); ++i) {
        const ::testing::AssertionResult near = PointsNear(a[i], b[i], tolerance);
        if (!near)
            return ::testing::AssertionFailure() << "vertex " << i << ": " << near.message();
    }
    return ::testing::AssertionSuccess();
}

// Everything a transformation command may change.
struct Snapshot
{
    // The first three lists are filled in one loop and share an index: entry i of each belongs to
    // the object at position i of the document. Comparing two snapshots therefore needs the object
    // order to be the same in both.
    std::vector<GeometryObjectState> states;
    std::vector<MeshSnapshot> meshes;
    std::vector<Vreo::NamedMatrices::NamedMatrixMap::Matrices> named;
    std::vector<GeometryGroupState> groups;
    GeometryParameters parameters;

    explicit Snapshot(const Document& document) : parameters(document.parameters)
    {
        for (const GeometryObject* object : document.objects) {
            states.push_back(object->GetState());
            meshes.emplace_back(*object);
            named.push_back(object->GetNamedMatrices().GetMatrices());
        }
        for (const GeometryGroup* group : document.groups)
            groups.push_back(group->GetState());
    }
};

// Matrices and flags must match exactly here, without a tolerance, since undo is expected to put
// the stored group state back rather than to compute it again.
bool SameGroupState(const GeometryGroupState& a, const GeometryGroupState& b)
{
    return a.movementMatrix == b.movementMatrix && ObjectTestSupport::SamePoint(a.rotationCentres[0], b.rotationCentres[0])
        && ObjectTestSupport::SamePoint(a.rotationCentres[1], b.rotationCentres[1]) && a.scaleMatrix == b.scaleMatrix
        && a.locked == b.locked && a.visible == b.visible;
}

::testing::AssertionResult SameSnapshot(const Snapshot& a, const Snapshot& b)
{
    // Checking the counts first keeps the indexed loops below within bounds. The comparison ends
    // at the first difference and names its object, vertex or face, so a failure message shows one
    // difference even if there are more.
    if (a.states.size() != b.states.size() || a.groups.size() != b.groups.size())
        return ::testing::AssertionFailure() << "object or group counts differ";
    for (size_t i = 0; i < a.states.size(); ++i) {
        const ::testing::AssertionResult same = StatesEqual(a.states[i], b.states[i]);
        if (!same)
            return ::testing::AssertionFailure() << "object " << i << ": " << same.message();
        const MeshSnapshot& u = a.meshes[i];
        const MeshSnapshot& v = b.meshes[i];
        if (u.vertices.size() != v.vertices.size() || u.faces.size() != v.faces.size())
            return ::testing::AssertionFailure() << "object " << i << ": mesh sizes differ";
        for (size_t k = 0; k < u.vertices.size(); ++k) {
            // Of a vertex only the position is compared, and of a face only the flags. Positions
            // get a tolerance because baking and its reversal both run through float arithmetic.
            const ::testing::AssertionResult near = PointsNear(u.vertices[k].position, v.vertices[k].position,
                                                               kVertexTolerance);
            if (!near)
                return ::testing::AssertionFailure() << "object " << i << " vertex " << k << ": " << near.message();
        }
        for (size_t k = 0; k < u.faces.size(); ++k) {
            if (u.faces[k].flags != v.faces[k].flags)
                return ::testing::AssertionFailure() << "object " << i << " face " << k << " flags differ";
        }
        if (a.named[i] != b.named[i])
            return ::testing::AssertionFailure() << "object " << i << ": named matrices differ";
    }
    for (size_t i = 0; i < a.groups.size(); ++i) {
        if (!SameGroupState(a.groups[i], b.groups[i]))
            return ::testing::AssertionFailure() << "group " << i << " differs";
    }
    return ParametersTest::SameParameters(a.parameters, b.parameters);
}

// The number of steps that can be undone at this moment. An undo lowers it by one, so tests that
// count steps after an undo have to allow for that.
std::size_t Steps()
{
    return HistoryManager::Instance().GetUndoCount();
}

bool Contains(const std::vector<GeometryObject*>& objects, const GeometryObject* object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

int Count(const DocumentTest::Calls& calls, const std::string& name)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

// The history manager is a single instance shared by the tests of the process. Emptying it on both
// sides of a test keeps its step counts independent of whatever ran earlier and leaves nothing
// behind.
class GeometryTransformsTest : public testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }
};

} // namespace

// ---- Every command is one undo step that undo and redo reverse exactly ----

TEST_F(GeometryTransformsTest, EveryCommandIsOneStepThatUndoAndRedoReverse)
{
    using Action = std::function<void(Model&)>;
    const Matrix nudge = Translation(0.5f, -0.25f, 0);
    // Each row sets its own selection where the command needs one and then runs a single command.
    // Commands that report a result are checked inside the row, so a refused command fails there
    // and not only in the comparison of the snapshots.
    const struct Case {
        const char* what;
        Action act;
    } cases[] = {
        {"apply, an object", [](Model& m) { m.SelectObject(m.upper); m.document->ApplyTransformations(); }},
        {"apply, the lower jaw model", [](Model& m) { m.SelectObject(m.lower); m.document->ApplyTransformations(); }},
        {"apply, a group", [](Model& m) { m.SelectGroup(); m.document->ApplyTransformations(); }},
        {"apply on all", [](Model& m) { m.document->ApplyTransformationsOnAll(); }},
        {"apply with the occlusion shown",
         [](Model& m) {
             // These flags are set before the command runs because applying also switches the
             // occlusion display off. That switch has to be part of the same step, so that one
             // undo brings back both the vertices and the display.
             m.document->parameters.occlusionDisplay = true;
             m.document->parameters.occlusionMode = 2;
             m.SelectObject(m.upper);
             m.document->ApplyTransformations();
         }},
        {"reset a group", [](Model& m) { EXPECT_TRUE(m.document->ResetGroupTransformations(m.group)); }},
        {"reset the upper model", [](Model& m) { EXPECT_TRUE(m.document->ResetObjectTransformations(m.upper)); }},
        {"reset the lower gingiva", [](Model& m) { EXPECT_TRUE(m.document->ResetObjectTransformations(m.gingiva)); }},
        {"reset a lower tooth", [](Model& m) { EXPECT_TRUE(m.document->ResetObjectTransformations(m.lowerTooth)); }},
        {"reset a lower part", [](Model& m) { EXPECT_TRUE(m.document->ResetObjectTransformations(m.lowerPart)); }},
        {"typed values, an object about its pivot",
         [](Model& m) {
             m.SelectObject(m.upper);
             m.document->SetSelectionTransformValues(10, 20, 30, Point(1, 2, 3), true, true);
         }},
        {"typed values, an object",
         [](Model& m) {
             m.SelectObject(m.upper);
             m.document->SetSelectionTransformValues(10, 0, -5, Point(4, 0, 1), false, true);
         }},
        {"typed values, the lower jaw model",
         [](Model& m) {
             m.SelectObject(m.lower);
             m.document->SetSelectionTransformValues(0, 0, 8, Point(0, 0, -1), false, true);
         }},
        {"typed values, a group about its pivot",
         [](Model& m) {
             m.SelectGroup();
             m.document->SetSelectionTransformValues(0, 15, 0, Point(), true, true);
         }},
        {"typed values, a group",
         [](Model& m) {
             m.SelectGroup();
             m.document->SetSelectionTransformValues(5, 5, 5, Point(1, 1, 1), false, true);
         }},
        {"initial position", [](Model& m) { m.document->SetInitialPosition(m.lowerTooth); }},
        {"first contact", [](Model& m) { EXPECT_FALSE(m.document->MoveUpToFirstContact()); }},
        {"nudge an object",
         [nudge](Model& m) {
             m.SelectObject(m.upperTooth);
             m.document->NudgeSelection(nudge, true);
         }},
        {"nudge the lower jaw model",
         [nudge](Model& m) {
             m.SelectObject(m.lower);
             m.document->NudgeSelection(nudge, true);
         }},
        {"nudge a group",
         [nudge](Model& m) {
             m.SelectGroup();
             m.document->NudgeSelection(nudge, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with an empty history and a model of its own, so no row can see the
        // steps or placements left by the one before.
        DocumentTest::ResetHistory();
        Model m;
        // The command's own snapshot starts after the selection was made.
        Snapshot before(*m.document);
        c.act(m);
        // The selection set up by the case is part of "before".
        Document& d = *m.document;
        // The row changed the selection after the snapshot was taken, outside the history, so undo
        // won't bring the old one back. Without these three lines the comparison after undo would
        // fail on the selection alone.
        before.parameters.objectSelectionMode = d.parameters.objectSelectionMode;
        before.parameters.selectedObjectId = d.parameters.selectedObjectId;
        before.parameters.selectedGroupId = d.parameters.selectedGroupId;
        // The row switched the display on and the command switched it off again. The state to
        // return to is therefore display on with mode 2, while the state right after the command
        // is display off with mode 0.
        if (std::string(c.what) == "apply with the occlusion shown") {
            before.parameters.occlusionDisplay = true;
            before.parameters.occlusionMode = 2;
            EXPECT_FALSE(d.parameters.occlusionDisplay);
            EXPECT_EQ(d.parameters.occlusionMode, 0);
        }
        // With any other number of steps the undo and redo below would compare the wrong states.
        // The assertion leaves the whole test, so later rows are not run after a failure here.
        ASSERT_EQ(Steps(), 1u);
        EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0u);
        const Snapshot after(d);
        // A command that did nothing would pass the undo and redo comparisons with ease, so the
        // table also demands a difference between before and after.
        EXPECT_FALSE(SameSnapshot(before, after)) << "nothing changed";

        HistoryManager::Instance().Undo();
        EXPECT_TRUE(SameSnapshot(Snapshot(d), before));
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(SameSnapshot(Snapshot(d), after));
        // The second undo shows that redo left the step in a usable state: undoing, redoing and
        // undoing again must end where the first undo did.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(SameSnapshot(Snapshot(d), before));
    }
}

// ---- Apply ----

TEST_F(GeometryTransformsTest, ApplyBakesThePlacementIntoTheVertices)
{
    Model m;
    // The scale makes the placement more than a rigid motion, so the test also shows that baking
    // takes the scale into the vertices and sets the scale matrix back to the identity.
    m.upper->GetState().scaleMatrix.Scale(2, 2, 2);
    const std::vector<Point> shown = m.World(m.upper);
    const std::vector<Point> partShown = m.World(m.lowerPart);
    m.SelectObject(m.upper);
    m.document->ApplyTransformations();

    EXPECT_TRUE(WorldNear(m.World(m.upper), shown, 1e-4f));
    // An object is drawn at scene matrix x movement x vertex. Once the vertices hold drawn
    // coordinates, the movement has to be the inverse of the scene matrix so that the two cancel
    // and nothing shifts on screen.
    EXPECT_TRUE(MatricesNear(m.upper->GetMatrix(), Inverse(m.document->parameters.globalMatrix), 1e-12));
    EXPECT_EQ(m.upper->GetScaleMatrix(), Matrix());
    // The vertices now hold the drawn coordinates.
    EXPECT_TRUE(PointsNear(m.upper->vertices[0].position, shown[0], 1e-4f));
    // Others stay as they were.
    EXPECT_TRUE(WorldNear(m.World(m.lowerPart), partShown, 1e-6f));
    // The modification must be reported exactly once per command, whereas repaints and component
    // updates may come more often without harm to this test.
    EXPECT_EQ(Count(m.observer.calls, "GeometryModified"), 1);
    EXPECT_GE(Count(m.observer.calls, "GeometryObjectsRepaint"), 1);
    EXPECT_GE(Count(m.observer.calls, "UpdateComponents"), 1);

    // One undo brings back both the vertices and the movement.
    HistoryManager::Instance().Undo();
    // The movement is expected back exactly, the vertices only within a tolerance, because the
    // matrix is restored as stored while the positions are transformed back.
    EXPECT_EQ(m.upper->GetMatrix(), Translation(1, 2, 3));
    EXPECT_TRUE(PointsNear(m.upper->vertices[0].position, Point(-5, -5, 0), 1e-4f));
    EXPECT_TRUE(WorldNear(m.World(m.upper), shown, 1e-4f));
}

// Baking an object replaces its movement by the inverse scene matrix, which would drag along
// whatever is placed relative to it. The test covers the cut teeth riding on the jaw model and a
// copy riding on a tooth, and demands that each object is drawn where it was, whether it was baked
// itself or not.
TEST_F(GeometryTransformsTest, ApplyKeepsObjectsPlacedThroughOthersWhereTheyAre)
{
    const struct Case {
        const char* what;
        // Returns the objects baked.
        std::function<std::vector<GeometryObject*>(Model&, GeometryObject*)> act;
    } cases[] = {
        {"on all",
         [](Model& m, GeometryObject*) {
             m.document->ApplyTransformationsOnAll();
             return m.document->objects;
         }},
        {"the lower jaw model",
         [](Model& m, GeometryObject*) {
             m.SelectObject(m.lower);
             m.document->ApplyTransformations();
             return std::vector<GeometryObject*>{m.lower};
         }},
        {"the tooth under a copy",
         [](Model& m, GeometryObject*) {
             m.SelectObject(m.lowerTooth);
             m.document->ApplyTransformations();
             return std::vector<GeometryObject*>{m.lowerTooth};
         }},
        {"the copy",
         [](Model& m, GeometryObject* copy) {
             m.SelectObject(copy);
             m.document->ApplyTransformations();
             return std::vector<GeometryObject*>{copy};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentTest::ResetHistory();
        Model m;
        // A copy that sits on the lower tooth, turned and scaled against it.
        GeometryObject* copy = m.Add(-0x12400 * 10, Point(2, 2, -12), Matrix(), 1.0f);
        // The copy takes its placement from the lower tooth, with its local matrix and scale on
        // top. Both are set to something other than the identity, so a correction that handles
        // only the tooth's movement would be noticed.
        copy->SetReferenceObject(-0x12400 * 10, m.lowerTooth);
        copy->GetState().localMatrix = Translation(0.5f, 0, 0);
        copy->GetState().localMatrix.RotateY(30);
        copy->GetState().scaleMatrix.Scale(1.5f, 1.5f, 1.5f);
        // The copy's code is negative and belongs at the front of the list. Sorting has to happen
        // before the positions and the snapshot are taken, since both are matched to the objects
        // by index.
        std::sort(m.document->objects.begin(), m.document->objects.end(),
                  [](const GeometryObject* a, const GeometryObject* b) { return a->GetTypeCode() < b->GetTypeCode(); });

        std::vector<std::vector<Point>> shown;
        for (const GeometryObject* object : m.document->objects)
            shown.push_back(m.World(object));
        const Snapshot before(*m.document);
        const std::vector<GeometryObject*> baked = c.act(m, copy);
        ASSERT_EQ(Steps(), 1u);
        for (size_t i = 0; i < shown.size(); ++i) {
            // This relies on the command leaving the object order alone: position i must still be
            // the object whose drawn points were stored as shown[i].
            GeometryObject* object = m.document->objects[i];
            SCOPED_TRACE(object->GetTypeCode());
            EXPECT_TRUE(WorldNear(m.World(object), shown[i], 2e-4f));
            // A baked object's vertices hold the drawn coordinates.
            if (Contains(baked, object)) {
                std::vector<Point> raw;
                for (uint32_t k = 0; k < object->vertexCount; ++k)
                    raw.push_back(object->vertices[k].position);
                EXPECT_TRUE(WorldNear(raw, shown[i], 2e-4f));
            }
        }
        HistoryManager::Instance().Undo();
        // The rows select their object after the snapshot was taken, and undo doesn't touch that
        // selection. It is copied from the present parameters so that only the effects of the
        // command are compared.
        Snapshot expected = before;
        expected.parameters.objectSelectionMode = m.document->parameters.objectSelectionMode;
        expected.parameters.selectedObjectId = m.document->parameters.selectedObjectId;
        expected.parameters.selectedGroupId = m.document->parameters.selectedGroupId;
        EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), expected));
    }
}

// An apply that finds no object must leave no trace at all: no step, no changed data and no call
// to the observer, not even a repaint.
TEST_F(GeometryTransformsTest, ApplyWithoutSelectionDoesNothing)
{
    Model m;
    // No object of the model has this code.
    m.document->parameters.selectedObjectId = 0x20055;
    const Snapshot before(*m.document);
    m.document->ApplyTransformations();
    EXPECT_EQ(Steps(), 0u);
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));
    EXPECT_TRUE(m.observer.calls.empty());
}

// ---- Reset ----

TEST_F(GeometryTransformsTest, ResettingTheLowerGingivaResetsTheWholeLowerJaw)
{
    Model m;
    // The movement that makes an object appear at its plain vertex coordinates: the scene matrix x
    // its inverse leaves each point where it is. The resets below aim at this matrix and not at
    // the identity.
    const Matrix inverseGlobal = Inverse(m.document->parameters.globalMatrix);
    // The movements are copied before the command, as the expectations are built from the old
    // values.
    const Matrix tooth = m.lowerTooth->GetMatrix();
    const Matrix part = m.lowerPart->GetMatrix();
    ASSERT_TRUE(m.document->ResetObjectTransformations(m.gingiva));
    EXPECT_EQ(Steps(), 1u);

    // The gingiva and the model (which stood with it) are at their model position.
    EXPECT_TRUE(MatricesNear(m.gingiva->GetTransform(), inverseGlobal, 1e-9));
    EXPECT_TRUE(MatricesNear(m.lower->GetTransform(), inverseGlobal, 1e-9));
    // The tooth moved with them.
    const Matrix q = Product(inverseGlobal, Inverse(Product(Translation(0, 0, -2), [] {
                                 Matrix r;
                                 r.RotateX(5);
                                 return r;
                             }())));
    // q is the motion that carries the old jaw placement to the new one, since q x jaw gives the
    // inverse scene matrix. Multiplying it from the left onto the tooth's movement keeps the tooth
    // in its place relative to the jaw. The jaw matrix is built anew for this because the command
    // has already overwritten it.
    EXPECT_TRUE(MatricesNear(m.lowerTooth->GetMatrix(), Product(q, tooth), 1e-9));
    // The cut teeth ride on the jaw model: moved once, not twice.
    EXPECT_EQ(m.lowerPart->GetMatrix(), part);
    // The placement of a cut tooth is the jaw model's transform x its own movement. With the jaw
    // at the inverse scene matrix and the tooth's own matrix unchanged, the product must be
    // exactly these two factors.
    EXPECT_TRUE(MatricesNear(m.lowerPart->GetTransform(), Product(inverseGlobal, part), 1e-9));
    // The upper jaw stays.
    EXPECT_EQ(m.upper->GetMatrix(), Translation(1, 2, 3));
    // Several objects move, yet the components are updated once for the whole command and not once
    // per object.
    EXPECT_EQ(Count(m.observer.calls, "UpdateComponents"), 1);
}

// A lower tooth is not reset to the plain model position but to the present placement of the lower
// jaw, so it lands where the jaw has been moved to. Only without a jaw to follow does it fall back
// to the inverse scene matrix.
TEST_F(GeometryTransformsTest, ResettingALowerToothMakesItFollowTheLowerJaw)
{
    Model m;
    ASSERT_TRUE(m.document->ResetObjectTransformations(m.lowerTooth));
    EXPECT_TRUE(MatricesNear(m.lowerTooth->GetTransform(), m.lower->GetTransform(), 1e-9));
    // The gingiva and the jaw model started with the same movement. That they still agree shows
    // that resetting the tooth moved neither of them alone.
    EXPECT_EQ(m.gingiva->GetMatrix(), m.lower->GetMatrix());

    // A part that rides on the jaw gets its own movement cleared.
    ASSERT_TRUE(m.document->ResetObjectTransformations(m.lowerPart));
    // This part already takes the jaw's transform as its base, so clearing its own matrix is
    // enough. Giving it the jaw's matrix, as for the tooth above, would apply the jaw placement
    // twice.
    EXPECT_TRUE(MatricesNear(m.lowerPart->GetMatrix(), Matrix(), 1e-9));
    EXPECT_TRUE(MatricesNear(m.lowerPart->GetTransform(), m.lower->GetTransform(), 1e-9));

    // Without a lower jaw model or gingiva a lower tooth goes to the origin.
    DocumentTest::ResetHistory();
    Model bare;
    // The object is taken out of the list before it is deleted, so the document never holds a
    // pointer to a deleted object. Afterwards bare.lower and bare.gingiva point to nothing usable.
    for (GeometryObject* base : {bare.lower, bare.gingiva}) {
        bare.document->objects.erase(std::find(bare.document->objects.begin(), bare.document->objects.end(), base));
        delete base;
    }
    ASSERT_TRUE(bare.document->ResetObjectTransformations(bare.lowerTooth));
    EXPECT_TRUE(MatricesNear(bare.lowerTooth->GetTransform(), Inverse(bare.document->parameters.globalMatrix), 1e-9));
}

TEST_F(GeometryTransformsTest, ResetsOfAnObjectAndOfAGroup)
{
    Model m;
    const Matrix inverseGlobal = Inverse(m.document->parameters.globalMatrix);
    ASSERT_TRUE(m.document->ResetObjectTransformations(m.upper));
    EXPECT_TRUE(MatricesNear(m.upper->GetTransform(), inverseGlobal, 1e-9));
    // The rotation centre went along with the object.
    const Matrix q = Product(inverseGlobal, Inverse(Translation(1, 2, 3)));
    // The rotation centre lies in the space that the movement maps into, so it has to go through
    // the same change as the movement. Taking back the shift (1, 2, 3) turns (1, 1, 1) into (0,
    // -1, -2), and that is where the scene matrix then draws the centre.
    EXPECT_TRUE(PointsNear(m.upper->GetState().rotationCentres[0], Point(1, 1, 1).Transform(q), 1e-5f));

    ASSERT_TRUE(m.document->ResetGroupTransformations(m.group));
    EXPECT_EQ(Steps(), 2u);
    for (GeometryObject* member : {m.upperTooth, m.further}) {
        EXPECT_TRUE(MatricesNear(member->GetMatrix(), inverseGlobal, 1e-12));
        // A group reset treats the centres differently from the reset of a single object above:
        // they are not carried along but set back to the default point.
        EXPECT_EQ(member->GetState().GetCurrentRotationCentre(), Point());
    }
    EXPECT_EQ(m.lowerTooth->GetMatrix(), Translation(0, 1, 0));

    // A null group or object is refused with false, and the step count stays at 2.
    EXPECT_FALSE(m.document->ResetGroupTransformations(nullptr));
    EXPECT_FALSE(m.document->ResetObjectTransformations(nullptr));
    EXPECT_EQ(Steps(), 2u);
}

// ---- Typed values ----

TEST_F(GeometryTransformsTest, TypedValuesPlaceTheSelection)
{
    Model m;
    // The matrix is translation x Z x Y x X. The angles are passed in the order x, y, z but
    // multiplied in reverse, so a point is turned about x first, then y, then z, and is moved
    // last.
    Matrix v = Translation(4, 0, 1);
    v.RotateZ(-5);
    v.RotateY(0);
    v.RotateX(10);
    const Matrix inverseGlobal = Inverse(m.document->parameters.globalMatrix);
    // Two contacts are put in so that the check further down has something to see disappear. A new
    // placement makes the stored tooth contacts stale, and the command empties them.
    m.document->parameters.toothContacts.contacts.resize(2);

    // Absolute: the new movement is V x inverse(G).
    m.SelectObject(m.upper);
    m.document->SetSelectionTransformValues(10, 0, -5, Point(4, 0, 1), false, true);
    // The former movement of the upper model, (1, 2, 3), doesn't enter the result: typed values
    // set the placement and don't add to it.
    EXPECT_TRUE(MatricesNear(m.upper->GetMatrix(), Product(v, inverseGlobal), 1e-9));
    EXPECT_TRUE(m.document->parameters.toothContacts.contacts.empty());
    EXPECT_GE(Count(m.observer.calls, "UpdateComponents"), 1);
    EXPECT_GE(Count(m.observer.calls, "GeometryObjectsRepaint"), 1);

    // About the pivot: the rotation centre stays where it is, other points move.
    const Point centre = m.upper->GetState().GetCurrentRotationCentre();
    // The corner is taken through the object's transform without the scene matrix, because the
    // rotation centre is kept in that same space and the distances below compare the two.
    const Point corner = m.upper->vertices[6].position.Transform(m.upper->GetTransform());
    m.document->SetSelectionTransformValues(0, 0, 90, Point(), true, true);
    EXPECT_TRUE(PointsNear(m.upper->GetState().GetCurrentRotationCentre(), centre, 1e-4f));
    const Point moved = m.upper->vertices[6].position.Transform(m.upper->GetTransform());
    // Both checks are needed. A corner that never moved would also keep its distance from the
    // centre, and a corner that moved freely would pass the first check alone.
    EXPECT_GT(Vreo::Math::Distance(moved, corner), 1.0f);
    EXPECT_NEAR(Vreo::Math::Distance(moved, centre), Vreo::Math::Distance(corner, centre), 1e-3f);
    EXPECT_EQ(Steps(), 2u);
}

TEST_F(GeometryTransformsTest, TypedValuesOfTheLowerJawModelMoveTheLowerJaw)
{
    Model m;
    const Matrix tooth = m.lowerTooth->GetMatrix();
    const Matrix part = m.lowerPart->GetMatrix();
    const Matrix lower = m.lower->GetMatrix();
    m.SelectObject(m.lower);
    m.document->SetSelectionTransformValues(0, 0, 8, Point(0, 0, -1), false, true);
    // The change is the new movement x the inverse of the old one, applied from the left. The
    // gingiva had the same movement as the jaw model, so its expected value is the change x that
    // old jaw matrix.
    const Matrix change = Product(m.lower->GetMatrix(), Inverse(lower));
    EXPECT_TRUE(MatricesNear(m.gingiva->GetMatrix(), Product(change, lower), 1e-9));
    EXPECT_TRUE(MatricesNear(m.lowerTooth->GetMatrix(), Product(change, tooth), 1e-9));
    // The cut teeth already follow through the jaw model's transform, so their own movement has to
    // stay exactly as it was.
    EXPECT_EQ(m.lowerPart->GetMatrix(), part);
    EXPECT_EQ(m.upper->GetMatrix(), Translation(1, 2, 3));
}

TEST_F(GeometryTransformsTest, TypedValuesOfAGroup)
{
    Model m;
    m.SelectGroup();
    const Matrix inverseGlobal = Inverse(m.document->parameters.globalMatrix);
    // Each member gets the same absolute movement. The 20 degree turn of the upper tooth and the
    // raise by 4 of the further object are both replaced, not combined with the typed shift.
    m.document->SetSelectionTransformValues(0, 0, 0, Point(2, 0, 0), false, true);
    for (GeometryObject* member : {m.upperTooth, m.further})
        EXPECT_TRUE(MatricesNear(member->GetMatrix(), Product(Translation(2, 0, 0), inverseGlobal), 1e-9));
    EXPECT_EQ(m.upper->GetMatrix(), Translation(1, 2, 3));

    // About the group's pivot (2, 3, 4): the pivot is a fixed point.
    const Matrix before = m.further->GetMatrix();
    m.document->SetSelectionTransformValues(0, 0, 90, Point(), true, true);
    const Matrix change = Product(m.further->GetMatrix(), Inverse(before));
    EXPECT_TRUE(PointsNear(Point(2, 3, 4).Transform(change), Point(2, 3, 4), 1e-4f));
    // A worked point for the sense of rotation: (3, 3, 4) lies 1 along x from the pivot. Turned by
    // 90 degrees about z that offset becomes 1 along y, which gives (2, 4, 4).
    EXPECT_TRUE(PointsNear(Point(3, 3, 4).Transform(change), Point(2, 4, 4), 1e-4f));
}

// The last argument tells whether the call starts a new step. With false the change joins the
// newest step, provided that step belongs to the same series; otherwise it gets one of its own, so
// no change is left without an undo.
TEST_F(GeometryTransformsTest, TypedValueSeriesAreOneStep)
{
    Model m;
    m.SelectObject(m.upper);
    // Taken after the selection, so no correction of the selected ids is needed later on.
    const Snapshot before(*m.document);
    m.document->SetSelectionTransformValues(10, 0, 0, Point(), false, true);
    m.document->SetSelectionTransformValues(20, 0, 0, Point(), false, false);
    m.document->SetSelectionTransformValues(30, 0, 0, Point(), false, false);
    EXPECT_EQ(Steps(), 1u);
    const Snapshot after(*m.document);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), after));

    // Once another step is newest, an unrecorded change still gets its own step.
    m.document->SetPickSide(2);
    ASSERT_EQ(Steps(), 2u);
    m.document->SetSelectionTransformValues(40, 0, 0, Point(), false, false);
    // The call asked for no step, but the newest one is now the pick side and can't take in a
    // transform. Undoing must therefore return to 30 degrees with the pick side still 2.
    EXPECT_EQ(Steps(), 3u);
    HistoryManager::Instance().Undo();
    Snapshot expected = after;
    expected.parameters.pickSide = 2;
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), expected));

    // Values that change nothing record nothing.
    const std::size_t steps = Steps();
    m.document->SetSelectionTransformValues(30, 0, 0, Point(), false, true);
    EXPECT_EQ(Steps(), steps);
    // The undo above left the object at 30 degrees, so typing 30 again changes nothing. The redo
    // entry for 40 degrees survives, whereas a newly recorded step would have dropped it.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 1u);
}

// ---- Initial position ----

TEST_F(GeometryTransformsTest, InitialPositionIsTheCurrentTransform)
{
    Model m;
    m.document->SetInitialPosition(m.lowerTooth);
    // The transform is stored, not the movement matrix, and it is taken over exactly.
    EXPECT_EQ(m.lowerTooth->GetNamedMatrices().GetMatrix(1), m.lowerTooth->GetTransform());
    EXPECT_TRUE(m.lowerTooth->GetNamedMatrices().HasMatrix(1));
    EXPECT_EQ(Count(m.observer.calls, "GeometryModified"), 1);
    HistoryManager::Instance().Undo();
    // The matrix was not there before, so undo has to remove the entry and not merely reset its
    // value.
    EXPECT_FALSE(m.lowerTooth->GetNamedMatrices().HasMatrix(1));

    m.document->SetInitialPosition(nullptr);
    // The count is 0 because the only step was undone above and the null object added none.
    EXPECT_EQ(Steps(), 0u);
}

// ---- First contact ----

TEST_F(GeometryTransformsTest, MoveUpToFirstContact)
{
    Model m;
    const Matrix start = m.lower->GetMatrix();
    const Matrix partTransform = m.lowerPart->GetTransform();
    EXPECT_FALSE(m.document->MoveUpToFirstContact());
    // Exactly 1 mm along +x, in model coordinates.
    EXPECT_TRUE(MatricesNear(m.lower->GetMatrix(), Product(Translation(1, 0, 0), start), 1e-12));
    // The jaw is tilted by 5 degrees, but the shift stands on the left and so runs along the model
    // axis and not the jaw's own. The cut tooth moves by the same 1 mm through the jaw, without a
    // change of its own.
    EXPECT_TRUE(MatricesNear(m.lowerPart->GetTransform(), Product(Translation(1, 0, 0), partTransform), 1e-9));
    // A run of calls is one step.
    EXPECT_FALSE(m.document->MoveUpToFirstContact());
    EXPECT_FALSE(m.document->MoveUpToFirstContact());
    EXPECT_TRUE(MatricesNear(m.lower->GetMatrix(), Product(Translation(3, 0, 0), start), 1e-12));
    EXPECT_EQ(Steps(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m.lower->GetMatrix(), start);
    HistoryManager::Instance().Redo();
    // Redo must restore the whole run of 3 mm, so the shared step has to hold the state after the
    // last call and not after the first.
    EXPECT_TRUE(MatricesNear(m.lower->GetMatrix(), Product(Translation(3, 0, 0), start), 1e-12));

    // After another step a new run begins.
    m.document->SetPickSide(1);
    EXPECT_FALSE(m.document->MoveUpToFirstContact());
    EXPECT_EQ(Steps(), 3u);
    // The fourth call brought the jaw to 4 mm in a step of its own, so one undo leads back to 3 mm
    // and not to the start.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(MatricesNear(m.lower->GetMatrix(), Product(Translation(3, 0, 0), start), 1e-12));
}

TEST_F(GeometryTransformsTest, MoveUpToFirstContactStopsAtAContactOrWithoutTheModels)
{
    Model m;
    // The lower jaw model put into the upper one.
    m.lower->SetMatrix(Product(Translation(1, 2, 3), Translation(0, 0, 22)));
    // The lower cube now spans z 5 to 15 and the upper one z 3 to 13, with equal x and y ranges,
    // so their surfaces cross. Asserting it first makes sure that the calls below really start
    // from a contact.
    ASSERT_TRUE(m.document->IsObjectsColliding(m.upper, m.lower));
    const Snapshot before(*m.document);
    EXPECT_TRUE(m.document->MoveUpToFirstContact());
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));
    EXPECT_EQ(Steps(), 0u);

    m.document->objects.erase(std::find(m.document->objects.begin(), m.document->objects.end(), m.upper));
    delete m.upper;
    // Without the upper model the answer is false as well, so false alone doesn't mean that a step
    // was made. Neither case records anything.
    EXPECT_FALSE(m.document->MoveUpToFirstContact());
    EXPECT_EQ(Steps(), 0u);
}

// ---- Arrow keys ----

TEST_F(GeometryTransformsTest, NudgeMovesTheSelectionInSceneCoordinates)
{
    Model m;
    // The shift is meant in drawn coordinates. The expected points are the drawn ones with d
    // applied afterwards, whatever the turn of the scene matrix or the object's own movement.
    const Matrix d = Translation(0.005f, 0, -0.5f);
    const std::vector<Point> shown = m.World(m.upperTooth);
    m.SelectObject(m.upperTooth);
    m.document->parameters.toothContacts.contacts.resize(1);
    m.document->NudgeSelection(d, true);
    std::vector<Point> expected;
    for (const Point& p : shown)
        expected.push_back(p.Transform(d));
    EXPECT_TRUE(WorldNear(m.World(m.upperTooth), expected, 1e-4f));
    EXPECT_TRUE(m.document->parameters.toothContacts.contacts.empty());

    // The lower jaw model takes the lower jaw along; the cut teeth ride on it.
    const std::vector<Point> part = m.World(m.lowerPart);
    const std::vector<Point> tooth = m.World(m.lowerTooth);
    m.SelectObject(m.lower);
    m.document->NudgeSelection(d, true);
    // One of these moves through the jaw model's transform and the other by its own matrix. On
    // screen both have to shift by exactly d, once each.
    for (const auto& moved : {std::make_pair(m.lowerPart, part), std::make_pair(m.lowerTooth, tooth)}) {
        std::vector<Point> there;
        for (const Point& p : moved.second)
            there.push_back(p.Transform(d));
        EXPECT_TRUE(WorldNear(m.World(moved.first), there, 1e-4f));
    }

    // A group: its members and its pivot.
    m.SelectGroup();
    const Point pivot = m.group->GetState().GetCurrentRotationCentre();
    // The group's pivot is kept in coordinates before the scene matrix, so the shift is converted:
    // into the scene, moved by d, and back. Drawing the moved pivot then gives d applied to the
    // drawn pivot.
    const Matrix inGroup = Product(Product(Inverse(m.document->parameters.globalMatrix), d),
                                   m.document->parameters.globalMatrix);
    m.document->NudgeSelection(d, true);
    EXPECT_TRUE(PointsNear(m.group->GetState().GetCurrentRotationCentre(), pivot.Transform(inGroup), 1e-5f));
    // Three selections nudged with true as the last argument give three separate steps.
    EXPECT_EQ(Steps(), 3u);
}

// The lock of the object, the lock of the group, three picked plane points and a selection that
// matches nothing each stop the nudge before it changes or records anything, even when a step was
// asked for.
TEST_F(GeometryTransformsTest, NudgeIsRefusedWhileLockedOrWithThreePlanePoints)
{
    const Matrix d = Translation(1, 0, 0);
    const struct Case {
        const char* what;
        std::function<void(Model&)> prepare;
    } cases[] = {
        {"a locked object", [](Model& m) { m.upperTooth->GetState().locked = true; m.SelectObject(m.upperTooth); }},
        {"a locked group", [](Model& m) { m.group->GetState().locked = true; m.SelectGroup(); }},
        {"three plane points",
         [](Model& m) {
             m.document->parameters.pickedPoints = {Point(), Point(1, 0, 0), Point(0, 1, 0)};
             m.SelectObject(m.upperTooth);
         }},
        {"nothing selected", [](Model& m) { m.document->parameters.selectedObjectId = 0x20077; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentTest::ResetHistory();
        Model m;
        c.prepare(m);
        // Taken after the preparation, since the locks, the points and the selection are set
        // directly and belong to the starting state.
        const Snapshot before(*m.document);
        m.document->NudgeSelection(d, true);
        EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));
        EXPECT_EQ(Steps(), 0u);
    }
}

// Like the typed values, nudges with false join the newest step of their series. A held arrow key
// can thus be taken back with one undo.
TEST_F(GeometryTransformsTest, ASeriesOfNudgesIsOneStep)
{
    Model m;
    m.SelectGroup();
    const Snapshot before(*m.document);
    const Matrix d = Translation(0.005f, 0, 0);
    m.document->NudgeSelection(d, true);
    m.document->NudgeSelection(d, false);
    m.document->NudgeSelection(d, false);
    EXPECT_EQ(Steps(), 1u);
    // One undo takes back the whole series: objects, group and parameters.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));

    // After an undo the series has ended: an unrecorded nudge is a step of its own.
    m.document->NudgeSelection(d, false);
    EXPECT_EQ(Steps(), 1u);
    // The new nudge is recorded as a step, so the undone series can no longer be redone.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0u);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(SameSnapshot(Snapshot(*m.document), before));
}

// ---- Collisions ----

TEST_F(GeometryTransformsTest, IsObjectsColliding)
{
    // The scene matrix is left at its default here, so the cubes stay parallel to the axes and the
    // ranges can be worked out by hand.
    Model m(false);
    EXPECT_FALSE(m.document->IsObjectsColliding(nullptr, m.upper));
    EXPECT_FALSE(m.document->IsObjectsColliding(m.upper, nullptr));
    // The upper model (-5..5 moved by (1, 2, 3)) and the further object (20..23, raised 4).
    EXPECT_FALSE(m.document->IsObjectsColliding(m.upper, m.further));
    // The further cube now spans x 4 to 7, y 0 to 3 and z 4 to 7. The upper one ends at x = 6, so
    // that face cuts through the small cube and the surfaces meet.
    m.further->SetMatrix(Translation(-16, 0, 4));
    EXPECT_TRUE(m.document->IsObjectsColliding(m.upper, m.further));
    EXPECT_TRUE(m.document->IsObjectsColliding(m.further, m.upper));
    // The scene matrix places both alike.
    m.document->parameters.globalMatrix.RotateY(40);
    EXPECT_TRUE(m.document->IsObjectsColliding(m.upper, m.further));
    // One inside the other without touching surfaces.
    m.further->SetMatrix(Translation(-20, 0, 3.5f));
    // Here the small cube spans x 0 to 3, y 0 to 3 and z 3.5 to 6.5 and lies wholly within the
    // upper one, x -4 to 6, y -3 to 7, z 3 to 13. The test looks for crossing surfaces and not for
    // shared volume, so the answer is false.
    EXPECT_FALSE(m.document->IsObjectsColliding(m.upper, m.further));
}

// Whether a command is added depends on the display flag alone: mode 1 with the display hidden
// adds none, while mode 0 with the display on adds one.
TEST_F(GeometryTransformsTest, AddToHistoryParametersOnlyWhileTheOcclusionIsShown)
{
    const struct Case {
        const char* what;
        bool shown;
        int32_t mode;
        std::size_t commands;
    } cases[] = {
        {"occlusion hidden", false, 1, 0},
        {"occlusion distances shown", true, 1, 1},
        {"collisions shown", true, 2, 1},
        {"shown without a mode", true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        m.document->parameters.occlusionDisplay = c.shown;
        m.document->parameters.occlusionMode = c.mode;
        // Declared after the model and so destroyed before it, which lets the set go while the
        // document that its command belongs to still exists.
        Vreo::History::HistorySet set;
        m.document->AddToHistoryParameters(&set);
        EXPECT_EQ(set.GetCount(), c.commands);
        // A null set is accepted and nothing is recorded. The step count below also shows that the
        // earlier call filled only the given set and did not touch the history manager.
        m.document->AddToHistoryParameters(nullptr);
        EXPECT_EQ(Steps(), 0u);
        // Recording the parameters doesn't switch the display off; the flag is still what the row
        // set.
        EXPECT_EQ(m.document->parameters.occlusionDisplay, c.shown);
    }
}
