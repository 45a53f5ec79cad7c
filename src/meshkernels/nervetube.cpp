// The tube mesh of a nerve canal path.
#include "meshkernels/nervetube.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/plane.h"

#include <array>
#include <cmath>
#include <limits>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

using Math::Point;

// The ring angles have always been converted with 3.1415, not pi.
constexpr double kRingPi = 3.1415;
constexpr double kRingStepDegrees = 360.0 / kNerveRingVertices;
// Share of the segment length that the inner tangents reach.
constexpr double kTangentShare = 0.4;

using Ring = std::array<uint32_t, kNerveRingVertices>;

bool IsZero(const Point& p)
{
    return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f;
}

// Direction at an inner path point, from the incoming and outgoing segments
// in the plane they span; zero when they are collinear.
Point InnerTangent(const Point& incoming, const Point& outgoing, const Point& n)
{
    return Unit(Unit(Unit(incoming.Cross(n)) + Unit(outgoing.Cross(n))).Cross(n));
}

Point Bezier(const Point& p0, const Point& c0, const Point& c1, const Point& p1, double t)
{
    const double u = 1.0 - t;
    const double w0 = u * u * u;
    const double w1 = 3.0 * t * u * u;
    const double w2 = 3.0 * t * t * u;
    const double w3 = t * t * t;
    return Point(static_cast<float>(p0.x * w0 + c0.x * w1 + c1.x * w2 + p1.x * w3),
                 static_cast<float>(p0.y * w0 + c0.y * w1 + c1.y * w2 + p1.y * w3),
                 static_cast<float>(p0.z * w0 + c0.z * w1 + c1.z * w2 + p1.z * w3));
}

// The frame (E, F) of a ring whose direction is d, unscaled.
struct Frame
{
    Point e;
    Point f;
};

// The first ring: F from a reference axis projected onto the ring plane.
Frame FirstFrame(const Point& centre, const Point& d)
{
    const Point unit = Unit(d);
    Point reference = unit.z > unit.x && unit.z > unit.y ? Point(1.0f, 0.0f, 0.0f) : Point(0.0f, 0.0f, 1.0f);
    // A direction along -z is compared with its sign and gets the z axis,
    // which projects to a point: take the x axis then.
    if (unit.Cross(reference).Length() < 1e-4f)
        reference = Point(1.0f, 0.0f, 0.0f);
    Math::Plane plane;
    plane.Set(centre, unit);
    Frame frame;
    frame.f = Unit(plane.ProjectPoint(centre + reference) - centre);
    frame.e = Unit(unit.Cross(frame.f));
    return frame;
}

// A later ring: F carried over from the previous ring's F and direction.
Frame NextFrame(const Point& d, const Point& previousDirection, const Point& previousF)
{
    Math::Plane plane;
    plane.SetFromPoints(Unit(previousF), Point(), Unit(previousDirection));
    const Point g = Unit(plane.ProjectPoint(Unit(d)));
    Frame frame;
    frame.f = Unit(g.Cross(plane.normal));
    frame.e = Unit(d.Cross(frame.f));
    return frame;
}

class TubeWriter
{
public:
    TubeWriter(MeshVertex* vertices, uint32_t vertexCount, MeshFace* faces, uint32_t faceCount, float radius)
        : m_vertices(vertices)
        , m_vertexCount(vertexCount)
        , m_faces(faces)
        , m_faceCount(faceCount)
        , m_radius(radius)
    {
    }

    bool Failed() const { return m_failed; }

    void SetVertex(uint32_t index, const Point& position)
    {
        if (index >= m_vertexCount) {
            m_failed = true;
            return;
        }
        MeshVertex vertex;
        vertex.position = position;
        m_vertices[index] = vertex;
    }

    // The ring and cap corners above are listed clockwise seen from outside;
    // faces are stored the other way round so that the tube's normals face outwards.
    void AddFace(uint32_t a, uint32_t b, uint32_t c, uint8_t flags)
    {
        if (m_nextFace >= m_faceCount) {
            m_failed = true;
            return;
        }
        MeshFace& face = m_faces[m_nextFace++];
        face = MeshFace();
        face.vertices[0] = a;
        face.vertices[1] = c;
        face.vertices[2] = b;
        face.flags = flags;
    }

    // A ring around the centre from the unscaled frame, joined to the previous one.
    void AddRing(const Point& centre, const Frame& frame)
    {
        const Point e = frame.e * m_radius;
        const Point f = frame.f * m_radius;
        Ring ring;
        for (uint32_t j = 0; j < kNerveRingVertices; ++j) {
            const double angle = kRingStepDegrees * j * kRingPi / 180.0;
            const Point position =
                centre + e * static_cast<float>(std::sin(angle)) + f * static_cast<float>(std::cos(angle));
            // The last vertex is the end cap centre.
            if (m_nextVertex + 1 >= m_vertexCount) {
                m_failed = true;
                return;
            }
            ring[j] = m_nextVertex++;
            SetVertex(ring[j], position);
        }
        if (m_haveRing) {
            for (uint32_t j = 0; j < kNerveRingVertices; ++j) {
                const uint32_t k = (j + 1) % kNerveRingVertices;
                AddFace(m_previous[j], ring[j], m_previous[k], MeshFace::kSmooth);
                AddFace(m_previous[k], ring[j], ring[k], MeshFace::kSmooth);
            }
        }
        m_previous = ring;
        m_haveRing = true;
        m_previousF = f;
    }

