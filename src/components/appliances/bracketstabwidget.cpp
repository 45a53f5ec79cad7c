/*
 * Shows and edits the brackets of a study's current model, one selected tooth at a time or a whole
 * set at once. Update copies the model into the widgets with m_busy raised, and the change slots
 * check m_busy before they touch the model, so showing a value is not taken for an edit. The slots
 * carry edits the other way, into the selected tooth's bracket or through the Geometry functions.
 * The model is not kept but looked up through m_study, which Update sets. Tooth indexes 0 to 15
 * are the upper jaw, 16 to 31 the lower.
 */
#include "components/appliances/bracketstabwidget.h"

#include "applicationsettings/settings.h"
#include "components/appliances/appliancetabtools.h"
#include "components/appliances/bracketpositionhelper.h"
#include "components/dialogs/segmentationdialogs.h"
#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/toothedit.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/fittedtext.h"
#include "jobs/geometrybracketservices.h"
#include "math/geometryobjecttypes.h"
#include "platform/solvend/solvendcalls.h"
#include "platform/tarnis/tarnis.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextCodec>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>

namespace Vreo {
namespace Components {

namespace {

constexpr int kToothCount = ApplianceTabTools::kToothCount;
constexpr int kBracketTool = 1;

// Looks a text up in the "QObject" translation context, the one its callers mark with
// QT_TRANSLATE_NOOP. The class's own tr() searches the class context and would not find these
// entries.
QString General(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// A bracket object may exist before its tooth has all reference points, so existence alone is not
// enough. The null test comes first, which lets callers write Ready(b) && b->... without a test of
// their own.
bool Ready(const Brackets::Bracket* b)
{
    return b != nullptr && b->HasAllReferencePoints();
}

// The wire id of the arch's current shape; -1 without an arch.
int32_t CurrentWireId(const Arches::Arch* arch)
{
    return arch != nullptr ? arch->GetCurrentWireId() : -1;
}

} // namespace

// Builds every widget once; later calls only change their state. The order matters at the end: the
// library lists are filled after the combos are connected, the texts are set once all widgets
// exist, and Update(nullptr) comes last to leave the tab disabled until a study arrives.
BracketsTabWidget::BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    // Without a parent the helper is a window of its own, outside the tab's layout. Qt therefore
    // does not delete it with the tab; the destructor does.
    m_positionHelper = new BracketPositionHelper(nullptr);
    m_positionHelper->move(25, 100);
    connect(m_positionHelper, &BracketPositionHelper::Rotate, this, &BracketsTabWidget::BracketRotate);
    connect(m_positionHelper, &BracketPositionHelper::MoveUpDown, this, &BracketsTabWidget::BracketMoveUpDown);
    connect(m_positionHelper, &BracketPositionHelper::MoveLeftRight, this, &BracketsTabWidget::BracketMoveLeftRight);

    setObjectName(QStringLiteral("Brackets"));
    setMinimumSize(150, 100);
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);

    auto* picker = new QWidget(content);
    picker->setFixedSize(280, 231);
    BuildToothPicker(picker);

    // Makes a collapsible group: the controls go into an inner widget, which SetContent registers
    // as the part to show or hide. The group comes back through the reference, the inner widget
    // and its grid as the returned pair.
    const auto makeGroup = [content](GroupBox*& group) {
        group = new GroupBox(content);
        auto* inner = new QWidget(group);
        auto* grid = new QGridLayout(inner);
        grid->setContentsMargins(5, 2, 2, 5);
        auto* holder = new QVBoxLayout(group);
        // The inner grid keeps its own margins: no room lost to the sides.
        const QMargins margins = holder->contentsMargins();
        holder->setContentsMargins(0, margins.top(), 0, margins.bottom());
        holder->addWidget(inner);
        group->SetContent(inner);
        return std::make_pair(inner, grid);
    };

    // Brackets settings.
    auto [settingsInner, settingsGrid] = makeGroup(m_settingsGroup);
    // The boxes differ only in range and step. Their two-argument valueChanged signal is the one
    // connected below; its bool travels through the slots to the Geometry functions as the record
    // flag.
    const auto box = [](QWidget* owner, double low, double high, double step) {
        auto* b = new DoubleSpinBox(owner);
        b->setRange(low, high);
        b->setSingleStep(step);
        b->setDecimals(2);
        return b;
    };
    m_distanceLabel = new QLabel(settingsInner);
    m_distanceBox = box(settingsInner, 0.5, 10.0, 0.1);
    connect(m_distanceBox, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::DistanseEditChangedSlot);
    settingsGrid->addWidget(m_distanceLabel, 0, 0);
    settingsGrid->addWidget(m_distanceBox, 0, 1, 1, 2);
    m_useBracketBox = new QCheckBox(settingsInner);
    connect(m_useBracketBox, &QCheckBox::stateChanged, this, &BracketsTabWidget::UseBracketChangedSlot);
    settingsGrid->addWidget(m_useBracketBox, 1, 0, 1, 3);
    m_typeLabel = new QLabel(settingsInner);
    m_typeCombo = new ComboBox(settingsInner);
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketSetChangedSlot);
    settingsGrid->addWidget(m_typeLabel, 2, 0);
    settingsGrid->addWidget(m_typeCombo, 2, 1, 1, 2);
    m_bracketLabel = new QLabel(settingsInner);
    m_bracketCombo = new ComboBox(settingsInner);
    connect(m_bracketCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketNrChangedSlot);
    settingsGrid->addWidget(m_bracketLabel, 3, 0);
    settingsGrid->addWidget(m_bracketCombo, 3, 1, 1, 2);
    m_torqueLabel = new QLabel(settingsInner);
    m_torqueCombo = new ComboBox(settingsInner);
    connect(m_torqueCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::UseBracketTorkChangedSlot);
    settingsGrid->addWidget(m_torqueLabel, 4, 0);
    settingsGrid->addWidget(m_torqueCombo, 4, 1, 1, 2);
    m_angulationLabel = new QLabel(settingsInner);
    m_angulationBox = box(settingsInner, -180.0, 180.0, 1.0);
    connect(m_angulationBox, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::AngulationEditValueChangedSlot);
    settingsGrid->addWidget(m_angulationLabel, 5, 0);
    settingsGrid->addWidget(m_angulationBox, 5, 1, 1, 2);
    m_catalogLabel = new QLabel(settingsInner);
    m_catalogField = new QTextEdit(settingsInner);
    m_catalogField->setReadOnly(true);
    m_catalogField->setFixedHeight(60);
    settingsGrid->addWidget(m_catalogLabel, 6, 0);
    settingsGrid->addWidget(m_catalogField, 6, 1, 1, 2);
    m_previousLabel = new QLabel(settingsInner);
    m_previousBox = box(settingsInner, 1.0, 20.0, 0.1);
    connect(m_previousBox, QOverload<double, bool>::of(&DoubleSpinBox::valueChanged), this,
            &BracketsTabWidget::DistanseToPreviousEditValueChangedSlot);
    settingsGrid->addWidget(m_previousLabel, 7, 0);
    settingsGrid->addWidget(m_previousBox, 7, 1, 1, 2);
    m_acceptButton = new QPushButton(settingsInner);
    connect(m_acceptButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptBracketButtonClickedSlot);
    m_resetButton = new QPushButton(settingsInner);
    connect(m_resetButton, &QPushButton::clicked, this, &BracketsTabWidget::ResetBracketButtonClickedSlot);
    settingsGrid->addWidget(m_acceptButton, 8, 0);
    settingsGrid->addWidget(m_resetButton, 8, 1, 1, 2);
    m_refineButton = new QPushButton(settingsInner);
    connect(m_refineButton, &QPushButton::clicked, this, &BracketsTabWidget::AfterPositionModeClickedSlot);
    m_plusButton = new QPushButton(settingsInner);
    connect(m_plusButton, &QPushButton::clicked, this, &BracketsTabWidget::MoveInClickedSlot);
    m_minusButton = new QPushButton(settingsInner);
    connect(m_minusButton, &QPushButton::clicked, this, &BracketsTabWidget::MoveOutClickedSlot);
    settingsGrid->addWidget(m_refineButton, 9, 0);
    settingsGrid->addWidget(m_minusButton, 9, 1);
    settingsGrid->addWidget(m_plusButton, 9, 2);

