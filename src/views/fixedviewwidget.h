#pragma once

#include "views/baseviewwidget.h"

#include <vector>

class QHBoxLayout;
class QPainter;
class QSplitter;

namespace Vreo {
namespace Components {

// What the layouts with a fixed set of views share: the layout operations
// over their views in index order, the focused-view and view-index
// commands, and the screenshot that renders every view into its share of
// one image in tiles of the view's own size.
class FixedViewWidget : public BaseViewWidget
{
    Q_OBJECT

public:
    // One view of a screenshot with the offset of its region in the image.
    struct ShotRegion
    {
        GLWidget* view;
        unsigned x;
        unsigned y;
    };

    bool IsPointPickingActive() override;
    bool IsViewLocked(GLWidget* view) override;
    void SetStudy(Studies::Study* study) override;
    void SetActive(bool value) override;
    void RepaintGeometry() override;
    void RepaintLayers() override;
    void RepaintObjects() override;
    void RetranslateViews() override;
    bool CanShowPlanes() override;
    QImage* ScreenShot(int width, int height) override;
    void RefreshCustomPanels() override;
    void ApplyCustomPanelView(int panel) override;
    void GetFocusedCamera(Math::Point& pan, Math::Point& angles, float& scale) override;
    void SetFocusedCamera(const Math::Point& pan, const Math::Point& angles, float scale,
                          History::HistorySet* set) override;
    void SetFocusedCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale,
                               History::HistorySet* set) override;
    void SetViewCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale, int viewIndex,
                            History::HistorySet* set) override;
    void ResetViews(History::HistorySet* set) override;
    void SetViewJawVisibility(bool upper, bool lower, int viewIndex, History::HistorySet* set) override;
    void SetFocusedJawVisibility(bool upper, bool lower, History::HistorySet* set) override;
    bool IsUpperJawShown() override;
    bool IsLowerJawShown() override;
    void SetFocusedShowGrid(bool value, History::HistorySet* set) override;
    bool IsGridShown() override;
    bool CanPickInView(GLWidget* view) override;

    // The view of the index order, or null.
    GLWidget* GetView(int index) const;
    // The view that shows the movement information and the distance map.
    GLWidget* GetInformationView() const { return informationView; }

protected:
    // className names the layout in the screenshot's log lines. The fixed
    // layouts show neither the volume nor its planes; the custom and the
    // superimposition layouts (baseFlags) keep the flags of every layout.
    FixedViewWidget(QWidget* parent, const char* className, bool baseFlags = false);
    // The splitter proportions for the layout's current size.
    virtual void SetSplitterSizes() = 0;
    // The views in drawing order with their offsets for an image of a x b.
    virtual std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) = 0;
    // A new view of the type with the minimum size 200 x 200, registered with GLHelper.
    GLWidget* MakeView(QWidget* parent, int viewType, float scale);
    QSplitter* MakeSplitter(Qt::Orientation orientation, QWidget* parent);
    // The box layout with zero margins holding the widget.
    void FillWith(QWidget* content);
    // A new screenshot image of a x b with its background and a painter on it;
    // null (logged, nothing left allocated) when either cannot be made.
    QImage* NewShotImage(unsigned a, unsigned b, QPainter*& painter) const;
    // The view rendered at width x height in tiles of its own size, drawn at (x, y).
    static void RenderViewTiles(QPainter* painter, GLWidget* view, int x, int y, int width, int height,
                                bool withAlpha);
    // Repaints every view, then the focused view's jaws go to the model.
    void RepaintAllAndApplyJaws();

    GLWidget* informationView = nullptr;
    std::vector<QSplitter*> splitters;

private:
    const char* m_className;
    bool m_baseFlags;
};

} // namespace Components
} // namespace Vreo
