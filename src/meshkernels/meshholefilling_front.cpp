// Hole filling: the advancing front that closes one outline corner by corner.
#include "meshkernels/meshholefilling.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::Plane;
using Math::Point;

namespace {

constexpr double kSide = Plane::kSideTolerance;
// How far the cap plane lies beyond the outline along n.
constexpr float kCapDistance = 10.0f;
// How far beyond the outline's box, swept towards the cap, the flat cells of the front reach.
constexpr float kFlatCellMargin = 2.0f;

ClosedShape::iterator NextOf(ClosedShape& shape, ClosedShape::iterator it)
{
    ++it;
    return it == shape.end() ? shape.begin() : it;
}

ClosedShape::iterator PreviousOf(ClosedShape& shape, ClosedShape::iterator it)
{
    if (it == shape.begin())
        it = shape.end();
    return --it;
}

// Cells of the front's face lists, in units (the grid doubles them for a large outline).
constexpr float kCellSize = 0.25f;

void BoxOf(const Point& p0, const Point& p1, const Point& p2, Point& lo, Point& hi)
{
    lo = Point(std::min({p0.x, p1.x, p2.x}), std::min({p0.y, p1.y, p2.y}), std::min({p0.z, p1.z, p2.z}));
    hi = Point(std::max({p0.x, p1.x, p2.x}), std::max({p0.y, p1.y, p2.y}), std::max({p0.z, p1.z, p2.z}));
}

// A plane with the length of its coefficients, for side tests without a square root each.
struct SidePlane
{
    Plane plane;
    double length = 0.0;

    void SetFromPoints(const Point& p1, const Point& p2, const Point& p3)
    {
        plane.SetFromPoints(p1, p2, p3);
        length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
    }
    // As Plane::IsOnPositiveSide with the usual tolerance.
    bool IsOnPositiveSide(const Point& p) const
    {
        const double value = plane.Evaluate(p);
        return (length != 0.0 ? value / length : value) >= -kSide;
    }
};

// Planes of a triangle: its own and the three walls through its sides along its normal.
struct TrianglePlanes
{
    Point corner[3];
    SidePlane face;
    SidePlane walls[3];
    bool wallsSet = false;

    void Set(const Point& p0, const Point& p1, const Point& p2)
    {
        corner[0] = p0;
        corner[1] = p1;
        corner[2] = p2;
        face.SetFromPoints(p0, p1, p2);
        wallsSet = false;
    }
    void SetWalls()
    {
        if (wallsSet)
            return;
        const Point n = face.plane.normal;
        walls[0].SetFromPoints(corner[0], corner[1], corner[1] + n);
        walls[1].SetFromPoints(corner[1], corner[2], corner[2] + n);
        walls[2].SetFromPoints(corner[2], corner[0], corner[0] + n);
        wallsSet = true;
    }
    // Some side of the other triangle meets this plane strictly between its ends
    // at a point inside the three walls.
    bool CrossedBy(const Point other[3])
    {
        const bool side[3] = {face.IsOnPositiveSide(other[0]), face.IsOnPositiveSide(other[1]),
                              face.IsOnPositiveSide(other[2])};
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            if (side[i] == side[j])
                continue;
            SetWalls();
            const Point& s0 = other[i];
            const Point& s1 = other[j];
            const Point x = face.plane.IntersectLine(s0, s1);
            const bool w0 = walls[0].IsOnPositiveSide(x);
            const bool w1 = walls[1].IsOnPositiveSide(x);
            const bool w2 = walls[2].IsOnPositiveSide(x);
            if (w0 != w1 || w1 != w2)
                continue;
            const Point e = s0 - s1;
            Plane atStart;
            atStart.Set(s0, e);
            Plane atEnd;
            atEnd.Set(s1, e);
            if (!atStart.IsOnPositiveSide(x, kSide) && atEnd.IsOnPositiveSide(x, kSide))
                return true;
        }
        return false;
    }
};

double ClampedAcos(double x)
{
    if (x > 1.0)
        return 0.0;
    if (x < -1.0)
        return M_PI;
    return std::acos(x);
}

} // namespace

// A triangle tried for the front, against which the nearby faces are tested.
struct FrontCandidate
{
    TrianglePlanes planes;
};

