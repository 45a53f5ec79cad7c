// Mesh boolean of two triangle meshes: crossings, candidate search, areas,
// sides and the result table over touching, nested and crossing shapes.
#include "booleanfixtures.h"
#include "meshfixtures.h"
#include "meshkernels/edgecheck.h"
#include "meshkernels/meshboolean.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Point;
using Vreo::Math::PointD;

// One float step at 1. The kernel takes it as a lower bound: after LoadOperands the tolerance in
// use is at least four float steps at the largest coordinate, so passing this value means "as fine
// as the coordinates allow".
constexpr double kFineTolerance = 1.1920928955078125e-7; // 2^-23

using BooleanFixtures::Box;
using BooleanFixtures::InwardVolume;
using BooleanFixtures::Joined;
using BooleanFixtures::Mirrored;
using BooleanFixtures::Operand;

// What is kept of a run once its MeshBoolean is gone. The members are filled in this order by an
// aggregate initialiser in the SharedFaces test, so a new member belongs at the end.
struct Outcome
{
    bool succeeded = false;
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    // The kernel's own count of areas it could not carry into the result; the tests that read it
    // expect 0 even where the result need not be closed.
    int lostAreas = 0;
};

// Operation 0 is the union, 1 is A - B, and 2 is A - B without the faces of A that no crossing
// classified. There is no code for B - A: callers swap the operands and pass 1.
Outcome RunBoolean(const Mesh& a, const Mesh& b, int operation, double tolerance)
{
    MeshBoolean job(tolerance);
    job.SetParameters(Operand(a), Operand(b), operation);
    // Run accepts a null progress; ProgressEndsAtTenOnEveryPath covers the reports made to a real
    // one.
    job.Run(nullptr);
    Outcome outcome;
    outcome.succeeded = job.Succeeded();
    outcome.vertices = job.ResultVertices();
    outcome.faces = job.ResultFaces();
    outcome.lostAreas = job.LostAreas();
    return outcome;
}

// An overload beside the imported one for vertices and faces, which does the sum. The volume is
// signed: faces wound inwards count as positive, which is why the sphere, torus and cylinder
// fixtures go through Mirrored before they serve as operands.
double InwardVolume(const Mesh& mesh)
{
    return InwardVolume(mesh.vertices, mesh.faces);
}

// Every edge used once in each direction.
bool IsClosed(const std::vector<MeshFace>& faces)
{
    // No faces at all count as closed, since an operation may rightly leave nothing, such as a
    // cube minus itself. Tests that need a real surface must check the face count or the volume as
    // well.
    if (faces.empty())
        return true;
    std::vector<EdgeCounter> bad;
    std::vector<EdgeCounter> misoriented;
    // Three things must hold: the edge search itself succeeded, no edge has the wrong number of
    // faces, and no edge is walked twice in the same direction. The last one catches a patch that
    // was joined in with its winding turned.
    return FindBadEdges(faces.data(), static_cast<uint32_t>(faces.size()), bad, &misoriented) && bad.empty() &&
           misoriented.empty();
}

// True for an infinite coordinate as well as for a NaN, because it asks for finite values.
bool HasNaN(const std::vector<MeshVertex>& vertices)
{
    for (const auto& v : vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.position.z))
            return true;
    }
    return false;
}

// Operands without a volume written down for them. BooleanTable checks how the three results
// relate to one another, so a new shape needs no calculation by hand.
struct TableCase
{
    const char* name;
    Mesh a;
    Mesh b;
    bool closed; // results closed (false: the operands meet only along an edge)
};

// Order matters: a test finds its case by index, and kTableCaseNames must list the same names at
// the same places. NamedCase reports a mismatch.
std::vector<TableCase> Cases()
{
    const Mesh unit = Box(1, 1, 1, Point(0, 0, 0));
    std::vector<TableCase> cases;
    cases.push_back({"Overlapping", unit, Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f)), true});
    cases.push_back({"FaceTouching", unit, Box(0.5f, 0.5f, 0.5f, Point(0.25f, 0.25f, 1.0f)), true});
    // The cubes share only the edge at x = 1, y = 1, so in the union four faces meet there instead
    // of two. IsClosed would refuse that, hence the false.
    cases.push_back({"EdgeTouching", unit, Box(1, 1, 1, Point(1, 1, 0)), false});
    cases.push_back({"VertexTouching", unit, Box(1, 1, 1, Point(1, 1, 1)), true});
    cases.push_back({"CoplanarBottoms", unit, Box(1, 1, 1, Point(0.5f, 0.5f, 0.0f)), true});
    // B reaches from z = 0.5 to 1.5, so its lower half lies within A and its upper half stands out
    // of A's top face, while its sides cut that face.
    cases.push_back({"FlushInside", unit, Box(0.5f, 0.5f, 1.0f, Point(0.25f, 0.25f, 0.5f)), true});
    cases.push_back({"Nested", unit, Box(0.5f, 0.5f, 0.5f, Point(0.25f, 0.25f, 0.25f)), true});
    cases.push_back({"Disjoint", unit, Box(1, 1, 1, Point(3, 0, 0)), true});
    cases.push_back({"SphereCube", unit, Mirrored(MeshFixtures::Icosphere(3, 0.45f, Point(1.2f, 0.47f, 0.52f))), true});
    // B stands on part of A's top face, across the diagonal of A's two top triangles.
    cases.push_back({"StandingAcrossDiagonal", unit, Box(0.5f, 0.3f, 0.5f, Point(0.1f, 0.55f, 1.0f)), true});
    // The block's top lies at z = 0, where B stands. B covers 19 to 20.5 in x and 10.25 to 11.5 in
    // y, well within the block's 16 to 22 and 8 to 12, so the contact is a patch inside the face
    // that reaches none of its edges.
    cases.push_back({"OffCentreOnBlock", Box(6, 4, 3, Point(16, 8, -3)), Box(1.5f, 1.25f, 2, Point(19.0f, 10.25f, 0)), true});
    // A torus crossed by a standing cylinder through its tube, and by a thin lying one.
    const Mesh torus = Mirrored(MeshFixtures::TorusGrid(64, 32));
    cases.push_back({"TorusCylinder", torus, Mirrored(BooleanFixtures::Cylinder(64, 16, 20, Point(0, 0, 0.37f))), true});
    cases.push_back({"TorusLyingCylinder", torus,
                     Mirrored(BooleanFixtures::TurnedToX(BooleanFixtures::Cylinder(48, 3, 60, Point(0.13f, 0.07f, 0)))), true});
    return cases;
}

// The names of Cases(), NearCases() and SharedCases() in their order: the registration of
// the tests reads these, so that a test process builds the operands (and runs the booleans
// some of them need) only in the case it runs.
const char* const kTableCaseNames[] = {"Overlapping", "FaceTouching", "EdgeTouching", "VertexTouching", "CoplanarBottoms",
                                       "FlushInside", "Nested", "Disjoint", "SphereCube", "StandingAcrossDiagonal",
                                       "OffCentreOnBlock", "TorusCylinder", "TorusLyingCylinder"};
const char* const kNearCaseNames[] = {"CubeMovedAlongX", "CubeMovedDiagonally", "NoisyCopyAtOrigin", "NoisyCopyAt20mm",
                                      "ToothJoinedBack"};
