// GeometryObject: the small edits of the 3D objects tab and the model
// document: dragging the rotation centres, resetting the movement, flipping
// the faces, swapping the surface points, forgetting a collision distance.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "scene/matrixproducts.h"
#include "history/commandsset.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <utility>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;

} // namespace

void GeometryObject::DragRotationCentres(const Math::Matrix& screen, const Math::Point& pick, const Math::Vector& d,
                                         bool start)
{
    if (start) {
        drag.pickedHandle = HitTestHandles(screen, pick, false);
        RecordHistory(nullptr);
        NotifyComponentsChanged();
        drag.dragging = true;
        switch (drag.pickedHandle) {
        case DragState::kSagittalArrow:
            drag.dragDistance = d.x;
            break;
        case DragState::kCoronalArrow:
            drag.dragDistance = d.y;
            break;
        case DragState::kAxialArrow:
            drag.dragDistance = d.z;
            break;
        default:
            break;
        }
    } else {
        // The z component is added, x and y are subtracted, as the readout
        // of this drag has always shown them.
        switch (drag.pickedHandle) {
        case DragState::kSagittalArrow:
            drag.dragDistance -= d.x;
            break;
        case DragState::kCoronalArrow:
            drag.dragDistance -= d.y;
            break;
        case DragState::kAxialArrow:
            drag.dragDistance = d.z + drag.dragDistance;
            break;
        default:
            break;
        }
    }

    // The component of d along the arrow: the signed distance of centre + d
    // from the plane through the centre with the axis as normal.
    Math::Vector axis = GetHandleAxis(drag.pickedHandle);
    axis.Normalize();
    const Math::Vector t = axis * axis.Dot(d);

    Math::Matrix frame;
    if (FollowsMandible() && m_owner != nullptr)
        frame = m_owner->GetBaseObjectMatrix();
    Math::Matrix inverse = frame;
    inverse.Invert();
    Math::Matrix translation;
    translation.Translate(t.x, t.y, t.z);
    // inverse(B) * T(t) * B: the move in the frame that the mandible carries.
    const Math::Matrix x = Product(Product(inverse, translation), frame);
    for (Math::Point& centre : m_state.rotationCentres)
        centre = centre.Transform(x);

    NotifyObjectsRepaint();
    NotifyModified();
}

void GeometryObject::RemoveCollisionDistance(int32_t typeCode)
{
    m_collisionDistances.erase(typeCode);
}

void GeometryObject::ResetMovement(History::HistorySet* pSet)
{
    RecordHistory(pSet);
    Math::Matrix movement;
    if (m_owner != nullptr) {
        movement = m_owner->GetGlobalMatrix();
        movement.Invert();
    }
    m_state.movementMatrix = movement;
    m_state.GetCurrentRotationCentre() = Math::Point();
    if (pSet == nullptr) {
        NotifyComponentsChanged();
        NotifyObjectsRepaint();
    }
    NotifyModified();
}

void GeometryObject::FlipFaces()
{
    History::CommandsSet scope(true);
    scope.Add(new HistoryCommandGeometryObject(&scope, HistoryCommandGeometryObject::kFlipFaces, m_owner, this,
                                               nullptr));
    FlipFacesNoHistory();
    scope.RequestUpdate5();
}

void GeometryObject::FlipFacesNoHistory()
{
    for (uint32_t f = 0; faces && f < faceCount; ++f)
        std::swap(faces[f].vertices[0], faces[f].vertices[2]);
    for (uint32_t f = 0; textureCoordinates && f < textureCoordinateCount; ++f) {
        float* uv = textureCoordinates[f].uv;
        std::swap(uv[0], uv[4]);
        std::swap(uv[1], uv[5]);
    }
    CalculateNormals();
    // Concavity depends on the faces' orientation.
    ClearConcavity();
    // Every triangle's corner order changed, not only its colours: the whole
    // vertex buffer is filled again at the next draw.
    m_meshBuilt = false;
    m_bufferDirty = true;
}

void GeometryObject::SwapSurfacePoints()
{
    std::vector<Math::GeometryObjectPoint>& points = m_state.surfacePoints;
    if (points.size() < 2)
        return;
    RecordHistory(nullptr);
    std::swap(points[0], points[1]);
    NotifyModified();
    NotifyObjectsRepaint();
    NotifyComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
