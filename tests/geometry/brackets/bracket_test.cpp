// The bracket object and its placement on a crown by a bracket library's
// critical points.
#include "applicationsettings/processvalues.h"
#include "bracketpointsupport.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "platform/solvend/solvendcalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::BracketSettings;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;

using BracketPointSupport::Entry;
using BracketPointSupport::ExpectNear;

namespace {

// ---- A bracket library of the test (number kLibrary) ----

constexpr int kLibrary = 91;

struct FixtureLibrary
{
    std::vector<Point> critical;
    std::vector<Point> vertices;
    std::vector<int> faces; // three per face
    float torque = 0.0f;
    bool lingual = false;
    std::vector<int> available; // bracket numbers offered
};

FixtureLibrary& Fixture()
{
    static FixtureLibrary library;
    return library;
}

void InstallFixture()
{
    Solvend::BracketSetCalls calls;
    calls.GetLibraryNr = [] { return kLibrary; };
    calls.GetNOCP = [](int, int, int) { return static_cast<int>(Fixture().critical.size()); };
    calls.GetCP = [](int, int, int, int i, float* x, float* y, float* z) {
        const Point& p = Fixture().critical[static_cast<size_t>(i)];
        *x = p.x;
        *y = p.y;
        *z = p.z;
    };
    calls.GetTorkValue = [](int, int, int) { return Fixture().torque; };
    calls.IsLingual2 = [](int, int, int) { return Fixture().lingual; };
    calls.GetDistansToEdge = [](int, int, int) { return 4.0f; };
    calls.GetNOBP = [](int, int, int) { return static_cast<int>(Fixture().vertices.size()); };
    calls.GetBP = [](int, int, int, int i, float* x, float* y, float* z) {
        const Point& p = Fixture().vertices[static_cast<size_t>(i)];
        *x = p.x;
        *y = p.y;
        *z = p.z;
    };
    calls.GetNOBF = [](int, int, int) { return static_cast<int>(Fixture().faces.size() / 3); };
    calls.GetBF = [](int, int, int, int i, int* a, int* b, int* c) {
        const std::vector<int>& f = Fixture().faces;
        *a = f[3 * static_cast<size_t>(i)];
        *b = f[3 * static_cast<size_t>(i) + 1];
        *c = f[3 * static_cast<size_t>(i) + 2];
    };
    calls.IsBracketAvalible = [](int, int nr, int) {
        for (int n : Fixture().available)
            if (n == nr)
                return true;
        return false;
    };
    calls.GetCatalogNr = [](int, int nr, int) -> const char* { return nr == 0 ? "C-0" : "C-x"; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
}

// The four base corners of the bracket, in its own coordinates.
std::vector<Point> BaseCorners()
{
    return {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
}

class BracketTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InstallFixture(); }
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        Fixture() = FixtureLibrary();
        Fixture().critical = BaseCorners();
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // The crown of tooth 11 and its bracket record with all four reference points, on library kLibrary.
    Bracket& AddCrown()
    {
        tooth = CrownFixture::AddToModel(document, CrownFixture::kToothCode);
        CrownFixture::MakeCrown(*tooth);
        Bracket& b = document.brackets[0];
        b = Bracket(&document, 0, 0);
        BracketSettings& s = b.settings;
        s.used = true;
        s.libraryId = kLibrary;
        s.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
        s.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
        s.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
        s.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
        for (bool& set : s.referenceSet)
            set = true;
        s.param2 = 0.5f;
        s.param1 = 0.5f;
        // From the lingual cervical edge point over the incisal strip to the middle of the labial face.
        s.param3 = 16.5f;
        return b;
    }

    // The signed gap of each placed critical point to the crown's mesh along
    // the bracket's normal (negative inside).
    std::vector<float> Gaps(const Bracket& b) const
    {
        const GeometryObjectPoint* p = b.settings.placementPoints;
        const Point n = Vreo::Math::Unit((p[0].point - p[3].point).Cross(p[1].point - p[3].point));
        std::vector<float> gaps;
        for (const Point& c : PlacedCritical(b)) {
            Point hit;
            float d = 10000.0f;
            EXPECT_TRUE(Vreo::Brackets::CastRayOnFaces(tooth, nullptr, c, n, hit, d, false));
            gaps.push_back(d);
        }
        return gaps;
    }

    // Where the bracket frame puts the library's critical points.
    static std::vector<Point> PlacedCritical(const Bracket& b)
    {
        std::vector<Point> placed;
        for (const Point& c : Fixture().critical)
            placed.push_back(c.Transform(b.GetBracketFrameMatrix()));
        return placed;
    }

    Vreo::Geometry::Geometry document{nullptr};
    GeometryObject* tooth = nullptr;
};

// ---- The bracket object ----

TEST_F(BracketTest, ToothPointsFillTheirSlotsByBracketNumberAndReferencePointsAlternate)
{
    struct Case
    {
        const char* name;
        int32_t tooth;
        int32_t bracketNr;
        std::vector<int> order;
    };
    const Case cases[] = {{"posterior number 5", 5, 5, {0, 2, 1, 3}},
                          {"front number 9", 9, 9, {0, 1, 2}},
                          {"tooth 3 with front number 1", 3, 1, {0, 1, 2}}};
    for (const Case& c : cases) {
        Bracket b(&document, c.tooth, 0);
        b.settings.bracketNr = c.bracketNr;
        EXPECT_EQ(c.order.size() == 3, b.IsFrontTooth()) << c.name;
        for (size_t k = 0; k < c.order.size(); ++k) {
            EXPECT_FALSE(b.IsAxisReady()) << c.name << " before point " << k;
            const float x = static_cast<float>(k) + 1.0f;
            b.SetToothPoint(Entry(x, 2.0f * x, 3.0f * x), nullptr);
            EXPECT_FLOAT_EQ(x, b.GetToothPoint(c.order[k]).x) << c.name << " pick " << k;
        }
        EXPECT_TRUE(b.IsAxisReady()) << c.name;
        EXPECT_TRUE(b.HasToothPoints()) << c.name;
        EXPECT_EQ(0, b.toothPointCounter) << c.name;
    }

    Bracket b(&document, 4, 2);
    EXPECT_EQ(4, b.GetBracketNr());
    EXPECT_EQ(2, b.GetTorkIndex());
    const float xs[] = {1, 2, 3};
    for (float x : xs)
        b.AddReferencePoint(Entry(x, 0, 0));
    EXPECT_FLOAT_EQ(3.0f, b.GetReferencePoint(0).x) << "the third overwrites the first";
    EXPECT_FLOAT_EQ(2.0f, b.GetReferencePoint(1).x);
    EXPECT_EQ(1, b.referenceSlot);
}

TEST_F(BracketTest, CopiesStartWithoutCachesOrMeshAndTheLastUsedLibraryIsTheBracketsOnly)
{
    Fixture().vertices = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    Fixture().faces = {0, 1, 2};
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    ASSERT_FALSE(b.surface.profile.empty());
    ASSERT_NE(nullptr, b.GetMeshObject());
    const Bracket copy(b);
    EXPECT_TRUE(copy.surface.profile.empty());
    EXPECT_TRUE(copy.surface.cutPoints.empty());
    EXPECT_FALSE(copy.surface.profileValid);
    EXPECT_EQ(0, std::memcmp(&copy.settings.placementPoints, &b.settings.placementPoints,
                             sizeof b.settings.placementPoints));
    Bracket assigned;
    assigned = b;
    EXPECT_EQ(b.surface.profile.size(), assigned.surface.profile.size());
    // Each keeps its own mesh object: both build and free their own.
    EXPECT_NE(b.GetMeshObject(), assigned.GetMeshObject());

    // A motion library id does not become the bracket library new brackets take.
    b.SetLibraryId(kLibrary);
    EXPECT_EQ(kLibrary, Bracket::GetLastLibraryId());
    Vreo::Brackets::Motion motion(&document, 5, 0);
    motion.ApplyLibrary(5, 3, 26, 0, true, true, nullptr);
    EXPECT_EQ(3, motion.settings.libraryId);
    EXPECT_EQ(kLibrary, Bracket::GetLastLibraryId());
    Bracket fresh(&document, 1, 0);
    fresh.UseLastLibraryIfUnset(nullptr);
    EXPECT_EQ(kLibrary, fresh.GetLibraryId());
}

TEST_F(BracketTest, TheMeshComesFromTheLibraryAndAFaceIndexOutOfRangeGivesNone)
{
    Bracket b(&document, 0, 0);
    b.settings.libraryId = kLibrary;
    EXPECT_EQ(nullptr, b.BuildMesh(Matrix())) << "no geometry";
    Fixture().vertices = {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)};
    Fixture().faces = {0, 1, 2, 0, 2, 3};
    Matrix shift;
    shift.Translate(5, 0, 0);
    GeometryObject* mesh = b.BuildMesh(shift);
    ASSERT_NE(nullptr, mesh);
    EXPECT_FLOAT_EQ(6.0f, mesh->vertices[1].position.x);
    EXPECT_EQ(3u, mesh->faces[1].vertices[2]);
    delete mesh;
    const int bad[] = {4, -1};
    for (int index : bad) {
        Fixture().faces = {0, 1, 2, 0, index, 3};
        EXPECT_EQ(nullptr, b.BuildMesh(Matrix())) << index;
    }
    EXPECT_EQ("C-0", b.GetCatalogNr());
    EXPECT_FLOAT_EQ(4.0f, b.GetDistansToEdge());
}

