/*
 * Composes a MIME mail and takes it through an SMTP dialogue, one socket event at a time. sendMail
 * reads the attachments, lets BuildMessage compose the text with bare line feeds, converts it to
 * the form sent on the wire and starts the connection. From then on readyRead collects complete
 * replies, and HandleReply compares each code with the one replyState waits for, sends the next
 * command and moves the state on. Time-outs, socket errors and a lost connection end in Fail,
 * which ignores them once replyState is Closing, because the outcome is then settled.
 */
#include "network/emailutils.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSslSocket>
#include <QUuid>

namespace Vreo {
namespace Utils {

namespace {

// Without line breaks a value cannot end its header or command line early: "Hi\r\nBcc: x" becomes
// "HiBcc: x" and stays one subject.
QString HeaderValue(QString text)
{
    text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QChar(0));
    return text;
}

// 76 characters of Base64 carry 57 bytes. 100 bytes encode to 136 characters, so they give one
// line of 76 and one of 60, each ending in a line feed; empty data gives no line at all.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    for (int i = 0; i < encoded.size(); i += 76) {
        lines += encoded.mid(i, 76) + '\n';
    }
    return lines;
}

// Printable ASCII passes through unchanged. Other text is collected in chunks: 45 bytes become 60
// Base64 characters, which with the 12 of "=?UTF-8?B?" and "?=" make 72, within the 75 that RFC
// 2047 allows for one word.
QByteArray EncodedWord(const QString& text)
{
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() > 126 || c.unicode() < 32) {
            ascii = false;
        }
    }
    if (ascii) {
        return text.toLatin1();
    }
    // RFC 2047 words of at most 45 bytes of UTF-8 each, never splitting a character.
    QByteArray result;
    QByteArray chunk;
    const auto flush = [&]() {
        if (!chunk.isEmpty()) {
            if (!result.isEmpty()) {
                // The blank after the line feed makes this a continuation of the same header;
                // decoders drop white space between adjacent encoded words, so it does not show up
                // in the text.
                result += "\n ";
            }
            result += "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
    };
    for (int i = 0; i < text.size(); ++i) {
        QString character(text.at(i));
        // Both halves of a surrogate pair have to be converted together, since neither half has a
        // UTF-8 form of its own. The pair then counts as one character of four bytes.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            character += text.at(++i);
        }
        const QByteArray bytes = character.toUtf8();
        // Flushing before the append keeps the chunk within 45 bytes: with 44 bytes waiting, a
        // two-byte character starts the next word.
        if (chunk.size() + bytes.size() > 45) {
            flush();
        }
        chunk += bytes;
    }
    flush();
    return result;
}

QString DomainOf(const QString& address)
{
    const int at = address.lastIndexOf(QLatin1Char('@'));
    const QString domain = at < 0 ? QString() : address.mid(at + 1).trimmed();
    return domain.isEmpty() ? QStringLiteral("localhost") : domain;
}


} // namespace

EmailIUtils::EmailIUtils(const QString& user, const QString& pass, const QString& host, int port, int timeout)
    : timeout(timeout), user(user), pass(pass), host(host), port(port)
{
    socket = new QSslSocket(this);
    connect(socket, &QSslSocket::readyRead, this, &EmailIUtils::readyRead);
    connect(socket, &QSslSocket::connected, this, &EmailIUtils::connected);
    connect(socket, &QSslSocket::errorOccurred, this, &EmailIUtils::errorReceived);
    connect(socket, &QSslSocket::stateChanged, this, &EmailIUtils::stateChanged);
    connect(socket, &QSslSocket::disconnected, this, &EmailIUtils::disconnected);
    // Single shot, because Write starts the timer again with every command. The time-out therefore
    // limits the wait for one answer and not the whole dialogue.
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this]() {
        Fail(false, tr("The mail server did not answer in time"));
    });
}

EmailIUtils::~EmailIUtils()
{
    watchdog.stop();
    // The slots are detached before abort(), whose signals would otherwise call into an object
    // that is being destroyed. The socket itself is a child and is deleted by QObject.
    socket->disconnect(this);
    socket->abort();
}

