/*
 * Declares the Qt tab that ties lists, tool bars and actions to one study's model. The study comes
 * in through Update, user input arrives in the slots, and Model and Macros give typed access to
 * the data behind the lists. Dialogs go through replaceable std::function hooks, and the actions
 * of the context menus can be read without opening a menu, so commands can be driven with no user
 * present. The study is held by a plain pointer that does not keep it alive, so it must not be
 * destroyed while slots can still use it.
 */
#pragma once

#include "components/widgets/tabvisibility.h"

#include <QPoint>

#include <functional>

class QAction;
class QListWidget;
class QListWidgetItem;
class QToolBar;
class QToolBox;

namespace Vreo {
namespace Geometry {
// The class has the same name as its namespace, so code in Components has to write
// Geometry::Geometry; a bare Geometry there finds the namespace.
class Geometry;
}
namespace Measurements {
class MacroPrograms;
}
namespace Studies {
class Study;
}
namespace Components {

class ListWidget;
class MacroProgramItemDialog;

// The right-hand tab of the measurements, reference planes, plane sections,
// guide lines and macro programs of the current model of a study. It keeps no
// data of its own: every list is a view of the model's lists, refreshed by
// Update, and every command acts on the model.
class MeasurementsTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    static constexpr int kTabId = 12;

    MeasurementsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Refills the lists from the study's current model (in place while the
    // counts are unchanged) and the actions' states.
    void Update(Studies::Study* study);
    // The icons that follow the skin.
    void LoadIcons();
    // Actions and pages keep the strings they were given, so after a change of translator their
    // texts must be set again; installing the translator alone does not alter them.
    void RetranslateUi();
    // Only a preference for the layout, not a limit. A height of 0 is still a valid size to Qt,
    // which takes only negative sizes as no recommendation.
    QSize sizeHint() const override { return QSize(150, 0); }

    // The dialog of the rename commands; tests replace it (text in, accepted out).
    using NameInput = std::function<bool(QWidget* parent, const QString& current, QString& entered)>;
    // The function is stored unchecked and replaces the former one. Pass a callable target, since
    // calling an empty std::function throws std::bad_function_call. The bool result keeps a
    // cancelled dialog apart from an accepted empty name.
    void SetNameInput(const NameInput& input) { m_nameInput = input; }
    // The macro page's dialogs; tests replace them. Text: title, label and
    // text in, accepted out. File: caption in, the chosen path out (empty for
    // none). Item: the prepared dialog in, accepted out.
    using TextInput = std::function<bool(QWidget* parent, const QString& title, const QString& label,
                                         const QString& text, QString& entered)>;
    using FileInput = std::function<QString(QWidget* parent, const QString& caption, bool save)>;
    using ItemDialogRun = std::function<bool(MacroProgramItemDialog& dialog)>;
    void SetTextInput(const TextInput& input) { m_textInput = input; }
    // Unlike the text hook this one has no accepted flag, so a replacement reports a cancelled
    // choice by returning an empty path.
    void SetFileInput(const FileInput& input) { m_fileInput = input; }
    // The dialog is passed by reference and stays with the caller, so a replacement can set its
    // fields and return true without running an event loop, and the caller can read them
    // afterwards.
    void SetItemDialogRun(const ItemDialogRun& run) { m_itemDialogRun = run; }
    QList<QAction*> MacroProgramsMenuActions() const;
    QList<QAction*> MacroItemsMenuActions() const;
    // The menus the context menu slots would show, with their actions.
    QList<QAction*> MeasurementsMenuActions() const;
    // The list is a copy but the pointers in it are the live actions: triggering or disabling one
    // acts on the widget itself.
    QList<QAction*> PlanesMenuActions() const;
    QList<QAction*> GuidesMenuActions() const;

