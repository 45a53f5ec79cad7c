#pragma once

#include "geometry/notes/regionnotestate.h"
#include "math/color.h"
#include "math/point.h"

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Notes {

// A note of a model: a header, a text, a colour, a date and time of day, an
// anchor in normalised view coordinates and a shown flag. The owner's note
// map holds it under a byte key; the mesh objects colour the faces of its
// region with its colour. The bodies that need the owner (the box, the hit
// test, drawing and the setters with undo) are in geometry/regionnote.cpp.
class RegionNote
{
public:
    // Dated now, hidden, white.
    explicit RegionNote(Geometry::Geometry* noteOwner = nullptr) : owner(noteOwner)
    {
        SetCreation(QDateTime::currentDateTime());
    }

    void SetCreation(const QDateTime& moment)
    {
        const QDate date = moment.date();
        const QTime time = moment.time();
        year = date.year();
        month = date.month();
        day = date.day();
        hour = time.hour();
        minute = time.minute();
        second = time.second();
    }

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    Math::Point position; // normalised view coordinates; z is only kept
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::wstring text;
    std::wstring header; // drawn above the text
    // The box around the lines, in pixels; 0 until computed.
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;
    bool shown = false; // not shown: not drawn, not hit, colours no faces
    Geometry::Geometry* owner = nullptr; // not owned
    // As last written by GetRegionNotes.
    uint8_t key = 0;
    int32_t modelIndex = 0;

    // Pixel width of one line of text.
    using TextWidthFunction = std::function<int(const std::wstring&)>;

    // The header, a line feed and the text, broken after 100 characters at
    // the last blank seen (or right there without one).
    std::wstring GetWrappedText() const
    {
        std::wstring s = header + L"\n" + text;
        size_t count = 0;
        size_t lastBlank = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == L'\n')
                count = lastBlank = 0;
            if (s[i] == L' ')
                lastBlank = i;
            if (++count < 100)
                continue;
            s.insert(lastBlank != 0 ? lastBlank + 1 : i + 1, 1, L'\n');
            count = 0;
        }
        return s;
    }

    // The non-empty lines of the wrapped text, each cut to 105 characters
    // ("..." after a line of exactly 105).
    std::vector<std::wstring> GetCutLines() const
    {
        std::vector<std::wstring> lines;
        const std::wstring s = GetWrappedText();
        size_t start = 0;
        while (start <= s.size()) {
            size_t end = s.find(L'\n', start);
            if (end == std::wstring::npos)
                end = s.size();
            std::wstring line = s.substr(start, std::min<size_t>(end - start, 105));
            if (line.size() == 105)
                line += L"...";
            if (!line.empty())
                lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    // 15 pixels a line, as wide as the widest line.
    void UpdateBox(const TextWidthFunction& width)
    {
        boxWidth = boxHeight = 0;
        for (const std::wstring& line : GetCutLines()) {
            boxWidth = std::max(boxWidth, width ? width(line) : 0);
            boxHeight += 15;
        }
    }
    // The same with the views' text width.
    void UpdateBox();

    // The note's anchor in window pixels (origin lower left) for a point in
    // normalised view coordinates.
    static void ToPixels(const Math::Point& p, int width, int height, int& px, int& py)
    {
        const auto hw = static_cast<float>(width / 2);
        const auto hh = static_cast<float>(height / 2);
        px = static_cast<int>(hw * p.x + hw);
        py = static_cast<int>(hh * p.y + hh);
    }

    // The cursor (normalised view coordinates) falls on the box of a shown
    // note with a text.
    bool HitTest(const Math::Point& cursor, int width, int height, const TextWidthFunction& textWidth)
    {
        if (!shown || text.empty())
            return false;
        if (boxWidth == 0 || boxHeight == 0)
            UpdateBox(textWidth);
        int ax = 0, ay = 0, px = 0, py = 0;
        ToPixels(position, width, height, ax, ay);
        ToPixels(cursor, width, height, px, py);
        return ax - 10 <= px && px <= ax + boxWidth + 10 && ay - 20 <= py && py <= ay + boxHeight;
    }
    bool HitTest(const Math::Point& cursor, int width, int height);

    // The shown note's box, fading from top to bottom, its outline and its
    // lines, in window pixels (origin lower left) of the current projection.
    void Draw(int width, int height);

    // The setters: each change that records undo is one undo step of its own
    // and tells the owner (region colours on, modified, repaint, components).
    void SetColor(const Math::Color& color);         // only when red, green or blue change
    void SetText(const std::wstring& newHeader);     // the header; no undo
    void SetTextAndDate(const std::wstring& newText, int32_t y, int32_t m, int32_t d);
    void SetTextDateAndColor(const std::wstring& newText, int32_t y, int32_t m, int32_t d, const Math::Color& c);
    void SetPosition(const Math::Point& point, bool record); // x below -1 becomes -1
    void SetVisible(bool visible);

    RegionNoteState GetState() const
    {
        RegionNoteState state;
        state.year = year;
        state.month = month;
        state.day = day;
        state.hour = hour;
        state.minute = minute;
        state.second = second;
        state.position = position;
        state.color = color;
        state.text = text;
        state.header = header;
        state.boxWidth = boxWidth;
        state.boxHeight = boxHeight;
        state.shown = shown;
        return state;
    }
    void SetState(const RegionNoteState& state)
    {
        year = state.year;
        month = state.month;
        day = state.day;
        hour = state.hour;
        minute = state.minute;
        second = state.second;
        position = state.position;
        color = state.color;
        text = state.text;
        header = state.header;
        boxWidth = state.boxWidth;
        boxHeight = state.boxHeight;
        shown = state.shown;
    }

private:
    void RecordState();
    void NotifyOwner(bool regionColors);
};

// The notes of a study (owned by their models), in ascending key order:
// the first model's when firstOnly, else the current model's when
// currentOnly, else every model's in list order (then with their model
// index). Each note's key is set. Empty without a study. In
// studies/study_regionnotes.cpp.
std::vector<RegionNote*> GetRegionNotes(Studies::Study* study, bool currentOnly, bool firstOnly);

} // namespace Notes
} // namespace Vreo
