// The measurements of a model's list and of its tooth-measurement map in study files.
#include "studies/study.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using namespace Vreo::Measurements;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

// The one float fixes all three coordinates, so a later check can rebuild the point from x alone:
// At(2, 0x1101, 4) yields (2, 3, 4) on object 0x1101, face 4.
GeometryObjectPoint At(float x, int32_t object, int32_t face)
{
    GeometryObjectPoint p;
    p.point = Point(x, x + 1, x + 2);
    p.objectType = object;
    p.faceIndex = face;
    return p;
}

// Appends one point record of 21 bytes: three 4-byte coordinates, the 4-byte object code, the
// 4-byte face index and a 1-byte picked flag. The tests cut chunks and compute payload lengths
// from this size. It returns the same builder, so calls can be nested to lay several points in a
// row.
ByteBuilder& Picked(ByteBuilder& b, float x, int32_t object, int32_t face, bool picked)
{
    return b.Point(x, x + 1, x + 2).I32(object).I32(face).U8(picked ? 1 : 0);
}

// Name, `n` points (x = 1, 2, ...; point i picked when i is odd), visible, unavailable, colour.
ByteBuilder PickedBody(const std::u32string& name, int n, bool unavailable = true)
{
    // The loop counts from zero, so the first point is picked, the second is not, and the third is
    // again. With a name of one character and two points the body has 8 + 2 * 21 + 6 = 56 bytes;
    // the last 6 are the visible flag, the unavailable flag and the 4-byte colour. The prefixes
    // taken in the broken-chunk cases depend on this layout.
    ByteBuilder b;
    b.WString(name);
    for (int i = 0; i < n; ++i) {
        Picked(b, static_cast<float>(i + 1), 0x10000, 10 + i, i % 2 == 0);
    }
    return b.U8(1).U8(unavailable ? 1 : 0).U32(0x80FF0000);
}

// Four doubles, 32 bytes in the order a, b, c, d. A prefix of 31 bytes therefore loses just the
// last byte of d.
ByteBuilder Coefficients(double a, double b, double c, double d)
{
    return ByteBuilder().F64(a).F64(b).F64(c).F64(d);
}

// Gives null both for a null measurement and for one of another kind, so a single check for
// non-null after the call proves the kind that the reader built. Test for null before reading
// fields through the result.
template <typename Kind>
const Kind* As(const Measurement* m)
{
    return dynamic_cast<const Kind*>(m);
}

// Adds nothing of its own; Save, Load, Payloads, WithEmptyModel and the log come from the base
// fixture. The subclass gives these tests their suite name.
class StudyMeasurementsTest : public StudyTest::StudyFileTest
{
};

