// Pixel operations, adjusted copies and thumbnails of a 24-megapixel photo
// kept in a study, and the positions and values of a deep cephalometry
// definition, each beside its yardstick in the same process.
#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTransform>

#include <benchmark/benchmark.h>

#include <memory>

using Vreo::Images::InternalImage;

namespace {

// Builds the application on the first call and hands back the same one after that. argc and argv
// are static because Qt keeps referring to them for as long as the application exists, and the
// object is never deleted, so it outlives all benchmarks.
QGuiApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_images";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Set before the constructor runs, since the platform plugin is chosen in there; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

// The 6000 x 4000 photo as JPEG bytes (default quality), made once.
const QByteArray& PhotoBytes()
{
    // The static is filled on the first call, so drawing and encoding the photo are paid once and
    // later callers get the same bytes.
    static const QByteArray bytes = [] {
        App();
        QImage photo(6000, 4000, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y) {
            // RGB32 takes four bytes a pixel, so a scan line can be written as an array of QRgb.
            auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
            // The pattern depends only on x and y, so each run encodes the same photo. Pixel (10,
            // 20) gets red 70 + 20 = 90, green 60 and blue 10 ^ 20 = 30.
            for (int x = 0; x < photo.width(); ++x)
                line[x] = qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255);
        }
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPG");
        return encoded;
    }();
    return bytes;
}

// Gives the caller a new picture holding its own copy of the JPEG bytes. Nothing is decoded here;
// callers that don't want decoding in their timing call GetImage() first.
std::unique_ptr<InternalImage> Photo()
{
    // This setting belongs to the whole process and stays on after the call.
    Vreo::ApplicationSettings::Settings::GetInstance()->DoNotCropPictures = true;
    auto picture = std::make_unique<InternalImage>(-1);
    const QByteArray& bytes = PhotoBytes();
    // Must come before the copy: std::copy writes through begin() and does not make the buffer
    // grow.
    picture->AllocateBuffer(static_cast<uint64_t>(bytes.size()), L"photo", L"");
    std::copy(bytes.begin(), bytes.end(), picture->state.bytes.begin());
    return picture;
}

// Writes the picture as a JPEG in memory. Yardstick calls it inside its timed loop, so the
// encoding counts there together with the transform.
QByteArray Encode(const QImage& picture)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.write(picture);
    return encoded;
}

// Times one operation on a freshly decoded photo. Clearing the history, copying the bytes and
// decoding happen while the clock is stopped, so only the call of operation is measured.
template <typename Operation>
void PixelOperation(benchmark::State& state, Operation operation)
{
    std::unique_ptr<InternalImage> picture;
    for (auto _ : state) {
        state.PauseTiming();
        // The history is shared by the process, so it is emptied before each pass, and before the
        // assignment below destroys the previous pass's picture.
        Vreo::History::HistoryManager::Instance().Clear();
        // Each pass edits the photo itself, as the yardstick does, not the
        // previous pass's result (a turn makes the picture larger each time).
        picture = Photo();
        picture->GetImage(); // the decoded picture is cached
        state.ResumeTiming();
        benchmark::DoNotOptimize(operation(*picture));
    }
    // Clears what the last pass left, while its picture still exists, so the next benchmark starts
    // with an empty history.
    Vreo::History::HistoryManager::Instance().Clear();
}

// The Qt counterpart of PixelOperation: the photo is decoded once, outside the loop, and each pass
// times the transform plus the JPEG encoding of its result. The transform takes a const image, so
// every pass starts from the same pixels.
template <typename Transform>
void Yardstick(benchmark::State& state, Transform transform)
{
    QImage decoded;
    decoded.loadFromData(PhotoBytes());
    for (auto _ : state) {
        const QImage result = transform(decoded);
        benchmark::DoNotOptimize(Encode(result).size());
    }
}

// The result is as large as the box around the turned picture: 90 degrees turns 6000 x 4000 into
// 4000 x 6000, and 7 degrees gives about 6443 x 4701, so more pixels are encoded than were read.
QImage Turned(const QImage& picture, double degrees)
{
    QTransform t;
    t.rotate(degrees);
    return picture.transformed(t, Qt::SmoothTransformation);
}

void BM_MirrorHorizontally(benchmark::State& s)
{
    PixelOperation(s, [](InternalImage& p) { return p.MirrorHorizontally(true); });
}
void BM_QtMirrorHorizontally(benchmark::State& s)
{
    // The arguments are horizontal, then vertical: this one swaps left and right.
    Yardstick(s, [](const QImage& p) { return p.mirrored(true, false); });
}
void BM_MirrorVertically(benchmark::State& s)
{
    PixelOperation(s, [](InternalImage& p) { return p.MirrorVertically(true); });
}
void BM_QtMirrorVertically(benchmark::State& s)
{
    Yardstick(s, [](const QImage& p) { return p.mirrored(false, true); });
}
void BM_RotateRight(benchmark::State& s)
{
    PixelOperation(s, [](InternalImage& p) { return p.RotateRight(); });
}
void BM_QtRotateRight(benchmark::State& s)
{
    // Positive angles turn clockwise in Qt, as y points down, so 90 is a turn to the right.
    Yardstick(s, [](const QImage& p) { return Turned(p, 90.0); });
}
void BM_TransformSevenDegrees(benchmark::State& s)
{
    PixelOperation(s, [](InternalImage& p) { return p.Transform(7.0f, true, false, false); });
}
void BM_QtTransformSevenDegrees(benchmark::State& s)
{
    Yardstick(s, [](const QImage& p) { return Turned(p, 7.0); });
}

