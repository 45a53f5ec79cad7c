// GLWidget: the view rendered into an image of any size, tile by tile.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "opengl/tilerendering.h"
#include "utils/log.h"
#include "views/viewrenderflags.h"

#include <QImage>
#include <QPainter>

#include <new>

namespace Vreo {
namespace Components {

QImage* GLWidget::ScreenShot(unsigned w, unsigned h, float& pixelsPerMillimetre)
{
    pixelsPerMillimetre = GetPixelsPerMillimetre();
    QImage* image = new (std::nothrow) QImage(int(w), int(h), QImage::Format_ARGB32);
    if (image == nullptr || image->isNull()) {
        Log("GLWidget::ScreenShot Memory error (1)");
        delete image;
        return nullptr;
    }
    const ViewRenderFlags& flags = ViewRenderFlags::Instance();
    if (flags.whiteBackground) {
        image->fill(QColor(255, 255, 255, 0));
    } else {
        const Math::Color c = ApplicationSettings::Settings::GetInstance()->GetColor(0);
        image->fill(QColor::fromRgbF(c.r, c.g, c.b, 0.0));
    }
    QPainter* painter = new (std::nothrow) QPainter(image);
    if (painter == nullptr || !painter->isActive()) {
        Log("GLWidget::ScreenShot Memory error (2)");
        delete painter;
        delete image;
        return nullptr;
    }
    OpenGL::TileRendering::Begin(int(w), int(h), width(), height());
    do {
        updateGL();
        makeCurrent();
        glReadBuffer(GL_BACK);
        const QImage tile = grabFrameBuffer(!flags.forceOpaqueScreenshot);
        painter->drawImage(OpenGL::TileRendering::GetTileOffsetX(), OpenGL::TileRendering::GetTileOffsetY(), tile);
    } while (OpenGL::TileRendering::NextTile());
    glReadBuffer(GL_FRONT);
    painter->end();
    delete painter;
    return image;
}

} // namespace Components
} // namespace Vreo
