// The picture tab's list of 50 kept 24-megapixel photos (first full paint
// and resident memory), and a slider step of the rotation and adjustment
// previews, and a repaint of the mask editor after a point drag step, each
// beside its yardstick in the same process.
#include "applicationsettings/settings.h"
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/segmentation/imagealphamaskchanger.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/singlepicturedelegate.h"
#include "geometry/geometry.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QSlider>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A QApplication and not just a QGuiApplication, because widgets can't be created without one. It
// is built on the first call and never deleted; argc and argv are static since Qt keeps referring
// to them.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_picturewidgets";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Draws the pattern anew on each call, about 96 MB of pixels (6000 x 4000 x 4 bytes). Use Photo()
// for a shared copy.
QImage PhotoImage()
{
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
    }
    return photo;
}

// The JPEG is made on the first call and kept for the process.
const QByteArray& PhotoBytes()
{
    static const QByteArray bytes = [] {
        App();
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        PhotoImage().save(&buffer, "JPG");
        return encoded;
    }();
    return bytes;
}

// Resident set size in kB.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   123456 kB" loses its six-character key, is trimmed and split at the
    // blank, which leaves 123456. Where the file can't be opened or has no such line the result is
    // 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Used by the fixture, the list and the yardstick alike, so that all of them handle the same
// number of photos.
constexpr int kPictures = 50;

// A study of 50 kept photos (their bytes copied, not decoded).
struct Fixture
{
    // The members are initialised before this body runs, so the address of study can be given to
    // the geometry here. Each picture gets its index as its id.
    Fixture()
    {
        Vreo::ApplicationSettings::Settings::GetInstance()->DoNotCropPictures = true;
        auto model = std::make_shared<Vreo::Geometry::Geometry>(&study);
        study.AddGeometry(model);
        const QByteArray& bytes = PhotoBytes();
        for (int i = 0; i < kPictures; ++i) {
            auto* picture = new Vreo::Images::InternalImage(i);
            // Sizes the buffer first; the copy below writes into it without growing it.
            picture->AllocateBuffer(static_cast<uint64_t>(bytes.size()), L"photo", L"");
            std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(picture->state.bytes.data()));
            model->pictures.push_back(picture);
        }
    }
    Vreo::Studies::Study study{false};
    Vreo::Images::ExternalImageList external{nullptr};
};

