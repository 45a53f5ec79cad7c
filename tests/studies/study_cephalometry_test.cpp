// The cephalometric analyses kept with the X-ray pictures: written from the pictures,
// read back, older forms, broken chunks and the copy from another study.
#include "studies/study.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Cephalometry::Cephalometry;
using Vreo::Geometry::Geometry;
using Vreo::Images::InternalImage;
using Vreo::Math::Point;

namespace {

// The picture is encoded in memory, so the tests need no image files. The buffer writes into the
// byte array it was given, which must therefore outlive it.
std::vector<uint8_t> Jpeg(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The picture joins the model's list as a raw pointer, and the one returned serves only to set it
// up further. Its place in the list decides the number by which a cephalometry refers to it, so
// the order of calls matters in the tests.
InternalImage* AddPicture(Geometry& model, const std::wstring& name)
{
    const std::vector<uint8_t> bytes = Jpeg(4, 4, qRgb(10, 20, 30));
    auto* picture = new InternalImage(-1);
    // The buffer must be given its size first, because the copy below writes into existing
    // elements and does not extend them.
    picture->AllocateBuffer(bytes.size(), name, L"");
    std::copy(bytes.begin(), bytes.end(), picture->state.bytes.begin());
    picture->AddObserver(&model);
    model.pictures.push_back(picture);
    return picture;
}

// A cephalometry with every kind of element; the values follow the seed.
Cephalometry& AddCephalometry(Geometry& model, InternalImage& picture, int seed, int points)
{
    // The analysis belongs to the picture, while the model is passed in as its owner. An analysis
    // the picture already had is replaced.
    picture.cephalometry = std::make_unique<Cephalometry>(&model);
    Cephalometry& c = *picture.cephalometry;
    c.name = L"Analysis " + std::to_wstring(seed) + L" \U0001F9B7";
    c.currentPointIndex = seed + 2;
    c.useR = true;
    c.diagnosisText = L"Class II " + std::to_wstring(seed);
    // The ids start at a hundred times the seed, so seed 1 gives 100, 101 and so on, and points of
    // different analyses cannot be mistaken for each other.
    for (int i = 0; i < points; ++i) {
        Vreo::Cephalometry::CephalometryPoint p;
        p.id = seed * 100 + i;
        p.name = L"P" + std::to_wstring(i);
        p.sign = L"S";
        p.helpPicture = 3;
        p.pictureX = i;
        p.pictureY = -i;
        p.position = Point(static_cast<float>(i), 2.5f, 0);
        // Even points are placed and odd ones are not, so both states go through the file.
        p.placed = i % 2 == 0;
        // The first point gets -1 here, which also tests that a negative number survives.
        p.arg1 = i - 1;
        p.function = 4;
        p.description = L"desc";
        p.color[2] = 200;
        p.arg3 = 0.25f * static_cast<float>(i);
        // Only point 3 is a tooth point, so a caller that wants one must ask for at least four
        // points. As an odd point it starts out unplaced.
        p.toothPoint = i == 3;
        c.points.push_back(p);
    }
    // There are six lines and four functions whatever the number of points. With few points some
    // lines name points that do not exist, and they are saved all the same.
    for (int i = 0; i < 6; ++i) {
        Vreo::Cephalometry::CephalometryLine l;
        l.id = i;
        l.name = L"L" + std::to_wstring(i);
        l.p1 = i;
        l.p2 = i + 1;
        l.color[0] = 9;
        l.parallel = seed;
        l.endSecond = true;
        c.lines.push_back(l);
    }
    for (int i = 0; i < 4; ++i) {
        Vreo::Cephalometry::CephalometryFunction f;
        f.id = i;
        f.name = L"SNA";
        f.task = 2;
        f.expected = 82.0f;
        f.deviation = 3.5f;
        f.arg3 = i;
        f.angle = true;
        f.arg4 = 7 * i;
        c.functions.push_back(f);
    }
    Vreo::Cephalometry::CephalometryImage image;
    // The format with an alpha channel is chosen on purpose, as the test of the round trip checks
    // that the format comes back as well as the size.
    image.image = QImage(5, 3, QImage::Format_ARGB32);
    image.image.fill(qRgb(200, 10, 10));
    c.images.push_back(image);
    Vreo::Cephalometry::CephalometryContour contour;
    // Only the middle one of the three points gets a position, so a reader that mixed up their
    // order would be noticed.
    contour.points.resize(3);
    contour.points[1].position = Point(1, 2, 3);
    contour.ringCentre = Point(4, 5, 6);
    contour.transform.m[12] = 7.0;
    c.contours.push_back(contour);
    Vreo::Cephalometry::CephalometryHelpLine help;
    help.firstEnd = true;
    help.second = Point(8, 9, 10);
    help.text = L"help";
    c.helpLines.push_back(help);
    return c;
}

// The ids come in file order, so a test can check the sequence as well as the count. The chunk
// with the diagnosis texts counts as a cephalometry chunk, while the picture's own chunk does not.
std::vector<uint32_t> CephalometryIds(const std::string& file)
{
    std::vector<uint32_t> ids;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(file).chunks) {
        if (Study::IsCephalometryChunk(chunk.id)) {
            ids.push_back(chunk.id);
        }
    }
    return ids;
}

// The class adds nothing to the shared fixture. It gives these tests a suite name of their own,
// with loading, saving and the message log inherited.
class StudyCephalometryTest : public StudyTest::StudyFileTest
{
};

// The two models are filled unevenly: one picture against three, and an unanalysed picture in
// front of the analysed ones. This way a picture's number in the file differs from its place in
// its model, and using one for the other fails.
TEST_F(StudyCephalometryTest, CephalometriesComeBackOnTheirPicturesInEveryModel)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 1);
    Geometry& first = *study->GetModels()[0];
    Geometry& second = *study->GetModels()[1];
    AddCephalometry(first, *AddPicture(first, L"ceph"), 1, 20);
    AddPicture(second, L"photo");
    // The text is emptied so that the second model has one analysis without a diagnosis text and
    // one with it.
    AddCephalometry(second, *AddPicture(second, L"ceph 2"), 2, 2).diagnosisText.clear();
    AddCephalometry(second, *AddPicture(second, L"ceph 3"), 3, 1);
    // Reading a cephalometry makes its picture the model's X-ray picture.
    second.parameters.sideXRayIndex = 3;
    const std::string saved = Save(*study, "saved.qzt");

    // The first model: 1 + 20 + 6 + 4 chunks, then the picture, contour and help line,
    // in list order; the diagnosis texts end each model section.
    std::vector<uint32_t> expected = {0x1101};
    expected.insert(expected.end(), 20, 0x1202);
    expected.insert(expected.end(), 6, 0x1301);
    expected.insert(expected.end(), 4, 0x1401);
    expected.insert(expected.end(), {0x1500, 0x1551, 0x1560});
    std::vector<uint32_t> ids = CephalometryIds(saved);
    // The second model: 1 + 2 + 6 + 4 + 3 and 1 + 1 + 6 + 4 + 3 chunks.
    ASSERT_EQ(expected.size() + 1 + 16 + 15 + 1, ids.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), ids.begin()));
    EXPECT_EQ(0x2504u, ids[expected.size()]);
    EXPECT_EQ(0x2504u, ids.back());
    const std::vector<std::string> heads = Payloads(saved, 0x1101);
    // Each analysis has one head chunk, and the assertion protects the indexing that follows.
    ASSERT_EQ(3u, heads.size());
    // Picture numbers as the reader resolves them: across the models in list order.
    EXPECT_EQ(0, heads[0][0]);
    // The number is stored with its lowest byte first, so for these small numbers the first byte
    // is enough. The first model has one picture and the second starts with a photo, which makes
    // this one number 2.
    EXPECT_EQ(2, heads[1][0]);
    EXPECT_EQ(3, heads[2][0]);
    const std::vector<std::string> diagnoses = Payloads(saved, 0x2504);
    ASSERT_EQ(2u, diagnoses.size());
    // The second model's text: one entry, its picture at position 2 of that model.
    EXPECT_EQ(ByteBuilder().U32(1).U32(2).WString(U"Class II 3").Str(), diagnoses[1]);

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& a = *back->GetModels()[0];
    const Geometry& b = *back->GetModels()[1];
    ASSERT_EQ(1u, a.pictures.size());
    ASSERT_EQ(3u, b.pictures.size());
    ASSERT_NE(nullptr, a.pictures[0]->cephalometry);
    // The photo had no analysis and must not receive one from its neighbours.
    EXPECT_EQ(nullptr, b.pictures[0]->cephalometry);
    ASSERT_NE(nullptr, b.pictures[1]->cephalometry);
    ASSERT_NE(nullptr, b.pictures[2]->cephalometry);
    const Cephalometry& c = *a.pictures[0]->cephalometry;
    // The owner has to be the model of the loaded study, not a leftover from the saved one, which
    // still exists at this point.
    EXPECT_EQ(&a, c.owner);
    EXPECT_EQ(L"Analysis 1 \U0001F9B7", c.name);
    EXPECT_EQ(3, c.currentPointIndex);
    EXPECT_TRUE(c.useR);
    EXPECT_EQ(L"Class II 1", c.diagnosisText);
    ASSERT_EQ(20u, c.points.size());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(100 + i, c.points[i].id);
        EXPECT_EQ(L"P" + std::to_wstring(i), c.points[i].name);
        EXPECT_EQ(i % 2 == 0, c.points[i].placed);
        EXPECT_EQ(0.25f * i, c.points[i].arg3);
    }
    EXPECT_EQ(200, c.points[5].color[2]);
    EXPECT_TRUE(c.points[3].toothPoint);
    ASSERT_EQ(6u, c.lines.size());
    EXPECT_EQ(L"L5", c.lines[5].name);
    EXPECT_EQ(6, c.lines[5].p2);
    EXPECT_TRUE(c.lines[5].endSecond);
    ASSERT_EQ(4u, c.functions.size());
    // The last function has index 3, and 7 * 3 = 21.
    EXPECT_EQ(21, c.functions[3].arg4);
    EXPECT_EQ(3.5f, c.functions[3].deviation);
    ASSERT_EQ(1u, c.images.size());
    EXPECT_EQ(QSize(5, 3), c.images[0].image.size());
    EXPECT_EQ(QImage::Format_ARGB32, c.images[0].image.format());
    ASSERT_EQ(1u, c.contours.size());
    EXPECT_TRUE(c.contours[0].points[1].position == Point(1, 2, 3));
    EXPECT_EQ(7.0, c.contours[0].transform.m[12]);
    ASSERT_EQ(1u, c.helpLines.size());
    EXPECT_EQ(L"help", c.helpLines[0].text);
    EXPECT_TRUE(c.helpLines[0].second == Point(8, 9, 10));
    EXPECT_EQ(L"Analysis 2 \U0001F9B7", b.pictures[1]->cephalometry->name);
    EXPECT_EQ(&b, b.pictures[1]->cephalometry->owner);
    // An analysis without an entry in the diagnosis chunk keeps an empty text, and the text of the
    // next picture must not slip into its place.
    EXPECT_TRUE(b.pictures[1]->cephalometry->diagnosisText.empty());
    EXPECT_EQ(L"Class II 3", b.pictures[2]->cephalometry->diagnosisText);

    // The pictures keep their encoded bytes: the second save is the first one.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// The X-ray picture a model names is kept on reading, analysed or not; a
