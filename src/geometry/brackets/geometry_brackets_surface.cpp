// The surface fitting of a bracket record on its tooth: the surface profile
// through the tooth, the handle points on it and the placement frame above
// them, and the ray test against the faces near the bracket site.
#include "geometry/brackets/bracket.h"

#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobject.h"
#include "math/plane.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Brackets {

namespace {

constexpr double kSide = Math::Plane::kSideTolerance;
constexpr float kDegreesToRadians = 3.1415f / 180.0f;

Math::Point ProjZ(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

bool Positive(const Math::Plane& plane, const Math::Point& p)
{
    return plane.IsOnPositiveSide(p, kSide);
}

// The vertex flags of the face pass.
constexpr uint8_t kNear = 1;
constexpr uint8_t kFacing = 2;
constexpr uint8_t kCutPositive = 4;

using Segment = std::pair<int32_t, int32_t>;

// The cut segments by cut point: each point's segments in pool order, so
// that the first one left with an end at a point is found without a scan.
struct SegmentPool
{
    SegmentPool(const std::vector<Segment>& pool, size_t pointCount)
        : segments(pool), start(pointCount + 1, 0), taken(pool.size(), false)
    {
        for (const Segment& s : pool) {
            ++start[static_cast<size_t>(s.first) + 1];
            ++start[static_cast<size_t>(s.second) + 1];
        }
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        byPoint.resize(start.back());
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < static_cast<uint32_t>(pool.size()); ++i) {
            byPoint[next[static_cast<size_t>(pool[i].first)]++] = i;
            byPoint[next[static_cast<size_t>(pool[i].second)]++] = i;
        }
    }

    // The first segment left with an end at k, segments.size() for none.
    size_t FirstAt(int32_t k) const
    {
        for (uint32_t j = start[static_cast<size_t>(k)]; j < start[static_cast<size_t>(k) + 1]; ++j) {
            if (!taken[byPoint[j]])
                return byPoint[j];
        }
        return segments.size();
    }

    const std::vector<Segment>& segments;
    std::vector<uint32_t> start; // byPoint[start[k] .. start[k + 1]) have an end at k
    std::vector<uint32_t> byPoint;
    std::vector<bool> taken;
};

// Grows the profile at its start by the pool segments that end where it
// begins (turned to run its way), each time by the first one left in pool
// order, until none does.
void ExtendProfileBackward(std::vector<Segment>& profile, SegmentPool& pool)
{
    std::vector<Segment> before;
    int32_t k = profile.front().first;
    for (size_t i = pool.FirstAt(k); i < pool.segments.size(); i = pool.FirstAt(k)) {
        const Segment& s = pool.segments[i];
        before.push_back(s.second == k ? s : Segment(s.second, s.first));
        k = before.back().first;
        pool.taken[i] = true;
    }
    profile.insert(profile.begin(), before.rbegin(), before.rend());
}

// The same at its end, by the segments that start where it ends.
void ExtendProfileForward(std::vector<Segment>& profile, SegmentPool& pool)
{
    int32_t k = profile.back().second;
    for (size_t i = pool.FirstAt(k); i < pool.segments.size(); i = pool.FirstAt(k)) {
        const Segment& s = pool.segments[i];
        profile.push_back(s.first == k ? s : Segment(s.second, s.first));
        k = profile.back().second;
        pool.taken[i] = true;
    }
}

// The cut point of the mesh edge (ia, ib), one per edge.
int32_t GetCutPoint(BracketSurfaceCache& surface, const Math::Plane& plane, const Math::Point& a,
                    const Math::Point& b, uint32_t ia, uint32_t ib)
{
    const std::pair<uint32_t, uint32_t> key(std::min(ia, ib), std::max(ia, ib));
    const auto found = surface.cutCache.find(key);
    if (found != surface.cutCache.end())
        return found->second;
    const int32_t index = static_cast<int32_t>(surface.cutPoints.size());
    surface.cutPoints.push_back(plane.IntersectLine(a, b));
    surface.cutCache.emplace(key, index);
    return index;
}

} // namespace

SurfaceFit Bracket::Fit()
{
    SurfaceFit fit{settings, surface, surfacePoint, distanceToEdge, profileLength};
    fit.lingual = IsLingual();
    fit.frontTooth = IsFrontTooth();
    fit.upperJaw = !IsLowerTooth();
    return fit;
}

