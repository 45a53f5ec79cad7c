#pragma once

#include <QtNetwork/QAbstractSocket>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSslSocket;

namespace Vreo {
namespace Utils {

// Sends one mail, optionally with attachments, through an SMTP server with TLS from the
// first byte (the platform's certificate checks) and AUTH LOGIN. The dialogue runs
// from the event loop; the connection is made without blocking. status() comes exactly
// once: "Message sent", or "Failed to send message" on an unexpected reply, a refused
// or lost connection, a TLS failure or no answer within the time-out (the reason in
// FailureReason(); the sender shows no window of its own). The message is
// UTF-8 (charset, Base64 body, RFC 2047 subject) with Date and Message-ID; CR, LF and
// NUL are stripped from header values. Neither the account's name nor its password is
// written to the debug output.
class EmailIUtils : public QObject
{
    Q_OBJECT

public:
    EmailIUtils(const QString& user, const QString& pass, const QString& host, int port = 465, int timeout = 30000);
    ~EmailIUtils() override;

    void sendMail(const QString& from, const QString& to, const QString& subject, const QString& body,
                  QStringList files = QStringList());

    // The message as written after DATA, before the SMTP transparency step.
    static QByteArray BuildMessage(const QString& from, const QString& to, const QString& subject,
                                   const QString& body, const QList<QPair<QString, QByteArray>>& attachments);

    // Why the last mail failed (the server's unexpected reply, the TLS or socket
    // error, the time-out), for the one message the user sees; empty after success.
    const QString& FailureReason() const { return failure; }

signals:
    void status(const QString& text);

private slots:
    void stateChanged(QAbstractSocket::SocketState socketState);
    void errorReceived(QAbstractSocket::SocketError socketError);
    void disconnected();
    void connected();
    void readyRead();

private:
    enum ReplyState
    {
        WaitHelloReply = 1,
        WaitSecureHelloReply = 2,
        WaitUserPrompt = 3,
        WaitPasswordPrompt = 4,
        WaitSenderAccepted = 5,
        WaitAuthAccepted = 6,
        WaitRecipientAccepted = 7,
        WaitGreeting = 8,
        WaitDataPrompt = 9,
        WaitMessageAccepted = 10,
        Closing = 11,
    };

    void Write(const QByteArray& line);
    void HandleReply(const QString& code);
    // The reason is kept for FailureReason(); an unexpected reply is its own reason.
    void Fail(bool unexpectedReply, const QString& reason);
    void Report(const QString& text);
    void CloseSocket();

    int replyState = WaitGreeting;
    int timeout = 30000;
    QByteArray message;
    QSslSocket* socket = nullptr;
    QString from;
    QString rcpt;
    QString response;
    QString failure;
    QString user;
    QString pass;
    QString host;
    int port = 465;
    QTimer watchdog;
    bool reported = false;
};

} // namespace Utils
} // namespace Vreo
