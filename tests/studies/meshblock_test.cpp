/*
 * Checks the compressed mesh block, and the compressed block beneath it, against bytes put
 * together by hand. Sample meshes are packed and framed by the helpers, then compared with what
 * the encoder writes or fed to the reader and decoder, so that an error shared by both directions
 * would still show. Malformed blocks must give a particular status and must not cause large
 * allocations on the strength of a declared size. The later tests split a mesh into parts through
 * a setting shared by encoder and decoder, which has to be set before the call it is meant for and
 * put back afterwards.
 */
#include "studies/compressedblock.h"
#include "studies/meshblock.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <mutex>
#include <sstream>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Math::Point;

namespace {

// The name goes into the failure trace, since the tests run through the meshes in a loop.
struct Mesh
{
    const char* name;
    std::vector<MeshBlockFace> faces;
    std::vector<Point> vertices;
};

MeshBlockFace Face(uint32_t a, uint32_t b, uint32_t c, uint8_t flags = 0, uint8_t attribute = 0)
{
    MeshBlockFace f;
    f.vertices[0] = a;
    f.vertices[1] = b;
    f.vertices[2] = c;
    f.flags = flags;
    f.attribute = attribute;
    return f;
}

// Other tests pick meshes by position: 1 is the single triangle, 3 has three faces and four
// vertices, and the last is the grid. A new mesh must go between 3 and the grid, or those tests
// change their subject.
std::vector<Mesh> Meshes()
{
    std::vector<Mesh> meshes = {
        {"empty", {}, {}},
        {"one triangle", {Face(0, 1, 2, 1, 0)}, {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)}},
        {"vertices without faces", {}, {Point(-1.5f, 2.25f, 1e6f)}},
        {"flags and attributes", {Face(0, 1, 2, 5, 0xFE), Face(2, 1, 3, 0, 7), Face(3, 3, 3, 0xFF, 0xFF)},
         {Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9), Point(-0.0f, 1e-30f, -3e38f)}},
    };
    Mesh grid{"grid of 2000 faces", {}, {}};
    // 1002 vertices because the last pair of faces, at i = 999, names vertex 999 + 2 = 1001.
    for (uint32_t i = 0; i < 1002; ++i) {
        grid.vertices.emplace_back(static_cast<float>(i % 37), static_cast<float>(i / 37) * 0.5f, std::sin(0.01f * i));
    }
    for (uint32_t i = 0; i < 1000; ++i) {
        // i & 5 gives the flags 0, 1, 4 and 5 in turn, and the attribute wraps at 256, so
        // neighbouring faces differ in more than their indices.
        grid.faces.push_back(Face(i, i + 1, i + 2, static_cast<uint8_t>(i & 5), static_cast<uint8_t>(i)));
        // The same triangle with its corners reversed, which makes two faces for each i and 2000
        // in total.
        grid.faces.push_back(Face(i + 2, i + 1, i, 1, 0));
    }
    meshes.push_back(grid);
    return meshes;
}

// The packed mesh by hand: faces (13 or 14 bytes), then vertices.
std::string PackByHand(const Mesh& mesh, MeshFaceLayout layout)
{
    // Raw size is faces times 13 or 14 plus vertices times 12. For mesh 3 in the 14-byte form that
    // is 3 * 14 + 4 * 12 = 90.
    ByteBuilder b;
    for (const MeshBlockFace& f : mesh.faces) {
        b.U32(f.vertices[0]).U32(f.vertices[1]).U32(f.vertices[2]).U8(f.flags);
        if (layout == MeshFaceLayout::Face14) {
            b.U8(f.attribute);
        }
    }
    for (const Point& p : mesh.vertices) {
        b.Point(p.x, p.y, p.z);
    }
    return b.Str();
}

