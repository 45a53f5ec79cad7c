// The segmentation tab's set-up pages: layouts, set-up stages, aligner
// positions, display switches, attachments and the smile picture.
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/tipdialog.h"
#include "components/segmentation/attachmentselectiondialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/segmentation/historycommandalignerpositions.h"
#include "components/segmentation/imagealphamaskchanger.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandattachment.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "jobs/importers/geometryobjectimporter.h"
#include "math/geometryobjecttypes.h"
#include "platform/tarnis/tarnis.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Components {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;
using History::HistoryManager;
using History::HistorySet;

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.1415;

// The cosine is clamped to -1..1 first, because rounding can leave it slightly outside and
// std::acos then returns NaN. A cosine of 1.0000001 becomes 1 and gives 0 degrees.
double Degrees(float cosine) { return std::acos(std::min(1.0, std::max(-1.0, static_cast<double>(cosine)))) * kDegreesPerRadian; }

// Null is accepted and answers false, so callers can pass the selected object or a list entry
// unchecked. Reference copies are refused even when their type code is that of a tooth, which
// keeps them out of the aligner steps.
bool IsPlainTooth(const GeometryObject* object)
{
    return object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy();
}

} // namespace

// ---- The aligner positions undo record ----

HistoryCommandAlignerPositions::HistoryCommandAlignerPositions(HistorySet* owner, Geometry::Geometry* model)
    : HistoryCommand(owner), m_model(model)
{
    // The record takes full copies of both jaws' step names and of the step matrices of the plain
    // teeth. It must therefore be built before the live maps are cleared, as
    // CreateAlignersClickedSlot does.
    m_names[0] = model->setup.alignerStepNames[0];
    m_names[1] = model->setup.alignerStepNames[1];
    for (GeometryObject* object : model->objects) {
        if (IsPlainTooth(object))
            m_matrices[object->GetTypeCode()] = object->GetAlignerStepMatrixMap();
    }
}

// Exchanges the kept state with the live one instead of copying it over. The record then holds
// what was live before, so a second call brings that back and the same code serves both
// directions.
void HistoryCommandAlignerPositions::Swap()
{
    std::swap(m_names[0], m_model->setup.alignerStepNames[0]);
    std::swap(m_names[1], m_model->setup.alignerStepNames[1]);
    // The live matrices are gathered in a separate map, because m_matrices is still being read for
    // the teeth later in the loop.
    std::map<int32_t, std::map<int32_t, Math::Matrix>> live;
    for (GeometryObject* object : m_model->objects) {
        if (!IsPlainTooth(object))
            continue;
        const int32_t code = object->GetTypeCode();
        live[code] = object->GetAlignerStepMatrixMap();
        const auto kept = m_matrices.find(code);
        // A tooth without a kept entry gets an empty map rather than keeping its present steps.
        // Those steps were stored in live on the line above, so the next swap returns them.
        object->GetAlignerStepMatrixMap() = kept != m_matrices.end() ? kept->second : std::map<int32_t, Math::Matrix>();
    }
    m_matrices.swap(live);
}

void HistoryCommandAlignerPositions::After()
{
    m_model->ComponentsChanged();
    m_model->ObjectsRepaint();
}

// ---- Set-up pages ----

void ContourTabWidget::FillLayoutList(QListWidget* list, Geometry::Geometry* model, int selectedId)
{
    // The names come from a std::map, so the rows follow rising layout ids. The list is rebuilt
    // only when a text or the wanted row differs; an unchanged list keeps its items and its scroll
    // position.
    const std::map<int32_t, std::wstring>& names = model->GetMatrixSetNames();
    // With equal counts, list->item(row) is valid for each row visited in the loop below.
    if (list->count() == static_cast<int>(names.size())) {
        bool same = true;
        int row = 0;
        for (const auto& entry : names) {
            QListWidgetItem* item = list->item(row);
            if (item->text() != QString::fromStdWString(entry.second) ||
                (entry.first == selectedId && list->currentRow() != row)) {
                same = false;
                break;
            }
            ++row;
        }
        if (same)
            return;
    }
    // The previous state is kept and restored, so a caller that has already switched updates off
    // does not find them switched on again.
    const bool updates = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    // Clearing the list and setting the current item both emit row and item signals. Unblocked, a
    // mere refresh could reach the handlers that change the model's layout.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& entry : names) {
        auto* item = new QListWidgetItem(QString::fromStdWString(entry.second), list);
        // The layout id travels with the item. Handlers read it from here, since ids may have gaps
        // and a row number is then not the id.
        item->setData(Qt::UserRole, entry.first);
        if (entry.first == selectedId)
            list->setCurrentItem(item);
    }
    list->setUpdatesEnabled(updates);
}

