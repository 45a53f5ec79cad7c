#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Components {

// The camera of a view and its per-view display flags: the record that a
// camera undo step copies whole.
struct GLWidgetCameraState
{
    float scale = 1.0f;
    Math::Matrix rotation;
    Math::Point pan{0.0f, 0.0f, 0.0f};
    // 0 none, 1 rotate view, 2 translate view, 3 scale view, 4 translate all
    // views, 5 scale all views, 6 pick point. The view sets it.
    int viewMouseMode;
    // 0 none, 1 rotate object, 2 translate object, 3 translate pivot, 4 scale object.
    int objectMouseMode;
    bool showUpperJaw = true;
    bool showLowerJaw = true;
    bool showGrid = false;
    // 0 none, 1 cut along +x, 2 along -x, 3 along -y.
    int volumeCutMode = 0;
};

} // namespace Components
} // namespace Vreo
