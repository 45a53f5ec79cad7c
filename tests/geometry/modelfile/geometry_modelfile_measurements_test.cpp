// The model file's measurement chunks: tooth measurements, distance, point-to-plane,
// angle, overbite and overjet measurements, guide lines, symmetry points and the PAR
// index scores.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/parindexanalyse.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "modelfilefixtures.h"
#include "modelfileloadtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace ModelFileTest;
using namespace Vreo::Measurements;
using Document = Vreo::Geometry::Geometry;
using Vreo::Math::Point;

namespace {

// Loads files with measurement chunks and checks where each record ends up and with which values.
// Tooth measurements go into a map by key, free measurements and guide lines into lists in file
// order, symmetry points into three lists, and the PAR bytes into the record of an analysis that
// the document already has. Points come back turned, so the expected ones are built with Turned
// and compared by Near to within 1e-4. Further tests cut payloads short and let tooth measurements
// replace reference points of brackets.
bool Near(const Point& a, const Point& b)
{
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// The file's quarter turn: (x, y, z) to (-y, x, z).
Point Turned(float x, float y, float z)
{
    // For example (4, 5, 6) gives (-5, 4, 6). Heights along z stay as the file has them.
    return Point(-y, x, z);
}

// Returns the first analysis whose dynamic type is PARIndexAnalyse, or null when the list has
// none, so the caller must check.
PARIndexAnalyse* FirstPAR(const Document& document)
{
    for (Analyse* analyse : document.analyses) {
        if (auto* par = dynamic_cast<PARIndexAnalyse*>(analyse))
            return par;
    }
    return nullptr;
}

class ModelFileMeasurementsTest : public ModelFileLoadTest
{
};

TEST_F(ModelFileMeasurementsTest, ToothMeasurementsFillTheirKeys)
{
    ByteBuilder first = ToothRecords(54, 0.0f);
    ModelFileBuilder b = StandardMeshFile();
    // The starts 0, 100 and 200 show in x which chunk a record came from: key 55 is the second
    // record of 2103 with x = 101, and key 107 the 32nd of 2110 with x = 200 + 31 = 231.
    b.Chunk(2101, first).Chunk(2103, ToothRecords(2, 100.0f)).Chunk(2110, ToothRecords(40, 200.0f));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));

    // 0-53 from chunk 2101, 54 and 55 from 2103, 76-107 from 2110 (its last 8 records dropped).
    for (int key = 0; key <= 107; ++key) {
        SCOPED_TRACE(key);
        const bool present = key <= 55 || key >= 76;
        ASSERT_EQ(document.toothMeasurements.count(key), present ? 1u : 0u);
    }
    // A 33rd record of chunk 2110 would land on key 76 + 32 = 108.
    EXPECT_EQ(document.toothMeasurements.count(108), 0u);

    // Keys 52 and 53 refer to measurements 50 and 49 with point 1 of their record.
    auto* ptp52 = dynamic_cast<PointToPTPMeasurement*>(document.toothMeasurements.at(52));
    auto* ptp53 = dynamic_cast<PointToPTPMeasurement*>(document.toothMeasurements.at(53));
    ASSERT_NE(ptp52, nullptr);
    ASSERT_NE(ptp53, nullptr);
    EXPECT_EQ(ptp52->referenceKey, 50u);
    EXPECT_EQ(ptp53->referenceKey, 49u);
    EXPECT_TRUE(Near(ptp53->data.points[0].point, Turned(53, 2, 3)));
    EXPECT_EQ(ptp53->data.points[0].objectType, 0x11F00);
    EXPECT_TRUE(ptp53->data.picked[0]);

    // Projection by the key's jaw in 2101/2103, none in 2110; points turned, objects by reference.
    struct ModeCase
    {
        int key;
        int mode;
        float x;
    };
    const ModeCase modes[] = {{0, 2, 0}, {16, 3, 16}, {54, 2, 100}, {55, 2, 101}, {76, 0, 200}, {107, 0, 231}};
    for (const ModeCase& c : modes) {
        SCOPED_TRACE(c.key);
        auto* m = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements.at(c.key));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetProjectionMode(), c.mode);
        EXPECT_TRUE(Near(m->data.points[0].point, Turned(c.x, 2, 3)));
        EXPECT_TRUE(Near(m->data.points[1].point, Turned(c.x, 5, 6)));
        EXPECT_EQ(m->data.points[0].objectType, 0x11F00);
        EXPECT_EQ(m->data.points[1].objectType, 0xB00);
        EXPECT_TRUE(m->data.picked[0] && m->data.picked[1] && m->data.visible && !m->data.unavailable);
    }
}

