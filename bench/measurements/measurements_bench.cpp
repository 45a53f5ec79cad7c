// Segment area on a 1M-face jaw with a polygon of 20 points, beside Eigen's
// product of the N x 4 vertex matrix with the 4 x 20 plane matrix (the plane
// tests alone) in the same run.
#include "geometry/meshface.h"
#include "geometry/meshvertex.h"
#include "geometry/segmentarea.h"
#include "measurements/pointlistmeasurement.h"
#include "geometry/meshfixtures.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Vreo::Math::Point;

constexpr int kPoints = 20;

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
    static const Jaw jaw = [] {
        Jaw j;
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
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_SegmentArea)->Unit(benchmark::kMillisecond);

void BM_EigenPlaneProduct(benchmark::State& state)
{
    const Jaw& jaw = TheJaw();
    Eigen::MatrixXf vertices(jaw.vertexCount, 4);
    for (uint32_t i = 0; i < jaw.vertexCount; ++i) {
        const Point& p = jaw.vertices[i].position;
        vertices.row(i) << p.x, p.y, p.z, 1.0f;
    }
    Eigen::MatrixXf planes(4, static_cast<Eigen::Index>(jaw.planes.size()));
    for (size_t k = 0; k < jaw.planes.size(); ++k)
        planes.col(static_cast<Eigen::Index>(k)) << static_cast<float>(jaw.planes[k].a),
            static_cast<float>(jaw.planes[k].b), static_cast<float>(jaw.planes[k].c),
            static_cast<float>(jaw.planes[k].d);
    Eigen::MatrixXf distances(jaw.vertexCount, static_cast<Eigen::Index>(jaw.planes.size()));
    for (auto _ : state) {
        distances.noalias() = vertices * planes;
        benchmark::DoNotOptimize(distances.data());
    }
}
BENCHMARK(BM_EigenPlaneProduct)->Unit(benchmark::kMillisecond);

} // namespace
