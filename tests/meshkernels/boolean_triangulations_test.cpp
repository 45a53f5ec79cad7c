// Mesh boolean of boxes that share a face or nearly do, each face triangulated its own
// way: a grid of n x m cells, a fan around its middle, or random splits, so that the
// touching faces of the two boxes have other vertices and edges. Boxes on a face, a few
// float steps apart or as far into each other give closed results of their volume, never
// an empty or wrong result as succeeded.
#include "booleanfixtures.h"
#include "meshfixtures.h"
#include "meshkernels/meshboolean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
constexpr double kStep = 0.5;                            // the grid of the box corners, in mm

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
    // A number in [0, 1).
    double Unit() { return Next(0, (1 << 20) - 1) / double(1 << 20); }

private:
    uint32_t m_state;
};

using Turn = std::array<std::array<double, 3>, 3>;

// How the faces of a box are cut into triangles.
enum class Style { Grid, Fan, Random, Mixed };

struct BoxSpec
{
    double lo[3];
    double hi[3];
    int cells[3];  // points along each edge of the box, minus one
    Style style;
    uint32_t seed;
};

// The box's corners as the float mesh holds them (before any turn).
void FloatBounds(const BoxSpec& box, double lo[3], double hi[3])
{
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = static_cast<float>(box.lo[axis]);
        hi[axis] = static_cast<float>(box.hi[axis]);
    }
}

double Volume(const BoxSpec& box)
{
    double lo[3];
    double hi[3];
    FloatBounds(box, lo, hi);
    return (hi[0] - lo[0]) * (hi[1] - lo[1]) * (hi[2] - lo[2]);
}

double CommonVolume(const BoxSpec& a, const BoxSpec& b)
{
    double alo[3];
    double ahi[3];
    double blo[3];
    double bhi[3];
    FloatBounds(a, alo, ahi);
    FloatBounds(b, blo, bhi);
    double v = 1.0;
    for (int axis = 0; axis < 3; ++axis)
        v *= std::max(0.0, std::min(ahi[axis], bhi[axis]) - std::max(alo[axis], blo[axis]));
    return v;
}

// The box as a closed mesh wound inwards, every face triangulated in its own style, then
// turned about the origin (when a turn is given).
class BoxBuilder
{
public:
    BoxBuilder(const BoxSpec& box, const Turn* turn, const std::array<double, 3>& about = {0.0, 0.0, 0.0})
        : m_box(box), m_turn(turn), m_about(about), m_sequence(box.seed)
    {
        FloatBounds(box, m_lo, m_hi);
    }

    Mesh Build()
    {
        for (int axis = 0; axis < 3; ++axis) {
            for (int side = 0; side < 2; ++side)
                AddFace(axis, side);
        }
        return m_mesh;
    }

private:
    struct Planar
    {
        double u;
        double v;
        uint32_t index;
    };

    // The point at lattice position (i, j, k) of the box's edges and faces.
    uint32_t LatticePoint(const std::array<int, 3>& at)
    {
        const auto found = m_lattice.find(at);
        if (found != m_lattice.end())
            return found->second;
        double p[3];
        for (int axis = 0; axis < 3; ++axis)
            p[axis] = Coordinate(axis, at[axis] / double(m_box.cells[axis]));
        const uint32_t index = AddPoint(p);
        m_lattice.emplace(at, index);
        return index;
    }

    // A coordinate at fraction t of the box along an axis; the box's own planes exactly.
    double Coordinate(int axis, double t) const
    {
        if (t <= 0.0)
            return m_lo[axis];
        if (t >= 1.0)
            return m_hi[axis];
        return m_lo[axis] + (m_hi[axis] - m_lo[axis]) * t;
    }

    uint32_t AddPoint(const double p[3])
    {
        double q[3] = {p[0], p[1], p[2]};
        if (m_turn != nullptr) {
            const double d[3] = {p[0] - m_about[0], p[1] - m_about[1], p[2] - m_about[2]};
            for (int i = 0; i < 3; ++i)
                q[i] = m_about[i] + (*m_turn)[i][0] * d[0] + (*m_turn)[i][1] * d[1] + (*m_turn)[i][2] * d[2];
        }
        return m_mesh.AddVertex(Point(static_cast<float>(q[0]), static_cast<float>(q[1]), static_cast<float>(q[2])));
    }

    // A point inside the face at plane fractions (u, v).
    uint32_t InnerPoint(int axis, int side, double u, double v)
    {
        double p[3];
        p[axis] = side == 0 ? m_lo[axis] : m_hi[axis];
        p[(axis + 1) % 3] = Coordinate((axis + 1) % 3, u);
        p[(axis + 2) % 3] = Coordinate((axis + 2) % 3, v);
        return AddPoint(p);
    }

