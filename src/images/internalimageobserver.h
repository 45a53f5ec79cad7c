#pragma once

namespace Vreo {
namespace Images {

// What a picture kept in the study tells its observers (the model document
// implements it). The names are those of the document's other observer
// interfaces, so one implementation serves all of them.
class InternalImageObserver
{
public:
    virtual void Repaint() = 0;           // repaint the views
    virtual void ComponentsChanged() = 0; // refresh menus, toolbars and tabs
    virtual void ObjectsRepaint() = 0;    // repaint the 3D objects
    virtual void PicturesChanged() = 0;   // the picture list or a picture's content changed
    virtual void Modified() = 0;          // the study has unsaved changes

protected:
    ~InternalImageObserver() = default;
};

} // namespace Images
} // namespace Vreo
