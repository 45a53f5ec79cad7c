// The hole filling of the jaw clipping: border loops closed by shrinking
// rings and a fan to their centre, or, where the loop bends round its
// centre, by triangles along the border.
#include "geometry/contours/contourmesh.h"

#include "math/planed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Vreo {
namespace Contours {

namespace {

const float kAcross[4] = {0.1f, 0.3f, 0.3f, 0.2f};
const float kHeight[4] = {0.0f, 0.6f, 0.25f, 0.1f};

void AppendFillFace(ContourFaces& faces, uint32_t a, uint32_t b, uint32_t c)
{
    ContourFace f;
    f.corner0 = a;
    f.corner1 = b;
    f.corner2 = c;
    f.flags = kNewFace;
    faces.push_back(f);
}

// The faces of every vertex below n in ascending order, a face once per
// corner it holds there.
class VertexFaceIndex
{
public:
    // visit sees every face in order (before its corners are counted).
    template <typename Visit>
    VertexFaceIndex(ContourFaces& faces, size_t n, Visit visit) : m_start(n + 1, 0)
    {
        for (ContourFace& f : faces) {
            visit(f);
            for (int c = 0; c < 3; ++c) {
                if (f.Corner(c) < n)
                    ++m_start[f.Corner(c) + 1];
            }
        }
        for (size_t v = 0; v < n; ++v)
            m_start[v + 1] += m_start[v];
        // Every entry is written below: no zeroing first.
        m_faces.reset(new uint32_t[m_start[n]]);
        // Each start moves on to the next vertex's while its faces go in.
        for (size_t j = 0; j < faces.size(); ++j) {
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = faces[j].Corner(c);
                if (v < n)
                    m_faces[m_start[v]++] = static_cast<uint32_t>(j);
            }
        }
        for (size_t v = n; v > 0; --v)
            m_start[v] = m_start[v - 1];
        m_start[0] = 0;
    }

    const uint32_t* Begin(uint32_t v) const { return m_faces.get() + m_start[v]; }
    const uint32_t* End(uint32_t v) const { return m_faces.get() + m_start[v + 1]; }

private:
    std::vector<uint32_t> m_start;
    std::unique_ptr<uint32_t[]> m_faces;
};

double Length(const ContourVertices& vertices, const BorderEdge& edge)
{
    return (vertices[static_cast<size_t>(edge.from)].position - vertices[static_cast<size_t>(edge.to)].position)
        .Length();
}

} // namespace

std::vector<BorderEdge> CollectBorderEdges(ContourFaces& faces, const ContourVertices& vertices)
{
    BorderEdgeTable table;
    return table.Collect(faces, vertices);
}

void BorderEdgeTable::Take(uint32_t low, uint32_t high, uint32_t face)
{
    // A vertex keeps kSlots edges at hand, any more aside in the order they
    // come; an edge met again is no border.
    Slot* at = &m_slots[static_cast<size_t>(low) * kSlots];
    const int count = m_used[low];
    Slot* slot = nullptr;
    for (int s = 0; s < count && slot == nullptr; ++s) {
        if (at[s].high == high)
            slot = &at[s];
    }
    if (slot == nullptr && count == kSlots) {
        const auto found = m_spilledAt.emplace(static_cast<uint64_t>(low) << 32 | high, m_spilled.size());
        if (found.second)
            m_spilled.push_back({low, {high, face}});
        else
            slot = &m_spilled[found.first->second].slot;
    } else if (slot == nullptr) {
        at[count] = {high, face};
        m_used[low] = static_cast<uint8_t>(count + 1);
    }
    if (slot == nullptr) {
        ++m_once[low];
    } else if ((slot->face & kAgain) == 0) {
        slot->face |= kAgain;
        --m_once[low];
    } else {
        return;
    }
    if (!m_whole) {
        m_changed.push_back(low);
        if (m_changed.size() > m_vertices / 8) {
            m_whole = true;
            m_changed.clear();
        }
    }
}

std::vector<BorderEdge> BorderEdgeTable::Collect(ContourFaces& faces, const ContourVertices& vertices)
{
    // Each free face's edges at their lower vertex as (higher vertex, first
    // face), in the order they first come; labelled faces get their marker.
    const size_t n = vertices.size();
    if (n > m_vertices) {
        // Room for the vertices a filling adds, so the slots are not copied
        // each time some come.
        if (m_slots.capacity() < n * kSlots)
            m_slots.reserve((n + n / 16 + 64) * kSlots);
        m_slots.resize(n * kSlots);
        m_used.resize(n, 0);
        m_once.resize(n, 0);
        m_vertices = n;
        // Edges of earlier faces at vertices that came since, before any
        // later face's.
        std::vector<std::pair<uint32_t, int>> waiting;
        for (const auto& edge : m_waiting) {
            const ContourFace& f = faces[edge.first];
            const uint32_t a = f.Corner(edge.second), b = f.Corner((edge.second + 1) % 3);
            const uint32_t low = std::min(a, b);
            if (low < n)
                Take(low, std::max(a, b), edge.first);
            else
                waiting.push_back(edge);
        }
        m_waiting = std::move(waiting);
    }
    for (; m_faces < faces.size(); ++m_faces) {
        const ContourFace& f = faces[m_faces];
        const auto face = static_cast<uint32_t>(m_faces);
        if (f.label != 0) {
            m_labelled.push_back(face);
            continue;
        }
        const uint32_t c[3] = {f.corner0, f.corner1, f.corner2};
        for (int k = 0; k < 3; ++k) {
            const uint32_t low = std::min(c[k], c[(k + 1) % 3]);
            if (low < m_vertices)
                Take(low, std::max(c[k], c[(k + 1) % 3]), face);
            else
                m_waiting.emplace_back(face, k);
        }
    }
    for (const uint32_t face : m_labelled)
        faces[face].marker = true;
    // The spilled edges of each vertex after its slots, in the order they
    // came: the ones spilled since the last time sorted and merged in.
    for (size_t k = m_sorted; k < m_spilled.size(); ++k)
        m_spilledOrder.emplace_back(m_spilled[k].low, k);
    const auto merged = m_spilledOrder.begin() + static_cast<std::ptrdiff_t>(m_sorted);
    std::sort(merged, m_spilledOrder.end());
    std::inplace_merge(m_spilledOrder.begin(), merged, m_spilledOrder.end());
    m_sorted = m_spilled.size();
    const std::vector<std::pair<uint32_t, size_t>>& spilled = m_spilledOrder;
    // The vertices that may have border edges, ascending.
    std::vector<uint32_t> border;
    if (m_whole) {
        for (uint32_t i = 0; i < n; ++i) {
            if (m_once[i] != 0)
                border.push_back(i);
        }
    } else {
        std::sort(m_changed.begin(), m_changed.end());
        m_changed.erase(std::unique(m_changed.begin(), m_changed.end()), m_changed.end());
        border.reserve(m_border.size() + m_changed.size());
        std::set_union(m_border.begin(), m_border.end(), m_changed.begin(), m_changed.end(),
                       std::back_inserter(border));
        border.erase(std::remove_if(border.begin(), border.end(), [this](uint32_t i) { return m_once[i] == 0; }),
                     border.end());
    }
    m_changed.clear();
    m_whole = false;
    std::vector<BorderEdge> edges;
    size_t next = 0;
    const auto put = [&](uint32_t i, const Slot& slot) {
        if ((slot.face & kAgain) != 0)
            return;
        edges.push_back(AgainstWinding(faces[slot.face], i, slot.high));
    };
    for (const uint32_t i : border) {
        const Slot* at = &m_slots[static_cast<size_t>(i) * kSlots];
        for (int s = 0; s < m_used[i]; ++s)
            put(i, at[s]);
        while (next < spilled.size() && spilled[next].first < i)
            ++next;
        for (; next < spilled.size() && spilled[next].first == i; ++next)
            put(i, m_spilled[spilled[next].second].slot);
    }
    m_border = std::move(border);
    return edges;
}

