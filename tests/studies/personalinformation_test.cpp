// The personal information record and its guardians, and the study's
// PersonalInformation chunk: what is written, and what the three versions read.

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "recordingstudyobserver.h"

#include "support/logcapture.h"

#include "rusiancard/personalinformation.h"
#include "studies/study.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilewriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QImage>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Vreo::Studies::Guardian;
using Vreo::Studies::PersonalInformation;
using Vreo::Studies::Study;
using StudyTest::ByteBuilder;

namespace {

// The history is shared state, so it is reset around each test. The two aliases that follow give
// this fixture a second and third name, which makes the record tests and the chunk tests separate
// suites without separate classes.
class PersonalInformationTest : public ::testing::Test
{
protected:
    void SetUp() override { StudyTest::ResetHistory(); }
    void TearDown() override { StudyTest::ResetHistory(); }
};

using PersonalInformationRecord = PersonalInformationTest;
using PersonalInformationChunk = PersonalInformationTest;

// Red grows with x and green with y, so a shifted or cropped picture has other pixels. For a width
// of 4 the red values are 0, 63, 127 and 191.
QImage TestPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

std::string JpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 100));
    // The length is passed along because JPEG data contains zero bytes, at which a string made
    // from the pointer alone would end.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// ---- The record ------------------------------------------------------------------------

TEST_F(PersonalInformationRecord, Defaults)
{
    const QDate today = QDate::currentDate();
    PersonalInformation info;
    EXPECT_EQ(info.treatmentStart, today);
    EXPECT_EQ(info.treatmentEnd, today.addYears(2));
    // Three dates start from the current day, the end of treatment two years after it. The other
    // four start null, as the next loop checks.
    EXPECT_EQ(info.date3, today);
    for (const QDate* date : {&info.birthDate, &info.date4, &info.date5, &info.date6})
        EXPECT_TRUE(date->isNull());
    for (const std::wstring* text : {&info.patientId, &info.name, &info.surname, &info.pesel, &info.birthPlace,
                                     &info.city, &info.street, &info.house, &info.postCode, &info.phone, &info.email,
                                     &info.note})
        EXPECT_TRUE(text->empty());
    EXPECT_EQ(info.GetPhoto(), nullptr);
    // Ownership is checked apart from the pointer, since the record reports the two through
    // separate calls.
    EXPECT_FALSE(info.OwnsPhoto());
    EXPECT_FALSE(info.treatmentCompleted);
    // These two start at -1, unlike the element of values2to6 checked below, which starts at 0.
    EXPECT_EQ(info.values7and8[0], -1);
    EXPECT_EQ(info.values7and8[1], -1);
    EXPECT_EQ(info.values2to6[4], 0);
    EXPECT_TRUE(info.guardians.empty());
}

// Every field of the record: how to fill it with one of two values, both
// unlike the default, and whether two records hold the same in it.
struct Field
{
    // Used in failure messages and also as a key: KeptByTheCopy recognises the three exempt fields
    // by this text, so renaming one here means renaming it there.
    const char* name;
    std::function<void(PersonalInformation&, int)> fill; // seed 1 or 2
    std::function<bool(const PersonalInformation&, const PersonalInformation&)> same;
};

template <typename T, size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N])
{
    // The shorter form of std::equal is enough, because both parameters are arrays of the same N
    // and cannot differ in length.
    return std::equal(std::begin(a), std::end(a), std::begin(b));
}

std::wstring Text(const char* what, int seed)
{
    // Text("name", 1) gives "name 1", so the fields filled this way differ from each other as well
    // as between seeds, and a copy into the wrong field shows.
    return QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(seed).toStdWString();
}

template <typename T>
Field Scalar(const char* name, T PersonalInformation::*member, T one, T two)
{
    // The lambdas capture by value because they are kept in the table long after this call has
    // returned. Seed 1 takes the first value, other seeds the second.
    return {name, [=](PersonalInformation& i, int seed) { i.*member = seed == 1 ? one : two; },
            [=](const PersonalInformation& a, const PersonalInformation& b) { return a.*member == b.*member; }};
}

Field TextField(const char* name, std::wstring PersonalInformation::*member)
{
    return Scalar(name, member, Text(name, 1), Text(name, 2));
}

Field BoolField(const char* name, bool PersonalInformation::*member)
{
    // A bool has just two values, so filling 2 equals a default of false. The test therefore
    // compares the default with filling 1 and not with both.
    return Scalar(name, member, true, false);
}

