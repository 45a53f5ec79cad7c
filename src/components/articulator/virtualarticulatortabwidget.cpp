/*
 * Shows the virtual articulator settings of the study's current geometry in a dock tab and passes
 * edits back to it. Update pulls the model's state into the widgets, with guard flags raised so
 * that filling them is not taken for user input. In the other direction each slot looks up the
 * current geometry, does nothing without one, and calls the matching setter, handing on the record
 * flag where its signal carries one. Lists and picture boxes address the model by position, so
 * their row order has to match the order used in the slots. The animation dialog is created on
 * demand and owned by the tab.
 */
#include "components/articulator/virtualarticulatortabwidget.h"

#include "applicationsettings/settings.h"
#include "components/articulator/articulatoranimationwidget.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/spinbox.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// The range is set before the value, and all boxes start at 0, which lies inside every range used
// here.
DoubleSpinBox* ValueBox(QWidget* parent, double low, double high, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->SetValue(0.0);
    return box;
}

// Adding the two widgets to the layout makes them children of the row, whatever parent they were
// created with.
QWidget* Row(QWidget* parent, QWidget* value, QLabel* unit)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(value);
    layout->addWidget(unit);
    return row;
}

// The table follows the order of the recording's movements, since Update passes in their index: 2
// gives "Protrusion", while 8 and above fall back to "Unknown examine".
QString MovementName(size_t index)
{
    static const char* const names[] = {"Opening", "Laterotrusion", "Protrusion",    "Posselt Front",
                                        "MVC",     "Chewing Right", "Chewing Left", "Chewing"};
    return index < sizeof(names) / sizeof(names[0])
               ? VirtualArticulatorTabWidget::tr(names[index])
               : VirtualArticulatorTabWidget::tr("Unknown examine");
}

} // namespace