void Bracket::PositionOnSurface(Geometry::GeometryObject* tooth, bool force)
{
    Fit().Build(tooth, force, false, true);
}

void Bracket::PositionOnSurfaceWithoutAxis(Geometry::GeometryObject* tooth, bool force, bool retry)
{
    Fit().Build(tooth, force, retry, false);
}

void SurfaceFit::Build(Geometry::GeometryObject* tooth, bool force, bool retry, bool axis)
{
    const bool* set = settings.referenceSet;
    if (!(set[0] && set[1] && set[2] && set[3]) || tooth == nullptr || tooth->vertices == nullptr ||
        tooth->faces == nullptr) {
        surface.cutCache.clear();
        surface.cutPoints.clear();
        surface.profile.clear();
        return;
    }
    if (surface.profileValid && !force)
        return;
    if (!axis)
        distanceToEdge = 0.0f;
    surface.profileValid = true;
    surface.Clear();

    BracketSettings& s = settings;
    // Landmarks: the width points R0, R1 and the axis points R2, R3.
    const Math::Point r0 = s.referenceEntries[0].point;
    const Math::Point r1 = s.referenceEntries[1].point;
    Math::Point r2 = s.referenceEntries[2].point;
    Math::Point r3 = s.referenceEntries[3].point;
    if (!axis && ProjZ(r3).Length() < ProjZ(r2).Length())
        std::swap(r2, r3);
    Math::Point a = ProjZ(r0);
    Math::Point b = ProjZ(r1);

    // Which width point is which side of the vertical plane through the axis.
    Math::Plane vertical;
    vertical.SetFromPoints(r2, r3, r3 + Math::Point(0.0f, 0.0f, 1.0f));
    const bool positive0 = Positive(vertical, r0);
    const bool positive1 = Positive(vertical, r1);
    const bool upper = upperJaw;
    if (positive0 != positive1) {
        if (!(upper ? positive1 : !positive1))
            std::swap(a, b);
    } else if (positive0) {
        if (vertical.GetDistance(r0) > vertical.GetDistance(r1))
            std::swap(a, b);
    } else if (vertical.GetDistance(r1) > vertical.GetDistance(r0)) {
        std::swap(a, b);
    }

    const float param1 = s.param1;
    const float param2 = s.param2;
    const float param3 = s.param3;
    const Math::Point pV = axis ? r2 - (r3 - r2) * param1 : r2 + (r3 - r2) * param1;
    const Math::Point pH = r0 + (b - a) * param2;

    // The cutting plane through the tooth.
    Math::Plane cut;
    Math::Point cutPoints[3];
    Math::Point toothPoint = s.toothPoints[frontTooth ? 1 : 2].point;
    if (axis) {
        if ((toothPoint - r2).Length() == 0.0f)
            toothPoint = s.toothPoints[1].point;
        const Math::Point t = lingual ? toothPoint : s.toothPoints[1].point;
        cutPoints[0] = r3;
        cutPoints[1] = t;
        cutPoints[2] = r2;
        cut.SetFromPoints(r3, t, r2);
    } else {
        cut.Set((a + b) * 0.5f, a - b);
    }
    // The faces on the bracket's side of the tooth.
    Math::Plane facing;
    facing.SetFromPoints(r3, r2, r2 + cut.normal);
    const Math::Point back = facing.normal;
    facing.SetFromPoints(r3 - back, r2 - back, r2 + cut.normal - back);

    if (axis) {
        s.axisPoints[0].point = s.derivedPoints[0].point;
        s.axisPoints[1].point = s.derivedPoints[1].point;
    } else {
        s.axisPoints[0].point = pV;
        s.axisPoints[1].point = pV + (pH - pV) * 2.0f;
    }

    const Math::Point centre = (r0 + r1 + r2 + r3) * 0.25f;
    float reach = 0.0f;
    for (const Math::Point& p : {r0, r1, r2, r3})
        reach = std::max(reach, (p - centre).Length());
    const float radius = siteRadius * reach;

    // Per vertex once: near the site, on the facing plane's positive side, on the cut's.
    const Math::Plane::SideTest facingSide(facing, kSide);
    const Math::Plane::SideTest cutSide(cut, kSide);
    const bool nearAll = !(siteRadius > 0.0f);
    const uint32_t vertexCount = tooth->vertexCount;
    const Geometry::MeshVertex* vertices = tooth->vertices.get();
    std::vector<uint8_t>& vertexFlags = surface.vertexFlags;
    vertexFlags.resize(vertexCount);
    uint8_t* flags = vertexFlags.data();
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const Math::Point& p = vertices[v].position;
        uint8_t flag = 0;
        if (nearAll || !((p - centre).Length() >= radius))
            flag |= kNear;
        if (facingSide(p))
            flag |= kFacing;
        if (cutSide(p))
            flag |= kCutPositive;
        flags[v] = flag;
    }

    std::vector<std::pair<int32_t, int32_t>> pool;
    const uint32_t faceCount = tooth->faceCount;
    const Geometry::MeshFace* faces = tooth->faces.get();
    const bool everyCrossing = motion && axis;
    std::vector<uint32_t>& candidates = surface.candidateFaces;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t* corner = faces[f].vertices;
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount)
            continue;
        const uint8_t f0 = flags[corner[0]];
        const uint8_t f1 = flags[corner[1]];
        const uint8_t f2 = flags[corner[2]];
        if (((f0 | f1 | f2) & kNear) == 0)
            continue;
        if ((f0 & f1 & f2 & kFacing) != 0) {
            candidates.push_back(f);
        } else if (!everyCrossing) {
            continue;
        }
        const bool side[3] = {(f0 & kCutPositive) != 0, (f1 & kCutPositive) != 0, (f2 & kCutPositive) != 0};
        if (side[0] == side[1] && side[1] == side[2])
            continue;
        const Math::Point p[3] = {vertices[corner[0]].position, vertices[corner[1]].position,
                                  vertices[corner[2]].position};
        int32_t ends[2];
        int found = 0;
        for (int e = 0; e < 3 && found < 2; ++e) {
            const int n = (e + 1) % 3;
            if (side[e] != side[n])
                ends[found++] = GetCutPoint(surface, cut, p[e], p[n], corner[e], corner[n]);
        }
        if (found == 2 && ends[0] != ends[1])
            pool.emplace_back(ends[0], ends[1]);
    }

    // Each tooth face's place in the candidate list, for the ray tests' walk of the face tree.
    surface.RankCandidates(faceCount);

    // The start segment, then the profile grown from it both ways.
    const auto at = [this](int32_t i) { return surface.cutPoints[static_cast<size_t>(i)]; };
    size_t start = pool.size();
    if (axis) {
        const Math::Point& landmark = lingual ? r2 : r3;
        float best = 1000.0f;
        for (size_t i = 0; i < pool.size(); ++i) {
            const float d = std::min((at(pool[i].first) - landmark).Length(), (at(pool[i].second) - landmark).Length());
            if (d < best) {
                best = d;
                start = i;
            }
            if (best <= 2.0f)
                break;
        }
    } else {
        const Math::Point& landmark = retry ? r3 : r2;
        float best = -1.0f;
        for (size_t i = 0; i < pool.size(); ++i) {
            const float d = std::max((at(pool[i].second) - landmark).Length(), (at(pool[i].first) - r2).Length());
            if (d > best) {
                best = d;
                start = i;
            }
            if (best <= 3.0f)
                break;
        }
    }
    if (start < pool.size()) {
        surface.profile.push_back(pool[start]);
        SegmentPool left(pool, surface.cutPoints.size());
        left.taken[start] = true;
        ExtendProfileBackward(surface.profile, left);
        ExtendProfileForward(surface.profile, left);
    }
    const std::vector<std::pair<int32_t, int32_t>>& profile = surface.profile;
    float total = 0.0f;
    for (const auto& segment : profile)
        total += (at(segment.second) - at(segment.first)).Length();
    if (!axis && (profile.empty() || total < 2.0f) && !retry) {
        Build(tooth, true, true, false);
        return;
    }

    Math::Point* handles = s.handlePoints;
    Math::Plane bracketPlane;
    if (!profile.empty()) {
        // The section ends on either side of the equator plane.
        surface.sectionEnds[0] = surface.sectionEnds[1] = Math::Point();
        Math::Plane equator;
        equator.SetFromPoints(r2 + (r3 - r2) * std::min(0.99f, std::max(0.01f, param1)), r0, r1);
        const Math::Point first = at(profile.front().first);
        const Math::Point last = at(profile.back().second);
        const Math::Point firstFoot = equator.ProjectPoint(first);
        const Math::Point lastFoot = equator.ProjectPoint(last);
        const bool firstSide = Positive(equator, first);
        size_t endIndex[2] = {0, 0};
        float far[2] = {-1.0f, -1.0f};
        for (size_t i = 0; i < profile.size(); ++i) {
            const Math::Point p = at(profile[i].first);
            const int k = Positive(equator, p) == firstSide ? 0 : 1;
            const float d = (equator.ProjectPoint(p) - (k == 0 ? firstFoot : lastFoot)).Length();
            if (d > far[k]) {
                far[k] = d;
                surface.sectionEnds[k] = p;
                endIndex[k] = i;
            }
        }
        if (axis) {
            const Math::Point targets[2] = {s.toothPoints[1].point,
                                            s.toothPoints[motion ? 2 : (frontTooth ? 1 : 2)].point};
            for (int k = 0; k < 2; ++k) {
                float nearest = 1000.0f;
                for (size_t i = 0; i < profile.size(); ++i) {
                    const float d = (at(profile[i].first) - targets[k]).Length();
                    if (d <= nearest) {
                        nearest = d;
                        surface.sectionEnds[k] = at(profile[i].first);
                        endIndex[k] = i;
                    }
                }
            }
        }

        // Walk from the edge point along the profile.
        bool forward = ProjZ(last).Length() > ProjZ(first).Length();
        if (axis && lingual)
            forward = !forward;
        if (axis) {
            Math::Point moved[3];
            for (int i = 0; i < 3; ++i)
                moved[i] = cutPoints[i] + (b - a) * (param2 - 0.5f);
            bracketPlane.SetFromPoints(moved[0], moved[1], moved[2]);
            surface.edgeEnd = lingual ? 1 : 0;
        } else {
            bracketPlane.Set(a + (b - a) * param2, cut.normal);
            surface.edgeEnd = forward ? 1 : 0;
        }
        const size_t edge = endIndex[surface.edgeEnd];
        surface.edgeSegment = edge;
        surface.walkForward = forward;
        float walked = 0.0f;
        bool past = false;
        bool placed = false;
        for (size_t step = 0; step < profile.size(); ++step) {
            const size_t i = forward ? step : profile.size() - 1 - step;
            const Math::Point from = at(forward ? profile[i].first : profile[i].second);
            const Math::Point to = at(forward ? profile[i].second : profile[i].first);
            if (!past) {
                past = i == edge;
                continue;
            }
            const float length = (to - from).Length();
            if (!placed && walked <= param3 && param3 <= walked + length) {
                const Math::Point direction = Unit(to - from);
                const Math::Point x = bracketPlane.ProjectPoint(from + direction * (param3 - walked));
                if (axis)
                    surfacePoint = x;
                Math::Point side = Unit(bracketPlane.normal);
                if (axis && lingual)
                    side = side * -1.0f;
                handles[0] = x;
                handles[2] = x - direction * 10.0f;
                handles[1] = x + side * 10.0f;
                placed = true;
            }
            walked += length;
        }
        profileLength = walked;
    }

    // The placement frame above the handle centre, turned by the angulation.
    const Math::Point z0 = Unit(handles[2] - handles[0]);
    const Math::Point z1 = Unit(handles[1] - handles[0]);
    Math::Plane handlePlane;
    handlePlane.SetFromPoints(handles[0], handles[2], handles[1]);
    const Math::Point n = Unit(handlePlane.normal);
    const Math::Point u =
        axis ? (s.afterMode && !motion ? centre : handles[0] + n * 30.0f) : handles[0] + n * 3.0f;
    const float angle = -s.GetAngulation() * kDegreesToRadians;
    const Math::Point d = Unit(z0 * std::cos(angle) + z1 * std::sin(angle));
    const Math::Point w = Unit(d.Cross(n)) * 3.0f;
    s.placementPoints[0].point = u + w;
    s.placementPoints[1].point = u;
    s.placementPoints[2].point = u - w;
    s.placementPoints[3].point = u + d;

    if (!profile.empty()) {
        Math::Point e = surface.sectionEnds[surface.edgeEnd];
        if (!axis)
            e = bracketPlane.ProjectPoint(e);
        distanceToEdge = (surfacePoint - e).Length();
    }
}

