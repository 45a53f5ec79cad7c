#pragma once

#include "views/fixedviewwidget.h"

namespace Vreo {
namespace Components {

// One Front view (scale 0.6).
class OneViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit OneViewWidget(QWidget* parent = nullptr);
    GLWidget* GetFrontView() const { return frontView; }
    bool AllowsPictureHandles() override;
    bool CanShowOutline() override;
    int GetViewWidth() override;
    int GetViewHeight() override;
    void RepaintGeometry() override;
    void RepaintLayers() override;
    void RepaintObjects() override;
    // The layout's view continues with the camera of a view of another layout.
    void ForwardToView(GLWidget* source, History::HistorySet* set);

public slots:
    void FinishGeometryObjectPointPickedSlot(Vreo::Components::GLWidget* view);

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    GLWidget* frontView;
};

// Left and Right side by side; Right has the focus.
class DoubleViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit DoubleViewWidget(QWidget* parent = nullptr);
    GLWidget* GetLeftView() const { return leftView; }
    GLWidget* GetRightView() const { return rightView; }
    int GetViewWidth() override;
    int GetViewHeight() override;

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    QSplitter* splitter;
    GLWidget* leftView;
    GLWidget* rightView;
};

// Left over Front, Right over angled; the angled view has the focus.
class FourViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit FourViewWidget(QWidget* parent = nullptr);
    GLWidget* GetLeftView() const { return leftView; }
    GLWidget* GetRightView() const { return rightView; }
    GLWidget* GetFrontView() const { return frontView; }
    GLWidget* GetAngledView() const { return angledView; }
    int GetViewWidth() override;
    int GetViewHeight() override;

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    QSplitter* horizontalSplitter;
    QSplitter* leftColumn;
    QSplitter* rightColumn;
    GLWidget* leftView;
    GLWidget* rightView;
    GLWidget* frontView;
    GLWidget* angledView;
};

// Right over Top, Front over Back, Left over Bottom; Front has the focus,
// Bottom shows the information.
class SixViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit SixViewWidget(QWidget* parent = nullptr);
    GLWidget* GetRightView() const { return rightView; }
    GLWidget* GetFrontView() const { return frontView; }
    GLWidget* GetLeftView() const { return leftView; }
    GLWidget* GetTopView() const { return topView; }
    GLWidget* GetBackView() const { return backView; }
    GLWidget* GetBottomView() const { return bottomView; }
    int GetViewWidth() override;
    int GetViewHeight() override;
    // Schedules a repaint of the six views.
    void UpdateAll();

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    QSplitter* outerSplitter;
    QSplitter* innerSplitter;
    QSplitter* columns[3];
    GLWidget* rightView;
    GLWidget* frontView;
    GLWidget* leftView;
    GLWidget* topView;
    GLWidget* backView;
    GLWidget* bottomView;
};

// A large Front view with the upper jaw from above and the lower jaw from
// below beside it; model points are picked only in the large view and the
// volume is never shown.
class OcclusionViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit OcclusionViewWidget(QWidget* parent = nullptr);
    GLWidget* GetMainView() const { return mainView; }
    GLWidget* GetTopView() const { return topView; }
    GLWidget* GetBottomView() const { return bottomView; }
    bool IsVolumeShown(GLWidget* view) override;
    bool CanShowVolume() override;
    int GetViewWidth() override;
    int GetViewHeight() override;
    void RepaintLayers() override;

public slots:
    void ViewPointPickedSlot(Vreo::Components::GLWidget* view, Vreo::Math::Point point,
                             Vreo::Math::Vector direction) override;
    void GeometryObjectPointPickedSlot(Vreo::Components::GLWidget* view,
                                       Vreo::Math::GeometryObjectPoint point) override;
    void ViewDoubleClickSlot(Vreo::Components::GLWidget* view) override;

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    QSplitter* horizontalSplitter;
    QSplitter* verticalSplitter;
    GLWidget* mainView;
    GLWidget* topView;
    GLWidget* bottomView;
};

// The layouts a main window builds, one of each.
enum class ViewLayoutKind {
    kOneView,
    kTwoViews,
    kFourViews,
    kSixViews,
    kOcclusion,
    kSuperimposition,
    kCustom,
    kPanoramic,
};

// A new layout of the kind without a parent (the main window puts it into its stack).
BaseViewWidget* CreateViewLayout(ViewLayoutKind kind, QWidget* parent = nullptr);

} // namespace Components
} // namespace Vreo