// Brings the set-up page in line with the shown model, in three stages: reset for a null study,
// hide everything when there is no model, otherwise copy the model's state into the widgets.
// Widgets whose change signals would write back to the model are filled with those signals
// blocked.
void ContourTabWidget::RefreshSetupPages(Studies::Study* refreshed)
{
    Geometry::Geometry* model = ShownSetupModel(refreshed);
    // One list serves both the hiding branch and the showing loop, so an action added here is
    // handled in both cases.
    const std::initializer_list<QAction*> allActions = {
        ShowBracketsAction,       ShowArchesAction,       ShowBracketsOnWiresAction,
        GingivaAction,            ShowOnlySelectedToothAction, ShowToothContoursAction,
        AutomaticallyUpdateOcclusionAction, ShowPlaneAction, UseSecondPivotPointAction,
        RestrictMovementAction,   DisableAttachmentsAction, DisableNegativeAttachmentsAction,
        DisableOtherAttachmentsAction, DetectCollisionAction};
    // A null study also puts the contour, cone, step and tooth controls back. A study that merely
    // has no model skips this and goes straight to the hiding below.
    if (refreshed == nullptr) {
        ShowClippingControls(false);
        ShowContourEditingControls(false);
        ShowContourDefinitionControls(false);
        ShowConeControls(false);
        ShowStepLabels(0, false);
        StepTitleLabel->hide();
        ShowStepButtons(-1);
        ResetToothButtons(true);
    }
    // Everything after this branch dereferences the model, so the return has to stay ahead of it.
    if (model == nullptr) {
        ShowSetupControls(false);
        for (QWidget* widget : std::initializer_list<QWidget*>{ToothChart, SelectedLabel, StepListWidget,
                                                               WizardButtonsWidget, ConeSizeWidget, StrippingCheckBox})
            widget->hide();
        for (QAction* action : allActions)
            action->setVisible(false);
        return;
    }
    // The controls of the other pages are switched off before the set-up controls are switched on,
    // so the two sets do not remain on show together.
    ShowClippingControls(false);
    ShowContourEditingControls(false);
    ShowContourDefinitionControls(false);
    ShowConeControls(false);
    ResetToothButtons(false);
    ShowStepButtons(-1);
    ShowStepLabels(0, false);
    StepTitleLabel->hide();
    ShowSetupControls(true);
    ToothChart->hide();
    StepListWidget->hide();
    WizardButtonsWidget->hide();
    ConeSizeWidget->hide();
    SelectedLabel->show();
    // ShowPlaneAction and ShowToothContoursAction stay hidden even with a model; the other actions
    // in the list become visible.
    for (QAction* action : allActions)
        action->setVisible(action != ShowPlaneAction && action != ShowToothContoursAction);
    StrippingCheckBox->show();

    const GeometryObject* selected = model->GetSelectedGeometryObject();
    // This test uses IsTooth and not IsPlainTooth, so a selected reference copy counts as a
    // selected tooth for the label and for ShowOnlySelectedToothAction.
    const bool toothSelected = selected != nullptr && GeometryObjectTypes::IsTooth(selected->GetTypeCode());
    const QString selectedText =
        toothSelected ? tr("Selected : ") + QString::fromStdWString(selected->GetName()) : tr("Selected : NONE");
    SelectedLabel->setText(selectedText);
    SetupSelectedLabel->setText(selectedText);

    const bool onWires = model->parameters.bracketsOnWires;
    const bool archComplete = model->fiorelliArch.IsComplete();
    // Exactly one of the two arch buttons is visible: the 3D one once the Fiorelli arch is
    // complete, the plain one until then.
    CopyFrom3DArchButton->setVisible(archComplete);
    CopyFromArchButton->setVisible(!archComplete);
    CopyFromArchButton->setEnabled(!ShowBracketsOnWiresAction->isChecked() && model->parameters.showCurves);
    CopyFromBracketsButton->setEnabled(onWires);
    // While the brackets sit on the wires, the stage slider, the deviation fields and the pivot,
    // arch and bracket actions are locked. RefreshSetupModel forces brackets and arches on in that
    // state, so switching them by hand would be undone at the next refresh.
    SetupStepSlider->setEnabled(!onWires);
    for (auto& row : DeviationEdits) {
        for (QLineEdit* edit : row)
            edit->setEnabled(!onWires);
    }
    UseSecondPivotPointAction->setEnabled(!onWires);
    ShowArchesAction->setEnabled(!onWires);
    ShowBracketsAction->setEnabled(!onWires);

    const GeometryObject* first = model->objects.empty() ? nullptr : model->objects.front();
    // The pivot question is put to the model only when it has objects; an empty model or a null
    // first entry shows the action unchecked.
    UseSecondPivotPointAction->setChecked(first != nullptr ? model->IsSecondPivotPointUsed() : false);
    DetectCollisionAction->setChecked(model->GetCollisionHighlight());
    // The numbers are attachment kinds: 1 is an ordinary attachment and 2 a negative one, the same
    // values the two attachment loaders store in attachmentKind. 3 stands for the others.
    DisableAttachmentsAction->setChecked(model->IsAttachmentKindDisabled(1));
    DisableNegativeAttachmentsAction->setChecked(model->IsAttachmentKindDisabled(2));
    DisableOtherAttachmentsAction->setChecked(model->IsAttachmentKindDisabled(3));
    {
        // setChecked on a check box emits stateChanged, and CalculatePenetrationActionTriggered
        // does not look at updating. Without the blocker, showing the value could set it on the
        // model again.
        const QSignalBlocker blocker(StrippingCheckBox);
        StrippingCheckBox->setChecked(model->GetCalculatePenetration());
    }
    RestrictMovementAction->setChecked(model->parameters.movementRestriction);
    RestrictMovementAction->setEnabled(true);
    AutomaticallyUpdateOcclusionAction->setChecked(model->parameters.automaticOcclusionUpdate);
    ShowBracketsOnWiresAction->setChecked(onWires);
    ShowArchesAction->setChecked(model->IsArchesShown());
    ShowBracketsAction->setChecked(model->GetWireBracketsMode());
    {
        const QSignalBlocker blocker(TiltCheckBox);
        TiltCheckBox->setChecked(model->parameters.segmentationPicturePlane.tilt);
    }
    MeasurementsRadio->setChecked(model->parameters.toothPositionFromMeasurements);
    LongAxisRadio->setChecked(!model->parameters.toothPositionFromMeasurements);
    RefreshSetupModel(*model);
    ShowOnlySelectedToothAction->setEnabled(toothSelected);

    {
        // Both sliders are blocked together. Otherwise setting the stage would run the slot that
        // stores setupStageOnShow, clears movedByHand and moves the second slider as well.
        const QSignalBlocker step(SetupStepSlider);
        const QSignalBlocker tooth(SetupToothSlider);
        SetupStepSlider->setValue(model->GetSetupStage());
        SetupToothSlider->setValue(model->GetSetupStep());
    }

    // In the jaw arrays index 0 is the upper jaw and 1 the lower. The first column of the edits
    // shows the tooth values, the second the larger of the two jaws' values.
    const Geometry::SetupDeviations d = Geometry::GetSetupDeviations(*model);
    const auto text = [](double value) { return QString::number(value, 'f', 2); };
    DeviationEdits[0][0]->setText(text(d.toothMin));
    DeviationEdits[0][1]->setText(text(std::max(d.jawMin[0], d.jawMin[1])));
    DeviationEdits[1][0]->setText(text(d.toothMax));
    DeviationEdits[1][1]->setText(text(std::max(d.jawMax[0], d.jawMax[1])));
    DeviationEdits[2][0]->setText(text(Degrees(d.toothCosine)));
    // Each cosine is turned into degrees before the maximum is taken, because a larger turn has a
    // smaller cosine. With 0.99 and 0.95 the larger cosine means about 8 degrees, while the wanted
    // maximum is about 18.
    DeviationEdits[2][1]->setText(text(std::max(Degrees(d.jawCosine[0]), Degrees(d.jawCosine[1]))));
    const double move = MaxMoveSpinBox->value();
    const double turn = MaxRotationSpinBox->value();
    // Both limits are divisors below, so a zero in either one leads to the captions without step
    // counts.
    if (move > 0.0 && turn > 0.0) {
        // A jaw needs enough steps for both its largest move and its largest turn, so the higher
        // count wins. With a move of 2.1 and a limit of 0.25, ceil(8.4) gives 9; a turn of 5 with
        // a limit of 2 gives 3; the caption shows 9.
        const double upper = std::max(std::ceil(d.jawMax[0] / move), std::ceil(Degrees(d.jawCosine[0]) / turn));
        const double lower = std::max(std::ceil(d.jawMax[1] / move), std::ceil(Degrees(d.jawCosine[1]) / turn));
        UpperJawRadio->setText(tr("Only upper jaw : ") + QString::number(upper, 'g', 6) + tr(" steps"));
        LowerJawRadio->setText(tr("Only lower jaw : ") + QString::number(lower, 'g', 6) + tr(" steps"));
        // The jaws are counted one after the other, so the two counts are added: 9 upper and 7
        // lower steps read as 16.
        BothJawsRadio->setText(tr("Both : ") + QString::number(upper + lower, 'g', 6) + tr(" steps"));
    } else {
        BothJawsRadio->setText(tr("Both"));
        UpperJawRadio->setText(tr("Only upper jaw"));
        LowerJawRadio->setText(tr("Only lower jaw"));
    }

    {
        // Clearing, filling and selecting all can emit currentIndexChanged.
        // SetupPictureCurrentIndexChangedSlot has no updating check, opens the mask editor for a
        // picture row and adds a history set, so a refresh must not reach it.
        const QSignalBlocker blocker(SetupPictureCombo);
        SetupPictureCombo->clear();
        // This entry takes row 0, so picture i stands in row i + 1.
        // SetupPictureCurrentIndexChangedSlot relies on that shift.
        SetupPictureCombo->addItem(tr("None"), -1);
        const std::vector<Images::InternalImage*> pictures =
            Images::PictureListCreator::GetInternalImageList(refreshed, false, QString(), false);
        for (size_t i = 0; i < pictures.size(); ++i)
            SetupPictureCombo->addItem(QString::fromStdWString(pictures[i]->GetName()), static_cast<int>(i));
        // findData returns -1 when the stored index is no longer in the list, and the maximum then
        // falls back to row 0, "None".
        const int found = SetupPictureCombo->findData(model->parameters.segmentationPicturePlane.pictureIndex);
        SetupPictureCombo->setCurrentIndex(std::max(found, 0));
    }
    {
        // The rotation and alpha slots write to the model and re-apply the picture, which is not
        // wanted while its own values are being shown.
        const QSignalBlocker rotation(PictureRotationSlider);
        const QSignalBlocker alpha(PictureAlphaSlider);
        PictureRotationSlider->setValue(qRound(model->parameters.segmentationPicturePlane.angle));
        PictureAlphaSlider->setValue(model->parameters.segmentationPicturePlane.opacity);
    }
    FillLayoutList(InitialMatrixList, model, model->GetInitialMatrixSetId());
    FillLayoutList(FinalMatrixList, model, model->GetCurrentMatrixSetId());
}

