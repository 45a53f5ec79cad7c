// The surgical guide report pages: ten pages of off-screen renders of chosen
// jaws and stages, then two pages of reference point tables. Every change made
// to the model for a page is recorded into one set that puts it back at the end.

#include "app/mainwindow.h"

#include "geometry/geometry.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/stringutils.h"
#include "views/glframebufferobject.h"
#include "views/viewrenderflags.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Vreo {
namespace App {

using Components::ViewRenderFlags;

namespace {

// These view types go to RenderView, and the front one to NewPrintFramebuffer as well, so the
// values must keep matching what those calls expect.
constexpr int kFrontView = 0;
constexpr int kLeftView = 2;
constexpr int kRightView = 3;
constexpr int kBottomView = 4;
constexpr int kTopView = 5;
// The condyle mode that selects no condyle of the articulator.
constexpr int32_t kNoCondyle = 100;

// Parts of the page body between the top and bottom margins, over the full paper width; SlotRect
// turns them into pixels.
enum class Slot { kTopThird, kMiddleThird, kBottomThird, kTopHalf, kBottomHalf, kFull };

// One off-screen view and its place on the page: RenderInto renders it, turns the picture, then
// fits it into the slot.
struct Render
{
    int viewType;
    Slot slot;
    // Degrees as QTransform::rotate takes them: -90 turns the picture counterclockwise and so
    // swaps its width and height; 0 skips the transform.
    int turn;
    // Multiplies the scale at which the picture just fits its slot; 1.1 makes it a tenth larger,
    // so it can reach past the slot's edges.
    float factor;
};

// Entry j here and in kLowerPoints share table column j, so both arrays must keep seven entries in
// matching order. Each string is both the printed heading and the name FindReferencePoint looks
// for.
const char* const kUpperPoints[] = {"16", "13", "11", "A", "21", "23", "26"};
const char* const kLowerPoints[] = {"46", "43", "41", "B", "31", "33", "36"};

struct TableText
{
    const char* title;
    const char* subtitle;
    // 0 transverse, 1 vertical, 2 sagittal; 3 to 5 their changes.
    int value;
};

// The first index is the table page, the second the table's position from the top. The macro only
// marks the texts for translation; PaintTablePages calls tr while painting, so the language in
// force at printing applies.
const TableText kTables[2][3] = {
    {{QT_TRANSLATE_NOOP("MainWindow", "Vertical (y) changes relative to the Frankfort Horizontal Plane"),
      QT_TRANSLATE_NOOP("MainWindow", "(positive values towards coronal)"), 4},
     {QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) changes relative to the Frontal Plane"),
      QT_TRANSLATE_NOOP("MainWindow", "(positive values towards anterior)"), 5},
     {QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) changes relative to the Mid-Sagittal Plane"),
      QT_TRANSLATE_NOOP("MainWindow", "(positive values towards left)"), 3}},
    {{QT_TRANSLATE_NOOP("MainWindow", "Vertical (y) distances relative to the Frankfort Horizontal Plane"), "", 1},
     {QT_TRANSLATE_NOOP("MainWindow", "Sagittal (z) distances relative to the Frontal Plane"), "", 2},
     {QT_TRANSLATE_NOOP("MainWindow", "Transverse (x) distances relative to the Mid-Sagittal Plane"), "", 0}},
};

// What a render page changes besides the visibility.
enum class PageExtra { kNone, kNoCondyle, kLowerJawSecond, kHoldBeforeTreatment, kStraightSides, kTurnedSides };

struct RenderPage
{
    bool show[4]; // upper, lower, before, after
    PageExtra extra;
    std::vector<Render> renders;
};

// This list and kTwoSides must stay defined above kRenderPages, which copies them at start-up:
// dynamic initialisers in one file run in order of definition, so a list moved below would not be
// constructed yet.
const std::vector<Render> kThreeSides = {{kFrontView, Slot::kMiddleThird, -90, 1.1f},
                                         {kLeftView, Slot::kTopThird, -90, 1.1f},
                                         {kRightView, Slot::kBottomThird, -90, 1.1f}};
const std::vector<Render> kTwoSides = {{kLeftView, Slot::kTopHalf, -90, 1.0f}, {kRightView, Slot::kBottomHalf, -90, 1.0f}};

