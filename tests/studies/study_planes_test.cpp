// Custom planes, symmetry points, PAR index scores and the study's view layout in study files.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/symetry.h"
#include "studies/customviewlayout.h"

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
using StudyTest::ReadBytes;
using StudyTest::StudyFileBuilder;
using StudyTest::WriteBytes;
using Vreo::Geometry::Geometry;
using Vreo::Measurements::CustomPlane;

namespace {

// Walks the model's analyses and returns the first one whose dynamic type is a PARIndexAnalyse.
// The result is null when the model has none, so the test asserts on it once before it writes
// scores through it. The pointer refers to the model's own analysis, so writing through it changes
// what the next save stores.
Vreo::Measurements::PARIndexAnalyse* PARIndex(const Geometry& model)
{
    for (Vreo::Measurements::Analyse* analyse : model.analyses) {
        if (auto* par = dynamic_cast<Vreo::Measurements::PARIndexAnalyse*>(analyse)) {
            return par;
        }
    }
    return nullptr;
}

// Appends one picked point in the field order that both old plane forms use: position, object
// code, face index, then one byte that is 1 when the point was picked. It returns the same
// builder, so calls can be chained.
ByteBuilder& PickedPoint(ByteBuilder& b, float x, int32_t object, int32_t face, bool picked)
{
    return b.Point(x, 1, 2).I32(object).I32(face).U8(picked ? 1 : 0);
}

class StudyPlanesTest : public StudyTest::StudyFileTest
{
};

// Values are set in the first of two models and in the study's layout, away from neighbours that
// stay untouched, so a field that lands one slot off is noticed. The bytes are then loaded,
// compared, saved and loaded again.
TEST_F(StudyPlanesTest, PlanesSymmetryScoresAndLayoutSurviveASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 1);
    Geometry& model = *study->GetModels().front();
    auto* plane = new CustomPlane();
    // The last character lies outside the 16-bit range: UTF-16 needs two units for it, a 32-bit
    // wchar_t only one. A length counted in the wrong unit would cut the name or run past it.
    plane->data.name = L"Okklusion \U0001F9B7";
    plane->data.kind = 2;
    plane->data.points[1].point = Vreo::Math::Point(3, 4, 5);
    plane->data.points[1].objectType = 0x10000;
    plane->data.points[1].faceIndex = 17;
    // Only the middle point is marked as set; the check that pointSet[2] stays false shows that
    // the flags are kept per point.
    plane->data.pointSet[1] = true;
    plane->data.projection[2] = 1;
    plane->data.visible = false;
    model.customPlanes.push_back(plane);
    Vreo::Math::GeometryObjectPoint point;
    point.point = Vreo::Math::Point(1, 2, 3);
    point.objectType = 0x1100;
    point.faceIndex = 4;
    model.symmetry->points[1] = {point, point};
    ASSERT_NE(nullptr, PARIndex(model));
    // Each score equals its index, so a shifted read shows up at once. Score 6 is -1 instead,
    // which comes back as 255 if the byte is read as unsigned.
    for (int i = 0; i < 13; ++i) {
        PARIndex(model)->record.values[i] = static_cast<int8_t>(i == 6 ? -1 : i);
    }
    Vreo::Components::CustomViewLayout& layout = study->GetCustomViewLayout();
    layout.panelKinds[2] = Vreo::Components::CustomViewLayout::kNotePanel;
    layout.noteIndexes[2] = 4;
    layout.panelKinds[0] = Vreo::Components::CustomViewLayout::kPicturePanel;
    layout.SetPictureIndex(0, 7);
    layout.pictureIndexes[3] = 9;
    layout.viewTypes[5] = 8;
    layout.modelReferences[1] = 1;

    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    EXPECT_EQ(2, std::count(ids.begin(), ids.end(), 0x1011u)); // in every model section
    // Only the first model was given a plane, so the second contributes no plane chunk.
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x511u));

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    ASSERT_EQ(1u, read.customPlanes.size());
    const CustomPlane& p = *read.customPlanes[0];
    EXPECT_EQ(L"Okklusion \U0001F9B7", p.data.name);
    EXPECT_EQ(2, p.data.kind);
    EXPECT_TRUE(p.data.points[1].point == Vreo::Math::Point(3, 4, 5));
    EXPECT_EQ(17, p.data.points[1].faceIndex);
    EXPECT_TRUE(p.data.pointSet[1]);
    EXPECT_FALSE(p.data.pointSet[2]);
    EXPECT_EQ(1, p.data.projection[2]);
    EXPECT_EQ(0, p.data.projection[0]);
    EXPECT_FALSE(p.IsVisible());
    // The test never sets the owner itself; after a load it has to be the geometry that holds the
    // plane.
    EXPECT_EQ(read.customPlanes[0]->data.owner, &read);
    ASSERT_EQ(2u, read.symmetry->points[1].size());
    EXPECT_EQ(0x1100, read.symmetry->points[1][1].objectType);
    EXPECT_TRUE(read.symmetry->points[0].empty());
    EXPECT_EQ(-1, PARIndex(read)->record.values[6]);
    EXPECT_EQ(12, PARIndex(read)->record.values[12]);
    EXPECT_EQ(5, PARIndex(read)->record.values[5]);
    const Vreo::Components::CustomViewLayout& l = back->GetCustomViewLayout();
    EXPECT_EQ(Vreo::Components::CustomViewLayout::kNotePanel, l.panelKinds[2]);
    EXPECT_EQ(4, l.noteIndexes[2]);
    // The study keeps no picture 7 or 9: the panels show none.
    EXPECT_EQ(-1, l.GetPictureIndex(0));
    // No panel kind was set for slot 3, yet its unknown picture number is dropped as well.
    EXPECT_EQ(-1, l.pictureIndexes[3]);
    EXPECT_EQ(8, l.viewTypes[5]);
    EXPECT_EQ(1, l.modelReferences[1]);
    // The load dropped the picture numbers: from then on each save writes what it read.
    const std::string again = Save(*back, "again.qzt");
    std::unique_ptr<Study> third = Load(again);
    // The comparison is with the second save, since the first still holds the numbers 7 and 9. The
    // save counters are taken out because they differ from save to save.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "third.qzt")) == StudyTest::WithoutSaveCounters(again));
}

