// Cutting a jaw's working mesh along one tooth contour: one plane per
// contour segment, the cut path on each plane, the split faces and the
// joins between neighbouring planes' cut lines.
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/candidategrid.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

constexpr double kTolerance = kContourSideTolerance;
constexpr int kRotations = 35;
constexpr int kRotationTable[kRotations] = {10,  350, 20,  340, 30,  330, 40,  320, 50,  310, 60,  300,
                                            70,  290, 80,  280, 90,  270, 100, 260, 110, 250, 120, 240,
                                            130, 230, 140, 220, 150, 210, 160, 200, 170, 190, 180};

Math::PointD Unit(Math::PointD p)
{
    p.Normalize();
    return p;
}

const Math::PointD& At(const ContourVertices& vertices, int32_t v)
{
    return vertices[static_cast<size_t>(v)].position;
}

// Some cut edge of the record joins a and b (either way).
bool HasCutEdge(const ContourClipPlane& record, int32_t a, int32_t b)
{
    for (const BorderEdge& e : record.cutEdges) {
        if ((e.from == a && e.to == b) || (e.from == b && e.to == a))
            return true;
    }
    return false;
}

// HasCutEdge with the record's cut edge ends as a bit per vertex number
// modulo 4096: an edge with an end whose bit is clear is none of them.
class CutEdgeTest
{
public:
    explicit CutEdgeTest(const ContourClipPlane& record) : m_record(record)
    {
        for (const BorderEdge& e : record.cutEdges) {
            Set(e.from);
            Set(e.to);
        }
    }
    bool operator()(int32_t a, int32_t b) const { return IsSet(a) && IsSet(b) && HasCutEdge(m_record, a, b); }

private:
    void Set(int32_t v) { m_bits[(static_cast<uint32_t>(v) >> 6) & 63] |= uint64_t{1} << (static_cast<uint32_t>(v) & 63); }
    bool IsSet(int32_t v) const
    {
        return (m_bits[(static_cast<uint32_t>(v) >> 6) & 63] >> (static_cast<uint32_t>(v) & 63) & 1) != 0;
    }

    const ContourClipPlane& m_record;
    uint64_t m_bits[64] = {};
};

// The split vertex of each edge a plane split, by a hash of the edge's
// ends (either way round); it holds what the plane's split edges hold.
class SplitTable
{
public:
    SplitTable() : m_slots(64, Slot{0, -1}) {}
    int32_t Find(int32_t a, int32_t b) const
    {
        const uint64_t key = Key(a, b);
        for (size_t i = Hash(key);; i = (i + 1) & (m_slots.size() - 1)) {
            if (m_slots[i].vertex < 0 || m_slots[i].key == key)
                return m_slots[i].vertex;
        }
    }
    void Add(int32_t a, int32_t b, int32_t vertex)
    {
        if (2 * (m_count + 1) > m_slots.size()) {
            std::vector<Slot> old(2 * m_slots.size(), Slot{0, -1});
            old.swap(m_slots);
            for (const Slot& slot : old) {
                if (slot.vertex >= 0)
                    Place(slot);
            }
        }
        Place(Slot{Key(a, b), vertex});
        ++m_count;
    }

private:
    struct Slot
    {
        uint64_t key;
        int32_t vertex;
    };
    static uint64_t Key(int32_t a, int32_t b)
    {
        const auto x = static_cast<uint32_t>(std::min(a, b)), y = static_cast<uint32_t>(std::max(a, b));
        return (uint64_t{x} << 32) | y;
    }
    size_t Hash(uint64_t key) const
    {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (m_slots.size() - 1);
    }
    void Place(const Slot& slot)
    {
        size_t i = Hash(slot.key);
        while (m_slots[i].vertex >= 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = slot;
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

void SetSides(const Math::PlaneD::SideTest& positive, const ContourFace& f, ContourVertices& vertices)
{
    for (int c = 0; c < 3; ++c) {
        ContourClipRecord& v = vertices[f.Corner(c)];
        v.state = positive(v.position) ? 1 : 0;
    }
}

// Whether a cut segment reaches within 1 mm of the segment's span: the planes
// 1 mm beyond its ends, facing out.
class SpanTest
{
public:
    explicit SpanTest(const ContourClipPlane& record)
        : m_endPlane(Beyond(record.segmentEnd, Unit(record.segmentEnd - record.segmentStart), false))
        , m_startPlane(Beyond(record.segmentStart, Unit(record.segmentEnd - record.segmentStart), true))
        , m_end(m_endPlane, kTolerance)
        , m_start(m_startPlane, kTolerance)
    {
    }
    SpanTest(const SpanTest&) = delete;
    SpanTest& operator=(const SpanTest&) = delete;

    bool operator()(const ContourVertices& vertices, const ClipSegment& segment) const
    {
        const auto beyond = [&](int32_t v) {
            const Math::PointD& p = vertices[static_cast<size_t>(v)].position;
            return m_start(p) != m_end(p);
        };
        return !(beyond(segment.vertexA) && beyond(segment.vertexB));
    }

private:
    static Math::PlaneD Beyond(const Math::PointD& end, const Math::PointD& u, bool start)
    {
        Math::PlaneD plane;
        if (start)
            plane.Set(end - u, -u);
        else
            plane.Set(end + u, u);
        return plane;
    }

    Math::PlaneD m_endPlane, m_startPlane;
    Math::PlaneD::SideTest m_end, m_start;
};

// The two created entries of a polygon walk in the order that makes the
// first the entering crossing.
void CrossingPair(const std::vector<int32_t>& list, int32_t firstCreated, int32_t& from, int32_t& to)
{
    int first = -1, second = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] >= firstCreated) {
            if (first < 0)
                first = static_cast<int>(i);
            else if (second < 0)
                second = static_cast<int>(i);
        }
    }
    from = first >= 0 ? list[static_cast<size_t>(first)] : -1;
    to = second >= 0 ? list[static_cast<size_t>(second)] : -1;
    if (first >= 0 && second == first + 1)
        std::swap(from, to);
}

// The places of the cut segments in their list by their first or last vertex,
// in list order for each vertex: counted out over the vertices' span when
// that is small, sorted otherwise.
class SegmentsByVertex
{
public:
    SegmentsByVertex(const std::vector<ClipSegment>& segments, bool byLast)
    {
        const size_t count = segments.size();
        const auto key = [&segments, byLast](size_t i) { return byLast ? segments[i].vertexB : segments[i].vertexA; };
        if (count == 0)
            return;
        int32_t low = key(0), high = key(0);
        for (size_t i = 1; i < count; ++i) {
            low = std::min(low, key(i));
            high = std::max(high, key(i));
        }
        m_low = low;
        m_span = static_cast<int64_t>(high) - static_cast<int64_t>(low) + 1;
        m_items.resize(count);
        if (m_span <= static_cast<int64_t>(4 * count + 256)) {
            // Counts at k + 2, so that placing moves each start to k + 1.
            m_start.assign(static_cast<size_t>(m_span) + 2, 0);
            for (size_t i = 0; i < count; ++i)
                ++m_start[static_cast<size_t>(key(i) - low) + 2];
            for (size_t k = 2; k < m_start.size(); ++k)
                m_start[k] += m_start[k - 1];
            for (size_t i = 0; i < count; ++i)
                m_items[m_start[static_cast<size_t>(key(i) - low) + 1]++] = static_cast<uint32_t>(i);
            m_counted = true;
            return;
        }
        std::vector<std::pair<int32_t, uint32_t>> sorted(count);
        for (size_t i = 0; i < count; ++i)
            sorted[i] = {key(i), static_cast<uint32_t>(i)};
        std::sort(sorted.begin(), sorted.end());
        m_keys.resize(count);
        for (size_t i = 0; i < count; ++i) {
            m_keys[i] = sorted[i].first;
            m_items[i] = sorted[i].second;
        }
    }

