// The card PDF of a filled card against a bare printer drawing the nine page
// pictures alone; both write A4 at 600 dpi to a temporary file. The memory
// goal is read on the cold first call of the process (it runs first): the
// growth of the peak resident size over the resident size before it, the
// peak reset just before the call. Run the program several times for a median.
#include "jobs/geometryjobgeneraterusiancard.h"
#include "rusiancard/rusiancarddata.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include <sys/resource.h>

static void InitCardPages() { Q_INIT_RESOURCE(rusiancardpages); }

namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_cardpdf";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
        InitCardPages();
    }
}

double PeakRssMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A field of /proc/self/status in MB (VmRSS now, VmHWM the peak).
double StatusMb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    }
    return -1.0;
}

// Sets the peak resident size back to the current one (Linux clear_refs).
bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear);
}

Vreo::RusianCard::RusianCardData FilledCard();

// The first card of the process: nothing of it is loaded or cached yet.
void BM_CardPdfColdFirstCall(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("card.pdf"));
    const Vreo::RusianCard::RusianCardData card = FilledCard();
    double before = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        before = StatusMb("VmRSS");
        if (!ResetPeak()) {
            state.SkipWithError("cannot reset the peak resident size");
            return;
        }
        state.ResumeTiming();
        auto job = Vreo::Geometry::GeometryJobGenerateRusianCard::Create(nullptr);
        job->SetParameters(file.toStdWString(), &card, nullptr);
        job->Run(nullptr, L"");
        benchmark::DoNotOptimize(job->Succeeded());
    }
    state.counters["idle_rss_MB"] = before;
    state.counters["peak_rss_growth_MB"] = StatusMb("VmHWM") - before;
    state.counters["file_MB"] = QFileInfo(file).size() / 1e6;
}
BENCHMARK(BM_CardPdfColdFirstCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

Vreo::RusianCard::RusianCardData FilledCard()
{
    Vreo::RusianCard::RusianCardData c;
    c.Surname = L"Иванова";
    c.FirstName = L"Анна";
    c.Patronymic = L"Сергеевна";
    c.BirthDate = QDate(2009, 3, 5);
    c.Sex = 2;
    c.Education = 5;
    c.PaymentType = 1;
    c.RegistrationCity = L"Тверь";
    c.ComplaintsAesthetic = c.ComplaintsFunctional = c.FunctionalMouthBreathing = true;
    c.PastDiseases = c.PastDiseaseAllergy = true;
    c.PastDiseasesText = L"пыльца";
    for (auto& row : c.ToothAnomalies) {
        for (int32_t& v : row) v = 1;
    }
    for (auto& tooth : c.DentalFormula) {
        for (std::wstring& t : tooth) t = L"К";
    }
    for (float& s : c.ArchSizes) s = 35.5f;
    c.ArchFormUpper = 2;
    c.ArchFormLower = 5;
    c.CentreShift = c.CentreShiftUpperRight = true;
    c.CentreShiftUpperMm = 2;
    for (bool& d : c.DiaryDocumentation) d = true;
    std::wstring plan;
    for (int i = 0; i < 8; ++i) plan += L"Этап лечения на несъемной аппаратуре с контролем каждые четыре недели\n";
    c.TreatmentPlan = plan;
    c.AdditionalExaminations = plan;
    c.ConsentDateTime = QDateTime(QDate(2024, 5, 7), QTime(9, 30));
    return c;
}

void BM_CardPdf(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("card.pdf"));
    const Vreo::RusianCard::RusianCardData card = FilledCard();
    const double idle = PeakRssMb();
    for (auto _ : state) {
        auto job = Vreo::Geometry::GeometryJobGenerateRusianCard::Create(nullptr);
        job->SetParameters(file.toStdWString(), &card, nullptr);
        job->Run(nullptr, L"");
        benchmark::DoNotOptimize(job->Succeeded());
    }
    state.counters["file_MB"] = QFileInfo(file).size() / 1e6;
    state.counters["peak_rss_above_idle_MB"] = PeakRssMb() - idle;
}
BENCHMARK(BM_CardPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a printer set up the same way drawing the nine pictures.
void BM_BarePictures(benchmark::State& state)
{
    EnsureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
        for (int page = 1; page <= 9; ++page) {
            const QImage picture(QStringLiteral(":/resources/rus_pdf/edit-%1.png").arg(page));
            painter.drawImage(QPointF(0, 0), picture);
            if (page < 9) printer.newPage();
        }
        painter.end();
    }
    state.counters["file_MB"] = QFileInfo(file).size() / 1e6;
}
BENCHMARK(BM_BarePictures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
