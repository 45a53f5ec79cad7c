/*
 * Lets the user pick, through three boxes, the custom plane that receives each kind of projected
 * measurement. SetGeometry fills the boxes from the model and preselects the marked planes, and
 * OkClickSlot writes the three choices back to that same model. The model pointer is kept between
 * the two calls, so the model must outlive the open dialog.
 */
#include "components/measurements/projectonplanewidget.h"

#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/planemeasurements.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

ProjectOnPlaneWidget::ProjectOnPlaneWidget(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(350, 250);
    setMaximumSize(350, 250);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Project on plane"));

    const QString titles[3] = {tr("Project measurements on plane"), tr("Project maxilla teeth measurements on plane"),
                               tr("Project mandible teeth measurements on plane")};
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        m_boxes[i] = new QComboBox();
        auto* group = new QGroupBox(titles[i]);
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(m_boxes[i]);
        layout->addWidget(group);
    }
    m_ok = new QPushButton(tr("OK"));
    m_ok->setFixedWidth(100);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &ProjectOnPlaneWidget::OkClickSlot);
}

void ProjectOnPlaneWidget::SetGeometry(Geometry::Geometry* model)
{
    m_model = model;
    // Clearing first lets SetGeometry run again for another model. The first row added to an empty
    // box becomes current, so a box without a marked plane stays at "none".
    for (QComboBox* box : m_boxes) {
        box->clear();
        box->addItem(tr("none"));
    }
    if (model == nullptr) {
        return;
    }
    const auto& planes = model->customPlanes;
    for (size_t i = 0; i < planes.size(); ++i) {
        const Measurements::CustomPlane* plane = planes[i];
        for (int mark = 0; mark < 3; ++mark) {
            // A null plane still gets an empty row, or the later rows would no longer match their
            // plane indices.
            m_boxes[mark]->addItem(plane != nullptr ? QString::fromStdWString(plane->data.name) : QString());
            // The last plane with the mark wins.
            if (plane != nullptr && plane->data.projection[mark] != 0) {
                m_boxes[mark]->setCurrentIndex(static_cast<int>(i) + 1);
            }
        }
    }
}

void ProjectOnPlaneWidget::OkClickSlot()
{
    if (m_model != nullptr) {
        // Undoes the shift made by "none": row 3 gives plane 2, and row 0 gives -1, meaning no
        // plane.
        m_model->SetProjectionPlanes(m_boxes[0]->currentIndex() - 1, m_boxes[1]->currentIndex() - 1,
                                      m_boxes[2]->currentIndex() - 1);
    }
    accept();
}

} // namespace Components
} // namespace Vreo
