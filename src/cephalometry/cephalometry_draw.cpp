// Cephalometry: the drawing of the points, lines, derived points, contours
// and help lines in the 3D view, and the run of a line to the picture border.
// Needs the view's GL context current.
#include "cephalometry/cephalometry.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometryowner.h"
#include "opengl/bigimage.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace Vreo {
namespace Cephalometry {

namespace {

// Slack of the forward test in ClipLineToPicture, so that a crossing lying exactly at the start,
// with a dot product of 0, is still accepted.
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52

// Draws with whatever colour and lighting the caller has set. The translation is pushed and
// popped, so each sphere is placed relative to the caller's matrix and not to the sphere before
// it.
void Sphere(GLUquadric* quadric, const Math::Point& at)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, 0.5, 16, 16);
    glPopMatrix();
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Text colours reach the views packed as Math::Color::ToRGB packs them: red in the low byte.
int PackedColour(const int32_t color[3])
{
    // The masks keep a component above 255 from spilling into its neighbour. {255, 128, 0} gives
    // 255 + 128 * 256 = 33023, that is 0x0080FF.
    return (color[0] & 255) | (color[1] & 255) << 8 | (color[2] & 255) << 16;
}

constexpr int kComparedLabel = 0x0000FF; // red

// The crossing of the lines ab and cd in y-z; false for parallel lines.
bool CrossYZ(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d, double& y,
             double& z)
{
    // Cross product of the two directions. The casts come before the subtractions so that the
    // differences are taken in double. It is also 0 when a equals b or c equals d, so a line
    // without extent is reported as parallel.
    const double den = (static_cast<double>(a.y) - b.y) * (static_cast<double>(c.z) - d.z) -
                       (static_cast<double>(a.z) - b.z) * (static_cast<double>(c.y) - d.y);
    if (den == 0.0)
        return false;
    // Determinant form of the crossing. In (y, z), the lines (0,0)-(2,2) and (0,2)-(2,0) give den
    // = -8, u = 0 and v = -4, so y = z = -8 / -8 = 1.
    const double u = static_cast<double>(a.y) * b.z - static_cast<double>(a.z) * b.y;
    const double v = static_cast<double>(c.y) * d.z - static_cast<double>(c.z) * d.y;
    y = (u * (static_cast<double>(c.y) - d.y) - (static_cast<double>(a.y) - b.y) * v) / den;
    z = (u * (static_cast<double>(c.z) - d.z) - (static_cast<double>(a.z) - b.z) * v) / den;
    return true;
}

} // namespace

// The matrix is applied before the offset, so the offset is a shift in the target space and is not
// itself transformed. Outside a comparison the point passes through unchanged.
Math::Point Cephalometry::Placed(const Math::Point& p, bool comparison) const
{
    if (!comparison)
        return p;
    return p.Transform(compareMatrix) + compareOffset;
}

// Follows the line through p1 and p2 from start, in the direction from p2 towards p1, until it
// meets an edge of the picture. Without an owner or an accepted edge it returns a default point,
// which callers cannot tell apart from a real crossing at the same place.
Math::Point Cephalometry::ClipLineToPicture(const Math::Point& start, const Math::Point& p1,
                                            const Math::Point& p2) const
{
    if (owner == nullptr)
        return Math::Point();
    const Math::Point* corners = owner->GetXRayPlaneRecord().GetCorners();
    const Math::Point d = p1 - p2;
    // The edges of the picture, each with whether its ends count.
    const int edges[4][2] = {{0, 1}, {2, 3}, {1, 2}, {3, 0}};
    // The first accepted edge is returned, so the order of the table decides when several would
    // qualify.
    for (int e = 0; e < 4; ++e) {
        const Math::Point& a = corners[edges[e][0]];
        const Math::Point& b = corners[edges[e][1]];
        double y = 0.0;
        double z = 0.0;
        if (!CrossYZ(p1, p2, a, b, y, z))
            continue;
        // The crossing is computed in y-z only, so its x is set to 0.
        const Math::Point hit(0.0f, static_cast<float>(y), static_cast<float>(z));
        const double ahead = static_cast<double>(d.Dot(hit - start));
        // The endless line crosses the border on both sides of start. Dropping the crossings
        // behind it leaves the one in the wanted direction.
        if (ahead < -kSideTolerance)
            continue;
        // Where along the edge, 0 at a and 1 at b.
        const double ey = static_cast<double>(b.y) - a.y;
        const double ez = static_cast<double>(b.z) - a.z;
        const double length = ey * ey + ez * ez;
        if (length == 0.0)
            continue;
        // Projection onto the edge, divided by its squared length. For an edge from y = 10 to y =
        // 30 at constant z and a crossing at y = 15, s = 5 * 20 / 400 = 0.25.
        const double s = ((y - a.y) * ey + (z - a.z) * ez) / length;
        // The first two edges own the four corners and the other two exclude them, so a corner is
        // claimed by one edge only.
        const bool inside = e < 2 ? (s >= 0.0 && s <= 1.0) : (s > 0.0 && s < 1.0);
        if (inside)
            return hit;
    }
    return Math::Point();
}