    // Apply brackets for all teeth.
    auto [applyInner, applyGrid] = makeGroup(m_applyGroup);
    m_applySetLabel = new QLabel(applyInner);
    applyGrid->addWidget(m_applySetLabel, 0, 0);
    m_applySetCombo = new ComboBox(applyInner);
    connect(m_applySetCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BracketsTabWidget::ApplyBracketSetChangedSlot);
    applyGrid->addWidget(m_applySetCombo, 1, 0, 1, 2);
    m_applySetButton = new QPushButton(applyInner);
    connect(m_applySetButton, &QPushButton::clicked, this, &BracketsTabWidget::OnSelectedSetChangedSlot);
    applyGrid->addWidget(m_applySetButton, 2, 0, 1, 2);
    m_putOffButton = new QPushButton(applyInner);
    connect(m_putOffButton, &QPushButton::clicked, this, &BracketsTabWidget::PutOffBrackets);
    applyGrid->addWidget(m_putOffButton, 3, 0, 1, 2);

    // General settings.
    auto [generalInner, generalGrid] = makeGroup(m_generalGroup);
    m_onWireBox = new QCheckBox(generalInner);
    connect(m_onWireBox, &QCheckBox::stateChanged, this, &BracketsTabWidget::ShowBracketOnWireChangedSlot);
    generalGrid->addWidget(m_onWireBox, 0, 0, 1, 2);
    m_collisionsButton = new QPushButton(generalInner);
    connect(m_collisionsButton, &QPushButton::clicked, this, &BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot);
    generalGrid->addWidget(m_collisionsButton, 1, 0, 1, 2);
    m_arrangementButton = new QPushButton(generalInner);
    connect(m_arrangementButton, &QPushButton::clicked, this,
            &BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot);
    generalGrid->addWidget(m_arrangementButton, 2, 0, 1, 2);
    m_copyButton = new QPushButton(generalInner);
    connect(m_copyButton, &QPushButton::clicked, this, &BracketsTabWidget::CopyPoistionFrom);
    generalGrid->addWidget(m_copyButton, 3, 0, 1, 2);
    m_autoRotateBox = new QCheckBox(generalInner);
    connect(m_autoRotateBox, &QCheckBox::stateChanged, this, &BracketsTabWidget::AutoRotateModelChangedSlot);
    generalGrid->addWidget(m_autoRotateBox, 4, 0, 1, 2);
    // The array pairs each axis box with its slot by position: 0 is X, 1 is Y, 2 is Z.
    // SetAxisTexts uses the same order, so X reads "Blue Axis", Y "Yellow Axis" and Z "Red Axis".
    // The boxes take grid rows 5 to 7.
    void (BracketsTabWidget::*axisSlots[3])(int) = {&BracketsTabWidget::XAxisChangedSlot,
                                                    &BracketsTabWidget::YAxisChangedSlot,
                                                    &BracketsTabWidget::ZAxisChangedSlot};
    for (size_t axis = 0; axis < 3; ++axis) {
        m_axisBoxes[axis] = new QCheckBox(generalInner);
        connect(m_axisBoxes[axis], &QCheckBox::stateChanged, this, axisSlots[axis]);
        generalGrid->addWidget(m_axisBoxes[axis], 5 + static_cast<int>(axis), 0, 1, 2);
    }
    m_generateXmlButton = new QPushButton(generalInner);
    connect(m_generateXmlButton, &QPushButton::clicked, this, &BracketsTabWidget::GenerateXMLClickedSlot);
    generalGrid->addWidget(m_generateXmlButton, 8, 0, 1, 2);
    // The teeth's landmarks picked on the model while it is checked.
    m_toothMeasuringButton = new QPushButton(generalInner);
    m_toothMeasuringButton->setCheckable(true);
    connect(m_toothMeasuringButton, &QPushButton::clicked, this, &BracketsTabWidget::DoToothMeasurement);
    generalGrid->addWidget(m_toothMeasuringButton, 9, 0, 1, 2);
    // The accept buttons belong to the apply group, as their parent and grid show, although they
    // are made among the general controls. They take rows 4 and 5 there, below the put-off button.
    m_acceptUpperButton = new QPushButton(General(QT_TRANSLATE_NOOP("QObject", "Accept upper brakcets")), applyInner);
    connect(m_acceptUpperButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptUpperClickedSlot);
    m_acceptLowerButton = new QPushButton(General(QT_TRANSLATE_NOOP("QObject", "Accept lower brakcets")), applyInner);
    connect(m_acceptLowerButton, &QPushButton::clicked, this, &BracketsTabWidget::AcceptLowerClickedSlot);
    applyGrid->addWidget(m_acceptUpperButton, 4, 0, 1, 2);
    applyGrid->addWidget(m_acceptLowerButton, 5, 0, 1, 2);
    m_usedListButton = new QPushButton(generalInner);
    connect(m_usedListButton, &QPushButton::clicked, this, &BracketsTabWidget::UsedBracketListClickedSlot);
    generalGrid->addWidget(m_usedListButton, 12, 0, 1, 2);
    m_sendButton = new QPushButton(General(QT_TRANSLATE_NOOP("QObject", "Send model to server!")), generalInner);
    connect(m_sendButton, &QPushButton::clicked, this, &BracketsTabWidget::OnSendModelOnServerPushButtonClicked);
    generalGrid->addWidget(m_sendButton, 13, 0, 1, 2);
    for (GroupBox* group : {m_settingsGroup, m_applyGroup, m_generalGroup})
        group->SetContentVisible(false);

    // The libraries.
    m_libraryIds.clear();
    // This combo starts with a prompt, so library i stands at index i + 1 here but at index i in
    // m_typeCombo and m_libraryIds. With two libraries the entries are prompt, first, second, and
    // choosing index 2 means m_libraryIds[1]. A count below 2 thus means that no library is
    // installed.
    m_applySetCombo->clear();
    m_applySetCombo->addItem(tr("Select library"));
    for (int i = 0; i < ::GetNumberOfLibrary(); ++i) {
        const int id = ::GetLibraryID(i);
        // The id is stored before the item is added. Adding the first item makes it current, which
        // runs UseBracketSetChangedSlot, and its FillBracketCombo reads m_libraryIds at that
        // index.
        m_libraryIds.push_back(id);
        const QString text =
            QString::fromUtf8(::GetLibraryName(id)) + QStringLiteral(" ") + QString::fromUtf8(::GetLibraryVersion(id));
        m_typeCombo->addItem(text);
        m_applySetCombo->addItem(text);
    }
    if (::GetNumberOfLibrary() > 0) {
        // Index 0 is already current after the first addItem, and setting the same index again
        // emits no signal, hence the direct call to fill the bracket list.
        m_typeCombo->setCurrentIndex(0);
        FillBracketCombo();
    }

    // The library and bracket names are cut to the dock's width rather than
    // widening the page past it; a long label wraps.
    for (ComboBox* combo : {m_typeCombo, m_bracketCombo, m_torqueCombo, m_applySetCombo}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(6);
    }
    for (QLabel* label : {m_distanceLabel, m_typeLabel, m_bracketLabel, m_torqueLabel, m_angulationLabel,
                          m_catalogLabel, m_previousLabel, m_applySetLabel})
        label->setWordWrap(true);
    settingsGrid->setColumnStretch(1, 1);
    settingsGrid->setColumnStretch(2, 1);

    column->setContentsMargins(0, 0, 5, 5);
    column->addWidget(picker, 0, Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(m_settingsGroup);
    column->addWidget(m_applyGroup);
    column->addWidget(m_generalGroup);
    // An empty widget with a huge stretch factor takes up the spare height, so collapsed groups
    // stay together at the top instead of spreading over the page.
    column->addWidget(new QWidget(content), 5000);
    // The content widget was made without a parent; setWidget hands it to the scroll area, which
    // deletes it together with the tab.
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);

    RetranslateUi();
    m_tabVisible = false;
    Update(nullptr);
}

BracketsTabWidget::~BracketsTabWidget()
{
    delete m_positionHelper;
}

