// Chunks that this version cannot read survive opening and saving a study, in their
// places, with their objects, and out of the saves that must leave them out.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/personalinformation.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "chunklayouts.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyreaderfixtures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::ReadBytes;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;

namespace {

// A payload that names its chunk, of an odd length.
ByteBuilder Payload(uint32_t id)
{
    return ByteBuilder().U32(id).Raw("kept " + std::to_string(id));
}

// A family that carries texts gets a payload of its layout (its chunks end after their
// texts); any other chunk the payload above.
ByteBuilder Chunks(std::initializer_list<uint32_t> ids)
{
    ByteBuilder b;
    for (uint32_t id : ids) {
        StudyTest::PayloadMaker probe(U"", -1);
        if (StudyTest::RunChunkLayout(id, probe)) {
            b.Raw(StudyTest::MakeTextChunk(id, U"kept " + std::u32string(1, U'A' + (id & 0xF))));
        } else {
            b.Chunk(id, Payload(id));
        }
    }
    return b;
}

// The file with the chunks of `before[k]` put in front of its chunk k and `atEnd` after
// the last one.
std::string Splice(const std::string& file, const std::map<size_t, ByteBuilder>& before, const ByteBuilder& atEnd)
{
    const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(file);
    EXPECT_TRUE(report.ok) << report.error;
    std::string out = file.substr(0, 4);
    for (size_t k = 0; k < report.chunks.size(); ++k) {
        const auto it = before.find(k);
        if (it != before.end()) {
            out += it->second.Str();
        }
        const StudyTest::FramedChunk& chunk = report.chunks[k];
        out += file.substr(chunk.offset, 8 + chunk.size);
    }
    return out + atEnd.Str();
}

// The chunks every model section writes after GEOMETRY and at its end, and the card that
// ends the file.
const std::vector<uint32_t> kAfterGeometry = {0x630, 0x640, 0xD00, 0xD10, 0xD20, 0xD30};
const std::vector<uint32_t> kModelEnd = {0x1810, 0x1B41, 0x2100, 0x2000, 0x2511, 0x2506};
const std::vector<uint32_t> kCard = {0x1B13, 0x1B14};

// The identifiers of the parts, one after another.
std::vector<uint32_t> Joined(std::initializer_list<std::vector<uint32_t>> parts)
{
    std::vector<uint32_t> all;
    for (const std::vector<uint32_t>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<uint32_t> Ids(const std::string& bytes)
{
    const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(bytes);
    EXPECT_TRUE(report.ok) << report.error;
    return report.Ids();
}

class StudyKeptChunksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DocumentTest::ResetHistory();

        // One model with two objects, a group and an object put aside by the
        // segmentation, and the patient's name: chunks 0 COMPARISON, 1 FC_NEXTGEOMETRY,
        // 2 to 7 the objects, 8 the group, 9 GEOMETRY, 10 to 15 the arches, 16 the
        // put-aside object, 17 to 22 the model's last chunks, 23 PersonalInformation,
        // 24 and 25 the card.
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 3);
        Geometry& model = *study->GetModels().back();
        StudyTest::AddMeshObject(model, Geometry::GetObjectTypeOfTooth(3), L"Tooth 14", 3, 0.5f);
        auto* saved = new GeometryObject(&model, false);
        saved->SetTypeCode(0x700);
        StudyTest::FillGrid(*saved, 3, 9.0f);
        model.savedObjects.push_back(saved);
        study->GetPersonalInformation()->name = L"Anna";
        study->SetSaveFile(WPath("plain.qzt"), nullptr, false);
        ASSERT_TRUE(study->Save());
        m_plain = ReadBytes(Path("plain.qzt"));
        ASSERT_EQ(Joined({{0x202, 0x1872, 0x311, 0x340, 0xE31, 0x311, 0x340, 0xE31, 0x324, 0x303}, kAfterGeometry,
                          {0x1650}, kModelEnd, {0x1882}, kCard}),
                  Ids(m_plain));

        // The same file as a fuller version writes it, with chunks this one reads no further.
        std::map<size_t, ByteBuilder> before;
        before[0] = Chunks({0x200, 0x203});           // voxel size, the volume's first name
        before[1] = Chunks({0x7777});                 // no family, before the models
        before[2] = Chunks({0x1011});                 // custom view layout, after the model's name
        before[5] = Chunks({0x350, 0x7001});          // the first object's matrices and a chunk of no family
        before[8] = Chunks({0x2200});                 // the second object's attachment vectors
        before[9] = Chunks({0x623});                  // a region note, after the groups
        before[10] = Chunks({0x4C0, 0x410, 0x604, 0x1101}); // after GEOMETRY: pictures, measurement, cephalometry
        before[17] = Chunks({0xE20, 0x1860, 0x2504}); // the put-aside object's point, model chunks
        before[23] = Chunks({0x1D51});                // a study record
        before[24] = Chunks({0x1890, 0x1B32});        // study records before the card
        m_full = Splice(m_plain, before, {});
        WriteBytes(Path("full.qzt"), m_full);
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }

    std::unique_ptr<Study> Load(const QString& name)
    {
        auto study = std::make_unique<Study>(false);
        study->SetStudyFile(WPath(name), nullptr);
        EXPECT_TRUE(study->Load(nullptr, false, false));
        return study;
    }
    std::string Save(Study& study, const QString& name)
    {
        study.SetSaveFile(WPath(name), nullptr, false);
        EXPECT_TRUE(study.Save());
        return ReadBytes(Path(name));
    }

    QTemporaryDir m_dir;
    DocumentTest::LogCapture m_log;
    std::string m_plain;
    std::string m_full;
};

TEST_F(StudyKeptChunksTest, OpeningAndSavingAFullerStudyGivesItsBytesBack)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    ASSERT_EQ(1u, study->GetModels().size());
    const std::string saved = Save(*study, "saved.qzt");
    EXPECT_EQ(m_full.size(), saved.size());
    EXPECT_TRUE(saved == m_full) << "the saved study differs from the file it was read from";
    EXPECT_EQ(1, m_log.Count("Study::Save kept 18 chunks this version cannot read"));

    // And again from the saved file.
    std::unique_ptr<Study> again = Load("saved.qzt");
    EXPECT_TRUE(Save(*again, "again.qzt") == m_full);

    // A study without such chunks says nothing of them.
    std::unique_ptr<Study> plain = Load("plain.qzt");
    EXPECT_TRUE(Save(*plain, "plain2.qzt") == m_plain);
    EXPECT_EQ(2, m_log.Count("Study::Save kept "));
}

TEST_F(StudyKeptChunksTest, AnObjectsChunksGoWithIt)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    Geometry& model = *study->GetModels().back();
    ASSERT_EQ(2u, model.objects.size());
    std::reverse(model.objects.begin(), model.objects.end());
    const std::vector<uint32_t> ids = Ids(Save(*study, "swapped.qzt"));
    const std::vector<uint32_t> expected =
        Joined({{0x200, 0x203, 0x202, 0x7777, 0x1872, 0x1011, 0x311, 0x340, 0xE31, 0x2200, 0x311, 0x340, 0xE31, 0x350,
                 0x7001, 0x324, 0x623, 0x303, 0x4C0, 0x410, 0x604, 0x1101},
                kAfterGeometry, {0x1650, 0xE20, 0x1860, 0x2504}, kModelEnd, {0x1D51, 0x1882, 0x1890, 0x1B32}, kCard});
    EXPECT_EQ(expected, ids);

    // An object that is deleted takes its chunks along; the model's stay.
    GeometryObject* first = model.objects.back();
    model.objects.pop_back();
    delete first;
    const std::vector<uint32_t> fewer = Ids(Save(*study, "fewer.qzt"));
    EXPECT_EQ(0, std::count(fewer.begin(), fewer.end(), 0x350u));
    EXPECT_EQ(0, std::count(fewer.begin(), fewer.end(), 0x7001u));
    EXPECT_EQ(1, std::count(fewer.begin(), fewer.end(), 0x2200u));
    EXPECT_EQ(1, std::count(fewer.begin(), fewer.end(), 0x410u));
}

TEST_F(StudyKeptChunksTest, AClearedModelKeepsNoneOfItsChunks)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    study->GetModels().back()->Clear();
    const std::vector<uint32_t> ids = Ids(Save(*study, "cleared.qzt"));
    // The objects put aside by the segmentation are not content: they stay, with their chunks.
    const std::vector<uint32_t> expected = Joined({{0x200, 0x203, 0x202, 0x7777, 0x1872, 0x303}, kAfterGeometry,
                                                   {0x1650, 0xE20}, kModelEnd, {0x1D51, 0x1882, 0x1890, 0x1B32}, kCard});
    EXPECT_EQ(expected, ids);
}