std::vector<Render> Halves(int top, int bottom)
{
    return {{top, Slot::kTopHalf, 0, 1.0f}, {bottom, Slot::kBottomHalf, 0, 1.0f}};
}

// One entry per page, in printing order. The third, for example, shows the upper jaw after
// treatment from above, then through kLowerJawSecond the lower jaw from below.
const RenderPage kRenderPages[] = {
    {{true, true, true, false}, PageExtra::kNoCondyle, kThreeSides},
    {{true, true, false, true}, PageExtra::kNone, kThreeSides},
    {{true, false, false, true}, PageExtra::kLowerJawSecond, Halves(kTopView, kBottomView)},
    {{false, true, true, true}, PageExtra::kNone, Halves(kFrontView, kBottomView)},
    {{false, true, true, true}, PageExtra::kHoldBeforeTreatment, Halves(kFrontView, kBottomView)},
    {{true, false, true, true}, PageExtra::kNone, Halves(kFrontView, kTopView)},
    {{true, false, true, true}, PageExtra::kNone, kTwoSides},
    {{true, true, false, true}, PageExtra::kNone, {{kFrontView, Slot::kFull, 0, 1.0f}}},
    {{true, true, false, true}, PageExtra::kStraightSides, kTwoSides},
    {{true, true, false, true}, PageExtra::kTurnedSides, kTwoSides},
};

// The indirect matrix flag decides the jaw: items that follow it count as lower, the others as
// upper. An item flagged both before and after treatment shows if either is asked for; one with
// neither flag stays hidden.
template <typename State>
bool IsShown(const State& state, bool upper, bool lower, bool before, bool after)
{
    const bool jaw = state.followsIndirectMatrix ? lower : upper;
    return jaw && ((state.beforeTreatment && before) || (state.afterTreatment && after));
}

// The point's value of the component, as the table prints it.
std::string PointValue(const Measurements::ReferencePointMeasurement* point, int component)
{
    // A missing point gives an empty cell, which cannot be mistaken for a measured 0.
    if (point == nullptr)
        return std::string();
    float values[6];
    // The six outputs are stored in the order TableText::value counts them, so component 4 picks
    // the vertical change.
    point->GetCoordinates(values[0], values[1], values[2], values[3], values[4], values[5]);
    return Utils::StringUtils::FloatToString(values[component], 2);
}

// The painting state of one request.
class SurgicalGuidePages
{
public:
    SurgicalGuidePages(MainWindow& window, Studies::Study& study, QPrinter& printer, QPainter& painter,
                       History::HistorySet& set)
        : m_window(window), m_study(study), m_printer(printer), m_painter(painter), m_set(set),
          m_model(study.GetCurrentGeometry())
    {
        // Everything is laid out in device pixels, as fractions of the paper, so it follows the
        // printer's resolution. Paper of 4900 by 7000 gives m = 350 and H = 6300; the worked
        // numbers further down use this size.
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        W = paper.width();
        P = paper.height();
        m = P / 20;
        H = P - 2 * m;
    }

    // Must run before PaintTablePages: it paints on the page the painter has already opened, while
    // the table pages ask for a new page each time.
    void PaintRenderPages(Components::GLFramebufferObject& fbo);
    void PaintTablePages();

private:
    QRect SlotRect(Slot slot) const;
    void Caption();
    void Show(bool upper, bool lower, bool before, bool after)
    {
        if (m_model != nullptr)
            m_window.ShowSurgicalGuideObjects(&m_set, upper, lower, before, after);
    }
    void RenderInto(Components::GLFramebufferObject& fbo, const Render& render);
    void SetCondyleMode(int32_t mode)
    {
        if (m_model != nullptr)
            m_model->SetVirtualArticulatorCondyle(mode, &m_set, true);
    }
    // The 0 returned without a model is never applied, since SetCondyleMode does nothing in that
    // case either.
    int32_t CondyleMode() const { return m_model != nullptr ? m_model->parameters.condyleMode : 0; }
    void NameLines();
    // Page 5: the before-treatment items stop following the indirect matrix.
    void HoldBeforeTreatment(std::vector<bool>& groupFollows, std::vector<bool>& objectFollows);
    void RestoreFollows(const std::vector<bool>& groupFollows, const std::vector<bool>& objectFollows);

