// The study: construction, the model list with its current index and working
// model, the relays of every notification to the observers, the implant slice
// plane and the picture lookup.

#include "recordingstudyobserver.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyupdatenotifier.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Studies::Study;
using StudyTest::Journal;
using StudyTest::RecordingStudyObserver;

namespace {

// Every suite alias below names this one fixture, so each test in the document starts and ends
// with ResetHistory. Clearing on both sides matters because the history notifier is a process-wide
// instance: a test must neither inherit state from an earlier one nor leave any behind.
class StudyTest_ : public ::testing::Test
{
protected:
    void SetUp() override { StudyTest::ResetHistory(); }
    void TearDown() override { StudyTest::ResetHistory(); }
};

using StudyConstruction = StudyTest_;
using StudyModels = StudyTest_;
using StudyRelays = StudyTest_;
using StudyImplantSlicePlane = StudyTest_;

// Gives the model a back pointer to the study but does not put it into the study's list or make
// the study observe it. The caller has to follow with AddGeometry, and until then GetGeometryCount
// stays unchanged.
std::shared_ptr<Geometry> NewModel(Study& study)
{
    return std::make_shared<Geometry>(&study);
}

// ---- Construction ----------------------------------------------------------------

TEST_F(StudyConstruction, WithFirstModel)
{
    Study study(true);
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetCurrentGeometry(), study.GetModels()[0].get());
    EXPECT_EQ(study.GetWorkingModel(), study.GetModels()[0]);
    EXPECT_EQ(study.GetModels()[0]->GetStudy(), &study);
    // A new study counts as modified from the start, with or without a model. Tests that want to
    // see whether a call sets the flag therefore have to clear results.modified first.
    EXPECT_TRUE(study.IsModified());
    EXPECT_FALSE(study.HasStudyFile());
    EXPECT_FALSE(study.IsLoaded());
    EXPECT_EQ(study.GetLoadMode(), Vreo::Studies::kLoadStudyFile);

    // The study observes its first model: what the model reports reaches the study's observers.
    Journal journal;
    RecordingStudyObserver observer("A", journal);
    study.AddObserver(&observer);
    study.GetModels()[0]->ObjectsRepaint();
    EXPECT_EQ(journal, (Journal{"A:GeometryObjectsRepaint"}));
}

TEST_F(StudyConstruction, WithoutModel)
{
    Study study(false);
    EXPECT_TRUE(study.GetModels().empty());
    EXPECT_EQ(study.GetCurrentGeometry(), nullptr);
    // kCurrentIndex is a marker that GetGeometry replaces with the current index, not a position
    // in the list. With an empty list there is no entry at that index, so the lookup yields null
    // just as GetCurrentGeometry does.
    EXPECT_EQ(study.GetGeometry(Study::kCurrentIndex), nullptr);
    EXPECT_EQ(study.GetWorkingModel(), nullptr);
    EXPECT_TRUE(study.IsModified());
}

TEST_F(StudyConstruction, InitialValues)
{
    Study study(false);
    // "qzt": the bytes Q, Z and the grave accent, first character lowest.
    EXPECT_EQ(study.GetStudySignature(), 0x605A51u);
    EXPECT_EQ(study.GetStudySignature(), Vreo::ApplicationSettings::Settings::GetInstance()->GetStudySignature());
    ASSERT_NE(study.GetPersonalInformation(), nullptr);
    EXPECT_TRUE(study.GetPersonalInformation()->name.empty());
    const int32_t viewTypes[] = {3, 2, 0, 5, 4, 1};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(study.GetCustomViewLayout().viewTypes[slot], viewTypes[slot]);
    // The study listens to its volume.
    const auto& volumeObservers = study.GetVolume().GetObservers();
    ASSERT_EQ(volumeObservers.size(), 1u);
    // The study is used through more than one observer interface, and the address of a base
    // subobject can differ from that of the whole object. The cast compares with the pointer the
    // volume actually stores.
    EXPECT_EQ(volumeObservers[0], static_cast<Vreo::Layers::LayerContainerObserver*>(&study));
    const Vreo::Studies::StudyFlags& flags = study.GetFlags();
    EXPECT_FALSE(flags.zeroModel || flags.temporaryFile || flags.fromLaboratory || flags.strippedSave ||
                 flags.comparison || flags.superimposed);
    EXPECT_EQ(study.load.importObjectType, -1);
    EXPECT_EQ(study.load.currentCephalometryIndex, -1);
    EXPECT_TRUE(study.load.initialModel);
    for (uint16_t range : study.load.loadedRanges)
        EXPECT_EQ(range, 0xFFFF);
    EXPECT_EQ(study.GetProgress(), nullptr);
}

