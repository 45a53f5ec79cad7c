#pragma once

#include "geometry/contours/borderedge.h"
#include "geometry/contours/contourclipplane.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/teethjoin.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/planed.h"
#include "math/pointd.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Vreo {
namespace Brackets {
class Bracket;
}
namespace Geometry {
class Geometry;
class GeometryObject;
}
namespace History {
class HistorySet;
}
namespace Contours {

class GeometryObjectHelperData;

// The contour of one tooth on the model surface and the working data the
// segmentation steps attach to it. Before it is created the points are the
// user's picks in picking order; afterwards the closed path over the mesh,
// one point per path vertex. The model document keeps one per tooth index.
class ToothContour
{
public:
    static constexpr int32_t kNoTooth = 99999;
    using PointList = std::vector<Math::GeometryObjectPoint>;

    // The owner is not owned. Both neighbours -1, cone rotation 1.
    explicit ToothContour(Geometry::Geometry* owner);
    // A deep copy: the contact edge and the side planes become new records;
    // the contact's nearest point is zero and the debug points empty.
    ToothContour(const ToothContour& other);
    ToothContour& operator=(const ToothContour& other);
    ~ToothContour();

    // The display name from the tooth index: "Tooth: 11" .. "Tooth: 48",
    // "Object" for any other value (the index is read unsigned).
    void SetToothIndex(int32_t index);
    // No undo, no notification.
    void SetConeRotation(int32_t degrees) { coneRotation = degrees; }

    // Frees the contact edge and the side planes, empties the lists and the
    // name; neighbours, contact points, created flag and cone rotation stay.
    void Clear();
    // Removes every point and the created flag with their undo: one flag
    // record, then one record a point from the last to the first, into the
    // set, or as one own step when none is given (geometry/contours/geometry_contours_clear.cpp).
    void ClearPoints(History::HistorySet* set);

    // ---- Points and editing (geometry/contours/geometry_contours_points.cpp) ----

    // Appends the point; with record its added record for the last index
    // (RecordAppendedPoint). Modified, components, repaint.
    void AppendPoint(const Math::GeometryObjectPoint& point, bool record, History::HistorySet* set);
    // An added record for the index: into the set, which goes to the history,
    // or as its own step without a set. Repaint.
    void RecordAppendedPoint(int32_t index, History::HistorySet* set);
    // The point under (x, y) (normalised view coordinates, view with the
    // perspective divide) nearest to it, in front of depth, on a visible
    // object's face turned to the viewer; -1 none. distance: its distance
    // from (x, y); near: whether any point, facing or not, is within reach.
    int32_t NearestPointAt(float x, float y, float depth, const Math::Matrix& view, float& distance,
                           bool* near = nullptr) const;
    // NearestPointAt, taken: record: the point and up to neighbours points
    // on each side become the coming drag's undo step.
    int32_t FindPointAt(float x, float y, float depth, const Math::Matrix& view, uint32_t neighbours, bool record);
    // Mode 0 records of the point and its neighbours into the set.
    void RecordNeighbourPoints(int32_t index, uint32_t count, History::HistorySet* set);
    // Removes the point (its own undo step); an index outside the points is ignored.
    void RemovePoint(int32_t index);
    // A new point halfway towards the farther neighbour, walked on the
    // surface (its own undo step); false when the walk fails.
    bool InsertPoint(int32_t index);
    // Sets the point and walks up to neighbours points on each side along
    // (no undo record; the press recorded them).
    void MoveGeometryObjectPoint(int32_t index, uint32_t neighbours, const Math::GeometryObjectPoint& point);
    // Walks the point over its object's mesh towards the target, as far as
    // the straight distance; false, the point unchanged, when it cannot
    // (also when its face is not one of the object's, or the walk would
    // cross more faces than the object has).
    bool MovePointOnSurface(Math::GeometryObjectPoint& point, const Math::PointD& target) const;
    // Empties the points and lowers the created flag, recorded into the set
    // (pending object replacements first). No notification.
    void ResetPoints(History::HistorySet* set);

