/*
 * Shows the current geometry's objects and groups in two check lists, one for upper-jaw codes and
 * one for the rest, and passes the user's edits back to the model. RefreshTree stores the study,
 * rebuilds the lists when their rows no longer match the model, and then selects the model's
 * current entry. Row order ties both sides together: a list holds its objects first and its listed
 * groups after them, and a changed check box finds its entry by position. m_listGuard and signal
 * blockers keep a refresh from being taken for a user edit.
 */
#include "views/objects3dtabwidget.h"

#include "applicationsettings/objects3dtabactionsgenerator.h"
#include "applicationsettings/settings.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/objectlistoperations.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "utils/progress.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

using Geometry::GeometryGroup;
using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

// Group items come after the object items of a list; this role tells them apart.
constexpr int kIsGroupRole = Qt::UserRole + 4;

// The upper list holds upper-jaw codes, the lower list every other code.
bool IsUpper(int32_t code) { return GeometryObjectTypes::IsMaxilla(code); }

// The member that places a group in a list: its first member object.
GeometryObject* FirstMember(const Geometry::Geometry& model, const GeometryGroup& group)
{
    // A group without members yields null; callers leave such a group out of both lists.
    const std::vector<GeometryObject*> members = model.GetGeometryObjectsOfParent(group.GetId());
    return members.empty() ? nullptr : members.front();
}

// The objects of one list, in model order.
std::vector<GeometryObject*> ObjectsOfList(const Geometry::Geometry& model, bool upper)
{
    // RebuildLists adds rows in this same order and with the same null test, so an index into this
    // result is also a row number. Hidden rows count too.
    std::vector<GeometryObject*> result;
    for (GeometryObject* object : model.objects) {
        if (object != nullptr && IsUpper(object->GetTypeCode()) == upper)
            result.push_back(object);
    }
    return result;
}

// The listed groups of one list, in model order.
std::vector<GeometryGroup*> GroupsOfList(const Geometry::Geometry& model, bool upper)
{
    std::vector<GeometryGroup*> result;
    for (GeometryGroup* group : model.groups) {
        if (group == nullptr || group->IsUnlisted())
            continue;
        // A group has no jaw of its own, so its first member's type code picks the list.
        const GeometryObject* first = FirstMember(model, *group);
        if (first != nullptr && IsUpper(first->GetTypeCode()) == upper)
            result.push_back(group);
    }
    return result;
}

Qt::CheckState CheckStateOf(bool visible) { return visible ? Qt::Checked : Qt::Unchecked; }

// The item is set up before it joins the list, so these calls raise no itemChanged. addItem then
// hands its ownership to the list.
QListWidgetItem* NewItem(QListWidget* list, const std::wstring& name, bool visible, bool jawShown)
{
    auto* item = new QListWidgetItem(QString::fromStdWString(name));
    item->setCheckState(CheckStateOf(visible));
    // Without flags the row is greyed and the user can neither select nor tick it. ItemShows reads
    // the jaw switch back from exactly this value.
    if (!jawShown)
        item->setFlags(Qt::NoItemFlags);
    list->addItem(item);
    return item;
}

// A member of a nested group or a merged object is listed but not shown.
bool IsHiddenInList(const GeometryObject& object)
{
    return (object.IsInGroup() && !object.IsInTopLevelGroup()) || object.IsMerged();
}

// An item still stands for its entry: id, kind, check state, name and jaw switch.
bool ItemShows(const QListWidgetItem* item, int32_t id, bool isGroup, bool visible, const std::wstring& name,
               bool jawShown)
{
    // The kind is compared along with the id because object type codes and group ids share one
    // role; an equal number alone would not prove that the row is the same entry.
    return item->data(Objects3DTabWidget::kIdRole).toInt() == id && item->data(kIsGroupRole).toBool() == isGroup &&
           item->checkState() == CheckStateOf(visible) && item->text() == QString::fromStdWString(name) &&
           (item->flags() == Qt::NoItemFlags) == !jawShown;
}

