// The pictures kept with a model, its image planes, the files and documents attached to
// it and its region notes: written from the model, read back, older forms.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/notes/attachedfile.h"
#include "geometry/notes/regionnote.h"
#include "images/internalimage.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfixtures.h"
#include "studyfiletest.h"
#include "studyreaderfixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::ReadBytes;
using StudyTest::StudyFileBuilder;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Images::InternalImage;
using Vreo::Math::Matrix;

namespace {

// A small JPEG, as pictures are kept.
std::vector<uint8_t> Jpeg(int width, int height)
{
    // JPEG is lossy, so the tests compare the encoded bytes and not the pixels. The one red pixel
    // keeps the image from being a single plain colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes and has to be open for writing before the image is
    // saved to it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Adds an encoded picture to the model the way the tests need it, with a description made from the
// name: "Smile" gets "desc Smile". The returned pointer is the one in the model's list, so the
// caller can go on changing the picture after it was added.
InternalImage* AddPicture(Geometry& model, const std::wstring& name, const std::vector<uint8_t>& bytes)
{
    auto* picture = new InternalImage(-1);
    // Has to come before the copy, which writes into state.bytes and relies on its having the full
    // size already.
    picture->AllocateBuffer(bytes.size(), name, L"desc " + name);
    std::copy(bytes.begin(), bytes.end(), picture->state.bytes.begin());
    picture->AddObserver(&model);
    model.pictures.push_back(picture);
    return picture;
}

class StudyPicturesTest : public StudyTest::StudyFileTest
{
};

// Fills every kind of attachment once, then checks the saved bytes and chunk order, the loaded
// model, a second save, a stripped save and a load that drops pictures.
TEST_F(StudyPicturesTest, PicturesFilesAndNotesSurviveASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    const std::vector<uint8_t> photo = Jpeg(8, 6);
    InternalImage& xRay = *AddPicture(model, L"Ceph \U0001F9B7", photo);
    // The values set here differ from those of a new picture, which is not calibrated and has its
    // nose to the right, so a field that was not stored would come back wrong. The second picture
    // is left as it is, for comparison.
    xRay.SetCalibrated(true);
    xRay.xRay = true;
    xRay.SetNoseRight(false);
    xRay.SetDate(QDate(2021, 3, 4), true);
    AddPicture(model, L"Smile", Jpeg(3, 3));
    // Plane 1 shows the picture at index 1. Plane 0 is left alone and must come back as -1, which
    // stands for no picture.
    model.parameters.imagePlanePictures[1] = 1;
    model.parameters.imagePlaneMatrices[1].m[13] = 25.0;
    Vreo::Notes::RegionNote note;
    note.text = L"Karies";
    note.header = L"Zahn 16";
    note.shown = false;
    note.position = Vreo::Math::Point(0.25f, 0.5f, 0);
    note.SetCreation(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // Region 7 is filled before region 2, so the order of insertion is not the order of the
    // regions in which the notes are written.
    model.regions[7] = note;
    model.regions[2].text = L"second";
    Vreo::Notes::AttachedFile file;
    file.name = L"scan.stl";
    // Inverting each byte gives FF, 00 and BE: 0x41 is 01000001 and becomes 10111110. The first
    // two values are the extremes, which turn into each other.
    file.content = {0x00, 0xFF, 0x41};
    model.attachedFiles.push_back(file);
    model.documents.push_back({L"Befund", L"pdf", {'%', 'P', 'D', 'F'}});

    const std::string saved = Save(*study, "saved.qzt");
    // The attached file is stored inverted; the model keeps the plain bytes.
    EXPECT_NE(std::string::npos,
              saved.find(ByteBuilder().Chunk(0x610, ByteBuilder().WString(U"scan.stl").U32(3).Raw({0xFF, 0x00, 0xBE})).Str()));
    EXPECT_EQ(std::vector<uint8_t>({0x00, 0xFF, 0x41}), model.attachedFiles[0].content);
    // The notes in region order, before GEOMETRY; the pictures after it.
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // Gives the position of the first chunk with this id, or the length of the list if there is
    // none. A missing chunk on the left of a comparison below therefore makes it fail.
    const auto at = [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_EQ(2, std::count(ids.begin(), ids.end(), 0x623u));
    EXPECT_EQ(2, std::count(ids.begin(), ids.end(), 0x604u));
    EXPECT_LT(at(0x623), at(0x303));
    EXPECT_LT(at(0x303), at(0x4C0));
    EXPECT_LT(at(0x4D0), at(0x604));
    EXPECT_LT(at(0x610), at(0x960));
    EXPECT_LT(at(0x1860), at(0x1900));

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    ASSERT_EQ(2u, read.pictures.size());
    const InternalImage& p = *read.pictures[0];
    EXPECT_EQ(L"Ceph \U0001F9B7", p.GetName());
    EXPECT_EQ(L"desc Ceph \U0001F9B7", p.GetDescription());
    EXPECT_EQ(photo, p.state.bytes); // as encoded, not made again
    EXPECT_TRUE(p.IsCalibrated());
    EXPECT_TRUE(p.xRay);
    EXPECT_FALSE(p.IsNoseRight());
    EXPECT_EQ(QDate(2021, 3, 4), p.GetDate());
    EXPECT_TRUE(p.state.hasDate);
    EXPECT_FALSE(read.pictures[1]->IsCalibrated());
    EXPECT_EQ(1, read.parameters.imagePlanePictures[1]);
    EXPECT_EQ(-1, read.parameters.imagePlanePictures[0]);
    EXPECT_TRUE(read.parameters.imagePlaneMatrices[1] == model.parameters.imagePlaneMatrices[1]);
    ASSERT_EQ(2u, read.regions.size());
    const Vreo::Notes::RegionNote& n = read.regions.at(7);
    EXPECT_EQ(L"Karies", n.text);
    EXPECT_EQ(L"Zahn 16", n.header);
    EXPECT_FALSE(n.shown);
    EXPECT_TRUE(n.position == note.position);
    EXPECT_EQ(2020, n.year);
    EXPECT_EQ(5, n.second);
    ASSERT_EQ(1u, read.attachedFiles.size());
    EXPECT_EQ(std::vector<uint8_t>({0x00, 0xFF, 0x41}), read.attachedFiles[0].content);
    ASSERT_EQ(1u, read.documents.size());
    EXPECT_EQ(std::vector<uint8_t>({'%', 'P', 'D', 'F'}), read.documents[0].bytes);
    // Also shows that inverting the attached file is undone on loading: content left inverted
    // would be inverted again here and the two files would differ.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));

    // A stripped save (the laboratory order) leaves out the pictures, notes, attached files
    // and documents, not the image plane record.
    back->StrippedSaveFlag() = true;
    const std::vector<uint32_t> stripped = StudyTest::ValidateStudyFraming(Save(*back, "stripped.qzt")).Ids();
    for (uint32_t id : {0x604u, 0x623u, 0x610u, 0x1900u}) {
        EXPECT_EQ(0, std::count(stripped.begin(), stripped.end(), id)) << std::hex << id;
    }
    for (uint32_t id : {0x4C0u}) {
        EXPECT_EQ(1, std::count(stripped.begin(), stripped.end(), id)) << std::hex << id;
    }

    // A load that drops pictures and notes keeps the files.
    Study dropped(false);
    // saved.qzt is still the full save, since the later ones went to files with other names.
    // Pictures and notes missing below are therefore the effect of the argument to LoadStudyFile
    // and not of the file.
    dropped.SetStudyFile(WPath("saved.qzt"), nullptr);
    // The file and the working model are both set before loading, because LoadStudyFile is called
    // here directly on a study made by hand.
    dropped.workingModel = dropped.NewGeometry(true, false);
    ASSERT_TRUE(dropped.LoadStudyFile(true));
    EXPECT_TRUE(dropped.GetModels().front()->pictures.empty());
    EXPECT_TRUE(dropped.GetModels().front()->regions.empty());
    EXPECT_EQ(1u, dropped.GetModels().front()->attachedFiles.size());
}

// The older forms: the fields they lack take a new picture's or note's values.
TEST_F(StudyPicturesTest, OlderFormsOfPicturesAndNotes)
{
    const std::string bytes = "abc";
    // 0x600 ends with the picture's bytes, while 0x602 has a number before the size and two flag
    // bytes at the end. 0x620 ends with the position; 0x621 adds year, month and day, but no time
    // and no heading. Both notes name region 5, so the later one replaces the earlier.
    ByteBuilder chunks;
    chunks.Chunk(0x600, ByteBuilder().WString(U"old").WString(U"d").U32(3).Raw(bytes))
        .Chunk(0x602, ByteBuilder().WString(U"flags").WString(U"").I32(-1).U32(3).Raw(bytes).U8(2).U8(0))
        .Chunk(0x620, ByteBuilder().U8(5).U32(0xFF0000FF).WString(U"first").U8(1).Point(1, 2, 3))
        .Chunk(0x621, ByteBuilder().U8(5).U32(0xFF0000FF).WString(U"replaces").U8(0).Point(1, 2, 3).U32(2019).U32(7).U32(8))
        // The planes' chunk ends after the first matrix: the planes after it take that one.
        .Chunk(0x4C0, ByteBuilder().I32(2).I32(-1).I32(0).I32(1).Matrix(StudyTest::SampleMatrix()));
    // Taken before the load, so that the comparison below also holds when midnight passes in
    // between.
    const QDate today = QDate::currentDate();
    std::unique_ptr<Study> study = Load(WithEmptyModel(chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(2u, model.pictures.size());
    const InternalImage& old = *model.pictures[0];
    EXPECT_EQ(L"old", old.GetName());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), old.state.bytes);
    EXPECT_TRUE(old.IsNoseRight());
    EXPECT_FALSE(old.state.hasDate);
    // Without a date in the file the picture gets the current day, and hasDate stays false to tell
    // it from a stored date.
    EXPECT_GE(old.GetDate(), today);
    EXPECT_TRUE(model.pictures[1]->IsCalibrated()); // any byte but 0
    EXPECT_FALSE(model.pictures[1]->xRay);
    ASSERT_EQ(1u, model.regions.size());
    const Vreo::Notes::RegionNote& note = model.regions.at(5);
    EXPECT_EQ(L"replaces", note.text);
    EXPECT_FALSE(note.shown);
    EXPECT_EQ(2019, note.year);
    EXPECT_EQ(8, note.day);
    EXPECT_TRUE(note.header.empty());
    // The four numbers in the chunk are the pictures of planes 0 to 3: 2, -1, 0 and 1. The first
    // and the last are checked, which would show a shift by one place.
    EXPECT_EQ(2, model.parameters.imagePlanePictures[0]);
    EXPECT_EQ(1, model.parameters.imagePlanePictures[3]);
    Matrix sample;
    for (int i = 0; i < 16; ++i) {
        sample.m[i] = StudyTest::SampleMatrix()[i];
    }
    // The file holds one matrix only, so this fails for any plane that was left at its default.
    for (const Matrix& m : model.parameters.imagePlaneMatrices) {
        EXPECT_TRUE(m == sample);
    }
}

TEST_F(StudyPicturesTest, BrokenPictureAndNoteChunksFailWithTheirText)
{
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    // For a picture the number in brackets counts the fields: name 1, description 2, a number 3,
    // size 4, bytes 5, three flags 6 to 8, year 9, month 10. The sizes are chosen near the 32-bit
    // limit: 0x3FFFFFFF characters of 4 bytes are 0xFFFFFFFC, and the 4 bytes of the count bring
    // that to 0x100000000, or 0 in 32 bits.
    const Case cases[] = {
        {"picture size beyond the chunk",
         ByteBuilder().Chunk(0x604, ByteBuilder().WString(U"p").WString(U"").I32(-1).U32(0xFFFFFFF0u).Raw("abc")),
         "Study::LoadChunkINTERNALIMAGE read error(5)"},
        {"picture name beyond the chunk", ByteBuilder().Chunk(0x604, ByteBuilder().U32(0x3FFFFFFFu).U32(65)),
         "Study::LoadChunkINTERNALIMAGE read error(1)"},
        {"picture date cut", ByteBuilder().Chunk(0x604, ByteBuilder().WString(U"p").WString(U"").I32(-1).U32(0).U8(0).U8(0).U8(1).U32(1).U16(2)),
         "Study::LoadChunkINTERNALIMAGE read error(10)"},
        {"attached file beyond the chunk", ByteBuilder().Chunk(0x610, ByteBuilder().WString(U"f").U32(0xFFFFFFF0u).Raw("ab")),
         "Study::LoadChunkATTACHEDFILES read error (4)"},
        {"attached file without length", ByteBuilder().Chunk(0x610, ByteBuilder().WString(U"f")),
         "Study::LoadChunkATTACHEDFILES read error(2)"},
        {"document without extension", ByteBuilder().Chunk(0x1900, ByteBuilder().WString(U"f")),
         "Study::LoadChunkGeometryAttachementFiles read error(2)"},
        {"note text beyond the chunk", ByteBuilder().Chunk(0x623, ByteBuilder().U8(1).U32(0).U32(0x3FFFFFFFu)),
         "Study::LoadChunkREGIONNOTES read error(4)"},
        {"note heading missing", ByteBuilder().Chunk(0x623, ByteBuilder().U8(1).U32(0).WString(U"t").U8(1).Point(0, 0, 0)
                                                        .U32(1).U32(1).U32(1).U32(1).U32(1).U32(1)),
         "Study::LoadChunkREGIONNOTES read error(13)"},
        {"planes' matrix cut", ByteBuilder().Chunk(0x4C0, ByteBuilder().I32(1).I32(1).I32(1).I32(1).F64(1)),
         "Study::LoadChunkGEOMETRY_PICTURES read error(5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        // As in the object tests, a valid chunk follows the damaged one. The cut matrix of the
        // planes shows the limit of the older form: a chunk may end after a whole matrix, but not
        // 8 bytes into one.
        const std::string file = WithEmptyModel(c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20); // the file's read buffer
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