TEST_F(BracketTest, SetLibraryChoosesTheNearestOfferedNumberBelow)
{
    Fixture().available = {3, 4, 5, 7};
    struct Case
    {
        int32_t before;
        int32_t after;
    };
    const Case cases[] = {{0, 3}, {4, 4}, {6, 5}, {3, 3}, {31, 5}};
    for (const Case& c : cases) {
        Bracket b(&document, c.before, 2);
        b.settings.accepted = true;
        b.settings.showXAxis = false;
        auto* set = new Vreo::History::HistorySet();
        b.SetLibrary(kLibrary, nullptr, true, set);
        EXPECT_EQ(c.after, b.GetBracketNr()) << c.before;
        EXPECT_EQ(0, b.GetTorkIndex());
        EXPECT_FALSE(b.IsAccepted());
        EXPECT_TRUE(b.GetShowXAxis());
        EXPECT_EQ((std::vector<int32_t>{3, 4, 5}), b.availableBracketNrs) << "third molars never asked";
        EXPECT_FALSE(b.IsPlaced()) << "with a set the caller places";
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
        HistoryManager::Instance().AddSet(set);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(c.before, b.GetBracketNr());
        DocumentTest::ResetHistory();
    }
    Fixture().available.clear();
    Bracket b(&document, 9, 0);
    b.SetLibrary(kLibrary, nullptr, false, nullptr);
    EXPECT_EQ(9, b.GetBracketNr()) << "an empty list keeps the number";
    EXPECT_TRUE(b.IsPlaced()) << "without a set it is placed";
}

TEST_F(BracketTest, FramesOfABracketWithoutAxis)
{
    Bracket b(&document, 0, 0);
    const Matrix setup = b.GetSetupMatrix(false, 0.0f, 0.0f);
    EXPECT_TRUE(setup == Matrix()) << "no axis: the identity";
    // Tooth frame: origin between the width points, the axis as its third row.
    b.settings.referenceEntries[0].point = Point(-4, 10, 5);
    b.settings.referenceEntries[1].point = Point(4, 10, 5);
    b.settings.referenceEntries[2].point = Point(0, 10, 10);
    b.settings.referenceEntries[3].point = Point(0, 10, 0);
    b.settings.derivedPoints[0].point = Point(0, 8, 0);
    b.settings.derivedPoints[1].point = Point(0, 8, 15);
    const Matrix frame = b.GetToothFrameMatrix(Matrix());
    ExpectNear(Point(), Point(0, 10, 5).Transform(frame), 1e-5f, "origin");
    ExpectNear(Point(0, 0, 1), Point(0, 10, 4).Transform(frame), 1e-5f, "the axis D0 - D1 is z");
}

