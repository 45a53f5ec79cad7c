#include "layers/historycommandlayercontainer.h"

#include "layers/layercontainer.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Layers {

HistoryCommandLayerContainer::HistoryCommandLayerContainer(HistorySet* owner, int mode,
                                                           Vreo::Layers::LayerContainer* container,
                                                           const Vreo::Layers::LayerContainerParameters* parameters)
    : HistoryCommand(owner), m_mode(mode), m_container(container)
{
    if (mode == kParameters && container != nullptr)
        m_parameters = std::make_unique<Vreo::Layers::LayerContainerParameters>(
            parameters != nullptr ? *parameters : container->parameters);
}

void HistoryCommandLayerContainer::Mute(Vreo::Layers::LayerContainer* container)
{
    if (container != nullptr)
        container->Increment();
}

void HistoryCommandLayerContainer::Unmute(Vreo::Layers::LayerContainer* container)
{
    if (container == nullptr)
        return;
    container->Decrement();
    if (container->GetUpdateCount() == 0)
        NotifyStep(container);
}

void HistoryCommandLayerContainer::NotifyStep(Vreo::Layers::LayerContainer* container)
{
    for (Vreo::Layers::LayerContainerObserver* observer : container->GetObservers()) {
        observer->UpdateComponents();
        observer->LayersChanged();
        observer->LayersRangeChanged();
    }
}

void HistoryCommandLayerContainer::Before()
{
    if (m_mode >= kParameters && m_mode <= kMirrorFrontBack)
        Mute(m_container);
}

void HistoryCommandLayerContainer::Swap()
{
    if (m_container == nullptr)
        return;
    switch (m_mode) {
    case kParameters:
        if (m_parameters)
            std::swap(m_container->parameters, *m_parameters);
        break;
    case kMirrorLeftRight:
        m_container->MirrorLeftRight();
        break;
    case kReverseLayers:
        m_container->ReverseLayerOrder();
        break;
    case kMirrorFrontBack:
        m_container->MirrorFrontBack();
        break;
    default:
        break;
    }
}

void HistoryCommandLayerContainer::After()
{
    if (m_container == nullptr || m_mode < kParameters || m_mode > kMirrorFrontBack)
        return;
    m_container->Decrement();
    if (m_container->GetUpdateCount() != 0)
        return;
    if (m_mode != kParameters)
        m_container->MasksModified();
    NotifyStep(m_container);
}

} // namespace Layers
} // namespace History
} // namespace Vreo
