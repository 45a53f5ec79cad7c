// The study file reader and the load modes, on study files built by hand.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "utils/fileutils.h"
#include "utils/progress.h"
#include "zebris/zebris.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "geometry/modelfile/modelfilefixtures.h"
#include "savedstudies.h"
#include "studyfixtures.h"
#include "studyreaderfixtures.h"
#include "support/largestallocation.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <fstream>
#include <memory>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::GroupFixture;
using StudyTest::ObjectFixture;
using StudyTest::PersonalFixture;
using StudyTest::RecordingProgress;
using StudyTest::StudyFileBuilder;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

// An absolute path in the directory the tests run in, as the wide string that the study's setters
// take.
std::wstring Path(const std::string& name)
{
    return (QDir::currentPath() + QLatin1Char('/') + QString::fromStdString(name)).toStdWString();
}

// Writes the bytes and checks them with the framing validator: complete fixtures must
// frame, broken ones must not.
void WriteStudyFile(const std::wstring& path, const std::string& bytes, bool framed)
{
    {
        // The inner block closes the stream, so the validator and the reader find the whole file.
        std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const StudyTest::FramingReport report =
        StudyTest::ValidateStudyFile(QFile::encodeName(QString::fromStdWString(path)).toStdString());
    // Checked in both directions, and before the study reads the file: a slip in a fixture is then
    // reported as such and not taken for an error of the reader.
    EXPECT_EQ(report.ok, framed) << report.error;
}

// Gives each test an empty history and log, a study it can replace at will, and a progress
// recorder that is there only if the test makes one before it loads.
class StudyLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        // The checks search the whole log, so lines from before the test must go. Tests that load
        // in a loop clear it again for each round.
        m_log.Clear();
    }
    void TearDown() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        m_study.reset();
    }

    // A fresh study that loads the bytes in mode 1.
    bool LoadBytes(const std::string& bytes, bool framed = true, const std::string& name = "study.qzt")
    {
        const std::wstring path = Path(name);
        WriteStudyFile(path, bytes, framed);
        NewStudy();
        // The recorder is null unless the test has made one.
        m_study->SetStudyFile(path, m_progress.get());
        // The study stays in m_study, after a failed load too, so the test can look at what was
        // left.
        return m_study->Load(nullptr, false, false);
    }
    // Without an argument the study has no model at all, as the study file tests want it; the
    // import modes need true.
    void NewStudy(bool createFirstModel = false)
    {
        Vreo::History::HistoryManager::Instance().Clear();
        m_study = std::make_unique<Study>(createFirstModel);
    }
    // Compares whole lines, so the text must match the logged line to the letter.
    bool Logged(const QString& text) const { return m_log.Messages().contains(text); }
    // For lines that go on with a path or other details the test does not spell out.
    bool LoggedStartingWith(const QString& text) const
    {
        for (const QString& line : m_log.Messages()) {
            if (line.startsWith(text)) {
                return true;
            }
        }
        return false;
    }
    // at() throws for a model that is not there, so a wrong count ends the test instead of reading
    // past the list.
    Vreo::Geometry::Geometry& Model(size_t index) { return *m_study->GetModels().at(index); }

    // Collects the log lines that the checks search.
    TestSupport::LogCapture m_log;
    std::unique_ptr<Study> m_study;
    std::unique_ptr<RecordingProgress> m_progress;
};

// ---- The header ----