// Builds one measurement of each kind, saves the study, compares the sequence of chunk ids and
// some payload lengths, loads the file and checks the fields, and at last saves the loaded study
// again to compare the bytes.
TEST_F(StudyMeasurementsTest, EveryKindSurvivesASaveInListAndKeyOrder)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    // The kept plane goes into the model's list at index 1, not 0, so a reader that fell back to
    // the first plane would be noticed. The other plane never enters the list, and a measurement
    // that points at it has nothing in the file to refer to.
    auto* kept = new CustomPlane();
    auto* deleted = new CustomPlane();
    model.customPlanes = {new CustomPlane(), kept};

    // The second point gets coordinates, object and face but stays unpicked. The checks after
    // loading expect both the false flag and the stored position, so an unpicked point must be
    // written in full. The name holds a character outside the basic plane, which takes two UTF-16
    // units.
    auto* distance = new PointToPointMeasurement(&model, L"Abstand \U0001F9B7", At(1, 0x10000, 3), 1);
    distance->data.points[1] = At(2, 0x1101, 4);
    distance->data.unavailable = true;
    distance->data.color = Vreo::Math::Color(1.0f, 0.0f, 0.0f, 1.0f);
    auto* segment = new SegmentMeasurement(&model, L"Bogen", At(1, 0x10000, 1), 1);
    for (int i = 2; i <= 4; ++i) {
        // Together with the constructor's first point this makes four points, and the one with i =
        // 3 is unpicked. It sits at index 2, where the check after loading looks for it.
        segment->data.points.push_back({At(static_cast<float>(i), 0x10000, i), i != 3});
    }
    segment->data.finished = true;
    auto* emptyArea = new SegmentAreaMeasurement(&model, L"", At(0, 0, 0), 1);
    // The constructor was given a first point, so the list has to be emptied by hand to get an
    // area with a count of zero.
    emptyArea->data.points.clear();
    auto* toPlane = new PointToPlaneMeasurement(&model, L"zur Ebene", At(5, 0x10000, 6), kept);
    // The normal (0, 0, 2) is not of unit length. Scaling it to length 1 would turn d from -4 into
    // -2, so the later check for -4 also shows that the coefficients pass through the file as they
    // were set.
    toPlane->ownPlane.SetCoefficients(0, 0, 2, -4);
    // The plane still exists in memory while the file is written but is not in the model's list.
    // After loading, the reference must be null, while the measurement's own coefficients, with d
    // = 7, must still be there.
    auto* toDeletedPlane = new PointToPlaneMeasurement(&model, L"", At(6, 0x10000, 6), deleted);
    toDeletedPlane->ownPlane.SetCoefficients(1, 0, 0, 7);
    auto* angle = new AngleMeasurement(&model, L"Winkel", At(7, 0x10000, 1));
    auto* overjet = new OverjetMeasurement(&model, L"OJ", At(8, 0x10000, 1));
    overjet->data.visible = false;
    auto* overbite = new OverbiteMeasurement(&model, L"OB", At(9, 0x10000, 1));
    auto* planes = new PlaneToPlaneMeasurement(&model);
    planes->data.name = L"Ebenen";
    // Only the first reference is set. The second stays null, yet its copied coefficients 5 to 8
    // are expected back, because each copy is stored independently of its reference.
    planes->planes[0] = kept;
    planes->planeCopies[0].SetCoefficients(1, 2, 3, 4);
    planes->planeCopies[1].SetCoefficients(5, 6, 7, 8);
    auto* reference = new ReferencePointMeasurement(&model, L"Ref", At(10, 0x10000, 1), 0);
    // Kinds that only the tooth map writes.
    auto* lineInList = new PointToLineMeasurement(&model, L"nicht", At(1, 0, 0), 0);
    model.measurements = {distance, segment, emptyArea, toPlane, toDeletedPlane, angle,
                          overjet,  overbite, planes,   lineInList, reference};

    auto* tooth = new PointToPointMeasurement(&model, L"13", At(1, 0x1100, 2), 2);
    auto* line = new PointToLineMeasurement(&model, L"line", At(2, 0x1100, 2), 3);
    auto* toLine = new PointToPTPMeasurement(&model, 50);
    toLine->data.points[0] = At(3, 0x1100, 5);
    toLine->data.picked[0] = true;
    // The keys are inserted as 52, 5, 20, but the chunks are expected in the order 5, 20, 52, as
    // the map is walked by key. Keys 21 and 22 hold a kind that the tooth map does not write and a
    // null pointer. Neither produces a chunk, so three entries come back out of five.
    model.toothMeasurements[52] = toLine;
    model.toothMeasurements[5] = tooth;
    model.toothMeasurements[20] = line;
    model.toothMeasurements[21] = new ReferencePointMeasurement(&model, L"not saved", At(0, 0, 0), 0);
    model.toothMeasurements[22] = nullptr;

    const std::string saved = Save(*study, "saved.qzt");
    std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // Keeps the measurement chunks, the custom planes (0x511) and 0x700, and drops the rest, so a
    // change to unrelated chunks does not disturb the comparison of the order.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [](uint32_t id) { return !(Study::IsMeasurementChunk(id) || id == 0x511 || id == 0x700); }),
              ids.end());
    // The two planes come ahead of the measurements that name them by index. The list follows in
    // its own order, without the point-to-line entry, and then the tooth map: 0x440 for key 5,
    // 0x1B20 for key 20 and 0x450 for key 52. A new kind of measurement in the sample needs its id
    // at the matching place here.
    const std::vector<uint32_t> order = {0x511, 0x511, 0x410, 0x490, 0x4A0, 0x430, 0x430, 0x420, 0x460,
                                         0x470, 0x480, 0x4B0, 0x440, 0x1B20, 0x450, 0x700};
    EXPECT_EQ(order, ids);
    // The lengths the writer gives: WS(name) + the kind's fixed part.
    EXPECT_EQ(4u + 4 * 5 + 21 * 4 + 11, Payloads(saved, 0x490)[0].size());
    // The 78 bytes are the two flags and the colour (6) plus, for each of the two planes, a 4-byte
    // index and 32 bytes of coefficients: 6 + 2 * 36.
    EXPECT_EQ(4u + 6 * 4 + 78, Payloads(saved, 0x480)[0].size());
    // The name is empty, so only its 4-byte length remains. The other 35 bytes are the tooth key
    // (4), the reference key (4), one point (21), and the flags with the colour (6).
    EXPECT_EQ(4u + 35, Payloads(saved, 0x450)[0].size());

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& read = *back->GetModels().front();
    // Eleven measurements went into the list and ten come back, because the point-to-line one is
    // skipped in saving. The indices below follow the saved order, so the reference point is at 9,
    // not 10.
    ASSERT_EQ(10u, read.measurements.size());
    const auto* d = As<PointToPointMeasurement>(read.measurements[0]);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(L"Abstand \U0001F9B7", d->data.name);
    EXPECT_EQ(1, d->GetProjectionMode());
    EXPECT_TRUE(d->data.picked[0]);
    EXPECT_FALSE(d->data.picked[1]);
    EXPECT_EQ(0x1101, d->data.points[1].objectType);
    EXPECT_EQ(4, d->data.points[1].faceIndex);
    EXPECT_TRUE(d->data.points[1].point == Point(2, 3, 4));
    EXPECT_TRUE(d->data.unavailable);
    // The owner must be the model that was loaded, not the one the measurement was created for.
    EXPECT_EQ(&read, d->GetOwner());
    const auto* s = As<SegmentMeasurement>(read.measurements[1]);
    ASSERT_NE(nullptr, s);
    ASSERT_EQ(4u, s->data.points.size());
    EXPECT_FALSE(s->data.points[2].picked);
    EXPECT_EQ(4, s->data.points[3].point.faceIndex);
    EXPECT_TRUE(s->data.finished);
    const auto* a = As<SegmentAreaMeasurement>(read.measurements[2]);
    ASSERT_NE(nullptr, a);
    EXPECT_TRUE(a->data.points.empty());
    const auto* p = As<PointToPlaneMeasurement>(read.measurements[3]);
    ASSERT_NE(nullptr, p);
    // The reference is restored as a pointer into the loaded model's own plane list, at the index
    // that the kept plane had when saving.
    EXPECT_EQ(read.customPlanes[1], p->plane.Get());
    EXPECT_DOUBLE_EQ(-4, p->ownPlane.d);
    const auto* orphan = As<PointToPlaneMeasurement>(read.measurements[4]);
    ASSERT_NE(nullptr, orphan);
    EXPECT_EQ(nullptr, orphan->plane.Get());
    EXPECT_DOUBLE_EQ(7, orphan->ownPlane.d);
    EXPECT_NE(nullptr, As<AngleMeasurement>(read.measurements[5]));
    ASSERT_NE(nullptr, As<OverjetMeasurement>(read.measurements[6]));
    EXPECT_FALSE(As<OverjetMeasurement>(read.measurements[6])->data.visible);
    EXPECT_NE(nullptr, As<OverbiteMeasurement>(read.measurements[7]));
    const auto* pp = As<PlaneToPlaneMeasurement>(read.measurements[8]);
    ASSERT_NE(nullptr, pp);
    EXPECT_EQ(read.customPlanes[1], pp->planes[0].Get());
    EXPECT_EQ(nullptr, pp->planes[1].Get());
    EXPECT_DOUBLE_EQ(3, pp->planeCopies[0].c);
    EXPECT_DOUBLE_EQ(5, pp->planeCopies[1].a);
    EXPECT_DOUBLE_EQ(8, pp->planeCopies[1].d);
    EXPECT_NE(nullptr, As<ReferencePointMeasurement>(read.measurements[9]));

    ASSERT_EQ(3u, read.toothMeasurements.size());
    const auto* t = As<PointToPointMeasurement>(read.toothMeasurements.at(5));
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(2, t->GetProjectionMode());
    EXPECT_EQ(L"13", t->data.name);
    const auto* l = As<PointToLineMeasurement>(read.toothMeasurements.at(20));
    ASSERT_NE(nullptr, l);
    EXPECT_EQ(3, l->GetProjectionMode());
    const auto* r = As<PointToPTPMeasurement>(read.toothMeasurements.at(52));
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(50u, r->referenceKey);
    EXPECT_TRUE(r->data.picked[0]);
    EXPECT_EQ(5, r->data.points[0].faceIndex);

    // A second save of the loaded study must give the same bytes, apart from the save counters.
    // This also covers fields that have no check of their own above.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
    // This plane is in no model's list, so the test frees it itself, once the study that refers to
    // it has been written.
    delete deleted;
}

