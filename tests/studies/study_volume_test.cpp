// The CT volume in the study file: slices, voxel size, ranges, texts, source files and
// view parameters, written from the volume, read back, older forms and broken chunks.
#include "studies/study.h"

#include "layers/layercontainer.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::StudyFileBuilder;
using Vreo::Layers::LayerContainer;
using Vreo::Layers::LayerContainerParameters;
using Vreo::Layers::ArchBandItem;
using Vreo::Math::Point;

namespace {

// Builds a band item with a different value in almost every field, so that swapped fields show up
// after a load. Tooth(18, 7.5f) gives position (18, 1, 2), direction (3, 4, 18) and distance 15.
// It also sets selected, which the round trip expects to come back false, because the selection is
// not part of the stored record.
ArchBandItem Tooth(int32_t number, float width)
{
    ArchBandItem tooth;
    tooth.position = Point(static_cast<float>(number), 1, 2);
    tooth.direction = Point(3, 4, static_cast<float>(number));
    tooth.toothNumber = number;
    tooth.halfWidth = width;
    tooth.distance = width * 2;
    tooth.selected = true;
    return tooth;
}

// The volume chunks of a file, in order.
std::vector<uint32_t> VolumeIds(const std::string& file)
{
    std::vector<uint32_t> ids;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(file).chunks) {
        // Slice chunks are matched by their own identifier beside the predicate. Repeats are kept,
        // so a volume with two slices lists 0x100 twice and the result can be compared as an exact
        // sequence.
        if (chunk.id == 0x100 || Study::IsVolumeChunk(chunk.id)) {
            ids.push_back(chunk.id);
        }
    }
    return ids;
}

// Adds nothing to the shared fixture. Saving, loading, payload lookup and the log capture come
// from the base class, and the tests below need its working directory for their files.
class StudyVolumeTest : public StudyTest::StudyFileTest
{
};

