// ImplantLayer: the profile of an implant layer turned into a closed mesh,
// its vertex buffer and its attached mesh.
#include "geometry/implants/implantlayer.h"

#include "geometry/objects/geometryobject.h"
#include "opengl/glhelper.h"
#include "opengl/vertexbuffer.h"
#include "utils/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

namespace Vreo {
namespace Implants {

using Math::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Negative values pass, because the same test serves offsets; NaN and the infinities fail.
bool IsLength(double value)
{
    return std::isfinite(value) && std::fabs(value) <= ImplantLayer::kLengthLimit;
}

// The vertex and face lists of a mesh being built; copied once into the layer.
class MeshBuilder
{
public:
    MeshBuilder(int ringCount, double startAngle) : m_n(ringCount)
    {
        // A whole number of degrees, 10 for a ring of 36. The sines and cosines are computed once
        // because all rings of a mesh use the same angles.
        const int step = 360 / ringCount;
        m_cos.resize(static_cast<size_t>(ringCount));
        m_sin.resize(static_cast<size_t>(ringCount));
        for (int m = 0; m < ringCount; ++m) {
            const float a = static_cast<float>(startAngle) + static_cast<float>(m * step);
            const double radians = static_cast<double>(a) * kPi / 180.0;
            m_cos[static_cast<size_t>(m)] = static_cast<float>(std::cos(radians));
            m_sin[static_cast<size_t>(m)] = static_cast<float>(std::sin(radians));
        }
    }

