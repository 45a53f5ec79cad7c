// Bracket: construction and copying, the frames, the library mesh and texts,
// the measurement values and the handle picking.
#include "geometry/brackets/bracket.h"

#include "geometry/objects/geometryobject.h"
#include "math/plane.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/log.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Brackets {

namespace {

// The plane through the projected arrow ends and the second end + z; the
// mouse hits when it lies within tolerance of it and no farther from either
// end than the ends are apart.
bool HitsLine(const Math::Point& a, const Math::Point& b, const Math::Point& mouse, double tolerance)
{
    Math::Plane plane;
    // The third point lifts the second one along z, so the plane stands upright over the projected
    // line and the distance to it depends on x and y alone.
    plane.SetFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
    // Ends that project onto one spot span no upright plane, so a line seen end on is not hit.
    if (a.x == b.x && a.y == b.y)
        return false;
    if (plane.GetDistance(mouse) > tolerance)
        return false;
    // The mouse and the second end take the first end's z, so the lengths below compare x and y
    // only.
    const Math::Point flat(mouse.x, mouse.y, a.z);
    const Math::Point fa(a.x, a.y, a.z);
    const Math::Point fb(b.x, b.y, a.z);
    const float span = (fb - fa).Length();
    // Both limits are needed to cut the endless plane down to the line. With ends at x = 0 and x =
    // 4, a mouse on the line at x = 4.1 is 4.1 away from the first end, more than the span of 4,
    // and misses.
    return (flat - fa).Length() <= span && (flat - fb).Length() <= span;
}

// A ring of radius 5 about centre spanned by l and o (unit), tested in
// 10-degree chords; the depth of the hit chord where the mouse lies.
bool HitsRing(const Math::Matrix& matrix, const Math::Point& centre, const Math::Point& l, const Math::Point& o,
              const Math::Point& mouse, float& depth)
{
    const double toRadians = 3.14159265358979323846 / 180.0;
    // This is the point at 0 degrees, where only o counts. The loop goes on from 10 to 360
    // degrees, so its 36th chord closes the ring.
    Math::Point previous = (centre + o * 5.0f).Transform(matrix);
    for (int degrees = 10; degrees <= 360; degrees += 10) {
        const double t = degrees * toRadians;
        const Math::Point p =
            (centre + l * (5.0f * static_cast<float>(std::sin(t))) + o * (5.0f * static_cast<float>(std::cos(t))))
                .Transform(matrix);
        // The first chord hit in turning order wins. Where two parts of the ring overlap under the
        // mouse, the depth is that of the earlier chord, not of the nearer one.
        if (HitsLine(previous, p, mouse, 0.02)) {
            depth = DepthUnderMouse(previous, p, mouse);
            return true;
        }
        previous = p;
    }
    return false;
}

// The order of the three points decides which way the normal looks. PickHandle passes f3, f1, f0,
// the same order NormalOf uses for the placement.
Math::Point PlaneNormalOf(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane plane;
    plane.SetFromPoints(a, b, c);
    return Math::Unit(plane.normal);
}

} // namespace

// The tooth index also serves as the first bracket number, until SetBracketNr or SetLibrary
// chooses another. The owner is only pointed at, not owned.
Bracket::Bracket(Geometry::Geometry* owner_, int32_t toothIndex, int32_t torkIndex) : owner(owner_)
{
    settings.toothIndex = toothIndex;
    settings.bracketNr = toothIndex;
    settings.torkIndex = torkIndex;
}

