#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {

// Next colour of the cycle of 21 named colours that new objects and groups get.
// Writes the translated colour name into name and returns the colour packed as
// red + green * 256 + blue * 65536 (the form Color::FromRGB takes).
uint32_t GetNextObjectColor(std::wstring& name);

// The colour of a jaw's scan, in the same form: the first colour of the cycle
// for the upper jaw, the second for the lower, whatever came before.
uint32_t GetJawColor(bool lower, std::wstring& name);

} // namespace Utils
} // namespace Vreo