VirtualArticulatorTabWidget::VirtualArticulatorTabWidget(const QString& title, QWidget* parent)
    : TabVisibility(title, parent)
{
    setObjectName(QStringLiteral("VirtualArticulator"));
    const ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    // Two step sizes from the settings are shared out below: one for boxes holding distances, the
    // other for those holding angles.
    const double move = settings->GetTranslationStep();
    const double turn = settings->GetRotationStep();
    // The values scroll when the dock is lower than they are.
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    // Five unit labels: 0 to 2 go beside the opening, right and left angles, 3 and 4 into the
    // right and left eminence groups.
    for (QLabel*& unit : m_degrees)
        unit = new QLabel(this);
    m_protrusionLabel = new QLabel(this);
    m_protrusion = ValueBox(this, -20, 20, move);
    m_mmLabel = new QLabel(this);
    m_openingLabel = new QLabel(this);
    m_opening = ValueBox(this, -20, 20, turn);
    m_rightRadio = new QRadioButton(this);
    // Radio buttons under one parent are exclusive by default, and the checked one of such a set
    // cannot be unchecked by code. Update needs both unchecked when the condyle mode is neither 1
    // nor 2.
    m_rightRadio->setAutoExclusive(false);
    m_rightAngle = ValueBox(this, -20, 20, turn);
    m_leftRadio = new QRadioButton(this);
    m_leftRadio->setAutoExclusive(false);
    m_leftAngle = ValueBox(this, -20, 20, turn);
    m_leftAngle->setEnabled(false);
    m_showAnimation = new QPushButton(this);
    m_showAnimation->setEnabled(false);
    m_rightEminenceGroup = new GroupBox(this);
    m_rightEminence = ValueBox(m_rightEminenceGroup, 0, 60, turn);
    m_leftEminenceGroup = new GroupBox(this);
    m_leftEminence = ValueBox(m_leftEminenceGroup, 0, 60, turn);
    auto* rightEminenceLayout = new QHBoxLayout(m_rightEminenceGroup);
    rightEminenceLayout->addWidget(m_rightEminence);
    rightEminenceLayout->addWidget(m_degrees[3]);
    auto* leftEminenceLayout = new QHBoxLayout(m_leftEminenceGroup);
    leftEminenceLayout->addWidget(m_leftEminence);
    leftEminenceLayout->addWidget(m_degrees[4]);

    layout->addWidget(m_protrusionLabel);
    layout->addWidget(Row(this, m_protrusion, m_mmLabel));
    layout->addWidget(m_openingLabel);
    layout->addWidget(Row(this, m_opening, m_degrees[0]));
    layout->addWidget(m_rightRadio);
    layout->addWidget(Row(this, m_rightAngle, m_degrees[1]));
    layout->addWidget(m_leftRadio);
    layout->addWidget(Row(this, m_leftAngle, m_degrees[2]));
    m_showAnimation->setFixedSize(m_showAnimation->sizeHint().expandedTo(QSize(140, 25)));
    layout->addWidget(m_showAnimation, 0, Qt::AlignHCenter);
    layout->addWidget(m_rightEminenceGroup);
    layout->addWidget(m_leftEminenceGroup);

    // The lateral picture: choice, x (its Y position), z, rotation.
    m_xRayGroup = new GroupBox(this);
    auto* xRayContent = new QWidget(m_xRayGroup);
    auto* xRayGrid = new QGridLayout(xRayContent);
    m_xRay = new ComboBox(xRayContent);
    // The three boxes keep the order of sideXRayPlacement, which RefreshPictures copies by index:
    // two positions within 200 either way, then the rotation within 360. The grid below places
    // them in a different order, so the index and not the position on screen tells which is which.
    for (int i = 0; i < 3; ++i) {
        m_xRayValues[i] = ValueBox(xRayContent, i == 2 ? -360 : -200, i == 2 ? 360 : 200, i == 2 ? turn : move);
        m_xRayLabels[i] = new QLabel(xRayContent);
    }
    m_xRayValues[2]->setEnabled(false);
    m_xRayLabels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_xRayLabels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    xRayGrid->addWidget(m_xRay, 0, 0, 1, 2);
    xRayGrid->addWidget(m_xRayLabels[0], 0, 2);
    xRayGrid->addWidget(m_xRayValues[0], 0, 3);
    xRayGrid->addWidget(m_xRayLabels[2], 1, 0);
    xRayGrid->addWidget(m_xRayValues[2], 1, 1);
    xRayGrid->addWidget(m_xRayLabels[1], 1, 2);
    xRayGrid->addWidget(m_xRayValues[1], 1, 3);
    (new QVBoxLayout(m_xRayGroup))->addWidget(xRayContent);
    // The group gets its content widget as a whole, so the picture controls can be shown or hidden
    // together; they start hidden.
    m_xRayGroup->SetContent(xRayContent);
    m_xRayGroup->SetContentVisible(false);
    layout->addWidget(m_xRayGroup);

    // The frontal picture: choice, x, y, z, rotation.
    m_frontGroup = new GroupBox(this);
    auto* frontContent = new QWidget(m_frontGroup);
    auto* frontGrid = new QGridLayout(frontContent);
    m_frontXRay = new ComboBox(frontContent);
    // Same scheme as the lateral picture with one more position, so here the rotation has index 3.
    // The order has to match frontXRayPlacement.
    for (int i = 0; i < 4; ++i) {
        m_frontValues[i] = ValueBox(frontContent, i == 3 ? -360 : -200, i == 3 ? 360 : 200, i == 3 ? turn : move);
        m_frontLabels[i] = new QLabel(frontContent);
    }
    m_frontValues[3]->setEnabled(false);
    frontGrid->addWidget(m_frontXRay, 0, 0, 1, 2);
    frontGrid->addWidget(m_frontLabels[0], 0, 2);
    frontGrid->addWidget(m_frontValues[0], 0, 3);
    frontGrid->addWidget(m_frontLabels[3], 1, 0);
    frontGrid->addWidget(m_frontValues[3], 1, 1);
    frontGrid->addWidget(m_frontLabels[1], 1, 2);
    frontGrid->addWidget(m_frontValues[1], 1, 3);
    frontGrid->addWidget(m_frontLabels[2], 2, 2);
    frontGrid->addWidget(m_frontValues[2], 2, 3);
    (new QVBoxLayout(m_frontGroup))->addWidget(frontContent);
    m_frontGroup->SetContent(frontContent);
    m_frontGroup->SetContentVisible(false);
    layout->addWidget(m_frontGroup);

    // Built hidden; Update keeps their state.
    m_pickCondyles = new QPushButton(this);
    m_donePicking = new QPushButton(this);
    m_examineLabel = new QLabel(this);
    m_frame = new SpinBox(this);
    // The upper limit is only a generous bound for typing; ArticulatorExamineValueChangedSlot
    // checks the number against the frames of the current movement.
    m_frame->setRange(0, 9999);
    m_examine = new ComboBox(this);
    m_objects = new ListWidget(this);
    m_objects->setMinimumHeight(50);
    m_objects->setMaximumHeight(5000);
    // These widgets are put into no layout but stay children of the tab. Their signals are
    // connected below like the others, so a change made to them by code still reaches the slots.
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_pickCondyles, m_donePicking, m_examineLabel, m_frame,
                                                          m_examine, m_objects}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    m_examineLabel->setEnabled(true);
    layout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content widget, which was created without a parent.
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Signals are connected only after the ranges and starting values are set, so building the tab
    // does not call the slots.
    connect(m_protrusion, &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::BoothCondyleProtrusionValueChangedSlot);
    connect(m_opening, &DoubleSpinBox::valueChanged, this, &VirtualArticulatorTabWidget::RotationAngleChangedSlot);
    connect(m_rightRadio, &QRadioButton::clicked, this,
            &VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot);
    connect(m_rightAngle, &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::RightCondyleRotationAngleChangedSlot);
    connect(m_leftRadio, &QRadioButton::clicked, this, &VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot);
    connect(m_leftAngle, &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::LeftCondyleRotationAngleChangedSlot);
    connect(m_showAnimation, &QPushButton::clicked, this, &VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot);
    connect(m_rightEminence, &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::RightCondyleEmminenceAngleChangedSlot);
    connect(m_leftEminence, &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::LeftCondyleEmminenceAngleChangedSlot);
    connect(m_xRay, &ComboBox::currentIndexChanged, this, &VirtualArticulatorTabWidget::XRayImageCurrentIndexChangedSlot);
    connect(m_xRayValues[0], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::XRayImagePositionYChangedSlot);
    connect(m_xRayValues[1], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::XRayImagePositionZChangedSlot);
    connect(m_xRayValues[2], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::XRayImageRotationChangedSlot);
    connect(m_frontXRay, &ComboBox::currentIndexChanged, this,
            &VirtualArticulatorTabWidget::FrontXRayImageCurrentIndexChangedSlot);
    connect(m_frontValues[0], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::FrontXRayImagePositionXChangedSlot);
    connect(m_frontValues[1], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::FrontXRayImagePositionYChangedSlot);
    connect(m_frontValues[2], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::FrontXRayImagePositionZChangedSlot);
    connect(m_frontValues[3], &DoubleSpinBox::valueChanged, this,
            &VirtualArticulatorTabWidget::FrontXRayImageRotationChangedSlot);
    connect(m_pickCondyles, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot);
    connect(m_donePicking, &QPushButton::clicked, this,
            &VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot);
    connect(m_frame, &SpinBox::valueChanged, this, &VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot);
    // Uses the plain Qt signal, which carries no record flag; HandleSelectionChanged therefore
    // always records.
    connect(m_examine, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VirtualArticulatorTabWidget::HandleSelectionChanged);
    connect(m_objects, &QListWidget::itemChanged, this, &VirtualArticulatorTabWidget::ItemChanged);
    connect(m_objects, &QListWidget::currentRowChanged, this, &VirtualArticulatorTabWidget::CurrentRowChanged);
    Retranslate();
}

