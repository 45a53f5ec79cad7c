// The fixed view layouts (one, two, four and six views) and the occlusion layout.
#include "views/viewlayouts.h"

#include "geometry/geometry.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/customviewwidget.h"
#include "views/glwidget.h"
#include "views/panoramicviewwidget.h"
#include "views/superimpositionviewwidget.h"

#include <QList>
#include <QSplitter>

namespace Vreo {
namespace Components {

namespace {

// Each constructor calls this last, when its views have been made, given their flags, connected
// and one of them focused. A view added to a layout has to be in views by then to be registered.
void Register(const std::vector<GLWidget*>& views)
{
    for (GLWidget* view : views)
        OpenGL::GLHelper::Instance().RegisterWidget(view);
}

void CommonFlags(GLWidget* view)
{
    view->SetShowReferenceMarks(true);
    view->SetShowPickHints(true);
    view->SetShowOrientation(true);
}

// Each constructor gives these two displays to exactly one view and stores that same view in
// informationView, so the two choices have to change together.
void InformationFlags(GLWidget* view)
{
    view->SetShowMovementInfo(true);
    view->SetShowDistanceMap(true);
}

// Scales a position inside the layout to an output of size a: part of whole becomes the same
// fraction of a. Multiplying before dividing keeps the fraction, since part / whole alone would be
// 0 in integers. With a = 2000, part = 400 and whole = 1000 the result is 800. An empty layout
// (whole 0) gives 0 instead of a division by zero, and a * part has to fit in an unsigned.
unsigned Share(unsigned a, unsigned part, unsigned whole)
{
    return whole > 0 ? a * part / whole : 0;
}

// Qt sizes are int; W and H convert them so that the sums and the calls to Share stay in unsigned
// arithmetic.
unsigned W(const GLWidget* view)
{
    return unsigned(view->width());
}

unsigned H(const GLWidget* view)
{
    return unsigned(view->height());
}

} // namespace

// ---- OneViewWidget ----

OneViewWidget::OneViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "OneViewWidget")
{
    frontView = MakeView(this, GLWidget::kFront, 0.6f);
    FillWith(frontView);
    CommonFlags(frontView);
    InformationFlags(frontView);
    frontView->SetAlternateViewButtons(true);
    informationView = frontView;
    ConnectView(frontView, true, false);
    // Of the layouts built here only this one listens for the end of a pick, which its slot hands
    // to the current model.
    connect(frontView, &GLWidget::FinishGeometryObjectPointPicked, this,
            &OneViewWidget::FinishGeometryObjectPointPickedSlot);
    SetFocusedView(frontView);
    Register(views);
}

bool OneViewWidget::AllowsPictureHandles()
{
    return true;
}

// Needs a study, a current model in it and that model's cephalometry switched on; a missing study
// or model simply means no.
bool OneViewWidget::CanShowOutline()
{
    if (study == nullptr)
        return false;
    const Geometry::Geometry* model = study->GetCurrentGeometry();
    return model != nullptr && model->IsCephalometryShown();
}

int OneViewWidget::GetViewWidth()
{
    return frontView->width();
}

int OneViewWidget::GetViewHeight()
{
    return frontView->height();
}

void OneViewWidget::RepaintGeometry()
{
    // repaint() draws at once, before the call returns, unlike update(), which only queues a paint
    // event.
    frontView->repaint();
}

void OneViewWidget::RepaintLayers()
{
    frontView->repaint();
}

void OneViewWidget::RepaintObjects()
{
    frontView->repaint();
}

// Takes over the camera of source, a view that may belong to another layout. The history set is
// passed on unchanged and not tested for null here.
void OneViewWidget::ForwardToView(GLWidget* source, History::HistorySet* set)
{
    frontView->CopyCameraState(source, set);
}

// The view argument is ignored, because the selection being finished belongs to the study's
// current model. Without a study or a model there is nothing to finish.
void OneViewWidget::FinishGeometryObjectPointPickedSlot(GLWidget*)
{
    if (study == nullptr)
        return;
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        model->FinishSelectionPick();
}

// A single view fills the layout, so there is no splitter to divide.
void OneViewWidget::SetSplitterSizes()
{
}

std::vector<FixedViewWidget::ShotRegion> OneViewWidget::ScreenShotRegions(unsigned, unsigned)
{
    return {{frontView, 0, 0}};
}

// ---- DoubleViewWidget ----

DoubleViewWidget::DoubleViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "DoubleViewWidget")
{
    splitter = MakeSplitter(Qt::Horizontal, this);
    leftView = MakeView(splitter, GLWidget::kLeft, 0.7f);
    rightView = MakeView(splitter, GLWidget::kRight, 0.7f);
    // The order of the addWidget calls is the left-to-right order on screen and also the order in
    // which SetSplitterSizes lists the sizes.
    splitter->addWidget(leftView);
    splitter->addWidget(rightView);
    FillWith(splitter);
    for (GLWidget* view : views)
        CommonFlags(view);
    InformationFlags(rightView);
    informationView = rightView;
    for (GLWidget* view : views)
        ConnectView(view, true, true);
    SetFocusedView(rightView);
    Register(views);
}