// Creates a picture and a number field for each of the 32 teeth; ShowToothLabels later decides
// which of the two is visible. Both kinds report focus through an overload of EditFocusInSlot, and
// the argument type tells SelectTooth whether a picture or a field was used.
void BracketsTabWidget::BuildToothPicker(QWidget* picker)
{
    ApplianceTabTools::BuildPickerHeader(picker, m_titleLabel, m_currentToothLabel);
    // The vectors get their full size first because the teeth are stored by index, not in creation
    // order: quadrant 3, place 2 goes to index 3 * 8 + 2 = 26 before indexes 16 to 23 are filled.
    m_toothFields.assign(kToothCount, nullptr);
    m_toothPictures.assign(kToothCount, nullptr);
    // Quadrant order 1, 2, 4, 3; pictures first, then the number fields.
    const int quadrants[4] = {0, 1, 3, 2};
    for (const int q : quadrants) {
        for (int p = 0; p < 8; ++p) {
            const int index = q * 8 + p;
            ToothEdit* picture = ApplianceTabTools::NewToothPicture(index, picker);
            connect(picture, &ToothEdit::FocusIn, this, QOverload<ToothEdit*>::of(&BracketsTabWidget::EditFocusInSlot));
            m_toothPictures[static_cast<size_t>(index)] = picture;
        }
    }
    // A second loop rather than one joint loop: sibling widgets made later lie above earlier ones,
    // so the fields end up over the pictures.
    for (const int q : quadrants) {
        for (int p = 0; p < 8; ++p) {
            const int index = q * 8 + p;
            MeasurementEdit* field = ApplianceTabTools::NewToothField(index, picker);
            connect(field, &MeasurementEdit::FocusIn, this,
                    QOverload<MeasurementEdit*>::of(&BracketsTabWidget::EditFocusInSlot));
            m_toothFields[static_cast<size_t>(index)] = field;
        }
    }
    ApplianceTabTools::SetToothTabOrder(m_toothFields, true);
}

// Looked up on each call, since the study's current model can change between two events. The
// result may be null, and a slot must test it before use.
Geometry::Geometry* BracketsTabWidget::Model() const
{
    return ApplianceTabTools::CurrentModel(m_study);
}

// Null when there is no model or when the selected tooth has no bracket. A result other than null
// proves that Model() is not null either, and several slots below rely on this when they
// dereference Model() without a test.
Brackets::Bracket* BracketsTabWidget::CurrentBracket() const
{
    Geometry::Geometry* model = Model();
    return model != nullptr ? model->GetBracketOfTooth(model->GetSelectedBracketTooth()) : nullptr;
}

// The two accept buttons name what a click on them does.
void BracketsTabWidget::ShowAcceptTexts()
{
    // The texts follow JawAccepted, so they have to be set again after brackets or the study
    // change; Update does this at its end.
    m_acceptUpperButton->setText(AreUpperBracketsAccepted()
                                     ? General(QT_TRANSLATE_NOOP("QObject", "Unaccept upper brakcets"))
                                     : General(QT_TRANSLATE_NOOP("QObject", "Accept upper brakcets")));
    m_acceptLowerButton->setText(AreLowerBracketsAccepted()
                                     ? General(QT_TRANSLATE_NOOP("QObject", "Unaccept lower brakcets"))
                                     : General(QT_TRANSLATE_NOOP("QObject", "Accept lower brakcets")));
}

// Runs from the constructor and again at each language change. Texts that depend on state are
// first set to their default and then corrected from the current bracket at the end, otherwise a
// language change would show "Accept" on an accepted bracket.
void BracketsTabWidget::RetranslateUi()
{
    m_titleLabel->setText(tr("current bracket"));
    ApplianceTabTools::NameTeeth(m_toothFields, tr("Tooth %1"));
    m_distanceLabel->setText(tr("Distance to edge"));
    m_useBracketBox->setText(tr("Use bracket"));
    m_bracketLabel->setText(tr("Bracket:"));
    m_typeLabel->setText(tr("Type:"));
    m_torqueLabel->setText(tr("Torque:"));
    m_angulationLabel->setText(tr("Ang. correction:"));
    m_applySetLabel->setText(tr("Selected set to apply: "));
    m_previousLabel->setText(tr("Distance to previous: "));
    ApplianceTabTools::SetAxisTexts(m_axisBoxes, {tr("Blue Axis"), tr("Yellow Axis"), tr("Red Axis")});
    m_onWireBox->setText(tr("Show brackets on wire"));
    m_collisionsButton->setText(tr("Check collisions between teeth"));
    m_arrangementButton->setText(tr("Arrangement of teeth on wire"));
    m_applySetButton->setText(tr("Apply selected set"));
    m_putOffButton->setText(QCoreApplication::translate("QLabel", "Put off brackets"));
    m_generateXmlButton->setText(tr("Generate XML"));
    m_toothMeasuringButton->setText(tr("Measure teeth"));
    m_settingsGroup->setTitle(tr("Brackets settings"));
    m_applyGroup->setTitle(tr("Apply brackets for all teeth"));
    m_generalGroup->setTitle(tr("General settings"));
    m_resetButton->setText(tr("Reset bracket"));
    m_autoRotateBox->setText(tr("Auto rotate model"));
    m_copyButton->setText(tr("Copy position from another model"));
    m_catalogLabel->setText(tr("Catalog no:"));
    // Only entry 0, the prompt, is translated; the entries after it are library names and
    // versions.
    m_applySetCombo->setItemText(0, tr("Select library"));
    m_plusButton->setText(tr("+"));
    m_minusButton->setText(tr("-"));
    m_acceptButton->setText(tr("Accept"));
    m_refineButton->setText(tr("On refine"));
    m_usedListButton->setText(tr("Used bracket list"));
    ShowAcceptTexts();
    m_sendButton->setText(General(QT_TRANSLATE_NOOP("QObject", "Send model to server!")));
    if (const Brackets::Bracket* b = CurrentBracket()) {
        if (b->IsAfterMode())
            m_refineButton->setText(tr("Off refine"));
        if (b->IsAccepted())
            m_acceptButton->setText(tr("Unaccept"));
    }
}

void BracketsTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void BracketsTabWidget::HidePositionHelper()
{
    m_positionHelper->hide();
}

// True when no bracket in the index range still waits for acceptance. Only ready, used brackets
// with a library id above 0 count, so a jaw without such brackets is accepted too, while a missing
// model gives false. With five counting brackets, four of them accepted, the fifth makes the
// result false.
bool BracketsTabWidget::JawAccepted(int first, int last) const
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return false;
    for (int index = first; index <= last; ++index) {
        const Brackets::Bracket* b = model->GetBracketOfTooth(index);
        if (Ready(b) && b->IsUsed() && b->GetLibraryId() > 0 && !b->IsAccepted())
            return false;
    }
    return true;
}

bool BracketsTabWidget::AreUpperBracketsAccepted() const
{
    return JawAccepted(0, 15);
}

bool BracketsTabWidget::AreLowerBracketsAccepted() const
{
    return JawAccepted(16, 31);
}

// Lists the teeth for which the chosen library offers a bracket. m_bracketItems runs parallel to
// the combo's entries and holds their tooth indexes in ascending order, which Update needs for its
// search. Without a library or a current type both stay empty.
void BracketsTabWidget::FillBracketCombo()
{
    // The old value is kept rather than assumed: Update calls this with m_busy already raised, and
    // lowering it at the end would let the rest of Update fire the edit slots. Raising it matters
    // as well, since clearing and adding entries changes the current index and would set a bracket
    // number on the model.
    const bool wasBusy = m_busy;
    m_busy = true;
    m_bracketCombo->clear();
    m_bracketItems.clear();
    if (!m_libraryIds.empty() && m_typeCombo->currentIndex() >= 0) {
        const int lib = m_libraryIds[static_cast<size_t>(m_typeCombo->currentIndex())];
        for (int t = 0; t < kToothCount; ++t) {
            // Leaves out the last place of each quadrant, indexes 7, 15, 23 and 31, even if the
            // library should have a bracket there.
            if (t % 8 == 7 || !::IsBracketAvalible(lib, t, 0))
                continue;
            // Quadrants 0 and 3 are the right side, 1 and 2 the left. Index 26 gives 26 / 8 = 3,
            // hence "(right)".
            const int q = t / 8;
            const QString side = (q == 0 || q == 3) ? tr(" (right)") : tr(" (left)");
            m_bracketCombo->addItem(QString::number(ApplianceTabTools::FdiOf(t)) + side, t);
            m_bracketItems.push_back(t);
        }
    }
    m_busy = wasBusy;
}

// Lists the torques of the library and bracket shown in the two combos above it, so both must have
// their final index before this runs. The entry's index is the torque index that
// SetSelectedBracketTork receives. With no valid bracket entry the list stays empty.
void BracketsTabWidget::FillTorqueCombo()
{
    const bool wasBusy = m_busy;
    m_busy = true;
    m_torqueCombo->clear();
    const int bracketIndex = m_bracketCombo->currentIndex();
    if (!m_libraryIds.empty() && !m_bracketItems.empty() && m_typeCombo->currentIndex() >= 0 && bracketIndex >= 0 &&
        static_cast<size_t>(bracketIndex) < m_bracketItems.size()) {
        const int lib = m_libraryIds[static_cast<size_t>(m_typeCombo->currentIndex())];
        const int t = m_bracketItems[static_cast<size_t>(bracketIndex)];
        for (int j = 0; j < ::GetNumberOfAvalibleTorks(lib, t); ++j)
            m_torqueCombo->addItem(QString::fromLatin1(::GetNameOfTork(lib, t, j)));
    }
    m_busy = wasBusy;
}