    MainWindow& m_window;
    Studies::Study& m_study;
    QPrinter& m_printer;
    QPainter& m_painter;
    History::HistorySet& m_set;
    // Fetched once in the constructor and not owned; null when the study has no current geometry,
    // hence the checks before each use.
    Geometry::Geometry* m_model;
    // Paper width and height, the margin kept at top and bottom, and the height left between those
    // margins.
    int W = 0, P = 0, m = 0, H = 0;
};

QRect SurgicalGuidePages::SlotRect(Slot slot) const
{
    // With H = 6300 and m = 350 the thirds cover 507 to 2450, 2528 to 4471 and 4550 to 6493,
    // leaving gaps of about H / 80. The halves cover 507 to 3500 and 3500 to 6493, so they touch.
    switch (slot) {
    case Slot::kTopThird:
        return QRect(0, m + H / 40, W, H / 3 - H / 40);
    case Slot::kMiddleThird:
        return QRect(0, m + H / 3 + H / 80, W, H / 3 - H / 40);
    case Slot::kBottomThird:
        return QRect(0, m + (2 * H) / 3, W, H / 3 - H / 40);
    case Slot::kTopHalf:
        return QRect(0, m + H / 40, W, H / 2 - H / 40);
    case Slot::kBottomHalf:
        return QRect(0, m + H / 2, W, H / 2 - H / 40);
    case Slot::kFull:
        break;
    }
    return QRect(0, m + H / 40, W, H - H / 20);
}

void SurgicalGuidePages::Caption()
{
    m_painter.save();
    // The origin moves close to the right edge and the text then runs upwards from a third of the
    // body height. Without the save and restore around this, the pictures drawn next would be
    // shifted and turned too.
    m_painter.translate(W - W / 30, H / 3);
    m_painter.rotate(-90.0);
    m_painter.drawText(0, 0, m_window.SurgicalGuideJournalNumber + MainWindow::tr(" - ") + m_window.SurgicalGuidePatientName);
    m_painter.restore();
}

void SurgicalGuidePages::RenderInto(Components::GLFramebufferObject& fbo, const Render& render)
{
    // The flags are shared by the whole program, so they must not stay set after printing. The
    // white background is left on between renders and switched off at the end of
    // paintRequestedPrintSurgicalGuide.
    ViewRenderFlags& flags = ViewRenderFlags::Instance();
    flags.whiteBackground = true;
    flags.transparentBackground = true;
    flags.orthographicOffscreen = true;
    OpenGL::TileRendering::Begin(fbo.width(), fbo.height(), fbo.width(), fbo.height());
    fbo.SetStudy(&m_study);
    fbo.RenderView(render.viewType);
    // ScreenShot needs this argument, but the value is not used: pictures are scaled to their
    // slot, not to a true size.
    float pixelsPerMillimetre = 0.0f;
    const std::unique_ptr<QImage> shot(
        fbo.ScreenShot(static_cast<unsigned>(fbo.width()), static_cast<unsigned>(fbo.height()), pixelsPerMillimetre));
    // Cleared before the check below, so that a failed screenshot cannot leave them on. A failure
    // only leaves this slot empty; the remaining renders still run.
    flags.transparentBackground = false;
    flags.orthographicOffscreen = false;
    if (shot == nullptr || shot->isNull())
        return;
    const QImage turned = render.turn == 0
                              ? *shot
                              : shot->transformed(QTransform().rotate(render.turn), Qt::SmoothTransformation);
    const QRect area = SlotRect(render.slot);
    // The size of the turned picture counts here, since a quarter turn swaps the sides that have
    // to fit.
    const QRect target = MainWindow::FitImageRect(area.x(), area.y(), area.width(), area.height(), turned.width(),
                                                  turned.height(), render.factor);
    m_painter.drawImage(target, turned);
}

