// The undo commands of the measurement layer: the measurement family keeps a
// removed subject's place and frees it only while it is out of the list, the
// macro commands move programs and items in and out and exchange names and
// transforms, and the symmetry modes append, take
// out and exchange the points of their lists.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandmacro.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/history/historycommandparindexanalyse.h"
#include "geometry/history/historycommandsymetry.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace DocumentTest;
using Vreo::History::HistoryManager;
using Vreo::History::Measurements::HistoryCommandMacro;
using Vreo::History::Measurements::HistoryCommandMeasurement;
using Vreo::History::Measurements::HistoryCommandPARIndexAnalyse;
using Vreo::History::Measurements::HistoryCommandSymetry;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Measurements::AngleMeasurement;
using Vreo::Measurements::MacroProgram;
using Vreo::Measurements::MacroProgramItem;
using Vreo::Measurements::Measurement;
using Vreo::Measurements::PARIndexAnalyse;
using Vreo::Measurements::PointToPTPMeasurement;
using Document = Vreo::Geometry::Geometry;

namespace {

int g_deleted = 0;

// An angle measurement that counts its deletions.
class CountedAngle : public AngleMeasurement
{
public:
    explicit CountedAngle(Document* owner) : AngleMeasurement(owner, L"a", GeometryObjectPoint()) {}
    ~CountedAngle() override { ++g_deleted; }
};
using CountedCommand = HistoryCommandMeasurement<CountedAngle>;

// A point-to-PTP measurement that counts its deletions.
class CountedPTP : public PointToPTPMeasurement
{
public:
    explicit CountedPTP(Document* owner) : PointToPTPMeasurement(owner, 3) {}
    ~CountedPTP() override { ++g_deleted; }
};
using CountedPTPCommand = HistoryCommandMeasurement<CountedPTP, true>;

// A macro item that counts its deletions.
class CountedItem : public MacroProgramItem
{
public:
    explicit CountedItem(MacroProgram* program) : MacroProgramItem(program, nullptr) {}
    ~CountedItem() override { ++g_deleted; }
};

GeometryObjectPoint PointAt(float x)
{
    GeometryObjectPoint point;
    point.point = Point(x, 0.0f, 0.0f);
    return point;
}

class HistoryCommandMeasurementsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        g_deleted = 0;
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        ResetHistory();
        document.RemoveObserver(&observer);
    }

    // The repaint notifications of one step, each once, with the document unmuted.
    void ExpectOneRefresh(const char* what)
    {
        EXPECT_EQ((Calls{"UpdateComponents", "GeometryObjectsRepaint"}), observer.calls) << what;
        EXPECT_EQ(0, document.GetUpdateCount()) << what;
        observer.calls.clear();
    }

    PARIndexAnalyse* Par()
    {
        for (auto* analyse : document.analyses) {
            if (auto* par = dynamic_cast<PARIndexAnalyse*>(analyse))
                return par;
        }
        return nullptr;
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

TEST_F(HistoryCommandMeasurementsTest, ARemovedMeasurementComesBackAtItsPlaceAndIsFreedOnlyWhileOut)
{
    std::vector<Measurement*> five;
    for (int i = 0; i < 5; ++i) {
        five.push_back(new CountedAngle(&document));
        document.measurements.push_back(five.back());
    }
    auto* third = static_cast<CountedAngle*>(five[2]);
    HistoryManager::Instance().AddCommand(new CountedCommand(nullptr, CountedCommand::kRemoved, &document, third, 2));
    document.measurements.erase(document.measurements.begin() + 2);
    observer.calls.clear();

    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of the removal");
    EXPECT_EQ(five, document.measurements);
    HistoryManager::Instance().Redo();
    ExpectOneRefresh("redo of the removal");
    ASSERT_EQ(4u, document.measurements.size());
    EXPECT_EQ(five[3], document.measurements[2]);

    // Out of the list when the step goes: freed with it.
    ResetHistory();
    EXPECT_EQ(1, g_deleted);

    // An addition undone and redone: in the list when the step goes, kept.
    auto* added = new CountedAngle(&document);
    document.measurements.insert(document.measurements.begin(), added);
    HistoryManager::Instance().AddCommand(
        new CountedCommand(nullptr, CountedCommand::kAdded, &document, added, static_cast<const decltype(added->data)*>(nullptr)));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(4u, document.measurements.size());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(added, document.measurements.back()); // redone at the end
    ResetHistory();
    EXPECT_EQ(1, g_deleted);

    // A state change exchanges the data record whole, the place kept.
    auto before = added->data;
    HistoryManager::Instance().AddCommand(new CountedCommand(nullptr, CountedCommand::kState, &document, added, &before));
    added->data.name = L"edited";
    added->data.picked[1] = true;
    added->data.points[1] = PointAt(4.0f);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(std::wstring(L"a"), added->data.name);
    EXPECT_FALSE(added->data.picked[1]);
    EXPECT_EQ(0.0f, added->data.points[1].point.x);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"edited"), added->data.name);
    EXPECT_EQ(4.0f, added->data.points[1].point.x);
    EXPECT_EQ(added, document.measurements.back());
}

