// The cephalometry live table's refresh against a bare loop of the same
// function values, and the result table's "Print" against printing the same
// HTML with QTextDocument.

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/cephalometrytabwidget.h"
#include "components/pictures/picturedialogs.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "utils/stringutils.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using namespace Vreo;

namespace {

// 100 points: the first 40 placed, each later one the middle of the two
// before it (nested derivations); 80 distance and angle functions over them.
void Fill(Cephalometry::Cephalometry& c)
{
    for (int32_t i = 0; i < 100; ++i) {
        // Point 40 is the middle of 38 and 39, point 41 of 39 and 40, and so on, so the chain
        // deepens up to point 99. The first 40 get such indices too, -2 and -1 for point 0, but
        // with function 0 their own position counts.
        Cephalometry::CephalometryPoint p(i, L"P" + std::to_wstring(i), L"P", L"", i < 40 ? 0 : 2, i - 2, i - 1,
                                          0.0f, 0, 255, 0, true);
        // Spreads the points without random numbers, so runs are comparable: y lies in -45 to 44
        // and z in -35 to 34. Point 3 gets 111 % 90 - 45 = -24 and 159 % 70 - 35 = -16.
        p.position = Math::Point(0.0f, float((i * 37) % 90) - 45.0f, float((i * 53) % 70) - 35.0f);
        p.placed = true;
        c.AppendPoint(p);
    }
    for (int32_t i = 0; i < 80; ++i) {
        Cephalometry::CephalometryFunction f;
        f.id = i;
        f.name = L"Function " + std::to_wstring(i);
        f.sign = L"F" + std::to_wstring(i);
        f.task = i % 2 == 0 ? 1 : 4;
        // The remainders keep the arguments within the 100 points: function 10 uses 70, 13 and 35.
        // The first argument differs in parity from the other two, so it does not name the same
        // point as either.
        f.arg1 = (i * 7) % 100;
        f.arg2 = (i * 11 + 3) % 100;
        f.arg3 = (i * 13 + 5) % 100;
        f.angle = true;
        f.expected = 10.0f;
        f.deviation = 2.0f;
        c.AppendFunction(f);
    }
}

// A study with one geometry, one calibrated picture on it and the filled analysis on that picture,
// which is what the table and the tab read. Each benchmark builds its own, outside the timed loop.
struct Fixture
{
    Fixture()
    {
        auto made = std::make_shared<Geometry::Geometry>(&study);
        study.AddGeometry(made);
        study.SelectGeometry(0);
        // Borrowed from the study, which has to outlive it; both are members here, so they go
        // together.
        model = study.GetGeometry(0);
        auto* picture = new Images::InternalImage(-1);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::gray);
        picture->LoadFromImage(std::make_unique<QImage>(image), L"X-ray", L"", false, false);
        picture->SetCalibrated(true);
        picture->AddObserver(model);
        model->pictures.push_back(picture);
        study.NumberPictures();
        // Index 0 is the picture just added, so this has to follow the push_back above.
        model->SetXRayIndex(0, false, true, nullptr);
        auto analysis = std::make_unique<Cephalometry::Cephalometry>(model);
        Fill(*analysis);
        // One past the last point, 99, so no point is left as the next to place.
        analysis->currentPointIndex = 100;
        // The picture owns the analysis from here on; Analysis() reaches it through the model.
        picture->cephalometry = std::move(analysis);
        History::HistoryManager::Instance().Clear();
    }
    Cephalometry::Cephalometry& Analysis() { return *model->pictures[0]->cephalometry; }

    Studies::Study study{false};
    Geometry::Geometry* model = nullptr;
};

void LiveTable_Update(benchmark::State& state)
{
    Fixture f;
    // Built before the loop, so only refreshes are timed, here with no change to the analysis
    // between them.
    Components::CephalometryLiveTable table(&f.Analysis(), nullptr);
    for (auto _ : state)
        table.Update();
}
BENCHMARK(LiveTable_Update)->Unit(benchmark::kMillisecond);

// The first point moves between refreshes: every derived point follows.
void LiveTable_UpdateAfterMove(benchmark::State& state)
{
    Fixture f;
    Components::CephalometryLiveTable table(&f.Analysis(), nullptr);
    float y = 0.0f;
    for (auto _ : state) {
        // Switches between 1.5 and 0, so the position differs from the last refresh in each
        // iteration.
        y = y == 0.0f ? 1.5f : 0.0f;
        f.Analysis().points[0].position.y = y;
        table.Update();
    }
}
BENCHMARK(LiveTable_UpdateAfterMove)->Unit(benchmark::kMillisecond);

