// ToothContour: resampling, smoothing and placing a contour path on the
// region around the tooth, and the tooth axis from the contour.
#include "geometry/contours/toothcontour.h"

#include "geometry/brackets/bracket.h"
#include "geometry/contours/surfacewalk.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/planed.h"
#include "math/symmetriceigen3.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

using Math::PointD;

constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52
constexpr float kSampleStep = 0.2f;
constexpr float kSampleGap = 0.8f;
constexpr float kTurnGap = 0.5f;
constexpr double kTurnCosine = 0.866025;
constexpr double kZLimit = 0.1;
constexpr double kFaceFilter = 2.0;
constexpr double kHitReach = 0.6;
constexpr double kHitStart = 100.0;
constexpr double kCornerStart = 1.0;
constexpr double kSurfaceTurn = 0.4;
constexpr double kAnchorStart = 10000.0;
constexpr int kPasses = 2;

// The seed every placement starts from; -1 for the clock.
std::atomic<int64_t> s_fixedSeed{-1};

PointD Unit(PointD v)
{
    v.Normalize();
    return v;
}

size_t Previous(size_t i, size_t n) { return i == 0 ? n - 1 : i - 1; }
size_t Next(size_t i, size_t n) { return i + 1 == n ? 0 : i + 1; }

int CyclicDistance(size_t x, size_t y, size_t n)
{
    if (x == y)
        return 0;
    const size_t d = x > y ? x - y : y - x;
    return static_cast<int>(std::min(d, n - d));
}

bool ValidFace(const Geometry::GeometryObject& object, int32_t face)
{
    return face >= 0 && static_cast<uint32_t>(face) < object.faceCount &&
           object.faces[static_cast<size_t>(face)].CornersBelow(object.vertexCount);
}

PointD CornerOf(const Geometry::GeometryObject& object, const Geometry::MeshFace& face, int k)
{
    return PointD(object.vertices[face.vertices[k % 3]].position);
}

// The point nearest to the target, the lowest index on ties.
size_t NearestIndex(const ToothContour::PointList& list, const Math::Point& target)
{
    size_t best = 0;
    double nearest = kAnchorStart;
    for (size_t i = 0; i < list.size(); ++i) {
        const double d = (PointD(list[i].point) - PointD(target)).Length();
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

struct Weights
{
    double self, previous, next;
};

// The smoothing weights of point i near the two anchors.
Weights AnchorWeights(size_t i, size_t n, size_t a, size_t b)
{
    const auto distance = [&](size_t k) { return std::min(CyclicDistance(k, a, n), CyclicDistance(k, b, n)); };
    const int d = distance(i);
    const int dp = distance(Previous(i, n));
    const int dn = distance(Next(i, n));
    if (d == 0)
        return {0.9, 0.05, 0.05};
    double ws = 0.4;
    double w = 0.3;
    if (d <= 7) {
        ws = 0.4 + (7 - d) * 0.5 / 7.0;
        w = 0.3 - (7 - d) * 0.25 / 7.0;
    }
    if (dp < dn) {
        if (dp >= 7)
            return {ws, w, w};
        const double m = 0.5 + (7 - dp) * 0.5 / 7.0;
        return {ws, 2.0 * w * m, 2.0 * w * (1.0 - m)};
    }
    if (dn >= 7)
        return {ws, w, w};
    const double m = 0.5 + (7 - dn) * 0.5 / 7.0;
    return {ws, 2.0 * w * (1.0 - m), 2.0 * w * m};
}

// Two passes of new(i) = weights applied to the positions at the start of
// the pass; z is taken only when it moves by less than 0.1.
template <typename WeightsOf>
void SmoothPasses(ToothContour::PointList& points, WeightsOf weightsOf)
{
    const size_t n = points.size();
    const int32_t type = points.front().objectType;
    std::vector<PointD> moved(n);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const Weights w = weightsOf(i);
            moved[i] = PointD(points[i].point) * w.self + PointD(points[Previous(i, n)].point) * w.previous +
                       PointD(points[Next(i, n)].point) * w.next;
        }
        for (size_t i = 0; i < n; ++i) {
            Math::GeometryObjectPoint& p = points[i];
            const double z = std::fabs(static_cast<double>(p.point.z) - moved[i].z) < kZLimit ? moved[i].z : p.point.z;
            p.point = Math::Point(PointD(moved[i].x, moved[i].y, z));
            p.objectType = type;
        }
    }
}

} // namespace

