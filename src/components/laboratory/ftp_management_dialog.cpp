/*
 * Shows the folders and files of an FTP server as a tree and runs commands on them without
 * blocking the window. A command starts a worker thread, posts one request to its handler and
 * returns; the answer arrives later as a listing that rebuilds one item's children, or the whole
 * tree when no item is given. Expanding an item requests its listing, so a rebuild that expands
 * filter matches makes the next level load in turn. Requests carry tree items as bare pointers, so
 * items removed while workers run are kept until the running count reaches zero.
 */
#include "components/laboratory/ftp_management_dialog.h"

#include "applicationsettings/settings.h"
#include "components/widgets/tabvisibility.h"
#include "ftp/ftp_handler.h"

#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

using ApplicationSettings::Settings;
using Platform::QUrlInfo;

// Both roles are stored on column 0. An item whose kind was not set reads as 0, which is no
// FtpEntryKind value; folders inside an order folder are such items.
constexpr int kDirectoryRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
// Column 1 is written in this format and parsed back with it when the newest model is sought, so
// both uses must agree. Seconds are dropped: two files changed within the same minute compare as
// equal.
const char* const kTimeFormat = "dd-MM-yyyy HH:mm";

const QColor kClientMatch(0, 100, 0, 150);
const QColor kOrderFilterMatch(0, 150, 0, 150);
// Painted on column 1, so the newest model keeps its state colour in column 0.
const QColor kNewestModel(0, 150, 150, 255);

// Ties a piece of a file name to the description and colour shown for that file.
struct StateMark
{
    const char* part;
    const char* text;
    QColor colour;
};

// Searched from the top, and the first part found in the name decides, so the row order is a
// priority. A name such as part_test_ok.qzt holds both "test" and "ok" and is described by the
// "test" row. The search is case-sensitive.
const StateMark kStates[] = {
    {"vreo", QT_TRANSLATE_NOOP("FTPManagementDialog", "BLOCKED for client"), QColor(100, 0, 0, 255)},
    {"test", QT_TRANSLATE_NOOP("FTPManagementDialog", "Sent to client for checking"), QColor(100, 100, 0, 255)},
    {"locked", QT_TRANSLATE_NOOP("FTPManagementDialog", "Sent by client"), QColor(0, 0, 100, 255)},
    {"ok", QT_TRANSLATE_NOOP("FTPManagementDialog", "Accepted by client"), QColor(0, 100, 0, 255)},
};

// Case is ignored and the filter may stand anywhere in the name: "ab" finds "XAB1". An empty
// filter matches every name, so a caller that does not want that has to rule it out first.
bool Matches(const QString& name, const QString& filter)
{
    return name.toLower().contains(filter.toLower());
}

void Highlight(QTreeWidgetItem* item, const QColor& colour)
{
    item->setBackground(0, QBrush(colour));
}

// An empty brush gives the cell back the view's own background, whether a filter or a state had
// coloured it.
void Clear(QTreeWidgetItem* item)
{
    item->setBackground(0, QBrush());
}

QTreeWidgetItem* ChildNamed(QTreeWidgetItem* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0) == name) {
            return parent->child(i);
        }
    }
    return nullptr;
}

QIcon FolderIcon()
{
    return CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"")) +
                      QStringLiteral("toolbar/open.png"));
}

} // namespace

