#include "views/outlinedtext.h"

#include "applicationsettings/settings.h"
#include "components/widgets/readablecolour.h"
#include "opengl/tilerendering.h"
#include "views/viewrenderflags.h"

#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

// The extreme nearer the view's background: white on a white page, else black
// or white as the view's colour is dark or light. The outline melts into the
// background and shows only where a model or a picture lies behind.
QColor Outline()
{
    const bool paper = OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().whiteBackground;
    const Math::Color clear = ApplicationSettings::Settings::GetInstance()->GetColor(0);
    const QColor background =
        paper ? QColor(Qt::white) : QColor::fromRgbF(double(clear.r), double(clear.g), double(clear.b));
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ColourContrast(background, black) <= ColourContrast(background, white) ? black : white;
}

// Draws the text once at each of the eight pixels round its place in the
// outline's colour, then in its own.
template <typename Draw>
void Outlined(QPainter& painter, const QColor& colour, const Draw& draw)
{
    painter.setPen(Outline());
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                draw(QPoint(dx, dy));
    painter.setPen(colour);
    draw(QPoint(0, 0));
}

} // namespace

void DrawOutlinedText(QPainter& painter, const QPoint& baseline, const QString& text, const QColor& colour)
{
    Outlined(painter, colour, [&](const QPoint& shift) { painter.drawText(baseline + shift, text); });
}

void DrawOutlinedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour)
{
    Outlined(painter, colour, [&](const QPoint& shift) { painter.drawText(rect.translated(shift), flags, text); });
}

} // namespace Components
} // namespace Vreo
