// The wire shapes, the polyline walks, the line end markers and the
// document-free parts of the arch.
#include "geometry/arches/arch.h"

#include "math/plane.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>

namespace Vreo {
namespace Arches {

namespace {

// Draws the current wire of an arch, measures it, walks along it and picks it. A shape is a
// polyline in its own coordinates; Arch selects the current one by index and passes itself along,
// so that the shape can read its scale, placement and clipping. The tube is placed by the GL
// matrix stack, while the clip markers and the hit test transform the points themselves. The two
// polyline walks use no arch and keep their state in the caller's cursor, so successive calls
// continue where the last one stopped. The drawing functions need a current GL context.
constexpr double kSideTolerance = std::numeric_limits<double>::epsilon();

// The four corners of the square of half-side size across p-q at o.
struct MarkerSquare
{
    // Both have length size and are perpendicular to p-q and to each other, so a corner lies size
    // times the square root of 2 from the centre.
    Math::Point u;
    Math::Point v;

    MarkerSquare(const Math::Point& p, const Math::Point& q, float size)
    {
        const Math::Point d = Math::Unit(p - q);
        Math::Plane across;
        across.Set(p, d);
        const Math::Point axes[3] = {Math::Point(1.0f, 0.0f, 0.0f), Math::Point(0.0f, 1.0f, 0.0f),
                                     Math::Point(0.0f, 0.0f, 1.0f)};
        // The axis least aligned with d is taken, because an axis parallel to d would leave
        // nothing after projection. For d = (1, 0, 0) the dot products are 1, 0, 0; the strict
        // comparison keeps the first of the equal ones, so Y is chosen.
        int best = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::fabs(axes[i].Dot(d)) < std::fabs(axes[best].Dot(d)))
                best = i;
        }
        const Math::Point a = axes[best];
        // The line p-q shifted by a meets the plane at p plus the part of a perpendicular to d.
        // Subtracting that from p leaves this part reversed, which is then brought to length size.
        u = Math::Unit(p - across.IntersectLine(p + a, q + a)) * size;
        const Math::Point c = d.Cross(a);
        v = Math::Unit(p - across.IntersectLine(p + c, q + c)) * size;
    }
    void Corners(const Math::Point& o, Math::Point corners[4]) const
    {
        // Strip order, not a loop: 1 and 2 are opposite corners, so the triangles 0-1-2 and 1-3-2
        // together cover the square.
        corners[0] = o + u - v;
        corners[1] = o + u + v;
        corners[2] = o - u - v;
        corners[3] = o - u + v;
    }
};

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Normal(const Math::Point& n)
{
    glNormal3f(n.x, n.y, n.z);
}

// The unit normal of the vertical plane through p and n: the wire's side direction.
Math::Point SideOf(const Math::Point& p, const Math::Point& n)
{
    Math::Plane plane;
    plane.SetFromPoints(p, n, n + Math::Point(0.0f, 0.0f, 1.0f));
    return Math::Unit(plane.normal);
}

// The corners run round the square as a loop, which lets Draw join corner k to k + 1 as one side
// of the tube. The square is spanned by s and the wire's Z, not by the segment's direction.
void SquareAround(const Math::Point& o, const Math::Point& s, double h, Math::Point corners[4])
{
    const float hf = static_cast<float>(h);
    const Math::Point t(0.0f, 0.0f, hf);
    corners[0] = o - s * hf - t;
    corners[1] = o + s * hf - t;
    corners[2] = o + s * hf + t;
    corners[3] = o - s * hf + t;
}

// One side face of the tube, a-b-c-d running clockwise seen from outside:
// its outward normal, its triangles counter-clockwise from outside so that
// face culling keeps them.
void Face(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d)
{
    Math::Plane plane;
    plane.SetFromPoints(a, b, c);
    Normal(Math::Unit(plane.normal));
    Vertex(a);
    Vertex(c);
    Vertex(b);
    Vertex(a);
    Vertex(d);
    Vertex(c);
}

} // namespace

