// The per-tooth appliances of the model document: selecting the bracket
// tooth (and what makes no step), turning the views to it, the bracket
// order, the brackets display switch by segmentation state, the attachment
// kind switches and the type codes and names of new attachments.
#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DocumentTest;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Adds the per-view camera and jaw calls to the recorded ones. The two overrides only push into
// their own vectors and leave no entry in calls, so an empty calls does not prove that no view was
// turned; a test has to look at cameras for that.
class ViewObserver : public RecordingGeometryObserver
{
public:
    struct Camera
    {
        Point centre;
        Point angles;
        float zoom;
        int view;
    };
    void SetViewCameraOfView(const Point& centre, const Point& angles, float zoom, int view,
                             Vreo::History::HistorySet*) override
    {
        cameras.push_back({centre, angles, zoom, view});
    }
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, Vreo::History::HistorySet*) override
    {
        viewJaws.push_back({upper, lower, view});
    }
    struct Jaws
    {
        bool upper;
        bool lower;
        int view;
    };
    std::vector<Camera> cameras;
    std::vector<Jaws> viewJaws;
};

class AppliancesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
        settings->AutoRotateModelBracket = false;
    }
    void TearDown() override
    {
        ResetHistory();
        // The observer member is declared after document and is destroyed before it, so it has to
        // be taken off while both still exist.
        document.RemoveObserver(&observer);
        settings->AutoRotateModelBracket = false;
    }

    // Makes or reuses the record through operator[] and writes its fields directly, which adds no
    // history step and no notification. All four reference point flags get one value: true lets
    // the tooth into the tab order, false keeps it out. The owner stays unset.
    Vreo::Brackets::Bracket& AddBracket(int32_t tooth, bool allPoints)
    {
        Vreo::Brackets::Bracket& record = document.brackets[tooth];
        record.settings.toothIndex = tooth;
        for (int i = 0; i < 4; ++i)
            record.settings.referenceSet[i] = allPoints;
        return record;
    }

    Vreo::ApplicationSettings::Settings* settings = Vreo::ApplicationSettings::Settings::GetInstance();
    Document document{nullptr};
    ViewObserver observer;
};

TEST_F(AppliancesTest, SelectingTheBracketToothIsOneStepAndSomeSelectionsNone)
{
    AddBracket(3, true);
    document.parameters.selectedObjectId = 0x0B00;
    document.parameters.objectSelectionMode = true;
    document.SelectBracketTooth(3);
    EXPECT_EQ(3, document.GetSelectedBracketTooth());
    EXPECT_EQ(-1, document.parameters.selectedObjectId);
    EXPECT_FALSE(document.parameters.objectSelectionMode);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // None of these makes a step or changes the selection.
    for (int32_t tooth : {99999, 3, 12}) {
        // 99999 is the value for no selected tooth, 3 is selected already and 12 has no record.
        // The calls are cleared in each round, so that one is charged to the tooth that caused it.
        observer.calls.clear();
        document.SelectBracketTooth(tooth);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << tooth;
        EXPECT_EQ(3, document.GetSelectedBracketTooth()) << tooth;
        EXPECT_TRUE(observer.calls.empty()) << tooth;
    }
    HistoryManager::Instance().Undo();
    EXPECT_EQ(99999, document.GetSelectedBracketTooth());
    EXPECT_EQ(0x0B00, document.parameters.selectedObjectId);
    EXPECT_TRUE(observer.cameras.empty()); // the setting is off
}

