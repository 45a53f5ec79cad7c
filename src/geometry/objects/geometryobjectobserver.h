#pragma once

namespace Vreo {
namespace Geometry {

// What a mesh object tells its owner (the model document implements it).
// An object's notifications map as: NotifyRepaint -> Repaint,
// NotifyComponentsChanged -> ComponentsChanged, NotifyObjectsRepaint ->
// ObjectsRepaint, NotifyLayersChanged -> LayersChanged, NotifyModified -> Modified.
class GeometryObjectObserver
{
public:
    virtual void Repaint() = 0;            // repaint every view
    virtual void ComponentsChanged() = 0;  // refresh menus, toolbars and tabs
    virtual void ObjectsRepaint() = 0;     // repaint the views after an object change
    virtual void LayersChanged() = 0;      // pass on a layer change
    virtual void Modified() = 0;           // the study has unsaved changes

protected:
    ~GeometryObjectObserver() = default;
};

} // namespace Geometry
} // namespace Vreo
