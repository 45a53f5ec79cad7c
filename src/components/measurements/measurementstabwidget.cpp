/*
 * Shows the measurements, planes, macros and guides of a study's current geometry on three tool
 * box pages and turns clicks into calls on that geometry. Update carries the data from the model
 * into the lists and sets which actions are enabled and checked. The list signals carry visibility
 * and selection the other way, and m_updating keeps rows set by a refresh from coming back as the
 * user's choice. The command slots change the model and leave the rows alone, so a new name or a
 * removed object appears with the next Update. Model() is asked anew on each use and may return
 * null.
 */
#include "components/measurements/measurementstabwidget.h"

#include "applicationsettings/settings.h"
#include "components/measurements/macroprogramitemdialog.h"
#include "components/measurements/planetoplanemeasurementwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planemeasurements.h"
#include "geometry/measurements/pointlistmeasurement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

#include <memory>

namespace Vreo {
namespace Components {

namespace {

// Joins the layout resource folder and the name as they stand, with no separator put in between.
// The name is read as Latin-1.
QString Resource(const char* name)
{
    return QString::fromStdWString(ApplicationSettings::Settings::GetInstance()->GetLayoutResourceFolder(L"")) +
           QString::fromLatin1(name);
}

// The icon size is read once, when the bar is made, so a later change of the setting does not
// reach a bar that already exists.
QToolBar* MakeToolBar(QWidget* parent)
{
    auto* bar = new QToolBar(parent);
    const int edge = ApplicationSettings::Settings::GetToolbarIconSize();
    bar->setIconSize(QSize(edge, edge));
    return bar;
}

// The custom menu policy makes the list emit customContextMenuRequested, which the constructor
// connects to the menu slots. Without it no such signal would come. A bounded list also starts
// disabled and stays so until Update finds a geometry.
ListWidget* MakeList(QWidget* parent, bool bounded)
{
    auto* list = new ListWidget(parent);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    if (bounded) {
        list->setMaximumHeight(5000);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        list->setEnabled(false);
    }
    return list;
}

// Passing the page to the layout's constructor installs the layout on it, so widgets added later
// become children of the page.
QVBoxLayout* PageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(TabVisibility::LayoutMargins());
    layout->setSpacing(TabVisibility::LayoutSpacing());
    return layout;
}

} // namespace

// The order of the steps matters. The actions come first because the tool bars take them, then the
// pages, then the connections, and RetranslateUi comes last because it writes to the actions and
// to the three tool box pages, which must exist by then.
MeasurementsTabWidget::MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setObjectName(QStringLiteral("Measurements"));
    HorizontalPlaneAction = MakeAction(SLOT(HorizontalPlaneButtonClickedSlot()), true, "toolbar/horizontalplane.png");
    SagittalPlaneAction = MakeAction(SLOT(SagittalPlaneButtonClickedSlot()), true, "toolbar/sagittalplane.png");
    FrontalPlaneAction = MakeAction(SLOT(FrontalPlaneButtonClickedSlot()), true, "toolbar/frontalplane.png");
    // No icon is given here: LoadIcons sets it for this action and nine others.
    SectionByPlaneAction = MakeAction(SLOT(SectionByPlaneClickedSlot()), false);
    InverseSectionAction = MakeAction(SLOT(InverseSectionClickedSlot()), false);
    ResetSectionAction = MakeAction(SLOT(ResetSectionClickedSlot()), false);
    GridPlaneAction = MakeAction(SLOT(GridPlaneButtonClickedSlot()), false, "/toolbar/3planes.png");
    ShowBracketsAction = MakeAction(SLOT(ShowBracketsActionTriggered()), true, "toolbar/show_brackets.png");
    PointToPointMeasurementAction = MakeAction(SLOT(PointToPointMeasurementButtonClickedSlot()), true);
    SegmentMeasurementAction = MakeAction(SLOT(SegmentMeasurementButtonClickedSlot()), true);
    PointToPlaneMeasurementAction =
        MakeAction(SLOT(PointToPlaneMeasurementButtonClickedSlot()), true, "toolbar/pointtoplane.png");
    AngleMeasurementAction = MakeAction(SLOT(AngleMeasurementButtonButtonClickedSlot()), true);
    PlaneToPlaneMeasurementAction =
        MakeAction(SLOT(PlaneToPlaneMeasurementButtonClickedSlot()), false, "toolbar/planetoplane.png");
    OverbiteMeasurementAction = MakeAction(SLOT(OverbiteMeasurementButtonClickedSlot()), true);
    OverjetMeasurementAction = MakeAction(SLOT(OverjetMeasurementButtonClickedSlot()), true);
    ReferencePointMeasurementAction = MakeAction(SLOT(ReferencePointMeasurementButtonClickedSlot()), true);
    SegmentAreaMeasurementAction = MakeAction(SLOT(SegmentAreaMeasurementButtonClickedSlot()), true);
    AddGuideAction = MakeAction(SLOT(AddGuideClickedSlot()), true, "toolbar/addguide.png");
    // From here to the removal of visible guides, the actions appear in context menus and in no
    // tool bar. Whether they are on offer is therefore decided by the menu methods when a menu
    // opens, and not by Update.
    ChangeMeasurementNameAction = MakeAction(SLOT(ChangeMeasurementNameActionTriggered()), false);
    RemoveMeasurementAction = MakeAction(SLOT(RemoveMeasurementActionTriggered()), false);
    ContinueSelectionAction = MakeAction(SLOT(ContinueSelectionSegmentMeasurementActionTriggered()), false);
    FinishSelectionAction = MakeAction(SLOT(FinishSelectionSegmentMeasurementActionTriggered()), false);
    ShowMeasurementSectionAction = MakeAction(SLOT(ShowMeasurementSectionActionTriggered()), false);
    RemoveVisibleMeasurementsAction = MakeAction(SLOT(RemoveVisibleMeasurementActionTriggered()), false);
    ChangePlaneNameAction = MakeAction(SLOT(ChangePlaneNameActionTriggered()), false);
    RemovePlaneAction = MakeAction(SLOT(RemovePlaneActionTriggered()), false);
    RemoveVisiblePlanesAction = MakeAction(SLOT(RemoveVisiblePlanesActionTriggered()), false);
    ChangeGuideNameAction = MakeAction(SLOT(ChangeGuideNameActionTriggered()), false);
    RemoveGuideAction = MakeAction(SLOT(RemoveGuideActionTriggered()), false);
    RemoveVisibleGuidesAction = MakeAction(SLOT(RemoveVisibleGuidesActionTriggered()), false);
    AddMacroProgramAction = MakeAction(SLOT(AddMacroProgramActionTriggered()), false, "toolbar/addmacro.png");
    ImportMacroProgramAction = MakeAction(SLOT(ImportMacroProgramActionTriggered()), false, "toolbar/importmacro.png");
    AddMacroProgramItemAction =
        MakeAction(SLOT(AddMacroProgramItemActionTriggered()), false, "toolbar/addmacroitem.png");
    ChangeMacroProgramNameAction = MakeAction(SLOT(ChangeMacroProgramNameActionTriggered()), false);
    RemoveMacroProgramAction = MakeAction(SLOT(RemoveMacroProgramActionTriggered()), false);
    ExportMacroProgramAction = MakeAction(SLOT(ExportMacroProgramActionTriggered()), false);
    DoMacroProgramItemAction = MakeAction(SLOT(DoMacroProgramItemActionTriggered()), false);
    UpdateMacroProgramItemNameAndTypeAction =
        MakeAction(SLOT(UpdateMacroProgramItemNameAndTypeActionTriggered()), false);
    UpdateMacroProgramItemPositionAction = MakeAction(SLOT(UpdateMacroProgramItemPositionActionTriggered()), false);
    ClearMacroProgramItemMeasurementPointsAction =
        MakeAction(SLOT(ClearMacroProgramItemMeasurementPointsActionTriggered()), false);
    RemoveMacroProgramItemAction = MakeAction(SLOT(RemoveMacroProgramItemActionTriggered()), false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(LayoutSpacing());
    m_toolBox = new QToolBox(this);
    layout->addWidget(m_toolBox, 5000);
    setMinimumSize(150, 100);

    auto* measuring = new QWidget(m_toolBox);
    QVBoxLayout* page = PageLayout(measuring);
    // The bar is made with the tab as parent, but adding it to the page's layout below moves it to
    // the page, so it shows and hides with that page.
    m_planesToolBar = MakeToolBar(this);
    m_planesToolBar->addActions({HorizontalPlaneAction, SagittalPlaneAction, FrontalPlaneAction, SectionByPlaneAction,
                                 InverseSectionAction, ResetSectionAction, GridPlaneAction, ShowBracketsAction});
    m_planesList = MakeList(measuring, true);
    m_measurementsToolBar = MakeToolBar(this);
    m_measurementsToolBar->addActions({PointToPointMeasurementAction, SegmentMeasurementAction,
                                       PointToPlaneMeasurementAction, AngleMeasurementAction,
                                       PlaneToPlaneMeasurementAction, OverbiteMeasurementAction,
                                       OverjetMeasurementAction});
    m_measurementsList = MakeList(measuring, true);
    page->addWidget(m_planesToolBar, 0);
    // Equal weights let the two lists share the spare height evenly, while the tool bars with
    // weight 0 keep to the height they need.
    page->addWidget(m_planesList, 5000);
    page->addWidget(m_measurementsToolBar, 0);
    page->addWidget(m_measurementsList, 5000);
    // The order of the three addItem calls fixes the page numbers: 0 for measurements and planes,
    // 1 for macros, 2 for guides. RetranslateUi, MeasurementsWidgetCurrentChanged and
    // PassDisplayFlags rely on these numbers. The title stays empty until RetranslateUi sets it.
    m_toolBox->addItem(measuring, QString());

    m_macroPage = new QWidget(m_toolBox);
    QVBoxLayout* macroLayout = PageLayout(m_macroPage);
    m_macroProgramsToolBar = MakeToolBar(this);
    m_macroProgramsToolBar->addActions({AddMacroProgramAction, ImportMacroProgramAction});
    m_macroProgramsList = MakeList(m_macroPage, false);
    m_macroItemsToolBar = MakeToolBar(this);
    m_macroItemsToolBar->addAction(AddMacroProgramItemAction);
    m_macroItemsList = MakeList(m_macroPage, false);
    macroLayout->addWidget(m_macroProgramsToolBar, 0);
    // The weights 150 and 5000 leave nearly all the spare height to the macro items: 150 of 5150
    // is about 3 percent, though the list does not shrink below its minimum size.
    macroLayout->addWidget(m_macroProgramsList, 150);
    macroLayout->addWidget(m_macroItemsToolBar, 0);
    macroLayout->addWidget(m_macroItemsList, 5000);
    m_toolBox->addItem(m_macroPage, QString());

    auto* guides = new QWidget(m_toolBox);
    QVBoxLayout* guidesLayout = PageLayout(guides);
    m_guidesToolBar = MakeToolBar(this);
    m_guidesToolBar->addAction(AddGuideAction);
    m_guidesList = MakeList(guides, false);
    guidesLayout->addWidget(m_guidesToolBar, 0);
    guidesLayout->addWidget(m_guidesList, 5000);
    m_toolBox->addItem(guides, QString());

    // Qt emits itemChanged and currentRowChanged for changes made by code as well as by the user.
    // The slots must therefore cope with the signals that a refresh sets off.
    connect(m_planesList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::PlanesItemChanged);
    connect(m_planesList, &QListWidget::currentRowChanged, this, &MeasurementsTabWidget::PlanesCurrentRowChanged);
    connect(m_planesList, &QListWidget::itemDoubleClicked, this, &MeasurementsTabWidget::PlanesItemDoubleClickedSlot);
    connect(m_planesList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::PlanesCustomContextMenuRequestedSlot);
    connect(m_measurementsList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::MeasurementsItemChanged);
    connect(m_measurementsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MeasurementsCurrentRowChanged);
    connect(m_measurementsList, &QListWidget::itemDoubleClicked, this,
            &MeasurementsTabWidget::MeasurementsItemDoubleClickedSlot);
    connect(m_measurementsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MeasurementsCustomContextMenuRequestedSlot);
    connect(m_guidesList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::GuidesItemChanged);
    connect(m_guidesList, &QListWidget::itemDoubleClicked, this, &MeasurementsTabWidget::GuidesItemDoubleClickedSlot);
    connect(m_guidesList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::GuidesCustomContextMenuRequestedSlot);
    // Both signals lead to SelectProgram: currentRowChanged stays silent when the row that is
    // already current is clicked, and itemClicked covers that case.
    connect(m_macroProgramsList, &QListWidget::itemClicked, this, &MeasurementsTabWidget::MacroProgramItemClicked);
    connect(m_macroProgramsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MacroProgramCurrentRowChanged);
    connect(m_macroProgramsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MacroProgramContextMenuRequestedSlot);
    connect(m_macroItemsList, &QListWidget::currentRowChanged, this,
            &MeasurementsTabWidget::MacroProgramItemCurrentRowChanged);
    connect(m_macroItemsList, &QWidget::customContextMenuRequested, this,
            &MeasurementsTabWidget::MacroProgramItemContextMenuRequestedSlot);
    connect(m_macroItemsList, &QListWidget::itemChanged, this, &MeasurementsTabWidget::MacroItemsListChanged);
    // Connected after the pages were added, because adding the first page already changes the
    // current index and would run the slot in the middle of construction.
    connect(m_toolBox, &QToolBox::currentChanged, this, &MeasurementsTabWidget::MeasurementsWidgetCurrentChanged);

    // The prompts are kept as function members, and the slots open them through these members
    // alone. The result tells whether the user confirmed. It is needed because an empty text may
    // come from a cancel as well as from a confirmed empty field.
    m_nameInput = [](QWidget* parent, const QString& current, QString& entered) {
        bool ok = false;
        entered = QInputDialog::getText(parent, tr("Change name"), tr("New name:"), QLineEdit::Normal, current, &ok);
        return ok;
    };
    m_textInput = [](QWidget* parent, const QString& title, const QString& label, const QString& text,
                     QString& entered) {
        bool ok = false;
        entered = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
        return ok;
    };
    // An empty path stands for a cancelled dialog, and both callers test for it. The start folder
    // is read from the settings at each call, so a changed folder takes effect at once.
    m_fileInput = [](QWidget* parent, const QString& caption, bool save) {
        const QString folder = QString::fromStdWString(ApplicationSettings::Settings::GetMacroFolder());
        const QString filter = QStringLiteral("XML (*.xml)");
        return save ? QFileDialog::getSaveFileName(parent, caption, folder, filter)
                    : QFileDialog::getOpenFileName(parent, caption, folder, filter);
    };
    // The dialog object belongs to the caller, who reads name and type from it after this returns
    // true.
    m_itemDialogRun = [](MacroProgramItemDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    // Starting values. The two shown flags hold only until PassDisplayFlags first works them out
    // from the page and the tab's visibility.
    m_updating = false;
    m_measurementsShown = true;
    m_macroShown = false;
    m_currentPage = 0;
    m_tabVisible = false;
    RetranslateUi();
}

// Makes an action owned by the tab and ties it to a slot. The text is left to RetranslateUi, so a
// new action needs a line there too. The slot comes as a SLOT() string that Qt looks up at run
// time: a misspelt name still compiles and shows up only as a warning and a dead action.
QAction* MeasurementsTabWidget::MakeAction(const char* slot, bool checkable, const char* icon)
{
    auto* action = new QAction(this);
    action->setCheckable(checkable);
    if (icon != nullptr)
        action->setIcon(CreateIcon(Resource(icon)));
    // The signal is triggered and not toggled: triggered comes from the user's click, while
    // setChecked does not emit it. Update can thus set the check marks without starting or
    // stopping a tool.
    connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

// Sets the icons of the ten actions that were made without one but have an image. The constructor
// does not call it, so until it runs these actions show without an icon.
void MeasurementsTabWidget::LoadIcons()
{
    const struct
    {
        QAction* action;
        const char* icon;
    } icons[] = {
        {SectionByPlaneAction, "toolbar/planesection.png"},
        {InverseSectionAction, "toolbar/planesectioninverse.png"},
        {ResetSectionAction, "toolbar/planesectionreset.png"},
        {PointToPointMeasurementAction, "toolbar/pointtopoint.png"},
        {SegmentMeasurementAction, "toolbar/segment.png"},
        {AngleMeasurementAction, "toolbar/angle.png"},
        {OverbiteMeasurementAction, "toolbar/overbite.png"},
        {OverjetMeasurementAction, "toolbar/overjet.png"},
        {ReferencePointMeasurementAction, "toolbar/referencepoint.png"},
        {SegmentAreaMeasurementAction, "toolbar/area.png"},
    };
    for (const auto& entry : icons)
        entry.action->setIcon(CreateIcon(Resource(entry.icon)));
}

// Writes every text that belongs to the tab itself. It can run any number of times, as it only
// overwrites. The rows of the lists are not touched, because their texts come from the model.
void MeasurementsTabWidget::RetranslateUi()
{
    HorizontalPlaneAction->setText(tr("Horizontal plane"));
    SagittalPlaneAction->setText(tr("Sagittal plane"));
    FrontalPlaneAction->setText(tr("Frontal plane"));
    SectionByPlaneAction->setText(tr("Section by current plane"));
    InverseSectionAction->setText(tr("Inverse section"));
    ResetSectionAction->setText(tr("Reset section"));
    GridPlaneAction->setText(tr("Add grid planes"));
    ShowBracketsAction->setText(tr("Show brackets"));
    PointToPointMeasurementAction->setText(tr("Point to point measurement"));
    SegmentMeasurementAction->setText(tr("Segment measurement"));
    PointToPlaneMeasurementAction->setText(tr("Point to plane measurement"));
    AngleMeasurementAction->setText(tr("Angle measurement"));
    PlaneToPlaneMeasurementAction->setText(tr("Plane to plane measurement"));
    OverbiteMeasurementAction->setText(tr("Overbite"));
    OverjetMeasurementAction->setText(tr("Overjet"));
    ReferencePointMeasurementAction->setText(tr("Reference point measurement"));
    SegmentAreaMeasurementAction->setText(tr("Segment area measurement"));
    AddGuideAction->setText(tr("Add guide"));
    ChangeMeasurementNameAction->setText(tr("Change name"));
    RemoveMeasurementAction->setText(tr("Remove measurement"));
    ContinueSelectionAction->setText(tr("Enable adding new points"));
    FinishSelectionAction->setText(tr("Disable adding new points"));
    ShowMeasurementSectionAction->setText(tr("Show section"));
    RemoveVisibleMeasurementsAction->setText(tr("Remove all visible measurements"));
    ChangePlaneNameAction->setText(tr("Change name"));
    RemovePlaneAction->setText(tr("Remove plane"));
    RemoveVisiblePlanesAction->setText(tr("Remove all visible planes"));
    ChangeGuideNameAction->setText(tr("Change guide name"));
    RemoveGuideAction->setText(tr("Remove guide"));
    RemoveVisibleGuidesAction->setText(tr("Remove all visible guides"));
    AddMacroProgramAction->setText(tr("Add macro"));
    ImportMacroProgramAction->setText(tr("Import macro"));
    AddMacroProgramItemAction->setText(tr("Add macro measurement"));
    ChangeMacroProgramNameAction->setText(tr("Change name"));
    RemoveMacroProgramAction->setText(tr("Remove macro"));
    ExportMacroProgramAction->setText(tr("Export macro"));
    DoMacroProgramItemAction->setText(tr("Do macro measurement"));
    UpdateMacroProgramItemNameAndTypeAction->setText(tr("Change name and type"));
    UpdateMacroProgramItemPositionAction->setText(tr("Update macro measurement position"));
    ClearMacroProgramItemMeasurementPointsAction->setText(tr("Clear macro measurement points"));
    RemoveMacroProgramItemAction->setText(tr("Remove macro measurement"));
    // The indexes follow the order in which the constructor added the pages.
    m_toolBox->setItemText(0, tr("Measurements and planes"));
    m_toolBox->setItemText(1, tr("Macro"));
    m_toolBox->setItemText(2, tr("Guides"));
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to the base
// class in either case, so that its own handling still happens.
void MeasurementsTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Returns null both without a study and with a study that has no current geometry, so callers need
// a single test. The result is not stored, so a study that changes its current geometry is
// followed at once.
Geometry::Geometry* MeasurementsTabWidget::Model() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

// Covers the ten picking tools that need nothing but a geometry. Point to plane is left out
// because it also needs a plane, so Update decides on it separately.
void MeasurementsTabWidget::SetPickActionsEnabled(bool enabled)
{
    for (QAction* action : {HorizontalPlaneAction, SagittalPlaneAction, FrontalPlaneAction,
                            PointToPointMeasurementAction, ReferencePointMeasurementAction, SegmentMeasurementAction,
                            SegmentAreaMeasurementAction, AngleMeasurementAction, OverjetMeasurementAction,
                            OverbiteMeasurementAction})
        action->setEnabled(enabled);
}

// Brings a list in line with the rows. With an equal count the items are rewritten in place, which
// keeps the current row, otherwise the list is built anew. A current of 0 or more is selected in
// both cases. A negative one leaves the selection alone in place, and after a rebuild falls back
// to the former row number, or to row 0 if there was none.
void MeasurementsTabWidget::Fill(QListWidget* list, const std::vector<Row>& rows, int current)
{
    // Stays set until after setCurrentRow below. Otherwise the row change slots would send the row
    // just read from the model back to it as a new selection.
    m_updating = true;
    // Holds back painting while the rows change one by one. Enabling it again at the end brings a
    // single repaint.
    list->setUpdatesEnabled(false);
    if (static_cast<size_t>(list->count()) == rows.size()) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const Row& row = rows[static_cast<size_t>(i)];
            // The check state goes before the text. Both can emit itemChanged, and the slots for
            // planes, measurements and guides pass the item's state on without testing m_updating.
            // With the text first, they would hand the old state to the model.
            item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
            item->setText(row.text);
        }
    } else {
        // Must be read before clear(), which drops the current row. Example: row 2 was current, a
        // fourth row arrives and current is -1, so row 2 is selected again.
        const int before = list->currentRow();
        list->clear();
        for (const Row& row : rows) {
            auto* item = new QListWidgetItem(row.text, list);
            item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        }
        if (current < 0 && !rows.empty())
            current = before < 0 ? 0 : before;
    }
    if (current >= 0)
        list->setCurrentRow(current);
    m_updating = false;
    list->setUpdatesEnabled(true);
}

// Refreshes the whole tab from the study. The pointer is kept for the slots, so the study has to
// outlive its use here or be replaced by another call. Null is allowed and empties the lists.
void MeasurementsTabWidget::Update(Studies::Study* study)
{
    m_study = study;
    Geometry::Geometry* model = Model();
    if (model == nullptr) {
        for (QListWidget* list : {static_cast<QListWidget*>(m_planesList), static_cast<QListWidget*>(m_measurementsList),
                                  static_cast<QListWidget*>(m_guidesList), static_cast<QListWidget*>(m_macroProgramsList),
                                  static_cast<QListWidget*>(m_macroItemsList)}) {
            // Clearing drops the current row and so emits currentRowChanged. The flag keeps the
            // slots from taking that for a choice by the user.
            m_updating = true;
            list->clear();
            list->setEnabled(false);
            m_updating = false;
        }
        SetPickActionsEnabled(false);
        for (QAction* action : {PointToPlaneMeasurementAction, PlaneToPlaneMeasurementAction, SectionByPlaneAction,
                                InverseSectionAction, ResetSectionAction, AddMacroProgramAction,
                                ImportMacroProgramAction, AddMacroProgramItemAction})
            action->setEnabled(false);
        // Everything below reads from the geometry, so the refresh has to end here without one.
        return;
    }
    m_planesList->setEnabled(true);
    m_measurementsList->setEnabled(true);
    m_guidesList->setEnabled(true);
    AddGuideAction->setEnabled(true);
    SetPickActionsEnabled(true);
    // The number of planes decides which plane tools can work. With none, all three below are off,
    // with one, point to plane and section by plane are on, and with two or more, plane to plane
    // as well.
    const size_t planes = model->customPlanes.size();
    PointToPlaneMeasurementAction->setEnabled(planes >= 1);
    SectionByPlaneAction->setEnabled(planes >= 1);
    PlaneToPlaneMeasurementAction->setEnabled(planes >= 2);
    // Inverting and resetting need a section to work on, so both follow the same test.
    const bool sectioned = model->HasSectionedObjects();
    InverseSectionAction->setEnabled(sectioned);
    ResetSectionAction->setEnabled(sectioned);

    const int32_t mode = model->parameters.interactionMode;
    // Ties each picking action to the interactionMode value under which it shows as checked. A new
    // picking tool needs a row here, or its check mark will not follow the model.
    const struct
    {
        QAction* action;
        int32_t mode;
    } picks[] = {
        {HorizontalPlaneAction, 14},         {SagittalPlaneAction, 12},           {FrontalPlaneAction, 13},
        {PointToPointMeasurementAction, 7},  {ReferencePointMeasurementAction, 25}, {SegmentMeasurementAction, 8},
        {SegmentAreaMeasurementAction, 9},   {PointToPlaneMeasurementAction, 11}, {AngleMeasurementAction, 10},
        {OverjetMeasurementAction, 18},      {OverbiteMeasurementAction, 17},     {AddGuideAction, 22},
    };
    // At most one mark stays set, since the modes in the table differ. Mode 7, for example, checks
    // point to point and unchecks the other eleven. This also corrects the mark that a checkable
    // action changes by itself when clicked.
    for (const auto& pick : picks)
        pick.action->setChecked(mode == pick.mode);

    std::vector<Row> rows;
    rows.reserve(planes);
    for (const Measurements::CustomPlane* plane : model->customPlanes) {
        // A null entry still gets a row, empty and unchecked. Dropping it would shift the rows
        // after it, and the slots find the object by its row number.
        rows.push_back(plane != nullptr ? Row{QString::fromStdWString(plane->GetName()), plane->IsVisible()}
                                        : Row{QString(), false});
    }
    Fill(m_planesList, rows, model->parameters.selectedCustomPlane);

    rows.clear();
    for (const Measurements::Measurement* measurement : model->measurements) {
        // The row shows the description, whereas the rename prompt starts from GetName(), so the
        // two texts need not be the same.
        rows.push_back(measurement != nullptr
                           ? Row{QString::fromStdWString(measurement->GetDescription()), measurement->IsVisible()}
                           : Row{QString(), false});
    }
    Fill(m_measurementsList, rows, model->parameters.selectedMeasurement);

    rows.clear();
    for (const Measurements::GuideLine* line : model->guideLines) {
        rows.push_back(line != nullptr ? Row{QString::fromStdWString(line->GetDescription()), line->IsVisible()}
                                       : Row{QString(), false});
    }
    // No selected guide is read from the model, so -1 is passed and the selection lives in the
    // list alone. The guide slots therefore ask the list for its current row.
    Fill(m_guidesList, rows, -1);
    UpdateMacroPage(model);
}

// Refreshes the two macro lists in the manner of Fill. Fill itself would not suit the programs,
// since it gives each row a check box and they have none. If the geometry holds no macros, the
// page is left as it is.
void MeasurementsTabWidget::UpdateMacroPage(Geometry::Geometry* model)
{
    const Measurements::MacroPrograms* macros = model->macroPrograms.get();
    if (macros == nullptr)
        return;
    m_macroProgramsList->setEnabled(true);
    m_macroItemsList->setEnabled(true);

    m_updating = true;
    m_macroProgramsList->setUpdatesEnabled(false);
    // With an equal count the names are rewritten in place, otherwise the rows are built anew.
    // Either way each name ends up in the row with its own index, which SelectProgram is later
    // given.
    if (static_cast<size_t>(m_macroProgramsList->count()) == macros->programs.size()) {
        for (int i = 0; i < m_macroProgramsList->count(); ++i)
            m_macroProgramsList->item(i)->setText(QString::fromStdWString(macros->programs[static_cast<size_t>(i)]->name));
    } else {
        m_macroProgramsList->clear();
        for (const auto& program : macros->programs)
            m_macroProgramsList->addItem(QString::fromStdWString(program->name));
    }
    // Still under m_updating: without the flag this would reach MacroProgramCurrentRowChanged and
    // select the program a second time.
    m_macroProgramsList->setCurrentRow(macros->currentProgram);
    m_updating = false;
    m_macroProgramsList->setUpdatesEnabled(true);

    if (const Measurements::MacroProgram* program = macros->GetCurrentProgram()) {
        m_updating = true;
        m_macroItemsList->setUpdatesEnabled(false);
        // An item may have no measurement. It then gets an empty, unchecked row, so that row
        // numbers and item indexes stay equal.
        const auto text = [](const Measurements::MacroProgramItem& item) {
            const Measurements::Measurement* m = item.GetMeasurement();
            return m != nullptr ? QString::fromStdWString(m->GetDescription()) : QString();
        };
        const auto check = [](const Measurements::MacroProgramItem& item) {
            const Measurements::Measurement* m = item.GetMeasurement();
            return m != nullptr && m->IsVisible() ? Qt::Checked : Qt::Unchecked;
        };
        // A change to another program with the same number of items also takes the first branch.
        // That works because text and check state are both written anew for each row.
        if (static_cast<size_t>(m_macroItemsList->count()) == program->items.size()) {
            for (int i = 0; i < m_macroItemsList->count(); ++i) {
                const Measurements::MacroProgramItem& item = *program->items[static_cast<size_t>(i)];
                m_macroItemsList->item(i)->setCheckState(check(item));
                m_macroItemsList->item(i)->setText(text(item));
            }
        } else {
            m_macroItemsList->clear();
            for (const auto& item : program->items) {
                auto* row = new QListWidgetItem(text(*item), m_macroItemsList);
                row->setCheckState(check(*item));
            }
        }
        // Set under the flag, because the row change slot would otherwise call SelectItem for an
        // item that the user did not pick.
        m_macroItemsList->setCurrentRow(macros->currentItem);
        m_updating = false;
        m_macroItemsList->setUpdatesEnabled(true);
    } else {
        // Without a current program there are no items to show, so those of the former one are
        // removed.
        m_updating = true;
        m_macroItemsList->clear();
        m_updating = false;
    }
    AddMacroProgramAction->setEnabled(true);
    ImportMacroProgramAction->setEnabled(true);
    // An item has to go into a program, so this stays off until there is at least one.
    AddMacroProgramItemAction->setEnabled(!macros->programs.empty());
}

// Gives -1 for a null item, and QListWidget::row gives -1 for one that is not in the list. Callers
// treat a negative row as nothing to do.
int MeasurementsTabWidget::RowOf(QListWidget* list, QListWidgetItem* item) const
{
    return item != nullptr ? list->row(item) : -1;
}

// ---- Lists ----

void MeasurementsTabWidget::PlanesItemChanged(QListWidgetItem* item)
{
    // Has no test of m_updating, so it also runs during a refresh. There it writes back the state
    // that was just read from the same plane. It also runs when only the text changes, and then
    // passes on the unchanged check state.
    Geometry::Geometry* model = Model();
    const int row = RowOf(m_planesList, item);
    if (model == nullptr || row < 0)
        return;
    if (Measurements::CustomPlane* plane = model->GetCustomPlane(row))
        plane->SetVisible(item->checkState() == Qt::Checked);
}

void MeasurementsTabWidget::PlanesCurrentRowChanged(int row)
{
    // A row set by Fill came from the model and must not be reported back to it.
    if (m_updating)
        return;
    // The row goes on unchecked, so losing the current row reaches the model as -1.
    if (Geometry::Geometry* model = Model())
        model->SetSelectedCustomPlane(row);
}

void MeasurementsTabWidget::MeasurementsItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* model = Model();
    const int row = RowOf(m_measurementsList, item);
    if (model == nullptr || row < 0)
        return;
    // The lookup by row relies on Update having made one row for each measurement, null entries
    // included.
    if (Measurements::Measurement* measurement = model->GetMeasurement(row))
        measurement->SetVisible(item->checkState() == Qt::Checked);
}

void MeasurementsTabWidget::MeasurementsCurrentRowChanged(int row)
{
    // As with the planes, a selection made by a refresh stops here and only the user's goes to the
    // model.
    if (m_updating)
        return;
    if (Geometry::Geometry* model = Model())
        model->SetSelectedMeasurement(row);
}

void MeasurementsTabWidget::GuidesItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* model = Model();
    const int row = RowOf(m_guidesList, item);
    if (model == nullptr || row < 0)
        return;
    if (Measurements::GuideLine* line = model->GetGuideLine(row))
        line->SetVisible(item->checkState() == Qt::Checked);
}