VirtualArticulatorTabWidget::~VirtualArticulatorTabWidget()
{
    // The dialog has no Qt parent that would delete it, so the tab has to.
    delete m_animation;
}

// Holds the fixed texts in one place, so that the constructor and a language change at run time
// share them.
void VirtualArticulatorTabWidget::Retranslate()
{
    m_pickCondyles->setText(tr("Pick condyle points"));
    m_donePicking->setText(QLatin1Char(' ') + tr("Done") + QLatin1Char(' '));
    m_openingLabel->setText(tr("Rotation around condyles"));
    m_rightRadio->setText(tr("Rotation around right condyle"));
    m_leftRadio->setText(tr("Rotation around left condyle"));
    m_protrusionLabel->setText(tr("Protrusion"));
    m_examineLabel->setText(tr("Articulator examine"));
    m_rightEminenceGroup->setTitle(tr("Right condyle eminence angle"));
    m_leftEminenceGroup->setTitle(tr("Left condyle eminence angle"));
    m_xRayGroup->setTitle(tr("XRay picture"));
    m_frontGroup->setTitle(tr("Front XRay picture"));
    m_showAnimation->setText(tr("Show animation"));
    for (QLabel* unit : m_degrees)
        unit->setText(tr("degrees"));
    m_mmLabel->setText(tr("mm"));
    m_xRayLabels[0]->setText(tr("x"));
    m_xRayLabels[1]->setText(tr("z"));
    m_xRayLabels[2]->setText(tr("Rotation"));
    m_frontLabels[0]->setText(tr("x"));
    m_frontLabels[1]->setText(tr("y"));
    m_frontLabels[2]->setText(tr("z"));
    m_frontLabels[3]->setText(tr("Rotation"));
    for (ComboBox* box : {m_xRay, m_frontXRay}) {
        // The picture boxes are empty until the first Update fills them. Renaming entry 0 in place
        // leaves the picture names and the current choice as they are.
        if (box->count() > 0)
            box->setItemText(0, tr("none"));
    }
}

void VirtualArticulatorTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TabVisibility::changeEvent(event);
}

// Looked up on every call instead of being stored, because the study can switch its current
// geometry between two signals. The result is null without a study or geometry, and callers have
// to check for that.
Geometry::Geometry* VirtualArticulatorTabWidget::Model() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

// Clearing the list can change its current row. Update calls this while m_rowGuard is up, so that
// change does not select anything in the model.
void VirtualArticulatorTabWidget::DisableAll()
{
    m_objects->clear();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_objects, m_protrusion, m_opening, m_rightAngle, m_leftAngle, m_rightEminence, m_leftEminence,
             m_xRayValues[0], m_xRayValues[1], m_xRayValues[2], m_frontValues[0], m_frontValues[1], m_frontValues[2],
             m_frontValues[3], m_pickCondyles, m_donePicking, m_xRay, m_frontXRay, m_examine, m_showAnimation,
             m_rightRadio, m_leftRadio, m_frame})
        widget->setEnabled(false);
}

// Rows list the groups first and then the objects: with 2 groups and 3 objects, rows 0 and 1 are
// groups and row 3 is object 1. ItemChanged relies on the same numbering.
void VirtualArticulatorTabWidget::RefreshObjectList(Geometry::Geometry& model)
{
    const int count = static_cast<int>(model.groups.size() + model.objects.size());
    const auto name = [&model](int row) {
        const size_t groups = model.groups.size();
        return QString::fromStdWString(static_cast<size_t>(row) < groups ? model.groups[static_cast<size_t>(row)]->GetName()
                                                                       : model.objects[row - groups]->GetName());
    };
    const auto follows = [&model](int row) {
        const size_t groups = model.groups.size();
        return static_cast<size_t>(row) < groups ? model.groups[static_cast<size_t>(row)]->GetState().followsIndirectMatrix
                                                 : model.objects[row - groups]->GetState().followsIndirectMatrix;
    };
    // The list is rebuilt only if the number of rows, a check mark or a name differs, so an
    // ordinary refresh leaves the existing items in place.
    bool same = m_objects->count() == count;
    for (int row = 0; same && row < count; ++row) {
        const QListWidgetItem* item = m_objects->item(row);
        same = (item->checkState() == Qt::Checked) == follows(row) && item->text() == name(row);
    }
    // Has to be read before the rebuild, since clearing the list loses the current row.
    const int current = m_objects->currentRow();
    m_rowGuard = true;
    if (!same) {
        // Setting a check state emits itemChanged, and ItemChanged would write the half-built list
        // back into the model. The blocker ends with this block, so setCurrentRow below does emit
        // and is held back by m_rowGuard instead.
        const QSignalBlocker blocker(m_objects);
        m_objects->clear();
        for (int row = 0; row < count; ++row) {
            auto* item = new QListWidgetItem(name(row), m_objects);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(follows(row) ? Qt::Checked : Qt::Unchecked);
            const size_t groups = model.groups.size();
            if (static_cast<size_t>(row) < groups) {
                item->setForeground(QColor(255, 0, 0));
                // Members of a group are hidden but keep their row; leaving them out would shift
                // the rows after them and break the mapping to the model.
                item->setHidden(model.groups[static_cast<size_t>(row)]->IsInGroup());
            } else {
                item->setHidden(model.objects[row - groups]->IsInGroup());
            }
        }
    }
    m_objects->setCurrentRow(current);
    // Drops the guard even if the caller had raised it, so Update has to raise it again after this
    // call.
    m_rowGuard = false;
    m_objects->setEnabled(model.IsPlaneIncomplete());
}