// A copy starts with no picked handle and with storedLingual off. Measurement values, the list of
// available numbers and the mesh are not taken over, so the two brackets do not share a mesh that
// both would delete.
Bracket::Bracket(const Bracket& other)
    : settings(other.settings), pickedHandle(0), profileLength(other.profileLength),
      pendingPlacement(other.pendingPlacement), dragPoint(other.dragPoint), pendingQuick(other.pendingQuick),
      pendingAxial(other.pendingAxial), pendingSagittal(other.pendingSagittal), surfacePoint(other.surfacePoint),
      distanceToEdge(other.distanceToEdge), independent(other.independent), storedLingual(false),
      toothPointCounter(other.toothPointCounter), referenceSlot(other.referenceSlot), owner(other.owner)
{
    for (int i = 0; i < 3; ++i) {
        angulationRing[i] = other.angulationRing[i];
        axialRing[i] = other.axialRing[i];
        sagittalRing[i] = other.sagittalRing[i];
    }
    for (int i = 0; i < 4; ++i)
        frameCopy[i] = other.frameCopy[i];
    // The fitting's ends stay; its faces and cut points belong to the tooth it was built on.
    surface.sectionEnds[0] = other.surface.sectionEnds[0];
    surface.sectionEnds[1] = other.surface.sectionEnds[1];
    // edgeEnd has to travel with the section ends, because UpdateMeasurements uses it to choose
    // between them.
    surface.edgeEnd = other.surface.edgeEnd;
}

Bracket& Bracket::operator=(const Bracket& other)
{
    // Without this test, assigning a bracket to itself would throw away its mesh.
    if (this == &other)
        return *this;
    // The mesh was built from the settings about to be replaced. Once it is gone, the next
    // GetMeshObject builds one from the new settings.
    ReleaseMeshObject();
    settings = other.settings;
    pickedHandle = other.pickedHandle;
    profileLength = other.profileLength;
    pendingPlacement = other.pendingPlacement;
    for (int i = 0; i < 3; ++i) {
        angulationRing[i] = other.angulationRing[i];
        axialRing[i] = other.axialRing[i];
        sagittalRing[i] = other.sagittalRing[i];
    }
    for (int i = 0; i < 4; ++i)
        frameCopy[i] = other.frameCopy[i];
    dragPoint = other.dragPoint;
    pendingQuick = other.pendingQuick;
    pendingAxial = other.pendingAxial;
    pendingSagittal = other.pendingSagittal;
    surfacePoint = other.surfacePoint;
    distanceToEdge = other.distanceToEdge;
    // Unlike the copy constructor, assignment also takes the faces, cut points and profile of the
    // fitting.
    surface.candidateFaces = other.surface.candidateFaces;
    surface.candidateRank = other.surface.candidateRank;
    surface.cutPoints = other.surface.cutPoints;
    surface.cutCache = other.surface.cutCache;
    surface.profile = other.surface.profile;
    surface.sectionEnds[0] = other.surface.sectionEnds[0];
    surface.sectionEnds[1] = other.surface.sectionEnds[1];
    surface.edgeEnd = other.surface.edgeEnd;
    surface.edgeSegment = other.surface.edgeSegment;
    surface.walkForward = other.surface.walkForward;
    surface.profileValid = other.surface.profileValid;
    independent = other.independent;
    storedLingual = other.storedLingual;
    toothPointCounter = other.toothPointCounter;
    referenceSlot = other.referenceSlot;
    for (int i = 0; i < kMeasurementCount; ++i)
        measurementValues[i] = other.measurementValues[i];
    availableBracketNrs = other.availableBracketNrs;
    owner = other.owner;
    return *this;
}

Bracket::~Bracket()
{
    ReleaseMeshObject();
}

// Gives the matrix that takes transformed coordinates into the tooth's own frame. The origin is
// midway between the jaw reference points, and the axes are the line of the derived points and the
// normal to it and the reference line.
Math::Matrix Bracket::GetToothFrameMatrix(const Math::Matrix& xform) const
{
    const Math::Point origin = (GetJawReferencePoint(0) + GetJawReferencePoint(1)) * 0.5f;
    Math::Point a = settings.GetDerivedPoint(0) - settings.GetDerivedPoint(1);
    const Math::Point b = settings.GetReferencePoint(0) - settings.GetReferencePoint(1);
    const Math::Point c = Math::Unit(a.Cross(b));
    a = Math::Unit(a);
    const Math::Point o = origin.Transform(xform);
    // A direction is transformed as the difference of two transformed points, so the translation
    // in xform cancels: a shift by 5 moves both origin + c and origin by 5 and leaves c as it was.
    const Math::Point c2 = Math::Unit((origin + c).Transform(xform) - o);
    const Math::Point a2 = Math::Unit((origin + a).Transform(xform) - o);
    Math::Matrix frame;
    frame.SetRotationFromAxes(c2, a2);
    // The step added last acts on a point first, so o moves to zero before the rotation turns
    // about it.
    frame.Translate(-o.x, -o.y, -o.z);
    return frame;
}

