// The motion appliance on a first molar: the record, its glue onto the tooth
// surface by the head's critical points, the handle test, the handle drags and
// the document's pick and drag of the selected appliance.
#include "geometry/geometry.h"

#include "geometry/brackets/motion.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometrydragstate.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "platform/kinvale/kinvale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace DocumentTest;
using namespace CrownFixture;
using Vreo::Brackets::Motion;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
namespace Kinvale = Vreo::Platform::Kinvale;

// A motion library of this process that answers from a table of appliances.
namespace MotionFixture {

struct MotionAppliance
{
    int length = 0;
    int type = 0;
    bool right = true;
    bool upper = true;
    std::string catalogNr;
    std::string catalogInfo;
    std::vector<float> headVertices;       // x, y, z per vertex
    std::vector<int> headFaces;            // three vertex indices per face
    std::vector<float> headCriticalPoints; // x, y, z each: where the head rests on the tooth
    std::vector<float> armCriticalPoints;  // x, y, z each, arm coordinates
};

std::vector<MotionAppliance>& Appliances()
{
    static std::vector<MotionAppliance> appliances;
    return appliances;
}

int& Number()
{
    static int number = -1;
    return number;
}

const MotionAppliance* Find(int lib, int len, int type, int right, int upper)
{
    if (lib != Number())
        return nullptr;
    for (const MotionAppliance& a : Appliances()) {
        if (a.length == len && a.type == type && a.right == ((right & 0xFF) != 0) && a.upper == ((upper & 0xFF) != 0))
            return &a;
    }
    return nullptr;
}

template <typename T>
int Count(const std::vector<T>* values)
{
    return values != nullptr ? static_cast<int>(values->size() / 3) : 0;
}

template <typename T>
void Entry(const std::vector<T>* values, int i, T* x, T* y, T* z)
{
    if (values != nullptr && i >= 0 && i < Count(values)) {
        *x = (*values)[3 * i];
        *y = (*values)[3 * i + 1];
        *z = (*values)[3 * i + 2];
    }
}

#define MOTION_FIXTURE_TABLE(field)                                                             \
    [](int lib, int len, int type, int right, int upper) {                                      \
        const MotionAppliance* a = Find(lib, len, type, right, upper);                         \
        return a != nullptr ? &a->field : nullptr;                                             \
    }

void Install(int number)
{
    Number() = number;
    Kinvale::MotionSetCalls calls;
    calls.GetKinvaleNr = [] { return Number(); };
    calls.GetCatalogNr = [](int lib, int len, int type, int right, int upper) {
        const MotionAppliance* a = Find(lib, len, type, right, upper);
        return a != nullptr ? a->catalogNr.c_str() : nullptr; // no text: the layer answers ""
    };
    calls.GetCatalogNrAdditonalInfo = [](int lib, int len, int type, int right, int upper) {
        const MotionAppliance* a = Find(lib, len, type, right, upper);
        return a != nullptr ? a->catalogInfo.c_str() : nullptr;
    };
    calls.GetNumberOfVerticesForHead = [](int lib, int len, int type, int right, int upper) {
        return Count(MOTION_FIXTURE_TABLE(headVertices)(lib, len, type, right, upper));
    };
    calls.GetVerticeForHeadAtIndex = [](int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                        float* z) {
        Entry(MOTION_FIXTURE_TABLE(headVertices)(lib, len, type, right, upper), i, x, y, z);
    };
    calls.GetNumberOfFaceForHead = [](int lib, int len, int type, int right, int upper) {
        return Count(MOTION_FIXTURE_TABLE(headFaces)(lib, len, type, right, upper));
    };
    calls.GetFaceForHeadAtIndex = [](int lib, int len, int type, int right, int upper, int i, int* a, int* b, int* c) {
        Entry(MOTION_FIXTURE_TABLE(headFaces)(lib, len, type, right, upper), i, a, b, c);
    };
    calls.GetNumberOfCriticalPointsForHead = [](int lib, int len, int type, int right, int upper) {
        return Count(MOTION_FIXTURE_TABLE(headCriticalPoints)(lib, len, type, right, upper));
    };
    calls.GetCriticalPointsForHeadAtIndex = [](int lib, int len, int type, int right, int upper, int i, float* x,
                                               float* y, float* z) {
        Entry(MOTION_FIXTURE_TABLE(headCriticalPoints)(lib, len, type, right, upper), i, x, y, z);
    };
    calls.GetNumberOfCriticalPointsForArm = [](int lib, int len, int type, int right, int upper) {
        return Count(MOTION_FIXTURE_TABLE(armCriticalPoints)(lib, len, type, right, upper));
    };
    calls.GetCriticalPointsForArmAtIndex = [](int lib, int len, int type, int right, int upper, int i, float* x,
                                              float* y, float* z) {
        Entry(MOTION_FIXTURE_TABLE(armCriticalPoints)(lib, len, type, right, upper), i, x, y, z);
    };
    ASSERT_TRUE(Kinvale::AddFixtureLibrary(calls));
}

#undef MOTION_FIXTURE_TABLE

void Uninstall()
{
    Kinvale::RemoveFixtureLibraries();
    Appliances().clear();
}

} // namespace MotionFixture