const char* const kSharedCaseNames[] = {"SameCube", "CubeOnCube", "CubeBesideCube", "CubeMirroredBeside",
                                        "HalfCubeOnTheSameBottom", "SphereAndItsOwnDifference"};

// Case `index` of a table, checked against its name in the registration's list.
template <typename Case, size_t N>
Case NamedCase(const std::vector<Case>& cases, const char* const (&names)[N], int index)
{
    // A case added to the table but not to the names would never be registered, and so never run.
    // Comparing the sizes makes the tests that do run fail instead.
    EXPECT_EQ(cases.size(), N) << "the list of names is not that of the cases";
    // Copied, because callers pass a temporary table that is gone after the call. at() throws if
    // the table is shorter than the names, rather than reading past its end.
    const Case c = cases.at(static_cast<size_t>(index));
    EXPECT_STREQ(c.name, names[index]);
    return c;
}

// The parameter is the index into kTableCaseNames and the tolerance handed to the kernel.
class BooleanTable : public ::testing::TestWithParam<std::tuple<int, double>>
{
};

// Uses two identities that hold for any pair of solids: the union is A - B plus B, and also B - A
// plus A. For the overlapping cubes that is 1.875 = 0.875 + 1 both ways. A wrong side in one of
// the three results breaks at least one sum.
TEST_P(BooleanTable, VolumesAddUpAndResultsAreClosed)
{
    const int index = std::get<0>(GetParam());
    const double tolerance = std::get<1>(GetParam());
    const TableCase c = NamedCase(Cases(), kTableCaseNames, index);
    SCOPED_TRACE(c.name);
    const double va = InwardVolume(c.a);
    const double vb = InwardVolume(c.b);
    // A negative volume would mean an operand wound outwards, and the sums below would then say
    // nothing about the kernel.
    ASSERT_GT(va, 0.0);
    ASSERT_GT(vb, 0.0);

    const Outcome unite = RunBoolean(c.a, c.b, 0, tolerance);
    const Outcome aMinusB = RunBoolean(c.a, c.b, 1, tolerance);
    const Outcome bMinusA = RunBoolean(c.b, c.a, 1, tolerance);
    for (const Outcome* o : {&unite, &aMinusB, &bMinusA}) {
        EXPECT_FALSE(HasNaN(o->vertices));
        EXPECT_EQ(o->lostAreas, 0);
        // For operands that meet along an edge neither closedness nor success is asked for; finite
        // vertices, no lost areas and the volume sums still are.
        if (c.closed) {
            EXPECT_TRUE(IsClosed(o->faces));
            EXPECT_TRUE(o->succeeded);
        }
    }
    const double vu = InwardVolume(unite.vertices, unite.faces);
    const double vab = InwardVolume(aMinusB.vertices, aMinusB.faces);
    const double vba = InwardVolume(bMinusA.vertices, bMinusA.faces);
    const double scale = va + vb;
    EXPECT_NEAR(vu, vab + vb, 1e-4 * scale);
    EXPECT_NEAR(vu, vba + va, 1e-4 * scale);
    // The two sums would also hold if all three results were too small by the same amount. A union
    // smaller than its larger operand rules out the gross cases of that.
    EXPECT_GE(vu, std::max(va, vb) - 1e-4 * scale);
}

// Each shape runs at both tolerances, 13 times 2 cases. Only the names and indices are touched at
// registration; the meshes are built inside the test body.
INSTANTIATE_TEST_SUITE_P(Shapes, BooleanTable,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kTableCaseNames))),
                                            ::testing::Values(kFineTolerance, 0.01)),
                         [](const ::testing::TestParamInfo<std::tuple<int, double>>& info) {
                             // The names have to be unique and made of letters, digits and
                             // underscores, as googletest requires. The limit of 0.001 lies
                             // between the two tolerances, so 0.01 becomes "_Coarse".
                             return std::string(kTableCaseNames[std::get<0>(info.param)]) +
                                    (std::get<1>(info.param) < 0.001 ? "_Fine" : "_Coarse");
                         });

// Surfaces that lie on each other within a few float steps: the volume every
// operation must give (union, A - B, B - A) and the slack allowed for it.
struct NearCase
{
    const char* name;
    Mesh a;
    Mesh b;
    double volumes[3];
    double slack;
};

std::vector<NearCase> NearCases()
{
    std::vector<NearCase> cases;
    const Mesh unit = Box(1, 1, 1, Point(0, 0, 0));
    // The move of 1e-7 is below the tolerance used at this size, 4 * 2^-23 or about 4.8e-7. The
    // cubes must therefore count as the same solid: a union of 1 and two empty differences, with
    // no thin shell left between them.
    cases.push_back({"CubeMovedAlongX", unit, Box(1, 1, 1, Point(1e-7f, 0, 0)), {1.0, 0.0, 0.0}, 1e-6});
    cases.push_back({"CubeMovedDiagonally", unit, Box(1, 1, 1, Point(1e-7f, 1e-7f, 1e-7f)), {1.0, 0.0, 0.0}, 1e-6});
    // The same sphere at two places, because float steps grow with the coordinates: around 20 mm
    // they reach 2^-19, sixteen times the step at 1. Noise of one step is therefore larger there,
    // and the kernel's tolerance has to follow it.
    for (const Point& centre : {Point(0, 0, 0), Point(20, 20, 20)}) {
        const Mesh sphere = Mirrored(MeshFixtures::Icosphere(3, 8.0f, centre));
        const double v = InwardVolume(sphere);
        cases.push_back({centre.x == 0 ? "NoisyCopyAtOrigin" : "NoisyCopyAt20mm", sphere,
                         BooleanFixtures::WithOneStepNoise(sphere), {v, 0.0, 0.0}, 1e-6 * v});
    }
    // A tooth sunk into a block, cut out and joined back after the noise.
    const Mesh block = Box(16, 10, 8, Point(12, 14, 0));
    const Mesh tooth = Mirrored(BooleanFixtures::Ellipsoid(3, Point(4, 3.5f, 6), Point(20, 19, 8)));
    // The socket's wall is made of the tooth's own surface, so the noisy tooth put back lies on it
    // within about a float step everywhere. The operands then only touch: the union is the sum of
    // both volumes and each difference leaves its first operand whole.
    const Outcome socket = RunBoolean(block, tooth, 1, kFineTolerance);
    Mesh cut;
    cut.vertices = socket.vertices;
    cut.faces = socket.faces;
    const Mesh noisyTooth = BooleanFixtures::WithOneStepNoise(tooth);
    const double vc = InwardVolume(cut);
    const double vt = InwardVolume(noisyTooth);
    // vt is measured on the noisy tooth and vc on the cut block, the very meshes that serve as
    // operands, so the expected volumes contain no error from the noise or from the first cut.
    cases.push_back({"ToothJoinedBack", cut, noisyTooth, {vc + vt, vc, vt}, 1e-6 * (vc + vt)});
    return cases;
}

class NearSurfaces : public ::testing::TestWithParam<int>
{
};

