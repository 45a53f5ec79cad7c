// Bracket: drawing with the fixed-function pipeline, the tooth axis and the mesh pick.
#include "geometry/brackets/bracket.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/appliancedraw.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/axisdescriptor.h"
#include "math/plane.h"
#include "opengl/glhelper.h"
#include "platform/solvend/solvendcalls.h"

#include <QCoreApplication>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace Vreo {
namespace Brackets {

namespace {

using namespace ApplianceDraw;

// The name is looked up in the "Axis" translation context, while the letter is used untranslated.
Math::AxisDescriptor MakeAxis(const Math::Color& color, const char* name, const char* letter)
{
    return Math::AxisDescriptor(color, QCoreApplication::translate("Axis", name), QString::fromLatin1(letter));
}

} // namespace

const Math::AxisDescriptor& Bracket::GetNamedAxisAxial()
{
    // Built at the first call and kept, so the name stays in the language that was active then.
    // The other two axes work the same way.
    static const Math::AxisDescriptor axis = MakeAxis(Math::Color(1, 1, 0, 1), "Axial", "Y");
    return axis;
}

const Math::AxisDescriptor& Bracket::GetNamedAxisCoronal()
{
    static const Math::AxisDescriptor axis = MakeAxis(Math::Color(0, 0, 1, 1), "Coronal", "Z");
    return axis;
}

const Math::AxisDescriptor& Bracket::GetNamedAxisSagittal()
{
    static const Math::AxisDescriptor axis = MakeAxis(Math::Color(1, 0, 0, 1), "Sagittal", "X");
    return axis;
}

// Draws in up to three layers: the measured tooth points while measuring, the bracket mesh, and on
// request the handles. Points are in tooth coordinates, so modelMatrix is multiplied in for each
// layer. With all reference points present, the measurements are updated even if there is no tooth
// to draw on.
void Bracket::Draw(Geometry::GeometryObject* tooth, const double* modelMatrix, bool handles, int)
{
    const BracketSettings& s = settings;
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    if (owner != nullptr && owner->IsToothMeasuring()) {
        // Lighting is off so that the plain glColor values show unshaded.
        glDisable(GL_LIGHTING);
        glPointSize(7.0f);
        glPushMatrix();
        glMultMatrixd(modelMatrix);
        if (s.IsAxisReady()) {
            glColor3f(1.0f, 0.55f, 0.0f);
            glBegin(GL_POINTS);
            Vertex(s.GetDerivedPoint(0));
            Vertex(s.GetDerivedPoint(1));
            glEnd();
            glLineWidth(3.0f);
            glBegin(GL_LINES);
            Vertex(s.GetDerivedPoint(0));
            Vertex(s.GetDerivedPoint(1));
            glEnd();
        }
        glPointSize(7.0f);
        glBegin(GL_POINTS);
        const bool front = IsFrontTooth();
        const int count = ToothPointsNeeded();
        for (int i = 0; i < count; ++i) {
            // The second point is blue and the third magenta except on front teeth; the others are
            // green.
            if (i == 1)
                glColor3f(0.0f, 0.0f, 1.0f);
            else if (i == 2 && !front)
                glColor3f(1.0f, 0.0f, 1.0f);
            else
                glColor3f(0.0f, 1.0f, 0.0f);
            Vertex(s.GetToothPoint(i));
        }
        glEnd();
        glEnable(GL_LIGHTING);
        glPopMatrix();
    }
    // The measuring layer has already popped its matrix, so leaving here keeps the matrix stack
    // balanced.
    if (!s.used || !s.HasAllReferencePoints())
        return;
    if (tooth == nullptr) {
        UpdateMeasurements();
        return;
    }

    glPushMatrix();
    glMultMatrixd(modelMatrix);
    const float angulation = s.GetAngulation();
    float colour[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    // Accepted wins over the angle: such a bracket is green even at 95 degrees. Otherwise 95 gives
    // the blue tone, while exactly 90 or -90 stays red.
    if (s.accepted) {
        colour[0] = 0.0f;
        colour[1] = 1.0f;
    } else if (angulation > 90.0f || angulation < -90.0f) {
        colour[0] = 0.0f;
        colour[1] = 0.4f;
        colour[2] = 0.6f;
    }
    // The colour goes both to the helper and to the fixed pipeline, which the library's own
    // drawing call uses.
    gl.SetColor(colour[0], colour[1], colour[2], colour[3]);
    glColor4f(colour[0], colour[1], colour[2], colour[3]);
    if (s.used && s.fitted) {
        glPushMatrix();
        const Math::Matrix frame = GetBracketFrameMatrix();
        // The library mesh is in bracket coordinates; the frame matrix carries it to its place on
        // the tooth.
        glMultMatrixd(frame.m);
        // The library meshes have unnormalised normals pointing inwards: lit from both sides.
        glEnable(GL_NORMALIZE);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        ::OGLR(s.libraryId, s.bracketNr, s.torkIndex);
        // Two-sided lighting is switched off again so that it does not affect what is drawn next.
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
        glPopMatrix();
    }

    if (handles) {
        glDisable(GL_LIGHTING);
        glLineWidth(2.0f);
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        // The profile holds pairs of indices into cutPoints, each pair being one line of the cut
        // through the tooth.
        for (const auto& segment : surface.profile) {
            Vertex(surface.cutPoints[static_cast<size_t>(segment.first)]);
            Vertex(surface.cutPoints[static_cast<size_t>(segment.second)]);
        }
        Vertex(s.placementPoints[0].point);
        Vertex(s.placementPoints[2].point);
        glEnd();

        const Math::Point& a0 = s.handlePoints[0];
        const Math::Point& a1 = s.handlePoints[1];
        const Math::Point& a2 = s.handlePoints[2];
        glLineWidth(Thickness(28));
        if (s.showYAxis) {
            GetNamedAxisAxial().color.SetGLColorFiltered(gl, 1.0f);
            glBegin(GL_LINES);
            // The far end is the tip mirrored at the centre a0: with a0 at 1 and a2 at 4 on an
            // axis it lies at -2, so the line runs equally far both ways.
            Vertex(a0 * 2.0f - a2);
            Vertex(a2);
            glEnd();
        }
        glLineWidth(Thickness(29));
        if (s.showXAxis) {
            GetNamedAxisCoronal().color.SetGLColorFiltered(gl, 1.0f);
            glBegin(GL_LINES);
            Vertex(a0 * 2.0f - a1);
            Vertex(a1);
            glEnd();
        }
        // Unit directions of the two arrows and their perpendicular. Each cone gets the two
        // directions across its arrow and a point one unit beyond the tip.
        const Math::Point g = Math::Unit(a2 - a0);
        const Math::Point j = Math::Unit(a1 - a0);
        const Math::Point k = Math::Unit(g.Cross(j));
        if (s.showXAxis) {
            GetNamedAxisCoronal().color.SetGLColorFiltered(gl, 1.0f);
            Cone(a1, k, g, a1 + j);
        }
        if (s.showYAxis) {
            GetNamedAxisAxial().color.SetGLColorFiltered(gl, 1.0f);
            Cone(a2, k, j, a2 + g);
        }

        // The rings follow the stored frame and not the placement points, so they change only when
        // that frame is stored anew.
        const Math::Point f0 = s.framePoints[0].point;
        const Math::Point f1 = s.framePoints[1].point;
        const Math::Point f2 = s.framePoints[2].point;
        const Math::Point f3 = s.framePoints[3].point;
        Math::Plane framePlane;
        framePlane.SetFromPoints(f3, f1, f0);
        // The plane normal is reversed here; with a frame edge it spans the two upright rings.
        const Math::Point inward = Math::Unit(framePlane.normal) * -1.0f;
        glLineWidth(Thickness(30));
        if (s.showSagittalRing) {
            GetNamedAxisCoronal().color.SetGLColorFiltered(gl, 1.0f);
            Ring(f1, Math::Unit(f1 - f2) * 5.0f, inward * 5.0f);
        }
        if (s.showAxialRing) {
            GetNamedAxisAxial().color.SetGLColorFiltered(gl, 1.0f);
            Ring(f1, Math::Unit(f1 - f3) * 5.0f, inward * 5.0f);
        }
        if (s.showZAxis) {
            GetNamedAxisSagittal().color.SetGLColorFiltered(gl, 1.0f);
            // Both directions lie within the frame, so this ring is flat in the frame plane while
            // the other two stand across it.
            Ring(f1, Math::Unit(f1 - f3) * 5.0f, Math::Unit(f0 - f1) * 5.0f);
        }

        const bool onWires = owner != nullptr && owner->parameters.bracketsOnWires;
        // The angle sector is drawn for a pending change only, and neither in after-mode nor with
        // brackets on wires.
        if (!s.afterMode && !onWires && pendingQuick) {
            glLineWidth(2.0f);
            // A radius of 7.5 keeps the sector's rim outside the rings of radius 5.
            const Math::Point u = Math::Unit(f1 - f3) * 7.5f;
            const Math::Point v = Math::Unit(f0 - f1) * 7.5f;
            const float start = angulationRing[0];
            const float current = angulationRing[1];
            const Math::Color& sagittal = GetNamedAxisSagittal().color;
            float a = start;
            do {
                // Steps of five degrees, the last one cut to the current angle: from 0 to 12 the
                // pieces are 0 to 5, 5 to 10 and 10 to 12. The loop body runs at least once, so a
                // current angle below the start gives one single piece.
                const float b = a + 5.0f > current ? current : a + 5.0f;
                const Math::Point pa = OnCircle(a0, u, v, a);
                const Math::Point pb = OnCircle(a0, u, v, b);
                sagittal.SetGLColorFiltered(gl, 0.5f);
                glBegin(GL_LINES);
                Vertex(pa);
                Vertex(pb);
                glEnd();
                sagittal.SetGLColorFiltered(gl, 0.25f);
                glBegin(GL_TRIANGLES);
                Vertex(a0);
                Vertex(pa);
                Vertex(pb);
                // The same triangle in the opposite winding, so the sector can be seen from either
                // side with face culling on.
                Vertex(a0);
                Vertex(pb);
                Vertex(pa);
                glEnd();
                a += 5.0f;
            } while (a <= current);
            sagittal.SetGLColorFiltered(gl, 0.5f);
            glBegin(GL_LINES);
            Vertex(a0);
            Vertex(OnCircle(a0, u, v, start));
            Vertex(a0);
            Vertex(OnCircle(a0, u, v, current));
            glEnd();
        }

        glLineWidth(1.0f);
        glEnable(GL_LIGHTING);
        GLUquadric* quadric = gluNewQuadric();
        gluQuadricOrientation(quadric, GLU_INSIDE);
        // The index is 1 only if edgeEnd is 1, otherwise 0. The end at the edge gets the green
        // sphere and the opposite one the cyan sphere.
        const int edge = surface.edgeEnd == 1 ? 1 : 0;
        gl.SetColor(0.0f, 1.0f, 0.0f, 1.0f);
        Sphere(quadric, surface.sectionEnds[edge]);
        gl.SetColor(0.0f, 1.0f, 1.0f, 1.0f);
        Sphere(quadric, surface.sectionEnds[1 - edge]);
        gl.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
        Sphere(quadric, surfacePoint);
        glEnable(GL_DEPTH_TEST);
        // The quadric is created for each call with handles and has to be freed here.
        gluDeleteQuadric(quadric);
    }
    glPopMatrix();
    UpdateMeasurements();
}

// Draws the line between the two derived points twice, so that it shows through the tooth. Without
// a finished axis nothing is drawn.
void Bracket::DrawToothAxis(const Math::Matrix& matrix) const
{
    if (!settings.IsAxisReady())
        return;
    // The points are transformed here and not through the matrix stack, so the matrix must hold
    // the full path to the coordinates current in OpenGL.
    const Math::Point p0 = settings.GetDerivedPoint(0).Transform(matrix);
    const Math::Point p1 = settings.GetDerivedPoint(1).Transform(matrix);
    const double v0[3] = {p0.x, p0.y, p0.z};
    const double v1[3] = {p1.x, p1.y, p1.z};
    const Math::Color colour = ApplicationSettings::Settings::GetInstance()->GetColor(22);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    // The first pass ignores depth and is half transparent: this is what remains visible behind
    // other surfaces. The second pass tests depth and covers the unobstructed part in full colour.
    glDisable(GL_DEPTH_TEST);
    colour.SetGLColor(0.5f);
    glBegin(GL_LINES);
    glVertex3dv(v0);
    glVertex3dv(v1);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    colour.SetGLColor(1.0f);
    glBegin(GL_LINES);
    glVertex3dv(v0);
    glVertex3dv(v1);
    glEnd();
    glLineWidth(1.0f);
}

// Picks against the bracket's mesh, leaving handles aside. A bracket without all reference points
// has no frame and cannot be hit.
bool Bracket::HitTest(float x, float y, const Math::Matrix& viewMatrix, float& bestDistance,
                      Math::GeometryObjectPoint& hit, const std::function<bool(uint32_t, const Math::Point&)>& filter)
{
    if (!settings.HasAllReferencePoints())
        return false;
    // The tool is switched before the mesh is tested, so it becomes active even when the pick
    // misses.
    if (owner != nullptr)
        owner->SetActiveTool(1);
    // The mesh is built at the first test, with the frame of that moment, and reused while
    // meshObject is set.
    if (meshObject == nullptr)
        meshObject = BuildMesh(GetBracketFrameMatrix());
    if (meshObject == nullptr)
        return false;
    return meshObject->Pick(x, y, viewMatrix, bestDistance, hit, filter);
}

} // namespace Brackets
} // namespace Vreo