namespace {

constexpr int32_t kMolarCode = 0x1000; // FDI 16, tooth index 5
constexpr int32_t kMolar = 5;
constexpr int kLibrary = 7;
constexpr int kLength = 20;

// The head rests on four feet one unit from its frame's origin along the
// frame's x axis, which points into the tooth; its mesh is the box behind them.
std::vector<Point> HeadFeet()
{
    return {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
}

MotionFixture::MotionAppliance Appliance(bool right, bool upper)
{
    MotionFixture::MotionAppliance a;
    a.length = kLength;
    a.right = right;
    a.upper = upper;
    a.catalogNr = "MA-20";
    a.catalogInfo = "right upper";
    for (const Point& p : HeadFeet())
        a.headCriticalPoints.insert(a.headCriticalPoints.end(), {p.x, p.y, p.z});
    for (int i = 0; i < 8; ++i)
        a.headVertices.insert(a.headVertices.end(), {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.5f : -1.5f,
                                                     (i & 4) ? 1.0f : -1.0f});
    a.headFaces = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    // The arm's contact, 4 to the side of the head and 0.5 above its feet.
    a.armCriticalPoints = {0.5f, 4.0f, 0.0f};
    return a;
}

void InstallMotionLibrary()
{
    for (bool right : {true, false}) {
        for (bool upper : {true, false})
            MotionFixture::Appliances().push_back(Appliance(right, upper));
    }
    MotionFixture::Install(kLibrary);
}

class MotionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        InstallMotionLibrary();
    }
    void TearDown() override
    {
        MotionFixture::Uninstall();
        ResetHistory();
    }

    // The molar (the crown of the fixture) with its used appliance, not yet placed.
    Motion& Build(Document& document)
    {
        tooth = AddToModel(document, kMolarCode);
        MakeCrown(*tooth);
        auto* motion = new Motion(&document, kMolar, 0);
        document.motions[kMolar] = motion;
        Vreo::Brackets::BracketSettings& s = motion->settings;
        s.used = true;
        s.libraryId = kLibrary;
        s.bracketNr = kLength;
        s.referenceEntries[0].point = Point(-4, Labial(-4, 5), 5);
        s.referenceEntries[1].point = Point(4, Labial(4, 5), 5);
        s.referenceEntries[2].point = Point(0, Labial(0, 10), 10);
        s.referenceEntries[3].point = Point(0, Labial(0, 0), 0);
        for (bool& set : s.referenceSet)
            set = true;
        s.param2 = 0.5f;
        s.param1 = 0.5f;
        return *motion;
    }

    // The same placed 2.5 from the edge, shown and selected.
    Motion& BuildSelected(Document& document)
    {
        Motion& motion = Build(document);
        motion.Place(tooth, 2.5, false, nullptr, true);
        document.ShowMotion(true);
        document.SetSelectedMotionTooth(kMolar);
        return motion;
    }

    static std::vector<Point> PlacedFeet(const Motion& motion)
    {
        std::vector<Point> feet;
        for (const Point& p : HeadFeet())
            feet.push_back(p.Transform(motion.GetHeadMatrix()));
        return feet;
    }

    // Every foot within -0.05..0.3 of the lingual face (y = 7 + 0.1 z, outward
    // -y) or of the labial face, one touching.
    static void ExpectOnTheLingualFace(const Motion& motion, const char* what, bool labial = false)
    {
        float nearest = 1e9f;
        for (const Point& p : PlacedFeet(motion)) {
            const float above = labial ? AboveLabial(p) : (Lingual(p.x, p.z) - p.y) / std::sqrt(1.01f);
            EXPECT_GT(above, -0.05f) << what << ": a foot inside the tooth";
            EXPECT_LT(above, 0.3f) << what << ": a foot off the tooth";
            nearest = std::fmin(nearest, std::fabs(above));
        }
        EXPECT_LT(nearest, 0.02f) << what << ": no foot touches";
    }

    GeometryObject* tooth = nullptr;
};

Point Screen(const Point& p, const Matrix& view)
{
    Point s = p.Transform(view);
    s.z = 0.0f;
    return s;
}

} // namespace

TEST_F(MotionTest, ANewApplianceIsAnUnplacedUpperRightOneAndTheSideFollowsTheTooth)
{
    Document document(nullptr);
    Motion motion(&document, kMolar, 0);
    EXPECT_EQ(0, motion.settings.bracketNr);
    EXPECT_EQ(0, motion.settings.libraryId);
    EXPECT_EQ(0, motion.motionType);
    EXPECT_EQ(1, motion.rightSide);
    EXPECT_EQ(1, motion.upperJaw);
    EXPECT_EQ(30.0f, motion.armAngle);
    EXPECT_EQ(0.0f, motion.armTilt);
    EXPECT_FALSE(motion.IsUsed());
    EXPECT_FALSE(motion.IsFitted());
    EXPECT_EQ(&document, motion.owner);

    struct Case
    {
        int32_t tooth;
        bool right;
        bool lower;
    };
    for (const Case& c : {Case{5, true, false}, Case{7, true, false}, Case{8, false, false}, Case{13, false, false},
                          Case{15, false, false}, Case{16, false, true}, Case{21, false, true},
                          Case{24, true, true}, Case{29, true, true}, Case{31, true, true}}) {
        Motion m(&document, c.tooth, 0);
        EXPECT_EQ(c.right, m.IsRightSide()) << c.tooth;
        EXPECT_EQ(c.lower, m.IsLowerJaw()) << c.tooth;
    }
}