// The operations run in the order of NearCase::volumes: union, A - B, B - A. Where the expected
// volume is 0 an empty result passes, as IsClosed accepts it, and so does a closed remainder
// thinner than the slack.
TEST_P(NearSurfaces, GiveClosedResultsOfTheRightVolume)
{
    const NearCase c = NamedCase(NearCases(), kNearCaseNames, GetParam());
    SCOPED_TRACE(c.name);
    // The first operand may itself come from a boolean, as the cut block does. If that run gave
    // nothing, the case stops here instead of testing an empty mesh.
    ASSERT_FALSE(c.a.faces.empty());
    const Outcome outcomes[3] = {RunBoolean(c.a, c.b, 0, kFineTolerance), RunBoolean(c.a, c.b, 1, kFineTolerance),
                                 RunBoolean(c.b, c.a, 1, kFineTolerance)};
    const char* names[3] = {"union", "A - B", "B - A"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_TRUE(outcomes[k].succeeded);
        EXPECT_EQ(outcomes[k].lostAreas, 0);
        EXPECT_TRUE(IsClosed(outcomes[k].faces));
        EXPECT_FALSE(HasNaN(outcomes[k].vertices));
        EXPECT_NEAR(InwardVolume(outcomes[k].vertices, outcomes[k].faces), c.volumes[k], c.slack);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NearSurfaces, ::testing::Range(0, static_cast<int>(std::size(kNearCaseNames))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kNearCaseNames[info.param]); });

// A - (A - B) is the common part of A and B: A's kept faces meet themselves.
TEST(MeshBooleanResult, DifferenceWithOwnDifferenceIsTheCommonPart)
{
    const Mesh a = Mirrored(MeshFixtures::Icosphere(5, 10.0f));
    const Mesh b = Mirrored(MeshFixtures::Icosphere(5, 10.0f, Point(7, 1, 2)));
    // An icosphere of level 5 has 20 * 4^5 = 20480 faces. Pinning the count keeps this a large
    // case even if the fixture's levels change.
    ASSERT_EQ(a.FaceCount(), 20480u);
    const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
    const Outcome difference = RunBoolean(a, b, 1, kFineTolerance);
    ASSERT_TRUE(difference.succeeded);
    ASSERT_TRUE(IsClosed(difference.faces));
    Mesh rest;
    rest.vertices = difference.vertices;
    rest.faces = difference.faces;
    // The outer part of the rest is A's own surface, so here the kernel meets a large area on
    // which both operands coincide, beside the cut where they part.
    const Outcome common = RunBoolean(a, rest, 1, kFineTolerance);
    EXPECT_TRUE(common.succeeded);
    EXPECT_EQ(common.lostAreas, 0);
    EXPECT_TRUE(IsClosed(common.faces));
    const double va = InwardVolume(a);
    // Inclusion and exclusion: what A and B have in common is the sum of their volumes less the
    // union. It comes from a separate run, so it does not lean on the difference being tested.
    const double expected = va + InwardVolume(b) - InwardVolume(unite.vertices, unite.faces);
    // Guards the test itself: if the spheres hardly overlapped, an empty result would pass the
    // comparisons below.
    EXPECT_GT(expected, 0.1 * va);
    EXPECT_NEAR(InwardVolume(common.vertices, common.faces), expected, 1e-6 * va);
    EXPECT_NEAR(InwardVolume(common.vertices, common.faces), va - InwardVolume(rest), 1e-6 * va);
}

// Operands with faces corner for corner: those shared faces are classified without
// crossing tests between them, and the result is the one the tests give (the shortcut
// off), of the known volume.
struct SharedRun
{
    Outcome outcome;
    size_t sharedPairs = 0;
    size_t candidatePairs = 0;
};

// Like RunBoolean, but able to turn the shortcut off and reporting how much work the search left
// over. The switch is set before Run, which acts on it.
SharedRun RunShared(const Mesh& a, const Mesh& b, int operation, bool shortcut)
{
    MeshBoolean job(kFineTolerance);
    job.SetSharedFaceShortcut(shortcut);
    job.SetParameters(Operand(a), Operand(b), operation);
    job.Run(nullptr);
    SharedRun run;
    run.outcome.succeeded = job.Succeeded();
    run.outcome.vertices = job.ResultVertices();
    run.outcome.faces = job.ResultFaces();
    run.outcome.lostAreas = job.LostAreas();
    run.sharedPairs = job.SharedFacePairs();
    // The table maps a face of A to its list of faces of B, so the pairs are the sum of the list
    // lengths and not the size of the table.
    for (const auto& entry : job.Candidates())
        run.candidatePairs += entry.second.size();
    return run;
}

Mesh MeshOf(const Outcome& outcome)
{
    Mesh mesh;
    mesh.vertices = outcome.vertices;
    mesh.faces = outcome.faces;
    return mesh;
}

struct SharedCase
{
    const char* name;
    Mesh a;
    Mesh b;
    double volumes[4]; // union, A - B, B - A, and A - (A - B) (what A and B have in common)
};

// Each case gives its four volumes outright, in the order the test's loop runs them. They are
// known from the shapes, apart from the last case, which measures them on its own operands.
std::vector<SharedCase> SharedCases()
{
    const Mesh unit = Box(1, 1, 1, Point(0, 0, 0));
    std::vector<SharedCase> cases;
    cases.push_back({"SameCube", unit, unit, {1.0, 0.0, 0.0, 1.0}});
    // The top of A is the bottom of B, wound the other way.
    cases.push_back({"CubeOnCube", unit, Box(1, 1, 1, Point(0, 0, 1)), {2.0, 1.0, 1.0, 0.0}});
    // Beside it: the faces in x = 0 are cut along other diagonals (no shared faces), or
    // are A's own, turned (B is A mirrored in x = 0).
    cases.push_back({"CubeBesideCube", unit, Box(1, 1, 1, Point(1, 0, 0)), {2.0, 1.0, 1.0, 0.0}});
    // Mirroring the points alone turns the winding inside out and makes the volume negative.
    // Swapping two corners of each face turns it back, so the copy is again a proper operand whose
    // triangles match those of the original.
    Mesh mirror = Mirrored(unit);
    for (MeshFace& f : mirror.faces)
        std::swap(f.vertices[0], f.vertices[2]);
    cases.push_back({"CubeMirroredBeside", unit, mirror, {2.0, 1.0, 1.0, 0.0}});
    // The same bottom, wound the same way; the sides overlap in their planes.
    cases.push_back({"HalfCubeOnTheSameBottom", unit, Box(1, 1, 0.5f, Point(0, 0, 0)), {1.0, 0.5, 0.0, 0.5}});
    const Mesh sphere = Mirrored(MeshFixtures::Icosphere(3, 10.0f));
    const Outcome rest = RunBoolean(sphere, Mirrored(MeshFixtures::Icosphere(3, 10.0f, Point(7, 1, 2))), 1, kFineTolerance);
    const double vs = InwardVolume(sphere);
    const double vr = InwardVolume(rest.vertices, rest.faces);
    // B is A with a bite taken out, so it lies wholly in A: the union is A, B - A is empty, A - B
    // is the bite of volume vs - vr, and the common part is B itself.
    cases.push_back({"SphereAndItsOwnDifference", sphere, MeshOf(rest), {vs, vs - vr, 0.0, vr}});
    return cases;
}

class SharedFaces : public ::testing::TestWithParam<int>
{
};