TEST_F(StudyLoadTest, HeaderSignaturesAcceptedWithAnyVersion)
{
    // The header has four bytes, three of signature and one of version. The cases pair the
    // accepted signatures with versions as far apart as 0 and 255, and the result is the same.
    struct Case
    {
        std::initializer_list<int> signature;
        int version;
    } cases[] = {
        {{0x51, 0x5A, 0x60}, 6}, {{0x51, 0x5A, 0x60}, 0}, {{0x51, 0x5A, 0x60}, 7},
        {{0x51, 0x37, 0x53}, 6}, {{0x51, 0x5A, 0x05}, 6}, {{0x51, 0x5A, 0x05}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Nothing follows the header: a study without a single chunk is complete.
        const StudyFileBuilder file(StudyTest::StudyHeader(c.signature, c.version));
        ASSERT_TRUE(LoadBytes(file.Str()));
        // No model section: the initial model is the study's one model.
        EXPECT_EQ(m_study->GetGeometryCount(), 1u);
        EXPECT_EQ(m_study->GetCurrentGeometryIndex(), 0u);
        EXPECT_TRUE(m_study->IsLoaded());
        EXPECT_FALSE(m_study->cutStudyFileRead);
        EXPECT_TRUE(Logged("Study loaded"));
    }
}

TEST_F(StudyLoadTest, HeaderSignaturesRejected)
{
    const std::string cases[] = {
        StudyTest::StudyHeader({0x34, 0x56, 0x57}).Str(), // "4VW": known to the settings, not a study
        StudyTest::StudyHeader({0x4D, 0x4C, 0x44}).Str(), // "MLD"
        StudyTest::StudyHeader({0x51, 0x5A, 0x61}).Str(),
        StudyTest::StudyHeader({0x00, 0x00, 0x00}).Str(),
    };
    for (const std::string& header : cases) {
        // The sizes below 4 cut a good header short, so only the length can be at fault there.
        // Size 4 stands for the whole rejected header with a good chunk behind it.
        for (size_t size : {size_t(0), size_t(1), size_t(3), size_t(4)}) {
            // A file shorter than the header is an unknown file too.
            const std::string bytes = size < 4 ? StudyTest::StudyHeader().Prefix(size)
                                               : header + ByteBuilder().U32(0x202).U32(4).U32(1).Str();
            SCOPED_TRACE(testing::PrintToString(bytes));
            // The same line is expected each round and would still be there from the last one.
            m_log.Clear();
            EXPECT_FALSE(LoadBytes(bytes, false));
            EXPECT_TRUE(Logged("Unknown study file"));
            // The model that the load starts out with is taken away again too.
            EXPECT_TRUE(m_study->GetModels().empty());
            EXPECT_FALSE(m_study->GetWorkingModel());
            // The chunk behind the bad header would have set this, so it was not read.
            EXPECT_FALSE(m_study->IsComparison());
            EXPECT_FALSE(m_study->IsLoaded());
        }
    }
}

TEST_F(StudyLoadTest, MissingAndUnnamedFilesFail)
{
    NewStudy();
    // An empty name is turned down before any file is opened, with a log line of its own.
    m_study->SetStudyFile(L"", nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(Logged("Study name not set"));

    m_progress = std::make_unique<RecordingProgress>();
    NewStudy();
    // The recorder was made before this study, so the failed open can be followed through it.
    m_study->SetStudyFile(Path("no such file.qzt"), m_progress.get());
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(LoggedStartingWith("Can not open file '"));
    // Without a size the progress runs 0 .. 100 to 100, and the end sets it back to 0.
    ASSERT_EQ(m_progress->ranges.size(), 1u);
    EXPECT_EQ(m_progress->ranges[0], std::make_pair(0, 100));
    EXPECT_EQ(m_progress->values, (std::vector<int>{100, 0}));
}

// ---- Chunks ----

TEST_F(StudyLoadTest, SmallStudyLoadsEveryChunk)
{
    m_progress = std::make_unique<RecordingProgress>();
    // Kept in a variable because the progress checks at the end need its size.
    const StudyFileBuilder file = StudyTest::SmallStudy();
    ASSERT_TRUE(LoadBytes(file.Str()));
    EXPECT_TRUE(m_study->IsComparison());
    ASSERT_EQ(m_study->GetGeometryCount(), 1u);
    Vreo::Geometry::Geometry& model = Model(0);
    // The working model is the one the file's model section opened, not the one the load began
    // with.
    EXPECT_EQ(m_study->GetWorkingModel().get(), &model);
    EXPECT_EQ(model.GetGeometryName(), L"Upper");
    EXPECT_EQ(model.GetGeometryDescription(), L"scan");
    EXPECT_TRUE(model.studyFields.setupModel);
    // The COMPARISON chunk came before the model section: it marked the initial model only.
    EXPECT_FALSE(model.studyFields.comparisonMark);
    EXPECT_EQ(model.parameters.condyleMode, 2);
    EXPECT_EQ(model.parameters.frontXRayPlacement[0], 17.0f);
    EXPECT_EQ(model.parameters.frontXRayPlacement[2], 19.0f);

    ASSERT_EQ(model.objects.size(), 1u);
    const GeometryObject& object = *model.objects[0];
    EXPECT_EQ(object.GetTypeCode(), 0x10000);
    EXPECT_EQ(object.GetName(), L"Mandible");
    EXPECT_EQ(object.GetState().rotationCentres[0], Point(1.5f, -2.0f, 3.0f));
    // The matrix keeps double precision, so 5.5 is compared exactly.
    EXPECT_EQ(object.GetState().movementMatrix.m[12], 5.5);
    // Stored 0, but a mandible object always follows the lower jaw.
    EXPECT_TRUE(object.GetState().followsIndirectMatrix);
    ASSERT_EQ(object.faceCount, 1u);
    ASSERT_EQ(object.vertexCount, 3u);
    EXPECT_EQ(object.vertices[1].position, Point(10, 0, 0));
    EXPECT_EQ(object.faces[0].flags, 1);
    // Normals are computed after reading: the triangle lies in z = 0.
    EXPECT_NEAR(std::fabs(object.faces[0].normal.z), 1.0f, 1e-6f);
    EXPECT_EQ(object.GetBoundBox().max, Point(10, 10, 0));

    ASSERT_EQ(model.groups.size(), 1u);
    const GeometryGroup& group = *model.groups[0];
    EXPECT_EQ(group.GetName(), L"Teeth");
    EXPECT_EQ(group.GetId(), 7);
    EXPECT_TRUE(group.GetState().locked);
    EXPECT_FALSE(group.GetState().movable);
    EXPECT_FLOAT_EQ(group.GetState().baseColor.r, 1.0f);
    EXPECT_FLOAT_EQ(group.GetState().baseColor.b, 0.0f);

    const PersonalInformation& person = *m_study->GetPersonalInformation();
    EXPECT_EQ(person.name, L"Anna");
    // A letter outside ASCII shows that the texts are read as characters and not as bytes.
    EXPECT_EQ(person.city, L"Gda\u0144sk");
    EXPECT_EQ(person.birthDate, QDate(2000, 2, 29));
    EXPECT_EQ(person.treatmentEnd, QDate(2023, 6, 30));
    EXPECT_TRUE(person.treatmentCompleted);

    // The selection: the first visible object in no group.
    EXPECT_TRUE(model.parameters.objectSelectionMode);
    EXPECT_EQ(model.parameters.selectedObjectId, 0x10000);

    EXPECT_TRUE(Logged("Skipped chunk 7777"));
    // Built from the same arguments as the section in the small study, so the length follows from
    // the texts and is not a number to keep up by hand.
    const size_t modelLength = StudyTest::NextGeometryPayload(0x1872, U"Upper", U"scan", 1).Size();
    EXPECT_TRUE(Logged(QString("Chunk 1872 length %1").arg(modelLength)));
    // The same identifier twice: the line above prints it in hexadecimal, this one in decimal, and
    // 0x1872 is 6258.
    EXPECT_TRUE(Logged(QString("Loading chunk 6258\t%1").arg(modelLength)));
    // 1 and not 2, since the initial model is gone before the new one is counted.
    EXPECT_TRUE(Logged("New geometry, size: 1"));
    // A load leaves no undo step.
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);

    // Progress over the file's size: each chunk's end, then the size.
    ASSERT_EQ(m_progress->ranges.size(), 1u);
    EXPECT_EQ(m_progress->ranges[0], std::make_pair(0, static_cast<int>(file.Size())));
    ASSERT_FALSE(m_progress->values.empty());
    // A successful load leaves the progress at its end, whereas a file that cannot be opened sets
    // it back to 0.
    EXPECT_EQ(m_progress->values.back(), static_cast<int>(file.Size()));
    // Equal neighbours are allowed; it may only never step back.
    EXPECT_TRUE(std::is_sorted(m_progress->values.begin(), m_progress->values.end()));
}

TEST_F(StudyLoadTest, UnknownChunksAreSkippedWithTheirLogLine)
{
    StudyFileBuilder file;
    // Payloads of 0, 12 and 1 bytes: the length alone leads to the next chunk, with no padding
    // after an odd one. The comparison chunk at the end is found only if all three steps were
    // right.
    file.Chunk(0x7777, ByteBuilder())
        .Chunk(0xFFFFFFFF, ByteBuilder().U32(1).U32(2).U32(3))
        .Chunk(0x313, ByteBuilder().U8(1))
        .Chunk(0x202, ByteBuilder().U32(1));
    ASSERT_TRUE(LoadBytes(file.Str()));
    EXPECT_TRUE(Logged("Skipped chunk 7777"));
    // An identifier with all bits set is an unknown chunk like the others, not an end mark.
    EXPECT_TRUE(Logged("Skipped chunk ffffffff"));
    EXPECT_TRUE(Logged("Skipped chunk 313"));
    EXPECT_TRUE(m_study->IsComparison());
    EXPECT_FALSE(m_study->cutStudyFileRead);
}

TEST_F(StudyLoadTest, ComparisonTheLastChunkDecides)
{
    // Only the value 1 means true; 2 counts as false. With two chunks the later one decides, so 1
    // followed by 2 gives false.
    struct Case
    {
        std::vector<uint32_t> values;
        bool comparison;
    } cases[] = {{{1}, true}, {{0}, false}, {{2}, false}, {{1, 2}, false}, {{0, 1}, true}};
    for (const Case& c : cases) {
        StudyFileBuilder file;
        for (uint32_t v : c.values) {
            file.Chunk(0x202, ByteBuilder().U32(v));
        }
        ASSERT_TRUE(LoadBytes(file.Str()));
        EXPECT_EQ(m_study->IsComparison(), c.comparison);
        // Before any model section the chunk marks the initial model.
        EXPECT_EQ(Model(0).studyFields.comparisonMark, c.values.back() == 1 || c.values.front() == 1);
    }
}

TEST_F(StudyLoadTest, ModelSectionsMakeOneModelEach)
{
    // Held in a local variable because the iterator found next points into it.
    const auto corpus = StudyTest::StudyReaderCorpus();
    const auto three = std::find_if(corpus.begin(), corpus.end(), [](const auto& f) { return f.name == "three_models.qzt"; });
    // The corpus is searched by name, and a renamed entry would otherwise be read through the end
    // iterator.
    ASSERT_NE(three, corpus.end());
    const std::wstring path = Path("three.qzt");
    WriteStudyFile(path, three->bytes, true);
    NewStudy();
    m_study->SetStudyFile(path, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    ASSERT_EQ(m_study->GetGeometryCount(), 3u);
    EXPECT_EQ(Model(0).GetGeometryName(), L"First");
    EXPECT_EQ(Model(2).GetGeometryName(), L"Third");
    for (size_t i = 0; i < 3; ++i) {
        // A section opens a model and the chunks after it go there, so each model gets exactly the
        // object that followed its section.
        ASSERT_EQ(Model(i).objects.size(), 1u) << i;
        EXPECT_EQ(Model(i).objects[0]->faceCount, 2u);
    }
    // The reader leaves off at the last model it opened, while the user starts at the first:
    // working model and current model differ here.
    EXPECT_EQ(m_study->GetWorkingModel().get(), &Model(2));
    EXPECT_EQ(m_study->GetCurrentGeometryIndex(), 0u);
    // Three sections give 3 and not 4, since the initial model does not count.
    EXPECT_TRUE(Logged("New geometry, size: 3"));
}

TEST_F(StudyLoadTest, TheInitialModelIsDestroyedByTheFirstModelSection)
{
    const std::wstring path = Path("one.qzt");
    StudyFileBuilder file;
    ObjectFixture object;
    // An object for the initial model, so there is something that must vanish with it.
    object.typeCode = 0x700;
    // A model chunk before the first section goes into the initial model.
    file.Chunk(0x311, object.Payload()).Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"M", U"", 0));
    WriteStudyFile(path, file.Str(), true);
    NewStudy();
    m_study->SetStudyFile(path, nullptr);
    // Sets up by hand what Load prepares for the reader, because the test needs hold of the
    // initial model before the first section is read.
    m_study->workingModel = m_study->NewGeometry(true, false);
    // A weak pointer, so that the test itself does not keep the model alive.
    std::weak_ptr<Vreo::Geometry::Geometry> initial = m_study->workingModel;
    // Marks the working model as a stand-by that the first section may throw away.
    m_study->load.initialModel = true;
    ASSERT_TRUE(m_study->LoadStudyFile(false));
    // No owner is left, neither the study nor the undo history.
    EXPECT_TRUE(initial.expired());
    EXPECT_FALSE(m_study->load.initialModel);
    ASSERT_EQ(m_study->GetGeometryCount(), 1u);
    // The object went with the initial model and was not moved into the new one.
    EXPECT_TRUE(Model(0).objects.empty());
}