    // A triangle wound so that it faces into the box: counter-clockwise in (u, v) on the
    // low side, whose inside lies along +axis = u x v.
    void AddTriangle(int side, const Planar& a, const Planar& b, const Planar& c)
    {
        const double area = (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
        if ((area > 0.0) == (side == 0))
            m_mesh.AddFace(a.index, b.index, c.index);
        else
            m_mesh.AddFace(a.index, c.index, b.index);
    }

    void AddFace(int axis, int side)
    {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        const int n = m_box.cells[ua];
        const int m = m_box.cells[va];
        const auto lattice = [&](int i, int j) {
            std::array<int, 3> at;
            at[axis] = side == 0 ? 0 : m_box.cells[axis];
            at[ua] = i;
            at[va] = j;
            return Planar{i / double(n), j / double(m), LatticePoint(at)};
        };
        Style style = m_box.style;
        if (style == Style::Mixed)
            style = static_cast<Style>(m_sequence.Next(0, 2));
        if (style == Style::Grid) {
            const bool turned = m_sequence.Next(0, 1) == 1;
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < m; ++j) {
                    const Planar p00 = lattice(i, j);
                    const Planar p10 = lattice(i + 1, j);
                    const Planar p01 = lattice(i, j + 1);
                    const Planar p11 = lattice(i + 1, j + 1);
                    if (turned != ((i + j) % 2 == 1)) {
                        AddTriangle(side, p00, p10, p11);
                        AddTriangle(side, p00, p11, p01);
                    } else {
                        AddTriangle(side, p00, p10, p01);
                        AddTriangle(side, p10, p11, p01);
                    }
                }
            }
            return;
        }
        // The outline, once round.
        std::vector<Planar> outline;
        for (int i = 0; i < n; ++i)
            outline.push_back(lattice(i, 0));
        for (int j = 0; j < m; ++j)
            outline.push_back(lattice(n, j));
        for (int i = n; i > 0; --i)
            outline.push_back(lattice(i, m));
        for (int j = m; j > 0; --j)
            outline.push_back(lattice(0, j));
        // A fan around a point near the middle.
        double cu = 0.5;
        double cv = 0.5;
        if (style == Style::Random) {
            cu = 0.3 + 0.4 * m_sequence.Unit();
            cv = 0.3 + 0.4 * m_sequence.Unit();
        }
        const Planar centre{cu, cv, InnerPoint(axis, side, cu, cv)};
        std::vector<std::array<Planar, 3>> triangles;
        for (size_t k = 0; k < outline.size(); ++k)
            triangles.push_back({centre, outline[k], outline[(k + 1) % outline.size()]});
        if (style == Style::Random) {
            // Split random triangles at a point inside each.
            const int splits = m_sequence.Next(1, 6);
            for (int s = 0; s < splits; ++s) {
                const size_t t = static_cast<size_t>(m_sequence.Next(0, static_cast<int>(triangles.size()) - 1));
                const std::array<Planar, 3> cut = triangles[t];
                double w[3] = {0.2 + m_sequence.Unit(), 0.2 + m_sequence.Unit(), 0.2 + m_sequence.Unit()};
                const double sum = w[0] + w[1] + w[2];
                const double u = (w[0] * cut[0].u + w[1] * cut[1].u + w[2] * cut[2].u) / sum;
                const double v = (w[0] * cut[0].v + w[1] * cut[1].v + w[2] * cut[2].v) / sum;
                const Planar inner{u, v, InnerPoint(axis, side, u, v)};
                triangles[t] = {cut[0], cut[1], inner};
                triangles.push_back({cut[1], cut[2], inner});
                triangles.push_back({cut[2], cut[0], inner});
            }
        }
        for (const auto& t : triangles)
            AddTriangle(side, t[0], t[1], t[2]);
    }

    const BoxSpec& m_box;
    const Turn* m_turn;
    std::array<double, 3> m_about; // the point the turn keeps
    Sequence m_sequence;
    double m_lo[3];
    double m_hi[3];
    Mesh m_mesh;
    std::map<std::array<int, 3>, uint32_t> m_lattice;
};

Mesh MeshOf(const BoxSpec& box, const Turn* turn)
{
    return BoxBuilder(box, turn).Build();
}

struct BoxPair
{
    BoxSpec a;
    BoxSpec b;
    int axis; // along which B stands against A
    int side; // 0: B below A's low face, 1: above its high face
};

