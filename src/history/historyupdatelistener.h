#pragma once

namespace Vreo {
namespace History {

// Receiver of the update kinds 0..6 that undo steps and scopes request; the
// main window implements it. Operation k serves kind k.
class HistoryUpdateListener
{
public:
    virtual void UpdateComponents() = 0;       // 0: menus, toolbars, tabs
    virtual void LayersChanged() = 0;          // 1
    virtual void LayersRangeChanged() = 0;     // 2
    virtual void LayersRepaint() = 0;          // 3
    virtual void GeometryRepaint() = 0;        // 4: all views
    virtual void GeometryObjectsRepaint() = 0; // 5: views after an object change
    virtual void LayersSliceChanged() = 0;     // 6

protected:
    ~HistoryUpdateListener() = default;
};

} // namespace History
} // namespace Vreo
