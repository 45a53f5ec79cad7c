/*
 * Turns tooth widths and arch sizes into a two-page A4 PDF of values, norms and deviations. Write
 * is the entry point: it adds up the widths with SumWidths, lets ArchRows build nineteen rows of
 * Side values, and gives the same rows to ArchTable for the first page and ConclusionTable for the
 * second. The text functions turn a Side into the words of a cell, and its flags decide between a
 * number, a dash and a blank. Places on the page are counted in Grid units taken from the
 * printer's size.
 */
#include "components/card/rusianmeasurementreport.h"

#include "jobs/fittedtext.h"

#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE declares a function of the global namespace, so it has to be expanded outside
// Vreo::Components; Write calls this wrapper instead.
static void InitReportResources() { Q_INIT_RESOURCE(rusianreport); }

namespace Vreo {
namespace Components {

namespace {

using Side = RusianMeasurementReport::Side;

// Sets no norm, so the norm and deviation cells stay blank and the second page passes the side
// over.
Side NoNorm(float value)
{
    Side side;
    side.present = true;
    side.value = value;
    return side;
}

Side Length(float value, double norm)
{
    Side side;
    side.present = true;
    side.hasNorm = true;
    side.value = value;
    side.norm = norm;
    // Signed, measured minus norm: 34.5 against 36 gives -1.5, so a minus means too small.
    side.deviation = side.value - norm;
    return side;
}

// A ratio side; shown is page 1's zero test, defined whether the divisor
// allows a value at all.
Side Ratio(float numerator, float divisor, double norm, bool shown)
{
    Side side;
    side.present = true;
    side.hasNorm = true;
    side.ratio = true;
    side.shown = shown;
    // A zero or negative divisor leaves value and deviation at their defaults; the text functions
    // then print a dash instead of a number.
    side.defined = divisor > 0;
    side.norm = norm;
    if (side.defined) {
        // For example 48 / 36 gives 1.333, and against a norm of 1.29 the deviation is 0.043,
        // printed as 0.04.
        const float quotient = numerator / divisor;
        side.value = quotient;
        side.deviation = side.value - norm;
    }
    return side;
}

QString Length1(double value) { return QString::number(value, 'f', 1) + QStringLiteral(" mm"); }

// These are the printed row numbers, counted from 1, not indices into the rows array. They select
// the word ending in ConclusionText.
bool IsLengthRow(int row) { return row == 3 || row == 14 || row == 16 || row == 18; }
bool IsDistanceRow(int row) { return row == 8 || row == 11; }

// The sixteen rows with a norm, in the order of page 2.
constexpr int kConclusionRows[16] = {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Upper and lower teeth of the chart, left to right, as they are drawn.
constexpr int kUpperOrder[12] = {5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13};
// An entry is quadrant * 8 + position, position 0 being next to the midline. So 29 down to 24 is
// quadrant 3 from the sixth tooth inwards, and 16 to 21 is quadrant 2 going outwards. Positions 6
// and 7 of a quadrant are not used.
constexpr int kLowerOrder[12] = {29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21};

// The page grid: w and v units, whole and half multiples.
struct Grid
{
    int w = 0, v = 0;
    // Cuts off the fraction: with w at 151, X(2.5) is 377 and not 377.5.
    int X(double k) const { return static_cast<int>(k * w); }
    int Y(double k) const { return static_cast<int>(k * v); }
    // The top of a table row, a single-precision product.
    int RowY(float k) const { return static_cast<int>(k * static_cast<float>(v)); }
    QRect R(double x, double y, double width, double height) const
    {
        // Start and width are rounded separately, so neighbours can miss each other by a dot. With
        // w at 151 the box from 17.5 ends at 2642 + 377 = 3019, while X(20) is 3020.
        return QRect(X(x), Y(y), X(width), Y(height));
    }
};

// Widths are in printer dots, so 5 is about 0.2 mm at 600 dots per inch. Square caps carry a line
// past its end by half its width, which closes corners. For text the width has no effect.
QPen MakePen(const QColor& color, int width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QFont MakeFont(int points, bool bold)
{
    QFont font;
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// Draws on a painter that has already begun. Title, ToothTable and the two large tables set the
// pens and fonts they need and leave them set; RowHead, Cell and Box draw with whatever the caller
// has chosen last.
class ReportPainter
{
public:
    ReportPainter(QPainter& painter, const Grid& grid)
        : p(painter), g(grid), thinPen(MakePen(Qt::black, 5)), valuePen(MakePen(Qt::black, 10)),
          headerPen(MakePen(Qt::black, 10)), titleFont(MakeFont(20, true)), headingFont(MakeFont(16, true)),
          tableFont(MakeFont(10, false)), smallFont(MakeFont(8, false)), headerBlue(141, 180, 226)
    {
    }

    // A title is set smaller rather than cut at its band's edges or run into
    // the title one unit below it.
    void Title(const QRect& rect, const QString& text)
    {
        p.setFont(titleFont);
        p.setPen(thinPen);
        // The band is two units high but the text gets the middle unit only. Bands starting at 1
        // and 2 therefore have their texts at 1.5 to 2.5 and 2.5 to 3.5, which touch without
        // overlapping.
        DrawFittedText(p, QRect(rect.left(), rect.center().y() - g.v / 2, rect.width(), g.v), kCentred, text);
    }

    void ToothTable(const RusianMeasurementReport::ToothWidths& widths)
    {
        p.setFont(headingFont);
        p.setPen(thinPen);
        p.drawText(g.R(2, 4, 28, 1), kCentred, QStringLiteral(u"Мезио-дистальные размеры зубов"));
        p.fillRect(g.R(3, 5, 2, 1), headerBlue);
        p.fillRect(g.R(3, 7, 2, 1), headerBlue);
        p.fillRect(g.R(5, 6, 24, 1), headerBlue);
        p.setPen(thinPen);
        p.drawRect(g.R(3, 5, 26, 3));
        p.drawRect(g.R(3, 6, 26, 1));
        // Thirteen columns of two units, one for the jaw labels and twelve for the teeth, fill the
        // 26 units of the frame.
        for (int k = 0; k <= 12; ++k)
            p.drawRect(g.R(3 + 2 * k, 5, 2, 3));
        p.setPen(headerPen);
        p.setFont(tableFont);
        p.drawText(g.R(3, 5, 2, 1), kCentred, QStringLiteral(u"В/Ч"));
        p.drawText(g.R(3, 7, 2, 1), kCentred, QStringLiteral(u"Н/Ч"));
        for (int k = 0; k < 12; ++k) {
            // Counts down to the midline and up again: k = 0 gives 6, k = 5 and k = 6 both give 1,
            // and k = 11 gives 6. This must match the order of kUpperOrder and kLowerOrder, which
            // fill the same columns.
            const int position = k < 6 ? 6 - k : k - 5;
            p.drawText(g.R(5 + 2 * k, 6, 2, 1), kCentred, QString::number(position));
        }
        p.setPen(valuePen);
        for (int k = 0; k < 12; ++k) {
            p.drawText(g.R(5 + 2 * k, 5, 2, 1), kCentred, QString::number(widths[kUpperOrder[k]], 'f', 1));
            p.drawText(g.R(5 + 2 * k, 7, 2, 1), kCentred, QString::number(widths[kLowerOrder[k]], 'f', 1));
        }
    }

    // The blue header block of both tables, its texts in the given font.
    void TableHeader(const QFont& font, const QString& first, const QString& second, const QString& third,
                     bool raiseThird)
    {
        p.setFont(headingFont);
        p.setPen(thinPen);
        p.drawText(g.R(2, 9, 28, 1), kCentred, QStringLiteral(u"Измерения зубных рядов"));
        p.fillRect(g.R(2, 10, 28, 3), headerBlue);
        p.drawRect(g.R(2, 10, 28, 3));
        p.drawRect(g.R(15, 10, 15, 1));
        p.drawRect(g.R(15, 11, 7.5, 1));
        p.drawRect(g.R(22.5, 11, 7.5, 1));
        for (double x : {15.0, 17.5, 20.0, 22.5, 25.0, 27.5})
            p.drawRect(g.R(x, 12, 2.5, 1));
        p.setPen(headerPen);
        p.setFont(font);
        p.drawText(g.R(2, 10, 13, 3), kCentred, QStringLiteral(u"Параметр"));
        p.drawText(g.R(15, 10, 15, 1), kCentred, QStringLiteral(u"Зубной ряд"));
        p.drawText(g.R(15, 11, 7.5, 1), kCentred, QStringLiteral(u"Верхний"));
        p.drawText(g.R(22.5, 11, 7.5, 1), kCentred, QStringLiteral(u"Нижний"));
        // Each heading inside its own column, smaller where it would not fit.
        const int raise = raiseThird ? 15 : 0;
        for (double x : {15.0, 22.5}) {
            DrawFittedText(p, Inner(g.R(x, 12, 2.5, 1)), kCentred, first);
            DrawFittedText(p, Inner(g.R(x + 2.5, 12, 2.5, 1)), kCentred, second);
            // The raise is in dots, about 0.6 mm at 600 dots per inch. ConclusionTable asks for
            // it, as its third heading has two lines.
            DrawFittedText(p, Inner(g.R(x + 5, 12, 2.5, 1).translated(0, -raise)), kCentred, third);
        }
    }

    // The number and the two pictures of a row.
    void RowHead(int number, int y)
    {
        const int h = g.Y(1.5);
        p.drawText(QRect(g.X(2), y, g.w, h), kCentred, QString::number(number));
        // The number is padded to two digits, so row 3 looks for 03-a.png and 03-b.png. A picture
        // that does not load is left out and the rest of the row is still drawn.
        const QString base = QStringLiteral(":/resources/rus_pdf/%1").arg(number, 2, 10, QLatin1Char('0'));
        const QImage symbol(base + QStringLiteral("-a.png"));
        if (!symbol.isNull())
            p.drawImage(QPoint(g.X(3), y), symbol);
        const QImage caption(base + QStringLiteral("-b.png"));
        if (!caption.isNull())
            p.drawImage(QPoint(g.X(5), y), caption);
    }

    // A cell's box less a margin, so that no text touches its lines.
    QRect Inner(const QRect& cell) const
    {
        // For a cell of 375 by 210 dots the margin is 210 / 12 = 17 dots. It is taken off the left
        // and right sides only.
        const int margin = std::min(cell.width(), cell.height()) / 12;
        return cell.adjusted(margin, 0, -margin, 0);
    }

    // Mixed units: x is in grid units, but y is already in dots, as it comes from RowY. An empty
    // text draws nothing, which is how absent sides stay blank.
    void Cell(double x, int y, const QString& text)
    {
        if (!text.isEmpty())
            DrawFittedText(p, Inner(QRect(g.X(x), y, g.X(2.5), g.Y(1.5))), kCentred, text);
    }

    // As in Cell, y is in dots while x, width and height are in grid units.
    void Box(double x, int y, double width, double height) { p.drawRect(QRect(g.X(x), y, g.X(width), g.Y(height))); }

    void ArchTable(const std::array<RusianMeasurementReport::Row, 19>& rows)
    {
        using R = RusianMeasurementReport;
        TableHeader(tableFont, QStringLiteral(u"Значение"), QStringLiteral(u"Норма"), QStringLiteral(u"Откл."), false);
        p.setPen(thinPen);
        p.setFont(tableFont);
        p.drawText(g.R(2, 23.5, 28, 1), kCentred, QStringLiteral(u"Ширина зубного ряда"));
        p.drawText(g.R(2, 33.5, 28, 1), kCentred, QStringLiteral(u"Длина зубного ряда"));

        // Rows are 1.5 units high, with a gap of one unit after rows 7 and 13 for the subheadings.
        // Row 7 starts at 22 and ends at 23.5, the heading takes 23.5 to 24.5, and row 8 begins at
        // 24.5.
        static const float kTops[19] = {13,   14.5f, 16, 17.5f, 19, 20.5f, 22, 24.5f, 26,  27.5f,
                                        29,   30.5f, 32, 34.5f, 36, 37.5f, 39, 40.5f, 42};
        int y[19];
        p.setFont(smallFont);
        p.setPen(valuePen);
        for (int i = 0; i < 19; ++i) {
            // The tops are kept because the lines are drawn after the texts and have to meet the
            // same dots.
            y[i] = g.RowY(kTops[i]);
            const R::Row& row = rows[i];
            RowHead(row.number, y[i]);
            Cell(15, y[i], R::ValueText(row.upper));
            Cell(17.5, y[i], R::NormText(row.number, row.upper));
            Cell(20, y[i], R::DeviationText(row.upper));
            Cell(22.5, y[i], R::ValueText(row.lower));
            Cell(25, y[i], R::NormText(row.number, row.lower));
            Cell(27.5, y[i], R::DeviationText(row.lower));
        }

        p.setPen(thinPen);
        const int top1 = g.Y(13), top2 = g.RowY(24.5f), top3 = g.RowY(34.5f);
        Box(2, top1, 1, 10.5);
        Box(3, top1, 2, 10.5);
        Box(5, top1, 10, 10.5);
        Box(15, top1, 15, 10.5);
        for (int i = 0; i < 7; ++i) {
            Box(2, y[i], 28, 1.5);
            const int number = i + 1;
            // Rows 1, 4 and 6 have a value for each jaw but no norm, so one line at 22.5 is enough
            // to part the jaws. Row 3 needs all six cells; rows 2, 5 and 7 compare the jaws with
            // each other and fill the upper side only.
            if (number == 1 || number == 4 || number == 6) {
                Box(15, y[i], 7.5, 1.5);
            } else if (number == 3) {
                for (double x : {15.0, 17.5, 20.0, 22.5, 25.0, 27.5})
                    Box(x, y[i], 2.5, 1.5);
            } else {
                Box(15, y[i], 2.5, 1.5);
                Box(17.5, y[i], 2.5, 1.5);
            }
        }
        Box(2, top2, 1, 9);
        Box(3, top2, 2, 9);
        Box(5, top2, 10, 9);
        Box(15, top2, 2.5, 9);
        for (double x : {15.0, 17.5, 20.0, 22.5, 25.0, 27.5})
            Box(x, y[7], 2.5, 1.5);
        Box(2, y[7], 28, 1.5);
        // Row 9 is again a comparison of the two jaws, so the lines of the lower columns skip it.
        Box(15, y[8], 2.5, 1.5);
        Box(17.5, y[8], 2.5, 1.5);
        Box(2, y[8], 28, 1.5);
        // Rows 10 to 13 are four rows of 1.5, hence the height of 6. The column at 15 is missing
        // from the list because it was framed above for the whole group.
        for (double x : {17.5, 20.0, 22.5, 25.0, 27.5})
            Box(x, y[9], 2.5, 6);
        for (int i = 9; i < 13; ++i)
            Box(2, y[i], 28, 1.5);
        Box(2, top3, 1, 9);
        Box(3, top3, 2, 9);
        Box(5, top3, 10, 9);
        for (double x : {15.0, 17.5, 20.0, 22.5, 25.0, 27.5})
            Box(x, top3, 2.5, 9);
        for (int i = 13; i < 19; ++i)
            Box(2, y[i], 28, 1.5);
    }

    void ConclusionTable(const std::array<RusianMeasurementReport::Row, 19>& rows)
    {
        using R = RusianMeasurementReport;
        TableHeader(smallFont, QStringLiteral(u"заключение"), QStringLiteral(u"отклонение"),
                    QStringLiteral(u"досто\nверность"), true);
        p.setFont(smallFont);
        p.setPen(valuePen);
        int y[16];
        for (int i = 0; i < 16; ++i) {
            y[i] = g.RowY(13.0f + 1.5f * static_cast<float>(i));
            // The list holds printed numbers, hence the -1: for i = 2 it holds 5, so rows[4] is
            // drawn, at 13 + 3 = 16 units.
            const R::Row& row = rows[kConclusionRows[i] - 1];
            RowHead(row.number, y[i]);
            for (const R::Side* side : {&row.upper, &row.lower}) {
                // Skips the lower side of rows 2, 5, 7 and 9, which compare the jaws and have only
                // an upper result.
                if (!side->hasNorm)
                    continue;
                const double x = side == &row.upper ? 15 : 22.5;
                Cell(x, y[i], R::ConclusionText(row.number, *side));
                Cell(x + 5, y[i], R::MarkText(*side));
                Cell(x + 2.5, y[i], R::ConclusionDeviationText(*side));
            }
        }
        p.setPen(thinPen);
        const int top = g.Y(13);
        Box(2, top, 1, 24);
        Box(3, top, 2, 24);
        Box(5, top, 10, 24);
        Box(15, top, 2.5, 24);
        Box(17.5, top, 2.5, 24);
        // These columns get lines only where the lower jaw has results: y[1] is row 3, y[4] is row
        // 8, and 22 is the top of row 10, from which ten rows of 1.5 make 15 units. A change to
        // kConclusionRows has to be followed here.
        for (double x : {20.0, 22.5, 25.0, 27.5}) {
            Box(x, y[1], 2.5, 1.5);
            Box(x, y[4], 2.5, 1.5);
            Box(x, g.Y(22), 2.5, 15);
        }
        for (int i = 0; i < 16; ++i)
            Box(2, y[i], 28, 1.5);
    }

private:
    // Painter and grid are held by reference, so both must outlive the ReportPainter.
    QPainter& p;
    const Grid& g;
    QPen thinPen, valuePen, headerPen;
    QFont titleFont, headingFont, tableFont, smallFont;
    QColor headerBlue;
};

} // namespace

// Reads the first six positions of each quadrant, so the highest index is 3 * 8 + 5 = 29. The
// other entries keep the 0 from the initialiser, and a tooth without a measurement counts as 0
// too.
RusianMeasurementReport::ToothWidths RusianMeasurementReport::ReadWidths(Geometry::Geometry& model)
{
    ToothWidths widths{};
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int position = 0; position < 6; ++position) {
            const int index = quadrant * 8 + position;
            const Measurements::Measurement* measurement = model.GetToothMeasurement(index);
            widths[index] = measurement != nullptr ? measurement->GetValue() : 0.0f;
        }
    }
    return widths;
}

RusianMeasurementReport::ToothSums RusianMeasurementReport::SumWidths(const ToothWidths& widths)
{
    ToothSums sums;
    for (int index : kUpperOrder) {
        const float width = widths[index];
        sums.upperTeeth += width;
        // The remainder gives the place counted from the midline: index 26 gives 2, which adds to
        // the front sum but not to the incisors. Positions 0 and 1 go into all three sums.
        const int position = index % 8;
        if (position <= 2)
            sums.upperFront += width;
        if (position <= 1)
            sums.upperIncisors += width;
    }
    for (int index : kLowerOrder) {
        const float width = widths[index];
        sums.lowerTeeth += width;
        const int position = index % 8;
        if (position <= 2)
            sums.lowerFront += width;
        if (position <= 1)
            sums.lowerIncisors += width;
    }
    return sums;
}

// Row number n is stored at index n - 1. The sizes are paired from both ends of the array: where
// the upper jaw takes a[i], the lower takes a[11 - i], as with a[0] and a[11] in row 3.
std::array<RusianMeasurementReport::Row, 19> RusianMeasurementReport::ArchRows(const ToothSums& s,
                                                                                const ArchSizes& a)
{
    const double u12 = s.upperTeeth, u4 = s.upperIncisors, l12 = s.lowerTeeth, l4 = s.lowerIncisors;
    std::array<Row, 19> rows;
    for (int i = 0; i < 19; ++i)
        rows[i].number = i + 1;
    rows[0].upper = NoNorm(s.upperTeeth);
    rows[0].lower = NoNorm(s.lowerTeeth);
    rows[1].upper = Ratio(s.upperTeeth, s.lowerTeeth, 1.08, true);
    rows[2].upper = Length(a[0], u12);
    rows[2].lower = Length(a[11], l12);
    rows[3].upper = NoNorm(s.upperFront);
    rows[3].lower = NoNorm(s.lowerFront);
    rows[4].upper = Ratio(s.upperFront, s.lowerFront, 1.29, true);
    rows[5].upper = NoNorm(s.upperIncisors);
    rows[5].lower = NoNorm(s.lowerIncisors);
    rows[6].upper = Ratio(s.upperIncisors, s.lowerIncisors, 1.33, true);
    // Both jaws take their norm from the lower incisors: a sum of 23 gives 33.12 above and 25.3
    // below. Row 10 makes the same comparison as a ratio, so the factors 1.44 and 1.1 must be kept
    // equal in both places.
    rows[7].upper = Length(a[1], l4 * 1.44);
    rows[7].lower = Length(a[10], l4 * 1.1);
    // Row 9 writes 0 while the lower canine distance is not above 0.
    rows[8].upper = a[10] > 0 ? Ratio(a[1], a[10], 1.31, true) : Ratio(0, 1, 1.31, true);
    // With a sum of 0 this side is neither shown nor defined: the first page leaves value and
    // deviation blank, while the second page, which does not look at shown, prints a dash.
    rows[9].upper = Ratio(a[1], s.lowerIncisors, 1.44, s.lowerIncisors > 0);
    rows[9].lower = Ratio(a[10], s.lowerIncisors, 1.1, s.lowerIncisors > 0);
    rows[10].upper = Length(a[2], u4 * 1.54);
    rows[10].lower = Length(a[9], u4 * 1.54);
    rows[11].upper = Ratio(a[2], s.upperIncisors, 1.54, s.upperIncisors > 0);
    rows[11].lower = Ratio(a[9], s.upperIncisors, 1.54, s.upperIncisors > 0);
    rows[12].upper = Ratio(a[2], s.upperTeeth, 0.5, s.upperTeeth > 0);
    rows[12].lower = Ratio(a[9], s.lowerTeeth, 0.5, s.lowerTeeth > 0);
    rows[13].upper = Length(a[3], u4 * 0.58);
    rows[13].lower = Length(a[8], u4 * 0.52);
    // Here shown stays true, so a zero sum prints a dash on the first page too, unlike rows 10, 12
    // and 13.
    rows[14].upper = Ratio(a[3], s.upperIncisors, 0.58, true);
    rows[14].lower = Ratio(a[8], s.upperIncisors, 0.52, true);
    // Rows 16 and 17 measure both jaws against the sum of the lower teeth; rows 18 and 19 measure
    // each jaw against its own sum.
    rows[15].upper = Length(a[4], l12 * 0.39);
    rows[15].lower = Length(a[7], l12 * 0.35);
    rows[16].upper = Ratio(a[4], s.lowerTeeth, 0.39, true);
    rows[16].lower = Ratio(a[7], s.lowerTeeth, 0.35, true);
    rows[17].upper = Length(a[5], u12 * 0.44);
    rows[17].lower = Length(a[6], l12 * 0.43);
    rows[18].upper = Ratio(a[5], s.upperTeeth, 0.44, true);
    rows[18].lower = Ratio(a[6], s.lowerTeeth, 0.43, true);
    return rows;
}

QString RusianMeasurementReport::ValueText(const Side& side)
{
    // Tested before defined, so a side that is not shown stays blank instead of getting a dash.
    if (!side.present || !side.shown)
        return QString();
    if (!side.defined)
        return QStringLiteral("-");
    return side.ratio ? QString::number(side.value, 'f', 2) : Length1(side.value);
}

// Depends on neither shown nor defined: the norm of a ratio is a constant and is printed even when
// no value could be worked out.
QString RusianMeasurementReport::NormText(int row, const Side& side)
{
    if (!side.hasNorm)
        return QString();
    if (side.ratio)
        return QString::number(side.norm, 'f', 2);
    // Row 3 writes its norms without the blank before the unit.
    return row == 3 ? QString::number(side.norm, 'f', 1) + QStringLiteral("mm") : Length1(side.norm);
}

// Adds the first page's test of shown; ConclusionTable calls ConclusionDeviationText directly and
// so bypasses it.
QString RusianMeasurementReport::DeviationText(const Side& side)
{
    if (!side.hasNorm || !side.shown)
        return QString();
    return ConclusionDeviationText(side);
}

QString RusianMeasurementReport::ConclusionDeviationText(const Side& side)
{
    if (!side.hasNorm)
        return QString();
    if (!side.defined)
        return QStringLiteral("-");
    return side.ratio ? QString::number(side.deviation, 'f', 2) : Length1(side.deviation);
}

// Gives the value as a percentage of its norm, 1.35 against 1.29 being about 104.7. It returns
// false where there is nothing to divide by, for instance a length whose norm came from a zero
// sum. The callers must not use percentage after false.
bool RusianMeasurementReport::Percentage(const Side& side, float& percentage)
{
    if (!side.hasNorm || !side.defined || !(side.norm > 0))
        return false;
    percentage = static_cast<float>(100.0 * side.value / side.norm);
    return std::isfinite(percentage);
}

QString RusianMeasurementReport::ConclusionText(int row, const Side& side)
{
    float percentage = 0;
    if (!Percentage(side, percentage))
        return side.hasNorm ? QStringLiteral("-") : QString();
    // Both limits belong to the norm. They match MarkText, whose first star needs a difference
    // above 3, so a result within the norm has no star and any other has at least one.
    if (percentage >= 97 && percentage <= 103)
        return QStringLiteral(u"В пределах\nнормы");
    // The feminine and neuter endings are the Latin letters a and o.
    const QString ending = IsLengthRow(row) ? QStringLiteral("a") : IsDistanceRow(row) ? QStringLiteral("o") : QString();
    // For row 5 with 104.7 percent this gives the word for enlarged without an ending; a length
    // row such as 16 gets the a, a distance row such as 8 the o.
    return (percentage < 97 ? QStringLiteral(u"Уменьшен") : QStringLiteral(u"Увеличен")) + ending;
}

QString RusianMeasurementReport::MarkText(const Side& side)
{
    float percentage = 0;
    if (!Percentage(side, percentage))
        return side.hasNorm ? QStringLiteral("-") : QString();
    // The direction no longer counts, only the distance from 100. The limits are exclusive: 106
    // gets one star, 106.5 and 109 two, and 110 three.
    const float d = std::fabs(percentage - 100.0f);
    if (d > 9)
        return QStringLiteral("***");
    if (d > 6)
        return QStringLiteral("**");
    if (d > 3)
        return QStringLiteral("*");
    return QString();
}

QString RusianMeasurementReport::PatientLine(const std::wstring& surname, const std::wstring& firstName,
                                             const QDate& birthDate, const QDate& today)
{
    // The line ends in a comma on purpose of layout: Write sets the words about the period under
    // it, and the two read as one sentence.
    QString line = QStringLiteral(u"Пациент: ") + QString::fromStdWString(surname) + QLatin1Char(' ') +
                   QString::fromStdWString(firstName) + QStringLiteral(",");
    // Without a birth date there is no age to tell.
    if (birthDate.isValid())
        line += QLatin1Char(' ') + QString::number(today.year() - birthDate.year()) + QStringLiteral(u" лет,");
    return line;
}

QString RusianMeasurementReport::ReportFileName(const std::wstring& studyFile)
{
    const QString name = QString::fromStdWString(studyFile);
    // Drops the last four characters whatever they are, which fits a dot and three letters:
    // scan.abc becomes scan.pdf. A name of four characters or fewer leaves just .pdf.
    return name.left(std::max(0, name.size() - 4)) + QStringLiteral(".pdf");
}

// Returns false with a translated message in error, which may be null. The order is fixed:
// resources, a check of the file, printer settings, grid, then painting.
bool RusianMeasurementReport::Write(const QString& fileName, const QString& patientLine, const ToothWidths& widths,
                                    const ArchSizes& sizes, QString* error)
{
    InitReportResources();
    auto fail = [error](const char* text) {
        if (error != nullptr)
            *error = QCoreApplication::translate("RusianMeasurementReport", text);
        return false;
    };
    // The printer would only warn; a file that cannot be made fails here.
    {
        // Opening for writing creates the file or empties an existing one, so an earlier report of
        // that name is lost even if a later step fails. The braces close the file before the
        // printer opens it.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly))
            return fail("The report file cannot be written.");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Pen widths, the heading's raise and the row pictures are measured in dots, so another
    // resolution would change their size on paper, while the grid adapts.
    printer.setResolution(600);
    printer.setOutputFileName(fileName);

    Grid grid;
    // Has to follow the page settings, since width and height depend on them. The page is 32 by 50
    // units; the division drops the remainder, and the tables use units 2 to 30 across.
    grid.w = printer.width() / 32;
    grid.v = printer.height() / 50;
    QPainter painter;
    if (!painter.begin(&printer))
        return fail("The report file cannot be written.");
    const ToothSums sums = SumWidths(widths);
    const std::array<Row, 19> rows = ArchRows(sums, sizes);
    ReportPainter report(painter, grid);
    const QString period = QStringLiteral(u"находится на периоде обследования");

    report.Title(grid.R(2, 1, 28, 2), patientLine);
    report.Title(grid.R(2, 2, 28, 2), period);
    report.ToothTable(widths);
    report.ArchTable(rows);
    // A failure is only noted here, so that painting goes on to the end and the painter is closed
    // in the usual way.
    bool written = printer.newPage();

    report.Title(grid.R(2, 1, 28, 2), QStringLiteral(u"Протокол антропометрической диагностики"));
    report.Title(grid.R(2, 2, 28, 2), QStringLiteral(u"моделей зубных рядов"));
    report.Title(grid.R(2, 5, 28, 2), patientLine);
    report.Title(grid.R(2, 6, 28, 2), period);
    report.ConclusionTable(rows);
    // end stands first in the expression so that it runs even when newPage has failed; the other
    // order would skip it.
    written = painter.end() && written;
    if (!written)
        return fail("The report file was not finished.");
    return true;
}

} // namespace Components
} // namespace Vreo