TEST_F(MotionTest, LibraryTextsHeadMeshAndAcceptance)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    EXPECT_STREQ("MA-20", motion.GetCatalogNr());
    EXPECT_STREQ("right upper", motion.GetCatalogNrAdditonalInfo());
    Matrix shift;
    shift.Translate(1, 2, 3);
    GeometryObject* head = motion.CreateHeadMesh(shift);
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(8u, head->vertexCount);
    EXPECT_EQ(12u, head->faceCount);
    EXPECT_EQ(Point(0, 0.5f, 2), head->vertices[0].position);
    delete head;
    // Another length has no appliance: no texts, no mesh.
    motion.settings.bracketNr = kLength + 1;
    EXPECT_STREQ("", motion.GetCatalogNr());
    EXPECT_EQ(nullptr, motion.CreateHeadMesh(shift));

    motion.SetAccepted(true);
    EXPECT_TRUE(motion.settings.accepted);
    EXPECT_FALSE(motion.IsXAxisVisible() || motion.IsYAxisVisible() || motion.IsZAxisVisible() ||
                 motion.settings.showExtraHandle);
    motion.SetAccepted(false);
    EXPECT_TRUE(motion.IsXAxisVisible() && motion.IsYAxisVisible() && motion.IsZAxisVisible() &&
                motion.settings.showExtraHandle);

    // Nothing a motion appliance does is undoable.
    motion.SetUsed(false, nullptr, true);
    EXPECT_FALSE(motion.IsUsed());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(MotionTest, PlaceGluesTheHeadOntoTheToothSurfaceAndLaysTheArmAgainstIt)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.RequestCanineAngulation();
    motion.Place(tooth, 2.5, false, nullptr, true);
    ASSERT_TRUE(motion.IsFitted());
    // No canine bracket to measure: the request is dropped, the angulation kept.
    EXPECT_FALSE(motion.IsCanineAngulationRequested());
    EXPECT_EQ(0.0f, motion.settings.GetAngulation());
    // 2.5 from the profile's edge point, on the lingual face of the crown.
    EXPECT_NEAR(2.5f, motion.distanceToEdge, 1e-4f);
    ExpectOnTheLingualFace(motion, "placed");
    // The frame stored by the glue is the head's frame, its third point one unit from the first.
    EXPECT_NEAR(1.0f, (motion.settings.framePoints[3].point - motion.settings.framePoints[1].point).Length(), 1e-4f);
    // The arm (4 to the side, 0.5 above the head's feet) turned from -15 by
    // half degrees: at -7 it rests on the lingual face, before it enters it.
    EXPECT_NEAR(-7.0f, motion.armAngle, 1e-4f);
}

TEST_F(MotionTest, GlueKeepingTheOrientationOnlyPushesTheHeadOn)
{
    struct Case
    {
        bool right;
        bool upper;
        float armAngle; // after the glue, from 12: the arm goes with the head
    };
    for (const Case& c :
         {Case{true, true, 12.0f}, Case{false, true, 12.0f}, Case{true, false, 12.0f}, Case{false, false, 12.0f}}) {
        Document document(nullptr);
        Motion& motion = Build(document);
        motion.rightSide = c.right ? 1 : 0;
        motion.upperJaw = c.upper ? 1 : 0;
        motion.settings.param3 = 2.5f;
        motion.armAngle = 12.0f;
        motion.GlueBracket(tooth, true, true);
        const std::string what = std::string(c.right ? "right " : "left ") + (c.upper ? "upper" : "lower");
        ASSERT_TRUE(motion.IsFitted()) << what;
        EXPECT_EQ(c.armAngle, motion.armAngle) << what;
        // The side ordering of a lower appliance puts it on the other face.
        ExpectOnTheLingualFace(motion, what.c_str(), !c.upper);
    }
}

TEST_F(MotionTest, AHeadThatMissesTheToothStaysInTheProfileFrameUnfitted)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.settings.param3 = 2.5f;
    // Feet 20 to the side of the crown.
    for (MotionFixture::MotionAppliance& a : MotionFixture::Appliances()) {
        for (size_t i = 1; i < a.headCriticalPoints.size(); i += 3)
            a.headCriticalPoints[i] += 20.0f;
    }
    motion.PositionOnSurfaceWithoutAxis(tooth, true, false);
    Point frame[4];
    for (int k = 0; k < 4; ++k)
        frame[k] = motion.settings.placementPoints[k].point;
    motion.settings.fitted = true;
    motion.GlueBracket(tooth, false, true);
    EXPECT_FALSE(motion.IsFitted());
    EXPECT_TRUE(motion.settings.placed);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(frame[k], motion.settings.placementPoints[k].point) << k;

    // Without all reference points nothing is placed.
    Motion& other = *new Motion(&document, 13, 0);
    document.motions[13] = &other;
    other.Place(tooth, 2.5, false, nullptr, true);
    EXPECT_FALSE(other.settings.placed);
}

namespace {

// A point of a ring of the given radius around centre, at degrees from u towards v.
Point RingPoint(const Point& centre, const Point& u, const Point& v, float radius, float degrees)
{
    const float a = degrees * 3.1415f / 180.0f;
    return centre + Unit(u) * (radius * std::cos(a)) + Unit(v) * (radius * std::sin(a));
}

Point HeadNormal(const Motion& motion)
{
    const auto& f = motion.settings.framePoints;
    Vreo::Math::Plane plane;
    plane.SetFromPoints(f[3].point, f[1].point, f[0].point);
    return Unit(plane.normal);
}

void ShowOnly(Motion& motion, int32_t handle)
{
    auto& s = motion.settings;
    s.showYAxis = (handle & Motion::kYArrow) != 0;
    s.showXAxis = (handle & Motion::kXArrow) != 0;
    s.showZAxis = (handle & Motion::kAngulationRing) != 0;
    s.showSagittalRing = (handle & Motion::kSagittalRing) != 0;
    s.showAxialRing = (handle & Motion::kAxialRing) != 0;
    s.showExtraHandle = (handle & Motion::kArmRing) != 0;
}

constexpr int32_t kAllHandles = 0x7D;

} // namespace

