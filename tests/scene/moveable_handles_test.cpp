// Handle manipulation of Moveable through a small item class of its own: hit
// tests of arrows and rings, drags along arrows and rings, translation,
// rotations, scaling, locking and the undo recording of each operation.
//
// Views: the screen matrices scale model millimetres by 1/40 into picking
// coordinates (a 20 mm handle is 0.5 long there) after moving the handle
// centre to the origin, and look along -z (top), -y (front) or -x (side).
//
// Matrix tolerances: the code multiplies doubles, but its inputs (points,
// angles, ring angles from unprojected picks) are single precision, so the
// results may differ from the exact double formulas below by a few float
// steps of the largest value involved (angles near 360, translations near
// 40 mm: about 3e-5). 1e-4 covers that and is still far below any wrong
// factor, sign or order (a degree is 1.7e-2 in a rotation element).
#include "scene/moveable.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/moveablestate.h"
#include "moveablefixtures.h"
#include "support/matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Vreo::Geometry::DragState;
using Vreo::Geometry::Item3D;
using Vreo::Geometry::Moveable;
using Vreo::Geometry::MoveableState;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::Vector;

namespace {

constexpr double kPi = 3.141592653589793;
// Ring angles come out of an arc cosine converted with 3.1415, so a true
// angle a reads as a * pi / 3.1415.
constexpr double kRingScale = kPi / 3.1415;

// The ring angle read for a true angle t in 0..360: above 180 it is 360
// minus the reading of 360 - t.
double Reading(double t)
{
    return t <= 180.0 ? t * kRingScale : 360.0 - (360.0 - t) * kRingScale;
}
constexpr double kTolerance = 1e-4;

// A movable item with optional members (then it walks like a group), a
// parent transform, a local centre and a mandible of its own choosing.
class HandleItem : public MoveableFixtures::RecordingItem
{
public:
    explicit HandleItem(std::string itemName = "item", std::vector<std::string>* notificationLog = nullptr)
        : RecordingItem(std::move(itemName), notificationLog)
    {
        axes.sagittal = Point(20, 0, 0);
        axes.coronal = Point(0, 20, 0);
        axes.axial = Point(0, 0, 20);
    }

    Matrix GetParentTransform() const override { return parent; }
    Point GetLocalCentre() const override { return localCentre; }
    bool FollowsMandible() const override { return followsMandible; }
    Matrix GetMandibleMatrix() const override { return mandibleMatrix; }
    Matrix GetMandibleRotation() const override { return mandibleRotation; }
    void OnDragTranslate(const Point& vector) override { dragTranslations.push_back(vector); }

    Matrix parent;
    Point localCentre;
    bool followsMandible = false;
    Matrix mandibleMatrix;
    Matrix mandibleRotation;
    std::vector<Point> dragTranslations;
};

// ---- Matrices built independently of the code under test ----

Matrix TranslationMatrix(const Point& v)
{
    Matrix m;
    m.m[12] = v.x;
    m.m[13] = v.y;
    m.m[14] = v.z;
    return m;
}

// Rodrigues' rotation by degrees about an axis (normalised here).
Matrix AxisRotation(double degrees, Point axis)
{
    axis.Normalize();
    const double a = degrees * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x = axis.x;
    const double y = axis.y;
    const double z = axis.z;
    const double r[3][3] = {{c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s},
                            {y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s},
                            {z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)}};
    Matrix m;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            m.m[4 * col + row] = r[row][col];
    }
    return m;
}

Matrix DiagonalScale(double sx, double sy, double sz)
{
    Matrix m;
    m.m[0] = sx;
    m.m[5] = sy;
    m.m[10] = sz;
    return m;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[4 * k + row] * b.m[4 * col + k];
            r.m[4 * col + row] = sum;
        }
    }
    return r;
}

// T(c) * m * T(-c).
Matrix About(const Point& c, const Matrix& m)
{
    return TranslationMatrix(c) * m * TranslationMatrix(-c);
}

Point Apply(const Matrix& m, const Point& p)
{
    return Point(static_cast<float>(m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12]),
                 static_cast<float>(m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13]),
                 static_cast<float>(m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]));
}

// ---- Views ----

enum class View { kTop, kFront, kSide };

// Picking coordinates: (model - centre) / 40, seen along -z, -y or -x.
Matrix ViewMatrix(View view, const Point& centre)
{
    Matrix m;
    m.Scale(0.025f, 0.025f, 0.025f);
    if (view == View::kFront)
        m.RotateX(-90.0f); // (x, y, z) -> (x, z, -y)
    if (view == View::kSide)
        m.RotateY(90.0f); // (x, y, z) -> (z, y, -x)
    m.Translate(-centre.x, -centre.y, -centre.z);
    return m;
}

Point Projected(const Matrix& view, const Point& p)
{
    Point q = p.Transform(view);
    q.z = 0.0f;
    return q;
}

// ---- Comparisons ----

void ExpectMatrixNear(const Matrix& actual, const Matrix& expected, double tolerance = kTolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

using TestSupport::ExpectMatrixEq;

void ExpectPointNear(const Point& actual, const Point& expected, double tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using TestSupport::ExpectPointEq;

// Every field, exactly.
void ExpectStateEq(const MoveableState& a, const MoveableState& b)
{
    EXPECT_EQ(a.groupId, b.groupId);
    ExpectMatrixEq(a.movementMatrix, b.movementMatrix);
    ExpectPointEq(a.sagittalAxis, b.sagittalAxis);
    ExpectPointEq(a.axialAxis, b.axialAxis);
    ExpectPointEq(a.coronalAxis, b.coronalAxis);
    ExpectPointEq(a.rotationCentres[0], b.rotationCentres[0]);
    ExpectPointEq(a.rotationCentres[1], b.rotationCentres[1]);
    ExpectPointEq(a.referencePoint, b.referencePoint);
    ExpectMatrixEq(a.localMatrix, b.localMatrix);
    ExpectMatrixEq(a.scaleMatrix, b.scaleMatrix);
    EXPECT_EQ(a.sagittalDistance, b.sagittalDistance);
    EXPECT_EQ(a.axialDistance, b.axialDistance);
    EXPECT_EQ(a.coronalDistance, b.coronalDistance);
    EXPECT_EQ(a.centreIndex, b.centreIndex);
    EXPECT_EQ(a.pickedRingAngle, b.pickedRingAngle);
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.followsIndirectMatrix, b.followsIndirectMatrix);
    EXPECT_EQ(a.locked, b.locked);
    EXPECT_EQ(a.movable, b.movable);
}

// A placed item: rotation centres (1, 2, 3) and (4, 5, 6), a movement, a
// local and a scale matrix that are not the identity.
void Place(HandleItem& item)
{
    item.state.rotationCentres[0] = Point(1, 2, 3);
    item.state.rotationCentres[1] = Point(4, 5, 6);
    Matrix movement;
    movement.Translate(1, -2, 0.5f);
    movement.RotateZ(30);
    item.state.movementMatrix = movement;
    Matrix local;
    local.Translate(0.5f, 0.25f, 0);
    local.RotateX(15);
    item.state.localMatrix = local;
    Matrix scale;
    scale.Scale(1.25f, 1, 1);
    item.state.scaleMatrix = scale;
}

const Point kCentre(1, 2, 3);

class MoveableHandlesTest : public testing::Test
{
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    size_t UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    std::vector<std::string> log;
};

// ---------------------------------------------------------------------------
// Hit tests

struct HitCase
{
    const char* what;
    View view;
    Point pick;
    uint32_t withRings;    // HitTestHandles, rings on
    uint32_t withoutRings; // HitTestHandles, rings off
    uint32_t axisWithRing; // HitTestAxisHandles, ring on
    uint32_t axisNoRing;   // HitTestAxisHandles, ring off
};

// Top view: sagittal arrow (0, 0)..(0.5, 0), coronal arrow (0, 0)..(0, 0.5),
// the axial arrow seen end-on at the origin; the sagittal ring seen edge-on
// on x = 0 and the coronal ring on y = 0, both from -0.5 to 0.5; the axial
// ring the circle of radius 0.5.
// Front view (x right, z up): sagittal arrow and axial ring on y = 0, axial
// arrow and sagittal ring on x = 0, the coronal ring the circle.
// Side view (z right, y up): axial arrow and coronal ring on y = 0, coronal
// arrow and axial ring on x = 0, the sagittal ring the circle.
const HitCase kHitCases[] = {
    {"sagittal arrow, middle", View::kTop, {0.25f, 0.0f, 0.0f}, 1, 1, 1, 1},
    {"sagittal arrow, 0.029 above", View::kTop, {0.25f, 0.029f, 0.0f}, 1, 1, 1, 1},
    {"sagittal arrow, 0.029 below", View::kTop, {0.25f, -0.029f, 0.0f}, 1, 1, 1, 1},
    {"sagittal arrow, exactly 0.03 off the line", View::kTop, {0.25f, 0.03f, 0.0f}, 0, 0, 0, 0},
    {"sagittal arrow, near the tip", View::kTop, {0.49f, 0.0f, 0.0f}, 1, 1, 1, 1},
    {"beyond the sagittal tip", View::kTop, {0.51f, 0.0f, 0.0f}, 0, 0, 0, 0},
    {"coronal arrow under the edge-on sagittal ring", View::kTop, {0.0f, 0.25f, 0.0f}, 8, 2, 0, 0},
    {"coronal ring seen edge-on", View::kTop, {-0.25f, 0.0f, 0.0f}, 16, 0, 16, 0},
    {"axial ring", View::kTop, {0.3f, 0.4f, 0.0f}, 32, 0, 0, 0},
    {"end-on axial arrow at the centre", View::kTop, {0.0f, 0.0f, 0.0f}, 8, 0, 16, 0},
    {"outside every handle", View::kTop, {0.0f, -0.6f, 0.0f}, 0, 0, 0, 0},
    {"far away", View::kTop, {3.0f, 3.0f, 0.0f}, 0, 0, 0, 0},
    {"axial arrow under the edge-on sagittal ring", View::kFront, {0.0f, 0.25f, 0.0f}, 8, 4, 4, 4},
    {"coronal ring face-on", View::kFront, {0.3536f, 0.3536f, 0.0f}, 16, 0, 16, 0},
    {"sagittal ring face-on", View::kSide, {0.3536f, 0.3536f, 0.0f}, 8, 0, 0, 0},
    {"axial arrow under the edge-on coronal ring", View::kSide, {0.25f, 0.0f, 0.0f}, 16, 4, 16, 4},
    {"coronal arrow over the edge-on axial ring", View::kSide, {0.0f, 0.25f, 0.0f}, 2, 2, 0, 0},
};

TEST_F(MoveableHandlesTest, HitTestTable)
{
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.what);
        HandleItem item;
        const Matrix view = ViewMatrix(c.view, Point());
        EXPECT_EQ(item.HitTestHandlesWithKeys(view, c.pick, true, false), c.withRings);
        EXPECT_EQ(item.HitTestHandlesWithKeys(view, c.pick, false, false), c.withoutRings);
        EXPECT_EQ(item.HitTestAxisHandles(view, c.pick, true), c.axisWithRing);
        EXPECT_EQ(item.HitTestAxisHandles(view, c.pick, false), c.axisNoRing);
        // No keys are held in the test process: the virtual form is the normal test.
        EXPECT_EQ(item.HitTestHandles(view, c.pick, true), c.withRings);
        // Hit tests never record, notify or change the drag state.
        EXPECT_EQ(item.recordCount, 0);
        EXPECT_EQ(item.drag.pickedHandle, 0u);
    }
}

