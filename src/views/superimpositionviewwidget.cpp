/*
 * Runs three views for picking matching points and fitting by them. Points are picked in the two
 * left views and handed to the study's current model, which keeps them in two lists; a finish
 * signal then has the new pair checked. Whether the study is a comparison or has a volume decides
 * which codes can be picked in a view and which list a point goes to. While the common
 * transformation is checked, camera changes in one left view are repeated in the other and
 * recorded in the same undo set.
 */
#include "views/superimpositionviewwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/tabvisibility.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/glwidget.h"

#include <QAction>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

constexpr int kAllCodes = -2; // compared unsigned: every code

unsigned W(const GLWidget* view)
{
    return unsigned(view->width());
}

unsigned H(const GLWidget* view)
{
    return unsigned(view->height());
}

// Scales a natural position to the size of the picture: part 600 of a whole of 1500 in a picture
// of 1000 gives 400. A whole of zero, as with views that have no size, gives 0 and avoids a
// division by zero.
unsigned Share(unsigned a, unsigned part, unsigned whole)
{
    return whole > 0 ? a * part / whole : 0;
}

} // namespace

SuperimpositionViewWidget::SuperimpositionViewWidget(QWidget* parent)
    : FixedViewWidget(parent, "SuperimpositionViewWidget", true)
{
    ShowVolumeLeftSectionAction = MakeAction(QT_TR_NOOP("Show volume left section"), "toolbar/leftsection.png",
                                             true, &SuperimpositionViewWidget::ShowVolumeLeftSectionActionTriggered);
    ShowVolumeFrontSectionAction =
        MakeAction(QT_TR_NOOP("Show volume front section"), "toolbar/frontsection.png", true,
                   &SuperimpositionViewWidget::ShowVolumeFrontSectionActionTriggered);
    ShowVolumeRightSectionAction =
        MakeAction(QT_TR_NOOP("Show volume right section"), "toolbar/rightsection.png", true,
                   &SuperimpositionViewWidget::ShowVolumeRightSectionActionTriggered);
    SuperimposeAction = MakeAction(QT_TR_NOOP("Superimpose"), "toolbar/superimpose.png", false,
                                   &SuperimpositionViewWidget::SuperimposeActionTriggered);
    ClearPointsAction = MakeAction(QT_TR_NOOP("Clear points"), "toolbar/clearpoints.png", false,
                                   &SuperimpositionViewWidget::ClearPointsActionTriggered);
    ClearLastPointUpAction = MakeAction(QT_TR_NOOP("Clear last point on upper view"), "toolbar/clearlastup.png",
                                        false, &SuperimpositionViewWidget::ClearLastPointUpActionTriggered);
    ClearLastPointDownAction =
        MakeAction(QT_TR_NOOP("Clear last point on lower view"), "toolbar/clearlastdown.png", false,
                   &SuperimpositionViewWidget::ClearLastPointDownActionTriggered);
    SingleModeAction = MakeAction(QT_TR_NOOP("Superimpose each part separately"), "toolbar/singlemode.png", true,
                                  &SuperimpositionViewWidget::SingleModeActionTriggered);
    SetCommonTransformationAction =
        MakeAction(QT_TR_NOOP("Common transformation"), "toolbar/commontransformation.png", true,
                   &SuperimpositionViewWidget::SetCommonTransformationActionTriggered);

    toolBar = new QToolBar(this);
    const int iconSize = ApplicationSettings::Settings::GetToolbarIconSize();
    toolBar->setIconSize(QSize(iconSize, iconSize));
    // The toolbar gets the four actions that work on points. The checkable ones are created above
    // but not placed here.
    for (QAction* action : {SuperimposeAction, ClearPointsAction, ClearLastPointUpAction, ClearLastPointDownAction})
        toolBar->addAction(action);

    mainSplitter = MakeSplitter(Qt::Horizontal, this);
    leftSplitter = MakeSplitter(Qt::Vertical, mainSplitter);
    topLeftView = MakeView(leftSplitter, GLWidget::kFront, 0.75f);
    // The toolbar and the lower view share one pane of the splitter, so they move together when it
    // is dragged. The stretch of 1 gives the view the height that the toolbar leaves.
    auto* lowerPanel = new QWidget(leftSplitter);
    auto* lowerBox = new QVBoxLayout(lowerPanel);
    lowerBox->setContentsMargins(0, 0, 0, 0);
    lowerBox->setSpacing(0);
    bottomLeftView = MakeView(lowerPanel, GLWidget::kFront, 0.75f);
    lowerBox->addWidget(toolBar, 0, Qt::AlignTop);
    lowerBox->addWidget(bottomLeftView, 1);
    leftSplitter->addWidget(topLeftView);
    leftSplitter->addWidget(lowerPanel);
    rightView = MakeView(mainSplitter, GLWidget::kFront, 0.8f);
    rightView->SetAlternateViewButtons(true);
    mainSplitter->addWidget(leftSplitter);
    mainSplitter->addWidget(rightView);
    FillWith(mainSplitter);

    // The pick roles of the views are fixed here: the upper one picks on the model, the lower one
    // in the volume. The pick ranges further down narrow this by the kind of study.
    topLeftView->SetPickModelPointsForSuperimposition(true);
    topLeftView->SetShowReferenceMarks(true);
    topLeftView->SetShowPickHints(true);
    topLeftView->SetShowDistanceMap(true);
    topLeftView->SetVolumePickingAllowed(true);
    bottomLeftView->SetPickVolumePointsForSuperimposition(true);
    bottomLeftView->SetVolumePickingAllowed(true);
    rightView->SetSuperimpositionMode(true);

    // Points on objects can come from both left views, and the slots tell them apart by the view
    // they are passed. Volume points are taken from the lower view alone.
    for (GLWidget* view : {topLeftView, bottomLeftView}) {
        connect(view, &GLWidget::GeometryObjectPointPicked, this,
                &SuperimpositionViewWidget::GeometryObjectPointPickedSlot);
        connect(view, &GLWidget::FinishGeometryObjectPointPicked, this,
                &SuperimpositionViewWidget::FinishGeometryObjectPointPickedSlot);
    }
    connect(bottomLeftView, &GLWidget::VolumePointPicked, this, &SuperimpositionViewWidget::VolumePointPickedSlot);
    connect(bottomLeftView, &GLWidget::FinishVolumePointPicked, this,
            &SuperimpositionViewWidget::FinishVolumePointPickedSlot);
    connect(topLeftView, &GLWidget::ViewPointPicked, this, &SuperimpositionViewWidget::ViewPointPickedSlot);
    for (GLWidget* view : views) {
        connect(view, &GLWidget::AdditionalPointPicked, this, &BaseViewWidget::AdditionalPointPickedSlot);
        connect(view, &GLWidget::FocusIn, this, &BaseViewWidget::FocusInGLWidgetSlot);
    }
    SetFocusedView(rightView);
    for (GLWidget* view : views)
        OpenGL::GLHelper::Instance().RegisterWidget(view);
}