TEST_F(HistoryCommandMeasurementsTest, APointToPTPCommandActsOnlyOnState)
{
    auto* m = new CountedPTP(&document);
    document.measurements.push_back(m);
    // A list mode does nothing: no exchange, no notification, and the step
    // does not free the measurement the list still holds.
    HistoryManager::Instance().AddCommand(new CountedPTPCommand(nullptr, CountedPTPCommand::kRemoved, &document, m, 0));
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Redo();
    EXPECT_EQ(1u, document.measurements.size());
    EXPECT_TRUE(observer.calls.empty());
    ResetHistory();
    EXPECT_EQ(0, g_deleted);

    // The state mode exchanges the record.
    const auto before = m->data;
    HistoryManager::Instance().AddCommand(new CountedPTPCommand(nullptr, CountedPTPCommand::kState, &document, m, &before));
    m->data.name = L"moved";
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(m->data.name.empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"moved"), m->data.name);
}

TEST_F(HistoryCommandMeasurementsTest, MacroProgramsAndItemsMoveInAndOutAndExchangeNamesAndTransforms)
{
    auto& macros = *document.macroPrograms;
    for (const wchar_t* name : {L"one", L"two", L"three"})
        macros.programs.push_back(std::make_unique<MacroProgram>(&macros, name));
    MacroProgram* two = macros.programs[1].get();

    // Renamed twice, undone twice: the first name.
    HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, &macros, two));
    two->name = L"second";
    HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, &macros, two));
    two->name = L"third";
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a rename");
    EXPECT_EQ(std::wstring(L"second"), two->name);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(std::wstring(L"two"), two->name);
    HistoryManager::Instance().Redo();
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"third"), two->name);

    // The selection pair.
    ResetHistory();
    macros.currentProgram = 1;
    macros.currentItem = -1;
    HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, &macros));
    macros.currentProgram = 2;
    macros.currentItem = 0;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1, macros.currentProgram);
    EXPECT_EQ(-1, macros.currentItem);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(2, macros.currentProgram);
    EXPECT_EQ(0, macros.currentItem);

    // The second program removed: back at index 1, out again on redo, and the
    // step frees it (with its items) only while it is out.
    ResetHistory();
    two->items.push_back(std::make_unique<CountedItem>(two));
    macros.programs[1].release();
    macros.programs.erase(macros.programs.begin() + 1);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandMacro(nullptr, HistoryCommandMacro::kProgramRemoved, &macros, two, 1));
    HistoryManager::Instance().Undo();
    ASSERT_EQ(3u, macros.programs.size());
    EXPECT_EQ(two, macros.programs[1].get());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(2u, macros.programs.size());
    EXPECT_EQ(std::wstring(L"three"), macros.programs[1]->name);
    ResetHistory();
    EXPECT_EQ(1, g_deleted);

    // An item added at the end, undone: out; redone: back; kept with its step.
    MacroProgram* one = macros.programs[0].get();
    auto* item = new CountedItem(one);
    one->items.emplace_back(item);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandMacro(nullptr, HistoryCommandMacro::kItemAdded, &macros, one, item, -1));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(one->items.empty());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(1u, one->items.size());
    EXPECT_EQ(item, one->items[0].get());

    // The item's transform, exchanged whole.
    ResetHistory();
    EXPECT_EQ(1, g_deleted);
    HistoryManager::Instance().AddCommand(new HistoryCommandMacro(nullptr, &macros, item));
    item->data.rotation = Point(1.0f, 2.0f, 3.0f);
    item->data.translation = Point(4.0f, 5.0f, 6.0f);
    item->data.scale = 2.0f;
    item->data.mandible = false;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0.0f, item->data.rotation.y);
    EXPECT_EQ(0.0f, item->data.translation.z);
    EXPECT_EQ(1.0f, item->data.scale);
    EXPECT_TRUE(item->data.mandible);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(2.0f, item->data.rotation.y);
    EXPECT_EQ(6.0f, item->data.translation.z);
    EXPECT_FALSE(item->data.mandible);

    // A list mode without its program changes nothing, mode included.
    HistoryCommandMacro lost(nullptr, HistoryCommandMacro::kItemRemoved, &macros, nullptr, item, 0);
    lost.Swap();
    EXPECT_EQ(HistoryCommandMacro::kItemRemoved, lost.GetMode());
    EXPECT_EQ(1u, one->items.size());
    auto outside = std::make_unique<CountedItem>(one);
    HistoryCommandMacro absent(nullptr, HistoryCommandMacro::kItemAdded, &macros, one, outside.get(), 0);
    absent.Swap(); // not in the list: stays in mode 4, the list unchanged
    EXPECT_EQ(HistoryCommandMacro::kItemAdded, absent.GetMode());
    EXPECT_EQ(1u, one->items.size());
}

