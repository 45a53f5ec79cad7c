// The measurement kinds and custom planes: values, texts, undo steps and
// notifications, with points on the objects of a model document.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/history/historycommandmeasurement.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/automatictoothmeasurements.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "meshkernels/meshfixtures.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
namespace M = Vreo::Measurements;

namespace {

// The jaw codes differ in bit 0x100. Points carry such a code to say which object's matrix moves
// them.
constexpr int32_t kUpper = 0x20001; // a maxilla object
constexpr int32_t kLower = 0x20101; // a mandible object
// A point with this code belongs to no object, and its coordinates count as they stand.
constexpr int32_t kSpace = -1;

// Records the cameras asked for and the cuts made.
class RecordingDocument : public Vreo::Geometry::Geometry
{
public:
    RecordingDocument() : Geometry(nullptr) {}
    // Replaces the real camera move with a record of it, so tests can check how often the view was
    // turned and to which angles.
    void SetViewCamera(const Point&, const Point& angles, float zoom, Vreo::History::HistorySet* pSet) override
    {
        cameras.push_back(angles);
        zooms.push_back(zoom);
        // Only tells whether the caller passed a history set. The set is not owned and may be gone
        // after the call, so the stored pointer is to be compared, not followed.
        cameraSets.push_back(pSet);
    }
    std::vector<Point> cameras;
    std::vector<float> zooms;
    std::vector<Vreo::History::HistorySet*> cameraSets;
};

// The coordinates are local to the object named by the code: once that object has a matrix, the
// measured place is the matrix applied to them. ValuesFollowMovedObjects relies on this.
GeometryObjectPoint On(int32_t code, const Point& p)
{
    GeometryObjectPoint point;
    point.point = p;
    point.objectType = code;
    return point;
}

Vreo::Math::Matrix Translation(float x, float y, float z)
{
    Vreo::Math::Matrix m;
    m.Translate(x, y, z);
    return m;
}

// The history manager and the default locale are shared by the whole process, so both are reset
// before and after each test. The two cubes give points an object to sit on, and the observer logs
// the notifications.
class MeasurementKindsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        QLocale::setDefault(QLocale::c());
        document.AddObserver(&observer);
        upper = AddCube(kUpper);
        lower = AddCube(kLower);
    }
    void TearDown() override
    {
        // TextsInTheDefaultLocale ends with the German locale set. Without this line, later tests
        // comparing texts such as 60.00 would see a decimal comma.
        QLocale::setDefault(QLocale::c());
        DocumentTest::ResetHistory();
    }

    // The cube has side 1 and reaches up to z = 1, which the fissure test relies on. The vertices
    // come first, since normals and bounding box are computed from them.
    GeometryObject* AddCube(int32_t code)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        MeshFixtures::FillObject(*object, MeshFixtures::Cube(1.0f));
        object->CalculateNormals();
        object->ResetBoundBox();
        return object;
    }

    // A horizontal three-point plane at height z (normal as SetFromPoints gives it).
    M::CustomPlane* AddHorizontalPlane(float z)
    {
        // The constructor stores only the first point. Kind 2 needs three, so the other two and
        // their flags are written by hand, which leaves no undo step behind and does not disturb
        // the counts taken with Steps.
        auto* plane = new M::CustomPlane(&document, L"Horizontal plane", On(kSpace, Point(0, 0, z)), 2);
        plane->data.points[1] = On(kSpace, Point(1, 0, z));
        plane->data.points[2] = On(kSpace, Point(0, 1, z));
        plane->data.pointSet[1] = plane->data.pointSet[2] = true;
        document.customPlanes.push_back(plane);
        return plane;
    }

    // Tests compare two readings of this count rather than an absolute number, so steps made
    // during preparation do not matter.
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    RecordingDocument document;
    DocumentTest::RecordingGeometryObserver observer;
    // These point to objects that the document also lists. The lower cube is added last, and
    // ValuesFollowMovedObjects uses that when it takes it off the end of the list.
    GeometryObject* upper = nullptr;
    GeometryObject* lower = nullptr;
};

// Writes points and flags straight into the data, so there is no undo step, no notification and no
// turning of the view as with AddPoint. It fits kinds with a fixed point array and must not get
// more points than that holds. Segments keep a growing list and are filled by push_back instead.
template <typename Kind>
void Fill(Kind& kind, std::initializer_list<GeometryObjectPoint> points)
{
    int i = 0;
    for (const GeometryObjectPoint& p : points) {
        kind.data.points[i] = p;
        kind.data.picked[i] = true;
        ++i;
    }
}

TEST_F(MeasurementKindsTest, ValuesOfEveryKind)
{
    struct Case
    {
        const char* what;
        // A factory rather than a finished measurement, so that each case builds its own one on
        // the fixture's document when the loop reaches it.
        std::function<std::unique_ptr<M::Measurement>(RecordingDocument&)> make;
        float expected;
    };
    using Ptr = std::unique_ptr<M::Measurement>;
    const Case cases[] = {
        {"point to point in space",
         [](RecordingDocument& d) {
             auto m = std::make_unique<M::PointToPointMeasurement>(&d, 0);
             Fill(*m, {On(kSpace, Point(0, 0, 0)), On(kSpace, Point(3, 4, 0))});
             return Ptr(m.release());
         },
         5.0f},
        {"point to point, mode 2 without its plane: in space",
         [](RecordingDocument& d) {
             // Mode 2 asks for the plane carrying the second projection mark. No plane is marked
             // here, so the value falls back to the distance in space, sqrt(9 + 16) = 5.
             auto m = std::make_unique<M::PointToPointMeasurement>(&d, 2);
             Fill(*m, {On(kSpace, Point(0, 0, 0)), On(kSpace, Point(3, 4, 0))});
             return Ptr(m.release());
         },
         5.0f},
        {"point to point with one point",
         [](RecordingDocument& d) {
             auto m = std::make_unique<M::PointToPointMeasurement>(&d, L"d", On(kSpace, Point(3, 4, 0)), 0);
             return Ptr(m.release());
         },
         0.0f},
        {"point to line",
         [](RecordingDocument& d) {
             // The first two points span the line and the third is measured. Its offset across the
             // x axis is (0, 3, 4), which gives 5.
             auto m = std::make_unique<M::PointToLineMeasurement>(&d, 0);
             Fill(*m, {On(kSpace, Point(0, 0, 0)), On(kSpace, Point(10, 0, 0)), On(kSpace, Point(5, 3, 4))});
             return Ptr(m.release());
         },
         5.0f},
        {"point to line, the point on the line",
         [](RecordingDocument& d) {
             // The measured point lies 10 beyond the second line point and still gives 0: the line
             // is endless, not a segment.
             auto m = std::make_unique<M::PointToLineMeasurement>(&d, 0);
             Fill(*m, {On(kSpace, Point(0, 0, 0)), On(kSpace, Point(10, 0, 0)), On(kSpace, Point(20, 0, 0))});
             return Ptr(m.release());
         },
         0.0f},
        {"point to line whose line points coincide: |W1-W3|",
         [](RecordingDocument& d) {
             // Coinciding points give no direction to project on. The value is then the distance
             // between points, here the length of (0, 3, 4).
             auto m = std::make_unique<M::PointToLineMeasurement>(&d, 0);
             Fill(*m, {On(kSpace, Point(1, 1, 1)), On(kSpace, Point(1, 1, 1)), On(kSpace, Point(1, 4, 5))});
             return Ptr(m.release());
         },
         5.0f},
        {"right angle",
         [](RecordingDocument& d) {
             // The middle point is the apex, and the arms have different lengths, 5 and 2, to show
             // that length does not enter the angle.
             auto m = std::make_unique<M::AngleMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(5, 0, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 0, 2))});
             return Ptr(m.release());
         },
         90.0f},
        {"collinear angle, same side",
         [](RecordingDocument& d) {
             auto m = std::make_unique<M::AngleMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(1, 0, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(3, 0, 0))});
             return Ptr(m.release());
         },
         0.0f},
        {"collinear angle, opposite sides",
         [](RecordingDocument& d) {
             auto m = std::make_unique<M::AngleMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(-1, 0, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(3, 0, 0))});
             return Ptr(m.release());
         },
         180.0f},
        {"angle with a zero arm",
         [](RecordingDocument& d) {
             // A zero arm has no direction. Its dot product with the other arm is 0, and the
             // expected 90 is the angle for a cosine of 0, so no NaN comes out.
             auto m = std::make_unique<M::AngleMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(3, 0, 0))});
             return Ptr(m.release());
         },
         90.0f},
        {"overbite: the height difference only",
         [](RecordingDocument& d) {
             // Only z of the second and third points counts: 0 against -2 gives 2. The first
             // point, far off at (9, 9, 9), must have no influence.
             auto m = std::make_unique<M::OverbiteMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(9, 9, 9)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(5, 7, -2))});
             return Ptr(m.release());
         },
         2.0f},
        {"overjet: the y difference only",
         [](RecordingDocument& d) {
             // The same points as for the overbite, now read along y: 0 against 7 gives 7, so the
             // two kinds cannot be mixed up unnoticed.
             auto m = std::make_unique<M::OverjetMeasurement>(&d);
             Fill(*m, {On(kSpace, Point(9, 9, 9)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(5, 7, -2))});
             return Ptr(m.release());
         },
         7.0f},
        {"point to plane without a plane",
         [](RecordingDocument& d) {
             return Ptr(new M::PointToPlaneMeasurement(&d, L"p", On(kSpace, Point(1, 2, 3)), nullptr));
         },
         0.0f},
        {"segment, open polyline",
         [](RecordingDocument& d) {
             // The constructor stores the first point and the list takes the rest. The legs are 5
             // and 12 long, and leaving the line open gives 17; a closing leg would add 13.
             auto m = std::make_unique<M::SegmentMeasurement>(&d, L"s", On(kSpace, Point(0, 0, 0)), 0);
             m->data.points.push_back({On(kSpace, Point(3, 4, 0)), true});
             m->data.points.push_back({On(kSpace, Point(3, 4, 12)), true});
             return Ptr(m.release());
         },
         17.0f},
        {"segment with one point",
         [](RecordingDocument& d) {
             return Ptr(new M::SegmentMeasurement(&d, L"s", On(kSpace, Point(3, 4, 0)), 1));
         },
         0.0f},
        {"segment area with two points",
         [](RecordingDocument& d) {
             // Two points enclose nothing, so the area is 0 although both lie on a real object.
             auto m = std::make_unique<M::SegmentAreaMeasurement>(&d, L"a", On(kUpper, Point(0, 0, 0)), 1);
             m->data.points.push_back({On(kUpper, Point(1, 0, 0)), true});
             return Ptr(m.release());
         },
         0.0f},
        {"reference point",
         [](RecordingDocument& d) { return Ptr(new M::ReferencePointMeasurement(&d, L"r", On(kSpace, Point(1, 2, 3)), 0)); },
         0.0f},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<M::Measurement> measurement = c.make(document);
        EXPECT_NEAR(measurement->GetValue(), c.expected, 1e-4f) << c.what;
    }
}

