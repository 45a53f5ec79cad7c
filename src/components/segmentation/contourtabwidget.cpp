// The segmentation tab: its widget tree, texts and refresh.
#include "components/segmentation/contourtabwidget.h"

#include "applicationsettings/settings.h"
#include "components/dialogs/tipdialog.h"
#include "components/widgets/componentresources.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "components/widgets/spinbox.h"
#include "components/widgets/statelabel.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "math/geometryobjecttypes.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;
using Geometry::GeometryObjectTypes;

namespace {

// Indexed by the segmentation step of the model, 0 to 7, and both users check that range before
// they index. QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens in
// tr() at the time of use, so a language change takes effect. The context string must stay equal
// to the qualified class name, or tr() no longer finds the entries.
const char* const kStepTitles[8] = {
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 0: Choose segmentation method"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 1: Select points on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 2: Select points on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 3: Check contours on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 4: Check contours on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 5: Check cones on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 6: Check cones on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", "Step 7: Finalize"),
};

// Rows of the step list. There is no row for step 0, so entry i belongs to step i + 1: entry 0 is
// step 1 and entry 6 is step 7. ShowStepLabels uses the same shift when it compares a row with the
// page.
const char* const kStepLabelTexts[7] = {
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Select points on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Select points on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Check contours on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Check contours on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Check cones on upper teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Check cones on lower teeth"),
    QT_TRANSLATE_NOOP("Vreo::Components::ContourTabWidget", " - Finalize"),
};

// Top-left corners of the tooth buttons in the chart, by tooth index.
constexpr int kToothPositions[32][2] = {
    {90, 0},    {60, 7},    {40, 22},   {20, 37},   {10, 52},   {3, 67},    {3, 82},    {3, 97},
    {120, 0},   {150, 7},   {170, 22},  {190, 37},  {200, 52},  {207, 67},  {207, 82},  {207, 97},
    {120, 216}, {150, 209}, {170, 194}, {190, 179}, {200, 164}, {207, 149}, {207, 134}, {207, 119},
    {90, 216},  {60, 209},  {40, 194},  {20, 179},  {10, 164},  {3, 149},   {3, 134},   {3, 119},
};

// Marks the tooth held in the model's axisTooth on steps 1, 2, 5, 6 and 7. It is tested before the
// point count, so this tooth stays blue however many points its contour has.
const char kConeToothStyle[] =
    "background:none;background-color: rgb(64, 64, 255);border-width: 2px;border-color: rgb(255, 64, 64)";
// Steps 1 and 2: the tooth has no contour record or fewer than 4 points in it.
const char kFewPointsStyle[] =
    "background:none;background-color: rgb(255, 0, 0);border-width: 2px;border-color: rgb(255, 64, 64)";
// Steps 1 and 2: the contour of the tooth has at least 4 points. With 3 points the box is still
// red, the fourth turns it green.
const char kEnoughPointsStyle[] =
    "background:none;background-color: rgb(0, 255, 0);border-width: 2px;border-color: rgb(255, 64, 64)";
// Steps 3 and 4 use this frame, without a fill colour, for the tooth held in axisTooth.
const char kReviewedToothStyle[] = "background:none;border-width: 2px;border-color: rgb(255, 64, 64)";

// Turns the running index 0..31 into the two-digit tooth number: eight teeth to a quadrant,
// quadrants counted from 1. Index 0 gives 11, index 8 gives 21, and 31 gives (3 + 1) * 10 + 7 + 1
// = 48. There is no range check; callers pass chart indices.
int Fdi(int toothIndex) { return (toothIndex / 8 + 1) * 10 + toothIndex % 8 + 1; }

QIcon SkinIcon(const char* file)
{
    return CreateIcon(
        QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(QString::fromLatin1(file).toStdWString())));
}

} // namespace

// The blanks are added after translation, so the translatable source strings stay free of them and
// a translator cannot lose them.
QString ContourTabPadded(const QString& text) { return QLatin1Char(' ') + text + QLatin1Char(' '); }

// Builds the page in three passes: first the widgets with their connections, then their order in
// the layout, then the texts through RetranslateUi. Widgets are created without captions, so a new
// one needs a line in RetranslateUi as well as a place in the layout.
ContourTabWidget::ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    neighbourPoints = 3;
    visibilitySuppressed = 0;
    setObjectName(QStringLiteral("Teeth Segmentation"));
    setMinimumSize(150, 100);
    // Only a real main window is remembered. The upload button further down tests this pointer
    // before it looks for a slot on it.
    if (qobject_cast<QMainWindow*>(parent) != nullptr)
        mainWindow = parent;

    auto* content = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(content);
    mainLayout->setContentsMargins(0, 0, 5, 5);
    mainLayout->setSpacing(5);

    // stateChanged also fires when code changes the check mark, not just on a click. That is why
    // Update and SetState put signal blockers on the boxes they set.
    ShowCurvesCheckBox = new QCheckBox(content);
    connect(ShowCurvesCheckBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ShowCurvesSlot);
    ShowCurvesInGlobalScopeCheckBox = new QCheckBox(content);
    connect(ShowCurvesInGlobalScopeCheckBox, &QCheckBox::stateChanged, this,
            &ContourTabWidget::ShowCurvesInGlobalScopeSlot);
    SoftTissueCheckBox = new QCheckBox(content);
    connect(SoftTissueCheckBox, &QCheckBox::stateChanged, this, &ContourTabWidget::SimulateSoftTissueMovement);
    StrippingCheckBox = new QCheckBox(content);
    connect(StrippingCheckBox, &QCheckBox::stateChanged, this, &ContourTabWidget::CalculatePenetrationActionTriggered);
    ViewToolBar = new QToolBar(content);
    ViewToolBar->setIconSize(QSize(30, 30));
    AttachmentsToolBar = new QToolBar(content);
    AttachmentsToolBar->setIconSize(QSize(30, 30));

    BuildToothChart(content);
    StepTitleLabel = new QLabel(content);
    BuildWizard(content);
    BuildContourControls(content);
    BuildSetupControls(content);
    SelectToothLabel = new QLabel(content);
    SelectToothLabel->setStyleSheet(QStringLiteral("font: bold"));
    SelectToothLabel->hide();
    BuildSmileSimulation(content);
    UploadSetupGroup = new QGroupBox(content);
    auto* uploadLayout = new QVBoxLayout(UploadSetupGroup);
    UploadModelButton = new QPushButton(UploadSetupGroup);
    uploadLayout->addWidget(UploadModelButton);
    // The slot is looked up by name in the meta object, so this class needs no knowledge of the
    // main window's type. Without such a slot the button is hidden by its own call and therefore
    // stays hidden even when ShowSetupControls shows the group around it.
    if (mainWindow != nullptr && mainWindow->metaObject()->indexOfSlot("UploadModel()") >= 0)
        connect(UploadModelButton, SIGNAL(clicked()), mainWindow, SLOT(UploadModel()));
    else
        UploadModelButton->hide();
    BuildActions();

    // Stretch 0 and top alignment keep a widget at its natural height. The order of the calls
    // below is the order on the page from top to bottom.
    const auto top = [mainLayout](QWidget* widget, Qt::Alignment extra = Qt::Alignment()) {
        mainLayout->addWidget(widget, 0, Qt::AlignTop | extra);
    };
    top(ShowCurvesCheckBox);
    top(ShowCurvesInGlobalScopeCheckBox);
    top(SoftTissueCheckBox);
    top(StrippingCheckBox);
    top(ViewToolBar);
    top(AttachmentsToolBar);
    top(ToothChart, Qt::AlignHCenter);
    top(StepTitleLabel);
    top(StepListWidget);
    top(WizardButtonsWidget);
    top(DefiningContoursGroup);
    top(ChangeContoursGroup);
    top(SegmentationGroup);
    top(ConeSizeWidget);
    top(InitialMatrixGroup);
    top(FinalMatrixGroup);
    top(AddIntermediateButton);
    top(SetupGroup);
    top(AlignerGroup);
    top(SelectToothLabel, Qt::AlignHCenter);
    top(SmileSimulationGroup);
    top(UploadSetupGroup);
    // The filler's large stretch takes up the spare height of a tall window. Without it the layout
    // would spread the controls apart instead of keeping them together at the top.
    auto* filler = new QWidget(content);
    filler->setMinimumHeight(1);
    mainLayout->addWidget(filler, 5000);

    // The content widget is handed to the scroll area, which takes ownership of it. With a
    // resizable widget the page follows the width of the tab and scrolls once the content needs
    // more room than there is.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // These start hidden because they are not governed by a refresh yet. ShowSetupControls later
    // switches the aligner group with the other set-up groups, but keeps the button and the tooth
    // slider hidden.
    AddIntermediateButton->hide();
    AlignerGroup->hide();
    SetupToothSlider->hide();

    // The spin box is the source of the starting count: its value goes through the setter and then
    // into the member, replacing the 3 assigned at the top of the constructor.
    SetNeighbourPointsCount(NeighbourPointsSpinBox->value());
    neighbourPoints = NeighbourPointsSpinBox->value();
    methodAsked = 0;

    TipWindow = new TipDialog(this);
    // Must follow all the Build calls: it writes to the widgets and actions through their pointers
    // without null checks and indexes the button and label vectors.
    RetranslateUi();
    // setChecked emits toggled but not triggered, so the slot connected to this action's triggered
    // signal does not run here; only the check mark is set.
    UseSecondPivotPointAction->setChecked(true);
}

