#pragma once

#include "geometry/brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/point.h"
#include "platform/solvend/solvend.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Math {
struct AxisDescriptor;
struct Plane;
}
namespace Geometry {
class Geometry;
class GeometryObject;
}
namespace History {
class HistorySet;
}
namespace Brackets {

// The angle in degrees, minus 90, at which the pick ray through mouse (view
// coordinates, carried back by the inverse of view) meets the plane through
// centre spanned by dir1 and dir2, measured from -dir1 and turning towards dir2.
// The ring drags of brackets, attachments and motion appliances use it.
float ComputeDragAngle(const Math::Matrix* view, Math::Point centre, Math::Point dir1, Math::Point dir2,
                       Math::Point mouse);

// The depth of the screen segment a-b (view coordinates) at the foot of the
// mouse point on it: where a handle drawn along the segment lies under the
// mouse, which the handle picks compare with the surface there.
float DepthUnderMouse(const Math::Point& a, const Math::Point& b, const Math::Point& mouse);

// The appliance frame from the placement points P0..P3: origin (P0 + P2) / 2,
// Y from P2 towards P1, Z from P3 towards P1, X = Y x Z.
inline Math::Matrix FrameOfPlacementPoints(const BracketSettings& s)
{
    const Math::Point& p0 = s.placementPoints[0].point;
    const Math::Point& p1 = s.placementPoints[1].point;
    const Math::Point& p2 = s.placementPoints[2].point;
    const Math::Point& p3 = s.placementPoints[3].point;
    const Math::Point centre = (p0 + p2) * 0.5f;
    Math::Matrix rotation;
    rotation.SetRotationFromAxes(p1 - p2, p1 - p3);
    rotation.Invert();
    Math::Matrix frame;
    frame.Translate(centre.x, centre.y, centre.z);
    frame.Multiply(rotation);
    return frame;
}

// What the surface fitting keeps of its last run on the tooth mesh. A copy
// starts empty: the faces and cut points belong to the tooth it was built on.
struct BracketSurfaceCache
{
    BracketSurfaceCache() = default;
    BracketSurfaceCache(const BracketSurfaceCache&) {}
    BracketSurfaceCache& operator=(const BracketSurfaceCache&) { return *this; }
    void Clear()
    {
        candidateFaces.clear();
        candidateRank.clear();
        cutPoints.clear();
        cutCache.clear();
        profile.clear();
    }

    // Tooth faces near the site that face the bracket side (the ray tests visit only these).
    std::vector<uint32_t> candidateFaces;
    // Per tooth face its first place in candidateFaces plus one, 0 for the
    // others (as many as the tooth had faces when the list was made).
    std::vector<uint32_t> candidateRank;
    void RankCandidates(uint32_t faceCount);
    // Where mesh edges cross the cutting plane, one per edge (keyed by its vertex pair).
    std::vector<Math::Point> cutPoints;
    std::map<std::pair<uint32_t, uint32_t>, int32_t> cutCache;
    // Per tooth vertex its side tests of the last profile (working room).
    std::vector<uint8_t> vertexFlags;
    // The surface profile: chained segments of cut point indices.
    std::vector<std::pair<int32_t, int32_t>> profile;
    Math::Point sectionEnds[2];
    int32_t edgeEnd = 0; // the edge point is sectionEnds[edgeEnd]
    // The profile segment that starts at the edge point, and whether the
    // walk from it runs towards the profile's end.
    size_t edgeSegment = 0;
    bool walkForward = true;
    bool profileValid = false;
};

// One run of the surface fitting on a record and its caches, with the rules
// in which a bracket and a motion appliance differ.
struct SurfaceFit
{
    BracketSettings& settings;
    BracketSurfaceCache& surface;
    Math::Point& surfacePoint;
    float& distanceToEdge;
    float& profileLength;
    bool lingual = false;
    bool frontTooth = false;
    // The jaw the side ordering of the width points takes.
    bool upperJaw = true;
    // Faces farther than this many times the landmarks' reach from their
    // centre are skipped; 0 keeps every face.
    float siteRadius = 2.5f;
    // Motion appliance rules: the cutting plane always through tooth point 1,
    // the second section end nearest to tooth point 2, every face crossing the
    // cutting plane in the profile, the frame base always 30 above the surface.
    bool motion = false;

