/*
 * Supplies what a mesh object test needs around the object: listeners for its notifications, known
 * geometry to fill it with, and comparisons of the outcome. The two logs append a short word per
 * recorded callback, so a test can check which notifications came and in what order. SetCube and
 * SetTetrahedron build tables and pass them to SetMesh, which allocates and fills the object's
 * arrays. Snapshots taken before and after an operation go to MeshesEqual, while StatesEqual
 * compares the separate state record field by field. The Near functions take a tolerance; the Same
 * functions do not.
 */
#pragma once
// Helpers of the mesh object tests: notification recorders for objects and
// documents, a hand-made cube and tetrahedron, and whole-state comparisons.

#include "geometry/geometryobserver.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectobserver.h"
#include "geometry/objects/geometryobjectstate.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace ObjectTestSupport {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectState;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

// Records the object notifications by name, in order.
class ObjectObserverLog : public Vreo::Geometry::GeometryObjectObserver
{
public:
    void Repaint() override { events.push_back("repaint"); }
    void ComponentsChanged() override { events.push_back("components"); }
    void ObjectsRepaint() override { events.push_back("objects"); }
    void LayersChanged() override { events.push_back("layers"); }
    void Modified() override { events.push_back("modified"); }

    // Grows with each callback and is not emptied by the class, so a test interested in one step
    // has to clear it before that step. Repeated notifications stay as repeated entries.
    std::vector<std::string> events;
};

// Records the document notifications that the object commands send.
class DocumentObserverLog : public Vreo::Geometry::GeometryObserver
{
public:
    // Some words are shared with ObjectObserverLog but stand for other callbacks: "repaint" is
    // GeometryRepaint here and Repaint there. Keep the two logs apart when checking order.
    void GeometryRepaint() override { events.push_back("repaint"); }
    void GeometryObjectsRepaint() override { events.push_back("objects"); }
    void UpdateComponents() override { events.push_back("components"); }
    void LayersChanged() override { events.push_back("layers"); }
    void PicturesChanged() override { events.push_back("pictures"); }
    // Callbacks with an empty body leave no entry in events, so camera and drawing calls neither
    // disturb an expected list nor can be checked through it.
    void SetViewCamera(const Point&, const Point&, float, Vreo::History::HistorySet*) override {}
    void SetFocusedViewCamera(const Point&, const Point&, float, Vreo::History::HistorySet*) override {}
    void SetViewCameraOfView(const Point&, const Point&, float, int, Vreo::History::HistorySet*) override {}
    void SetJawsVisibilityOfView(bool, bool, int, Vreo::History::HistorySet*) override {}
    void SetJawsVisibility(bool, bool, Vreo::History::HistorySet*) override {}
    void ScaledViewRequest(int, int, int) override {}
    void DrawText3D(double, double, double, double, const std::list<std::wstring>&, int, int, int) override {}
    void DrawTextAt(float, float, const std::wstring&, int) override {}
    void DrawTextAtPixel(int, int, const std::wstring&, int) override {}
    // Ignores its argument, so a caller that lays out text by this width sees text of width zero.
    int TextWidth(int) override { return 0; }
    void GeometryModified() override { events.push_back("modified"); }
    void FloatingWindowsUpdate() override {}
    void TabValueChanged(int) override {}
    void TabValueChanged2(int) override {}
    void SelectedImplantChanged(int) override {}

    std::vector<std::string> events;
};