TEST_F(StudyConstruction, FlagReferencesAreTheFlags)
{
    Study study(false);
    // These three accessors return references into the flags, so the assignment writes straight
    // into the structure that GetFlags exposes. Returning a bool by value instead would stop these
    // lines from compiling. The new-model flag differs: it is read by IsNewModel and written by
    // SetNewModel.
    study.IsTemporaryFile() = true;
    study.FromLaboratoryServer() = true;
    study.StrippedSaveFlag() = true;
    EXPECT_TRUE(study.GetFlags().temporaryFile);
    EXPECT_TRUE(study.GetFlags().fromLaboratory);
    EXPECT_TRUE(study.GetFlags().strippedSave);
    EXPECT_FALSE(study.IsNewModel());
    study.SetNewModel(true);
    EXPECT_TRUE(study.IsNewModel());
}

// A model that outlives its study must not call into the destroyed study
// (the sanitizer build catches a call); its other listeners still hear it.
TEST_F(StudyConstruction, SurvivingModelNoLongerNotifies)
{
    // Declared before the two model pointers, so it is destroyed after them and the models never
    // hold a listener that is already gone.
    Study listener(false);
    Journal journal;
    RecordingStudyObserver observer("L", journal);
    listener.AddObserver(&observer);
    std::shared_ptr<Geometry> kept;
    std::shared_ptr<Geometry> created;
    {
        // The inner scope ends the study while kept and created still share ownership of their
        // models. One model comes from the constructor and the other from NewGeometry, so both
        // ways of making a model are covered.
        Study study(true);
        kept = study.GetModels()[0];
        created = study.NewGeometry(true, false);
        // ObserveGeometry lets a study hear a model that another study made. The observer is
        // attached to listener alone, so the three expected L lines can only arrive through these
        // two registrations.
        listener.ObserveGeometry(kept);
        listener.ObserveGeometry(created);
    }
    kept->ObjectsRepaint();
    created->Repaint();
    kept->TabValueChanged(3);
    EXPECT_EQ(journal, (Journal{"L:GeometryObjectsRepaint", "L:GeometryRepaint", "L:TabValueChanged 3"}));
}

// ---- Models, current index, working model ---------------------------------------------

TEST_F(StudyModels, GetGeometryAndCurrentIndex)
{
    Study study(true);
    auto second = NewModel(study);
    study.AddGeometry(second);
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetGeometry(1), second.get());
    EXPECT_EQ(study.GetGeometry(2), nullptr);
    EXPECT_EQ(study.GetGeometry(Study::kCurrentIndex), study.GetModels()[0].get());

    struct Case
    {
        uint32_t index;
        Geometry* expected;
    };
    // The list holds two models, so indices 0 and 1 resolve while 2, the first position past the
    // end, and 1000 give null. The index itself is stored and returned as it was set: for 1000,
    // GetCurrentGeometryIndex says 1000 and both lookups return null. Callers cannot take the
    // index as proof that a current model exists.
    const Case cases[] = {{0, study.GetModels()[0].get()}, {1, second.get()}, {2, nullptr}, {1000, nullptr}};
    for (const Case& c : cases) {
        study.currentIndex = c.index;
        EXPECT_EQ(study.GetCurrentGeometryIndex(), c.index);
        EXPECT_EQ(study.GetCurrentGeometry(), c.expected) << c.index;
        EXPECT_EQ(study.GetGeometry(Study::kCurrentIndex), c.expected) << c.index;
    }
}

TEST_F(StudyModels, AddGeometrySetsTheWorkingModelOnlyWhenThereIsNone)
{
    Study study(false);
    auto first = NewModel(study);
    auto second = NewModel(study);
    EXPECT_EQ(study.GetGeometryCount(), 0u);
    study.AddGeometry(first);
    EXPECT_EQ(study.GetWorkingModel(), first);
    // The first model added to an empty study becomes the working model, and a later one does not
    // displace it. The current index stays 0 throughout, so here the current and the working model
    // are both first.
    study.AddGeometry(second);
    EXPECT_EQ(study.GetWorkingModel(), first);
    EXPECT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    // AddGeometry does not register the study with the model.
    Journal journal;
    RecordingStudyObserver observer("A", journal);
    study.AddObserver(&observer);
    // The back pointer that NewModel passes in is not a registration. The model knows its study,
    // yet its notification reaches nobody until the study is made its observer, which the
    // constructor does for a first model and AddGeometry does not.
    second->ObjectsRepaint();
    EXPECT_TRUE(journal.empty());
}

