// Chunks whose texts hold characters beyond the Basic Multilingual Plane: their lengths
// count 4 bytes more per such character than they hold, and a study with one of them, read
// or kept unread, must still open whole and save byte for byte.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "rusiancard/personalinformation.h"
#include "studies/studychunkids.h"

#include "bytebuilder.h"
#include "chunklayouts.h"
#include "framingvalidator.h"
#include "savedstudies.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::ReadBytes;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;

namespace {

const std::u32string kBeyondPlane = U"Notiz\U0001F600";
const std::u32string kPlane = U"Notiz \u00E4";

// The families that this version keeps unread and that carry texts, as the tests know
// them: every identifier of the chunk table with a layout of its own here.
std::vector<uint32_t> KeptTextFamilies()
{
    const std::set<uint32_t> read = {0x310,  0x311,  0x312,  0x1650, 0x320,  0x321,  0x322,  0x323,  0x324,
                                     0x1870, 0x1871, 0x1872, 0x1880, 0x1881, 0x1882, 0x1B70, 0x958,  0x959,
                                     0x95A,  0x1020, 0x1021, 0x1D60, 0x2502, 0x2510, 0x2511, 0x1000, 0x1B10,
                                     0x1B11, 0x1B13, 0x4D0,  0xA10,  0xE00,  0x600,  0x601,  0x602,  0x603,
                                     0x604,  0x610,  0x1900, 0x620,  0x621,  0x622,  0x623,  0x510,  0x511,
                                     0x410,  0x420,  0x430,  0x440,  0x450,  0x460,  0x470,  0x480,  0x490,
                                     0x4A0,  0x4B0,  0x1B20, 0x2300, 0x331,  0xA20,  0xC00,
                                     0x1100, 0x1101, 0x1200, 0x1201, 0x1202, 0x1300, 0x1301, 0x1400, 0x1401,
                                     0x1560, 0x2504, 0xF01,  0xF02,  0xF03,  0xF04,  0xF05,  0xF06,  0xF07,
                                     0xF08,  0xF09,  0x1B30, 0x1B32, 0x1B50, 0x1B51, 0x1B52, 0x1B53, 0x1C50,
                                     0x1C51, 0x1D50, 0x1D51, 0x1C10};
    std::vector<uint32_t> ids;
    size_t count = 0;
    const StudyChunkFamily* families = StudyChunkFamilies(count);
    for (size_t f = 0; f < count; ++f) {
        for (size_t i = 0; i < families[f].idCount; ++i) {
            const uint32_t id = families[f].ids[i];
            StudyTest::PayloadMaker probe(U"", -1);
            if (read.count(id) == 0 && StudyTest::RunChunkLayout(id, probe) && probe.TextCount() > 0) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

class StudyTextChunksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DocumentTest::ResetHistory();
        // Two models, the second the set-up model; the first with a pre-segmentation
        // object; the patient's name.
        std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 2);
        Geometry& first = *study->GetModels().front();
        auto* saved = new GeometryObject(&first, false);
        saved->SetTypeCode(0x700);
        StudyTest::FillGrid(*saved, 2, 4.0f);
        first.savedObjects.push_back(saved);
        study->GetModels().back()->studyFields.setupModel = true;
        study->GetPersonalInformation()->name = L"Anna";
        m_base = Save(*study, "base.qzt");
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(m_base);
        ASSERT_TRUE(report.ok) << report.error;
        m_chunks = report.chunks;
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }

    std::unique_ptr<Study> Load(const std::string& bytes, const QString& name)
    {
        WriteBytes(Path(name), bytes);
        auto study = std::make_unique<Study>(false);
        study->SetStudyFile(WPath(name), nullptr);
        EXPECT_TRUE(study->Load(nullptr, false, false));
        return study;
    }
    std::string Save(Study& study, const QString& name)
    {
        study.SetSaveFile(WPath(name), nullptr, false);
        EXPECT_TRUE(study.Save());
        const std::string bytes = ReadBytes(Path(name));
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(bytes);
        EXPECT_TRUE(report.ok) << "the saved study does not frame: " << report.error;
        return bytes;
    }

    // The base study with `chunk` put in front of the first chunk of the identifier
    // (at the end for 0).
    std::string Insert(const ByteBuilder& chunk, uint32_t beforeId) const
    {
        for (const StudyTest::FramedChunk& c : m_chunks) {
            if (c.id == beforeId) {
                return m_base.substr(0, c.offset) + chunk.Str() + m_base.substr(c.offset);
            }
        }
        return m_base + chunk.Str();
    }

    // The chunk a save writes for a guide line (0xA20) or a macro program with one
    // point-to-point item (0xC00) named `text`.
    std::string WrittenChunkBytes(uint32_t id, const std::u32string& text)
    {
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 2);
        Geometry& model = *study->GetModels().front();
        const std::wstring name = QString::fromUcs4(text.data(), static_cast<int>(text.size())).toStdWString();
        if (id == 0xA20) {
            model.guideLines.push_back(new Vreo::Measurements::GuideLine(&model, name, {}));
        } else {
            auto program = std::make_unique<Vreo::Measurements::MacroProgram>(model.macroPrograms.get(), name);
            program->items.push_back(std::make_unique<Vreo::Measurements::MacroProgramItem>(
                program.get(), new Vreo::Measurements::PointToPointMeasurement(&model, name, {}, 0)));
            model.macroPrograms->programs.push_back(std::move(program));
        }
        const std::string bytes = Save(*study, "written.qzt");
        for (const StudyTest::FramedChunk& c : StudyTest::ValidateStudyFraming(bytes).chunks) {
            if (c.id == id) {
                return bytes.substr(c.offset, 8 + c.size);
            }
        }
        return {};
    }
    ByteBuilder WrittenChunk(uint32_t id, const std::u32string& text) { return ByteBuilder().Raw(WrittenChunkBytes(id, text)); }

