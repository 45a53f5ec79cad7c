#pragma once

#include "layers/layercontainermodifier.h"
#include "layers/rgbaimagebuffer.h"

namespace Vreo {
namespace Layers {

// Turns one X-ray picture into a thin volume: a layer per picture row, the
// picture's columns reversed and extruded 80 voxels (20 mm) deep.
class LayerContainerXRayLoader : public LayerContainerModifier
{
public:
    // Copies the picture (format 0).
    void SetImage(const RgbaImageBuffer& image) { m_image.FromBuffer(image); }
    bool Execute(LayerContainer& container) override;

private:
    RgbaImageBuffer m_image{0};
};

} // namespace Layers
} // namespace Vreo