// B on one of A's faces, overlapping it in the two other axes in one of several ways.
BoxPair MakePair(Sequence& s, Style styleA, Style styleB)
{
    BoxPair pair{};
    pair.axis = s.Next(0, 2);
    pair.side = s.Next(0, 1);
    int a0[3];
    int a1[3];
    int b0[3];
    int b1[3];
    for (int axis = 0; axis < 3; ++axis) {
        a0[axis] = s.Next(0, 30);
        a1[axis] = a0[axis] + s.Next(2, 20);
        if (axis == pair.axis) {
            if (pair.side == 1) {
                b0[axis] = a1[axis];
                b1[axis] = b0[axis] + s.Next(1, 20);
            } else {
                b1[axis] = a0[axis];
                b0[axis] = b1[axis] - s.Next(1, 20);
            }
            continue;
        }
        switch (s.Next(0, 4)) {
        case 0: // overlapping
            b0[axis] = s.Next(a0[axis] - 8, a1[axis] - 1);
            b1[axis] = s.Next(std::max(b0[axis], a0[axis]) + 1, a1[axis] + 8);
            break;
        case 1: // the same low end
            b0[axis] = a0[axis];
            b1[axis] = s.Next(a0[axis] + 1, a1[axis] + 8);
            break;
        case 2: // the same high end
            b1[axis] = a1[axis];
            b0[axis] = s.Next(a0[axis] - 8, a1[axis] - 1);
            break;
        case 3: // the same extent
            b0[axis] = a0[axis];
            b1[axis] = a1[axis];
            break;
        default: // within
            b0[axis] = s.Next(a0[axis] + 1, a1[axis] - 1);
            b1[axis] = s.Next(b0[axis] + 1, a1[axis]);
            break;
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        pair.a.lo[axis] = a0[axis] * kStep;
        pair.a.hi[axis] = a1[axis] * kStep;
        pair.b.lo[axis] = b0[axis] * kStep;
        pair.b.hi[axis] = b1[axis] * kStep;
        pair.a.cells[axis] = s.Next(1, 4);
        pair.b.cells[axis] = s.Next(1, 4);
    }
    pair.a.style = styleA;
    pair.b.style = styleB;
    pair.a.seed = static_cast<uint32_t>(s.Next(1, 1 << 30));
    pair.b.seed = static_cast<uint32_t>(s.Next(1, 1 << 30));
    return pair;
}

// B moved by `offset` mm away from A (into A when negative), along the axis it stands on.
BoxPair Moved(BoxPair pair, double offset)
{
    const double shift = pair.side == 1 ? offset : -offset;
    pair.b.lo[pair.axis] += shift;
    pair.b.hi[pair.axis] += shift;
    return pair;
}

const char* StyleName(Style style)
{
    switch (style) {
    case Style::Grid:
        return "grid";
    case Style::Fan:
        return "fan";
    case Style::Random:
        return "random";
    default:
        return "mixed";
    }
}

std::string Describe(const BoxPair& pair)
{
    std::ostringstream text;
    text.precision(9);
    for (const BoxSpec* box : {&pair.a, &pair.b}) {
        text << (box == &pair.a ? " A" : " B") << " = [" << box->lo[0] << ", " << box->hi[0] << "] x [" << box->lo[1]
             << ", " << box->hi[1] << "] x [" << box->lo[2] << ", " << box->hi[2] << "] " << StyleName(box->style) << " "
             << box->cells[0] << "x" << box->cells[1] << "x" << box->cells[2] << " seed " << box->seed;
    }
    return text.str();
}

struct Check
{
    std::vector<std::string> bad;
    int runs = 0;
    int badPairs = 0;
    int empty = 0;           // results without a face where one was due
    int wrongSuccesses = 0;  // bad results reported as succeeded
};

struct Settings
{
    double tolerance = kFineTolerance;
    bool sharedFaceShortcut = true;
    bool facesKeepPlanes = false; // no face within 1e-6 of an axis plane leans out of it
};

// The volumes of the union, A - B and B - A.
std::array<double, 3> ResultVolumes(const BoxPair& pair)
{
    const double va = Volume(pair.a);
    const double vb = Volume(pair.b);
    const double common = CommonVolume(pair.a, pair.b);
    return {va + vb - common, va - common, vb - common};
}

// The area over which B's face near A meets A's face, and how far apart the two lie
// (negative where B reaches into A), from the float corners.
void Contact(const BoxPair& pair, double& area, double& gap)
{
    double alo[3];
    double ahi[3];
    double blo[3];
    double bhi[3];
    FloatBounds(pair.a, alo, ahi);
    FloatBounds(pair.b, blo, bhi);
    area = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != pair.axis)
            area *= std::max(0.0, std::min(ahi[axis], bhi[axis]) - std::max(alo[axis], blo[axis]));
    }
    gap = pair.side == 1 ? blo[pair.axis] - ahi[pair.axis] : alo[pair.axis] - bhi[pair.axis];
}