void SurfaceFit::WalkFromEdge(std::vector<float>& arc, std::vector<Math::Point>& points) const
{
    arc.clear();
    points.clear();
    const std::vector<std::pair<int32_t, int32_t>>& profile = surface.profile;
    if (profile.empty() || surface.edgeSegment >= profile.size())
        return;
    const auto at = [this](int32_t i) { return surface.cutPoints[static_cast<size_t>(i)]; };
    const bool forward = surface.walkForward;
    float walked = 0.0f;
    bool past = false;
    for (size_t step = 0; step < profile.size(); ++step) {
        const size_t i = forward ? step : profile.size() - 1 - step;
        if (!past) {
            past = i == surface.edgeSegment;
            continue;
        }
        const Math::Point from = at(forward ? profile[i].first : profile[i].second);
        const Math::Point to = at(forward ? profile[i].second : profile[i].first);
        if (points.empty()) {
            arc.push_back(0.0f);
            points.push_back(from);
        }
        walked += (to - from).Length();
        arc.push_back(walked);
        points.push_back(to);
    }
}

bool SurfaceFit::PlaceAtEdgeDistance(double distance, bool secondValue)
{
    std::vector<float> arc;
    std::vector<Math::Point> points;
    WalkFromEdge(arc, points);
    const Math::Point edge = surface.sectionEnds[surface.edgeEnd];
    const double x = distance;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Math::Point& from = points[k];
        const Math::Point& to = points[k + 1];
        const double ds = (from - edge).Length();
        const double de = (to - edge).Length();
        if (x >= std::min(ds, de) && x <= std::max(ds, de)) {
            const float t = de != ds ? static_cast<float>((x - ds) / (de - ds)) : 0.0f;
            const Math::Point point = from + (to - from) * t;
            settings.param3 = std::max(1.0f, arc[k] + (point - from).Length());
            if (secondValue)
                settings.secondArcLength = settings.param3;
            surfacePoint = point;
            distanceToEdge = (surfacePoint - edge).Length();
            return true;
        }
    }
    return false;
}

