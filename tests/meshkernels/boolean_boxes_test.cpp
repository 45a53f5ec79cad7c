// Mesh boolean of box pairs on a 0.5 mm grid: touching along faces, edges and corners,
// nested with shared planes, overlapping and apart. Every union and difference is closed,
// succeeds and has the volume that the boxes' intersection gives; turned together, the
// same pairs keep their volumes.
#include "booleanfixtures.h"
#include "meshfixtures.h"
#include "meshkernels/meshboolean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Point;

constexpr double kFineTolerance = 1.1920928955078125e-7; // 2^-23
constexpr double kStep = 0.5;                            // the grid, in mm

// A deterministic generator, the same on every standard library.
class Sequence
{
public:
    explicit Sequence(uint32_t seed) : m_state(seed) {}
    // An integer in [low, high].
    int Next(int low, int high)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return low + static_cast<int>((m_state >> 8) % static_cast<uint32_t>(high - low + 1));
    }

private:
    uint32_t m_state;
};

// Boxes in grid steps: lo[axis], hi[axis].
struct GridBox
{
    int lo[3];
    int hi[3];
};

struct BoxPair
{
    const char* kind;
    GridBox a;
    GridBox b;
};

// How B's extent on one axis lies against A's.
enum class Relation { Overlap, SameLow, SameHigh, Same, Within, Touch, Apart };

void MakeAxis(Sequence& s, Relation r, int axis, GridBox& a, GridBox& b)
{
    int& a0 = a.lo[axis];
    int& a1 = a.hi[axis];
    int& b0 = b.lo[axis];
    int& b1 = b.hi[axis];
    a0 = s.Next(0, 30);
    a1 = a0 + s.Next(2, 20);
    switch (r) {
    case Relation::Overlap:
        b0 = s.Next(a0 - 8, a1 - 1);
        b1 = s.Next(std::max(b0, a0) + 1, a1 + 8);
        break;
    case Relation::SameLow:
        b0 = a0;
        b1 = s.Next(a0 + 1, a1 + 8);
        break;
    case Relation::SameHigh:
        b1 = a1;
        b0 = s.Next(a0 - 8, a1 - 1);
        break;
    case Relation::Same:
        b0 = a0;
        b1 = a1;
        break;
    case Relation::Within:
        b0 = s.Next(a0 + 1, a1 - 1);
        b1 = s.Next(b0 + 1, a1);
        break;
    case Relation::Touch:
        if (s.Next(0, 1) == 0) {
            b0 = a1;
            b1 = b0 + s.Next(1, 20);
        } else {
            b1 = a0;
            b0 = b1 - s.Next(1, 20);
        }
        break;
    case Relation::Apart:
        b0 = a1 + s.Next(1, 6);
        b1 = b0 + s.Next(1, 20);
        break;
    }
}

// The pairs of every kind, each from its own seed.
std::vector<BoxPair> Pairs(int perKind)
{
    const Relation overlapping[] = {Relation::Overlap, Relation::SameLow, Relation::SameHigh, Relation::Same,
                                    Relation::Within};
    const Relation inside[] = {Relation::SameLow, Relation::SameHigh, Relation::Same, Relation::Within};
    struct Kind
    {
        const char* name;
        uint32_t seed;
        int touching; // axes along which B touches A
        bool nested;
        bool apart;
    };
    const Kind kinds[] = {{"face", 11u, 1, false, false},    {"edge", 12u, 2, false, false},
                          {"corner", 13u, 3, false, false},  {"inside", 14u, 0, true, false},
                          {"overlapping", 15u, 0, false, false}, {"apart", 16u, 0, false, true}};
    std::vector<BoxPair> pairs;
    for (const Kind& kind : kinds) {
        Sequence s(kind.seed);
        for (int n = 0; n < perKind; ++n) {
            BoxPair pair{kind.name, {}, {}};
            Relation relations[3];
            for (Relation& r : relations)
                r = kind.nested ? inside[s.Next(0, 3)] : overlapping[s.Next(0, 4)];
            if (kind.apart)
                relations[s.Next(0, 2)] = Relation::Apart;
            const int first = s.Next(0, 2);
            for (int k = 0; k < kind.touching; ++k)
                relations[(first + k) % 3] = Relation::Touch;
            for (int axis = 0; axis < 3; ++axis)
                MakeAxis(s, relations[axis], axis, pair.a, pair.b);
            // Half of the nested pairs the other way round: A inside B.
            if (kind.nested && n % 2 == 1)
                std::swap(pair.a, pair.b);
            pairs.push_back(pair);
        }
    }
    return pairs;
}

double Volume(const GridBox& box)
{
    double v = 1.0;
    for (int axis = 0; axis < 3; ++axis)
        v *= (box.hi[axis] - box.lo[axis]) * kStep;
    return v;
}

