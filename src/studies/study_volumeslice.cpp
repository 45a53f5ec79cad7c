// The outline of the CT volume's current slice in the 3D views.
#include "studies/study.h"

#include <GL/gl.h>

namespace Vreo {
namespace Studies {

// Builds a square around the slice centre from two unit axes in the slice plane. The output is
// cleared first, so it is empty whenever false is returned.
bool Study::GetCurrentSliceTriangles(std::vector<Layers::OutlineTriangle>& out) const
{
    out.clear();
    const Layers::LayerContainerParameters& p = volume.parameters;
    Math::Point centre;
    Math::Point first;
    Math::Point second;
    if (p.sliceMode == 0) {
        std::vector<Layers::PanoramicSection> sections;
        volume.GetPanoramicSections(sections);
        if (p.currentSlice < 0 || static_cast<size_t>(p.currentSlice) >= sections.size())
            return false;
        const Layers::PanoramicSection& section = sections[static_cast<size_t>(p.currentSlice)];
        centre = section.centre;
        first = Math::Unit(section.across);
        second = Math::Unit(section.up);
    } else {
        Math::Point a;
        Math::Point b;
        if (!GetImplantSlicePlane(centre, a, b, nullptr))
            return false;
        // Here a and b are points, so the centre is subtracted to get directions. Unit drops their
        // distances, and the size comes from sliceSize alone.
        first = Math::Unit(a - centre);
        second = Math::Unit(b - centre);
    }
    // With sliceSize 40, half is 20 and each corner lies 20 along both axes from the centre.
    const float half = p.sliceSize / 2.0f;
    const Math::Point u = first * half;
    const Math::Point v = second * half;
    const Math::Point corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    Layers::OutlineTriangle lower;
    Layers::OutlineTriangle upper;
    // Both triangles run the same way round and share the diagonal 0-2. The ids carry the corner
    // numbers, so corners 0 and 2 have equal ids in both.
    const int order[2][3] = {{0, 1, 2}, {2, 3, 0}};
    for (int i = 0; i < 3; ++i) {
        lower.corners[i] = corners[order[0][i]];
        lower.ids[i] = order[0][i];
        upper.corners[i] = corners[order[1][i]];
        upper.ids[i] = order[1][i];
    }
    out = {lower, upper};
    return true;
}

void Study::DrawVolumeSlice(bool drawVolumePlanes, bool drawCurrentSlice)
{
    if (drawVolumePlanes)
        volume.DrawAxisPlanes(false);
    std::vector<Layers::OutlineTriangle> triangles;
    if (!drawCurrentSlice || !GetCurrentSliceTriangles(triangles))
        return;
    glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
    volume.DrawClippedOutline(triangles);
}

} // namespace Studies
} // namespace Vreo
