// ToothContour: drawing of the points and line, the tooth axis and the
// root cone preview; and the model document's contour painters.
#include "geometry/contours/toothcontour.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/surfacewalk.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/color.h"
#include "math/planed.h"
#include "opengl/glhelper.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vreo {
namespace Contours {

namespace {

using Math::PointD;

// Indices into the settings' colours. The open and created ones also serve as thickness indices,
// so a line's colour and width are looked up under the same number.
constexpr int kPointsColour = 19;
constexpr int kOpenColour = 20;
constexpr int kCreatedColour = 21;
constexpr int kAxisColour = 22;
constexpr double kSphereRadius = 0.15;
// A line step longer than this (a dragged point away from its neighbours)
// is drawn over the surface in steps of half of it: straight, it would run
// under a crown's bulge and be hidden there.
constexpr double kLongestStraightStep = 0.5;
constexpr double kSideTolerance = 2.220446049250313e-16; // 2^-52

// Takes its alpha from the argument alone; the alpha stored in the colour is ignored, which lets
// one settings colour serve both the faint and the full pass.
void SetColour(const Math::Color& colour, float alpha)
{
    OpenGL::GLHelper::Instance().SetColor(colour.r, colour.g, colour.b, alpha);
}

Math::Color SettingsColour(int index)
{
    // With no settings instance the drawing goes on in mid grey instead of failing.
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    return settings != nullptr ? settings->GetColor(index) : Math::Color(0.5f, 0.5f, 0.5f, 1.0f);
}

float SettingsThickness(int index)
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    return settings != nullptr ? static_cast<float>(settings->GetThickness(index)) : 2.0f;
}

void Vertex(const PointD& p)
{
    glVertex3d(p.x, p.y, p.z);
}

// The crown width across the plane through o with the normal: the chord
// between the first and the last crossing of the open contour line.
PointD Chord(const ToothContour::PointList& points, const PointD& o, const PointD& normal, PointD& first,
             PointD& last)
{
    Math::PlaneD plane;
    plane.Set(o, normal);
    bool found = false;
    // Written as j + 1 < size so that an empty list ends the loop at once; size() - 1 would wrap
    // around. The closing edge from the last point to the first is not tested.
    for (size_t j = 0; j + 1 < points.size(); ++j) {
        const PointD a(points[j].point);
        const PointD b(points[j + 1].point);
        // Only an edge with its ends on different sides is handed to IntersectLine, so it is not
        // asked for the crossing of an edge parallel to the plane.
        if (plane.IsOnPositiveSide(a, kSideTolerance) == plane.IsOnPositiveSide(b, kSideTolerance))
            continue;
        const PointD x = plane.IntersectLine(a, b);
        if (!found) {
            first = x;
            found = true;
        } else {
            // Overwritten at each further crossing: where the line crosses the plane four times,
            // the chord runs from the first crossing to the fourth.
            last = x;
        }
    }
    return first - last;
}

// The tooth the drawing shows as current: the contour tooth, else the axis tooth.
int32_t DisplayedTooth(const Geometry::Geometry& model)
{
    return model.parameters.contourTooth != Geometry::GeometryParameters::kNoToothSelected
               ? model.parameters.contourTooth
               : model.parameters.axisTooth;
}

bool JawShown(const Geometry::Geometry& model, int32_t tooth)
{
    // Teeth 0 to 15 follow the first render option, teeth from 16 on the second.
    return model.display.renderOptions[tooth < 16 ? 0 : 1];
}

// The colour, or one that stands out from the surface the contour's points
// lie on (the object's own colour, as the light shows it face on) by 3:1.
Math::Color StandingOutFromJaw(const Geometry::Geometry& model, const ToothContour::PointList& points,
                               const Math::Color& colour)
{
    constexpr double kContourContrast = 3.0;
    // The first point stands for the whole contour when its surface is looked up, so an empty list
    // has to leave here.
    if (points.empty())
        return colour;
    const Geometry::GeometryObject* surface = model.GetGeometryObjectOfType(points.front().objectType);
    if (surface == nullptr)
        return colour;
    return Math::StandingOut(colour, surface->GetState().color, kContourContrast);
}

// The share of the summed two crown widths that becomes the radius of the cone preview. Tooth 12
// has position 12 % 8 = 4 and gets 0.175, tooth 3 gets 0.1625, tooth 8 gets 0.13. Teeth 16 and 24
// have position 0 too, but fall through to 0.115.
double RadiusFactor(uint32_t tooth)
{
    const uint32_t position = tooth % 8;
    if (tooth < 32 && position >= 4 && position <= 6)
        return 0.175;
    if (tooth < 32 && position == 3)
        return 0.1625;
    if (tooth == 0 || tooth == 8)
        return 0.13;
    return 0.115;
}

} // namespace