// Faces whose normal lies within 1e-6 of an axis but whose corners are not in one plane
// across it.
int LeaningFaces(const std::vector<MeshVertex>& vertices, const std::vector<MeshFace>& faces)
{
    int leaning = 0;
    for (const MeshFace& f : faces) {
        const Point& a = vertices[f.vertices[0]].position;
        const Point& b = vertices[f.vertices[1]].position;
        const Point& c = vertices[f.vertices[2]].position;
        const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
        const double w[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const float pa[3] = {a.x, a.y, a.z};
        const float pb[3] = {b.x, b.y, b.z};
        const float pc[3] = {c.x, c.y, c.z};
        for (int k = 0; k < 3; ++k) {
            if (std::fabs(n[k]) > (1.0 - 1e-6) * length && (pa[k] != pb[k] || pa[k] != pc[k]))
                ++leaning;
        }
    }
    return leaning;
}

// Union, A - B and B - A of one pair; `relative` is the volume error allowed, as a part
// of both boxes' volumes. Faces closer than the tolerance of a result made again may be
// joined: their points then move by up to the gap between them, over the area where they
// meet.
void RunPair(const BoxPair& pair, const Turn* turn, const std::string& where, double relative, Check& check,
             const Settings& settings = Settings())
{
    const Mesh a = MeshOf(pair.a, turn);
    const Mesh b = MeshOf(pair.b, turn);
    const std::array<double, 3> volumes = ResultVolumes(pair);
    double area = 0.0;
    double gap = 0.0;
    Contact(pair, area, gap);
    const auto runs = BooleanFixtures::UnionAndDifferences(a, b, volumes[0], volumes[1], volumes[2]);
    bool pairBad = false;
    for (const auto& run : runs) {
        MeshBoolean job(settings.tolerance);
        job.SetSharedFaceShortcut(settings.sharedFaceShortcut);
        job.SetParameters(BooleanFixtures::Operand(*run.first), BooleanFixtures::Operand(*run.second), run.operation);
        job.Run(nullptr);
        ++check.runs;
        double slack = relative * (Volume(pair.a) + Volume(pair.b));
        if (std::fabs(gap) <= MeshBoolean::kMadeAgainFactor * job.Tolerance())
            slack += std::fabs(gap) * area;
        const double volume = BooleanFixtures::InwardVolume(job.ResultVertices(), job.ResultFaces());
        const bool closed = BooleanFixtures::IsClosedSurface(job.ResultFaces());
        const int leaning = settings.facesKeepPlanes ? LeaningFaces(job.ResultVertices(), job.ResultFaces()) : 0;
        const bool right = closed && job.LostAreas() == 0 && leaning == 0 && std::fabs(volume - run.volume) <= slack;
        if (job.Succeeded() && right)
            continue;
        pairBad = true;
        if (job.ResultFaces().empty() && run.volume > slack)
            ++check.empty;
        if (job.Succeeded())
            ++check.wrongSuccesses;
        std::ostringstream text;
        text.precision(12);
        text << where << ", " << run.name << " of" << Describe(pair) << ": " << (job.Succeeded() ? "" : "failed, ")
             << (closed ? "" : "open, ") << job.ResultFaces().size() << " faces (" << leaning << " leaning), volume "
             << volume << " instead of " << run.volume;
        check.bad.push_back(text.str());
    }
    if (pairBad)
        ++check.badPairs;
}

// Axis-aligned results whose every face keeps its axis plane as well.
Settings InTheirPlanes()
{
    Settings settings;
    settings.facesKeepPlanes = true;
    return settings;
}

void ExpectNoBadCase(const Check& check)
{
    std::string listed;
    for (size_t i = 0; i < check.bad.size() && i < 12; ++i)
        listed += check.bad[i] + "\n";
    EXPECT_EQ(check.wrongSuccesses, 0) << "bad results reported as succeeded";
    EXPECT_TRUE(check.bad.empty()) << check.bad.size() << " of " << check.runs << " results bad (" << check.badPairs
                                   << " pairs, " << check.empty << " empty, " << check.wrongSuccesses
                                   << " of them succeeded), the first:\n"
                                   << listed;
}

// About (1, 2, 3) / |(1, 2, 3)| by 40 degrees.
Turn GeneralTurn()
{
    Turn turn{};
    const double n = std::sqrt(14.0);
    const double u[3] = {1 / n, 2 / n, 3 / n};
    const double angle = 0.6981317007977318;
    const double ca = std::cos(angle);
    const double sa = std::sin(angle);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            turn[i][j] = (1 - ca) * u[i] * u[j] + (i == j ? ca : 0.0);
    }
    turn[0][1] -= sa * u[2];
    turn[0][2] += sa * u[1];
    turn[1][0] += sa * u[2];
    turn[1][2] -= sa * u[0];
    turn[2][0] -= sa * u[1];
    turn[2][1] += sa * u[0];
    return turn;
}

struct StylePair
{
    Style a;
    Style b;
    uint32_t seed;
};

const StylePair kStylePairs[] = {{Style::Grid, Style::Grid, 71u},   {Style::Grid, Style::Fan, 72u},
                                 {Style::Fan, Style::Random, 73u},  {Style::Random, Style::Grid, 74u},
                                 {Style::Mixed, Style::Mixed, 75u}, {Style::Random, Style::Random, 76u}};

std::vector<BoxPair> Pairs(int perStyle)
{
    std::vector<BoxPair> pairs;
    for (const StylePair& style : kStylePairs) {
        Sequence s(style.seed);
        for (int n = 0; n < perStyle; ++n)
            pairs.push_back(MakePair(s, style.a, style.b));
    }
    return pairs;
}

// The offsets of B from A swept, in mm: 1e-7 to 1e-4 apart and as far into each other.
std::vector<double> Offsets()
{
    std::vector<double> offsets;
    for (const double magnitude : {1e-7, 3e-7, 1e-6, 2e-6, 4e-6, 7e-6, 1e-5, 2e-5, 4e-5, 1e-4}) {
        offsets.push_back(magnitude);
        offsets.push_back(-magnitude);
    }
    return offsets;
}

TEST(MeshBooleanTriangulations, BoxesOnAFaceOfOtherTriangulationGiveTheExactVolume)
{
    const std::vector<BoxPair> pairs = Pairs(30);
    Check check;
    for (const BoxPair& pair : pairs)
        RunPair(pair, nullptr, "axis-aligned", 1e-9, check, InTheirPlanes());
    ExpectNoBadCase(check);
}

TEST(MeshBooleanTriangulations, TurnedBoxesOnAFaceOfOtherTriangulationKeepTheirVolumes)
{
    const Turn turn = GeneralTurn();
    const std::vector<BoxPair> pairs = Pairs(15);
    Check check;
    for (const BoxPair& pair : pairs)
        RunPair(pair, &turn, "turned", 1e-5, check);
    ExpectNoBadCase(check);
}