ContourTabWidget::~ContourTabWidget() = default;

// Fills ToothEdits so that the position in the vector is the tooth index 0..31. The event filter,
// the colouring and the texts rely on that order. The chart has a fixed size because its boxes are
// placed by hand: the lowest start at y 216 and are 15 high, which gives the height of 231.
void ContourTabWidget::BuildToothChart(QWidget* parent)
{
    ToothChart = new QWidget(parent);
    ToothChart->setFixedSize(240, 231);
    ToothPicture = new QLabel(ToothChart);
    ToothPicture->setGeometry(55, 40, 140, 140);
    InitComponentResources();
    // A picture that cannot be loaded leaves the label empty; the tooth boxes do not depend on it.
    const QPixmap picture(QStringLiteral(":/resources/toothcontour.png"));
    if (!picture.isNull())
        ToothPicture->setPixmap(picture.scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    for (int index = 0; index < 32; ++index) {
        const QString number = QString::number(Fdi(index));
        auto* edit = new MeasurementEdit(number, index, ToothChart);
        // The boxes work as tooth selectors rather than input fields: they cannot be typed into,
        // and what counts is the FocusIn signal, which leads to EditFocusInSlot.
        edit->setReadOnly(true);
        edit->setText(number);
        edit->setGeometry(kToothPositions[index][0], kToothPositions[index][1], 30, 15);
        QFont font = edit->font();
        font.setPixelSize(9);
        edit->setFont(font);
        connect(edit, &MeasurementEdit::FocusIn, this, &ContourTabWidget::EditFocusInSlot);
        ToothEdits.push_back(edit);
    }
    // Around the arch: 18..11, 21..28, 38..31, 41..48 and back to 18.
    std::vector<MeasurementEdit*> chain;
    // The vector runs by quadrant, so the chain has to reverse some of its runs: indices 7 down to
    // 0 are 18 to 11, and 23 down to 16 are 38 to 31. The two other quadrants are taken in rising
    // order.
    for (int i = 7; i >= 0; --i)
        chain.push_back(ToothEdits[i]);
    for (int i = 8; i <= 15; ++i)
        chain.push_back(ToothEdits[i]);
    for (int i = 23; i >= 16; --i)
        chain.push_back(ToothEdits[i]);
    for (int i = 24; i <= 31; ++i)
        chain.push_back(ToothEdits[i]);
    // setTabOrder links one pair at a time, so 32 boxes need 31 calls, made in order. Writing i +
    // 1 < size instead of i < size - 1 also keeps an empty chain from wrapping round in unsigned
    // arithmetic.
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    // The tab order only links neighbours within the chain; the jump between its two ends is made
    // in eventFilter. That filter reads ToothEdits[31], so it is installed after the vector is
    // complete.
    chain.front()->installEventFilter(this);
    chain.back()->installEventFilter(this);
    CurrentToothLabel = new QLabel(ToothChart);
    CurrentToothLabel->setGeometry(0, 98, 240, 17);
    CurrentToothLabel->setAlignment(Qt::AlignCenter);
    CurrentToothLabel->setStyleSheet(QStringLiteral("font: bold"));
    ToothStatusLabel = new QLabel(ToothChart);
    ToothStatusLabel->setGeometry(0, 117, 240, 17);
    ToothStatusLabel->setAlignment(Qt::AlignCenter);
    ToothStatusLabel->setStyleSheet(QStringLiteral("font: bold;"));
    SetLabelState(ToothStatusLabel, LabelState::Current);
}

// Creates the step list and the button row without deciding what is visible. ShowStepLabels and
// ShowStepButtons do that for the current step.
void ContourTabWidget::BuildWizard(QWidget* parent)
{
    StepListWidget = new QWidget(parent);
    auto* steps = new QGridLayout(StepListWidget);
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(StepListWidget);
        steps->addWidget(label, i, 0);
        StepLabels.push_back(label);
    }
    WizardButtonsWidget = new QWidget(parent);
    auto* grid = new QGridLayout(WizardButtonsWidget);
    grid->setContentsMargins(5, 5, 5, 5);
    PreviousButton = new QPushButton(WizardButtonsWidget);
    connect(PreviousButton, &QPushButton::clicked, this, &ContourTabWidget::PreviousClickedSlot);
    grid->addWidget(PreviousButton, 0, 0);
    // The six Next buttons and the Finish button lie in the same grid cell and lead to the same
    // slot. ShowStepButtons hides the whole set before it shows one of them; two visible at once
    // would cover each other.
    for (int i = 0; i < 6; ++i) {
        auto* next = new QPushButton(WizardButtonsWidget);
        connect(next, &QPushButton::clicked, this, &ContourTabWidget::NextStep);
        grid->addWidget(next, 0, 1);
        NextButtons.push_back(next);
    }
    FinishButton = new QPushButton(WizardButtonsWidget);
    connect(FinishButton, &QPushButton::clicked, this, &ContourTabWidget::NextStep);
    grid->addWidget(FinishButton, 0, 1);
    CancelButton = new QPushButton(WizardButtonsWidget);
    connect(CancelButton, &QPushButton::clicked, this, &ContourTabWidget::CancelClickedSlot);
    grid->addWidget(CancelButton, 0, 2);
}