// Draws a small sphere at each contour point and then the closed line through them. Points are
// stored in the coordinates of the object they lie on, so each goes through that object's matrix
// before it is drawn. The line is first gathered as vertex pairs and then drawn twice, rim and
// core, from the same list.
void ToothContour::DrawPoints(int32_t tooth) const
{
    if (owner == nullptr)
        return;
    const bool current = tooth == DisplayedTooth(*owner);
    // The other teeth's contours in blue, or in a colour that stands out
    // from the jaw they lie on where blue does not.
    const Math::Color blue = StandingOutFromJaw(*owner, points, Math::Color(0.0f, 0.0f, 1.0f, 1.0f));
    SetColour(current ? SettingsColour(kPointsColour) : blue, 1.0f);
    glEnable(GL_LIGHTING);
    if (GLUquadric* quadric = gluNewQuadric()) {
        // Turns the sphere normals inward, which changes how the lit marker is shaded.
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (const Math::GeometryObjectPoint& p : points) {
            const Math::Point at = p.point.Transform(owner->GetGeometryObjectMatrix(p.objectType));
            glTranslatef(at.x, at.y, at.z);
            gluSphere(quadric, kSphereRadius, 5, 5);
            // Undoes the translation above instead of pushing and popping the matrix; without it
            // each sphere would be offset by the sum of all points before it.
            glTranslatef(-at.x, -at.y, -at.z);
        }
        gluDeleteQuadric(quadric);
    }
    // From here on the colours have to reach the screen as they were chosen for contrast, so the
    // line is drawn unlit.
    glDisable(GL_LIGHTING);
    // The current tooth's open line likewise (the settings' blue does not
    // stand out from a blue upper scan); its closed line keeps its colour.
    const Math::Color line = created ? SettingsColour(kCreatedColour)
                                     : StandingOutFromJaw(*owner, points, SettingsColour(kOpenColour));
    const int thickness = created ? kCreatedColour : kOpenColour;
    // Two entries for each GL_LINES segment. The reservation covers one straight segment per
    // contour edge; edges walked over the surface add more.
    std::vector<Math::Point> segments;
    segments.reserve(points.size() * 2);
    // The walk is kept while consecutive edges lie on the same object and built anew only when the
    // object changes.
    std::unique_ptr<SurfaceWalk> walk;
    const Geometry::GeometryObject* walked = nullptr;
    for (size_t i = 0; i < points.size(); ++i) {
        const Math::GeometryObjectPoint& a = points[i];
        // The modulo joins the last point to the first. A single point is joined to itself, a
        // segment of no length.
        const Math::GeometryObjectPoint& b = points[(i + 1) % points.size()];
        const Math::Matrix ma = owner->GetGeometryObjectMatrix(a.objectType);
        const Math::Point pb = b.point.Transform(owner->GetGeometryObjectMatrix(b.objectType));
        Math::Point from = a.point.Transform(ma);
        // Measured in object coordinates, which can be compared only within one object; the test
        // on the object types below therefore goes with it.
        const double length = (PointD(b.point) - PointD(a.point)).Length();
        const Geometry::GeometryObject* object = length > kLongestStraightStep && a.objectType == b.objectType
                                                     ? owner->GetGeometryObjectOfType(a.objectType)
                                                     : nullptr;
        if (object != nullptr) {
            if (object != walked) {
                walk = std::make_unique<SurfaceWalk>(*object);
                walked = object;
            }
            // A length of 1.2 gives ceil(1.2 / 0.25) = 5 steps, so the loop puts four points in
            // between, 0.24 apart along the straight line.
            const int steps = static_cast<int>(std::ceil(length / (kLongestStraightStep * 0.5)));
            Math::GeometryObjectPoint on = a;
            for (int k = 1; k < steps; ++k) {
                // The targets lie on the straight line between the two points; the walk carries on
                // from where the previous step left it and follows the surface towards each of
                // them.
                const PointD target = PointD(a.point) + (PointD(b.point) - PointD(a.point)) * (double(k) / steps);
                // When the walk cannot go on, the pieces drawn so far stay and the rest of the
                // edge is drawn straight from the last point reached.
                if (!walk->Move(on, target))
                    break;
                const Math::Point to = on.point.Transform(ma);
                segments.push_back(from);
                segments.push_back(to);
                from = to;
            }
        }
        // Ends every edge, walked or not: from is the last point reached, or the transformed first
        // point where no step was made.
        segments.push_back(from);
        segments.push_back(pb);
    }
    const auto drawSegments = [&segments]() {
        glBegin(GL_LINES);
        for (const Math::Point& p : segments)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
    };
    // The line over a wider rim of white or black, whichever stands out from
    // it more: under the light a crown's slope at the contour is far darker
    // than its colour face on, and no one colour stands out from both. The
    // rim writes no depth, so the line drawn after it passes the depth test.
    const Math::Color core = current ? line : blue;
    const Math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Math::Color black(0.0f, 0.0f, 0.0f, 1.0f);
    const float width = SettingsThickness(thickness);
    SetColour(Math::Contrast(core, white) >= Math::Contrast(core, black) ? white : black, 1.0f);
    // Two wider than the core, so that about one pixel of rim shows on either side.
    glLineWidth(width + 2.0f);
    glDepthMask(GL_FALSE);
    drawSegments();
    // Has to be back on before the core is drawn, so that the line itself and whatever is drawn
    // later write depth again.
    glDepthMask(GL_TRUE);
    SetColour(core, 1.0f);
    glLineWidth(width);
    drawSegments();
    glLineWidth(1.0f);
}

