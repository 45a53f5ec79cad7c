// The motion appliance on a first molar: the record, its glue onto the tooth
// surface by the head's critical points, the handle test, the handle drags and
// the document's pick and drag of the selected appliance.
#include "geometry/geometry.h"

#include "brackets/motion.h"
#include "crownfixture.h"
#include "documentfixtures.h"
#include "geometry/geometrydragstate.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "platform/kinvale/kinvale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

Kinvale::MotionAppliance Appliance(bool right, bool upper)
{
    Kinvale::MotionAppliance a;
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
    Kinvale::MotionLibrary library;
    library.id = kLibrary;
    for (bool right : {true, false}) {
        for (bool upper : {true, false})
            library.appliances.push_back(Appliance(right, upper));
    }
    Kinvale::InstalledMotionLibraries().push_back(library);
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
        Kinvale::InstalledMotionLibraries().clear();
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
        s.bracketNumber = kLength;
        s.referencePoints[0] = Point(-4, Labial(-4, 5), 5);
        s.referencePoints[1] = Point(4, Labial(4, 5), 5);
        s.referencePoints[2] = Point(0, Labial(0, 10), 10);
        s.referencePoints[3] = Point(0, Labial(0, 0), 0);
        for (bool& set : s.referencePointSet)
            set = true;
        s.labValues[0] = 0.5f;
        s.labValues[1] = 0.5f;
        return *motion;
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

Point Unit(Point p)
{
    p.Normalize();
    return p;
}

} // namespace

TEST_F(MotionTest, ANewApplianceIsAnUnplacedUpperRightOneAndTheSideFollowsTheTooth)
{
    Document document(nullptr);
    Motion motion(&document, kMolar, 0);
    EXPECT_EQ(0, motion.settings.bracketNumber);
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
    motion.settings.bracketNumber = kLength + 1;
    EXPECT_STREQ("", motion.GetCatalogNr());
    EXPECT_EQ(nullptr, motion.CreateHeadMesh(shift));

    motion.SetAccepted(true);
    EXPECT_TRUE(motion.settings.accepted);
    EXPECT_FALSE(motion.IsXAxisVisible() || motion.IsYAxisVisible() || motion.IsZAxisVisible() ||
                 motion.settings.showFurther);
    motion.SetAccepted(false);
    EXPECT_TRUE(motion.IsXAxisVisible() && motion.IsYAxisVisible() && motion.IsZAxisVisible() &&
                motion.settings.showFurther);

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
        float armAngle; // after the glue, from 12
    };
    for (const Case& c : {Case{true, true, 30.0f}, Case{false, true, -30.0f}, Case{true, false, 12.0f},
                          Case{false, false, 12.0f}}) {
        Document document(nullptr);
        Motion& motion = Build(document);
        motion.rightSide = c.right ? 1 : 0;
        motion.upperJaw = c.upper ? 1 : 0;
        motion.settings.labValues[2] = 2.5f;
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
    motion.settings.labValues[2] = 2.5f;
    // Feet 20 to the side of the crown.
    for (Kinvale::MotionAppliance& a : Kinvale::InstalledMotionLibraries()[0].appliances) {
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
