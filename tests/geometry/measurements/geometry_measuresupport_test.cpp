// What the measurement tools ask of the model document: the view turned to a
// tooth measurement, selection steps, guide line removal, the stepping order,
// the suspicious superimposition points and the symmetry axis ends.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/informationbox.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

using namespace DocumentTest;
using ObjectTestSupport::SetCube;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

// Keeps the camera and jaws the document asks the views for.
class TurningDocument : public Vreo::Geometry::Geometry
{
public:
    TurningDocument() : Geometry(nullptr) {}
    // The override notes the request and does not call the base class, so no view is needed. One
    // entry is pushed per call, which lets a test count the camera moves as well as read their
    // angles.
    void SetViewCamera(const Point& centre, const Point& angles, float zoom, Vreo::History::HistorySet*) override
    {
        cameras.push_back(angles);
        lastCentre = centre;
        lastZoom = zoom;
    }
    void SetJawsVisibility(bool upper, bool lower, Vreo::History::HistorySet*) override
    {
        jaws.push_back({upper, lower});
    }
    std::vector<Point> cameras;
    std::vector<std::pair<bool, bool>> jaws;
    // Starts away from zero, so the later check for x = 0 passes only once SetViewCamera has
    // really written the centre.
    Point lastCentre{1, 1, 1};
    float lastZoom = 0.0f;
};

// The history is one instance shared by the whole program, so steps left behind by one test would
// be counted by the next. That is why it is emptied both before and after a test body.
class MeasureSupportTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override
    {
        // The handler set by the suspicious points test captures a local list by reference.
        // TearDown also runs after a failed assertion, so the handler is dropped however that test
        // ends.
        Vreo::Geometry::SetInformationHandler(nullptr);
        ResetHistory();
    }
};

TEST_F(MeasureSupportTest, ToothMeasurementTurnsTheViewToTheToothAndShowsItsJaw)
{
    struct Case
    {
        int32_t key;
        bool turned;
        Point angles;
        bool upper, lower;
    };
    // The z angles of the single teeth fit steps of 15 degrees within a block of eight keys: key 5
    // gives 180 - 5 * 15 = 105, and key 9, the second key of the next block, turns the other way
    // to 180 + 15 = 195. Upper teeth are seen from x = -30 and lower teeth from x = 210.
    const Case cases[] = {
        {5, true, Point(-30, 0, 105), true, false},   // tooth 16
        {29, true, Point(210, 0, 105), false, true},  // tooth 46
        {0, true, Point(-30, 0, 180), true, false},
        {9, true, Point(-30, 0, 195), true, false},
        {34, true, Point(-30, 0, 172.5f), true, false},
        {40, true, Point(210, 0, 187.5f), false, true},
        {44, true, Point(-30, 0, 142.5f), true, false},
        {47, true, Point(210, 0, 142.5f), false, true},
        {60, true, Point(0, 0, 180), true, false},
        {70, true, Point(180, 0, 180), false, true},
        {79, true, Point(-70, 0, 135), true, false},
        {100, true, Point(250, 0, 180), false, true},
        {113, true, Point(-90, 0, 180), true, false},
        {127, true, Point(-90, 0, 180), false, true},
        {134, true, Point(180, 0, 180), false, true},
        {135, false, Point(), false, false}, // no row: camera left, no jaw shown
    };
    for (const Case& c : cases) {
        // The undo count is expected to be exactly 1 below, so the steps of the previous key have
        // to go first.
        ResetHistory();
        TurningDocument document;
        // The three point lists are filled beforehand, because lists that were empty from the
        // start could not show that selecting a tooth measurement clears them.
        document.parameters.pickedPoints = {Point(1, 2, 3)};
        document.parameters.polygonPoints = {Point(1, 2, 3)};
        document.parameters.firstSuperimpositionPoints.resize(2);
        // With a null set the document has to open a step of its own, which the undo count checks
        // further down.
        document.SelectToothMeasurement(c.key, nullptr);
        EXPECT_EQ(c.turned ? 1u : 0u, document.cameras.size()) << c.key;
        // EXPECT_EQ does not stop the test, so the emptiness check keeps cameras[0] from being
        // read when the expected camera move did not come.
        if (c.turned && !document.cameras.empty()) {
            EXPECT_NEAR(c.angles.x, document.cameras[0].x, 1e-4f) << c.key;
            EXPECT_NEAR(c.angles.y, document.cameras[0].y, 1e-4f) << c.key;
            EXPECT_NEAR(c.angles.z, document.cameras[0].z, 1e-4f) << c.key;
            EXPECT_FLOAT_EQ(0.6f, document.lastZoom);
            EXPECT_EQ(0.0f, document.lastCentre.x);
        }
        // The jaw request is expected for key 135 too, with both jaws off; it is just the camera
        // that stays. ASSERT is used here since jaws[0] is read next.
        ASSERT_EQ(1u, document.jaws.size()) << c.key;
        EXPECT_EQ(std::make_pair(c.upper, c.lower), document.jaws[0]) << c.key;
        // The mode, the tool and the key are set even for key 135, which has no view.
        EXPECT_EQ(15, document.parameters.interactionMode);
        EXPECT_EQ(2, document.display.activeTool);
        EXPECT_EQ(c.key, document.parameters.toothMeasurementKind);
        EXPECT_TRUE(document.parameters.pickedPoints.empty());
        EXPECT_TRUE(document.parameters.polygonPoints.empty());
        EXPECT_TRUE(document.parameters.firstSuperimpositionPoints.empty());
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.key;
        // One undo brings back the mode, the key and the picked points.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(0, document.parameters.interactionMode);
        EXPECT_EQ(0, document.parameters.toothMeasurementKind);
        EXPECT_EQ(1u, document.parameters.pickedPoints.size());
    }

    // Into a given set: no step of its own.
    TurningDocument document;
    // Declared after the document and so destroyed before it, while the document whose changes it
    // holds still exists.
    Vreo::History::HistorySet set;
    ResetHistory();
    document.SelectToothMeasurement(5, &set);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(set.IsEmpty());
}