void BM_GetAdjustedImage(benchmark::State& state)
{
    std::unique_ptr<InternalImage> picture = Photo();
    // Decodes ahead of the loop, so that the first pass doesn't carry the decoding.
    picture->GetImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(picture->GetAdjustedImage(10, 150, 120));
}
void BM_QtCopy(benchmark::State& state)
{
    std::unique_ptr<InternalImage> picture = Photo();
    const QImage* decoded = picture->GetImage();
    // copy() duplicates the pixels instead of sharing them, so each pass moves the whole picture
    // through memory.
    for (auto _ : state)
        benchmark::DoNotOptimize(decoded->copy().constBits());
}

void BM_GetSmallImageVersion(benchmark::State& state)
{
    std::unique_ptr<InternalImage> picture = Photo();
    for (auto _ : state) {
        // Drops the thumbnail of the previous pass, so that each pass asks for it with none kept.
        picture->smallImage.reset();
        benchmark::DoNotOptimize(picture->GetSmallImageVersion());
    }
}
// Yardstick for the thumbnail: a full decode of the same JPEG at its full size.
void BM_QtLoadFromData(benchmark::State& state)
{
    const QByteArray& bytes = PhotoBytes();
    for (auto _ : state) {
        QImage decoded;
        benchmark::DoNotOptimize(decoded.loadFromData(bytes));
    }
}

// 100 points in 20 levels of 5: level 0 placed, each further point the mid
// point of two points of the level below; 80 functions over the points.
Vreo::Cephalometry::Cephalometry Deep(bool derived)
{
    Vreo::Cephalometry::Cephalometry c(nullptr);
    for (int32_t i = 0; i < 100; ++i) {
        Vreo::Cephalometry::CephalometryPoint p;
        p.id = i;
        p.placed = true;
        if (i < 5) {
            // Point 3, for example, lies at (0, 30, 9).
            p.position = Vreo::Math::Point(0.0f, static_cast<float>(i * 10), static_cast<float>(i * i));
        } else {
            p.function = 2;
            p.arg1 = i - 5;
            // (i - 5) / 5 * 5 is the first index of the level below, and (i + 1) % 5 picks the
            // neighbour of arg1 in it, wrapping at the end. Point 12 takes 7 and 5 + 3 = 8; point
            // 9 takes 4 and 0.
            p.arg2 = (i - 5) / 5 * 5 + (i + 1) % 5;
        }
        c.AppendPoint(p);
    }
    for (int32_t i = 0; i < 10; ++i) {
        Vreo::Cephalometry::CephalometryLine l;
        l.id = i;
        l.p1 = 90 + i % 10;
        l.p2 = i;
        c.AppendLine(l);
    }
    for (int32_t i = 0; i < 80; ++i) {
        Vreo::Cephalometry::CephalometryFunction f;
        f.id = i;
        // The tasks cycle through 1 to 12 while the arguments cycle with other periods, which
        // varies the combinations. Function 25 gets task 2 and arguments 94, 5, 54 and 91.
        f.task = 1 + i % 12;
        f.arg1 = 99 - i % 20;
        f.arg2 = i % 10;
        f.arg3 = 50 + i % 7;
        f.arg4 = 98 - i % 9;
        c.AppendFunction(f);
    }
    if (!derived) {
        // The same pass over positions as stored.
        for (int32_t i = 0; i < 100; ++i) {
            // The position is read while the point is still derived, then stored in place of the
            // derivation. Going upwards works because a point refers only to lower indices, which
            // by then hold their final positions.
            const Vreo::Math::Point at = c.GetPointPositionByIndex(i);
            c.points[static_cast<size_t>(i)].function = 0;
            c.points[static_cast<size_t>(i)].position = at;
        }
    }
    return c;
}

// Both variants do the same 100 position reads and 80 function values on a definition built before
// timing, so the difference between them is what deriving the points costs.
void AllPositionsAndValues(benchmark::State& state, bool derived)
{
    const Vreo::Cephalometry::Cephalometry c = Deep(derived);
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t i = 0; i < 100; ++i)
            sum += c.GetPointPositionByIndex(i).y;
        for (const Vreo::Cephalometry::CephalometryFunction& f : c.functions)
            sum += c.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false);
        // The sum uses every result, which keeps the compiler from dropping the calls.
        benchmark::DoNotOptimize(sum);
    }
}
void BM_DeepDefinition(benchmark::State& s)
{
    AllPositionsAndValues(s, true);
}
void BM_StoredPositions(benchmark::State& s)
{
    AllPositionsAndValues(s, false);
}

} // namespace

// Each benchmark is registered just before its yardstick, so the two appear together in the
// report. UseRealTime bases the iteration count on wall time, which also covers work done on other
// threads.
BENCHMARK(BM_MirrorHorizontally)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtMirrorHorizontally)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MirrorVertically)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtMirrorVertically)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RotateRight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtRotateRight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TransformSevenDegrees)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtTransformSevenDegrees)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetAdjustedImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GetSmallImageVersion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtLoadFromData)->Unit(benchmark::kMillisecond)->UseRealTime();
// These two work on 100 points and not on 24 million pixels, hence microseconds.
BENCHMARK(BM_DeepDefinition)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoredPositions)->Unit(benchmark::kMicrosecond);