TEST_F(StudyModels, SelectGeometryInsideTheList)
{
    Study study(true);
    auto second = NewModel(study);
    study.AddGeometry(second);
    // Selecting a model turns on region colors for its objects, so the model needs at least one
    // object for that step to show. An object made this way starts without region colors.
    second->objects.push_back(new GeometryObject(second.get(), false));
    Journal journal;
    RecordingStudyObserver a("A", journal);
    RecordingStudyObserver b("B", journal);
    study.AddObserver(&a);
    study.AddObserver(&b);

    study.SelectGeometry(1);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 1u);
    // The notifications go out in rounds: GeometryObjectsRepaint to all observers, then
    // UpdateComponents to all, then PicturesChanged paired with LayersSliceChanged for one
    // observer at a time. With two observers that makes eight lines, and a change of order in any
    // round breaks the comparison.
    EXPECT_EQ(journal, (Journal{"A:GeometryObjectsRepaint", "B:GeometryObjectsRepaint", "A:UpdateComponents",
                                "B:UpdateComponents", "A:PicturesChanged", "A:LayersSliceChanged",
                                "B:PicturesChanged", "B:LayersSliceChanged"}));
    EXPECT_TRUE(second->objects[0]->UsesRegionColors());
    EXPECT_TRUE(second->display.xRayTextureDirty);
    // Only the newly selected model has its texture marked for renewal; the model that was current
    // before keeps its state.
    EXPECT_FALSE(study.GetModels()[0]->display.xRayTextureDirty);
}

TEST_F(StudyModels, SelectGeometryOutsideTheListChangesNoModel)
{
    Study study(true);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);
    // The index is neither clamped nor refused. With one model in the list, 7 is stored, the
    // current model becomes null, and the same four notifications go out as for a valid choice, so
    // code that asks for the current model afterwards has to check for null.
    study.SelectGeometry(7);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 7u);
    EXPECT_EQ(study.GetCurrentGeometry(), nullptr);
    EXPECT_EQ(journal,
              (Journal{"A:GeometryObjectsRepaint", "A:UpdateComponents", "A:PicturesChanged", "A:LayersSliceChanged"}));
    EXPECT_FALSE(study.GetModels()[0]->display.xRayTextureDirty);
}

TEST_F(StudyModels, SelectSetupGeometry)
{
    Study study(true);
    auto second = NewModel(study);
    auto third = NewModel(study);
    study.AddGeometry(second);
    study.AddGeometry(third);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);

    // No setup model: nothing changes and nothing is sent.
    study.currentIndex = 0;
    study.SelectSetupGeometry();
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_TRUE(journal.empty());

    // The first setup model of the list becomes current; only GeometryRepaint is sent.
    third->studyFields.setupModel = true;
    study.SelectSetupGeometry();
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 2u);
    EXPECT_EQ(journal, (Journal{"A:GeometryRepaint"}));
    EXPECT_TRUE(third->display.xRayTextureDirty);

    // A current setup model stays current, even when an earlier one is a setup model too.
    second->studyFields.setupModel = true;
    journal.clear();
    study.SelectSetupGeometry();
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 2u);
    EXPECT_EQ(journal, (Journal{"A:GeometryRepaint"}));
}

TEST_F(StudyModels, SwapGeometriesKeepsTheCurrentIndex)
{
    Study study(true);
    auto first = study.GetModels()[0];
    auto second = NewModel(study);
    study.AddGeometry(second);
    // The index is kept, not the model it pointed to. Index 0 named first before the call and
    // names second after it, so swapping the current entry changes which model is current.
    study.SwapGeometries(0, 1);
    EXPECT_EQ(study.GetModels()[0], second);
    EXPECT_EQ(study.GetModels()[1], first);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetCurrentGeometry(), second.get());
    // Indices outside the list are refused rather than read past the list.
    study.SwapGeometries(0, 2);
    // One valid index is not enough: both refused calls contain 0, which is inside the list, and
    // still must leave the order alone. The parameters are signed, so the lower bound has to be
    // checked as well as the upper one.
    study.SwapGeometries(-1, 0);
    EXPECT_EQ(study.GetModels()[0], second);
    EXPECT_EQ(study.GetModels()[1], first);
}

