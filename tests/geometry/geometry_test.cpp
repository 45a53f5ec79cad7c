// The model document: tooth indices, construction and destruction with the
// owned parts and the scene content, the forwarding of object, group and
// picture notifications and of the view requests with their muting, progress
// and jobs, the named matrix sets, record lookups and display flags.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/archmandible.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/motion.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/anterioanalyse.h"
#include "geometry/measurements/boltonanalyse.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/korkhausanalyse.h"
#include "geometry/measurements/lundstromanalyse.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pontanalyse.h"
#include "geometry/measurements/popovithanalyse.h"
#include "geometry/measurements/rusiananalyse.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/symetryanalyse.h"
#include "geometry/measurements/teethheightsanalyse.h"
#include "geometry/measurements/tonnanalyse.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using namespace DocumentTest;

// Checks the mapping between the tooth indices 0 to 31 and the object type codes in both
// directions, then the codes that must not be taken for a tooth.
TEST(GeometryToothIndex, TypeCodesAndBack)
{
    // The rows are the first and last index of each run of eight. Inside a run the code grows by
    // 0x100 per tooth, from 0x0B00 at index 0 to 0x1200 at index 7. Index 8 then jumps to 0x1500,
    // so one multiplication can't produce the codes. From index 16 on, 0x10000 is added as well.
    const struct {
        int32_t index;
        int32_t code;
    } teeth[] = {{0, 0x0B00},  {7, 0x1200},  {8, 0x1500},  {15, 0x1C00},
                 {16, 0x11F00}, {23, 0x12600}, {24, 0x12900}, {31, 0x13000}};
    for (const auto& t : teeth) {
        SCOPED_TRACE(t.index);
        EXPECT_EQ(Geometry::GetObjectTypeOfTooth(t.index), t.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(t.code), t.index);
    }
    // The round trip also covers the indices between the run ends listed above, so a gap inside a
    // run would show here.
    for (int index = 0; index < 32; ++index)
        EXPECT_EQ(Geometry::GetToothNumberIndex(Geometry::GetObjectTypeOfTooth(index)), index);
    // The low byte is ignored: 0x0B05 still gives index 0. Just outside a run there is no tooth:
    // 0x0A00 lies one step before the first run and 0x1300 one step after its end at 0x1200. A
    // negative code must not be matched by its magnitude.
    const struct {
        int32_t code;
        int32_t index;
    } others[] = {{0x0B05, 0}, {0x0700, Geometry::kNoTooth}, {0x20001, Geometry::kNoTooth},
                  {0x0A00, Geometry::kNoTooth}, {0x1300, Geometry::kNoTooth}, {-0x0B00, Geometry::kNoTooth}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(o.code), o.index);
    }
}

// Pins the state that other code may rely on straight after construction, here without a study.
TEST(GeometryDocument, FreshDocument)
{
    Geometry document(nullptr);
    EXPECT_EQ(document.GetStudy(), nullptr);
    // Zero means that notifications pass; Increment raises this count and mutes most of them.
    EXPECT_EQ(document.GetUpdateCount(), 0);
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.groups.empty());
    // The value -1 stands for "no matrix set", for the initial as well as the current one.
    EXPECT_EQ(document.GetInitialMatrixSetId(), -1);
    EXPECT_EQ(document.GetCurrentMatrixSetId(), -1);
    EXPECT_EQ(document.GetVirtualArticulator(), nullptr);
    // The width comes from an observer. With none registered the answer falls back to 0.
    EXPECT_EQ(document.TextWidth(7), 0);
    EXPECT_FALSE(document.IsArchesShown());
    EXPECT_EQ(document.GetBracketsShown(), 0);
    EXPECT_FALSE(document.GetManipulationActive());
    EXPECT_FALSE(document.IsSegmented());
    // Nobody to tell: nothing happens.
    document.Repaint();
    document.Modified();
}

// The inner scope ends the document's life while one object is still referenced from outside,
// which separates giving up a reference from deleting.
TEST(GeometryDocument, DestructionReleasesObjectsAndDeletesGroups)
{
    GeometryObject* kept = nullptr;
    {
        Geometry document(nullptr);
        AddObject(document, 0x20001);
        kept = AddObject(document, 0x20002);
        kept->AddRef(); // held elsewhere, as by an undo command
        AddGroup(document, 1);
        AddGroup(document, 2, 1);
        // The destructor walks this list, so it has to skip null entries before it uses them.
        document.objects.push_back(nullptr); // tolerated
    }
    // The survivor no longer refers to the document.
    EXPECT_EQ(kept->GetReferenceCount(), 1);
    // An observer entry left behind would make the object's next notification call into the
    // destroyed document.
    EXPECT_TRUE(kept->GetObservers().empty());
    EXPECT_EQ(kept->GetGeometry(), nullptr);
    // Release reports true when the last reference is gone but leaves the deletion to its caller,
    // hence the delete that follows.
    EXPECT_TRUE(kept->Release());
    delete kept;
}