// ---- Placement ----

TEST_F(BracketTest, PlacementPushesTheBracketOntoTheCrownAndRocksItFlat)
{
    // One corner stands out of the base: the rockings settle the others onto the face.
    Fixture().critical[2] = Point(1.4f, 1.5f, 1);
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    ASSERT_TRUE(b.settings.fitted);
    EXPECT_TRUE(b.IsPlaced());
    float nearest = 1e9f;
    for (float gap : Gaps(b)) {
        EXPECT_GT(gap, -1e-3f) << "no critical point inside the crown";
        nearest = std::min(nearest, gap);
    }
    EXPECT_NEAR(0.0f, nearest, 1e-3f) << "the first contact lies on the face";
    EXPECT_LT(std::fabs(CrownFixture::AboveLabial(b.settings.placementPoints[1].point) - 1.0f), 0.1f)
        << "on the labial face";
    // The frame points are the placement frame with the torque (0 here) on F3.
    for (int k = 0; k < 4; ++k)
        ExpectNear(b.settings.placementPoints[k].point, b.settings.framePoints[k].point, 1e-5f, "frame");

    // Two runs give the same bits.
    BracketSettings first = b.settings;
    b.Place(tooth, false);
    EXPECT_EQ(0, std::memcmp(&first.placementPoints, &b.settings.placementPoints, sizeof first.placementPoints));
    EXPECT_EQ(0, std::memcmp(&first.framePoints, &b.settings.framePoints, sizeof first.framePoints));
}

TEST_F(BracketTest, TranslateOnlyPushesWithoutRockingAndTorqueTurnsTheFramesLastPoint)
{
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    const BracketSettings placed = b.settings;
    b.settings.param2 = 0.4f;
    b.Place(tooth, true);
    EXPECT_TRUE(b.settings.fitted);
    EXPECT_EQ(0, std::memcmp(&placed.framePoints, &b.settings.framePoints, sizeof placed.framePoints))
        << "translate-only keeps the frame points";

    // Torque 10 on a lingual bracket turns F3 as torque -10 on a labial one.
    Fixture().torque = 10.0f;
    Fixture().lingual = true;
    b.settings.param2 = 0.5f;
    b.Place(tooth, false);
    ASSERT_TRUE(b.settings.fitted);
    const Point lingualF3 = b.settings.framePoints[3].point;
    Fixture().torque = -10.0f;
    Fixture().lingual = false;
    b.Place(tooth, false);
    ASSERT_TRUE(b.settings.fitted);
    ExpectNear(lingualF3, b.settings.framePoints[3].point, 1e-6f, "lingual torque reversed");
    EXPECT_GT((b.settings.framePoints[3].point - placed.framePoints[3].point).Length(), 0.1f) << "torque applied";
    b.storedLingual = true;
    Fixture().torque = 10.0f;
    b.Place(tooth, false);
    ExpectNear(lingualF3, b.settings.framePoints[3].point, 1e-6f, "stored lingual flag");
}

TEST_F(BracketTest, LibrariesWithoutContactOrWithOnePointLeaveTheBracketUnfitted)
{
    struct Case
    {
        const char* name;
        std::vector<Point> critical;
    };
    const Case cases[] = {{"no critical points", {}},
                          {"one critical point", {Point(1, 0, 0)}},
                          {"all pointing away", {Point(1, 0, 0) * -1000.0f}}};
    for (const Case& c : cases) {
        Bracket& b = AddCrown();
        Fixture().critical = c.critical;
        b.Place(tooth, false);
        EXPECT_FALSE(b.settings.fitted) << c.name;
        EXPECT_TRUE(b.IsPlaced()) << c.name;
    }
    Bracket& b = AddCrown();
    b.Place(nullptr, false);
    EXPECT_FALSE(b.settings.fitted) << "no tooth";
}

TEST_F(BracketTest, AfterModeRebuildsTheFrameWithoutATooth)
{
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    ASSERT_TRUE(b.settings.fitted);
    const float kept = b.measurementValues[Bracket::kCentreToEdge];
    b.settings.afterMode = true;
    b.Place(nullptr, false);
    EXPECT_TRUE(b.settings.fitted);
    // No angles, shifts or torque: the centre and the long axis stay, the cross axis at one unit.
    const GeometryObjectPoint* f = b.settings.framePoints;
    const GeometryObjectPoint* p = b.settings.placementPoints;
    ExpectNear(f[1].point, p[1].point, 1e-5f, "centre");
    ExpectNear(f[3].point, p[3].point, 1e-5f, "long axis");
    ExpectNear(f[1].point + Vreo::Math::Unit(f[0].point - f[1].point), p[0].point, 1e-5f, "cross axis");
    b.settings.offset = 0.5f;
    b.Place(nullptr, false);
    const Point moved = b.settings.placementPoints[1].point - b.settings.framePoints[1].point;
    EXPECT_NEAR(0.5f, moved.Length(), 1e-4f) << "the offset moves the frame";
    EXPECT_EQ(kept, b.measurementValues[Bracket::kCentreToEdge]) << "measurements left as they were";
}

TEST_F(BracketTest, PlaceAtDistanceFitsAndRecordsOneStep)
{
    Bracket& b = AddCrown();
    b.settings.afterMode = true;
    b.settings.showSagittalRing = true;
    b.PlaceAtDistance(tooth, 4.0, true, nullptr, false);
    EXPECT_FALSE(b.settings.afterMode);
    EXPECT_FALSE(b.settings.showSagittalRing);
    EXPECT_TRUE(b.settings.fitted);
    EXPECT_NEAR(4.0f, b.distanceToEdge, 0.05f);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(b.settings.afterMode);

    Bracket other(&document, 1, 0);
    other.PlaceAtDistance(tooth, 4.0, true, nullptr, false);
    EXPECT_FALSE(other.IsPlaced()) << "no reference points: nothing";
}