// value(seed, k): the k-th element.
template <typename T, size_t N, typename F>
Field ArrayField(const char* name, T (PersonalInformation::*member)[N], F value)
{
    return {
        name,
        [=](PersonalInformation& i, int seed) {
            for (size_t k = 0; k < N; ++k)
                (i.*member)[k] = value(seed, k);
        },
        [=](const PersonalInformation& a, const PersonalInformation& b) { return SameArray(a.*member, b.*member); }};
}

// The copy test sees what is listed here and nothing else: a member added to the record needs an
// entry, or its loss in a copy goes unnoticed. The table is built once, on first use.
const std::vector<Field>& AllFields()
{
    static const std::vector<Field> fields = {
        TextField("patientId", &PersonalInformation::patientId),
        TextField("name", &PersonalInformation::name),
        TextField("surname", &PersonalInformation::surname),
        TextField("pesel", &PersonalInformation::pesel),
        BoolField("flag1", &PersonalInformation::flag1),
        Scalar("birthDate", &PersonalInformation::birthDate, QDate(1985, 1, 1), QDate(2004, 2, 29)),
        TextField("birthPlace", &PersonalInformation::birthPlace),
        TextField("city", &PersonalInformation::city),
        TextField("street", &PersonalInformation::street),
        TextField("house", &PersonalInformation::house),
        TextField("postCode", &PersonalInformation::postCode),
        TextField("phone", &PersonalInformation::phone),
        TextField("email", &PersonalInformation::email),
        TextField("note", &PersonalInformation::note),
        {"photo",
         [](PersonalInformation& i, int seed) { i.SetPhoto(std::make_unique<QImage>(TestPicture(4 * seed, 3))); },
         [](const PersonalInformation& a, const PersonalInformation& b) {
             // Both records must own a photo for the result to be true, so two records without one
             // count as different. That suits the test, which compares the filled record with an
             // empty one and expects a difference.
             return a.GetPhoto() != nullptr && b.GetPhoto() != nullptr && a.OwnsPhoto() && b.OwnsPhoto() &&
                    *a.GetPhoto() == *b.GetPhoto();
         }},
        Scalar("treatmentStart", &PersonalInformation::treatmentStart, QDate(2020, 3, 1), QDate(2021, 4, 2)),
        Scalar("treatmentEnd", &PersonalInformation::treatmentEnd, QDate(2022, 3, 1), QDate(2023, 4, 2)),
        BoolField("treatmentCompleted", &PersonalInformation::treatmentCompleted),
        Scalar("date3", &PersonalInformation::date3, QDate(2019, 5, 6), QDate(2018, 7, 8)),
        Scalar<int32_t>("value1", &PersonalInformation::value1, 11, 12),
        Scalar("date4", &PersonalInformation::date4, QDate(2017, 1, 2), QDate(2016, 3, 4)),
        BoolField("flag2", &PersonalInformation::flag2),
        TextField("text1", &PersonalInformation::text1),
        {"guardians",
         [](PersonalInformation& i, int seed) {
             // Cleared first, so that filling a record again does not add to the earlier
             // guardians.
             i.guardians.clear();
             // Two guardians for seed 1 and three for seed 2, so the lists differ in length too.
             for (int k = 0; k < seed + 1; ++k) {
                 Guardian guardian;
                 guardian.value = 10 * seed + k;
                 guardian.firstName = Text("first name", seed);
                 guardian.email = Text("e-mail", k);
                 guardian.changeState = seed == 1 ? Guardian::kAdded : Guardian::kChanged;
                 i.guardians.push_back(guardian);
             }
         },
         [](const PersonalInformation& a, const PersonalInformation& b) {
             // The form with both ends compares the lengths as well. With three iterators a
             // shorter second list would be read past its end.
             return std::equal(a.guardians.begin(), a.guardians.end(), b.guardians.begin(), b.guardians.end(),
                               [](const Guardian& x, const Guardian& y) {
                                   // Guardian's == covers its texts only, so the value and the
                                   // change state are compared here by hand.
                                   return x == y && x.value == y.value && x.changeState == y.changeState;
                               });
         }},
        TextField("text2", &PersonalInformation::text2),
        ArrayField("values2to6", &PersonalInformation::values2to6,
                   [](int seed, size_t k) { return static_cast<int32_t>(20 * seed + k); }),
        Scalar("date5", &PersonalInformation::date5, QDate(2015, 1, 2), QDate(2014, 3, 4)),
        ArrayField("values7and8", &PersonalInformation::values7and8,
                   [](int seed, size_t k) { return static_cast<int32_t>(70 * seed + k); }),
        Scalar("date6", &PersonalInformation::date6, QDate(2013, 1, 2), QDate(2012, 3, 4)),
        TextField("text3", &PersonalInformation::text3),
        ArrayField("values9and10", &PersonalInformation::values9and10,
                   [](int seed, size_t k) { return static_cast<int32_t>(90 * seed + k); }),
        ArrayField("texts4and5", &PersonalInformation::texts4and5,
                   [](int seed, size_t k) { return Text("texts 4 and 5", seed) + std::to_wstring(k); }),
        BoolField("flag3", &PersonalInformation::flag3),
        Scalar<int32_t>("value11", &PersonalInformation::value11, 111, 112),
        ArrayField("block", &PersonalInformation::block,
                   [](int seed, size_t k) { return static_cast<uint8_t>(16 * seed + k); }),
        ArrayField("values12and13", &PersonalInformation::values12and13,
                   [](int seed, size_t k) { return static_cast<int32_t>(120 * seed + k); }),
        Scalar("narrowText1", &PersonalInformation::narrowText1, std::string("narrow 1a"), std::string("narrow 1b")),
        ArrayField("texts6to8", &PersonalInformation::texts6to8,
                   [](int seed, size_t k) { return Text("texts 6 to 8", seed) + std::to_wstring(k); }),
        Scalar("narrowText2", &PersonalInformation::narrowText2, std::string("narrow 2a"), std::string("narrow 2b")),
    };
    return fields;
}