TEST_F(MeasureSupportTest, AnalysisPickingAndSegmentViewsTurnTheViewByJaw)
{
    struct Case
    {
        const char* name;
        // The tested calls take different arguments, so a case carries its call as a function and
        // all of them share the checks below.
        std::function<void(TurningDocument&)> run;
        int32_t mode;
        Point angles;
        std::pair<bool, bool> jaws;
    };
    const Case cases[] = {
        {"symmetry on the upper jaw", [](TurningDocument& d) { d.SetupAnalysePicking(nullptr, true); }, 16,
         Point(0, 0, 180), {true, false}},
        {"symmetry on the lower jaw",
         [](TurningDocument& d) {
             // The jaw comes from the state of the symmetry object, not from an argument, so it
             // has to be set before the call. The lower jaw is then seen from x = 180 with z = 0
             // in place of 180.
             d.symmetry->state.mandible = 1;
             d.SetupAnalysePicking(nullptr, true);
         },
         16, Point(180, 0, 0), {false, true}},
        {"segment 7", [](TurningDocument& d) { d.SetMeasuringSegment(7); }, 0, Point(90, 180, -90), {true, true}},
        {"segment 11", [](TurningDocument& d) { d.SetMeasuringSegment(11); }, 0, Point(90, 180, 90), {true, true}},
    };
    for (const Case& c : cases) {
        ResetHistory();
        TurningDocument document;
        // A mode other than the default 0 is set first. Otherwise the segment cases, which expect
        // 0, would pass even if SetMeasuringSegment left the mode alone.
        document.parameters.interactionMode = 3;
        c.run(document);
        EXPECT_EQ(c.mode, document.parameters.interactionMode) << c.name;
        ASSERT_EQ(1u, document.cameras.size()) << c.name;
        EXPECT_EQ(c.angles.x, document.cameras[0].x) << c.name;
        EXPECT_EQ(c.angles.z, document.cameras[0].z) << c.name;
        ASSERT_EQ(1u, document.jaws.size()) << c.name;
        EXPECT_EQ(c.jaws, document.jaws[0]) << c.name;
        // SetMeasuringSegment is given no set and SetupAnalysePicking a null one with the record
        // flag on; either way exactly one step must appear.
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.name;
    }

    // Neither a set nor the record flag: the mode changes, nothing is recorded.
    TurningDocument document;
    ResetHistory();
    document.SetupAnalysePicking(nullptr, false);
    EXPECT_EQ(16, document.parameters.interactionMode);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // A segment kind without a view does nothing.
    document.SetMeasuringSegment(8);
    // Segments 7 and 11 put the mode to 0, so the 16 left by the call before shows that kind 8
    // returned without touching it.
    EXPECT_EQ(16, document.parameters.interactionMode);
    document.SetMacroPickingMode(nullptr);
    EXPECT_EQ(24, document.parameters.interactionMode);
    // The history was empty before segment 8, so this single step belongs to the macro picking
    // mode.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(MeasureSupportTest, SelectionGuideLinesAndTheSteppingOrder)
{
    Vreo::Geometry::Geometry document(nullptr);
    for (int i = 0; i < 2; ++i)
        document.measurements.push_back(new Vreo::Measurements::PointToPointMeasurement(&document, 0));
    document.SetSelectedMeasurement(1);
    document.SetSelectedMeasurement(1);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "the same index twice is one step";
    EXPECT_EQ(document.measurements[1], document.GetSelectedMeasurement());
    // Index 2 equals the size of the list. The index is stored as given and not clamped; it is the
    // getter that checks the range and answers with null.
    document.SetSelectedMeasurement(2);
    EXPECT_EQ(nullptr, document.GetSelectedMeasurement()) << "past the list";
    HistoryManager::Instance().Undo();
    // The selection past the list was a step like any other, so undoing it returns to index 1.
    EXPECT_EQ(1, document.parameters.selectedMeasurement);
    document.SetSelectedCustomPlane(3);
    EXPECT_EQ(nullptr, document.GetSelectedCustomPlane());

    // Removing the second of three guide lines and undoing puts it back there.
    ResetHistory();
    // A second list of the same pointers in their first order, against which the document's list
    // is compared after removal, undo and redo.
    std::vector<Vreo::Measurements::GuideLine*> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(new Vreo::Measurements::GuideLine());
        document.guideLines.push_back(lines.back());
    }
    EXPECT_FALSE(document.RemoveGuideLine(3));
    EXPECT_FALSE(document.RemoveGuideLine(-1));
    EXPECT_TRUE(document.RemoveGuideLine(1));
    EXPECT_EQ((std::vector<Vreo::Measurements::GuideLine*>{lines[0], lines[2]}), document.guideLines);
    // Two lines remain, so index 2, which was valid before the removal, is now out of range.
    EXPECT_EQ(nullptr, document.GetGuideLine(2));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lines, document.guideLines);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(lines[2], document.GetGuideLine(1));
    ResetHistory(); // the step frees the line it holds

    document.RebuildToothMeasurementOrder();
    const std::vector<int32_t>& order = document.toothMeasurementOrder;
    ASSERT_EQ(119u, order.size());
    // Pairs of position and expected key, taken mostly where one run of keys ends and another
    // begins. Positions 11 and 18 hold keys 7 and 0, as a run counting down by one would, and
    // position 19 goes on with key 8.
    const std::pair<size_t, int32_t> samples[] = {{0, 109}, {9, 118}, {10, 75}, {11, 7},  {18, 0},  {19, 8},
                                                  {27, 23}, {35, 24}, {43, 32}, {58, 47}, {59, 49}, {61, 129},
                                                  {64, 53}, {65, 52}, {66, 83}, {73, 76}, {74, 84}, {81, 91},
                                                  {82, 99}, {89, 92}, {90, 100}, {97, 107}, {98, 54}, {118, 74}};
    for (const auto& sample : samples)
        EXPECT_EQ(sample.second, order[sample.first]) << sample.first;
    document.RebuildToothMeasurementOrder();
    // The second rebuild must replace the list; appending to it would give 238 entries.
    EXPECT_EQ(119u, document.toothMeasurementOrder.size());
}

