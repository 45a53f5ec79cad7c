#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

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
    static constexpr uint8_t kNewestNote = 254;
    static constexpr uint8_t kNoNote = 255;
    static constexpr int32_t kNoPicture = -1;
    // Chunk sizes: with and without the model indexes.
    static constexpr int kPayloadSize = 6 * 4 + 6 + 6 * 4 + 6 * 4 + 6 * 4;
    static constexpr int kOldPayloadSize = kPayloadSize - 6 * 4;

    // The slot of the screen panel 0..5, -1 for any other number.
    static constexpr int PanelSlot(int panel)
    {
        constexpr int order[kSlotCount] = {0, 2, 1, 4, 5, 3};
        return panel >= 0 && panel < kSlotCount ? order[panel] : -1;
    }

    int32_t GetPictureIndex(int slot) const { return pictureIndexes[slot]; }
    void SetPictureIndex(int slot, int32_t index) { pictureIndexes[slot] = index; }

    // Panel-numbered access (0..5 clockwise from the top left). Other numbers
    // change nothing and read 0.
    void SetModel(int panel, int32_t viewType, int32_t model)
    {
        const int slot = PanelSlot(panel);
        if (slot < 0)
            return;
        panelKinds[slot] = kModelPanel;
        viewTypes[slot] = viewType;
        modelReferences[slot] = model;
    }
    void SetNote(int panel, uint8_t note, int32_t model)
    {
        const int slot = PanelSlot(panel);
        if (slot < 0)
            return;
        panelKinds[slot] = kNotePanel;
        noteIndexes[slot] = note;
        modelReferences[slot] = model;
    }
    void SetPicture(int panel, int32_t picture)
    {
        const int slot = PanelSlot(panel);
        if (slot < 0)
            return;
        panelKinds[slot] = kPicturePanel;
        pictureIndexes[slot] = picture;
    }
    int32_t GetModel(int panel) const { return Read(modelReferences, panel); }
    uint8_t GetNote(int panel) const
    {
        const int slot = PanelSlot(panel);
        return slot < 0 ? 0 : noteIndexes[slot];
    }
    int32_t GetKind(int panel) const { return Read(panelKinds, panel); }
    int32_t GetPicture(int panel) const { return Read(pictureIndexes, panel); }
    int32_t GetViewType(int panel) const { return Read(viewTypes, panel); }

    // A deleted note: panels showing it fall back to the oldest note.
    void RemoveNoteIndex(uint8_t note)
    {
        for (uint8_t& index : noteIndexes)
            if (index == note)
                index = kNoNote;
    }
    void RemovePictureIndex(int32_t picture)
    {
        for (int32_t& index : pictureIndexes)
            if (index == picture)
                index = kNoPicture;
    }

    // A model left the study's list: panels on it show the first model again,
    // later indexes move down with the list.
    void RemoveModel(int32_t model)
    {
        constexpr int32_t resetTypes[kSlotCount] = {3, 0, 2, 4, 1, 5};  // by slot
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (modelReferences[slot] == model) {
                panelKinds[slot] = kModelPanel;
                modelReferences[slot] = 0;
                viewTypes[slot] = resetTypes[slot];
            } else if (modelReferences[slot] > model) {
                --modelReferences[slot];
            }
        }
    }

    // The stored chunk bytes (little endian). The word after the note bytes is
    // the first slot's picture number when that panel shows a picture, else its
    // note byte; either way it reads back as the picture number.
    std::vector<uint8_t> ToPayload() const
    {
        std::vector<uint8_t> bytes;
        bytes.reserve(kPayloadSize);
        for (int32_t kind : panelKinds)
            PutWord(bytes, kind);
        bytes.insert(bytes.end(), noteIndexes, noteIndexes + kSlotCount);
        PutWord(bytes, panelKinds[0] == kPicturePanel ? pictureIndexes[0] : int32_t(noteIndexes[0]));
        for (int slot = 1; slot < kSlotCount; ++slot)
            PutWord(bytes, pictureIndexes[slot]);
        for (int32_t type : viewTypes)
            PutWord(bytes, type);
        for (int32_t model : modelReferences)
            PutWord(bytes, model);
        return bytes;
    }
    // Fills the record from either chunk size; false (record unchanged) for others.
    bool FromPayload(const uint8_t* data, size_t size)
    {
        if (size != size_t(kPayloadSize) && size != size_t(kOldPayloadSize))
            return false;
        CustomViewLayout read;
        const uint8_t* p = data;
        for (int32_t& kind : read.panelKinds)
            kind = GetWord(p);
        std::memcpy(read.noteIndexes, p, kSlotCount);
        p += kSlotCount;
        for (int32_t& picture : read.pictureIndexes)
            picture = GetWord(p);
        for (int32_t& type : read.viewTypes)
            type = GetWord(p);
        if (size == size_t(kPayloadSize))
            for (int32_t& model : read.modelReferences)
                model = GetWord(p);
        *this = read;
        return true;
    }

    int32_t panelKinds[kSlotCount] = {kModelPanel, kModelPanel, kModelPanel, kModelPanel, kModelPanel, kModelPanel};
    uint8_t noteIndexes[kSlotCount] = {kNoNote, kNoNote, kNoNote, kNoNote, kNoNote, kNoNote};
    int32_t pictureIndexes[kSlotCount] = {kNoPicture, kNoPicture, kNoPicture, kNoPicture, kNoPicture, kNoPicture};
    int32_t viewTypes[kSlotCount] = {3, 2, 0, 5, 4, 1};
    int32_t modelReferences[kSlotCount] = {0, 0, 0, 0, 0, 0};

private:
    static int32_t Read(const int32_t (&values)[kSlotCount], int panel)
    {
        const int slot = PanelSlot(panel);
        return slot < 0 ? 0 : values[slot];
    }
    static void PutWord(std::vector<uint8_t>& bytes, int32_t value)
    {
        const uint32_t word = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(word >> shift));
    }
    static int32_t GetWord(const uint8_t*& p)
    {
        const uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        p += 4;
        return static_cast<int32_t>(word);
    }
};

} // namespace Components
} // namespace Vreo
