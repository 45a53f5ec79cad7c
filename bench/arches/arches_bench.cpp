// Laying out the 14 teeth of the upper jaw on a 10,000-point wire plus one
// tooth-space drag, against Boost.Geometry's line_interpolate finding the
// same 28 distances on the same polyline.
#include "geometry/arches/arch.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/linestring.hpp>
#include <boost/geometry/geometries/point_xy.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bg = boost::geometry;
using Vreo::Math::Point;

namespace {

constexpr int kWirePoints = 10000;
const int kTeeth[] = {8, 9, 10, 11, 12, 13, 14, 0, 1, 2, 3, 4, 5, 6};

// A parabolic wire from the patient's right to the left, about 150 mm long.
std::vector<Point> Wire()
{
    std::vector<Point> points;
    for (int i = 0; i < kWirePoints; ++i) {
        const float x = -34.0f + 68.0f * static_cast<float>(i) / (kWirePoints - 1);
        points.emplace_back(x, 30.0f - x * x / 26.0f, 0.0f);
    }
    return points;
}

struct Jaw
{
    Jaw()
    {
        Vreo::Arches::ArchShape shape;
        shape.points = Wire();
        arch().shapes = {shape};
        arch().currentShape = 0;
        arch().position = Point();
        for (int tooth : kTeeth) {
            auto* m = new Vreo::Measurements::PointToPointMeasurement(&document, 0);
            m->data.points[0].point = Point(0, 0, 0);
            m->data.points[1].point = Point(0, 7.0f + 0.1f * static_cast<float>(tooth % 8), 0);
            m->data.picked[0] = m->data.picked[1] = true;
            document.toothMeasurements[tooth] = m;
        }
    }
    Vreo::Arches::Arch& arch() { return *document.upperArch; }
    Vreo::Geometry::Geometry document{nullptr};
};

void BM_PlaceTeethOnWireAndDrag(benchmark::State& state)
{
    Jaw jaw;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jaw.arch().GetToothPositions());
        jaw.arch().Drag(Vreo::Math::Matrix(), 9, Point(0.001f, 0.0f, 0.0f), false);
    }
}
BENCHMARK(BM_PlaceTeethOnWireAndDrag)->Unit(benchmark::kMicrosecond);

void BM_BoostLineInterpolate(benchmark::State& state)
{
    using BPoint = bg::model::d2::point_xy<double>;
    bg::model::linestring<BPoint> line;
    for (const Point& p : Wire())
        bg::append(line, BPoint(p.x, p.y));
    Jaw jaw;
    // The 28 distances from the wire's first point that the layout finds.
    std::vector<float> distances;
    const auto map = jaw.arch().GetToothPositions();
    const float length = static_cast<float>(bg::length(line));
    for (const auto& entry : map) {
        for (const Point& p : {entry.second.first, entry.second.second}) {
            // Position along the wire of a layout point, by its x on the parabola.
            float along = 0.0f;
            const std::vector<Point> wire = Wire();
            for (size_t i = 0; i + 1 < wire.size() && wire[i + 1].x <= p.x; ++i)
                along += (wire[i + 1] - wire[i]).Length();
            distances.push_back(std::min(along, length));
        }
    }
    for (auto _ : state) {
        for (float d : distances) {
            BPoint out;
            bg::line_interpolate(line, static_cast<double>(d), out);
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["distances"] = static_cast<double>(distances.size());
}
BENCHMARK(BM_BoostLineInterpolate)->Unit(benchmark::kMicrosecond);

} // namespace
