// The undo commands of region notes, guide lines and bracket records: the
// list and map modes alternate and keep the subject's place, the state modes
// exchange whole records, and the document is refreshed once per step.
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandbracketsettings.h"
#include "geometry/history/historycommandguideline.h"
#include "geometry/history/historycommandimplant.h"
#include "geometry/history/historycommandregionnote.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/guideline.h"
#include "geometry/notes/regionnote.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentTest;
using Vreo::History::HistoryManager;
using Vreo::History::Brackets::HistoryCommandBracketSettings;
using Vreo::History::Implants::HistoryCommandImplant;
using Vreo::History::Measurements::HistoryCommandGuideLine;
using Vreo::Implants::Implant;
using Vreo::History::Notes::HistoryCommandRegionNote;
using Vreo::Math::Point;
using Vreo::Measurements::GuideLine;
using Vreo::Notes::RegionNote;
using Document = Vreo::Geometry::Geometry;

namespace {

class HistoryCommandSubjectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        ResetHistory();
        document.RemoveObserver(&observer);
    }

    // The repaint notifications of one step, each once and after the swap.
    void ExpectOneRefresh(const char* what)
    {
        EXPECT_EQ((Calls{"UpdateComponents", "GeometryObjectsRepaint"}), observer.calls) << what;
        EXPECT_EQ(0, document.GetUpdateCount()) << what;
        observer.calls.clear();
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

RegionNote Note(const wchar_t* text)
{
    RegionNote note;
    note.text = text;
    return note;
}

TEST_F(HistoryCommandSubjectsTest, RegionNotesComeBackUnderTheirKey)
{
    // Removed and undone: back under its key, replacing a note that took the key.
    document.regions[7] = Note(L"first");
    HistoryManager::Instance().AddCommand(
        new HistoryCommandRegionNote(nullptr, HistoryCommandRegionNote::kRemoved, &document, &document.regions[7], 7));
    document.regions.erase(7);
    document.regions[7] = Note(L"intruder");
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a removal");
    ASSERT_EQ(1u, document.regions.count(7));
    EXPECT_EQ(std::wstring(L"first"), document.regions[7].text);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(0u, document.regions.count(7));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(std::wstring(L"first"), document.regions[7].text);

    // Added: undo takes it out, redo puts it back.
    ResetHistory();
    document.regions[3] = Note(L"added");
    HistoryManager::Instance().AddCommand(
        new HistoryCommandRegionNote(nullptr, HistoryCommandRegionNote::kAdded, &document, &document.regions[3], 3));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0u, document.regions.count(3));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"added"), document.regions[3].text);

    // State: the whole record is exchanged and comes back on redo; the note
    // is found by its key even after it was taken out and put back.
    ResetHistory();
    RegionNote& note = document.regions[7];
    note.shown = true;
    const Vreo::Notes::RegionNoteState before = note.GetState();
    HistoryManager::Instance().AddCommand(
        new HistoryCommandRegionNote(nullptr, HistoryCommandRegionNote::kState, &document, &note, &before));
    note.text = L"edited";
    note.header = L"heading";
    note.position = Point(0.5f, 0.5f, 0.0f);
    note.shown = false;
    HistoryManager::Instance().AddCommand(
        new HistoryCommandRegionNote(nullptr, HistoryCommandRegionNote::kRemoved, &document, &note, 7));
    document.regions.erase(7);
    HistoryManager::Instance().Undo(); // back in the map, at a new address
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(std::wstring(L"first"), document.regions[7].text);
    EXPECT_TRUE(document.regions[7].header.empty());
    EXPECT_TRUE(document.regions[7].shown);
    EXPECT_EQ(0.0f, document.regions[7].position.x);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"edited"), document.regions[7].text);
    EXPECT_FALSE(document.regions[7].shown);
}

