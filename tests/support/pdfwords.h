// What poppler's tools read back from a PDF the tests wrote: a tool's output
// and the words of a page with their boxes (points).
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace TestSupport
