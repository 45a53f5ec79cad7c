// GeometryObject: life, observers, the small edits with their undo,
// duplication, visibility by jaw, measures, aligner steps and the STL job.
#include "geometry/geometryobjecttestsupport.h"

#include "scene/duplicaterequest.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/workerthreadprogress.h"
#include "utils/log.h"
#include "utils/objectcolor.h"
#include "utils/progress.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ObjectTestSupport;
using Vreo::Geometry::DuplicateRequest;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::Geometry::MeshTextureCoordinates;
using Vreo::Geometry::Moveable;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::History::Geometry::HistoryCommandGeometryObject;
using Vreo::Math::Color;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Events = std::vector<std::string>;

namespace {

class GeometryObjectTest : public ::testing::Test
{
protected:
    // The history manager is one instance shared by the whole process. Steps left by another test
    // would spoil the undo counts checked here.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static size_t UndoCount() { return HistoryManager::Instance().GetUndoCount(); }
};

// Deletes an object at the end of a test whatever its count.
struct ObjectDeleter
{
    // Release just reports that the count has reached zero and does not delete. A duplicate starts
    // with a count of 1 and would otherwise have to be freed by hand in each test.
    void operator()(GeometryObject* object) const { delete object; }
};
using ObjectPtr = std::unique_ptr<GeometryObject, ObjectDeleter>;

// Builds the matrix in one expression, so that it can stand in the case tables.
Matrix Translated(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

} // namespace

TEST_F(GeometryObjectTest, StartsWithTheDocumentedDefaults)
{
    // Nerves and mesh objects must start alike; the flag passed in is the one difference.
    for (bool nerve : {false, true}) {
        SCOPED_TRACE(nerve);
        GeometryObject object(nullptr, nerve);
        EXPECT_EQ(object.GetTypeCode(), -1);
        EXPECT_EQ(object.GetSourceTypeCode(), -1);
        // A new object already counts its creator, so the first Release without an AddRef is the
        // last one.
        EXPECT_EQ(object.GetReferenceCount(), 1);
        EXPECT_EQ(object.IsNerve(), nerve);
        EXPECT_TRUE(SamePoint(object.axes.sagittal, Point(20, 0, 0)));
        EXPECT_TRUE(SamePoint(object.axes.coronal, Point(0, 20, 0)));
        // The axial axis points down, towards negative z, while the other two follow their
        // positive directions.
        EXPECT_TRUE(SamePoint(object.axes.axial, Point(0, 0, -20)));
        EXPECT_FALSE(object.GetState().followsIndirectMatrix);
        EXPECT_TRUE(object.GetState().visible);
        EXPECT_TRUE(object.GetState().beforeTreatment);
        EXPECT_FALSE(object.GetState().afterTreatment);
        EXPECT_EQ(object.GetState().nerveRadius, 1.5f);
        EXPECT_EQ(object.GetGeometry(), nullptr);
        EXPECT_EQ(object.GetNamedMatricesManager(), nullptr);
        EXPECT_EQ(object.GetObservers().size(), 0u);
        EXPECT_EQ(object.vertexCount, 0u);
        EXPECT_EQ(object.GetUpdateCount(), 0);
    }
}

TEST_F(GeometryObjectTest, TakesTheDocumentAsOwnerAndMatrixManager)
{
    Geometry document(nullptr);
    GeometryObject object(&document, false);
    EXPECT_EQ(object.GetGeometry(), &document);
    // The document is its objects' matrix manager through a base class. The cast names that base,
    // so the two pointers are compared as the same type.
    EXPECT_EQ(object.GetNamedMatricesManager(), static_cast<Vreo::NamedMatrices::NamedMatricesManager*>(&document));
}

TEST_F(GeometryObjectTest, ReleaseReportsTheLastReference)
{
    struct Case
    {
        int addRefs;
        // One entry more than addRefs, because the reference from construction has to be released
        // too.
        std::vector<bool> releases; // expected result of each Release
    };
    const Case cases[] = {
        {0, {true}},
        {1, {false, true}},
        {3, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addRefs);
        // A local object: Release must leave the deletion to its caller, or the count could not be
        // read afterwards.
        GeometryObject object(nullptr, false);
        for (int i = 0; i < c.addRefs; ++i)
            object.AddRef();
        EXPECT_EQ(object.GetReferenceCount(), 1 + c.addRefs);
        for (size_t i = 0; i < c.releases.size(); ++i)
            EXPECT_EQ(object.Release(), c.releases[i]) << "release " << i;
        EXPECT_EQ(object.GetReferenceCount(), 0);
    }
}

TEST_F(GeometryObjectTest, NotificationsMapToTheObserverSlotsAndFourAreMutedWhileCounting)
{
    struct Case
    {
        const char* event;
        // A pointer to the member function, so one loop body can check the five notifications.
        void (GeometryObject::*notify)();
        // Whether the notification is held back while the update counter is above zero. The
        // underscore is needed because mutable is a keyword.
        bool mutable_;
    };
    const Case cases[] = {
        {"repaint", &GeometryObject::NotifyRepaint, true},
        {"layers", &GeometryObject::NotifyLayersChanged, true},
        {"objects", &GeometryObject::NotifyObjectsRepaint, true},
        {"components", &GeometryObject::NotifyComponentsChanged, true},
        {"modified", &GeometryObject::NotifyModified, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        GeometryObject object(nullptr, false);
        ObjectObserverLog first;
        ObjectObserverLog second;
        object.AddObserver(&first);
        // Null is ignored and not stored; the size of 3 below counts first twice and second once.
        object.AddObserver(nullptr);
        object.AddObserver(&second);
        object.AddObserver(&first); // twice: called twice
        ASSERT_EQ(object.GetObservers().size(), 3u);

        (object.*c.notify)();
        EXPECT_EQ(first.events, Events({c.event, c.event}));
        EXPECT_EQ(second.events, Events({c.event}));

        first.events.clear();
        second.events.clear();
        // Counted up twice, so that after one Decrement the object is still muted. A plain on/off
        // flag would let the second call through.
        object.Increment();
        object.Increment();
        (object.*c.notify)();
        object.Decrement();
        (object.*c.notify)();
        // NotifyModified passes during both calls, hence two events. The other four send nothing.
        const Events muted = c.mutable_ ? Events() : Events({c.event, c.event});
        EXPECT_EQ(second.events, muted);
        object.Decrement();
        (object.*c.notify)();
        // Exactly one more event than before. What was muted is dropped, not kept and sent once
        // the counter is back at zero.
        EXPECT_EQ(second.events.size(), muted.size() + 1);

        object.ClearObservers();
        second.events.clear();
        (object.*c.notify)();
        EXPECT_TRUE(second.events.empty());
    }
}

// ---- The small edits: what each records and sends, and undo/redo of the whole state ----

namespace {

struct EditCase
{
    const char* name;
    // Runs the edit; set is a HistorySet when the case passes one, else null.
    std::function<void(GeometryObject&, HistorySet*)> edit;
    // Tells the test to pass a set, and later to undo and redo through that set and not through
    // the history manager.
    bool passSet;
    size_t undoSteps;   // own undo steps made
    size_t setCommands; // commands added to the given set
    // What the observer must receive, in this order. The order matters, because the lists are
    // compared as a whole.
    Events events;
    // False for edits that ask for the value already there: the state must then be equal before
    // and after.
    bool changes;
    // Checks the edited fields against the state from before.
    std::function<void(const GeometryObjectState& before, const GeometryObjectState& after)> check;
};

// The colour setters keep the old alpha and take the rest through the packed RGB form. The
// expected colour makes the same round trip, so rounding cannot cause a difference.
Color Packed(const Color& c, float alpha)
{
    Color result(0, 0, 0, alpha);
    result.FromRGB(c.ToRGB());
    return result;
}

// Its alpha of 0.3 must not arrive in the object: the colour check expects the alpha from before.
const Color kBlue(0.2f, 0.4f, 0.8f, 0.3f);
// Combines a shift with a turn. The two do not commute, so a product taken in the wrong order
// gives a different matrix.
const Matrix kTurn = [] {
    Matrix m;
    m.Translate(1, 2, 3);
    m.RotateZ(30);
    return m;
}();

std::vector<EditCase> EditCases()
{
    // Colour and flag edits send the same three events but in a different order, so they need
    // separate lists.
    const Events colourEvents = {"modified", "components", "objects"};
    const Events flagEvents = {"modified", "objects", "components"};
    auto colourIs = [](const GeometryObjectState& before, const GeometryObjectState& after) {
        EXPECT_TRUE(SameColor(after.color, Packed(kBlue, before.color.a)));
    };
    auto alphaIs = [](float alpha) {
        // alpha is captured by value because the inner lambda lives on in the case table after
        // this function has returned.
        return [alpha](const GeometryObjectState& before, const GeometryObjectState& after) {
            EXPECT_EQ(after.color.a, alpha);
            EXPECT_EQ(after.color.r, before.color.r);
            EXPECT_EQ(after.color.g, before.color.g);
            EXPECT_EQ(after.color.b, before.color.b);
        };
    };
    auto nameIs = [](const GeometryObjectState&, const GeometryObjectState& after) {
        EXPECT_EQ(after.name, L"Renamed");
    };
    auto transformed = [](const GeometryObjectState& before, const GeometryObjectState& after) {
        // The new transform stands on the left of the product and the old movement matrix on the
        // right.
        Matrix expected = kTurn;
        expected.Multiply(before.movementMatrix);
        EXPECT_TRUE(SameMatrix(after.movementMatrix, expected));
        // Centre 1 is the active one, as centreIndex is 1 in the prepared object, and moves with
        // the transform. Centre 0 stays put.
        EXPECT_TRUE(SamePoint(after.rotationCentres[1], before.rotationCentres[1].Transform(kTurn)));
        EXPECT_TRUE(SamePoint(after.rotationCentres[0], before.rotationCentres[0]));
    };
    // For edits without effect; the comparison of the whole states in the test already covers
    // them.
    auto nothing = [](const GeometryObjectState&, const GeometryObjectState&) {};
    using O = GeometryObject;
    using S = HistorySet;
    // In most rows a null set means an own undo step plus events, and a given set means one
    // command and silence until the caller finishes. The exceptions need care: ApplyTransform
    // sends "modified" even with a set, and SetTransparency with a null set changes the value
    // without recording or sending anything. The cast there picks the overload taking a set over
    // the one taking a bool.
    return {
        {"SetColor own step", [](O& o, S*) { o.SetColor(kBlue, nullptr); }, false, 1, 0, colourEvents, true, colourIs},
        {"SetColor into a set", [](O& o, S* s) { o.SetColor(kBlue, s); }, true, 0, 1, {}, true, colourIs},
        {"SetColor differing in alpha only", [](O& o, S*) { o.SetColor(Color(1, 1, 1, 0.2f), nullptr); }, false, 0,
         0, {}, false, nothing},
        {"SetColorNoHistory", [](O& o, S*) { o.SetColorNoHistory(kBlue); }, false, 0, 0, colourEvents, true,
         colourIs},
        {"SetColorNoHistory same colour", [](O& o, S*) { o.SetColorNoHistory(Color(1, 1, 1, 0)); }, false, 0, 0, {},
         false, nothing},
        {"SetColorSilent", [](O& o, S*) { o.SetColorSilent(kBlue); }, false, 0, 0, {}, true, colourIs},
        {"SetTransparency recorded", [](O& o, S*) { o.SetTransparency(0.25f, true); }, false, 1, 0, colourEvents,
         true, alphaIs(0.25f)},
        {"SetTransparency unrecorded", [](O& o, S*) { o.SetTransparency(0.25f, false); }, false, 0, 0,
         colourEvents, true, alphaIs(0.25f)},
        {"SetTransparency into a set", [](O& o, S* s) { o.SetTransparency(0.5f, s); }, true, 0, 1, {}, true,
         alphaIs(0.5f)},
        {"SetTransparency without a set", [](O& o, S*) { o.SetTransparency(0.5f, static_cast<S*>(nullptr)); },
         false, 0, 0, {}, true, alphaIs(0.5f)},
        {"SetName recorded", [](O& o, S*) { o.SetName(L"Renamed", true); }, false, 1, 0,
         {"components", "modified"}, true, nameIs},
        {"SetName unrecorded", [](O& o, S*) { o.SetName(L"Renamed", false); }, false, 0, 0,
         {"components", "modified"}, true, nameIs},
        {"SetName same name", [](O& o, S*) { o.SetName(L"Jaw", true); }, false, 0, 0, {}, false, nothing},
        {"SetFollowsIndirectMatrix own step", [](O& o, S*) { o.SetFollowsIndirectMatrix(true, nullptr); }, false, 1,
         0, flagEvents, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_TRUE(a.followsIndirectMatrix); }},
        {"SetFollowsIndirectMatrix same value", [](O& o, S*) { o.SetFollowsIndirectMatrix(false, nullptr); }, false,
         0, 0, {}, false, nothing},
        {"SetFollowsIndirectMatrix into a set", [](O& o, S* s) { o.SetFollowsIndirectMatrix(true, s); }, true, 0, 1,
         {}, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_TRUE(a.followsIndirectMatrix); }},
        {"SetBeforeTreatment own step", [](O& o, S*) { o.SetBeforeTreatment(false, nullptr); }, false, 1, 0,
         flagEvents, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_FALSE(a.beforeTreatment); }},
        {"SetBeforeTreatment same value", [](O& o, S*) { o.SetBeforeTreatment(true, nullptr); }, false, 0, 0, {},
         false, nothing},
        {"SetAfterTreatment into a set", [](O& o, S* s) { o.SetAfterTreatment(true, s); }, true, 0, 1, {}, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_TRUE(a.afterTreatment); }},
        {"SetAfterTreatment own step", [](O& o, S*) { o.SetAfterTreatment(true, nullptr); }, false, 1, 0,
         flagEvents, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_TRUE(a.afterTreatment); }},
        {"ApplyTransform own step", [](O& o, S*) { o.ApplyTransform(kTurn, nullptr); }, false, 1, 0,
         {"components", "objects", "modified"}, true, transformed},
        {"ApplyTransform into a set", [](O& o, S* s) { o.ApplyTransform(kTurn, s); }, true, 0, 1, {"modified"},
         true, transformed},
        {"SetMatrixWithHistory", [](O& o, S*) { o.SetMatrixWithHistory(kTurn, nullptr); }, false, 1, 0, {}, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) {
             // The given matrix replaces the old one here, while ApplyTransform multiplies it in.
             EXPECT_TRUE(SameMatrix(a.movementMatrix, kTurn));
         }},
        {"SetVisible own step", [](O& o, S*) { o.SetVisible(false, nullptr); }, false, 1, 0, flagEvents, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_FALSE(a.visible); }},
        {"SetLockedForAll", [](O& o, S*) { o.SetLockedForAll(true); }, false, 1, 0, {}, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_TRUE(a.locked); }},
        {"RecordHistory then a state write",
         [](O& o, S*) {
             // Has to come before the writes, because it keeps the state as it is at the moment of
             // the call.
             o.RecordHistory(nullptr);
             o.GetState().surfacePoints.resize(2);
             // These fields are written directly, with no setter in between. They come back on
             // undo because the command exchanges the whole state and not single fields.
             o.GetState().vertexMap[5] = Point(1, 2, 3);
             o.GetState().attachmentRecord.settings.toothPoints[2].point = Point(4, 5, 6);
         },
         false, 1, 0, {}, true,
         [](const GeometryObjectState&, const GeometryObjectState& a) { EXPECT_EQ(a.surfacePoints.size(), 2u); }},
    };
}