// Loads one file twice, with the setting off and then on. The file is written before the loop and
// yields no key 60 with the setting off, so the segment found with it on was derived while loading
// and not read from the file.
TEST_F(StudyMeasurementsTest, OpeningDerivesThePARSegmentsFromTheToothWidthsWhenTheSettingIsOn)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    ASSERT_FALSE(model.objects.empty());
    // The points name an object that the model really has, so they are measurements on an existing
    // mesh.
    const int32_t object = model.objects.front()->GetTypeCode();
    // Widths of teeth 8 and 9 (key 60 between them); the ends 1 and 0 are closest.
    auto* eight = new PointToPointMeasurement(&model, L"8", At(0, object, 0), 2);
    // Tooth 8 runs from (0, 1, 2) to (5, 6, 7) and tooth 9 from (6, 7, 8) to (12, 13, 14). The end
    // of 8 and the start of 9 differ by 1 in each coordinate; the other pairings differ by 6, 7 or
    // 12. The derived segment must therefore join (5, 6, 7) to (6, 7, 8).
    eight->data.points[1] = At(5, object, 0);
    eight->data.picked[1] = true;
    auto* nine = new PointToPointMeasurement(&model, L"9", At(6, object, 0), 2);
    nine->data.points[1] = At(12, object, 0);
    nine->data.picked[1] = true;
    model.toothMeasurements[8] = eight;
    model.toothMeasurements[9] = nine;
    const std::string saved = Save(*study, "widths.qzt");

    auto& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
    // The settings are one instance shared by the whole process, so the value found here is kept
    // and put back after the loop.
    const bool before = settings.CreateParIndexSegments;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "setting on" : "setting off");
        settings.CreateParIndexSegments = on;
        std::unique_ptr<Study> back = Load(saved);
        ASSERT_NE(nullptr, back);
        const Geometry& read = *back->GetModels().front();
        const auto found = read.toothMeasurements.find(60);
        if (!on) {
            EXPECT_TRUE(found == read.toothMeasurements.end());
            continue;
        }
        ASSERT_TRUE(found != read.toothMeasurements.end());
        const auto* segment = As<PointToPointMeasurement>(found->second);
        ASSERT_NE(nullptr, segment);
        EXPECT_TRUE(segment->data.picked[0] && segment->data.picked[1]);
        EXPECT_TRUE(segment->data.points[0].point == Point(5, 6, 7));
        EXPECT_TRUE(segment->data.points[1].point == Point(6, 7, 8));
        // No undo step comes with the opening.
        EXPECT_EQ(0u, Vreo::History::HistoryManager::Instance().GetUndoCount());
    }
    settings.CreateParIndexSegments = before;
}

