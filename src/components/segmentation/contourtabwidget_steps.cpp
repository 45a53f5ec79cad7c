// The segmentation tab: the wizard steps, the contour actions, the model
// commands of its buttons and the tab's visibility.
#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/dialogs/tipdialog.h"
#include "components/segmentation/analysesemiprodialog.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/segmentation/historycommandcontourtabwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "utils/log.h"

#include <QLabel>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Components {

using Geometry::GeometryObjectTypes;
using History::HistoryManager;
using History::HistorySet;

namespace {

// Marks contourTooth and axisTooth as unset; visibilityChangedSlot compares against it so that its
// tooth-selection tips appear just while no tooth is chosen.
constexpr int32_t kNoTooth = Geometry::GeometryParameters::kNoToothSelected;

// Splits the jaws by tooth key: 0 to 15 is upper, 16 and above is lower, so a contour under key 15
// counts for the upper jaw and one under 16 for the lower. A contour counts as soon as it has
// points, whether or not it has been closed.
bool HasContours(const Geometry::Geometry& model, bool upper)
{
    for (const auto& entry : model.toothContours) {
        // A removed contour keeps its entry without points: it counts for none.
        if (entry.second != nullptr && !entry.second->points.empty() && (upper ? entry.first <= 15 : entry.first >= 16))
            return true;
    }
    return false;
}

// Whether the model holds the jaw's scan.
bool HasJaw(const Geometry::Geometry& model, bool upper)
{
    return std::any_of(model.objects.begin(), model.objects.end(), [upper](const Geometry::GeometryObject* o) {
        return o != nullptr && (upper ? GeometryObjectTypes::IsMaxillaModel(o->GetTypeCode())
                                      : GeometryObjectTypes::IsMandibleModel(o->GetTypeCode()));
    });
}

// A jaw that is not there beside one that is: its pick page is passed over.
bool IsJawMissing(const Geometry::Geometry& model, bool upper)
{
    // Both scans present and both absent give false for either jaw, so at most one jaw can be
    // missing. With just a mandible loaded, the call for the upper jaw gives true and the one for
    // the lower jaw false.
    return !HasJaw(model, upper) && HasJaw(model, !upper);
}

} // namespace

// ---- The neighbour points undo record ----

HistoryCommandContourTabWidget::HistoryCommandContourTabWidget(HistorySet* owner, int mode, ContourTabWidget* tab,
                                                               Studies::Study* study, const int* value)
    : HistoryCommand(owner), m_mode(mode), m_tab(tab), m_study(study)
{
    // The value is copied, so the caller may change its variable right after constructing the
    // record. valueChangedSpinBoxSlot relies on this: it passes the address of neighbourPoints and
    // then overwrites it.
    if (value != nullptr)
        m_value = *value;
    else if (tab != nullptr)
        m_value = tab->NeighbourPoints();
}

// Exchanges the stored count with the tab's, so the same code serves undo and redo. With 6 in the
// tab and 4 stored, the first call leaves 4 in the tab and 6 stored, and the next call reverses
// that. A mode other than 0 makes the record do nothing.
void HistoryCommandContourTabWidget::Swap()
{
    if (m_mode != 0 || m_tab == nullptr)
        return;
    const int live = m_tab->NeighbourPoints();
    m_tab->NeighbourPoints() = m_value;
    m_value = live;
    // The study kept in the record gets the count in its current model directly; the call below
    // writes to the tab's CurrentModel() and updates the spin box.
    if (m_study != nullptr) {
        if (Geometry::Geometry* model = m_study->GetCurrentGeometry())
            model->dragTargets.contourNeighbours = static_cast<uint32_t>(m_tab->NeighbourPoints());
    }
    m_tab->SetNeighbourPointsCount(m_tab->NeighbourPoints());
}

// Separate from Swap, so the components are refreshed when the exchange is complete and they read
// the final count.
void HistoryCommandContourTabWidget::After()
{
    if (m_mode == 0 && m_tab != nullptr && m_study != nullptr)
        m_study->UpdateComponents();
}

// ---- Helpers ----

void ContourTabWidget::FinishStep(HistorySet* set)
{
    // The set arrives as a released pointer and is handed on to the history, so callers must not
    // touch it afterwards. It is added before the refresh, so the components already see the new
    // undo step.
    HistoryManager::Instance().AddSet(set);
    if (study != nullptr) {
        study->UpdateComponents();
        study->GeometryRepaint();
    }
}