// Refills both picture boxes and then the placement values. m_pictureGuard must be up during this,
// or index changes from the refill could be written to the model as a new choice of picture.
void VirtualArticulatorTabWidget::RefreshPictures(Geometry::Geometry& model)
{
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(m_study, false, QString(), true);
    for (ComboBox* box : {m_xRay, m_frontXRay}) {
        box->clear();
        box->addItem(tr("none"));
        // A null picture still gets an empty entry, so that the entries stay in step with the
        // picture indices.
        for (const Images::InternalImage* picture : pictures)
            box->addItem(picture != nullptr ? QString::fromStdWString(picture->GetName()) : QString());
        box->setEnabled(true);
    }
    const Geometry::GeometryParameters& p = model.parameters;
    // Entry 0 is "none", so the boxes are one ahead of the model: -1 selects entry 0 and picture 2
    // selects entry 3. The index slots subtract the 1 again.
    m_xRay->setCurrentIndex(model.GetXRayIndex() + 1);
    // Asks the box and not the model, so an index with no entry in the list also counts as no
    // picture and leaves the placement boxes disabled.
    const bool side = m_xRay->currentIndex() > 0;
    for (int i = 0; i < 3; ++i) {
        m_xRayValues[i]->setEnabled(side);
        m_xRayValues[i]->SetValue(p.sideXRayPlacement[i]);
    }
    m_frontXRay->setCurrentIndex(p.frontXRayIndex + 1);
    const bool front = m_frontXRay->currentIndex() > 0;
    for (int i = 0; i < 4; ++i) {
        m_frontValues[i]->setEnabled(front);
        m_frontValues[i]->SetValue(p.frontXRayPlacement[i]);
    }
}

// Makes the tab show the given study, which may be null. All guards go up first and come down on
// both ways out; a new early return has to lower them too, or the slots would go on ignoring the
// user.
void VirtualArticulatorTabWidget::Update(Studies::Study* study)
{
    m_updating = m_rowGuard = m_pictureGuard = m_examineGuard = true;
    // Stored before Model() is called, because Model() reads it.
    m_study = study;
    Geometry::Geometry* model = Model();
    if (model == nullptr) {
        DisableAll();
        // DisableAll only greys the radio buttons out, so their marks are removed here.
        m_rightRadio->setChecked(false);
        m_leftRadio->setChecked(false);
        m_updating = m_rowGuard = m_pictureGuard = m_examineGuard = false;
        return;
    }
    if (const Zebris::Zebris* recording = model->GetVirtualArticulator()) {
        // The first item added to an empty box becomes current and emits index 0. Without
        // m_examineGuard the slot would switch the model to movement 0 and record it, and the
        // index read from the model below would then be wrong.
        m_examine->clear();
        for (size_t i = 0; i < recording->movements.size(); ++i)
            m_examine->addItem(MovementName(i));
        m_examineLabel->setEnabled(true);
        m_examine->setCurrentIndex(model->GetArticulatorMovement());
    } else {
        m_examineLabel->setEnabled(false);
    }
    m_showAnimation->setEnabled(true);
    RefreshObjectList(*model);
    // RefreshObjectList has just lowered this guard, and it is needed again for a possible
    // DisableAll at the end.
    m_rowGuard = true;

    m_opening->SetValue(model->GetRotationAroundCondyles());
    m_rightAngle->SetValue(model->GetRotationAroundRightCondyle());
    m_leftAngle->SetValue(model->GetRotationAroundLeftCondyle());
    m_protrusion->SetValue(model->GetArticulatorProtrusion());
    m_frame->setValue(model->GetArticulatorFrame());
    m_leftEminence->SetValue(model->GetLeftCondyleEminenceAngle());
    m_rightEminence->SetValue(model->GetRightCondyleEminenceAngle());

    const int32_t mode = model->parameters.interactionMode;
    // Exactly one of the two buttons is enabled at this point: Done in interaction modes 3 and 4,
    // the pick button in all others.
    m_donePicking->setEnabled(mode == 3 || mode == 4);
    m_pickCondyles->setEnabled(mode != 3 && mode != 4);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_opening, m_protrusion, m_rightEminence, m_leftEminence,
                                                          m_rightRadio, m_leftRadio})
        widget->setEnabled(true);
    // Mode 2 stands for the right condyle and 1 for the left, as in the radio button slots. With
    // any other value both marks are off and both side angles are locked.
    const int32_t condyle = model->parameters.condyleMode;
    m_rightAngle->setEnabled(condyle == 2);
    m_leftAngle->setEnabled(condyle == 1);
    m_leftRadio->setChecked(condyle == 1);
    m_rightRadio->setChecked(condyle == 2);

    RefreshPictures(*model);
    m_pictureGuard = m_examineGuard = false;
    // For geometry 0 the values are filled in but cannot be edited. This comes after everything
    // that enables widgets, which would otherwise undo it. The study cannot be null here, since
    // Model() returned a geometry.
    if (m_study->GetCurrentGeometryIndex() == 0)
        DisableAll();
    // Lowered only after DisableAll, which clears the list and may thereby change the current row.
    m_rowGuard = false;
    m_updating = false;
}

