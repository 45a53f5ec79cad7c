#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QSaveFile;

namespace Vreo {
namespace Utils {

// Client of the laboratory service's HTTPS JSON API. Every operation sends at most one
// request and returns at once; the answer arrives as a signal. The log-in (logged in,
// bearer token, user id) is kept in the settings object. The endpoint is the
// LabApiEndpoint of the laboratory services; only an https address is used.
// Neither the password nor the token is ever written to the debug output.
class APIUtils : public QObject
{
    Q_OBJECT

public:
    enum RequestKind
    {
        ProbeRequest = 0,
        LoginRequest = 1,
        ModelListRequest = 2,
        ModelDownloadRequest = 3,
        UserInfoRequest = 4,
    };

    APIUtils();
    ~APIUtils() override;

    // The service probe: a log-in with an empty e-mail address and password.
    void CheckService();
    void Login(const QString& email, const QString& password);
    // The three below send nothing while no one is logged in.
    void RequestModelList();
    void RequestUserInfo();
    // Writes the model into path through a save file: the file is replaced only by a
    // complete 2xx answer; else it is left as it was and ModelFileAvaiable gets "",
    // unless the answer was an error status, which ServerError tells instead.
    void DownloadModel(const QString& barcode, const QString& path);

    QJsonArray GetModelList() const;
    QJsonObject GetUserInfo() const;

    // Every request is aborted when no byte moved for this long (30 s by default).
    void SetTransferTimeout(int milliseconds);

signals:
    void LogInSuccess();
    void LogInFailure(QString message);
    void ModelListAvaiable();
    void ModelFileAvaiable(QString fileName);
    void ServiceAvailable();
    void ServiceUnavailable();
    void UserInfoAvailable();
    void UserInfoUnavailable();
    void SetProgress(qint64 value);
    void SetProgressRange(qint64 first, qint64 last);
    void Finish();
    // An answer with an HTTP error status (400 and above): a text for the user, shown
    // as plain text. A 401 has also logged the user out.
    void ServerError(QString message);

private slots:
    void ReportedProgress(qint64 received, qint64 total);
    void ReplyFinished(QNetworkReply* reply);
    void ErrorReply(QNetworkReply::NetworkError code);
    void SslErrorReply(QList<QSslError> list);
    void ReplyReadyRead();

private:
    struct Pending
    {
        int kind = ProbeRequest;
        QSaveFile* file = nullptr; // downloads; owned
        QString path;
        bool writeFailed = false;
        qint64 writtenBack = 0; // bytes handed to the disk so far
    };

    QNetworkReply* Send(int kind, const QString& address, const QByteArray* postBody);
    void PostForm(int kind, const QString& email, const QString& password);
    void HandleAnswer(const Pending& pending, int status, const QByteArray& body, bool transferOk);
    void FailLater(const Pending& pending);
    // Flushes the download's file and starts writing what it holds to the disk.
    void StartWriteBack(Pending& entry);
    void LogOut();

    QMap<QString, QString> addresses;
    QHash<QNetworkReply*, Pending> pending;
    QNetworkAccessManager* manager = nullptr;
    bool progressRangeSent = false;
    bool progressBusy = false;
    // The value last sent and when: at most about 20 values a second reach the window.
    qint64 progressSent = -1;
    QElapsedTimer progressClock;
    QJsonArray modelList;
    QJsonObject userInfo;
    int transferTimeout = 30000;
};

} // namespace Utils
} // namespace Vreo
