#pragma once

#include "math/plane.h"
#include "math/point.h"
#include "meshkernels/blockvector.h"
#include "meshkernels/booleanface.h"
#include "meshkernels/facecellgrid.h"
#include "meshkernels/meshvertexentry.h"
#include "utils/memoryblockpool.h"
#include "utils/vertexconnections.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {
namespace MeshKernels {

// An edge that exactly one live face uses, oriented as in that face: the face
// lies to the left of start -> end seen against its normal, the hole to the right.
struct HoleBorderEdge
{
    HoleBorderEdge() = default;
    HoleBorderEdge(int32_t s, int32_t e, int32_t f, int32_t p) : start(s), end(e), face(f), path(p) {}

    int32_t start = 0;
    int32_t end = 0;
    int32_t face = 0;
    int32_t path = 0; // 1 for edges of the path that closes the rim above it
    // Kept by the running advancing front for the edges of its outline: the
    // direction crossed with the face's normal.
    Math::Point tangent;
};

// A circular sequence of border edges (next of the last is the first).
using ClosedShape = std::list<HoleBorderEdge>;

// A corner of the advancing front: the outline edge ending at the corner and
// the corner's angle value.
struct FrontEntry
{
    ClosedShape::iterator edge;
    double angle = 0.0;
};

class FrontQueue;
struct FrontCandidate;

struct SurfaceGridNode
{
    uint8_t valid = 0;
    uint8_t rowPointFound = 0;
    uint8_t columnPointFound = 0;
    Math::Point average;
    Math::Point position;
    Math::Point rowPoint;
    Math::Point columnPoint;
    float columnWeight = 1.0f;
    float rowWeight = 1.0f;
    int32_t vertex = 0;
    std::set<int32_t> outlineVertices;
};

struct SurfaceCrossing
{
    Math::Point point;
    Math::Point direction;
    uint8_t found = 0;
    float distance = 10000.0f;
    int32_t column = 0;
    int32_t row = 0;
    int32_t start = 0;
    int32_t end = 0;
};

// Closes the openings of one mesh: the largest outline (the open rim of a
// scan) by a surface patch steered by three picked faces, then the largest
// outline left by an advancing front; ragged borders are cleaned before and
// the border zone smoothed after. The source arrays are only read.
class MeshHoleFilling
{
public:
    static constexpr int kConnectionBlockSize = 10000000;
    static constexpr int kFaceBudget = 500000;

    MeshHoleFilling();
    ~MeshHoleFilling();
    MeshHoleFilling(const MeshHoleFilling&) = delete;
    MeshHoleFilling& operator=(const MeshHoleFilling&) = delete;

    void SetSource(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount);
    // Face indices of the source under the three picked points, -1 when unset.
    void SetFaceMarks(int first, int second, int third);
    // Every step in order. With a progress: range 0..1, ending at 1 on every path.
    void Run(Utils::Progress* progress);

    // Cleared by a memory failure, and when an outline chosen for filling was
    // left open (the result is then still built).
    bool Succeeded() const { return m_succeeded; }
    bool HasResult() const { return !m_resultFaces.empty(); }
    // Every working vertex and every face of class 10 that is not removed.
    const std::vector<MeshVertex>& ResultVertices() const { return m_resultVertices; }
    const std::vector<MeshFace>& ResultFaces() const { return m_resultFaces; }
    int OpenOutlines() const { return m_openOutlines; }

    // Working data and steps, public for the tests.
    std::vector<MeshVertexEntry>& Vertices() { return m_vertices; }
    std::vector<BooleanFace>& Faces() { return m_faces; }
    void LoadSource();
    // A fresh connection table (and pool) over the working vertices.
    bool InitConnections();
    void SetPickedPlane(const Math::Plane& plane) { m_pickedPlane = plane; }
    void SetFillDirection(const Math::Point& d) { m_fillDirection = d; }
    // Centroids of the first two picked faces: the rim is cut nearest to them.
    void SetRimEnds(const Math::Point& c1, const Math::Point& c2)
    {
        m_c1 = c1;
        m_c2 = c2;
    }
    const Math::Plane& CapPlane() const { return m_capPlane; }
    bool BuildConnections(const MeshFace* faces, uint32_t faceCount);
    bool BuildConnections();
    void FindSingleEdges(std::vector<HoleBorderEdge>& border);
    void FindClosedShapes(std::vector<HoleBorderEdge>& border, std::vector<ClosedShape>& shapes);
    void FillClosedShapes(std::vector<ClosedShape>& shapes, int pass);
    Math::Point GetInwardTangent(const ClosedShape& shape, ClosedShape::const_iterator node) const;
    double GetAngleValue(const HoleBorderEdge& n, const HoleBorderEdge& o) const;
    Math::Point CalculateFaceNormal(int a, int b, int c) const;

    void RemoveBorderFaces(std::vector<HoleBorderEdge>& border, double distance);
    void RemoveSmallEdges();
    void RemoveSharpFaces();
    void SmoothVertices(int iterations);