TEST_F(StudyPlanesTest, OlderFormsAndReadingRules)
{
    // Layout of 0x510: kind, wide name, three picked points, visibility byte, colour. The failing
    // cases below reuse these bytes.
    ByteBuilder plane510;
    plane510.U32(1).WString(U"frontal");
    for (int i = 0; i < 3; ++i) {
        PickedPoint(plane510, static_cast<float>(i), 0x10000, i, true);
    }
    plane510.U8(1).U32(0xFF00FF00);
    // The oldest form stores its name as single bytes behind a 16-bit length, here 3 for "alt".
    ByteBuilder plane500;
    plane500.U32(0).U16(3).Raw("alt");
    for (int i = 0; i < 3; ++i) {
        PickedPoint(plane500, 1, 0, 0, false);
    }
    plane500.U8(0).U32(0xFFFFFFFF);
    // Six panel kinds, six note bytes, six picture words and six view types: 24 + 6 + 24 + 24 = 78
    // bytes. No model references follow, so the same bytes are too short for 0x1011.
    ByteBuilder layout1010;
    for (int i = 0; i < 6; ++i) {
        layout1010.U32(1);
    }
    layout1010.Raw(std::string(6, '\x02')).U32(3).U32(4).U32(4).U32(4).U32(4).U32(4);
    for (int i = 0; i < 6; ++i) {
        layout1010.U32(6);
    }
    // The records have no count in front; their number follows from the chunk's size.
    ByteBuilder three;
    for (int i = 0; i < 3; ++i) {
        three.Point(0, 0, static_cast<float>(i)).I32(0x1100).I32(i);
    }
    ByteBuilder chunks;
    chunks.Chunk(0x510, plane510)
        .Chunk(0x500, plane500)
        .Chunk(0x700, three)
        .Chunk(0x720, ByteBuilder())
        .Chunk(0x1010, layout1010)
        .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithEmptyModel(chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(2u, model.customPlanes.size());
    EXPECT_EQ(L"frontal", model.customPlanes[0]->data.name);
    EXPECT_EQ(1, model.customPlanes[0]->data.kind);
    EXPECT_EQ(0, model.customPlanes[0]->data.projection[0]); // 0x510 has no flags
    EXPECT_TRUE(model.customPlanes[0]->data.pointSet[2]);
    EXPECT_EQ(L"alt", model.customPlanes[1]->data.name);
    EXPECT_FALSE(model.customPlanes[1]->IsVisible());
    EXPECT_EQ(3u, model.symmetry->points[0].size());
    EXPECT_TRUE(model.symmetry->points[2].empty());
    const Vreo::Components::CustomViewLayout& layout = study->GetCustomViewLayout();
    // The word after the note bytes reads as the first panel's picture number; the
    // study keeps no picture 3, so the panel shows none.
    EXPECT_EQ(2, layout.noteIndexes[0]);
    EXPECT_EQ(-1, layout.GetPictureIndex(0));
    EXPECT_EQ(6, layout.viewTypes[0]);
    // The 0x1010 form carries no references, so they read as 0.
    for (int32_t reference : layout.modelReferences) {
        EXPECT_EQ(0, reference);
    }
    // The 0x202 chunk comes last, so this flag shows that the reader got through all the chunks
    // before it.
    EXPECT_TRUE(study->IsComparison());

    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        // The number in brackets tells which field the read stopped at: twelve score bytes fail at
        // 13, the first missing one.
        const char* text;
    };
    const Case cases[] = {
        {"plane name beyond the chunk", ByteBuilder().Chunk(0x511, ByteBuilder().U32(0).U32(0x3FFFFFFFu)),
         "Study::LoadChunkCUSTOM_PLANE read error(1-2)"},
        {"plane without colour", ByteBuilder().Chunk(0x510, ByteBuilder().Raw(plane510.Prefix(plane510.Size() - 4))),
         "Study::LoadChunkCUSTOM_PLANE read error(8)"},
        {"plane without its flags", ByteBuilder().Chunk(0x511, plane510), "Study::LoadChunkCUSTOM_PLANE read error(9)"},
        {"old plane name cut", ByteBuilder().Chunk(0x500, ByteBuilder().U32(0).U16(900).Raw("ab")),
         "Study::LoadChunkCUSTOM_PLANE_OLD read error(2)"},
        {"symmetry record cut", ByteBuilder().Chunk(0x710, ByteBuilder().Raw(three).Point(1, 1, 1).I32(2)),
         "Study::LoadChunkSYMETRY_UPPERJAW_POINTS read error(3)"},
        {"scores cut", ByteBuilder().Chunk(0x800, ByteBuilder().Raw(std::string(12, '\x01'))),
         "Study::LoadChunkPARINDEX read error(13)"},
        {"layout cut", ByteBuilder().Chunk(0x1011, layout1010), "Study::LoadCustomViewLayout read error(6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        // A complete chunk follows the damaged one, so more bytes are there to take. The read has
        // to fail at the chunk's end, not at the end of the file.
        const std::string file = WithEmptyModel(c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // The first case claims 0x3FFFFFFF characters, about 2 GB even at two bytes each. Staying
        // within 1 MiB shows that the length is checked before memory is reserved for it.
        EXPECT_LE(largest, 1u << 20);
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