// The smallest case first seen failing: a box of two triangles a face with one of a 3 x 4
// grid of points on it (the points inside that grid lie inside a face of the first box),
// also at a coarse tolerance and without the shortcut for shared faces.
TEST(MeshBooleanTriangulations, GridOnAFaceOfTwoTriangles)
{
    BoxPair pair{};
    pair.axis = 0;
    pair.side = 1;
    pair.a = {{14.5, 10, 5.5}, {23, 15, 10}, {1, 1, 1}, Style::Grid, 1u};
    pair.b = {{23, 10, 8}, {29.5, 11, 8.5}, {1, 3, 2}, Style::Grid, 5467357u};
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
    for (const auto& run : runs)
        RunPair(pair, nullptr, run.name, 1e-9, check, run.settings);
    ExpectNoBadCase(check);
}

// B's face `steps` float steps at the pair's largest coordinate off A's face (into A when
// negative); its far face stays.
BoxPair MovedBySteps(BoxPair pair, int steps)
{
    double magnitude = 0.0;
    for (const BoxSpec* box : {&pair.a, &pair.b}) {
        for (int axis = 0; axis < 3; ++axis)
            magnitude = std::max({magnitude, std::fabs(box->lo[axis]), std::fabs(box->hi[axis])});
    }
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const double step = std::ldexp(1.0, exponent - 24);
    const double shift = (pair.side == 1 ? step : -step) * steps;
    if (pair.side == 1)
        pair.b.lo[pair.axis] = pair.a.hi[pair.axis] + shift;
    else
        pair.b.hi[pair.axis] = pair.a.lo[pair.axis] + shift;
    return pair;
}

// Farther apart than the tolerance (four float steps at the largest coordinate) and
// within twice it, where the search for crossings still pairs the faces: nothing is
// joined, and every result has the exact volume, each face in its plane.
TEST(MeshBooleanTriangulations, BoxesFiveToEightFloatStepsApartGiveTheExactVolume)
{
    const std::vector<BoxPair> pairs = Pairs(6);
    Check check;
    for (int steps = 5; steps <= 8; ++steps) {
        std::ostringstream where;
        where << steps << " float steps apart";
        for (const BoxPair& pair : pairs)
            RunPair(MovedBySteps(pair, steps), nullptr, where.str(), 1e-9, check, InTheirPlanes());
    }
    ExpectNoBadCase(check);
}

// B's face 4 to 12 float steps into A: a sliver from exactly the tolerance to three times
// it, where the search for crossings pairs the faces but no crossing test joins them (the
// results there are made again at the larger tolerance). Every result is closed and has
// the exact volume with each face in its plane, also with many faces on the sliver (grids)
// and without the shortcut for shared faces.
TEST(MeshBooleanTriangulations, SliversFourToTwelveFloatStepsIntoAGiveTheExactVolume)
{
    const std::vector<BoxPair> pairs = Pairs(6);
    Settings tested = InTheirPlanes();
    tested.sharedFaceShortcut = false;
    Check check;
    for (int steps = 4; steps <= 12; ++steps) {
        std::ostringstream where;
        where << steps << " float steps into A";
        for (const BoxPair& pair : pairs)
            RunPair(MovedBySteps(pair, -steps), nullptr, where.str(), 1e-9, check, InTheirPlanes());
        if (steps == 4 || steps == 7) {
            where << ", without the shortcut";
            for (const BoxPair& pair : pairs)
                RunPair(MovedBySteps(pair, -steps), nullptr, where.str(), 1e-9, check, tested);
        }
    }
    ExpectNoBadCase(check);
}

// The first case seen empty: two boxes of the same cross-section, one 7 float steps into
// the other, so that their four side faces overlap in strips that narrow.
TEST(MeshBooleanTriangulations, SlabSevenFloatStepsIntoABoxOfTheSameCrossSection)
{
    BoxPair pair{};
    pair.axis = 2;
    pair.side = 1;
    pair.a = {{11, 12, 8}, {15, 16, 11}, {1, 2, 1}, Style::Random, 3183411u};
    pair.b = {{11, 12, 11}, {15, 16, 16}, {2, 3, 4}, Style::Grid, 4506206u};
    Check check;
    RunPair(MovedBySteps(pair, -7), nullptr, "7 float steps into A", 1e-9, check);
    ExpectNoBadCase(check);
}

// B one float step off A's face, its points over the inside of that face; one of them lies
// on an edge between two of A's triangles in that plane. The faces are joined with B's
// points moved onto A's plane, so A - B leaves A as it is.
TEST(MeshBooleanTriangulations, APointOnAnEdgeInsideAFlatFaceIsJoinedOntoItsPlane)
{
    BoxPair pair{};
    pair.axis = 1;
    pair.side = 0;
    pair.a = {{3, 6, 9.5}, {12, 7, 18.5}, {3, 3, 1}, Style::Grid, 10168840u};
    pair.b = {{9.5, 1, 10}, {10.5, 6, 18}, {1, 4, 2}, Style::Grid, 9932631u};
    pair = MovedBySteps(pair, 1);
    const Mesh a = MeshOf(pair.a, nullptr);
    const Mesh b = MeshOf(pair.b, nullptr);
    MeshBoolean job(kFineTolerance);
    job.SetParameters(BooleanFixtures::Operand(a), BooleanFixtures::Operand(b), 1);
    job.Run(nullptr);
    EXPECT_TRUE(job.Succeeded());
    EXPECT_TRUE(BooleanFixtures::IsClosedSurface(job.ResultFaces()));
    EXPECT_NEAR(BooleanFixtures::InwardVolume(job.ResultVertices(), job.ResultFaces()), Volume(pair.a), 1e-9 * Volume(pair.a));
}

