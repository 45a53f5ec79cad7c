// The single values of a model and the named matrix sets: written from the model as it
// stands, in their place in each model section, and read back; a study opened from a
// model file gets them too.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/measurements/symetry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "namedmatrices/namedmatrixmap.h"

#include "bytebuilder.h"
#include "framingvalidator.h"
#include "geometry/modelfile/modelfilefixtures.h"
#include "savedstudies.h"
#include "studyfiletest.h"
#include "studyfixtures.h"
#include "studyreaderfixtures.h"
#include "support/largestallocation.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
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
using Vreo::Math::Point;

namespace {

Matrix Shifted(double x)
{
    Matrix m;
    m.m[12] = x;
    return m;
}

// The chunk ids of each model section (from FC_NEXTGEOMETRY to the next one or the tail).
std::vector<std::vector<uint32_t>> Sections(const std::vector<uint32_t>& ids)
{
    std::vector<std::vector<uint32_t>> sections;
    for (uint32_t id : ids) {
        if (id == 0x1872) {
            sections.emplace_back();
        }
        if (!sections.empty()) {
            sections.back().push_back(id);
        }
    }
    return sections;
}

class StudyModelValuesTest : public StudyTest::StudyFileTest
{
};

// Every value set in the program comes back after a save, each model's chunks in their
// place, the next save differs only in the save counters.
TEST_F(StudyModelValuesTest, EditedValuesSurviveASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 1);
    Geometry& model = *study->GetModels().front();
    model.parameters.segmentationState = 5;
    model.parameters.segmentationStep = 4;
    model.parameters.manualSegmentation = true;
    model.parameters.coneSize = 7;
    model.parameters.drillGuideValues[0] = 1.25f;
    model.parameters.drillGuideValues[1] = -3.5f;
    model.grid.GetSettings().showYZ = true;
    model.grid.GetSettings().position = Point(1, 2, 3);
    model.grid.GetSettings().rotation = Point(10, 20, 30);
    model.studyFields.noteText = L"Kontrolle \U0001F9B7 in 3 Monaten";
    model.studyFields.referenceText = L"ref";
    model.studyFields.ipa = 77;
    model.modelDigest[0] = 0xAB;
    model.modelDigest[15] = 0xCD;
    model.SetImplantsLock("secret", "study name");
    model.SetObjectGroupingLock("other", "");
    GeometryObject& jaw = *model.objects.front();
    jaw.GetState().pivotPointSet = true;
    jaw.GetState().rotationCentres[1] = Point(4, 5, 6);
    study->SetZeroModel(true);

    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<std::vector<uint32_t>> sections = Sections(StudyTest::ValidateStudyFraming(saved).Ids());
    ASSERT_EQ(2u, sections.size());
    std::vector<uint32_t> first = {0x1872, 0x311, 0x340, 0xE31, 0x350, 0x324};
    first.insert(first.end(), StudyTest::ModelValueChunkIds().begin(), StudyTest::ModelValueChunkIds().end());
    first.insert(first.end(), StudyTest::ModelEndChunkIds().begin(), StudyTest::ModelEndChunkIds().end());
    EXPECT_EQ(first, sections[0]);
    // The tail: the zero-model flag after the personal information, then the card.
    const std::vector<uint32_t> last(sections[1].end() - 7, sections[1].end());
    EXPECT_EQ(std::vector<uint32_t>({0x2511, 0x2506, 0x2504, 0x1882, 0x1890, 0x1B13, 0x1B14}), last);
    EXPECT_EQ(std::vector<uint32_t>({1, 1}), StudyTest::SaveCounters(saved));