namespace {

// An ear whose doubled area is below this share of its closing edge's
// square (its corner opens wider than about 170 degrees) is a sliver.
constexpr double kSliverEar = 0.044;
// A sliver ear's closing edge counts five times its length: one across the
// loop is taken before it only while shorter than that, so a long fan is
// not made to spare a sliver.
constexpr double kSliverEarWeight = 5.0;

uint64_t EdgeKey(const BorderEdge& edge)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(edge.from)) << 32 | static_cast<uint32_t>(edge.to);
}

// The loop's own normal (Newell's sum): the loop runs counter-clockwise
// round it; its length is twice the loop's area seen along it.
Math::PointD LoopNormal(const ContourVertices& vertices, const std::vector<BorderEdge>& loop)
{
    Math::PointD n;
    for (const BorderEdge& edge : loop) {
        const Math::PointD& a = vertices[static_cast<size_t>(edge.from)].position;
        const Math::PointD& b = vertices[static_cast<size_t>(edge.to)].position;
        n += a.Cross(b);
    }
    return n;
}

// Whether the whole loop is seen from the centre turning one way round the
// loop's normal: the rings, shrinking towards the centre, then stay inside
// the loop. A bent loop (round an arch, a notch) is not.
bool SeesWholeLoop(const ContourVertices& vertices, const std::vector<BorderEdge>& loop, const Math::PointD& centre,
                   const Math::PointD& normal)
{
    const double area = normal.Length();
    if (area <= 0.0)
        return false;
    for (const BorderEdge& edge : loop) {
        const Math::PointD a = vertices[static_cast<size_t>(edge.from)].position - centre;
        const Math::PointD b = vertices[static_cast<size_t>(edge.to)].position - centre;
        // A wedge turning back by more than a sliver of the loop's area.
        if (a.Cross(b).Dot(normal) < -1e-4 * area * area)
            return false;
    }
    return true;
}

// One simple loop of vertices triangulated in the plane across its normal
// by clipping ears, the shortest closing edge first, that of a sliver (three
// corners nearly on one line, whose normal is no good) weighed as longer; no
// closing edge is an edge the mesh has already (in `taken`). False
// when the loop cannot be clipped so (it crosses itself seen along the
// normal).
bool ClipEars(const ContourVertices& vertices, const std::vector<uint32_t>& corners, const Math::PointD& normal,
              const std::unordered_set<uint64_t>& taken, std::vector<std::array<uint32_t, 3>>& out)
{
    const size_t n = corners.size();
    if (n < 3)
        return true;
    Math::PointD w = normal;
    w.Normalize();
    Math::PointD u = std::fabs(w.x) < 0.6 ? Math::PointD(1.0, 0.0, 0.0).Cross(w) : Math::PointD(0.0, 1.0, 0.0).Cross(w);
    u.Normalize();
    const Math::PointD v = w.Cross(u);
    std::vector<double> px(n), py(n);
    for (size_t k = 0; k < n; ++k) {
        const Math::PointD& p = vertices[corners[k]].position;
        px[k] = p.Dot(u);
        py[k] = p.Dot(v);
    }
    const auto cross = [&](size_t a, size_t b, size_t c) {
        return (px[b] - px[a]) * (py[c] - py[a]) - (py[b] - py[a]) * (px[c] - px[a]);
    };
    const auto key = [](uint32_t a, uint32_t b) { return static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b); };
    std::vector<size_t> prev(n), next(n);
    for (size_t k = 0; k < n; ++k) {
        prev[k] = (k + n - 1) % n;
        next[k] = (k + 1) % n;
    }
    std::unordered_set<uint64_t> added;
    // Per corner: whether it is an ear, and its closing edge's length.
    std::vector<double> length(n, -1.0);
    std::vector<uint8_t> sliver(n, 0);
    const auto judge = [&](size_t c) {
        const size_t a = prev[c], b = next[c];
        length[c] = -1.0;
        sliver[c] = 0;
        const double turn = cross(a, c, b);
        if (turn <= 0.0)
            return;
        const uint64_t closing = key(corners[a], corners[b]);
        if (taken.count(closing) != 0 || added.count(closing) != 0)
            return;
        const double eps = 1e-9 * turn;
        for (size_t k = next[b]; k != a; k = next[k]) {
            if ((px[k] == px[a] && py[k] == py[a]) || (px[k] == px[b] && py[k] == py[b]) ||
                (px[k] == px[c] && py[k] == py[c]))
                continue;
            if (cross(a, c, k) >= -eps && cross(c, b, k) >= -eps && cross(b, a, k) >= -eps)
                return;
        }
        length[c] = (vertices[corners[a]].position - vertices[corners[b]].position).Length();
        const double dx = px[b] - px[a], dy = py[b] - py[a];
        sliver[c] = turn < kSliverEar * (dx * dx + dy * dy) ? 1 : 0;
    };
    const auto weighed = [&](size_t c) { return sliver[c] != 0 ? kSliverEarWeight * length[c] : length[c]; };
    for (size_t k = 0; k < n; ++k)
        judge(k);
    size_t left = n;
    size_t start = 0;
    while (left > 3) {
        size_t best = n;
        for (size_t pass = 0; pass < 2 && best == n; ++pass) {
            size_t k = start;
            for (size_t m = 0; m < left; ++m, k = next[k]) {
                if (length[k] >= 0.0 && (best == n || weighed(k) < weighed(best)))
                    best = k;
            }
            // An ear may have come free where a clipped corner stood in it.
            if (best == n && pass == 0) {
                for (size_t m = 0, j = start; m < left; ++m, j = next[j])
                    judge(j);
            }
        }
        if (best == n)
            return false;
        const size_t a = prev[best], b = next[best];
        out.push_back({corners[a], corners[best], corners[b]});
        added.insert(key(corners[a], corners[b]));
        next[a] = b;
        prev[b] = a;
        --left;
        start = a;
        judge(a);
        judge(b);
    }
    const size_t a = start, c = next[a], b = next[c];
    out.push_back({corners[a], corners[c], corners[b]});
    return true;
}

// The loop filled by triangles between its own vertices that follow its
// border; it is split first where it passes a vertex twice. False, nothing
// added, when it is not closed or a piece cannot be clipped.
bool FillLoopAlongBorder(ContourFaces& faces, const ContourVertices& vertices, const std::vector<BorderEdge>& loop,
                         const Math::PointD& normal)
{
    for (size_t k = 0; k < loop.size(); ++k) {
        if (loop[k].to != loop[(k + 1) % loop.size()].from)
            return false;
    }
    std::vector<std::vector<uint32_t>> pieces(1);
    for (const BorderEdge& edge : loop)
        pieces[0].push_back(static_cast<uint32_t>(edge.from));
    for (size_t p = 0; p < pieces.size(); ++p) {
        std::unordered_map<uint32_t, size_t> at;
        for (size_t k = 0; k < pieces[p].size(); ++k) {
            const auto seen = at.emplace(pieces[p][k], k);
            if (seen.second)
                continue;
            std::vector<uint32_t>& piece = pieces[p];
            const size_t i = seen.first->second;
            std::vector<uint32_t> inner(piece.begin() + static_cast<std::ptrdiff_t>(i),
                                        piece.begin() + static_cast<std::ptrdiff_t>(k));
            piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(i), piece.begin() + static_cast<std::ptrdiff_t>(k));
            pieces.push_back(std::move(inner));
            --p;
            break;
        }
    }
    std::unordered_set<uint32_t> corners;
    for (const BorderEdge& edge : loop)
        corners.insert(static_cast<uint32_t>(edge.from));
    std::unordered_set<uint64_t> taken;
    for (const ContourFace& f : faces) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = f.Corner(k), b = f.Corner((k + 1) % 3);
            if (a != b && corners.count(a) != 0 && corners.count(b) != 0)
                taken.insert(static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b));
        }
    }
    std::vector<std::array<uint32_t, 3>> made;
    for (const std::vector<uint32_t>& piece : pieces) {
        std::vector<BorderEdge> edges;
        for (size_t k = 0; k < piece.size(); ++k)
            edges.push_back(BorderEdge{static_cast<int32_t>(piece[k]),
                                       static_cast<int32_t>(piece[(k + 1) % piece.size()]), 0, 0});
        const Math::PointD own = LoopNormal(vertices, edges);
        // A piece seen against the whole loop's normal turns the other way
        // only when it is folded; its own normal keeps it a loop.
        if (!ClipEars(vertices, piece, own.Dot(normal) > 0.0 || own.Length() == 0.0 ? normal : own, taken, made))
            return false;
    }
    for (const auto& t : made)
        AppendFillFace(faces, t[0], t[1], t[2]);
    return true;
}