FTPManagementDialog::FTPManagementDialog(QWidget* mainWindow) : QDialog(nullptr)
{
    // Requests and listings cross threads through queued connections, which copy their arguments
    // by registered type. Without these registrations Qt cannot queue the calls and drops them.
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
    qRegisterMetaType<QVector<Vreo::Platform::QUrlInfo>>("QVector<Vreo::Platform::QUrlInfo>");

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("FTP Management"));
    setMouseTracking(true);
    // Taken before the geometry below is set, so the minimum follows from the dialog's default
    // size and not from the main window.
    setMinimumSize(width() / 2, height() / 2);
    if (mainWindow != nullptr) {
        const QPoint centre = QRect(QPoint(0, 0), mainWindow->size()).center();
        // A third to each side of the centre makes two thirds in total: a main window of 1200 by
        // 900 gives w3 = 400 and h3 = 300, hence a dialog of about 800 by 600.
        const int w3 = mainWindow->width() / 3;
        const int h3 = mainWindow->height() / 3;
        setGeometry(QRect(QPoint(centre.x() - w3, centre.y() - h3), QPoint(centre.x() + w3, centre.y() + h3)));
    }

    auto* layout = new QGridLayout(this);
    auto* tools = new QGroupBox(tr("FTP Tools"), this);
    auto* toolsLayout = new QGridLayout(tools);
    clientIdLineEdit = new QLineEdit(tools);
    barcodeLineEdit = new QLineEdit(tools);
    toolsLayout->addWidget(new QLabel(tr("Client ID"), tools), 1, 1);
    toolsLayout->addWidget(clientIdLineEdit, 1, 2);
    toolsLayout->addWidget(new QLabel(tr("Barcode"), tools), 1, 3);
    toolsLayout->addWidget(barcodeLineEdit, 1, 4);
    auto* refresh = new QPushButton(tr("Refresh main directory"), tools);
    // Return in a filter field filters; it does not also reload the tree.
    refresh->setAutoDefault(false);
    toolsLayout->addWidget(refresh, 2, 1);
    treeWidget = new QTreeWidget(this);
    treeWidget->setObjectName(QStringLiteral("FTPManagementTreeWidget"));
    treeWidget->setColumnCount(2);
    // The three labels raise the column count to three; the third column takes the state text from
    // SetStateOf.
    treeWidget->setHeaderLabels({tr("Name"), tr("Modified"), tr("Description")});
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(tools, 1, 1);
    layout->addWidget(treeWidget, 2, 1);

    connect(clientIdLineEdit, &QLineEdit::returnPressed, this, &FTPManagementDialog::OnFilterLineEditsReturnPressed);
    connect(barcodeLineEdit, &QLineEdit::returnPressed, this, &FTPManagementDialog::OnFilterLineEditsReturnPressed);
    connect(refresh, &QPushButton::clicked, this, [this]() { StartDirectoryListing(QStringLiteral("/"), nullptr); });
    connect(treeWidget, &QTreeWidget::customContextMenuRequested, this,
            &FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested);
    connect(treeWidget, &QTreeWidget::itemExpanded, this, &FTPManagementDialog::OnFilesTreeWidgetItemExpanded);
    // A plain QWidget has no such signal, so it is looked up by name at run time and connected in
    // the string form; a window without it is simply not connected.
    if (mainWindow != nullptr && mainWindow->metaObject()->indexOfSignal("CloseClicked()") >= 0) {
        connect(mainWindow, SIGNAL(CloseClicked()), this, SLOT(OnMainWindowClosed()));
    }

    // Only posts the request: the tree stays empty until the answer is delivered by the event
    // loop.
    StartDirectoryListing(QStringLiteral("/"), nullptr);
}

FTPManagementDialog::~FTPManagementDialog()
{
    // Items taken out of the tree no longer belong to the widget, which frees just the items it
    // still holds.
    for (QTreeWidgetItem* item : detached) {
        delete item;
    }
}

// An order "45" under the client "123" gives "123/45", without a leading slash. A null item gives
// an empty string.
QString FTPManagementDialog::GetItemPath(const QTreeWidgetItem* item)
{
    QStringList parts;
    for (; item != nullptr; item = item->parent()) {
        parts.prepend(item->text(0));
    }
    return parts.join(QLatin1Char('/'));
}

// ---- Workers ------------------------------------------------------------------------

