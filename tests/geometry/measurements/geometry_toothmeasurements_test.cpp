// Tooth measurements made by their key, the PAR segments between tooth
// widths, the projection planes and the sections through overbite and
// overjet measurements.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Measurements::PointToPointMeasurement;
namespace Measurements = Vreo::Measurements;

namespace {

// Keeps the camera and jaws the document asks the views for.
class TurningDocument : public Vreo::Geometry::Geometry
{
public:
    TurningDocument() : Geometry(nullptr) {}
    // Records the angles and the zoom without passing the call on to the base class, so a test can
    // tell how often the view was turned and needs no real view.
    void SetViewCamera(const Point&, const Point& angles, float zoom, Vreo::History::HistorySet*) override
    {
        cameras.push_back(angles);
        lastZoom = zoom;
    }
    void SetJawsVisibility(bool upper, bool lower, Vreo::History::HistorySet*) override
    {
        jaws.push_back({upper, lower});
    }
    std::vector<Point> cameras;
    std::vector<std::pair<bool, bool>> jaws;
    float lastZoom = 0.0f;
};

class ToothMeasurementsTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override
    {
        // The settings are one shared instance. Switching the option off here keeps a test that
        // failed halfway from leaving segment creation on for the tests after it.
        Vreo::ApplicationSettings::Settings::GetInstance()->CreateParIndexSegments = false;
        // TearDown runs before the fixture's members are destroyed, so the undo steps are released
        // while the document they refer to still exists.
        DocumentTest::ResetHistory();
    }

    // The mesh has to be filled first, because the normals and the bounding box are both worked
    // out from it.
    GeometryObject* AddCube(int32_t code, const Point& origin, float size = 1.0f)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        MeshFixtures::FillObject(*object, MeshFixtures::Cube(size, origin));
        object->CalculateNormals();
        object->ResetBoundBox();
        return object;
    }

    static GeometryObjectPoint On(int32_t code, const Point& p)
    {
        GeometryObjectPoint point;
        point.point = p;
        point.objectType = code;
        return point;
    }

    // Deletes the measurement under the key, if any (the map owns it).
    void RemoveToothMeasurement(int32_t key)
    {
        // Looked up with find, since operator[] would add a null entry for a missing key and upset
        // the tests that count the map.
        const auto found = document.toothMeasurements.find(key);
        if (found == document.toothMeasurements.end())
            return;
        // Erasing the entry frees just the pointer, so the measurement is deleted first. An undo
        // step may still refer to it, which is why the tests that replace measurements reset the
        // history before coming here.
        delete found->second;
        document.toothMeasurements.erase(found);
    }

    // A width of both points under the key, in place of the one there.
    PointToPointMeasurement* AddWidth(int32_t key, const GeometryObjectPoint& a, const GeometryObjectPoint& b)
    {
        RemoveToothMeasurement(key);
        auto* width = new PointToPointMeasurement(&document, 2);
        width->data.points[0] = a;
        width->data.points[1] = b;
        // The points count as measured only with these flags set; without them the width would be
        // treated as empty and give no segment.
        width->data.picked[0] = width->data.picked[1] = true;
        document.toothMeasurements[key] = width;
        return width;
    }

    TurningDocument document;
};