int ContourTabWidget::GetNeighbourPointsCount() const { return NeighbourPointsSpinBox->value(); }

void ContourTabWidget::SetNeighbourPointsCount(int count)
{
    // Setting the spin box can fire its change signal. While updating is nonzero
    // valueChangedSpinBoxSlot returns at once, so no second undo record arises. The former value
    // is put back at the end instead of 0, so a call made inside another update leaves the outer
    // guard in place.
    const char was = updating;
    updating = 1;
    NeighbourPointsSpinBox->setValue(count);
    // Reads the box again instead of using count, because the box limits a value to its own range.
    // The lower bound of 0 matters for the unsigned cast: -1 would turn into 4294967295.
    if (Geometry::Geometry* model = CurrentModel())
        model->dragTargets.contourNeighbours = static_cast<uint32_t>(std::max(0, NeighbourPointsSpinBox->value()));
    updating = was;
}

// Builds the dialog on first use and returns the same one from then on; the tab is its Qt parent
// and deletes it. Callers set the label, range and value for each run and hide the dialog
// themselves.
QProgressDialog* ContourTabWidget::GetProgressDialog()
{
    if (progressDialog == nullptr) {
        progressDialog = new QProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowStaysOnTopHint);
        progressDialog->setModal(true);
        progressDialog->setWindowModality(Qt::ApplicationModal);
        progressDialog->setCancelButton(nullptr);
        // With both switched off, reaching the maximum neither closes nor rewinds the dialog,
        // which is why NextStep hides it explicitly after setting 100.
        progressDialog->setAutoClose(false);
        progressDialog->setAutoReset(false);
        progressDialog->setFixedSize(progressDialog->size());
        // Stops Qt from showing the idle dialog by itself once its minimum duration has passed. As
        // auto close is off, reset() does not hide it, so hide() follows.
        progressDialog->reset();
        progressDialog->hide();
    }
    return progressDialog;
}

void ContourTabWidget::ShowTip(const QString& text, QWidget* anchor)
{
    // The user's tip setting is checked here, so callers need not test it. It also means the check
    // box set below agrees with the setting whenever the tip appears.
    if (text.isEmpty() || !ApplicationSettings::Settings::GetInstance()->ShowTips)
        return;
    TipWindow->SetShowTipsChecked(true);
    TipWindow->SetText(text);
    TipWindow->MoveNextTo(anchor);
    TipWindow->show();
}

void ContourTabWidget::ShowConeTip()
{
    if (visibilitySuppressed != 0 || study == nullptr || study->IsComparison())
        return;
    Geometry::Geometry* model = SetupModel();
    if (model != nullptr && model->GetSegmentationState() == 4)
        ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen add the cones."),
                SelectToothLabel);
}

// ---- The method question ----

