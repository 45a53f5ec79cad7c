/*
 * Fits text to limited space in two ways: by shrinking the font until the laid-out text fits a
 * box, or by cutting the text where its measured width runs out. List printing combines both: the
 * shrink pass leaves its font in the painter, and wrapping measures with that font, so the metrics
 * are taken only after it.
 */
#include "jobs/fittedtext.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Vreo {
namespace Components {

QFont FittedFont(const QPainter& painter, const QRect& box, int flags, const QString& text)
{
    constexpr qreal kSmallest = 4.0;
    QFont font = painter.font();
    if (font.pointSizeF() <= 0 || text.isEmpty())
        return font;
    for (;;) {
        const QRectF need = QFontMetricsF(font, painter.device()).boundingRect(QRectF(box), flags, text);
        // A little room for the printer's own glyph widths.
        if ((need.width() <= 0.97 * box.width() && need.height() <= box.height()) || font.pointSizeF() <= kSmallest)
            return font;
        // From 10 points the next tries are 9.2 and 8.464. The clamp makes the last try exactly 4,
        // which ends the loop even when the text still does not fit.
        font.setPointSizeF(std::max(kSmallest, font.pointSizeF() * 0.92));
    }
}

void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text)
{
    const QFont kept = painter.font();
    painter.setFont(FittedFont(painter, box, flags, text));
    painter.drawText(box, flags, text);
    painter.setFont(kept);
}

QStringList WrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > width) {
        // The longest head that fits, ended at its last blank when it has one.
        int fits = 0;
        while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width)
            ++fits;
        const int blank = rest.lastIndexOf(QLatin1Char(' '), fits);
        // Taking at least one character shortens the rest on each pass, so the loop ends even when
        // not a single character fits the width.
        const int cut = blank > 0 ? blank : std::max(fits, 1);
        lines << rest.left(cut);
        rest = rest.mid(cut).trimmed();
    }
    lines << rest;
    return lines;
}

void PrintTextLines(QPrinter* printer, const QStringList& lines, bool shrink)
{
    constexpr int kLeft = 50, kTop = 50, kStep = 15, kLast = 1000;
    QPainter painter(printer);
    const int width = printer->width() - 2 * kLeft;
    if (shrink) {
        const QRect line(0, 0, width, kStep);
        // Each pass starts from the font the one before left, so the size can only fall and the
        // most demanding line decides it.
        for (const QString& text : lines)
            painter.setFont(FittedFont(painter, line, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, text));
    }
    const QFontMetrics metrics = painter.fontMetrics();
    int y = kTop;
    for (const QString& text : lines) {
        for (const QString& piece : WrapToWidth(text, metrics, width)) {
            painter.drawText(QPoint(kLeft, y), piece);
            y += kStep;
            if (y > kLast) {
                printer->newPage();
                y = kTop;
            }
        }
    }
    painter.end();
}

} // namespace Components
} // namespace Vreo