    // The places of the cut segments with vertex v, from first to last.
    std::pair<const uint32_t*, const uint32_t*> Of(int32_t v) const
    {
        if (m_counted) {
            const int64_t at = static_cast<int64_t>(v) - static_cast<int64_t>(m_low);
            if (at < 0 || at >= m_span)
                return {nullptr, nullptr};
            return {m_items.data() + m_start[static_cast<size_t>(at)],
                    m_items.data() + m_start[static_cast<size_t>(at) + 1]};
        }
        const auto range = std::equal_range(m_keys.begin(), m_keys.end(), v);
        return {m_items.data() + (range.first - m_keys.begin()), m_items.data() + (range.second - m_keys.begin())};
    }

private:
    int32_t m_low = 0;
    int64_t m_span = 0;
    bool m_counted = false;
    std::vector<uint32_t> m_start, m_items;
    std::vector<int32_t> m_keys;
};

double PieceLength(const ContourVertices& vertices, const ClipSegment& piece)
{
    return (At(vertices, piece.vertexA) - At(vertices, piece.vertexB)).Length();
}

// The cut path runs through the segment's end (within kThroughEnd): on a
// coarse crown the plane's cut line on from the start may pass beyond the
// end plane a millimetre off the contour, where the planes after it cannot
// join it.
constexpr double kThroughEnd = 0.05;

bool PassesSegmentEnd(const ContourClipPlane& record, const ContourVertices& vertices)
{
    for (const ClipSegment& piece : record.cutSegments) {
        if (!piece.onPath)
            continue;
        const Math::PointD& a = At(vertices, piece.vertexA);
        const Math::PointD d = At(vertices, piece.vertexB) - a;
        const double square = d.Dot(d);
        const double t = square > 0.0 ? std::min(1.0, std::max(0.0, (record.segmentEnd - a).Dot(d) / square)) : 0.0;
        if ((a + d * t - record.segmentEnd).Length() < kThroughEnd)
            return true;
    }
    return false;
}

} // namespace

// ---- Planes ----

