#pragma once

namespace Vreo {
namespace Geometry {

// What a group tells its owner (the model document implements it). A group's
// NotifyRepaint -> Repaint, NotifyComponentsChanged -> ComponentsChanged,
// NotifyObjectsRepaint -> ObjectsRepaint, NotifyModified -> Modified; a group
// sends no layer change. The names are those of GeometryObjectObserver, so one
// implementation serves both.
class GeometryGroupObserver
{
public:
    virtual void Repaint() = 0;
    virtual void ComponentsChanged() = 0;
    virtual void ObjectsRepaint() = 0;
    virtual void Modified() = 0;

protected:
    ~GeometryGroupObserver() = default;
};

} // namespace Geometry
} // namespace Vreo