// Fills nearly every stored volume field with a distinct value, then checks three stages: the
// chunks written, the volume loaded from them, and a load that skips the slices. A new stored
// field needs a value here and a matching check after the load.
TEST_F(StudyVolumeTest, TheVolumeComesBackAsItWasSaved)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    LayerContainer& volume = study->GetVolume();
    for (int s = 0; s < 2; ++s) {
        Vreo::Layers::GrayBitmap* slice = volume.AddLayer();
        // The samples are filled through the size that Resize sets up, so the test stops here if
        // it fails. The two depths, 16 and 12 bits, show that each slice keeps its own.
        ASSERT_TRUE(slice->Resize(512, 512, s == 0 ? 16 : 12));
        Vreo::Layers::LayerSamples& samples = slice->GetSamples();
        for (size_t i = 0; i < samples.size(); ++i) {
            // The values run from 10 to 4009. 7 and 4000 share no factor and 512 * 512 samples are
            // far more than 4000, so every remainder occurs in both slices and the minimum and
            // maximum checked below are exact. 4009 also fits into 12 bits, whose limit is 4095.
            samples[i] = static_cast<uint16_t>((i * 7 + static_cast<size_t>(s)) % 4000 + 10);
        }
    }
    // These sizes are sums of powers of two and have an exact float form, so the loaded value can
    // be compared with plain equality. The three differ so that a swapped axis would be noticed.
    volume.SetVoxelSize(0.25f, 0.5f, 0.125f);
    LayerContainerParameters& p = volume.parameters;
    p.firstRange[0] = 100;
    p.firstRange[1] = 2000;
    p.secondRange[1] = 3000;
    p.slicePlanes[2].angles = Point(10, 20, 30);
    p.slicePlanes[0].extraAngles = Point(1, 1, 1);
    p.slicePlanes[1].point0 = Point(2, 2, 2);
    p.sliceDistance = 0.5f;
    p.parameter2 = 0xDEADBEEF;
    p.parameter3 = 2.5f;
    p.sliceSize = 30.0f;
    p.currentSlice = 12;
    p.sliceAngle = -15;
    p.sliceColumns = 3;
    p.sliceRows = 2;
    p.sliceShift = 4;
    p.sliceMode = 1;
    p.curves.curves[0].controlPoints = {Point(0, 0, 0), Point(1, 0, 0), Point(2, 1, 0)};
    for (int32_t t = 0; t < 8; ++t) {
        // The teeth are numbered 11 to 18, so the last one, band[7], is tooth 18 with a distance
        // of 15, which is what the loaded curve is checked for.
        p.curves.curves[0].band.push_back(Tooth(11 + t, 7.5f));
    }
    p.curves.curves[0].directionA = Point(5, 6, 7);
    p.curves.curves[1].directionB = Point(8, 9, 10);
    p.curves.currentCurve = 1; // stays current after the save
    volume.SetFirstName("Jan");
    volume.SetLastName("Kowalski");
    volume.SetBirthDate("1980.02.03");
    // Only the middle text is set. The loaded volume must hold it at index 1 with index 2 still
    // empty, so empty texts have to keep their place in the chunk.
    volume.scanStrings[1] = "CT scanner";
    volume.AddFileName(L"IM0001.dcm");
    // The tooth character lies beyond the Basic Multilingual Plane and takes two units where
    // wchar_t has 16 bits, so this name covers a text whose character and unit counts differ.
    volume.AddFileName(L"IM\U0001F9B7.dcm");
    const std::string saved = Save(*study, "saved.qzt");

    // The order is part of the check: one 0x100 per slice comes first, and 0x1D00 stands between
    // the ranges and the patient texts, not in numeric order.
    EXPECT_EQ((std::vector<uint32_t>{0x100, 0x100, 0x200, 0x210, 0x1D00, 0x203, 0x204, 0x205, 0x209, 0x1C10}),
              VolumeIds(saved));
    EXPECT_EQ(1, p.curves.currentCurve);
    // 248 bytes, three curve points, eight tooth positions.
    ASSERT_EQ(1u, Payloads(saved, 0x1D00).size());
    // A curve point is three floats, 12 bytes, so three take 36. A tooth is two points, its number
    // and two floats, 36 bytes, so eight take 288. The selected flag has no room in that record.
    EXPECT_EQ(248u + 36 + 288, Payloads(saved, 0x1D00)[0].size());
    // secondRange[0] was never set and is written as 0, so both ranges take four 16-bit values in
    // all.
    EXPECT_EQ(ByteBuilder().U16(100).U16(2000).U16(0).U16(3000).Str(), Payloads(saved, 0x210)[0]);
    EXPECT_EQ("Kowalski", Payloads(saved, 0x204)[0]);

    std::unique_ptr<Study> back = Load(saved);
    LayerContainer& v = back->GetVolume();
    ASSERT_EQ(2u, v.GetLayerCount());
    for (size_t s = 0; s < 2; ++s) {
        const Vreo::Layers::GrayBitmap& slice = *v.GetLayer(s);
        EXPECT_EQ(512u, slice.GetWidth());
        EXPECT_EQ(s == 0 ? 16u : 12u, slice.GetBits());
        EXPECT_TRUE(slice.GetSamples() == volume.GetLayer(s)->GetSamples());
        EXPECT_EQ(10, slice.GetMinValue());
        EXPECT_EQ(4009, slice.GetMaxValue());
    }
    // The histogram's range comes from the loaded samples, the ranges from the file.
    EXPECT_EQ(10, v.GetMinValue());
    EXPECT_EQ(4009, v.GetMaxValue());
    EXPECT_EQ(0.125f, v.voxelSize[2]);
    const LayerContainerParameters& q = v.parameters;
    EXPECT_EQ(100, q.firstRange[0]);
    EXPECT_EQ(2000, q.firstRange[1]);
    EXPECT_EQ(3000, q.secondRange[1]);
    EXPECT_TRUE(q.slicePlanes[2].angles == Point(10, 20, 30));
    EXPECT_TRUE(q.slicePlanes[0].extraAngles == Point(1, 1, 1));
    EXPECT_TRUE(q.slicePlanes[1].point0 == Point(2, 2, 2));
    EXPECT_EQ(0.5f, q.sliceDistance);
    EXPECT_EQ(0xDEADBEEFu, q.parameter2);
    EXPECT_EQ(2.5f, q.parameter3);
    EXPECT_EQ(30.0f, q.sliceSize);
    EXPECT_EQ(12, q.currentSlice);
    EXPECT_EQ(-15, q.sliceAngle);
    EXPECT_EQ(3, q.sliceColumns);
    EXPECT_EQ(2, q.sliceRows);
    EXPECT_EQ(4, q.sliceShift);
    EXPECT_EQ(1, q.sliceMode);
    // The saved volume had curve 1 current, but a loaded one starts at curve 0: the choice of
    // curve does not survive the file.
    EXPECT_EQ(0, q.curves.currentCurve);
    ASSERT_EQ(3u, q.curves.curves[0].controlPoints.size());
    ASSERT_EQ(8u, q.curves.curves[0].band.size());
    EXPECT_EQ(18, q.curves.curves[0].band[7].toothNumber);
    EXPECT_EQ(15.0f, q.curves.curves[0].band[7].distance);
    EXPECT_FALSE(q.curves.curves[0].band[7].selected);
    EXPECT_TRUE(q.curves.curves[1].band.empty());
    EXPECT_TRUE(q.curves.curves[1].directionB == Point(8, 9, 10));
    EXPECT_EQ("Jan", v.patientFirstName);
    EXPECT_EQ("1980.02.03", v.patientBirthDate);
    EXPECT_EQ("CT scanner", v.scanStrings[1]);
    EXPECT_TRUE(v.scanStrings[2].empty());
    EXPECT_EQ((std::vector<std::wstring>{L"IM0001.dcm", L"IM\U0001F9B7.dcm"}), v.fileNames);
    // A load gives a volume without pictures its two projection pictures; from there
    // the file is read and written as it stands.
    EXPECT_EQ(2u, back->GetModels().front()->pictures.size());
    // The byte comparison starts from this second save, because the first file was written before
    // the two pictures existed and could not match.
    const std::string again = Save(*back, "again.qzt");
    std::unique_ptr<Study> third = Load(again);
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "third.qzt")) == StudyTest::WithoutSaveCounters(again));

    // Skipping the volume leaves the slices out and reads the rest.
    auto skipped = std::make_unique<Study>(false);
    skipped->SetStudyFile(WPath("saved.qzt"), nullptr);
    // The flag has to be set before Load. It drops just the slices: the parameters and file names
    // checked below still come from the file.
    skipped->load.skipVolume = true;
    ASSERT_TRUE(skipped->Load(nullptr, false, false));
    EXPECT_EQ(0u, skipped->GetVolume().GetLayerCount());
    EXPECT_EQ(12, skipped->GetVolume().parameters.currentSlice);
    EXPECT_EQ(2u, skipped->GetVolume().fileNames.size());
}