void ToothContour::ResamplePath(PointList& path) const
{
    const size_t n = path.size();
    std::vector<PointD> q;
    q.reserve(n);
    for (const Math::GeometryObjectPoint& p : path)
        q.emplace_back(p.point);
    const int32_t type = n > 0 ? path.front().objectType : 0;
    path.clear();
    if (n <= 4)
        return;
    std::vector<float> arc(n, 0.0f);
    float total = 0.0f;
    for (size_t i = 1; i < n; ++i) {
        total += static_cast<float>((q[i - 1] - q[i]).Length());
        arc[i] = total;
    }
    const auto samples = static_cast<int64_t>(total / kSampleStep);
    if (samples <= 0)
        return;
    const float step = total / static_cast<float>(samples);
    float f = 0.0f;
    float takenAt = 0.0f;
    size_t segment = 0;
    std::vector<PointD> taken;
    for (int64_t k = 0; k < samples; ++k, f += step) {
        while (segment + 2 < n && f >= arc[segment + 1])
            ++segment;
        const PointD& from = q[segment];
        const PointD& to = q[segment + 1 < n ? segment + 1 : 0];
        const PointD sample = from + Unit(to - from) * static_cast<double>(f - arc[segment]);
        bool take = false;
        if (taken.empty()) {
            take = true;
        } else if (f - takenAt > kSampleGap) {
            take = true;
        } else if (taken.size() >= 2 && f - takenAt >= kTurnGap) {
            const PointD last = taken.back();
            const PointD before = taken[taken.size() - 2];
            take = Unit(last - before).Dot(Unit(sample - last)) < kTurnCosine;
        }
        if (!take)
            continue;
        taken.push_back(sample);
        takenAt = f;
        Math::GeometryObjectPoint p;
        p.point = Math::Point(sample);
        p.objectType = type;
        p.faceIndex = 0;
        path.push_back(p);
    }
}

void ToothContour::SmoothPath(PointList& list) const
{
    if (list.size() < 2) {
        list.clear();
        return;
    }
    SmoothPasses(list, [](size_t) { return Weights{0.3, 0.35, 0.35}; });
}

void ToothContour::SmoothPathNearReferences(PointList& list, const PointList& references) const
{
    if (references.size() < 4) {
        SmoothPath(list);
        return;
    }
    const size_t a = NearestIndex(list, references[2].point);
    const size_t b = NearestIndex(list, references[3].point);
    if (list.size() < 2) {
        list.clear();
        return;
    }
    const size_t n = list.size();
    SmoothPasses(list, [&](size_t i) { return AnchorWeights(i, n, a, b); });
}

void ToothContour::GetRegionNormal(const std::vector<int32_t>& region, const PointList& list,
                                   Math::PointD& direction) const
{
    direction = PointD();
    const Geometry::GeometryObject* object = FirstPointObject(points.empty() ? list : points);
    if (object == nullptr || !object->faces || !object->vertices || object->faceCount == 0)
        return;
    for (const int32_t f : region) {
        if (f >= 0 && static_cast<uint32_t>(f) < object->faceCount)
            direction += PointD(object->faces[static_cast<size_t>(f)].normal);
    }
    direction.Normalize();
}