TEST_F(MotionTest, HandleTestFindsTheFirstShownHandleUnderThePoint)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.Place(tooth, 2.5, false, nullptr, true);
    ASSERT_TRUE(motion.IsFitted());
    const Matrix view = FrontView();
    const Point* h = motion.settings.handlePoints;
    const Point f0 = motion.settings.framePoints[0].point;
    const Point f1 = motion.settings.framePoints[1].point;
    const Point f2 = motion.settings.framePoints[2].point;
    const Point f3 = motion.settings.framePoints[3].point;
    const Point n = HeadNormal(motion);
    const Point xArrow = Screen(h[0] + (h[1] - h[0]) * 0.5f, view);
    struct Case
    {
        const char* what;
        int32_t shown;
        Point picked;
        int32_t expected;
    };
    const Case cases[] = {
        {"Y arrow", Motion::kYArrow, Screen(h[0] + (h[2] - h[0]) * 0.5f, view), Motion::kYArrow},
        {"Y arrow, back half", Motion::kYArrow, Screen(h[0] - (h[2] - h[0]) * 0.5f, view), Motion::kYArrow},
        {"X arrow", Motion::kXArrow, xArrow, Motion::kXArrow},
        {"angulation ring", Motion::kAngulationRing, Screen(RingPoint(f1, f3 - f1, f0 - f1, 5, 40), view),
         Motion::kAngulationRing},
        {"sagittal ring", Motion::kSagittalRing, Screen(RingPoint(f1, f2 - f1, n, 5, 40), view),
         Motion::kSagittalRing},
        {"axial ring", Motion::kAxialRing, Screen(RingPoint(f1, f3 - f1, n, 5, 40), view), Motion::kAxialRing},
        {"arm ring", Motion::kArmRing, Screen(RingPoint(f1, f3 - f1, f0 - f1, kLength, 40), view), Motion::kArmRing},
        {"beside the X arrow", Motion::kXArrow, xArrow + Point(0, 0.5f, 0), 0},
        {"beyond the X arrow's end", Motion::kXArrow, Screen(h[1] + (h[1] - h[0]) * 0.2f, view), 0},
        {"every handle hidden", 0, xArrow, 0},
        {"a hidden handle", Motion::kYArrow, xArrow, 0},
        // Where the Y arrow crosses the angulation ring the arrow wins.
        {"arrow before ring", kAllHandles, Screen(RingPoint(f1, f3 - f1, f0 - f1, 5, 0), view), Motion::kYArrow},
        {"all shown, X arrow", kAllHandles, xArrow, Motion::kXArrow},
    };
    for (const Case& c : cases) {
        ShowOnly(motion, c.shown);
        motion.pickedHandle = 99;
        float depth = 1e9f;
        EXPECT_EQ(c.expected, motion.HitTestHandles(view, c.picked, depth)) << c.what;
        EXPECT_EQ(c.expected, motion.pickedHandle) << c.what;
        if (c.expected != 0) {
            EXPECT_LT(depth, 1e8f) << c.what;
        }
    }

    // Not used, or without a profile (as loaded): no handle.
    ShowOnly(motion, kAllHandles);
    float depth = 0.0f;
    motion.settings.used = false;
    EXPECT_EQ(0, motion.HitTestHandles(view, xArrow, depth));
    motion.settings.used = true;
    motion.surface.profile.clear();
    EXPECT_EQ(0, motion.HitTestHandles(view, xArrow, depth));
}

// A press on the handle and the point a move of it reaches: an arrow pressed
// at 0.3 of its length and moved along itself on the screen, a ring pressed
// at 30 degrees and turned by move degrees.
namespace {
void HandleMove(const Motion& motion, int32_t handle, float move, const Matrix& view, Point& press, Point& current)
{
    const Point* h = motion.settings.handlePoints;
    if (handle == Motion::kXArrow || handle == Motion::kYArrow) {
        const Point tip = h[handle == Motion::kXArrow ? 1 : 2];
        press = Screen(h[0] + (tip - h[0]) * 0.3f, view);
        current = press + Unit(Screen(tip, view) - Screen(h[0], view)) * move;
        return;
    }
    const auto& f = motion.settings.framePoints;
    const Point dir1 = Unit(f[1].point - f[3].point);
    const Point dir2 = Unit(f[0].point - f[1].point);
    const float radius = handle == Motion::kArmRing ? static_cast<float>(kLength) : 5.0f;
    press = Screen(RingPoint(f[1].point, dir1 * -1.0f, dir2, radius, 30), view);
    current = Screen(RingPoint(f[1].point, dir1 * -1.0f, dir2, radius, 30 + move), view);
}
} // namespace