// A jaw object with a non-trivial state, so that a swap that drops a field shows.
void PrepareEditedObject(GeometryObject& object)
{
    SetCube(object);
    // The same name that the "SetName same name" case asks for, so that this case really changes
    // nothing.
    object.SetNameNoHistory(L"Jaw");
    object.SetTypeCode(0x100);
    GeometryObjectState& s = object.GetState();
    // With an identity here, ApplyTransform could not be told from a plain replacement of the
    // matrix.
    s.movementMatrix = Translated(0.5f, 0, 0);
    s.rotationCentres[0] = Point(1, 1, 1);
    s.rotationCentres[1] = Point(2, 3, 4);
    s.centreIndex = 1;
    s.nervePath = {Point(1, 0, 0), Point(2, 0, 0)};
    s.groupId = 7;
}

} // namespace

// Runs each edit on a fresh object, compares events, undo steps and state with the table, then
// goes back and forward once. The undo part applies to whatever was recorded, be it an own step or
// a command in the set.
TEST_F(GeometryObjectTest, EveryEditRecordsAndNotifiesAsDocumentedAndUndoRestoresTheExactState)
{
    for (const EditCase& c : EditCases()) {
        SCOPED_TRACE(c.name);
        // The undo count is checked as an absolute number, so the steps of the previous case have
        // to go.
        HistoryManager::Instance().Clear();
        GeometryObject object(nullptr, false);
        PrepareEditedObject(object);
        ObjectObserverLog log;
        object.AddObserver(&log);
        // Full copies from before and after the edit are what undo and redo are measured against.
        // A field that the command forgets shows up as a difference.
        const GeometryObjectState before = object.GetState();
        const MeshSnapshot meshBefore(object);

        HistorySet set;
        c.edit(object, c.passSet ? &set : nullptr);
        const GeometryObjectState after = object.GetState();

        EXPECT_EQ(log.events, c.events);
        EXPECT_EQ(UndoCount(), c.undoSteps);
        EXPECT_EQ(set.GetCount(), c.setCommands);
        EXPECT_EQ(static_cast<bool>(StatesEqual(before, after)), !c.changes);
        c.check(before, after);
        // None of these edits may touch the mesh, and neither may the undo below.
        EXPECT_TRUE(MeshesEqual(meshBefore, MeshSnapshot(object)));

        // Nothing was recorded, so there is nothing to take back.
        if (c.undoSteps == 0 && c.setCommands == 0)
            continue;
        // Executing a set swaps the stored state with the current one. The same call therefore
        // serves as undo the first time and as redo the second time.
        auto execute = [&] {
            if (c.passSet)
                set.Execute();
            else
                HistoryManager::Instance().Undo();
        };
        // Leaves just the events of the undo itself for the comparison.
        log.events.clear();
        execute();
        EXPECT_TRUE(StatesEqual(object.GetState(), before)) << "after undo";
        EXPECT_TRUE(MeshesEqual(meshBefore, MeshSnapshot(object)));
        // Without a document the command mutes the object and then refreshes it.
        EXPECT_EQ(log.events, Events({"components", "objects"}));
        // The command raises the counter for muting and has to lower it again, or the object would
        // stay silent after an undo.
        EXPECT_EQ(object.GetUpdateCount(), 0);

        if (c.passSet)
            set.Execute();
        else
            HistoryManager::Instance().Redo();
        EXPECT_TRUE(StatesEqual(object.GetState(), after)) << "after redo";
    }
}