    std::unique_ptr<Study> back = Load(saved);
    ASSERT_EQ(2u, back->GetGeometryCount());
    Geometry& read = *back->GetModels().front();
    EXPECT_EQ(5, read.parameters.segmentationState);
    EXPECT_EQ(4, read.parameters.segmentationStep);
    EXPECT_TRUE(read.parameters.manualSegmentation);
    EXPECT_EQ(7, read.parameters.coneSize);
    EXPECT_EQ(1.25f, read.parameters.drillGuideValues[0]);
    EXPECT_EQ(-3.5f, read.parameters.drillGuideValues[1]);
    EXPECT_FALSE(read.grid.IsXYShown());
    EXPECT_TRUE(read.grid.IsYZShown());
    EXPECT_TRUE(read.grid.GetPosition() == Point(1, 2, 3));
    EXPECT_TRUE(read.grid.GetRotation() == Point(10, 20, 30));
    EXPECT_EQ(L"Kontrolle \U0001F9B7 in 3 Monaten", read.studyFields.noteText);
    EXPECT_EQ(L"ref", read.studyFields.referenceText);
    EXPECT_EQ(77u, read.studyFields.ipa);
    EXPECT_EQ(1u, read.studyFields.modificationCounter);
    EXPECT_EQ(0, std::memcmp(model.modelDigest, read.modelDigest, 16));
    // The locks hold their digests and are in force until their password is given.
    EXPECT_EQ(model.locks.implants.lockDigest, read.locks.implants.lockDigest);
    EXPECT_EQ(model.locks.implants.contextDigest, read.locks.implants.contextDigest);
    EXPECT_TRUE(read.IsImplantsLocked());
    EXPECT_FALSE(read.IsMovementLockSet());
    EXPECT_TRUE(read.IsGroupingLocked());
    read.UnlockImplants("secret");
    EXPECT_FALSE(read.IsImplantsLocked());
    EXPECT_TRUE(read.objects.front()->GetState().pivotPointSet);
    EXPECT_TRUE(read.objects.front()->GetState().rotationCentres[1] == Point(4, 5, 6));
    EXPECT_FALSE(back->GetModels().back()->objects.front()->GetState().pivotPointSet);
    EXPECT_TRUE(back->IsZeroModel());

    // Saved again: only the counters moved, each by one.
    const std::string again = Save(*back, "again.qzt");
    EXPECT_EQ(std::vector<uint32_t>({2, 2}), StudyTest::SaveCounters(again));
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(again) == StudyTest::WithoutSaveCounters(saved));
    // The model in memory keeps the raised counter.
    EXPECT_EQ(2u, read.studyFields.modificationCounter);
}

// The matrix sets edited after a load are saved, and a saved study reads back as it stands.
TEST_F(StudyModelValuesTest, NamedMatrixSetsEditedAfterALoadAreSaved)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    const std::string first = Save(*study, "first.qzt");
    std::unique_ptr<Study> loaded = Load(first);
    Geometry& model = *loaded->GetModels().front();
    ASSERT_EQ(2, model.GetMatrixSetCount());
    Vreo::History::HistorySet set;
    const int32_t added = model.AddMatrixSet(L"Stufe \U0001F9B7 2", &set);
    model.RenameMatrixSet(model.GetInitialMatrixSetId(), L"Start", &set);
    GeometryObject& jaw = *model.objects.front();
    jaw.GetNamedMatrices().SetMatrix(added, Shifted(7.5), &set);
    model.SetInitialMatrixSet(added, &set);
    const std::string edited = Save(*loaded, "edited.qzt");

    std::unique_ptr<Study> back = Load(edited);
    const Geometry& read = *back->GetModels().front();
    EXPECT_TRUE(read.GetNamedMatricesState() == model.GetNamedMatricesState());
    EXPECT_EQ(L"Stufe \U0001F9B7 2", read.GetMatrixSetName(added));
    EXPECT_EQ(added, read.GetInitialMatrixSetId());
    EXPECT_TRUE(read.objects.front()->GetNamedMatrices() == jaw.GetNamedMatrices());
    EXPECT_TRUE(read.objects.front()->GetNamedMatrices().GetMatrix(added) == Shifted(7.5));
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(edited));

    // A study saved without ever being loaded reads back with the sets its save wrote.
    std::unique_ptr<Study> reread = Load(first);
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*reread, "reread.qzt")) == StudyTest::WithoutSaveCounters(first));
}