    // ---- Path on the mesh (geometry/contours/geometry_contours_path.cpp) ----

    // The mean of the positions; zero for none.
    static Math::PointD GetCentroid(const PointList& points);
    // The faces whose corners all lie within twice the points' radius of
    // their centroid, in index order, on the object of the first point.
    void CollectRegionFaces(std::vector<int32_t>& region, bool debug);
    void CollectRegionFacesAround(std::vector<int32_t>& region, const PointList& points, bool debug);
    // The cheapest path over the allowed vertices (edge length times the
    // concavity weight of the vertex entered); the vertices after the start
    // up to the target are appended. False, nothing appended, when the target
    // cannot be reached or the start is the target.
    bool FindPath(PointList& path, GeometryObjectHelperData& data, int32_t start, int32_t target);
    // The same over every vertex of the object, which stays all allowed.
    bool FindPathOnAllModel(PointList& path, const std::vector<int32_t>& region, GeometryObjectHelperData& data,
                            int32_t start, int32_t target);
    // Links the face corners nearest the two points; the whole object is
    // searched when the allowed vertices hold no path.
    void LinkPoints(const std::vector<int32_t>& region, PointList& path, GeometryObjectHelperData& data,
                    const Math::GeometryObjectPoint& from, const Math::GeometryObjectPoint& to);

    // ---- Path refinement and tooth axis (geometry/contours/geometry_contours_refine.cpp) ----

    void ResamplePath(PointList& path) const;
    void SmoothPath(PointList& points) const;
    void SmoothPathNearReferences(PointList& points, const PointList& references) const;
    // Each point placed on the region along its normal; unplaced points
    // dropped (their indices into dropped, ascending, when given).
    void ProjectPointsOnRegion(const std::vector<int32_t>& region, PointList& points,
                               std::vector<size_t>* dropped = nullptr);
    Math::GeometryObjectPoint ProjectPointOnRegion(const std::vector<int32_t>& region, const PointList& points,
                                                   size_t index, const Math::PointD& direction);
    void GetRegionNormal(const std::vector<int32_t>& region, const PointList& points, Math::PointD& direction) const;
    static void RemoveUnplacedPoints(PointList& points);
    // The random places of unhit points: every placement draws the same
    // numbers, from the engine's default seed unless another is set.
    static void SetRandomSeed(uint32_t seed);
    static void ClearRandomSeed();
    void SmoothPathOnSurface(PointList& points) const;
    void SmoothPathOnSurfaceNearReferences(PointList& points, const PointList& references) const;
    // The tooth axis of the bracket record from the contour.
    bool SetAxisFromContour(Brackets::Bracket* bracket) const;

    // ---- Drawing (geometry/contours/geometry_contours_draw.cpp) ----

    void DrawPoints(int32_t tooth) const;
    void DrawAxis(int32_t tooth) const;
    // Spheres at the two axis points of the tooth's bracket record.
    void DrawAxisMarks(int32_t tooth) const;
    void DrawConePreview(uint32_t tooth) const;

    // ---- Mesh topology (contours/contourmesh.cpp) ----

    // The largest border of the working mesh, ordered against the face
    // winding (a closed loop of n edges gives n + 1 records, first = last);
    // false when there is none.
    bool FindShapeBorder(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& out,
                         bool show);
    // One side direction and one smoothed frame plane per chain edge.
    bool ComputeBorderFrames(ContourFaces& faces, const ContourVertices& vertices, const std::vector<BorderEdge>& chain,
                             std::vector<Math::PointD>& sideDirs, std::vector<Math::PlaneD>& planes, bool show);

    // ---- Cutting along the contour (geometry/contours/geometry_contours_clip.cpp) ----

    // Cuts the working mesh along the contour, one plane per point; the
    // cut line stays in the clip planes. False when a plane cannot be cut
    // or joined (the planes before it have cut the mesh). The faces near a
    // segment are looked for in a grid over the candidates; wholeList: in
    // the whole list instead (the same cut, slower).
    bool ClipToothByToothContour(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& candidates,
                                 bool wholeList = false);