TEST_F(ModelFileMeasurementsTest, HiddenPickedToothMeasurementIsCompleteWithoutPoints)
{
    struct Case
    {
        bool visible, picked1, picked2;
        bool expectPicked1, expectPicked2, expectUnavailable;
    };
    const Case cases[] = {
        {false, true, true, false, false, true},  // both picked, hidden: unavailable, shown
        {false, true, false, true, false, false}, // hidden, one picked: as read
        {true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << c.picked1 << c.picked2);
        ByteBuilder record;
        ToothRecord(record, c.visible, 1, c.picked1, c.picked2);
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(2101, record);
        Document document(nullptr);
        ASSERT_TRUE(Load(document, b.Build().bytes));
        auto* m = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements.at(0));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->data.picked[0], c.expectPicked1);
        EXPECT_EQ(m->data.picked[1], c.expectPicked2);
        EXPECT_EQ(m->data.unavailable, c.expectUnavailable);
        // The first case is stored hidden and still comes back visible, because it is unavailable;
        // the second stays hidden.
        EXPECT_EQ(m->data.visible, c.visible || c.expectUnavailable);
        // An unavailable measurement counts as complete with no point picked. Otherwise both picks
        // are needed, so the second case is incomplete.
        EXPECT_EQ(m->IsComplete(), c.expectUnavailable || (c.expectPicked1 && c.expectPicked2));
    }
}

