#include "components/dialogs/menagemodelwidget.h"

#include "components/dialogs/yesnodialog.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace Vreo {
namespace Components {

MenageModelWidget::MenageModelWidget(Studies::Study* study, QWidget* parent) : QDialog(parent), m_study(study)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QGridLayout(this);
    m_name = new QLineEdit(this);
    m_rename = new QPushButton(tr("Rename"), this);
    m_list = new QListWidget(this);
    m_remove = new QPushButton(tr("Remove selected"), this);
    m_up = new QPushButton(QIcon(QStringLiteral(":/layout_light/arrow_up.png")), QString(), this);
    m_down = new QPushButton(QIcon(QStringLiteral(":/layout_light/arrow_down.png")), QString(), this);
    layout->addWidget(new QLabel(tr("Name"), this), 3, 1);
    layout->addWidget(m_name, 3, 2);
    layout->addWidget(m_rename, 10, 1, 1, 2);
    layout->addWidget(m_list, 11, 1, 1, 2);
    layout->addWidget(m_up, 11, 3, Qt::AlignTop);
    layout->addWidget(m_down, 11, 3, Qt::AlignBottom);
    layout->addWidget(m_remove, 12, 1, 1, 2);
    connect(m_rename, &QPushButton::clicked, this, &MenageModelWidget::SaveClickedSlot);
    connect(m_up, &QPushButton::clicked, this, &MenageModelWidget::MoveUpClickedSlot);
    connect(m_down, &QPushButton::clicked, this, &MenageModelWidget::MoveDownClickedSlot);
    connect(m_remove, &QPushButton::clicked, this, &MenageModelWidget::RemoveClickedSlot);
    connect(m_list, &QListWidget::currentRowChanged, this, &MenageModelWidget::SelectOnClick);
    DisableButtons();
    m_name->clear();
    RefreshList();
}

void MenageModelWidget::DisableButtons()
{
    m_rename->setEnabled(false);
    m_remove->setEnabled(false);
    m_up->setEnabled(false);
    m_down->setEnabled(false);
}

int MenageModelWidget::ModelCount() const
{
    int count = 0;
    for (const Studies::Study::GeometryPtr& model : m_study->GetModels()) {
        count += model ? 1 : 0;
    }
    return count;
}

void MenageModelWidget::SetStudy(Studies::Study* study)
{
    m_study = study;
    DisableButtons();
    m_name->clear();
    RefreshList();
}

void MenageModelWidget::RefreshList()
{
    if (m_study == nullptr) {
        return;
    }
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_list->setCurrentRow(-1);
    const std::vector<Studies::Study::GeometryPtr>& models = m_study->GetModels();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (models[i]) {
            m_list->addItem(tr("Model") + QLatin1Char(' ') + QChar('A' + static_cast<int>(i)) +
                            QStringLiteral(" - ") + QString::fromStdWString(models[i]->GetGeometryName()));
        }
    }
}

void MenageModelWidget::showEvent(QShowEvent* event)
{
    RefreshList();
    QDialog::showEvent(event);
}

void MenageModelWidget::SelectOnClick(int row)
{
    if (row < 0) {
        m_remove->setEnabled(false);
        m_rename->setEnabled(false);
        return;
    }
    if (m_study != nullptr) {
        if (Geometry::Geometry* model = m_study->GetGeometry(static_cast<uint32_t>(row))) {
            m_name->setText(QString::fromStdWString(model->GetGeometryName()));
            m_rename->setEnabled(true);
            if (ModelCount() < 2) {
                m_remove->setEnabled(false);
                m_up->setEnabled(false);
                m_down->setEnabled(false);
            } else {
                m_up->setEnabled(row > 0);
                m_remove->setEnabled(row > 0);
                m_down->setEnabled(row < m_list->count() - 1);
            }
        }
    }
    if (row == 0) {
        m_up->setEnabled(false);
        m_down->setEnabled(false);
        m_remove->setEnabled(false);
    } else if (row == 1) {
        m_up->setEnabled(false);
    }
}

void MenageModelWidget::SaveClickedSlot()
{
    const int row = m_list->currentRow();
    if (m_study == nullptr || row < 0) {
        return;
    }
    if (Geometry::Geometry* model = m_study->GetGeometry(static_cast<uint32_t>(row))) {
        model->SetGeometryName(m_name->text().toStdWString());
        m_study->SetModified();
        RefreshList();
    }
}

void MenageModelWidget::MoveUpClickedSlot()
{
    const int row = m_list->currentRow();
    // Nothing moves in front of the first model.
    if (m_study == nullptr || row < 2) {
        return;
    }
    QListWidgetItem* item = m_list->takeItem(row);
    m_study->SwapGeometries(row - 1, row);
    m_list->insertItem(row - 1, item);
    m_list->setCurrentRow(row - 1);
}

void MenageModelWidget::MoveDownClickedSlot()
{
    const int row = m_list->currentRow();
    if (m_study == nullptr || row < 1 || row >= m_list->count() - 1) {
        return;
    }
    QListWidgetItem* item = m_list->takeItem(row);
    m_study->SwapGeometries(row + 1, row);
    m_list->insertItem(row + 1, item);
    m_list->setCurrentRow(row + 1);
}

void MenageModelWidget::RemoveClickedSlot()
{
    if (m_confirmation == nullptr) {
        m_confirmation = new YesNoDialog(this);
        connect(m_confirmation, &QDialog::accepted, this, &MenageModelWidget::RemoveClickedSlotStep2);
    }
    m_confirmation->SetQuestion(tr("Warning!"),
                                tr("This operation will delete all notes and photos. Do you want to continue?"));
    m_confirmation->setModal(true);
    m_confirmation->open();
}

void MenageModelWidget::RemoveClickedSlotStep2()
{
    const int row = m_list->currentRow();
    if (row > 0 && m_study != nullptr) {
        m_study->RemoveGeometry(row);
        RefreshList();
        DisableButtons();
        m_list->setCurrentRow(-1);
    }
    if (m_confirmation != nullptr) {
        m_confirmation->deleteLater();
        m_confirmation = nullptr;
    }
}

} // namespace Components
} // namespace Vreo