// Returns false if no prompt is set or the user cancels, and callers then leave the name alone. A
// confirmed empty text returns true and is taken as the new name.
bool MeasurementsTabWidget::AskName(const QString& current, QString& entered)
{
    return m_nameInput && m_nameInput(this, current, entered);
}

// The item is not used. The double click has already made its row current and so selected the
// measurement in the model, which is where the rename looks it up.
void MeasurementsTabWidget::MeasurementsItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeMeasurementNameActionTriggered();
}

void MeasurementsTabWidget::PlanesItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangePlaneNameActionTriggered();
}

void MeasurementsTabWidget::GuidesItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeGuideNameActionTriggered();
}

void MeasurementsTabWidget::ChangeMeasurementNameActionTriggered()
{
    Geometry::Geometry* model = Model();
    Measurements::Measurement* measurement = model != nullptr ? model->GetSelectedMeasurement() : nullptr;
    QString name;
    // The order of the tests keeps the prompt from opening when nothing is selected. The row is
    // not rewritten here, as its text comes from the model with the next Update.
    if (measurement != nullptr && AskName(QString::fromStdWString(measurement->GetName()), name))
        measurement->SetName(name.toStdWString());
}

void MeasurementsTabWidget::ChangePlaneNameActionTriggered()
{
    Geometry::Geometry* model = Model();
    Measurements::CustomPlane* plane = model != nullptr ? model->GetSelectedCustomPlane() : nullptr;
    QString name;
    if (plane != nullptr && AskName(QString::fromStdWString(plane->GetName()), name))
        plane->SetName(name.toStdWString());
}