// B's fanned side faces pass 4e-5 mm into A, farther than the tolerance. Near each of
// B's corner edges along the offset a fan's edge passes A's face within the tolerance of
// where the corner edge does: the two crossings are one point, the corner edge's, so that
// B's faces on both sides of that corner keep their planes.
TEST(MeshBooleanTriangulations, ACornerEdgeThroughAFaceKeepsItsCrossingBesideAFanEdge)
{
    BoxPair pair{};
    pair.axis = 1;
    pair.side = 1;
    pair.a = {{2.5, 12.5, 9.5}, {5, 14.5, 12}, {4, 4, 4}, Style::Grid, 9484835u};
    pair.b = {{3.5, 14.5, 10.5}, {4, 22.5, 11}, {2, 2, 2}, Style::Fan, 1682116u};
    Check check;
    RunPair(Moved(pair, -4e-5), nullptr, "4e-5 mm into A", 1e-9, check);
    ExpectNoBadCase(check);
}

// Exactly the tolerance apart, a point of one face is as far from the other's plane as
// from its points and edges: every result is closed and of its exact volume (where a
// result is made again its faces are joined, their crossings in the axis planes).
TEST(MeshBooleanTriangulations, BoxesExactlyTheToleranceApartGiveTheirVolume)
{
    const std::vector<BoxPair> pairs = Pairs(6);
    Check check;
    for (const BoxPair& pair : pairs)
        RunPair(MovedBySteps(pair, 4), nullptr, "4 float steps apart", 1e-9, check);
    ExpectNoBadCase(check);
}

// B moved 1e-7 to 1e-4 mm off A's face or into A, axis-aligned and turned. Every result
// succeeds, closed and of its volume: within 1e-5 of both volumes turned; axis-aligned
// within 1e-9 (crossings within the tolerance of each other are one point, in the axis
// planes of all their faces), where faces closer than the tolerance are joined beyond the
// gap over the contact, and every face keeps its plane: at a corner where the part of A's
// face beside B and the part of B's face beside A meet there is a point in each plane, with
// slivers between them.
TEST(MeshBooleanTriangulations, BoxesAFewFloatStepsApartComeOutClosedWithTheirVolume)
{
    const Turn turn = GeneralTurn();
    const struct
    {
        const char* name;
        const Turn* turn;
        int perStyle;
    } placements[] = {{"axis-aligned", nullptr, 3}, {"turned", &turn, 2}};
    Check check;
    for (const auto& placement : placements) {
        const std::vector<BoxPair> pairs = Pairs(placement.perStyle);
        for (const double offset : Offsets()) {
            std::ostringstream where;
            where << placement.name << ", " << offset << " mm apart";
            // Within the tolerance (about 8e-6 mm at these coordinates) faces are joined.
            const double relative = placement.turn != nullptr ? 1e-5 : 1e-9;
            const Settings settings = placement.turn != nullptr ? Settings() : InTheirPlanes();
            for (const BoxPair& pair : pairs)
                RunPair(Moved(pair, offset), placement.turn, where.str(), relative, check, settings);
        }
    }
    ExpectNoBadCase(check);
}

// Faces joined within the tolerance, at the corners where the part of A's face beside B
// meets the part of B's face beside A: across two crossing edges, where a corner of B lies
// on an edge of A (sides in one plane) next to a point of A moved onto B's face, and where
// B's corners lie exactly the tolerance (four float steps) inside A's face. Each union keeps
// every face in its plane, closed with each edge on two faces, of its volume beyond the gap
// over the contact.
TEST(MeshBooleanTriangulations, WhereJoinedFacesMeetAtACornerEveryFaceKeepsItsPlane)
{
    const struct
    {
        const char* name;
        BoxPair pair;
        double offset;
    } cases[] = {
        {"crossing edges",
         {{{9.5, 4.5, 11}, {16, 7, 15}, {3, 3, 4}, Style::Fan, 10539624u},
          {{11, 7, 13.5}, {18, 8, 14}, {3, 2, 2}, Style::Random, 5491165u},
          1,
          1},
         7e-6},
        {"a corner on an edge",
         {{{0, 10, 7.5}, {3, 14, 13}, {4, 4, 4}, Style::Random, 671319u},
          {{0, 14, 9.5}, {3, 15, 11.5}, {3, 3, 1}, Style::Random, 796345u},
          1,
          1},
         2e-6},
        {"corners of B exactly the tolerance into A's face",
         {{{13.5, 8, 1.5}, {15, 13.5, 5.5}, {4, 1, 1}, Style::Fan, 14584964u},
          {{8, 8, 1.5}, {13.5, 8.5, 4.5}, {1, 2, 1}, Style::Random, 5507523u},
          0,
          0},
         -4e-6},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const BoxPair pair = Moved(test.pair, test.offset);
        const Mesh a = MeshOf(pair.a, nullptr);
        const Mesh b = MeshOf(pair.b, nullptr);
        MeshBoolean job(kFineTolerance);
        job.SetParameters(BooleanFixtures::Operand(a), BooleanFixtures::Operand(b), 0);
        job.Run(nullptr);
        double area = 0.0;
        double gap = 0.0;
        Contact(pair, area, gap);
        EXPECT_TRUE(job.Succeeded());
        EXPECT_TRUE(BooleanFixtures::IsClosedSurface(job.ResultFaces()));
        EXPECT_EQ(BooleanFixtures::EdgesNotOnTwoFaces(job.ResultFaces()), 0);
        EXPECT_EQ(LeaningFaces(job.ResultVertices(), job.ResultFaces()), 0);
        const double volume = BooleanFixtures::InwardVolume(job.ResultVertices(), job.ResultFaces());
        EXPECT_NEAR(volume, ResultVolumes(pair)[0], 1e-9 * (Volume(pair.a) + Volume(pair.b)) + std::fabs(gap) * area);
    }
}