// A study opened from a model file gets every per-model chunk, the model file's digest in
// its CHECKSUM, and reads back with the same values.
TEST_F(StudyModelValuesTest, AStudyFromAModelFileWritesEveryModelChunk)
{
    const ModelFileTest::ModelFixture fixture = ModelFileTest::StandardFile();
    WriteBytes(Path("patient.q7m"), fixture.bytes);
    Study study(false);
    study.SetModelFile(WPath("patient.q7m"), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    ASSERT_FALSE(study.GetModels().empty());
    const std::string saved = Save(study, "patient.qzt");
    const std::vector<std::vector<uint32_t>> sections = Sections(StudyTest::ValidateStudyFraming(saved).Ids());
    ASSERT_EQ(study.GetGeometryCount(), sections.size());
    for (const std::vector<uint32_t>& section : sections) {
        for (uint32_t id : {0x303u, 0x1A00u, 0x1B00u, 0x4D0u, 0x960u, 0xA00u, 0xA10u, 0xB00u, 0xE00u, 0xE10u, 0x1011u,
                            0x1600u, 0x1850u, 0x1860u, 0x2400u, 0x2501u}) {
            EXPECT_EQ(1, std::count(section.begin(), section.end(), id)) << std::hex << id;
        }
    }
    std::unique_ptr<Study> back = LoadFile("patient.qzt");
    ASSERT_EQ(study.GetGeometryCount(), back->GetGeometryCount());
    for (size_t i = 0; i < study.GetGeometryCount(); ++i) {
        const Geometry& a = *study.GetModels()[i];
        const Geometry& b = *back->GetModels()[i];
        EXPECT_EQ(0, std::memcmp(a.modelDigest, b.modelDigest, 16));
        EXPECT_EQ(a.IsModelOriginal(), b.IsModelOriginal());
        EXPECT_TRUE(a.GetNamedMatricesState() == b.GetNamedMatricesState());
        EXPECT_EQ(a.parameters.segmentationState, b.parameters.segmentationState);
    }
}

// What a model file of every family brings into a study survives its save and load.
TEST_F(StudyModelValuesTest, AStudyFromAModelFileOfEveryFamilyKeepsWhatItRead)
{
    WriteBytes(Path("every.q7m"), ModelFileTest::EveryFamilyFile().bytes);
    Study study(false);
    study.SetModelFile(WPath("every.q7m"), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    const std::string saved = Save(study, "every.qzt");
    std::unique_ptr<Study> back = LoadFile("every.qzt");
    ASSERT_EQ(study.GetGeometryCount(), back->GetGeometryCount());
    // The model read from the file (a study from a model file may hold further models).
    size_t read = 0;
    while (read < study.GetGeometryCount() && study.GetModels()[read]->measurements.empty()) {
        ++read;
    }
    ASSERT_LT(read, study.GetGeometryCount());
    const Geometry& a = *study.GetModels()[read];
    const Geometry& b = *back->GetModels()[read];
    EXPECT_EQ(a.measurements.size(), b.measurements.size());
    EXPECT_EQ(5u, b.measurements.size());
    EXPECT_EQ(a.toothMeasurements.size(), b.toothMeasurements.size());
    EXPECT_EQ(a.pictures.size(), b.pictures.size());
    EXPECT_EQ(a.attachedFiles.size(), b.attachedFiles.size());
    EXPECT_EQ(a.regions.size(), b.regions.size());
    EXPECT_EQ(a.symmetry->points[0].size(), b.symmetry->points[0].size());
    EXPECT_EQ(L"Upper", b.GetGeometryObjectOfType(0)->GetName());
    EXPECT_FALSE(b.GetGeometryObjectOfType(0x10000)->GetState().visible);
    EXPECT_EQ(0, std::memcmp(a.modelDigest, b.modelDigest, 16));
    // The study reader derives the bracket records' derived points from their frame
    // points (the model file gives them as points of their own), so the file is the same
    // from the second save on.
    const std::string second = Save(*back, "every2.qzt");
    std::unique_ptr<Study> third = LoadFile("every2.qzt");
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "every3.qzt")) == StudyTest::WithoutSaveCounters(second));
}

