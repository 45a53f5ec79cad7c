// The chunks of further object data written after each object (scale matrix and lock
// state, before- and after-treatment flags) and the study text record.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/studytextrecord.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfixtures.h"
#include "studyfiletest.h"
#include "studyreaderfixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::ObjectFixture;
using StudyTest::ReadBytes;
using StudyTest::StudyFileBuilder;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Matrix;

namespace {

// Builds a uniform scale by s with a shift in element 12. The other elements keep what a default
// Matrix holds, which ReadingRulesOfTheObjectDataChunks treats as the identity, so Scaled(1, 0)
// would equal Matrix().
Matrix Scaled(double s, double shift)
{
    Matrix m;
    m.m[0] = s;
    m.m[5] = s;
    m.m[10] = s;
    m.m[12] = shift;
    return m;
}

// Adds nothing to the base; it only gives these tests their own suite name. The log m_log, whose
// messages the tests count, is inherited.
class StudyObjectDataTest : public StudyTest::StudyFileTest
{
};

// Follows one object through save, load and a second save. The flags are set in opposite pairs
// (locked but not movable, after but not before treatment), so a reader or writer that swapped two
// of them would be caught.
TEST_F(StudyObjectDataTest, EveryObjectCarriesItsDataThroughASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 2);
    Geometry& model = *study->GetModels().front();
    GeometryObject& jaw = *model.objects.front();
    jaw.SetScaleMatrix(Scaled(1.5, 2.0));
    jaw.GetState().locked = true;
    jaw.GetState().movable = false;
    jaw.GetState().beforeTreatment = false;
    jaw.GetState().afterTreatment = true;
    const std::string saved = Save(*study, "saved.qzt");

    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // The first 0x311 is the chunk of the first object. If it were missing, find would return end
    // and the distance would be 0, so the assertion below must stop the test before object + 3 is
    // formed.
    const auto object = std::find(ids.begin(), ids.end(), 0x311u);
    ASSERT_GE(ids.end() - object, 3);
    EXPECT_EQ(std::vector<uint32_t>({0x311, 0x340, 0xE31}), std::vector<uint32_t>(object, object + 3));