void VirtualArticulatorTabWidget::visibilityChangedSlot(bool visible)
{
    // The window tells every other tab it is hidden whenever one is shown:
    // only a change of this tab's own state counts.
    const bool changed = visible != m_tabVisible;
    // Stored before the early return and the model calls, so the next notification is compared
    // with the latest state.
    m_tabVisible = visible;
    if (!changed)
        return;
    Geometry::Geometry* model = Model();
    // Leaving the tab ends any picking on the model, since the buttons that control it are no
    // longer in view. This happens before the articulator itself is hidden.
    if (!visible && model != nullptr) {
        History::HistorySet scratch; // no undo step
        model->SetPickingMode(0, &scratch);
    }
    // In a comparison study, showing or hiding this tab leaves the articulator display alone.
    if (m_study != nullptr && !m_study->IsComparison())
        m_study->ShowVirtualArticulator(visible);
}

// The pattern for the value slots below: the box's double is narrowed to the model's float, and
// the record flag goes on unchanged, so the sender decides whether the edit is recorded.
void VirtualArticulatorTabWidget::BoothCondyleProtrusionValueChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetArticulatorProtrusion(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::RotationAngleChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetRotationAroundCondyles(static_cast<float>(value), record);
}

// The checked state is ignored. These buttons are not exclusive, so a second click removes the
// mark, yet the model is still set to mode 2; Update brings the mark back in line with the mode.
void VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* model = Model())
        model->SetVirtualArticulatorCondyle(2, nullptr, true);
}

void VirtualArticulatorTabWidget::RightCondyleRotationAngleChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetRotationAroundRightCondyle(static_cast<float>(value), record);
}

// Works like the right button, with mode 1. The angle boxes are not switched here; Update does
// that from the condyle mode.
void VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* model = Model())
        model->SetVirtualArticulatorCondyle(1, nullptr, true);
}

