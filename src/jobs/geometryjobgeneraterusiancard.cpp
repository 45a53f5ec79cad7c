/*
 * Prints the card page by page into a PDF: a background picture first, then the card's values
 * painted over it in the same coordinates. The two records are borrowed, so they must stay alive
 * until the job has run. The two free functions at the end prepare texts: one breaks long texts
 * into lines, the other turns table codes into short marks.
 */
#include "jobs/geometryjobgeneraterusiancard.h"

#include "jobs/rusiancardpages.h"
#include "rusiancard/personalinformation.h"
#include "rusiancard/rusiancarddata.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>

// Stands outside the namespaces because Qt does not allow Q_INIT_RESOURCE inside one.
static void InitCardPageResources() { Q_INIT_RESOURCE(rusiancardpages); }

namespace Vreo {
namespace Geometry {

namespace {

constexpr int kPages = 9;
constexpr int kProgressTotal = 12;
constexpr int kLineWidth = 130;

} // namespace

std::unique_ptr<GeometryJobGenerateRusianCard> GeometryJobGenerateRusianCard::Create(Geometry* owner)
{
    return std::make_unique<GeometryJobGenerateRusianCard>(owner);
}

GeometryJobGenerateRusianCard::GeometryJobGenerateRusianCard(Geometry* owner) : GeometryJob(owner) {}

void GeometryJobGenerateRusianCard::SetParameters(std::wstring fileName, const RusianCard::RusianCardData* card,
                                                  const Studies::PersonalInformation* person)
{
    m_fileName = std::move(fileName);
    m_card = card;
    m_person = person;
}

void GeometryJobGenerateRusianCard::DoThreadJob()
{
    InitCardPageResources();
    if (progress != nullptr) {
        progress->Init(0, kProgressTotal);
        progress->SetValue(0);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(600);
    // The pages place themselves on the paper.
    printer.setFullPage(true);
    printer.setOutputFileName(QString::fromStdWString(m_fileName));
    // A file that cannot be made fails before the printer tries.
    {
        // Opening for writing creates the file or empties an existing one, so an old card is gone
        // from here on. The block closes the probe before the printer opens the same file.
        QFile probe(printer.outputFileName());
        if (!probe.open(QIODevice::WriteOnly)) {
            Log("GeometryJobGenerateRusianCard: %ls cannot be written", m_fileName.c_str());
            succeeded = false;
            return;
        }
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        Log("GeometryJobGenerateRusianCard: %ls cannot be written", m_fileName.c_str());
        succeeded = false;
        return;
    }
    // Without a card the pages are still drawn, from a default-made record.
    const RusianCard::RusianCardData blank;
    const RusianCard::RusianCardData& card = m_card != nullptr ? *m_card : blank;
    const std::wstring cardNumber = m_person != nullptr ? m_person->patientId : std::wstring();
    CardPagePainter pages(painter, card, cardNumber);
    for (int page = 1; page <= kPages; ++page) {
        if (progress != nullptr) {
            progress->Step();
        }
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        // Set anew for each page and reset after it, so no page inherits the scaling of the one
        // before. At 600 dpi an A4 sheet measures about 4960 by 7016 device pixels.
        painter.setTransform(CardPageTransform(paper.width(), paper.height()));
        {
            const QImage picture(QStringLiteral(":/resources/rus_pdf/edit-%1.png").arg(page));
            // A picture that cannot be loaded leaves the background empty; the values are drawn
            // all the same.
            if (!picture.isNull()) {
                painter.drawImage(QPointF(0, 0), picture);
            }
        }
        pages.DrawPage(page);
        painter.resetTransform();
        // Called between pages only, eight times for nine pages, so no empty page follows the
        // last. A failure marks the job but does not stop the loop.
        if (page < kPages && !printer.newPage()) {
            succeeded = false;
        }
    }
    if (!painter.end()) {
        Log("GeometryJobGenerateRusianCard: %ls was not finished", m_fileName.c_str());
        succeeded = false;
    }
}

// Walks the text once. The current line begins at start, and lastSpace is a position in the whole
// text that is not reset at a break, so it counts only when it is not before start.
QStringList PrepareText(const QString& text)
{
    QStringList lines;
    int start = 0;
    int lastSpace = -1;
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        ++count;
        if (text[i] == QLatin1Char(' ')) {
            lastSpace = i;
        }
        // Tested before the length limit, so 130 characters followed by their newline stay one
        // line although the count has reached 131.
        if (text[i] == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start + 1));
            start = i + 1;
            count = 0;
        }
        if (count > kLineWidth) {
            if (lastSpace >= start) {
                lines.append(text.mid(start, lastSpace - start + 1) + QLatin1Char('\n'));
                start = lastSpace + 1;
                count = 0;
            } else {
                // No space on this line: break after its 130th character.
                while (i - start + 1 > kLineWidth) {
                    lines.append(text.mid(start, kLineWidth) + QLatin1Char('\n'));
                    start += kLineWidth;
                }
                count = i - start + 1;
            }
        }
    }
    // The rest is added even when empty, so the list has at least one entry, and a text ending in
    // a newline ends with an empty one.
    lines.append(text.mid(start));
    return lines;
}

// The codes are 1-based: kind 4 with value 3 reads index 2 and gives РУ. A value outside its
// table, or an unknown kind, gives an empty text.
std::wstring ToothStatusText(int kind, int value)
{
    static const wchar_t* const kPosition[] = {L"В", L"О", L"Д", L"М", L"С", L"И", L"Т", L"Тр", L"Пр", L"Рт"};
    static const wchar_t* const kEruption[] = {L"Р", L"П", L"РУ"};
    static const wchar_t* const kNumber[] = {L"АП", L"АВ", L"СК"};
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return value == 1 ? L"+" : L"";
    case 3:
        return value >= 1 && value <= 10 ? kPosition[value - 1] : L"";
    case 4:
        return value >= 1 && value <= 3 ? kEruption[value - 1] : L"";
    case 5:
        return value >= 1 && value <= 3 ? kNumber[value - 1] : L"";
    default:
        return L"";
    }
}

} // namespace Geometry
} // namespace Vreo
