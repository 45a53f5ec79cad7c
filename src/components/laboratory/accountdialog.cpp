/*
 * Switches a stacked widget between a log-in form and an account page, each built when first
 * needed, with its pointers set to null on removal so that late replies can be ignored. Requests
 * for orders go to the API client and return as signals that fill the order table or open a
 * downloaded file. Aligner models take another path: each listing, download or acceptance gets its
 * own FtpHandler on its own thread, started by RunOnThread after the result slots are connected.
 * Rows of both tables carry their data in column 0 under Qt::UserRole, where the download and
 * accept slots read it.
 */
#include "components/laboratory/accountdialog.h"

#include "applicationsettings/settings.h"
#include "network/api.h"
#include "utils/fileutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>

namespace Vreo {
namespace Components {

namespace {

using ApplicationSettings::Settings;

// Adds two spaces on each side, so "All" becomes seven characters long. No code compares the
// padded texts; the status filter works by index.
QString Padded(const QString& text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

QPixmap Square(int side, const QColor& color)
{
    // A field 30 pixels high gives a side of 15. A height of 0 or 1 gives 0, which is raised to 1
    // because a pixmap without area is null and would show nothing.
    QPixmap pixmap(qMax(side, 1), qMax(side, 1));
    pixmap.fill(color);
    return pixmap;
}

// The line has no parent yet; the layout it is added to passes it to the widget of that layout,
// which then owns it.
QFrame* VerticalLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Server texts are shown as they stand, never as rich text.
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // exec() holds the caller in a nested event loop: the code after a ShowBox call runs once the
    // box is closed, while signals from the client and the workers can still be delivered in
    // between.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Builds the window used by both kinds of download. It has no cancel button and blocks the whole
// application, so the download's own signals have to end it. With auto-close off, reset() does not
// hide the window; it is the deleteLater() of the caller that takes it away.
QProgressDialog* NewProgressWindow(QWidget* parent)
{
    auto* progress = new QProgressDialog(parent, Qt::CustomizeWindowHint);
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setCancelButton(nullptr);
    progress->setFixedHeight(progress->height());
    progress->setFixedWidth(progress->width());
    progress->setLabelText(QObject::tr("Downloading model"));
    // With these two left on, reaching the maximum would reset and hide the window before the
    // finishing signal arrives.
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    return progress;
}

} // namespace

AccountDialog::AccountDialog(QWidget* parent, bool loginOnly) : QDialog(parent), loginOnly(loginOnly)
{
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("User Account"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    client = new Utils::APIUtils;
    // The signals are connected before a page is shown, because building a page already sends
    // requests: the log-in form checks the service and the account page asks for the model list.
    connect(client, &Utils::APIUtils::LogInSuccess, this, &AccountDialog::OnLoginSuccess);
    connect(client, &Utils::APIUtils::LogInFailure, this, &AccountDialog::OnLoginFailure);
    connect(client, &Utils::APIUtils::ModelListAvaiable, this, &AccountDialog::OnModelListAvaiable);
    connect(client, &Utils::APIUtils::ModelFileAvaiable, this, &AccountDialog::OnModelFileAvailable);
    connect(client, &Utils::APIUtils::ServiceAvailable, this, &AccountDialog::OnServiceAvailable);
    connect(client, &Utils::APIUtils::ServiceUnavailable, this, &AccountDialog::OnServiceUnavailable);
    connect(client, &Utils::APIUtils::UserInfoAvailable, this, &AccountDialog::OnUserInfoAvailable);
    connect(client, &Utils::APIUtils::UserInfoUnavailable, this, &AccountDialog::OnUserInfoUnavailable);
    connect(client, &Utils::APIUtils::ServerError, this,
            [this](QString message) { ShowBox(this, QMessageBox::Critical, tr("Server"), message); });
    auto* layout = new QGridLayout(this);
    pages = new QStackedWidget(this);
    layout->addWidget(pages);
    Settings* settings = Settings::GetInstance();
    // A stored token is enough to open the account page, even when the flag is not set.
    if (settings->LaboratoryLoggedIn || !settings->LaboratoryToken.isEmpty()) {
        ShowAccountPage();
    } else {
        ShowLoginPage();
    }
}

AccountDialog::~AccountDialog()
{
    // The client was created without a parent, so it is deleted by hand. Its connections go with
    // it, before the base class destroys the widgets that its replies would write to.
    delete client;
}

void AccountDialog::resizeEvent(QResizeEvent* event)
{
    if (parentWidget() != nullptr) {
        const QPoint centre = parentWidget()->rect().center() - rect().center();
        move(centre);
    }
    QDialog::resizeEvent(event);
}

// Shows the existing form again or builds it. OnLoginSuccess deletes the form, so after a log-out
// it is built anew, with a fresh service check and the remembered login name.
void AccountDialog::ShowLoginPage()
{
    if (loginPage != nullptr) {
        pages->setCurrentWidget(loginPage);
        adjustSize();
        return;
    }
    loginPage = new QWidget(pages);
    auto* grid = new QGridLayout(loginPage);
    loginField = new QLineEdit(loginPage);
    loginField->setPlaceholderText(tr("Login"));
    passwordField = new QLineEdit(loginPage);
    passwordField->setPlaceholderText(tr("Password"));
    passwordField->setEchoMode(QLineEdit::Password);
    rememberBox = new QCheckBox(loginPage);
    // Text and square start out as "unavailable" and red; OnServiceAvailable changes both when the
    // check succeeds.
    statusText = new QLabel(tr("Server unavailable"), loginPage);
    statusSquare = new QLabel(loginPage);
    statusSquare->setPixmap(Square(passwordField->height() / 2, Qt::red));
    auto* loginButton = new QPushButton(tr("Log in"), loginPage);
    loginButton->setObjectName(QStringLiteral("loginButton"));
    connect(loginButton, &QPushButton::clicked, this, &AccountDialog::OnLoginButtonClicked);
    grid->addWidget(loginField, 1, 1, 1, 2);
    grid->addWidget(passwordField, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Remember me"), loginPage), 3, 1);
    grid->addWidget(rememberBox, 3, 2);
    grid->addWidget(statusText, 4, 1);
    grid->addWidget(statusSquare, 4, 2);
    grid->addWidget(loginButton, 5, 1, 1, 2);
    pages->addWidget(loginPage);
    Settings* settings = Settings::GetInstance();
    // Only the login name is restored. The password has to be typed, so the focus goes to its
    // field.
    if (settings->HalvikAPI.RememberLogin) {
        rememberBox->setChecked(true);
        loginField->setText(settings->HalvikAPI.Login);
        passwordField->setFocus();
    }
    // Sent once the labels exist, since the handlers of the answer write to them.
    client->CheckService();
    pages->setCurrentWidget(loginPage);
    adjustSize();
}

// Builds the page once per log-in; until OnLogOutButtonClicked drops it, later calls only bring it
// to the front. The order list is requested from here, while the aligner table waits for the user
// information, whose handler starts the FTP listing.
void AccountDialog::ShowAccountPage()
{
    if (accountPage != nullptr) {
        pages->setCurrentWidget(accountPage);
        adjustSize();
        return;
    }
    accountPage = new QWidget(pages);
    auto* grid = new QGridLayout(accountPage);
    tabs = new QTabWidget(accountPage);
    grid->addWidget(tabs, 1, 1);
    auto* bottom = new QGridLayout;
    bottom->addItem(new QSpacerItem(1, 1, QSizePolicy::Maximum, QSizePolicy::Minimum), 1, 1, 1, 2);
    auto* close = new QPushButton(tr("Close"), accountPage);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close, 1, 3, Qt::AlignRight);
    grid->addLayout(bottom, 2, 1);

    modelsPage = new QWidget;
    modelsPage->setMinimumSize(600, 600);
    tabs->addTab(modelsPage, Padded(tr("3D Models")));
    auto* modelsGrid = new QGridLayout(modelsPage);
    auto* tools = new QGroupBox(modelsPage);
    auto* row = new QHBoxLayout(tools);
    row->addWidget(new QLabel(tr("Show"), tools));
    statusFilter = new QComboBox(tools);
    // The order of the entries is part of the filter: indexes 0, 1 and 2 stand for status 1, 2 and
    // 3, and the last entry shows all rows. A new status belongs before "All", and the index 3
    // used in OnModelListAvaiable has to move with it.
    for (const QString& entry : {tr("Ordered"), tr("Realized"), tr("Archived"), tr("All")}) {
        statusFilter->addItem(Padded(entry));
    }
    // Connected after the entries are added: the first addItem moves the current index from -1 to
    // 0 and would otherwise run the filter before the order table exists. The signal is overloaded
    // in Qt 5, so the int form is named.
    connect(statusFilter, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AccountDialog::OnStatusSortComboBoxIndexChanged);
    row->addWidget(statusFilter);
    row->addWidget(VerticalLine());
    auto* download = new QPushButton(tr("Download"), tools);
    download->setObjectName(QStringLiteral("downloadOrderButton"));
    connect(download, &QPushButton::clicked, this, &AccountDialog::OnDownloadSelectedOrderButtonClicked);
    row->addWidget(download);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* refresh = new QPushButton(tr("Refresh"), tools);
    // The click goes straight to the client; the new list comes back through OnModelListAvaiable
    // like the first one.
    connect(refresh, &QPushButton::clicked, client, &Utils::APIUtils::RequestModelList);
    row->addWidget(refresh);
    row->addWidget(VerticalLine());
    auto* logOut = new QPushButton(tr("Log out"), tools);
    logOut->setObjectName(QStringLiteral("logOutButton"));
    connect(logOut, &QPushButton::clicked, this, &AccountDialog::OnLogOutButtonClicked);
    row->addWidget(logOut);
    modelsGrid->addWidget(tools, 1, 1, 1, 10);
    orderTable = new QTableWidget(modelsPage);
    orderTable->setObjectName(QStringLiteral("modelTableWidget"));
    connect(orderTable, &QTableWidget::itemDoubleClicked, this, &AccountDialog::OnOrderListItemDoubleClicked);
    orderTable->verticalHeader()->hide();
    orderTable->setSortingEnabled(true);
    // OnDownloadSelectedOrderButtonClicked takes five selected items as one full row, so its
    // number and this column count must change together.
    orderTable->setColumnCount(5);
    orderTable->setHorizontalHeaderLabels({Padded(tr("Order ID")), Padded(tr("Patient's name")),
                                           Padded(tr("Patient's number")), Padded(tr("Status")),
                                           Padded(tr("Created at"))});
    orderTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    orderTable->setShowGrid(false);
    orderTable->horizontalHeader()->setStretchLastSection(true);
    orderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    orderTable->setSelectionMode(QAbstractItemView::SingleSelection);
    modelsGrid->addWidget(orderTable, 2, 1, 10, 10);
    // Asked for after the filter and the table exist, because OnModelListAvaiable uses both.
    client->RequestModelList();

    alignersPage = new QWidget;
    tabs->addTab(alignersPage, Padded(tr("Aligners")));
    if (client->GetUserInfo().isEmpty()) {
        client->RequestUserInfo();
    }
    // Tab 1 stays disabled until SetAlignerTabEnabled finds a user id other than 0 or a listing
    // brings models.
    tabs->setTabEnabled(1, false);
    auto* alignersGrid = new QGridLayout(alignersPage);
    auto* alignerTools = new QGroupBox(alignersPage);
    auto* toolsGrid = new QGridLayout(alignerTools);
    auto* alignerDownload = new QPushButton(tr("Download"), alignerTools);
    alignerDownload->setObjectName(QStringLiteral("downloadAlignerButton"));
    connect(alignerDownload, &QPushButton::clicked, this,
            &AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked);
    toolsGrid->addWidget(alignerDownload, 1, 1);
    auto* accept = new QPushButton(tr("Accept"), alignerTools);
    accept->setObjectName(QStringLiteral("acceptAlignerButton"));
    connect(accept, &QPushButton::clicked, this, &AccountDialog::OnAcceptSelectedAlignerModelPushButtonClicked);
    toolsGrid->addWidget(accept, 1, 2);
    toolsGrid->addWidget(VerticalLine(), 1, 3);
    auto* alignerRefresh = new QPushButton(tr("Refresh"), alignerTools);
    // Runs the same slot as newly arrived user information. It works with the information the
    // client already holds, so only the FTP listing is fetched again.
    connect(alignerRefresh, &QPushButton::clicked, this, &AccountDialog::OnUserInfoAvailable);
    toolsGrid->addWidget(alignerRefresh, 1, 4);
    alignersGrid->addWidget(alignerTools, 1, 1);
    alignerTable = new QTableWidget(alignersPage);
    alignerTable->setObjectName(QStringLiteral("apiAlignerModelTableWidget"));
    connect(alignerTable, &QTableWidget::itemDoubleClicked, this, &AccountDialog::OnAlignerModelListItemDoubleClicked);
    alignerTable->verticalHeader()->hide();
    alignerTable->setSortingEnabled(true);
    alignerTable->setColumnCount(3);
    alignerTable->setHorizontalHeaderLabels(
        {Padded(tr("Patient's name")), Padded(tr("Model status")), Padded(tr("Last modified"))});
    alignerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    alignerTable->setShowGrid(false);
    alignerTable->horizontalHeader()->setStretchLastSection(true);
    alignerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    alignerTable->setSelectionMode(QAbstractItemView::SingleSelection);
    alignersGrid->addWidget(alignerTable, 2, 1);
    pages->addWidget(accountPage);
    pages->setCurrentWidget(accountPage);
    adjustSize();
}

void AccountDialog::OnLoginButtonClicked()
{
    // Stored before the request goes out, because OnLoginSuccess reads this setting, not the check
    // box, to decide whether to keep the login name.
    Settings::GetInstance()->HalvikAPI.RememberLogin = rememberBox->isChecked();
    client->Login(loginField->text(), passwordField->text());
}

void AccountDialog::OnLoginFailure(QString message)
{
    ShowBox(this, QMessageBox::Critical, tr("Log in failed!"), message);
}

void AccountDialog::OnLoginSuccess()
{
    ShowBox(this, QMessageBox::Information, tr("Log in successful!"), tr("You are now logged in."));
    Settings* settings = Settings::GetInstance();
    // The name has to be read before the form is deleted below. The password is not written to the
    // settings here.
    if (settings->HalvikAPI.RememberLogin && loginField != nullptr) {
        settings->HalvikAPI.Login = loginField->text();
    }
    if (loginPage != nullptr) {
        pages->removeWidget(loginPage);
        // The fields and labels are children of the form and die with it, so their pointers are
        // cleared too; the service handlers test loginPage before they touch a label.
        delete loginPage;
        loginPage = nullptr;
        loginField = nullptr;
        passwordField = nullptr;
        rememberBox = nullptr;
        statusSquare = nullptr;
        statusText = nullptr;
    }
    // Sent before the early return because log-in-only mode depends on it: the answer reaches
    // OnUserInfoAvailable, which then closes the dialog.
    client->RequestUserInfo();
    if (loginOnly) {
        return;
    }
    ShowAccountPage();
}

void AccountDialog::OnServiceAvailable()
{
    // The answer to a service check can come after a log-in has removed the form; there is nothing
    // to update then.
    if (loginPage == nullptr) {
        return;
    }
    statusText->setText(tr("Server available"));
    statusSquare->setPixmap(Square(passwordField->height() / 2, Qt::green));
}

void AccountDialog::OnServiceUnavailable()
{
    // Without the form the message box is left out as well, so a late answer does not disturb the
    // account page.
    if (loginPage == nullptr) {
        return;
    }
    statusText->setText(tr("Server unavailable"));
    ShowBox(this, QMessageBox::Critical, tr("Server"), tr("Server is unavailable"));
}

void AccountDialog::OnLogOutButtonClicked()
{
    Settings* settings = Settings::GetInstance();
    // Both have to go, since the constructor takes either the flag or the token as being logged
    // in.
    settings->LaboratoryLoggedIn = false;
    settings->LaboratoryToken.clear();
    if (accountPage != nullptr) {
        pages->removeWidget(accountPage);
        // This slot runs inside the click signal of a button on this very page. Deleting the page
        // at once would destroy the sender in the middle of its signal, so deletion waits for the
        // event loop.
        accountPage->deleteLater();
        // The pointers are cleared now although the widgets live a little longer: late replies
        // find modelsPage, accountPage or tabs null and return.
        accountPage = nullptr;
        tabs = nullptr;
        modelsPage = nullptr;
        statusFilter = nullptr;
        orderTable = nullptr;
        alignersPage = nullptr;
        alignerTable = nullptr;
    }
    ShowLoginPage();
}

void AccountDialog::OnModelListAvaiable()
{
    if (modelsPage == nullptr) {
        return;
    }
    // With sorting on, setting a cell of the sorted column can move the row at once, and the cells
    // set after it would land in the row of another order. Sorting comes back when all rows are
    // complete.
    orderTable->setSortingEnabled(false);
    orderTable->setRowCount(0);
    const QJsonArray models = client->GetModelList();
    for (const QJsonValue& value : models) {
        const QJsonObject entry = value.toObject();
        // A missing key gives an empty object, an empty string or 0, not an error. An entry
        // without a model still gets its row, with status 0 and no status name, and is shown only
        // under "All".
        const QJsonObject order = entry.value(QStringLiteral("order")).toObject();
        const QJsonObject model = entry.value(QStringLiteral("model")).toObject();
        const int status = model.value(QStringLiteral("status")).toInt();
        const int row = orderTable->rowCount();
        orderTable->insertRow(row);
        auto* id = new QTableWidgetItem(QString::number(order.value(QStringLiteral("id")).toInt()));
        // Column 0 carries the hidden data: the barcode for the download request, then the file
        // name for the save dialog, then the status number for the filter. Stored on the item,
        // they follow the row when it is sorted.
        id->setData(Qt::UserRole, entry.value(QStringLiteral("barcode")).toString());
        id->setData(Qt::UserRole + 1, model.value(QStringLiteral("file_name")).toString());
        id->setData(Qt::UserRole + 2, status);
        orderTable->setItem(row, 0, id);
        orderTable->setItem(row, 1, new QTableWidgetItem(model.value(QStringLiteral("patient_name")).toString()));
        orderTable->setItem(row, 2, new QTableWidgetItem(entry.value(QStringLiteral("patient_number")).toString()));
        QString statusName;
        if (status == 1) {
            statusName = tr("Ordered");
        } else if (status == 2) {
            statusName = tr("Realized");
        } else if (status == 3) {
            statusName = tr("Archived");
        }
        orderTable->setItem(row, 3, new QTableWidgetItem(statusName));
        auto* created = new QTableWidgetItem;
        // Kept as a date and time instead of text, so that the column sorts by time whatever
        // format the view displays.
        created->setData(Qt::DisplayRole, QDateTime::fromString(order.value(QStringLiteral("created_at")).toString(),
                                                                Qt::ISODate));
        orderTable->setItem(row, 4, created);
    }
    orderTable->setSortingEnabled(true);
    statusFilter->setCurrentIndex(3);
    // setCurrentIndex signals only a change, so the filter is also run directly for the case that
    // "All" was already chosen.
    OnStatusSortComboBoxIndexChanged(3);
    orderTable->resizeColumnsToContents();
}

void AccountDialog::OnStatusSortComboBoxIndexChanged(int index)
{
    if (orderTable == nullptr) {
        return;
    }
    // With four entries, index 3 gives 4 == 4 and shows every row, whatever its status; index 1
    // shows just the rows with a stored status of 2.
    const bool all = index + 1 == statusFilter->count();
    for (int row = 0; row < orderTable->rowCount(); ++row) {
        const QTableWidgetItem* item = orderTable->item(row, 0);
        const bool shown = all || (item != nullptr && item->data(Qt::UserRole + 2).toInt() == index + 1);
        orderTable->setRowHidden(row, !shown);
    }
}

void AccountDialog::OnDownloadSelectedOrderButtonClicked()
{
    const QList<QTableWidgetItem*> selected = orderTable->selectedItems();
    // Single selection of whole rows gives no items or the five that OnModelListAvaiable put in
    // one row, so another count means that no order is chosen.
    if (selected.size() != 5) {
        ShowBox(this, QMessageBox::Information, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    DownloadOrderOfRow(selected.first()->row());
}

void AccountDialog::OnOrderListItemDoubleClicked(QTableWidgetItem* item)
{
    DownloadOrderOfRow(item->row());
}

// The button and the double click both end here. Whichever cell was hit, column 0 of the row
// supplies the suggested file name and the barcode that the client is asked for.
void AccountDialog::DownloadOrderOfRow(int row)
{
    const QTableWidgetItem* cell = orderTable->item(row, 0);
    if (cell == nullptr) {
        return;
    }
    QString name = QString::fromStdWString(Utils::FileUtils::GetFileName(cell->data(Qt::UserRole + 1).toString().toStdWString()));
    const QString extension = QString::fromStdWString(Utils::FileUtils::GetFileExtension(name.toStdWString()));
    if (!extension.isEmpty()) {
        name.remove(extension, Qt::CaseSensitive);
    }
    Settings* settings = Settings::GetInstance();
    const QString path = QFileDialog::getSaveFileName(this, tr("Save model as"), settings->GetOpenPath() + name,
                                                      tr("QZT Files") + QStringLiteral(" (*.qzt)"));
    qDebug() << "Save model as" << path;
    // An empty path means that the save dialog was cancelled; neither the settings nor the client
    // is touched then.
    if (path.isEmpty()) {
        return;
    }
    settings->SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(path.toStdWString())));
    client->DownloadModel(cell->data(Qt::UserRole).toString(), path);
    QProgressDialog* progress = NewProgressWindow(this);
    // A range of 0 to 0 turns the bar into a busy indicator, as no progress figures are connected
    // on this path.
    progress->setRange(0, 0);
    progress->setValue(0);
    progress->show();
    // The window is the context object of the connection, so the connection ends with it. A Finish
    // signal for a later download cannot reach a window that is already deleted.
    connect(client, &Utils::APIUtils::Finish, progress, [progress]() {
        progress->reset();
        progress->deleteLater();
    });
}

// Receives files from the API client and from the ordinary FTP download. The path is checked on
// disk first; OpenModel is emitted before the dialog closes, and after a failure the dialog stays
// open for another try.
void AccountDialog::OnModelFileAvailable(QString path)
{
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        emit OpenModel(path);
        close();
        return;
    }
    ShowBox(this, QMessageBox::Information, tr("Downlaod error"), tr("Model was not downloaded properly."));
}

// Connected only for downloads started with readOnly set, so the signal emitted here is what tells
// the receiver how to open the file.
void AccountDialog::OnModelFileReadyOnlyAvaiable(QString path)
{
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        emit OpenReadyOnlyModel(path);
        close();
        return;
    }
    ShowBox(this, QMessageBox::Information, tr("Downlaod error"), tr("Model was not downloaded properly."));
}

void AccountDialog::SetAlignerTabEnabled()
{
    // Going through QVariant accepts an id sent as a number or as a string of digits. A missing id
    // becomes 0, which stands for no user and disables the tab.
    const qint64 id = client->GetUserInfo().value(QStringLiteral("id")).toVariant().toLongLong();
    tabs->setTabEnabled(1, id != 0);
}

void AccountDialog::OnUserInfoAvailable()
{
    if (loginOnly) {
        // In log-in-only mode the stored user id decides the result: the caller gets "accepted"
        // only when there is one.
        if (Settings::GetInstance()->LaboratoryUserId.isEmpty()) {
            reject();
        } else {
            accept();
        }
        return;
    }
    if (accountPage == nullptr) {
        return;
    }
    SetAlignerTabEnabled();
    // The old rows go at once, because the new list comes later from a worker thread, or not at
    // all when the client holds no user information.
    alignerTable->setRowCount(0);
    RefreshAlignerModels();
}

void AccountDialog::OnUserInfoUnavailable()
{
    if (accountPage != nullptr && !loginOnly) {
        // Applies the same id test to whatever information the client holds now; without an id the
        // tab is disabled.
        SetAlignerTabEnabled();
    }
}

// The caller connects its result slots first, since the operation may begin as soon as the thread
// starts. The operation has to end in finished or returnError: these are the signals that stop the
// thread and delete the handler.
void AccountDialog::RunOnThread(FTP::FtpHandler* handler, void (FTP::FtpHandler::*operation)())
{
    auto* thread = new QThread;
    // An object with a parent cannot be moved to another thread, so handlers are created without
    // one. After the move, the started signal runs the operation in the new thread and not in the
    // window's.
    handler->moveToThread(thread);
    connect(thread, &QThread::started, handler, operation);
    // The thread object deletes itself only after its event loop has ended; deleting a QThread
    // that is still running aborts the program.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::returnError, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::returnError, handler, &QObject::deleteLater);
    connect(handler, &FTP::FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FTP::FtpHandler::finished, handler, &QObject::deleteLater);
    thread->start();
}

void AccountDialog::RefreshAlignerModels()
{
    const QJsonObject info = client->GetUserInfo();
    if (info.isEmpty()) {
        return;
    }
    // Without an id in the information this gives "0", and no thread is started. A real id such as
    // 42 becomes "42" and is passed to the handler.
    const QString id = QString::number(info.value(QStringLiteral("id")).toVariant().toLongLong());
    if (id.isEmpty() || id == QLatin1String("0")) {
        return;
    }
    auto* handler = new FTP::FtpHandler(id);
    connect(handler, &FTP::FtpHandler::modelListAvailable, this, &AccountDialog::OnAlignerModelsAvailable);
    RunOnThread(handler, &FTP::FtpHandler::ListFileInClientDirectory);
}

void AccountDialog::OnAlignerModelsAvailable(QVector<FTP::AlignerModelInfo> list)
{
    // The user may have logged out while the worker was listing; the tables are gone then and the
    // result is dropped.
    if (tabs == nullptr) {
        return;
    }
    alignerTable->setSortingEnabled(false);
    // Each result replaces the rows instead of adding to them, so two refreshes in quick
    // succession do not show a model twice.
    alignerTable->setRowCount(0);
    // The listing has the last word on the tab: even with a valid user id, an empty list disables
    // it.
    tabs->setTabEnabled(1, !list.isEmpty());
    const bool light = Settings::GetInstance()->Layout == 1;
    for (const FTP::AlignerModelInfo& record : list) {
        const int row = alignerTable->rowCount();
        alignerTable->insertRow(row);
        auto* name = new QTableWidgetItem(record.fullName);
        // The whole record travels with the name cell, so the download and accept slots need no
        // lookup in a separate list, which sorting would put out of step.
        name->setData(Qt::UserRole, QVariant::fromValue(record));
        alignerTable->setItem(row, 0, name);
        // QT_TR_NOOP only marks the texts for translation; tr() below translates them each time
        // the table is filled, so the static array can keep the source texts.
        static const char* const states[] = {QT_TR_NOOP("Waiting for examination"), QT_TR_NOOP("Under examination"),
                                             QT_TR_NOOP("Awaiting your verification"), QT_TR_NOOP("Ordered")};
        // The state is an index into the array, so a value outside 0 to 3 gets no item in this
        // column. The colouring loop below therefore tests each cell for null.
        if (record.state >= 0 && record.state <= 3) {
            alignerTable->setItem(row, 1, new QTableWidgetItem(tr(states[record.state])));
        }
        // The fields have a fixed width and run from year to second, so sorting the column as text
        // also sorts it by time.
        alignerTable->setItem(row, 2,
                              new QTableWidgetItem(record.modified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        QColor background;
        if (record.state == 1) {
            background = QColor(0, 0, 90);
        } else if (record.state == 2) {
            background = QColor(90, 90, 0);
        } else if (record.state == 3) {
            background = QColor(0, 90, 0);
        }
        // State 0 sets no colour and keeps the look of the table. The other three backgrounds are
        // dark, so layout 1 also gets white text to stay readable.
        if (background.isValid()) {
            for (int column = 0; column < 3; ++column) {
                if (QTableWidgetItem* cell = alignerTable->item(row, column)) {
                    cell->setBackground(background);
                    if (light) {
                        cell->setForeground(Qt::white);
                    }
                }
            }
        }
    }
    alignerTable->setSortingEnabled(true);
    alignerTable->resizeColumnsToContents();
    alignerTable->horizontalHeader()->setStretchLastSection(true);
}

void AccountDialog::OnDownloadSelectedAlignerModelPushButtonClicked()
{
    const QList<QTableWidgetItem*> selected = alignerTable->selectedItems();
    // A complete row has three items, one per column; an empty selection gives 0 and ends in the
    // message.
    if (selected.size() != 3) {
        ShowBox(this, QMessageBox::Information, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    const QTableWidgetItem* cell = alignerTable->item(selected.first()->row(), 0);
    DownloadAlignerRecord(cell->data(Qt::UserRole).value<FTP::AlignerModelInfo>());
}

void AccountDialog::OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item)
{
    const QTableWidgetItem* cell = alignerTable->item(item->row(), 0);
    DownloadAlignerRecord(cell->data(Qt::UserRole).value<FTP::AlignerModelInfo>());
}

void AccountDialog::DownloadAlignerRecord(const FTP::AlignerModelInfo& record)
{
    Settings* settings = Settings::GetInstance();
    // State 3 is "Ordered" in the table. Such a model is opened read only from one fixed path in
    // the temporary folder, so no save dialog appears; in the other states the user chooses where
    // to keep the file.
    if (record.state == 3) {
        ShowBox(this, QMessageBox::Question, tr("Ready only model"), tr("This model will be downloaded in read only mode."));
        StartAlignerModelDownload(record, QString::fromStdWString(Settings::GetTemporaryFolder()) + QStringLiteral("tmp"),
                                  true);
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("Save model as"),
                                                      settings->GetOpenPath() + record.originalFileName,
                                                      tr("QZT Files") + QStringLiteral(" (*.qzt)"));
    if (path.isEmpty()) {
        return;
    }
    settings->SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(path.toStdWString())));
    StartAlignerModelDownload(record, path, false);
}

void AccountDialog::StartAlignerModelDownload(const FTP::AlignerModelInfo& record, const QString& target,
                                              bool readOnly)
{
    QProgressDialog* progress = NewProgressWindow(this);
    auto* handler = new FTP::FtpHandler(Settings::GetInstance()->LaboratoryUserId);
    // Model and target are set while the handler still belongs to this thread; once RunOnThread
    // has started it, the worker may read them at any moment.
    handler->SelectedModel() = record;
    handler->LocalPath() = target;
    // The progress window is the context object here too. It lives in the window's thread, so
    // signals sent by the worker are queued and the bar is not touched from the worker thread.
    connect(handler, &FTP::FtpHandler::setProgress, progress, [progress](qint64 value) { progress->setValue(int(value)); });
    connect(handler, &FTP::FtpHandler::setProgressRange, progress,
            [progress](qint64 first, qint64 last) { progress->setRange(int(first), int(last)); });
    connect(handler, &FTP::FtpHandler::finished, progress, [progress]() {
        progress->reset();
        progress->deleteLater();
    });
    // A failed download closes its progress window and says why.
    connect(handler, &FTP::FtpHandler::returnError, progress, [this, progress](QString message) {
        progress->reset();
        progress->deleteLater();
        ShowBox(this, QMessageBox::Critical, tr("Downlaod error"), message);
    });
    // Exactly one of the two slots is connected, so a finished file is announced either for normal
    // or for read-only opening.
    if (readOnly) {
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileReadyOnlyAvaiable);
    } else {
        connect(handler, &FTP::FtpHandler::modelFileAvailable, this, &AccountDialog::OnModelFileAvailable);
    }
    RunOnThread(handler, &FTP::FtpHandler::DownloadAlignerModel);
}

void AccountDialog::OnAcceptSelectedAlignerModelPushButtonClicked()
{
    const QList<QTableWidgetItem*> selected = alignerTable->selectedItems();
    if (selected.size() != 3) {
        ShowBox(this, QMessageBox::Information, tr("Selection error"), tr("Please select model to accept"));
        return;
    }
    const FTP::AlignerModelInfo record =
        alignerTable->item(selected.first()->row(), 0)->data(Qt::UserRole).value<FTP::AlignerModelInfo>();
    // An ordered model is turned away before the question is asked, so a second order cannot be
    // started from its row.
    if (record.state == 3) {
        ShowBox(this, QMessageBox::Information, tr("Error"),
                tr("You can not accept alrady accepted orders. You need to upload this model again to start new order "
                   "process or contact Halvik in order to regulate this order"));
        return;
    }
    // Only an explicit Yes starts the order; No or closing the box leaves everything as it is.
    if (QMessageBox::question(this, tr("Order"),
                              tr("Accepting this model will result in starting order for aligners in Halvik. \nAre "
                                 "you sure you want to accept?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        StartAlignerModelAccept(record);
    }
}

void AccountDialog::StartAlignerModelAccept(const FTP::AlignerModelInfo& record)
{
    auto* handler = new FTP::FtpHandler(Settings::GetInstance()->LaboratoryUserId);
    handler->SelectedModel() = record;
    // Connected before the thread starts. The slot belongs to the dialog, so the signal is queued
    // from the worker to the window's thread, where the table may be changed.
    connect(handler, &FTP::FtpHandler::finished, this, &AccountDialog::OnAcceptedSelectedAlignerModel);
    RunOnThread(handler, &FTP::FtpHandler::AcceptThisOrder);
}

void AccountDialog::OnAcceptedSelectedAlignerModel()
{
    if (tabs == nullptr) {
        return;
    }
    // The new state is not written into the row. The table is emptied and listed again, so it
    // shows what the FTP folder reports after the acceptance.
    alignerTable->setRowCount(0);
    RefreshAlignerModels();
}

} // namespace Components
} // namespace Vreo
