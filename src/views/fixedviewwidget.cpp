/*
 * Carries out layout commands on a list of 3D views that subclasses fill in index order. Commands
 * go to every view, to the focused view or to one view by index, and do nothing when the focused
 * or indexed view is absent. Subclasses supply the splitter sizes and the screenshot regions,
 * which SetStudy and ScreenShot ask for through virtual calls. After a repaint or reset of all
 * views, the focused view's jaw visibility is applied last.
 */
#include "views/fixedviewwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "utils/log.h"
#include "views/glwidget.h"
#include "views/screenshotimage.h"
#include "views/viewrenderflags.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QSplitter>

#include <new>

namespace Vreo {
namespace Components {

FixedViewWidget::FixedViewWidget(QWidget* parent, const char* className, bool baseFlags)
    : BaseViewWidget(parent)
    , m_className(className)
    , m_baseFlags(baseFlags)
{
    // Only the volume and plane flags depend on baseFlags; CanShowPlanes tests the same flag, so
    // planes stay unavailable in these layouts.
    if (!baseFlags) {
        state.showVolume = false;
        state.showPlanes = false;
    }
    state.showModels = true;
}

GLWidget* FixedViewWidget::MakeView(QWidget* parent, int viewType, float scale)
{
    // The last argument is the panel number; -1 marks a view outside the six custom panels, which
    // pass 0 to 5. The order of calls sets the index that GetView uses.
    auto* view = new GLWidget(parent, this, viewType, scale, -1);
    view->setMinimumSize(200, 200);
    views.push_back(view);
    return view;
}

QSplitter* FixedViewWidget::MakeSplitter(Qt::Orientation orientation, QWidget* parent)
{
    auto* splitter = new QSplitter(orientation, parent);
    splitter->setHandleWidth(1);
    splitters.push_back(splitter);
    return splitter;
}

void FixedViewWidget::FillWith(QWidget* content)
{
    // A widget holds one layout at a time, so call this once per layout widget.
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(content);
    setLayout(box);
}

GLWidget* FixedViewWidget::GetView(int index) const
{
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= int(views.size()))
        return nullptr;
    return views[size_t(index)];
}

void FixedViewWidget::RepaintAllAndApplyJaws()
{
    for (GLWidget* view : views)
        view->repaint();
    // Has to follow the loop, so the model is left with the focused view's jaws whatever the
    // repaints did.
    if (GLWidget* view = OwnFocusedView())
        view->ApplyJawVisibility();
}

bool FixedViewWidget::IsPointPickingActive()
{
    GLWidget* view = OwnFocusedView();
    return view != nullptr && view->IsPointPickingActive();
}

bool FixedViewWidget::IsViewLocked(GLWidget*)
{
    return false;
}

void FixedViewWidget::SetStudy(Studies::Study* newStudy)
{
    study = newStudy;
    SetSplitterSizes();
    for (GLWidget* view : views) {
        // Resets the index before the new study arrives, so one chosen for the previous study
        // isn't carried over.
        view->SetModelIndex(-1);
        view->SetStudy(newStudy);
    }
}

void FixedViewWidget::SetActive(bool value)
{
    for (GLWidget* view : views)
        view->SetSceneEnabled(value);
}

void FixedViewWidget::RepaintGeometry()
{
    RepaintAllAndApplyJaws();
}

void FixedViewWidget::RepaintLayers()
{
    RepaintAllAndApplyJaws();
}

void FixedViewWidget::RepaintObjects()
{
    RepaintAllAndApplyJaws();
}

void FixedViewWidget::RetranslateViews()
{
    for (GLWidget* view : views)
        view->RetranslateUi();
}

bool FixedViewWidget::CanShowPlanes()
{
    return m_baseFlags && BaseViewWidget::CanShowPlanes();
}

QImage* FixedViewWidget::NewShotImage(unsigned a, unsigned b, QPainter*& painter) const
{
    return NewScreenShotImage(a, b, painter, true, m_className);
}

QImage* FixedViewWidget::ScreenShot(int width, int height)
{
    const unsigned a = unsigned(width);
    const unsigned b = unsigned(height);
    // Sizes must not be negative, since the casts above would wrap them to huge values.
    const std::vector<ShotRegion> regions = ScreenShotRegions(a, b);
    const unsigned naturalWidth = unsigned(GetViewWidth());
    const unsigned naturalHeight = unsigned(GetViewHeight());
    if (!views.empty())
        views.front()->makeCurrent();
    // Acts on the current context, hence makeCurrent just before.
    glReadBuffer(GL_BACK);
    QPainter* painter = nullptr;
    QImage* image = NewShotImage(a, b, painter);
    if (image == nullptr)
        return nullptr;
    const bool withAlpha = !ViewRenderFlags::Instance().forceOpaqueScreenshot;
    for (const ShotRegion& region : regions) {
        GLWidget* view = region.view;
        const unsigned w = unsigned(view->width());
        const unsigned h = unsigned(view->height());
        // Each view gets its on-screen share of the image: a 400 wide view in an 800 wide layout
        // takes 1600 * 400 / 800 = 800 pixels of a 1600 wide shot. Multiplying first keeps the
        // precision, but the product must fit in an unsigned. A natural size of zero gives an
        // empty region instead of a division by zero.
        const unsigned regionWidth = naturalWidth > 0 ? a * w / naturalWidth : 0;
        const unsigned regionHeight = naturalHeight > 0 ? b * h / naturalHeight : 0;
        RenderViewTiles(painter, view, int(region.x), int(region.y), int(regionWidth), int(regionHeight),
                        withAlpha);
    }
    glReadBuffer(GL_FRONT);
    painter->end();
    delete painter;
    return image;
}

void FixedViewWidget::RenderViewTiles(QPainter* painter, GLWidget* view, int x, int y, int width, int height,
                                      bool withAlpha)
{
    view->RenderTiles(painter, x, y, width, height, withAlpha);
}

// Does nothing here, like ApplyCustomPanelView below: only a layout with custom panels has a
// record to apply, and it overrides both.
void FixedViewWidget::RefreshCustomPanels()
{
}

void FixedViewWidget::ApplyCustomPanelView(int)
{
}

void FixedViewWidget::GetFocusedCamera(Math::Point& pan, Math::Point& angles, float& scale)
{
    // Without a focused view the three outputs stay untouched, so the caller should set them
    // beforehand.
    if (GLWidget* view = OwnFocusedView())
        view->GetCamera(pan, angles, scale);
}

void FixedViewWidget::SetFocusedCamera(const Math::Point& pan, const Math::Point& angles, float scale,
                                       History::HistorySet* set)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetCamera(pan, angles, scale, set);
}

