#include "views/outlinedtext.h"

#include "applicationsettings/settings.h"
#include "components/widgets/readablecolour.h"
#include "opengl/tilerendering.h"
#include "views/viewrenderflags.h"

#include <QFontMetrics>
#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

// The view's background: white on a white page, else the view's colour.
QColor Background()
{
    if (OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().whiteBackground)
        return QColor(Qt::white);
    const Math::Color clear = ApplicationSettings::Settings::GetInstance()->GetColor(0);
    return QColor::fromRgbF(double(clear.r), double(clear.g), double(clear.b));
}

// The extreme nearer the background: black or white as the background is
// dark or light.
QColor Outline(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ColourContrast(background, black) <= ColourContrast(background, white) ? black : white;
}

// Fills the text's place, two pixels wider each way, with the background, so
// that the text reads on a model or a picture behind it as on the background
// (the plate melts into the background elsewhere; none on a picture taken
// with a transparent background); then draws the text once
// at each of the eight pixels round its place in the outline's colour, and
// then in its own.
template <typename Draw>
void Outlined(QPainter& painter, const QRect& place, const QColor& colour, const Draw& draw)
{
    const QColor background = Background();
    if (!ViewRenderFlags::Instance().transparentBackground)
        painter.fillRect(place.adjusted(-2, -2, 2, 2), background);
    painter.setPen(Outline(background));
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
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect place(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    Outlined(painter, place, colour, [&](const QPoint& shift) { painter.drawText(baseline + shift, text); });
}

void DrawOutlinedText(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour)
{
    Outlined(painter, painter.boundingRect(rect, flags, text), colour,
             [&](const QPoint& shift) { painter.drawText(rect.translated(shift), flags, text); });
}

} // namespace Components
} // namespace Vreo