TEST_F(ToothMeasurementsTest, EachKeyMakesItsKindOnFirstUse)
{
    enum Kind { kPointToPoint, kPointToLine, kPointToPTP, kReferencePoint, kNone };
    struct Case
    {
        int32_t key;
        Kind kind;
        // The projection mode, which is 2 for the upper and 3 for the lower jaw, or for
        // kPointToPTP the key of the measurement it refers to.
        int32_t modeOrReference;
    };
    // Keys 52 and 53 refer to keys 50 and 49, so the order is crossed and not simply two less in
    // both cases.
    const Case cases[] = {
        {0, kPointToPoint, 2},    // tooth 11, upper
        {16, kPointToPoint, 3},   // tooth 31, lower
        {80, kPointToPoint, 0},   // neither jaw
        {54, kPointToPoint, 2},   {75, kPointToPoint, 3},   {52, kPointToPTP, 50},    {53, kPointToPTP, 49},
        {108, kPointToPoint, 3},  {113, kPointToPoint, 3},  {111, kPointToLine, 3},   {116, kPointToLine, 3},
        {120, kPointToPoint, 2},  {123, kPointToPoint, 3},  {126, kReferencePoint, 2}, {127, kReferencePoint, 3},
        {128, kPointToPoint, 2},  {129, kPointToPoint, 2}, // placeholders: no bracket records
    };
    for (const Case& c : cases) {
        // The map starts empty, so this first request has to make the measurement; the second
        // request below must return the same pointer instead of another object.
        Measurements::Measurement* made = document.GetToothMeasurement(c.key);
        if (c.kind == kNone) {
            EXPECT_EQ(nullptr, made) << c.key;
            EXPECT_EQ(0u, document.toothMeasurements.count(c.key)) << c.key;
            continue;
        }
        ASSERT_NE(nullptr, made) << c.key;
        EXPECT_EQ(&document, made->GetOwner()) << c.key;
        EXPECT_EQ(made, document.GetToothMeasurement(c.key)) << "the same one again, " << c.key;
        // No case expects -1, so it remains, and fails the comparison below, when the measurement
        // is of another type than the case names.
        int32_t got = -1;
        if (auto* p = dynamic_cast<PointToPointMeasurement*>(made); p != nullptr && c.kind == kPointToPoint)
            got = p->GetProjectionMode();
        if (auto* l = dynamic_cast<Measurements::PointToLineMeasurement*>(made); l != nullptr && c.kind == kPointToLine)
            got = l->GetProjectionMode();
        if (auto* t = dynamic_cast<Measurements::PointToPTPMeasurement*>(made); t != nullptr && c.kind == kPointToPTP)
            got = static_cast<int32_t>(t->referenceKey);
        if (auto* r = dynamic_cast<Measurements::ReferencePointMeasurement*>(made);
            r != nullptr && c.kind == kReferencePoint)
            got = r->GetProjectionMode();
        EXPECT_EQ(c.modeOrReference, got) << "kind or mode of key " << c.key;
    }
}