TEST_F(AppliancesTest, TheViewsTurnToTheSelectedTooth)
{
    settings->AutoRotateModelBracket = true;
    AddBracket(3, true);                              // FDI 14, buccal
    AddBracket(11, true).storedLingual = true;        // FDI 24, lingual
    AddBracket(19, true);                             // FDI 34, buccal
    struct Expected
    {
        int32_t tooth;
        Point centre;
        Point secondary;
        float secondaryZoom;
        Point main;
        float mainZoom;
        bool upper;
    };
    // Teeth 3 and 11 lie on opposite sides, so centre.x changes its sign and the z angle goes from
    // 135 to 360 - 135 = 225. Teeth 11 and 19 share that side; the main x angle is 90 for the
    // lingual bracket and -90 for the buccal one. The main zoom of tooth 3 is 0 where the other
    // two have 1.7.
    const Expected cases[] = {
        {3, Point(9.0f, 0.0f, 0.0f), Point(-30.0f, 0.0f, 135.0f), 1.7f, Point(-90.0f, 0.0f, 135.0f), 0.0f, true},
        {11, Point(-9.0f, 0.0f, 0.0f), Point(30.0f, 0.0f, 225.0f), 1.7f, Point(90.0f, 0.0f, 225.0f), 1.7f, true},
        {19, Point(-9.0f, 0.0f, 0.0f), Point(210.0f, 0.0f, 225.0f), 1.7f, Point(-90.0f, 0.0f, 225.0f), 1.7f, false},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.tooth);
        observer.cameras.clear();
        observer.viewJaws.clear();
        document.SelectBracketTooth(c.tooth);
        ASSERT_EQ(2u, observer.cameras.size());
        const ViewObserver::Camera& first = observer.cameras[0];
        const ViewObserver::Camera& second = observer.cameras[1];
        EXPECT_EQ(1, first.view);
        EXPECT_EQ(0, second.view);
        EXPECT_FLOAT_EQ(c.centre.x, first.centre.x);
        EXPECT_FLOAT_EQ(c.centre.x, second.centre.x);
        EXPECT_FLOAT_EQ(c.secondary.x, first.angles.x);
        EXPECT_FLOAT_EQ(c.secondary.z, first.angles.z);
        EXPECT_FLOAT_EQ(c.secondaryZoom, first.zoom);
        EXPECT_FLOAT_EQ(c.main.x, second.angles.x);
        EXPECT_FLOAT_EQ(c.main.z, second.angles.z);
        EXPECT_FLOAT_EQ(c.mainZoom, second.zoom);
        ASSERT_EQ(2u, observer.viewJaws.size());
        EXPECT_EQ(c.upper, observer.viewJaws[0].upper);
        EXPECT_EQ(!c.upper, observer.viewJaws[1].lower);
        EXPECT_EQ(0, observer.viewJaws[1].view);
    }
}

// Sorting by index would give 0, 2, 9, 20. The expected order has 2 before 0, because the first
// quadrant runs from the back tooth to the front one: index 0 is FDI 11 and index 2 is FDI 13.
// Then come 9 and 20.
TEST_F(AppliancesTest, TheTabKeyStepsThroughTheTeethWithAllReferencePoints)
{
    for (int32_t tooth : {0, 2, 9, 20})
        AddBracket(tooth, true);
    AddBracket(5, false); // not all points: left out
    document.RebuildBracketOrder();
    EXPECT_EQ((std::vector<int32_t>{2, 0, 9, 20}), document.bracketOrder);
    document.SetActiveTool(1);
    document.SelectBracketTooth(9);
    EXPECT_TRUE(document.HandleKeyTab());
    EXPECT_EQ(20, document.GetSelectedBracketTooth());
    document.StepToNextTooth();
    EXPECT_EQ(2, document.GetSelectedBracketTooth()); // cyclic
    // A selection outside the order does nothing.
    document.SelectBracketTooth(5);
    // Tooth 5 has a record, so it can be selected although the order leaves it out. That selection
    // is a step itself, hence the count is taken only after it.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    document.StepToNextTooth();
    EXPECT_EQ(5, document.GetSelectedBracketTooth());
    EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount());
}

