// The model parameter record (start values, whole copies), its undo command,
// and the document's parameter setters and display state: one undo step per
// recorded edit, undo and redo restoring the whole record, and the
// notifications with their muting.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "documentfixtures.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/implantdisplay.h"
#include "geometryparameterssupport.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

using namespace DocumentTest;
using namespace ParametersTest;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::History::Geometry::HistoryCommandGeometry;
using Vreo::Math::Color;
using Document = Vreo::Geometry::Geometry;

namespace {

// Start value that StartValues expects in the record's tooth fields, such as contourTooth and
// axisTooth. Picture indexes and selection ids in the same record start at -1 instead, so the two
// marks cannot stand in for each other.
constexpr int32_t kNone = 99999;

// Gives the one history that the tests share. Undo counts are checked as plain numbers such as 1u,
// so a step left behind by an earlier test or table row would shift them; that is why the callers
// reset it so often.
HistoryManager& History()
{
    return HistoryManager::Instance();
}

// Empties the shared history on both sides of a test: before it, so that counts start at zero, and
// after it, so that no step leaks into the next one. TearDown runs when the locals of the test
// body are already destroyed, so steps that point at a local document have to be dropped earlier,
// as ObservedDocument does. The two aliases below give this one fixture two suite names.
class ParametersFixture : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }
};

using GeometryParametersTest = ParametersFixture;
using GeometryDocumentState = ParametersFixture;