TEST_F(StudyModels, InitModelMatrixSetsOnEveryModel)
{
    Study study(true);
    study.AddGeometry(NewModel(study));
    study.InitModelMatrixSets();
    // The loop covers the constructor's model and the one added later. Each must hold two matrix
    // sets, and the initial id must lead to the set that carries the manager's initial position
    // name.
    for (const auto& model : study.GetModels()) {
        ASSERT_EQ(model->GetMatrixSetCount(), 2);
        EXPECT_EQ(model->GetMatrixSetName(model->GetInitialMatrixSetId()),
                  Vreo::NamedMatrices::NamedMatricesManager::GetInitialPositionName());
    }
}

TEST_F(StudyModels, FindPictureOverAllModels)
{
    Study study(true);
    auto second = NewModel(study);
    study.AddGeometry(second);
    // a and c share the number 4 but sit in different models. FindPicture(4) must return a, which
    // shows that the models are searched in list order and the first match wins. A number no
    // picture has, such as 5 or -1, gives null.
    auto* a = new Vreo::Images::InternalImage(4);
    auto* b = new Vreo::Images::InternalImage(9);
    auto* c = new Vreo::Images::InternalImage(4);
    study.GetModels()[0]->pictures.push_back(a);
    second->pictures.push_back(b);
    second->pictures.push_back(c);
    EXPECT_EQ(study.FindPicture(4), a);
    EXPECT_EQ(study.FindPicture(9), b);
    EXPECT_EQ(study.FindPicture(5), nullptr);
    EXPECT_EQ(study.FindPicture(-1), nullptr);
}

// ---- Relays ----------------------------------------------------------------------------

// Through the interfaces the models and the volume hold.
Vreo::Geometry::GeometryObserver& AsModelObserver(Study& study)
{
    // UpdateComponents and LayersChanged are called through both interfaces, so converting the
    // study to one of them also settles which side a table row speaks for.
    return study;
}
Vreo::Layers::LayerContainerObserver& AsVolumeObserver(Study& study)
{
    return study;
}

// One row of the relay table: send fires a single notification at a study, and name only labels a
// failure message. The expected line leaves out the observer's prefix, which the test puts in
// front for each observer.
struct RelayCase
{
    const char* name;
    std::function<void(Study&)> send;
    const char* expected; // the line each observer records
};