// Sends the same notifications twice, first with the update count at zero and then raised, and
// compares what two observers receive, including the order.
TEST(GeometryDocument, ForwardsAndMutesNotifications)
{
    Geometry document(nullptr);
    RecordingGeometryObserver first;
    RecordingGeometryObserver second;
    document.AddObserver(&first);
    // Adding null must leave no entry behind that the forwarding loops would later call.
    document.AddObserver(nullptr);
    document.AddObserver(&second);
    GeometryObject* object = AddObject(document, 0x20001);
    Vreo::Geometry::GeometryGroup* group = AddGroup(document, 1);

    // The object accounts for the first five calls and the group for the next four, because a
    // group's layer change isn't forwarded. The document's own three follow, where NotifyRepaint
    // arrives as GeometryObjectsRepaint and not as GeometryRepaint. The three text calls come
    // last.
    const Calls all{"GeometryRepaint", "LayersChanged", "GeometryObjectsRepaint", "UpdateComponents",
                    "GeometryModified", "GeometryRepaint", "GeometryObjectsRepaint", "UpdateComponents",
                    "GeometryModified", "UpdateComponents", "GeometryObjectsRepaint", "GeometryModified",
                    "DrawTextAt", "DrawTextAtPixel", "DrawText3D"};
    // What passes while muted: the three modified notices from object, group and document, so that
    // a change isn't lost, and the three text drawing calls.
    const Calls unmuted{"GeometryModified", "GeometryModified", "GeometryModified", "DrawTextAt", "DrawTextAtPixel",
                        "DrawText3D"};
    // The unmuted round runs first. The second one reuses the same document, so it also depends on
    // the first having left the count at zero.
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        first.calls.clear();
        second.calls.clear();
        if (muted)
            document.Increment();
        object->NotifyRepaint();
        object->NotifyLayersChanged();
        object->NotifyObjectsRepaint();
        object->NotifyComponentsChanged();
        object->NotifyModified();
        group->NotifyRepaint();
        group->NotifyLayersChanged();
        group->NotifyObjectsRepaint();
        group->NotifyComponentsChanged();
        group->NotifyModified();
        document.NotifyUpdateComponents();
        document.NotifyRepaint();
        document.NotifyModified();
        document.DrawTextAt(0.5f, 0.5f, L"a", 1);
        document.DrawTextAtPixel(3, 4, L"b", 2);
        document.DrawText3D(0, 0, 1, 1, {L"c"}, 3, 12, 0);
        if (muted)
            document.Decrement();
        // The comparison comes after Decrement, so it also shows that muted notifications are
        // dropped and not sent later when the count returns to zero.
        EXPECT_EQ(first.calls, muted ? unmuted : all);
        EXPECT_EQ(second.calls, first.calls);
    }

    // The first observer answers the text width.
    EXPECT_EQ(document.TextWidth(21), 42);
    // After the removal one observer must stay silent while the other is still served, so removing
    // an entry may not disturb its neighbours.
    document.RemoveObserver(&first);
    first.calls.clear();
    document.Modified();
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls.back(), "GeometryModified");
}

TEST(GeometryDocument, NamedMatrixOwnersAreTheObjects)
{
    Geometry document(nullptr);
    GeometryObject* a = AddObject(document, 0x20001);
    GeometryObject* b = AddObject(document, 0x0B00);
    // The vector starts with three null entries. The expected size of 2 shows that GetOwners
    // replaces the old content, since appending would give 5.
    std::vector<Vreo::NamedMatrices::NamedMatricesOwner*> owners{nullptr, nullptr, nullptr};
    document.GetOwners(owners);
    ASSERT_EQ(owners.size(), 2u);
    // The owners come in the order of the object list.
    EXPECT_EQ(owners[0], static_cast<Vreo::NamedMatrices::NamedMatricesOwner*>(a));
    EXPECT_EQ(owners[1], static_cast<Vreo::NamedMatrices::NamedMatricesOwner*>(b));
}

