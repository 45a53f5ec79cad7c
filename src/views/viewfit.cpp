#include "views/viewfit.h"

#include "geometry/geometry.h"
#include "math/box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

constexpr float kMinScale = 0.1f;
constexpr float kFitStep = 0.05f;
// Scales probed in one pass over the vertices while the fit brackets its answer.
constexpr size_t kFitProbes = 16;

ScreenBox ToScreenBox(const Math::Box& box)
{
    ScreenBox s;
    s.minX = box.min.x;
    s.maxX = box.max.x;
    s.minY = box.min.y;
    s.maxY = box.max.y;
    return s;
}

bool Exceeds(const ScreenBox& box)
{
    return box.Width() > 2.0f || box.Height() > 2.0f;
}

} // namespace

FitResult FitToView(const Geometry::Geometry& model, uint32_t low, uint32_t high, float lateralAngle,
                    const ViewMatrixInput& base, float maxScale)
{
    FitResult result;
    result.scale = base.scale;
    result.pan = base.pan;
    Math::Box world(Math::Point(), Math::Point(), 0);
    int count = 0;
    model.GetVisibleBounds(world, low, high, count, Math::Matrix());
    if (count == 0)
        return result;
    const Math::Point extent = world.max - world.min;
    if (extent.x < 0.001f || extent.y < 0.001f || extent.z < 0.001f)
        return result;

    // The scales the growing loop visits (0.1, then + 0.05 in single
    // precision), up to the largest scale a view keeps.
    std::vector<float> scales;
    for (float s = kMinScale; s <= maxScale + 1e-4f; s += kFitStep)
        scales.push_back(s);
    if (scales.empty())
        scales.push_back(kMinScale);

    auto viewAt = [&](float scale) {
        ViewMatrixInput input = base;
        input.withRotation = input.withScale = input.withPan = true;
        input.scale = scale;
        return ComputeViewMatrix(input);
    };
    Math::Point corners[8];
    world.GetCorners(corners);
    auto cornerBox = [&](float scale) {
        const Math::Matrix m = viewAt(scale);
        ScreenBox box;
        for (int i = 0; i < 8; ++i) {
            const Math::Point p = corners[i].Transform(m);
            if (i == 0) {
                box.minX = box.maxX = p.x;
                box.minY = box.maxY = p.y;
            } else {
                box.minX = std::min(box.minX, p.x);
                box.maxX = std::max(box.maxX, p.x);
                box.minY = std::min(box.minY, p.y);
                box.maxY = std::max(box.maxY, p.y);
            }
        }
        return box;
    };

    size_t found = scales.size() - 1;
    ScreenBox foundBox;
    bool settled = false;
    if (std::fabs(lateralAngle) > 0.01f && !base.perspective && scales.size() >= 2) {
        // Orthographic: every screen coordinate is an affine function of the
        // scale, so the vertices' boxes at the first and last scale give the
        // box at every scale. One pass finds the answer, a second one checks
        // it and its predecessor exactly.
        std::vector<Math::Box> ends;
        int objects = 0;
        model.GetProjectedBoundsForMatrices(ends, low, high, objects,
                                            {viewAt(scales.front()), viewAt(scales.back())});
        ++result.vertexPasses;
        const float s0 = scales.front(), s1 = scales.back();
        const auto at = [&](float scale) {
            const float t = (scale - s0) / (s1 - s0);
            ScreenBox box;
            box.minX = ends[0].min.x + (ends[1].min.x - ends[0].min.x) * t;
            box.maxX = ends[0].max.x + (ends[1].max.x - ends[0].max.x) * t;
            box.minY = ends[0].min.y + (ends[1].min.y - ends[0].min.y) * t;
            box.maxY = ends[0].max.y + (ends[1].max.y - ends[0].max.y) * t;
            return box;
        };
        size_t i = 0;
        while (i < scales.size() && !Exceeds(at(scales[i])))
            ++i;
        const size_t candidate = std::min(i, scales.size() - 1);
        std::vector<Math::Matrix> check{viewAt(scales[candidate])};
        if (candidate > 0)
            check.push_back(viewAt(scales[candidate - 1]));
        std::vector<Math::Box> exact;
        model.GetProjectedBoundsForMatrices(exact, low, high, objects, check);
        ++result.vertexPasses;
        const bool candidateExceeds = Exceeds(ToScreenBox(exact[0]));
        const bool previousFits = candidate == 0 || !Exceeds(ToScreenBox(exact[1]));
        // The last scale is the answer when nothing exceeds.
        if (previousFits && (candidateExceeds || candidate == scales.size() - 1)) {
            found = candidate;
            foundBox = ToScreenBox(exact[0]);
            settled = true;
        }
    }
    if (!settled && std::fabs(lateralAngle) > 0.01f) {
        // The corners' box holds the vertices' box, so the answer lies at or
        // after the corners' answer. Several scales are probed in each pass
        // over the vertices to bracket it; the last pass takes every scale of
        // the bracket.
        size_t first = 0;
        while (first < scales.size() && !Exceeds(cornerBox(scales[first])))
            ++first;
        size_t lowIndex = std::min(first, scales.size() - 1);
        size_t highIndex = scales.size() - 1;
        while (true) {
            std::vector<size_t> indices;
            const size_t span = highIndex - lowIndex + 1;
            if (span <= kFitProbes) {
                for (size_t i = lowIndex; i <= highIndex; ++i)
                    indices.push_back(i);
            } else {
                for (size_t k = 0; k < kFitProbes; ++k)
                    indices.push_back(lowIndex + (span - 1) * k / (kFitProbes - 1));
            }
            std::vector<Math::Matrix> matrices;
            for (size_t i : indices)
                matrices.push_back(viewAt(scales[i]));
            std::vector<Math::Box> projected;
            int objects = 0;
            model.GetProjectedBoundsForMatrices(projected, low, high, objects, matrices);
            ++result.vertexPasses;
            size_t hit = indices.size();
            for (size_t k = 0; k < indices.size(); ++k) {
                if (Exceeds(ToScreenBox(projected[k]))) {
                    hit = k;
                    break;
                }
            }
            if (span <= kFitProbes || hit == 0 || hit == indices.size()) {
                const size_t k = hit < indices.size() ? hit : indices.size() - 1;
                found = indices[k];
                foundBox = ToScreenBox(projected[k]);
                break;
            }
            lowIndex = indices[hit - 1] + 1;
            highIndex = indices[hit];
        }
    } else if (!settled) {
        size_t i = 0;
        while (i < scales.size() && !Exceeds(cornerBox(scales[i])))
            ++i;
        found = std::min(i, scales.size() - 1);
        foundBox = cornerBox(scales[found]);
    }
    result.scale = scales[found];

    // Bring the box's centre to the middle of the view.
    const float cx = 0.5f * (foundBox.minX + foundBox.maxX);
    const float cy = 0.5f * (foundBox.minY + foundBox.maxY);
    const float z = Math::Point(0.0f, 0.0f, 0.0f).Transform(viewAt(result.scale)).z;
    ViewMatrixInput noRotation = base;
    noRotation.withRotation = false;
    noRotation.withScale = noRotation.withPan = true;
    noRotation.scale = result.scale;
    Math::Matrix inverse = ComputeViewMatrix(noRotation);
    if (inverse.Invert()) {
        const Math::Point a = Math::Point(cx, cy, z).Transform(inverse);
        const Math::Point b = Math::Point(0.0f, 0.0f, z).Transform(inverse);
        result.pan = result.pan + (b - a);
    }
    result.scale = std::max(kMinScale, result.scale - kFitStep);
    result.fitted = true;
    return result;
}

} // namespace Components
} // namespace Vreo
