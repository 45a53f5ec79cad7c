// The CT volume's heavy paths against their yardsticks.
//  - JPEG lossless: 20 frames of 512 x 512 12-bit made by dcmcjpeg +e1, read by our
//    reader, and decompressed by DCMTK's dcmdjpeg and GDCM's gdcmconv --raw (child
//    processes; the one-frame runs give their start-up, to be taken off).
//  - Average and maximum projections and the histogram of 500 x 512 x 512 samples
//    against a plain loop over the samples.
//  - PickVoxel through 600 layers against a plain ray march over the same layers.
//  - A native series of 400 x 512 x 512 slices written by pydicom, loaded warm by the
//    series loader, against a bare read of the same files (page cache warm for both,
//    into fresh memory of the volume's kind each run); the loader's peak memory (the
//    growth of the resident size's high-water mark over each load) against the volume
//    plus three slices; also against the files read into reused or kept heap buffers.
// Real time throughout. Median of several runs:
//   --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "layers/dicomloader.h"
#include "layers/layercontainerdicomloader.h"
#include "layers/layercontainer.h"
#include "layers/layersamples.h"
#include "layers/layerfiltermip.h"
#include "math/matrix.h"
#include "math/volumepoint.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Vreo::Layers::LayerContainer;

std::string TempPath(const char* name)
{
    return (QDir::tempPath() + QString("/mirova-layers-bench-%1-%2").arg(::getpid()).arg(name)).toStdString();
}

// The files of this run, removed when the program ends.
struct RunFiles
{
    std::vector<std::string> paths;
    ~RunFiles()
    {
        for (const std::string& path : paths)
            std::remove(path.c_str());
    }
};

RunFiles& Made()
{
    static RunFiles files;
    return files;
}

// The native file of frames frames written by pydicom, and its dcmcjpeg +e1 copy.
std::string JpegFile(int frames)
{
    const std::string native = TempPath(("native" + std::to_string(frames) + ".dcm").c_str());
    const std::string jpeg = TempPath(("jpeg" + std::to_string(frames) + ".dcm").c_str());
    Made().paths.push_back(native);
    Made().paths.push_back(jpeg);
    const std::string script =
        "/usr/bin/python3 -c \"import numpy, pydicom\n"
        "from pydicom.dataset import Dataset, FileMetaDataset\n"
        "m = FileMetaDataset(); m.MediaStorageSOPClassUID = '1.2.840.10008.5.1.4.1.1.7'\n"
        "m.MediaStorageSOPInstanceUID = pydicom.uid.generate_uid(); m.TransferSyntaxUID = pydicom.uid.ExplicitVRLittleEndian\n"
        "d = Dataset(); d.file_meta = m; d.SOPClassUID = m.MediaStorageSOPClassUID; d.SOPInstanceUID = m.MediaStorageSOPInstanceUID\n"
        "d.SamplesPerPixel = 1; d.PhotometricInterpretation = 'MONOCHROME2'; d.NumberOfFrames = " +
        std::to_string(frames) +
        "\n"
        "d.Rows = 512; d.Columns = 512; d.BitsAllocated = 16; d.BitsStored = 12; d.HighBit = 11; d.PixelRepresentation = 0\n"
        "z, y, x = numpy.mgrid[0:" +
        std::to_string(frames) +
        ", 0:512, 0:512]\n"
        "r = numpy.random.default_rng(1).integers(0, 40, size=x.shape)\n"
        "d.PixelData = ((2048 + 1500 * numpy.sin(x / 40.0) * numpy.cos(y / 33.0 + z)) + r).astype(numpy.uint16).tobytes()\n"
        "d.is_little_endian = True; d.is_implicit_VR = False; d.save_as('" +
        native + "', write_like_original=False)\" && dcmcjpeg +e1 " + native + " " + jpeg;
    if (std::system(script.c_str()) != 0)
        return std::string();
    return jpeg;
}