FTP::FtpHandler* FTPManagementDialog::StartWorker(Operation operation, const QString& localPath, bool withProgress)
{
    // Neither object gets a parent: Qt refuses to move an object with a parent to another thread.
    // Both are deleted through the connections below, so the caller must not delete the handler
    // and should use it just for the request that follows at once.
    auto* handler = new FTP::FtpHandler;
    auto* thread = new QThread;
    handler->moveToThread(thread);
    if (operation == Operation::Download || operation == Operation::BlockAndDownload) {
        // Written before the thread starts, so the handler can read the path later without a lock.
        handler->LocalPath() = localPath;
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &FTPManagementDialog::OnFileDownloaded);
    }
    // The tree is not edited directly after a folder is created or a file is blocked, unblocked or
    // deleted; it changes when the handler answers with a listing. A plain download leaves the
    // remote folder as it was and needs none.
    if (operation != Operation::Download) {
        connect(handler, &FTP::FtpHandler::directoryListing, this, &FTPManagementDialog::OnRefreshMainTreeWidgetItem);
    }
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Queued to the dialog's thread behind whatever the worker has already emitted to the dialog,
    // so a listing is handled while its own worker still counts as running.
    connect(thread, &QThread::finished, this, &FTPManagementDialog::OnWorkerEnded);
    // Success and failure must both end the thread. A handler that emitted neither signal would
    // hold the running count above zero and keep the detached items waiting.
    connect(handler, &FTP::FtpHandler::returnError, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnError, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::finished, handler, &QObject::deleteLater);
    if (withProgress) {
        auto* progress = new QProgressDialog(this, Qt::CustomizeWindowHint);
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setCancelButton(nullptr);
        progress->setFixedHeight(progress->height());
        progress->setFixedWidth(progress->width());
        progress->setLabelText(tr("Downloading model"));
        // Reaching the maximum must not hide or reset the dialog, because the operation ends with
        // finished or returnError, and those remove it.
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        // The progress dialog is the context object, so the lambda runs in the dialog's thread
        // although the handler emits from the worker's; widgets may be touched only there.
        connect(handler, &FTP::FtpHandler::setProgress, progress,
                [progress](qint64 value) { progress->setValue(int(value)); });
        connect(handler, &FTP::FtpHandler::setProgressRange, progress,
                [progress](qint64 first, qint64 last) { progress->setRange(int(first), int(last)); });
        connect(handler, &FTP::FtpHandler::finished, progress, &QProgressDialog::reset);
        connect(handler, &FTP::FtpHandler::finished, progress, &QObject::deleteLater);
        // A failed download closes its progress as well.
        connect(handler, &FTP::FtpHandler::returnError, progress, &QProgressDialog::reset);
        connect(handler, &FTP::FtpHandler::returnError, progress, &QObject::deleteLater);
        progress->show();
    }
    // Raised here and lowered in OnWorkerEnded, both in the dialog's thread, so a plain int is
    // enough. The request may follow the start: a call posted before the worker's event loop runs
    // waits in its queue.
    ++runningWorkers;
    thread->start(QThread::InheritPriority);
    return handler;
}

void FTPManagementDialog::Request(FTP::FtpHandler* handler, Operation operation, const QString& dir,
                                  const QString& fileName, QTreeWidgetItem* item)
{
    // Each request reaches its own handler only: a handler still running an earlier
    // operation never gets it as well.
    QMetaObject::Connection connection;
    // The handler lives in another thread, so an emit merely posts the call there and returns. In
    // each case the connection has to exist before the emit and be cut after it; a connection left
    // in place would hand this handler the next request of the same kind.
    switch (operation) {
    case Operation::List:
        connection = connect(this, &FTPManagementDialog::ListDirectory, handler, &FTP::FtpHandler::ListDirectory);
        emit ListDirectory(dir, item);
        break;
    case Operation::Create:
        connection =
            connect(this, &FTPManagementDialog::CreateDirectoryOnFTP, handler, &FTP::FtpHandler::CreateDirectoryOnFTP);
        emit CreateDirectoryOnFTP(dir, item, fileName);
        break;
    case Operation::Download:
        connection =
            connect(this, &FTPManagementDialog::DownloadSelectedFile, handler, &FTP::FtpHandler::DownloadSelectedFile);
        emit DownloadSelectedFile(dir, fileName);
        break;
    case Operation::Block:
        connection =
            connect(this, &FTPManagementDialog::BlockModelFile, handler, &FTP::FtpHandler::BlockSelectedModelFile);
        emit BlockModelFile(dir, fileName, item);
        break;
    case Operation::BlockAndDownload:
        connection = connect(this, &FTPManagementDialog::BlockAndDownloadSelectedModelFile, handler,
                             &FTP::FtpHandler::BlockAndDownloadSelectedModelFile);
        emit BlockAndDownloadSelectedModelFile(dir, fileName, item);
        break;
    case Operation::Unblock:
        connection =
            connect(this, &FTPManagementDialog::UnblockModelFile, handler, &FTP::FtpHandler::UnblockSelectedModelFile);
        emit UnblockModelFile(dir, fileName, item);
        break;
    case Operation::Delete:
        connection =
            connect(this, &FTPManagementDialog::DeleteSelectedfile, handler, &FTP::FtpHandler::DeleteSelectedFile);
        emit DeleteSelectedfile(dir, fileName, item);
        break;
    }
    // The queued call is already posted.
    disconnect(connection);
}

