/*
 * Turns a flat picture into a volume by stacking layers: picture row i becomes layer i, and each
 * pixel of that row is repeated along one row of the layer. The picture is the loader's own copy,
 * so it has to be set before Execute runs. An empty picture is refused before the container is
 * touched, while a later failure keeps the layers added so far.
 */
#include "layers/layercontainerxrayloader.h"

#include "layers/graybitmap.h"
#include "layers/layercontainer.h"
#include "utils/log.h"

namespace Vreo {
namespace Layers {

bool LayerContainerXRayLoader::Execute(LayerContainer& container)
{
    const uint32_t width = m_image.GetWidth();
    const uint32_t height = m_image.GetHeight();
    if (width == 0 || height == 0)
        return false;
    container.ClearLayers();
    container.SetVoxelSize(0.25f, 0.25f, 0.25f);
    constexpr uint32_t kDepth = 80;
    // Four bytes per pixel, of which only the first is read as the grey value.
    const uint8_t* pixels = m_image.GetData().data();
    for (uint32_t i = 0; i < height; ++i) {
        GrayBitmap* layer = container.AddLayer();
        // A volume with fewer layers than picture rows is no load.
        if (layer == nullptr || !layer->Resize(kDepth, width, 16)) {
            Log("LayerContainerDICOMLoader::Execute Create layer data error");
            container.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
            return false;
        }
        LayerSamples& samples = layer->GetSamples();
        const uint8_t* row = pixels + static_cast<size_t>(i) * width * 4;
        for (uint32_t j = 0; j < width; ++j) {
            // Reads the row from its right end, so j = 0 takes the last column. The result is
            // negative as an int and wraps modulo 65536 in the cast: grey 0 gives -32708, stored
            // as 32828, and grey 255 gives -31433, stored as 34103.
            const auto value = static_cast<uint16_t>(row[4 * static_cast<size_t>(width - 1 - j)] * 5 - 32708);
            std::fill(samples.begin() + static_cast<std::ptrdiff_t>(j * kDepth),
                      samples.begin() + static_cast<std::ptrdiff_t>((j + 1) * kDepth), value);
        }
    }
    container.UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
    return true;
}

} // namespace Layers
} // namespace Vreo