PersonalInformation Filled(int seed)
{
    PersonalInformation info;
    for (const Field& field : AllFields())
        field.fill(info, seed);
    return info;
}

// Text 1, text 2 and the 16-byte block are never copied: a copy keeps its
// own (the defaults for a new record).
bool KeptByTheCopy(const Field& field)
{
    // Made a std::string because field.name is a pointer, and == between it and a literal would
    // compare addresses.
    const std::string name = field.name;
    return name == "text1" || name == "text2" || name == "block";
}

TEST_F(PersonalInformationRecord, CopyAndAssignmentCarryEveryFieldButTheThreeKept)
{
    const PersonalInformation source = Filled(1);
    const PersonalInformation fresh;
    const PersonalInformation other = Filled(2);
    // Checks the table itself before it is relied on: if two fillings were equal in a field,
    // losing that field could not be told from copying it.
    for (const Field& field : AllFields()) {
        // The two fillings differ, and the first from the default, so a field left out shows.
        ASSERT_FALSE(field.same(source, other)) << field.name;
        ASSERT_FALSE(field.same(source, fresh)) << field.name;
    }

    const PersonalInformation constructed(source);
    // The targets start with filling 2 and not empty, so a field kept by the assignment can be
    // told from one reset to its default.
    PersonalInformation assigned = Filled(2);
    assigned = source;
    PersonalInformation moved = Filled(2);
    // The temporary is itself a copy, so its three kept fields hold defaults. The target must
    // still show filling 2 in them, which rules out both the defaults and the source's values.
    moved = PersonalInformation(source);
    for (const Field& field : AllFields()) {
        // The expected value depends on the target: a constructed copy has the defaults in these
        // fields, an assigned one what it held before.
        if (KeptByTheCopy(field)) {
            EXPECT_TRUE(field.same(fresh, constructed)) << "the copy took " << field.name;
            EXPECT_TRUE(field.same(other, assigned)) << "the assignment took " << field.name;
            EXPECT_TRUE(field.same(other, moved)) << "the move took " << field.name;
            continue;
        }
        EXPECT_TRUE(field.same(source, constructed)) << "the copy lost " << field.name;
        EXPECT_TRUE(field.same(source, assigned)) << "the assignment lost " << field.name;
        EXPECT_TRUE(field.same(source, moved)) << "the move lost " << field.name;
    }

    // Each copy owns a photo of its own, which outlives the source.
    EXPECT_NE(constructed.GetPhoto(), source.GetPhoto());
    EXPECT_NE(assigned.GetPhoto(), source.GetPhoto());
    {
        // The source ends with this block, before the photo is looked at, so a pointer shared with
        // it would be left dangling.
        const PersonalInformation temporary = Filled(2);
        assigned = temporary;
    }
    ASSERT_NE(assigned.GetPhoto(), nullptr);
    // Filling 2 makes the picture 4 * 2 = 8 wide and 3 high. Pixel (7, 2), compared next, is its
    // far corner.
    EXPECT_EQ(assigned.GetPhoto()->size(), QSize(8, 3));
    EXPECT_EQ(assigned.GetPhoto()->pixel(7, 2), TestPicture(8, 3).pixel(7, 2));

    // From a record without photo the photo goes.
    assigned = PersonalInformation();
    EXPECT_EQ(assigned.GetPhoto(), nullptr);
    EXPECT_FALSE(assigned.OwnsPhoto());
}