    // The profile builder (axis variant or not); see Bracket::PositionOnSurface.
    void Build(Geometry::GeometryObject* tooth, bool force, bool retry, bool axis);
    // The point of the current profile at the straight distance from its edge
    // point: surfacePoint, distanceToEdge and value 3 (the arc length, at least
    // 1; with secondValue also lab value 4). False, nothing changed, when no
    // segment after the edge point spans the distance.
    bool PlaceAtEdgeDistance(double distance, bool secondValue);
    // The points of the current profile from the edge point on, as the
    // builder walks it, each with its arc length (value 3) from there.
    void WalkFromEdge(std::vector<float>& arc, std::vector<Math::Point>& points) const;
};

// The nearest crossing of the line through origin along direction with a face
// of the object that the ray enters (normal into the material, along the ray):
// the signed distance (negative when origin lies behind that face) and the
// point. Keeps distance and hit when no face is nearer than |distance|, and
// with frontOnly when the nearest crossing lies behind origin (inside).
// Of equally near faces the first listed gives the hit. True when this
// object gave the hit. faces: the indices to test, one by one; null for
// all, through the object's face tree.
// A crossing lies on its face's box (within 1e-3 mm): rounding puts that
// of a grazing line off the face, and such a crossing is no hit.
bool CastRayOnFaces(const Geometry::GeometryObject* object, const std::vector<uint32_t>* faces,
                    const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                    bool frontOnly);
// The same, and face: the face that gave the hit.
bool CastRayOnFaces(const Geometry::GeometryObject* object, const std::vector<uint32_t>* faces,
                    const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                    bool frontOnly, uint32_t* face);
// The same answer for the surface's candidate faces, through the object's
// face tree when the candidate ranks were made for a mesh of its face count.
bool CastRayOnFaceList(const Geometry::GeometryObject* object, const BracketSurfaceCache& surface,
                       const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                       bool frontOnly, uint32_t* face = nullptr);

// The per-tooth bracket: its record and the working data that placing,
// editing and drawing it need. Kept by the model document per tooth index
// (and inside attachment objects). Defined with the document it notifies
// (geometry/bracket*.cpp).
class Bracket
{
public:
    // The seven distances UpdateMeasurements computes (measurementValues).
    enum Measurement : int {
        kEdgeToBracketPlane,
        kSurfacePointHeight,
        kCentreHeight,
        kCentreToEdge,
        kAxisCrossingHeight,
        kSurfacePointToEdge,
        kVerticalEdgeDistance,
        kMeasurementCount
    };

    Bracket() = default;
    // The tooth index and bracket number are toothIndex, the torque index torkIndex.
    Bracket(Geometry::Geometry* owner, int32_t toothIndex, int32_t torkIndex);
    // The caches start empty and the copy has no mesh object.
    Bracket(const Bracket& other);
    // Every field but the mesh object: the target drops its own.
    Bracket& operator=(const Bracket& other);
    ~Bracket();