void ContourTabWidget::RefreshSetupModel(Geometry::Geometry& model)
{
    // Brackets on wires show the wire brackets and the arches.
    if (!model.parameters.bracketsOnWires)
        return;
    // Each state is tested before it is set, because this runs at every refresh of a page with a
    // model and should not repeat a switch already made.
    if (!model.GetWireBracketsMode())
        model.SetWireBracketsMode(true, false, nullptr);
    if (!model.GetShowArchesOption())
        model.ShowArches(true);
}

// ---- Layouts ----

void ContourTabWidget::CurrentRowChanged(int currentRow, bool initial)
{
    // A non-zero updating means the lists are being changed by the program, as in MoveLayout, and
    // not by the user.
    if (updating != 0)
        return;
    Geometry::Geometry* model = CurrentModel();
    QListWidget* list = initial ? static_cast<QListWidget*>(InitialMatrixList) : FinalMatrixList;
    // QListWidget::item returns null for a row out of range, so the row -1 sent by an emptied list
    // ends here without touching the model.
    QListWidgetItem* item = model != nullptr ? list->item(currentRow) : nullptr;
    if (item == nullptr)
        return;
    const int32_t id = item->data(Qt::UserRole).toInt();
    if (initial)
        model->SetInitialMatrixSet(id, nullptr);
    else
        model->SetCurrentMatrixSet(id, nullptr);
    // The new layout moves the teeth, so collisions and the jaw objects are brought up to date
    // before the repaint.
    model->HighlightCollisionsOfObject(model->GetSelectedGeometryObject());
    model->UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    model->Repaint();
}

// This and FinalRowChanged turn the row into an item and leave the work to the item handlers. A
// row of -1 gives a null item, which those handlers ignore.
void ContourTabWidget::InitialRowChanged(int currentRow) { InitialItemChanged(InitialMatrixList->item(currentRow)); }

void ContourTabWidget::FinalRowChanged(int currentRow) { FinalItemChanged(FinalMatrixList->item(currentRow)); }

void ContourTabWidget::InitialItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* model = CurrentModel();
    if (item == nullptr || model == nullptr)
        return;
    // clearSelection removes the highlight in the final list but leaves its current item.
    // CopyLayout, RenameLayout and the others that ask for currentItem therefore still find a
    // layout there.
    if (InitialMatrixList->currentItem() != nullptr && FinalMatrixList->currentItem() != nullptr)
        FinalMatrixList->clearSelection();
    model->SetInitialMatrixSet(item->data(Qt::UserRole).toInt(), nullptr);
    model->UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    model->Repaint();
}

void ContourTabWidget::FinalItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* model = CurrentModel();
    if (item == nullptr || model == nullptr)
        return;
    model->SetCurrentMatrixSet(item->data(Qt::UserRole).toInt(), nullptr);
    model->UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    model->Repaint();
}

// Builds the context menu of one list. The initial flag picks the action family, so the triggered
// slot already knows which list it belongs to.
void ContourTabWidget::ShowLayoutMenu(QListWidget* list, const QPoint& point, bool initial)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr || model->GetMatrixSetCount() == 0)
        return;
    QMenu menu(this);
    menu.addAction(initial ? RenameInitialMatrixAction : RenameFinalMatrixAction);
    menu.addAction(initial ? CopyInitialMatrixAction : CopyFinalMatrixAction);
    const int row = list->currentRow();
    // A lone layout can be renamed and copied but neither removed nor moved. With three layouts,
    // row 0 offers only the move down, row 1 both moves and the removal, and row 2 the move up and
    // the removal.
    if (model->GetMatrixSetCount() >= 2) {
        if (row != 0)
            menu.addAction(initial ? RemoveInitialMatrixAction : RemoveFinalMatrixAction);
        menu.addSeparator();
        if (row > 0)
            menu.addAction(initial ? MoveUpInitialMatrixAction : MoveUpFinalMatrixAction);
        if (row < list->count() - 1)
            menu.addAction(initial ? MoveDownInitialMatrixAction : MoveDownFinalMatrixAction);
    }
    menu.setObjectName(QStringLiteral("LayoutMenu"));
    // The request carries the point in the list's own coordinates, while a menu opens at a screen
    // position.
    SegmentationDialogs::Get().Menu(&menu, list->mapToGlobal(point));
}

void ContourTabWidget::InitialMatrixListContextMenuRequestedSlot(const QPoint& point)
{
    ShowLayoutMenu(InitialMatrixList, point, true);
}

void ContourTabWidget::FinalMatrixListContextMenuRequestedSlot(const QPoint& point)
{
    ShowLayoutMenu(FinalMatrixList, point, false);
}

// Copies the current layout together with its tooth distances, as one undo step. A cancelled name
// or a failed copy returns before anything reaches the history manager.
void ContourTabWidget::CopyLayout(QListWidget* list)
{
    Geometry::Geometry* model = CurrentModel();
    QListWidgetItem* item = model != nullptr ? list->currentItem() : nullptr;
    if (item == nullptr)
        return;
    bool ok = false;
    const QString name =
        SegmentationDialogs::Get().InputText(this, tr("Copy layout"), tr("New name:"), item->text(), &ok);
    if (!ok)
        return;
    const int32_t source = item->data(Qt::UserRole).toInt();
    // The new id is one above the highest in use: ids 0, 1 and 4 give 5, and no ids give 0. It is
    // worked out before the copy is added, and the distance record below relies on the copy
    // receiving this same id.
    int32_t newId = 0;
    for (const auto& entry : model->GetMatrixSetNames())
        newId = std::max(newId, entry.first + 1);
    auto set = std::make_unique<HistorySet>();
    // The distance records changed below are part of the model's parameters, so these are recorded
    // before the change.
    model->RecordParameters(set.get());
    // On failure the unique_ptr deletes the set, so no empty undo step is left behind.
    if (!model->CopyMatrixSet(source, name.toStdWString(), set.get()))
        return;
    std::vector<Geometry::StepToothDistances>& records = model->parameters.toothContacts.setupDistances;
    // If the source layout has no distance record, the copy still gets one, with the distances as
    // constructed.
    Geometry::StepToothDistances copy(newId);
    for (const Geometry::StepToothDistances& record : records) {
        if (record.key == source)
            copy.distances = record.distances;
    }
    // The record is appended after the loop, because push_back may reallocate the vector the loop
    // is walking through.
    records.push_back(copy);
    // release gives up ownership here; the local pointer is empty afterwards and the set must not
    // be used again.
    HistoryManager::Instance().AddSet(set.release());
    study->UpdateComponents();
    study->GeometryObjectsRepaint();
}