// ---- ArchShape ----

float ArchShape::GetLength(const Arch* arch) const
{
    if (arch == nullptr)
        return 0.0f;
    float length = 0.0f;
    // Rotation and translation keep lengths, so scaling each difference is enough. A difference of
    // (3, 2, 0) under the scale (1, 2, 1) becomes (3, 4, 0) and adds 5.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Math::Point d = points[i] - points[i + 1];
        length += Math::Point(d.x * arch->scale.x, d.y * arch->scale.y, d.z * arch->scale.z).Length();
    }
    return length;
}

void ArchShape::Draw(const Arch& arch, float width) const
{
    if (points.size() < 2)
        return;
    // The same order as Arch::GetTransform; the two must stay in step, or the tube parts from its
    // clip markers and from the hit test. The scale also acts on the tube's width: 0.4 under a
    // uniform scale of 2 appears as 0.8.
    glPushMatrix();
    glTranslatef(arch.position.x, arch.position.y, arch.position.z);
    glRotatef(arch.rotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(arch.rotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(arch.rotation.z, 0.0f, 0.0f, 1.0f);
    glScalef(arch.scale.x, arch.scale.y, arch.scale.z);
    // Lighting stays enabled after the return; glPopMatrix restores the matrix only.
    glEnable(GL_LIGHTING);
    const double h = static_cast<double>(width) / 2.0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Math::Point& p = points[i];
        const Math::Point& n = points[i + 1];
        const Math::Point s = SideOf(p, n);
        // The far square takes the side direction of the next segment, which that segment then
        // uses for its near square. Both get the same corners, so the tube has no gap at a bend.
        // The last segment has no successor and keeps its own direction.
        const Math::Point sNext = i + 2 < points.size() ? SideOf(n, points[i + 2]) : s;
        Math::Point a[4];
        Math::Point b[4];
        SquareAround(p, s, h, a);
        SquareAround(n, sNext, h, b);
        // The caps' corners counter-clockwise seen from outside the tube.
        if (i == 0)
            DrawCap(a[3], a[2], a[1], a[0]);
        // DrawCap opens its own glBegin, and such pairs must not nest, so the first cap comes
        // before this block and the last one after it.
        glBegin(GL_TRIANGLES);
        for (int k = 0; k < 4; ++k) {
            const int next = (k + 1) % 4;
            Face(a[k], b[k], b[next], a[next]);
        }
        glEnd();
        if (i + 2 == points.size())
            DrawCap(b[0], b[1], b[2], b[3]);
    }
    glPopMatrix();
}

void ArchShape::DrawClipMarkers(const Arch& arch) const
{
    if (points.size() < 2)
        return;
    // The points are transformed first, so clipping distances are measured along the scaled wire,
    // as in GetLength, and the marker size does not change with the scale.
    const Math::Matrix transform = arch.GetTransform();
    std::vector<Math::Point> world;
    world.reserve(points.size());
    for (const Math::Point& p : points)
        world.push_back(p.Transform(transform));
    // Walks from the chosen end, with a as the length before the current segment. With segments of
    // 3 and 4 and a clipping of 5, the first segment is passed and the marker lies 2 along the
    // second. A negative clipping, or one beyond the wire's length, draws nothing.
    const auto mark = [&world](bool forward, float clipping) {
        float a = 0.0f;
        const size_t n = world.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const Math::Point& from = forward ? world[i] : world[n - 1 - i];
            const Math::Point& to = forward ? world[i + 1] : world[n - 2 - i];
            const float s = (to - from).Length();
            if (a <= clipping && static_cast<double>(clipping) <= static_cast<double>(a) + s) {
                const Math::Point m = from + Math::Unit(to - from) * (clipping - a);
                DrawEndMarker(m, to, true, false, 2.0f);
                return;
            }
            a += s;
        }
    };
    mark(true, arch.beginClipping);
    mark(false, arch.endClipping);
}