void MeasurementsTabWidget::ChangeGuideNameActionTriggered()
{
    Geometry::Geometry* model = Model();
    // Guides are found through the list's own current row, unlike measurements and planes, for
    // which the model is asked. Without a current row, -1 is passed and the result is tested for
    // null before use.
    Measurements::GuideLine* line = model != nullptr ? model->GetGuideLine(m_guidesList->currentRow()) : nullptr;
    QString name;
    if (line != nullptr && AskName(QString::fromStdWString(line->GetName()), name))
        line->SetName(name.toStdWString());
}

void MeasurementsTabWidget::RemoveMeasurementActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveCurrentMeasurement();
}

void MeasurementsTabWidget::RemoveVisibleMeasurementActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveVisibleMeasurements();
}

void MeasurementsTabWidget::RemovePlaneActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveCurrentPlane();
}

void MeasurementsTabWidget::RemoveVisiblePlanesActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveVisiblePlanes();
}

void MeasurementsTabWidget::RemoveGuideActionTriggered()
{
    // The row has to be passed along, because the current guide is known to the list and not taken
    // from the model.
    if (Geometry::Geometry* model = Model())
        model->RemoveGuideLine(m_guidesList->currentRow());
}

void MeasurementsTabWidget::RemoveVisibleGuidesActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveVisibleGuideLines();
}

