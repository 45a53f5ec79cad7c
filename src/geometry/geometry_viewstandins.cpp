// Model-side operations the 3D views call that are not built yet: each does
// nothing and answers false, so the views run their full event handling.
// A few thin forms delegate to what the model already has.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

bool Geometry::HandleKeyLeft()
{
    return false;
}

bool Geometry::HandleKeyRight()
{
    return false;
}

bool Geometry::HandleKeyUp()
{
    return false;
}

bool Geometry::HandleKeyDown()
{
    return false;
}

bool Geometry::HitEditablePoint(float, float, const Math::Matrix&, bool)
{
    return false;
}

bool Geometry::IsEditablePointDragActive() const
{
    return false;
}

bool Geometry::MoveEditablePointToVolume(const Math::Point&)
{
    return false;
}

bool Geometry::HitPointListA(float, float, const Math::Matrix&, uint32_t, uint32_t, bool)
{
    return false;
}

bool Geometry::HitPointListB(float, float, const Math::Matrix&, uint32_t, uint32_t, bool)
{
    return false;
}

bool Geometry::HitVolumePointList(float, float, const Math::Matrix&, bool)
{
    return false;
}

bool Geometry::IsPointListADragActive() const
{
    return false;
}

bool Geometry::IsPointListBDragActive() const
{
    return false;
}

bool Geometry::IsVolumePointListDragActive() const
{
    return false;
}

bool Geometry::DragPointListA(float, float, const Math::Matrix&, uint32_t, uint32_t)
{
    return false;
}

bool Geometry::DragPointListB(float, float, const Math::Matrix&, uint32_t, uint32_t)
{
    return false;
}

bool Geometry::DragVolumePointList(const Math::Point&)
{
    return false;
}

bool Geometry::HitRayPoint(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool)
{
    return false;
}

bool Geometry::DragRayPoint(const Math::Matrix&, const Math::Point&, const Math::Vector&)
{
    return false;
}

bool Geometry::PickBracket(float, float, const Math::Matrix&, int32_t&)
{
    return false;
}

bool Geometry::PickToothMeasuringPoint(const Math::Matrix&, float, float)
{
    return false;
}

bool Geometry::AddAttachment(GeometryObject*)
{
    return false;
}

bool Geometry::EditAttachment(GeometryObject*)
{
    return false;
}

bool Geometry::IsApplianceEditingActive() const
{
    return false;
}

bool Geometry::HitApplianceHandle(float, float, const Math::Matrix&, int, int, bool)
{
    return false;
}

int Geometry::GetApplianceHandleMask() const
{
    return 0;
}

bool Geometry::DragApplianceHandle(const Math::Matrix&, const Math::Point&, const Math::Point&, const Math::Vector&,
                                   bool)
{
    return false;
}

float Geometry::GetSetupValue(int32_t, int, int) const
{
    return 0.0f;
}

bool Geometry::PickTeethDistanceLabel(float, float, const Math::Matrix&, int32_t&, int&)
{
    return false;
}

int Geometry::HitPictureHandles(const Math::Matrix&, float, float, bool)
{
    return 0;
}

// No hit until the image planes draw their handles.
int Geometry::HitTestImagePlaneHandles(int, const Math::Matrix&, float, float)
{
    return 0;
}

bool Geometry::DragPictureHandle(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool)
{
    return false;
}

bool Geometry::DragPictureHandleMove(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool)
{
    return false;
}

bool Geometry::DragPictureHandleTurn(const Math::Matrix&, const Math::Point&, const Math::Vector&, bool)
{
    return false;
}

bool Geometry::EndObjectPointDrag()
{
    return false;
}

bool Geometry::EndSuperimpositionDrag()
{
    return false;
}

bool Geometry::EndRayPointDrag()
{
    return false;
}

bool Geometry::EndEditablePointDrag()
{
    return false;
}

void Geometry::MoveSelection(const Math::Matrix& translation, bool record)
{
    NudgeSelection(translation, record);
}

void Geometry::NotifyObjectsChanged()
{
    ObjectsRepaint();
    ComponentsChanged();
}

} // namespace Geometry
} // namespace Vreo