// Lines end in a bare line feed here; sendMail turns them into CR LF. The fixed boundary cannot
// occur inside a part, because the bodies are Base64 and that alphabet has no "-".
QByteArray EmailIUtils::BuildMessage(const QString& from, const QString& to, const QString& subject,
                                     const QString& body, const QList<QPair<QString, QByteArray>>& attachments)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QByteArray text;
    text += "To: " + HeaderValue(to).toUtf8() + '\n';
    text += "From: " + HeaderValue(from).toUtf8() + '\n';
    text += "Subject: " + EncodedWord(HeaderValue(subject)) + '\n';
    // The C locale keeps day and month names English whatever the user's language, as mail headers
    // require. The constant "+0000" is right only because the time is taken in UTC.
    text += "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\n";
    text += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
            HeaderValue(DomainOf(from)).toUtf8() + ">\n";
    text += "MIME-Version: 1.0\n";
    text += "Content-Type: multipart/mixed; boundary=frontier\n\n";
    text += "--frontier\n";
    text += "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: base64\n\n";
    text += Base64Lines(body.toUtf8()) + '\n';
    for (const auto& attachment : attachments) {
        QString name = HeaderValue(attachment.first);
        // The name stands between quotation marks in the header, so one inside it would end the
        // name too early.
        name.remove(QLatin1Char('"'));
        text += "--frontier\n";
        text += "Content-Type: application/octet-stream\nContent-Disposition: attachment; filename=\"" +
                EncodedWord(name) + "\";\nContent-Transfer-Encoding: base64\n\n";
        text += Base64Lines(attachment.second);
    }
    text += "--frontier--\n";
    return text;
}

void EmailIUtils::sendMail(const QString& from, const QString& to, const QString& subject, const QString& body,
                           QStringList files)
{
    QList<QPair<QString, QByteArray>> attachments;
    if (files.isEmpty()) {
        qDebug() << "No attachments found";
    } else {
        qDebug() << "Files to be sent:" << files.size();
        for (const QString& path : files) {
            QFile file(path);
            // A file that no longer exists is left out and the mail goes on without it, whereas
            // one that exists but cannot be opened stops the sending before any connection is
            // made.
            if (!file.exists()) {
                continue;
            }
            if (!file.open(QIODevice::ReadOnly)) {
                failure = tr("Couldn't open the file %1").arg(QFileInfo(path).fileName());
                // Reported from the event loop, so that status() comes after sendMail has
                // returned, and a caller that connects to the signal after the call still receives
                // it.
                QTimer::singleShot(0, this, [this]() { Report(tr("Failed to send message")); });
                return;
            }
            attachments.append(qMakePair(QFileInfo(path).fileName(), file.readAll()));
        }
    }
    QByteArray text = BuildMessage(from, to, subject, body, attachments);
    // This has to come before the full stops are doubled, as that step looks for "\r\n.".
    text.replace("\n", "\r\n");
    // SMTP transparency: a line that begins with a full stop gets a second one.
    if (text.startsWith('.')) {
        text.prepend('.');
    }
    text.replace("\r\n.", "\r\n..");
    message = text;
    // Both addresses go into SMTP commands as well, where a line break would end the command and
    // start another one.
    this->from = HeaderValue(from);
    rcpt = HeaderValue(to);
    // State, buffers and timer are set before connecting, because the socket's handlers read
    // replyState as soon as signals arrive.
    replyState = WaitGreeting;
    response.clear();
    failure.clear();
    watchdog.start(timeout);
    socket->connectToHostEncrypted(host, quint16(port));
}

void EmailIUtils::Write(const QByteArray& line)
{
    socket->write(line);
    socket->flush();
    watchdog.start(timeout);
}

void EmailIUtils::Report(const QString& text)
{
    if (reported) {
        return;
    }
    // Set before the signal goes out, so a slot that leads back here cannot cause a second one.
    // Nothing sets it back, so one object reports on one mail.
    reported = true;
    emit status(text);
}

void EmailIUtils::CloseSocket()
{
    watchdog.stop();
    // Detached first, so that closing on purpose is not taken for a lost connection by
    // disconnected(). The connections are made in the constructor alone, so the object hears
    // nothing more from this socket.
    socket->disconnect(this);
    socket->close();
}

// The first reason wins; later calls return at the Closing check. After an unexpected reply the
// socket stays open here, and the Closing branch of HandleReply closes it when another reply
// comes.
void EmailIUtils::Fail(bool unexpectedReply, const QString& reason)
{
    if (replyState == Closing) {
        return;
    }
    failure = unexpectedReply ? QStringLiteral("Unexpected reply from SMTP server:\n\n") + response.trimmed() : reason;
    replyState = Closing;
    if (!unexpectedReply) {
        CloseSocket();
    }
    Report(tr("Failed to send message"));
}

