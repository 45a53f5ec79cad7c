// The model file reader reserves memory only for sizes that the file's bytes
// can back: counts and sizes that lie are refused before any buffer is made,
// and what a small file can make the reader allocate stays within a fixed
// multiple of its size (zlib inflates at most 1032-fold).
#include "support/largestallocation.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "modelfilefixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace ModelFileTest;
using Document = Vreo::Geometry::Geometry;

namespace {

// Buffers that any load makes whatever the file (stream buffers, log lines).
constexpr size_t kFixedAllowance = 64 * 1024;
// The inflated block is at most 1032 x the compressed bytes; the objects made
// from it (faces with normals, vertices with normals and colours) a small
// multiple of that.
constexpr size_t kPerFileByte = 1032 * 4;

struct MemoryCase
{
    const char* what;
    std::string file;
    bool loads;
    size_t limit; // largest single allocation
};

TEST(ModelFileMemory, AllocationsBoundedByTheFileSize)
{
    const std::string header("Q7M\x03", 4);
    const std::string raw = RawMesh(StandardMesh(), false);
    const std::string packed = StudyTest::Zlib(raw);
    const uint32_t C = static_cast<uint32_t>(packed.size());
    // A hundred thousand faces on one vertex: a few kilobytes of zlib.
    FixtureMesh many;
    many.vertices = {{1, 2, 3}};
    many.faces.assign(100000, FixtureFace{0, 0, 0, 1, 0});
    const std::string manyFile = ModelFileBuilder(3).Chunk(256, MeshPayload(many, false)).Build().bytes;
    FixtureMesh badMany = many;
    badMany.faces.back().c = 1;

    const MemoryCase cases[] = {
        {"every count at its maximum",
         header + ByteBuilder().Chunk(256, MeshPayload(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFF0u, packed)).Str(),
         false, kFixedAllowance},
        {"raw size beyond what the compressed bytes give",
         header + ByteBuilder().Chunk(256, MeshPayload(11, 11, 0xFFFFFFF0u, C, packed)).Str(), false,
         kFixedAllowance},
        {"mesh chunk longer than the file",
         header + ByteBuilder().Chunk(256, 0xFFFFFFF0u, MeshPayload(StandardMesh(), false)).Str(), true,
         kFixedAllowance + kPerFileByte * 700},
        {"skipped chunk of 4 GiB", header + ByteBuilder().U32(7777).U32(0xFFFFFFFFu).U32(1).Str(), true,
         kFixedAllowance},
        {"digested chunk of 4 GiB", header + ByteBuilder().U32(770).U32(0xFFFFFFF0u).Raw(std::string(86, 'a')).Str(),
         false, kFixedAllowance},
        {"symmetry list count of 4G",
         header + ByteBuilder().Chunk(2200, ByteBuilder().Raw(std::string(48, '\0')).U32(0xFFFFFFF0u).Point(1, 2, 3)).Str(),
         false, kFixedAllowance},
        {"region face count of 2G",
         header + ByteBuilder().Chunk(5200, ByteBuilder().Raw(std::string(523, '\0')).U32(0x7FFFFFFFu).U32(0)).Str(),
         false, kFixedAllowance},
        {"picture of 4 GiB",
         header + ByteBuilder().Chunk(6100, ByteBuilder().U32(1).Raw("p").U32(0).U32(0xFFFFFFF0u).Raw("JPEG")).Str(),
         false, kFixedAllowance},
        {"picture name of 4 GiB", header + ByteBuilder().Chunk(6100, ByteBuilder().U32(0xFFFFFFF0u).Raw("n")).Str(),
         false, kFixedAllowance},
        {"attached file of 4 GiB",
         header + ByteBuilder().Chunk(6400, ByteBuilder().U32(1).Raw("f").U32(0xFFFFFFF0u).Raw("abc")).Str(), false,
         kFixedAllowance},
        {"many faces", manyFile, true, kFixedAllowance + kPerFileByte * manyFile.size()},
        {"many faces, the last one bad", ModelFileBuilder(3).Chunk(256, MeshPayload(badMany, false)).Build().bytes,
         false, kFixedAllowance + kPerFileByte * manyFile.size()},
    };

    QTemporaryDir dir;
    DocumentTest::LogCapture log;
    for (const MemoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.path() + "/memory.q7m";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file.data(), static_cast<qint64>(c.file.size()));
        file.close();
        Vreo::History::HistoryManager::Instance().Clear();
        Document document(nullptr);
        bool loaded = false;
        const size_t largest = TestSupport::LargestAllocationDuring(
            [&] { loaded = document.LoadVREOFile(path.toStdWString(), nullptr, false); });
        EXPECT_EQ(loaded, c.loads);
        EXPECT_LE(largest, c.limit) << "file of " << c.file.size() << " bytes";
    }
}

} // namespace