// The list shows the objects of its jaw, then its listed groups, as they are.
bool ListMatches(const QListWidget* list, const Geometry::Geometry& model, bool upper)
{
    const std::vector<GeometryObject*> objects = ObjectsOfList(model, upper);
    const std::vector<GeometryGroup*> groups = GroupsOfList(model, upper);
    // Checking the count first guarantees that each row asked for below exists. With 14 objects
    // and 2 groups the list must hold 16 rows, and the groups are then compared from row 14 on.
    if (static_cast<int>(objects.size() + groups.size()) != list->count())
        return false;
    int row = 0;
    for (const GeometryObject* object : objects) {
        const QListWidgetItem* item = list->item(row++);
        if (!ItemShows(item, object->GetTypeCode(), false, object->GetState().visible, object->GetName(),
                       object->IsJawShown()) ||
            item->isHidden() != IsHiddenInList(*object))
            return false;
    }
    for (const GeometryGroup* group : groups) {
        // Not null here, since GroupsOfList drops groups that have no member.
        const GeometryObject* first = FirstMember(model, *group);
        if (!ItemShows(list->item(row++), group->GetId(), true, group->GetState().visible, group->GetName(),
                       first->IsJawShown()))
            return false;
    }
    return true;
}

// Shows or hides one object as its own undo step and refreshes what follows it.
void SetObjectVisible(GeometryObject& object, bool visible)
{
    object.SetVisible(visible, nullptr);
    // A reference copy only recomputes its own axes. For any other object the linked ones are
    // refreshed, after the new visibility is set, so that they read the changed state.
    if (object.IsReferenceCopy()) {
        object.CalculateAxes();
        return;
    }
    for (GeometryObject* linked : object.GetLinkedObjects()) {
        if (linked != nullptr)
            linked->RefreshFromReference();
    }
}

} // namespace

