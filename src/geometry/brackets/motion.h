#pragma once

#include "geometry/brackets/bracket.h"
#include "geometry/brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
}
namespace History {
class HistorySet;
}
namespace Brackets {

// Whether the tooth is a first molar (5, 13, 21, 29), the teeth a motion
// appliance is bonded to.
inline bool IsFirstMolar(int32_t toothIndex)
{
    return toothIndex == 5 || toothIndex == 13 || toothIndex == 21 || toothIndex == 29;
}

// The motion appliance of one first molar: a head bonded to the molar and an
// arm reaching forward to the canine of the quadrant. Shape, critical points
// and catalogue texts come from the motion library (Kinvale), selected by
// library id, length (settings.bracketNr), variant and the two side flags.
// Kept per tooth index by its model document, which deletes it. A handle drag
// is one undo step; no other operation records undo history. Defined with the
// document it notifies (geometry/motion*.cpp).
class Motion
{
public:
    // Handles (pickedHandle).
    enum Handle : int32_t {
        kXArrow = 1,
        kYArrow = 4,
        kAxialRing = 8,
        kAngulationRing = 16,
        kSagittalRing = 32,
        kArmRing = 64,
    };

    // Library 0, length 0, variant 0, upper right, arm angle 30, tilt 0.
    Motion(Geometry::Geometry* owner, int32_t toothIndex, int32_t torqueWord);
    ~Motion();
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    // ---- Library data ----
    const char* GetCatalogNr() const;
    const char* GetCatalogNrAdditonalInfo() const;
    // A new mesh of the head, its vertices carried by m; null without one.
    Geometry::GeometryObject* CreateHeadMesh(const Math::Matrix& m) const;

    // ---- Tests ----
    bool IsUsed() const { return settings.used; }
    bool HasAllReferencePoints() const
    {
        return settings.referenceSet[0] && settings.referenceSet[1] && settings.referenceSet[2] &&
               settings.referenceSet[3];
    }
    bool IsLowerJaw() const { return settings.toothIndex < 0 || settings.toothIndex > 15; }
    bool IsRightSide() const
    {
        const int32_t t = settings.toothIndex;
        return (t >= 0 && t <= 7) || (t >= 24 && t <= 31);
    }
    bool IsXAxisVisible() const { return settings.showXAxis; }
    bool IsYAxisVisible() const { return settings.showYAxis; }
    bool IsZAxisVisible() const { return settings.showZAxis; }
    bool IsFitted() const { return settings.fitted; }
    bool IsGluePending() const { return gluePending; }
    bool IsCanineAngulationRequested() const { return canineAngulationRequest; }

    // ---- Setters (the owner is notified; nothing is recorded) ----
    void SetXAxisVisible(bool visible);
    void SetYAxisVisible(bool visible);
    void SetZAxisVisible(bool visible);
    // With record the (empty) set goes to the history, which drops it.
    void SetUsed(bool used, History::HistorySet* pSet, bool record);
    // Hides the three axes and the arm ring of an accepted appliance.
    void SetAccepted(bool accepted);
    // Back to the centre, angulation 0, placed again 2.5 from the edge.
    void Reset(Geometry::GeometryObject* tooth);
    // Glued again after each.
    void SetAngulation(Geometry::GeometryObject* tooth, float angle, bool record);
    void SetLength(int32_t length, Geometry::GeometryObject* tooth);
    // The step of the library-to-all job: selectors, used, placed 2.5 (upper)
    // or 3.5 (lower) from the edge with the canine angulation.
    void ApplyLibrary(int32_t toothIndex, int32_t libraryId, int32_t length, int32_t type, bool right, bool upper,
                      Geometry::GeometryObject* tooth);
    // The next complete glue first takes the angulation from the canine's bracket.
    void RequestCanineAngulation();
    // The molar's measured points (reference, tooth and axis points) from its
    // bracket record, which holds the tooth measurements.
    void TakeToothMeasurements(const BracketSettings& molar);

    // ---- Placement ----
    // The profile at the straight distance from its edge point, then a full
    // glue; record and pSet are not used.
    void Place(Geometry::GeometryObject* tooth, double distance, bool record, History::HistorySet* pSet,
               bool glueFlag);
    // Pushes the head onto the tooth by its critical points (the arm keeps its
    // angle); unless keepOrientation also turns it to sit best, takes the
    // canine angulation when asked and lays the arm against the jaw. fitted
    // tells whether it completed.
    void GlueBracket(Geometry::GeometryObject* tooth, bool keepOrientation, bool flag);
    void PositionOnSurface(Geometry::GeometryObject* tooth, bool force);
    void PositionOnSurfaceWithoutAxis(Geometry::GeometryObject* tooth, bool force, bool retry);
    // Over the faces of the last profile run / every object of the jaw.
    bool CastRay(const Geometry::GeometryObject* tooth, const Math::Point& origin, const Math::Point& direction,
                 Math::Point& hit, float& distance, bool frontOnly) const;
    bool CastRayOnJaw(const Geometry::GeometryObject* tooth, const Math::Point& origin, const Math::Point& direction,
                      Math::Point& hit, float& distance, bool frontOnly) const;
    // The head frame: appliance coordinates into the tooth's.
    Math::Matrix GetHeadMatrix() const;

