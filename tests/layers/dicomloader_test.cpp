/*
 * Checks how DicomLoader walks a DICOM file, which attributes it keeps, how it fails and which
 * samples it decodes. The DicomLoaderTest cases assemble bytes with DicomBuilder, pass them
 * through LayersTest::ReadBytes, then look at the loader's fields and the last captured log line.
 * The DicomPydicomTest cases read pydicom's files through ReadDicomFilePrefix and compare
 * attributes, messages and samples with stored values or with pydicom's own output. Cases that
 * reach pixel data pass false as the last argument of the read. Two tests also bound the largest
 * single allocation during a read.
 */
#include "layers/dicomloader.h"
#include "layers/dicombuilder.h"
#include "layers/dicomtestutils.h"
#include "support/largestallocation.h"
#include "support/logcapture.h"
#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <iterator>

namespace Vreo {
namespace Layers {
namespace {

using LayersTest::DicomBuilder;
using Bytes = std::vector<uint8_t>;

// A well-formed explicit little-endian file with the preamble, then body.
DicomBuilder ExplicitFile()
{
    // The UID has 19 characters, so TransferSyntax pads it to 20 and the elements a caller appends
    // begin at an even offset.
    DicomBuilder b;
    b.Preamble().TransferSyntax("1.2.840.10008.1.2.1");
    return b;
}

// The three accepted beginnings are 128 bytes and then "DICM", "DICM" at offset 0, and plain
// elements without any mark. The second file has only 14 bytes, so a short file is fine as long as
// it starts with the mark.
TEST(DicomLoaderTest, PrefixKinds)
{
    DicomBuilder preamble;
    preamble.Preamble().ExplicitUS(0x0028, 0x0010, 7);
    DicomBuilder leading;
    leading.Text("DICM").ExplicitUS(0x0028, 0x0010, 7);
    DicomBuilder bare;
    bare.ExplicitUS(0x0028, 0x0010, 7);
    // One such element takes 10 bytes (tag 4, representation 2, length 2, value 2), so the 67
    // elements make 670 bytes. These follow a group 0028 element although their group is 0009, so
    // ascending tag order is not required.
    for (int i = 0; i < 66; ++i) // longer than 132 bytes
        bare.ExplicitUS(0x0009, 0x0010, 1);
    for (const DicomBuilder* b : {&preamble, &leading, &bare}) {
        DicomLoader loader;
        EXPECT_TRUE(LayersTest::ReadBytes(loader, b->Get(), true));
        EXPECT_EQ(7, loader.rows);
    }
}

TEST(DicomLoaderTest, ShortBareFileIsRefused)
{
    // The same first element as the bare file above, but only 10 bytes in all: too short to look
    // for a mark at offset 128, and the read fails instead of falling back to plain elements.
    DicomBuilder b;
    b.ExplicitUS(0x0028, 0x0010, 7);
    TestSupport::LogCapture log;
    DicomLoader loader;
    EXPECT_FALSE(LayersTest::ReadBytes(loader, b.Get(), true));
    EXPECT_EQ("ReadDicomFilePrefix() - read error (2) ", log.Last());
}

TEST(DicomLoaderTest, WalkFailuresLogTheirText)
{
    // Each body appends one defect to a file that is valid up to there. The length cases declare
    // more than is present, for example 64 or 40 bytes with only the two of "ab" following. The
    // sequence case puts tag 0008,0001 where the item tag FFFE,E000 must come. Messages are
    // compared exactly, including trailing spaces.
    const struct
    {
        const char* name;
        std::function<void(DicomBuilder&)> body;
        const char* message;
    } cases[] = {
        {"a representation outside the standard", [](DicomBuilder& b) { b.Explicit(0x0008, 0x0090, "QQ", "ab"); },
         "GetNextTag() - undefined value representation "},
        {"UT longer than the file", [](DicomBuilder& b) { b.ExplicitLong(0x0008, 0x0090, "UT", 64).Text("ab"); },
         "ReadInsignificantData() - read error (2) "},
        {"item outside a sequence", [](DicomBuilder& b) { b.Item(0); },
         "GetNextTag() - something is wrong in sequence - invalid ID of tag"},
        {"one backslash", [](DicomBuilder& b) { b.Explicit(0x0020, 0x0032, "DS", "1\\2 "); },
         "ReadImagePosition() - not found '' character"},
        {"spacing without backslash", [](DicomBuilder& b) { b.Explicit(0x0028, 0x0030, "DS", "0.5 "); },
         "ReadPixelSpacing() - not found '' character"},
        {"big endian", [](DicomBuilder& b) { b.TransferSyntax("1.2.840.10008.1.2.2"); }, "EXPLICIT_BIG_ENDIAN - found"},
        {"explicit SQ with a short length", [](DicomBuilder& b) { b.Tag(0x0008, 0x1115).Text("SQ").U16(8); },
         "CheckTagLength() - sequence legth error"},
        {"sequence without an item",
         [](DicomBuilder& b) { b.ExplicitLong(0x0008, 0x1115, "SQ", 0xFFFFFFFF).Tag(0x0008, 0x0001).U32(0); },
         "ReadDataSequence() - read end item length error FFFE,E000 not found"},
        {"last element longer than the file", [](DicomBuilder& b) { b.Tag(0x0010, 0x0010).Text("PN").U16(40).Text("ab"); },
         "ReadStringData - read error (1)"},
    };
    for (const auto& c : cases) {
        DicomBuilder b = ExplicitFile();
        // Rows is a kept attribute, so the refusal must come from the defect that follows and not
        // from a file that holds nothing of use.
        b.ExplicitUS(0x0028, 0x0010, 7);
        c.body(b);
        TestSupport::LogCapture log;
        DicomLoader loader;
        EXPECT_FALSE(LayersTest::ReadBytes(loader, b.Get(), true)) << c.name;
        EXPECT_EQ(c.message, log.Last()) << c.name;
    }
}

TEST(DicomLoaderTest, AttributesAsTheyAreKept)
{
    DicomBuilder b = ExplicitFile();
    // The declared length is 17 and one zero byte follows. Unless the reader rounds up to 18, that
    // zero would be taken as the first byte of the next tag and the rest of the walk would be off
    // by one.
    b.Explicit(0x0008, 0x0018, "UI", std::string("1.2.3.4.5.6.7.8.9")).U8(0); // odd 17: read as 18
    // The first value that is not zero stays: 0 does not count as set, 512 is kept, and 64 no
    // longer replaces it.
    b.ExplicitUS(0x0028, 0x0010, 0).ExplicitUS(0x0028, 0x0010, 512).ExplicitUS(0x0028, 0x0010, 64);
    b.ExplicitUS(0x0028, 0x0011, 256);
    // Image positions are collected, not overwritten, so these two elements give a count of 2.
    b.Explicit(0x0020, 0x0032, "DS", "-12.5\\7\\3.25");
    b.Explicit(0x0020, 0x0032, "DS", "1\\2\\3 ");
    // Six values are two vectors: the first three are the row direction 1 0 0, the last three the
    // column direction 0 1 0.
    b.Explicit(0x0020, 0x0037, "DS", "1\\0\\0\\0\\1\\0 ");
    b.Explicit(0x0020, 0x0037, "DS", "0\\0\\1 "); // three values: nothing changes
    b.Explicit(0x0028, 0x0030, "DS", "0.5\\");      // only backslash last: unchanged
    // An integer text with a fraction is cut, not rounded: 12.9 gives 12. The next element shows
    // that spaces on both sides of a number are ignored.
    b.Explicit(0x0028, 0x0008, "IS", "12.9");
    b.Explicit(0x0020, 0x0013, "IS", " 42 ");
    b.Explicit(0x0018, 0x0050, "DS", "0.60");
    b.Explicit(0x0028, 0x1053, "DS", "2.5 ");
    b.Explicit(0x0028, 0x1052, "DS", "-1024 ");
    b.Explicit(0x0010, 0x0010, "PN", "Smith,John");
    // The length argument 6 takes in the literal's terminating zero, which serves as the
    // even-length padding. The kept UID must come out without it.
    b.Explicit(0x0020, 0x000E, "UI", std::string("1.2.3", 6));
    TestSupport::LogCapture log;
    DicomLoader loader;
    ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), true)) << log.Last().toStdString();
    EXPECT_EQ(512, loader.rows);
    EXPECT_EQ(256, loader.columns);
    ASSERT_EQ(2u, loader.GetImagePositionCount());
    EXPECT_FLOAT_EQ(-12.5f, loader.GetImagePositionX(0));
    EXPECT_FLOAT_EQ(7.0f, loader.GetImagePositionY(0));
    EXPECT_FLOAT_EQ(3.25f, loader.GetImagePositionZ(0));
    EXPECT_FLOAT_EQ(3.0f, loader.GetImagePositionZ(1));
    // Only positions 0 and 1 exist; asking for an index past the end gives 0.
    EXPECT_FLOAT_EQ(0.0f, loader.GetImagePositionZ(2));
    EXPECT_FLOAT_EQ(1.0f, loader.rowDirection.x);
    EXPECT_FLOAT_EQ(1.0f, loader.columnDirection.y);
    EXPECT_FLOAT_EQ(0.0f, loader.columnDirection.z);
    // The spacing text "0.5\" has nothing after its backslash, so not even the first value is
    // taken and the field keeps its initial 0.
    EXPECT_EQ(0.0f, loader.pixelSpacing[0]);
    EXPECT_EQ(12, loader.numberOfFrames);
    EXPECT_EQ(42, loader.instanceNumber);
    EXPECT_FLOAT_EQ(0.6f, loader.sliceThickness);
    EXPECT_FLOAT_EQ(2.5f, loader.rescaleSlope);
    EXPECT_FLOAT_EQ(-1024.0f, loader.rescaleIntercept);
    EXPECT_EQ("1.2.3", loader.seriesInstanceUID);
    // GetFirstName returns the part before the comma and GetLastName the part after it.
    EXPECT_EQ("Smith", loader.GetFirstName());
    EXPECT_EQ("John", loader.GetLastName());
}