namespace {

// How far (mm, plus a millionth of the coordinates) a crossing may lie off
// its face's box: rounding puts a crossing of a grazing line off the face,
// and such a crossing is no hit.
float OffFaceReach(const Math::Point& p)
{
    return 1e-3f + 1e-6f * std::max(std::fabs(p.x), std::max(std::fabs(p.y), std::fabs(p.z)));
}

// The crossing of the line with face f when the ray enters it: a mesh's
// normals point into the material (the importers mirror x and keep the
// corner order), so along the ray. t is signed along the line; the point
// lies on the face's box (within OffFaceReach).
bool CrossEnteredFace(const Geometry::GeometryObject& object, uint32_t f, const Math::Point& origin,
                      const Math::Point& dir, float& t)
{
    const uint32_t* corner = object.faces[f].vertices;
    if (corner[0] >= object.vertexCount || corner[1] >= object.vertexCount || corner[2] >= object.vertexCount)
        return false;
    const Math::Point p0 = object.vertices[corner[0]].position;
    const Math::Point p1 = object.vertices[corner[1]].position;
    const Math::Point p2 = object.vertices[corner[2]].position;
    const Math::Point e1 = p1 - p0;
    const Math::Point e2 = p2 - p0;
    const Math::Point normal = e1.Cross(e2);
    if (normal.Dot(dir) < 0.0f)
        return false;
    // The line through the triangle (Moeller-Trumbore, either direction).
    const Math::Point pv = dir.Cross(e2);
    const float det = e1.Dot(pv);
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inverse = 1.0f / det;
    const Math::Point tv = origin - p0;
    const float bu = tv.Dot(pv) * inverse;
    if (bu < 0.0f || bu > 1.0f)
        return false;
    const Math::Point qv = tv.Cross(e1);
    const float bv = dir.Dot(qv) * inverse;
    if (bv < 0.0f || bu + bv > 1.0f)
        return false;
    const float at = e2.Dot(qv) * inverse;
    if (!std::isfinite(at))
        return false;
    const Math::Point p = origin + dir * at;
    const float reach = OffFaceReach(p);
    const float lo[3] = {std::min(p0.x, std::min(p1.x, p2.x)), std::min(p0.y, std::min(p1.y, p2.y)),
                         std::min(p0.z, std::min(p1.z, p2.z))};
    const float hi[3] = {std::max(p0.x, std::max(p1.x, p2.x)), std::max(p0.y, std::max(p1.y, p2.y)),
                         std::max(p0.z, std::max(p1.z, p2.z))};
    const float q[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        // Also false for a face with a corner that is not finite.
        if (!(q[k] >= lo[k] - reach && q[k] <= hi[k] + reach))
            return false;
    }
    t = at;
    return true;
}

// The nearest crossing so far: |t| below nearest, on a tie the face first
// in the caller's order (its rank) keeps it, as a walk in that order would.
struct NearestCrossing
{
    float nearest;
    float t = 0.0f;
    uint32_t rank = 0;
    uint32_t face = 0;
    bool found = false;

