/*
 * Runs the tab in which the user picks a first molar and edits the motion appliance on it:
 * library, type, angulation, distance to the edge, visible axes and acceptance. Widget signals go
 * to slots that change the model or its motion, and Update copies the model's state back into the
 * widgets. Since writing to widgets fires the same signals, m_busy is set around such writes and
 * the value slots then do nothing. The selected tooth lives in the model, not here. After a new
 * selection PrepareMotionsType must run before Update, which only looks up the type in the list
 * already filled.
 */
#include "components/appliances/motiontabwidget.h"

#include "applicationsettings/settings.h"
#include "components/appliances/appliancetabtools.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "jobs/geometrybracketservices.h"
#include "platform/kinvale/kinvale.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace Vreo {
namespace Components {

namespace {

constexpr int kToothCount = ApplianceTabTools::kToothCount;
// Both bounds are inclusive, so a scan over the lengths makes 34 - 12 + 1 = 23 queries for one
// side of one jaw.
constexpr int kFirstLength = 12;
constexpr int kLastLength = 34;
constexpr int kMotionTool = 7;

// Index into the length lists: upper right, upper left, lower right, lower left.
int SideList(bool right, bool upper)
{
    // The jaw gives 0 or 2 and the side adds 0 or 1, so lower left is 2 + 1 = 3.
    return (upper ? 0 : 2) + (right ? 0 : 1);
}

// Null gives an empty string, so a missing type name or catalog number shows as blank.
QString Ascii(const char* text)
{
    return QString::fromLatin1(text != nullptr ? text : "");
}

} // namespace

MotionTabWidget::MotionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setObjectName(QStringLiteral("Motion"));
    setMinimumSize(150, 100);