// Every representation of the standard is stepped over by its length rule: the
// 16-bit lengths and those with two reserved bytes and a 32-bit length (a
// 16-bit reading of the latter would land inside the value).
TEST(DicomLoaderTest, EveryValueRepresentationIsSteppedOverByItsLength)
{
    const char* const representations[] = {"AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS", "LO",
                                           "LT", "OB", "OD", "OF", "OL", "OV", "OW", "PN", "SH", "SL", "SQ",
                                           "SS", "ST", "SV", "TM", "UC", "UI", "UL", "UN", "UR", "US", "UT",
                                           "UV"};
    for (const char* vr : representations) {
        DicomBuilder b = ExplicitFile();
        // Eight bytes that read as an element if a wrong length stopped inside them.
        const Bytes value = {0x28, 0x00, 0x10, 0x00, 'U', 'S', 0x02, 0x00};
        // The element under test is tagged 0028,0009, which is not one of the attributes checked
        // below. For SQ the value is not a valid item, so a sequence of defined length has to be
        // jumped over whole and not parsed.
        b.Explicit(0x0028, 0x0009, vr, value);
        // If the walk resumed at the start of the value, its eight bytes would pass for the header
        // of rows with length 2, and the first two bytes of this element, 28 00, would become the
        // value: rows would be 40 instead of 7.
        b.ExplicitUS(0x0028, 0x0010, 7).ExplicitUS(0x0028, 0x0011, 9);
        TestSupport::LogCapture log;
        DicomLoader loader;
        ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), true)) << vr << " " << log.Last().toStdString();
        EXPECT_EQ(7, loader.rows) << vr;
        EXPECT_EQ(9, loader.columns) << vr;
    }
}