TEST_F(MeasurementKindsTest, ProjectionModesUseTheMarkedPlaneWhenThereIsOne)
{
    // Without a marked plane the three values are taken in space: 7 straight up, 120 degrees from
    // a dot product of -1 over 2, and sqrt(9 + 16 + 25) for the segment.
    M::PointToPointMeasurement vertical(&document, 1);
    Fill(vertical, {On(kSpace, Point(2, 3, 0)), On(kSpace, Point(2, 3, 7))});
    M::AngleMeasurement angle(&document);
    Fill(angle, {On(kSpace, Point(1, 0, 1)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 1, -1))});
    M::SegmentMeasurement segment(&document, L"s", On(kSpace, Point(0, 0, 0)), 1);
    segment.data.points.push_back({On(kSpace, Point(3, 4, 5)), true});
    EXPECT_FLOAT_EQ(vertical.GetValue(), 7.0f);
    EXPECT_NEAR(angle.GetValue(), 120.0f, 1e-3f);
    EXPECT_NEAR(segment.GetValue(), std::sqrt(50.0f), 1e-4f);

    // Projection drops the z part: the vertical distance collapses to 0, the arms become (1, 0, 0)
    // and (0, 1, 0) at 90 degrees, and the segment becomes (3, 4) with length 5. The plane's
    // height of -4 does not matter, only its direction. The angle was built without a mode and
    // follows the mark as well.
    AddHorizontalPlane(-4.0f)->data.projection[0] = true;
    EXPECT_NEAR(vertical.GetValue(), 0.0f, 1e-5f);
    EXPECT_NEAR(angle.GetValue(), 90.0f, 1e-3f);
    EXPECT_NEAR(segment.GetValue(), 5.0f, 1e-4f);
    // The second mark is another plane's business.
    M::PointToPointMeasurement second(&document, 2);
    // Mode 2 looks at the second mark, which this plane does not carry, so the full 7 in space
    // remains.
    Fill(second, {On(kSpace, Point(2, 3, 0)), On(kSpace, Point(2, 3, 7))});
    EXPECT_FLOAT_EQ(second.GetValue(), 7.0f);
}

TEST_F(MeasurementKindsTest, GridPlaneAnglesAndTheDescription)
{
    M::AngleMeasurement angle(&document, L"A");
    Fill(angle, {On(kSpace, Point(1, 0, 1)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 1, 1))});
    // Starting at -1 makes it visible that the outputs are written even with the grid hidden,
    // since 0 is expected afterwards.
    float xy = -1.0f;
    float yz = -1.0f;
    float zx = -1.0f;
    document.display.gridShown = false;
    // The arms (1, 0, 1) and (0, 1, 1) have the dot product 1 and lengths of sqrt(2), so the
    // cosine is 0.5.
    EXPECT_NEAR(angle.GetValues(xy, yz, zx), 60.0f, 1e-3f);
    EXPECT_EQ(xy, 0.0f);
    EXPECT_EQ(std::wstring(L"60.00 deg. A"), angle.GetDescription());

    document.display.gridShown = true;
    // Position and rotation are zeroed so the grid planes pass through the origin along the axes,
    // which the angles below assume.
    document.grid.GetSettings().position = Point();
    document.grid.GetSettings().rotation = Point();
    document.grid.GetSettings().showXY = true;
    document.grid.GetSettings().showYZ = false;
    document.grid.GetSettings().showZX = true;
    // Onto y = 0 the arms become (1, 0, 1) and (0, 0, 1), which stand at 45 degrees. Onto z = 0
    // they become (1, 0, 0) and (0, 1, 0), at 90. The YZ plane is switched off and its output is
    // 0.
    angle.GetValues(xy, yz, zx);
    // XY through (1,0,0), (0,0,0), (0,0,1) is the plane y = 0; ZX is z = 0.
    EXPECT_NEAR(xy, 45.0f, 1e-3f);
    EXPECT_EQ(yz, 0.0f);
    EXPECT_NEAR(zx, 90.0f, 1e-3f);
    EXPECT_EQ(std::wstring(L"60.00 deg. A\n XY: 45.00 deg.\n ZX: 90.00 deg."), angle.GetDescription());
    // The grid lines belong to the description only. The value text keeps to the angle in space
    // even while the grid is shown.
    EXPECT_EQ(std::wstring(L"60.00 deg. A"), angle.GetValueText());
}

// The third point lies at +z in one angle and at -z in the other, both 90 degrees from the first
// arm. Which side is positive is left open: the size must be 90 and the two signs opposite. With
// false as the argument the plain value is returned.
TEST_F(MeasurementKindsTest, SignedAngleByTheSideOfTheThirdPoint)
{
    M::AngleMeasurement angle(&document);
    Fill(angle, {On(kSpace, Point(0, 1, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 0, 1))});
    M::AngleMeasurement mirrored(&document);
    Fill(mirrored, {On(kSpace, Point(0, 1, 0)), On(kSpace, Point(0, 0, 0)), On(kSpace, Point(0, 0, -1))});
    EXPECT_FLOAT_EQ(angle.GetSignedValue(false), angle.GetValue());
    EXPECT_FLOAT_EQ(std::fabs(angle.GetSignedValue(true)), 90.0f);
    EXPECT_FLOAT_EQ(angle.GetSignedValue(true), -mirrored.GetSignedValue(true));
}

// The angle is taken between the planes, not their normals, so a result over 90 is folded back:
// 120 becomes 180 - 120 = 60. The order in which a plane's points were picked, which can flip its
// normal, therefore does not change the value.
TEST_F(MeasurementKindsTest, PlaneToPlaneFoldsTo0To90)
{
    struct Case
    {
        Point second[3];
        float expected;
    };
    // The first plane is z = 0 through (0,0,0), (1,0,0), (0,1,0).
    const Case cases[] = {
        {{Point(0, 0, 5), Point(1, 0, 5), Point(0, 1, 5)}, 0.0f},   // parallel
        {{Point(0, 0, 5), Point(0, 1, 5), Point(1, 0, 5)}, 0.0f},   // opposite normals
        {{Point(0, 0, 0), Point(1, 0, 0), Point(0, 0, 1)}, 90.0f},  // perpendicular
        {{Point(0, 0, 0), Point(1, 0, 0), Point(0, -0.5f, std::sqrt(3.0f) / 2)}, 60.0f},
        {{Point(0, 0, 0), Point(1, 0, 0), Point(0, 0.5f, std::sqrt(3.0f) / 2)}, 60.0f}, // normals at 120
    };
    M::CustomPlane* first = AddHorizontalPlane(0.0f);
    for (const Case& c : cases) {
        auto* second = new M::CustomPlane(&document, L"P", On(kSpace, c.second[0]), 2);
        second->data.points[1] = On(kSpace, c.second[1]);
        second->data.points[2] = On(kSpace, c.second[2]);
        second->data.pointSet[1] = second->data.pointSet[2] = true;
        // A measurement treats a plane as live only while the document lists it, so each plane
        // goes into the list before it is measured.
        document.customPlanes.push_back(second);
        M::PlaneToPlaneMeasurement angle(&document, L"pp", first, second);
        EXPECT_NEAR(angle.GetValue(), c.expected, 1e-3f) << c.expected;
    }
    M::PlaneToPlaneMeasurement none(&document, L"pp", nullptr, nullptr);
    // With no planes there are no directions to compare and the value is 90, as for an angle with
    // a zero arm. A 90 alone does not prove that two planes are set.
    EXPECT_FLOAT_EQ(none.GetValue(), 90.0f);
}

