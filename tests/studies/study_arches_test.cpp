// The arch wires, arch curves, Fiorelli arch and tooth contours of a model in the study file.
#include "studies/study.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/arches/fiorelliarch.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Math::Point;

namespace {

// The placed points are those of a layout over the loaded data.
void ExpectLaidOut(const Vreo::Arches::FiorelliArch& loaded)
{
    // The layout is repeated on a copy, because the loaded arch is const and its placed points are
    // the values under test. If the load left out its own recalculation after the last arch chunk,
    // the two sets could differ.
    Vreo::Arches::FiorelliArch again(nullptr);
    again = loaded;
    again.Recalculate();
    for (int list = 0; list < Vreo::Arches::FiorelliArch::kPointListCount; ++list) {
        // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves this
        // helper only; the calling test goes on.
        ASSERT_EQ(again.placedPoints[list].size(), loaded.placedPoints[list].size()) << list;
        for (size_t i = 0; i < again.placedPoints[list].size(); ++i)
            EXPECT_TRUE(again.placedPoints[list][i] == loaded.placedPoints[list][i]) << list << " " << i;
    }
}

// Exact comparison without a tolerance: the coordinates are stored and read back as floats without
// arithmetic, so even a small difference is an error.
bool Same(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Makes a contour whose values follow from the tooth and the point number, so a misplaced field
// can be recognised. Point 1, for example, gets object type 0x1101 and face 7, which the save test
// looks up again. The caller receives a raw pointer and puts it into one of the contour maps of
// the model.
ToothContour* MakeContour(Geometry& model, int32_t tooth, int points, bool complete)
{
    auto* contour = new ToothContour(&model);
    contour->SetToothIndex(tooth);
    for (int i = 0; i < points; ++i) {
        Vreo::Math::GeometryObjectPoint p;
        p.point = Point(static_cast<float>(tooth), static_cast<float>(i), 0.5f);
        p.objectType = 0x1100 + i;
        p.faceIndex = 7 * i;
        contour->points.push_back(p);
    }
    contour->created = complete;
    return contour;
}

// A model with every arch and contour value set away from its default.
void FillArches(Geometry& model)
{
    for (int jaw = 0; jaw < 2; ++jaw) {
        Vreo::Arches::Arch& arch = jaw == 0 ? *model.upperArch : *model.lowerArch;
        // The upper wire is locked and the lower one shows its Bolton values, never both on one
        // jaw. Swapped jaws or swapped flags therefore change the result.
        arch.locked = jaw == 0;
        arch.beginClipping = 0.25f + jaw;
        arch.endClipping = 0.75f + jaw;
        arch.scale = Point(1.5f, 0.5f, 2.0f + jaw);
        arch.position = Point(1, -19, 3.0f + jaw);
        arch.rotation = Point(5, 10, 15.0f + jaw);
        arch.showBolton = jaw == 1;
        arch.middlePointOffset = -2.5f;
        arch.boltonMode = 1 + jaw;
        for (int i = 0; i < Vreo::Arches::Arch::kToothValueCount; ++i) {
            // Upper teeth get 0, 1, 2 and so on, lower teeth 100, 101, 102, so each value tells
            // its jaw and its position.
            arch.toothSpaces[i] = static_cast<float>(jaw * 100 + i);
        }
    }
    for (int jaw = 0; jaw < 2; ++jaw) {
        Vreo::Arches::ArchCurve& curve = jaw == 0 ? *model.upperArchCurve : *model.lowerArchCurve;
        // Three control points for the upper curve and four for the lower, so that the chunk size
        // also tells which curve was written.
        for (int i = 0; i < 3 + jaw; ++i) {
            curve.controlPoints.emplace_back(static_cast<float>(i), static_cast<float>(jaw), 2.0f);
        }
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 8; ++i) {
                curve.teeth.points[row][i] = Point(static_cast<float>(row), static_cast<float>(i), jaw + 0.5f);
            }
        }
    }
    Vreo::Arches::FiorelliArch& f = model.fiorelliArch;
    f.maxillaCurve = {Point(1, 2, 3), Point(4, 5, 6)};
    f.mandibleCurve = {Point(-1, -2, -3)};
    for (int list = 0; list < 4; ++list) {
        // List 0 gets one point and list 3 gets four; a point filed under the wrong list changes
        // two of the sizes checked after the load.
        for (int i = 0; i <= list; ++i) {
            f.contactPoints[list].emplace_back(static_cast<float>(list), static_cast<float>(i), 9.0f);
        }
    }
    f.maxillaTable.points[0][3] = Point(3, 4, 5);
    f.mandibleTable.points[1][7] = Point(-3, -4, -5);
    // Tooth 3 is complete with two points and tooth 20 is unfinished and empty, so the save has to
    // write a contour without points as well.
    model.toothContours[3] = MakeContour(model, 3, 2, true);
    model.toothContours[20] = MakeContour(model, 20, 0, false);
    model.savedContours[0][5] = MakeContour(model, 5, 1, true);
    model.savedContours[1][30] = MakeContour(model, 30, 3, false);
}

