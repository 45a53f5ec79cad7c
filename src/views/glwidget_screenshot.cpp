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
    // Tiles are never swapped, and a software driver reads the window's size
    // again only on a swap, a new binding or a buffer it has not used yet: a
    // view resized since its last frame would be drawn at its old size. A
    // fresh binding and a read of the front buffer make it take the new size.
    doneCurrent();
    makeCurrent();
    unsigned char front[4] = {0, 0, 0, 0};
    glReadBuffer(GL_FRONT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, front);
    glReadBuffer(GL_BACK);
    do {
        // Drawn whether or not the window has had its first expose yet.
        glDraw();
        makeCurrent();
        glReadBuffer(GL_BACK);
        const QImage tile = grabFrameBuffer(withAlpha);
        painter->drawImage(x + OpenGL::TileRendering::GetTileOffsetX(), y + OpenGL::TileRendering::GetTileOffsetY(),
                           tile);
    } while (OpenGL::TileRendering::NextTile());
}

} // namespace Components
} // namespace Vreo