// The counts and the raw size are taken as given and not checked against the data, which lets a
// test declare sizes that are untrue. The compressed size is the one field worked out here.
ByteBuilder BlockByHand(uint32_t faces, uint32_t vertices, uint32_t raw, const std::string& compressed)
{
    // Four 32-bit fields, 16 bytes, come before the data. The raw size precedes the compressed
    // size; the truncation test depends on this order.
    return ByteBuilder().U32(faces).U32(vertices).U32(raw).U32(static_cast<uint32_t>(compressed.size())).Raw(compressed);
}

std::string Inflate(const uint8_t* data, size_t size, size_t rawSize)
{
    // One byte more than expected, so that a stream holding an extra byte gives a longer string
    // and fails the comparison. It also keeps &out[0] pointing at a real buffer when the expected
    // size is 0.
    std::string out(rawSize + 1, '\0');
    uLongf n = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(&out[0]), &n, data, static_cast<uLong>(size)), Z_OK);
    out.resize(n);
    return out;
}

// Reads the header and data, then decodes. A failed read returns at once and leaves both vectors
// as the caller passed them. The limit stands for the length of the chunk; its default means the
// length of the given bytes, and a smaller one ends the chunk inside them.
MeshBlockStatus ReadAndDecode(const std::string& bytes, MeshFaceLayout layout, std::vector<MeshBlockFace>& faces,
                              std::vector<Point>& vertices, uint64_t limit = UINT64_MAX)
{
    std::istringstream in(bytes);
    StudyFileReader reader(in, limit == UINT64_MAX ? bytes.size() : limit);
    StoredMeshBlock block;
    const MeshBlockStatus read = ReadMeshBlock(reader, layout, block);
    if (read != MeshBlockStatus::Ok) {
        return read;
    }
    return DecodeMeshBlock(block, layout, faces, vertices);
}

bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(Point)) != 0) {
            return false;
        }
    }
    return true;
}

const MeshFaceLayout kLayouts[] = {MeshFaceLayout::Face14, MeshFaceLayout::Face13};

TEST(StudyMeshBlockTest, EncoderPacksAsByHandAndWritesItsBlockSize)
{
    MeshBlockEncoder encoder; // one encoder for every mesh, as for the objects of a model
    for (const MeshFaceLayout layout : kLayouts) {
        for (const Mesh& mesh : Meshes()) {
            SCOPED_TRACE(std::string(mesh.name) + (layout == MeshFaceLayout::Face14 ? " 14" : " 13"));
            // Success is asserted before the header and the compressed bytes are looked at,
            // because those belong to the last encoded mesh.
            ASSERT_EQ(encoder.Encode(mesh.faces.data(), static_cast<uint32_t>(mesh.faces.size()), mesh.vertices.data(),
                                     static_cast<uint32_t>(mesh.vertices.size()), layout),
                      MeshBlockEncoder::Result::Ok);
            const std::string raw = PackByHand(mesh, layout);
            const MeshBlockHeader& h = encoder.Header();
            EXPECT_EQ(h.faceCount, mesh.faces.size());
            EXPECT_EQ(h.vertexCount, mesh.vertices.size());
            EXPECT_EQ(h.rawSize, raw.size());
            EXPECT_EQ(MeshRawSize(h.faceCount, h.vertexCount, layout), raw.size());
            // The data is inflated before it is compared, so this holds for whatever way the
            // encoder cuts and compresses its stream, as long as the content is the packed mesh.
            EXPECT_EQ(Inflate(encoder.Compressed(), h.compressedSize, raw.size()), raw);

            std::ostringstream out(std::ios::binary);
            StudyFileWriter writer(out);
            ASSERT_TRUE(encoder.Write(writer));
            const std::string compressed(reinterpret_cast<const char*>(encoder.Compressed()), h.compressedSize);
            EXPECT_EQ(out.str(), BlockByHand(h.faceCount, h.vertexCount, h.rawSize, compressed).Str());
            // The block size has to include the 16 header bytes as well as the compressed data,
            // since it must equal what the writer counted.
            EXPECT_EQ(writer.BytesWritten(), encoder.BlockSize());
        }
    }
}