TEST_F(MotionTest, HandleDragsChangeTheirValueAndGlueAgain)
{
    const Matrix view = FrontView();
    enum class Value
    {
        HeadWay,
        Position,
        Angulation,
        ArmTilt
    };
    struct Case
    {
        const char* what;
        int32_t handle;
        bool shift;
        bool accepted;
        float screenMove; // along the handle on the screen; degrees on a ring
        Value value;
        float change; // the head's way along the arrow on the screen; the value's change
    };
    const Case cases[] = {
        {"X arrow", Motion::kXArrow, false, false, 1.0f, Value::HeadWay, 1.0f},
        {"X arrow with Shift", Motion::kXArrow, true, false, 10.0f, Value::HeadWay, 0.5f},
        {"Y arrow", Motion::kYArrow, false, false, -2.0f, Value::HeadWay, -2.0f},
        {"Y arrow with Shift", Motion::kYArrow, true, false, -10.0f, Value::HeadWay, -0.5f},
        {"angulation ring", Motion::kAngulationRing, false, false, 10.0f, Value::Angulation, -10.0f},
        // From tilt 5: 7 at most, the other 8 degrees go to the angulation.
        {"arm ring", Motion::kArmRing, false, false, 10.0f, Value::ArmTilt, -8.0f},
        {"accepted", Motion::kXArrow, false, true, 1.0f, Value::Position, 0.0f},
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        Motion& motion = Build(document);
        motion.Place(tooth, 2.5, false, nullptr, true);
        ASSERT_TRUE(motion.IsFitted()) << c.what;
        motion.armTilt = 5.0f;
        motion.settings.accepted = c.accepted;
        document.drag.shiftHeld = c.shift;
        motion.pickedHandle = c.handle;
        Point press;
        Point current;
        HandleMove(motion, c.handle, c.screenMove, view, press, current);
        const Point* h = motion.settings.handlePoints;
        const Point line = Unit(Screen(h[c.handle == Motion::kXArrow ? 1 : 2], view) - Screen(h[0], view));
        const Point head = Screen(motion.GetHeadCentre(), view);
        const float position = motion.settings.param2;
        const float profile = motion.settings.param3;
        motion.Drag(tooth, view, press, press, true);
        motion.Drag(tooth, view, press, current, false);
        switch (c.value) {
        case Value::HeadWay:
            EXPECT_NEAR(c.change, (Screen(motion.GetHeadCentre(), view) - head).Dot(line), 0.06f) << c.what;
            EXPECT_TRUE(motion.settings.param2 != position || motion.settings.param3 != profile) << c.what;
            break;
        case Value::Position:
            EXPECT_NEAR(c.change, std::fabs(motion.settings.param2 - position), 1e-4f) << c.what;
            break;
        case Value::Angulation:
            EXPECT_NEAR(c.change, motion.settings.GetAngulation(), 0.05f) << c.what;
            break;
        case Value::ArmTilt:
            EXPECT_EQ(7.0f, motion.armTilt) << c.what;
            EXPECT_NEAR(c.change, motion.settings.GetAngulation(), 0.05f) << c.what;
            break;
        }
        // Each move glued quickly; the release glues fully.
        EXPECT_EQ(!c.accepted, motion.IsGluePending()) << c.what;
        motion.FinishDrag(tooth);
        EXPECT_FALSE(motion.IsGluePending()) << c.what;
        EXPECT_TRUE(motion.IsFitted()) << c.what;
        if (c.value == Value::HeadWay) {
            EXPECT_NEAR(c.change, (Screen(motion.GetHeadCentre(), view) - head).Dot(line), 0.06f)
                << c.what << ": the release's glue moved the head along the arrow";
        }
        // One undo step for the drag, none for an accepted appliance.
        EXPECT_EQ(c.accepted ? 0u : 1u, HistoryManager::Instance().GetUndoCount()) << c.what;
    }
}

TEST_F(MotionTest, YArrowKeepsTheProfileDistanceWithinTheProfile)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.Place(tooth, 2.5, false, nullptr, true);
    const Matrix view = FrontView();
    motion.pickedHandle = Motion::kYArrow;
    const Point* h = motion.settings.handlePoints;
    const Point along = Unit(Screen(h[2], view) - Screen(h[0], view));
    const Point press = Screen(h[0], view);
    const float length = motion.profileLength;
    // Far beyond the crown: the head goes as far as the profile takes it
    // towards the pointer, and no farther than its end.
    motion.Drag(tooth, view, press, press + along * -100.0f, true);
    EXPECT_GT(motion.settings.param3, 5.0f);
    EXPECT_LE(motion.settings.param3, length);
    // From the placed state again (the handles moved with the head).
    motion.Place(tooth, 2.5, false, nullptr, true);
    motion.Drag(tooth, view, press, press + along * 100.0f, true);
    EXPECT_NEAR(1.0f, motion.settings.param3, 1e-4f);
}

