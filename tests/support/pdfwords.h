// What poppler's tools read back from a PDF the tests wrote: a tool's output
// and the words of a page with their boxes (points).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace TestSupport {

// What a tool printed; fails the test when it cannot run or fails.
inline QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// The words of one page (from 1) with their boxes.
inline std::vector<Word> Words(const QString& pdf, int page)
{
    const QString html = Tool(QStringLiteral("pdftotext"),
                              {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                               QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    auto it = word.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

struct PageWords
{
    double width = 0, height = 0; // points
    std::vector<Word> words;
};

// Every page of the PDF with its size and its words.
inline std::vector<PageWords> AllPageWords(const QString& pdf)
{
    const QString html = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression item(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PageWords> pages;
    auto it = item.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
            continue;
        }
        if (pages.empty())
            continue;
        QString text = m.captured(7);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().words.push_back({text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                                      m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
    return pages;
}

// What is wrong with the printed words of a PDF: a word closer than margin
// points to a page's edge (poppler drops what lies beyond it, so a line cut
// at the edge ends there), or two words whose boxes overlap by more than a
// quarter of the lower one's height and more than a point across. Empty when
// every word prints whole and apart.
inline QStringList PrintedWordFaults(const QString& pdf, double margin = 8.0)
{
    // Kept for a look at the pages when asked for.
    if (const QByteArray keep = qgetenv("MIROVA_PRINT_SNAPSHOT_DIR"); !keep.isEmpty()) {
        const QString copy = QDir(QString::fromLocal8Bit(keep)).filePath(QFileInfo(pdf).fileName());
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }
    QStringList faults;
    const std::vector<PageWords> pages = AllPageWords(pdf);
    if (pages.empty())
        faults << QStringLiteral("no page in ") + pdf;
    auto name = [](int page, const Word& w) {
        return QStringLiteral("page %1 \"%2\" (%3, %4)-(%5, %6)")
            .arg(page)
            .arg(w.text)
            .arg(w.xMin, 0, 'f', 1)
            .arg(w.yMin, 0, 'f', 1)
            .arg(w.xMax, 0, 'f', 1)
            .arg(w.yMax, 0, 'f', 1);
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PageWords& page = pages[p];
        const int number = int(p) + 1;
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const Word& a = page.words[i];
            if (a.xMin < margin || a.yMin < margin || a.xMax > page.width - margin || a.yMax > page.height - margin)
                faults << name(number, a) + QStringLiteral(" at the page's edge");
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const Word& b = page.words[j];
                const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
                const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
                const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
                if (across > 1.0 && down > 0.25 * lower)
                    faults << name(number, a) + QStringLiteral(" over ") + name(number, b);
            }
        }
    }
    return faults;
}

// The blank paper every printed page keeps on each side.
constexpr double kPaperMarginMillimetres = 5.0;

// Where a page of the PDF puts ink (a pixel darker than light grey, rendered at
// 100 dpi: text, lines, pictures) within the paper margin of its edge, one line
// per page that does. Empty when every page keeps its margin blank.
inline QStringList PrintedInkFaults(const QString& pdf, double marginMillimetres = kPaperMarginMillimetres)
{
    QStringList faults;
    QTemporaryDir dir;
    if (!dir.isValid())
        return {QStringLiteral("no folder for the pages of ") + pdf};
    constexpr int kDpi = 100;
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                     QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))});
    QStringList files = QDir(dir.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        faults << QStringLiteral("no page rendered from ") + pdf;
    // pdftoppm numbers the pages with as many digits as the last one needs: the names sort.
    const int band = int(marginMillimetres * kDpi / 25.4);
    for (int p = 0; p < files.size(); ++p) {
        const QImage page = QImage(dir.filePath(files[p])).convertToFormat(QImage::Format_Grayscale8);
        QPoint at;
        long count = 0;
        for (int y = 0; y < page.height(); ++y) {
            const uchar* row = page.constScanLine(y);
            const bool edgeRow = y < band || y >= page.height() - band;
            for (int x = 0; x < page.width(); ++x) {
                if (!edgeRow && x >= band && x < page.width() - band) {
                    x = page.width() - band - 1;
                    continue;
                }
                if (row[x] < 200) {
                    if (count == 0)
                        at = QPoint(x, y);
                    ++count;
                }
            }
        }
        if (count > 0)
            faults << QStringLiteral("page %1: %2 dark pixels within %3 mm of the paper's edge, the first at "
                                     "(%4, %5) mm")
                          .arg(p + 1)
                          .arg(count)
                          .arg(marginMillimetres)
                          .arg(at.x() * 25.4 / kDpi, 0, 'f', 1)
                          .arg(at.y() * 25.4 / kDpi, 0, 'f', 1);
    }
    return faults;
}

// Everything wrong with a printed PDF: its words (within the paper margin of
// an edge, or over one another) and its ink within the margin.
inline QStringList PrintedPageFaults(const QString& pdf)
{
    return PrintedWordFaults(pdf, kPaperMarginMillimetres * 72.0 / 25.4) + PrintedInkFaults(pdf);
}

} // namespace TestSupport