// The text arrives as a marked literal and is translated here. The slots take no argument, so the
// checked state that the signal carries is dropped and a slot that needs it asks its action. The
// action is a child of the widget and is deleted with it.
QAction* SuperimpositionViewWidget::MakeAction(const char* text, const char* icon, bool checkable,
                                               void (SuperimpositionViewWidget::*slot)())
{
    auto* action = new QAction(tr(text), this);
    const std::wstring path =
        ApplicationSettings::Settings::GetInstance()->GetLayoutResourceFolder(QString::fromLatin1(icon).toStdWString());
    action->setIcon(CreateIcon(QString::fromStdWString(path)));
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Without a study the answer is false, which is not the same as having a volume study. Code that
// needs the latter has to test the study too, as UpdateToolbar does.
bool SuperimpositionViewWidget::IsComparisonMode() const
{
    return study != nullptr && study->IsComparison();
}

void SuperimpositionViewWidget::SetStudy(Studies::Study* newStudy)
{
    study = newStudy;
    // A new study brings the splitters back to equal halves, whatever the user had dragged them
    // to. A null study is passed on to the views as well.
    SetSplitterSizes();
    for (GLWidget* view : views)
        view->SetStudy(newStudy, -1);
}

// The upper and the right view show the models in either kind of study. The lower view joins in
// for a comparison.
void SuperimpositionViewWidget::RepaintGeometry()
{
    topLeftView->repaint();
    rightView->repaint();
    if (IsComparisonMode())
        bottomLeftView->repaint();
}

// The upper view is left out because IsVolumeShown refuses the volume there.
void SuperimpositionViewWidget::RepaintLayers()
{
    bottomLeftView->repaint();
    rightView->repaint();
    if (GLWidget* view = OwnFocusedView())
        view->ApplyJawVisibility();
}

void SuperimpositionViewWidget::RetranslateViews()
{
    for (GLWidget* view : {bottomLeftView, topLeftView, rightView})
        view->RetranslateUi();
}

int SuperimpositionViewWidget::GetViewWidth()
{
    // The two columns stand side by side, so their widths add up, while the right view alone spans
    // the height. ScreenShotRegions divides by the same sums and has to change together with these
    // two methods.
    return topLeftView->width() + rightView->width();
}

int SuperimpositionViewWidget::GetViewHeight()
{
    return rightView->height();
}

bool SuperimpositionViewWidget::AreModelsShown(GLWidget* view)
{
    if (view == topLeftView || view == rightView)
        return true;
    return BaseViewWidget::AreModelsShown(view);
}

bool SuperimpositionViewWidget::IsVolumeShown(GLWidget* view)
{
    if (view == topLeftView)
        return false;
    return state.showVolume;
}

// Gives the lower bound of the codes that can be picked in a view; GetPickTypeMax gives the upper
// one. In a comparison the ranges are 0x20001 to 0x20200 above and 0x20201 to 0x20400 below, so no
// code belongs to both views. In single mode both views take the full range. Otherwise the upper
// view ends at 0x20000, where the lower one begins.
int SuperimpositionViewWidget::GetPickTypeMin(GLWidget* view)
{
    if (study == nullptr || view == rightView)
        return 0;
    if (IsComparisonMode())
        return view == topLeftView ? 0x20001 : 0x20201;
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model != nullptr && model->IsSingleMode())
        return 0;
    return view == topLeftView ? 0 : 0x20000;
}