// The front's corners in the order a stable sort by angle (largest first) gives
// after every step. Each corner has a key (minus its angle, a sequence number);
// corners changed or added during a step wait aside and get keys that put them
// where the stable sort would: a changed corner whose angle fell goes before
// every corner of its new angle, one whose angle rose after them, one whose
// angle stayed keeps its key; added corners come last among their angle.
class FrontQueue
{
public:
    struct Key
    {
        double negativeAngle;
        int64_t sequence;
        bool operator<(const Key& o) const
        {
            return negativeAngle < o.negativeAngle || (negativeAngle == o.negativeAngle && sequence < o.sequence);
        }
    };
    using Order = std::map<Key, ClosedShape::iterator>;

    // The corners in the given order, sorted stably by angle.
    void Start(std::vector<FrontEntry> entries)
    {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const FrontEntry& x, const FrontEntry& y) { return x.angle > y.angle; });
        m_order.clear();
        m_keyOf.clear();
        m_pending.clear();
        m_low = 0;
        m_high = 0;
        for (const FrontEntry& e : entries) {
            const Key key{-e.angle, m_high++};
            m_order.emplace(key, e.edge);
            m_keyOf.emplace(&*e.edge, key);
        }
    }
    size_t Size() const { return m_order.size() + m_pending.size(); }
    Order::const_iterator Begin() const { return m_order.begin(); }
    Order::const_iterator End() const { return m_order.end(); }

    void Set(ClosedShape::iterator edge, double angle)
    {
        for (Pending& p : m_pending) {
            if (p.edge == edge) {
                p.angle = angle;
                return;
            }
        }
        const auto known = m_keyOf.find(&*edge);
        if (known != m_keyOf.end()) {
            m_pending.push_back({edge, angle, true, known->second});
            Forget(known);
            return;
        }
        m_pending.push_back({edge, angle, false, Key{0.0, 0}});
    }

    bool Remove(ClosedShape::iterator edge)
    {
        const auto known = m_keyOf.find(&*edge);
        if (known != m_keyOf.end()) {
            Forget(known);
            return true;
        }
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
            if (it->edge == edge) {
                m_pending.erase(it);
                return true;
            }
        }
        return false;
    }

    // Puts the waiting corners in place.
    void Sort()
    {
        if (m_pending.empty())
            return;
        m_changed.clear();
        for (size_t i = 0; i < m_pending.size(); ++i) {
            if (m_pending[i].known)
                m_changed.push_back(i);
        }
        std::sort(m_changed.begin(), m_changed.end(),
                  [&](size_t x, size_t y) { return m_pending[x].oldKey < m_pending[y].oldKey; });
        std::vector<Key>& keys = m_keys;
        keys.assign(m_pending.size(), Key{0.0, 0});
        for (auto it = m_changed.rbegin(); it != m_changed.rend(); ++it) {
            const Pending& p = m_pending[*it];
            if (-p.oldKey.negativeAngle > p.angle)
                keys[*it] = Key{-p.angle, --m_low};
        }
        for (size_t i : m_changed) {
            const Pending& p = m_pending[i];
            const double oldAngle = -p.oldKey.negativeAngle;
            if (oldAngle == p.angle)
                keys[i] = Key{-p.angle, p.oldKey.sequence};
            else if (oldAngle < p.angle)
                keys[i] = Key{-p.angle, ++m_high};
        }
        for (size_t i = 0; i < m_pending.size(); ++i) {
            if (!m_pending[i].known)
                keys[i] = Key{-m_pending[i].angle, ++m_high};
        }
        for (size_t i = 0; i < m_pending.size(); ++i)
            Place(keys[i], m_pending[i].edge);
        m_pending.clear();
    }

private:
    using KeyOf = std::unordered_map<const HoleBorderEdge*, Key>;

    // Takes the corner out; its nodes are kept for the next Place.
    void Forget(KeyOf::iterator known)
    {
        m_spareOrder.push_back(m_order.extract(known->second));
        m_spareKeyOf.push_back(m_keyOf.extract(known));
    }
    void Place(const Key& key, ClosedShape::iterator edge)
    {
        if (m_spareOrder.empty()) {
            m_order.emplace(key, edge);
            m_keyOf.emplace(&*edge, key);
            return;
        }
        Order::node_type order = std::move(m_spareOrder.back());
        m_spareOrder.pop_back();
        order.key() = key;
        order.mapped() = edge;
        m_order.insert(std::move(order));
        KeyOf::node_type keyOf = std::move(m_spareKeyOf.back());
        m_spareKeyOf.pop_back();
        keyOf.key() = &*edge;
        keyOf.mapped() = key;
        m_keyOf.insert(std::move(keyOf));
    }

    struct Pending
    {
        ClosedShape::iterator edge;
        double angle;
        bool known; // had a key at the last sort
        Key oldKey;
    };
    Order m_order;
    KeyOf m_keyOf;
    std::vector<Order::node_type> m_spareOrder;
    std::vector<KeyOf::node_type> m_spareKeyOf;
    std::vector<Pending> m_pending;
    std::vector<size_t> m_changed;
    std::vector<Key> m_keys;
    int64_t m_low = 0;
    int64_t m_high = 0;
};