TEST_F(MoveableHandlesTest, TheArrowOfAnAxisIsTestedBeforeItsRing)
{
    // Seen from 30 degrees about y, the sagittal ring is an ellipse through
    // (0.25, 0) and the sagittal arrow runs from the origin to (0.433, 0).
    Matrix view;
    view.Scale(0.025f, 0.025f, 0.025f);
    view.RotateY(30);
    const Point pick(0.25f, 0, 0);
    HandleItem item;
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, pick, true, false), 1u);
    // A short sagittal arrow (the ring does not depend on it) leaves the ring.
    item.axes.sagittal = Point(5, 0, 0);
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, pick, true, false), 8u);
}

TEST_F(MoveableHandlesTest, SagittalRingHitStoresItsSegmentStart)
{
    const Matrix view = ViewMatrix(View::kTop, Point());
    HandleItem item;
    item.state.pickedRingAngle = -7;
    // The ring's own point at 0 degrees: the segment 0..10 ends exactly there
    // and the sagittal ring accepts that (a strict test would find 351).
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0, 0.5f, 0), true, false), 8u);
    EXPECT_EQ(item.state.pickedRingAngle, 0);
    // y = 0.5 cos 120: the first whole-degree segment that reaches 120 starts at 111.
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0, -0.25f, 0), true, false), 8u);
    EXPECT_EQ(item.state.pickedRingAngle, 111);
    // Other hits leave it.
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.3f, 0.4f, 0), true, false), 32u);
    EXPECT_EQ(item.state.pickedRingAngle, 111);
}

TEST_F(MoveableHandlesTest, ControlAndShiftTestOnlyTheSmallRing)
{
    // The small ring has radius 3 mm (0.075 here); the three distances of the
    // segment test must each be below 0.1.
    const struct {
        Point pick;
        uint32_t expected;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, 32}, {{0.1f, 0.0f, 0.0f}, 32}, {{0.0f, -0.12f, 0.0f}, 32}, {{0.2f, 0.0f, 0.0f}, 0},
        // On the sagittal arrow and on the axial ring: not tested with the keys held.
        {{0.25f, 0.0f, 0.0f}, 0}, {{0.3f, 0.4f, 0.0f}, 0},
    };
    const Matrix view = ViewMatrix(View::kTop, Point());
    HandleItem item;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pick.x << ", " << c.pick.y);
        EXPECT_EQ(item.HitTestHandlesWithKeys(view, c.pick, true, true), c.expected);
        EXPECT_EQ(item.HitTestHandlesWithKeys(view, c.pick, false, true), c.expected);
    }
}

TEST_F(MoveableHandlesTest, HandleCentreIsTheChosenCentreCarriedByTheMandible)
{
    HandleItem item;
    item.state.rotationCentres[0] = Point(0, 0, 0);
    item.state.rotationCentres[1] = Point(8, 0, 0);
    item.mandibleMatrix = TranslationMatrix(Point(0, 8, 0));
    const Matrix view = ViewMatrix(View::kTop, Point());

    // Centre 0 at the origin: the arrow runs 0..0.5.
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.1f, 0, 0), false, false), 1u);
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.6f, 0, 0), false, false), 0u);
    // Centre 1 at (8, 0, 0): the arrow runs 0.2..0.7.
    item.state.centreIndex = 1;
    ExpectPointEq(item.GetHandleCentre(), Point(8, 0, 0));
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.6f, 0, 0), false, false), 1u);
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.1f, 0, 0), false, false), 0u);
    // Following the mandible it is carried to (8, 8, 0).
    item.followsMandible = true;
    ExpectPointEq(item.GetHandleCentre(), Point(8, 8, 0));
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.6f, 0.2f, 0), false, false), 1u);
    EXPECT_EQ(item.HitTestHandlesWithKeys(view, Point(0.6f, 0, 0), false, false), 0u);
    EXPECT_EQ(item.HitTestAxisHandles(view, Point(0.6f, 0.2f, 0), false), 1u);
}

TEST_F(MoveableHandlesTest, HandleAxisAndDistanceAlongIt)
{
    HandleItem item;
    item.axes.sagittal = Point(12, 16, 0);
    const struct {
        uint32_t handle;
        Point axis;
    } axisCases[] = {{1, {12, 16, 0}}, {2, {0, 20, 0}}, {4, {0, 0, 20}}, {0, {}}, {3, {}}, {8, {}}, {32, {}}};
    for (const auto& c : axisCases) {
        SCOPED_TRACE(c.handle);
        ExpectPointEq(item.GetHandleAxis(c.handle), c.axis);
    }

    const struct {
        Point axis;
        Point vector;
        float expected;
    } distanceCases[] = {
        {{12, 16, 0}, {3, 4, 5}, 5.0f},  {{0, 20, 0}, {1, -3, 2}, -3.0f}, {{0, 0, -20}, {1, 2, 3}, -3.0f},
        {{0, 0, 0}, {1, 2, 3}, 0.0f},    {{1, 0, 0}, {0, 7, 0}, 0.0f},
    };
    for (const auto& c : distanceCases)
        EXPECT_NEAR(item.GetDistanceAlongAxis(c.axis, c.vector), c.expected, 1e-6);
}

// ---------------------------------------------------------------------------
// Ring angles

