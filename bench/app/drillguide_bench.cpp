// One drill guide paint request (cover, overview, four implant pages and ten
// picture pages into a PDF) on a model of two jaws of about a million
// triangles each, four implants and ten pictures of 10 megapixels, against
// the yardstick: a bare QPrinter drawing the ten pictures (decoded from the
// same stored bytes, scaled to 300 dpi of the same rectangle) on ten pages.
// The counter peak_MB is the growth of the resident set's peak over the
// request. Needs an X server, e.g. (one command line):
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_drillguide
//     --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "meshkernels/meshfixtures.h"
#include "studies/study.h"

#include "guidebenchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo;

namespace {

constexpr int kPictures = 10;
const QSize kPictureSize(3872, 2592); // 10 megapixels

void AddImplant(Geometry::Geometry& model, float x)
{
    auto* implant = new Implants::Implant(&model);
    implant->parameters.name = L"Implant";
    Implants::ImplantLayer* body = implant->definition->GetLayer(Implants::LayerImplant);
    body->SetRadii({2.0, 1.8});
    body->SetHeights({10.0});
    Math::Matrix at;
    at.Translate(x, 20.0f, 10.0f);
    implant->Transform(at, false);
    implant->Generate();
    model.implants.push_back(implant);
}

// A photograph-like picture: smooth gradients with some detail, as JPEG.
QByteArray PictureBytes(int index)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x / 7 + index * 20) & 255, (y / 5) & 255, ((x ^ y) >> 4) & 255);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

long Kilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

struct Fixture
{
    std::unique_ptr<App::MainWindow> window;
    std::vector<QByteArray> pictures;
    QString pdf;

    Fixture()
    {
        ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        window = std::make_unique<App::MainWindow>();
        window->show();
        auto* study = new Studies::Study(true);
        Geometry::Geometry* model = study->GetCurrentGeometry();
        GuideBench::AddTorusJaw(*model, false);
        GuideBench::AddTorusJaw(*model, true);
        for (float x : {-12.0f, -4.0f, 4.0f, 12.0f})
            AddImplant(*model, x);
        for (int i = 0; i < kPictures; ++i) {
            QImage decoded;
            decoded.loadFromData(PictureBytes(i));
            auto* picture = new Images::InternalImage(-1);
            picture->LoadFromImage(std::make_unique<QImage>(decoded), L"Picture", L"", false, false);
            model->pictures.push_back(picture);
            // The yardstick's bytes: the JPEG the picture keeps (quality 100).
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            decoded.save(&buffer, "JPG", 100);
            pictures.push_back(bytes);
        }
        window->SetStudy(study);
        window->DrillGuideImplantIndices = {1, 3};
        window->SetActiveViewWidget(window->GetPanoramicViewWidget());
        window->UpdateComponents();
        QApplication::processEvents();
        pdf = QDir::temp().filePath(QStringLiteral("bench_drillguide.pdf"));
    }
};

Fixture& Get()
{
    static Fixture fixture;
    return fixture;
}

void BM_DrillGuidePaintRequest(benchmark::State& state)
{
    Fixture& f = Get();
    long peak = 0;
    for (auto _ : state) {
        // Resets the peak of the resident set to the current size.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = Kilobytes("VmRSS");
        {
            QPrinter printer(QPrinter::ScreenResolution);
            GuideBench::SetUpPdfPrinter(printer, f.pdf);
            f.window->paintRequestedPrintDrillGuide(&printer);
        }
        peak = std::max(peak, Kilobytes("VmHWM") - before);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
    state.counters["pdf_MB"] = double(QFile(f.pdf).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DrillGuidePaintRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BarePrinterDrawingTenPictures(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state) {
        QPrinter printer(QPrinter::ScreenResolution);
        GuideBench::SetUpPdfPrinter(printer, f.pdf);
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        // The picture page's rectangle and its pixels at 300 dpi.
        const QRect area(paper.width() / 20, paper.height() / 4, paper.width() - paper.width() / 10,
                         (3 * paper.height()) / 6);
        const QSize most(area.width() * 300 / printer.resolution(), area.height() * 300 / printer.resolution());
        QPainter painter(&printer);
        for (size_t i = 0; i < f.pictures.size(); ++i) {
            if (i > 0)
                printer.newPage();
            QImage image;
            image.loadFromData(f.pictures[i]);
            const QImage scaled = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QSize drawn = image.size().scaled(area.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(area.topLeft(), drawn), scaled);
        }
    }
}
BENCHMARK(BM_BarePrinterDrawingTenPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Get().window.reset();
    return 0;
}
