#include "components/dialogs/modelinfodialog.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

ModelInfoDialog::ModelInfoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Model information"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* modelRow = new QHBoxLayout();
    modelRow->addWidget(new QLabel(tr("Model") + QStringLiteral(":"), this));
    m_chooser = new QComboBox(this);
    modelRow->addWidget(m_chooser);
    layout->addLayout(modelRow);

    auto* counterBox = new QGroupBox(tr("Modification counter"), this);
    auto* counterLayout = new QVBoxLayout(counterBox);
    m_counter = new QLabel(QStringLiteral("0"), counterBox);
    counterLayout->addWidget(m_counter);
    layout->addWidget(counterBox);

    auto* signatureBox = new QGroupBox(tr("Digital signature"), this);
    auto* signatureLayout = new QGridLayout(signatureBox);
    m_status = new QLabel(tr("Checksum not found"), signatureBox);
    m_digest = new QLabel(tr("Checksum details"), signatureBox);
    m_digest->setWordWrap(true);
    signatureLayout->addWidget(m_status, 1, 0);
    signatureLayout->addWidget(m_digest, 2, 0);
    layout->addWidget(signatureBox);

    connect(m_chooser, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelInfoDialog::OnCurrentIndexChanged);
}

void ModelInfoDialog::SetStudy(Studies::Study* study)
{
    if (study == nullptr)
        return;
    m_study = study;
    {
        const QSignalBlocker blocker(m_chooser);
        m_chooser->clear();
        const auto& models = study->GetModels();
        for (size_t i = 0; i < models.size(); ++i) {
            if (models[i] != nullptr)
                m_chooser->addItem(QString::fromStdWString(models[i]->GetGeometryName()), static_cast<int>(i));
        }
        m_chooser->setCurrentIndex(m_chooser->count() > 0 ? 0 : -1);
    }
    OnCurrentIndexChanged(m_chooser->currentIndex());
}

void ModelInfoDialog::OkClickSlot()
{
    accept();
}

void ModelInfoDialog::OnCurrentIndexChanged(int index)
{
    if (m_study == nullptr || index < 0 || index >= m_chooser->count())
        return;
    Geometry::Geometry* model = m_study->GetGeometry(static_cast<uint32_t>(m_chooser->itemData(index).toInt()));
    if (model == nullptr)
        return;
    unsigned char digest[16];
    model->GetStateDigest(digest);
    QString text;
    for (unsigned char byte : digest)
        text += QString::asprintf("%02X", byte);
    m_digest->setText(text);
    if (model->IsModelOriginal()) {
        m_status->setText(tr("Model is original"));
        m_status->setStyleSheet(QString());
    } else {
        m_status->setText(tr("Model was modified"));
        m_status->setStyleSheet(QStringLiteral("color: white; background-color: rgb(176, 0, 0); padding: 0 3px"));
    }
    m_counter->setText(QString::asprintf("%d", static_cast<int>(model->studyFields.modificationCounter)));
}

} // namespace Components
} // namespace Vreo