void ArchShape::DrawEndMarker(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size)
{
    const MarkerSquare square(p, q, size);
    const Math::Point d = Math::Unit(p - q);
    const auto draw = [&square, &d](const Math::Point& o) {
        Math::Point c[4];
        square.Corners(o, c);
        // The square is drawn twice with opposite windings and normals, so it is lit correctly and
        // survives face culling from either side.
        Normal(d);
        Vertex(c[0]);
        Vertex(c[1]);
        Vertex(c[2]);
        Vertex(c[1]);
        Vertex(c[3]);
        Vertex(c[2]);
        Normal(d * -1.0f);
        Vertex(c[0]);
        Vertex(c[2]);
        Vertex(c[1]);
        Vertex(c[1]);
        Vertex(c[2]);
        Vertex(c[3]);
    };
    glBegin(GL_TRIANGLES);
    if (atStart)
        draw(p);
    if (atEnd)
        draw(q + d * 0.005f);
    glEnd();
}

void ArchShape::DrawCap(const Math::Point& c1, const Math::Point& c2, const Math::Point& c3, const Math::Point& c4)
{
    Math::Plane plane;
    // The plane takes the corners in the reverse order of the triangles, the same pairing as in
    // Face; changing only one of them would turn the normal against the winding.
    plane.SetFromPoints(c3, c2, c1);
    glBegin(GL_TRIANGLES);
    Normal(Math::Unit(plane.normal));
    Vertex(c1);
    Vertex(c2);
    Vertex(c3);
    Vertex(c3);
    Vertex(c4);
    Vertex(c1);
    glEnd();
}

// ---- Polyline walks ----

Math::Point AdvanceAlongPolyline(PolylineCursor& cursor, const Math::Point* end, float distance)
{
    // The carry is counted from the segment's start, so adding it lets the walk measure from
    // there. With points at 0, 3 and 10 on a line, a carry of 1 and a distance of 4, the target is
    // 5: the first segment is passed, the carry becomes 2 and the result lies at 5.
    const float target = distance + cursor.carry;
    float a = 0.0f;
    while (true) {
        // An exhausted cursor stays at end. Callers should compare the cursor with end, since (0,
        // 0, 0) can also be a real point of the line.
        if (cursor.point == end)
            return Math::Point();
        const Math::Point* next = cursor.point + 1;
        if (next == end) {
            cursor.point = end;
            return Math::Point();
        }
        const float s = (*next - *cursor.point).Length();
        // Strictly greater: a target exactly on an inner point moves the cursor there with a carry
        // of 0, and one on the last point counts as the end.
        if (a + s > target) {
            cursor.carry = target - a;
            return *cursor.point + Math::Unit(*next - *cursor.point) * cursor.carry;
        }
        a += s;
        cursor.point = next;
    }
}

Math::Point AdvanceAlongPolylineBackward(PolylineCursor& cursor, const Math::Point* first, float distance)
{
    const float target = distance + cursor.carry;
    float a = 0.0f;
    while (true) {
        // Because the cursor is one past its point, reaching first means exhausted, and this test
        // also keeps the step back inside the polyline. With points at 0, 3 and 10, a start behind
        // the last one and a target of 8, the segment of 7 is passed and the result lies 1 beyond
        // the middle point, at 2.
        if (cursor.point == first)
            return Math::Point();
        const Math::Point* current = cursor.point - 1;
        if (current == first) {
            cursor.point = first;
            return Math::Point();
        }
        const Math::Point* previous = current - 1;
        const float s = (*previous - *current).Length();
        if (a + s > target) {
            cursor.carry = target - a;
            return *current + Math::Unit(*previous - *current) * cursor.carry;
        }
        a += s;
        cursor.point = current;
    }
}

