// Hole filling: borders and outlines, clean-up of ragged borders, the
// advancing front on round holes and the whole run with three picked faces.
#include "meshfixtures.h"
#include "meshkernels/edgecheck.h"
#include "meshkernels/meshholefilling.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using namespace Vreo::Geometry::MeshKernels;
using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Math::Plane;
using Vreo::Math::Point;

constexpr double kPi = 3.14159265358979323846;

// A flat ring in z = 0 between radius inner and outer, normals +z; the inner
// circle is the hole.
Mesh Annulus(int segments, float inner, float outer)
{
    Mesh mesh;
    for (int i = 0; i < segments; ++i) {
        const double a = 2.0 * kPi * i / segments;
        mesh.AddVertex(Point(static_cast<float>(inner * std::cos(a)), static_cast<float>(inner * std::sin(a)), 0));
        mesh.AddVertex(Point(static_cast<float>(outer * std::cos(a)), static_cast<float>(outer * std::sin(a)), 0));
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = 2 * i;
        const uint32_t b = 2 * i + 1;
        const uint32_t c = 2 * ((i + 1) % segments);
        const uint32_t d = 2 * ((i + 1) % segments) + 1;
        mesh.AddFace(a, b, d);
        mesh.AddFace(a, d, c);
    }
    return mesh;
}

// A UV sphere of the radius without its cap above z = height: the cut is a
// ring of `segments` edges.
Mesh CutSphere(int segments, int rings, float radius, float height)
{
    Mesh mesh;
    const double top = std::acos(height / radius);
    for (int r = 0; r <= rings; ++r) {
        const double polar = top + (kPi - top) * r / (rings + 1);
        for (int i = 0; i < segments; ++i) {
            const double a = 2.0 * kPi * i / segments;
            mesh.AddVertex(Point(static_cast<float>(radius * std::sin(polar) * std::cos(a)),
                                 static_cast<float>(radius * std::sin(polar) * std::sin(a)),
                                 static_cast<float>(radius * std::cos(polar))));
        }
    }
    const uint32_t pole = mesh.AddVertex(Point(0, 0, -radius));
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = r * segments + i;
            const uint32_t b = r * segments + (i + 1) % segments;
            const uint32_t c = (r + 1) * segments + i;
            const uint32_t d = (r + 1) * segments + (i + 1) % segments;
            // Outward normals.
            mesh.AddFace(a, c, d);
            mesh.AddFace(a, d, b);
        }
    }
    for (int i = 0; i < segments; ++i)
        mesh.AddFace(rings * segments + i, pole, rings * segments + (i + 1) % segments);
    return mesh;
}

struct Filler
{
    Mesh mesh;
    mutable MeshHoleFilling job;
    std::vector<HoleBorderEdge> border;
    std::vector<ClosedShape> shapes;