    // Created without a parent; the scroll area further down takes ownership through setWidget.
    auto* container = new QWidget();
    auto* column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 5, 5);

    auto* picker = new QWidget(container);
    picker->setFixedSize(280, 231);
    BuildToothPicker(picker);
    column->addWidget(picker, 0, Qt::AlignHCenter | Qt::AlignTop);

    // Motion settings.
    m_motionGroup = new GroupBox(container);
    auto* motionContent = new QWidget(m_motionGroup);
    auto* motionGrid = new QGridLayout(motionContent);
    // Labels, buttons and group titles are created without text. RetranslateUi fills them, so the
    // first display and a later language change take the same path.
    m_distanceLabel = new QLabel(motionContent);
    m_distanceBox = new DoubleSpinBox(motionContent);
    m_distanceBox->setRange(0.5, 10.0);
    m_distanceBox->setSingleStep(0.1);
    motionGrid->addWidget(m_distanceLabel, 0, 0);
    motionGrid->addWidget(m_distanceBox, 0, 1, 1, 2);
    m_useMotionBox = new QCheckBox(motionContent);
    motionGrid->addWidget(m_useMotionBox, 1, 0);
    m_setLabel = new QLabel(motionContent);
    m_setCombo = new ComboBox(motionContent);
    motionGrid->addWidget(m_setLabel, 2, 0);
    motionGrid->addWidget(m_setCombo, 2, 1, 1, 2);
    m_typeLabel = new QLabel(motionContent);
    m_typeCombo = new ComboBox(motionContent);
    motionGrid->addWidget(m_typeLabel, 3, 0);
    motionGrid->addWidget(m_typeCombo, 3, 1, 1, 2);
    m_angulationLabel = new QLabel(motionContent);
    m_angulationBox = new DoubleSpinBox(motionContent);
    m_angulationBox->setRange(-180.0, 180.0);
    motionGrid->addWidget(m_angulationLabel, 4, 0);
    motionGrid->addWidget(m_angulationBox, 4, 1, 1, 2);
    m_catalogLabel = new QLabel(motionContent);
    m_catalogField = new QTextEdit(motionContent);
    m_catalogField->setFixedHeight(60);
    m_catalogField->setReadOnly(true);
    motionGrid->addWidget(m_catalogLabel, 5, 0);
    motionGrid->addWidget(m_catalogField, 5, 1, 1, 2);
    m_acceptButton = new QPushButton(motionContent);
    m_resetButton = new QPushButton(motionContent);
    motionGrid->addWidget(m_acceptButton, 6, 0);
    motionGrid->addWidget(m_resetButton, 6, 1, 1, 2);
    column->addWidget(m_motionGroup);

    // Apply selected set.
    m_applySetGroup = new GroupBox(container);
    auto* applyContent = new QWidget(m_applySetGroup);
    auto* applyGrid = new QGridLayout(applyContent);
    applyGrid->addWidget(new QLabel(applyContent), 0, 0);
    m_applySetCombo = new ComboBox(applyContent);
    applyGrid->addWidget(m_applySetCombo, 1, 0, 1, 2);
    m_applyButton = new QPushButton(applyContent);
    applyGrid->addWidget(m_applyButton, 2, 0, 1, 2);
    column->addWidget(m_applySetGroup);

    // General settings.
    m_generalGroup = new GroupBox(container);
    auto* generalContent = new QWidget(m_generalGroup);
    auto* generalGrid = new QGridLayout(generalContent);
    m_autoRotateBox = new QCheckBox(generalContent);
    generalGrid->addWidget(m_autoRotateBox, 0, 0, 1, 2);
    for (size_t axis = 0; axis < m_axisBoxes.size(); ++axis) {
        m_axisBoxes[axis] = new QCheckBox(generalContent);
        generalGrid->addWidget(m_axisBoxes[axis], static_cast<int>(axis) + 1, 0, 1, 2);
    }
    column->addWidget(m_generalGroup);
    // An empty widget with a very large stretch takes the spare height, which keeps the groups
    // together at the top.
    column->addWidget(new QWidget(container), 5000);

    const std::pair<GroupBox*, QWidget*> groups[] = {
        {m_motionGroup, motionContent}, {m_applySetGroup, applyContent}, {m_generalGroup, generalContent}};
    // Each group receives its content before that content is hidden, so the three groups start
    // closed.
    for (const auto& group : groups) {
        auto* holder = new QVBoxLayout(group.first);
        holder->addWidget(group.second);
        group.first->SetContent(group.second);
        group.first->SetContentVisible(false);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(container);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // The connections are made before the combos are filled, so the filling below has to run with
    // m_busy set.
    connect(m_applySetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::ApplyMotionSetChangedSlot);
    connect(m_applyButton, &QPushButton::clicked, this, &MotionTabWidget::ApplySelectedSetClickedSlot);
    // This signal carries a bool beside the value; the slot hands it on to the model unchanged.
    connect(m_distanceBox, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::DistanseFromEdgeEditChangedSlot);
    connect(m_useMotionBox, &QCheckBox::stateChanged, this, &MotionTabWidget::UseMotionChangedSlot);
    connect(m_setCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::UseMotionSetChangedSlot);
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::UseMotionTypeChangedSlot);
    connect(m_angulationBox, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::AngulationEditValueChangedSlot);
    connect(m_acceptButton, &QPushButton::clicked, this, &MotionTabWidget::AcceptMotionButtonClickedSlot);
    connect(m_resetButton, &QPushButton::clicked, this, &MotionTabWidget::ResetMotionButtonClickedSlot);
    connect(m_autoRotateBox, &QCheckBox::stateChanged, this, &MotionTabWidget::AutoRotateModelChangedSlot);
    connect(m_axisBoxes[0], &QCheckBox::stateChanged, this, &MotionTabWidget::XAxisChangedSlot);
    connect(m_axisBoxes[1], &QCheckBox::stateChanged, this, &MotionTabWidget::YAxisChangedSlot);
    connect(m_axisBoxes[2], &QCheckBox::stateChanged, this, &MotionTabWidget::ZAxisChangedSlot);

    // The libraries, once.
    m_busy = true;
    // m_applySetCombo starts with a prompt and m_setCombo does not. Library k is therefore item k
    // + 1 in the first and item k in the second, and m_libraryIds[k] holds its id. The slots of
    // both combos rely on this order.
    m_applySetCombo->clear();
    m_applySetCombo->addItem(tr("Select library"));
    for (int i = 0; i < ::GetNumberOfKinvale(); ++i) {
        const int id = ::GetKinvaleID(i);
        m_libraryIds.push_back(id);
        const QString text = QString::fromUtf8(::GetKinvaleName(id)) + QStringLiteral(" ") +
                             QString::fromUtf8(::GetKinvaleVersion(id));
        m_setCombo->addItem(text);
        m_applySetCombo->addItem(text);
    }
    m_busy = false;
    if (!m_libraryIds.empty()) {
        m_setCombo->setCurrentIndex(0);
        PrepareMotionsType();
    }
    RetranslateUi();
    m_tabVisible = false;
    Update(nullptr);
}