// Which worker refers to which item is not recorded, so nothing is freed until the last one ends.
// With two workers running, the first end lowers the count to 1 and keeps the items; the second
// lowers it to 0 and frees them.
void FTPManagementDialog::OnWorkerEnded()
{
    if (--runningWorkers > 0) {
        return;
    }
    runningWorkers = 0;
    for (QTreeWidgetItem* item : detached) {
        delete item;
    }
    detached.clear();
}

// Takes ownership of items already removed from the tree. Freeing them while a worker runs would
// let a new item be allocated at an old address, and IsInTree, which compares addresses, would
// then accept a late listing for the wrong item.
void FTPManagementDialog::Discard(QList<QTreeWidgetItem*> items)
{
    if (runningWorkers == 0) {
        qDeleteAll(items);
        return;
    }
    detached.insert(detached.end(), items.begin(), items.end());
}

void FTPManagementDialog::StartDirectoryListing(const QString& dir, QTreeWidgetItem* item)
{
    Request(StartWorker(Operation::List, QString(), false), Operation::List, dir, QString(), item);
}

// ---- Menu and its commands ------------------------------------------------------------

QTreeWidgetItem* FTPManagementDialog::ActionItem() const
{
    // sender() is set only while a slot runs in answer to a signal, so this must be called from
    // within a menu action's slot, directly or through a helper such as Download.
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr) {
        return nullptr;
    }
    QTreeWidgetItem* item = action->property("item").value<QTreeWidgetItem*>();
    // A listing may have rebuilt the tree while the menu was open, so the pointer is checked
    // before anyone reads through it.
    return IsInTree(item) ? item : nullptr;
}

void FTPManagementDialog::OnFileTreeWidgetCustomContextMenuRequested(QPoint pos)
{
    QTreeWidgetItem* item = treeWidget->itemAt(pos);
    auto* menu = new QMenu(this);
    const auto add = [this, menu, item](const QString& text, void (FTPManagementDialog::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setProperty("item", QVariant::fromValue(item));
        connect(action, &QAction::triggered, this, slot);
    };
    const int kind = item != nullptr ? item->data(0, kKindRole).toInt() : 0;
    // The directory role is tested before the kind, because folders below an order folder have no
    // kind and still need the folder menu.
    if (item != nullptr && item->data(0, kDirectoryRole).toBool()) {
        add(tr("Refresh"), &FTPManagementDialog::OnRefreshDirectory);
        menu->addSeparator();
        add(tr("Create directory"), &FTPManagementDialog::OnCreateDirectory);
    } else if (kind == ModelFile) {
        add(tr("Download"), &FTPManagementDialog::OnDownloadSelectedFile);
        add(tr("Block model file"), &FTPManagementDialog::OnBlockSelectedFile);
        add(tr("Block and download model file"), &FTPManagementDialog::OnBlockAndDownloadSelectedFile);
        menu->addSeparator();
        add(tr("Unblock selected model file"), &FTPManagementDialog::OnUnblockSelectedFile);
        menu->addSeparator();
        add(tr("Delete this file"), &FTPManagementDialog::OnDeleteSelectedFile);
    } else if (kind == SideFile) {
        delete menu;
        return;
    }
    // The slot of the chosen action runs before exec returns, so the action is still alive when
    // ActionItem reads its property. The menu must therefore be deleted after exec, not earlier.
    menu->exec(treeWidget->viewport()->mapToGlobal(pos));
    delete menu;
}

void FTPManagementDialog::OnRefreshDirectory()
{
    if (QTreeWidgetItem* item = ActionItem()) {
        StartDirectoryListing(GetItemPath(item), item);
    }
}

void FTPManagementDialog::OnCreateDirectory()
{
    QTreeWidgetItem* item = ActionItem();
    if (item == nullptr) {
        return;
    }
    QString name;
    // An empty name asks again; cancelling is the way out of the loop.
    while (name.isEmpty()) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Directory creation"), tr("Directory name: "), QLineEdit::Normal,
                                     QString(), &ok);
        if (!ok) {
            return;
        }
    }
    // The input dialog runs its own event loop, in which a listing can remove the item, so it is
    // checked again before its path is read.
    if (!IsInTree(item)) {
        return;
    }
    Request(StartWorker(Operation::Create, QString(), false), Operation::Create, GetItemPath(item), name, item);
}

