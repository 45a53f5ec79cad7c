#pragma once

#include "ftp/ftp_handler.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace Vreo {
namespace Utils {
class APIUtils;
}

namespace Components {

// The user's window onto the laboratory service: a log-in page, and an account page
// with the orders of the laboratory client API ("3D Models") and the aligner models of
// the user's FTP folder ("Aligners"). In log-in-only mode it ends as accepted once the
// log-in has succeeded and the user information has arrived.
class AccountDialog : public QDialog
{
    Q_OBJECT

public:
    AccountDialog(QWidget* parent, bool loginOnly);
    ~AccountDialog() override;

signals:
    void OpenModel(QString path);
    void OpenReadyOnlyModel(QString path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnServiceAvailable();
    void OnServiceUnavailable();
    void OnLoginButtonClicked();
    void OnLoginSuccess();
    void OnLoginFailure(QString message);
    void OnLogOutButtonClicked();
    void OnModelListAvaiable();
    void OnStatusSortComboBoxIndexChanged(int index);
    void OnDownloadSelectedOrderButtonClicked();
    void OnOrderListItemDoubleClicked(QTableWidgetItem* item);
    void OnModelFileAvailable(QString path);
    void OnModelFileReadyOnlyAvaiable(QString path);
    void OnUserInfoAvailable();
    void OnUserInfoUnavailable();
    void OnAlignerModelsAvailable(QVector<Vreo::FTP::AlignerModelInfo> list);
    void OnDownloadSelectedAlignerModelPushButtonClicked();
    void OnAlignerModelListItemDoubleClicked(QTableWidgetItem* item);
    void OnAcceptSelectedAlignerModelPushButtonClicked();
    void OnAcceptedSelectedAlignerModel();

private:
    void ShowLoginPage();
    void ShowAccountPage();
    void RefreshAlignerModels();
    void DownloadOrderOfRow(int row);
    void DownloadAlignerRecord(const FTP::AlignerModelInfo& record);
    void StartAlignerModelDownload(const FTP::AlignerModelInfo& record, const QString& target, bool readOnly);
    void StartAlignerModelAccept(const FTP::AlignerModelInfo& record);
    // Runs the operation on a new handler in a new thread; the handler ends both.
    void RunOnThread(FTP::FtpHandler* handler, void (FTP::FtpHandler::*operation)());
    void SetAlignerTabEnabled();

    bool loginOnly = false;
    Utils::APIUtils* client = nullptr;
    QStackedWidget* pages = nullptr;
    QWidget* loginPage = nullptr;
    QLineEdit* loginField = nullptr;
    QLineEdit* passwordField = nullptr;
    QCheckBox* rememberBox = nullptr;
    QLabel* statusSquare = nullptr;
    QLabel* statusText = nullptr;
    QTabWidget* tabs = nullptr;
    QWidget* accountPage = nullptr;
    QWidget* modelsPage = nullptr;
    QComboBox* statusFilter = nullptr;
    QTableWidget* orderTable = nullptr;
    QWidget* alignersPage = nullptr;
    QTableWidget* alignerTable = nullptr;
};

} // namespace Components
} // namespace Vreo