TEST_F(PersonalInformationRecord, SelfAssignmentAndCopyConstruction)
{
    PersonalInformation info;
    info.name = L"Ewa";
    info.text1 = L"one";
    info.SetPhoto(std::make_unique<QImage>(TestPicture(3, 3)));
    const QImage* photo = info.GetPhoto();
    PersonalInformation& alias = info;
    info = alias;
    EXPECT_EQ(info.name, L"Ewa");
    EXPECT_EQ(info.text1, L"one");
    // The same object must still be there, not an equal one. An assignment that let go of its
    // photo before cloning the source's would have nothing left to clone here.
    EXPECT_EQ(info.GetPhoto(), photo);

    const PersonalInformation copy(info);
    EXPECT_EQ(copy.name, L"Ewa");
    EXPECT_TRUE(copy.text1.empty()); // text 1 is never copied
    ASSERT_NE(copy.GetPhoto(), nullptr);
    EXPECT_NE(copy.GetPhoto(), photo);
}

TEST_F(PersonalInformationRecord, GuardianEqualityComparesTheSevenTexts)
{
    Guardian base;
    base.firstName = L"a";
    base.lastName = L"b";
    base.pesel = L"c";
    base.idCardType = L"d";
    base.idCardNumber = L"e";
    base.phone = L"f";
    base.email = L"g";
    EXPECT_EQ(base.value, 0);
    EXPECT_EQ(base.changeState, Guardian::kUnchanged);

    Guardian other = base;
    // Two records that differ in just these two members are equal, which is why the guardians'
    // entry in the field table compares them separately.
    other.value = 99;
    other.changeState = Guardian::kChanged;
    EXPECT_TRUE(other == base);

    std::wstring Guardian::*const texts[] = {&Guardian::firstName, &Guardian::lastName,    &Guardian::pesel,
                                             &Guardian::idCardType, &Guardian::idCardNumber, &Guardian::phone,
                                             &Guardian::email};
    // One text is changed at a time, on a new copy of the base, so a text missing from the
    // comparison is found on its own and not hidden by another.
    for (std::wstring Guardian::*text : texts) {
        Guardian changed = base;
        changed.*text += L"x";
        EXPECT_FALSE(changed == base);
        EXPECT_TRUE(changed != base);
    }
}

// ---- The chunk: writing -----------------------------------------------------------------

// The 0x1882 payload built by hand.
ByteBuilder Payload1882(const std::vector<std::u32string>& texts, const int birth[3], const std::string* photo,
                        const int start[3], const int end[3], uint32_t completed)
{
    // With twelve empty texts and no photo this is 12 * 4 for the lengths, 12 for the birth date,
    // 4 for the photo flag, 24 for the treatment dates and 4 for the completed flag: 92 bytes.
    ByteBuilder b;
    for (const std::u32string& text : texts)
        b.WString(text);
    // Dates are stored as day, month, year, the reverse of the order QDate takes.
    b.U32(birth[0]).U32(birth[1]).U32(birth[2]);
    if (photo != nullptr)
        b.U32(1).U32(static_cast<uint32_t>(photo->size())).Raw(*photo);
    else
        b.U32(0);
    b.U32(start[0]).U32(start[1]).U32(start[2]);
    b.U32(end[0]).U32(end[1]).U32(end[2]);
    b.U32(completed);
    return b;
}

// beyondBmp: the texts hold characters beyond the Basic Multilingual Plane,
// which the length counts 4 bytes more than the payload holds, so the file
// cannot be walked by its lengths alone.
std::string WriteChunk(Study& study, bool& result, bool beyondBmp = false)
{
    std::ostringstream out;
    Vreo::Studies::StudyFileWriter writer(out);
    // The header comes first because the framing check walks a whole file. It takes 4 bytes, so
    // the chunk starts at offset 4.
    writer.WriteHeader(study.GetStudySignature());
    // The result is handed back through the parameter and not checked here, so that callers can
    // decide what a given save should return.
    result = study.SaveChunkPersonalInformation(writer);
    const std::string bytes = out.str();
    if (!beyondBmp) {
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(bytes);
        EXPECT_TRUE(report.ok) << report.error;
    }
    return bytes;
}