namespace {

// A command that asks the object for a repaint in the middle of a step, to
// see whether the other commands of the step have muted it.
class RepaintDuringSwap : public Vreo::History::HistoryCommand
{
public:
    RepaintDuringSwap(HistorySet* owner, std::function<void()> during) : HistoryCommand(owner), m_during(during) {}
    void Before() override {}
    // The other phases do nothing. The repaint is requested while states are being exchanged,
    // which is the moment the object or its document has to be silent.
    void Swap() override { m_during(); }
    void After() override {}
    void Discard() override {}

private:
    std::function<void()> m_during;
};

} // namespace

TEST_F(GeometryObjectTest, UndoMutesTheObjectOrItsDocumentWhileTheStepRuns)
{
    // Without a document: the object's own counter.
    {
        GeometryObject object(nullptr, false);
        ObjectObserverLog log;
        object.AddObserver(&log);
        // AddSet hands the set over to the history manager, so it is not deleted here.
        auto* set = new HistorySet;
        set->Add(new RepaintDuringSwap(set, [&object] { object.NotifyRepaint(); }));
        // With a set given, the command joins the repaint command in one step, and a single Undo
        // runs both.
        object.RecordHistory(set);
        HistoryManager::Instance().AddSet(set);
        HistoryManager::Instance().Undo();
        // No "repaint" in the list: the request made during the swap was muted, and the two events
        // are the refresh after it.
        EXPECT_EQ(log.events, Events({"components", "objects"}));
    }
    // With a document: the document's counter, and its observers get the refresh.
    {
        Geometry document(nullptr);
        DocumentObserverLog documentLog;
        document.AddObserver(&documentLog);
        GeometryObject object(&document, false);
        // Links the two as in use: what the object reports goes through the document to the
        // document's observers.
        object.AddObserver(&document);
        auto* set = new HistorySet;
        set->Add(new RepaintDuringSwap(set, [&object] { object.NotifyRepaint(); }));
        object.RecordHistory(set);
        HistoryManager::Instance().AddSet(set);
        HistoryManager::Instance().Undo();
        // The repaint stands last and belongs to the refresh. Had the request during the swap got
        // through, it would stand first.
        EXPECT_EQ(documentLog.events, Events({"components", "objects", "repaint"}));
        // Both counters are checked, because the muting is done on the document here and on the
        // object in the case without one.
        EXPECT_EQ(document.GetUpdateCount(), 0);
        EXPECT_EQ(object.GetUpdateCount(), 0);
        HistoryManager::Instance().Clear();
        object.ClearObservers();
    }
}