TEST(StudyMeshBlockTest, HandBuiltBlocksDecode)
{
    for (const MeshFaceLayout layout : kLayouts) {
        for (const Mesh& mesh : Meshes()) {
            SCOPED_TRACE(std::string(mesh.name) + (layout == MeshFaceLayout::Face14 ? " 14" : " 13"));
            const std::string raw = PackByHand(mesh, layout);
            // Built without the encoder, so this direction would still fail if the encoder and
            // decoder agreed on a wrong layout.
            const std::string block = BlockByHand(static_cast<uint32_t>(mesh.faces.size()),
                                                  static_cast<uint32_t>(mesh.vertices.size()),
                                                  static_cast<uint32_t>(raw.size()), StudyTest::Zlib(raw))
                                          .Str();
            std::vector<MeshBlockFace> faces;
            std::vector<Point> vertices;
            ASSERT_EQ(ReadAndDecode(block, layout, faces, vertices), MeshBlockStatus::Ok);
            std::vector<MeshBlockFace> expected = mesh.faces;
            if (layout == MeshFaceLayout::Face13) {
                // The 13-byte form has no second byte: a new face's value.
                for (MeshBlockFace& f : expected) {
                    f.attribute = 0;
                }
            }
            EXPECT_EQ(faces, expected);
            EXPECT_TRUE(SamePoints(vertices, mesh.vertices));
        }
    }
}