// Only a comma splits the name. The caret that DICOM puts between name components stays in the
// first part, and a comma at the end leaves the second part empty. The field is set directly, so
// no file is read.
TEST(DicomLoaderTest, Names)
{
    const struct
    {
        const char* name;
        const char* first;
        const char* last;
    } cases[] = {{"Smith,John", "Smith", "John"}, {"Smith^John", "Smith^John", ""}, {"Smith,", "Smith", ""}};
    for (const auto& c : cases) {
        DicomLoader loader;
        loader.patientName = c.name;
        EXPECT_EQ(c.first, loader.GetFirstName()) << c.name;
        EXPECT_EQ(c.last, loader.GetLastName()) << c.name;
    }
}

TEST(DicomLoaderTest, SequencesOfDefinedLengthContributeNothing)
{
    DicomBuilder inner;
    inner.Item(10).ExplicitUS(0x0028, 0x0010, 99);
    DicomBuilder defined = ExplicitFile();
    // The item header of 8 bytes and the element of 10 make a value of 18 bytes that is skipped as
    // a block, so the 99 inside never reaches rows. The columns element after it gives the file a
    // kept attribute, without which the read would be refused.
    defined.Explicit(0x0008, 0x1115, "SQ", inner.Get()).ExplicitUS(0x0028, 0x0011, 5);
    DicomLoader first;
    ASSERT_TRUE(LayersTest::ReadBytes(first, defined.Get(), true));
    EXPECT_EQ(0, first.rows);

    DicomBuilder undefined = ExplicitFile();
    // With an undefined length the end can only be found by walking the elements, and those then
    // count like elements outside the sequence: rows becomes 99 and the second item adds an image
    // position.
    undefined.ExplicitLong(0x0008, 0x1115, "SQ", 0xFFFFFFFF).Item();
    undefined.ExplicitUS(0x0028, 0x0010, 99);
    // a nested empty sequence and a second item of defined length
    undefined.ExplicitLong(0x0008, 0x1140, "SQ", 0xFFFFFFFF).SequenceEnd();
    undefined.ItemEnd().Item(10).Explicit(0x0020, 0x0032, "DS", "1\\2\\3 ");
    // This closes the outer sequence. The end mark of the nested one must close that one alone, or
    // the item end and the second item after it would stand outside any sequence and fail.
    undefined.SequenceEnd();
    undefined.ExplicitUS(0x0028, 0x0011, 5);
    DicomLoader second;
    ASSERT_TRUE(LayersTest::ReadBytes(second, undefined.Get(), true));
    EXPECT_EQ(99, second.rows);
    EXPECT_EQ(1u, second.GetImagePositionCount());
}

