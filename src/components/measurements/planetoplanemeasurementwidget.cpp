/*
 * Asks for two planes of a model in a window-modal dialog. SetGeometry fills both combo boxes in
 * the order of customPlanes, index changes update the OK button, and after acceptance the caller
 * reads the indexes. SetGeometry must run before the dialog is shown, and again when the planes
 * change, since the boxes hold copies of the names.
 */
#include "components/measurements/planetoplanemeasurementwidget.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Adding a widget to a layout reparents it, so the dialog ends up owning both groups and their
// boxes.
QGroupBox* PlaneBox(const QString& title, QComboBox* combo)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(combo);
    return group;
}

} // namespace

PlaneToPlaneMeasurementWidget::PlaneToPlaneMeasurementWidget(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 200);
    setMaximumSize(300, 200);
    setWindowTitle(tr("Plane to plane measurement"));

    m_first = new QComboBox();
    m_second = new QComboBox();
    m_ok = new QPushButton(tr("OK"));
    m_ok->setFixedWidth(100);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlaneBox(tr("First plane"), m_first));
    layout->addWidget(PlaneBox(tr("Second plane"), m_second));
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);

    connect(m_ok, &QPushButton::clicked, this, &PlaneToPlaneMeasurementWidget::OkClickSlot);
    connect(m_first, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot);
    connect(m_second, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot);
}

void PlaneToPlaneMeasurementWidget::SetGeometry(const Geometry::Geometry* model)
{
    m_first->clear();
    m_second->clear();
    if (model != nullptr) {
        for (const Measurements::CustomPlane* plane : model->customPlanes) {
            // A null plane keeps its place under an empty name: with A, null, B the box index of B
            // stays 2, as in customPlanes.
            const QString name = plane != nullptr ? QString::fromStdWString(plane->data.name) : QString();
            m_first->addItem(name);
            m_second->addItem(name);
        }
        m_first->setCurrentIndex(0);
        m_second->setCurrentIndex(1);
    }
    // Needed when no index changed and so no signal came: with a null model and empty boxes both
    // are at -1, and this call disables OK.
    planeCurrentIndexChangedSlot(0);
}

int PlaneToPlaneMeasurementWidget::GetFirstPlaneIndex() const { return m_first->currentIndex(); }

int PlaneToPlaneMeasurementWidget::GetSecondPlaneIndex() const { return m_second->currentIndex(); }

void PlaneToPlaneMeasurementWidget::OkClickSlot() { accept(); }

void PlaneToPlaneMeasurementWidget::planeCurrentIndexChangedSlot(int)
{
    // Indexes are compared, not names, so two planes with the same name still count as different.
    m_ok->setEnabled(m_first->currentIndex() != m_second->currentIndex());
}

} // namespace Components
} // namespace Vreo
