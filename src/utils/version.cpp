#include "utils/version.h"

#include <QCoreApplication>

namespace Vreo {
namespace Utils {

std::wstring GetTranslatedProductName()
{
    return QCoreApplication::translate("QLabel", "Mirova").toStdWString();
}

} // namespace Utils
} // namespace Vreo