// The arguments within a call are chosen so that a dropped or swapped one changes the line. In the
// expected text a point appears as its one nonzero coordinate, a text as its length, the list of
// three texts as 3, and false or a null pointer as 0; 0x123 and 0x456 come out in decimal as 291
// and 1110. PicturesChanged, TextWidth and the modified notifications are not passed on one to
// one, so they have tests of their own instead of rows here.
const RelayCase kRelays[] = {
    {"volume UpdateComponents", [](Study& s) { AsVolumeObserver(s).UpdateComponents(); }, "UpdateComponents"},
    {"volume LayersChanged", [](Study& s) { AsVolumeObserver(s).LayersChanged(); }, "LayersChanged"},
    {"volume LayersRangeChanged", [](Study& s) { AsVolumeObserver(s).LayersRangeChanged(); }, "LayersRangeChanged"},
    {"volume LayersRepaint", [](Study& s) { AsVolumeObserver(s).LayersRepaint(); }, "LayersRepaint"},
    {"volume LayersSliceChanged", [](Study& s) { AsVolumeObserver(s).LayersSliceChanged(); }, "LayersSliceChanged"},
    {"volume LayersCurrentChanged", [](Study& s) { AsVolumeObserver(s).LayersCurrentChanged(17); },
     "LayersCurrentChanged 17"},
    {"model GeometryRepaint", [](Study& s) { AsModelObserver(s).GeometryRepaint(); }, "GeometryRepaint"},
    {"model GeometryObjectsRepaint", [](Study& s) { AsModelObserver(s).GeometryObjectsRepaint(); },
     "GeometryObjectsRepaint"},
    {"model UpdateComponents", [](Study& s) { AsModelObserver(s).UpdateComponents(); }, "UpdateComponents"},
    {"model LayersChanged", [](Study& s) { AsModelObserver(s).LayersChanged(); }, "LayersChanged"},
    {"model SetViewCamera",
     [](Study& s) { AsModelObserver(s).SetViewCamera(Point(1.5f, 0, 0), Point(0, 2.5f, 0), 3.5f, nullptr); },
     "SetViewCamera 1.5 2.5 3.5 0"},
    {"model SetFocusedViewCamera",
     [](Study& s) { AsModelObserver(s).SetFocusedViewCamera(Point(0, 4.5f, 0), Point(0, 0, 5.5f), 6.5f, nullptr); },
     "SetFocusedViewCamera 4.5 5.5 6.5 0"},
    {"model SetViewCameraOfView",
     [](Study& s) { AsModelObserver(s).SetViewCameraOfView(Point(0, 0, 7.5f), Point(8.5f, 0, 0), 9.5f, 3, nullptr); },
     "SetViewCameraOfView 7.5 8.5 9.5 3 0"},
    {"model SetJawsVisibilityOfView", [](Study& s) { AsModelObserver(s).SetJawsVisibilityOfView(true, false, 2, nullptr); },
     "SetJawsVisibilityOfView 1 0 2 0"},
    {"model SetJawsVisibility", [](Study& s) { AsModelObserver(s).SetJawsVisibility(false, true, nullptr); },
     "SetJawsVisibility 0 1 0"},
    {"model ScaledViewRequest", [](Study& s) { AsModelObserver(s).ScaledViewRequest(4, -5, 6); },
     "ScaledViewRequest 4 -5 6"},
    {"model DrawText3D",
     [](Study& s) { AsModelObserver(s).DrawText3D(0.25, -0.5, 0.75, 1, {L"a", L"b", L"c"}, 0x123, 14, 0x456); },
     "DrawText3D 0.25 -0.5 0.75 1 3 291 14 1110"},
    {"model DrawTextAt", [](Study& s) { AsModelObserver(s).DrawTextAt(-0.25f, 0.5f, L"text", 255); },
     "DrawTextAt -0.25 0.5 4 255"},
    {"model DrawTextAtPixel", [](Study& s) { AsModelObserver(s).DrawTextAtPixel(10, 20, L"ab", 7); },
     "DrawTextAtPixel 10 20 2 7"},
    {"model FloatingWindowsUpdate", [](Study& s) { AsModelObserver(s).FloatingWindowsUpdate(); },
     "FloatingWindowsUpdate"},
    {"model TabValueChanged", [](Study& s) { AsModelObserver(s).TabValueChanged(-3); }, "TabValueChanged -3"},
    {"model TabValueChanged2", [](Study& s) { AsModelObserver(s).TabValueChanged2(44); }, "TabValueChanged2 44"},
    {"model SelectedImplantChanged", [](Study& s) { AsModelObserver(s).SelectedImplantChanged(2); },
     "SelectedImplantChanged 2"},
};

TEST_F(StudyRelays, EveryObserverInRegistrationOrder)
{
    for (const RelayCase& relay : kRelays) {
        Study study(false);
        Journal journal;
        RecordingStudyObserver a("A", journal);
        RecordingStudyObserver b("B", journal);
        RecordingStudyObserver c("C", journal);
        // Registering B before A makes the registration order differ from the order of names and
        // of declaration, so the expected B, A, C can only come from the order of the AddObserver
        // calls.
        study.AddObserver(&b);
        study.AddObserver(&a);
        study.AddObserver(&c);
        relay.send(study);
        const std::string line = relay.expected;
        EXPECT_EQ(journal, (Journal{"B:" + line, "A:" + line, "C:" + line})) << relay.name;
        // Relays do not touch the modified flag (cleared first to see it).
        study.results.modified = false;
        // The journal was compared before this second send, so the three further lines it records
        // do not disturb the check above.
        relay.send(study);
        EXPECT_FALSE(study.IsModified()) << relay.name;
    }
}

TEST_F(StudyRelays, NothingWithoutObservers)
{
    for (const RelayCase& relay : kRelays) {
        Study study(false);
        // The call itself is the check: with an empty observer list the relay has to return
        // normally. The expectation after it only confirms that no observer was added on the way.
        relay.send(study);
        EXPECT_TRUE(study.GetObservers().empty()) << relay.name;
    }
}