MotionTabWidget::~MotionTabWidget() = default;

void MotionTabWidget::BuildToothPicker(QWidget* picker)
{
    ApplianceTabTools::BuildPickerHeader(picker, m_currentMotionLabel, m_currentToothLabel);
    m_toothFields.resize(kToothCount);
    m_toothPictures.resize(kToothCount);
    // Each tooth gets a field and a picture stored under the same index; Update shows one kind or
    // the other, depending on the tooth description format.
    for (int index = 0; index < kToothCount; ++index) {
        ToothEdit* picture = ApplianceTabTools::NewToothPicture(index, picker);
        MeasurementEdit* field = ApplianceTabTools::NewToothField(index, picker);
        m_toothFields[static_cast<size_t>(index)] = field;
        m_toothPictures[static_cast<size_t>(index)] = picture;
        // EditFocusInSlot is overloaded for the two widget types, so each connection has to name
        // the one it means.
        connect(field, &MeasurementEdit::FocusIn, this, QOverload<MeasurementEdit*>::of(&MotionTabWidget::EditFocusInSlot));
        connect(picture, &ToothEdit::FocusIn, this, QOverload<ToothEdit*>::of(&MotionTabWidget::EditFocusInSlot));
    }
    ApplianceTabTools::SetToothTabOrder(m_toothFields, false);
}

bool MotionTabWidget::AreLibrariesInstalled()
{
    return ::GetNumberOfKinvale() > 0;
}

QString MotionTabWidget::GetToothName(int toothIndex)
{
    return Brackets::GetToothName(toothIndex);
}

Geometry::Geometry* MotionTabWidget::Model() const
{
    return ApplianceTabTools::CurrentModel(m_study);
}

// Looks up the motion of the tooth selected in the model. The result is null without a model, so
// test it before use.
Brackets::Motion* MotionTabWidget::CurrentMotion() const
{
    Geometry::Geometry* model = Model();
    return model != nullptr ? model->GetMotionOfTooth(model->GetSelectedMotionTooth()) : nullptr;
}

void MotionTabWidget::RetranslateUi()
{
    m_currentMotionLabel->setText(tr("current motion"));
    ApplianceTabTools::NameTeeth(m_toothFields, tr("Tooth %1"));
    m_applySetGroup->setTitle(tr("Apply selected set"));
    m_motionGroup->setTitle(tr("Motion settings"));
    m_generalGroup->setTitle(tr("General settings"));
    m_applyButton->setText(tr("Apply motion"));
    m_distanceLabel->setText(tr("Distance to edge"));
    m_useMotionBox->setText(tr("Use motion"));
    m_setLabel->setText(tr("Set: "));
    m_typeLabel->setText(tr("Type: "));
    m_angulationLabel->setText(tr("Ang. correction:"));
    m_catalogLabel->setText(tr("Catalog no:"));
    ApplianceTabTools::SetAxisTexts(m_axisBoxes, {tr("Blue Axis"), tr("Yellow Axis"), tr("Red Axis")});
    m_resetButton->setText(tr("Reset Motion"));
    m_autoRotateBox->setText(tr("Auto rotate model"));
    // The accept button names the action a click would take, so its text depends on the current
    // motion as well as on the language.
    const Brackets::Motion* motion = CurrentMotion();
    m_acceptButton->setText(motion != nullptr && motion->settings.accepted ? tr("Unaccept") : tr("Accept"));
}

void MotionTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Rebuilds the type list for the current motion by asking its library which lengths exist, then
// listing only those for the tooth's own side and jaw. Each item carries its length as data, which
// Update matches against bracketNr and UseMotionTypeChangedSlot sends to the model. Without a
// motion or a library the list stays empty.
void MotionTabWidget::PrepareMotionsType()
{
    // Clearing and filling the combo moves its current index and fires UseMotionTypeChangedSlot,
    // which would set a length nobody chose. The earlier value of m_busy is put back at each exit,
    // so a caller that was already busy stays busy.
    const bool wasBusy = m_busy;
    m_busy = true;
    m_typeCombo->clear();
    const Brackets::Motion* motion = CurrentMotion();
    if (motion == nullptr || m_libraryIds.empty()) {
        m_busy = wasBusy;
        return;
    }
    const int lib = motion->settings.libraryId;
    for (std::vector<int>& lengths : m_lengths)
        lengths.clear();
    // Fills the lists of all four side and jaw pairs, 23 * 4 = 92 queries for one rebuild, with
    // the lengths in ascending order.
    for (int length = kFirstLength; length <= kLastLength; ++length) {
        for (const bool upper : {true, false}) {
            for (const bool right : {true, false}) {
                if (::GetAvalibleMotion(lib, length, 0, right ? 1 : 0, upper ? 1 : 0))
                    m_lengths[static_cast<size_t>(SideList(right, upper))].push_back(length);
            }
        }
    }
    const bool right = motion->IsRightSide();
    const bool upper = !motion->IsLowerJaw();
    for (const int length : m_lengths[static_cast<size_t>(SideList(right, upper))])
        m_typeCombo->addItem(Ascii(::GetMotionLengthName(lib, length, 0, right ? 1 : 0, upper ? 1 : 0)), length);
    m_busy = wasBusy;
}

