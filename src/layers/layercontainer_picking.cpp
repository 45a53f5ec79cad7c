// The voxel under a screen point: slice rectangles through the volume, hit in screen space.
#include "layers/layercontainer.h"

#include "math/matrix.h"
#include "math/volumepoint.h"

#include <cmath>

namespace Vreo {
namespace Layers {

namespace {

// The coordinate of rectangle k of count along a flipped (or not) axis; a
// single rectangle lies in the middle of its voxel.
float StackCoordinate(int count, int k, bool reversed)
{
    if (count <= 1)
        return 0.5f;
    const int steps = reversed ? count - 1 - k : k;
    return static_cast<float>(count) * static_cast<float>(steps) / static_cast<float>(count - 1);
}

Math::Point UnitNormal(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2)
{
    Math::Plane plane;
    plane.SetFromPoints(p0, p1, p2);
    return Math::Point(static_cast<float>(plane.a), static_cast<float>(plane.b), static_cast<float>(plane.c));
}

// Margins of the screening around the ray's crossing: in voxels, and in depth
// relative to the depth of the hit taken; a depth at which the triangle test
// may still answer for a nearer voxel before any was taken.
constexpr double kVoxelMargin = 0.05;
constexpr double kDepthMargin = 1e-5;
constexpr double kQuietDepth = 5000.0;

// The mouse ray (x, y) of the screen as a line in model space, crossed with
// the planes across one axis.
class RayScreening
{
public:
    // False when the ray runs nearly along the planes, or the depth along it
    // is undefined between the first and the last plane.
    bool Set(const Math::Matrix& inverse, const Math::Matrix& screen, float x, float y, int axis, double first,
             double last)
    {
        double near[3];
        double far[3];
        if (!Apply(inverse, x, y, 0.0, near) || !Apply(inverse, x, y, 1.0, far))
            return false;
        double length = 0.0;
        for (int a = 0; a < 3; ++a) {
            m_origin[a] = near[a];
            m_direction[a] = far[a] - near[a];
            length += m_direction[a] * m_direction[a];
        }
        length = std::sqrt(length);
        m_axis = axis;
        m_screen = &screen;
        if (!(length > 0.0) || !(std::fabs(m_direction[axis]) > 0.02 * length))
            return false;
        double a[3];
        double b[3];
        double wa = 0.0;
        double wb = 0.0;
        double da = 0.0;
        double db = 0.0;
        if (!CrossAt(first, a, da, wa) || !CrossAt(last, b, db, wb))
            return false;
        // w is linear along the line: without a change of sign between the
        // ends the depth runs one way.
        if (!(wa * wb > 0.0))
            return false;
        m_growing = db > da;
        return true;
    }

    // The crossing with the plane at the coordinate and the screen depth there.
    bool Cross(double at, double crossing[3], double& depth) const
    {
        double w = 0.0;
        return CrossAt(at, crossing, depth, w) && w != 0.0;
    }

    bool DepthGrowsAlongTheWalk() const { return m_growing; }

private:
    static bool Apply(const Math::Matrix& matrix, double x, double y, double z, double out[3])
    {
        const double* m = matrix.m;
        const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
        if (w == 0.0 || !std::isfinite(w))
            return false;
        out[0] = (m[0] * x + m[4] * y + m[8] * z + m[12]) / w;
        out[1] = (m[1] * x + m[5] * y + m[9] * z + m[13]) / w;
        out[2] = (m[2] * x + m[6] * y + m[10] * z + m[14]) / w;
        return std::isfinite(out[0]) && std::isfinite(out[1]) && std::isfinite(out[2]);
    }

    bool CrossAt(double at, double crossing[3], double& depth, double& w) const
    {
        const double t = (at - m_origin[m_axis]) / m_direction[m_axis];
        for (int a = 0; a < 3; ++a)
            crossing[a] = m_origin[a] + t * m_direction[a];
        crossing[m_axis] = at;
        const double* m = m_screen->m;
        w = m[3] * crossing[0] + m[7] * crossing[1] + m[11] * crossing[2] + m[15];
        depth = (m[2] * crossing[0] + m[6] * crossing[1] + m[10] * crossing[2] + m[14]) / w;
        return std::isfinite(crossing[0]) && std::isfinite(crossing[1]) && std::isfinite(crossing[2])
               && std::isfinite(depth);
    }