// The arrow keys of the bracket tool: the angulation by the tooth's side,
// an after-mode bracket about its sagittal and axial axes; each press one step.
TEST_F(BracketTest, ArrowKeysTurnTheSelectedBracketOnlyWithTheBracketTool)
{
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    document.parameters.currentToothObject = 0;
    document.SetActiveTool(0);
    EXPECT_FALSE(document.HandleKeyLeft()) << "another tool";
    document.SetActiveTool(1);
    DocumentTest::ResetHistory();
    ASSERT_TRUE(document.HandleKeyLeft());
    EXPECT_FLOAT_EQ(1.0f, b.settings.GetAngulation()) << "tooth 11 (right side): Left raises the angulation";
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    ASSERT_TRUE(document.HandleKeyRight());
    ASSERT_TRUE(document.HandleKeyRight());
    EXPECT_FLOAT_EQ(-1.0f, b.settings.GetAngulation());
    EXPECT_FALSE(document.HandleKeyUp()) << "Up turns after-mode brackets only";
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(0.0f, b.settings.GetAngulation());

    b.settings.afterMode = true;
    ASSERT_TRUE(document.HandleKeyUp());
    EXPECT_FLOAT_EQ(1.0f, b.settings.valueAroundAxial);
    ASSERT_TRUE(document.HandleKeyDown());
    ASSERT_TRUE(document.HandleKeyDown());
    EXPECT_FLOAT_EQ(-1.0f, b.settings.valueAroundAxial);
    ASSERT_TRUE(document.HandleKeyLeft());
    EXPECT_FLOAT_EQ(-1.0f, b.settings.valueAroundSagittal);
    EXPECT_FLOAT_EQ(0.0f, b.settings.angle) << "after-mode keeps the angulation";

    document.parameters.currentToothObject = 99999;
    EXPECT_FALSE(document.HandleKeyLeft()) << "no selected bracket";
}

TEST_F(BracketTest, TheYArrowWinsOverTheXArrow)
{
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    // Both arrows through the handle centre: the mouse on the centre hits both.
    const Matrix view = CrownFixture::FrontView();
    Point centre = b.settings.handlePoints[0].Transform(view);
    centre.z = 0.0f;
    float depth = 0.0f;
    EXPECT_EQ(Bracket::kLongArrow, b.PickHandle(view, centre, depth));
    EXPECT_EQ(Bracket::kLongArrow, b.pickedHandle);
    b.settings.showYAxis = false;
    EXPECT_EQ(Bracket::kCrossArrow, b.PickHandle(view, centre, depth));
    b.settings.showXAxis = false;
    b.settings.showZAxis = false;
    EXPECT_EQ(0, b.PickHandle(view, centre, depth));
    EXPECT_EQ(0, b.pickedHandle);
}


// One triangle in z = 0 whose normal (corner order (0, 0, 0), (0, 4, 0),
// (4, 0, 0)) is -z: the material lies below it, as in an imported scan. The
// ray test takes the faces a ray enters and gives the signed distance along
// the line (negative when the origin lies behind the face, in the material).
TEST(CastRayOnFacesTest, TheFacesARayEntersWithTheSignedDistanceAlongTheLine)
{
    GeometryObject triangle(nullptr, false);
    ObjectTestSupport::SetMesh(triangle, {Point(0, 0, 0), Point(0, 4, 0), Point(4, 0, 0)}, {{0, 1, 2}});
    struct Case
    {
        const char* what;
        Point origin;
        Point direction;
        bool frontOnly;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {"from outside, entering", Point(1, 1, 2), Point(0, 0, -1), true, true, 2.0f},
        {"from outside, entering, any side", Point(1, 1, 2), Point(0, 0, -3), false, true, 2.0f},
        {"from the material, leaving", Point(1, 1, -2), Point(0, 0, 1), false, false, 10000.0f},
        {"from the material, behind the face", Point(1, 1, -1.5f), Point(0, 0, -1), false, true, -1.5f},
        {"from the material, behind the face, front only", Point(1, 1, -1.5f), Point(0, 0, -1), true, false,
         10000.0f},
        {"outside the triangle", Point(3, 3, 2), Point(0, 0, -1), false, false, 10000.0f},
        {"slanted, entering", Point(1, 1, 2), Point(0.6f, 0, -0.8f), true, true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point hit(7, 7, 7);
        float distance = 10000.0f;
        EXPECT_EQ(c.hit, Vreo::Brackets::CastRayOnFaces(&triangle, nullptr, c.origin, c.direction, hit, distance,
                                                        c.frontOnly));
        EXPECT_NEAR(c.distance, distance, 1e-5f);
        if (c.hit)
            EXPECT_NEAR(0.0f, hit.z, 1e-5f);
        else
            EXPECT_EQ(7.0f, hit.z) << "the hit is left alone";
    }
}

} // namespace

