#pragma once

#include "math/color.h"
#include "math/plane.h"
#include "math/point.h"

#include <vector>

namespace Vreo {
namespace Studies {
class Study;
}
namespace Geometry {

class Geometry;

// Draws, in each object's colour, where the visible mesh objects of the
// study's current model cross the plane x = 0 of the model (the mid-sagittal
// plane), as single GL_LINES segments in immediate mode. A view holds one,
// hands it its study and calls Draw with depth test and lighting off, under
// its model-view matrix, so that the outlines lie over the lateral X-ray.
class CrossSectionOutline
{
public:
    // One segment of the outline, in model coordinates, with its colour.
    struct Segment
    {
        Math::Point from;
        Math::Point to;
        float red = 1.0f;
        float green = 1.0f;
        float blue = 1.0f;
    };
    // The current model of a study; null when it has none.
    using ModelLookup = Geometry* (*)(Studies::Study* study);

    CrossSectionOutline();
    virtual ~CrossSectionOutline();

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return m_study; }

    // Nothing without a study (no GL call); else the outline of the study's
    // current model, found through the model lookup (nothing without one).
    void Draw();
    // The outline of one model into the current GL context.
    static void DrawModel(const Geometry& model);
    // The segments that DrawModel draws, appended in drawing order: for every
    // visible object in model order (skipped when its group is found and
    // hidden; in the group's colour when found and shown, else its own),
    // every face crossing the plane under the model's matrix of the object's
    // type code.
    static void CollectSegments(const Geometry& model, const Math::Plane& plane, std::vector<Segment>& segments);
    // The plane through (0, 0, 0) with normal (1, 0, 0).
    static Math::Plane MidSagittalPlane();

    // The study library is above this one: it installs how a study's current
    // model is found (process-wide; set once at start-up).
    static void SetModelLookup(ModelLookup lookup);
    static ModelLookup GetModelLookup();

private:
    Studies::Study* m_study = nullptr; // not owned
};

} // namespace Geometry
} // namespace Vreo