// The sweeps below hold every result that says it succeeded to the kernel's own promise:
// closed, each edge on exactly two faces (none of these pairs meets along an edge only),
// every area triangulated and the volume within the kernel's slack of the exact one.

double SurfaceArea(const Mesh& mesh)
{
    double area = 0.0;
    for (const MeshFace& f : mesh.faces) {
        const Point& a = mesh.vertices[f.vertices[0]].position;
        const Point& b = mesh.vertices[f.vertices[1]].position;
        const Point& c = mesh.vertices[f.vertices[2]].position;
        const double u[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
        const double w[3] = {double(c.x) - a.x, double(c.y) - a.y, double(c.z) - a.z};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    return area;
}

struct StrictCheck
{
    int runs = 0;
    int failed = 0;
    std::vector<std::string> wrong; // said to succeed, but not right
    std::vector<std::string> failedUnions; // where every union must succeed
};

// Union, A - B and B - A of operands that touch without overlapping, so that the union
// has both volumes and each difference its first operand's. A failed union is listed
// when `unionMustSucceed`.
void RunStrict(const Mesh& a, const Mesh& b, const std::string& where, bool unionMustSucceed, StrictCheck& check)
{
    const double va = BooleanFixtures::InwardVolume(a.vertices, a.faces);
    const double vb = BooleanFixtures::InwardVolume(b.vertices, b.faces);
    const double areas = SurfaceArea(a) + SurfaceArea(b);
    const auto runs = BooleanFixtures::UnionAndDifferences(a, b, va + vb, va, vb);
    for (const auto& run : runs) {
        MeshBoolean job(kFineTolerance);
        job.SetParameters(BooleanFixtures::Operand(*run.first), BooleanFixtures::Operand(*run.second), run.operation);
        job.Run(nullptr);
        ++check.runs;
        const double volume = BooleanFixtures::InwardVolume(job.ResultVertices(), job.ResultFaces());
        const bool closed = BooleanFixtures::IsClosedSurface(job.ResultFaces());
        const int notOnTwo = BooleanFixtures::EdgesNotOnTwoFaces(job.ResultFaces());
        // The slack of MeshBoolean::ResultVolumeFits at the job's tolerance.
        const double slack = 4.0 * job.Tolerance() * areas + 1e-9 * (va + vb);
        std::ostringstream text;
        text.precision(12);
        text << where << ", " << run.name << ": " << (closed ? "" : "open, ") << job.ResultFaces().size() << " faces, "
             << notOnTwo << " edges not on two faces, " << job.LostAreas() << " areas lost, volume " << volume
             << " instead of " << run.volume << " (slack " << slack << ")";
        if (!job.Succeeded()) {
            ++check.failed;
            if (unionMustSucceed && run.operation == 0)
                check.failedUnions.push_back(text.str());
            continue;
        }
        if (!closed || notOnTwo != 0 || job.TouchingEdges() != 0 || job.LostAreas() != 0 ||
            !(std::fabs(volume - run.volume) <= slack))
            check.wrong.push_back(text.str());
    }
}

void ExpectNoWrongSuccess(const StrictCheck& check)
{
    const auto first = [](const std::vector<std::string>& cases) {
        std::string listed;
        for (size_t i = 0; i < cases.size() && i < 12; ++i)
            listed += cases[i] + "\n";
        return listed;
    };
    EXPECT_TRUE(check.wrong.empty()) << check.wrong.size() << " of " << check.runs
                                     << " results said to succeed are wrong (" << check.failed
                                     << " failed), the first:\n"
                                     << first(check.wrong);
    EXPECT_TRUE(check.failedUnions.empty()) << check.failedUnions.size() << " unions failed, the first:\n"
                                            << first(check.failedUnions);
}

// A turn by `degrees` about the coordinate axis `axis`.
Turn AboutAxis(int axis, double degrees)
{
    const double angle = degrees * 3.14159265358979323846 / 180.0;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    Turn turn{};
    turn[axis][axis] = 1.0;
    turn[u][u] = std::cos(angle);
    turn[v][v] = std::cos(angle);
    turn[u][v] = -std::sin(angle);
    turn[v][u] = std::sin(angle);
    return turn;
}

// B stands on A's face with B's face exactly in A's plane, turned 0.0001 to 0.1 degree
// either way about that plane's normal through the middle of B's face: the sides of B
// cross A's edges at a hair's angle, near A's corners where both boxes end alike, where
// nearly parallel edges cross within the tolerance. Every union succeeds; no result is
// said to succeed wrongly.
void RunTurnedAboutTheNormal(const BoxPair& pair, double degrees, StrictCheck& check)
{
    const Turn turn = AboutAxis(pair.axis, degrees);
    std::array<double, 3> about{0.0, 0.0, 0.0};
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != pair.axis)
            about[axis] = 0.5 * (pair.b.lo[axis] + pair.b.hi[axis]);
    }
    const Mesh a = MeshOf(pair.a, nullptr);
    const Mesh b = BoxBuilder(pair.b, &turn, about).Build();
    std::ostringstream where;
    where << "B turned by " << degrees << " degrees," << Describe(pair);
    RunStrict(a, b, where.str(), true, check);
}