void ContourClipPlane::CollectNearFaces(ContourFaces& faces, const ContourVertices& vertices,
                                        const std::vector<int32_t>& candidates, CandidateGrid* grid,
                                        NearSearch* search)
{
    nearFaces.clear();
    const Math::PointD v = segmentEnd - segmentStart;
    const double length = v.Length();
    const double half = length * 0.5;
    const double radius = length * 2.5;
    const Math::PointD mid = (segmentStart + segmentEnd) * 0.5;
    // Samples mid +- v * f, f = s * half in single precision; the backward
    // ones (s > 0) count also for marked faces. A face whose corners all lie
    // farther from mid than the radius plus the farthest sample is near none.
    Math::PointD forward[5], backward[5];
    double farthest = 0.0;
    for (int s = 0; s < 5; ++s) {
        const auto factor = static_cast<double>(static_cast<float>(s * half));
        const Math::PointD offset = v * factor;
        forward[s] = mid + offset;
        backward[s] = mid - offset;
        farthest = std::max(farthest, offset.Length());
    }
    const double reach = radius + farthest + 1e-9 * (1.0 + radius + farthest);
    // d.Length() < limit, the root taken only when the square is too close
    // to the limit's to tell.
    const auto within = [](const Math::PointD& d, double limit) {
        const double square = d.Dot(d), bound = limit * limit;
        if (square > bound * (1.0 + 1e-6))
            return false;
        if (square < bound * (1.0 - 1e-6))
            return true;
        return d.Length() < limit;
    };
    const auto near = [&](const Math::PointD& sample, const ContourFace& f) {
        for (int k = 0; k < 3; ++k) {
            if (within(sample - vertices[f.Corner(k)].position, radius))
                return true;
        }
        return false;
    };
    const auto test = [&](ContourFace& f) {
        f.part = 0;
        bool reached = false;
        for (int k = 0; k < 3 && !reached; ++k)
            reached = within(vertices[f.Corner(k)].position - mid, reach);
        if (!reached)
            return;
        for (int s = 0; s < 5 && f.part == 0; ++s) {
            if ((!f.marker && near(forward[s], f)) || (s > 0 && near(backward[s], f)))
                f.part = 1;
        }
    };
    if (grid == nullptr) {
        for (int32_t c : candidates)
            test(faces[static_cast<size_t>(c)]);
        for (int32_t c : candidates) {
            if (faces[static_cast<size_t>(c)].part == 1)
                nearFaces.push_back(c);
        }
        return;
    }
    // A near face has a corner within the radius of a sample: only the
    // candidates with a corner in the samples' box grown by the radius can
    // be near; the rest keep part 0.
    for (int32_t c : grid->marked) {
        if (static_cast<size_t>(c) < faces.size())
            faces[static_cast<size_t>(c)].part = 0;
    }
    grid->marked.clear();
    grid->CatchUp(faces, vertices, candidates);
    Math::PointD low = forward[0], high = forward[0];
    for (int s = 1; s < 5; ++s) {
        for (const Math::PointD& p : {forward[s], backward[s]}) {
            low = Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
    }
    const double pad = radius + 1e-6 * (1.0 + radius);
    low -= Math::PointD(pad, pad, pad);
    high += Math::PointD(pad, pad, pad);
    std::vector<uint32_t>& kept = grid->nearPositions;
    kept.clear();
    const auto keep = [&](uint32_t position, int32_t c) {
        nearFaces.push_back(c);
        grid->marked.push_back(c);
        if (search != nullptr)
            kept.push_back(position);
    };
    std::vector<uint32_t>& positions = grid->positions;
    size_t from = 0;
    if (search != nullptr && search->done && search->restores == grid->restores) {
        // Since the earlier search faces were only marked (a marked face
        // counts for fewer samples) and positions added: its near faces
        // are near still unless marked, the others are not near.
        for (uint32_t position : search->positions) {
            const int32_t c = candidates[position];
            ContourFace& f = faces[static_cast<size_t>(c)];
            if (f.marker)
                test(f);
            else
                f.part = 1;
            if (f.part == 1)
                keep(position, c);
        }
        from = search->filed;
    }
    grid->Query(low, high, positions, from);
    for (uint32_t position : positions) {
        const int32_t c = candidates[position];
        ContourFace& f = faces[static_cast<size_t>(c)];
        test(f);
        if (f.part == 1)
            keep(position, c);
    }
    if (search != nullptr) {
        search->positions.swap(kept);
        search->filed = candidates.size();
        search->restores = grid->restores;
        search->done = true;
    }
}

void ContourClipPlane::ComputeAverageNormal(ContourFaces& faces, const ContourVertices& vertices,
                                            const std::vector<int32_t>& candidates, CandidateGrid* grid,
                                            NearSearch* search)
{
    const double length = (segmentEnd - segmentStart).Length();
    const Math::PointD u = Unit(segmentEnd - segmentStart);
    const Math::PointD e = (startFaceNormal + endFaceNormal) * 0.5;
    const bool usable = e.Length() > 0.0001;
    Math::PointD sections[3];
    Math::PlaneD across[3];
    for (int k = 0; k < 3; ++k) {
        sections[k] = segmentStart + u * (k * length * 0.5);
        across[k].Set(sections[k], segmentEnd - segmentStart);
    }
    const Math::PlaneD::SideTest side[3] = {{across[0], kTolerance}, {across[1], kTolerance}, {across[2], kTolerance}};
    CollectNearFaces(faces, vertices, candidates, grid, search);
    averageNormal = Math::PointD();
    for (int32_t index : nearFaces) {
        const ContourFace& f = faces[static_cast<size_t>(index)];
        const Math::PointD& p0 = vertices[f.corner0].position;
        const Math::PointD& p1 = vertices[f.corner1].position;
        const Math::PointD& p2 = vertices[f.corner2].position;
        const Math::PointD centre = (p0 + p1 + p2) * 0.3333333333333333;
        const Math::PointD normal(f.normal);
        // A face turned away from the ends' normals counts for no section.
        if (usable && e.Dot(normal) < 0.0)
            continue;
        const Math::PointD unit = Unit(normal);
        for (int k = 0; k < 3; ++k) {
            // The root only where the square does not tell t >= 1 already.
            const Math::PointD d = centre - sections[k];
            const double square = d.x * d.x + d.y * d.y + d.z * d.z;
            if (square > 1.0000001)
                continue;
            const double t = std::sqrt(square);
            if (t >= 1.0)
                continue;
            const bool s0 = side[k](p0);
            const bool s1 = side[k](p1);
            const bool s2 = side[k](p2);
            if (s0 == s1 && s1 == s2)
                continue;
            Math::PointD w = unit;
            if (t > 0.1)
                w *= 0.1 / t;
            averageNormal -= w;
        }
    }
    averageNormal.Normalize();
    if (usable && averageNormal.Length() < 0.0001)
        averageNormal = e;
}

void ContourClipPlane::SetClipPlane()
{
    if (averageNormal.Length() < 0.0001)
        Log("ERROR: Empty clip plane avg normal");
    clipPlane.SetFromPoints(segmentEnd, segmentStart + averageNormal * 3.0, segmentStart);
}

void ContourClipPlane::SetBoundaryPlanes(const std::vector<ContourClipPlane>& planes)
{
    const Math::PointD u = Unit(segmentEnd - segmentStart);
    const auto direction = [&planes](int32_t r) {
        if (r < 0 || static_cast<size_t>(r) >= planes.size())
            return Math::PointD();
        return Unit(planes[static_cast<size_t>(r)].segmentEnd - planes[static_cast<size_t>(r)].segmentStart);
    };
    startPlane.Set(segmentStart, u + direction(previousPlane));
    endPlane.Set(segmentEnd, u + direction(nextPlane));
}

// ---- Cut path on one plane ----

int32_t ContourClipPlane::SplitEdge(int32_t a, int32_t b, ContourVertices& vertices)
{
    int32_t x = -1;
    if (FindSplitEdge(a, b, x))
        return x;
    return AddSplitEdge(a, b, vertices);
}

int32_t ContourClipPlane::AddSplitEdge(int32_t a, int32_t b, ContourVertices& vertices)
{
    ContourClipRecord record;
    record.position = clipPlane.IntersectLine(At(vertices, a), At(vertices, b));
    vertices.push_back(record);
    const auto x = static_cast<int32_t>(vertices.size() - 1);
    BorderEdge entry;
    entry.from = a;
    entry.to = b;
    entry.label = x;
    splitEdges.push_back(entry);
    return x;
}

bool ContourClipPlane::FindSplitEdge(int32_t a, int32_t b, int32_t& vertex) const
{
    for (const BorderEdge& e : splitEdges) {
        if ((e.from == a && e.to == b) || (e.from == b && e.to == a)) {
            vertex = e.label;
            return true;
        }
    }
    return false;
}

bool ContourClipPlane::IsSegmentNearSpan(const ContourVertices& vertices, const ClipSegment& segment) const
{
    return SpanTest(*this)(vertices, segment);
}

bool ContourClipPlane::SelectCutPath(int32_t startIndex, int32_t endIndex, const ContourVertices& vertices,
                                     const std::vector<ContourClipPlane>& /*planes*/)
{
    std::vector<ClipSegment>& segments = cutSegments;
    const bool hasStart = startIndex >= 0 && static_cast<size_t>(startIndex) < segments.size();
    const bool hasEnd = endIndex >= 0 && static_cast<size_t>(endIndex) < segments.size();
    int32_t startA = -1, startB = -1, endA = -1, endB = -1;
    if (hasStart) {
        startA = segments[static_cast<size_t>(startIndex)].vertexA;
        startB = segments[static_cast<size_t>(startIndex)].vertexB;
    }
    if (hasEnd) {
        endA = segments[static_cast<size_t>(endIndex)].vertexA;
        endB = segments[static_cast<size_t>(endIndex)].vertexB;
    }
    for (ClipSegment& p : segments) {
        p.component = 0;
        p.onPath = false;
    }

    // Chains, each one run of the list from head to tail: a chain starts at
    // the first free segment and takes on the first free segment in the list
    // that ends where its head starts (put before the head) or starts where
    // its tail ends (put after the tail).
    const size_t count = segments.size();
    const SegmentsByVertex byStart(segments, false), byEnd(segments, true);
    const auto firstFree = [&segments, count](const SegmentsByVertex& list, int32_t v) {
        const auto range = list.Of(v);
        for (const uint32_t* at = range.first; at != range.second; ++at) {
            if (segments[*at].component == 0)
                return static_cast<size_t>(*at);
        }
        return count;
    };
    std::vector<size_t> order, before;
    order.reserve(count);
    int32_t id = 1;
    size_t first = 0;
    while (order.size() < count) {
        while (first < count && segments[first].component != 0)
            ++first;
        if (first == count)
            break;
        segments[first].component = id;
        before.clear();
        const size_t start = order.size();
        order.push_back(first);
        int32_t head = segments[first].vertexA, tail = segments[first].vertexB;
        for (;;) {
            const size_t toHead = firstFree(byEnd, head);
            const size_t t = std::min(toHead, firstFree(byStart, tail));
            if (t == count)
                break;
            segments[t].component = id;
            if (t == toHead) {
                before.push_back(t);
                head = segments[t].vertexA;
            } else {
                order.push_back(t);
                tail = segments[t].vertexB;
            }
        }
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(start), before.rbegin(), before.rend());
        ++id;
    }
    std::vector<ClipSegment> chains;
    chains.reserve(order.size());
    for (size_t i : order)
        chains.push_back(segments[i]);

    int32_t kept = 0;
    const auto componentOf = [&chains](int32_t a, int32_t b) {
        for (const ClipSegment& p : chains) {
            if (p.vertexA == a && p.vertexB == b)
                return p.component;
        }
        return 0;
    };
    if (hasStart) {
        kept = componentOf(startA, startB);
    } else if (hasEnd) {
        kept = componentOf(endA, endB);
    } else {
        std::vector<size_t> counts;
        try {
            counts.assign(static_cast<size_t>(id) + 1, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (const ClipSegment& p : chains)
            ++counts[static_cast<size_t>(p.component)];
        kept = 1;
        for (int32_t k = 2; k < id; ++k) {
            if (counts[static_cast<size_t>(k)] > counts[static_cast<size_t>(kept)])
                kept = k;
        }
    }
    chains.erase(std::remove_if(chains.begin(), chains.end(),
                                [kept](const ClipSegment& p) { return p.component != kept; }),
                 chains.end());
    segments = std::move(chains);

    const auto find = [&segments](int32_t a, int32_t b) -> int32_t {
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].vertexA == a && segments[i].vertexB == b)
                return static_cast<int32_t>(i);
        }
        return -1;
    };
    int32_t w = hasStart ? find(startA, startB) : -1;
    if (w < 0) {
        const Math::PlaneD::SideTest positive(startPlane, kTolerance);
        for (size_t i = 0; i < segments.size(); ++i) {
            const Math::PointD& pa = At(vertices, segments[i].vertexA);
            const Math::PointD& pb = At(vertices, segments[i].vertexB);
            if (positive(pa) == positive(pb))
                continue;
            if ((startPlane.IntersectLine(pa, pb) - segmentStart).Length() < 0.002) {
                w = static_cast<int32_t>(i);
                break;
            }
        }
    }
    // A closed chain (the plane cuts all round a bump) starts at W, so that
    // the path runs on from it in the cut line's direction.
    if (w > 0 && segments.size() > 1 && segments.back().vertexB == segments.front().vertexA) {
        std::rotate(segments.begin(), segments.begin() + w, segments.end());
        w = 0;
    }
    if (w >= 0)
        segments[static_cast<size_t>(w)].onPath = true;
    int32_t e = hasEnd ? find(endA, endB) : -1;
    if (e < 0) {
        double best = 1000.0, farthest = kTolerance;
        int32_t shortEnd = -1; // the farthest past the end, when nothing lies 0.1 past
        const Math::PlaneD::SideTest positive(endPlane, kTolerance);
        for (size_t i = segments.size(); i-- > 0;) {
            for (int32_t v : {segments[i].vertexA, segments[i].vertexB}) {
                const Math::PointD& p = At(vertices, v);
                if (!positive(p))
                    continue;
                const double d = endPlane.GetDistance(p);
                if (d > 0.1 && d < best) {
                    best = d;
                    e = static_cast<int32_t>(i);
                } else if (d > farthest && d <= 0.1) {
                    farthest = d;
                    shortEnd = static_cast<int32_t>(i);
                }
            }
        }
        if (e < 0 && shortEnds)
            e = shortEnd;
    }
    if (e < 0)
        return false;
    segments[static_cast<size_t>(e)].onPath = true;
    if (w < 0 || e < w)
        return false;
    if (e == w)
        return true;

    // The cheapest run of segments from W to E, each costing its length; a
    // segment leads on to the segments that start where it ends, so that on a
    // closed chain the path cannot go round the other way against the cut
    // line's direction (on an open chain that is the only way anyway).
    const SegmentsByVertex starts(segments, false);
    for (size_t i = 0; i < segments.size(); ++i) {
        ClipSegment& p = segments[i];
        p.neighbours.clear();
        p.visited = false;
        p.previous = -1;
        p.distance = 10000.0;
        const auto range = starts.Of(p.vertexB);
        for (const uint32_t* at = range.first; at != range.second; ++at) {
            if (*at != i)
                p.neighbours.push_back(static_cast<int32_t>(*at));
        }
    }
    ClipSegment& start = segments[static_cast<size_t>(w)];
    start.visited = true;
    start.distance = PieceLength(vertices, start);
    for (int32_t n : start.neighbours) {
        ClipSegment& q = segments[static_cast<size_t>(n)];
        q.previous = w;
        q.distance = PieceLength(vertices, q) + start.distance;
    }
    for (;;) {
        int32_t current = -1;
        for (size_t i = 0; i < segments.size(); ++i) {
            if (segments[i].visited || segments[i].distance >= 9999.0)
                continue;
            if (current < 0 || segments[i].distance < segments[static_cast<size_t>(current)].distance)
                current = static_cast<int32_t>(i);
        }
        if (current < 0)
            return false;
        if (current == e) {
            for (int32_t k = e; k >= 0; k = segments[static_cast<size_t>(k)].previous) {
                segments[static_cast<size_t>(k)].onPath = true;
                if (k == w)
                    break;
            }
            return true;
        }
        ClipSegment& c = segments[static_cast<size_t>(current)];
        for (int32_t n : c.neighbours) {
            ClipSegment& q = segments[static_cast<size_t>(n)];
            const double through = c.distance + PieceLength(vertices, q);
            if (q.distance > through) {
                q.previous = current;
                q.distance = through;
            }
        }
        c.visited = true;
    }
}

