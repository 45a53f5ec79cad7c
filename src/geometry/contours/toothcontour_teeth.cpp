// Which faces of a jaw's working mesh a tooth's cut line has cut off.
#include "geometry/contours/toothcontour.h"

#include "geometry/contours/faceedgejoin.h"
#include "geometry/contours/teethjoin.h"
#include "utils/log.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

uint64_t EdgeKey(uint32_t low, uint32_t high)
{
    return static_cast<uint64_t>(low) << 32 | high;
}

// The cut edges as (lower, higher) keys, and the vertices that are the lower
// end of one.
class CutEdges
{
public:
    CutEdges(const std::vector<ContourClipPlane>& planes, size_t n) : m_end(n, 0)
    {
        for (const ContourClipPlane& plane : planes) {
            for (const BorderEdge& e : plane.cutEdges) {
                const int32_t a = std::min(e.from, e.to), b = std::max(e.from, e.to);
                if (a < 0 || static_cast<size_t>(a) >= n)
                    continue;
                m_keys.push_back(EdgeKey(static_cast<uint32_t>(a), static_cast<uint32_t>(b)));
                m_end[static_cast<size_t>(a)] = 1;
            }
        }
        std::sort(m_keys.begin(), m_keys.end());
    }
    bool Holds(uint32_t low, uint32_t high) const
    {
        return m_end[low] != 0 && std::binary_search(m_keys.begin(), m_keys.end(), EdgeKey(low, high));
    }

private:
    std::vector<uint64_t> m_keys;
    std::vector<uint8_t> m_end;
};

// The free faces sharing an edge that is not cut are joined. Every marker is
// cleared on the way; piece gets 0 for a free face, -1 for a labelled one;
// parted lists the free faces with a part, in order.
void JoinFreeFaces(ContourFaces& faces, const CutEdges& cuts, FaceEdgeJoin& join, int32_t* piece,
                   std::vector<uint32_t>& parted)
{
    const auto uncut = [&cuts](uint32_t low, uint32_t high) { return !cuts.Holds(low, high); };
    for (size_t j = 0; j < faces.size(); ++j) {
        ContourFace& f = faces[j];
        // Written only when set: most faces keep their cache lines clean.
        if (f.marker)
            f.marker = false;
        if (f.label != 0) {
            piece[j] = -1;
            continue;
        }
        piece[j] = 0;
        const auto face = static_cast<uint32_t>(j);
        if (f.part != 0)
            parted.push_back(face);
        const uint32_t corner[3] = {f.corner0, f.corner1, f.corner2};
        join.Take(face, corner, uncut);
    }
}

// The gum is the largest set of more than 100 faces the cut line touches,
// the tooth the largest other one; of equal sets the lower numbered.
void ChooseGumAndTooth(const std::vector<size_t>& sizes, const std::vector<uint8_t>& touched, int32_t& gum,
                       int32_t& tooth)
{
    gum = -1;
    tooth = -1;
    const auto counts = [&](size_t k) { return sizes[k] > 100 && (touched.empty() || touched[k] != 0); };
    for (size_t k = 0; k < sizes.size(); ++k) {
        if (counts(k) && (gum < 0 || sizes[k] > sizes[static_cast<size_t>(gum)]))
            gum = static_cast<int32_t>(k);
    }
    for (size_t k = 0; k < sizes.size(); ++k) {
        if (static_cast<int32_t>(k) != gum && counts(k) && (tooth < 0 || sizes[k] > sizes[static_cast<size_t>(tooth)]))
            tooth = static_cast<int32_t>(k);
    }
}