namespace {

// A closed bumpy ball of 2 x 48 x 24 faces (poles fanned), wound both ways
// over its halves so that rays enter faces of either winding.
void MakeBumpyBall(GeometryObject& ball)
{
    std::vector<Point> p;
    std::vector<std::vector<uint32_t>> f;
    const int rings = 24, sectors = 48;
    for (int i = 0; i <= rings; ++i) {
        for (int j = 0; j < sectors; ++j) {
            const double a = 3.14159265358979 * i / rings;
            const double b = 2.0 * 3.14159265358979 * j / sectors;
            const double r = 5.0 + 0.6 * std::sin(5.0 * a) * std::cos(3.0 * b);
            p.emplace_back(static_cast<float>(r * std::sin(a) * std::cos(b)),
                           static_cast<float>(r * std::sin(a) * std::sin(b)), static_cast<float>(r * std::cos(a)));
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sectors; ++j) {
            const auto at = [](int ii, int jj) { return static_cast<uint32_t>(ii * sectors + jj % sectors); };
            if (j < sectors / 2) {
                f.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
                f.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            } else {
                f.push_back({at(i, j), at(i + 1, j + 1), at(i + 1, j)});
                f.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            }
        }
    }
    ObjectTestSupport::SetMesh(ball, p, f);
}

// The face tree gives what testing every face in turn gives, bit for bit:
// rays from inside, outside and on the ball, along the axes and grazing,
// each way and with a starting limit, over all faces and over a list.
TEST(CastRayOnFacesTest, TheFaceTreeAnswersAsEveryFaceInTurn)
{
    GeometryObject ball(nullptr, false);
    MakeBumpyBall(ball);
    std::vector<uint32_t> all(ball.faceCount);
    for (uint32_t k = 0; k < ball.faceCount; ++k)
        all[k] = k;
    Vreo::Brackets::BracketSurfaceCache listed;
    for (uint32_t k = 0; k < ball.faceCount; k += 3)
        listed.candidateFaces.push_back(k);
    listed.RankCandidates(ball.faceCount);

    uint32_t state = 12345u;
    const auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f * 2.0f - 1.0f;
    };
    int hits = 0;
    int cases = 0;
    for (int k = 0; k < 3000; ++k) {
        const float reach = k % 3 == 0 ? 2.0f : (k % 3 == 1 ? 5.2f : 9.0f);
        Point origin(next() * reach, next() * reach, next() * reach);
        Point direction(next(), next(), next());
        if (k % 7 == 0)
            direction = Point(k % 2 == 0 ? 0.0f : 1.0f, k % 2 == 0 ? 1.0f : 0.0f, 0.0f);
        if (k % 11 == 0 && ball.faceCount > 0) {
            // Along a face, nearly in its plane, from one of its corners.
            const uint32_t* c = ball.faces[static_cast<uint32_t>(k) % ball.faceCount].vertices;
            origin = ball.vertices[c[0]].position;
            direction = ball.vertices[c[1]].position - origin + Point(0.0f, 0.0f, 1e-4f);
        }
        for (const bool frontOnly : {false, true}) {
            for (const float limit : {10000.0f, 3.0f}) {
                Point treeHit(7, 7, 7), eachHit(7, 7, 7);
                float treeDistance = limit, eachDistance = limit;
                const bool tree = Vreo::Brackets::CastRayOnFaces(&ball, nullptr, origin, direction, treeHit,
                                                                 treeDistance, frontOnly);
                const bool each = Vreo::Brackets::CastRayOnFaces(&ball, &all, origin, direction, eachHit,
                                                                 eachDistance, frontOnly);
                ASSERT_EQ(tree, each) << k;
                ASSERT_EQ(treeDistance, eachDistance) << k;
                ASSERT_EQ(treeHit, eachHit) << k;
                Point listHit(7, 7, 7), listEachHit(7, 7, 7);
                float listDistance = limit, listEachDistance = limit;
                const bool list = Vreo::Brackets::CastRayOnFaceList(&ball, listed, origin, direction, listHit,
                                                                    listDistance, frontOnly);
                const bool listEach = Vreo::Brackets::CastRayOnFaces(
                    &ball, &listed.candidateFaces, origin, direction, listEachHit, listEachDistance, frontOnly);
                ASSERT_EQ(list, listEach) << k;
                ASSERT_EQ(listDistance, listEachDistance) << k;
                ASSERT_EQ(listHit, listEachHit) << k;
                hits += tree ? 1 : 0;
                ++cases;
            }
        }
    }
    // Both answers are common: a hit, and none (no face entered, beyond the
    // limit, or behind in front only).
    EXPECT_GT(hits, cases / 4);
    EXPECT_LT(hits, cases * 3 / 4);
}

} // namespace

namespace {

// Flat sheets of 4 x 4 unit cells, two faces a cell, wound so that a ray
// along -z enters them: at x 0..4 two coincident sheets on z = 0 (faces
// 0..31 and 32..63), at x 10..14 one on z = 2 (64..95) and one on z = -2
// (96..127).
void MakeSheets(GeometryObject& sheets)
{
    std::vector<Point> p;
    std::vector<std::vector<uint32_t>> f;
    const auto sheet = [&](float x0, float z) {
        const auto base = static_cast<uint32_t>(p.size());
        for (int i = 0; i <= 4; ++i) {
            for (int j = 0; j <= 4; ++j)
                p.emplace_back(x0 + static_cast<float>(i), static_cast<float>(j), z);
        }
        const auto at = [base](int i, int j) { return base + static_cast<uint32_t>(i * 5 + j); };
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                f.push_back({at(i, j), at(i, j + 1), at(i + 1, j)});
                f.push_back({at(i + 1, j + 1), at(i + 1, j), at(i, j + 1)});
            }
        }
    };
    sheet(0.0f, 0.0f);
    sheet(0.0f, 0.0f);
    sheet(10.0f, 2.0f);
    sheet(10.0f, -2.0f);
    ObjectTestSupport::SetMesh(sheets, p, f);
}

