/*
 * Runs queued FTP commands one after another over a control socket, driven by socket signals and a
 * timer. StartNext takes a request, Begin sends its first line, and OnReply moves `step` on with
 * the server's answers until Finish or Fail ends the command. Listings and transfers open a second
 * socket through OpenData and succeed once both the final control reply and the end of the data
 * have been seen, in either order. Both sockets share one watchdog. An event loop must run, and a
 * device given to get or put must stay alive and open until its command has finished.
 */
#include "platform/qtftp/qftp.h"

#include "platform/qtftp/ftplisting.h"

#include <QFileDevice>
#include <QIODevice>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace Vreo {
namespace Platform {

namespace {

constexpr qint64 kUploadChunk = 64 * 1024;
// PumpUpload tops up while less than this is pending, so the buffers can pass it by almost one
// chunk: with 500 KiB waiting, another 64 KiB is still added.
constexpr qint64 kUploadWindow = 512 * 1024;
// A download is taken from the socket in blocks of about this size: the TLS
// layer tells of every few kilobytes it decrypts.
constexpr qint64 kDownloadBlock = 256 * 1024;
// A download into a file hands each this many bytes to the disk while the rest
// arrives, so that a sync at its closing waits for the last piece only.
constexpr qint64 kWritebackStep = 8 * 1024 * 1024;

// Arguments are pasted into a command line that ends with CR LF, so a line break inside a name
// would start a second command on the server.
bool IsSafeArgument(const QString& text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) && !text.contains(QChar(0));
}

// 3xx counts as not positive: the steps that expect 331 or 350 test for those codes themselves.
bool Positive(int code)
{
    return code >= 200 && code < 300;
}

} // namespace

QFtp::QFtp(QObject* parent) : QObject(parent)
{
    // Needed for listInfo to be delivered through queued connections, for instance to a receiver
    // in another thread.
    qRegisterMetaType<Vreo::Platform::QUrlInfo>();
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, &QFtp::OnTimeout);
}

QFtp::~QFtp()
{
    watchdog.stop();
    CloseData();
    if (control != nullptr) {
        // The signals are cut before the abort, which would otherwise call back into an object
        // being destroyed. The socket itself is a child and goes with it.
        control->disconnect(this);
        control->abort();
    }
}

void QFtp::setTlsEnabled(bool on)
{
    // Read at the greeting and again for each data connection, so a change in mid-session would
    // make the two disagree.
    tls = on;
}

void QFtp::setTimeouts(int connectMs, int replyMs, int dataIdleMs)
{
    connectTimeout = connectMs;
    replyTimeout = replyMs;
    dataTimeout = dataIdleMs;
}

int QFtp::connectToHost(const QString& hostName, quint16 portNumber)
{
    // Requests carry strings only, so the port travels as text and Begin turns it back into a
    // number.
    return Enqueue(ConnectToHost, {hostName, QString::number(portNumber)});
}

int QFtp::login(const QString& userName, const QString& secret)
{
    return Enqueue(Login, {userName, secret});
}

int QFtp::close()
{
    return Enqueue(Close, {});
}

int QFtp::list(const QString& dir)
{
    // Without an argument the listing command is sent bare, which lists the server's current
    // folder.
    return Enqueue(List, dir.isEmpty() ? QStringList() : QStringList{dir});
}

int QFtp::cd(const QString& dir)
{
    return Enqueue(Cd, {dir});
}

int QFtp::get(const QString& file, QIODevice* dev, TransferType)
{
    return Enqueue(Get, {file}, dev);
}

int QFtp::put(QIODevice* dev, const QString& file, TransferType)
{
    return Enqueue(Put, {file}, dev);
}

int QFtp::remove(const QString& file)
{
    return Enqueue(Remove, {file});
}

int QFtp::mkdir(const QString& dir)
{
    return Enqueue(Mkdir, {dir});
}

int QFtp::rename(const QString& oldName, const QString& newName)
{
    return Enqueue(Rename, {oldName, newName});
}

QFtp::Command QFtp::currentCommand() const
{
    // Finish clears `running` before it emits, so a slot of commandFinished already gets None here
    // and must go by the id.
    return running ? current.command : None;
}

QFtp::Error QFtp::error() const
{
    // Begin resets the error, so it has to be read before the next command starts.
    return errorCode;
}

QString QFtp::errorString() const
{
    return errorText;
}