// The sphere turns red for the current point and in a comparison, but the label turns red only in
// a comparison; the current point keeps its own label colour. With labels set, owner must not be
// null, which Draw makes sure of.
void Cephalometry::DrawPointMarker(GLUquadric* quadric, const CephalometryPoint& p, const Math::Point& at,
                                   bool current, bool comparison, bool labels) const
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    if (current || comparison)
        gl.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    else
        gl.SetColor(p.color[0] / 255.0f, p.color[1] / 255.0f, p.color[2] / 255.0f, 1.0f);
    Sphere(quadric, at);
    if (labels)
        owner->PaintMarker(at, p.sign, comparison ? kComparedLabel : PackedColour(p.color), 0);
}

// Takes a point id, whereas IsLineShownAt takes an index into the lines. An id that finds no point
// counts as hidden.
bool Cephalometry::IsPointShownById(int32_t id) const
{
    const CephalometryPoint* p = FindPoint(id);
    return p != nullptr && p->showIt;
}

bool Cephalometry::IsLineShownAt(int32_t index) const
{
    const CephalometryLine* l = GetLine(index);
    return l != nullptr && l->showIt;
}

// Paints the points, then the lines with their derived points, the contours, the help lines and
// last the highlighted function, all under the given matrix. The matrix is restored at the end,
// but lighting and colour stay as the last step left them.
void Cephalometry::Draw(const double matrix[16], bool comparison, bool showPoints, bool showLines,
                        bool showSoftTissues, bool ringFlag, bool crossFlag) const
{
    // Lives until Draw returns, so it spans each position computed below, those of
    // DrawHighlighting included.
    const PositionPass pass(*this);
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    gl.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    glPushMatrix();
    glMultMatrixd(matrix);
    // May be null when memory runs out. The spheres are then left out while the lines are still
    // drawn, hence the null tests further down.
    GLUquadric* quadric = gluNewQuadric();
    if (quadric != nullptr)
        gluQuadricOrientation(quadric, GLU_INSIDE);
    const bool labels = owner != nullptr && ApplicationSettings::Settings::GetInstance()->ShowNameCephalometryPoint;
    const auto n = static_cast<int32_t>(points.size());

    if (showPoints && quadric != nullptr) {
        glEnable(GL_LIGHTING);
        for (int32_t i = 0; i < n; ++i) {
            const CephalometryPoint& p = points[static_cast<size_t>(i)];
            // Only placed points with function 0 belong here; those with a function above 0 are
            // drawn after the lines.
            if (!p.showIt || !p.placed || p.function != 0)
                continue;
            const Math::Point at = p.toothPoint ? ComputePointPosition(p.id) : p.position;
            DrawPointMarker(quadric, p, Placed(at, comparison), i == currentPointIndex, comparison, labels);
        }
    }

    // An index equal to the number of points means that none is current. With 5 points, lines and
    // derived points appear at index 5 but not at 0 to 4.
    if (showLines && currentPointIndex == n) {
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        for (const CephalometryLine& l : lines) {
            if (!l.showIt)
                continue;
            Math::Point a = ComputePointPosition(l.p1);
            Math::Point b = ComputePointPosition(l.p2);
            ResolveLineEnds(l.parallel, a, b);
            // Placed before the clipping, so that a compared line is cut at the border where it is
            // drawn.
            a = Placed(a, comparison);
            b = Placed(b, comparison);
            // A line that runs on beyond its first end starts at b and goes past a to the border;
            // the second end mirrors this. Both clips use the unclipped a and b, so neither result
            // affects the other.
            const Math::Point first = l.endFirst ? ClipLineToPicture(b, a, b) : a;
            const Math::Point second = l.endSecond ? ClipLineToPicture(a, b, a) : b;
            if (comparison)
                glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
            else
                glColor4f(l.color[0] / 255.0f, l.color[1] / 255.0f, l.color[2] / 255.0f, 1.0f);
            // In front of the picture.
            Vertex(first + Math::Point(1.0f, 0.0f, 0.0f));
            Vertex(second + Math::Point(1.0f, 0.0f, 0.0f));
        }
        // Line width and matrix calls are not allowed between glBegin and glEnd, so the batch must
        // be closed before the width is reset and the spheres are drawn.
        glEnd();
        glLineWidth(1.0f);
        if (quadric != nullptr) {
            glEnable(GL_LIGHTING);
            for (const CephalometryPoint& p : points) {
                if (p.function <= 0)
                    continue;
                // A derived point appears when its own flag is set or when all its inputs are
                // shown. The function decides how the arguments are read: 1 takes a line index, 2
                // and 4 two point ids, 3 two line indexes.
                bool inputsShown = false;
                switch (p.function) {
                case 1:
                    inputsShown = IsLineShownAt(p.arg1);
                    break;
                case 2:
                case 4:
                    inputsShown = IsPointShownById(p.arg1) && IsPointShownById(p.arg2);
                    break;
                case 3:
                    inputsShown = IsLineShownAt(p.arg1) && IsLineShownAt(p.arg2);
                    break;
                default:
                    break;
                }
                if (!inputsShown && !p.showIt)
                    continue;
                // Never drawn as current, since this branch runs only while no point is current.
                DrawPointMarker(quadric, p, Placed(ComputePointPosition(p.id), comparison), false, comparison,
                                labels);
            }
        }
    }

    if (showSoftTissues) {
        for (size_t i = 0; i < contours.size(); ++i) {
            const bool current = static_cast<int32_t>(i) == currentContourIndex;
            DrawContour(quadric, contours[i], comparison, current, current && ringFlag, current && crossFlag);
        }
    }
    // Help lines follow none of the show switches and are not moved by the comparison placement.
    for (size_t i = 0; i < helpLines.size(); ++i)
        DrawHelpLine(quadric, helpLines[i], static_cast<int32_t>(i) == currentHelpLineIndex);

    if (highlightKind != -1)
        DrawHighlighting();
    if (quadric != nullptr)
        gluDeleteQuadric(quadric);
    glPopMatrix();
}