TEST(MeshBooleanTriangulations, BoxesOnAFaceTurnedByAHairAboutItsNormal)
{
    const std::vector<BoxPair> pairs = Pairs(3);
    StrictCheck check;
    for (const double degrees : {1e-4, 3e-4, 1e-3, 2e-3, 4e-3, 7e-3, 1e-2, 3e-2, 1e-1}) {
        for (const double sign : {1.0, -1.0}) {
            for (const BoxPair& pair : pairs)
                RunTurnedAboutTheNormal(pair, sign * degrees, check);
        }
    }
    ExpectNoWrongSuccess(check);
}

// Pairs of a wider sweep where a corner of the turned box, or a point of its outline,
// lies inside the other's face a whole number of float steps from its edge that is exactly
// the tolerance: off the edge (whose test is strict), it is in the face, which is cut along
// the turned outline there. Left out, the face's cut pieces outside the shared area were
// joined to it and dropped with it, leaving the union open.
TEST(MeshBooleanTriangulations, AnOutlineExactlyTheToleranceInsideAFaceCutsIt)
{
    const BoxPair underA{{{12.5, 12, 11.5}, {15, 16, 17}, {2, 4, 1}, Style::Grid, 8643574u},
                         {{12.5, 13.5, 8.5}, {15, 16, 11.5}, {1, 3, 1}, Style::Fan, 11509861u},
                         2,
                         0};
    const BoxPair besideA{{{10.5, 4.5, 4}, {13, 5.5, 7}, {3, 2, 1}, Style::Mixed, 13425174u},
                          {{5.5, 1, 4}, {10.5, 5.5, 7}, {4, 3, 4}, Style::Mixed, 10523919u},
                          0,
                          0};
    const std::pair<const BoxPair*, double> cases[] = {{&underA, 1e-3}, {&underA, -1e-3}, {&besideA, -3e-4}};
    StrictCheck check;
    for (const auto& c : cases)
        RunTurnedAboutTheNormal(*c.first, c.second, check);
    EXPECT_EQ(check.failed, 0);
    ExpectNoWrongSuccess(check);
}

// B on A's face, each side of B that lies in a side plane of A moved `offset` mm from it:
// into B (inside A's outline) or out over A's edge. Pairs with no such side get one.
BoxPair WithSidesOff(BoxPair pair, double offset, bool inside)
{
    const int first = (pair.axis + 1) % 3;
    bool flush = false;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != pair.axis)
            flush = flush || pair.b.lo[axis] == pair.a.lo[axis] || pair.b.hi[axis] == pair.a.hi[axis];
    }
    if (!flush) {
        if (pair.b.hi[first] > pair.a.lo[first])
            pair.b.lo[first] = pair.a.lo[first];
        else
            pair.b.hi[first] = pair.a.hi[first];
    }
    const double d = inside ? offset : -offset;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis == pair.axis)
            continue;
        const bool low = pair.b.lo[axis] == pair.a.lo[axis];
        const bool high = pair.b.hi[axis] == pair.a.hi[axis];
        if (low)
            pair.b.lo[axis] += d;
        if (high)
            pair.b.hi[axis] -= d;
    }
    return pair;
}

// B on A's face, its sides 1e-7 to 1e-4 mm from A's side planes, inside and overhanging:
// near and a few times the tolerance the faces of the two sides are joined or kept
// apart; either way no result is said to succeed wrongly.
TEST(MeshBooleanTriangulations, BoxesOnAFaceWithSidesNearTheOthersSidePlanes)
{
    const std::vector<BoxPair> pairs = Pairs(3);
    StrictCheck check;
    for (const double offset : {1e-7, 1e-6, 3e-6, 6e-6, 8e-6, 1e-5, 1.5e-5, 2e-5, 3e-5, 1e-4}) {
        for (const bool inside : {true, false}) {
            for (const BoxPair& pair : pairs) {
                const BoxPair moved = WithSidesOff(pair, offset, inside);
                std::ostringstream where;
                where << "sides " << offset << " mm " << (inside ? "inside" : "overhanging") << "," << Describe(moved);
                RunStrict(MeshOf(moved.a, nullptr), MeshOf(moved.b, nullptr), where.str(), false, check);
            }
        }
    }
    ExpectNoWrongSuccess(check);
}

} // namespace
