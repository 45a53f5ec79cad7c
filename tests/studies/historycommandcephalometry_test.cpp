// The undo command of a study's cephalometry: each kind of change is undone,
// redone and undone again on the current analysis, and the model is redrawn.
#include "studies/historycommandcephalometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include "recordingstudyobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Cephalometry::CephalometryPoint;
using Vreo::Cephalometry::CephalometryHelpLine;
using Vreo::Cephalometry::CephalometryContour;
using Vreo::History::HistoryCommand;
using Vreo::History::HistoryManager;
using Vreo::History::Cephalometry::HistoryCommandCephalometry;
using Vreo::Images::InternalImage;
using Vreo::Math::Point;
using Vreo::Studies::Study;
using Command = HistoryCommandCephalometry;

namespace {

// The model document that owns the analysis; null without one.
Vreo::Geometry::Geometry* DocumentOf(const Cephalometry& c)
{
    // The cast gives null for an owner of another class as well as for a missing one, which is why
    // Describe checks the result before reading through it.
    return dynamic_cast<Vreo::Geometry::Geometry*>(c.owner);
}

// The x value serves as the point's mark in Describe, next to its name; y is fixed at 1 so that a
// dragged point is told apart from one that stayed.
CephalometryPoint PointNamed(const wchar_t* name, float x)
{
    CephalometryPoint p;
    p.name = name;
    p.position = Point(x, 1.0f, 0.0f);
    p.placed = true;
    return p;
}

// The points keep their default positions; a contour is recognised by the x of its ring and by how
// many points it has.
CephalometryContour ContourAt(float x, int points)
{
    CephalometryContour c;
    c.ringCentre = Point(x, 0.0f, 0.0f);
    c.points.resize(static_cast<size_t>(points));
    return c;
}

CephalometryHelpLine HelpLineNamed(const wchar_t* text)
{
    CephalometryHelpLine line;
    line.text = text;
    line.firstEnd = true;
    return line;
}

void Fill(Cephalometry& c, const wchar_t* tag)
{
    c.name = tag;
    c.currentPointIndex = 1;
    c.points = {PointNamed(L"S", 1.0f), PointNamed(L"N", 2.0f), PointNamed(L"A", 3.0f)};
    c.contours = {ContourAt(10.0f, 2), ContourAt(20.0f, 3), ContourAt(30.0f, 4)};
    c.helpLines = {HelpLineNamed(L"first"), HelpLineNamed(L"second")};
}

// Everything the commands change, written out for comparison.
std::string Describe(const Study& study)
{
    // The analysis is looked up through the study each time, since an undo of the whole analysis
    // may replace the object. A missing one gives a text of its own, so its removal can be
    // compared like any other change.
    const Cephalometry* c = study.CurrentCephalometry();
    if (c == nullptr)
        return "none";
    std::wostringstream out;
    out << c->name << L" current " << c->currentPointIndex << L" points";
    for (const CephalometryPoint& p : c->points)
        out << L' ' << p.name << L'@' << p.position.x;
    // Height, depth and the placed flag come in a second pass, after the names with their x
    // values. Without them a drag within the picture, which changes y and z, would go unnoticed.
    for (const CephalometryPoint& p : c->points)
        out << L' ' << p.position.y << L',' << p.position.z << (p.placed ? L"+" : L"-");
    out << L" contours";
    for (const CephalometryContour& s : c->contours) {
        out << L' ' << s.ringCentre.x << L'/' << s.points.size();
        for (const CephalometryContour::ContourPoint& p : s.points)
            out << L':' << p.position.y;
    }
    out << L" current contour " << c->currentContourIndex;
    out << L" help";
    for (const CephalometryHelpLine& h : c->helpLines)
        out << L' ' << h.text << L'(' << h.first.y << L',' << h.second.y << L')';
    out << L" current line " << c->currentHelpLineIndex << (c->moveAlongHelpLine ? L" along" : L" free");
    // The compared analysis is told by its name, so it needs a name that differs from the word
    // used for null.
    const Cephalometry* compared = DocumentOf(*c) != nullptr ? DocumentOf(*c)->compareCephalometry : nullptr;
    out << L" compared " << (compared != nullptr ? compared->name : L"none");
    const std::wstring text = out.str();
    // Each wide character is cut to a narrow one. That loses nothing for the plain ASCII names
    // used here, but other characters could make two different texts look equal.
    return std::string(text.begin(), text.end());
}

// The commands under test reach the analysis through the study's current index and not through a
// pointer, so the fixture makes that index lead to its own picture. The observer writes the
// study's notifications to the journal, where the tests look for the redraw.
class HistoryCommandCephalometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StudyTest::ResetHistory();
        model = study.GetWorkingModel().get();
        ASSERT_NE(nullptr, model);
        picture = new InternalImage(-1);
        picture->AddObserver(model);
        model->pictures.push_back(picture);
        const std::vector<InternalImage*> list = study.CephalometryPictureList();
        const auto found = std::find(list.begin(), list.end(), picture);
        ASSERT_NE(list.end(), found);
        study.load.currentCephalometryIndex = static_cast<int32_t>(found - list.begin());
        picture->cephalometry = std::make_unique<Cephalometry>(model);
        Fill(*picture->cephalometry, L"old");
        study.AddObserver(&observer);
    }
    void TearDown() override { StudyTest::ResetHistory(); }

    // Needs a current analysis, as the result is dereferenced unchecked; it must not be called
    // once an edit has removed the analysis.
    Cephalometry& Live() { return *study.CurrentCephalometry(); }
    // The model shows the picture as its X-ray.
    void ShowAsXRay() { model->parameters.sideXRayIndex = static_cast<int32_t>(model->pictures.size()) - 1; }

    Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    InternalImage* picture = nullptr;
    // Declared before the observer, which is constructed with it.
    StudyTest::Journal journal;
    StudyTest::RecordingStudyObserver observer{"study", journal};
};

