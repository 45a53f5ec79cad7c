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