TEST_F(ModelFileMeasurementsTest, FreeMeasurementsAndGuideLinesAreAppended)
{
    ByteBuilder distance = Head("Distance", false);
    // Each point is followed by two bytes that name its object: 1 and 31 give (1 << 16) + (31 <<
    // 8) = 0x11F00, and 0 and 11 give 0xB00.
    distance.Point(1, 2, 3).U8(1).U8(31).Point(4, 5, 6).U8(0).U8(11).U32(0);
    ByteBuilder toPlane = Head("ToPlane", true);
    // The three plane points have z = 0 and the turn keeps z, so the plane stays at z = 0 and the
    // measured point (1, 2, 3) is 3 away from it.
    toPlane.Point(1, 2, 3).U8(0).U8(11).Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0).U32(0);
    ByteBuilder angle = Head("Angle", true);
    angle.Point(1, 0, 0).U8(0).U8(11).Point(0, 0, 0).U8(0).U8(0).Point(0, 1, 0).U8(1).U8(0).U32(0);
    ByteBuilder guide;
    guide.Point(1, 2, 3).U8(1).U8(31).Point(7, 8, 9).U8(0).U8(11).U8(1);
    Name(guide, "Guide");

    ModelFileBuilder b = StandardMeshFile();
    b.Chunk(2410, distance)
        .Chunk(2411, toPlane)
        .Chunk(2412, angle)
        .Chunk(2413, FrontRecord("Overbite"))
        .Chunk(2414, FrontRecord("Overjet"))
        .Chunk(3101, guide);
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    // Six chunks give five entries, since the guide line goes to its own list. The indexes below
    // follow the order of the chunks in the file.
    ASSERT_EQ(document.measurements.size(), 5u);

    auto* d = dynamic_cast<PointToPointMeasurement*>(document.measurements[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->data.name, L"Distance");
    EXPECT_EQ(d->GetProjectionMode(), 1);
    EXPECT_FALSE(d->data.visible);
    EXPECT_FLOAT_EQ(d->data.color.g, 0.5f);
    EXPECT_FLOAT_EQ(d->data.color.a, 1.0f);
    EXPECT_TRUE(d->data.picked[0] && d->data.picked[1]);
    EXPECT_TRUE(Near(d->data.points[1].point, Turned(4, 5, 6)));
    EXPECT_EQ(d->data.points[0].objectType, 0x11F00);

    // The plane through the turned points z = 0: (0, 0, +-1), d = 0.
    auto* p = dynamic_cast<PointToPlaneMeasurement*>(document.measurements[1]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->data.name, L"ToPlane");
    // The sign of the normal depends on the order of the three points, so only its size is
    // checked.
    EXPECT_NEAR(std::fabs(p->ownPlane.c), 1.0, 1e-9);
    EXPECT_NEAR(p->ownPlane.d, 0.0, 1e-9);
    EXPECT_NEAR(p->ownPlane.GetDistance(p->data.points[0].point), 3.0, 1e-5);

    auto* a = dynamic_cast<AngleMeasurement*>(document.measurements[2]);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Near(a->data.points[2].point, Turned(0, 1, 0)));
    // The bytes 1 and 0 give 1 << 16 = 0x10000.
    EXPECT_EQ(a->data.points[2].objectType, 0x10000);
    EXPECT_TRUE(a->IsComplete());

    // Points 1 and 2: point 3 projected onto the plane in file coordinates, then turned.
    auto* over = dynamic_cast<OverbiteMeasurement*>(document.measurements[3]);
    auto* jet = dynamic_cast<OverjetMeasurement*>(document.measurements[4]);
    ASSERT_NE(over, nullptr);
    ASSERT_NE(jet, nullptr);
    for (const PickedPointsData<3>* data : {&over->data, &jet->data}) {
        // On the plane (1, 2, 3) loses its height and becomes (1, 2, 0), which then turns to (-2,
        // 1, 0). The third point itself keeps its z of 3.
        EXPECT_TRUE(Near(data->points[0].point, Turned(1, 2, 0)));
        EXPECT_TRUE(Near(data->points[1].point, Turned(1, 2, 0)));
        EXPECT_TRUE(Near(data->points[2].point, Turned(1, 2, 3)));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(data->points[i].objectType, 0x11F00);
            EXPECT_TRUE(data->picked[i]);
        }
    }
    EXPECT_EQ(jet->data.name, L"Overjet");

    ASSERT_EQ(document.guideLines.size(), 1u);
    const GuideLineData& g = document.guideLines[0]->data;
    EXPECT_EQ(g.name, L"Guide");
    ASSERT_EQ(g.points.size(), 2u);
    EXPECT_TRUE(Near(g.points[1].point, Turned(7, 8, 9)));
    EXPECT_EQ(g.points[1].objectType, 0xB00);
    EXPECT_TRUE(g.visible);
    EXPECT_EQ(g.pointSet, std::vector<bool>({true, true}));
}

TEST_F(ModelFileMeasurementsTest, SymmetryPointsGoToTheirLists)
{
    // 16-byte entries: point, flag, object reference, pad byte.
    ByteBuilder s;
    // The first list has no count: it is three entries of 12 + 1 + 2 + 1 = 16 bytes, and the flag
    // byte decides whether an entry is kept.
    s.Point(1, 0, 0).U8(1).U8(0).U8(11).U8(0xEE); // axis, used
    s.Point(2, 0, 0).U8(0).U8(0).U8(11).U8(0xEE); // axis, not used
    s.Point(3, 0, 0).U8(1).U8(0).U8(11).U8(0xEE); // axis, used
    // This list and the next start with their count, and the flag does not filter them: (4, 0, 0)
    // and (6, 0, 0) have flag 0 and are still expected.
    s.U32(2).Point(4, 0, 0).U8(0).U8(0).U8(0).U8(0).Point(5, 0, 0).U8(1).U8(0).U8(0).U8(0);
    s.U32(1).Point(6, 0, 0).U8(0).U8(1).U8(0).U8(0);
    ModelFileBuilder b = StandardMeshFile();
    b.Chunk(2200, s);

    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    ASSERT_TRUE(document.symmetry);
    const auto& lists = document.symmetry->points;
    ASSERT_EQ(lists[0].size(), 2u);
    ASSERT_EQ(lists[1].size(), 2u);
    ASSERT_EQ(lists[2].size(), 1u);
    // The unused second entry leaves no gap, so (3, 0, 0) is at index 1.
    EXPECT_TRUE(Near(lists[0][1].point, Turned(3, 0, 0)));
    EXPECT_TRUE(Near(lists[1][1].point, Turned(5, 0, 0)));
    EXPECT_TRUE(Near(lists[2][0].point, Turned(6, 0, 0)));

    // A model without its symmetry record consumes the chunk.
    Document without(nullptr);
    without.symmetry.reset();
    // Passing over the chunk is no error: the load succeeds and makes no symmetry record for it.
    EXPECT_TRUE(Load(without, b.Build().bytes));
    EXPECT_FALSE(without.symmetry);
}

