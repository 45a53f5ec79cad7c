#pragma once

#include "measurements/customplanedata.h"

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

    CustomPlaneData data;
    // A hidden plane is neither drawn nor hit.
    bool visible = true;
};

} // namespace Measurements
} // namespace Vreo