// Runs every operation with the shortcut and without it. Both must reach the known volume, and
// they must agree with each other far more closely, to 1e-9 of the scale instead of 1e-6, so a
// shortcut that classifies a shared face differently shows up.
TEST_P(SharedFaces, GiveTheResultOfTheCrossingTests)
{
    const SharedCase c = NamedCase(SharedCases(), kSharedCaseNames, GetParam());
    SCOPED_TRACE(c.name);
    ASSERT_GT(InwardVolume(c.a), 0.0);
    ASSERT_GT(InwardVolume(c.b), 0.0);
    const double scale = InwardVolume(c.a) + InwardVolume(c.b);
    const char* names[4] = {"union", "A - B", "B - A", "A - (A - B)"};
    size_t shared = 0;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        SharedRun runs[2]; // the shortcut on, off
        for (int s = 0; s < 2; ++s) {
            const bool shortcut = s == 0;
            if (k == 3) {
                // The inner difference uses the same shortcut setting as the outer one, so the two
                // columns stay independent from start to end.
                const Outcome rest = RunShared(c.a, c.b, 1, shortcut).outcome;
                // Nothing to take away: A - (A - B) is A.
                if (rest.faces.empty()) {
                    // Happens for two equal cubes. The counters stay 0 for both settings, which
                    // the checks on shared and candidate pairs below allow for.
                    runs[s].outcome = Outcome{true, c.a.vertices, c.a.faces, 0};
                    continue;
                }
                runs[s] = RunShared(c.a, MeshOf(rest), 1, shortcut);
            } else {
                // For k of 0 and 1 the loop index is itself the operation code; B - A has none, so
                // the operands are swapped and the code is 1.
                runs[s] = k == 2 ? RunShared(c.b, c.a, 1, shortcut) : RunShared(c.a, c.b, k, shortcut);
            }
            const Outcome& o = runs[s].outcome;
            EXPECT_TRUE(o.succeeded);
            EXPECT_EQ(o.lostAreas, 0);
            EXPECT_TRUE(IsClosed(o.faces));
            EXPECT_FALSE(HasNaN(o.vertices));
            EXPECT_NEAR(InwardVolume(o.vertices, o.faces), c.volumes[k], 1e-6 * scale);
        }
        EXPECT_EQ(runs[1].sharedPairs, 0u);
        // A shared pair must drop out of the crossing tests, so the table has to be strictly
        // smaller with the shortcut on. Without shared pairs there is nothing to compare.
        if (runs[0].sharedPairs > 0) {
            EXPECT_LT(runs[0].candidatePairs, runs[1].candidatePairs);
        }
        shared += runs[0].sharedPairs;
        EXPECT_EQ(runs[0].outcome.faces.size(), runs[1].outcome.faces.size());
        EXPECT_NEAR(InwardVolume(runs[0].outcome.vertices, runs[0].outcome.faces),
                    InwardVolume(runs[1].outcome.vertices, runs[1].outcome.faces), 1e-9 * scale);
    }
    // Code 2 (A - B without the faces of A that no crossing classified) as without the shortcut.
    const SharedRun two[2] = {RunShared(c.a, c.b, 2, true), RunShared(c.a, c.b, 2, false)};
    EXPECT_EQ(two[0].outcome.faces.size(), two[1].outcome.faces.size());
    EXPECT_NEAR(InwardVolume(two[0].outcome.vertices, two[0].outcome.faces),
                InwardVolume(two[1].outcome.vertices, two[1].outcome.faces), 1e-9 * scale);
    // Makes sure the shortcut took part in this case at all. The count is summed over the four
    // results, so a single operation may have no shared pair.
    EXPECT_GT(shared, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedFaces, ::testing::Range(0, static_cast<int>(std::size(kSharedCaseNames))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kSharedCaseNames[info.param]); });

TEST(MeshBooleanResult, KnownVolumesOfOverlappingCubes)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f));
    // Vertices and faces come from two separate runs, which fit together only because equal input
    // gives equal output. The common part is a cube of side 0.5, so the union is 2 - 0.125 =
    // 1.875.
    EXPECT_NEAR(InwardVolume(RunBoolean(a, b, 0, kFineTolerance).vertices, RunBoolean(a, b, 0, kFineTolerance).faces),
                2.0 - 0.125, 1e-5);
    const Outcome difference = RunBoolean(a, b, 1, kFineTolerance);
    EXPECT_NEAR(InwardVolume(difference.vertices, difference.faces), 1.0 - 0.125, 1e-5);
    // Code 2 keeps only the faces of A that a crossing classified (and
    // those joined to them): a part of the difference, not all of it.
    const Outcome two = RunBoolean(a, b, 2, kFineTolerance);
    EXPECT_GT(two.faces.size(), 0u);
    EXPECT_LT(two.faces.size(), difference.faces.size());
    // Each face of the partial result must occur in the full one. Corners are compared by
    // position, since the vertex numbers of two results need not agree, and in the same order, so
    // a face that starts at another corner would not be found.
    for (const MeshFace& f : two.faces) {
        bool found = false;
        for (const MeshFace& g : difference.faces) {
            bool same = true;
            for (int k = 0; k < 3; ++k)
                same = same && two.vertices[f.vertices[k]].position == difference.vertices[g.vertices[k]].position;
            found = found || same;
        }
        EXPECT_TRUE(found);
    }
}

TEST(MeshBooleanResult, OverlappingUvSpheresGiveAClosedShellOfTheLensVolume)
{
    // Radius 10, centres 10 apart: the true union is 2 * 4000 pi / 3 - 50 pi * 100 / 12.
    // The pole fans and the slivers around them lie in the lens (along z) or apart from it (along x).
    const double pi = 3.14159265358979323846;
    const double sphere = 4000.0 * pi / 3.0;
    // The last term is the lens common to two spheres of radius 10 whose centres are 10 apart,
    // about 1309. The union is then about 7069. The small offsets in the other axes move the
    // centres to about 10.00003 apart, far below the limits used here.
    const double trueUnion = 2.0 * sphere - 50.0 * pi * 100.0 / 12.0;
    const Point offsets[2] = {Point(10, 0.013f, 0.021f), Point(0.013f, 0.021f, 10)};
    for (const Point& offset : offsets) {
        SCOPED_TRACE(offset.z);
        const Mesh a = Mirrored(MeshFixtures::UvSphere(64, 33, 10.0f, Point()));
        const Mesh b = Mirrored(MeshFixtures::UvSphere(64, 33, 10.0f, offset));
        const double va = InwardVolume(a);
        const double vb = InwardVolume(b);
        const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
        const Outcome aMinusB = RunBoolean(a, b, 1, kFineTolerance);
        ASSERT_TRUE(unite.succeeded);
        ASSERT_TRUE(aMinusB.succeeded);
        EXPECT_TRUE(IsClosed(unite.faces));
        EXPECT_TRUE(IsClosed(aMinusB.faces));
        EXPECT_FALSE(HasNaN(unite.vertices));
        const double vu = InwardVolume(unite.vertices, unite.faces);
        const double vab = InwardVolume(aMinusB.vertices, aMinusB.faces);
        EXPECT_NEAR(vu, vab + vb, 1e-6 * vu);
        // The facets lose the same share of each sphere and of the union.
        EXPECT_NEAR(vu / trueUnion, va / sphere, 1e-3);
        // Both meshes are the same sphere at two places, so only rounding of the coordinates may
        // separate their volumes.
        EXPECT_NEAR(vb, va, 1e-6 * va);
    }
}