class StudyArchesTest : public StudyTest::StudyFileTest
{
};

TEST_F(StudyArchesTest, ArchesCurvesAndContoursComeBackFromASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 2);
    Geometry& model = *study->GetModels().front();
    FillArches(model);
    const std::string saved = Save(*study, "saved.qzt");

    // Contours first, then the arches in their order, the segmentation maps, the curves
    // lower first.
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // Only the chunk kinds of this test are kept. Other chunks may lie between them in the file
    // without breaking the check of the order.
    std::vector<uint32_t> ours;
    for (uint32_t id : ids) {
        if (id == 0x900 || id == 0x630 || id == 0x640 || (id >= 0xD00 && id <= 0xD30) || id == 0x1700
            || id == 0x1750 || id == 0x2000 || id == 0x2100) {
            ours.push_back(id);
        }
    }
    EXPECT_EQ(std::vector<uint32_t>({0x900, 0x900, 0x630, 0x640, 0xD00, 0xD10, 0xD20, 0xD30, 0x1700, 0x1750,
                                     0x2100, 0x2000}),
              ours);
    // Shape position 4, lock 1, two clippings 8, scale, position and rotation 36, Bolton flag 1,
    // middle offset 4, Bolton mode 4 and 16 tooth values 64 make 122 bytes.
    EXPECT_EQ(122u, Payloads(saved, 0x630).front().size());
    // 32 teeth with three floats of 4 bytes each.
    EXPECT_EQ(384u, Payloads(saved, 0xD30).front().size());
    EXPECT_EQ(13u, Payloads(saved, 0x900).back().size()); // the contour without points
    // The count takes 4 bytes and the 16 tooth points 192, together 196; the four control points
    // of the lower curve add 48, so 244.
    EXPECT_EQ(196u + 12 * 4, Payloads(saved, 0x2100).front().size());

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    for (int jaw = 0; jaw < 2; ++jaw) {
        const Vreo::Arches::Arch& a = jaw == 0 ? *model.upperArch : *model.lowerArch;
        const Vreo::Arches::Arch& b = jaw == 0 ? *read.upperArch : *read.lowerArch;
        EXPECT_EQ(a.locked, b.locked);
        EXPECT_EQ(a.beginClipping, b.beginClipping);
        EXPECT_EQ(a.endClipping, b.endClipping);
        EXPECT_TRUE(Same(a.scale, b.scale));
        EXPECT_TRUE(Same(a.position, b.position));
        EXPECT_TRUE(Same(a.rotation, b.rotation));
        EXPECT_EQ(a.showBolton, b.showBolton);
        EXPECT_EQ(a.middlePointOffset, b.middlePointOffset);
        EXPECT_EQ(a.boltonMode, b.boltonMode);
        EXPECT_TRUE(std::equal(std::begin(a.toothSpaces), std::end(a.toothSpaces), std::begin(b.toothSpaces)));
        const Vreo::Arches::ArchCurve& c = jaw == 0 ? *model.upperArchCurve : *model.lowerArchCurve;
        const Vreo::Arches::ArchCurve& d = jaw == 0 ? *read.upperArchCurve : *read.lowerArchCurve;
        ASSERT_EQ(c.controlPoints.size(), d.controlPoints.size());
        for (size_t i = 0; i < c.controlPoints.size(); ++i) {
            EXPECT_TRUE(Same(c.controlPoints[i], d.controlPoints[i]));
        }
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 8; ++i) {
                EXPECT_TRUE(Same(c.teeth.points[row][i], d.teeth.points[row][i]));
            }
        }
    }
    const Vreo::Arches::FiorelliArch& f = read.fiorelliArch;
    EXPECT_EQ(2u, f.maxillaCurve.size());
    EXPECT_EQ(1u, f.mandibleCurve.size());
    for (int list = 0; list < 4; ++list) {
        EXPECT_EQ(static_cast<size_t>(list + 1), f.contactPoints[list].size());
    }
    EXPECT_TRUE(Same(Point(3, 4, 5), f.maxillaTable.points[0][3]));
    EXPECT_TRUE(Same(Point(-3, -4, -5), f.mandibleTable.points[1][7]));
    // The placed points are checked against a fresh layout instead of against the saved model,
    // whose arch was filled by hand and not recalculated by this test.
    ExpectLaidOut(f);
    ASSERT_EQ(2u, read.toothContours.size());
    const ToothContour& c3 = *read.toothContours.at(3);
    // The name is not in the file, since the contour without points takes only 13 bytes. It
    // follows from the tooth index: 3 gives 14, and 30 gives 47 further down.
    EXPECT_EQ(L"Tooth: 14", c3.name);
    EXPECT_TRUE(c3.created);
    ASSERT_EQ(2u, c3.points.size());
    EXPECT_EQ(0x1101, c3.points[1].objectType);
    EXPECT_EQ(7, c3.points[1].faceIndex);
    EXPECT_TRUE(read.toothContours.at(20)->points.empty());
    EXPECT_FALSE(read.toothContours.at(20)->created);
    EXPECT_EQ(1u, read.savedContours[0].count(5));
    ASSERT_EQ(1u, read.savedContours[1].count(30));
    EXPECT_EQ(3u, read.savedContours[1].at(30)->points.size());
    EXPECT_EQ(L"Tooth: 47", read.savedContours[1].at(30)->name);

    // Saving the loaded study must reproduce the first file apart from the save counters, which
    // also covers values that are not compared one by one above.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// Bytes laid out by hand: which half of the file's per-tooth values is which tooth, the