    // These getters are const but hand out modifiable widgets, so changing a list through them can
    // emit the signals that a user's edit would.
    QToolBox* GetToolBox() const { return m_toolBox; }
    QToolBar* GetPlanesToolBar() const { return m_planesToolBar; }
    QToolBar* GetMeasurementsToolBar() const { return m_measurementsToolBar; }
    QToolBar* GetGuidesToolBar() const { return m_guidesToolBar; }
    ListWidget* GetPlanesList() const { return m_planesList; }
    ListWidget* GetMeasurementsList() const { return m_measurementsList; }
    ListWidget* GetGuidesList() const { return m_guidesList; }
    QToolBar* GetMacroProgramsToolBar() const { return m_macroProgramsToolBar; }
    QToolBar* GetMacroItemsToolBar() const { return m_macroItemsToolBar; }
    ListWidget* GetMacroProgramsList() const { return m_macroProgramsList; }
    ListWidget* GetMacroItemsList() const { return m_macroItemsList; }
    bool AreMeasurementsShown() const { return m_measurementsShown; }
    bool IsMacroShown() const { return m_macroShown; }

public slots:
    // QListWidget emits itemChanged for changes made by code as well as by the user, for text as
    // well as check state. A handler therefore has to tell a refill from an edit, or a refresh
    // would be written back as a command.
    void PlanesItemChanged(QListWidgetItem* item);
    // Qt passes -1 when the list has no current row, for example after it is cleared, so the row
    // must be checked before it is used as an index.
    void PlanesCurrentRowChanged(int row);
    void MeasurementsItemChanged(QListWidgetItem* item);
    void MeasurementsCurrentRowChanged(int row);
    // Qt gives the point in the list's own coordinates, so it has to be mapped to the screen
    // before a menu is opened there. The signal comes only under the custom context menu policy.
    void MeasurementsCustomContextMenuRequestedSlot(const QPoint& point);
    void PlanesCustomContextMenuRequestedSlot(const QPoint& point);
    void MeasurementsItemDoubleClickedSlot(QListWidgetItem* item);
    void PlanesItemDoubleClickedSlot(QListWidgetItem* item);
    // The slots without parameters can still take QAction::triggered(bool), as Qt drops surplus
    // signal arguments. Nothing in the call names a target, so it has to come from the widget's
    // state.
    void RemoveMeasurementActionTriggered();
    void ContinueSelectionSegmentMeasurementActionTriggered();
    void FinishSelectionSegmentMeasurementActionTriggered();
    void ChangeMeasurementNameActionTriggered();
    void RemoveVisibleMeasurementActionTriggered();
    void RemoveVisiblePlanesActionTriggered();
    void RemovePlaneActionTriggered();
    void ChangePlaneNameActionTriggered();
    // Overrides the base class's virtual slot, so the signature must stay equal to the one in
    // TabVisibility.
    void visibilityChangedSlot(bool visible) override;
    void SagittalPlaneButtonClickedSlot();
    void FrontalPlaneButtonClickedSlot();
    void HorizontalPlaneButtonClickedSlot();
    void PointToPointMeasurementButtonClickedSlot();
    void ReferencePointMeasurementButtonClickedSlot();
    void SegmentMeasurementButtonClickedSlot();
    void SegmentAreaMeasurementButtonClickedSlot();
    void PointToPlaneMeasurementButtonClickedSlot();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    void AngleMeasurementButtonButtonClickedSlot();
    void OverjetMeasurementButtonClickedSlot();
    void OverbiteMeasurementButtonClickedSlot();
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void MeasurementsIndexChangedSlot(int index);
    void AddGuideClickedSlot();
    void RemoveGuideActionTriggered();
    void RemoveVisibleGuidesActionTriggered();
    void ChangeGuideNameActionTriggered();
    void GuidesItemChanged(QListWidgetItem* item);
    void GuidesCustomContextMenuRequestedSlot(const QPoint& point);
    void GuidesItemDoubleClickedSlot(QListWidgetItem* item);
    void MeasurementsWidgetCurrentChanged(int index);
    void ShowMeasurementSectionActionTriggered();
    void GridPlaneButtonClickedSlot();
    void ShowBracketsActionTriggered();
    void AddMacroProgramActionTriggered();
    void ImportMacroProgramActionTriggered();
    void ExportMacroProgramActionTriggered();
    void ChangeMacroProgramNameActionTriggered();
    void RemoveMacroProgramActionTriggered();
    void MacroProgramCurrentRowChanged(int row);
    void MacroProgramItemClicked(QListWidgetItem* item);
    void AddMacroProgramItemActionTriggered();
    void UpdateMacroProgramItemNameAndTypeActionTriggered();
    void MacroProgramItemCurrentRowChanged(int row);
    void DoMacroProgramItemActionTriggered();
    void UpdateMacroProgramItemPositionActionTriggered();
    void ClearMacroProgramItemMeasurementPointsActionTriggered();
    void RemoveMacroProgramItemActionTriggered();
    void MacroItemsListChanged(QListWidgetItem* item);
    void MacroProgramContextMenuRequestedSlot(const QPoint& point);
    void MacroProgramItemContextMenuRequestedSlot(const QPoint& point);

protected:
    // Qt reports changes of language and style here. Events have to be passed on to the base class
    // too, or its own handling of them is lost.
    void changeEvent(QEvent* event) override;

private:
    // One line of a list, copied from the model. The flag has no default value, so give both
    // fields when building a row, as in {name, true}.
    struct Row
    {
        QString text;
        bool checked;
    };
    // Since m_study starts as null, callers must be ready for a null model.
    Geometry::Geometry* Model() const;
    // The slot is given as text, which the compiler does not check: after renaming a slot, look
    // for its name in strings as well.
    QAction* MakeAction(const char* slot, bool checkable, const char* icon = nullptr);
    // Rows count from 0 as in QListWidget, so for three rows the last is 2, and -1 stands for no
    // current row.
    void Fill(QListWidget* list, const std::vector<Row>& rows, int current);
    void PassDisplayFlags();
    bool AskName(const QString& current, QString& entered);
    void ShowMenu(QListWidget* list, const QPoint& point, const QList<QAction*>& actions);
    void SetPickActionsEnabled(bool enabled);
    // An item does not store its row, so the list is needed to find it. QListWidget::row gives -1
    // for an item that is not in the list.
    int RowOf(QListWidget* list, QListWidgetItem* item) const;
    Measurements::MacroPrograms* Macros() const;
    void UpdateMacroPage(Geometry::Geometry* model);

