#pragma once

#include "math/boxd.h"
#include "math/matrix.h"
#include "math/planed.h"
#include "math/pointd.h"
#include "meshkernels/booleanface.h"
#include "meshkernels/edgecheck.h"
#include "meshkernels/faceboxtree.h"
#include "scene/meshvertex.h"
#include "utils/largeblockallocator.h"
#include "utils/memoryblockpool.h"
#include "utils/parallelparts.h"
#include "utils/vertexconnections.h"

#include <QMutex>
#include <QObject>
#include <QRunnable>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {
namespace MeshKernels {

// A working vertex: the index and used mark that the result builder sets and the
// position in the model document's frame (32 bytes, as most passes read positions).
struct BooleanVertex
{
    int32_t newIndex = 0;
    int32_t used = 0;
    Math::PointD position;
};

struct BooleanEdge
{
    int32_t vertices[2] = {0, 0};
    int32_t shortEdge = 0; // 1 once the edge was collapsed
};

// One operand: its box (widened by the tolerance once its tree is built), the
// tree of its face boxes and its ranges in the working arrays.
struct BooleanOperand
{
    Math::BoxD box{Math::PointD(), Math::PointD(), 0};
    FaceBoxTree faceTree;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstFace = 0;
    int faceCount = 0;
    int firstEdge = 0;
    int edgeCount = 0;
};

// A crossed face: its outline through every crossing point, the crossing
// segments inside it and the closed areas it is cut into.
struct BooleanFaceRecord
{
    std::vector<int> points;
    std::vector<int> insideEdges;
    std::vector<int> boundaryEdges;
    std::map<int, std::set<int>> insideAdjacency;
    std::list<int> boundary;
    std::map<int, std::set<int>> areaAdjacency;
    std::vector<std::vector<int>> areas;
};

// An operand as the caller hands it over: the mesh arrays (not owned) and the
// transform from the object's frame into the model document's frame.
struct BooleanOperandMesh
{
    const MeshVertex* vertices = nullptr;
    uint32_t vertexCount = 0;
    const MeshFace* faces = nullptr;
    uint32_t faceCount = 0;
    Math::Matrix transform;
};

using CandidateTable = std::map<int, std::set<int>>;

// The largest distance from a plane that counts as on it: just below the tolerance, so
// that a point exactly the tolerance away is off the plane as it is away from a point
// or a line (whose tests are strict).
inline double OnPlaneLimit(double tolerance)
{
    return std::nextafter(tolerance, 0.0);
}

struct PolygonNode;

// Mesh boolean of two triangle meshes: union (operation 0), difference A
// minus B with B's kept faces turned over (1), or that difference without the
// faces of A that no crossing classified (2). Operands are wound so that
// (b - a) x (c - a) points into the solid. The kernel reads the operand arrays
// and never changes them; the result is a new face and vertex set.
class MeshBoolean
{
public:
    explicit MeshBoolean(double tolerance);
    ~MeshBoolean();
    MeshBoolean(const MeshBoolean&) = delete;
    MeshBoolean& operator=(const MeshBoolean&) = delete;

    void SetParameters(const BooleanOperandMesh& a, const BooleanOperandMesh& b, int operation);
    // Threads the parallel steps may use: 0 (the default) as many as the machine has, or
    // one for operands of fewer than kOneThreadFaceLimit faces together, the passes over
    // faces, vertices or edges split from kPartsFrom of them; 1 every step on the calling
    // thread; more, those threads, the passes split from 4096 items. The result is the
    // same for every count.
    void SetThreadCount(int threads) { m_threadCount = threads; }
    // On (the default), faces of the two operands on the same three corner positions
    // (bit-equal) are shared faces that no crossing test pairs with each other; off,
    // they go through the tests like all others (to compare the two in the tests).
    void SetSharedFaceShortcut(bool on) { m_sharedFaceShortcut = on; }
    // Every step in order. With a progress: range 0..10, ending at 10 on every path.
    // When a boolean of closed operands fails (see Succeeded) other than for want of memory,
    // the result is made once more at kMadeAgainFactor times the tolerance, which joins
    // faces that lie between one and two tolerances apart (where the crossing search pairs
    // them but no crossing test joins them); that result is kept when it succeeds.
    void Run(Utils::Progress* progress);