void SurgicalGuidePages::PaintRenderPages(Components::GLFramebufferObject& fbo)
{
    // QPainter::begin has already opened the first page, so a newPage before the first entry would
    // print a blank sheet.
    bool first = true;
    for (const RenderPage& page : kRenderPages) {
        if (!first)
            m_printer.newPage();
        first = false;
        Caption();
        // Read before the mode is changed, so that the page can put back the mode it found.
        const int32_t condyle = CondyleMode();
        if (page.extra == PageExtra::kNoCondyle)
            SetCondyleMode(kNoCondyle);
        // Has to come before HoldBeforeTreatment. That call clears the flag by which IsShown tells
        // the jaws apart, so on page 5 the held lower items would count as upper and be hidden.
        Show(page.show[0], page.show[1], page.show[2], page.show[3]);
        std::vector<bool> groupFollows, objectFollows;
        if (page.extra == PageExtra::kHoldBeforeTreatment)
            HoldBeforeTreatment(groupFollows, objectFollows);
        // The last two pages use the same two side views and differ only in this angle, 0 and then
        // 45; it is reset after the page.
        if (page.extra == PageExtra::kStraightSides || page.extra == PageExtra::kTurnedSides)
            fbo.SetLateralAngle(page.extra == PageExtra::kTurnedSides ? 45.0f : 0.0f);
        for (size_t i = 0; i < page.renders.size(); ++i) {
            // Before the second picture the visibility is switched to the lower jaw alone, so the
            // two halves of this page show different jaws.
            if (i == 1 && page.extra == PageExtra::kLowerJawSecond)
                Show(false, true, false, true);
            RenderInto(fbo, page.renders[i]);
        }
        if (page.extra == PageExtra::kNoCondyle)
            SetCondyleMode(condyle);
        // Must be done before the next page calls Show, which would otherwise sort the held items
        // into the wrong jaw.
        if (page.extra == PageExtra::kHoldBeforeTreatment)
            RestoreFollows(groupFollows, objectFollows);
        if (page.extra == PageExtra::kStraightSides || page.extra == PageExtra::kTurnedSides)
            fbo.SetLateralAngle(0.0f);
    }
}

void SurgicalGuidePages::HoldBeforeTreatment(std::vector<bool>& groupFollows, std::vector<bool>& objectFollows)
{
    if (m_model == nullptr)
        return;
    // The old flag is stored for every group, also for those left unchanged, so that index i in
    // the vector stays index i in the model. The objects below are handled the same way.
    for (Geometry::GeometryGroup* group : m_model->groups) {
        groupFollows.push_back(group->GetState().followsIndirectMatrix);
        if (group->GetState().beforeTreatment)
            group->SetFollowsIndirectMatrix(false, &m_set);
    }
    for (Geometry::GeometryObject* object : m_model->objects) {
        objectFollows.push_back(object->GetState().followsIndirectMatrix);
        if (object->GetState().beforeTreatment)
            object->SetFollowsIndirectMatrix(false, &m_set);
    }
}

void SurgicalGuidePages::RestoreFollows(const std::vector<bool>& groupFollows, const std::vector<bool>& objectFollows)
{
    if (m_model == nullptr)
        return;
    // Relies on the lists keeping their order since HoldBeforeTreatment. The second bound guards
    // against reading past the saved flags.
    for (size_t i = 0; i < m_model->groups.size() && i < groupFollows.size(); ++i)
        m_model->groups[i]->SetFollowsIndirectMatrix(groupFollows[i], &m_set);
    for (size_t i = 0; i < m_model->objects.size() && i < objectFollows.size(); ++i)
        m_model->objects[i]->SetFollowsIndirectMatrix(objectFollows[i], &m_set);
}

void SurgicalGuidePages::NameLines()
{
    // With the sample paper the two lines sit at 665 and 845, above the first table, which starts
    // at 1610.
    m_painter.drawText(W / 20, m + H / 20, MainWindow::tr("Patient name: ") + m_window.SurgicalGuidePatientName);
    m_painter.drawText(W / 20, m + H / 20 + (H / 5) / 7,
                       MainWindow::tr("Journal number: ") + m_window.SurgicalGuideJournalNumber);
}

