/*
 * Saves studies into a temporary folder and compares the resulting files with expected bytes,
 * chunk ids, log messages and folder contents. SaveTo carries most of the successful saves: it
 * names the save file, saves, reads the bytes back and passes them through the framing validator.
 * The failure tests put a good file in place first, break one thing, then check that the old
 * bytes, the file list and the study's modified state survive. Fault hook, thread threshold and
 * part size are process-wide settings, so a test that changes one needs it restored before the
 * next test. The last tests add Load and compare a second save with the first.
 */
#include "studies/study.h"

#include "rusiancard/personalinformation.h"
#include "studies/meshblock.h"
#include "studies/meshencodes.h"
#include "studies/studysavefile.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfixtures.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::FilesIn;
using StudyTest::ReadBytes;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;

namespace {

// Gives each test an empty folder of its own and a log capture of its own, so file lists and
// message counts start from nothing in every test.
class StudySaveTest : public ::testing::Test
{
protected:
    // ASSERT here keeps the test body from running when the folder could not be created, since the
    // paths below are built on it.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DocumentTest::ResetHistory();
    }
    // Runs also when an ASSERT left the test early, so a hook or threshold set by one test cannot
    // reach the next. Zero faces selects the default threshold again.
    void TearDown() override
    {
        StudySaveFile::SetFaultHook(nullptr);
        MeshEncodes::SetThreadedFaces(0);
        DocumentTest::ResetHistory();
    }

    // Builds a path inside the temporary folder without creating anything there; the wide form is
    // what the Study calls take.
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }

    // Saves the study to the file of the folder; the bytes written, after the framing
    // validator walked them.
    std::string SaveTo(Study& study, const QString& name, bool adopt = true)
    {
        // The checks in this helper are EXPECTs because ASSERT needs a function returning void. A
        // failed save is therefore reported here while the caller still gets whatever bytes the
        // file holds.
        study.SetSaveFile(WPath(name), nullptr, adopt);
        EXPECT_TRUE(study.Save());
        const std::string bytes = ReadBytes(Path(name));
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(bytes);
        EXPECT_TRUE(report.ok) << report.error;
        return bytes;
    }
    // Chunk ids in file order, duplicates kept, so a comparison with an expected list checks order
    // and number together.
    static std::vector<uint32_t> Ids(const std::string& bytes) { return StudyTest::ValidateStudyFraming(bytes).Ids(); }

    // The folder and its contents are removed when the fixture is destroyed, after TearDown.
    QTemporaryDir m_dir;
    // Collects messages for the whole test. A test that saves in a loop sees the counts add up, so
    // it checks totals at the end or takes the difference from an earlier count.
    DocumentTest::LogCapture m_log;
};

// A date takes twelve bytes in this record: day, month and year as 32-bit words, in that order.
ByteBuilder Date(const QDate& date)
{
    ByteBuilder b;
    return b.U32(static_cast<uint32_t>(date.day())).U32(static_cast<uint32_t>(date.month()))
        .U32(static_cast<uint32_t>(date.year()));
}

// PersonalInformation 0x1882 of a new record: twelve empty texts, no birth date, no
// photo, treatment from today for two years, not completed.
ByteBuilder DefaultPersonalInformation()
{
    // The four zero words after the texts are day, month and year of the absent birth date and
    // then the photo. The final zero is the completed flag, which follows the two treatment dates.
    ByteBuilder p;
    for (int i = 0; i < 12; ++i) {
        p.WString(U"");
    }
    p.U32(0).U32(0).U32(0).U32(0);
    p.Raw(Date(QDate::currentDate())).Raw(Date(QDate::currentDate().addYears(2))).U32(0);
    return p;
}

TEST_F(StudySaveTest, SetSaveFileGivesTheNameTheBrandExtension)
{
    // The paths need not exist, since no case calls Save; only the name handling runs.
    struct Case
    {
        const wchar_t* path;
        const wchar_t* saveName;
    };
    const Case cases[] = {
        {L"/data/patient.q7m", L"/data/patient.qzt"},
        {L"/data/patient.study.old", L"/data/patient.study.qzt"}, // two dots: the last one counts
        {L"/data/patient", L"/data/patient.qzt"},
        {L"/data.d/patient", L"/data.d/patient.qzt"}, // a dot of the folder is no extension
        {L"/data/patient.qzt", L"/data/patient.qzt"},
    };
    for (const Case& c : cases) {
        Study study(false);
        StudyTest::RecordingProgress progress;
        study.SetSaveFile(c.path, &progress, false);
        EXPECT_EQ(std::wstring(c.saveName), study.GetSaveFileName());
        EXPECT_EQ(&progress, study.GetProgress());
    }
}