// A document with a recording observer; the history is emptied before the
// document goes.
struct ObservedDocument
{
    // Runs once both members are built, so the address handed over is that of a finished observer.
    // Whatever the document might send during its own construction is not in the recorded calls.
    ObservedDocument() { document.AddObserver(&observer); }
    // A destructor body runs before the members are destroyed. The commands in the history hold a
    // pointer to the document, and here they go while it still exists.
    ~ObservedDocument() { ResetHistory(); }
    // Hands over the calls since the last Take and empties the record, so each expectation sees
    // just the calls of the step before it. Some tests call it and drop the result, to keep the
    // calls of a preparing step out of the next check.
    Calls Take()
    {
        Calls calls = observer.calls;
        observer.calls.clear();
        return calls;
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

// A field of the record, its value and its start value, as numbers.
struct Scalar
{
    // Turns flags, integers, floats and sizes alike into double, so that one table can hold them.
    // The comparison is exact, so a float start value that has no exact binary form must be given
    // as the float: maxRotationPerStep expects static_cast<double>(1.4f), because the double 1.4
    // is a slightly different number.
    template <typename T>
    Scalar(const char* name, T value, double start) : field(name), actual(static_cast<double>(value)), expected(start)
    {
    }
    // Points at the string literal of the table row and is printed when the row fails; nothing is
    // copied or owned.
    const char* field;
    double actual;
    double expected;
};

// Calls are compared in order. This list and kObjectsThenComponents hold the same two names and
// are still different expectations, so swapping the two notifications in a setter fails a test.
const Calls kComponentsThenObjects{"UpdateComponents", "GeometryObjectsRepaint"};
// What undo or redo of a parameter snapshot sends once the step has run.
const Calls kParametersRestored{"UpdateComponents", "GeometryObjectsRepaint", "PicturesChanged"};
// Expected from the setters that repaint the objects before the components are told, among them
// SetPrintOption, ShowArches, ShowNotes and SetPaintFlag.
const Calls kObjectsThenComponents{"GeometryObjectsRepaint", "UpdateComponents"};
// Differs from the list above in its first call: GeometryRepaint instead of
// GeometryObjectsRepaint. ShowSegmentation, ShowVirtualArticulator and ShowBrackets are among
// those that send it.
const Calls kRepaintThenComponents{"GeometryRepaint", "UpdateComponents"};

} // namespace

// ---- The record ----

TEST(GeometryParameters, StartValues)
{
    const GeometryParameters p;
    // The rows are written by hand, so a field added to the record needs its own row here. What is
    // not a number is turned into one: a pointer is compared with nullptr and expects 1, and a
    // container or string gives its size and expects 0.
    const Scalar scalars[] = {
        {"upperSlabHeight", p.upperSlabHeight, 4.0},
        {"lowerSlabHeight", p.lowerSlabHeight, 4.0},
        {"polygonValues[0]", p.polygonValues[0], 10.0},
        {"polygonValues[1]", p.polygonValues[1], 1.0},
        {"polygonValues[2]", p.polygonValues[2], 2.0},
        {"toothContacts.positionFromMeasurements", p.toothContacts.positionFromMeasurements, 1},
        {"selectedMotionTooth", p.selectedMotionTooth, kNone},
        {"firstCondylePoint.x", p.firstCondylePoint.x, 45.0},
        {"firstCondylePoint.y", p.firstCondylePoint.y, 25.0},
        {"firstCondylePoint.z", p.firstCondylePoint.z, 36.0},
        {"secondCondylePoint.x", p.secondCondylePoint.x, -45.0},
        {"secondCondylePoint.y", p.secondCondylePoint.y, 25.0},
        {"secondCondylePoint.z", p.secondCondylePoint.z, 36.0},
        {"articulatorReferencePoint.x", p.articulatorReferencePoint.x, 0.0},
        {"articulatorReferencePoint.y", p.articulatorReferencePoint.y, -15.0},
        {"articulatorReferencePoint.z", p.articulatorReferencePoint.z, 0.0},
        {"rotationAroundCondyles", p.rotationAroundCondyles, 0.0},
        {"rotationAroundLeftCondyle", p.rotationAroundLeftCondyle, 0.0},
        {"rotationAroundRightCondyle", p.rotationAroundRightCondyle, 0.0},
        {"leftEminenceAngle", p.leftEminenceAngle, 40.0},
        {"rightEminenceAngle", p.rightEminenceAngle, 40.0},
        {"protrusion", p.protrusion, 0.0},
        {"condyleMode", p.condyleMode, 1},
        {"articulatorFrame", p.articulatorFrame, 0},
        {"articulatorMovement", p.articulatorMovement, 0},
        {"sideXRayIndex", p.sideXRayIndex, -1},
        {"segmentationPicturePlane.pictureIndex", p.segmentationPicturePlane.pictureIndex, -1},
        {"segmentationPicturePlane.position[0]", p.segmentationPicturePlane.position[0], 0.0},
        {"segmentationPicturePlane.position[1]", p.segmentationPicturePlane.position[1], 0.0},
        {"segmentationPicturePlane.position[2]", p.segmentationPicturePlane.position[2], 0.0},
        {"segmentationPicturePlane.angle", p.segmentationPicturePlane.angle, 0.0},
        {"segmentationPicturePlane.scale", p.segmentationPicturePlane.scale, 1.0},
        {"segmentationPicturePlane.opacity", p.segmentationPicturePlane.opacity, 100},
        {"toothAxisEditing", p.toothAxisEditing, 0},
        {"sideXRayPlacement[0]", p.sideXRayPlacement[0], 0.0},
        {"sideXRayPlacement[1]", p.sideXRayPlacement[1], 0.0},
        {"sideXRayPlacement[2]", p.sideXRayPlacement[2], 0.0},
        {"frontXRayIndex", p.frontXRayIndex, -1},
        {"frontXRayPlacement[0]", p.frontXRayPlacement[0], 0.0},
        {"frontXRayPlacement[1]", p.frontXRayPlacement[1], 0.0},
        {"frontXRayPlacement[2]", p.frontXRayPlacement[2], 0.0},
        {"frontXRayPlacement[3]", p.frontXRayPlacement[3], 0.0},
        {"imagePlaneValue", p.imagePlaneValue, 1.0},
        {"imagePlanePictures[0]", p.imagePlanePictures[0], -1},
        {"imagePlanePictures[1]", p.imagePlanePictures[1], -1},
        {"imagePlanePictures[2]", p.imagePlanePictures[2], -1},
        {"imagePlanePictures[3]", p.imagePlanePictures[3], -1},
        {"imagePlaneDistance", p.imagePlaneDistance, 60.0},
        {"manipulationModes[0]", p.manipulationModes[0], 0},
        {"manipulationModes[1]", p.manipulationModes[1], 0},
        {"selectedObjectId", p.selectedObjectId, -1},
        {"selectedGroupId", p.selectedGroupId, -1},
        {"furtherObjectId", p.furtherObjectId, -1},
        {"objectSelectionMode", p.objectSelectionMode, 1},
        {"selectedMeasurement", p.selectedMeasurement, 0},
        {"selectedCustomPlane", p.selectedCustomPlane, 0},
        {"occlusalSlabFilter", p.occlusalSlabFilter, 0},
        {"collisionHighlight", p.collisionHighlight, 0},
        {"calculatePenetration", p.calculatePenetration, 0},
        {"attachmentKindDisabled[0]", p.attachmentKindDisabled[0], 0},
        {"attachmentKindDisabled[1]", p.attachmentKindDisabled[1], 0},
        {"attachmentKindDisabled[2]", p.attachmentKindDisabled[2], 0},
        {"pickSide", p.pickSide, 0},
        {"occlusionDisplay", p.occlusionDisplay, 0},
        {"occlusionMode", p.occlusionMode, 0},
        {"overbiteOverjetPicking", p.overbiteOverjetPicking, 0},
        {"interactionMode", p.interactionMode, 0},
        {"superimpositionOption", p.superimpositionOption, 0},
        {"toothMeasurementKind", p.toothMeasurementKind, 0},
        {"currentAnalysis", p.currentAnalysis == nullptr, 1},
        {"currentArch", p.currentArch == nullptr, 1},
        {"regionNoteAdded", p.regionNoteAdded, 0},
        {"segmentationState", p.segmentationState, 0},
        {"contourTooth", p.contourTooth, kNone},
        {"axisTooth", p.axisTooth, kNone},
        {"currentToothObject", p.currentToothObject, kNone},
        {"selectedImplant", p.selectedImplant, 0},
        {"displayBytes[0]", p.displayBytes[0], 1},
        {"displayBytes[1]", p.displayBytes[1], 0},
        {"displayBytes[2]", p.displayBytes[2], 0},
        {"displayBytes[3]", p.displayBytes[3], 0},
        {"displayBytes[4]", p.displayBytes[4], 0},
        {"displayBytes[5]", p.displayBytes[5], 0},
        {"displayBytes[6]", p.displayBytes[6], 0},
        {"displayBytes[7]", p.displayBytes[7], 1},
        {"spareDisplayOption", p.spareDisplayOption, 1},
        {"drillGuideValues[0]", p.drillGuideValues[0], 0.0},
        {"drillGuideValues[1]", p.drillGuideValues[1], 0.0},
        {"bracketsOnWires", p.bracketsOnWires, 0},
        {"wireOption", p.wireOption, 1},
        {"segmentationStep", p.segmentationStep, 0},
        {"maxDistancePerStep", p.maxDistancePerStep, 1.0},
        {"maxRotationPerStep", p.maxRotationPerStep, static_cast<double>(1.4f)},
        {"cephalometryValues[0]", p.cephalometryValues[0], 100},
        {"cephalometryValues[1]", p.cephalometryValues[1], 0},
        {"cephalometryValues[2]", p.cephalometryValues[2], 100},
        {"occlusionContactsOnly", p.occlusionContactsOnly, 0},
        {"manualSegmentation", p.manualSegmentation, 0},
        {"coneSize", p.coneSize, 3},
        {"setupDisplayBytes[0]", p.setupDisplayBytes[0], 0},
        {"setupDisplayBytes[1]", p.setupDisplayBytes[1], 0},
        {"showArchesOption", p.showArchesOption, 0},
        {"segmentationTabShown", p.segmentationTabShown, 0},
        {"basesHidden", p.basesHidden, 0},
        {"reserved", p.reserved, 0},
        {"sparePoint.x", p.sparePoint.x, 0.0},
        {"sparePoint.y", p.sparePoint.y, 0.0},
        {"sparePoint.z", p.sparePoint.z, 0.0},
        {"lastRayPoint.x", p.lastRayPoint.x, 0.0},
        {"lastRayPoint.y", p.lastRayPoint.y, 0.0},
        {"lastRayPoint.z", p.lastRayPoint.z, 0.0},
        {"jawObjectsFromTeeth", p.jawObjectsFromTeeth, 1},
        {"teethDistancesDisplay[0]", p.teethDistancesDisplay[0], 0},
        {"teethDistancesDisplay[1]", p.teethDistancesDisplay[1], 0},
        // Lists and containers start empty.
        {"pickedPoints", p.pickedPoints.size(), 0},
        {"polygonPoints", p.polygonPoints.size(), 0},
        {"secondPickedPoints", p.secondPickedPoints.size(), 0},
        {"thirdPickedPoints", p.thirdPickedPoints.size(), 0},
        {"firstSuperimpositionPoints", p.firstSuperimpositionPoints.size(), 0},
        {"secondSuperimpositionPoints", p.secondSuperimpositionPoints.size(), 0},
        {"toothContacts.contacts", p.toothContacts.contacts.size(), 0},
        {"toothContacts.contactIndex", p.toothContacts.contactIndex.size(), 0},
        {"toothContacts.alignerDistances", p.toothContacts.alignerDistances.size(), 0},
        {"toothContacts.setupDistances", p.toothContacts.setupDistances.size(), 0},
        {"setupSteps", p.setupSteps.size(), 0},
        {"sectionPlanes", p.sectionPlanes.size(), 0},
        {"temporaryItems", p.temporaryItems.size(), 0},
        {"modelName", p.modelName.size(), 0},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run names each wrong
    // start value.
    for (const auto& s : scalars)
        EXPECT_EQ(s.actual, s.expected) << s.field;
    // A matrix does not fit the one-number rows of the table, so it is compared as a whole with a
    // default-built one.
    EXPECT_TRUE(Same(p.globalMatrix, Matrix())) << "globalMatrix is the identity";
}

// The copy and undo tests judge the whole record through SameParameters. A field that this helper
// skipped, or that ChangeEveryField left at its start value, could be lost by a copy or an undo
// without any of those tests noticing.
TEST(GeometryParameters, EveryFieldIsComparedAndChanged)
{
    // Guards the helpers below: each field is compared, and changed by ChangeEveryField.
    const GeometryParameters fresh;
    GeometryParameters changed;
    int analysis = 0, arch = 0;
    // The two int variables merely lend their addresses, which gives two distinct pointers that
    // are not null. No Analyse or Arch lives there, so the pointers may be stored and compared but
    // must not be followed.
    ChangeEveryField(changed, reinterpret_cast<Vreo::Measurements::Analyse*>(&analysis),
                     reinterpret_cast<Vreo::Arches::Arch*>(&arch));
    EXPECT_EQ(EqualFields(fresh, changed), "");
    // This check and the next one belong together. A comparison that answers true to everything
    // fails here, and one that answers false to everything fails on the two fresh records below.
    EXPECT_FALSE(SameParameters(fresh, changed));
    EXPECT_TRUE(SameParameters(fresh, GeometryParameters()));
}

// Checks the copy constructor and the assignment operator separately, then edits one copy and
// looks at the source again, and last assigns a record to itself.
TEST(GeometryParameters, CopiesAreWholeAndDeep)
{
    int analysis = 0, arch = 0;
    GeometryParameters source;
    ChangeEveryField(source, reinterpret_cast<Vreo::Measurements::Analyse*>(&analysis),
                     reinterpret_cast<Vreo::Arches::Arch*>(&arch));

    GeometryParameters copied(source);
    EXPECT_TRUE(SameParameters(copied, source));
    // Built first and assigned afterwards, so that the assignment operator runs. Writing the
    // source as an initialiser would call the copy constructor a second time.
    GeometryParameters assigned;
    assigned = source;
    EXPECT_TRUE(SameParameters(assigned, source));
    // The pointers are shared, not owned.
    EXPECT_EQ(assigned.currentArch, source.currentArch);

    // Deep: changing the copy's lists leaves the source alone.
    const GeometryParameters before(source);
    copied.pickedPoints.clear();
    // Indexing element 0 relies on ChangeEveryField having put at least one entry in each of these
    // lists. The edits also reach inside the elements, down to the list of distances within a
    // set-up entry, so sharing at an inner level would show as well.
    copied.toothContacts.contacts[0].distance = 9.0f;
    copied.toothContacts.setupDistances[0].distances.clear();
    copied.sectionPlanes[0].inverted = false;
    copied.modelName += L"x";
    EXPECT_TRUE(SameParameters(source, before));

    // Self-assignment keeps every value.
    GeometryParameters& alias = assigned;
    // Source and target are the same object here. An assignment that emptied its target before
    // copying would lose the lists and the name.
    assigned = alias;
    EXPECT_TRUE(SameParameters(assigned, before));
}

// Follows one parameter snapshot through undo, redo and undo again. It compares the full record
// each time and checks what the document tells its observer and which textures it marks along the
// way.
TEST_F(GeometryParametersTest, SnapshotUndoRestoresTheWholeRecord)
{
    ObservedDocument observed;
    Document& document = observed.document;
    const GeometryParameters before(document.parameters);

    // One step: the snapshot, then several fields change (as a set-up or
    // segmentation edit does).
    History().AddCommand(new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::kParameters, &document,
                                                    &document.parameters));
    int analysis = 0, arch = 0;
    ChangeEveryField(document.parameters, reinterpret_cast<Vreo::Measurements::Analyse*>(&analysis),
                     reinterpret_cast<Vreo::Arches::Arch*>(&arch));
    // The command was added before these changes, so it cannot have known them then. Redo can
    // bring them back because undo exchanges the two records: the old values go into the document
    // and the current ones into the command.
    const GeometryParameters after(document.parameters);
    // However many fields changed, there is a single step, because the fields were written
    // directly and just the snapshot was added. ASSERT stops the test here, as the undo below
    // needs that step.
    ASSERT_EQ(History().GetUndoCount(), 1u);
    // Both marks are cleared first so that the checks after the undo mean something.
    // pictureTextureDirty is already true in a fresh document and would otherwise pass even if
    // undo did not touch it.
    document.display.xRayTextureDirty = false;
    document.display.pictureTextureDirty = false;

    History().Undo();
    EXPECT_TRUE(SameParameters(document.parameters, before));
    // Muted during the swap, told once afterwards; the textures are rebuilt.
    EXPECT_EQ(observed.Take(), kParametersRestored);
    EXPECT_TRUE(document.display.xRayTextureDirty);
    EXPECT_TRUE(document.display.pictureTextureDirty);
    // The command raises the counter for the swap and has to lower it again. A count left above
    // zero would mute the notifications of later edits.
    EXPECT_EQ(document.GetUpdateCount(), 0);

    // Going forward and back once more shows that the exchange works in both directions and that
    // the command still holds a whole record after its first use.
    History().Redo();
    EXPECT_TRUE(SameParameters(document.parameters, after));
    History().Undo();
    EXPECT_TRUE(SameParameters(document.parameters, before));
}

// One snapshot covers fields that have nothing to do with each other, because the command keeps
// the whole record and not the one field an edit is named after.
TEST_F(GeometryParametersTest, ConeSizeUndoRestoresTheOtherFieldsOfTheStep)
{
    ObservedDocument observed;
    Document& document = observed.document;
    // The snapshot has to come before the writes, as it is the old values that undo needs. The
    // three writes go straight to the record and add no steps, so a single undo takes coneSize
    // from 8 to 3, interactionMode from 23 to 0 and contourTooth from 4 to kNone.
    History().AddCommand(new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::kParameters, &document,
                                                    &document.parameters));
    document.parameters.coneSize = 8;
    document.parameters.interactionMode = 23;
    document.parameters.contourTooth = 4;
    History().Undo();
    EXPECT_EQ(document.parameters.coneSize, 3);
    EXPECT_EQ(document.parameters.interactionMode, 0);
    EXPECT_EQ(document.parameters.contourTooth, kNone);
}