TEST_F(ToothMeasurementsTest, ParSegmentsTakeTheClosestEndsOfTheNeighbouringWidths)
{
    // Teeth 15 and 16 (indices 4 and 5) side by side along x: segment 54.
    AddCube(0x0F00, Point(0, 0, 0), 8.0f);
    AddCube(0x1000, Point(10, 0, 0), 8.0f);
    struct Case
    {
        const char* name;
        Point a0, a1, b0, b1;
        int expectedA, expectedB; // which end of each width
    };
    // In the first case the gaps are 10.5 for a0 b0, 17 for a0 b1, 2.5 for a1 b0 and 9 for a1 b1,
    // so a1 and b0 are joined. In the tie all four pairs are the same distance apart, about 2.06.
    const Case cases[] = {
        {"a1 and b0", Point(0, 0, 0), Point(8, 0, 0), Point(10.5f, 0, 0), Point(17, 0, 0), 1, 0},
        {"a0 and b1", Point(7, 0, 0), Point(1, 0, 0), Point(17, 0, 0), Point(10, 0, 0), 0, 1},
        // Equal distances: the earlier pair in (a0 b0, a0 b1, a1 b0, a1 b1) wins.
        {"tie", Point(8, 0, 0), Point(8, 1, 0), Point(10, 0.5f, 0), Point(10, 0.5f, 0), 0, 0},
    };
    Vreo::ApplicationSettings::Settings::GetInstance()->CreateParIndexSegments = true;
    for (const Case& c : cases) {
        // The last case's undo step refers to its measurements.
        DocumentTest::ResetHistory();
        // A segment that is already filled is not calculated again, so the one from the previous
        // case has to go before new widths can show in it.
        RemoveToothMeasurement(54);
        AddWidth(4, On(0x0F00, c.a0), On(0x0F00, c.a1));
        AddWidth(5, On(0x1000, c.b0), On(0x1000, c.b1));
        // Made with new and handed to the history by AddSet; the test does not delete it.
        auto* set = new Vreo::History::HistorySet();
        document.CalculateParIndexSegmentsFromTeethMeasurements(set);
        HistoryManager::Instance().AddSet(set);
        // The batch call fills the segment from the widths under keys 4 and 5.
        auto* segment = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements[54]);
        ASSERT_NE(nullptr, segment) << c.name;
        EXPECT_EQ(2, segment->GetProjectionMode()) << "upper key";
        ASSERT_TRUE(segment->data.picked[0] && segment->data.picked[1]) << c.name;
        const Point expectedA = c.expectedA == 0 ? c.a0 : c.a1;
        const Point expectedB = c.expectedB == 0 ? c.b0 : c.b1;
        // The end is taken over exactly, not approximately, together with the code of the object
        // it was picked on.
        EXPECT_TRUE(segment->data.points[0].point == expectedA) << c.name;
        EXPECT_EQ(0x0F00, segment->data.points[0].objectType) << "follows tooth a";
        EXPECT_TRUE(segment->data.points[1].point == expectedB) << c.name;
        EXPECT_EQ(0x1000, segment->data.points[1].objectType) << "follows tooth b";

        // A filled segment is left alone; one Undo empties it again.
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        // Passing no set would let the call record a step of its own, so an unchanged undo count
        // shows that it stopped at the filled segment.
        document.CalculateParIndexSegmentFromTeethMeasurements(4, 5, 54, nullptr);
        EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount()) << c.name;
        HistoryManager::Instance().Undo();
        // Undo takes back the picked points but leaves the measurement in the map, so the pointer
        // is still valid here.
        EXPECT_FALSE(segment->data.picked[0] || segment->data.picked[1]) << c.name;
    }
    // Every other segment is made but stays empty without its widths.
    EXPECT_EQ(2u + 22u, document.toothMeasurements.size());
    auto* unmeasured = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements[70]);
    ASSERT_NE(nullptr, unmeasured);
    EXPECT_EQ(3, unmeasured->GetProjectionMode()) << "lower key";
    EXPECT_FALSE(unmeasured->data.picked[0]);

    // Off: nothing is made.
    Vreo::ApplicationSettings::Settings::GetInstance()->CreateParIndexSegments = false;
    DocumentTest::ResetHistory();
    // Segment 54 still exists from the loop above, so it is removed to let the last check see
    // whether a new one is made.
    RemoveToothMeasurement(54);
    document.CalculateParIndexSegmentsFromTeethMeasurements(nullptr);
    // Asked with count, because operator[] would itself create the entry whose absence is tested.
    EXPECT_EQ(0u, document.toothMeasurements.count(54));
}