// Makes the same tests in the same order as GetPickTypeMin, so that the two bounds come from the
// same case. A new case has to be added to both.
int SuperimpositionViewWidget::GetPickTypeMax(GLWidget* view)
{
    if (study == nullptr || view == rightView)
        return kAllCodes;
    if (IsComparisonMode())
        return view == topLeftView ? 0x20200 : 0x20400;
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model != nullptr && model->IsSingleMode())
        return kAllCodes;
    return view == topLeftView ? 0x20000 : kAllCodes;
}

bool SuperimpositionViewWidget::AllowsSelectionHandles()
{
    return false;
}

bool SuperimpositionViewWidget::AllowsImplantHandles()
{
    return false;
}

// Returns the view that has to follow a camera change, or null if none does. The right view has no
// partner. The action's check state is read at each change, so switching it on does not align the
// two cameras; they move together from the next change on.
GLWidget* SuperimpositionViewWidget::Partner(GLWidget* view) const
{
    if (!SetCommonTransformationAction->isChecked())
        return nullptr;
    if (view == topLeftView)
        return bottomLeftView;
    if (view == bottomLeftView)
        return topLeftView;
    return nullptr;
}

// Passes a scale change on in the sender's own terms. The two kinds must not be mixed up: from a
// scale of 2, a wheel step of 1.1 leads to 2.2 as a factor but to 3.1 as a sum.
void SuperimpositionViewWidget::OnScaleChanged(float* delta, GLWidget* view)
{
    GLWidget* other = Partner(view);
    if (other == nullptr || delta == nullptr)
        return;
    // The wheel steps the scale by a factor, the drags and pinches by a sum.
    if (view->IsWheelScaling())
        other->ScaleByWheelStep(*delta);
    else
        other->ScaleBy(*delta);
    other->updateGL();
}

// The change is passed on, not the resulting position, so two views that started apart keep their
// distance from each other. Rotation works the same way.
void SuperimpositionViewWidget::OnPanChanged(Math::Point* delta, GLWidget* view)
{
    if (GLWidget* other = Partner(view)) {
        other->PanBy(*delta);
        other->updateGL();
    }
}

void SuperimpositionViewWidget::OnRotationChanged(Math::Matrix* delta, GLWidget* view)
{
    if (GLWidget* other = Partner(view)) {
        other->ApplyCameraDelta(*delta);
        other->updateGL();
    }
}

// Unlike pan, scale and rotation, this is no relative change: the partner goes to the given view
// type whatever its turn was before.
void SuperimpositionViewWidget::OnViewTypeChanged(int viewType, GLWidget* view)
{
    if (GLWidget* other = Partner(view))
        other->ResetToViewType(viewType);
}

// The partner's camera goes into the set of the view that moved, so one undo step brings both
// back.
void SuperimpositionViewWidget::OnCameraUndoRecorded(History::HistorySet* set, GLWidget* view)
{
    if (GLWidget* other = Partner(view))
        other->AddCameraCommand(set);
}