    // ---- Plain getters ----
    int32_t GetLibraryId() const { return settings.libraryId; }
    int32_t GetBracketNr() const { return settings.bracketNr; }
    int32_t GetTorkIndex() const { return settings.torkIndex; }
    bool IsAccepted() const { return settings.accepted; }
    bool IsAfterMode() const { return settings.afterMode; }
    float GetOffset() const { return settings.offset; }
    float GetValueAroundAxial() const { return settings.valueAroundAxial; }
    float GetValueAroundSagittal() const { return settings.valueAroundSagittal; }
    bool GetShowXAxis() const { return settings.showXAxis; }
    bool GetShowYAxis() const { return settings.showYAxis; }
    bool GetShowZAxis() const { return settings.showZAxis; }
    bool IsAxisReady() const { return settings.IsAxisReady(); }
    Math::Point GetDerivedPoint(int i) const { return settings.GetDerivedPoint(i); }
    Math::Point GetToothPoint(int i) const { return settings.GetToothPoint(i); }
    Math::GeometryObjectPoint GetToothPointEntry(int i) const { return settings.GetToothPointEntry(i); }
    Math::Point GetReferencePoint(int i) const { return settings.GetReferencePoint(i); }
    Math::GeometryObjectPoint GetReferenceEntry(int i) const { return settings.GetReferenceEntry(i); }
    // The tooth points of the tooth (three for a front bracket number, four otherwise).
    bool HasToothPoints() const { return settings.HasToothPoints(IsFrontTooth()); }
    int ToothPointsNeeded() const { return BracketSettings::ToothPointsNeeded(IsFrontTooth()); }
    int ToothPointsPicked() const { return settings.ToothPointsPicked(IsFrontTooth()); }
    bool HasAllReferencePoints() const { return settings.HasAllReferencePoints(); }
    // The four reference points of the tooth, unset.
    void ClearReferencePoints()
    {
        for (int i = 0; i < 4; ++i) {
            settings.referenceEntries[i] = Math::GeometryObjectPoint();
            settings.referenceSet[i] = false;
        }
    }
    // Reference point i with points 0 and 1 ordered for the tooth's jaw.
    Math::Point GetJawReferencePoint(int i) const { return settings.GetJawReferencePoint(i, !IsLowerTooth()); }
    // The picked point goes to the next tooth point slot (front teeth 0, 1,
    // 2; posterior teeth 0, 2, 1, 3), the record first into set when given;
    // the last point of the tooth builds the tooth axis from them.
    void SetToothPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // Incisors and canines by the bracket number.
    bool IsFrontTooth() const
    {
        const int32_t position = settings.bracketNr % 8;
        return settings.bracketNr >= 0 && settings.bracketNr < 32 && position <= 2;
    }
    bool IsLowerTooth() const { return settings.toothIndex < 0 || settings.toothIndex > 15; }
    bool IsRightSideTooth() const
    {
        return (settings.toothIndex >= 0 && settings.toothIndex <= 7) ||
               (settings.toothIndex >= 24 && settings.toothIndex <= 31);
    }
    bool IsLowerBracketNr() const { return settings.bracketNr >= 16 && settings.bracketNr <= 31; }
    bool IsUsed() const { return settings.used; }
    bool IsUsedAndFitted() const { return settings.used && settings.fitted; }
    bool IsPlaced() const { return settings.placed; }
    // The stored lingual flag, else the bracket library's answer for the
    // library id, bracket number and torque index.
    bool IsLingual() const
    {
        return storedLingual ||
               Platform::Solvend::IsLingual(settings.libraryId, settings.bracketNr, settings.torkIndex);
    }

    // ---- Frames ----
    // The bracket's placement frame: bracket coordinates into tooth coordinates.
    Math::Matrix GetBracketFrameMatrix() const { return FrameOfPlacementPoints(settings); }
    // The tooth's own frame (model coordinates into it), its points moved by xform first.
    Math::Matrix GetToothFrameMatrix(const Math::Matrix& xform) const;
    // The tooth frame the set-up targets multiply last; the identity without an axis.
    Math::Matrix GetSetupMatrix(bool reduced, float s1, float s2) const;

    // ---- Library and mesh ----
    std::string GetCatalogNr() const;
    std::string GetCatalogNrAdditonalInfo() const;
    float GetDistansToEdge() const;
    // A new mesh object of the library bracket, its vertices moved by matrix;
    // null without library geometry or with a face index out of range. The caller owns it.
    Geometry::GeometryObject* BuildMesh(const Math::Matrix& matrix) const;
    // The mesh object kept for drawing (built on demand) and its release.
    Geometry::GeometryObject* GetMeshObject();
    void ReleaseMeshObject();
    // The seven distances of measurementValues.
    void UpdateMeasurements();

