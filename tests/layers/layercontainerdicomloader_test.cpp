/*
 * Checks how LayerContainerDICOMLoader turns one DICOM file or the folder around it into the
 * layers of a LayerContainer: samples, order along z, voxel size, patient and scan texts, log
 * lines and progress. A test names its input with SetFile or SetFolder, then calls Execute, which
 * fills the volume or returns false. Expected samples come from the formula in FixtureValue, from
 * a rescaling worked out again in the test, or from frames read by DicomLoader. Input that is not
 * in the test data is built with DicomBuilder in a temporary folder that lives as long as the load
 * needs it.
 */
#include "layers/layercontainerdicomloader.h"
#include "history/historymanager.h"
#include "layers/dicombuilder.h"
#include "layers/dicomtestutils.h"
#include "layers/layercontainer.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Vreo {
namespace Layers {
namespace {

using LayersTest::DicomBuilder;

// The volume value of a series fixture's sample: slice k (0 at z = -60) holds
// k * 100 + row * 10 + column, rescaled by the intercept -1024.
uint16_t FixtureValue(int slice, int row, int column)
{
    // Slice 2, row 3, column 4 is stored as 234 and expected as 234 - 1024 + 32768 = 31978. In the
    // 8 x 6 fixture row * 10 + column stays below 58, so no two samples of a series are alike and
    // a swapped row, column or slice shows. In 512 x 512 slices values repeat: row 0, column 10
    // equals row 1, column 0.
    return static_cast<uint16_t>(slice * 100 + row * 10 + column - 1024 + 32768);
}

bool LayerMatchesSlice(const GrayBitmap& layer, int slice)
{
    // GetValue takes the column before the row. A failed read counts as a mismatch; a layer
    // without samples has nothing to compare and gives true.
    for (uint32_t r = 0; r < layer.GetHeight(); ++r) {
        for (uint32_t c = 0; c < layer.GetWidth(); ++c) {
            uint16_t v = 0;
            if (!layer.GetValue(c, r, v) || v != FixtureValue(slice, static_cast<int>(r), static_cast<int>(c)))
                return false;
        }
    }
    return true;
}

TEST(LayerContainerDICOMLoaderTest, AxialSeriesInEitherInstanceOrder)
{
    // Both folders must give the same volume: layer k is slice k counted from z = -60 upwards, so
    // the position decides the order and not the instance number.
    for (const char* folder : {"series_axial", "series_reversed"}) {
        const std::wstring chosen = LayersTest::DataFile(folder) + L"/IM0000.dcm";
        TestSupport::LogCapture log;
        TestSupport::RecordingProgress progress;
        LayerContainer volume;
        volume.AddLayer(); // cleared by the load
        LayerContainerDICOMLoader loader;
        loader.SetFolder(chosen, &progress);
        ASSERT_TRUE(loader.Execute(volume)) << folder << " " << log.Last().toStdString();
        EXPECT_EQ(1, log.Count("Used calculated distanse between slices")) << folder;
        // Two files among the slices are passed over, SCOUT.dcm and notes.txt. Each must be logged
        // once, and neither may make the load fail.
        EXPECT_EQ(1, log.Count("Can not add dicom [")) << folder;
        EXPECT_EQ(1, log.Count("SCOUT.dcm]")) << folder;
        EXPECT_EQ(1, log.Count("LayerContainerDICOMLoader::Execute Error during loading")) << folder;
        EXPECT_EQ(1, log.Count("notes.txt file")) << folder;
        EXPECT_EQ("Loading DICOM(s) finished", log.Last()) << folder;
        EXPECT_FLOAT_EQ(0.25f, volume.voxelSize[0]);
        EXPECT_FLOAT_EQ(0.25f, volume.voxelSize[1]);
        // The z size is the distance between neighbouring slice positions, as the first log line
        // counted above says.
        EXPECT_FLOAT_EQ(0.5f, volume.voxelSize[2]);
        ASSERT_EQ(120u, volume.GetLayerCount()) << folder;
        for (size_t k = 0; k < volume.GetLayerCount(); ++k) {
            ASSERT_EQ(8u, volume.GetLayer(k)->GetWidth());
            ASSERT_EQ(6u, volume.GetLayer(k)->GetHeight());
            EXPECT_EQ(&volume, volume.GetLayer(k)->GetOwner());
            EXPECT_TRUE(LayerMatchesSlice(*volume.GetLayer(k), static_cast<int>(k))) << folder << " layer " << k;
        }
        EXPECT_EQ("Doe", volume.patientFirstName);
        EXPECT_EQ("Jane", volume.patientLastName);
        EXPECT_EQ("1980.02.03", volume.patientBirthDate);
        EXPECT_EQ("10:15:30", volume.scanStrings[LayerContainer::kScanTime]);
        EXPECT_EQ("2024.05.17", volume.scanStrings[LayerContainer::kScanDate]);
        EXPECT_EQ(120u, volume.fileNames.size());
        // One range is set for the whole load. Its end, 244, is twice 122: the 120 slices and the
        // two files passed over. The last value must reach that end even though two files gave no
        // layer.
        ASSERT_EQ(1u, progress.ranges.size());
        EXPECT_EQ(2 * 122, progress.ranges[0].second);
        EXPECT_EQ(2 * 122, progress.values.back());
    }
}

TEST(LayerContainerDICOMLoaderTest, FoldersOfSpecialSlices)
{
    const struct
    {
        const char* name;
        std::wstring file;
        bool singleFile;
        size_t layers;
        // The expected z size also tells the check below which slices to look for. The log text
        // must turn up exactly once in the case's messages.
        float z;
        const char* log;
    } cases[] = {
        {"one file", LayersTest::DataFile("series_axial") + L"/IM0000.dcm", true, 1, 1.0f, "Used slice thickness"},
        // Without instance numbers all slices count, by position.
        {"no instance numbers", LayersTest::DataFile("series_unnumbered") + L"/IM0000.dcm", false, 5, 0.5f,
         "Used calculated distanse between slices"},
        // Without a series UID a slice of another size is passed over.
        {"no series UID", LayersTest::DataFile("series_nouid") + L"/A0.dcm", false, 3, 1.0f, "B.dcm]"},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        // SetFile takes the named file alone: the folder of the first case holds 120 slices, yet
        // one layer is expected. With no neighbour to measure a distance to, the z size comes from
        // the slice thickness.
        if (c.singleFile)
            loader.SetFile(c.file, nullptr);
        else
            loader.SetFolder(c.file, nullptr);
        ASSERT_TRUE(loader.Execute(volume)) << c.name << " " << log.Last().toStdString();
        EXPECT_EQ(1, log.Count(c.log)) << c.name;
        ASSERT_EQ(c.layers, volume.GetLayerCount()) << c.name;
        EXPECT_FLOAT_EQ(c.z, volume.voxelSize[2]) << c.name;
        for (size_t k = 0; k < volume.GetLayerCount(); ++k) {
            // Fixture slices lie 0.5 apart, so a z size of 1 means every second one: layers 0, 1,
            // 2 of the folder without a series UID hold slices 0, 2, 4. The single file has only k
            // = 0, where both formulas give slice 0. Comparing floats with == is exact here
            // because c.z is the literal from the table.
            const int slice = c.z == 1.0f ? 2 * static_cast<int>(k) : static_cast<int>(k);
            EXPECT_TRUE(LayerMatchesSlice(*volume.GetLayer(k), slice)) << c.name << " layer " << k;
        }
    }
}

TEST(LayerContainerDICOMLoaderTest, MultiFrameFileGivesItsFramesAsLayers)
{
    TestSupport::LogCapture log;
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    loader.SetFile(LayersTest::DataFile("mf12_e1.dcm"), nullptr);
    ASSERT_TRUE(loader.Execute(volume)) << log.Last().toStdString();
    // The log reports a reversal because the frames carry no position, but the comparison below
    // still pairs equal indices: layer k with frame k of mf12.dcm.
    EXPECT_EQ(1, log.Count("No image position information - reversing layers"));
    ASSERT_EQ(4u, volume.GetLayerCount());
    EXPECT_EQ(64u, volume.GetLayer(0)->GetWidth());
    // The second file is read by DicomLoader directly, without a LayerContainer, which gives the
    // expected samples independently of the layer building tested here.
    DicomLoader native;
    ASSERT_TRUE(native.ReadDicomFilePrefix(LayersTest::DataFile("mf12.dcm"), false));
    for (size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(native.frames[k].samples == volume.GetLayer(k)->GetSamples()) << k;
}

// A one-sample slice built here, with the text values given.
std::vector<uint8_t> OneSampleFile(const char* orientation, const char* slope, const char* intercept, uint16_t sample,
                                   const char* time)
{
    // Elements are written in ascending tag order, as a DICOM data set requires, so a new one
    // belongs at its tag's place and not at the end.
    DicomBuilder b;
    b.Preamble().TransferSyntax("1.2.840.10008.1.2.1");
    b.Explicit(0x0008, 0x0030, "TM", time);
    // A null orientation leaves the element out altogether, which is a different input from an
    // empty value.
    if (orientation != nullptr)
        b.Explicit(0x0020, 0x0037, "DS", orientation);
    // The image has one row and two columns, hence the second sample, 0, in the pixel data below.
    // The callers look at the first sample only.
    b.ExplicitUS(0x0028, 0x0002, 1).ExplicitUS(0x0028, 0x0010, 1).ExplicitUS(0x0028, 0x0011, 2);
    b.Explicit(0x0028, 0x0030, "DS", "0.5\\0.5 ").ExplicitUS(0x0028, 0x0101, 16);
    b.Explicit(0x0028, 0x1052, "DS", intercept).Explicit(0x0028, 0x1053, "DS", slope);
    b.Explicit(0x7FE0, 0x0010, "OW", LayersTest::Samples16({sample, 0}));
    return b.Get();
}

TEST(LayerContainerDICOMLoaderTest, BuiltSlices)
{
    const char* const axial = "1\\0\\0\\0\\1\\0 ";
    const struct
    {
        const char* name;
        std::vector<uint8_t> file;
        bool loads;
        // The value and the time are compared only in cases that load, the log text only in cases
        // that fail; the other fields are placeholders.
        uint16_t value;
        const char* time;
        const char* log;
    } cases[] = {
        {"slope 0 is 1", OneSampleFile(axial, "0 ", "-1024 ", 1000, "101530"), true, 32744, "10:15:30", ""},
        {"time with fractions", OneSampleFile(axial, "1 ", "0 ", 5, "101530.123 "), true, 32773, "", ""},
        // Clamped before the conversion: no overflow.
        {"huge slope", OneSampleFile(axial, "1e30", "-1e30 ", 2, "101530"), true, 0xFFFF, "10:15:30", ""},
        {"huge intercept", OneSampleFile(axial, "1 ", "-1e30 ", 2, "101530"), true, 0, "10:15:30", ""},
        {"no orientation", OneSampleFile(nullptr, "1 ", "0 ", 0, "101530"), false, 0, "",
         "LayerContainerDICOMLoader::GetStudyInformation no voxel resolution"},
        {"unclaimed axis", OneSampleFile("0.4\\0\\0\\0\\1\\0 ", "1 ", "0 ", 0, "101530"), false, 0, "",
         "LayerContainerDICOMLoader::Execute Create layer data error"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("slice.dcm");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(c.file.data()), static_cast<qint64>(c.file.size()));
        // Closing writes out what QFile still buffers; the loader opens the file by its path and
        // would otherwise find it short.
        file.close();
        TestSupport::LogCapture log;
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetFile(path.toStdWString(), nullptr);
        EXPECT_EQ(c.loads, loader.Execute(volume)) << c.name;
        if (!c.loads) {
            // The reason for the refusal must be the last message, and a refused file must leave
            // no layer behind in the volume.
            EXPECT_EQ(c.log, log.Last()) << c.name;
            EXPECT_EQ(0u, volume.GetLayerCount()) << c.name;
            continue;
        }
        ASSERT_EQ(1u, volume.GetLayerCount()) << c.name;
        EXPECT_EQ(0.0f, volume.voxelSize[2]) << c.name; // no thickness, no spacing
        EXPECT_EQ(0, log.Count("Used ")) << c.name;
        // Slope 0 counts as 1, so 1000 - 1024 + 32768 = 32744. With slope 1e30 the sum is clamped
        // to 2147483647, whose low 16 bits are 0xFFFF; with intercept -1e30 it is clamped to
        // -2147483648, whose low 16 bits are 0.
        EXPECT_EQ(c.value, volume.GetLayer(0)->GetSamples()[0]) << c.name;
        // A time with fractions still loads but leaves the scan time empty; only the plain six
        // digits become 10:15:30.
        EXPECT_EQ(c.time, volume.scanStrings[LayerContainer::kScanTime]) << c.name;
    }
}

// Every sample of a built series lands in its layer rescaled by its file's
// slope and intercept: v = file value, (v * slope + intercept) clamped to 32
// bits, truncated, plus 32768 modulo 65536 (slope 0 counts as 1); with the
// pixel data ending the file or followed by another element; slices of more
// than one read block, whole blocks or a part at the end.
TEST(LayerContainerDICOMLoaderTest, SeriesSamplesRescaledAsTheirFilesSay)
{
    const struct
    {
        const char* slope;
        const char* intercept;
        bool trailer;
        // Cases that name no size get 3 x 4. A size needs at least four samples, because the first
        // four are overwritten with fixed values below.
        int rows = 3;
        int columns = 4;
    } cases[] = {
        {"1 ", "-1024 ", false}, {"1 ", "-1024 ", true}, {"2.5 ", "0.3 ", false}, {"2.5 ", "0.3 ", true},
        {"1 ", "0.5 ", false},   {"-1", "7 ", false},   {"1e30", "-1e30 ", false}, {"0 ", "100 ", false},
        {"1 ", "-1024 ", false, 181, 200}, {"2.5 ", "0.3 ", false, 256, 256},
        {"1 ", "-1024 ", false, 600, 500}, {"2.5 ", "0.3 ", false, 1024, 512},
    };
    // The larger sizes give 72400, 131072, 600000 and 1048576 bytes of pixel data per slice, so
    // both powers of two and uneven lengths occur.
    constexpr int kSlices = 3;
    for (const auto& c : cases) {
        const int kRows = c.rows;
        const int kColumns = c.columns;
        SCOPED_TRACE(std::string(c.slope) + " " + c.intercept + (c.trailer ? " trailer " : " ") + std::to_string(kRows)
                     + "x" + std::to_string(kColumns));
        QTemporaryDir dir;
        std::vector<std::vector<uint16_t>> stored(kSlices);
        // The seed runs on from slice to slice, so the slices differ and a layer filled from the
        // wrong file is noticed. It starts at 7 in each case, which keeps failures repeatable.
        uint32_t seed = 7;
        for (int k = 0; k < kSlices; ++k) {
            std::vector<uint16_t>& samples = stored[static_cast<size_t>(k)];
            for (int i = 0; i < kRows * kColumns; ++i) {
                // The product wraps modulo 2^32, which is well defined for unsigned numbers. The
                // shift drops the lowest bits, which repeat after very few steps in such a
                // generator.
                seed = seed * 1103515245u + 12345u;
                samples.push_back(static_cast<uint16_t>(seed >> 8));
            }
            // The ends of the signed range are put in by hand, since the generator need not hit
            // them: read as signed these are 0, 32767, -32768 and -1.
            samples[0] = 0;
            samples[1] = 0x7FFF;
            samples[2] = 0x8000;
            samples[3] = 0xFFFF;
            DicomBuilder b;
            b.Preamble().TransferSyntax("1.2.840.10008.1.2.1");
            b.Explicit(0x0018, 0x0050, "DS", "1 ");
            b.Explicit(0x0020, 0x000E, "UI", "1.2.34");
            // Instance numbers start at 1 and positions at 0, both rising with k, so file k has to
            // become layer k.
            b.Explicit(0x0020, 0x0013, "IS", std::to_string(k + 1) + " ");
            b.Explicit(0x0020, 0x0032, "DS", "0\\0\\" + std::to_string(k) + " ");
            b.Explicit(0x0020, 0x0037, "DS", "1\\0\\0\\0\\1\\0 ");
            b.ExplicitUS(0x0028, 0x0002, 1).ExplicitUS(0x0028, 0x0010, kRows).ExplicitUS(0x0028, 0x0011, kColumns);
            b.Explicit(0x0028, 0x0030, "DS", "0.5\\0.5 ").ExplicitUS(0x0028, 0x0101, 16);
            b.Explicit(0x0028, 0x1052, "DS", c.intercept).Explicit(0x0028, 0x1053, "DS", c.slope);
            b.Explicit(0x7FE0, 0x0010, "OW", LayersTest::Samples16(samples));
            // Written behind the pixel data, so that the samples no longer reach to the end of the
            // file.
            if (c.trailer)
                b.Explicit(0x0009, 0x0010, "LO", "X ");
            const std::vector<uint8_t> bytes = b.Get();
            // The file is closed, and so written out, when it goes out of scope at the end of each
            // round, before the loader runs.
            QFile file(dir.filePath(QString("S%1.dcm").arg(k)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        }
        LayerContainer volume;
        LayerContainerDICOMLoader loader;
        loader.SetFolder(dir.filePath("S0.dcm").toStdWString(), nullptr);
        TestSupport::LogCapture log;
        ASSERT_TRUE(loader.Execute(volume)) << log.Last().toStdString();
        ASSERT_EQ(static_cast<size_t>(kSlices), volume.GetLayerCount());
        // A slope closer to zero than 0.0001 is replaced by 1, so the case "0 " with intercept 100
        // only shifts the samples.
        double slope = std::stod(c.slope);
        if (std::fabs(static_cast<float>(slope)) < 1e-4f)
            slope = 1.0;
        // Slope and intercept are both rounded to float before the arithmetic in double. With 1e30
        // and -1e30 a sample of 1 then gives exactly 0; were only one of them rounded, the
        // remainder would be huge and end at a clamp limit.
        const double intercept = static_cast<float>(std::stod(c.intercept));
        slope = static_cast<float>(slope);
        for (int k = 0; k < kSlices; ++k) {
            const LayerSamples& layer = volume.GetLayer(static_cast<size_t>(k))->GetSamples();
            ASSERT_EQ(static_cast<size_t>(kRows * kColumns), layer.size());
            for (int i = 0; i < kRows * kColumns; ++i) {
                // The stored bits count as signed, so 0xFFFF enters the formula as -1.
                const int value = static_cast<int16_t>(stored[static_cast<size_t>(k)][static_cast<size_t>(i)]);
                // The limits are lowered by 32768 so that the sum below stays within 32 bits.
                // Truncation comes after the offset: slope 2.5 and intercept 0.3 turn -1 into
                // -2.2, then 32765.8, then 32765. Sums outside 16 bits wrap: -32768 with slope 1
                // and intercept -1024 gives -1024, which becomes 64512.
                const double rescaled = std::clamp(value * slope + intercept, -2147483648.0 - 32768.0, 2147483647.0 - 32768.0);
                const auto expected = static_cast<uint16_t>((static_cast<int64_t>(rescaled + 32768.0)) & 0xFFFF);
                // ASSERT stops at the first wrong sample; a slice has up to 524288 of them, and
                // each would be reported otherwise.
                ASSERT_EQ(expected, layer[static_cast<size_t>(i)]) << "layer " << k << " sample " << i;
            }
        }
    }
}

// Writes count slices of rows x columns into the folder, slice k at z = k with
// the fixture's samples (k * 100 + row * 10 + column, intercept -1024).
bool WriteFixtureSeries(const QString& folder, int count, int rows, int columns)
{
    for (int k = 0; k < count; ++k) {
        // The largest value, for six slices of 512 x 512, is 500 + 5110 + 511 = 6121, well inside
        // 16 bits.
        std::vector<uint16_t> samples(static_cast<size_t>(rows) * columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                samples[static_cast<size_t>(r) * columns + c] = static_cast<uint16_t>(k * 100 + r * 10 + c);
        DicomBuilder b;
        b.Preamble().TransferSyntax("1.2.840.10008.1.2.1");
        b.Explicit(0x0018, 0x0050, "DS", "1 ");
        b.Explicit(0x0020, 0x000E, "UI", "1.2.35");
        b.Explicit(0x0020, 0x0013, "IS", std::to_string(k + 1) + " ");
        b.Explicit(0x0020, 0x0032, "DS", "0\\0\\" + std::to_string(k) + " ");
        b.Explicit(0x0020, 0x0037, "DS", "1\\0\\0\\0\\1\\0 ");
        b.ExplicitUS(0x0028, 0x0002, 1).ExplicitUS(0x0028, 0x0010, rows).ExplicitUS(0x0028, 0x0011, columns);
        b.Explicit(0x0028, 0x0030, "DS", "0.5\\0.5 ").ExplicitUS(0x0028, 0x0101, 16);
        b.Explicit(0x0028, 0x1052, "DS", "-1024 ").Explicit(0x0028, 0x1053, "DS", "1 ");
        b.Explicit(0x7FE0, 0x0010, "OW", LayersTest::Samples16(samples));
        const std::vector<uint8_t> bytes = b.Get();
        // The slice number is padded to two digits, so the first file is S00.dcm, the name the
        // caller passes to SetFolder.
        QFile file(QString("%1/S%2.dcm").arg(folder).arg(k, 2, 10, QLatin1Char('0')));
        // A short write counts as a failure too, so the caller does not go on to load a truncated
        // slice.
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
                   != static_cast<qint64>(bytes.size()))
            return false;
    }
    return true;
}

// A loaded series is one block of memory; layers removed from it one by one,
// layers added beside it, its mirrors undone and a second load into the same
// volume leave every layer as its file says.
TEST(LayerContainerDICOMLoaderTest, LayersRemovedAndAddedAfterASeriesLoad)
{
    QTemporaryDir built;
    ASSERT_TRUE(WriteFixtureSeries(built.path(), 6, 512, 512)); // 3 MiB: huge pages
    const struct
    {
        const char* name;
        std::wstring file;
        size_t layers;
    } cases[] = {
        {"120 of 8 x 6", LayersTest::DataFile("series_axial") + L"/IM0000.dcm", 120},
        {"6 of 512 x 512", built.filePath("S00.dcm").toStdWString(), 6},
    };
    History::HistoryManager& history = History::HistoryManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is one object for the whole process, so steps left by an earlier test or
        // case would otherwise be undone here.
        history.Clear();
        LayerContainer volume;
        // The slice each layer holds; for one added here -1 - the value of all its samples.
        std::vector<int> held;
        // Loads the case's folder and resets held to slices 0, 1, 2 and so on. The ASSERT macros
        // return from the lambda only, and need it to return void.
        const auto load = [&] {
            LayerContainerDICOMLoader loader;
            loader.SetFolder(c.file, nullptr);
            TestSupport::LogCapture log;
            ASSERT_TRUE(loader.Execute(volume)) << log.Last().toStdString();
            ASSERT_EQ(c.layers, volume.GetLayerCount());
            held.clear();
            for (size_t k = 0; k < c.layers; ++k) {
                held.push_back(static_cast<int>(k));
                // All layers must point into the block of layer 0; this shared ownership is what
                // the removals below put to the test.
                EXPECT_EQ(volume.GetLayer(0)->GetSamples().GetBlock(), volume.GetLayer(k)->GetSamples().GetBlock())
                    << k;
            }
        };
        // Compares the volume with held, so each change to the layers has to be repeated on held
        // before this is called.
        const auto expectAsTheFilesSay = [&](const char* step) {
            ASSERT_EQ(held.size(), volume.GetLayerCount()) << step;
            for (size_t k = 0; k < held.size(); ++k) {
                const GrayBitmap& layer = *volume.GetLayer(k);
                // Zero and above is a slice number, below zero a uniform value: -1 stands for
                // samples of 0, -23158 for 23157.
                if (held[k] >= 0)
                    EXPECT_TRUE(LayerMatchesSlice(layer, held[k])) << step << ", layer " << k;
                else
                    EXPECT_TRUE(std::all_of(layer.GetSamples().begin(), layer.GetSamples().end(),
                                            [&](uint16_t v) { return v == -1 - held[k]; }))
                        << step << ", layer " << k;
            }
        };
        load();
        expectAsTheFilesSay("loaded");
        const uint32_t width = volume.GetLayer(0)->GetWidth();
        const uint32_t height = volume.GetLayer(0)->GetHeight();

        // One layer goes from the front, one from the back and one from the middle. Slices 0 to 5
        // become 1, 3, 4. The layers that stay must keep their samples although others let go of
        // the same block.
        volume.layers.erase(volume.layers.begin());
        held.erase(held.begin());
        volume.layers.pop_back();
        held.pop_back();
        volume.layers.erase(volume.layers.begin() + 1);
        held.erase(held.begin() + 1);
        expectAsTheFilesSay("three removed");

        // Layers are added in both ways, singly with a Resize and two at once already sized. New
        // samples are expected to be 0, hence -1 in held.
        GrayBitmap* added = volume.AddLayer();
        ASSERT_NE(nullptr, added);
        ASSERT_TRUE(added->Resize(width, height, 16));
        held.push_back(-1);
        ASSERT_TRUE(volume.AddLayers(2, width, height, 16));
        held.push_back(-1);
        held.push_back(-1);
        expectAsTheFilesSay("three added");
        // The new layers' memory is their own: writing them leaves the others.
        for (size_t k = held.size() - 3; k < held.size(); ++k) {
            // Adding k gives each new layer a value of its own, so layers that shared memory by
            // mistake would show the value written last.
            held[k] = -1 - static_cast<int>(0x5A00 + k);
            LayerSamples& samples = volume.GetLayer(k)->GetSamples();
            std::fill(samples.begin(), samples.end(), static_cast<uint16_t>(0x5A00 + k));
        }
        expectAsTheFilesSay("three written");

        // The swap reverses the order of the layers and leaves their samples alone, so reversing
        // held is enough to follow it.
        volume.SwapTopWithBottom();
        std::reverse(held.begin(), held.end());
        expectAsTheFilesSay("top with bottom");
        volume.SwapRightLeft();
        volume.SwapFrontWithBack();
        // After the reversal the last layer is slice 1, an original one, so held.back() is a slice
        // number here. Two mirrors within the layers must have changed its samples, or the undo
        // check below would prove nothing.
        EXPECT_FALSE(LayerMatchesSlice(*volume.GetLayer(held.size() - 1), held.back()));
        // Steps are undone last first: these two take back the mirrors within the layers, the
        // third one the reversed layer order.
        history.Undo();
        history.Undo();
        expectAsTheFilesSay("right with left and front with back undone");
        history.Undo();
        std::reverse(held.begin(), held.end());
        expectAsTheFilesSay("top with bottom undone");

        load(); // into the same volume, which drops the layers it had
        expectAsTheFilesSay("loaded again");
        // The swap steps act on this volume, so they are dropped before it is destroyed at the end
        // of the round.
        history.Clear();
    }
}

TEST(LayerContainerDICOMLoaderTest, EmptyNameLoadsNothing)
{
    LayerContainer volume;
    LayerContainerDICOMLoader loader;
    // Neither SetFile nor SetFolder was called, so the loader has no name to work with and has to
    // refuse.
    EXPECT_FALSE(loader.Execute(volume));
}

} // namespace
} // namespace Layers
} // namespace Vreo
