// OpenGL drawing of the measurement kinds and the custom planes, in the
// current context: colours and widths from the settings, a faint pass with the
// depth test off (so hidden parts show through the models), then a normal one.
#include "geometry/arches/arch.h"
#include "geometry/geometry.h"
#include "geometry/objects/lineendmarkers.h"

#include "applicationsettings/settings.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/pointtoptpmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "opengl/glhelper.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace Vreo {

namespace Geometry {

void DrawLineEndMarkers(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size)
{
    Arches::DrawLineEndMarkers(p, q, atStart, atEnd, size);
}

} // namespace Geometry

namespace Measurements {

namespace {

// The colour and widths of a measurement's drawing.
struct Pen
{
    // These starting values are replaced in the constructor, which takes colour, width and thin
    // width from the settings.
    Math::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 2.0f;
    float thin = 1.0f;

    explicit Pen(bool active)
    {
        const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
        // Colour slot 7 serves the active measurement and slot 6 the others. The thickness comes
        // from slot 6 in both cases, so activity changes the colour but not the width.
        color = settings->GetColor(active ? 7 : 6);
        width = static_cast<float>(settings->GetThickness(6));
        // One unit thinner than the full width but not below 1: a width of 3 gives 2, while 1.5 or
        // 1 gives 1.
        thin = width - 1.0f >= 1.0f ? width - 1.0f : 1.0f;
    }
    // The alpha argument replaces the alpha of the settings colour, so the faintness of a pass is
    // decided by the caller.
    void Use(float alpha) const { OpenGL::GLHelper::Instance().SetColor(color.r, color.g, color.b, alpha); }
};

// Must run between glBegin and glEnd; the vertex takes the colour that was current at the call.
void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Adds one separate segment, so it belongs inside a glBegin(GL_LINES) block. In a GL_POINTS block
// the same call would produce two dots.
void Line(const Math::Point& a, const Math::Point& b)
{
    Vertex(a);
    Vertex(b);
}

bool EndMarkersOn()
{
    return ApplicationSettings::Settings::GetInstance()->DisplayPlanesAtTheEndOfTheMeasurements;
}

// The two passes: depth test off at alpha 0.5 and the thin width, then on at
// alpha 1 and the full width; each draws lines, then points of size 4.
template <typename Lines, typename Points>
void TwoPasses(const Pen& pen, const Lines& lines, const Points& points)
{
    // The order matters twice: the opaque pass lands on top of the faint one, and the loop ends
    // with the depth test on, which is the state callers continue with. The line width is left at
    // the pen's full width, so callers set it back to 1 themselves.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        pen.Use(pass == 0 ? 0.5f : 1.0f);
        // Line width and point size have to be set outside glBegin and glEnd, where OpenGL rejects
        // such calls. For the same reason the two callbacks may emit vertices but must not change
        // widths or the depth test.
        glLineWidth(pass == 0 ? pen.thin : pen.width);
        glBegin(GL_LINES);
        lines(pass);
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        points(pass);
        glEnd();
    }
}

// Finds the ends of the short line that marks the angle: one point on either arm, both at the same
// distance r from the vertex.
float AngleChord(const Math::Point& a, const Math::Point& vertex, const Math::Point& b, Math::Point& from,
                 Math::Point& to)
{
    Math::Point u = a - vertex;
    Math::Point v = b - vertex;
    // The lengths are read before the vectors are normalised. Arms of 10 and 8 give r = 3; arms of
    // 10 and 2 give r = 2, so the mark does not run past the end of the shorter arm.
    const float r = std::min({3.0f, u.Length(), v.Length()});
    u.Normalize();
    v.Normalize();
    from = vertex + u * r;
    to = vertex + v * r;
    return r;
}

// The corners of the quadrilateral the plane cuts from the box whose face is
// most parallel to it (faces in a fixed order, the earlier one on a tie).
void PlaneQuad(const Math::Plane& plane, const Math::Point corners[8], Math::Point quad[4])
{
    // The first three indices of a row span the face for its normal; the last four walk round its
    // edge, so the quad comes out as a proper outline and not a crossed one. The indices rely on
    // the numbering made by BoxCorners.
    static const int faces[6][7] = {{0, 1, 2, 0, 1, 2, 3}, {6, 5, 4, 6, 5, 4, 7}, {4, 1, 0, 0, 1, 5, 4},
                                    {6, 3, 2, 2, 3, 7, 6}, {3, 4, 0, 0, 3, 7, 4}, {5, 2, 1, 1, 2, 6, 5}};
    // Opposite faces have opposite normals, so for a proper box one face of a pair gives a dot
    // product of zero or more. The signed comparison therefore finds the most parallel pair
    // without taking an absolute value.
    double best = -1.0;
    int chosen = 0;
    Math::Point chosenNormal;
    for (int f = 0; f < 6; ++f) {
        Math::Plane face;
        face.SetFromPoints(corners[faces[f][0]], corners[faces[f][1]], corners[faces[f][2]]);
        const double dot = face.normal.Dot(plane.normal);
        if (dot > best) {
            best = dot;
            chosen = f;
            chosenNormal = face.normal;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const Math::Point& c = corners[faces[chosen][3 + k]];
        // Slides the face corner along the face normal until it meets the plane. A plane facing
        // along z picks a z face and its corners move along z. The result is not clipped, so a
        // plane lying outside the box still yields four corners.
        quad[k] = plane.IntersectLine(c + chosenNormal, c);
    }
}

// Corners 0 to 3 go round the low z face and 4 to 7 go round the high z face in the same x and y
// order, so corner k + 4 lies straight above corner k. The face table in PlaneQuad depends on
// this.
void BoxCorners(const Math::Point& lo, const Math::Point& hi, Math::Point corners[8])
{
    corners[0] = Math::Point(lo.x, lo.y, lo.z);
    corners[1] = Math::Point(hi.x, lo.y, lo.z);
    corners[2] = Math::Point(hi.x, hi.y, lo.z);
    corners[3] = Math::Point(lo.x, hi.y, lo.z);
    corners[4] = Math::Point(lo.x, lo.y, hi.z);
    corners[5] = Math::Point(hi.x, lo.y, hi.z);
    corners[6] = Math::Point(hi.x, hi.y, hi.z);
    corners[7] = Math::Point(lo.x, hi.y, hi.z);
}

} // namespace

// Draws the segment between the two points and, when a projection plane applies, a line from
// either picked point to its projection. A measurement with one picked point still shows that
// point.
void PointToPointMeasurement::Draw(bool active)
{
    if (!data.visible || !AnyPointShown())
        return;
    const Pen pen(active);
    Math::Point world[2];
    WorldPoints(world);
    Math::Plane plane;
    const bool projected = GetProjectionPlane(GetProjectionMode(), plane);
    Math::Point q[2];
    // Without a projection plane q merely repeats the world points; the lambdas test projected
    // before using it, so no zero-length lines or doubled dots are drawn.
    for (int i = 0; i < 2; ++i)
        q[i] = projected ? plane.ProjectPoint(world[i]) : world[i];
    TwoPasses(
        pen,
        [&](int) {
            if (HasBothPoints())
                Line(world[0], world[1]);
            for (int i = 0; i < 2 && projected; ++i) {
                if (data.picked[i])
                    Line(world[i], q[i]);
            }
        },
        [&](int) {
            for (int i = 0; i < 2; ++i) {
                if (!data.picked[i])
                    continue;
                Vertex(world[i]);
                if (projected)
                    Vertex(q[i]);
            }
        });
    // The markers come after both passes, so they are drawn once, faint and with the depth test
    // on. They need both ends, since the segment gives them their direction.
    if (active && HasBothPoints() && EndMarkersOn()) {
        pen.Use(0.5f);
        Geometry::DrawLineEndMarkers(world[0], world[1], true, true, 5.0f);
    }
    // Restores the width that TwoPasses left at the pen's value, so later lines in this context
    // are not thickened.
    glLineWidth(1.0f);
}

void PointToLineMeasurement::Draw(bool active)
{
    if (!data.visible || !AnyPointShown())
        return;
    const Pen pen(active);
    Math::Point world[3];
    WorldPoints(world);
    Math::Point foot;
    // The foot is used further down only under this flag; until the measurement is complete, the
    // picked points and the base line are drawn alone.
    const bool complete = Foot(world, foot);
    TwoPasses(
        pen,
        [&](int) {
            // The base line appears as soon as its two points are picked, before the third point
            // exists.
            if (data.picked[0] && data.picked[1])
                Line(world[0], world[1]);
            if (complete)
                Line(world[2], foot);
        },
        [&](int) {
            for (int i = 0; i < 3; ++i) {
                if (data.picked[i])
                    Vertex(world[i]);
            }
            if (complete)
                Vertex(foot);
        });
    if (active && complete && EndMarkersOn()) {
        pen.Use(0.5f);
        Geometry::DrawLineEndMarkers(world[0], world[1], true, true, 5.0f);
    }
    glLineWidth(1.0f);
}

void PointToPTPMeasurement::Draw(bool active)
{
    Math::Point world[1];
    bool shown[1];
    // Has to come before the test below, which reads the shown flag filled in here.
    WorldPoints(world, shown);
    if (!data.visible || !data.picked[0] || !shown[0])
        return;
    const Pen pen(active);
    // There is nothing to draw as lines in the passes, so the first callback is empty and leaves
    // an empty line block.
    TwoPasses(pen, [](int) {}, [&](int) { Vertex(world[0]); });
    Math::Point w;
    Math::Point f;
    if (Foot(w, f)) {
        // The corner g takes x and y from the foot and z from the point, which makes a right angle
        // at g. For w = (0, 0, 5) and f = (3, 4, 0), g is (3, 4, 5): the level side w-g is 5, the
        // upright side f-g is 5 and the slanted side w-f about 7.07.
        const Math::Point g(f.x, f.y, w.z);
        // Drawn once in the state left by TwoPasses: depth test on, alpha 1 and full width. Moving
        // it before that call would change its look.
        glBegin(GL_LINES);
        Line(w, f);
        Line(w, g);
        Line(f, g);
        glEnd();
    }
    glLineWidth(1.0f);
}

void ReferencePointMeasurement::Draw(bool active)
{
    Math::Point world[1];
    bool shown[1];
    WorldPoints(world, shown);
    if (!data.visible || !data.picked[0] || !shown[0])
        return;
    const Pen pen(active);
    // The same two passes as in TwoPasses, written out for a single dot. No line width is touched,
    // so there is none to restore.
    glPointSize(4.0f);
    glDisable(GL_DEPTH_TEST);
    pen.Use(0.5f);
    glBegin(GL_POINTS);
    Vertex(world[0]);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    pen.Use(1.0f);
    glBegin(GL_POINTS);
    Vertex(world[0]);
    glEnd();
}

void AngleMeasurement::Draw(bool active)
{
    if (!data.visible || !AnyPointShown())
        return;
    const Pen pen(active);
    Math::Point world[3];
    WorldPoints(world);
    Math::Plane plane;
    const bool projected = GetProjectionPlane(1, plane);
    // Draws the angle figure for the points p, whose middle point is the vertex. When q is given,
    // lines from the picked points to their projections are added; a null q leaves them out, which
    // lets the grid copies below reuse the lambda.
    const auto arms = [this](const Math::Point* p, const Math::Point* q) {
        if (data.picked[0] && data.picked[1])
            Line(p[0], p[1]);
        if (data.picked[1] && data.picked[2])
            Line(p[1], p[2]);
        for (int i = 0; i < 3 && q != nullptr; ++i) {
            if (data.picked[i])
                Line(p[i], q[i]);
        }
        // The angle mark needs both arms, so it waits for the third point, while the single arms
        // appear as their ends are picked.
        if (HasAllPoints()) {
            Math::Point from;
            Math::Point to;
            AngleChord(p[0], p[1], p[2], from, to);
            Line(from, to);
        }
    };
    const auto points = [this](const Math::Point* p, const Math::Point* q) {
        for (int i = 0; i < 3; ++i) {
            if (!data.picked[i])
                continue;
            Vertex(p[i]);
            if (q != nullptr)
                Vertex(q[i]);
        }
    };
    // Filled in both cases, but handed to the lambdas only when a projection plane exists;
    // otherwise they get null.
    Math::Point onPlane[3];
    for (int i = 0; i < 3; ++i)
        onPlane[i] = projected ? plane.ProjectPoint(world[i]) : world[i];
    TwoPasses(
        pen, [&](int) { arms(world, projected ? onPlane : nullptr); },
        [&](int) { points(world, projected ? onPlane : nullptr); });
    const Geometry::Geometry* model = GetOwner();
    // For each grid plane that is switched on, the whole figure is drawn again, flattened onto
    // that plane. These copies use the inactive colour even when the measurement is active, which
    // sets them apart from the figure itself.
    if (model != nullptr && model->IsGridShown()) {
        const Pen inactive(false);
        const Geometry::Grid& grid = model->grid;
        const bool flags[3] = {grid.IsXYShown(), grid.IsYZShown(), grid.IsZXShown()};
        // The planes stand in the same order as the flags above; the loop pairs them by index, so
        // both lists must be changed together.
        const Math::Plane planes[3] = {grid.GetXYPlane(), grid.GetYZPlane(), grid.GetZXPlane()};
        for (int g = 0; g < 3; ++g) {
            if (!flags[g])
                continue;
            Math::Point p[3];
            for (int i = 0; i < 3; ++i)
                p[i] = planes[g].ProjectPoint(world[i]);
            TwoPasses(
                inactive, [&](int) { arms(p, nullptr); }, [&](int) { points(p, nullptr); });
        }
    }
    glLineWidth(1.0f);
}

namespace {

// One faint pass: the distance of point 3 from the plane through point 2.
template <typename Kind>
void DrawFront(Kind& measurement, bool active, const Math::Point& normal)
{
    const auto& data = measurement.data;
    Math::Point world[3];
    bool any = false;
    for (unsigned i = 0; i < 3; ++i) {
        // A point that yields no world position keeps its default and does not count towards
        // visibility. The owner is used without a test here, so callers have to make sure it is
        // not null.
        if (measurement.GetWorldPoint(i, world[i])) {
            bool shown = true;
            measurement.GetOwner()->GetGeometryObjectMatrix(data.points[i].objectType, shown);
            // One point on a shown object is enough to draw the whole measurement; it is skipped
            // when none of the points qualifies.
            any = any || shown;
        }
    }
    if (!data.visible || !any)
        return;
    const Pen pen(active);
    glLineWidth(pen.width);
    glDisable(GL_DEPTH_TEST);
    pen.Use(0.5f);
    Math::Point foot;
    if (data.picked[1] && data.picked[2])
        foot = world[2] - normal * (world[2] - world[1]).Dot(normal);
    glBegin(GL_LINES);
    if (data.picked[1] && data.picked[2])
        Line(world[2], foot);
    glEnd();
    glPointSize(4.0f);
    glBegin(GL_POINTS);
    // The first two points are drawn as soon as they are picked. The third waits for the second,
    // because its foot is undefined without the plane.
    for (int i = 0; i < 2; ++i) {
        if (data.picked[i])
            Vertex(world[i]);
    }
    if (data.picked[1] && data.picked[2]) {
        Vertex(world[2]);
        Vertex(foot);
    }
    glEnd();
    // Switched on again before the marker, so the marker is hidden by geometry in front of it and
    // later drawing finds the test enabled.
    glEnable(GL_DEPTH_TEST);
    // One marker at the second point stands for the measuring plane; adding the normal merely
    // gives the direction. It does not ask EndMarkersOn, unlike the point-to-point drawing.
    if (active && data.picked[1])
        Geometry::DrawLineEndMarkers(world[1] + normal, world[1], false, true, 20.0f);
    glLineWidth(1.0f);
}

} // namespace

void OverbiteMeasurement::Draw(bool active)
{
    // DrawFront reads the owner's matrices, so the null test has to be made here. The distance is
    // taken along z.
    if (GetOwner() != nullptr)
        DrawFront(*this, active, Math::Point(0.0f, 0.0f, 1.0f));
}

void OverjetMeasurement::Draw(bool active)
{
    // The same drawing as for the overbite, measured along y instead of z.
    if (GetOwner() != nullptr)
        DrawFront(*this, active, Math::Point(0.0f, 1.0f, 0.0f));
}

void PointToPlaneMeasurement::Draw(bool active)
{
    if (!data.visible)
        return;
    // Brings the reference plane up to date before the foot is computed from it.
    const Math::Plane& reference = RefreshPlane();
    CustomPlane* custom = plane.Get();
    const bool present = GetOwner() != nullptr && GetOwner()->IsCustomPlanePresent(custom);
    // The order of the tests matters: the custom plane is dereferenced only after the owner has
    // confirmed that it holds it. The marker is wanted when no visible custom plane shows where
    // the reference lies.
    const bool square = !present || !custom->IsVisible();
    Math::Point world[1];
    bool shown[1];
    WorldPoints(world, shown);
    if (!data.picked[0] || !shown[0])
        return;
    const Math::Point foot = reference.ProjectPoint(world[0]);
    const Pen pen(active);
    for (int pass = 0; pass < 2; ++pass) {
        pen.Use(0.5f);
        glLineWidth(pass == 0 ? pen.thin : pen.width);
        glBegin(GL_LINES);
        Line(world[0], foot);
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        Vertex(world[0]);
        glEnd();
    }
    if (square) {
        pen.Use(0.5f);
        // Placed at the foot end alone and turned along the measured line, so it lies in the
        // reference plane.
        Geometry::DrawLineEndMarkers(world[0], foot, false, true, 20.0f);
    }
    glLineWidth(1.0f);
}

void PlaneToPlaneMeasurement::Draw(bool active)
{
    if (!data.visible)
        return;
    RefreshPlanes();
    // Fallback extent for a measurement without an owner; with one, the model's bounding box
    // decides how large the planes are drawn.
    Math::Point lo(-40.0f, -40.0f, -40.0f);
    Math::Point hi(40.0f, 40.0f, 40.0f);
    if (GetOwner() != nullptr) {
        Math::Box box = GetOwner()->GetModelBoundBox();
        box.Scale(0.5f);
        lo = box.min;
        hi = box.max;
    }
    Math::Point corners[8];
    BoxCorners(lo, hi, corners);
    Math::Point quads[2][4];
    for (int k = 1; k >= 0; --k) {
        // Computed before the presence test, because the centre of quad 0 is needed below even
        // when that plane is held by the owner and not filled here.
        PlaneQuad(planeCopies[k], corners, quads[k]);
        const bool present = GetOwner() != nullptr && GetOwner()->IsCustomPlanePresent(planes[k].Get());
        if (present)
            continue;
        // The outline is split along the diagonal from corner 0 to corner 2 into two triangles.
        glBegin(GL_TRIANGLES);
        Vertex(quads[k][0]);
        Vertex(quads[k][1]);
        Vertex(quads[k][2]);
        Vertex(quads[k][2]);
        Vertex(quads[k][3]);
        Vertex(quads[k][0]);
        glEnd();
    }
    // The mean of the four corners is a point in plane 0 and serves as the vertex of the drawn
    // angle.
    const Math::Point h = (quads[0][0] + quads[0][1] + quads[0][2] + quads[0][3]) * 0.25f;
    // Drops a perpendicular from h onto plane 1, so the line h-m runs along that plane's normal.
    Math::Point m = planeCopies[1].IntersectLine(h + planeCopies[1].normal, h);
    Math::Point toM = m - h;
    // Keeps the figure small when plane 1 is far off: at a distance of 150 the line is cut to 10
    // in the same direction. Its end then no longer lies on plane 1, but the angle is unchanged.
    if (toM.Length() > 100.0f) {
        toM.Normalize();
        m = h + toM * 10.0f;
    }
    // The normal of plane 0 is drawn towards the side on which m lies. The figure thus shows the
    // smaller angle between the two normals and not its supplement.
    const bool positive = planeCopies[0].IsOnPositiveSide(m, Math::Plane::kSideTolerance);
    const Math::Point r = h + planeCopies[0].normal * (positive ? 10.0f : -10.0f);
    Math::Point towardM = m - h;
    towardM.Normalize();
    Math::Point towardR = r - h;
    towardR.Normalize();
    const Pen pen(active);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        pen.Use(0.5f);
        glLineWidth(pass == 0 ? pen.thin : pen.width);
        glBegin(GL_LINES);
        Line(h, m);
        Line(h, r);
        // Joins the two legs at 3 units from the vertex, as AngleChord does for an angle
        // measurement.
        Line(h + towardM * 3.0f, h + towardR * 3.0f);
        glEnd();
    }
    glLineWidth(1.0f);
}