TEST_F(MeasureSupportTest, SuspiciousPointsWarnAboveFiveMillimetres)
{
    struct Case
    {
        const char* name;
        // Points 1 to 3 of the first side lie at x = 0, 10 and 20, so its last distance is 10 mm.
        // A value of 25.01 makes the other distance 15.01 mm, which differs by 5.01 mm.
        float otherThirdX; // the other side's third point; its second is at x = 10
        size_t mine, other;
        bool thisSide;
        bool comparison;
        bool shown;
    };
    // The limit itself does not warn: 15 against 10 mm differs by exactly 5. The difference counts
    // in both directions, as 14.99 gives 4.99 mm, which is 5.01 mm too short. Lists of unequal
    // length stay silent, because the newest points do not yet form a pair.
    const Case cases[] = {
        {"5.01 mm apart", 25.01f, 3, 3, true, false, true},
        {"exactly 5 mm", 25.0f, 3, 3, true, false, false},
        {"the other side added it", 14.99f, 3, 3, false, false, true},
        {"comparison of two studies", 25.01f, 3, 3, true, true, true},
        {"this side ahead of the other", 25.01f, 3, 2, true, false, false},
        {"one point only", 25.01f, 1, 3, true, false, false},
    };
    for (const Case& c : cases) {
        Vreo::Geometry::Geometry document(nullptr);
        GeometryObject* tooth = AddObject(document, 0x100);
        SetCube(*tooth, Point());
        tooth->RefreshMesh();
        document.studyFields.comparisonMark = c.comparison;
        for (size_t i = 0; i < c.mine; ++i) {
            GeometryObjectPoint point;
            point.point = Point(10.0f * static_cast<float>(i), 0, 0);
            point.objectType = 0x100;
            document.parameters.firstSuperimpositionPoints.push_back(point);
        }
        for (size_t i = 0; i < c.other; ++i) {
            GeometryObjectPoint point;
            point.point = Point(i == 2 ? c.otherThirdX : 10.0f * static_cast<float>(i), 0, 0);
            document.parameters.secondSuperimpositionPoints.push_back(point);
        }
        std::vector<std::pair<QString, QString>> boxes;
        // Set again for each case because it writes into that case's own list, which ends with the
        // iteration.
        Vreo::Geometry::SetInformationHandler(
            [&boxes](const QString& title, const QString& text) { boxes.push_back({title, text}); });
        document.CheckSuspiciousPoints(c.thisSide);
        // An assertion, since the text of boxes[0] is read below when a box is expected.
        ASSERT_EQ(c.shown ? 1u : 0u, boxes.size()) << c.name;
        if (!c.shown)
            continue;
        EXPECT_EQ(QString("Suspicious points"), boxes[0].first);
        // The box names the two distances and not their difference, so for 25.01 the text holds
        // 15.01 and for 14.99 it holds 4.99.
        const QString second = QString::number(static_cast<double>(c.otherThirdX) - 10.0, 'f', 2);
        const QString expected =
            c.comparison ? QString("Distance between point 2 and 3 is\n    10.00 mm on first compared study\n    %1 mm "
                                   "on second compared study\n\nPlease check if points are picked correctly")
                               .arg(second)
                         : QString("Distance between point 2 and 3 is\n    10.00 mm on Vreo model\n    %1 mm on "
                                   "volume data (DICOM files)\n\nPlease check if points are picked correctly")
                               .arg(second);
        EXPECT_EQ(expected, boxes[0].second) << c.name;
    }
}

