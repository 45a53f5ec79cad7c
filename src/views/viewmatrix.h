#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Components {

// The one computation of a view's matrices: projection (narrowed to the
// current tile while tiling, z mirrored) and model-view (eye distance,
// stereo eye offset, base scale 0.05, then the camera's scale, pan and
// rotation, each only when asked for). GetViewMatrix, SetupProjection,
// fitting, picking and the off-screen renderer all go through it.
struct ViewMatrixInput
{
    int width = 1;
    int height = 1;
    bool perspective = true;
    // -1 left eye, +1 right eye, 0 mono.
    float stereoEye = 0.0f;
    // The stereo eye-distance setting.
    int eyeDistance = 0;
    float scale = 1.0f;
    Math::Point pan{0.0f, 0.0f, 0.0f};
    Math::Matrix rotation;
    bool withRotation = true;
    bool withScale = true;
    bool withPan = true;
};

struct ViewMatrices
{
    Math::Matrix projection;
    Math::Matrix modelView;
    // projection x modelView
    Math::Matrix Combined() const;
};

ViewMatrices ComputeViewMatrices(const ViewMatrixInput& input);
Math::Matrix ComputeViewMatrix(const ViewMatrixInput& input);

// The width of the view in millimetres at the origin's depth turned into
// pixels per millimetre: S is the view matrix with the scale only.
float PixelsPerMillimetre(const Math::Matrix& scaleOnly, int width);

// The ruler's major step (mm) and subdivisions for v, the view width in
// millimetres scaled to 1024 pixels.
void RulerStep(float v, int& step, int& subdivisions);

// Box of the eight corners under m (projective), x and y only.
struct ScreenBox
{
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
};

} // namespace Components
} // namespace Vreo