TEST_F(HistoryCommandMeasurementsTest, SymmetryModesAppendTakeOutAndExchange)
{
    auto& symmetry = *document.symmetry;
    // Modes 1, 4, 7 recorded for a point taken out, modes 2, 5, 8 for a point added.
    struct ListCase
    {
        int32_t removed;
        int list;
    };
    for (const ListCase c : {ListCase{1, 0}, ListCase{4, 1}, ListCase{7, 2}}) {
        SCOPED_TRACE(c.removed);
        ResetHistory();
        symmetry.points[c.list] = {PointAt(1.0f), PointAt(2.0f)};
        // Added: undo takes the last out, redo appends it again.
        const GeometryObjectPoint added = PointAt(3.0f);
        symmetry.points[c.list].push_back(added);
        HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, c.removed + 1, &symmetry, &added));
        observer.calls.clear();
        HistoryManager::Instance().Undo();
        ExpectOneRefresh("undo of an added point");
        ASSERT_EQ(2u, symmetry.points[c.list].size());
        HistoryManager::Instance().Redo();
        ASSERT_EQ(3u, symmetry.points[c.list].size());
        EXPECT_EQ(3.0f, symmetry.points[c.list][2].point.x);
        // Removed: undo appends the stored point.
        ResetHistory();
        const GeometryObjectPoint last = symmetry.points[c.list].back();
        symmetry.points[c.list].pop_back();
        HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, c.removed, &symmetry, &last));
        HistoryManager::Instance().Undo();
        ASSERT_EQ(3u, symmetry.points[c.list].size());
        EXPECT_EQ(3.0f, symmetry.points[c.list][2].point.x);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(2u, symmetry.points[c.list].size());
        // The other lists are untouched.
        for (int other = 0; other < 3; ++other) {
            if (other != c.list) {
                EXPECT_TRUE(symmetry.points[other].empty()) << other;
            }
        }
        symmetry.points[c.list].clear();
    }

    // Modes 3, 6, 9: the value of one point of the mode's list.
    for (const ListCase c : {ListCase{3, 0}, ListCase{6, 1}, ListCase{9, 2}}) {
        SCOPED_TRACE(c.removed);
        ResetHistory();
        symmetry.points[c.list] = {PointAt(1.0f), PointAt(2.0f)};
        GeometryObjectPoint& point = symmetry.points[c.list][1];
        HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, c.removed, &symmetry, &point));
        symmetry.points[c.list][1] = PointAt(8.0f);
        symmetry.points[c.list].reserve(100); // the list may move: the point is found by position
        HistoryManager::Instance().Undo();
        EXPECT_EQ(2.0f, symmetry.points[c.list][1].point.x);
        EXPECT_EQ(1.0f, symmetry.points[c.list][0].point.x);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(8.0f, symmetry.points[c.list][1].point.x);
        // Without a point nothing happens.
        HistoryCommandSymetry none(nullptr, c.removed, &symmetry, nullptr);
        none.Swap();
        EXPECT_EQ(8.0f, symmetry.points[c.list][1].point.x);
        symmetry.points[c.list].clear();
    }

    // Mode 0: the settings, whole.
    ResetHistory();
    symmetry.state.mandible = 1;
    symmetry.state.currentPair = 3;
    HistoryManager::Instance().AddCommand(new HistoryCommandSymetry(nullptr, &symmetry));
    symmetry.state = Vreo::Measurements::SymetryState();
    symmetry.state.showAll = true;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1, symmetry.state.mandible);
    EXPECT_EQ(3, symmetry.state.currentPair);
    EXPECT_FALSE(symmetry.state.showAll);
    EXPECT_TRUE(symmetry.state.freeMode);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(0, symmetry.state.mandible);
    EXPECT_TRUE(symmetry.state.showAll);
}

} // namespace
