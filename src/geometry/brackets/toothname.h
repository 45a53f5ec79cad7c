#pragma once

#include <QString>

namespace Vreo {
namespace Brackets {

// The tabs' name of a tooth index: quadrant (index / 8) + 1 and position
// (index % 8) + 1, "11".."48"; "none" outside 0..31.
inline QString GetToothName(int toothIndex)
{
    if (toothIndex < 0 || toothIndex > 31)
        return QStringLiteral("none");
    return QString::number(toothIndex / 8 + 1) + QString::number(toothIndex % 8 + 1);
}

} // namespace Brackets
} // namespace Vreo