// Covers the lookups by tooth code and region number, the choice between selected object and
// group, and two state queries derived from the parameters.
TEST(GeometryDocument, RecordLookupsAndFlags)
{
    Geometry document(nullptr);
    // Indexing the map creates the record. Code 0x0B00 maps to index 0, so the lookup below must
    // find brackets[0].
    document.brackets[Geometry::GetToothNumberIndex(0x0B00)].settings.wireValue = 5.0f;
    document.regions[3].shown = false;
    EXPECT_EQ(document.GetBracketOfType(0x0B00), &document.brackets[0]);
    EXPECT_EQ(document.GetBracketOfType(0x1200), nullptr);  // a tooth without a record
    EXPECT_EQ(document.GetBracketOfType(0x0700), nullptr);  // no tooth
    EXPECT_EQ(document.GetRegion(3), &document.regions[3]);
    EXPECT_EQ(document.GetRegion(4), nullptr);
    // Lookups that found nothing must not have created a record on the way, as indexing the map
    // would. The three bracket queries and two region queries leave one entry in each map.
    EXPECT_EQ(document.brackets.size(), 1u); // lookups add nothing
    EXPECT_EQ(document.regions.size(), 1u);

    bool isObject = false;
    int32_t id = 0;
    // Both ids are filled at the same time, so the result depends on the selection mode alone. The
    // mode starts out as object selection, which is why the first query needs no setting.
    document.parameters.selectedObjectId = 0x0B00;
    document.parameters.selectedGroupId = 4;
    document.GetCurrentObjectId(isObject, id);
    EXPECT_TRUE(isObject);
    EXPECT_EQ(id, 0x0B00);
    document.parameters.objectSelectionMode = false;
    document.GetCurrentObjectId(isObject, id);
    EXPECT_FALSE(isObject);
    EXPECT_EQ(id, 4);

    // One mode switched on is enough to count as active manipulation.
    document.parameters.manipulationModes[1] = true;
    EXPECT_TRUE(document.GetManipulationActive());
    // The states 4 and 5 mark the boundary: the document counts as segmented at 5 but not yet at
    // 4.
    document.parameters.segmentationState = 4;
    EXPECT_FALSE(document.IsSegmented());
    document.parameters.segmentationState = 5;
    EXPECT_TRUE(document.IsSegmented());
}

// The two setters differ on purpose in the expectations: one ignores an unchanged value, the other
// stores and announces it again.
TEST(GeometryDocument, DisplayFlagsNotify)
{
    Geometry document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    document.ShowArches(true);
    document.ShowArches(true); // unchanged: nothing
    EXPECT_TRUE(document.IsArchesShown());
    // Two calls with the same value leave one pair of notifications, both from the first call,
    // which changed the initial false to true.
    EXPECT_EQ(observer.calls, (Calls{"GeometryObjectsRepaint", "UpdateComponents"}));
    observer.calls.clear();
    document.ShowBrackets(2);
    document.ShowBrackets(2); // stored and sent always
    EXPECT_EQ(document.GetBracketsShown(), 2);
    // Two calls give two pairs. The repaint is also a different one from that of ShowArches:
    // GeometryRepaint instead of GeometryObjectsRepaint.
    EXPECT_EQ(observer.calls, (Calls{"GeometryRepaint", "UpdateComponents", "GeometryRepaint", "UpdateComponents"}));
}

namespace {

// Parts that report their deletion, to see what Clear and the destructor free.
struct DeletionLog
{
    // Names are appended as the destructors run, so the vector records the order of deletion as
    // well as the fact.
    std::vector<std::string> deleted;
};

// A measurement that logs its own end. The document holds it through a base pointer, and the
// virtual destructor leads the deletion to this class.
class TrackedMeasurement : public Vreo::Measurements::Measurement
{
public:
    TrackedMeasurement(Geometry* owner, DeletionLog& log, const char* name)
        : Measurement(owner, 0), m_log(log), m_name(name)
    {
    }
    ~TrackedMeasurement() override { m_log.deleted.push_back(m_name); }

private:
    // A reference, so the log has to outlive the tracked part. The log is therefore declared
    // outside the scope of the document that owns the parts.
    DeletionLog& m_log;
    std::string m_name;
};

// Adds the same logging to a class given as the template argument. That base needs a virtual
// destructor, because the destructor here is marked override.
template <typename Base>
class Tracked : public Base
{
public:
    // The remaining arguments go to the base constructor as named variables. A literal 0 thus
    // arrives as an int and can't serve as a null pointer; nullptr has to be written for that.
    template <typename... Args>
    Tracked(DeletionLog& log, const char* name, Args&&... args) : Base(args...), m_log(log), m_name(name)
    {
    }
    ~Tracked() override { m_log.deleted.push_back(m_name); }

private:
    DeletionLog& m_log;
    std::string m_name;
};

} // namespace