    // Every model, object and the personal information of the base study.
    void ExpectWhole(const Study& study)
    {
        EXPECT_FALSE(study.cutStudyFileRead);
        ASSERT_EQ(2u, study.GetGeometryCount());
        const Geometry& first = *study.GetModels().front();
        const Geometry& second = *study.GetModels().back();
        EXPECT_EQ(1u, first.objects.size());
        EXPECT_EQ(1u, first.savedObjects.size());
        EXPECT_EQ(2u, second.objects.size());
        EXPECT_TRUE(second.studyFields.setupModel);
        EXPECT_EQ(L"Anna", study.GetPersonalInformation()->name);
    }

    QTemporaryDir m_dir;
    DocumentTest::LogCapture m_log;
    std::string m_base;
    std::vector<StudyTest::FramedChunk> m_chunks;
};

// Every family with texts has its reader: what is kept is of no family and is framed by
// its length alone.
TEST_F(StudyTextChunksTest, NoKeptFamilyCarriesTexts)
{
    const std::vector<uint32_t> ids = KeptTextFamilies();
    EXPECT_TRUE(ids.empty()) << std::hex << "kept with texts: " << (ids.empty() ? 0 : ids.front());
}

// The table: the chunks of the text families that were kept unread before they got their
// readers (guide line, macro program with its nested measurement), written with a text
// beyond the plane (or with plane texts only), in their place of the study and last in the file.
TEST_F(StudyTextChunksTest, AStudyWithATextChunkOpensWholeAndSavesItsBytes)
{
    struct Family
    {
        uint32_t id;
        uint32_t before; // the chunk the writer puts after it
    };
    for (const Family family : {Family{0xA20, 0xB00}, Family{0xC00, 0x700}}) {
        const uint32_t id = family.id;
        for (const std::u32string* text : {&kBeyondPlane, &kPlane}) {
            const bool beyond = text == &kBeyondPlane;
            SCOPED_TRACE(::testing::Message() << std::hex << "chunk " << id << (beyond ? " beyond the plane" : " plane"));
            const ByteBuilder chunk = WrittenChunk(id, *text);
            ASSERT_GT(chunk.Size(), 8u);
            const uint64_t payload = chunk.Size() - 8;
            const StudyTest::FramingReport one =
                StudyTest::ValidateStudyFraming(StudyTest::StudyHeader().Str() + chunk.Str());
            ASSERT_TRUE(one.ok) << one.error;
            ASSERT_EQ(1u, one.chunks.size());
            EXPECT_EQ(payload, one.chunks[0].size);
            // The macro program's name and its measurement's name both hold the text.
            const uint64_t extra = !beyond ? 0 : (id == 0xC00 ? 8 : 4);
            EXPECT_EQ(payload + extra, one.chunks[0].length);

            const std::string middle = Insert(chunk, family.before);
            std::unique_ptr<Study> study = Load(middle, "middle.qzt");
            ExpectWhole(*study);
            EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*study, "middle2.qzt")) == StudyTest::WithoutSaveCounters(middle))
                << "the saved study differs from the file it was read from";

            // Last in the file: its length runs past the end of the file by what the
            // text adds; the file still ends normally, the chunk goes to the last model.
            const std::string last = m_base + chunk.Str();
            std::unique_ptr<Study> atEnd = Load(last, "last.qzt");
            ExpectWhole(*atEnd);
            const std::string saved = Save(*atEnd, "last2.qzt");
            EXPECT_NE(std::string::npos, saved.find(chunk.Str())) << "the chunk was not written back whole";
            std::unique_ptr<Study> again = Load(saved, "last3.qzt");
            ExpectWhole(*again);
            EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*again, "last4.qzt")) == StudyTest::WithoutSaveCounters(saved));
        }
    }
}