// Whether a loop goes round the whole of the chosen pieces: seen along the
// loop's axis, or along the pieces' own (the sum of their faces' areas, which
// for a crown with an open margin points out of the margin), each of their
// corners lies within a crown's reach of the loop (WithinCrownReach). So
// does a line round a crown scanned on its own (no gum about it), also one
// whose picks at different heights tilt its axis; a gum reaches along the
// arch, far beyond.
bool LoopEnclosesPieces(const std::vector<Math::PointD>& loop, const ContourFaces& faces,
                        const ContourVertices& vertices, const int32_t* piece, const std::vector<uint8_t>& chosen)
{
    const size_t count = loop.size();
    if (count < 3)
        return false;
    Math::PointD centre;
    for (const Math::PointD& p : loop)
        centre += p;
    centre *= 1.0 / static_cast<double>(count);
    Math::PointD axis;
    for (size_t i = 0; i < count; ++i)
        axis += (loop[i] - centre).Cross(loop[(i + 1) % count] - centre);
    if (axis.Length() <= 0.0)
        return false;
    axis.Normalize();
    const size_t n = vertices.size();
    Math::PointD own;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] < 0 || chosen[static_cast<size_t>(piece[i])] == 0)
            continue;
        const ContourFace& f = faces[i];
        if (f.corner0 >= n || f.corner1 >= n || f.corner2 >= n)
            return false;
        const Math::PointD& a = vertices[f.corner0].position;
        own += (vertices[f.corner1].position - a).Cross(vertices[f.corner2].position - a);
    }
    const auto enclosedAlong = [&](const Math::PointD& along) {
        const auto sideways = [&centre, &along](const Math::PointD& p) {
            const Math::PointD d = p - centre;
            return (d - along * d.Dot(along)).Length();
        };
        double radius = 0.0;
        for (const Math::PointD& p : loop)
            radius = std::max(radius, sideways(p));
        if (radius <= 0.0)
            return false;
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] < 0 || chosen[static_cast<size_t>(piece[i])] == 0)
                continue;
            for (const uint32_t c : {faces[i].corner0, faces[i].corner1, faces[i].corner2}) {
                const Math::PointD& p = vertices[c].position;
                if (!WithinCrownReach(sideways(p), (p - centre).Dot(along), radius))
                    return false;
            }
        }
        return true;
    };
    if (enclosedAlong(axis))
        return true;
    if (own.Length() <= 0.0)
        return false;
    own.Normalize();
    return enclosedAlong(own);
}

// The cut line's loop: its planes' segment starts.
std::vector<Math::PointD> CutLineLoop(const std::vector<ContourClipPlane>& planes)
{
    std::vector<Math::PointD> loop;
    for (const ContourClipPlane& plane : planes)
        loop.push_back(plane.segmentStart);
    return loop;
}

// Whether the tooth and every set but the gum take a label: a set
// numbered 0, 256, ... keeps its faces free.
bool OnlyTheGumStaysFree(size_t count, int32_t gum, int32_t tooth, int32_t toothLabel)
{
    if (static_cast<uint8_t>(toothLabel) == 0)
        return false;
    for (size_t k = 0; k < count; k += 256) {
        if (static_cast<int32_t>(k) != gum && static_cast<int32_t>(k) != tooth)
            return false;
    }
    return true;
}