TEST_F(PersonalInformationChunk, WrittenLengths)
{
    struct Case
    {
        const char* name;
        std::function<void(PersonalInformation&)> fill;
        // The value expected in the chunk's length field, which can be larger than the number of
        // bytes written.
        uint32_t length;
        uint32_t beyondBmp = 0; // characters beyond the Basic Multilingual Plane
    };
    // Characters take 4 bytes, so "Anna" adds 16 to the 92 of an empty record. The emoji takes 4
    // bytes as well but is counted as 8, giving a length of 100 for 96 bytes. The last row shows
    // that text3 and the guardians leave the chunk as it is.
    const Case cases[] = {
        {"empty", [](PersonalInformation&) {}, 92},
        {"four-character name", [](PersonalInformation& i) { i.name = L"Anna"; }, 108},
        // One character beyond the Basic Multilingual Plane counts two units.
        {"emoji note", [](PersonalInformation& i) { i.note = L"\U0001F600"; }, 92 + 8, 1},
        {"fields not stored", [](PersonalInformation& i) { i.text3 = L"not stored"; i.guardians.resize(2); }, 92},
    };
    for (const Case& c : cases) {
        Study study(false);
        c.fill(*study.GetPersonalInformation());
        bool ok = false;
        const std::string bytes = WriteChunk(study, ok, c.beyondBmp != 0);
        ASSERT_TRUE(ok) << c.name;
        // Asserted first because the reads below reach up to offset 12.
        ASSERT_GE(bytes.size(), 12u);
        // The 12 bytes taken off are the file signature, the chunk id and the length. Adding 4 for
        // each character beyond the plane turns the bytes present into the bytes declared.
        EXPECT_EQ(bytes.size() - 12 + 4 * c.beyondBmp, c.length) << c.name;
        EXPECT_EQ(StudyTest::LittleEndian32(bytes, 4), 0x1882u) << c.name;
        EXPECT_EQ(StudyTest::LittleEndian32(bytes, 8), c.length) << c.name;
    }
}

TEST_F(PersonalInformationChunk, WrittenBytes)
{
    Study study(false);
    PersonalInformation& info = *study.GetPersonalInformation();
    info.patientId = L"id";
    info.name = L"N";
    info.surname = L"S";
    info.pesel = L"P";
    info.birthPlace = L"bp";
    info.street = L"st";
    info.house = L"h";
    info.city = L"c";
    info.postCode = L"pc";
    info.phone = L"ph";
    info.email = L"e@x";
    info.note = L"no";
    info.birthDate = QDate(2020, 2, 29);
    info.treatmentStart = QDate(2021, 3, 4);
    // A null date is written as three zeros, so it takes the same space as a real one.
    info.treatmentEnd = QDate();
    info.treatmentCompleted = true;
    bool ok = false;
    const std::string bytes = WriteChunk(study, ok);
    ASSERT_TRUE(ok);
    const int birth[3] = {29, 2, 2020};
    const int start[3] = {4, 3, 2021};
    const int none[3] = {0, 0, 0};
    // The order is that of the chunk: street and house come before the city, and the note is last.
    // The distinct texts make a swap of two fields visible.
    const ByteBuilder payload = Payload1882({U"id", U"N", U"S", U"P", U"bp", U"st", U"h", U"c", U"pc", U"ph", U"e@x",
                                             U"no"},
                                            birth, nullptr, start, none, 1);
    ByteBuilder expected;
    expected.U32(0x06605A51).Chunk(0x1882, payload);
    // Compares the complete file, so the signature, id, length and payload are all fixed at once.
    EXPECT_EQ(bytes, expected.Str());
}

TEST_F(PersonalInformationChunk, StrippedSaveWritesNothing)
{
    Study study(false);
    study.GetPersonalInformation()->name = L"Anna";
    study.StrippedSaveFlag() = true;
    bool ok = false;
    const std::string bytes = WriteChunk(study, ok);
    EXPECT_TRUE(ok);
    // The save reports success, yet the 4 bytes of the file signature are all there is: no empty
    // chunk, not even an id and a length.
    EXPECT_EQ(bytes.size(), 4u);
}

TEST_F(PersonalInformationChunk, PhotoRoundTrip)
{
    Study study(false);
    study.GetPersonalInformation()->SetPhoto(std::make_unique<QImage>(TestPicture(16, 8)));
    bool ok = false;
    const std::string bytes = WriteChunk(study, ok);
    ASSERT_TRUE(ok);
    // Twelve empty texts and the birth date, then the photo block: 1, the count, a JPEG.
    const size_t photoAt = 12 + 12 * 4 + 12;
    // Makes sure of the 10 bytes from the photo's offset on that are looked at next: flag, count
    // and the first two of the picture.
    ASSERT_GT(bytes.size(), photoAt + 10);
    EXPECT_EQ(StudyTest::LittleEndian32(bytes, photoAt), 1u);
    const uint32_t size = StudyTest::LittleEndian32(bytes, photoAt + 4);
    // The 92 bytes of an empty record already include the flag, so a photo adds its 4-byte count
    // and its data.
    EXPECT_EQ(StudyTest::LittleEndian32(bytes, 8), 92u + 4u + size);
    // 0xFF 0xD8 is the marker that opens a JPEG stream.
    EXPECT_EQ(static_cast<unsigned char>(bytes[photoAt + 8]), 0xFFu);
    EXPECT_EQ(static_cast<unsigned char>(bytes[photoAt + 9]), 0xD8u);

    Study loaded(false);
    // The reader is given the id and length directly, so its stream starts at the payload, behind
    // the first 12 bytes.
    std::istringstream in(bytes.substr(12));
    Vreo::Studies::StudyChunkReader chunk(in, 0x1882, StudyTest::LittleEndian32(bytes, 8));
    ASSERT_TRUE(loaded.LoadChunkPersonalInformation(chunk));
    const QImage* photo = loaded.GetPersonalInformation()->GetPhoto();
    ASSERT_NE(photo, nullptr);
    // Only the size and format are compared, because JPEG is lossy and the pixels need not come
    // back exactly.
    EXPECT_EQ(photo->size(), QSize(16, 8));
    // JPEG has no alpha channel, so this format comes from a conversion during the load.
    EXPECT_EQ(photo->format(), QImage::Format_ARGB32);
    EXPECT_EQ(chunk.Remaining(), 0u);
}