void ContourTabWidget::BuildContourControls(QWidget* parent)
{
    DefiningContoursGroup = new QGroupBox(parent);
    auto* defining = new QVBoxLayout(DefiningContoursGroup);
    defining->setContentsMargins(0, 0, 0, 0);
    CreateContourButton = new QPushButton(DefiningContoursGroup);
    // A button without a focus policy does not take the keyboard focus when clicked. The focus can
    // thus stay on the tooth box that was chosen, and no focus change is caused by pressing the
    // button.
    CreateContourButton->setFocusPolicy(Qt::NoFocus);
    connect(CreateContourButton, &QPushButton::clicked, this, &ContourTabWidget::CreateContourButtonClickedSlot);
    AcceptAllContoursButton = new QPushButton(DefiningContoursGroup);
    AcceptAllContoursButton->setFocusPolicy(Qt::NoFocus);
    connect(AcceptAllContoursButton, &QPushButton::clicked, this,
            &ContourTabWidget::AcceptAllContoursButtonClickedSlot);
    defining->addWidget(CreateContourButton, 0, Qt::AlignCenter);
    defining->addWidget(AcceptAllContoursButton, 0, Qt::AlignCenter);

    ChangeContoursGroup = new QGroupBox(parent);
    auto* changeOuter = new QVBoxLayout(ChangeContoursGroup);
    changeOuter->setContentsMargins(0, 0, 0, 0);
    auto* changeInner = new QWidget(ChangeContoursGroup);
    auto* change = new QVBoxLayout(changeInner);
    change->setContentsMargins(5, 5, 5, 5);
    changeOuter->addWidget(changeInner);
    RemoveContourButton = new QPushButton(changeInner);
    RemoveContourButton->setFocusPolicy(Qt::NoFocus);
    connect(RemoveContourButton, &QPushButton::clicked, this, &ContourTabWidget::RemoveContourButtonClickedSlot);
    // Leads to the same slot as CreateContourButton, but sits in the group for changing contours.
    // On steps 3 and 4 it is hidden first and shown again by ColourToothButtons when the axis
    // tooth has no created contour.
    ChangeCreateContourButton = new QPushButton(changeInner);
    ChangeCreateContourButton->setFocusPolicy(Qt::NoFocus);
    connect(ChangeCreateContourButton, &QPushButton::clicked, this,
            &ContourTabWidget::CreateContourButtonClickedSlot);
    auto* neighbourForm = new QWidget(changeInner);
    auto* form = new QFormLayout(neighbourForm);
    form->setContentsMargins(5, 5, 5, 5);
    NeighbourPointsLabel = new QLabel(neighbourForm);
    NeighbourPointsSpinBox = new SpinBox(neighbourForm);
    // Limit and start value come from ContourTabState, which UpdateStudy also clamps to. Page and
    // state thus agree on the permitted range; a different limit here would make GetState return
    // another number than the one that was set.
    NeighbourPointsSpinBox->setRange(0, ContourTabState::kNeighbourPointsMax);
    NeighbourPointsSpinBox->setValue(ContourTabState().neighbourPoints);
    // Connected after the start value is set, so building the page does not run the slot.
    // qOverload is needed to pick the signal with the additional bool from the overloads of the
    // same name.
    connect(NeighbourPointsSpinBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            &ContourTabWidget::valueChangedSpinBoxSlot);
    form->addRow(NeighbourPointsLabel, NeighbourPointsSpinBox);
    change->addWidget(RemoveContourButton);
    change->addWidget(ChangeCreateContourButton);
    change->addWidget(neighbourForm);
    // "+" and "-" insert and remove a contour point at the next click on
    // one; they show with the rest of the contour editing.
    auto* pointRow = new QWidget(changeInner);
    auto* points = new QHBoxLayout(pointRow);
    points->setContentsMargins(0, 0, 0, 0);
    PlusPointButton = new QPushButton(pointRow);
    MinusPointButton = new QPushButton(pointRow);
    CancelPointButton = new QPushButton(pointRow);
    for (QPushButton* button : {PlusPointButton, MinusPointButton, CancelPointButton})
        points->addWidget(button);
    connect(PlusPointButton, &QPushButton::clicked, this, &ContourTabWidget::AddPointToContourButtonClickedSlot);
    connect(MinusPointButton, &QPushButton::clicked, this, &ContourTabWidget::RemovePointFromContourClickedSlot);
    connect(CancelPointButton, &QPushButton::clicked, this, &ContourTabWidget::CanceLastActionClickedSlot);
    change->addWidget(pointRow);

    SegmentationGroup = new QGroupBox(parent);
    auto* segmentation = new QVBoxLayout(SegmentationGroup);
    segmentation->setContentsMargins(0, 0, 0, 0);
    ClipTeethButton = new QPushButton(SegmentationGroup);
    AddConesButton = new QPushButton(SegmentationGroup);
    segmentation->addWidget(ClipTeethButton, 0, Qt::AlignCenter);
    segmentation->addWidget(AddConesButton, 0, Qt::AlignCenter);

    ConeSizeWidget = new QWidget(parent);
    auto* coneForm = new QFormLayout(ConeSizeWidget);
    coneForm->setContentsMargins(5, 5, 5, 5);
    ConeSizeLabel = new QLabel(ConeSizeWidget);
    ConeSpinBox = new SpinBox(ConeSizeWidget);
    // The value comes before the range: a stored size outside 0..10 is clamped.
    ConeSpinBox->setValue(static_cast<int>(static_cast<int32_t>(Settings::GetInstance()->ConeSize)));
    ConeSpinBox->setRange(0, 10);
    // The connection comes after value and range, so neither loading the stored size nor clamping
    // it is reported to the slot as a change.
    connect(ConeSpinBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            &ContourTabWidget::valueChangedConeSpinBoxSlot);
    coneForm->addRow(ConeSizeLabel, ConeSpinBox);

    ConeRotationLabel = new QLabel(this);
    ConeRotationLabel->hide();
    ConeRotationSpinBox = new SpinBox(this);
    ConeRotationSpinBox->setRange(-180, 180);
    ConeRotationSpinBox->setValue(0);
    ConeRotationSpinBox->hide();
    connect(ConeRotationSpinBox, qOverload<int, bool>(&SpinBox::valueChanged), this,
            &ContourTabWidget::valueChangedConeRotationSlot);

}

// Creates the controls for the two layout lists, the set-up sliders, the deviation table and the
// aligner settings. Their visibility is switched as a whole by ShowSetupControls, and their
// captions come from RetranslateUi.
void ContourTabWidget::BuildSetupControls(QWidget* parent)
{
    InitialMatrixGroup = new QGroupBox(parent);
    auto* initial = new QVBoxLayout(InitialMatrixGroup);
    InitialMatrixList = new ListWidget(InitialMatrixGroup);
    // With this policy the list emits customContextMenuRequested instead of handling the menu
    // itself. Without it the connection below would not be triggered by a right click.
    InitialMatrixList->setContextMenuPolicy(Qt::CustomContextMenu);
    initial->addWidget(InitialMatrixList);
    // Both lists share CurrentRowChanged; the flag says which one it was, true for the initial and
    // false for the final list. Qt passes row -1 when no row is current, for example after the
    // list was emptied.
    connect(InitialMatrixList, &QListWidget::currentRowChanged, this,
            [this](int row) { CurrentRowChanged(row, true); });
    connect(InitialMatrixList, &QWidget::customContextMenuRequested, this,
            &ContourTabWidget::InitialMatrixListContextMenuRequestedSlot);
    FinalMatrixGroup = new QGroupBox(parent);
    auto* final = new QVBoxLayout(FinalMatrixGroup);
    FinalMatrixList = new ListWidget(FinalMatrixGroup);
    FinalMatrixList->setContextMenuPolicy(Qt::CustomContextMenu);
    final->addWidget(FinalMatrixList);
    connect(FinalMatrixList, &QListWidget::currentRowChanged, this,
            [this](int row) { CurrentRowChanged(row, false); });
    connect(FinalMatrixList, &QWidget::customContextMenuRequested, this,
            &ContourTabWidget::FinalMatrixListContextMenuRequestedSlot);
    AddIntermediateButton = new QPushButton(parent);
    connect(AddIntermediateButton, &QPushButton::clicked, this, &ContourTabWidget::AddIntermediateMatrix);

    SetupGroup = new QGroupBox(parent);
    auto* grid = new QGridLayout(SetupGroup);
    SetupLayout1Label = new QLabel(SetupGroup);
    SetupLayout2Label = new QLabel(SetupGroup);
    grid->addWidget(SetupLayout1Label, 0, 0);
    grid->addWidget(SetupLayout2Label, 0, 2, Qt::AlignRight);
    // The range and the start value come from ContourTabState, matching the clamp in UpdateStudy.
    // valueChanged reports the changes of the value, also while dragging, whereas sliderReleased
    // comes once when the handle is let go. The tooth slider below uses the same release slot.
    SetupStepSlider = new Slider(Qt::Horizontal, SetupGroup);
    SetupStepSlider->setRange(0, ContourTabState::kSetupStageMax);
    SetupStepSlider->setValue(ContourTabState().setupStage);
    connect(SetupStepSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &ContourTabWidget::SetupStepSliderValueChangedSlot);
    connect(SetupStepSlider, &QSlider::sliderReleased, this, &ContourTabWidget::SetupStepSliderReleasedSlot);
    grid->addWidget(SetupStepSlider, 1, 0, 1, 3);
    SetupSelectedLabel = new QLabel(SetupGroup);
    grid->addWidget(SetupSelectedLabel, 2, 0, 1, 3, Qt::AlignLeft);
    SetupToothSlider = new Slider(Qt::Horizontal, SetupGroup);
    SetupToothSlider->setRange(0, 1000);
    SetupToothSlider->setValue(1000);
    connect(SetupToothSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &ContourTabWidget::SetupToothSliderValueChangedSlot);
    connect(SetupToothSlider, &QSlider::sliderReleased, this, &ContourTabWidget::SetupStepSliderReleasedSlot);
    grid->addWidget(SetupToothSlider, 3, 0, 1, 3);
    CopyFromBracketsButton = new QPushButton(SetupGroup);
    connect(CopyFromBracketsButton, &QPushButton::clicked, this,
            &ContourTabWidget::CopyFromBracketsButtonClickedSlot);
    grid->addWidget(CopyFromBracketsButton, 4, 0, 1, 3);
    ToothPositionFromGroup = new QGroupBox(SetupGroup);
    auto* positionFrom = new QHBoxLayout(ToothPositionFromGroup);
    MeasurementsRadio = new QRadioButton(ToothPositionFromGroup);
    LongAxisRadio = new QRadioButton(ToothPositionFromGroup);
    positionFrom->addWidget(MeasurementsRadio);
    positionFrom->addWidget(LongAxisRadio);
    // clicked answers to the user and not to setChecked, so code can preset either button without
    // running the slot. The buttons exclude each other because they share a parent widget; the jaw
    // buttons of the aligner group form a separate set for the same reason.
    connect(MeasurementsRadio, &QRadioButton::clicked, this, &ContourTabWidget::ToothPositionFromClickedSlot);
    connect(LongAxisRadio, &QRadioButton::clicked, this, &ContourTabWidget::ToothPositionFromClickedSlot);
    grid->addWidget(ToothPositionFromGroup, 5, 0, 1, 3);
    CopyFrom3DArchButton = new QPushButton(SetupGroup);
    connect(CopyFrom3DArchButton, &QPushButton::clicked, this, &ContourTabWidget::CopyFrom3DArchButtonClickedSlot);
    grid->addWidget(CopyFrom3DArchButton, 6, 0, 1, 3);
    CopyFromArchButton = new QPushButton(SetupGroup);
    connect(CopyFromArchButton, &QPushButton::clicked, this, &ContourTabWidget::CopyFromArchButtonClickedSlot);
    grid->addWidget(CopyFromArchButton, 7, 0, 1, 3);
    CalculateTeethDistancesButton = new QPushButton(SetupGroup);
    connect(CalculateTeethDistancesButton, &QPushButton::clicked, this,
            &ContourTabWidget::CalculateTeethDistancesButtonClickedSlot);
    CalculateTeethDistancesButton->hide();
    grid->addWidget(CalculateTeethDistancesButton, 8, 0, 1, 3);
    SelectedLabel = new QLabel(SetupGroup);
    grid->addWidget(SelectedLabel, 9, 0, 1, 3, Qt::AlignCenter);
    ToothColumnLabel = new QLabel(SetupGroup);
    TeethColumnLabel = new QLabel(SetupGroup);
    grid->addWidget(ToothColumnLabel, 10, 1);
    grid->addWidget(TeethColumnLabel, 10, 2);
    // Rows 11 to 13 lie under the column heads in row 10: the caption in column 0, the value under
    // "Tooth" in column 1 and the one under "Teeth" in column 2. RetranslateUi names the rows in
    // this order as minimum, maximum and rotation. The fields only display, so they are read-only.
    for (int row = 0; row < 3; ++row) {
        DeviationLabels[row] = new QLabel(SetupGroup);
        grid->addWidget(DeviationLabels[row], 11 + row, 0);
        for (int column = 0; column < 2; ++column) {
            DeviationEdits[row][column] = new QLineEdit(SetupGroup);
            DeviationEdits[row][column]->setReadOnly(true);
            grid->addWidget(DeviationEdits[row][column], 11 + row, 1 + column);
        }
    }

    AlignerGroup = new QGroupBox(parent);
    auto* aligner = new QGridLayout(AlignerGroup);
    MaxMoveLabel = new QLabel(AlignerGroup);
    MaxRotationLabel = new QLabel(AlignerGroup);
    aligner->addWidget(MaxMoveLabel, 0, 0);
    aligner->addWidget(MaxRotationLabel, 1, 0);
    // The start values, 0.25 for the move and 2.0 for the rotation, are set before the connections
    // below, so valueChangedSetupSpinBox is not called while the page is built.
    MaxMoveSpinBox = new DoubleSpinBox(AlignerGroup);
    MaxMoveSpinBox->SetValue(0.25);
    MaxMoveSpinBox->setSingleStep(0.05);
    MaxRotationSpinBox = new DoubleSpinBox(AlignerGroup);
    MaxRotationSpinBox->SetValue(2.0);
    MaxRotationSpinBox->setSingleStep(0.05);
    connect(MaxMoveSpinBox, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &ContourTabWidget::valueChangedSetupSpinBox);
    connect(MaxRotationSpinBox, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &ContourTabWidget::valueChangedSetupSpinBox);
    aligner->addWidget(MaxMoveSpinBox, 0, 1);
    aligner->addWidget(MaxRotationSpinBox, 1, 1);
    BothJawsRadio = new QRadioButton(AlignerGroup);
    BothJawsRadio->setChecked(true);
    UpperJawRadio = new QRadioButton(AlignerGroup);
    LowerJawRadio = new QRadioButton(AlignerGroup);
    aligner->addWidget(BothJawsRadio, 2, 0, 1, 2);
    aligner->addWidget(UpperJawRadio, 3, 0, 1, 2);
    aligner->addWidget(LowerJawRadio, 4, 0, 1, 2);
    CreateAlignersButton = new QPushButton(AlignerGroup);
    connect(CreateAlignersButton, &QPushButton::clicked, this, &ContourTabWidget::CreateAlignersClickedSlot);
    aligner->addWidget(CreateAlignersButton, 5, 0, 1, 2);
}