TEST(DicomLoaderTest, ImplicitFileAndUndefinedUnknownSequence)
{
    // The transfer syntax element itself is explicit; the elements after it have a tag, a 32-bit
    // length and no representation. The bytes 10 00 are little-endian 16.
    DicomBuilder b;
    b.Preamble().TransferSyntax("1.2.840.10008.1.2");
    b.Implicit(0x0028, 0x0010, Bytes{0x10, 0x00});
    // UN of undefined length: implicit little-endian items
    b.Tag(0x0009, 0x1010).Text("UN").U16(0).U32(0xFFFFFFFF);
    // The UN header names its representation even in this implicit file, while the elements inside
    // its item are implicit again. Columns must come out as 0x20 = 32, and the instance number
    // after the sequence end shows that the walk is back in step.
    b.Item().Implicit(0x0028, 0x0011, Bytes{0x20, 0x00}).ItemEnd().SequenceEnd();
    b.Implicit(0x0020, 0x0013, "3 ");
    TestSupport::LogCapture log;
    DicomLoader loader;
    ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), true)) << log.Last().toStdString();
    EXPECT_EQ(kDicomImplicitLittleEndian, loader.byteOrder);
    EXPECT_EQ(16, loader.rows);
    EXPECT_EQ(32, loader.columns);
    EXPECT_EQ(3, loader.instanceNumber);
}