    bool HaveRing() const { return m_haveRing; }
    const Ring& LastRing() const { return m_previous; }
    const Point& PreviousF() const { return m_previousF; }

private:
    MeshVertex* m_vertices;
    uint32_t m_vertexCount;
    MeshFace* m_faces;
    uint32_t m_faceCount;
    float m_radius;
    uint32_t m_nextVertex = 1;
    uint32_t m_nextFace = 0;
    bool m_failed = false;
    bool m_haveRing = false;
    Ring m_previous{};
    Point m_previousF; // scaled
};

} // namespace

uint32_t NerveSegmentSamples(float length, float radius, bool twoPointPath)
{
    const double samples = static_cast<double>(length) / static_cast<double>(radius) + 0.5;
    uint32_t count = 1;
    if (samples >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        count = std::numeric_limits<uint32_t>::max();
    else if (samples >= 1.0)
        count = static_cast<uint32_t>(samples);
    if (twoPointPath && count == 1)
        count = 2;
    return count;
}

uint64_t NerveRingCount(const std::vector<Math::Point>& path, float radius)
{
    if (path.size() < 2 || !(radius > 0.0f) || !std::isfinite(radius))
        return 0;
    const bool twoPoints = path.size() == 2;
    uint64_t rings = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        rings += NerveSegmentSamples((path[i + 1] - path[i]).Length(), radius, twoPoints);
    return rings;
}

bool BuildNerveTubeMesh(const std::vector<Math::Point>& path, float radius, MeshVertex* vertices,
                        uint32_t vertexCount, MeshFace* faces, uint32_t faceCount)
{
    if (path.size() < 2 || vertexCount < 2)
        return false;
    const size_t m = path.size();
    TubeWriter writer(vertices, vertexCount, faces, faceCount, radius);
    writer.SetVertex(0, path.front());
    writer.SetVertex(vertexCount - 1, path.back());

    Point previousSample;
    Point previousDirection;
    for (size_t i = 0; i + 1 < m && !writer.Failed(); ++i) {
        const Point& p = path[i];
        const Point& next = path[i + 1];
        const Point d = next - p;
        const float length = d.Length();
        const uint32_t samples = NerveSegmentSamples(length, radius, m == 2);

        Point t0;
        if (i > 0) {
            const Point n = PlaneNormal(path[i - 1], p, next);
            t0 = InnerTangent(p - path[i - 1], d, n) * static_cast<float>(-kTangentShare * length);
        }
        Point t1;
        if (i + 2 < m) {
            const Point n = PlaneNormal(p, next, path[i + 2]);
            t1 = InnerTangent(path[i + 2] - next, d, n) * static_cast<float>(kTangentShare * length);
        }

        for (uint32_t k = 0; k < samples && !writer.Failed(); ++k) {
            const double t = static_cast<double>(k) / samples;
            const Point q = Bezier(p, p + t0, next + t1, next, t);
            if (i == 0 && k == 0) {
                previousSample = q;
                continue;
            }
            const Point direction = q - previousSample;
            Frame frame;
            if (!writer.HaveRing()) {
                frame = FirstFrame(previousSample, direction);
            } else if (IsZero(direction)) {
                // Two samples at one place (a repeated path point): the
                // previous ring's frame and direction go on.
                frame.f = Unit(writer.PreviousF());
                frame.e = Unit(previousDirection.Cross(frame.f));
            } else {
                frame = NextFrame(direction, previousDirection, writer.PreviousF());
                if (IsZero(frame.f))
                    frame = FirstFrame(previousSample, direction);
            }
            writer.AddRing(previousSample, frame);
            if (!IsZero(direction))
                previousDirection = direction;
            previousSample = q;
        }
    }
    if (writer.Failed())
        return false;

    // The end ring at the last point keeps the last frame.
    Frame end;
    if (writer.HaveRing()) {
        end.e = Unit(previousDirection.Cross(writer.PreviousF()));
        end.f = Unit(writer.PreviousF());
    } else {
        end = FirstFrame(path.back(), path.back() - previousSample);
    }
    writer.AddRing(path.back(), end);
    if (writer.Failed())
        return false;

    const Ring first = [&] {
        Ring ring;
        for (uint32_t j = 0; j < kNerveRingVertices; ++j)
            ring[j] = j + 1;
        return ring;
    }();
    const Ring& last = writer.LastRing();
    const uint32_t endCentre = vertexCount - 1;
    for (uint32_t j = 0; j < kNerveRingVertices; ++j) {
        const uint32_t k = (j + 1) % kNerveRingVertices;
        writer.AddFace(0, first[j], first[k], 0);
        writer.AddFace(endCentre, last[k], last[j], 0);
    }
    return !writer.Failed();
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
