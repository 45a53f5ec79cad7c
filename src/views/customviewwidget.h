#pragma once

#include "views/fixedviewwidget.h"

class QStackedWidget;

namespace Vreo {
namespace Components {

class CustomPictureWidget;
class ScrollTextWidget;

// Six panels in three columns and two rows; each shows a model in a 3D view,
// a picture or a note as the study's custom view layout record says.
// Panels are numbered 0..5 clockwise from the top left.
class CustomViewWidget : public FixedViewWidget
{
    Q_OBJECT

public:
    explicit CustomViewWidget(QWidget* parent = nullptr);

    GLWidget* GetPanelView(int panel) const;
    CustomPictureWidget* GetPanelPicture(int panel) const;
    ScrollTextWidget* GetPanelNote(int panel) const;
    QStackedWidget* GetPanelStack(int panel) const;
    // Every picture page shows none and every panel its picture page, then repaints.
    void ResetPanels();

    void SetStudy(Studies::Study* study) override;
    void RefreshCustomPanels() override;
    void ApplyCustomPanelView(int panel) override;
    void RepaintGeometry() override;
    void RepaintLayers() override;
    void RepaintObjects() override;
    bool IsViewLocked(GLWidget* view) override;
    bool CanPickInView(GLWidget* view) override;
    int GetViewWidth() override;
    int GetViewHeight() override;
    QImage* ScreenShot(int width, int height) override;

    // The place of each panel in a screenshot of w x h (panel order 0..5), from
    // the panels' stack sizes.
    struct PanelPlace
    {
        int x, y, width, height;
    };
    static std::vector<PanelPlace> ShotPlaces(const int stackWidths[6], const int stackHeights[6], int w, int h);

public slots:
    void ViewDoubleClickSlot(Vreo::Components::GLWidget* view) override;

protected:
    void SetSplitterSizes() override;
    std::vector<ShotRegion> ScreenShotRegions(unsigned a, unsigned b) override;

private:
    void RepaintPanels();

    QSplitter* mainSplitter;
    QSplitter* innerSplitter;
    QSplitter* columns[3];
    GLWidget* panelViews[6] = {};
    CustomPictureWidget* panelPictures[6] = {};
    ScrollTextWidget* panelNotes[6] = {};
    QStackedWidget* panelStacks[6] = {};
};

} // namespace Components
} // namespace Vreo