// The inner box touches nothing, so no crossing can tell which side its faces lie on, and the
// winding number has to decide for whole shells. With 12 faces to a box, the face counts show
// directly which shells were kept.
TEST(MeshBooleanResult, NestedOperandsByWindingNumber)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(0.5f, 0.5f, 0.5f, Point(0.25f, 0.25f, 0.25f));
    const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
    EXPECT_EQ(unite.faces.size(), 12u); // the inner shell is gone
    EXPECT_NEAR(InwardVolume(unite.vertices, unite.faces), 1.0, 1e-6);
    const Outcome cavity = RunBoolean(a, b, 1, kFineTolerance);
    EXPECT_EQ(cavity.faces.size(), 24u); // outer shell and the turned inner one
    // The cavity's shell is wound the other way and counts as negative: 1 - 0.5^3 = 0.875. With
    // the shell unturned the sum would be 1.125.
    EXPECT_NEAR(InwardVolume(cavity.vertices, cavity.faces), 0.875, 1e-6);
    EXPECT_TRUE(IsClosed(cavity.faces));
    EXPECT_TRUE(RunBoolean(b, a, 1, kFineTolerance).faces.empty());
}

TEST(MeshBooleanResult, DisjointOperandsByCode)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(3, 0, 0));
    EXPECT_EQ(RunBoolean(a, b, 0, kFineTolerance).faces.size(), 24u);
    EXPECT_EQ(RunBoolean(a, b, 1, kFineTolerance).faces.size(), 12u);
    const Outcome two = RunBoolean(a, b, 2, kFineTolerance);
    // With no crossing between the boxes nothing gets classified, so code 2 keeps no face at all,
    // where code 1 keeps all 12 of A. An empty result is still a success.
    EXPECT_TRUE(two.faces.empty());
    EXPECT_TRUE(two.succeeded);
}

TEST(MeshBooleanResult, FacingSharedAreaIsDroppedByUnionAndKeptByDifference)
{
    // B stands on part of A's top face.
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(0.5f, 0.5f, 0.5f, Point(0.25f, 0.25f, 1.0f));
    // Counts the triangles that lie in the plane z with all three corners. It says nothing of
    // their area, as the number of triangles depends on how the kernel cuts the face.
    const auto facesInPlane = [](const Outcome& o, float z) {
        int count = 0;
        for (const MeshFace& f : o.faces) {
            if (std::fabs(o.vertices[f.vertices[0]].position.z - z) < 1e-6f &&
                std::fabs(o.vertices[f.vertices[1]].position.z - z) < 1e-6f &&
                std::fabs(o.vertices[f.vertices[2]].position.z - z) < 1e-6f)
                ++count;
        }
        return count;
    };
    const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
    const Outcome difference = RunBoolean(a, b, 1, kFineTolerance);
    EXPECT_TRUE(IsClosed(unite.faces));
    EXPECT_TRUE(IsClosed(difference.faces));
    EXPECT_NEAR(InwardVolume(unite.vertices, unite.faces), 1.125, 1e-6);
    // B only stands on A and takes nothing away, so the volume stays 1. Volume alone would not
    // show a lost or doubled patch in the contact area, hence the area sum below.
    EXPECT_NEAR(InwardVolume(difference.vertices, difference.faces), 1.0, 1e-6);
    // The difference keeps A's whole top; the union keeps only the ring around B.
    double topArea = 0.0;
    for (const MeshFace& f : difference.faces) {
        const Point& p = difference.vertices[f.vertices[0]].position;
        const Point& q = difference.vertices[f.vertices[1]].position;
        const Point& r = difference.vertices[f.vertices[2]].position;
        // Half the length of the cross product is a triangle's area. Summed over the top plane it
        // must give the full 1 x 1 face, however the contact outline has divided it.
        if (std::fabs(p.z - 1) < 1e-6f && std::fabs(q.z - 1) < 1e-6f && std::fabs(r.z - 1) < 1e-6f)
            topArea += 0.5 * (q - p).Cross(r - p).Length();
    }
    EXPECT_NEAR(topArea, 1.0, 1e-5);
    EXPECT_GT(facesInPlane(unite, 1.0f), 0);
}

TEST(MeshBooleanResult, ProgressEndsAtTenOnEveryPath)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f));
    TestSupport::RecordingProgress progress;
    MeshBoolean job(kFineTolerance);
    job.SetParameters(Operand(a), Operand(b), 0);
    job.Run(&progress);
    ASSERT_EQ(progress.ranges.size(), 1u);
    EXPECT_EQ(progress.ranges[0], std::make_pair(0, 10));
    // One report for each step and a closing 10 on top of the last step's own, so the 10 appears
    // twice. A step added to Run changes this list.
    const std::vector<int> steps = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    EXPECT_EQ(progress.values, steps);

    // A failing run (a face corner outside the vertices) still ends at 10.
    Mesh broken = a;
    // A box has 8 vertices, so 99 points past them. Only the copy is broken; the operand B is
    // good, so the failure comes from checking A's faces.
    broken.faces[3].vertices[1] = 99;
    TestSupport::LogCapture log;
    TestSupport::RecordingProgress failed;
    MeshBoolean bad(kFineTolerance);
    bad.SetParameters(Operand(broken), Operand(b), 0);
    bad.Run(&failed);
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_FALSE(bad.HasResult());
    ASSERT_FALSE(failed.values.empty());
    EXPECT_EQ(failed.values.back(), 10);
    // The log texts are compared as they stand, spelling included, and each must appear exactly
    // once.
    EXPECT_EQ(log.Count("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 2"), 1);
    EXPECT_EQ(log.Count("Error in PrepareVerticesBelongingToFacesAndEdgesData"), 1);
}

// Running without SetParameters is no failure: the job reports success, has no result and leaves
// the progress untouched. Callers must therefore ask HasResult as well as Succeeded.
TEST(MeshBooleanResult, WithoutOperandsNothingHappens)
{
    MeshBoolean job(kFineTolerance);
    TestSupport::RecordingProgress progress;
    job.Run(&progress);
    EXPECT_TRUE(job.Succeeded());
    EXPECT_FALSE(job.HasResult());
    EXPECT_TRUE(progress.values.empty());
}

// Degenerate input: a face with a repeated corner is dropped and logged; a
// closed cube with a zero-area sliver (distinct corners) is still cut cleanly.
TEST(MeshBooleanDegenerate, RepeatedCornersAndZeroAreaSliver)
{
    TestSupport::LogCapture log;
    Mesh a = MeshFixtures::Cube();
    // Split the edge 0-1 of the bottom face (0, 2, 1) at its midpoint m and
    // close the gap with the sliver (0, m, 1).
    const uint32_t m = a.AddVertex(Point(0.5f, 0.0f, 0.0f));
    // The bottom face becomes (0, 2, m) and (m, 2, 1). The neighbouring side still uses the whole
    // edge 0-1, which the sliver (0, m, 1) supplies, so every edge again has two faces although
    // the sliver has no area.
    a.faces[0].vertices[0] = 0;
    a.faces[0].vertices[1] = 2;
    a.faces[0].vertices[2] = m;
    a.AddFace(m, 2, 1);
    a.AddFace(0, m, 1);
    a.AddFace(3, 3, 5); // repeated corner
    // Mirrored after the edits, so that the new vertex and faces are turned along with the rest of
    // the cube.
    a = Mirrored(a);
    const Mesh b = Box(1, 1, 1, Point(0.25f, -0.5f, -0.5f));
    const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
    EXPECT_EQ(log.Count("Found degenerate faces: 1"), 1);
    EXPECT_FALSE(HasNaN(unite.vertices));
    std::vector<EdgeCounter> bad;
    // Called without the list for misoriented edges, so this checks only how many faces each edge
    // has, not their direction.
    ASSERT_TRUE(FindBadEdges(unite.faces.data(), static_cast<uint32_t>(unite.faces.size()), bad));
    EXPECT_TRUE(bad.empty());
    // B overlaps A in 0.75 x 0.5 x 0.5.
    EXPECT_NEAR(InwardVolume(unite.vertices, unite.faces), 2.0 - 0.1875, 1e-5);
}

