// The anthropometric report of the card tab against a bare 600 dpi printer
// drawing the same pictures and as many texts on two A4 pages.

#include "components/card/rusianmeasurementreport.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using Vreo::Components::RusianMeasurementReport;

namespace {

// Times writing the whole PDF report and, as a yardstick, a plain painter filling the same kind of
// pages, so the cost of the report's own work shows against that of printing. Both runs feed the
// report from this function and the fixed sizes below, and overwrite one file in a temporary
// directory. The widths sit at quadrant * 8 + position, six per quadrant, and the other slots stay
// zero: quadrant 2, position 5 fills slot 21 with 10.3 - 0.2 = 10.1.
RusianMeasurementReport::ToothWidths Widths()
{
    RusianMeasurementReport::ToothWidths widths{};
    const float crowns[6] = {8.6f, 6.9f, 7.8f, 7.1f, 6.6f, 10.3f};
    for (int quadrant = 0; quadrant < 4; ++quadrant)
        for (int position = 0; position < 6; ++position)
            widths[quadrant * 8 + position] = crowns[position] - 0.1f * quadrant;
    return widths;
}

const RusianMeasurementReport::ArchSizes kSizes = {38.5f, 34.2f, 47.5f, 12.1f, 28.3f, 40.1f,
                                                   38.0f, 24.6f, 10.2f, 45.1f, 26.3f, 33.9f};

void ArchReport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    const RusianMeasurementReport::ToothWidths widths = Widths();
    for (auto _ : state) {
        QString error;
        if (!RusianMeasurementReport::Write(file, QStringLiteral(u"Пациент: Петрова Анна, 12 лет,"), widths, kSizes,
                                            &error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(ArchReport)->Unit(benchmark::kMillisecond);

// The same printer, the 38 pictures where the report puts them (page 1 all,
// page 2 the 16 judged rows) and 260 short texts in cells.
void ArchReportYardstick(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bare.pdf"));
    RusianMeasurementReport::Write(file, QString(), Widths(), kSizes, nullptr); // loads the resources
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Has to come before the grid is measured, since width() and height() count pixels at the
        // current resolution.
        printer.setResolution(600);
        printer.setOutputFileName(file);
        // Cell size of a grid of 32 columns by 50 lines, rounded down to whole pixels.
        const int w = printer.width() / 32, v = printer.height() / 50;
        QPainter painter(&printer);
        QFont font;
        font.setPointSize(8);
        painter.setFont(font);
        for (int page = 0; page < 2; ++page) {
            if (page == 1)
                printer.newPage();
            for (int row = 1; row <= 19; ++row) {
                if (page == 1 && (row == 1 || row == 4 || row == 6))
                    continue;
                // Rows are one and a half lines apart, so the product is cut to an integer only at
                // the end: row 2 starts at 14.5 * v.
                const int y = static_cast<int>((13 + 1.5 * (row - 1)) * v);
                // The row number is padded to two digits: row 7 gives 07-a.png and 07-b.png.
                const QString base = QStringLiteral(":/resources/rus_pdf/%1").arg(row, 2, 10, QLatin1Char('0'));
                // Both pictures are decoded again on each pass, so loading them counts in the
                // measured time.
                painter.drawImage(QPoint(3 * w, y), QImage(base + QStringLiteral("-a.png")));
                painter.drawImage(QPoint(5 * w, y), QImage(base + QStringLiteral("-b.png")));
                for (int cell = 0; cell < 7; ++cell)
                    painter.drawText(QRect(15 * w + cell * w * 5 / 2, y, w * 5 / 2, v * 3 / 2),
                                     Qt::AlignCenter, QString::number(row * 1.37 + cell, 'f', 2));
            }
        }
        // Finishes the PDF inside the timed loop.
        painter.end();
    }
}
BENCHMARK(ArchReportYardstick)->Unit(benchmark::kMillisecond);

} // namespace