Math::GeometryObjectPoint ToothContour::ProjectPointOnRegion(const std::vector<int32_t>& region,
                                                             const PointList& list, size_t index,
                                                             const Math::PointD& direction)
{
    const Geometry::GeometryObject* object = FirstPointObject(list);
    if (index >= list.size())
        return Math::GeometryObjectPoint();
    if (object == nullptr || !object->faces || !object->vertices || object->faceCount == 0 ||
        object->vertexCount == 0)
        return list[index];
    const int32_t type = list.front().objectType;
    const PointD p(list[index].point);
    Math::GeometryObjectPoint result;
    result.faceIndex = -1;
    double best = kHitStart;
    for (const int32_t f : region) {
        if (!ValidFace(*object, f))
            continue;
        const Geometry::MeshFace& face = object->faces[static_cast<size_t>(f)];
        const PointD c0 = CornerOf(*object, face, 0);
        if ((c0 - p).Length() > kFaceFilter)
            continue;
        const PointD c1 = CornerOf(*object, face, 1);
        const PointD c2 = CornerOf(*object, face, 2);
        const PointD n(face.normal);
        Math::PlaneD e0, e1, e2, plane;
        e0.SetFromPoints(c0, c1, c1 + n);
        e1.SetFromPoints(c1, c2, c2 + n);
        e2.SetFromPoints(c2, c0, c0 + n);
        plane.SetFromPoints(c0, c1, c2);
        const PointD x = plane.IntersectLine(p, p + direction);
        if (!e0.IsOnPositiveSide(x, kSideTolerance) || !e1.IsOnPositiveSide(x, kSideTolerance) ||
            !e2.IsOnPositiveSide(x, kSideTolerance))
            continue;
        const double d = (x - p).Length();
        if (d < best) {
            best = d;
            if (d < kHitReach) {
                result.point = Math::Point(x);
                result.objectType = type;
                result.faceIndex = f;
            }
        }
    }
    if (result.faceIndex >= 0)
        return result;

    // No face hit near enough: a random place in the face of the nearest corner within 1.
    best = kCornerStart;
    for (const int32_t f : region) {
        if (!ValidFace(*object, f))
            continue;
        const Geometry::MeshFace& face = object->faces[static_cast<size_t>(f)];
        if ((CornerOf(*object, face, 0) - p).Length() > kFaceFilter)
            continue;
        for (int k = 0; k < 3; ++k) {
            const PointD ck = CornerOf(*object, face, k);
            const double d = (ck - p).Length();
            if (!(d < best))
                continue;
            best = d;
            const auto a = static_cast<double>(m_random() % 6 + 2);
            const auto b = static_cast<double>(m_random() % 6 + 2);
            const PointD m1 = ck + (CornerOf(*object, face, k + 1) - ck) * (a * 0.1);
            const PointD m = m1 + (CornerOf(*object, face, k + 2) - m1) * (b * 0.1);
            result.point = Math::Point(m);
            result.objectType = type;
            result.faceIndex = f;
        }
    }
    return result;
}

void ToothContour::ProjectPointsOnRegion(const std::vector<int32_t>& region, PointList& list,
                                         std::vector<size_t>* dropped)
{
    if (dropped != nullptr)
        dropped->clear();
    if (list.size() < 2) {
        for (size_t i = 0; dropped != nullptr && i < list.size(); ++i)
            dropped->push_back(i);
        list.clear();
        return;
    }
    const int64_t fixed = s_fixedSeed.load();
    m_random.seed(fixed >= 0 ? static_cast<std::minstd_rand::result_type>(fixed) : std::minstd_rand::default_seed);
    PointD direction;
    GetRegionNormal(region, list, direction);
    PointList placed;
    placed.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Math::GeometryObjectPoint p = ProjectPointOnRegion(region, list, i, direction);
        if (p.faceIndex != -1)
            placed.push_back(p);
        else if (dropped != nullptr)
            dropped->push_back(i);
    }
    list.swap(placed);
}

void ToothContour::SetRandomSeed(uint32_t seed)
{
    s_fixedSeed.store(static_cast<int64_t>(seed));
}

void ToothContour::ClearRandomSeed()
{
    s_fixedSeed.store(-1);
}

void ToothContour::RemoveUnplacedPoints(PointList& list)
{
    while (list.size() > 1) {
        const auto unplaced = std::find_if(list.begin(), list.end(),
                                           [](const Math::GeometryObjectPoint& p) { return p.faceIndex == -1; });
        if (unplaced == list.end())
            return;
        list.erase(unplaced);
    }
}

