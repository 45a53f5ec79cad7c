#pragma once

#include "geometry/contours/borderedge.h"
#include "math/point.h"
#include "math/pointd.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Contours {

// Bits of a working face's flags: the low byte is a render face's (bit 0
// drawn smooth, its normal added into its corners'), kMadeFace marks the
// faces the contour steps made or split, which the cleaning may change.
constexpr uint16_t kSmoothFace = 1;
constexpr uint16_t kMadeFace = 0x100;
constexpr uint16_t kNewFace = kMadeFace | kSmoothFace;
constexpr uint16_t kRenderFlags = 0xff;

// A face of a contour working mesh; the first five fields are a render face's.
// The flags to the marker fill one word: 32 bytes, two faces to a cache line.
struct ContourFace
{
    uint32_t corner0 = 0;
    uint32_t corner1 = 0;
    uint32_t corner2 = 0;
    Math::Point normal;
    uint16_t flags = 0;  // render flags and kMadeFace
    uint8_t label = 0;   // tooth label or piece number; labelled faces are left out of tables
    bool marker = false; // deletion mark, also a visited mark
    int32_t part = 0;    // mesh part to build an object from; a working mark

    uint32_t Corner(int i) const { return i == 0 ? corner0 : (i == 1 ? corner1 : corner2); }
};

// A vertex of a contour working mesh.
struct ContourClipRecord
{
    int32_t state = 0;
    uint8_t mark = 0;
    Math::PointD position;
    Math::PointD normal;
};

using ContourFaces = std::vector<ContourFace>;
using ContourVertices = std::vector<ContourClipRecord>;
using ConnectionTable = std::vector<Geometry::VertexConnections>;

constexpr int kContourPoolBlock = 10000000;
constexpr double kContourSideTolerance = 2.220446049250313e-16; // 2^-52

// A connection table sized to the vertex count with its own pool; both
// are freed when it goes.
class ConnectionTableScope
{
public:
    explicit ConnectionTableScope(size_t vertexCount);
    ~ConnectionTableScope();
    ConnectionTableScope(const ConnectionTableScope&) = delete;
    ConnectionTableScope& operator=(const ConnectionTableScope&) = delete;

    ConnectionTable table;

private:
    Utils::MemoryBlockPool m_pool{kContourPoolBlock};
};

// Edge mode: per free face, each edge at its lower vertex as [higher vertex,
// face]. Ring mode: per free face, each corner gets its successor and its
// predecessor with the face. Labelled faces get their marker set instead.
void BuildVertexConnections(ContourFaces& faces, ConnectionTable& table, bool ring);
void ClearVertexConnections(ConnectionTable& table);
// Every unlabelled edge connected to the vertex through unlabelled edges
// gets the label.
void LabelConnectedEdges(std::vector<BorderEdge>& edges, int32_t vertex, int32_t label);
// Each unlabelled edge in turn labels its group (the edges connected to its
// ends through unlabelled edges) with the next label from the given one;
// gives the label after the last.
int32_t LabelEdgeGroups(std::vector<BorderEdge>& edges, int32_t label);
void AppendContourFace(ContourFaces& faces, ContourVertices& vertices, uint32_t a, uint32_t b, uint32_t c,
                       bool update);
void UpdateFaceNormal(ContourFaces& faces, ContourVertices& vertices, size_t face);
double GetFaceArea(const ContourFaces& faces, const ContourVertices& vertices, size_t face);
double GetTriangleArea(const ContourVertices& vertices, uint32_t a, uint32_t b, uint32_t c);
// The edges of the mesh's largest border (the lowest label of equal ones),
// each against its face's winding, labels cleared; false without a border or
// when the counters cannot be had.
bool LargestBorderEdges(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& rest);

// How far sideways from a contour's centre, in its largest radius, a crown
// the contour goes round may reach: a crown's margin below a line picked a
// third of the way up bulges out to two and a half on a small incisor or
// premolar, a small coarse crown's edge seen along a tilted line to three;
// a gum runs on along the arch, many times beyond.
constexpr double kCrownReach = 3.0;

