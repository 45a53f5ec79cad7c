#pragma once

#include "math/matrix.h"
#include "measurements/customplanedata.h"

#include <cstdint>

namespace Vreo {
namespace Measurements {

// A reference plane of a model document: up to three defining points picked
// on the model. The document owns its custom planes and the copies that its
// plane sections keep; drawing, the point queries and the edits with undo
// come with the measurements.
class CustomPlane
{
public:
    CustomPlane();
    virtual ~CustomPlane();

    CustomPlane(const CustomPlane&) = default;
    CustomPlane& operator=(const CustomPlane&) = default;

    // Kinds 0 and 1 need their first point, kind 2 all three; any other kind
    // is never complete.
    bool IsComplete() const;
    // The placed point under (x, y) on a visible object, -1 none; record:
    // the plane's state becomes the coming drag's undo step. The view takes
    // world points to normalised view coordinates (geometry/measurementpicks.cpp).
    int32_t Pick(float x, float y, const Math::Matrix& view, bool record);

    CustomPlaneData data;
    // A hidden plane is neither drawn nor hit.
    bool visible = true;
};

} // namespace Measurements
} // namespace Vreo