void ContourTabWidget::AskSegmentationMethod(Studies::Study* asked, HistorySet* set)
{
    // methodAsked is a latch that keeps the question from returning each time the tab is shown.
    // Code that wants it asked again, as NextStep at step 0, the step back from 3 and Cancel do,
    // has to clear it first.
    if (methodAsked != 0 || asked == nullptr)
        return;
    // The question is about the set-up model the study has: asking makes none
    // (a study opened while the tab is shown keeps the models its load made).
    Geometry::Geometry* model = ShownSetupModel(asked);
    if (model == nullptr || !model->studyFields.setupModel) {
        methodAsked = 1;
        return;
    }
    // A set-up model made just now (a scan's first Next) is the one the views
    // show and the picks land on while the tab is shown: it shows the tab's
    // contours and takes its picks at once, as the tab's switch would.
    if (m_tabVisible && asked->GetCurrentGeometry() != model) {
        model->SetSegmentationTabShown(true);
        model->ShowSegmentation(true);
        asked->SelectSetupGeometry();
        if (views.buildGeometryMenu)
            views.buildGeometryMenu();
    }
    // Leaves the latch clear, unlike the other early exits: work is already under way, and the
    // question can still come up once the model is back at step 0.
    if (model->IsSegmented() || model->GetCurrentSegmentationStep() > 0)
        return;
    // Without a scanned jaw there is nothing to segment and nothing to ask.
    if (!HasJaw(*model, true) && !HasJaw(*model, false)) {
        methodAsked = 1;
        return;
    }
    // Runs before the dialog is built, since the dialog receives the segmentation state as it
    // stands after the analysis.
    model->AnalyseModel();
    model->KeepObjectsAside();
    auto* dialog = new AnalyseSemiProDialog(model->GetSegmentationState(), mainWindow != nullptr ? mainWindow : this);
    SegmentationDialogs::Get().Exec(dialog);
    const int choice = dialog->GetChoice();
    // A caller's set collects the changes and stays the caller's to add to the history, so the
    // choice joins that caller's undo step. Without one, a local set is made here and added at the
    // end.
    std::unique_ptr<HistorySet> own;
    if (set == nullptr) {
        own = std::make_unique<HistorySet>();
        set = own.get();
    }
    if (choice == AnalyseSemiProDialog::kAutomatic) {
        model->SetSegmentationMethod(0, nullptr);
        if (!model->Recontour(set, true))
            SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("Error"),
                                               tr("Teeth segmentation failed!"));
    } else if (choice == AnalyseSemiProDialog::kManual) {
        model->SetSegmentationMethod(1, nullptr);
        // Contours are searched for in state 1 alone; in other states the manual path goes
        // straight to the pick page. That page is 1, or 2 when just the lower jaw was scanned.
        if (model->GetSegmentationState() == 1)
            model->SearchContours(set);
        model->SetCurrentSegmentationStep(IsJawMissing(*model, true) ? 2 : 1, set);
        asked->UpdateComponents();
        asked->GeometryRepaint();
    } else {
        // Any other answer keeps the wizard at step 0, from where Next asks again.
        model->SetCurrentSegmentationStep(0, set);
    }
    delete dialog;
    if (own != nullptr)
        HistoryManager::Instance().AddSet(own.release());
    methodAsked = 1;
}

// ---- The wizard ----

void ContourTabWidget::SayContoursNotClosed(const std::wstring& flat, const std::wstring& unclosed)
{
    // Which contours were not closed and why: none is left to vanish.
    QStringList texts;
    if (!flat.empty())
        texts << tr("The picked points enclose no area. Please pick them round the crown on: ") +
                     QString::fromStdWString(flat);
    // The second text is also used when both lists are empty, so the message box never opens
    // without text.
    if (!unclosed.empty() || texts.isEmpty())
        texts << tr("Please check contours on: ") + QString::fromStdWString(unclosed);
    SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"), texts.join('\n'));
}

// True means the caller may go on, either because nothing was open or because everything could be
// closed. On false the user has already been told which teeth failed, and the caller just has to
// return.
bool ContourTabWidget::CloseOpenContours(Geometry::Geometry& model, HistorySet* set)
{
    // Picks made on a check page (a contour removed and picked again) are
    // closed before the check is taken, which drops every open contour.
    const bool open = std::any_of(model.toothContours.begin(), model.toothContours.end(), [](const auto& entry) {
        // Open means picked but not yet closed: the contour has points and created is not set. A
        // removed contour has no points and so does not hold up the step.
        return entry.second != nullptr && !entry.second->created && !entry.second->points.empty();
    });
    if (!open)
        return true;
    std::wstring flat, unclosed;
    if (model.CloseContours(set, flat, &unclosed))
        return true;
    // The page stays with the picks as they were.
    SayContoursNotClosed(flat, unclosed);
    return false;
}

