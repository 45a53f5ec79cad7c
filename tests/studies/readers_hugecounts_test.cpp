// Every reader of the program given a tiny file that declares a huge count: it must refuse
// the file (or read it soundly) without making room for what the count asks. The largest
// single request and the growth of the peak resident memory are measured around each read;
// requests far beyond what any of these files can back are refused outright, so that a
// reader at fault fails here instead of filling the machine.
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "jobs/importers/objimporter.h"
#include "jobs/importers/plyimporter.h"
#include "jobs/importers/stlimporter.h"
#include "jobs/importers/vrmlimporter.h"
#include "layers/dicomloader.h"
#include "layers/jpeglosslessdecoder.h"
#include "studies/study.h"
#include "utils/archivefile.h"

#include "applicationsettings/settingstestsupport.h"
#include "layers/dicombuilder.h"
#include "studyreaderfixtures.h"
#include "support/allocationhook.h"
#include "support/companionfixtures.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::atomic<std::size_t> g_largest{0};

// Far more than any of the files below can back: such a request is a fault, and is
// refused so that it cannot take the machine's memory.
constexpr std::size_t kRefusedRequest = std::size_t{256} << 20;
// What a read of a file of a few hundred bytes may ask for at once, and how much the peak
// resident memory may grow by while it runs (buffers, log lines, a decoder's tables).
constexpr std::size_t kLargestRequest = std::size_t{4} << 20;
constexpr long kResidentGrowthKb = 32 * 1024;

} // namespace

