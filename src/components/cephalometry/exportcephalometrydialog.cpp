/*
 * Lets the user pick one cephalometry definition file to export or delete. The dialog does neither
 * itself: it closes as accepted or rejected, and GetSelectedPath tells which file was current.
 * Refresh fills the visible list and the stored paths together, so a list row is also the index of
 * its path.
 */
#include "components/cephalometry/exportcephalometrydialog.h"

#include "applicationsettings/settings.h"
#include "utils/fileutils.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include <list>

namespace Vreo {
namespace Components {

ExportCephalometryDialog::ExportCephalometryDialog(QWidget* parent, bool deleteMode)
    : QDialog(parent)
    , deleteMode(deleteMode)
    , list(new QListWidget(this))
    , confirmButton(new QPushButton(deleteMode ? tr("Delete") : tr("Export"), this))
    , cancelButton(new QPushButton(tr("Cancel"), this))
{
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 300);
    setMaximumSize(300, 300);
    setWindowTitle(tr("Export cephalometry"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(confirmButton, &QPushButton::clicked, this, &ExportCephalometryDialog::OkClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &ExportCephalometryDialog::CancelClickSlot);
    connect(list, &QListWidget::currentRowChanged, this, &ExportCephalometryDialog::SelectOnClick);
    // Nothing can be confirmed until a row change reaches SelectOnClick.
    confirmButton->setEnabled(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(list, 0, 0, 3, 2);
    grid->addWidget(confirmButton, 4, 0);
    grid->addWidget(cancelButton, 4, 1);
    Refresh();
}

ExportCephalometryDialog::~ExportCephalometryDialog() = default;

void ExportCephalometryDialog::Refresh()
{
    paths.clear();
    list->clear();
    std::wstring folder = ApplicationSettings::Settings::GetCephalometryFolder();
    // File names are appended directly to the folder, so it needs a closing slash. An empty folder
    // stays empty rather than becoming the root.
    if (!folder.empty() && folder.back() != L'/')
        folder += L'/';
    std::list<std::wstring> names;
    Utils::FileUtils::ListFiles(names, folder, L"*.xml", true, false);
    for (const std::wstring& name : names) {
        // The list shows the bare file name, while paths keeps the name as found, behind the
        // folder.
        const size_t slash = name.find_last_of(L"/\\");
        list->addItem(QString::fromStdWString(slash == std::wstring::npos ? name : name.substr(slash + 1)));
        paths.push_back(folder + name);
    }
}

// The row is checked against paths as well, so a missing selection gives an empty string instead
// of a bad index.
std::wstring ExportCephalometryDialog::GetSelectedPath() const
{
    const int row = list->currentRow();
    if (list->currentItem() == nullptr || row < 0 || static_cast<size_t>(row) >= paths.size())
        return std::wstring();
    return paths[static_cast<size_t>(row)];
}

void ExportCephalometryDialog::OkClickSlot() { accept(); }

void ExportCephalometryDialog::CancelClickSlot() { reject(); }

void ExportCephalometryDialog::SelectOnClick(int) { confirmButton->setEnabled(true); }

} // namespace Components
} // namespace Vreo