TEST_F(GeometryObjectTest, SetLiveMatrixHandsBackTheOldMatrixRecalculatesAxesAndRecordsNothing)
{
    GeometryObject object(nullptr, false);
    SetCube(object);
    object.SetMatrix(Translated(1, 2, 3));
    HistorySet set;
    // Filled with a different matrix first, so that a call which leaves the argument alone is
    // noticed.
    Matrix previous = Translated(9, 9, 9);
    // A set is offered but must stay empty: this is the path for movements in progress, where the
    // caller records the change itself.
    object.SetLiveMatrix(previous, kTurn, &set);
    EXPECT_TRUE(SameMatrix(previous, Translated(1, 2, 3)));
    EXPECT_TRUE(SameMatrix(object.GetMatrix(), kTurn));
    Matrix live;
    object.GetLiveMatrix(live);
    EXPECT_TRUE(SameMatrix(live, kTurn));
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(UndoCount(), 0u);
    // The axes were recalculated: a jaw object's X turns round.
    EXPECT_TRUE(SamePoint(object.axes.sagittal, Point(-20, 0, 0)));
}

// ---- Duplication ----

namespace {

// Draws one whole cycle; the next colour drawn is the first of these again.
std::vector<uint32_t> OneCycleOfColours()
{
    std::vector<uint32_t> cycle;
    std::wstring name;
    // The cycle has 21 colours, so after these draws it stands where it stood before and the next
    // draw returns element 0.
    for (int i = 0; i < 21; ++i)
        cycle.push_back(Vreo::Utils::GetNextObjectColor(name));
    return cycle;
}

} // namespace