// One ready, used and accepted bracket with a library is enough to allow sending, so the loop
// stops at the first hit. Without a model the button is left alone and false is returned.
// Accepting or resetting a bracket can change the answer, so those slots call this too.
bool BracketsTabWidget::UpdateSendButton()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return false;
    bool any = false;
    for (int index = 0; index < kToothCount && !any; ++index) {
        const Brackets::Bracket* b = model->GetBracketOfTooth(index);
        any = Ready(b) && b->IsUsed() && b->IsAccepted() && b->GetLibraryId() > 0;
    }
    m_sendButton->setEnabled(any);
    m_sendButton->setText(General(QT_TRANSLATE_NOOP("QObject", "Send model to server!")));
    return any;
}

// Disables the controls without touching the model. Update uses it when there is nothing to edit
// and, as a last step over the normal state, for the first model of a study.
void BracketsTabWidget::DisableAll()
{
    ApplianceTabTools::DisableTeeth(m_toothFields, m_toothPictures);
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_useBracketBox, m_bracketCombo, m_typeCombo, m_torqueCombo, m_angulationBox, m_acceptButton,
             m_applySetCombo, m_axisBoxes[0], m_axisBoxes[1], m_axisBoxes[2], m_distanceBox, m_generateXmlButton,
             m_usedListButton, m_sendButton, m_applySetButton, m_putOffButton, m_resetButton, m_autoRotateBox,
             m_onWireBox, m_collisionsButton, m_arrangementButton, m_previousBox, m_refineButton, m_plusButton,
             m_minusButton, m_acceptUpperButton, m_acceptLowerButton, m_toothMeasuringButton})
        w->setEnabled(false);
    // Only the button's look changes here: DoToothMeasurement listens to clicked, which setChecked
    // does not emit, so the model's measuring mode is not toggled.
    m_toothMeasuringButton->setChecked(false);
    m_plusButton->hide();
    m_minusButton->hide();
}

// The setting chooses how teeth are shown: 0 writes the FDI number, 2 the universal number, and 1
// shows pictures in place of fields. Any other value leaves the picker as it is.
void BracketsTabWidget::ShowToothLabels()
{
    const int format = ApplicationSettings::Settings::GetInstance()->GetToothDescriptionFormat();
    if (format != 0 && format != 1 && format != 2)
        return;
    for (int index = 0; index < kToothCount; ++index) {
        MeasurementEdit* field = m_toothFields[static_cast<size_t>(index)];
        ToothEdit* picture = m_toothPictures[static_cast<size_t>(index)];
        field->setVisible(format != 1);
        picture->setVisible(format == 1);
        if (format == 0)
            field->setText(QString::number(ApplianceTabTools::FdiOf(index)));
        else if (format == 2)
            field->setText(QString::number(ApplianceTabTools::UniversalOf(index)));
        else {
            // All pictures lose their mark first and the current one gets it back after the loop,
            // so the previously selected tooth does not stay marked.
            picture->SetSelected(false);
            picture->update();
        }
    }
    Geometry::Geometry* model = Model();
    if (format == 1 && model != nullptr) {
        const int current = model->GetSelectedBracketTooth();
        // The selected tooth indexes the vector directly, so a selection outside 0 to 31 has to be
        // stopped here.
        if (current >= 0 && current < kToothCount) {
            m_toothPictures[static_cast<size_t>(current)]->SetSelected(true);
            m_toothPictures[static_cast<size_t>(current)]->update();
        }
    }
}

// Brings every control in line with the study's current model; null is allowed and disables the
// tab. It first enables and fills, then ShowToothLabels redraws the picker, and only then is the
// first model locked, so that the lock wins over what was enabled before. The accept buttons are
// settled after that.
void BracketsTabWidget::Update(Studies::Study* study)
{
    m_study = study;
    Geometry::Geometry* model = Model();
    if (study == nullptr)
        m_positionHelper->hide();
    // Fewer than two entries means just the prompt, so there is no library to take a bracket from.
    if (model == nullptr || m_applySetCombo->count() < 2) {
        DisableAll();
    } else {
        // Stays raised until the end of the function. The setChecked, setCurrentIndex and similar
        // calls below emit change signals, and without the flag their slots would write the shown
        // values back into the brackets.
        m_busy = true;
        bool first = true;
        bool shown = false;
        const int current = model->GetSelectedBracketTooth();
        for (int index = 0; index < kToothCount; ++index) {
            MeasurementEdit* field = m_toothFields[static_cast<size_t>(index)];
            field->setStyleSheet(QString());
            const Brackets::Bracket* b = model->GetBracketOfTooth(index);
            // While measuring, a tooth whose reference points are not complete must still be
            // selectable, because that is the very tooth whose points are to be picked. Outside
            // this mode only a ready bracket enables the tooth.
            const bool enabled = Ready(b) || (b != nullptr && model->IsToothMeasuring());
            // The controls that act on the whole model need just one usable tooth, so they are
            // enabled once, at the first one found.
            if (enabled && first) {
                first = false;
                for (QWidget* w : std::initializer_list<QWidget*>{m_putOffButton, m_applySetButton, m_applySetCombo,
                                                                   m_generateXmlButton, m_usedListButton,
                                                                   m_autoRotateBox})
                    w->setEnabled(true);
                UpdateSendButton();
            }
            field->setEnabled(enabled);
            m_toothPictures[static_cast<size_t>(index)]->setEnabled(enabled);
            if (index == current) {
                ApplianceTabTools::MarkCurrentTooth(field, m_currentToothLabel);
                // From here on, shown stands for "the selected tooth has a bracket"; it gates the
                // controls for a single bracket further down.
                if (b != nullptr) {
                    m_angulationBox->SetValue(static_cast<double>(b->settings.GetAngulation()));
                    shown = true;
                    m_useBracketBox->setChecked(b->IsUsed());
                }
            }
        }
        // Narrows what the loop enabled: entry 0 is the prompt, so the button needs a real library
        // to be chosen.
        m_applySetButton->setEnabled(m_applySetCombo->currentIndex() > 0);
        m_toothMeasuringButton->setEnabled(true);
        m_toothMeasuringButton->setChecked(model->IsToothMeasuring());
        m_autoRotateBox->setChecked(ApplicationSettings::Settings::GetInstance()->AutoRotateModelBracket);
        const bool onWires = model->parameters.bracketsOnWires;
        m_onWireBox->setChecked(onWires);
        m_onWireBox->setEnabled(model->IsSegmented());
        m_collisionsButton->setEnabled(m_onWireBox->isChecked() && onWires);
        m_arrangementButton->setEnabled(m_onWireBox->isChecked() && onWires);
        Brackets::Bracket* b = CurrentBracket();
        if (b != nullptr) {
            const bool u = b->IsUsed(), a = b->IsAccepted(), r = b->IsAfterMode();
            m_previousBox->SetValue(static_cast<double>(b->settings.distanceToPrevious));
            m_acceptButton->setText(a ? tr("Unaccept") : tr("Accept"));
            m_refineButton->setText(r ? tr("Off refine") : tr("On refine"));
            // The choice of bracket and its basic placement are open only for a used bracket that
            // is neither accepted nor in refine mode. The next group drops the refine condition:
            // with u true, a false and r true, the distance box is locked while angulation, the Z
            // axis and the plus and minus buttons remain usable.
            for (QWidget* w : std::initializer_list<QWidget*>{m_typeCombo, m_bracketCombo, m_torqueCombo, m_distanceBox,
                                                               m_axisBoxes[0], m_axisBoxes[1]})
                w->setEnabled(shown && u && !a && !r);
            for (QWidget* w : std::initializer_list<QWidget*>{m_angulationBox, m_axisBoxes[2], m_refineButton,
                                                               m_plusButton, m_minusButton})
                w->setEnabled(shown && u && !a);
            m_acceptButton->setEnabled(shown && u);
            m_resetButton->setEnabled(shown && u);
            // The distance to the previous bracket is open only while the brackets are shown on
            // the wires; acceptance does not lock it.
            m_previousBox->setEnabled(shown && u && onWires);
            m_plusButton->setVisible(r && !a);
            m_minusButton->setVisible(r && !a);
            // The box is rewritten only when it is off by more than its step of 0.1. At 4.00 in
            // the box, a bracket at 4.05 leaves the text alone, one at 4.20 replaces it.
            if (std::abs(m_distanceBox->value() - static_cast<double>(b->distanceToEdge)) > 0.1)
                m_distanceBox->SetValue(static_cast<double>(b->distanceToEdge));
            // A bracket whose library is not in the list, such as one with library id 0, falls
            // back to the first entry.
            int typeIndex = 0;
            for (size_t i = 0; i < m_libraryIds.size(); ++i) {
                if (m_libraryIds[i] == b->GetLibraryId()) {
                    typeIndex = static_cast<int>(i);
                    break;
                }
            }
            if (m_typeCombo->currentIndex() != typeIndex) {
                m_typeCombo->setCurrentIndex(typeIndex);
                FillBracketCombo();
            }
            // The entry just before the first one (from the second on) above the number.
            int bracketIndex = 0;
            // The items ascend, so the search looks for the first one above the bracket's number
            // and takes the entry before it. Items 0, 1, 2, 5 with number 3 stop at 5 and give
            // index 2; number 5 finds nothing greater and keeps the last index, 3. Starting at 1
            // keeps the result from dropping below 0.
            if (m_bracketItems.size() > 1) {
                bracketIndex = static_cast<int>(m_bracketItems.size()) - 1;
                for (size_t i = 1; i < m_bracketItems.size(); ++i) {
                    if (m_bracketItems[i] > b->GetBracketNr()) {
                        bracketIndex = static_cast<int>(i) - 1;
                        break;
                    }
                }
            }
            m_bracketCombo->setCurrentIndex(bracketIndex);
            // The torque list belongs to the bracket entry set just above, and its index can be
            // set only once the list is filled, so these three steps must keep their order.
            FillTorqueCombo();
            m_torqueCombo->setCurrentIndex(b->GetTorkIndex());
            m_axisBoxes[0]->setChecked(b->settings.GetShowXAxis());
            m_axisBoxes[1]->setChecked(b->settings.showYAxis);
            m_axisBoxes[2]->setChecked(b->settings.showZAxis);
            m_catalogField->setText(QString::fromLatin1(b->GetCatalogNr().c_str()) + QStringLiteral("\n") +
                                    QString::fromLatin1(b->GetCatalogNrAdditonalInfo().c_str()));
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{m_typeCombo, m_bracketCombo, m_torqueCombo,
                                                               m_angulationBox, m_acceptButton, m_axisBoxes[0],
                                                               m_axisBoxes[1], m_axisBoxes[2], m_distanceBox,
                                                               m_resetButton, m_refineButton})
                w->setEnabled(false);
        }
        m_useBracketBox->setEnabled(shown);
    }
    ShowToothLabels();
    // Brackets are edited only on the later models of a study.
    if (m_study != nullptr && model != nullptr && m_study->GetCurrentGeometryIndex() == 0)
        DisableAll();
    m_busy = false;
    ShowAcceptTexts();
    // Applies the same conditions as JawAccepted, apart from acceptance: a jaw's button is of use
    // only if at least one bracket counts there. A jaw with none would otherwise offer "Unaccept"
    // with nothing to change.
    const auto anyOffered = [model](int first, int last) {
        if (model == nullptr)
            return false;
        for (int index = first; index <= last; ++index) {
            const Brackets::Bracket* b = model->GetBracketOfTooth(index);
            if (Ready(b) && b->IsUsed() && b->GetLibraryId() > 0)
                return true;
        }
        return false;
    };
    // The index is tested again because these two lines run after DisableAll and would otherwise
    // enable the buttons for the first model. Without a study this is true, but anyOffered then
    // returns false for lack of a model.
    const bool editable = !(m_study != nullptr && m_study->GetCurrentGeometryIndex() == 0);
    m_acceptUpperButton->setEnabled(editable && anyOffered(0, 15));
    m_acceptLowerButton->setEnabled(editable && anyOffered(16, 31));
}