    // Cleared by a failed step; also when, with closed operands, the result is
    // not closed, an area got no triangles, or its volume cannot be that of the
    // operation on the operands' volumes (an empty union, a difference larger than
    // its first operand, a result that does not reach as far as the operation must);
    // the result is then still built.
    // Closed: every edge walked as often one way as the other, so also a result that
    // touches itself along an edge (operands that meet only there).
    bool Succeeded() const { return m_succeeded; }
    // Whether any step handed work to other threads.
    bool UsedOtherThreads() const { return m_tasks != nullptr; }
    static constexpr size_t kPartsFrom = size_t(1) << 18;
    // Operands of fewer faces together than a pass is split from: every step on the calling
    // thread, as on a busy machine a step handed to a worker that does not run yet waits
    // longer than the whole boolean takes on one.
    static constexpr size_t kOneThreadFaceLimit = kPartsFrom;
    // Float steps at the largest coordinate within which points and planes meet.
    static constexpr double kKeptFloatSteps = 4.0;
    // The tolerance of a result made again (see Run), as a multiple of the first: above two,
    // so that faces exactly two tolerances apart are joined too, and between whole float steps.
    static constexpr double kMadeAgainFactor = 3.125;
    // The tolerance the steps use (set by LoadOperands); a result made again (see Run)
    // was made at kMadeAgainFactor times this.
    double Tolerance() const { return m_tolerance; }
    bool HasResult() const { return !m_resultFaces.empty(); }
    // The result in the model document's frame: faces of class 10, vertices in
    // ascending working index; empty when no face was selected.
    const std::vector<MeshVertex>& ResultVertices() const { return m_resultVertices; }
    const std::vector<MeshFace>& ResultFaces() const { return m_resultFaces; }
    bool ResultClosed() const { return m_resultClosed; }
    bool OperandsClosed() const { return m_operandsClosed[0] && m_operandsClosed[1]; }
    int LostAreas() const { return m_lostAreas; }
    // Edges of a succeeded result on four faces, two walking it each way, where the operands
    // meet along that edge only (boxes joined along an edge); every other edge is on two faces.
    int TouchingEdges() const { return m_touchingEdges; }
    // The volume a closed result encloses (working positions), 0 without a result.
    double ResultVolume() const { return m_resultVolume; }
    int DegenerateFaces() const { return m_degenerateFaces; }

    // The steps, public for the tests.
    bool LoadOperands();
    bool PrepareVerticesBelongingToFacesAndEdgesData();
    bool CheckDegenerateEdges();
    // The shared faces (see SetSharedFaceShortcut): a face of A and one of B each
    // with no other face of its operand on those corners.
    void FindSharedFaces();
    void BuildBoxTree(BooleanOperand& operand);
    // A's tree, then B's (built side by side); throws std::bad_alloc as BuildBoxTree does.
    void BuildBoxTrees();
    bool FindCrossingCandidates(int maxThreads = 0);
    void FindCrossingsPass1();
    void FindCrossingsPass2();
    void FindCrossingsPass3();
    void CollectInsideVertices();
    void PrepareFaceRecords();
    void BuildEdgeFaceSets();
    void BuildInsideEdges();
    bool PrepareFaceDataForTriangulation();
    bool PrepareFaceDataTriangulateParallelFaces();
    bool PrepareFaceDataTriangulate();
    void PrepareFaceBelongingFlag();
    void SelectFacesForOperation();
    void BuildResult();
    void SnapResultVerticesToAxisPlanes();

