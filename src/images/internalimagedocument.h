#pragma once

#include "images/internalimageobserver.h"

#include <cstdint>

namespace Vreo {
namespace History {
class HistoryUpdateCounter;
}
namespace Images {

class InternalImage;

// The document that keeps pictures in its list, as the undo commands of a
// picture need it (the model document implements it).
class InternalImageDocument : public InternalImageObserver
{
public:
    // Counts the undo commands under way; the document's notifications are
    // muted while it is above 0.
    virtual History::HistoryUpdateCounter& GetUpdateCounter() = 0;
    // Into the list (inserted at index, appended at -1 or past the end) or
    // out of it (its first occurrence).
    virtual void SetPictureInList(InternalImage* picture, bool inList, int32_t index) = 0;

protected:
    ~InternalImageDocument() = default;
};

} // namespace Images
} // namespace Vreo