// Builds the picture controls. Nine push buttons and the tilt box share one slot,
// SetupPictureControlClicked, and differ by the number in their "Function" property.
void ContourTabWidget::BuildSmileSimulation(QWidget* parent)
{
    SmileSimulationGroup = new QGroupBox(parent);
    auto* grid = new QGridLayout(SmileSimulationGroup);
    SetupPictureCombo = new QComboBox(SmileSimulationGroup);
    connect(SetupPictureCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ContourTabWidget::SetupPictureCurrentIndexChangedSlot);
    grid->addWidget(SetupPictureCombo, 1, 1, 1, 2);
    struct Cell
    {
        int row, column;
        QString text;
    };
    // The position in this table is the function number, so its order is tied to kPictureTips in
    // RetranslateUi: entry 7, the "+" at row 2, column 3, gets the tip "Zoom in". Moving an entry
    // in one table alone would give a button the wrong tip. Entry 0 is blank here and gets its
    // translated text later; the others show signs that need no translation.
    const Cell cells[9] = {
        {1, 3, QString()},          {2, 1, QString(QChar(0x2191))}, {4, 1, QString(QChar(0x2193))},
        {3, 1, QString(QChar(0x2190))}, {3, 2, QString(QChar(0x2192))}, {4, 2, QString(QChar(0x2199))},
        {2, 2, QString(QChar(0x2197))}, {2, 3, QStringLiteral("+")}, {4, 3, QStringLiteral("-")},
    };
    for (int function = 0; function < 9; ++function) {
        auto* button = new QPushButton(cells[function].text, SmileSimulationGroup);
        button->setProperty("Function", function);
        // A button with auto-repeat emits pressed again and again while it is held down, so moving
        // and zooming continue. Function 0, the edit button, is excepted and fires once per press.
        button->setAutoRepeat(function != 0);
        connect(button, &QPushButton::pressed, this, &ContourTabWidget::SetupPictureControlClicked);
        grid->addWidget(button, cells[function].row, cells[function].column);
        PictureButtons.push_back(button);
    }
    TiltCheckBox = new QCheckBox(SmileSimulationGroup);
    // Continues the numbering of the buttons, which end at 8. The box uses clicked, so setting its
    // check mark from code does not run the slot.
    TiltCheckBox->setProperty("Function", 9);
    connect(TiltCheckBox, &QCheckBox::clicked, this, &ContourTabWidget::SetupPictureControlClicked);
    grid->addWidget(TiltCheckBox, 3, 3);
    PictureRotationLabel = new QLabel(SmileSimulationGroup);
    grid->addWidget(PictureRotationLabel, 5, 1, 1, 3);
    PictureRotationSlider = new Slider(Qt::Horizontal, SmileSimulationGroup);
    PictureRotationSlider->setRange(-180, 180);
    PictureRotationSlider->setValue(0);
    connect(PictureRotationSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &ContourTabWidget::SetupPictureRotationControlValue);
    grid->addWidget(PictureRotationSlider, 6, 1, 1, 3);
    PictureAlphaLabel = new QLabel(SmileSimulationGroup);
    grid->addWidget(PictureAlphaLabel, 7, 1, 1, 3);
    PictureAlphaSlider = new Slider(Qt::Horizontal, SmileSimulationGroup);
    PictureAlphaSlider->setRange(0, 100);
    PictureAlphaSlider->setValue(100);
    connect(PictureAlphaSlider, qOverload<int, bool>(&Slider::valueChanged), this,
            &ContourTabWidget::SetupPictureAlphaControlValue);
    grid->addWidget(PictureAlphaSlider, 8, 1, 1, 3);
}

