#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace App {

// The sample study: one model with an upper and a lower dental arch of about
// `trianglesPerArch` triangles each (horseshoe ridges with a bump per tooth),
// written through the study writer. False when the file cannot be written.
bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch = 300000);

// The colours of the two arches.
constexpr float kSampleUpperColor[3] = {0.93f, 0.86f, 0.72f};
constexpr float kSampleLowerColor[3] = {0.86f, 0.80f, 0.66f};

} // namespace App
} // namespace Vreo
