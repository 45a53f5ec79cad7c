#pragma once

#include "math/color.h"

#include <QString>

namespace Vreo {
namespace Math {

// Name, letter and colour of one anatomical axis, for axis markers and rotation handles.
struct AxisDescriptor
{
    Color color;
    QString name;    // translated axis name
    QString caption; // name + " (" + letter + ")"
    QString letter;  // one-letter coordinate name

    AxisDescriptor(const Color& axisColor, const QString& axisName, const QString& axisLetter)
        : color(axisColor), name(axisName), caption(axisName + " (" + axisLetter + ")"), letter(axisLetter)
    {
    }
};

} // namespace Math
} // namespace Vreo
