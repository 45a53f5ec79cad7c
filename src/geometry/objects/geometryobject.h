#pragma once

#include "geometry/filechunk.h"
#include "geometry/objects/geometryobjectstate.h"
#include "geometry/objects/vertexweights.h"
#include "history/historyupdatecounter.h"
#include "math/box.h"
#include "math/color.h"
#include "math/geometryobjectpoint.h"
#include "math/geometryobjecttypes.h"
#include "math/matrix.h"
#include "math/point.h"
#include "meshkernels/borderloop.h"
#include "meshkernels/meshfaceentry.h"
#include "meshkernels/meshvertexentry.h"
#include "meshkernels/meshvertexentryd.h"
#include "meshkernels/planecut.h"
#include "meshkernels/raypicktree.h"
#include "namedmatrices/namedmatricesowner.h"
#include "opengl/indexedvertexbuffer.h"
#include "opengl/vertexbuffer.h"
#include "scene/moveable.h"
#include "scene/renderable.h"
#include "scene/trianglemesh/raypick.h"
#include "utils/threadjob.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Math {
class IndexedMesh;
class MD5;
}
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;
class GeometryGroup;
class GeometryObjectObserver;
struct DuplicateRequest;
class VertexConnections;

// One triangle-mesh object of a model state: a jaw scan, a gingiva, a tooth,
// the cut teeth of a jaw, an attachment, an appliance mesh, a nerve tube, a
// section part, a duplicate or an object of the superimposition model.
// Reference-counted: the model's object list holds the creator's reference,
// undo commands take it over when the object leaves the list.
//
// The class is implemented across files by concern:
//   geometryobject.cpp            construction, reference count, observers,
//                                 notifications, undo recording, small edits,
//                                 duplication, measures, statistics
//   geometryobject_accessors.cpp  plain getters and setters
//   geometryobject_mesh.cpp       normals, bound box, mesh structure, welding,
//                                 mesh copies and buffers, vertex map, digest
//   geometryobject_transform.cpp  transforms, set-up blend, axes, attachment placement
//   geometryobject_render.cpp     vertex buffer filling, drawing, overlays
//   geometryobject_picking.cpp    the pick ray through the bound-box tree
//   geometryobject_jobs.cpp       the worker-thread jobs (STL export, split)
// The mesh algorithms themselves are plain functions in meshkernels/.
class GeometryObject : public History::HistoryUpdateCounter,
                       public Utils::ThreadJob,
                       public Moveable,
                       public Renderable,
                       public GeometryObjectTypes,
                       public NamedMatrices::NamedMatricesOwner
{
public:
    // Decides whether a face may be picked; gets the face and the hit in
    // picking coordinates. An empty filter accepts every face.
    using PickFilter = MeshKernels::RayPickFilter;
    // Per control type code: centre and radius of its influence.
    using InfluenceCentres = VertexWeights::Influences;
    // An entry of the vertex-pair list carried into face-subset objects.
    struct VertexPair
    {
        uint32_t first = 0;
        uint32_t second = 0;
        int32_t value = 0;
        uint8_t flag = 0;
    };
    // Job kinds of DoThreadJob.
    enum JobKind : int32_t {
        kJobSaveAsStl = 0,
        kJobSplit = 1,
    };

    using GeometryObjectTypes::IsJawPart;
    using GeometryObjectTypes::IsTooth;

    // ---- Worker-thread jobs (geometryobject_jobs.cpp) ----

    // Kind 0 stores the result of ExportToSTL with the progress object, kind 1
    // that of SplitIntoParts; other kinds do nothing.
    void DoThreadJob() override;
    // The save or split ended by an exception: its result is false.
    void ThreadJobFailed() override;
    // Stores the progress object (may be null, not owned) and the job caption.
    void SetProgress(Utils::Progress* progress, const std::wstring& caption);
    // Writes the object as binary STL to the path, through the progress
    // object when one is set, else on the calling thread. The writer's result.
    bool SaveAsSTL(const std::wstring& path);
    // Splits off the part connected to the start face; appends the two new
    // objects and any group copies to the caller's vectors. False when the
    // object is one connected piece (nothing is created).
    bool Split(int32_t startFace, std::vector<GeometryObject*>& objects, std::vector<GeometryGroup*>& groups);
    bool SplitIntoParts();

    // ---- Construction and ownership (geometryobject.cpp) ----

    // Type code -1, reference count 1, buffer dirty, axes X (20, 0, 0),
    // Y (0, 20, 0), Z (0, 0, -20). nerve: only for the nerve objects that the
    // model document creates.
    GeometryObject(Geometry* owner, bool nerve);
    // Frees what the object owns (mesh structure, other section part, arrays, weights,
    // buffer, its hold on the cut source); observers, linked and reference objects are not.
    ~GeometryObject() override;

    void AddRef();
    // True when the count reached 0; the caller then deletes the object.
    bool Release();
    int32_t GetReferenceCount() const { return m_referenceCount; }

    // Appends a non-null observer (the same one may be added twice).
    void AddObserver(GeometryObjectObserver* observer);
    void ClearObservers();
    const std::vector<GeometryObjectObserver*>& GetObservers() const { return m_observers; }

    // ---- Item3D and Moveable slots ----

    // The first four are muted while the update counter is not 0.
    void NotifyRepaint() override;
    void NotifyLayersChanged() override;
    void NotifyObjectsRepaint() override;
    void NotifyComponentsChanged() override;
    void NotifyModified() override;
    // A state command (mode 0) into pSet, or as its own undo step.
    void RecordHistory(History::HistorySet* pSet) override;
    GeometryObjectState& GetState() override { return m_state; }
    const GeometryObjectState& GetState() const override { return m_state; }
    MoveableState& GetMoveableState() override { return m_state; }
    const MoveableState& GetMoveableState() const override { return m_state; }
    // The tooth test on the object's type code.
    bool IsTooth() const override;
    // The type code is a jaw part code (below 0x20000).
    bool IsJawPart() const;
    // Recomputes the handle axes (geometryobject_transform.cpp).
    void CalculateAxes() override;
    // False when the visible flag is clear; else, with an owner, the owner's
    // jaw display flags decide (IsJawShown).
    bool IsVisible() const override;
    // The jaw rule of IsVisible without the visible flag.
    bool IsJawShown() const;
    // The transform the object is placed with (geometryobject_transform.cpp).
    Math::Matrix GetTransform() const override;
    // The reference transform: the reference object's GetTransform.
    Math::Matrix GetParentTransform() const override;
    // The bound-box centre, in object coordinates.
    Math::Point GetLocalCentre() const override;
    // The mirrored (mirror 1) or plain copy of the object, see DuplicateRequest;
    // null when an array cannot be made.
    Moveable* Duplicate(DuplicateRequest& request) override;
    // Follows the articulator: a lower-jaw code and not a reference copy.
    bool FollowsMandible() const override;
    // The tip of the tooth's long axis, object coordinates.
    Math::Point GetPivotPoint() const override;
    // The handle hit tests answer 0 unless the owner is in object-manipulation
    // mode (geometryobject_handles.cpp).
    uint32_t HitTestHandles(const Math::Matrix& screen, const Math::Point& pick, bool rings) override;
    uint32_t HitTestAxisHandles(const Math::Matrix& screen, const Math::Point& pick, bool ring) override;
    // The owner's GetBaseObjectMatrix, and the rotation part of the movement
    // matrix of its first lower gingiva object; identity without them.
    Math::Matrix GetMandibleMatrix() const override;
    Math::Matrix GetMandibleRotation() const override;

    // ---- Renderable slots ----

    // 1 for 0x1F400..0x1F4FF, 2 for 0x1F500..0x1F5FF, else 0.
    int GetRenderKind() const override;
    int GetTypeCode() const override { return m_typeCode; }
    // Indirect matrix x scene matrix x GetTransform (geometryobject_transform.cpp).
    Math::Matrix GetRenderMatrix() const override;

    // ---- NamedMatricesOwner slots ----

    // Hands back the movement matrix, takes the new one and recalculates the
    // axes; records nothing whatever the set.
    void SetLiveMatrix(Math::Matrix& previous, const Math::Matrix& matrix, History::HistorySet* pSet) override;
    void GetLiveMatrix(Math::Matrix& matrix) const override;

    // ---- Small edits with undo (geometryobject.cpp) ----

    // Colours compare by packed red, green and blue (alpha ignored); equal:
    // nothing. Records into pSet or its own step; alpha unchanged; buffer
    // dirty; notifies only with its own step.
    void SetColor(const Math::Color& color, History::HistorySet* pSet);
    // As SetColor without recording; notifies modified, components, objects.
    void SetColorNoHistory(const Math::Color& color);
    // Comparison, assignment and buffer dirty only.
    void SetColorSilent(const Math::Color& color);
    // Sets alpha; record: its own step first. Buffer dirty; notifies.
    void SetTransparency(float alpha, bool record);
    // Sets alpha, recording into pSet when given; notifies nothing.
    void SetTransparency(float alpha, History::HistorySet* pSet);
    // Equal names change nothing; record: its own step; notifies components, modified.
    void SetName(const std::wstring& name, bool record);
    void SetNameNoHistory(const std::wstring& name);
    void SetNameAndType(const std::wstring& name, int32_t typeCode);
    void SetTypeCode(int32_t typeCode);
    std::wstring GetName() const;
    // Equal value: nothing. Else recorded into pSet or a new set; with a new
    // set: committed, then modified, objects, components.
    void SetFollowsIndirectMatrix(bool follows, History::HistorySet* pSet);
    void SetBeforeTreatment(bool value, History::HistorySet* pSet);
    void SetAfterTreatment(bool value, History::HistorySet* pSet);
    // Records (into pSet or its own step), transforms the current rotation
    // centre by m and sets the movement matrix to m x old; components and
    // objects only without a set, modified always.
    void ApplyTransform(const Math::Matrix& m, History::HistorySet* pSet);

    // ---- Plain state (geometryobject_accessors.cpp) ----

    // Stores the reference object (not owned), sets the reference-copy flag and the type code.
    void SetReferenceObject(int32_t typeCode, GeometryObject* reference);
    GeometryObject* GetReferenceObject() const;
    bool IsReferenceCopy() const;
    // Attachment kind 0, or the attachment record's independence flag set.
    bool IsCopyIndependent() const;
    void SetPhantom(bool phantom);
    bool IsPhantom() const;
    void SetMergedFlag(bool merged);
    bool IsMerged() const;
    void SetCutWithAttachments(bool value);
    bool IsCutWithAttachments() const;
    // Made by merging a tooth with its attachments: the tooth (this code
    // minus 1) is marked merged (geometryobject_links.cpp).
    bool HasMergedAttachments() const;
    // A part that follows its reference takes the reference's current
    // placement; false for any other object.
    bool RefreshFromReference();
    bool GetVisibleFlag() const;
    // Stores the picked-handle mask of the drag state.
    void SetPickedHandle(int32_t handle);
    // The attachments that sit on this tooth (not owned), for the caller to fill or read.
    std::vector<GeometryObject*>& GetLinkedObjects();
    // The mesh structure; null until built.
    Math::IndexedMesh* GetMesh() const;
    int32_t GetSourceTypeCode() const;
    void SetSourceTypeCode(int32_t typeCode);
    GeometryObject* GetCutSource() const;
    void SetCutSource(GeometryObject* source);
    GeometryObject* GetOtherSectionPart() const;
    // Takes ownership of the other half of a plane section (the previous one is deleted).
    void SetOtherSectionPart(GeometryObject* part);
    bool IsNerve() const;
    // The attachment's vectors and frame came from the study file.
    void SetAttachmentVectorsSet(bool set) { m_attachmentVectorsSet = set; }
    bool AreAttachmentVectorsSet() const { return m_attachmentVectorsSet; }
    // The study file's nerve data makes an object a nerve canal.
    void SetNerve(bool nerve) { m_nerve = nerve; }
    void MarkColorsDirty();
    void MarkBufferDirty();
    // The vertices the last fill gave the indexed buffer (untextured objects).
    int GetIndexedVertexCount() const { return m_indexedBuffer.GetVertexCount(); }

    // ---- Measures and statistics (geometryobject.cpp) ----

    // |sum of a . (b x c)| x 0.16666667 over the faces, in single precision; 0 without faces.
    float GetVolume() const;
    // Sum of the face areas in double precision.
    float GetSurfaceArea() const;
    // Half the length of (b - a) x (c - a).
    float GetFaceArea(int face) const;
    // Largest z of the bound-box corners under b x a x movement matrix (the
    // product the fixed-function matrix stack would build; no context needed).
    float GetMaxZ(const Math::Matrix& a, const Math::Matrix& b) const;
    // Occlusion statistics: nine counts and nine area sums per distance band.
    void ResetContactStats();
    void GetContactStats(int counts[9], float sums[9]) const;
    void SetContactStats(const int counts[9], const float sums[9]);
    // A present key gets only its change replaced; else the pair is inserted.
    void SetCollisionDistance(int32_t otherType, float distance, float change);
    std::map<int32_t, std::pair<float, float>>& GetCollisionDistances();
    // Per aligner step the matrix read from the study.
    std::map<int32_t, Math::Matrix>& GetAlignerStepMatrixMap();
    // The first matrix and each that differs from the entry before, in key order.
    std::vector<Math::Matrix> GetAlignerStepMatrices() const;
    // 0 for an empty map, else 1 + the number of changes between neighbours.
    int CountAlignerSteps() const;
    // Per entry the number of changes up to it (0 for the first).
    std::vector<int> GetAlignerStepIndices() const;

    // ---- Mesh structure, normals and bound box (geometryobject_mesh.cpp) ----

    // Face normals, and area-weighted vertex normals from the smooth faces;
    // vertices of no smooth face get (0, 0, 0). Returns 0.
    int CalculateNormals();
    // The root box becomes the extent of the vertices (cells and lists kept);
    // without vertices a fresh zero box.
    void ResetBoundBox();
    // ResetBoundBox with the extent of the vertices known already (CalculateNewMeshNormals).
    void SetBoundBoxExtent(const Math::Point& low, const Math::Point& high)
    {
        m_boundBox.min = low;
        m_boundBox.max = high;
    }
    // Builds the cell tree once (does nothing while the cells-built flag is
    // set; sets it on entry).
    void CalculateBoundBox();
    // After a change of the arrays: empties the cells and lists, recalculates
    // the normals and the box, marks the buffer dirty.
    void RefreshMesh();
    // Normals and the colour buffer.
    void RefreshNormalsAndColors();
    // A copy of the root box without cells, tag 0.
    Math::Box GetBoundBox() const;
    // The extent of the vertices under GetTransform; the zero box without vertices.
    void GetWorldBoundBox(Math::Box& box) const;
    const Math::Box& GetBoundBoxTree() const { return m_boundBox; }
    // The face box tree of the pick ray when made (by a pick, or by the build
    // StartPickTree queued), else null; never waits.
    const MeshKernels::RayPickTree* GetPickTree() const;
    // Queues the making of the pick tree on a worker thread when the mesh has
    // none yet, so that the first pick need not make it. Called when the
    // arrays go to the vertex buffer; small meshes are left to the pick.
    void StartPickTree();
    // Meshes of fewer faces make their tree on the first pick.
    static constexpr uint32_t kPickTreeWorkerFaces = 4096;
    // True only once the cells are complete (CalculateBoundBox sets it last).
    bool AreBoundBoxCellsBuilt() const { return m_boundBoxCellsBuilt.load(std::memory_order_acquire); }
    void SetBoundBoxCellsBuilt(bool built) { m_boundBoxCellsBuilt.store(built, std::memory_order_release); }
    // Fills the mesh structure from the arrays when not built yet.
    void BuildMesh();
    // The same fill, whatever the flag, without setting it.
    void RebuildMesh();
    // Writes an edited mesh structure back into the arrays (only while built).
    void ApplyMesh();
    // Welds vertices at equal positions (2^-23 per coordinate) and compacts.
    void MergeDuplicateVertices();
    // Copies the source's records and texture; mirror 1 negates x and reverses
    // the windings; then the normals. False for a null source or when an array
    // cannot be made.
    bool CopyMeshFrom(const GeometryObject* source, int mirror);
    // Builds the arrays from a stored buffer: uint32 n, n x 3 floats, uint32 m,
    // m x 3 uint32 indices (little-endian). Sizes are checked in 64 bits and
    // every index against n before anything is allocated; on failure: logged,
    // false, and the object unchanged.
    bool LoadMeshFromBuffer(const void* buffer, size_t size);
    // The same from bytes in memory; false below 8 bytes.
    bool LoadFromMemory(const void* bytes, size_t size);
    // Frees both arrays and sets both counts to 0.
    void ReleaseRenderArrays();
    // record: a per-vertex map command into pSet or its own step. Stores the
    // map and sets every vertex offset from the influence weights; colours dirty.
    void SetVertexMap(const std::map<int32_t, Math::Point>& map, History::HistorySet* pSet, bool record);
    // Builds the influence weights once from the vertex positions.
    void BuildVertexWeights(const InfluenceCentres& centres);
    void ClearVertexWeights();
    // Feeds the visible and follows-indirect bytes, the 16 movement matrix
    // values (as floats), the group id, every face's indices and every
    // vertex's coordinates into the digest.
    void AddToDigest(Math::MD5& digest) const;

    // ---- Transform and axes (geometryobject_transform.cpp) ----

    // The tooth's transform at the given set-up values (per mille; -1 takes the
    // document's progress).
    Math::Matrix GetSetupTransform(int translationPerMille, int rotationPerMille) const;
    // A reference copy takes its reference's rotation centre and axes.
    void CopyAxesFromReference();
    // Places an attachment whose vectors were not stored on its reference tooth.
    void PlaceOnReference();

    // ---- Drawing (geometryobject_render.cpp; current OpenGL context) ----

    // Brings the vertex buffer up to date without drawing (colours included).
    void PrepareDraw(bool vertexColors, bool regionColors);
    // Draws the object when visible, placed by m2 x m1 x GetTransform.
    // vertexColors and regionColors choose the fill; the colour path is taken
    // when any flag is set.
    void Draw(const Math::Matrix& m1, const Math::Matrix& m2, bool vertexColors, bool regionColors, bool third);
    // Rewrites only the marked-face colours and uploads (or asks for a full fill).
    void UpdateColorBuffer();
    // Fills and uploads the vertex buffer from the arrays; the colour array
    // only when withColors (an untextured object's colour path needs it).
    void FillVertexBuffer(bool vertexColors, bool regionColors, bool withColors);
    void PrepareDraw(bool vertexColors, bool regionColors, bool withColors);
    // The bound box as green lines (not while arches or brackets are shown).
    void DrawBoundBox();
    // The sector swept by a rotation drag, while dragged.
    void DrawRotationSector();
    // Process-wide highlight colour of marked faces (0.05, 0.7, 0.9, 1).
    static const Math::Color& GetHighlightColor();

    // ---- Picking (geometryobject_picking.cpp) ----
    // Drops the pick tree and cancels its build.
    void DropPickTree();

    // Only while visible: the ray through (x, y) against the faces under
    // viewMatrix x GetTransform, through the bound-box tree. A hit nearer than
    // bestDistance that the filter accepts lowers it and writes the hit (object
    // coordinates, this type code, the face); true then.
    bool Pick(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance, Math::GeometryObjectPoint& hit,
              const PickFilter& filter);

    // ---- Face subsets and mesh merge (geometryobject_subsets.cpp) ----
    // The builders return a new object of the owner (nerve false) that the
    // caller owns, with normals, bound box and axes computed.

    // The faces whose bit equals wanted (faces past the end of the set count
    // as false), in index order, with the vertices they use, copied whole; a
    // copy of the state; source type code = this type code, type code -1; no
    // vertex pairs. Nothing selected: an object without faces or vertices.
    // Null when an array cannot be made.
    GeometryObject* CreateFromFaceSet(const std::vector<bool>& faceSet, bool wanted) const;
    // The entries not removed whose key equals the key, with the vertices they
    // use (positions only, rounded to float). The vertex entries come back
    // with their used byte and new index set. Null when no face is taken or an
    // array cannot be made.
    static GeometryObject* CreateFromMeshPart(const std::vector<MeshFaceEntry>& faces,
                                              std::vector<MeshVertexEntryD>& vertices, int32_t key,
                                              const GeometryObjectState& state, const std::vector<VertexPair>& pairs,
                                              Geometry* owner);
    // As CreateFromMeshPart, with whole MeshVertex records: with usedOnly only
    // the vertices of the taken faces, else every entry in its order.
    static GeometryObject* CreateFromFaceEntries(const std::vector<MeshFaceEntry>& faces,
                                                 std::vector<MeshVertexEntry>& vertices, int32_t key,
                                                 const GeometryObjectState& state,
                                                 const std::vector<VertexPair>& pairs, Geometry* owner, bool usedOnly);
    // Replaces the mesh by the union of the objects' meshes (null entries
    // skipped), each placed by its GetTransform; the vertices keep only their
    // positions, texture coordinates are dropped. This object may be among
    // them. False, the object unchanged, when an array cannot be made.
    bool MergeFrom(const std::vector<GeometryObject*>& objects);
    // Carried, renumbered, into the objects built from face subsets.
    std::vector<VertexPair>& GetVertexPairs() { return m_vertexPairs; }
    const std::vector<VertexPair>& GetVertexPairs() const { return m_vertexPairs; }

    // ---- Small edits (geometryobject_edits.cpp) ----

    // Moves the two rotation centres along the picked arrow by the component
    // of d along it. start: hit-tests the arrows, records the state as its own
    // undo step, sets the drag flag and the drag distance to the component of
    // d (x, y, z for the arrows 1, 2, 4); later steps update the distance
    // (x and y subtracted, z added). Objects repaint and modified.
    void DragRotationCentres(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& d, bool start);
    // Erases the collision distance kept for the other object's type code.
    void RemoveCollisionDistance(int32_t typeCode);
    // Records (into pSet or its own step), sets the movement matrix to the
    // inverse of the owner's global matrix (identity without owner) and the
    // current rotation centre to the origin. Without a set components and
    // objects repaint; modified always.
    void ResetMovement(History::HistorySet* pSet);
    // Turns the faces inside out as one undo step (a face-flip command).
    void FlipFaces();
    // Swaps corners 0 and 2 of every face and their texture coordinates,
    // recomputes the normals; the vertex buffer is refilled at the next draw.
    void FlipFacesNoHistory();
    // With two surface points or more: its own undo step, the first two swap.
    void SwapSurfacePoints();

    // ---- Nerve tube and surface points (geometryobject_nerve.cpp) ----

    // Rebuilds a nerve object's mesh from the state's path and radius (fewer
    // than two points: no mesh). Other objects are not changed.
    void BuildNerveTube();
    // Its own undo step; a fourth point starts the list anew; the tube is
    // rebuilt (nerve objects only). Modified, objects repaint, components.
    bool AddSurfacePoint(const Math::GeometryObjectPoint& point);
    // Nerve objects only: its own undo step, the radius, the tube.
    void SetNerveRadius(float radius);
    // Nerve objects only, index below the point count: its own undo step,
    // then operation 0 removes the point, 1 inserts the midpoint with the
    // point before (index 0: a copy of it) before it, 2 the midpoint with the
    // point after (the last point: a copy) after it; the tube is rebuilt.
    // Returns the number of path points.
    uint32_t EditNervePoint(uint32_t index, int operation);

    // ---- Adjacency, decimation, edge check and concavity (geometryobject_decimation.cpp) ----

    // Per-vertex lists from the face array into `lists` (vertexCount lists,
    // each with its pool set or null); see meshkernels/adjacency.h. False when
    // a list could not get its storage: that list stays empty, the rest is filled.
    bool BuildVertexFaceLists(VertexConnections* lists) const;
    bool BuildVertexNeighbourLists(VertexConnections* lists) const;
    bool BuildEdgeFaceLists(VertexConnections* lists, bool directed) const;
    // Edge ids from edgeCount on, which grows by the number of new edges.
    bool BuildEdgeIdLists(VertexConnections* lists, uint32_t& edgeCount) const;
    void GetFaceEdgeIds(const VertexConnections* lists, uint32_t face, int& e01, int& e12, int& e20) const;
    // Whether `removed` may be merged into `kept` placed at `target`, on this
    // object's arrays (vertex-face lists, live faces one bit each) with the
    // collapse clearance of the last OptimizeTriangles.
    bool CanCollapseEdge(uint32_t kept, uint32_t removed, const VertexConnections* lists, const uint32_t* liveFaces,
                         const Math::Point& target) const;
    // The most Progress::Step calls of OptimizeTriangles, for the caller's range.
    static constexpr int kOptimizeTrianglesMaxSteps = 22;
    // Collapses edges shorter than maxEdgeLength and merges vertices of regions
    // flat within maxAngle degrees, then compacts the arrays, recomputes the
    // normals and runs CheckMeshEdges(false). The result is built aside and
    // replaces the mesh only when complete: on failure (memory, or a face
    // naming a missing vertex) it is logged, false, and the mesh is unchanged.
    // Progress (may be null) is stepped after every pass, after the working
    // lists are freed and after the edge check. Records no undo step.
    bool OptimizeTriangles(float maxEdgeLength, float maxAngle, Utils::Progress* progress);
    // True when every edge is shared by exactly two faces. Appends both
    // directions of every other edge to the bad-edge list (never cleared here)
    // and logs their count; with logEach every pair too.
    bool CheckMeshEdges(bool logEach);
    const std::vector<std::pair<uint32_t, uint32_t>>& GetBadEdges() const { return m_badEdges; }
    // True when every edge with two faces is walked once in each direction
    // (no face flipped against its neighbours); CheckMeshEdges does not see
    // this. The number of such edges into *count (may be null); logged as
    // "Badly oriented edges %d", with logEach every directed pair too. False
    // also when memory fails.
    bool CheckEdgeOrientation(bool logEach, uint32_t* count = nullptr) const;
    // Fills the concavity array (0 convex .. 0.5 flat .. 6 concave per vertex)
    // and writes value - 0.5 into every vertex colour's alpha, unless the array
    // is there already. False when memory fails (nothing kept).
    bool ShowConcavity();
    // One value per vertex, or null: before ShowConcavity and after any change
    // of the mesh.
    const double* GetConcavity() const;
    // Drops the concavity array; every mesh change calls it.
    void ClearConcavity();

    // ---- Model document links (geometryobject_document.cpp) ----

    // The colouring the model document chose for all its objects
    // (Geometry::UseRegionColors); the painters pass it on to Draw.
    void SetRegionColoring(bool regionColors, bool plainColors);
    bool UsesRegionColors() const { return m_regionColoring; }
    bool UsesPlainColors() const { return m_plainColoring; }
    // Hands the other section part to the caller without deleting it; null
    // when there is none. The object no longer refers to it.
    GeometryObject* TakeOtherSectionPart();

    // ---- Plane cut and border loop (geometryobject_cut.cpp) ----

    // Cuts the object into two closed halves by the filler's plane, which is
    // given in the space of second x first x GetTransform, and appends the
    // positive half, then the negative one (the caller owns them). Faces that
    // cross the plane are split; the filler caps both halves. Each half keeps
    // this object's state, vertex pairs and type code (a reference copy's
    // halves refer to this object); a side without faces gives an empty
    // object. False, with nothing appended, for a null filler or when memory
    // fails. The working arrays are process-wide: one cut at a time.
    bool CreateCrossSection(const Math::Matrix& first, const Math::Matrix& second, PlaneCutFiller* filler,
                            std::vector<GeometryObject*>& output);
    // The working vertex at the plane's crossing with the line through a and
    // b, appended on the first call for the edge; -1 (logged) for a vertex
    // outside the array or when the arrays cannot grow.
    static int32_t GetEdgePlanePoint(MeshKernels::EdgePointCache& cache, const Math::Plane& plane,
                                     std::vector<MeshVertexEntry>& vertices, uint32_t a, uint32_t b);
    // The edges of the longest border loop, ordered head to tail (see
    // meshkernels/borderloop.h); false, with the vector empty, when the mesh
    // has no border edge or memory fails.
    bool FindLongestBorderLoop(std::vector<MeshKernels::BorderEdge>& loop) const;

    // The study file chunks that followed this object's own chunk and that this
    // version cannot read; written back after it. Not copied with the object.
    FileChunks& KeptFileChunks() { return m_keptFileChunks; }
    const FileChunks& KeptFileChunks() const { return m_keptFileChunks; }

private:
    int32_t m_sourceTypeCode = -1;
    int32_t m_typeCode = -1;
    int32_t m_referenceCount = 1;
    GeometryObjectState m_state;
    // The vertex buffer can be drawn (the last full fill allocated it).
    bool m_bufferAllocated = false;
    OpenGL::VertexBuffer m_vertexBuffer; // textured objects (coordinates per corner)
    // Untextured objects: shared corners of smooth faces, own corners of the others.
    OpenGL::IndexedVertexBuffer m_indexedBuffer;
    bool m_bufferDirty = true;  // refill everything before the next draw
    bool m_colorsDirty = false; // refill the colours only
    bool m_bufferHasColors = false; // the last full fill wrote the colour array
    bool m_openSurface = false;     // the last full fill found a border edge
    GeometryObject* m_referenceObject = nullptr; // not owned
    VertexWeights m_vertexWeights;
    std::vector<GeometryObjectObserver*> m_observers; // not owned
    std::vector<GeometryObject*> m_linkedObjects;     // not owned
    std::vector<VertexPair> m_vertexPairs;
    std::vector<std::pair<uint32_t, uint32_t>> m_badEdges;
    bool m_meshBuilt = false;
    std::unique_ptr<Math::IndexedMesh> m_mesh;
    std::atomic<bool> m_boundBoxCellsBuilt{false};
    std::mutex m_boundBoxBuildLock; // one build of the cells at a time
    float m_collapseClearance = 0.0f;
    std::unique_ptr<GeometryObject> m_otherSectionPart;
    GeometryObject* m_cutSource = nullptr; // one reference held (SetCutSource)
    // While a model file loads: stored face index -> face index in this object.
    std::vector<int32_t> m_faceRenumbering;
    Utils::Progress* m_progress = nullptr; // not owned
    int32_t m_jobKind = kJobSaveAsStl;
    bool m_stlResult = false;
    int32_t m_splitStartFace = 0;
    std::vector<GeometryObject*>* m_splitObjects = nullptr; // the caller's, during a split
    std::vector<GeometryGroup*>* m_splitGroups = nullptr;
    bool m_splitResult = false;
    bool m_nerve = false;
    int m_contactCounts[9] = {};
    float m_contactSums[9] = {};
    std::unique_ptr<double[]> m_concavity; // one value per vertex
    Math::Box m_boundBox{Math::Point(), Math::Point(), 0};
    // Dropped with the cells.
    std::shared_ptr<const MeshKernels::RayPickTree> m_pickTree;
    std::unique_ptr<MeshKernels::RayPickTreeBuild> m_pickTreeBuild; // queued or under way
    bool m_attachmentVectorsSet = false;
    std::map<int32_t, std::pair<float, float>> m_collisionDistances;
    std::map<int32_t, Math::Matrix> m_alignerStepMatrices;
    std::vector<Math::Point> m_distancePoints;
    // ---- Concavity (geometryobject_decimation.cpp) ----
    uint32_t m_concavityVertexCount = 0; // vertices the concavity array was made for
    // ---- Model document links (geometryobject_document.cpp) ----
    bool m_regionColoring = false;
    bool m_plainColoring = true;
    FileChunks m_keptFileChunks;
};

} // namespace Geometry
} // namespace Vreo