// Without a ready axis there is no rotation and the origin keeps its default. s1 and s2 count only
// in the reduced form.
Math::Matrix Bracket::GetSetupMatrix(bool reduced, float s1, float s2) const
{
    Math::Matrix result;
    Math::Point origin;
    if (settings.IsAxisReady()) {
        const bool upper = !IsLowerTooth();
        const Math::Point d0 = settings.GetDerivedPoint(0);
        const Math::Point d1 = settings.GetDerivedPoint(1);
        // For a lower tooth both a and c are reversed, so their cross product n comes out the same
        // as for an upper one.
        Math::Point a = Math::Unit(upper ? d0 - d1 : d1 - d0);
        const Math::Point j0 = GetJawReferencePoint(0);
        const Math::Point j1 = GetJawReferencePoint(1);
        if (!reduced) {
            origin = IsFrontTooth() ? settings.GetToothPoint(1)
                                    : (settings.GetToothPoint(1) + settings.GetToothPoint(2)) * 0.5f;
        } else {
            const Math::Point b = Math::Unit(j1 - j0);
            // Each jaw point is pushed outwards by its own amount before halving. With j0 at 0, j1
            // at 8, s1 = 1 and s2 = 3, the middle is (-1 + 11) / 2 = 5 instead of 4.
            origin = ((j0 - b * s1) + (j1 + b * s2)) * 0.5f;
        }
        Math::Point c = Math::Unit(upper ? j1 - j0 : j0 - j1);
        // The tooth axis a and the jaw direction c need not be square to each other. The full form
        // keeps a as it is; the reduced form keeps c and replaces a with its part square to c,
        // since c x (a x c) = a - c (c . a) for unit c.
        const Math::Point n = a.Cross(c);
        if (!reduced)
            c = a.Cross(n);
        else
            a = c.Cross(n);
        Math::Matrix rotation;
        rotation.SetRotationFromAxes(n, a);
        result.Multiply(rotation);
    }
    result.Translate(-origin.x, -origin.y, -origin.z);
    return result;
}

std::string Bracket::GetCatalogNr() const
{
    // The leading :: is needed because this member hides the library call of the same name.
    return ::GetCatalogNr(settings.libraryId, settings.bracketNr, settings.torkIndex);
}

std::string Bracket::GetCatalogNrAdditonalInfo() const
{
    return ::GetCatalogNrAdditonalInfo(settings.libraryId, settings.bracketNr, settings.torkIndex);
}

// Reset hands this value to PlaceOnSurface as the distance to keep from the edge.
float Bracket::GetDistansToEdge() const
{
    return ::GetDistansToEdge(settings.libraryId, settings.bracketNr, settings.torkIndex);
}