// The reading rules of the value chunks: older and odd forms.
TEST_F(StudyModelValuesTest, ReadingRulesOfTheValueChunks)
{
    const int32_t jaw = 0x10000;
    const int32_t tooth = 0x1100;
    ByteBuilder chunks;
    // Any non-zero option byte is true; fewer pivot records than objects leave the rest.
    chunks.Chunk(0x1600, ByteBuilder().U32(3).U8(2))
        .Chunk(0x1860, ByteBuilder().U8(1).Point(1, 2, 3).Point(4, 5, 6))
        .Chunk(0x1890, ByteBuilder().U32(2))
        // Named matrices: a count beyond the entries stops at the chunk end; an entry
        // cut after its id takes the matrix read before.
        .Chunk(0x350, ByteBuilder().I32(tooth).U32(0xFFFFFFFFu).I32(4).Matrix(StudyTest::SampleMatrix()).I32(9))
        // The set count 0 still sets both ids.
        .Chunk(0x4D0, ByteBuilder().U32(0).I32(4).I32(9))
        .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithObjects({jaw, tooth}, chunks));
    const Geometry& model = *study->GetModels().front();
    EXPECT_EQ(3, model.parameters.segmentationStep);
    EXPECT_TRUE(model.parameters.manualSegmentation);
    EXPECT_TRUE(model.objects[0]->GetState().pivotPointSet);
    EXPECT_TRUE(model.objects[0]->GetState().rotationCentres[1] == Point(4, 5, 6));
    EXPECT_FALSE(model.objects[1]->GetState().pivotPointSet);
    EXPECT_FALSE(study->IsZeroModel());
    const Vreo::NamedMatrices::NamedMatrixMap& matrices = model.objects[1]->GetNamedMatrices();
    EXPECT_TRUE(matrices.GetMatrix(4) == matrices.GetMatrix(9));
    EXPECT_FALSE(matrices.GetMatrix(4) == Matrix());
    EXPECT_EQ(4, model.GetInitialMatrixSetId());
    EXPECT_EQ(9, model.GetCurrentMatrixSetId());
    EXPECT_TRUE(study->IsComparison()); // the chunks after them were read

    // Pivot points read before any object consume nothing; the chunk is skipped whole.
    std::unique_ptr<Study> empty = Load(WithObjects({}, ByteBuilder()
                                                            .Chunk(0x1860, ByteBuilder().U8(1).Point(1, 2, 3).Point(4, 5, 6))
                                                            .Chunk(0x202, ByteBuilder().U32(1))));
    EXPECT_TRUE(empty->IsComparison());
}

