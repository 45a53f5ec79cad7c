#pragma once

#include "math/color.h"
#include "math/point.h"
#include "notes/regionnotestate.h"

#include <QDateTime>

#include <algorithm>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vreo {
namespace Notes {

// A note anchored on a region of a model's faces, found by its byte key. The
// mesh objects colour the faces of a shown note's region with its colour.
class RegionNote
{
public:
    // Stamped with the moment of construction.
    RegionNote() { SetCreation(QDateTime::currentDateTime()); }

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

    // Creation date and time.
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    Math::Point position; // normalised view coordinates
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f}; // red, green and blue are used
    std::wstring text;
    std::wstring heading; // drawn above the text
    bool shown = true;    // not shown: not drawn, colours no faces

    // Pixel width of one line of text.
    using TextWidthFunction = std::function<int(const std::wstring&)>;

    // The box around the lines, in pixels; 0 until UpdateBox.
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;

    // The heading, a line feed and the text, broken after 100 characters at
    // the last blank seen (or right there without one).
    std::wstring GetWrappedText() const
    {
        std::wstring s = heading + L"\n" + text;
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

    RegionNoteState GetState() const { return RegionNoteState{position, color, text, heading, shown}; }
    void SetState(const RegionNoteState& state)
    {
        position = state.position;
        color = state.color;
        text = state.text;
        heading = state.heading;
        shown = state.shown;
    }
};

} // namespace Notes
} // namespace Vreo