void MeshHoleFilling::UpdateFrontEntry(FrontQueue& front, ClosedShape& shape, ClosedShape::iterator edge) const
{
    const auto next = NextOf(shape, edge);
    if (edge->end != next->start) {
        Log("Error in closed shape");
        return;
    }
    front.Set(edge, GetAngleValue(*edge, *next));
}

void MeshHoleFilling::UpdatePreviousFrontEntry(FrontQueue& front, ClosedShape& shape, ClosedShape::iterator edge) const
{
    UpdateFrontEntry(front, shape, PreviousOf(shape, edge));
}

void MeshHoleFilling::RemoveFrontEntry(FrontQueue& front, ClosedShape::iterator edge) const
{
    if (!front.Remove(edge))
        Log("Edge not found 2");
}

void MeshHoleFilling::HoldOutlineEdge(HoleBorderEdge& edge)
{
    if (m_indexedShape == nullptr)
        return;
    if (edge.face < 0 || static_cast<size_t>(edge.face) >= m_faces.size()) {
        m_indexedShape = nullptr; // IsValidNewFace scans the outline from now on
        return;
    }
    edge.tangent = EdgeTangent(edge);
    m_outlineHolderOf.GrowTo(m_faces.size());
    int32_t& place = m_outlineHolderOf[static_cast<size_t>(edge.face)];
    if (place == 0) {
        if (m_freeOutlineHolders.empty()) {
            m_outlineHolders.emplace_back();
            place = static_cast<int32_t>(m_outlineHolders.size());
        } else {
            place = m_freeOutlineHolders.back() + 1;
            m_freeOutlineHolders.pop_back();
            m_outlineHolders[static_cast<size_t>(place - 1)] = OutlineHolders();
        }
    }
    OutlineHolders& holders = m_outlineHolders[static_cast<size_t>(place - 1)];
    if (holders.count == 3) {
        m_indexedShape = nullptr;
        return;
    }
    holders.ends[holders.count][0] = edge.start;
    holders.ends[holders.count][1] = edge.end;
    ++holders.count;
    // The front's own faces are found through its face cells.
    if (holders.listed || edge.face >= m_firstFrontFace)
        return;
    holders.listed = true;
    m_outlineFaceCells.Add(edge.face, KeepFaceBox(edge.face));
}

void MeshHoleFilling::ReleaseOutlineEdge(const HoleBorderEdge& edge)
{
    if (m_indexedShape == nullptr)
        return;
    const int32_t place = edge.face >= 0 && static_cast<size_t>(edge.face) < m_outlineHolderOf.size()
                              ? m_outlineHolderOf[static_cast<size_t>(edge.face)]
                              : 0;
    if (place == 0) {
        m_indexedShape = nullptr;
        return;
    }
    OutlineHolders& holders = m_outlineHolders[static_cast<size_t>(place - 1)];
    for (int k = 0; k < holders.count; ++k) {
        if (holders.ends[k][0] == edge.start && holders.ends[k][1] == edge.end) {
            --holders.count;
            holders.ends[k][0] = holders.ends[holders.count][0];
            holders.ends[k][1] = holders.ends[holders.count][1];
            if (holders.count > 0)
                return;
            if (holders.listed) {
                holders.listed = false;
                m_outlineFaceCells.Remove(edge.face, m_faceBoxes[static_cast<size_t>(edge.face)]);
            }
            m_outlineHolderOf[static_cast<size_t>(edge.face)] = 0;
            m_freeOutlineHolders.push_back(place - 1);
            return;
        }
    }
    m_indexedShape = nullptr;
}

const CellBox& MeshHoleFilling::KeepFaceBox(int face)
{
    m_faceBoxes.GrowTo(m_faces.size());
    const uint32_t* v = m_faces[static_cast<size_t>(face)].face.vertices;
    Point lo;
    Point hi;
    BoxOf(P(static_cast<int>(v[0])), P(static_cast<int>(v[1])), P(static_cast<int>(v[2])), lo, hi);
    CellBox& box = m_faceBoxes[static_cast<size_t>(face)];
    box = CellBox(lo, hi);
    return box;
}

