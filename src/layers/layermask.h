#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Layers {

class LayerMaskContainerObserver;

// What the mask command exchanges of a mask.
struct LayerMaskAppearance
{
    std::wstring name;
    std::array<float, 4> colour = {{1.0f, 0.0f, 0.0f, 0.5f}}; // red, green, blue, opacity
};

// One mask of a CT volume: its name and colour and the listeners it tells of
// its changes (the volume while the mask is in its list).
class LayerMask
{
public:
    LayerMask() = default;
    explicit LayerMask(LayerMaskAppearance look) : appearance(std::move(look)) {}
    LayerMask(const LayerMask&) = delete;
    LayerMask& operator=(const LayerMask&) = delete;
    virtual ~LayerMask() = default;

    // Appends a non-null listener (not owned).
    void AddObserver(LayerMaskContainerObserver* observer);
    void ClearObservers() { m_observers.clear(); }
    const std::vector<LayerMaskContainerObserver*>& GetObservers() const { return m_observers; }

    LayerMaskAppearance appearance;

private:
    std::vector<LayerMaskContainerObserver*> m_observers; // not owned
};

// The masks of a volume, in order; a mask in the list belongs to the list.
class LayerMaskContainer
{
public:
    size_t GetCount() const { return m_masks.size(); }
    // The mask at the index, or null.
    LayerMask* Get(size_t index) const { return index < m_masks.size() ? m_masks[index].get() : nullptr; }
    // The position of the mask, or -1.
    int IndexOf(const LayerMask* mask) const;
    // Inserts at the index, appending past the end (or at a negative index).
    void Insert(int index, std::unique_ptr<LayerMask> mask);
    // Takes the first occurrence of the mask out of the list; null when absent.
    std::unique_ptr<LayerMask> Remove(const LayerMask* mask);
    void Clear() { m_masks.clear(); }

private:
    std::vector<std::unique_ptr<LayerMask>> m_masks;
};

} // namespace Layers
} // namespace Vreo