// Returns a new mesh that belongs to the caller, or null when the library gives no faces or
// vertices, the arrays cannot be created or a face index is out of range.
Geometry::GeometryObject* Bracket::BuildMesh(const Math::Matrix& matrix) const
{
    const int lib = settings.libraryId;
    const int nr = settings.bracketNr;
    const int tork = settings.torkIndex;
    const int faceCount = ::GetNOBF(lib, nr, tork);
    const int vertexCount = ::GetNOBP(lib, nr, tork);
    if (faceCount <= 0 || vertexCount <= 0)
        return nullptr;
    auto* mesh = new Geometry::GeometryObject(nullptr, false);
    if (!mesh->CreateFaces(static_cast<uint32_t>(faceCount)) ||
        !mesh->CreateVertices(static_cast<uint32_t>(vertexCount))) {
        delete mesh;
        return nullptr;
    }
    for (int i = 0; i < vertexCount; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        ::GetBP(lib, nr, tork, i, &x, &y, &z);
        // Vertices are stored already transformed, so a finished mesh does not follow later
        // changes of the frame. It has to be released and built again for that.
        mesh->vertices[i].position = Math::Point(x, y, z).Transform(matrix);
    }
    for (int i = 0; i < faceCount; ++i) {
        int v[3] = {0, 0, 0};
        ::GetBF(lib, nr, tork, i, &v[0], &v[1], &v[2]);
        for (int k = 0; k < 3; ++k) {
            // The index is checked while still signed, because the cast below would turn -1 into a
            // huge number. With 100 vertices, 0 to 99 pass.
            if (v[k] < 0 || v[k] >= vertexCount) {
                Log("Bracket::BuildMesh library %d bracket %d torque %d: face %d names vertex %d of %d", lib, nr,
                    tork, i, v[k], vertexCount);
                delete mesh;
                return nullptr;
            }
            mesh->faces[i].vertices[k] = static_cast<uint32_t>(v[k]);
        }
    }
    mesh->RefreshMesh();
    return mesh;
}

Geometry::GeometryObject* Bracket::GetMeshObject()
{
    // A failed build leaves the pointer null, so the next call tries again.
    if (meshObject == nullptr)
        meshObject = BuildMesh(GetBracketFrameMatrix());
    return meshObject;
}

// Pointers handed out earlier by GetMeshObject are dead after this. Clearing the member prevents a
// second delete and lets the mesh be rebuilt.
void Bracket::ReleaseMeshObject()
{
    delete meshObject;
    meshObject = nullptr;
}

// Reads the placement points, frame points, section ends and surface point as they stand, so it
// has to run after they are final.
void Bracket::UpdateMeasurements()
{
    const BracketSettings& s = settings;
    const Math::Point& p0 = s.placementPoints[0].point;
    const Math::Point& p1 = s.placementPoints[1].point;
    const Math::Point& p2 = s.placementPoints[2].point;
    const Math::Point& p3 = s.placementPoints[3].point;
    const Math::Point f1 = s.framePoints[1].point;
    const Math::Point edge = surface.sectionEnds[surface.edgeEnd == 1 ? 1 : 0];
    const Math::Point d0 = s.GetDerivedPoint(0);
    const Math::Point d1 = s.GetDerivedPoint(1);
    Math::Plane bracketPlane;
    // This plane holds the line from p0 to p1 and stands square on the plane through p1, p2 and
    // p3, because the cross product is that plane's normal.
    bracketPlane.SetFromPoints(p0, p1, p1 + (p2 - p1).Cross(p3 - p1));
    Math::Plane edgePlane;
    edgePlane.Set(edge, d0 - d1);
    Math::Plane horizontal;
    horizontal.Set(p1, Math::Point(0.0f, 0.0f, 1.0f));
    float* m = measurementValues;
    m[kEdgeToBracketPlane] = static_cast<float>(bracketPlane.GetDistance(edge));
    m[kSurfacePointHeight] = static_cast<float>(edgePlane.GetDistance(surfacePoint));
    m[kCentreHeight] = static_cast<float>(edgePlane.GetDistance(f1));
    m[kCentreToEdge] = (f1 - edge).Length();
    // Zero stays the answer when the tooth axis does not cross the bracket plane between the
    // derived points.
    m[kAxisCrossingHeight] = 0.0f;
    m[kSurfacePointToEdge] = (surfacePoint - edge).Length();
    m[kVerticalEdgeDistance] = static_cast<float>(horizontal.GetDistance(edge));
    const Math::Point v = d1 - d0;
    const Math::Point w = d0 - p1;
    const Math::Point nb = Math::Unit(bracketPlane.normal);
    const float along = nb.Dot(v);
    if (along != 0.0f) {
        // q is the crossing point's share of the way from d0 to d1. With nb . w = -3 and along =
        // 12 it is 0.25, a quarter of the way. The test on along avoids dividing by zero for a
        // parallel axis.
        const float q = -nb.Dot(w) / along;
        if (q >= 0.0f && q <= 1.0f)
            m[kAxisCrossingHeight] = static_cast<float>(edgePlane.GetDistance(d0 + v * q));
    }
}