void MeasurementsTabWidget::ContinueSelectionSegmentMeasurementActionTriggered()
{
    Geometry::Geometry* model = Model();
    // A dynamic_cast of null gives null, so a missing geometry, an empty selection and a
    // measurement of another class all end here without effect.
    if (auto* segment = dynamic_cast<Measurements::PointListMeasurement*>(
            model != nullptr ? model->GetSelectedMeasurement() : nullptr))
        segment->SetAddingPointsDisabled(false);
}

void MeasurementsTabWidget::FinishSelectionSegmentMeasurementActionTriggered()
{
    Geometry::Geometry* model = Model();
    // The counterpart of the slot above. The menu offers one of the two at a time, depending on
    // the state that this call sets.
    if (auto* segment = dynamic_cast<Measurements::PointListMeasurement*>(
            model != nullptr ? model->GetSelectedMeasurement() : nullptr))
        segment->SetAddingPointsDisabled(true);
}

void MeasurementsTabWidget::ShowMeasurementSectionActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->ShowMeasurementSection();
}

// ---- Menus ----

QList<QAction*> MeasurementsTabWidget::MeasurementsMenuActions() const
{
    // Puts the menu together from the current selection each time it opens. A null entry stands
    // for a separator, which ShowMenu puts in. An empty result means that no menu appears.
    QList<QAction*> actions;
    Geometry::Geometry* model = Model();
    if (model == nullptr || model->measurements.empty())
        return actions;
    actions << ChangeMeasurementNameAction << RemoveMeasurementAction << nullptr;
    Measurements::Measurement* selected = model->GetSelectedMeasurement();
    // Offers the opposite of the present state: the entry that enables adding points if it is
    // disabled, otherwise the one that disables it.
    if (auto* segment = dynamic_cast<Measurements::SegmentMeasurement*>(selected))
        actions << (segment->IsAddingPointsDisabled() ? ContinueSelectionAction : FinishSelectionAction);
    actions << nullptr;
    // Only these two kinds offer the section entry. For an overjet the menu reads change name,
    // remove, show section, remove all visible. The two separators next to each other before show
    // section appear as one, since QMenu merges neighbouring separators by default.
    if (dynamic_cast<Measurements::OverjetMeasurement*>(selected) != nullptr ||
        dynamic_cast<Measurements::OverbiteMeasurement*>(selected) != nullptr)
        actions << ShowMeasurementSectionAction << nullptr;
    actions << RemoveVisibleMeasurementsAction;
    return actions;
}

