// Segment area on a 1M-face jaw with a polygon of 20 points, beside Eigen's
// product of the N x 4 vertex matrix with the 4 x 20 plane matrix (the plane
// tests alone) in the same run; region painting beside a nanoflann ball search;
// the automatic tooth measurements beside a plain loop of their plane tests.
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/automatictoothmeasurements.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/segmentarea.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <algorithm>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Vreo::Math::Point;

// Corners of the polygon, 18 degrees apart.
constexpr int kPoints = 20;

// Bare arrays with their counts beside them, since a unique_ptr to an array doesn't carry its
// length. The planes are kept here too, so both benchmarks that read this jaw test the same ones.
struct Jaw
{
    std::unique_ptr<Vreo::Geometry::MeshVertex[]> vertices;
    std::unique_ptr<Vreo::Geometry::MeshFace[]> faces;
    uint32_t vertexCount = 0;
    uint32_t faceCount = 0;
    std::vector<Vreo::Math::Plane> planes;
};

// A 1M-face sphere of radius 25 mm and the 20-point polygon round its cap.
const Jaw& TheJaw()
{
    // The lambda runs once, on the first call. Callers fetch the jaw before their timed loop, so
    // making the sphere isn't counted.
    static const Jaw jaw = [] {
        Jaw j;
        // A 708 x 708 grid has 501,264 points, and two triangles per cell make just over 1M faces.
        const MeshFixtures::Mesh mesh = MeshFixtures::UvSphere(708, 708, 25.0f, Point());
        j.vertexCount = static_cast<uint32_t>(mesh.VertexCount());
        j.faceCount = static_cast<uint32_t>(mesh.FaceCount());
        j.vertices.reset(new Vreo::Geometry::MeshVertex[j.vertexCount]);
        j.faces.reset(new Vreo::Geometry::MeshFace[j.faceCount]);
        for (uint32_t i = 0; i < j.vertexCount; ++i)
            j.vertices[i].position = mesh.vertices[i].position;
        for (uint32_t f = 0; f < j.faceCount; ++f)
            for (int k = 0; k < 3; ++k)
                j.faces[f].vertices[k] = mesh.faces[f].vertices[k];
        std::vector<Point> polygon;
        for (int i = 0; i < kPoints; ++i) {
            const double a = 2.0 * 3.141592653589793 * i / kPoints;
            // The corners lie on the sphere itself: sqrt(15 * 15 + 20 * 20) = 25. For i = 5 the
            // angle is a quarter turn and the corner is (0, 15, 20).
            polygon.push_back(Point(static_cast<float>(15.0 * std::cos(a)), static_cast<float>(15.0 * std::sin(a)), 20.0f));
        }
        j.planes = Vreo::Measurements::SegmentAreaMeasurement::PolygonPlanes(polygon);
        return j;
    }();
    return jaw;
}

void BM_SegmentArea(benchmark::State& state)
{
    const Jaw& jaw = TheJaw();
    for (auto _ : state) {
        const float area = Vreo::Geometry::EnclosedFaceArea(jaw.planes, jaw.vertices.get(), jaw.vertexCount,
                                                            jaw.faces.get(), jaw.faceCount);
        // Keeps the compiler from dropping the call, as nothing else reads the area.
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_SegmentArea)->Unit(benchmark::kMillisecond);

// Only the product is timed: both operands are filled and the result matrix is allocated before
// the loop. It gives the signed plane values but sums no areas, so it covers less work than the
// segment area.
void BM_EigenPlaneProduct(benchmark::State& state)
{
    const Jaw& jaw = TheJaw();
    Eigen::MatrixXf vertices(jaw.vertexCount, 4);
    for (uint32_t i = 0; i < jaw.vertexCount; ++i) {
        const Point& p = jaw.vertices[i].position;
        // The fourth column of ones multiplies d, so a row times a plane's column gives a * x + b
        // * y + c * z + d.
        vertices.row(i) << p.x, p.y, p.z, 1.0f;
    }
    Eigen::MatrixXf planes(4, static_cast<Eigen::Index>(jaw.planes.size()));
    for (size_t k = 0; k < jaw.planes.size(); ++k)
        planes.col(static_cast<Eigen::Index>(k)) << static_cast<float>(jaw.planes[k].a),
            static_cast<float>(jaw.planes[k].b), static_cast<float>(jaw.planes[k].c),
            static_cast<float>(jaw.planes[k].d);
    Eigen::MatrixXf distances(jaw.vertexCount, static_cast<Eigen::Index>(jaw.planes.size()));
    for (auto _ : state) {
        // Without noalias Eigen would evaluate the product into a temporary and then copy it. It
        // is valid here because the result shares no memory with either operand.
        distances.noalias() = vertices * planes;
        benchmark::DoNotOptimize(distances.data());
    }
}
BENCHMARK(BM_EigenPlaneProduct)->Unit(benchmark::kMillisecond);

} // namespace