// Checks which components the constructor creates, in which order, and that they point back to
// their document, then that the scene containers start empty.
TEST(GeometryDocument, FreshDocumentOwnsItsParts)
{
    Geometry document(nullptr);

    // The eleven analyses in their fixed order, each knowing its first tooth-measurement key.
    const struct {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so the table can hold one
        // type check per row.
        bool (*isKind)(const Vreo::Measurements::Analyse*);
        int32_t kind;
    } analyses[] = {
        {"Bolton", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::BoltonAnalyse*>(a) != nullptr; }, 6},
        {"Tonn", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::TonnAnalyse*>(a) != nullptr; }, 1},
        {"Anterio", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::AnterioAnalyse*>(a) != nullptr; }, 4},
        {"Lundstrom", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::LundstromAnalyse*>(a) != nullptr; }, 5},
        {"Pont", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::PontAnalyse*>(a) != nullptr; }, 1},
        {"Popovich", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::PopovithAnalyse*>(a) != nullptr; }, 1},
        {"Korkhaus", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::KorkhausAnalyse*>(a) != nullptr; }, 1},
        {"Teeth heights", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::TeethHeightsAnalyse*>(a) != nullptr; }, 82},
        {"Symmetry", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::SymetryAnalyse*>(a) != nullptr; }, 0},
        {"PAR index", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::PARIndexAnalyse*>(a) != nullptr; }, 54},
        {"Russian", [](const Vreo::Measurements::Analyse* a) { return dynamic_cast<const Vreo::Measurements::RusianAnalyse*>(a) != nullptr; }, 108},
    };
    // This must stop the test on a mismatch: the loop runs over the document's list but indexes
    // the local table of eleven rows, which a longer list would overrun.
    ASSERT_EQ(document.analyses.size(), 11u);
    for (size_t i = 0; i < document.analyses.size(); ++i) {
        SCOPED_TRACE(analyses[i].name);
        EXPECT_TRUE(analyses[i].isKind(document.analyses[i]));
        EXPECT_EQ(document.analyses[i]->GetKindConstant(), analyses[i].kind);
        EXPECT_EQ(document.analyses[i]->GetOwner(), &document);
    }
    // The first analysis is the one selected at the start, so changing the order of the list would
    // also change this default.
    EXPECT_EQ(document.parameters.currentAnalysis, document.analyses.front());

    // Both arches, the lower one current; the curves start at the first tooth of each quadrant.
    ASSERT_NE(dynamic_cast<Vreo::Arches::ArchMaxilla*>(document.upperArch.get()), nullptr);
    // The asserts end the test on a null pointer or a wrong type before the owner checks below
    // dereference the arches.
    ASSERT_NE(dynamic_cast<Vreo::Arches::ArchMandible*>(document.lowerArch.get()), nullptr);
    EXPECT_EQ(document.upperArch->GetOwner(), &document);
    EXPECT_EQ(document.lowerArch->GetOwner(), &document);
    EXPECT_EQ(document.parameters.currentArch, document.lowerArch.get());
    ASSERT_NE(document.upperArchCurve, nullptr);
    ASSERT_NE(document.lowerArchCurve, nullptr);
    // The order of the two indices matters. The upper curve goes from 8 to 0, codes 0x1500 and
    // 0x0B00, while the lower one has the smaller index first, 16 and then 24.
    EXPECT_EQ(document.upperArchCurve->firstToothIndex, 8);
    EXPECT_EQ(document.upperArchCurve->secondToothIndex, 0);
    EXPECT_EQ(document.lowerArchCurve->firstToothIndex, 16);
    EXPECT_EQ(document.lowerArchCurve->secondToothIndex, 24);
    EXPECT_EQ(document.upperArchCurve->owner, &document);
    EXPECT_EQ(document.fiorelliArch.owner, &document);

    ASSERT_NE(document.symmetry, nullptr);
    EXPECT_EQ(document.symmetry->owner, &document);
    ASSERT_NE(document.macroPrograms, nullptr);
    EXPECT_EQ(document.macroPrograms->owner, &document);
    // The current program is 0 even though the list is empty, so GetCurrentProgram has to check
    // the index before using it.
    EXPECT_EQ(document.macroPrograms->currentProgram, 0);
    EXPECT_EQ(document.macroPrograms->GetCurrentProgram(), nullptr) << "none while there is no program";
    EXPECT_NE(document.rusianCard, nullptr);
    ASSERT_NE(document.GetSelection(), nullptr);
    EXPECT_EQ(document.GetSelection()->GetRadius(), 1.5f);
    EXPECT_EQ(document.GetSelection()->GetOwner(), &document);

    EXPECT_TRUE(document.pictures.empty());
    EXPECT_TRUE(document.measurements.empty());
    EXPECT_TRUE(document.customPlanes.empty());
    EXPECT_TRUE(document.guideLines.empty());
    EXPECT_TRUE(document.implants.empty());
    EXPECT_TRUE(document.toothMeasurements.empty());
    EXPECT_TRUE(document.toothContours.empty());
    EXPECT_TRUE(document.motions.empty());
    EXPECT_TRUE(document.savedObjects.empty());
    EXPECT_TRUE(document.occlusionRecomputeSet.empty());
    EXPECT_FALSE(document.groupsChanged);
    EXPECT_EQ(document.jobKind, Geometry::kNoJob);
    EXPECT_EQ(document.GetProgress(), nullptr);
    EXPECT_TRUE(document.caption.empty());
}