bool TestClip(ContourClipPlane& record, ContourFaces& faces, ContourVertices& vertices,
              std::vector<ContourClipPlane>& planes)
{
    if (record.nearFaces.empty()) {
        Log("TestClip nearest faces not found");
        return false;
    }
    const size_t v0 = vertices.size();
    record.splitEdges.clear();
    record.edgeList.clear();
    record.cutSegments.clear();
    // Each free near face's corners take their sides as the face comes (a
    // corner's side is the same whichever face sets it).
    const Math::PlaneD::SideTest positive(record.clipPlane, kTolerance);
    const SpanTest nearSpan(record);
    const ContourClipPlane& previous = planes[static_cast<size_t>(record.previousPlane)];
    const ContourClipPlane& next = planes[static_cast<size_t>(record.nextPlane)];
    // A neighbour's cut line is met only by a kept segment: a crossing that
    // the span test drops would leave the start (or end) unknown, and a
    // path found from the start plane instead never joins that line.
    int32_t startIndex = -1, endIndex = -1;
    std::vector<int32_t> list;
    const CutEdgeTest onPrevious(previous), onNext(next);
    SplitTable table;
    const auto split = [&](int32_t a, int32_t b) {
        int32_t x = table.Find(a, b);
        if (x < 0) {
            x = record.AddSplitEdge(a, b, vertices);
            table.Add(a, b, x);
        }
        return x;
    };
    for (int32_t index : record.nearFaces) {
        const ContourFace& f = faces[static_cast<size_t>(index)];
        if (f.marker)
            continue;
        SetSides(positive, f, vertices);
        const int32_t c[3] = {static_cast<int32_t>(f.corner0), static_cast<int32_t>(f.corner1),
                              static_cast<int32_t>(f.corner2)};
        const int32_t s[3] = {vertices[f.corner0].state, vertices[f.corner1].state, vertices[f.corner2].state};
        const int32_t sum = s[0] + s[1] + s[2];
        if (sum != 1 && sum != 2)
            continue;
        bool hitPrev = false, hitNext = false;
        list.clear();
        for (int k = 0; k < 3; ++k) {
            const int l = (k + 1) % 3;
            if (s[k] == 1)
                list.push_back(c[k]);
            if (s[k] + s[l] == 1) {
                if (startIndex < 0 && onPrevious(c[k], c[l]))
                    hitPrev = true;
                if (endIndex < 0 && onNext(c[k], c[l]))
                    hitNext = true;
                list.push_back(split(c[k], c[l]));
            }
        }
        ClipSegment segment;
        segment.face = index;
        CrossingPair(list, static_cast<int32_t>(v0), segment.vertexA, segment.vertexB);
        if (nearSpan(vertices, segment)) {
            record.cutSegments.push_back(segment);
            if (hitPrev)
                startIndex = static_cast<int32_t>(record.cutSegments.size() - 1);
            if (hitNext)
                endIndex = static_cast<int32_t>(record.cutSegments.size() - 1);
        }
    }
    const bool prevDone = previous.cutEdges.empty() || startIndex >= 0;
    const bool nextDone = next.cutEdges.empty() || endIndex >= 0;
    bool result = prevDone && nextDone && record.SelectCutPath(startIndex, endIndex, vertices, planes);
    record.offEnd = result && !PassesSegmentEnd(record, vertices);
    if (record.throughEnds && record.offEnd)
        result = false;
    vertices.resize(v0);
    return result;
}

