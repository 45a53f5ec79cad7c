// Mesh boolean: small operands on one thread, large ones on several.
#include "booleanfixtures.h"
#include "meshfixtures.h"
#include "meshkernels/meshboolean.h"

#include <gtest/gtest.h>

#include <QThread>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Math::Point;

constexpr double kFineTolerance = 1.1920928955078125e-7; // 2^-23

using BooleanFixtures::Box;
using BooleanFixtures::Mirrored;
using BooleanFixtures::Operand;

TEST(MeshBooleanThreads, SmallOperandsStayOnTheCallingThread)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f));
    MeshBoolean small(kFineTolerance);
    small.SetParameters(Operand(a), Operand(b), 0);
    small.Run(nullptr);
    EXPECT_TRUE(small.Succeeded());
    EXPECT_FALSE(small.ResultFaces().empty());
    EXPECT_FALSE(small.UsedOtherThreads());

    if (QThread::idealThreadCount() < 2)
        return;
    const Mesh s1 = Mirrored(MeshFixtures::Icosphere(4, 10.0f));
    const Mesh s2 = Mirrored(MeshFixtures::Icosphere(4, 10.0f, Point(7, 1, 2)));
    ASSERT_GE(s1.FaceCount() + s2.FaceCount(), MeshBoolean::kOneThreadFaceLimit);
    MeshBoolean large(kFineTolerance);
    large.SetParameters(Operand(s1), Operand(s2), 0);
    large.Run(nullptr);
    EXPECT_TRUE(large.Succeeded());
    EXPECT_TRUE(large.UsedOtherThreads());
}

} // namespace
