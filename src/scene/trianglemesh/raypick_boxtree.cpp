// Pick rays through the bound-box tree of a mesh.
//
// Every face sits, with all three corners, inside the box of each cell it was
// moved through (the root holds the rest, and every vertex lies in the root's
// box). A cell whose box, projected into the picking coordinates, lies beside
// the ray therefore holds no face that the ray test would not reject by its
// corner ranges, and is skipped with all its cells. The faces of the visited
// cells are then tested in index order exactly as PickRayAllFaces does (after
// the same kind of conservative range check per face), so the filter sees the
// same calls and the answer is the same.
#include "scene/trianglemesh/raypick.h"

#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "math/box.h"
#include "math/matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// The x and y range of points projected by the picking matrix, in double.
class ProjectedRange
{
public:
    explicit ProjectedRange(const Math::Matrix& toPick) : m_m(toPick.m)
    {
    }

    // False when the point does not map in front of the eye (w <= 0): the
    // projection is then not convex and the range says nothing.
    bool Add(double px, double py, double pz)
    {
        const double* m = m_m;
        const double w = m[3] * px + m[7] * py + m[11] * pz + m[15];
        if (!(w > 0.0))
            return false;
        const double cx = (m[0] * px + m[4] * py + m[8] * pz + m[12]) / w;
        const double cy = (m[1] * px + m[5] * py + m[9] * pz + m[13]) / w;
        m_minX = std::min(m_minX, cx);
        m_maxX = std::max(m_maxX, cx);
        m_minY = std::min(m_minY, cy);
        m_maxY = std::max(m_maxY, cy);
        return true;
    }

    // Whether (x, y) may lie in the range: widened by the rounding of the
    // single-precision transform; true when a bound is not finite.
    bool MayContain(float x, float y) const
    {
        if (!std::isfinite(m_minX) || !std::isfinite(m_maxX) || !std::isfinite(m_minY) || !std::isfinite(m_maxY))
            return true;
        const double slackX = 1e-5 * (std::fabs(m_minX) + std::fabs(m_maxX)) + 1e-30;
        const double slackY = 1e-5 * (std::fabs(m_minY) + std::fabs(m_maxY)) + 1e-30;
        return x >= m_minX - slackX && x <= m_maxX + slackX && y >= m_minY - slackY && y <= m_maxY + slackY;
    }

private:
    const double* m_m;
    double m_minX = HUGE_VAL;
    double m_maxX = -HUGE_VAL;
    double m_minY = HUGE_VAL;
    double m_maxY = -HUGE_VAL;
};

// Whether the ray (x, y) may pass the box under the matrix. Conservative: the
// box is widened beyond Box::Contains' tolerance and the projected bounds by
// the rounding of the transform; when a corner does not map in front of the
// eye (w <= 0) the projection is not convex and nothing is skipped.
bool RayMayPass(float x, float y, const Math::Matrix& toPick, const Math::Box& box)
{
    const auto margin = [](float lo, float hi) {
        return 1e-4f + 1e-5f * std::max(std::fabs(lo), std::fabs(hi));
    };
    const double lo[3] = {box.min.x - margin(box.min.x, box.max.x), box.min.y - margin(box.min.y, box.max.y),
                          box.min.z - margin(box.min.z, box.max.z)};
    const double hi[3] = {box.max.x + margin(box.min.x, box.max.x), box.max.y + margin(box.min.y, box.max.y),
                          box.max.z + margin(box.min.z, box.max.z)};
    ProjectedRange range(toPick);
    for (int corner = 0; corner < 8; ++corner) {
        if (!range.Add((corner & 1) != 0 ? hi[0] : lo[0], (corner & 2) != 0 ? hi[1] : lo[1],
                       (corner & 4) != 0 ? hi[2] : lo[2]))
            return true;
    }
    return range.MayContain(x, y);
}

// Whether the ray may cross the triangle: its corners' x and y ranges in the
// picking coordinates contain (x, y). Conservative as RayMayPass.
bool RayMayCross(float x, float y, const Math::Matrix& toPick, const Math::Point& a, const Math::Point& b,
                 const Math::Point& c)
{
    ProjectedRange range(toPick);
    for (const Math::Point* p : {&a, &b, &c}) {
        if (!range.Add(p->x, p->y, p->z))
            return true;
    }
    return range.MayContain(x, y);
}

// Ascending order of face indices: two 16-bit passes.
void SortIndices(std::vector<uint32_t>& values, std::vector<uint32_t>& buffer)
{
    if (values.size() < 256) {
        std::sort(values.begin(), values.end());
        return;
    }
    buffer.resize(values.size());
    for (int shift : {0, 16}) {
        std::vector<uint32_t> counts(65537, 0);
        for (uint32_t v : values)
            ++counts[((v >> shift) & 0xFFFFu) + 1];
        for (size_t i = 1; i < counts.size(); ++i)
            counts[i] += counts[i - 1];
        for (uint32_t v : values)
            buffer[counts[(v >> shift) & 0xFFFFu]++] = v;
        values.swap(buffer);
    }
}

void CollectFaces(float x, float y, const Math::Matrix& toPick, const Math::Box& node, std::vector<uint32_t>& found)
{
    if (!RayMayPass(x, y, toPick, node))
        return;
    for (int f : node.faces)
        found.push_back(static_cast<uint32_t>(f));
    for (const Math::Box& cell : node.cells)
        CollectFaces(x, y, toPick, cell, found);
}

} // namespace

bool PickRayBoxTree(float x, float y, float& depth, const Math::Matrix& toPick, const Math::Box& root,
                    const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                    const RayPickFilter& filter, RayPickHit& hit)
{
    if (vertices == nullptr || faces == nullptr)
        return false;
    if (root.cells.empty() && root.faces.empty()) {
        thread_local std::vector<Math::Point> scratch;
        return PickRayAllFaces(x, y, depth, toPick, vertices, vertexCount, faces, faceCount, filter, hit, scratch);
    }

    // A face can be listed in several cells; each is tested once, in index order.
    thread_local std::vector<uint32_t> candidates;
    thread_local std::vector<uint32_t> sortBuffer;
    candidates.clear();
    CollectFaces(x, y, toPick, root, candidates);
    SortIndices(candidates, sortBuffer);
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    bool picked = false;
    for (uint32_t f : candidates) {
        if (f >= faceCount)
            continue;
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        // Most candidates lie beside the ray: rejected before the exact transform.
        if (!RayMayCross(x, y, toPick, vertices[face.vertices[0]].position, vertices[face.vertices[1]].position,
                         vertices[face.vertices[2]].position))
            continue;
        if (PickRayMeshFace(x, y, f, toPick, vertices, face, filter, depth, hit))
            picked = true;
    }
    return picked;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