TEST_F(StudyModelValuesTest, BrokenValueChunksFailWithTheirText)
{
    const int32_t jaw = 0x10000;
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    const Case cases[] = {
        {"model state empty", ByteBuilder().Chunk(0x960, ByteBuilder()), "Study::LoadChunkMODEL_STATE read error(0)"},
        {"grid without rotation", ByteBuilder().Chunk(0xA00, ByteBuilder().U8(1).U8(0).U8(1).Point(1, 2, 3)),
         "Study::LoadChunkGRID read error(5)"},
        {"checksum digest cut", ByteBuilder().Chunk(0xB00, ByteBuilder().U32(3).U32(0)),
         "Study::LoadChunkCHECKSUM read error(2)"},
        {"segmentation step without option", ByteBuilder().Chunk(0x1600, ByteBuilder().U32(3)),
         "Study::LoadChunkSEGMENTATION_STEP read error(2)"},
        {"cone size empty", ByteBuilder().Chunk(0x1850, ByteBuilder().U16(3)), "Study::LoadChunkCONESIZE read error(1)"},
        {"ipa empty", ByteBuilder().Chunk(0xE10, ByteBuilder()), "Study::LoadChunkIPA read error(1)"},
        {"pivot record cut", ByteBuilder().Chunk(0x1860, ByteBuilder().U8(1).Point(1, 2, 3).F32(1)),
         "Study::LoadChunkFC_PIVOTPOINTS read error(3)"},
        {"insert parameters cut", ByteBuilder().Chunk(0x1A00, ByteBuilder().F32(1)),
         "Study::LoadChunkGEOMETRY_INSERT_PARAMETERS read error(2)"},
        {"zero-model flag empty", ByteBuilder().Chunk(0x1890, ByteBuilder()), "Study::LoadChunkFC_ZEROMODEL read error(1)"},
        // Counts beyond the chunk: a read error, memory bounded by the chunk.
        {"named matrices without count", ByteBuilder().Chunk(0x350, ByteBuilder().I32(jaw).U16(1)),
         "Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES read error(2)"},
        {"named matrix cut", ByteBuilder().Chunk(0x350, ByteBuilder().I32(jaw).U32(1).I32(1).F64(1)),
         "Study::LoadChunkGEOMETRYOBJECT_NAMEDMATRICES read matrix error(2)"},
        {"matrix set count beyond the chunk", ByteBuilder().Chunk(0x4D0, ByteBuilder().U32(0xFFFFFFFFu).I32(1).I32(1).I32(1)),
         "Study::LoadChunkGEOMETRY_NAMEDMATRICES read name error"},
        {"matrix set without its id", ByteBuilder().Chunk(0x4D0, ByteBuilder().U32(2).I32(1).I32(1).I32(1).WString(U"a")),
         "Study::LoadChunkGEOMETRY_NAMEDMATRICES read id error"},
        {"matrix set ids cut", ByteBuilder().Chunk(0x4D0, ByteBuilder().U32(0).U16(1)),
         "Study::LoadChunkGEOMETRY_NAMEDMATRICES read error(2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        const std::string file = WithObjects({jaw}, c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20); // the file's read buffer
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

// A file that ends inside a text these chunks read without checks, or a text that runs
// past its chunk, opens as cut: what was read stands, the rest is not read, and the first
// save over it keeps it beside the new one.
TEST_F(StudyModelValuesTest, AnUncheckedTextCutOrPastItsChunkOpensAsCut)
{
    const ByteBuilder after = ByteBuilder().Chunk(0x202, ByteBuilder().U32(1));
    for (uint32_t id : {0xA10u, 0xE00u, 0x1B00u, 0x1900u}) {
        SCOPED_TRACE(id);
        const ByteBuilder text = id == 0x1B00 ? ByteBuilder().String8("ABCDEFGH")
            : id == 0x1900                    ? ByteBuilder().WString(U"a").WString(U"pdf").U32(4).Raw("%PDF")
                                              : ByteBuilder().WString(U"ABCD");
        const std::string whole = WithObjects({0x10000}, ByteBuilder().Chunk(id, text));
        std::unique_ptr<Study> cut = Load(whole.substr(0, whole.size() - 3));
        EXPECT_EQ(1u, cut->GetModels().front()->objects.size());
        EXPECT_TRUE(cut->cutStudyFileRead);

        // The same chunk, its last value counted past its end.
        const ByteBuilder beyond = id == 0x1B00 ? ByteBuilder().String8("AB").U32(0x7FFFFFFFu)
            : id == 0x1900                      ? ByteBuilder().WString(U"a").WString(U"pdf").U32(0x7FFFFFFFu)
                                                : ByteBuilder().U32(0x40000000u).U32(65);
        const std::string file = WithObjects({0x10000}, ByteBuilder().Chunk(id, beyond).Raw(after));
        m_log.Clear();
        std::unique_ptr<Study> past;
        const size_t largest = TestSupport::LargestAllocationDuring([&] { past = Load(file); });
        EXPECT_LE(largest, 1u << 20);
        EXPECT_TRUE(past->cutStudyFileRead);
        EXPECT_FALSE(past->IsComparison()); // not read
        EXPECT_EQ(1, m_log.Count("a text runs past the end of the chunk"));
    }
}

// The fuzz seed with every family of the model in written form opens whole and reads back
// as it was written, bar the save counter.
TEST_F(StudyModelValuesTest, TheSeedOfEveryModelFamilyRoundTrips)
{
    std::string seed;
    for (const StudyTest::CorpusFile& file : StudyTest::StudyReaderCorpus()) {
        if (file.name == "model_value_chunks.qzt") {
            seed = file.bytes;
        }
    }
    ASSERT_FALSE(seed.empty());
    std::unique_ptr<Study> study = Load(seed);
    EXPECT_FALSE(study->cutStudyFileRead);
    const Geometry& model = *study->GetModels().front();
    EXPECT_EQ(42u, model.studyFields.ipa);
    EXPECT_EQ(3u, model.studyFields.modificationCounter);
    EXPECT_EQ(L"Notes \U0001F9B7", model.studyFields.noteText);
    EXPECT_EQ(L"Start \U0001F9B7", model.GetMatrixSetName(1));
    EXPECT_EQ(1u, model.customPlanes.size());
    EXPECT_EQ(1u, model.pictures.size());
    EXPECT_EQ(1u, model.regions.size());
    EXPECT_EQ(1u, model.documents.size());
    EXPECT_TRUE(model.objects.front()->IsNerve());
    EXPECT_TRUE(model.objects.front()->IsPhantom());
    EXPECT_TRUE(study->IsZeroModel());
    const std::string saved = Save(*study, "seed.qzt");
    std::unique_ptr<Study> back = Load(saved);
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "seed2.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

} // namespace