// The stored width points decide the contact, wherever their objects are and
// whether or not they are still there.
TEST_F(ToothMeasurementsTest, ParSegmentsJoinTheStoredPointsOfMovedAndRemovedTeeth)
{
    Vreo::ApplicationSettings::Settings::GetInstance()->CreateParIndexSegments = true;
    // Stored, a1 and b0 are the closest ends; moved 20 mm towards -x, tooth
    // 16's b1 lies nearest to a0 in the model.
    const Point a0(0, 0, 0), a1(8, 0, 0), b0(10.5f, 0, 0), b1(17, 0, 0);
    AddCube(0x0F00, Point(0, 0, 0), 8.0f);
    GeometryObject* moved = AddCube(0x1000, Point(10, 0, 0), 8.0f);
    Vreo::Math::Matrix shift;
    shift.Translate(-20.0f, 0.0f, 0.0f);
    // The matrix moves the object alone; the width points added below keep their stored
    // coordinates.
    moved->SetMatrix(shift);
    struct Case
    {
        const char* name;
        int32_t codeA, codeB;
    };
    const Case cases[] = {
        {"tooth 16 moved", 0x0F00, 0x1000},
        {"picked on objects no longer there", 0x0E00, 0x0D00},
    };
    for (const Case& c : cases) {
        DocumentTest::ResetHistory();
        RemoveToothMeasurement(54);
        AddWidth(4, On(c.codeA, a0), On(c.codeA, a1));
        AddWidth(5, On(c.codeB, b0), On(c.codeB, b1));
        auto* set = new Vreo::History::HistorySet();
        document.CalculateParIndexSegmentFromTeethMeasurements(4, 5, 54, set);
        HistoryManager::Instance().AddSet(set);
        auto* segment = dynamic_cast<PointToPointMeasurement*>(document.toothMeasurements[54]);
        ASSERT_NE(nullptr, segment) << c.name;
        ASSERT_TRUE(segment->data.picked[0] && segment->data.picked[1]) << c.name;
        EXPECT_TRUE(segment->data.points[0].point == a1) << c.name;
        // The code is copied from the width even when it names no object in the document.
        EXPECT_EQ(c.codeA, segment->data.points[0].objectType) << c.name;
        EXPECT_TRUE(segment->data.points[1].point == b0) << c.name;
        EXPECT_EQ(c.codeB, segment->data.points[1].objectType) << c.name;
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.name;
        HistoryManager::Instance().Undo();
        EXPECT_FALSE(segment->data.picked[0] || segment->data.picked[1]) << c.name;
    }
}

// Without a set of the caller the pairs are bound in one undo step of their own.
TEST_F(ToothMeasurementsTest, NeighbourPairsAreBoundInOneUndoStep)
{
    GeometryObjectPoint a = On(0x10000, Point(1, 2, 3));
    // Face indices other than 0 are given on purpose, so that their reset on binding can be seen.
    a.faceIndex = 7;
    GeometryObjectPoint b = On(0x10000, Point(4, 5, 6));
    b.faceIndex = 8;
    PointToPointMeasurement* across = AddWidth(70, a, b); // 41 and 31
    PointToPointMeasurement* cross = AddWidth(122, a, b); // 16 and 26
    PointToPointMeasurement* width = AddWidth(9, a, b);   // no pair key
    // Gathers what binding changes, the object code and the face index of both points, so that one
    // comparison covers a whole measurement.
    const auto objects = [](const PointToPointMeasurement* m) {
        return std::vector<int32_t>{m->data.points[0].objectType, m->data.points[0].faceIndex,
                                    m->data.points[1].objectType, m->data.points[1].faceIndex};
    };
    const std::vector<int32_t> stored{0x10000, 7, 0x10000, 8};

    document.InitNeighbourTeethPairs(nullptr);
    // Lower teeth add 256 to their number before the shift, so 41 becomes (41 + 256) << 8 =
    // 0x12900, while the upper tooth 16 becomes 0x1000. The face index goes back to 0 with the new
    // object.
    EXPECT_EQ((std::vector<int32_t>{(41 + 256) << 8, 0, (31 + 256) << 8, 0}), objects(across));
    EXPECT_EQ((std::vector<int32_t>{16 << 8, 0, 26 << 8, 0}), objects(cross));
    // Key 9 names no pair of neighbours, so its points keep their object and face.
    EXPECT_EQ(stored, objects(width));
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // Bound already: a second binding changes nothing and records nothing.
    document.InitNeighbourTeethPairs(nullptr);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "a step that changed nothing";
    Vreo::History::HistorySet unchanged;
    document.InitNeighbourTeethPairs(&unchanged);
    EXPECT_TRUE(unchanged.IsEmpty());
    HistoryManager::Instance().Undo();
    // Both pairs return with a single Undo, so they were bound in the same step.
    EXPECT_EQ(stored, objects(across));
    EXPECT_EQ(stored, objects(cross));

    // Into the caller's set: nothing reaches the history.
    HistoryManager::Instance().Clear();
    Vreo::History::HistorySet set;
    document.InitNeighbourTeethPairs(&set);
    EXPECT_EQ(16 << 8, cross->data.points[0].objectType);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(ToothMeasurementsTest, ProjectionPlanesAreMarkedInOneUndoStep)
{
    for (int i = 0; i < 3; ++i)
        document.customPlanes.push_back(new Measurements::CustomPlane());
    // Marks plane 1 as the third plane beforehand, so the first case also has to remove a mark and
    // not just set new ones.
    document.customPlanes[1]->data.projection[2] = 1;
    // Packs the three marks of a plane into decimal digits, the first mark in the hundreds: 10
    // means second plane only, and 110 means first and second at once.
    const auto marks = [this]() {
        std::vector<int> got;
        for (const Measurements::CustomPlane* plane : document.customPlanes)
            got.push_back(plane->data.projection[0] * 100 + plane->data.projection[1] * 10 + plane->data.projection[2]);
        return got;
    };
    struct Case
    {
        int32_t first, second, third;
        std::vector<int> expected;
        size_t newSteps;
    };
    // The cases build on one another, as the document is not reset between them. The second
    // repeats the first and so must find nothing to change. In the last, plane 2 takes two marks,
    // and index 7 lies past the three planes.
    const Case cases[] = {
        {0, 2, -1, {100, 0, 10}, 1},
        {0, 2, -1, {100, 0, 10}, 0}, // unchanged: no step
        {2, 2, 7, {0, 0, 110}, 1},   // past the list clears the third mark
    };
    for (const Case& c : cases) {
        const std::vector<int> before = marks();
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        document.SetProjectionPlanes(c.first, c.second, c.third);
        EXPECT_EQ(c.expected, marks());
        EXPECT_EQ(steps + c.newSteps, HistoryManager::Instance().GetUndoCount());
        // Without a step of its own there is nothing to take back here; an Undo would remove the
        // step of the case before.
        if (c.newSteps == 0)
            continue;
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, marks()) << "one Undo restores every mark";
        // Besides being checked itself, Redo restores the state that the next case starts from.
        HistoryManager::Instance().Redo();
        EXPECT_EQ(c.expected, marks());
    }
    EXPECT_EQ(document.customPlanes[2], document.GetFirstProjectionPlane());
    EXPECT_EQ(nullptr, document.GetThirdProjectionPlane());
}