TEST_F(AppliancesTest, BracketLookupsAddNoRecord)
{
    AddBracket(0, false);
    EXPECT_EQ(1, document.GetBracketCount());
    EXPECT_EQ(nullptr, document.GetBracketOfTooth(7));
    EXPECT_EQ(nullptr, document.GetToothBracket(31));
    EXPECT_EQ(1, document.GetBracketCount());
    EXPECT_EQ(&document.brackets[0], document.GetBracketOfTooth(0));
    EXPECT_EQ(0, document.GetBracketToothIndex(0x0B00));
    // The fallback is 0, the same value as for tooth 0 above, so the result alone does not tell
    // whether a record was found.
    EXPECT_EQ(0, document.GetBracketToothIndex(0x0700)); // gingiva: no record
    AddBracket(26, false);
    EXPECT_EQ(26, document.GetBracketToothIndex(Document::GetObjectTypeOfTooth(26)));
}

// Of these cases only state 5 with step 0 or 8 stores the switch. Steps 3 and 7 come back as the
// result and change nothing. The stored cases return 0, but so does state 4, so a caller who needs
// to know whether the switch was stored has to ask GetWireBracketsMode.
TEST_F(AppliancesTest, TheBracketsDisplaySwitchActsOnlyOnASegmentedModelOutsideTheWizard)
{
    struct Case
    {
        int32_t state;
        int32_t step;
        int32_t result;
        bool stored;
    };
    for (const Case c : {Case{4, 0, 0, false}, Case{5, 3, 3, false}, Case{5, 7, 7, false}, Case{5, 0, 0, true},
                         Case{5, 8, 0, true}}) {
        SCOPED_TRACE(c.state * 10 + c.step);
        ResetHistory();
        document.parameters.setupDisplayBytes[1] = false;
        document.parameters.selectedObjectId = 5;
        document.parameters.segmentationState = c.state;
        document.parameters.segmentationStep = c.step;
        EXPECT_EQ(c.result, document.SetWireBracketsMode(true, true, nullptr));
        EXPECT_EQ(c.stored, document.GetWireBracketsMode());
        // Storing the switch also sets the object selection to 9999; a refused call leaves the 5.
        // This is not the 99999 that stands for no tooth.
        EXPECT_EQ(c.stored ? 9999 : 5, document.parameters.selectedObjectId);
        EXPECT_EQ(c.stored ? 1u : 0u, HistoryManager::Instance().GetUndoCount());
        if (c.stored) {
            HistoryManager::Instance().Undo();
            EXPECT_FALSE(document.GetWireBracketsMode());
        }
    }
}

TEST_F(AppliancesTest, AttachmentKindSwitchesDropTheSelectionOfTheirKind)
{
    Vreo::Geometry::GeometryObject* tooth = AddObject(document, 0x0B00);
    // The code of an attachment is minus ten times the code of its tooth, less its number: 0x0B00
    // is 2816, so the first one is -28160 - 1 = -28161.
    Vreo::Geometry::GeometryObject* attachment = AddObject(document, -10 * 0x0B00 - 1);
    attachment->SetReferenceObject(-10 * 0x0B00 - 1, tooth);
    attachment->GetState().attachmentKind = 2;
    document.parameters.objectSelectionMode = true;
    document.parameters.selectedObjectId = attachment->GetTypeCode();
    ASSERT_EQ(attachment, document.GetSelectedGeometryObject());

    document.SetAttachmentsDisabled(true); // kind 1: the kind-2 selection stays
    EXPECT_TRUE(document.parameters.attachmentKindDisabled[0]);
    EXPECT_EQ(attachment->GetTypeCode(), document.parameters.selectedObjectId);
    document.SetAttachmentsDisabled(true); // unchanged: no step
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.SetNegativeAttachmentsDisabled(true);
    EXPECT_EQ(-1, document.parameters.selectedObjectId);
    EXPECT_FALSE(document.parameters.objectSelectionMode);
    document.SetOtherAttachmentsDisabled(true);
    // Four calls give three steps: the repeated one adds none, and dropping the selection is part
    // of the step of the kind-2 switch.
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(attachment->GetTypeCode(), document.parameters.selectedObjectId);
    EXPECT_FALSE(document.IsAttachmentKindDisabled(2));
    EXPECT_TRUE(document.IsAttachmentKindDisabled(1));
}