// The largest coordinate decides the step: up to 21 lies between 16 and 32, where floats are 2^-19
// apart, and 301 lies between 256 and 512, where they are 2^-15 apart. A given tolerance above
// four steps is kept, as 0.01 is at 20 mm.
TEST(MeshBooleanSteps, ToleranceGrowsToFourFloatStepsAtTheLargestCoordinate)
{
    struct Case
    {
        const char* name;
        Point origin;
        double given;
        double used;
    } cases[] = {
        {"unit box at the origin", Point(0, 0, 0), kFineTolerance, 4.0 * std::ldexp(1.0, -23)},
        {"box at 20 mm", Point(20, 20, 20), kFineTolerance, 4.0 * std::ldexp(1.0, -19)},
        {"box at -300 mm", Point(-301, 0, 0), kFineTolerance, 4.0 * std::ldexp(1.0, -15)},
        {"coarse tolerance kept", Point(20, 20, 20), 0.01, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh a = Box(1, 1, 1, c.origin);
        const Mesh b = Box(0.5f, 0.5f, 0.5f, c.origin);
        MeshBoolean job(c.given);
        job.SetParameters(Operand(a), Operand(b), 0);
        // Loading is enough to fix the tolerance, as it needs only the coordinates of both
        // operands. Before this call Tolerance() is not what the later steps work with.
        ASSERT_TRUE(job.LoadOperands());
        EXPECT_DOUBLE_EQ(job.Tolerance(), c.used);
    }
}

TEST(MeshBooleanSteps, ShortEdgeIsCollapsed)
{
    TestSupport::LogCapture log;
    Mesh a = MeshFixtures::Cube();
    // Move vertex 6 onto vertex 7 within 2 tolerances: the edge 6-7 is short.
    a.vertices[6].position = a.vertices[7].position + Point(0.001f, 0, 0);
    a = Mirrored(a);
    // Far from A, so B adds no short edge, and its own vertices are numbered behind A's eight. The
    // check for vertex 7 below thus concerns A alone.
    const Mesh b = Box(1, 1, 1, Point(5, 5, 5));
    MeshBoolean job(0.01);
    job.SetParameters(Operand(a), Operand(b), 0);
    // The steps depend on this order: the operands are loaded, then the edges and the faces at
    // each vertex are built, and the collapse works on those.
    ASSERT_TRUE(job.LoadOperands());
    ASSERT_TRUE(job.PrepareVerticesBelongingToFacesAndEdgesData());
    ASSERT_TRUE(job.CheckDegenerateEdges());
    EXPECT_EQ(log.Count("Found degenerate edges: 2"), 1);
    int removed = 0;
    for (const BooleanFace& f : job.Faces()) {
        removed += f.removed;
        if (!f.removed) {
            for (uint32_t v : f.face.vertices)
                EXPECT_NE(v, 7u); // the higher index went; 6 took its place
        }
    }
    // A closed surface has two faces at the collapsed edge. Both shrink to a line and are marked
    // as removed; they stay in the list, so code that walks Faces() has to skip them.
    EXPECT_EQ(removed, 2);
}

TEST(MeshBooleanSteps, NearVerticesAreVertexCrossingsNotEdgeCrossings)
{
    // B's corner lies within the tolerance of A's corner 0.
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    // 0.004 away, within the tolerance of 0.01. The corner is thus also near the ends of the edges
    // that meet there, and it must be booked as a meeting of vertices and not a second time as a
    // vertex on an edge.
    const Mesh b = Box(1, 1, 1, Point(1.0f + 0.004f, 1.0f, 1.0f));
    MeshBoolean job(0.01);
    job.SetParameters(Operand(a), Operand(b), 0);
    ASSERT_TRUE(job.LoadOperands());
    ASSERT_TRUE(job.PrepareVerticesBelongingToFacesAndEdgesData());
    // The accessors hand out const operands while BuildBoxTree writes to the one it gets, hence
    // the casts. Both trees have to exist before the candidates are searched.
    job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandA()));
    job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandB()));
    ASSERT_TRUE(job.FindCrossingCandidates());
    job.FindCrossingsPass1();
    EXPECT_EQ(job.VertexVertexTable().size(), 2u);
    EXPECT_TRUE(job.VertexOnEdgeTable().empty());
    // A's corner (1, 1, 1) is vertex 6; B's corner (1, 1, 1) is B's vertex 0.
    EXPECT_TRUE(job.HasVertexVertexCrossing(6, 8));
}

TEST(MeshBooleanCandidates, SmallOperandsAreSearchedAndThreadCountDoesNotMatter)
{
    // Two tetrahedra (4 faces each): every first-level cell is a leaf.
    Mesh a = Mirrored(MeshFixtures::Tetrahedron());
    Mesh b = Mirrored(MeshFixtures::Tetrahedron());
    for (auto& v : b.vertices)
        v.position += Point(0.2f, 0.2f, 0.2f);
    MeshBoolean job(kFineTolerance);
    job.SetParameters(Operand(a), Operand(b), 0);
    ASSERT_TRUE(job.LoadOperands());
    ASSERT_TRUE(job.PrepareVerticesBelongingToFacesAndEdgesData());
    job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandA()));
    job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandB()));
    ASSERT_TRUE(job.FindCrossingCandidates());
    EXPECT_FALSE(job.Candidates().empty());
    for (const auto& entry : job.Candidates()) {
        // Faces are numbered through both operands too: 0 to 3 are A's and 4 to 7 are B's. An
        // entry outside those ranges would pair a mesh with itself.
        EXPECT_LT(entry.first, 4);
        for (int g : entry.second)
            EXPECT_GE(g, 4);
    }
    const Outcome unite = RunBoolean(a, b, 0, kFineTolerance);
    EXPECT_TRUE(IsClosed(unite.faces));
    // More than the 4 + 4 faces put in, which shows that the crossing really cut faces rather than
    // dropping or keeping whole ones.
    EXPECT_GT(unite.faces.size(), 8u);

    const Mesh s1 = Mirrored(MeshFixtures::Icosphere(4, 10.0f));
    const Mesh s2 = Mirrored(MeshFixtures::Icosphere(4, 10.0f, Point(7, 1, 2)));
    CandidateTable tables[2];
    const int threads[2] = {1, 8};
    for (int i = 0; i < 2; ++i) {
        MeshBoolean sj(kFineTolerance);
        sj.SetParameters(Operand(s1), Operand(s2), 0);
        ASSERT_TRUE(sj.LoadOperands());
        ASSERT_TRUE(sj.PrepareVerticesBelongingToFacesAndEdgesData());
        sj.BuildBoxTree(const_cast<BooleanOperand&>(sj.OperandA()));
        sj.BuildBoxTree(const_cast<BooleanOperand&>(sj.OperandB()));
        // The thread count is passed straight to the search here, so the comparison covers this
        // step by itself. The tables must be equal as a whole, including the order of the faces in
        // each list.
        ASSERT_TRUE(sj.FindCrossingCandidates(threads[i]));
        tables[i] = sj.Candidates();
    }
    EXPECT_FALSE(tables[0].empty());
    EXPECT_EQ(tables[0], tables[1]);
}

