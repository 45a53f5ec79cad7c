// The brackets, motion appliances, attachment brackets, brackets-on-wires state,
// attachment flags, photo overlay and picture masks of a model in the study file.
#include "studies/study.h"

#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Brackets::Bracket;
using Vreo::Brackets::BracketSettings;
using Vreo::Geometry::Geometry;
using Vreo::Math::Point;

namespace {

// Exact comparison without a tolerance. The points checked with it have small whole-number
// coordinates, which a float holds exactly, so a value that passed through the file unchanged
// compares equal.
bool Same(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Offsets in the settings block (empty catalogue texts) where the fields begin.
constexpr size_t kRow9 = 26;
// Each stored point takes 20 bytes: three floats and two 32-bit integers. The four placement
// points begin at 26, so this offset is 26 + 4 * 20 = 106.
constexpr size_t kRow10 = 106;
// From 106: four reference points (80), four flags (4), four floats (16), four bytes (4), a float
// with the lab point (24) and two sets of four frame points (160) give 394.
constexpr size_t kRow24 = 394;
constexpr size_t kRow25 = 434;
// The two axis points end at 434. Two byte-and-integer pairs add 10 and the two empty texts 4
// bytes each, which gives 452. A text with characters would move this and all later offsets.
constexpr size_t kRow31 = 452;
constexpr size_t kRow33 = 460;
constexpr size_t kRow34 = 461;
// The last six points take 13 bytes each, a point and a flag byte, so 461 + 6 * 13 = 539.
// BrokenChunksFailWithTheirText checks this against a built block before it uses the offsets to
// cut one.
constexpr size_t kBlockSize = 539;

// Rows 1 to 34 laid out by hand with distinct values; `rows` 30, 31, 32 or 34 ends the
// block there, `withRows5to9` false gives the oldest form.
ByteBuilder SettingsBlock(int rows, bool withRows5to9, uint8_t accepted = 1, uint8_t afterMode = 0,
                          uint8_t axisComputed = 0, bool zeroReference = false)
{
    // The order of the calls below is the file layout, so a field added, removed or resized here
    // shifts the kRow offsets too. Without rows 5 to 9 the block is 1 + 12 + 80 = 93 bytes
    // shorter.
    ByteBuilder b;
    b.I32(7).I32(12).I32(2).U8(accepted);
    if (withRows5to9) {
        b.U8(afterMode).F32(11.5f).F32(-12.5f).F32(0.3f);
        for (int i = 0; i < 4; ++i) {
            b.Point(1.0f + i, 0, 0).I32(0x1100).I32(i); // placement points
        }
    }
    for (int i = 0; i < 4; ++i) {
        // Only reference point 2 becomes (0, 0, 0), the others keep 2, 3 and 5. A reader that
        // cleared just the zero point would therefore leave visible values in its neighbours.
        const float v = zeroReference && i == 2 ? 0.0f : 2.0f + i;
        b.Point(v, v, v).I32(0x1200).I32(10 + i); // reference points
    }
    b.U8(1).U8(1).U8(0).U8(1);                      // reference set flags
    // The order is param2, param1, param3, angle, not the numeric order of the names: the 0.5
    // written first is the value the tests expect in param2.
    b.F32(0.5f).F32(0.1f).F32(1.5f).F32(17.0f);    // lab values 1-3, angulation
    b.U8(1).U8(1).U8(0).U8(9);                      // used, fitted, placed, lab flag byte
    b.F32(4.25f).Point(5, 6, 7).I32(1).I32(2);     // lab value 4, lab point
    for (int i = 0; i < 4; ++i) {
        b.Point(10.0f + i, 0, 0).I32(3).I32(4); // frame point set 1
    }
    for (int i = 0; i < 4; ++i) {
        // The x values are 20, 22, 24 and 26. The midpoints of the two pairs are then 21 and 25,
        // which no stored point has, so a derived point can't be mistaken for a copied one.
        b.Point(20.0f + 2 * i, 2, 0).I32(5).I32(6); // frame point set 2
    }
    b.Point(1, 2, 3).I32(7).I32(8).Point(4, 5, 6).I32(9).I32(10); // axis points
    b.U8(1).U32(0xDEAD).U8(1).U32(0xBEEF);                        // rows 25-28
    b.WString(U"").WString(U"");
    if (rows >= 31) {
        b.F32(2.5f);
    }
    if (rows >= 32) {
        b.F32(33.0f);
    }
    if (rows >= 34) {
        b.U8(axisComputed);
        // The first two of these points are read as the derived points and the other four as the
        // tooth points, so x = 30 lands in derivedPoints[0] and x = 35 in toothPoints[3].
        for (int i = 0; i < 6; ++i) {
            b.Point(30.0f + i, 0, 0).U8(1);
        }
    }
    return b;
}

// A tooth's chunk is the tooth number followed by the settings block. Attachment chunks don't use
// this helper: they begin with a record count and put an object code before each block.
ByteBuilder ToothChunk(uint32_t tooth, const ByteBuilder& block)
{
    return ByteBuilder().U32(tooth).Raw(block);
}

// Sets values that differ from field to field, so that swapped fields show up in a comparison. The
// seed goes into one value and several points and tells which record a loaded one came from: seed
// 12 gives valueAroundSagittal 13.5, and a placement x of 5 means the bracket of tooth 5.
void FillSettings(BracketSettings& s, float seed)
{
    s.libraryId = 3;
    s.bracketNr = 12;
    s.torkIndex = 1;
    s.accepted = true;
    s.afterMode = true;
    s.valueAroundSagittal = 1.5f + seed;
    s.valueAroundAxial = -2.5f;
    s.offset = 0.75f;
    for (int i = 0; i < 4; ++i) {
        s.placementPoints[i].point = Point(seed, static_cast<float>(i), 1);
        s.placementPoints[i].objectType = 0x1500;
        s.referenceEntries[i].point = Point(1.0f + i, 2, 3);
        s.referenceEntries[i].objectType = 0x1500;
        s.referenceEntries[i].faceIndex = 40 + i;
        // Entry 1 alone is unset while its point is still filled in, so the flag has to come from
        // the file and can't be worked out from the point.
        s.referenceSet[i] = i != 1;
        s.framePoints[i].point = Point(2, static_cast<float>(i), seed);
        s.labPoints[i].point = Point(3, static_cast<float>(i), seed);
        s.labPoints[i].faceIndex = i;
        s.toothPoints[i].point = Point(4, static_cast<float>(i), 0);
        s.toothPointSet[i] = i % 2 == 0;
    }
    s.param2 = 0.4f;
    s.param1 = 0.2f;
    s.param3 = 2.0f;
    s.angle = -8.0f;
    s.used = true;
    s.fitted = true;
    s.placed = true;
    s.spareFlag = 5;
    s.wireValue = 6.5f;
    s.wirePoint.point = Point(7, 8, 9);
    s.wirePoint.faceIndex = 99;
    s.axisPoints[0].point = Point(1, 1, 1);
    s.axisPoints[1].point = Point(2, 2, 2);
    s.axisPoints[1].objectType = 0x1500;
    s.axisReversed = true;
    s.labInteger = 55;
    s.labFlag = true;
    s.labWord = 66;
    s.text1 = L"Cat";
    s.distanceToPrevious = 3.25f;
    s.afterModeAngle = 12.0f;
    // Marks the axis as computed, which makes the load keep the derived points set below. With
    // false it would work them out from the second set of frame points, as the older forms need.
    s.axisReady = true;
    s.derivedPoints[0].point = Point(5, 5, 5);
    s.derivedPoints[1].point = Point(6, 6, 6);
    s.frontAxisFlags[1] = true;
    s.shiftX = 0.125f;
    s.shiftY = -0.5f;
}

// The tests approach the same readers from two sides. One saves a filled model and loads it again,
// the others load chunks laid out byte by byte, which reaches old versions, short payloads and
// false counts that a save doesn't produce. Results are checked in the model and, for what is
// refused or passed over, in the log.
class StudyBracketsTest : public StudyTest::StudyFileTest
{
};

TEST_F(StudyBracketsTest, AppliancesComeBackFromASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 2);
    Geometry& model = *study->GetModels().front();
    const int32_t toothCode = Geometry::GetObjectTypeOfTooth(12);
    Vreo::Geometry::GeometryObject* tooth = DocumentTest::AddObject(model, toothCode);
    // An attachment's code is negative and holds its tooth's code in all digits but the last: a
    // tooth code of 100 would give -1001 for number 1 and -1002 for number 2.
    const int32_t attachmentCode = -(10 * toothCode) - 1;
    Vreo::Geometry::GeometryObject* attachment = DocumentTest::AddObject(model, attachmentCode);
    attachment->SetReferenceObject(attachmentCode, tooth);
    attachment->GetState().attachmentKind = 2;
    for (int32_t key : {5, 12}) {
        Bracket bracket;
        FillSettings(bracket.settings, static_cast<float>(key));
        model.brackets[key] = bracket;
    }
    // The attachment on this tooth is set to accepted further down. The two disagree on purpose,
    // so the load shows which of them decides.
    model.brackets[12].settings.accepted = false;
    // Its seed of 50 differs from the 5 of the bracket on the same tooth. If these settings
    // reached the file, the loaded placement point would have x = 50 instead of 5.
    auto* motion = new Vreo::Brackets::Motion(&model, 5, 0);
    FillSettings(motion->settings, 50.0f);
    motion->motionType = 2;
    motion->rightSide = 0;
    motion->armAngle = -30.0f;
    motion->armTilt = 4.0f;
    model.motions[5] = motion;
    model.motions[6] = new Vreo::Brackets::Motion(&model, 6, 0); // no first molar
    Bracket& embedded = attachment->GetState().attachmentRecord;
    FillSettings(embedded.settings, 70.0f);
    // The last character lies outside the 16-bit range. It is one unit in the file but two where
    // wchar_t has 16 bits, so this text also tests the conversion.
    embedded.settings.text2 = L"Knopf \U0001F9B7";
    embedded.settings.accepted = true;
    embedded.storedLingual = true;
    embedded.independent = true;
    model.parameters.collisionCheckPending = true;
    model.parameters.bracketsOnWires = true;
    Vreo::Geometry::GeometryParameters::PicturePlane& overlay = model.parameters.segmentationPicturePlane;
    model.parameters.attachmentKindDisabled[1] = true;
    overlay.pictureIndex = 0;
    overlay.position[2] = -3.0f;
    overlay.angle = 15.0f;
    overlay.scale = 1.03f;
    overlay.opacity = 40;
    overlay.tilt = true;
    const std::string saved = Save(*study, "saved.qzt");

    std::vector<uint32_t> ours;
    for (uint32_t id : StudyTest::ValidateStudyFraming(saved).Ids()) {
        // The filter includes 0x1D60 although none is expected: a motion chunk written by mistake
        // then appears in the list and fails the comparison below. Each bracket's 0x1021 is
        // followed directly by its 0x1800.
        if (id == 0x1021 || id == 0x1800 || id == 0x1D60 || id == 0x1810 || id == 0x2511 || id == 0x2506
            || id == 0x2000) {
            ours.push_back(id);
        }
    }
    // No motion chunk: the motion records are not written.
    EXPECT_EQ(std::vector<uint32_t>({0x1021, 0x1800, 0x1021, 0x1800, 0x1810, 0x2000, 0x2511, 0x2506}), ours);
    // 535 is the tooth number (4) and the block without its two texts (531). "Cat" takes 16, a
    // 4-byte length and three 4-byte units, and the empty second text takes 4, together 555.
    EXPECT_EQ(535u + 16 + 4, Payloads(saved, 0x1021).front().size());
    // The first 4 bytes are the record count. 537 is the object code (4), the block without texts
    // (531) and the two flag bytes after it. "Cat" takes 16, and the second text a length of 4
    // plus seven units, since the symbol counts as one.
    EXPECT_EQ(4u + 537 + 16 + 4 + 4 * 7, Payloads(saved, 0x2511).front().size()); // texts stored in 32-bit units
    // Two flag bytes, the picture index, five floats and the opacity make 30 bytes. The picture
    // count, zero here, adds 4, and the two closing flag bytes bring it to 36.
    EXPECT_EQ(36u, Payloads(saved, 0x2506).front().size());

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    ASSERT_EQ(2u, read.brackets.size());
    const BracketSettings& s = read.brackets.at(12).settings;
    EXPECT_EQ(3, s.libraryId);
    EXPECT_EQ(12, s.bracketNr);
    EXPECT_EQ(1, s.torkIndex);
    EXPECT_FALSE(s.accepted);
    EXPECT_TRUE(s.afterMode);
    EXPECT_EQ(13.5f, s.valueAroundSagittal);
    EXPECT_EQ(-2.5f, s.valueAroundAxial);
    EXPECT_EQ(0.75f, s.offset);
    EXPECT_TRUE(Same(Point(12, 3, 1), s.placementPoints[3].point));
    EXPECT_EQ(0x1500, s.placementPoints[3].objectType);
    EXPECT_TRUE(Same(Point(4, 2, 3), s.referenceEntries[3].point));
    EXPECT_EQ(43, s.referenceEntries[3].faceIndex);
    EXPECT_FALSE(s.referenceSet[1]);
    EXPECT_EQ(0.4f, s.param2);
    EXPECT_EQ(2.0f, s.param3);
    EXPECT_EQ(-8.0f, s.angle);
    EXPECT_EQ(5, s.spareFlag);
    EXPECT_EQ(6.5f, s.wireValue);
    EXPECT_EQ(99, s.wirePoint.faceIndex);
    EXPECT_TRUE(Same(Point(3, 2, 12), s.labPoints[2].point));
    EXPECT_EQ(0x1500, s.axisPoints[1].objectType);
    EXPECT_TRUE(s.axisReversed);
    EXPECT_EQ(55u, s.labInteger);
    EXPECT_EQ(66u, s.labWord);
    EXPECT_TRUE(s.text1.empty()); // the texts of a tooth's bracket are not kept
    EXPECT_EQ(3.25f, s.distanceToPrevious);
    EXPECT_EQ(12.0f, s.afterModeAngle);
    EXPECT_TRUE(Same(Point(5, 5, 5), s.derivedPoints[0].point)); // the axis was computed: kept
    EXPECT_TRUE(s.frontAxisFlags[1]);
    EXPECT_TRUE(Same(Point(4, 3, 0), s.toothPoints[3].point));
    EXPECT_FALSE(s.toothPointSet[3]);
    EXPECT_EQ(0.125f, s.shiftX);
    EXPECT_EQ(-0.5f, s.shiftY);
    // After mode, not accepted: X and Y shown, Z and the after-mode axes too.
    EXPECT_TRUE(s.showXAxis && s.showYAxis && s.showZAxis && s.showSagittalRing);

    // The first molar's motion record comes back from its bracket chunk: the bracket's
    // points, the motion record's own values as a new record has them.
    ASSERT_EQ(1u, read.motions.size());
    const Vreo::Brackets::Motion& m = *read.motions.at(5);
    // Comparing with a newly built record keeps these checks valid if the defaults change. The
    // saved motion record had other values put in, such as an arm angle of -30, which must not
    // come back.
    const Vreo::Brackets::Motion fresh(nullptr, 5, 0);
    EXPECT_EQ(fresh.motionType, m.motionType);
    EXPECT_EQ(fresh.rightSide, m.rightSide);
    EXPECT_EQ(fresh.upperJaw, m.upperJaw);
    EXPECT_EQ(fresh.armAngle, m.armAngle);
    EXPECT_EQ(fresh.armTilt, m.armTilt);
    // The points come from the bracket with seed 5, but the library, bracket number and distance
    // below are back at their starting values: only part of the bracket's settings goes into the
    // motion record.
    EXPECT_EQ(5.0f, m.settings.placementPoints[0].point.x);
    EXPECT_EQ(0, m.settings.libraryId);
    EXPECT_EQ(0, m.settings.bracketNr);
    EXPECT_EQ(-1.0f, m.settings.distanceToPrevious);
    EXPECT_TRUE(m.settings.used);

    const Vreo::Geometry::GeometryObject* a = read.GetGeometryObjectOfType(attachmentCode);
    // Stops the test here if the attachment is missing, because the next line dereferences the
    // pointer.
    ASSERT_NE(nullptr, a);
    const Bracket& e = a->GetState().attachmentRecord;
    EXPECT_EQ(L"Knopf \U0001F9B7", e.settings.text2); // kept for an attachment
    EXPECT_TRUE(Same(Point(70, 1, 1), e.settings.placementPoints[1].point));
    EXPECT_FALSE(e.settings.accepted); // that of the tooth's bracket
    EXPECT_TRUE(e.storedLingual);
    EXPECT_TRUE(e.independent);

    const Vreo::Geometry::GeometryParameters& p = read.parameters;
    EXPECT_TRUE(p.collisionCheckPending);
    EXPECT_TRUE(p.bracketsOnWires);
    EXPECT_FALSE(p.attachmentKindDisabled[0]);
    EXPECT_TRUE(p.attachmentKindDisabled[1]);
    EXPECT_EQ(0, p.segmentationPicturePlane.pictureIndex);
    EXPECT_EQ(-3.0f, p.segmentationPicturePlane.position[2]);
    EXPECT_EQ(1.03f, p.segmentationPicturePlane.scale);
    EXPECT_EQ(40, p.segmentationPicturePlane.opacity);
    EXPECT_TRUE(p.segmentationPicturePlane.tilt);

    // What a load makes of the records is kept by every later save; the attachment, linked
    // to its tooth again by the load, keeps its vectors and its record.
    const std::string again = Save(*back, "again.qzt");
    EXPECT_EQ(Payloads(saved, 0x2200), Payloads(again, 0x2200));
    ASSERT_EQ(1u, Payloads(again, 0x2511).size());
    EXPECT_EQ(Payloads(saved, 0x2511)[0].size(), Payloads(again, 0x2511)[0].size());
    EXPECT_EQ(Payloads(saved, 0x2511)[0].substr(0, 8), Payloads(again, 0x2511)[0].substr(0, 8)); // count, code
    std::unique_ptr<Study> third = Load(again);
    // Compares the second and third saves, not the first, because the first load already changes
    // records: it drops a tooth's texts and rebuilds the motion record. EXPECT_TRUE on a plain
    // comparison keeps a failure from printing two whole files.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "third.qzt")) == StudyTest::WithoutSaveCounters(again));
}

// The tooth-form readers on hand-laid blocks of every version.
TEST_F(StudyBracketsTest, ToothFormVersionsAndTheirDefaults)
{
    ByteBuilder chunks;
    // The chunk id alone tells the reader where the block ends: 0x958 has no rows 5 to 9, 0x959
    // ends at row 30, 0x95A at 31, 0x1020 at 32 and 0x1021 at 34. Each id gets its own tooth, so
    // the results can be checked side by side.
    chunks.Chunk(0x958, ToothChunk(13, SettingsBlock(30, false)))
        .Chunk(0x959, ToothChunk(12, SettingsBlock(30, true, 1, 0)))
        .Chunk(0x95A, ToothChunk(3, SettingsBlock(31, true, 0, 1)))
        .Chunk(0x1020, ToothChunk(4, SettingsBlock(32, true, 1, 1)))
        .Chunk(0x1021, ToothChunk(5, SettingsBlock(34, true, 1, 0, 1, true)))
        .Chunk(0x1021, ToothChunk(5, SettingsBlock(34, true, 0, 1, 0))) // the first one wins
        .Chunk(0x1800, ByteBuilder().U32(5).F32(1.5f).F32(2.5f))
        .Chunk(0x1800, ByteBuilder().U32(20).F32(1.5f).F32(2.5f)); // no bracket: nothing
    std::unique_ptr<Study> study = Load(WithModel(chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(5u, model.brackets.size());

    // Fields that the old form lacks get fixed defaults: no after mode, zero angles and points,
    // and -1 for the distance to the previous bracket, which sets "not known" apart from a real
    // distance of 0.
    const BracketSettings& oldest = model.brackets.at(13).settings;
    EXPECT_FALSE(oldest.afterMode);
    EXPECT_EQ(0.0f, oldest.valueAroundSagittal);
    EXPECT_TRUE(Same(Point(), oldest.placementPoints[0].point));
    EXPECT_EQ(-1.0f, oldest.distanceToPrevious);
    EXPECT_EQ(0.0f, oldest.afterModeAngle);
    // Derived from frame point set 2: the midpoints of points 0 and 1, 2 and 3.
    EXPECT_TRUE(Same(Point(21, 2, 0), oldest.derivedPoints[0].point));
    EXPECT_TRUE(Same(Point(25, 2, 0), oldest.derivedPoints[1].point));
    EXPECT_TRUE(oldest.text1.empty());
    // A first molar gets its motion record; tooth 12 none.
    ASSERT_EQ(2u, model.motions.size());
    const BracketSettings& motion = model.motions.at(13)->settings;
    // The stored block says accepted and library 7. The motion record made from it takes neither,
    // but does take used and param2.
    EXPECT_FALSE(motion.accepted);
    EXPECT_TRUE(motion.used);
    EXPECT_EQ(0, motion.libraryId);
    EXPECT_EQ(-1.0f, motion.distanceToPrevious);
    EXPECT_EQ(0.5f, motion.param2);

    // Accepted without after mode: the three axes off.
    const BracketSettings& accepted = model.brackets.at(12).settings;
    EXPECT_FALSE(accepted.showXAxis || accepted.showYAxis || accepted.showZAxis);
    EXPECT_EQ(11.5f, accepted.valueAroundSagittal);
    EXPECT_EQ(-1.0f, accepted.distanceToPrevious);
    const BracketSettings& open = model.brackets.at(3).settings;
    EXPECT_TRUE(open.afterMode);
    EXPECT_TRUE(open.showXAxis && open.showYAxis && open.showZAxis && open.showAxialRing);
    EXPECT_EQ(2.5f, open.distanceToPrevious);
    EXPECT_EQ(0.0f, open.afterModeAngle);
    EXPECT_EQ(33.0f, model.brackets.at(4).settings.afterModeAngle);
    // Tooth 4 is in after mode like tooth 3 but is accepted, and that is enough to keep the Z axis
    // hidden.
    EXPECT_FALSE(model.brackets.at(4).settings.showZAxis);

    const BracketSettings& full = model.brackets.at(5).settings;
    // The second chunk for tooth 5 says not accepted and has no zero reference point. Accepted
    // here and the cleared points below both show that the first chunk was kept.
    EXPECT_TRUE(full.accepted);
    EXPECT_TRUE(full.axisReady);
    EXPECT_TRUE(Same(Point(30, 0, 0), full.derivedPoints[0].point));
    EXPECT_TRUE(Same(Point(35, 0, 0), full.toothPoints[3].point));
    // Reference point 2 was (0, 0, 0): all four cleared and unset.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Same(Point(), full.referenceEntries[i].point));
        EXPECT_FALSE(full.referenceSet[i]);
    }
    EXPECT_EQ(1.5f, full.shiftX);
    EXPECT_EQ(2.5f, full.shiftY);
}

TEST_F(StudyBracketsTest, MotionAttachmentAndOverlayChunks)
{
    const int32_t toothCode = Geometry::GetObjectTypeOfTooth(5);
    const int32_t code = -(10 * toothCode) - 2;
    // After the block come the motion type, two single bytes, the arm angle and the arm tilt. The
    // 2 in the second byte is expected back as 2 in upperJaw, so that byte is not reduced to true
    // or false.
    ByteBuilder motion = ToothChunk(5, SettingsBlock(34, true)).U32(3).U8(0).U8(2).F32(-30).F32(7);
    ByteBuilder attachments = ByteBuilder().I32(1).I32(code).Raw(SettingsBlock(34, true, 0, 1, 1)).U8(1).U8(0);
    // Claims three records of 544 bytes in a chunk that holds one.
    ByteBuilder claimed = ByteBuilder().I32(3).I32(code).Raw(SettingsBlock(34, true)).U8(0).Raw({0, 0, 0, 0});
    ByteBuilder overlay = ByteBuilder().U8(1).U8(0).I32(4).F32(1).F32(2).F32(3).F32(45).F32(2).I32(50);
    // Two pictures follow, each with a number, a point count and two floats per point. The points
    // of the unknown picture 7 must be skipped exactly, or the closing flag bytes would be read
    // from the wrong place.
    overlay.I32(2).I32(7).I32(2).F32(1).F32(2).F32(3).F32(4); // picture 7 is not there: its points are passed
    overlay.I32(9).I32(0).U8(1).U8(1);
    ByteBuilder chunks;
    chunks.Chunk(0x1021, ToothChunk(5, SettingsBlock(34, true, 1, 0)))
        .Chunk(0x1D60, motion)
        .Chunk(0x2511, ByteBuilder().I32(0))
        .Chunk(0x2510, claimed)
        .Chunk(0x2511, attachments)
        .Chunk(0x1810, ByteBuilder().U8(2).U8(1))
        .Chunk(0x2506, overlay);
    std::unique_ptr<Study> study = Load(WithObjects({0x10000, toothCode, code}, chunks));
    const Geometry& model = *study->GetModels().front();
    const Vreo::Brackets::Motion& m = *model.motions.at(5);
    EXPECT_EQ(3, m.motionType);
    EXPECT_EQ(2, m.upperJaw);
    EXPECT_EQ(7.0f, m.armTilt);
    // With a motion chunk present the record has the library number 7 from that chunk's own block.
    // A record made from the bracket alone would have 0 here.
    EXPECT_EQ(7, m.settings.libraryId);
    EXPECT_TRUE(m.settings.accepted);
    const Bracket& e = model.GetGeometryObjectOfType(code)->GetState().attachmentRecord;
    EXPECT_TRUE(e.settings.accepted); // the tooth's bracket's, not the record's 0
    // The attachment's own record says after mode, the bracket of its tooth does not, and the
    // bracket's value is expected. The lingual flag below does come from the record.
    EXPECT_FALSE(e.settings.afterMode);
    EXPECT_EQ(7, e.settings.libraryId);
    EXPECT_TRUE(e.storedLingual);
    EXPECT_FALSE(e.independent);
    EXPECT_FALSE(model.parameters.collisionCheckPending); // only 1 is true
    EXPECT_TRUE(model.parameters.bracketsOnWires);
    const Vreo::Geometry::GeometryParameters& p = model.parameters;
    EXPECT_TRUE(p.attachmentKindDisabled[0]);
    EXPECT_FALSE(p.attachmentKindDisabled[1]);
    EXPECT_TRUE(p.attachmentKindDisabled[2]);
    EXPECT_EQ(4, p.segmentationPicturePlane.pictureIndex);
    EXPECT_EQ(45.0f, p.segmentationPicturePlane.angle);
    EXPECT_EQ(50, p.segmentationPicturePlane.opacity);
    EXPECT_TRUE(p.segmentationPicturePlane.tilt);
    EXPECT_EQ(1, m_log.Count("Study::LoadDSDAdditionalAttachments picture 7 not found"));
    // A picture that is not found gets its own log line and doesn't count as a read error, so the
    // rest of the chunk is still applied.
    EXPECT_EQ(0, m_log.Count("Study::LoadDSDAdditionalAttachments read error"));

    // A chunk that ends after field 2 changes the first two flags only; one longer than
    // its fields is passed over with its log line.
    ByteBuilder shortOne;
    // The second payload has a complete set of fields with no pictures, then four bytes too many.
    // Its flags still take effect, as the checks below show, and the surplus is only logged.
    shortOne.Chunk(0x2505, ByteBuilder().U8(1)).Chunk(0x2503, ByteBuilder().U8(0).U8(0).I32(1).F32(1).F32(1).F32(1)
                                                                   .F32(1).F32(1).I32(1).I32(0).U32(77));
    study = Load(WithModel(shortOne));
    const Vreo::Geometry::GeometryParameters& q = study->GetModels().front()->parameters;
    EXPECT_FALSE(q.attachmentKindDisabled[0]);
    EXPECT_FALSE(q.attachmentKindDisabled[1]);
    EXPECT_TRUE(q.attachmentKindDisabled[2]); // the absent flag of the first chunk took the one before it
    EXPECT_EQ(1, m_log.Count("Study::LoadDSDAdditionalAttachments read error(10 + 1)"));
}

TEST_F(StudyBracketsTest, BrokenChunksFailWithTheirText)
{
    const ByteBuilder block = SettingsBlock(34, true);
    // Must hold before the cuts below mean anything: if the builder and the offsets drift apart,
    // each cut falls into another field and the expected error numbers no longer fit.
    ASSERT_EQ(kBlockSize, block.Size());
    auto cut = [&](size_t n) { return ByteBuilder().Raw(block.Prefix(n)); };
    // One record whose block breaks off after n bytes. A full-length block still fails, because
    // the two flag bytes after it are missing.
    auto attachment = [&](size_t n) { return ByteBuilder().I32(1).I32(0x10000).Raw(block.Prefix(n)); };
    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    // Each cut falls just before or inside the field its error number names. For example, kRow34 +
    // 12 holds the first of the last six points but not its flag byte. Tooth and attachment chunks
    // report some breaks differently: a cut at kRow33 gives "AfterMode error(43)" for a tooth and
    // "error(43)" for an attachment.
    const std::vector<Case> cases = {
        {0x1021, ByteBuilder().U16(5), "Study::LoadChunkLAB_BRACKET read error(1)"},
        {0x1021, ToothChunk(1, cut(0)), "Study::LoadChunkLAB_BRACKET read Library error(1)"},
        {0x1021, ToothChunk(1, cut(12)), "Study::LoadChunkLAB_BRACKET read Accept error(1)"},
        {0x1021, ToothChunk(1, cut(13)), "Study::LoadChunkLAB_BRACKET read AfterMode error(1)"},
        {0x1021, ToothChunk(1, cut(kRow9 + 3)), "Study::LoadChunkLAB_BRACKET read error(22)"},
        {0x1021, ToothChunk(1, cut(kRow10 + 16)), "Study::LoadChunkLAB_BRACKET read error(6)"},
        {0x1021, ToothChunk(1, cut(kRow24 + 4)), "Study::LoadChunkLAB_BRACKET read error(23)"},
        {0x1021, ToothChunk(1, cut(kRow25)), "Study::LoadChunkLAB_BRACKET read error(35a)"},
        {0x1021, ToothChunk(1, cut(kRow31)), "Study::LoadChunkLAB_BRACKET read error(41)"},
        {0x1021, ToothChunk(1, cut(kRow33)), "Study::LoadChunkLAB_BRACKET read AfterMode error(43)"},
        {0x1021, ToothChunk(1, cut(kRow34 + 12)), "Study::LoadChunkLAB_BRACKET read AfterMode error(43)"},
        {0x1021, ToothChunk(1, cut(kRow34 + 13 * 5 + 8)), "Study::LoadChunkLAB_BRACKET read error(46)"},
        {0x1020, ToothChunk(1, cut(kRow33 - 2)), "Study::LoadChunkLAB_BRACKET read error(42)"},
        {0x2511, attachment(kRow33), "Study::LoadChunkLAB_BRACKET read error(43)"},
        {0x2511, attachment(kRow34 + 12), "Study::LoadChunkLAB_BRACKET read error(47)"},
        {0x2511, attachment(kRow34 + 26), "Study::LoadChunkLAB_BRACKET read error(48)"},
        {0x2511, attachment(kRow34 + 13 * 6 - 1), "Study::LoadChunkLAB_BRACKET read error(51)"},
        {0x2511, attachment(kBlockSize), "Study::LoadChunkLAB_BRACKET read error(52)"},
        {0x1D60, ToothChunk(8, block), "Study::LoadChunkMOTION read error(0)"},
        {0x1810, ByteBuilder().U8(1), "Study::LoadChunkBRACKETSONWIRE read error(2)"},
        {0x1810, ByteBuilder(), "Study::LoadChunkBRACKETSONWIRE read error(1)"},
        {0x2506, ByteBuilder().U8(1).U8(1).U16(4), "Study::LoadDSDAdditionalAttachments read error(3)"},
        {0x2506, ByteBuilder().U8(1).U8(1).I32(0).F32(0).F32(0).F32(0).F32(0).F32(0).I32(0).I32(1).I32(0).I32(2)
                     .F32(1).U16(0),
         "Study::LoadDSDAdditionalAttachments read error(14)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Some texts occur in two cases, so without clearing the log the second of them would
        // count 2.
        m_log.Clear();
        ByteBuilder chunks;
        // Another chunk follows the broken one, so the file goes on after the short payload and
        // the reader has to stop at the chunk's end, not at the end of the file.
        chunks.Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1));
        Load(WithModel(chunks), false);
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

// A count beyond the chunk fails at its end; memory stays bounded by the chunk.
TEST_F(StudyBracketsTest, HostileCountsStayWithinTheChunk)
{
    // One complete record is present, so the failure comes when the second is begun. Space
    // reserved by the count would be 0x7FFFFFFF * 545 bytes, more than a terabyte.
    ByteBuilder attachments = ByteBuilder().I32(0x7FFFFFFF).I32(-5).Raw(SettingsBlock(34, true)).U8(0).U8(0);
    ByteBuilder overlay = ByteBuilder().U8(0).U8(0).I32(0).F32(0).F32(0).F32(0).F32(0).F32(0).I32(0);
    // Both the picture count and the point count are far too large, with a single point behind
    // them. At 8 bytes a point the claimed count alone would need about 16 GB.
    overlay.I32(0x7FFFFFFF).I32(0).I32(0x7FFFFFFF).F32(1).F32(2);
    std::unique_ptr<Study> study;
    size_t largest = TestSupport::LargestAllocationDuring(
        [&] { Load(WithModel(ByteBuilder().Chunk(0x2511, attachments)), false); });
    EXPECT_LE(largest, 1u << 20); // the read buffer of the file
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkLAB_BRACKET read error(1)"));
    // Unlike the attachments, this load is not marked as failing: the overlay data ends between
    // two fields. The same chunk cut inside a float fails with error(14) in the test above.
    largest = TestSupport::LargestAllocationDuring([&] { study = Load(WithModel(ByteBuilder().Chunk(0x2506, overlay))); });
    EXPECT_LE(largest, 1u << 20); // the read buffer of the file
}

} // namespace