// Common path for a focused field, a focused picture and the start of measuring. It makes the
// tooth current, activates the bracket tool and turns the bracket mode on; only the picture path
// also opens the nudge window.
void BracketsTabWidget::SelectTooth(int toothIndex, bool picture)
{
    Geometry::Geometry* model = Model();
    // Focus signals raised while Update runs, or while the tab is hidden, must not change the
    // selection.
    if (m_busy || !m_tabVisible || model == nullptr)
        return;
    // Shift held during the picture's selection sets the render flag and its absence clears it;
    // selecting by field leaves the flag as it was.
    if (picture)
        model->SetRenderFlag((QApplication::keyboardModifiers() & Qt::ShiftModifier) != 0);
    model->SetActiveTool(kBracketTool);
    model->SelectBracketTooth(toothIndex);
    model->SetWireBracketsMode(true, false, nullptr);
    // The list can still be empty at the first selection. It has to be filled before Update, which
    // looks up the bracket's entry in it.
    if (m_bracketItems.empty()) {
        FillBracketCombo();
        Update(m_study);
        FillTorqueCombo();
    }
    if (picture) {
        m_positionHelper->show();
        // The views' text lines move clear of the window.
        model->Repaint();
    } else {
        Update(m_study);
    }
}

void BracketsTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (edit != nullptr)
        SelectTooth(edit->GetNumber(), false);
}

void BracketsTabWidget::EditFocusInSlot(ToothEdit* edit)
{
    if (edit != nullptr)
        SelectTooth(edit->GetNumber(), true);
}

void BracketsTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    if (study != nullptr)
        study->ShowBrackets(shown);
}

// Showing or hiding the tab also shows or hides the brackets in the study. Hiding closes the nudge
// window too, since that is a separate window and would stay on the screen. The warnings about
// libraries and measurements appear only on showing.
void BracketsTabWidget::visibilityChangedSlot(bool visible)
{
    m_tabVisible = visible;
    ShowInStudy(m_study, visible);
    if (!visible) {
        m_positionHelper->hide();
        return;
    }
    if (m_applySetCombo->count() < 2)
        SegmentationDialogs::Get().Message(nullptr, QMessageBox::Warning, tr("Warning!"),
                                           tr("Tooth brackets libraries are not installed. IPA will not work from this reason."));
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // One ready bracket is enough to skip the warning. While measuring, any existing bracket is
    // enough, so someone already picking the points is not told again to do so.
    bool any = false;
    for (int index = 0; index < kToothCount && !any; ++index) {
        const Brackets::Bracket* b = model->GetBracketOfTooth(index);
        any = Ready(b) || (b != nullptr && model->IsToothMeasuring());
    }
    if (!any)
        SegmentationDialogs::Get().Message(
            nullptr, QMessageBox::Warning, tr("Warning!"),
            tr("Teeth do not have a measurements. IPA will not work from this reason.") + QLatin1Char('\n') +
                tr("To measure them, open \"General settings\" on this tab, press \"Measure teeth\" and pick 3 "
                   "points on each incisor and canine and 4 on each premolar and molar; measure the teeth's widths "
                   "on the Analysis tab."));
}

// SetUsed runs only for a click: when Update sets the box, m_busy turns the bracket into null
// here. The axis slots below are built the same way.
void BracketsTabWidget::UseBracketChangedSlot(int state)
{
    Brackets::Bracket* b = m_busy ? nullptr : CurrentBracket();
    if (b != nullptr)
        b->SetUsed(state == Qt::Checked, nullptr, true);
}

