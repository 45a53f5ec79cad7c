// ImplantDefinition: making and destroying its twelve layers.
#include "geometry/implants/implantdefinition.h"

namespace Vreo {
namespace Implants {

ImplantDefinition::ImplantDefinition()
{
    CreateLayers();
}

ImplantDefinition::~ImplantDefinition()
{
    DeleteLayers();
}

void ImplantDefinition::CreateLayers()
{
    // Clearing first lets this run again on a filled definition; layer pointers fetched earlier
    // are invalid afterwards.
    DeleteLayers();
    for (int key = 0; key < kLayerCount; ++key) {
        // Implant::Draw casts this layer to GuidingLayer to read its twin settings, so the key
        // needs the derived type.
        if (key == LayerGuide)
            m_layers[key] = std::make_unique<GuidingLayer>();
        else
            m_layers[key] = std::make_unique<ImplantLayer>();
    }
}

void ImplantDefinition::DeleteLayers()
{
    m_layers.clear();
}

} // namespace Implants
} // namespace Vreo