void VirtualArticulatorTabWidget::LeftCondyleRotationAngleChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetRotationAroundLeftCondyle(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot()
{
    if (Model() == nullptr)
        return;
    // At most one dialog exists at a time. A closed one is kept until the next opening or the end
    // of the tab, and deleting null on the first use does nothing.
    delete m_animation;
    m_animation = new ArticulatorAnimationWidget(nullptr, m_study);
    m_animation->setWindowFlags(Qt::WindowStaysOnTopHint);
    // Places the dialog near the top right corner of the main window: with the window at x 100 and
    // 1200 wide and a dialog width of 300, it goes to 100 + 1200 - 300 - 20 = 980. Without a main
    // window the position is left to the system.
    if (const QWidget* window = GetMainWindow()) {
        const QRect frame = window->geometry();
        m_animation->move(frame.x() + frame.width() - m_animation->width() - 20, frame.y() + 50);
    }
    // Blocks in its own event loop until the dialog closes, while the dialog's timer keeps running
    // and moving the model.
    m_animation->exec();
}

void VirtualArticulatorTabWidget::RightCondyleEmminenceAngleChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetRightCondyleEminenceAngle(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::LeftCondyleEmminenceAngleChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetLeftCondyleEminenceAngle(static_cast<float>(value), record);
}

// Ignores changes made while Update refills the box. Entry 0, "none", reaches the model as -1 and
// entry 3 as picture 2.
void VirtualArticulatorTabWidget::XRayImageCurrentIndexChangedSlot(int index, bool record)
{
    Geometry::Geometry* model = Model();
    if (m_pictureGuard || model == nullptr)
        return;
    model->SetXRayIndex(index - 1, record, true, nullptr);
}

void VirtualArticulatorTabWidget::XRayImagePositionYChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetXRayPositionY(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::XRayImagePositionZChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetXRayPositionZ(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::XRayImageRotationChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetXRayRotation(static_cast<float>(value), record);
}

// Shares m_pictureGuard with the lateral box, as RefreshPictures fills both in one go, and uses
// the same offset of 1.
void VirtualArticulatorTabWidget::FrontXRayImageCurrentIndexChangedSlot(int index, bool record)
{
    Geometry::Geometry* model = Model();
    if (m_pictureGuard || model == nullptr)
        return;
    model->SetFrontXRayIndex(index - 1, record);
}

void VirtualArticulatorTabWidget::FrontXRayImagePositionXChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetFrontXRayPositionX(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::FrontXRayImagePositionYChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetFrontXRayPositionY(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::FrontXRayImagePositionZChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetFrontXRayPositionZ(static_cast<float>(value), record);
}

void VirtualArticulatorTabWidget::FrontXRayImageRotationChangedSlot(double value, bool record)
{
    if (Geometry::Geometry* model = Model())
        model->SetFrontXRayRotation(static_cast<float>(value), record);
}

// Picking is started before the three notifications, so whatever reacts to them already finds the
// new mode.
void VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->StartCondylePicking();
    model->Modified();
    model->ObjectsRepaint();
    model->ComponentsChanged();
}

// Counterpart of the pick button, with the same order: the mode is reset first and the change
// announced afterwards. Despite the name it belongs to the button labelled "Done".
void VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->ResetPickingMode();
    model->Modified();
    model->ObjectsRepaint();
    model->ComponentsChanged();
}

void VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot(int frame, bool record)
{
    Geometry::Geometry* model = Model();
    const Zebris::Zebris* recording = model != nullptr ? model->GetVirtualArticulator() : nullptr;
    if (recording == nullptr)
        return;
    const int32_t movement = model->GetArticulatorMovement();
    // An index outside the recording counts as a movement without frames, so the lookup below
    // never goes past the end.
    const size_t frames = movement >= 0 && static_cast<size_t>(movement) < recording->movements.size()
                              ? recording->movements[static_cast<size_t>(movement)].size()
                              : 0;
    // A frame out of range goes back to the start and not to the last frame: with 120 frames, 119
    // is accepted and 120 becomes 0. The box is corrected too, so that it shows what the model
    // receives.
    if (frame < 0 || static_cast<size_t>(frame) >= frames) {
        frame = 0;
        m_frame->setValue(0);
    }
    model->SetArticulatorFrame(frame, record);
}

void VirtualArticulatorTabWidget::HandleSelectionChanged(int index)
{
    Geometry::Geometry* model = Model();
    if (m_examineGuard || model == nullptr)
        return;
    // Movements only of the recording.
    const Zebris::Zebris* recording = model->GetVirtualArticulator();
    // Clearing the box reports index -1, which is turned away here along with positions past the
    // end of the recording.
    if (recording == nullptr || index < 0 || static_cast<size_t>(index) >= recording->movements.size())
        return;
    model->SetArticulatorMovement(index, true);
}

// Called for any change to an item, not just its check mark, so it writes the current check state
// again without asking what changed.
void VirtualArticulatorTabWidget::ItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* model = Model();
    if (model == nullptr || item == nullptr)
        return;
    const int row = m_objects->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    const size_t groups = model->groups.size();
    // The row is -1 if the item is not in the list. This must be tested before the casts below,
    // where a negative number would become a huge index.
    if (row < 0)
        return;
    // Reverses the row order of RefreshObjectList: with 2 groups and 3 objects, row 4 sets object
    // 2. Row 5 is ignored, which covers a list that is longer than the model at the moment.
    if (static_cast<size_t>(row) < groups)
        model->groups[static_cast<size_t>(row)]->SetFollowsIndirectMatrix(checked, nullptr);
    else if (static_cast<size_t>(row) - groups < model->objects.size())
        model->objects[static_cast<size_t>(row) - groups]->SetFollowsIndirectMatrix(checked, nullptr);
}

// Passes on only selections made outside a refresh. A row of -1, meaning no current item, is
// handed to the model as well.
void VirtualArticulatorTabWidget::CurrentRowChanged(int row)
{
    Geometry::Geometry* model = Model();
    if (m_rowGuard || model == nullptr)
        return;
    model->SelectItemByIndex(row);
}

} // namespace Components
} // namespace Vreo