    // ---- Drawing (geometry/geometry_brackets_draw.cpp; GUI thread, a view's context current) ----

    // The landmarks while the tooth is measured, the library bracket in its
    // frame coloured by its state and, with handles, the profile, the move
    // handles, the rings, a running angulation drag's sector and the markers.
    // modelMatrix: the tooth object's 16 doubles. The measurement kind draws nothing.
    void Draw(Geometry::GeometryObject* tooth, const double* modelMatrix, bool handles, int measurementKind);
    // The tooth axis (the derived points moved by matrix), also seen through the tooth.
    void DrawToothAxis(const Math::Matrix& matrix) const;
    // The pick ray through (x, y) against the bracket's mesh (built on demand in
    // the bracket frame); false without all four reference points.
    bool HitTest(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                 Math::GeometryObjectPoint& hit, const std::function<bool(uint32_t, const Math::Point&)>& filter);
    // The three named axes of the bracket handles (program-wide, built on first use).
    static const Math::AxisDescriptor& GetNamedAxisAxial();
    static const Math::AxisDescriptor& GetNamedAxisCoronal();
    static const Math::AxisDescriptor& GetNamedAxisSagittal();
    // The handle under mouse (matrix projects model points into the view):
    // its code, also into pickedHandle, and its depth; 0 when none.
    int32_t PickHandle(const Math::Matrix& matrix, const Math::Point& mouse, float& depth);

    // Handles of a drag (pickedHandle).
    enum Handle : int32_t {
        kCrossArrow = 1,     // X handle: the mesio-distal position
        kLongArrow = 4,      // Y handle: the distance along the surface profile
        kAxialRing = 8,      // after-mode turn about the axial axis
        kAngulationRing = 16,
        kSagittalRing = 32,  // after-mode turn about the sagittal axis
    };

    // One mouse move of a handle drag over the tooth: view maps the tooth's
    // coordinates to those of the two mouse points; firstEvent records the
    // drag's one undo step (the record before the move) and starts the ring
    // angles. Only for a used, unaccepted bracket with all four reference
    // points. attachment: the record is an attachment's, whose model document
    // records the object and fits it after the move; nothing is recorded here.
    // Defined with the model document it notifies (geometry/geometry_brackets_move.cpp).
    void MoveOnTooth(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& start,
                     const Math::Point& end, bool firstEvent, bool attachment);
    // The angle of the point under mouse around the angulation ring (frame
    // point 1, directions 5 x unit(F1 - F3) and 5 x unit(F0 - F1)).
    float GetAngulationRingAngle(const Math::Matrix& view, const Math::Point& mouse) const;
    // The point of the current profile at this arc length from the edge
    // point (the handle centre without a profile).
    Math::Point ProfilePointAt(float arcLength);
    // The arc length of the long-arrow drag's bracket centre that lies along
    // the held arrow's line as far as the pointer went (view: as in MoveOnTooth).
    float ArcLengthUnder(const Math::Matrix& view, float along);

    // ---- Surface fitting (geometry/geometry_brackets_surface.cpp) ----

    // Cut the tooth mesh (tooth coordinates) with the plane through the tooth,
    // chain the cut into the surface profile and put the handle points at the
    // profile distance (value 3) from the edge point and the placement points
    // above them. The axis variant needs the derived tooth axis; the other
    // only the four reference points. Cached: rebuilt when forced.
    void PositionOnSurface(Geometry::GeometryObject* tooth, bool force);
    void PositionOnSurfaceWithoutAxis(Geometry::GeometryObject* tooth, bool force, bool retry);
    // The nearest crossing of the line through origin along direction with a
    // candidate face that the ray enters: the signed distance (negative when
    // origin lies behind that face, inside the tooth) and the point. False
    // (distance 10000) when none, and with frontOnly when the nearest lies behind origin.
    bool CastRayOnTooth(const Geometry::GeometryObject* tooth, const Math::Point& origin,
                        const Math::Point& direction, Math::Point& hit, float& distance, bool frontOnly) const;