// The start is deferred to the event loop, so the caller has the id before commandStarted is
// emitted. Several calls in a row each post a StartNext; the first one starts a command and the
// others return at its `running` test.
int QFtp::Enqueue(Command command, const QStringList& args, QIODevice* device)
{
    Request request;
    request.id = nextId++;
    request.command = command;
    request.args = args;
    request.device = device;
    queue.enqueue(request);
    if (!running) {
        QMetaObject::invokeMethod(this, [this]() { StartNext(); }, Qt::QueuedConnection);
    }
    return request.id;
}

void QFtp::StartNext()
{
    if (running || queue.isEmpty()) {
        return;
    }
    current = queue.dequeue();
    running = true;
    step = 0;
    emit commandStarted(current.id);
    Begin();
}

// The state is settled before the signal goes out, so a slot may queue new commands. After a
// failure the old queue is already empty, so commands added by the slot survive; they also hold
// back done, which is emitted only when nothing is waiting.
void QFtp::Finish(bool failed)
{
    watchdog.stop();
    running = false;
    const int id = current.id;
    if (failed) {
        queue.clear();
    }
    current = Request();
    emit commandFinished(id, failed);
    if (queue.isEmpty()) {
        emit done(failed);
    } else {
        QMetaObject::invokeMethod(this, [this]() { StartNext(); }, Qt::QueuedConnection);
    }
}

// Does nothing when no command runs, so a second report of the same trouble cannot finish a
// command twice. With dropConnection false the control socket stays open, as after a refused DELE.
// The socket is released with deleteLater because the call may come from one of its own signals.
void QFtp::Fail(Error code, const QString& text, bool dropConnection)
{
    if (!running) {
        return;
    }
    errorCode = code;
    errorText = text;
    CloseData();
    if (dropConnection && control != nullptr) {
        control->disconnect(this);
        control->abort();
        control->deleteLater();
        control = nullptr;
    }
    Finish(true);
}

// Can end the command through Fail, so callers make it their last step and touch no command state
// afterwards.
void QFtp::Send(const QByteArray& command)
{
    if (control == nullptr || control->state() != QAbstractSocket::ConnectedState) {
        Fail(NotConnected, tr("Not connected"), true);
        return;
    }
    control->write(command + "\r\n");
    Arm(replyTimeout);
}

// A restart of the timer for every block of a transfer costs more than the
// block: the time of the last activity is noted, and the timer, when it
// fires early, waits out the rest.
void QFtp::Arm(int milliseconds)
{
    armedFor = milliseconds;
    lastActivity.start();
    // A running timer is replaced only if it would fire too late. With 50 s left, Arm(30000)
    // restarts it; with 20 s left, Arm(60000) leaves it, and OnTimeout adds the remainder.
    if (!watchdog.isActive() || watchdog.remainingTime() > milliseconds) {
        watchdog.start(milliseconds);
    }
}

void QFtp::OnTimeout()
{
    // Example: a limit of 60000 ms with the last activity 45000 ms ago leaves 15000 ms, so the
    // timer is started again for that long instead of failing.
    const qint64 left = armedFor - lastActivity.elapsed();
    if (left > 0) {
        watchdog.start(int(left));
        return;
    }
    Fail(TimedOut, tr("The FTP server did not answer in time"), true);
}

