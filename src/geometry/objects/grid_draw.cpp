// Grid: drawing with OpenGL.
#include "geometry/objects/grid.h"

#include "applicationsettings/settings.h"
#include "math/color.h"
#include "opengl/glhelper.h"

#include <QtGui/qopengl.h>

namespace Vreo {
namespace Geometry {

namespace {

constexpr float kHalfSize = 150.0f; // mm
constexpr int kDivisions = 30;      // 10 mm apart
constexpr float kAxisAlpha = 0.8f;
constexpr float kLineAlpha = 0.4f;

void SetGridColor(const Math::Color& colour, float alpha)
{
    OpenGL::GLHelper::Instance().SetColor(colour.r, colour.g, colour.b, alpha);
}

float LineOffset(int i)
{
    return static_cast<float>(i) * (2.0f * kHalfSize) / kDivisions - kHalfSize;
}

// The point with a on the axis u, b on the axis v (0 x, 1 y, 2 z) and 0 on
// the third.
void PlaneVertex(int u, float a, int v, float b)
{
    float p[3] = {0.0f, 0.0f, 0.0f};
    p[u] = a;
    p[v] = b;
    glVertex3f(p[0], p[1], p[2]);
}

// The grid in the plane of the axes u and v: the centre line along v (with
// bothCentreLines first the one along u), then the lines 10 mm apart.
void DrawPlane(const Math::Color& colour, int u, int v, bool bothCentreLines)
{
    const float h = kHalfSize;
    SetGridColor(colour, kAxisAlpha);
    glBegin(GL_LINES);
    if (bothCentreLines) {
        PlaneVertex(u, -h, v, 0.0f);
        PlaneVertex(u, h, v, 0.0f);
    }
    PlaneVertex(u, 0.0f, v, -h);
    PlaneVertex(u, 0.0f, v, h);
    glEnd();
    SetGridColor(colour, kLineAlpha);
    glBegin(GL_LINES);
    for (int i = 0; i <= kDivisions; ++i) {
        const float a = LineOffset(i);
        PlaneVertex(u, -h, v, a);
        PlaneVertex(u, h, v, a);
        PlaneVertex(u, a, v, -h);
        PlaneVertex(u, a, v, h);
    }
    glEnd();
}

} // namespace

void Grid::Draw() const
{
    const Math::Color colour = ApplicationSettings::Settings::GetInstance()->GetColor(1);
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glPushMatrix();
    glTranslatef(m_settings.position.x, m_settings.position.y, m_settings.position.z);
    glRotatef(m_settings.rotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(m_settings.rotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(m_settings.rotation.z, 0.0f, 0.0f, 1.0f);

    if (m_settings.showZX) // the plane z = 0 of the grid
        DrawPlane(colour, 0, 1, false);
    if (m_settings.showXY) // the plane y = 0
        DrawPlane(colour, 0, 2, false);
    if (m_settings.showYZ) // the plane x = 0
        DrawPlane(colour, 1, 2, true);
    glPopMatrix();
}

} // namespace Geometry
} // namespace Vreo