// Draws the axis in two passes: at half alpha without the depth test, so that the part inside the
// crown can be seen, then at full alpha with the test, over the part in front. Leaves the lighting
// off and the depth test on, whatever they were before.
void ToothContour::DrawAxis(int32_t tooth) const
{
    if (owner == nullptr || points.empty())
        return;
    const Brackets::Bracket* bracket = owner->GetToothBracket(tooth);
    if (bracket == nullptr)
        return;
    const Brackets::BracketSettings& s = bracket->settings;
    // The axis points are taken to lie in the coordinates of the object that holds the first
    // contour point.
    const Math::Matrix m = owner->GetGeometryObjectMatrix(points.front().objectType);
    const PointD first = PointD(s.axisReversed ? s.axisPoints[1].point : s.axisPoints[0].point).Transform(m);
    const PointD second = PointD(s.axisReversed ? s.axisPoints[0].point : s.axisPoints[1].point).Transform(m);
    const Math::Color colour = SettingsColour(kAxisColour);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    glDisable(GL_DEPTH_TEST);
    SetColour(colour, 0.5f);
    glBegin(GL_LINES);
    Vertex(first);
    Vertex(second);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    SetColour(colour, 1.0f);
    glBegin(GL_LINES);
    Vertex(first);
    Vertex(second);
    glEnd();
    glLineWidth(1.0f);
}