// Opening a segmented model binds the pair measurements of the tooth map to their teeth.
TEST_F(StudyMeasurementsTest, OpeningASegmentedModelBindsThePairMeasurementsToTheirTeeth)
{
    // Saves and loads the same pairs with segmentation state 4 and with 5. Only state 5 may move
    // the points to the tooth objects; state 4 shows that the stored objects and faces come back
    // untouched otherwise.
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    const int32_t object = model.objects.front()->GetTypeCode();
    // Both points start on the same object, with faces 3 and 4 and both picked. Any later
    // difference in object or face thus comes from the binding during loading.
    const auto pair = [&](int32_t key, float x) {
        auto* m = new PointToPointMeasurement(&model, L"pair", At(x, object, 3), 0);
        m->data.points[1] = At(x + 1, object, 4);
        m->data.picked[1] = true;
        model.toothMeasurements[key] = m;
    };
    // A neighbour pair across the midline, a next-but-one pair, a pair across the lower
    // arch and one of the upper arch; a key of the table holding another kind; a width.
    pair(59, 1);
    pair(45, 2);
    pair(124, 3);
    pair(48, 4);
    pair(5, 5);
    auto* line = new PointToLineMeasurement(&model, L"line", At(6, object, 7), 3);
    model.toothMeasurements[44] = line;

    struct Expected
    {
        int32_t key;
        float x;
        int32_t first;
        // The expected codes are the tooth number shifted by 8 bits, with 256 added first for the
        // lower arch: 21 << 8 is 0x1500, and (33 + 256) << 8 is 0x12100. The order of the two
        // teeth matters, since the first belongs to point 0 and the second to point 1.
        int32_t second;
    } const bound[] = {
        {59, 1, 21 << 8, 11 << 8},
        {45, 2, 23 << 8, 25 << 8},
        {124, 3, (33 + 256) << 8, (43 + 256) << 8},
        {48, 4, 16 << 8, 26 << 8},
    };
    for (const int32_t state : {4, 5}) {
        SCOPED_TRACE(state);
        model.parameters.segmentationState = state;
        std::unique_ptr<Study> back = Load(Save(*study, "pairs.qzt"));
        ASSERT_NE(nullptr, back);
        const Geometry& read = *back->GetModels().front();
        for (const Expected& e : bound) {
            SCOPED_TRACE(e.key);
            const auto* m = As<PointToPointMeasurement>(read.toothMeasurements.at(e.key));
            ASSERT_NE(nullptr, m);
            const bool segmented = state == 5;
            EXPECT_EQ(segmented ? e.first : object, m->data.points[0].objectType);
            EXPECT_EQ(segmented ? e.second : object, m->data.points[1].objectType);
            // A face index counts within one object's mesh, so the old 3 and 4 lose their meaning
            // once the object changes, and both are expected as 0.
            EXPECT_EQ(segmented ? 0 : 3, m->data.points[0].faceIndex);
            EXPECT_EQ(segmented ? 0 : 4, m->data.points[1].faceIndex);
            // Only the objects change: the points keep their places and picks.
            EXPECT_TRUE(m->data.picked[0] && m->data.picked[1]);
            EXPECT_TRUE(m->data.points[0].point == Point(e.x, e.x + 1, e.x + 2));
            EXPECT_TRUE(m->data.points[1].point == Point(e.x + 1, e.x + 2, e.x + 3));
        }
        // Keys outside the table and measurements of another kind stay as stored.
        EXPECT_EQ(object, As<PointToPointMeasurement>(read.toothMeasurements.at(5))->data.points[0].objectType);
        EXPECT_EQ(7, As<PointToLineMeasurement>(read.toothMeasurements.at(44))->data.points[0].faceIndex);
        EXPECT_EQ(0u, Vreo::History::HistoryManager::Instance().GetUndoCount());
    }
}

