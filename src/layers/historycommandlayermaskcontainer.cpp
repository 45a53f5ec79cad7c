#include "layers/historycommandlayermaskcontainer.h"

#include "layers/historycommandlayercontainer.h"
#include "layers/layercontainer.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Layers {

using Vreo::Layers::LayerMask;

HistoryCommandLayerMaskContainer::HistoryCommandLayerMaskContainer(HistorySet* owner, int mode,
                                                                   Vreo::Layers::LayerContainer* container,
                                                                   LayerMask* mask, int index)
    : HistoryCommand(owner), m_mode(mode), m_container(container), m_mask(mask), m_index(index)
{
    if (mode == kInsert)
        m_owned.reset(mask);
    else if (mode == kAppearance && mask != nullptr)
        m_look = mask->appearance;
}

HistoryCommandLayerMaskContainer::HistoryCommandLayerMaskContainer(HistorySet* owner, int mode,
                                                                   Vreo::Layers::LayerContainer* container,
                                                                   LayerMask* mask,
                                                                   const Vreo::Layers::LayerMaskAppearance* look)
    : HistoryCommandLayerMaskContainer(owner, mode, container, mask, 0)
{
    if (look != nullptr)
        m_look = *look;
}

void HistoryCommandLayerMaskContainer::Before()
{
    if (Acts())
        HistoryCommandLayerContainer::Mute(m_container);
}

void HistoryCommandLayerMaskContainer::Swap()
{
    if (!Acts() || m_mask == nullptr)
        return;
    switch (m_mode) {
    case kAppearance:
        std::swap(m_mask->appearance, m_look);
        break;
    case kInsert:
        if (m_owned) {
            m_mask->AddObserver(m_container);
            m_container->masks.Insert(m_index, std::move(m_owned));
            m_mode = kRemove;
        }
        break;
    case kRemove:
        if (std::unique_ptr<LayerMask> taken = m_container->masks.Remove(m_mask)) {
            taken->ClearObservers();
            m_owned = std::move(taken);
            m_mode = kInsert;
        }
        break;
    default:
        break;
    }
}

void HistoryCommandLayerMaskContainer::After()
{
    if (Acts())
        HistoryCommandLayerContainer::Unmute(m_container);
}

void HistoryCommandLayerMaskContainer::Discard()
{
    if (m_mode == kInsert)
        m_owned.reset();
}

} // namespace Layers
} // namespace History
} // namespace Vreo
