#pragma once

#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Images {

// The stored fields of a picture kept in the study, copied whole by its undo
// command: the encoded picture bytes and the texts and flags kept with them.
struct InternalImageState
{
    std::vector<uint8_t> bytes; // the encoded picture, the only stored pixel data
    int32_t number = -1;
    std::wstring name;
    std::wstring description;
    QDate date = QDate::currentDate();
    bool hasDate = true;
    bool calibrated = false;
    bool noseRight = false;
};

} // namespace Images
} // namespace Vreo