// Adds up the views alone, so the splitter handle between them is not counted and the result can
// be smaller than the widget's own width.
int DoubleViewWidget::GetViewWidth()
{
    return rightView->width() + leftView->width();
}

int DoubleViewWidget::GetViewHeight()
{
    return leftView->height();
}

void DoubleViewWidget::SetSplitterSizes()
{
    const int w = width();
    // The second size is the remainder, so that an odd width loses no pixel: 801 gives 400 and
    // 401.
    splitter->setSizes(QList<int>{w * 2 / 4, w - w * 2 / 4});
}

// a is the width of the whole picture, and each region holds a view with the x and y of its
// top-left corner. With views 400 and 600 wide and a = 2000, the right view starts at 800. The
// height is not needed, as both views start at the top.
std::vector<FixedViewWidget::ShotRegion> DoubleViewWidget::ScreenShotRegions(unsigned a, unsigned)
{
    const unsigned naturalWidth = W(leftView) + W(rightView);
    return {{leftView, 0, 0}, {rightView, Share(a, W(leftView), naturalWidth), 0}};
}

// ---- FourViewWidget ----

FourViewWidget::FourViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "FourViewWidget")
{
    horizontalSplitter = MakeSplitter(Qt::Horizontal, this);
    // Each column is a vertical splitter of its own, so the user can divide the left and right
    // columns at different heights. ScreenShotRegions has to allow for that.
    leftColumn = MakeSplitter(Qt::Vertical, horizontalSplitter);
    rightColumn = MakeSplitter(Qt::Vertical, horizontalSplitter);
    leftView = MakeView(leftColumn, GLWidget::kLeft, 0.7f);
    rightView = MakeView(rightColumn, GLWidget::kRight, 0.7f);
    frontView = MakeView(leftColumn, GLWidget::kFront, 0.7f);
    angledView = MakeView(rightColumn, GLWidget::kAngled, 0.7f);
    leftColumn->addWidget(leftView);
    leftColumn->addWidget(frontView);
    rightColumn->addWidget(rightView);
    rightColumn->addWidget(angledView);
    horizontalSplitter->addWidget(leftColumn);
    horizontalSplitter->addWidget(rightColumn);
    FillWith(horizontalSplitter);
    for (GLWidget* view : views)
        CommonFlags(view);
    InformationFlags(angledView);
    informationView = angledView;
    for (GLWidget* view : views)
        ConnectView(view, true, true);
    SetFocusedView(angledView);
    Register(views);
}

int FourViewWidget::GetViewWidth()
{
    return rightView->width() + leftView->width();
}

// Measured on the left column; the right one has the same total height even when it is divided
// elsewhere.
int FourViewWidget::GetViewHeight()
{
    return frontView->height() + leftView->height();
}

void FourViewWidget::SetSplitterSizes()
{
    const int w = width();
    const int h = height();
    horizontalSplitter->setSizes(QList<int>{w * 2 / 4, w - w * 2 / 4});
    leftColumn->setSizes(QList<int>{h * 2 / 4, h - h * 2 / 4});
    rightColumn->setSizes(QList<int>{h * 2 / 4, h - h * 2 / 4});
}

// The y of a lower view comes from the view above it in its own column, since the columns divide
// independently. With b = 1200, Left 200 high and Front 400 high, Front starts at 400; if Right is
// 300 high, the angled view starts at 600.
std::vector<FixedViewWidget::ShotRegion> FourViewWidget::ScreenShotRegions(unsigned a, unsigned b)
{
    const unsigned naturalWidth = W(leftView) + W(rightView);
    const unsigned naturalHeight = H(frontView) + H(leftView);
    return {{leftView, 0, 0},
            {rightView, Share(a, W(leftView), naturalWidth), 0},
            {frontView, 0, Share(b, H(leftView), naturalHeight)},
            {angledView, Share(a, W(frontView), naturalWidth), Share(b, H(rightView), naturalHeight)}};
}