void QFtp::Begin()
{
    errorCode = NoError;
    errorText.clear();
    // Checked before anything is sent, so a refused name leaves the connection as it was; the
    // commands queued behind it are still dropped.
    for (const QString& arg : current.args) {
        if (!IsSafeArgument(arg)) {
            Fail(Refused, tr("A name holds a line break or a NUL character"), false);
            return;
        }
    }
    // ConnectToHost makes its own socket, and Close repeats this test in its own branch.
    if (current.command != ConnectToHost && current.command != Close &&
        (control == nullptr || control->state() != QAbstractSocket::ConnectedState)) {
        Fail(NotConnected, tr("Not connected"), true);
        return;
    }
    const QStringList& a = current.args;
    switch (current.command) {
    case ConnectToHost: {
        if (control != nullptr) {
            // The old socket is silenced first, or its abort would reach the handlers as an error
            // of the new connection.
            control->disconnect(this);
            control->abort();
            control->deleteLater();
        }
        host = a.value(0);
        port = quint16(a.value(1).toUInt());
        mlsd = false;
        // Half a line or an open multi-line reply from the previous connection must not be joined
        // to the new greeting.
        controlBuffer.clear();
        multilineCode = 0;
        replyLines.clear();
        tlsErrors.clear();
        control = new QSslSocket(this);
        connect(control, &QSslSocket::readyRead, this, &QFtp::OnControlReadyRead);
        connect(control, &QSslSocket::connected, this, [this]() {
            // Step 1 waits for the greeting; from here on the limit for replies replaces the one
            // for connecting.
            step = 1;
            Arm(replyTimeout);
        });
        connect(control, &QSslSocket::encrypted, this, [this]() {
            // Step 3 is the handshake on the control socket. PBSZ has to come before PROT, so it
            // is the first command sent encrypted.
            if (running && current.command == ConnectToHost && step == 3) {
                step = 4;
                Send("PBSZ 0");
            }
        });
        connect(control, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError>& errors) {
                    // The errors are collected, not ignored, so the handshake still fails; the
                    // texts are then added to the message in the errorOccurred handler.
                    QStringList texts;
                    for (const QSslError& e : errors) {
                        texts << e.errorString();
                    }
                    tlsErrors = texts.join(QStringLiteral("; "));
                });
        connect(control, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError socketError) {
            // A connection lost while idle is passed over here; the next command finds the socket
            // unconnected in Begin and fails there.
            if (!running) {
                return;
            }
            if (current.command == Close && step == 1) {
                // The server closed the connection after QUIT.
                Finish(false);
                return;
            }
            Error code = UnknownError;
            if (socketError == QAbstractSocket::HostNotFoundError) {
                code = HostNotFound;
            } else if (socketError == QAbstractSocket::ConnectionRefusedError) {
                code = ConnectionRefused;
            } else if (socketError == QAbstractSocket::SslHandshakeFailedError ||
                       socketError == QAbstractSocket::SslInvalidUserDataError) {
                code = TlsFailed;
            }
            QString text = control != nullptr ? control->errorString() : QString();
            if (!tlsErrors.isEmpty()) {
                text += QStringLiteral(" (") + tlsErrors + QLatin1Char(')');
            }
            Fail(code, text, true);
        });
        Arm(connectTimeout);
        control->connectToHost(host, port);
        return;
    }
    case Login:
        user = a.value(0);
        password = a.value(1);
        step = 1;
        Send("USER " + user.toUtf8());
        return;
    case Close:
        if (control == nullptr || control->state() != QAbstractSocket::ConnectedState) {
            Fail(NotConnected, tr("Not connected"), true);
            return;
        }
        // Tells the error handler that QUIT is on its way, so that the server hanging up without a
        // reply counts as success.
        step = 1;
        Send("QUIT");
        return;
    case Cd:
        Send("CWD " + a.value(0).toUtf8());
        return;
    case Mkdir:
        Send("MKD " + a.value(0).toUtf8());
        return;
    case Remove:
        Send("DELE " + a.value(0).toUtf8());
        return;
    case Rename:
        step = 1;
        Send("RNFR " + a.value(0).toUtf8());
        return;
    case List:
    case Get:
    case Put:
        // -1 stands for an unknown total: progress reports it as it is, and CheckTransferDone then
        // skips the comparison of sizes.
        transferTotal = -1;
        transferDone = 0;
        dataReady = false;
        dataEof = false;
        preliminarySeen = false;
        transferReplyDone = false;
        uploadFinished = false;
        writebackFrom = -1;
        listBuffer.clear();
        if (current.command == Put) {
            if (current.device == nullptr || !current.device->isOpen() || !current.device->isReadable()) {
                Fail(UnknownError, tr("The file to send cannot be read"), false);
                return;
            }
            transferTotal = current.device->size();
        }
        if (current.command == Get) {
            if (current.device == nullptr || !current.device->isOpen() || !current.device->isWritable()) {
                Fail(UnknownError, tr("The target file cannot be written"), false);
                return;
            }
            // Step 10 precedes the steps shared with List and Put: 1 is EPSV sent, 2 PASV sent, 3
            // the data socket connecting, 4 the transfer command sent.
            step = 10; // SIZE first
            Send("SIZE " + a.value(0).toUtf8());
            return;
        }
        step = 1;
        Send("EPSV");
        return;
    case None:
        Finish(false);
        return;
    }
}