// The cross and the ring are drawn at the stored ring centre, while the contour points go through
// the contour's transform and then the comparison placement. Without a quadric only the line work
// is drawn.
void Cephalometry::DrawContour(GLUquadric* quadric, const CephalometryContour& contour, bool comparison,
                               bool current, bool ringFlag, bool crossFlag) const
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    glDisable(GL_LIGHTING);
    glBegin(GL_LINES);
    const Math::Point& c = contour.ringCentre;
    if (crossFlag) {
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
        Vertex(c + Math::Point(0.0f, 0.0f, -2.5f));
        Vertex(c + Math::Point(0.0f, 0.0f, 2.5f));
        Vertex(c + Math::Point(0.0f, -2.5f, 0.0f));
        Vertex(c + Math::Point(0.0f, 2.5f, 0.0f));
    }
    if (ringFlag) {
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
        const float r = contour.ringRadius;
        // 36 chords of 10 degrees each. At a = 90, t0 is about 1.571, so the chord starts at y = r
        // and z close to 0.
        for (int a = 0; a < 360; a += 10) {
            const float t0 = static_cast<float>(a) * 3.1415f / 180.0f;
            const float t1 = static_cast<float>(a + 10) * 3.1415f / 180.0f;
            Vertex(c + Math::Point(0.0f, r * std::sin(t0), r * std::cos(t0)));
            Vertex(c + Math::Point(0.0f, r * std::sin(t1), r * std::cos(t1)));
        }
    }
    // Shared by the segments and the spheres, so that both land on the same places.
    const auto drawn = [&](const CephalometryContour::ContourPoint& p) {
        return Placed(p.position.Transform(contour.transform), comparison);
    };
    if (comparison)
        gl.SetColor(1.0f, 1.0f, 0.0f, 1.0f);
    else
        gl.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    // Starting at 1 gives one segment fewer than there are points: none for an empty contour or a
    // single point, and no closing segment from last to first.
    for (size_t i = 1; i < contour.points.size(); ++i) {
        Vertex(drawn(contour.points[i - 1]));
        Vertex(drawn(contour.points[i]));
    }
    glEnd();
    if (quadric == nullptr)
        return;
    glEnable(GL_LIGHTING);
    if (current)
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
    else
        gl.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    for (const CephalometryContour::ContourPoint& p : contour.points)
        Sphere(quadric, drawn(p));
}

// The segment needs both ends set. While only one is set, its sphere alone is shown.
void Cephalometry::DrawHelpLine(GLUquadric* quadric, const CephalometryHelpLine& line, bool current) const
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    if (current)
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
    else
        gl.SetColor(0.0f, 0.0f, 1.0f, 1.0f);
    glDisable(GL_LIGHTING);
    if (line.firstEnd && line.secondEnd) {
        glBegin(GL_LINES);
        Vertex(line.first);
        Vertex(line.second);
        glEnd();
    }
    if (quadric == nullptr)
        return;
    glEnable(GL_LIGHTING);
    if (line.firstEnd)
        Sphere(quadric, line.first);
    if (line.secondEnd)
        Sphere(quadric, line.second);
}

} // namespace Cephalometry
} // namespace Vreo