// Steps 1 and 2 pick the upper and lower contours, 3 and 4 check them, 5 and 6 set the cones, and
// 7 finishes. A jaw without contours loses its later pages: upper contours alone go 2, 3, 5 and
// then segment, lower ones alone go 2, 4, 6.
void ContourTabWidget::NextStep()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    // Everything a step changes is gathered here to form one undo step. An early return drops the
    // set, so a refused step adds nothing to the history.
    auto set = std::make_unique<HistorySet>();
    const bool upper = HasContours(*model, true);
    const bool lower = HasContours(*model, false);
    // Stays -1 for steps 0 and 7, where the step is set inside the case itself; the set is still
    // added at the end.
    int next = -1;
    switch (model->GetCurrentSegmentationStep()) {
    case 0:
        // Without clearing the latch, Next would do nothing after the question had been dismissed
        // once.
        methodAsked = 0;
        AskSegmentationMethod(study, set.get());
        break;
    case 1:
        if (!IsJawMissing(*model, false)) {
            next = 2;
            break;
        }
        // No lower jaw: its page is passed over.
        [[fallthrough]];
    case 2:
        if (!upper && !lower) {
            SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("No contours"),
                                               tr("Please define at least one contour"));
            return;
        }
        if (std::wstring flat, unclosed; !model->ContourAllTeeth(set.get(), flat, &unclosed)) {
            // The page stays with the picks as they were.
            SayContoursNotClosed(flat, unclosed);
            return;
        }
        next = upper ? 3 : 4;
        break;
    case 3:
        // Contours are accepted once, on the last check page. With lower contours that is page 4,
        // so page 3 just moves on; without them page 4 is skipped and the acceptance has to happen
        // here.
        if (!lower) {
            if (!CloseOpenContours(*model, set.get()))
                return;
            Geometry::AcceptToothContours(*model, set.get());
            model->RebuildContourOrder();
        }
        next = lower ? 4 : 5;
        break;
    case 4:
        if (!CloseOpenContours(*model, set.get()))
            return;
        Geometry::AcceptToothContours(*model, set.get());
        model->RebuildContourOrder();
        next = upper ? 5 : 6;
        break;
    case 5:
        if (lower) {
            next = 6;
            break;
        }
        // No lower page: the segmentation runs now.
        [[fallthrough]];
    case 6: {
        // FinishSegmentation is given no set, so the empty one is dropped and the undo count shows
        // whether the model added history of its own.
        set.reset();
        std::wstring failed;
        HistoryManager& history = HistoryManager::Instance();
        const size_t steps = history.GetUndoCount();
        if (!model->FinishSegmentation(failed, nullptr)) {
            // The page stays: the model's step back to the failed tooth is taken back.
            if (history.GetUndoCount() > steps) {
                history.Undo();
                history.ClearRedo();
            }
            SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("Teeth segmentation failed!"),
                                               tr("Please check contours on: ") + QString::fromStdWString(failed));
        } else if (!failed.empty()) {
            // The cones left these teeth open: the segmentation is taken back
            // and the page stays, for their cones to be set again (or their
            // contours removed).
            Log("ContourTabWidget: teeth left open by the cones: %ls", failed.c_str());
            if (history.GetUndoCount() > steps) {
                history.Undo();
                history.ClearRedo();
            }
            SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"),
                                               tr("Please check cones on: ") + QString::fromStdWString(failed));
        }
        return;
    }
    case 7: {
        // The step, the tooth pairs and the pivot change below share one set. The tooth meshes are
        // rebuilt before the setup distances are calculated.
        model->SetCurrentSegmentationStep(8, set.get());
        model->InitNeighbourTeethPairs(set.get());
        model->ValidateObjects();
        for (Geometry::GeometryObject* object : model->objects) {
            if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
                object->RebuildMesh();
        }
        QProgressDialog* progress = GetProgressDialog();
        progress->setLabelText(tr("Calculating setup distances"));
        progress->setRange(0, 100);
        progress->setValue(0);
        progress->show();
        if (study != nullptr)
            study->CalculateSetupDistances(progress);
        progress->setValue(100);
        progress->hide();
        // Finish is one undo step.
        model->UseSecondPivotPoint(true, set.get());
        break;
    }
    // Reached at step 8, among others: there is no further page, and the unused set is dropped
    // without leaving an empty undo step.
    default:
        return;
    }
    if (next >= 0)
        model->SetCurrentSegmentationStep(next, set.get());
    FinishStep(set.release());
}