void PointListMeasurement::DrawPolyline(bool active, bool closed) const
{
    if (!data.visible)
        return;
    const Pen pen(active);
    std::vector<Math::Point> projected;
    // The second list stays empty when there is no projection plane; otherwise it is read with the
    // same indices as the world points, so the two must have equal length.
    const std::vector<Math::Point> world = WorldPoints(&projected);
    const bool planed = !projected.empty();
    const size_t n = world.size();
    for (int pass = 0; pass < 2; ++pass) {
        glLineWidth(pass == 0 ? pen.thin : pen.width);
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        pen.Use(pass == 0 ? 0.5f : 1.0f);
        glBegin(GL_LINES);
        // Written as i + 1 < n because n is unsigned: with an empty list n - 1 would wrap round to
        // a huge number and the loop would run off the end.
        for (size_t i = 0; i + 1 < n; ++i) {
            if (data.points[i].picked && data.points[i + 1].picked)
                Line(world[i], world[i + 1]);
        }
        // Closing needs at least three points; with two the line would just repeat the existing
        // segment.
        if (pass == 1 && closed && n > 2)
            Line(world[0], world[n - 1]);
        for (size_t i = 0; i < n && planed; ++i) {
            if (pass == 0 || data.points[i].picked)
                Line(world[i], projected[i]);
        }
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (size_t i = 0; i < n; ++i) {
            if (!data.points[i].picked)
                continue;
            Vertex(world[i]);
            if (planed)
                Vertex(projected[i]);
        }
        glEnd();
    }
    glLineWidth(1.0f);
}

