#pragma once

#include <cstdint>

namespace Vreo {
namespace Components {

// The six panels of the custom view, each showing a model (in one of the view
// types), a picture or a note. The record keeps them in its own slot order:
// panel i of the screen uses slot PanelSlot(i). Copied whole.
struct CustomViewLayout
{
    static constexpr int kSlotCount = 6;
    static constexpr int32_t kModelPanel = 0;
    static constexpr int32_t kPicturePanel = 1;
    static constexpr int32_t kNotePanel = 2;
    static constexpr uint8_t kNoNote = 255;

    // The slot of the screen panel 0..5.
    static constexpr int PanelSlot(int panel)
    {
        constexpr int order[kSlotCount] = {0, 2, 1, 4, 5, 3};
        return order[panel];
    }

    // The first slot's picture index shares its storage with the first note
    // index (the stored form has no field of its own for it), so it reads as
    // that byte.
    int32_t GetPictureIndex(int slot) const { return slot == 0 ? noteIndexes[0] : pictureIndexes[slot - 1]; }
    void SetPictureIndex(int slot, int32_t index)
    {
        if (slot == 0)
            noteIndexes[0] = static_cast<uint8_t>(index);
        else
            pictureIndexes[slot - 1] = index;
    }

    // Every model panel that shows the model goes back to the first model.
    void RemoveModel(int32_t model)
    {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (panelKinds[slot] == kModelPanel && modelReferences[slot] == model)
                modelReferences[slot] = 0;
        }
    }

    int32_t panelKinds[kSlotCount] = {kModelPanel, kModelPanel, kModelPanel, kModelPanel, kModelPanel, kModelPanel};
    uint8_t noteIndexes[kSlotCount] = {kNoNote, kNoNote, kNoNote, kNoNote, kNoNote, kNoNote};
    // Slots 1 to 5 (slot 0: see GetPictureIndex).
    int32_t pictureIndexes[kSlotCount - 1] = {0, 0, 0, 0, 0};
    int32_t viewTypes[kSlotCount] = {3, 2, 0, 5, 4, 1};
    int32_t modelReferences[kSlotCount] = {0, 0, 0, 0, 0, 0};
};

} // namespace Components
} // namespace Vreo