TEST_F(StudyLoadTest, ObjectsOfEveryFormAndTheirReadingRules)
{
    const auto corpus = StudyTest::StudyReaderCorpus();
    // The same file is read with and without the request, so the difference can only come from it.
    for (bool skipNormals : {false, true}) {
        SCOPED_TRACE(skipNormals);
        const auto forms =
            std::find_if(corpus.begin(), corpus.end(), [](const auto& f) { return f.name == "objects_of_every_form.qzt"; });
        const std::wstring path = Path("forms.qzt");
        WriteStudyFile(path, forms->bytes, true);
        NewStudy();
        m_study->SetStudyFile(path, nullptr);
        if (skipNormals) {
            // A request to the reader, so it has to be made before Load.
            m_study->SetSkipNormals();
        }
        ASSERT_TRUE(m_study->Load(nullptr, false, false));
        Vreo::Geometry::Geometry& model = Model(0);
        // 0x1650 goes to the objects the segmentation put aside.
        ASSERT_EQ(model.objects.size(), 4u);
        ASSERT_EQ(model.savedObjects.size(), 1u);
        EXPECT_EQ(model.savedObjects[0]->GetName(), L"Mandible");
        const GeometryObject& old = *model.objects[0];
        EXPECT_EQ(old.GetName(), L"Jaw1");
        // Only the oldest form skips its normals on request.
        EXPECT_EQ(old.faces[0].normal == Point(0, 0, 0), skipNormals);
        // A newer form gets its normals in both rounds, whatever was asked.
        EXPECT_FALSE(model.objects[1]->faces[0].normal == Point(0, 0, 0));
        // 0x312 brings the nerve data.
        const GeometryObject& nerve = *model.objects[3];
        EXPECT_TRUE(nerve.IsNerve());
        EXPECT_EQ(nerve.GetState().nerveRadius, 0.75f);
        ASSERT_EQ(nerve.GetState().nervePath.size(), 2u);
        EXPECT_EQ(nerve.GetState().nervePath[0], Point(1, 2, 3));
        // The object just before it, stored without nerve data, must not take any over.
        EXPECT_FALSE(model.objects[2]->IsNerve());
    }
}

TEST_F(StudyLoadTest, ThirteenByteFacesKeepTheSecondByteOfANewFace)
{
    ObjectFixture object;
    object.id = 0x310;
    object.faces = StudyTest::QuadFaces();
    object.vertices = StudyTest::QuadVertices();
    // The two objects differ only in how they are stored, so the same faces can be compared in
    // both forms.
    ObjectFixture wide = object;
    wide.id = 0x311;
    wide.typeCode = 0x700;
    ASSERT_TRUE(LoadBytes(StudyFileBuilder().Chunk(0x310, object.Payload()).Chunk(0x311, wide.Payload()).Str()));
    ASSERT_EQ(Model(0).objects.size(), 2u);
    // The narrow form has no place for the region, and the face keeps the 0 it was made with,
    // although the flags next to it are read. The wide form brings the 9.
    EXPECT_EQ(Model(0).objects[0]->faces[1].region, 0);
    EXPECT_EQ(Model(0).objects[0]->faces[1].flags, 5);
    EXPECT_EQ(Model(0).objects[1]->faces[1].region, 9);
}

TEST_F(StudyLoadTest, GroupsOfEveryVersion)
{
    const auto corpus = StudyTest::StudyReaderCorpus();
    const auto groups =
        std::find_if(corpus.begin(), corpus.end(), [](const auto& f) { return f.name == "groups_of_every_version.qzt"; });
    ASSERT_TRUE(LoadBytes(groups->bytes));
    const Vreo::Geometry::Geometry& model = Model(0);
    ASSERT_EQ(model.groups.size(), 6u);
    EXPECT_EQ(model.groups[0]->GetName(), L"Grp");
    for (size_t i = 0; i < 6; ++i) {
        const Vreo::Geometry::GeometryGroupState& s = model.groups[i]->GetState();
        // Index 0 is the oldest form, 0x301. From index 1 on the version is one less than the
        // index: index 4 is version 3, chunk 0x323, the first one with a group of its own above
        // it.
        const uint32_t version = i == 0 ? 0 : static_cast<uint32_t>(i - 1);
        SCOPED_TRACE(i);
        EXPECT_EQ(s.id, static_cast<int32_t>(i == 0 ? 0x301 : 0x320 + version));
        // A field that a version does not store keeps the value of a new group. That is true here,
        // so false proves that it was read.
        EXPECT_EQ(s.beforeTreatment, !(i > 0 && version >= 1));
        EXPECT_EQ(s.afterTreatment, i > 0 && version >= 2);
        // -1 is the value of a new group, so -6 can only have come from the file.
        EXPECT_EQ(s.groupId, i > 0 && version >= 3 ? -6 : -1);
        // The oldest form leaves its group unlocked; each of the five later ones stores the lock.
        EXPECT_EQ(s.locked, i > 0);
    }
    // No object: the first visible group is selected.
    EXPECT_FALSE(model.parameters.objectSelectionMode);
    EXPECT_EQ(model.parameters.selectedGroupId, 0x301);
}

TEST_F(StudyLoadTest, GeometryChunkOfLength156KeepsTheModelsValues)
{
    ASSERT_TRUE(LoadBytes(StudyFileBuilder().Chunk(0x302, StudyTest::GeometryPayload(0x302, 4)).Str()));
    const Vreo::Geometry::GeometryParameters& p = Model(0).parameters;
    EXPECT_EQ(p.firstCondylePoint, Point(40, 20, 30));
    EXPECT_EQ(p.leftEminenceAngle, 40.0f);
    EXPECT_EQ(p.condyleMode, 1);
    EXPECT_EQ(p.sideXRayIndex, -1);
}

