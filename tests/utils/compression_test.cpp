#include "utils/compression.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

using Vreo::Utils::CompressBuffer;
using Vreo::Utils::GetCompressBufferBound;
using Vreo::Utils::UncompressBuffer;

namespace {

std::vector<unsigned char> RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<unsigned char> v(n);
    for (auto& b : v) {
        b = static_cast<unsigned char>(rng());
    }
    return v;
}

std::vector<unsigned char> Repetitive(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; ++i) {
        v[i] = static_cast<unsigned char>((i / 7) % 13);
    }
    return v;
}

} // namespace

TEST(Compression, RoundTripOfCompressibleAndIncompressibleData)
{
    // 2 MB of random bytes is larger than a fixed 200-byte margin could hold.
    const std::vector<std::vector<unsigned char>> inputs = {
        {}, {42}, Repetitive(100000), RandomBytes(1000, 1), RandomBytes(2 * 1024 * 1024, 2)};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.size());
        const uint32_t size = static_cast<uint32_t>(input.size());
        std::vector<unsigned char> packed(GetCompressBufferBound(size));
        uint32_t packedSize = static_cast<uint32_t>(packed.size());
        ASSERT_TRUE(CompressBuffer(packed.data(), packedSize, input.data(), size));
        EXPECT_LE(packedSize, packed.size());

        std::vector<unsigned char> restored(input.size() + 1);
        uint32_t restoredSize = size; // exactly the raw size
        ASSERT_TRUE(UncompressBuffer(restored.data(), restoredSize, packed.data(), packedSize));
        EXPECT_EQ(restoredSize, size);
        EXPECT_TRUE(std::equal(input.begin(), input.end(), restored.begin()));
    }
}

TEST(Compression, StoredBytesAreZlibLevel1)
{
    const std::vector<unsigned char> input = Repetitive(50000);
    std::vector<unsigned char> ours(GetCompressBufferBound(50000));
    uint32_t oursSize = static_cast<uint32_t>(ours.size());
    ASSERT_TRUE(CompressBuffer(ours.data(), oursSize, input.data(), 50000));

    std::vector<unsigned char> reference(compressBound(50000));
    uLongf referenceSize = reference.size();
    ASSERT_EQ(compress2(reference.data(), &referenceSize, input.data(), 50000, 1), Z_OK);
    ASSERT_EQ(oursSize, referenceSize);
    EXPECT_EQ(0, std::memcmp(ours.data(), reference.data(), oursSize));
}

TEST(Compression, FailuresAreReported)
{
    const std::vector<unsigned char> input = RandomBytes(10000, 3);
    std::vector<unsigned char> small(100);
    uint32_t smallSize = 100;
    EXPECT_FALSE(CompressBuffer(small.data(), smallSize, input.data(), 10000)) << "destination too small";
    EXPECT_EQ(smallSize, 100u);

    std::vector<unsigned char> packed(GetCompressBufferBound(10000));
    uint32_t packedSize = static_cast<uint32_t>(packed.size());
    ASSERT_TRUE(CompressBuffer(packed.data(), packedSize, input.data(), 10000));

    std::vector<unsigned char> out(10000);
    uint32_t outSize = 9999; // one byte short of the raw size
    EXPECT_FALSE(UncompressBuffer(out.data(), outSize, packed.data(), packedSize));

    packed[packedSize / 2] ^= 0xFF; // corrupt the stream
    outSize = 10000;
    EXPECT_FALSE(UncompressBuffer(out.data(), outSize, packed.data(), packedSize));

    outSize = 10000;
    EXPECT_FALSE(UncompressBuffer(out.data(), outSize, packed.data(), 3)) << "truncated stream";
}