void SurgicalGuidePages::PaintTablePages()
{
    // Looked up once for both pages; an entry is null when the model has no point of that name,
    // and its cells then stay empty.
    const Measurements::ReferencePointMeasurement* upper[7];
    const Measurements::ReferencePointMeasurement* lower[7];
    // Rows from top to bottom: upper names, upper values, lower values without a condyle, lower
    // values in the current condyle mode, lower names. Rows 0 and 4 are filled once, rows 1 to 3
    // again for each table.
    std::vector<std::vector<std::string>> grid(5, std::vector<std::string>(7));
    for (int j = 0; j < 7; ++j) {
        upper[j] = m_window.FindReferencePoint(QString::fromLatin1(kUpperPoints[j]).toStdWString());
        lower[j] = m_window.FindReferencePoint(QString::fromLatin1(kLowerPoints[j]).toStdWString());
        grid[0][size_t(j)] = kUpperPoints[j];
        grid[4][size_t(j)] = kLowerPoints[j];
    }
    for (int page = 0; page < 2; ++page) {
        m_printer.newPage();
        NameLines();
        for (int k = 1; k <= 3; ++k) {
            const TableText& text = kTables[page][k - 1];
            for (size_t j = 0; j < 7; ++j)
                grid[1][j] = PointValue(upper[j], text.value);
            // The lower points are read twice, so the order matters: row 2 needs kNoCondyle in
            // force and row 3 the mode put back. Reading both on the same side of the switch would
            // make the rows equal.
            const int32_t condyle = CondyleMode();
            SetCondyleMode(kNoCondyle);
            for (size_t j = 0; j < 7; ++j)
                grid[2][j] = PointValue(lower[j], text.value);
            SetCondyleMode(condyle);
            for (size_t j = 0; j < 7; ++j)
                grid[3][j] = PointValue(lower[j], text.value);
            MainWindow::ReportTable table;
            table.painter = &m_painter;
            table.x = W / 10;
            // Tables follow each other without a gap: with H = 6300 they start at 1610, 2870 and
            // 4130, each 1260 high.
            table.y = m + (k * H) / 5;
            table.width = (4 * W) / 5;
            table.height = H / 5;
            // A copy, because the table is moved away below while the grid is reused for the next
            // one.
            table.rows = grid;
            table.title = MainWindow::tr(text.title).toUtf8().toStdString();
            table.subtitle = *text.subtitle != 0 ? MainWindow::tr(text.subtitle).toUtf8().toStdString() : std::string();
            m_window.PaintReportTable(std::move(table));
        }
    }
}

} // namespace

void MainWindow::paintRequestedPrintSurgicalGuide(QPrinter* pPrinter)
{
    if (pPrinter == nullptr || m_study == nullptr)
        return;
    // Lives outside the painting block, so that what was recorded is reverted on each path from
    // here on, also when the painter cannot begin or no framebuffer is made.
    auto set = std::make_unique<History::HistorySet>();
    QPainter painter;
    if (painter.begin(pPrinter)) {
        painter.setPen(QColor(71, 72, 88));
        SurgicalGuidePages pages(*this, *m_study, *pPrinter, painter, *set);
        std::unique_ptr<Components::GLFramebufferObject> fbo(NewPrintFramebuffer(kFrontView));
        if (fbo != nullptr) {
            pages.PaintRenderPages(*fbo);
            pages.PaintTablePages();
        }
        fbo.reset();
        painter.end();
    }
    // Runs after the last page is painted, since the pages depend on the changed visibility and
    // modes.
    RevertReportSet(*set);
    set.reset();
    ViewRenderFlags::Instance().whiteBackground = false;
}

void MainWindow::RevertReportSet(History::HistorySet& set)
{
    // Held in a local so that Increment and Decrement reach the same model on both sides of
    // Execute.
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model != nullptr)
        model->Increment();
    set.Execute();
    if (model != nullptr)
        model->Decrement();
    // Only after the old state is back, so that the components and the view are refreshed from it.
    if (m_study != nullptr) {
        m_study->UpdateComponents();
        m_study->GeometryObjectsRepaint();
    }
}

void MainWindow::ShowSurgicalGuideObjects(History::HistorySet* set, bool upper, bool lower, bool before, bool after)
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    // Each call sets every group and every ungrouped object afresh, so the result does not depend
    // on the page before. Objects inside a group are skipped; their group is switched instead.
    for (Geometry::GeometryGroup* group : model->groups)
        group->SetVisible(IsShown(group->GetState(), upper, lower, before, after), set);
    for (Geometry::GeometryObject* object : model->objects) {
        if (!object->IsInGroup())
            object->SetVisible(IsShown(object->GetState(), upper, lower, before, after), set);
    }
}