TEST_F(ModelFileMeasurementsTest, PARIndexBytesMapToTheScores)
{
    struct Case
    {
        int8_t byte9;
        int8_t byte11;
        int s4, s6, s7, s9; // expected; -2: kept as it was (0x55)
    };
    // Byte 9 feeds scores 4 and 6: the value 4 gives 0 and 4, and -3 changes neither. Byte 11
    // feeds scores 7 and 9: 70 gives 1 and 6, and 3 gives 3 and -1.
    const Case cases[] = {
        {4, 70, 0, 4, 1, 6},
        {4, 3, 0, 4, 3, -1},
        {-3, 3, -2, -2, 3, -1},
        {0, -5, 0, 0, -5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.byte9) << " " << int(c.byte11));
        ByteBuilder payload;
        for (int n = 1; n <= 16; ++n) {
            // The other bytes hold 100 plus their place, so a score tells its source: score 1 is
            // 106, from byte 6. The largest, 116, still fits an int8_t.
            const int value = n == 9 ? c.byte9 : n == 11 ? c.byte11 : 100 + n;
            payload.U8(static_cast<uint8_t>(value));
        }
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(4001, payload);
        Document document(nullptr);
        // The pointer is taken before Load and read after it, so the test needs the load to fill
        // this object and not replace it.
        PARIndexAnalyse* par = FirstPAR(document);
        ASSERT_NE(par, nullptr);
        // 0x55 is 85, a value that no row expects from the file, so a score that the load leaves
        // alone can be told apart.
        for (int8_t& v : par->record.values)
            v = 0x55;
        ASSERT_TRUE(Load(document, b.Build().bytes));
        const auto score = [par](int n) { return static_cast<int>(par->record.values[n - 1]); };
        const auto expected = [](int v) { return v == -2 ? 0x55 : v; };
        EXPECT_EQ(score(1), 106);
        EXPECT_EQ(score(2), 107);
        EXPECT_EQ(score(3), 108);
        EXPECT_EQ(score(4), expected(c.s4));
        EXPECT_EQ(score(5), 110);
        EXPECT_EQ(score(6), expected(c.s6));
        EXPECT_EQ(score(7), c.s7);
        EXPECT_EQ(score(8), 112);
        EXPECT_EQ(score(9), c.s9);
        // Scores 10 to 13 come from bytes 13 to 16, for instance 103 + 10 = 113.
        for (int n = 10; n <= 13; ++n)
            EXPECT_EQ(score(n), 103 + n);
    }
}

