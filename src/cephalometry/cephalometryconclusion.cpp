// The Russian conclusion of a lateral cephalogram analysis: two A4 pages of
// fixed rows, and the values copied into a medical card.
#include "cephalometry/cephalometryconclusion.h"

#include "cephalometry/cephalometry.h"
#include "rusiancard/rusiancarddata.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <memory>

namespace Vreo {
namespace Cephalometry {

namespace {

// Builds the rows of a printed two-page conclusion from the functions of an analysis, can copy
// their values into a medical card, and paints the result. BuildConclusionRows numbers the
// functions in list order and computes value, norm and deviation; PaintConclusion then draws those
// rows over a separately drawn grid. Special rules go by row number, not by name, so the order of
// the functions must match them. Row positions and grid positions use the same units of a fiftieth
// of the page height and have to be changed together.
constexpr int kFirstPageFunctions = kConclusionFunctions;

// Card elements of the row values; -1 for a row without one of its own.
int SlotOf(int row)
{
    // Row 1 goes to element 0 and row 36 to 35; rows 42 to 59 go to 54 to 71. Rows 37 and 38 use
    // the pairs below, and 41 is the sum, which is not stored.
    if (row >= 1 && row <= 36)
        return row - 1;
    if (row == 39)
        return 46;
    if (row == 40)
        return 53;
    if (row >= 42 && row <= 59)
        return row + 12;
    return -1;
}

// The flag and value elements of rows 37 and 38: negative first, then zero
// and positive.
struct SignedPair
{
    int flags[2];
    int values[2];
};
constexpr SignedPair kRow37{{36, 37}, {39, 40}};
constexpr SignedPair kRow38{{41, 42}, {44, 45}};
// Each is the first of three flags in a row: 47 to 49 and 50 to 52.
constexpr int kTallyAFlags = 47;
constexpr int kTallyBFlags = 50;

QString Number(double value) { return QLocale().toString(value, 'f', 1); }

// One asterisk for each whole step, nothing for 0 or less, and a fixed text from 4 on.
QString Degree(int k)
{
    if (k >= 4)
        return QStringLiteral("**(*)");
    return QString(std::max(k, 0), QLatin1Char('*'));
}

// Whole allowed deviations between value and norm; an empty cell for a
// deviation allowance that is not above 0.
QString DegreeOf(double deviation, double allowed)
{
    // Written as a negation so that NaN also gives the empty cell.
    if (!(allowed > 0.0))
        return QString();
    // Rounds down: a deviation of 5 with 2 allowed is 2.5 steps and gives two asterisks, while 1.9
    // gives none.
    return Degree(static_cast<int>(std::floor(std::fabs(deviation) / allowed)));
}

QString NameText(const std::wstring& name) { return QString::fromStdWString(name).replace(QLatin1Char('_'), QLatin1Char(' ')); }

// Three counters; the flag to set is the third when it leads both others,
// else the second when it leads the first, else the first.
struct Tally
{
    int counts[3] = {0, 0, 0};
    // The first condition wins when both hold, so callers can pass nested limits; the third
    // counter takes what meets neither.
    void Count(bool first, bool second)
    {
        ++counts[first ? 0 : (second ? 1 : 2)];
    }
    int Winner() const
    {
        // A tie goes to the lower place: counts 1, 2, 2 choose the second and 2, 2, 2 the first.
        if (counts[2] > counts[0] && counts[2] > counts[1])
            return 2;
        return counts[1] > counts[0] ? 1 : 0;
    }
};

// Sorts the values of selected rows into one of three classes by two limits. For row 8, 140 counts
// as first, 130 as second and 120 as third. Whether a limit itself belongs to a class differs from
// row to row.
void CountTallies(int row, float v, Tally& a, Tally& b)
{
    switch (row) {
    case 8: a.Count(v > 136.0f, v > 122.0f); break;
    case 18: a.Count(v < 79.0f, v < 86.0f); break;
    case 19: a.Count(v < 77.0f, v < 84.0f); break;
    case 22: a.Count(v > 11.5f, v > 4.5f); break;
    case 33: b.Count(v <= 24.0f, v <= 32.0f); break;
    case 40: b.Count(v <= 392.0f, v <= 400.0f); break;
    case 42: b.Count(v <= 69.0f, v <= 77.0f); break;
    case 43: b.Count(v > 92.0f, v >= 89.0f); break;
    case 44: b.Count(v < 18.0f, v < 27.0f); break;
    case 45: b.Count(v < 56.0f, v < 63.0f); break;
    default: break;
    }
    // Row 23 counts in both tallies, with limits of its own in each: 27 is second in the first
    // tally and first in the other.
    if (row == 23) {
        a.Count(v > 38.0f, v > 25.0f);
        b.Count(v <= 28.0f, v <= 36.0f);
    }
}

void SetOneFlag(RusianCard::RusianCardData& card, int first, int chosen)
{
    // Writes all three flags, so a choice already in the card is cleared.
    for (int i = 0; i < 3; ++i)
        card.LateralCephValues.flags[first + i] = i == chosen;
}

void StoreRow(RusianCard::RusianCardData& card, const Cephalometry& analysis, int row, float value)
{
    auto& values = card.LateralCephValues;
    // The sign goes into the flags and the size into the value: -1.5 in row 37 sets flag 36,
    // clears flag 37 and stores 1.5 in element 39. The value element of the other side is not
    // written.
    if (row == 37 || row == 38) {
        const SignedPair& pair = row == 37 ? kRow37 : kRow38;
        const int side = value < 0.0f ? 0 : 1;
        values.flags[pair.flags[side]] = true;
        values.flags[pair.flags[1 - side]] = false;
        values.values[pair.values[side]] = std::fabs(value);
        return;
    }
    const int slot = SlotOf(row);
    if (slot < 0)
        return;
    float stored = value;
    if (row == 4 || row == 5)
        stored = -value;
    else if (row == 26)
        stored = analysis.GetFunctionValue(2, 54, 6, 0, 0, false, true) < 0.0f ? value : -value;
    else if (row == 44) {
        // Uses what the card holds for rows 27 and 28 instead of the row's own value, so those
        // rows have to be stored first; 45 and 60 give 75.
        const float divisor = values.values[SlotOf(28)];
        stored = divisor != 0.0f ? 100.0f * values.values[SlotOf(27)] / divisor : 0.0f;
    }
    values.values[slot] = stored;
}

} // namespace

std::vector<ConclusionRow> BuildConclusionRows(const Cephalometry& analysis, bool calibrated, int age,
                                               RusianCard::RusianCardData* card)
{
    std::vector<ConclusionRow> rows;
    // With too few functions the numbering could not fit the fixed layout, so there are no rows
    // and the card stays untouched.
    if (analysis.functions.size() < static_cast<size_t>(kFirstPageFunctions))
        return rows;
    Tally a;
    Tally b;
    int number = 1;
    float bjork = 0.0f;
    double top = 5.5;
    for (size_t i = 0; i < analysis.functions.size(); ++i) {
        const CephalometryFunction& f = analysis.functions[i];
        const bool firstPage = i < static_cast<size_t>(kFirstPageFunctions);
        // The two starts, 5.5 and 3.5, are the header tops 4.0 and 2.0 given to PaintGrid plus the
        // header height of 1.5.
        if (i == static_cast<size_t>(kFirstPageFunctions))
            top = 3.5;
        ConclusionRow row;
        row.page = firstPage ? 0 : 1;
        // A title takes a line of the table but no number, so the numbers after it run on.
        if (f.task == 7) {
            row.top = top;
            row.title = true;
            row.cells[1] = NameText(f.name);
            rows.push_back(row);
            top += 1.0;
            continue;
        }
        // Inserted when the count reaches 41, after rows 9, 21 and 40 have been added up; the
        // function at hand then becomes 42. A sum of 400 deviates by 4, which is one step and one
        // asterisk.
        if (!firstPage && number == 41) {
            // The Björk sum takes this place.
            ConclusionRow sum;
            sum.page = 1;
            sum.top = top;
            sum.cells[0] = QStringLiteral("41");
            sum.cells[1] = QStringLiteral("sum. Björk");
            sum.cells[2] = Number(bjork);
            sum.cells[3] = Number(396.0);
            sum.cells[4] = Number(bjork - 396.0);
            sum.cells[5] = Number(4.0);
            sum.cells[6] = Degree(static_cast<int>(std::floor(std::fabs(bjork - 396.0) * 0.25)));
            rows.push_back(sum);
            top += 1.0;
            number = 42;
        }
        const int n = number++;
        row.top = top;
        top += 1.0;
        // Rows 37 and 38 are printed with value and norm both negated: -2 against -1 shows as 2, 1
        // and a deviation of 1. The tallies and the card get the value as computed.
        const bool negated = firstPage && (n == 37 || n == 38);
        // Kinds 4 and 5 are angles and do not depend on the scale, so they need no calibration.
        // Other rows without it show dashes and stay out of the sum, the tallies and the card.
        const bool computed = calibrated || f.task == 4 || f.task == 5;
        double norm = f.expected;
        if (negated)
            norm = -norm;
        // The norm of row 6 grows with age: 12 is added at 12 years, 18 at 18, and 20 from 19 on.
        if (firstPage && n == 6)
            norm += age <= 18 ? age : 20;
        row.cells[0] = QString::number(n);
        row.cells[1] = NameText(f.name);
        row.cells[3] = Number(norm);
        row.cells[5] = Number(f.deviation);
        if (computed) {
            const bool signedValue = n == 4 || n == 5 || n == 25 || n == 26 || n == 37 || n == 38;
            const float value =
                analysis.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, signedValue);
            const double shown = negated ? -static_cast<double>(value) : value;
            const double deviation = shown - norm;
            row.cells[2] = Number(shown) + QLatin1Char(' ') + QString::fromStdWString(Cephalometry::GetFunctionUnit(f.task));
            row.cells[4] = Number(deviation);
            row.cells[6] = DegreeOf(deviation, f.deviation);
            if (n == 9 || n == 21 || n == 40)
                bjork += value;
            CountTallies(n, value, a, b);
            if (card != nullptr)
                StoreRow(*card, analysis, n, value);
        } else {
            row.cells[2] = row.cells[4] = row.cells[6] = QStringLiteral("-");
        }
        rows.push_back(row);
    }
    // Done after the loop, since a later row can still change which counter leads.
    if (card != nullptr) {
        SetOneFlag(*card, kTallyAFlags, a.Winner());
        SetOneFlag(*card, kTallyBFlags, b.Winner());
    }
    return rows;
}

QString ConclusionPatientLine(const RusianCard::RusianCardData& card, int age)
{
    QString line = QStringLiteral("Пациент: ") + QString::fromStdWString(card.Surname) + QLatin1Char(' ') +
                   QString::fromStdWString(card.FirstName) + QStringLiteral(", ") + QString::number(age) +
                   QStringLiteral(" лет, пол ");
    // Other values of Sex leave the text after the label empty.
    if (card.Sex == 1)
        line += QStringLiteral("муж.");
    else if (card.Sex == 2)
        line += QStringLiteral("жен.");
    return line;
}

namespace {

struct Column
{
    // Position and width in units of a 32nd of the page width.
    int x;
    int width;
    const char* header;
};
// The columns join without gaps from 2 to 30, the 28 units of the header box, and their order is
// that of the cells of a ConclusionRow.
const Column kColumns[7] = {{2, 2, "No"},
                            {4, 6, "Параметр"},
                            {10, 4, "Значение"},
                            {14, 4, "Норма"},
                            {18, 4, "Отклонение"},
                            {22, 4, "Допустимое\nотклонение"},
                            {26, 4, "Степень\nотклонения"}};

struct Group
{
    // A block of numbered rows between titles, with its top in row units.
    double top;
    int rows;
};

void PaintGrid(QPainter& painter, int c, int r, double headerTop, int rowCount, const std::vector<Group>& groups)
{
    const QRectF header(2 * c, headerTop * r, 28 * c, 1.5 * r);
    painter.fillRect(header, QColor(Qt::lightGray));
    painter.drawRect(header);
    for (const Column& column : kColumns) {
        const QRectF cell(column.x * c, headerTop * r, column.width * c, 1.5 * r);
        painter.drawRect(cell);
        painter.drawText(cell, Qt::AlignCenter, QString::fromUtf8(column.header));
    }
    const double first = headerTop + 1.5;
    // Boxes over the full width draw the horizontal lines. The column borders come from the groups
    // below, so title lines stay undivided.
    for (int i = 0; i < rowCount; ++i)
        painter.drawRect(QRectF(2 * c, (first + i) * r, 28 * c, r));
    for (const Group& group : groups)
        for (const Column& column : kColumns)
            painter.drawRect(QRectF(column.x * c, group.top * r, column.width * c, group.rows * r));
}

void PaintRows(QPainter& painter, int c, int r, int page, const std::vector<ConclusionRow>& rows)
{
    for (const ConclusionRow& row : rows) {
        if (row.page != page)
            continue;
        if (row.title) {
            // A title runs over the full width from the left, as its text can be wider than a
            // column.
            painter.drawText(QRectF(3 * c, row.top * r, 28 * c, r), Qt::AlignLeft | Qt::AlignVCenter, row.cells[1]);
            continue;
        }
        for (int i = 0; i < 7; ++i)
            painter.drawText(QRectF(kColumns[i].x * c, row.top * r, kColumns[i].width * c, r), Qt::AlignCenter,
                             row.cells[i]);
    }
}

} // namespace

bool PaintConclusion(QPrinter& printer, const QString& patientLine, const std::vector<ConclusionRow>& rows)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Measured in device pixels, so the layout follows the printer's resolution and paper size.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    // Whole pixels: a remainder of the division is left over at the right and bottom edges.
    const int c = page.width() / 32;
    const int r = page.height() / 50;
    QFont heading = painter.font();
    heading.setPointSize(16);
    heading.setBold(true);
    painter.setFont(heading);
    painter.drawText(QRect(2 * c, 0, 28 * c, 2 * r), Qt::AlignCenter,
                     QStringLiteral("Заключение анализа боковой ТРГ головы"));
    // The heading boxes are two rows high and start one row apart, so their centred texts stand
    // exactly one row below each other.
    painter.drawText(QRect(2 * c, r, 28 * c, 2 * r), Qt::AlignCenter, patientLine);
    painter.drawText(QRect(2 * c, 2 * r, 28 * c, 2 * r), Qt::AlignCenter,
                     QStringLiteral("находится на периоде обследования"));
    QFont table = painter.font();
    table.setPointSize(10);
    table.setBold(false);
    painter.setFont(table);
    // The gaps between the groups are where the titles have to fall: 39 numbered rows and 5 titles
    // fill the 44 lines. Moving a title in the function list means changing these numbers too.
    PaintGrid(painter, c, r, 4.0, 44, {{6.5, 6}, {13.5, 11}, {25.5, 7}, {33.5, 9}, {43.5, 6}});
    PaintRows(painter, c, r, 0, rows);
    printer.newPage();
    // The second page has no heading, so its table starts higher. The painter keeps its font
    // across the page change.
    PaintGrid(painter, c, r, 2.0, 22, {{4.5, 7}, {12.5, 7}, {20.5, 6}});
    PaintRows(painter, c, r, 1, rows);
    return painter.end();
}

} // namespace Cephalometry
} // namespace Vreo