void SegmentMeasurement::Draw(bool active)
{
    DrawPolyline(active, false);
}

void SegmentAreaMeasurement::Draw(bool active)
{
    DrawPolyline(active, true);
}

void CustomPlane::Draw(bool active)
{
    if (!data.visible)
        return;
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    Math::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    if (data.kind == 0 || data.kind == 1 || data.kind == 2) {
        // Kind 2 uses slots 13 and 14, kind 0 uses 15 and 16, kind 1 uses 17 and 18, the higher
        // one being for the active plane. Another kind stays white.
        const int base = data.kind == 2 ? 13 : (data.kind == 0 ? 15 : 17);
        color = settings->GetColor(base + (active ? 1 : 0));
    }
    const auto use = [&color](float alpha) {
        OpenGL::GLHelper::Instance().SetColor(color.r, color.g, color.b, alpha);
    };
    Math::Point world[3];
    bool shown[3];
    WorldPoints(world, shown);
    const bool* set = data.pointSet;
    // First pass: every pair of placed points, then the points.
    glLineWidth(1.0f);
    glDisable(GL_DEPTH_TEST);
    use(0.5f);
    glBegin(GL_LINES);
    // The order is relied on twice: the faint pass draws the three pairs, while the second pass
    // takes the first two, so the side from point 0 to point 2 stays faint.
    const int pairs[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (const auto& pair : pairs) {
        if (set[pair[0]] && set[pair[1]])
            Line(world[pair[0]], world[pair[1]]);
    }
    glEnd();
    glPointSize(4.0f);
    glBegin(GL_POINTS);
    for (int i = 0; i < 3; ++i) {
        if (set[i])
            Vertex(world[i]);
    }
    glEnd();
    glEnable(GL_DEPTH_TEST);
    use(1.0f);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (int k = 0; k < 2; ++k) {
        if (set[pairs[k][0]] && set[pairs[k][1]])
            Line(world[pairs[k][0]], world[pairs[k][1]]);
    }
    glEnd();
    glBegin(GL_POINTS);
    for (int i = 0; i < 3; ++i) {
        if (set[i])
            Vertex(world[i]);
    }
    glEnd();
    // An incomplete plane ends here with its points and sides. The width must be restored on this
    // way out as well.
    if (!IsComplete()) {
        glLineWidth(1.0f);
        return;
    }
    Math::Point spans[3];
    for (unsigned i = 0; i < 3; ++i)
        GetWorldPoint(i, spans[i]);
    Math::Plane reference;
    reference.SetFromPoints(spans[0], spans[1], spans[2]);
    Math::Point corners[8];
    // The plane is cut from a fixed cube of 160 units a side, independent of the model size.
    // Turning its corners first makes the edges of the drawn quad follow the plane's rotation; the
    // face choice in PlaneQuad then works on the turned cube.
    BoxCorners(Math::Point(-80.0f, -80.0f, -80.0f), Math::Point(80.0f, 80.0f, 80.0f), corners);
    const Math::Matrix rotation = Rotation();
    for (Math::Point& corner : corners)
        corner = corner.Transform(rotation);
    Math::Point q[4];
    PlaneQuad(reference, corners, q);
    use(0.5f);
    glBegin(GL_TRIANGLES);
    // The same two triangles in both winding directions, so that the plane can be seen from either
    // side even with face culling on.
    const int order[12] = {0, 1, 2, 2, 3, 0, 2, 1, 0, 0, 3, 2};
    for (int i : order)
        Vertex(q[i]);
    glEnd();
    glLineWidth(1.0f);
}

} // namespace Measurements
} // namespace Vreo