// The whole file of a one-model study, byte for byte, built apart from the writer.
TEST_F(StudySaveTest, TheFileHoldsHeaderComparisonModelSectionAndStudyTail)
{
    // Values set below are mostly distinct and non-zero, so that two fields written in swapped
    // order change the bytes.
    Study study(false);
    Geometry& model = StudyTest::AddModel(study, L"Upper");
    model.SetGeometryDescription(L"first scan");
    model.studyFields.setupModel = true;
    model.parameters.condyleMode = 2;
    model.parameters.frontXRayIndex = 3;
    model.parameters.frontXRayPlacement[0] = 1.5f; // x
    model.parameters.frontXRayPlacement[1] = 2.5f; // y
    model.parameters.frontXRayPlacement[2] = 3.5f; // z
    model.parameters.frontXRayPlacement[3] = 4.5f; // rotation
    // Grid size 0 leaves the mesh to the test, which builds one triangle by hand and can therefore
    // spell out its raw bytes below.
    GeometryObject& object = StudyTest::AddMeshObject(model, 0x10000, L"Jaw", 0, 1.0f, 7);
    object.CreateVertices(3);
    object.CreateFaces(1);
    object.vertices[0].position = Vreo::Math::Point(0, 0, 0);
    object.vertices[1].position = Vreo::Math::Point(10, 0, 0);
    object.vertices[2].position = Vreo::Math::Point(0, 10, 0);
    object.faces[0].vertices[0] = 0;
    object.faces[0].vertices[1] = 1;
    object.faces[0].vertices[2] = 2;
    object.faces[0].flags = 5;
    object.faces[0].region = 9;
    Vreo::Geometry::GeometryGroup& group = *DocumentTest::AddGroup(model, 7, -6);
    group.GetState().name = L"Teeth";
    group.GetState().rotationCentres[0] = Vreo::Math::Point(1, 2, 3);

    const std::string bytes = SaveTo(study, "study.qzt");

    ByteBuilder expected;
    // These four bytes stand in front of the first chunk and have no id or length. From here on
    // each chunk is a 32-bit id, a 32-bit payload length and the payload.
    expected.Raw({0x51, 0x5A, 0x60, 0x06});
    // The volume's chunks, all of them at a new volume's values.
    expected.Chunk(0x200, ByteBuilder().F32(0.3f).F32(0.3f).F32(0.4f));
    expected.Chunk(0x210, ByteBuilder().U16(0).U16(4095).U16(0).U16(4095));
    ByteBuilder volumeParameters = ByteBuilder().Raw(std::string(48, '\0')).F32(1).U32(0).F32(0).F32(20);
    volumeParameters.I32(0).I32(0).I32(1).I32(1).I32(0).I32(0);
    // Both jaws of an empty volume give the same 24 + 4 + 4 = 32 zero bytes.
    for (int jaw = 0; jaw < 2; ++jaw) {
        volumeParameters.Raw(std::string(24, '\0')).U32(0).U32(0);
    }
    volumeParameters.Raw(std::string(96, '\0'));
    expected.Chunk(0x1D00, volumeParameters);
    expected.Chunk(0x203, ByteBuilder()).Chunk(0x204, ByteBuilder()).Chunk(0x205, ByteBuilder());
    expected.Chunk(0x209, ByteBuilder().U32(0).U32(0).U32(0));
    expected.Chunk(0x1C10, ByteBuilder().U32(0));
    expected.Chunk(0x202, ByteBuilder().U32(0));
    // This chunk opens a model: name, description and a word that is 1 because setupModel was set
    // above.
    expected.Chunk(0x1872, ByteBuilder().WString(U"Upper").WString(U"first scan").U32(1));
    ByteBuilder objectPayload;
    objectPayload.U8(1).I32(0x10000).U32(0xFF996633).WString(U"Jaw");
    // The translation sits in elements 12 to 14, so the object's placement is (1, -2.5, 0). The
    // same matrix is expected again in the chunk of matrix sets.
    const double identityWithShift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1.0, -2.5, 0, 1};
    objectPayload.Matrix(identityWithShift).Point(1.0f, 1.0f, 2.0f).I32(7);
    // The unpacked mesh: per face three 32-bit indices, the flag byte and the region byte, 3 x 4 +
    // 2 = 14 bytes, followed by the vertex positions. No normals are among them.
    ByteBuilder raw;
    raw.U32(0).U32(1).U32(2).U8(5).U8(9).Point(0, 0, 0).Point(10, 0, 0).Point(0, 10, 0);
    // The packed stream is compared byte for byte as well, so the writer has to compress exactly
    // as this helper does; a different compression level would fail the test although the mesh
    // still unpacks.
    const std::string packed = StudyTest::Zlib(raw.Str());
    // Face count, vertex count, unpacked size and packed size go before the stream, so a reader
    // knows both lengths before it unpacks.
    objectPayload.U32(1).U32(3).U32(static_cast<uint32_t>(raw.Size())).U32(static_cast<uint32_t>(packed.size()));
    objectPayload.Raw(packed).U8(1);
    expected.Chunk(0x311, objectPayload);
    // Its scale matrix with the handles and lock flags, its treatment flags.
    expected.Chunk(0x340, ByteBuilder().I32(0x10000).U8(1).Matrix(StudyTest::IdentityMatrix()).U8(0));
    expected.Chunk(0xE31, ByteBuilder().I32(0x10000).U8(1).U8(0));
    // Its matrices of the two default matrix sets: identity for the initial one, its
    // placement for the current one.
    const int32_t initialSet = model.GetInitialMatrixSetId();
    // The ids are asked from the model rather than written as constants, so the test does not
    // depend on how they are numbered.
    const int32_t currentSet = model.GetCurrentMatrixSetId();
    ASSERT_EQ(2, model.GetMatrixSetCount());
    expected.Chunk(0x350, ByteBuilder()
                              .I32(0x10000)
                              .U32(2)
                              .I32(initialSet)
                              .Matrix(StudyTest::IdentityMatrix())
                              .I32(currentSet)
                              .Matrix(identityWithShift));
    ByteBuilder groupPayload;
    // The 7 is the number the object carries at the end of its placement data, which ties the
    // object to this group. The -6 is the second number passed to AddGroup.
    groupPayload.U8(1).U32(0xFFFFFFFF).WString(U"Teeth").Point(1, 2, 3).I32(7).U8(0).U8(1).U8(0).I32(-6).U8(0).U8(1);
    expected.Chunk(0x324, groupPayload);
    ByteBuilder geometryPayload;
    geometryPayload.Matrix(StudyTest::IdentityMatrix()).F32(0).Point(45, 25, 36).Point(-45, 25, 36);
    geometryPayload.F32(0).F32(0).F32(40).F32(40).F32(0).I32(2);
    geometryPayload.I32(-1).F32(0).F32(0).F32(0);
    // The file order differs from the array order: after the picture index come y, x, rotation and
    // z, that is elements 1, 0, 3 and 2. The four different values set above make this visible.
    geometryPayload.I32(3).F32(2.5f).F32(1.5f).F32(4.5f).F32(3.5f);
    expected.Chunk(0x303, geometryPayload);
    // The image planes: no pictures, identity placements.
    ByteBuilder planes;
    planes.I32(-1).I32(-1).I32(-1).I32(-1);
    for (int i = 0; i < 4; ++i) {
        planes.Matrix(StudyTest::IdentityMatrix());
    }
    expected.Chunk(0x4C0, planes);
    expected.Chunk(0x1A00, ByteBuilder().F32(0).F32(0));
    expected.Chunk(0x1B00, ByteBuilder().U32(0).U32(0).U32(0).U32(0).U32(0).U32(0));
    // Copies the text element by element, which keeps every character where wchar_t is 32 bits
    // wide, as on Linux.
    auto wide = [](const std::wstring& text) { return std::u32string(text.begin(), text.end()); };
    // After the count and the two special ids the sets are listed by rising id, each with its
    // name. The min and max calls give that order whichever of the two sets has the smaller id.
    expected.Chunk(0x4D0, ByteBuilder()
                              .U32(2)
                              .I32(initialSet)
                              .I32(currentSet)
                              .I32(std::min(initialSet, currentSet))
                              .WString(wide(model.GetMatrixSetName(std::min(initialSet, currentSet))))
                              .I32(std::max(initialSet, currentSet))
                              .WString(wide(model.GetMatrixSetName(std::max(initialSet, currentSet)))));
    // The symmetry point lists (empty) and the PAR index scores of a new analysis.
    expected.Chunk(0x700, ByteBuilder()).Chunk(0x710, ByteBuilder()).Chunk(0x720, ByteBuilder());
    expected.Chunk(0x800, ByteBuilder().Raw(std::string(13, '\xFF')));
    expected.Chunk(0x960, ByteBuilder().U32(0));
    // The arches of a new model: position (0, -20, 3) upper, (0, -20, 0) lower, scale 1;
    // an empty Fiorelli arch.
    const auto arch = [](float z) {
        ByteBuilder b;
        b.U32(0).U8(0).F32(0).F32(0).Point(1, 1, 1).Point(0, -20, z).Point(0, 0, 0).U8(0).F32(0).U32(0);
        b.Raw(std::string(64, '\0'));
        return b;
    };
    expected.Chunk(0x630, arch(3)).Chunk(0x640, arch(0));
    expected.Chunk(0xD00, ByteBuilder()).Chunk(0xD10, ByteBuilder()).Chunk(0xD20, ByteBuilder());
    expected.Chunk(0xD30, ByteBuilder().Raw(std::string(384, '\0')));
    // The three visibility bytes are taken from the model's own settings. The test thus fixes
    // where they are written, not which values a new grid starts with.
    const Vreo::Geometry::GridSettings& grid = model.grid.GetSettings();
    expected.Chunk(0xA00, ByteBuilder().U8(grid.showXY).U8(grid.showYZ).U8(grid.showZX).Point(0, 0, 0).Point(0, 0, 0));
    expected.Chunk(0xA10, ByteBuilder().U32(0));
    expected.Chunk(0xB00, ByteBuilder().U32(1).Raw(std::string(16, '\0')));
    expected.Chunk(0xE00, ByteBuilder().U32(0));
    expected.Chunk(0xE10, ByteBuilder().U32(0));
    // The study's view layout as a new one.
    ByteBuilder layout;
    // The layout has six panels, so its lists have six entries, or five where the first panel is
    // left out. In bytes: 24 + 6 + 4 + 20 + 24 + 24 = 102.
    for (int i = 0; i < 6; ++i) {
        layout.U32(0);
    }
    // No note in any panel; the first panel shows a model, so the word after the note
    // bytes is its note byte; no picture in the other panels.
    layout.Raw(std::string(6, '\xFF')).U32(255);
    for (int i = 0; i < 5; ++i) {
        layout.U32(0xFFFFFFFFu);
    }
    // The type of each panel in panel order; every value from 0 to 5 occurs once.
    for (uint32_t type : {3, 2, 0, 5, 4, 1}) {
        layout.U32(type);
    }
    for (int i = 0; i < 6; ++i) {
        layout.U32(0);
    }
    expected.Chunk(0x1011, layout);
    expected.Chunk(0x1600, ByteBuilder().U32(0).U8(0));
    expected.Chunk(0x1850, ByteBuilder().U32(3));
    // Brackets on wires, the pivot points, before-setup lengths, both arch curves, no
    // phantoms or attachments, the attachment flags and the overlay without a picture.
    expected.Chunk(0x1810, ByteBuilder().U8(0).U8(0));
    // The first point equals the one stored in the object's own payload, (1, 1, 2).
    expected.Chunk(0x1860, ByteBuilder().U8(0).Point(1.0f, 1.0f, 2.0f).Point(0, 0, 0));
    expected.Chunk(0x1B41, ByteBuilder().Raw(std::string(32, '\0')));
    expected.Chunk(0x2100, ByteBuilder().Raw(std::string(196, '\0')));
    expected.Chunk(0x2000, ByteBuilder().Raw(std::string(196, '\0')));
    expected.Chunk(0x2300, ByteBuilder().U32(0).U32(0).U32(0).U32(0));
    expected.Chunk(0x2400, ByteBuilder().U32(0));
    expected.Chunk(0x2450, ByteBuilder().U32(0));
    expected.Chunk(0x2500, ByteBuilder().U32(0));
    expected.Chunk(0x2501, ByteBuilder().U32(0));
    expected.Chunk(0x2511, ByteBuilder().I32(0));
    expected.Chunk(0x2506, ByteBuilder().U8(0).U8(0).I32(-1).F32(0).F32(0).F32(0).F32(0).F32(1).I32(100).I32(0).U8(0).U8(0));
    expected.Chunk(0x2504, ByteBuilder().U32(0)); // no cephalometry
    expected.Chunk(0x1882, DefaultPersonalInformation());
    expected.Chunk(0x1890, ByteBuilder().U32(0));
    // The card of a new model: empty texts, zeros, both arch forms -1, filled in today.
    std::string card(3854, '\0');
    // A record of fixed size: each replacement has the length of the bytes it covers, so the later
    // offsets stay valid. The date fills the end exactly, 3842 + 12 = 3854.
    card.replace(2364, 8, ByteBuilder().I32(-1).I32(-1).Str());
    const QDate today = QDate::currentDate();
    card.replace(3842, 12, ByteBuilder().I32(today.day()).I32(today.month()).I32(today.year()).Str());
    expected.Chunk(0x1B13, ByteBuilder().Raw(card));
    expected.Chunk(0x1B14, ByteBuilder().U8(0).U8(0));

    // Checked first because it stops the test on a wrong length, where a dump of both strings
    // would say little about the chunk at fault.
    ASSERT_EQ(expected.Size(), bytes.size());
    EXPECT_EQ(expected.Str(), bytes);
    EXPECT_EQ(1, m_log.Count("Study saved to '" + Path("study.qzt") + "'"));
}