// The last two flags are accepted but not used. withExport is stored before the body runs because
// CreateActions reads it. withMovement decides whether the pivot, panning, rotation and reset
// controls are created; later code tests m_panningBox to learn whether they exist.
Objects3DTabWidget::Objects3DTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags, bool withExport,
                                       bool withMovement, bool, bool)
    : TabVisibility(title, parent, flags), m_withExport(withExport)
{
    setObjectName(QStringLiteral("Objects3D"));
    // Null when there is no parent or the parent is not also a Utils::Progress.
    m_progress = dynamic_cast<Utils::Progress*>(parent);
    setMinimumSize(150, 100);

    CreateActions();

    auto* mainLayout = new QVBoxLayout();
    mainLayout->setContentsMargins(LayoutMargins());
    mainLayout->setSpacing(LayoutSpacing());

    const int iconSize = ApplicationSettings::Settings::GetToolbarIconSize();
    int index = 0;
    // Going through the addresses of the two members lets one loop body create both lists. They
    // start disabled, and RefreshTree decides about enabling them once there is a model.
    for (ListWidget** slot : {&m_upperList, &m_lowerList}) {
        auto* list = new ListWidget();
        list->setMaximumHeight(5000);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        if (index++ == 0)
            list->setIconSize(QSize(iconSize, iconSize));
        list->setEnabled(false);
        *slot = list;
    }

    m_unattachAction = new QAction(tr("Unattach attachments"), this);
    connect(m_unattachAction, &QAction::triggered, this, &Objects3DTabWidget::UnattachAttachments);

    m_transparencyBox = new QGroupBox();
    auto* transparencyLayout = new QVBoxLayout(m_transparencyBox);
    transparencyLayout->setContentsMargins(LayoutMargins());
    transparencyLayout->setSpacing(LayoutSpacing());
    m_slider = new Slider(Qt::Horizontal);
    m_slider->setRange(0, 100);
    m_slider->setValue(0);
    m_slider->setEnabled(false);
    transparencyLayout->addWidget(m_slider);

    m_findBestOcclusionButton = new QPushButton();
    m_findBestOcclusionButton->setEnabled(false);
    m_findBestOcclusionButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    if (withMovement) {
        m_resetButton = new QPushButton();
        m_resetButton->setEnabled(false);
        m_resetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pivotCheckBox = new QCheckBox();
        m_pivotCheckBox->setChecked(true);
        // Dark letters on the axis colours read on every skin.
        const char* const styles[3] = {"color: black; background-color: rgb(255, 128, 128); padding: 0 3px",
                                       "color: black; background-color: rgb(255, 255, 128); padding: 0 3px",
                                       "color: black; background-color: rgb(128, 128, 255); padding: 0 3px"};
        const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
        for (int box = 0; box < 2; ++box) {
            auto* group = new QGroupBox();
            auto* form = new QFormLayout(group);
            form->setContentsMargins(LayoutMargins());
            form->setSpacing(LayoutSpacing());
            for (int axis = 0; axis < 3; ++axis) {
                // Panning takes indices 0 to 2 and rotation 3 to 5: the Z angle is box 1, axis 2,
                // so 1 * 3 + 2 = 5. Labels and spin boxes share this index.
                const int i = box * 3 + axis;
                auto* label = new QLabel();
                label->setStyleSheet(QString::fromLatin1(styles[axis]));
                auto* spin = new DoubleSpinBox();
                spin->setRange(-500.0, 500.0);
                // Set before the signal is connected, so the start value does not reach the slots
                // as a movement.
                spin->SetValue(0.0);
                spin->setEnabled(false);
                spin->setFixedWidth(70);
                // The step is read from the settings once, when the spin box is built.
                spin->setSingleStep(box == 0 ? settings->GetTranslationStep() : settings->GetRotationStep());
                form->addRow(label, spin);
                m_axisLabels[i] = label;
                m_spinBoxes[i] = spin;
                // qOverload picks the two-argument valueChanged of DoubleSpinBox, as the name is
                // overloaded. Each box has its own slot because the value alone does not tell a
                // shift from an angle.
                if (box == 0)
                    connect(spin, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                            &Objects3DTabWidget::TranslationValueChangedSlot);
                else
                    connect(spin, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                            &Objects3DTabWidget::RotationValueChangedSlot);
            }
            (box == 0 ? m_panningBox : m_rotationBox) = group;
        }
    }

    // The large stretch factors give the spare height to the lists in equal parts; the controls
    // below have stretch 0 and keep their own height.
    mainLayout->addWidget(m_upperList, 5000);
    mainLayout->addWidget(m_lowerList, 5000);
    mainLayout->addWidget(m_transparencyBox, 0, Qt::AlignTop);
    if (withMovement) {
        mainLayout->addWidget(m_pivotCheckBox, 0, Qt::AlignHCenter);
        auto* row = new QWidget();
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(LayoutMargins());
        rowLayout->setSpacing(LayoutSpacing());
        // Rotation stands to the left of panning, the reverse of the index order used for the spin
        // boxes.
        rowLayout->addWidget(m_rotationBox, 0, Qt::AlignTop);
        rowLayout->addWidget(m_panningBox, 0, Qt::AlignTop);
        mainLayout->addWidget(row, 0, Qt::AlignTop);
        mainLayout->addWidget(m_resetButton, 0, Qt::AlignHCenter);
    }
    mainLayout->addWidget(m_findBestOcclusionButton, 0, Qt::AlignHCenter);

    auto* inner = new QWidget();
    inner->setLayout(mainLayout);
    // The scroll area takes ownership of the inner widget and lets the tab become smaller than its
    // contents need.
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Connected only now, after the start values are set, so construction triggers none of these
    // slots. The lambdas add the list, because the signals themselves do not say which of the two
    // sent them.
    for (ListWidget* list : {m_upperList, m_lowerList}) {
        connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) { ItemChanged(item, list); });
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) { CurrentRowChanged(row, list); });
        connect(list, &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint& pos) { CustomListContextMenuRequestedSlot(pos, list); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this, list](QListWidgetItem* item) { ItemDoubleClicked(item, list); });
    }
    connect(m_slider, qOverload<int, bool>(&Slider::valueChanged), this,
            &Objects3DTabWidget::TransparencySliderValueChangedSlot);
    if (withMovement) {
        connect(m_pivotCheckBox, &QCheckBox::stateChanged, this,
                &Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot);
        connect(m_resetButton, &QPushButton::clicked, this, &Objects3DTabWidget::ResetTransformationsButtonTriggered);
    }
    connect(m_findBestOcclusionButton, &QPushButton::clicked, this,
            &Objects3DTabWidget::FindBestOcclusionButtonClicked);

    m_listGuard = m_controlsGuard = m_sliderGuard = false;
    // Has to come after all widgets and actions are created, as it uses the transparency box and
    // the occlusion button without a null test.
    RetranslateUi();
    UpdateLockIcons();
    m_tabVisible = false;
}

Objects3DTabWidget::~Objects3DTabWidget() = default;