// Whether the candidate triangle and the face cross each other.
bool MeshHoleFilling::TrianglesCross(FrontCandidate& candidate, int face) const
{
    const uint32_t* v = m_faces[static_cast<size_t>(face)].face.vertices;
    TrianglePlanes other;
    other.Set(P(static_cast<int>(v[0])), P(static_cast<int>(v[1])), P(static_cast<int>(v[2])));
    return candidate.planes.CrossedBy(other.corner) || other.CrossedBy(candidate.planes.corner);
}

bool MeshHoleFilling::IsValidNewFace(const ClosedShape& shape, ClosedShape::iterator edge, const Point& point,
                                     bool crossingTest) const
{
    const Point a = P(edge->start);
    const Point b = P(edge->end);
    FrontCandidate candidate;
    candidate.planes.Set(a, b, point);
    if (candidate.planes.face.plane.normal.Dot(FaceNormal(edge->face)) <= 0.0f)
        return false;
    Point lo;
    Point hi;
    BoxOf(a, b, point, lo, hi);
    // Crossing triangles share a point, so a face whose box lies apart cannot cross.
    constexpr float kBoxMargin = 1e-3f;
    const Point margin(kBoxMargin, kBoxMargin, kBoxMargin);
    const auto sharesEnd = [&](int s, int e) {
        return s == edge->start || s == edge->end || e == edge->start || e == edge->end;
    };
    // An outline face is tested unless each outline edge it holds shares an end with the edge.
    const auto outlineTested = [&](int face) {
        const OutlineHolders* holders = HoldersOf(face);
        if (holders == nullptr)
            return false;
        for (int k = 0; k < holders->count; ++k) {
            if (!sharesEnd(holders->ends[k][0], holders->ends[k][1]))
                return true;
        }
        return false;
    };
    // A face this front added is tested when it is live and shares no vertex with the edge.
    const auto frontTested = [&](int face) {
        if (!Live(face))
            return false;
        const uint32_t* v = m_faces[static_cast<size_t>(face)].face.vertices;
        for (int k = 0; k < 3; ++k) {
            if (static_cast<int>(v[k]) == edge->start || static_cast<int>(v[k]) == edge->end)
                return false;
        }
        return true;
    };
    const CellBox tight(lo, hi);
    if (crossingTest && m_indexedShape == &shape) {
        // The outline's faces near the triangle (within the margin): the source's
        // through the outline cells, the front's own through the front cells, where
        // each face is tested once under either rule.
        const CellBox search(lo - margin, hi + margin);
        const bool crossed = m_outlineFaceCells.AnyMeeting(search, m_faceBoxes, [&](int face) {
            return outlineTested(face) && TrianglesCross(candidate, face);
        });
        if (crossed)
            return false;
        return !m_frontFaceCells.AnyMeeting(search, m_faceBoxes, [&](int face) {
            const bool tested = (m_faceBoxes[static_cast<size_t>(face)].Meets(tight) && frontTested(face)) ||
                                outlineTested(face);
            return tested && TrianglesCross(candidate, face);
        });
    }
    if (crossingTest) {
        const Point wideLo = lo - margin;
        const Point wideHi = hi + margin;
        for (auto it = shape.begin(); it != shape.end(); ++it) {
            if (it == ClosedShape::const_iterator(edge) || sharesEnd(it->start, it->end))
                continue;
            const uint32_t* v = m_faces[static_cast<size_t>(it->face)].face.vertices;
            Point faceLo;
            Point faceHi;
            BoxOf(P(static_cast<int>(v[0])), P(static_cast<int>(v[1])), P(static_cast<int>(v[2])), faceLo, faceHi);
            if (faceHi.x < wideLo.x || faceLo.x > wideHi.x || faceHi.y < wideLo.y || faceLo.y > wideHi.y ||
                faceHi.z < wideLo.z || faceLo.z > wideHi.z)
                continue;
            if (TrianglesCross(candidate, it->face))
                return false;
        }
    }
    // The faces this front added, in every case, so it never folds over its own fill.
    return !m_frontFaceCells.AnyMeeting(tight, m_faceBoxes,
                                        [&](int face) { return frontTested(face) && TrianglesCross(candidate, face); });
}