void ToothContour::DrawAxisMarks(int32_t tooth) const
{
    if (owner == nullptr)
        return;
    const Brackets::Bracket* bracket = owner->GetToothBracket(tooth);
    if (bracket == nullptr)
        return;
    GLUquadric* quadric = gluNewQuadric();
    if (quadric == nullptr)
        return;
    // Unlike DrawAxis this also works for a contour without points; a default matrix is used then,
    // as there is no first point to name the object.
    const Math::Matrix m = points.empty() ? Math::Matrix() : owner->GetGeometryObjectMatrix(points.front().objectType);
    SetColour(SettingsColour(kAxisColour), 1.0f);
    glEnable(GL_LIGHTING);
    for (int i = 0; i < 2; ++i) {
        const Math::Point at = bracket->settings.axisPoints[i].point.Transform(m);
        glTranslatef(at.x, at.y, at.z);
        gluSphere(quadric, 0.3, 8, 8);
        glTranslatef(-at.x, -at.y, -at.z);
    }
    glDisable(GL_LIGHTING);
    gluDeleteQuadric(quadric);
}

// Works in object coordinates throughout and applies the matrix only to the finished vertices.
// From the axis and the contour it finds a centre, two crown widths and a depth, sets a ring below
// the crown along the axis, and draws a shallow cone there, tilted by coneRotation.
void ToothContour::DrawConePreview(uint32_t tooth) const
{
    if (owner == nullptr || points.empty())
        return;
    const Brackets::Bracket* bracket = owner->GetToothBracket(static_cast<int32_t>(tooth));
    if (bracket == nullptr)
        return;
    const Brackets::BracketSettings& s = bracket->settings;
    const Math::Matrix m = owner->GetGeometryObjectMatrix(points.front().objectType);
    // The axis direction; axisReversed flips it and with it the side on which the cone is placed.
    const PointD a = s.axisReversed ? PointD(s.axisPoints[0].point) - PointD(s.axisPoints[1].point)
                                 : PointD(s.axisPoints[1].point) - PointD(s.axisPoints[0].point);
    const PointD c = GetCentroid(points);
    Math::PlaneD level;
    level.Set(c, a);
    // The centre is where the axis itself meets the level of the centroid, not the centroid, which
    // may lie beside the axis.
    const PointD o = level.IntersectLine(PointD(s.axisPoints[0].point), PointD(s.axisPoints[1].point));

    PointD w1;
    PointD w2;
    // Two pairs of reference points give the widths directly. Without all of them the widths are
    // measured on the contour: the longest chord found over the planes facing each contour point,
    // then the chord in the plane that has this longest one as its normal, so roughly at right
    // angles to it.
    if (bracket->HasAllReferencePoints()) {
        w1 = PointD(s.referenceEntries[0].point) - PointD(s.referenceEntries[1].point);
        w2 = PointD(s.referenceEntries[2].point) - PointD(s.referenceEntries[3].point);
    } else {
        PointD first;
        PointD last;
        for (const Math::GeometryObjectPoint& p : points) {
            const PointD chord = Chord(points, o, PointD(p.point) - o, first, last);
            if (chord.Length() > w1.Length())
                w1 = chord;
        }
        w2 = Chord(points, o, w1, first, last);
    }
    // Widths this small give no usable cone, so nothing is drawn.
    if (w1.Length() < 0.2 || w2.Length() < 0.2)
        return;
    // Widths of 10 and 8 on tooth 12 give 18 * 0.175 = 3.15.
    const double radius = static_cast<float>((w1.Length() + w2.Length()) * RadiusFactor(tooth));

    // The farthest that the contour reaches from the level plane on its negative side; stays 0
    // when no point lies there.
    double depth = 0.0;
    for (const Math::GeometryObjectPoint& p : points) {
        if (!level.IsOnPositiveSide(PointD(p.point), kSideTolerance))
            depth = std::max(depth, level.GetDistance(PointD(p.point)));
    }
    PointD u = a;
    u.Normalize();
    // With a cone size of 2 and a depth of 1.5 the ring lies 3.5 from the centre, against the axis
    // direction.
    const auto drop = static_cast<float>(static_cast<float>(owner->GetConeSize()) + static_cast<float>(depth));
    const PointD ring = o - u * drop;
    Math::PlaneD base;
    base.Set(ring, u);
    // The direction from the axis to the first contour point, flattened into the ring's plane, is
    // angle zero of the rim; together with side and u it forms a right-angled frame.
    PointD b = base.ProjectPoint(PointD(points.front().point)) - ring;
    b.Normalize();
    PointD side = b.Cross(u);
    side.Normalize();
    const PointD apex = ring - u;
    const double theta = -coneRotation * 3.1415 / 180.0;
    PointD rim[36];
    for (int k = 0; k < 36; ++k) {
        const double phi = k * 10.0 * 3.14159265358979 / 180.0;
        const PointD p = apex + b * (radius * std::cos(phi)) + side * (radius * std::sin(phi));
        // At a rotation of 0 the tilt is u, so the rim is a circle around ring with the apex one
        // unit behind it. Near 90 degrees it points away from the apex, and the cone flattens into
        // a disc one unit wider than the radius.
        PointD tilt = u * std::cos(theta) + (apex - p) * std::sin(theta);
        tilt.Normalize();
        rim[k] = p + tilt;
    }
    SetColour(SettingsColour(kAxisColour), 0.5f);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    for (int k = 0; k < 36; ++k) {
        const PointD& p = rim[k];
        const PointD& q = rim[(k + 1) % 36];
        // Each triangle is given twice with opposite winding, so the cone shows from both sides
        // even when back faces are culled.
        glBegin(GL_TRIANGLES);
        Vertex(apex.Transform(m));
        Vertex(q.Transform(m));
        Vertex(p.Transform(m));
        Vertex(p.Transform(m));
        Vertex(q.Transform(m));
        Vertex(apex.Transform(m));
        glEnd();
    }
    // Lighting ends up on and the depth test stays off; PaintContourAxes calls DrawAxis next,
    // which sets both the other way round.
    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
}

} // namespace Contours