TEST_F(MoveableHandlesTest, RingAngleUsesTheCapturedAxesAndThe3Point1415Conversion)
{
    // Top view, axial ring: the angle runs from the coronal axis (y) towards
    // the sagittal axis (x), i.e. clockwise seen from +z.
    HandleItem item;
    item.state.rotationCentres[0] = kCentre;
    item.state.sagittalAxis = Point(20, 0, 0);
    item.state.coronalAxis = Point(0, 20, 0);
    item.state.axialAxis = Point(0, 0, 20);
    item.drag.pickedHandle = 32;
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    for (double degrees : {0.0, 30.0, 90.0, 135.0, 200.0, 300.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * kPi / 180.0;
        const Point pick(static_cast<float>(0.4 * std::sin(a)), static_cast<float>(0.4 * std::cos(a)), 0);
        const float angle = item.GetRingAngle(view, pick);
        EXPECT_NEAR(angle, Reading(degrees), kTolerance);
    }
    // 3.1415 makes 90 degrees read 90.0026, not 90.
    EXPECT_GT(item.GetRingAngle(view, Point(0.4f, 0, 0)), 90.002f);

    // The captured axes count, not the live handle axes.
    item.axes.coronal = Point(20, 0, 0);
    EXPECT_NEAR(item.GetRingAngle(view, Point(0, 0.4f, 0)), 0.0, kTolerance);
    // No ring picked: 0.
    item.drag.pickedHandle = 1;
    EXPECT_EQ(item.GetRingAngle(view, Point(0.4f, 0, 0)), 0.0f);
}

TEST_F(MoveableHandlesTest, RingAngleKeepsTheCurrentAngleWhenTheScreenMatrixIsSingular)
{
    HandleItem item;
    item.drag.pickedHandle = 32;
    item.state.axialAxis = Point(0, 0, 20);
    item.state.coronalAxis = Point(0, 20, 0);
    item.state.sagittalAxis = Point(20, 0, 0);
    item.drag.currentAngle = 42.5f;
    Matrix flat;
    flat.Scale(1, 1, 0);
    EXPECT_EQ(item.GetRingAngle(flat, Point(0.1f, 0.2f, 0)), 42.5f);
}

// ---------------------------------------------------------------------------
// Drags along arrows

class MoveableHandlesDragTest : public MoveableHandlesTest
{
protected:
    void SetUp() override
    {
        MoveableHandlesTest::SetUp();
        Place(item);
        item.axes.sagittal = Point(12, 16, 0); // unit (0.6, 0.8, 0)
        initial = item.state;
    }

    // The middle of the sagittal arrow in the top view about the handle centre.
    Point SagittalPick(const Matrix& view) const
    {
        return Projected(view, item.GetHandleCentre() + item.axes.sagittal * 0.5f);
    }

    HandleItem item{"item", &log};
    MoveableState initial;
};

TEST_F(MoveableHandlesDragTest, MovesAlongThePickedArrowByTheComponentOfEachStep)
{
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    const Point pick = SagittalPick(view);

    // (3, 4, 5) has 5 mm along (0.6, 0.8, 0): u = (3, 4, 0).
    item.DragAlongHandle(view, pick, Vector(3, 4, 5), true, nullptr, false);
    EXPECT_EQ(item.drag.pickedHandle, 1u);
    EXPECT_TRUE(item.drag.dragging);
    EXPECT_FLOAT_EQ(item.drag.dragDistance, 5.0f);
    EXPECT_FLOAT_EQ(item.state.sagittalDistance, 5.0f);
    ExpectMatrixNear(item.state.movementMatrix, TranslationMatrix(Point(3, 4, 0)) * initial.movementMatrix);
    ExpectPointNear(item.state.rotationCentres[0], Point(4, 6, 3));
    ExpectPointNear(item.state.rotationCentres[1], Point(7, 9, 6));
    ASSERT_EQ(item.dragTranslations.size(), 1u);
    ExpectPointNear(item.dragTranslations[0], Point(3, 4, 0));

    // (-0.6, -0.8, 7): -1 mm along the arrow.
    item.DragAlongHandle(view, pick, Vector(-0.6f, -0.8f, 7), false, nullptr, false);
    EXPECT_FLOAT_EQ(item.drag.dragDistance, 4.0f);
    EXPECT_FLOAT_EQ(item.state.sagittalDistance, 4.0f);
    EXPECT_EQ(item.state.coronalDistance, 0.0f);
    EXPECT_EQ(item.state.axialDistance, 0.0f);
    ExpectMatrixNear(item.state.movementMatrix, TranslationMatrix(Point(2.4f, 3.2f, 0)) * initial.movementMatrix);
    ExpectPointNear(item.state.rotationCentres[0], Point(3.4f, 5.2f, 3));

    // Recorded once, on the first step, as one undo step; modified on each step only.
    EXPECT_EQ(item.recordCount, 1);
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"item modified", "item modified"}));

    HistoryManager::Instance().Undo();
    ExpectStateEq(item.state, initial);
}

TEST_F(MoveableHandlesDragTest, TotalsOutlastTheDragAndAddUp)
{
    // 3 mm, then a second drag of 4 mm in two steps: the readout pair is 4 ( 7 ).
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.axes.sagittal = Point(20, 0, 0);
    item.DragAlongHandle(view, SagittalPick(view), Vector(3, 0, 0), true, nullptr, false);
    item.EndDrag();
    const Matrix secondView = ViewMatrix(View::kTop, item.GetHandleCentre());
    item.DragAlongHandle(secondView, SagittalPick(secondView), Vector(1.5f, 0, 0), true, nullptr, false);
    item.DragAlongHandle(secondView, SagittalPick(secondView), Vector(2.5f, 0, 0), false, nullptr, false);
    EXPECT_FLOAT_EQ(item.drag.dragDistance, 4.0f);
    EXPECT_FLOAT_EQ(item.state.sagittalDistance, 7.0f);
    ExpectMatrixNear(item.state.movementMatrix, TranslationMatrix(Point(7, 0, 0)) * initial.movementMatrix);
    EXPECT_EQ(UndoCount(), 2u);
}

TEST_F(MoveableHandlesDragTest, EachArrowKeepsItsOwnTotal)
{
    const struct {
        View view;
        uint32_t handle;
        float MoveableState::*total;
    } cases[] = {
        {View::kTop, 1, &MoveableState::sagittalDistance},
        {View::kSide, 2, &MoveableState::coronalDistance},
        {View::kFront, 4, &MoveableState::axialDistance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        HandleItem moved;
        const Matrix view = ViewMatrix(c.view, Point());
        const Point axis = moved.GetHandleAxis(c.handle);
        // Rings off: in the side and front views the arrow is found under the edge-on ring.
        moved.DragAlongHandle(view, Projected(view, axis * 0.5f), Vector(2, 2, 2), true, nullptr, false);
        EXPECT_EQ(moved.drag.pickedHandle, c.handle);
        EXPECT_FLOAT_EQ(moved.state.*c.total, 2.0f);
        EXPECT_FLOAT_EQ(moved.state.sagittalDistance + moved.state.coronalDistance + moved.state.axialDistance, 2.0f);
        ExpectMatrixNear(moved.state.movementMatrix, TranslationMatrix(axis * 0.1f));
    }
}

TEST_F(MoveableHandlesDragTest, NoArrowHitMovesNothingButStillRecordsAndMarksTheDrag)
{
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.DragAlongHandle(view, Point(3, 3, 0), Vector(3, 4, 5), true, nullptr, false);
    EXPECT_EQ(item.drag.pickedHandle, 0u);
    EXPECT_TRUE(item.drag.dragging);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    EXPECT_EQ(item.state.sagittalDistance, 0.0f);
    EXPECT_EQ(item.recordCount, 1);
    EXPECT_TRUE(item.dragTranslations.empty());
}

TEST_F(MoveableHandlesDragTest, MembersMoveAlongThePrimarysArrow)
{
    HandleItem member("member", &log);
    member.state.rotationCentres[0] = Point(10, 0, 0);
    member.state.movementMatrix = AxisRotation(90, Point(0, 0, 1));
    const MoveableState memberInitial = member.state;
    // The member's own handles are elsewhere: its hit test misses.
    member.axes = {};
    item.members = {&member};

    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.DragAlongHandle(view, SagittalPick(view), Vector(3, 4, 5), true, nullptr, false);
    item.DragAlongHandle(view, SagittalPick(view), Vector(0.6f, 0.8f, 0), false, nullptr, false);

    EXPECT_EQ(member.drag.pickedHandle, 0u);
    EXPECT_TRUE(member.drag.dragging);
    EXPECT_FLOAT_EQ(member.drag.dragDistance, 6.0f);
    EXPECT_FLOAT_EQ(member.state.sagittalDistance, 6.0f);
    ExpectMatrixNear(member.state.movementMatrix, TranslationMatrix(Point(3.6f, 4.8f, 0)) * memberInitial.movementMatrix);
    ExpectPointNear(member.state.rotationCentres[0], Point(13.6f, 4.8f, 0));
    EXPECT_EQ(member.dragTranslations.size(), 2u);
    // One step for both, modified from the primary only.
    EXPECT_EQ(member.recordCount, 1);
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"item modified", "item modified"}));
    HistoryManager::Instance().Undo();
    ExpectStateEq(item.state, initial);
    ExpectStateEq(member.state, memberInitial);
}

