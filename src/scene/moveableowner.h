#pragma once

#include "math/matrix.h"

#include <string>

namespace Vreo {
namespace Geometry {

class Geometry;

// What a Moveable asks of the model document it belongs to (the model
// document implements it).
class MoveableOwner
{
public:
    // The model document itself, handed to the items as their owner.
    virtual Geometry* GetOwnerDocument() = 0;
    // A text at a position in -1..1 view coordinates (colour 0x00BBGGRR).
    virtual void DrawTextAt(float x, float y, const std::wstring& text, int colour) = 0;
    // The matrix that places the whole model.
    virtual const Math::Matrix& GetGlobalMatrix() const = 0;

protected:
    ~MoveableOwner() = default;
};

} // namespace Geometry
} // namespace Vreo
