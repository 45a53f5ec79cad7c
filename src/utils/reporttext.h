#pragma once

#include <QString>

#include <cstdint>

namespace Vreo {
namespace Utils {

// A count in a printed table: "-" for a negative value, else its digits.
QString IntToReportText(int32_t value);

} // namespace Utils
} // namespace Vreo
