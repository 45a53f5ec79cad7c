#pragma once

#include "history/historycommand.h"
#include "layers/layercontainerparameters.h"

#include <memory>

namespace Vreo {
namespace Layers {
class LayerContainer;
}
namespace History {
namespace Layers {

// Undo of a CT volume: mode 0 exchanges the view parameters with the copy;
// modes 1 to 3 mirror left-right, reverse the layers, mirror top-bottom, each
// its own inverse.
class HistoryCommandLayerContainer : public HistoryCommand
{
public:
    static constexpr int kParameters = 0;
    static constexpr int kMirrorLeftRight = 1;
    static constexpr int kReverseLayers = 2;
    static constexpr int kMirrorFrontBack = 3;

    // parameters: the record to keep in mode 0 (copied), or null for the container's own.
    HistoryCommandLayerContainer(HistorySet* owner, int mode, Vreo::Layers::LayerContainer* container,
                                 const Vreo::Layers::LayerContainerParameters* parameters);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override {}

    int GetMode() const { return m_mode; }

    // The framing of every volume command: the volume's own counter raised
    // before a step, lowered after it; back at zero the observers hear of the
    // components, the layers and the ranges.
    static void Mute(Vreo::Layers::LayerContainer* container);
    static void Unmute(Vreo::Layers::LayerContainer* container);
    static void NotifyStep(Vreo::Layers::LayerContainer* container);

private:
    int m_mode;
    Vreo::Layers::LayerContainer* m_container; // not owned
    std::unique_ptr<Vreo::Layers::LayerContainerParameters> m_parameters;
};

} // namespace Layers
} // namespace History
} // namespace Vreo
