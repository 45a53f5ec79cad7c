#pragma once

namespace Vreo {
namespace Images {

// What a picture file beside the study tells its observers (the model
// document and the picture tab implement it).
class ExternalImageObserver
{
public:
    virtual void ComponentsChanged() = 0; // refresh menus, toolbars and tabs
    virtual void PicturesChanged() = 0;   // refresh the picture lists

protected:
    ~ExternalImageObserver() = default;
};

} // namespace Images
} // namespace Vreo