// Blocks whose header or data do not agree are refused before the mesh is used.
TEST(StudyMeshBlockTest, InconsistentBlocksAreRefused)
{
    // Three faces and four vertices, 90 raw bytes. The cases below repeat these counts as 3 and 4,
    // so they hold for this mesh only.
    const Mesh mesh = Meshes()[3];
    const std::string raw = PackByHand(mesh, MeshFaceLayout::Face14);
    const uint32_t rawSize = static_cast<uint32_t>(raw.size());
    std::string badIndex = raw;
    badIndex[0] = 4; // first face's first index = vertex count
    std::string hugeIndex = raw;
    // Offset 14 is where the second face starts in the 14-byte form, so its first index becomes
    // 0xFFFFFFFF. A check of the first face alone would miss it.
    hugeIndex.replace(14, 4, std::string(4, '\xff'));
    // The first rows spoil one thing at a time. With 13-byte faces the raw size would be 3 * 13 +
    // 48 = 87, not 90, and dropping 12 bytes from the packed mesh leaves 78. A wrong declared size
    // gives SizeMismatch, while a right one with data that does not fit it gives UncompressError.
    struct Case
    {
        const char* name;
        ByteBuilder block;
        MeshBlockStatus status;
    } cases[] = {
        {"raw size one more than the counts need", BlockByHand(3, 4, rawSize + 1, StudyTest::Zlib(raw + "x")),
         MeshBlockStatus::SizeMismatch},
        {"raw size one less", BlockByHand(3, 4, rawSize - 1, StudyTest::Zlib(raw.substr(1))), MeshBlockStatus::SizeMismatch},
        {"raw size read as 13-byte faces", BlockByHand(3, 4, 3 * 13 + 48, StudyTest::Zlib(raw)), MeshBlockStatus::SizeMismatch},
        {"data inflates to fewer bytes", BlockByHand(3, 4, rawSize, StudyTest::Zlib(raw.substr(12))),
         MeshBlockStatus::UncompressError},
        {"data inflates to more bytes", BlockByHand(3, 4, rawSize, StudyTest::Zlib(raw + "more")),
         MeshBlockStatus::UncompressError},
        {"data is no zlib stream", BlockByHand(3, 4, rawSize, std::string(40, 'q')), MeshBlockStatus::UncompressError},
        {"zlib stream cut short", BlockByHand(3, 4, rawSize, StudyTest::Zlib(raw).substr(0, 20)),
         MeshBlockStatus::UncompressError},
        {"index equal to the vertex count", BlockByHand(3, 4, rawSize, StudyTest::Zlib(badIndex)),
         MeshBlockStatus::IndexOutOfRange},
        {"index 2^32 - 1", BlockByHand(3, 4, rawSize, StudyTest::Zlib(hugeIndex)), MeshBlockStatus::IndexOutOfRange},
        // 14 x 2^31 and 12 x 2^30 are 0 in 32 bits: the counts must not pass as raw size 0.
        {"face count wrapping 32 bits", BlockByHand(0x80000000u, 0, 0, StudyTest::Zlib("")), MeshBlockStatus::SizeMismatch},
        {"vertex count wrapping 32 bits", BlockByHand(0, 0x40000000u, 0, StudyTest::Zlib("")),
         MeshBlockStatus::SizeMismatch},
        {"both counts at their maximum", BlockByHand(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu, StudyTest::Zlib("")),
         MeshBlockStatus::SizeMismatch},
        // 12 MB claimed from 40 bytes: more than deflate can give.
        {"raw size beyond what the data can inflate to", BlockByHand(0, 1000000, 12000000, std::string(40, 'q')),
         MeshBlockStatus::SizeMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both vectors start with one element, so old content left behind by a failed decode shows
        // in the check below. Size mismatches are exempt from that check: there the caller's
        // vectors may stay as they were.
        std::vector<MeshBlockFace> faces(1);
        std::vector<Point> vertices(1);
        const size_t largest = TestSupport::LargestAllocationDuring(
            [&] { EXPECT_EQ(ReadAndDecode(c.block.Str(), MeshFaceLayout::Face14, faces, vertices), c.status); });
        EXPECT_TRUE(faces.empty() || c.status == MeshBlockStatus::SizeMismatch);
        // The last row declares 12,000,000 raw bytes. Staying under 64 KiB shows that no buffer
        // was made from the declared size before it was refused.
        EXPECT_LT(largest, 64u * 1024);
    }
}

TEST(StudyMeshBlockTest, CompressedSizeBeyondTheChunkIsRefusedBeforeAllocating)
{
    // One triangle packs to 14 + 3 * 12 = 50 bytes, which is also what its header declares, so the
    // short chunk is the sole thing wrong with the first block.
    const std::string raw = PackByHand(Meshes()[1], MeshFaceLayout::Face14);
    const std::string compressed = StudyTest::Zlib(raw);
    const std::string block = BlockByHand(1, 3, static_cast<uint32_t>(raw.size()), compressed).Str();
    std::vector<MeshBlockFace> faces;
    std::vector<Point> vertices;
    // The chunk ends one byte before the block does (the next chunk's bytes follow).
    EXPECT_EQ(ReadAndDecode(block + "NEXTCHUNK", MeshFaceLayout::Face14, faces, vertices, block.size() - 1),
              MeshBlockStatus::CompressedBytesUnreadable);
    // A compressed size of 4 GiB - 1 in a small file.
    const std::string liar = ByteBuilder().U32(0).U32(1000).U32(12000).U32(0xFFFFFFFFu).Raw(compressed).Str();
    // The counts agree with each other here, 1000 vertices of 12 bytes being the 12000 declared,
    // so the refusal has to come from the compressed size. The limit of 4096 is below both sizes:
    // neither buffer may have been allocated by then.
    const size_t largest = TestSupport::LargestAllocationDuring([&] {
        EXPECT_EQ(ReadAndDecode(liar, MeshFaceLayout::Face14, faces, vertices, UINT32_MAX),
                  MeshBlockStatus::CompressedBytesUnreadable);
    });
    EXPECT_LT(largest, 4096u);
}

TEST(StudyMeshBlockTest, TruncationAtEveryByteNamesTheFieldThatIsMissing)
{
    const std::string raw = PackByHand(Meshes()[3], MeshFaceLayout::Face14);
    const std::string block =
        BlockByHand(3, 4, static_cast<uint32_t>(raw.size()), StudyTest::Zlib(raw)).Str();
    // The upper bound is included, so the last round reads the uncut block and must succeed.
    for (size_t cut = 0; cut <= block.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<MeshBlockFace> faces;
        std::vector<Point> vertices;
        // The chunk length claims the whole block; the file ends at the cut.
        std::istringstream in(block.substr(0, cut));
        StudyFileReader reader(in, block.size());
        StoredMeshBlock stored;
        const MeshBlockStatus status = ReadMeshBlock(reader, MeshFaceLayout::Face14, stored);
        // The numbers follow the fields in file order: 7 face count, 8 vertex count, 10 raw size,
        // 9 compressed size, 11 data. They do not rise evenly because the raw size is stored
        // before the compressed size. A cut at 10, for instance, leaves two of the raw size's four
        // bytes and gives 10.
        const int expectedNumber = cut < 4 ? 7 : cut < 8 ? 8 : cut < 12 ? 10 : cut < 16 ? 9 : cut < block.size() ? 11 : 0;
        EXPECT_EQ(MeshBlockReadErrorNumber(status), expectedNumber);
        EXPECT_EQ(status == MeshBlockStatus::Ok, cut == block.size());
        if (status == MeshBlockStatus::Ok) {
            EXPECT_EQ(DecodeMeshBlock(stored, MeshFaceLayout::Face14, faces, vertices), MeshBlockStatus::Ok);
            EXPECT_EQ(faces.size(), 3u);
        }
    }
}

TEST(StudyMeshBlockTest, EncoderRefusesFacesNamingMissingVertices)
{
    const std::vector<MeshBlockFace> faces = {Face(0, 1, 3)};
    // Four vertices exist in memory, but the first call announces three. Index 3 is then out of
    // range, and in range once four are announced, so the count given decides and a refused call
    // does not spoil the encoder for the next.
    const std::vector<Point> vertices(4);
    MeshBlockEncoder encoder;
    EXPECT_EQ(encoder.Encode(faces.data(), 1, vertices.data(), 3), MeshBlockEncoder::Result::IndexOutOfRange);
    EXPECT_EQ(encoder.Encode(faces.data(), 1, vertices.data(), 4), MeshBlockEncoder::Result::Ok);
    encoder.Release();
    EXPECT_EQ(encoder.Header().faceCount, 0u);
}

TEST(StudyMeshBlockTest, EmptyMeshIsTheCompressedFormOfAnEmptyInput)
{
    MeshBlockEncoder encoder;
    // Null pointers are allowed when the counts are 0. The block still carries a zlib stream, the
    // one for no input, and not zero bytes of data.
    ASSERT_EQ(encoder.Encode(nullptr, 0, nullptr, 0), MeshBlockEncoder::Result::Ok);
    const std::string empty = StudyTest::Zlib("");
    EXPECT_EQ(encoder.Header().rawSize, 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(encoder.Compressed()), encoder.Header().compressedSize), empty);
}