// ---- Cutting and joining ----

bool CheckingContinuousContour(ContourClipPlane& record, ContourFaces& faces, ContourVertices& vertices,
                               std::vector<ContourClipPlane>& planes)
{
    record.splitEdges.clear();
    record.edgeList.clear();
    record.cutEdges.clear();
    const Math::PlaneD::SideTest positive(record.clipPlane, kTolerance);
    for (const ClipSegment& segment : record.cutSegments)
        SetSides(positive, faces[static_cast<size_t>(segment.face)], vertices);
    const ContourClipPlane& previous = planes[static_cast<size_t>(record.previousPlane)];
    const ContourClipPlane& next = planes[static_cast<size_t>(record.nextPlane)];
    bool joinedPrev = false, joinedNext = false;
    int count = 0;
    const CutEdgeTest onPrevious(previous), onNext(next);
    for (const ClipSegment& piece : record.cutSegments) {
        const ContourFace& f = faces[static_cast<size_t>(piece.face)];
        if (f.marker || !piece.onPath)
            continue;
        ++count;
        const int32_t c[3] = {static_cast<int32_t>(f.corner0), static_cast<int32_t>(f.corner1),
                              static_cast<int32_t>(f.corner2)};
        const int32_t s[3] = {vertices[f.corner0].state, vertices[f.corner1].state, vertices[f.corner2].state};
        const int32_t sum = s[0] + s[1] + s[2];
        if (sum != 1 && sum != 2)
            continue;
        for (int k = 0; k < 3; ++k) {
            const int l = (k + 1) % 3;
            if (s[k] + s[l] != 1)
                continue;
            if (record.startJunction == -1 && onPrevious(c[k], c[l]))
                joinedPrev = true;
            if (record.endJunction == -1 && onNext(c[k], c[l]))
                joinedNext = true;
        }
    }
    if (!previous.cutEdges.empty() && !joinedPrev) {
        Log("prev %d", static_cast<int>(previous.cutEdges.size()));
        return false;
    }
    if (!next.cutEdges.empty() && !joinedNext) {
        for (size_t i = 0; i < next.cutEdges.size(); ++i)
            Log("%d next %d %d", static_cast<int>(i), next.cutEdges[i].from, next.cutEdges[i].to);
        for (const ClipSegment& piece : record.cutSegments) {
            const ContourFace& f = faces[static_cast<size_t>(piece.face)];
            int values[9];
            for (int k = 0; k < 3; ++k) {
                const ContourClipRecord& v = vertices[f.Corner(k)];
                values[3 * k] = static_cast<int>(f.Corner(k));
                values[3 * k + 1] = v.state;
                values[3 * k + 2] = record.clipPlane.IsOnPlane(v.position, kTolerance) ? 1 : 0;
            }
            Log("current %d (%d %d) %d (%d %d) %d (%d %d) [%d/%d flag %d clip %d]", values[0], values[1], values[2],
                values[3], values[4], values[5], values[6], values[7], values[8], piece.face,
                static_cast<int>(faces.size()), f.marker ? 1 : 0, piece.onPath ? 1 : 0);
        }
        Log("next %d, count %d", static_cast<int>(next.cutEdges.size()), count);
        Log("prev %d %d, current %d %d, next %d %d", previous.startJunction, previous.endJunction,
            record.startJunction, record.endJunction, next.startJunction, next.endJunction);
        return false;
    }
    return true;
}

bool ContourClipPlane::IsCutLineContinuous() const
{
    for (size_t e = 0; e + 1 < cutEdges.size(); ++e) {
        if (cutEdges[e].to != cutEdges[e + 1].from)
            return false;
    }
    return true;
}

bool ContourClipPlane::JoinNeighbourCut(int32_t target, std::vector<ContourClipPlane>& planes, int32_t origin,
                                        bool next, int depth, int32_t a, int32_t b, int32_t x)
{
    if (target < 0 || static_cast<size_t>(target) >= planes.size())
        return false;
    if (target != origin && depth < 5) {
        const ContourClipPlane& t = planes[static_cast<size_t>(target)];
        JoinNeighbourCut(next ? t.nextPlane : t.previousPlane, planes, origin, next, depth + 1, a, b, x);
    }
    ContourClipPlane& t = planes[static_cast<size_t>(target)];
    if (t.cutEdges.empty())
        return false;
    for (size_t i = 0; i < t.cutEdges.size(); ++i) {
        BorderEdge& e = t.cutEdges[i];
        if (!((e.from == a && e.to == b) || (e.from == b && e.to == a)))
            continue;
        BorderEdge before;
        before.from = e.from;
        before.to = x;
        e.from = x;
        t.cutEdges.insert(t.cutEdges.begin() + static_cast<std::ptrdiff_t>(i), before);
        return t.IsCutLineContinuous();
    }
    return false;
}