// Whether a corner `sideways` off a contour's axis and `along` it from the
// contour's centre lies within the reach of a crown the contour goes round.
// Away from the line the reach grows by as much again: a line picked high
// on a tapered cusp (a canine's, a premolar's) is a third as wide as the
// margin below it, while a gum reaches along the arch at the line's own
// height.
inline bool WithinCrownReach(double sideways, double along, double radius)
{
    return sideways <= kCrownReach * radius + (along < 0.0 ? -along : along);
}

// ---- Face array maintenance of the jaw clipping ----

void RemoveMarkedFaces(ContourFaces& faces);
void RemoveLabelledFaces(ContourFaces& faces);
// Every piece (faces joined across edges) of at most limit faces goes.
void RemoveSmallPieces(ContourFaces& faces, const ContourVertices& vertices, uint32_t limit);
// Moves the pieces (faces joined across edges) that hold no face the
// contour steps made or split (kMadeFace) out of faces into uncut, in
// order: whole pieces of the scan no cut reached. Nothing moves for a mesh
// with a face whose corners are not three distinct vertices.
void TakeUncutPieces(ContourFaces& faces, const ContourVertices& vertices, ContourFaces& uncut);
// Whether two or more pieces (faces joined across edges) hold more than
// moreThan faces each; false for a mesh with a face whose corners are not
// three distinct vertices.
bool HasSeveralPieces(const ContourFaces& faces, const ContourVertices& vertices, uint32_t moreThan);
// Gives every vertex's entry room for two per face holding it, and empties it.
void ReserveVertexEntries(const ContourFaces& faces, ConnectionTable& table);
// The faces of every vertex, whatever their label and marker.
void BuildVertexFaces(const ContourFaces& faces, ConnectionTable& table);

// The edge between vertices i and k of face f, running against the face's
// winding (as a border edge of the face runs).
BorderEdge AgainstWinding(const ContourFace& f, uint32_t i, uint32_t k);

// ---- Hole filling of the jaw clipping (contours/contourfill.cpp) ----

// The edges held by one free face only, each against that face's winding,
// in vertex order.
std::vector<BorderEdge> CollectBorderEdges(ContourFaces& faces, const ContourVertices& vertices);

// The edges of a working mesh's free faces at their lower vertex, kept up
// while faces and vertices are only appended: the faces taken once (corners
// and labels) must not change afterwards. Collect gives what
// CollectBorderEdges gives for the mesh as it is then.
class BorderEdgeTable
{
public:
    std::vector<BorderEdge> Collect(ContourFaces& faces, const ContourVertices& vertices);

private:
    static constexpr int kSlots = 4;
    static constexpr uint32_t kAgain = 0x80000000u;
    struct Slot
    {
        uint32_t high;
        uint32_t face; // kAgain set once a second face holds the edge
    };
    struct Spilled
    {
        uint32_t low;
        Slot slot;
    };
    void Take(uint32_t low, uint32_t high, uint32_t face);

    size_t m_faces = 0;    // faces taken
    size_t m_vertices = 0; // vertices the slots cover
    std::vector<Slot> m_slots;
    std::vector<uint8_t> m_used;
    std::vector<uint32_t> m_once; // per vertex: its edges held by one face
    std::vector<Spilled> m_spilled;
    std::unordered_map<uint64_t, size_t> m_spilledAt;
    std::vector<uint32_t> m_labelled;
    // Edges of taken faces whose lower vertex was not there yet: (face, edge).
    std::vector<std::pair<uint32_t, int>> m_waiting;
    // The spilled edges as (lower vertex, index), sorted, up to m_sorted.
    std::vector<std::pair<uint32_t, size_t>> m_spilledOrder;
    size_t m_sorted = 0;
    // The vertices with a border edge at the last Collect, ascending, and
    // those whose count changed since; all are looked at again when
    // m_whole is set (at first, and after many changes).
    std::vector<uint32_t> m_border;
    std::vector<uint32_t> m_changed;
    bool m_whole = true;
};