// With no slices there is no 0x100 chunk, yet the others are written with empty content: a zero
// count for the file names, three zero lengths for the scan texts and no bytes at all for the
// first name, whose length is that of its chunk.
TEST_F(StudyVolumeTest, AnEmptyVolumeWritesEveryChunkButTheSlices)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    const std::string saved = Save(*study, "empty.qzt");
    EXPECT_EQ((std::vector<uint32_t>{0x200, 0x210, 0x1D00, 0x203, 0x204, 0x205, 0x209, 0x1C10}), VolumeIds(saved));
    EXPECT_EQ(ByteBuilder().U32(0).Str(), Payloads(saved, 0x1C10)[0]);
    EXPECT_EQ(ByteBuilder().U32(0).U32(0).U32(0).Str(), Payloads(saved, 0x209)[0]);
    EXPECT_TRUE(Payloads(saved, 0x203)[0].empty());
    // The fixed part alone: 48 bytes for four points, 36 for nine values, 4 for the slice mode, 32
    // for each of the two curves without points or teeth, and 96 for eight more points.
    EXPECT_EQ(248u, Payloads(saved, 0x1D00)[0].size());
}

// Loads hand-built chunks in three rounds: a short 0x1D00 with older range and text forms, a full
// 0x1D00 followed by the separate mandible chunk, and the old form with one curve for both jaws.
TEST_F(StudyVolumeTest, OlderFormsAndShortChunks)
{
    // Four points that differ in x, shared by all three rounds. The last one, (3, 0, 0), is
    // expected in the third plane's extra angles, which shows that the points were read in order.
    ByteBuilder record2;
    for (int i = 0; i < 4; ++i) {
        record2.Point(static_cast<float>(i), 0, 0);
    }
    ByteBuilder values = ByteBuilder().F32(2).U32(7).F32(3).F32(25).I32(1).I32(2).I32(3).I32(4).I32(5);
    // 0x1D00 ending after the slice mode; FILTERRANGE for both ranges; a name with a zero
    // byte inside; SCANDATA of length 0.
    ByteBuilder chunks;
    // The chunk stops after 88 bytes. What would follow, the curves and the further points, is
    // left at its defaults, so the load must accept the early end and both curves must stay
    // without points. The explicit length 5 in the name keeps its zero byte and the letter after
    // it.
    chunks.Chunk(0x1D00, ByteBuilder().Raw(record2).Raw(values).I32(2))
        .Chunk(0x201, ByteBuilder().U16(5).U16(600))
        .Chunk(0x203, ByteBuilder().Raw(std::string("Ann\0x", 5)))
        .Chunk(0x209, ByteBuilder());
    std::unique_ptr<Study> study = Load(StudyTest::StudyHeader().Raw(chunks).Str());
    const LayerContainer& v = study->GetVolume();
    EXPECT_TRUE(v.parameters.slicePlanes[2].extraAngles == Point(3, 0, 0));
    EXPECT_EQ(7u, v.parameters.parameter2);
    EXPECT_EQ(5, v.parameters.sliceShift);
    EXPECT_EQ(2, v.parameters.sliceMode);
    EXPECT_TRUE(v.parameters.curves.curves[0].controlPoints.empty());
    EXPECT_TRUE(v.parameters.curves.curves[1].controlPoints.empty());
    EXPECT_EQ(5, v.parameters.firstRange[0]);
    EXPECT_EQ(600, v.parameters.secondRange[1]);
    EXPECT_EQ("Ann", v.patientFirstName);

    // A full chunk whose maxilla has five curve points and three tooth positions, with
    // bytes after the last record; the mandible's old form; one curve for both jaws.
    ByteBuilder full = ByteBuilder().Raw(record2).Raw(values).I32(0).Point(1, 1, 1).Point(2, 2, 2).U32(5);
    for (int i = 0; i < 5; ++i) {
        full.Point(static_cast<float>(i), 0, 0);
    }
    full.U32(3);
    for (uint32_t t = 0; t < 3; ++t) {
        full.Point(1, 2, 3).Point(4, 5, 6).U32(21 + t).F32(8).F32(static_cast<float>(t));
    }
    full.Point(0, 0, 0).Point(0, 0, 0).U32(0).U32(0);
    for (int i = 0; i < 8; ++i) {
        full.Point(9, 9, static_cast<float>(i));
    }
    full.U32(0xABCDEF);
    // Here the points come before the two directions, while 0x1D00 stores the directions first.
    // The full chunk leaves the second curve empty, so what is checked in curves[1] comes from
    // this chunk.
    ByteBuilder mandible = ByteBuilder().U32(2).Point(1, 0, 0).Point(2, 0, 0).Point(3, 3, 3).Point(4, 4, 4).U32(1);
    mandible.Point(0, 0, 0).Point(0, 0, 0).U32(41).F32(6).F32(1);
    // The assignment destroys the previous study, so v must not be used from here on. Each round
    // takes a new reference after its load.
    study = Load(StudyFileBuilder().Chunk(0x1D00, full).Chunk(0x1D10, mandible).Str());
    const Vreo::Layers::VolumeArchCurve& curves = study->GetVolume().parameters.curves;
    ASSERT_EQ(5u, curves.curves[0].controlPoints.size());
    ASSERT_EQ(3u, curves.curves[0].band.size());
    // The stored band replaces the default one; the half length comes from the curve.
    EXPECT_FLOAT_EQ(2.0f, curves.curves[0].halfLength);
    EXPECT_EQ(23, curves.curves[0].band[2].toothNumber);
    EXPECT_TRUE(study->GetVolume().parameters.slicePlanes[1].extraAngles == Point(9, 9, 7));
    ASSERT_EQ(2u, curves.curves[1].controlPoints.size());
    EXPECT_TRUE(curves.curves[1].directionB == Point(4, 4, 4));
    ASSERT_EQ(1u, curves.curves[1].band.size());
    EXPECT_EQ(41, curves.curves[1].band[0].toothNumber);
    EXPECT_EQ(0, curves.currentCurve);

    // The shared curve stands between the four points and the nine values. Its points at x = 1 and
    // 2 make it 1 mm long, hence the half length of 0.5 expected for both jaws.
    ByteBuilder old = ByteBuilder().Raw(record2).U32(2).Point(1, 0, 0).Point(2, 0, 0).Point(5, 5, 5).Point(6, 6, 6);
    old.Raw(values).I32(1);
    study = Load(StudyFileBuilder().Chunk(0x1C00, old).Chunk(0x1C01, ByteBuilder().U32(1)).Str());
    const LayerContainerParameters& o = study->GetVolume().parameters;
    // Each jaw gets the default band of the shared 1 mm curve: its own teeth,
    // squeezed by the band ratio.
    const int32_t firstTeeth[2] = {18, 48};
    const int32_t lastTeeth[2] = {28, 38};
    for (int jaw = 0; jaw < 2; ++jaw) {
        const Vreo::Layers::ArchCurve& curve = o.curves.curves[jaw];
        EXPECT_EQ(2u, curve.controlPoints.size());
        EXPECT_TRUE(curve.directionA == Point(5, 5, 5));
        EXPECT_TRUE(curve.directionB == Point(6, 6, 6));
        ASSERT_EQ(16u, curve.band.size()) << jaw;
        EXPECT_EQ(firstTeeth[jaw], curve.band.front().toothNumber);
        EXPECT_EQ(lastTeeth[jaw], curve.band.back().toothNumber);
        EXPECT_FLOAT_EQ(0.5f, curve.halfLength);
        EXPECT_LT(curve.bandRatio, 0.02f);
    }
    EXPECT_EQ(0, o.curves.currentCurve);
    EXPECT_EQ(25.0f, o.sliceSize);
    EXPECT_EQ(1, o.sliceMode);
}