// The sets of the whole jaw's free faces; join, when given, learns what
// they leave free. Only the sets the cut line touches are sorted: the
// others are whole pieces of the scan the cut did not reach, and stay free.
// When the cut line goes round the touched sets as a whole (a crown scanned
// as a piece of its own), they all are the tooth and there is no gum.
bool FindInWholeJaw(ContourFaces& faces, const ContourVertices& vertices, const std::vector<ContourClipPlane>& planes,
                    int32_t toothLabel, TeethJoin* join)
{
    // Piece numbers are kept whole here: a gum or a tooth of piece 256 or
    // more still finds its faces.
    std::unique_ptr<int32_t[]> piece;
    std::vector<size_t> sizes;
    std::vector<uint32_t> parted;
    std::vector<uint8_t> touched;
    try {
        // Faces sharing an edge that is not a cut edge are joined; faces cut
        // out before (labelled) are left out, so no flood reaches them.
        const size_t n = vertices.size();
        const CutEdges cuts(planes, n);
        FaceEdgeJoin edgeJoin(n, faces.size());
        piece.reset(new int32_t[faces.size()]);
        JoinFreeFaces(faces, cuts, edgeJoin, piece.get(), parted);
        edgeJoin.Number(faces.size(), piece.get(), sizes);
        touched.assign(sizes.size(), 0);
        for (size_t i = 0; i < faces.size(); ++i) {
            if (piece[i] < 0)
                continue;
            const ContourFace& f = faces[i];
            const uint32_t c[3] = {f.corner0, f.corner1, f.corner2};
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = std::min(c[k], c[(k + 1) % 3]), b = std::max(c[k], c[(k + 1) % 3]);
                if (a < n && cuts.Holds(a, b))
                    touched[static_cast<size_t>(piece[i])] = 1;
            }
        }
    } catch (const std::bad_alloc&) {
        for (ContourFace& f : faces)
            f.marker = false;
        Log("ToothContour::FindClipedTeeth Failed 1");
        return false;
    }

    const bool enclosed = LoopEnclosesPieces(CutLineLoop(planes), faces, vertices, piece.get(), touched);
    int32_t gum = -1, tooth = -1;
    size_t crown = 0;
    if (enclosed) {
        for (size_t k = 0; k < sizes.size(); ++k)
            crown += touched[k] != 0 ? sizes[k] : 0;
    } else {
        ChooseGumAndTooth(sizes, touched, gum, tooth);
    }
    if (enclosed ? crown <= 100 : gum < 0 || tooth < 0) {
        for (ContourFace& f : faces) {
            f.label = 0;
            f.part = 0;
        }
        Log("ToothContour::FindClipedTeeth Failed 2");
        return false;
    }
    // Every touched free face takes its piece number (to a byte) as its
    // label; the tooth its label, the gum none. A free face has no label, so
    // of the gum only the faces with a part are touched.
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] < 0 || piece[i] == gum || touched[static_cast<size_t>(piece[i])] == 0)
            continue;
        if (enclosed || piece[i] == tooth) {
            faces[i].label = static_cast<uint8_t>(toothLabel);
            faces[i].part = toothLabel;
        } else {
            faces[i].label = static_cast<uint8_t>(piece[i] & 0xff);
        }
    }
    for (const uint32_t i : parted) {
        if (piece[i] == gum)
            faces[i].part = 0;
    }
    if (join != nullptr) {
        // The free faces left: the gum's, the untouched pieces' and those of
        // a piece numbered 0, 256, ...
        size_t free = 0;
        bool untouched = false;
        for (size_t k = 0; k < sizes.size(); ++k) {
            const auto p = static_cast<int32_t>(k);
            if (touched[k] == 0)
                untouched = true;
            if (p == gum || touched[k] == 0 || (!enclosed && p != tooth && (k & 0xff) == 0))
                free += sizes[k];
        }
        join->gumOnly = !enclosed && !untouched && OnlyTheGumStaysFree(sizes.size(), gum, tooth, toothLabel);
        join->faceCount = faces.size();
        join->freeCount = free;
    }
    return true;
}

// Sorts the free faces into the region (a corner inside; at its frontier
// with at most one) or outside (the lowest noted), noting those with a part
// (as many as the join's list of them has room for). Unsound for a face still
// marked (one that was not a candidate), a corner beyond the vertices or too
// many parts. The join's region list must hold the faces to be sorted.
class RegionSort
{
public:
    RegionSort(const std::vector<uint8_t>& inside, TeethJoin& join)
        : m_join(join), m_inside(inside.data()), m_vertexCount(inside.size()), m_heldRoom(join.held.size())
    {
    }
    // The faces [begin, end), in order after those sorted before.
    void Sort(const ContourFace* faces, size_t begin, size_t end)
    {
        constexpr uint32_t kFrontier = TeethJoin::kFrontier, kNone = TeethJoin::kNone;
        uint32_t* const list = m_join.faces.data();
        TeethJoin::Held* const held = m_join.held.data();
        const uint8_t* const in = m_inside;
        size_t m = m_listCount, p = m_heldCount, free = m_free, lowest = m_outside;
        for (size_t j = begin; j < end && m_sound; ++j) {
            const ContourFace& f = faces[j];
            if (f.marker) {
                m_sound = false;
                break;
            }
            if (f.label != 0)
                continue;
            ++free;
            const uint32_t a = f.corner0, b = f.corner1, c = f.corner2;
            if (std::max(a, std::max(b, c)) >= m_vertexCount) {
                m_sound = false;
                break;
            }
            const auto at = static_cast<uint32_t>(in[a] | in[b] << 1 | in[c] << 2);
            uint32_t local = kNone;
            if (at != 0) {
                local = static_cast<uint32_t>(m);
                list[m++] = static_cast<uint32_t>(j) | ((at & (at - 1)) == 0 ? kFrontier : 0u);
            } else if (lowest == kNone) {
                lowest = j;
            }
            if (f.part != 0) {
                if (p == m_heldRoom) {
                    m_sound = false;
                    break;
                }
                held[p++] = {static_cast<uint32_t>(j), local};
            }
        }
        m_listCount = m;
        m_heldCount = p;
        m_free = free;
        m_outside = lowest;
    }
    // What the lists hold; false when unsound.
    bool Finish(size_t& free, size_t& outside)
    {
        m_join.regionCount = m_listCount;
        m_join.heldCount = m_heldCount;
        free = m_free;
        outside = m_outside;
        return m_sound;
    }

private:
    TeethJoin& m_join;
    const uint8_t* m_inside;
    size_t m_vertexCount, m_heldRoom;
    size_t m_listCount = 0, m_heldCount = 0, m_free = 0, m_outside = TeethJoin::kNone;
    bool m_sound = true;
};