// The face tree against every face in index order, and the listed walk
// against the list in its order, on hits, misses, edge and vertex hits and
// ties: same answer, same distance and point to the bit, same face.
TEST(CastRayOnFacesTest, TheFaceTreeGivesTheFaceEveryFaceInTurnGivesOnATableOfRays)
{
    GeometryObject sheets(nullptr, false);
    MakeSheets(sheets);
    ASSERT_EQ(sheets.faceCount, 128u);
    std::vector<uint32_t> all(sheets.faceCount);
    for (uint32_t k = 0; k < sheets.faceCount; ++k)
        all[k] = k;
    // The list: every face, the last first.
    Vreo::Brackets::BracketSurfaceCache reversed;
    reversed.candidateFaces.assign(all.rbegin(), all.rend());
    reversed.RankCandidates(sheets.faceCount);
    constexpr int kNone = -1;
    constexpr int kAny = -2; // a hit whose face is not told (several lie on the point)
    struct Case
    {
        const char* what;
        Point origin;
        Point direction;
        bool frontOnly;
        float limit;
        int face; // in index order, or kNone / kAny
        float distance;
        int listFace; // in the reversed list's order
        float listDistance;
    };
    const float root11 = std::sqrt(11.0f);
    const Case cases[] = {
        {"inside a face, two coincident", Point(0.3f, 0.6f, 3), Point(0, 0, -1), true, 10000, 0, 3, 32, 3},
        {"inside a face further on", Point(3.3f, 2.2f, 3), Point(0, 0, -2), true, 10000, 28, 3, 60, 3},
        {"beside the sheets", Point(5, 5, 3), Point(0, 0, -1), false, 10000, kNone, 0, kNone, 0},
        {"on the edge of a cell's two faces", Point(0.5f, 0.5f, 3), Point(0, 0, -1), true, 10000, 0, 3, 33, 3},
        {"on a corner of six faces", Point(1, 1, 3), Point(0, 0, -1), true, 10000, kAny, 3, kAny, 3},
        {"on the sheets' outer edge", Point(4, 2.5f, 3), Point(0, 0, -1), true, 10000, kAny, 3, kAny, 3},
        {"leaving the faces", Point(0.3f, 0.6f, -3), Point(0, 0, 1), false, 10000, kNone, 0, kNone, 0},
        {"behind the faces", Point(0.3f, 0.6f, -3), Point(0, 0, -1), false, 10000, 0, -3, 32, -3},
        {"behind the faces, front only", Point(0.3f, 0.6f, -3), Point(0, 0, -1), true, 10000, kNone, 0, kNone, 0},
        {"beyond the limit", Point(0.3f, 0.6f, 3), Point(0, 0, -1), true, 2.5f, kNone, 0, kNone, 0},
        {"at the limit", Point(0.3f, 0.6f, 3), Point(0, 0, -1), true, 3, kNone, 0, kNone, 0},
        {"in the sheets' plane", Point(-1, 0.5f, 0), Point(1, 0, 0), false, 10000, kNone, 0, kNone, 0},
        {"slanted", Point(0.2f, 0.2f, 3), Point(1, 1, -3), true, 10000, 10, root11, 42, root11},
        {"grazing from afar", Point(-97.7f, 2.3f, 0.01f), Point(1, 0, -1e-4f), true, 10000, 20, 100, 52, 100},
        // Between the sheets at z = 2 and -2: as near behind as ahead, the
        // first listed decides (behind: no hit in front only).
        {"a tie ahead and behind", Point(12.3f, 0.6f, 0), Point(0, 0, -1), false, 10000, 64 + 16, -2, 96 + 16, 2},
        {"a tie ahead and behind, front only", Point(12.3f, 0.6f, 0), Point(0, 0, -1), true, 10000, kNone, 0,
         96 + 16, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool listedWalk : {false, true}) {
            SCOPED_TRACE(listedWalk ? "the reversed list" : "every face");
            Point treeHit(7, 7, 7), eachHit(7, 7, 7);
            float treeDistance = c.limit, eachDistance = c.limit;
            uint32_t treeFace = 9999, eachFace = 9999;
            bool tree = false, each = false;
            if (listedWalk) {
                tree = Vreo::Brackets::CastRayOnFaceList(&sheets, reversed, c.origin, c.direction, treeHit,
                                                         treeDistance, c.frontOnly, &treeFace);
                each = Vreo::Brackets::CastRayOnFaces(&sheets, &reversed.candidateFaces, c.origin, c.direction,
                                                      eachHit, eachDistance, c.frontOnly, &eachFace);
            } else {
                tree = Vreo::Brackets::CastRayOnFaces(&sheets, nullptr, c.origin, c.direction, treeHit,
                                                      treeDistance, c.frontOnly, &treeFace);
                each = Vreo::Brackets::CastRayOnFaces(&sheets, &all, c.origin, c.direction, eachHit, eachDistance,
                                                      c.frontOnly, &eachFace);
            }
            EXPECT_EQ(tree, each);
            EXPECT_EQ(treeDistance, eachDistance);
            EXPECT_EQ(treeHit, eachHit);
            EXPECT_EQ(treeFace, eachFace);
            const int face = listedWalk ? c.listFace : c.face;
            ASSERT_EQ(tree, face != kNone);
            if (!tree) {
                EXPECT_EQ(treeDistance, c.limit) << "the distance is left alone";
                EXPECT_EQ(treeHit, Point(7, 7, 7)) << "the hit is left alone";
                continue;
            }
            EXPECT_NEAR(treeDistance, listedWalk ? c.listDistance : c.distance, 1e-3f);
            // On a sheet: z = 0, or 2 behind and -2 ahead between the far ones.
            EXPECT_NEAR(treeHit.z, c.origin.x > 9 ? (treeDistance < 0 ? 2.0f : -2.0f) : 0.0f, 1e-3f);
            if (face != kAny) {
                EXPECT_EQ(static_cast<int>(treeFace), face);
            }
        }
    }
}

// ---- The surface profile ----

// A sheet y = 0 across the plane x = 0 in bands from z = 0 to 6, and two
// fins on its edge at z = 3 that cross the plane once more off the sheet,
// at y = 1 (up) and y = -1 (down).
struct FinnedSheet
{
    std::vector<Point> positions;
    std::vector<std::vector<uint32_t>> strip;
    std::vector<uint32_t> finUp;
    std::vector<uint32_t> finDown;
};

