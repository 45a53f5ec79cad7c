/*
 * Makes the image first and the painter second, since the painter needs the image to draw on. A
 * failure at either step frees what was made so far. On success the caller gets both and has to
 * delete the painter before the image.
 */
#include "views/screenshotimage.h"

#include "applicationsettings/settings.h"
#include "utils/log.h"
#include "views/viewrenderflags.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <new>

namespace Vreo {
namespace Components {

QImage* NewScreenShotImage(unsigned w, unsigned h, QPainter*& painter, bool opaque, const char* className)
{
    painter = nullptr;
    QImage* image =
        new (std::nothrow) QImage(int(w), int(h), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image == nullptr || image->isNull()) {
        Log("%s::ScreenShot Memory error (1)", className);
        delete image;
        return nullptr;
    }
    if (ViewRenderFlags::Instance().whiteBackground) {
        image->fill(QColor(255, 255, 255, opaque ? 255 : 0));
    } else {
        const Math::Color c = ApplicationSettings::Settings::GetInstance()->GetColor(0);
        // With an opaque value of 0 the pixels keep the background's colour but are fully
        // transparent.
        image->fill(QColor::fromRgbF(c.r, c.g, c.b, opaque ? 1.0 : 0.0));
    }
    painter = new (std::nothrow) QPainter(image);
    if (painter == nullptr || !painter->isActive()) {
        Log("%s::ScreenShot Memory error (2)", className);
        delete painter;
        painter = nullptr;
        delete image;
        return nullptr;
    }
    return image;
}

} // namespace Components
} // namespace Vreo
