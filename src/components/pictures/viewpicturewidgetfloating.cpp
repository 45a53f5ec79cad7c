/*
 * Draws a picture scaled and rotated into displayedImage and lets the user drag it by moving the
 * scroll bars of the surrounding area. Setters, wheel and painting all go through Rebuild, which
 * compares the source, zoom and rotation with the values last built and redoes the work only on a
 * difference. The widget takes the size of the displayed image.
 */
#include "components/pictures/viewpicturewidgetfloating.h"

#include "images/externalimage.h"
#include "images/internalimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>

namespace Vreo {
namespace Components {

ViewPictureWidgetFloating::ViewPictureWidgetFloating(QScrollArea* area) : QWidget(area), scrollArea(area)
{
    setMouseTracking(true);
}

// An internal picture that is set wins even if it has no usable image; the external one is not
// tried then. Null and empty images both come back as nullptr.
const QImage* ViewPictureWidgetFloating::Source() const
{
    const QImage* image = nullptr;
    if (internalImage != nullptr)
        image = internalImage->GetImage();
    else if (externalImage != nullptr)
        image = externalImage->GetImage();
    return image != nullptr && !image->isNull() ? image : nullptr;
}

void ViewPictureWidgetFloating::SetInternalImage(Images::InternalImage* picture)
{
    internalImage = picture;
    zoom = 1.0f;
    // Forces a rebuild even if the image pointer, zoom and rotation match the last build. Zoom
    // starts afresh, but the rotation is kept.
    builtFrom = nullptr;
    Rebuild();
    update();
}

void ViewPictureWidgetFloating::SetExternalImage(Images::ExternalImage* picture)
{
    externalImage = picture;
    zoom = 1.0f;
    builtFrom = nullptr;
    Rebuild();
    update();
}

void ViewPictureWidgetFloating::ChangeRotate(int degrees)
{
    rotation = degrees;
    Rebuild();
    update();
}

void ViewPictureWidgetFloating::Rebuild()
{
    const QImage* source = Source();
    // Without a source the last image stays on show and is turned by the difference only: built at
    // 90 and now asked for 180, it turns by 90 more.
    if (source == nullptr) {
        if (rotation != builtRotation && !displayedImage.isNull())
            displayedImage = displayedImage.transformed(QTransform().rotate(rotation - builtRotation),
                                                        Qt::SmoothTransformation);
        builtRotation = rotation;
    } else if (source != builtFrom || zoom != builtZoom || rotation != builtRotation) {
        // Scaling starts from the source each time, so losses do not add up. A 400x300 source at
        // zoom 0.5 becomes 200x150, and a rotation of 90 then makes it 150x200.
        const QImage scaled =
            source->scaled(static_cast<int>(zoom * source->width()), static_cast<int>(zoom * source->height()),
                           Qt::KeepAspectRatio, Qt::FastTransformation);
        displayedImage =
            rotation == 0 ? scaled : scaled.transformed(QTransform().rotate(rotation), Qt::SmoothTransformation);
        builtFrom = source;
        builtZoom = zoom;
        builtRotation = rotation;
    }
    // Rebuild also runs while painting, so the size is touched only when it differs.
    if (size() != displayedImage.size())
        resize(displayedImage.size());
}

void ViewPictureWidgetFloating::paintEvent(QPaintEvent*)
{
    // Catches a source whose image pointer changed without a setter call; otherwise it costs only
    // the comparisons.
    Rebuild();
    QPainter painter(this);
    painter.drawImage(0, 0, displayedImage);
}

void ViewPictureWidgetFloating::wheelEvent(QWheelEvent* event)
{
    zoom += static_cast<float>(event->angleDelta().y() / 120) * 0.05f;
    // One notch down from 0.22 would give 0.17 and is held at kMinZoom.
    zoom = std::min(kMaxZoom, std::max(kMinZoom, zoom));
    Rebuild();
    update();
    // Accepting the event keeps it from going on to the scroll area, which would scroll as well.
    event->accept();
}

void ViewPictureWidgetFloating::mousePressEvent(QMouseEvent* event)
{
    dragging = true;
    lastX = event->x();
    lastY = event->y();
}

void ViewPictureWidgetFloating::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves with no button held; these only set the cursor.
    if (!dragging) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    if (scrollArea != nullptr) {
        QScrollBar* h = scrollArea->horizontalScrollBar();
        QScrollBar* v = scrollArea->verticalScrollBar();
        // The bars move by half the mouse distance and against it: 10 pixels to the right lowers
        // the value by 5, which shifts the picture right.
        h->setValue(h->value() - (event->x() - lastX) / 2);
        v->setValue(v->value() - (event->y() - lastY) / 2);
    }
    lastX = event->x();
    lastY = event->y();
}

void ViewPictureWidgetFloating::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
}

} // namespace Components
} // namespace Vreo