// The border edges a working mesh came with (an open scan's own border),
// each by its two ends in its direction.
class ScanBorder
{
public:
    ScanBorder() = default;
    explicit ScanBorder(const std::vector<BorderEdge>& edges);
    // The border edges of the free faces; none, without collecting them,
    // when every edge is matched by its reverse.
    static ScanBorder Of(ContourFaces& faces, const ContourVertices& vertices);
    bool Holds(const BorderEdge& edge) const;
    bool Empty() const { return m_edges.empty(); }

private:
    std::vector<uint64_t> m_edges; // from << 32 | to, ascending
};

// Whether the faces close up wound one way: each directed edge in one face
// and its reverse in one other (no border, no edge in four faces).
bool IsClosedAndManifold(const ContourFaces& faces);

// Every border loop of the free faces filled; always true. With a table the
// border edges are taken from it. With a scan border its edges stay open:
// a loop of them alone is left, and of a loop that runs partly along them
// each stretch of two or more other edges is closed by a bridge from its
// end back to its start and filled.
bool FillJawHoles(ContourFaces& faces, ContourVertices& vertices, BorderEdgeTable* table = nullptr,
                  const ScanBorder* scanBorder = nullptr);
// With s != e the loop is cut down to its shorter part between s and e
// (the part from s to e on equal lengths) and closed by a straight bridge
// of five edges; then filled towards its centre. False, nothing changed,
// for an empty loop, no edge from s or nothing kept.
bool CloseBorderLoop(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop, int32_t s,
                     int32_t e);
// Rings of copies moving towards the centre by the fractions (across: x
// and y, height: z of the direction), pairs of edges merged per ring, then
// a fan to the centre. The new faces keep the loop's winding.
bool FillLoopByRings(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& loop,
                     const Math::PointD& centre, const float* across, const float* height, int rings);

// ---- Refinement of the filling (contours/contourfill.cpp) ----

// Short edges (below x) and slivers of the filling faces away from the
// scanned surface collapsed into their midpoints, in passes; the removed
// faces come back with their marker set, all others clear.
void CollapseShortFillEdges(ContourFaces& faces, ContourVertices& vertices, float x, int passes);
// The face's edges tried shortest first (lengths: the three edge lengths,
// 10000 for one not to try; each tried one is set so): the first one that
// collapses into its first end at its midpoint without a face around it
// folding over is collapsed. table: the faces of every vertex
// (BuildVertexFaces), kept.
bool CollapseShortestEdge(ContourFaces& faces, ContourVertices& vertices, ConnectionTable& table, size_t face,
                          double lengths[3]);
// The distinct neighbour vertices of every vertex over all faces.
void BuildVertexNeighbours(const ContourFaces& faces, ConnectionTable& table);
// The filling's inner vertices (faces from first on) relaxed towards their
// neighbours' mean, each move limited per axis by its level (100 deep
// inside, down to the rim) times the limit; the scanned surface and the
// faces touching it stay.
void SmoothFillVertices(ContourFaces& faces, ContourVertices& vertices, uint32_t first, uint32_t levels, float cx,
                        float cy, float cz, int iterations);
// The made faces (kMadeFace) cleaned of slivers and folds, in rounds until
// nothing changes: a sliver's longest edge is flipped where the pair's shape
// gets better; a face turned against a neighbour (their normals' dot below
// limit) gets an edge flipped, then its corners off the scanned faces moved,
// where its worst dot rises. The scanned faces keep their corners and
// positions; the made ones keep their winding.
void UnfoldMadeFaces(ContourFaces& faces, ContourVertices& vertices, double limit, int rounds);

} // namespace Contours
} // namespace Vreo
