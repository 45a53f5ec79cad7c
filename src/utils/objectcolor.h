#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {

// Next colour of the cycle of 21 named colours that new objects and groups get.
// Writes the translated colour name into name and returns the colour packed as
// red + green * 256 + blue * 65536 (the form Color::FromRGB takes).
uint32_t GetNextObjectColor(std::wstring& name);

} // namespace Utils
} // namespace Vreo