void ContourTabWidget::RenameLayout(QListWidget* list)
{
    Geometry::Geometry* model = CurrentModel();
    QListWidgetItem* item = model != nullptr ? list->currentItem() : nullptr;
    if (item == nullptr)
        return;
    bool ok = false;
    const QString name =
        SegmentationDialogs::Get().InputText(this, tr("Change layout name"), tr("New name:"), item->text(), &ok);
    // An unconfirmed dialog leaves the name as it was. The layout is addressed by the id stored in
    // the item, not by its row.
    if (ok)
        model->RenameMatrixSet(item->data(Qt::UserRole).toInt(), name.toStdWString(), nullptr);
}

// Removes the current layout and its distance records in one undo step. The parameters are
// recorded before either is touched.
void ContourTabWidget::RemoveLayout(QListWidget* list)
{
    Geometry::Geometry* model = CurrentModel();
    QListWidgetItem* item = model != nullptr ? list->currentItem() : nullptr;
    if (item == nullptr)
        return;
    const int32_t id = item->data(Qt::UserRole).toInt();
    auto set = std::make_unique<HistorySet>();
    model->RecordParameters(set.get());
    if (!model->RemoveMatrixSet(id, set.get()))
        return;
    std::vector<Geometry::StepToothDistances>& records = model->parameters.toothContacts.setupDistances;
    // A leftover record could attach itself to a later layout, because CopyLayout reuses ids from
    // the top. With ids 0, 1 and 2, removing 2 makes the next copy 2 again, and there would be two
    // records with that key.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [id](const Geometry::StepToothDistances& record) { return record.key == id; }),
                  records.end());
    HistoryManager::Instance().AddSet(set.release());
    study->UpdateComponents();
    study->GeometryObjectsRepaint();
}

// Moves a layout by exchanging it with the neighbouring id, then brings names, distance records
// and both lists into line. The whole exchange goes into one history set.
void ContourTabWidget::MoveLayout(QListWidget* list, bool initial, bool up)
{
    Geometry::Geometry* model = CurrentModel();
    QListWidgetItem* item = model != nullptr ? list->currentItem() : nullptr;
    if (item == nullptr)
        return;
    const int32_t id = item->data(Qt::UserRole).toInt();
    const int32_t neighbour = up ? id - 1 : id + 1;
    // A missing neighbour ends the move with nothing changed. This covers id 0 moved up, which
    // asks for -1, and the last id moved down.
    if (!model->HasMatrixSet(neighbour))
        return;
    auto set = std::make_unique<HistorySet>();
    model->RecordParameters(set.get());
    if (!model->SwapMatrixSets(id, neighbour, initial, set.get()))
        return;
    // Both names are read before the first rename, which overwrites the name of id and would
    // otherwise leave the two layouts with the same one.
    const std::wstring name = model->GetMatrixSetName(id);
    const std::wstring other = model->GetMatrixSetName(neighbour);
    model->RenameMatrixSet(id, other, set.get());
    model->RenameMatrixSet(neighbour, name, set.get());
    // The keys are exchanged in a single pass. The else matters: without it, a record just changed
    // from id to neighbour would match the second test and be changed straight back.
    for (Geometry::StepToothDistances& record : model->parameters.toothContacts.setupDistances) {
        if (record.key == id)
            record.key = neighbour;
        else if (record.key == neighbour)
            record.key = id;
    }
    {
        // The row follows the moved layout silently, since the row signal would otherwise be taken
        // as the user choosing another layout.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(list->currentRow() + (up ? -1 : 1));
    }
    HistoryManager::Instance().AddSet(set.release());
    // The earlier value is put back instead of zero, so an update that was already running around
    // this call stays marked as running.
    const char was = updating;
    updating = 1;
    FillLayoutList(list, model, neighbour);
    QListWidget* otherList = initial ? static_cast<QListWidget*>(FinalMatrixList) : InitialMatrixList;
    // Both lists show the same layouts, so the other one needs the new order too. It keeps its own
    // selected id, not that of the layout just moved.
    FillLayoutList(otherList, model, initial ? model->GetCurrentMatrixSetId() : model->GetInitialMatrixSetId());
    updating = was;
    study->UpdateComponents();
    study->GeometryObjectsRepaint();
}

void ContourTabWidget::CopyInitialMatrixActionTriggered() { CopyLayout(InitialMatrixList); }
void ContourTabWidget::CopyFinalMatrixActionTriggered() { CopyLayout(FinalMatrixList); }
void ContourTabWidget::RenameInitialMatrixActionTriggered() { RenameLayout(InitialMatrixList); }
void ContourTabWidget::RenameFinalMatrixActionTriggered() { RenameLayout(FinalMatrixList); }
void ContourTabWidget::RemoveInitialMatrixActionTriggered() { RemoveLayout(InitialMatrixList); }
void ContourTabWidget::RemoveFinalMatrixActionTriggered() { RemoveLayout(FinalMatrixList); }
// The two flags are initial and up, in that order, for this slot and the three after it.
void ContourTabWidget::MoveUpInitialMatrixActionTriggered() { MoveLayout(InitialMatrixList, true, true); }
void ContourTabWidget::MoveDownInitialMatrixActionTriggered() { MoveLayout(InitialMatrixList, true, false); }
void ContourTabWidget::MoveUpFinalMatrixActionTriggered() { MoveLayout(FinalMatrixList, false, true); }
void ContourTabWidget::MoveDownFinalMatrixActionTriggered() { MoveLayout(FinalMatrixList, false, false); }

void ContourTabWidget::CopyFromBracketsButtonClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        model->SetupFromBrackets();
}

void ContourTabWidget::CopyFrom3DArchButtonClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetupFromFiorelliArch();
}

void ContourTabWidget::CopyFromArchButtonClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetupFromArch();
}

void ContourTabWidget::CalculateTeethDistancesButtonClickedSlot()
{
    if (Geometry::Geometry* model = CurrentModel())
        model->CalculateToothContacts();
}

void ContourTabWidget::ToothPositionFromClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr || updating != 0)
        return;
    // One radio button is enough to read: the refresh sets LongAxisRadio to the opposite of
    // MeasurementsRadio, and the model keeps a single flag for the pair.
    Geometry::SetToothPositionFromMeasurements(*model, MeasurementsRadio->isChecked());
}

// ---- Set-up stages and required steps ----

void ContourTabWidget::SetupStepSliderValueChangedSlot(int value, bool bAddHistory)
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr || updating != 0)
        return;
    model->SetSetupStage(value, bAddHistory);
    // The stage is also stored in the parameters, and movedByHand is cleared because the teeth now
    // stand where the slider puts them.
    model->parameters.setupStageOnShow = value;
    model->setup.movedByHand = false;
    // The second slider follows the first. Unblocked, its change would call
    // SetupToothSliderValueChangedSlot and set the step on the model as well.
    const QSignalBlocker blocker(SetupToothSlider);
    SetupToothSlider->setValue(SetupStepSlider->value());
}