TEST_F(MeasurementKindsTest, ValuesFollowMovedObjects)
{
    M::PointToPointMeasurement distance(&document, 0);
    // Both points have the same local coordinates on different objects, so the distance is 0 until
    // one of the objects moves.
    Fill(distance, {On(kUpper, Point(0, 0, 0)), On(kLower, Point(0, 0, 0))});
    M::PointToPlaneMeasurement toPlane(&document, L"p", On(kLower, Point(0, 0, 0)), AddHorizontalPlane(0.0f));
    EXPECT_FLOAT_EQ(distance.GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(toPlane.GetValue(), 0.0f);
    // Only the object's matrix changes; the stored points stay as they are. The lower point is now
    // at z = -3, 3 away from the upper point and from the plane z = 0.
    lower->SetMatrix(Translation(0, 0, -3));
    EXPECT_FLOAT_EQ(distance.GetValue(), 3.0f);
    EXPECT_FLOAT_EQ(toPlane.GetValue(), 3.0f);
    // Moving the plane (while the model has it) changes the distance too.
    document.customPlanes[0]->data.points[0].point.z = 1.0f;
    document.customPlanes[0]->data.points[1].point.z = 1.0f;
    document.customPlanes[0]->data.points[2].point.z = 1.0f;
    // The plane now stands at z = 1 and the point at z = -3. The value follows the listed plane
    // itself and not the state it had when the measurement was made.
    EXPECT_FLOAT_EQ(toPlane.GetValue(), 4.0f);
    // A point whose object is gone is measured at its local coordinates.
    delete lower;
    // The deleted object must leave the list at once, before anything looks it up there. It is the
    // last entry because SetUp adds it last.
    document.objects.pop_back();
    EXPECT_FLOAT_EQ(distance.GetValue(), 0.0f);
}

TEST_F(MeasurementKindsTest, TextsInTheDefaultLocale)
{
    M::PointToPointMeasurement distance(&document, L"Point to point", On(kSpace, Point(0, 0, 0)), 0);
    distance.data.points[1] = On(kSpace, Point(7.5f, 0, 0));
    distance.data.picked[1] = true;
    M::AngleMeasurement empty(&document, L"Angle");
    M::SegmentAreaMeasurement area(&document, L"Segment Area", On(kUpper, Point()), 1);
    M::ReferencePointMeasurement reference(&document, L"Reference point", On(kSpace, Point(-1.5f, -0.25f, -2.0f)), 0);
    // Values that round to zero from below must read 0.00 and not -0.00, which the z of -0.001
    // would otherwise show.
    M::ReferencePointMeasurement nearZero(&document, L"R", On(kSpace, Point(0.001f, 0.0f, -0.001f)), 0);
    struct Case
    {
        QLocale locale;
        const wchar_t* distance;
        const wchar_t* angle;
    };
    const Case cases[] = {
        {QLocale::c(), L"7.50 mm. Point to point", L"0.00 deg. Angle"},
        {QLocale(QLocale::German, QLocale::Germany), L"7,50 mm. Point to point", L"0,00 deg. Angle"},
    };
    for (const Case& c : cases) {
        // The measurements were built before the locale changed, so a text can only follow it if
        // the number is formatted when the text is asked for.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(std::wstring(c.distance), distance.GetDescription());
        EXPECT_EQ(std::wstring(c.angle), empty.GetDescription());
        EXPECT_EQ(area.GetUnit(), L"mm^2");
        // An area with a single point is 0, written as 0.00 or 0,00. Cutting off these four
        // characters leaves a rest that is the same in both locales.
        EXPECT_EQ(area.GetValueText().substr(4), L" mm. Segment Area");
    }
    // The shown axes are not the stored ones: X is -x, Y is z and Z is -y, so (-1.5, -0.25, -2)
    // reads 1.50, -2.00, 0.25. The German locale is still set from the loop, yet a decimal point
    // is expected: this text does not follow the locale.
    EXPECT_EQ(std::wstring(L"Reference point\nX:1.50 (offset:0.00)\nY:-2.00 (offset:0.00)\nZ:0.25 (offset:0.00)"),
              reference.GetValueText());
    EXPECT_EQ(std::wstring(L"R\nX:0.00 (offset:0.00)\nY:0.00 (offset:0.00)\nZ:0.00 (offset:0.00)"),
              nearZero.GetValueText());
}

TEST_F(MeasurementKindsTest, ReferencePointOffsetsFromTheObjectsMovement)
{
    // The stored point stays at (1, 2, 3) on the upper cube, and the movement by (0.5, -1, 2)
    // brings it to (1.5, 1, 5).
    M::ReferencePointMeasurement reference(&document, L"R", On(kUpper, Point(1, 2, 3)), 0);
    upper->SetMatrix(Translation(0.5f, -1.0f, 2.0f));
    document.parameters.globalMatrix = Translation(10, 10, 10);
    float v[6];
    reference.GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
    // The global matrix is taken out again: the model frame point is (1.5, 1, 5).
    // The offset is that point less the stored point taken through the same
    // inverse: the object's movement plus the global translation.
    const float expected[6] = {-1.5f, 5.0f, -1.0f, -10.5f, 12.0f, -9.0f};
    // The first three values are (1.5, 1, 5) in the shown axes -x, z, -y. For the offset the
    // stored point becomes (1, 2, 3) - (10, 10, 10) = (-9, -8, -7); the difference (10.5, 9, 12)
    // then reads -10.5, 12, -9.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-4f) << i;
}

TEST_F(MeasurementKindsTest, SegmentAreaMatchesASphereCap)
{
    constexpr int32_t kSphere = 0x20002;
    const float radius = 10.0f;
    const float height = 4.0f; // cap above z = 6
    GeometryObject* sphere = DocumentTest::AddObject(document, kSphere);
    // The fine mesh keeps the area of the flat facets close to that of the true sphere, so that
    // the 1 % tolerance below can hold.
    MeshFixtures::FillObject(*sphere, MeshFixtures::UvSphere(360, 360, radius, Point()));
    const float z = radius - height;
    // The circle where the plane z = 6 cuts the sphere: sqrt(100 - 36) = 8. Points on this radius
    // lie on the surface.
    const float r = std::sqrt(radius * radius - z * z);
    // Counter-clockwise seen from above: the planes keep the part above.
    auto area = std::make_unique<M::SegmentAreaMeasurement>(&document, L"a", On(kSphere, Point(r, 0, z)), 1);
    // Starts at 1 because the constructor already holds the point at angle 0. Eleven more close
    // the ring in steps of 30 degrees.
    for (int i = 1; i < 12; ++i) {
        const float a = static_cast<float>(2.0 * 3.141592653589793 * i / 12);
        area->data.points.push_back({On(kSphere, Point(r * std::cos(a), r * std::sin(a), z)), true});
    }
    const float cap = static_cast<float>(2.0 * 3.141592653589793 * radius * height);
    // A cap has the area 2 * pi * r * h, here about 251.3, so the tolerance is about 2.5.
    EXPECT_NEAR(area->GetValue(), cap, cap * 0.01f);
    // The area is taken on the points' own object, not on the selected one.
    document.SetCurrentObjectId(kUpper, true, nullptr);
    EXPECT_NEAR(area->GetValue(), cap, cap * 0.01f);
    // Points on several objects, or on none, give 0.
    area->data.points[3].point.objectType = kUpper;
    EXPECT_EQ(area->GetValue(), 0.0f);
    // All points get the same code here, so agreement alone is not enough: the shared code must
    // also name an object whose surface can be measured.
    for (M::ListedPoint& entry : area->data.points)
        entry.point.objectType = kSpace;
    EXPECT_EQ(area->GetValue(), 0.0f);
}

TEST_F(MeasurementKindsTest, OneUndoStepPerEditAndNoneForNoChange)
{
    M::AngleMeasurement angle(&document, L"Angle");
    M::PointToLineMeasurement toLine(&document, 0);
    M::PlaneToPlaneMeasurement planes(&document, L"pp", nullptr, nullptr);
    M::SegmentMeasurement segment(&document, L"s", On(kSpace, Point()), 1);
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        size_t steps;
    };
    // The cases run in order on the same measurements, and several depend on the one before: a
    // repeated name, hiding or missing state costs no step only because the previous case already
    // set it. Moving a row can change the expected count of its neighbours.
    const Case cases[] = {
        {"rename", [&] { angle.SetName(L"Other"); }, 1},
        {"the same name", [&] { angle.SetName(L"Other"); }, 0},
        {"hide", [&] { angle.SetVisible(false); }, 1},
        {"hide again", [&] { angle.SetVisible(false); }, 0},
        {"without history", [&] { angle.SetVisibleNoHistory(true); }, 0},
        {"angle point", [&] { angle.AddPoint(On(kSpace, Point(1, 0, 0))); }, 1},
        {"missing", [&] { angle.SetMissing(nullptr); }, 1},
        {"missing again", [&] { angle.SetMissing(nullptr); }, 0},
        {"point to line point (its own step)", [&] { toLine.AddPoint(On(kSpace, Point(1, 0, 0))); }, 1},
        {"plane to plane name", [&] { planes.SetName(L"n"); }, 1},
        {"plane to plane missing: no undo", [&] { planes.SetMissing(nullptr); }, 0},
        {"segment point", [&] { segment.AddPoint(On(kSpace, Point(1, 0, 0))); }, 1},
        {"segment adding off: no undo", [&] { segment.SetAddingPointsDisabled(true); }, 0},
        {"set point: no undo", [&] { angle.SetPoint(0, On(kSpace, Point(2, 0, 0))); }, 0},
        {"rebind without a set: no undo", [&] { angle.RetargetJaws(kLower, kUpper, nullptr); }, 0},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so the number checked is what this one edit added.
        const size_t before = Steps();
        c.edit();
        EXPECT_EQ(Steps() - before, c.steps) << c.what;
    }
}

