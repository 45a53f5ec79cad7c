// Geometry: display flags and the articulator values of the parameter record.
#include "geometry/geometry.h"

#include "zebris/zebris.h"

namespace Vreo {
namespace Geometry {

void Geometry::ShowArches(bool shown)
{
    if (display.archesShown == shown)
        return;
    display.archesShown = shown;
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ShowBrackets(int32_t value)
{
    display.bracketsShown = value;
    Repaint();
    ComponentsChanged();
}

Zebris::Zebris* Geometry::GetVirtualArticulator() const
{
    return virtualArticulator.get();
}

int32_t Geometry::GetArticulatorMovement() const
{
    return parameters.articulatorMovement;
}

int32_t Geometry::GetArticulatorFrame() const
{
    return parameters.articulatorFrame;
}

float Geometry::GetRotationAroundCondyles() const
{
    return parameters.rotationAroundCondyles;
}

float Geometry::GetRotationAroundLeftCondyle() const
{
    return parameters.rotationAroundLeftCondyle;
}

float Geometry::GetRotationAroundRightCondyle() const
{
    return parameters.rotationAroundRightCondyle;
}

float Geometry::GetRightCondyleEminenceAngle() const
{
    return parameters.rightEminenceAngle;
}

float Geometry::GetLeftCondyleEminenceAngle() const
{
    return parameters.leftEminenceAngle;
}

float Geometry::GetArticulatorProtrusion() const
{
    return parameters.protrusion;
}

} // namespace Geometry
} // namespace Vreo