    Filler(const Mesh& m, const Point& n) : mesh(m)
    {
        job.SetSource(mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
        job.LoadSource();
        Plane plane;
        plane.Set(Point(), n);
        job.SetPickedPlane(plane);
        job.InitConnections();
        job.BuildConnections();
        job.FindSingleEdges(border);
        job.FindClosedShapes(border, shapes);
    }

    std::vector<MeshFace> LiveFaces(bool addedOnly = false) const
    {
        std::vector<MeshFace> faces;
        for (size_t f = addedOnly ? mesh.faces.size() : 0; f < job.Faces().size(); ++f) {
            const BooleanFace& face = const_cast<MeshHoleFilling&>(job).Faces()[f];
            if (!face.removed && face.faceClass == 10)
                faces.push_back(face.face);
        }
        return faces;
    }
    Point V(uint32_t v) const { return const_cast<MeshHoleFilling&>(job).Vertices()[v].vertex.position; }
    double Area(const std::vector<MeshFace>& faces) const
    {
        double area = 0.0;
        for (const MeshFace& f : faces)
            area += 0.5 * (V(f.vertices[1]) - V(f.vertices[0])).Cross(V(f.vertices[2]) - V(f.vertices[0])).Length();
        return area;
    }
    // The first pass on the largest outline with the given picks: the picked
    // plane through them, fill direction d. The edges of the live faces that do
    // not have two faces (both directions), and the flipped ones.
    std::vector<EdgeCounter> PatchRim(const Point& c1, const Point& c2, const Point& c3, const Point& d,
                                      std::vector<EdgeCounter>& misoriented)
    {
        Plane picked;
        picked.SetFromPoints(c1, c2, c3);
        job.SetPickedPlane(picked);
        job.SetFillDirection(d);
        job.SetRimEnds(c1, c2);
        job.FillClosedShapes(shapes, 1);
        const std::vector<MeshFace> faces = LiveFaces();
        std::vector<EdgeCounter> bad;
        FindBadEdges(faces.data(), static_cast<uint32_t>(faces.size()), bad, &misoriented);
        return bad;
    }
    // Edges used by one face only (each direction counted apart).
    size_t OpenEdges(const std::vector<MeshFace>& faces, std::vector<EdgeCounter>* misoriented = nullptr) const
    {
        std::vector<EdgeCounter> bad;
        FindBadEdges(faces.data(), static_cast<uint32_t>(faces.size()), bad, misoriented);
        return bad.size();
    }
};

TEST(HoleFillingOutlines, BorderEdgesFollowTheLiveFaces)
{
    TestSupport::LogCapture log;
    Filler watertight(MeshFixtures::Cube(), Point(0, 0, 1));
    EXPECT_TRUE(watertight.shapes.empty());
    EXPECT_EQ(log.Count("Found single edges 0"), 1);

    Filler ring(Annulus(12, 2, 4), Point(1, 0, 0));
    ASSERT_EQ(ring.shapes.size(), 2u);
    EXPECT_EQ(ring.shapes[0].size(), 12u);
    EXPECT_EQ(ring.shapes[1].size(), 12u);
    for (const ClosedShape& shape : ring.shapes) {
        for (auto it = shape.begin(); it != shape.end(); ++it) {
            auto next = std::next(it) == shape.end() ? shape.begin() : std::next(it);
            EXPECT_EQ(it->end, next->start);
        }
    }
    // A removed face leaves its live neighbour's edge on the border, in that face's direction.
    ring.job.Faces()[1].removed = 1; // face (0, 3, 2)
    std::vector<HoleBorderEdge> border;
    ring.job.FindSingleEdges(border);
    bool found = false;
    for (const HoleBorderEdge& e : border)
        found = found || (e.start == 3 && e.end == 0 && e.face == 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(border.size(), 25u); // lost 2 -> 0, gained 3 -> 0 and 2 -> 3
}

TEST(HoleFillingOutlines, AngleValueOrdersSharpStraightAndReflexCorners)
{
    Mesh mesh;
    // Three faces with normal +z whose border runs a -> b -> c.
    mesh.AddVertex(Point(0, 0, 0));  // a
    mesh.AddVertex(Point(1, 0, 0));  // b
    mesh.AddVertex(Point(0, -1, 0)); // sharp c, on the hole's side
    mesh.AddVertex(Point(2, 0, 0));  // straight c
    mesh.AddVertex(Point(2, 1, 0));  // reflex-side helper
    mesh.AddFace(0, 1, 4);
    Filler f(mesh, Point(1, 0, 0));
    const HoleBorderEdge n{0, 1, 0, 0};
    EXPECT_NEAR(f.job.GetAngleValue(n, {1, 2, 0, 0}), std::cos(kPi / 4), 1e-5);
    EXPECT_NEAR(f.job.GetAngleValue(n, {1, 3, 0, 0}), -1.0, 1e-5);
    // c on the face's side of the edge: the corner is reflex.
    mesh.vertices[2].position = Point(0, 1, 0);
    Filler g(mesh, Point(1, 0, 0));
    EXPECT_LT(g.job.GetAngleValue(n, {1, 2, 0, 0}), -1.0);
}

TEST(HoleFillingFront, RoundHoleInAPlateWithNInItsPlane)
{
    const float radius = 5.0f;
    Filler f(Annulus(240, radius, 9.0f), Point(1, 0, 0));
    ASSERT_EQ(f.shapes.size(), 2u);
    ClosedShape& hole = f.shapes[0].size() == 240 && f.job.Vertices()[f.shapes[0].front().start].vertex.position.Length() < 6 ? f.shapes[0] : f.shapes[1];
    ASSERT_LT(f.V(static_cast<uint32_t>(hole.front().start)).Length(), 6.0f);
    EXPECT_TRUE(f.job.FillEdgesClosedShape(hole));
    const std::vector<MeshFace> all = f.LiveFaces();
    const std::vector<MeshFace> fill = f.LiveFaces(true);
    ASSERT_FALSE(fill.empty());
    std::vector<EdgeCounter> misoriented;
    // Only the outer rim stays open: 240 edges, each counted in both directions.
    EXPECT_EQ(f.OpenEdges(all, &misoriented), 480u);
    EXPECT_TRUE(misoriented.empty());
    // Flat, facing the plate's way, and covering the disc once.
    for (const MeshFace& face : fill) {
        const Point n = (f.V(face.vertices[1]) - f.V(face.vertices[0])).Cross(f.V(face.vertices[2]) - f.V(face.vertices[0]));
        EXPECT_GT(n.z, 0.0f);
        EXPECT_NEAR(f.V(face.vertices[0]).z, 0.0f, 1e-5f);
    }
    const double polygonArea = 0.5 * 240 * radius * radius * std::sin(2 * kPi / 240);
    EXPECT_NEAR(f.Area(fill), polygonArea, 0.01 * polygonArea);
}

TEST(HoleFillingFront, SphereCutNearItsTopWithNInTheCutPlane)
{
    Filler f(CutSphere(40, 30, 10.0f, 9.5f), Point(1, 0, 0));
    ASSERT_EQ(f.shapes.size(), 1u);
    ASSERT_EQ(f.shapes[0].size(), 40u);
    EXPECT_TRUE(f.job.FillEdgesClosedShape(f.shapes[0]));
    std::vector<EdgeCounter> misoriented;
    EXPECT_EQ(f.OpenEdges(f.LiveFaces(), &misoriented), 0u);
    EXPECT_TRUE(misoriented.empty());
    const double disc = kPi * (100.0 - 9.5 * 9.5);
    EXPECT_NEAR(f.Area(f.LiveFaces(true)), disc, 0.1 * disc);
}

TEST(HoleFillingFront, SphereCutNearItsTopWithNAlongTheAxis)
{
    TestSupport::LogCapture log;
    Filler f(CutSphere(40, 30, 10.0f, 9.5f), Point(0, 0, 1));
    ASSERT_EQ(f.shapes.size(), 1u);
    ASSERT_EQ(f.shapes[0].size(), 40u);
    f.job.FillClosedShapes(f.shapes, 2);
    // The front climbs along the axis until every corner would cross the cap
    // plane 10 above the ring, and the ring is reported open.
    EXPECT_EQ(f.job.OpenOutlines(), 1);
    EXPECT_FALSE(f.job.Succeeded());
    EXPECT_EQ(log.Count("Hole outline left open with"), 1);
    EXPECT_GT(log.Count("Open edge "), 2);
    EXPECT_NEAR(f.job.CapPlane().GetSignedDistance(Point(0, 0, 19.5f)), 0.0, 1e-5);
    float top = 0.0f;
    for (size_t v = f.mesh.vertices.size(); v < f.job.Vertices().size(); ++v) {
        EXPECT_LT(f.job.CapPlane().GetSignedDistance(f.job.Vertices()[v].vertex.position), 0.0);
        top = std::max(top, f.job.Vertices()[v].vertex.position.z);
    }
    EXPECT_GT(top, 19.0f);
    std::vector<EdgeCounter> misoriented;
    f.OpenEdges(f.LiveFaces(), &misoriented);
    EXPECT_TRUE(misoriented.empty());
}

// The rim patch on a curved surface: the ring of a sphere cut at 9.5 is cut
// at the two picked ends, one half is closed by the path above it and joined
// to the patch, and the patch grows from the ring along the fill direction;
// either pick order patches a half.
TEST(HoleFillingSurface, SphereCutRingPatchedAboveOneHalf)
{
    const Mesh sphere = CutSphere(40, 30, 10.0f, 9.5f);
    const float ring = std::sqrt(100.0f - 9.5f * 9.5f);
    for (const float first : {-ring, ring}) {
        SCOPED_TRACE(first);
        TestSupport::LogCapture log;
        Filler f(sphere, Point(0, 0, 1));
        ASSERT_EQ(f.shapes.size(), 1u);
        ASSERT_EQ(f.shapes[0].size(), 40u);
        std::vector<EdgeCounter> misoriented;
        const std::vector<EdgeCounter> bad =
            f.PatchRim(Point(first, 0, 9.4f), Point(-first, 0, 9.4f), Point(0, 0, -10.0f), Point(0, 0, 1), misoriented);
        EXPECT_EQ(log.Count("Connect shapes finished"), 1);
        EXPECT_TRUE(misoriented.empty());
        // Open ring edges (between the first 40 vertices) by the half they lie in.
        int openAbove = 0;
        int openBelow = 0;
        for (const EdgeCounter& e : bad) {
            if (e.first >= 40 || e.second >= 40 || e.first > e.second)
                continue;
            const float y = sphere.vertices[e.first].position.y + sphere.vertices[e.second].position.y;
            ++(y > 0.0f ? openAbove : openBelow);
        }
        // One half waits for the front; the other is joined but for a few
        // edges where the stitching ends.
        EXPECT_EQ(std::max(openAbove, openBelow), 20);
        EXPECT_LE(std::min(openAbove, openBelow), 4);
        float top = 0.0f;
        for (const MeshFace& face : f.LiveFaces(true))
            for (uint32_t v : face.vertices)
                top = std::max(top, f.V(v).z);
        EXPECT_GT(top, 9.5f + 20.0f);
    }
}

TEST(HoleFillingFront, NAlongTheAxisStopsAtTheCapAndReportsTheOutline)
{
    TestSupport::LogCapture log;
    Filler f(Annulus(200, 20.0f, 24.0f), Point(0, 0, 1));
    std::vector<ClosedShape> inner;
    for (ClosedShape& s : f.shapes) {
        if (f.V(static_cast<uint32_t>(s.front().start)).Length() < 21.0f)
            inner.push_back(s);
    }
    ASSERT_EQ(inner.size(), 1u);
    f.job.FillClosedShapes(inner, 2);
    EXPECT_EQ(f.job.OpenOutlines(), 1);
    EXPECT_FALSE(f.job.Succeeded());
    EXPECT_EQ(log.Count("Hole outline left open with"), 1);
    EXPECT_GT(log.Count("Open edge "), 2);
    // No vertex reached the cap plane 10 above the outline.
    for (size_t v = f.mesh.vertices.size(); v < f.job.Vertices().size(); ++v)
        EXPECT_LT(f.job.CapPlane().GetSignedDistance(f.job.Vertices()[v].vertex.position), 0.0);
    EXPECT_NEAR(f.job.CapPlane().GetSignedDistance(Point(0, 0, 10)), 0.0, 1e-6);
}

TEST(HoleFillingFront, SmallTriangleClosesWithOneFaceAndEqualOutlinesAreBothFilled)
{
    // A plate with two equal triangular holes (sides 0.3) and one larger one.
    Mesh mesh;
    const auto hole = [&](float x, float y, float s) {
        // Ring of three outer and three inner vertices around (x, y).
        const uint32_t o0 = mesh.AddVertex(Point(x - 2 * s, y - 2 * s, 0));
        const uint32_t o1 = mesh.AddVertex(Point(x + 2 * s, y - 2 * s, 0));
        const uint32_t o2 = mesh.AddVertex(Point(x, y + 2 * s, 0));
        const uint32_t i0 = mesh.AddVertex(Point(x - s / 2, y - s / 3, 0));
        const uint32_t i1 = mesh.AddVertex(Point(x + s / 2, y - s / 3, 0));
        const uint32_t i2 = mesh.AddVertex(Point(x, y + s / 2, 0));
        mesh.AddFace(o0, o1, i1);
        mesh.AddFace(o0, i1, i0);
        mesh.AddFace(o1, o2, i2);
        mesh.AddFace(o1, i2, i1);
        mesh.AddFace(o2, o0, i0);
        mesh.AddFace(o2, i0, i2);
    };
    hole(0, 0, 0.3f);
    hole(5, 0, 0.3f);
    Filler f(mesh, Point(1, 0, 0));
    // Each ring has an outer (3 edges) and an inner outline (3 edges).
    ASSERT_EQ(f.shapes.size(), 4u);
    std::vector<ClosedShape> inner;
    for (ClosedShape& s : f.shapes) {
        const Point p = f.V(static_cast<uint32_t>(s.front().start));
        if (std::fabs(p.y) < 0.2f)
            inner.push_back(s);
    }
    ASSERT_EQ(inner.size(), 2u);
    const size_t before = f.job.Faces().size();
    f.job.FillClosedShapes(inner, 2);
    EXPECT_EQ(f.job.Faces().size(), before + 2);
    EXPECT_EQ(f.job.OpenOutlines(), 0);
}

TEST(HoleFillingCleanUp, SmallEdgesSharpFacesAndErosionWithExactCounts)
{
    TestSupport::LogCapture log;
    // A strip of plate: one border edge of 0.005, one border face folded up by 90 degrees.
    Mesh mesh;
    for (int i = 0; i <= 6; ++i) {
        mesh.AddVertex(Point(static_cast<float>(i), 0, 0));
        mesh.AddVertex(Point(static_cast<float>(i), 1, 0));
    }
    for (int i = 0; i < 6; ++i) {
        mesh.AddFace(2 * i, 2 * i + 2, 2 * i + 3);
        mesh.AddFace(2 * i, 2 * i + 3, 2 * i + 1);
    }
    // A tiny face on the border below vertex 0: its border edge 0 -> tip is 0.005 long.
    const uint32_t tip = mesh.AddVertex(Point(0.005f, -0.001f, 0));
    mesh.AddFace(0, tip, 2);
    // A face standing up on the far end.
    const uint32_t up = mesh.AddVertex(Point(6.0f, 0.5f, 1.0f));
    mesh.AddFace(12, up, 13);
    Filler f(mesh, Point(1, 0, 0));
    f.job.RemoveSmallEdges();
    EXPECT_EQ(log.Count("Removed 1 small edges and faces"), 1);
    EXPECT_TRUE(f.job.Faces()[12].removed);
    f.job.RemoveSharpFaces();
    EXPECT_EQ(log.Count("Removed 1 sharp faces"), 1);
    // The first border face found folded against a neighbour is the flat one
    // beside the standing face (vertex 10 comes first); the standing face then
    // has no live neighbour across its sides and stays.
    EXPECT_TRUE(f.job.Faces()[10].removed);
    EXPECT_FALSE(f.job.Faces()[13].removed);
    int live = 0;
    for (const BooleanFace& face : f.job.Faces())
        live += face.removed ? 0 : 1;
    EXPECT_EQ(live, 12);

    // Erosion: every face of the unit-wide strip has its corners on the border.
    std::vector<HoleBorderEdge> border;
    f.job.FindSingleEdges(border);
    f.job.RemoveBorderFaces(border, 0.5);
    live = 0;
    for (const BooleanFace& face : f.job.Faces())
        live += face.removed ? 0 : 1;
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(border.empty());
}

TEST(HoleFillingCleanUp, SmoothingMovesFlaggedVerticesToTheMeanOfTheirFaces)
{
    Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(3, 0, 0));
    mesh.AddVertex(Point(0, 3, 0));
    mesh.AddVertex(Point(3, 3, 3));
    mesh.AddFace(0, 1, 2);
    mesh.AddFace(1, 3, 2);
    Filler f(mesh, Point(1, 0, 0));
    f.job.Vertices()[3].used = 1;
    f.job.SmoothVertices(1);
    EXPECT_EQ(f.V(0), Point(0, 0, 0));
    // Vertex 3 is in one face: the mean of its corners.
    EXPECT_EQ(f.V(3), Point(2, 2, 1));
}

// An open box of unit cells, corners shared: the rim at z = nz is the one outline.
Mesh Trough(int nx, int ny, int nz)
{
    Mesh mesh;
    std::map<std::tuple<int, int, int>, uint32_t> corners;
    const auto vertex = [&](int x, int y, int z) {
        const auto key = std::make_tuple(x, y, z);
        const auto found = corners.find(key);
        if (found != corners.end())
            return found->second;
        const uint32_t v = mesh.AddVertex(Point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
        corners[key] = v;
        return v;
    };
    // A unit square from o spanned by u and v, facing u x v.
    const auto quad = [&](int ox, int oy, int oz, const int u[3], const int v[3]) {
        const uint32_t a = vertex(ox, oy, oz);
        const uint32_t b = vertex(ox + u[0], oy + u[1], oz + u[2]);
        const uint32_t c = vertex(ox + u[0] + v[0], oy + u[1] + v[1], oz + u[2] + v[2]);
        const uint32_t d = vertex(ox + v[0], oy + v[1], oz + v[2]);
        mesh.AddFace(a, b, c);
        mesh.AddFace(a, c, d);
    };
    const int x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            quad(i, j, 0, y, x); // floor, facing -z
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            quad(i, 0, k, x, z);  // facing -y
            quad(i, ny, k, z, x); // facing +y
        }
    for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k) {
            quad(0, j, k, z, y);  // facing -x
            quad(nx, j, k, y, z); // facing +x
        }
    return mesh;
}