TEST_F(HistoryCommandSubjectsTest, GuideLinesKeepTheirPlaceInTheList)
{
    std::vector<GuideLine*> lines;
    for (int i = 0; i < 5; ++i) {
        lines.push_back(new GuideLine());
        document.guideLines.push_back(lines.back());
    }
    // The third of five removed, undone: back at position three; redone: out again.
    HistoryManager::Instance().AddCommand(
        new HistoryCommandGuideLine(nullptr, HistoryCommandGuideLine::kRemoved, &document, lines[2], 2));
    document.guideLines.erase(document.guideLines.begin() + 2);
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a removal");
    EXPECT_EQ(lines, document.guideLines);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(4u, document.guideLines.size());
    EXPECT_EQ(lines[3], document.guideLines[2]);
    HistoryManager::Instance().Undo();

    // An addition undone is removed wherever it sits; redone it goes to the end.
    ResetHistory();
    auto* added = new GuideLine();
    document.guideLines.insert(document.guideLines.begin() + 1, added);
    HistoryManager::Instance().AddCommand(
        new HistoryCommandGuideLine(nullptr, HistoryCommandGuideLine::kAdded, &document, added, nullptr));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lines, document.guideLines);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(added, document.guideLines.back());

    // A state change exchanges the data record whole.
    ResetHistory();
    GuideLine* line = document.guideLines[0];
    line->data.name = L"old";
    line->data.points.resize(2);
    const Vreo::Measurements::GuideLineData before = line->data;
    HistoryManager::Instance().AddCommand(
        new HistoryCommandGuideLine(nullptr, HistoryCommandGuideLine::kState, &document, line, &before));
    line->data.name = L"new";
    line->data.points.clear();
    line->data.flags = 3;
    HistoryManager::Instance().Undo();
    EXPECT_EQ(std::wstring(L"old"), line->data.name);
    EXPECT_EQ(2u, line->data.points.size());
    EXPECT_EQ(0u, line->data.flags);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"new"), line->data.name);

    // A removed line the step still holds is freed with the step (checked
    // under the sanitizers); one put back is not.
    ResetHistory();
    GuideLine* removed = document.guideLines.back();
    HistoryManager::Instance().AddCommand(new HistoryCommandGuideLine(
        nullptr, HistoryCommandGuideLine::kRemoved, &document, removed,
        static_cast<int32_t>(document.guideLines.size()) - 1));
    document.guideLines.pop_back();
    ResetHistory();
    EXPECT_EQ(5u, document.guideLines.size());
}

TEST_F(HistoryCommandSubjectsTest, BracketRecordsAreExchangedWholeWithTheDocumentMuted)
{
    Vreo::Brackets::Bracket& bracket = document.brackets[4];
    bracket.owner = &document;
    bracket.settings.torkIndex = 2;
    bracket.settings.angle = 10.0f;
    bracket.settings.text1 = L"before";
    HistoryManager::Instance().AddCommand(new HistoryCommandBracketSettings(nullptr, &bracket, &bracket.settings));
    bracket.settings.torkIndex = 5;
    bracket.settings.angle = -3.0f;
    bracket.settings.text1 = L"after";
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a torque change");
    EXPECT_EQ(2, bracket.settings.torkIndex);
    EXPECT_EQ(10.0f, bracket.settings.angle);
    EXPECT_EQ(std::wstring(L"before"), bracket.settings.text1);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(5, bracket.settings.torkIndex);

    // Without settings the command copies the bracket's own; mode 1 needs
    // its tooth object and otherwise changes nothing.
    struct Case
    {
        const char* name;
        int32_t mode;
        bool withTooth;
        bool restored;
    };
    const Case cases[] = {
        {"state", HistoryCommandBracketSettings::kSettings, false, true},
        {"re-placed on its tooth", HistoryCommandBracketSettings::kReplaced, true, true},
        {"re-placed without a tooth", HistoryCommandBracketSettings::kReplaced, false, false},
    };
    Vreo::Geometry::GeometryObject* tooth = AddObject(document, 0x1500);
    for (const Case& c : cases) {
        ResetHistory();
        bracket.settings.offset = 1.0f;
        HistoryManager::Instance().AddCommand(
            new HistoryCommandBracketSettings(nullptr, c.mode, c.withTooth ? tooth : nullptr, &bracket, nullptr));
        bracket.settings.offset = 2.0f;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(c.restored ? 1.0f : 2.0f, bracket.settings.offset) << c.name;
    }
}

