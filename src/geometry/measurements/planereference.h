#pragma once

#include <memory>

namespace Vreo {
namespace Measurements {

class CustomPlane;

// A weak reference to a custom plane: it reads null once the plane is
// destroyed, so a new plane made at the same address is never taken for it.
class PlaneReference
{
public:
    PlaneReference() = default;
    PlaneReference(CustomPlane* plane) { *this = plane; }
    PlaneReference& operator=(CustomPlane* plane);

    // The plane, or null when none was given or it has been destroyed.
    CustomPlane* Get() const;
    operator CustomPlane*() const { return Get(); }

private:
    std::weak_ptr<CustomPlane*> m_plane;
};

} // namespace Measurements
} // namespace Vreo