// The source face whose centroid is nearest to p.
int FaceNear(const Mesh& mesh, const Point& p)
{
    int best = 0;
    float bestDistance = 1e9f;
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f) {
        Point centre;
        for (uint32_t v : mesh.faces[f].vertices)
            centre += mesh.vertices[v].position * (1.0f / 3.0f);
        if ((centre - p).Length() < bestDistance) {
            bestDistance = (centre - p).Length();
            best = static_cast<int>(f);
        }
    }
    return best;
}

// Picks near the two ends of one long side of a trough's rim and one on the
// floor: the patch is joined to that side of the rim whichever way round the
// two ends were picked (the picked plane's normal turns with the order).
TEST(HoleFillingSurface, RimPatchJoinsThePickedSideForEitherPickOrder)
{
    const Mesh trough = Trough(8, 4, 3);
    const auto centroid = [&trough](int face) {
        Point c;
        for (uint32_t v : trough.faces[static_cast<size_t>(face)].vertices)
            c += trough.vertices[v].position * 0.33333334f;
        return c;
    };
    struct Case
    {
        Point first;
        Point second;
        float side; // y of the picked long side
    };
    const Case cases[] = {
        {Point(0.3f, 4, 2.6f), Point(7.7f, 4, 2.6f), 4},
        {Point(7.7f, 4, 2.6f), Point(0.3f, 4, 2.6f), 4},
        {Point(0.3f, 0, 2.6f), Point(7.7f, 0, 2.6f), 0},
        {Point(7.7f, 0, 2.6f), Point(0.3f, 0, 2.6f), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.x << " -> " << c.second.x << " on y = " << c.side);
        TestSupport::LogCapture log;
        Filler f(trough, Point(0, 0, 1));
        const Point c1 = centroid(FaceNear(trough, c.first));
        const Point c2 = centroid(FaceNear(trough, c.second));
        const Point c3 = centroid(FaceNear(trough, Point(4, 2, 0)));
        Point d = (c1 + c2) * 0.5f - c3;
        d.Normalize();
        // The first pass's clean-up cuts the trough's square corners off the rim.
        f.job.RemoveSmallEdges();
        f.job.RemoveSharpFaces();
        f.shapes.clear();
        f.job.FindSingleEdges(f.border);
        f.job.FindClosedShapes(f.border, f.shapes);
        ASSERT_EQ(f.shapes.size(), 1u);
        std::vector<EdgeCounter> misoriented;
        const std::vector<EdgeCounter> bad = f.PatchRim(c1, c2, c3, d, misoriented);
        EXPECT_EQ(log.Count("Connect shapes finished"), 1);
        EXPECT_EQ(log.Count("Can not fully fill"), 0);
        EXPECT_TRUE(misoriented.empty());
        // The picked side is joined, but for at most the edge at the square
        // corner where the stitching ends; the other side waits for the front.
        int openOnSide = 0;
        int openOpposite = 0;
        for (const EdgeCounter& e : bad) {
            if (e.first >= trough.VertexCount() || e.second >= trough.VertexCount())
                continue;
            const Point a = trough.vertices[e.first].position;
            const Point b = trough.vertices[e.second].position;
            if (a.z == 3 && b.z == 3 && a.y == b.y)
                ++(a.y == c.side ? openOnSide : openOpposite);
        }
        EXPECT_LE(openOnSide, 2); // each edge counted both ways
        EXPECT_GE(openOpposite, 14);
        // The patch rises above the rim along the fill direction.
        float top = 0.0f;
        for (const MeshFace& face : f.LiveFaces(true))
            for (uint32_t v : face.vertices)
                top = std::max(top, f.V(v).z);
        EXPECT_GT(top, 20.0f);
    }
}

