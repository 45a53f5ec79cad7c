/*
 * Looks layers up with find, so a key without a layer gives null and adds no empty entry to the
 * map.
 */
#include "geometry/implants/implantdefinition.h"

namespace Vreo {
namespace Implants {

const ImplantLayer* ImplantDefinition::GetLayer(int key) const
{
    const auto it = m_layers.find(key);
    return it != m_layers.end() ? it->second.get() : nullptr;
}

ImplantLayer* ImplantDefinition::GetLayer(int key)
{
    const auto it = m_layers.find(key);
    return it != m_layers.end() ? it->second.get() : nullptr;
}

} // namespace Implants
} // namespace Vreo