    bool AddVerticesBelongingToFaceAndEdgesData(int face, int k);
    int AddEdge(int first, int second);
    int FindOrAddCrossingVertex(const Math::PointD& point);
    // The crossing vertex where an edge passes through a face (see m_flatCrossings).
    int FindOrAddEdgeFaceCrossingVertex(const Math::PointD& point, int edge, const Math::PlaneD& facePlane);
    bool HasVertexVertexCrossing(int u, int w) const;
    bool HasVertexOnEdge(int edge, int u) const;
    bool HasEdgeEdgeCrossing(int e, int f) const;
    bool IsPointInPolygon(const Math::PointD& point, const std::vector<int>& polygon, const Math::PlaneD& plane) const;
    bool Triangulate2D(const std::vector<int>& polygon, int parent, const Math::PlaneD& plane);
    // The corners of the triangles Triangulate2D makes of a polygon, three a triangle, in
    // the order it adds them; false when an ear was not found (the corners then hold the
    // triangles before it). Reads positions only.
    bool EarTriangles(const std::vector<int>& polygon, int parent, const Math::PlaneD& plane,
                      std::vector<int>& corners) const;
    // The triangles as faces of the parent, as far as they go; false when one could not be
    // added or the triangles are not complete (an area lost).
    bool AddTriangles(const std::vector<int>& corners, bool complete, int parent);
    bool AddFace(int parent, int a, int b, int c);
    static std::vector<int> CleanPolygon(const std::vector<int>& polygon);
    static void ExtractSharedRuns(std::vector<int>& area, std::vector<int>& other,
                                  std::vector<std::vector<int>>& polygons);
    double CornerMeasure(int a, int b, int c, const Math::PlaneD& plane) const;
    bool AreaContainsFace(int f, int g) const;

    const Utils::LargeVector<BooleanVertex>& Vertices() const { return m_vertices; }
    const Utils::LargeVector<BooleanFace>& Faces() const { return m_faces; }
    const Utils::LargeVector<BooleanEdge>& Edges() const { return m_edges; }
    const CandidateTable& Candidates() const { return m_candidates; }
    size_t SharedFacePairs() const { return m_sharedPairs.size(); }
    // The other operand's face on the same corners, or -1.
    int SharedTwin(int face) const;
    const BooleanOperand& OperandA() const { return m_operandA; }
    const BooleanOperand& OperandB() const { return m_operandB; }
    const std::map<int, BooleanFaceRecord>& FaceRecords() const { return m_faceRecords; }
    const std::map<int, std::map<int, int>>& VertexVertexTable() const { return m_vertexVertex; }
    const std::map<int, std::map<int, int>>& VertexOnEdgeTable() const { return m_vertexOnEdge; }
    const std::map<int, std::map<int, int>>& EdgeEdgeTable() const { return m_edgeEdge; }
    const std::map<int, std::map<int, int>>& VertexInFaceTable() const { return m_vertexInFace; }
    const std::map<int, std::map<int, int>>& EdgeThroughFaceTable() const { return m_edgeThroughFace; }
    int FindEdge(int u, int w) const;
    // Puts the edges of the first build into the edge table; false without memory.
    bool CompleteEdgeTable();
    // Twice the area of a working face.
    double DoubledArea(int face) const;

private:
    friend class BooleanCrossingCandidatesJob;

    struct EdgeTable
    {
        Utils::LargeVector<uint64_t> keys; // 0 = empty slot; key = (low + 1) << 32 | (high + 1)
        Utils::LargeVector<int32_t> values;
        size_t used = 0;
        void Reserve(size_t n);
        int Find(int u, int w) const;
        bool Insert(int u, int w, int edge);
    };

