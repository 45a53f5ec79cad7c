// Texts fitted into boxes and lines of the printed pages.
#include "jobs/fittedtext.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

using Vreo::Components::FittedFont;
using Vreo::Components::WrapToWidth;

namespace {

TEST(FittedFont, KeepsAFittingTextAndShrinksALongOneDownToFourPoints)
{
    QImage page(2000, 2000, QImage::Format_RGB32);
    QPainter painter(&page);
    QFont font = painter.font();
    font.setPointSizeF(12.0);
    painter.setFont(font);
    const int flags = Qt::AlignCenter;
    // Measured for the page and not the screen, since a size in points gives different pixel
    // widths at different resolutions.
    const QFontMetricsF metrics(font, &page);
    const QString text = QStringLiteral("Mandible post. deviation");
    const QRect wide(0, 0, int(metrics.horizontalAdvance(text) * 1.2), int(metrics.height() * 2));
    EXPECT_DOUBLE_EQ(FittedFont(painter, wide, flags, text).pointSizeF(), 12.0);

    // Half of 1.2 text widths leaves room for 0.6 of the text, so the size should land near 0.6 *
    // 12 = 7.2 points, clearly between the limits checked.
    const QRect narrow(0, 0, wide.width() / 2, wide.height());
    const QFont smaller = FittedFont(painter, narrow, flags, text);
    EXPECT_LT(smaller.pointSizeF(), 12.0);
    EXPECT_GT(smaller.pointSizeF(), 4.0);
    const QRectF need = QFontMetricsF(smaller, &page).boundingRect(QRectF(narrow), flags, text);
    EXPECT_LE(need.width(), narrow.width());
    EXPECT_LE(need.height(), narrow.height());

    // Two lines need the height of two.
    const QRect low(0, 0, wide.width(), int(metrics.height() * 1.5));
    EXPECT_LT(FittedFont(painter, low, flags, QStringLiteral(u"В пределах\nнормы")).pointSizeF(), 12.0);

    // Nothing fits into 3 x 3 pixels, so the search ends at its floor of 4 points although the
    // text still overflows. An empty text needs no room and keeps its 12 points.
    EXPECT_DOUBLE_EQ(FittedFont(painter, QRect(0, 0, 3, 3), flags, text).pointSizeF(), 4.0);
    EXPECT_DOUBLE_EQ(FittedFont(painter, QRect(0, 0, 3, 3), flags, QString()).pointSizeF(), 12.0);
}

TEST(WrapToWidth, CutsAtBlanksElseInsideAWordAndLosesNothing)
{
    QImage page(10, 10, QImage::Format_RGB32);
    const QFontMetrics metrics(QFont(), &page);
    // Exactly the width of the last word in the third row, so a word that fills the line
    // completely must still count as fitting.
    const int width = metrics.horizontalAdvance(QStringLiteral("DistanceToEdge=9.18"));
    const struct
    {
        QString text;
        bool oneLine;
    } rows[] = {
        {QString(), true},
        {QStringLiteral("11 A-1"), true},
        {QStringLiteral("11 A-1 Roth 22 /201 twin Angulation=0.00 DistanceToEdge=9.18"), false},
        {QString(60, QLatin1Char('m')), false},
    };
    for (const auto& row : rows) {
        const QStringList lines = WrapToWidth(row.text, metrics, width);
        // An empty text gives one empty line, not an empty list. The 60 letters have no blank to
        // break at and must be cut inside the word.
        EXPECT_EQ(lines.size() == 1, row.oneLine) << lines.join('|').toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_LE(metrics.horizontalAdvance(lines[i]), width) << lines[i].toStdString();
            // Each line takes as much as fits: the next line's first word would not.
            if (i + 1 < lines.size()) {
                const QString next = lines[i + 1].section(QLatin1Char(' '), 0, 0);
                EXPECT_GT(metrics.horizontalAdvance(lines[i] + QLatin1Char(' ') + next), width)
                    << lines.join('|').toStdString();
            }
        }
        // Only the blanks at the cuts are gone.
        EXPECT_EQ(QString(lines.join(QLatin1Char(' '))).remove(QLatin1Char(' ')), QString(row.text).remove(QLatin1Char(' ')));
    }
}

} // namespace
