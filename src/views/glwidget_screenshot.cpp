// GLWidget: the view rendered into an image of any size, tile by tile.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "opengl/tilerendering.h"
#include "utils/log.h"
#include "views/screenshotimage.h"
#include "views/viewrenderflags.h"

#include <QImage>
#include <QPainter>

#include <new>

namespace Vreo {
namespace Components {

QImage* GLWidget::ScreenShot(unsigned w, unsigned h, float& pixelsPerMillimetre)
{
    pixelsPerMillimetre = GetPixelsPerMillimetre();
    QPainter* painter = nullptr;
    QImage* image = NewScreenShotImage(w, h, painter);
    if (image == nullptr)
        return nullptr;
    const ViewRenderFlags& flags = ViewRenderFlags::Instance();
    RenderTiles(painter, 0, 0, int(w), int(h), !flags.forceOpaqueScreenshot);
    glReadBuffer(GL_FRONT);
    painter->end();
    delete painter;
    return image;
}

void GLWidget::RenderTiles(QPainter* painter, int x, int y, int w, int h, bool withAlpha)
{
    OpenGL::TileRendering::Begin(w, h, width(), height());
    do {
        updateGL();
        makeCurrent();
        glReadBuffer(GL_BACK);
        const QImage tile = grabFrameBuffer(withAlpha);
        painter->drawImage(x + OpenGL::TileRendering::GetTileOffsetX(), y + OpenGL::TileRendering::GetTileOffsetY(),
                           tile);
    } while (OpenGL::TileRendering::NextTile());
}

} // namespace Components
} // namespace Vreo
