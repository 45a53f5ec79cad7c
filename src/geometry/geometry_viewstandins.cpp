// Model-side operations the 3D views call whose subsystem is not built yet:
// each does nothing and answers false (or 0), so the views run their full
// event handling. What the model has is wired in geometry_viewpoints.cpp.
//
// - The X-ray picture handles of mode 33 (HitPictureHandles,
//   DragPictureHandle, DragPictureHandleMove, DragPictureHandleTurn) and the
//   image plane handles (HitTestImagePlaneHandles): cephalometry and the
//   pictures kept in a study.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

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

} // namespace Geometry
} // namespace Vreo