void QFtp::OnControlReadyRead()
{
    if (control == nullptr) {
        return;
    }
    // Bytes may stop in the middle of a line; the rest stays buffered until the next readyRead
    // completes it.
    controlBuffer += control->readAll();
    int end = -1;
    while ((end = controlBuffer.indexOf('\n')) >= 0) {
        QByteArray raw = controlBuffer.left(end);
        controlBuffer.remove(0, end + 1);
        if (raw.endsWith('\r')) {
            raw.chop(1);
        }
        const QString line = QString::fromUtf8(raw);
        if (multilineCode != 0) {
            replyLines << line;
            // A reply opened by "211-" ends at the line starting with "211 ". Lines between them
            // are text, even if they begin with another number.
            if (line.size() >= 4 && line.leftRef(3).toInt() == multilineCode && line.at(3) == QLatin1Char(' ')) {
                const int code = multilineCode;
                multilineCode = 0;
                const QStringList lines = replyLines;
                replyLines.clear();
                OnReply(code, lines.join(QLatin1Char('\n')), lines);
                // The reply may have made OnReply drop the connection; the lines still buffered
                // belong to it and are left alone.
                if (control == nullptr) {
                    return;
                }
            }
            continue;
        }
        bool ok = false;
        const int code = line.leftRef(3).toInt(&ok);
        if (!ok || line.size() < 3) {
            continue; // not a reply line
        }
        if (line.size() > 3 && line.at(3) == QLatin1Char('-')) {
            multilineCode = code;
            replyLines = QStringList{line};
            continue;
        }
        OnReply(code, line, QStringList{line});
        if (control == nullptr) {
            return;
        }
    }
}

