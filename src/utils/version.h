#pragma once

#include <array>
#include <cstdint>
#include <string>

class QString;

namespace Vreo {
namespace Utils {

// The program version in the order of its four places.
constexpr std::array<uint32_t, 4> kVersionNumbers = {1u, 0u, 2020u, 10u};

// The untranslated product name: data folder, settings file, platform settings store.
constexpr wchar_t kProductFolderName[] = L"Mirova";

// The product name for display, translated in the context "QLabel".
std::wstring GetTranslatedProductName();

// The version as shown: places one, two and four, then three ("1.0.10_2020").
QString VersionText();

} // namespace Utils
} // namespace Vreo