TEST_F(MotionTest, TheDocumentDragsTheSelectedApplianceAndGluesItAtTheRelease)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.Place(tooth, 2.5, false, nullptr, true);
    document.ShowMotion(true);
    const Matrix view = FrontView();
    const Point* h = motion.settings.handlePoints;
    const Point press = Screen(h[0] + (h[1] - h[0]) * 0.3f, view);

    // Only the selected tooth's appliance, with the arrow's depth at the point.
    float depth = 1e9f;
    EXPECT_FALSE(document.HitMotionDragTarget(press.x, press.y, view, depth));
    document.SetSelectedMotionTooth(kMolar);
    ASSERT_TRUE(document.HitMotionDragTarget(press.x, press.y, view, depth));
    EXPECT_NEAR((h[0] + (h[1] - h[0]) * 0.3f).Transform(view).z, depth, 1e-6f);
    EXPECT_EQ(Motion::kXArrow, motion.pickedHandle);

    const Point frame = motion.settings.framePoints[1].point;
    const float position = motion.settings.param2;
    document.drag.kind = Vreo::Geometry::kMotionDrag;
    const Point step(0.5f, 0, 0);
    const Point head = motion.GetHeadCentre();
    document.DragStep(view, press, press + step, step, true);
    document.DragStep(view, press + step, press + step * 2.0f, step, false);
    // The head went the pointer's way across the 8 wide crown, an eighth of it.
    EXPECT_NEAR(1.0f, std::fabs(motion.GetHeadCentre().x - head.x), 0.06f);
    EXPECT_NEAR(0.125f, std::fabs(motion.settings.param2 - position), 0.01f);
    EXPECT_TRUE(motion.IsGluePending());
    // Each move seats the head: the stored frame goes with it while the arrow is held.
    EXPECT_NEAR(1.0f, std::fabs(motion.settings.framePoints[1].point.x - frame.x), 0.06f);
    document.EndDrag();
    EXPECT_EQ(0, document.drag.kind);
    EXPECT_FALSE(motion.IsGluePending());
    EXPECT_TRUE(motion.IsFitted());
    // The full glue stored the frame where the head went.
    EXPECT_NEAR(1.0f, std::fabs(motion.settings.framePoints[1].point.x - frame.x), 0.06f);
    EXPECT_NEAR(1.0f, std::fabs(motion.GetHeadCentre().x - head.x), 0.06f);
    // The drag is one step.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(0u, HistoryManager::Instance().GetRedoCount());
    HistoryManager::Instance().Clear();

    // A hidden tooth is not dragged.
    auto* hiddenSet = new Vreo::History::HistorySet();
    tooth->SetVisible(false, hiddenSet);
    delete hiddenSet;
    const float before = motion.settings.param2;
    document.drag.kind = Vreo::Geometry::kMotionDrag;
    document.DragStep(view, press, press + step, step, true);
    EXPECT_EQ(before, motion.settings.param2);
    document.EndDrag();
}

// The appliance as it is drawn: its record, its head and arm turns.
struct MotionState
{
    float position;
    float profile;
    float angulation;
    float armAngle;
    float armTilt;
    Matrix head;
    Point frame;
    Point centre;
};

MotionState StateOf(const Motion& motion)
{
    const Vreo::Brackets::BracketSettings& s = motion.settings;
    return {s.param2,
            s.param3,
            s.GetAngulation(),
            motion.armAngle,
            motion.armTilt,
            motion.GetHeadMatrix(),
            s.framePoints[1].point,
            s.handlePoints[0]};
}

void ExpectState(const MotionState& expected, const Motion& motion, const std::string& what)
{
    const MotionState now = StateOf(motion);
    EXPECT_EQ(expected.position, now.position) << what;
    EXPECT_EQ(expected.profile, now.profile) << what;
    EXPECT_EQ(expected.angulation, now.angulation) << what;
    EXPECT_EQ(expected.armAngle, now.armAngle) << what;
    EXPECT_EQ(expected.armTilt, now.armTilt) << what;
    EXPECT_LT((expected.frame - now.frame).Length(), 1e-5f) << what;
    EXPECT_LT((expected.centre - now.centre).Length(), 1e-5f) << what;
    const Point o = Point().Transform(expected.head);
    EXPECT_LT((o - Point().Transform(now.head)).Length(), 1e-5f) << what << ": the head is drawn elsewhere";
}

TEST_F(MotionTest, AHandleDragIsOneUndoStepThatPutsTheApplianceBackAndRedoesIt)
{
    const Matrix view = FrontView();
    struct Case
    {
        const char* what;
        int32_t handle;
        float move; // along the arrow on the screen; degrees on a ring
    };
    const Case cases[] = {
        {"X arrow", Motion::kXArrow, 0.1f},
        {"Y arrow", Motion::kYArrow, -0.5f},
        {"angulation ring", Motion::kAngulationRing, 10.0f},
        {"arm ring", Motion::kArmRing, 10.0f},
    };
    for (const Case& c : cases) {
        ResetHistory();
        Document document(nullptr);
        Motion& motion = BuildSelected(document);
        ASSERT_TRUE(motion.IsFitted()) << c.what;
        motion.pickedHandle = c.handle;
        Point press;
        Point current;
        HandleMove(motion, c.handle, c.move, view, press, current);
        const MotionState before = StateOf(motion);
        document.drag.kind = Vreo::Geometry::kMotionDrag;
        const Point half = (current - press) * 0.5f;
        document.DragStep(view, press, press + half, half, true);
        document.DragStep(view, press + half, current, half, false);
        document.EndDrag();
        const MotionState after = StateOf(motion);
        const float went = (Point().Transform(after.head) - Point().Transform(before.head)).Length();
        ASSERT_TRUE(went > 1e-3f || after.angulation != before.angulation || after.armTilt != before.armTilt)
            << c.what << ": the drag moved nothing";
        ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << c.what << ": the drag is not one undo step";
        HistoryManager::Instance().Undo();
        ExpectState(before, motion, std::string(c.what) + ", undone");
        EXPECT_TRUE(motion.IsFitted()) << c.what;
        HistoryManager::Instance().Redo();
        ExpectState(after, motion, std::string(c.what) + ", redone");
    }
}