struct Case
{
    const char* name;
    // Recorded after the edit (an element put in), not before it.
    bool recordAfter;
    // Builds the command from the state at the time of the call. A change that overwrites
    // something has to be recorded first, while the old value is still there to be kept.
    std::function<HistoryCommand*(Study&, Cephalometry&)> record;
    // The picture is passed along with the analysis because two of the edits replace or drop the
    // analysis itself, which only its holder can do.
    std::function<void(InternalImage&, Cephalometry&)> edit;
};

TEST_F(HistoryCommandCephalometryTest, EveryKindOfChangeIsUndoneAndRedone)
{
    // The tracing of another picture: only pointed to, never owned.
    Cephalometry compared(model);
    // The name is what Describe prints for the compared analysis. The object is declared outside
    // the loop so that it outlives the commands that point to it.
    compared.name = L"other";
    const std::vector<Case> cases = {
        {"current point", false,
         [](Study& s, Cephalometry& c) { return new Command(nullptr, Command::kCurrentPoint, &s, c.currentPointIndex); },
         [](InternalImage&, Cephalometry& c) { c.currentPointIndex = 2; }},
        {"one point record", false,
         [](Study& s, Cephalometry& c) { return new Command(nullptr, Command::kPoint, &s, c.points[1], 1); },
         [](InternalImage&, Cephalometry& c) { c.points[1] = PointNamed(L"Moved", 9.0f); }},
        {"point list", false,
         [](Study& s, Cephalometry& c) { return new Command(nullptr, Command::kPointList, &s, c.points); },
         [](InternalImage&, Cephalometry& c) { c.points = {PointNamed(L"Only", 5.0f)}; }},
        {"whole analysis replaced", false,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kWhole, &s); },
         [](InternalImage& t, Cephalometry& c) {
             // The owner is read before the assignment destroys the old analysis. From then on c
             // refers to a dead object, so the lines below go through t.
             t.cephalometry = std::make_unique<Cephalometry>(c.owner);
             Fill(*t.cephalometry, L"new");
             t.cephalometry->helpLines.clear();
         }},
        {"whole analysis removed", false,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kWhole, &s); },
         [](InternalImage& t, Cephalometry&) { t.cephalometry.reset(); }},
        {"contour removed", false,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kContourRemoved, &s, 1); },
         [](InternalImage&, Cephalometry& c) { c.contours.erase(c.contours.begin() + 1); }},
        {"contour added", true,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kContourAdded, &s, 0); },
         [](InternalImage&, Cephalometry& c) {
             // Put in at index 0, the same index the command is given. Undo has to take out just
             // this contour, and redo has to bring it back with its ring at x = 5 and its single
             // point.
             c.contours.insert(c.contours.begin(), ContourAt(5.0f, 1));
         }},
        {"help line removed", false,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kHelpLineRemoved, &s, 0); },
         [](InternalImage&, Cephalometry& c) { c.helpLines.erase(c.helpLines.begin()); }},
        {"help line added", true,
         [](Study& s, Cephalometry&) { return new Command(nullptr, Command::kHelpLineAdded, &s, 2); },
         [](InternalImage&, Cephalometry& c) { c.helpLines.push_back(HelpLineNamed(L"third")); }},
        {"help line choice", false,
         [](Study& s, Cephalometry& c) {
             // Line and direction are chosen together, so they travel as a pair, with the flag
             // written as 1 or 0, and come back in one step.
             return new Command(nullptr, Command::kHelpLineChoice, &s,
                                std::make_pair(c.currentHelpLineIndex, c.moveAlongHelpLine ? 1 : 0));
         },
         [](InternalImage&, Cephalometry& c) {
             c.currentHelpLineIndex = 1;
             c.moveAlongHelpLine = true;
         }},
        {"compare cephalometry", false,
         [](Study&, Cephalometry& c) { return new Command(nullptr, Command::kCompare, DocumentOf(c)); },
         [&compared](InternalImage&, Cephalometry& c) { DocumentOf(c)->compareCephalometry = &compared; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StudyTest::ResetHistory();
        // Each case starts from a fresh analysis. The history is emptied first, so no command of
        // the previous case is left when its analysis goes.
        picture->cephalometry = std::make_unique<Cephalometry>(model);
        Fill(*picture->cephalometry, L"old");
        model->compareCephalometry = nullptr;
        const std::string before = Describe(study);
        HistoryCommand* command = nullptr;
        if (!k.recordAfter)
            command = k.record(study, Live());
        // Live() is evaluated before the edit runs, so the reference is valid at the start even
        // for the edits that destroy the analysis.
        k.edit(*picture, Live());
        if (k.recordAfter)
            command = k.record(study, Live());
        const std::string after = Describe(study);
        // Without a visible change, the comparisons below would also pass for a command that does
        // nothing.
        ASSERT_NE(before, after);
        HistoryManager::Instance().AddCommand(command);

        // Emptied so that the redraw entries found below can only come from the undo and not from
        // the setup or the edit.
        journal.clear();
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, Describe(study));
        // The model is redrawn after the swap.
        EXPECT_NE(journal.end(), std::find(journal.begin(), journal.end(), "study:UpdateComponents"));
        EXPECT_NE(journal.end(), std::find(journal.begin(), journal.end(), "study:GeometryObjectsRepaint"));
        HistoryManager::Instance().Redo();
        EXPECT_EQ(after, Describe(study));
        // The second undo shows that redo stored the old state again: a command that gave up its
        // data on the first exchange would pass up to here and then fail. It also leaves the
        // compare pointer null before the compared analysis goes out of scope.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, Describe(study));
    }
    // Dropping the steps leaves the compared tracing alone.
    StudyTest::ResetHistory();
    EXPECT_EQ(L"other", compared.name);
}