const std::string& Jpeg(int frames)
{
    static const std::string one = JpegFile(1);
    static const std::string twenty = JpegFile(20);
    return frames == 1 ? one : twenty;
}

void BM_JpegLosslessOurReader(benchmark::State& state)
{
    const std::wstring file = QString::fromStdString(Jpeg(static_cast<int>(state.range(0)))).toStdWString();
    for (auto _ : state) {
        Vreo::Layers::DicomLoader loader;
        if (!loader.ReadDicomFilePrefix(file, false))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loader.frames.data());
    }
}

void RunTool(benchmark::State& state, const char* tool)
{
    const std::string out = TempPath("out.dcm");
    const std::string command = std::string(tool) + " " + Jpeg(static_cast<int>(state.range(0))) + " " + out;
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("tool failed");
    }
    std::remove(out.c_str());
}

void BM_JpegLosslessDcmdjpeg(benchmark::State& state) { RunTool(state, "dcmdjpeg"); }
void BM_JpegLosslessGdcmconv(benchmark::State& state) { RunTool(state, "gdcmconv --raw"); }

BENCHMARK(BM_JpegLosslessOurReader)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegLosslessDcmdjpeg)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JpegLosslessGdcmconv)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void Fill(LayerContainer& volume, int layers, uint32_t size)
{
    std::mt19937 rng(5);
    for (int z = 0; z < layers; ++z) {
        Vreo::Layers::GrayBitmap* layer = volume.AddLayer();
        layer->Resize(size, size, 16);
        uint16_t v = static_cast<uint16_t>(rng());
        for (uint16_t& s : layer->GetSamples()) {
            v = static_cast<uint16_t>(v * 31 + 7);
            s = static_cast<uint16_t>(30000 + (v & 4095));
        }
    }
}

LayerContainer& ProjectionVolume()
{
    static LayerContainer* volume = [] {
        auto* v = new LayerContainer;
        Fill(*v, 500, 512);
        v->UpdateRange(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, true);
        return v;
    }();
    return *volume;
}

void BM_ProjectionAverage(benchmark::State& state)
{
    Vreo::Layers::LayerFilterMIPAverage filter;
    filter.SetSource(&ProjectionVolume(), 0);
    Vreo::Layers::GrayBitmap out;
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.Apply(out));
}

void BM_ProjectionMaximum(benchmark::State& state)
{
    Vreo::Layers::LayerFilterMIPMax filter;
    filter.SetSource(&ProjectionVolume(), 0);
    Vreo::Layers::GrayBitmap out;
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.Apply(out));
}

void BM_Histogram(benchmark::State& state)
{
    std::vector<int> histogram;
    for (auto _ : state) {
        ProjectionVolume().GetHistogram(histogram);
        benchmark::DoNotOptimize(histogram.data());
    }
}

