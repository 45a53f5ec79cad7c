// Appliances on the sample arches with the real sets, in all four quadrants:
// Pembra's canine brackets and the motion heads sit on the buccal face of
// their crowns, and a motion appliance takes the angulation of its quadrant's
// canine bracket, negative on the patient's right and positive on the left.
// Lindor has upper appliances only; the lower quadrants use a library of this
// process that answers the lower jaw with Lindor's upper geometry.
#include "app/samplestudy/samplestudy.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
namespace Kinvale = Vreo::Platform::Kinvale;
namespace Solvend = Vreo::Platform::Solvend;

namespace {

constexpr int kLindor = 2;
constexpr int kLowerLindor = 92;

// Lindor's upper appliance, answered for either jaw.
Kinvale::MotionSetCalls LowerLindor()
{
    Kinvale::MotionSetCalls c;
    c.GetKinvaleNr = [] { return kLowerLindor; };
    c.GetKinvaleName = [](int) -> const char* { return "Lindor for both jaws"; };
    c.GetAvalibleMotion = [](int, int len, int type, int right, int) {
        return ::GetAvalibleMotion(kLindor, len, type, right, 1);
    };
    c.GetNumberOfVerticesForHead = [](int, int len, int type, int right, int) {
        return ::GetNumberOfVerticesForHead(kLindor, len, type, right, 1);
    };
    c.GetVerticeForHeadAtIndex = [](int, int len, int type, int right, int, int i, float* x, float* y, float* z) {
        ::GetVerticeForHeadAtIndex(kLindor, len, type, right, 1, i, x, y, z);
    };
    c.GetNumberOfFaceForHead = [](int, int len, int type, int right, int) {
        return ::GetNumberOfFaceForHead(kLindor, len, type, right, 1);
    };
    c.GetFaceForHeadAtIndex = [](int, int len, int type, int right, int, int i, int* a, int* b, int* d) {
        ::GetFaceForHeadAtIndex(kLindor, len, type, right, 1, i, a, b, d);
    };
    c.GetNumberOfCriticalPointsForHead = [](int, int len, int type, int right, int) {
        return ::GetNumberOfCriticalPointsForHead(kLindor, len, type, right, 1);
    };
    c.GetCriticalPointsForHeadAtIndex = [](int, int len, int type, int right, int, int i, float* x, float* y,
                                           float* z) {
        ::GetCriticalPointsForHeadAtIndex(kLindor, len, type, right, 1, i, x, y, z);
    };
    c.GetNumberOfCriticalPointsForArm = [](int, int len, int type, int right, int) {
        return ::GetNumberOfCriticalPointsForArm(kLindor, len, type, right, 1);
    };
    c.GetCriticalPointsForArmAtIndex = [](int, int len, int type, int right, int, int i, float* x, float* y,
                                          float* z) {
        ::GetCriticalPointsForArmAtIndex(kLindor, len, type, right, 1, i, x, y, z);
    };
    return c;
}

int PembraId()
{
    for (int i = 0; i < ::GetNumberOfLibrary(); ++i) {
        const int id = ::GetLibraryID(i);
        if (std::strncmp(::GetLibraryName(id), "Pembra", 6) == 0)
            return id;
    }
    return -1;
}

// Outward across the crown: from the lingual to the buccal foot, level.
Point Buccal(const Bracket& b)
{
    Point d = b.GetReferencePoint(3) - b.GetReferencePoint(2);
    d.z = 0.0f;
    return d * (1.0f / d.Length());
}

class AppliancesSampleTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
        ASSERT_TRUE(Kinvale::AddFixtureLibrary(LowerLindor()));
    }
    static void TearDownTestSuite() { Kinvale::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        model = std::make_unique<Vreo::Geometry::Geometry>(nullptr);
        const Vreo::App::SampleArches arches = Vreo::App::AddSampleArchesWithBrackets(*model, 60000);
        for (const Vreo::App::SampleJaw* jaw : {&arches.upper, &arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
                tips[tooth.toothIndex] = tooth.tip;
        }
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    std::unique_ptr<Vreo::Geometry::Geometry> model;
    Point tips[32];
};

TEST_F(AppliancesSampleTest, MotionAppliancesTakeTheirCanineBracketsAngulationInEveryQuadrant)
{
    const int pembra = PembraId();
    ASSERT_GE(pembra, 0) << "Pembra is installed";
    struct Quadrant
    {
        const char* name;
        int molar;
        int canine;
        float sign; // of the angulation
    };
    const Quadrant quadrants[] = {
        {"upper right (16, 13)", 5, 2, -1.0f},
        {"upper left (26, 23)", 13, 10, 1.0f},
        {"lower left (36, 33)", 21, 18, 1.0f},
        {"lower right (46, 43)", 29, 26, -1.0f},
    };
    for (const Quadrant& q : quadrants) {
        SCOPED_TRACE(q.name);
        Bracket& canine = model->brackets[q.canine];
        canine.settings.SetLibraryId(pembra);
        canine.settings.used = true;
        auto* motion = new Motion(model.get(), q.molar, 0);
        motion->settings = model->brackets[q.molar].settings;
        model->motions[q.molar] = motion;
        const bool upper = q.molar < 16;
        const bool right = motion->IsRightSide();
        motion->ApplyLibrary(q.molar, upper ? kLindor : kLowerLindor, 26, 0, right, upper,
                             model->GetGeometryObjectOfTooth(q.molar));

        // The canine bracket was placed by the glue, on the buccal face.
        EXPECT_TRUE(canine.settings.fitted);
        const Point canineOut = canine.surfacePoint - tips[q.canine];
        EXPECT_GT(canineOut.Dot(Buccal(canine)), 1.0f) << "canine bracket on the buccal face";
        const Point bracketCentre = canine.settings.placementPoints[1].point - tips[q.canine];
        EXPECT_GT(bracketCentre.Dot(Buccal(canine)), 1.0f) << "canine bracket frame outside the crown";

        // The head glued onto the buccal face of the molar.
        EXPECT_TRUE(motion->settings.fitted);
        const Point headCentre = motion->settings.framePoints[1].point - tips[q.molar];
        EXPECT_GT(headCentre.Dot(Buccal(model->brackets[q.molar])), 1.0f) << "head on the buccal face";

        // Its angulation: the canine's side, a few tens of degrees at most.
        const float angulation = motion->settings.GetAngulation();
        EXPECT_GT(angulation * q.sign, 0.0f) << angulation;
        EXPECT_LT(std::fabs(angulation), 45.0f) << angulation;
    }
}

} // namespace