void ContourTabWidget::SetupToothSliderValueChangedSlot(int value, bool bAddHistory)
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr || updating != 0)
        return;
    model->SetSetupStep(value, bAddHistory);
}

// Does the work left out while the slider is being dragged. The jaw objects follow the teeth once,
// at the end of the drag, and that update goes into its own history set.
void ContourTabWidget::SetupStepSliderReleasedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    model->UpdateJawObjectsFromTeeth(true, true, set.get(), true);
    model->HighlightCollisionsOfObject(model->GetSelectedGeometryObject());
    // A selected group gets its collisions refreshed in addition to the single selected object,
    // whose call above does not cover the group.
    if (const Geometry::GeometryGroup* group = model->GetSelectedGeometryGroup())
        model->HighlightCollisionsOfGroup(group->GetId());
    HistoryManager::Instance().AddSet(set.release());
}

void ContourTabWidget::CalculateRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        model->CalculateSetupSteps();
}

void ContourTabWidget::NextRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        model->NextRequiredSetupStep();
}

void ContourTabWidget::valueRequiredMaxDistanseSpinBoxSlot(double value, bool bAddHistory)
{
    Geometry::Geometry* model = SetupModel();
    // The updating check keeps a value that the program puts into the spin box from being written
    // back to the model.
    if (model != nullptr && updating == 0)
        model->SetRequiredMaxDistance(static_cast<float>(value), bAddHistory);
}

void ContourTabWidget::valueRequiredMaxRotationSpinBoxSlot(double value, bool bAddHistory)
{
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && updating == 0)
        model->SetRequiredMaxRotation(static_cast<float>(value), bAddHistory);
}

// The new limit is not used from the argument. The refresh reads both spin boxes and works out the
// step counts in the jaw captions again.
void ContourTabWidget::valueChangedSetupSpinBox(double, bool) { RefreshSetupPages(study); }

// ---- Aligner positions ----

namespace {

using Pair = std::pair<int32_t, int32_t>;

// The boundaries of one sweep over the movement: pairs (translation,
// rotation) where the displacement or the turn since the last boundary
// reaches its limit.
struct Sweep
{
    std::vector<Pair> boundaries;
    // The distance and angle measured at the last boundary. Both start at zero, which stands for
    // the unmoved tooth at pair (0, 0).
    float lastDistance = 0.0f;
    double lastAngle = 0.0;
};

// Measures the tooth at one pair and closes a step when either limit is reached. Pairs must arrive
// in order of progress, since the test uses the growth since the last boundary kept in the sweep.
void Evaluate(const Geometry::Geometry& model, int32_t code, Pair pair, double maxMove, double maxTurn, Sweep& sweep)
{
    float distance = 0.0f;
    float cosine = 1.0f;
    Geometry::MeasureToothMotion(model, code, pair.first, pair.second, distance, cosine);
    const double angle = std::acos(std::min(1.0, std::max(-1.0, static_cast<double>(cosine)))) * kDegreesPerRadian;
    if (distance - sweep.lastDistance >= maxMove || angle - sweep.lastAngle >= maxTurn) {
        sweep.boundaries.push_back(pair);
        // Both values restart from the measured ones, whichever limit closed the step. With a
        // limit of 0.25 and a boundary at 0.26, the next one by distance comes at 0.51, not at
        // 0.50.
        sweep.lastDistance = distance;
        sweep.lastAngle = angle;
    }
}

// Tries three paths through the movement and returns the one that needs the fewest steps.
// Translation and rotation run separately from 0 to 1000, where 1000 is the full set-up movement.
std::vector<Pair> ToothPositions(const Geometry::Geometry& model, int32_t code, double maxMove, double maxTurn)
{
    Sweep sweeps[3];
    // A: the translation twice as fast as the rotation; B the other way round.
    for (int kind = 0; kind < 2; ++kind) {
        int32_t a = 0;
        int32_t b = 0;
        // The fast value a rises by one per turn and the slow value b at every second one: (0,0),
        // (1,0), (2,1), (3,1), (4,2) up to (1000,500). Then a stands still and b runs on alone.
        // The loop ends when b reaches 1000, so the last pair measured is (1000,999).
        while (b < 1000) {
            // Swapping the two values here is what makes the second sweep the mirror of the first:
            // translation takes the fast value for kind 0 and rotation takes it for kind 1.
            Evaluate(model, code, kind == 0 ? Pair(a, b) : Pair(b, a), maxMove, maxTurn, sweeps[kind]);
            if (a < 1000) {
                ++a;
                if (a % 2 == 0)
                    ++b;
            } else {
                ++b;
            }
        }
    }
    for (int32_t a = 0; a < 1000; ++a)
        Evaluate(model, code, Pair(a, a), maxMove, maxTurn, sweeps[2]);
    // Fewest boundaries wins; C before B before A on a tie.
    const Sweep* best = &sweeps[2];
    // The strict comparison keeps the earlier choice on equal counts. With 7, 6 and 6 boundaries
    // for A, B and C, C stays; A has to beat both of the others.
    if (sweeps[1].boundaries.size() < best->boundaries.size())
        best = &sweeps[1];
    if (sweeps[0].boundaries.size() < best->boundaries.size())
        best = &sweeps[0];
    std::vector<Pair> positions;
    // The start and the end are added around the boundaries, because the sweeps never measure
    // (1000,1000). Six boundaries give eight positions, and a tooth that reaches no limit still
    // gets two.
    positions.emplace_back(0, 0);
    positions.insert(positions.end(), best->boundaries.begin(), best->boundaries.end());
    positions.emplace_back(1000, 1000);
    return positions;
}

} // namespace