QList<QAction*> MeasurementsTabWidget::PlanesMenuActions() const
{
    QList<QAction*> actions;
    Geometry::Geometry* model = Model();
    // Existing planes are enough for the menu, without a look at the selection. The rename slot
    // tests for a selected plane itself.
    if (model != nullptr && !model->customPlanes.empty())
        actions << ChangePlaneNameAction << RemovePlaneAction << nullptr << RemoveVisiblePlanesAction;
    return actions;
}

QList<QAction*> MeasurementsTabWidget::GuidesMenuActions() const
{
    QList<QAction*> actions;
    Geometry::Geometry* model = Model();
    // Asks for a current row too, because renaming and removing a guide both work on that row.
    if (model != nullptr && !model->guideLines.empty() && m_guidesList->currentRow() >= 0)
        actions << ChangeGuideNameAction << RemoveGuideAction << nullptr << RemoveVisibleGuidesAction;
    return actions;
}

void MeasurementsTabWidget::ShowMenu(QListWidget* list, const QPoint& point, const QList<QAction*>& actions)
{
    // Without this an empty menu would be run for a list that has nothing to offer.
    if (actions.isEmpty())
        return;
    // The menu lives on the stack and ends with this call. The actions belong to the tab and
    // outlast it, so they can be used again in the next menu.
    QMenu menu(this);
    for (QAction* action : actions) {
        if (action == nullptr)
            menu.addSeparator();
        else
            menu.addAction(action);
    }
    // The menu needs a screen position, while the point is relative to a widget. The call returns
    // once the menu has closed.
    menu.exec(list->mapToGlobal(point));
}