// x, z, y order of the tooth tables, the arch line and point records of the Fiorelli arch.
TEST_F(StudyArchesTest, TheStoredLayoutMapsToTheTeeth)
{
    ByteBuilder upper;
    // The Bolton flag is written as 2 on purpose, to test how a byte other than 0 and 1 is read.
    upper.U32(0).U8(1).F32(0.5f).F32(0.25f).Point(1, 1, 1).Point(0, -20, 0).Point(0, 0, 90).U8(2).F32(1.0f).U32(2);
    for (int i = 0; i < 16; ++i) {
        upper.F32(static_cast<float>(i)); // file order: teeth 8-15, then 0-7
    }
    ByteBuilder lower = ByteBuilder().U32(0).U8(0).F32(0).F32(0).Point(1, 1, 1).Point(0, -20, 0).Point(0, 0, 0);
    lower.U8(1).F32(0).U32(0);
    for (int i = 0; i < 16; ++i) {
        lower.F32(static_cast<float>(100 + i)); // teeth 16-23, then 24-31
    }
    ByteBuilder table;
    for (int i = 0; i < 32; ++i) {
        // Tooth i is stored as (i, 0.5, -1) and must come back as the point (i, -1, 0.5); the
        // three different values reveal a wrong order of the axes.
        table.F32(static_cast<float>(i)).F32(0.5f).F32(-1.0f); // x, z, y
    }
    // One control point in plain x, y, z order, followed by the 16 tooth points, whose second and
    // third values are swapped on reading.
    ByteBuilder curve = ByteBuilder().U32(1).Point(7, 8, 9);
    for (int i = 0; i < 16; ++i) {
        curve.F32(1).F32(2).F32(3);
    }
    ByteBuilder chunks;
    // The two points of 0xD00 have no count in front; their number follows from the 24 bytes of
    // the chunk. In 0xD20 each record is a list number of one byte and a point.
    chunks.Chunk(0x630, upper)
        .Chunk(0x640, lower)
        .Chunk(0x2000, curve)
        .Chunk(0xD00, ByteBuilder().Point(1, 2, 3).Point(4, 5, 6))
        .Chunk(0xD20, ByteBuilder().U8(2).Point(1, 1, 1).U8(7).Point(2, 2, 2).U8(0).Point(3, 3, 3))
        .Chunk(0xD30, table);
    std::unique_ptr<Study> study = Load(WithModel(chunks));
    const Geometry& model = *study->GetModels().front();
    const Vreo::Arches::Arch& u = *model.upperArch;
    EXPECT_TRUE(u.locked);
    EXPECT_FALSE(u.showBolton); // only 1 is true
    EXPECT_EQ(2u, u.boltonMode);
    EXPECT_EQ(90.0f, u.rotation.z);
    // The halves of the upper jaw change places: file value 0 belongs to tooth 8, value 7 to tooth
    // 15 and value 8 to tooth 0.
    EXPECT_EQ(0.0f, u.toothSpaces[8]);
    EXPECT_EQ(7.0f, u.toothSpaces[15]);
    EXPECT_EQ(8.0f, u.toothSpaces[0]);
    const Vreo::Arches::Arch& l = *model.lowerArch;
    EXPECT_TRUE(l.showBolton);
    // The lower jaw keeps the file order, so the first value, 100, is at index 0 and the last,
    // 115, at index 15.
    EXPECT_EQ(100.0f, l.toothSpaces[0]);
    EXPECT_EQ(115.0f, l.toothSpaces[15]);
    ASSERT_EQ(1u, model.upperArchCurve->controlPoints.size());
    EXPECT_TRUE(Same(Point(7, 8, 9), model.upperArchCurve->controlPoints[0]));
    // Stored as 1, 2, 3 and read as x, z, y. The control point checked above keeps its order, so
    // the swap applies to the tooth table alone.
    EXPECT_TRUE(Same(Point(1, 3, 2), model.upperArchCurve->teeth.points[1][7]));
    const Vreo::Arches::FiorelliArch& f = model.fiorelliArch;
    EXPECT_EQ(2u, f.maxillaCurve.size());
    EXPECT_EQ(1u, f.contactPoints[2].size());
    // The record for list 0 comes after the one for list 7, so the 12 bytes of the unknown list's
    // point must still be consumed for this one to be found.
    EXPECT_EQ(1u, f.contactPoints[0].size()); // list 7 passed over
    EXPECT_TRUE(Same(Point(0, -1, 0.5f), f.maxillaTable.points[0][0]));
    // The 32 table entries run through the upper teeth first: entry 0 is the first upper point and
    // entry 31 the last lower one.
    EXPECT_TRUE(Same(Point(31, -1, 0.5f), f.mandibleTable.points[1][7]));
    ExpectLaidOut(f);
}