// Rebuilds the aligner steps of the chosen jaws: record the old state, clear it, find the
// positions of each tooth, name the steps by jaw, then store one matrix per position. The steps of
// a jaw that was not chosen stay as they are, apart from the initial position set near the end.
void ContourTabWidget::CreateAlignersClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    const bool upper = BothJawsRadio->isChecked() || UpperJawRadio->isChecked();
    const bool lower = BothJawsRadio->isChecked() || LowerJawRadio->isChecked();
    // The positions made before stay one undo step away.
    auto set = std::make_unique<HistorySet>();
    // The command copies names and matrices in its constructor, so it has to be created before the
    // clearing below.
    set->Add(new HistoryCommandAlignerPositions(set.get(), model));
    model->RecordParameters(set.get());
    HistoryManager::Instance().AddSet(set.release());
    // The setup holds an array of two maps, so maps[0] is the upper jaw and maps[1] the lower.
    // counts and the jaw numbers below use the same order.
    std::map<int32_t, std::wstring>* maps = model->setup.alignerStepNames;
    if (upper)
        maps[0].clear();
    if (lower)
        maps[1].clear();
    model->SetSetupStage(0, false);
    emit claerAligners();

    const double maxMove = MaxMoveSpinBox->value();
    const double maxTurn = MaxRotationSpinBox->value();
    std::vector<std::pair<GeometryObject*, std::vector<Pair>>> teeth;
    size_t counts[2] = {0, 0};
    for (GeometryObject* object : model->objects) {
        if (!IsPlainTooth(object))
            continue;
        const bool mandible = GeometryObjectTypes::IsMandible(object->GetTypeCode());
        if ((mandible && !lower) || (!mandible && !upper))
            continue;
        // Without the clearing, a tooth that now needs fewer steps would keep the old matrices
        // under the higher keys.
        object->GetAlignerStepMatrixMap().clear();
        std::vector<Pair> positions = ToothPositions(*model, object->GetTypeCode(), maxMove, maxTurn);
        // A jaw gets as many step names as its longest tooth needs. If one tooth takes 8 positions
        // and the others 5, the names run from 0 to 7.
        counts[mandible ? 1 : 0] = std::max(counts[mandible ? 1 : 0], positions.size());
        teeth.emplace_back(object, std::move(positions));
    }
    // Step 0 is the starting position and has its own text; the numbering begins with the first
    // real step, so index 3 of the upper jaw reads "Upper Aligner position - 3".
    const auto name = [](int jaw, size_t i) {
        if (i == 0)
            return jaw == 0 ? tr("Initial upper position") : tr("Initial lower position");
        return (jaw == 0 ? tr("Upper Aligner position - ") : tr("Lower Aligner position - ")) + QString::number(i);
    };
    for (int jaw = 0; jaw < 2; ++jaw) {
        if ((jaw == 0 && !upper) || (jaw == 1 && !lower))
            continue;
        for (size_t i = 0; i < counts[jaw]; ++i)
            maps[jaw][static_cast<int32_t>(i)] = name(jaw, i).toStdWString();
    }
    for (auto& tooth : teeth) {
        // The positions found above are turned into matrices under the same indices as the names,
        // so name i and matrix i belong to the same step.
        for (size_t i = 0; i < tooth.second.size(); ++i)
            tooth.first->GetAlignerStepMatrixMap()[static_cast<int32_t>(i)] =
                tooth.first->GetSetupTransform(tooth.second[i].first, tooth.second[i].second);
    }
    // The jaw left out keeps one initial position.
    const auto initialOnly = [&](int jaw) {
        for (GeometryObject* object : model->objects) {
            if (IsPlainTooth(object) && GeometryObjectTypes::IsMandible(object->GetTypeCode()) == (jaw == 1))
                object->GetAlignerStepMatrixMap()[0] = object->GetSetupTransform(0, 0);
        }
        maps[jaw][0] = name(jaw, 0).toStdWString();
    };
    // The lower jaw gets its single initial step only when it has at most one named step. Aligners
    // made for it in an earlier run therefore survive a run for the upper jaw alone.
    if (upper && !lower && maps[1].size() <= 1)
        initialOnly(1);
    if (lower && !upper && counts[1] == 0 && maps[0].size() <= 1)
        initialOnly(0);
    // The stage was put to 0 before the steps were built. It ends at 1000, the full movement, and
    // neither change asks for history.
    model->SetSetupStage(1000, false);
    study->UpdateComponents();
    study->GeometryObjectsRepaint();
}

void ContourTabWidget::CreateAlignersClickedSlot2()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // With the same layout at both ends no tooth has a way to go, so there are no steps to
    // compute. The stored aligner positions stay untouched; the signal, the final stage and the
    // refresh still happen.
    if (model->GetInitialMatrixSetId() == model->GetCurrentMatrixSetId()) {
        emit claerAligners();
        model->SetSetupStage(1000, false);
        study->UpdateComponents();
        study->GeometryObjectsRepaint();
        return;
    }
    CreateAlignersClickedSlot();
}

// ---- Display switches ----

void ContourTabWidget::ShowBracketsActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr || updating != 0)
        return;
    model->SetWireBracketsMode(ShowBracketsAction->isChecked(), true, nullptr);
    ShowOnlySelectedToothAction->setChecked(false);
    model->ComponentsChanged();
    model->ObjectsRepaint();
}

void ContourTabWidget::ShowArchesActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr || updating != 0)
        return;
    model->ShowArches(ShowArchesAction->isChecked());
    // The option is stored as well as applied, because RefreshSetupModel reads it to decide
    // whether the arches still have to be shown.
    model->SetShowArchesOption(ShowArchesAction->isChecked());
    model->ComponentsChanged();
    model->ObjectsRepaint();
}

void ContourTabWidget::ShowBracketsOnWiresActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr || updating != 0)
        return;
    // Switching off needs no permission check. The method returns at once and leaves the arches
    // and the bracket mode as they are.
    if (!ShowBracketsOnWiresAction->isChecked()) {
        model->ShowBracketsOnWires(false, nullptr);
        return;
    }
    // A jaw without an arch counts as not permitted, and the null test also protects the wire
    // lookup. Both jaws must pass before the brackets go onto the wires.
    const bool upper = model->upperArch != nullptr && GetAcceptWireByTarnis(model->upperArch->GetCurrentWireId());
    const bool lower = model->lowerArch != nullptr && GetAcceptWireByTarnis(model->lowerArch->GetCurrentWireId());
    if (upper && lower) {
        model->ShowBracketsOnWires(true, nullptr);
    } else {
        QString text;
        if (upper)
            text = tr("Can not put brackets on lower wire because this wire has no permision");
        else if (lower)
            text = tr("Can not put brackets on upper wire because this wire has no permision");
        else
            text = tr("Can not put brackets on wires because this wires has no permision");
        SegmentationDialogs::Get().Message(nullptr, QMessageBox::Critical, tr("Can not put brackets on wire"), text);
    }
    model->ShowArches(true);
    model->SetWireBracketsMode(true, false, nullptr);
    model->ComponentsChanged();
    model->Repaint();
}

void ContourTabWidget::ShowGingivaAction()
{
    Geometry::Geometry* model = SetupModel();
    // The checked state is passed inverted: a checked action sends false to ShowGingiva.
    if (model != nullptr && updating == 0)
        model->ShowGingiva(!GingivaAction->isChecked(), true);
}

void ContourTabWidget::ShowOnlySelectedToothActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && updating == 0)
        model->ShowOnlySelectedTooth(ShowOnlySelectedToothAction->isChecked(), true, nullptr);
}

void ContourTabWidget::ShowToothContoursActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && updating == 0)
        model->ShowToothContoursOnly(ShowToothContoursAction->isChecked());
}

void ContourTabWidget::ShowCurvesSlot(int state)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr || updating != 0)
        return;
    // The argument is a Qt check state, where 0 is unchecked, so a partly checked box also counts
    // as on.
    Geometry::SetShowArchCurves(*model, state != 0);
}

void ContourTabWidget::ShowCurvesInGlobalScopeSlot(int state)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr || updating != 0)
        return;
    Geometry::SetShowArchCurvesInGlobalScope(*model, state != 0);
}

void ContourTabWidget::SimulateSoftTissueMovement(int state)
{
    Geometry::Geometry* model = CurrentModel();
    if (model != nullptr && updating == 0)
        model->SetSoftTissueSimulation(state != 0);
}

void ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && updating == 0)
        model->SetAutomaticOcclusionUpdate(AutomaticallyUpdateOcclusionAction->isChecked());
}

void ContourTabWidget::UseSecondPivotPointActionTriggered()
{
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && updating == 0)
        model->UseSecondPivotPoint(UseSecondPivotPointAction->isChecked());
}

void ContourTabWidget::SetMovementRestriction(bool)
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    // The state is read from the action and the signal's argument is ignored, so the result does
    // not depend on what the signal carries.
    Geometry::SetMovementRestriction(*model, RestrictMovementAction->isChecked());
    model->ComponentsChanged();
    model->ObjectsRepaint();
}