void QFtp::OnReply(int code, const QString& text, const QStringList& lines)
{
    // Tested before `running`, because a server may announce its closing while no command is
    // active.
    if (code == 421) {
        // The server is closing the connection.
        if (running) {
            Fail(NotConnected, text, true);
        } else if (control != nullptr) {
            control->disconnect(this);
            control->abort();
            control->deleteLater();
            control = nullptr;
        }
        return;
    }
    if (!running) {
        return;
    }
    const QStringList& a = current.args;
    switch (current.command) {
    case ConnectToHost:
        if (step == 1) {
            // 120 announces a delay, so the wait is renewed for the 220 that follows.
            if (code == 120) {
                Arm(replyTimeout);
            } else if (code != 220) {
                Fail(UnknownError, text, true);
            } else if (!tls) {
                Finish(false);
            } else {
                step = 2;
                Send("AUTH TLS");
            }
        } else if (step == 2) {
            // Without 234 the connection is dropped; the session does not go on in plain text.
            if (code != 234) {
                Fail(TlsFailed, text, true);
                return;
            }
            step = 3;
            control->setPeerVerifyName(host);
            {
                // Kept so that the data connections can resume this session.
                QSslConfiguration configuration = control->sslConfiguration();
                configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
                // TLS 1.2: a TLS 1.3 server sends session tickets after the handshake, and
                // an upload's connection closed with such records unread is reset, which
                // makes the server drop the end of the file.
                configuration.setProtocol(QSsl::TlsV1_2);
                // Set before startClientEncryption, since the handshake works with the
                // configuration it finds at its start.
                control->setSslConfiguration(configuration);
            }
            Arm(replyTimeout);
            control->startClientEncryption();
        } else if (step == 4) {
            if (code != 200) {
                Fail(TlsFailed, text, true);
                return;
            }
            step = 5;
            // Makes the server expect TLS on data connections, which OnDataConnected starts on
            // each of them.
            Send("PROT P");
        } else if (step == 5) {
            if (code != 200) {
                Fail(TlsFailed, text, true);
                return;
            }
            Finish(false);
        }
        return;
    case Login:
        // The usual course is USER 331, PASS 230, TYPE I 200, FEAT 211. A 230 straight after USER
        // skips the password.
        if (step == 1 && code == 331) {
            step = 2;
            Send("PASS " + password.toUtf8());
        } else if ((step == 1 || step == 2) && (code == 230 || code == 202)) {
            password.clear();
            step = 3;
            Send("TYPE I");
        } else if (step == 3 && Positive(code)) {
            step = 4;
            Send("FEAT");
        } else if (step == 4) {
            // A refused FEAT is no failure: login still succeeds and listings use LIST. The
            // feature name MLST also announces MLSD, and its line is trimmed because feature lines
            // start with a blank.
            mlsd = false;
            if (code == 211) {
                for (const QString& line : lines) {
                    if (line.trimmed().startsWith(QLatin1String("MLST"), Qt::CaseInsensitive)) {
                        mlsd = true;
                    }
                }
            }
            Finish(false);
        } else if (code >= 300 || code < 200) {
            password.clear();
            Fail(UnknownError, text, false);
        }
        return;
    case Close:
        if (code >= 100 && code < 200) {
            Arm(replyTimeout);
            return;
        }
        // Any final reply ends the session, even a refusal. The socket is silenced before it
        // disconnects, so its closing is not reported as an error.
        watchdog.stop();
        if (control != nullptr) {
            control->disconnect(this);
            control->disconnectFromHost();
            control->deleteLater();
            control = nullptr;
        }
        if (Positive(code)) {
            Finish(false);
        } else {
            errorCode = UnknownError;
            errorText = text;
            Finish(true);
        }
        return;
    case Cd:
    case Mkdir:
    case Remove:
        if (code >= 100 && code < 200) {
            Arm(replyTimeout);
        } else if (Positive(code)) {
            Finish(false);
        } else {
            Fail(UnknownError, text, false);
        }
        return;
    case Rename:
        if (step == 1) {
            // 350 means that the server holds the old name and waits for RNTO; the reply to RNTO
            // decides the command.
            if (code != 350) {
                Fail(UnknownError, text, false);
                return;
            }
            step = 2;
            Send("RNTO " + a.value(1).toUtf8());
        } else if (Positive(code)) {
            Finish(false);
        } else {
            Fail(UnknownError, text, false);
        }
        return;
    case List:
    case Get:
    case Put:
        if (step == 10) {
            // SIZE (after TYPE I); a refusal leaves the total to the 150 reply.
            if (code == 213) {
                bool ok = false;
                // "213 1048576" gives 1048576: the code and its blank take four characters.
                const qint64 size = text.mid(4).trimmed().toLongLong(&ok);
                if (ok && size >= 0) {
                    transferTotal = size;
                }
            }
            step = 1;
            Send("EPSV");
            return;
        }
        if (step == 1) {
            // The delimiter is captured once and must recur, so "(|||50123|)" gives port 50123 and
            // other delimiters work as well.
            static const QRegularExpression epsv(QStringLiteral("\\(([^0-9])\\1\\1(\\d+)\\1\\)"));
            const QRegularExpressionMatch match = epsv.match(text);
            if (code == 229 && match.hasMatch()) {
                OpenData(quint16(match.captured(2).toUInt()));
                return;
            }
            // Whatever else the server says to EPSV, PASV is tried next; a failure there ends the
            // command.
            step = 2;
            Send("PASV");
            return;
        }
        if (step == 2) {
            // The last two numbers are the high and low byte of the port: 195,80 gives 195 * 256 +
            // 80 = 50000.
            static const QRegularExpression pasv(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
            const QRegularExpressionMatch match = pasv.match(text);
            if (code != 227 || !match.hasMatch()) {
                Fail(UnknownError, text, false);
                return;
            }
            // Only the port is taken: the data connection goes to the control's peer.
            OpenData(quint16(match.captured(5).toUInt() * 256 + match.captured(6).toUInt()));
            return;
        }
        OnTransferReply(code, text);
        return;
    case None:
        return;
    }
}

void QFtp::OpenData(quint16 dataPort)
{
    CloseData();
    step = 3;
    data = new QSslSocket(this);
    connect(data, &QSslSocket::connected, this, &QFtp::OnDataConnected);
    connect(data, &QSslSocket::encrypted, this, [this]() {
        // The 150 reply can come before or after the handshake, so both this handler and
        // OnTransferReply call PumpUpload, and the later of the two gets it going.
        dataReady = true;
        Arm(dataTimeout);
        PumpUpload();
    });
    connect(data, &QSslSocket::readyRead, this, &QFtp::OnDataReadyRead);
    connect(data, &QSslSocket::disconnected, this, &QFtp::OnDataDisconnected);
    connect(data, &QSslSocket::bytesWritten, this, [this](qint64 written) {
        // Under TLS these bytes have merely entered the encryption layer, so PumpUpload works out
        // the progress itself.
        if (!tls) {
            transferDone += written;
            emit dataTransferProgress(transferDone, transferTotal);
        }
        PumpUpload();
    });
    connect(data, &QSslSocket::encryptedBytesWritten, this, [this](qint64) {
        Arm(dataTimeout);
        PumpUpload();
    });
    connect(data, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError socketError) {
        // The server's closing is the normal end of a download. The disconnected signal may report
        // it again, which dataEof makes harmless.
        if (socketError == QAbstractSocket::RemoteHostClosedError) {
            OnDataDisconnected();
            return;
        }
        Fail(socketError == QAbstractSocket::SslHandshakeFailedError ? TlsFailed : UnknownError,
             data != nullptr ? data->errorString() : QString(), false);
    });
    Arm(connectTimeout);
    data->connectToHost(control->peerAddress(), dataPort);
}

