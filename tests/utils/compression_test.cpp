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