void ContourTabWidget::DetectCollisionActionTriggered(bool state)
{
    if (Geometry::Geometry* model = CurrentModel()) {
        model->SetCollisionHighlight(state);
        // Switching detection on marks the present selection at once, without waiting for the next
        // change of a tooth or layout.
        if (state)
            model->HighlightCollisionsOfObject(model->GetSelectedGeometryObject());
    }
}

void ContourTabWidget::CalculatePenetrationActionTriggered(int state)
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetCalculatePenetration(state != 0);
}

void ContourTabWidget::DisableAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetAttachmentsDisabled(state);
}

void ContourTabWidget::DisableNegativeAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetNegativeAttachmentsDisabled(state);
}

void ContourTabWidget::DisableOtherAttachmentsActionTriggered(bool state)
{
    if (Geometry::Geometry* model = CurrentModel())
        model->SetOtherAttachmentsDisabled(state);
}

void ContourTabWidget::UseSecondPivotPoint(int) {}
void ContourTabWidget::AutomaticallyUpdateOcclusion(int) {}
void ContourTabWidget::ShowPlaneActionTriggered() {}

// ---- Attachments ----

namespace {

// The selected object when it is a tooth, else the tooth the user names.
GeometryObject* ChooseParentTooth(Geometry::Geometry& model, QWidget* parent)
{
    GeometryObject* selected = model.GetSelectedGeometryObject();
    if (IsPlainTooth(selected))
        return selected;
    QStringList names;
    for (GeometryObject* object : model.objects) {
        // Reference copies of teeth are offered here too, since the list asks only for the type.
        // They are refused just as a silent choice from the selection.
        if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
            names << QString::fromStdWString(object->GetName());
    }
    bool ok = false;
    const QString chosen = SegmentationDialogs::Get().InputItem(
        parent, ContourTabWidget::tr("Attachment import"), ContourTabWidget::tr("Select parent tooth"), names, 0, &ok);
    if (ok && !chosen.isEmpty()) {
        // The dialog returns a text, so the tooth is looked up again by name. If two teeth carry
        // the same name, the first in the object list is taken.
        for (GeometryObject* object : model.objects) {
            if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) &&
                QString::fromStdWString(object->GetName()) == chosen)
                return object;
        }
    }
    // Reached when the dialog is cancelled, the choice is empty or no name matches. A plain tooth
    // in the selection has already been returned at the top.
    return IsPlainTooth(selected) ? selected : nullptr;
}

// Appends the attachment to the model, linked to and placed on its tooth,
// recorded into the set.
void PlaceOnTooth(Geometry::Geometry& model, GeometryObject* tooth, GeometryObject* attachment, HistorySet* set)
{
    // Name and type code are derived from the tooth while the new attachment is not yet among its
    // linked objects. Keep both calls ahead of the push_back below.
    attachment->SetNameNoHistory(Geometry::Geometry::NextAttachmentName(*tooth));
    attachment->SetReferenceObject(Geometry::Geometry::NextAttachmentTypeCode(*tooth), tooth);
    // Observers that the object brought along from its creation are dropped, so the model it now
    // belongs to is the one added here.
    attachment->ClearObservers();
    attachment->AddObserver(&model);
    model.objects.push_back(attachment);
    tooth->GetLinkedObjects().push_back(attachment);
    model.PlaceAttachmentOnTooth(tooth, attachment, true, true, false);
    // The axes are computed after the placing, so they belong to the final position, and the
    // history command is created last, when the object is complete.
    attachment->CalculateAxes();
    set->Add(new History::Geometry::HistoryCommandAttachment(set, &model, attachment, tooth));
}

} // namespace

void ContourTabWidget::LoadAttachmentActionTriggered(bool bNegativeAttachment)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const QString file = SegmentationDialogs::Get().OpenFileName(this, tr("Open model file"),
                                                                 settings->GetAttachementPath(),
                                                                 tr("Model files (*.stl)"));
    // A cancelled dialog gives an empty name; returning here also keeps the remembered folder from
    // being overwritten.
    if (file.isEmpty())
        return;
    settings->SetAttachementPath(QString::fromStdWString(Utils::FileUtils::GetDirectory(file.toStdWString())));
    Geometry::Importers::ImportSettings options;
    options.offset = Math::Point(0.0f, 0.0f, 0.0f);
    options.center = 1;
    options.scale = 1.0f;
    std::unique_ptr<Geometry::Importers::GeometryObjectImporter> importer =
        Geometry::Importers::CreateGeometryObjectImporter(file.toStdWString(), nullptr, model, &options);
    std::vector<GeometryObject*> imported;
    // A file without an importer and a file without objects both leave the list empty and lead to
    // the same message.
    if (importer != nullptr)
        imported = importer->Import();
    if (imported.empty()) {
        SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("Error"), tr("No objects found"));
        return;
    }
    GeometryObject* tooth = ChooseParentTooth(*model, this);
    if (tooth == nullptr) {
        // Nothing to hold them: they are not kept.
        Geometry::Importers::DeleteObjects(imported);
    } else {
        auto set = std::make_unique<HistorySet>();
        model->RecordParameters(set.get());
        size_t placed = 0;
        // Placing stops at the first object without vertices or faces. With three objects of which
        // the second is empty, the first is placed, and the second and third are deleted below.
        for (; placed < imported.size(); ++placed) {
            GeometryObject* object = imported[placed];
            if (object->vertexCount == 0 || object->faceCount == 0)
                break;
            // The kind is set before the object is placed and recorded: 2 for a negative
            // attachment, 1 for an ordinary one.
            object->GetState().attachmentKind = bNegativeAttachment ? 2 : 1;
            PlaceOnTooth(*model, tooth, object, set.get());
        }
        // The placed objects now belong to the model, so they must leave the list before the rest
        // is deleted. Otherwise the model and the tooth would hold dangling pointers.
        imported.erase(imported.begin(), imported.begin() + static_cast<std::ptrdiff_t>(placed));
        Geometry::Importers::DeleteObjects(imported);
        model->SortGeometryObjects();
        HistoryManager::Instance().AddSet(set.release());
    }
    study->UpdateComponents();
    study->GeometryRepaint();
}

void ContourTabWidget::NewLoadAttachmentActionTriggered()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    auto* dialog = new AttachmentSelectionDialog(this, false);
    GeometryObject* object = nullptr;
    int kind = 1;
    if (SegmentationDialogs::Get().Exec(dialog) == QDialog::Accepted) {
        // The object is created before a tooth is known, so every later way out has to either
        // place it or release it.
        object = model->CreateAttachmentObject(dialog->GetShape(), dialog->GetSize());
        kind = dialog->GetType() == 0 ? 1 : 2;
        if (object != nullptr) {
            object->GetState().attachmentKind = kind;
            // The chosen shape and size are stored in the attachment's record as library id and
            // bracket number, so they stay with the object after the dialog is gone.
            object->GetState().attachmentRecord.settings.SetLibraryId(dialog->GetShape());
            object->GetState().attachmentRecord.settings.SetBracketNr(dialog->GetSize());
        }
    }
    // The dialog is disposed of on acceptance and on cancel alike. Its values have been read by
    // now, and nothing below uses it.
    dialog->deleteLater();
    if (object == nullptr)
        return;
    object->SetColor(ApplicationSettings::Settings::GetInstance()->GetColor(kind == 1 ? 30 : 31), nullptr);
    GeometryObject* tooth = ChooseParentTooth(*model, this);
    if (tooth == nullptr)
        tooth = model->GetSelectedGeometryObject();
    if (tooth == nullptr) {
        // Neither the model nor a tooth holds the object yet, so this method has to give it up
        // itself.
        object->Release();
        return;
    }
    auto set = std::make_unique<HistorySet>();
    PlaceOnTooth(*model, tooth, object, set.get());
    model->SortGeometryObjects();
    HistoryManager::Instance().AddSet(set.release());
    study->UpdateComponents();
    study->GeometryRepaint();
}