    Studies::Study* m_study = nullptr; // not owned
    int m_currentPage = 0;
    // Filling a list emits the same signals as a user's click, and a flag like this lets slots
    // tell the two apart.
    bool m_updating = false;
    bool m_measurementsShown = true;
    bool m_macroShown = false;
    NameInput m_nameInput;
    TextInput m_textInput;
    FileInput m_fileInput;
    ItemDialogRun m_itemDialogRun;

    QToolBox* m_toolBox = nullptr;
    QToolBar* m_planesToolBar = nullptr;
    QToolBar* m_measurementsToolBar = nullptr;
    QToolBar* m_guidesToolBar = nullptr;
    ListWidget* m_planesList = nullptr;
    ListWidget* m_measurementsList = nullptr;
    ListWidget* m_guidesList = nullptr;
    // The macro page has two tool bars and two lists, for programs and for items, where planes,
    // measurements and guides have one of each.
    QWidget* m_macroPage = nullptr;
    QToolBar* m_macroProgramsToolBar = nullptr;
    QToolBar* m_macroItemsToolBar = nullptr;
    ListWidget* m_macroProgramsList = nullptr;
    ListWidget* m_macroItemsList = nullptr;

public:
    // An action is shared by every tool bar and menu it is added to, so changing its enabled or
    // checked state shows in all of them. Outside code should change that state, not the pointers,
    // which are null until the actions are created.
    QAction* HorizontalPlaneAction = nullptr;
    QAction* SagittalPlaneAction = nullptr;
    QAction* FrontalPlaneAction = nullptr;
    QAction* SectionByPlaneAction = nullptr;
    QAction* InverseSectionAction = nullptr;
    QAction* ResetSectionAction = nullptr;
    QAction* GridPlaneAction = nullptr;
    QAction* ShowBracketsAction = nullptr;
    QAction* PointToPointMeasurementAction = nullptr;
    QAction* SegmentMeasurementAction = nullptr;
    QAction* PointToPlaneMeasurementAction = nullptr;
    QAction* AngleMeasurementAction = nullptr;
    QAction* PlaneToPlaneMeasurementAction = nullptr;
    QAction* OverbiteMeasurementAction = nullptr;
    QAction* OverjetMeasurementAction = nullptr;
    QAction* ReferencePointMeasurementAction = nullptr;
    QAction* SegmentAreaMeasurementAction = nullptr;
    QAction* AddGuideAction = nullptr;
    QAction* ChangeMeasurementNameAction = nullptr;
    QAction* RemoveMeasurementAction = nullptr;
    QAction* ContinueSelectionAction = nullptr;
    QAction* FinishSelectionAction = nullptr;
    QAction* ShowMeasurementSectionAction = nullptr;
    QAction* RemoveVisibleMeasurementsAction = nullptr;
    QAction* ChangePlaneNameAction = nullptr;
    QAction* RemovePlaneAction = nullptr;
    QAction* RemoveVisiblePlanesAction = nullptr;
    QAction* ChangeGuideNameAction = nullptr;
    QAction* RemoveGuideAction = nullptr;
    QAction* RemoveVisibleGuidesAction = nullptr;
    QAction* AddMacroProgramAction = nullptr;
    QAction* ImportMacroProgramAction = nullptr;
    QAction* AddMacroProgramItemAction = nullptr;
    QAction* ChangeMacroProgramNameAction = nullptr;
    QAction* RemoveMacroProgramAction = nullptr;
    QAction* ExportMacroProgramAction = nullptr;
    QAction* DoMacroProgramItemAction = nullptr;
    QAction* UpdateMacroProgramItemNameAndTypeAction = nullptr;
    QAction* UpdateMacroProgramItemPositionAction = nullptr;
    QAction* ClearMacroProgramItemMeasurementPointsAction = nullptr;
    QAction* RemoveMacroProgramItemAction = nullptr;
};

} // namespace Components
} // namespace Vreo
