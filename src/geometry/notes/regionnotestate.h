#pragma once

#include "math/color.h"
#include "math/point.h"

#include <QDateTime>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Notes {

// The fields of a region note from its date to its shown flag, copied whole
// by its undo command.
struct RegionNoteState
{
    // Dated with the clock's date and time of day.
    RegionNoteState()
    {
        const QDateTime now = QDateTime::currentDateTime();
        year = now.date().year();
        month = now.date().month();
        day = now.date().day();
        hour = now.time().hour();
        minute = now.time().minute();
        second = now.time().second();
    }

    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    Math::Point position; // normalised view coordinates
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::wstring text;
    std::wstring header;
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;
    bool shown = false;
};

} // namespace Notes
} // namespace Vreo