namespace Geometry {

namespace {

constexpr int32_t kTeeth = 32;

bool IsContourJawShown(const Geometry& model, int32_t tooth)
{
    return Contours::JawShown(model, tooth);
}

} // namespace

// Paints the contours of all teeth on the shown jaws, in segmentation states 2 and 3 only. Entries
// without a contour or without points are skipped.
void Geometry::PaintContours()
{
    const int32_t state = parameters.segmentationState;
    if (!IsSegmentationShown() || (state != 2 && state != 3))
        return;
    for (const auto& entry : toothContours) {
        if (entry.second != nullptr && !entry.second->points.empty() && IsContourJawShown(*this, entry.first))
            entry.second->DrawPoints(entry.first);
    }
}

// Adds the axis and its end marks for the displayed tooth alone, and only in state 3; contour and
// bracket must both exist.
void Geometry::PaintCurrentContourTooth()
{
    if (!IsSegmentationShown() || parameters.segmentationState != 3)
        return;
    const int32_t tooth = Contours::DisplayedTooth(*this);
    const Contours::ToothContour* contour = GetContourOfTooth(tooth);
    const Brackets::Bracket* bracket = GetToothBracket(tooth);
    if (contour == nullptr || bracket == nullptr || !IsContourJawShown(*this, tooth))
        return;
    contour->DrawAxis(tooth);
    contour->DrawAxisMarks(tooth);
}

void Geometry::PaintContourAxes()
{
    if (!IsSegmentationShown() || parameters.segmentationState <= 2)
        return;
    for (int32_t tooth = 0; tooth < kTeeth; ++tooth) {
        const Contours::ToothContour* contour = GetContourOfTooth(tooth);
        if (contour == nullptr || !IsContourJawShown(*this, tooth))
            continue;
        // Keep this order: the cone leaves the depth test off, and DrawAxis turns it on again.
        // Both need the same owner, points and bracket, so whenever a cone was drawn the axis
        // follows.
        contour->DrawConePreview(static_cast<uint32_t>(tooth));
        contour->DrawAxis(tooth);
    }
}

} // namespace Geometry
} // namespace Vreo