// The loop closed from last back to head by a straight bridge of five
// edges (none when they are one vertex), then filled: towards its centre
// when it is seen whole from there, else by triangles along its border.
bool BridgeAndFill(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop, int32_t last,
                   int32_t head)
{
    if (last != head) {
        const Math::PointD from = vertices[static_cast<size_t>(last)].position;
        const Math::PointD step = (vertices[static_cast<size_t>(head)].position - from) * 0.2;
        int32_t previous = last;
        for (int k = 1; k <= 4; ++k) {
            ContourClipRecord r;
            r.position = from + step * static_cast<double>(k);
            vertices.push_back(r);
            const auto added = static_cast<int32_t>(vertices.size() - 1);
            loop.push_back(BorderEdge{previous, added, 0, 0});
            previous = added;
        }
        loop.push_back(BorderEdge{previous, head, 0, 0});
    }
    Math::PointD centre;
    for (const BorderEdge& edge : loop)
        centre += vertices[static_cast<size_t>(edge.from)].position;
    centre = centre * (1.0 / static_cast<double>(static_cast<float>(loop.size())));
    const Math::PointD normal = LoopNormal(vertices, loop);
    if (loop.size() > 3 && !SeesWholeLoop(vertices, loop, centre, normal) &&
        FillLoopAlongBorder(faces, vertices, loop, normal))
        return true;
    return FillLoopByRings(faces, vertices, loop, centre, kAcross, kHeight, 4);
}

// The stretches of the loop off the scan's border filled, each bridged from
// its end to its start; one edge alone (a dent in the border) stays open.
void FillOffBorder(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop,
                   const ScanBorder& scanBorder)
{
    const size_t n = loop.size();
    size_t first = 0;
    while (first < n && !scanBorder.Holds(loop[first]))
        ++first;
    if (first == n) {
        BridgeAndFill(faces, vertices, loop, loop.front().from, loop.front().from);
        return;
    }
    std::vector<BorderEdge> stretch;
    for (size_t k = 1; k <= n; ++k) {
        const BorderEdge& edge = loop[(first + k) % n];
        if (!scanBorder.Holds(edge)) {
            stretch.push_back(edge);
            continue;
        }
        if (stretch.size() >= 2)
            BridgeAndFill(faces, vertices, stretch, stretch.back().to, stretch.front().from);
        stretch.clear();
    }
}

} // namespace

ScanBorder::ScanBorder(const std::vector<BorderEdge>& edges)
{
    m_edges.reserve(edges.size());
    for (const BorderEdge& edge : edges)
        m_edges.push_back(EdgeKey(edge));
    std::sort(m_edges.begin(), m_edges.end());
}

ScanBorder ScanBorder::Of(ContourFaces& faces, const ContourVertices& vertices)
{
    // Each directed edge (a, b) adds a h(b) - b h(a), which its reverse
    // takes away again: a closed, consistently wound mesh sums to zero, a
    // border to zero only by a rare chance (then nothing stays open).
    const auto h = [](uint64_t v) {
        v *= 0xbf58476d1ce4e5b9ull;
        return v ^ (v >> 31);
    };
    uint64_t sum = 0;
    bool labelled = false;
    for (const ContourFace& f : faces) {
        const uint64_t c0 = f.corner0, c1 = f.corner1, c2 = f.corner2;
        const uint64_t h0 = h(c0), h1 = h(c1), h2 = h(c2);
        sum += c0 * (h1 - h2) + c1 * (h2 - h0) + c2 * (h0 - h1);
        labelled = labelled || f.label != 0;
    }
    // Labelled faces are not free ones: with them the border is collected.
    return sum == 0 && !labelled ? ScanBorder() : ScanBorder(CollectBorderEdges(faces, vertices));
}

bool ScanBorder::Holds(const BorderEdge& edge) const
{
    return std::binary_search(m_edges.begin(), m_edges.end(), EdgeKey(edge));
}

bool IsClosedAndManifold(const ContourFaces& faces)
{
    std::vector<uint64_t> edges;
    edges.reserve(3 * faces.size());
    for (const ContourFace& f : faces) {
        for (int k = 0; k < 3; ++k)
            edges.push_back(static_cast<uint64_t>(f.Corner(k)) << 32 | f.Corner((k + 1) % 3));
    }
    std::sort(edges.begin(), edges.end());
    if (std::adjacent_find(edges.begin(), edges.end()) != edges.end())
        return false;
    return std::all_of(edges.begin(), edges.end(), [&edges](uint64_t e) {
        return std::binary_search(edges.begin(), edges.end(), e << 32 | e >> 32);
    });
}

bool FillJawHoles(ContourFaces& faces, ContourVertices& vertices, BorderEdgeTable* table,
                  const ScanBorder* scanBorder)
{
    std::vector<BorderEdge> edges =
        table != nullptr ? table->Collect(faces, vertices) : CollectBorderEdges(faces, vertices);
    std::vector<bool> taken(edges.size(), false);
    size_t first = 0;
    for (;;) {
        while (first < edges.size() && taken[first])
            ++first;
        if (first == edges.size())
            break;
        std::vector<BorderEdge> chain{edges[first]};
        taken[first] = true;
        for (bool found = true; found;) {
            found = false;
            for (size_t j = 0; j < edges.size(); ++j) {
                if (!taken[j] && edges[j].from == chain.back().to) {
                    chain.push_back(edges[j]);
                    taken[j] = true;
                    found = true;
                    break;
                }
            }
        }
        const int32_t f = chain.front().from;
        if (scanBorder != nullptr && !scanBorder->Empty())
            FillOffBorder(faces, vertices, chain, *scanBorder);
        else
            CloseBorderLoop(faces, vertices, chain, f, f);
    }
    return true;
}

bool CloseBorderLoop(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop, int32_t s,
                     int32_t e)
{
    if (loop.empty())
        return false;
    if (s != e) {
        size_t i0 = loop.size();
        for (size_t i = 0; i < loop.size(); ++i) {
            if (loop[i].from == s) {
                i0 = i;
                break;
            }
        }
        if (i0 == loop.size())
            return false;
        std::vector<BorderEdge> one, two;
        double lengthOne = 0.0, lengthTwo = 0.0;
        bool second = false;
        for (size_t k = 0; k < loop.size(); ++k) {
            const BorderEdge& edge = loop[(i0 + k) % loop.size()];
            if (edge.from == e)
                second = true;
            (second ? two : one).push_back(edge);
            (second ? lengthTwo : lengthOne) += Length(vertices, edge);
        }
        const bool keepOne = lengthOne <= lengthTwo;
        std::vector<BorderEdge> kept = keepOne ? std::move(one) : std::move(two);
        if (kept.empty())
            return false;
        const int32_t last = keepOne ? e : s;
        const int32_t head = keepOne ? s : e;
        loop = std::move(kept);
        return BridgeAndFill(faces, vertices, loop, last, head);
    }
    return BridgeAndFill(faces, vertices, loop, s, s);
}