QString FTPManagementDialog::AskTargetFile(const QString& fileName)
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save file as"),
                                                      Settings::GetInstance()->GetOpenPath() + QLatin1Char('/') +
                                                          fileName,
                                                      QString());
    if (path.isEmpty()) {
        return path;
    }
    // Either separator is accepted and the last one is kept: "C:/models/a.qzt" is cut at index 9
    // and leaves "C:/models/". Without a separator cut is -1 and the folder is empty.
    const int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    Settings::GetInstance()->SetWorkingDirectory(path.left(cut + 1));
    return path;
}

// Shared by both download commands. The request names the parent folder and the file separately
// and passes the parent as the item, since the folder's listing is what a block changes.
void FTPManagementDialog::Download(Operation operation)
{
    QTreeWidgetItem* item = ActionItem();
    if (item == nullptr) {
        return;
    }
    // Read before the save dialog opens, because the item may be gone once it closes.
    const QString fileName = item->text(0);
    const QString target = AskTargetFile(fileName);
    if (target.isEmpty() || !IsInTree(item)) {
        return;
    }
    QTreeWidgetItem* parent = item->parent();
    const bool model = item->data(0, kKindRole).toInt() == ModelFile;
    Request(StartWorker(operation, target, model), operation, GetItemPath(parent), fileName, parent);
}

void FTPManagementDialog::OnDownloadSelectedFile()
{
    Download(Operation::Download);
}

void FTPManagementDialog::OnBlockAndDownloadSelectedFile()
{
    Download(Operation::BlockAndDownload);
}

// No dialog opens between ActionItem and the request, so one check of the item is enough here. The
// kind of model file is set on child items alone, so the parent exists.
void FTPManagementDialog::ChangeModelFile(Operation operation)
{
    QTreeWidgetItem* item = ActionItem();
    if (item == nullptr) {
        return;
    }
    QTreeWidgetItem* parent = item->parent();
    Request(StartWorker(operation, QString(), false), operation, GetItemPath(parent), item->text(0), parent);
}

void FTPManagementDialog::OnBlockSelectedFile()
{
    ChangeModelFile(Operation::Block);
}

void FTPManagementDialog::OnUnblockSelectedFile()
{
    ChangeModelFile(Operation::Unblock);
}

void FTPManagementDialog::OnDeleteSelectedFile()
{
    ChangeModelFile(Operation::Delete);
}

// Runs for expansions by the user and by setExpanded alike, so collapsing and reopening a folder
// reloads it.
void FTPManagementDialog::OnFilesTreeWidgetItemExpanded(QTreeWidgetItem* item)
{
    StartDirectoryListing(GetItemPath(item), item);
}

void FTPManagementDialog::OnFileDownloaded(QString path)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("Open model"), tr("Do you want to open downloaded model?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        qDebug() << "Opening the downloaded model" << path;
        emit OpenModel(path);
    }
}

void FTPManagementDialog::OnMainWindowClosed()
{
    // Connected before reject(), which emits rejected at once. Closing the dialog in another way
    // does not go through here and does not delete it by this connection.
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
    reject();
}

// ---- Tree -----------------------------------------------------------------------------