bool MeshHoleFilling::FillEdgesClosedShape(ClosedShape& shape)
{
    if (shape.empty())
        return true;
    const Point n = m_pickedPlane.normal;
    Point outlineLo;
    Point outlineHi;
    bool firstEnd = true;
    for (const HoleBorderEdge& e : shape) {
        const Point p = P(e.start);
        outlineLo = firstEnd ? p : Point(std::min(outlineLo.x, p.x), std::min(outlineLo.y, p.y), std::min(outlineLo.z, p.z));
        outlineHi = firstEnd ? p : Point(std::max(outlineHi.x, p.x), std::max(outlineHi.y, p.y), std::max(outlineHi.z, p.z));
        firstEnd = false;
    }
    // The front stays below the cap plane, 10 beyond the outline along n: the
    // flat cells span the outline's box swept towards it, widened a little.
    const Point towardsCap = n * kCapDistance;
    const Point reach(kFlatCellMargin, kFlatCellMargin, kFlatCellMargin);
    const Point cellsLo = Point(std::min(outlineLo.x, outlineLo.x + towardsCap.x), std::min(outlineLo.y, outlineLo.y + towardsCap.y),
                                std::min(outlineLo.z, outlineLo.z + towardsCap.z)) - reach;
    const Point cellsHi = Point(std::max(outlineHi.x, outlineHi.x + towardsCap.x), std::max(outlineHi.y, outlineHi.y + towardsCap.y),
                                std::max(outlineHi.z, outlineHi.z + towardsCap.z)) + reach;
    m_frontFaceCells.Reset(cellsLo, cellsHi, kCellSize);
    m_outlineFaceCells.Reset(cellsLo, cellsHi, kCellSize);
    // Room for the whole budget up front: growing by doubling copies and touches
    // fresh memory again and again.
    const size_t room = static_cast<size_t>(kFaceBudget) + 8;
    m_faces.reserve(m_faces.size() + room);
    m_vertices.reserve(m_vertices.size() + room);
    m_connections.reserve(m_connections.size() + room);
    m_outlineHolderOf.Assign(m_faces.size());
    m_outlineHolders.clear();
    m_freeOutlineHolders.clear();
    m_firstFrontFace = static_cast<int>(m_faces.size());
    m_indexedShape = &shape;
    for (HoleBorderEdge& e : shape)
        HoldOutlineEdge(e);
    const auto addFace = [&](int a, int b, int c) {
        const int face = AddFace(a, b, c, 10);
        m_frontFaceCells.Add(face, KeepFaceBox(face));
        return face;
    };

    // 1. Cap plane 10 beyond the farthest outline vertex along n.
    double u = 0.0;
    bool firstVertex = true;
    Plane through;
    through.Set(Point(), n);
    for (const HoleBorderEdge& e : shape) {
        const double d = through.GetSignedDistance(P(e.start));
        if (firstVertex || d > u)
            u = d;
        firstVertex = false;
    }
    m_capPlane.Set(n * static_cast<float>(u + 10.0), n);

    // 2. The front, sharpest corner first.
    std::vector<FrontEntry> entries;
    for (auto it = shape.begin(); it != shape.end(); ++it)
        entries.push_back({it, GetAngleValue(*it, *NextOf(shape, it))});
    FrontQueue front;
    front.Start(std::move(entries));

    int budget = kFaceBudget;
    auto cursor = front.Begin();
    int iteration = 0;
    const double wideCorner = std::cos(2.356125);
    while (budget > 0) {
        ++iteration;
        if (front.Size() < 2)
            break;
        if (front.Size() != shape.size()) {
            Log("Error: different sizes of lists");
            break;
        }
        if (cursor == front.End())
            break;
        const FrontEntry entry{cursor->second, -cursor->first.negativeAngle};
        const auto nEdge = entry.edge;
        const auto oEdge = NextOf(shape, nEdge);
        if (nEdge->end != oEdge->start) {
            Log("FillEdgesClosedShape: Error in closed shape [iter=%d]", iteration);
            break;
        }
        const int a = nEdge->start;
        const int b = nEdge->end;
        const int c = oEdge->end;
        const float ab = (P(a) - P(b)).Length();
        const float cb = (P(c) - P(b)).Length();
        if (ab < 1e-5f || cb < 1e-5f) {
            Log("FillEdgesClosedShape: zero length %.5f %.5f", static_cast<double>(ab), static_cast<double>(cb));
            ++cursor;
            continue;
        }
        bool done = false;
        if (entry.angle < wideCorner) {
            // A new vertex pushed into the hole from the corner b.
            const double x = entry.angle;
            const double angle = x > -1.0 ? ClampedAcos(x) * 180.0 / 3.1415 : 360.0 - ClampedAcos(-2.0 - x) * 180.0 / 3.1415;
            const double h = angle * 0.5 * 3.1415 / 180.0;
            Point e = P(a) - P(b);
            e.Normalize();
            Point q = e.Cross(FaceNormal(nEdge->face));
            if (x > -1.0)
                q = -q;
            Point bisector = e * static_cast<float>(std::cos(h)) + q * static_cast<float>(std::sin(h));
            Point t = GetInwardTangent(shape, nEdge) + GetInwardTangent(shape, oEdge);
            t.Normalize();
            // The plane through b spanned by the bisector and n.
            Point u1 = bisector;
            u1.Normalize();
            Point u2 = n - u1 * n.Dot(u1);
            u2.Normalize();
            Point d = u1 * t.Dot(u1) + u2 * t.Dot(u2);
            d.Normalize();
            d = d * 0.6f + n * 0.4f;
            float f = 0.5f;
            for (int k = 0; k < 5 && !done; ++k, f -= 0.1f) {
                const Point w = P(b) + d * (f * 0.3f);
                if (!(m_capPlane.GetSignedDistance(w) < -kSide))
                    continue;
                if (!IsValidNewFace(shape, nEdge, w, true) || !IsValidNewFace(shape, oEdge, w, true))
                    continue;
                const int wv = AddVertex(w);
                const int f1 = addFace(wv, b, a);
                ReleaseOutlineEdge(*nEdge);
                nEdge->end = wv;
                nEdge->face = f1;
                HoldOutlineEdge(*nEdge);
                const int f2 = addFace(wv, c, b);
                ReleaseOutlineEdge(*oEdge);
                oEdge->start = wv;
                oEdge->face = f2;
                HoldOutlineEdge(*oEdge);
                budget -= 2;
                UpdatePreviousFrontEntry(front, shape, nEdge);
                UpdateFrontEntry(front, shape, nEdge);
                UpdateFrontEntry(front, shape, oEdge);
                done = true;
            }
        } else {
            const Point g = P(c) - P(a);
            const float length = g.Length();
            if (IsValidNewFace(shape, nEdge, P(c), false)) {
                if (length > 0.5f) {
                    // A fan around b along the straight chain from a to c.
                    const int firstFace = nEdge->face;
                    (void)firstFace;
                    RemoveFrontEntry(front, nEdge);
                    RemoveFrontEntry(front, oEdge);
                    auto after = NextOf(shape, oEdge);
                    const bool onlyTwo = shape.size() == 2;
                    ReleaseOutlineEdge(*nEdge);
                    ReleaseOutlineEdge(*oEdge);
                    shape.erase(nEdge);
                    shape.erase(oEdge);
                    if (onlyTwo)
                        after = shape.end();
                    const int k = std::max(2, static_cast<int>(4.0f * length));
                    const Point step = g * (1.0f / static_cast<float>(k));
                    int previous = a;
                    ClosedShape::iterator inserted = shape.end();
                    for (int j = 1; j <= k; ++j) {
                        const int pj = j < k ? AddVertex(P(a) + step * static_cast<float>(j)) : c;
                        const int face = addFace(pj, b, previous);
                        --budget;
                        inserted = shape.insert(after, {previous, pj, face, 0});
                        HoldOutlineEdge(*inserted);
                        if (shape.size() > 1)
                            UpdatePreviousFrontEntry(front, shape, inserted);
                        previous = pj;
                    }
                    UpdateFrontEntry(front, shape, inserted);
                    done = true;
                } else {
                    const int face = addFace(c, b, a);
                    --budget;
                    ReleaseOutlineEdge(*oEdge);
                    oEdge->start = a;
                    oEdge->face = face;
                    HoldOutlineEdge(*oEdge);
                    RemoveFrontEntry(front, nEdge);
                    ReleaseOutlineEdge(*nEdge);
                    shape.erase(nEdge);
                    UpdateFrontEntry(front, shape, oEdge);
                    UpdatePreviousFrontEntry(front, shape, oEdge);
                    done = true;
                }
            }
        }
        if (done) {
            front.Sort();
            cursor = front.Begin();
        } else {
            ++cursor;
        }
    }
    m_frontFaceCells.Clear();
    m_faceBoxes.Clear();
    m_indexedShape = nullptr;
    m_outlineFaceCells.Clear();
    m_outlineHolderOf.Clear();
    m_outlineHolders.clear();
    m_freeOutlineHolders.clear();
    return IsClosedOutline(shape);
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