// ---- The chunk: reading ------------------------------------------------------------------

bool ReadChunk(Study& study, uint32_t id, const ByteBuilder& payload, uint32_t length, const std::string& after = "")
{
    // The declared length is independent of the bytes supplied, so a chunk can promise more than
    // the stream holds, or end early with other bytes behind it.
    std::istringstream in(payload.Str() + after);
    Vreo::Studies::StudyChunkReader chunk(in, id, length);
    return study.LoadChunkPersonalInformation(chunk);
}

bool ReadChunk(Study& study, uint32_t id, const ByteBuilder& payload)
{
    return ReadChunk(study, id, payload, static_cast<uint32_t>(payload.Size()));
}

TEST_F(PersonalInformationChunk, Read1882)
{
    const int birth[3] = {29, 2, 2020};
    const int start[3] = {1, 9, 2022};
    const int end[3] = {0, 0, 0};
    const ByteBuilder payload = Payload1882({U"id", U"N", U"S", U"P", U"bp", U"st", U"h", U"c", U"pc", U"ph", U"e@x",
                                             U"n\U0001F600"},
                                            birth, nullptr, start, end, 1);
    Study study(false);
    // The emoji counts 4 bytes more in the length than the chunk holds.
    ASSERT_TRUE(ReadChunk(study, 0x1882, payload, static_cast<uint32_t>(payload.Size() + 4)));
    const PersonalInformation& info = *study.GetPersonalInformation();
    EXPECT_EQ(info.patientId, L"id");
    EXPECT_EQ(info.name, L"N");
    EXPECT_EQ(info.surname, L"S");
    EXPECT_EQ(info.pesel, L"P");
    EXPECT_EQ(info.birthPlace, L"bp");
    // Street and house are stored ahead of the city, so a reader using another order would put
    // these three texts in the wrong members.
    EXPECT_EQ(info.street, L"st");
    EXPECT_EQ(info.house, L"h");
    EXPECT_EQ(info.city, L"c");
    EXPECT_EQ(info.postCode, L"pc");
    EXPECT_EQ(info.phone, L"ph");
    EXPECT_EQ(info.email, L"e@x");
    EXPECT_EQ(info.note, L"n\U0001F600");
    EXPECT_EQ(info.birthDate, QDate(2020, 2, 29));
    EXPECT_EQ(info.treatmentStart, QDate(2022, 9, 1));
    // Three zeros give a null date. A new record has an end date two years ahead, so this also
    // shows that the stored zeros replace the default.
    EXPECT_TRUE(info.treatmentEnd.isNull());
    EXPECT_TRUE(info.treatmentCompleted);
    EXPECT_EQ(info.GetPhoto(), nullptr);
}

// Rows 1 to 5, city, phone, e-mail, note, birth date, photo.
ByteBuilder Payload1880(const ByteBuilder& photo)
{
    // Nine texts where the 0x1882 payload has twelve: street, house and post code are absent, and
    // the city follows the birth place directly.
    ByteBuilder b;
    for (const char32_t* text : {U"id", U"N", U"S", U"P", U"bp", U"city", U"ph", U"mail", U"note"})
        b.WString(text);
    b.U32(3).U32(4).U32(1999);
    // The caller supplies the whole photo block with its flag, which lets it pass odd flags and
    // counts.
    b.Raw(photo);
    return b;
}