bool FillLoopByRings(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop,
                     const Math::PointD& centre, const float* across, const float* height, int rings)
{
    ContourClipRecord middle;
    middle.position = centre;
    vertices.push_back(middle);
    const auto z = static_cast<uint32_t>(vertices.size() - 1);
    for (const BorderEdge& edge : loop) {
        ContourClipRecord& v = vertices[static_cast<size_t>(edge.from)];
        v.state = -1;
        v.normal = centre - v.position;
    }
    for (int k = 0; k < rings; ++k) {
        const double x = across[k];
        const double h = height[k];
        const auto copy = [&vertices, x, h](int32_t index) {
            if (vertices[static_cast<size_t>(index)].state != -1)
                return vertices[static_cast<size_t>(index)].state;
            const ContourClipRecord& v = vertices[static_cast<size_t>(index)];
            ContourClipRecord r;
            r.position = Math::PointD(v.position.x + x * v.normal.x, v.position.y + x * v.normal.y,
                                      v.position.z + h * v.normal.z);
            r.normal = v.normal;
            r.state = -1;
            vertices.push_back(r);
            const auto added = static_cast<int32_t>(vertices.size() - 1);
            vertices[static_cast<size_t>(index)].state = added;
            return added;
        };
        const size_t m = loop.size();
        std::vector<BorderEdge> next;
        size_t j = 0;
        for (; j + 1 < m; j += 2) {
            const int32_t a = loop[j].from, b = loop[j].to, c = loop[j + 1].to;
            const int32_t a2 = copy(a);
            const int32_t c2 = copy(c);
            AppendFillFace(faces, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(a2));
            AppendFillFace(faces, static_cast<uint32_t>(b), static_cast<uint32_t>(c2), static_cast<uint32_t>(a2));
            AppendFillFace(faces, static_cast<uint32_t>(b), static_cast<uint32_t>(c), static_cast<uint32_t>(c2));
            next.push_back(BorderEdge{a2, c2, 0, 0});
        }
        if (j < m) {
            const int32_t a = loop[j].from, b = loop[j].to;
            const int32_t a2 = copy(a);
            const int32_t b2 = copy(b);
            AppendFillFace(faces, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(b2));
            AppendFillFace(faces, static_cast<uint32_t>(b2), static_cast<uint32_t>(a2), static_cast<uint32_t>(a));
            next.push_back(BorderEdge{a2, b2, 0, 0});
        }
        loop = std::move(next);
    }
    for (const BorderEdge& edge : loop)
        AppendFillFace(faces, static_cast<uint32_t>(edge.from), static_cast<uint32_t>(edge.to), z);
    return true;
}

// ---- Edge collapse ----