// Lays chunks byte by byte, including the older ids 0x400 to 0x402, which the save test above does
// not produce. Reading is thereby checked against a fixed layout and not merely against the
// writer.
TEST_F(StudyMeasurementsTest, HandLaidChunksOfEveryVersion)
{
    ByteBuilder plane;
    // The only custom plane of this model, so 0 is the one index that the chunks below can use to
    // name a plane.
    plane.U32(2).WString(U"P");
    for (int i = 0; i < 3; ++i) {
        Picked(plane, 0, 0, 0, true);
    }
    plane.U8(1).U32(0xFFFFFFFF).U8(0).U8(0).U8(0);
    ByteBuilder old400;
    // The length 5 is passed explicitly because the text contains a zero byte at which a plain C
    // string would end. With the 'e' the name has the announced 6 bytes. The reader must consume
    // all six to reach the points, yet keep only "ab". This old layout has no unavailable flag
    // between visible and colour.
    old400.U16(6).Raw(std::string("ab\0cd", 5)).U8('e');
    Picked(Picked(old400, 1, 0x10000, 2, true), 2, 0x10000, 3, true).U8(1).U32(0xFF0000FF);
    ByteBuilder old401;
    old401.U16(1).Raw("w");
    for (int i = 0; i < 3; ++i) {
        // Only the middle point is picked. The angle's constructor marks its first point as
        // picked, so the false flag from the file has to replace that mark.
        Picked(old401, 1, 0, 0, i == 1);
    }
    old401.U8(0).U32(0);
    ByteBuilder old402;
    // In this chunk the plane index comes before the name, and the plane's coefficients follow the
    // colour. The name is empty and has a 2-byte length, unlike the 4-byte length of the newer
    // chunks.
    old402.I32(0).U16(0);
    Picked(old402, 4, 0x10000, 1, true).U8(1).U32(0).Raw(Coefficients(0, 1, 0, -2));
    ByteBuilder segment;
    segment.WString(U"S").I32(0).U8(1).U8(0).U32(0).U8(0);
    ByteBuilder planes;
    // Index 7 lies beyond the single plane and must leave the first reference null without failing
    // the load. Index 0 resolves. Both sets of coefficients are present either way.
    planes.WString(U"PP").U8(1).U8(1).U32(0).I32(7).Raw(Coefficients(1, 0, 0, 0)).I32(0).Raw(Coefficients(0, 0, 1, 9));
    // A tooth chunk is the tooth key followed by the same body as a point-to-point chunk of the
    // list.
    const auto tooth = [](uint32_t key, const std::u32string& name) {
        return ByteBuilder().U32(key).Raw(PickedBody(name, 2));
    };
    ByteBuilder chunks;
    chunks.Chunk(0x511, plane)
        .Chunk(0x400, old400)
        .Chunk(0x401, old401)
        .Chunk(0x402, old402)
        .Chunk(0x410, PickedBody(U"neu", 2))
        .Chunk(0x490, segment)
        .Chunk(0x480, planes)
        .Chunk(0x440, tooth(5, U"first"))
        .Chunk(0x440, tooth(5, U"second"))
        .Chunk(0x440, tooth(20, U"lower"))
        .Chunk(0x440, tooth(110, U"other"))
        .Chunk(0x1B20, ByteBuilder().U32(30).Raw(PickedBody(U"line", 3)))
        .Chunk(0x450, ByteBuilder().U32(53).U32(49).Raw(PickedBody(U"ptp", 1, false)))
        .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithEmptyModel(chunks));
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(6u, model.measurements.size());
    const auto* o = As<PointToPointMeasurement>(model.measurements[0]);
    ASSERT_NE(nullptr, o);
    EXPECT_EQ(L"ab", o->data.name); // up to the first zero byte
    EXPECT_EQ(1, o->GetProjectionMode());
    EXPECT_FALSE(o->data.unavailable);
    EXPECT_TRUE(o->data.picked[1]);
    EXPECT_EQ(3, o->data.points[1].faceIndex);
    EXPECT_FLOAT_EQ(1.0f, o->data.color.r);
    EXPECT_FLOAT_EQ(1.0f, o->data.color.a);
    EXPECT_FLOAT_EQ(0.0f, o->data.color.g);
    const auto* angle = As<AngleMeasurement>(model.measurements[1]);
    ASSERT_NE(nullptr, angle);
    EXPECT_FALSE(angle->data.picked[0]); // the constructor's picked first point is overwritten
    EXPECT_TRUE(angle->data.picked[1]);
    EXPECT_FALSE(angle->data.visible);
    const auto* toPlane = As<PointToPlaneMeasurement>(model.measurements[2]);
    ASSERT_NE(nullptr, toPlane);
    EXPECT_EQ(model.customPlanes[0], toPlane->plane.Get());
    EXPECT_DOUBLE_EQ(-2, toPlane->ownPlane.d);
    EXPECT_TRUE(toPlane->ownPlane.normal == Point(0, 1, 0));
    const auto* fresh = As<PointToPointMeasurement>(model.measurements[3]);
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->data.unavailable);
    EXPECT_TRUE(fresh->data.picked[0]);
    EXPECT_FALSE(fresh->data.picked[1]);
    const auto* s = As<SegmentMeasurement>(model.measurements[4]);
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->data.points.empty());
    EXPECT_EQ(1, s->GetProjectionMode());
    const auto* pp = As<PlaneToPlaneMeasurement>(model.measurements[5]);
    ASSERT_NE(nullptr, pp);
    EXPECT_EQ(nullptr, pp->planes[0].Get()); // 7 names no plane
    EXPECT_EQ(model.customPlanes[0], pp->planes[1].Get());
    EXPECT_DOUBLE_EQ(9, pp->planeCopies[1].d);
    EXPECT_TRUE(pp->data.unavailable);

    // Projection mode from the key; the later chunk of a key wins.
    struct KeyCase
    {
        int32_t key;
        const wchar_t* name;
        int32_t mode;
    };
    // The file stores no projection mode in these chunks; it follows from the key, 5 giving 2
    // while 20 and 110 give 3. Key 5 was laid twice, and the name "second" shows that the later
    // chunk replaced the earlier one.
    for (const KeyCase& c : {KeyCase{5, L"second", 2}, KeyCase{20, L"lower", 3}, KeyCase{110, L"other", 3}}) {
        SCOPED_TRACE(c.key);
        const auto* m = As<PointToPointMeasurement>(model.toothMeasurements.at(c.key));
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(c.name, m->data.name);
        EXPECT_EQ(c.mode, m->GetProjectionMode());
    }
    const auto* line = As<PointToLineMeasurement>(model.toothMeasurements.at(30));
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(3, line->GetProjectionMode());
    EXPECT_TRUE(line->data.picked[2]);
    const auto* ptp = As<PointToPTPMeasurement>(model.toothMeasurements.at(53));
    ASSERT_NE(nullptr, ptp);
    EXPECT_EQ(49u, ptp->referenceKey);
    EXPECT_FALSE(ptp->data.unavailable);

    // The written form of a point-to-point measurement is the hand-laid one.
    // Its length counts the character beyond the plane as two UTF-16 units.
    const ByteBuilder beyond = PickedBody(U"neu \U0001F9B7", 2);
    // The id and the length are written directly because the length differs from the bytes that
    // follow. The name has five characters, so the body takes 4 + 20 + 42 + 6 = 72 bytes, but the
    // length field says 76.
    std::unique_ptr<Study> again =
        Load(WithEmptyModel(ByteBuilder().U32(0x410).U32(static_cast<uint32_t>(beyond.Size() + 4)).Raw(beyond)));
    const std::string saved = Save(*again, "saved.qzt");
    ASSERT_EQ(1u, Payloads(saved, 0x410).size());
    EXPECT_EQ(beyond.Str(), Payloads(saved, 0x410)[0]);
}