// The region: the free faces holding an inside vertex (a corner of a free
// candidate or an end of a cut edge). A region face with at most one inside
// corner is at its frontier: only there can a face outside share an edge
// with it. When every free face was in one group before the clip, every
// group now reaches the region (the old group's paths are cut only at
// removed faces and cut edges, both inside): a group without a frontier
// face is whole, and when one group alone holds them, it and the faces
// outside are one. False, with the marked faces removed, when that does not
// hold or that group is not the gum: the whole jaw is joined then.
bool JoinRegion(ContourFaces& faces, const ContourVertices& vertices, const std::vector<int32_t>& candidates,
                const std::vector<ContourClipPlane>& planes, int32_t toothLabel, TeethJoin& join)
{
    constexpr uint32_t kFrontier = TeethJoin::kFrontier, kNone = TeethJoin::kNone;
    const size_t n = vertices.size(), count = faces.size(), before = join.faceCount;
    bool sound = before <= count && count < kFrontier && n < kNone && !candidates.empty();
    for (size_t i = 0; sound && i < candidates.size(); ++i) {
        const int32_t c = candidates[i];
        sound = c >= 0 && static_cast<size_t>(c) < count && (i == 0 || c > candidates[i - 1]);
    }
    std::vector<uint8_t>& inside = join.inside;
    std::vector<uint32_t>& list = join.faces;
    std::vector<TeethJoin::Held>& held = join.held;
    if (sound) {
        try {
            inside.assign(n, 0);
            join.localId.resize(n, kNone);
        } catch (const std::bad_alloc&) {
            sound = false;
        }
    }
    for (size_t i = 0; sound && i < candidates.size(); ++i) {
        const ContourFace& f = faces[static_cast<size_t>(candidates[i])];
        if (f.label != 0)
            continue;
        sound = f.corner0 < n && f.corner1 < n && f.corner2 < n;
        if (sound)
            inside[f.corner0] = inside[f.corner1] = inside[f.corner2] = 1;
    }
    if (!sound) {
        RemoveMarkedFaces(faces);
        return false;
    }
    for (const ContourClipPlane& plane : planes) {
        for (const BorderEdge& e : plane.cutEdges) {
            for (const int32_t v : {e.from, e.to}) {
                if (v >= 0 && static_cast<size_t>(v) < n)
                    inside[static_cast<size_t>(v)] = 1;
            }
        }
    }

    // Only the candidates may have been marked or appended since the last
    // call: the runs between the marked ones move down and are sorted while
    // at hand (a face marked that is not a candidate stays, and is found).
    const size_t heldRoom = candidates.size() + 4096;
    // The lists only grow: what they held before is written over.
    try {
        if (list.size() < count)
            list.resize(count);
        if (held.size() < heldRoom)
            held.resize(heldRoom);
    } catch (const std::bad_alloc&) {
        RemoveMarkedFaces(faces);
        return false;
    }
    RegionSort sort(inside, join);
    ContourFace* const data = faces.data();
    size_t removed = 0, appended = 0, appendedFree = 0, w = 0, from = 0;
    for (const int32_t c : candidates) {
        const auto j = static_cast<size_t>(c);
        const ContourFace& f = data[j];
        if (j >= before) {
            ++appended;
            appendedFree += !f.marker && f.label == 0 ? 1 : 0;
        }
        if (!f.marker)
            continue;
        removed += f.label == 0 && j < before ? 1 : 0;
        if (w != from)
            std::copy(data + from, data + j, data + w);
        sort.Sort(data, w, w + (j - from));
        w += j - from;
        from = j + 1;
    }
    if (w != from)
        std::copy(data + from, data + count, data + w);
    sort.Sort(data, w, w + (count - from));
    w += count - from;
    faces.erase(faces.begin() + static_cast<std::ptrdiff_t>(w), faces.end());
    // The old free faces kept or removed must be those the last call left.
    size_t free = 0, outside = kNone;
    if (!sort.Finish(free, outside)) {
        RemoveMarkedFaces(faces);
        return false;
    }
    if (appended != count - before || removed == 0 || free - appendedFree + removed != join.freeCount)
        return false;

    std::vector<uint32_t>& global = join.global;
    std::vector<uint32_t>& localId = join.localId;
    std::vector<int32_t>& group = join.group;
    std::vector<size_t>& sizes = join.sizes;
    const auto forget = [&global, &localId]() {
        for (const uint32_t v : global)
            localId[v] = kNone;
        global.clear();
    };
    // Two groups at the frontier may meet outside: the region grows by the
    // faces about its frontier, a few times at most.
    constexpr int kRounds = 4;
    int32_t open = -1;
    for (int round = 0; open < 0; ++round) {
        if (round == kRounds)
            return false;
        if (round > 0) {
            for (size_t k = 0; k < join.regionCount; ++k) {
                if ((list[k] & kFrontier) == 0)
                    continue;
                const ContourFace& f = faces[list[k] & ~kFrontier];
                inside[f.corner0] = inside[f.corner1] = inside[f.corner2] = 1;
            }
            try {
                if (list.size() < faces.size())
                    list.resize(faces.size());
            } catch (const std::bad_alloc&) {
                return false;
            }
            RegionSort grown(inside, join);
            grown.Sort(faces.data(), 0, faces.size());
            if (!grown.Finish(free, outside))
                return false;
        }
        // The region's faces joined among themselves, their vertices
        // numbered in the order met.
        const size_t m = join.regionCount;
        try {
            global.clear();
            for (size_t k = 0; k < m; ++k) {
                const ContourFace& f = faces[list[k] & ~kFrontier];
                for (const uint32_t v : {f.corner0, f.corner1, f.corner2}) {
                    if (localId[v] == kNone) {
                        global.push_back(v);
                        localId[v] = static_cast<uint32_t>(global.size() - 1);
                    }
                }
            }
            const CutEdges cuts(planes, n);
            const auto uncut = [&cuts, &global](uint32_t low, uint32_t high) {
                const uint32_t a = global[low], b = global[high];
                return !cuts.Holds(std::min(a, b), std::max(a, b));
            };
            // A region's vertices are few: room at hand for most of their edges.
            BasicFaceEdgeJoin<8> region(global.size(), m);
            for (size_t k = 0; k < m; ++k) {
                const ContourFace& f = faces[list[k] & ~kFrontier];
                const uint32_t corner[3] = {localId[f.corner0], localId[f.corner1], localId[f.corner2]};
                region.Take(static_cast<uint32_t>(k), corner, uncut);
            }
            group.assign(m, 0);
            sizes.clear();
            region.Number(m, group.data(), sizes);
        } catch (const std::bad_alloc&) {
            forget();
            return false;
        }
        forget();
        // The one group at the frontier (none: the whole jaw is joined).
        bool several = false;
        for (size_t k = 0; k < m && !several; ++k) {
            if ((list[k] & kFrontier) != 0) {
                several = open >= 0 && open != group[k];
                open = group[k];
            }
        }
        if (open < 0)
            return false;
        if (several)
            open = -1;
    }
    // Each group's lowest face (the list is in face order); the jaw's
    // groups numbered at their lowest faces, the open one holding the
    // outside faces too.
    struct Whole
    {
        size_t lowest;
        size_t size;
        int32_t group;
    };
    const size_t m = join.regionCount, groups = sizes.size();
    std::vector<size_t> lowest, wholeSizes;
    std::vector<Whole> wholes;
    std::vector<int32_t> number;
    try {
        lowest.assign(groups, kNone);
        wholes.reserve(groups);
        wholeSizes.resize(groups);
        number.assign(groups, -1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t k = 0; k < m; ++k) {
        const auto p = static_cast<size_t>(group[k]);
        if (lowest[p] == kNone)
            lowest[p] = list[k] & ~kFrontier;
    }
    size_t rest = free;
    for (size_t p = 0; p < groups; ++p) {
        if (static_cast<int32_t>(p) != open) {
            wholes.push_back({lowest[p], sizes[p], static_cast<int32_t>(p)});
            rest -= sizes[p];
        }
    }
    wholes.push_back({std::min(outside, lowest[static_cast<size_t>(open)]), rest, open});
    std::sort(wholes.begin(), wholes.end(), [](const Whole& a, const Whole& b) { return a.lowest < b.lowest; });
    for (size_t k = 0; k < wholes.size(); ++k) {
        wholeSizes[k] = wholes[k].size;
        number[static_cast<size_t>(wholes[k].group)] = static_cast<int32_t>(k);
    }
    int32_t gum = -1, tooth = -1;
    ChooseGumAndTooth(wholeSizes, {}, gum, tooth);
    if (gum < 0 || tooth < 0 || wholes[static_cast<size_t>(gum)].group != open)
        return false;

    for (size_t k = 0; k < m; ++k) {
        if (group[k] == open)
            continue;
        ContourFace& f = faces[list[k] & ~kFrontier];
        const int32_t p = number[static_cast<size_t>(group[k])];
        if (p == tooth) {
            f.label = static_cast<uint8_t>(toothLabel);
            f.part = toothLabel;
        } else {
            f.label = static_cast<uint8_t>(p & 0xff);
        }
    }
    for (size_t k = 0; k < join.heldCount; ++k) {
        const TeethJoin::Held& at = held[k];
        if (at.local == kNone || group[at.local] == open)
            faces[at.face].part = 0;
    }
    join.gumOnly = OnlyTheGumStaysFree(wholes.size(), gum, tooth, toothLabel);
    join.faceCount = faces.size();
    join.freeCount = rest;
    ++join.regionJoins;
    return true;
}

} // namespace