// Fetches the shared actions from the generator by fixed English keys, which do not change with
// the display language. Without export m_exportAction is not fetched, and the code that uses it
// tests for null.
void Objects3DTabWidget::CreateActions()
{
    ApplicationSettings::Objects3DTabActionsGenerator generator(this);
    const auto fetch = [&generator](const char* key) { return generator.GetAction(QByteArray(key)); };
    m_changeObjectNameAction = fetch("Change object name");
    m_changeObjectColorAction = fetch("Change object color");
    m_removeObjectAction = fetch("Remove object");
    if (m_withExport)
        m_exportAction = fetch("Export object");
    m_propertiesAction = fetch("Properties");
    m_showAllAction = fetch("Show all");
    m_hideAllAction = fetch("Hide all");
    m_removeGroupAction = fetch("Remove group (ungroup objects)");
    m_changeGroupNameAction = fetch("Change group name");
    m_changeGroupColorAction = fetch("Change group color");

    // Both create actions show the same text, so each carries its jaw in its lambda: (true, false)
    // for upper and (false, true) for lower. BuildContextMenu offers the one that belongs to the
    // clicked list.
    m_createUpperGroupAction = new QAction(this);
    connect(m_createUpperGroupAction, &QAction::triggered, this, [this] { CreateGroupClicked(true, false); });
    m_createLowerGroupAction = new QAction(this);
    connect(m_createLowerGroupAction, &QAction::triggered, this, [this] { CreateGroupClicked(false, true); });
    m_movementLockAction = new QAction(tr("Objects movements lock"), this);
    m_groupingLockAction = new QAction(tr("Objects grouping lock"), this);
}

// Runs once from the constructor and again for each LanguageChange event. It may be repeated
// freely, since it only replaces texts.
void Objects3DTabWidget::RetranslateUi()
{
    m_transparencyBox->setTitle(tr("Transparency"));
    if (m_panningBox != nullptr) {
        m_panningBox->setTitle(tr("Object panning"));
        m_rotationBox->setTitle(tr("Object rotation"));
        m_pivotCheckBox->setText(tr("Use pivot point transformations"));
        m_resetButton->setText(tr("Reset transformation"));
        const char* const axes[3] = {"X", "Y", "Z"};
        // The six labels read X, Y, Z twice: label 4 is the second one of the rotation box, and 4
        // % 3 = 1 gives Y.
        for (int i = 0; i < 6; ++i)
            m_axisLabels[i]->setText(QString::fromLatin1(axes[i % 3]));
    }
    m_findBestOcclusionButton->setText(tr("Find best occlusion"));
    // QT_TR_NOOP only marks the literals for the translation tools; the lookup happens in the tr
    // call of the loop below. A text added here needs the mark, or it will not be collected.
    const std::pair<QAction*, const char*> texts[] = {
        {m_changeObjectNameAction, QT_TR_NOOP("Change object name")},
        {m_changeObjectColorAction, QT_TR_NOOP("Change object color")},
        {m_removeObjectAction, QT_TR_NOOP("Remove object")},
        {m_exportAction, QT_TR_NOOP("Export object")},
        {m_propertiesAction, QT_TR_NOOP("Properties")},
        {m_showAllAction, QT_TR_NOOP("Show all")},
        {m_hideAllAction, QT_TR_NOOP("Hide all")},
        {m_removeGroupAction, QT_TR_NOOP("Remove group (ungroup objects)")},
        {m_changeGroupNameAction, QT_TR_NOOP("Change group name")},
        {m_changeGroupColorAction, QT_TR_NOOP("Change group color")},
        {m_createUpperGroupAction, QT_TR_NOOP("Create group from visible objects")},
        {m_createLowerGroupAction, QT_TR_NOOP("Create group from visible objects")},
        {m_unattachAction, QT_TR_NOOP("Unattach attachments")},
    };
    for (const auto& entry : texts) {
        if (entry.first != nullptr)
            entry.first->setText(tr(entry.second));
    }
}

void Objects3DTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The base class still gets the event, whatever its type.
    TabVisibility::changeEvent(event);
}