// Runs a table of requests, each once with the update count at zero and once raised, and expects
// exactly one call or none.
TEST(GeometryDocument, PicturesTabValuesAndViewRequests)
{
    Geometry document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    // The document observes two kinds of picture, and both interfaces have ComponentsChanged and
    // PicturesChanged. Calling through a base reference picks the interface, the same way a
    // picture reaches its observer.
    Vreo::Images::InternalImageObserver& asPicture = document;
    Vreo::Images::ExternalImageObserver& asPictureFile = document;
    const Vreo::Math::Point centre(1, 2, 3);

    struct Case
    {
        const char* call;
        std::function<void()> send;
        // Tells whether a raised update count suppresses the call.
        bool muted;
    };
    // Four rows pass in spite of the muting: the modified notice, the two tab value changes and
    // the floating windows update. The camera, jaw visibility, scaling and implant requests are
    // muted like the repaints.
    const Case cases[] = {
        {"GeometryRepaint", [&] { asPicture.Repaint(); }, true},
        {"UpdateComponents", [&] { asPicture.ComponentsChanged(); }, true},
        {"GeometryObjectsRepaint", [&] { asPicture.ObjectsRepaint(); }, true},
        {"PicturesChanged", [&] { asPicture.PicturesChanged(); }, true},
        {"GeometryModified", [&] { asPicture.Modified(); }, false},
        {"UpdateComponents", [&] { asPictureFile.ComponentsChanged(); }, true},
        {"PicturesChanged", [&] { asPictureFile.PicturesChanged(); }, true},
        {"TabValueChanged", [&] { document.TabValueChanged(3); }, false},
        {"TabValueChanged2", [&] { document.TabValueChanged2(4); }, false},
        {"FloatingWindowsUpdate", [&] { document.FloatingWindowsUpdate(); }, false},
        {"SetViewCamera", [&] { document.SetViewCamera(centre, centre, 1.0f, nullptr); }, true},
        {"SetViewCameraOfView", [&] { document.SetViewCameraOfView(centre, centre, 1.0f, 2, nullptr); }, true},
        {"SetFocusedViewCamera", [&] { document.SetFocusedViewCamera(centre, centre, 0.0f, nullptr); }, true},
        {"SetJawsVisibilityOfView", [&] { document.SetJawsVisibilityOfView(true, false, 1, nullptr); }, true},
        {"SetJawsVisibility", [&] { document.SetJawsVisibility(false, true, nullptr); }, true},
        {"ScaledViewRequest", [&] { document.ScaledViewRequest(1, 2, 3); }, true},
        {"SelectedImplantChanged", [&] { document.SelectedImplantChanged(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        for (bool counting : {false, true}) {
            observer.calls.clear();
            if (counting)
                document.Increment();
            c.send();
            if (counting)
                document.Decrement();
            // An empty list is expected only when both conditions hold. SetViewCamera goes from
            // one call to none, while TabValueChanged gives one call in both rounds.
            EXPECT_EQ(observer.calls, counting && c.muted ? Calls{} : Calls{c.call});
        }
    }
}

// Fills the document with heap objects that it then owns, calls Clear, refills it and lets the
// destructor do the rest. The log separates what was freed at which stage.
TEST(GeometryDocument, ClearAndDestructionFreeTheSceneContent)
{
    namespace Implants = Vreo::Implants;
    namespace Images = Vreo::Images;
    namespace Measurements = Vreo::Measurements;
    namespace Contours = Vreo::Contours;
    namespace Brackets = Vreo::Brackets;
    namespace Zebris = Vreo::Zebris;
    DeletionLog log;
    GeometryObject* kept = nullptr;
    {
        Geometry document(nullptr);
        document.implants.push_back(new Tracked<Implants::Implant>(log, "implant", &document));
        document.pictures.push_back(new Tracked<Images::InternalImage>(log, "picture", 0));
        document.measurements.push_back(new TrackedMeasurement(&document, log, "measurement"));
        document.toothMeasurements[128] = new TrackedMeasurement(&document, log, "tooth measurement");
        document.customPlanes.push_back(new Tracked<Measurements::CustomPlane>(log, "plane"));
        document.guideLines.push_back(new Tracked<Measurements::GuideLine>(log, "guide line"));
        // This contour isn't tracked, so the log can't show its deletion. The empty map checked
        // below proves its removal, not that the memory was freed.
        document.toothContours[3] = new Contours::ToothContour(&document);
        document.brackets[3].settings.wireValue = 1.0f;
        document.regions[1].shown = false;
        AddObject(document, 0x20001);
        kept = AddObject(document, 0x20002);
        kept->AddRef(); // held by an undo command
        AddGroup(document, 1);

        document.Clear();
        // The comparison is exact, so the order in which Clear empties its containers is part of
        // the expectation, and so is that nothing gets deleted twice.
        EXPECT_EQ(log.deleted, (std::vector<std::string>{"implant", "picture", "measurement", "tooth measurement",
                                                          "plane", "guide line"}));
        EXPECT_TRUE(document.implants.empty());
        EXPECT_TRUE(document.pictures.empty());
        EXPECT_TRUE(document.measurements.empty());
        EXPECT_TRUE(document.toothMeasurements.empty());
        EXPECT_TRUE(document.customPlanes.empty());
        EXPECT_TRUE(document.guideLines.empty());
        EXPECT_TRUE(document.toothContours.empty());
        EXPECT_TRUE(document.brackets.empty());
        EXPECT_TRUE(document.regions.empty());
        EXPECT_TRUE(document.objects.empty());
        EXPECT_TRUE(document.groups.empty());
        // The survivor no longer refers to the document or its matrix sets.
        EXPECT_EQ(kept->GetReferenceCount(), 1);
        EXPECT_TRUE(kept->GetObservers().empty());
        EXPECT_EQ(kept->GetGeometry(), nullptr);
        EXPECT_EQ(kept->GetNamedMatricesManager(), nullptr);
        EXPECT_EQ(document.analyses.size(), 11u) << "Clear keeps the owned components";

        // What only the destructor frees (ASan reports a leak otherwise).
        document.motions[5] = new Brackets::Motion(&document, 5, 0);
        // Saved contours are kept in two maps, and both get an entry so that freeing one alone
        // would be noticed by the leak check.
        document.savedContours[0][4] = new Contours::ToothContour(&document);
        document.savedContours[1][4] = new Contours::ToothContour(&document);
        document.savedObjects.push_back(new GeometryObject(&document, false));
        document.virtualArticulator = std::make_unique<Zebris::Zebris>();
        // The cleared document takes new content again, and the destructor has to free that just
        // as Clear did before.
        document.measurements.push_back(new TrackedMeasurement(&document, log, "at destruction"));
        // Drops the names logged by Clear, so that the list after the scope holds deletions by the
        // destructor alone.
        log.deleted.clear();
    }
    EXPECT_EQ(log.deleted, std::vector<std::string>{"at destruction"});
    // Clear had already given up the document's reference to this object. The destructor must not
    // release it again, or the count would no longer reach zero here.
    EXPECT_TRUE(kept->Release());
    delete kept;
}

// The progress pointer and the caption are stored side by side, and the job that runs is chosen by
// jobKind.
TEST(GeometryDocument, ProgressCaptionAndJobs)
{
    Geometry document(nullptr);
    Vreo::Utils::InlineProgress progress;
    document.SetProgressWithText(&progress, L"Cutting...");
    EXPECT_EQ(document.GetProgress(), &progress);
    EXPECT_EQ(document.caption, L"Cutting...");
    // The argument is the very string being assigned, so the old text must not be emptied before
    // the new one is read. A null progress removes the pointer but leaves the caption alone.
    document.SetProgressWithText(nullptr, document.caption); // its own caption is kept
    EXPECT_EQ(document.caption, L"Cutting...");
    EXPECT_EQ(document.GetProgress(), nullptr);
    document.SetProgress(&progress);
    EXPECT_EQ(document.GetProgress(), &progress);

    // Kinds without a job here leave the document as it is; kind 1 marks the cut done.
    for (int32_t kind : {0, 2, 3, 4, 5, 99, -1}) {
        document.jobKind = kind;
        progress.RunJob(&document);
        EXPECT_FALSE(document.cuttingDone) << kind;
    }
    document.jobKind = Geometry::kCuttingJob;
    // The flag is read right after this call, so the job has to be finished when RunJob returns.
    progress.RunJob(&document);
    EXPECT_TRUE(document.cuttingDone);
}

// ShowMatrixSet places the teeth by the matrices of a set without making that set current, telling
// the observers or recording an undo step.
TEST(GeometryDocument, ShowMatrixSetMovesOnlyRealTeeth)
{
    Geometry document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    const int32_t setId = document.AddMatrixSet(L"Set-up", nullptr);
    ResetHistory();
    document.SetCurrentMatrixSet(setId, nullptr); // current now, then back to -1 below
    ResetHistory();

    Vreo::Math::Matrix stored;
    stored.Translate(1, 2, 3);
    // The first two codes are teeth and the next four aren't. The last one, 0x1200, is a valid
    // tooth code at index 7 and is excluded for another reason, set up below.
    const int32_t codes[] = {0x0B00, 0x11F00, 0x0000, 0x0700, 0x10000, 0x20001, 0x1200};
    std::vector<GeometryObject*> created;
    for (int32_t code : codes) {
        GeometryObject* object = AddObject(document, code);
        // The non-teeth get the same stored matrix too. If they stay in place, it's because they
        // were skipped and not for want of a matrix.
        object->GetNamedMatrices().SetMatrix(setId, stored, nullptr);
        created.push_back(object);
    }
    created.back()->SetReferenceObject(0x1200, created.front()); // a reference copy of a tooth
    const int32_t current = document.GetCurrentMatrixSetId();
    // Forgets what the set-up sent, so the empty list below speaks for ShowMatrixSet alone.
    observer.calls.clear();

    document.ShowMatrixSet(setId);
    for (size_t i = 0; i < created.size(); ++i) {
        SCOPED_TRACE(codes[i]);
        const bool tooth = i < 2;
        EXPECT_EQ(created[i]->GetMatrix() == stored, tooth);
    }
    EXPECT_EQ(document.GetCurrentMatrixSetId(), current);
    // Nothing was sent, so code that calls ShowMatrixSet has to ask for the repaint itself.
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);
    ResetHistory();
}

// Changing the initial or current set can be recorded in a set given by the caller or as an own
// history entry. Both ways must restore the whole parameter record, and they differ in whether
// observers are told.
TEST(GeometryDocument, MatrixSetChangesSnapshotTheParameters)
{
    using Vreo::History::HistoryManager;
    using Vreo::History::HistorySet;
    // The history is one shared instance, so entries left by earlier tests would spoil the counts
    // below.
    ResetHistory();
    {
        Geometry document(nullptr);
        RecordingGeometryObserver observer;
        document.AddObserver(&observer);
        const int32_t first = document.AddMatrixSet(L"First", nullptr);
        const int32_t second = document.AddMatrixSet(L"Second", nullptr);
        GeometryObject* tooth = AddObject(document, 0x0B00);
        Vreo::Math::Matrix moved;
        moved.Translate(5, 0, 0);
        // The matrix is stored under the second set only, so making that set current has a visible
        // effect on the tooth.
        tooth->GetNamedMatrices().SetMatrix(second, moved, nullptr);
        ResetHistory();

        struct Case
        {
            const char* name;
            std::function<void(HistorySet*)> change;
            std::function<int32_t()> id;
            int32_t target;
        };
        const Case cases[] = {
            {"initial", [&](HistorySet* s) { document.SetInitialMatrixSet(first, s); },
             [&] { return document.GetInitialMatrixSetId(); }, first},
            {"current", [&](HistorySet* s) { document.SetCurrentMatrixSet(second, s); },
             [&] { return document.GetCurrentMatrixSetId(); }, second},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (bool given : {true, false}) {
                SCOPED_TRACE(given);
                // Read anew in each round. As a round ends by undoing its change, the next one
                // starts from the same set id and placement.
                const int32_t before = c.id();
                const Vreo::Math::Matrix placed = tooth->GetMatrix();
                // Two contacts are put in, the change must empty them, and the undo must bring
                // back two.
                document.parameters.toothContacts.contacts.resize(2);
                document.parameters.modelName = L"before";
                observer.calls.clear();
                HistorySet set;
                c.change(given ? &set : nullptr);
                EXPECT_EQ(c.id(), c.target);
                EXPECT_TRUE(document.parameters.toothContacts.contacts.empty());
                if (given) {
                    // Into the caller's set, nothing sent; executing the set undoes it.
                    EXPECT_TRUE(observer.calls.empty());
                    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
                    // A lower bound: several commands are expected, but their exact number is left
                    // open.
                    EXPECT_GE(set.GetCount(), 2u);
                    set.Execute();
                } else {
                    EXPECT_EQ(observer.calls,
                              (Calls{"GeometryModified", "GeometryObjectsRepaint", "UpdateComponents"}));
                    // Exactly one entry, so that a single undo takes back everything the change
                    // did. The assert also keeps Undo from running on an unexpected history.
                    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
                    // Edited after the command was recorded. Getting "before" back shows that undo
                    // restores the complete snapshot and overwrites later edits of other fields
                    // too.
                    document.parameters.modelName = L"after";
                    HistoryManager::Instance().Undo();
                }
                // One undo brings the set id, the contacts, the record and the placement back.
                EXPECT_EQ(c.id(), before);
                EXPECT_EQ(document.parameters.toothContacts.contacts.size(), 2u);
                EXPECT_EQ(document.parameters.modelName, L"before");
                EXPECT_TRUE(tooth->GetMatrix() == placed);
                // Also discards what Undo left for a redo, so the next round starts with an empty
                // history.
                ResetHistory();
            }
        }
        // Making the second set current places the tooth by its stored matrix.
        document.SetCurrentMatrixSet(second, nullptr);
        EXPECT_TRUE(tooth->GetMatrix() == moved);
        HistoryManager::Instance().Undo();
        // The tooth had not been moved before, so undo returns it to a default matrix.
        EXPECT_TRUE(tooth->GetMatrix() == Vreo::Math::Matrix());
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(tooth->GetMatrix() == moved);
        // Done while the document still exists, because recorded commands can refer to it and
        // would otherwise outlive it in the shared history.
        ResetHistory();
    }
}

// A command that holds the parameters has to refresh the views and picture textures both when
// undone and when redone.
TEST(GeometryDocument, ParameterUndoRefreshesTheViewsAndPictures)
{
    using Vreo::History::HistoryManager;
    using Vreo::History::Geometry::HistoryCommandGeometry;
    ResetHistory();
    {
        Geometry document(nullptr);
        RecordingGeometryObserver observer;
        document.AddObserver(&observer);
        // The command must be created before the edit, since it takes its copy of the parameters
        // at construction. Here it holds a sideXRayIndex of -1.
        HistoryManager::Instance().AddCommand(
            new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::kParameters, &document, &document.parameters));
        document.parameters.sideXRayIndex = 2;
        // Both flags are lowered by hand, so finding them raised afterwards proves that the undo
        // did it.
        document.display.xRayTextureDirty = false;
        document.display.pictureTextureDirty = false;

        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.parameters.sideXRayIndex, -1);
        EXPECT_TRUE(document.display.xRayTextureDirty);
        EXPECT_TRUE(document.display.pictureTextureDirty);
        // These are the calls of the undo alone: assigning the fields directly and adding the
        // command sent nothing.
        EXPECT_EQ(observer.calls, (Calls{"UpdateComponents", "GeometryObjectsRepaint", "PicturesChanged"}));
        observer.calls.clear();
        HistoryManager::Instance().Redo();
        // The value 2 was assigned after the command had taken its copy. Redo can bring it back
        // only because Undo saved the current parameters before overwriting them.
        EXPECT_EQ(document.parameters.sideXRayIndex, 2);
        EXPECT_EQ(observer.calls, (Calls{"UpdateComponents", "GeometryObjectsRepaint", "PicturesChanged"}));
        ResetHistory();
    }
}
