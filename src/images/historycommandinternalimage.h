#pragma once

#include "history/historycommand.h"
#include "images/internalimagestate.h"

#include <cstdint>

namespace Vreo {
namespace Images {
class InternalImage;
class InternalImageDocument;
} // namespace Images

namespace History {
namespace Images {

// Undo of a picture kept with a model document: its stored fields (mode 0),
// its presence in the document's picture list (1 out of the list and owned
// by the command, 2 in the list; they alternate), or its replaced encoded
// data (3).
class HistoryCommandInternalImage : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kState = 0,
        kOutOfDocument = 1,
        kInDocument = 2,
        kData = 3,
    };

    // The picture's list index (-1 appends on reinsertion). Mode 1 clears the
    // picture's observers now.
    HistoryCommandInternalImage(HistorySet* owner, int32_t mode, Vreo::Images::InternalImageDocument* document,
                                Vreo::Images::InternalImage* picture, int32_t index);
    // The record to capture (the picture's own when null); index -1.
    HistoryCommandInternalImage(HistorySet* owner, int32_t mode, Vreo::Images::InternalImageDocument* document,
                                Vreo::Images::InternalImage* picture, const Vreo::Images::InternalImageState* state);
    // Takes the record over (its bytes are not copied); index -1.
    HistoryCommandInternalImage(HistorySet* owner, int32_t mode, Vreo::Images::InternalImageDocument* document,
                                Vreo::Images::InternalImage* picture, Vreo::Images::InternalImageState&& state);
    ~HistoryCommandInternalImage() override;

    void Before() override;
    void Swap() override;
    void After() override;
    // Mode 1: the picture held by the command is deleted.
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    int32_t GetIndex() const { return m_index; }
    const Vreo::Images::InternalImageState& GetState() const { return m_state; }

private:
    Vreo::Images::InternalImageDocument* m_document; // not owned
    Vreo::Images::InternalImage* m_picture;          // owned only in mode 1
    int32_t m_mode;
    int32_t m_index;
    Vreo::Images::InternalImageState m_state;
};

} // namespace Images
} // namespace History
} // namespace Vreo