TEST_F(MeasurementKindsTest, PointToLinePicksAreUndoneOneByOne)
{
    auto* toLine = new M::PointToLineMeasurement(&document, 0);
    document.measurements.push_back(toLine);
    // This rename puts a step of another measurement beneath the picks. If undoing a pick took
    // back more than its own step, the name would return to the old one.
    M::AngleMeasurement older(&document, L"older");
    older.SetName(L"renamed");
    toLine->AddPoint(On(kSpace, Point(1, 0, 0)));
    toLine->AddPoint(On(kSpace, Point(2, 0, 0)));
    EXPECT_TRUE(toLine->data.picked[1]);
    // Takes back the second pick alone; the first must stay picked.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(toLine->data.picked[0]);
    EXPECT_FALSE(toLine->data.picked[1]);
    EXPECT_EQ(older.GetName(), L"renamed");
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(toLine->data.picked[0]);
    EXPECT_EQ(older.GetName(), L"renamed");
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(toLine->data.picked[0]);
    // Point 3 set without point 2: refused, nothing recorded.
    toLine->data.picked[1] = false;
    // A gap such as this one, with the third flag set and the second not, leaves no valid next
    // point. AddPoint must return false and must not leave an empty undo step.
    toLine->data.picked[2] = true;
    const size_t before = Steps();
    EXPECT_FALSE(toLine->AddPoint(On(kSpace, Point(3, 0, 0))));
    EXPECT_EQ(Steps(), before);
}

TEST_F(MeasurementKindsTest, PickingStepsOfEachKind)
{
    M::PointToPointMeasurement distance(&document, L"d", 0);
    distance.AddPoint(On(kSpace, Point(1, 0, 0)));
    distance.AddPoint(On(kSpace, Point(4, 0, 0)));
    EXPECT_FLOAT_EQ(distance.GetValue(), 3.0f);
    // A third pick on a full distance starts it again: the new point becomes the first and the
    // second is dropped, so the value falls from 3 to 0 until another pick.
    distance.AddPoint(On(kSpace, Point(9, 0, 0)));
    EXPECT_TRUE(distance.data.picked[0]);
    EXPECT_FALSE(distance.data.picked[1]);
    EXPECT_EQ(distance.GetValue(), 0.0f);

    M::AngleMeasurement angle(&document, L"a");
    // The angle holds three points, so the fourth pick starts over. Its x of 4 lands in the first
    // place and the second flag is cleared.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f})
        angle.AddPoint(On(kSpace, Point(x, 0, 0)));
    EXPECT_EQ(angle.data.points[0].point.x, 4.0f);
    EXPECT_FALSE(angle.data.picked[1]);

    M::PointToPlaneMeasurement toPlane(&document);
    EXPECT_TRUE(toPlane.AddPoint(On(kSpace, Point(1, 0, 0))));
    const size_t before = Steps();
    // This kind takes one point and does not start over. The second pick is refused and leaves the
    // history as it was.
    EXPECT_FALSE(toPlane.AddPoint(On(kSpace, Point(2, 0, 0))));
    EXPECT_EQ(Steps(), before);

    M::ReferencePointMeasurement tooth(&document, 0);
    // A missing tooth counts as complete, since there is nothing left to pick. Picking a point
    // after all takes the missing state back.
    tooth.SetMissing(nullptr);
    EXPECT_TRUE(tooth.IsComplete());
    tooth.AddPoint(On(kSpace, Point(1, 1, 1)));
    EXPECT_FALSE(tooth.IsMissing());
    // Clearing resets the picked flags but leaves the coordinates in place, so a stored coordinate
    // says nothing about whether its point is set.
    tooth.ClearPoints(nullptr);
    EXPECT_FALSE(tooth.IsComplete());
    EXPECT_EQ(tooth.data.points[0].point.x, 1.0f);
}