void DrawLineEndMarkers(const Math::Point& p, const Math::Point& q, bool atStart, bool atEnd, float size)
{
    const MarkerSquare square(p, q, size);
    const auto draw = [&square](const Math::Point& o) {
        Math::Point c[4];
        square.Corners(o, c);
        // The two triangles of the square, each in both windings.
        const int order[12] = {0, 1, 2, 0, 2, 1, 1, 2, 3, 1, 3, 2};
        for (int k : order)
            Vertex(c[k]);
    };
    glBegin(GL_TRIANGLES);
    if (atStart)
        draw(p);
    if (atEnd)
        draw(q + Math::Unit(p - q) * 0.005f);
    glEnd();
}

// ---- Arch ----

int32_t Arch::GetCurrentWireId() const
{
    const ArchShape* shape = GetCurrentShape();
    return shape != nullptr ? shape->wireId : -1;
}

float Arch::GetWireLength() const
{
    const ArchShape* shape = GetCurrentShape();
    return shape != nullptr ? shape->GetLength(this) : 0.0f;
}

Math::Matrix Arch::GetToothFrame(const Math::Point& first, const Math::Point& second) const
{
    const Math::Matrix transform = GetTransform();
    // Subtracting the transformed origin removes the translation and leaves the wire's up
    // direction. As it is in transformed coordinates, first and second must be too.
    const Math::Point up = Math::Unit(Math::Point(0.0f, 0.0f, 1.0f).Transform(transform) - Math::Point().Transform(transform));
    const Math::Point x = Math::Unit(second - first);
    const Math::Point y = Math::Unit(up.Cross(x));
    // Up without its part along x. For x = (0.6, 0, 0.8) and up = (0, 0, 1), y is (0, 1, 0) and z
    // is (-0.8, 0, 0.6).
    const Math::Point z = x.Cross(y);
    Math::Matrix rotation;
    rotation.SetRotationFromAxes(y, z);
    rotation.Invert();
    Math::Matrix frame;
    const Math::Point middle = (first + second) * 0.5f;
    frame.Translate(middle.x, middle.y, middle.z);
    frame.Multiply(rotation);
    return frame;
}

int32_t Arch::HitTest(float x, float y, const Math::Matrix& toView) const
{
    const ArchShape* shape = GetCurrentShape();
    if (shape == nullptr || locked)
        return -1;
    Math::Matrix m = toView;
    m.Multiply(GetTransform());
    const Math::Point probe(x, y, 0.0f);
    for (size_t i = 0; i + 1 < shape->points.size(); ++i) {
        Math::Point a = shape->points[i].Transform(m);
        Math::Point b = shape->points[i + 1].Transform(m);
        // Dropping the depth makes the test purely two-dimensional in the view plane, however far
        // the wire is from the viewer.
        a.z = 0.0f;
        b.z = 0.0f;
        Math::Plane along;
        along.SetFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
        // The negated form also skips a segment whose distance is not a number, which a plain >=
        // test would let through.
        if (!(along.GetDistance(probe) < 0.01))
            continue;
        Math::Plane atA;
        Math::Plane atB;
        atA.Set(a, a - b);
        atB.Set(b, a - b);
        // Both planes face from b to a, so a probe between the ends is in front of one and behind
        // the other. With a at 0 and b at 10, a probe at 4 gives -4 and 6 and hits; one at 12
        // gives -12 and -2 and misses.
        if (atA.IsOnPositiveSide(probe, kSideTolerance) != atB.IsOnPositiveSide(probe, kSideTolerance))
            return kWire;
    }
    return -1;
}

void Arch::Draw() const
{
    if (const ArchShape* shape = GetCurrentShape()) {
        // The tube's matrix is popped before the markers are drawn; they are already transformed
        // and would otherwise be placed twice.
        shape->Draw(*this, 0.4f);
        shape->DrawClipMarkers(*this);
    }
}

} // namespace Arches
} // namespace Vreo