void MeasurementsTabWidget::MeasurementsCustomContextMenuRequestedSlot(const QPoint& point)
{
    ShowMenu(m_measurementsList, point, MeasurementsMenuActions());
}

void MeasurementsTabWidget::PlanesCustomContextMenuRequestedSlot(const QPoint& point)
{
    ShowMenu(m_planesList, point, PlanesMenuActions());
}

void MeasurementsTabWidget::GuidesCustomContextMenuRequestedSlot(const QPoint& point)
{
    ShowMenu(m_guidesList, point, GuidesMenuActions());
}

// ---- Macro programs ----

Measurements::MacroPrograms* MeasurementsTabWidget::Macros() const
{
    // Null has two causes here, no geometry or a geometry without macros, and callers treat both
    // alike.
    Geometry::Geometry* model = Model();
    return model != nullptr ? model->macroPrograms.get() : nullptr;
}

void MeasurementsTabWidget::AddMacroProgramActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    QString name;
    // The macros are tested first, so the prompt does not open when there is nowhere to put the
    // new program. A cancel leaves the macros unchanged.
    if (macros != nullptr && m_textInput(this, tr("Add new macro"), tr("Macro name:"), tr("Macro program"), name))
        macros->CreateProgram(name.toStdWString());
}

void MeasurementsTabWidget::ImportMacroProgramActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    if (macros == nullptr)
        return;
    // The last argument picks the open dialog. Export passes true and gets the save dialog
    // instead.
    const QString path = m_fileInput(this, tr("Import macro"), false);
    if (!path.isEmpty())
        macros->ImportXml(path.toStdWString());
}