void ContourClipPlane::TakeSplitEdges(const std::vector<BorderEdge>& splits)
{
    if (cutEdges.empty() || splits.empty())
        return;
    // The split ends by a bit per vertex number modulo 4096: an edge with
    // an end whose bit is clear was not split.
    uint64_t ends[64] = {};
    const auto bit = [](int32_t v) { return uint64_t{1} << (static_cast<uint32_t>(v) & 63); };
    const auto word = [](int32_t v) { return (static_cast<uint32_t>(v) >> 6) & 63; };
    for (const BorderEdge& split : splits) {
        ends[word(split.from)] |= bit(split.from);
        ends[word(split.to)] |= bit(split.to);
    }
    for (size_t i = 0; i < cutEdges.size(); ++i) {
        const BorderEdge e = cutEdges[i];
        if ((ends[word(e.from)] & bit(e.from)) == 0 || (ends[word(e.to)] & bit(e.to)) == 0)
            continue;
        for (const BorderEdge& split : splits) {
            if (!((e.from == split.from && e.to == split.to) || (e.from == split.to && e.to == split.from)))
                continue;
            BorderEdge before = e;
            before.to = split.label;
            cutEdges[i].from = split.label;
            cutEdges.insert(cutEdges.begin() + static_cast<std::ptrdiff_t>(i), before);
            ++i;
            break;
        }
    }
}

void ContourClipPlane::OrderCutEdges()
{
    if (cutEdges.empty())
        return;
    for (BorderEdge& e : cutEdges)
        e.label = 0;
    size_t first = cutEdges.size();
    for (size_t i = 0; i < cutEdges.size(); ++i) {
        if (startJunction == -1 || cutEdges[i].from == startJunction) {
            first = i;
            break;
        }
    }
    if (first == cutEdges.size())
        return;
    cutEdges[first].label = 1;
    std::vector<BorderEdge> chain{cutEdges[first]};
    bool added = true;
    while (added) {
        added = false;
        for (BorderEdge& e : cutEdges) {
            if (e.label != 0)
                continue;
            if (startJunction == -1 && e.to == chain.front().from) {
                e.label = 1;
                chain.insert(chain.begin(), e);
                added = true;
                break;
            }
            if (e.from == chain.back().to && e.from != endJunction) {
                e.label = 1;
                chain.push_back(e);
                added = true;
                break;
            }
        }
    }
    cutEdges = std::move(chain);
}

void ContourClipPlane::SplitFaces(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& candidates,
                                  std::vector<ContourClipPlane>& planes, CandidateGrid* grid)
{
    if (cutSegments.empty())
        return;
    splitEdges.clear();
    edgeList.clear();
    cutEdges.clear();
    const auto v1 = static_cast<int32_t>(vertices.size());
    const Math::PlaneD::SideTest side(clipPlane, kTolerance);
    for (const ClipSegment& segment : cutSegments)
        SetSides(side, faces[static_cast<size_t>(segment.face)], vertices);
    int32_t self = -1;
    for (size_t i = 0; i < planes.size(); ++i) {
        if (&planes[i] == this)
            self = static_cast<int32_t>(i);
    }
    bool joinedPrev = false, joinedNext = false;
    // A piece of a split face lies in its plane and keeps its winding, so it
    // takes its normal: a later tooth's planes are turned by these normals.
    const auto addFace = [&faces, &candidates](int32_t a, int32_t b, int32_t c, const ContourFace& parent) {
        ContourFace f;
        f.corner0 = static_cast<uint32_t>(a);
        f.corner1 = static_cast<uint32_t>(b);
        f.corner2 = static_cast<uint32_t>(c);
        f.normal = parent.normal;
        f.flags = kNewFace;
        f.label = parent.label;
        faces.push_back(f);
        candidates.push_back(static_cast<int32_t>(faces.size() - 1));
    };
    std::vector<int32_t> positive, negative;
    SplitTable table;
    for (const ClipSegment& piece : cutSegments) {
        const size_t index = static_cast<size_t>(piece.face);
        if (faces[index].marker || !piece.onPath)
            continue;
        const ContourFace f = faces[index];
        const int32_t c[3] = {static_cast<int32_t>(f.corner0), static_cast<int32_t>(f.corner1),
                              static_cast<int32_t>(f.corner2)};
        const int32_t s[3] = {vertices[f.corner0].state, vertices[f.corner1].state, vertices[f.corner2].state};
        const int32_t sum = s[0] + s[1] + s[2];
        if (sum != 1 && sum != 2)
            continue;
        positive.clear();
        negative.clear();
        for (int k = 0; k < 3; ++k) {
            const int l = (k + 1) % 3;
            (s[k] == 1 ? positive : negative).push_back(c[k]);
            if (s[k] + s[l] != 1)
                continue;
            int32_t x = table.Find(c[k], c[l]);
            if (x < 0) {
                x = AddSplitEdge(c[k], c[l], vertices);
                table.Add(c[k], c[l], x);
            }
            positive.push_back(x);
            negative.push_back(x);
            if (startJunction == -1 &&
                JoinNeighbourCut(previousPlane, planes, self, false, 0, c[k], c[l], x)) {
                startJunction = x;
                planes[static_cast<size_t>(previousPlane)].endJunction = x;
                joinedPrev = true;
            }
            if (endJunction == -1 && JoinNeighbourCut(nextPlane, planes, self, true, 0, c[k], c[l], x)) {
                endJunction = x;
                planes[static_cast<size_t>(nextPlane)].startJunction = x;
                joinedNext = true;
            }
        }
        for (const std::vector<int32_t>* polygon : {&positive, &negative}) {
            const std::vector<int32_t>& p = *polygon;
            if (p.size() == 3 || p.size() == 4)
                addFace(p[0], p[1], p[2], f);
            if (p.size() == 4)
                addFace(p[2], p[3], p[0], f);
        }
        faces[index].marker = true;
        if (grid != nullptr)
            grid->splitMarks.push_back(static_cast<int32_t>(index));
        BorderEdge edge;
        CrossingPair(positive, v1, edge.from, edge.to);
        cutEdges.push_back(edge);
    }
    // An edge this plane split that still lies on another plane's cut line
    // (one past the neighbour, or the neighbour's after its junction was
    // made) is no edge of the mesh any more: that line takes both halves.
    for (size_t k = 0; k < planes.size(); ++k) {
        if (static_cast<int32_t>(k) != self)
            planes[k].TakeSplitEdges(splitEdges);
    }
    OrderCutEdges();
    if (joinedPrev)
        planes[static_cast<size_t>(previousPlane)].OrderCutEdges();
    if (joinedNext)
        planes[static_cast<size_t>(nextPlane)].OrderCutEdges();

    // The faces across the split edges take the new vertices too: each is
    // fanned from its first split vertex, so a face with two or three split
    // edges is covered once. The near faces go first, then any other
    // candidate that holds a split edge (one whose near test missed it).
    // A face holds a split edge only when two of its corners end one: the
    // sorted ends answer that before the edge list is searched.
    std::vector<int32_t> ends;
    ends.reserve(2 * splitEdges.size());
    for (const BorderEdge& e : splitEdges) {
        ends.push_back(e.from);
        ends.push_back(e.to);
    }
    std::sort(ends.begin(), ends.end());
    // A bit per vertex number modulo 4096 tells most others at once.
    uint64_t endBits[64] = {};
    for (int32_t v : ends)
        endBits[(v >> 6) & 63] |= uint64_t{1} << (v & 63);
    const auto isEnd = [&ends, &endBits](int32_t v) {
        return (endBits[(v >> 6) & 63] >> (v & 63) & 1) != 0 && std::binary_search(ends.begin(), ends.end(), v);
    };
    const auto stitch = [&](int32_t index) {
        if (faces[static_cast<size_t>(index)].marker)
            return;
        const ContourFace h = faces[static_cast<size_t>(index)];
        const int32_t c[3] = {static_cast<int32_t>(h.corner0), static_cast<int32_t>(h.corner1),
                              static_cast<int32_t>(h.corner2)};
        if ((isEnd(c[0]) ? 1 : 0) + (isEnd(c[1]) ? 1 : 0) + (isEnd(c[2]) ? 1 : 0) < 2)
            return;
        int32_t polygon[6];
        int count = 0, first = -1;
        for (int k = 0; k < 3; ++k) {
            polygon[count++] = c[k];
            const int32_t x = table.Find(c[k], c[(k + 1) % 3]);
            if (x >= 0) {
                if (first < 0)
                    first = count;
                polygon[count++] = x;
            }
        }
        if (first < 0)
            return;
        faces[static_cast<size_t>(index)].marker = true;
        if (grid != nullptr)
            grid->splitMarks.push_back(index);
        for (int k = 1; k + 1 < count; ++k)
            addFace(polygon[first], polygon[(first + k) % count], polygon[(first + k + 1) % count], h);
    };
    for (int32_t index : nearFaces)
        stitch(index);
    const size_t listed = candidates.size();
    if (grid == nullptr) {
        for (size_t i = 0; i < listed; ++i) {
            const int32_t index = candidates[i];
            if (faces[static_cast<size_t>(index)].part == 0)
                stitch(index);
        }
        return;
    }
    // A face holding a split edge has a corner at an end: only the
    // candidates filed in the cells of the ends are looked at, in list order.
    grid->CatchUp(faces, vertices, candidates);
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    std::vector<Math::PointD> points;
    points.reserve(ends.size());
    for (int32_t v : ends)
        points.push_back(At(vertices, v));
    std::vector<uint32_t>& positions = grid->positions;
    grid->QueryCellsOf(points, positions);
    for (uint32_t i : positions) {
        if (i >= listed)
            break;
        const int32_t index = candidates[i];
        if (faces[static_cast<size_t>(index)].part == 0)
            stitch(index);
    }
}