TEST_F(MeasureSupportTest, AxisEndsStretchOverTheModel)
{
    Vreo::Geometry::Geometry document(nullptr);
    GeometryObject* upper = AddObject(document, 0x100);
    SetCube(*upper, Point(0, 0, 0), 10.0f);
    upper->RefreshMesh();
    GeometryObject* lower = AddObject(document, 0x10100);
    // The smaller lower cube must not shorten the axis: the horizontal case runs on to x = 10,
    // whereas this cube ends at x = 4.
    SetCube(*lower, Point(0, 0, 0), 4.0f);
    lower->RefreshMesh();
    struct Case
    {
        const char* name;
        Point p, q;
        Point p2, q2;
    };
    // The line through p and q is cut at the edges of the 10 mm square. The steep one would reach
    // y = 21 at x = 10, so it ends earlier, at y = 10 and x = (10 - 1) / 2 = 4.5. The last line, y
    // = x + 20, passes above the square, and its points are left as they were.
    const Case cases[] = {
        {"horizontal", Point(2, 3, 7), Point(4, 3, 7), Point(0, 3, 7), Point(10, 3, 7)},
        {"vertical", Point(5, 2, 1), Point(5, 4, 1), Point(5, 0, 1), Point(5, 10, 1)},
        {"diagonal", Point(2, 2, 0), Point(3, 3, 0), Point(0, 0, 0), Point(10, 10, 0)},
        // y = 2x + 1 leaves through the top edge.
        {"steep", Point(1, 3, 0), Point(2, 5, 0), Point(0, 1, 0), Point(4.5f, 10, 0)},
        {"missing the model", Point(20, 40, 0), Point(21, 41, 0), Point(20, 40, 0), Point(21, 41, 0)},
    };
    for (const Case& c : cases) {
        // CalculateAxisEnds writes the new ends into its arguments, so the constant case values
        // are copied first.
        Point p = c.p;
        Point q = c.q;
        document.CalculateAxisEnds(p, q);
        EXPECT_NEAR(c.p2.x, p.x, 1e-4f) << c.name;
        EXPECT_NEAR(c.p2.y, p.y, 1e-4f) << c.name;
        EXPECT_EQ(c.p2.z, p.z) << c.name;
        EXPECT_NEAR(c.q2.x, q.x, 1e-4f) << c.name;
        EXPECT_NEAR(c.q2.y, q.y, 1e-4f) << c.name;
    }
}