// ---------------------------------------------------------------------------

TEST(StudyCompressedBlockTest, InflateChecksTheDeclaredRawSize)
{
    const std::string raw(5000, 'r');
    const std::string z = StudyTest::Zlib(raw);
    const auto* data = reinterpret_cast<const uint8_t*>(z.data());
    // The two directions of a wrong size differ. Declaring 5001 for 5000 bytes lets the stream
    // finish early and gives SizeMismatch, whereas 4999 or 0 leaves no room for the rest and gives
    // InflateError. A size above the ratio bound is refused as RawSizeTooLarge.
    struct Case
    {
        const char* name;
        uint64_t rawSize;
        InflateStatus status;
    } cases[] = {
        {"exact", raw.size(), InflateStatus::Ok},
        {"declared one more", raw.size() + 1, InflateStatus::SizeMismatch},
        {"declared one less", raw.size() - 1, InflateStatus::InflateError},
        {"declared zero", 0, InflateStatus::InflateError},
        {"declared beyond the ratio bound", MaxInflatedSize(z.size()) + 1, InflateStatus::RawSizeTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out;
        const size_t largest =
            TestSupport::LargestAllocationDuring([&] { EXPECT_EQ(InflateBlock(data, z.size(), c.rawSize, out), c.status); });
        // At most 5064 bytes, enough for the 5001 of the second row but not for the size declared
        // in the last one.
        EXPECT_LE(largest, raw.size() + 64);
        if (c.status == InflateStatus::Ok) {
            EXPECT_EQ(std::string(out.begin(), out.end()), raw);
        } else {
            EXPECT_TRUE(out.empty());
        }
    }
}

TEST(StudyCompressedBlockTest, ReadCompressedBlockChecksBeforeReading)
{
    const std::string raw = "texture coordinates";
    const std::string z = StudyTest::Zlib(raw);
    // The third row's compressed size of 0xFFFFFFF0 is below its chunk limit of 0xFFFFFFFF, so the
    // limit lets it through and the end of the input has to stop it. The fourth has sound
    // compressed data and fails on the declared raw size.
    struct Case
    {
        const char* name;
        uint64_t limit;
        uint32_t compressedSize;
        uint32_t rawSize;
        InflateStatus status;
    } cases[] = {
        {"whole", z.size(), static_cast<uint32_t>(z.size()), static_cast<uint32_t>(raw.size()), InflateStatus::Ok},
        {"chunk too short", z.size() - 1, static_cast<uint32_t>(z.size()), static_cast<uint32_t>(raw.size()),
         InflateStatus::ReadError},
        {"compressed size beyond the file", UINT32_MAX, 0xFFFFFFF0u, 100, InflateStatus::ReadError},
        {"raw size 4 GiB - 1", z.size(), static_cast<uint32_t>(z.size()), 0xFFFFFFFFu, InflateStatus::RawSizeTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(z);
        StudyFileReader reader(in, c.limit);
        std::vector<uint8_t> out;
        const size_t largest = TestSupport::LargestAllocationDuring(
            [&] { EXPECT_EQ(ReadCompressedBlock(reader, c.compressedSize, c.rawSize, out), c.status); });
        EXPECT_LT(largest, 4096u);
        if (c.status == InflateStatus::Ok) {
            EXPECT_EQ(std::string(out.begin(), out.end()), raw);
        }
    }
}

TEST(StudyCompressedBlockTest, CompressBlockIsZlibLevelOne)
{
    std::string raw;
    for (int i = 0; i < 70000; ++i) {
        // The largest product is 69999 * 7919 = 554322081, which fits a 32-bit int; the cast then
        // keeps the low 8 bits.
        raw.push_back(static_cast<char>((i * 7919) >> 3));
    }
    std::vector<uint8_t> out(3, 0xAA); // earlier content goes
    ASSERT_TRUE(CompressBlock(reinterpret_cast<const uint8_t*>(raw.data()), raw.size(), out));
    // Compares compressed bytes, which is stricter than a round trip: another level or strategy
    // could inflate to the same content and still fail here.
    EXPECT_EQ(std::string(out.begin(), out.end()), StudyTest::Zlib(raw));
}

// Parts of the given records while in scope.
struct PartRecords
{
    // The setting lies outside this object and affects encoding as well as decoding. The
    // destructor writes 0, one stream, and not the earlier value, so these scopes must not be
    // nested.
    explicit PartRecords(uint32_t records) { SetMeshPartRecords(records); }
    ~PartRecords() { SetMeshPartRecords(0); }
};

// The most records the sinks were given at once when the encoder's block is inflated with
// its sinks called at once: a part's records at most when the parts were inflated apart.
uint32_t LongestRunInflated(const MeshBlockEncoder& encoder, MeshFaceLayout layout)
{
    StoredMeshBlock block;
    block.header = encoder.Header();
    block.compressed.assign(encoder.Compressed(), encoder.Compressed() + block.header.compressedSize);
    // With AtOnce the sink may be entered from several threads, so the maximum is updated under a
    // lock.
    std::mutex mutex;
    uint32_t longest = 0;
    // One sink serves faces and vertices alike, so the result is the longest run of either kind.
    const MeshPieceSink sink = [&](uint32_t, uint32_t count, const uint8_t*) {
        const std::lock_guard<std::mutex> lock(mutex);
        longest = std::max(longest, count);
        return true;
    };
    EXPECT_EQ(InflateMeshBlock(block, layout, sink, sink, MeshRecordOrder::FacesFirst, MeshSinkCalls::AtOnce),
              MeshBlockStatus::Ok);
    return longest;
}

// Built on the first call and then shared by reference, which the tests keep while they run. A
// test that changes faces works on a copy.
const Mesh& Grid()
{
    static const Mesh grid = Meshes().back(); // 2000 faces, 1002 vertices
    return grid;
}

TEST(StudyMeshBlockTest, MeshInPartsIsOneStreamWithEachPartOnItsOwn)
{
    for (const MeshFaceLayout layout : kLayouts) {
        SCOPED_TRACE(layout == MeshFaceLayout::Face14 ? "14" : "13");
        const PartRecords records(300);
        const Mesh& mesh = Grid();
        MeshBlockEncoder encoder;
        ASSERT_EQ(encoder.Encode(mesh.faces.data(), 2000, mesh.vertices.data(), 1002, layout),
                  MeshBlockEncoder::Result::Ok);
        const std::string raw = PackByHand(mesh, layout);
        const MeshBlockHeader& h = encoder.Header();
        ASSERT_EQ(Inflate(encoder.Compressed(), h.compressedSize, raw.size()), raw);
        // Seven parts of faces (the last of 200) and four of vertices (the last of 102).
        const std::vector<MeshPart> parts = MeshParts(2000, 1002);
        ASSERT_EQ(parts.size(), 11u);
        // The search leaves out the 2-byte zlib header and the 4-byte checksum at the end. What it
        // finds are the borders between parts, so 11 parts have 10 of them.
        std::vector<uint64_t> starts = Vreo::Utils::SyncFlushEnds(encoder.Compressed(), 2, h.compressedSize - 4, 100);
        ASSERT_EQ(starts.size(), parts.size() - 1);
        // With the start of the deflate data in front and its end behind, part p lies between
        // starts[p] and starts[p + 1].
        starts.insert(starts.begin(), 2);
        starts.push_back(h.compressedSize - 4);
        size_t at = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            SCOPED_TRACE(p);
            // The value of the layout enumerator is used as the size of a face in bytes. A full
            // part of faces is 300 * 14 = 4200 bytes, a full part of vertices 300 * 12 = 3600.
            const size_t bytes = parts[p].count * (parts[p].faces ? static_cast<size_t>(layout) : 12u);
            // The last argument is true for the final part alone, the one in which the deflate
            // stream ends.
            Vreo::Utils::PartInflater part(encoder.Compressed() + starts[p], starts[p + 1] - starts[p],
                                           p + 1 == parts.size());
            std::string out(bytes, '\0');
            ASSERT_TRUE(part.Start());
            ASSERT_TRUE(part.Next(reinterpret_cast<uint8_t*>(&out[0]), static_cast<uint32_t>(bytes)));
            EXPECT_TRUE(part.Finish());
            // Each part gets a new inflater that has seen none of the earlier ones, so equality
            // here means that no part refers back to data before its own start.
            EXPECT_EQ(out, raw.substr(at, bytes));
            at += bytes;
        }
        std::vector<MeshBlockFace> faces;
        std::vector<Point> vertices;
        ASSERT_EQ(DecodeMeshBlock(h, encoder.Compressed(), layout, faces, vertices), MeshBlockStatus::Ok);
        // Read in its parts, apart: no run longer than a part.
        EXPECT_LE(LongestRunInflated(encoder, layout), 300u);
        std::vector<MeshBlockFace> stored = mesh.faces;
        for (MeshBlockFace& face : stored) {
            face.attribute = layout == MeshFaceLayout::Face14 ? face.attribute : 0; // not in the 13-byte form
        }
        EXPECT_TRUE(faces == stored);
        EXPECT_TRUE(SamePoints(vertices, mesh.vertices));
        // A face naming a missing vertex in a later part is still refused.
        std::vector<MeshBlockFace> bad = mesh.faces;
        // Face 1500 is the first of the sixth part, 1500 / 300 = 5 counted from 0, and index 1002
        // is one past the last vertex.
        bad[1500].vertices[2] = 1002;
        EXPECT_EQ(encoder.Encode(bad.data(), 2000, mesh.vertices.data(), 1002, layout),
                  MeshBlockEncoder::Result::IndexOutOfRange);
    }
}

TEST(StudyMeshBlockTest, StreamsWhosePartsFallElsewhereDecodeAsOne)
{
    // Sizes of 400 and 450 both give five parts of faces and three of vertices, so the number of
    // flush points fits but their places do not. Written with 500 there are 4 + 3 = 7 parts, while
    // reading with 300 looks for 7 + 4 = 11.
    struct Case
    {
        const char* name;
        uint32_t written; // records a part when written (0: one stream)
        uint32_t read; // when read
    };
    const Case cases[] = {
        {"one stream read where parts would fall", 0, 300},
        {"parts read as one stream", 300, 0},
        {"as many parts of other sizes", 400, 450},
        {"more parts than flush points", 500, 300},
    };
    const Mesh& mesh = Grid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshBlockEncoder encoder;
        {
            // This scope must close before the one for reading opens. Its destructor sets 0, which
            // would otherwise wipe out the reader's setting.
            const PartRecords written(c.written);
            ASSERT_EQ(encoder.Encode(mesh.faces.data(), 2000, mesh.vertices.data(), 1002),
                      MeshBlockEncoder::Result::Ok);
        }
        const PartRecords read(c.read);
        std::vector<MeshBlockFace> faces;
        std::vector<Point> vertices;
        ASSERT_EQ(DecodeMeshBlock(encoder.Header(), encoder.Compressed(), MeshFaceLayout::Face14, faces, vertices),
                  MeshBlockStatus::Ok);
        EXPECT_TRUE(faces == mesh.faces);
        EXPECT_TRUE(SamePoints(vertices, mesh.vertices));
        // As one stream: all the faces in one run.
        EXPECT_EQ(LongestRunInflated(encoder, MeshFaceLayout::Face14), 2000u);
    }
}