// The families that this version reads keep their texts beyond the plane and the chunks
// after them.
TEST_F(StudyTextChunksTest, ReadFamiliesWithTextsBeyondThePlane)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 2);
    Geometry& first = *study->GetModels().front();
    first.SetGeometryName(L"Oben \U0001F9B7");
    first.SetGeometryDescription(L"\U0001F600 scan");
    first.objects.front()->SetNameNoHistory(L"Kiefer \U0001F9B7\U0001F9B7");
    first.groups.front()->GetState().name = L"Gruppe \U0001F600";
    study->GetPersonalInformation()->note = L"Notiz \U0001F600";
    study->GetPersonalInformation()->name = L"Anna";
    first.studyFields.noteText = L"Notiz \U0001F600";
    first.studyFields.referenceText = L"\U0001F9B7";
    Vreo::Notes::RegionNote note;
    note.text = L"Karies \U0001F9B7";
    note.header = L"\U0001F600";
    first.regions[3] = note;
    Vreo::Notes::AttachedFile file;
    file.name = L"Brief \U0001F600.txt";
    file.content = {1, 2, 3};
    first.attachedFiles.push_back(file);
    first.documents.push_back({L"Befund \U0001F9B7", L"pdf", {'%', 'P'}});
    first.SetImplantsLock("a", "b");
    const std::string saved = Save(*study, "read.qzt");
    const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(saved);
    ASSERT_TRUE(report.ok) << report.error;
    const auto section = std::find_if(report.chunks.begin(), report.chunks.end(),
                                      [](const StudyTest::FramedChunk& c) { return c.id == 0x1872; });
    ASSERT_NE(report.chunks.end(), section);
    EXPECT_EQ(section->length - 8u, section->size); // two characters beyond the plane
    std::unique_ptr<Study> back = Load(saved, "read.qzt");
    EXPECT_FALSE(back->cutStudyFileRead);
    ASSERT_EQ(2u, back->GetGeometryCount());
    const Geometry& model = *back->GetModels().front();
    EXPECT_EQ(L"Oben \U0001F9B7", model.GetGeometryName());
    EXPECT_EQ(L"\U0001F600 scan", model.GetGeometryDescription());
    EXPECT_EQ(L"Kiefer \U0001F9B7\U0001F9B7", model.objects.front()->GetName());
    EXPECT_EQ(L"Gruppe \U0001F600", model.groups.front()->GetState().name);
    EXPECT_EQ(2u, back->GetModels().back()->objects.size());
    EXPECT_EQ(L"Notiz \U0001F600", back->GetPersonalInformation()->note);
    EXPECT_EQ(L"Notiz \U0001F600", model.studyFields.noteText);
    EXPECT_EQ(L"\U0001F9B7", model.studyFields.referenceText);
    ASSERT_EQ(1u, model.regions.count(3));
    EXPECT_EQ(L"Karies \U0001F9B7", model.regions.at(3).text);
    EXPECT_EQ(L"\U0001F600", model.regions.at(3).header);
    ASSERT_EQ(1u, model.attachedFiles.size());
    EXPECT_EQ(L"Brief \U0001F600.txt", model.attachedFiles[0].name);
    ASSERT_EQ(1u, model.documents.size());
    EXPECT_EQ(L"Befund \U0001F9B7", model.documents[0].fileName);
    EXPECT_EQ(L"pdf", model.documents[0].extension);
    EXPECT_TRUE(model.IsImplantsLocked());
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "read2.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// The case of the report: model notes with an emoji in front of the set-up model.
TEST_F(StudyTextChunksTest, ModelNotesBeyondThePlaneKeepTheModelsAfterThem)
{
    // The first model's notes chunk holds the text.
    const auto own = std::find_if(m_chunks.begin(), m_chunks.end(),
                                  [](const StudyTest::FramedChunk& c) { return c.id == 0xA10; });
    ASSERT_NE(m_chunks.end(), own);
    const ByteBuilder notes = ByteBuilder().WString(U"Notiz\U0001F600");
    const std::string file = m_base.substr(0, own->offset)
        + ByteBuilder().Chunk(0xA10, static_cast<uint32_t>(notes.Size() + 4), notes).Str()
        + m_base.substr(own->offset + 8 + own->size);
    std::unique_ptr<Study> study = Load(file, "notes.qzt");
    ExpectWhole(*study);
    EXPECT_EQ(L"Notiz\U0001F600", study->GetModels().front()->studyFields.noteText);
    EXPECT_EQ(0, m_log.Count("is cut short"));
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*study, "notes2.qzt")) == StudyTest::WithoutSaveCounters(file));
}

