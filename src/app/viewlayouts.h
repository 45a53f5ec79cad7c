#pragma once

// The view layouts of the central area, as the main window sees them.

#include <QWidget>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Math {
class Point;
}
namespace Studies {
class Study;
}
namespace Components {
class GLWidget;
}
} // namespace Vreo

Q_DECLARE_OPAQUE_POINTER(Vreo::Components::GLWidget*)

namespace Vreo {
namespace App {

// Stand-in layout until the 3D views are built in: the interface the main
// window drives, with nothing behind it.
class ViewLayout : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLayout(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void SetStudy(Studies::Study*) {}
    virtual void SetActive(bool) {}
    void Activate() {}
    virtual void RepaintGeometry() { update(); }
    virtual void RepaintLayers() { update(); }
    virtual void RepaintObjects() { update(); }
    virtual void ResetViews(History::HistorySet*) {}
    void SetViewMouseMode(int) {}
    void SetObjectMouseMode(int) {}
    void SetViewDirection(int, bool) {}
    virtual int GetViewMouseMode() { return 1; }
    bool IsPerspective() const { return true; }
    bool IsStereo() const { return false; }
    virtual void SetPerspective(bool, History::HistorySet*) {}
    virtual int GetViewWidth() { return width(); }
    virtual int GetViewHeight() { return height(); }
    virtual void RefreshCustomPanels() {}
    virtual void ApplyCustomPanelView(int) {}
    virtual void GetFocusedCamera(Math::Point&, Math::Point&, float&) {}
    virtual void SetFocusedCamera(const Math::Point&, const Math::Point&, float, History::HistorySet*) {}
    virtual void SetFocusedCameraOrFit(const Math::Point&, const Math::Point&, float, History::HistorySet*) {}
    virtual void SetViewCameraOrFit(const Math::Point&, const Math::Point&, float, int, History::HistorySet*) {}
    virtual void SetViewJawVisibility(bool, bool, int, History::HistorySet*) {}
    virtual void SetFocusedJawVisibility(bool, bool, History::HistorySet*) {}

signals:
    void UpdateComponentsSignal();
    void ViewDoubleClick(Vreo::Components::GLWidget* view);
};

} // namespace App
} // namespace Vreo