void Objects3DTabWidget::UpdateLockIcons()
{
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    // The path is asked from the settings at each call, so calling this again picks up a changed
    // resource folder.
    m_movementLockAction->setIcon(
        CreateIcon(QString::fromStdWString(settings->GetLayoutResourceFolder(L"toolbar/lock_objects.png"))));
    m_groupingLockAction->setIcon(
        CreateIcon(QString::fromStdWString(settings->GetLayoutResourceFolder(L"toolbar/lock_grouping.png"))));
}

Geometry::Geometry* Objects3DTabWidget::Model() const
{
    // Looked up anew on each call instead of being kept, so a change of the study's current
    // geometry is seen at once. Null without a study; callers also allow for a study that has no
    // current geometry.
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

void Objects3DTabWidget::visibilityChangedSlot(bool visible)
{
    // Stored before the model test, so that a model arriving later gets the right permission from
    // RefreshTree.
    m_tabVisible = visible;
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The tool is set only on showing; hiding the tab leaves the active tool as it is.
    if (visible)
        model->SetActiveTool(6);
    // The tab's switch among the model's manipulation permissions.
    model->drag.manipulationPermissions[0] = visible;
    m_study->GeometryRepaint();
}

// ---- The lists ----

void Objects3DTabWidget::RefreshTree(Studies::Study* study)
{
    // Stored first because Model() reads it. A null study is allowed and leads to empty, disabled
    // lists.
    m_study = study;
    Geometry::Geometry* model = Model();
    if (model == nullptr) {
        for (ListWidget* list : {m_upperList, m_lowerList}) {
            const QSignalBlocker blocker(list);
            list->clear();
            list->setEnabled(false);
        }
        return;
    }
    // The visibility slot reached only the model that was current at the time, so the one found
    // now is given the tab's state here.
    model->drag.manipulationPermissions[0] = m_tabVisible;
    // Raised until the end of the refresh: ItemChanged and CurrentRowChanged return at once while
    // it is set. Code that adds an early return below must lower it again, or user edits would
    // stay ignored.
    m_listGuard = true;
    m_upperList->setUpdatesEnabled(false);
    m_lowerList->setUpdatesEnabled(false);

    if (ListsNeedRebuild(*model))
        RebuildLists(*model);
    // Needed even without a rebuild, because the model's current entry can change while the rows
    // stay the same. It must follow a rebuild, which clears the selection.
    SelectCurrentRows(*model);

    const bool enabled = model->IsPlaneIncomplete();
    m_upperList->setEnabled(enabled);
    m_lowerList->setEnabled(enabled);
    m_upperList->setUpdatesEnabled(true);
    m_lowerList->setUpdatesEnabled(true);

    if (m_panningBox != nullptr) {
        // The movement controls are hidden for geometry index 0; the same test keeps the
        // properties entry out of the context menu.
        const bool shown = m_study->GetCurrentGeometryIndex() != 0;
        m_panningBox->setVisible(shown);
        m_rotationBox->setVisible(shown);
        m_resetButton->setVisible(shown);
    }
    m_listGuard = false;
}

bool Objects3DTabWidget::ListsNeedRebuild(Geometry::Geometry& model)
{
    if (!ListMatches(m_upperList, model, true) || !ListMatches(m_lowerList, model, false))
        return true;
    // Matching rows do not prove that the groups are unchanged, for example in their members, so
    // the model's flag can still force a rebuild. Reading it here also resets it.
    const bool changed = model.groupsChanged;
    model.groupsChanged = false;
    return changed;
}

void Objects3DTabWidget::RebuildLists(Geometry::Geometry& model)
{
    // The roles are set after an item has joined its list, and each setData would otherwise emit
    // itemChanged. clear would likewise report a change of the current row.
    const QSignalBlocker upperBlocker(m_upperList);
    const QSignalBlocker lowerBlocker(m_lowerList);
    m_upperList->clear();
    m_lowerList->clear();
    for (GeometryObject* object : model.objects) {
        if (object == nullptr)
            continue;
        QListWidget* list = IsUpper(object->GetTypeCode()) ? m_upperList : m_lowerList;
        QListWidgetItem* item = NewItem(list, object->GetName(), object->GetState().visible, object->IsJawShown());
        item->setData(kIdRole, object->GetTypeCode());
        // True only for an object outside any group. CurrentRowChanged passes this value on to say
        // whether the id names an object or a group.
        item->setData(kIsObjectRole, !object->IsInGroup());
        item->setData(kTopLevelRole, object->IsInTopLevelGroup());
        item->setData(kIsGroupRole, false);
        // Hidden rather than left out, so that row numbers still agree with ObjectsOfList.
        item->setHidden(IsHiddenInList(*object));
    }
    for (GeometryGroup* group : model.groups) {
        if (group == nullptr || group->IsUnlisted())
            continue;
        // The same tests as in GroupsOfList. If the two differed, ListMatches would fail at each
        // refresh and ItemChanged would reach the wrong group.
        const GeometryObject* first = FirstMember(model, *group);
        if (first == nullptr)
            continue;
        QListWidget* list = IsUpper(first->GetTypeCode()) ? m_upperList : m_lowerList;
        QListWidgetItem* item = NewItem(list, group->GetName(), group->GetState().visible, first->IsJawShown());
        item->setData(kIdRole, group->GetId());
        item->setData(kIsObjectRole, false);
        item->setData(kIsGroupRole, true);
    }
}

// Makes the model's current entry the current row of its list and clears the current row of the
// other, so at most one list has a selection. The model is not told, as the blockers silence both
// lists.
void Objects3DTabWidget::SelectCurrentRows(Geometry::Geometry& model)
{
    bool isObject = false;
    int32_t id = 0;
    model.GetCurrentObjectId(isObject, id);
    const QSignalBlocker upperBlocker(m_upperList);
    const QSignalBlocker lowerBlocker(m_lowerList);
    QListWidget* found = nullptr;
    int foundRow = -1;
    for (QListWidget* list : {static_cast<QListWidget*>(m_upperList), static_cast<QListWidget*>(m_lowerList)}) {
        // The found test also stops the search in the second list, so the first match wins, with
        // the upper list searched first.
        for (int row = 0; row < list->count() && found == nullptr; ++row) {
            const QListWidgetItem* item = list->item(row);
            // The kind must fit as well as the id: when the current entry is an object, group rows
            // are skipped even if their id is equal.
            if (item->data(kIsGroupRole).toBool() != !isObject || item->data(kIdRole).toInt() != id)
                continue;
            found = list;
            foundRow = row;
        }
    }
    // Row -1 means no current row. If nothing matched, found is null and both lists get -1.
    m_upperList->setCurrentRow(found == m_upperList ? foundRow : -1);
    m_lowerList->setCurrentRow(found == m_lowerList ? foundRow : -1);
}

void Objects3DTabWidget::ItemChanged(QListWidgetItem* item, QListWidget* list)
{
    // Receives each change to an item, not just a tick, and simply applies the item's check state
    // to the entry at its row.
    Geometry::Geometry* model = Model();
    if (m_listGuard || model == nullptr || item == nullptr)
        return;
    const bool upper = list == m_upperList;
    const bool visible = item->checkState() == Qt::Checked;
    const int row = list->row(item);
    const std::vector<GeometryObject*> objects = ObjectsOfList(*model, upper);
    // Rows below the object count are objects. With 14 objects, row 13 is the last of them, while
    // row 15 goes on to the groups as 15 - 14 = 1, the second listed group.
    if (row >= 0 && row < static_cast<int>(objects.size())) {
        SetObjectVisible(*objects[static_cast<size_t>(row)], visible);
        return;
    }
    const std::vector<GeometryGroup*> groups = GroupsOfList(*model, upper);
    const int groupRow = row - static_cast<int>(objects.size());
    if (groupRow >= 0 && groupRow < static_cast<int>(groups.size()))
        groups[static_cast<size_t>(groupRow)]->SetVisible(visible, nullptr);
}

void Objects3DTabWidget::CurrentRowChanged(int row, QListWidget* list)
{
    Geometry::Geometry* model = Model();
    if (m_listGuard || model == nullptr)
        return;
    // Row -1, sent when a list loses its current row, gives a null item here; the model then keeps
    // its current entry.
    const QListWidgetItem* item = list->item(row);
    if (item == nullptr)
        return;
    const int32_t id = item->data(kIdRole).toInt();
    // Group rows never get kTopLevelRole, so it reads as false and they take this branch with
    // their group id and an object flag of false.
    if (!item->data(kTopLevelRole).toBool()) {
        model->SetCurrentObjectId(id, item->data(kIsObjectRole).toBool(), nullptr);
        return;
    }
    // For a member of a top-level group, RemoveGroup is called before the object itself becomes
    // current. The object flag is passed as true here because the row's own kIsObjectRole is false
    // for grouped objects.
    model->RemoveGroup();
    model->SetCurrentObjectId(id, true, nullptr);
}

void Objects3DTabWidget::ItemDoubleClicked(QListWidgetItem* item, QListWidget* list)
{
    if (item == nullptr || Model() == nullptr)
        return;
    auto* owner = qobject_cast<ListWidget*>(list);
    // If the cast fails the rectangle is empty and contains no point, so the double click counts
    // as one on the name.
    const QRect icon = owner != nullptr ? owner->ItemIconRect(item) : QRect();
    // The signal carries no position, so the cursor is read and mapped to the viewport, the
    // coordinates the icon rectangle is compared in.
    const QPoint at = list->viewport()->mapFromGlobal(QCursor::pos());
    if (!icon.contains(at)) {
        ChangeObjectNameActionTriggered();
        ChangeGroupNameActionTriggered();
    } else if (at.x() < icon.left() + icon.width() / 2) {
        ChangeSelectedColor(true);
        ChangeSelectedColor(false);
    } else {
        ToggleSelectedObjectMovementLock();
    }
}

// ---- Context menus ----

void Objects3DTabWidget::AddActionGroup(QMenu* menu, std::initializer_list<QAction*> actions)
{
    // The separator is added just before the first action that is not null, so a group of null
    // actions leaves no stray line, and an empty menu does not begin with one.
    bool separated = menu->actions().isEmpty();
    for (QAction* action : actions) {
        if (action == nullptr)
            continue;
        if (!separated) {
            menu->addSeparator();
            separated = true;
        }
        menu->addAction(action);
    }
}

// Builds the menu for the model's current entry, which need not be the row under the mouse. The
// caller owns the result and must delete it. Null means there is nothing to show: no model, or an
// empty object or group list for the kind selected.
QMenu* Objects3DTabWidget::BuildContextMenu(QListWidget* list)
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return nullptr;
    bool isObject = false;
    int32_t id = 0;
    model->GetCurrentObjectId(isObject, id);
    auto* menu = new QMenu(this);
    if (isObject) {
        if (model->objects.empty()) {
            delete menu;
            return nullptr;
        }
        GeometryObject* selected = model->GetSelectedGeometryObject();
        // These entries act on a selected row, so they are left out when the clicked list has
        // none, as when the current entry stands in the other list.
        if (list->currentRow() >= 0) {
            AddActionGroup(menu, {m_changeObjectNameAction, m_changeObjectColorAction});
            // For an object the current id is its type code, so it can be tested directly; only
            // teeth get the remove entry.
            if (GeometryObjectTypes::IsTooth(id) && m_removeObjectAction != nullptr)
                menu->addAction(m_removeObjectAction);
            if (m_exportAction != nullptr)
                menu->addAction(m_exportAction);
            menu->addAction(list == m_upperList ? m_createUpperGroupAction : m_createLowerGroupAction);
            menu->addAction(m_showAllAction);
            menu->addAction(m_hideAllAction);
        }
        if (m_study->GetCurrentGeometryIndex() != 0) {
            AddActionGroup(menu, {m_propertiesAction});
            if (selected != nullptr && selected->HasMergedAttachments())
                AddActionGroup(menu, {m_unattachAction});
        }
        return menu;
    }
    if (model->groups.empty()) {
        delete menu;
        return nullptr;
    }
    // While grouping is locked the action stays visible but disabled. The state is set anew each
    // time because the same action object is reused by every menu.
    if (m_removeGroupAction != nullptr)
        m_removeGroupAction->setEnabled(!model->IsGroupingLocked());
    AddActionGroup(menu, {m_changeGroupNameAction, m_changeGroupColorAction, m_removeGroupAction, m_showAllAction,
                          m_hideAllAction});
    return menu;
}

void Objects3DTabWidget::CustomListContextMenuRequestedSlot(QPoint pos, QListWidget* list)
{
    QMenu* menu = BuildContextMenu(list);
    if (menu == nullptr)
        return;
    // exec waits until the menu closes, so it can be deleted right after. The actions survive,
    // since addAction does not make the menu their owner.
    menu->exec(list->mapToGlobal(pos));
    delete menu;
}

} // namespace Components
} // namespace Vreo
