#include "arches/arch.h"

namespace Vreo {
namespace Arches {

Arch::~Arch() = default;

} // namespace Arches
} // namespace Vreo