    int N() const { return m_n; }
    uint32_t Add(const Point& p)
    {
        positions.push_back(p);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    // The first index of a new ring around c; its vertices are consecutive.
    uint32_t Ring(const Point& c, double radius)
    {
        const uint32_t first = static_cast<uint32_t>(positions.size());
        const float r = static_cast<float>(radius);
        for (int m = 0; m < m_n; ++m)
            Add(Point(c.x + r * m_cos[static_cast<size_t>(m)], c.y + r * m_sin[static_cast<size_t>(m)], c.z));
        return first;
    }
    // Wraps j in both directions, so callers can pass j + 1 or j + 2 at the end of a ring: with 36
    // vertices, 36 gives 0 and -1 gives 35.
    uint32_t At(uint32_t ring, int j) const { return ring + static_cast<uint32_t>(((j % m_n) + m_n) % m_n); }
    // The corner order decides the normal: ComputeNormals points it to the side from which a, b, c
    // run counter-clockwise.
    void Face(uint32_t a, uint32_t b, uint32_t c) { faces.push_back({a, b, c}); }
    // Rings P then Q (Q below P), faces wound into the solid.
    void Join(uint32_t p, uint32_t q)
    {
        for (int j = 0; j < m_n; ++j) {
            Face(At(p, j), At(q, j + 1), At(q, j));
            Face(At(p, j), At(p, j + 1), At(q, j + 1));
        }
    }
    // Inner vertices half way between the centre and the ring's edge midpoints.
    uint32_t Inner(uint32_t ring, const Point& centre)
    {
        const uint32_t first = static_cast<uint32_t>(positions.size());
        // One inner vertex for two ring vertices, which needs an even ring: 36 give 18. An odd
        // ring would make one more than InnerAt can address.
        for (int j = 0; j < m_n; j += 2) {
            const Point mid = (positions[At(ring, j)] + positions[At(ring, j + 1)]) * 0.5f;
            Add((centre + mid) * 0.5f);
        }
        return first;
    }
    uint32_t InnerAt(uint32_t inner, int k) const
    {
        const int half = m_n / 2;
        return inner + static_cast<uint32_t>(((k % half) + half) % half);
    }
    // Closes a ring with three triangles per pair of ring vertices plus a fan around the centre,
    // 18 * 3 + 18 = 72 for a ring of 36. The ring is shared with the wall, so its vertex normals
    // blend cap and wall.
    void TopCap(uint32_t ring, const Point& centre)
    {
        const uint32_t c = Add(centre);
        const uint32_t inner = Inner(ring, centre);
        for (int j = 0; j < m_n; j += 2) {
            const int k = j / 2;
            Face(At(ring, j + 2), At(ring, j + 1), InnerAt(inner, k));
            Face(At(ring, j + 1), At(ring, j), InnerAt(inner, k));
            Face(At(ring, j + 2), InnerAt(inner, k), InnerAt(inner, k + 1));
        }
        for (int k = 0; k < m_n / 2; ++k)
            Face(c, InnerAt(inner, k + 1), InnerAt(inner, k));
    }
    // The layout of TopCap with the corner order reversed, since the solid now lies above the cap.
    void BottomCap(uint32_t ring, const Point& centre)
    {
        const uint32_t b = Add(centre);
        const uint32_t inner = Inner(ring, centre);
        for (int j = 0; j < m_n; j += 2) {
            const int k = j / 2;
            Face(InnerAt(inner, k), At(ring, j + 1), At(ring, j + 2));
            Face(InnerAt(inner, k), At(ring, j), At(ring, j + 1));
            Face(InnerAt(inner, k + 1), InnerAt(inner, k), At(ring, j + 2));
        }
        for (int k = 0; k < m_n / 2; ++k)
            Face(b, InnerAt(inner, k), InnerAt(inner, k + 1));
    }

    std::vector<Point> positions;
    std::vector<std::array<uint32_t, 3>> faces;

private:
    int m_n;
    std::vector<float> m_cos;
    std::vector<float> m_sin;
};

bool BuildMesh(ImplantLayer& layer);

} // namespace

ImplantLayer::ImplantLayer() : box(Point(), Point(), 0)
{
}

ImplantLayer::~ImplantLayer()
{
    ReleaseVertexBuffer();
}

// GenerateMesh needs this because BuildVertexBuffer keeps an existing buffer; without the release
// Draw would go on showing the old mesh.
void ImplantLayer::ReleaseVertexBuffer()
{
    if (vertexBuffer) {
        vertexBuffer->Release();
        vertexBuffer.reset();
    }
}

// Copies profile data and the attached mesh bytes. The generated mesh, box, vertex buffer, ring
// count and start angle stay those of this layer, so GenerateMesh has to run before the new
// profile shows.
void ImplantLayer::CopyFrom(const ImplantLayer& source)
{
    segmentCount = source.segmentCount;
    offset = source.offset;
    generated = source.generated;
    radii = source.radii;
    heights = source.heights;
    attachedMeshBytes = source.attachedMeshBytes;
    fileName = source.fileName;
    topSegmentAngle = source.topSegmentAngle;
    rotation = source.rotation;
    hasFixedOuterRadius = source.hasFixedOuterRadius;
    fixedOuterRadius = source.fixedOuterRadius;
}

void GuidingLayer::CopyFrom(const ImplantLayer& source)
{
    ImplantLayer::CopyFrom(source);
    // A plain layer as source leaves the twin fields as they are.
    if (const auto* guide = dynamic_cast<const GuidingLayer*>(&source)) {
        twin = guide->twin;
        twinDistance = guide->twinDistance;
    }
}

void ImplantLayer::SetRingCount(int count)
{
    // The limit of 360 keeps the whole-degree step of MeshBuilder at 1 or more, and the caps need
    // the even count: 37 becomes 36 and 5 becomes 10.
    count = std::max(10, std::min(360, count));
    ringCount = count - count % 2;
}

void ImplantLayer::SetFixedOuterRadius(double radius)
{
    fixedOuterRadius = radius;
    hasFixedOuterRadius = true;
}

void ImplantLayer::SetHeights(const std::vector<double>& values)
{
    heights = values;
    // HasValidProfile compares this count with the heights, so heights resized without it make the
    // profile invalid.
    segmentCount = static_cast<uint32_t>(heights.size());
}

double ImplantLayer::GetHeight() const
{
    double sum = 0.0;
    for (double h : heights)
        sum += h;
    return sum;
}

double ImplantLayer::GetMaxRadius() const
{
    return radii.empty() ? 0.0 : *std::max_element(radii.begin(), radii.end());
}

// Guards what BuildMesh indexes and converts to float: n heights need n + 1 radii. Empty heights
// pass whatever the number of radii and give an empty mesh.
bool ImplantLayer::HasValidProfile() const
{
    if (segmentCount != heights.size())
        return false;
    if (!heights.empty() && radii.size() != heights.size() + 1)
        return false;
    const auto lengths = [](const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), IsLength); };
    if (!lengths(radii) || !lengths(heights) || !IsLength(offset))
        return false;
    if (hasFixedOuterRadius && !IsLength(fixedOuterRadius))
        return false;
    if (!std::isfinite(rotation) || !std::isfinite(topSegmentAngle) || !std::isfinite(startAngle))
        return false;
    // The sideways shift of the top must be a length too; an angle very close to 90 degrees makes
    // the tangent huge and fails here.
    return heights.empty() || IsLength(std::tan(topSegmentAngle * kPi / 180.0) * heights[0]);
}

