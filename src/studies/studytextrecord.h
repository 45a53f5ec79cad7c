#pragma once

#include <QDateTime>

#include <string>

namespace Vreo {
namespace Studies {

// Six texts and a time stamp that a study file may carry (chunk 0x1B70); the
// study keeps them and writes them back unchanged.
struct StudyTextRecord
{
    static constexpr int kTextCount = 6;

    std::wstring texts[kTextCount];
    QDateTime dateTime;
};

} // namespace Studies
} // namespace Vreo