TEST_F(HistoryCommandSubjectsTest, ImplantsKeepTheirPlaceTheirPlacementAndTheirDefinition)
{
    std::vector<Implant*> implants;
    for (int i = 0; i < 3; ++i) {
        implants.push_back(new Implant(&document));
        document.implants.push_back(implants.back());
    }
    // The second of three removed, undone: back at position two; redone: out again.
    HistoryManager::Instance().AddCommand(
        new HistoryCommandImplant(nullptr, HistoryCommandImplant::kRemoved, &document, implants[1], 1));
    document.implants.erase(document.implants.begin() + 1);
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a removal");
    EXPECT_EQ(implants, document.implants);
    HistoryManager::Instance().Redo();
    EXPECT_EQ((std::vector<Implant*>{implants[0], implants[2]}), document.implants);
    HistoryManager::Instance().Undo();

    // An addition undone is taken out; redone it is appended.
    ResetHistory();
    HistoryManager::Instance().AddCommand(new HistoryCommandImplant(
        nullptr, HistoryCommandImplant::kAdded, &document, implants[0],
        static_cast<const Vreo::Implants::ImplantParameters*>(nullptr)));
    HistoryManager::Instance().Undo();
    EXPECT_EQ((std::vector<Implant*>{implants[1], implants[2]}), document.implants);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(implants[0], document.implants.back());

    // A state change exchanges the whole record: placement, centre, name, marks.
    ResetHistory();
    Implant& implant = *implants[2];
    implant.parameters.name = L"old";
    implant.RecordHistory(nullptr);
    Vreo::Math::Matrix moved;
    moved.Translate(1.0f, 2.0f, 3.0f);
    implant.SetMatrix(moved);
    implant.parameters.GetCurrentRotationCentre() = Point(1, 2, 3);
    implant.parameters.name = L"new";
    implant.parameters.tooth = 36;
    implant.parameters.visible = false;
    observer.calls.clear();
    HistoryManager::Instance().Undo();
    ExpectOneRefresh("undo of a state change");
    EXPECT_TRUE(Vreo::Math::Matrix() == implant.GetMatrix());
    EXPECT_TRUE(Point() == implant.parameters.GetCurrentRotationCentre());
    EXPECT_EQ(std::wstring(L"old"), implant.parameters.name);
    EXPECT_EQ(-1, implant.parameters.tooth);
    EXPECT_TRUE(implant.IsVisible());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(std::wstring(L"new"), implant.parameters.name);

    // The definition is exchanged whole; the one the step holds goes with it.
    ResetHistory();
    Vreo::Implants::ImplantDefinition* kept = implant.definition.get();
    auto* other = new Vreo::Implants::ImplantDefinition();
    other->name = L"other";
    HistoryManager::Instance().AddCommand(
        new HistoryCommandImplant(nullptr, HistoryCommandImplant::kDefinition, &document, &implant, other));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(other, implant.definition.get());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(kept, implant.definition.get());
    ResetHistory();

    // A removed implant the step still holds is freed with the step (checked
    // under the sanitizers); one put back is not.
    Implant* removed = document.implants.back();
    HistoryManager::Instance().AddCommand(new HistoryCommandImplant(
        nullptr, HistoryCommandImplant::kRemoved, &document, removed,
        static_cast<int32_t>(document.implants.size()) - 1));
    document.implants.pop_back();
    ResetHistory();
    EXPECT_EQ(2u, document.implants.size());
}

TEST_F(HistoryCommandSubjectsTest, ImplantTransformCarriesTheCentreAndRecordsWhenAsked)
{
    auto* implant = new Implant(&document);
    document.implants.push_back(implant);
    Vreo::Math::Matrix start;
    start.Translate(0.0f, 0.0f, 2.0f);
    implant->SetMatrix(start);
    implant->parameters.GetCurrentRotationCentre() = Point(1, 1, 2);
    struct Case
    {
        const char* name;
        Point shift; // m = translation by shift x the current transform
        bool record;
        Point centre;
        size_t steps;
    };
    const Case cases[] = {
        {"the current transform again", Point(), true, Point(1, 1, 2), 1},
        {"five along x, recorded", Point(5, 0, 0), true, Point(6, 1, 2), 1},
        {"five along x, not recorded", Point(5, 0, 0), false, Point(6, 1, 2), 0},
    };
    for (const Case& c : cases) {
        ResetHistory();
        implant->SetMatrix(start);
        implant->parameters.GetCurrentRotationCentre() = Point(1, 1, 2);
        Vreo::Math::Matrix m;
        m.Translate(c.shift.x, c.shift.y, c.shift.z);
        m.Multiply(implant->GetTransform());
        implant->Transform(m, c.record);
        const Point centre = implant->parameters.GetCurrentRotationCentre();
        EXPECT_NEAR(c.centre.x, centre.x, 1e-5f) << c.name;
        EXPECT_NEAR(c.centre.y, centre.y, 1e-5f) << c.name;
        EXPECT_NEAR(c.centre.z, centre.z, 1e-5f) << c.name;
        EXPECT_TRUE(m == implant->GetMatrix()) << c.name;
        EXPECT_EQ(c.steps, HistoryManager::Instance().GetUndoCount()) << c.name;
        if (c.steps == 0)
            continue;
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(start == implant->GetMatrix()) << c.name;
        EXPECT_TRUE(Point(1, 1, 2) == implant->parameters.GetCurrentRotationCentre()) << c.name;
    }
}

} // namespace