// What a run leaves behind: the working edges and face edges after the first build,
// the candidates, and the result.
struct RunRecord
{
    std::vector<std::pair<int, int>> firstEdges;
    std::vector<int> faceEdges;
    int edgesOfB[2] = {0, 0};
    CandidateTable candidates;
    std::vector<std::pair<int, int>> edges;
    std::vector<Point> positions;
    std::vector<uint32_t> corners;
    bool succeeded = false;
};

// Uses two jobs on the same input. The first stops after the edges are built, because a full run
// goes on to change them; the second runs to the end for the candidates, the final edges and the
// result.
RunRecord RecordRun(const Mesh& a, const Mesh& b, double tolerance, int threads)
{
    RunRecord record;
    const auto edgePairs = [](const Vreo::Utils::LargeVector<BooleanEdge>& edges) {
        std::vector<std::pair<int, int>> pairs;
        for (const BooleanEdge& e : edges)
            pairs.emplace_back(e.vertices[0], e.vertices[1]);
        return pairs;
    };
    {
        MeshBoolean steps(tolerance);
        steps.SetThreadCount(threads);
        steps.SetParameters(Operand(a), Operand(b), 0);
        EXPECT_TRUE(steps.LoadOperands());
        EXPECT_TRUE(steps.PrepareVerticesBelongingToFacesAndEdgesData());
        record.firstEdges = edgePairs(steps.Edges());
        for (const BooleanFace& f : steps.Faces())
            record.faceEdges.insert(record.faceEdges.end(), f.edges, f.edges + 3);
        record.edgesOfB[0] = steps.OperandB().firstEdge;
        record.edgesOfB[1] = steps.OperandB().edgeCount;
    }
    MeshBoolean job(tolerance);
    job.SetThreadCount(threads);
    job.SetParameters(Operand(a), Operand(b), 0);
    job.Run(nullptr);
    record.succeeded = job.Succeeded();
    record.candidates = job.Candidates();
    record.edges = edgePairs(job.Edges());
    for (const MeshVertex& v : job.ResultVertices())
        record.positions.push_back(v.position);
    for (const MeshFace& f : job.ResultFaces())
        record.corners.insert(record.corners.end(), f.vertices, f.vertices + 3);
    return record;
}

// Two crossing spheres, each with loose small spheres of its own: one inside the other
// operand, one outside both (A only). Every loose piece is a component apart from the crossing.
struct LoosePieces
{
    // The centres must stay declared above the meshes: members are initialised in the order of
    // declaration, and a and b read them. At x = 18 the piece lies in B, which spans 2 to 22, and
    // clear of A, which ends at 10.
    Point inB{18, 0, 0};
    Point outside{0, 20, 0};
    Point inA{-5, 0, 0};
    Mesh a = Mirrored(Joined(Joined(MeshFixtures::Icosphere(4, 10.0f), MeshFixtures::Icosphere(2, 1.0f, inB)),
                             MeshFixtures::Icosphere(2, 1.0f, outside)));
    Mesh b =
        Mirrored(Joined(MeshFixtures::Icosphere(4, 10.0f, Point(12, 0, 0)), MeshFixtures::Icosphere(2, 1.0f, inA)));
};

TEST(MeshBooleanThreads, LoosePiecesTakeTheirSideByTheWindingNumberOnAnyThreadCount)
{
    const LoosePieces pieces;
    // The centres are mirrored with the meshes.
    const auto mirrored = [](Point p) { return Point(-p.x, p.y, p.z); };
    const auto verticesNear = [](const std::vector<MeshVertex>& vertices, const Point& centre) {
        // A piece has radius 1, and the extra 0.01 covers rounding. The big spheres stay at least
        // 4 away from these centres, so only vertices of the piece itself are counted.
        return std::count_if(vertices.begin(), vertices.end(),
                             [&centre](const MeshVertex& v) { return (v.position - centre).Length() < 1.01f; });
    };
    const long pieceVertices = static_cast<long>(MeshFixtures::Icosphere(2, 1.0f).VertexCount());
    struct Case
    {
        int operation;
        bool keepsInB; // A's piece inside B
        bool keepsOutside;
        bool keepsInA; // B's piece inside A (turned over by a difference)
    };
    // A union swallows both pieces that lie inside the other operand. A - B loses A's piece inside
    // B but keeps B's piece inside A, which becomes the wall of a cavity. The piece outside both
    // stays in either case.
    const Case cases[] = {{0, false, true, false}, {1, false, true, true}};
    for (const Case& c : cases) {
        for (int threads : {1, 8}) {
            SCOPED_TRACE(testing::Message() << "operation " << c.operation << ", threads " << threads);
            MeshBoolean job(kFineTolerance);
            job.SetThreadCount(threads);
            job.SetParameters(Operand(pieces.a), Operand(pieces.b), c.operation);
            job.Run(nullptr);
            EXPECT_TRUE(job.Succeeded());
            EXPECT_TRUE(IsClosed(job.ResultFaces()));
            const std::vector<MeshVertex>& v = job.ResultVertices();
            // Compared with the full vertex count, so a piece must be there whole or not at all;
            // half a piece fails both ways.
            EXPECT_EQ(verticesNear(v, mirrored(pieces.inB)), c.keepsInB ? pieceVertices : 0);
            EXPECT_EQ(verticesNear(v, mirrored(pieces.outside)), c.keepsOutside ? pieceVertices : 0);
            EXPECT_EQ(verticesNear(v, mirrored(pieces.inA)), c.keepsInA ? pieceVertices : 0);
        }
    }
}

// A mesh turned 15 degrees about x and moved far from the origin, as a scan comes.
Mesh FarAndTilted(Mesh mesh)
{
    const double angle = 15.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (auto& v : mesh.vertices) {
        const Point p = v.position;
        // Turned first and moved second, so the tilt is about the mesh's own origin. Near z = 256
        // and above floats are 2^-15 apart, so positions are rounded far more coarsely than for
        // the same sphere at the origin.
        v.position = Point(p.x + 120.0f, static_cast<float>(c * p.y - s * p.z) - 40.0f,
                           static_cast<float>(s * p.y + c * p.z) + 250.0f);
    }
    return mesh;
}