TEST_F(StudyRelays, AnObserverAddedTwiceIsCalledTwiceAndNullIsIgnored)
{
    Study study(false);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);
    study.AddObserver(nullptr);
    study.AddObserver(&a);
    // Three calls leave two entries, because null is dropped and a repeated pointer is kept. Code
    // that registers the same observer in two places therefore gets each notification twice.
    EXPECT_EQ(study.GetObservers().size(), 2u);
    AsModelObserver(study).GeometryRepaint();
    EXPECT_EQ(journal, (Journal{"A:GeometryRepaint", "A:GeometryRepaint"}));
}

TEST_F(StudyRelays, PicturesChangedIsFollowedBySliceChangedPerObserver)
{
    Study study(false);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    RecordingStudyObserver b("B", journal);
    study.AddObserver(&a);
    study.AddObserver(&b);
    // Both notifications are sent to one observer before the next is served. Two separate loops
    // would record A and B for PicturesChanged first and then A and B for LayersSliceChanged,
    // which this comparison rejects.
    AsModelObserver(study).PicturesChanged();
    EXPECT_EQ(journal, (Journal{"A:PicturesChanged", "A:LayersSliceChanged", "B:PicturesChanged",
                                "B:LayersSliceChanged"}));
}

TEST_F(StudyRelays, TextWidthAsksOnlyTheFirstObserver)
{
    Study study(false);
    // Without an observer there is nobody to measure the text, and the width falls back to 0.
    EXPECT_EQ(AsModelObserver(study).TextWidth(12), 0);
    Journal journal;
    RecordingStudyObserver a("A", journal, 31);
    RecordingStudyObserver b("B", journal, 57);
    study.AddObserver(&a);
    study.AddObserver(&b);
    // A width is a single answer, so it cannot be gathered from several observers. The two
    // recorders are set up to return 31 and 57; getting 31 with no B line shows that the second
    // one is not even asked.
    EXPECT_EQ(AsModelObserver(study).TextWidth(12), 31);
    EXPECT_EQ(journal, (Journal{"A:TextWidth 12"}));
}

TEST_F(StudyRelays, ModifiedSetsTheFlagAndTellsNoOne)
{
    // Changes are reported from two sides, the volume and a model, and both only set the flag.
    // Observers hear nothing of it, so whoever needs the state has to ask IsModified.
    const std::function<void(Study&)> senders[] = {
        [](Study& s) { AsVolumeObserver(s).SetModified(); },
        [](Study& s) { AsModelObserver(s).GeometryModified(); },
    };
    for (const auto& send : senders) {
        Study study(false);
        Journal journal;
        RecordingStudyObserver a("A", journal);
        study.AddObserver(&a);
        study.results.modified = false;
        send(study);
        EXPECT_TRUE(study.IsModified());
        EXPECT_TRUE(journal.empty());
    }
}

// A model's own notification travels through the study to the observers.
TEST_F(StudyRelays, FromAModelThroughTheStudy)
{
    Study study(true);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    RecordingStudyObserver b("B", journal);
    study.AddObserver(&a);
    study.AddObserver(&b);
    Geometry& model = *study.GetModels()[0];
    model.Repaint();
    model.TabValueChanged(5);
    // Cleared after the two relayed calls, so that only Modified can have set the flag again.
    // Modified also adds no line to the journal compared below.
    study.results.modified = false;
    model.Modified();
    EXPECT_EQ(journal, (Journal{"A:GeometryRepaint", "B:GeometryRepaint", "A:TabValueChanged 5",
                                "B:TabValueChanged 5"}));
    EXPECT_TRUE(study.IsModified());
}

// The undo history's update kinds 0 to 6 are the observer's first seven notifications.
TEST_F(StudyRelays, ObserverIsTheHistoryUpdateListener)
{
    Journal journal;
    RecordingStudyObserver a("A", journal);
    auto& notifier = Vreo::History::HistoryUpdateNotifier::Instance();
    notifier.SetListener(&a);
    // The expected journal fixes the numbering: kind 0 gives UpdateComponents, kind 4
    // GeometryRepaint and kind 6 LayersSliceChanged. Reordering either the kinds or the observer's
    // notifications breaks this match.
    for (int kind = 0; kind <= 6; ++kind)
        notifier.SendUpdate(kind);
    // The notifier outlives this test while the observer is a local variable, so the listener has
    // to be taken back before the function returns.
    notifier.SetListener(nullptr);
    EXPECT_EQ(journal, (Journal{"A:UpdateComponents", "A:LayersChanged", "A:LayersRangeChanged", "A:LayersRepaint",
                                "A:GeometryRepaint", "A:GeometryObjectsRepaint", "A:LayersSliceChanged"}));
}

