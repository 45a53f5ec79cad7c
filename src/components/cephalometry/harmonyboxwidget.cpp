// The harmony box chart: the fit of the box, its drawing, dragging and printing.
#include "components/cephalometry/harmonyboxwidget.h"

#include "components/widgets/clickablewidget.h"

#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>
#include <limits>

namespace Vreo {
namespace Components {

namespace {

// At the scale of 0.85 the chart covers 552.5 by 867 pixels, from which the constructor's minimum
// size of 552 by 867 follows.
constexpr int kChartWidth = 650;
constexpr int kChartHeight = 1020;
constexpr int kBoxWidth = 530;
constexpr int kBoxHeight = 364;

struct Scale
{
    // The left edge and width of a mark. lineX is its middle: 80 + 40 / 2 = 100 for the first
    // scale.
    int barX;
    int barWidth;
    float low;  // bar drawn strictly inside (low, high)
    float high;
    int lineX;
};
const Scale kScales[6] = {
    {80, 40, 61, 104, 100}, {180, 40, 0, 15, 200},  {270, 50, 120, 142, 295},
    {365, 40, 13, 44, 385}, {465, 40, 63, 98, 485}, {570, 40, 12, 29, 590},
};

// The chart y of value k (0-5): values 1-3 in double, 4-6 in single precision.
double MapValue(int k, float v)
{
    // Values 0 and 4 move down the chart as they grow, the others up: 72 for value 0 gives (72 -
    // 62) * 21.1 + 117 = 328, and 10 for value 1 gives (14 - 10) * 62 + 145 = 393.
    switch (k) {
    case 0:
        return (v - 62.0) * 21.1 + 117.0;
    case 1:
        return (14.0 - v) * 62.0 + 145.0;
    case 2:
        return (141.0 - v) * 43.5 + 109.0;
    case 3:
        return (43.0f - v) * 30.0f + 105.0f;
    case 4:
        return (v - 64.0f) * 27.0f + 93.0f;
    default:
        return (28.0f - v) * 55.0f + 101.0f;
    }
}

// The chart: six scales with a tick every 50 pixels.
QImage* DrawChart()
{
    auto* image = new QImage(kChartWidth, kChartHeight, QImage::Format_ARGB32);
    image->fill(Qt::white);
    QPainter p(image);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    for (const Scale& s : kScales) {
        p.drawLine(s.lineX, 40, s.lineX, kChartHeight - 40);
        for (int y = 50; y < kChartHeight - 40; y += 50)
            p.drawLine(s.lineX - 6, y, s.lineX + 6, y);
    }
    return image;
}

// The box: a framed, half-transparent band with its middle line.
QImage* DrawBox()
{
    auto* image = new QImage(kBoxWidth, kBoxHeight, QImage::Format_ARGB32);
    image->fill(QColor(120, 180, 255, 60));
    QPainter p(image);
    p.setPen(QPen(QColor(40, 90, 200), 2));
    p.drawRect(1, 1, kBoxWidth - 2, kBoxHeight - 2);
    p.drawLine(0, kBoxHeight / 2, kBoxWidth, kBoxHeight / 2);
    return image;
}

bool Drawable(double y)
{
    // Casting a double outside the range of int is undefined, so y is tested before paintEvent
    // makes it an int. NaN fails isfinite.
    return std::isfinite(y) && y > std::numeric_limits<int>::min() && y < std::numeric_limits<int>::max();
}

} // namespace

HarmonyBoxWidget::HarmonyBoxWidget(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(552, 867);
    m_chart = DrawChart();
    m_box = DrawBox();
    setMouseTracking(true);
    setStyleSheet("background-color:white;");
    auto* print = new ClickableWidget(this);
    print->setFixedSize(50, 60);
    print->move(0, 0);
    connect(print, &ClickableWidget::Clicked, this, &HarmonyBoxWidget::PrintHarmonyBox);
}

HarmonyBoxWidget::~HarmonyBoxWidget()
{
    delete m_chart;
    delete m_box;
}

bool HarmonyBoxWidget::ChartY(int index, double& y) const
{
    // index is used unchecked, so it has to be 0 to 5. y is written even when the result is false.
    y = MapValue(index, m_values[static_cast<size_t>(index)]);
    return Drawable(y);
}

void HarmonyBoxWidget::SetValues(float v1, float v2, float v3, float v4, float v5, float v6)
{
    m_values = {v1, v2, v3, v4, v5, v6};
    m_boxY = 400;
    // A point counts as inside when it is nearer than this to the tried height. The sixth value
    // has no entry and takes no part in the fit.
    const float halfWindows[5] = {42.0f, 175.0f, 175.0f, 142.0f, 42.0f};
    float ys[5];
    bool usable[5];
    for (int k = 0; k < 5; ++k) {
        double y = 0.0;
        usable[k] = ChartY(k, y);
        ys[k] = static_cast<float>(y);
        usable[k] = usable[k] && std::isfinite(ys[k]);
    }
    int best = 0;
    int bestInside = 0;
    float bestDistance = 1e10f;
    for (int i = 0; i <= 1201; ++i) {
        int inside = 0;
        float distance = 0.0f;
        const float fi = static_cast<float>(i);
        for (int k = 0; k < 5; ++k) {
            if (!usable[k])
                continue;
            if (ys[k] > fi - halfWindows[k] && ys[k] < fi + halfWindows[k])
                ++inside;
            else
                distance += std::fabs(fi - ys[k]);
        }
        // More points inside win, then the smaller summed distance of those outside; a tie keeps
        // the earlier i. With just value 0 usable and at 328, the tries 287 to 369 are equal and
        // 287 stays, putting the box at 110. With none usable best stays 0 and the box goes to
        // -177.
        if (i == 0 || inside > bestInside || (inside == bestInside && distance < bestDistance)) {
            best = i;
            bestInside = inside;
            bestDistance = distance;
        }
    }
    m_boxY = best - 177;
    qDebug().nospace() << "Best nY = " << m_boxY;
}

void HarmonyBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // From here on the drawing works in chart pixels, and the painter scales them to the widget.
    p.scale(m_scaleX, m_scaleY);
    p.drawImage(0, 0, *m_chart);
    p.drawImage(60, m_boxY, *m_box);
    double ys[6];
    bool drawable[6];
    for (int k = 0; k < 6; ++k) {
        drawable[k] = ChartY(k, ys[k]);
        const float v = m_values[static_cast<size_t>(k)];
        const Scale& s = kScales[k];
        // A value off its scale gets no mark, but the line below still runs through its height.
        if (drawable[k] && v > s.low && v < s.high)
            p.fillRect(s.barX, static_cast<int>(ys[k]), s.barWidth, 5, QColor(255, 0, 0, 128));
    }
    p.setPen(QPen(QColor(255, 128, 0), 2));
    for (int k = 0; k + 1 < 6; ++k) {
        // A segment needs both its ends, so one undrawable value breaks the line on both sides.
        if (!drawable[k] || !drawable[k + 1])
            continue;
        p.drawLine(kScales[k].lineX, static_cast<int>(ys[k]) + 2, kScales[k + 1].lineX,
                   static_cast<int>(ys[k + 1]) + 2);
    }
}

void HarmonyBoxWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastX = event->x();
    m_lastY = event->y();
    m_dragging = true;
}

void HarmonyBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking sends moves without a pressed button too; they are dropped here.
    if (!m_dragging)
        return;
    m_boxY += event->y() - m_lastY;
    m_lastX = event->x();
    m_lastY = event->y();
    repaint();
}

void HarmonyBoxWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void HarmonyBoxWidget::PrintHarmonyBox()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName("Harmony box");
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    preview.resize(900, 600);
    // The preview asks for the page whenever it needs it anew, so the slot may run several times
    // during exec.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &HarmonyBoxWidget::paintRequestedPrintView);
    preview.exec();
}

void HarmonyBoxWidget::paintRequestedPrintView(QPrinter* printer)
{
    if (printer == nullptr)
        return;
    QPainter p(printer);
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    // The box keeps 10 mm of paper on every side, also on a full-page printer.
    const double margin = 10.0 * printer->resolution() / 25.4;
    const double xs = std::min<double>(page.width(), paper.width() - 2.0 * margin) / width();
    const double ys = std::min<double>(page.height(), paper.height() - 2.0 * margin) / height();
    // The order matters: origin to the middle of the page, then scale, then back by half the
    // widget, so that its centre lands on the page's centre.
    p.translate(page.width() / 2 + paper.left(), page.height() / 2 + paper.top());
    // The smaller factor fits both directions and keeps the proportions.
    const double s = std::min(xs, ys);
    p.scale(s, s);
    p.translate(-width() / 2, -height() / 2);
    render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace Components
} // namespace Vreo