TEST(MeshBooleanThreads, OneAndEightThreadsGiveTheSameWorkingMeshAndResult)
{
    Mesh shortEdged = MeshFixtures::Icosphere(2, 10.0f);
    // A short edge: its collapse sends the later steps to the edge table.
    const uint32_t moved = shortEdged.faces[0].vertices[1];
    // Puts one corner of face 0 at 0.001 from another, a tenth of the tolerance of 0.01 that this
    // mesh is run with.
    shortEdged.vertices[moved].position = shortEdged.vertices[shortEdged.faces[0].vertices[0]].position + Point(0.001f, 0, 0);
    struct Case
    {
        const char* name;
        Mesh a;
        Mesh b;
        double tolerance;
    };
    const Case cases[] = {
        {"icospheres", Mirrored(MeshFixtures::Icosphere(4, 10.0f)),
         Mirrored(MeshFixtures::Icosphere(4, 10.0f, Point(7, 1, 2))), kFineTolerance},
        {"uv spheres with pole fans", Mirrored(MeshFixtures::UvSphere(40, 21, 10.0f, Point(0, 0, 0))),
         Mirrored(MeshFixtures::UvSphere(40, 21, 10.0f, Point(10, 0.013f, 0.021f))), kFineTolerance},
        {"short edge collapsed", Mirrored(shortEdged), Box(12, 12, 12, Point(2, 2, 2)), 0.01},
        {"loose pieces apart from the crossing", LoosePieces().a, LoosePieces().b, kFineTolerance},
        // Many crossed faces and pairs, so that the areas and the pairs are shared out in parts.
        {"far from the origin, tilted 15 degrees",
         FarAndTilted(Mirrored(MeshFixtures::UvSphere(96, 49, 10.0f, Point(0, 0, 0)))),
         FarAndTilted(Mirrored(MeshFixtures::UvSphere(80, 41, 9.0f, Point(8, 1.3f, 0.7f)))), kFineTolerance},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRecord one = RecordRun(c.a, c.b, c.tolerance, 1);
        const RunRecord eight = RecordRun(c.a, c.b, c.tolerance, 8);
        // Without these three checks two runs that both failed or found nothing would agree and
        // pass.
        EXPECT_TRUE(one.succeeded);
        EXPECT_FALSE(one.candidates.empty());
        EXPECT_FALSE(one.corners.empty());
        EXPECT_EQ(one.firstEdges, eight.firstEdges);
        EXPECT_EQ(one.faceEdges, eight.faceEdges);
        EXPECT_EQ(one.edgesOfB[0], eight.edgesOfB[0]);
        EXPECT_EQ(one.edgesOfB[1], eight.edgesOfB[1]);
        EXPECT_EQ(one.candidates, eight.candidates);
        EXPECT_EQ(one.edges, eight.edges);
        // Positions are compared exactly, with no tolerance: the thread count may not change even
        // the last bit or the order of the vertices.
        EXPECT_EQ(one.positions, eight.positions);
        EXPECT_EQ(one.corners, eight.corners);
        EXPECT_EQ(one.succeeded, eight.succeeded);
    }
}

TEST(MeshBooleanSteps, CrossingVertexIsTheFirstOneNearerThanTheTolerance)
{
    const Mesh a = Box(1, 1, 1, Point(0, 0, 0));
    const Mesh b = Box(1, 1, 1, Point(0.5f, 0.5f, 0.5f));
    MeshBoolean job(0.01);
    job.SetParameters(Operand(a), Operand(b), 0);
    ASSERT_TRUE(job.LoadOperands());
    // New crossing vertices are numbered behind those of the operands, so the expected indices are
    // counted from here.
    const int first = static_cast<int>(job.Vertices().size());
    // 0.02-wide cells: 0.0199 and 0.0201 lie in neighbouring cells, 0.0095 apart.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.0199, 0.3, 0.3)), first);
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.0294, 0.3, 0.3)), first);
    // 0.0102 from the first vertex, just over the tolerance. It is near the point asked for
    // before, at 0.0294, but that one was merged and left no vertex of its own: distances are
    // measured to the stored vertex, so a chain of near points does not drift.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.0301, 0.3, 0.3)), first + 1);
    // Near both earlier vertices: the lower index wins.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.025, 0.3, 0.3)), first);
    // Near in every axis but not in distance.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.0199 - 0.006, 0.306, 0.306)), first + 2);
    // A point without a cell is searched by the scan, and so is everything after it.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(1e300, 0.3, 0.3)), first + 3);
    // Vertices stored before the odd point must still be found after it, under their old index.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.0301, 0.3, 0.3)), first + 1);
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.5, 0.5, 0.5)), first + 4);
    // 0.005 from the vertex added just before, so merging also works for vertices added after the
    // change to the scan.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0.505, 0.5, 0.5)), first + 4);
    // The operands' own vertices are never crossing vertices.
    EXPECT_EQ(job.FindOrAddCrossingVertex(PointD(0, 0, 0)), first + 5);
}

TEST(MeshBooleanCandidates, FarApartAndOneSidedPairsAreNoCandidates)
{
    Mesh a;
    a.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    Mesh above;
    // Parallel to nothing in particular, but all three corners lie above the plane of A's
    // triangle, so the two cannot cross.
    above.AddTriangle(Point(0, 0, 0.5f), Point(1, 0, 0.5f), Point(0, 1, 0.7f));
    Mesh coplanar;
    coplanar.AddTriangle(Point(0.2f, 0.2f, 0), Point(1, 0.2f, 0), Point(0.2f, 1, 0));
    const auto candidates = [&](const Mesh& b) {
        MeshBoolean job(kFineTolerance);
        job.SetParameters(Operand(a), Operand(b), 0);
        job.LoadOperands();
        job.PrepareVerticesBelongingToFacesAndEdgesData();
        job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandA()));
        job.BuildBoxTree(const_cast<BooleanOperand&>(job.OperandB()));
        job.FindCrossingCandidates();
        // The number of faces of A with an entry, not of pairs. With one triangle on each side it
        // can only be 0 or 1.
        return job.Candidates().size();
    };
    EXPECT_EQ(candidates(above), 0u);
    // Lying in the same plane is not being on one side of it: overlapping coplanar faces have to
    // stay candidates, as shared areas are found through them.
    EXPECT_EQ(candidates(coplanar), 1u);
}

TEST(MeshBooleanPolygons, CleanPolygonDropsRepeatsAndSpikes)
{
    // Two corners enclose no area, so the result is empty rather than a polygon of two.
    EXPECT_TRUE(MeshBoolean::CleanPolygon({1, 2}).empty());
    EXPECT_EQ(MeshBoolean::CleanPolygon({1, 1, 2, 3, 3}), (std::vector<int>{1, 2, 3}));
    // 3 -> 9 -> 3 is a spike there and back.
    EXPECT_EQ(MeshBoolean::CleanPolygon({1, 2, 3, 9, 3, 4}), (std::vector<int>{1, 2, 3, 4}));
    // The way there and back over 1 and 2 collapses entirely, which leaves fewer than three
    // corners.
    EXPECT_TRUE(MeshBoolean::CleanPolygon({1, 2, 1}).empty());
}

TEST(MeshBooleanPolygons, SharedRunIsExtractedFromBothAreas)
{
    std::vector<int> p = {1, 2, 3, 4, 5};
    std::vector<int> q = {7, 2, 3, 4, 8};
    std::vector<std::vector<int>> polygons;
    MeshBoolean::ExtractSharedRuns(p, q, polygons);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0], (std::vector<int>{2, 3, 4}));
    // The run 2, 3, 4 becomes a polygon of its own, and each area keeps the run's ends but loses
    // what lies between them. Both now close along 2-4, so the three pieces still fit without a
    // gap.
    EXPECT_EQ(p, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(q, (std::vector<int>{7, 2, 4, 8}));

    std::vector<int> same = {1, 2, 3, 4};
    // The same cycle begun at another corner. The run covers the whole outline, wherever the lists
    // start, so the shared polygon has all four corners and nothing with an area remains of the
    // first one.
    std::vector<int> other = {3, 4, 1, 2};
    polygons.clear();
    MeshBoolean::ExtractSharedRuns(same, other, polygons);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].size(), 4u);
    EXPECT_TRUE(MeshBoolean::CleanPolygon(same).empty());
}

} // namespace