// Copies the state of the study's model into the widgets. It leaves m_busy false whatever it was
// on entry, so do not call it in the middle of another block that relies on m_busy.
void MotionTabWidget::Update(Studies::Study* study)
{
    m_study = study;
    Geometry::Geometry* model = Model();
    QWidget* const modelControls[] = {m_useMotionBox, m_setCombo, m_angulationBox, m_acceptButton, m_axisBoxes[0],
                                      m_axisBoxes[1], m_axisBoxes[2], m_distanceBox, m_resetButton};
    // The first item is the prompt, so two items mean that at least one library is installed.
    if (model != nullptr && m_applySetCombo->count() >= 2) {
        m_busy = true;
        bool firstUsable = true;
        bool currentMotion = false;
        const int current = model->GetSelectedMotionTooth();
        for (int index = 0; index < kToothCount; ++index) {
            MeasurementEdit* field = m_toothFields[static_cast<size_t>(index)];
            // The style is reset on each field, so only the field of the current tooth ends up
            // marked below.
            field->setStyleSheet(QString());
            const Brackets::Motion* m = model->GetMotionOfTooth(index);
            const bool usable = m != nullptr && m->HasAllReferencePoints();
            // One tooth with all its reference points is enough to allow applying a set and
            // rotating automatically.
            if (usable && firstUsable) {
                firstUsable = false;
                m_applyButton->setEnabled(true);
                m_autoRotateBox->setEnabled(true);
            }
            field->setEnabled(usable);
            m_toothPictures[static_cast<size_t>(index)]->setEnabled(usable);
            if (index == current) {
                ApplianceTabTools::MarkCurrentTooth(field, m_currentToothLabel);
                // currentMotion becomes true only when the selected index lies within the picker
                // and that tooth has a motion. The selected tooth need not be usable for this.
                if (m != nullptr) {
                    currentMotion = true;
                    m_angulationBox->SetValue(static_cast<double>(m->settings.GetAngulation()));
                    m_useMotionBox->setChecked(m->IsUsed());
                }
            }
        }
        m_autoRotateBox->setChecked(ApplicationSettings::Settings::GetInstance()->AutoRotateModelBracket);
        Brackets::Motion* m = CurrentMotion();
        if (m != nullptr) {
            m_acceptButton->setText(m->settings.accepted ? tr("Unaccept") : tr("Accept"));
            // findData gives -1 when the motion's length is not in the list; the combo then keeps
            // its present choice.
            const int typeIndex = m_typeCombo->findData(m->settings.bracketNr);
            if (typeIndex >= 0)
                m_typeCombo->setCurrentIndex(typeIndex);
            // Editing needs a motion that is used and not accepted. Accept and Reset need only a
            // used one, so an accepted motion can still be unaccepted or reset.
            const bool editable = currentMotion && m->IsUsed() && !m->settings.accepted;
            for (QWidget* w : {static_cast<QWidget*>(m_setCombo), static_cast<QWidget*>(m_angulationBox),
                               static_cast<QWidget*>(m_distanceBox), static_cast<QWidget*>(m_axisBoxes[0]),
                               static_cast<QWidget*>(m_axisBoxes[1]), static_cast<QWidget*>(m_axisBoxes[2])})
                w->setEnabled(editable);
            m_acceptButton->setEnabled(currentMotion && m->IsUsed());
            m_resetButton->setEnabled(currentMotion && m->IsUsed());
            // A difference of up to 0.1 leaves the box as it is: with 3.0 shown, a motion at 3.05
            // does not rewrite it, while one at 3.5 does.
            if (std::abs(m_distanceBox->value() - static_cast<double>(m->distanceToEdge)) > 0.1)
                m_distanceBox->SetValue(static_cast<double>(m->distanceToEdge));
            // The motion stores a library id but the combo works by position, so the id is
            // searched for. An id that is not in the list selects the first entry.
            int setIndex = 0;
            for (size_t i = 0; i < m_libraryIds.size(); ++i) {
                if (m_libraryIds[i] == m->settings.libraryId) {
                    setIndex = static_cast<int>(i);
                    break;
                }
            }
            m_setCombo->setCurrentIndex(setIndex);
            m_axisBoxes[0]->setChecked(m->IsXAxisVisible());
            m_axisBoxes[1]->setChecked(m->IsYAxisVisible());
            m_axisBoxes[2]->setChecked(m->IsZAxisVisible());
            m_catalogField->setText(Ascii(m->GetCatalogNr()) + QStringLiteral("\n") +
                                    Ascii(m->GetCatalogNrAdditonalInfo()));
        } else {
            // m_useMotionBox is left out because currentMotion decides its state after both
            // branches.
            for (QWidget* w : modelControls) {
                if (w != m_useMotionBox)
                    w->setEnabled(false);
            }
        }
        m_useMotionBox->setEnabled(currentMotion);
    } else {
        ApplianceTabTools::DisableTeeth(m_toothFields, m_toothPictures);
        for (QWidget* w : modelControls)
            w->setEnabled(false);
        m_applyButton->setEnabled(false);
        m_autoRotateBox->setEnabled(false);
    }

    // Formats 0 and 2 show numbers in the fields and hide the pictures; format 1 does the reverse.
    // Either way only first molars are made visible. Any other format leaves the visibility as it
    // was.
    switch (ApplicationSettings::Settings::GetInstance()->GetToothDescriptionFormat()) {
    case 0:
    case 2: {
        const bool universal = ApplicationSettings::Settings::GetInstance()->GetToothDescriptionFormat() == 2;
        for (int index = 0; index < kToothCount; ++index) {
            m_toothPictures[static_cast<size_t>(index)]->hide();
            MeasurementEdit* field = m_toothFields[static_cast<size_t>(index)];
            field->setText(QString::number(universal ? ApplianceTabTools::UniversalOf(index)
                                                     : ApplianceTabTools::FdiOf(index)));
            field->setVisible(Brackets::IsFirstMolar(index));
        }
        break;
    }
    case 1:
        for (int index = 0; index < kToothCount; ++index) {
            m_toothFields[static_cast<size_t>(index)]->hide();
            ToothEdit* picture = m_toothPictures[static_cast<size_t>(index)];
            // Each picture is deselected first, so at most the one of the current tooth ends up
            // selected.
            picture->SetSelected(false);
            picture->setVisible(Brackets::IsFirstMolar(index));
            picture->update();
        }
        // The selected index comes from the model and is used to index m_toothPictures, so its
        // range is checked first.
        if (model != nullptr && model->GetSelectedMotionTooth() >= 0 && model->GetSelectedMotionTooth() < kToothCount) {
            ToothEdit* picture = m_toothPictures[static_cast<size_t>(model->GetSelectedMotionTooth())];
            picture->SetSelected(true);
            picture->update();
        }
        break;
    default:
        break;
    }
    m_busy = false;
}