    int FindEdgeInConnections(int u, int w) const;
    bool CrossingCell(const Math::PointD& point, int64_t cell[3]) const;
    int ThreadCount() const;
    // The tolerance, raised to kKeptFloatSteps float steps at the operands' largest coordinate.
    double ScaledTolerance(double tolerance) const;
    // The tasks given to the program's worker pool, made at the first use.
    Utils::TaskGroup& Pool();
    void WaitForPool();
    FaceBoxTree::SideBySide TreeRunner() const;
    // Parts of a pass over `items`: four for each thread (at most 8 threads), from 4096 items
    // with a set thread count, else from kPartsFrom.
    size_t PartCount(size_t items) const;
    // part(p) for every p below parts, part 0 on this thread and the others on the pool;
    // returns when the pool has nothing left.
    void RunParts(size_t parts, const std::function<void(size_t)>& part);
    // Faults the given fresh storage in for writing, each range cut into parts for the threads
    // (on the program's pool directly, so also from a task of the job's group).
    void PopulateSideBySide(std::initializer_list<std::pair<const void*, size_t>> ranges) const;
    // Runs each step on a thread of its own (steps that size separate arrays), on the
    // program's pool directly; throws again what a step threw.
    void SideBySide(std::initializer_list<std::function<void()>> steps) const;
    bool BuildFirstEdgesInParts();
    Math::PointD Position(int v) const { return m_vertices[static_cast<size_t>(v)].position; }
    Math::PlaneD FacePlane(int face) const;
    // Twice the vector area of a closed polygon of working vertices.
    Math::PointD Winding(const std::vector<int>& polygon) const;
    Math::PlaneD FacePlaneReversed(int face) const;
    bool IsDegenerateFace(int face) const;
    void RemoveFaceConnections(int face);
    void EdgeFacesOf(int edge, std::vector<int>& faces) const;

    void MoveVerticesOntoNearFaces();
    void AddPair(int kind, int first, int second);
    bool HasPair(int kind, int first, int second) const;
    bool FlatEdgePlane(int edge, Math::PlaneD& plane) const;
    void AppendEdgeFaces(int edge, std::vector<int>& faces) const;
    // The axis planes a crossing goes into: bit k of the mask for axis k.
    // planes: the axes with a plane among the faces; other: a second plane on that axis.
    struct AxisSnap
    {
        uint8_t mask = 0;
        uint8_t planes = 0;
        double value[3] = {0.0, 0.0, 0.0};
        double other[3] = {0.0, 0.0, 0.0};
    };
    AxisSnap AxisPlanesOf(const std::vector<int>& faces) const;
    // The result's corners into the planes of the operand faces their faces were cut from
    // (see SnapResultVerticesToAxisPlanes).
    AxisSnap ParentPlanesOf(int face, std::unordered_map<int, AxisSnap>& cache) const;
    void KeptFacesOn(int v, const std::unordered_map<int, std::vector<int>>& added, std::vector<int>& faces) const;
    void ParentPlanesAt(const std::vector<int>& faces, std::unordered_map<int, AxisSnap>& cache, double planes[3][2],
                        int counts[3]) const;
    bool SplitCornerBetweenPlanes(int v, std::unordered_map<int, AxisSnap>& cache,
                                  std::unordered_map<int, std::vector<int>>& added);
    Math::PointD SnappedPoint(const Math::PointD& point, const AxisSnap& snap) const;
    void SnapCrossingVertex(int vertex, const AxisSnap& snap);
    void FindVertexEdgeCrossing(int edge, int v);
    void FindEdgeEdgeCrossing(int e, int f);
    void FindEdgeFaceCrossing(int face, const Math::PlaneD& plane, int edge);
    // False only where FindEdgeEdgeCrossing finds nothing whatever the tables hold: read
    // from the positions alone, so safe on several threads.
    bool EdgeEdgeMayCross(int e, int f) const;
    // The nearest points of two edges when they lie within the tolerance of each other,
    // between the ends of both; false for edges nearly parallel.
    bool NearestPointsOfEdges(int e0, int e1, int f0, int f1, Math::PointD& onFirst, Math::PointD& onSecond) const;
    // The candidate pairs in table order.
    std::vector<std::pair<int, int>> CandidatePairs() const;
    // False only where FindEdgeFaceCrossing finds nothing whatever the tables hold: read
    // from the positions alone, so safe on several threads.
    bool EdgeFaceMayCross(int face, const Math::PlaneD& plane, int edge) const;
    // A candidate pair's tests, or the ears of an area, weigh about this many items of a pass
    // over faces (see PartCount).
    static constexpr size_t kPairWeight = 256;
    void FindVertexFaceCrossing(int face, const Math::PlaneD& plane, int v);