TEST_F(AppliancesTest, NewAttachmentsTakeTheNextCodeAndNumber)
{
    Vreo::Geometry::GeometryObject* tooth = AddObject(document, 0x0B00);
    tooth->SetNameNoHistory(L"11");
    EXPECT_EQ(-10 * 0x0B00 - 1, Document::NextAttachmentTypeCode(*tooth));
    EXPECT_EQ(std::wstring(L"11 - Attachment 1"), Document::NextAttachmentName(*tooth));
    Vreo::Geometry::GeometryObject* first = AddObject(document, -10 * 0x0B00 - 1);
    Vreo::Geometry::GeometryObject* second = AddObject(document, -10 * 0x0B00 - 3);
    tooth->GetLinkedObjects() = {first, second};
    // The code and the number are found in different ways. The code continues after -3 with -4 and
    // leaves the gap at -2 unfilled. The number in the name is the count of linked objects plus
    // one, 2 + 1 = 3.
    EXPECT_EQ(-10 * 0x0B00 - 4, Document::NextAttachmentTypeCode(*tooth));
    EXPECT_EQ(std::wstring(L"11 - Attachment 3"), Document::NextAttachmentName(*tooth));
}

} // namespace

// Each row holds a setter, a predicate for its result and the exact notifications in order. The
// predicate must be false again after undo and true after redo, so the starting values set in the
// loop have to differ from the expected results.
TEST_F(AppliancesTest, BracketSettersRecordOneStepEachAndNotifyInTheirOrder)
{
    using Bracket = Vreo::Brackets::Bracket;
    struct Case
    {
        const char* name;
        void (*set)(Bracket&, GeometryObject*);
        bool (*changed)(const Bracket&);
        std::vector<std::string> calls;
    };
    const std::vector<std::string> placed = {"GeometryModified", "GeometryObjectsRepaint", "UpdateComponents"};
    const std::vector<std::string> shown = {"GeometryRepaint", "UpdateComponents"};
    // Some inputs lie outside the ranges: an angulation of 200 wraps to 200 - 360 = -160, param2
    // is held within 0.01 to 0.99, and a param3 of 0.2 is raised to 1. Accepting hides the x and z
    // axes, a new torque ends with accepted off and the y axis shown, and a new bracket number
    // sets the torque index to 0.
    const Case cases[] = {
        {"accepted", [](Bracket& b, GeometryObject*) { b.SetAccepted(true); },
         [](const Bracket& b) { return b.settings.accepted && !b.settings.showXAxis && !b.settings.showZAxis; },
         {"GeometryRepaint", "UpdateComponents", "GeometryModified"}},
        {"x axis", [](Bracket& b, GeometryObject*) { b.SetShowXAxis(false); },
         [](const Bracket& b) { return !b.settings.showXAxis; }, shown},
        {"angulation", [](Bracket& b, GeometryObject* tooth) { b.SetAngulation(tooth, 200.0f, true); },
         [](const Bracket& b) { return b.settings.angle == -160.0f; }, placed},
        {"param2 high", [](Bracket& b, GeometryObject* tooth) { b.SetParam2(tooth, 1.5f, true); },
         [](const Bracket& b) { return b.settings.param2 == 0.99f; }, placed},
        {"param2 low", [](Bracket& b, GeometryObject* tooth) { b.SetParam2(tooth, -1.0f, true); },
         [](const Bracket& b) { return b.settings.param2 == 0.01f; }, placed},
        {"param3", [](Bracket& b, GeometryObject* tooth) { b.SetParam3(tooth, 0.2f, true); },
         [](const Bracket& b) { return b.settings.param3 == 1.0f; }, placed},
        {"torque", [](Bracket& b, GeometryObject* tooth) { b.SetTork(2, tooth, true); },
         [](const Bracket& b) { return b.settings.torkIndex == 2 && !b.settings.accepted && b.settings.showYAxis; },
         placed},
        {"bracket number", [](Bracket& b, GeometryObject* tooth) { b.SetBracketNr(4, tooth, true); },
         [](const Bracket& b) { return b.settings.bracketNr == 4 && b.settings.torkIndex == 0; }, placed},
        {"distance", [](Bracket& b, GeometryObject*) { b.SetDistanceToPrevious(2.5f, true, false); },
         [](const Bracket& b) { return b.settings.distanceToPrevious == 2.5f; }, {}},
    };
    GeometryObject* tooth = AddObject(document, Document::GetObjectTypeOfTooth(3));
    for (const Case& c : cases) {
        ResetHistory();
        document.brackets.erase(3);
        Bracket& b = AddBracket(3, true);
        b.owner = &document;
        // Index 1 is neither the 2 of the torque row nor the 0 of the bracket number row; 0.5 and
        // 3 likewise differ from the limited results.
        b.settings.torkIndex = 1;
        b.settings.param2 = 0.5f;
        b.settings.param3 = 3.0f;
        observer.calls.clear();
        c.set(b, tooth);
        EXPECT_TRUE(c.changed(b)) << c.name;
        EXPECT_EQ(c.calls, observer.calls) << c.name;
        ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.name;
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(c.changed(b)) << c.name << " undone";
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(c.changed(b)) << c.name << " redone";
    }
}

