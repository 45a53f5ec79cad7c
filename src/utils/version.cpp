#include "utils/version.h"

#include <QCoreApplication>

namespace Vreo {
namespace Utils {

std::wstring GetTranslatedProductName()
{
    return QCoreApplication::translate("QLabel", "Mirova").toStdWString();
}

QString VersionText()
{
    const auto& v = kVersionNumbers;
    return QStringLiteral("%1.%2.%3_%4").arg(v[0]).arg(v[1]).arg(v[3]).arg(v[2]);
}

} // namespace Utils
} // namespace Vreo