// Both focus slots end here. Focus that arrives while the tab is hidden or the widgets are being
// filled is ignored, so it cannot change the selection in the model.
void MotionTabWidget::SelectTooth(int toothIndex)
{
    Geometry::Geometry* model = Model();
    if (m_busy || !m_tabVisible || model == nullptr)
        return;
    model->SetActiveTool(kMotionTool);
    model->SetSelectedMotionTooth(toothIndex);
    // The new tooth may have another side, jaw or library, so the type list is rebuilt before
    // Update looks up the type in it.
    PrepareMotionsType();
    Update(m_study);
    m_study->GeometryRepaint();
}

void MotionTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (edit != nullptr)
        SelectTooth(edit->GetNumber());
}

void MotionTabWidget::EditFocusInSlot(ToothEdit* edit)
{
    if (edit != nullptr)
        SelectTooth(edit->GetNumber());
}

// Choosing a library here applies nothing and only refreshes the tab; ApplySelectedSetClickedSlot
// reads the choice on the click.
void MotionTabWidget::ApplyMotionSetChangedSlot(int)
{
    if (!m_busy && m_study != nullptr)
        Update(m_study);
}

void MotionTabWidget::ApplySelectedSetClickedSlot()
{
    const int i = m_applySetCombo->currentIndex();
    Geometry::Geometry* model = Model();
    // Item 0 is the prompt and is refused. Item i stands for m_libraryIds[i - 1], so item 1 is the
    // first library.
    if (i < 1 || model == nullptr || static_cast<size_t>(i - 1) >= m_libraryIds.size())
        return;
    // Putting the prompt back fires ApplyMotionSetChangedSlot and with it an Update. i was read
    // before this, so it still names the chosen library.
    m_applySetCombo->setCurrentIndex(0);
    const int id = m_libraryIds[static_cast<size_t>(i - 1)];
    // A jaw takes the set when one of its first molars and that molar's canine
    // are measured and the set has appliances for it; with neither jaw, the
    // user is told why. Otherwise the set goes to every jaw the model has, so
    // that each molar left without an appliance is named with its cause.
    bool measured = false;
    bool jaws[2] = {false, false}; // upper, lower
    // The indices of the four first molars. The canine lies three lower, which gives the pairs 5
    // and 2, 13 and 10, 21 and 18, 29 and 26.
    for (const int molar : {5, 13, 21, 29}) {
        const Brackets::Bracket* tooth = model->GetBracketOfTooth(molar);
        const Brackets::Bracket* canine = model->GetBracketOfTooth(molar - 3);
        if (tooth == nullptr || canine == nullptr || !tooth->HasAllReferencePoints() || !canine->HasAllReferencePoints())
            continue;
        // Kept apart from jaws so that the warning can tell missing measurements from a set that
        // has nothing for the jaw.
        measured = true;
        const int right = tooth->IsRightSideTooth() ? 1 : 0;
        const int upper = tooth->IsLowerTooth() ? 0 : 1;
        // A reference into jaws, shared by the two molars of a jaw. If the first molar found a
        // length, the loop ends at once for the second; if it found none, the other side can still
        // turn the answer to true.
        bool& offered = jaws[upper != 0 ? 0 : 1];
        for (int length = kFirstLength; length <= kLastLength && !offered; ++length)
            offered = ::GetAvalibleMotion(id, length, 0, right, upper);
    }
    if (!jaws[0] && !jaws[1]) {
        SegmentationDialogs::Get().Message(
            nullptr, QMessageBox::Warning, tr("Warning!"),
            measured ? tr("The motion set is applied to no tooth: it has no appliances for the jaw of the measured "
                          "first molars.")
                     : tr("The motion set is applied to no tooth: no first molar has its own and its canine's "
                          "measurements."));
        return;
    }
    bool upperJaw = false;
    bool lowerJaw = false;
    model->GetJawsWithObjects(upperJaw, lowerJaw);
    // Passes true where UseMotionSetChangedSlot passes the user's choice of default position for
    // all teeth, so this path asks no question.
    Geometry::ApplySelectedMotionSetToAllTeeth(*model, id, upperJaw || jaws[0], lowerJaw || jaws[1], true, nullptr);
}