TEST_F(MeasureSupportTest, PlaneExtentsCoverTheTeethNearThePlane)
{
    struct Case
    {
        const char* name;
        bool upperTooth;     // a tooth in the upper jaw besides its gingiva
        float lowerSlab;     // how far the lower jaw reaches
        Point min, max;      // of the four corners, x and y
    };
    // The plane z = 0 through three points around the origin: the corners
    // span the objects within the slab, one millimetre wider on every side.
    const Case cases[] = {
        {"teeth only", true, 4.0f, Point(-3, -5, 0), Point(4, 2, 0)},
        {"gingiva without teeth", false, 4.0f, Point(-1, -1, 0), Point(21, 6, 0)}, // ranges start at 0
        {"lower jaw in reach", true, 6.0f, Point(-3, -8, 0), Point(4, 2, 0)},
    };
    for (const Case& c : cases) {
        Vreo::Geometry::Geometry document(nullptr);
        // Adds a cube with its lower corner at the origin given and refreshes its mesh, so that
        // the document can measure the extent.
        const auto cube = [&document](int32_t code, const Point& origin, float size) {
            GeometryObject* object = AddObject(document, code);
            SetCube(*object, origin, size);
            object->RefreshMesh();
        };
        if (c.upperTooth)
            cube(0x1100, Point(-2, -4, -0.5f), 1.0f);     // tooth 17
        cube(0x1200, Point(2, 0, -0.5f), 1.0f);           // tooth 18, or a plain upper part
        // With a tooth in the upper jaw the gingiva is left out: its cube ends at x = 20 and would
        // push the largest corner to 21, where the first case expects 4.
        cube(0x700, Point(15, 0, -0.5f), 5.0f);           // upper gingiva
        // Its top lies at z = -4.5. A lower reach of 4 misses it, while a reach of 6 takes it in
        // and moves the smallest y to -7 - 1 = -8.
        cube(0x10700, Point(0, -7, -5.5f), 1.0f);         // lower gingiva, 4.5 mm below
        // This cube begins 9 mm above the plane. Were it counted, the largest y would be 31 + 1 =
        // 32.
        cube(0x100, Point(0, 30, 9.0f), 1.0f);            // out of the slab
        if (!c.upperTooth)
            document.objects[0]->SetTypeCode(0x600); // no tooth left in the upper jaw
        document.parameters.lowerSlabHeight = c.lowerSlab;
        // The first three points lie in z = 0 and define the plane. The fourth stands for a
        // leftover from before and has to make way for the corners.
        document.parameters.pickedPoints = {Point(1, 0, 0), Point(-1, 1, 0), Point(0, -1, 0), Point(9, 9, 9)};
        document.CalculatePlaneExtents();
        const std::vector<Point>& points = document.parameters.pickedPoints;
        // Three picked points and four corners; a kept fourth point would make eight.
        ASSERT_EQ(7u, points.size()) << c.name;
        EXPECT_EQ(-1.0f, points[1].x);
        // Both start beyond any corner, so the first one replaces them. The corners are compared
        // through their smallest and largest values, which leaves their order open.
        Point low(1e9f, 1e9f, 1e9f);
        Point high(-1e9f, -1e9f, -1e9f);
        for (size_t i = 3; i < 7; ++i) {
            low = Point(std::min(low.x, points[i].x), std::min(low.y, points[i].y), 0);
            high = Point(std::max(high.x, points[i].x), std::max(high.y, points[i].y), 0);
            EXPECT_NEAR(0.0f, points[i].z, 1e-4f) << c.name;
        }
        EXPECT_NEAR(c.min.x, low.x, 1e-3f) << c.name;
        EXPECT_NEAR(c.min.y, low.y, 1e-3f) << c.name;
        EXPECT_NEAR(c.max.x, high.x, 1e-3f) << c.name;
        EXPECT_NEAR(c.max.y, high.y, 1e-3f) << c.name;
    }

    // Fewer than three points: nothing changes.
    Vreo::Geometry::Geometry document(nullptr);
    document.parameters.pickedPoints = {Point(1, 0, 0), Point(-1, 1, 0)};
    document.CalculatePlaneExtents();
    EXPECT_EQ(2u, document.parameters.pickedPoints.size());
}

