/*
 * Edits the upper and lower dental arches on two tool box pages that share one layout. CreatePanel
 * builds a page and connects it to the slots of its jaw, and Update copies the current model's
 * values into the controls. A change by the user takes the opposite way: the slot passes its jaw
 * and component to a shared handler or straight to the arch, which it gets from ArchOf. m_busy is
 * set during a refresh and makes these slots do nothing, so filling the controls does not write
 * back to the model. The dialog axes differ from the arch's own, so UpdatePage and the change
 * handlers must convert in exactly opposite ways.
 */
#include "components/arches/archestabwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/fittedtext.h"
#include "components/widgets/groupbox.h"
#include "geometry/arches/arch.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "platform/tarnis/tarnis.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace Vreo {
namespace Components {

namespace {

using ApplicationSettings::Settings;

// The display flags of the width check boxes: maxilla 3-3, 6-6, mandible 3-3, 6-6.
constexpr int kMaxilla33 = 0;
constexpr int kMaxilla66 = 1;
constexpr int kMandible33 = 2;
constexpr int kMandible66 = 3;

// The card's arch lengths.
constexpr size_t kCardMaxillaLength = 0;
// Indices into the card's ArchSizes. CopyToRusianMeasureClicked writes these two entries and
// leaves the others alone.
constexpr size_t kCardMandibleLength = 11;

// The step defaults to 1; only the scale boxes ask for a finer one, 0.05.
DoubleSpinBox* SpinBox(QWidget* parent, double minimum, double maximum, double step = 1.0)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

// The smallest width of a read-out; ShowMeasured widens a field whose text needs more.
constexpr int kReadOutWidth = 60;

QLineEdit* ReadOut(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setFixedWidth(kReadOutWidth);
    return edit;
}

// The distance between the two teeth's tooth point 1 in world coordinates; 0
// without both records and both tooth objects.
// The distance of the two canines' tooth points 1 as the teeth stand; false
// while a canine or its point is missing.
bool CanineWidth(Geometry::Geometry& model, int32_t first, int32_t second, float& width)
{
    // Cleared first, so the caller gets 0 with every false result.
    width = 0.0f;
    const Brackets::Bracket* a = model.GetBracketOfTooth(first);
    const Brackets::Bracket* b = model.GetBracketOfTooth(second);
    Geometry::GeometryObject* objectA = model.GetGeometryObjectOfTooth(first);
    Geometry::GeometryObject* objectB = model.GetGeometryObjectOfTooth(second);
    if (a == nullptr || b == nullptr || objectA == nullptr || objectB == nullptr || !a->settings.toothPointSet[1] ||
        !b->settings.toothPointSet[1])
        return false;
    const Geometry::GeometryObjectIndirectMatrix indirect(&model, 0xFF);
    // Takes tooth point 1 from the object's own coordinates to the world. Matrix products do not
    // commute, so the three factors must stay in this order.
    const auto world = [&](const Brackets::Bracket& record, const Geometry::GeometryObject* object) {
        Math::Matrix m;
        m.Multiply(indirect.GetMatrixForObject(object));
        m.Multiply(model.GetGlobalMatrix());
        m.Multiply(object->GetTransform());
        return record.GetToothPoint(1).Transform(m);
    };
    // The straight distance in space, not along the arch: points at (17, 2, 0) and (-17, 2, 0)
    // give 34.
    width = (world(*a, objectA) - world(*b, objectB)).Length();
    return true;
}

// The value of the key's complete measurement; false without one.
bool MeasurementValue(const Geometry::Geometry& model, int32_t key, float& value)
{
    // No entry, a null entry and an incomplete measurement all end as 0 and false, so a caller
    // must test the result and not the value.
    const auto found = model.toothMeasurements.find(key);
    const bool measured = found != model.toothMeasurements.end() && found->second != nullptr &&
                          found->second->IsComplete();
    value = measured ? found->second->GetValue() : 0.0f;
    return measured;
}

// Whether one of the jaw's sixteen tooth widths is measured.
bool AnyWidthMeasured(const Geometry::Geometry& model, int32_t firstTooth)
{
    float width = 0.0f;
    // Tooth widths are keyed by tooth index, 0 to 15 above and 16 to 31 below. One measured tooth
    // is enough, and the search stops there.
    for (int32_t key = firstTooth; key < firstTooth + 16; ++key) {
        if (MeasurementValue(model, key, width))
            return true;
    }
    return false;
}

} // namespace

ArchesTabWidget::ArchesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setMinimumSize(150, 100);
    // The page titles must exist before the panels, because CreatePanel hands them to the tool
    // box.
    CreateLabels();
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 5, 5);
    m_showBrackets = new QCheckBox(this);
    connect(m_showBrackets, &QCheckBox::stateChanged, this, &ArchesTabWidget::SetShowBrackets);
    layout->addWidget(m_showBrackets);
    m_showArchesGlobal = new QCheckBox(this);
    connect(m_showArchesGlobal, &QCheckBox::stateChanged, this, &ArchesTabWidget::SetShowArchesGlobal);
    layout->addWidget(m_showArchesGlobal);
    m_copyMeasurement = new QPushButton(this);
    connect(m_copyMeasurement, &QPushButton::clicked, this, &ArchesTabWidget::CopyToRusianMeasureClicked);
    layout->addWidget(m_copyMeasurement);
    m_toolBox = new QToolBox(this);
    // The large stretch gives the tool box the spare height, so the controls above it stay
    // together at the top.
    layout->addWidget(m_toolBox, 5000);
    // The maxilla must be added first: Update and ArchesIndexChangedSlot take tool box index 0 as
    // the maxilla.
    CreateMaxillaPanel();
    CreateMandiblePanel();
    setLayout(layout);
    // Connected only after both pages are in, since adding the first page already changes the
    // current index.
    connect(m_toolBox, &QToolBox::currentChanged, this, &ArchesTabWidget::ArchesIndexChangedSlot);
    m_busy = false;
    // Comes last because it sets texts on controls of both pages, which must all exist by then.
    // Most controls are created without a text.
    RetranslateUi();
}

