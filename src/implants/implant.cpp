/*
 * Creates an implant with its definition already allocated, so Generate answers true from
 * construction on.
 */
#include "implants/implant.h"

namespace Vreo {
namespace Implants {

ImplantDefinition::~ImplantDefinition() = default;

Implant::Implant(Geometry::Geometry* owner) : definition(std::make_unique<ImplantDefinition>()), m_owner(owner)
{
}

Implant::~Implant() = default;

} // namespace Implants
} // namespace Vreo