void MeasurementsTabWidget::ExportMacroProgramActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    if (macros == nullptr)
        return;
    const QString path = m_fileInput(this, tr("Export macro"), true);
    if (!path.isEmpty())
        macros->ExportXml(path.toStdWString());
}

void MeasurementsTabWidget::ChangeMacroProgramNameActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    // The program serves only to preset the prompt with its present name, hence const. The change
    // itself goes through the macros object.
    const Measurements::MacroProgram* program = macros != nullptr ? macros->GetCurrentProgram() : nullptr;
    QString name;
    if (program != nullptr &&
        m_textInput(this, tr("Change name"), tr("New name:"), QString::fromStdWString(program->name), name))
        macros->RenameCurrentProgram(name.toStdWString());
}

void MeasurementsTabWidget::RemoveMacroProgramActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    if (macros != nullptr && !m_updating)
        macros->RemoveCurrentProgram();
}

void MeasurementsTabWidget::MacroProgramCurrentRowChanged(int row)
{
    Measurements::MacroPrograms* macros = Macros();
    // The test for a negative row has to come before the cast: -1 as uint32_t would be 4294967295.
    // The row is -1 when the list loses its current row.
    if (macros != nullptr && !m_updating && row >= 0)
        macros->SelectProgram(static_cast<uint32_t>(row));
}

// Selects the program again when its row is clicked while already current. If the click does
// change the row, this slot and the row change slot both run, and SelectProgram gets the same
// index from each.
void MeasurementsTabWidget::MacroProgramItemClicked(QListWidgetItem*)
{
    Measurements::MacroPrograms* macros = Macros();
    const int row = m_macroProgramsList->currentRow();
    if (macros != nullptr && !m_updating && row >= 0)
        macros->SelectProgram(static_cast<uint32_t>(row));
}

namespace {

// Translates the checked button into the macro type. Point to point is the remaining case, as the
// dialog has no getter for it. The order of the tests makes no difference, because the buttons
// exclude one another.
int32_t DialogType(const MacroProgramItemDialog& dialog)
{
    if (dialog.IsAngle())
        return Measurements::kMacroAngle;
    if (dialog.IsOverbite())
        return Measurements::kMacroOverbite;
    if (dialog.IsOverjet())
        return Measurements::kMacroOverjet;
    return Measurements::kMacroPointToPoint;
}

} // namespace

void MeasurementsTabWidget::AddMacroProgramItemActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    if (macros == nullptr)
        return;
    // A new dialog for each call, so it opens with its own defaults and not with the entries of
    // the last use.
    MacroProgramItemDialog dialog(nullptr);
    if (m_itemDialogRun(dialog))
        macros->AddItem(dialog.GetName().toStdWString(), DialogType(dialog));
}

// Runs the same dialog as adding, but filled with the current item. Name and type are written back
// together, so a part that the user leaves alone returns with its old value.
void MeasurementsTabWidget::UpdateMacroProgramItemNameAndTypeActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    const Measurements::Measurement* measurement = macros != nullptr ? macros->GetCurrentItemMeasurement() : nullptr;
    // This one test also covers missing macros, since the measurement is null in that case. The
    // macros can therefore be used below without a further test.
    if (measurement == nullptr)
        return;
    MacroProgramItemDialog dialog(this);
    // The reverse of DialogType, and the two must agree. An angle item checks the angle button,
    // and if only the name is edited, DialogType gives kMacroAngle back. A type not listed here
    // opens as point to point.
    switch (macros->GetCurrentItemType()) {
    case Measurements::kMacroAngle:
        dialog.SetAngle();
        break;
    case Measurements::kMacroOverjet:
        dialog.SetOverjet();
        break;
    case Measurements::kMacroOverbite:
        dialog.SetOverbite();
        break;
    default:
        dialog.SetPointToPoint();
        break;
    }
    dialog.SetName(QString::fromStdWString(measurement->GetName()));
    if (m_itemDialogRun(dialog))
        macros->UpdateCurrentItem(dialog.GetName().toStdWString(), DialogType(dialog));
}

void MeasurementsTabWidget::MacroProgramItemCurrentRowChanged(int row)
{
    Measurements::MacroPrograms* macros = Macros();
    // The same guards as for programs: no reaction to a refresh, and no cast of a negative row.
    if (macros != nullptr && !m_updating && row >= 0)
        macros->SelectItem(static_cast<uint32_t>(row));
}

void MeasurementsTabWidget::DoMacroProgramItemActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    // Selects the item that is already current once more. Clicking its row would not do this,
    // because currentRowChanged comes only when the row changes. The test keeps a negative index
    // out of the cast.
    if (macros != nullptr && !m_updating && macros->currentItem >= 0)
        macros->SelectItem(static_cast<uint32_t>(macros->currentItem));
}

void MeasurementsTabWidget::UpdateMacroProgramItemPositionActionTriggered()
{
    if (Measurements::MacroPrograms* macros = Macros())
        macros->StoreViewInCurrentItem();
}

void MeasurementsTabWidget::ClearMacroProgramItemMeasurementPointsActionTriggered()
{
    if (Measurements::MacroPrograms* macros = Macros())
        macros->ClearCurrentItemPoints();
}

void MeasurementsTabWidget::RemoveMacroProgramItemActionTriggered()
{
    Measurements::MacroPrograms* macros = Macros();
    // The item to remove is not named here: the macros object goes by its own current item, not by
    // a row of the list.
    if (macros != nullptr && !m_updating)
        macros->RemoveCurrentItem();
}

void MeasurementsTabWidget::MacroItemsListChanged(QListWidgetItem* item)
{
    Measurements::MacroPrograms* macros = Macros();
    // The test of m_updating is essential here, unlike in the other itemChanged slots. The state
    // goes to the measurement of the current item and not to one looked up by row, so a refresh
    // that sets the rows one by one would write each row's state into that single measurement.
    if (macros == nullptr || m_updating || item == nullptr)
        return;
    if (Measurements::Measurement* measurement = macros->GetCurrentItemMeasurement())
        measurement->SetVisible(item->checkState() == Qt::Checked);
}

QList<QAction*> MeasurementsTabWidget::MacroProgramsMenuActions() const
{
    QList<QAction*> actions;
    const Measurements::MacroPrograms* macros = Macros();
    // With no programs there is no menu. Adding and importing remain within reach, since they sit
    // on the tool bar.
    if (macros != nullptr && !macros->programs.empty())
        actions << ChangeMacroProgramNameAction << RemoveMacroProgramAction << nullptr << ExportMacroProgramAction;
    return actions;
}