double CommonVolume(const GridBox& a, const GridBox& b)
{
    double v = 1.0;
    for (int axis = 0; axis < 3; ++axis)
        v *= std::max(0, std::min(a.hi[axis], b.hi[axis]) - std::max(a.lo[axis], b.lo[axis])) * kStep;
    return v;
}

// The box placed `offset` mm along every axis, then turned by `turn` about the origin.
using Turn = double[3][3];

Mesh MeshOf(const GridBox& box, double offset, const Turn* turn)
{
    const auto at = [&](int axis) { return static_cast<float>(box.lo[axis] * kStep + offset); };
    const auto size = [&](int axis) { return static_cast<float>((box.hi[axis] - box.lo[axis]) * kStep); };
    Mesh mesh = BooleanFixtures::Box(size(0), size(1), size(2), Point(at(0), at(1), at(2)));
    if (turn != nullptr) {
        for (MeshVertex& v : mesh.vertices) {
            const double p[3] = {v.position.x, v.position.y, v.position.z};
            double q[3];
            for (int i = 0; i < 3; ++i)
                q[i] = (*turn)[i][0] * p[0] + (*turn)[i][1] * p[1] + (*turn)[i][2] * p[2];
            v.position = Point(static_cast<float>(q[0]), static_cast<float>(q[1]), static_cast<float>(q[2]));
        }
    }
    return mesh;
}

struct Check
{
    std::vector<std::string> bad;
    int runs = 0;
};

std::string Describe(const BoxPair& pair)
{
    std::ostringstream text;
    text << pair.kind;
    for (const GridBox* box : {&pair.a, &pair.b}) {
        text << (box == &pair.a ? " A" : " B") << " = (" << box->lo[0] * kStep << ", " << box->lo[1] * kStep << ", "
             << box->lo[2] * kStep << ") + (" << (box->hi[0] - box->lo[0]) * kStep << ", "
             << (box->hi[1] - box->lo[1]) * kStep << ", " << (box->hi[2] - box->lo[2]) * kStep << ")";
    }
    return text.str();
}

// How the kernel is run.
struct Settings
{
    double tolerance = kFineTolerance;
    bool sharedFaceShortcut = true;
};

// Union, A - B and B - A of one pair; slack is the volume error allowed.
void RunPair(const BoxPair& pair, double offset, const Turn* turn, const std::string& where, double slack, Check& check,
             const Settings& settings = Settings())
{
    const Mesh a = MeshOf(pair.a, offset, turn);
    const Mesh b = MeshOf(pair.b, offset, turn);
    const double va = Volume(pair.a);
    const double vb = Volume(pair.b);
    const double common = CommonVolume(pair.a, pair.b);
    const auto runs = BooleanFixtures::UnionAndDifferences(a, b, va + vb - common, va - common, vb - common);
    for (const auto& run : runs) {
        MeshBoolean job(settings.tolerance);
        job.SetSharedFaceShortcut(settings.sharedFaceShortcut);
        job.SetParameters(BooleanFixtures::Operand(*run.first), BooleanFixtures::Operand(*run.second), run.operation);
        job.Run(nullptr);
        ++check.runs;
        const double volume = BooleanFixtures::InwardVolume(job.ResultVertices(), job.ResultFaces());
        const bool closed = BooleanFixtures::IsClosedSurface(job.ResultFaces());
        if (job.Succeeded() && closed && job.LostAreas() == 0 && std::fabs(volume - run.volume) <= slack)
            continue;
        std::ostringstream text;
        text << where << ", " << run.name << " of " << Describe(pair) << ": " << (job.Succeeded() ? "" : "failed, ")
             << (closed ? "" : "open, ") << "volume " << volume << " instead of " << run.volume;
        check.bad.push_back(text.str());
    }
}

void ExpectNoBadCase(const Check& check)
{
    std::string listed;
    for (size_t i = 0; i < check.bad.size() && i < 20; ++i)
        listed += check.bad[i] + "\n";
    EXPECT_TRUE(check.bad.empty()) << check.bad.size() << " of " << check.runs << " results bad, the first:\n" << listed;
}

TEST(MeshBooleanBoxes, AxisAlignedPairsGiveClosedResultsOfTheExactVolume)
{
    const std::vector<BoxPair> pairs = Pairs(100);
    Check check;
    for (const double offset : {0.0, 25.0}) {
        const std::string where = offset == 0.0 ? "at the origin" : "at 25 mm";
        for (const BoxPair& pair : pairs)
            RunPair(pair, offset, nullptr, where, 1e-9, check);
    }
    ExpectNoBadCase(check);
}

