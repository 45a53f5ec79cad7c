// Allocation failures in the plane cut reach the caller: this program
// replaces the global operator new so that one chosen allocation fails, and
// walks that failure through every allocation of a filler step and of a
// whole cross section. Each run either succeeds in full or reports false
// with nothing appended and a "memory error" in the log.
#include "geometry/objects/geometryobject.h"

#include "geometry/meshobjectfixtures.h"
#include "geometry/recordingfixtures.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/planecutfiller.h"
#include "meshkernels/planecuttestsupport.h"
#include "support/allocationhook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// -1: off; n >= 0: the allocation after n more succeeds fails (once).
std::atomic<long> g_failAfter{-1};
std::atomic<bool> g_failed{false};

} // namespace

void* TestSupport::HookedAllocate(std::size_t size)
{
    long left = g_failAfter.load();
    while (left >= 0) {
        if (g_failAfter.compare_exchange_weak(left, left - 1)) {
            if (left == 0) {
                g_failed = true;
                throw std::bad_alloc();
            }
            break;
        }
    }
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

namespace {

// Arms the failure for the n-th next allocation.
void FailAllocation(long n)
{
    g_failed = false;
    g_failAfter = n;
}

// Disarms; whether the failure happened.
bool Disarm()
{
    g_failAfter = -1;
    return g_failed.exchange(false);
}

} // namespace

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFaceEntry;
using Vreo::Geometry::MeshVertexEntry;
using Vreo::Geometry::PlaneCutFiller;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

void SetPlaneZ(PlaneCutFiller& filler, float h)
{
    filler.SetPlane(Point(0, 0, h), Point(0, 1, h), Point(1, 0, h));
}

// The ring of the filler tests: an outer square with a square hole, so that
// every step allocates.
std::vector<MeshVertexEntry> Ring(PlaneCutFiller& filler)
{
    std::vector<MeshVertexEntry> v;
    const float corners[8][2] = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {1, 1}, {3, 1}, {3, 3}, {1, 3}};
    for (const auto& c : corners)
        v.emplace_back(Point(c[0], c[1], 0));
    SetPlaneZ(filler, 0.0f);
    for (int32_t loop = 0; loop < 2; ++loop) {
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_TRUE(filler.AddEdge(4 * loop + i, 4 * loop + (i + 1) % 4));
    }
    return v;
}

} // namespace

TEST(PlaneCutMemoryTest, FillerStepsReportAFailedAllocation)
{
    DocumentTest::LogCapture log;
    {
        PlaneCutFiller filler;
        FailAllocation(0);
        EXPECT_FALSE(filler.AddEdge(1, 2));
        EXPECT_TRUE(Disarm());
        EXPECT_TRUE(filler.GetEdges().empty());
        EXPECT_EQ(log.Count("PlaneCutFiller::AddEdge memory error"), 1);
    }

    // Every allocation of BuildShapes, MatchShapes and Fill in turn.
    int failures = 0;
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        PlaneCutFiller filler;
        const std::vector<MeshVertexEntry> v = Ring(filler);
        std::vector<MeshFaceEntry> faces;
        faces.reserve(1); // Fill's first append that needs room allocates
        faces.emplace_back();
        FailAllocation(n);
        const bool built = filler.BuildShapes(v);
        const bool matched = built && filler.MatchShapes(v);
        const bool filled = matched && filler.Fill(v, faces);
        if (!Disarm()) {
            ASSERT_TRUE(filled);
            EXPECT_EQ(faces.size(), 1u + 16u);
            break;
        }
        ++failures;
        if (!built) {
            EXPECT_TRUE(filler.GetEdges().empty());
            EXPECT_TRUE(filler.GetOuterLoops().empty());
        }
        if (matched && !filled) {
            EXPECT_EQ(faces.size(), 1u) << "the records of the failed call are taken back";
        }
        EXPECT_FALSE(filled);
        ASSERT_LT(n, 10000);
    }
    EXPECT_GT(failures, 3);
    EXPECT_EQ(log.Count("memory error"), failures + 1);
}

TEST(PlaneCutMemoryTest, CrossSectionIsWholeOrNothing)
{
    DocumentTest::ResetHistory();
    const MeshFixtures::Mesh mesh = MeshFixtures::Icosphere(1);
    int failures = 0;
    for (long n = 0;; ++n) {
        SCOPED_TRACE(n);
        DocumentTest::LogCapture log;
        GeometryObject source(nullptr, false);
        ASSERT_NO_FATAL_FAILURE(MeshFixtures::FillObject(source, mesh));
        source.GetState().name = L"a name long enough to be allocated";
        PlaneCutFiller filler;
        SetPlaneZ(filler, 0.1f);
        std::vector<GeometryObject*> output;
        output.reserve(2);

        FailAllocation(n);
        const bool ok = source.CreateCrossSection(Matrix(), Matrix(), &filler, output);
        const bool failed = Disarm();
        if (ok) {
            ASSERT_EQ(output.size(), 2u);
            for (GeometryObject* half : output) {
                EXPECT_TRUE(PlaneCutTest::IsClosed(half->faces.get(), half->faceCount));
                delete half;
            }
            if (!failed)
                break;
            // A failure that something absorbed is fine as long as the result is whole.
        } else {
            ++failures;
            EXPECT_TRUE(failed);
            EXPECT_TRUE(output.empty());
            EXPECT_GE(log.Count("memory error"), 1);
        }
        ASSERT_LT(n, 100000);
    }
    EXPECT_GT(failures, 5);
    DocumentTest::ResetHistory();
}