bool ToothContour::TakeEnclosedCrown(ContourFaces& faces, const ContourVertices& vertices, int32_t toothLabel) const
{
    if (points.size() < 3 || static_cast<uint8_t>(toothLabel) == 0)
        return false;
    std::unique_ptr<int32_t[]> piece;
    std::vector<size_t> sizes;
    std::vector<uint32_t> parted;
    try {
        const CutEdges none({}, vertices.size());
        FaceEdgeJoin edgeJoin(vertices.size(), faces.size());
        piece.reset(new int32_t[faces.size()]);
        JoinFreeFaces(faces, none, edgeJoin, piece.get(), parted);
        edgeJoin.Number(faces.size(), piece.get(), sizes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Every point on a free face of one piece.
    int32_t crown = -1;
    std::vector<Math::PointD> loop;
    for (const Math::GeometryObjectPoint& p : points) {
        if (p.faceIndex < 0 || static_cast<size_t>(p.faceIndex) >= faces.size())
            return false;
        const int32_t at = piece[static_cast<size_t>(p.faceIndex)];
        if (at < 0 || (crown >= 0 && at != crown))
            return false;
        crown = at;
        loop.push_back(Math::PointD(p.point));
    }
    std::vector<uint8_t> chosen(sizes.size(), 0);
    chosen[static_cast<size_t>(crown)] = 1;
    // However few its faces: a coarse scan's small crown may have fewer
    // than a hundred.
    if (!LoopEnclosesPieces(loop, faces, vertices, piece.get(), chosen))
        return false;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (piece[i] == crown) {
            faces[i].label = static_cast<uint8_t>(toothLabel);
            faces[i].part = toothLabel;
        }
    }
    return true;
}

bool ToothContour::FindClipedTeeth(ContourFaces& faces, const ContourVertices& vertices, int32_t toothLabel)
{
    if (clipPlanes.empty()) {
        Log("FaileedContoursClipPlane");
        return false;
    }
    return FindInWholeJaw(faces, vertices, clipPlanes, toothLabel, nullptr);
}

bool ToothContour::FindClipedTeeth(ContourFaces& faces, const ContourVertices& vertices,
                                   const std::vector<int32_t>& candidates, int32_t toothLabel, TeethJoin& join)
{
    const bool region = join.gumOnly && !clipPlanes.empty();
    join.gumOnly = false;
    if (region && JoinRegion(faces, vertices, candidates, clipPlanes, toothLabel, join))
        return true;
    if (!region)
        RemoveMarkedFaces(faces);
    if (clipPlanes.empty()) {
        Log("FaileedContoursClipPlane");
        return false;
    }
    return FindInWholeJaw(faces, vertices, clipPlanes, toothLabel, &join);
}

} // namespace Contours
} // namespace Vreo