FinnedSheet MakeFinnedSheet()
{
    FinnedSheet sheet;
    for (int k = 0; k <= 6; ++k) {
        sheet.positions.emplace_back(-1.0f, 0.0f, static_cast<float>(k)); // 2k
        sheet.positions.emplace_back(1.0f, 0.0f, static_cast<float>(k));  // 2k + 1
    }
    for (uint32_t k = 0; k < 6; ++k) {
        const uint32_t l = 2 * k;
        sheet.strip.push_back({l, l + 1, l + 3});
        sheet.strip.push_back({l, l + 3, l + 2});
    }
    const uint32_t up = static_cast<uint32_t>(sheet.positions.size());
    sheet.positions.emplace_back(1.0f, 2.0f, 3.0f);
    sheet.positions.emplace_back(1.0f, -2.0f, 3.0f);
    sheet.finUp = {6, 7, up};
    sheet.finDown = {6, 7, up + 1};
    return sheet;
}

// The profile a motion appliance's fit builds (every face that crosses the
// cutting plane) through reference point 3 at the origin, tooth point 1 at
// (0, 1, 5) and reference point 2 at (0, 0, 10): the plane x = 0, grown from
// the segment at the origin.
struct SheetFit
{
    SheetFit()
    {
        settings.referenceEntries[0].point = Point(-1, 0, 5);
        settings.referenceEntries[1].point = Point(1, 0, 5);
        settings.referenceEntries[2].point = Point(0, 0, 10);
        settings.referenceEntries[3].point = Point(0, 0, 0);
        settings.toothPoints[1].point = Point(0, 1, 5);
        for (bool& set : settings.referenceSet)
            set = true;
    }

    // The cut points from the profile's start to its end; each segment must
    // start where the one before it ends.
    std::vector<Point> Build(GeometryObject& object)
    {
        Vreo::Brackets::SurfaceFit fit{settings, surface, surfacePoint, distanceToEdge, profileLength};
        fit.motion = true;
        fit.siteRadius = 0.0f;
        fit.Build(&object, true, false, true);
        std::vector<Point> points;
        for (size_t i = 0; i < surface.profile.size(); ++i) {
            const std::pair<int32_t, int32_t>& segment = surface.profile[i];
            if (i == 0)
                points.push_back(surface.cutPoints.at(static_cast<size_t>(segment.first)));
            else
                EXPECT_EQ(surface.profile[i - 1].second, segment.first) << "segment " << i;
            points.push_back(surface.cutPoints.at(static_cast<size_t>(segment.second)));
        }
        return points;
    }

    BracketSettings settings;
    Vreo::Brackets::BracketSurfaceCache surface;
    Point surfacePoint;
    float distanceToEdge = 0.0f;
    float profileLength = 0.0f;
};

// Where three faces meet the profile at one cut point, the one listed first
// continues it: the sheet's next band, or a fin that ends it there.
TEST(SurfaceFitTest, AtAForkTheFirstListedFaceContinuesTheProfile)
{
    const FinnedSheet sheet = MakeFinnedSheet();
    struct Case
    {
        const char* what;
        bool finsFirst;
        bool upFirst;
        size_t points;
        Point last;
    };
    const Case cases[] = {
        {"sheet first", false, true, 13, Point(0, 0, 6)},
        {"sheet first, fins the other way", false, false, 13, Point(0, 0, 6)},
        {"fin up first", true, true, 8, Point(0, 1, 3)},
        {"fin down first", true, false, 8, Point(0, -1, 3)},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<uint32_t>> faces;
        const std::vector<std::vector<uint32_t>> fins = {c.upFirst ? sheet.finUp : sheet.finDown,
                                                         c.upFirst ? sheet.finDown : sheet.finUp};
        if (c.finsFirst)
            faces = fins;
        faces.insert(faces.end(), sheet.strip.begin(), sheet.strip.end());
        if (!c.finsFirst)
            faces.insert(faces.end(), fins.begin(), fins.end());
        GeometryObject object(nullptr, false);
        ObjectTestSupport::SetMesh(object, sheet.positions, faces);
        SheetFit fit;
        const std::vector<Point> points = fit.Build(object);
        ASSERT_EQ(c.points, points.size()) << c.what;
        // Up the sheet in half millimetres from the origin to the fork at z = 3.
        for (size_t i = 0; i < std::min<size_t>(points.size(), 7); ++i)
            ExpectNear(Point(0, 0, 0.5f * static_cast<float>(i)), points[i], 1e-6f, c.what);
        ExpectNear(c.last, points.back(), 1e-6f, c.what);
        // Each mesh edge gives one cut point: 13 on the sheet, one on each fin.
        EXPECT_EQ(15u, fit.surface.cutPoints.size()) << c.what;
    }
}

// The profile follows vertices moved in place between two builds.
TEST(SurfaceFitTest, EachBuildReadsTheMeshAsItIsThen)
{
    const FinnedSheet sheet = MakeFinnedSheet();
    GeometryObject object(nullptr, false);
    ObjectTestSupport::SetMesh(object, sheet.positions, sheet.strip);
    SheetFit fit;
    const std::vector<Point> before = fit.Build(object);
    ASSERT_EQ(13u, before.size());
    // Off the plane: nothing crosses it.
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        object.vertices[v].position.x += 2.0f;
    EXPECT_TRUE(fit.Build(object).empty());
    // Across it again, 1 further along y.
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        object.vertices[v].position = object.vertices[v].position + Point(-2.0f, 1.0f, 0.0f);
    const std::vector<Point> moved = fit.Build(object);
    ASSERT_EQ(before.size(), moved.size());
    for (size_t i = 0; i < moved.size(); ++i)
        ExpectNear(before[i] + Point(0, 1, 0), moved[i], 1e-6f, "moved along y");
}

} // namespace

// ---- Handles under the pointer ----

namespace {

Point OnScreen(const Point& p, const Matrix& view)
{
    Point s = p.Transform(view);
    s.z = 0.0f;
    return s;
}

// Looks at the crown from behind its lingual face: the labial handles lie behind it.
Matrix LingualView()
{
    Matrix view = CrownFixture::FrontView();
    view.m[6] = 0.01;
    view.m[0] = -1.0;
    return view;
}

} // namespace