namespace {

bool Holds(const ContourFace& f, uint32_t v)
{
    return f.corner0 == v || f.corner1 == v || f.corner2 == v;
}

// Both ends of the edge; for an edge of one vertex, that vertex twice.
bool HoldsEdge(const ContourFace& f, uint32_t a, uint32_t b)
{
    if (a != b)
        return Holds(f, a) && Holds(f, b);
    return (f.corner0 == a) + (f.corner1 == a) + (f.corner2 == a) >= 2;
}

// The two corners after v in the face's winding.
void CornersAfter(const ContourFace& f, uint32_t v, uint32_t& p, uint32_t& q)
{
    if (f.corner0 == v) {
        p = f.corner1;
        q = f.corner2;
    } else if (f.corner1 == v) {
        p = f.corner2;
        q = f.corner0;
    } else {
        p = f.corner0;
        q = f.corner1;
    }
}

// The plane through the edge p q standing across the direction r.
Math::PlaneD EdgeWall(const ContourVertices& vertices, uint32_t p, uint32_t q, const Math::PointD& r)
{
    const Math::PointD& pp = vertices[p].position;
    const Math::PointD& pq = vertices[q].position;
    Math::PlaneD first;
    first.SetFromPoints(pp, pq, pp + r);
    Math::PlaneD wall;
    wall.SetFromPoints(pp, pq, pp + first.normal);
    return wall;
}

int Sign(double v)
{
    return v < 0.0 ? -1 : (v > 0.0 ? 1 : 0);
}

bool SameCorners(const ContourFace& f, const ContourFace& g)
{
    // Equal corners give equal sums: most pairs end here.
    if (f.corner0 + f.corner1 + f.corner2 != g.corner0 + g.corner1 + g.corner2)
        return false;
    uint32_t a[3] = {f.corner0, f.corner1, f.corner2};
    uint32_t b[3] = {g.corner0, g.corner1, g.corner2};
    std::sort(a, a + 3);
    std::sort(b, b + 3);
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

bool Listed(const Geometry::VertexConnections& entry, int32_t face)
{
    for (uint32_t i = 0; i < entry.count; ++i) {
        if (entry.entries[i] == face)
            return true;
    }
    return false;
}

// The collapse over any table of the faces of each vertex.
template <typename Table>
bool CollapseEdgeTopologyIn(ContourFaces& faces, Table& table, int32_t a, int32_t b)
{
    const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    const auto sweep = [&faces, ua, ub](Geometry::VertexConnections& entry) {
        uint32_t kept = 0;
        for (uint32_t i = 0; i < entry.count; ++i) {
            ContourFace& f = faces[static_cast<size_t>(entry.entries[i])];
            if (!f.marker)
                continue;
            if (HoldsEdge(f, ua, ub)) {
                f.marker = false;
                continue;
            }
            entry.entries[kept++] = entry.entries[i];
        }
        entry.count = kept;
    };
    Geometry::VertexConnections& ea = table[ua];
    Geometry::VertexConnections& eb = table[ub];
    sweep(ea);
    sweep(eb);
    for (uint32_t i = 0; i < eb.count; ++i) {
        ContourFace& f = faces[static_cast<size_t>(eb.entries[i])];
        if (!f.marker)
            continue;
        if (f.corner0 == ub)
            f.corner0 = ua;
        if (f.corner1 == ub)
            f.corner1 = ua;
        if (f.corner2 == ub)
            f.corner2 = ua;
    }
    for (uint32_t i = 0; i < ea.count; ++i) {
        ContourFace& f = faces[static_cast<size_t>(ea.entries[i])];
        for (uint32_t j = 0; j < eb.count && f.marker; ++j) {
            if (eb.entries[j] == ea.entries[i])
                continue;
            ContourFace& g = faces[static_cast<size_t>(eb.entries[j])];
            if (g.marker && SameCorners(f, g)) {
                f.marker = false;
                g.marker = false;
            }
        }
    }
    if (ua != ub) {
        for (uint32_t j = 0; j < eb.count; ++j) {
            const int32_t g = eb.entries[j];
            if (faces[static_cast<size_t>(g)].marker && !Listed(ea, g))
                ea.AddConnection(g);
        }
    }
    eb.count = 0;
    for (uint32_t i = 0; i < ea.count; ++i)
        faces[static_cast<size_t>(ea.entries[i])].part = 1;
    return true;
}

// Whether the collapse of (a, b) into a leaves each edge at a in no more
// faces than it had at a or at b: a vertex beside both, off the faces of
// their edge, would give the edge from a to it the faces of both (four).
template <typename Table> bool CountsEdgesApart(const ContourFaces& faces, Table& table, uint32_t a, uint32_t b)
{
    struct Around
    {
        uint32_t face;
        uint32_t c[3];
        bool fromB;
        bool gone;
    };
    // The uses of one directed edge at a (toward other, or from it): at a
    // and at b before, at a after.
    struct Use
    {
        uint32_t other;
        bool out;
        int uses[3];
    };
    thread_local std::vector<Around> around;
    thread_local std::vector<Use> uses;
    around.clear();
    uses.clear();
    const auto count = [](uint32_t other, bool out, int when) {
        for (Use& use : uses) {
            if (use.other == other && use.out == out) {
                ++use.uses[when];
                return;
            }
        }
        uses.push_back({other, out, {0, 0, 0}});
        ++uses.back().uses[when];
    };
    // The edges of a face at v; faces with a repeated corner left out.
    const auto edgesAt = [&count](const uint32_t c[3], uint32_t v, int when) {
        if (c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            return;
        for (int k = 0; k < 3; ++k) {
            if (c[k] == v) {
                count(c[(k + 1) % 3], true, when);
                count(c[(k + 2) % 3], false, when);
            }
        }
    };
    const auto gather = [&](uint32_t v, bool fromB) {
        const Geometry::VertexConnections& entry = table[v];
        for (uint32_t i = 0; i < entry.count; ++i) {
            const auto j = static_cast<uint32_t>(entry.entries[i]);
            const ContourFace& f = faces[j];
            if (!f.marker || HoldsEdge(f, a, b) ||
                std::any_of(around.begin(), around.end(), [j](const Around& x) { return x.face == j; }))
                continue;
            Around x{j, {f.corner0, f.corner1, f.corner2}, fromB, false};
            edgesAt(x.c, v, fromB ? 1 : 0);
            for (uint32_t& c : x.c)
                c = c == b ? a : c;
            around.push_back(x);
        }
    };
    gather(a, false);
    gather(b, true);
    // Two faces on the same corners, one from each end, go together.
    for (Around& f : around) {
        for (Around& g : around) {
            if (f.fromB || !g.fromB || f.gone || g.gone)
                continue;
            uint32_t p[3] = {f.c[0], f.c[1], f.c[2]}, q[3] = {g.c[0], g.c[1], g.c[2]};
            std::sort(p, p + 3);
            std::sort(q, q + 3);
            if (std::equal(p, p + 3, q))
                f.gone = g.gone = true;
        }
    }
    for (const Around& f : around) {
        if (!f.gone)
            edgesAt(f.c, a, 2);
    }
    return std::none_of(uses.begin(), uses.end(), [](const Use& use) {
        return use.uses[2] > 1 && use.uses[2] > std::max(use.uses[0], use.uses[1]);
    });
}

// The same, looked at first through the directed edges at each end: only
// an edge that both ends have toward the same vertex the same way can meet
// itself at a.
template <typename Table> bool KeepsEdgesApart(const ContourFaces& faces, Table& table, uint32_t a, uint32_t b)
{
    constexpr size_t kMost = 96;
    uint64_t at[2][kMost];
    size_t count[2] = {0, 0};
    const uint32_t ends[2] = {a, b};
    for (int side = 0; side < 2; ++side) {
        const Geometry::VertexConnections& entry = table[ends[side]];
        for (uint32_t i = 0; i < entry.count; ++i) {
            const ContourFace& f = faces[static_cast<size_t>(entry.entries[i])];
            if (!f.marker || HoldsEdge(f, a, b))
                continue;
            if (count[side] + 2 > kMost)
                return CountsEdgesApart(faces, table, a, b);
            uint32_t p = 0, q = 0;
            CornersAfter(f, ends[side], p, q);
            at[side][count[side]++] = static_cast<uint64_t>(p) << 1 | 1; // toward p
            at[side][count[side]++] = static_cast<uint64_t>(q) << 1;     // from q
        }
    }
    for (size_t i = 0; i < count[1]; ++i) {
        for (size_t j = 0; j < count[0]; ++j) {
            if (at[1][i] == at[0][j])
                return CountsEdgesApart(faces, table, a, b);
        }
    }
    return true;
}

template <typename Table>
bool CollapseEdgeIn(ContourFaces& faces, ContourVertices& vertices, Table& table, int32_t a, int32_t b)
{
    const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    const Math::PointD pa = vertices[ua].position;
    const Math::PointD pb = vertices[ub].position;
    const Math::PointD mid = (pa + pb) * 0.5;
    Math::PointD r = pb - pa;
    r.Normalize();
    const Geometry::VertexConnections& ea = table[ua];
    for (uint32_t i = 0; i < ea.count; ++i) {
        const ContourFace& f = faces[static_cast<size_t>(ea.entries[i])];
        if (!f.marker || HoldsEdge(f, ua, ub))
            continue;
        uint32_t p = 0, q = 0;
        CornersAfter(f, ua, p, q);
        const Math::PlaneD wall = EdgeWall(vertices, p, q, r);
        if ((wall.Evaluate(pa) < 0.0) != (wall.Evaluate(mid) < 0.0))
            return false;
    }
    const Math::PointD back = r * -1.0;
    const Geometry::VertexConnections& eb = table[ub];
    for (uint32_t i = 0; i < eb.count; ++i) {
        const ContourFace& f = faces[static_cast<size_t>(eb.entries[i])];
        if (!f.marker || HoldsEdge(f, ua, ub))
            continue;
        uint32_t p = 0, q = 0;
        CornersAfter(f, ub, p, q);
        const Math::PlaneD wall = EdgeWall(vertices, p, q, back);
        if (Sign(wall.Evaluate(mid)) != Sign(wall.Evaluate(pb)))
            return false;
    }
    if (ua != ub && !KeepsEdgesApart(faces, table, ua, ub))
        return false;
    CollapseEdgeTopologyIn(faces, table, a, b);
    vertices[ua].position = mid;
    return true;
}

// Tries the candidate edges of the face shortest first; true at the first
// collapse, whose edge it gives.
template <typename Table>
bool CollapseShortest(ContourFaces& faces, ContourVertices& vertices, Table& table, size_t face, double lengths[3],
                      int32_t edge[2])
{
    for (;;) {
        int best = -1;
        for (int e = 0; e < 3; ++e) {
            if (lengths[e] < 10000.0 && (best < 0 || lengths[e] < lengths[best]))
                best = e;
        }
        if (best < 0)
            return false;
        const ContourFace& f = faces[face];
        const auto a = static_cast<int32_t>(f.Corner(best));
        const auto b = static_cast<int32_t>(f.Corner((best + 1) % 3));
        if (CollapseEdgeIn(faces, vertices, table, a, b)) {
            edge[0] = a;
            edge[1] = b;
            return true;
        }
        lengths[best] = 10000.0;
    }
}

// The faces of every vertex (as BuildVertexFaces gives them) in one array;
// a vertex's list is copied to a list of its own the first time it is asked
// for, and kept up from then on.
class FaceLists
{
public:
    template <typename Visit>
    FaceLists(ContourFaces& faces, size_t n, Visit visit) : m_index(faces, n, visit), m_at(n, kNone)
    {
    }

    Geometry::VertexConnections& operator[](uint32_t v)
    {
        if (m_at[v] != kNone)
            return m_own[m_at[v]];
        m_at[v] = static_cast<uint32_t>(m_own.size());
        m_own.emplace_back(&m_pool);
        Geometry::VertexConnections& entry = m_own.back();
        const uint32_t* begin = m_index.Begin(v);
        const auto count = static_cast<uint32_t>(m_index.End(v) - begin);
        entry.count = 2 * count;
        if (entry.MemoryAlloc()) {
            for (uint32_t i = 0; i < count; ++i)
                entry.entries[i] = static_cast<int32_t>(begin[i]);
            entry.count = count;
        }
        return entry;
    }

private:
    static constexpr uint32_t kNone = 0xffffffffu;
    VertexFaceIndex m_index;
    std::vector<uint32_t> m_at; // per vertex: its own list, or kNone
    Utils::MemoryBlockPool m_pool{kContourPoolBlock};
    std::deque<Geometry::VertexConnections> m_own; // before the pool goes
};

} // namespace

bool CollapseShortestEdge(ContourFaces& faces, ContourVertices& vertices, ConnectionTable& table, size_t face,
                          double lengths[3])
{
    int32_t edge[2];
    return CollapseShortest(faces, vertices, table, face, lengths, edge);
}

void CollapseShortFillEdges(ContourFaces& faces, ContourVertices& vertices, float x, int passes)
{
    const size_t n = vertices.size();
    // The corners of the scanned surface: a face holding one stays.
    std::vector<uint8_t> surface(n, 0);
    FaceLists table(faces, n, [&surface, n](ContourFace& f) {
        f.label = 0;
        f.marker = true;
        f.part = 0;
        if ((f.flags & kMadeFace) != 0)
            return;
        for (int c = 0; c < 3; ++c) {
            if (f.Corner(c) < n)
                surface[f.Corner(c)] = 1;
        }
    });
    const auto closed = [&faces, &surface, n](size_t j) {
        const ContourFace& f = faces[j];
        if (!f.marker || (f.flags & kMadeFace) == 0)
            return true;
        for (int c = 0; c < 3; ++c) {
            if (f.Corner(c) < n && surface[f.Corner(c)] != 0)
                return true;
        }
        return false;
    };
    const auto position = [&vertices](uint32_t v) -> const Math::PointD& { return vertices[v].position; };
    // Bounds a little past x and the sliver cosine, for the tests that can
    // skip the exact ones.
    const double farSquare = static_cast<double>(x) * static_cast<double>(x) * (1.0 + 1e-6);
    const double kSliverSquare = 0.99619 * 0.99619 * (1.0 - 1e-6);
    const auto shortEdges = [&](const ContourFace& f, double lengths[3]) {
        bool any = false;
        for (int e = 0; e < 3; ++e) {
            const Math::PointD d = position(f.Corner(e)) - position(f.Corner((e + 1) % 3));
            // Clearly longer than x: no root needed.
            if (d.Dot(d) > farSquare) {
                lengths[e] = 10000.0;
                continue;
            }
            const double l = d.Length();
            lengths[e] = l < x ? l : 10000.0;
            any = any || l < x;
        }
        return any;
    };
    const auto sliver = [&](const ContourFace& f) {
        Math::PointD u = position(f.corner0) - position(f.corner1);
        Math::PointD w = position(f.corner2) - position(f.corner1);
        // Clearly not a sliver: no roots needed.
        const double uw = u.Dot(w);
        if (uw * uw < kSliverSquare * (u.Dot(u) * w.Dot(w)))
            return false;
        u.Normalize();
        w.Normalize();
        return std::fabs(u.Dot(w)) >= 0.99619;
    };
    // Per face, what its corners as they are give: bit 0 no short edge,
    // bit 1 no sliver. A collapse clears them on the faces around the kept
    // vertex (the only ones whose corners move); a face closed for good
    // gets both.
    constexpr uint8_t kNoShortEdge = 1, kNoSliver = 2, kSettled = kNoShortEdge | kNoSliver;
    std::vector<uint8_t> known(faces.size(), 0);
    std::vector<uint32_t> unlisted; // vertices whose list a collapse of one vertex emptied
    std::vector<uint32_t> touched;  // faces the collapses of this pass marked
    const auto note = [&](const ContourFace& f, size_t j) {
        double lengths[3];
        if (!shortEdges(f, lengths))
            known[j] |= kNoShortEdge;
        if (!sliver(f))
            known[j] |= kNoSliver;
    };
    const auto collapsed = [&](const int32_t edge[2]) {
        const auto ua = static_cast<uint32_t>(edge[0]);
        if (edge[0] == edge[1]) {
            unlisted.push_back(ua);
        } else if (std::find(unlisted.begin(), unlisted.end(), ua) != unlisted.end()) {
            // Faces missing from the moved vertex's list: nothing is known.
            std::fill(known.begin(), known.end(), uint8_t{0});
        }
        const Geometry::VertexConnections& around = table[ua];
        for (uint32_t i = 0; i < around.count; ++i) {
            const auto g = static_cast<uint32_t>(around.entries[i]);
            known[g] = 0;
            touched.push_back(g);
        }
    };
    for (int pass = 0; pass < std::max(passes, 1); ++pass) {
        for (const uint32_t j : touched)
            faces[j].part = 0;
        touched.clear();
        for (size_t j = 0; j < faces.size(); ++j) {
            if ((known[j] & kNoShortEdge) != 0)
                continue;
            if (closed(j)) {
                known[j] = kSettled;
                continue;
            }
            const ContourFace& f = faces[j];
            if (f.part != 0)
                continue;
            double lengths[3];
            const bool any = shortEdges(f, lengths);
            known[j] = static_cast<uint8_t>((any ? 0 : kNoShortEdge) | (sliver(f) ? 0 : kNoSliver));
            int32_t edge[2];
            if (any && CollapseShortest(faces, vertices, table, j, lengths, edge))
                collapsed(edge);
        }
        for (size_t j = 0; j < faces.size(); ++j) {
            if ((known[j] & kNoSliver) != 0)
                continue;
            if (closed(j)) {
                known[j] = kSettled;
                continue;
            }
            const ContourFace& f = faces[j];
            if (f.part != 0)
                continue;
            if (!sliver(f)) {
                note(f, j);
                continue;
            }
            double lengths[3];
            for (int e = 0; e < 3; ++e)
                lengths[e] = (position(f.Corner(e)) - position(f.Corner((e + 1) % 3))).Length();
            int32_t edge[2];
            if (CollapseShortest(faces, vertices, table, j, lengths, edge))
                collapsed(edge);
        }
    }
    for (ContourFace& f : faces) {
        f.label = 0;
        f.marker = !f.marker;
    }
}

// ---- Smoothing ----

namespace {

// The ordered corner pairs of a face, each vertex's neighbours in the order
// the smoothing lists them: (0 1) (0 2) (1 0) (1 2) (2 1) (2 0).
template <typename Add> void ForCornerPairs(const ContourFace& f, Add& add)
{
    add(f.corner0, f.corner1);
    add(f.corner0, f.corner2);
    add(f.corner1, f.corner0);
    add(f.corner1, f.corner2);
    add(f.corner2, f.corner1);
    add(f.corner2, f.corner0);
}

} // namespace

void BuildVertexNeighbours(const ContourFaces& faces, ConnectionTable& table)
{
    const size_t n = table.size();
    ReserveVertexEntries(faces, table);
    const auto add = [&table, n](uint32_t at, uint32_t other) {
        if (at >= n || other >= n)
            return;
        Geometry::VertexConnections& entry = table[at];
        if (entry.entries == nullptr || Listed(entry, static_cast<int32_t>(other)) || entry.count >= entry.capacity)
            return;
        entry.entries[entry.count++] = static_cast<int32_t>(other);
    };
    for (const ContourFace& f : faces) {
        ForCornerPairs(f, add);
    }
}

void SmoothFillVertices(ContourFaces& faces, ContourVertices& vertices, uint32_t first, uint32_t levels, float cx,
                        float cy, float cz, int iterations)
{
    const size_t n = vertices.size();
    const auto count = static_cast<int32_t>(std::max(levels, 1u));
    const int32_t step = 100 / count;
    const auto setCorners = [&vertices](const ContourFace& f, int32_t state) {
        for (int c = 0; c < 3; ++c)
            vertices[f.Corner(c)].state = state;
    };
    // The corners of the scanned surface; the faces holding one, and the
    // corners of those, stay.
    std::vector<uint8_t> surface(n, 0);
    const VertexFaceIndex around(faces, n, [&surface, n](ContourFace& f) {
        f.label = 0;
        if ((f.flags & kMadeFace) != 0)
            return;
        for (int c = 0; c < 3; ++c) {
            if (f.Corner(c) < n)
                surface[f.Corner(c)] = 1;
        }
    });
    const auto touches = [&surface, n](const ContourFace& f) {
        for (int c = 0; c < 3; ++c) {
            if (f.Corner(c) < n && surface[f.Corner(c)] != 0)
                return true;
        }
        return false;
    };
    // States left by the fills and cuts could read as a level.
    for (ContourClipRecord& v : vertices) {
        v.state = 0;
        v.mark = 0;
    }
    const auto nearSurface = [&](uint32_t v) {
        for (const uint32_t* g = around.Begin(v); g != around.End(v); ++g) {
            if (touches(faces[*g]))
                return true;
        }
        return false;
    };
    std::vector<uint32_t> ring;
    for (size_t j = first; j < faces.size(); ++j) {
        const ContourFace& f = faces[j];
        if (f.marker || touches(f))
            continue;
        for (int c = 0; c < 3; ++c) {
            if (vertices[f.Corner(c)].state == 0)
                ring.push_back(f.Corner(c));
        }
        setCorners(f, 100);
    }
    // Each level's vertices give the next level to the vertices sharing a
    // face with them still without one.
    std::vector<int32_t> sources;
    std::vector<uint32_t> levelled = ring;
    std::vector<uint32_t> next;
    for (int32_t i = 0; i + 1 < count; ++i) {
        const int32_t level = 100 - i * step;
        sources.push_back(level);
        next.clear();
        for (const uint32_t v : ring) {
            for (const uint32_t* g = around.Begin(v); g != around.End(v); ++g) {
                const ContourFace& f = faces[*g];
                for (int c = 0; c < 3; ++c) {
                    const uint32_t o = f.Corner(c);
                    if (o < n && vertices[o].state == 0) {
                        vertices[o].state = 100 - (i + 1) * step;
                        next.push_back(o);
                    }
                }
            }
        }
        levelled.insert(levelled.end(), next.begin(), next.end());
        ring.swap(next);
    }
    // The corners of the faces touching the surface stay; nothing below
    // gives them a level again.
    for (const uint32_t v : levelled) {
        if (nearSurface(v))
            vertices[v].state = 0;
    }
    // Only the filling faces holding a levelled vertex pass a level on, in
    // face order.
    std::vector<uint8_t> listed(faces.size(), 0);
    for (const uint32_t v : levelled) {
        if (vertices[v].state == 0)
            continue;
        for (const uint32_t* g = around.Begin(v); g != around.End(v); ++g) {
            const ContourFace& f = faces[*g];
            if ((f.flags & kMadeFace) != 0 && !f.marker && !touches(f))
                listed[*g] = 1;
        }
    }
    std::vector<uint32_t> filling;
    for (size_t j = 0; j < listed.size(); ++j) {
        if (listed[j] != 0)
            filling.push_back(static_cast<uint32_t>(j));
    }
    listed = std::vector<uint8_t>();
    for (const int32_t level : sources) {
        for (const uint32_t j : filling) {
            const ContourFace& f = faces[j];
            for (int c = 0; c < 3; ++c) {
                const ContourClipRecord& v = vertices[f.Corner(c)];
                if (v.state != level || v.mark != 0)
                    continue;
                for (int o = 1; o <= 2; ++o) {
                    ContourClipRecord& other = vertices[f.Corner((c + o) % 3)];
                    other.state = level;
                    other.mark = 1;
                }
                break;
            }
        }
    }
    if (iterations <= 0)
        return;
    // Only positions move from here: the corners that stay are cleared
    // once, the vertices to move listed once in vertex order with their
    // neighbours (over all faces, in the order the faces give them).
    std::vector<uint8_t> mayMove(n, 0);
    for (const uint32_t v : levelled)
        mayMove[v] = 1;
    for (const uint32_t j : filling) {
        for (int c = 0; c < 3; ++c)
            mayMove[faces[j].Corner(c)] = 1;
    }
    std::vector<uint32_t> moving;
    for (size_t v = 0; v < n; ++v) {
        if (mayMove[v] != 0)
            moving.push_back(static_cast<uint32_t>(v));
    }
    std::vector<uint32_t> neighbourStart;
    std::vector<uint32_t> neighbours;
    size_t kept = 0;
    for (const uint32_t v : moving) {
        if (vertices[v].state == 0)
            continue;
        if (nearSurface(v)) {
            vertices[v].state = 0;
            continue;
        }
        const size_t begin = neighbours.size();
        const auto add = [&](uint32_t at, uint32_t other) {
            if (at != v || other >= n)
                return;
            if (std::find(neighbours.begin() + static_cast<std::ptrdiff_t>(begin), neighbours.end(), other) ==
                neighbours.end())
                neighbours.push_back(other);
        };
        for (const uint32_t* g = around.Begin(v); g != around.End(v); ++g) {
            if (g != around.Begin(v) && g[-1] == *g)
                continue;
            const ContourFace& f = faces[*g];
            // Of the pairs (0 1) (0 2) (1 0) (1 2) (2 1) (2 0), those at v.
            if (f.corner0 == v && f.corner1 != v && f.corner2 != v) {
                add(v, f.corner1);
                add(v, f.corner2);
            } else if (f.corner1 == v && f.corner0 != v && f.corner2 != v) {
                add(v, f.corner0);
                add(v, f.corner2);
            } else if (f.corner2 == v && f.corner0 != v && f.corner1 != v) {
                add(v, f.corner1);
                add(v, f.corner0);
            } else {
                ForCornerPairs(f, add);
            }
        }
        if (neighbours.size() == begin)
            continue;
        neighbourStart.push_back(static_cast<uint32_t>(begin));
        moving[kept++] = v;
    }
    moving.resize(kept);
    neighbourStart.push_back(static_cast<uint32_t>(neighbours.size()));
    for (int it = 0; it < iterations; ++it) {
        for (size_t m = 0; m < moving.size(); ++m) {
            ContourClipRecord& r = vertices[moving[m]];
            const uint32_t* k = neighbours.data() + neighbourStart[m];
            const uint32_t* end = neighbours.data() + neighbourStart[m + 1];
            const auto entries = static_cast<uint32_t>(end - k);
            const double w = static_cast<float>(r.state) / 100.0f;
            Math::PointD mean;
            for (; k != end; ++k)
                mean += vertices[*k].position;
            mean = mean * (1.0 / entries);
            const auto clamp = [](double value, double centre, double limit) {
                return std::min(centre + limit, std::max(centre - limit, value));
            };
            r.position = Math::PointD(clamp(mean.x, r.position.x, w * cx), clamp(mean.y, r.position.y, w * cy),
                                      clamp(mean.z, r.position.z, w * cz));
        }
    }
}

namespace {

// The faces of each edge of a working mesh (by its ends, lower first), kept
// up while faces change their corners.
class EdgeFaces
{
public:
    struct Entry
    {
        uint32_t face[2] = {0, 0};
        uint32_t count = 0;
        bool many = false; // once held by more than two: never taken as a pair
        bool Pair() const { return count == 2 && !many; }
    };
    explicit EdgeFaces(const ContourFaces& faces)
    {
        m_map.reserve(faces.size() * 3 / 2 + 1);
        for (size_t j = 0; j < faces.size(); ++j)
            Add(faces[j], static_cast<uint32_t>(j));
    }
    static uint64_t Key(uint32_t a, uint32_t b)
    {
        return static_cast<uint64_t>(std::min(a, b)) << 32 | std::max(a, b);
    }
    const Entry* Find(uint32_t a, uint32_t b) const
    {
        const auto found = m_map.find(Key(a, b));
        return found == m_map.end() ? nullptr : &found->second;
    }
    void Add(const ContourFace& f, uint32_t j)
    {
        for (int e = 0; e < 3; ++e) {
            Entry& entry = m_map[Key(f.Corner(e), f.Corner((e + 1) % 3))];
            if (entry.count < 2)
                entry.face[entry.count] = j;
            else
                entry.many = true;
            ++entry.count;
        }
    }
    void Remove(const ContourFace& f, uint32_t j)
    {
        for (int e = 0; e < 3; ++e) {
            const auto found = m_map.find(Key(f.Corner(e), f.Corner((e + 1) % 3)));
            if (found == m_map.end())
                continue;
            Entry& entry = found->second;
            if (entry.face[0] == j)
                entry.face[0] = entry.face[1];
            --entry.count;
            if (entry.count == 0)
                m_map.erase(found);
        }
    }

private:
    std::unordered_map<uint64_t, Entry> m_map;
};

// A made face of a lower shape (twice its area over its longest edge's
// square; three corners nearly on one line) is a sliver.
constexpr double kSliverShape = 0.05;

} // namespace

void UnfoldMadeFaces(ContourFaces& faces, ContourVertices& vertices, double limit, int rounds)
{
    const size_t n = vertices.size();
    for (const ContourFace& f : faces) {
        if (f.corner0 >= n || f.corner1 >= n || f.corner2 >= n)
            return;
    }
    const auto normal = [&faces, &vertices](uint32_t j) {
        const ContourFace& f = faces[j];
        const Math::PointD& p0 = vertices[f.corner0].position;
        Math::PointD m = (vertices[f.corner1].position - p0).Cross(vertices[f.corner2].position - p0);
        m.Normalize();
        return m;
    };
    // Twice the area over the longest edge's square: 0.87 for an even
    // triangle, 0 for three corners on one line.
    const auto shape = [&faces, &vertices](uint32_t j) {
        const ContourFace& f = faces[j];
        const Math::PointD& p0 = vertices[f.corner0].position;
        const Math::PointD& p1 = vertices[f.corner1].position;
        const Math::PointD& p2 = vertices[f.corner2].position;
        const double longest = std::max({(p1 - p0).Dot(p1 - p0), (p2 - p1).Dot(p2 - p1), (p0 - p2).Dot(p0 - p2)});
        return longest > 0.0 ? (p1 - p0).Cross(p2 - p0).Length() / longest : 0.0;
    };
    EdgeFaces edges(faces);
    struct Measure
    {
        double least;  // the pair's least neighbour dot
        double shape;  // its lower shape
        double shaped; // its least dot with the neighbours that are no slivers
    };
    // The face across the edge of j from corner e, or j itself.
    const auto across = [&edges, &faces](uint32_t j, int e) {
        const ContourFace& f = faces[j];
        const EdgeFaces::Entry* entry = edges.Find(f.Corner(e), f.Corner((e + 1) % 3));
        if (entry == nullptr || !entry->Pair())
            return j;
        return entry->face[0] == j ? entry->face[1] : entry->face[0];
    };
    // The least dot of the face's normal with its neighbours' normals; those
    // of slivers, whose normals say little, left out when asked.
    const auto least = [&](uint32_t j, bool slivers = true) {
        const Math::PointD m = normal(j);
        double worst = 1.0;
        for (int e = 0; e < 3; ++e) {
            const uint32_t other = across(j, e);
            if (other != j && (slivers || shape(other) >= kSliverShape))
                worst = std::min(worst, m.Dot(normal(other)));
        }
        return worst;
    };
    // A face on a repeated corner is neither flipped nor moved.
    const auto made = [&faces](uint32_t j) {
        const ContourFace& f = faces[j];
        return (f.flags & kMadeFace) != 0 && f.corner0 != f.corner1 && f.corner1 != f.corner2 &&
               f.corner2 != f.corner0;
    };
    // The corners of the scanned faces stay where the scan put them.
    std::vector<uint8_t> fixed(n, 0);
    std::vector<std::vector<uint32_t>> around(n); // the made faces of each vertex
    for (size_t j = 0; j < faces.size(); ++j) {
        const ContourFace& f = faces[j];
        for (int c = 0; c < 3; ++c) {
            if (made(static_cast<uint32_t>(j)))
                around[f.Corner(c)].push_back(static_cast<uint32_t>(j));
            else
                fixed[f.Corner(c)] = 1;
        }
    }
    const auto drop = [&around](uint32_t v, uint32_t face) {
        std::vector<uint32_t>& list = around[v];
        list.erase(std::remove(list.begin(), list.end(), face), list.end());
    };
    // The edge of j from corner e flipped when both its faces are made, the
    // other diagonal is no edge yet and better(old pair, new pair) holds of
    // the two faces; the quad keeps its winding.
    const auto flip = [&](uint32_t j, int e, const auto& better) {
        const uint32_t g = across(j, e);
        if (g == j || !made(j) || !made(g))
            return false;
        const ContourFace oldF = faces[j], oldG = faces[g];
        const uint32_t p = oldF.Corner(e), q = oldF.Corner((e + 1) % 3), r = oldF.Corner((e + 2) % 3);
        uint32_t s = oldG.corner0;
        for (int c = 0; c < 3; ++c) {
            if (oldG.Corner(c) != p && oldG.Corner(c) != q)
                s = oldG.Corner(c);
        }
        if (s == r || edges.Find(r, s) != nullptr)
            return false;
        const auto measure = [&]() {
            return Measure{std::min(least(j), least(g)), std::min(shape(j), shape(g)),
                           std::min(least(j, false), least(g, false))};
        };
        const auto before = measure();
        edges.Remove(oldF, j);
        edges.Remove(oldG, g);
        faces[j].corner0 = r;
        faces[j].corner1 = p;
        faces[j].corner2 = s;
        faces[g].corner0 = s;
        faces[g].corner1 = q;
        faces[g].corner2 = r;
        edges.Add(faces[j], j);
        edges.Add(faces[g], g);
        if (better(before, measure())) {
            // j gave q up for s, g gave p up for r.
            drop(q, j);
            drop(p, g);
            around[s].push_back(j);
            around[r].push_back(g);
            return true;
        }
        edges.Remove(faces[j], j);
        edges.Remove(faces[g], g);
        faces[j] = oldF;
        faces[g] = oldG;
        edges.Add(oldF, j);
        edges.Add(oldG, g);
        return false;
    };
    // Slivers: their longest edge flipped where the pair's shape gets better
    // and no fold with a face of a shape comes of it.
    const auto unsliver = [limit](const Measure& was, const Measure& now) {
        return now.shape > was.shape && now.shaped >= std::min(was.shaped, limit);
    };
    const auto unfold = [](const Measure& was, const Measure& now) { return now.least > was.least; };
    std::vector<Math::PointD> tried;
    for (int round = 0; round < rounds; ++round) {
        bool changed = false;
        for (size_t k = 0; k < faces.size(); ++k) {
            const auto j = static_cast<uint32_t>(k);
            if (!made(j) || shape(j) >= kSliverShape)
                continue;
            const ContourFace& f = faces[j];
            int longest = 0;
            double length = -1.0;
            for (int e = 0; e < 3; ++e) {
                const Math::PointD d = vertices[f.Corner((e + 1) % 3)].position - vertices[f.Corner(e)].position;
                if (d.Dot(d) > length) {
                    length = d.Dot(d);
                    longest = e;
                }
            }
            changed = flip(j, longest, unsliver) || changed;
        }
        std::vector<uint32_t> folded;
        for (size_t k = 0; k < faces.size(); ++k) {
            if (made(static_cast<uint32_t>(k)) && least(static_cast<uint32_t>(k)) < limit)
                folded.push_back(static_cast<uint32_t>(k));
        }
        if (folded.empty() && !changed)
            return;
        // Folded faces: an edge flipped where the pair's worst dot rises.
        for (const uint32_t j : folded) {
            for (int e = 0; e < 3; ++e) {
                if (flip(j, e, unfold)) {
                    changed = true;
                    break;
                }
            }
        }
        // Then their free corners moved where the worst dot round them rises
        // most: tried are the neighbours' mean, half and a quarter way to it,
        // and most and half the way to each neighbour.
        for (const uint32_t j : folded) {
            if (least(j) >= limit)
                continue;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = faces[j].Corner(c);
                if (fixed[v] != 0 || around[v].empty())
                    continue;
                const auto worstAround = [&]() {
                    double worst = 1.0;
                    for (const uint32_t k : around[v])
                        worst = std::min(worst, least(k));
                    return worst;
                };
                const Math::PointD was = vertices[v].position;
                Math::PointD mean;
                double count = 0.0;
                tried.clear();
                for (const uint32_t k : around[v]) {
                    for (int d = 0; d < 3; ++d) {
                        const uint32_t o = faces[k].Corner(d);
                        if (o == v)
                            continue;
                        mean += vertices[o].position;
                        count += 1.0;
                        for (const double t : {0.9, 0.5})
                            tried.push_back(was + (vertices[o].position - was) * t);
                    }
                }
                mean = mean * (1.0 / count);
                for (const double t : {1.0, 0.5, 0.25})
                    tried.push_back(was + (mean - was) * t);
                double best = worstAround();
                const double start = best;
                Math::PointD chosen = was;
                for (const Math::PointD& at : tried) {
                    vertices[v].position = at;
                    const double worst = worstAround();
                    if (worst > best) {
                        best = worst;
                        chosen = at;
                    }
                }
                vertices[v].position = chosen;
                changed = changed || best > start;
            }
        }
        if (!changed)
            return;
    }
}

} // namespace Contours
} // namespace Vreo
