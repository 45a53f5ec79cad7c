/*
 * Undoes and redoes changes to a picture kept in memory. Before raises the document's update
 * counter, Swap trades the stored record or the list membership with the picture, and After lowers
 * the counter and notifies. Without a document, After tells the picture's own observers instead.
 * Because Swap exchanges and does not copy, running it again goes back. Ownership follows the
 * mode: a picture out of the document belongs to the command until Swap puts it back.
 */
#include "images/historycommandinternalimage.h"

#include "history/historyupdatecounter.h"
#include "images/internalimage.h"
#include "images/internalimagedocument.h"
#include "images/internalimageobserver.h"

#include <algorithm>
#include <utility>

namespace Vreo {
namespace History {
namespace Images {

using Vreo::Images::InternalImage;

HistoryCommandInternalImage::HistoryCommandInternalImage(HistorySet* owner, int32_t mode,
                                                         Vreo::Images::InternalImageDocument* document, InternalImage* picture,
                                                         int32_t index)
    : HistoryCommand(owner), m_document(document), m_picture(picture), m_mode(mode), m_index(index)
{
    if (picture != nullptr) {
        // Copies the whole record, encoded bytes included; the constructor taking an rvalue record
        // avoids that.
        m_state = picture->state;
        if (mode == kOutOfDocument)
            picture->ClearObservers();
    }
}

HistoryCommandInternalImage::HistoryCommandInternalImage(HistorySet* owner, int32_t mode,
                                                         Vreo::Images::InternalImageDocument* document, InternalImage* picture,
                                                         const Vreo::Images::InternalImageState* state)
    : HistoryCommandInternalImage(owner, mode, document, picture, -1)
{
    // The delegated constructor has already copied the picture's own record; a given one
    // overwrites it.
    if (state != nullptr)
        m_state = *state;
}

HistoryCommandInternalImage::HistoryCommandInternalImage(HistorySet* owner, int32_t mode,
                                                         Vreo::Images::InternalImageDocument* document, InternalImage* picture,
                                                         Vreo::Images::InternalImageState&& state)
    : HistoryCommand(owner), m_document(document), m_picture(picture), m_mode(mode), m_index(-1),
      m_state(std::move(state))
{
    if (picture != nullptr && mode == kOutOfDocument)
        picture->ClearObservers();
}

HistoryCommandInternalImage::~HistoryCommandInternalImage() = default;

void HistoryCommandInternalImage::Before()
{
    if (m_document != nullptr)
        m_document->GetUpdateCounter().Increment();
}

void HistoryCommandInternalImage::Swap()
{
    if (m_picture == nullptr)
        return;
    switch (m_mode) {
    case kState:
        // The decoded images stay, as the name and description edit recorded in this mode leaves
        // the bytes alone.
        std::swap(m_picture->state, m_state);
        break;
    case kOutOfDocument:
    case kInDocument: {
        if (m_document == nullptr)
            return;
        // The document becomes an observer before the picture enters the list, and observers go
        // only after it has left. The mode flips last, so Discard deletes the picture only if it
        // ended up outside the list.
        const bool toDocument = m_mode == kOutOfDocument;
        if (toDocument)
            m_picture->AddObserver(m_document);
        m_document->SetPictureInList(m_picture, toDocument, m_index);
        if (!toDocument)
            m_picture->ClearObservers();
        m_mode = toDocument ? kInDocument : kOutOfDocument;
        break;
    }
    case kData:
        std::swap(m_picture->state, m_state);
        // The decoded forms belong to the other bytes.
        m_picture->image.reset();
        m_picture->smallImage.reset();
        break;
    default:
        break;
    }
}

void HistoryCommandInternalImage::After()
{
    if (m_document != nullptr) {
        // The counter drops before the calls, so the document no longer sees this command's own
        // increment while it refreshes.
        m_document->GetUpdateCounter().Decrement();
        m_document->ComponentsChanged();
        m_document->PicturesChanged();
        m_document->ObjectsRepaint();
        return;
    }
    if (m_picture == nullptr)
        return;
    // Works on a copy, since an observer may change the picture's observer list during a call and
    // invalidate the iteration.
    const std::vector<Vreo::Images::InternalImageObserver*> observers = m_picture->GetObservers();
    for (Vreo::Images::InternalImageObserver* observer : observers) {
        observer->ComponentsChanged();
        observer->PicturesChanged();
        observer->ObjectsRepaint();
    }
}

void HistoryCommandInternalImage::Discard()
{
    if (m_mode == kOutOfDocument) {
        delete m_picture;
        // With the pointer cleared, a later Swap returns at once and does not touch the deleted
        // picture.
        m_picture = nullptr;
    }
    if (m_mode == kData)
        m_state.bytes.clear();
}

} // namespace Images
} // namespace History
} // namespace Vreo