// Measures building the list, laying it out and painting all its entries once, and the memory that
// this adds.
void BM_PictureListFirstPaint(benchmark::State& state)
{
    App();
    Fixture fixture;
    long growth = 0;
    for (auto _ : state) {
        // Read before the list exists, so that the growth covers the list and whatever it keeps
        // for its entries.
        const long before = ResidentKb();
        Vreo::Components::PictureListView list(nullptr);
        list.resize(300, 800);
        list.SetStudy(&fixture.study);
        list.SetExternalImageList(&fixture.external);
        for (int i = 0; i < kPictures; ++i)
            list.AppendPicture(i);
        list.UpdateLayout();
        // One image, the size of a single entry, serves all 50 entries, so the target adds little
        // to the measured memory.
        QImage target(300, Vreo::Components::PictureListView::kEntryHeight, QImage::Format_RGB32);
        // Laid out first, as the list's layout does before it paints.
        for (Vreo::Components::SinglePictureDelegate* entry : list.GetEntries())
            entry->resize(300, Vreo::Components::PictureListView::kEntryHeight);
        // Each entry is painted directly, whether or not it would be visible in a list 800 pixels
        // high.
        for (Vreo::Components::SinglePictureDelegate* entry : list.GetEntries()) {
            QPainter painter(&target);
            entry->PaintEntry(painter, entry->GetPictureIndex(), false);
        }
        // Taken while the list is still alive, so that what it holds is counted. Starting from 0,
        // the maximum also ignores a negative growth.
        growth = std::max(growth, ResidentKb() - before);
    }
    state.counters["rss_growth_MB"] = static_cast<double>(growth) / 1024.0;
}
// A single iteration, as only the first paint of a new list is wanted; each repetition calls the
// function again and so gets a new fixture.
BENCHMARK(BM_PictureListFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_YardstickEntryPreviews(benchmark::State& state)
{
    const QByteArray& bytes = PhotoBytes();
    for (auto _ : state) {
        for (int i = 0; i < kPictures; ++i) {
            QByteArray data = bytes;
            QBuffer buffer(&data);
            QImageReader reader(&buffer);
            // Asking for the scaled size before reading lets the JPEG decoder produce a smaller
            // picture directly. Fitting 6000 x 4000 into 300 x 183 gives 274 x 183, the height
            // being the limit.
            reader.setScaledSize(reader.size().scaled(QSize(300, 183), Qt::KeepAspectRatio));
            benchmark::DoNotOptimize(reader.read());
        }
    }
}
BENCHMARK(BM_YardstickEntryPreviews)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The decoded photo shared by the preview benchmarks and their yardsticks, drawn on the first call
// and kept.
const QImage& Photo()
{
    static const QImage photo = PhotoImage();
    return photo;
}

void BM_RotateSliderStep(benchmark::State& state)
{
    App();
    QWidget dialog;
    dialog.resize(800, 600);
    Vreo::Components::RotatePictureWidget widget(&dialog);
    widget.SetImage(Photo());
    QSlider* slider = widget.findChild<QSlider*>();
    int value = 0;
    // QSlider reports a value only when it changes, so each pass sets a new one: 1, 2 and so on to
    // 179, then 0. Signals reach slots on the same thread directly, so their work is inside the
    // timing.
    for (auto _ : state)
        slider->setValue(++value % 180);
}
BENCHMARK(BM_RotateSliderStep)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_YardstickTransformed(benchmark::State& state)
{
    int value = 0;
    // Steps through the same angles as the slider does, but turns the photo at its full size.
    for (auto _ : state)
        benchmark::DoNotOptimize(Photo().transformed(QTransform().rotate(++value % 180), Qt::SmoothTransformation));
}
BENCHMARK(BM_YardstickTransformed)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_AdjustSliderStep(benchmark::State& state)
{
    App();
    QWidget dialog;
    dialog.resize(800, 600);
    Vreo::Components::AdjustmentPictureWidget widget(&dialog);
    widget.SetImage(Photo());
    // Takes the second slider found; value() gives null when there are fewer than two.
    QSlider* slider = widget.findChildren<QSlider*>().value(1);
    int value = 0;
    for (auto _ : state)
        slider->setValue(++value % 70);
}
BENCHMARK(BM_AdjustSliderStep)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_YardstickCopy(benchmark::State& state)
{
    // copy() duplicates all pixels, where a plain assignment would only share them.
    for (auto _ : state)
        benchmark::DoNotOptimize(Photo().copy());
}
BENCHMARK(BM_YardstickCopy)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The mask editor at zoom 0.5 on a 3200 x 2400 picture (1600 x 1200 shown),
// a 24-point polygon: one drag step of a point, then the widget painted.
const QImage& MaskPicture()
{
    // Cut from the top left corner of the photo. It is static because the editor is given its
    // address, which has to stay valid while the editor exists.
    static const QImage picture = Photo().copy(0, 0, 3200, 2400).convertToFormat(QImage::Format_ARGB32);
    return picture;
}

void BM_MaskDragRepaint(benchmark::State& state)
{
    App();
    Vreo::Components::ImageAlphaMaskChanger mask(nullptr);
    std::vector<QPointF> points;
    for (int i = 0; i < 24; ++i)
        points.emplace_back(1600 + 1000 * std::cos(i * 0.2618), 1200 + 800 * std::sin(i * 0.2618));
    mask.SetImage(&MaskPicture(), points);
    for (int i = 0; i < 5; ++i) {
        // -120 is one wheel notch towards the user. The notches have to come before the press,
        // whose position assumes the zoom they lead to.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&mask, &wheel);
    }
    // Created after zooming, so that it has the size the widget is rendered at.
    QImage target(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QPointF start(1300, 600); // point 0 shown at zoom 0.5
    // At zoom 0.5 point 0 is shown at 2600 / 2 = 1300 and 1200 / 2 = 600. Without this press the
    // moves below would not be a drag.
    QMouseEvent press(QEvent::MouseButtonPress, start, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mask, &press);
    int step = 0;
    for (auto _ : state) {
        // Shifts the pointer 1 to 39 pixels to the right and then back to 0, so that no two passes
        // in a row have the same position.
        const QPointF at = start + QPointF(++step % 40, 0);
        // A move names no button as its cause but reports the left one as held, the way Qt
        // delivers a drag.
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mask, &move);
        // Paints at once into the image. sendEvent is synchronous too, so one pass covers both the
        // handling of the move and the painting.
        mask.render(&target);
    }
}
BENCHMARK(BM_MaskDragRepaint)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_YardstickDrawScaledImage(benchmark::State& state)
{
    App();
    // Scaled once before the loop, so only the drawing of the 1600 x 1200 pixels is timed.
    const QImage shown = MaskPicture().scaled(1600, 1200, Qt::KeepAspectRatio, Qt::FastTransformation);
    QImage target(shown.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(0, 0, shown);
    }
}
BENCHMARK(BM_YardstickDrawScaledImage)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace
