#pragma once

#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/point.h"
#include "math/volumepoint.h"

#include <QString>
#include <QWidget>

#include <vector>

class QImage;

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Studies {
class Study;
}
namespace Components {

class GLWidget;

// The part of a layout that undo captures and swaps whole.
struct BaseViewWidgetState
{
    GLWidget* focusedView = nullptr;
    bool showVolume = true;
    bool showPlanes = true;
    bool showModels = true;
    bool showOutline = false;
    bool viewFlag = true;
    bool perspective = true;
    bool stereo = false;
};

// The abstract base of the view layouts: the widget of the main window's
// central stack that arranges one or more GLWidgets. The main window drives
// the shown layout only through this interface; the views ask their layout
// what they may show and do and report camera changes through the hooks.
class BaseViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseViewWidget(QWidget* parent);
    ~BaseViewWidget() override;

    // Focus without undo (used by the constructors).
    void SetFocusedView(GLWidget* view);
    GLWidget* GetFocusedView() const { return state.focusedView; }
    // Each time this layout becomes the shown one, after SetActive: the first
    // time the views are reset without an undo step, later only repainted.
    void Activate();
    void SetObjectMouseMode(int mode);
    void SetObjectMouseModeNoUndo(int mode);
    void SetViewMouseMode(int mode);
    void SetViewMouseModeNoUndo(int mode);
    void SetViewDirection(int viewType, bool recordUndo);
    void SetAlternativeViewDirection(int viewType, bool recordUndo);
    bool IsPerspective() const { return state.perspective; }
    bool IsStereo() const { return state.stereo; }
    BaseViewWidgetState& GetState() { return state; }
    const BaseViewWidgetState& GetState() const { return state; }
    // The layout's views in index order.
    const std::vector<GLWidget*>& GetViews() const { return views; }
    // Whether the view is one of this layout's.
    bool OwnsView(const GLWidget* view) const;
    Studies::Study* GetStudy() const { return study; }
    // The view in which the current ray-point sequence started (process-wide).
    static GLWidget* GetPickingView();

    virtual bool AllowsSelectionHandles();
    virtual bool AllowsImplantHandles();
    virtual bool AllowsPictureHandles();
    virtual int GetViewMouseMode();
    virtual int GetObjectMouseMode();
    virtual bool IsPointPickingActive() = 0;
    virtual void OnScaleChanged(float* delta, GLWidget* view);
    virtual void OnPanChanged(Math::Point* delta, GLWidget* view);
    virtual void OnCameraUndoRecorded(History::HistorySet* set, GLWidget* view);
    virtual void OnRotationChanged(Math::Matrix* delta, GLWidget* view);
    virtual void OnViewTypeChanged(int viewType, GLWidget* view);
    virtual bool CanMergeWheelUndo(GLWidget* view);
    virtual void OnWheelUndoRecorded(History::HistorySet* set, GLWidget* view);
    virtual bool IsViewLocked(GLWidget* view) = 0;
    virtual void SetStudy(Studies::Study* study) = 0;
    virtual void SetActive(bool value) = 0;
    virtual void RepaintGeometry() = 0;
    virtual void RepaintLayers() = 0;
    virtual void RepaintObjects() = 0;
    virtual void RetranslateViews() = 0;
    virtual void SetShowVolume(bool value);
    virtual void SetShowPlanes(bool value);
    virtual void SetShowModels(bool value);
    virtual void SetShowModelsNoUndo(bool value);
    virtual void SetViewFlag(bool value);
    virtual void SetShowOutline(bool value);
    virtual void SetPerspective(bool value, History::HistorySet* set);
    virtual void SetStereo(Studies::Study* study, bool value, History::HistorySet* set);
    virtual bool IsVolumeShown(GLWidget* view);
    virtual bool ArePlanesShown(GLWidget* view);
    virtual bool AreModelsShown(GLWidget* view);
    virtual bool IsOutlineShown(GLWidget* view);
    virtual int GetPickTypeMin(GLWidget* view);
    virtual int GetPickTypeMax(GLWidget* view);
    virtual bool CanShowVolume();
    virtual bool CanShowPlanes();
    virtual bool CanShowModels();
    virtual bool CanSetVolumeQuality();
    virtual bool CanShowOutline();
    virtual bool CanHideSides();
    // ScreenShot, then QImage::save with the quality; false only without an image.
    virtual bool SaveScreenShot(int width, int height, int quality, const QString& fileName);
    // A new image of the whole layout that the caller deletes, or null.
    virtual QImage* ScreenShot(int width, int height) = 0;
    virtual int GetViewWidth() = 0;
    virtual int GetViewHeight() = 0;
    virtual void RefreshCustomPanels() = 0;
    virtual void ApplyCustomPanelView(int panel) = 0;
    virtual void GetFocusedCamera(Math::Point& pan, Math::Point& angles, float& scale) = 0;
    virtual void SetFocusedCamera(const Math::Point& pan, const Math::Point& angles, float scale,
                                  History::HistorySet* set) = 0;
    virtual void SetFocusedCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale,
                                       History::HistorySet* set) = 0;
    virtual void SetViewCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale, int viewIndex,
                                    History::HistorySet* set) = 0;
    virtual void ResetViews(History::HistorySet* set) = 0;
    virtual void SetViewJawVisibility(bool upper, bool lower, int viewIndex, History::HistorySet* set) = 0;
    virtual void SetFocusedJawVisibility(bool upper, bool lower, History::HistorySet* set) = 0;
    virtual bool IsUpperJawShown() = 0;
    virtual bool IsLowerJawShown() = 0;
    virtual void SetFocusedShowGrid(bool value, History::HistorySet* set) = 0;
    virtual bool IsGridShown() = 0;
    virtual bool CanPickInView(GLWidget* view) = 0;

    // Repaints every view (updateGL).
    void UpdateViews();

signals:
    void UpdateComponentsSignal();
    void ViewDoubleClick(Vreo::Components::GLWidget* view);

public slots:
    void FocusInGLWidgetSlot(Vreo::Components::GLWidget* view);
    virtual void ViewPointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::Point point,
                                     Vreo::Math::Vector direction);
    virtual void VolumePointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::VolumePoint point);
    virtual void GeometryObjectPointPickedSlot(Vreo::Components::GLWidget* view,
                                               Vreo::Math::GeometryObjectPoint point);
    virtual void AdditionalPointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::Point point);
    virtual void ViewDoubleClickSlot(Vreo::Components::GLWidget* view);

protected:
    // An own undo step of the state (mode 0), then UpdateComponentsSignal.
    void RecordStateUndo();
    // Connects the view's signals to this layout's slots (focus, picks, and
    // the double click when doubleClick is set).
    void ConnectView(GLWidget* view, bool rayPoints, bool doubleClick);
    // The focused view when it is one of this layout's, else null.
    GLWidget* OwnFocusedView() const;

    BaseViewWidgetState state;
    bool pendingViewReset = true;
    // The layout's views in index order (child widgets).
    std::vector<GLWidget*> views;
    Studies::Study* study = nullptr; // not owned

    friend class HistoryCommandBaseViewWidget;
};

} // namespace Components
} // namespace Vreo