void* TestSupport::HookedAllocate(std::size_t size)
{
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
    if (size > kRefusedRequest) {
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

namespace {

using namespace Vreo;

long PeakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string U32(uint32_t v)
{
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    return out;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        out.push_back(static_cast<char>(v));
    }
    return out;
}

bool WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

template <class Importer>
bool Imports(const std::string& bytes, const wchar_t* name)
{
    Importer importer(name, nullptr, nullptr, nullptr);
    std::vector<Geometry::GeometryObject*> objects = importer.ImportBytes(bytes);
    const bool any = !objects.empty();
    for (Geometry::GeometryObject* object : objects) {
        delete object;
    }
    return any;
}

// A DICOM image of the given size whose private compressed pixels are a few bytes.
std::vector<uint8_t> DicomWithSmallPixels(uint16_t rows, uint16_t columns)
{
    LayersTest::DicomBuilder b;
    b.Preamble().TransferSyntax("1.2.840.10008.1.2.1");
    b.ExplicitUS(0x0028, 0x0002, 1).ExplicitUS(0x0028, 0x0010, rows).ExplicitUS(0x0028, 0x0011, columns);
    b.ExplicitUS(0x0028, 0x0101, 16);
    b.Explicit(0x07A1, 0x100A, "OB", std::vector<uint8_t>{0xA5, 0xFF, 0x01, 0xA5, 0xFF, 0x01});
    return b.Get();
}

// A lossless JPEG of 65535 x 65535 samples, one bit a sample, whose scan is four bytes.
std::string HugeLosslessJpeg()
{
    return Bytes({0xFF, 0xD8,                                                               // start of image
                  0xFF, 0xC3, 0x00, 0x0B, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01, 0x11, 0x00, // frame
                  0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, // table
                  0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00,             // scan
                  0x00, 0x00, 0x00, 0x00, 0xFF, 0xD9});
}

// An entity expanded ten times at each of eight levels: 10^9 characters from a few hundred bytes.
QByteArray SettingsWithExpandingEntity()
{
    QByteArray dtd = "<!ENTITY e0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i <= 8; ++i) {
        QByteArray ten;
        for (int k = 0; k < 10; ++k) {
            ten += "&e" + QByteArray::number(i - 1) + ";";
        }
        dtd += "<!ENTITY e" + QByteArray::number(i) + " \"" + ten + "\">\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ApplicationSettings [\n" + dtd +
           "]>\n<ApplicationSettings><General><MaxPicturesWidth Value=\"&e8;\"/></General></ApplicationSettings>\n";
}

struct ReaderCase
{
    const char* reader;
    // Reads the file; true when the reader took it as sound.
    std::function<bool()> read;
    // What the log's last line holds after the read; empty: the reader logs nothing.
    QString message;
};

class ReadersHugeCountsTest : public ::testing::Test
{
protected:
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // Runs the read, measuring its largest request and the growth of the peak
    // resident memory; opens: whether the file must be taken as sound.
    static void Measure(const ReaderCase& c, bool opens)
    {
        SCOPED_TRACE(c.reader);
        TestSupport::LogCapture log;
        const long residentBefore = PeakResidentKb();
        g_largest.store(0);
        const bool sound = c.read();
        const std::size_t largest = g_largest.load();
        EXPECT_EQ(opens, sound);
        EXPECT_LE(largest, kLargestRequest);
        EXPECT_LE(PeakResidentKb() - residentBefore, kResidentGrowthKb);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(c.message, log.Last());
        }
        History::HistoryManager::Instance().Clear();
    }

    QTemporaryDir m_dir;
};

TEST_F(ReadersHugeCountsTest, TinyFilesWithHugeCountsAreRefusedWithoutLargeAllocations)
{
    ASSERT_TRUE(m_dir.isValid());
    const std::string plyAscii = "ply\nformat ascii 1.0\nelement vertex 400000000\nend_header\n";
    const std::string plyBinary =
        "ply\nformat binary_little_endian 1.0\nelement vertex 3\nelement face 400000000\nend_header\n";
    const std::string stl = std::string(80, '\0') + U32(0xFFFFFFFFu);
    const std::string obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4000000000\n";
    const std::string vrml = "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 "
                             "1 0 0 0 1 0 ] } coordIndex [ 0 1 4000000000 -1 ] } }\n";
    // A mesh chunk of 0xFFFFFFFF vertices and faces, 0xFFFFFFF0 raw bytes and no compressed ones.
    const std::string model = std::string("Q7M\x03", 4) + U32(256) + U32(16) + U32(0xFFFFFFFFu) + U32(0xFFFFFFFFu) +
                              U32(0xFFFFFFF0u) + U32(0);
    const std::string study = StudyTest::HugePhotoStudy().Str();
    const std::string magic = U32(Utils::ArchiveFile::kMagic);
    // A stored entry whose name claims 2^30 characters, and a compressed one 4 GB raw from 4 bytes.
    const std::string archiveName = magic + Bytes({1}) + U32(8) + U32(0x40000000u) + U32(0);
    const std::string archiveRaw = magic + Bytes({2}) + U32(16) + U32(1) + U32(0x41) + U32(0xFFFFFFFFu) + U32(0);
    const std::vector<uint8_t> dicom = DicomWithSmallPixels(65535, 65535);
    const std::string jpeg = HugeLosslessJpeg();
    const QString archiveNamePath = m_dir.filePath("name.il");
    const QString archiveRawPath = m_dir.filePath("raw.il");
    ASSERT_TRUE(WriteFile(archiveNamePath, archiveName));
    ASSERT_TRUE(WriteFile(archiveRawPath, archiveRaw));

    // The settings file is where the settings look for it: a plain one is read.
    QFile::remove(SettingsTest::SettingsPath());
    const uint32_t defaultWidth = ApplicationSettings::Settings().MaxPicturesWidth;
    ASSERT_TRUE(SettingsTest::WriteSettingsFile(
        SettingsTest::SettingsXml("<General><MaxPicturesWidth Value=\"" + QString::number(defaultWidth + 7) +
                                  "\"/></General>")));
    ASSERT_EQ(defaultWidth + 7, ApplicationSettings::Settings().MaxPicturesWidth);

    auto fileOf = [](const wchar_t* name) { return QString::fromWCharArray(name); };
    const ReaderCase cases[] = {
        {"PLY, ASCII rows without properties",
         [&] { return Imports<Geometry::Importers::PlyImporter>(plyAscii, L"huge.ply"); },
         "Exception \"Element counts larger than the file\" while reading file: " + fileOf(L"huge.ply")},
        {"PLY, binary rows without properties",
         [&] { return Imports<Geometry::Importers::PlyImporter>(plyBinary, L"huge.ply"); },
         "Exception \"Element counts larger than the file\" while reading file: " + fileOf(L"huge.ply")},
        {"STL", [&] { return Imports<Geometry::Importers::STLImporter>(stl, L"huge.stl"); },
         "Exception \"Truncated binary STL file: size does not match the facet count\" while reading file: " +
             fileOf(L"huge.stl")},
        {"OBJ", [&] { return Imports<Geometry::Importers::ObjImporter>(obj, L"huge.obj"); },
         "ObjImporter: vertex index 4000000000 outside the 3 read at line 4 of file " + fileOf(L"huge.obj")},
        {"VRML", [&] { return Imports<Geometry::Importers::VRMLImporter>(vrml, L"huge.wrl"); },
         "Exception \"Coord index outside the vertex array in face 1\" while reading file: " + fileOf(L"huge.wrl")},
        {"model file",
         [&] {
             std::istringstream in(model, std::ios::binary);
             Geometry::Geometry document(nullptr);
             return document.LoadVREOStream(in, L"huge.q7m", nullptr, false);
         },
         "Geometry::LoadCompressedVREOData data error (1): raw size 4294967280 for 4294967295 vertices and "
         "4294967295 faces"},
        {"study",
         [&] {
             std::istringstream in(study, std::ios::binary);
             Studies::Study reader(false);
             reader.workingModel = reader.NewGeometry(true, false);
             return reader.ReadStudyStream(in, study.size(), false);
         },
         "Study::LoadChunkPersonalInformation read error (11)"},
        {"archive, name count",
         [&] { return Utils::ArchiveFile().OpenForRead(archiveNamePath.toStdWString()); },
         "ArchiveFile::OpenForRead read file chunk error"},
        {"archive, raw size",
         [&] { return Utils::ArchiveFile().OpenForRead(archiveRawPath.toStdWString()); },
         "ArchiveFile::OpenForRead read compress file chunk error"},
        {"DICOM",
         [&] {
             QByteArray bytes(reinterpret_cast<const char*>(dicom.data()), static_cast<int>(dicom.size()));
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::ReadOnly);
             Layers::DicomLoader loader;
             return loader.ReadDicomDevice(buffer, false);
         },
         "DicomLoader::ReadRLECompressedPixelData wrong data size. Should be 4294836225 and it is 512"},
        {"JPEG lossless",
         [&] {
             Layers::JpegLosslessDecoder decoder;
             decoder.SetData(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size());
             return decoder.DecodeImage();
         },
         ""},
        {"settings XML",
         [&] {
             if (!SettingsTest::WriteSettingsFile(SettingsWithExpandingEntity())) {
                 return true;
             }
             const ApplicationSettings::Settings settings;
             return settings.MaxPicturesWidth != defaultWidth;
         },
         ""},
    };
    for (const ReaderCase& c : cases) {
        Measure(c, false);
    }
}

