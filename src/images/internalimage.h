#pragma once

#include "images/internalimagestate.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Images {

class InternalImageObserver;

// A photograph or X-ray picture kept in the study, listed by the model
// document that holds it. Decoding, editing with undo and the picture's
// cephalometry come with the pictures.
class InternalImage
{
public:
    explicit InternalImage(int32_t number);
    virtual ~InternalImage();

    InternalImage(const InternalImage&) = delete;
    InternalImage& operator=(const InternalImage&) = delete;

    // Appends a non-null observer (not owned).
    void AddObserver(InternalImageObserver* observer);
    void ClearObservers();
    const std::vector<InternalImageObserver*>& GetObservers() const { return m_observers; }

    InternalImageState state;
    bool xRay = false;
    // Points placed by the user to mask the picture, in picture pixels.
    std::vector<QPointF> maskPoints;
    // Derived from the stored bytes; dropped whenever the bytes change.
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> smallImage;

private:
    std::vector<InternalImageObserver*> m_observers; // not owned
};

} // namespace Images
} // namespace Vreo