TEST_F(MoveableHandlesDragTest, FollowingTheMandibleMovesInItsFrame)
{
    // B = Rz(90): X = inverse(B) * T(u) * B = T(Rz(-90) u).
    item.followsMandible = true;
    item.mandibleMatrix = AxisRotation(90, Point(0, 0, 1));
    const Matrix view = ViewMatrix(View::kTop, item.GetHandleCentre());
    item.DragAlongHandle(view, SagittalPick(view), Vector(3, 4, 0), true, nullptr, false);
    EXPECT_EQ(item.drag.pickedHandle, 1u);
    const Matrix x = TranslationMatrix(Point(4, -3, 0));
    ExpectMatrixNear(item.state.movementMatrix, x * initial.movementMatrix);
    ExpectPointNear(item.state.rotationCentres[0], Point(5, -1, 3));
    // The drag hook gets the translation in model axes.
    ExpectPointNear(item.dragTranslations.at(0), Point(3, 4, 0));
}

TEST_F(MoveableHandlesDragTest, LocalModeMovesTheLocalMatrixInTheParentsFrame)
{
    // P = Rz(90): local = inverse(P) * T(u) * P * local = T(Rz(-90) u) * local.
    item.parent = AxisRotation(90, Point(0, 0, 1));
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.DragAlongHandle(view, SagittalPick(view), Vector(3, 4, 0), true, nullptr, true);
    ExpectMatrixNear(item.state.localMatrix, TranslationMatrix(Point(4, -3, 0)) * initial.localMatrix);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    ExpectPointNear(item.state.rotationCentres[0], Point(4, 6, 3));
    ExpectPointNear(item.state.rotationCentres[1], Point(7, 9, 6));
    EXPECT_TRUE(item.dragTranslations.empty());
    EXPECT_FLOAT_EQ(item.state.sagittalDistance, 5.0f);
}

TEST_F(MoveableHandlesDragTest, MoveAlongHandleMovesTheMatrixOnly)
{
    item.followsMandible = true;
    item.mandibleMatrix = AxisRotation(90, Point(0, 0, 1));
    const Matrix view = ViewMatrix(View::kTop, item.GetHandleCentre());
    HistorySet set;
    item.MoveAlongHandle(view, SagittalPick(view), Vector(3, 4, 0), true, &set);
    item.MoveAlongHandle(view, SagittalPick(view), Vector(3, 4, 0), false, &set);
    // No mandible frame: T(u) in model axes; the rotation centres stay.
    ExpectMatrixNear(item.state.movementMatrix, TranslationMatrix(Point(6, 8, 0)) * initial.movementMatrix);
    ExpectPointEq(item.state.rotationCentres[0], initial.rotationCentres[0]);
    ExpectPointEq(item.state.rotationCentres[1], initial.rotationCentres[1]);
    EXPECT_FLOAT_EQ(item.drag.dragDistance, 10.0f);
    EXPECT_FLOAT_EQ(item.state.sagittalDistance, 10.0f);
    EXPECT_TRUE(item.drag.dragging);
    EXPECT_EQ(set.GetCount(), 1u);
    EXPECT_EQ(UndoCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"item modified", "item modified"}));
    set.Execute();
    ExpectStateEq(item.state, initial);
}

// ---------------------------------------------------------------------------
// Translate and rotate by angles

class MoveableHandlesGroupTest : public MoveableHandlesTest
{
protected:
    void SetUp() override
    {
        MoveableHandlesTest::SetUp();
        Place(group);
        member.state.rotationCentres[0] = Point(-5, 0, 1);
        member.state.movementMatrix = AxisRotation(40, Point(1, 1, 0));
        nestedMember.state.movementMatrix = TranslationMatrix(Point(0, 0, 9));
        group.members = {&member, &nested};
        nested.members = {&nestedMember};
        for (HandleItem* item : All())
            initial.push_back(item->state);
    }

    std::vector<HandleItem*> All() { return {&group, &member, &nested, &nestedMember}; }

    void ExpectAllInitial()
    {
        const std::vector<HandleItem*> all = All();
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(all[i]->name);
            ExpectStateEq(all[i]->state, initial[i]);
        }
    }

    HandleItem group{"group", &log};
    HandleItem member{"member", &log};
    HandleItem nested{"nested", &log};
    HandleItem nestedMember{"nestedMember", &log};
    std::vector<MoveableState> initial;
};

TEST_F(MoveableHandlesGroupTest, TranslateMovesEveryMemberAsOneUndoStep)
{
    const Vector v(1.5f, -2, 4);
    group.Translate(v, true, nullptr, false);
    const std::vector<HandleItem*> all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->name);
        ExpectMatrixNear(all[i]->state.movementMatrix, TranslationMatrix(v) * initial[i].movementMatrix);
        ExpectPointNear(all[i]->state.rotationCentres[0], initial[i].rotationCentres[0] + v);
        ExpectPointNear(all[i]->state.rotationCentres[1], initial[i].rotationCentres[1] + v);
        ExpectMatrixEq(all[i]->state.localMatrix, initial[i].localMatrix);
        EXPECT_EQ(all[i]->recordCount, 1);
    }
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"group components", "group objects", "group modified"}));

    HistoryManager::Instance().Undo();
    ExpectAllInitial();
    HistoryManager::Instance().Redo();
    ExpectMatrixNear(nestedMember.state.movementMatrix, TranslationMatrix(Point(1.5f, -2, 13)));
}

TEST_F(MoveableHandlesGroupTest, RotatingAGroupByAnglesIsUndoneInOneStep)
{
    // R(c) = T(c) Rx(10) Ry(20) Rz(30) T(-c), c the group's rotation centre.
    const Point angles(10, 20, 30);
    group.RotateByAngles(angles, true, nullptr, false);
    const Matrix r = About(kCentre, AxisRotation(10, Point(1, 0, 0)) * AxisRotation(20, Point(0, 1, 0))
                                        * AxisRotation(30, Point(0, 0, 1)));
    const std::vector<HandleItem*> all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i]->name);
        ExpectMatrixNear(all[i]->state.movementMatrix, r * initial[i].movementMatrix);
        ExpectPointNear(all[i]->state.rotationCentres[0], Apply(r, initial[i].rotationCentres[0]));
        ExpectPointNear(all[i]->state.rotationCentres[1], Apply(r, initial[i].rotationCentres[1]));
        EXPECT_EQ(all[i]->recordCount, 1);
    }
    // The group's own centre is on the axis of the turn.
    ExpectPointNear(group.state.rotationCentres[0], kCentre);
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"group objects", "group components", "group modified"}));
    HistoryManager::Instance().Undo();
    ExpectAllInitial();
}

TEST_F(MoveableHandlesGroupTest, WithoutRecordingNothingIsRecordedButTheChangeIsNotified)
{
    group.Translate(Vector(1, 0, 0), false, nullptr, false);
    group.RotateByAngles(Point(0, 0, 5), false, nullptr, false);
    for (HandleItem* item : All())
        EXPECT_EQ(item->recordCount, 0) << item->name;
    EXPECT_EQ(UndoCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"group components", "group objects", "group modified", "group objects",
                                             "group components", "group modified"}));
    ExpectMatrixNear(member.state.movementMatrix,
                     About(kCentre + Point(1, 0, 0), AxisRotation(5, Point(0, 0, 1)))
                         * TranslationMatrix(Point(1, 0, 0)) * initial[1].movementMatrix);
}

TEST_F(MoveableHandlesTest, LocalTranslateAndRotateChangeTheLocalMatrixOfTheItemAlone)
{
    HandleItem item("item");
    HandleItem member("member");
    item.members = {&member};
    Place(item);
    item.parent = AxisRotation(90, Point(0, 0, 1));
    item.localCentre = Point(2, 0, 0);
    const MoveableState initial = item.state;

    // Translate: local = inverse(P) T(v) P local = T(Rz(-90) v) local.
    item.Translate(Vector(3, 4, 0), true, nullptr, true);
    ExpectMatrixNear(item.state.localMatrix, TranslationMatrix(Point(4, -3, 0)) * initial.localMatrix);
    ExpectPointNear(item.state.rotationCentres[0], Point(4, 6, 3));
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);

    // RotateByAngles: about the local centre under local x scale.
    const MoveableState moved = item.state;
    item.RotateByAngles(Point(0, 0, 25), true, nullptr, true);
    const Point c = Apply(moved.localMatrix * moved.scaleMatrix, Point(2, 0, 0));
    ExpectMatrixNear(item.state.localMatrix, About(c, AxisRotation(25, Point(0, 0, 1))) * moved.localMatrix);
    ExpectPointEq(item.state.rotationCentres[0], moved.rotationCentres[0]);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);

    EXPECT_EQ(member.recordCount, 0);
    ExpectStateEq(member.state, MoveableState());
    EXPECT_EQ(UndoCount(), 2u);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    ExpectStateEq(item.state, initial);
}

