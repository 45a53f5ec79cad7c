#pragma once

#include "history/historycommand.h"
#include "layers/layermask.h"

#include <memory>

namespace Vreo {
namespace Layers {
class LayerContainer;
}
namespace History {
namespace Layers {

// Undo of a volume's masks: mode 0 exchanges a mask's name and colour with
// the copy; mode 1 puts the mask (then the command's) back into the list at
// the index and becomes 2; mode 2 takes it out again and becomes 1.
class HistoryCommandLayerMaskContainer : public HistoryCommand
{
public:
    static constexpr int kAppearance = 0;
    static constexpr int kInsert = 1;
    static constexpr int kRemove = 2;

    // In mode 1 the mask is out of the list and the command takes it.
    HistoryCommandLayerMaskContainer(HistorySet* owner, int mode, Vreo::Layers::LayerContainer* container,
                                     Vreo::Layers::LayerMask* mask, int index);
    // look: the name and colour to keep (copied), or null for the mask's own; index 0.
    HistoryCommandLayerMaskContainer(HistorySet* owner, int mode, Vreo::Layers::LayerContainer* container,
                                     Vreo::Layers::LayerMask* mask, const Vreo::Layers::LayerMaskAppearance* look);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    int GetMode() const { return m_mode; }

private:
    bool Acts() const { return m_container != nullptr && m_mode >= kAppearance && m_mode <= kRemove; }

    int m_mode;
    Vreo::Layers::LayerContainer* m_container; // not owned
    Vreo::Layers::LayerMask* m_mask;
    std::unique_ptr<Vreo::Layers::LayerMask> m_owned; // the mask while it is out of the list
    int m_index;
    Vreo::Layers::LayerMaskAppearance m_look;
};

} // namespace Layers
} // namespace History
} // namespace Vreo
