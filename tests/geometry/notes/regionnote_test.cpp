// Region notes: wrapping and cutting, the box and the hit test, the setters'
// undo steps and adding a note to a model.
#include "geometry/notes/regionnote.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DocumentTest;
using Vreo::History::HistoryManager;
using Vreo::Math::Color;
using Vreo::Math::Point;
using Vreo::Notes::RegionNote;
using Document = Vreo::Geometry::Geometry;

namespace {

// 7 pixels a character.
int SevenPerCharacter(const std::wstring& text)
{
    // A fixed width makes box sizes predictable without a font: a line of 10 characters measures
    // 70 pixels.
    return static_cast<int>(text.size()) * 7;
}

class RegionNoteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        // The width function is static and so shared by all documents. TearDown has to take it out
        // again, or later tests would measure with it.
        Document::SetTextWidthFunction(&SevenPerCharacter);
    }
    void TearDown() override
    {
        Document::SetTextWidthFunction(nullptr);
        ResetHistory();
    }
    static size_t Steps() { return HistoryManager::Instance().GetUndoCount(); }
};

std::vector<std::wstring> Split(const std::wstring& s)
{
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end; (end = s.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        lines.push_back(s.substr(start, end - start));
    // The rest after the last break is added even when it is empty, so "a\n" gives two lines and
    // an empty string gives one. The wrapping cases need this to see empty lines.
    lines.push_back(s.substr(start));
    return lines;
}

TEST_F(RegionNoteTest, WrappingAndCutting)
{
    const std::wstring a150(150, L'a');
    struct Case
    {
        const char* name;
        std::wstring header;
        std::wstring text;
        std::vector<std::wstring> wrapped;
        std::vector<std::wstring> cut;
    };
    const std::wstring w99(99, L'w');
    // Without a blank, text breaks after 99 characters and a header after 100, so 150 letters
    // become 99 + 51 or 100 + 50. A blank stays at the end of the line it closes. The wrapped text
    // keeps empty lines, including that of an empty header, while the cut lines drop them.
    const std::vector<Case> cases = {
        {"150 letters of text", L"", a150, {L"", std::wstring(99, L'a'), std::wstring(51, L'a')},
         {std::wstring(99, L'a'), std::wstring(51, L'a')}},
        {"150 letters of header", a150, L"t", {std::wstring(100, L'a'), std::wstring(50, L'a'), L"t"},
         {std::wstring(100, L'a'), std::wstring(50, L'a'), L"t"}},
        {"break after the last blank", L"h", L"word " + w99, {L"h", L"word ", w99}, {L"h", L"word ", w99}},
        {"blank lines skipped", L"h", L"one\n\ntwo", {L"h", L"one", L"", L"two"}, {L"h", L"one", L"two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegionNote note;
        note.header = c.header;
        note.text = c.text;
        // The wrapped text is one string with line breaks, the cut text already a list, so only
        // the first has to be split.
        EXPECT_EQ(c.wrapped, Split(note.GetWrappedText()));
        EXPECT_EQ(c.cut, note.GetCutLines());
    }
}

// A header with a blank early on: the break goes after the blank, behind the
// walk, so the run after it stays one line, cut at 105 with "..." appended
// when it has 105 characters or more.
TEST_F(RegionNoteTest, LinesOf105AndMoreGetDots)
{
    struct Case
    {
        size_t run;
        std::wstring last;
    };
    // The cases stand around the limit: 104 letters stay as they are, 105 get the dots though no
    // letter is lost, and 150 lose 45.
    const Case cases[] = {
        {104, std::wstring(104, L'b')},
        {105, std::wstring(105, L'b') + L"..."},
        {150, std::wstring(105, L'b') + L"..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        RegionNote note;
        note.header = std::wstring(10, L'a') + L" " + std::wstring(c.run, L'b');
        note.text = L"t";
        const std::vector<std::wstring> lines = note.GetCutLines();
        // Stops the test on a wrong count, since the lines are indexed right after.
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ(std::wstring(10, L'a') + L" ", lines[0]);
        EXPECT_EQ(c.last, lines[1]);
        EXPECT_EQ(L"t", lines[2]);
    }
    RegionNote empty;
    EXPECT_TRUE(empty.GetCutLines().empty());
}

TEST_F(RegionNoteTest, HiddenAtConstructionAndNotHitWithoutText)
{
    Document document(nullptr);
    RegionNote note(&document);
    EXPECT_FALSE(note.shown);
    EXPECT_EQ(&document, note.owner);
    note.text = L"text";
    // The point is the note's own start position, so only the hidden state can cause the miss.
    EXPECT_FALSE(note.HitTest(Point(), 200, 200));
    note.shown = true;
    // Now the note is shown and has a header, but without text it still must not be hit.
    note.text.clear();
    note.header = L"header only";
    EXPECT_FALSE(note.HitTest(Point(), 200, 200));
}

TEST_F(RegionNoteTest, HitBoxAgainstDrawnBox)
{
    RegionNote note;
    note.shown = true;
    note.header = L"Hdr";         // 21 px
    note.text = L"ten chars!"; // 70 px
    // The text fields were assigned directly, so the box is measured here before its size is read.
    // The wider line sets the width, 70 against 21, and both lines together give the height of 30.
    note.UpdateBox();
    EXPECT_EQ(70, note.boxWidth);
    EXPECT_EQ(30, note.boxHeight);
    // A view of 801 x 400: hw 400, the anchor of x = 0 at 400, y = 0 at 200.
    const int width = 801;
    const int height = 400;
    // The inverse of ToPixels for this view: pixel (480, 200) becomes (0.2, 0).
    const auto at = [&](int px, int py) { return Point((px - 400) / 400.0f, (py - 200) / 200.0f, 0); };
    struct Case
    {
        int x;
        int y;
        bool hit;
    };
    // The hit area reaches 10 px beyond the text on both sides, from 390 to 400 + 70 + 10 = 480.
    // In y it runs from 180, 20 px before the anchor, to 200 + 30 = 230. The limits themselves
    // still hit.
    const Case cases[] = {
        {400, 200, true},        {390, 200, true},  {389, 200, false}, {480, 200, true},
        {490, 200, false},       // 20 px right of the text: inside the drawn box, no hit
        {400, 180, true},        {400, 179, false}, {400, 230, true},  {400, 231, false},
    };
    // The small offset is at most 0.04 px. It keeps float rounding from dropping a point into the
    // neighbouring pixel at the limits.
    for (const Case& c : cases)
        EXPECT_EQ(c.hit, note.HitTest(at(c.x, c.y) + Point(0.0001f, 0.0001f, 0), width, height)) << c.x << " " << c.y;
    int ax = 0;
    int ay = 0;
    RegionNote::ToPixels(Point(1, 1, 0), width, height, ax, ay);
    EXPECT_EQ(800, ax);
    EXPECT_EQ(400, ay);
}

TEST_F(RegionNoteTest, SettersRecordOneStepEachOrNone)
{
    Document document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    // Indexing creates a default note under key 4, so the owner has to be set by hand.
    RegionNote& note = document.regions[4];
    note.owner = &document;
    note.text = L"old";
    note.year = 2015;
    note.month = 3;
    note.day = 7;
    // None of the setters below takes an hour; the undo checks at the end make sure it survives
    // them.
    note.hour = 9;
    note.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case
    {
        const char* name;
        std::function<void()> apply;
        size_t steps;
    };
    // The rows share one note and build on each other, so their order matters: "visible again"
    // records nothing only because the row before has shown the note. Alpha alone never counts as
    // a colour change, and the header and the unrecorded position change without a step. Six rows
    // record one, matching the six undos below.
    const std::vector<Case> cases = {
        {"colour, alpha only", [&] { note.SetColor(Color(0.5f, 0.5f, 0.5f, 0.2f)); }, 0},
        {"colour, same when truncated", [&] { note.SetColor(Color(0.5001f, 0.5f, 0.5f, 1.0f)); }, 0},
        {"colour", [&] { note.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f)); }, 1},
        {"header", [&] { note.SetText(L"new header"); }, 0},
        {"text and date unchanged", [&] { note.SetTextAndDate(L"old", 2015, 3, 7); }, 0},
        {"text", [&] { note.SetTextAndDate(L"new", 2015, 3, 7); }, 1},
        {"date", [&] { note.SetTextAndDate(L"new", 2016, 3, 7); }, 1},
        {"colour through the third setter", [&] { note.SetTextDateAndColor(L"new", 2016, 3, 7, Color(0, 1, 0, 1)); }, 1},
        {"third setter unchanged", [&] { note.SetTextDateAndColor(L"new", 2016, 3, 7, Color(0, 1, 0, 0.5f)); }, 0},
        {"position without record", [&] { note.SetPosition(Point(0.5f, 0.5f, 0), false); }, 0},
        {"position with record", [&] { note.SetPosition(Point(0.2f, 0.5f, 0), true); }, 1},
        {"visible", [&] { note.SetVisible(true); }, 1},
        {"visible again", [&] { note.SetVisible(true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Steps();
        c.apply();
        EXPECT_EQ(before + c.steps, Steps());
    }
    EXPECT_EQ(L"new header", note.header);
    EXPECT_EQ(2016, note.year);
    // Undo walks back: visible, position, colour and date, date, text, colour.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(note.shown);
    HistoryManager::Instance().Undo();
    // Back to 0.5, the position set without a record, since the step holds the state from just
    // before the recorded move.
    EXPECT_FLOAT_EQ(0.5f, note.position.x);
    HistoryManager::Instance().Undo();
    // Red returns from the first colour step, while the year stays 2016 because the third setter
    // was given the same date.
    EXPECT_FLOAT_EQ(1.0f, note.color.r);
    EXPECT_EQ(2016, note.year);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(2015, note.year);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(L"old", note.text);
    EXPECT_EQ(9, note.hour);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(0.5f, note.color.r);
    EXPECT_TRUE(note.header.empty()); // the whole state from before the first step
}

TEST_F(RegionNoteTest, PositionClampsOnlyTheLeftEdge)
{
    RegionNote note;
    note.SetPosition(Point(-3, 2, 5), false);
    // Only x below -1 is raised to -1; y and z pass unchanged, and x = 3 beyond the right edge is
    // kept as well.
    EXPECT_TRUE(note.position == Point(-1, 2, 5));
    note.SetPosition(Point(3, -3, 0), false);
    EXPECT_TRUE(note.position == Point(3, -3, 0));
}

TEST_F(RegionNoteTest, AddRegionNoteUntilTheKeysRunOut)
{
    Document document(nullptr);
    const uint8_t first = document.AddRegionNote(L"first", 2015, 3, 7, true, Color(1, 0, 0, 1));
    EXPECT_EQ(0, first);
    EXPECT_EQ(1u, Steps());
    EXPECT_EQ(21, document.parameters.interactionMode);
    const RegionNote& note = document.regions.at(first);
    EXPECT_EQ(&document, note.owner);
    EXPECT_FALSE(note.shown);
    EXPECT_EQ(L"first", note.text);
    EXPECT_EQ(2015, note.year);
    // Without a colour: the colour of the note of the highest key.
    const uint8_t second = document.AddRegionNote(L"second", 2015, 3, 8, false, Color(0, 0, 0, 1));
    EXPECT_EQ(1, second);
    EXPECT_EQ(1.0f, document.regions.at(second).color.r);
    EXPECT_EQ(0.0f, document.regions.at(second).color.g);
    EXPECT_EQ(second, document.parameters.currentRegionKey);
    // Undo takes it out again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(0u, document.regions.count(second));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(1u, document.regions.count(second));

    // Fills keys 0 to 254, overwriting the first note's text and leaving 255 free.
    for (int key = 0; key < 255; ++key)
        document.regions[static_cast<uint8_t>(key)].text = L"taken";
    const size_t steps = Steps();
    // Key 255 is not handed out. The 0 returned is also the key of the first note, so the
    // unchanged step count, text and size are what show that nothing was added.
    EXPECT_EQ(0, document.AddRegionNote(L"one too many", 2015, 3, 9, false, Color(0, 0, 0, 1)));
    EXPECT_EQ(steps, Steps());
    EXPECT_EQ(L"taken", document.regions.at(0).text);
    EXPECT_EQ(255u, document.regions.size());
}

} // namespace
