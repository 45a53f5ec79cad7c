#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace History {
class HistoryCommand;
class HistorySet;
} // namespace History
namespace OpenGL {
class BigImage;
}
namespace Cephalometry {

class Cephalometry;

// What a cephalometry asks of the model document that owns its picture (the
// model document implements it). The notifications have the names of the
// document's other observer interfaces, so one implementation serves all.
class CephalometryOwner
{
public:
    virtual void Repaint() = 0;           // repaint every view
    virtual void ComponentsChanged() = 0; // refresh menus, toolbars and tabs
    virtual void ObjectsRepaint() = 0;    // repaint the views after an object change
    virtual void TabValueChanged(int value) = 0;
    // The cephalometry of the owner's X-ray picture; null without one.
    virtual Cephalometry* GetCurrentXRayImage() = 0;
    // The X-ray picture plane as last drawn, and its unit normal.
    virtual OpenGL::BigImage& GetXRayPlaneRecord() = 0;
    virtual Math::Point& GetXRayPlaneNormal(Math::Point& normal) const = 0;
    // The world matrix of the object with the type code; identity for -1.
    virtual Math::Matrix GetGeometryObjectMatrix(int32_t typeCode) const = 0;
    // A labelled marker at the point in the current GL context.
    virtual void PaintMarker(const Math::Point& point, const std::wstring& text, int colour, int mode) = 0;
    // The undo command of an edit of the X-ray picture's cephalometry (mode
    // and index as the command's), added to the set by the caller; null
    // when it cannot be made.
    virtual History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* set, int32_t mode,
                                                             int32_t index) = 0;

protected:
    ~CephalometryOwner() = default;
};

} // namespace Cephalometry
} // namespace Vreo
