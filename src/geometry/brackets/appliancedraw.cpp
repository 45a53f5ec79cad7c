// Fixed-function drawing pieces shared by the bracket and motion overlays.
#include "geometry/brackets/appliancedraw.h"

#include "applicationsettings/settings.h"

#include <cmath>

namespace Vreo {
namespace Brackets {
namespace ApplianceDraw {

namespace {
// Radians per degree: 90 becomes 1.57075.
constexpr double kDegrees = 3.1415 / 180.0;
} // namespace

void Vertex(const Math::Point& p)
{
    // Valid only between glBegin and glEnd, which the callers supply.
    glVertex3f(p.x, p.y, p.z);
}

Math::Point OnCircle(const Math::Point& centre, const Math::Point& u, const Math::Point& v, double degrees)
{
    const double a = degrees * kDegrees;
    // 0 degrees gives centre + v and 90 gives centre + u, so the lengths of u and v set the
    // radius.
    return centre + u * static_cast<float>(std::sin(a)) + v * static_cast<float>(std::cos(a));
}

void Ring(const Math::Point& centre, const Math::Point& u, const Math::Point& v)
{
    glBegin(GL_LINES);
    // GL_LINES joins vertices in pairs, so each step sends both its ends; the last runs from 350
    // to 360 and closes the ring.
    for (int a = 0; a < 360; a += 10) {
        Vertex(OnCircle(centre, u, v, a));
        Vertex(OnCircle(centre, u, v, a + 10));
    }
    glEnd();
}

void Cone(const Math::Point& tip, const Math::Point& u, const Math::Point& v, const Math::Point& apex)
{
    glBegin(GL_TRIANGLES);
    for (int a = 0; a < 360; a += 36) {
        const Math::Point p = OnCircle(tip, u * 0.3f, v * 0.3f, a);
        const Math::Point q = OnCircle(tip, u * 0.3f, v * 0.3f, a + 36);
        // The base runs q to p and the side p to q. Opposite directions along the shared edge keep
        // the winding consistent.
        Vertex(q);
        Vertex(p);
        Vertex(tip);
        Vertex(p);
        Vertex(q);
        Vertex(apex);
    }
    glEnd();
}

void Sphere(GLUquadric* quadric, const Math::Point& at)
{
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, 0.25, 16, 16);
    // Undoes the translation above, so the caller's matrix is restored without a push and pop.
    glTranslatef(-at.x, -at.y, -at.z);
}

float Thickness(int index)
{
    return static_cast<float>(ApplicationSettings::Settings::GetInstance()->GetThickness(index));
}

} // namespace ApplianceDraw
} // namespace Brackets
} // namespace Vreo