// Goes through the modes other than the parameter snapshot. The first two are driven by hand
// through Before, Swap and After, so that the state between these calls can be checked; the set-up
// mode runs through the history.
TEST_F(GeometryParametersTest, CommandModes)
{
    ObservedDocument observed;
    Document& document = observed.document;

    // Modes 1 and 2: nothing is exchanged; a repaint after the step.
    for (int32_t mode : {HistoryCommandGeometry::kRecomputeOcclusion, HistoryCommandGeometry::kRepaintOcclusion}) {
        SCOPED_TRACE(mode);
        // Any value other than the start value 3 will do: if these modes exchanged the record
        // after all, the 5 would not survive the swap.
        document.parameters.coneSize = 5;
        // These modes take no record, hence the null in the last place. The command lives on the
        // stack and does not enter the history.
        HistoryCommandGeometry command(nullptr, mode, &document, nullptr);
        command.Before();
        // Before mutes the document by raising its counter to 1, and After brings it back to 0.
        // The repaint expected below has to be sent once the counter is down again, otherwise it
        // would be muted too.
        EXPECT_EQ(document.GetUpdateCount(), 1);
        command.Swap();
        command.After();
        EXPECT_EQ(document.GetUpdateCount(), 0);
        EXPECT_EQ(document.parameters.coneSize, 5);
        EXPECT_EQ(observed.Take(), Calls{"GeometryRepaint"});
    }

    // Mode 3: the three set-up words swap back and forth, without muting or notifying.
    document.setup.stepRecord = {1000, 1000, 7};
    // These are the values that undo should bring in. Unlike the parameter snapshot, this form of
    // the command is given the old words explicitly, so the document may already hold the new
    // ones, here 1000, 1000 and 7.
    Vreo::Geometry::GeometrySetupState::StepRecord old;
    old.stage = 200;
    old.step = 300;
    old.third = 4;
    {
        // Allocated with new because the set is handed to the history by AddSet and is not deleted
        // here. The command is told its set when it is built and is also added to it.
        auto* set = new HistorySet();
        set->Add(new HistoryCommandGeometry(set, &document, old));
        History().AddSet(set);
    }
    History().Undo();
    EXPECT_EQ(document.setup.stepRecord.stage, 200);
    EXPECT_EQ(document.setup.stepRecord.step, 300);
    EXPECT_EQ(document.setup.stepRecord.third, 4);
    // The getter returns the third word of the step record: 4 after the undo, and 7 again after
    // the redo.
    EXPECT_EQ(document.GetSetupRecordValue(), 4);
    EXPECT_TRUE(observed.Take().empty());
    History().Redo();
    EXPECT_EQ(document.setup.stepRecord.stage, 1000);
    EXPECT_EQ(document.GetSetupRecordValue(), 7);

    // Without a document nothing happens.
    HistoryCommandGeometry orphan(nullptr, HistoryCommandGeometry::kParameters, nullptr, &document.parameters);
    // These calls have no result to compare. They pass by returning normally without a document to
    // work on, and the mode is read back at the end to show that the command is still intact.
    orphan.Before();
    orphan.Swap();
    orphan.After();
    orphan.Discard();
    EXPECT_EQ(orphan.GetMode(), HistoryCommandGeometry::kParameters);
}

