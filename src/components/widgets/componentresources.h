#pragma once

namespace Vreo {
namespace Components {

// Registers the pictures of the components library (kept in a static
// library, so registered on first use); safe to call more than once.
void InitComponentResources();

} // namespace Components
} // namespace Vreo
