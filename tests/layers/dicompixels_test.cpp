/*
 * Checks how DicomLoader turns pixel data into frames of 16-bit samples, or refuses it. The tests
 * build DICOM bytes in memory, with the image attributes first and the pixel element after them,
 * feed them to a fresh loader through ReadBytes, and then look at the result, the frames and the
 * last captured log message. Native, JPEG lossless and private compressed data are covered. Native
 * and private sample values are expected as the file's value plus 32768, modulo 65536.
 */
#include "layers/dicomloader.h"
#include "layers/dicombuilder.h"
#include "layers/dicomtestutils.h"
#include "layers/jpeglosslessdecoder.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

namespace Vreo {
namespace Layers {
namespace {

using LayersTest::DicomBuilder;
using Bytes = std::vector<uint8_t>;

// An explicit little-endian file with the image attributes, pixel data not yet added.
DicomBuilder ImageFile(const char* syntax, uint16_t samplesPerPixel, uint16_t bits, uint16_t rows, uint16_t columns,
                       const char* frames = nullptr)
{
    DicomBuilder b;
    b.Preamble().TransferSyntax(syntax);
    b.ExplicitUS(0x0028, 0x0002, samplesPerPixel);
    // DICOM wants elements in ascending tag order, so the number of frames goes between elements
    // 0002 and 0010. Null leaves the element out, which is a different input from "0".
    if (frames != nullptr)
        b.Explicit(0x0028, 0x0008, "IS", frames);
    b.ExplicitUS(0x0028, 0x0010, rows).ExplicitUS(0x0028, 0x0011, columns).ExplicitUS(0x0028, 0x0101, bits);
    return b;
}

constexpr const char* kExplicit = "1.2.840.10008.1.2.1";
constexpr const char* kLossless = "1.2.840.10008.1.2.4.70";

TEST(DicomPixelsTest, NativeSixteenBitSamplesAreSignFlipped)
{
    std::vector<uint16_t> samples(512 * 512, 0);
    // Adding 32768 modulo 65536 flips the top bit, which puts signed values in unsigned order.
    // -1024 is stored as 64512 and becomes 64512 + 32768 - 65536 = 31744; 40000 becomes 7232, and
    // a stored 0 becomes 32768.
    samples[0] = static_cast<uint16_t>(-1024);
    samples[1] = 40000;
    DicomBuilder b = ImageFile(kExplicit, 1, 16, 512, 512);
    b.Explicit(0x7FE0, 0x0010, "OW", LayersTest::Samples16(samples));
    DicomLoader loader;
    ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), false));
    ASSERT_EQ(1u, loader.frames.size());
    ASSERT_EQ(262144u, loader.frames[0].samples.size());
    EXPECT_EQ(31744, loader.frames[0].samples[0]);
    EXPECT_EQ(7232, loader.frames[0].samples[1]);
    // Taking 32768 off again gives the file's bits read as signed: 7232 - 32768 = -25536, which is
    // also 40000 - 65536.
    EXPECT_EQ(-25536, static_cast<int16_t>(loader.frames[0].samples[1] - 32768));
    EXPECT_EQ(32768, loader.frames[0].samples[2]);

    DicomLoader header;
    ASSERT_TRUE(LayersTest::ReadBytes(header, b.Get(), true));
    EXPECT_TRUE(header.frames.empty());
}

TEST(DicomPixelsTest, NativeFramesAndWidening)
{
    const struct
    {
        const char* name;
        uint16_t samplesPerPixel;
        uint16_t bits;
        const char* frames;
        size_t bytes;
        size_t frameCount;
        // Samples per frame follow from the length of the value, not from rows x columns: 256
        // bytes in a 10 x 10 image give one frame of 256. A remainder is left out, so 2010 bytes
        // are 1005 samples and ten frames of 100.
        size_t frameSize;
    } cases[] = {
        {"8 bits", 1, 8, nullptr, 256, 1, 256},
        {"10 frames of 1000", 1, 16, "10", 2000, 10, 100},
        {"10 frames of 1005", 1, 16, "10", 2010, 10, 100},
        {"3 samples, 2 frames", 3, 8, "2", 300, 2, 50},
    };
    for (const auto& c : cases) {
        Bytes value(c.bytes);
        // Byte i holds i modulo 256, so an expected sample can be worked out from its position
        // alone.
        for (size_t i = 0; i < value.size(); ++i)
            value[i] = static_cast<uint8_t>(i);
        DicomBuilder b = ImageFile(kExplicit, c.samplesPerPixel, c.bits, 10, 10, c.frames);
        b.Explicit(0x7FE0, 0x0010, "OB", value);
        DicomLoader loader;
        ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), false)) << c.name;
        ASSERT_EQ(c.frameCount, loader.frames.size()) << c.name;
        for (const DicomFrame& frame : loader.frames)
            EXPECT_EQ(c.frameSize, frame.samples.size()) << c.name;
        const DicomFrame& last = loader.frames.back();
        if (c.bits == 8) {
            // 8-bit samples are widened on loading, and the loader then reports 16 bits.
            EXPECT_EQ(16, loader.bitsStored) << c.name;
            // Position of the last sample counted over all frames. With 3 samples per pixel the
            // first of each triple is kept: position 1 * 50 + 49 = 99 comes from byte 297, which
            // holds 41, so 32809 is expected.
            const size_t index = (c.frameCount - 1) * c.frameSize + c.frameSize - 1;
            EXPECT_EQ(32768 + static_cast<uint8_t>(index * c.samplesPerPixel), last.samples.back()) << c.name;
        } else {
            const size_t index = (c.frameCount - 1) * c.frameSize + c.frameSize - 1; // a 16-bit sample's index
            // Low byte first. For position 999 the bytes at 1998 and 1999 hold 206 and 207, so the
            // file value is 53198 and the frame holds 53198 + 32768 - 65536 = 20430.
            const uint16_t file = static_cast<uint16_t>(static_cast<uint8_t>(2 * index) | (static_cast<uint8_t>(2 * index + 1) << 8));
            EXPECT_EQ(static_cast<uint16_t>(file + 32768), last.samples.back()) << c.name;
        }
    }
}