// Each case damages one field of a chunk. Loading must log the message of that field exactly once
// and must not reserve memory for a size that the file merely claims.
TEST_F(StudyMeasurementsTest, BrokenChunksFailWithTheirFieldAndBoundedMemory)
{
    // This body is 56 bytes long. The colour case drops its last byte. The tooth case keeps 49:
    // the name (8), the first point (21) and the second without its picked flag (20).
    const ByteBuilder p2p = PickedBody(U"x", 2);
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    // The number in each message tells which read failed, so a case must end inside or right
    // before that field. For the overjet, 4 + 63 + 1 bytes are the empty name, three points and
    // the visible flag, leaving the unavailable flag as the first missing byte. A change in the
    // order of the fields means recomputing these prefixes.
    const Case cases[] = {
        {"name beyond the chunk", ByteBuilder().Chunk(0x410, ByteBuilder().U32(0x3FFFFFFFu)),
         "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(1-2)"},
        {"colour cut", ByteBuilder().Chunk(0x410, ByteBuilder().Raw(p2p.Prefix(p2p.Size() - 1))),
         "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(8)"},
        {"the next chunk is not read as the colour",
         ByteBuilder().Chunk(0x420, ByteBuilder().Raw(PickedBody(U"x", 3).Prefix(PickedBody(U"x", 3).Size() - 4)))
             .Chunk(0x202, ByteBuilder().U32(1)),
         "Study::LoadChunkANGLE_MEASUREMENT read error(8)"},
        {"unavailable flag cut", ByteBuilder().Chunk(0x460, ByteBuilder().Raw(PickedBody(U"", 3).Prefix(4 + 63 + 1))),
         "Study::LoadChunkOVERJET_MEASUREMENT read error(7.1)"},
        {"face index cut", ByteBuilder().Chunk(0x470, ByteBuilder().WString(U"").Point(1, 1, 1).I32(0)),
         "Study::LoadChunkOVERBITE_MEASUREMENT read error(5)"},
        {"plane reference cut", ByteBuilder().Chunk(0x430, ByteBuilder().U16(0)),
         "Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT read error(0)"},
        {"last coefficient cut",
         ByteBuilder().Chunk(0x430, ByteBuilder().I32(-1).Raw(PickedBody(U"", 1)).F64(0).F64(0).F64(1)),
         "Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT read error(12)"},
        {"old name longer than the chunk", ByteBuilder().Chunk(0x402, ByteBuilder().I32(0).U16(500).Raw("ab")),
         "Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT_OLD read error(2)"},
        {"old visible flag missing",
         ByteBuilder().Chunk(0x400, ByteBuilder().U16(0).Raw(PickedBody(U"", 2).Str().substr(4, 42))),
         "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT_OLD read error(7)"},
        {"second plane copy cut",
         ByteBuilder().Chunk(0x480, ByteBuilder().WString(U"").U8(1).U8(0).U32(0).I32(-1).Raw(Coefficients(1, 0, 0, 0))
                                        .I32(-1).Raw(Coefficients(1, 0, 0, 0).Prefix(31))),
         "Study::LoadChunkPLANE_TO_PLANE_MEASUREMENT read error(14)"},
        {"hostile segment count", ByteBuilder().Chunk(0x490, ByteBuilder().WString(U"").I32(0x7FFFFFFF).U8(1)),
         "Study::LoadChunkSEGMENT_MEASUREMENT read error(SizeOfPoints)"},
        {"area point cut", ByteBuilder().Chunk(0x4A0, ByteBuilder().WString(U"").I32(2).Raw(PickedBody(U"", 1).Str().substr(4, 21)).Point(0, 0, 0)),
         "Study::LoadChunkSEGMENT_AREA_MEASUREMENT read error(SizeOfPoints)"},
        {"finished flag missing", ByteBuilder().Chunk(0x490, ByteBuilder().WString(U"").I32(0).U8(1).U8(0).U32(0)),
         "Study::LoadChunkSEGMENT_MEASUREMENT read error( AllFinish )"},
        {"tooth key cut", ByteBuilder().Chunk(0x1B20, ByteBuilder().U16(5)), "Study::LoadChunkTOOTH_MEASUREMENT read error(0)"},
        {"reference key cut", ByteBuilder().Chunk(0x450, ByteBuilder().U32(52)),
         "Study::LoadChunkPOINT_TO_PTP_TOOTH_MEASUREMENT read error(0)"},
        {"tooth picked flag cut", ByteBuilder().Chunk(0x440, ByteBuilder().U32(1).Raw(p2p.Prefix(4 + 4 + 21 + 20))),
         "Study::LoadChunkTOOTH_MEASUREMENT read error(6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        // A complete chunk follows the damaged one, so the file itself still has bytes left. A
        // reader that ran past the end of its chunk would take those bytes as the missing field
        // and report nothing.
        const std::string file = WithEmptyModel(c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // The limit is 1 MiB for any single allocation. A name of 0x3FFFFFFF characters at 4 bytes
        // each would ask for almost 4 GiB, so the claimed counts have to be checked against the
        // chunk before memory is reserved.
        EXPECT_LE(largest, 1u << 20);
        // The log was cleared for this case, so the count of one belongs to this load alone; a
        // message repeated by a caller would fail it too.
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