    // ---- Clipped teeth (contours/toothcontour_teeth.cpp) ----

    // The free faces split along the cut line into pieces: of those the line
    // touches the largest is the gum (label and part 0), the second the
    // tooth (label and part toothLabel); when the line goes round the touched
    // pieces as a whole (a crown scanned on its own) they all are the tooth.
    // The pieces the line does not touch stay free. False when no tooth of
    // more than 100 faces is found.
    bool FindClipedTeeth(ContourFaces& faces, const ContourVertices& vertices, int32_t toothLabel);
    // A crown scanned on its own needs no cut: when every point lies on one
    // free piece of more than 100 faces that the contour goes round, that
    // piece takes the tooth's label and part, and the result is true.
    bool TakeEnclosedCrown(ContourFaces& faces, const ContourVertices& vertices, int32_t toothLabel) const;
    // RemoveMarkedFaces, then FindClipedTeeth, with the same results. The
    // candidates are the clip's (sorted; the appended faces at their end).
    // While join finds every free face in the gum after its last call, only
    // the free faces about the candidates are joined: the groups not reaching
    // beyond them are found whole, the one that does is the gum's.
    bool FindClipedTeeth(ContourFaces& faces, const ContourVertices& vertices, const std::vector<int32_t>& candidates,
                         int32_t toothLabel, TeethJoin& join);

    // ---- Contacts between neighbours (geometry/contours/geometry_contours_contact.cpp) ----

    // The nearest point to the left neighbour's contour and the two ends of
    // the stretch closer than 2; all reset first, found only with a contact.
    void SpotContactZone();
    // The candidate gum faces across the contact's two ends get their marker.
    void OpenContactGap(ContourFaces& faces, ContourVertices& vertices, const std::vector<int32_t>& list,
                        int32_t tooth);
    // The contact edge between the gum vertices nearest the contact's ends;
    // none without a contact.
    void SetContactEdge(const ContourFaces& faces, ContourVertices& vertices, const std::vector<int32_t>& list);
    // The border through the contact edge cut to its shorter part and filled.
    // With a table the border edges are taken from it.
    void CloseContactGap(ContourFaces& faces, ContourVertices& vertices, BorderEdgeTable* table = nullptr);
    // The chain of the border group touching the vertex; false when no
    // border edge touches it.
    bool FindContactBorder(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& out,
                           int32_t vertex, BorderEdgeTable* table = nullptr);

    // ---- Crown border repair (contours/toothcontour_border.cpp) ----

    // Every border edge shorter than limit merged into its midpoint, unless
    // that folds a face next to it; in passes until none changes.
    void CollapseShortBorderEdges(ContourFaces& faces, ContourVertices& vertices, float limit);
    // Border corners sharper than the threshold (a cosine) closed by a tent,
    // a fan or one triangle, the border found anew after each; the new faces
    // go into the side list. At most four fills per border record.
    void FillBorderNotches(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& sideFaces,
                           float threshold);

    // Faces within 0.5 of the border (along edges) that turn more than 10
    // degrees from their two-ring removed, pass after pass (on a coarse
    // border only those wholly within it); then faces that alone hold a
    // vertex. False without a border.
    bool ToothShapeValidation(ContourFaces& faces, ContourVertices& vertices);
    // A border whose median edge is longer than this is coarse.
    static constexpr float kCoarseBorderEdge = 0.5f;
    // Whether the median of the border's edge lengths is a coarse border's;
    // false without an edge.
    static bool IsCoarseEdgeMedian(std::vector<double> lengths);
    // Whether the mesh's border is coarse; false without a border.
    bool HasCoarseBorder(ContourFaces& faces, const ContourVertices& vertices);
    // Each vertex's share of the side smoothing's move: 1 on the border,
    // falling to 0 at reach from the nearest border vertex; 0 everywhere on
    // a crown with a coarse border, whose scanned surface stays as it is.
    // Vertices added later (sides, layer) are past the end: they move fully.
    // Empty without a border.
    std::vector<float> SideSmoothingShares(ContourFaces& faces, const ContourVertices& vertices, float reach);

