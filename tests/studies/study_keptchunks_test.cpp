// Chunks that this version cannot read survive opening and saving a study, in their
// places, with their objects, and out of the saves that must leave them out.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "rusiancard/personalinformation.h"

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

// The card that ends the file.
const std::vector<uint32_t> kCard = {0x1B13, 0x1B14};
// The volume's chunks that begin every file.
const std::vector<uint32_t> kVolume = {0x200, 0x210, 0x1D00, 0x203, 0x204, 0x205, 0x209, 0x1C10};

// The ids with the volume's chunks in front.
std::vector<uint32_t> WithVolume(std::initializer_list<uint32_t> ids)
{
    std::vector<uint32_t> all = kVolume;
    all.insert(all.end(), ids.begin(), ids.end());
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
        // segmentation, the patient's name and the card.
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
        std::vector<uint32_t> ids = WithVolume({0x202, 0x1872});
        for (int k = 0; k < 2; ++k) {
            ids.insert(ids.end(), StudyTest::ObjectChunkIds().begin(), StudyTest::ObjectChunkIds().end());
        }
        ids.push_back(0x324);
        ids.insert(ids.end(), StudyTest::ModelValueChunkIds().begin(), StudyTest::ModelValueChunkIds().end());
        ids.push_back(0x1650);
        ids.insert(ids.end(), StudyTest::ModelEndChunkIds().begin(), StudyTest::ModelEndChunkIds().end());
        ids.insert(ids.end(), {0x1882, 0x1890});
        ids.insert(ids.end(), kCard.begin(), kCard.end());
        ASSERT_EQ(ids, Ids(m_plain));

        // The same file as a fuller version writes it, with chunks of families this one does
        // not know (every family it knows it reads).
        std::map<size_t, ByteBuilder> before;
        before[IndexOf(0x202)] = Chunks({0x7201});        // after the volume's chunks
        before[IndexOf(0x1872)] = Chunks({0x7777});       // before the models
        before[IndexOf(0x311)] = Chunks({0x7A20});        // after the model's name
        before[IndexOf(0x311, 1)] = Chunks({0x7360, 0x7001}); // two after the first object
        before[IndexOf(0x324)] = Chunks({0x7220});        // after the second object
        before[IndexOf(0x303)] = Chunks({0x7C00});        // after the groups
        before[IndexOf(0x960)] = Chunks({0x7002});       // after GEOMETRY
        before[IndexOf(0x1850)] = Chunks({0x7361});       // after the put-aside object
        before[IndexOf(0x2300)] = Chunks({0x7003});       // a model chunk after the put-aside objects
        m_full = Splice(m_plain, before, {});
        WriteBytes(Path("full.qzt"), m_full);
    }
    // The place of the chunk in the plain file (the occurrence-th one of the id).
    size_t IndexOf(uint32_t id, int occurrence = 0) const
    {
        const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(m_plain).Ids();
        for (size_t k = 0; k < ids.size(); ++k) {
            if (ids[k] == id && occurrence-- == 0) {
                return k;
            }
        }
        ADD_FAILURE() << "no chunk " << std::hex << id;
        return ids.size();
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
    ASSERT_EQ(1u, study->GetGeometryCount());
    const std::string saved = Save(*study, "saved.qzt");
    EXPECT_EQ(m_full.size(), saved.size());
    using StudyTest::WithoutSaveCounters;
    EXPECT_TRUE(WithoutSaveCounters(saved) == WithoutSaveCounters(m_full))
        << "the saved study differs from the file it was read from";
    EXPECT_EQ(1, m_log.Count("Study::Save kept 10 chunks this version cannot read"));

    // And again from the saved file.
    std::unique_ptr<Study> again = Load("saved.qzt");
    EXPECT_TRUE(WithoutSaveCounters(Save(*again, "again.qzt")) == WithoutSaveCounters(m_full));

    // A study without such chunks says nothing of them.
    std::unique_ptr<Study> plain = Load("plain.qzt");
    EXPECT_TRUE(WithoutSaveCounters(Save(*plain, "plain2.qzt")) == WithoutSaveCounters(m_plain));
    EXPECT_EQ(2, m_log.Count("Study::Save kept "));
}

