#pragma once

namespace Vreo {
namespace Layers {

// The notifications of a CT volume to its listeners (the study). Not owned by
// the volume; a listener must outlive the volume's use.
class LayerContainerObserver
{
public:
    virtual void UpdateComponents() = 0;
    // The slices changed.
    virtual void LayersChanged() = 0;
    // The value ranges changed.
    virtual void LayersRangeChanged() = 0;
    virtual void LayersRepaint() = 0;
    // The volume has unsaved changes.
    virtual void SetModified() = 0;
    // The current slice of the slice views changed.
    virtual void LayersSliceChanged() = 0;
    // The current layer became the value.
    virtual void LayersCurrentChanged(int layer) = 0;

protected:
    ~LayerContainerObserver() = default;
};

} // namespace Layers
} // namespace Vreo