    // ---- Handles and dragging ----
    // The first visible handle under picked (order 4, 1, 16, 32, 8, 64), or 0;
    // kept in pickedHandle; depth gets the handle's view depth.
    int32_t HitTestHandles(const Math::Matrix& view, const Math::Point& picked, float& depth);
    // One mouse move of the picked handle; first for the first move after the
    // press, which records the appliance as it was.
    void Drag(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& pressPoint,
              const Math::Point& currentPoint, bool first);
    // The release: a full glue when a drag moved; an arrow's moves leave
    // the head seated where the pointer took it along the arrow.
    void FinishDrag(Geometry::GeometryObject* tooth);
    // The centre of the head's box on the tooth (tooth coordinates).
    Math::Point GetHeadCentre() const;
    // ---- Drawing (geometry/geometry_brackets_motiondraw.cpp) ----
    // Under the tooth's drawing matrix (column-major): head and arm by the
    // library when fitted; with overlay the profile, handles, rings, points,
    // drag feedback and marker spheres. Nothing unless used with all four
    // reference points and a tooth.
    void Draw(Geometry::GeometryObject* tooth, const double* matrix, bool overlay);

    // The pick on the head mesh (made for the pick only).
    bool HitTestHead(float x, float y, const Math::Matrix& view, float& bestDistance, Math::GeometryObjectPoint& hit);

    BracketSettings settings;
    // The variant, passed third to every library call.
    int32_t motionType = 0;
    // Stored as bytes: passed fourth and fifth to every library call.
    uint8_t rightSide = 1;
    uint8_t upperJaw = 1;
    // Arm rotation about the head's Z axis and tilt about its X axis, degrees.
    float armAngle = 30.0f;
    float armTilt = 0.0f;

    Geometry::Geometry* owner = nullptr; // not owned
    int32_t pickedHandle = 0;
    // The frame points at the first move of an angulation- or arm-ring drag.
    Math::Point dragStartPoints[4];
    // Fitting caches of the last profile run.
    BracketSurfaceCache surface;
    float distanceToEdge = 0.0f;
    Math::Point surfacePoint;
    float profileLength = 0.0f;
    Math::Point handleHitPoint;
    bool axialDragged = false;
    bool sagittalDragged = false;
    // Start, current and applied angle: angulation and arm ring, axial ring, sagittal ring.
    float ringAngles[3] = {0.0f, 0.0f, 0.0f};
    float axialAngles[3] = {0.0f, 0.0f, 0.0f};
    float sagittalAngles[3] = {0.0f, 0.0f, 0.0f};
    bool dragging = false;
    // Set by an arrow drag until its release: the full glue keeps the arm's
    // angle where the arm does not enter the jaw.
    bool keepArmAngle = false;

private:
    // An arrow drag as it began: the view, the arrow's unit screen direction
    // and the head centre on the screen (z 0), the head centre in head
    // coordinates; the pointer's way along the arrow so far and the head's
    // screen way per unit of the value the arrow moves (value 2 or 3).
    struct ArrowDrag
    {
        bool active = false;
        Math::Matrix view;
        Math::Point line, start, centre;
        float along = 0.0f;
        float perUnit = 0.0f;
        float tolerance = 0.0f;
    };
    // The first move of an arrow: false when the arrow is seen end on or
    // its value does not move the head.
    bool StartArrowDrag(Geometry::GeometryObject* tooth, const Math::Matrix& view);
    // The head centre's screen way along the held arrow from where it began.
    float HeadWay() const;
    // The value of the held arrow (value 2 or 3) glued at value; with full
    // the complete glue, else the quick one. Returns the head's way.
    float GlueAt(Geometry::GeometryObject* tooth, float value, bool full);
    // Moves the held arrow's value, the head seated fully at each, until the
    // head lies as far along the arrow as the pointer went, or as near as the
    // value's range lets it.
    void FollowPointer(Geometry::GeometryObject* tooth);
    // After an arrow move's seating glue: the head slid along the arrow (at
    // most a millimetre) to where the pointer is.
    void SlideHeadToPointer();

    ArrowDrag arrowDrag;
    SurfaceFit Fit(bool axis);
    void DestroyHeadMesh();
    // The selectors of the library calls.
    int Lib() const { return settings.libraryId; }
    int Len() const { return settings.bracketNr; }
    void Notify(bool modified, bool objects, bool components) const;

    Geometry::GeometryObject* headMesh = nullptr; // owned, only during a pick
    bool gluePending = false;
    bool canineAngulationRequest = false;
};

} // namespace Brackets
} // namespace Vreo