// ---- The document ----

TEST_F(GeometryDocumentState, FreshDocumentDefaults)
{
    // The settings object is shared by the whole program, so the value found here is kept and put
    // back at the end of the test.
    Settings& settings = *Settings::GetInstance();
    const bool savedGridSetting = settings.ShowGridAtStartup;
    for (bool gridAtStartup : {false, true}) {
        SCOPED_TRACE(gridAtStartup);
        // Has to be set before the document is built, since the document takes its gridShown from
        // this setting while it is constructed. The two passes show that the flag follows the
        // setting and is not a fixed value.
        settings.ShowGridAtStartup = gridAtStartup;
        Document document(nullptr);
        const Vreo::Geometry::GeometryDisplayFlags& d = document.display;
        const struct {
            const char* member;
            int actual;
            int expected;
        } members[] = {
            {"measurementsShown[0]", d.measurementsShown[0], 0},
            {"measurementsShown[1]", d.measurementsShown[1], 0},
            {"analysesShown", d.analysesShown, 0},
            {"segmentationShown", d.segmentationShown, 0},
            {"archesShown", d.archesShown, 0},
            {"notesShown", d.notesShown, 0},
            {"cephalometryShown", d.cephalometryShown, 0},
            {"virtualArticulatorShown", d.virtualArticulatorShown, 0},
            {"motionShown", d.motionShown, 0},
            {"bracketsShown", d.bracketsShown, 0},
            {"renderOptions[0]", d.renderOptions[0], 1},
            {"renderOptions[1]", d.renderOptions[1], 1},
            {"renderFlag", d.renderFlag, 0},
            {"gridShown", d.gridShown, gridAtStartup},
            {"toothMeasuring", d.toothMeasuring, 0},
            {"activeTool", d.activeTool, 0},
            {"paintFlag", d.paintFlag, 1},
            {"captionFlag", d.captionFlag, 0},
            {"xRayTextureDirty", d.xRayTextureDirty, 0},
            {"pictureTextureDirty", d.pictureTextureDirty, 1},
            {"updateCount", document.GetUpdateCount(), 0},
            {"description", static_cast<int>(document.description.size()), 0},
            {"implants lock", static_cast<int>(document.locks.implants.lockDigest.size()), 0},
            {"implants entered", static_cast<int>(document.locks.implants.enteredDigest.size()), 0},
            {"implants context", static_cast<int>(document.locks.implants.contextDigest.size()), 0},
            {"movement lock", static_cast<int>(document.locks.movement.lockDigest.size()), 0},
            {"movement entered", static_cast<int>(document.locks.movement.enteredDigest.size()), 0},
            {"movement context", static_cast<int>(document.locks.movement.contextDigest.size()), 0},
            {"grouping lock", static_cast<int>(document.locks.grouping.lockDigest.size()), 0},
            {"grouping entered", static_cast<int>(document.locks.grouping.enteredDigest.size()), 0},
            {"grouping context", static_cast<int>(document.locks.grouping.contextDigest.size()), 0},
            {"set-up stage", document.setup.stepRecord.stage, 0},
            {"set-up step", document.setup.stepRecord.step, 0},
            {"set-up third word", document.setup.stepRecord.third, 0},
        };
        for (const auto& m : members)
            EXPECT_EQ(m.actual, m.expected) << m.member;
        const unsigned char zero[16] = {};
        EXPECT_EQ(std::memcmp(document.modelDigest, zero, 16), 0);
        // The document listens to its own grid. The cast turns its address into that of the
        // observer base, which in a class with several bases need not be the same address.
        EXPECT_EQ(document.grid.GetListener(), static_cast<Vreo::Geometry::GeometryObjectObserver*>(&document));

        // The record is a fresh one, but for the current analysis and arch
        // that the document points at its own.
        GeometryParameters expected;
        // In a default record both pointers are null, so without taking them over the comparison
        // below would fail on them although the rest is equal.
        expected.currentAnalysis = document.parameters.currentAnalysis;
        expected.currentArch = document.parameters.currentArch;
        EXPECT_TRUE(SameParameters(document.parameters, expected));
    }
    // The checks above are EXPECT, so a failed one still reaches this line and the changed setting
    // does not leak into other tests.
    settings.ShowGridAtStartup = savedGridSetting;
}

// Runs four setters through the same course: a change, the same value again, undo, redo and undo.
// A setter that belongs to this kind can be covered by adding a row.
TEST_F(GeometryDocumentState, RecordedSettersMakeOneUndoStep)
{
    const struct {
        const char* name;
        std::function<void(Document&)> edit;
        // Writes the expected effect by hand into a plain copy of the record. As the full records
        // are compared afterwards, a setter that changes a second field fails, not just one that
        // misses its own.
        std::function<void(GeometryParameters&)> change;
        Calls calls;
    } setters[] = {
        {"SetPickSide", [](Document& d) { d.SetPickSide(2); }, [](GeometryParameters& p) { p.pickSide = 2; },
         kComponentsThenObjects},
        {"SetOcclusalSlabFilter", [](Document& d) { d.SetOcclusalSlabFilter(true); },
         [](GeometryParameters& p) { p.occlusalSlabFilter = true; }, kComponentsThenObjects},
        {"SetCollisionHighlight", [](Document& d) { d.SetCollisionHighlight(true); },
         [](GeometryParameters& p) { p.collisionHighlight = true; }, kComponentsThenObjects},
        {"SetPrintOption", [](Document& d) { d.SetPrintOption(true, nullptr); },
         [](GeometryParameters& p) { p.displayBytes[1] = true; }, kObjectsThenComponents},
    };
    for (const auto& s : setters) {
        SCOPED_TRACE(s.name);
        // SetUp runs once for the test and not for each row, so the count has to be brought to
        // zero here before it is compared with 1.
        ResetHistory();
        ObservedDocument observed;
        Document& document = observed.document;
        const GeometryParameters before(document.parameters);
        GeometryParameters expected(before);
        s.change(expected);

        // For SetPickSide this takes pickSide from 0 to 2, adds one step and sends
        // UpdateComponents, then GeometryObjectsRepaint. The repeated call below finds 2 already
        // stored and leaves both the history and the observer alone.
        s.edit(document);
        EXPECT_EQ(History().GetUndoCount(), 1u);
        EXPECT_TRUE(SameParameters(document.parameters, expected));
        EXPECT_EQ(observed.Take(), s.calls);

        // The same value again: no step, nothing sent.
        s.edit(document);
        EXPECT_EQ(History().GetUndoCount(), 1u);
        EXPECT_TRUE(observed.Take().empty());

        History().Undo();
        EXPECT_TRUE(SameParameters(document.parameters, before));
        // Undo sends the notifications of the snapshot command, whichever setter made the step.
        // For SetPrintOption even the order of the first two differs from that of the setter.
        EXPECT_EQ(observed.Take(), kParametersRestored);
        History().Redo();
        EXPECT_TRUE(SameParameters(document.parameters, expected));
        History().Undo();
        EXPECT_TRUE(SameParameters(document.parameters, before));
    }
}