// Without the m_busy test, a distance that Update writes into the box would be laid on the tooth
// again.
void MotionTabWidget::DistanseFromEdgeEditChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        model->LayMotionOnTooth(model->GetSelectedMotionTooth(), value, record);
}

void MotionTabWidget::DistanseToPreviousEditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::LayBracketOnTooth(*model, model->GetSelectedMotionTooth(), value, record);
}

void MotionTabWidget::GenerateJigsClickedSlot() {}

void MotionTabWidget::UseMotionChangedSlot(int state)
{
    // While Update sets the box the motion is taken as null, so the state just read from it is not
    // written back.
    Brackets::Motion* motion = m_busy ? nullptr : CurrentMotion();
    if (motion != nullptr)
        motion->SetUsed(state == Qt::Checked, nullptr, true);
}

void MotionTabWidget::UseMotionSetChangedSlot(int index)
{
    Geometry::Geometry* model = Model();
    // This combo has no prompt, so the index maps straight onto m_libraryIds. Qt reports -1 when a
    // combo has no current item, and that is refused too.
    if (m_busy || model == nullptr || index < 0 || static_cast<size_t>(index) >= m_libraryIds.size())
        return;
    const int id = m_libraryIds[static_cast<size_t>(index)];
    const int tooth = model->GetSelectedMotionTooth();
    const ApplianceTabTools::SetChoice choice = ApplianceTabTools::AskSetScope(
        {tr("Select Motions set to:"), tr("Replace Motion on:"), tr("Present"), tr("One jaw"), tr("All teeth"),
         tr("Motion position: "), tr("Actual"), tr("Default"), tr("Apply"), tr("Cancel")});
    // Cancelling changes no motion, although the combo already shows the newly picked library; the
    // model is asked to repaint and to report a change.
    if (choice.scope == ApplianceTabTools::SetScope::Cancelled) {
        model->Repaint();
        model->ComponentsChanged();
        return;
    }
    if (choice.scope == ApplianceTabTools::SetScope::Present) {
        // The current tooth keeps its set; only the optional reset happens.
        Brackets::Motion* motion = CurrentMotion();
        if (choice.byDefault && motion != nullptr)
            motion->Reset(model->GetGeometryObjectOfTooth(tooth));
    } else if (choice.scope == ApplianceTabTools::SetScope::OneJaw) {
        // Indices up to 15 count as the upper jaw: tooth 13 sends the set to the upper jaw only,
        // tooth 21 to the lower jaw only.
        Geometry::ApplySelectedMotionSetToAllTeeth(*model, id, tooth <= 15, tooth > 15, false, nullptr);
    } else {
        Geometry::ApplySelectedMotionSetToAllTeeth(*model, id, true, true, choice.byDefault, nullptr);
    }
}