// Wheel steps use a call of their own for the partner, as they can be merged into an earlier undo
// step; CanMergeWheelUndo asks the partner about that.
void SuperimpositionViewWidget::OnWheelUndoRecorded(History::HistorySet* set, GLWidget* view)
{
    if (GLWidget* other = Partner(view))
        other->AddCameraCommandKeepSerial(set);
}

// A wheel step may join the last undo step when the partner's part of it is current as well.
// Without this, undoing could take the two views back by different amounts. With no partner there
// is nothing to ask.
bool SuperimpositionViewWidget::CanMergeWheelUndo(GLWidget* view)
{
    GLWidget* other = Partner(view);
    return other == nullptr || other->IsWheelUndoCurrent();
}

// Derives the state of the actions anew from the study, its current model and the point lists, so
// it has to run after a change to any of them. Without a model both counts stay 0, which disables
// the point actions.
void SuperimpositionViewWidget::UpdateToolbar()
{
    size_t a = 0;
    size_t b = 0;
    bool single = false;
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (model != nullptr) {
        std::vector<Math::GeometryObjectPoint>* first = nullptr;
        std::vector<Math::GeometryObjectPoint>* second = nullptr;
        // The model sets both pointers to its lists; they are read right after, so neither may be
        // left null.
        model->GetSuperimpositionPoints(first, second);
        a = first->size();
        b = second->size();
        single = model->IsSingleMode();
    }
    const bool volumeMode = study != nullptr && !IsComparisonMode();
    // The lower view's cut stands for both views, since ToggleSection gives the right view the
    // same one. The modes are 1 for left, 2 for right and 3 for front.
    const int cut = bottomLeftView->GetVolumeCutMode();
    ShowVolumeLeftSectionAction->setEnabled(volumeMode);
    ShowVolumeLeftSectionAction->setChecked(cut == 1);
    ShowVolumeFrontSectionAction->setEnabled(volumeMode);
    ShowVolumeFrontSectionAction->setChecked(cut == 3);
    ShowVolumeRightSectionAction->setEnabled(volumeMode);
    ShowVolumeRightSectionAction->setChecked(cut == 2);
    // A fit needs at least three complete pairs: 3 and 3 points enable it, 2 and 2 or 4 and 3 do
    // not.
    SuperimposeAction->setEnabled(a >= 3 && b >= 3 && a == b);
    ClearPointsAction->setEnabled(a > 0 || b > 0);
    ClearLastPointUpAction->setEnabled(a > 0);
    ClearLastPointDownAction->setEnabled(b > 0);
    // Single mode also changes the pick ranges, so it is locked from the first point until both
    // lists are empty again.
    SingleModeAction->setEnabled(volumeMode && a == 0 && b == 0);
    SingleModeAction->setChecked(single);
    SetCommonTransformationAction->setEnabled(study != nullptr);
}

// Choosing the cut that is already shown turns it off: with mode 2 on, 2 leads to 0 and 3 leads to
// 3. Both views take the new mode from the lower one's state and record it in one set, so a single
// undo step restores both.
void SuperimpositionViewWidget::ToggleSection(int mode)
{
    const int next = bottomLeftView->GetVolumeCutMode() == mode ? 0 : mode;
    auto* set = new History::HistorySet();
    bottomLeftView->SetVolumeCutMode(next, set);
    rightView->SetVolumeCutMode(next, set);
    History::HistoryManager::Instance().AddSet(set);
    if (study != nullptr)
        study->UpdateComponents();
}

void SuperimpositionViewWidget::ShowVolumeLeftSectionActionTriggered()
{
    ToggleSection(1);
}

void SuperimpositionViewWidget::ShowVolumeFrontSectionActionTriggered()
{
    ToggleSection(3);
}

void SuperimpositionViewWidget::ShowVolumeRightSectionActionTriggered()
{
    ToggleSection(2);
}

void SuperimpositionViewWidget::SuperimposeActionTriggered()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    // The fit multiplies on the GL model-view stack.
    rightView->makeCurrent();
    study->GetCurrentGeometry()->Superimpose();
}

void SuperimpositionViewWidget::ClearPointsActionTriggered()
{
    if (study != nullptr && study->GetCurrentGeometry() != nullptr)
        study->GetCurrentGeometry()->ClearSuperimpositionPoints();
}

