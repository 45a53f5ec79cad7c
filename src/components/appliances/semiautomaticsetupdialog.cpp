/*
 * Shows each jaw's current arch dimensions and asks for a bracket library per jaw. The constructor
 * builds the widgets, asks the model which jaws it has, lets ComputeDimensions fill m_dimensions
 * and m_missing, and only then writes the labels. Those two arrays share one index order, which is
 * not the label order: the heights sit at 6 and 7 but are the last label of each group. Start
 * checks the choices, stores the library numbers and copies the dimensions into the model.
 */
#include "components/appliances/semiautomaticsetupdialog.h"

#include "geometry/arches/arch.h"
#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"
#include "jobs/geometrybracketservices.h"
#include "math/plane.h"
#include "math/point.h"
#include "platform/solvend/solvendcalls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// A complete tooth measurement of the key; null otherwise (none is made).
const Measurements::Measurement* CompleteMeasurement(const Geometry::Geometry& model, int32_t key)
{
    // Looked up with find, so asking for an absent key adds no entry to the map. A null entry and
    // an unfinished measurement count as absent too.
    const auto found = model.toothMeasurements.find(key);
    if (found == model.toothMeasurements.end() || found->second == nullptr || !found->second->IsComplete())
        return nullptr;
    return found->second;
}

// The two world end points and the value of one measurement. The value stays 0 while measured is
// false, so measured is what tells a missing width from a real one.
struct MeasuredLine
{
    Math::Point a, b;
    float value = 0.0f;
    bool measured = false;
};

MeasuredLine ReadMeasurement(const Geometry::Geometry& model, int32_t key)
{
    MeasuredLine line;
    if (const Measurements::Measurement* m = CompleteMeasurement(model, key)) {
        m->GetWorldPoint(0, line.a);
        m->GetWorldPoint(1, line.b);
        line.value = m->GetValue();
        line.measured = true;
    }
    return line;
}

// From the origin along the direction to the line through b0 and b1, in the
// XY plane. Parallel lines have no crossing: 0.
float ArchHeight(const Math::Point& origin, const Math::Point& direction, const Math::Point& b0,
                 const Math::Point& b1)
{
    // The z component of direction x (b1 - b0), which is zero exactly when the two are parallel or
    // one has no length. With direction (0, -1), b0 (-20, -30) and b1 (20, -30) it is 0 * 0 - (-1)
    // * 40 = 40, so the lines cross.
    const float cross = direction.x * (b1.y - b0.y) - direction.y * (b1.x - b0.x);
    if (cross == 0.0f)
        return 0.0f;
    Math::Point crossing;
    Math::SegmentIntersection2D(origin, origin + direction, b0, b1, crossing);
    // The callers pass points projected onto z = 0, so clearing z here keeps the distance within
    // that plane.
    crossing.z = 0.0f;
    return Math::Distance(origin, crossing);
}

// The wire left between the clippings: 120 long with 5 and 7.5 clipped gives 107.5. A missing arch
// gives 0.
float ClippedLength(const Arches::Arch* arch)
{
    return arch == nullptr ? 0.0f : arch->GetWireLength() - arch->beginClipping - arch->endClipping;
}

QString Decimal(const QString& prefix, float value)
{
    return prefix + QString::number(static_cast<double>(value), 'f', 2);
}

// The value, or what is missing to give one: a width or a height not yet
// measured is no 0.00.
QString Measured(const QString& prefix, float value, const QString& missing)
{
    return missing.isEmpty() ? Decimal(prefix, value) : prefix + missing;
}

} // namespace