TEST_F(StudySaveTest, ChunkOrderFlagsAndTheWorkingModelAfterASave)
{
    struct Case
    {
        const char* what;
        int models;
        bool stripped;
        bool comparison;
        int preSegmentationObjects;
    };
    const Case cases[] = {
        {"no models", 0, false, false, 0},
        {"one model", 1, false, true, 0},
        {"three models", 3, false, false, 0},
        {"stripped", 2, true, false, 0},
        {"objects put aside by the segmentation", 1, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Model number i of the sample, counted from 0, has i + 1 objects. With three models the
        // object chunks therefore appear once, twice and three times.
        std::unique_ptr<Study> study = StudyTest::SampleStudy(c.models);
        // The accessor gives a reference, so this assignment changes the study itself and has to
        // come before the save.
        study->StrippedSaveFlag() = c.stripped;
        study->flags.comparison = c.comparison;
        // The chunks ahead of the models, expected for every case. The case without models ends up
        // with these nine plus 0x1882 and 0x1890, eleven in all.
        std::vector<uint32_t> expected = {0x200, 0x210, 0x1D00, 0x203, 0x204, 0x205, 0x209, 0x1C10, 0x202};
        for (int i = 0; i < c.models; ++i) {
            expected.push_back(0x1872);
            for (int k = 0; k <= i; ++k) {
                expected.insert(expected.end(), StudyTest::ObjectChunkIds().begin(), StudyTest::ObjectChunkIds().end());
            }
            expected.push_back(0x324);
            expected.insert(expected.end(), StudyTest::ModelValueChunkIds().begin(),
                            StudyTest::ModelValueChunkIds().end());
            // Only the last model gets objects put aside. Their chunks belong between the model's
            // value chunks and its end chunks, which is why the ids are added at this point of the
            // loop.
            if (i == c.models - 1) {
                Geometry& model = *study->GetModels().back();
                for (int k = 0; k < c.preSegmentationObjects; ++k) {
                    // The object is handed to the model through savedObjects; the test does not
                    // delete it.
                    auto* saved = new GeometryObject(&model, false);
                    saved->SetTypeCode(0x2000 + k);
                    StudyTest::FillGrid(*saved, 2, static_cast<float>(k));
                    model.savedObjects.push_back(saved);
                    expected.push_back(0x1650);
                }
            }
            expected.insert(expected.end(), StudyTest::ModelEndChunkIds().begin(), StudyTest::ModelEndChunkIds().end());
            // Removing the last element is right only while the id to be dropped is the last one
            // in ModelEndChunkIds. A new end chunk appended to that list would need a change here.
            if (c.stripped) {
                expected.pop_back(); // no cephalometry diagnosis texts
            }
        }
        // A stripped save leaves out the personal information and the medical card but still
        // writes 0x1890.
        if (!c.stripped) {
            expected.push_back(0x1882);
        }
        expected.push_back(0x1890);
        // The card depends on two conditions: a study without models has none even in a full save.
        if (c.models > 0 && !c.stripped) {
            expected.insert(expected.end(), {0x1B13, 0x1B14}); // the medical card
        }

        const std::string bytes = SaveTo(*study, "study.qzt");
        EXPECT_EQ(expected, Ids(bytes));
        // COMPARISON: length 4, the flag.
        uint64_t comparison = 0;
        // Keeps the offset of the chunk with id 0x202. From there the length is 4 bytes on and the
        // payload 8 bytes on.
        for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(bytes).chunks) {
            comparison = chunk.id == 0x202 ? chunk.offset : comparison;
        }
        EXPECT_EQ(4u, StudyTest::LittleEndian32(bytes, comparison + 4));
        EXPECT_EQ(c.comparison ? 1u : 0u, StudyTest::LittleEndian32(bytes, comparison + 8));
        // Saving walks the models, and the last one is the working model afterwards. Without
        // models there is nothing to compare.
        if (c.models > 0) {
            EXPECT_EQ(study->GetModels().back(), study->GetWorkingModel());
        }
        EXPECT_TRUE(study->HasStudyFile());
        EXPECT_FALSE(study->IsModified());
        // The name is the same in each case, so later cases save over an existing file; one
        // remaining entry also shows that no temporary file was left.
        EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
    }
}