// Nothing in these bytes is malformed. The read returns false because the modality is not an
// attribute that makes a file count as usable.
TEST(DicomLoaderTest, FileWithoutKeptAttributeIsRefused)
{
    DicomBuilder b;
    b.Preamble().Explicit(0x0008, 0x0060, "CS", "CT");
    DicomLoader loader;
    EXPECT_FALSE(LayersTest::ReadBytes(loader, b.Get(), true));
}

// A UID may set the byte order, the compression, both, or neither; the last row is an unrecognised
// one, which logs a line yet does not fail the read.
TEST(DicomLoaderTest, TransferSyntaxes)
{
    const struct
    {
        const char* uid;
        int byteOrder;
        int compression;
        const char* log;
    } cases[] = {
        {"1.2.840.10008.1.2", 0, 0, ""},
        {"1.2.840.10008.1.2.4.50", 1, 2, ""},
        {"1.2.840.10008.1.2.4.70", 0, 1, ""}, // byte order unchanged
        {"1.2.840.10008.1.2.4.91", 0, 3, ""},
        {"1.2.840.10008.1.2.5", 0, 0, "Not found endianism tag - set default endianism"},
    };
    for (const auto& c : cases) {
        DicomBuilder b;
        // The implicit syntax comes first so that the byte order is already 0 when the tested UID
        // arrives. Only then can a UID that sets it to 1 be told from one that leaves it alone.
        // The explicit rows element lets the read succeed and has to be understood with byte order
        // 0 as well.
        b.Preamble().TransferSyntax("1.2.840.10008.1.2").TransferSyntax(c.uid).ExplicitUS(0x0028, 0x0010, 1);
        TestSupport::LogCapture log;
        DicomLoader loader;
        ASSERT_TRUE(LayersTest::ReadBytes(loader, b.Get(), true)) << c.uid;
        EXPECT_EQ(c.byteOrder, loader.byteOrder) << c.uid;
        EXPECT_EQ(c.compression, loader.compression) << c.uid;
        EXPECT_EQ(c.log, log.Last()) << c.uid;
    }
}

