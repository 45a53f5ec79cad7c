#pragma once

#include "components/widgets/tabvisibility.h"

#include <initializer_list>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Utils {
class Progress;
}
namespace Components {

class DoubleSpinBox;
class ListWidget;
class Slider;

// The "Objects 3D" tab: the objects and groups of the current model in an
// upper-jaw and a lower-jaw list, with visibility check boxes, the commands
// of their context menus, transparency and the numeric placement of the
// selected object or group.
class Objects3DTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // Item data roles of the list items.
    enum Role {
        kIdRole = Qt::UserRole + 1,        // type code of an object, id of a group
        kIsObjectRole = Qt::UserRole + 2,  // true: an object in no group
        kTopLevelRole = Qt::UserRole + 3,  // an object of the temporary group
    };

    // withExport: the "Export object" command; withMovement: the panning and
    // rotation boxes, the pivot check box and the reset button. The last two
    // flags add nothing to this tab.
    Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags(),
                       bool withExport = true, bool withMovement = true, bool unused1 = false, bool unused2 = false);
    ~Objects3DTabWidget() override;

    // Fills the lists from the study's current model (null: none), rebuilding
    // them only when they no longer match it.
    void RefreshTree(Studies::Study* study);
    // Brings the slider, the movement boxes and the lock actions in line with the selection.
    void RefreshControls();
    void UpdateLockIcons();

    ListWidget* GetUpperList() const { return m_upperList; }
    ListWidget* GetLowerList() const { return m_lowerList; }
    Slider* GetTransparencySlider() const { return m_slider; }
    // Panning X, Y, Z then rotation X, Y, Z; null without movement controls.
    DoubleSpinBox* GetSpinBox(int index) const { return m_spinBoxes[index]; }
    QCheckBox* GetPivotCheckBox() const { return m_pivotCheckBox; }
    QPushButton* GetResetButton() const { return m_resetButton; }
    QPushButton* GetFindBestOcclusionButton() const { return m_findBestOcclusionButton; }
    QGroupBox* GetPanningBox() const { return m_panningBox; }
    QGroupBox* GetRotationBox() const { return m_rotationBox; }
    QAction* GetMovementLockAction() const { return m_movementLockAction; }
    QAction* GetGroupingLockAction() const { return m_groupingLockAction; }
    // The context menu the list would show now (owned by the caller); null when none.
    QMenu* BuildContextMenu(QListWidget* list);
    // The proposed file name of "Export object": the selection's name and ".stl", no ":".
    QString ProposedExportName() const;

public slots:
    void CustomListContextMenuRequestedSlot(QPoint pos, QListWidget* list);
    void ItemChanged(QListWidgetItem* item, QListWidget* list);
    void CurrentRowChanged(int row, QListWidget* list);
    void ItemDoubleClicked(QListWidgetItem* item, QListWidget* list);
    void RotationValueChangedSlot(double value, bool byUser);
    void TranslationValueChangedSlot(double value, bool byUser);
    void UsePivotPointTranslationStateChangedSlot(int state);
    void RemoveObjectActionTriggered();
    void ChangeObjectNameActionTriggered();
    void ChangeObjectColorActionTriggered();
    void ShowAllActionTriggered();
    void HideAllActionTriggered();
    void ShowObjectPropertiesActionTriggered();
    void RemoveGroupActionTriggered();
    void ChangeGroupColorActionTriggered();
    void ChangeGroupNameActionTriggered();
    void ExportActionTriggered();
    void CreateGroupClicked(bool upper, bool lower);
    void CreateGroupClicked(bool upper);
    void CreateGroupClicked();
    void TransparencySliderValueChangedSlot(int value, bool byUser);
    void ResetTransformationsButtonTriggered();
    // Runs the find-best-occlusion dialog for the current model and, when
    // accepted, the search it describes.
    void FindBestOcclusionButtonClicked();
    void visibilityChangedSlot(bool visible) override;
    void ToggleSelectedObjectMovementLock();
    void UnattachAttachments();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void RetranslateUi();
    // The study's current model, or null.
    Geometry::Geometry* Model() const;
    bool ListsNeedRebuild(Geometry::Geometry& model);
    void RebuildLists(Geometry::Geometry& model);
    void SelectCurrentRows(Geometry::Geometry& model);
    void ChangeSelectedColor(bool object);
    void ChangeSelectedName(bool object);
    static void AddActionGroup(QMenu* menu, std::initializer_list<QAction*> actions);

    Studies::Study* m_study = nullptr;
    Utils::Progress* m_progress = nullptr;
    ListWidget* m_upperList = nullptr;
    ListWidget* m_lowerList = nullptr;
    QGroupBox* m_transparencyBox = nullptr;
    Slider* m_slider = nullptr;
    QGroupBox* m_panningBox = nullptr;
    QGroupBox* m_rotationBox = nullptr;
    DoubleSpinBox* m_spinBoxes[6] = {};
    QLabel* m_axisLabels[6] = {};
    QCheckBox* m_pivotCheckBox = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_findBestOcclusionButton = nullptr;
    bool m_withExport = true;

    QAction* m_changeObjectNameAction = nullptr;
    QAction* m_changeObjectColorAction = nullptr;
    QAction* m_removeObjectAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_propertiesAction = nullptr;
    QAction* m_showAllAction = nullptr;
    QAction* m_hideAllAction = nullptr;
    QAction* m_removeGroupAction = nullptr;
    QAction* m_changeGroupNameAction = nullptr;
    QAction* m_changeGroupColorAction = nullptr;
    QAction* m_createUpperGroupAction = nullptr;
    QAction* m_createLowerGroupAction = nullptr;
    QAction* m_movementLockAction = nullptr;
    QAction* m_groupingLockAction = nullptr;
    QAction* m_unattachAction = nullptr;

    bool m_listGuard = false;
    bool m_controlsGuard = false;
    bool m_sliderGuard = false;
};

} // namespace Components
} // namespace Vreo
