#pragma once

#include "math/matrix.h"
#include "math/point.h"

namespace Vreo {
namespace Geometry {

// The three-axis handle of an X-ray image plane: three axis lines of length
// `size` from the handle centre H (the owner's reference point under the
// owner's placement matrix), with wire arrow heads. The axes are model axes;
// the owner's matrix only places H. Lengths in millimetres.
class RotationHandle
{
public:
    // Answers of PickAxis.
    enum Axis : int {
        kNoAxis = 0,
        kSagittalAxis = 1,
        kCoronalAxis = 2,
        kAxialAxis = 3,
    };

    RotationHandle();

    // The axis line under the pick point: sagittal, then coronal, then axial
    // are tested; kNoAxis when none is hit or the owner has not set its
    // matrix and centre. screen maps model coordinates to the picking
    // coordinates of the pick point. Answers whether or not the handle is shown.
    int PickAxis(const Math::Matrix& screen, const Math::Point& pick) const;
    // Draws the handle as lines, when shown, with the given alpha. The caller
    // has switched lighting off; needs a current OpenGL context.
    void Draw(float alpha) const;

    // H: the centre under the matrix; the origin while either is unset.
    Math::Point GetHandleCentre() const;

    // Set by the owner after construction; not owned.
    const Math::Matrix* matrix = nullptr;
    const Math::Point* centre = nullptr;
    bool shown = false;
    float size = 20.0f;
    Math::Point axialAxis{0.0f, 0.0f, 1.0f};
    Math::Point sagittalAxis{1.0f, 0.0f, 0.0f};
    Math::Point coronalAxis{0.0f, 1.0f, 0.0f};

private:
    // The segment H .. H + axis * size is under the pick point.
    bool HitsAxisLine(const Math::Point& axis, const Math::Matrix& screen, const Math::Point& pick) const;
};

} // namespace Geometry
} // namespace Vreo
