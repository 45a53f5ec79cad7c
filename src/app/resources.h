#pragma once

namespace Vreo {
namespace App {

// Registers the program's resources (style sheets, icons, splash, languages);
// the library is static, so nothing does it by itself. Safe to call again.
void InitResources();

} // namespace App
} // namespace Vreo