    // ---- Tooth and reference points (geometry/geometry_brackets_points.cpp) ----

    // Reference points 0 and 1 alternately (referenceSlot 0, 1, 0, ...).
    void AddReferencePoint(const Math::GeometryObjectPoint& entry);
    // The same with the object's type code as the tag, the record as it was
    // into pSet (when given) first.
    void AddReferencePoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet);
    // Swaps reference points 0 and 1 with their flags.
    void SwapReferencePoints() { settings.SwapFirstReferencePoints(); }
    // With a ready axis the axis again from the lab points; false otherwise.
    bool UpdateDerivedPoints() { return settings.IsAxisReady() && settings.ComputeAxisFromLabPoints(); }

    // ---- Undo of the record and the recorded setters (geometry/geometry_brackets_record.cpp) ----

    // A snapshot of the record into set (nothing without one).
    void SaveUndoState(History::HistorySet* set);
    // The library id of the record, which also becomes the program-wide
    // last-used library id.
    void SetLibraryId(int32_t id);
    // The last library id set on any record; at first the first bracket library's.
    static int32_t GetLastLibraryId();
    // A record without a library takes the last-used one with torque 0
    // (snapshot into set when given); no notification.
    void UseLastLibraryIfUnset(History::HistorySet* set);
    // The used flag with a snapshot into set, or into a set of its own; with
    // notify the set becomes one undo step first and the owner is notified.
    void SetUsed(bool used, History::HistorySet* set, bool notify);
    // The angulation of the current mode to 0 / the mesio-distal position
    // to the centre; neither recorded nor notified.
    void ResetAngulation();
    void CentreParam2();
    // The distance to the previous bracket (-1: automatic), one undo step
    // when record; with refresh the owner places the teeth on the wires again.
    void SetDistanceToPrevious(float distance, bool record, bool refresh);
    // The same without undo or notification (the teeth-on-wires placing).
    void SetDistanceToPreviousValue(float distance) { settings.distanceToPrevious = distance; }
    // Accepted hides the axes (and in after-mode the two rings); one undo step.
    void SetAccepted(bool accepted);
    // The axis display flags, each one undo step.
    void SetShowXAxis(bool show);
    void SetShowYAxis(bool show);
    void SetShowZAxis(bool show);
    // Normal-mode angulation, the mesio-distal position (0.01..0.99) and the
    // profile distance (1 or more), each re-placing the bracket; recorded as
    // one undo step (with the tooth, to place again) when record.
    void SetAngulation(Geometry::GeometryObject* tooth, float angle, bool record);
    void SetParam2(Geometry::GeometryObject* tooth, float fraction, bool record);
    void SetParam3(Geometry::GeometryObject* tooth, float value, bool record);
    // Torque and bracket number: unaccepted, the axes shown (a new bracket
    // number also takes torque 0), placed again; one undo step when record.
    void SetTork(int32_t torqueIndex, Geometry::GeometryObject* tooth, bool record);
    void SetBracketNr(int32_t bracketNumber, Geometry::GeometryObject* tooth, bool record);
    // The library (also the last-used one), the nearest bracket number it
    // offers, torque 0, unaccepted, the axes shown; the mesh released. Recorded
    // when record (into set, else as its own step); without a set placed again
    // and notified.
    void SetLibrary(int32_t libraryId, Geometry::GeometryObject* tooth, bool record, History::HistorySet* set);
    // The library's bracket numbers (third molars never asked) into availableBracketNrs.
    void CollectAvailableBracketNrs(int32_t libraryId);
    // Into or out of after-mode (entering stores the torqued frame), one undo step; placed when tooth is given.
    void SetAfterMode(bool afterMode, Geometry::GeometryObject* tooth);
    // The in/out offset with the after-mode check; the old value back when
    // the check fails and keep is clear. One undo step when record and the check passes.
    void SetOffset(Geometry::GeometryObject* tooth, float value, bool keep, bool record);
    // After-mode rotations (wrapped, clamped), checked; the old value back
    // when the check fails and keep is clear. Not recorded.
    void SetValueAroundAxial(float value, Geometry::GeometryObject* tooth, bool keep);
    void SetValueAroundSagittal(float value, Geometry::GeometryObject* tooth, bool keep);
    // Back to the library's position (normal mode) or the stored frame (after-mode), one undo step.
    void Reset(Geometry::GeometryObject* tooth);
    // The end of a handle drag: pending ring values confirmed, the full placement run.
    void FinishMove(Geometry::GeometryObject* tooth);