// The arrows lie along the labial face of the proclined crown, their
// incisal halves over the crown where the face comes nearer than the
// handle centre: a press anywhere on a drawn arrow takes it, by the arrow's
// depth at the point pressed; from behind the crown none is taken.
TEST_F(BracketTest, AnArrowIsTakenWhereverItIsDrawnInFrontOfTheCrown)
{
    Bracket& b = AddCrown();
    b.Place(tooth, false);
    ASSERT_TRUE(b.settings.fitted);
    document.display.bracketsShown = 1;
    document.parameters.currentToothObject = 0;
    const Point h0 = b.settings.handlePoints[0];
    const Point h1 = b.settings.handlePoints[1];
    const Point h2 = b.settings.handlePoints[2];
    struct Case
    {
        const char* what;
        Point onArrow;
        int32_t handle;
    };
    const Case cases[] = {
        {"Y arrow, towards the edge", h0 + (h2 - h0) * 0.25f, Bracket::kLongArrow},
        {"Y arrow, near its incisal end", h0 + (h2 - h0) * 0.45f, Bracket::kLongArrow},
        {"Y arrow, towards the gingiva", h0 - (h2 - h0) * 0.3f, Bracket::kLongArrow},
        {"X arrow, mesial", h0 + (h1 - h0) * 0.3f, Bracket::kCrossArrow},
        {"X arrow, distal", h0 - (h1 - h0) * 0.3f, Bracket::kCrossArrow},
    };
    int nearerThanCentre = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.onArrow.z, 0.2f) << "the point lies over the crown";
        ASSERT_LT(c.onArrow.z, 9.8f) << "the point lies over the crown";
        const Matrix front = CrownFixture::FrontView();
        const Point at = OnScreen(c.onArrow, front);
        // The crown under the point against the handle centre's depth.
        float surface = 10000.0f;
        GeometryObjectPoint hit;
        ASSERT_TRUE(tooth->Pick(at.x, at.y, front, surface, hit, GeometryObject::PickFilter()))
            << "no crown under the point";
        nearerThanCentre += surface < h0.Transform(front).z ? 1 : 0;
        float depth = 0.0f;
        ASSERT_EQ(c.handle, b.PickHandle(front, at, depth));
        EXPECT_NEAR(c.onArrow.Transform(front).z, depth, 1e-6f) << "the depth of the arrow at the point pressed";
        document.dragTargets.kind = 0;
        EXPECT_TRUE(document.PickDragTarget(at.x, at.y, front, 100, 100, false)) << "the drawn arrow is not taken";
        EXPECT_EQ(Vreo::Geometry::DragTargetState::kBracket, document.dragTargets.kind);
        EXPECT_EQ(c.handle, document.dragTargets.part);

        const Matrix behind = LingualView();
        const Point hidden = OnScreen(c.onArrow, behind);
        EXPECT_FALSE(document.PickDragTarget(hidden.x, hidden.y, behind, 100, 100, false))
            << "an arrow behind the crown is taken";
    }
    EXPECT_GE(nearerThanCentre, 2) << "the fixture has no press where the crown is nearer than the handle centre";
}

// Along the arrow held, the bracket's centre stays under the pointer as it
// moves: the cross arrow's straight across the tooth, the long arrow's on
// the crown's surface; the release fits the bracket there; Shift moves it a
// twentieth of the way.
TEST_F(BracketTest, AnArrowDragKeepsTheBracketCentreUnderThePointer)
{
    struct Case
    {
        const char* what;
        int32_t handle;
        float step; // view units a move, along the arrow towards its tip
        bool shift;
    };
    const Case cases[] = {
        {"X arrow towards its tip", Bracket::kCrossArrow, 0.25f, false},
        {"X arrow back", Bracket::kCrossArrow, -0.25f, false},
        {"Y arrow towards the edge", Bracket::kLongArrow, 0.2f, false},
        {"Y arrow towards the gingiva", Bracket::kLongArrow, -0.2f, false},
        {"Y arrow with Shift", Bracket::kLongArrow, 2.0f, true},
    };
    const Matrix view = CrownFixture::FrontView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentTest::ResetHistory();
        Bracket& b = AddCrown();
        b.Place(tooth, false);
        ASSERT_TRUE(b.settings.fitted);
        document.drag.shiftHeld = c.shift;
        const Point h0 = b.settings.handlePoints[0];
        const Point tip = b.settings.handlePoints[c.handle == Bracket::kLongArrow ? 2 : 1];
        const Point centre = OnScreen(h0, view);
        const Point line = Vreo::Math::Unit(OnScreen(tip, view) - centre);
        const Point press = OnScreen(h0 + (tip - h0) * 0.2f, view);
        b.pickedHandle = c.handle;
        Point last = press;
        const float scale = c.shift ? 1.0f / 20.0f : 1.0f;
        for (int i = 1; i <= 8; ++i) {
            const Point current = press + line * (c.step * static_cast<float>(i));
            b.MoveOnTooth(tooth, view, last, current, i == 1, false);
            last = current;
            const float followed = (OnScreen(b.settings.handlePoints[0], view) - centre).Dot(line);
            EXPECT_NEAR(c.step * static_cast<float>(i) * scale, followed, 0.02f) << "move " << i;
            if (c.handle == Bracket::kLongArrow) {
                EXPECT_LT(std::fabs(CrownFixture::AboveLabial(b.settings.handlePoints[0])), 0.02f)
                    << "move " << i << ": the bracket left the crown";
            }
        }
        const Point held = b.settings.handlePoints[0];
        document.drag.kind = 0;
        b.FinishMove(tooth);
        EXPECT_TRUE(b.settings.fitted);
        ExpectNear(held, b.settings.handlePoints[0], 1e-4f, "the release keeps the centre");
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount()) << "one drag, one step";
        document.drag.shiftHeld = false;
    }
}