bool ImplantLayer::CreateVertices(uint32_t count)
{
    if (static_cast<uint64_t>(count) * sizeof(Geometry::MeshVertex) > std::numeric_limits<uint32_t>::max()) {
        Log("Implant::CreateVertices memory error [%d]", static_cast<int>(count));
        return false;
    }
    return Renderable::CreateVertices(count);
}

bool ImplantLayer::CreateFaces(uint32_t count)
{
    if (static_cast<uint64_t>(count) * sizeof(Geometry::MeshFace) > std::numeric_limits<uint32_t>::max()) {
        Log("Implant::CreateFaces memory error [%d]", static_cast<int>(count));
        return false;
    }
    return Renderable::CreateFaces(count);
}

bool ImplantLayer::GenerateMesh()
{
    // Released even if the rest fails; the next Draw then builds a new buffer from the vertices at
    // hand.
    ReleaseVertexBuffer();
    if (!HasValidProfile()) {
        Log("ImplantLayer::GenerateMesh invalid profile");
        return false;
    }
    try {
        return BuildMesh(*this);
    } catch (const std::bad_alloc&) {
        Log("Implant::CreateVertices memory error [%d]", -1);
        return false;
    }
}

namespace {

// The mesh of a valid profile, assembled in growable arrays and copied once.
bool BuildMesh(ImplantLayer& layer)
{
    const std::vector<double>& heights = layer.heights;
    const std::vector<double>& radii = layer.radii;
    const double topSegmentAngle = layer.topSegmentAngle;
    const double fixedOuterRadius = layer.fixedOuterRadius;
    const bool hasFixedOuterRadius = layer.hasFixedOuterRadius;
    const double rotation = layer.rotation;
    MeshBuilder mesh(layer.GetRingCount(), layer.GetStartAngle());
    // A solid with an inclined first segment starts shifted sideways by this much and is back on
    // the axis at the segment's lower end: 10 degrees over a height of 10 give about 1.76.
    const double topShift = heights.empty() ? 0.0 : std::tan(topSegmentAngle * kPi / 180.0) * heights[0];
    Point c(static_cast<float>(topShift), 0.0f, static_cast<float>(-layer.offset));
    if (!heights.empty() && !hasFixedOuterRadius) {
        bool started = false;
        uint32_t previous = 0;
        for (size_t i = 0; i < heights.size(); ++i) {
            // One step per whole unit of height: 3.7 gives 3 steps of about 1.23, while 0.6 and 0
            // give a single step. Height 0 thus puts two rings on the same level, which is how a
            // profile gets a flat step. A height of -1 or less makes sub negative and the segment
            // is skipped.
            double sub = std::trunc(heights[i]);
            if (sub == 0.0)
                sub = 1.0;
            if (sub < 1.0)
                continue;
            const int steps = static_cast<int>(sub);
            const float xStep = i == 0 ? static_cast<float>(topShift / sub) : 0.0f;
            const float down = static_cast<float>(heights[i] / sub);
            for (int s = 1; s <= steps; ++s) {
                // The top ring and its cap wait for the first segment that is not skipped, so a
                // profile with none stays empty and gets no bottom cap either.
                if (!started) {
                    previous = mesh.Ring(c, radii[i]);
                    mesh.TopCap(previous, c);
                    started = true;
                }
                c.z -= down;
                c.x -= xStep;
                // Linear between the two radii: 2 to 3 in two steps gives 2.5 and 3. The last step
                // lands on radii[i + 1], so the next segment goes on from this ring without a copy
                // of it.
                const uint32_t ring = mesh.Ring(c, radii[i] + (radii[i + 1] - radii[i]) * s / sub);
                mesh.Join(previous, ring);
                previous = ring;
            }
        }
        if (started)
            mesh.BottomCap(previous, c);
    } else if (!heights.empty()) {
        const int n = mesh.N();
        // The tube has two flat rims, a bore with one ring per segment border, and an outer wall.
        // One segment with 36 vertices per ring makes 4 rings, 144 vertices and 288 faces.
        const uint32_t outerTop = mesh.Ring(c, fixedOuterRadius);
        uint32_t p = mesh.Ring(c, radii[0]);
        for (int j = 0; j < n; ++j)
            mesh.positions[mesh.At(p, j)].x += static_cast<float>(topShift);
        for (int j = 0; j < n; ++j) {
            mesh.Face(mesh.At(outerTop, j), mesh.At(p, j), mesh.At(p, j + 1));
            mesh.Face(mesh.At(outerTop, j), mesh.At(p, j + 1), mesh.At(outerTop, j + 1));
        }
        for (size_t i = 0; i < heights.size(); ++i) {
            c.z -= static_cast<float>(heights[i]);
            const uint32_t q = mesh.Ring(c, radii[i + 1]);
            for (int j = 0; j < n; ++j) {
                // Wound the other way round from Join, because here the solid lies outside the
                // wall.
                mesh.Face(mesh.At(p, j), mesh.At(q, j), mesh.At(q, j + 1));
                mesh.Face(mesh.At(p, j), mesh.At(q, j + 1), mesh.At(p, j + 1));
            }
            p = q;
        }
        const uint32_t outerBottom = mesh.Ring(c, fixedOuterRadius);
        for (int j = 0; j < n; ++j) {
            mesh.Face(mesh.At(p, j), mesh.At(outerBottom, j), mesh.At(outerBottom, j + 1));
            mesh.Face(mesh.At(p, j), mesh.At(outerBottom, j + 1), mesh.At(p, j + 1));
        }
        for (int j = 0; j < n; ++j) {
            mesh.Face(mesh.At(outerBottom, j), mesh.At(outerTop, j), mesh.At(outerTop, j + 1));
            mesh.Face(mesh.At(outerBottom, j), mesh.At(outerTop, j + 1), mesh.At(outerBottom, j + 1));
        }
    }

    // The rotation is about the z axis and comes after the shift, so it also sets the direction in
    // which the top leans: 90 degrees turn a shift along x into one along y.
    const double radians = static_cast<double>(static_cast<float>(rotation)) * kPi / 180.0;
    const float cr = static_cast<float>(std::cos(radians));
    const float sr = static_cast<float>(std::sin(radians));
    for (Point& p : mesh.positions)
        p = Point(p.x * cr - p.y * sr, p.x * sr + p.y * cr, p.z);
    if (!layer.CreateVertices(static_cast<uint32_t>(mesh.positions.size()))
        || !layer.CreateFaces(static_cast<uint32_t>(mesh.faces.size())))
        return false;
    for (size_t v = 0; v < mesh.positions.size(); ++v)
        layer.vertices[v].position = mesh.positions[v];
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        for (int k = 0; k < 3; ++k)
            layer.faces[f].vertices[k] = mesh.faces[f][static_cast<size_t>(k)];
    }
    layer.ComputeNormals();
    layer.UpdateBox();
    return true;
}

} // namespace