SemiAutomaticSetupDialog::SemiAutomaticSetupDialog(Geometry::Geometry* model, QWidget* parent)
    : QDialog(parent), m_model(model)
{
    setWindowTitle(tr("Semi automatic setup settings"));
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setMinimumSize(400, 400);

    auto* layout = new QVBoxLayout(this);
    m_upperGroup = new QGroupBox(tr("Upper arch"), this);
    m_lowerGroup = new QGroupBox(tr("Lower arch"), this);
    m_upperBox = new QComboBox(m_upperGroup);
    m_lowerBox = new QComboBox(m_lowerGroup);
    // Both groups get the same four label rows with the combo below. The labels stay empty here,
    // since their texts need the computed dimensions.
    auto fillGroup = [](QGroupBox* group, QLabel** labels, QComboBox* box) {
        auto* groupLayout = new QVBoxLayout(group);
        for (int row = 0; row < 4; ++row) {
            labels[row] = new QLabel(group);
            groupLayout->addWidget(labels[row]);
        }
        groupLayout->addWidget(box);
    };
    fillGroup(m_upperGroup, m_upperLabels, m_upperBox);
    fillGroup(m_lowerGroup, m_lowerLabels, m_lowerBox);
    m_start = new QPushButton(tr("Start"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    layout->addWidget(m_upperGroup);
    layout->addWidget(m_lowerGroup);
    layout->addWidget(m_start);
    layout->addWidget(m_cancel);

    // Must come before ComputeDimensions, which tests the presence flags before it looks at an
    // arch. Without a model both flags keep their default, true.
    if (m_model != nullptr)
        m_model->GetJawsWithObjects(m_upperPresent, m_lowerPresent);
    ComputeDimensions();
    const float* d = m_dimensions;
    m_upperLabels[0]->setText(Measured(tr("Current contour length: "), d[0], m_missing[0]));
    m_upperLabels[1]->setText(Measured(tr("Current width 3-3: "), d[1], m_missing[1]));
    m_upperLabels[2]->setText(Measured(tr("Current width 6-6: "), d[2], m_missing[2]));
    m_upperLabels[3]->setText(Measured(tr("Current height: "), d[6], m_missing[6]));
    m_lowerLabels[0]->setText(Measured(tr("Current length: "), d[3], m_missing[3]));
    m_lowerLabels[1]->setText(Measured(tr("Current width 3-3: "), d[4], m_missing[4]));
    m_lowerLabels[2]->setText(Measured(tr("Current width 6-6: "), d[5], m_missing[5]));
    m_lowerLabels[3]->setText(Measured(tr("Current height: "), d[7], m_missing[7]));

    // Entry 0 of each combo is this prompt, so the library at position i of m_libraryNumbers is
    // entry i + 1. OkButtonClickedSlot relies on that shift.
    m_upperBox->addItem(tr("Select brackets library"));
    m_lowerBox->addItem(tr("Select brackets library"));
    for (int index = 0; index < ::GetNumberOfLibrary(); ++index) {
        const int number = ::GetLibraryID(index);
        // Both combos are filled in this one loop, so they share m_libraryNumbers and an index
        // means the same library in either of them.
        m_libraryNumbers.push_back(number);
        const QString text = QString::fromUtf8(::GetLibraryName(number)) + QLatin1Char(' ') +
                             QString::fromUtf8(::GetLibraryVersion(number));
        m_upperBox->addItem(text);
        m_lowerBox->addItem(text);
    }

    // A jaw the study does not have is not asked for.
    const auto absent = [](QGroupBox* group, QLabel** labels, QComboBox* box, const QString& text) {
        labels[0]->setText(text);
        for (int row = 1; row < 4; ++row)
            labels[row]->hide();
        box->hide();
        group->setEnabled(false);
    };
    // Runs after the labels were filled, because it replaces the first row's text and hides the
    // other three.
    if (!m_upperPresent)
        absent(m_upperGroup, m_upperLabels, m_upperBox, tr("The study has no upper jaw."));
    if (!m_lowerPresent)
        absent(m_lowerGroup, m_lowerLabels, m_lowerBox, tr("The study has no lower jaw."));

    connect(m_start, &QPushButton::clicked, this, &SemiAutomaticSetupDialog::OkButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the combos are filled: the first addItem makes entry 0 current, and that
    // would already call BracketsChange.
    connect(m_upperBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SemiAutomaticSetupDialog::BracketsChange);
}

// Fills m_dimensions and m_missing from the model's measurements and arches. Every dimension gets
// a number, also an unmeasured one; m_missing decides whether the label shows it.
void SemiAutomaticSetupDialog::ComputeDimensions()
{
    if (m_model == nullptr)
        return;
    const Geometry::Geometry& model = *m_model;
    Math::Plane plane;
    // The plane through the origin with normal z, so flat() drops the height of both end points.
    // It leaves value alone: a width keeps the length the measurement itself reports.
    plane.Set(Math::Point(0, 0, 0), Math::Point(0, 0, 1));
    auto flat = [&plane](MeasuredLine line) {
        line.a = plane.ProjectPoint(line.a);
        line.b = plane.ProjectPoint(line.b);
        return line;
    };
    const MeasuredLine upperDirection = flat(ReadMeasurement(model, 120));
    // The 3-3 widths are not flattened, as only their value is used. The 6-6 lines also serve as
    // the far line for the height and need flat points.
    const MeasuredLine upper33 = ReadMeasurement(model, 121);
    const MeasuredLine upper66 = flat(ReadMeasurement(model, 122));
    const MeasuredLine lowerDirection = flat(ReadMeasurement(model, 123));
    const MeasuredLine lower33 = ReadMeasurement(model, 124);
    const MeasuredLine lower66 = flat(ReadMeasurement(model, 125));
    const MeasuredLine upperOrigin = flat(ReadMeasurement(model, 126));
    const MeasuredLine lowerOrigin = flat(ReadMeasurement(model, 127));

    // A wire that does not run along the jaw's teeth measures nothing of them.
    const bool upperFitted = m_upperPresent && Geometry::ArchFitProblem(model, true).empty();
    const bool lowerFitted = m_lowerPresent && Geometry::ArchFitProblem(model, false).empty();
    m_dimensions[0] = upperFitted ? ClippedLength(model.upperArch.get()) : 0.0f;
    m_dimensions[1] = upper33.value;
    m_dimensions[2] = upper66.value;
    m_dimensions[3] = lowerFitted ? ClippedLength(model.lowerArch.get()) : 0.0f;
    m_dimensions[4] = lower33.value;
    m_dimensions[5] = lower66.value;
    // The height runs from the reference point along the arch direction to the 6-6 line. Only the
    // first point of the origin measurement is used.
    m_dimensions[6] = ArchHeight(upperOrigin.a, upperDirection.a - upperDirection.b, upper66.a, upper66.b);
    m_dimensions[7] = ArchHeight(lowerOrigin.a, lowerDirection.a - lowerDirection.b, lower66.a, lower66.b);

    // Which of them have no measurement yet; a height names what it lacks.
    const QString width33 = tr("not measured");
    const QString width66 = width33;
    // Needs all three measurements; with only the width present the text is "not measured (arch
    // direction, height reference)". An empty result means the height can be shown.
    const auto height = [](bool direction, bool width, bool origin) {
        QStringList missing;
        if (!direction)
            missing << tr("arch direction");
        if (!width)
            missing << tr("width 6-6");
        if (!origin)
            missing << tr("height reference");
        return missing.isEmpty() ? QString() : tr("not measured (%1)").arg(missing.join(QStringLiteral(", ")));
    };
    m_missing[0] = upperFitted ? QString() : width33;
    m_missing[3] = lowerFitted ? QString() : width33;
    m_missing[1] = upper33.measured ? QString() : width33;
    m_missing[2] = upper66.measured ? QString() : width66;
    m_missing[4] = lower33.measured ? QString() : width33;
    m_missing[5] = lower66.measured ? QString() : width66;
    m_missing[6] = height(upperDirection.measured, upper66.measured, upperOrigin.measured);
    m_missing[7] = height(lowerDirection.measured, lower66.measured, lowerOrigin.measured);
}

// Choosing a set for the upper arch selects the same one for the lower. The reverse is not
// connected, so the lower choice can then be changed on its own.
void SemiAutomaticSetupDialog::BracketsChange(int nState)
{
    m_lowerBox->setCurrentIndex(nState);
}

void SemiAutomaticSetupDialog::OkButtonClickedSlot()
{
    // An absent jaw is not checked: its combo is hidden and the user could not answer. Each return
    // leaves the dialog open with nothing stored.
    if (m_upperPresent && m_upperBox->currentIndex() == 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for upper arch"),
                                 QMessageBox::Ok);
        return;
    }
    if (m_lowerPresent && m_lowerBox->currentIndex() == 0) {
        QMessageBox::information(this, tr("Brackets"), tr("Please select bracket set for lower arch"),
                                 QMessageBox::Ok);
        return;
    }
    // Turns a combo entry into a library number: entry 3 gives m_libraryNumbers[2]. An absent jaw
    // gives -1 even if BracketsChange moved its hidden combo.
    const auto chosen = [this](bool present, const QComboBox* box) {
        return present && box->currentIndex() > 0 ? m_libraryNumbers[static_cast<size_t>(box->currentIndex() - 1)] : -1;
    };
    m_upperLibrary = chosen(m_upperPresent, m_upperBox);
    m_lowerLibrary = chosen(m_lowerPresent, m_lowerBox);
    if (m_model != nullptr) {
        // Copied only on Start, so cancelling leaves the model's earlier lengths as they were. The
        // eight values go over in the order of m_dimensions.
        for (int i = 0; i < 8; ++i)
            m_model->studyFields.beforeSetupLengths[i] = m_dimensions[i];
    }
    accept();
}

} // namespace Components
} // namespace Vreo