void QFtp::OnDataConnected()
{
    if (!running || data == nullptr) {
        return;
    }
    const QStringList& a = current.args;
    if (tls) {
        // Same CA, host name and session as the control connection.
        data->setSslConfiguration(control->sslConfiguration());
        data->setPeerVerifyName(host);
        // This only starts the handshake. The transfer command below goes out without waiting for
        // it, as a server may take up its side only after that command.
        data->startClientEncryption();
    } else {
        dataReady = true;
    }
    step = 4;
    if (current.command == List) {
        // Must agree with the parser picked in CheckTransferDone; both go by `mlsd`, which changes
        // only at connecting and login.
        QByteArray command = mlsd ? "MLSD" : "LIST";
        if (!a.isEmpty()) {
            command += ' ' + a.value(0).toUtf8();
        }
        Send(command);
    } else if (current.command == Get) {
        Send("RETR " + a.value(0).toUtf8());
    } else {
        Send("STOR " + a.value(0).toUtf8());
    }
}

void QFtp::OnTransferReply(int code, const QString& text)
{
    if (code >= 100 && code < 200) {
        // Opens the gate for an upload: nothing is written to the data socket before the server's
        // preliminary reply.
        preliminarySeen = true;
        // Used if SIZE gave nothing: "(12345 bytes)" in the reply sets the total to 12345.
        if (current.command == Get && transferTotal < 0) {
            static const QRegularExpression bytes(QStringLiteral("\\((\\d+) bytes\\)"));
            const QRegularExpressionMatch match = bytes.match(text);
            if (match.hasMatch()) {
                transferTotal = match.captured(1).toLongLong();
            }
        }
        Arm(dataTimeout);
        PumpUpload();
        return;
    }
    if (!Positive(code)) {
        Fail(UnknownError, text, false);
        return;
    }
    // The final reply may overtake the last data, so the end of the data connection is still
    // awaited.
    transferReplyDone = true;
    CheckTransferDone();
}

void QFtp::OnDataReadyRead()
{
    if (!running || data == nullptr) {
        return;
    }
    // Smaller amounts stay in the socket's buffer. The remainder of a file, below one block, is
    // fetched by OnDataDisconnected.
    if (current.command == Get && data->bytesAvailable() < kDownloadBlock) {
        // Told for every few kilobytes: the activity is noted, the timer left alone.
        if (armedFor == dataTimeout && watchdog.isActive()) {
            lastActivity.start();
        } else {
            Arm(dataTimeout);
        }
        return;
    }
    ReadData();
}

void QFtp::ReadData()
{
    const QByteArray chunk = data->readAll();
    if (chunk.isEmpty()) {
        return;
    }
    Arm(dataTimeout);
    if (current.command == List) {
        // Parsed once the transfer is complete, since a block can end in the middle of a line.
        listBuffer += chunk;
        return;
    }
    if (current.command != Get) {
        return;
    }
    // A short write ends the command inside ReadData, which is why OnDataDisconnected tests
    // `running` again after calling it.
    if (current.device->write(chunk) != chunk.size()) {
        Fail(UnknownError, tr("The target file cannot be written"), false);
        return;
    }
    transferDone += chunk.size();
    StartWriteback();
    emit dataTransferProgress(transferDone, transferTotal);
}