void MotionTabWidget::UseMotionTypeChangedSlot(int)
{
    Geometry::Geometry* model = Model();
    // An empty list has index -1 and no length to read.
    if (m_busy || model == nullptr || m_typeCombo->currentIndex() < 0)
        return;
    model->SetSelectedMotionLength(m_typeCombo->currentData().toInt());
}

void MotionTabWidget::AngulationEditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        model->SetSelectedMotionAngulation(static_cast<float>(value), record);
}

// Toggles acceptance. Update never fires clicked, so no m_busy test is needed. The button's text
// is not changed here; the next Update or RetranslateUi sets it.
void MotionTabWidget::AcceptMotionButtonClickedSlot()
{
    Brackets::Motion* motion = CurrentMotion();
    if (motion != nullptr)
        motion->SetAccepted(!motion->settings.accepted);
}

void MotionTabWidget::ResetMotionButtonClickedSlot()
{
    Brackets::Motion* motion = CurrentMotion();
    // CurrentMotion returns a motion only when there is a model, so Model() is used here without
    // another test.
    if (motion != nullptr)
        motion->Reset(Model()->GetGeometryObjectOfTooth(Model()->GetSelectedMotionTooth()));
}

void MotionTabWidget::AutoRotateModelChangedSlot(int state)
{
    // Update loads this box from the settings, and the m_busy test keeps that from saving the
    // value again.
    if (!m_busy && m_study != nullptr)
        ApplianceTabTools::SaveAutoRotate(state);
}

// The three axis slots work alike: under m_busy the motion is taken as null, so filling the boxes
// in Update does not reach it. The boxes for X, Y and Z are labelled blue, yellow and red.
void MotionTabWidget::XAxisChangedSlot(int state)
{
    Brackets::Motion* motion = m_busy ? nullptr : CurrentMotion();
    if (motion != nullptr)
        motion->SetXAxisVisible(state == Qt::Checked);
}

void MotionTabWidget::YAxisChangedSlot(int state)
{
    Brackets::Motion* motion = m_busy ? nullptr : CurrentMotion();
    if (motion != nullptr)
        motion->SetYAxisVisible(state == Qt::Checked);
}

void MotionTabWidget::ZAxisChangedSlot(int state)
{
    Brackets::Motion* motion = m_busy ? nullptr : CurrentMotion();
    if (motion != nullptr)
        motion->SetZAxisVisible(state == Qt::Checked);
}

void MotionTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    if (study != nullptr)
        study->ShowMotion(shown);
}

void MotionTabWidget::visibilityChangedSlot(bool visible)
{
    // SelectTooth ignores focus while this flag is false, so it has to follow the visibility even
    // when there is no study.
    m_tabVisible = visible;
    ShowInStudy(m_study, visible);
    if (!visible)
        return;
    // A missing library does not end the slot, so the warning about measurements can follow this
    // one.
    if (m_applySetCombo->count() < 2)
        SegmentationDialogs::Get().Message(nullptr, QMessageBox::Warning, tr("Warning!"),
                                           tr("Motions libraries are not installed. Motion will not work from this reason."));
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // Stops at the first tooth that qualifies. A tooth with a motion also counts while the model
    // reports that measuring is under way, so the warning does not appear in the middle of that
    // work.
    bool measured = false;
    for (int index = 0; index < kToothCount && !measured; ++index) {
        const Brackets::Motion* m = model->GetMotionOfTooth(index);
        measured = m != nullptr && (m->HasAllReferencePoints() || model->IsToothMeasuring());
    }
    if (!measured)
        SegmentationDialogs::Get().Message(nullptr, QMessageBox::Warning, tr("Warning!"),
                                           tr("Teeth do not have a measurements. Motion will not work from this reason."));
}

} // namespace Components
} // namespace Vreo
