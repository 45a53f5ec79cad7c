// Motion: drawing with the fixed-function pipeline: head and arm by the motion
// library, and the editing overlay.
#include "geometry/brackets/motion.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/appliancedraw.h"
#include "geometry/geometry.h"
#include "math/plane.h"
#include "opengl/glhelper.h"
#include "platform/kinvale/kinvale.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace Vreo {
namespace Brackets {

namespace {

using namespace ApplianceDraw;

void Color(OpenGL::GLHelper& gl, float r, float g, float b, float a)
{
    gl.SetColor(r, g, b, a);
}

} // namespace

// Works in tooth coordinates: matrix is multiplied onto the current modelview, and each later exit
// pops it again. The tooth is only tested for null; what is drawn comes from the settings, the
// surface data and the library. With overlay false the method stops after the head and arm.
void Motion::Draw(Geometry::GeometryObject* tooth, const double* matrix, bool overlay)
{
    const BracketSettings& s = settings;
    if (!s.used || !HasAllReferencePoints() || tooth == nullptr)
        return;
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    glPushMatrix();
    glMultMatrixd(matrix);

    const float angulation = s.GetAngulation();
    // Red by default, green once accepted, blue-green when the angulation lies beyond 90 degrees
    // either way. Acceptance is tested first, so an accepted appliance at 120 degrees stays green;
    // exactly 90 stays red.
    float colour[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    if (s.accepted) {
        colour[0] = 0.0f;
        colour[1] = 1.0f;
    } else if (angulation > 90.0f || angulation < -90.0f) {
        colour[0] = 0.0f;
        colour[1] = 0.4f;
        colour[2] = 0.6f;
    }
    gl.SetColor(colour[0], colour[1], colour[2], colour[3]);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);

    // The arm hangs on the head: turned about Z by armAngle, then tilted about X by armTilt.
    // GlueBracket tests the arm against the jaw with the same order of turns, so a change here
    // must be made there too, or the drawn arm leaves the tested position.
    const Math::Matrix head = GetHeadMatrix();
    Math::Matrix armInHead;
    armInHead.RotateZ(armAngle);
    armInHead.RotateX(armTilt);
    // GlueBracket clears fitted when it starts and sets it when it succeeds, so after a failed
    // glue the overlay can still appear but the head and arm do not.
    if (s.used && s.fitted) {
        glPushMatrix();
        glMultMatrixd(head.m);
        // The library meshes have unnormalised normals pointing inwards: lit from both sides.
        glEnable(GL_NORMALIZE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        ::OGLRenderHead(Lib(), Len(), motionType, rightSide, upperJaw);
        // Multiplied on top of the head's matrix, which makes the arm follow the head; the one pop
        // below drops both.
        glMultMatrixd(armInHead.m);
        ::OGLRenderArm(Lib(), Len(), motionType, rightSide, upperJaw);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
        glPopMatrix();
    }
    if (!overlay) {
        glPopMatrix();
        return;
    }

    // Lines and points are drawn in plain colours, so lighting stays off until the spheres at the
    // end.
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    Color(gl, 0.0f, 1.0f, 0.0f, 1.0f);
    glBegin(GL_LINES);
    // The profile holds pairs of indices into cutPoints, one pair per line piece, so the pieces
    // need not be in order.
    for (const auto& segment : surface.profile) {
        Vertex(surface.cutPoints[static_cast<size_t>(segment.first)]);
        Vertex(surface.cutPoints[static_cast<size_t>(segment.second)]);
    }
    Vertex(s.placementPoints[0].point);
    Vertex(s.placementPoints[2].point);
    glEnd();

    const Math::Point& h0 = s.handlePoints[0];
    const Math::Point& h1 = s.handlePoints[1];
    const Math::Point& h2 = s.handlePoints[2];
    glLineWidth(Thickness(28));
    if (s.showYAxis) {
        Color(gl, 1.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        // Mirrors h2 through h0, so the line runs equally far both ways: with h0 at y = 1 and h2
        // at y = 5 it starts at y = -3.
        Vertex(h0 * 2.0f - h2);
        Vertex(h2);
        glEnd();
    }

    if (s.IsAxisReady()) {
        const Math::Point d0 = s.GetDerivedPoint(0);
        const Math::Point d1 = s.GetDerivedPoint(1);
        // The axis is lengthened by its own length at both ends: derived points at 0 and 2 give a
        // line from -2 to 4.
        const Math::Point e = d1 - d0;
        glPointSize(7.0f);
        glColor3f(1.0f, 0.55f, 0.0f);
        glBegin(GL_POINTS);
        Vertex(d0 - e);
        Vertex(d1 + e);
        glEnd();
        glLineWidth(3.0f);
        glBegin(GL_LINES);
        Vertex(d0 - e);
        Vertex(d1 + e);
        glEnd();
    }

    glPointSize(7.0f);
    glBegin(GL_POINTS);
    glColor3f(1.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i)
        Vertex(s.GetToothPoint(i));
    glColor3f(1.0f, 0.0f, 1.0f);
    const int headPoints = Platform::Kinvale::GetNumberOfCriticalPointsForHead(Lib(), Len(), motionType, rightSide,
                                                                                upperJaw);
    // The library gives these points in head coordinates, hence the head matrix before they are
    // drawn among the tooth's points.
    for (int i = 0; i < headPoints; ++i) {
        Math::Point p;
        Platform::Kinvale::GetCriticalPointsForHeadAtIndex(Lib(), Len(), motionType, rightSide, upperJaw, i, &p.x,
                                                          &p.y, &p.z);
        Vertex(p.Transform(head));
    }
    // The same product as the two nested glMultMatrixd calls above, so the arm's points sit on the
    // drawn arm.
    Math::Matrix armToTooth = head;
    armToTooth.Multiply(armInHead);
    const int armPoints =
        Platform::Kinvale::GetNumberOfCriticalPointsForArm(Lib(), Len(), motionType, rightSide, upperJaw);
    for (int i = 0; i < armPoints; ++i) {
        Math::Point p;
        Platform::Kinvale::GetCriticalPointsForArmAtIndex(Lib(), Len(), motionType, rightSide, upperJaw, i, &p.x,
                                                         &p.y, &p.z);
        Vertex(p.Transform(armToTooth));
    }
    glEnd();

    glPointSize(2.0f);
    glLineWidth(Thickness(29));
    if (s.showXAxis) {
        Color(gl, 0.0f, 0.0f, 1.0f, 1.0f);
        glBegin(GL_LINES);
        Vertex(h0 * 2.0f - h1);
        Vertex(h1);
        glEnd();
    }
    const Math::Point g = Math::Unit(h2 - h0);
    const Math::Point j = Math::Unit(h1 - h0);
    // Perpendicular to both arrows; with the other arrow's direction it spans the base of a cone,
    // whose tip lies one unit beyond the handle.
    const Math::Point k = Math::Unit(g.Cross(j));
    if (s.showXAxis) {
        Color(gl, 0.0f, 0.0f, 1.0f, 1.0f);
        Cone(h1, k, g, h1 + j);
    }
    if (s.showYAxis) {
        Color(gl, 1.0f, 1.0f, 0.0f, 1.0f);
        Cone(h2, k, j, h2 + g);
    }

    // While a drag moves the head its rings go with it; the release's glue
    // stores the frame.
    const Math::GeometryObjectPoint* frame = gluePending ? s.placementPoints : s.framePoints;
    const Math::Point f0 = frame[0].point;
    const Math::Point f1 = frame[1].point;
    const Math::Point f2 = frame[2].point;
    const Math::Point f3 = frame[3].point;
    Math::Plane headPlane;
    headPlane.SetFromPoints(f3, f1, f0);
    const Math::Point inward = Math::Unit(headPlane.normal) * -1.0f;
    glLineWidth(Thickness(30));
    if (s.showExtraHandle) {
        Color(gl, 0.0f, 1.0f, 1.0f, 1.0f);
        // The bracket number serves as the radius here; GlueBracket also uses it as a length.
        const float r = static_cast<float>(s.bracketNr);
        Ring(f1, Math::Unit(f1 - f3) * r, Math::Unit(f0 - f1) * r);
    }
    if (s.showSagittalRing) {
        Color(gl, 0.0f, 0.0f, 1.0f, 1.0f);
        Ring(f1, Math::Unit(f1 - f2) * 5.0f, inward * 5.0f);
    }
    if (s.showAxialRing) {
        Color(gl, 1.0f, 1.0f, 0.0f, 1.0f);
        Ring(f1, Math::Unit(f1 - f3) * 5.0f, inward * 5.0f);
    }
    if (s.showZAxis) {
        Color(gl, 1.0f, 0.0f, 0.0f, 1.0f);
        // The same centre and arms as in Bracket::GetAngulationRingAngle, so the ring on screen
        // matches the angle read from the mouse.
        Ring(f1, Math::Unit(f1 - f3) * 5.0f, Math::Unit(f0 - f1) * 5.0f);
    }

    glLineWidth(2.0f);
    const bool onWires = owner != nullptr && owner->parameters.bracketsOnWires;
    if (dragging && !onWires) {
        Math::Point u;
        Math::Point w;
        if (s.showZAxis) {
            u = Math::Unit(f1 - f3) * 7.5f;
            w = Math::Unit(f0 - f1) * 7.5f;
        } else {
            u = Math::Unit(h2 - h0) * 7.5f;
            w = Math::Unit(h1 - h0) * 7.5f;
        }
        const float start = ringAngles[0];
        const float current = ringAngles[1];
        // Fills the dragged angle in steps of 5 degrees, the last one cut at current: from 10 to
        // 22 gives 10-15, 15-20 and 20-22. If current is below start, the first step goes straight
        // to current and the loop ends.
        for (float a = start;; a += 5.0f) {
            const float b = a + 5.0f > current ? current : a + 5.0f;
            const Math::Point pa = OnCircle(h0, u, w, a);
            const Math::Point pb = OnCircle(h0, u, w, b);
            Color(gl, 1.0f, 0.0f, 0.0f, 0.5f);
            glBegin(GL_LINES);
            Vertex(pa);
            Vertex(pb);
            glEnd();
            Color(gl, 1.0f, 0.0f, 0.0f, 0.25f);
            glBegin(GL_TRIANGLES);
            // The triangle is given in both windings, so it shows from either side even with face
            // culling on.
            Vertex(h0);
            Vertex(pa);
            Vertex(pb);
            Vertex(h0);
            Vertex(pb);
            Vertex(pa);
            glEnd();
            if (b >= current)
                break;
        }
        Color(gl, 1.0f, 0.0f, 0.0f, 0.5f);
        glBegin(GL_LINES);
        Vertex(h0);
        Vertex(OnCircle(h0, u, w, start));
        Vertex(h0);
        Vertex(OnCircle(h0, u, w, current));
        glEnd();
    }

    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    // An edgeEnd other than 1 counts as end 0. The edge end gets the green sphere, the opposite
    // end the cyan one.
    const int edge = surface.edgeEnd == 1 ? 1 : 0;
    Color(gl, 0.0f, 1.0f, 0.0f, 1.0f);
    Sphere(quadric, surface.sectionEnds[edge]);
    Color(gl, 0.0f, 1.0f, 1.0f, 1.0f);
    Sphere(quadric, surface.sectionEnds[1 - edge]);
    Color(gl, 1.0f, 0.0f, 0.0f, 1.0f);
    Sphere(quadric, surfacePoint);
    // Depth test and lighting are left on for whatever is drawn next, whatever their state was on
    // entry.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    gluDeleteQuadric(quadric);
    glPopMatrix();
}

} // namespace Brackets
} // namespace Vreo