// ---- Region painting: one mouse step of a 1.5 mm brush on a 1M-face jaw,
// beside nanoflann's radius search of that ball (tree built beforehand). ----

namespace {

struct PaintedJaw
{
    Vreo::Geometry::Geometry document{nullptr};
    Vreo::Geometry::GeometryObject* object = nullptr;
};

// Made with new and kept until the process ends, so its destructor doesn't run among those of the
// statics. The painting step changes the document, while the ball search only reads the object's
// vertices.
PaintedJaw& ThePaintedJaw()
{
    static PaintedJaw* jaw = [] {
        auto* j = new PaintedJaw;
        const MeshFixtures::Mesh mesh = MeshFixtures::UvSphere(708, 708, 25.0f, Point());
        j->object = new Vreo::Geometry::GeometryObject(&j->document, false);
        j->object->SetTypeCode(0x20001);
        j->object->CreateVertices(mesh.VertexCount());
        j->object->CreateFaces(mesh.FaceCount());
        // CreateVertices and CreateFaces must come before the copies, which write straight into
        // the object's arrays.
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), j->object->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), j->object->faces.get());
        j->document.objects.push_back(j->object);
        j->document.parameters.interactionMode = 21;
        j->document.parameters.currentRegionKey = 1;
        // A paint step follows the pick of its point, which makes the face
        // box tree of the object.
        float depth = 1e30f;
        Vreo::Math::GeometryObjectPoint hit;
        // The callback returns true for whatever it is asked about, so it rejects no candidate.
        j->object->Pick(0.0f, 0.0f, Vreo::Math::Matrix(), depth, hit,
                        [](uint32_t, const Point&) { return true; });
        return j;
    }();
    return *jaw;
}

// Adaptor through which nanoflann reads the vertices in place, without a copy. It owns nothing, so
// the object's vertex array must outlive both it and the tree.
struct Cloud
{
    const Vreo::Geometry::MeshVertex* vertices;
    size_t count;
    size_t kdtree_get_point_count() const { return count; }
    float kdtree_get_pt(size_t i, size_t dim) const
    {
        const Point& p = vertices[i].position;
        return dim == 0 ? p.x : (dim == 1 ? p.y : p.z);
    }
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        // False tells nanoflann to work out the bounding box itself from the points.
        return false;
    }
};

using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 3, uint32_t>;

void BM_RegionPaintingStep(benchmark::State& state)
{
    PaintedJaw& jaw = ThePaintedJaw();
    Vreo::Math::GeometryObjectPoint point;
    point.objectType = 0x20001;
    // The top of the sphere, on its surface, and the same centre as the ball search uses.
    point.point = Point(0.0f, 0.0f, 25.0f);
    int step = 0;
    for (auto _ : state) {
        // Alternate keys so every step paints afresh.
        jaw.document.parameters.currentRegionKey = static_cast<uint8_t>(1 + (step++ & 1));
        benchmark::DoNotOptimize(jaw.document.PaintRegion(point));
        // Committing and clearing the history is kept out of the time. Doing it after each step
        // stops the history growing with the number of iterations.
        state.PauseTiming();
        jaw.document.CommitPendingHistory();
        Vreo::History::HistoryManager::Instance().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegionPaintingStep)->Unit(benchmark::kMillisecond);

void BM_NanoflannBall(benchmark::State& state)
{
    PaintedJaw& jaw = ThePaintedJaw();
    const Cloud cloud{jaw.object->vertices.get(), jaw.object->vertexCount};
    // At most 10 points go in a leaf. The tree refers to the cloud instead of copying it, so the
    // cloud has to stay alive through the loop.
    KdTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    tree.buildIndex();
    const float query[3] = {0.0f, 0.0f, 25.0f};
    std::vector<std::pair<uint32_t, float>> found;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later searches needn't allocate for the matches again.
        found.clear();
        nanoflann::SearchParams params;
        // The L2 adaptor works in squared distances, so the 1.5 mm radius is passed as 2.25.
        benchmark::DoNotOptimize(tree.radiusSearch(query, 1.5f * 1.5f, found, params));
    }
}
BENCHMARK(BM_NanoflannBall)->Unit(benchmark::kMillisecond);

} // namespace

// ---- The automatic tooth measurements on one object per jaw of about 500k
// vertices each, beside a plain loop making the same plane tests (eight
// passes over a jaw, five planes a vertex). ----