void ContourTabWidget::BuildActions()
{
    // Actions made here belong to the tab and are freed with it. Their slots hang on triggered,
    // which setChecked does not emit, so code can bring a check mark into line with the model
    // without setting off the command.
    const auto checkable = [this](const char* icon) {
        auto* action = new QAction(SkinIcon(icon), QString(), this);
        action->setCheckable(true);
        return action;
    };
    ShowBracketsAction = checkable("toolbar/show_brackets.png");
    connect(ShowBracketsAction, &QAction::triggered, this, &ContourTabWidget::ShowBracketsActionTriggered);
    ShowArchesAction = checkable("toolbar/show_wires.png");
    connect(ShowArchesAction, &QAction::triggered, this, &ContourTabWidget::ShowArchesActionTriggered);
    ShowBracketsOnWiresAction = checkable("toolbar/brackets_on_the_wire.png");
    connect(ShowBracketsOnWiresAction, &QAction::triggered, this,
            &ContourTabWidget::ShowBracketsOnWiresActionTriggered);
    GingivaAction = checkable("toolbar/show_gingiva.png");
    connect(GingivaAction, &QAction::triggered, this, &ContourTabWidget::ShowGingivaAction);
    ShowOnlySelectedToothAction = checkable("toolbar/show_only_one_tooth.png");
    connect(ShowOnlySelectedToothAction, &QAction::triggered, this,
            &ContourTabWidget::ShowOnlySelectedToothActionTriggered);
    ShowToothContoursAction = checkable("toolbar/show_tooth_contours.png");
    connect(ShowToothContoursAction, &QAction::triggered, this, &ContourTabWidget::ShowToothContoursActionTriggered);
    AutomaticallyUpdateOcclusionAction = checkable("toolbar/occlusion.png");
    connect(AutomaticallyUpdateOcclusionAction, &QAction::triggered, this,
            &ContourTabWidget::AutomaticallyUpdateOcclusionActionTriggered);
    ShowPlaneAction = checkable("toolbar/addnote.png");
    connect(ShowPlaneAction, &QAction::triggered, this, &ContourTabWidget::ShowPlaneActionTriggered);
    UseSecondPivotPointAction = checkable("toolbar/translatepivot.png");
    connect(UseSecondPivotPointAction, &QAction::triggered, this,
            &ContourTabWidget::UseSecondPivotPointActionTriggered);
    RestrictMovementAction = checkable("toolbar/bone.png");
    connect(RestrictMovementAction, &QAction::triggered, this, &ContourTabWidget::SetMovementRestriction);
    DisableAttachmentsAction = checkable("toolbar/attachment.png");
    DisableAttachmentsAction->setText(tr("Disable attachments"));
    connect(DisableAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableAttachmentsActionTriggered);
    DisableNegativeAttachmentsAction = checkable("toolbar/recessed_attachment.png");
    DisableNegativeAttachmentsAction->setText(tr("Disable points of pressure"));
    connect(DisableNegativeAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableNegativeAttachmentsActionTriggered);
    DisableOtherAttachmentsAction = checkable("toolbar/other_attachment.png");
    DisableOtherAttachmentsAction->setText(tr("Disable other elements"));
    connect(DisableOtherAttachmentsAction, &QAction::triggered, this,
            &ContourTabWidget::DisableOtherAttachmentsActionTriggered);
    DetectCollisionAction = checkable("toolbar/detect.png");
    DetectCollisionAction->setText(tr("Detect collisions"));
    connect(DetectCollisionAction, &QAction::triggered, this, &ContourTabWidget::DetectCollisionActionTriggered);
    // Decides which actions get a tool bar button, in this order. The actions for the plane, the
    // second pivot point and the movement restriction are not added to either bar here, although
    // RefreshSegmentationPages switches their visibility together with these.
    for (QAction* action : {ShowBracketsAction, ShowArchesAction, ShowBracketsOnWiresAction, GingivaAction,
                            ShowOnlySelectedToothAction, ShowToothContoursAction, AutomaticallyUpdateOcclusionAction})
        ViewToolBar->addAction(action);
    for (QAction* action :
         {DisableAttachmentsAction, DisableNegativeAttachmentsAction, DisableOtherAttachmentsAction, DetectCollisionAction})
        AttachmentsToolBar->addAction(action);

    const auto plain = [this](void (ContourTabWidget::*slot)()) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Each layout command exists twice, once for the initial and once for the final list, with its
    // own slot. The chosen action thus already says which list is meant.
    RenameInitialMatrixAction = plain(&ContourTabWidget::RenameInitialMatrixActionTriggered);
    RenameFinalMatrixAction = plain(&ContourTabWidget::RenameFinalMatrixActionTriggered);
    RemoveInitialMatrixAction = plain(&ContourTabWidget::RemoveInitialMatrixActionTriggered);
    RemoveFinalMatrixAction = plain(&ContourTabWidget::RemoveFinalMatrixActionTriggered);
    CopyInitialMatrixAction = plain(&ContourTabWidget::CopyInitialMatrixActionTriggered);
    CopyFinalMatrixAction = plain(&ContourTabWidget::CopyFinalMatrixActionTriggered);
    MoveUpInitialMatrixAction = plain(&ContourTabWidget::MoveUpInitialMatrixActionTriggered);
    MoveUpFinalMatrixAction = plain(&ContourTabWidget::MoveUpFinalMatrixActionTriggered);
    MoveDownInitialMatrixAction = plain(&ContourTabWidget::MoveDownInitialMatrixActionTriggered);
    MoveDownFinalMatrixAction = plain(&ContourTabWidget::MoveDownFinalMatrixActionTriggered);
}

// Closes the tab chain of the tooth chart into a ring: Tab on 48 goes to 18 and Shift+Tab, which
// Qt reports as Key_Backtab, goes from 18 to 48. Returning true consumes the key; otherwise Qt
// would also make its normal focus move and leave the chart. Other events go on to the base class.
bool ContourTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        MeasurementEdit* first = ToothEdits[7];  // 18
        MeasurementEdit* last = ToothEdits[31];  // 48
        if (watched == last && key == Qt::Key_Tab) {
            first->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == first && key == Qt::Key_Backtab) {
            last->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return TabVisibility::eventFilter(watched, event);
}

void ContourTabWidget::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The texts were translated
    // when they were set, so they have to be set again; the base class still receives the event
    // for its own part.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// Sets the captions again in the current language. It runs once at the end of construction and