TEST_F(PersonalInformationChunk, OlderVersionsKeepWhatTheyLack)
{
    struct Case
    {
        uint32_t id;
        bool readsTreatment;
    };
    for (const Case& c : {Case{0x1880, false}, Case{0x1881, true}}) {
        Study study(false);
        // The reference is used again after the load, so the checks depend on the study filling
        // this same record.
        PersonalInformation& info = *study.GetPersonalInformation();
        // These values differ from those of a new record, so a field that was reset by the load
        // can be told from one left alone.
        info.street = L"old street";
        info.house = L"old house";
        info.postCode = L"old code";
        info.treatmentStart = QDate(2000, 1, 2);
        info.treatmentEnd = QDate(2001, 1, 2);
        info.treatmentCompleted = false;
        // Flag 0 stands for no photo. In a 0x1880 chunk it is the last thing in the payload.
        ByteBuilder payload = Payload1880(ByteBuilder().U32(0));
        if (c.readsTreatment)
            payload.U32(5).U32(6).U32(2010).U32(7).U32(8).U32(2011).U32(1);
        ASSERT_TRUE(ReadChunk(study, c.id, payload)) << std::hex << c.id;
        EXPECT_EQ(info.city, L"city");
        EXPECT_EQ(info.note, L"note");
        // Stored as 3, 4, 1999, that is the third of April.
        EXPECT_EQ(info.birthDate, QDate(1999, 4, 3));
        EXPECT_EQ(info.street, L"old street");
        EXPECT_EQ(info.house, L"old house");
        EXPECT_EQ(info.postCode, L"old code");
        if (c.readsTreatment) {
            EXPECT_EQ(info.treatmentStart, QDate(2010, 6, 5));
            EXPECT_EQ(info.treatmentEnd, QDate(2011, 8, 7));
            EXPECT_TRUE(info.treatmentCompleted);
        } else {
            EXPECT_EQ(info.treatmentStart, QDate(2000, 1, 2));
            EXPECT_EQ(info.treatmentEnd, QDate(2001, 1, 2));
            EXPECT_FALSE(info.treatmentCompleted);
        }
    }
}

TEST_F(PersonalInformationChunk, PhotoFlagsAndBytes)
{
    const QImage picture = TestPicture(6, 4);
    const std::string jpeg = JpegBytes(picture);
    struct Case
    {
        const char* name;
        ByteBuilder photo;
        bool hasPhoto;
        const char* log; // last log line, or null
    };
    // Only flag 1 is followed by a count and data. For flag 2 the payload goes straight on with
    // the treatment dates, so reading a count there would take the first day for a size.
    const Case cases[] = {
        {"no photo", ByteBuilder().U32(0), false, nullptr},
        {"flag 2 reads nothing more", ByteBuilder().U32(2), false, nullptr},
        {"a photo", ByteBuilder().U32(1).U32(static_cast<uint32_t>(jpeg.size())).Raw(jpeg), true, nullptr},
        {"bytes that do not decode", ByteBuilder().U32(1).U32(4).Raw({1, 2, 3, 4}), false,
         "InternalImage::GetImage load image error"},
        // An empty picture buffer: nothing is copied into it, and there is no photo.
        {"a photo of 0 bytes", ByteBuilder().U32(1).U32(0), false, "InternalImage::GetImage load image error"},
    };
    for (const Case& c : cases) {
        Study study(false);
        // Created anew for each case, so a message from an earlier row is not taken for one of
        // this row.
        TestSupport::LogCapture log;
        ByteBuilder payload = Payload1880(c.photo);
        // These fields follow the photo, so they come out right only if the reader consumed
        // exactly the bytes of the photo block.
        payload.U32(5).U32(6).U32(2010).U32(7).U32(8).U32(2011).U32(1);
        // A picture that cannot be decoded is logged and left out, but the load still succeeds.
        ASSERT_TRUE(ReadChunk(study, 0x1881, payload)) << c.name;
        const PersonalInformation& info = *study.GetPersonalInformation();
        EXPECT_EQ(info.GetPhoto() != nullptr, c.hasPhoto) << c.name;
        if (c.hasPhoto) {
            EXPECT_EQ(info.GetPhoto()->size(), picture.size());
        }
        // The treatment dates after the photo block are read in every case.
        EXPECT_EQ(info.treatmentEnd, QDate(2011, 8, 7)) << c.name;
        if (c.log != nullptr)
            EXPECT_EQ(log.Last(), QString::fromLatin1(c.log)) << c.name;
        else
            EXPECT_TRUE(log.Messages().isEmpty()) << c.name;
    }
}

