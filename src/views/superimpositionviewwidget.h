#pragma once

#include "views/fixedviewwidget.h"

class QAction;
class QToolBar;

namespace Vreo {
namespace Components {

// Brings one data set onto another by point pairs: the models onto the CT
// volume (volume mode), or the first compared model onto the second in a
// comparison study. The top-left view picks the first list, the bottom-left
// view the second, the right view shows the result.
class SuperimpositionViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit SuperimpositionViewWidget(QWidget* parent = nullptr);

    GLWidget* GetTopLeftView() const { return topLeftView; }
    GLWidget* GetBottomLeftView() const { return bottomLeftView; }
    GLWidget* GetRightView() const { return rightView; }
    QToolBar* GetToolBar() const { return toolBar; }
    // The study compares two models (else the models go onto the volume).
    bool IsComparisonMode() const;

    void SetStudy(Studies::Study* study) override;
    void RepaintGeometry() override;
    void RepaintLayers() override;
    void RetranslateViews() override;
    int GetViewWidth() override;
    int GetViewHeight() override;
    bool AreModelsShown(GLWidget* view) override;
    bool IsVolumeShown(GLWidget* view) override;
    int GetPickTypeMin(GLWidget* view) override;
    int GetPickTypeMax(GLWidget* view) override;
    bool AllowsSelectionHandles() override;
    bool AllowsImplantHandles() override;
    void OnScaleChanged(float* delta, GLWidget* view) override;
    void OnPanChanged(Math::Point* delta, GLWidget* view) override;
    void OnRotationChanged(Math::Matrix* delta, GLWidget* view) override;
    void OnViewTypeChanged(int viewType, GLWidget* view) override;
    void OnCameraUndoRecorded(History::HistorySet* set, GLWidget* view) override;
    void OnWheelUndoRecorded(History::HistorySet* set, GLWidget* view) override;
    bool CanMergeWheelUndo(GLWidget* view) override;

    // Enables and checks the actions after the study's state.
    void UpdateToolbar();

    QAction* ShowVolumeLeftSectionAction = nullptr;
    QAction* ShowVolumeFrontSectionAction = nullptr;
    QAction* ShowVolumeRightSectionAction = nullptr;
    QAction* SuperimposeAction = nullptr;
    QAction* ClearPointsAction = nullptr;
    QAction* ClearLastPointUpAction = nullptr;
    QAction* ClearLastPointDownAction = nullptr;
    QAction* SingleModeAction = nullptr;
    QAction* SetCommonTransformationAction = nullptr;

public slots:
    void ShowVolumeLeftSectionActionTriggered();
    void ShowVolumeFrontSectionActionTriggered();
    void ShowVolumeRightSectionActionTriggered();
    void SuperimposeActionTriggered();
    void ClearPointsActionTriggered();
    void ClearLastPointUpActionTriggered();
    void ClearLastPointDownActionTriggered();
    void SingleModeActionTriggered();
    void SetCommonTransformationActionTriggered();
    void GeometryObjectPointPickedSlot(Vreo::Components::GLWidget* view,
                                       Vreo::Math::GeometryObjectPoint point) override;
    void VolumePointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::VolumePoint point) override;
    void FinishGeometryObjectPointPickedSlot(Vreo::Components::GLWidget* view);
    void FinishVolumePointPickedSlot(Vreo::Components::GLWidget* view);
    void ViewPointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::Point point,
                             Vreo::Math::Vector direction) override;
    void ViewDoubleClickSlot(Vreo::Components::GLWidget* view) override;

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    QAction* MakeAction(const char* text, const char* icon, bool checkable, void (SuperimpositionViewWidget::*slot)());
    void ToggleSection(int mode);
    // The other left view while common transformation is on and view is a left view.
    GLWidget* Partner(GLWidget* view) const;

    QSplitter* mainSplitter = nullptr;
    QSplitter* leftSplitter = nullptr;
    GLWidget* topLeftView = nullptr;
    GLWidget* bottomLeftView = nullptr;
    GLWidget* rightView = nullptr;
    QToolBar* toolBar = nullptr;
};

} // namespace Components
} // namespace Vreo