TEST_F(MeasureSupportTest, ProjectionPlanesAreTheFirstMarkedOnes)
{
    Vreo::Geometry::Geometry document(nullptr);
    std::vector<Vreo::Measurements::CustomPlane*> planes;
    for (int i = 0; i < 3; ++i) {
        planes.push_back(new Vreo::Measurements::CustomPlane());
        document.customPlanes.push_back(planes.back());
    }
    planes[1]->data.projection[0] = 1;
    planes[2]->data.projection[0] = 1;
    planes[2]->data.projection[2] = 1;
    // Planes 1 and 2 both carry the first mark, and the one earlier in the list wins. Plane 2 also
    // shows that a plane may hold several marks at once.
    EXPECT_EQ(planes[1], document.GetFirstProjectionPlane());
    EXPECT_EQ(nullptr, document.GetSecondProjectionPlane());
    EXPECT_EQ(planes[2], document.GetThirdProjectionPlane());
    EXPECT_TRUE(document.IsCustomPlanePresent(planes[0]));
    // As freshly made as planes[0], yet never added to the document, so presence has to depend on
    // being in the list and not on equal content.
    Vreo::Measurements::CustomPlane stranger;
    EXPECT_FALSE(document.IsCustomPlanePresent(&stranger));
    EXPECT_FALSE(document.IsCustomPlanePresent(nullptr));
}

} // namespace