// The model's drags of the cephalometric elements record through the study's
// commands: one step per drag, one undo restores.
TEST_F(HistoryCommandCephalometryTest, CephalometricDragsOfTheModelAreOneUndoStep)
{
    // Which fields count depends on kind and mode: kind 9 uses index in mode 0, but line and
    // element in mode 33, where 1 and 2 mean contours[1].points[2]. Kind 11 uses line for the help
    // line.
    struct DragCase
    {
        const char* name;
        int32_t kind, mode, index, line, element;
        Point hit;
        size_t steps;
    };
    const DragCase cases[] = {
        {"current point", 9, 0, 1, 0, 0, Point(0, 5, 6), 1},
        {"a point at the origin is no hit", 9, 0, 1, 0, 0, Point(0.0001f, 0, 0), 0},
        {"mode 34 moves no point", 9, 34, 1, 0, 0, Point(0, 5, 6), 0},
        {"point past the list", 9, 0, 7, 0, 0, Point(0, 5, 6), 0},
        {"soft-tissue point", 9, 33, 0, 1, 2, Point(0, 5, 6), 1},
        {"soft-tissue point past its contour", 9, 33, 0, 1, 3, Point(0, 5, 6), 0},
        {"help line's first end", 11, 0, 0, 1, 0, Point(0, 5, 6), 1},
        {"help line past the list", 11, 0, 0, 2, 0, Point(0, 5, 6), 0},
    };
    // The picture becomes the model's X-ray as well as the study's current one, so the drag and
    // the undo work on the same analysis.
    ShowAsXRay();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        StudyTest::ResetHistory();
        picture->cephalometry = std::make_unique<Cephalometry>(model);
        Fill(*picture->cephalometry, L"old");
        const std::string before = Describe(study);
        model->drag.kind = c.kind;
        model->drag.index = c.index;
        model->drag.line = c.line;
        model->drag.element = c.element;
        model->parameters.interactionMode = c.mode;
        Vreo::Math::GeometryObjectPoint hit;
        // Two moves make up the drag, first to (0, 2.5, 3) and then to (0, 5, 6). The element must
        // end at the last hit, not at the sum (0, 7.5, 9), and both moves together must give one
        // step.
        hit.point = c.hit * 0.5f;
        model->DragCephalometryOnPicture(hit);
        hit.point = c.hit;
        model->DragCephalometryOnPicture(hit);
        // Closes the drag, so that its step is in the history before the count is read.
        model->CommitPendingHistory();
        EXPECT_EQ(c.steps, HistoryManager::Instance().GetUndoCount());
        const Cephalometry& live = Live();
        if (c.steps != 0) {
            // The kind is asked first, because the help line case also runs in mode 0 and would
            // otherwise be read as a point.
            const Point moved = c.kind == 11 ? live.helpLines[1].first
                                : c.mode == 33 ? live.contours[1].points[2].position
                                               : live.points[1].position;
            EXPECT_EQ(c.hit.y, moved.y);
            EXPECT_EQ(c.hit.z, moved.z);
            if (c.kind == 11) {
                // Dragging an element also makes its line the current one; the same holds for the
                // contour below. Describe includes both indices, so the undo has to restore them
                // along with the position.
                EXPECT_EQ(1, live.currentHelpLineIndex);
            }
            if (c.mode == 33) {
                EXPECT_EQ(1, live.currentContourIndex);
            }
        } else {
            EXPECT_EQ(before, Describe(study));
        }
        // Also called where no step was recorded: undo on an empty history must leave the analysis
        // as it is.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, Describe(study));
    }
}

TEST_F(HistoryCommandCephalometryTest, NothingHappensWithoutACurrentAnalysis)
{
    // With an analysis in place, undoing these two would take out contour 0 and swap the three
    // points for an empty list. An unchanged description therefore proves that neither command
    // touched anything.
    HistoryManager::Instance().AddCommand(new Command(nullptr, Command::kContourAdded, &study, 0));
    HistoryManager::Instance().AddCommand(new Command(nullptr, Command::kPointList, &study, std::vector<CephalometryPoint>{}));
    const std::string before = Describe(study);
    study.load.currentCephalometryIndex += 5; // no picture there
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    // The index is put back before the comparison, as Describe would find no analysis at the
    // shifted one.
    study.load.currentCephalometryIndex -= 5;
    EXPECT_EQ(before, Describe(study));
}

} // namespace
