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
    inverse.Invert();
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
    for (int step = 0; step < count; ++step) {
        const int k = fromEnd ? count - 1 - step : step;
        Math::Point p[4];
        Math::Point v[4];
        // The corners of the two axes the rectangle spans, clockwise seen from
        // the positive side of the slicing axis (the inside test wants
        // counter-clockwise triangles on the screen: the order is swapped when
        // that side faces the viewer).
        const bool swapCorners = axis != 1;
        const float su[4] = {-1, swapCorners ? -1.0f : 1.0f, 1, swapCorners ? 1.0f : -1.0f};
        const float sv[4] = {-1, swapCorners ? 1.0f : -1.0f, 1, swapCorners ? -1.0f : 1.0f};
        for (int c = 0; c < 4; ++c) {
            if (axis == 2) {
                const float z = (static_cast<float>(k) - static_cast<float>(n) / 2.0f) * voxelSize[2];
                p[c] = Math::Point(su[c] * hx, sv[c] * hy, z);
                v[c] = Math::Point(su[c] < 0 ? static_cast<float>(w) : 0.0f, sv[c] < 0 ? 0.0f : static_cast<float>(h),
                                   StackCoordinate(n, k, true));
            } else if (axis == 1) {
                const float yk = (static_cast<float>(k) - static_cast<float>(h) / 2.0f) * voxelSize[1];
                p[c] = Math::Point(su[c] * hx, yk, sv[c] * hz);
                v[c] = Math::Point(su[c] < 0 ? static_cast<float>(w) : 0.0f, StackCoordinate(h, k, false),
                                   sv[c] < 0 ? static_cast<float>(n) : 0.0f);
            } else {
                const float xk = (static_cast<float>(k) - static_cast<float>(w) / 2.0f) * voxelSize[0];
                p[c] = Math::Point(xk, su[c] * hy, sv[c] * hz);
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
