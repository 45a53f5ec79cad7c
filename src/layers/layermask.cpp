/*
 * Keeps the ordered list of masks that owns its entries through unique pointers, and the listener
 * list of each mask. Removal hands ownership back to the caller, who can insert the same mask
 * again later. Neither step touches the mask's listeners.
 */
#include "layers/layermask.h"

#include <utility>

namespace Vreo {
namespace Layers {

void LayerMask::AddObserver(LayerMaskContainerObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

int LayerMaskContainer::IndexOf(const LayerMask* mask) const
{
    for (size_t i = 0; i < m_masks.size(); ++i) {
        if (m_masks[i].get() == mask)
            return static_cast<int>(i);
    }
    return -1;
}

void LayerMaskContainer::Insert(int index, std::unique_ptr<LayerMask> mask)
{
    if (!mask)
        return;
    // With 3 masks, index 1 puts the new one before the second, while 3 or -1 appends it.
    if (index < 0 || static_cast<size_t>(index) >= m_masks.size())
        m_masks.push_back(std::move(mask));
    else
        m_masks.insert(m_masks.begin() + index, std::move(mask));
}

std::unique_ptr<LayerMask> LayerMaskContainer::Remove(const LayerMask* mask)
{
    const int index = IndexOf(mask);
    if (index < 0)
        return nullptr;
    // Moved out first, since erasing the entry while it still owned the mask would destroy it.
    std::unique_ptr<LayerMask> out = std::move(m_masks[static_cast<size_t>(index)]);
    m_masks.erase(m_masks.begin() + index);
    return out;
}

} // namespace Layers
} // namespace Vreo