TEST_F(ToothMeasurementsTest, OverbiteAndOverjetSectionsCutAtTheirFirstPoint)
{
    // The cube reaches from 0 to 4 along x, so the cuts at x = 1, 2 and 3 all pass through its
    // inside.
    GeometryObject* jaw = AddCube(0x0100, Point(0, 0, 0), 4.0f);
    // A plain distance at index 0 shifts the others, so that the number of an overbite and its
    // index in the list differ: overbite 0 is at index 2, overbite 1 at index 3 and overjet 0 at
    // index 1.
    document.measurements.push_back(new PointToPointMeasurement(&document, 0));
    document.measurements.push_back(new Measurements::OverjetMeasurement(&document, L"Overjet", On(0x0100, Point(3, 1, 1))));
    document.measurements.push_back(new Measurements::OverbiteMeasurement(&document, L"Overbite", On(0x0100, Point(1, 1, 1))));
    document.measurements.push_back(new Measurements::OverbiteMeasurement(&document, L"Second", On(0x0100, Point(2, 1, 1))));
    enum Way { kNthOverbite, kNthOverjet, kSelected };
    struct Case
    {
        Way way;
        int n; // kSelected: the index of the selected measurement
        int32_t selected; // -1: nothing happens
        float cutX;
    };
    // The cases with -1 ask for a third overbite, a second overjet, the plain distance at index 0
    // and an index past the list. None of them has a section to show.
    const Case cases[] = {
        {kNthOverbite, 0, 2, 1.0f}, {kNthOverbite, 1, 3, 2.0f}, {kNthOverjet, 0, 1, 3.0f},
        {kNthOverbite, 2, -1, 0.0f}, {kNthOverjet, 1, -1, 0.0f}, {kSelected, 3, 3, 2.0f},
        {kSelected, 1, 1, 3.0f},     {kSelected, 0, -1, 0.0f},   {kSelected, 7, -1, 0.0f},
    };
    for (const Case& c : cases) {
        // Written straight into the parameters, so the choice of the starting selection adds no
        // undo step to the count taken next.
        document.parameters.selectedMeasurement = c.way == kSelected ? c.n : 0;
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        document.cameras.clear();
        if (c.way == kNthOverbite)
            document.ShowOverbiteSection(c.n);
        else if (c.way == kNthOverjet)
            document.ShowOverjetSection(c.n);
        else
            document.ShowMeasurementSection();
        if (c.selected < 0) {
            EXPECT_EQ(steps, HistoryManager::Instance().GetUndoCount());
            EXPECT_TRUE(document.cameras.empty());
            continue;
        }
        // Selection, camera, jaws and cut belong together, so a single Undo has to cover them all.
        EXPECT_EQ(steps + 1, HistoryManager::Instance().GetUndoCount()) << "one step";
        EXPECT_EQ(c.selected, document.parameters.selectedMeasurement);
        ASSERT_EQ(1u, document.cameras.size());
        EXPECT_TRUE(document.cameras[0] == Point(90, 180, -90));
        EXPECT_FLOAT_EQ(0.6f, document.lastZoom);
        EXPECT_EQ(std::make_pair(true, true), document.jaws.back());
        // The listed part lies on the positive side of x = cut, alone.
        GeometryObject* part = document.objects[0];
        ASSERT_NE(jaw, part);
        EXPECT_EQ(jaw, part->GetCutSource());
        EXPECT_TRUE(document.parameters.sectionPlanes.empty()) << "no section plane kept";
        EXPECT_TRUE(document.sectionCapFillers.empty());
        // The box has to be worked out from the cut mesh before it is read.
        part->ResetBoundBox();
        const Point low = part->GetBoundBox().min;
        const Point high = part->GetBoundBox().max;
        // The uncut cube has its sides at 0 and 4, so a side at 1, 2 or 3 can come only from the
        // cut.
        EXPECT_TRUE(std::abs(low.x - c.cutX) < 1e-4f || std::abs(high.x - c.cutX) < 1e-4f) << c.cutX;
    }
    // Each section reset the one before; undoing them all brings the jaw back whole.
    while (HistoryManager::Instance().GetUndoCount() > 0)
        HistoryManager::Instance().Undo();
    // One object left means that no cut part stays behind in the list once the sections are
    // undone.
    ASSERT_EQ(1u, document.objects.size());
    EXPECT_EQ(jaw, document.objects[0]);
    EXPECT_EQ(0, document.parameters.selectedMeasurement);
}