// While the Y arrow is held the head is seated as far along it as the
// pointer went, the arm laid with it; the release leaves head and arm as
// they were held.
TEST_F(MotionTest, TheYArrowCarriesTheHeadWithThePointerAndTheReleaseLeavesItThere)
{
    Document document(nullptr);
    Motion& motion = BuildSelected(document);
    ASSERT_TRUE(motion.IsFitted());
    const Matrix view = FrontView();
    motion.pickedHandle = Motion::kYArrow;
    const Point* h = motion.settings.handlePoints;
    const Point line = Unit(Screen(h[2], view) - Screen(h[0], view));
    const Point press = Screen(h[0] + (h[2] - h[0]) * 0.3f, view);
    const Point current = press + line * -2.0f;
    const Point head = Screen(motion.GetHeadCentre(), view);
    document.drag.kind = Vreo::Geometry::kMotionDrag;
    document.DragStep(view, press, current, current - press, true);
    EXPECT_NEAR(-2.0f, (Screen(motion.GetHeadCentre(), view) - head).Dot(line), 0.06f)
        << "the head is not where the pointer took it";
    EXPECT_TRUE(motion.IsFitted()) << "the held head is not seated";
    const Matrix held = motion.GetHeadMatrix();
    const float arm = motion.armAngle;
    document.EndDrag();
    EXPECT_TRUE(motion.IsFitted());
    const Matrix released = motion.GetHeadMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(held.m[i], released.m[i], 1e-4) << "the release moved the head, entry " << i;
    EXPECT_EQ(arm, motion.armAngle) << "the release turned the arm";
}

TEST_F(MotionTest, PickingTheHeadSelectsTheToothThenDeselectsItAsOneUndoStep)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    motion.Place(tooth, 2.5, false, nullptr, true);
    const Matrix view = FrontView();
    const Point head = Screen(Point().Transform(motion.GetHeadMatrix()), view);

    EXPECT_FALSE(document.PickMotion(head.x, head.y, view)) << "motion is not shown";
    document.ShowMotion(true);
    EXPECT_FALSE(document.PickMotion(head.x + 6.0f, head.y, view));
    EXPECT_EQ(Document::kNoTooth, document.GetSelectedMotionTooth());

    ASSERT_TRUE(document.PickMotion(head.x, head.y, view));
    EXPECT_EQ(kMolar, document.GetSelectedMotionTooth());
    EXPECT_EQ(1, document.GetActiveTool());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    ASSERT_TRUE(document.PickMotion(head.x, head.y, view));
    EXPECT_EQ(Document::kNoTooth, document.GetSelectedMotionTooth());
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(kMolar, document.GetSelectedMotionTooth());
}

TEST_F(MotionTest, TheDocumentsSettersActOnTheSelectedAppliance)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    // Nothing selected: nothing changes.
    document.SetSelectedMotionAngulation(12.0f, true);
    EXPECT_EQ(0.0f, motion.settings.GetAngulation());

    document.LayMotionOnTooth(kMolar, 2.5, true);
    EXPECT_TRUE(motion.IsFitted());
    EXPECT_NEAR(2.5f, motion.distanceToEdge, 1e-4f);
    document.SetSelectedMotionTooth(kMolar);
    EXPECT_EQ(&motion, document.GetMotionOfTooth(kMolar));
    EXPECT_EQ(nullptr, document.GetMotionOfTooth(13));
    EXPECT_EQ(0u, document.motions.count(13)) << "a lookup adds nothing";

    document.SetSelectedMotionAngulation(12.0f, true);
    EXPECT_EQ(12.0f, motion.settings.GetAngulation());
    EXPECT_TRUE(motion.IsFitted());
    document.SetSelectedMotionLength(kLength + 1);
    EXPECT_EQ(kLength + 1, motion.settings.bracketNr);
    // No appliance of that length in the library: no critical points, not fitted.
    EXPECT_FALSE(motion.IsFitted());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(MotionTest, ApplyingALibraryAndResettingPlaceTheHeadAtTheirDistances)
{
    struct Case
    {
        bool upper;
        float distance;
    };
    for (const Case& c : {Case{true, 2.5f}, Case{false, 3.5f}}) {
        Document document(nullptr);
        Motion& motion = Build(document);
        motion.settings.used = false;
        motion.ApplyLibrary(kMolar, kLibrary, kLength, 0, true, c.upper, tooth);
        EXPECT_TRUE(motion.IsUsed());
        EXPECT_EQ(c.upper ? 1 : 0, motion.upperJaw);
        EXPECT_TRUE(motion.IsFitted()) << c.upper;
        EXPECT_FALSE(motion.IsCanineAngulationRequested());
        EXPECT_NEAR(c.distance, motion.distanceToEdge, 1e-4f) << c.upper;

        // A reset goes back to the centre, angulation 0, 2.5 from the edge.
        motion.settings.param2 = 0.7f;
        motion.settings.SetAngulation(20.0f);
        motion.SetAccepted(true);
        motion.Reset(tooth);
        EXPECT_FALSE(motion.settings.accepted);
        EXPECT_EQ(0.5f, motion.settings.param2);
        EXPECT_EQ(0.0f, motion.settings.GetAngulation());
        EXPECT_TRUE(motion.IsFitted());
        EXPECT_NEAR(2.5f, motion.distanceToEdge, 1e-4f) << c.upper;
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    }
}