    // ---- Skirt below the crown (contours/toothcontour_layer.cpp) ----

    // Rows of faces grown beyond the border, each 0.2 further and turned
    // more towards the root; the first row joins step border edges per new
    // vertex. The faces touched and made go into the side list. False
    // without a border or frames.
    bool GenerateAdditionalLayer(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& sideFaces,
                                 const Brackets::Bracket& bracket, uint32_t step, uint32_t rows);
    // The corners of the listed faces moved towards their neighbours' mean,
    // at most limit per coordinate and iteration times the vertex's share
    // (0 keeps it in place; a vertex past the shares' end moves by the whole
    // limit).
    static void SmoothFaceVertices(ContourFaces& faces, ContourVertices& vertices,
                                   const std::vector<int32_t>& sideFaces, float limit, uint32_t iterations,
                                   const std::vector<float>& shares = {});

    // ---- Root cone (geometry/contours/geometry_contours_cone.cpp) ----

    // The radius factor of the tooth index's cone.
    static double ConeRadiusFactor(uint32_t tooth);
    // Appends the root cone (two rings of 36, a cap) the cone size below the
    // crown border on the bracket's axis; cone gets its open ring. False,
    // nothing appended, without a border, points, radius (below 0.2) or axis.
    bool GenerateCone(ContourFaces& faces, ContourVertices& vertices, std::vector<BorderEdge>& cone,
                      const Brackets::Bracket& bracket, uint32_t tooth);
    // The crown border joined to a new root cone by four bands and a zipper.
    bool MergeToothAndCone(ContourFaces& faces, ContourVertices& vertices, const Brackets::Bracket& bracket,
                           uint32_t tooth);

    // ---- Sides facing the neighbours (geometry/contours/geometry_contours_side.cpp) ----

    // The shorter border arc of the crown object between the records nearest
    // the contact's ends with the left neighbour; kept from 10 records.
    void FindLeftSideChain(const Geometry::GeometryObject& object);
    // The same towards the right neighbour, at that neighbour's contact ends.
    void FindRightSideChain(const Geometry::GeometryObject& object);
    // The plane between this crown's left side and the left neighbour's right
    // side; the neighbour's right plane too unless the points nearly line up.
    void CreateSidePlanes(const Geometry::GeometryObject& neighbourObject, const Geometry::GeometryObject& ownObject,
                          bool display);
    // The faces at a side chain (0 left, 1 right) added to the list, sorted,
    // without repeats.
    void CollectSideChainFaces(ContourFaces& faces, const ContourVertices& vertices, std::vector<int32_t>& list,
                               int side) const;
    // The clip planes, side chains, side planes and contact edge released.
    void ClearClipData();
    // New surface grown out of a side chain towards its side plane: corners
    // closed, then a row of points, for at most ten rounds. False without the
    // side plane or when a round's front has no frames.
    bool FillToothSide(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                       Math::PointD reference, int side);
    // The side chain is long and bent enough to be filled.
    bool IsSideToFill(const ContourVertices& vertices, const Math::PointD& reference, int side) const;
    // A growth step of a new point: against the side direction, towards the
    // three planes, at most 0.3.
    static Math::PointD RelaxFillPoint(const Math::PlaneD& side, const Math::PlaneD& chord, const Math::PlaneD& apex,
                                       const Math::PointD& q, const Math::PointD& d, float w);
    static bool IsBehindEdge(const ContourVertices& vertices, const BorderEdge& e, const Math::PlaneD& frame,
                             const Math::PointD& p);
    static bool IsPastSideLimit(const Math::PointD& p, const Math::PlaneD& chord, const Math::PointD& reference);
    static bool IsRowFolded(const ContourVertices& vertices, const Math::PointD& a, const Math::PointD& b,
                            const BorderEdge& e, const Math::PlaneD& frame);
    // Front corners of at most the limit angle (a cosine) turning away from
    // the surface closed by a fan, two triangles or one; true.
    static bool FillSideCorners(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                std::vector<BorderEdge>& front, std::vector<Math::PointD>& directions,
                                std::vector<Math::PlaneD>& frames, const Math::PlaneD& sidePlane,
                                const Math::PlaneD& chord, const Math::PlaneD& apex, float limit, float w);
    // One row of new points before the front and the strip to it; true when
    // half the points stopped or the new front is short.
    static bool GrowSideRow(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                            std::vector<BorderEdge>& front, const std::vector<Math::PointD>& directions,
                            const std::vector<Math::PlaneD>& frames, const Math::PlaneD& sidePlane,
                            const Math::PlaneD& chord, const Math::PlaneD& apex, const Math::PointD& reference,
                            float w);
    // The row segment a-b fanned to the apex through points length apart.
    static void SubdivideRowSegment(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                                    std::vector<BorderEdge>& newFront, int32_t a, int32_t b, int32_t apex,
                                    float length);