TEST_F(StudyKeptChunksTest, AnObjectsChunksGoWithIt)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    Geometry& model = *study->GetModels().back();
    ASSERT_EQ(2u, model.objects.size());
    std::reverse(model.objects.begin(), model.objects.end());
    const std::vector<uint32_t> ids = Ids(Save(*study, "swapped.qzt"));
    const std::vector<uint32_t> expected = WithVolume({
        0x7201, 0x202, 0x7777, 0x1872, 0x7A20, 0x311, 0x340, 0xE31, 0x350, 0x7220, 0x311,
        0x340, 0xE31, 0x350, 0x7360, 0x7001, 0x324, 0x7C00, 0x303, 0x4C0, 0x1A00, 0x1B00, 0x4D0,
        0x700, 0x710, 0x720, 0x800, 0x7002, 0x960, 0x630, 0x640, 0xD00, 0xD10, 0xD20,
        0xD30, 0xA00, 0xA10, 0xB00, 0xE00, 0xE10, 0x1011, 0x1600, 0x1650, 0x7361, 0x1850, 0x1810,
        0x1860, 0x1B41, 0x2100, 0x2000, 0x7003, 0x2300, 0x2400, 0x2450, 0x2500, 0x2501, 0x2511, 0x2506,
        0x2504, 0x1882, 0x1890, 0x1B13, 0x1B14});
    EXPECT_EQ(expected, ids);

    // An object that is deleted takes its chunks along; the model's stay.
    GeometryObject* first = model.objects.back();
    model.objects.pop_back();
    delete first;
    const std::vector<uint32_t> fewer = Ids(Save(*study, "fewer.qzt"));
    EXPECT_EQ(1, std::count(fewer.begin(), fewer.end(), 0x7361u)); // the put-aside object's
    EXPECT_EQ(0, std::count(fewer.begin(), fewer.end(), 0x7360u));
    EXPECT_EQ(0, std::count(fewer.begin(), fewer.end(), 0x7001u));
    EXPECT_EQ(1, std::count(fewer.begin(), fewer.end(), 0x7220u));
    EXPECT_EQ(1, std::count(fewer.begin(), fewer.end(), 0x7A20u));
}

TEST_F(StudyKeptChunksTest, AClearedModelKeepsNoneOfItsChunks)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    study->GetModels().back()->Clear();
    const std::vector<uint32_t> ids = Ids(Save(*study, "cleared.qzt"));
    // The objects put aside by the segmentation are not content: they stay, with their chunks.
    std::vector<uint32_t> expected = WithVolume({0x7201, 0x202, 0x7777, 0x1872});
    expected.insert(expected.end(), StudyTest::ModelValueChunkIds().begin(), StudyTest::ModelValueChunkIds().end());
    expected.insert(expected.end(), {0x1650, 0x7361});
    expected.insert(expected.end(), StudyTest::ModelEndChunkIds().begin(), StudyTest::ModelEndChunkIds().end());
    expected.insert(expected.end(), {0x1882, 0x1890});
    expected.insert(expected.end(), kCard.begin(), kCard.end());
    EXPECT_EQ(expected, ids);
}

TEST_F(StudyKeptChunksTest, AStrippedSaveLeavesOutThePatientsChunksAndUnknownOnes)
{
    std::unique_ptr<Study> study = Load("full.qzt");
    study->StrippedSaveFlag() = true;
    const std::vector<uint32_t> ids = Ids(Save(*study, "stripped.qzt"));
    const std::vector<uint32_t> expected = WithVolume({
        0x202, 0x1872, 0x311, 0x340, 0xE31, 0x350, 0x311, 0x340,
        0xE31, 0x350, 0x324, 0x303, 0x4C0, 0x1A00, 0x1B00, 0x4D0, 0x700, 0x710,
        0x720, 0x800, 0x960, 0x630, 0x640, 0xD00, 0xD10, 0xD20, 0xD30, 0xA00, 0xA10,
        0xB00, 0xE00, 0xE10, 0x1011, 0x1600, 0x1650, 0x1850, 0x1810, 0x1860, 0x1B41, 0x2100,
        0x2000, 0x2300, 0x2400, 0x2450, 0x2500, 0x2501, 0x2511, 0x2506, 0x1890});
    EXPECT_EQ(expected, ids);
}