// ---------------------------------------------------------------------------
// Rotation drags with rings

struct RingDragCase
{
    const char* what;
    View view;
    uint32_t ring;
    // The two picks, as angles (degrees) on the ring's circle in the view:
    // pick = 0.5 * (sin t, cos t).
    double first;
    double second;
    // The ring angle increase from the first to the second pick.
    double increase;
    // The model axis about which the item then turns by +increase.
    Point axisDragRotate;
    Point axisAboutCentre;
};

// Printed as its description, so that the test names do not change from run to run.
void PrintTo(const RingDragCase& c, std::ostream* os)
{
    *os << c.what;
}

// Top view, axial ring: the angle runs from y towards x (clockwise seen
// from +z); DragRotate turns by Rz(-r), with the mouse, DragRotateAboutCentre
// by Rz(+r). Side view, sagittal ring: the angle runs from y towards z;
// Rx(+r) both. Front view, coronal ring: the angle runs from z towards -x,
// so the picks at 45 and 30 degrees (x, z) read 315 and 330; Ry(-r), Ry(+r).
const RingDragCase kRingDragCases[] = {
    {"axial ring", View::kTop, 32, 30, 75, 45, {0, 0, -1}, {0, 0, 1}},
    {"sagittal ring", View::kSide, 8, 30, 60, 30, {1, 0, 0}, {1, 0, 0}},
    {"coronal ring", View::kFront, 16, 45, 30, 15, {0, -1, 0}, {0, 1, 0}},
};

// A point of a face-on ring of radius 20 mm in the views: 0.5 (sin t, cos t).
Point RingPick(double degrees)
{
    const double a = degrees * kPi / 180.0;
    return Point(static_cast<float>(0.5 * std::sin(a)), static_cast<float>(0.5 * std::cos(a)), 0);
}

class MoveableHandlesRingDragTest : public MoveableHandlesTest, public testing::WithParamInterface<RingDragCase>
{
};

TEST_P(MoveableHandlesRingDragTest, TurnsByTheChangeOfTheRingAngle)
{
    const RingDragCase& c = GetParam();
    for (bool aboutCentre : {false, true}) {
        SCOPED_TRACE(aboutCentre ? "DragRotateAboutCentre" : "DragRotate");
        HistoryManager::Instance().Clear();
        std::vector<std::string> steps;
        HandleItem item("item", &steps);
        Place(item);
        const MoveableState initial = item.state;
        const Matrix view = ViewMatrix(c.view, kCentre);
        const auto step = [&](double degrees, bool first) {
            return aboutCentre
                ? item.DragRotateAboutCentre(view, RingPick(degrees), Point(), Point(), first, nullptr)
                : item.DragRotate(view, RingPick(degrees), Point(), Point(), first, nullptr, false);
        };

        EXPECT_EQ(step(c.first, true), 0.0f);
        EXPECT_EQ(item.drag.pickedHandle, c.ring);
        EXPECT_TRUE(item.drag.rotating);
        EXPECT_FALSE(item.drag.dragging);
        EXPECT_EQ(item.drag.appliedAngle, 0.0f);
        EXPECT_EQ(item.drag.startAngle, item.drag.currentAngle);
        // The axes are captured for the ring angle of the later steps.
        ExpectPointEq(item.state.sagittalAxis, item.axes.sagittal);
        ExpectPointEq(item.state.coronalAxis, item.axes.coronal);
        ExpectPointEq(item.state.axialAxis, item.axes.axial);
        ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);

        const float r = step(c.second, false);
        EXPECT_NEAR(r, c.increase * kRingScale, kTolerance);
        EXPECT_NEAR(item.drag.appliedAngle, c.increase * kRingScale, kTolerance);
        const Point axis = aboutCentre ? c.axisAboutCentre : c.axisDragRotate;
        const Matrix expected = About(kCentre, AxisRotation(c.increase * kRingScale, axis));
        ExpectMatrixNear(item.state.movementMatrix, expected * initial.movementMatrix);
        ExpectPointNear(item.state.rotationCentres[1], Apply(expected, initial.rotationCentres[1]));
        ExpectPointNear(item.state.rotationCentres[0], kCentre);
        ExpectMatrixEq(item.state.localMatrix, initial.localMatrix);

        EXPECT_EQ(item.recordCount, 1);
        EXPECT_EQ(UndoCount(), 1u);
        EXPECT_EQ(steps, (std::vector<std::string>{"item modified", "item modified"}));
        HistoryManager::Instance().Undo();
        ExpectStateEq(item.state, initial);
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, MoveableHandlesRingDragTest, testing::ValuesIn(kRingDragCases),
                         [](const testing::TestParamInfo<RingDragCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(MoveableHandlesTest, RingDragCrossingTheStartAngleContinuesSmoothly)
{
    // Top view, axial ring, start at 30 degrees: going down to 10 reads one
    // turn further, 370 (360 is added to the 3.1415-scaled reading), which is
    // the same turn as -20; back up to 40 undoes all but 10.
    HandleItem item;
    Place(item);
    const MoveableState initial = item.state;
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.DragRotate(view, RingPick(30), Point(), Point(), true, nullptr, false);
    const struct {
        double pick;
        bool belowStart;
    } steps[] = {{75, false}, {10, true}, {350, false}, {40, false}};
    double applied = 0.0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pick);
        const double reading = Reading(s.pick) + (s.belowStart ? 360.0 : 0.0);
        const double nowApplied = reading - Reading(30);
        const float r = item.DragRotate(view, RingPick(s.pick), Point(), Point(), false, nullptr, false);
        EXPECT_NEAR(r, nowApplied - applied, 3 * kTolerance);
        EXPECT_NEAR(item.drag.appliedAngle, nowApplied, 3 * kTolerance);
        EXPECT_NEAR(item.drag.currentAngle, reading, 3 * kTolerance);
        const Matrix expected = About(kCentre, AxisRotation(-nowApplied, Point(0, 0, 1)));
        ExpectMatrixNear(item.state.movementMatrix, expected * initial.movementMatrix);
        applied = nowApplied;
    }
    // Back near the start the item is turned back by the 10 degrees only.
    EXPECT_NEAR(applied, 10 * kRingScale, 3 * kTolerance);
}

TEST_F(MoveableHandlesTest, RingDragFollowingTheMandibleTurnsInItsFrame)
{
    // F = F * G with G the mandible's rotation Rz(90): the sagittal ring then
    // turns about Rz(-90) x = -y.
    HandleItem item;
    Place(item);
    item.followsMandible = true;
    item.mandibleRotation = AxisRotation(90, Point(0, 0, 1));
    const MoveableState initial = item.state;
    const Matrix view = ViewMatrix(View::kSide, kCentre);
    item.DragRotate(view, RingPick(30), Point(), Point(), true, nullptr, false);
    const float r = item.DragRotate(view, RingPick(60), Point(), Point(), false, nullptr, false);
    EXPECT_NEAR(r, 30 * kRingScale, kTolerance);
    ExpectMatrixNear(item.state.movementMatrix,
                     About(kCentre, AxisRotation(30 * kRingScale, Point(0, -1, 0))) * initial.movementMatrix);

    // DragRotateAboutCentre has no mandible frame.
    HandleItem plain;
    Place(plain);
    plain.followsMandible = true;
    plain.mandibleRotation = item.mandibleRotation;
    plain.DragRotateAboutCentre(view, RingPick(30), Point(), Point(), true, nullptr);
    plain.DragRotateAboutCentre(view, RingPick(60), Point(), Point(), false, nullptr);
    ExpectMatrixNear(plain.state.movementMatrix,
                     About(kCentre, AxisRotation(30 * kRingScale, Point(1, 0, 0))) * initial.movementMatrix);
}

TEST_F(MoveableHandlesTest, RingDragTurnsAboutTheHandleFrame)
{
    // Handle axes turned 90 degrees about z: the sagittal ring turns about
    // the sagittal axis (0, 1, 0).
    HandleItem item;
    Place(item);
    item.axes.sagittal = Point(0, 20, 0);
    item.axes.coronal = Point(-20, 0, 0);
    const MoveableState initial = item.state;
    // The sagittal ring (axial z and coronal -x) is face-on in the front view;
    // its angle runs from -x towards z: the picks at -80 and -50 degrees read
    // 10 and 40.
    const Matrix view = ViewMatrix(View::kFront, kCentre);
    item.DragRotate(view, RingPick(-80), Point(), Point(), true, nullptr, false);
    ASSERT_EQ(item.drag.pickedHandle, 8u);
    EXPECT_NEAR(item.drag.startAngle, 10 * kRingScale, kTolerance);
    const float r = item.DragRotate(view, RingPick(-50), Point(), Point(), false, nullptr, false);
    EXPECT_NEAR(r, 30 * kRingScale, kTolerance);
    ExpectMatrixNear(item.state.movementMatrix,
                     About(kCentre, AxisRotation(30 * kRingScale, Point(0, 1, 0))) * initial.movementMatrix);
}