void ContourTabWidget::PreviousClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    const int step = model->GetCurrentSegmentationStep();
    // Step 0 has no page before it, and from step 8 on this button does not lead back.
    if (step <= 0 || step >= 8)
        return;
    auto set = std::make_unique<HistorySet>();
    const bool upper = HasContours(*model, true);
    const bool lower = HasContours(*model, false);
    // For both values -1 means leave as it is. Zero is a real target, as step 1 goes back to 0, so
    // the tests below use >= 0.
    int previous = -1;
    int state = -1;
    switch (step) {
    case 1:
        previous = 0;
        break;
    case 2:
        previous = IsJawMissing(*model, true) ? 0 : 1;
        break;
    case 3:
        if (model->GetSegmentationOption()) {
            model->RestoreContoursFromBackup(set.get());
            previous = lower ? 2 : 1;
            state = 2;
        } else {
            // This path starts over as Cancel does. previous stays -1 because the step is then up
            // to AskSegmentationMethod, and the reset and the new choice share one undo step.
            model->ResetSegmentation(set.get());
            methodAsked = 0;
            AskSegmentationMethod(study, set.get());
        }
        break;
    case 4:
        // Without upper contours page 4 is the first check page, so going back leads to picking
        // and needs the contours from the backup. With upper contours it leads to page 3, still a
        // check page, and they stay as they are.
        if (!upper)
            model->RestoreContoursFromBackup(set.get());
        previous = upper ? 3 : 2;
        state = 2;
        break;
    case 5:
        previous = lower ? 4 : 3;
        state = 2;
        break;
    case 6:
        model->RestoreContoursFromSnapshot(set.get());
        previous = upper ? 5 : 4;
        break;
    case 7:
        model->RestoreSegmentationSnapshot(set.get());
        // With no lower contours page 6 does not exist and the way back ends on page 5, so the
        // contour snapshot that step 6 would restore on its way to 5 is restored here as well.
        if (!lower)
            model->RestoreContoursFromSnapshot(set.get());
        previous = lower ? 6 : 5;
        state = 3;
        break;
    default:
        break;
    }
    if (previous >= 0)
        model->SetCurrentSegmentationStep(previous, set.get());
    if (state >= 0)
        model->SetSegmentationState(state, set.get());
    HistoryManager::Instance().AddSet(set.release());
    RefreshSegmentationPages(study);
    if (study != nullptr) {
        study->UpdateComponents();
        study->GeometryRepaint();
    }
}

void ContourTabWidget::CancelClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    model->ResetSegmentation(set.get());
    // Must come before the question, which returns at once while the latch is set.
    methodAsked = 0;
    AskSegmentationMethod(study, set.get());
    HistoryManager::Instance().AddSet(set.release());
    study->GeometryRepaint();
    study->UpdateComponents();
}

// ---- Contour buttons ----

void ContourTabWidget::CreateContourButtonClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    // States below 3 still take new contours; from 3 on they count as accepted and the button just
    // says so.
    if (model->GetSegmentationState() < 3) {
        if (!model->CreateToothContour())
            SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("Error"),
                                               tr("Please pick more points.\nContour creation failed! "));
    } else {
        SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"), tr("All contours are accepted!"));
    }
}

void ContourTabWidget::RemoveContourButtonClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    model->ClearContourOfContourTooth();
    ToothPicture->show();
}

void ContourTabWidget::AcceptAllContoursButtonClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    if (model->GetSegmentationState() >= 3) {
        SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"), tr("All contours are ready!"));
        return;
    }
    // Goes through the teeth that have an edit field and needs one closed contour. Picked points
    // alone are not enough, because created must be set.
    const bool found = std::any_of(ToothEdits.begin(), ToothEdits.end(), [model](MeasurementEdit* edit) {
        const Contours::ToothContour* contour = model->GetContourOfTooth(edit->GetNumber());
        return contour != nullptr && contour->created;
    });
    if (!found) {
        SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"), tr("Create at least 1 contour"));
        return;
    }
    ResetToothButtons(true);
    const QMessageBox::StandardButton answer = SegmentationDialogs::Get().Message(
        this, QMessageBox::Warning, tr("Warning"),
        tr("Defining other contours will not be possible when you accept existing contours!"),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok)
        model->RebuildContourOrder();
}

void ContourTabWidget::FindContoursButtonClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    QString text;
    // The button answers with a message chosen by state; a state without a case here, such as 1 or
    // 2, gives none.
    switch (model->GetSegmentationState()) {
    case 0:
        text = tr("Finding contours is not possible for this model.\nTry using the manual mode.\n");
        break;
    case 3:
        text = tr("Finding contours is ready!");
        break;
    case 4:
    case 5:
        text = tr("Teeth segmentation is ready!");
        break;
    default:
        return;
    }
    SegmentationDialogs::Get().Message(this, QMessageBox::Warning, tr("Warning"), text);
}