namespace {

using Vreo::Brackets::BracketSettings;

// Reference, tooth and derived points of a bracket record that cut a patch
// of the sphere: 0 <= x <= 5, -5 <= y <= 0 above z = -10.
void SetRecordPoints(BracketSettings& settings)
{
    settings.referenceSet[0] = settings.referenceSet[1] = true;
    settings.referenceEntries[0].point = Point(-5, 0, 0);
    settings.referenceEntries[1].point = Point(5, 0, 0);
    settings.toothPoints[0].point = Point(0, -5, 0);
    settings.toothPoints[1].point = Point(0, 2, 0);
    settings.toothPoints[2].point = Point(2, 0, 0);
    settings.toothPoints[3].point = Point(0, 5, 0);
    settings.derivedPoints[0].point = Point(0, 0, -10);
    settings.derivedPoints[1].point = Point(0, 0, 0);
}

// The document with its two spheres, and the five planes for the plain loop. Those planes are
// written out by hand to bound the patch set by SetRecordPoints, so the two must be changed
// together.
struct MeasuredJaws
{
    Vreo::Geometry::Geometry document{nullptr};
    std::vector<Vreo::Math::Plane> planes;
};

MeasuredJaws& TheMeasuredJaws()
{
    static MeasuredJaws* jaws = [] {
        auto* j = new MeasuredJaws;
        const MeshFixtures::Mesh mesh = MeshFixtures::UvSphere(708, 708, 25.0f, Point());
        // Both objects get the same sphere and differ only in their type code.
        for (int32_t code : {0x1, 0x10000}) {
            auto* object = new Vreo::Geometry::GeometryObject(&j->document, false);
            object->SetTypeCode(code);
            object->CreateVertices(mesh.VertexCount());
            object->CreateFaces(mesh.FaceCount());
            std::copy(mesh.vertices.begin(), mesh.vertices.end(), object->vertices.get());
            std::copy(mesh.faces.begin(), mesh.faces.end(), object->faces.get());
            j->document.objects.push_back(object);
        }
        for (int32_t tooth : {5, 2, 13, 10, 21, 29})
            SetRecordPoints(j->document.brackets[tooth].settings);
        // Plane through a point with a given normal; the normal points into the patch.
        const auto through = [](const Point& p, const Point& normal) {
            Vreo::Math::Plane plane;
            plane.Set(p, normal);
            return plane;
        };
        // In order these keep z >= -10, y >= -5, x <= 5, y <= 0 and x >= 0. The vertex near (3,
        // -3, 24.6) passes all five, while (3, 3, 24.6) fails the fourth.
        j->planes = {through(Point(0, 0, -10), Point(0, 0, 10)), through(Point(0, -5, 0), Point(0, 10, 0)),
                     through(Point(5, 0, 0), Point(-10, 0, 0)), through(Point(), Point(0, -10, 0)),
                     through(Point(), Point(10, 0, 0))};
        return j;
    }();
    return *jaws;
}

void BM_AutomaticToothMeasurements(benchmark::State& state)
{
    MeasuredJaws& jaws = TheMeasuredJaws();
    for (auto _ : state) {
        Vreo::Geometry::AddAutomaticToothMeasurements(jaws.document);
        benchmark::DoNotOptimize(jaws.document.toothMeasurements.size());
    }
    // Checked after the loop, when the measurements have been made at least once. An incomplete
    // one marks the run as an error, so a search that finds nothing can't pass for a fast one. The
    // at() call throws if key 133 is absent.
    if (!jaws.document.toothMeasurements.at(133)->IsComplete())
        state.SkipWithError("the cusp search found nothing");
}
BENCHMARK(BM_AutomaticToothMeasurements)->Unit(benchmark::kMillisecond);

void BM_PlainEightPassPlaneTests(benchmark::State& state)
{
    MeasuredJaws& jaws = TheMeasuredJaws();
    // Only one of the two objects is scanned, eight times over.
    const Vreo::Geometry::GeometryObject* jaw = jaws.document.objects[0];
    for (auto _ : state) {
        double best = 0.0;
        for (int pass = 0; pass < 8; ++pass) {
            for (uint32_t i = 0; i < jaw->vertexCount; ++i) {
                const Point& v = jaw->vertices[i].position;
                // Once a plane fails, the && skips the tests of the planes after it, so five tests
                // a vertex is the upper limit.
                bool inside = true;
                for (const Vreo::Math::Plane& plane : jaws.planes)
                    inside = inside && plane.IsOnPositiveSide(v, Vreo::Math::Plane::kSideTolerance);
                if (inside)
                    best = std::max(best, jaws.planes[0].GetDistance(v));
            }
        }
        // The largest distance from the plane z = -10, close to 35 because the patch reaches up to
        // the top of the sphere at z = 25. Using it keeps the passes from being optimised away.
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainEightPassPlaneTests)->Unit(benchmark::kMillisecond);

} // namespace
