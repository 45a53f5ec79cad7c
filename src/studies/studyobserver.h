#pragma once

#include "history/historyupdatelistener.h"
#include "math/point.h"

#include <list>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Studies {

// What a study tells its listener (the main window) about its models and its
// volume. The first seven notifications are also the update kinds 0..6 that
// the undo history queues, so the listener of the history is a StudyObserver.
// Angles in degrees; view indices 0 to 3.
class StudyObserver : public History::HistoryUpdateListener
{
public:
    // From HistoryUpdateListener, in this order: UpdateComponents,
    // LayersChanged, LayersRangeChanged, LayersRepaint, GeometryRepaint,
    // GeometryObjectsRepaint, LayersSliceChanged.

    // The current layer of the volume became the value.
    virtual void LayersCurrentChanged(int layer) = 0;
    // The pictures of a model changed.
    virtual void PicturesChanged() = 0;
    // View requests of a model, passed on unchanged. A zoom of 0 or less lets
    // the view fit the model; the views record their cameras into pSet (or as
    // their own undo step without one).
    virtual void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                               History::HistorySet* pSet) = 0;
    virtual void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* pSet) = 0;
    virtual void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                     History::HistorySet* pSet) = 0;
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet) = 0;
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet) = 0;
    // The focused view's camera (pan, Euler angles, zoom); false when none answers.
    virtual bool GetViewCamera(Math::Point& /*centre*/, Math::Point& /*angles*/, float& /*zoom*/) { return false; }
    virtual void ScaledViewRequest(int a, int b, int c) = 0;
    // A framed label with the lines at (x2, y2) linked to (x1, y1), view coordinates -1..1.
    virtual void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                            int colour, int fontSize, int fillColour) = 0;
    // A text at a position in -1..1 view coordinates.
    virtual void DrawTextAt(float x, float y, const std::wstring& text, int colour) = 0;
    // A text at a pixel position.
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) = 0;
    // A metric of the listener's font.
    virtual int TextWidth(int value) = 0;
    virtual void FloatingWindowsUpdate() = 0;
    virtual void TabValueChanged(int value) = 0;
    virtual void TabValueChanged2(int value) = 0;
    // The selected implant of a model changed (the main window may ignore it).
    virtual void SelectedImplantChanged(int index) = 0;

protected:
    ~StudyObserver() = default;
};

} // namespace Studies
} // namespace Vreo