// Vertices with the given positions and faces with the given corners (smooth,
// normals left zero for the object to compute); the box is set to the extent.
inline void SetMesh(GeometryObject& object, const std::vector<Point>& positions,
                    const std::vector<std::vector<uint32_t>>& corners)
{
    // Both arrays must exist with their final counts before the loops below write into them. On
    // failure ASSERT_TRUE leaves just this function, which is why it has to return void; the
    // calling test is marked failed but runs on unless it checks for a fatal failure itself.
    ASSERT_TRUE(object.CreateVertices(static_cast<uint32_t>(positions.size())));
    ASSERT_TRUE(object.CreateFaces(static_cast<uint32_t>(corners.size())));
    for (size_t i = 0; i < positions.size(); ++i)
        object.vertices[i].position = positions[i];
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each row needs at least three entries, and each index must be below positions.size();
        // neither is checked here.
        for (int k = 0; k < 3; ++k)
            object.faces[i].vertices[k] = corners[i][static_cast<size_t>(k)];
        object.faces[i].flags = MeshFace::kSmooth;
    }
}

// Axis-aligned cube from origin to origin + size, 8 vertices, 12 outward faces.
inline void SetCube(GeometryObject& object, const Point& origin = Point(), float size = 1.0f)
{
    std::vector<Point> p;
    // The bits of i select the corner: bit 0 moves along x, bit 1 along y, bit 2 along z. With
    // size 1 and origin zero, i = 5 (binary 101) gives (1, 0, 1). The face table below depends on
    // this numbering.
    for (int i = 0; i < 8; ++i)
        p.push_back(origin + Point((i & 1) ? size : 0.0f, (i & 2) ? size : 0.0f, (i & 4) ? size : 0.0f));
    // Corners run counter-clockwise seen from outside, so the right-hand rule gives the outward
    // direction. For {0, 2, 1} the edges are (0, 1, 0) and (1, 0, 0) at size 1, and their cross
    // product is (0, 0, -1), pointing away from the cube below its z = 0 side. Swapping two
    // corners would turn a face inward.
    SetMesh(object, p,
            {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
             {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}});
}

