#include "components/dialogs/howaddnewmodeldialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

HowAddNewModelDialog::HowAddNewModelDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 150);
    setMaximumSize(300, 150);
    setWindowTitle(tr("How to add a new model?"));

    m_onlySTLButton = new QPushButton(tr("Add only 3D model"), this);
    m_mergeModelsButton = new QPushButton(tr("Merge it another model"), this);
    connect(m_onlySTLButton, &QPushButton::clicked, this, &HowAddNewModelDialog::OnlySTL);
    connect(m_mergeModelsButton, &QPushButton::clicked, this, &HowAddNewModelDialog::MergeModels);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_onlySTLButton);
    layout->addWidget(m_mergeModelsButton);
}

void HowAddNewModelDialog::OnlySTL() { done(kOnlySTL); }

void HowAddNewModelDialog::MergeModels() { done(kMergeModels); }

} // namespace Components
} // namespace Vreo