void ContourTabWidget::EditFocusInSlot(MeasurementEdit* pEdit)
{
    if (pEdit == nullptr)
        return;
    TipWindow->hide();
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    const int32_t tooth = pEdit->GetNumber();
    model->SetFocusedTooth(tooth);
    model->SetActiveTool(3);
    const int32_t state = model->GetSegmentationState();
    // The state decides what focusing a tooth field selects: the tooth axis in states 3 and 4, the
    // contour in 0 and 2. The contour order is rebuilt before the selection in both cases.
    if (state == 3 || state == 4) {
        model->RebuildContourOrder();
        model->SelectAxisTooth(tooth, set.get());
    } else if (state == 0 || state == 2) {
        model->RebuildContourOrder();
        model->SelectContourTooth(tooth, set.get());
    }
    // Runs in every state, so in 0 and 2 the tooth is selected for its contour and its axis, and
    // in the remaining states, such as 1 and 5, for its axis alone.
    model->SelectAxisTooth(tooth, set.get());
    HistoryManager::Instance().AddSet(set.release());
    Update(study);
    study->GeometryRepaint();
}

// ---- Values ----

void ContourTabWidget::valueChangedSpinBoxSlot(int _n, bool bAddHistory)
{
    if (updating != 0 || study == nullptr)
        return;
    // Limits the count to 0 through 10: 14 becomes 10 and -2 becomes 0. The next call writes the
    // limited value back to the box, with the updating guard keeping this slot from running again.
    const int value = std::min(std::max(_n, 0), 10);
    SetNeighbourPointsCount(value);
    if (Geometry::Geometry* model = SetupModel())
        model->dragTargets.contourNeighbours = static_cast<uint32_t>(value);
    if (bAddHistory) {
        // The record has to be made before neighbourPoints is overwritten below, since it takes
        // the old value from there. Going from 4 to 6 stores 4, and undoing puts 4 back while the
        // record keeps 6 for redo.
        HistoryManager::Instance().AddCommand(
            new HistoryCommandContourTabWidget(nullptr, 0, this, study, &neighbourPoints));
        study->UpdateComponents();
    }
    neighbourPoints = value;
}

void ContourTabWidget::valueChangedConeSpinBoxSlot(int _n, bool bAddHistory)
{
    if (updating != 0)
        return;
    if (Geometry::Geometry* model = SetupModel())
        model->SetConeSize(_n, bAddHistory);
}

void ContourTabWidget::valueChangedConeRotationSlot(int _n, bool)
{
    Geometry::Geometry* model = SetupModel();
    if (model == nullptr)
        return;
    // Acts on the tooth whose axis is selected. If that tooth has no contour nothing is rotated,
    // though the view is still refreshed.
    if (Contours::ToothContour* contour = model->GetContourOfTooth(model->parameters.axisTooth))
        contour->SetConeRotation(_n);
    study->GeometryRepaint();
    study->UpdateComponents();
}

void ContourTabWidget::ThreadError(QString error)
{
    GetProgressDialog()->reset();
    SegmentationDialogs::Get().Message(this, QMessageBox::Critical, tr("Error"), error);
}

void ContourTabWidget::ThreadFinished()
{
    if (study == nullptr)
        return;
    study->UpdateComponents();
    study->GeometryRepaint();
}

// ---- Commands of the point and layout buttons ----

void ContourTabWidget::AddPointToContourButtonClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        Geometry::StartAddingContourPoints(*model);
}

void ContourTabWidget::RemovePointFromContourClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        Geometry::StartRemovingContourPoints(*model);
}

void ContourTabWidget::CanceLastActionClickedSlot()
{
    Geometry::Geometry* model = SetupModel();
    // Just these two interaction modes are ended; any other mode in progress is left running.
    if (model != nullptr && (model->parameters.interactionMode == 19 || model->parameters.interactionMode == 20))
        Geometry::ClearInteractionMode(*model);
}

void ContourTabWidget::PreviousRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* model = SetupModel())
        Geometry::GoToPreviousRequiredStep(*model);
}

void ContourTabWidget::AddIntermediateMatrix()
{
    // Uses CurrentModel(), whereas the point buttons above work on SetupModel().
    if (Geometry::Geometry* model = CurrentModel())
        Geometry::AddNewIntermediateMatrix(*model);
}

// ---- Visibility ----