ArchesTabWidget::~ArchesTabWidget() = default;

// Sets the strings only; the tool box shows them once they are passed to addItem or setItemText.
void ArchesTabWidget::CreateLabels()
{
    m_maxillaTitle = tr("Maxilla");
    m_mandibleTitle = tr("Mandible");
}

void ArchesTabWidget::CreateMaxillaPanel()
{
    CreatePanel(m_maxilla, true);
}

void ArchesTabWidget::CreateMandiblePanel()
{
    CreatePanel(m_mandible, false);
}

// Builds one page and stores its widgets in p. The jaw decides just the slots, the title and which
// index member is set. Qt's parent widgets own the controls, so the pointers in p must not be
// deleted.
void ArchesTabWidget::CreatePanel(Page& p, bool maxilla)
{
    p.page = new QWidget(m_toolBox);
    auto* pageLayout = new QVBoxLayout(p.page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget(p.page);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    const QMargins margins(5, 5, 5, 5);

    // Arch type and lock.
    p.typeGroup = new QGroupBox(container);
    auto* typeLayout = new QVBoxLayout(p.typeGroup);
    typeLayout->setContentsMargins(margins);
    p.archType = new QComboBox(p.typeGroup);
    // The slot gets a combo index, which ArchIndexChanged turns into a wire through the item's
    // data.
    connect(p.archType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            maxilla ? &ArchesTabWidget::MaxillaArchIndexChangedSlot : &ArchesTabWidget::MandibleArchIndexChangedSlot);
    typeLayout->addWidget(p.archType);
    p.lock = new QCheckBox(p.typeGroup);
    connect(p.lock, &QCheckBox::stateChanged, this,
            maxilla ? &ArchesTabWidget::MaxillaArchLockChangedSlot : &ArchesTabWidget::MandibleArchLockChangedSlot);
    typeLayout->addWidget(p.lock);
    grid->addWidget(p.typeGroup, 0, 0, 1, 2);

    // The overload with a second bool argument, which the slots hand on to the arch's setters as
    // first.
    const auto spinSignal = QOverload<double, bool>::of(&DoubleSpinBox::valueChanged);
    // Clipping.
    p.clippingGroup = new QGroupBox(container);
    auto* clipping = new QFormLayout(p.clippingGroup);
    clipping->setContentsMargins(margins);
    p.beginLabel = new QLabel(p.clippingGroup);
    // A provisional upper limit: UpdatePage replaces it with half the wire's length once an arch
    // is known. The same holds for the end clipping.
    p.begin = SpinBox(p.clippingGroup, 0.0, 99.99);
    connect(p.begin, spinSignal, this,
            maxilla ? &ArchesTabWidget::MaxillaBeginClipingChangedSlot
                    : &ArchesTabWidget::MandibleBeginClipingChangedSlot);
    clipping->addRow(p.beginLabel, p.begin);
    p.endLabel = new QLabel(p.clippingGroup);
    p.end = SpinBox(p.clippingGroup, 0.0, 99.99);
    connect(p.end, spinSignal, this,
            maxilla ? &ArchesTabWidget::MaxillaEndClipingChangedSlot : &ArchesTabWidget::MandibleEndClipingChangedSlot);
    clipping->addRow(p.endLabel, p.end);
    grid->addWidget(p.clippingGroup, 1, 0);

    // Scale.
    p.scaleGroup = new QGroupBox(container);
    auto* scale = new QFormLayout(p.scaleGroup);
    scale->setContentsMargins(margins);
    using ScaleSlot = void (ArchesTabWidget::*)(double, bool);
    // Row 0 is the mandible and row 1 the maxilla, the reverse of the tool box order; columns are
    // x and z. The position and rotation tables below use the same rows with columns x, y and z.
    const ScaleSlot scaleSlots[2][2] = {
        {&ArchesTabWidget::MandibleScaleXChangedSlot, &ArchesTabWidget::MandibleScaleZChangedSlot},
        {&ArchesTabWidget::MaxillaScaleXChangedSlot, &ArchesTabWidget::MaxillaScaleZChangedSlot}};
    for (int i = 0; i < 2; ++i) {
        p.scaleLabels[i] = new QLabel(p.scaleGroup);
        p.scale[i] = SpinBox(p.scaleGroup, 0.5, 5.0, 0.05);
        connect(p.scale[i], spinSignal, this, scaleSlots[maxilla ? 1 : 0][i]);
        scale->addRow(p.scaleLabels[i], p.scale[i]);
    }
    grid->addWidget(p.scaleGroup, 1, 1);

    // Position and rotation.
    const ScaleSlot positionSlots[2][3] = {
        {&ArchesTabWidget::MandiblePositionXChangedSlot, &ArchesTabWidget::MandiblePositionYChangedSlot,
         &ArchesTabWidget::MandiblePositionZChangedSlot},
        {&ArchesTabWidget::MaxillaPositionXChangedSlot, &ArchesTabWidget::MaxillaPositionYChangedSlot,
         &ArchesTabWidget::MaxillaPositionZChangedSlot}};
    const ScaleSlot rotationSlots[2][3] = {
        {&ArchesTabWidget::MandibleRotationXChangedSlot, &ArchesTabWidget::MandibleRotationYChangedSlot,
         &ArchesTabWidget::MandibleRotationZChangedSlot},
        {&ArchesTabWidget::MaxillaRotationXChangedSlot, &ArchesTabWidget::MaxillaRotationYChangedSlot,
         &ArchesTabWidget::MaxillaRotationZChangedSlot}};
    p.positionGroup = new QGroupBox(container);
    auto* position = new QFormLayout(p.positionGroup);
    position->setContentsMargins(margins);
    for (int i = 0; i < 3; ++i) {
        p.positionLabels[i] = new QLabel(p.positionGroup);
        p.position[i] = SpinBox(p.positionGroup, -50.0, 50.0);
        // The column i must match the component number that the slot passes to PositionChanged: 0
        // for x, 1 for y, 2 for z.
        connect(p.position[i], spinSignal, this, positionSlots[maxilla ? 1 : 0][i]);
        position->addRow(p.positionLabels[i], p.position[i]);
    }
    grid->addWidget(p.positionGroup, 2, 0);
    p.rotationGroup = new QGroupBox(container);
    auto* rotation = new QFormLayout(p.rotationGroup);
    rotation->setContentsMargins(margins);
    for (int i = 0; i < 3; ++i) {
        p.rotationLabels[i] = new QLabel(p.rotationGroup);
        p.rotation[i] = SpinBox(p.rotationGroup, -360.0, 360.0);
        connect(p.rotation[i], spinSignal, this, rotationSlots[maxilla ? 1 : 0][i]);
        rotation->addRow(p.rotationLabels[i], p.rotation[i]);
    }
    grid->addWidget(p.rotationGroup, 2, 1);

    // Arch length, folded at the start.
    p.lengthGroup = new GroupBox(container);
    auto* lengthContent = new QWidget(p.lengthGroup);
    auto* lengthGrid = new QGridLayout(lengthContent);
    lengthGrid->setContentsMargins(margins);
    p.length = ReadOut(lengthContent);
    p.fromMeasurements = ReadOut(lengthContent);
    p.width33 = ReadOut(lengthContent);
    p.width66 = ReadOut(lengthContent);
    // This row order is shared with ShowMeasured and with the row texts in RetranslatePage; a row
    // moved here must move in both.
    QLineEdit* readOuts[4] = {p.length, p.fromMeasurements, p.width33, p.width66};
    for (int row = 0; row < 4; ++row) {
        p.lengthLabels[row] = new QLabel(lengthContent);
        p.mmLabels[row] = new QLabel(lengthContent);
        lengthGrid->addWidget(p.lengthLabels[row], row, 0);
        lengthGrid->addWidget(readOuts[row], row, 1);
        lengthGrid->addWidget(p.mmLabels[row], row, 2);
    }
    p.width33Shown = new QCheckBox(lengthContent);
    // The box stays hidden, yet it is connected and Update keeps its state equal to the display
    // flag. The 6-6 box below is treated alike.
    p.width33Shown->hide();
    connect(p.width33Shown, &QCheckBox::stateChanged, this,
            maxilla ? &ArchesTabWidget::MaxillaArch33WidthCB_Changed : &ArchesTabWidget::MandibleArch33WidthCB_Changed);
    lengthGrid->addWidget(p.width33Shown, 2, 3);
    p.width66Shown = new QCheckBox(lengthContent);
    p.width66Shown->hide();
    connect(p.width66Shown, &QCheckBox::stateChanged, this,
            maxilla ? &ArchesTabWidget::MaxillaArch66WidthCB_Changed : &ArchesTabWidget::MandibleArch66WidthCB_Changed);
    lengthGrid->addWidget(p.width66Shown, 3, 3);
    // The group's own layout holds the content, so the group grows when it unfolds.
    auto* lengthHolder = new QVBoxLayout(p.lengthGroup);
    lengthHolder->addWidget(lengthContent);
    p.lengthGroup->SetContent(lengthContent);
    // Folding comes after SetContent, as the group must know its content before it can hide it.
    p.lengthGroup->SetContentVisible(false);
    grid->addWidget(p.lengthGroup, 3, 0, 1, 2);

    // Bolton measurements: built and kept in step, never shown.
    p.boltonGroup = new QGroupBox(container);
    auto* bolton = new QGridLayout(p.boltonGroup);
    bolton->setContentsMargins(margins);
    p.showBolton = new QCheckBox(p.boltonGroup);
    connect(p.showBolton, &QCheckBox::stateChanged, this,
            maxilla ? &ArchesTabWidget::MaxillaShowBoltonChangedSlot : &ArchesTabWidget::MandibleShowBoltonChangedSlot);
    bolton->addWidget(p.showBolton, 0, 0, 1, 2);
    p.offsetLabel = new QLabel(p.boltonGroup);
    p.middlePointOffset = SpinBox(p.boltonGroup, -20.0, 20.0);
    connect(p.middlePointOffset, spinSignal, this,
            maxilla ? &ArchesTabWidget::MaxillaMiddlePointOffsetChangedSlot
                    : &ArchesTabWidget::MandibleMiddlePointOffsetChangedSlot);
    bolton->addWidget(p.offsetLabel, 1, 0);
    bolton->addWidget(p.middlePointOffset, 1, 1);
    p.numbers = new QRadioButton(p.boltonGroup);
    // clicked comes from the user and not from setChecked, so UpdatePage can select a radio button
    // without calling these slots.
    connect(p.numbers, &QRadioButton::clicked, this,
            maxilla ? &ArchesTabWidget::MaxillaBoltonNumbersClickedSlot
                    : &ArchesTabWidget::MandibleBoltonNumbersClickedSlot);
    p.measurements = new QRadioButton(p.boltonGroup);
    connect(p.measurements, &QRadioButton::clicked, this,
            maxilla ? &ArchesTabWidget::MaxillaBoltonMeasurementsClickedSlot
                    : &ArchesTabWidget::MandibleBoltonMeasurementsClickedSlot);
    p.nothing = new QRadioButton(p.boltonGroup);
    connect(p.nothing, &QRadioButton::clicked, this,
            maxilla ? &ArchesTabWidget::MaxillaBoltonNothingClickedSlot
                    : &ArchesTabWidget::MandibleBoltonNothingClickedSlot);
    bolton->addWidget(p.numbers, 2, 0, 1, 2);
    bolton->addWidget(p.measurements, 3, 0, 1, 2);
    bolton->addWidget(p.nothing, 4, 0, 1, 2);
    p.boltonGroup->hide();
    grid->addWidget(p.boltonGroup, 4, 0, 1, 2);

    pageLayout->addWidget(container);
    // An empty stretching widget takes the remaining height and keeps the controls at the top of
    // the page.
    pageLayout->addWidget(new QWidget(p.page), 5000);
    // The index is kept so that RetranslateUi can rename the page later.
    const int index = m_toolBox->addItem(p.page, maxilla ? m_maxillaTitle : m_mandibleTitle);
    (maxilla ? m_maxillaIndex : m_mandibleIndex) = index;
}

// A language change while the tab exists renews its texts. The base class gets every event
// afterwards, this one included.
void ArchesTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void ArchesTabWidget::RetranslateUi()
{
    // The titles are renewed first, since the setItemText calls below read them.
    CreateLabels();
    RetranslateMaxilla();
    RetranslateMandible();
    m_showBrackets->setText(tr("Show brackets"));
    m_showArchesGlobal->setText(tr("Show arches in global scope"));
    m_copyMeasurement->setText(tr("Copy measurement"));
    m_toolBox->setItemText(m_maxillaIndex, m_maxillaTitle);
    m_toolBox->setItemText(m_mandibleIndex, m_mandibleTitle);
}

void ArchesTabWidget::RetranslateMaxilla()
{
    RetranslatePage(m_maxilla, true);
}

void ArchesTabWidget::RetranslateMandible()
{
    RetranslatePage(m_mandible, false);
}

void ArchesTabWidget::RetranslatePage(Page& p, bool maxilla)
{
    p.typeGroup->setTitle(tr("Arch type"));
    p.lock->setText(tr("Lock manual changes"));
    p.clippingGroup->setTitle(tr("Clipping"));
    // The two jaws use source strings that differ in their first letter, so a translation needs
    // entries for both spellings.
    p.beginLabel->setText(maxilla ? tr("begin") : tr("Begin"));
    p.endLabel->setText(maxilla ? tr("end") : tr("End"));
    p.scaleGroup->setTitle(tr("Scale"));
    p.scaleLabels[0]->setText(tr("x"));
    p.scaleLabels[1]->setText(tr("z"));
    p.positionGroup->setTitle(tr("Position"));
    p.rotationGroup->setTitle(tr("Rotation"));
    const QString axes[3] = {tr("x"), tr("y"), tr("z")};
    for (int i = 0; i < 3; ++i) {
        p.positionLabels[i]->setText(axes[i]);
        p.rotationLabels[i]->setText(axes[i]);
    }
    p.lengthGroup->setTitle(tr("Arch length"));
    // Same order as the read-outs in CreatePanel.
    const QString rows[4] = {tr("Length"), tr("From measurements"), tr("Width 3-3"), tr("Width 6-6")};
    for (int row = 0; row < 4; ++row) {
        p.lengthLabels[row]->setText(rows[row]);
        p.mmLabels[row]->setText(tr("mm"));
    }
    p.boltonGroup->setTitle(tr("Bolton measurements"));
    p.showBolton->setText(tr("Show Bolton measurement"));
    p.offsetLabel->setText(tr("Middle point offset"));
    p.numbers->setText(tr("Display numbers"));
    p.measurements->setText(tr("Display measurements"));
    p.nothing->setText(tr("Display nothing"));
}

// Follows the default locale, so 34.5 reads "34.50" in English and "34,50" in German. The text is
// for display and should not be parsed back as a plain number.
QString ArchesTabWidget::FormatValue(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Fills one row of the length group. An unmeasured value is shown as words, so that its 0 is not
// taken for a length.
void ArchesTabWidget::ShowMeasured(Page& p, int row, double value, bool measured)
{
    QLineEdit* const fields[4] = {p.length, p.fromMeasurements, p.width33, p.width66};
    QLineEdit* field = fields[row];
    field->setText(measured ? FormatValue(value) : tr("not measured"));
    // setText leaves the cursor at the end, which would scroll a long text; position 0 keeps its
    // beginning in view.
    field->setCursorPosition(0);
    // Wide enough for its text, as a number's read-out is.
    field->setFixedWidth(std::max(kReadOutWidth, LineEditWidthFor(field, field->text())));
    // The unit goes with a number only and is blanked beside the words.
    p.mmLabels[row]->setText(measured ? tr("mm") : QString());
}

// Stores the study before any check, so a null study also detaches the slots: Model() then gives
// null and they do nothing. Without a study or a model the controls keep what they showed.
void ArchesTabWidget::Update(Studies::Study* study)
{
    m_study = study;
    if (study == nullptr)
        return;
    Geometry::Geometry* model = study->GetCurrentGeometry();
    if (model == nullptr)
        return;
    // The setters below emit change signals. No return may be added between here and the line that
    // clears the flag, or the tab would ignore the user from then on.
    m_busy = true;
    if (Settings::GetInstance()->ShowBracketsInArchTab)
        m_showBrackets->setChecked(true);
    // Opens the page of the arch the model holds as current; the slot for this signal is held off
    // by m_busy.
    m_toolBox->setCurrentIndex(model->IsMaxillaArchCurrent() ? 0 : 1);
    const Geometry::GeometryDisplayFlags& display = model->display;
    if (model->upperArch != nullptr) {
        // The display flag of the upper arch, renderOptions[0], decides whether the page's
        // controls are enabled; the lower arch uses renderOptions[1].
        UpdatePage(m_maxilla, *model->upperArch, display.renderOptions[0]);
        float value = 0.0f;
        // Tooth indices 2 and 10 are the upper canines, 13 and 23 in FDI numbers.
        bool measured = CanineWidth(*model, 2, 10, value);
        ShowMeasured(m_maxilla, kWidth33Row, value, measured);
        // The lower canines: indices 18 and 26 are 33 and 43.
        measured = CanineWidth(*model, 18, 26, value);
        ShowMeasured(m_mandible, kWidth33Row, value, measured);
        // The 6-6 width is read from a stored measurement, whereas the 3-3 width is computed from
        // where the canines stand now.
        measured = MeasurementValue(*model, 48, value);
        ShowMeasured(m_maxilla, kWidth66Row, value, measured);
        measured = MeasurementValue(*model, 51, value);
        ShowMeasured(m_mandible, kWidth66Row, value, measured);
        m_maxilla.width33Shown->setChecked(display.archWidthShown[kMaxilla33]);
        m_maxilla.width66Shown->setChecked(display.archWidthShown[kMaxilla66]);
    }
    if (model->lowerArch != nullptr) {
        UpdatePage(m_mandible, *model->lowerArch, display.renderOptions[1]);
        m_mandible.width33Shown->setChecked(display.archWidthShown[kMandible33]);
        m_mandible.width66Shown->setChecked(display.archWidthShown[kMandible66]);
    }
    if (display.archesGlobal)
        m_showArchesGlobal->setChecked(true);
    m_busy = false;
}

// Copies one arch into its page. It relies on the caller having set m_busy, because nearly every
// setter here signals a change.
void ArchesTabWidget::UpdatePage(Page& p, Arches::Arch& arch, bool enabled)
{
    const Settings* settings = Settings::GetInstance();
    // The list is rebuilt on each refresh, as it depends on the arch's shapes and on which wires
    // the settings enable.
    p.archType->clear();
    bool currentListed = false;
    const Arches::ArchShape* current = arch.GetCurrentShape();
    // Must iterate by reference: the current shape is recognized by its address, and a copy would
    // never match.
    for (const Arches::ArchShape& shape : arch.shapes) {
        if (!settings->IsArchEnabled(shape.wireId))
            continue;
        QString text = QString::fromStdWString(shape.GetName());
        if (GetAcceptWireByTarnis(shape.wireId))
            text += QStringLiteral(" (*)");
        // The wire id travels as item data because skipped shapes shift the indices. With shapes
        // A, B, C and B disabled, C is entry 1 but shape 2.
        p.archType->addItem(text, shape.wireId);
        if (&shape == current) {
            p.archType->setCurrentIndex(p.archType->count() - 1);
            currentListed = true;
        }
    }
    // The arch may use a wire that the settings have disabled. It is then appended with a mark, so
    // the combo still shows the shape in use and not another one.
    if (!currentListed && current != nullptr) {
        p.archType->addItem(QString::fromStdWString(current->GetName()) + tr("(UNDEFINED)"), current->wireId);
        p.archType->setCurrentIndex(p.archType->count() - 1);
    }
    p.lock->setChecked(arch.locked);
    p.begin->SetValue(arch.beginClipping);
    p.end->SetValue(arch.endClipping);
    // The boxes use other axes than the arch: x is -x, y is z, and z is -y. A position of (3, -4,
    // 5) shows as -3, 5 and 4. PositionChanged undoes this, so a sign changed here must change
    // there.
    p.position[0]->SetValue(-arch.position.x);
    p.position[1]->SetValue(arch.position.z);
    p.position[2]->SetValue(-arch.position.y);
    // The rotation boxes show x, -z and y: (10, 20, 30) appears as 10, -30 and 20. RotationChanged
    // is the inverse.
    p.rotation[0]->SetValue(arch.rotation.x);
    p.rotation[1]->SetValue(-arch.rotation.z);
    p.rotation[2]->SetValue(arch.rotation.y);
    p.scale[0]->SetValue(arch.scale.x);
    // The box labelled z holds the arch's y scale, in line with the swapped axes of the position.
    p.scale[1]->SetValue(arch.scale.y);
    p.showBolton->setChecked(arch.showBolton);
    p.middlePointOffset->SetValue(arch.middlePointOffset);
    // Modes 0, 1 and 2 are the numbers the Bolton slots pass to SetBoltonMode. Another value
    // checks none of the three.
    p.numbers->setChecked(arch.boltonMode == 0);
    p.measurements->setChecked(arch.boltonMode == 1);
    p.nothing->setChecked(arch.boltonMode == 2);
    const float length = arch.GetWireLength();
    // The length left after clipping: 110 with 4 and 6 clipped off shows as 100.
    p.length->setText(FormatValue(length - arch.beginClipping - arch.endClipping));
    // Each end may take at most half the wire, so the two together cannot exceed it. A wire of 100
    // allows 50 at either end, which leaves a length of 0 at worst.
    p.begin->setRange(0.0, length / 2.0);
    p.end->setRange(0.0, length / 2.0);
    const Geometry::Geometry* model = Model();
    // The sum is shown once at least one tooth of the jaw is measured. The address of p tells
    // which jaw it is, so a copy of the page must not be passed.
    ShowMeasured(p, kFromMeasurementsRow, arch.GetTotalToothWidth(),
                 model != nullptr && AnyWidthMeasured(*model, &p == &m_maxilla ? 0 : 16));

    QWidget* controls[] = {p.archType,     p.lock,     p.begin,       p.end,         p.scale[0],
                           p.scale[1],     p.position[0], p.position[1], p.position[2], p.rotation[0],
                           p.rotation[1],  p.rotation[2], p.length,    p.fromMeasurements, p.width33,
                           p.width66,      p.middlePointOffset, p.showBolton, p.width33Shown, p.width66Shown};
    // The combo and check boxes obey the same flag as the read-outs, so a page whose arch is not
    // displayed is inactive as a whole.
    for (QWidget* control : controls)
        control->setEnabled(enabled);
    // The display choice only makes sense while the Bolton measurement is shown, so the radio
    // buttons need both conditions.
    const bool radios = enabled && p.showBolton->isChecked();
    p.numbers->setEnabled(radios);
    p.measurements->setEnabled(radios);
    p.nothing->setEnabled(radios);
}

// Asked anew on each call and not cached, since the study's current geometry can change between
// two calls.
Geometry::Geometry* ArchesTabWidget::Model() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

// The common gate of the jaw slots. It gives null during a refresh, without a study or model, and
// for a jaw without an arch, so callers need just one test. The model keeps ownership of the arch.
Arches::Arch* ArchesTabWidget::ArchOf(bool maxilla) const
{
    if (m_busy)
        return nullptr;
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return nullptr;
    return maxilla ? model->upperArch.get() : model->lowerArch.get();
}

// ---- Jaw slots ----

void ArchesTabWidget::ArchIndexChanged(bool maxilla, int index)
{
    // A negative index means that the combo has no current entry, as after clear().
    Arches::Arch* arch = ArchOf(maxilla);
    if (arch == nullptr || index < 0)
        return;
    const QComboBox* combo = maxilla ? m_maxilla.archType : m_mandible.archType;
    const int wireId = combo->itemData(index).toInt();
    // Called before the shape is switched. Model() cannot be null here, because ArchOf has just
    // found an arch in it.
    Model()->ShowBracketsOnWires(false, nullptr);
    arch->SelectShapeById(wireId, nullptr);
}

// Handles one position box of either jaw. It starts from the arch's present position and replaces
// one coordinate, so the other two are kept.
void ArchesTabWidget::PositionChanged(bool maxilla, int component, double value, bool first)
{
    Arches::Arch* arch = ArchOf(maxilla);
    if (arch == nullptr)
        return;
    Math::Point position = arch->position;
    const float v = static_cast<float>(value);
    // The inverse of the mapping in UpdatePage: entering 4 in the z box sets position.y to -4,
    // which is shown as 4 again.
    if (component == 0)
        position.x = -v;
    else if (component == 1)
        position.z = v;
    else
        position.y = -v;
    arch->SetPosition(position, first);
}

// Works like PositionChanged with the rotation's own signs: only the y box is negated, and it sets
// rotation.z.
void ArchesTabWidget::RotationChanged(bool maxilla, int component, double value, bool first)
{
    Arches::Arch* arch = ArchOf(maxilla);
    if (arch == nullptr)
        return;
    Math::Point rotation = arch->rotation;
    const float v = static_cast<float>(value);
    if (component == 0)
        rotation.x = v;
    else if (component == 1)
        rotation.z = -v;
    else
        rotation.y = v;
    arch->SetRotation(rotation, first);
}

// Component 0 is the box x and component 1 the box z, which sets scale.y. The scale's remaining
// coordinates are passed back unchanged.
void ArchesTabWidget::ScaleChanged(bool maxilla, int component, double value, bool first)
{
    Arches::Arch* arch = ArchOf(maxilla);
    if (arch == nullptr)
        return;
    Math::Point scale = arch->scale;
    (component == 0 ? scale.x : scale.y) = static_cast<float>(value);
    arch->SetScale(scale, first);
}

// Acts only on a button that is now checked, so one that is being switched off cannot set its
// mode.
void ArchesTabWidget::BoltonModeClicked(bool maxilla, bool on, int mode)
{
    Arches::Arch* arch = ArchOf(maxilla);
    if (arch != nullptr && on)
        arch->SetBoltonMode(mode);
}

// These flags belong to the model's display and not to an arch. The slot therefore does not go
// through ArchOf and has to test m_busy itself.
void ArchesTabWidget::WidthShownChanged(int flag, int state)
{
    if (m_busy)
        return;
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->display.archWidthShown[flag] = state == Qt::Checked;
    // m_study needs no test of its own, as Model() gives null without a study. The flag is set
    // before the repaint so that the view is drawn with it.
    m_study->GeometryRepaint();
    m_study->UpdateComponents();
}

// The slots from here on exist once per jaw and control, because the signals carry only the new
// value. Each adds what is missing: false for the mandible or true for the maxilla, and the
// component where there are several.
void ArchesTabWidget::MandibleArchIndexChangedSlot(int index)
{
    ArchIndexChanged(false, index);
}
void ArchesTabWidget::MaxillaArchIndexChangedSlot(int index)
{
    ArchIndexChanged(true, index);
}
// For an arch without components to choose from, the slot calls the setter itself; a refresh or a
// missing arch ends it at the ArchOf test.
void ArchesTabWidget::MandibleArchLockChangedSlot(int state)
{
    if (Arches::Arch* arch = ArchOf(false))
        arch->SetLocked(state == Qt::Checked);
}
void ArchesTabWidget::MaxillaArchLockChangedSlot(int state)
{
    if (Arches::Arch* arch = ArchOf(true))
        arch->SetLocked(state == Qt::Checked);
}
// The box delivers a double and the arch stores float. The second argument is passed on untouched,
// here and in the other spin box slots.
void ArchesTabWidget::MandibleBeginClipingChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(false))
        arch->SetBeginClipping(static_cast<float>(value), first);
}
void ArchesTabWidget::MaxillaBeginClipingChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(true))
        arch->SetBeginClipping(static_cast<float>(value), first);
}
void ArchesTabWidget::MandibleEndClipingChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(false))
        arch->SetEndClipping(static_cast<float>(value), first);
}
void ArchesTabWidget::MaxillaEndClipingChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(true))
        arch->SetEndClipping(static_cast<float>(value), first);
}
void ArchesTabWidget::MandibleScaleXChangedSlot(double value, bool first)
{
    ScaleChanged(false, 0, value, first);
}
// Component 1 stands for the z box; ScaleChanged has no third component.
void ArchesTabWidget::MandibleScaleZChangedSlot(double value, bool first)
{
    ScaleChanged(false, 1, value, first);
}
void ArchesTabWidget::MaxillaScaleXChangedSlot(double value, bool first)
{
    ScaleChanged(true, 0, value, first);
}
void ArchesTabWidget::MaxillaScaleZChangedSlot(double value, bool first)
{
    ScaleChanged(true, 1, value, first);
}
// Components 0, 1 and 2 are the box labels x, y and z and not the arch's axes; RotationChanged
// does the conversion.
void ArchesTabWidget::MandibleRotationXChangedSlot(double value, bool first)
{
    RotationChanged(false, 0, value, first);
}
void ArchesTabWidget::MandibleRotationYChangedSlot(double value, bool first)
{
    RotationChanged(false, 1, value, first);
}
void ArchesTabWidget::MandibleRotationZChangedSlot(double value, bool first)
{
    RotationChanged(false, 2, value, first);
}
void ArchesTabWidget::MaxillaRotationXChangedSlot(double value, bool first)
{
    RotationChanged(true, 0, value, first);
}
void ArchesTabWidget::MaxillaRotationYChangedSlot(double value, bool first)
{
    RotationChanged(true, 1, value, first);
}
void ArchesTabWidget::MaxillaRotationZChangedSlot(double value, bool first)
{
    RotationChanged(true, 2, value, first);
}
// As with the rotation, the numbers name the boxes, and PositionChanged finds the coordinate and
// its sign.
void ArchesTabWidget::MandiblePositionXChangedSlot(double value, bool first)
{
    PositionChanged(false, 0, value, first);
}
void ArchesTabWidget::MandiblePositionYChangedSlot(double value, bool first)
{
    PositionChanged(false, 1, value, first);
}
void ArchesTabWidget::MandiblePositionZChangedSlot(double value, bool first)
{
    PositionChanged(false, 2, value, first);
}
void ArchesTabWidget::MaxillaPositionXChangedSlot(double value, bool first)
{
    PositionChanged(true, 0, value, first);
}
void ArchesTabWidget::MaxillaPositionYChangedSlot(double value, bool first)
{
    PositionChanged(true, 1, value, first);
}
void ArchesTabWidget::MaxillaPositionZChangedSlot(double value, bool first)
{
    PositionChanged(true, 2, value, first);
}
// Stores the choice in the arch. The radio buttons' enabled state is derived from it in
// UpdatePage.
void ArchesTabWidget::MandibleShowBoltonChangedSlot(int state)
{
    if (Arches::Arch* arch = ArchOf(false))
        arch->SetShowBolton(state == Qt::Checked);
}
void ArchesTabWidget::MaxillaShowBoltonChangedSlot(int state)
{
    if (Arches::Arch* arch = ArchOf(true))
        arch->SetShowBolton(state == Qt::Checked);
}
void ArchesTabWidget::MandibleMiddlePointOffsetChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(false))
        arch->SetMiddlePointOffset(static_cast<float>(value), first);
}
void ArchesTabWidget::MaxillaMiddlePointOffsetChangedSlot(double value, bool first)
{
    if (Arches::Arch* arch = ArchOf(true))
        arch->SetMiddlePointOffset(static_cast<float>(value), first);
}
// The last argument is the Bolton mode: 0 for numbers, 1 for measurements, 2 for nothing. It must
// agree with the comparisons in UpdatePage.
void ArchesTabWidget::MandibleBoltonNumbersClickedSlot(bool on)
{
    BoltonModeClicked(false, on, 0);
}
void ArchesTabWidget::MandibleBoltonMeasurementsClickedSlot(bool on)
{
    BoltonModeClicked(false, on, 1);
}
void ArchesTabWidget::MandibleBoltonNothingClickedSlot(bool on)
{
    BoltonModeClicked(false, on, 2);
}
void ArchesTabWidget::MaxillaBoltonNumbersClickedSlot(bool on)
{
    BoltonModeClicked(true, on, 0);
}
void ArchesTabWidget::MaxillaBoltonMeasurementsClickedSlot(bool on)
{
    BoltonModeClicked(true, on, 1);
}
void ArchesTabWidget::MaxillaBoltonNothingClickedSlot(bool on)
{
    BoltonModeClicked(true, on, 2);
}
// The flag picks the jaw and the width in one number, so WidthShownChanged needs no separate jaw
// argument.
void ArchesTabWidget::MaxillaArch33WidthCB_Changed(int state)
{
    WidthShownChanged(kMaxilla33, state);
}
void ArchesTabWidget::MaxillaArch66WidthCB_Changed(int state)
{
    WidthShownChanged(kMaxilla66, state);
}
void ArchesTabWidget::MandibleArch33WidthCB_Changed(int state)
{
    WidthShownChanged(kMandible33, state);
}
void ArchesTabWidget::MandibleArch66WidthCB_Changed(int state)
{
    WidthShownChanged(kMandible66, state);
}

