#pragma once

#include "platform/qtftp/qurlinfo.h"

#include <QDialog>
#include <QVector>

#include <vector>

class QLineEdit;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

namespace Vreo {
namespace FTP {
class FtpHandler;
}

namespace Components {

// Kinds of the entries of the FTP management tree (item data, user role + 1).
enum FtpEntryKind
{
    ClientFolder = 1,
    OrderFolder = 2,
    ModelFile = 4,
    SideFile = 5,
};

// The laboratory's browser of its FTP exchange: the remote folders and files as a tree,
// filters by client and barcode, and the folder and model file operations, each run on
// its own FtpHandler in its own thread.
class FTPManagementDialog : public QDialog
{
    Q_OBJECT

public:
    // mainWindow: the window it is centred on; its CloseClicked() signal, when it has one,
    // ends the dialog.
    explicit FTPManagementDialog(QWidget* mainWindow);
    ~FTPManagementDialog() override;

    // The column-0 texts from the item's top-level ancestor down to the item, joined by "/".
    static QString GetItemPath(const QTreeWidgetItem* item);

signals:
    void ListDirectory(QString dir, QTreeWidgetItem* item);
    void BlockModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void UnblockModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void CreateDirectoryOnFTP(QString dir, QTreeWidgetItem* item, QString dirName);
    void DownloadSelectedFile(QString dir, QString fileName);
    void BlockAndDownloadSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void DeleteSelectedfile(QString dir, QString fileName, QTreeWidgetItem* item);
    void OpenModel(QString path);

public slots:
    void OnMainWindowClosed();
    void OnFileTreeWidgetCustomContextMenuRequested(QPoint pos);
    void OnFilterLineEditsReturnPressed();
    void OnRefreshMainTreeWidgetItem(QTreeWidgetItem* item, QVector<Vreo::Platform::QUrlInfo> dirInfo);
    void OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item);
    void OnFileDownloaded(QString path);
    void OnCreateDirectory();
    void OnRefreshDirectory();
    void OnDownloadSelectedFile();
    void OnBlockSelectedFile();
    void OnBlockAndDownloadSelectedFile();
    void OnUnblockSelectedFile();
    void OnDeleteSelectedFile();

private:
    enum class Operation
    {
        List,
        Create,
        Download,
        Block,
        BlockAndDownload,
        Unblock,
        Delete,
    };

    void StartDirectoryListing(const QString& dir, QTreeWidgetItem* item);
    // A new handler on a new thread, wired for the operation and started; the request
    // is then emitted by the caller through Request().
    FTP::FtpHandler* StartWorker(Operation operation, const QString& localPath, bool withProgress);
    // Emits the request to this handler only.
    void Request(FTP::FtpHandler* handler, Operation operation, const QString& dir, const QString& fileName,
                 QTreeWidgetItem* item);
    void ChangeModelFile(Operation operation);
    void Download(Operation operation);
    // The item the sending menu action carries; null when the sender is no action.
    QTreeWidgetItem* ActionItem() const;
    // The target chosen in a save dialog, empty when none.
    QString AskTargetFile(const QString& fileName);
    bool IsInTree(const QTreeWidgetItem* item) const;
    void SetStateOf(QTreeWidgetItem* item, const QString& name, bool coloured);
    void FitNameColumn();
    // Detached items wait here until no worker may still name them.
    void Discard(QList<QTreeWidgetItem*> items);
    void OnWorkerEnded();

    QLineEdit* clientIdLineEdit = nullptr;
    QLineEdit* barcodeLineEdit = nullptr;
    QTreeWidget* treeWidget = nullptr;
    int runningWorkers = 0;
    std::vector<QTreeWidgetItem*> detached;
};

} // namespace Components
} // namespace Vreo