// The edge cases of the readers: what they keep, skip and leave alone.
TEST_F(StudyArchesTest, EdgeCasesOfTheReaders)
{
    // The chunk ends right after the lock byte. An end between two fields is accepted and the
    // remaining fields keep their defaults, while an end inside a field is a read error.
    ByteBuilder arch = ByteBuilder().U32(5).U8(1);
    // A complete contour of tooth 4 with one point; its last byte is 5 to show that this flag is
    // read differently from the Bolton flag.
    ByteBuilder contour = ByteBuilder().U32(4).U32(1).Point(1, 1, 1).I32(9).I32(8).U32(3).U8(5);
    ByteBuilder second = ByteBuilder().U32(4).U32(0).U32(3).U8(0);
    ByteBuilder chunks;
    chunks.Chunk(0x630, arch)                                        // position 5 beyond the shape list
        .Chunk(0x2100, ByteBuilder().U32(0))                        // no points, table unchanged
        .Chunk(0x2000, ByteBuilder().U32(2).Point(1, 2, 3).F32(4)) // ends inside the second point
        .Chunk(0xD20, ByteBuilder())                                // empty: still recomputes
        .Chunk(0x900, contour)
        .Chunk(0x900, second)                                        // same tooth: the first wins
        .Chunk(0x900, ByteBuilder().U32(40).U32(0).U32(3).U8(1));  // no such tooth
    StudyTest::StudyFileBuilder b;
    b.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"M", U"", 0));
    // The 0xD00 chunk gives the arch a curve point before the empty 0xD20 chunk arrives, so the
    // layout is checked on an arch that is not empty.
    std::unique_ptr<Study> study = Load(b.Str() + ByteBuilder().Chunk(0xD00, ByteBuilder().Point(1, 1, 1)).Str()
                                        + chunks.Str());
    const Geometry& model = *study->GetModels().front();
    EXPECT_EQ(0, model.upperArch->currentShape) << "the library's first wire stays current";
    EXPECT_TRUE(model.upperArch->locked);
    EXPECT_EQ(1.0f, model.upperArch->scale.x); // not in the chunk: default
    EXPECT_TRUE(model.lowerArchCurve->controlPoints.empty());
    // The lower chunk held only its count, so the tooth points still have their default values.
    EXPECT_TRUE(Same(Point(), model.lowerArchCurve->teeth.points[0][0]));
    ASSERT_EQ(2u, model.upperArchCurve->controlPoints.size());
    // Only x of the second point was in the chunk. The point is kept, with 0 for the two missing
    // coordinates.
    EXPECT_TRUE(Same(Point(4, 0, 0), model.upperArchCurve->controlPoints[1]));
    ExpectLaidOut(model.fiorelliArch);
    ASSERT_EQ(1u, model.toothContours.size());
    // One point means that the first contour of tooth 4 stayed; the second one had none.
    EXPECT_EQ(1u, model.toothContours.at(4)->points.size());
    EXPECT_TRUE(model.toothContours.at(4)->created); // any byte but 0
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkTOOTH_CONTOUR chunk 900 names tooth index 40: contour skipped"));

    // The shape position the library does not hold is written back as it came.
    const std::string saved = Save(*study, "saved.qzt");
    const std::string payload = Payloads(saved, 0x630).front();
    // The position is stored with its low byte first, so the 5 stands in the first byte of the
    // payload.
    EXPECT_EQ(5, static_cast<unsigned char>(payload[0]));
}