TEST_F(StudyKeptChunksTest, AStrippedSaveLeavesOutThePatientsChunksAndUnknownOnes)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    study->StrippedSaveFlag() = true;
    const std::vector<uint32_t> ids = Ids(Save(*study, "stripped.qzt"));
    const std::vector<uint32_t> expected =
        Joined({{0x200, 0x203, 0x202, 0x1872, 0x1011, 0x311, 0x340, 0xE31, 0x350, 0x311, 0x340, 0xE31, 0x2200, 0x324,
                 0x303, 0x4C0, 0x410},
                kAfterGeometry, {0x1650, 0xE20, 0x1860}, kModelEnd, {0x1D51, 0x1890, 0x1B32}, kCard});
    EXPECT_EQ(expected, ids);
}

TEST_F(StudyKeptChunksTest, ALoadThatDropsPicturesAndNotesDropsTheirChunks)
{
    Study study(false);
    study.SetStudyFile(WPath("full.qzt"), nullptr);
    ASSERT_TRUE(study.LoadStudyFile(true));
    const std::vector<uint32_t> ids = Ids(Save(study, "dropped.qzt"));
    for (uint32_t id : {0x623u, 0x604u, 0x1101u}) {
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
    for (uint32_t id : {0x4C0u, 0x410u, 0x2504u, 0x1011u}) {
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
}

TEST_F(StudyKeptChunksTest, AStudyReadAsFurtherModelsBringsItsModelsChunksOnly)
{
    std::unique_ptr<Study> study = Load("plain.qzt");
    study->SetModelFile(WPath("full.qzt"), nullptr);
    ASSERT_TRUE(study->Load(nullptr, false, false));
    ASSERT_EQ(2u, study->GetModels().size());
    EXPECT_TRUE(study->GetKeptChunks().IsEmpty());
    const std::vector<uint32_t> ids = Ids(Save(*study, "both.qzt"));
    // The volume and study records of the other file are not this study's.
    for (uint32_t id : {0x200u, 0x203u, 0x7777u, 0x1D51u, 0x1890u, 0x1B32u}) {
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
    for (uint32_t id : {0x1011u, 0x350u, 0x410u, 0xE20u}) {
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
}

TEST_F(StudyKeptChunksTest, SkippedSlicesAndCutChunksAreNotKept)
{
    // Slices stepped over on request are gone; the rest of the volume is kept.
    ByteBuilder volume = StudyTest::StudyHeader();
    volume.Chunk(0x100, ByteBuilder().U32(2).U32(2).Raw(std::string(8, '\x7F'))).Chunk(0x200, Payload(0x200));
    WriteBytes(Path("volume.qzt"), volume.Str());
    Study skipping(false);
    skipping.SetStudyFile(WPath("volume.qzt"), nullptr);
    skipping.SetSkipVolume();
    ASSERT_TRUE(skipping.Load(nullptr, false, false));
    std::vector<uint32_t> ids = Ids(Save(skipping, "skipped.qzt"));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x100u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x200u));
    std::unique_ptr<Study> whole = Load("volume.qzt");
    ids = Ids(Save(*whole, "whole.qzt"));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x100u));

    // A chunk that the end of the file cuts short is not written back as if whole.
    size_t cutAt = 0;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(m_full).chunks) {
        if (chunk.id == 0x1B32) {
            cutAt = chunk.offset + 8 + chunk.size - 3;
        }
    }
    const std::string cut = m_full.substr(0, cutAt);
    WriteBytes(Path("cut.qzt"), cut);
    std::unique_ptr<Study> study = Load("cut.qzt");
    EXPECT_TRUE(study->cutStudyFileRead);
    ids = Ids(Save(*study, "fromcut.qzt"));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x1B32u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x1890u));
}

// Whatever a study file held, what a save writes of it reads back to the same save.
TEST_F(StudyKeptChunksTest, ASavedStudyIsAFixedPointOfLoadAndSave)
{
    int saved = 0;
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        SCOPED_TRACE(file.name);
        WriteBytes(Path("input.qzt"), file.bytes);
        Study study(false);
        study.SetStudyFile(WPath("input.qzt"), nullptr);
        if (!study.Load(nullptr, false, false)) {
            continue; // refused files have nothing to save
        }
        const std::string first = Save(study, "first.qzt");
        std::unique_ptr<Study> again = Load("first.qzt");
        EXPECT_FALSE(again->cutStudyFileRead);
        EXPECT_EQ(study.GetModels().size(), again->GetModels().size());
        const std::string second = Save(*again, "second.qzt");
        EXPECT_TRUE(first == second) << "the second save differs from the first";
        ++saved;
    }
    EXPECT_GE(saved, 12); // most fixtures open (13 of 18 now)
}