void ImplantLayer::ComputeNormals()
{
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal = Point();
    for (uint32_t f = 0; f < faceCount; ++f) {
        Geometry::MeshFace& face = faces[f];
        const Point& pa = vertices[face.vertices[0]].position;
        const Point& pb = vertices[face.vertices[1]].position;
        const Point& pc = vertices[face.vertices[2]].position;
        // The length of this cross product is twice the face's area. It is added before
        // normalising, so large faces weigh more in the vertex normals and a face without area
        // adds nothing.
        Point n = (pc - pb).Cross(pa - pb);
        for (uint32_t corner : face.vertices)
            vertices[corner].normal += n;
        n.Normalize();
        face.normal = n;
    }
    for (uint32_t v = 0; v < vertexCount; ++v)
        vertices[v].normal.Normalize();
}

void ImplantLayer::UpdateBox()
{
    // Starting from a vertex drops the former extent and keeps the box to the points of the
    // current mesh.
    box.SetPoint(vertexCount > 0 ? vertices[0].position : Point());
    for (uint32_t v = 0; v < vertexCount; ++v)
        box.Include(vertices[v].position);
}

Geometry::GeometryObject* ImplantLayer::GetAttachedMesh()
{
    // Loaded on the first call that finds bytes and then kept, so later calls return the same
    // object; null as long as there are no bytes. The layer keeps ownership.
    if (!attachedMesh && !attachedMeshBytes.empty()) {
        attachedMesh = std::make_unique<Geometry::GeometryObject>(nullptr, false);
        attachedMesh->LoadFromMemory(attachedMeshBytes.data(), attachedMeshBytes.size());
    }
    return attachedMesh.get();
}