// ---- SixViewWidget ----

SixViewWidget::SixViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "SixViewWidget")
{
    outerSplitter = MakeSplitter(Qt::Horizontal, this);
    columns[0] = MakeSplitter(Qt::Vertical, outerSplitter);
    // The three columns come from two nested splitters: the outer one holds the first column and
    // the inner splitter, which holds the other two. Moving the outer handle therefore sets the
    // first column against the other two together.
    innerSplitter = MakeSplitter(Qt::Horizontal, outerSplitter);
    columns[1] = MakeSplitter(Qt::Vertical, innerSplitter);
    columns[2] = MakeSplitter(Qt::Vertical, innerSplitter);
    rightView = MakeView(columns[0], GLWidget::kRight, 0.7f);
    frontView = MakeView(columns[1], GLWidget::kFront, 0.7f);
    leftView = MakeView(columns[2], GLWidget::kLeft, 0.7f);
    topView = MakeView(columns[0], GLWidget::kTop, 0.7f);
    backView = MakeView(columns[1], GLWidget::kBack, 0.7f);
    bottomView = MakeView(columns[2], GLWidget::kBottom, 0.7f);
    columns[0]->addWidget(rightView);
    columns[0]->addWidget(topView);
    columns[1]->addWidget(frontView);
    columns[1]->addWidget(backView);
    columns[2]->addWidget(leftView);
    columns[2]->addWidget(bottomView);
    outerSplitter->addWidget(columns[0]);
    outerSplitter->addWidget(innerSplitter);
    innerSplitter->addWidget(columns[1]);
    innerSplitter->addWidget(columns[2]);
    FillWith(outerSplitter);
    for (GLWidget* view : views)
        CommonFlags(view);
    InformationFlags(bottomView);
    informationView = bottomView;
    for (GLWidget* view : views)
        ConnectView(view, true, true);
    SetFocusedView(frontView);
    Register(views);
}

int SixViewWidget::GetViewWidth()
{
    return leftView->width() + rightView->width() + frontView->width();
}

int SixViewWidget::GetViewHeight()
{
    return topView->height() + rightView->height();
}

// update() only queues the paint events, so several calls in a row can end in one repaint for each
// view.
void SixViewWidget::UpdateAll()
{
    for (GLWidget* view : views)
        view->update();
}

void SixViewWidget::SetSplitterSizes()
{
    const int w = width();
    const int h = height();
    // QSplitter shares out its real space in the ratio of these numbers, so they need not add up
    // to the width. One third against two thirds, with the inner part then halved, gives three
    // equal columns.
    outerSplitter->setSizes(QList<int>{w / 3, w * 2 / 3});
    innerSplitter->setSizes(QList<int>{w / 3, w / 3});
    for (QSplitter* column : columns)
        column->setSizes(QList<int>{2 * h, 2 * h});
}

// The x of a column is the sum of the columns to its left, and the y of a lower view is the height
// of the view above it. With columns 100, 200 and 300 wide and a = 900, the second column starts
// at 150 and the third at 450.
std::vector<FixedViewWidget::ShotRegion> SixViewWidget::ScreenShotRegions(unsigned a, unsigned b)
{
    const unsigned naturalWidth = W(rightView) + W(leftView) + W(frontView);
    const unsigned naturalHeight = H(topView) + H(rightView);
    return {{rightView, 0, 0},
            {frontView, Share(a, W(rightView), naturalWidth), 0},
            {leftView, Share(a, W(rightView) + W(frontView), naturalWidth), 0},
            {topView, 0, Share(b, H(rightView), naturalHeight)},
            {backView, Share(a, W(topView), naturalWidth), Share(b, H(frontView), naturalHeight)},
            {bottomView, Share(a, W(topView) + W(backView), naturalWidth), Share(b, H(leftView), naturalHeight)}};
}

// ---- OcclusionViewWidget ----