    // ---- Preparation for jaw clipping (geometry/contours/geometry_contours_prepare.cpp) ----

    // The contours of the teeth come closer than 5.
    bool AreContoursNear(int32_t a, int32_t b) const;
    void SetupNeighbours(int32_t tooth);
    // Reverses the points (point 0 first) when they wind about the tooth
    // axis the right-hand way.
    void OrientContour(int32_t tooth, History::HistorySet* set);
    // The working face under every point; points over no face go, and so
    // does one point of each segment too short to be cut.
    void UpdatePointFaces(const ContourFaces& faces, const ContourVertices& vertices, History::HistorySet* set);
    // Some point lies on a face of a crown cut out before (labelled).
    bool OnCutCrowns(const ContourFaces& faces) const;
    // The points on a crown cut out before go (a ring keeps three); the
    // others stay as they are. False when none went.
    bool LeaveCutCrowns(const ContourFaces& faces, History::HistorySet* set);
    // The faces whose corners all lie near the tooth.
    void GatherRegionFaces(const ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& list,
                           const Brackets::Bracket* bracket) const;
    // UpdatePointFaces, then GatherRegionFaces, the mesh read once for both.
    void UpdatePointFacesAndGatherRegion(const ContourFaces& faces, ContourVertices& vertices,
                                         History::HistorySet* set, std::vector<int32_t>& list,
                                         const Brackets::Bracket* bracket);

    Geometry::Geometry* owner; // not owned
    std::wstring name;
    PointList points;
    std::vector<ContourClipPlane> clipPlanes;
    std::vector<Math::PointD> debugSegments;
    std::vector<Math::PointD> debugPoints;
    std::vector<BorderEdge> leftSideChain;
    std::vector<BorderEdge> rightSideChain;
    int32_t leftNeighbour = -1;
    int32_t rightNeighbour = -1;
    Math::PointD contactStart;
    Math::PointD contactEnd;
    Math::PointD contactNearest;
    // The latest SpotContactZone found a contact towards the left neighbour.
    bool contactFound = false;
    std::unique_ptr<BorderEdge> contactEdge;
    std::unique_ptr<Math::PlaneD> leftSidePlane;
    std::unique_ptr<Math::PlaneD> rightSidePlane;
    bool created = false;
    int32_t coneRotation = 1;
    // The map key the undo records find the contour by.
    int32_t toothIndex = kNoTooth;

private:
    // The mesh's shape border (FindShapeBorder) without its repeated record; false without one.
    bool ShapeBorder(ContourFaces& faces, const ContourVertices& vertices, std::vector<BorderEdge>& border);
    // Point i lies on a face of a crown cut out before.
    bool OnCutCrown(const ContourFaces& faces, size_t i) const;
    // Removes point i, recorded as removed into the set when there is one.
    void DropPoint(size_t i, History::HistorySet* set);
    // The centre and radius of the region GatherRegionFaces takes.
    void RegionSphere(const Brackets::Bracket* bracket, Math::PointD& centre, double& radius) const;
    // The object of the first point, or null.
    Geometry::GeometryObject* FirstPointObject(const PointList& list) const;
    // The random places of points no face was hit for; seeded per run.
    std::minstd_rand m_random;
};

} // namespace Contours
} // namespace Vreo
