// The panoramic sections along the current arch curve and the outline of
// triangles clipped to the volume box.
#include "layers/layercontainer.h"

#include "math/matrix.h"
#include "utils/vectorfunctions.h"

#include <GL/gl.h>

#include <cmath>
#include <map>
#include <utility>

namespace Vreo {
namespace Layers {

using Math::Point;

// Flattens the sampled curve onto the plane through the origin spanned by the turned curve
// directions, then walks the resulting polyline by arc length. Each time another spacing has been
// covered it emits a section between the last two points reached. Whatever out held before is
// dropped, even when no section can be made.
void LayerContainer::GetPanoramicSections(std::vector<PanoramicSection>& out) const
{
    out.clear();
    const VolumeArchCurve& curves = parameters.curves;
    const ArchCurve& curve = curves.Current();
    const float spacing = parameters.sliceDistance;
    // A spacing that is not positive would never advance.
    if (curve.controlPoints.size() < 2 || !(spacing > 0.0f))
        return;

    const SlicePlane& orientation = parameters.slicePlanes[2];
    Point a = curve.directionA;
    Point b = curve.directionB;
    Math::Matrix turn;
    orientation.GetOrientation(turn, a, b);
    const Point n = a.Cross(b);
    Math::Plane plane;
    plane.Set(Point(), n);
    // The walk runs in a plane through the origin, so this distance is what moves the finished
    // centres along n towards the slice plane's own centre.
    const float d = static_cast<float>(plane.GetSignedDistance(orientation.centre));
    const Point shift = n * d;
    const Point up = Math::Unit(n);

    // The sections live in the space of the curve turned about y (x and z negated).
    std::vector<Point> points = curve.controlPoints;
    for (Point& p : points)
        Utils::MirrorXZ(p);
    const std::vector<Point> samples = VolumeArchCurve::SampleCurve(points);

    const double theta = static_cast<double>(parameters.sliceAngle) * 3.1415 / 180.0;
    const float cosTheta = static_cast<float>(std::cos(theta));
    const float sinTheta = static_cast<float>(std::sin(theta));
    Point previousSection = plane.ProjectPoint(samples.front());
    Point previous = previousSection;
    // next is the arc length of the last section point and travelled that of previous, the start
    // of the current segment. Both run on across segments, so the spacing does not restart at each
    // sample.
    float next = 0.0f;
    float travelled = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i) {
        const Point projected = plane.ProjectPoint(samples[i]);
        const Point v = projected - previous;
        const float length = v.Length();
        // One segment can give several sections or none. With spacing 2 and a first segment of
        // length 5, points fall at 2 and 4, and the remaining 1 carries over: in the next segment
        // the first point lies 4 - 5 + 2 = 1 from its start. A repeated sample has length 0 and
        // never enters the loop, so no zero vector is normalised for the step.
        while (travelled + length > next + spacing) {
            // Also ends the loop when the spacing is too small to change next in float arithmetic.
            // The sections made so far stay in out.
            if (out.size() >= kMaxPanoramicSections)
                return;
            const Point sectionPoint = previous + Math::Unit(v) * (next - travelled + spacing);
            next += spacing;
            Point across = Math::Unit(Math::Unit(sectionPoint - previousSection).Cross(up));
            // Rotates across about up by the section angle. At 0 degrees the section stands
            // perpendicular to the chord between its two points; towards 90 degrees it turns into
            // the chord's direction.
            across = across * cosTheta - across.Cross(up) * sinTheta;
            PanoramicSection section;
            section.across = across;
            section.up = up;
            // The centre is the middle of the chord, so on a straight curve with spacing 2 the
            // first section sits at 1, not at 2.
            section.centre = (sectionPoint + previousSection) * 0.5f + shift;
            out.push_back(section);
            previousSection = sectionPoint;
        }
        travelled += length;
        previous = projected;
    }
}

// The same ids must go through all calls of one clipping, because GetClippedOutline recognises a
// shared edge by its vertex ids and not by position.
std::vector<OutlineTriangle> LayerContainer::ClipTriangles(const std::vector<OutlineTriangle>& in,
                                                           const Math::Plane& plane, VertexIdMap& ids)
{
    std::vector<OutlineTriangle> out;
    for (const OutlineTriangle& triangle : in) {
        std::vector<OutlineTriangle> parts = Math::ClipTriangleByPlane(triangle, plane, ids);
        out.insert(out.end(), parts.begin(), parts.end());
    }
    return out;
}

// Cuts the triangles by the six box faces in turn, each pass working on the result of the one
// before, then collects the edges that belong to a single remaining triangle. The parameter is a
// copy because the passes overwrite it.
std::vector<std::pair<Point, Point>> LayerContainer::GetClippedOutline(std::vector<OutlineTriangle> triangles) const
{
    std::vector<std::pair<Point, Point>> edges;
    if (layers.empty())
        return edges;
    const float hx = static_cast<float>(layers.front()->GetWidth()) * voxelSize[0] / 2.0f;
    const float hy = static_cast<float>(layers.front()->GetHeight()) * voxelSize[1] / 2.0f;
    const float hz = static_cast<float>(layers.size()) * voxelSize[2] / 2.0f;
    // Each face is a point on it and a normal pointing into the box, as ClipTriangles keeps the
    // positive side. The first pair keeps z <= hz.
    const std::pair<Point, Point> faces[6] = {
        {Point(0, 0, hz), Point(0, 0, -1)},  {Point(0, 0, -hz), Point(0, 0, 1)}, {Point(0, hy, 0), Point(0, -1, 0)},
        {Point(0, -hy, 0), Point(0, 1, 0)}, {Point(hx, 0, 0), Point(-1, 0, 0)}, {Point(-hx, 0, 0), Point(1, 0, 0)}};
    VertexIdMap ids;
    ids.nextId = 4;
    for (const auto& face : faces) {
        Math::Plane plane;
        plane.Set(face.first, face.second);
        triangles = ClipTriangles(triangles, plane, ids);
    }

    // An edge that only one triangle has is on the boundary.
    std::map<std::pair<int32_t, int32_t>, int> counts;
    // Puts the smaller id first, so that neighbours running along an edge in opposite directions
    // count the same one. Triangles 0, 1, 2 and 0, 2, 3 give edge 0-2 the count 2, and the four
    // outer edges 1 each.
    const auto key = [](int32_t a, int32_t b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
    for (const OutlineTriangle& t : triangles) {
        for (int e = 0; e < 3; ++e)
            ++counts[key(t.ids[e], t.ids[(e + 1) % 3])];
    }
    for (const OutlineTriangle& t : triangles) {
        for (int e = 0; e < 3; ++e) {
            if (counts[key(t.ids[e], t.ids[(e + 1) % 3])] != 1)
                continue;
            Point from = t.corners[e];
            Point to = t.corners[(e + 1) % 3];
            // MirrorXZ changes its argument in place, which is why from and to are copies of the
            // corners.
            edges.emplace_back(Utils::MirrorXZ(from), Utils::MirrorXZ(to));
        }
    }
    return edges;
}

// Needs a current context. Without slices it returns before touching any OpenGL state; otherwise
// it leaves the depth test on and the line width at 1, whatever they were before.
void LayerContainer::DrawClippedOutline(std::vector<OutlineTriangle> triangles) const
{
    if (layers.empty())
        return;
    const std::vector<std::pair<Point, Point>> edges = GetClippedOutline(std::move(triangles));
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    const auto drawEdges = [&edges]() {
        glBegin(GL_LINES);
        for (const auto& edge : edges) {
            glVertex3f(edge.first.x, edge.first.y, edge.first.z);
            glVertex3f(edge.second.x, edge.second.y, edge.second.z);
        }
        glEnd();
    };
    // The first pass ignores depth, so the outline shows as a thin line even behind other
    // geometry. The second, depth-tested and wider, thickens the parts that nothing hides.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
    drawEdges();
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    drawEdges();
    glLineWidth(1.0f);
}

std::array<AxisPlaneQuad, 3> LayerContainer::GetAxisPlanes(bool perJaw) const
{
    std::array<AxisPlaneQuad, 3> quads;
    if (layers.empty())
        return quads;
    // Half the size times ten: 512 columns of 0.3 mm are 153.6 mm wide, so the quad reaches 768 mm
    // to either side.
    const float scale = 0.5f * 10.0f;
    const float h[3] = {static_cast<float>(layers.front()->GetWidth()) * voxelSize[0] * scale,
                        static_cast<float>(layers.front()->GetHeight()) * voxelSize[1] * scale,
                        static_cast<float>(layers.size()) * voxelSize[2] * scale};
    // Any current curve other than the lower one selects slice plane 0.
    const int jaw = parameters.curves.currentCurve == VolumeArchCurve::kLower ? 1 : 0;
    Math::Matrix turn;
    parameters.slicePlanes[perJaw ? jaw : 2].GetRotation(turn);
    const float colours[3][3] = {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    // The corners go round the quad in order; another order would make GL_QUADS cross itself.
    const float signs[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes the quad spans, taken cyclically: axis 1 gives 2 and 0. The coordinate
        // along the axis itself stays 0, so the plane passes through the centre.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        AxisPlaneQuad& quad = quads[static_cast<size_t>(axis)];
        for (int c = 0; c < 3; ++c)
            quad.colour[c] = colours[axis][c];
        for (int k = 0; k < 4; ++k) {
            float p[3] = {0.0f, 0.0f, 0.0f};
            p[u] = signs[k][0] * h[u];
            p[v] = signs[k][1] * h[v];
            // The turn belongs to the unmirrored space, so it has to come before the mirroring.
            Point corner = Point(p[0], p[1], p[2]).Transform(turn);
            quad.corners[k] = Utils::MirrorXZ(corner);
        }
    }
    return quads;
}

void LayerContainer::DrawAxisPlanes(bool perJaw) const
{
    if (layers.empty())
        return;
    const std::array<AxisPlaneQuad, 3> quads = GetAxisPlanes(perJaw);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glBegin(GL_QUADS);
    for (const AxisPlaneQuad& quad : quads) {
        // The last quad's blue remains the current colour afterwards, and DrawClippedOutline would
        // draw with it unless the caller sets another.
        glColor3f(quad.colour[0], quad.colour[1], quad.colour[2]);
        for (const Point& corner : quad.corners)
            glVertex3f(corner.x, corner.y, corner.z);
    }
    glEnd();
}

} // namespace Layers
} // namespace Vreo