    double m_origin[3] = {0, 0, 0};
    double m_direction[3] = {0, 0, 0};
    int m_axis = 2;
    const Math::Matrix* m_screen = nullptr;
    bool m_growing = false;
};

} // namespace

bool LayerContainer::PickVoxel(const Math::Matrix& view, float x, float y, const Math::Matrix& screen,
                               Math::VolumePoint& out) const
{
    const Math::Point axes[3] = {Math::Point(1, 0, 0).Transform(view), Math::Point(0, 1, 0).Transform(view),
                                 Math::Point(0, 0, 1).Transform(view)};
    const float depth[3] = {std::fabs(axes[0].z), std::fabs(axes[1].z), std::fabs(axes[2].z)};
    int axis = 0;
    if (depth[2] > depth[0] && depth[2] > depth[1])
        axis = 2;
    else if (depth[1] > depth[0] && depth[1] > depth[2])
        axis = 1;
    Math::Matrix inverse = screen;
    const bool invertible = inverse.Invert();
    float bestDepth = 10000.0f;
    bool result = false;
    if (layers.empty() || !IsNormalized())
        return false;
    const int w = static_cast<int>(layers.front()->GetWidth());
    const int h = static_cast<int>(layers.front()->GetHeight());
    const int n = static_cast<int>(layers.size());
    const float hx = static_cast<float>(w) * voxelSize[0] / 2.0f;
    const float hy = static_cast<float>(h) * voxelSize[1] / 2.0f;
    const float hz = static_cast<float>(n) * voxelSize[2] / 2.0f;
    const int count = axis == 2 ? n : axis == 1 ? h : w;
    const bool fromEnd = axes[axis].z > 0.0f;
    // The coordinate of rectangle k along the slicing axis.
    const auto place = [&](int k) {
        const float size = static_cast<float>(axis == 2 ? n : axis == 1 ? h : w);
        return (static_cast<float>(k) - size / 2.0f) * voxelSize[axis];
    };
    const auto pickRectangle = [&](int k) {
        Math::Point p[4];
        Math::Point v[4];
        // The corners of the two axes the rectangle spans, clockwise seen from
        // the positive side of the slicing axis (the inside test wants
        // counter-clockwise triangles on the screen: the order is swapped when
        // that side faces the viewer).
        const bool swapCorners = axis != 1;
        const float su[4] = {-1, swapCorners ? -1.0f : 1.0f, 1, swapCorners ? 1.0f : -1.0f};
        const float sv[4] = {-1, swapCorners ? 1.0f : -1.0f, 1, swapCorners ? -1.0f : 1.0f};
        const float at = place(k);
        for (int c = 0; c < 4; ++c) {
            if (axis == 2) {
                p[c] = Math::Point(su[c] * hx, sv[c] * hy, at);
                v[c] = Math::Point(su[c] < 0 ? static_cast<float>(w) : 0.0f, sv[c] < 0 ? 0.0f : static_cast<float>(h),
                                   StackCoordinate(n, k, true));
            } else if (axis == 1) {
                p[c] = Math::Point(su[c] * hx, at, sv[c] * hz);
                v[c] = Math::Point(su[c] < 0 ? static_cast<float>(w) : 0.0f, StackCoordinate(h, k, false),
                                   sv[c] < 0 ? static_cast<float>(n) : 0.0f);
            } else {
                p[c] = Math::Point(at, su[c] * hy, sv[c] * hz);
                v[c] = Math::Point(StackCoordinate(w, k, true), su[c] < 0 ? 0.0f : static_cast<float>(h),
                                   sv[c] < 0 ? static_cast<float>(n) : 0.0f);
            }
        }
        static const int kOrder[2][2][3] = {{{0, 1, 2}, {0, 2, 3}}, {{0, 2, 1}, {0, 3, 2}}};
        for (const auto& triangle : kOrder[fromEnd ? 1 : 0]) {
            const Math::Point positions[3] = {p[triangle[0]], p[triangle[1]], p[triangle[2]]};
            const Math::Point coordinates[3] = {v[triangle[0]], v[triangle[1]], v[triangle[2]]};
            if (PickTriangle(x, y, bestDepth, screen, inverse, positions, coordinates, out))
                result = true;
        }
    };

    // The mouse ray in model space screens the rectangles: only those where
    // a voxel near its crossing lies inside the range (or whose depth the
    // triangle test may take for an earlier hit's) go through the triangle
    // test, and the walk ends where the crossings lie behind the hit taken.
    // A ray nearly along the rectangles tests every one.
    RayScreening ray;
    const int last = fromEnd ? 0 : count - 1;
    const int first = fromEnd ? count - 1 : 0;
    const bool sized = voxelSize[0] > 0.0f && voxelSize[1] > 0.0f && voxelSize[2] > 0.0f;
    if (!invertible || !sized || !ray.Set(inverse, screen, x, y, axis, place(first), place(last))) {
        for (int step = 0; step < count; ++step)
            pickRectangle(fromEnd ? count - 1 - step : step);
        return result;
    }
    const double size[3] = {static_cast<double>(w), static_cast<double>(h), static_cast<double>(n)};
    const double scale[3] = {voxelSize[0], voxelSize[1], voxelSize[2]};
    const uint16_t low = parameters.secondRange[0];
    const uint16_t high = parameters.secondRange[1];
    for (int step = 0; step < count; ++step) {
        const int k = fromEnd ? count - 1 - step : step;
        double crossing[3];
        double crossingDepth = 0.0;
        if (!ray.Cross(place(k), crossing, crossingDepth)) {
            pickRectangle(k);
            continue;
        }
        if (result) {
            // Behind the hit taken: no later rectangle can give a nearer one
            // when the depth grows along the walk.
            if (crossingDepth > bestDepth + kDepthMargin * (1.0 + std::fabs(static_cast<double>(bestDepth)))) {
                if (ray.DepthGrowsAlongTheWalk())
                    break;
                continue;
            }
        } else if (!(crossingDepth < kQuietDepth)) {
            pickRectangle(k); // the triangle test may answer for a nearer voxel
            continue;
        }
        // Voxel coordinates of the crossing (as the corners give them).
        double voxel[3] = {size[0] / 2.0 - crossing[0] / scale[0], crossing[1] / scale[1] + size[1] / 2.0,
                           size[2] / 2.0 - crossing[2] / scale[2]};
        voxel[axis] = StackCoordinate(count, k, axis != 1);
        int from[3];
        int to[3];
        bool some = true;
        for (int a = 0; a < 3 && some; ++a) {
            const double margin = kVoxelMargin * (1.0 + std::fabs(voxel[a]) * 1e-3);
            const double lower = std::floor(voxel[a] - margin);
            const double upper = std::floor(voxel[a] + margin);
            from[a] = static_cast<int>(std::max(0.0, std::min(lower, size[a])));
            to[a] = static_cast<int>(std::max(-1.0, std::min(upper, size[a] - 1.0)));
            some = from[a] <= to[a];
        }
        bool inRange = false;
        for (int l = from[2]; some && !inRange && l <= to[2]; ++l) {
            const uint16_t* samples = layers[static_cast<size_t>(l)]->GetSamples().data();
            for (int r = from[1]; !inRange && r <= to[1]; ++r) {
                for (int c = from[0]; !inRange && c <= to[0]; ++c) {
                    const uint16_t value = samples[static_cast<size_t>(r) * static_cast<size_t>(w) + c];
                    inRange = value >= low && value <= high;
                }
            }
        }
        if (inRange)
            pickRectangle(k);
    }
    return result;
}

bool LayerContainer::PickTriangle(float x, float y, float& bestDepth, const Math::Matrix& screen,
                                  const Math::Matrix& screenInverse, const Math::Point positions[3],
                                  const Math::Point voxelCoordinates[3], Math::VolumePoint& out) const
{
    const Math::Point s[3] = {positions[0].Transform(screen), positions[1].Transform(screen),
                              positions[2].Transform(screen)};
    if (x < std::min({s[0].x, s[1].x, s[2].x}) || x > std::max({s[0].x, s[1].x, s[2].x})
        || y < std::min({s[0].y, s[1].y, s[2].y}) || y > std::max({s[0].y, s[1].y, s[2].y}))
        return false;
    Math::Plane plane;
    plane.SetFromPoints(s[0], s[1], s[2]);
    const Math::Point hit = plane.IntersectLine(Math::Point(x, y, 1.0f), Math::Point(x, y, 0.0f));
    if (!(bestDepth > hit.z))
        return true;
    const Math::Point n(static_cast<float>(std::fabs(plane.a)), static_cast<float>(std::fabs(plane.b)),
                        static_cast<float>(std::fabs(plane.c)));
    for (int i = 0; i < 3; ++i) {
        const Math::Point& a = s[i];
        const Math::Point& b = s[(i + 1) % 3];
        Math::Plane edge;
        edge.SetFromPoints(a, b, b + n);
        if (edge.Evaluate(hit) < 0.0)
            return false;
    }
    const Math::Point model = hit.Transform(screenInverse);
    const Math::Point scale(voxelSize[0], voxelSize[1], voxelSize[2]);
    const auto scaled = [&scale](const Math::Point& p) { return Math::Point(p.x / scale.x, p.y / scale.y, p.z / scale.z); };
    const Math::Point sp[3] = {scaled(positions[0]), scaled(positions[1]), scaled(positions[2])};
    Math::Matrix toPlane;
    toPlane.SetRotationFromAxes(UnitNormal(sp[0], sp[1], sp[2]), sp[2] - sp[0]);
    Math::Matrix toVoxels;
    toVoxels.SetRotationFromAxes(UnitNormal(voxelCoordinates[0], voxelCoordinates[1], voxelCoordinates[2]),
                                 voxelCoordinates[2] - voxelCoordinates[0]);
    toVoxels.Invert();
    const Math::Point voxel = (scaled(model) - sp[0]).Transform(toPlane).Transform(toVoxels) + voxelCoordinates[0];
    // Negative or undefined coordinates name no voxel (and must not be converted).
    if (!(voxel.x >= 0.0f && voxel.y >= 0.0f && voxel.z >= 0.0f) || voxel.x >= 4294967296.0f
        || voxel.y >= 4294967296.0f || voxel.z >= 4294967296.0f)
        return false;
    const auto column = static_cast<uint32_t>(voxel.x);
    const auto row = static_cast<uint32_t>(voxel.y);
    const GrayBitmap* layer = GetLayer(static_cast<uint32_t>(voxel.z));
    uint16_t value = 0;
    if (layer == nullptr || !layer->GetValue(column, row, value))
        return false;
    if (value < parameters.secondRange[0] || value > parameters.secondRange[1])
        return false;
    if (m_clipEnabled && !m_clipPlane.IsOnPositiveSide(model, Math::Plane::kSideTolerance))
        return false;
    out.point = model;
    out.value = value;
    bestDepth = hit.z;
    return true;
}

} // namespace Layers
} // namespace Vreo