bool FTPManagementDialog::IsInTree(const QTreeWidgetItem* item) const
{
    if (item == nullptr) {
        return false;
    }
    // Compared by address only: an item that left the tree is never read.
    std::vector<QTreeWidgetItem*> pending;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        pending.push_back(treeWidget->topLevelItem(i));
    }
    while (!pending.empty()) {
        QTreeWidgetItem* next = pending.back();
        pending.pop_back();
        if (next == item) {
            return true;
        }
        for (int i = 0; i < next->childCount(); ++i) {
            pending.push_back(next->child(i));
        }
    }
    return false;
}

// Adds to a new item and leaves it untouched when no part is found. The caller chooses whether
// column 0 is coloured; top-level files get the text alone.
void FTPManagementDialog::SetStateOf(QTreeWidgetItem* item, const QString& name, bool coloured)
{
    for (const StateMark& mark : kStates) {
        if (name.contains(QLatin1String(mark.part))) {
            item->setText(2, tr(mark.text));
            if (coloured) {
                Highlight(item, mark.colour);
            }
            return;
        }
    }
}

void FTPManagementDialog::FitNameColumn()
{
    treeWidget->resizeColumnToContents(0);
    // The name column gets at least a fifth of the view: 160 pixels of 800, even when the names
    // are shorter.
    const int least = int(0.2 * treeWidget->viewport()->width());
    if (treeWidget->columnWidth(0) < least) {
        treeWidget->setColumnWidth(0, least);
    }
}

// A null item means the root listing and rebuilds the whole tree; otherwise the children of that
// item are replaced. The filters are read now, not when the request was made, so text typed
// meanwhile counts.
void FTPManagementDialog::OnRefreshMainTreeWidgetItem(QTreeWidgetItem* item, QVector<QUrlInfo> dirInfo)
{
    const QString clientFilter = clientIdLineEdit->text();
    const QString barcodeFilter = barcodeLineEdit->text();
    const QIcon icon = FolderIcon();
    const QString format = QString::fromLatin1(kTimeFormat);

    if (item == nullptr) {
        QList<QTreeWidgetItem*> old;
        // Taken out one by one instead of cleared, because clearing would delete items that a
        // running worker may still refer to.
        while (treeWidget->topLevelItemCount() > 0) {
            old.append(treeWidget->takeTopLevelItem(0));
        }
        Discard(old);
        for (const QUrlInfo& entry : dirInfo) {
            if (!treeWidget->findItems(entry.name(), Qt::MatchExactly | Qt::MatchCaseSensitive, 0).isEmpty()) {
                continue;
            }
            auto* top = new QTreeWidgetItem({entry.name(), entry.lastModified().toString(format)});
            treeWidget->addTopLevelItem(top);
            if (entry.isDir()) {
                top->setIcon(0, icon);
                top->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                top->setData(0, kDirectoryRole, true);
                top->setData(0, kKindRole, int(ClientFolder));
            } else {
                top->setData(0, kDirectoryRole, false);
                SetStateOf(top, entry.name(), false);
            }
            // The whole name must be equal here, unlike the partial match when Return is pressed.
            // Expanding the client requests its folder, where the barcode filter is then applied
            // to the orders. The item is already in the tree, without which setExpanded has no
            // effect.
            if (entry.name() == clientFilter) {
                Highlight(top, kClientMatch);
                top->setExpanded(true);
            }
        }
        FitNameColumn();
        return;
    }

    // A listing for an item that a later rebuild took out of the tree.
    if (!IsInTree(item)) {
        return;
    }
    // The old children go first, so ChildNamed below finds just names repeated within this
    // listing, and the first of them is kept.
    Discard(item->takeChildren());
    const int listedKind = item->data(0, kKindRole).toInt();
    QTreeWidgetItem* newest = nullptr;
    QList<QTreeWidgetItem*> toExpand;
    for (const QUrlInfo& entry : dirInfo) {
        QTreeWidgetItem* child = ChildNamed(item, entry.name());
        if (child == nullptr) {
            child = new QTreeWidgetItem({entry.name(), entry.lastModified().toString(format)});
            if (entry.isDir()) {
                child->setIcon(0, icon);
                child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                child->setData(0, kDirectoryRole, true);
                // The kind follows from the parent: folders in a client folder are order folders,
                // while deeper ones stay without a kind.
                if (listedKind == ClientFolder) {
                    child->setData(0, kKindRole, int(OrderFolder));
                    const bool match = !barcodeFilter.isEmpty() && entry.name().contains(barcodeFilter) &&
                                       (clientFilter.isEmpty() || item->text(0).contains(clientFilter));
                    if (match) {
                        Highlight(child, kClientMatch);
                        toExpand.append(child);
                    }
                }
            } else {
                child->setData(0, kDirectoryRole, false);
                // The extension may stand anywhere in the name and ".qzt" is tested first, so
                // "a.qzt.xml" counts as a model file.
                if (entry.name().contains(QLatin1String(".qzt"))) {
                    child->setData(0, kKindRole, int(ModelFile));
                } else if (entry.name().contains(QLatin1String(".xml"))) {
                    child->setData(0, kKindRole, int(SideFile));
                }
                SetStateOf(child, entry.name(), true);
            }
            item->addChild(child);
        }
        if (listedKind == OrderFolder && entry.name().contains(QLatin1String(".qzt"))) {
            // Parsed to dates because the text starts with the day: compared as text, 31 January
            // would come after 1 February. On equal times the earlier entry of the listing stays.
            if (newest == nullptr || QDateTime::fromString(newest->text(1), format) <
                                         QDateTime::fromString(child->text(1), format)) {
                newest = child;
            }
        }
    }
    if (newest != nullptr) {
        newest->setBackground(1, QBrush(kNewestModel));
    }
    // Expanded once in the tree: the expansion starts their listings.
    for (QTreeWidgetItem* child : toExpand) {
        child->setExpanded(true);
    }
    FitNameColumn();
}

