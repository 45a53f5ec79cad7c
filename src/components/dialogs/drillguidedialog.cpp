/*
 * Builds a fixed-size modal form for the patient's name and info, a checkable list of implants,
 * and a check box that unlocks Print. The caller fills the list from a model, runs the dialog and,
 * once it is accepted, reads the texts and the checked implants back through the getters. Rows are
 * tied to the model only by the index stored in each item, so the model's implant list must keep
 * its order until the selection has been used.
 */
#include "components/dialogs/drillguidedialog.h"

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Vreo {
namespace Components {

DrillGuideDialog::DrillGuideDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Drill Guide"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 500);
    setMaximumSize(500, 500);
    auto* grid = new QGridLayout(this);

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    patientName = new QLineEdit(information);
    patientName->setMaxLength(50);
    patientInfo = new QLineEdit(information);
    patientInfo->setMaxLength(50);
    curveCreated = new QCheckBox(tr("I have created panoramic curve"), information);
    form->addRow(tr("Patient name"), patientName);
    form->addRow(tr("Patient info"), patientInfo);
    form->addRow(new QLabel(information), curveCreated);
    grid->addWidget(information, 0, 0, 1, 2);

    auto* implants = new QGroupBox(tr("Maxilla implants"), this);
    auto* implantGrid = new QGridLayout(implants);
    implantList = new ListWidget(implants);
    implantList->setMaximumHeight(5000);
    implantList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    implantGrid->addWidget(implantList, 0, 0);
    grid->addWidget(implants, 2, 0, 1, 2);

    cancelButton = new QPushButton(tr("Cancel"), this);
    printButton = new QPushButton(tr("Print"), this);
    cancelButton->setFixedWidth(100);
    printButton->setFixedWidth(100);
    // The slot runs only when the check box changes, so the initial disabled state has to be set
    // here.
    printButton->setEnabled(false);
    grid->addWidget(cancelButton, 3, 0, Qt::AlignCenter);
    grid->addWidget(printButton, 3, 1, Qt::AlignCenter);

    connect(curveCreated, &QCheckBox::stateChanged, this, &DrillGuideDialog::PanoramicCurveCreatedSlot);
    connect(printButton, &QPushButton::clicked, this, &DrillGuideDialog::PrintPushButtonClickSlot);
    // Closing a visible QDialog rejects it, so Cancel ends with the Rejected result.
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    patientName->setFocus();
}

void DrillGuideDialog::FillImplantList(const Geometry::Geometry& model)
{
    // Deletes the old items, so a second fill neither duplicates rows nor keeps earlier ticks.
    implantList->clear();
    for (size_t i = 0; i < model.implants.size(); ++i) {
        const Implants::Implant* implant = model.implants[i];
        // A null entry still gets a row, with blank text. Passing the list as parent also appends
        // the item and gives the list ownership.
        auto* item = new QListWidgetItem(
            implant != nullptr ? QString::fromStdWString(implant->parameters.name) : QString(), implantList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Without a check state set, the view draws no check box for the row.
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
}

QString DrillGuideDialog::GetPatientName() const { return patientName->text(); }
QString DrillGuideDialog::GetPatientInfo() const { return patientInfo->text(); }

// Replaces the caller's vector with the stored indices, not names: with three implants and the
// first and last ticked, it yields 0 and 2.
void DrillGuideDialog::GetSelectedImplants(std::vector<uint32_t>& implants) const
{
    implants.clear();
    for (int i = 0; i < implantList->count(); ++i) {
        const QListWidgetItem* item = implantList->item(i);
        if (item->checkState() == Qt::Checked)
            implants.push_back(item->data(Qt::UserRole).toUInt());
    }
}

void DrillGuideDialog::PrintPushButtonClickSlot() { accept(); }

void DrillGuideDialog::PanoramicCurveCreatedSlot(int) { printButton->setEnabled(curveCreated->isChecked()); }

} // namespace Components
} // namespace Vreo