TEST_F(StudyVolumeTest, TheCurrentSliceRectangle)
{
    Study study(true);
    LayerContainerParameters& p = study.GetVolume().parameters;
    // A size of 4 puts the corners 2 away from the centre, and a distance of 3 puts the centre of
    // section n at 3n + 1.5.
    p.sliceSize = 4.0f;
    p.sliceDistance = 3.0f;
    std::vector<Vreo::Layers::OutlineTriangle> triangles;
    // No curve: no panoramic section; no selected implant: no free plane.
    EXPECT_FALSE(study.GetCurrentSliceTriangles(triangles));
    p.sliceMode = 1;
    EXPECT_FALSE(study.GetCurrentSliceTriangles(triangles));
    EXPECT_TRUE(triangles.empty());

    // A 20 mm curve in the plane y = 0 (x negated): section 2 centred at 7.5.
    p.sliceMode = 0;
    Vreo::Layers::ArchCurve& curve = p.curves.Current();
    curve.controlPoints = {Point(0, 0, 0), Point(-20, 0, 0)};
    curve.directionA = Point(1, 0, 0);
    curve.directionB = Point(0, 0, 1);
    const struct
    {
        int32_t section;
        // Only whole sections count. 20 / 3 leaves six of them, 0 to 5. Section 6 would be centred
        // at 19.5, still on the curve, but would reach from 18 to 21 and is refused, as is a
        // negative number.
        bool found;
    } cases[] = {{0, true}, {2, true}, {5, true}, {6, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        p.currentSlice = c.section;
        ASSERT_EQ(c.found, study.GetCurrentSliceTriangles(triangles));
        if (!c.found) {
            continue;
        }
        ASSERT_EQ(2u, triangles.size());
        const float x = 3.0f * static_cast<float>(c.section) + 1.5f;
        // Half the slice size either way along the section (z) and up (-y).
        EXPECT_TRUE(triangles[0].corners[0].IsNear(Point(x, 2, 2), 1e-4));
        EXPECT_TRUE(triangles[0].corners[2].IsNear(Point(x, -2, -2), 1e-4));
        EXPECT_TRUE(triangles[1].corners[1].IsNear(Point(x, -2, 2), 1e-4));
        // The two triangles share the diagonal between corners 0 and 2 and run round the rectangle
        // in the same direction, so corner 3 is the middle one of the second triangle.
        EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 2, 3, 0}),
                  (std::vector<int32_t>{triangles[0].ids[0], triangles[0].ids[1], triangles[0].ids[2],
                                        triangles[1].ids[0], triangles[1].ids[1], triangles[1].ids[2]}));
    }
}