// With a set given, the setter puts its command there and leaves the history alone, so a caller
// can join several edits into one undo step.
TEST_F(GeometryDocumentState, PrintOptionIntoAGivenSet)
{
    ObservedDocument observed;
    Document& document = observed.document;
    const GeometryParameters before(document.parameters);
    // Created with new since it goes to the history further down. A set that stays with the test,
    // as in ShowCephalometry, can live on the stack.
    auto* set = new HistorySet();
    document.SetPrintOption(true, set);
    EXPECT_EQ(set->GetCount(), 1u);
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(document.GetPrintOption());
    // Collecting the command in a set does not hold back the notifications: they are sent at once,
    // as they are without a set.
    EXPECT_EQ(observed.Take(), kObjectsThenComponents);
    // The edit becomes undoable here. Until the set is added, the history has no step for it and
    // Undo could not reach it.
    History().AddSet(set);
    History().Undo();
    EXPECT_TRUE(SameParameters(document.parameters, before));
    EXPECT_FALSE(document.GetPrintOption());
}

// Unlike the setters in RecordedSettersMakeOneUndoStep, this one does not compare with the stored
// value. The first call sets false over false and still adds a step; the second adds another, and
// one undo takes back just that one.
TEST_F(GeometryDocumentState, OcclusionOptionRecordsEvenWhenUnchanged)
{
    ObservedDocument observed;
    Document& document = observed.document;
    document.SetOcclusionOption(false);
    EXPECT_EQ(History().GetUndoCount(), 1u);
    document.SetOcclusionOption(true);
    EXPECT_EQ(History().GetUndoCount(), 2u);
    EXPECT_TRUE(document.GetOcclusionOption());
    History().Undo();
    EXPECT_FALSE(document.GetOcclusionOption());
}

// Switching the highlight off also resets the tooth colours, and this does not depend on whether
// the flag changes. The copy and the jaw are there to show where the whitening stops.
TEST_F(GeometryDocumentState, CollisionHighlightOffWhitensTeeth)
{
    ObservedDocument observed;
    Document& document = observed.document;
    GeometryObject* tooth = AddObject(document, 0x1500);
    GeometryObject* copy = AddObject(document, 0x1600);
    GeometryObject* jaw = AddObject(document, 0x0001);
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    // All three start in red, so a whitened object can be told from one that was left alone.
    for (GeometryObject* object : {tooth, copy, jaw})
        object->GetState().color = red;
    // Marks the object as a copy, which the whitening passes over although its code 0x1600 is
    // close to the 0x1500 of the tooth.
    copy->GetState().referenceCopy = true;

    // Off while already off: no step, but the teeth are whitened anyway.
    document.SetCollisionHighlight(false);
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(tooth->GetState().color == Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(copy->GetState().color == red);
    EXPECT_TRUE(jaw->GetState().color == red);
}

TEST_F(GeometryDocumentState, NotificationsAreMutedByTheCounter)
{
    ObservedDocument observed;
    Document& document = observed.document;
    // Muting is a counter and not a flag, so each Increment needs its own Decrement. The setters
    // called in between still store their values, as the pick side shows.
    document.Increment();
    document.SetPickSide(1);
    document.ShowTeethAnalyses(true);
    document.SetPaintFlag(false);
    document.SetSegmentationTabShown(true);
    EXPECT_TRUE(observed.Take().empty());
    EXPECT_EQ(document.GetPickSide(), 1);
    // Muted notifications are dropped and not sent later. After the counter is back at zero, the
    // observer gets just the two calls of ShowSegmentation and nothing for the four edits before
    // it.
    document.Decrement();
    document.ShowSegmentation(true);
    EXPECT_EQ(observed.Take(), kRepaintThenComponents);
}

// Takes each display flag from off to on, on again and off. The repeated value has to be silent,
// and none of the changes may enter the undo history.
TEST_F(GeometryDocumentState, TabFlags)
{
    const struct {
        const char* name;
        std::function<void(Document&, bool)> show;
        std::function<bool(const Document&)> shown;
        // The calls expected for a change in either direction. The list is empty for ShowMotion,
        // which stores its flag without telling anyone.
        Calls calls;
    } flags[] = {
        {"ShowMeasurements first", [](Document& d, bool v) { d.ShowMeasurements(v, false); },
         [](const Document& d) { return d.IsMeasurementsShown(0); }, kObjectsThenComponents},
        {"ShowMeasurements second", [](Document& d, bool v) { d.ShowMeasurements(false, v); },
         [](const Document& d) { return d.IsMeasurementsShown(1); }, kObjectsThenComponents},
        {"ShowTeethAnalyses", [](Document& d, bool v) { d.ShowTeethAnalyses(v); },
         [](const Document& d) { return d.IsTeethAnalysesShown(); }, kRepaintThenComponents},
        {"ShowSegmentation", [](Document& d, bool v) { d.ShowSegmentation(v); },
         [](const Document& d) { return d.IsSegmentationShown(); }, kRepaintThenComponents},
        {"ShowArches", [](Document& d, bool v) { d.ShowArches(v); },
         [](const Document& d) { return d.IsArchesShown(); }, kObjectsThenComponents},
        {"ShowVirtualArticulator", [](Document& d, bool v) { d.ShowVirtualArticulator(v); },
         [](const Document& d) { return d.IsVirtualArticulatorShown(); }, kRepaintThenComponents},
        {"ShowMotion", [](Document& d, bool v) { d.ShowMotion(v); },
         [](const Document& d) { return d.IsMotionShown(); }, {}},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.name);
        // A new document for each row, so that a flag left on by one row cannot affect the next.
        // For the two ShowMeasurements rows the lambda keeps the other flag at false, so just the
        // one under test changes.
        ObservedDocument observed;
        Document& document = observed.document;
        EXPECT_FALSE(f.shown(document));
        f.show(document, true);
        EXPECT_TRUE(f.shown(document));
        EXPECT_EQ(observed.Take(), f.calls);
        f.show(document, true);
        EXPECT_TRUE(observed.Take().empty());
        f.show(document, false);
        EXPECT_FALSE(f.shown(document));
        EXPECT_EQ(observed.Take(), f.calls);
        EXPECT_EQ(History().GetUndoCount(), 0u);
    }
    // The two measurement flags have the indexes 0 and 1. An index beyond them has to answer
    // false.
    EXPECT_FALSE(Document(nullptr).IsMeasurementsShown(2));
}