// The range must be set once for the whole study, not once per model, or the bar would start again
// at every model.
TEST_F(StudySaveTest, ProgressRunsOverTheObjectsOfAllModels)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(3); // 1 + 2 + 3 objects
    StudyTest::RecordingProgress progress;
    study->SetSaveFile(WPath("study.qzt"), &progress, false);
    ASSERT_TRUE(study->Save());
    // Six objects and one closing step give the upper end 7. The last reported value has to reach
    // it, so the bar ends full.
    const int total = 6 + 1;
    ASSERT_EQ(1u, progress.ranges.size());
    EXPECT_EQ(std::make_pair(0, total), progress.ranges[0]);
    EXPECT_EQ(7, progress.steps); // one per object and one at the end
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(0, progress.values.front());
    EXPECT_EQ(total, progress.values.back());
}

TEST_F(StudySaveTest, AnAdoptingSaveMovesTheStudyToTheSaveName)
{
    // A new study per round, since the adopting save changes the study's file name. The file
    // opened.qzt is not created; only its name matters here.
    for (const bool adopt : {false, true}) {
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1);
        study->SetStudyFile(WPath("opened.qzt"), nullptr);
        SaveTo(*study, adopt ? "adopted.qzt" : "copy.qzt", adopt);
        EXPECT_EQ(adopt ? WPath("adopted.qzt") : WPath("opened.qzt"), study->GetStudyFileName());
    }
}

// ---- Failed saves: false, the old file unchanged, no temporary file, still modified ----

StudySaveFile::Step g_failingStep = StudySaveFile::Step::None;
// The hook answers true to let a step go on and false to make it fail. It receives nothing but the
// step, so the step to fail is kept in a variable of the namespace.
bool FailStep(StudySaveFile::Step step)
{
    return step != g_failingStep;
}

TEST_F(StudySaveTest, AFailedSaveKeepsTheOldFile)
{
    const StudySaveFile::Step steps[] = {StudySaveFile::Step::Open, StudySaveFile::Step::Write,
                                         StudySaveFile::Step::Sync, StudySaveFile::Step::Close,
                                         StudySaveFile::Step::Rename};
    std::unique_ptr<Study> old = StudyTest::SampleStudy(1);
    // Written before a hook is set; these bytes are the reference for every failing save below.
    const std::string oldBytes = SaveTo(*old, "study.qzt");
    for (const StudySaveFile::Step step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        // A new study for each step, so the modified state checked afterwards comes from this one
        // failed save.
        std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 30);
        study->SetStudyFile(WPath("study.qzt"), nullptr);
        g_failingStep = step;
        StudySaveFile::SetFaultHook(&FailStep);
        study->SetSaveFile(WPath("study.qzt"), nullptr, true);
        EXPECT_FALSE(study->Save());
        // Removed right after the save, so the hook does not last beyond the call it is meant for.
        StudySaveFile::SetFaultHook(nullptr);
        EXPECT_EQ(oldBytes, ReadBytes(Path("study.qzt")));
        EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
        EXPECT_TRUE(study->IsModified());
        // Adopting was asked for in SetSaveFile, but it must take effect only when the save
        // succeeds.
        EXPECT_FALSE(study->HasStudyFile());
    }
    // Counted after the loop: of the five failing steps one gives the moving message and one the
    // open message. The second text also shows that the temporary file's name is the save name
    // followed by .save.
    EXPECT_EQ(1, m_log.Count("Error during moving '"));
    EXPECT_EQ(1, m_log.Count("Can not open file '" + Path("study.qzt") + ".save"));
}