// A text that runs past the end of its chunk. In a chunk whose reader checks nothing there
// (the model notes) what was read opens as from a cut file, and the first save keeps the
// file. The other cases stood for chunks kept unread; their families are read now: a chunk
// of no family is framed by its length whatever it holds, and a macro program's nested
// measurement fails with its read error.
TEST_F(StudyTextChunksTest, AKeptTextPastTheEndOfItsChunkIsACutFile)
{
    enum class Outcome { Cut, Whole, Fails };
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        Outcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {"text count beyond the chunk", ByteBuilder().Chunk(0xA10, 8, ByteBuilder().U32(1000).U32(0x41)), Outcome::Cut,
         "a text runs past the end of the chunk"},
        {"text after fixed fields beyond the chunk", ByteBuilder().Chunk(0x7331, 13, ByteBuilder().U8(1).U32(0x10000).U32(0).U32(9)),
         Outcome::Whole, "Skipped chunk 7331"},
        {"nested name beyond its item", ByteBuilder().Chunk(0xC00, 4 + 8 + 8 + 30, ByteBuilder()
                                                                                      .WString(U"")
                                                                                      .U32(0x410)
                                                                                      .U32(8)
                                                                                      .WString(U"abc")
                                                                                      .Raw(std::string(30, '\0'))),
         Outcome::Fails, "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(1-2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        const std::string file = Insert(c.chunk, 0x303);
        EXPECT_EQ(c.outcome == Outcome::Whole, StudyTest::ValidateStudyFraming(file).ok);
        WriteBytes(Path("unframed.qzt"), file);
        auto study = std::make_unique<Study>(false);
        study->SetStudyFile(WPath("unframed.qzt"), nullptr);
        ASSERT_EQ(c.outcome != Outcome::Fails, study->Load(nullptr, false, false));
        EXPECT_GE(m_log.Count(c.text), 1);
        if (c.outcome == Outcome::Fails) {
            continue;
        }
        EXPECT_EQ(c.outcome == Outcome::Cut, study->cutStudyFileRead);
        EXPECT_EQ(c.outcome == Outcome::Cut ? Study::StudyReadEnd::Cut : Study::StudyReadEnd::Complete,
                  study->lastStudyReadEnd);
        if (c.outcome == Outcome::Cut) {
            ASSERT_EQ(1u, study->GetGeometryCount());
            EXPECT_EQ(1u, study->GetModels().front()->objects.size());
        } else {
            ExpectWhole(*study);
        }
    }
}

// The file ends inside a kept chunk's text (a chunk of no family: every family with texts
// is read now): the walk ends there, and the chunk is not written back as if it were whole.
TEST_F(StudyTextChunksTest, AFileEndingInsideAKeptTextIsCut)
{
    const ByteBuilder chunk = ByteBuilder().Chunk(0x7A20, ByteBuilder().WString(kBeyondPlane).Raw("12345"));
    const std::string file = m_base + chunk.Prefix(chunk.Size() - 20);
    std::unique_ptr<Study> study = Load(file, "cut.qzt");
    EXPECT_TRUE(study->cutStudyFileRead);
    ASSERT_EQ(2u, study->GetGeometryCount());
    EXPECT_EQ(2u, study->GetModels().back()->objects.size());
    EXPECT_EQ(L"Anna", study->GetPersonalInformation()->name);
    const std::string saved = Save(*study, "cut2.qzt");
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x7A20u));
}

} // namespace