    // ---- Placement (geometry/geometry_brackets_placement.cpp) ----

    // The surface fitting, the push onto the tooth along the frame normal and
    // the two rockings onto the library's critical points, or in after-mode
    // the frame rebuilt from the stored one. fitted tells whether it finished.
    void Place(Geometry::GeometryObject* tooth, bool translateOnly = false, bool unused = false);
    // The bracket fitted at distance from the edge and placed (all four
    // reference points and a tooth needed); one re-placing undo step when record.
    void PlaceAtDistance(Geometry::GeometryObject* tooth, double distance, bool record, History::HistorySet* set,
                         bool flag);
    // The fitting at distance from the edge: out of after-mode, the axes shown.
    void PlaceOnSurface(Geometry::GeometryObject* tooth, double distance, bool record, History::HistorySet* set);
    // The after-mode frame from the stored one; true when no critical point
    // comes closer than 0.01 to the tooth.
    bool PlaceInAfterMode(Geometry::GeometryObject* tooth);
    // The library torque (degrees), negated for a lingual bracket.
    float GetSignedTorque() const;

    BracketSettings settings;
    // The handle the current drag moves (Handle), set by the handle picking.
    int32_t pickedHandle = 0;
    // Upper bound of the profile distance (value 3) during a long-arrow drag.
    float profileLength = 0.0f;
    // A full placement is due when the drag ends.
    bool pendingPlacement = false;
    // Ring drags: start, current and accumulated angle (degrees).
    float angulationRing[3] = {0.0f, 0.0f, 0.0f};
    float axialRing[3] = {0.0f, 0.0f, 0.0f};
    float sagittalRing[3] = {0.0f, 0.0f, 0.0f};
    // The frame points as shown at the start of an angulation-ring drag.
    Math::Point frameCopy[4];
    Math::Point dragPoint; // the sagittal ring's first mouse point
    // An arrow drag as it began: the press and the handle centre on the
    // screen (z 0), the arrow's unit screen direction and the value it moves
    // (value 2 or 3); the pointer's way along that direction so far; for the
    // cross arrow how far along it the centre goes per unit of value 2, for
    // the long arrow the step from the profile to the centre.
    struct ArrowDrag
    {
        bool active = false;
        Math::Point press, centre, line, offset;
        float value = 0.0f;
        float along = 0.0f;
        float perUnit = 0.0f;
    };
    ArrowDrag arrowDrag;
    bool pendingQuick = false;
    bool pendingAxial = false;
    bool pendingSagittal = false;
    // The surface fitting's result: the bracket point on the profile and its
    // straight distance from the edge point.
    Math::Point surfacePoint;
    float distanceToEdge = 0.0f;
    BracketSurfaceCache surface;
    // An attachment whose record has this set no longer follows its tooth's bracket frame.
    bool independent = false;
    bool storedLingual = false;
    // The tooth point slot the next picked point goes to.
    int32_t toothPointCounter = 0;
    // The reference slot (0 or 1) the next AddReferencePoint fills.
    int32_t referenceSlot = 0;
    float measurementValues[kMeasurementCount] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // The bracket numbers the library offers (CollectAvailableBracketNrs).
    std::vector<int32_t> availableBracketNrs;
    // The document that keeps the record (not owned); its undo commands
    // mute and refresh it.
    Geometry::Geometry* owner = nullptr;

private:
    SurfaceFit Fit();
    // The bracket's own mesh object (owned), built on demand.
    Geometry::GeometryObject* meshObject = nullptr;
};

} // namespace Brackets
} // namespace Vreo
