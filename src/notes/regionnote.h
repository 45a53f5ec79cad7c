#pragma once

#include "math/color.h"
#include "math/point.h"
#include "notes/regionnotestate.h"

#include <QDateTime>

#include <cstdint>
#include <string>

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