// A length far above the bytes left fails as a read error of the value, and
// nothing near that length is allocated.
TEST(DicomLoaderTest, HugeLengthsFailWithoutAllocating)
{
    // The length 0xFFFFFFF0 is just under 4 GiB, in a file of well under 1 KiB. The "text" row
    // gives the patient name the representation UN because PN has only a 16-bit length field. An
    // empty message means that the log line is not compared.
    const struct
    {
        const char* name;
        std::function<void(DicomBuilder&)> body;
        const char* message;
    } cases[] = {
        {"text", [](DicomBuilder& b) { b.ExplicitLong(0x0010, 0x0010, "UN", 0xFFFFFFF0); },
         "ReadStringData - read error (1)"},
        {"defined sequence", [](DicomBuilder& b) { b.ExplicitLong(0x0008, 0x1115, "SQ", 0xFFFFFFF0); }, ""},
        {"native pixels",
         [](DicomBuilder& b) { b.ExplicitUS(0x0028, 0x0101, 16).ExplicitLong(0x7FE0, 0x0010, "OW", 0xFFFFFFF0); },
         "ReadRawPixelData - read error (1)"},
        {"8-bit pixels",
         [](DicomBuilder& b) { b.ExplicitUS(0x0028, 0x0101, 8).ExplicitLong(0x7FE0, 0x0010, "OW", 0xFFFFFFF0); },
         "ReadRawPixelData - read error (0)"},
        {"fragment",
         [](DicomBuilder& b) {
             // Compressed pixels come as items in an element of undefined length, so here the huge
             // length sits on the item and not on the pixel element. The second transfer syntax is
             // what selects the lossless JPEG path named in the message.
             b.TransferSyntax("1.2.840.10008.1.2.4.70").ExplicitUS(0x0028, 0x0101, 12);
             b.ExplicitLong(0x7FE0, 0x0010, "OB", 0xFFFFFFFF).Item(0xFFFFFFF0);
         },
         "ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)"},
        {"private pixels", [](DicomBuilder& b) { b.ExplicitLong(0x07A1, 0x100A, "OB", 0xFFFFFFF0); },
         "DicomLoader::ReadRLECompressedPixelData - read error (0)"},
        {"skipped value", [](DicomBuilder& b) { b.ExplicitLong(0x0009, 0x1000, "OB", 0xFFFFFFF0); },
         "ReadInsignificantData() - read error (2) "},
    };
    for (const auto& c : cases) {
        DicomBuilder b = ExplicitFile();
        // One sample per pixel and a 4 by 4 image are set beforehand, so the pixel cases have
        // their image size when they meet the oversized length.
        b.ExplicitUS(0x0028, 0x0002, 1).ExplicitUS(0x0028, 0x0010, 4).ExplicitUS(0x0028, 0x0011, 4);
        c.body(b);
        // These 400 zero bytes leave something to read after the header, though far less than the
        // declared length.
        for (int i = 0; i < 100; ++i)
            b.U32(0);
        TestSupport::LogCapture log;
        DicomLoader loader;
        // Starting from true makes sure that the false checked below came from the read.
        bool result = true;
        const size_t largest =
            TestSupport::LargestAllocationDuring([&] { result = LayersTest::ReadBytes(loader, b.Get(), false); });
        EXPECT_FALSE(result) << c.name;
        EXPECT_LT(largest, 64u * 1024) << c.name;
        if (c.message[0] != '\0') {
            EXPECT_EQ(c.message, log.Last()) << c.name;
        }
    }
}

// pydicom's test files read here against dcmdump's texts and pydicom's pixels.