    bool CollectEdgePoints(int edge, int s, int t, std::vector<int>& list) const;
    void BuildFaceBoundaryChain(BooleanFaceRecord& record, std::vector<int> list);
    void FaceCrossingFaces(int face, std::vector<int>& faces, std::vector<bool>& coplanar) const;
    void AddParentFacesForVertex(int vertex, std::vector<int>& faces, int operand) const;
    bool AreFacesCoplanar(int f, int g) const;
    // The first face of a coplanarity test, made once for all its partners.
    struct CoplanarTest
    {
        int face = 0;
        Math::PlaneD plane;
        double length = 0.0; // of the plane's normal
        std::vector<int> points; // sorted, each once
    };
    CoplanarTest MakeCoplanarTest(int face) const;
    bool AreFacesCoplanar(const CoplanarTest& first, int g, std::vector<int>& scratch) const;
    void SortedFacePoints(int face, std::vector<int>& points) const;
    const std::vector<int>& KeptSortedFacePoints(int face, std::vector<int>& scratch) const;
    bool FaceRecordHasBoundaryEdge(int face, int u, int w) const;
    // The segments inside a crossed face between two of its points (in the order they are
    // made) and the crossing faces in its plane; reads the tables only.
    void FindInsideSegments(int face, const BooleanFaceRecord& record, std::vector<int>& crossing,
                            std::vector<bool>& coplanar, std::vector<const BooleanFaceRecord*>& crossingRecords,
                            std::vector<int>& partners, std::vector<std::pair<int, int>>& segments) const;
    void ConnectBoundaryInsideEdges(int face);
    bool PrepareFaceAreas(int face);
    // A hole that touches the area around it in one point is traced as an area of its
    // own, wound against the face: it goes into the smallest area that encloses it and has
    // that point, which then passes the point twice.
    void MergeTouchingHoles(int face, std::vector<std::vector<int>>& areas, const Math::PlaneD& plane) const;
    void PullInsideEdgesFromVertex(BooleanFaceRecord& record, int vertex);
    bool PrepareFaceGetNextAreaEdge(BooleanFaceRecord& record, int previous, int current, const Math::PlaneD& plane,
                                    int& next) const;
    bool ConnectInsideEdgesIntoLists(std::vector<int>& insideEdges, std::vector<std::vector<int>>& loops) const;
    bool IsPolygonOrientedAlong(const std::vector<int>& polygon, const Math::PointD& direction) const;
    bool MergeFaceAreasAndInsideAreas(BooleanFaceRecord& record, std::vector<std::vector<int>>& loops,
                                      const Math::PlaneD& plane);
    bool MergeFaceAreasAndInsideVertices(int face, BooleanFaceRecord& record, const Math::PlaneD& plane);
    bool BridgeLoopIntoArea(std::vector<int>& area, const std::vector<int>& loop, const Math::PlaneD& plane) const;
    bool ConnectVertexToArea(std::vector<int>& area, int v, const Math::PlaneD& plane) const;
    bool SegmentCrossesChain(const Math::PointD& p, const Math::PointD& q, int pv, int qv,
                             const std::vector<int>& chain, const Math::PlaneD& plane) const;
    void UpdateCornerMeasure(std::vector<PolygonNode>& ring, int node, const Math::PlaneD& plane) const;
    // Faces of the cut pieces on the same three vertices (both stay): counted for the log only.
    int CountDuplicateFaces() const;
    void MarkSharedAreaFaces();
    // Class 12 or 13 for a face that lies inside one of the others in its plane (see
    // MarkSharedAreaFaces); sets the class of that face only.
    void MarkSharedAreaFace(int face, const std::set<int>& others);
    // The operand's own face beyond edge k of a face when it lies in that face's plane, or -1.
    int FaceInPlaneAcross(int face, int k) const;
    // Whether a point of a face's plane lies in the face, or within the tolerance beyond
    // edges where its operand goes on in the plane and then in the faces there (with
    // lookBeyond; without, within the tolerance beyond such edges).
    bool CentreInFlatFace(const Math::PointD& centre, int face, bool lookBeyond) const;
    // The shared faces that no crossing cut: 12 when both wind the same way, else 13.
    void ClassifySharedFaces();
    void ClassifyUntouchedByWinding();
    // Keeps the face for the result as class 10 (turned over for a difference's B) or removes it.
    void SelectFace(BooleanFace& face) const;
    void BuildEdgeFaceLists();
    double WindingNumber(const Math::PointD& point, int operand) const;
    void SetProgressStep();
    // The steps of Run, once at the job's tolerance.
    void RunSteps();
    // Whether the result's volume lies within what the operation can give from the
    // operands' volumes, allowing for points moved by up to the tolerance.
    bool ResultVolumeFits() const;
    // Whether the result reaches as far as the operation must: a union to the sides of both
    // operands' bounds, a difference to every point of its first operand outside the
    // second's bounds (so it is never empty then), and no farther than its first operand.
    // The result's bounds are given (empty without a vertex).
    bool ResultBoundsFit(const AxisBounds& result, bool empty) const;
    // The crowded edges of a closed result (see FindUnpairedEdges) when each is an edge
    // along which the operands only touch (see TouchingEdges), else -1.
    int CountTouchingEdges(const std::vector<EdgeCounter>& crowded) const;

