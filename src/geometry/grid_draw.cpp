// Grid: drawing with OpenGL.
#include "geometry/grid.h"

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

// Spreads the lines evenly from edge to edge: i = 0 gives 0 * 300 / 30 - 150 = -150, i = 15 gives
// 0 and i = 30 gives 150.
float LineOffset(int i)
{
    return static_cast<float>(i) * (2.0f * kHalfSize) / kDivisions - kHalfSize;
}

} // namespace

// Needs a current OpenGL context. The matrix is restored at the end, but lighting stays off and
// the line width stays at 1 for whatever is drawn next.
void Grid::Draw() const
{
    const Math::Color colour = ApplicationSettings::Settings::GetInstance()->GetColor(1);
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glPushMatrix();
    // OpenGL applies the last of these calls to the vertices first: the grid turns about z, then
    // y, then x (in degrees), and is moved last. Another order would place a turned grid
    // elsewhere.
    glTranslatef(m_settings.position.x, m_settings.position.y, m_settings.position.z);
    glRotatef(m_settings.rotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(m_settings.rotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(m_settings.rotation.z, 0.0f, 0.0f, 1.0f);

    const float h = kHalfSize;
    if (m_settings.showZX) { // the plane z = 0 of the grid
        SetGridColor(colour, kAxisAlpha);
        // The stronger line runs along y through the grid's centre; the loop below draws over it
        // again at i = 15.
        glBegin(GL_LINES);
        glVertex3f(0.0f, -h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        glEnd();
        SetGridColor(colour, kLineAlpha);
        glBegin(GL_LINES);
        // The end is included, so 30 divisions give 31 lines each way and the edge at 150 is
        // closed.
        for (int i = 0; i <= kDivisions; ++i) {
            const float a = LineOffset(i);
            glVertex3f(-h, a, 0.0f);
            glVertex3f(h, a, 0.0f);
            glVertex3f(a, -h, 0.0f);
            glVertex3f(a, h, 0.0f);
        }
        glEnd();
    }
    if (m_settings.showXY) { // the plane y = 0
        SetGridColor(colour, kAxisAlpha);
        glBegin(GL_LINES);
        glVertex3f(0.0f, 0.0f, -h);
        glVertex3f(0.0f, 0.0f, h);
        glEnd();
        SetGridColor(colour, kLineAlpha);
        glBegin(GL_LINES);
        for (int i = 0; i <= kDivisions; ++i) {
            const float a = LineOffset(i);
            glVertex3f(-h, 0.0f, a);
            glVertex3f(h, 0.0f, a);
            glVertex3f(a, 0.0f, -h);
            glVertex3f(a, 0.0f, h);
        }
        glEnd();
    }
    // Both axes of this plane get the stronger line, while the two planes above draw one each,
    // along y and z.
    if (m_settings.showYZ) { // the plane x = 0
        SetGridColor(colour, kAxisAlpha);
        glBegin(GL_LINES);
        glVertex3f(0.0f, -h, 0.0f);
        glVertex3f(0.0f, h, 0.0f);
        glVertex3f(0.0f, 0.0f, -h);
        glVertex3f(0.0f, 0.0f, h);
        glEnd();
        SetGridColor(colour, kLineAlpha);
        glBegin(GL_LINES);
        for (int i = 0; i <= kDivisions; ++i) {
            const float a = LineOffset(i);
            glVertex3f(0.0f, -h, a);
            glVertex3f(0.0f, h, a);
            glVertex3f(0.0f, a, -h);
            glVertex3f(0.0f, a, h);
        }
        glEnd();
    }
    glPopMatrix();
}

} // namespace Geometry
} // namespace Vreo