    std::unique_ptr<Study> back = Load(saved);
    const GeometryObject& read = *back->GetModels().front()->objects.front();
    EXPECT_TRUE(read.GetScaleMatrix() == Scaled(1.5, 2.0));
    EXPECT_TRUE(read.GetState().locked);
    EXPECT_FALSE(read.GetState().movable);
    EXPECT_FALSE(read.GetState().beforeTreatment);
    EXPECT_TRUE(read.GetState().afterTreatment);
    // The second save is made from the loaded study, so data lost on reading or written
    // differently shows up here. The save counters are taken out of both sides before comparing.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// The lengths the Parts give, the older form and the reading rules of the fields.
TEST_F(StudyObjectDataTest, ReadingRulesOfTheObjectDataChunks)
{
    const int32_t jaw = 0x10000;
    const int32_t tooth = Geometry::GetObjectTypeOfTooth(3);
    // A 0x340 payload is the type code, the handles byte, the matrix and the lock byte. The 0xE30
    // form has a single flag after the type code, for before treatment. The jaw's 0x340 stops
    // after its handles byte, which is a legal short form.
    ByteBuilder chunks;
    // A tooth whose handles flag is 0 gets its handles; an older 0xE30 keeps the
    // after-treatment flag.
    chunks.Chunk(0x340, ByteBuilder().I32(tooth).U8(0).Matrix(StudyTest::SampleMatrix()).U8(1))
        .Chunk(0xE30, ByteBuilder().I32(tooth).U8(0))
        .Chunk(0x340, ByteBuilder().I32(jaw).U8(2));
    std::unique_ptr<Study> study = Load(WithObjects({jaw, tooth}, chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(2u, model.objects.size());
    const GeometryObject& j = *model.objects[0];
    const GeometryObject& t = *model.objects[1];
    // The tooth's handles byte was 0 and the object is movable all the same, while the lock byte 1
    // after the matrix is taken as it stands.
    EXPECT_TRUE(t.GetState().movable);
    EXPECT_TRUE(t.GetState().locked);
    EXPECT_FALSE(t.GetState().beforeTreatment);
    EXPECT_FALSE(t.GetState().afterTreatment);
    Matrix sample;
    // SampleMatrix is the form the byte builder takes, so its 16 values are copied one by one into
    // a Matrix that can be compared.
    for (int i = 0; i < 16; ++i) {
        sample.m[i] = StudyTest::SampleMatrix()[i];
    }
    EXPECT_TRUE(t.GetScaleMatrix() == sample);
    // A handles byte of 2 is not 1; the chunk ends before its matrix: the identity.
    EXPECT_FALSE(j.GetState().movable);
    EXPECT_TRUE(j.GetScaleMatrix() == Matrix());
}

// A chunk goes to the object whose chunks it follows, also when an earlier object has the
// same type code; a type code that names no object skips the chunk and the load goes on.
TEST_F(StudyObjectDataTest, AChunkGoesToTheObjectBeforeIt)
{
    // The file is put together by hand because two objects with one type code are needed, each
    // followed directly by its own treatment chunk.
    StudyFileBuilder b;
    b.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"M", U"", 0));
    for (int k = 0; k < 2; ++k) {
        ObjectFixture object;
        object.typeCode = 0x1100;
        b.Chunk(0x311, object.Payload());
        // The first object gets before 0 and after 1, the second before 1 and after 0. Were both
        // chunks matched by type code to the first object, it would end with 1 and 0 and the
        // checks below would fail.
        b.Chunk(0xE31, ByteBuilder().I32(0x1100).U8(k).U8(1 - k));
    }
    // 0x4444 is 17476 in decimal, the number the log message must show. No object of the file has
    // this code.
    b.Chunk(0x340, ByteBuilder().I32(0x4444).U8(1).Matrix(StudyTest::SampleMatrix()).U8(1));
    // The comparison flag stands last on purpose: it is read correctly only if the reader has
    // moved exactly to the end of the skipped chunk.
    b.Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(b.Str());
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(2u, model.objects.size());
    EXPECT_FALSE(model.objects[0]->GetState().beforeTreatment);
    EXPECT_TRUE(model.objects[0]->GetState().afterTreatment);
    EXPECT_TRUE(model.objects[1]->GetState().beforeTreatment);
    EXPECT_FALSE(model.objects[1]->GetState().afterTreatment);
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE object 17476 not found: chunk skipped"));
    EXPECT_TRUE(study->IsComparison()); // read after the skipped chunk
}

// Each case puts one damaged chunk after a valid object and expects exactly one log message naming
// the loader and the step that failed.
TEST_F(StudyObjectDataTest, BrokenObjectDataChunksFailWithTheirText)
{
    const int32_t jaw = 0x10000;
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    // The number in brackets follows the order of the fields: in a scale chunk (1) is the type
    // code and (3) the matrix, after the handles byte. A chunk may end right before the matrix, as
    // the jaw's does in the test of the reading rules, but one that ends inside it, here after 8
    // bytes, is an error.
    const Case cases[] = {
        {"scale without its type code", ByteBuilder().Chunk(0x340, ByteBuilder().U16(1)),
         "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(1)"},
        {"scale matrix cut by the chunk", ByteBuilder().Chunk(0x340, ByteBuilder().I32(jaw).U8(1).F64(1)),
         "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(3)"},
        {"treatment flags cut", ByteBuilder().Chunk(0xE31, ByteBuilder().I32(jaw).U8(1)),
         "Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT read error(3)"},
        {"text record text beyond the chunk", ByteBuilder().Chunk(0x1B70, ByteBuilder().U32(1000).U32(65)),
         "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all cases, so it is emptied first; otherwise the count of 1 below
        // could include messages of an earlier case.
        m_log.Clear();
        // A well-formed chunk follows the damaged one, so the file does not simply end there and
        // the error has to come from the chunk's own boundary.
        const std::string file = WithObjects({jaw}, c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20); // the file's read buffer
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

TEST_F(StudyObjectDataTest, TheStudyTextRecordIsCarriedUnchanged)
{
    // The record is six texts followed by six numbers: year, month, day, hour, minute and second.
    // 29 February 2024 is a valid leap day, so it must come back as that date.
    ByteBuilder record;
    const std::u32string texts[6] = {U"a", U"", U"Zahn \U0001F9B7", U"d", U"e", U"f"};
    // Starts with the 24 bytes of the six date and time numbers. Each text then adds 4 bytes for
    // its count and 4 for each character, so "a" takes 8 and the empty text 4.
    uint32_t length = 24;
    for (const std::u32string& t : texts) {
        record.WString(t);
        length += 4 + 4 * static_cast<uint32_t>(t.size());
    }
    record.U32(2024).U32(2).U32(29).U32(13).U32(45).U32(7);
    // size() counts the tooth character once, but the file needs two 4-byte units for it. That
    // text therefore takes 4 + 7 * 4 = 32 bytes and the whole record 92.
    length += 4; // the character beyond the plane
    const std::string file =
        WithObjects({0x10000}, ByteBuilder().Chunk(0x1B70, length, record).Chunk(0x1882, StudyTest::PersonalFixture().Payload().Bytes()));
    std::unique_ptr<Study> study = Load(file);
    const StudyTextRecord* read = study->GetStudyTextRecord();
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(L"Zahn \U0001F9B7", read->texts[2]);
    EXPECT_EQ(L"f", read->texts[5]);
    EXPECT_EQ(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7)), read->dateTime);
    const std::string saved = Save(*study, "record.qzt");
    // Searches for the complete chunk, header included, so the record must be written back byte
    // for byte and not merely with equal values.
    EXPECT_NE(std::string::npos, saved.find(ByteBuilder().Chunk(0x1B70, length, record).Str()));
    // Written right before the personal information and the zero-model flag, which the card follows.
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // Guards ids.end() - 5 below, which would point before the start of a shorter list.
    ASSERT_GE(ids.size(), 5u);
    EXPECT_EQ(std::vector<uint32_t>({0x1B70, 0x1882, 0x1890, 0x1B13, 0x1B14}),
              std::vector<uint32_t>(ids.end() - 5, ids.end()));

    // An empty chunk makes an empty record; a study without one writes none.
    std::unique_ptr<Study> empty = Load(WithObjects({0x10000}, ByteBuilder().Chunk(0x1B70, ByteBuilder())));
    ASSERT_NE(nullptr, empty->GetStudyTextRecord());
    EXPECT_TRUE(empty->GetStudyTextRecord()->texts[0].empty());
    std::unique_ptr<Study> none = StudyTest::SampleStudy(1, 1);
    const std::vector<uint32_t> plain = StudyTest::ValidateStudyFraming(Save(*none, "none.qzt")).Ids();
    EXPECT_EQ(0, std::count(plain.begin(), plain.end(), 0x1B70u));
}

// Nerve canals, phantoms and attachment types come back; the nerve points are not doubled.
TEST_F(StudyObjectDataTest, NervesPhantomsAndAttachmentTypesSurviveASave)
{
    // Three features are set on one model and checked twice, first in the saved bytes and then in
    // the loaded study, so a writer and a reader that were wrong in the same way would still be
    // noticed.
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    // The raw pointer goes into the model's list and is not deleted by the test. The same holds
    // for the put-aside object below.
    auto* nerve = new GeometryObject(&model, true);
    nerve->SetTypeCode(0x30001);
    nerve->GetState().nervePath = {Vreo::Math::Point(1, 2, 3), Vreo::Math::Point(4, 5, 6), Vreo::Math::Point(7, 8, 9)};
    nerve->GetState().nerveRadius = 1.25f;
    model.objects.push_back(nerve);
    GeometryObject& jaw = *model.objects.front();
    jaw.SetPhantom(true);
    jaw.GetState().attachmentKind = 2;
    // This object goes into savedObjects and not into objects. Its single point tells its path
    // from the three points of the nerve above.
    auto* putAside = new GeometryObject(&model, true);
    putAside->SetTypeCode(0x30002);
    putAside->GetState().nervePath = {Vreo::Math::Point(0, 0, 1)};
    model.savedObjects.push_back(putAside);

    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // The nerve's chunk between its scale and treatment chunks, and after the put-aside one.
    const auto e20 = std::find(ids.begin(), ids.end(), 0xE20u);
    ASSERT_NE(ids.end(), e20);
    EXPECT_EQ(0x340u, *(e20 - 1));
    EXPECT_EQ(0xE31u, *(e20 + 1));
    // For the put-aside object the nerve chunk comes directly after 0x1650, with no scale chunk
    // between them.
    const auto p1650 = std::find(ids.begin(), ids.end(), 0x1650u);
    ASSERT_NE(ids.end(), p1650);
    EXPECT_EQ(0xE20u, *(p1650 + 1));
    // The list has a count of 1 although the model also holds the nerve: only the object that is a
    // phantom is entered. The attachment list below works the same way for a kind that was set.
    EXPECT_NE(std::string::npos, saved.find(ByteBuilder().Chunk(0x2400, ByteBuilder().U32(1).I32(0x10000).U8(1)).Str()));
    EXPECT_NE(std::string::npos, saved.find(ByteBuilder().Chunk(0x2501, ByteBuilder().U32(1).I32(0x10000).I32(2)).Str()));

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    const GeometryObject* readNerve = read.GetGeometryObjectOfType(0x30001);
    ASSERT_NE(nullptr, readNerve);
    EXPECT_TRUE(readNerve->IsNerve());
    // Points that were read twice would make this 6.
    EXPECT_EQ(3u, readNerve->GetState().nervePath.size());
    EXPECT_EQ(1.25f, readNerve->GetState().nerveRadius);
    EXPECT_FALSE(read.objects.front()->IsNerve());
    EXPECT_TRUE(read.objects.front()->IsPhantom());
    EXPECT_EQ(2, read.objects.front()->GetState().attachmentKind);
    ASSERT_EQ(1u, read.savedObjects.size());
    EXPECT_TRUE(read.savedObjects[0]->IsNerve());
    EXPECT_EQ(1u, read.savedObjects[0]->GetState().nervePath.size());
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// The lists of the model: an entry naming no object is skipped, the others are read;
// two nerve chunks for one object append both point lists; hostile counts end at the chunk.
TEST_F(StudyObjectDataTest, ObjectListsAndNerveChunks)
{
    const int32_t jaw = 0x10000;
    const int32_t tooth = 0x1100;
    // A nerve chunk is the type code, a byte, the radius, the number of points and the points. The
    // unknown code comes first in the phantom list and last in the attachment list, so skipping is
    // tried both with and without a valid entry after it.
    ByteBuilder chunks;
    chunks.Chunk(0xE20, ByteBuilder().I32(tooth).U8(1).F32(2).U32(1).Point(1, 1, 1))
        .Chunk(0xE20, ByteBuilder().I32(tooth).U8(1).F32(3).U32(2).Point(2, 2, 2).Point(3, 3, 3))
        .Chunk(0x2400, ByteBuilder().U32(2).I32(0x4444).U8(1).I32(jaw).U8(1))
        .Chunk(0x2400, ByteBuilder().U32(0).U32(99)) // count 0, a longer chunk: the rest skipped
        .Chunk(0x2501, ByteBuilder().U32(2).I32(tooth).I32(3).I32(0x5555).I32(1))
        .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithObjects({jaw, tooth}, chunks));
    const Geometry& model = *study->GetModels().front();
    EXPECT_TRUE(model.objects[0]->IsPhantom());
    EXPECT_FALSE(model.objects[1]->IsPhantom());
    EXPECT_EQ(3, model.objects[1]->GetState().attachmentKind);
    EXPECT_TRUE(model.objects[1]->IsNerve());
    // One point from the first chunk and two from the second make three. The radius is not
    // gathered but replaced: the second chunk's 3 wins over 2.
    EXPECT_EQ(3u, model.objects[1]->GetState().nervePath.size());
    EXPECT_EQ(3.0f, model.objects[1]->GetState().nerveRadius);
    // 17476 is 0x4444, and 21845 in the next message is 0x5555, the two codes that name no object
    // here.
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT_PHANTOMS object not found: type 17476, entry skipped"));
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkATTACHMENT_TYPES object not found: type 21845, entry skipped"));
    EXPECT_TRUE(study->IsComparison());

    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    // The counts are far larger than the data behind them. An attachment entry has 8 bytes, so
    // 0x20000000 entries make 0x100000000 bytes, which is 0 in 32-bit arithmetic; a size check
    // done in 32 bits would let that count pass.
    const Case cases[] = {
        {"nerve points beyond the chunk", ByteBuilder().Chunk(0xE20, ByteBuilder().I32(jaw).U8(1).F32(1).U32(0xFFFFFFFFu).Point(1, 1, 1)),
         "Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT read error(5)"},
        {"nerve without radius", ByteBuilder().Chunk(0xE20, ByteBuilder().I32(jaw).U8(1)),
         "Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT read error(3)"},
        {"phantoms beyond the chunk", ByteBuilder().Chunk(0x2400, ByteBuilder().U32(0xFFFFFFFFu).I32(jaw).U8(1)),
         "Study::LoadChunkGEOMETRYOBJECT_PHANTOMS read error(2 - object type)"},
        {"phantom flag missing", ByteBuilder().Chunk(0x2400, ByteBuilder().U32(1).I32(jaw)),
         "Study::LoadChunkGEOMETRYOBJECT_PHANTOMS read error(2 - phantom bool)"},
        {"attachment types beyond the chunk", ByteBuilder().Chunk(0x2501, ByteBuilder().U32(0x20000000u).I32(jaw).I32(1)),
         "Study::LoadChunkATTACHMENT_TYPES read error(2 - object type)"},
        {"attachment types without count", ByteBuilder().Chunk(0x2501, ByteBuilder().U16(1)),
         "Study::LoadChunkATTACHMENT_TYPES read error(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        const std::string file = WithObjects({jaw}, c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        // Measures the largest single allocation of the load. Reserving memory for a count such as
        // 0xFFFFFFFF before comparing it with the chunk would go far beyond the limit of 1 MiB.
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20);
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