TEST(StudyMeshBlockTest, PartsInAnotherOrderAreRefusedByTheStreamsCheck)
{
    // Four parts of 500 faces and three of vertices; the second and third swapped make a
    // stream that inflates, to the faces in the wrong order.
    const PartRecords records(500);
    const Mesh& mesh = Grid();
    MeshBlockEncoder encoder;
    ASSERT_EQ(encoder.Encode(mesh.faces.data(), 2000, mesh.vertices.data(), 1002), MeshBlockEncoder::Result::Ok);
    const MeshBlockHeader& h = encoder.Header();
    // Six ends for seven parts: the second part lies between ends[0] and ends[1], the third
    // between ends[1] and ends[2].
    const std::vector<uint64_t> ends = Vreo::Utils::SyncFlushEnds(encoder.Compressed(), 2, h.compressedSize - 4, 100);
    ASSERT_EQ(ends.size(), 6u);
    const std::string bytes(reinterpret_cast<const char*>(encoder.Compressed()), h.compressedSize);
    // The first slice keeps the zlib header and the last the checksum. No byte is added or lost,
    // so the old block header still fits the swapped data.
    const std::string swapped = bytes.substr(0, ends[0]) + bytes.substr(ends[1], ends[2] - ends[1]) +
                                bytes.substr(ends[0], ends[1] - ends[0]) + bytes.substr(ends[2]);
    ASSERT_EQ(swapped.size(), bytes.size());
    std::vector<MeshBlockFace> faces;
    std::vector<Point> vertices;
    // The faces are the same ones in another order, so the sizes and indices are valid throughout.
    // What differs is the Adler-32 checksum of the stream, which depends on order.
    EXPECT_EQ(
        DecodeMeshBlock(h, reinterpret_cast<const uint8_t*>(swapped.data()), MeshFaceLayout::Face14, faces, vertices),
        MeshBlockStatus::UncompressError);
    EXPECT_TRUE(faces.empty());
}

} // namespace