TEST_F(ToothMeasurementsTest, SectionByPointsNeedsASetAndSendsNothing)
{
    GeometryObject* jaw = AddCube(0x0100, Point(0, 0, 0), 2.0f);
    DocumentTest::RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    // The three points span the plane x = 1, which halves the 2 mm cube. Without a set the call
    // must leave the jaw in place.
    document.SectionByPoints(Point(1, 0, 0), Point(1, 1, 0), Point(1, 0, 1), nullptr);
    EXPECT_EQ(jaw, document.objects[0]);
    auto* set = new Vreo::History::HistorySet();
    // Drops whatever was received up to here, so that the list shows the calls of the next section
    // alone.
    observer.calls.clear();
    document.SectionByPoints(Point(1, 0, 0), Point(1, 1, 0), Point(1, 0, 1), set);
    EXPECT_TRUE(observer.calls.empty()) << "nothing sent";
    ASSERT_EQ(1u, document.objects.size());
    EXPECT_EQ(jaw, document.objects[0]->GetCutSource());
    // The caller hands the finished set over itself, and undoing it puts the uncut jaw back into
    // the list.
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(jaw, document.objects[0]);
    // The observer is local to this test while the document belongs to the fixture and lives
    // longer, so it has to be taken off before it is destroyed.
    document.RemoveObserver(&observer);
}

} // namespace