TEST_F(ModelFileMeasurementsTest, ChunkEndInsideARecordIsThatFieldsReadError)
{
    struct Case
    {
        uint32_t id;
        std::string payload;
        const char* text;
    };
    const std::string tooth = ToothRecords(1, 0).Str();
    const std::string front = FrontRecord("F").Str();
    ByteBuilder guide;
    guide.Point(1, 2, 3).U8(1).U8(31).Point(7, 8, 9).U8(0).U8(11).U8(1);
    Name(guide, "Guide");
    ByteBuilder axis;
    for (int i = 0; i < 3; ++i)
        axis.Point(1, 0, 0).U8(1).U8(0).U8(0).U8(0);
    // The number in the text is the read that failed. For tooth records it starts again with each
    // record: one whole record and 5 bytes more give 2. In the guide line, reads 1 to 7 take 12 +
    // 2 + 12 + 2 + 1 = 29 bytes, so a cut at 60 falls in the name, read 8. The ten bytes of chunk
    // 4001 fail at byte 11. A count of 0xFFFFFFFF with no entries behind it must also end as a
    // plain read error.
    const Case cases[] = {
        {2101, tooth.substr(0, 30), "Geometry::LoadVREOMeasurements read error (9)"},
        {2103, tooth + tooth.substr(0, 5), "Geometry::LoadVREOMeasurements read error (2)"},
        {2110, tooth.substr(0, 14), "Geometry::LoadVREOMeasurements read error (4)"},
        {2410, (Head("D", true).Str() + tooth).substr(0, 76), "Geometry::LoadVREOPointToPointMeasurements read error (10)"},
        {2411, Head("P", true).Str().substr(0, 40), "Geometry::LoadVREOPointToPlaneMeasurements read error (2)"},
        {2412, std::string(20, 'x'), "Geometry::LoadVREOAngleMeasurements read error (1)"},
        {2413, front.substr(0, 98), "Geometry::LoadVREOOverbite read error (10)"},
        {2414, front.substr(0, 60), "Geometry::LoadVREOOverjet read error (7)"},
        {3101, guide.Str().substr(0, 60), "Geometry::LoadVREOGuides read error (8)"},
        {2200, axis.Str(), "Geometry::LoadVREOSymetry read error (10)"},
        {2200, axis.Str() + ByteBuilder().U32(1).Point(1, 0, 0).U8(0).U8(0).U8(0).Str(), "Geometry::LoadVREOSymetry read error (11)"},
        {2200, axis.Str() + ByteBuilder().U32(0).U32(0xFFFFFFFFu).Str(), "Geometry::LoadVREOSymetry read error (14)"},
        {4001, std::string(10, '\x01'), "Geometry::LoadVREOPARIndex read error (11)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is emptied so that the count below covers this case alone.
        m_log.Clear();
        // A chunk after the short one: the reader must not run on into it.
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(c.id, ByteBuilder().Raw(c.payload)).Chunk(2412, Head("next", true));
        Document document(nullptr);
        EXPECT_FALSE(Load(document, b.Build().bytes));
        EXPECT_EQ(m_log.Count(c.text), 1);
    }
}

TEST_F(ModelFileMeasurementsTest, SegmentedModelTakesBracketReferencePointsFromToothMeasurements)
{
    ModelFileBuilder b = StandardMeshFile();
    // The measured x runs 10, 11, 12 for teeth 0 to 2; the other teeth have no measurement.
    b.Chunk(6020, BracketRecords()).Chunk(2101, ToothRecords(3, 10.0f));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    ASSERT_EQ(document.parameters.segmentationState, 5);
    for (int tooth = 0; tooth < 3; ++tooth) {
        SCOPED_TRACE(tooth);
        auto* m = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements.at(tooth));
        ASSERT_NE(m, nullptr);
        const int32_t type = Document::GetObjectTypeOfTooth(tooth);
        // Both points take the type of the tooth itself, while such records kept 0x11F00 and 0xB00
        // in the test without bracket records.
        EXPECT_EQ(m->data.points[0].objectType, type);
        EXPECT_EQ(m->data.points[1].objectType, type);
        const Vreo::Brackets::BracketSettings& s = document.brackets.at(tooth).settings;
        const float x = 10.0f + static_cast<float>(tooth);
        // Entries 0 and 1 hold the measured points in place of the bracket record's own; for tooth
        // 0 these are (-2, 10, 3) and (-5, 10, 6).
        EXPECT_TRUE(Near(s.referenceEntries[0].point, Turned(x, 2, 3)));
        EXPECT_TRUE(Near(s.referenceEntries[1].point, Turned(x, 5, 6)));
        EXPECT_EQ(s.referenceEntries[0].objectType, type);
        EXPECT_TRUE(s.referenceSet[0] && s.referenceSet[1]);
    }
    // A tooth without a measurement keeps the points of its record.
    EXPECT_TRUE(Near(document.brackets.at(5).settings.referenceEntries[2].point, Turned(5, 3, 2)));
    EXPECT_EQ(document.toothMeasurements.count(5), 0u);
}

} // namespace