// model that names none takes its analysed picture.
TEST_F(StudyCephalometryTest, TheChosenXRayPictureStaysChosen)
{
    const struct
    {
        int32_t chosen;
        int32_t read;
    } cases[] = {{1, 1}, {0, 0}, {-1, 0}};
    // In each round the analysed picture is number 0 and the plain one number 1. Choosing 1 shows
    // that reading the analysis does not override the choice, and -1 falls back to picture 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
        Geometry& model = *study->GetModels()[0];
        AddCephalometry(model, *AddPicture(model, L"ceph"), 1, 2);
        AddPicture(model, L"xray");
        model.parameters.sideXRayIndex = c.chosen;
        std::unique_ptr<Study> back = Load(Save(*study, "chosen.qzt"));
        const Geometry& read = *back->GetModels()[0];
        EXPECT_EQ(c.read, read.parameters.sideXRayIndex);
        ASSERT_EQ(2u, read.pictures.size());
        // The choice must not affect where the analysis belongs: it stays on the first picture in
        // all three rounds.
        EXPECT_NE(nullptr, read.pictures[0]->cephalometry);
    }
}

TEST_F(StudyCephalometryTest, APlacedToothPointComesBackUnplaced)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels()[0];
    // Four points are the fewest that include the tooth point at index 3.
    Cephalometry& c = AddCephalometry(model, *AddPicture(model, L"ceph"), 1, 4);
    c.points[3].placed = true; // the tooth point
    // The position is set to make the point a complete, placed one, so its return as unplaced is
    // due to the file and not to a half-filled point.
    c.points[3].toothPosition.point = Point(1, 2, 3);
    model.parameters.sideXRayIndex = 0;
    std::unique_ptr<Study> back = Load(Save(*study, "tooth.qzt"));
    ASSERT_NE(nullptr, back);
    const Cephalometry& read = *back->GetModels()[0]->pictures[0]->cephalometry;
    ASSERT_EQ(4u, read.points.size());
    // The file keeps no position on the model for it: it is picked again.
    EXPECT_TRUE(read.points[3].toothPoint);
    EXPECT_FALSE(read.points[3].placed);
    // Point 2 is an ordinary point and was placed, so only the tooth point loses its state.
    EXPECT_TRUE(read.points[2].placed);
}

