/*
 * Checks JpegLosslessDecoder on one fragment edited in many ways, and DicomLoader on whole files
 * compressed with JPEG lossless. FindMarker locates the segments of the good fragment, each case
 * changes bytes at those offsets in a fresh copy, and the decoder's result is compared with the
 * samples of the native file. The file tests compare the loader's frames with those of an
 * uncompressed counterpart.
 */
#include "layers/jpeglosslessdecoder.h"
#include "layers/dicomloader.h"
#include "layers/dicomtestutils.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vreo {
namespace Layers {
namespace {

using Bytes = std::vector<uint8_t>;

// Offset of the first marker FF <code> at or after from, walking the segments
// before the scan by their lengths; npos when not found.
size_t FindMarker(const Bytes& jpeg, uint8_t code)
{
    // Starts after the two bytes of the start-of-image marker.
    size_t at = 2;
    while (at + 3 < jpeg.size()) {
        if (jpeg[at] != 0xFF)
            return std::string::npos;
        if (jpeg[at + 1] == code)
            return at;
        // Entropy-coded data follows the scan header and has no segment lengths, so the walk can't
        // go on past it.
        if (jpeg[at + 1] == 0xDA)
            return std::string::npos;
        // The length counts its own two bytes but not the marker's, hence the extra 2: a frame
        // header of length 11 takes up 13 bytes.
        at += 2 + static_cast<size_t>((jpeg[at + 2] << 8) | jpeg[at + 3]);
    }
    return std::string::npos;
}

Bytes Fragment() { return LayersTest::FileBytes(LayersTest::DataFile("mf12_frame0.jpg")); }

// The first frame of the native file the fragment was made from, as the file holds it.
std::vector<uint16_t> FirstFrame()
{
    DicomLoader native;
    if (!native.ReadDicomFilePrefix(LayersTest::DataFile("mf12.dcm"), false) || native.frames.empty())
        return {};
    std::vector<uint16_t> samples = native.frames[0].samples;
    // The loader adds 32768 to native samples, while the decoder returns the values as coded.
    // Taking it off modulo 65536 makes the two comparable, for example 31744 - 32768 = -1024,
    // stored as 64512.
    for (uint16_t& s : samples)
        s = static_cast<uint16_t>(s - 32768);
    return samples;
}

void Insert(Bytes& jpeg, size_t at, const Bytes& bytes) { jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end()); }

TEST(JpegLosslessDecoderTest, EditedFragments)
{
    const Bytes original = Fragment();
    ASSERT_GT(original.size(), 100u);
    const std::vector<uint16_t> expected = FirstFrame();
    ASSERT_EQ(64u * 48, expected.size());
    // Offsets into the untouched fragment. They hold for a case's copy only until that case
    // inserts or erases bytes in front of them.
    const size_t sof = FindMarker(original, 0xC3);
    const size_t dht = FindMarker(original, 0xC4);
    const size_t sos = FindMarker(original, 0xDA);
    ASSERT_NE(std::string::npos, sof);
    ASSERT_NE(std::string::npos, dht);
    ASSERT_NE(std::string::npos, sos);
    const char* const unsupported = "Decode() - unsoported StartOfFrame type ";
    const struct
    {
        const char* name;
        std::function<void(Bytes&)> edit;
        bool decodes;
        // Expected log text. Just the two inserted segment types are reported; the other failures
        // show up in the return value alone.
        const char* message;
    } cases[] = {
        {"as made by dcmcjpeg (fill byte before the end)", [](Bytes&) {}, true, ""},
        {"empty", [](Bytes& j) { j.clear(); }, false, ""},
        {"no start of image", [](Bytes& j) { j[1] = 0xC0; }, false, ""},
        {"quantisation table", [&](Bytes& j) { Bytes dqt{0xFF, 0xDB, 0x00, 0x43}; dqt.resize(0x45, 1); Insert(j, 2, dqt); },
         false, unsupported},
        {"restart interval", [&](Bytes& j) { Insert(j, sos, {0xFF, 0xDD, 0x00, 0x04, 0x00, 0x08}); }, false, unsupported},
        {"fill bytes before the scan", [&](Bytes& j) { Insert(j, sos, {0xFF, 0xFF}); }, true, ""},
        {"end of image at an odd offset, then padding",
         [](Bytes& j) {
             // Dropping a byte also makes the length odd, and the zero added next makes it even
             // again. The case after this one leaves out the zero and is refused.
             j.erase(j.end() - 3); // FF FF D9 -> FF D9 at an odd offset
             j.push_back(0x00);
         },
         true, ""},
        {"end of image at an odd offset, no padding", [](Bytes& j) { j.erase(j.end() - 3); }, false, ""},
        {"precision 17", [&](Bytes& j) { j[sof + 4] = 17; }, false, ""},
        {"precision 1", [&](Bytes& j) { j[sof + 4] = 1; }, false, ""},
        {"frame header length", [&](Bytes& j) { j[sof + 3] = 12; }, false, ""},
        {"sampling 2 x 1", [&](Bytes& j) { j[sof + 11] = 0x21; }, false, ""},
        {"point transform 4 of 4 bits", [&](Bytes& j) {
             // A point transform drops that many low bits, so 4 out of a precision of 4 would
             // leave nothing to code.
             j[sof + 4] = 4;
             j[sos + 9] = 4;
         },
         false, ""},
        {"scan names another component", [&](Bytes& j) { j[sos + 5] = 9; }, false, ""},
        {"scan table selector 4", [&](Bytes& j) { j[sos + 6] = 0x40; }, false, ""},
        {"table destination 4", [&](Bytes& j) { j[dht + 4] = 0x04; }, false, ""},
        {"table of class 1 only", [&](Bytes& j) { j[dht + 4] = 0x10; }, false, ""},
        {"table longer than the fragment", [&](Bytes& j) { j[dht + 2] = 0xFF; }, false, ""},
        {"categories above 16", [&](Bytes& j) {
             // In a table segment the class and destination byte is at offset 4, the 16 counts per
             // code length start at 5 and the values at 21. The sum of the counts is the number of
             // values, and each is set to 17, one more than the largest difference category.
             int total = 0;
             for (int l = 0; l < 16; ++l)
                 total += j[dht + 5 + static_cast<size_t>(l)];
             for (int v = 0; v < total; ++v)
                 j[dht + 21 + static_cast<size_t>(v)] = 17;
         },
         false, ""},
        {"entropy data ending early",
         [&](Bytes& j) {
             // Keeps about half of the coded data and closes it with a proper end marker. The
             // padding to an even length keeps the odd-offset failure tested above from hiding the
             // one meant here.
             j.resize(sos + 14 + (j.size() - sos) / 2);
             j.push_back(0xFF);
             j.push_back(0xD9);
             if (j.size() % 2 != 0)
                 j.push_back(0);
         },
         false, ""},
        {"three components",
         [&](Bytes& j) {
             // The scan header is replaced before the frame header because it lies further back.
             // The other way round, the frame header's growth from 13 to 19 bytes would make the
             // scan offset wrong.
             j.erase(j.begin() + static_cast<std::ptrdiff_t>(sos), j.begin() + static_cast<std::ptrdiff_t>(sos + 10));
             Insert(j, sos, {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x01, 0x00, 0x00});
             j.erase(j.begin() + static_cast<std::ptrdiff_t>(sof), j.begin() + static_cast<std::ptrdiff_t>(sof + 13));
             Insert(j, sof, {0xFF, 0xC3, 0x00, 0x11, 0x10, 0x00, 0x30, 0x00, 0x40, 0x03, 0x01, 0x11, 0x00, 0x02, 0x11,
                             0x00, 0x03, 0x11, 0x00});
         },
         false, ""},
    };
    for (const auto& c : cases) {
        Bytes jpeg = original;
        c.edit(jpeg);
        TestSupport::LogCapture log;
        JpegLosslessDecoder decoder;
        // The edited copy lives until the end of the loop body, so the bytes stay valid through
        // decoding.
        decoder.SetData(jpeg.data(), jpeg.size());
        EXPECT_EQ(c.decodes, decoder.DecodeImage()) << c.name;
        EXPECT_EQ(c.message, log.Last()) << c.name;
        if (c.decodes) {
            EXPECT_EQ(expected, decoder.GetOutput()) << c.name;
        }
    }
}

// Every fixture decoded here against the same file decoded by DCMTK or GDCM.
TEST(JpegLosslessDecoderTest, FixturesEqualTheirPeers)
{
    const struct
    {
        const char* compressed;
        const char* reference;
        size_t frames;
    } cases[] = {
        {"ct_e1.dcm", "ct_e1_dcmdjpeg.dcm", 1},      {"ct_gdcm.dcm", "ct_gdcm_raw.dcm", 1},
        {"mr_e1.dcm", "mr_e1_dcmdjpeg.dcm", 1},      {"mr_gdcm.dcm", "mr_gdcm_raw.dcm", 1},
        {"mf12_e1.dcm", "mf12_e1_dcmdjpeg.dcm", 4},  {"mf12_gdcm.dcm", "mf12_gdcm_raw.dcm", 4},
        {"mf12_pt2.dcm", "mf12_pt2_dcmdjpeg.dcm", 4}, {"mf12_sv2.dcm", "mf12_sv2_dcmdjpeg.dcm", 4},
        {"mf12_sv3.dcm", "mf12_sv3_dcmdjpeg.dcm", 4}, {"mf12_sv4.dcm", "mf12_sv4_dcmdjpeg.dcm", 4},
        {"mf12_sv5.dcm", "mf12_sv5_dcmdjpeg.dcm", 4}, {"mf12_sv6.dcm", "mf12_sv6_dcmdjpeg.dcm", 4},
        {"mf12_sv7.dcm", "mf12_sv7_dcmdjpeg.dcm", 4}, {"mf12_e1.dcm", "mf12.dcm", 4},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        DicomLoader compressed;
        ASSERT_TRUE(compressed.ReadDicomFilePrefix(LayersTest::DataFile(c.compressed), false))
            << c.compressed << " " << log.Last().toStdString();
        // Shows that the file really went through the decoder. If both files were native, equal
        // samples would say nothing about decoding.
        EXPECT_EQ(kDicomJpegLossless, compressed.compression) << c.compressed;
        DicomLoader reference;
        ASSERT_TRUE(reference.ReadDicomFilePrefix(LayersTest::DataFile(c.reference), false)) << c.reference;
        EXPECT_EQ(kDicomNoCompression, reference.compression) << c.reference;
        ASSERT_EQ(c.frames, compressed.frames.size()) << c.compressed;
        ASSERT_EQ(c.frames, reference.frames.size()) << c.reference;
        for (size_t f = 0; f < c.frames; ++f)
            EXPECT_TRUE(compressed.frames[f].samples == reference.frames[f].samples) << c.compressed << " frame " << f;
    }
    // The point transform changed the samples.
    DicomLoader original;
    DicomLoader shifted;
    ASSERT_TRUE(original.ReadDicomFilePrefix(LayersTest::DataFile("mf12.dcm"), false));
    ASSERT_TRUE(shifted.ReadDicomFilePrefix(LayersTest::DataFile("mf12_pt2.dcm"), false));
    EXPECT_FALSE(original.frames[0].samples == shifted.frames[0].samples);
    // With the two low bits dropped, each sample is a multiple of 4 once the 32768 is taken off.
    // The remainder test also holds for negative differences.
    for (uint16_t s : shifted.frames[0].samples)
        ASSERT_EQ(0, (s - 32768) % 4);
}

TEST(JpegLosslessDecoderTest, WrongFrameCount)
{
    TestSupport::LogCapture log;
    DicomLoader loader;
    // The frame count is checked for files on disk too, and a mismatch fails the whole read with
    // the same message as for bytes in memory.
    EXPECT_FALSE(loader.ReadDicomFilePrefix(LayersTest::DataFile("mf12_e1_frames3.dcm"), false));
    EXPECT_EQ("ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ", log.Last());
}

} // namespace
} // namespace Layers
} // namespace Vreo