void QFtp::StartWriteback()
{
#ifdef Q_OS_LINUX
    auto* file = qobject_cast<QFileDevice*>(current.device);
    if (file == nullptr || file->handle() < 0) {
        return;
    }
    const qint64 end = file->pos();
    // The first call finds where the download began in the file: at position 356 after 256 bytes,
    // the start is 100. This relies on transferDone already counting the current block.
    if (writebackFrom < 0) {
        writebackFrom = end - transferDone;
    }
    // The flush hands Qt's own buffer to the system, without which the range would lack its last
    // bytes. If it fails, the start stays put and a later call covers the range.
    if (end - writebackFrom < kWritebackStep || !file->flush()) {
        return;
    }
    // Asynchronous: only starts the writing of pages already written.
    ::sync_file_range(file->handle(), writebackFrom, end - writebackFrom, SYNC_FILE_RANGE_WRITE);
    writebackFrom = end;
#endif
}

void QFtp::OnDataDisconnected()
{
    if (!running || data == nullptr || dataEof) {
        return;
    }
    // What is left in the buffer is taken before the end is marked, or the tail of a download
    // would be missing.
    ReadData();
    if (!running) {
        return;
    }
    // A closing is expected only after FinishUpload has started it; earlier it means that part of
    // the file was not sent.
    if (current.command == Put && !uploadFinished) {
        Fail(UnknownError, tr("The data connection closed before the file was sent"), false);
        return;
    }
    dataEof = true;
    CheckTransferDone();
}

void QFtp::PumpUpload()
{
    if (!running || current.command != Put || data == nullptr || !dataReady || !preliminarySeen || uploadFinished) {
        return;
    }
    if (tls) {
        // With 1000000 in total, 400000 unread, 65536 unencrypted and 34464 encrypted bytes
        // waiting, 500000 are sent. Encrypted bytes include TLS overhead, so the figure is
        // approximate and reported only when it grows.
        const qint64 sent = transferTotal - current.device->bytesAvailable() - data->bytesToWrite() -
                            data->encryptedBytesToWrite();
        if (sent > transferDone) {
            transferDone = sent;
            emit dataTransferProgress(transferDone, transferTotal);
        }
    }
    while (data->bytesToWrite() + data->encryptedBytesToWrite() < kUploadWindow && !current.device->atEnd()) {
        const QByteArray chunk = current.device->read(kUploadChunk);
        if (chunk.isEmpty()) {
            break;
        }
        data->write(chunk);
    }
    // An empty file gets here without a write; closing the connection then tells the server that
    // the file is complete.
    if (current.device->atEnd() && data->bytesToWrite() == 0 && data->encryptedBytesToWrite() == 0) {
        // Decided later: the TLS layer tells of written bytes before it has handed their
        // records to the socket, and a close now would drop them.
        QMetaObject::invokeMethod(this, [this]() { FinishUpload(); }, Qt::QueuedConnection);
    }
}

void QFtp::FinishUpload()
{
    // The call may have been posted several times, so the conditions are tested anew and
    // uploadFinished lets one call through.
    if (!running || current.command != Put || data == nullptr || uploadFinished || !current.device->atEnd() ||
        data->bytesToWrite() != 0 || data->encryptedBytesToWrite() != 0) {
        return;
    }
    // Set before disconnectFromHost, since OnDataDisconnected takes a closing without it as a
    // failure.
    uploadFinished = true;
    if (transferDone != transferTotal) {
        transferDone = transferTotal;
        emit dataTransferProgress(transferDone, transferTotal);
    }
    data->disconnectFromHost();
}

// Called from the control side and the data side; whichever comes second completes the command.
void QFtp::CheckTransferDone()
{
    if (!running || !transferReplyDone || !dataEof) {
        return;
    }
    if (current.command == List) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QByteArray& line : listBuffer.split('\n')) {
            const QUrlInfo info = mlsd ? FtpListing::ParseMlsdLine(line) : FtpListing::ParseListLine(line, now);
            if (info.isValid()) {
                emit listInfo(info);
            }
        }
    } else if (current.command == Get && transferTotal >= 0 && transferDone != transferTotal) {
        // A size mismatch fails the download even after a positive reply: 900 bytes of 1000 are an
        // error. The bytes received stay in the caller's device.
        Fail(UnknownError, tr("The file arrived incomplete"), false);
        return;
    }
    // Closed before Finish, so no late signal of this socket can reach the next command.
    CloseData();
    Finish(false);
}

void QFtp::CloseData()
{
    if (data != nullptr) {
        // Cut off first, as abort could otherwise call OnDataDisconnected. deleteLater is needed
        // because this also runs inside the socket's own signals.
        data->disconnect(this);
        data->abort();
        data->deleteLater();
        data = nullptr;
    }
}

} // namespace Platform
} // namespace Vreo