// again at a language change, so besides the fixed texts it must rebuild the ones that depend on
// the study: the step title and the selected tooth.
void ContourTabWidget::RetranslateUi()
{
    if (study != nullptr) {
        Geometry::Geometry* model = ShownSetupModel(study);
        QString selected = tr("Selected : NONE");
        if (model != nullptr) {
            const int step = model->GetCurrentSegmentationStep();
            // A step outside 0..7 would read past the title table; the title then keeps its
            // previous text.
            if (step >= 0 && step <= 7)
                StepTitleLabel->setText(tr(kStepTitles[step]));
            const Geometry::GeometryObject* object = model->GetSelectedGeometryObject();
            // Other objects than teeth can be selected in the model as well. They are not named
            // here, and the label then says NONE just as it does without a selection.
            if (object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()))
                selected = tr("Selected : ") + QString::fromStdWString(object->GetName());
        }
        SelectedLabel->setText(selected);
        SetupSelectedLabel->setText(selected);
    } else {
        SetupSelectedLabel->setText(tr("Selected : "));
    }

    ShowCurvesCheckBox->setText(tr("Show 3D arch"));
    ShowCurvesInGlobalScopeCheckBox->setText(tr("Show 3D arch in global scope"));
    SoftTissueCheckBox->setText(tr("Simulate soft tissue movement"));
    StrippingCheckBox->setText(tr("Show stripping for all teeth"));
    for (MeasurementEdit* edit : ToothEdits)
        edit->SetName(tr("Tooth ") + QString::number(Fdi(edit->GetNumber())));
    CurrentToothLabel->setText(tr("current tooth "));
    for (int i = 0; i < 7; ++i)
        StepLabels[static_cast<size_t>(i)]->setText(tr(kStepLabelTexts[i]));
    PreviousButton->setText(tr("Previous"));
    for (QPushButton* next : NextButtons)
        next->setText(tr("Next"));
    FinishButton->setText(tr("Finish"));
    CancelButton->setText(tr("Cancel"));
    DefiningContoursGroup->setTitle(tr("Defining teeth contours"));
    ChangeContoursGroup->setTitle(ContourTabPadded(tr("Change teeth contours")));
    SegmentationGroup->setTitle(ContourTabPadded(tr("Teeth segmentation")));
    CreateContourButton->setText(ContourTabPadded(tr("Create contour")));
    AcceptAllContoursButton->setText(ContourTabPadded(tr("Accept all contours")));
    RemoveContourButton->setText(ContourTabPadded(tr("Remove contour")));
    ChangeCreateContourButton->setText(ContourTabPadded(tr("Create contour")));
    NeighbourPointsLabel->setText(tr("Neighbor`s points to move"));
    ClipTeethButton->setText(ContourTabPadded(tr("Clip teeth")));
    AddConesButton->setText(ContourTabPadded(tr("Add cones")));
    ConeSizeLabel->setText(ContourTabPadded(tr("Cone size")));
    ConeRotationLabel->setText(ContourTabPadded(tr("Cone rotation")));
    PlusPointButton->setText(ContourTabPadded(tr("+")));
    MinusPointButton->setText(ContourTabPadded(tr("-")));
    CancelPointButton->setText(ContourTabPadded(tr("Cancel")));
    InitialMatrixGroup->setTitle(tr("Layout 1"));
    FinalMatrixGroup->setTitle(tr("Layout 2"));
    AddIntermediateButton->setText(tr("Add intermediate position"));
    SetupGroup->setTitle(tr("Setup"));
    SetupLayout1Label->setText(tr("Layout 1"));
    SetupLayout2Label->setText(tr("Layout 2"));
    CopyFromBracketsButton->setText(tr("Create layout from brackets on wire"));
    ToothPositionFromGroup->setTitle(tr("Calculate tooth position from"));
    MeasurementsRadio->setText(tr("measurements"));
    LongAxisRadio->setText(tr("long axis"));
    CopyFrom3DArchButton->setText(tr("Create layout from 3D arch"));
    CopyFromArchButton->setText(tr("Create layout from arch"));
    CalculateTeethDistancesButton->setText(tr("Calculate teeth distances"));
    ToothColumnLabel->setText(tr("Tooth"));
    TeethColumnLabel->setText(tr("Teeth"));
    DeviationLabels[0]->setText(tr("Min deviation"));
    DeviationLabels[1]->setText(tr("Max deviation"));
    DeviationLabels[2]->setText(tr("Rotation"));
    AlignerGroup->setTitle(tr("Aligner"));
    MaxMoveLabel->setText(tr("Max move per step"));
    MaxRotationLabel->setText(tr("Max rotation per step"));
    BothJawsRadio->setText(tr("Both"));
    UpperJawRadio->setText(tr("Only upper jaw"));
    LowerJawRadio->setText(tr("Only lower jaw"));
    CreateAlignersButton->setText(tr("Create"));
    SelectToothLabel->setText(tr("Select tooth:"));
    SmileSimulationGroup->setTitle(tr("Smile simulation"));
    // Ordered by the function number of the buttons made in BuildSmileSimulation. The loop below
    // runs over the buttons, so this table must have at least as many entries as there are
    // buttons. QT_TR_NOOP marks the texts for extraction and tr() translates them in the loop.
    static const char* const kPictureTips[9] = {
        QT_TR_NOOP("Edit picture"),  QT_TR_NOOP("Move up"),      QT_TR_NOOP("Move down"),
        QT_TR_NOOP("Move left"),     QT_TR_NOOP("Move right"),   QT_TR_NOOP("Move forward"),
        QT_TR_NOOP("Move backward"), QT_TR_NOOP("Zoom in"),      QT_TR_NOOP("Zoom out"),
    };
    for (size_t i = 0; i < PictureButtons.size(); ++i)
        PictureButtons[i]->setToolTip(tr(kPictureTips[i]));
    PictureButtons[0]->setText(tr("Edit"));
    TiltCheckBox->setText(tr("Tilt"));
    TiltCheckBox->setToolTip(tr("Tilt picture"));
    PictureRotationLabel->setText(tr("Picture rotation"));
    PictureAlphaLabel->setText(tr("Picture transparency"));
    UploadSetupGroup->setTitle(tr("Upload setup"));
    UploadModelButton->setText(tr("Upload model to server"));

    ShowBracketsAction->setText(tr("Show brackets"));
    ShowArchesAction->setText(tr("Show arches"));
    ShowBracketsOnWiresAction->setText(tr("Show brackets on wires"));
    GingivaAction->setText(tr("Hide gingivae"));
    ShowOnlySelectedToothAction->setText(tr("Show only selected tooth"));
    ShowToothContoursAction->setText(tr("Show tooth contours"));
    AutomaticallyUpdateOcclusionAction->setText(tr("Automatically update occlusion"));
    ShowPlaneAction->setText(tr("Show occlusal plane"));
    UseSecondPivotPointAction->setText(tr("Use second pivot point"));
    RestrictMovementAction->setText(tr("Restrict movement to bone"));
    DisableAttachmentsAction->setText(tr("Disable attachments"));
    DisableNegativeAttachmentsAction->setText(tr("Disable points of pressure"));
    DisableOtherAttachmentsAction->setText(tr("Disable other elements"));
    DetectCollisionAction->setText(tr("Detect collisions"));
    RenameInitialMatrixAction->setText(tr("Rename layout"));
    RenameFinalMatrixAction->setText(tr("Rename layout"));
    RemoveInitialMatrixAction->setText(tr("Remove layout"));
    RemoveFinalMatrixAction->setText(tr("Remove layout"));
    CopyInitialMatrixAction->setText(tr("Copy layout"));
    CopyFinalMatrixAction->setText(tr("Copy layout"));
    MoveUpInitialMatrixAction->setText(tr("Move up"));
    MoveUpFinalMatrixAction->setText(tr("Move up"));
    MoveDownInitialMatrixAction->setText(tr("Move down"));
    MoveDownFinalMatrixAction->setText(tr("Move down"));
}

// Unlike ShownSetupModel, this goes through GetOrCreateSetupGeometry instead of searching the
// models the study already has. Code that merely displays something should use the other one. Null
// without a study.
Geometry::Geometry* ContourTabWidget::SetupModel() const
{
    return study != nullptr ? study->GetOrCreateSetupGeometry() : nullptr;
}

// Finds the model the pages display, without asking for a new one. The current model wins if it is
// marked as set-up model, then the first marked one in the list, then the current one unmarked.
// With A current and unmarked and B marked, the result is B. It is null without a study, for a
// comparison or zero model, and when there is no marked model and no current one, so callers must
// check.
Geometry::Geometry* ContourTabWidget::ShownSetupModel(Studies::Study* shown)
{
    if (shown == nullptr || shown->IsComparison() || shown->IsZeroModel())
        return nullptr;
    Geometry::Geometry* current = shown->GetCurrentGeometry();
    if (current != nullptr && current->studyFields.setupModel)
        return current;
    // Entries of the list can be empty pointers and are passed over. The raw pointer returned does
    // not own the model; the study's list keeps it.
    for (const Studies::Study::GeometryPtr& model : shown->GetModels()) {
        if (model && model->studyFields.setupModel)
            return model.get();
    }
    return current;
}

Geometry::Geometry* ContourTabWidget::CurrentModel() const
{
    return study != nullptr ? study->GetCurrentGeometry() : nullptr;
}

// ---- Refresh ----

void ContourTabWidget::Update(Studies::Study* newStudy)
{
    study = newStudy;
    Geometry::Geometry* model = CurrentModel();
    // Stays at 1 for the whole refresh and is set back on the last line. No path returns in
    // between, and a new early return here would leave it standing at 1.
    updating = 1;
    for (QCheckBox* box : {ShowCurvesCheckBox, ShowCurvesInGlobalScopeCheckBox, SoftTissueCheckBox})
        box->setEnabled(study != nullptr);
    if (model != nullptr) {
        // The check marks are brought into line with the model. Without the blockers the
        // stateChanged slots would run as if the user had clicked. The blockers end with this
        // block, so later clicks get through.
        const QSignalBlocker b1(ShowCurvesCheckBox);
        const QSignalBlocker b2(ShowCurvesInGlobalScopeCheckBox);
        const QSignalBlocker b3(SoftTissueCheckBox);
        ShowCurvesCheckBox->setChecked(model->parameters.showCurves);
        ShowCurvesInGlobalScopeCheckBox->setChecked(model->parameters.showCurvesInGlobalScope);
        // The global scope refines the display of the 3D arch, so its box can be used only while
        // the arch itself is shown. Its check mark still follows the model.
        ShowCurvesInGlobalScopeCheckBox->setEnabled(model->parameters.showCurves);
        SoftTissueCheckBox->setChecked(model->parameters.jawObjectsFromTeeth);
    }
    // Tells the models apart in the window title once there are two or more: index 0 gives " - A",
    // index 1 gives " - B". A single model gets no suffix.
    QString suffix;
    if (study != nullptr && study->GetGeometryCount() >= 2)
        suffix = QStringLiteral(" - ") + QChar('A' + static_cast<int>(study->GetCurrentGeometryIndex()));
    // Without a current model both groups of pages are refreshed and the window title stays as it
    // was. Otherwise exactly one group is refreshed, and the title names it.
    switch (RefreshOf(study)) {
    case Refresh::kBoth:
        RefreshSegmentationPages(study);
        RefreshSetupPages(study);
        break;
    case Refresh::kSegmentation:
        setWindowTitle(tr("Teeth Segmentation") + suffix);
        RefreshSegmentationPages(study);
        break;
    case Refresh::kSetup:
        setWindowTitle(tr("Setup") + suffix);
        RefreshSetupPages(study);
        break;
    }
    updating = 0;
}