TEST_F(StudyKeptChunksTest, ALoadThatDropsPicturesAndNotesDropsTheirChunks)
{
    Study study(false);
    study.SetStudyFile(WPath("full.qzt"), nullptr);
    ASSERT_TRUE(study.LoadStudyFile(true));
    const std::vector<uint32_t> ids = Ids(Save(study, "dropped.qzt"));
    for (uint32_t id : {0x7A20u, 0x2504u}) {
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
}

TEST_F(StudyKeptChunksTest, AStudyReadAsFurtherModelsBringsItsModelsChunksOnly)
{
    std::unique_ptr<Study> study = Load("plain.qzt");
    study->SetModelFile(WPath("full.qzt"), nullptr);
    ASSERT_TRUE(study->Load(nullptr, false, false));
    ASSERT_EQ(2u, study->GetGeometryCount());
    EXPECT_TRUE(study->GetKeptChunks().IsEmpty());
    const std::vector<uint32_t> ids = Ids(Save(*study, "both.qzt"));
    // The volume's and the study's chunks of the other file are not this study's.
    for (uint32_t id : {0x7201u, 0x7777u}) {
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
    for (uint32_t id : {0x7A20u, 0x7001u, 0x7003u, 0x200u}) {
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), id)) << std::hex << id;
    }
}

TEST_F(StudyKeptChunksTest, SkippedSlicesAndCutChunksAreNotKept)
{
    // Slices stepped over on request are gone; the rest of the volume is kept.
    ByteBuilder volume = StudyTest::StudyHeader();
    volume.Chunk(0x100, ByteBuilder().U32(2).U32(2).U32(16).Raw(StudyTest::Zlib(std::string(8, '\x7F'))))
        .Chunk(0x7200, Payload(0x7200));
    WriteBytes(Path("volume.qzt"), volume.Str());
    Study skipping(false);
    skipping.SetStudyFile(WPath("volume.qzt"), nullptr);
    skipping.SetSkipVolume();
    ASSERT_TRUE(skipping.Load(nullptr, false, false));
    std::vector<uint32_t> ids = Ids(Save(skipping, "skipped.qzt"));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x100u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x7200u));
    std::unique_ptr<Study> whole = Load("volume.qzt");
    ids = Ids(Save(*whole, "whole.qzt"));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x100u));

    // A chunk that the end of the file cuts short is not written back as if whole.
    size_t cutAt = 0;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(m_full).chunks) {
        if (chunk.id == 0x7003) {
            cutAt = chunk.offset + 8 + chunk.size - 3;
        }
    }
    const std::string cut = m_full.substr(0, cutAt);
    WriteBytes(Path("cut.qzt"), cut);
    std::unique_ptr<Study> study = Load("cut.qzt");
    EXPECT_TRUE(study->cutStudyFileRead);
    ids = Ids(Save(*study, "fromcut.qzt"));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x7003u));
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
        const bool loaded = study.Load(nullptr, false, false);
        EXPECT_EQ(file.read != StudyTest::SeedRead::Refused, loaded);
        if (!loaded) {
            continue; // refused files have nothing to save
        }
        const std::string first = Save(study, "first.qzt");
        std::unique_ptr<Study> again = Load("first.qzt");
        EXPECT_FALSE(again->cutStudyFileRead);
        EXPECT_EQ(study.GetGeometryCount(), again->GetGeometryCount());
        const std::string second = Save(*again, "second.qzt");
        EXPECT_TRUE(StudyTest::WithoutSaveCounters(first) == StudyTest::WithoutSaveCounters(second))
            << "the second save differs from the first";
        ++saved;
    }
    EXPECT_GE(saved, 12); // most fixtures open (18 of 24 now)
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
        {"after the volume's chunks", {{IndexOf(0x202), Chunks({0x7101, 0x7102})}}, {}},
        {"after the personal information", {}, Chunks({0x7103})},
        {"before the card", {{IndexOf(0x1B13), Chunks({0x7104, 0x7105})}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Splice(m_plain, c.before, c.atEnd);
        WriteBytes(Path("nofamily.qzt"), file);
        std::unique_ptr<Study> study = Load("nofamily.qzt");
        EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*study, "nofamily2.qzt")) == StudyTest::WithoutSaveCounters(file))
            << "the saved study differs from the file it was read from";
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