    void Offer(float at, uint32_t atRank, uint32_t atFace)
    {
        const float d = std::fabs(at);
        if (d < nearest || (found && d == nearest && atRank < rank)) {
            nearest = d;
            t = at;
            rank = atRank;
            face = atFace;
            found = true;
        }
    }
};

// The line's parameter range [lo, hi] inside the node's box widened by pad;
// false when the line misses it. inverse: 1 / d per axis (any for d 0).
bool LineThroughBox(const Geometry::MeshKernels::FaceCollisionTree::Node& node, const double o[3],
                    const double d[3], const double inverse[3], double pad, double& lo, double& hi)
{
    lo = -HUGE_VAL;
    hi = HUGE_VAL;
    for (int k = 0; k < 3; ++k) {
        const double a = node.centre[k] - node.half[k] - pad;
        const double b = node.centre[k] + node.half[k] + pad;
        if (d[k] == 0.0) {
            if (o[k] < a || o[k] > b)
                return false;
            continue;
        }
        double ta = (a - o[k]) * inverse[k];
        double tb = (b - o[k]) * inverse[k];
        if (ta > tb)
            std::swap(ta, tb);
        lo = std::max(lo, ta);
        hi = std::min(hi, tb);
        if (lo > hi)
            return false;
    }
    return true;
}

// The nearest |t| of a range on the line.
double NearestOf(double lo, double hi)
{
    if (lo <= 0.0 && hi >= 0.0)
        return 0.0;
    return std::min(std::fabs(lo), std::fabs(hi));
}

// The walk of the face tree along the line, nearest boxes first: only the
// leaves the line passes are tested. A face's crossing lies within
// OffFaceReach of its box and within rounding of the line, so the boxes
// are widened by more than both: no face a walk of every face would take
// is passed by. rank: per face its place in the caller's list plus one
// (0: not listed), null for every face by its index.
void WalkFaceTree(const Geometry::MeshKernels::FaceCollisionTree& tree, const Geometry::GeometryObject& object,
                  const std::vector<uint32_t>* rank, const Math::Point& origin, const Math::Point& dir,
                  NearestCrossing& crossing)
{
    if (tree.nodes.empty())
        return;
    const double o[3] = {origin.x, origin.y, origin.z};
    const double d[3] = {dir.x, dir.y, dir.z};
    const double inverse[3] = {d[0] != 0.0 ? 1.0 / d[0] : 0.0, d[1] != 0.0 ? 1.0 / d[1] : 0.0,
                               d[2] != 0.0 ? 1.0 / d[2] : 0.0};
    const double scale = tree.reach + std::max(std::fabs(o[0]), std::max(std::fabs(o[1]), std::fabs(o[2])));
    const double pad = 2e-3 + 4e-6 * scale;
    const auto beyond = [&crossing, pad](double near) {
        return near > static_cast<double>(crossing.nearest) * (1.0 + 1e-5) + pad;
    };
    double lo = 0.0;
    double hi = 0.0;
    if (!LineThroughBox(tree.nodes[0], o, d, inverse, pad, lo, hi) || beyond(NearestOf(lo, hi)))
        return;
    std::pair<double, uint32_t> stack[128];
    size_t depth = 0;
    stack[depth++] = {NearestOf(lo, hi), 0u};
    while (depth > 0) {
        const std::pair<double, uint32_t> top = stack[--depth];
        if (beyond(top.first))
            continue;
        const Geometry::MeshKernels::FaceCollisionTree::Node& node = tree.nodes[top.second];
        if (node.count > 0) {
            for (uint32_t k = node.first; k < node.first + node.count; ++k) {
                const uint32_t f = tree.order[k];
                const uint32_t r = rank != nullptr ? (*rank)[f] : f + 1;
                float t = 0.0f;
                if (r != 0 && CrossEnteredFace(object, f, origin, dir, t))
                    crossing.Offer(t, r, f);
            }
            continue;
        }
        std::pair<double, uint32_t> child[2] = {{0.0, top.second + 1}, {0.0, node.first}};
        bool met[2];
        for (int c = 0; c < 2; ++c) {
            met[c] = LineThroughBox(tree.nodes[child[c].second], o, d, inverse, pad, lo, hi);
            child[c].first = NearestOf(lo, hi);
        }
        // The nearer child is walked first (pushed last).
        const int nearer = (met[1] && (!met[0] || child[1].first < child[0].first)) ? 1 : 0;
        if (met[1 - nearer])
            stack[depth++] = child[1 - nearer];
        if (met[nearer])
            stack[depth++] = child[nearer];
    }
}

bool TakeCrossing(const NearestCrossing& crossing, const Math::Point& origin, const Math::Point& dir,
                  Math::Point& hit, float& distance, bool frontOnly, uint32_t* face)
{
    // The nearest crossing decides: behind origin it is no hit for frontOnly.
    if (!crossing.found || (frontOnly && crossing.t < 0.0f))
        return false;
    distance = crossing.t;
    hit = origin + dir * crossing.t;
    if (face != nullptr)
        *face = crossing.face;
    return true;
}

} // namespace