TEST_F(StudyArchesTest, BrokenChunksFailWithTheirText)
{
    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    // The number in brackets counts the fields in reading order. For a contour these are tooth,
    // point count, x, y, z, object type, face index, a 32-bit value and the finished flag. The
    // 0x1700 case announces two points but holds only x of the second, so it stops at y, number 4.
    // Both arch curves report under one text, and so do the three contour chunks.
    const std::vector<Case> cases = {
        {0x630, ByteBuilder().U32(0).U8(1).U16(0), "Study::LoadChunkMAXILLAARCH read error(3)"},
        {0x640, ByteBuilder().U32(0).U8(1).F32(0).F32(0).F32(1), "Study::LoadChunkMANDIBLEARCH read error(5)"},
        {0x2000, ByteBuilder().U16(1), "Study::LoadArchCurve read error(1)"},
        {0x2100, ByteBuilder().U32(1).F32(1).U16(0), "Study::LoadArchCurve read error(3)"},
        {0x2000, ByteBuilder().U32(0).F32(1).F32(2).U8(0), "Study::LoadArchCurve read error(7)"},
        {0xD00, ByteBuilder().Point(1, 1, 1).U8(0), "Study::LoadChunkFIORELLIARCH_UPPER read error(1)"},
        {0xD10, ByteBuilder().F32(1), "Study::LoadChunkFIORELLIARCH_LOWER read error(1)"},
        {0xD20, ByteBuilder().U8(0), "Study::LoadChunkFIORELLIARCH_POINTS read error(2)"},
        {0xD30, ByteBuilder().F32(1).U16(0), "Study::LoadChunkFIORELLIARCH_TOOTH_PARAMETERS read error(2)"},
        {0x900, ByteBuilder().U16(0), "Study::LoadChunkTOOTH_CONTOUR read error(1)"},
        {0x900, ByteBuilder().U32(1), "Study::LoadChunkTOOTH_CONTOUR read error(2)"},
        {0x1700, ByteBuilder().U32(1).U32(2).Point(1, 1, 1).I32(0).I32(0).F32(1), "Study::LoadChunkTOOTH_CONTOUR read error(4)"},
        {0x1750, ByteBuilder().U32(1).U32(0).U16(3), "Study::LoadChunkTOOTH_CONTOUR read error(8)"},
        {0x900, ByteBuilder().U32(1).U32(0).U32(3), "Study::LoadChunkTOOTH_CONTOUR read error(9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, so that the count of 1 belongs to this load alone.
        m_log.Clear();
        // A chunk after it, so that the reader cannot run into the end of the file.
        ByteBuilder chunks;
        chunks.Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1));
        Load(WithModel(chunks), false);
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

// A count beyond what the chunk holds: read error, memory bounded by the chunk.
TEST_F(StudyArchesTest, HostileCountsStayWithinTheChunk)
{
    // The first point lacks its face index, so the load has to fail at field 7 of the contour,
    // whatever the count claims.
    ByteBuilder contour = ByteBuilder().U32(1).U32(0xFFFFFFF0u).Point(1, 1, 1).I32(0);
    // The chunk ends exactly after the second point, which the curve reader accepts: it keeps the
    // two points and ignores the rest of the count. At 12 bytes per point the full count would ask
    // for about 48 GiB.
    ByteBuilder curve = ByteBuilder().U32(0xFFFFFFFFu).Point(1, 2, 3).Point(4, 5, 6);
    std::unique_ptr<Study> study;
    // The study is assigned to a variable outside the lambda, so that it is still there for the
    // check of its points after the measurement.
    size_t largest = TestSupport::LargestAllocationDuring(
        [&] { study = Load(WithModel(ByteBuilder().Chunk(0x2000, curve)), true); });
    EXPECT_LE(largest, 1u << 20); // the read buffer of the file
    EXPECT_EQ(2u, study->GetModels().front()->upperArchCurve->controlPoints.size());
    largest = TestSupport::LargestAllocationDuring([&] { Load(WithModel(ByteBuilder().Chunk(0x900, contour)), false); });
    EXPECT_LE(largest, 1u << 20); // the read buffer of the file
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkTOOTH_CONTOUR read error(7)"));
}

} // namespace