// Runs when a library is chosen for the selected tooth. The dialog's answer decides how far the
// library reaches: the selected bracket, its jaw or all teeth. Afterwards the wider choices report
// the teeth that got no bracket.
void BracketsTabWidget::UseBracketSetChangedSlot(int index)
{
    // Comes before the m_busy test on purpose: the bracket list has to match the library shown
    // even when Update moved the combo.
    FillBracketCombo();
    Geometry::Geometry* model = Model();
    if (m_busy || model == nullptr || index < 0 || static_cast<size_t>(index) >= m_libraryIds.size())
        return;
    const int lib = m_libraryIds[static_cast<size_t>(index)];
    const int tooth = model->GetSelectedBracketTooth();
    const ApplianceTabTools::SetChoice choice = ApplianceTabTools::AskSetScope(
        {tr("Select brackets set to:"), tr("Replace bracket on:"), tr("Present"), tr("One jaw"), tr("All teeth"),
         tr("Bracket position: "), tr("Actual"), tr("Default"), tr("Apply"), tr("Cancel")});
    if (choice.scope == ApplianceTabTools::SetScope::Cancelled) {
        model->Repaint();
        model->ComponentsChanged();
        return;
    }
    if (choice.scope == ApplianceTabTools::SetScope::Present) {
        Geometry::SetSelectedBracketLibrary(*model, lib);
        // Fetched after the library was set, so that the reset acts on the bracket as it stands
        // after the change.
        Brackets::Bracket* b = CurrentBracket();
        if (choice.byDefault && b != nullptr)
            b->Reset(model->GetGeometryObjectOfTooth(tooth));
    } else if (choice.scope == ApplianceTabTools::SetScope::OneJaw) {
        // The selected tooth decides the jaw: tooth 20 gives false for the upper and true for the
        // lower one. The same pair goes to the report, so teeth of the untouched jaw are not
        // named.
        Geometry::ApplySelectedBracketSetToAllTeeth(*model, lib, tooth <= 15, tooth > 15, false, nullptr);
        NameTeethWithoutBracket(*model, lib, tooth <= 15, tooth > 15);
    } else {
        Geometry::ApplySelectedBracketSetToAllTeeth(*model, lib, true, true, choice.byDefault, nullptr);
        NameTeethWithoutBracket(*model, lib, true, true);
    }
}

// The combo index is translated through m_bracketItems, because left-out teeth make it differ from
// the tooth index. The torque list is refilled since the torques on offer depend on the bracket.
void BracketsTabWidget::UseBracketNrChangedSlot(int index)
{
    Geometry::Geometry* model = Model();
    if (m_busy || model == nullptr || index < 0 || static_cast<size_t>(index) >= m_bracketItems.size())
        return;
    Geometry::SetSelectedBracketNr(*model, m_bracketItems[static_cast<size_t>(index)]);
    FillTorqueCombo();
}

void BracketsTabWidget::UseBracketTorkChangedSlot(int index)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr && index >= 0)
        Geometry::SetSelectedBracketTork(*model, index);
}

// Called by the "Apply selected set" button, not by a change of the combo. It puts the chosen
// library on both jaws with the reset flag set, then reports the teeth that got none.
void BracketsTabWidget::OnSelectedSetChangedSlot()
{
    Geometry::Geometry* model = Model();
    const int k = m_applySetCombo->currentIndex();
    if (model == nullptr || k < 1 || static_cast<size_t>(k - 1) >= m_libraryIds.size())
        return;
    // The prompt takes index 0, so entry k stands for library k - 1; k = 1 gives m_libraryIds[0].
    // The test above rules out the prompt and an index past the list.
    const int32_t library = m_libraryIds[static_cast<size_t>(k - 1)];
    Geometry::ApplySelectedBracketSetToAllTeeth(*model, library, true, true, true, nullptr);
    // Going back to the prompt emits the index change, which runs Update through
    // ApplyBracketSetChangedSlot and disables the apply button until a library is chosen again.
    m_applySetCombo->setCurrentIndex(0);
    model->SetWireBracketsMode(true, false, nullptr);
    NameTeethWithoutBracket(*model, library, true, true);
}

// Has to be called after a set was applied, as it asks the model which teeth are still without a
// bracket. An empty answer shows no message.
void BracketsTabWidget::NameTeethWithoutBracket(const Geometry::Geometry& model, int32_t library, bool upper,
                                                bool lower)
{
    const QString teeth = QString::fromStdWString(Geometry::TeethWithoutBracket(model, library, upper, lower));
    if (!teeth.isEmpty())
        SegmentationDialogs::Get().Message(nullptr, QMessageBox::Warning, tr("Warning!"),
                                           tr("These teeth got no bracket:") + QLatin1Char('\n') + teeth);
}

void BracketsTabWidget::PutOffBrackets()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // Library 0 stands for no bracket; everywhere else in this tab only ids above 0 count as one.
    // Both jaws are treated, and the bracket mode is then switched off instead of on.
    Geometry::ApplySelectedBracketSetToAllTeeth(*model, 0, true, true, true, nullptr);
    m_applySetCombo->setCurrentIndex(0);
    model->SetWireBracketsMode(false, false, nullptr);
}

void BracketsTabWidget::XAxisChangedSlot(int state)
{
    Brackets::Bracket* b = m_busy ? nullptr : CurrentBracket();
    if (b != nullptr)
        b->SetShowXAxis(state == Qt::Checked);
}

void BracketsTabWidget::YAxisChangedSlot(int state)
{
    Brackets::Bracket* b = m_busy ? nullptr : CurrentBracket();
    if (b != nullptr)
        b->SetShowYAxis(state == Qt::Checked);
}

void BracketsTabWidget::ZAxisChangedSlot(int state)
{
    Brackets::Bracket* b = m_busy ? nullptr : CurrentBracket();
    if (b != nullptr)
        b->SetShowZAxis(state == Qt::Checked);
}

// The choice goes to the application settings and not into the model, so it holds for other
// studies as well. Update reads it back from there.
void BracketsTabWidget::AutoRotateModelChangedSlot(int state)
{
    if (!m_busy && Model() != nullptr)
        ApplianceTabTools::SaveAutoRotate(state);
}

// A new distance does not just store a number: the selected tooth's bracket is laid on the tooth
// again at that distance. The record flag comes from the spin box and is passed on unchanged.
void BracketsTabWidget::DistanseEditChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::LayBracketOnTooth(*model, model->GetSelectedBracketTooth(), value, record);
}

void BracketsTabWidget::Param2EditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::SetSelectedBracketParam2(*model, static_cast<float>(value), record);
}

void BracketsTabWidget::Param3EditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::SetSelectedBracketParam3(*model, static_cast<float>(value), record);
}

void BracketsTabWidget::AngulationEditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::SetSelectedBracketAngulation(*model, static_cast<float>(value), record);
}

void BracketsTabWidget::DistanseToPreviousEditValueChangedSlot(double value, bool record)
{
    Geometry::Geometry* model = Model();
    if (!m_busy && model != nullptr)
        Geometry::SetSelectedBracketDistanceToPrevious(*model, static_cast<float>(value), record);
}

// Works as a toggle, so the same button accepts and unaccepts. No m_busy test is needed, because
// clicked comes only from a click and not from Update setting text or state.
void BracketsTabWidget::AcceptBracketButtonClickedSlot()
{
    Brackets::Bracket* b = CurrentBracket();
    if (b == nullptr)
        return;
    b->SetAccepted(!b->IsAccepted());
    UpdateSendButton();
}

void BracketsTabWidget::ResetBracketButtonClickedSlot()
{
    Brackets::Bracket* b = CurrentBracket();
    if (b == nullptr)
        return;
    // Model() can be dereferenced here because CurrentBracket returned a bracket.
    b->Reset(Model()->GetGeometryObjectOfTooth(Model()->GetSelectedBracketTooth()));
    UpdateSendButton();
}

// Offers the study's file name with the extension .xml in the folder of the open path; a study
// file case7 with another extension is offered as case7.xml. m_study needs no test of its own,
// since a model exists only with a study.
void BracketsTabWidget::GenerateXMLClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    const std::wstring name = Utils::FileUtils::ChangeFileExtension(
        Utils::FileUtils::GetFileName(m_study->GetStudyFileName()), L".xml");
    const QString offered = settings->GetOpenPath() + QStringLiteral("/") + QString::fromStdWString(name);
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save brackets XML as"), offered, tr("XML files (*.xml)"));
    // Cancelled: the working directory stays.
    if (path.isEmpty())
        return;
    // Set only after a path was chosen, and from the folder of that path, so later file dialogs
    // can start where the user saved.
    settings->SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(path.toStdWString())));
    Geometry::SaveBracketsXml(*model, path.toStdWString());
}

void BracketsTabWidget::GeneratePDFClickedSlot() {}

void BracketsTabWidget::GenerateJigsClickedSlot() {}

// The choice itself applies nothing. Update runs so that the apply button is enabled for a library
// and disabled for the prompt.
void BracketsTabWidget::ApplyBracketSetChangedSlot(int)
{
    if (!m_busy && m_study != nullptr)
        Update(m_study);
}