bool ContourTabWidget::HideFromStudy(Studies::Study* hidden, const ContourTabState& state,
                                     const ContourTabViews& views)
{
    // The result tells whether the study had a set-up model whose views were handled;
    // visibilityChangedSlot hides the tip only then. Picking and drawing are stopped before that
    // is known, so they end for a study without one too.
    if (hidden == nullptr)
        return false;
    // The models stop the contour picking and drawing; a set-up stage on the
    // slider takes them back to the initial positions.
    hidden->ShowSegmentation(false, state.setupStage > 0);
    Geometry::Geometry* model = ShownSetupModel(hidden);
    if (model == nullptr || !model->studyFields.setupModel)
        return false;
    const Geometry::GeometryParameters::PicturePlane& plane = model->parameters.segmentationPicturePlane;
    // With no callback to ask, the view is taken as perspective, so no switch is attempted.
    const bool perspective = views.isPerspective ? views.isPerspective() : true;
    // At most one view change is made. Picture index 2 in a non-perspective view brings
    // perspective back; index -1 with a tilted plane resets the views instead.
    if (plane.pictureIndex >= 0 && !perspective) {
        if (views.setPerspectiveView)
            views.setPerspectiveView(true, nullptr);
    } else if (plane.tilt && views.resetViews) {
        views.resetViews(nullptr);
    }
    return true;
}

void ContourTabWidget::visibilityChangedSlot(bool visible)
{
    // Stored before the study check, so it is right even while no study is set.
    // AskSegmentationMethod reads it to decide whether a new set-up model has to be shown at once.
    m_tabVisible = visible;
    if (study == nullptr)
        return;
    const bool windowViews = mainWindow != nullptr || views.setPerspectiveView;
    // Hiding ends here whenever there are window views. Further down, windowViews therefore
    // implies that the tab is being shown, and the later hide branch serves a tab without them.
    if (!visible && windowViews) {
        if (HideFromStudy(study, GetState(), views))
            TipWindow->hide();
        return;
    }
    // The models' contour picking, drawing and set-up stage follow the tab.
    study->ShowSegmentation(visible, SetupStepSlider->value() > 0);
    // Showing or hiding the tab makes no model: only an existing set-up model takes part.
    Geometry::Geometry* model = ShownSetupModel(study);
    if (model == nullptr || !model->studyFields.setupModel)
        return;
    if (windowViews) {
        const int picture = model->parameters.segmentationPicturePlane.pictureIndex;
        const bool perspective = views.isPerspective ? views.isPerspective() : true;
        // The reverse of hiding. Without a picture the view goes to perspective and a tilted plane
        // is reset; with one the view leaves perspective.
        if (picture < 0) {
            if (!perspective && views.setPerspectiveViewWithoutViewReset)
                views.setPerspectiveViewWithoutViewReset(true, nullptr);
            if (model->parameters.segmentationPicturePlane.tilt && views.resetViews)
                views.resetViews(nullptr);
        } else if (perspective && views.setPerspectiveView) {
            views.setPerspectiveView(false, nullptr);
        }
    }
    if (visible) {
        model->HighlightCollisionsOfObject(model->GetSelectedGeometryObject());
        model->UpdateSelectedToothCollisions();
        if (const Geometry::GeometryGroup* group = model->GetSelectedGeometryGroup())
            model->HighlightCollisionsOfGroup(group->GetId());
    }
    // A suppressed tab or a comparison study still gets the view and collision updates above, but
    // no question, tip or menu change.
    if (visibilitySuppressed != 0 || study->IsComparison())
        return;
    model->SetContourTabVisible(visible);
    if (!visible) {
        TipWindow->hide();
        return;
    }
    study->SelectSetupGeometry();
    if (views.buildGeometryMenu)
        views.buildGeometryMenu();
    AskSegmentationMethod(study, nullptr);
    // Read after the question, because the answer may have started a segmentation or a contour
    // search and the tip has to suit the result.
    const int32_t state = model->GetSegmentationState();
    if ((state == 0 || state == 1) && model->parameters.contourTooth == kNoTooth) {
        ShowTip(tr("To start defining contours please select tooth on a contour tab."), SelectToothLabel);
    } else if ((state == 3 || state == 4) && model->parameters.axisTooth == kNoTooth) {
        ShowTip(tr("To change tooth axis please select tooth on a contour tab.\nThen clip teeth."), SelectToothLabel);
    } else if (model->IsSegmented()) {
        model->SetSegmentationTabShown(true);
        study->GeometryRepaint();
    }
}

} // namespace Components
} // namespace Vreo