void FixedViewWidget::SetFocusedCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale,
                                            History::HistorySet* set)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetCameraOrFit(pan, angles, scale, set);
}

void FixedViewWidget::SetViewCameraOrFit(const Math::Point& pan, const Math::Point& angles, float scale,
                                         int viewIndex, History::HistorySet* set)
{
    if (GLWidget* view = GetView(viewIndex))
        view->SetCameraOrFit(pan, angles, scale, set);
}

void FixedViewWidget::ResetViews(History::HistorySet* set)
{
    // Without a focused view the views are still reset, but no jaws are applied and no update
    // signal is sent.
    for (GLWidget* view : views)
        view->ResetView(set);
    // Each view fits itself with its own jaws given to the model; the model then
    // keeps the focused view's, and what was refreshed meanwhile is refreshed again.
    if (GLWidget* view = OwnFocusedView()) {
        view->ApplyJawVisibility();
        emit UpdateComponentsSignal();
    }
}

void FixedViewWidget::SetViewJawVisibility(bool upper, bool lower, int viewIndex, History::HistorySet* set)
{
    if (GLWidget* view = GetView(viewIndex))
        view->SetJawVisibility(upper, lower, set);
}

void FixedViewWidget::SetFocusedJawVisibility(bool upper, bool lower, History::HistorySet* set)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetJawVisibility(upper, lower, set);
}

bool FixedViewWidget::IsUpperJawShown()
{
    GLWidget* view = OwnFocusedView();
    // With no focused view to ask, the jaw counts as shown; IsLowerJawShown and IsGridShown answer
    // the same way, while IsPointPickingActive answers false.
    return view == nullptr || view->IsUpperJawShown();
}

bool FixedViewWidget::IsLowerJawShown()
{
    GLWidget* view = OwnFocusedView();
    return view == nullptr || view->IsLowerJawShown();
}

void FixedViewWidget::SetFocusedShowGrid(bool value, History::HistorySet* set)
{
    if (GLWidget* view = OwnFocusedView())
        view->SetShowGrid(value, set);
}

bool FixedViewWidget::IsGridShown()
{
    GLWidget* view = OwnFocusedView();
    return view == nullptr || view->IsGridShown();
}

bool FixedViewWidget::CanPickInView(GLWidget* view)
{
    if (study == nullptr)
        return false;
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model == nullptr)
        return false;
    // The first point may be picked in any view; after that only the view that holds the picking
    // accepts more, until the list is empty again.
    return model->parameters.pickedPoints.empty() || view == GetPickingView();
}

} // namespace Components
} // namespace Vreo