TEST_F(StudyRelays, DisplaySwitchesReachEveryModel)
{
    Study study(true);
    auto second = NewModel(study);
    study.AddGeometry(second);
    study.models.push_back(nullptr); // null entries are skipped
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);

    // The two arguments are separate switches, read back below as IsMeasurementsShown(0) and
    // IsMeasurementsShown(1). Giving them different values shows that they are not mixed up.
    study.ShowMeasurements(true, false);
    study.ShowTeethAnalyses(true);
    study.ShowNotes(true);
    study.ShowVirtualArticulator(true);
    study.ShowMotion(true);
    for (Geometry* model : {study.GetGeometry(0), second.get()}) {
        EXPECT_TRUE(model->IsMeasurementsShown(0));
        EXPECT_FALSE(model->IsMeasurementsShown(1));
        EXPECT_TRUE(model->IsTeethAnalysesShown());
        EXPECT_TRUE(model->IsNotesShown());
        EXPECT_TRUE(model->IsVirtualArticulatorShown());
        EXPECT_TRUE(model->IsMotionShown());
    }
    // ShowMotion ends with the study's own GeometryRepaint relay.
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "A:GeometryRepaint");

    study.ShowBrackets(true);
    EXPECT_EQ(study.GetGeometry(0)->GetBracketsShown(), 1);
    EXPECT_EQ(second->GetBracketsShown(), 1);
    EXPECT_EQ(journal.back(), "A:GeometryRepaint");
}

TEST_F(StudyRelays, UseRegionColorsOnTheCurrentModelOnly)
{
    Study study(true);
    auto second = NewModel(study);
    study.AddGeometry(second);
    study.GetModels()[0]->objects.push_back(new GeometryObject(study.GetModels()[0].get(), false));
    second->objects.push_back(new GeometryObject(second.get(), false));
    // The index is written directly because SelectGeometry would turn on region colors by itself
    // and hide the effect of UseRegionColors.
    study.currentIndex = 1;
    study.UseRegionColors();
    EXPECT_TRUE(second->objects[0]->UsesRegionColors());
    EXPECT_FALSE(study.GetModels()[0]->objects[0]->UsesRegionColors());
    study.currentIndex = 9; // no current model: nothing happens
    study.UseRegionColors();
}

// ---- Implant slice plane -------------------------------------------------------------------

TEST_F(StudyImplantSlicePlane, TenMillimetreImplantAtTheOrigin)
{
    Point centre;
    Point first;
    Point second;
    float height = -1.0f;
    const float layer = 10.0f;
    // With angle 0 and mode 1 the plane is given by three points. The centre lies at half the
    // layer height, 10 / 2 = 5 along z; first is one unit below it at z = 4, and second is one
    // unit beside it in y at the same z = 5.
    Study::ComputeImplantSlicePlane(0, 1, &layer, Matrix(), centre, first, second, &height);
    EXPECT_FLOAT_EQ(height, 10.0f);
    EXPECT_NEAR(first.x, 0.0f, 1e-6f);
    EXPECT_NEAR(first.y, 0.0f, 1e-6f);
    EXPECT_NEAR(first.z, 4.0f, 1e-6f);
    EXPECT_NEAR(second.x, 0.0f, 1e-6f);
    EXPECT_NEAR(second.y, 1.0f, 1e-6f);
    EXPECT_NEAR(second.z, 5.0f, 1e-6f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.z, 5.0f, 1e-6f);
}