// Chooses the pages from the current model. An unsegmented model gets the segmentation pages at
// whatever step it is; a segmented one gets them only while a step from 1 to 7 is active.
// Segmented at step 3 gives kSegmentation, segmented at step 0 gives kSetup. kBoth stands for a
// missing study or model.
ContourTabWidget::Refresh ContourTabWidget::RefreshOf(Studies::Study* refreshed)
{
    Geometry::Geometry* model = refreshed != nullptr ? refreshed->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return Refresh::kBoth;
    const int step = model->GetCurrentSegmentationStep();
    return !model->IsSegmented() || (step >= 1 && step <= 7) ? Refresh::kSegmentation : Refresh::kSetup;
}

// Counterpart of Update for a study and a state in place of the widgets: it makes the same model
// refreshes and writes the values into the state. A change to what Update does to the model
// belongs here too, or the two drift apart.
void ContourTabWidget::UpdateStudy(Studies::Study* refreshed, ContourTabState& state)
{
    // The three display flags come from the current model, while the count and the stage below
    // come from ShownSetupModel, which may be a different one. Without a model the state keeps the
    // values it was passed with.
    if (Geometry::Geometry* current = refreshed != nullptr ? refreshed->GetCurrentGeometry() : nullptr) {
        state.showCurves = current->parameters.showCurves;
        state.showCurvesInGlobalScope = current->parameters.showCurvesInGlobalScope;
        state.softTissue = current->parameters.jawObjectsFromTeeth;
    }
    // As the page refreshes of Update: both return before the model without one.
    Geometry::Geometry* model = ShownSetupModel(refreshed);
    if (model == nullptr)
        return;
    const Refresh refresh = RefreshOf(refreshed);
    // Tested by exclusion, so that kBoth passes this condition and the next one, as Update then
    // runs both refreshes.
    if (refresh != Refresh::kSetup) {
        RefreshSegmentationModel(*model);
        // Clamped as the spin box on the page would do it, so a value outside the range gives the
        // same result either way; -1, for instance, becomes 0.
        state.neighbourPoints =
            std::clamp(static_cast<int>(model->dragTargets.contourNeighbours), 0, ContourTabState::kNeighbourPointsMax);
    }
    if (refresh != Refresh::kSegmentation) {
        RefreshSetupModel(*model);
        state.setupStage = std::clamp(model->GetSetupStage(), 0, ContourTabState::kSetupStageMax);
    }
}

// True without a study, and for the segmentation pages when there is no shown model or it stands
// at step 0. Steps 1 to 7, the set-up pages and the case of a missing current model give false.
// The page choice goes by the current model, but the step is read from the shown one.
bool ContourTabWidget::RefreshKeepsOnlyState(Studies::Study* refreshed)
{
    if (refreshed == nullptr)
        return true;
    if (RefreshOf(refreshed) != Refresh::kSegmentation)
        return false;
    const Geometry::Geometry* model = ShownSetupModel(refreshed);
    return model == nullptr || model->GetCurrentSegmentationStep() == 0;
}

// Reads the five values back from the widgets, which are the place where they are kept. SetState
// writes the same five; a new field of the state has to be added to both.
ContourTabState ContourTabWidget::GetState() const
{
    ContourTabState state;
    state.neighbourPoints = NeighbourPointsSpinBox->value();
    state.setupStage = SetupStepSlider->value();
    state.showCurves = ShowCurvesCheckBox->isChecked();
    state.showCurvesInGlobalScope = ShowCurvesInGlobalScopeCheckBox->isChecked();
    state.softTissue = SoftTissueCheckBox->isChecked();
    return state;
}

void ContourTabWidget::SetState(const ContourTabState& state)
{
    // Blocked until the method returns, so that restoring a state is not taken for user input and
    // the slots behind these widgets do not run. The spin box and the slider clamp a value outside
    // their range.
    const QSignalBlocker neighbours(NeighbourPointsSpinBox);
    const QSignalBlocker stage(SetupStepSlider);
    const QSignalBlocker curves(ShowCurvesCheckBox);
    const QSignalBlocker global(ShowCurvesInGlobalScopeCheckBox);
    const QSignalBlocker softTissue(SoftTissueCheckBox);
    NeighbourPointsSpinBox->setValue(state.neighbourPoints);
    SetupStepSlider->setValue(state.setupStage);
    ShowCurvesCheckBox->setChecked(state.showCurves);
    ShowCurvesInGlobalScopeCheckBox->setChecked(state.showCurvesInGlobalScope);
    SoftTissueCheckBox->setChecked(state.softTissue);
}

// The part of the segmentation refresh that changes the model, kept apart from the widgets so that
// RefreshSegmentationPages and UpdateStudy do the same. The mode is switched off only if brackets
// are shown; otherwise the model is left untouched.
void ContourTabWidget::RefreshSegmentationModel(Geometry::Geometry& model)
{
    if (model.GetBracketsShown() != 0)
        model.SetWireBracketsMode(false, false, nullptr);
}

// Switches the inner widgets as well as the group around them. A child hidden by its own call
// stays hidden when just its parent is shown again, so the list must work in both directions.
// ChangeCreateContourButton lies in the same group but is left out, as its visibility depends on
// the tooth.
void ContourTabWidget::ShowContourEditingControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{PlusPointButton, MinusPointButton, CancelPointButton,
                                                           NeighbourPointsSpinBox, ChangeContoursGroup,
                                                           RemoveContourButton}) {
        widget->setEnabled(show);
        widget->setVisible(show);
    }
}

void ContourTabWidget::ShowContourDefinitionControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{AcceptAllContoursButton, DefiningContoursGroup}) {
        widget->setEnabled(show);
        widget->setVisible(show);
    }
}

void ContourTabWidget::ShowClippingControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ClipTeethButton, AddConesButton, SegmentationGroup}) {
        widget->setEnabled(show);
        widget->setVisible(show);
    }
}

// The size controls belong to steps 5 and 6. The container and its children are switched together,
// for the same reason as the contour editing controls.
void ContourTabWidget::ShowConeControls(bool show)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ConeSizeWidget, ConeSizeLabel, ConeSpinBox}) {
        widget->setEnabled(show);
        widget->setVisible(show);
    }
}

void ContourTabWidget::ShowSetupControls(bool show)
{
    // The aligner group belongs to the set-up pages: its "Create" splits the set-up into aligners.
    for (QWidget* widget : std::initializer_list<QWidget*>{UploadSetupGroup, SmileSimulationGroup, SetupGroup,
                                                           AlignerGroup, InitialMatrixGroup, FinalMatrixGroup})
        widget->setVisible(show);
    // Hidden again for either value of show. The slider lies inside SetupGroup, which has just
    // been switched, and keeps its own hidden state when the group appears.
    AddIntermediateButton->hide();
    SetupToothSlider->hide();
}

// Puts the chart back to neutral: no colours, no focus, no status text. The colours are style
// sheets on the single boxes, so an empty one brings back the normal look.
void ContourTabWidget::ResetToothButtons(bool enabled)
{
    for (MeasurementEdit* edit : ToothEdits) {
        edit->setStyleSheet(QString());
        // The focus is dropped before the box is disabled. Qt moves the focus on when a focused
        // widget is disabled, which could land on the next tooth box and select that tooth through
        // FocusIn.
        edit->clearFocus();
        edit->setEnabled(enabled);
    }
    ToothStatusLabel->clear();
}

// Hides and disables the whole row first and then shows what the page needs, so the result does
// not depend on the page before. A negative page hides the row itself.
void ContourTabWidget::ShowStepButtons(int page)
{
    for (QPushButton* button : NextButtons) {
        button->setEnabled(false);
        button->hide();
    }
    for (QPushButton* button : {FinishButton, PreviousButton, CancelButton}) {
        button->setEnabled(false);
        button->hide();
    }
    WizardButtonsWidget->setEnabled(page >= 0);
    WizardButtonsWidget->setVisible(page >= 0);
    // Pages 0 and 1 share the first Next button, and from there on the index is the page minus
    // one: page 4 uses NextButtons[3] and page 6 the last one, NextButtons[5]. Page 7 has Finish
    // in the same place.
    QPushButton* shown = nullptr;
    if (page == 0 || page == 1)
        shown = NextButtons[0];
    else if (page >= 2 && page <= 6)
        shown = NextButtons[static_cast<size_t>(page - 1)];
    else if (page == 7)
        shown = FinishButton;
    if (shown != nullptr) {
        shown->setEnabled(true);
        shown->show();
    }
    if (page >= 0 && page <= 7) {
        PreviousButton->show();
        // Previous is visible from the start, so the row keeps its shape, but it can be used only
        // from page 2 on.
        PreviousButton->setEnabled(page >= 2);
        CancelButton->setEnabled(true);
        CancelButton->show();
    }
}