namespace {

// Two passes of walks towards the weighted averages of the current
// positions, where the surface at the two neighbours turns by less than
// about 66 degrees.
template <typename WeightsOf>
void SurfacePasses(const ToothContour& contour, const Geometry::GeometryObject& object,
                   ToothContour::PointList& list, WeightsOf weightsOf)
{
    const size_t n = list.size();
    const SurfaceWalk walk(object);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const Math::GeometryObjectPoint& before = list[Previous(i, n)];
            const Math::GeometryObjectPoint& after = list[Next(i, n)];
            // A point whose face is not one of the object's has no place to walk from.
            if (!ValidFace(object, before.faceIndex) || !ValidFace(object, after.faceIndex))
                continue;
            const double d = PointD(object.faces[static_cast<size_t>(before.faceIndex)].normal)
                                 .Dot(PointD(object.faces[static_cast<size_t>(after.faceIndex)].normal));
            if (d < kSurfaceTurn)
                continue;
            const Weights w = weightsOf(i);
            const PointD target = PointD(before.point) * w.previous + PointD(list[i].point) * w.self +
                                  PointD(after.point) * w.next;
            const Geometry::GeometryObject* on =
                contour.owner != nullptr ? contour.owner->GetGeometryObjectOfType(list[i].objectType) : nullptr;
            if (on == &object)
                walk.Move(list[i], target);
            else
                contour.MovePointOnSurface(list[i], target);
        }
    }
}

uint32_t PieceRoot(std::vector<uint32_t>& parent, uint32_t v)
{
    while (parent[v] != v)
        v = parent[v] = parent[parent[v]];
    return v;
}

// A crown's side walls: its faces turned further than this (a cosine, some
// 53 degrees) from the margin's axis.
constexpr double kSideWallCosine = 0.6;
// The walls give the axis when the least spread of their normals stands
// apart from the next (a molar's short round walls come near it) and the
// axis stays within 30 degrees of the margin's.
constexpr double kWallSpreadGap = 0.9;
constexpr double kWallTurnCosine = 0.866;

// `axis` (unit) turned to `found` (unit, either way along it) where the two
// lie within the angle whose cosine is given.
bool TurnAxisTo(PointD found, double cosine, PointD& axis)
{
    if (found.Dot(axis) < 0.0)
        found = -found;
    if (!(found.Dot(axis) > cosine))
        return false;
    axis = found;
    return true;
}

// A coarse crown's margin runs through big faces, a millimetre higher on one
// side than on the other, and its loop leans by as much as 12 degrees off
// the crown. The crown's side walls face away from its long axis all round:
// the axis is the direction their normals (by area) take least. `axis` (the
// margin's, unit) is turned to it; false when the walls do not tell it.
bool SideWallAxis(const Geometry::GeometryObject& object, std::vector<uint32_t>& parent, uint32_t piece, PointD& axis)
{
    double spread[3][3] = {};
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Geometry::MeshFace& face = object.faces[f];
        if (!face.CornersBelow(object.vertexCount) || PieceRoot(parent, face.vertices[0]) != piece)
            continue;
        const PointD a(object.vertices[face.vertices[0]].position);
        PointD n = (PointD(object.vertices[face.vertices[1]].position) - a)
                       .Cross(PointD(object.vertices[face.vertices[2]].position) - a);
        const double area = n.Length();
        if (!(area > 0.0))
            continue;
        n *= 1.0 / area;
        if (std::fabs(n.Dot(axis)) > kSideWallCosine)
            continue;
        const double e[3] = {n.x, n.y, n.z};
        for (int i = 0; i < 3; ++i) {
            for (int j = i; j < 3; ++j)
                spread[i][j] += area * e[i] * e[j];
        }
    }
    const Math::SymmetricEigen3 eigen = Math::EigenOfSymmetric3(spread);
    if (!(eigen.values[0] < kWallSpreadGap * eigen.values[1]))
        return false;
    return TurnAxisTo(eigen.vectors[0], kWallTurnCosine, axis);
}

