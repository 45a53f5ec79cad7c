#pragma once

#include "math/point.h"

#include <list>
#include <string>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

// The notifications that a model document sends to its listeners (the study).
// Angles in degrees; view indices 0 to 3.
class GeometryObserver
{
public:
    virtual void GeometryRepaint() = 0;
    virtual void GeometryObjectsRepaint() = 0;
    virtual void UpdateComponents() = 0;
    virtual void LayersChanged() = 0;
    virtual void PicturesChanged() = 0;
    virtual void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                               History::HistorySet* pSet) = 0;
    virtual void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                      History::HistorySet* pSet) = 0;
    virtual void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                     History::HistorySet* pSet) = 0;
    virtual void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet) = 0;
    virtual void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet) = 0;
    virtual void ScaledViewRequest(int a, int b, int c) = 0;
    // The focused view's camera (pan, Euler angles, zoom); false when none answers.
    virtual bool GetViewCamera(Math::Point& /*centre*/, Math::Point& /*angles*/, float& /*zoom*/) { return false; }
    // A framed label with the lines at (x2, y2) linked to (x1, y1), view coordinates -1..1.
    virtual void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines,
                            int colour, int fontSize, int fillColour) = 0;
    // A text at a position in -1..1 view coordinates (colour 0x00BBGGRR).
    virtual void DrawTextAt(float x, float y, const std::wstring& text, int colour) = 0;
    // A text at a pixel position (colour 0x00RRGGBB).
    virtual void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) = 0;
    virtual int TextWidth(int value) = 0;
    virtual void GeometryModified() = 0;
    virtual void FloatingWindowsUpdate() = 0;
    virtual void TabValueChanged(int value) = 0;
    virtual void TabValueChanged2(int value) = 0;
    virtual void SelectedImplantChanged(int index) = 0;

protected:
    ~GeometryObserver() = default;
};

} // namespace Geometry
} // namespace Vreo