TEST_F(StudyLoadTest, ModelNameBeyondTheBasicPlaneFindsTheNextChunk)
{
    const auto corpus = StudyTest::StudyReaderCorpus();
    const auto file =
        std::find_if(corpus.begin(), corpus.end(), [](const auto& f) { return f.name == "model_name_beyond_bmp.qzt"; });
    // The length counts 4 bytes more than the payload holds; the framing validator ends
    // the chunk after its texts as well.
    ASSERT_TRUE(LoadBytes(file->bytes, true));
    ASSERT_EQ(m_study->GetGeometryCount(), 1u);
    // One character lies outside the basic plane. It takes one wchar_t of 4 bytes but a surrogate
    // pair where wchar_t has 2, hence 7 or 8 for the same name.
    EXPECT_EQ(Model(0).GetGeometryName().size(), sizeof(wchar_t) == 4 ? 7u : 8u);
    EXPECT_FALSE(m_study->IsComparison());
    EXPECT_FALSE(Logged("Skipped chunk 202"));
    // Following the length would start the next read 4 bytes late, in the middle of a chunk or
    // past the end. A complete read shows that the reader went on from the end of the texts.
    EXPECT_FALSE(m_study->cutStudyFileRead);
}

TEST_F(StudyLoadTest, VolumeSlicesAreSteppedOverWhenAsked)
{
    StudyFileBuilder file;
    // The second chunk is there to be found: its value is read only if the slices were stepped
    // over by exactly their length.
    file.Chunk(0x100, ByteBuilder().U32(2).U32(2).Raw(std::string(8, '\x7F'))).Chunk(0x202, ByteBuilder().U32(1));
    const std::wstring path = Path("volume.qzt");
    WriteStudyFile(path, file.Str(), true);
    NewStudy();
    m_study->SetStudyFile(path, nullptr);
    m_study->SetSkipVolume();
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_study->IsComparison());
    // Stepping over on request is not the same as not knowing the chunk, so the line for unknown
    // chunks must not appear.
    EXPECT_FALSE(Logged("Skipped chunk 100"));
}

TEST_F(StudyLoadTest, DropPicturesAndNotesAtEachModelSection)
{
    StudyFileBuilder file;
    file.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"A", U"", 0));
    const std::wstring path = Path("drop.qzt");
    WriteStudyFile(path, file.Str(), true);
    for (bool drop : {false, true}) {
        NewStudy();
        m_study->SetStudyFile(path, nullptr);
        // Set by hand without the mark of an initial model, so the section leaves this model in
        // place and its contents can be looked at.
        m_study->workingModel = m_study->NewGeometry(true, false);
        Vreo::Geometry::Geometry& before = *m_study->workingModel;
        // A second owner, so the reference above stays valid whatever the study does with its own
        // pointer.
        const std::shared_ptr<Vreo::Geometry::Geometry> keep = m_study->workingModel;
        before.pictures.push_back(new Vreo::Images::InternalImage(1));
        // Indexing creates the entry for key 3, which is all the test needs.
        before.regions[3];
        // The reader is called directly, as the choice to drop is its argument.
        ASSERT_TRUE(m_study->LoadStudyFile(drop));
        EXPECT_EQ(before.pictures.empty(), drop);
        EXPECT_EQ(before.regions.empty(), drop);
        // The next round starts with a new study and must find no steps of this one.
        Vreo::History::HistoryManager::Instance().Clear();
    }
}

// ---- Truncation ----

TEST_F(StudyLoadTest, TruncationAtEveryByteFailsCleanlyOrIsTheReportedEnd)
{
    const StudyFileBuilder file = StudyTest::SmallStudy();
    // Runs up to and including the full size, so the uncut file is the last case.
    for (size_t cut = 0; cut <= file.Size(); ++cut) {
        SCOPED_TRACE(cut);
        // Without this the "Study loaded" of an earlier cut would still be found after a failed
        // one.
        m_log.Clear();
        // The fixture knows its chunk borders: 0 for a cut that leaves whole chunks, 1 for one the
        // reader accepts as a cut end, and any other value for a failed load.
        const int expected = file.OutcomeOfCut(cut);
        // Only a cut with outcome 0 frames. The validator knows no accepted cut end, so outcome 1
        // is not framed although the load succeeds.
        const bool ok = LoadBytes(file.Str().substr(0, cut), expected == 0);
        switch (expected) {
        case 0:
            EXPECT_TRUE(ok);
            EXPECT_FALSE(m_study->cutStudyFileRead);
            EXPECT_EQ(m_study->lastStudyReadEnd, Study::StudyReadEnd::Complete);
            break;
        case 1:
            EXPECT_TRUE(ok);
            // The load succeeds but says that the file was cut, so the caller can tell it from a
            // whole one.
            EXPECT_TRUE(m_study->cutStudyFileRead);
            EXPECT_EQ(m_study->lastStudyReadEnd, Study::StudyReadEnd::Cut);
            EXPECT_TRUE(LoggedStartingWith("Study file '"));
            EXPECT_TRUE(Logged("Study loaded"));
            EXPECT_FALSE(m_study->GetModels().empty());
            break;
        default:
            EXPECT_FALSE(ok);
            EXPECT_FALSE(m_study->cutStudyFileRead);
            // Chunks read before the failure do not stay: a study is loaded up to an accepted end
            // or not at all.
            EXPECT_TRUE(m_study->GetModels().empty());
            EXPECT_FALSE(m_study->GetWorkingModel());
            EXPECT_FALSE(m_study->IsLoaded());
            EXPECT_FALSE(Logged("Study loaded"));
            break;
        }
    }
}