void EmailIUtils::readyRead()
{
    qDebug() << "readyRead";
    // Data arrives in arbitrary pieces, so only whole lines are taken; the rest stays in the
    // socket until the next signal.
    while (socket->canReadLine()) {
        const QString line = QString::fromUtf8(socket->readLine());
        response += line;
        // In "250-SIZE" the fourth character is a dash and more lines follow; "250 OK" has a blank
        // there and completes the reply.
        if (line.size() >= 4 && line.at(3) != QLatin1Char(' ')) {
            continue; // a line of a multi-line reply
        }
        const QString code = line.left(3);
        qDebug() << "Server response code:" << code;
        qDebug() << "Server response: " << response;
        HandleReply(code);
        if (replyState == Closing && socket->state() == QAbstractSocket::UnconnectedState) {
            return;
        }
        // Cleared only after HandleReply, because Fail quotes the whole reply, with all its lines,
        // from this buffer.
        response.clear();
    }
}

// Each case sends the next command only on the one code it expects and returns. Any other code
// breaks out of the switch to the Fail at the end, so even a 251 for the recipient counts as a
// failure.
void EmailIUtils::HandleReply(const QString& code)
{
    switch (replyState) {
    case WaitGreeting:
        if (code == QLatin1String("220")) {
            Write("EHLO localhost\r\n");
            replyState = WaitHelloReply;
            return;
        }
        break;
    case WaitHelloReply:
        if (code == QLatin1String("250")) {
            // Checked before the account's name and password are sent in the later steps, as
            // Base64 does not hide them.
            if (!socket->isEncrypted()) {
                Fail(false, socket->errorString());
                return;
            }
            Write("EHLO localhost\r\n");
            replyState = WaitSecureHelloReply;
            return;
        }
        break;
    case WaitSecureHelloReply:
        if (code == QLatin1String("250")) {
            qDebug() << "Auth";
            Write("AUTH LOGIN\r\n");
            replyState = WaitUserPrompt;
            return;
        }
        break;
    case WaitUserPrompt:
        if (code == QLatin1String("334")) {
            qDebug() << "Username";
            Write(user.toUtf8().toBase64() + "\r\n");
            replyState = WaitPasswordPrompt;
            return;
        }
        break;
    case WaitPasswordPrompt:
        if (code == QLatin1String("334")) {
            qDebug() << "Pass";
            Write(pass.toUtf8().toBase64() + "\r\n");
            replyState = WaitAuthAccepted;
            return;
        }
        break;
    case WaitAuthAccepted:
        if (code == QLatin1String("235")) {
            qDebug() << "MAIL FROM:<" << from << ">";
            Write("MAIL FROM:<" + from.toUtf8() + ">\r\n");
            replyState = WaitSenderAccepted;
            return;
        }
        break;
    case WaitSenderAccepted:
        if (code == QLatin1String("250")) {
            Write("RCPT TO:<" + rcpt.toUtf8() + ">\r\n");
            replyState = WaitRecipientAccepted;
            return;
        }
        break;
    case WaitRecipientAccepted:
        if (code == QLatin1String("250")) {
            Write("DATA\r\n");
            replyState = WaitDataPrompt;
            return;
        }
        break;
    case WaitDataPrompt:
        if (code == QLatin1String("354")) {
            // A line holding a single full stop ends the message. The doubling in sendMail keeps
            // any line of the content from looking like it.
            Write(message + "\r\n.\r\n");
            replyState = WaitMessageAccepted;
            return;
        }
        break;
    case WaitMessageAccepted:
        if (code == QLatin1String("250")) {
            Write("QUIT\r\n");
            // The mail counts as sent once the server has accepted it, so Closing is set before
            // the report and a connection dropped after QUIT is no longer an error.
            replyState = Closing;
            Report(QStringLiteral("Message sent"));
            return;
        }
        break;
    case Closing:
        CloseSocket();
        return;
    default:
        break;
    }
    Fail(true, QString());
}

void EmailIUtils::stateChanged(QAbstractSocket::SocketState socketState)
{
    qDebug() << "stateChanged " << socketState;
}

void EmailIUtils::errorReceived(QAbstractSocket::SocketError socketError)
{
    qDebug() << "error " << socketError;
    // Servers may hang up after QUIT, which the socket also signals as an error; by then the
    // result has been reported.
    if (replyState != Closing) {
        Fail(false, socket->errorString());
    }
}

void EmailIUtils::disconnected()
{
    qDebug() << "disconneted";
    if (replyState != Closing) {
        Fail(false, tr("The mail server closed the connection"));
    }
}

// Comes with the TCP connection, before the TLS handshake is over. The dialogue starts in
// readyRead with the server's greeting.
void EmailIUtils::connected()
{
    qDebug() << "Connected ";
}

} // namespace Utils
} // namespace Vreo