// Study::Save with the file size limit at `limit` bytes. The limit holds for root too;
// SIGXFSZ ignored, the write fails with EFBIG as a full disk fails with ENOSPC.
bool SaveWithFileSizeLimit(Study& study, rlim_t limit)
{
    // The whole earlier limit is kept, so it can be put back exactly as it was.
    struct rlimit saved;
    EXPECT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    struct rlimit limited = saved;
    // Only the soft limit goes down. With the hard limit unchanged, a process without privileges
    // may raise the soft one again afterwards.
    limited.rlim_cur = limit;
    // Has to happen before the limit is lowered: the default action of SIGXFSZ ends the process,
    // and with it the test program.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limited));
    // No ASSERT or return stands between lowering and restoring, so the limit is put back on a
    // failed save too. It holds for the entire process, not just for the study's file.
    const bool result = study.Save();
    EXPECT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &saved));
    std::signal(SIGXFSZ, previous);
    return result;
}

TEST_F(StudySaveTest, ASaveBeyondTheFileSizeLimitFails)
{
    std::unique_ptr<Study> old = StudyTest::SampleStudy(1);
    // Saved without the limit, so the good file is complete before the failing save starts.
    const std::string oldBytes = SaveTo(*old, "study.qzt");
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 200); // about 1.5 MB packed
    study->SetSaveFile(WPath("study.qzt"), nullptr, true);
    // 100 KiB is 102,400 bytes, well below the size of this study, so the write breaks off in the
    // middle of the data rather than at the last bytes.
    EXPECT_FALSE(SaveWithFileSizeLimit(*study, 100 * 1024));
    EXPECT_EQ(oldBytes, ReadBytes(Path("study.qzt")));
    EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
    EXPECT_TRUE(study->IsModified());
    EXPECT_FALSE(study->HasStudyFile());
    EXPECT_EQ(1, m_log.Count("Study::Save write error"));
}

TEST_F(StudySaveTest, SavesThatCannotStartFail)
{
    // One study goes through both failures in turn, which also shows that a save refused for lack
    // of a name does not block the next attempt.
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1);
    // No save name.
    EXPECT_FALSE(study->Save());
    EXPECT_EQ(1, m_log.Count("Study name not set"));
    // A folder that does not exist.
    study->SetSaveFile(WPath("missing/study.qzt"), nullptr, true);
    EXPECT_FALSE(study->Save());
    EXPECT_EQ(1, m_log.Count("Can not open file '" + Path("missing/study.qzt") + ".save."));
    // The missing folder was not created either, and nothing was written elsewhere in the test's
    // folder.
    EXPECT_TRUE(FilesIn(m_dir.path()).isEmpty());
    EXPECT_TRUE(study->IsModified());
    EXPECT_FALSE(study->HasStudyFile());
    // No name was set with SetStudyFile, and the failed save did not adopt the save name, so the
    // study still has none.
    EXPECT_TRUE(study->GetStudyFileName().empty());
}

TEST_F(StudySaveTest, AnObjectThatCannotBeStoredFailsTheSave)
{
    std::unique_ptr<Study> old = StudyTest::SampleStudy(1);
    const std::string oldBytes = SaveTo(*old, "study.qzt");
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2);
    // The last object of the second model: the whole first model and one object come before it, so
    // the save fails after valid chunks were produced.
    GeometryObject& object = *study->GetModels()[1]->objects[1];
    // Valid indices run from 0 to vertexCount - 1, so this is the smallest index that is out of
    // range.
    object.faces[3].vertices[1] = object.vertexCount; // one past the last vertex
    study->SetSaveFile(WPath("study.qzt"), nullptr, true);
    EXPECT_FALSE(study->Save());
    EXPECT_EQ(oldBytes, ReadBytes(Path("study.qzt")));
    EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
    // The message gives the object's type code in decimal; 4353 is 0x1101.
    EXPECT_EQ(1, m_log.Count("Study::SaveGeometry object 4353 has a face that refers to a missing vertex"));
}

// ---- Large meshes compressed on threads ahead of the writer ----

// Two models with more large meshes than are compressed at once: seven grids of at least
// 100,352 faces in the first model's list between small objects, two put aside by the
// segmentation in the second model.
std::unique_ptr<Study> LargeMeshStudy()
{
    // The small sample objects come first in the list, so the writer meets meshes below the
    // threading threshold before the large ones.
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 3);
    Geometry& first = *study->GetModels()[0];
    for (int k = 0; k < 7; ++k) {
        // A grid of size n has n x n squares of two triangles: 224 gives 2 x 224 x 224 = 100,352
        // faces, and k = 6 gives 2 x 230 x 230 = 105,800. Different sizes and shifts make a result
        // delivered for the wrong object show in the bytes.
        StudyTest::AddMeshObject(first, 0x1100 + k, L"Large " + std::to_wstring(k), 224 + k, 1.5f * k);
        // True for k = 1 and k = 4, so one small object follows Large 1 and another follows Large
        // 4, interrupting the row of large meshes.
        if (k % 3 == 1) {
            StudyTest::AddMeshObject(first, 0x1200 + k, L"Small " + std::to_wstring(k), 2, 0.5f * k);
        }
    }
    Geometry& second = *study->GetModels()[1];
    for (int k = 0; k < 2; ++k) {
        // Goes to savedObjects instead of objects, so meshes put aside are compressed ahead as
        // well.
        auto* saved = new GeometryObject(&second, false);
        saved->SetTypeCode(0x700 + k);
        StudyTest::FillGrid(*saved, 225 + k, 9.0f + k);
        second.savedObjects.push_back(saved);
    }
    return study;
}

// Finds an object by name and returns the first match. The caller must name an object that is in
// the list, because the result is a reference and cannot stand for nothing found.
GeometryObject& Named(Geometry& model, const std::wstring& name)
{
    const auto found = std::find_if(model.objects.begin(), model.objects.end(),
                                    [&name](const GeometryObject* object) { return object->GetName() == name; });
    EXPECT_NE(found, model.objects.end()) << "no object " << std::string(name.begin(), name.end());
    return **found;
}