TEST_F(StudyLoadTest, FileEndsBetweenChunksOrInsideAHeader)
{
    const StudyFileBuilder small = StudyTest::SmallStudy();
    // What remains after the last whole chunk decides. Fewer than four bytes are no identifier and
    // count as a cut end; an identifier without its full length fails; a full chunk header with
    // too little behind it is a cut end again. The last length, 0xFFFFFFF0, would step 16 bytes
    // back if it were added in 32 bits.
    struct Case
    {
        const char* what;
        std::string tail;
        bool ok;
        bool cut;
    } cases[] = {
        {"nothing after the last chunk", "", true, false},
        {"one byte", "\x01", true, true},
        {"three bytes", "\x01\x02\x03", true, true},
        {"an identifier without its length", ByteBuilder().U32(0x202).Str(), false, false},
        {"an identifier and half a length", ByteBuilder().U32(0x202).U16(4).Str(), false, false},
        {"a chunk cut in its payload", ByteBuilder().U32(0x7777).U32(10).U32(5).Str(), true, true},
        {"a chunk whose length passes the end by far", ByteBuilder().U32(0x7777).U32(0xFFFFFFF0).Str(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.Clear();
        // Just the case without a tail frames.
        EXPECT_EQ(LoadBytes(small.Str() + c.tail, c.tail.empty()), c.ok);
        EXPECT_EQ(m_study->cutStudyFileRead, c.cut);
        // The small study has one model; after a failure there is none.
        EXPECT_EQ(m_study->GetGeometryCount(), c.ok ? 1u : 0u);
    }
}

TEST_F(StudyLoadTest, PersonalInformationCutInItsUncheckedFieldsIsTheEnd)
{
    PersonalFixture person;
    person.id = 0x1881;
    const StudyTest::TaggedPayload p = person.Payload();
    // The file ends in the treatment dates.
    const std::string bytes = StudyFileBuilder().Chunk(0x1881, p).Str();
    // Ten bytes off the end fall into the dates, whose reading is not checked field by field. The
    // load therefore reports a cut end and does not fail.
    ASSERT_TRUE(LoadBytes(bytes.substr(0, bytes.size() - 10), false));
    EXPECT_TRUE(m_study->cutStudyFileRead);
    EXPECT_EQ(m_study->GetPersonalInformation()->birthDate, QDate(2000, 2, 29));
    // The date that could not be read in full keeps the value of a new patient, two years from
    // today, while the birth date before the cut is taken.
    EXPECT_EQ(m_study->GetPersonalInformation()->treatmentEnd, QDate::currentDate().addYears(2));
}

// ---- Faults: bounded counts, mesh consistency ----

TEST_F(StudyLoadTest, BadCountsAndMeshesFailTheLoadWithTheirText)
{
    const auto corpus = StudyTest::StudyReaderCorpus();
    struct Case
    {
        const char* file;
        const char* text;
    } cases[] = {
        {"mesh_raw_size_lies.qzt", "Study::LoadChunkGEOMETRYOBJECT mesh size error"},
        {"mesh_index_out_of_range.qzt", "Study::LoadChunkGEOMETRYOBJECT mesh index error"},
        {"mesh_compressed_size_beyond_file.qzt", "Study::LoadChunkGEOMETRYOBJECT read error(11)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_log.Clear();
        const auto file = std::find_if(corpus.begin(), corpus.end(), [&](const auto& f) { return f.name == c.file; });
        ASSERT_NE(file, corpus.end());
        // Starts as true, so the check fails if the lambda never runs.
        bool ok = true;
        // The files frame, as their chunk lengths are right and only the numbers inside lie. The
        // result is passed out through ok, because the call itself returns the largest allocation.
        const size_t largest = TestSupport::LargestAllocationDuring([&] { ok = LoadBytes(file->bytes, true); });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(Logged(c.text));
        EXPECT_TRUE(m_study->GetModels().empty());
        // Nothing near the sizes the file claims.
        EXPECT_LT(largest, 4u << 20);
    }
}

TEST_F(StudyLoadTest, AReaderNeverRunsIntoTheNextChunk)
{
    // A group whose length ends after its name: the later fields keep the new group's
    // values and the chunk after it is read where it begins.
    GroupFixture group;
    const StudyTest::TaggedPayload full = group.Payload();
    // Field 4 is the first one after the name, so its start is the length of everything up to the
    // name.
    const size_t nameEnd = full.FieldStart(4);
    StudyFileBuilder file;
    // The declared length and the bytes are shortened together. The chunk is sound, only older or
    // shorter than the reader's list of fields, so reading on would eat into the section behind
    // it.
    file.Chunk(0x324, static_cast<uint32_t>(nameEnd), ByteBuilder().Raw(full.Bytes().Prefix(nameEnd)))
        // An old model section whose length covers more than its name.
        .Chunk(0x1870, ByteBuilder().WString(U"Longer").U32(0x1234).U32(0x5678))
        .Chunk(0x202, ByteBuilder().U32(1));
    // Both directions are tried: the group ends before its fields do, and the section goes on for
    // 8 bytes after its name. A reader that stopped at the name would take 0x1234 for the next
    // identifier.
    ASSERT_TRUE(LoadBytes(file.Str()));
    ASSERT_EQ(m_study->GetGeometryCount(), 1u);
    EXPECT_EQ(Model(0).GetGeometryName(), L"Longer");
    EXPECT_TRUE(m_study->IsComparison());
    EXPECT_FALSE(m_study->cutStudyFileRead);
}

TEST_F(StudyLoadTest, AFailedSecondModelSectionLeavesNoModel)
{
    const std::wstring path = Path("broken.qzt");
    // Frames as a whole; it is the content of a chunk that breaks the load, after models have been
    // added.
    WriteStudyFile(path, StudyTest::BrokenAfterTwoModels(), true);
    NewStudy();
    m_study->SetStudyFile(path, nullptr);
    ASSERT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_study->GetModels().empty());
    EXPECT_FALSE(m_study->GetWorkingModel());
    EXPECT_FALSE(m_study->IsLoaded());
    // A failed load leaves the study marked as modified, while a successful one clears the mark.
    EXPECT_TRUE(m_study->IsModified());
}

// ---- Load modes ----

TEST_F(StudyLoadTest, ModeOneSetsTheResultFlags)
{
    ASSERT_TRUE(LoadBytes(StudyTest::SmallStudy().Str()));
    // A study just read is the same as its file, so it counts as saved and not as modified.
    const StudyResultFlags& r = m_study->GetResultFlags();
    EXPECT_TRUE(r.loadSucceeded);
    EXPECT_FALSE(r.modified);
    EXPECT_TRUE(r.saved);
    EXPECT_FALSE(m_study->StrippedSaveFlag());
}

TEST_F(StudyLoadTest, ModesWithoutTheirFileOrReaderFailWithALogLine)
{
    // Each case names a setter, which picks the mode, and the log line of that mode. The lambdas
    // capture nothing and so fit a plain function pointer.
    struct Case
    {
        const char* what;
        void (*set)(Study&);
        // Compared with the whole logged line, spelling included.
        const char* text;
    } cases[] = {
        {"DICOM folder", [](Study& s) { s.SetDicomFolder(L"/tmp", nullptr); }, "Error durring loading DICOMs"},
        {"DICOM file", [](Study& s) { s.SetDicomFile(L"/tmp/a.dcm", nullptr); }, "Error durring loading DICOMs"},
        {"maxilla STL", [](Study& s) { s.SetMaxillaSTLFile(L"upper.stl", {}, nullptr); },
         "Study::Load can not import the jaw STL file 'upper.stl'"},
        {"mandible STL", [](Study& s) { s.SetMandibleSTLFile(L"lower.stl", {}, nullptr); },
         "Study::Load can not import the jaw STL file 'lower.stl'"},
        {"jaw motion", [](Study& s) { s.SetArticulatorFile(L"motion.txt", nullptr); },
         "Study::Load can not import the jaw motion file 'motion.txt'"},
        {"STL object", [](Study& s) { s.SetReplaceModelFile(L"tooth.stl", {}, L"Tooth", nullptr); },
         "Study::Load can not import the mesh file 'tooth.stl'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.Clear();
        // With a model, so the jaw and object modes get as far as the file; without one they stop
        // earlier and log nothing of the kind.
        NewStudy(true);
        // Taken before the request: a failed import must neither add a model nor remove one.
        const size_t models = m_study->GetGeometryCount();
        c.set(*m_study);
        EXPECT_FALSE(m_study->Load(nullptr, false, false));
        EXPECT_TRUE(Logged(c.text));
        const StudyResultFlags& r = m_study->GetResultFlags();
        // All three flags are checked in each case, so a mode that set the flag of another would
        // be seen.
        EXPECT_FALSE(r.loadSucceeded);
        EXPECT_FALSE(r.importSucceeded);
        EXPECT_FALSE(r.articulatorImportSucceeded);
        EXPECT_EQ(m_study->GetGeometryCount(), models);
    }
}

// A binary STL tetrahedron (corners shared between facets) of the given size.
std::string TetrahedronStl(float size)
{
    // Four points serve all facets, so a corner has the same bits wherever it is repeated. That
    // lets the importer join the 12 stored corners into 4 vertices.
    const float p[4][3] = {{0, 0, 0}, {size, 0, 0}, {0, size, 0}, {0, 0, size}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    std::string bytes(80, '\0');
    const uint32_t count = 4;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& f : faces) {
        bytes.append(12, '\0');
        for (int k : f) {
            // The three floats of a corner. With the zero normal and the attribute word a facet
            // takes 50 bytes, and the file 84 + 4 * 50 = 284.
            bytes.append(reinterpret_cast<const char*>(p[k]), 12);
        }
        bytes.append(2, '\0');
    }
    return bytes;
}

TEST_F(StudyLoadTest, JawAndObjectModesReadMeshFiles)
{
    const std::wstring path = Path("scan.stl");
    {
        // The inner block closes the stream before the study opens the file.
        std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary);
        out << TetrahedronStl(10.0f);
    }
    Vreo::Geometry::STLImportParameters uncentred;
    // With centring off the box shows what the import does to the coordinates themselves: x from 0
    // to 10 becomes -10 to 0.
    uncentred.centre = false;
    NewStudy(true);
    m_study->SetMandibleSTLFile(path, uncentred, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_study->GetResultFlags().importSucceeded);
    EXPECT_TRUE(m_study->IsModified());
    // 0x10000 is the type code of the lower jaw, 0 that of the upper.
    GeometryObject* lower = m_study->GetWorkingModel()->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(lower, nullptr);
    // Four facets with three corners each are 12 corners in the file; the shared ones have been
    // joined.
    EXPECT_EQ(lower->vertexCount, 4u);
    EXPECT_EQ(lower->faceCount, 4u);
    // x negated, not centred.
    EXPECT_EQ(lower->GetBoundBox().min, Point(-10, 0, 0));
    EXPECT_EQ(lower->GetBoundBox().max, Point(0, 10, 10));

    // The upper jaw, centred; a second read replaces it.
    m_study->SetMaxillaSTLFile(path, {}, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    // The same file again: the jaw from the first read has to make way.
    m_study->SetMaxillaSTLFile(path, {}, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    // Counted over the whole list, because asking for the object by its type gives back one and
    // would hide a second.
    int upperCount = 0;
    for (GeometryObject* object : m_study->GetWorkingModel()->objects) {
        upperCount += object->GetTypeCode() == 0 ? 1 : 0;
    }
    EXPECT_EQ(upperCount, 1);
    const Vreo::Math::Box box = m_study->GetWorkingModel()->GetGeometryObjectOfType(0)->GetBoundBox();
    // Centring puts the middle of the box at the origin; for this body of size 10 the box runs
    // from -5 to 5 on each axis.
    EXPECT_EQ((box.min + box.max) * 0.5f, Point(0, 0, 0));

    // An object of the current model, named by the load; the tooth code is used once.
    const size_t before = m_study->GetCurrentGeometry()->objects.size();
    m_study->SetReplaceModelFile(path, {}, L"Scan part", nullptr);
    // 287 is 0x11F, and moved up by 8 bits it is the type code 0x11F00 looked for below. Its low
    // byte 0x1F is 31, the number in the tooth's name.
    m_study->SetObjectTypeForImport(287);
    ASSERT_TRUE(m_study->Load(nullptr, true, false));
    ASSERT_EQ(m_study->GetCurrentGeometry()->objects.size(), before + 1);
    GeometryObject* tooth = m_study->GetCurrentGeometry()->GetGeometryObjectOfType(0x11F00);
    ASSERT_NE(tooth, nullptr);
    EXPECT_TRUE(tooth->IsPhantom());
    // The chosen tooth gives the object its name, ahead of the "Scan part" passed along with the
    // file.
    EXPECT_EQ(tooth->GetName(), L"Tooth: 31 (Phantom)");
    m_study->SetReplaceModelFile(path, {}, L"Scan part", nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    // The tooth code was used up by the load before, so this object keeps the name it was given
    // and gets a code from the free range. New objects are added at the end, hence back().
    EXPECT_EQ(m_study->GetCurrentGeometry()->objects.back()->GetName(), L"Scan part");
    EXPECT_GE(m_study->GetCurrentGeometry()->objects.back()->GetTypeCode(), 0x20001);
}

TEST_F(StudyLoadTest, JawMotionModeImportsTheRecordingIntoTheWorkingModelAsOneUndoStep)
{
    const std::wstring path = Path("motion.txt");
    {
        std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary);
        for (const char* number : {"0", "1", "0"}) {
            // A line has 28 numbers: the first one, eight groups of three (1 10 0, then 2 20 0 up
            // to 8 80 0) and three more at the end.
            out << number << " 1 10 0";
            for (int k = 2; k <= 8; ++k)
                out << ' ' << k << ' ' << 10 * k << " 0";
            out << " 0.5 2 3\n";
        }
    }
    NewStudy(true);
    // A plain pointer is enough: the study keeps this model through both imports.
    Vreo::Geometry::Geometry* model = m_study->GetWorkingModel().get();
    auto& history = Vreo::History::HistoryManager::Instance();
    // Whatever making the study left in the history must not count towards the one step expected
    // below.
    history.Clear();
    m_study->SetArticulatorFile(path, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_study->IsArticulatorLoaded());
    EXPECT_TRUE(m_study->IsModified());
    ASSERT_NE(model->GetVirtualArticulator(), nullptr);
    // The three lines, numbered 0, 1 and 0, come out as two movements.
    EXPECT_EQ(model->GetVirtualArticulator()->movements.size(), 2u);
    // An ASSERT, since the Undo that follows makes sense only with exactly this step.
    ASSERT_EQ(history.GetUndoCount(), 1u);
    history.Undo();
    // The single step takes back the whole import, back to a model without an articulator.
    EXPECT_EQ(model->GetVirtualArticulator(), nullptr);
    // Also drops the step that was just undone, so the second half starts from an empty history.
    history.Clear();

    // A file that is not a recording changes nothing and clears the flag.
    {
        // Opening for output empties the file, so nothing of the recording is left behind this
        // line.
        std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary);
        out << "Patient John\n";
    }
    m_study->SetArticulatorFile(path, nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    // The flag was true from the first import, so false shows that the failed one cleared it.
    EXPECT_FALSE(m_study->IsArticulatorLoaded());
    EXPECT_EQ(model->GetVirtualArticulator(), nullptr);
    EXPECT_EQ(history.GetUndoCount(), 0u);
}

TEST_F(StudyLoadTest, ImportModesWithoutAModelFailWithoutReading)
{
    // Without a model there is nothing to import into.
    NewStudy(false);
    m_study->SetArticulatorFile(L"motion.txt", nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_FALSE(m_study->IsArticulatorLoaded());
    NewStudy(false);
    m_study->SetMaxillaSTLFile(L"upper.stl", {}, nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    NewStudy(false);
    m_study->SetReplaceModelFile(L"tooth.stl", {}, L"Tooth", nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    // The same setters log this line when there is a model and the file cannot be read. Its
    // absence shows that the check for a model comes first. The log is not cleared in between, so
    // one check covers all three parts.
    EXPECT_FALSE(LoggedStartingWith("Study::Load can not import"));
    EXPECT_FALSE(m_study->GetResultFlags().importSucceeded);
}

TEST_F(StudyLoadTest, UnknownModeLoadsNothing)
{
    NewStudy(true);
    // Written straight into the request, since the setters only give modes that Load knows. It has
    // to fail without touching the model.
    m_study->load.mode = static_cast<StudyLoadMode>(9);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_EQ(m_study->GetGeometryCount(), 1u);
}

TEST_F(StudyLoadTest, ModeTwoFailsWithoutAModelFileAndLeavesTheModel)
{
    NewStudy(true);
    // Compared by address below: the model must be the same one, not an equal copy.
    Vreo::Geometry::Geometry* model = m_study->GetCurrentGeometry();
    m_study->SetReplaceWithModelFile(Path("missing.q7m"), nullptr);
    EXPECT_FALSE(m_study->Load(nullptr, false, false));
    EXPECT_FALSE(m_study->IsModelFileLoaded());
    EXPECT_EQ(m_study->GetCurrentGeometry(), model);
    EXPECT_TRUE(m_study->IsModified());
}

TEST_F(StudyLoadTest, ModeTwoReplacesTheObjectsOfTheModelFileAsOneUndoStep)
{
    const std::wstring path = Path("replace.q7m");
    {
        const std::string bytes = ModelFileTest::StandardFile().bytes;
        // The stream is a temporary and closes at the end of the statement, before the file is
        // read.
        std::ofstream(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary) << bytes;
    }
    // The codes the model file brings, as its reader makes them.
    std::set<int32_t> codes;
    {
        Vreo::Geometry::Geometry read(nullptr);
        ASSERT_TRUE(read.LoadVREOFile(path, nullptr, false));
        for (const GeometryObject* object : read.objects) {
            codes.insert(object->GetTypeCode());
        }
        // Cleared while the model is still there, so no step made by this read outlives it or
        // counts for the study.
        Vreo::History::HistoryManager::Instance().Clear();
    }
    // The test needs one code that the file has and one that it has not. If the fixture changes,
    // it stops here and not at a count that no longer fits.
    ASSERT_TRUE(codes.count(0x10000));
    ASSERT_FALSE(codes.count(0x1F400));

    NewStudy(true);
    Vreo::Geometry::Geometry& model = Model(0);
    // Adds an object the way the model holds its own: made for this model, observed by it and in
    // its list.
    auto add = [&model](int32_t code) {
        auto* object = new GeometryObject(&model, false);
        object->SetTypeCode(code);
        object->AddObserver(&model);
        model.objects.push_back(object);
        return object;
    };
    // Its code is in the file, so it must give way; the next one's is not, so it must stay.
    GeometryObject* replaced = add(0x10000);
    GeometryObject* kept = add(0x1F400);
    m_study->SetReplaceWithModelFile(path, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_study->IsModelFileLoaded());
    EXPECT_TRUE(m_study->IsModified());
    // One object for each code of the file, plus the one kept. The replaced object is no longer
    // among them.
    EXPECT_EQ(model.objects.size(), codes.size() + 1);
    EXPECT_NE(std::find(model.objects.begin(), model.objects.end(), kept), model.objects.end());
    // Only the address is compared; the object is not looked into.
    EXPECT_EQ(std::find(model.objects.begin(), model.objects.end(), replaced), model.objects.end());
    for (const GeometryObject* object : model.objects) {
        // The objects were read into a model of their own and must now belong to this one, not to
        // the one they came from.
        EXPECT_EQ(object->GetGeometry(), &model);
    }
    ASSERT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 1u);
    Vreo::History::HistoryManager::Instance().Undo();
    EXPECT_EQ(model.objects.size(), 2u);
    // Undo brings back the same object and not a copy, so the step has to hold on to it while it
    // is out of the list.
    EXPECT_NE(std::find(model.objects.begin(), model.objects.end(), replaced), model.objects.end());
}

TEST_F(StudyLoadTest, ModeThreeReadsAModelFileAsAFurtherModel)
{
    const std::wstring path = Path("further.q7m");
    {
        const std::string bytes = ModelFileTest::StandardFile().bytes;
        std::ofstream(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary) << bytes;
    }
    // Without a model and without a name, so both must come from the file.
    NewStudy();
    m_study->SetModelFile(path, nullptr);
    ASSERT_TRUE(m_study->Load(nullptr, false, false));
    ASSERT_FALSE(m_study->GetModels().empty());
    EXPECT_FALSE(Model(0).objects.empty());
    const StudyResultFlags& r = m_study->GetResultFlags();
    // Reading a model file sets this flag as well as that for a successful load.
    EXPECT_TRUE(r.replaceSucceeded);
    EXPECT_TRUE(r.loadSucceeded);
    EXPECT_FALSE(r.modified);
    EXPECT_TRUE(r.saved);
    // The study had no name and takes over the path of the model file.
    EXPECT_EQ(m_study->GetStudyFileName(), path);
    // The model file reader did the work; the study file reader would have logged this line.
    EXPECT_FALSE(LoggedStartingWith("Loading study from"));
}

TEST_F(StudyLoadTest, ModeThreeReadsAStudyFileAsFurtherModels)
{
    const std::wstring further = Path("further.qzt");
    StudyFileBuilder file;
    file.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"A", U"", 0))
        .Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"B", U"", 0));
    WriteStudyFile(further, file.Str(), true);
    // Once without a name and once with its own: only an unnamed study takes the path of the file.
    for (bool ownName : {false, true}) {
        SCOPED_TRACE(ownName);
        NewStudy();
        if (ownName) {
            m_study->files.studyFile = Path("own.qzt");
        }
        m_study->SetModelFile(further, nullptr);
        ASSERT_TRUE(m_study->Load(nullptr, false, true));
        // One model for each section, with no initial model left among them.
        EXPECT_EQ(m_study->GetGeometryCount(), 2u);
        EXPECT_EQ(m_study->GetStudyFileName(), ownName ? Path("own.qzt") : further);
        const StudyResultFlags& r = m_study->GetResultFlags();
        EXPECT_TRUE(r.loadSucceeded);
        EXPECT_FALSE(r.modified);
        EXPECT_TRUE(r.saved);
    }
}

TEST_F(StudyLoadTest, ModeThreeTakesTheModelPathForOtherFiles)
{
    // The three bytes of the first file are 0x51 0x5A 0x60, a good study signature without its
    // version byte. The fourth byte decides whether a file can be a study at all. The second file
    // has all four, but 0x61 is no known signature.
    struct Case
    {
        const char* what;
        std::string name;
        std::string bytes; // none written when empty and name is "absent"
    } cases[] = {
        {"a file shorter than four bytes", "short.q7m", "QZ`"},
        {"a file of no known kind", "model.q7m", "QZa\x06"},
        {"a file that cannot be opened", "absent.q7m", ""},
        {"an empty name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The checks below look for lines that must be absent, so those of an earlier case have to
        // go.
        m_log.Clear();
        // An empty name is kept empty, because Path would turn it into the name of the current
        // directory.
        std::wstring path = c.name.empty() ? std::wstring() : Path(c.name);
        // Nothing is written for the last two cases, so there is no file to open.
        if (!c.bytes.empty()) {
            std::ofstream(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary) << c.bytes;
        }
        NewStudy();
        m_study->SetModelFile(path, nullptr);
        EXPECT_FALSE(m_study->Load(nullptr, false, false));
        // The study file reader never ran; the model file reader refused the file.
        EXPECT_FALSE(Logged("Unknown study file"));
        EXPECT_FALSE(LoggedStartingWith("Loading study from"));
        EXPECT_TRUE(m_study->GetModels().empty());
        EXPECT_FALSE(m_study->GetWorkingModel());
        EXPECT_FALSE(m_study->IsModelFileLoaded());
    }
}

TEST_F(StudyLoadTest, ModeEightReadsEveryStudyFileOfTheFolder)
{
    QDir folder(QDir::currentPath());
    // If the folder is there already, mkdir only returns false and the files in it are written
    // anew.
    folder.mkdir("tests");
    const QString base = QDir::currentPath() + "/tests/";
    // The names are relative to the folder; the validator still checks each file as it is written.
    auto write = [&](const char* name, const std::string& bytes, bool framed) {
        WriteStudyFile((base + name).toStdWString(), bytes, framed);
    };
    write("a.qzt", StudyFileBuilder().Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"A", U"", 0)).Str(), true);
    write("b.qzt", "broken", false);
    write("c.qzt", StudyFileBuilder().Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"C", U"", 0)).Str(), true);
    // A good study under another extension: only its name keeps it out.
    write("d.txt", StudyFileBuilder().Str(), true);
    m_progress = std::make_unique<RecordingProgress>();
    NewStudy();
    // No file of this name is written. The mode uses the folder part of the path alone.
    m_study->SetTestFolder((base + "any.qzt").toStdWString(), m_progress.get());
    EXPECT_TRUE(m_study->Load(nullptr, false, false));
    // The folder's order decides; the broken file does not stop the others.
    std::list<std::wstring> order;
    // The order depends on the directory listing, so the test asks for it with the same pattern
    // instead of assuming the alphabet.
    Vreo::Utils::FileUtils::ListFiles(order, base.toStdWString(), L"*.qzt", true, false);
    ASSERT_EQ(order.size(), 3u);
    std::vector<std::wstring> expected;
    for (const std::wstring& name : order) {
        if (name != L"b.qzt") {
            // The broken file is left out and the others keep their order: a, b, c gives A, C.
            expected.push_back(name == L"a.qzt" ? L"A" : L"C");
        }
    }
    // Two models from three files: those of one file stay when the next is read.
    ASSERT_EQ(m_study->GetGeometryCount(), 2u);
    EXPECT_EQ(Model(0).GetGeometryName(), expected[0]);
    EXPECT_EQ(Model(1).GetGeometryName(), expected[1]);
    // Reading a folder ends without a working model, unlike reading a single study.
    EXPECT_FALSE(m_study->GetWorkingModel());
    // The name of the last file in the order, whether or not that one could be read.
    EXPECT_EQ(m_study->GetStudyFileName(), base.toStdWString() + order.back());
    ASSERT_FALSE(m_progress->ranges.empty());
    // Counts files and not bytes, with the broken one among them, so the end value 3 is reached
    // all the same.
    EXPECT_EQ(m_progress->ranges.front(), std::make_pair(0, 3));
    EXPECT_EQ(m_progress->values.back(), 3);

    // A folder without study files sets no range and reads nothing.
    folder.mkdir("empty");
    m_progress = std::make_unique<RecordingProgress>();
    NewStudy();
    m_study->SetTestFolder((QDir::currentPath() + "/empty/x.qzt").toStdWString(), m_progress.get());
    // No files to read is not an error.
    EXPECT_TRUE(m_study->Load(nullptr, false, false));
    EXPECT_TRUE(m_progress->ranges.empty());
    EXPECT_TRUE(m_study->GetModels().empty());
}

