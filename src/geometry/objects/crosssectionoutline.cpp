/*
 * Cuts the visible mesh objects of a model with a plane and draws the cut as coloured lines. Draw
 * resolves the study to its current model through a process-wide lookup function, DrawModel
 * gathers the segments for the mid-sagittal plane and sends them to GL, and CollectSegments does
 * the choosing, colouring and cutting. The lookup must be installed before Draw shows anything.
 */
#include "geometry/objects/crosssectionoutline.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/planecut.h"

#include <QtGui/qopengl.h>

namespace Vreo {
namespace Geometry {

namespace {

CrossSectionOutline::ModelLookup g_modelLookup = nullptr;

} // namespace

CrossSectionOutline::CrossSectionOutline() = default;

CrossSectionOutline::~CrossSectionOutline() = default;

void CrossSectionOutline::SetStudy(Studies::Study* study)
{
    m_study = study;
}

void CrossSectionOutline::SetModelLookup(ModelLookup lookup)
{
    g_modelLookup = lookup;
}

CrossSectionOutline::ModelLookup CrossSectionOutline::GetModelLookup()
{
    return g_modelLookup;
}

Math::Plane CrossSectionOutline::MidSagittalPlane()
{
    Math::Plane plane;
    plane.Set(Math::Point(0.0f, 0.0f, 0.0f), Math::Point(1.0f, 0.0f, 0.0f));
    return plane;
}

void CrossSectionOutline::Draw()
{
    if (m_study == nullptr || g_modelLookup == nullptr)
        return;
    const Geometry* model = g_modelLookup(m_study);
    if (model != nullptr)
        DrawModel(*model);
}

void CrossSectionOutline::CollectSegments(const Geometry& model, const Math::Plane& plane,
                                          std::vector<Segment>& segments)
{
    std::vector<MeshKernels::PlaneSegment> pieces;
    for (const GeometryObject* object : model.objects) {
        if (object == nullptr || !object->IsVisible())
            continue;
        // Alpha is not carried into the segments, so a half transparent object still gets a solid
        // outline.
        Math::Color color = object->GetState().color;
        if (object->IsInGroup()) {
            const GeometryGroup* group = model.GetGeometryGroup(object->GetGroupId());
            if (group != nullptr) {
                if (!group->IsVisible())
                    continue;
                color = group->GetState().color;
            }
        }
        if (object->vertices == nullptr || object->faces == nullptr)
            continue;
        // The matrix is chosen by the object's type code, so objects of different types in one
        // model can be cut under different matrices.
        const Math::Matrix matrix = model.GetGeometryObjectMatrix(object->GetTypeCode());
        // One buffer serves all objects; it is emptied here so that pieces of the previous object
        // are not emitted again in this object's colour.
        pieces.clear();
        MeshKernels::CollectPlaneSegments(object->vertices.get(), object->vertexCount, object->faces.get(),
                                          object->faceCount, matrix, plane, pieces);
        for (const MeshKernels::PlaneSegment& piece : pieces) {
            Segment segment;
            segment.from = piece.from;
            segment.to = piece.to;
            segment.red = color.r;
            segment.green = color.g;
            segment.blue = color.b;
            segments.push_back(segment);
        }
    }
}

void CrossSectionOutline::DrawModel(const Geometry& model)
{
    // Nothing is cached between calls, so a changed colour, visibility or matrix shows at the next
    // draw.
    std::vector<Segment> segments;
    CollectSegments(model, MidSagittalPlane(), segments);
    for (const Segment& segment : segments) {
        glBegin(GL_LINES);
        glColor3f(segment.red, segment.green, segment.blue);
        glVertex3f(segment.from.x, segment.from.y, segment.from.z);
        glVertex3f(segment.to.x, segment.to.y, segment.to.z);
        glEnd();
    }
}

} // namespace Geometry
} // namespace Vreo