    const BooleanOperandMesh* m_inputs[2] = {nullptr, nullptr};
    BooleanOperandMesh m_a;
    BooleanOperandMesh m_b;
    double m_givenTolerance;
    double m_tolerance; // the given one, or more for operands far from the origin (ScaledTolerance)
    BooleanOperand m_operandA;
    BooleanOperand m_operandB;
    // Each operand's vertex extent widened by four times the tolerance (set by LoadOperands).
    AxisBounds m_operandReach[2];
    CandidateTable m_candidates;
    Math::PlaneD m_firstPlane;
    Math::PlaneD m_secondPlane;
    Utils::LargeVector<BooleanVertex> m_vertices;
    Utils::LargeVector<BooleanFace> m_faces;
    Utils::LargeVector<BooleanEdge> m_edges;
    size_t m_edgeFaceLimit = 0; // faces known when the edge face sets were built
    std::set<int> m_crossingEdges;
    Utils::LargeVector<uint8_t> m_crossingEdgeFlags; // 1 for the edges of m_crossingEdges, for the floods
    Utils::LargeVector<uint32_t> m_edgeFaceStart; // the floods' faces of edge e: m_edgeFaceList[start[e] .. start[e + 1])
    Utils::LargeVector<int> m_edgeFaceList;
    Utils::MemoryBlockPool m_connectionPool;
    // The pools of the vertex ranges but the first, whose lists take storage side by side.
    std::vector<std::unique_ptr<Utils::MemoryBlockPool>> m_rangePools;
    Utils::LargeVector<VertexConnections> m_connections;
    EdgeTable m_edgeTable;
    std::map<int, std::map<int, int>> m_vertexVertex;
    std::map<int, std::map<int, int>> m_vertexOnEdge;
    std::map<int, std::map<int, int>> m_edgeEdge;
    std::map<int, std::map<int, int>> m_vertexInFace;
    std::map<int, std::map<int, int>> m_edgeThroughFace;
    std::map<int, std::map<int, int>> m_faceOfEdge;
    // The pairs of the vertex-vertex, vertex-on-edge and edge-edge tables, for quick tests.
    std::unordered_set<uint64_t> m_pairs[3];
    // Each table's only partner of a first index, -1 for none, -2 for several (see m_pairs).
    std::vector<int> m_firstPartner[3];
    std::map<int, int> m_parents;
    std::map<int, BooleanFaceRecord> m_faceRecords;
    std::map<int, std::vector<int>> m_coplanarPartners;
    struct SharedPair
    {
        int a;
        int b;
        int faceClass;
    };
    bool m_sharedFaceShortcut = true;
    std::vector<SharedPair> m_sharedPairs;
    std::vector<int> m_sharedTwins; // each face's twin or -1; empty without shared faces
    // Each record's sorted points while BuildInsideEdges runs (see KeptSortedFacePoints).
    std::unordered_map<int, std::vector<int>> m_sortedPoints;
    bool m_keepSortedPoints = false;
    int m_progressStep = 0;
    int m_threadCount = 0;
    bool m_smallOperands = false; // fewer faces than kOneThreadFaceLimit (set by LoadOperands)
    std::unique_ptr<Utils::TaskGroup> m_tasks;
    QMutex m_lock;
    int m_operation = 0;