// The yardstick: one pass summing every sample.
void BM_PlainLoopOverSamples(benchmark::State& state)
{
    const LayerContainer& volume = ProjectionVolume();
    for (auto _ : state) {
        uint64_t sum = 0;
        for (size_t k = 0; k < volume.GetLayerCount(); ++k)
            for (uint16_t s : volume.GetLayer(k)->GetSamples())
                sum += s;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_ProjectionAverage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProjectionMaximum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Histogram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLoopOverSamples)->Unit(benchmark::kMillisecond)->UseRealTime();

// 600 layers of 128 x 128: the picking visits one rectangle per layer whatever the layer size.
LayerContainer& PickVolume()
{
    static LayerContainer* volume = [] {
        auto* v = new LayerContainer;
        Fill(*v, 600, 128);
        v->SetVoxelSize(0.25f, 0.25f, 0.25f);
        v->parameters.secondRange[0] = 34000; // most voxels transparent
        v->parameters.secondRange[1] = 65535;
        return v;
    }();
    return *volume;
}

Vreo::Math::Matrix PickScreen()
{
    Vreo::Math::Matrix screen;
    screen.m[10] = -0.001;
    screen.m[14] = 0.5;
    return screen;
}

void BM_PickVoxel600Layers(benchmark::State& state)
{
    const Vreo::Math::Matrix view;
    Vreo::Math::VolumePoint out;
    for (auto _ : state)
        benchmark::DoNotOptimize(PickVolume().PickVoxel(view, 1.1f, -2.3f, PickScreen(), out));
}

// The yardstick: the same ray stepped through every layer, reading one sample each.
void BM_PlainRayMarch600Layers(benchmark::State& state)
{
    const LayerContainer& volume = PickVolume();
    for (auto _ : state) {
        int found = -1;
        for (size_t k = 0; k < volume.GetLayerCount(); ++k) {
            uint16_t v = 0;
            volume.GetLayer(k)->GetValue(59, 54, v);
            if (found < 0 && v >= 34000)
                found = static_cast<int>(k);
        }
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_PickVoxel600Layers)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PlainRayMarch600Layers)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 400 native slices of 512 x 512 written by pydicom into one folder.
const std::string& SeriesFolder()
{
    static const std::string folder = [] {
        // Kept between runs (200 MiB): a folder with all 400 files is reused.
        const std::string dir = (QDir::tempPath() + QStringLiteral("/mirova-layers-bench-series")).toStdString();
        if (QDir(QString::fromStdString(dir)).entryList(QDir::Files).size() == 400)
            return dir;
        QDir().mkpath(QString::fromStdString(dir));
        const std::string script =
            "/usr/bin/python3 -c \"import numpy, pydicom\n"
            "from pydicom.dataset import Dataset, FileMetaDataset\n"
            "uid = pydicom.uid.generate_uid()\n"
            "y, x = numpy.mgrid[0:512, 0:512]\n"
            "for k in range(400):\n"
            "    m = FileMetaDataset(); m.MediaStorageSOPClassUID = '1.2.840.10008.5.1.4.1.1.2'\n"
            "    m.MediaStorageSOPInstanceUID = pydicom.uid.generate_uid(); m.TransferSyntaxUID = pydicom.uid.ExplicitVRLittleEndian\n"
            "    d = Dataset(); d.file_meta = m; d.SOPClassUID = m.MediaStorageSOPClassUID; d.SOPInstanceUID = m.MediaStorageSOPInstanceUID\n"
            "    d.SeriesInstanceUID = uid; d.InstanceNumber = k + 1; d.PatientName = 'Bench^Series'\n"
            "    d.ImagePositionPatient = [-64, -64, 0.3 * k]; d.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]\n"
            "    d.PixelSpacing = [0.25, 0.25]; d.SliceThickness = 0.3; d.RescaleSlope = 1; d.RescaleIntercept = -1024\n"
            "    d.SamplesPerPixel = 1; d.PhotometricInterpretation = 'MONOCHROME2'\n"
            "    d.Rows = 512; d.Columns = 512; d.BitsAllocated = 16; d.BitsStored = 12; d.HighBit = 11; d.PixelRepresentation = 0\n"
            "    d.PixelData = ((x + y + k) % 4096).astype(numpy.uint16).tobytes()\n"
            "    d.is_little_endian = True; d.is_implicit_VR = False\n"
            "    d.save_as('" + dir + "/IM%04d.dcm' % k, write_like_original=False)\"";
        return std::system(script.c_str()) == 0 ? dir : std::string();
    }();
    return folder;
}

// A field of /proc/self/status in KiB (VmRSS, VmHWM); -1 when not there.
long StatusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The peak resident size set back to the current one (false where the system cannot).
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The series' files, each read once so that the page cache holds them all.
const QStringList& SeriesFiles()
{
    static const QStringList files = [] {
        QStringList paths;
        const QString dir = QString::fromStdString(SeriesFolder());
        for (const QString& name : QDir(dir).entryList(QDir::Files, QDir::Name))
            paths.append(dir + QLatin1Char('/') + name);
        for (const QString& path : paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                file.readAll();
        }
        return paths;
    }();
    return files;
}

void BM_SeriesLoad400(benchmark::State& state)
{
    if (SeriesFolder().empty() || SeriesFiles().size() != 400) {
        state.SkipWithError("no series");
        return;
    }
    const std::wstring first = QString::fromStdString(SeriesFolder() + "/IM0000.dcm").toStdWString();
    long peakGrowth = 0;
    for (auto _ : state) {
        // Each load's own peak: the resident size's high-water mark from just before it.
        state.PauseTiming();
        const bool peakKnown = ResetPeak();
        const long before = StatusKiB("VmRSS");
        state.ResumeTiming();
        {
            LayerContainer volume;
            Vreo::Layers::LayerContainerDICOMLoader loader;
            loader.SetFolder(first, nullptr);
            if (!loader.Execute(volume) || volume.GetLayerCount() != 400)
                state.SkipWithError("load failed");
            benchmark::DoNotOptimize(volume.GetLayer(0));
        }
        state.PauseTiming();
        if (peakKnown)
            peakGrowth = std::max(peakGrowth, StatusKiB("VmHWM") - before);
        state.ResumeTiming();
    }
    // In MiB: the volume is 200 MiB, a slice 0.5 MiB; 0 where the peak cannot be reset.
    state.counters["peak_growth_MiB"] = static_cast<double>(peakGrowth) / 1024.0;
}

// Reads the whole file into out (which holds at least its size); its size, or -1.
long long ReadWhole(const QString& path, char* out, size_t capacity)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t done = 0;
    while (done < capacity) {
        const ssize_t n = ::read(fd, out + done, capacity - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return static_cast<long long>(done);
}

// The yardstick: every byte of every file of the series read whole with plain
// read calls, into memory taken fresh for each run as the load takes its
// volume: one block of the same kind (page-exact, advised for huge pages),
// the files back to back, kept to the end of the run.
void BM_SeriesBareRead400(benchmark::State& state)
{
    const QStringList& files = SeriesFiles();
    if (files.size() != 400) {
        state.SkipWithError("no series");
        return;
    }
    std::vector<size_t> sizes;
    size_t total = 0;
    for (const QString& path : files) {
        sizes.push_back(static_cast<size_t>(QFileInfo(path).size()));
        total += sizes.back();
    }
    for (auto _ : state) {
        const auto block = Vreo::Layers::LayerSamples::Block::Create(total);
        if (!block) {
            state.SkipWithError("no memory");
            break;
        }
        char* out = reinterpret_cast<char*>(block->GetData());
        long long read = 0;
        for (int i = 0; i < files.size(); ++i) {
            const size_t size = sizes[static_cast<size_t>(i)];
            read += ReadWhole(files.at(i), out, size);
            out += size;
        }
        benchmark::DoNotOptimize(read);
    }
}

// For comparison: the files read with QFile::readAll, each buffer freed before
// the next file (the heap hands back the same, already resident, memory).
void BM_SeriesBareReadWarm400(benchmark::State& state)
{
    const QStringList& files = SeriesFiles();
    if (files.size() != 400) {
        state.SkipWithError("no series");
        return;
    }
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

// For comparison: the files read into heap buffers (zeroed first) that are
// all kept to the end of the run.
void BM_SeriesBareReadKept400(benchmark::State& state)
{
    const QStringList& files = SeriesFiles();
    if (files.size() != 400) {
        state.SkipWithError("no series");
        return;
    }
    for (auto _ : state) {
        std::vector<std::vector<char>> kept(static_cast<size_t>(files.size()));
        for (int i = 0; i < files.size(); ++i) {
            QFile file(files.at(i));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            std::vector<char>& bytes = kept[static_cast<size_t>(i)];
            bytes.resize(static_cast<size_t>(file.size()));
            file.read(bytes.data(), file.size());
        }
        benchmark::DoNotOptimize(kept.data());
    }
}

BENCHMARK(BM_SeriesLoad400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeriesBareRead400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeriesBareReadWarm400)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeriesBareReadKept400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