TEST(DicomPixelsTest, RefusedPixelData)
{
    const struct
    {
        const char* name;
        const char* syntax;
        uint16_t samplesPerPixel;
        uint16_t bits;
        // True writes the pixel element with undefined length and items, the encapsulated form;
        // false writes a plain value of 24 bytes.
        bool undefined;
        const char* message; // empty: no message
    } cases[] = {
        {"3 samples, JPEG", kLossless, 3, 8, true,
         "DicomLoader::ReadPixelData unsupported samples per pixel (3) and dicom type"},
        {"JPEG lossless of 8 bits", kLossless, 1, 8, true, ""},
        {"JPEG of defined length", kLossless, 1, 12, false, ""},
        {"17 bits native", kExplicit, 1, 17, false, "ReadRawPixelData - unsupported bit stored (17) for SamplesPerPixel (1)"},
        {"3 samples of 16 bits", kExplicit, 3, 16, false,
         "ReadRawPixelData - unsupported bit stored (16) for SamplesPerPixel (3)"},
        {"no samples per pixel", kExplicit, 0, 16, false, "ReadRawPixelData - unsupported SamplesPerPixel (0)"},
        {"RLE", "1.2.840.10008.1.2.5", 1, 16, true, "unsupported transfer syntax 1.2.840.10008.1.2.5"},
        {"JPEG-LS", "1.2.840.10008.1.2.4.80", 1, 16, true, "unsupported transfer syntax 1.2.840.10008.1.2.4.80"},
        {"process 14", "1.2.840.10008.1.2.4.57", 1, 16, true, "unsupported transfer syntax 1.2.840.10008.1.2.4.57"},
    };
    for (const auto& c : cases) {
        DicomBuilder b = ImageFile(c.syntax, c.samplesPerPixel, c.bits, 2, 2);
        if (c.undefined)
            b.ExplicitLong(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(4).U32(0).SequenceEnd();
        else
            b.Explicit(0x7FE0, 0x0010, "OB", Bytes(24, 1));
        TestSupport::LogCapture log;
        DicomLoader header;
        // The header alone has to read well in each case, which pins the later failure on the
        // pixel data. Clearing the log afterwards makes Last() speak for the full read only.
        EXPECT_TRUE(LayersTest::ReadBytes(header, b.Get(), true)) << c.name;
        log.Clear();
        DicomLoader loader;
        EXPECT_FALSE(LayersTest::ReadBytes(loader, b.Get(), false)) << c.name;
        EXPECT_EQ(c.message, log.Last()) << c.name;
    }
}

TEST(DicomPixelsTest, RecognisedCompressionsWithoutFrames)
{
    for (const char* syntax : {"1.2.840.10008.1.2.4.90", "1.2.840.10008.1.2.4.50"}) {
        DicomBuilder b = ImageFile(syntax, 1, 12, 2, 2);
        b.ExplicitLong(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(4).U32(0).SequenceEnd();
        DicomLoader loader;
        // JPEG 2000 lossless and JPEG baseline are accepted but give no frames, so a caller can't
        // take success as proof that there is a first frame.
        EXPECT_TRUE(LayersTest::ReadBytes(loader, b.Get(), false)) << syntax;
        EXPECT_TRUE(loader.frames.empty()) << syntax;
    }
}

Bytes Fragment() { return LayersTest::FileBytes(LayersTest::DataFile("mf12_frame0.jpg")); }

// Encapsulated data of 64 x 48 12-bit frames: an empty offset table, then the fragments.
DicomBuilder Encapsulated(const char* frames, const std::vector<Bytes>& fragments)
{
    DicomBuilder b = ImageFile(kLossless, 1, 12, 48, 64, frames);
    b.ExplicitLong(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0);
    for (const Bytes& fragment : fragments)
        b.Item(static_cast<uint32_t>(fragment.size())).Raw(fragment);
    b.SequenceEnd();
    return b;
}

TEST(DicomPixelsTest, FragmentsGiveFramesCountedAgainstTheAttribute)
{
    const Bytes fragment = Fragment();
    // A fixture that can't be opened comes back empty, and the write to broken[1] would then be
    // out of bounds.
    ASSERT_FALSE(fragment.empty());
    Bytes broken = fragment;
    broken[1] = 0xD9; // no start-of-image
    const struct
    {
        const char* frames;
        std::vector<Bytes> fragments;
        // Frames expected after decoding; 0 means that the read fails. The attribute is compared
        // with the fragments that decode, not with those present: two good ones around a broken
        // one satisfy "2", while three good ones fail against "1". With "0" and nothing decoded
        // the counts agree, and another message is logged.
        size_t decoded;
        const char* message;
    } cases[] = {
        {"3", {fragment, fragment, fragment}, 3, ""},
        {"1", {fragment, fragment, fragment}, 0, "ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! "},
        {"2", {fragment, broken, fragment}, 2, ""},
        {"0", {broken}, 0, "ReadJPEGLosslessFirstOrderReadDataAsSequence() - can`t decode any jpeg"},
    };
    for (const auto& c : cases) {
        const DicomBuilder b = Encapsulated(c.frames, c.fragments);
        TestSupport::LogCapture log;
        DicomLoader loader;
        EXPECT_EQ(c.decoded != 0, LayersTest::ReadBytes(loader, b.Get(), false)) << c.frames;
        EXPECT_EQ(c.message, log.Last()) << c.frames;
        if (c.decoded != 0) {
            ASSERT_EQ(c.decoded, loader.frames.size());
            EXPECT_EQ(64u * 48, loader.frames[0].samples.size());
        }
    }
}

TEST(DicomPixelsTest, FragmentOfAnotherSizeIsNoFrame)
{
    DicomBuilder b = ImageFile(kLossless, 1, 12, 48, 32, nullptr); // half the fragment's columns
    const Bytes fragment = Fragment();
    b.ExplicitLong(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0).Item(static_cast<uint32_t>(fragment.size()));
    b.Raw(fragment).SequenceEnd();
    TestSupport::LogCapture log;
    DicomLoader loader;
    // The same fragment gives frames under a 64-column header in the test above. Here its size
    // disagrees with the header, so it isn't counted and the frame count is wrong.
    EXPECT_FALSE(LayersTest::ReadBytes(loader, b.Get(), false));
    EXPECT_EQ("ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ", log.Last());
}

TEST(DicomPixelsTest, PrivateCompressedData)
{
    // The bytes are differences added to a running value. A5 n d applies d n + 1 times, so A5 02
    // 07 gives 7, 14, 21. 5A sets the value itself, low byte first: 5A 00 04 gives 1024, and the
    // FF after it steps by -1 to 1023. A marker cut off by the end of the data adds no sample.
    const struct
    {
        Bytes data;
        uint16_t rows;
        uint16_t columns;
        std::vector<uint16_t> samples; // as in the file; empty: refused
    } cases[] = {
        {{0xA5, 0x02, 0x07}, 1, 2, {7, 14}},          // 07 07 07, the odd third dropped
        {{0x5A, 0x00, 0x04, 0xFF}, 2, 1, {1024, 1023}},
        {{0x01, 0x02, 0xA5, 0x02}, 1, 2, {1, 3}},     // run marker without its operands
        {{0x01, 0xFF, 0x5A, 0x00}, 1, 2, {1, 0}},     // value marker without its operands
        {{0x01, 0x01, 0x01}, 2, 2, {}},
    };
    for (const auto& c : cases) {
        DicomBuilder b = ImageFile(kExplicit, 1, 16, c.rows, c.columns);
        b.Explicit(0x07A1, 0x100A, "OB", c.data); // the last element: odd lengths end the file
        TestSupport::LogCapture log;
        DicomLoader loader;
        const bool read = LayersTest::ReadBytes(loader, b.Get(), false);
        if (c.samples.empty()) {
            EXPECT_FALSE(read);
            // Three differences give three samples, the odd last one is dropped, and the remaining
            // 2 fall short of the 4 that 2 x 2 needs.
            EXPECT_EQ("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be 4 and it is 2", log.Last());
            continue;
        }
        ASSERT_TRUE(read) << log.Last().toStdString();
        ASSERT_EQ(1u, loader.frames.size());
        std::vector<uint16_t> expected;
        for (uint16_t s : c.samples)
            expected.push_back(static_cast<uint16_t>(s + 32768));
        EXPECT_EQ(expected, loader.frames[0].samples);
    }
}

} // namespace
} // namespace Layers
} // namespace Vreo