// A chunk of no family stays in the part of the file it stood in: the volume before
// COMPARISON, the study records after the models, not the model or object before it.
TEST_F(StudyKeptChunksTest, AChunkOfNoFamilyStaysWhereItStood)
{
    struct Case
    {
        const char* name;
        std::map<size_t, ByteBuilder> before;
        ByteBuilder atEnd;
    };
    const Case cases[] = {
        {"first in the file", {{0, Chunks({0x7101})}}, {}},
        {"among the volume's chunks", {{0, Chunks({0x200, 0x7102, 0x203})}}, {}},
        {"after the personal information", {{24, Chunks({0x7103})}}, {}},
        {"after a study record", {{23, Chunks({0x1D51, 0x7104})}, {24, Chunks({0x1890, 0x7105})}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Splice(m_plain, c.before, c.atEnd);
        WriteBytes(Path("nofamily.qzt"), file);
        std::unique_ptr<Study> study = Load("nofamily.qzt");
        EXPECT_TRUE(Save(*study, "nofamily2.qzt") == file) << "the saved study differs from the file it was read from";
        // Not kept by the object put aside last either: deleting it leaves them.
        Geometry& model = *study->GetModels().back();
        ASSERT_EQ(1u, model.savedObjects.size());
        delete model.savedObjects.back();
        model.savedObjects.clear();
        const std::vector<uint32_t> ids = Ids(Save(*study, "nofamily3.qzt"));
        for (uint32_t id : Ids(file)) {
            if (id >= 0x7100) {
                EXPECT_EQ(1, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
            }
        }
    }
}

// An object of the older form that this version does not read is an object of the model,
// not data of the object read before it.
TEST_F(StudyKeptChunksTest, AnUnreadObjectIsNotKeptByTheObjectBeforeIt)
{
    std::map<size_t, ByteBuilder> before;
    before[5] = Chunks({0x331, 0x360});
    const std::string file = Splice(m_plain, before, {});
    WriteBytes(Path("surgery.qzt"), file);
    std::unique_ptr<Study> study = Load("surgery.qzt");
    Geometry& model = *study->GetModels().back();
    ASSERT_EQ(2u, model.objects.size());
    GeometryObject* first = model.objects.front();
    model.objects.erase(model.objects.begin());
    delete first;
    const std::vector<uint32_t> ids = Ids(Save(*study, "surgery2.qzt"));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x331u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x360u));
}

// Pictures and notes that stand before the first model section go too.
TEST_F(StudyKeptChunksTest, ALoadThatDropsPicturesAndNotesDropsThoseBeforeTheModels)
{
    std::map<size_t, ByteBuilder> before;
    before[1] = Chunks({0x604, 0x623, 0x410});
    WriteBytes(Path("early.qzt"), Splice(m_plain, before, {}));
    for (const bool asModelFile : {false, true}) {
        SCOPED_TRACE(asModelFile ? "read as a model file" : "read by the study reader");
        Study study(false);
        if (asModelFile) {
            // The reader starts with a working model of its own.
            study.SetModelFile(WPath("early.qzt"), nullptr);
            ASSERT_TRUE(study.Load(nullptr, false, true));
        } else {
            study.SetStudyFile(WPath("early.qzt"), nullptr);
            ASSERT_TRUE(study.LoadStudyFile(true));
        }
        const std::vector<uint32_t> ids = Ids(Save(study, "early2.qzt"));
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x604u));
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x623u));
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x410u));
    }
}

// Reading a further study file into a study sets the study's kept chunks aside without a
// copy of them (its volume can be most of a large file).
TEST_F(StudyKeptChunksTest, AStudyReadAsFurtherModelsDoesNotCopyTheStudysChunks)
{
    constexpr size_t kSlice = 4u << 20;
    std::map<size_t, ByteBuilder> before;
    before[0] = ByteBuilder().Chunk(0x100, ByteBuilder().Raw(std::string(kSlice, '\x5A')));
    const std::string file = Splice(m_plain, before, {});
    WriteBytes(Path("large.qzt"), file);
    std::unique_ptr<Study> study = Load("large.qzt");
    study->SetModelFile(WPath("plain.qzt"), nullptr);
    const size_t largest = TestSupport::LargestAllocationDuring([&] { EXPECT_TRUE(study->Load(nullptr, false, false)); });
    EXPECT_LT(largest, kSlice);
    ASSERT_EQ(2u, study->GetModels().size());
    const std::string saved = Save(*study, "large2.qzt");
    EXPECT_TRUE(saved.compare(4, 8 + kSlice, file, 4, 8 + kSlice) == 0) << "the volume was not kept";
}

} // namespace