// When the points go round a crown that is a piece of the object on its own
// (no gum about it), the way from the contour into the crown's root: the
// normal of the piece's open margin, turned to the margin's side of the
// contour. The faces' normals at the points lie nearly in the contour's
// plane on such a crown, and points picked at different heights tilt that
// plane: neither gives the crown's axis.
bool OwnCrownRootward(const Geometry::GeometryObject& object, const ToothContour::PointList& points, PointD& rootward)
{
    const size_t count = points.size();
    if (count < 3 || !object.vertices)
        return false;
    PointD centre;
    for (const Math::GeometryObjectPoint& p : points)
        centre += PointD(p.point);
    centre *= 1.0 / static_cast<double>(count);

    std::vector<uint32_t> parent(object.vertexCount);
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        parent[v] = v;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Geometry::MeshFace& face = object.faces[f];
        if (!face.CornersBelow(object.vertexCount))
            continue;
        parent[PieceRoot(parent, face.vertices[1])] = PieceRoot(parent, face.vertices[0]);
        parent[PieceRoot(parent, face.vertices[2])] = PieceRoot(parent, face.vertices[0]);
    }
    uint32_t piece = object.vertexCount;
    for (const Math::GeometryObjectPoint& p : points) {
        if (!ValidFace(object, p.faceIndex))
            return false;
        const uint32_t root = PieceRoot(parent, object.faces[static_cast<size_t>(p.faceIndex)].vertices[0]);
        if (piece != object.vertexCount && root != piece)
            return false;
        piece = root;
    }
    // The margin: the piece's edges that one face holds, each the way its
    // face goes round; their loop's normal runs along the crown.
    // Each face's edges as (lower corner, upper corner, whether the face goes from the
    // lower one), sorted: an edge that one face holds stands alone among its equals.
    struct EdgeUse
    {
        uint32_t low, high;
        bool fromLow;
    };
    std::vector<EdgeUse> uses;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Geometry::MeshFace& face = object.faces[f];
        if (!face.CornersBelow(object.vertexCount) || PieceRoot(parent, face.vertices[0]) != piece)
            continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = face.vertices[k], b = face.vertices[(k + 1) % 3];
            uses.push_back({std::min(a, b), std::max(a, b), a < b});
        }
    }
    std::sort(uses.begin(), uses.end(),
              [](const EdgeUse& x, const EdgeUse& y) { return x.low != y.low ? x.low < y.low : x.high < y.high; });
    PointD axis, margin;
    std::vector<double> lengths;
    for (size_t i = 0; i < uses.size();) {
        size_t end = i + 1;
        while (end < uses.size() && uses[end].low == uses[i].low && uses[end].high == uses[i].high)
            ++end;
        if (end == i + 1) {
            const PointD a = PointD(object.vertices[uses[i].low].position) - centre;
            const PointD b = PointD(object.vertices[uses[i].high].position) - centre;
            axis += uses[i].fromLow ? a.Cross(b) : b.Cross(a);
            margin += a + b;
            lengths.push_back((a - b).Length());
        }
        i = end;
    }
    if (!(axis.Length() > 0.0))
        return false;
    axis.Normalize();
    // A fine margin lies as the crown stands.
    if (ToothContour::IsCoarseEdgeMedian(std::move(lengths)))
        SideWallAxis(object, parent, piece, axis);

    // Seen along it, the piece lies within reach of the contour: a crown,
    // not a gum reaching along the arch.
    const auto sideways = [&centre, &axis](const PointD& p) {
        const PointD d = p - centre;
        return (d - axis * d.Dot(axis)).Length();
    };
    double radius = 0.0;
    for (const Math::GeometryObjectPoint& p : points)
        radius = std::max(radius, sideways(PointD(p.point)));
    if (!(radius > 0.0))
        return false;
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        const PointD p(object.vertices[v].position);
        if (PieceRoot(parent, v) == piece && !WithinCrownReach(sideways(p), (p - centre).Dot(axis), radius))
            return false;
    }
    // Towards the margin's side of the contour.
    const double side = margin.Dot(axis);
    if (side == 0.0)
        return false;
    rootward = side > 0.0 ? axis : axis * -1.0;
    return true;
}