OcclusionViewWidget::OcclusionViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "OcclusionViewWidget")
{
    horizontalSplitter = MakeSplitter(Qt::Horizontal, this);
    mainView = MakeView(horizontalSplitter, GLWidget::kFront, 0.7f);
    verticalSplitter = MakeSplitter(Qt::Vertical, horizontalSplitter);
    topView = MakeView(verticalSplitter, GLWidget::kTop, 1.2f);
    bottomView = MakeView(verticalSplitter, GLWidget::kBottom, 1.2f);
    horizontalSplitter->addWidget(mainView);
    horizontalSplitter->addWidget(verticalSplitter);
    verticalSplitter->addWidget(topView);
    verticalSplitter->addWidget(bottomView);
    FillWith(horizontalSplitter);
    mainView->SetAlternateViewButtons(true);
    CommonFlags(mainView);
    InformationFlags(mainView);
    // The two jaw views get the pick hints only; reference marks, orientation and the information
    // displays stay with the main view.
    topView->SetShowPickHints(true);
    bottomView->SetShowPickHints(true);
    informationView = mainView;
    ConnectView(mainView, true, true);
    ConnectView(topView, false, true);
    ConnectView(bottomView, false, true);
    SetFocusedView(mainView);
    Register(views);
}

// The answer is the same for each view and does not depend on the study; CanShowVolume agrees with
// it, and the two should stay in step.
bool OcclusionViewWidget::IsVolumeShown(GLWidget*)
{
    return false;
}

bool OcclusionViewWidget::CanShowVolume()
{
    return false;
}

// The top view stands for the whole right column, as the bottom view below it has the same width.
int OcclusionViewWidget::GetViewWidth()
{
    return topView->width() + mainView->width();
}

int OcclusionViewWidget::GetViewHeight()
{
    return mainView->height();
}

void OcclusionViewWidget::RepaintLayers()
{
    mainView->repaint();
    // The focused view may be null, and it need not be the main view that was just repainted.
    if (GLWidget* view = OwnFocusedView())
        view->ApplyJawVisibility();
}

// Points picked in the top and bottom views are dropped here. The qualified call runs the version
// of BaseViewWidget itself, past any override in a class between the two.
void OcclusionViewWidget::ViewPointPickedSlot(GLWidget* view, Math::Point point, Math::Vector direction)
{
    if (view != mainView)
        return;
    BaseViewWidget::ViewPointPickedSlot(view, point, direction);
}

void OcclusionViewWidget::GeometryObjectPointPickedSlot(GLWidget* view, Math::GeometryObjectPoint point)
{
    if (view != mainView)
        return;
    BaseViewWidget::GeometryObjectPointPickedSlot(view, point);
}

// Unlike the picks, a double click is passed on from all three views.
void OcclusionViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

void OcclusionViewWidget::SetSplitterSizes()
{
    const int w = width();
    const int h = height();
    // The main view gets about three fifths of the width and also the rounding remainder: 1001
    // gives 601 and 400.
    horizontalSplitter->setSizes(QList<int>{w - w * 2 / 5, w * 2 / 5});
    verticalSplitter->setSizes(QList<int>{h / 2, h / 2});
}

std::vector<FixedViewWidget::ShotRegion> OcclusionViewWidget::ScreenShotRegions(unsigned a, unsigned b)
{
    const unsigned naturalWidth = W(mainView) + W(topView);
    // The main view spans the full height, so the bottom view's y is measured against it, splitter
    // handle included. With the main view 400 high, the top view 195 high and b = 800, the bottom
    // view starts at 390.
    const unsigned naturalHeight = H(mainView);
    return {{mainView, 0, 0},
            {topView, Share(a, W(mainView), naturalWidth), 0},
            {bottomView, Share(a, W(mainView), naturalWidth), Share(b, H(topView), naturalHeight)}};
}

// ---- Factory ----

BaseViewWidget* CreateViewLayout(ViewLayoutKind kind, QWidget* parent)
{
    // Each kind needs its own case, because a value without one falls through to the null pointer
    // at the end. The layout is a plain new object: a parent, if given, deletes it as Qt does with
    // children, otherwise the caller has to give it an owner.
    switch (kind) {
    case ViewLayoutKind::kOneView:
        return new OneViewWidget(parent);
    case ViewLayoutKind::kTwoViews:
        return new DoubleViewWidget(parent);
    case ViewLayoutKind::kFourViews:
        return new FourViewWidget(parent);
    case ViewLayoutKind::kSixViews:
        return new SixViewWidget(parent);
    case ViewLayoutKind::kOcclusion:
        return new OcclusionViewWidget(parent);
    case ViewLayoutKind::kSuperimposition:
        return new SuperimpositionViewWidget(parent);
    case ViewLayoutKind::kCustom:
        return new CustomViewWidget(parent);
    case ViewLayoutKind::kPanoramic:
        return new PanoramicViewWidget(parent);
    }
    return nullptr;
}

} // namespace Components
} // namespace Vreo