// ---- The smile picture ----

void ContourTabWidget::SetupPictureCurrentIndexChangedSlot(int nValue)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    // Row 0 is "None" and becomes -1; the other rows are shifted by one, so row 3 means picture 2.
    const int index = nValue >= 1 ? nValue - 1 : -1;
    // The mask is edited before the picture is put on the plane, so the plane is set up with the
    // points just chosen.
    if (index >= 0)
        EditPictureMask(index);
    Geometry::SetSetupPictureIndex(*model, index, true, false, set.get());
    // The view callback is optional. Choosing a picture switches the perspective view off, and
    // "None" switches it on again.
    if (views.setPerspectiveView)
        views.setPerspectiveView(index < 0, set.get());
    HistoryManager::Instance().AddSet(set.release());
}

void ContourTabWidget::SetupPictureControlClicked()
{
    Geometry::Geometry* model = CurrentModel();
    // sender() is valid only inside a slot run by a signal. Called directly, this method finds no
    // control and does nothing.
    auto* control = qobject_cast<QWidget*>(sender());
    if (model == nullptr || control == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    // The parameters are recorded before the switch changes them through the reference p, so one
    // button press makes one undo step.
    model->RecordParameters(set.get());
    Geometry::GeometryParameters::PicturePlane& p = model->parameters.segmentationPicturePlane;
    // Each button carries its task in a dynamic property. A control without that property yields
    // 0, which is the mask case.
    const int function = control->property("Function").toInt();
    switch (function) {
    case 0:
        if (p.pictureIndex >= 0) {
            EditPictureMask(p.pictureIndex);
            // The index is unchanged, but applying it again makes the plane take up the edited
            // mask.
            Geometry::SetSetupPictureIndex(*model, p.pictureIndex, false, true, nullptr);
        }
        break;
    case 1:
        p.position[1] += 1.0f;
        break;
    case 2:
        p.position[1] -= 1.0f;
        break;
    case 3:
        p.position[0] -= 1.0f;
        break;
    case 4:
        p.position[0] += 1.0f;
        break;
    case 5:
        p.position[2] += 1.0f;
        break;
    case 6:
        p.position[2] -= 1.0f;
        break;
    case 7:
        // The two factors are not exact inverses: one step larger and one smaller leaves 1.03 *
        // 0.97 = 0.9991 of the scale.
        p.scale *= 1.03f;
        break;
    case 8:
        p.scale *= 0.97f;
        break;
    case 9:
        p.tilt = TiltCheckBox->isChecked();
        if (views.resetViews)
            views.resetViews(set.get());
        break;
    default:
        break;
    }
    // A shifted plane only needs a repaint, while a new scale requires the picture to be applied
    // again first.
    if (function >= 1 && function <= 6) {
        model->ObjectsRepaint();
    } else if (function == 7 || function == 8) {
        Geometry::SetSetupPictureIndex(*model, p.pictureIndex, false, true, nullptr);
        model->ObjectsRepaint();
    }
    HistoryManager::Instance().AddSet(set.release());
}

void ContourTabWidget::SetupPictureAlphaControlValue(int value, bool)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    model->parameters.segmentationPicturePlane.opacity = value;
    // Applying the same picture index again brings the new opacity into the plane; changing the
    // parameter alone would not.
    Geometry::SetSetupPictureIndex(*model, model->parameters.segmentationPicturePlane.pictureIndex, false, true, nullptr);
    model->ObjectsRepaint();
}

void ContourTabWidget::SetupPictureRotationControlValue(int value, bool)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // The call stands before the angle is changed, so the parameters are recorded with the old
    // value.
    model->RecordParameters(nullptr);
    model->parameters.segmentationPicturePlane.angle = static_cast<float>(value);
    Geometry::SetSetupPictureIndex(*model, model->parameters.segmentationPicturePlane.pictureIndex, false, true, nullptr);
    model->ObjectsRepaint();
}

void ContourTabWidget::EditPictureMask(int pictureIndex)
{
    // The list is requested with the same arguments as in RefreshSetupPages, so the index points
    // to the same picture the combo box shows. The list may have shrunk since the index was
    // stored, hence the range check below.
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    if (pictureIndex < 0 || static_cast<size_t>(pictureIndex) >= pictures.size())
        return;
    Images::InternalImage* picture = pictures[static_cast<size_t>(pictureIndex)];
    // The picture keeps its decoded image.
    const QImage* image = picture->GetImage();
    if (image == nullptr || image->isNull())
        return;
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("PictureMaskDialog"));
    dialog->setModal(true);
    auto* column = new QVBoxLayout(dialog);
    auto* title = new QLabel(tr("Instructions"), dialog);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setWeight(75);
    title->setFont(font);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* text = new QLabel(tr("Right click to place point. Left mouse click over point and drag to move it.") +
                                QLatin1Char('\n') + tr("Zoom in and out using mouse wheel"),
                            dialog);
    text->setWordWrap(true);
    column->addWidget(text);
    auto* scroll = new QScrollArea(dialog);
    auto* editor = new ImageAlphaMaskChanger(scroll);
    // The editor starts from the points already stored in the picture, so opening and closing the
    // dialog does not lose an earlier mask.
    editor->SetImage(image, picture->GetMaskPoints());
    // The scroll area takes ownership of the editor, and a picture larger than the dialog can
    // still be reached by scrolling.
    scroll->setWidget(editor);
    column->addWidget(scroll, 1);
    auto* row = new QWidget(dialog);
    auto* buttons = new QHBoxLayout(row);
    auto* reset = new QPushButton(tr("Reset points"), row);
    auto* ok = new QPushButton(tr("OK"), row);
    for (QPushButton* button : {reset, ok}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        buttons->addWidget(button, 0, Qt::AlignCenter);
    }
    column->addWidget(row);
    connect(reset, &QPushButton::clicked, editor, &ImageAlphaMaskChanger::resetPoints);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // The additions leave room around the picture for the frame, the instructions and the button
    // row.
    int width = image->width() + 25;
    int height = image->height() + 130;
    const QRect screen = QApplication::desktop()->screenGeometry(this);
    // A dialog too large for the screen is cut to the screen size less a margin. On 1920 by 1080,
    // a picture of 1900 by 1000 asks for 1925 by 1130 and gets 1735 by 990.
    if (screen.width() < width)
        width = screen.width() - 185;
    if (screen.height() - 30 < height)
        height = screen.height() - 90;
    dialog->resize(width, height);
    // finished is emitted for OK and for closing the window alike, so the points are stored either
    // way and there is no cancel. They are copied out before deleteLater, which lets the dialog
    // and its editor live until control is back in the event loop.
    connect(dialog, &QDialog::finished, dialog, [picture, editor, dialog](int) {
        const QVector<QPointF>& points = editor->GetPoints();
        picture->SetMaskPoints(std::vector<QPointF>(points.begin(), points.end()));
        dialog->deleteLater();
    });
    SegmentationDialogs::Get().Exec(dialog);
}

} // namespace Components
} // namespace Vreo