// A tiny file naming a huge one beside it (sparse: no room on the disk): the
// file opens, and the companion is left out with a warning that names it.
TEST_F(ReadersHugeCountsTest, TinyFilesNamingHugeCompanionsOpenWithoutThem)
{
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("pictures"));
    const qint64 megabyte = qint64{1} << 20;
    struct Companion
    {
        const char* name;
        qint64 size;
    };
    for (const Companion& c : {Companion{"m110.mtl", 110 * megabyte}, Companion{"m1024.mtl", 1024 * megabyte},
                               Companion{"t1024.png", 1024 * megabyte}, Companion{"pictures/p.xml", 1024 * megabyte}}) {
        ASSERT_TRUE(TestSupport::WriteSparse(m_dir.filePath(c.name), c.size));
    }
    ASSERT_TRUE(TestSupport::WriteBytes(m_dir.filePath("claims.png"), TestSupport::PngClaiming(65535, 65535)));
    ASSERT_TRUE(TestSupport::WriteBytes(m_dir.filePath("pictures/p.jpg"), TestSupport::PngBytes(2, 2)));
    const std::string triangle = "v 0 0 0\nv 10 0 0\nv 0 10 0\nf 1 2 3\n";
    const std::string ply = "ply\nformat ascii 1.0\ncomment TextureFile %1\nelement vertex 3\nproperty float x\n"
                            "property float y\nproperty float z\nelement face 1\nproperty list uchar int "
                            "vertex_indices\nend_header\n0 0 0\n10 0 0\n0 10 0\n3 0 1 2\n";
    const std::string vrml = "#VRML V2.0 utf8\nShape { appearance Appearance { texture ImageTexture { url "
                             "\"t1024.png\" } } geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0 "
                             "10 0 0 0 10 0 ] } coordIndex [ 0 1 2 -1 ] } }\n";
    const auto in = [&](const char* name) { return m_dir.filePath(name); };
    const auto plyNaming = [&](const char* texture) { return QString::fromStdString(ply).arg(texture).toStdString(); };
    const auto tooBig = [&](const char* what, const char* name, qint64 size, qint64 bound) {
        return QString("%1 %2: too big (%3 bytes, at most %4)").arg(what, in(name)).arg(size).arg(bound);
    };
    const qint64 mtlBound = Geometry::Importers::MeshCompanions::kMaterialFileBytes;
    const qint64 textureBound = Geometry::Importers::MeshCompanions::kTextureFileBytes;
    using Geometry::Importers::ObjImporter;
    using Geometry::Importers::PlyImporter;
    using Geometry::Importers::VRMLImporter;
    const ReaderCase cases[] = {
        {"OBJ naming a 110 MB material file",
         [&] { return Imports<ObjImporter>("mtllib m110.mtl\n" + triangle, in("a.obj").toStdWString().c_str()); },
         tooBig("Can't open material file", "m110.mtl", 110 * megabyte, mtlBound)},
        {"OBJ naming a 1 GB material file twice",
         [&] {
             return Imports<ObjImporter>("mtllib m1024.mtl\nmtllib m1024.mtl\n" + triangle,
                                         in("b.obj").toStdWString().c_str());
         },
         tooBig("Can't open material file", "m1024.mtl", 1024 * megabyte, mtlBound)},
        {"PLY naming a 1 GB texture",
         [&] { return Imports<PlyImporter>(plyNaming("t1024.png"), in("c.ply").toStdWString().c_str()); },
         tooBig("Can't load texture file", "t1024.png", 1024 * megabyte, textureBound)},
        {"PLY naming a texture of 65535 x 65535 pixels",
         [&] { return Imports<PlyImporter>(plyNaming("claims.png"), in("d.ply").toStdWString().c_str()); },
         "Can't load texture file " + in("claims.png") + ": too big (65535 x 65535 pixels)"},
        {"VRML naming a 1 GB texture", [&] { return Imports<VRMLImporter>(vrml, in("e.wrl").toStdWString().c_str()); },
         tooBig("Can't load texture file", "t1024.png", 1024 * megabyte, textureBound)},
        {"picture with a 1 GB info file",
         [&] {
             Images::ExternalImageList list(nullptr);
             list.Load(true, false, L"", L"", in("pictures").toStdWString());
             return list.images.size() == 1 && list.images[0]->GetDescription().empty();
         },
         tooBig("Can't read picture info file", "pictures/p.xml", 1024 * megabyte,
                Images::ExternalImageList::kImageInfoBytes)},
    };
    for (const ReaderCase& c : cases) {
        Measure(c, true);
    }
}

} // namespace