// The piece-by-piece forms give the bytes and results of the whole-buffer ones, whatever
// the pieces' sizes.
TEST(Compression, PiecesGiveTheWholeBufferResults)
{
    using Vreo::Utils::InflateStatus;
    using Vreo::Utils::PieceDeflater;
    using Vreo::Utils::PieceInflater;
    const std::vector<unsigned char> input = Repetitive(200000);
    const uint32_t size = static_cast<uint32_t>(input.size());
    const uint32_t pieces[] = {1, 7, 4096, 57344, size};
    std::vector<unsigned char> whole(GetCompressBufferBound(size));
    uint32_t wholeSize = static_cast<uint32_t>(whole.size());
    ASSERT_TRUE(CompressBuffer(whole.data(), wholeSize, input.data(), size));
    for (const uint32_t piece : pieces) {
        SCOPED_TRACE(piece);
        std::vector<unsigned char> packed(GetCompressBufferBound(size));
        PieceDeflater deflater;
        ASSERT_TRUE(deflater.Start(packed.data(), static_cast<uint32_t>(packed.size())));
        for (uint32_t at = 0; at < size; at += piece) {
            ASSERT_TRUE(deflater.Add(input.data() + at, std::min(piece, size - at)));
        }
        uint32_t packedSize = 0;
        ASSERT_TRUE(deflater.Finish(packedSize));
        ASSERT_EQ(packedSize, wholeSize);
        EXPECT_EQ(0, std::memcmp(packed.data(), whole.data(), wholeSize));

        std::vector<unsigned char> restored(size);
        PieceInflater inflater(whole.data(), wholeSize, size);
        ASSERT_EQ(inflater.Start(), InflateStatus::Ok);
        for (uint32_t at = 0; at < size; at += piece) {
            ASSERT_TRUE(inflater.Next(restored.data() + at, std::min(piece, size - at)));
        }
        EXPECT_EQ(inflater.Finish(), InflateStatus::Ok);
        EXPECT_EQ(restored, input);
    }

    // A declared raw size that the stream does not match, a cut stream, a lie too large.
    struct Case
    {
        const char* name;
        uint64_t compressedSize;
        uint64_t rawSize;
        InflateStatus status;
    } cases[] = {
        {"stream longer than the raw size", wholeSize, size - 1, InflateStatus::InflateError},
        {"stream shorter than the raw size", wholeSize, size + 1, InflateStatus::SizeMismatch},
        {"stream cut short", wholeSize / 2, size, InflateStatus::InflateError},
        {"raw size beyond what the stream can give", 10, 10 * 1032 + 1, InflateStatus::RawSizeTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> out(size + 1);
        PieceInflater inflater(whole.data(), c.compressedSize, c.rawSize);
        InflateStatus status = inflater.Start();
        if (status == InflateStatus::Ok) {
            for (uint64_t at = 0; at < c.rawSize; at += 4096) {
                if (!inflater.Next(out.data() + at, static_cast<uint32_t>(std::min<uint64_t>(4096, c.rawSize - at)))) {
                    break;
                }
            }
            status = inflater.Finish();
        }
        EXPECT_EQ(status, c.status);
    }
}

namespace {

// The input cut at the given sizes, each piece a part of its own, joined into one stream.
std::vector<unsigned char> JoinedParts(const std::vector<unsigned char>& input, const std::vector<size_t>& sizes,
                                       std::vector<size_t>* partEnds = nullptr)
{
    std::vector<unsigned char> out(std::begin(Vreo::Utils::kZlibLevelOneHeader),
                                   std::end(Vreo::Utils::kZlibLevelOneHeader));
    uint32_t adler = 1;
    size_t at = 0;
    for (size_t p = 0; p < sizes.size(); ++p) {
        Vreo::Utils::PartDeflater part;
        EXPECT_TRUE(part.Start(static_cast<uint32_t>(sizes[p]), p + 1 == sizes.size()));
        // Two pieces a part, as a caller packs its records.
        const size_t half = sizes[p] / 2;
        EXPECT_TRUE(part.Add(input.data() + at, static_cast<uint32_t>(half)));
        EXPECT_TRUE(part.Add(input.data() + at + half, static_cast<uint32_t>(sizes[p] - half)));
        EXPECT_TRUE(part.Finish());
        EXPECT_EQ(part.RawSize(), sizes[p]);
        adler = p == 0 ? part.Adler() : Vreo::Utils::CombineAdler32(adler, part.Adler(), part.RawSize());
        out.insert(out.end(), part.Bytes(), part.Bytes() + part.Size());
        if (partEnds != nullptr)
            partEnds->push_back(out.size());
        at += sizes[p];
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(adler >> shift));
    return out;
}

} // namespace

TEST(Compression, PartsJoinIntoOneStreamWhosePartsInflateAlone)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned char> input;
        std::vector<size_t> sizes;
    };
    const std::vector<Case> cases = {
        {"one part", Repetitive(50000), {50000}},
        {"compressible parts", Repetitive(300000), {100000, 120000, 80000}},
        {"random parts", RandomBytes(200000, 3), {70000, 70000, 60000}},
        {"a part of one byte", RandomBytes(1001, 4), {1000, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<size_t> ends;
        const std::vector<unsigned char> joined = JoinedParts(c.input, c.sizes, &ends);
        // Any inflater reads the parts as one stream, its Adler-32 checked.
        std::vector<unsigned char> whole(c.input.size() + 1);
        uLongf size = static_cast<uLongf>(whole.size());
        ASSERT_EQ(uncompress(whole.data(), &size, joined.data(), static_cast<uLong>(joined.size())), Z_OK);
        ASSERT_EQ(size, c.input.size());
        EXPECT_TRUE(std::equal(c.input.begin(), c.input.end(), whole.begin()));
        // Every part but the last ends in a sync flush, found where the part ends.
        const std::vector<uint64_t> flushes = Vreo::Utils::SyncFlushEnds(joined.data(), 2, joined.size() - 4, 100);
        EXPECT_EQ(flushes, std::vector<uint64_t>(ends.begin(), ends.end() - 1));
        // Each part inflates on its own, from its first byte to its last.
        size_t begin = 2;
        size_t at = 0;
        for (size_t p = 0; p < c.sizes.size(); ++p) {
            SCOPED_TRACE(p);
            const size_t end = p + 1 == c.sizes.size() ? joined.size() - 4 : ends[p];
            Vreo::Utils::PartInflater part(joined.data() + begin, end - begin, p + 1 == c.sizes.size());
            std::vector<unsigned char> out(c.sizes[p]);
            ASSERT_TRUE(part.Start());
            ASSERT_TRUE(part.Next(out.data(), static_cast<uint32_t>(out.size())));
            EXPECT_TRUE(part.Finish());
            EXPECT_TRUE(std::equal(out.begin(), out.end(), c.input.begin() + static_cast<std::ptrdiff_t>(at)));
            EXPECT_EQ(part.Adler(), adler32(1, c.input.data() + at, static_cast<uInt>(c.sizes[p])));
            begin = end;
            at += c.sizes[p];
        }
    }
}

TEST(Compression, PartInflaterRefusesBytesThatAreNotExactlyOnePart)
{
    const std::vector<unsigned char> input = RandomBytes(30000, 5);
    std::vector<size_t> ends;
    const std::vector<unsigned char> joined = JoinedParts(input, {10000, 10000, 10000}, &ends);
    struct Case
    {
        const char* name;
        size_t begin;
        size_t end;
        bool last;
        size_t rawSize;
        bool nextOk;
    };
    const std::vector<Case> cases = {
        {"the first part asked for more than it holds", 2, ends[0], false, 10001, false},
        {"two parts taken as one", 2, ends[1], false, 10000, true},
        {"a part cut short of its flush", 2, ends[0] - 2, false, 10000, true},
        {"a part before the last taken as the last", ends[0], ends[1], true, 10000, true},
        {"the last part taken as one before it", ends[1], joined.size() - 4, false, 10000, true},
        {"the last part with the Adler-32 behind it", ends[1], joined.size(), true, 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vreo::Utils::PartInflater part(joined.data() + c.begin, c.end - c.begin, c.last);
        std::vector<unsigned char> out(c.rawSize);
        ASSERT_TRUE(part.Start());
        const bool next = part.Next(out.data(), static_cast<uint32_t>(out.size()));
        EXPECT_EQ(next, c.nextOk);
        EXPECT_FALSE(next && part.Finish());
    }
}

TEST(Compression, SyncFlushEndsFindsEveryMarkerUpToTheMost)
{
    const std::vector<unsigned char> bytes = {0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0};
    EXPECT_EQ(Vreo::Utils::SyncFlushEnds(bytes.data(), 0, bytes.size(), 10), (std::vector<uint64_t>{5, 10, 15}));
    // Only markers wholly inside the range.
    EXPECT_EQ(Vreo::Utils::SyncFlushEnds(bytes.data(), 2, 14, 10), (std::vector<uint64_t>{10}));
    // One more than the most tells that there are too many.
    EXPECT_EQ(Vreo::Utils::SyncFlushEnds(bytes.data(), 0, bytes.size(), 1), (std::vector<uint64_t>{5, 10}));
}