TEST(DicomPydicomTest, NativeFilesEqualDcmdumpAndPydicom)
{
    // The third row repeats the attributes of the second and differs only in its files and in the
    // byte order, 0 for implicit against 1 for explicit.
    const struct
    {
        const char* file;
        const char* raw;
        const char* name;
        const char* series;
        const char* date;
        const char* time;
        uint16_t rows;
        float spacing;
        float thickness;
        float between;
        float position[3];
        float intercept;
        int byteOrder;
    } cases[] = {
        {"CT_small.dcm", "CT_small_pixels.raw", "CompressedSamples^CT1", "1.3.6.1.4.1.5962.1.3.1.1.20040119072730.12322",
         "20040119", "072730", 128, 0.661468f, 5.0f, 5.0f, {-158.135803f, -179.035797f, -75.699997f}, -1024.0f, 1},
        {"MR_small.dcm", "MR_small_pixels.raw", "CompressedSamples^MR1", "1.3.6.1.4.1.5962.1.3.4.1.20040826185059.5457",
         "20040826", "185059", 64, 0.3125f, 0.8f, 0.0f, {-83.9063f, -91.2f, 6.6406f}, 0.0f, 1},
        {"MR_small_implicit.dcm", "MR_small_implicit_pixels.raw", "CompressedSamples^MR1",
         "1.3.6.1.4.1.5962.1.3.4.1.20040826185059.5457", "20040826", "185059", 64, 0.3125f, 0.8f, 0.0f,
         {-83.9063f, -91.2f, 6.6406f}, 0.0f, 0},
    };
    for (const auto& c : cases) {
        TestSupport::LogCapture log;
        DicomLoader loader;
        ASSERT_TRUE(loader.ReadDicomFilePrefix(LayersTest::PydicomFile(c.file), false))
            << c.file << " " << log.Last().toStdString();
        // Texts keep their padding space (DICOM pads to even lengths).
        EXPECT_EQ(std::string(c.name) + " ", loader.patientName) << c.file;
        EXPECT_EQ(c.series, loader.seriesInstanceUID) << c.file;
        EXPECT_EQ(c.date, loader.studyDate) << c.file;
        EXPECT_EQ(c.time, loader.studyTime) << c.file;
        EXPECT_EQ("", loader.birthDate) << c.file;
        EXPECT_EQ(c.rows, loader.rows) << c.file;
        // The images are square, so the one number in the table serves for rows and columns.
        EXPECT_EQ(c.rows, loader.columns) << c.file;
        EXPECT_EQ(16, loader.bitsStored) << c.file;
        EXPECT_EQ(1, loader.samplesPerPixel) << c.file;
        EXPECT_EQ(1, loader.instanceNumber) << c.file;
        EXPECT_EQ(c.byteOrder, loader.byteOrder) << c.file;
        EXPECT_FLOAT_EQ(c.spacing, loader.pixelSpacing[0]) << c.file;
        EXPECT_FLOAT_EQ(c.spacing, loader.pixelSpacing[1]) << c.file;
        EXPECT_FLOAT_EQ(c.thickness, loader.sliceThickness) << c.file;
        EXPECT_FLOAT_EQ(c.between, loader.spacingBetweenSlices) << c.file;
        EXPECT_FLOAT_EQ(c.intercept, loader.rescaleIntercept) << c.file;
        EXPECT_FLOAT_EQ(1.0f, loader.rescaleSlope) << c.file;
        ASSERT_EQ(1u, loader.GetImagePositionCount()) << c.file;
        EXPECT_FLOAT_EQ(c.position[0], loader.GetImagePositionX(0)) << c.file;
        EXPECT_FLOAT_EQ(c.position[1], loader.GetImagePositionY(0)) << c.file;
        EXPECT_FLOAT_EQ(c.position[2], loader.GetImagePositionZ(0)) << c.file;
        EXPECT_FLOAT_EQ(1.0f, loader.rowDirection.x) << c.file;
        EXPECT_FLOAT_EQ(1.0f, loader.columnDirection.y) << c.file;
        EXPECT_FLOAT_EQ(0.0f, loader.columnDirection.x) << c.file;
        const std::vector<uint8_t> raw = LayersTest::FileBytes(LayersTest::DataFile(c.raw));
        ASSERT_EQ(1u, loader.frames.size()) << c.file;
        const std::vector<uint16_t>& samples = loader.frames[0].samples;
        // The sizes must agree before the loop, which indexes both arrays by the sample count.
        ASSERT_EQ(raw.size() / 2, samples.size()) << c.file;
        size_t differing = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const auto file = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
            // The loader shifts the signed samples of these files into the unsigned range by
            // adding 32768 modulo 65536: a stored 0 becomes 32768, and -1, stored as FFFF, becomes
            // 32767. Mismatches are counted so that a bad decode gives one failure and not one for
            // each sample.
            differing += samples[i] != static_cast<uint16_t>(file + 32768) ? 1 : 0;
        }
        EXPECT_EQ(0u, differing) << c.file;
    }
}

// Every other file of the folder: read in full, with the outcome and, for a
// refused one, the last log line.
TEST(DicomPydicomTest, EveryTestFileLoadsOrFailsWithItsText)
{
    const struct
    {
        const char* file;
        bool loads;
        const char* message;
    } cases[] = {
#include "layers/dicompydicomcases.inc"
    };
    const QStringList present = QDir(MIROVA_PYDICOM_FILES).entryList({"*.dcm"}, QDir::Files, QDir::Name);
    // A file added to the folder without a row in the table, or the reverse, fails here. Only the
    // counts are compared, not the names.
    ASSERT_EQ(static_cast<int>(std::size(cases)), present.size());
    for (const auto& c : cases) {
        const std::wstring path = LayersTest::PydicomFile(c.file);
        // The file is read for its size before the measurement starts, so this buffer does not
        // enter into the largest allocation.
        const uint64_t size = LayersTest::FileBytes(path).size();
        TestSupport::LogCapture log;
        DicomLoader loader;
        bool loads = false;
        const size_t largest =
            TestSupport::LargestAllocationDuring([&] { loads = loader.ReadDicomFilePrefix(path, false); });
        EXPECT_EQ(c.loads, loads) << c.file;
        // The line is compared for files that load as well, so their row must hold whatever was
        // logged last.
        EXPECT_EQ(QString::fromUtf8(c.message), log.Last()) << c.file << ": " << log.Last().toStdString();
        // Samples are widened to 16 bits at most once: bounded by the file.
        EXPECT_LE(largest, 4 * size + 4096) << c.file;
    }
}