TEST_F(StudySaveTest, MeshesCompressedOnThreadsGiveTheBytesOfAPlainSave)
{
    // The first model alone has seven large meshes. If that many could be compressed at once, the
    // writer would not have to take finished results before starting further ones, and the test
    // would miss that path.
    ASSERT_LT(MeshEncodes::MeshesAhead(), 7u);
    std::unique_ptr<Study> plainStudy = LargeMeshStudy();
    // No mesh of this study has that many faces, so all are compressed without threads and give
    // the reference file.
    MeshEncodes::SetThreadedFaces(UINT32_MAX);
    const std::string plain = SaveTo(*plainStudy, "plain.qzt");
    // The default threshold, and every mesh with a face (the small ones too) on threads.
    for (const uint32_t threaded : {0u, 1u}) {
        SCOPED_TRACE(threaded);
        // Built anew for every save, because the file holds save counters, and a study saved
        // before would not be comparable byte for byte.
        std::unique_ptr<Study> study = LargeMeshStudy();
        MeshEncodes::SetThreadedFaces(threaded);
        const std::string bytes = SaveTo(*study, "threaded.qzt");
        // Must stop the test on a difference: the mismatch call below runs over the length of the
        // plain file and would read past a shorter one.
        ASSERT_EQ(plain.size(), bytes.size());
        const auto differ = std::mismatch(plain.begin(), plain.end(), bytes.begin());
        // Reports one offset instead of printing two files of large meshes.
        EXPECT_TRUE(differ.first == plain.end()) << "first difference at byte " << (differ.first - plain.begin());
    }
}

TEST_F(StudySaveTest, AFailureWhileMeshesAreCompressedOnThreadsKeepsTheOldFile)
{
    struct Case
    {
        const char* what;
        int model;
        const wchar_t* object; // its last face names a missing vertex; none: the disk fails
        int savedObject;       // the same for an object put aside, by index
        const char* logged;
    };
    const Case cases[] = {
        {"the first large mesh", 0, L"Large 0", -1, "object 4352 has a face that refers to a missing vertex"},
        {"the last large mesh", 0, L"Large 6", -1, "object 4358 has a face that refers to a missing vertex"},
        {"a large mesh put aside", 1, nullptr, 1, "object 1793 has a face that refers to a missing vertex"},
        {"the disk refuses the bytes", 0, nullptr, -1, "Study::Save write error"},
    };
    // The good file is small and has only sample objects; the large studies below are the ones
    // that fail.
    std::unique_ptr<Study> old = StudyTest::SampleStudy(1);
    const std::string oldBytes = SaveTo(*old, "study.qzt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Study> study = LargeMeshStudy();
        Geometry& model = *study->GetModels()[c.model];
        // Picks the mesh to break: by name from the normal list, by index from the objects put
        // aside, or none, which selects the file size limit further down.
        GeometryObject* broken = c.object != nullptr ? &Named(model, c.object)
            : c.savedObject >= 0                     ? model.savedObjects[c.savedObject]
                                                     : nullptr;
        if (broken != nullptr) {
            // The last face is the one damaged, so a check that goes through the faces in order
            // accepts everything before it and fails at the very end of the mesh.
            broken->faces[broken->faceCount - 1].vertices[2] = broken->vertexCount;
        }
        // The log goes on through all cases, so the check is that this case added exactly one
        // message.
        const int before = m_log.Count(c.logged);
        study->SetSaveFile(WPath("study.qzt"), nullptr, true);
        // Without a broken mesh, the file size limit fails the write of the first large
        // mesh while the next ones are compressed.
        EXPECT_FALSE(broken != nullptr ? study->Save() : SaveWithFileSizeLimit(*study, 100 * 1024));
        EXPECT_EQ(oldBytes, ReadBytes(Path("study.qzt")));
        EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
        EXPECT_TRUE(study->IsModified());
        EXPECT_FALSE(study->HasStudyFile());
        EXPECT_EQ(before + 1, m_log.Count(c.logged));
    }
}

// A study read from a file that was cut inside a payload: the first save over that file
// keeps it as "<name>.bak"; later saves leave that backup alone.
TEST_F(StudySaveTest, TheFirstSaveOverACutFileKeepsItAsBackup)
{
    // The chunk announces 40 payload bytes but only 4 follow: 4 + 8 + 40 = 52 bytes would be
    // needed and the file has 16.
    const std::string cutBytes = ByteBuilder().Raw({0x51, 0x5A, 0x60, 0x06}).U32(0x1872).U32(40).U32(3).Str();
    WriteBytes(Path("study.qzt"), cutBytes);
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1);
    study->SetStudyFile(WPath("study.qzt"), nullptr);
    // Set by hand here, as no Load runs in this test; the reader's own setting of the flag is
    // checked in the last test.
    study->cutStudyFileRead = true;

    // Saved elsewhere without moving the study there: the cut file is not touched, the
    // flag stays.
    SaveTo(*study, "copy.qzt", false);
    EXPECT_TRUE(study->cutStudyFileRead);
    EXPECT_FALSE(QFile::exists(Path("copy.qzt.bak")));

    // Same name as the study's own file, so this save replaces the cut one and has to keep it
    // first. Success clears the flag.
    const std::string first = SaveTo(*study, "study.qzt");
    EXPECT_EQ(cutBytes, ReadBytes(Path("study.qzt.bak")));
    EXPECT_FALSE(study->cutStudyFileRead);
    EXPECT_EQ(1, m_log.Count("kept the earlier file as '" + Path("study.qzt") + ".bak'"));

    // Makes the second save differ for certain, so the check below shows that the file was really
    // rewritten.
    study->GetModels()[0]->SetGeometryName(L"renamed");
    const std::string second = SaveTo(*study, "study.qzt");
    EXPECT_NE(first, second);
    // Had the second save made a backup too, this file would now hold the first good save and the
    // cut original would be lost.
    EXPECT_EQ(cutBytes, ReadBytes(Path("study.qzt.bak")));
    // The extra parentheses keep the commas in the braces from being taken as separators of the
    // macro's arguments.
    EXPECT_EQ((QStringList{"copy.qzt", "study.qzt", "study.qzt.bak"}), FilesIn(m_dir.path()));
}

