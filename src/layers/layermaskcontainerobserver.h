#pragma once

namespace Vreo {
namespace Layers {

// The volume's own notification entry points, which it forwards to its observers.
class LayerMaskContainerObserver
{
public:
    virtual void MasksComponentsChanged() = 0;
    virtual void MasksChanged() = 0;
    virtual void MasksRepaint() = 0;
    virtual void MasksModified() = 0;

protected:
    ~LayerMaskContainerObserver() = default;
};

} // namespace Layers
} // namespace Vreo
