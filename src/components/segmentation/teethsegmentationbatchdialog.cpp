#include "components/segmentation/teethsegmentationbatchdialog.h"

#include "applicationsettings/settings.h"
#include "components/dialogs/segmentationdialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Vreo {
namespace Components {

namespace {

QString Padded(const QString& text) { return QLatin1Char(' ') + text + QLatin1Char(' '); }

} // namespace

TeethSegmentationBatchDialog::TeethSegmentationBatchDialog(QWidget* parent, FileCheck check)
    : QDialog(parent), m_check(std::move(check))
{
    setFixedSize(400, 300);
    setWindowTitle(tr("Teeth segmentation batch mode"));
    setWindowModality(Qt::WindowModal);

    const auto buttonRow = [this](std::initializer_list<QPushButton*> buttons) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 5, 5);
        for (QPushButton* button : buttons) {
            button->setParent(row);
            button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            layout->addWidget(button, 0, Qt::AlignHCenter);
        }
        return row;
    };
    m_add = new QPushButton(Padded(tr("Add files")));
    m_remove = new QPushButton(Padded(tr("Remove unselected files")));
    m_select = new QPushButton(Padded(tr("Select none")));
    QWidget* listButtons = buttonRow({m_add, m_remove, m_select});
    m_label = new QLabel(Padded(tr("Added files")), this);
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_list = new QListWidget(this);
    m_list->setFixedSize(380, 170);
    m_list->setSortingEnabled(true);
    m_ok = new QPushButton(Padded(tr("Ok")));
    m_cancel = new QPushButton(Padded(tr("Cancel")));
    QWidget* closeButtons = buttonRow({m_ok, m_cancel});

    auto* inner = new QWidget(this);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(10, 10, 10, 10);
    for (QWidget* part : {listButtons, static_cast<QWidget*>(m_label), static_cast<QWidget*>(m_list), closeButtons})
        column->addWidget(part, 0, Qt::AlignCenter);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 5, 5);
    outer->addWidget(inner);

    connect(m_add, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot);
    connect(m_remove, &QPushButton::clicked, this,
            &TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot);
    connect(m_select, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot);
    connect(m_ok, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::OkButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::CancelButtonClickedSlot);
}

void TeethSegmentationBatchDialog::AddTickedItem(const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    m_list->addItem(item);
}

void TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot()
{
    const QStringList files = SegmentationDialogs::Get().OpenFileNames(
        this, tr("Adding files to batch mode"),
        QString::fromStdWString(ApplicationSettings::Settings::GetModelsFolder()), QStringLiteral("*.q7m"));
    for (const QString& file : files) {
        if (!m_check || !m_check(file.toStdWString()))
            continue;
        if (!m_list->findItems(file, Qt::MatchExactly).isEmpty())
            continue;
        AddTickedItem(file);
    }
}

void TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot()
{
    QStringList kept;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            kept << m_list->item(i)->text();
    }
    m_list->clear();
    for (const QString& text : kept)
        AddTickedItem(text);
}

void TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot()
{
    const Qt::CheckState state = m_selectAll ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(state);
    m_select->setText(Padded(m_selectAll ? tr("Select none") : tr("Select all")));
    m_selectAll = !m_selectAll;
}

void TeethSegmentationBatchDialog::OkButtonClickedSlot() { accept(); }

void TeethSegmentationBatchDialog::CancelButtonClickedSlot() { reject(); }

void TeethSegmentationBatchDialog::GetSelectedFiles(std::vector<QString*>& files) const
{
    files.clear();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            files.push_back(new QString(m_list->item(i)->text()));
    }
}

} // namespace Components
} // namespace Vreo