TEST_F(MoveableHandlesTest, LocalRingDragTurnsTheLocalMatrixAboutTheParentsAxis)
{
    // Axial ring, angle -r, about the local centre under the local matrix;
    // with P = Rx(90) the axial axis z of the parent's frame is Rx(-90) z = y.
    HandleItem item;
    Place(item);
    item.parent = AxisRotation(90, Point(1, 0, 0));
    item.parent.m[12] = 30; // the translation of the parent does not count
    item.localCentre = Point(2, 0, 1);
    const MoveableState initial = item.state;
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    item.DragRotate(view, RingPick(30), Point(), Point(), true, nullptr, true);
    const float r = item.DragRotate(view, RingPick(75), Point(), Point(), false, nullptr, true);
    EXPECT_NEAR(r, 45 * kRingScale, kTolerance);
    const Point p = Apply(initial.localMatrix, item.localCentre);
    ExpectMatrixNear(item.state.localMatrix,
                     About(p, AxisRotation(-45 * kRingScale, Point(0, 1, 0))) * initial.localMatrix);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    ExpectPointEq(item.state.rotationCentres[1], initial.rotationCentres[1]);
    EXPECT_EQ(UndoCount(), 1u);
    HistoryManager::Instance().Undo();
    ExpectStateEq(item.state, initial);
}

// ---------------------------------------------------------------------------
// Rotation drags with arrows