// Every file that the reader decodes gives pydicom's pixel array, frame by frame.
TEST(DicomPydicomTest, DecodedFilesEqualPydicomsPixelArray)
{
    const QStringList files = QDir(MIROVA_PYDICOM_FILES).entryList({"*.dcm"}, QDir::Files, QDir::Name);
    QTemporaryDir expected;
    ASSERT_TRUE(expected.isValid());
    // The script gets the output folder first and then the input files; for a file it can decode
    // it leaves the file's name with ".raw" added.
    QStringList arguments = {TestSupport::SourceDir() + QStringLiteral("/tests/layers/pydicom_pixels.py"), expected.path()};
    for (const QString& file : files)
        arguments << QStringLiteral(MIROVA_PYDICOM_FILES "/") + file;
    QProcess pydicom;
    pydicom.start("/usr/bin/python3", arguments);
    // This is false after two minutes without an end, and also when the interpreter could not be
    // started. The exit code means something only once the process has finished.
    ASSERT_TRUE(pydicom.waitForFinished(120000));
    ASSERT_EQ(0, pydicom.exitCode()) << pydicom.readAllStandardError().toStdString();
    int compared = 0;
    for (const QString& file : files) {
        DicomLoader loader;
        TestSupport::LogCapture log;
        // Refused files and files without frames are left out, which also keeps the division by
        // the frame count below from meeting zero.
        if (!loader.ReadDicomFilePrefix(LayersTest::PydicomFile(file.toUtf8().constData()), false) ||
            loader.frames.empty())
            continue;
        const QString raw = expected.filePath(file + ".raw");
        ASSERT_TRUE(QFile::exists(raw)) << file.toStdString() << ": decoded here, not by pydicom";
        const std::vector<uint8_t> bytes = LayersTest::FileBytes(raw.toStdWString());
        // The raw file holds 16-bit samples, frame after frame. For two frames of 64 by 64 it has
        // 16384 bytes, and 16384 / 2 / 2 gives 4096 samples per frame.
        const size_t perFrame = bytes.size() / 2 / loader.frames.size();
        size_t differing = 0;
        for (size_t f = 0; f < loader.frames.size(); ++f) {
            const std::vector<uint16_t>& samples = loader.frames[f].samples;
            // Padding at the end of the pixel element may follow the frame.
            ASSERT_GE(samples.size(), perFrame) << file.toStdString() << " frame " << f;
            // At most an eighth more is tolerated, 4608 samples for a frame of 4096, and the
            // surplus is not compared.
            ASSERT_LE(samples.size(), perFrame + perFrame / 8) << file.toStdString() << " frame " << f;
            for (size_t i = 0; i < perFrame; ++i) {
                // Byte offset of the sample: with 4096 samples per frame, the first one of frame 1
                // is at 2 * 4096 = 8192. No 32768 is added as in the native test, so the script
                // has to write the samples in the form the loader keeps them.
                const size_t at = 2 * (f * perFrame + i);
                differing += samples[i] != static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)) ? 1 : 0;
            }
        }
        EXPECT_EQ(0u, differing) << file.toStdString();
        ++compared;
    }
    // Files may be skipped silently in the loop, so this exact count is what notices when the
    // loader stops decoding one of them, or starts to decode another.
    EXPECT_EQ(7, compared) << "the files decoded here";
}

} // namespace
} // namespace Layers
} // namespace Vreo