TEST_F(StudyImplantSlicePlane, ModesAnglesAndPlacement)
{
    struct Case
    {
        int32_t angle;
        int32_t mode;
        float tx; // translation along x of the implant matrix
        Point first;
        Point second;
        Point centre;
    };
    // 90 degrees with 3.1415/180: sin = 1, cos ~ 4.6e-5.
    const Case cases[] = {
        {0, 0, 0.0f, Point(0, 0, 1), Point(-0.0f, -1, 0), Point(0, 0, 0)},
        {90, 1, 0.0f, Point(0, 0, -1), Point(1, 0, 0), Point(0, 0, 0)},
        {90, 2, 0.0f, Point(0, 0, 1), Point(-1, 0, 0), Point(0, 0, 0)},
        {-90, 1, 0.0f, Point(0, 0, -1), Point(-1, 0, 0), Point(0, 0, 0)},
        {0, 1, 3.0f, Point(-3, 0, -1), Point(-3, 1, 0), Point(-3, 0, 0)},
    };
    for (const Case& c : cases) {
        Matrix m;
        m.Translate(c.tx, 0, 0);
        Point centre;
        Point first;
        Point second;
        float height = -1.0f;
        Study::ComputeImplantSlicePlane(c.angle, c.mode, nullptr, m, centre, first, second, &height);
        EXPECT_FLOAT_EQ(height, -1.0f) << "without a first layer the height is not written";
        // In each pair, first is the computed point and second the expected one; these members
        // have nothing to do with the plane's points of the same names.
        for (const auto& pair : {std::make_pair(first, c.first), std::make_pair(second, c.second),
                                 std::make_pair(centre, c.centre)}) {
            // The tolerance has to cover the shortened value of pi: at 90 degrees the cosine is
            // about 4.6e-5 instead of 0, which the 1e-6 used in the test before would reject.
            EXPECT_NEAR(pair.first.x, pair.second.x, 1e-3f) << c.angle << " " << c.mode;
            EXPECT_NEAR(pair.first.y, pair.second.y, 1e-3f) << c.angle << " " << c.mode;
            EXPECT_NEAR(pair.first.z, pair.second.z, 1e-3f) << c.angle << " " << c.mode;
        }
    }
}

TEST_F(StudyImplantSlicePlane, FalseWithoutModelOrImplant)
{
    // Values that differ from a default point and from a zero height, so that any write on the
    // failing paths becomes visible. Both failures are covered: a study without a model and a
    // model without an implant.
    const Point untouched(7, 8, 9);
    Point centre = untouched;
    Point first = untouched;
    Point second = untouched;
    float height = 42.0f;
    Study empty(false);
    EXPECT_FALSE(empty.GetImplantSlicePlane(centre, first, second, &height));
    Study study(true);
    EXPECT_FALSE(study.GetImplantSlicePlane(centre, first, second, &height));
    EXPECT_TRUE(first == untouched && second == untouched && centre == untouched);
    EXPECT_FLOAT_EQ(height, 42.0f);

    Geometry& model = *study.GetModels()[0];
    model.implants.push_back(new Vreo::Implants::Implant(&model));
    model.parameters.selectedImplant = 0;
    // Before each successful call in these tests the centre is a default point, so the expected
    // results hold for that starting value.
    centre = Point();
    EXPECT_TRUE(study.GetImplantSlicePlane(centre, first, second, &height));
    EXPECT_NEAR(first.z, 1.0f, 1e-6f); // mode 0, identity scene matrix, a body without height
    // Here the implant does have a first layer, with height 0, so 0 is written over the 42. That
    // differs from passing no layer at all, where the old height stays.
    EXPECT_FLOAT_EQ(height, 0.0f);

    // A body 10 mm high, slice mode 1: the plane through the body's middle.
    Vreo::Implants::ImplantLayer& body = *model.implants[0]->definition->GetLayer(0);
    // The section heights add up, 4 + 6 = 10, so the centre lies at z = 5 and the points match
    // those of the ten millimetre case above. The radii do not enter any of the expected values.
    body.SetHeights({4.0, 6.0});
    body.SetRadii({2.0, 2.0, 1.5});
    // The slice mode is not an argument of GetImplantSlicePlane; it is taken from the parameters
    // of the study's volume, so it has to be set there before the call.
    study.GetVolume().parameters.sliceMode = 1;
    centre = Point();
    EXPECT_TRUE(study.GetImplantSlicePlane(centre, first, second, &height));
    EXPECT_FLOAT_EQ(height, 10.0f);
    EXPECT_TRUE(first.IsNear(Point(0, 0, 4), 1e-5));
    EXPECT_TRUE(second.IsNear(Point(0, 1, 5), 1e-5));
    EXPECT_TRUE(centre.IsNear(Point(0, 0, 5), 1e-5));
    // The implant's own transform moves the plane.
    Vreo::Math::Matrix moved;
    moved.Translate(1, 2, 3);
    model.implants[0]->SetMatrix(moved);
    centre = Point();
    EXPECT_TRUE(study.GetImplantSlicePlane(centre, first, second, &height));
    // The translation enters with opposite sign in x and z and unchanged in y: x = -1, y = 2 and z
    // = 5 - 3 = 2, where 5 is half the body height.
    EXPECT_TRUE(centre.IsNear(Point(-1, 2, 2), 1e-5));
}

} // namespace