// Four vertices, four faces; vertex i at the given corner.
inline void SetTetrahedron(GeometryObject& object)
{
    // The edge lengths 2, 3 and 4 along x, y and z differ, so a mix-up of axes shows in the
    // results. The winding is outward as in the cube: {0, 1, 3} has edges (2, 0, 0) and (0, 0, 4),
    // whose cross product is (0, -8, 0).
    SetMesh(object, {Point(0, 0, 0), Point(2, 0, 0), Point(0, 3, 0), Point(0, 0, 4)},
            {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
}

inline bool SameMatrix(const Matrix& a, const Matrix& b)
{
    return a == b;
}

inline ::testing::AssertionResult MatricesNear(const Matrix& a, const Matrix& b, double tolerance)
{
    for (int k = 0; k < 16; ++k) {
        // A difference of exactly the tolerance still passes. The check stops at the first element
        // beyond it, and k is the flat index into m, not a row and column.
        if (std::fabs(a.m[k] - b.m[k]) > tolerance)
            return ::testing::AssertionFailure() << "element " << k << ": " << a.m[k] << " vs " << b.m[k];
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult PointsNear(const Point& a, const Point& b, float tolerance)
{
    // The tolerance applies to each axis separately, not to the distance: with 0.1, points that
    // are 0.1 apart on x, y and z pass although they lie about 0.17 apart.
    if (std::fabs(a.x - b.x) > tolerance || std::fabs(a.y - b.y) > tolerance || std::fabs(a.z - b.z) > tolerance)
        return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                             << b.y << ", " << b.z << ")";
    return ::testing::AssertionSuccess();
}

inline bool SamePoint(const Point& a, const Point& b)
{
    // Exact comparison suits values that were copied or restored. Values that were recomputed may
    // differ in the last bits and belong in PointsNear.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

inline bool SameColor(const Vreo::Math::Color& a, const Vreo::Math::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

inline bool SameObjectPoint(const Vreo::Math::GeometryObjectPoint& a, const Vreo::Math::GeometryObjectPoint& b)
{
    // Two picks at the same position still differ when they name another object type or another
    // face.
    return SamePoint(a.point, b.point) && a.objectType == b.objectType && a.faceIndex == b.faceIndex;
}

inline bool SameBracket(const Vreo::Brackets::Bracket& a, const Vreo::Brackets::Bracket& b)
{
    const Vreo::Brackets::BracketSettings& s = a.settings;
    const Vreo::Brackets::BracketSettings& t = b.settings;
    // The plain values are compared first, so a mismatch here returns before the point arrays are
    // looked at.
    if (s.libraryId != t.libraryId || s.bracketNr != t.bracketNr || s.torkIndex != t.torkIndex ||
        s.angle != t.angle || s.afterModeAngle != t.afterModeAngle || s.afterMode != t.afterMode ||
        s.axisReady != t.axisReady || s.used != t.used || s.fitted != t.fitted || s.placed != t.placed)
        return false;
    // Frame and placement points are compared as whole picks, with object type and face; for the
    // reference entries and tooth points just the position counts.
    for (int i = 0; i < 4; ++i) {
        if (!SameObjectPoint(s.framePoints[i], t.framePoints[i]) ||
            !SameObjectPoint(s.placementPoints[i], t.placementPoints[i]) ||
            !SamePoint(s.referenceEntries[i].point, t.referenceEntries[i].point) ||
            s.referenceSet[i] != t.referenceSet[i] ||
            !SamePoint(s.toothPoints[i].point, t.toothPoints[i].point))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (!SamePoint(s.axisPoints[i].point, t.axisPoints[i].point))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (!SamePoint(s.derivedPoints[i].point, t.derivedPoints[i].point))
            return false;
    }
    // The remaining wire values sit in the settings, while independent and storedLingual belong to
    // the bracket itself.
    return SamePoint(a.settings.wirePoint.point, b.settings.wirePoint.point) &&
           a.settings.wireValue == b.settings.wireValue && a.independent == b.independent &&
           a.storedLingual == b.storedLingual;
}

// Every field of the record, exactly; the first difference is named.
inline ::testing::AssertionResult StatesEqual(const GeometryObjectState& a, const GeometryObjectState& b)
{
    // Builds the failure result with the given label. Several checks share one label, such as
    // "captured axes" for three vectors, so the label may name a group rather than a single field.
    auto fail = [](const char* field) { return ::testing::AssertionFailure() << "field " << field << " differs"; };
    if (a.groupId != b.groupId)
        return fail("groupId");
    if (!SameMatrix(a.movementMatrix, b.movementMatrix))
        return fail("movementMatrix");
    if (!SamePoint(a.sagittalAxis, b.sagittalAxis) || !SamePoint(a.axialAxis, b.axialAxis) ||
        !SamePoint(a.coronalAxis, b.coronalAxis))
        return fail("captured axes");
    if (!SamePoint(a.rotationCentres[0], b.rotationCentres[0]) || !SamePoint(a.rotationCentres[1], b.rotationCentres[1]))
        return fail("rotationCentres");
    if (!SamePoint(a.referencePoint, b.referencePoint))
        return fail("referencePoint");
    if (!SameMatrix(a.localMatrix, b.localMatrix))
        return fail("localMatrix");
    if (!SameMatrix(a.scaleMatrix, b.scaleMatrix))
        return fail("scaleMatrix");
    if (a.sagittalDistance != b.sagittalDistance || a.axialDistance != b.axialDistance ||
        a.coronalDistance != b.coronalDistance)
        return fail("distances");
    if (a.centreIndex != b.centreIndex || a.pickedRingAngle != b.pickedRingAngle)
        return fail("centreIndex/pickedRingAngle");
    if (a.visible != b.visible || a.followsIndirectMatrix != b.followsIndirectMatrix || a.locked != b.locked ||
        a.movable != b.movable)
        return fail("moveable flags");
    if (!SameColor(a.color, b.color))
        return fail("color");
    if (a.savedVisible != b.savedVisible)
        return fail("savedVisible");
    if (a.name != b.name)
        return fail("name");
    // Sizes have to match before the loop, because it indexes both paths by the size of a. Two
    // empty paths count as equal.
    if (a.nervePath.size() != b.nervePath.size())
        return fail("nervePath");
    for (size_t i = 0; i < a.nervePath.size(); ++i) {
        if (!SamePoint(a.nervePath[i], b.nervePath[i]))
            return fail("nervePath");
    }
    if (a.nerveRadius != b.nerveRadius)
        return fail("nerveRadius");
    if (a.beforeTreatment != b.beforeTreatment || a.afterTreatment != b.afterTreatment)
        return fail("treatment flags");
    if (a.pivotPointSet != b.pivotPointSet || a.referenceCopy != b.referenceCopy || a.phantom != b.phantom ||
        a.merged != b.merged || a.cutWithAttachments != b.cutWithAttachments || a.specialPoint != b.specialPoint)
        return fail("object flags");
    if (a.attachmentKind != b.attachmentKind)
        return fail("attachmentKind");
    if (!SameBracket(a.attachmentRecord, b.attachmentRecord))
        return fail("attachmentRecord");
    if (a.surfacePoints.size() != b.surfacePoints.size())
        return fail("surfacePoints");
    for (size_t i = 0; i < a.surfacePoints.size(); ++i) {
        if (!SameObjectPoint(a.surfacePoints[i], b.surfacePoints[i]))
            return fail("surfacePoints");
    }
    if (a.vertexMap.size() != b.vertexMap.size())
        return fail("vertexMap");
    // The sizes were found equal above, so testing i against its end also keeps j in range.
    // Entries are paired by iteration position, and both key and point must agree.
    for (auto i = a.vertexMap.begin(), j = b.vertexMap.begin(); i != a.vertexMap.end(); ++i, ++j) {
        if (i->first != j->first || !SamePoint(i->second, j->second))
            return fail("vertexMap");
    }
    return ::testing::AssertionSuccess();
}

// The vertex records (position, offset, normal, colour) and face records, exactly.
struct MeshSnapshot
{
    // Holds copies of the records, so changing or reallocating the object's arrays later leaves an
    // earlier snapshot as it was.
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;

    explicit MeshSnapshot(const GeometryObject& object)
    {
        // The loop is bounded by the object's own count, so an object with zero vertices gives an
        // empty list and its array is not read.
        for (uint32_t i = 0; i < object.vertexCount; ++i)
            vertices.push_back(object.vertices[i]);
        for (uint32_t i = 0; i < object.faceCount; ++i)
            faces.push_back(object.faces[i]);
    }
};

inline ::testing::AssertionResult MeshesEqual(const MeshSnapshot& a, const MeshSnapshot& b)
{
    // Must come first, since the loops below index both snapshots by the sizes of a.
    if (a.vertices.size() != b.vertices.size() || a.faces.size() != b.faces.size())
        return ::testing::AssertionFailure() << "counts differ";
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        const MeshVertex& u = a.vertices[i];
        const MeshVertex& v = b.vertices[i];
        if (!SamePoint(u.position, v.position) || !SamePoint(u.offset, v.offset) || !SamePoint(u.normal, v.normal) ||
            !SameColor(u.color, v.color))
            return ::testing::AssertionFailure() << "vertex " << i << " differs";
    }
    for (size_t i = 0; i < a.faces.size(); ++i) {
        const MeshFace& f = a.faces[i];
        const MeshFace& g = b.faces[i];
        // Corner order matters: {0, 2, 1} and {2, 1, 0} describe the same triangle with the same
        // winding but count as different here. Likewise, records that were merely reordered are
        // reported as a difference.
        if (f.vertices[0] != g.vertices[0] || f.vertices[1] != g.vertices[1] || f.vertices[2] != g.vertices[2] ||
            !SamePoint(f.normal, g.normal) || f.flags != g.flags || f.region != g.region)
            return ::testing::AssertionFailure() << "face " << i << " differs";
    }
    return ::testing::AssertionSuccess();
}

} // namespace ObjectTestSupport
