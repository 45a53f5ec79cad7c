/*
 * Lets the user pick one of the XML files in the cephalometry folder and hands the caller its
 * path; nothing is exported or deleted here. The constructor leaves the list empty, so FillList
 * has to run before there is anything to choose.
 */
#include "components/exportcephalometrydialog.h"

#include "applicationsettings/settings.h"

#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace Vreo {
namespace Components {

ExportCephalometryDialog::ExportCephalometryDialog(QWidget* parent, bool deleteMode)
    : QDialog(parent)
{
    setWindowTitle(tr("Export cephalometry"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 300);
    list = new QListWidget(this);
    confirmButton = new QPushButton(deleteMode ? tr("Delete") : tr("Export"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    confirmButton->setEnabled(false);
    connect(confirmButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::currentRowChanged, confirmButton, [this](int) { confirmButton->setEnabled(true); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(confirmButton, 1, 0);
    grid->addWidget(cancelButton, 1, 1);
}

void ExportCephalometryDialog::FillList()
{
    list->clear();
    paths.clear();
    QDir folder(QString::fromStdWString(ApplicationSettings::Settings::GetCephalometryFolder()));
    const QFileInfoList files =
        folder.entryInfoList(QStringList{QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    // Both lists grow together, one entry per file, so a row number in the widget is also the
    // index of its path; sorting only one of them would break that.
    for (const QFileInfo& file : files) {
        paths << file.absoluteFilePath();
        list->addItem(file.fileName());
    }
}

QString ExportCephalometryDialog::GetSelectedFile() const
{
    const int row = list->currentRow();
    // With no current row currentRow() gives -1. A row can also be current without being selected,
    // hence the extra test.
    if (row < 0 || row >= paths.size() || list->selectedItems().isEmpty())
        return QString();
    return paths[row];
}

} // namespace Components
} // namespace Vreo