// ---- The whole contour ----

bool ToothContour::ClipToothByToothContour(ContourFaces& faces, ContourVertices& vertices,
                                           std::vector<int32_t>& candidates, bool wholeList)
{
    const size_t n = points.size();
    if (n == 0)
        return false;
    clipPlanes.resize(n);
    Geometry::GeometryObject* object =
        owner != nullptr ? owner->GetGeometryObjectOfType(points.front().objectType) : nullptr;
    if (object == nullptr) {
        Log("ToothContour::ClipToothByToothContour object not found");
        return false;
    }
    if (!object->ShowConcavity()) {
        Log("ToothContour::ClipToothByToothContour object concavity not found");
        return false;
    }
    const auto faceNormal = [&faces](int32_t face) {
        if (face < 0 || static_cast<size_t>(face) >= faces.size())
            return Math::PointD();
        return Math::PointD(faces[static_cast<size_t>(face)].normal);
    };
    // The near faces of each plane are looked for in the cells about its
    // segment; the candidates start unmarked.
    std::unique_ptr<CandidateGrid> cells;
    if (!wholeList) {
        for (int32_t c : candidates)
            faces[static_cast<size_t>(c)].part = 0;
        cells = std::make_unique<CandidateGrid>(faces, vertices, candidates);
    }
    CandidateGrid* const grid = cells.get();
    // Each plane's last near search, carried on by its next.
    std::vector<NearSearch> searches(grid != nullptr ? n : 0);
    const auto searchOf = [&searches](size_t i) { return i < searches.size() ? &searches[i] : nullptr; };
    for (size_t m = 0; m < n; ++m) {
        ContourClipPlane& r = clipPlanes[m];
        r = ContourClipPlane();
        r.previousPlane = m == 0 ? static_cast<int32_t>(n - 1) : static_cast<int32_t>(m - 1);
        r.nextPlane = m + 1 == n ? 0 : static_cast<int32_t>(m + 1);
        const Math::GeometryObjectPoint& here = points[m];
        const Math::GeometryObjectPoint& there = points[static_cast<size_t>(r.nextPlane)];
        r.segmentStart = Math::PointD(here.point);
        r.segmentEnd = Math::PointD(there.point);
        if (here.faceIndex != -1)
            r.startFaceNormal = faceNormal(here.faceIndex);
        if (there.faceIndex != -1)
            r.endFaceNormal = faceNormal(there.faceIndex);
        r.ComputeAverageNormal(faces, vertices, candidates, grid, searchOf(m));
    }
    for (ContourClipPlane& r : clipPlanes) {
        r.normalSum = clipPlanes[static_cast<size_t>(r.previousPlane)].averageNormal + r.averageNormal +
                      clipPlanes[static_cast<size_t>(r.nextPlane)].averageNormal;
    }
    for (ContourClipPlane& r : clipPlanes) {
        r.averageNormal = r.normalSum;
        r.averageNormal.Normalize();
        r.SetClipPlane();
    }
    for (ContourClipPlane& r : clipPlanes)
        r.SetBoundaryPlanes(clipPlanes);

    const auto wrong = [](int position) {
        Log("Something wrong if(dwPosition < 35) (2807) toothcontour dwPosition = %d", position);
    };
    // The planes as built: a plane tried again starts from it.
    std::vector<Math::PlaneD> built(n);
    for (size_t i = 0; i < n; ++i)
        built[i] = clipPlanes[i].clipPlane;
    // One plane's pass through the rotation table, resumable after the
    // angle it cut at; fresh: the basis is taken from the plane as it is.
    struct Pass
    {
        int position = 0;
        Math::PointD a, b;
        bool fresh = true;
    };
    // What a plane's split changes, taken just before it.
    struct Split
    {
        size_t index = 0;
        size_t faceCount = 0, vertexCount = 0, candidateCount = 0;
        // The candidates' markers; with a grid, only how many faces the
        // splits had marked (a split marks a free face only).
        std::vector<bool> marked;
        size_t splitMarks = 0;
        std::vector<std::vector<BorderEdge>> cutEdges;
        std::vector<std::pair<int32_t, int32_t>> junctions;
        ContourClipPlane record;
    };
    const auto take = [&](size_t i, Split& split) {
        split.index = i;
        split.faceCount = faces.size();
        split.vertexCount = vertices.size();
        split.candidateCount = candidates.size();
        if (grid != nullptr) {
            split.splitMarks = grid->splitMarks.size();
        } else {
            split.marked.resize(candidates.size());
            for (size_t j = 0; j < candidates.size(); ++j)
                split.marked[j] = faces[static_cast<size_t>(candidates[j])].marker;
        }
        split.cutEdges.resize(n);
        split.junctions.resize(n);
        for (size_t k = 0; k < n; ++k) {
            split.cutEdges[k] = clipPlanes[k].cutEdges;
            split.junctions[k] = {clipPlanes[k].startJunction, clipPlanes[k].endJunction};
        }
        split.record = clipPlanes[i];
    };
    const auto restore = [&](const Split& split) {
        faces.resize(split.faceCount);
        vertices.resize(split.vertexCount);
        candidates.resize(split.candidateCount);
        if (grid != nullptr) {
            ++grid->restores;
            grid->Truncate(candidates.size());
            // The candidates the later splits marked are free again.
            std::vector<int32_t>& marks = grid->splitMarks;
            if (marks.size() > split.splitMarks) {
                std::vector<int32_t> listed(candidates.begin(), candidates.end());
                std::sort(listed.begin(), listed.end());
                for (size_t k = split.splitMarks; k < marks.size(); ++k) {
                    const int32_t face = marks[k];
                    if (static_cast<size_t>(face) < faces.size() &&
                        std::binary_search(listed.begin(), listed.end(), face))
                        faces[static_cast<size_t>(face)].marker = false;
                }
                marks.resize(split.splitMarks);
            }
        } else {
            for (size_t j = 0; j < candidates.size(); ++j)
                faces[static_cast<size_t>(candidates[j])].marker = split.marked[j];
        }
        for (size_t k = 0; k < n; ++k) {
            clipPlanes[k].cutEdges = split.cutEdges[k];
            clipPlanes[k].startJunction = split.junctions[k].first;
            clipPlanes[k].endJunction = split.junctions[k].second;
        }
        clipPlanes[split.index] = split.record;
        clipPlanes[split.index].CollectNearFaces(faces, vertices, candidates, grid, searchOf(split.index));
    };
    const auto turn = [](ContourClipPlane& r, const Pass& pass) {
        const auto theta = static_cast<float>(kRotationTable[pass.position] * 3.141592653589793 / 180.0);
        const auto cosine = static_cast<double>(static_cast<float>(std::cos(static_cast<double>(theta))));
        const auto sine = static_cast<double>(static_cast<float>(std::sin(static_cast<double>(theta))));
        Math::PointD d = Unit(pass.a * cosine + pass.b * sine);
        r.clipPlane.SetFromPoints(r.segmentEnd, r.segmentStart + d * 3.0, r.segmentStart);
    };
    enum class Outcome { kCut, kNoCut, kNoJoin };
    // Some plane took a path that runs off its segment's end.
    bool offEnds = false;
    // The plane tested, turned on until it cuts a path that joins its
    // neighbours' cut lines, then split into the mesh (split taken first).
    const auto run = [&](size_t i, Pass& pass, bool quiet, Split& split) {
        ContourClipPlane& r = clipPlanes[i];
        for (;;) {
            if (pass.fresh) {
                r.CollectNearFaces(faces, vertices, candidates, grid, searchOf(i));
                pass.a = Unit(r.averageNormal);
                pass.b = Unit(r.clipPlane.normal);
                pass.fresh = false;
            }
            while (!TestClip(r, faces, vertices, clipPlanes)) {
                if (pass.position >= kRotations)
                    return Outcome::kNoCut;
                turn(r, pass);
                ++pass.position;
            }
            if (pass.position >= kRotations)
                return Outcome::kNoCut;
            if (CheckingContinuousContour(r, faces, vertices, clipPlanes)) {
                offEnds = offEnds || r.offEnd;
                take(i, split);
                r.SplitFaces(faces, vertices, candidates, clipPlanes, grid);
                return Outcome::kCut;
            }
            if (!quiet)
                Log("CheckingContinuousContour failed %d", pass.position);
            ++pass.position;
            if (pass.position >= kRotations)
                return Outcome::kNoJoin;
            pass.fresh = true;
        }
    };

    // The mesh as it was before the first plane: when the contour cannot be
    // cut, it is cut again from it with every plane's path through its
    // segment's end.
    Split untouched;
    take(0, untouched);
    std::vector<Pass> passes(n);
    Split last; // the split of the plane before the current one
    Split split; // the next one, in the storage of the one before last
    for (size_t i = 0; i < n; ++i) {
        const Outcome outcome = run(i, passes[i], false, split);
        if (outcome == Outcome::kCut) {
            std::swap(last, split);
            continue;
        }
        // The cut line the plane before left may be one this plane cannot
        // go on from (it ends off the contour, where this plane's cut turns
        // back): that plane is turned on through its remaining angles, and
        // this one tried afresh after each.
        bool mended = false;
        if (i > 0) {
            Split base = last;
            Pass resumed = passes[i - 1];
            while (!mended) {
                restore(base);
                if (resumed.position >= kRotations)
                    break;
                turn(clipPlanes[i - 1], resumed);
                ++resumed.position;
                Split again;
                if (run(i - 1, resumed, true, again) != Outcome::kCut)
                    break;
                clipPlanes[i].clipPlane = built[i];
                Pass retry;
                Split here;
                if (run(i, retry, true, here) == Outcome::kCut) {
                    passes[i - 1] = resumed;
                    passes[i] = retry;
                    last = std::move(here);
                    mended = true;
                    break;
                }
                base = std::move(again);
            }
            if (!mended) {
                // Back to the first cut of the plane before; this one fails
                // as it did.
                restore(last);
                clipPlanes[i - 1].SplitFaces(faces, vertices, candidates, clipPlanes, grid);
            }
        }
        if (mended)
            continue;
        // Cut again from the untouched mesh: with every path through its
        // segment's end when some path ran off it, else (or when that fails
        // too) with paths that may end short of 0.1 past it, unless the
        // plane that failed is too short to cut at all.
        const bool through = !clipPlanes[0].throughEnds && offEnds;
        const Math::PointD step = clipPlanes[i].segmentEnd - clipPlanes[i].segmentStart;
        const bool shortEnd = !clipPlanes[0].shortEnds && step.Length() >= kShortestCutSegment;
        if (!through && !shortEnd) {
            if (outcome == Outcome::kNoCut)
                wrong(passes[i].position);
            return false;
        }
        restore(untouched);
        for (size_t k = 0; k < n; ++k) {
            clipPlanes[k].clipPlane = built[k];
            clipPlanes[k].throughEnds = clipPlanes[k].throughEnds || through;
            clipPlanes[k].shortEnds = clipPlanes[k].shortEnds || !through;
            passes[k] = Pass();
        }
        offEnds = false;
        last = Split();
        i = static_cast<size_t>(-1);
    }

    for (size_t k = 0; k < n; ++k) {
        const ContourClipPlane& r = clipPlanes[k];
        if (r.cutEdges.empty())
            continue;
        for (size_t e = 0; e + 1 < r.cutEdges.size(); ++e) {
            if (r.cutEdges[e].to != r.cutEdges[e + 1].from)
                Log("Not continues edge %d on plane %d", static_cast<int>(e), static_cast<int>(k));
        }
        const size_t j = (k + 1) % n;
        const ContourClipPlane& following = clipPlanes[j];
        if (!following.cutEdges.empty() && r.cutEdges.back().to != following.cutEdges.front().from)
            Log("Not continues last edge on plane %d and first edge on plane %d", static_cast<int>(k),
                static_cast<int>(j));
    }
    return true;
}

} // namespace Contours
} // namespace Vreo