// ---- Personal information ----

std::string EncodedPicture(int width, int height)
{
    // Made as RGB32, while a loaded photo is expected as ARGB32, so the check of the format shows
    // that the reader converts it.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened for writing before the picture is saved into it; the bytes collect in the array
    // behind the buffer.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(StudyLoadTest, PersonalInformationOfEachVersion)
{
    // Each identifier is a version of the same data: 0x1881 adds the treatment, 0x1882 the street
    // and the post code. What a version does not have keeps the values of a new patient.
    for (uint32_t id : {0x1880u, 0x1881u, 0x1882u}) {
        SCOPED_TRACE(id);
        PersonalFixture person;
        person.id = id;
        // Not square, so swapped sides would be noticed.
        person.photo = EncodedPicture(3, 2);
        ASSERT_TRUE(LoadBytes(StudyFileBuilder().Chunk(id, person.Payload()).Str()));
        const PersonalInformation& r = *m_study->GetPersonalInformation();
        EXPECT_EQ(r.patientId, L"90010112345");
        EXPECT_EQ(r.surname, L"Nowak");
        EXPECT_EQ(r.birthPlace, L"Krak\u00F3w");
        EXPECT_EQ(r.city, L"Gda\u0144sk");
        EXPECT_EQ(r.email, L"anna@example.org");
        EXPECT_EQ(r.note, L"note");
        EXPECT_EQ(r.birthDate, QDate(2000, 2, 29));
        EXPECT_EQ(r.street, id == 0x1882 ? L"Long" : L"");
        EXPECT_EQ(r.postCode, id == 0x1882 ? L"80-001" : L"");
        // An ASSERT, because the next lines look into the photo.
        ASSERT_NE(r.GetPhoto(), nullptr);
        EXPECT_EQ(r.GetPhoto()->size(), QSize(3, 2));
        EXPECT_EQ(r.GetPhoto()->format(), QImage::Format_ARGB32);
        // The oldest version stores no dates, and a new patient's treatment starts today.
        EXPECT_EQ(r.treatmentStart, id == 0x1880 ? QDate::currentDate() : QDate(2021, 9, 1));
        EXPECT_EQ(r.treatmentCompleted, id != 0x1880);
    }
}

TEST_F(StudyLoadTest, PersonalInformationDatesFlagsAndPhotos)
{
    struct Case
    {
        const char* what;
        // Day, month and year, in this order: {31, 2, 2021} is 31 February.
        uint32_t birth[3];
        std::string photo;
        int64_t photoFlag;
        uint32_t completed;
        bool birthSet;
        bool photoKept;
    } cases[] = {
        {"date not set", {0, 0, 0}, "", -1, 1, false, false},
        {"a day that does not exist", {31, 2, 2021}, "", -1, 1, false, false},
        {"photo flag 2 reads no photo", {1, 1, 2001}, "", 2, 1, true, false},
        {"bytes that are no picture", {1, 1, 2001}, "not a picture", -1, 1, true, false},
        {"completed 2 is false", {1, 1, 2001}, "", -1, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PersonalFixture person;
        // Copied element by element, since a plain array cannot be assigned.
        std::copy(std::begin(c.birth), std::end(c.birth), person.birth);
        person.photo = c.photo;
        person.photoFlag = c.photoFlag;
        person.completed = c.completed;
        ASSERT_TRUE(LoadBytes(StudyFileBuilder().Chunk(0x1882, person.Payload()).Str()));
        const PersonalInformation& r = *m_study->GetPersonalInformation();
        // A date that QDate does not accept, all zeros or 31 February, leaves the birth date null
        // and does not fail the load.
        EXPECT_EQ(r.birthDate.isNull(), !c.birthSet);
        EXPECT_EQ(r.GetPhoto() != nullptr, c.photoKept);
        // Reading goes on after the photo.
        EXPECT_EQ(r.treatmentStart, QDate(2021, 9, 1));
        // The last field of the payload: it has the right value only if everything before it, the
        // photo included, was read to its proper length.
        EXPECT_EQ(r.treatmentCompleted, c.completed == 1);
    }
}

TEST_F(StudyLoadTest, PersonalInformationErrors)
{
    PersonalFixture person;
    person.photo = EncodedPicture(2, 2);
    const StudyTest::TaggedPayload p = person.Payload();
    // The number of a field is also the number in its log line, so each cut must name exactly the
    // field it falls into.
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        m_log.Clear();
        // Two bytes into the field, so the fields before it are whole and this one is not.
        const size_t cut = p.FieldStart(number) + 2;
        const std::string bytes = StudyFileBuilder().Chunk(0x1882, p).Str();
        // 4 bytes of file header and 8 of chunk header (identifier and length) stand before the
        // payload.
        EXPECT_FALSE(LoadBytes(bytes.substr(0, 4 + 8 + cut), false));
        EXPECT_TRUE(Logged(QString("Study::LoadChunkPersonalInformation read error(%1)").arg(number)));
    }
    m_log.Clear();
    const std::string bytes = StudyFileBuilder().Chunk(0x1882, p).Str();
    EXPECT_FALSE(LoadBytes(bytes.substr(0, bytes.size() - 40), false));
    // This line has a blank before the bracket, unlike the eight above, and the whole text must
    // match.
    EXPECT_TRUE(Logged("Study::LoadChunkPersonalInformation read error (11)"));
}

} // namespace
