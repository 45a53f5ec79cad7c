// The named axes of a tooth: one definition of their names, letters and colours.
#include "geometry/brackets/namedaxes.h"

#include "scene/handlegeometry.h"

#include <QCoreApplication>

namespace Vreo {
namespace Brackets {

Math::AxisDescriptor GetNamedAxisSagittal()
{
    return Math::AxisDescriptor(Geometry::HandleGeometry::kSagittalColour,
                                QCoreApplication::translate("Axis", "Sagittal"), QStringLiteral("X"));
}

Math::AxisDescriptor GetNamedAxisAxial()
{
    return Math::AxisDescriptor(Geometry::HandleGeometry::kAxialColour, QCoreApplication::translate("Axis", "Axial"),
                                QStringLiteral("Y"));
}

Math::AxisDescriptor GetNamedAxisCoronal()
{
    return Math::AxisDescriptor(Geometry::HandleGeometry::kCoronalColour,
                                QCoreApplication::translate("Axis", "Coronal"), QStringLiteral("Z"));
}

} // namespace Brackets
} // namespace Vreo