TEST_F(StudySaveTest, AFailedBackupFailsTheSaveAndKeepsTheCutFile)
{
    const std::string cutBytes = ByteBuilder().Raw({0x51, 0x5A, 0x60, 0x06}).U32(0x1872).Str();
    WriteBytes(Path("study.qzt"), cutBytes);
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1);
    study->SetStudyFile(WPath("study.qzt"), nullptr);
    study->cutStudyFileRead = true;
    // A static member of a local struct gives the plain function pointer the hook needs while
    // keeping the function next to its only use.
    struct NoBackup
    {
        static bool Hook(StudySaveFile::Step step)
        {
            // Both steps that make a backup are refused and the others pass, so the failure can
            // come from nothing but the missing backup.
            return step != StudySaveFile::Step::BackupLink && step != StudySaveFile::Step::BackupCopy;
        }
    };
    // Stays set until the end of the test; TearDown removes it.
    StudySaveFile::SetFaultHook(&NoBackup::Hook);
    study->SetSaveFile(WPath("study.qzt"), nullptr, true);
    EXPECT_FALSE(study->Save());
    EXPECT_EQ(cutBytes, ReadBytes(Path("study.qzt")));
    EXPECT_EQ(QStringList{"study.qzt"}, FilesIn(m_dir.path()));
    // The flag must outlive the failed save, since the cut file still has no backup and a later
    // save has to keep it.
    EXPECT_TRUE(study->cutStudyFileRead);
    EXPECT_EQ(1, m_log.Count("Study::Save can not keep '"));
}

} // namespace

// ---- Through the study reader: save, load, save gives the same bytes ----

class StudySaveLoadSaveTest : public StudySaveTest
{
protected:
    // Loads the file into a new study.
    std::unique_ptr<Study> Load(const QString& name)
    {
        // A file that does not load is reported here, but the study is returned all the same, so
        // callers compare model counts before they index into it.
        auto study = std::make_unique<Study>(false);
        study->SetStudyFile(WPath(name), nullptr);
        EXPECT_TRUE(study->Load(nullptr, false, false));
        return study;
    }
};