// Turned, the faces that touch lie in one plane only within a few float steps.
TEST(MeshBooleanBoxes, TurnedPairsKeepTheirVolumes)
{
    const double c = std::cos(0.5235987755982988); // 30 degrees
    const double s = std::sin(0.5235987755982988);
    // About x by 30 degrees, and about (1, 2, 3) / |(1, 2, 3)| by 40 degrees.
    const Turn aboutX = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    Turn general;
    {
        const double n = std::sqrt(14.0);
        const double u[3] = {1 / n, 2 / n, 3 / n};
        const double angle = 0.6981317007977318;
        const double ca = std::cos(angle);
        const double sa = std::sin(angle);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                general[i][j] = (1 - ca) * u[i] * u[j] + (i == j ? ca : 0.0);
        }
        general[0][1] -= sa * u[2];
        general[0][2] += sa * u[1];
        general[1][0] += sa * u[2];
        general[1][2] -= sa * u[0];
        general[2][0] -= sa * u[1];
        general[2][1] += sa * u[0];
    }
    const Turn quarter = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    const struct
    {
        const char* name;
        const Turn* turn;
    } turns[] = {{"a quarter turn about z", &quarter}, {"30 degrees about x", &aboutX}, {"40 degrees about (1, 2, 3)", &general}};
    const std::vector<BoxPair> pairs = Pairs(30);
    Check check;
    for (const auto& turn : turns) {
        for (const BoxPair& pair : pairs) {
            // Float steps of 30 mm moved over the boxes' faces.
            const double slack = 1e-5 * (Volume(pair.a) + Volume(pair.b));
            RunPair(pair, 0.0, turn.turn, turn.name, slack, check);
        }
    }
    ExpectNoBadCase(check);
}

// The cases first seen failing, also at a coarse tolerance and without the shortcut for
// shared faces.
TEST(MeshBooleanBoxes, KnownCasesOfSharedPlanes)
{
    // B stands on A's top face (y = 3) and overhangs it in x; A in B with two shared planes;
    // B through A's bottom face, its cut touching a diagonal of that face in a corner (a hole
    // that touches the face's outline); then two more such holes, one in a shared plane.
    const BoxPair pairs[] = {{"face", {{0, 0, 0}, {9, 6, 12}}, {{-1, 6, 1}, {4, 15, 8}}},
                             {"inside", {{32, 0, 0}, {35, 5, 3}}, {{25, 0, -5}, {36, 5, 5}}},
                             {"overlapping", {{12, 19, 17}, {27, 21, 23}}, {{17, 16, 21}, {22, 21, 22}}},
                             {"inside", {{24, 17, 21}, {25, 22, 29}}, {{23, 13, 21}, {29, 25, 29}}},
                             {"overlapping", {{14, 5, 22}, {19, 10, 42}}, {{17, 7, 22}, {18, 8, 40}}}};
    Settings coarse;
    coarse.tolerance = 0.01;
    Settings tested;
    tested.sharedFaceShortcut = false;
    const struct
    {
        const char* name;
        Settings settings;
    } runs[] = {{"fine", Settings()}, {"coarse", coarse}, {"without the shortcut", tested}};
    Check check;
    for (const auto& run : runs) {
        for (const BoxPair& pair : pairs)
            RunPair(pair, 0.0, nullptr, run.name, 1e-9, check, run.settings);
    }
    ExpectNoBadCase(check);
}

// Boxes that meet along an edge only: the union is closed with four faces on the edges
// where they meet, two walking each way, and says so; the edges of the differences are
// each on two faces. B runs along the whole of A's edge, along a part of it, or stands
// over A's top edge beside A.
TEST(MeshBooleanBoxes, BoxesMeetingAlongAnEdgeSayWhereTheirEdgesHaveFourFaces)
{
    const BoxPair pairs[] = {{"whole edge", {{0, 0, 0}, {4, 4, 4}}, {{4, 4, 0}, {8, 8, 4}}},
                             {"part of the edge", {{0, 0, 0}, {4, 4, 4}}, {{4, 4, 1}, {6, 7, 3}}},
                             {"over the top edge", {{0, 0, 0}, {4, 4, 4}}, {{-2, 1, 4}, {0, 6, 6}}}};
    for (const BoxPair& pair : pairs) {
        SCOPED_TRACE(pair.kind);
        const Mesh a = MeshOf(pair.a, 10.0, nullptr);
        const Mesh b = MeshOf(pair.b, 10.0, nullptr);
        for (const int operation : {0, 1}) {
            MeshBoolean job(kFineTolerance);
            job.SetParameters(BooleanFixtures::Operand(a), BooleanFixtures::Operand(b), operation);
            job.Run(nullptr);
            ASSERT_TRUE(job.Succeeded()) << "operation " << operation;
            EXPECT_TRUE(BooleanFixtures::IsClosedSurface(job.ResultFaces()));
            const int crowded = BooleanFixtures::EdgesNotOnTwoFaces(job.ResultFaces());
            EXPECT_EQ(job.TouchingEdges(), crowded) << "operation " << operation;
            if (operation == 0)
                EXPECT_GT(crowded, 0);
            else
                EXPECT_EQ(crowded, 0);
        }
    }
}

} // namespace