TEST_F(GeometryDocumentState, TabFlagSideEffects)
{
    ObservedDocument observed;
    Document& document = observed.document;
    // Both measurement flags equal: nothing.
    document.ShowMeasurements(false, false);
    EXPECT_TRUE(observed.Take().empty());
    // The articulator marks the X-ray texture for rebuilding.
    document.ShowVirtualArticulator(true);
    // The mark is false in a fresh document, so finding it set is the work of the call above.
    EXPECT_TRUE(document.display.xRayTextureDirty);
    observed.Take();
    // Brackets notify even unchanged.
    document.ShowBrackets(0);
    EXPECT_EQ(observed.Take(), kRepaintThenComponents);
    EXPECT_EQ(document.GetBracketsShown(), 0);
    // The value is kept as a number: 2 comes back as 2 and is not reduced to true.
    document.ShowBrackets(2);
    EXPECT_EQ(document.GetBracketsShown(), 2);
}

// The first group of setters stores a value and does nothing more: no notification and no undo
// step. The setters after it do notify, but they are not recorded either.
TEST_F(GeometryDocumentState, PlainSetters)
{
    ObservedDocument observed;
    Document& document = observed.document;
    document.SetActiveTool(7);
    // The start value depends on the grid setting of the program, so the test flips whatever it
    // finds and compares with that, instead of expecting a fixed value.
    document.SetGridShown(!document.IsGridShown());
    const bool grid = document.IsGridShown();
    document.SetRenderOptions(false, true);
    document.SetRenderFlag(true);
    document.SetToothMeasuring(true);
    document.SetCaptionFlag(true);
    document.MarkForTextureRefresh();
    // The name is kept in the parameter record as modelName, so a parameter snapshot carries it
    // along. The description is a member of the document itself and lies outside that record.
    document.SetGeometryName(L"Maxilla \u00e9");
    document.SetGeometryDescription(L"before treatment");
    EXPECT_TRUE(observed.Take().empty());
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_EQ(document.GetActiveTool(), 7);
    EXPECT_EQ(document.display.gridShown, grid);
    EXPECT_FALSE(document.display.renderOptions[0]);
    EXPECT_TRUE(document.display.renderOptions[1]);
    EXPECT_TRUE(document.display.renderFlag);
    EXPECT_TRUE(document.IsToothMeasuring());
    EXPECT_TRUE(document.display.captionFlag);
    EXPECT_TRUE(document.display.xRayTextureDirty);
    EXPECT_EQ(document.GetGeometryName(), L"Maxilla \u00e9");
    EXPECT_EQ(document.parameters.modelName, L"Maxilla \u00e9");
    EXPECT_EQ(document.GetGeometryDescription(), L"before treatment");

    document.SetSegmentationTabShown(true);
    EXPECT_TRUE(document.IsSegmentationTabShown());
    EXPECT_EQ(observed.Take(), Calls{"GeometryRepaint"});
    // paintFlag starts as true, so this is a real change and is told, although it is not recorded
    // for undo.
    document.SetPaintFlag(false);
    EXPECT_FALSE(document.display.paintFlag);
    EXPECT_EQ(observed.Take(), kObjectsThenComponents);
    // Written directly into the record, because the point is that GetSegmentationOption reads this
    // field.
    document.parameters.manualSegmentation = true;
    EXPECT_TRUE(document.GetSegmentationOption());
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

// The second argument of SetTransparency decides about recording: with true both gingivae go into
// one step, with false the change is made and told but cannot be undone.
TEST_F(GeometryDocumentState, GingivaTransparencyIsOneUndoStep)
{
    ObservedDocument observed;
    Document& document = observed.document;
    GeometryObject* lower = AddObject(document, 0x10700);
    GeometryObject* upper = AddObject(document, 0x700);
    // Serves as the control: its alpha has to stay at 1 while the other two change. The alphas
    // used, 0.5 and 0.25, are exact in binary, so they can be compared with ==.
    GeometryObject* tooth = AddObject(document, 0x1500);

    document.SetTransparency(0.5f, true);
    EXPECT_EQ(lower->GetState().color.a, 0.5f);
    EXPECT_EQ(upper->GetState().color.a, 0.5f);
    EXPECT_EQ(tooth->GetState().color.a, 1.0f);
    // Both gingivae in one step: one Undo restores the whole action.
    EXPECT_EQ(History().GetUndoCount(), 1u);
    // Checks just that something was told. Which calls are sent, and in what order, is left open
    // here.
    Calls calls = observed.Take();
    EXPECT_FALSE(calls.empty());
    History().Undo();
    EXPECT_EQ(lower->GetState().color.a, 1.0f);
    EXPECT_EQ(upper->GetState().color.a, 1.0f);
    History().Redo();
    EXPECT_EQ(lower->GetState().color.a, 0.5f);
    EXPECT_EQ(upper->GetState().color.a, 0.5f);

    // Without recording: changed and told, no step.
    document.SetTransparency(0.25f, false);
    // The count is still the 1 of the recorded change, which the redo brought back; the unrecorded
    // change has added nothing to it.
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(lower->GetState().color.a, 0.25f);
    EXPECT_FALSE(observed.Take().empty());
}

TEST_F(GeometryDocumentState, TransparencyLeavesOthersAlone)
{
    {
        // No gingiva: nothing at all.
        ObservedDocument observed;
        // Each block has its own ObservedDocument, whose destructor empties the history. The
        // counts of the second block therefore start at zero again.
        AddObject(observed.document, 0x1500);
        observed.document.SetTransparency(0.5f, true);
        EXPECT_EQ(History().GetUndoCount(), 0u);
        EXPECT_TRUE(observed.Take().empty());
    }
    {
        // A hidden gingiva keeps its alpha; only the first object of a code counts.
        ObservedDocument observed;
        GeometryObject* hidden = AddObject(observed.document, 0x10700);
        hidden->GetState().visible = false;
        GeometryObject* upper = AddObject(observed.document, 0x700);
        // Has the same code as the object before it. It keeps its alpha of 1 because the lookup by
        // code stops at the first match, so the order in which the two are added matters.
        GeometryObject* second = AddObject(observed.document, 0x700);
        observed.document.SetTransparency(0.5f, true);
        EXPECT_EQ(hidden->GetState().color.a, 1.0f);
        EXPECT_EQ(upper->GetState().color.a, 0.5f);
        EXPECT_EQ(second->GetState().color.a, 1.0f);
        // The same alpha again: nothing recorded.
        observed.document.SetTransparency(0.5f, true);
        // The one step is from the first call. On the second, the object that counts is already at
        // 0.5, and the hidden one does not lead to a step either.
        EXPECT_EQ(History().GetUndoCount(), 1u);
    }
}

TEST_F(GeometryDocumentState, ResetTeethColors)
{
    ObservedDocument observed;
    Document& document = observed.document;
    // White includes an alpha of 1, so the reset also makes a tooth opaque. In the second table
    // row only the alpha, 0.4, differs from white, and it still has to be corrected.
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const struct {
        int32_t code;
        bool referenceCopy;
        Color color;
        Color expected;
    } objects[] = {
        {0x1500, false, grey, white},                         // tooth
        {0x11F00, false, Color(1, 1, 1, 0.4f), white},        // lower tooth, only alpha differs
        {0x1600, true, grey, grey},                           // attachment copy of a tooth
        {0x0001, false, grey, grey},                          // jaw model
        {0x20001, false, grey, grey},                         // other object
    };
    std::vector<GeometryObject*> added;
    for (const auto& o : objects) {
        GeometryObject* object = AddObject(document, o.code);
        object->GetState().color = o.color;
        object->GetState().referenceCopy = o.referenceCopy;
        // Kept in the order of the table, so that the loop below can pair each object with its
        // expected colour by index.
        added.push_back(object);
    }
    document.ResetTeethColors();
    for (size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(added[i]->GetState().color == objects[i].expected);
    }
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

TEST_F(GeometryDocumentState, ShowAllObjects)
{
    ObservedDocument observed;
    Document& document = observed.document;
    // The id 40 links the group to the member added below. The test needs an object in a real
    // group, one at top level and one in no group, because they are treated differently.
    GeometryGroup* group = AddGroup(document, 40);
    GeometryObject* free = AddObject(document, 0x20001);
    GeometryObject* top = AddObject(document, 0x20002, Vreo::Geometry::MoveableState::kTopLevelGroup);
    GeometryObject* member = AddObject(document, 0x20003, 40);
    GeometryObject* shown = AddObject(document, 0x20004);
    // The list type is written out because groups and objects are different classes, and the
    // compiler could not find the common base for a bare list by itself. The last object is left
    // visible on purpose.
    for (Vreo::Geometry::Moveable* item : std::initializer_list<Vreo::Geometry::Moveable*>{group, free, top, member})
        item->GetState().visible = false;

    // Turns on the group and the two objects outside it together, and records them as one step.
    // The member stays hidden by its own flag, even though its group is shown again.
    document.ShowAllObjects();
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_TRUE(group->GetState().visible);
    EXPECT_TRUE(free->GetState().visible);
    EXPECT_TRUE(top->GetState().visible);
    EXPECT_FALSE(member->GetState().visible); // keeps its own flag
    EXPECT_TRUE(shown->GetState().visible);
    EXPECT_EQ(observed.Take(), (Calls{"GeometryModified", "UpdateComponents", "GeometryObjectsRepaint"}));

    History().Undo();
    EXPECT_FALSE(group->GetState().visible);
    EXPECT_FALSE(free->GetState().visible);
    EXPECT_FALSE(top->GetState().visible);
    // The object that was visible from the start must not be hidden by the undo. The step may put
    // back just what it changed.
    EXPECT_TRUE(shown->GetState().visible);
    History().Redo();
    EXPECT_TRUE(free->GetState().visible);

    // Nothing hidden (the member in its group does not count): no step, nothing sent.
    observed.Take();
    document.ShowAllObjects();
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_TRUE(observed.Take().empty());
}

// Adds one command for each object to the given set, so two objects give a count of 2, and adding
// the set to the history makes the whole recolouring one undo step.
TEST_F(GeometryDocumentState, SetAllObjectsColorIntoOneSet)
{
    ObservedDocument observed;
    Document& document = observed.document;
    GeometryObject* a = AddObject(document, 0x1500);
    GeometryObject* b = AddObject(document, 0x20001);
    const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    auto* set = new HistorySet();
    document.SetAllObjectsColor(blue, set);
    EXPECT_EQ(set->GetCount(), 2u);
    EXPECT_EQ(a->GetState().color.ToRGB(), blue.ToRGB());
    EXPECT_EQ(b->GetState().color.ToRGB(), blue.ToRGB());
    // The new colour is a plain one, so the call also switches each object from region colours to
    // plain colours. ShowNotes does the opposite.
    for (GeometryObject* object : {a, b}) {
        EXPECT_FALSE(object->UsesRegionColors());
        EXPECT_TRUE(object->UsesPlainColors());
    }
    History().AddSet(set);
    History().Undo();
    EXPECT_EQ(a->GetState().color.ToRGB(), Color(1, 1, 1, 1).ToRGB());
    EXPECT_EQ(b->GetState().color.ToRGB(), Color(1, 1, 1, 1).ToRGB());
}

// Showing the notes changes how all objects are coloured and not just a flag in the document,
// which is why both objects are checked. The switch is not recorded for undo.
TEST_F(GeometryDocumentState, ShowNotesSwitchesToRegionColours)
{
    ObservedDocument observed;
    Document& document = observed.document;
    GeometryObject* a = AddObject(document, 0x1500);
    GeometryObject* b = AddObject(document, 0x20001);
    document.ShowNotes(true);
    EXPECT_TRUE(document.IsNotesShown());
    for (GeometryObject* object : {a, b}) {
        EXPECT_TRUE(object->UsesRegionColors());
        EXPECT_FALSE(object->UsesPlainColors());
    }
    EXPECT_EQ(observed.Take(), kObjectsThenComponents);
    document.ShowNotes(true);
    EXPECT_TRUE(observed.Take().empty());
    document.ShowNotes(false);
    EXPECT_FALSE(document.IsNotesShown());
    EXPECT_EQ(observed.Take(), kObjectsThenComponents);
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

namespace {

// Records the jaw requests of the views and, as a view does, one undo step
// (a parameter snapshot stands in for the camera command) into the set.
class ViewRequests : public RecordingGeometryObserver
{
public:
    // Keeps a reference, so the document has to outlive this observer. The test declares the
    // document first, and locals are destroyed in reverse order.
    explicit ViewRequests(Document& document) : m_document(document) {}
    // Replaces the inherited handler without calling it, so a request goes into requests and does
    // not mix with the notifications in calls.
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, HistorySet* pSet) override
    {
        requests.push_back({upper, lower, view, pSet});
        // Without a set there is nothing to record into, and the request is just noted. With one,
        // each view adds one command, so six views give a count of 6.
        if (pSet != nullptr)
            pSet->Add(new HistoryCommandGeometry(pSet, HistoryCommandGeometry::kParameters, &m_document,
                                                 &m_document.parameters));
    }
    struct Request
    {
        bool upper;
        bool lower;
        int view;
        // Kept to compare which set was passed, not to use it. The set belongs to the caller or
        // the history and may be gone while the request is still here.
        HistorySet* set;
    };
    std::vector<Request> requests;

private:
    Document& m_document;
};

} // namespace

TEST_F(GeometryDocumentState, ShowCephalometry)
{
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        // This test builds a plain Document, without the destructor of ObservedDocument that
        // empties the history, so it resets the history itself at the start and end of each pass.
        ResetHistory();
        Document document(nullptr);
        ViewRequests views(document);
        document.AddObserver(&views);

        // Without applying to the views: stored and told, nothing asked.
        document.ShowCephalometry(shown, false, nullptr);
        EXPECT_EQ(document.IsCephalometryShown(), shown);
        EXPECT_TRUE(views.requests.empty());
        EXPECT_EQ(views.calls, kRepaintThenComponents);
        // ViewRequests has no Take, so the recorded calls are cleared by hand before the next
        // check.
        views.calls.clear();
        // Stored and told even when unchanged.
        document.ShowCephalometry(shown, false, nullptr);
        EXPECT_EQ(views.calls, kRepaintThenComponents);

        // Applied: all six views, jaws shown exactly while cephalometry is hidden, in one undo step.
        document.ShowCephalometry(shown, true, nullptr);
        // ASSERT, because the loop below reads the entries 0 to 5 and must not run with fewer.
        ASSERT_EQ(views.requests.size(), 6u);
        for (int view = 0; view < 6; ++view) {
            EXPECT_EQ(views.requests[view].view, view);
            EXPECT_EQ(views.requests[view].upper, !shown);
            EXPECT_EQ(views.requests[view].lower, !shown);
            // That the six requests carry the same set is what makes them one undo step. As the
            // caller passed null, the document must have provided that set itself.
            EXPECT_EQ(views.requests[view].set, views.requests[0].set);
            EXPECT_NE(views.requests[view].set, nullptr);
        }
        EXPECT_EQ(History().GetUndoCount(), 1u);

        // Into a given set: nothing recorded by the document itself.
        views.requests.clear();
        // Lives on the stack because it is not given to the history. It is also destroyed before
        // the document that the commands in it point at.
        HistorySet set;
        document.ShowCephalometry(shown, true, &set);
        ASSERT_EQ(views.requests.size(), 6u);
        EXPECT_EQ(views.requests[0].set, &set);
        EXPECT_EQ(set.GetCount(), 6u);
        // Still the one step of the call before: with a set from the caller, the document leaves
        // it to the caller to add it to the history.
        EXPECT_EQ(History().GetUndoCount(), 1u);
        // The step in the history holds commands that point at this document, which is destroyed
        // at the end of the pass, so they are dropped first.
        ResetHistory();
    }
    // Views that record nothing leave no empty undo step.
    ResetHistory();
    ObservedDocument observed;
    // The observer here adds no commands, so the set made by the document stays empty. It must not
    // reach the history, or the user would have an undo that does nothing.
    observed.document.ShowCephalometry(true, true, nullptr);
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

TEST_F(GeometryDocumentState, ShowImplantSafetyZonesRecordsOnlyAChange)
{
    ObservedDocument observed;
    Document& document = observed.document;
    EXPECT_FALSE(Vreo::Geometry::IsShowingImplantSafetyZones(document));

    // Equal: nothing recorded, nothing told.
    Vreo::Geometry::SetShowImplantSafetyZones(document, false, nullptr);
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(observed.Take().empty());

    // Own step: one undo step that brings the flag back.
    Vreo::Geometry::SetShowImplantSafetyZones(document, true, nullptr);
    EXPECT_TRUE(Vreo::Geometry::IsShowingImplantSafetyZones(document));
    EXPECT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(observed.Take(), Calls{"GeometryObjectsRepaint"});
    History().Undo();
    EXPECT_FALSE(Vreo::Geometry::IsShowingImplantSafetyZones(document));
    // Drops the calls sent by the undo, so that they do not count in a later check.
    observed.Take();

    // Into a set with the current implant: running the set puts both back.
    document.implants.push_back(new Vreo::Implants::Implant(&document));
    document.implants.push_back(new Vreo::Implants::Implant(&document));
    HistorySet set;
    Vreo::Geometry::SetShowImplantSafetyZones(document, true, &set);
    Vreo::Geometry::SetCurrentImplant(document, 1, &set);
    // The list has two implants, so 5 is outside it and adds no command. The count of 2 below is
    // made up of the safety zone flag and the change from implant 0 to 1, which stays selected.
    Vreo::Geometry::SetCurrentImplant(document, 5, &set);
    EXPECT_EQ(set.GetCount(), 2u);
    EXPECT_EQ(History().GetUndoCount(), 0u);
    EXPECT_TRUE(Vreo::Geometry::IsShowingImplantSafetyZones(document));
    EXPECT_EQ(document.parameters.selectedImplant, 1);
    // Runs the commands of the set directly, without the history. As they hold the old values,
    // this takes the flag back to false and the implant back to 0.
    set.Execute();
    EXPECT_FALSE(Vreo::Geometry::IsShowingImplantSafetyZones(document));
    EXPECT_EQ(document.parameters.selectedImplant, 0);
}

TEST_F(GeometryDocumentState, InsertValuesAreTheDrillGuideValues)
{
    Document document{nullptr};
    EXPECT_EQ(Vreo::Geometry::GetInsertDiameter(document), 0.0f);
    EXPECT_EQ(Vreo::Geometry::GetInsertHeightToStopper(document), 0.0f);
    // The two values differ so that mixing up the slots would fail: the diameter goes to index 0
    // and the height to index 1. Both are exact in binary and survive the comparison unchanged.
    Vreo::Geometry::SetInsertDiameter(document, 3.5f);
    Vreo::Geometry::SetInsertHeightToStopper(document, 9.25f);
    EXPECT_EQ(document.parameters.drillGuideValues[0], 3.5f);
    EXPECT_EQ(document.parameters.drillGuideValues[1], 9.25f);
    EXPECT_EQ(History().GetUndoCount(), 0u);
}

TEST_F(GeometryDocumentState, SelectImplant)
{
    ObservedDocument observed;
    Document& document = observed.document;
    document.implants.push_back(new Vreo::Implants::Implant(&document));
    // Two implants make 0 and 1 the valid indexes, with 0 selected from the start.
    document.implants.push_back(new Vreo::Implants::Implant(&document));

    // Outside the list or already selected: nothing, not even the implant notification.
    for (int32_t index : {-1, 2, 0}) {
        SCOPED_TRACE(index);
        // The three values stand for one below the list, one just past its end and the implant
        // already selected. Each of them has to leave the selection at 0.
        document.SelectImplant(index, nullptr);
        EXPECT_EQ(document.parameters.selectedImplant, 0);
        EXPECT_TRUE(observed.Take().empty());
        EXPECT_EQ(History().GetUndoCount(), 0u);
    }

    // Own step: recorded, told, and the selection change announced.
    document.SelectImplant(1, nullptr);
    EXPECT_EQ(document.parameters.selectedImplant, 1);
    EXPECT_EQ(History().GetUndoCount(), 1u);
    // The announcement of the new selection comes last, after the repaint and the component
    // update.
    EXPECT_EQ(observed.Take(), (Calls{"GeometryObjectsRepaint", "UpdateComponents", "SelectedImplantChanged"}));
    History().Undo();
    EXPECT_EQ(document.parameters.selectedImplant, 0);
    observed.Take();

    // Into a set: only the announcement.
    auto* set = new HistorySet();
    document.SelectImplant(1, set);
    EXPECT_EQ(set->GetCount(), 1u);
    // With a set, the repaint and the component update are missing from the calls. This differs
    // from SetPrintOption, which sends its notifications either way.
    EXPECT_EQ(observed.Take(), Calls{"SelectedImplantChanged"});
    History().AddSet(set);
    History().Undo();
    EXPECT_EQ(document.parameters.selectedImplant, 0);
}
