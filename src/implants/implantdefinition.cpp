/*
 * Keeps layers in a map by key, where a lookup adds no entry and storing copies the given layer.
 */
#include "implants/implantdefinition.h"

namespace Vreo {
namespace Implants {

ImplantDefinition::~ImplantDefinition() = default;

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

void ImplantDefinition::SetLayer(int key, const ImplantLayer& layer)
{
    if (key < 0 || key >= kLayerCount)
        return;
    // The layer held before is destroyed, so pointers GetLayer gave for this key become invalid.
    m_layers[key] = std::make_unique<ImplantLayer>(layer);
}

} // namespace Implants
} // namespace Vreo