// The buttons speak of views, the model of lists: the upper view stands for the first list, the
// lower view for the second.
void SuperimpositionViewWidget::ClearLastPointUpActionTriggered()
{
    if (study != nullptr && study->GetCurrentGeometry() != nullptr)
        study->GetCurrentGeometry()->RemoveLastFirstListPoint();
}

void SuperimpositionViewWidget::ClearLastPointDownActionTriggered()
{
    if (study != nullptr && study->GetCurrentGeometry() != nullptr)
        study->GetCurrentGeometry()->RemoveLastSecondListPoint();
}

void SuperimpositionViewWidget::SingleModeActionTriggered()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    // Qt switches a checkable action before it emits triggered, so isChecked() is already the
    // state the user wants.
    study->GetCurrentGeometry()->SetSingleMode(SingleModeAction->isChecked());
    RepaintObjects();
}

void SuperimpositionViewWidget::SetCommonTransformationActionTriggered()
{
}

void SuperimpositionViewWidget::GeometryObjectPointPickedSlot(GLWidget* view, Math::GeometryObjectPoint point)
{
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    // In a comparison both left views use the same call, and the model decides which list the
    // point joins.
    if (IsComparisonMode()) {
        if (view == topLeftView || view == bottomLeftView)
            model->AddSuperimpositionPoint(point);
        return;
    }
    if (view == topLeftView) {
        model->AddSuperimpositionPoint(point);
    } else if (view == bottomLeftView) {
        // The second list takes positions in space here, so a point on an object is converted
        // first. If the conversion fails, the point is dropped.
        Math::Point world;
        if (model->GetObjectPoint(point, world))
            model->AddSecondSuperimpositionPoint(world);
    }
}

// A volume point already carries its position in space and needs no conversion, unlike an object
// point from the same view. In a comparison study the pick is ignored.
void SuperimpositionViewWidget::VolumePointPickedSlot(GLWidget* view, Math::VolumePoint point)
{
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (model == nullptr || IsComparisonMode())
        return;
    if (view == bottomLeftView)
        model->AddSecondSuperimpositionPoint(point.point);
    else
        model->PickPointInSpace(point.point);
}

// Has the model check the pair that the finished pick belongs to; true stands for the first list
// and false for the second. With a volume the view tells which list it was. In a comparison the
// view does not settle that, so the model is asked where the last point went.
void SuperimpositionViewWidget::FinishGeometryObjectPointPickedSlot(GLWidget* view)
{
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    if (IsComparisonMode()) {
        if (view == topLeftView || view == bottomLeftView)
            model->CheckSuperimpositionPair(model->LastSuperimpositionPointWentFirst());
        return;
    }
    if (view == topLeftView)
        model->CheckSuperimpositionPair(true);
    else if (view == bottomLeftView)
        model->CheckSuperimpositionPair(false);
}

void SuperimpositionViewWidget::FinishVolumePointPickedSlot(GLWidget* view)
{
    Geometry::Geometry* model = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    // Volume points from the lower view go to the second list, hence false.
    if (model != nullptr && !IsComparisonMode() && view == bottomLeftView)
        model->CheckSuperimpositionPair(false);
}

void SuperimpositionViewWidget::ViewPointPickedSlot(GLWidget*, Math::Point, Math::Vector)
{
}

void SuperimpositionViewWidget::ViewDoubleClickSlot(GLWidget* view)
{
    emit ViewDoubleClick(view);
}

void SuperimpositionViewWidget::SetSplitterSizes()
{
    const int w = width();
    const int h = height();
    // QSplitter treats the sizes as shares of the room it really has, so the two equal numbers
    // give halves even though the handle's width is not counted.
    mainSplitter->setSizes(QList<int>{w / 2, w / 2});
    leftSplitter->setSizes(QList<int>{h / 2, h / 2});
}

// Places the views in a picture of a by b pixels in proportion to the screen. With columns 600 and
// 900 wide and a = 3000, the right view starts at 3000 * 600 / 1500 = 1200. With an upper view 400
// high, a right view 1000 high and b = 2000, the lower view starts at 800.
std::vector<FixedViewWidget::ShotRegion> SuperimpositionViewWidget::ScreenShotRegions(unsigned a, unsigned b)
{
    const unsigned naturalWidth = W(topLeftView) + W(rightView);
    const unsigned naturalHeight = H(rightView);
    return {{topLeftView, 0, 0},
            {bottomLeftView, 0, Share(b, H(topLeftView), naturalHeight)},
            {rightView, Share(a, W(topLeftView), naturalWidth), 0}};
}

} // namespace Components
} // namespace Vreo