TEST_F(GeometryObjectTest, DuplicateCopiesOrMirrorsTheObject)
{
    for (int mirror : {0, 1}) {
        SCOPED_TRACE(mirror);
        Geometry document(nullptr);
        GeometryObject source(&document, false);
        // The cube lies between x = 1 and x = 3, clear of the mirror plane. Mirroring must take it
        // to -3 to -1, which a symmetric cube would not show.
        SetCube(source, Point(1, 0, 0), 2.0f);
        ASSERT_TRUE(source.CreateTextureCooridnates(source.faceCount));
        for (uint32_t i = 0; i < source.faceCount; ++i)
            for (int k = 0; k < 6; ++k)
                source.textureCoordinates[i].uv[k] = static_cast<float>(i * 10 + k);
        // The copy's normals are compared with these further down, so the source needs valid ones.
        source.CalculateNormals();
        source.SetNameAndType(L"Tooth", 0x0B00);
        // Different from the type code, to tell which one the copy records as its origin. It must
        // be 0x0B00, the code of the object copied, not this older one.
        source.SetSourceTypeCode(0x1234);
        GeometryObjectState& s = source.GetState();
        s.color = Color(0.1f, 0.2f, 0.3f, 0.4f);
        s.phantom = true;
        s.locked = true;
        s.groupId = 3;
        s.movementMatrix = kTurn;
        s.surfacePoints.resize(2);

        // The colour cycle is process-wide: learn where it stands, then the
        // copy takes the colour after the last one drawn here.
        const std::vector<uint32_t> cycle = OneCycleOfColours();

        // Duplicate reports new items through this list as well as through its result.
        std::vector<Moveable*> created;
        HistorySet set;
        DuplicateRequest request;
        request.groupId = 42;
        request.mirror = mirror;
        request.pSet = &set;
        request.createdItems = &created;
        Moveable* result = source.Duplicate(request);
        ASSERT_NE(result, nullptr);
        // Takes ownership straight away, so the copy is freed even if a later ASSERT ends the
        // test.
        ObjectPtr copy(static_cast<GeometryObject*>(result));
        ASSERT_EQ(created, std::vector<Moveable*>({result}));

        EXPECT_EQ(copy->GetTypeCode(), -1);
        EXPECT_EQ(copy->GetSourceTypeCode(), 0x0B00);
        EXPECT_EQ(copy->GetGeometry(), &document);
        EXPECT_FALSE(copy->IsNerve());
        EXPECT_EQ(copy->GetReferenceCount(), 1);
        EXPECT_EQ(copy->GetName(), L"Tooth Duplicate");
        Color expectedColour(0, 0, 0, 0.4f);
        // A full cycle was drawn just before, so the copy's draw gave its first colour again. The
        // alpha of 0.4 is the source's.
        expectedColour.FromRGB(cycle[0]);
        EXPECT_TRUE(SameColor(copy->GetState().color, expectedColour));
        EXPECT_EQ(copy->GetGroupId(), 42);
        // Everything else of the state is the source's.
        GeometryObjectState expectedState = source.GetState();
        // Name, colour and group are the three fields that may differ. Any other field lost on the
        // way, such as the phantom or locked flag, fails the comparison.
        expectedState.name = L"Tooth Duplicate";
        expectedState.color = expectedColour;
        expectedState.groupId = 42;
        EXPECT_TRUE(StatesEqual(copy->GetState(), expectedState));

        // One "added" command for the copy.
        ASSERT_EQ(set.GetCount(), 1u);

        ASSERT_EQ(copy->vertexCount, source.vertexCount);
        ASSERT_EQ(copy->faceCount, source.faceCount);
        for (uint32_t i = 0; i < source.vertexCount; ++i) {
            Point p = source.vertices[i].position;
            if (mirror)
                p.x = -p.x;
            EXPECT_TRUE(SamePoint(copy->vertices[i].position, p)) << "vertex " << i;
        }
        for (uint32_t i = 0; i < source.faceCount; ++i) {
            const uint32_t* f = source.faces[i].vertices;
            const uint32_t* g = copy->faces[i].vertices;
            // Mirroring turns the winding of a face round. Exchanging its first and last corner
            // turns it back, so that the faces still look outward; {0, 2, 1} becomes {1, 2, 0}.
            if (mirror) {
                EXPECT_EQ(g[0], f[2]);
                EXPECT_EQ(g[1], f[1]);
                EXPECT_EQ(g[2], f[0]);
            } else {
                EXPECT_EQ(g[0], f[0]);
                EXPECT_EQ(g[1], f[1]);
                EXPECT_EQ(g[2], f[2]);
            }
            // Recomputed normals: still outward, mirrored with the mesh.
            Point n = source.faces[i].normal;
            if (mirror)
                n.x = -n.x;
            EXPECT_TRUE(PointsNear(copy->faces[i].normal, n, 1e-6f)) << "face " << i;
            // Each corner keeps its texture coordinates.
            const float* uvSource = source.textureCoordinates[i].uv;
            const float* uvCopy = copy->textureCoordinates[i].uv;
            // Says which source corner the copy's corner k came from. Since a mirrored face has
            // its ends exchanged, its corner 0 must carry the pair uv[4], uv[5] of the source.
            const int corner[3] = {mirror ? 2 : 0, 1, mirror ? 0 : 2};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(uvCopy[2 * k], uvSource[2 * corner[k]]);
                EXPECT_EQ(uvCopy[2 * k + 1], uvSource[2 * corner[k] + 1]);
            }
        }
        EXPECT_EQ(copy->textureCoordinateCount, source.textureCoordinateCount);
        // Equal without a tolerance, in the mirrored case too.
        EXPECT_EQ(source.GetVolume(), copy->GetVolume());
    }
}