void BracketSurfaceCache::RankCandidates(uint32_t faceCount)
{
    candidateRank.assign(faceCount, 0u);
    for (size_t k = candidateFaces.size(); k-- > 0;) {
        if (candidateFaces[k] < faceCount)
            candidateRank[candidateFaces[k]] = static_cast<uint32_t>(k + 1);
    }
}

bool CastRayOnFaces(const Geometry::GeometryObject* object, const std::vector<uint32_t>* faces,
                    const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                    bool frontOnly)
{
    return CastRayOnFaces(object, faces, origin, direction, hit, distance, frontOnly, nullptr);
}

bool CastRayOnFaces(const Geometry::GeometryObject* object, const std::vector<uint32_t>* faces,
                    const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                    bool frontOnly, uint32_t* face)
{
    if (object == nullptr || object->vertices == nullptr || object->faces == nullptr)
        return false;
    const Math::Point dir = Unit(direction);
    NearestCrossing crossing{std::fabs(distance)};
    if (faces == nullptr) {
        // Every face: through the object's face tree.
        WalkFaceTree(*Geometry::CollisionTrees::Of(*object), *object, nullptr, origin, dir, crossing);
        return TakeCrossing(crossing, origin, dir, hit, distance, frontOnly, face);
    }
    for (uint32_t k = 0; k < static_cast<uint32_t>(faces->size()); ++k) {
        const uint32_t f = (*faces)[k];
        float t = 0.0f;
        if (f < object->faceCount && CrossEnteredFace(*object, f, origin, dir, t))
            crossing.Offer(t, k + 1, f);
    }
    return TakeCrossing(crossing, origin, dir, hit, distance, frontOnly, face);
}

bool CastRayOnFaceList(const Geometry::GeometryObject* object, const BracketSurfaceCache& surface,
                       const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                       bool frontOnly, uint32_t* face)
{
    if (object == nullptr || object->vertices == nullptr || object->faces == nullptr)
        return false;
    if (surface.candidateRank.size() != object->faceCount)
        return CastRayOnFaces(object, &surface.candidateFaces, origin, direction, hit, distance, frontOnly, face);
    const Math::Point dir = Unit(direction);
    NearestCrossing crossing{std::fabs(distance)};
    WalkFaceTree(*Geometry::CollisionTrees::Of(*object), *object, &surface.candidateRank, origin, dir, crossing);
    return TakeCrossing(crossing, origin, dir, hit, distance, frontOnly, face);
}

bool Bracket::CastRayOnTooth(const Geometry::GeometryObject* tooth, const Math::Point& origin,
                             const Math::Point& direction, Math::Point& hit, float& distance, bool frontOnly) const
{
    distance = 10000.0f;
    return CastRayOnFaceList(tooth, surface, origin, direction, hit, distance, frontOnly);
}

} // namespace Brackets
} // namespace Vreo