TEST_F(MoveableHandlesTest, ArrowRotationDragsTurnByTheArrowAngles)
{
    // An oblique view in which every arrow's middle is clear of the rings.
    Matrix view;
    view.Scale(0.025f, 0.025f, 0.025f);
    view.RotateX(-50);
    view.RotateZ(-35);
    view.Translate(-kCentre.x, -kCentre.y, -kCentre.z);
    const struct {
        uint32_t arrow;
        Point w1;
        Point w2;
        // The turn about the model axis (default handle axes) after both steps.
        Point axis;
        double degrees;
        float currentAngle;
    } cases[] = {
        {1, {5, 9, 9}, {2, 9, 9}, {1, 0, 0}, -7, -7},
        {2, {9, 5, 9}, {9, 2, 9}, {0, 1, 0}, -7, -7},
        {4, {9, 9, 5}, {9, 9, 2}, {0, 0, 1}, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        HandleItem item;
        Place(item);
        const MoveableState initial = item.state;
        const Point pick = Projected(view, kCentre + item.GetHandleAxis(c.arrow) * 0.5f);
        EXPECT_EQ(item.DragRotate(view, pick, Point(), c.w1, true, nullptr, false), 0.0f);
        ASSERT_EQ(item.drag.pickedHandle, c.arrow);
        EXPECT_TRUE(item.drag.rotating);
        EXPECT_EQ(item.drag.startAngle, 0.0f);
        // The first step turns already.
        ExpectMatrixNear(item.state.movementMatrix,
                         About(kCentre, AxisRotation(c.degrees * 5 / 7, c.axis)) * initial.movementMatrix);
        EXPECT_EQ(item.DragRotate(view, pick, Point(), c.w2, false, nullptr, false), 0.0f);
        EXPECT_EQ(item.drag.currentAngle, c.currentAngle);
        ExpectMatrixNear(item.state.movementMatrix,
                         About(kCentre, AxisRotation(c.degrees, c.axis)) * initial.movementMatrix);
        EXPECT_EQ(item.recordCount, 1);

        // About the centre the arrows turn alike.
        HandleItem aboutCentre;
        Place(aboutCentre);
        aboutCentre.DragRotateAboutCentre(view, pick, Point(), c.w1, true, nullptr);
        aboutCentre.DragRotateAboutCentre(view, pick, Point(), c.w2, false, nullptr);
        ExpectMatrixNear(aboutCentre.state.movementMatrix, item.state.movementMatrix);

        // Locally an arrow turns the local matrix about the origin of the local frame.
        HandleItem local;
        Place(local);
        local.DragRotate(view, pick, Point(), c.w1, true, nullptr, true);
        local.DragRotate(view, pick, Point(), c.w2, false, nullptr, true);
        ExpectMatrixNear(local.state.localMatrix, AxisRotation(c.degrees, c.axis) * initial.localMatrix);
        ExpectMatrixEq(local.state.movementMatrix, initial.movementMatrix);
    }
}

TEST_F(MoveableHandlesTest, RotationDragThatHitsNothingTurnsNothing)
{
    HandleItem item("item", &log);
    Place(item);
    const MoveableState initial = item.state;
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    EXPECT_EQ(item.DragRotate(view, Point(3, 3, 0), Point(), Point(5, 5, 5), true, nullptr, false), 0.0f);
    EXPECT_EQ(item.drag.pickedHandle, 0u);
    EXPECT_FALSE(item.drag.rotating);
    EXPECT_EQ(item.DragRotate(view, Point(3, 3, 0), Point(), Point(5, 5, 5), false, nullptr, false), 0.0f);
    // Recorded on the first step (an undo step that restores the same state).
    EXPECT_EQ(item.recordCount, 1);
    ExpectStateEq(item.state, initial);
}

// ---------------------------------------------------------------------------
// Rotation about the picked axis (the wheel)

TEST_F(MoveableHandlesTest, RotateAroundAxisTurnsAboutThePickedRing)
{
    const struct {
        uint32_t handle;
        Point axis;   // turn by +7 degrees about it
        bool turns;
    } cases[] = {
        {8, {1, 0, 0}, true}, {16, {0, -1, 0}, true}, {32, {0, 0, -1}, true},
        // No ring: recorded and notified, nothing turns.
        {0, {1, 0, 0}, false}, {1, {1, 0, 0}, false}, {4, {1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        HistoryManager::Instance().Clear();
        std::vector<std::string> steps;
        HandleItem item("item", &steps);
        HandleItem member("member", &steps);
        item.members = {&member};
        Place(item);
        // It does not consult the lock.
        item.state.locked = true;
        item.drag.pickedHandle = c.handle;
        const MoveableState initial = item.state;
        item.RotateAroundAxis(7, nullptr, false);
        const Matrix r = c.turns ? About(kCentre, AxisRotation(7, c.axis)) : Matrix();
        ExpectMatrixNear(item.state.movementMatrix, r * initial.movementMatrix);
        ExpectMatrixNear(member.state.movementMatrix, r);
        ExpectPointNear(item.state.rotationCentres[1], Apply(r, initial.rotationCentres[1]));
        if (!c.turns)
            ExpectStateEq(item.state, initial);
        EXPECT_EQ(item.recordCount, 1);
        EXPECT_EQ(member.recordCount, 1);
        EXPECT_EQ(UndoCount(), 1u);
        EXPECT_EQ(steps, (std::vector<std::string>{"item modified", "item objects", "item components"}));
        HistoryManager::Instance().Undo();
        ExpectStateEq(item.state, initial);
        ExpectStateEq(member.state, MoveableState());
    }
}

TEST_F(MoveableHandlesTest, LocalRotateAroundAxisTurnsAboutTheParentsAxis)
{
    // Coronal ring, angle -a, pivot = local centre under local x scale;
    // P = Rz(90): the coronal axis y of the parent's frame is Rz(-90) y = x.
    HandleItem item;
    Place(item);
    item.parent = AxisRotation(90, Point(0, 0, 1));
    item.localCentre = Point(1, 1, 0);
    item.drag.pickedHandle = 16;
    const MoveableState initial = item.state;
    item.RotateAroundAxis(12, nullptr, true);
    const Point p = Apply(initial.localMatrix * initial.scaleMatrix, item.localCentre);
    ExpectMatrixNear(item.state.localMatrix, About(p, AxisRotation(-12, Point(1, 0, 0))) * initial.localMatrix);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    EXPECT_EQ(UndoCount(), 1u);

    // Without a ring the local matrix stays, but the item is still recorded.
    item.drag.pickedHandle = 2;
    const MoveableState turned = item.state;
    item.RotateAroundAxis(12, nullptr, true);
    ExpectStateEq(item.state, turned);
    EXPECT_EQ(item.recordCount, 2);
}

// ---------------------------------------------------------------------------
// Rotation about a frame axis

TEST_F(MoveableHandlesTest, RotateAroundFrameAxisTurnsAboutTheFramesViewingAxis)
{
    Matrix skew; // its inverse maps y to (1, 1, 0): the frame's y is made orthogonal to x
    skew.m[4] = 1;
    skew.Invert();
    const struct {
        const char* what;
        Matrix frame;
        Point axis; // the turn by +a about it
    } cases[] = {
        {"identity", Matrix(), {0, 0, 1}},
        {"tilted about x", AxisRotation(90, Point(1, 0, 0)), {0, 1, 0}},
        {"skewed", skew, {0, 0, 1}},
        {"top view", ViewMatrix(View::kTop, kCentre), {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        std::vector<std::string> steps;
        HandleItem item("item", &steps);
        HandleItem member("member");
        item.members = {&member};
        Place(item);
        const MoveableState initial = item.state;
        item.RotateAroundFrameAxis(c.frame, 20, true, nullptr);
        const Matrix r = About(kCentre, AxisRotation(20, c.axis));
        ExpectMatrixNear(item.state.movementMatrix, r * initial.movementMatrix);
        ExpectMatrixNear(member.state.movementMatrix, r);
        // The rotation centres stay.
        ExpectPointEq(item.state.rotationCentres[1], initial.rotationCentres[1]);
        EXPECT_EQ(UndoCount(), 1u);
        EXPECT_EQ(steps, (std::vector<std::string>{"item modified"}));
        HistoryManager::Instance().Undo();
        ExpectStateEq(item.state, initial);

        // Without recording: changed, nothing recorded.
        item.RotateAroundFrameAxis(c.frame, 20, false, nullptr);
        EXPECT_EQ(item.recordCount, 1);
        ExpectMatrixNear(item.state.movementMatrix, r * initial.movementMatrix);
    }
}

TEST_F(MoveableHandlesTest, FrameRingDragTurnsByTheChangeOfTheFrameAngle)
{
    // The frame is the top view: its axes are x and y, the angle runs from x
    // towards y, and the item turns with it about +z.
    HandleItem item("item", &log);
    Place(item);
    const MoveableState initial = item.state;
    const Matrix frame = ViewMatrix(View::kTop, kCentre);
    const auto pick = [](double degrees) {
        const double a = degrees * kPi / 180.0;
        return Point(static_cast<float>(0.3 * std::cos(a)), static_cast<float>(0.3 * std::sin(a)), 0);
    };
    item.DragRotateAroundFrameAxis(frame, Point(), pick(20), true, nullptr);
    EXPECT_TRUE(item.drag.rotating);
    EXPECT_NEAR(item.drag.startAngle, 20 * kRingScale, kTolerance);
    ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    item.DragRotateAroundFrameAxis(frame, Point(), pick(50), false, nullptr);
    EXPECT_NEAR(item.drag.appliedAngle, 30 * kRingScale, kTolerance);
    ExpectMatrixNear(item.state.movementMatrix,
                     About(kCentre, AxisRotation(30 * kRingScale, Point(0, 0, 1))) * initial.movementMatrix);
    // Below the start: one turn further, the same matrix as -10.
    item.DragRotateAroundFrameAxis(frame, Point(), pick(10), false, nullptr);
    EXPECT_NEAR(item.drag.appliedAngle, 360 - 10 * kRingScale, 3 * kTolerance);
    ExpectMatrixNear(item.state.movementMatrix,
                     About(kCentre, AxisRotation(-10 * kRingScale, Point(0, 0, 1))) * initial.movementMatrix);
    ExpectPointEq(item.state.rotationCentres[1], initial.rotationCentres[1]);
    EXPECT_EQ(item.recordCount, 1);
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>(3, "item modified")));
    HistoryManager::Instance().Undo();
    ExpectStateEq(item.state, initial);
}

// ---------------------------------------------------------------------------
// Scaling

TEST_F(MoveableHandlesTest, ScaleAlongTheArrowsAboutTheRotationCentre)
{
    const struct {
        const char* what;
        uint32_t handle;
        Vector drag;
        bool changes;
        Point factors;
    } cases[] = {
        {"sagittal 10 mm", 1, {10, 3, 3}, true, {1.5f, 1, 1}},
        {"sagittal -10 mm", 1, {-10, 0, 0}, true, {0.5f, 1, 1}},
        {"coronal 10 mm", 2, {3, 10, 3}, true, {1, 1.5f, 1}},
        {"axial 10 mm", 4, {3, 3, 10}, true, {1, 1, 1.5f}},
        {"axial -4 mm", 4, {0, 0, -4}, true, {1, 1, 0.8f}},
        {"across the arrow", 1, {0, 10, 10}, true, {1, 1, 1}},
        {"no arrow picked: doubled", 0, {5, 5, 5}, true, {2, 2, 2}},
        {"a ring picked: doubled", 16, {5, 5, 5}, true, {2, 2, 2}},
        {"sagittal -20 mm: factor 0", 1, {-20, 0, 0}, false, {}},
        {"sagittal -25 mm: negative", 1, {-25, 0, 0}, false, {}},
        {"sagittal -17 mm: 0.15 below the limit", 1, {-17, 0, 0}, false, {}},
        {"axial 90 mm: 5.5 above the limit", 4, {0, 0, 90}, false, {}},
        {"axial 80 mm: 5, the limit", 4, {0, 0, 80}, true, {1, 1, 5}},
        {"sagittal -15 mm: 0.25", 1, {-15, 0, 0}, true, {0.25f, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryManager::Instance().Clear();
        HandleItem item;
        item.state.rotationCentres[0] = kCentre;
        item.drag.pickedHandle = c.handle;
        const MoveableState initial = item.state;
        item.Scale(Matrix(), Point(), c.drag, true, nullptr, false);
        if (c.changes) {
            ExpectMatrixNear(item.state.scaleMatrix,
                             About(kCentre, DiagonalScale(c.factors.x, c.factors.y, c.factors.z)), 1e-5);
        } else {
            ExpectMatrixEq(item.state.scaleMatrix, initial.scaleMatrix);
        }
        ExpectMatrixEq(item.state.movementMatrix, initial.movementMatrix);
    }
}

TEST_F(MoveableHandlesTest, ScaleOfAGroupWorksInEachMembersRotatedFrame)
{
    // Each member: inverse(Rm) T(c) S T(-c) Rm scale, Rm its own rotation
    // part, c the primary's rotation centre.
    HandleItem group("group", &log);
    HandleItem member("member", &log);
    group.members = {&member};
    group.state.rotationCentres[0] = kCentre;
    group.state.movementMatrix = TranslationMatrix(Point(7, 7, 7)); // no rotation part
    member.state.movementMatrix = TranslationMatrix(Point(3, 0, 0)) * AxisRotation(90, Point(0, 0, 1));
    Matrix memberScale;
    memberScale.Scale(1.5f, 1, 1);
    member.state.scaleMatrix = memberScale;
    group.drag.pickedHandle = 1;

    group.Scale(Matrix(), Point(), Vector(4, 0, 0), true, nullptr, false);
    const Matrix s = DiagonalScale(1.2, 1, 1);
    ExpectMatrixNear(group.state.scaleMatrix, About(kCentre, s), 1e-5);
    const Matrix rm = AxisRotation(90, Point(0, 0, 1));
    const Matrix rmInverse = AxisRotation(-90, Point(0, 0, 1));
    ExpectMatrixNear(member.state.scaleMatrix, rmInverse * About(kCentre, s) * rm * memberScale, 1e-5);

    // Recorded each (one undo step), modified only.
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"group modified"}));
    HistoryManager::Instance().Undo();
    ExpectMatrixEq(member.state.scaleMatrix, memberScale);
    ExpectMatrixEq(group.state.scaleMatrix, Matrix());
}

TEST_F(MoveableHandlesTest, RepeatedScalingStopsAtFiveTimesTheSize)
{
    HandleItem item;
    item.drag.pickedHandle = 2;
    for (int i = 0; i < 6; ++i)
        item.Scale(Matrix(), Point(), Vector(0, 10, 0), false, nullptr, false);
    // 1.5^3 = 3.375; a fourth step would give 5.06.
    float sx = 0;
    float sy = 0;
    float sz = 0;
    item.state.scaleMatrix.GetScales(sx, sy, sz);
    EXPECT_FLOAT_EQ(sy, 3.375f);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    EXPECT_EQ(item.recordCount, 0);
    EXPECT_EQ(UndoCount(), 0u);
}

TEST_F(MoveableHandlesTest, LocalScaleIsAnUnrecordedAttachmentScale)
{
    // inverse(Rp) T(o) S T(-o) Rp scale, o the local centre under local x scale.
    HandleItem item("item", &log);
    Place(item);
    item.parent = AxisRotation(90, Point(0, 0, 1));
    item.parent.m[13] = -4;
    item.localCentre = Point(0, 1, 2);
    item.drag.pickedHandle = 4;
    const MoveableState initial = item.state;
    item.Scale(Matrix(), Point(), Vector(0, 0, 6), true, nullptr, true);
    const Point o = Apply(initial.localMatrix * initial.scaleMatrix, item.localCentre);
    const Matrix rp = AxisRotation(90, Point(0, 0, 1));
    const Matrix expected = AxisRotation(-90, Point(0, 0, 1)) * About(o, DiagonalScale(1, 1, 1.3)) * rp
        * initial.scaleMatrix;
    ExpectMatrixNear(item.state.scaleMatrix, expected, 1e-5);
    EXPECT_EQ(item.recordCount, 0);
    EXPECT_EQ(UndoCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"item modified"}));

    // The same through AddAttachmentScale directly; s as Scale makes it.
    HandleItem direct;
    Place(direct);
    direct.parent = item.parent;
    direct.localCentre = item.localCentre;
    direct.AddAttachmentScale(Vector(0.3f, 0.3f, -0.3f), 4);
    ExpectMatrixNear(direct.state.scaleMatrix, expected, 1e-5);
    // Factors that are not positive change nothing.
    direct.AddAttachmentScale(Vector(-1, 0, 0), 1);
    ExpectMatrixNear(direct.state.scaleMatrix, expected, 1e-5);
}

