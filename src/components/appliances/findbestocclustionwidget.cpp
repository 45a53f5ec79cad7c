/*
 * Builds the dialog that collects the settings of a best-occlusion search: what to move, along and
 * around which axes, in how many steps and how far per step. A change of a check box or step count
 * runs UpdateSteps, which greys out an unused axis group, recomputes the number of trials and
 * decides whether Calculate can be pressed. FillObjects loads the choices from a model and has to
 * run before Calculate becomes available. CalculateClickSlot only accepts the dialog; the search
 * does not run here, and the choices are read through GetParameters.
 */
#include "components/appliances/findbestocclustionwidget.h"

#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace Vreo {
namespace Components {

namespace {

// One axis group: the use box, the three axis boxes, the step count and the step size.
QGroupBox* AxisGroup(QWidget* parent, const QString& title, const QString& use, const QString (&axes)[3],
                     const QString& sizeLabel, double stepSize, QCheckBox* (&boxes)[4], QSpinBox*& steps,
                     DoubleSpinBox*& size)
{
    // Text colours in the order X, Y, Z, so entry i belongs to boxes[i + 1]; boxes[0] is the use
    // box and gets no colour.
    static const char* const kColours[3] = {"color: rgb(128, 128, 255)", "color: rgb(192, 192, 64)",
                                            "color: rgb(255, 128, 128)"};
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    boxes[0] = new QCheckBox(use, group);
    boxes[0]->setChecked(true);
    grid->addWidget(boxes[0], 0, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        boxes[i + 1] = new QCheckBox(axes[i], group);
        // Only Y starts off. With X and Z active in both groups at 4 steps, the dialog opens at 4
        // * 4 * 4 * 4 = 256 trials.
        boxes[i + 1]->setChecked(i != 1);
        boxes[i + 1]->setStyleSheet(QString::fromLatin1(kColours[i]));
        grid->addWidget(boxes[i + 1], i + 1, 0, 1, 2);
    }
    grid->addWidget(new QLabel(FindBestOcclustionWidget::tr("Steps"), group), 4, 0);
    steps = new QSpinBox(group);
    steps->setMinimum(2);
    steps->setMaximum(20);
    steps->setValue(4);
    grid->addWidget(steps, 4, 1);
    grid->addWidget(new QLabel(sizeLabel, group), 5, 0);
    size = new DoubleSpinBox(group);
    size->setMinimum(0.1);
    size->setMaximum(10.0);
    size->SetValue(stepSize);
    grid->addWidget(size, 5, 1);
    return group;
}

} // namespace

FindBestOcclustionWidget::FindBestOcclustionWidget(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // Equal minimum and maximum widths fix the width at 600, while the height can vary from 350 to
    // 550.
    setMinimumSize(600, 350);
    setMaximumSize(600, 550);
    setWindowTitle(tr("Find best occlusion tool"));
    auto* grid = new QGridLayout(this);

    auto* objectGroup = new QGroupBox(tr("Find best occlusion for object"), this);
    auto* objectGrid = new QGridLayout(objectGroup);
    auto* objectLabel = new QLabel(tr("Object"), objectGroup);
    objectLabel->setMaximumWidth(100);
    objectGrid->addWidget(objectLabel, 0, 0);
    m_objects = new QComboBox(objectGroup);
    objectGrid->addWidget(m_objects, 0, 1);
    grid->addWidget(objectGroup, 0, 0, 1, 2);

    const QString translations[3] = {tr("X-axis translation"), tr("Y-axis translation"), tr("Z-axis translation")};
    grid->addWidget(AxisGroup(this, tr("Translation"), tr("Use translation for calculations"), translations,
                              tr("Step size (mm)"), 1.0, m_translation, m_translationSteps, m_translationStep),
                    1, 0);
    const QString rotations[3] = {tr("X-axis rotation"), tr("Y-axis rotation"), tr("Z-axis rotation")};
    grid->addWidget(AxisGroup(this, tr("Rotation"), tr("Use rotation for calculations"), rotations,
                              tr("Step size (degrees)"), 2.0, m_rotation, m_rotationSteps, m_rotationStep),
                    1, 1);

    m_count = new QLabel(this);
    grid->addWidget(m_count, 2, 0, 1, 2, Qt::AlignCenter);
    m_calculate = new QPushButton(tr("Calculate"), this);
    m_calculate->setFixedWidth(100);
    grid->addWidget(m_calculate, 3, 0, 1, 2, Qt::AlignCenter);

    // UpdateSteps writes to m_count and m_calculate, so these connections wait until both exist.
    // The step sizes are not connected, since they do not change the number of trials.
    for (QCheckBox* box : m_translation)
        connect(box, &QCheckBox::stateChanged, this, &FindBestOcclustionWidget::stateChangedSlot);
    for (QCheckBox* box : m_rotation)
        connect(box, &QCheckBox::stateChanged, this, &FindBestOcclustionWidget::stateChangedSlot);
    connect(m_translationSteps, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FindBestOcclustionWidget::valueChangedSlot);
    connect(m_rotationSteps, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FindBestOcclustionWidget::valueChangedSlot);
    connect(m_calculate, &QPushButton::clicked, this, &FindBestOcclustionWidget::CalculateClickSlot);
    // The object list is still empty here, so this pass shows the count but leaves Calculate
    // disabled.
    UpdateSteps();
}

void FindBestOcclustionWidget::FillObjects(Geometry::Geometry* model)
{
    // A null model leaves the earlier list and its entries as they are.
    if (model == nullptr)
        return;
    m_objects->clear();
    m_entries.clear();
    for (Geometry::GeometryGroup* group : model->groups) {
        if (group == nullptr || group->IsInGroup())
            continue;
        bool holdsJawPart = false;
        // A jaw part may sit in a nested group, so it is compared by its root group; one match is
        // enough to list the group.
        for (Geometry::GeometryObject* object : model->objects) {
            if (object != nullptr && object->IsJawPart() && model->GetRootGroupId(object) == group->GetId()) {
                holdsJawPart = true;
                break;
            }
        }
        if (!holdsJawPart)
            continue;
        m_objects->addItem(QIcon(), QString::fromStdWString(group->GetName()));
        // Entries are pushed in the same order as the combo items, so the combo index also indexes
        // m_entries. A group is stored by its group id, a single object by its type code, and
        // isGroup tells the two apart.
        m_entries.push_back({true, group->GetId()});
    }
    for (const Geometry::GeometryObject* object : model->objects) {
        if (object == nullptr || !object->IsJawPart() || object->IsInGroup())
            continue;
        m_objects->addItem(QString::fromStdWString(object->GetState().name));
        m_entries.push_back({false, object->GetTypeCode()});
    }
    UpdateSteps();
}

Geometry::BestOcclusionParameters FindBestOcclustionWidget::GetParameters() const
{
    // Axis flags, steps and sizes are copied even when their use box is off. translateX can be
    // true while translate is false, so translate and rotate have to be tested first.
    Geometry::BestOcclusionParameters p;
    p.translate = m_translation[0]->isChecked();
    p.translateX = m_translation[1]->isChecked();
    p.translateY = m_translation[2]->isChecked();
    p.translateZ = m_translation[3]->isChecked();
    p.translationSteps = m_translationSteps->value();
    p.translationStep = static_cast<float>(m_translationStep->value());
    p.rotate = m_rotation[0]->isChecked();
    p.rotateX = m_rotation[1]->isChecked();
    p.rotateY = m_rotation[2]->isChecked();
    p.rotateZ = m_rotation[3]->isChecked();
    p.rotationSteps = m_rotationSteps->value();
    p.rotationStep = static_cast<float>(m_rotationStep->value());
    const int current = m_objects->currentIndex();
    // currentIndex is -1 for an empty list; the target then falls back to id 0 and no group.
    if (current >= 0 && static_cast<size_t>(current) < m_entries.size()) {
        p.targetId = m_entries[static_cast<size_t>(current)].id;
        p.targetIsGroup = m_entries[static_cast<size_t>(current)].isGroup;
    } else {
        p.targetId = 0;
        p.targetIsGroup = false;
    }
    return p;
}

void FindBestOcclustionWidget::stateChangedSlot(int)
{
    UpdateSteps();
}

void FindBestOcclustionWidget::valueChangedSlot(int)
{
    UpdateSteps();
}

void FindBestOcclustionWidget::CalculateClickSlot()
{
    accept();
}

// Multiplies the step counts of the checked axes in the used groups. Translation on X and Z at 4
// steps with rotation on X alone at 3 gives 4 * 4 * 3 = 48.
void FindBestOcclustionWidget::UpdateSteps()
{
    long long count = 0;
    bool first = true;
    auto contribute = [&](QCheckBox* const (&boxes)[4], QSpinBox* steps, DoubleSpinBox* size) {
        const bool used = boxes[0]->isChecked();
        for (int i = 1; i < 4; ++i)
            boxes[i]->setEnabled(used);
        steps->setEnabled(used);
        size->setEnabled(used);
        if (!used)
            return;
        for (int i = 1; i < 4; ++i) {
            if (!boxes[i]->isChecked())
                continue;
            // The first active axis replaces the starting 0, which would otherwise hold the
            // product at 0. With no active axis the count stays 0, and Calculate is disabled.
            count = first ? steps->value() : count * steps->value();
            first = false;
        }
    };
    contribute(m_translation, m_translationSteps, m_translationStep);
    contribute(m_rotation, m_rotationSteps, m_rotationStep);
    m_count->setText(tr("Required calculation steps: %1 ").arg(count, 0, 10));
    m_calculate->setEnabled(count != 0 && m_objects->count() > 0);
}

} // namespace Components
} // namespace Vreo
