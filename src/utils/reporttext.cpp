#include "utils/reporttext.h"

namespace Vreo {
namespace Utils {

QString IntToReportText(int32_t value)
{
    if (value < 0)
        return QStringLiteral("-");
    return QString::number(value);
}

} // namespace Utils
} // namespace Vreo