// An object of the older surgery form is an object of the model, not data of the object
// read before it; the chunk of no family after it is its own.
TEST_F(StudyKeptChunksTest, AnUnreadObjectIsNotKeptByTheObjectBeforeIt)
{
    ByteBuilder surgery;
    surgery.U8(1).I32(0x10100).U32(0xFFFFFFFF).WString(U"Guide").Matrix(StudyTest::IdentityMatrix()).Point(0, 0, 0)
        .I32(-1).U32(0).U32(0).U32(0);
    const std::string empty = StudyTest::Zlib("");
    surgery.U32(static_cast<uint32_t>(empty.size())).Raw(empty).U8(0);
    std::map<size_t, ByteBuilder> before;
    before[IndexOf(0x311, 1)] = ByteBuilder().Chunk(0x331, surgery).Raw(Chunks({0x7360}));
    const std::string file = Splice(m_plain, before, {});
    WriteBytes(Path("surgery.qzt"), file);
    std::unique_ptr<Study> study = Load("surgery.qzt");
    Geometry& model = *study->GetModels().back();
    ASSERT_EQ(3u, model.objects.size());
    EXPECT_EQ(0x10100, model.objects[1]->GetTypeCode());
    GeometryObject* first = model.objects.front();
    model.objects.erase(model.objects.begin());
    delete first;
    const std::vector<uint32_t> ids = Ids(Save(*study, "surgery2.qzt"));
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x331u)); // written as a plain object
    EXPECT_EQ(2, std::count(ids.begin(), ids.end(), 0x311u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x7360u));
}

// Pictures and notes that stand before the first model section go too.
TEST_F(StudyKeptChunksTest, ALoadThatDropsPicturesAndNotesDropsThoseBeforeTheModels)
{
    std::map<size_t, ByteBuilder> before;
    // A picture and a note, read into the model that the first model section replaces.
    ByteBuilder early;
    early.Chunk(0x604, ByteBuilder().WString(U"p").WString(U"").I32(-1).U32(3).Raw("abc").U8(0).U8(0).U8(1).U32(1).U32(2).U32(2020));
    early.Chunk(0x623, ByteBuilder().U8(3).U32(0xFFFFFFFF).WString(U"n").U8(1).Point(0, 0, 0).U32(2020).U32(1).U32(2)
                           .U32(3).U32(4).U32(5).WString(U""));
    before[1] = early.Raw(Chunks({0x7A20}));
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
            study.workingModel = study.NewGeometry(true, false); // as Load makes it
            ASSERT_TRUE(study.LoadStudyFile(true));
        }
        const std::vector<uint32_t> ids = Ids(Save(study, "early2.qzt"));
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x604u));
        EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x623u));
        EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x7A20u));
    }
}

// Reading a further study file into a study sets the study's kept chunks aside without a
// copy of them (its volume can be most of a large file).
TEST_F(StudyKeptChunksTest, AStudyReadAsFurtherModelsDoesNotCopyTheStudysChunks)
{
    constexpr size_t kSlice = 4u << 20;
    std::map<size_t, ByteBuilder> before;
    before[IndexOf(0x202)] = ByteBuilder().Chunk(0x7300, ByteBuilder().Raw(std::string(kSlice, '\x5A')));
    const std::string file = Splice(m_plain, before, {});
    WriteBytes(Path("large.qzt"), file);
    std::unique_ptr<Study> study = Load("large.qzt");
    study->SetModelFile(WPath("plain.qzt"), nullptr);
    const size_t largest = TestSupport::LargestAllocationDuring([&] { EXPECT_TRUE(study->Load(nullptr, false, false)); });
    EXPECT_LT(largest, kSlice);
    ASSERT_EQ(2u, study->GetGeometryCount());
    const std::string saved = Save(*study, "large2.qzt");
    const std::vector<uint32_t> savedIds = Ids(saved);
    EXPECT_EQ(1, std::count(savedIds.begin(), savedIds.end(), 0x7300u)) << "the volume's chunk was not kept";
}

} // namespace