// Taking the brackets off the wires is always allowed. Putting them on needs permission for both
// wires: if only the lower one is refused, the model is not changed at all and the message names
// the lower wire.
void BracketsTabWidget::ShowBracketOnWireChangedSlot(int state)
{
    Geometry::Geometry* model = Model();
    if (m_busy || model == nullptr)
        return;
    if (state != Qt::Checked) {
        model->ShowBracketsOnWires(false, nullptr);
        return;
    }
    // A missing arch is asked about with the wire id -1 from CurrentWireId, so the lookup also
    // runs when a jaw has no arch.
    const bool upper = ::GetAcceptWireByTarnis(CurrentWireId(model->upperArch.get()));
    const bool lower = ::GetAcceptWireByTarnis(CurrentWireId(model->lowerArch.get()));
    if (upper && lower) {
        model->ShowBracketsOnWires(true, nullptr);
        return;
    }
    QString text;
    if (!upper && !lower)
        text = tr("Can not put brackets on wires because this wires has no permision");
    else if (!upper)
        text = tr("Can not put brackets on upper wire because this wire has no permision");
    else
        text = tr("Can not put brackets on lower wire because this wire has no permision");
    SegmentationDialogs::Get().Message(nullptr, QMessageBox::Critical, tr("Can not put brackets on wire"), text);
}

QString BracketsTabWidget::GetToothName(int toothIndex)
{
    return Brackets::GetToothName(toothIndex);
}

// Switches refine mode on or off for the selected bracket. While it is on, Update shows the plus
// and minus buttons and locks the library, number, torque and distance controls.
void BracketsTabWidget::AfterPositionModeClickedSlot()
{
    Brackets::Bracket* b = CurrentBracket();
    if (b != nullptr)
        b->SetAfterMode(!b->IsAfterMode(), Model()->GetGeometryObjectOfTooth(Model()->GetSelectedBracketTooth()));
}

// The plus button calls this and the minus button calls MoveOutClickedSlot, so plus lowers the
// offset and minus raises it. With an offset of 0.5 and a step of 0.1 in the settings, plus gives
// 0.4 and minus 0.6.
void BracketsTabWidget::MoveInClickedSlot()
{
    Brackets::Bracket* b = CurrentBracket();
    if (b != nullptr)
        Geometry::SetSelectedBracketOffset(
            *Model(), b->GetOffset() - ApplicationSettings::Settings::GetInstance()->GetOffsetStep(), false);
}

void BracketsTabWidget::MoveOutClickedSlot()
{
    Brackets::Bracket* b = CurrentBracket();
    if (b != nullptr)
        Geometry::SetSelectedBracketOffset(
            *Model(), b->GetOffset() + ApplicationSettings::Settings::GetInstance()->GetOffsetStep(), true);
}

// Serves both wire buttons, which differ only in the reset flag: false for the check alone, true
// for the arrangement of the teeth on the wire.
void BracketsTabWidget::CheckCollisions(bool reset)
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // Passes the present progress value back in, so only the text changes and the bar does not
    // jump.
    model->SetProgressWithText(model->GetProgress(), tr("Checking collisions between teeth").toStdWString());
    model->RefreshTeethCollisions(true, reset, nullptr);
}

void BracketsTabWidget::PutOnWireCheckCollisionsClickedSlot()
{
    CheckCollisions(false);
}

void BracketsTabWidget::PutOnWireCheckCollisionsResetPositionClickedSlot()
{
    CheckCollisions(true);
}

void BracketsTabWidget::MoveLeftClickedSlot()
{
    MoveInClickedSlot();
}

void BracketsTabWidget::MoveRightClickedSlot() {}

void BracketsTabWidget::MoveUpClickedSlot() {}

void BracketsTabWidget::MoveDownClickedSlot() {}

// Builds the text for the printout: a heading, then one line for each of the 32 teeth, so a
// tooth's line number does not depend on which others have brackets. Teeth without a ready, used
// bracket get a dashed line, and with no model all 32 are dashed.
QStringList BracketsTabWidget::BuildUsedBracketList()
{
    Geometry::Geometry* model = Model();
    QString text = tr("Bracket used in this case:") + QStringLiteral("\n");
    // The default locale formats the numbers, so an angulation of 5 prints as 5.00 or 5,00
    // depending on the user's settings.
    const QLocale locale;
    for (int i = 0; i < kToothCount; ++i) {
        Brackets::Bracket* b = model != nullptr ? model->GetBracketOfTooth(i) : nullptr;
        // A tooth without a bracket is listed like one without a used bracket.
        if (b == nullptr || b->GetLibraryId() <= 0 || b->GetBracketNr() == -1 || !Ready(b) || !b->IsUsed()) {
            text += QStringLiteral("------\n");
            continue;
        }
        // The bracket is placed on its tooth before its values are read for the line. Building the
        // list is therefore not a pure read of the model.
        if (Geometry::GeometryObject* tooth = model->GetGeometryObjectOfTooth(i))
            b->Place(tooth, false);
        text += GetToothName(i) + QStringLiteral(" ") + QString::fromLatin1(b->GetCatalogNr().c_str()) +
                QStringLiteral(" ") + QString::fromLatin1(b->GetCatalogNrAdditonalInfo().c_str()) +
                QStringLiteral(" Angulation=") +
                locale.toString(static_cast<double>(b->settings.GetAngulation()), 'f', 2) +
                QStringLiteral(" DistanceToEdge=") + locale.toString(static_cast<double>(b->distanceToEdge), 'f', 2) +
                QStringLiteral("\n");
    }
    // The text ends with a line break, so keeping empty parts adds one empty entry at the end and
    // keeps any other blank line in its place.
    return text.split(QStringLiteral("\n"), Qt::KeepEmptyParts);
}

// Printer and dialog live on the stack; exec blocks until the preview closes, so both outlast
// every paint request.
void BracketsTabWidget::UsedBracketListClickedSlot()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QStringLiteral("Used bracket list"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer);
    // The dialog asks for a new painting whenever its pages must be redrawn, for instance after a
    // change of paper or orientation. paintList builds the list afresh each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BracketsTabWidget::paintList);
    preview.resize(900, 600);
    preview.exec();
}

void BracketsTabWidget::paintList(QPrinter* printer)
{
    if (printer == nullptr || Model() == nullptr)
        return;
    // One font for the whole list, small enough for its widest line.
    PrintTextLines(printer, BuildUsedBracketList(), true);
}

void BracketsTabWidget::OnSendModelOnServerPushButtonClicked()
{
    emit SendModelOnServer();
}

// Toggles the picking of tooth landmarks. The new state is taken from the model and not from the
// button, whose checked state Update sets to match. Switching on also makes sure that a tooth is
// current, as the picks need one.
void BracketsTabWidget::DoToothMeasurement()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->SetToothMeasuring(!model->IsToothMeasuring());
    // The views draw the mode's hint and landmarks, or take them away, now.
    model->Repaint();
    if (model->IsToothMeasuring()) {
        // The picks go to the current tooth, as after a click on its field:
        // without one, the first tooth whose points are not all picked (else
        // the first) becomes it.
        int32_t tooth = model->GetSelectedBracketTooth();
        if (model->GetBracketOfTooth(tooth) == nullptr) {
            if (model->bracketOrder.empty())
                model->RebuildBracketOrder();
            tooth = -1;
            for (const int32_t index : model->bracketOrder) {
                const Brackets::Bracket* b = model->GetBracketOfTooth(index);
                if (b == nullptr)
                    continue;
                // Keeps the first tooth with a bracket as the fallback. With the order 2, 1, 0,
                // where only tooth 2 has all its points, tooth 1 is chosen; if all have their
                // points, it stays 2. With no bracket at all the value remains -1 and nothing is
                // selected.
                if (tooth < 0)
                    tooth = index;
                if (!b->HasToothPoints()) {
                    tooth = index;
                    break;
                }
            }
        }
        if (tooth >= 0)
            SelectTooth(tooth, false);
        model->ComponentsChanged();
        return;
    }
    model->ComponentsChanged();
    // Leaving the mode writes the four picked points and the two reference points of the brackets
    // to the debug output; teeth without a bracket leave only their index there.
    for (int index = 0; index < 31; ++index) {
        const Brackets::Bracket* b = model->GetBracketOfTooth(index);
        qDebug() << "Zab" << index;
        if (b == nullptr)
            continue;
        qDebug() << b->GetToothPoint(0).ToString()
                 << b->GetToothPoint(1).ToString()
                 << b->GetToothPoint(2).ToString()
                 << b->GetToothPoint(3).ToString();
        qDebug() << b->GetReferencePoint(0).ToString()
                 << b->GetReferencePoint(1).ToString();
    }
}