TEST_F(MeasurementKindsTest, TheFirstOverbitePickCutsAndTurnsTheViewInOneStep)
{
    auto* overbite = new M::OverbiteMeasurement(&document, L"Overbite");
    document.measurements.push_back(overbite);
    const size_t before = Steps();
    // The first pick stores the point, cuts the objects and turns the camera. All three go into
    // one history step, so a single undo covers them together.
    overbite->AddPoint(On(kUpper, Point(0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(Steps(), before + 1);
    ASSERT_EQ(document.cameras.size(), 1u);
    EXPECT_EQ(document.cameras[0].x, 90.0f);
    EXPECT_EQ(document.cameras[0].y, 180.0f);
    EXPECT_EQ(document.cameras[0].z, -90.0f);
    EXPECT_EQ(document.zooms[0], 0.6f);
    // The camera change gets the caller's set, which is how it joins the step of the pick instead
    // of making its own.
    EXPECT_NE(document.cameraSets[0], nullptr);
    EXPECT_TRUE(document.HasSectionedObjects());
    // Later picks add one step each and leave the view alone. The fourth pick replaces the third
    // point instead of starting over: z goes from 2 to 5, and undo brings the 2 back.
    overbite->AddPoint(On(kSpace, Point(0, 0, 0)));
    overbite->AddPoint(On(kSpace, Point(0, 3, 2)));
    overbite->AddPoint(On(kSpace, Point(0, 3, 5)));
    EXPECT_EQ(Steps(), before + 4);
    EXPECT_FLOAT_EQ(overbite->GetValue(), 5.0f);
    EXPECT_EQ(document.cameras.size(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(overbite->GetValue(), 2.0f);
}

TEST_F(MeasurementKindsTest, NotificationsByKind)
{
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        // The calls are compared as a whole, so a wrong order or an extra notification fails just
        // like a missing one.
        DocumentTest::Calls calls;
    };
    M::AngleMeasurement angle(&document, L"a");
    M::OverjetMeasurement overjet(&document, L"o", On(kSpace, Point()));
    M::SegmentMeasurement segment(&document, L"s", On(kSpace, Point()), 1);
    const Case cases[] = {
        {"angle point", [&] { angle.AddPoint(On(kSpace, Point())); },
         {"GeometryModified", "UpdateComponents", "GeometryObjectsRepaint"}},
        {"overjet point", [&] { overjet.AddPoint(On(kSpace, Point())); },
         {"GeometryModified", "UpdateComponents", "GeometryRepaint"}},
        {"overjet point into a set", [&] {
             // With a set passed in, the document is marked as modified but no refresh is sent.
             // Whoever owns the set can refresh once after all of its edits.
             Vreo::History::HistorySet set;
             overjet.AddPoint(On(kSpace, Point()), &set);
         },
         {"GeometryModified"}},
        {"rename", [&] { angle.SetName(L"b"); }, {"GeometryModified", "UpdateComponents"}},
        {"adding points off: modified only", [&] { segment.SetAddingPointsDisabled(true); }, {"GeometryModified"}},
        {"adding points off again", [&] { segment.SetAddingPointsDisabled(true); }, {}},
        {"without history", [&] { angle.SetVisibleNoHistory(false); }, {}},
    };
    for (const Case& c : cases) {
        // The observer collects across cases, and building the measurements may have notified it
        // too, so the list is emptied just before each edit.
        observer.calls.clear();
        c.edit();
        EXPECT_EQ(observer.calls, c.calls) << c.what;
    }
}

TEST_F(MeasurementKindsTest, PickHitsTheFirstVisiblePointWithinTheTolerance)
{
    M::PointToPointMeasurement distance(&document, 0);
    // Both points are close enough to the cursor at the origin. Index 0 is returned although the
    // second point is nearer: the order of the points decides, not the distance.
    Fill(distance, {On(kUpper, Point(0.005f, 0, 0)), On(kLower, Point(0, 0, 0))});
    // With an identity view the cursor coordinates are the model's x and y.
    const Vreo::Math::Matrix view;
    EXPECT_EQ(distance.Pick(0.0f, 0.0f, view, false), 0);
    upper->GetState().visible = false;
    // A point on a hidden object cannot be picked, so the search goes on to the second one, on the
    // lower cube.
    EXPECT_EQ(distance.Pick(0.0f, 0.0f, view, false), 1);
    EXPECT_EQ(distance.Pick(0.2f, 0.0f, view, false), -1);
    const size_t before = Steps();
    // The last argument announces a drag: this pick records the one undo step, and the SetPoint
    // calls that follow add none. However many moves a drag has, it is undone at once.
    EXPECT_EQ(distance.Pick(0.0f, 0.0f, view, true), 1);
    distance.SetPoint(1, On(kSpace, Point(5, 0, 0)));
    distance.SetPoint(1, On(kSpace, Point(6, 0, 0)));
    EXPECT_EQ(Steps(), before + 1);
    distance.SetVisibleNoHistory(false);
    EXPECT_EQ(distance.Pick(0.0f, 0.0f, view, false), -1);
}

TEST_F(MeasurementKindsTest, RebindAndClone)
{
    M::AngleMeasurement angle(&document, L"a");
    Fill(angle, {On(kUpper, Point()), On(kLower, Point()), On(0x30000, Point())});
    for (auto& point : angle.data.points)
        point.faceIndex = 7;
    // The points and the first flag are written again after this call, so the rebind below works
    // on known data while the measurement is still marked as missing. The clone is checked for
    // that mark.
    angle.SetMissing(nullptr);
    angle.data.picked[0] = true;
    angle.data.points[0] = On(kUpper, Point());
    angle.data.points[1] = On(kLower, Point());
    angle.data.points[2] = On(0x30000, Point());
    angle.data.points[2].faceIndex = 7;
    // The first code is for the lower jaw and the second for the upper. Code 0x30000 belongs to
    // neither and is kept, but its face index still goes from 7 to 0, because a face number is of
    // use only with the mesh it was taken from.
    angle.RetargetJaws(0x20202, 0x20003, nullptr);
    EXPECT_EQ(angle.data.points[0].objectType, 0x20003);
    EXPECT_EQ(angle.data.points[1].objectType, 0x20202);
    EXPECT_EQ(angle.data.points[2].objectType, 0x30000);
    EXPECT_EQ(angle.data.points[2].faceIndex, 0);

    angle.data.visible = false;
    angle.data.color = {0.5f, 0.25f, 0.0f, 1.0f};
    // Clone returns a new object that the caller has to delete, hence the unique_ptr. State,
    // colour and document are expected to come along, not just the points.
    std::unique_ptr<M::Measurement> copy(angle.Clone());
    auto* clone = dynamic_cast<M::AngleMeasurement*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsMissing());
    EXPECT_FALSE(clone->IsVisible());
    EXPECT_EQ(clone->data.color.g, 0.25f);
    EXPECT_EQ(clone->GetOwner(), &document);
    M::PointToPointMeasurement projected(&document, 3);
    std::unique_ptr<M::Measurement> second(projected.Clone());
    // The mode is not part of the points, so it gets its own check. Losing it would make a copied
    // projected distance measure in space.
    EXPECT_EQ(second->GetProjectionMode(), 3);
}

TEST_F(MeasurementKindsTest, PointToPTPFollowsTheReferencedToothMeasurement)
{
    // The second argument is the key of the tooth measurement whose line is measured to. The
    // measurement looks it up each time it is asked for a value, so later edits of that line show
    // at once.
    M::PointToPTPMeasurement distance(&document, 50);
    distance.AddPoint(On(kSpace, Point(0, 3, 4)));
    auto* line = dynamic_cast<M::PointToPointMeasurement*>(document.GetToothMeasurement(50));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(distance.GetValue(), 0.0f);
    line->data.points[0] = On(kSpace, Point(-5, 0, 0));
    line->data.picked[0] = true;
    // A line with one point has no direction, so the value stays 0 until the second point is
    // picked as well.
    EXPECT_EQ(distance.GetValue(), 0.0f);
    line->data.points[1] = On(kSpace, Point(5, 0, 0));
    line->data.picked[1] = true;
    // The line now runs along the x axis, and (0, 3, 4) lies 5 away from it.
    EXPECT_FLOAT_EQ(distance.GetValue(), 5.0f);
    M::PointToPTPMeasurement onLineKind(&document, 111);
    onLineKind.AddPoint(On(kSpace, Point(0, 3, 4)));
    // Nothing has been picked under key 111, so there is no line to measure to and the value is 0.
    EXPECT_EQ(onLineKind.GetValue(), 0.0f);
}

TEST_F(MeasurementKindsTest, AMeasurementKeepsTheCopyOfADestroyedPlane)
{
    auto* plane = AddHorizontalPlane(1.0f);
    M::PointToPlaneMeasurement toPlane(&document, L"p", On(kSpace, Point(0, 0, 5)), plane);
    M::PlaneToPlaneMeasurement planes(&document, L"pp", plane, plane);
    // The point at z = 5 against the plane z = 1. The same 4 must still come out below, after the
    // plane is gone.
    EXPECT_FLOAT_EQ(toPlane.GetValue(), 4.0f);
    // Undo dropped the removed plane; a new plane (often at the same address)
    // is another plane.
    document.customPlanes.clear();
    // The list is emptied first, so the document does not hold a pointer to a deleted plane.
    delete plane;
    auto* other = new M::CustomPlane(&document, L"Sagittal plane", On(kSpace, Point(3, 0, 0)), 0);
    document.customPlanes.push_back(other);
    // The new plane may sit at the old one's address, so comparing addresses would find the wrong
    // plane. An empty result shows that the reference tells the two apart.
    EXPECT_EQ(toPlane.plane.Get(), nullptr);
    EXPECT_EQ(planes.planes[0].Get(), nullptr);
    // With the plane gone the value comes from the copy kept by the measurement. The new plane x =
    // 3 would have given 3.
    EXPECT_FLOAT_EQ(toPlane.GetValue(), 4.0f);
    EXPECT_NEAR(planes.GetValue(), 0.0f, 1e-4f);
    // A plane taken out of the list (kept for redo) is not measured against either.
    M::PointToPlaneMeasurement toOther(&document, L"p", On(kSpace, Point(5, 0, 0)), other);
    EXPECT_FLOAT_EQ(toOther.GetValue(), 2.0f);
    document.customPlanes.clear();
    other->data.points[0].point.x = 0.0f;
    // Plane and point were 5 - 3 = 2 apart. The move to x = 0 happens while the plane is off the
    // list, so the copy still counts. Once the plane is listed again the reference finds it and
    // the value becomes 5.
    EXPECT_FLOAT_EQ(toOther.GetValue(), 2.0f);
    document.customPlanes.push_back(other);
    EXPECT_FLOAT_EQ(toOther.GetValue(), 5.0f);
}

TEST_F(MeasurementKindsTest, CustomPlanesPointsMovesAndMarks)
{
    document.parameters.globalMatrix = Translation(2, 3, 4);
    M::CustomPlane sagittal(&document, L"Sagittal plane", On(kSpace, Point(1, 1, 1)), 0);
    document.customPlanes.push_back(&sagittal);
    Vreo::Math::Plane plane = sagittal.GetPlane();
    // The sign of the normal is left open, so only its direction along x is checked. The global
    // matrix set above must not shift the plane away from its point.
    EXPECT_NEAR(std::fabs(plane.normal.x), 1.0f, 1e-6f);
    EXPECT_NEAR(plane.GetDistance(Point(1, 1, 1)), 0.0, 1e-6);
    const size_t before = Steps();
    // A step of 1 takes the plane from x = 1 to x = 0, so positive steps go towards negative x
    // here.
    sagittal.MovePlane(1.0f);
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_NEAR(sagittal.GetPlane().GetDistance(Point(0, 1, 1)), 0.0, 1e-5);

    M::CustomPlane horizontal(&document, L"Horizontal plane", On(kSpace, Point(0, 0, 0)), 2);
    EXPECT_TRUE(horizontal.AddPoint(On(kSpace, Point(1, 0, 0)), nullptr));
    EXPECT_FALSE(horizontal.IsComplete());
    // Two points do not define a plane. A zero normal marks this, and callers have to expect it
    // before they compute with the plane.
    EXPECT_EQ(horizontal.GetPlane().normal.Length(), 0.0f);
    const size_t incomplete = Steps();
    // Moving a plane that is not complete does nothing and must not leave an undo step.
    horizontal.MovePlane(1.0f);
    EXPECT_EQ(Steps(), incomplete);
    EXPECT_TRUE(horizontal.AddPoint(On(kSpace, Point(0, 1, 0)), nullptr));
    // A complete plane refuses further points instead of starting over as distances and angles do.
    // The sagittal kind is already complete with one point and refuses its second below.
    EXPECT_FALSE(horizontal.AddPoint(On(kSpace, Point(0, 2, 0)), nullptr));
    EXPECT_TRUE(horizontal.IsComplete());
    EXPECT_FALSE(sagittal.AddPoint(On(kSpace, Point()), nullptr));

    const size_t marks = Steps();
    // Only the first call changes the mark, so the repeated one adds no step. The same holds for
    // the unchanged name and visibility that follow.
    horizontal.SetFirstProjectionPlane(true, nullptr);
    horizontal.SetFirstProjectionPlane(true, nullptr);
    EXPECT_EQ(Steps(), marks + 1);
    horizontal.SetName(L"Horizontal plane");
    horizontal.SetVisible(true);
    EXPECT_EQ(Steps(), marks + 1);
    horizontal.SetVisible(false);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(horizontal.IsVisible());
    // The planes are locals of this test and would leave dangling pointers in the document, which
    // outlives them.
    document.customPlanes.clear();
}

TEST_F(MeasurementKindsTest, ReadinessAndDispatchOverTheModes)
{
    struct Case
    {
        int32_t mode;
        bool onSurfaceShown;   // measurements shown
        bool inSpace;          // PickPointInSpace, no readiness test
        size_t measurements;   // added by one surface pick while shown
        size_t planes;
        size_t guides;
    };
    // Mode 11 has to come before modes 12 to 14. It needs a selected plane to measure to and is
    // refused here because none exists yet; after those rows there would be one.
    const Case cases[] = {
        {7, true, true, 1, 0, 0},   {8, true, true, 1, 0, 0},   {9, true, true, 1, 0, 0},
        {10, true, true, 1, 0, 0},  {11, false, false, 0, 0, 0}, {12, true, false, 0, 1, 0},
        {13, true, false, 0, 1, 0}, {14, true, false, 0, 1, 0}, {17, true, false, 1, 0, 0},
        {18, true, false, 1, 0, 0}, {22, true, false, 0, 0, 1}, {25, true, false, 1, 0, 0},
        {24, false, false, 0, 0, 0}, {0, false, false, 0, 0, 0},
    };
    const GeometryObjectPoint point = On(kUpper, Point(0.5f, 0.5f, 0.5f));
    for (const Case& c : cases) {
        document.parameters.interactionMode = c.mode;
        // A three-point measurement left pending by an earlier case would take the next pick and
        // spoil the count of new measurements, so it is dropped before each round.
        document.parameters.threePointMeasurement = nullptr;
        document.ShowMeasurements(false, false);
        // With measurements hidden a surface pick is refused in every mode listed.
        EXPECT_FALSE(document.AddPickedPoint(point)) << c.mode;
        // Counted before each pick, since results of earlier cases stay in the document.
        const size_t measurements = document.measurements.size();
        const size_t planes = document.customPlanes.size();
        const size_t guides = document.guideLines.size();
        document.ShowMeasurements(true, false);
        EXPECT_EQ(document.AddPickedPoint(point), c.onSurfaceShown) << c.mode;
        EXPECT_EQ(document.measurements.size() - measurements, c.measurements) << c.mode;
        EXPECT_EQ(document.customPlanes.size() - planes, c.planes) << c.mode;
        EXPECT_EQ(document.guideLines.size() - guides, c.guides) << c.mode;
        document.ShowMeasurements(false, false);
        document.parameters.threePointMeasurement = nullptr;
        // Measurements are hidden again, yet modes 7 to 10 accept the point: a pick in space does
        // not ask whether they are shown.
        EXPECT_EQ(document.PickPointInSpace(Point(1, 2, 3)), c.inSpace) << c.mode;
    }
}

TEST_F(MeasurementKindsTest, InterleavedPicksCompleteThePendingMeasurements)
{
    document.ShowMeasurements(true, false);
    // The x of each pick is its running number, so the stored coordinates tell later which pick
    // went where.
    const auto pick = [this](int32_t mode, float x) {
        document.parameters.interactionMode = mode;
        EXPECT_TRUE(document.AddPickedPoint(On(kSpace, Point(x, 0, 0))));
    };
    // Picks 1 and 2 open an angle, 3 opens a distance, and 4 goes back to complete the first angle
    // although another measurement was made in between. Picks 5 and 6 then start a second angle,
    // which makes three measurements in all.
    pick(10, 1);
    pick(10, 2);
    pick(7, 3);
    pick(10, 4);
    pick(10, 5);
    pick(10, 6);
    ASSERT_EQ(document.measurements.size(), 3u);
    auto* first = dynamic_cast<M::AngleMeasurement*>(document.measurements[0]);
    auto* second = dynamic_cast<M::AngleMeasurement*>(document.measurements[2]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The angle's third point has x = 4, not 3, so the pick made in the other mode did not go into
    // it.
    EXPECT_TRUE(first->HasAllPoints());
    EXPECT_EQ(first->data.points[2].point.x, 4.0f);
    EXPECT_TRUE(second->data.picked[1]);
    EXPECT_FALSE(second->data.picked[2]);
    EXPECT_EQ(document.parameters.selectedMeasurement, 2);
    // Undoing the creation removes it and restores the selection in one step.
    HistoryManager::Instance().Undo(); // second's second point
    HistoryManager::Instance().Undo(); // its creation
    // The selection returns to index 1, the distance, which was selected before the second angle
    // was made. Pick 4 completed measurement 0 without selecting it.
    EXPECT_EQ(document.measurements.size(), 2u);
    EXPECT_EQ(document.parameters.selectedMeasurement, 1);
}

TEST_F(MeasurementKindsTest, PlanesAndPointToPlanePicks)
{
    document.ShowMeasurements(true, false);
    document.parameters.interactionMode = 11;
    // There is no plane to measure to yet, so the pick is refused. The same mode succeeds further
    // down.
    EXPECT_FALSE(document.AddPickedPoint(On(kSpace, Point())));
    document.parameters.interactionMode = 14;
    document.AddPickedPoint(On(kSpace, Point(0, 0, 2)));
    document.AddPickedPoint(On(kSpace, Point(1, 0, 2)));
    document.AddPickedPoint(On(kSpace, Point(0, 1, 2)));
    // Three picks in this mode fill one plane, z = 2, rather than making three.
    ASSERT_EQ(document.customPlanes.size(), 1u);
    EXPECT_TRUE(document.customPlanes[0]->IsComplete());
    document.parameters.interactionMode = 12;
    document.AddPickedPoint(On(kSpace, Point(4, 0, 0)));
    // A new plane becomes the selected one. The selection is put back to the horizontal plane
    // below, because point to plane measures against the selected plane.
    EXPECT_EQ(document.parameters.selectedCustomPlane, 1);
    document.SetSelectedCustomPlane(0);
    document.parameters.interactionMode = 11;
    EXPECT_TRUE(document.AddPickedPoint(On(kSpace, Point(4, 4, 7))));
    ASSERT_EQ(document.measurements.size(), 1u);
    // The point at z = 7 against the plane z = 2.
    EXPECT_FLOAT_EQ(document.measurements[0]->GetValue(), 5.0f);
    // Grid planes: the missing ones, once.
    document.customPlanes[1]->data.name = L"XY";
    // Grid planes are recognised by name: the plane just renamed to XY counts as present, so only
    // XZ and YZ are added, and the second call adds nothing.
    document.AddGridPlanes();
    document.AddGridPlanes();
    ASSERT_EQ(document.customPlanes.size(), 4u);
    EXPECT_EQ(document.customPlanes[2]->GetName(), L"XZ");
    EXPECT_EQ(document.customPlanes[3]->GetName(), L"YZ");
    EXPECT_NEAR(std::fabs(document.customPlanes[3]->GetPlane().normal.x), 1.0f, 1e-6f);
}

TEST_F(MeasurementKindsTest, OverbiteThenOverjetStartsANewMeasurement)
{
    document.ShowMeasurements(true, false);
    document.ToggleOverbiteTool();
    document.AddPickedPoint(On(kUpper, Point(0.5f, 0.5f, 0.5f)));
    document.AddPickedPoint(On(kSpace, Point(0, 0, 0)));
    // The overbite has two of its three points and is still pending, so the document keeps it here
    // to receive the next pick.
    M::Measurement* overbite = document.parameters.threePointMeasurement;
    ASSERT_NE(dynamic_cast<M::OverbiteMeasurement*>(overbite), nullptr);
    document.parameters.interactionMode = 18;
    // Changing the mode alone does not release the pending overbite. A pick in overjet mode must
    // not land in it, so it is refused.
    EXPECT_FALSE(document.AddPickedPoint(On(kSpace, Point())));
    document.parameters.interactionMode = 17;
    // Switching through the tool lets the next pick open an overjet. The unfinished overbite stays
    // in the list, which makes two measurements.
    document.ToggleOverjetTool();
    EXPECT_TRUE(document.AddPickedPoint(On(kUpper, Point(0.5f, 0.5f, 0.5f))));
    EXPECT_NE(dynamic_cast<M::OverjetMeasurement*>(document.parameters.threePointMeasurement), nullptr);
    EXPECT_EQ(document.measurements.size(), 2u);
}

TEST_F(MeasurementKindsTest, RemovalsAreOneStepEach)
{
    for (float x : {0.0f, 1.0f, 2.0f})
        document.AddReferencePointMeasurement(On(kSpace, Point(x, 0, 0)));
    // Hides the middle one without an undo step. The removal must skip it, and the undo must bring
    // the others back around it, so it also shows whether positions are restored.
    document.measurements[1]->SetVisibleNoHistory(false);
    const size_t before = Steps();
    document.RemoveVisibleMeasurements();
    EXPECT_EQ(Steps(), before + 1);
    ASSERT_EQ(document.measurements.size(), 1u);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(document.measurements.size(), 3u);
    EXPECT_FALSE(document.measurements[1]->IsVisible());
    float x[3];
    // The x values were handed out in order of creation, so 0, 1, 2 proves that the removed ones
    // returned to their old places and not to the end.
    for (int i = 0; i < 3; ++i)
        x[i] = dynamic_cast<M::ReferencePointMeasurement*>(document.measurements[i])->data.points[0].point.x;
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(x[2], 2.0f);
}

TEST_F(MeasurementKindsTest, AutomaticToothMeasurementsAndTheirPlaceholders)
{
    // No bracket records: empty distances under 129, 128 and 133 only.
    EXPECT_FALSE(document.GetToothMeasurement(128)->IsComplete());
    // Asking for one key has filled the map with the others as well, so the entries can be checked
    // directly.
    for (int32_t key : {128, 129, 133})
        ASSERT_EQ(document.toothMeasurements.count(key), 1u) << key;
    for (int32_t key : {130, 131, 132, 134})
        EXPECT_EQ(document.toothMeasurements.count(key), 0u) << key;
    // The map holds plain pointers, so the measurements are deleted before it is cleared. It has
    // to be empty for the next request to build them from the records set up below.
    for (auto& entry : document.toothMeasurements)
        delete entry.second;
    document.toothMeasurements.clear();

    // Records of 16, 13, 26, 23, 36, 46 with their points; one object per jaw.
    for (int32_t tooth : {5, 2, 13, 10, 21, 29}) {
        // The record index is (quadrant - 1) * 8 + unit - 1: tooth 16 is 5, 13 is 2, 26 is 13, 23
        // is 10, 36 is 21 and 46 is 29.
        Vreo::Brackets::BracketSettings& settings = document.brackets[tooth].settings;
        settings.referenceSet[0] = settings.referenceSet[1] = true;
        // The points are spaced by i so that they differ from one another, and they lie far from
        // the unit cubes, which is why the cusp searches come back empty.
        for (int i = 0; i < 4; ++i) {
            settings.referenceEntries[i].point = Point(50.0f + i, 50, 50);
            settings.toothPoints[i].point = Point(60.0f, 60.0f + i, 60);
        }
        // The fissure search of 16 and 26 looks down on the upper cube.
        settings.derivedPoints[0].point = Point(0.5f, 0.5f, 5.0f);
        settings.derivedPoints[1].point = Point(0.5f, 0.5f, 0.5f);
    }
    M::Measurement* width = document.GetToothMeasurement(129);
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->IsComplete());
    Point fissure;
    ASSERT_TRUE(width->GetWorldPoint(0, fissure));
    // The search plane stands at z = 0.5 and faces up, so only the cube's top corners at z = 1
    // qualify. The point itself is given at 0.5, so a 1 shows that a mesh vertex was taken.
    EXPECT_EQ(fissure.z, 1.0f);
    EXPECT_TRUE(document.toothMeasurements.at(128)->IsComplete());
    EXPECT_TRUE(document.toothMeasurements.at(134)->IsComplete());
    // The cusp searches find no vertex inside their planes: their keys stay
    // incomplete placeholders instead of points at the origin.
    for (int32_t key : {130, 131, 132, 133}) {
        ASSERT_EQ(document.toothMeasurements.count(key), 1u) << key;
        EXPECT_FALSE(document.toothMeasurements.at(key)->IsComplete()) << key;
        EXPECT_EQ(document.toothMeasurements.at(key)->GetValue(), 0.0f) << key;
    }
    // A placeholder already has its final kind: key 131 is an angle even while it has no points.
    EXPECT_NE(dynamic_cast<M::AngleMeasurement*>(document.toothMeasurements.at(131)), nullptr);
}

// The central fissure search as written out: the first vertex on the plane's
// positive side whose projection lies nearest to D1, closer than 100.
bool PlainFissureSearch(const GeometryObject& object, const Point& d0, const Point& d1, Point& found)
{
    // The reference against which the real search is checked. It tries each vertex in turn, and
    // found is left untouched when it returns false.
    Vreo::Math::Plane plane;
    plane.Set(d1, d0 - d1);
    // Starting at the limit gives both the range and the minimum: a vertex at 100 or more never
    // passes the comparison below.
    double best = 100.0;
    bool any = false;
    for (uint32_t i = 0; i < object.vertexCount; ++i) {
        const Point& v = object.vertices[i].position;
        if (!plane.IsOnPositiveSide(v, Vreo::Math::Plane::kSideTolerance))
            continue;
        // Measured within the plane: the height of the vertex above it does not count, only how
        // far it lies sideways from D1.
        const double score = (plane.ProjectPoint(v) - d1).Length();
        // Strictly less, so of several vertices at the same distance the first in the mesh wins.
        // The real search has to settle ties the same way to pass the exact comparison.
        if (score < best) {
            best = score;
            found = v;
            any = true;
        }
    }
    return any;
}

TEST_F(MeasurementKindsTest, FissureSearchFindsTheVertexOfThePlainSearch)
{
    struct Case
    {
        const char* what;
        Point centre; // of the upper sphere, radius 12
        Point d0[2];  // derived points of 16 and 26
        Point d1[2];
    };
    // At coordinates of this size a float holds fewer decimals, so rounding in a faster search
    // could change which vertex wins.
    const Point far(400.0f, -300.0f, 250.0f);
    // The first case makes whole rings of vertices tie. In the last, D1 of 26 is at x = 150 and
    // the sphere ends at x = 12, so the nearest vertex is about 138 away, over the limit, and only
    // 16 finds one.
    const Case cases[] = {
        {"on the axis: rings of equal distance",
         Point(),
         {Point(0, 0, 5), Point(5, 0, 0)},
         {Point(0, 0, 0), Point(0, 0, 0)}},
        {"tilted planes off the centre",
         Point(),
         {Point(3.1f, -2.2f, 9.7f), Point(-8.0f, 4.4f, 1.3f)},
         {Point(1.3f, 0.4f, 2.0f), Point(-2.5f, 1.5f, -0.7f)}},
        {"far from the origin",
         far,
         {far + Point(0.7f, 0.1f, 6.0f), far + Point(-4.0f, 3.0f, -2.0f)},
         {far + Point(0.2f, -0.3f, 1.1f), far + Point(-0.9f, 0.6f, 0.05f)}},
        {"targets off the sphere, one beyond 100",
         Point(),
         {Point(20, 20, 30), Point(150, 0, 10)},
         {Point(20, 20, 0), Point(150, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same object gets a new mesh in each case, so nothing remembered from the previous
        // mesh may be used.
        MeshFixtures::FillObject(*upper, MeshFixtures::UvSphere(48, 40, 12.0f, c.centre));
        for (int32_t tooth : {5, 2, 13, 10, 21, 29}) {
            Vreo::Brackets::BracketSettings& settings = document.brackets[tooth].settings;
            settings.referenceSet[0] = settings.referenceSet[1] = true;
            for (int i = 0; i < 4; ++i) {
                settings.referenceEntries[i].point = Point(50.0f + i, 50, 50);
                settings.toothPoints[i].point = Point(60.0f, 60.0f + i, 60);
            }
            // Index 13 is tooth 26 and takes the second pair of points. The others get the first
            // pair, though only that of 16 matters here.
            const int side = tooth == 13 ? 1 : 0;
            settings.derivedPoints[0].point = c.d0[side];
            settings.derivedPoints[1].point = c.d1[side];
        }
        // Called directly, because asking for a key that is already in the map need not compute it
        // again for the new mesh.
        Vreo::Geometry::AddAutomaticToothMeasurements(document);
        auto* fissures = dynamic_cast<M::PointToPointMeasurement*>(document.toothMeasurements.at(129));
        ASSERT_NE(fissures, nullptr);
        Point expected[2];
        const bool any16 = PlainFissureSearch(*upper, c.d0[0], c.d1[0], expected[0]);
        const bool any26 = PlainFissureSearch(*upper, c.d0[1], c.d1[1], expected[1]);
        // The distance needs both ends, so one failed search leaves the measurement incomplete
        // even if the other found its vertex.
        ASSERT_EQ(fissures->IsComplete(), any16 && any26);
        if (!fissures->IsComplete())
            continue;
        for (int i = 0; i < 2; ++i) {
            // Compared exactly: both searches pick a vertex of the same mesh, so any difference
            // means another vertex and not rounding.
            EXPECT_EQ(fissures->data.points[i].point, expected[i]) << i;
            EXPECT_EQ(fissures->data.points[i].objectType, 0);
        }
    }
}

// The highest-vertex search as written out: the first vertex on the positive
// side of the base and every bound plane farthest above the base.
bool PlainHighestSearch(const GeometryObject& object, const Vreo::Math::Plane& base,
                        const std::vector<Vreo::Math::Plane>& bounds, Point& found)
{
    // The same side tolerance as for the fissures, so vertices lying on a bounding plane count as
    // inside in spite of rounding.
    const double tolerance = Vreo::Math::Plane::kSideTolerance;
    // Starting at 0 with a strict comparison, a vertex lying in the base plane itself is not a
    // result, although the side test lets it through.
    double best = 0.0;
    bool any = false;
    for (uint32_t i = 0; i < object.vertexCount; ++i) {
        const Point& v = object.vertices[i].position;
        bool inside = base.IsOnPositiveSide(v, tolerance);
        for (const Vreo::Math::Plane& bound : bounds)
            inside = inside && bound.IsOnPositiveSide(v, tolerance);
        // Of equally high vertices the first in the mesh is kept, which matters on a sphere whose
        // rings share one height.
        if (inside && base.GetDistance(v) > best) {
            best = base.GetDistance(v);
            found = v;
            any = true;
        }
    }
    return any;
}

TEST_F(MeasurementKindsTest, CuspSearchesOfTheLowerJawFindTheVertexOfThePlainSearch)
{
    // Records of a tooth around a point: width points 10 mm apart, tooth
    // points 10 mm across, derived points 10 mm up; the cusp searches of 36
    // and 46 take the wedge beside the derived axis.
    const auto place = [this](int32_t tooth, const Point& at) {
        Vreo::Brackets::BracketSettings& settings = document.brackets[tooth].settings;
        settings.referenceSet[0] = settings.referenceSet[1] = true;
        settings.referenceEntries[0].point = at + Point(-5, 0, 0);
        settings.referenceEntries[1].point = at + Point(5, 0, 0);
        settings.toothPoints[0].point = at + Point(0, -5, 0);
        settings.toothPoints[1].point = at + Point(0, 2, 0);
        settings.toothPoints[2].point = at + Point(2, 0, 0);
        settings.toothPoints[3].point = at + Point(0, 5, 0);
        // D0 lies below D1, so the direction from D0 to D1 is up and the highest vertex is the one
        // with the largest z.
        settings.derivedPoints[0].point = at + Point(0, 0, -10);
        settings.derivedPoints[1].point = at;
    };
    const auto through = [](const Point& p, const Point& normal) {
        Vreo::Math::Plane plane;
        plane.Set(p, normal);
        return plane;
    };
    struct Case
    {
        const char* what;
        Point centre; // of the lower sphere, radius 20
        Point at36;   // relative to the centre
        Point at46;
        bool found;
    };
    const Point far(400.0f, -300.0f, 250.0f);
    const Case cases[] = {
        {"wedges off the pole", Point(), Point(7, -6, 0), Point(-9.5f, 3.5f, 2), true},
        {"far from the origin", far, Point(3.3f, 8.1f, -4), Point(-2, -11, 5), true},
        {"one wedge beside the sphere", Point(), Point(30, 30, 0), Point(4, 4, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshFixtures::FillObject(*lower, MeshFixtures::UvSphere(60, 50, 20.0f, c.centre));
        // The upper teeth need records too, or the automatic measurements would lack their input.
        // They stand 30 above the centre, outside the lower sphere of radius 20, and are not
        // checked here.
        for (int32_t tooth : {5, 2, 13, 10})
            place(tooth, c.centre + Point(0, 0, 30));
        place(21, c.centre + c.at36);
        place(29, c.centre + c.at46);
        Vreo::Geometry::AddAutomaticToothMeasurements(document);
        auto* cusps = dynamic_cast<M::PointToPointMeasurement*>(document.toothMeasurements.at(133));
        ASSERT_NE(cusps, nullptr);
        Point expected[2];
        bool any[2];
        // Counts through the two teeth, 0 for 36 and 1 for 46, and also chooses the bounding point
        // below.
        int i = 0;
        for (const Point& at : {c.centre + c.at36, c.centre + c.at46}) {
            // These offsets repeat those in place and have to be changed together with them, or
            // the plain search would look at another wedge than the real one.
            const Point d0 = at + Point(0, 0, -10);
            const Point r0 = at + Point(-5, 0, 0);
            const Point r1 = at + Point(5, 0, 0);
            const Point t0 = at + Point(0, -5, 0);
            const Point t3 = at + Point(0, 5, 0);
            // 36 bounds the wedge through its D1, 46 through its D0.
            const Point side = i == 0 ? at : d0;
            // Relative to the tooth the planes keep x from 0 to 5, y from -5 to 0 and z above -10.
            // For 36 at (7, -6) that is x from 7 to 12 and y from -11 to -6. With 36 at (30, 30)
            // the wedge misses the sphere of radius 20 and nothing is found.
            any[i] = PlainHighestSearch(*lower, through(d0, at - d0),
                                        {through(t0, t3 - t0), through(r1, r0 - r1), through(side, t0 - t3),
                                         through(side, r1 - r0)},
                                        expected[i]);
            ++i;
        }
        // Checks the case before the code: if the plain search disagrees with the table, the
        // geometry is not what the case describes and the rest would prove nothing.
        ASSERT_EQ(any[0] && any[1], c.found);
        ASSERT_EQ(cusps->IsComplete(), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(cusps->data.points[0].point, expected[0]);
        EXPECT_EQ(cusps->data.points[1].point, expected[1]);
        EXPECT_EQ(cusps->data.points[0].objectType, kLower);
    }
}

TEST_F(MeasurementKindsTest, GuideLineAnglesDescriptionAndPicks)
{
    // The constructor sets the first point only, so the line is not complete before AddPoint.
    auto* line = new M::GuideLine(&document, L"Guide", On(kSpace, Point(0, 0, 0)));
    document.guideLines.push_back(line);
    EXPECT_FALSE(line->IsComplete());
    const size_t before = Steps();
    line->AddPoint(On(kSpace, Point(10, 0, 0)));
    EXPECT_EQ(Steps(), before + 1);
    ASSERT_TRUE(line->IsComplete());
    document.display.gridShown = false;
    // With the grid hidden there are no angles to list, and the description is the bare name.
    EXPECT_EQ(line->GetDescription(), L"Guide");
    document.display.gridShown = true;
    document.grid.GetSettings().position = Point();
    document.grid.GetSettings().rotation = Point();
    document.grid.GetSettings().showXY = true;
    document.grid.GetSettings().showYZ = true;
    document.grid.GetSettings().showZX = false;
    float xy = -1.0f;
    float yz = -1.0f;
    float zx = -1.0f;
    line->GetAngles(xy, yz, zx);
    // Along x: parallel to the XY plane (y = 0), across the YZ plane (x = 0).
    EXPECT_NEAR(xy, 0.0f, 1e-3f);
    // The angle is that between line and plane, not the plane's normal, so a line crossing the
    // plane squarely gives 90. The ZX plane is off, gives 0 and has no line in the description.
    EXPECT_NEAR(yz, 90.0f, 1e-3f);
    EXPECT_EQ(zx, 0.0f);
    EXPECT_EQ(line->GetDescription(), L"Guide\n XY: 0.00 deg.\n YZ: 90.00 deg.");

    // In view coordinates (identity view): within the 50 mm extension the
    // cursor picks the line, beyond it not; the nearer of two lines wins.
    const Vreo::Math::Matrix view;
    // The depth goes in and out: a hit counts only if it is nearer than the value passed, and then
    // replaces it. It is set back to a large number before each independent pick.
    float depth = 10000.0f;
    GeometryObjectPoint hit;
    EXPECT_TRUE(line->PickOnLine(0.4f, 0.0f, depth, view, hit));
    EXPECT_EQ(hit.objectType, kSpace);
    EXPECT_NEAR(hit.point.x, 0.4f, 1e-4f);
    depth = 10000.0f;
    // The line ends at x = 10 and is drawn on by 50, so 55 still hits and 65 does not. Sideways,
    // 0.01 is within reach and 0.5 is not.
    EXPECT_TRUE(line->PickOnLine(55.0f, 0.01f, depth, view, hit));
    depth = 10000.0f;
    EXPECT_FALSE(line->PickOnLine(65.0f, 0.0f, depth, view, hit));
    depth = 10000.0f;
    EXPECT_FALSE(line->PickOnLine(5.0f, 0.5f, depth, view, hit));
    // Crosses the first line at (5, 0) in the view, but at z = -1, which counts as nearer than z =
    // 0.
    M::GuideLine nearer(&document, L"near", On(kSpace, Point(5, -5, -1)));
    nearer.AddPoint(On(kSpace, Point(5, 5, -1)));
    depth = 10000.0f;
    EXPECT_TRUE(line->PickOnLine(5.0f, 0.0f, depth, view, hit));
    EXPECT_TRUE(nearer.PickOnLine(5.0f, 0.0f, depth, view, hit));
    EXPECT_NEAR(hit.point.z, -1.0f, 1e-4f);
    // The depth is deliberately not reset after the nearer hit, so the line behind is refused.
    // Trying all lines with one depth value thus leaves the nearest, in whatever order they come.
    EXPECT_FALSE(line->PickOnLine(5.0f, 0.0f, depth, view, hit));

    line->SetVisible(false);
    depth = 10000.0f;
    // A hidden line cannot be picked, even right under the cursor. Hiding it was an undo step of
    // its own, which the next call takes back.
    EXPECT_FALSE(line->PickOnLine(0.4f, 0.0f, depth, view, hit));
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(line->IsVisible());
    // A third point starts the line again from its first point.
    line->AddPoint(On(kSpace, Point(3, 3, 3)));
    EXPECT_FALSE(line->IsComplete());
    // The new point has replaced the old start at x = 0, and the second point is no longer set, so
    // the line waits for another pick.
    EXPECT_EQ(line->data.points[0].point.x, 3.0f);
}

} // namespace