TEST_F(StudySaveLoadSaveTest, SaveLoadSaveIsByteIdentical)
{
    struct Case
    {
        const char* what;
        int models;
        uint32_t gridSize;
        bool comparison;
        bool stripped;
    };
    const Case cases[] = {
        // (A file without models loads as one empty model, so it has no round trip.)
        {"one model", 1, 3, true, false},
        {"three models with larger meshes", 3, 60, false, false},
        {"stripped", 2, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Study> study = StudyTest::SampleStudy(c.models, c.gridSize);
        // Both flags are set before the first save, because they decide what goes into the file
        // that the second save has to match.
        study->flags.comparison = c.comparison;
        study->StrippedSaveFlag() = c.stripped;
        if (c.models > 0) {
            Geometry& last = *study->GetModels().back();
            last.studyFields.setupModel = true;
            // A tooth, an empty object, a nested group and an object put aside by the segmentation.
            StudyTest::AddMeshObject(last, Geometry::GetObjectTypeOfTooth(3), L"Tooth 14", 5, 0.5f, 200);
            // An empty name and no mesh: texts of length zero and counts of zero have to survive
            // the round trip too.
            StudyTest::AddMeshObject(last, 0x20001, L"", 0, 0.0f);
            // 200 is also the number given to the tooth. The other number follows the last model's
            // index: with three models it is 100 + 3 - 1 = 102.
            Vreo::Geometry::GeometryGroup& inner = *DocumentTest::AddGroup(last, 200, 100 + c.models - 1);
            // A letter outside ASCII, so the round trip also covers how texts are encoded.
            inner.GetState().name = L"Inner \u00e4";
            inner.GetState().visible = false;
            inner.GetState().afterTreatment = true;
            auto* saved = new GeometryObject(&last, false);
            saved->SetTypeCode(0x700);
            StudyTest::FillGrid(*saved, 3, 9.0f);
            last.savedObjects.push_back(saved);
        }
        PersonalInformation& info = *study->GetPersonalInformation();
        info.name = L"Anna";
        info.surname = L"Nowak";
        // A leap day, valid because 2012 is a leap year.
        info.birthDate = QDate(2012, 2, 29);
        info.treatmentCompleted = true;

        const std::string first = SaveTo(*study, "first.qzt");
        std::unique_ptr<Study> loaded = Load("first.qzt");
        ASSERT_EQ(study->GetGeometryCount(), loaded->GetGeometryCount());
        // Every read clears the flag; the laboratory upload sets it around its save.
        EXPECT_FALSE(loaded->GetFlags().strippedSave);
        // Without this the second save would write the personal data and card chunks that the
        // first file lacks, and the comparison would fail for the stripped case.
        loaded->StrippedSaveFlag() = c.stripped;
        const std::string second = SaveTo(*loaded, "second.qzt");
        EXPECT_EQ(first.size(), second.size());
        // Bar the save counters, each one higher.
        EXPECT_TRUE(StudyTest::WithoutSaveCounters(first) == StudyTest::WithoutSaveCounters(second))
            << "the second save differs from the first";
        // Expected counters of the second file: those of the first, each raised by one. They are
        // compared apart because the check above leaves them out.
        std::vector<uint32_t> raised = StudyTest::SaveCounters(first);
        for (uint32_t& counter : raised) {
            ++counter;
        }
        EXPECT_EQ(raised, StudyTest::SaveCounters(second));

        // What the bytes stand for came back too.
        {
            // The byte comparison alone would miss data that the reader and the writer both drop
            // or both alter in matching ways, so the loaded model is compared with the original
            // directly.
            const Geometry& original = *study->GetModels().back();
            const Geometry& read = *loaded->GetModels().back();
            EXPECT_EQ(original.GetGeometryName(), read.GetGeometryName());
            EXPECT_TRUE(read.studyFields.setupModel);
            // These size checks are ASSERTs because the loop uses one index for both lists.
            ASSERT_EQ(original.objects.size(), read.objects.size());
            ASSERT_EQ(1u, read.savedObjects.size());
            for (size_t i = 0; i < read.objects.size(); ++i) {
                const GeometryObject& a = *original.objects[i];
                const GeometryObject& b = *read.objects[i];
                EXPECT_EQ(a.GetTypeCode(), b.GetTypeCode());
                EXPECT_EQ(a.GetName(), b.GetName());
                ASSERT_EQ(a.faceCount, b.faceCount);
                ASSERT_EQ(a.vertexCount, b.vertexCount);
                for (uint32_t f = 0; f < a.faceCount; ++f) {
                    EXPECT_EQ(a.faces[f].vertices[2], b.faces[f].vertices[2]);
                    EXPECT_EQ(a.faces[f].region, b.faces[f].region);
                }
            }
            EXPECT_EQ(original.groups.size(), read.groups.size());
        }
        // The name was set in every case, but a stripped file has no personal information, so the
        // loaded study keeps an empty name.
        EXPECT_EQ(c.stripped ? L"" : L"Anna", loaded->GetPersonalInformation()->name);
    }
}

TEST_F(StudySaveLoadSaveTest, LargeMeshesInPartsLoadAsSavedWithTheirNormals)
{
    // Meshes of about 100k faces in parts of 4096 records, written and read on workers;
    // read again with parts too large for them, as one stream each.
    struct PartRecords
    {
        // The part size is global and TearDown does not reset it. A destructor does so on every
        // way out, including the many ASSERTs below that leave the function early.
        ~PartRecords() { Vreo::Studies::SetMeshPartRecords(0); }
    } restore;
    // At 4096 records a part, the 100,352 faces of the smallest large mesh make 24 full parts and
    // one of 2048.
    Vreo::Studies::SetMeshPartRecords(4096);
    std::unique_ptr<Study> study = LargeMeshStudy();
    for (const auto& model : study->GetModels()) {
        for (GeometryObject* object : model->objects) {
            // The object payload holds no normals, so those of the loaded study have to be
            // calculated. The originals need theirs before there is anything to compare with.
            object->CalculateNormals();
        }
    }
    const std::string first = SaveTo(*study, "parts.qzt");
    for (const uint32_t readParts : {4096u, 0u}) {
        SCOPED_TRACE(readParts);
        // Changes only how the file is read. The file itself was written in parts once, and both
        // settings must give the same meshes.
        Vreo::Studies::SetMeshPartRecords(readParts);
        std::unique_ptr<Study> loaded = Load("parts.qzt");
        ASSERT_EQ(study->GetGeometryCount(), loaded->GetGeometryCount());
        // Only the first model, with seven large meshes, is compared value by value; the second is
        // covered by the comparison of whole files at the end of the loop.
        const Geometry& original = *study->GetModels()[0];
        const Geometry& read = *loaded->GetModels()[0];
        ASSERT_EQ(original.objects.size(), read.objects.size());
        for (size_t i = 0; i < read.objects.size(); ++i) {
            const GeometryObject& a = *original.objects[i];
            const GeometryObject& b = *read.objects[i];
            const std::wstring name = a.GetName();
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            ASSERT_EQ(a.faceCount, b.faceCount);
            ASSERT_EQ(a.vertexCount, b.vertexCount);
            for (uint32_t f = 0; f < a.faceCount; ++f) {
                // ASSERT in these loops stops at the first difference; with EXPECT a single
                // shifted part could bring a hundred thousand messages.
                ASSERT_EQ(0, std::memcmp(a.faces[f].vertices, b.faces[f].vertices, sizeof a.faces[f].vertices));
                ASSERT_EQ(a.faces[f].flags, b.faces[f].flags);
                ASSERT_EQ(a.faces[f].region, b.faces[f].region);
                // Compared bit by bit, not within a tolerance: calculating on workers must give
                // exactly the floats of the plain calculation, down to the sign of a zero.
                ASSERT_EQ(0, std::memcmp(&a.faces[f].normal, &b.faces[f].normal, sizeof a.faces[f].normal)) << f;
            }
            for (uint32_t v = 0; v < a.vertexCount; ++v) {
                ASSERT_EQ(0, std::memcmp(&a.vertices[v].position, &b.vertices[v].position, sizeof(Vreo::Math::Point)));
                ASSERT_EQ(0, std::memcmp(&a.vertices[v].normal, &b.vertices[v].normal, sizeof(Vreo::Math::Point))) << v;
            }
        }
        // The part size also shapes what the writer produces, so it goes back to the value of the
        // first save before the files are compared.
        Vreo::Studies::SetMeshPartRecords(4096);
        const std::string second = SaveTo(*loaded, "again.qzt");
        EXPECT_TRUE(StudyTest::WithoutSaveCounters(first) == StudyTest::WithoutSaveCounters(second));
    }
}

TEST_F(StudySaveLoadSaveTest, AStudyReadFromACutFileKeepsThatFileOnItsFirstSave)
{
    std::unique_ptr<Study> original = StudyTest::SampleStudy(1, 3);
    const std::string whole = SaveTo(*original, "whole.qzt");
    // Cut inside the treatment dates of the personal information, which its reader takes
    // as a shorter record; the card after it is gone.
    size_t end = 0;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(whole).chunks) {
        if (chunk.id == 0x1882) {
            // The end of the chunk: its offset, 8 bytes of id and length, then the payload.
            end = chunk.offset + 8 + chunk.size;
        }
    }
    // The record ends with the treatment's end date, 12 bytes, and the completed word, 4 bytes.
    // Taking 10 bytes away removes that word, the year and the upper half of the month.
    const std::string cut = whole.substr(0, end - 10);
    WriteBytes(Path("study.qzt"), cut);

    // Load still has to succeed on the cut file; that it was cut shows only in the flag checked
    // next.
    std::unique_ptr<Study> study = Load("study.qzt");
    ASSERT_TRUE(study->cutStudyFileRead);
    study->SetSaveFile(WPath("study.qzt"), nullptr, true);
    ASSERT_TRUE(study->Save());
    // The backup must equal the cut file as it lay on disk, not a version written again from what
    // could be read.
    EXPECT_EQ(cut, ReadBytes(Path("study.qzt.bak")));
    const std::string saved = ReadBytes(Path("study.qzt"));
    EXPECT_TRUE(StudyTest::ValidateStudyFraming(saved).ok);
    EXPECT_TRUE(StudyTest::ValidateStudyFraming(whole).ok);

    // A complete file now: the next read is not cut, the next save keeps no backup.
    std::unique_ptr<Study> again = Load("study.qzt");
    EXPECT_FALSE(again->cutStudyFileRead);
    // Removed first, because otherwise the old backup would still be there and the check after the
    // save could not tell whether a new one was made.
    QFile::remove(Path("study.qzt.bak"));
    again->SetSaveFile(WPath("study.qzt"), nullptr, true);
    ASSERT_TRUE(again->Save());
    EXPECT_FALSE(QFile::exists(Path("study.qzt.bak")));
    // A load and save of the repaired study changes nothing but the save counters.
    EXPECT_EQ(StudyTest::WithoutSaveCounters(saved), StudyTest::WithoutSaveCounters(ReadBytes(Path("study.qzt"))));
}