TEST_F(PersonalInformationChunk, PhotoCountBeyondTheChunk)
{
    Study study(false);
    TestSupport::LogCapture log;
    // The count claims nearly 4 GiB while 2 bytes remain in the chunk. Unlike data that does not
    // decode, this makes the load fail.
    const ByteBuilder payload = Payload1880(ByteBuilder().U32(1).U32(0xFFFFFFF0u).Raw({0xFF, 0xD8}));
    // Starts as true, so the false expected below must come from the load.
    bool ok = true;
    const size_t largest = TestSupport::LargestAllocationDuring([&] { ok = ReadChunk(study, 0x1880, payload); });
    EXPECT_FALSE(ok);
    // This message has a space before the number, which those for the texts do not; the comparison
    // is exact.
    EXPECT_EQ(log.Last(), QStringLiteral("Study::LoadChunkPersonalInformation read error (11)"));
    // Under 1 MiB, so the claimed count was not used to size a buffer.
    EXPECT_LT(largest, 1u << 20);
    EXPECT_EQ(study.GetPersonalInformation()->GetPhoto(), nullptr);
}

// A payload cut inside each text fails with that text's number; a cut after
// the texts keeps the remaining fields and succeeds, whether the chunk is
// shorter (an older layout) or the file ends.
TEST_F(PersonalInformationChunk, CutAtEveryField)
{
    const char32_t* texts[] = {U"id", U"N", U"S", U"P", U"bp", U"st", U"h", U"c", U"pc", U"ph", U"e@x", U"no"};
    // Some texts share a number: surname and pesel give 3, and street, house, city and post code
    // all give 5.
    const int errors[] = {1, 2, 3, 3, 4, 5, 5, 5, 5, 6, 7, 8};
    ByteBuilder full;
    std::vector<std::pair<size_t, int>> starts; // offset of each field, its error number (0: none)
    for (size_t i = 0; i < 12; ++i) {
        // The offset is taken before the text is appended, so it marks where the field begins.
        starts.emplace_back(full.Size(), errors[i]);
        full.WString(texts[i]);
    }
    starts.emplace_back(full.Size(), 0);
    full.U32(29).U32(2).U32(2024);
    full.U32(0);
    full.U32(1).U32(2).U32(2023);
    full.U32(3).U32(4).U32(2025);
    // From this offset on the end date is complete. The texts take 128 bytes and the fields up to
    // here another 40, so it is 168 of 172.
    const size_t endDateRead = full.Size();
    full.U32(1);

    for (size_t cut = 0; cut < full.Size(); ++cut) {
        int expected = 0;
        // The offsets rise, so the last one not beyond the cut wins. "id" takes 4 + 2 * 4 = 12
        // bytes: a cut at 11 is still inside it and expects 1, a cut at 12 falls at the start of
        // the name and expects 2.
        for (const auto& start : starts) {
            if (start.first <= cut)
                expected = start.second;
        }
        for (const bool fileEnds : {true, false}) {
            Study study(false);
            TestSupport::LogCapture log;
            // Taken from this study before the load, since the default depends on the current day.
            const QDate defaultEnd = study.GetPersonalInformation()->treatmentEnd;
            const ByteBuilder part = ByteBuilder().Raw(full.Prefix(cut));
            // fileEnds: the length promises the whole payload; else the chunk is
            // shorter and another chunk follows.
            const bool ok = fileEnds ? ReadChunk(study, 0x1882, part, static_cast<uint32_t>(full.Size()))
                                     : ReadChunk(study, 0x1882, part, static_cast<uint32_t>(cut),
                                                 std::string(16, '\x07'));
            // Both ways of ending early must give the same result. When another chunk follows, its
            // bytes of 7 must not be used to complete a field.
            EXPECT_EQ(ok, expected == 0) << cut << " " << fileEnds;
            if (expected != 0) {
                EXPECT_EQ(log.Last(),
                          QStringLiteral("Study::LoadChunkPersonalInformation read error(%1)").arg(expected))
                    << cut;
            } else {
                EXPECT_TRUE(log.Messages().isEmpty()) << cut;
                EXPECT_EQ(study.GetPersonalInformation()->note, L"no");
                // A date cut in the middle is not taken over in part: the default stays until all
                // three of its numbers are there.
                EXPECT_EQ(study.GetPersonalInformation()->treatmentEnd,
                          cut >= endDateRead ? QDate(2025, 4, 3) : defaultEnd)
                    << cut;
                // The flag occupies the last 4 bytes and the loop stops before the full size, so
                // it is incomplete in each round and keeps its default.
                EXPECT_FALSE(study.GetPersonalInformation()->treatmentCompleted) << cut;
            }
        }
    }
    // The loop leaves out the uncut payload, so it is read here to show that the same bytes load
    // when complete.
    Study study(false);
    ASSERT_TRUE(ReadChunk(study, 0x1882, full));
    EXPECT_EQ(study.GetPersonalInformation()->treatmentEnd, QDate(2025, 4, 3));
}

} // namespace