QList<QAction*> MeasurementsTabWidget::MacroItemsMenuActions() const
{
    QList<QAction*> actions;
    const Measurements::MacroPrograms* macros = Macros();
    const Measurements::MacroProgram* program = macros != nullptr ? macros->GetCurrentProgram() : nullptr;
    // The entries work on an item, so the menu needs a current program that has at least one.
    if (program != nullptr && !program->items.empty())
        actions << DoMacroProgramItemAction << UpdateMacroProgramItemNameAndTypeAction
                << UpdateMacroProgramItemPositionAction << ClearMacroProgramItemMeasurementPointsAction << nullptr
                << RemoveMacroProgramItemAction;
    return actions;
}

void MeasurementsTabWidget::MacroProgramContextMenuRequestedSlot(const QPoint& point)
{
    ShowMenu(m_macroProgramsList, point, MacroProgramsMenuActions());
}

void MeasurementsTabWidget::MacroProgramItemContextMenuRequestedSlot(const QPoint& point)
{
    ShowMenu(m_macroItemsList, point, MacroItemsMenuActions());
}

// ---- Tools ----

#define MIROVA_PICK_TOOL(Slot, Toggle)                                                                               \
    void MeasurementsTabWidget::Slot()                                                                               \
    {                                                                                                                \
        if (Geometry::Geometry* model = Model())                                                                     \
            model->Toggle();                                                                                         \
    }

// Each line defines one slot that calls the named method on the geometry, or does nothing without
// one. The slot names must match the SLOT() strings in the constructor. The slots do not set check
// marks: these follow interactionMode at the next Update.
MIROVA_PICK_TOOL(HorizontalPlaneButtonClickedSlot, ToggleHorizontalPlaneTool)
MIROVA_PICK_TOOL(SagittalPlaneButtonClickedSlot, ToggleSagittalPlaneTool)
MIROVA_PICK_TOOL(FrontalPlaneButtonClickedSlot, ToggleFrontalPlaneTool)
MIROVA_PICK_TOOL(PointToPointMeasurementButtonClickedSlot, TogglePointToPointTool)
MIROVA_PICK_TOOL(ReferencePointMeasurementButtonClickedSlot, ToggleReferencePointTool)
MIROVA_PICK_TOOL(SegmentMeasurementButtonClickedSlot, ToggleSegmentTool)
MIROVA_PICK_TOOL(SegmentAreaMeasurementButtonClickedSlot, SetSegmentAreaMeasurementMode)
MIROVA_PICK_TOOL(PointToPlaneMeasurementButtonClickedSlot, TogglePointToPlaneTool)
MIROVA_PICK_TOOL(AngleMeasurementButtonButtonClickedSlot, ToggleAngleTool)
MIROVA_PICK_TOOL(OverjetMeasurementButtonClickedSlot, ToggleOverjetTool)
MIROVA_PICK_TOOL(OverbiteMeasurementButtonClickedSlot, ToggleOverbiteTool)
MIROVA_PICK_TOOL(AddGuideClickedSlot, SetGuideLineMode)

#undef MIROVA_PICK_TOOL

void MeasurementsTabWidget::PlaneToPlaneMeasurementButtonClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // Made on the heap with the tab as parent, so it has to be deleted below. Left to the parent,
    // each use would add a dialog that stays until the tab is destroyed.
    auto* dialog = new PlaneToPlaneMeasurementWidget(this);
    dialog->SetGeometry(model);
    if (dialog->exec() == QDialog::Accepted) {
        const int first = dialog->GetFirstPlaneIndex();
        const int second = dialog->GetSecondPlaneIndex();
        // A negative index means that a plane was not chosen, and nothing is created then. The
        // test also guards the casts to unsigned. The prefix names the namespace here, so this is
        // a free function that gets the model as an argument.
        if (first >= 0 && second >= 0)
            Geometry::CreatePlaneToPlaneMeasurement(*model, static_cast<uint32_t>(first), static_cast<uint32_t>(second));
    }
    delete dialog;
}

void MeasurementsTabWidget::SectionByPlaneClickedSlot()
{
    if (Geometry::Geometry* model = Model())
        model->SectionByPlane();
}

void MeasurementsTabWidget::InverseSectionClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The parts change places and the newest section turns its side, as one step.
    auto set = std::make_unique<History::HistorySet>();
    // Both calls write to the same set, which makes the two changes one entry in the history.
    model->InterchangeGeometryObjects(set.get());
    model->InvertLastSectionPlane(set.get());
    // The set is handed over once both calls have filled it. release() gives up ownership to the
    // history. Until then the unique_ptr would free the set if one of the calls threw.
    History::HistoryManager::Instance().AddSet(set.release());
    // Repainting and notifying come after both changes, so that neither runs on a half inverted
    // section.
    model->Repaint();
    model->ComponentsChanged();
}

void MeasurementsTabWidget::ResetSectionClickedSlot()
{
    if (Geometry::Geometry* model = Model())
        Geometry::ResetSection(*model);
}

void MeasurementsTabWidget::GridPlaneButtonClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->AddGridPlanes();
    // m_study needs no test of its own, because Model() returns a geometry only if there is a
    // study.
    m_study->GeometryRepaint();
    m_study->UpdateComponents();
}

void MeasurementsTabWidget::ShowBracketsActionTriggered()
{
    // A checkable action changes its state before it emits triggered, so isChecked() below already
    // gives the new state.
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The action keeps its own checked state; a refresh does not read the flag back.
    model->display.measurementBracketsShown = ShowBracketsAction->isChecked();
    model->ObjectsRepaint();
}

// ---- Pages and display flags ----

void MeasurementsTabWidget::MeasurementsIndexChangedSlot(int index)
{
    // If the index differs from the present one, the tool box emits currentChanged, which runs
    // MeasurementsWidgetCurrentChanged and so updates the display flags as well.
    m_toolBox->setCurrentIndex(index);
}

// Works out which measurements the study is to show. A visible tab gives true and false on page 0,
// and false and true on page 1. A hidden tab gives false for both. Without a study the flags are
// only stored.
void MeasurementsTabWidget::PassDisplayFlags()
{
    m_measurementsShown = m_tabVisible && m_currentPage == 0;
    m_macroShown = m_tabVisible && m_currentPage == 1;
    if (m_study != nullptr)
        m_study->ShowMeasurements(m_measurementsShown, m_macroShown);
}

void MeasurementsTabWidget::visibilityChangedSlot(bool visible)
{
    // The page is remembered separately, so showing the tab again brings back the flags of the
    // page that was last in effect.
    m_tabVisible = visible;
    PassDisplayFlags();
}

void MeasurementsTabWidget::MeasurementsWidgetCurrentChanged(int index)
{
    // The guides page, index 2, does not change the remembered page. Going from macros to guides
    // leaves it at 1, so the macro measurements stay shown while guides are edited.
    if (index == 0 || index == 1)
        m_currentPage = index;
    PassDisplayFlags();
}

} // namespace Components
} // namespace Vreo