    Utils::Progress* m_progress = nullptr;
    bool m_hasParameters = false;
    bool m_succeeded = true;
    bool m_mayMakeAgain = true; // off in the job that makes a result again
    bool m_outOfMemory = false; // a step ran out of memory (no result is made again then)
    bool m_operandsClosed[2] = {false, false};
    bool m_resultClosed = false;
    int m_lostAreas = 0;
    int m_touchingEdges = 0;
    // Each operand's volume and surface area as loaded, and the result's volume.
    double m_operandVolumes[2] = {0.0, 0.0};
    double m_operandAreas[2] = {0.0, 0.0};
    double m_resultVolume = 0.0;
    int m_degenerateFaces = 0;
    int m_collapsedEdges = 0; // short edges CheckDegenerateEdges took out
    bool m_edgesFromConnections = false; // edges are looked up in the vertex lists (first build)
    int m_firstBuildEdges = 0; // edges [0, n) of the first build, not in the edge table yet
    int m_crossingVertexStart = 0;
    // The crossing vertices by grid cell (hash of the cell; a shared key only adds entries to test).
    std::unordered_map<uint64_t, std::vector<int>> m_crossingCells;
    bool m_crossingCellsUsable = true;
    // The crossing vertices of edges inside a flat part of their operand through a face,
    // with that part's plane and the face's: such a vertex may move along the line where
    // the two meet.
    std::unordered_map<int, std::pair<Math::PlaneD, Math::PlaneD>> m_flatCrossings;
    std::vector<int> m_snapFaces; // the faces a crossing is put into the axis planes of
    std::vector<int> m_movedOntoFaces; // operand vertices moved onto a near face of the other
    // The axis planes each crossing vertex was put into, by index from m_crossingVertexStart.
    std::vector<AxisSnap> m_crossingSnaps;
    std::vector<MeshVertex> m_resultVertices;
    std::vector<MeshFace> m_resultFaces;
};

// One work unit of the candidate search: pairs of nodes of the two operands' face box
// trees, each walked down to the face pairs whose boxes meet; the pairs that pass the
// plane test are merged into the shared table under the lock.
class BooleanCrossingCandidatesJob : public QObject, public QRunnable
{
public:
    BooleanCrossingCandidatesJob(const Utils::LargeVector<BooleanVertex>* vertices, const Utils::LargeVector<BooleanFace>* faces,
                                 const std::pair<int, int>* starts, int startCount, const FaceBoxTree* treeA,
                                 const FaceBoxTree* treeB, QMutex* lock, double tolerance, CandidateTable* candidates,
                                 const int* sharedTwins = nullptr);
    ~BooleanCrossingCandidatesJob() override;
    void run() override;

    // The box a face is searched with: its corners' bounds widened by twice
    // the tolerance, so every pair that any crossing test can join is met.
    static AxisBounds FaceBounds(const Utils::LargeVector<BooleanVertex>& vertices, const BooleanFace& face, double tolerance);

private:
    void TestFaces(int f, int g);

    const Utils::LargeVector<BooleanVertex>* m_vertices;
    const Utils::LargeVector<BooleanFace>* m_faces;
    const std::pair<int, int>* m_starts; // (node of A's tree, node of B's tree)
    int m_startCount;
    const FaceBoxTree* m_treeA;
    const FaceBoxTree* m_treeB;
    QMutex* m_lock;
    double m_tolerance;
    CandidateTable* m_candidates;
    const int* m_sharedTwins; // no pair of two shared faces is tested; null without them
    CandidateTable m_localCandidates;
    Math::PlaneD m_firstPlane;
    Math::PlaneD m_secondPlane;
    int m_codes[6] = {0, 0, 0, 0, 0, 0};
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