// Filters what is already loaded and asks the server only when an item is expanded or no client
// matches. Listings arrive through the event loop, so the tree does not change while these loops
// run.
void FTPManagementDialog::OnFilterLineEditsReturnPressed()
{
    // Two levels are cleared, clients and their direct children; files inside order folders keep
    // their state colours.
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = treeWidget->topLevelItem(i);
        Clear(top);
        for (int j = 0; j < top->childCount(); ++j) {
            Clear(top->child(j));
        }
    }
    const QString clientFilter = clientIdLineEdit->text();
    const QString barcodeFilter = barcodeLineEdit->text();
    const auto filterChildren = [&barcodeFilter](QTreeWidgetItem* top) {
        for (int j = 0; j < top->childCount(); ++j) {
            QTreeWidgetItem* child = top->child(j);
            if (Matches(child->text(0), barcodeFilter)) {
                Highlight(child, kOrderFilterMatch);
                child->setExpanded(true);
            } else {
                Clear(child);
            }
        }
    };
    // Without a client the barcode is sought under every client, but just among children already
    // loaded.
    if (clientFilter.isEmpty()) {
        if (barcodeFilter.isEmpty()) {
            return;
        }
        for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
            filterChildren(treeWidget->topLevelItem(i));
        }
        return;
    }
    if (treeWidget->topLevelItemCount() == 0) {
        StartDirectoryListing(QStringLiteral("/"), nullptr);
        return;
    }
    bool matched = false;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = treeWidget->topLevelItem(i);
        if (!Matches(top->text(0), clientFilter)) {
            Clear(top);
            continue;
        }
        matched = true;
        Highlight(top, kClientMatch);
        // A client already expanded starts no new listing, so its present children are filtered
        // below. One that was collapsed is listed again, and that rebuild applies the barcode
        // filter itself.
        top->setExpanded(true);
        // An empty barcode would match every child and expand them all.
        if (!barcodeFilter.isEmpty()) {
            filterChildren(top);
        }
    }
    // The client may have been added since the last listing, so the root is loaded again; the
    // rebuild then looks for the exact name.
    if (!matched) {
        StartDirectoryListing(QStringLiteral("/"), nullptr);
    }
}

} // namespace Components
} // namespace Vreo
