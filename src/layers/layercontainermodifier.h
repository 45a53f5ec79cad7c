#pragma once

namespace Vreo {
namespace Layers {

class LayerContainer;

// Something that fills a CT volume: the DICOM series loader and the X-ray loader.
class LayerContainerModifier
{
public:
    virtual bool Execute(LayerContainer& container) = 0;
    virtual ~LayerContainerModifier() = default;
};

} // namespace Layers
} // namespace Vreo