TEST_F(StudyCephalometryTest, OlderFormsKeepTheDefaultsOfANewElement)
{
    const std::vector<uint8_t> jpeg = Jpeg(6, 2, qRgb(1, 2, 3));
    // An old contour is a count followed by its points, each with two numbers and a position. It
    // has no ring centre and no matrix.
    ByteBuilder softTissue = ByteBuilder().U32(2);
    for (int i = 0; i < 2; ++i) {
        // The numbers 77 and 88 stand where the face index and the object id are. Being non-zero,
        // they would show up if the reader kept them.
        softTissue.U32(77).U32(88).Point(1, 2, static_cast<float>(i));
    }
    // A saved study supplies a picture chunk in the form the reader expects, so the hand-written
    // part can be limited to the old cephalometry chunks.
    std::unique_ptr<Study> probe = StudyTest::SampleStudy(1, 1);
    AddPicture(*probe->GetModels()[0], L"x");
    const std::string base = Save(*probe, "base.qzt");
    // The picture's own chunk, taken from a saved study, then the old forms.
    const std::string picture = ByteBuilder().Chunk(0x604, ByteBuilder().Raw(Payloads(base, 0x604).at(0))).Str();
    ByteBuilder chunks;
    // The order matters: the picture must come before the head that names it by number, and the
    // head before its elements. The second diagnosis chunk first names picture 5, which does not
    // exist, and then picture 0. An empty diagnosis chunk before it is accepted too.
    chunks.Raw(picture)
        .Chunk(0x1100, ByteBuilder().U32(0).WString(U"old").U32(0xFFFFFFFF))
        .Chunk(0x1200, ByteBuilder()
                           .U32(5)
                           .WString(U"N")
                           .WString(U"Sn")
                           .U32(1)
                           .U32(2)
                           .U32(3)
                           .Point(4, 5, 6)
                           .U8(1)
                           .U32(7)
                           .U32(8))
        .Chunk(0x1300, ByteBuilder().U32(1).WString(U"line").WString(U"").U32(2).U32(3))
        .Chunk(0x1400, ByteBuilder().U32(1).WString(U"f").WString(U"").U32(2).F32(1).F32(2).U32(3).U32(4).U32(5).U8(1))
        .Chunk(0x1550, softTissue)
        .Chunk(0x1500, ByteBuilder().U32(5).Raw("nojpg"))
        .Chunk(0x1500, ByteBuilder().U32(static_cast<uint32_t>(jpeg.size())).Raw(std::string(jpeg.begin(), jpeg.end())))
        .Chunk(0x2504, ByteBuilder())
        .Chunk(0x2504, ByteBuilder().U32(2).U32(5).WString(U"nowhere").U32(0).WString(U"found"));
    std::unique_ptr<Study> study = Load(WithModel(chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(1u, model.pictures.size());
    ASSERT_NE(nullptr, model.pictures[0]->cephalometry);
    const Cephalometry& c = *model.pictures[0]->cephalometry;
    // Nothing in the file chooses an X-ray picture, so the analysed one, number 0, is taken.
    EXPECT_EQ(0, model.parameters.sideXRayIndex);
    EXPECT_EQ(L"old", c.name);
    // The head holds 0xFFFFFFFF, which is -1 when read as a signed number.
    EXPECT_EQ(-1, c.currentPointIndex);
    EXPECT_FALSE(c.useR);
    ASSERT_EQ(1u, c.points.size());
    const Vreo::Cephalometry::CephalometryPoint& p = c.points[0];
    EXPECT_EQ(L"Sn", p.sign);
    // This is the last number the old point form holds. The members checked below it are not in
    // the chunk and show what a new point starts with.
    EXPECT_EQ(8, p.arg2);
    EXPECT_EQ(0, p.function);
    EXPECT_TRUE(p.description.empty());
    EXPECT_EQ(0, p.color[0]);
    EXPECT_EQ(255, p.color[1]);
    EXPECT_EQ(0, p.color[2]);
    EXPECT_TRUE(p.showIt);
    ASSERT_EQ(1u, c.lines.size());
    EXPECT_EQ(0, c.lines[0].color[1]);
    EXPECT_EQ(255, c.lines[0].color[2]); // a line's default colour
    EXPECT_EQ(0, c.lines[0].parallel);
    EXPECT_FALSE(c.lines[0].endFirst);
    EXPECT_TRUE(c.lines[0].showIt);
    ASSERT_EQ(1u, c.functions.size());
    EXPECT_EQ(5, c.functions[0].arg3);
    EXPECT_EQ(0, c.functions[0].arg4);
    ASSERT_EQ(1u, c.contours.size());
    ASSERT_EQ(2u, c.contours[0].points.size());
    // Face index and object id are not taken from the file.
    EXPECT_EQ(0u, c.contours[0].points[1].faceIndex);
    EXPECT_EQ(0u, c.contours[0].points[1].objectId);
    // The second point was written with z = 1, its loop index, so its place after the two unused
    // numbers was read correctly.
    EXPECT_EQ(1.0f, c.contours[0].points[1].position.z);
    // A picture that does not decode still keeps its place in the list, and the one after it is
    // read as usual.
    ASSERT_EQ(2u, c.images.size());
    EXPECT_TRUE(c.images[0].image.isNull()); // does not decode
    EXPECT_EQ(QSize(6, 2), c.images[1].image.size());
    // The entry of a picture that is not there is dropped; the next one is read.
    EXPECT_EQ(L"found", c.diagnosisText);

    // Written back in the newest forms, the undecodable picture as it was.
    const std::string resaved = Save(*study, "resaved.qzt");
    const std::vector<std::string> images = Payloads(resaved, 0x1500);
    // Both pictures are written, so a failed decoding does not lose data when the study is saved
    // again.
    ASSERT_EQ(2u, images.size());
    EXPECT_EQ(ByteBuilder().U32(5).Raw("nojpg").Str(), images[0]);
    // The stored picture is its encoded bytes behind a four-byte size. Equal length shows that it
    // was not encoded anew with another result.
    EXPECT_EQ(jpeg.size() + 4, images[1].size());
    EXPECT_EQ(1u, Payloads(resaved, 0x1202).size());
    EXPECT_EQ(1u, Payloads(resaved, 0x1551).size());
}

TEST_F(StudyCephalometryTest, AStrippedSaveLeavesTheCephalometryOut)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    AddCephalometry(model, *AddPicture(model, L"ceph"), 1, 3);
    // The accessor returns a reference, so the flag is switched by assignment. It is reset below
    // to show that the analysis was left out of the file only and is still in the study.
    study->StrippedSaveFlag() = true;
    EXPECT_TRUE(CephalometryIds(Save(*study, "stripped.qzt")).empty());
    study->StrippedSaveFlag() = false;
    // One head, three points, six lines, four functions, the picture, contour and help line, and
    // the diagnosis chunk make 18.
    EXPECT_EQ(1u + 3 + 6 + 4 + 3 + 1, CephalometryIds(Save(*study, "full.qzt")).size());
}

TEST_F(StudyCephalometryTest, BrokenChunksFailWithTheirTextsAndBoundedMemory)
{
    std::unique_ptr<Study> probe = StudyTest::SampleStudy(1, 1);
    AddPicture(*probe->GetModels()[0], L"x");
    const std::string base = Save(*probe, "base.qzt");
    // The broken cases need a valid picture number 0, or a head would be skipped before its
    // elements were looked at.
    const ByteBuilder picture = ByteBuilder().Chunk(0x604, ByteBuilder().Raw(Payloads(base, 0x604).at(0)));
    // A complete head for picture 0 with the name "c". The element cases start with it, so that
    // they fail in their own chunk and not for want of a cephalometry.
    const ByteBuilder head = ByteBuilder().Chunk(0x1101, ByteBuilder().U32(0).WString(U"c").U32(0).U8(0));
    struct Case
    {
        const char* name;
        ByteBuilder chunks;
        const char* text; // null: fails without a text
    };
    // Each chunk ends just before the field whose error text is expected, or gives a count far
    // larger than the bytes behind it. An element without a head must fail too, but has no text to
    // check.
    const std::vector<Case> cases = {
        {"head name", ByteBuilder().Chunk(0x1101, ByteBuilder().U32(0).U32(9)), "Study::LoadChunkCEPHALOMETRY read error(1)"},
        {"head flag", ByteBuilder().Chunk(0x1101, ByteBuilder().U32(0).WString(U"").U32(0)),
         "Study::LoadChunkCEPHALOMETRY read Accept error(3)"},
        {"point before any cephalometry", ByteBuilder().Chunk(0x1202, ByteBuilder().U32(1)), nullptr},
        {"point colour", ByteBuilder().Raw(head).Chunk(0x1202, ByteBuilder()
                                                                 .U32(1)
                                                                 .WString(U"")
                                                                 .WString(U"")
                                                                 .U32(0)
                                                                 .U32(0)
                                                                 .U32(0)
                                                                 .Point(0, 0, 0)
                                                                 .U8(0)
                                                                 .U32(0)
                                                                 .U32(0)
                                                                 .U32(0)
                                                                 .WString(U"")
                                                                 .U32(0)),
         "Study::LoadChunkCEFALOMETRYPOINT read error(8)"},
        {"line points", ByteBuilder().Raw(head).Chunk(0x1301, ByteBuilder().U32(1).WString(U"").WString(U"").U32(2)),
         "Study::LoadChunkCEFALOMETRYPOINT read error(4)"},
        {"function sign", ByteBuilder().Raw(head).Chunk(0x1401, ByteBuilder().U32(1).WString(U"")),
         "Study::LoadChunkCEFALOMETRYPOINT read error(3)"},
        // Counts beyond the chunk fail before anything grows.
        {"picture size", ByteBuilder().Raw(head).Chunk(0x1500, ByteBuilder().U32(0xFFFFFFF0).U32(0)),
         "Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)"},
        {"soft tissue count", ByteBuilder().Raw(head).Chunk(0x1551, ByteBuilder().U32(0x7FFFFFFF).U32(0)),
         "Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(1)"},
        {"soft tissue matrix", ByteBuilder().Raw(head).Chunk(0x1551, ByteBuilder().U32(0).Point(0, 0, 0).F64(1)),
         "Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(6)"},
        {"help line end", ByteBuilder().Raw(head).Chunk(0x1560, ByteBuilder().U8(1).Point(0, 0, 0).U8(1).F32(1)),
         "Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)"},
        {"diagnosis count", ByteBuilder().Raw(head).Chunk(0x2504, ByteBuilder().U32(0x7FFFFFFF).U32(0)),
         "Study::LoadCephalometryDiagnosisField read error(1)"},
        {"diagnosis reference", ByteBuilder().Raw(head).Chunk(0x2504, ByteBuilder().U32(2).U32(0).WString(U"abc").U16(0)),
         "Study::LoadCephalometryDiagnosisField read error(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        // Another chunk follows the broken one, so a read past the end would find bytes instead of
        // the end of the file. The failure must therefore come from the chunk's own length.
        const std::string file = WithModel(ByteBuilder().Raw(picture).Raw(c.chunks).Chunk(0x202, ByteBuilder().U32(1)));
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20); // the read buffer of the file
        if (c.text != nullptr) {
            // The text must appear exactly once, so a failure reported again on the way out would
            // also be noticed.
            EXPECT_EQ(1, m_log.Count(c.text));
        }
    }
    // A picture number beyond the pictures: the cephalometry is skipped, and so are the
    // elements that follow it.
    m_log.Clear();
    std::unique_ptr<Study> study = Load(WithModel(ByteBuilder().Raw(picture).Chunk(
        0x1101, ByteBuilder().U32(7).WString(U"c").U32(0).U8(0))));
    // A bad number is no error for the file: it loads, the existing picture stays without an
    // analysis, and a message names the number.
    EXPECT_EQ(nullptr, study->GetModels().front()->pictures.at(0)->cephalometry);
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkCEPHALOMETRY no picture 7: the cephalometry is skipped"));
}

// The receiving study starts with a picture and a note of its own, so the test can tell replacing
// from adding.
TEST_F(StudyCephalometryTest, CopyFromStudyTakesThePicturesAndRecordsOfTheOther)
{
    std::unique_ptr<Study> mine = StudyTest::SampleStudy(1, 1);
    std::unique_ptr<Study> other = StudyTest::SampleStudy(1, 1);
    Geometry& here = *mine->GetModels().front();
    Geometry& there = *other->GetModels().front();
    AddPicture(here, L"old");
    // The old note has key 3 and the new one key 1. If the notes were merged, both would be there
    // afterwards.
    here.regions[3].text = L"old note";
    AddPicture(there, L"a");
    AddCephalometry(there, *AddPicture(there, L"b"), 5, 4);
    there.parameters.sideXRayIndex = 1;
    there.regions[1].text = L"note";
    other->GetPersonalInformation()->name = L"Ada";
    mine->CopyFromStudy(*other, true);

    ASSERT_EQ(2u, here.pictures.size());
    EXPECT_EQ(L"a", here.pictures[0]->GetName());
    EXPECT_EQ(nullptr, here.pictures[0]->cephalometry);
    ASSERT_NE(nullptr, here.pictures[1]->cephalometry);
    // Each study needs its own picture object, since a shared pointer would let changes in one
    // study reach the other.
    EXPECT_NE(there.pictures[1], here.pictures[1]); // a new copy
    // The copied analysis must point to the model that received it. The old owner would tie it to
    // a study that may be gone before this one.
    EXPECT_EQ(&here, here.pictures[1]->cephalometry->owner);
    EXPECT_EQ(4u, here.pictures[1]->cephalometry->points.size());
    EXPECT_EQ(1, here.parameters.sideXRayIndex);
    // One note is left, so the receiving model's own note was removed and not kept beside the
    // copied one.
    EXPECT_EQ(1u, here.regions.size());
    EXPECT_EQ(L"note", here.regions.at(1).text);
    EXPECT_EQ(L"Ada", mine->GetPersonalInformation()->name);
    EXPECT_EQ(1u, there.pictures[1]->cephalometry->contours.size()); // the other keeps its own
}

} // namespace