TEST(HoleFillingRun, MarksAndWatertightSources)
{
    const Mesh cube = MeshFixtures::Cube();
    {
        MeshHoleFilling job;
        job.SetSource(cube.vertices.data(), cube.VertexCount(), cube.faces.data(), cube.FaceCount());
        job.SetFaceMarks(0, 1, -1);
        TestSupport::RecordingProgress progress;
        job.Run(&progress);
        EXPECT_FALSE(job.HasResult());
        EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{0, 1}}));
        EXPECT_EQ(progress.values.back(), 1);
    }
    {
        TestSupport::LogCapture log;
        MeshHoleFilling job;
        job.SetSource(cube.vertices.data(), cube.VertexCount(), cube.faces.data(), cube.FaceCount());
        job.SetFaceMarks(0, 1, 12);
        job.Run(nullptr);
        EXPECT_FALSE(job.HasResult());
        EXPECT_EQ(log.Count("face mark 12 outside the 12 faces"), 1);
    }
    {
        MeshHoleFilling job;
        job.SetSource(cube.vertices.data(), cube.VertexCount(), cube.faces.data(), cube.FaceCount());
        job.SetFaceMarks(0, 5, 9);
        job.Run(nullptr);
        ASSERT_TRUE(job.HasResult());
        EXPECT_TRUE(job.Succeeded());
        ASSERT_EQ(job.ResultFaces().size(), 12u);
        for (size_t v = 0; v < cube.vertices.size(); ++v)
            EXPECT_EQ(job.ResultVertices()[v].position, cube.vertices[v].position);
    }
}

} // namespace