void LiveTable_BareValueLoop(benchmark::State& state)
{
    Fixture f;
    const Cephalometry::Cephalometry& c = f.Analysis();
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& fn : c.functions)
            sum += c.GetFunctionValue(fn.task, fn.arg1, fn.arg2, fn.arg3, fn.arg4, fn.angle, false);
        // Using the sum keeps the compiler from dropping the calls whose results nobody reads.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(LiveTable_BareValueLoop)->Unit(benchmark::kMillisecond);

// Saves to the given file and opens nothing.
class Quiet : public Components::PictureDialogs
{
public:
    // Installs itself as the dialogs in use and the destructor removes it again, so it must live
    // as long as the code that may ask, and two of them should not overlap.
    explicit Quiet(const QString& file) : file(file) { Set(this); }
    ~Quiet() override { Set(nullptr); }
    QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return file; }
    // Answers no, so a run does not wait for a user.
    bool Question(QWidget*, const QString&, const QString&) override { return false; }
    void Critical(QWidget*, const QString&, const QString&) override {}
    // 0 is the value of QDialog::Rejected, as if the dialog had been cancelled.
    int Exec(QDialog*) override { return 0; }
    QString file;
};

QImage Screenshot()
{
    QImage shot(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            shot.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    return shot;
}

void ResultPdf_Print(benchmark::State& state)
{
    Fixture f;
    QTemporaryDir dir;
    // Declared after the directory, so it is destroyed first and the dialogs are uninstalled
    // before the folder is deleted.
    Quiet quiet(dir.filePath("result.pdf"));
    f.study.GetPersonalInformation()->name = L"Anna";
    f.study.GetPersonalInformation()->surname = L"Nowak";
    Components::CephalometryTabWidget tab(QStringLiteral("Cephalometry"), nullptr);
    tab.Update(&f.study);
    const QImage shot = Screenshot();
    tab.viewAreaSize = []() { return QSize(1920, 1080); };
    // Holds the picture by reference, so shot must be alive whenever the handler runs. The scaling
    // happens per call and is part of the measured time.
    tab.screenShot = [&shot](int w, int h) { return std::make_unique<QImage>(shot.scaled(w, h)); };
    // No buffer is passed between these three calls: the rows gather in shared state, so the order
    // begin, rows, end matters and must be complete before printing.
    Utils::StringUtils::HtmlBeginTable();
    Components::CephalometryTabWidget::AppendResultRows(f.Analysis(), true,
                                                        Components::CephalometryTabWidget::Table::Results, nullptr);
    Utils::StringUtils::HtmlEndTable();
    for (auto _ : state)
        tab.OnPrintResultTableToFilePushButtonClicked();
}
BENCHMARK(ResultPdf_Print)->Unit(benchmark::kMillisecond);

void ResultPdf_BareDocumentPrint(benchmark::State& state)
{
    Fixture f;
    QTemporaryDir dir;
    Utils::StringUtils::HtmlBeginTable();
    Components::CephalometryTabWidget::AppendResultRows(f.Analysis(), true,
                                                        Components::CephalometryTabWidget::Table::Results, nullptr);
    Utils::StringUtils::HtmlEndTable();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath("bare.pdf"));
    // Depends on the page size and resolution, so it is read after the page size is set.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QString shotPath = dir.filePath("shot.jpg");
    // The height follows the 16:9 shape of the shot, so a width of 640 gives 360. The file is
    // written once, outside the timing.
    Screenshot().scaled(page.width(), page.width() * 1080 / 1920).save(shotPath, nullptr, 100);
    // Takes no rows as an argument; they come from the table filled above, so this call must
    // follow it.
    const QString html = Components::CephalometryTabWidget::ResultHtml(QStringLiteral("Anna Nowak"),
                                                                       QStringLiteral("Model file"),
                                                                       QStringLiteral("Bench"), shotPath);
    for (auto _ : state) {
        // A new document each time, so parsing and layout of the HTML are measured along with the
        // printing.
        QTextDocument document;
        document.setHtml(html);
        // With a page size set, the document breaks itself into pages of that size and print uses
        // those pages instead of making its own layout.
        document.setPageSize(page.size());
        document.print(&printer);
    }
}
BENCHMARK(ResultPdf_BareDocumentPrint)->Unit(benchmark::kMillisecond);

} // namespace