TEST_F(AppliancesTest, UsedFlagLibraryAndCentringOfTheLibraryJob)
{
    using Bracket = Vreo::Brackets::Bracket;
    // This reference is used again after a second record has been added, which works only while
    // the container keeps its elements in place on insertion.
    Bracket& b = AddBracket(3, true);
    b.owner = &document;

    // Into a given set: no step of its own and no notification.
    auto* set = new Vreo::History::HistorySet();
    b.SetUsed(true, set, false);
    b.UseLastLibraryIfUnset(set);
    EXPECT_TRUE(b.settings.used);
    EXPECT_EQ(Bracket::GetLastLibraryId(), b.settings.libraryId);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(observer.calls.empty());
    // Until the set is added the manager knows nothing of the two changes; then they form one
    // step, and a single undo reverts the flag and the library together.
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(b.settings.used);
    EXPECT_EQ(-1, b.settings.libraryId);

    // A library set on any record becomes the last used one; a record with
    // a library keeps it.
    Bracket& other = AddBracket(4, true);
    other.SetLibraryId(77);
    b.settings.torkIndex = 3;
    b.UseLastLibraryIfUnset(nullptr);
    EXPECT_EQ(77, b.settings.libraryId);
    EXPECT_EQ(0, b.settings.torkIndex);
    other.SetLibraryId(78);
    b.UseLastLibraryIfUnset(nullptr);
    // Only the unset value -1 is replaced, so the 78 set on the other record does not reach this
    // one.
    EXPECT_EQ(77, b.settings.libraryId);

    // Without a set and with notify: one step of its own, then notified.
    ResetHistory();
    observer.calls.clear();
    b.SetUsed(true, nullptr, true);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ((std::vector<std::string>{"GeometryModified", "GeometryObjectsRepaint", "UpdateComponents"}),
              observer.calls);

    // With afterMode on, the reset goes to afterModeAngle (12 to 0) and the 5 in angle stays.
    // CentreParam2 sets 0.5, the middle of the range 0.01 to 0.99.
    b.settings.afterMode = true;
    b.settings.afterModeAngle = 12.0f;
    b.settings.angle = 5.0f;
    b.settings.param2 = 0.2f;
    b.ResetAngulation();
    b.CentreParam2();
    EXPECT_EQ(0.0f, b.settings.afterModeAngle);
    EXPECT_EQ(5.0f, b.settings.angle) << "only the current mode's angle";
    EXPECT_EQ(0.5f, b.settings.param2);
}
