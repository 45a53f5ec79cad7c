#pragma once

#include "brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/point.h"
#include "platform/solvend/solvend.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Math {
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
        cutPoints.clear();
        cutCache.clear();
        profile.clear();
    }

    // Tooth faces near the site that face the bracket side (the ray tests visit only these).
    std::vector<uint32_t> candidateFaces;
    // Where mesh edges cross the cutting plane, one per edge (keyed by its vertex pair).
    std::vector<Math::Point> cutPoints;
    std::map<std::pair<uint32_t, uint32_t>, int32_t> cutCache;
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
};

// The nearest crossing of the line through origin along direction with a face
// of the object that faces the ray (faces: the indices to test, null for all):
// the signed distance (negative when origin lies behind that face) and the
// point. Keeps distance and hit when no face is nearer than |distance|, and
// with frontOnly when the nearest crossing lies behind origin (inside).
// True when this object gave the hit.
bool CastRayOnFaces(const Geometry::GeometryObject* object, const std::vector<uint32_t>* faces,
                    const Math::Point& origin, const Math::Point& direction, Math::Point& hit, float& distance,
                    bool frontOnly);

// The per-tooth bracket record of a model, as far as the mesh objects and
// the indirect matrix read it. The placement, the library queries and the
// undo of the record come with the bracket code.
class Bracket
{
public:
    Bracket() = default;

    bool IsAxisReady() const { return settings.IsAxisReady(); }
    // The handle code under the cursor and its depth, 0 none. No hit until
    // the bracket's mesh is built from its library.
    int32_t HitTest(const Math::Matrix& /*matrix*/, const Math::Point& /*cursor*/, float& /*distance*/) const
    {
        return 0;
    }
    // i is 0 or 1 / 0 to 3 / 0 or 1; object coordinates of the tooth.
    Math::Point GetDerivedPoint(int i) const { return settings.derivedPoints[i]; }
    Math::Point GetToothPoint(int i) const { return settings.toothPoints[i]; }
    Math::Point GetReferencePoint(int i) const { return settings.referencePoints[i]; }
    // Both reference points of the tooth are set.
    bool HasToothPoints() const { return settings.referencePointSet[0] && settings.referencePointSet[1]; }
    // All four reference points of the tooth are set.
    bool HasAllReferencePoints() const
    {
        return settings.referencePointSet[0] && settings.referencePointSet[1] && settings.referencePointSet[2] &&
               settings.referencePointSet[3];
    }
    // The four reference points of the tooth, unset.
    void ClearReferencePoints()
    {
        for (int i = 0; i < 4; ++i) {
            settings.referencePoints[i] = Math::Point();
            settings.referencePointTags[i][0] = settings.referencePointTags[i][1] = 0;
            settings.referencePointSet[i] = false;
        }
    }
    // Reference point i (0..3; the zero point otherwise) with points 0 and 1
    // ordered for the tooth's jaw across the plane through points 2 and 3
    // that holds the Z direction (geometry/bracketpoints.cpp).
    Math::Point GetJawReferencePoint(int i) const;
    // The picked point goes to the next tooth point slot (front teeth 0, 1,
    // 2; posterior teeth 0, 2, 1, 3), the record first into set when given;
    // the last point of the tooth builds the tooth axis from them
    // (geometry/bracketpoints.cpp).
    void SetToothPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    // The tooth axis from tooth points 0, 1, 2 (front) or all four
    // (posterior); false, the axis flag cleared, when one is missing.
    bool BuildAxisFromThreeToothPoints();
    bool BuildAxisFromFourToothPoints();
    // Incisors and canines by the bracket number.
    bool IsFrontTooth() const
    {
        const int32_t position = settings.bracketNumber % 8;
        return settings.bracketNumber >= 0 && settings.bracketNumber < 32 && position <= 2;
    }
    bool IsLowerTooth() const { return settings.toothIndex < 0 || settings.toothIndex > 15; }
    bool IsUsed() const { return settings.used; }
    bool IsUsedAndFitted() const { return settings.used && settings.fitted; }
    bool IsPlaced() const { return settings.placed; }
    // The stored lingual flag, else the bracket library's answer for the
    // library id, bracket number and torque index.
    bool IsLingual() const
    {
        return storedLingual ||
               Platform::Solvend::IsLingual(settings.libraryId, settings.bracketNumber, settings.torqueIndex);
    }
    // The bracket's placement frame: bracket coordinates into tooth coordinates.
    Math::Matrix GetBracketFrameMatrix() const { return FrameOfPlacementPoints(settings); }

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
    // Defined with the model document it notifies (geometry/bracketmove.cpp).
    void MoveOnTooth(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& start,
                     const Math::Point& end, bool firstEvent, bool attachment);
    // The angle of the point under mouse around the angulation ring (frame
    // point 1, directions 5 x unit(F1 - F3) and 5 x unit(F0 - F1)).
    float GetAngulationRingAngle(const Math::Matrix& view, const Math::Point& mouse) const;

    // ---- Surface fitting (geometry/bracketsurface.cpp) ----

    // Cut the tooth mesh (tooth coordinates) with the plane through the tooth,
    // chain the cut into the surface profile and put the handle points at the
    // profile distance (value 3) from the edge point and the placement points
    // above them. The axis variant needs the derived tooth axis; the other
    // only the four reference points. Cached: rebuilt when forced.
    void PositionOnSurface(Geometry::GeometryObject* tooth, bool force);
    void PositionOnSurfaceWithoutAxis(Geometry::GeometryObject* tooth, bool force, bool retry);
    // The nearest crossing of the line through origin along direction with a
    // candidate face that faces the ray: the signed distance (negative when
    // origin lies behind that face, inside the tooth) and the point. False
    // (distance 10000) when none, and with frontOnly when the nearest lies behind origin.
    bool CastRayOnTooth(const Geometry::GeometryObject* tooth, const Math::Point& origin,
                        const Math::Point& direction, Math::Point& hit, float& distance, bool frontOnly) const;

    // ---- Tooth and reference points (geometry/bracketpoints.cpp) ----

    // Reference points 0 and 1, alternately (referenceSlot), the record as it
    // was into pSet (when given) first; tag: the type code of the object the
    // point lies on.
    void AddReferencePoint(const Math::Point& point, int32_t tag, History::HistorySet* pSet);

    // ---- Undo of the record and the recorded setters (geometry/bracketrecord.cpp) ----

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
    // Places the bracket on the tooth; the placement comes with the bracket
    // placement code and does nothing until then.
    void Place(Geometry::GeometryObject* tooth, bool translateOnly);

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
    // The reference slot (0 or 1) the next AddReferencePoint fills.
    int32_t referenceSlot = 0;
    // The document that keeps the record (not owned); its undo commands
    // mute and refresh it.
    Geometry::Geometry* owner = nullptr;

private:
    SurfaceFit Fit();
};

} // namespace Brackets
} // namespace Vreo
