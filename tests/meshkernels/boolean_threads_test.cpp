// Mesh boolean: small operands on one thread, large ones on several.
#include "booleanfixtures.h"
#include "meshfixtures.h"
#include "meshkernels/meshboolean.h"
#include "utils/parallelparts.h"

#include <gtest/gtest.h>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Math::Point;
using Vreo::Math::PointD;

constexpr double kFineTolerance = 1.1920928955078125e-7; // 2^-23

using BooleanFixtures::Box;
using BooleanFixtures::Mirrored;
using BooleanFixtures::Operand;

TEST(MeshBooleanThreads, SmallOperandsStayOnTheCallingThread)
{
    struct Case
    {
        const char* name;
        Mesh a;
        Mesh b;
        bool otherThreads;
    };
    const Case cases[] = {
        {"boxes", Box(1, 1, 1, Point(0, 0, 0)), Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f)), false},
        {"2 x 82k faces", Mirrored(MeshFixtures::Icosphere(6, 10.0f)),
         Mirrored(MeshFixtures::Icosphere(6, 10.0f, Point(7, 1, 2))), false},
        {"2 x 131k faces", Mirrored(MeshFixtures::UvSphere(256, 257, 10.0f, Point(0, 0, 0))),
         Mirrored(MeshFixtures::UvSphere(256, 257, 10.0f, Point(10, 0.013f, 0.021f))), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t faces = c.a.FaceCount() + c.b.FaceCount();
        EXPECT_EQ(faces < MeshBoolean::kOneThreadFaceLimit, !c.otherThreads);
        if (c.otherThreads && Vreo::Utils::UsableCores() < 2)
            continue;
        MeshBoolean job(kFineTolerance);
        job.SetParameters(Operand(c.a), Operand(c.b), 0);
        job.Run(nullptr);
        EXPECT_TRUE(job.Succeeded());
        EXPECT_FALSE(job.ResultFaces().empty());
        EXPECT_EQ(job.UsedOtherThreads(), c.otherThreads);
    }
}

// A corner of a tetrahedron lies on the top of a box, inside one of its faces, and the
// tetrahedron goes on through it: the corner is a crossing of that face whichever way the
// pairs are shared out. Its edges there start in the face's plane, so only the test of
// each edge's ends finds it.
TEST(MeshBooleanThreads, ACornerInAFaceIsFoundOnEveryThreadCount)
{
    const Mesh box = Box(1, 1, 1, Point(0, 0, 0)); // x from -1 to 0 (mirrored)
    Mesh tetrahedron;
    const Point corner(-0.25f, 0.625f, 1.0f);
    tetrahedron.AddVertex(corner);
    tetrahedron.AddVertex(Point(-0.125f, 0.625f, 1.5f));
    tetrahedron.AddVertex(Point(-0.5f, 0.5f, 0.5f));
    tetrahedron.AddVertex(Point(-0.375f, 0.875f, 1.25f));
    tetrahedron.AddFace(0, 1, 2);
    tetrahedron.AddFace(0, 2, 3);
    tetrahedron.AddFace(0, 3, 1);
    tetrahedron.AddFace(1, 3, 2);
    const int cornerIndex = static_cast<int>(box.VertexCount());
    for (int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        MeshBoolean job(kFineTolerance);
        job.SetThreadCount(threads);
        job.SetParameters(Operand(box), Operand(tetrahedron), 0);
        ASSERT_TRUE(job.LoadOperands());
        ASSERT_TRUE(job.PrepareVerticesBelongingToFacesAndEdgesData());
        ASSERT_TRUE(job.CheckDegenerateEdges());
        job.BuildBoxTrees();
        job.FindCrossingCandidates();
        job.FindCrossingsPass1();
        job.FindCrossingsPass2();
        job.FindCrossingsPass3();
        std::vector<int> facesWithCorner;
        for (const auto& entry : job.VertexInFaceTable()) {
            if (entry.second.count(cornerIndex) != 0)
                facesWithCorner.push_back(entry.first);
        }
        ASSERT_EQ(facesWithCorner.size(), 1u);
        // The box's top face it lies in: every corner of it at z = 1.
        const int face = facesWithCorner.front();
        ASSERT_LT(face, static_cast<int>(box.FaceCount()));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(box.Corner(static_cast<uint32_t>(face), k).z, 1.0f);
        // The corner was not moved, and the crossing edges through the box's top were found too.
        const PointD kept = job.Vertices()[static_cast<size_t>(cornerIndex)].position;
        EXPECT_EQ(kept.x, static_cast<double>(corner.x));
        EXPECT_EQ(kept.y, static_cast<double>(corner.y));
        EXPECT_EQ(kept.z, static_cast<double>(corner.z));
        EXPECT_FALSE(job.EdgeThroughFaceTable().empty());
    }
}

} // namespace