// Makes a text table of the installed libraries, with one line per library, tooth and torque. The
// columns are tooth name, torque name, catalogue number and its additional information, separated
// by tabs.
QString BracketsTabWidget::BuildJuxtaposition()
{
    QString text = QStringLiteral("Ilosc bibliotek:") + QString::number(::GetNumberOfLibrary());
    for (int v = 0; v < ::GetNumberOfLibrary(); ++v) {
        const int id = ::GetLibraryID(v);
        text += QStringLiteral("Biblioteka:") + QString::number(id) + QString::fromUtf8(::GetLibraryName(id)) +
                QStringLiteral("\n");
        for (int t = 0; t <= 30; ++t) {
            for (int j = 0; j < ::GetNumberOfAvalibleTorks(id, t); ++j) {
                text += Brackets::GetToothName(t) + QStringLiteral("\t") +
                        QString::fromUtf8(::GetNameOfTork(id, t, j)) + QStringLiteral("\t") + QString::fromUtf8(::GetCatalogNr(id, t, j)) + QStringLiteral("\t") +
                        QString::fromUtf8(::GetCatalogNrAdditonalInfo(id, t, j)) + QStringLiteral("\t\n");
            }
        }
    }
    return text;
}

void BracketsTabWidget::PrepareJuxtaposition()
{
    // The name has no folder, so the file lands in the process's current directory and replaces an
    // earlier one. If it can't be opened, nothing is written and no message appears.
    QFile file(QStringLiteral("zamki.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    // Declared after the file and so destroyed before it, which flushes the buffered text while
    // the file is still open.
    QTextStream stream(&file);
    stream.setCodec(QTextCodec::codecForLocale());
    stream << BuildJuxtaposition();
}

void BracketsTabWidget::AcceptAllClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    for (int index = 0; index < kToothCount; ++index) {
        if (Brackets::Bracket* b = model->GetBracketOfTooth(index))
            b->SetAccepted(!b->IsAccepted());
    }
}

// Gives all used brackets of the upper jaw the same state instead of flipping each. With three
// used brackets, two of them accepted, the jaw is not yet accepted, so the click accepts all
// three; the next click unaccepts them.
void BracketsTabWidget::AcceptUpperClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // Read once before the loop. Asked again inside it, the answer could turn true as the last
    // bracket is accepted and reverse the direction halfway.
    const bool accepted = AreUpperBracketsAccepted();
    for (int index = 0; index <= 15; ++index) {
        Brackets::Bracket* b = model->GetBracketOfTooth(index);
        if (b != nullptr && b->IsUsed())
            b->SetAccepted(!accepted);
    }
}

void BracketsTabWidget::AcceptLowerClickedSlot()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    const bool accepted = AreLowerBracketsAccepted();
    // The lower jaw is the second half of the index range, 16 to 31; apart from that this works
    // like the upper one.
    for (int index = 16; index < kToothCount; ++index) {
        Brackets::Bracket* b = model->GetBracketOfTooth(index);
        if (b != nullptr && b->IsUsed())
            b->SetAccepted(!accepted);
    }
}

// Adds the signed step from the nudge window to the present angulation: 10 degrees and a step of
// -5 give 5. The bracket is then laid on the tooth again.
void BracketsTabWidget::BracketRotate(float degrees)
{
    Geometry::Geometry* model = Model();
    Brackets::Bracket* b = CurrentBracket();
    if (b == nullptr)
        return;
    const int tooth = model->GetSelectedBracketTooth();
    // Re-placed at its own distance to the edge, not at the edge.
    const double distance = static_cast<double>(b->distanceToEdge);
    // The distance was read before this call, so the laying below uses the value from before the
    // turn even if setting the angulation should change it.
    b->SetAngulation(model->GetGeometryObjectOfTooth(tooth), b->settings.GetAngulation() + degrees, true);
    Geometry::LayBracketOnTooth(*model, tooth, distance, true);
}

// Converts a move on the screen into a distance to the tooth's edge. The edge of an upper tooth is
// at its bottom and that of a lower one at its top, so the same move has opposite signs. From 4.0,
// an upward step of 0.2 gives 4.2 on an upper tooth and 3.8 on a lower one.
void BracketsTabWidget::BracketMoveUpDown(float millimetres)
{
    Geometry::Geometry* model = Model();
    Brackets::Bracket* b = CurrentBracket();
    if (b == nullptr)
        return;
    const int tooth = model->GetSelectedBracketTooth();
    const Geometry::GeometryObject* object = model->GetGeometryObjectOfTooth(tooth);
    if (object == nullptr)
        return;
    const bool upper = Geometry::GeometryObjectTypes::IsMaxilla(object->GetTypeCode());
    const double x = static_cast<double>(b->distanceToEdge);
    Geometry::LayBracketOnTooth(*model, tooth, upper ? x + millimetres : x - millimetres, true);
}

// param2 is changed as a share of the tooth's width and not in millimetres, so the step is divided
// by the distance between the two reference points. With a width of 8, a step of 0.2 changes it by
// 0.025. The sign is reversed for the lower jaw.
void BracketsTabWidget::BracketMoveLeftRight(float millimetres)
{
    Geometry::Geometry* model = Model();
    Brackets::Bracket* b = CurrentBracket();
    if (b == nullptr)
        return;
    Geometry::GeometryObject* object = model->GetGeometryObjectOfTooth(model->GetSelectedBracketTooth());
    if (object == nullptr)
        return;
    const float width = (b->GetReferencePoint(0) - b->GetReferencePoint(1)).Length();
    // Reference points (almost) together give no direction to move along.
    if (width < 1e-6f)
        return;
    const bool upper = Geometry::GeometryObjectTypes::IsMaxilla(object->GetTypeCode());
    const float p = b->settings.param2;
    b->SetParam2(object, upper ? p + millimetres / width : p - millimetres / width, true);
}

// Copies the brackets of another model of the same study onto the current one, tooth by tooth,
// after asking for the source. Library, settings and position come along, because the whole
// bracket is assigned.
void BracketsTabWidget::CopyPoistionFrom()
{
    if (m_study == nullptr)
        return;
    Geometry::Geometry* model = Model();
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(tr("Copy from:"), &dialog));
    auto* sources = new QComboBox(&dialog);
    column->addWidget(sources);
    auto* copy = new QPushButton(tr("Copy"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    column->addWidget(copy);
    column->addWidget(cancel);
    connect(copy, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    const uint32_t current = m_study->GetCurrentGeometryIndex();
    const auto& models = m_study->GetModels();
    for (uint32_t i = 0; i < models.size(); ++i) {
        // The current model is no source for itself. Leaving it out shifts the rows, so each entry
        // carries its real index as data: with three models and model 1 current, row 1 holds index
        // 2.
        if (i == current)
            continue;
        // Models are labelled by letter, 65 being "A", so index 0 shows as A and index 2 as C.
        sources->addItem(QString(QChar(65 + static_cast<int>(i))) + QStringLiteral(" ") +
                             QString::fromStdWString(m_study->GetGeometry(i)->GetGeometryName()),
                         static_cast<int>(i));
    }
    // A study with one model leaves the list empty and its index at -1, so pressing Copy then
    // changes nothing.
    if (dialog.exec() == QDialog::Accepted && model != nullptr && sources->currentIndex() >= 0) {
        const Geometry::Geometry* source = m_study->GetGeometry(static_cast<uint32_t>(sources->currentData().toInt()));
        if (source != nullptr && source != model) {
            // One undo step; teeth the source has no bracket for are left as they are.
            auto* set = new History::HistorySet();
            for (int index = 0; index < kToothCount; ++index) {
                const Brackets::Bracket* from = source->GetBracketOfTooth(index);
                if (from == nullptr)
                    continue;
                // A tooth that has no bracket here gets a new one with library id 0 first, so
                // there is an entry to save and then to overwrite.
                auto found = model->brackets.find(index);
                if (found == model->brackets.end())
                    found = model->brackets.emplace(index, Brackets::Bracket(model, index, 0)).first;
                // The order of these three lines is essential. The undo state must be saved before
                // the old bracket is overwritten, and the assignment also copies the source's
                // owner, which has to be set back or the bracket would point to the other model.
                found->second.SaveUndoState(set);
                found->second = *from;
                found->second.owner = model;
            }
            // Added after the loop, when the set holds the former state of every tooth that was
            // changed.
            History::HistoryManager::Instance().AddSet(set);
            model->Modified();
        }
    }
    // Runs after a cancel too; nothing has changed then, and the tabs and views are merely
    // refreshed.
    m_study->UpdateComponents();
    m_study->GeometryRepaint();
}

} // namespace Components
} // namespace Vreo