void ImplantLayer::BuildVertexBuffer()
{
    if (vertexBuffer)
        return;
    // Stays local until it is uploaded: after a failed allocation vertexBuffer is still null and
    // the next Draw tries again.
    auto buffer = std::make_unique<OpenGL::VertexBuffer>();
    const int flags = OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals;
    if (!buffer->Allocate(flags, static_cast<int>(faceCount)))
        return;
    float* positions = buffer->GetPositions();
    float* normals = buffer->GetNormals();
    for (uint32_t f = 0; f < faceCount; ++f) {
        const Geometry::MeshFace& face = faces[f];
        for (int k = 0; k < 3; ++k) {
            const Geometry::MeshVertex& vertex = vertices[face.vertices[k]];
            const Point& normal = (face.flags & Geometry::MeshFace::kSmooth) != 0 ? vertex.normal : face.normal;
            // Corners are not shared between triangles, because flat and smooth faces need
            // different normals at the same vertex. Each corner takes three floats: corner 1 of
            // face 2 starts at (2 * 3 + 1) * 3 = 21.
            const size_t at = (static_cast<size_t>(f) * 3 + static_cast<size_t>(k)) * 3;
            positions[at] = vertex.position.x;
            positions[at + 1] = vertex.position.y;
            positions[at + 2] = vertex.position.z;
            normals[at] = normal.x;
            normals[at + 1] = normal.y;
            normals[at + 2] = normal.z;
        }
    }
    buffer->SetTriangleCount(static_cast<int>(faceCount));
    buffer->Upload();
    vertexBuffer = std::move(buffer);
}

void ImplantLayer::Draw()
{
    OpenGL::GLHelper::Instance();
    BuildVertexBuffer();
    if (vertexBuffer)
        vertexBuffer->OGLRender(OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals);
}

} // namespace Implants
} // namespace Vreo