// ---- Tab slots ----

void ArchesTabWidget::ArchesIndexChangedSlot(int index)
{
    // Without this test, opening the current arch's page in Update would write the choice back to
    // the model.
    if (m_busy)
        return;
    if (Geometry::Geometry* model = Model())
        model->SetMaxillaArchCurrent(index == 0);
}

// The choice is an application setting and is saved even if the study has no model at the moment.
// The state is read from the check box, so the argument is not needed.
void ArchesTabWidget::SetShowBrackets(int /*state*/)
{
    if (m_busy || m_study == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    settings->ShowBracketsInArchTab = m_showBrackets->isChecked();
    settings->Save();
    if (Geometry::Geometry* model = Model()) {
        // The model keeps its own copy of the setting, which must be set before the repaint that
        // follows.
        model->studyFields.bracketsInArchShown = settings->ShowBracketsInArchTab;
        model->ObjectsRepaint();
    }
}

void ArchesTabWidget::SetShowArchesGlobal(int /*state*/)
{
    if (m_busy)
        return;
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->display.archesGlobal = !model->display.archesGlobal;
    m_study->GeometryRepaint();
}

// The calculation needs a model; the repaint and the component update need only a study and follow
// the calculation so that they show its result.
void ArchesTabWidget::CalculateBeginEndShapeClicked()
{
    if (Geometry::Geometry* model = Model())
        model->CalculateBeginEndShape();
    if (m_study != nullptr) {
        m_study->GeometryRepaint();
        m_study->UpdateComponents();
    }
}

// Reads the arches of the current geometry but writes to the card of geometry 0, so the card is
// the same one whichever geometry is displayed.
void ArchesTabWidget::CopyToRusianMeasureClicked()
{
    Geometry::Geometry* model = Model();
    Geometry::Geometry* first = m_study != nullptr ? m_study->GetGeometry(0) : nullptr;
    if (model == nullptr || first == nullptr)
        return;
    // The card is created on first use, after the checks above, so that a failed call does not
    // leave an empty card behind.
    if (first->rusianCard == nullptr)
        first->rusianCard = std::make_unique<RusianCard::RusianCardData>();
    // The same net length that UpdatePage shows in the length field.
    const auto clipped = [](const Arches::Arch& arch) {
        return arch.GetWireLength() - arch.beginClipping - arch.endClipping;
    };
    // A missing arch is skipped, and the card keeps the length it had for that jaw.
    if (model->lowerArch != nullptr)
        first->rusianCard->ArchSizes[kCardMandibleLength] = clipped(*model->lowerArch);
    if (model->upperArch != nullptr)
        first->rusianCard->ArchSizes[kCardMaxillaLength] = clipped(*model->upperArch);
    // The card changed: the study must be saved.
    first->Modified();
}

// Static, so it can be called for a study without this tab existing. A comparison study is left as
// it is.
void ArchesTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    if (study == nullptr || study->IsComparison())
        return;
    study->ShowArches(shown);
    study->GeometryObjectsRepaint();
}

void ArchesTabWidget::visibilityChangedSlot(bool visible)
{
    // The visibility is recorded even when there is no study; ShowInStudy then returns without
    // doing anything.
    m_tabVisible = visible;
    ShowInStudy(m_study, visible);
}

} // namespace Components
} // namespace Vreo