// Each case loads a file with one damaged chunk and checks both the logged text and the largest
// single allocation, so that a size or count claimed by the file cannot drive memory use.
TEST_F(StudyVolumeTest, BrokenChunksFailWithTheirTextsAndBoundedMemory)
{
    // 32 bytes, exactly a 4 by 4 slice at 16 bits. The size cases keep these bytes and change the
    // height: 5 rows call for 40 bytes, 3 rows for only 24, and both must fail.
    std::vector<uint8_t> samples(2 * 4 * 4, 1);
    const std::string slice(reinterpret_cast<const char*>(samples.data()), samples.size());
    struct Case
    {
        const char* name;
        ByteBuilder chunks;
        const char* text;
    };
    // The huge slice claims 60000 * 60000 * 2 = 7.2 billion bytes, more than 32 bits can count,
    // with 4 bytes of data behind it. The other short chunks end inside a field or before one that
    // is due: three of four range values, or a text length of 50 with nothing after it.
    const std::vector<Case> cases = {
        {"bits 7", ByteBuilder().Chunk(0x100, ByteBuilder().U32(4).U32(4).U32(7).Raw(StudyTest::Zlib(slice))),
         "Study::LoadChunkDICOMBITMAP Unknown bits format (7)"},
        {"bits 17", ByteBuilder().Chunk(0x100, ByteBuilder().U32(4).U32(4).U32(17).Raw(StudyTest::Zlib(slice))),
         "Study::LoadChunkDICOMBITMAP Unknown bits format (17)"},
        {"fewer samples", ByteBuilder().Chunk(0x100, ByteBuilder().U32(4).U32(5).U32(16).Raw(StudyTest::Zlib(slice))),
         "Study::LoadChunkDICOMBITMAP Uncompress error. Expected size = 40 but get"},
        {"more samples", ByteBuilder().Chunk(0x100, ByteBuilder().U32(4).U32(3).U32(16).Raw(StudyTest::Zlib(slice))),
         "Study::LoadChunkDICOMBITMAP Uncompress error"},
        // A slice far larger than its compressed bytes can give: nothing is allocated.
        {"huge slice", ByteBuilder().Chunk(0x100, ByteBuilder().U32(60000).U32(60000).U32(16).U32(0)),
         "Study::LoadChunkDICOMBITMAP Uncompress error. Expected size"},
        {"voxel size", ByteBuilder().Chunk(0x200, ByteBuilder().F32(1).F32(2)), "Study::LoadChunkVOXELSIZE read error(3)"},
        {"range", ByteBuilder().Chunk(0x210, ByteBuilder().U16(1).U16(2).U16(3)),
         "Study::LoadChunkFILTERRANGE2 read error(4)"},
        {"file names", ByteBuilder().Chunk(0x1C10, ByteBuilder().U32(0x7FFFFFFF).WString(U"a")),
         "Study::LoadChunkLAYER_CONTAINER_FILES read error(2)"},
        {"scan text", ByteBuilder().Chunk(0x209, ByteBuilder().String8("a").U32(50)),
         "Study::LoadChunkSCANDATA read error(2)"},
        // Counts that the chunk cannot hold stop at its end: no count ever wraps.
        {"curve count", ByteBuilder().Chunk(0x1D10, ByteBuilder().U32(0x7FFFFFFF).Point(1, 2, 3).U16(0)),
         "Study::LoadChunkLAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD read error(102)"},
        {"cut point", ByteBuilder().Chunk(0x1D00, ByteBuilder().Point(1, 2, 3).F32(1)),
         "Study::LoadChunkLAYER_CONTAINER_PARAMETERS read error(2)"},
        {"old curve", ByteBuilder().Chunk(0x1C00, ByteBuilder().Raw(std::string(48, '\0')).U32(3).Point(1, 1, 1).U32(1)),
         "Study::LoadChunkLAYER_CONTAINER_PARAMETERS_OLD read error(16)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected texts are only beginnings of messages, and the one for "more samples" also
        // fits the message of the case before it, so an uncleared log would spoil the count of
        // one.
        m_log.Clear();
        // Another chunk follows the damaged one, so the file still has bytes left where the chunk
        // ends, and the reader has to stop at the chunk's end, not at the file's.
        const std::string file = StudyTest::StudyHeader().Raw(c.chunks).Chunk(0x202, ByteBuilder().U32(1)).Str();
        // Only the load runs inside the measurement. The file is built before it, so its own
        // buffers do not count.
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        EXPECT_LE(largest, 1u << 20); // the read buffer of the file
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