// A loop picked round a crown on a scan with gums: its own normal (Newell's
// sum, each stretch by the area it sweeps round the loop's centre) runs
// along the crown, where the faces' normals under the loop lean with the
// crown's sides and its neighbours'. `axis` (unit, the faces' way) is turned
// to it, on its side; false when the loop sweeps no area or its normal lies
// across the faces' way.
bool LoopAxis(const ToothContour::PointList& points, PointD& axis)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    const PointD centre = ToothContour::GetCentroid(points);
    PointD normal;
    for (size_t i = 0; i < n; ++i)
        normal += (PointD(points[i].point) - centre).Cross(PointD(points[Next(i, n)].point) - centre);
    if (!(normal.Length() > 0.0))
        return false;
    normal.Normalize();
    return TurnAxisTo(normal, 0.0, axis);
}

} // namespace

void ToothContour::SmoothPathOnSurface(PointList& list) const
{
    const Geometry::GeometryObject* object = FirstPointObject(list);
    if (object == nullptr || !object->faces || !object->vertices || object->faceCount == 0)
        return;
    SurfacePasses(*this, *object, list, [](size_t) { return Weights{0.2, 0.4, 0.4}; });
}

void ToothContour::SmoothPathOnSurfaceNearReferences(PointList& list, const PointList& references) const
{
    if (references.size() < 4) {
        SmoothPathOnSurface(list);
        return;
    }
    const Geometry::GeometryObject* object = FirstPointObject(list);
    if (object == nullptr || !object->faces || !object->vertices || object->faceCount == 0)
        return;
    const size_t a = NearestIndex(list, references[2].point);
    const size_t b = NearestIndex(list, references[3].point);
    const size_t n = list.size();
    SurfacePasses(*this, *object, list, [&](size_t i) { return AnchorWeights(i, n, a, b); });
}

bool ToothContour::SetAxisFromContour(Brackets::Bracket* bracket) const
{
    const Geometry::GeometryObject* object = FirstPointObject(points);
    if (bracket == nullptr || points.empty() || object == nullptr || !object->faces || object->faceCount == 0)
        return false;
    PointD inward;
    PointD rootward;
    if (OwnCrownRootward(*object, points, rootward)) {
        inward = rootward * -1.0;
    } else {
        for (const Math::GeometryObjectPoint& p : points) {
            if (ValidFace(*object, p.faceIndex))
                inward -= PointD(object->faces[static_cast<size_t>(p.faceIndex)].normal);
        }
        inward.Normalize();
        LoopAxis(points, inward);
    }
    const PointD centre = GetCentroid(points);
    Math::GeometryObjectPoint e0;
    e0.point = Math::Point(centre);
    e0.objectType = points.front().objectType;
    e0.faceIndex = 0;
    Math::GeometryObjectPoint e1 = e0;
    e1.point = Math::Point(centre + inward);
    Brackets::BracketSettings& settings = bracket->settings;
    if (settings.IsAxisReady()) {
        const Math::GeometryObjectPoint* tp = settings.toothPoints;
        if (bracket->IsFrontTooth()) {
            settings.axisPoints[1].point = tp[1].point;
            settings.axisPoints[0].point = (tp[0].point + tp[2].point) * 0.5f;
        } else {
            settings.axisPoints[1].point = (tp[1].point + tp[2].point) * 0.5f;
            settings.axisPoints[0].point = (tp[0].point + tp[3].point) * 0.5f;
        }
        return true;
    }
    // Both axis entries, then their ends: axis point 1 10 behind axis
    // point 0, axis point 0 12 ahead of it along their direction.
    settings.axisPoints[0].point = e0.point;
    settings.axisPoints[1].point = e1.point;
    settings.axisPoints[0].objectType = e0.objectType;
    settings.axisPoints[0].faceIndex = e0.faceIndex;
    settings.axisPoints[1].objectType = e1.objectType;
    settings.axisPoints[1].faceIndex = e1.faceIndex;
    PointD u = PointD(settings.axisPoints[0].point) - PointD(settings.axisPoints[1].point);
    if (u.Length() > 0.001) {
        u.Normalize();
        const PointD start(settings.axisPoints[0].point);
        settings.axisPoints[1].point = Math::Point(start - u * 10.0);
        settings.axisPoints[0].point = Math::Point(start + u * 12.0);
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