TEST_F(MotionTest, WithTheToothAxisTheHeadGoesOnTheFaceOfToothPoint1)
{
    Document document(nullptr);
    Motion& motion = Build(document);
    auto& s = motion.settings;
    // Tooth point 1 inside the crown near the labial cervical end, 2 at the lingual one.
    s.toothPoints[1].point = Point(0, 9, 9);
    s.toothPoints[2].point = Point(0, Lingual(0, 10), 10);
    s.derivedPoints[0].point = Point(0, 9, 10);
    s.derivedPoints[1].point = Point(0, 9, 0);
    s.axisReady = true;
    ASSERT_TRUE(s.IsAxisReady());
    motion.Place(tooth, 2.5, false, nullptr, true);
    ASSERT_TRUE(motion.IsFitted());
    EXPECT_NEAR(2.5f, motion.distanceToEdge, 1e-4f);
    // The arc length goes to both profile values.
    EXPECT_EQ(s.param3, s.secondArcLength);
    EXPECT_GT(s.param3, 1.0f);
    // The profile through tooth point 1 runs over the edge; its end nearest to
    // tooth point 1 is the lingual cervical one, so the head sits lingually.
    ExpectOnTheLingualFace(motion, "axis");
}

TEST(MotionRecordTest, AFirstMolarsRecordComesWithItsBracketRecordAndTakesItsMeasurements)
{
    Document document(nullptr);
    for (int32_t tooth = 0; tooth < 32; ++tooth)
        document.AddToothRecords(tooth);
    EXPECT_EQ(document.brackets.size(), 32u);
    ASSERT_EQ(document.motions.size(), 4u);
    for (int32_t molar : {5, 13, 21, 29}) {
        const Motion* motion = document.GetMotionOfTooth(molar);
        ASSERT_NE(motion, nullptr) << molar;
        EXPECT_EQ(motion->settings.toothIndex, molar);
        EXPECT_FALSE(motion->IsUsed());
        EXPECT_EQ(document.GetBracketOfTooth(molar)->settings.toothIndex, molar);
    }
    // Asked again: the records stay the ones made first.
    Motion* first = document.GetMotionOfTooth(13);
    document.GetBracketOfTooth(13)->settings.angle = 4.0f;
    document.AddToothRecords(13);
    EXPECT_EQ(document.GetMotionOfTooth(13), first);
    EXPECT_FLOAT_EQ(document.GetBracketOfTooth(13)->settings.angle, 4.0f);

    // The tooth is measured later, on its bracket record; showing the motion
    // tab gives the appliance those measurements.
    Vreo::Brackets::BracketSettings& measured = document.GetBracketOfTooth(13)->settings;
    for (int i = 0; i < 4; ++i) {
        measured.referenceEntries[i].point = Point(float(i), 1.0f, 2.0f);
        measured.referenceSet[i] = true;
        measured.toothPoints[i].point = Point(1.0f, float(i), 3.0f);
        measured.toothPointSet[i] = true;
    }
    measured.derivedPoints[0].point = Point(5.0f, 6.0f, 7.0f);
    measured.axisReady = true;
    EXPECT_FALSE(first->HasAllReferencePoints());
    document.ShowMotion(true);
    EXPECT_TRUE(first->HasAllReferencePoints());
    EXPECT_EQ(first->settings.referenceEntries[3].point, Point(3.0f, 1.0f, 2.0f));
    EXPECT_EQ(first->settings.toothPoints[2].point, Point(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(first->settings.IsAxisReady());
    EXPECT_FALSE(document.GetMotionOfTooth(5)->HasAllReferencePoints()) << "tooth 16 is not measured";
}

// The appliance on the lingual face seen from the tongue's side: its arrows
// lie along the face, parts of them where the face comes nearer than the
// handle centre; a press on any drawn part takes the handle, by its depth at
// the point pressed. From the labial side, behind the crown, none is taken.
TEST_F(MotionTest, AHandleIsTakenWhereverItIsDrawnInFrontOfTheTooth)
{
    Document document(nullptr);
    Motion& motion = BuildSelected(document);
    ASSERT_TRUE(motion.IsFitted());
    Matrix lingual = FrontView();
    lingual.m[0] = -1.0;
    lingual.m[6] = 0.01;
    const Point* h = motion.settings.handlePoints;
    struct Case
    {
        const char* what;
        Point onHandle;
        int32_t handle;
    };
    const Case cases[] = {
        {"Y arrow, one half", h[0] + (h[2] - h[0]) * 0.2f, Motion::kYArrow},
        {"Y arrow, the other half", h[0] - (h[2] - h[0]) * 0.2f, Motion::kYArrow},
        {"X arrow", h[0] + (h[1] - h[0]) * 0.3f, Motion::kXArrow},
    };
    int nearerThanCentre = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.onHandle.z, 0.2f) << "the point lies over the crown";
        ASSERT_LT(c.onHandle.z, 9.8f) << "the point lies over the crown";
        const Point at = Screen(c.onHandle, lingual);
        float surface = 10000.0f;
        Vreo::Math::GeometryObjectPoint hit;
        ASSERT_TRUE(tooth->Pick(at.x, at.y, lingual, surface, hit, GeometryObject::PickFilter()))
            << "no crown under the point";
        nearerThanCentre += surface < h[0].Transform(lingual).z ? 1 : 0;
        document.dragTargets.kind = 0;
        EXPECT_TRUE(document.PickDragTarget(at.x, at.y, lingual, 100, 100, false)) << "the drawn handle is not taken";
        EXPECT_EQ(Vreo::Geometry::DragTargetState::kMotion, document.dragTargets.kind);
        EXPECT_EQ(c.handle, document.dragTargets.part);
        const Matrix front = FrontView();
        const Point hidden = Screen(c.onHandle, front);
        EXPECT_FALSE(document.PickDragTarget(hidden.x, hidden.y, front, 100, 100, false))
            << "a handle behind the tooth is taken";
    }
    EXPECT_GE(nearerThanCentre, 1) << "the fixture has no press where the tooth is nearer than the handle centre";
}