// Marks the progress in the step list: rows before the page are done, its own row is current,
// later ones are plain. On page 3 rows 0 and 1 are done and row 2 is current. Page 0 has no row of
// its own, so the labels are hidden there even if visible is true.
void ContourTabWidget::ShowStepLabels(int page, bool visible)
{
    StepListWidget->setVisible(visible);
    for (int i = 0; i < 7; ++i) {
        QLabel* label = StepLabels[static_cast<size_t>(i)];
        label->setVisible(visible && page != 0);
        const int labelPage = i + 1;
        LabelState state = LabelState::Plain;
        if (page >= 1 && page <= 7 && labelPage < page)
            state = LabelState::Done;
        else if (page >= 1 && page <= 7 && labelPage == page)
            state = LabelState::Current;
        SetLabelState(label, state);
    }
}

// Colours the tooth boxes and decides which can be chosen. Indices 0 to 15 are the upper jaw and
// 16 to 31 the lower one. Page 7 covers both jaws, so upper has no effect there. The model must
// not be null.
void ContourTabWidget::ColourToothButtons(Geometry::Geometry* model, bool upper, int page)
{
    const int coneTooth = model->parameters.axisTooth;
    for (int index = 0; index < 32; ++index) {
        MeasurementEdit* edit = ToothEdits[static_cast<size_t>(index)];
        const bool inJaw = upper ? index < 16 : index >= 16;
        // Boxes of the other jaw lose their colour and are locked before the contour is looked at.
        // An axis tooth in that jaw is therefore not marked either.
        if (page != 7 && !inJaw) {
            edit->setStyleSheet(QString());
            edit->setEnabled(false);
            continue;
        }
        const Contours::ToothContour* contour = model->GetContourOfTooth(index);
        // A removed contour keeps its record without points: its tooth has no
        // contour, as one never picked round.
        const bool contoured = contour != nullptr && !contour->points.empty();
        switch (page) {
        case 1:
        case 2:
            edit->setEnabled(true);
            // On the point-picking steps the whole jaw can be chosen, since contours are still to
            // be started here. The order of the tests matters: the axis tooth first, then the
            // number of points.
            if (index == coneTooth)
                edit->setStyleSheet(QString::fromLatin1(kConeToothStyle));
            else if (contour != nullptr && contour->points.size() >= 4)
                edit->setStyleSheet(QString::fromLatin1(kEnoughPointsStyle));
            else
                edit->setStyleSheet(QString::fromLatin1(kFewPointsStyle));
            break;
        case 3:
        case 4:
            edit->setEnabled(true);
            // When contours are checked, a tooth without points cannot be chosen, with the
            // exception of the axis tooth, which stays enabled. If its contour is missing or not
            // yet created, the create button is shown for it; the caller has hidden that button
            // just before.
            if (index == coneTooth) {
                if (contour == nullptr || !contour->created)
                    ChangeCreateContourButton->show();
                edit->setStyleSheet(QString::fromLatin1(kReviewedToothStyle));
            } else if (contoured) {
                edit->setStyleSheet(QString());
            } else {
                edit->setEnabled(false);
            }
            break;
        // Steps 5, 6 and 7 let the user choose contoured teeth only. The axis tooth is the
        // exception again and has the cone colour.
        default:
            edit->setEnabled(true);
            if (index == coneTooth)
                edit->setStyleSheet(QString::fromLatin1(kConeToothStyle));
            else if (contoured)
                edit->setStyleSheet(QString());
            else
                edit->setEnabled(false);
            break;
        }
    }
}

// Refreshes the segmentation side in one of three ways: without a study the controls are cleared
// and the chart is locked, without a shown model the page is left as it is, and otherwise the
// common parts are set first and then those of the step. The common part has to come first,
// because the steps show again some of what it hides.
void ContourTabWidget::RefreshSegmentationPages(Studies::Study* refreshed)
{
    const std::initializer_list<QAction*> viewActions = {
        ShowBracketsAction,         ShowArchesAction,       ShowBracketsOnWiresAction,
        GingivaAction,              ShowOnlySelectedToothAction, ShowToothContoursAction,
        AutomaticallyUpdateOcclusionAction, ShowPlaneAction, UseSecondPivotPointAction, RestrictMovementAction};
    const std::initializer_list<QAction*> attachmentActions = {DisableAttachmentsAction, DisableNegativeAttachmentsAction,
                                                               DisableOtherAttachmentsAction, DetectCollisionAction};
    if (refreshed == nullptr) {
        ShowContourEditingControls(false);
        ShowContourDefinitionControls(false);
        ShowClippingControls(false);
        ShowConeControls(false);
        ShowSetupControls(false);
        ShowStepLabels(0, false);
        ToothPicture->hide();
        for (QAction* action : viewActions)
            action->setVisible(false);
        for (QAction* action : attachmentActions)
            action->setVisible(false);
        StrippingCheckBox->hide();
        ResetToothButtons(false);
        {
            // Clearing a filled combo box makes it emit currentIndexChanged with -1. The blocker
            // keeps that from reaching the slot as a choice of picture.
            const QSignalBlocker blocker(SetupPictureCombo);
            SetupPictureCombo->clear();
        }
        ShowStepButtons(0);
        return;
    }
    Geometry::Geometry* model = ShownSetupModel(refreshed);
    if (model == nullptr)
        return;
    // Comes before the widgets are filled, so the page shows the model as it stands after the
    // change.
    RefreshSegmentationModel(*model);
    ShowSetupControls(false);
    {
        const QSignalBlocker blocker(SetupPictureCombo);
        SetupPictureCombo->clear();
    }
    {
        // Both boxes are filled from the model here. With the blockers the slots do not take the
        // loaded values for input from the user.
        const QSignalBlocker cone(ConeSpinBox);
        const QSignalBlocker neighbours(NeighbourPointsSpinBox);
        ConeSpinBox->setValue(model->GetConeSize());
        NeighbourPointsSpinBox->setValue(static_cast<int>(model->dragTargets.contourNeighbours));
    }
    ToothChart->show();
    SelectedLabel->hide();
    // During segmentation just the tooth contour action is offered; the other view actions and the
    // attachment actions are hidden, tool bar buttons included.
    for (QAction* action : viewActions)
        action->setVisible(action == ShowToothContoursAction);
    for (QAction* action : attachmentActions)
        action->setVisible(false);
    StrippingCheckBox->hide();
    DefiningContoursGroup->hide();
    SegmentationGroup->hide();
    StepTitleLabel->show();

    const int step = model->GetCurrentSegmentationStep();
    if (step >= 0 && step <= 7)
        StepTitleLabel->setText(tr(kStepTitles[step]));
    switch (step) {
    case 0:
        ShowStepButtons(0);
        // Runs once on entering step 0, since lastRefreshedStep then equals the step. It waits
        // until the tab is visible: a refresh of a hidden tab changes nothing here, and the next
        // one with the tab in view still resets methodAsked.
        if (step != lastRefreshedStep && IsTabVisible()) {
            lastRefreshedStep = 0;
            methodAsked = 0;
        }
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        lastRefreshedStep = step;
        if (step <= 2)
            ToothPicture->show();
        ShowStepLabels(step, true);
        ShowStepButtons(step);
        ShowContourEditingControls(true);
        ShowContourDefinitionControls(false);
        ShowConeControls(false);
        // Has to stand before ColourToothButtons, which shows this button again when the axis
        // tooth needs a contour. In the other order the button would never be seen.
        ChangeCreateContourButton->hide();
        // Odd steps deal with the upper jaw and even ones with the lower: 1 and 3 pass true, 2 and
        // 4 pass false. Steps 5 and 6 follow the same pattern.
        ColourToothButtons(model, step == 1 || step == 3, step);
        break;
    case 5:
    case 6:
        lastRefreshedStep = step;
        ShowStepLabels(step, true);
        ShowStepButtons(step);
        // The cone steps trade the contour editing for the cone size. Returning from step 5 to
        // step 4 reverses this, as that branch sets both groups of controls too.
        ShowContourEditingControls(false);
        ShowConeControls(true);
        ColourToothButtons(model, step == 5, step);
        break;
    case 7:
        lastRefreshedStep = 7;
        ShowStepLabels(7, true);
        ShowStepButtons(7);
        ShowContourEditingControls(false);
        ShowContourDefinitionControls(false);
        ShowConeControls(false);
        ShowSetupControls(false);
        // Page 7 takes in both jaws, so the value of the second argument does not matter here.
        ColourToothButtons(model, true, 7);
        break;
    default:
        break;
    }
    DefiningContoursGroup->hide();
    SegmentationGroup->hide();
}

} // namespace Components
} // namespace Vreo