    // Fills the outline in place; true when it was closed.
    bool FillEdgesClosedShape(ClosedShape& shape);
    bool IsValidNewFace(const ClosedShape& shape, ClosedShape::iterator edge, const Math::Point& point,
                        bool crossingTest) const;

    void ClosePathAroundShape(ClosedShape& part);
    void AddFinFace(HoleBorderEdge& edge);
    void FillShapeWithSurface(ClosedShape& part, const Math::Plane& middle, const Math::Plane& end);
    bool FillPolygon(std::vector<int>& polygon);
    void GetEdgeFaces(int x, int y, std::vector<int>& faces) const;

private:
    int AddVertex(const Math::Point& p);
    int AddFace(int a, int b, int c, int faceClass);
    Math::Point P(int v) const { return m_vertices[static_cast<size_t>(v)].vertex.position; }
    const Math::Point& FaceNormal(int face) const { return m_faces[static_cast<size_t>(face)].face.normal; }
    bool Live(int face) const { return !m_faces[static_cast<size_t>(face)].removed; }
    int LiveFacesOnEdge(int a, int b) const;
    bool ResetConnections(size_t count);
    bool IsClosedOutline(const ClosedShape& shape) const;
    void LogOpenOutline(const ClosedShape& shape);

    // Advancing front.
    void UpdateFrontEntry(FrontQueue& front, ClosedShape& shape, ClosedShape::iterator edge) const;
    void UpdatePreviousFrontEntry(FrontQueue& front, ClosedShape& shape, ClosedShape::iterator edge) const;
    void RemoveFrontEntry(FrontQueue& front, ClosedShape::iterator edge) const;
    bool TrianglesCross(FrontCandidate& candidate, int face) const;
    // The bounds of the face, kept for the cell searches of the front.
    const CellBox& KeepFaceBox(int face);
    void HoldOutlineEdge(HoleBorderEdge& edge);
    void ReleaseOutlineEdge(const HoleBorderEdge& edge);

    // Surface patch.
    void CloseRimWithSurface(ClosedShape& rim, int r, int s);
    void PrepareSurfacePoints(ClosedShape& part, const Math::Plane& sortPlane, const Math::Plane& cutPlane, int index,
                              bool rows);
    void ConnectShapes(ClosedShape& hole, ClosedShape& patch, const Math::Plane& middle, const Math::Plane& end);

    const MeshVertex* m_sourceVertices = nullptr;
    uint32_t m_sourceVertexCount = 0;
    const MeshFace* m_sourceFaces = nullptr;
    uint32_t m_sourceFaceCount = 0;
    int m_faceMarks[3] = {-1, -1, -1};

    std::vector<MeshVertexEntry> m_vertices;
    std::vector<BooleanFace> m_faces;
    Math::Plane m_pickedPlane;
    Math::Point m_fillDirection;
    std::vector<std::vector<SurfaceGridNode>> m_grid;
    int32_t m_missedPoints = 0;
    Math::Plane m_capPlane;
    uint32_t m_sourceVertexCountKept = 0;
    Math::Point m_c1;
    Math::Point m_c2;

    std::unique_ptr<Utils::MemoryBlockPool> m_pool;
    std::vector<VertexConnections> m_connections;
    // The faces added by the running front call, by their bounds.
    FaceCellGrid m_frontFaceCells;
    // Bounds per face, set for the faces in the two cell grids.
    BlockVector<CellBox> m_faceBoxes;
    // The outline edges of the running front call by the face each one holds:
    // per face the ends of the outline edges it holds, and the
    // faces from before the call that hold one, by their bounds.
    struct OutlineHolders
    {
        int count = 0;
        bool listed = false;
        int32_t ends[3][2] = {{0, 0}, {0, 0}, {0, 0}};
    };
    // The edge's direction crossed with its face's normal (towards the hole).
    Math::Point EdgeTangent(const HoleBorderEdge& e) const;
    const ClosedShape* m_indexedShape = nullptr; // null when the index is not kept (IsValidNewFace scans)
    int m_firstFrontFace = 0;                     // faces from here on were added by the running front call
    FaceCellGrid m_outlineFaceCells;
    // Per face the place + 1 of its record in m_outlineHolders, 0 while it holds no
    // outline edge: few faces hold one at a time, so the records are reused.
    BlockVector<int32_t> m_outlineHolderOf;
    std::vector<OutlineHolders> m_outlineHolders;
    std::vector<int32_t> m_freeOutlineHolders;
    // The holders of a face, null when it holds no outline edge.
    const OutlineHolders* HoldersOf(int face) const
    {
        const size_t f = static_cast<size_t>(face);
        const int32_t place = f < m_outlineHolderOf.size() ? m_outlineHolderOf[f] : 0;
        return place == 0 ? nullptr : &m_outlineHolders[static_cast<size_t>(place - 1)];
    }

    bool m_succeeded = true;
    int m_openOutlines = 0;
    std::vector<MeshVertex> m_resultVertices;
    std::vector<MeshFace> m_resultFaces;
};

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