float DepthUnderMouse(const Math::Point& a, const Math::Point& b, const Math::Point& mouse)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float span = dx * dx + dy * dy;
    // Written as a negation so that a NaN span ends here too, instead of reaching the division.
    if (!(span > 0.0f))
        return std::min(a.z, b.z);
    // The mouse is dropped onto the line in x and y and held between the ends. From (0, 0, 1) to
    // (4, 0, 3) with the mouse at x = 1, t = 4 / 16 = 0.25 and the depth is 1.5.
    const float t = std::max(0.0f, std::min(1.0f, ((mouse.x - a.x) * dx + (mouse.y - a.y) * dy) / span));
    return a.z + (b.z - a.z) * t;
}

// Returns the handle under the mouse or 0, and writes depth only on a hit. Hidden handles are not
// tested, so they cannot be picked.
int32_t Bracket::PickHandle(const Math::Matrix& matrix, const Math::Point& mouse, float& depth)
{
    const BracketSettings& s = settings;
    if (!s.used || !s.HasAllReferencePoints())
        return 0;
    pickedHandle = 0;
    if (surface.profile.empty())
        return 0;
    const Math::Point& h0 = s.handlePoints[0];
    const Math::Point& h1 = s.handlePoints[1];
    const Math::Point& h2 = s.handlePoints[2];
    const auto arrow = [&](const Math::Point& tip) {
        // The far end is the tip mirrored about h0, so the arrow can be picked on both sides of
        // the centre: with h0 at 1 and the tip at 11 it reaches back to -9.
        const Math::Point a = (h0 * 2.0f - tip).Transform(matrix);
        const Math::Point b = tip.Transform(matrix);
        if (!HitsLine(a, b, mouse, 0.03))
            return false;
        depth = DepthUnderMouse(a, b, mouse);
        return true;
    };
    int32_t hit = 0;
    // The order of the tests settles overlaps: arrows go before rings, and the long arrow before
    // the cross arrow.
    if (s.showYAxis && arrow(h2)) {
        hit = kLongArrow;
    } else if (s.showXAxis && arrow(h1)) {
        hit = kCrossArrow;
    } else {
        const Math::Point f0 = s.framePoints[0].point;
        const Math::Point f1 = s.framePoints[1].point;
        const Math::Point f2 = s.framePoints[2].point;
        const Math::Point f3 = s.framePoints[3].point;
        // All three rings are centred on f1 and differ in the plane they lie in: angulation in the
        // plane of the frame points, the other two in planes that contain its normal n.
        const Math::Point n = PlaneNormalOf(f3, f1, f0);
        if (s.showZAxis && HitsRing(matrix, f1, Math::Unit(f1 - f3), Math::Unit(f0 - f1), mouse, depth))
            hit = kAngulationRing;
        else if (s.showSagittalRing && HitsRing(matrix, f1, Math::Unit(f1 - f2), n, mouse, depth))
            hit = kSagittalRing;
        else if (s.showAxialRing && HitsRing(matrix, f1, Math::Unit(f1 - f3), n * -1.0f, mouse, depth))
            hit = kAxialRing;
        // Only a ring hit stores the starting point of the drag; an arrow hit leaves the old one
        // in place.
        if (hit != 0)
            dragPoint = mouse;
    }
    pickedHandle = hit;
    return hit;
}

} // namespace Brackets
} // namespace Vreo