QRect MainWindow::FitImageRect(int x, int y, int width, int height, int imageWidth, int imageHeight, float factor)
{
    // An empty picture would divide by zero below; it gets the whole area instead.
    if (imageWidth <= 0 || imageHeight <= 0)
        return QRect(x, y, width, height);
    // The smaller ratio keeps the whole picture inside at factor 1. A 1000 by 2000 picture in a
    // 4900 by 1943 slot at 1.1 gets s of about 1.069, hence 1068 by 2137, and stays centred with
    // 97 pixels over at top and bottom.
    const float s = std::min(static_cast<float>(width) / static_cast<float>(imageWidth),
                             static_cast<float>(height) / static_cast<float>(imageHeight)) *
                    factor;
    const int rw = static_cast<int>(static_cast<float>(imageWidth) * s);
    const int rh = static_cast<int>(static_cast<float>(imageHeight) * s);
    return QRect(x + (width - rw) / 2, y + (height - rh) / 2, rw, rh);
}

Measurements::ReferencePointMeasurement* MainWindow::FindReferencePoint(const std::wstring& name) const
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return nullptr;
    // Measurements of other kinds are passed over by the cast. The name must match exactly, and of
    // several points with one name the first in the list wins.
    for (Measurements::Measurement* measurement : model->measurements) {
        auto* point = dynamic_cast<Measurements::ReferencePointMeasurement*>(measurement);
        if (point != nullptr && point->GetName() == name)
            return point;
    }
    return nullptr;
}

// Divides the height into n + 3 bands: one empty, one for the title, one for the subtitle, and the
// rest for the n rows. Width and height must not be negative, as they are converted to unsigned.
void MainWindow::PaintReportTable(ReportTable table)
{
    if (table.rows.empty() || table.painter == nullptr)
        return;
    QPainter& painter = *table.painter;
    const unsigned n = static_cast<unsigned>(table.rows.size());
    const unsigned c = static_cast<unsigned>(table.rows.front().size());
    const unsigned h = static_cast<unsigned>(table.height);
    const unsigned w = static_cast<unsigned>(table.width);
    const int band = static_cast<int>(h / (n + 3));
    const auto centred = [&painter](int x, int y, int width, int height, const std::string& text) {
        painter.drawText(QRect(x, y, width, height), Qt::AlignCenter, QString::fromUtf8(text.c_str()));
    };
    centred(table.x, table.y + band, table.width, band, table.title);
    centred(table.x, table.y + static_cast<int>((2 * h) / (n + 3)), table.width, band, table.subtitle);
    const int g = table.y + static_cast<int>((3 * h) / (n + 3));
    // The grid takes what is left after three bands, including the rounding remainder. With h =
    // 1260 and n = 5 the band is 157, the grid starts 472 down and G is 788.
    const unsigned G = h - (3 * h) / (n + 3);
    QPen pen = painter.pen();
    for (unsigned i = 0; i <= n; ++i) {
        pen.setWidth(i == 2 ? 2 : 1);
        painter.setPen(pen);
        // Multiplying before dividing keeps rounding errors from adding up: the lines fall at 0,
        // 157, 315, 472, 630 and 788, the last exactly on the grid's edge. The thicker line, i =
        // 2, closes the second row.
        const int y = g + static_cast<int>((i * G) / n);
        painter.drawLine(table.x, y, table.x + table.width, y);
    }
    // The column lines follow the first row's length while the texts below use each row's own, so
    // rows should be equally long. The test on c also prevents a division by zero.
    for (unsigned j = 0; c > 0 && j <= c; ++j) {
        const int x = table.x + static_cast<int>((j * w) / c);
        painter.drawLine(x, g, x, g + static_cast<int>(G));
    }
    QFont font = painter.font();
    for (unsigned r = 0; r < n; ++r) {
        // The first and last rows, which hold the point names, are set in bold.
        font.setWeight(r == 0 || r == n - 1 ? 75 : 50);
        painter.setFont(font);
        const std::vector<std::string>& row = table.rows[r];
        const unsigned cells = static_cast<unsigned>(row.size());
        for (unsigned j = 0; j < cells; ++j)
            centred(table.x + static_cast<int>((j * w) / cells), g + static_cast<int>((r * G) / n),
                    static_cast<int>(w / cells), static_cast<int>(G / n), row[j]);
    }
    // The painter is shared with the rest of the report, so the normal weight is put back for the
    // text that follows.
    font.setWeight(50);
    painter.setFont(font);
}

} // namespace App
} // namespace Vreo