TEST_F(GeometryObjectTest, DuplicateWithoutASetRecordsNothing)
{
    GeometryObject source(nullptr, false);
    SetTetrahedron(source);
    std::vector<Moveable*> created;
    // Left at its defaults apart from the list: no set, no mirroring, and a group id that puts the
    // copy in no group.
    DuplicateRequest request;
    request.createdItems = &created;
    ObjectPtr copy(static_cast<GeometryObject*>(source.Duplicate(request)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGroupId(), -1);
    EXPECT_EQ(copy->GetName(), L" Duplicate");
    EXPECT_FALSE(copy->HasTextureCoordinates());
    // A missing set means no record at all here, while for most of the setters above it means an
    // own undo step.
    EXPECT_EQ(UndoCount(), 0u);
}

TEST_F(GeometryObjectTest, DuplicateFailsWithoutTraceWhenAnArrayCannotBeMade)
{
    struct Case
    {
        const char* name;
        // Raises a count far above the real array so that the matching allocation in Duplicate is
        // refused.
        std::function<void(GeometryObject&)> breakArrays;
    };
    // Counts whose arrays would pass 4 GB are refused before allocation.
    const Case cases[] = {
        {"vertices", [](GeometryObject& o) { o.vertexCount = 100000000u; }},
        {"faces", [](GeometryObject& o) { o.faceCount = 200000000u; }},
        {"texture coordinates",
         [](GeometryObject& o) {
             // One real entry is made first, so that the source has texture coordinates to copy
             // and Duplicate gets as far as this array.
             ASSERT_TRUE(o.CreateTextureCooridnates(1));
             // An entry holds six floats, or 24 bytes, so this count would need 4.8 GB.
             o.textureCoordinateCount = 200000000u;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry document(nullptr);
        GeometryObject source(&document, false);
        SetTetrahedron(source);
        // Kept so that the object can get its true counts back before it is destroyed.
        const uint32_t vertices = source.vertexCount;
        const uint32_t faces = source.faceCount;
        c.breakArrays(source);
        std::vector<Moveable*> created;
        HistorySet set;
        DuplicateRequest request;
        request.pSet = &set;
        request.createdItems = &created;
        // The result, the list and the set are checked together: a copy that fails halfway must
        // not be announced anywhere.
        EXPECT_EQ(source.Duplicate(request), nullptr);
        EXPECT_TRUE(created.empty());
        EXPECT_TRUE(set.IsEmpty());
        source.vertexCount = vertices;
        source.faceCount = faces;
    }
}

// ---- Visibility by jaw ----

TEST_F(GeometryObjectTest, VisibilityFollowsTheVisibleFlagAndTheDocumentsJawFlags)
{
    struct Case
    {
        int32_t code;
        bool secondaryModels;
        bool showMaxilla;
        bool showMandible;
        // The expected answer for the jaw alone, with the object's own flag left out of it.
        bool jawShown;
    };
    // Codes below 0x10000 follow the maxilla flag and those from 0x10000, like 0x11F00, the
    // mandible flag. An attachment's negative code is read through its host: 655370 / 10 = 65537 =
    // 0x10001, a lower object. Codes such as 0x20100 follow the mandible flag in secondary mode
    // and are shown regardless of the flags outside it.
    const Case cases[] = {
        {0x100, false, true, true, true},
        {0x100, false, false, true, false},
        {0x0B00, false, false, true, false},
        {0x11F00, false, true, false, false},
        {0x11F00, false, false, true, true},
        {-25, false, false, true, false},        // attachment on an upper object
        {-655370, false, true, false, false},    // attachment on 0x10001
        {0x1FF00, false, false, false, true},    // neither jaw
        {0x20001, false, false, true, false},    // secondary maxilla counts as maxilla
        {0x20100, false, false, false, true},    // secondary range only
        {0x20100, true, false, true, false},
        {0x20101, true, true, false, false},
        {0x20400, true, true, false, false},
        {0x20400, false, true, false, true},
        {0x100, true, false, false, true},       // in secondary mode the main objects stay shown
        {0x11F00, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " secondary " << c.secondaryModels);
        Geometry document(nullptr);
        document.display.secondaryModels = c.secondaryModels;
        document.display.showMaxilla = c.showMaxilla;
        document.display.showMandible = c.showMandible;
        GeometryObject object(&document, false);
        object.SetTypeCode(c.code);
        EXPECT_EQ(object.IsJawShown(), c.jawShown);
        // The object's flag is still true from construction, so at this point the jaw alone
        // decides.
        EXPECT_EQ(object.IsVisible(), c.jawShown);
        object.GetState().visible = false;
        EXPECT_FALSE(object.IsVisible());
        // Clearing the object's flag must not change the answer about the jaw.
        EXPECT_EQ(object.IsJawShown(), c.jawShown);
    }
    // Without a document there are no jaw flags to ask, so the jaw counts as shown and the
    // object's own flag decides.
    GeometryObject detached(nullptr, false);
    detached.SetTypeCode(0x11F00);
    EXPECT_TRUE(detached.IsVisible());
    detached.GetState().visible = false;
    EXPECT_FALSE(detached.IsVisible());
    EXPECT_TRUE(detached.IsJawShown());
}

// Showing or hiding while the object's jaw is not shown sets the flag all
// the same (one undo step), so that the jaw shown again shows the object as
// asked; asking for the flag it has does nothing.
TEST_F(GeometryObjectTest, SetVisibleWhileTheJawIsNotShownSetsTheFlag)
{
    struct Case
    {
        int32_t code;
        bool showMaxilla;
        bool showMandible;
        bool before;
        bool asked;
        // One step if the flag changes and none if it already has the value asked for, whether the
        // jaw is shown or not.
        size_t steps;
    };
    const Case cases[] = {
        {0x10700, true, false, true, false, 1u}, // the lower gingiva hidden from the upper jaw's view
        {0x0700, false, true, true, false, 1u},
        {0x11F00, true, false, false, true, 1u},
        {0x10700, true, false, false, false, 0u},
        {0x10700, true, true, true, false, 1u},
        {0x10700, true, true, true, true, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " asked " << c.asked);
        HistoryManager::Instance().Clear();
        Geometry document(nullptr);
        document.display.showMaxilla = c.showMaxilla;
        document.display.showMandible = c.showMandible;
        GeometryObject object(&document, false);
        object.SetTypeCode(c.code);
        // Written straight into the state, so that preparing the case makes no undo step.
        object.GetState().visible = c.before;
        object.SetVisible(c.asked, nullptr);
        EXPECT_EQ(object.GetState().visible, c.asked);
        EXPECT_EQ(UndoCount(), c.steps);
        // With both jaws shown IsVisible reduces to the object's flag, which reveals what was
        // stored while the jaw was hidden.
        document.display.showMaxilla = true;
        document.display.showMandible = true;
        EXPECT_EQ(object.IsVisible(), c.asked);
        // Undo is called just for the cases that made a step; the others have an empty history.
        if (c.steps != 0) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(object.GetState().visible, c.before);
        }
    }
    HistoryManager::Instance().Clear();
}

// ---- Measures ----

TEST_F(GeometryObjectTest, VolumeAndAreasOfClosedFixtures)
{
    struct Case
    {
        const char* name;
        std::function<void(GeometryObject&)> build;
        float volume;
        float area;
        float face0Area;
    };
    // The edge of 2 gives 2 x 2 x 2 = 8 and 6 x 4 = 24, with half a side, 2, for one triangle. The
    // tetrahedron has 2 x 3 x 4 / 6 = 4; its slanted face is half the length of the vector (12, 8,
    // 6), about 7.81.
    const Case cases[] = {
        {"unit cube", [](GeometryObject& o) { SetCube(o); }, 1.0f, 6.0f, 0.5f},
        {"cube of 2 away from the origin", [](GeometryObject& o) { SetCube(o, Point(3, -4, 5), 2.0f); }, 8.0f,
         24.0f, 2.0f},
        {"inward cube",
         [](GeometryObject& o) {
             SetCube(o);
             // Exchanging two corners turns each face inward. The expected volume is still +1, so
             // GetVolume gives the amount without the sign of the orientation.
             for (uint32_t i = 0; i < o.faceCount; ++i)
                 std::swap(o.faces[i].vertices[0], o.faces[i].vertices[1]);
         },
         1.0f, 6.0f, 0.5f},
        {"tetrahedron 2 x 3 x 4", [](GeometryObject& o) { SetTetrahedron(o); }, 4.0f,
         3.0f + 4.0f + 6.0f + 0.5f * std::sqrt(12.0f * 12.0f + 8.0f * 8.0f + 6.0f * 6.0f), 3.0f},
        {"empty", [](GeometryObject&) {}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(nullptr, false);
        c.build(object);
        EXPECT_NEAR(object.GetVolume(), c.volume, 1e-5f);
        EXPECT_NEAR(object.GetSurfaceArea(), c.area, 1e-5f);
        EXPECT_NEAR(object.GetFaceArea(0), c.face0Area, 1e-6f);
        // An index outside the faces gives 0 and is not read. For the empty object this holds for
        // face 0 as well.
        EXPECT_EQ(object.GetFaceArea(-1), 0.0f);
        EXPECT_EQ(object.GetFaceArea(static_cast<int>(object.faceCount)), 0.0f);
    }
}

TEST_F(GeometryObjectTest, MaxZIsTheHighestBoxCornerUnderTheThreeMatrices)
{
    GeometryObject object(nullptr, false);
    SetCube(object, Point(0, 0, 1), 2.0f); // z from 1 to 3
    // GetMaxZ works on the corners of the box, so the box is brought in line with the new cube
    // first.
    object.ResetBoundBox();
    struct Case
    {
        const char* name;
        Matrix a;
        Matrix b;
        Matrix movement;
        float maxZ;
    };
    Matrix flip;
    flip.RotateX(180); // z -> -z
    // The third row lifts z to 11 to 13 and flips it to -13 to -11, so -11 is the highest. In the
    // last row 6 to 8 becomes -8 to -6. Flipping before the lift would give 4 there, which is how
    // the order shows.
    const Case cases[] = {
        {"identities", Matrix(), Matrix(), Matrix(), 3.0f},
        {"a lifts", Translated(0, 0, 5), Matrix(), Matrix(), 8.0f},
        {"movement lifts, b flips", Matrix(), flip, Translated(0, 0, 10), -11.0f},
        // b x a x movement: the flip acts last, so the lift of a is flipped too.
        {"b flips after a lifts", Translated(0, 0, 5), flip, Matrix(), -6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The movement matrix is the object's own; the other two are passed in for each call.
        object.SetMatrix(c.movement);
        EXPECT_NEAR(object.GetMaxZ(c.a, c.b), c.maxZ, 1e-5f);
    }
}

// ---- Aligner steps ----

TEST_F(GeometryObjectTest, AlignerStepsCountTheChangesBetweenNeighbouringEntries)
{
    const Matrix m = Translated(1, 0, 0);
    const Matrix n = Translated(0, 1, 0);
    struct Case
    {
        // Key and matrix as they are put into the map, in the order of insertion.
        std::vector<std::pair<int32_t, Matrix>> entries;
        std::vector<Matrix> matrices;
        int count;
        // For each entry in key order, the position of its matrix in the shortened list.
        std::vector<int> indices;
    };
    // The entries m, m, n, n, m shrink to m, n, m with the indices 0, 0, 1, 1, 2. The last m
    // counts again, because an entry is compared with its neighbour and not with all earlier ones.
    // The first entry opens step 0.
    const Case cases[] = {
        {{}, {}, 0, {}},
        {{{4, m}}, {m}, 1, {0}},
        {{{0, m}, {1, m}}, {m}, 1, {0, 0}},
        {{{0, m}, {1, m}, {2, n}, {3, n}, {4, m}}, {m, n, m}, 3, {0, 0, 1, 1, 2}},
        // Key order, not insertion order.
        {{{9, m}, {2, n}, {5, n}}, {n, m}, 2, {0, 0, 1}},
        {{{-1, n}, {0, m}, {1, n}}, {n, m, n}, 3, {0, 1, 2}},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        GeometryObject object(nullptr, false);
        for (const auto& entry : c.entries)
            object.GetAlignerStepMatrixMap()[entry.first] = entry.second;
        const std::vector<Matrix> matrices = object.GetAlignerStepMatrices();
        // Fatal, since the loop below reads both lists with the same index.
        ASSERT_EQ(matrices.size(), c.matrices.size());
        for (size_t k = 0; k < matrices.size(); ++k)
            EXPECT_TRUE(SameMatrix(matrices[k], c.matrices[k])) << k;
        EXPECT_EQ(object.CountAlignerSteps(), c.count);
        EXPECT_EQ(object.GetAlignerStepIndices(), c.indices);
    }
}

// ---- The STL job ----

namespace {

class GeometryObjectStlJobTest : public GeometryObjectTest
{
protected:
    // The base version still has to run, as it clears the history. The folder check is fatal, so
    // no test body starts without a place to write.
    void SetUp() override
    {
        GeometryObjectTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // A process-wide setting: logs written while these tests run go into the temporary folder
        // too.
        Vreo::LogFilePrefix = (dir.path() + "/log-").toStdWString();
    }
    std::wstring PathOf(const QString& name) const { return (dir.path() + "/" + name).toStdWString(); }
    static QByteArray ReadFile(const std::wstring& path)
    {
        QFile file(QString::fromStdWString(path));
        // An unreadable file gives an empty array, which then fails the size check and cannot pass
        // for a good result.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder and all files in it are deleted together with the fixture, after each test.
    QTemporaryDir dir;
};

// Records the captions of the jobs it started.
class CaptionProgress : public Vreo::Utils::InlineProgress
{
public:
    void Start(const std::wstring& caption) override
    {
        // Noted before the base class is called, so the caption is in the list even if the job
        // then fails.
        started.push_back(caption);
        InlineProgress::Start(caption);
    }
    std::vector<std::wstring> started;
};

} // namespace

TEST_F(GeometryObjectStlJobTest, SaveAsStlWritesTheSameFileInlineAndThroughBothProgressKinds)
{
    GeometryObject object(nullptr, false);
    SetTetrahedron(object);
    object.CalculateNormals();
    // 2001 facets: more than one progress step of 1000.
    ASSERT_TRUE(object.CreateFaces(2001));
    // The corners step through the 4 vertices and stay in range. The normal holds the facet's
    // number, so a facet lost or written in the wrong place changes the file.
    for (uint32_t i = 0; i < object.faceCount; ++i) {
        object.faces[i].vertices[0] = i % 4;
        object.faces[i].vertices[1] = (i + 1) % 4;
        object.faces[i].vertices[2] = (i + 2) % 4;
        object.faces[i].normal = Point(0, 0, static_cast<float>(i));
    }

    // Inline: no progress object.
    const std::wstring inlinePath = PathOf("inline.stl");
    EXPECT_TRUE(object.SaveAsSTL(inlinePath));
    // The object is its own job, so the path reaches the writing code as a member and not as an
    // argument.
    EXPECT_EQ(object.stlFileName, inlinePath);
    const QByteArray reference = ReadFile(inlinePath);
    // A binary STL has an 80-byte header, a 4-byte facet count and 50 bytes for each facet, here
    // 100134 bytes.
    ASSERT_EQ(reference.size(), 84 + 50 * 2001);

    // InlineProgress: the job runs through the progress object on this thread.
    CaptionProgress inlineProgress;
    object.SetProgress(&inlineProgress, L"Saving STL...");
    EXPECT_EQ(object.caption, L"Saving STL...");
    const std::wstring progressPath = PathOf("progress.stl");
    EXPECT_TRUE(object.SaveAsSTL(progressPath));
    EXPECT_EQ(inlineProgress.started, std::vector<std::wstring>({L"Saving STL..."}));
    EXPECT_EQ(inlineProgress.GetJob(), &object);
    // One step for each full 1000 facets: 2001 facets give 2, and the odd facet at the end adds no
    // step.
    EXPECT_EQ(inlineProgress.GetTotal(), 2u);
    EXPECT_EQ(inlineProgress.GetHighestValue(), 2);
    // Compared byte for byte with the inline file, so reporting progress must not affect what is
    // written.
    EXPECT_EQ(ReadFile(progressPath), reference);

    // WorkerThreadProgress: the job runs on its worker thread (no GL widget here).
    Vreo::OpenGL::WorkerThreadProgress worker;
    QString startedCaption;
    // Without a receiver object the lambda is called directly by the thread that emits the signal.
    // No event loop has to run for the caption to arrive.
    QObject::connect(&worker, &Vreo::OpenGL::WorkerThreadProgress::JobStarted,
                     [&startedCaption](const QString& text) { startedCaption = text; });
    object.SetProgress(&worker, L"Worker save");
    const std::wstring workerPath = PathOf("worker.stl");
    EXPECT_TRUE(object.SaveAsSTL(workerPath));
    EXPECT_EQ(startedCaption, QString("Worker save"));
    ASSERT_NE(worker.GetWorkerThread(), nullptr);
    EXPECT_NE(worker.GetWorkerThread(), QThread::currentThread());
    // SaveAsSTL does not return until the worker has finished, so its result and the file can be
    // used at once.
    EXPECT_TRUE(worker.GetWorkerThread()->isFinished());
    EXPECT_EQ(worker.GetHighestValue(), 2);
    EXPECT_EQ(ReadFile(workerPath), reference);

    // worker was declared after object and goes first; the object must not keep a pointer to it.
    object.SetProgress(nullptr, L"");
}

TEST_F(GeometryObjectStlJobTest, SaveAsStlReturnsTheWritersFailureForEveryRunner)
{
    GeometryObject object(nullptr, false);
    SetTetrahedron(object);
    CaptionProgress inlineProgress;
    Vreo::OpenGL::WorkerThreadProgress worker;
    // Null stands for running inline without a progress object.
    Vreo::Utils::Progress* runners[] = {nullptr, &inlineProgress, &worker};
    for (Vreo::Utils::Progress* runner : runners) {
        SCOPED_TRACE(runner == nullptr ? "inline" : runner == &worker ? "worker" : "progress");
        object.SetProgress(runner, L"Saving");
        // A successful save first, so that a stale result would show.
        ASSERT_TRUE(object.SaveAsSTL(PathOf("ok.stl")));
        // The folder does not exist, so the file cannot be opened. The runner has to pass this
        // failure back through its own way of running the job.
        EXPECT_FALSE(object.SaveAsSTL(PathOf("no-such-folder/out.stl")));
        EXPECT_FALSE(QFile::exists(QString::fromStdWString(PathOf("no-such-folder/out.stl"))));
    }
    // The last runner set is the worker, which is destroyed before the object.
    object.SetProgress(nullptr, L"");
}
