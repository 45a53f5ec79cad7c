#pragma once

#include "platform/qtftp/qurlinfo.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QQueue>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>

class QIODevice;
class QSslSocket;

namespace Vreo {
namespace Platform {

// An FTP client in the manner of Qt's FTP add-on: every command is queued, returns its
// number at once and ends with commandFinished(number, error); an error clears the
// commands queued behind it. Explicit FTPS (AUTH TLS, PBSZ 0, PROT P) unless TLS is
// switched off; the server's certificate and host name are checked by the default TLS
// configuration, and each data connection resumes the control connection's session.
// Transfers are binary and passive only (EPSV, else PASV), always to the control
// connection's peer address. Arguments holding CR, LF or NUL are refused.
class QFtp : public QObject
{
    Q_OBJECT

public:
    enum TransferType
    {
        Binary,
        Ascii
    };
    enum Error
    {
        NoError,
        UnknownError,
        HostNotFound,
        ConnectionRefused,
        NotConnected,
        TimedOut,
        TlsFailed,
        Refused
    };
    enum Command
    {
        None,
        ConnectToHost,
        Login,
        Close,
        List,
        Cd,
        Get,
        Put,
        Remove,
        Mkdir,
        Rename
    };

    explicit QFtp(QObject* parent = nullptr);
    ~QFtp() override;

    // Before connectToHost: TLS (on by default) and the time limits in milliseconds for a
    // connection, a reply and an idle data connection (15, 30 and 60 seconds by default).
    void setTlsEnabled(bool on);
    void setTimeouts(int connectMs, int replyMs, int dataIdleMs);

    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user, const QString& password);
    int close();
    int list(const QString& dir = QString());
    int cd(const QString& dir);
    int get(const QString& file, QIODevice* dev, TransferType type = Binary);
    int put(QIODevice* dev, const QString& file, TransferType type = Binary);
    int remove(const QString& file);
    int mkdir(const QString& dir);
    int rename(const QString& oldName, const QString& newName);

    Command currentCommand() const;
    Error error() const;
    // The reason of the last failure: the server's reply, or what failed locally.
    QString errorString() const;

signals:
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);
    void listInfo(const Vreo::Platform::QUrlInfo& info);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    struct Request
    {
        int id = 0;
        Command command = None;
        QStringList args;
        QIODevice* device = nullptr;
    };

    int Enqueue(Command command, const QStringList& args, QIODevice* device = nullptr);
    void StartNext();
    void Begin();
    void Finish(bool failed);
    void Fail(Error code, const QString& text, bool dropConnection);
    void Send(const QByteArray& command);
    void Arm(int milliseconds);
    void OnControlReadyRead();
    void OnReply(int code, const QString& text, const QStringList& lines);
    void OnTransferReply(int code, const QString& text);
    void OpenData(quint16 dataPort);
    void OnDataConnected();
    void OnDataReadyRead();
    // Everything the data socket holds, to the listing or the target.
    void ReadData();
    // Starts the disk's writing of what a download put in a file so far.
    void StartWriteback();
    void OnDataDisconnected();
    void PumpUpload();
    void FinishUpload();
    void CheckTransferDone();
    void CloseData();
    void OnTimeout();

    QQueue<Request> queue;
    Request current;
    bool running = false;
    int nextId = 1;
    int step = 0;

    QSslSocket* control = nullptr;
    QSslSocket* data = nullptr;
    QString host;
    quint16 port = 21;
    bool tls = true;
    bool mlsd = false;
    QString user;
    QString password;

    QByteArray controlBuffer;
    int multilineCode = 0;
    QStringList replyLines;

    qint64 transferTotal = -1;
    qint64 transferDone = 0;
    bool dataReady = false;
    bool dataEof = false;
    bool preliminarySeen = false;
    bool transferReplyDone = false;
    bool uploadFinished = false;
    qint64 writebackFrom = -1;
    QByteArray listBuffer;

    QTimer watchdog;
    QElapsedTimer lastActivity;
    int armedFor = 0;
    int connectTimeout = 15000;
    int replyTimeout = 30000;
    int dataTimeout = 60000;

    Error errorCode = NoError;
    QString errorText;
    QString tlsErrors;
};

} // namespace Platform
} // namespace Vreo