// ---------------------------------------------------------------------------
// Locking

TEST_F(MoveableHandlesTest, ALockedItemIgnoresEveryMovementButTheWheel)
{
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    const Point onArrow(0.25f, 0, 0);
    const Point onRing = RingPick(30);
    const struct {
        const char* what;
        std::function<void(HandleItem&, HistorySet*)> run;
    } operations[] = {
        {"DragAlongHandle", [&](HandleItem& i, HistorySet* s) { i.DragAlongHandle(view, onArrow, Vector(1, 0, 0), true, s, false); }},
        {"MoveAlongHandle", [&](HandleItem& i, HistorySet* s) { i.MoveAlongHandle(view, onArrow, Vector(1, 0, 0), true, s); }},
        {"Translate", [&](HandleItem& i, HistorySet* s) { i.Translate(Vector(1, 2, 3), true, s, false); }},
        {"Translate local", [&](HandleItem& i, HistorySet* s) { i.Translate(Vector(1, 2, 3), true, s, true); }},
        {"RotateByAngles", [&](HandleItem& i, HistorySet* s) { i.RotateByAngles(Point(1, 2, 3), true, s, false); }},
        {"DragRotate ring", [&](HandleItem& i, HistorySet* s) { EXPECT_EQ(i.DragRotate(view, onRing, Point(), Point(), true, s, false), 0.0f); }},
        {"DragRotate arrow", [&](HandleItem& i, HistorySet* s) { i.DragRotate(view, onArrow, Point(), Point(5, 5, 5), true, s, false); }},
        {"DragRotateAboutCentre", [&](HandleItem& i, HistorySet* s) { i.DragRotateAboutCentre(view, onArrow, Point(), Point(5, 5, 5), true, s); }},
        {"RotateAroundFrameAxis", [&](HandleItem& i, HistorySet* s) { i.RotateAroundFrameAxis(Matrix(), 10, true, s); }},
        {"DragRotateAroundFrameAxis", [&](HandleItem& i, HistorySet* s) { i.DragRotateAroundFrameAxis(view, Point(), onRing, true, s); }},
        {"Scale", [&](HandleItem& i, HistorySet* s) { i.drag.pickedHandle = 1; i.Scale(Matrix(), Point(), Vector(4, 0, 0), true, s, false); }},
    };
    for (const auto& op : operations) {
        SCOPED_TRACE(op.what);
        for (bool withSet : {false, true}) {
            HistoryManager::Instance().Clear();
            std::vector<std::string> steps;
            HandleItem item("item", &steps);
            Place(item);
            item.state.locked = true;
            const MoveableState initial = item.state;
            HistorySet set;
            op.run(item, withSet ? &set : nullptr);
            item.drag.pickedHandle = 0;
            ExpectStateEq(item.state, initial);
            EXPECT_FALSE(item.IsDragging());
            EXPECT_EQ(item.recordCount, 0);
            EXPECT_TRUE(set.IsEmpty());
            EXPECT_EQ(UndoCount(), 0u);
            EXPECT_TRUE(steps.empty());

            // Unlocked, the same call changes the item.
            item.state.locked = false;
            op.run(item, withSet ? &set : nullptr);
            EXPECT_GT(item.recordCount, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// The optional HistorySet

struct SetCase
{
    const char* what;
    std::function<void(HandleItem&, HistorySet*)> run;
    // Notifications of the primary without a set and with one.
    std::vector<std::string> withoutSet;
    std::vector<std::string> withSet;
};

TEST_F(MoveableHandlesGroupTest, EveryOperationIsOneUndoStepWithoutASetAndRecordsIntoAGivenOne)
{
    const Matrix view = ViewMatrix(View::kTop, kCentre);
    const Point onArrow(0.25f, 0, 0);
    const std::vector<std::string> modified{"group modified"};
    const std::vector<std::string> all{"group modified", "group objects", "group components"};
    const SetCase cases[] = {
        {"DragAlongHandle", [&](HandleItem& i, HistorySet* s) {
             i.DragAlongHandle(view, onArrow, Vector(1, 0, 0), true, s, false);
             i.DragAlongHandle(view, onArrow, Vector(1, 0, 0), false, s, false); },
         {"group modified", "group modified"}, {"group modified", "group modified"}},
        {"MoveAlongHandle", [&](HandleItem& i, HistorySet* s) { i.MoveAlongHandle(view, onArrow, Vector(1, 0, 0), true, s); },
         modified, modified},
        {"Translate", [&](HandleItem& i, HistorySet* s) { i.Translate(Vector(1, 2, 3), true, s, false); },
         {"group components", "group objects", "group modified"}, modified},
        {"RotateByAngles", [&](HandleItem& i, HistorySet* s) { i.RotateByAngles(Point(1, 2, 3), true, s, false); },
         {"group objects", "group components", "group modified"}, modified},
        {"DragRotate", [&](HandleItem& i, HistorySet* s) {
             i.DragRotate(view, RingPick(30), Point(), Point(), true, s, false);
             i.DragRotate(view, RingPick(50), Point(), Point(), false, s, false); },
         {"group modified", "group modified"}, {"group modified", "group modified"}},
        {"DragRotateAboutCentre", [&](HandleItem& i, HistorySet* s) {
             i.DragRotateAboutCentre(view, onArrow, Point(), Point(5, 0, 0), true, s); },
         modified, modified},
        {"RotateAroundAxis", [&](HandleItem& i, HistorySet* s) { i.drag.pickedHandle = 32; i.RotateAroundAxis(3, s, false); },
         all, all},
        {"RotateAroundFrameAxis", [&](HandleItem& i, HistorySet* s) { i.RotateAroundFrameAxis(Matrix(), 10, true, s); },
         modified, modified},
        {"DragRotateAroundFrameAxis", [&](HandleItem& i, HistorySet* s) {
             i.DragRotateAroundFrameAxis(view, Point(), RingPick(30), true, s);
             i.DragRotateAroundFrameAxis(view, Point(), RingPick(60), false, s); },
         {"group modified", "group modified"}, {"group modified", "group modified"}},
        {"Scale", [&](HandleItem& i, HistorySet* s) { i.drag.pickedHandle = 1; i.Scale(Matrix(), Point(), Vector(4, 0, 0), true, s, false); },
         modified, modified},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a set: one undo step for the group and every member.
        HistoryManager::Instance().Clear();
        log.clear();
        c.run(group, nullptr);
        EXPECT_EQ(UndoCount(), 1u);
        EXPECT_EQ(log, c.withoutSet);
        std::vector<MoveableState> after;
        for (HandleItem* item : All()) {
            EXPECT_EQ(item->recordCount, 1) << item->name;
            after.push_back(item->state);
        }
        HistoryManager::Instance().Undo();
        ExpectAllInitial();
        HistoryManager::Instance().Redo();
        for (size_t i = 0; i < after.size(); ++i)
            ExpectStateEq(All()[i]->state, after[i]);
        HistoryManager::Instance().Undo();

        // With a set: the records go there, no undo step is made.
        log.clear();
        for (HandleItem* item : All()) {
            item->recordCount = 0;
            item->EndDrag();
        }
        HistorySet set;
        c.run(group, &set);
        EXPECT_EQ(set.GetCount(), All().size());
        EXPECT_EQ(UndoCount(), 0u);
        EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 1u);
        EXPECT_EQ(log, c.withSet);
        for (size_t i = 0; i < after.size(); ++i)
            ExpectStateEq(All()[i]->state, after[i]);
        set.Execute();
        ExpectAllInitial();
        for (HandleItem* item : All()) {
            item->recordCount = 0;
            item->EndDrag();
        }
    }
}

} // namespace
