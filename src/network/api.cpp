/*
 * Sends requests to an HTTPS JSON service and turns the answers into signals. A request goes
 * through Send, which enters its reply in the pending table; ReplyFinished takes the entry out,
 * completes a download's file and passes the result to HandleAnswer, which updates the log-in
 * settings and cached results before it emits. A request that could not be sent reaches
 * HandleAnswer too, through FailLater with status 0. Downloads are written to their file piece by
 * piece as they arrive.
 */
#include "network/api.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"

#include <QDebug>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <utility>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace Vreo {
namespace Utils {

namespace {

// What a download's reply may hold before the reader has taken it. A bound of
// 1 MB made the network thread wait for the reader at every step (about a
// quarter more time for 100 MB); 8 MB costs about 14 MB of memory at most.
constexpr qint64 kDownloadReadBuffer = 8 << 20;
// A download's file is handed to the disk in steps of this size while the rest
// arrives, so that the flush of the commit finds little left to write.
constexpr qint64 kWriteBackStep = 4 << 20;

using ApplicationSettings::Settings;

// An empty endpoint leaves an address that is only a path, without scheme or host, and is refused
// here. QUrl lower-cases the scheme while parsing, so "HTTPS" passes the comparison as well.
bool IsHttpsAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Appends the server's own "message" on a second line when the body is a JSON object that has one.
// An HTML error page parses to an empty object and leaves only the first line with the status.
QString StatusText(int status, const QByteArray& body)
{
    QString text = QObject::tr("The server answered with the error %1.").arg(status);
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QString message = object.value(QStringLiteral("message")).toString();
    if (!message.isEmpty()) {
        text += QLatin1Char('\n') + message;
    }
    return text;
}

} // namespace

APIUtils::APIUtils()
{
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &APIUtils::ReplyFinished);
    QString endpoint = ApplicationSettings::GetLaboratoryServices().LabApiEndpoint;
    // Every trailing slash goes, since the paths added below begin with one. The endpoint is read
    // only here, so a later change of the setting does not reach an existing object.
    while (endpoint.endsWith(QLatin1Char('/'))) {
        endpoint.chop(1);
    }
    addresses.insert(QStringLiteral("login"), endpoint + QStringLiteral("/api/public/user/clients/logins"));
    addresses.insert(QStringLiteral("modelList"), endpoint + QStringLiteral("/api/model/models"));
    addresses.insert(QStringLiteral("modelDownload"), endpoint + QStringLiteral("/api/model/models/{barcode}/download"));
    addresses.insert(QStringLiteral("userInfo"), endpoint + QStringLiteral("/api/users/info"));
}

APIUtils::~APIUtils()
{
    // An abort finishes its reply at once: nothing of this object may answer it any more.
    manager->disconnect(this);
    // Emptying the member first means the loop walks a private copy that nothing called from abort
    // can alter.
    const QHash<QNetworkReply*, Pending> left = std::exchange(pending, {});
    for (auto it = left.begin(); it != left.end(); ++it) {
        QNetworkReply* reply = it.key();
        reply->disconnect(this);
        // A reply that already failed has nothing left to abort.
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError) {
            reply->abort();
        }
        delete it.value().file; // uncommitted: the target stays as it was
    }
    manager->deleteLater();
    // Without a parent the manager is not destroyed together with this object but later, from the
    // event loop, and the replies it still owns go with it.
    manager->setParent(nullptr);
}

// Send reads the value for each request, so a change affects later requests and not those already
// running.
void APIUtils::SetTransferTimeout(int milliseconds)
{
    transferTimeout = milliseconds;
}

QNetworkReply* APIUtils::Send(int kind, const QString& address, const QByteArray* postBody)
{
    const QUrl url(address);
    if (!IsHttpsAddress(url)) {
        qDebug() << "The laboratory API endpoint is not an https address";
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeout);
    // Redirects are not followed, so the bearer token goes only to the configured address. A 302
    // finishes as an answer outside 200 to 299 and counts as a failed transfer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nullptr;
    // A body means a log-in form, sent without a token; a null body means a GET that carries the
    // stored bearer token.
    if (postBody != nullptr) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = manager->post(request, *postBody);
    } else {
        request.setRawHeader("Authorization",
                             "Bearer " + Settings::GetInstance()->LaboratoryToken.toLocal8Bit());
        reply = manager->get(request);
    }
    Pending entry;
    entry.kind = kind;
    // ReplyFinished handles only replies found in this table, so each one sent must be entered
    // before control returns to the event loop.
    pending.insert(reply, entry);
    connect(reply, &QNetworkReply::errorOccurred, this, &APIUtils::ErrorReply);
    connect(reply, &QNetworkReply::sslErrors, this, &APIUtils::SslErrorReply);
    return reply;
}

void APIUtils::PostForm(int kind, const QString& email, const QString& password)
{
    // Each value percent-encoded whole, so that "+", "&" and "=" arrive as typed.
    const QByteArray body = "email=" + QUrl::toPercentEncoding(email) + "&password=" + QUrl::toPercentEncoding(password);
    Pending entry;
    entry.kind = kind;
    if (Send(kind, addresses.value(QStringLiteral("login")), &body) == nullptr) {
        FailLater(entry);
    }
}

void APIUtils::CheckService()
{
    PostForm(ProbeRequest, QString(), QString());
}

void APIUtils::Login(const QString& email, const QString& password)
{
    PostForm(LoginRequest, email, password);
}

void APIUtils::RequestModelList()
{
    if (!Settings::GetInstance()->LaboratoryLoggedIn) {
        return;
    }
    Pending entry;
    entry.kind = ModelListRequest;
    if (Send(ModelListRequest, addresses.value(QStringLiteral("modelList")), nullptr) == nullptr) {
        FailLater(entry);
    }
}

void APIUtils::RequestUserInfo()
{
    if (!Settings::GetInstance()->LaboratoryLoggedIn) {
        return;
    }
    Pending entry;
    entry.kind = UserInfoRequest;
    if (Send(UserInfoRequest, addresses.value(QStringLiteral("userInfo")), nullptr) == nullptr) {
        FailLater(entry);
    }
}

void APIUtils::DownloadModel(const QString& barcode, const QString& path)
{
    if (!Settings::GetInstance()->LaboratoryLoggedIn) {
        return;
    }
    Pending entry;
    entry.kind = ModelDownloadRequest;
    entry.path = path;
    QString address = addresses.value(QStringLiteral("modelDownload"));
    // The barcode is one path segment: "/" or ".." in it cannot reach another resource.
    address.replace(QStringLiteral("{barcode}"), QString::fromLatin1(QUrl::toPercentEncoding(barcode)));
    auto* file = new QSaveFile(path);
    // The file is opened before anything is sent, so an unwritable path costs no request. The
    // caller learns of it through ModelFileAvaiable with an empty name, followed by Finish.
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly)) {
        qDebug() << "The download file cannot be written";
        delete file;
        FailLater(entry);
        return;
    }
    // Makes the next progress report announce its range again; the last sent value and the clock
    // are reset there too.
    progressRangeSent = false;
    progressBusy = false;
    QNetworkReply* reply = Send(ModelDownloadRequest, address, nullptr);
    if (reply == nullptr) {
        delete file;
        FailLater(entry);
        return;
    }
    // Read as it is written: the reply keeps at most a few megabytes in memory.
    reply->setReadBufferSize(kDownloadReadBuffer);
    // Send has already entered the reply; from here on the entry owns the file, and ReplyFinished
    // or the destructor deletes it. It is attached before the event loop can deliver the first
    // data.
    pending[reply].file = file;
    pending[reply].path = path;
    connect(reply, &QNetworkReply::downloadProgress, this, &APIUtils::ReportedProgress);
    connect(reply, &QNetworkReply::readyRead, this, &APIUtils::ReplyReadyRead);
}

QJsonArray APIUtils::GetModelList() const
{
    return modelList;
}

QJsonObject APIUtils::GetUserInfo() const
{
    return userInfo;
}

void APIUtils::FailLater(const Pending& entry)
{
    // Runs once the caller has returned, so a failure arrives as a signal after the call, just
    // like a real answer. The entry is copied into the lambda, and the timer is dropped if this
    // object is destroyed first.
    QTimer::singleShot(0, this, [this, entry]() { HandleAnswer(entry, 0, QByteArray(), false); });
}

void APIUtils::ReportedProgress(qint64 received, qint64 total)
{
    // Qt reports a total of -1 when the length is unknown; the test also keeps zero out of the
    // division below.
    if (total <= 0) {
        // Size unknown: a busy indicator.
        if (!progressRangeSent || !progressBusy) {
            emit SetProgressRange(0, 0);
            progressRangeSent = true;
            progressBusy = true;
        }
        return;
    }
    // Integer division rounds down: 3 of 8 MB gives 300 / 8 = 37, and 100 appears only when
    // everything has arrived.
    const qint64 percent = received * 100 / total;
    if (!progressRangeSent || progressBusy) {
        emit SetProgressRange(percent, 100);
        progressRangeSent = true;
        progressBusy = false;
        // No percentage equals -1 and an invalid clock does not throttle, so the first value after
        // a new range is sent at once.
        progressSent = -1;
        progressClock.invalidate();
    }
    // A new value only, at most one each 50 ms; the end always.
    if (percent == progressSent || (percent < 100 && progressClock.isValid() && progressClock.elapsed() < 50)) {
        return;
    }
    progressClock.start();
    progressSent = percent;
    emit SetProgress(percent);
}

void APIUtils::ReplyReadyRead()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (reply == nullptr || !pending.contains(reply)) {
        return;
    }
    Pending& entry = pending[reply];
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299 || entry.file == nullptr) {
        return; // an error page is read whole when the reply finishes
    }
    // Data is taken out even after a failed write. Left unread, it would fill the limited read
    // buffer and hold up the transfer, and the reply could not finish.
    const QByteArray chunk = reply->readAll();
    if (!entry.writeFailed && entry.file->write(chunk) != chunk.size()) {
        entry.writeFailed = true;
    }
    // With nothing handed over yet, a position of 5 MB starts a step covering 0 to 5 MB; the next
    // one begins once the position reaches 9 MB.
    if (!entry.writeFailed && entry.file->pos() - entry.writtenBack >= kWriteBackStep) {
        StartWriteBack(entry);
    }
}

void APIUtils::StartWriteBack(Pending& entry)
{
    // Bytes still in the file object's own buffer are unknown to the system, so they must be
    // flushed before the range is passed on by file handle.
    if (!entry.file->flush()) {
        entry.writeFailed = true;
        return;
    }
    const qint64 end = entry.file->pos();
#ifdef Q_OS_LINUX
    // Starts the disk writes of the new part without waiting for them.
    ::sync_file_range(entry.file->handle(), entry.writtenBack, end - entry.writtenBack, SYNC_FILE_RANGE_WRITE);
#endif
    entry.writtenBack = end;
}

void APIUtils::ReplyFinished(QNetworkReply* reply)
{
    const auto it = pending.find(reply);
    if (it != pending.end()) {
        Pending entry = it.value();
        // The entry is copied and removed before any signal goes out: a connected slot may start
        // another request, which inserts into the table and could invalidate the iterator.
        pending.erase(it);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool transferOk = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
        QByteArray body;
        if (entry.kind == ModelDownloadRequest && transferOk && entry.file != nullptr) {
            // Data that came after the last readyRead handling is still in the reply and belongs
            // to the file.
            const QByteArray rest = reply->readAll();
            if (!entry.writeFailed && entry.file->write(rest) != rest.size()) {
                entry.writeFailed = true;
            }
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // Catches a short file: with 1000 bytes announced and 900 written, the download fails
            // and the target is kept. Without a length header this check is skipped.
            if (length.isValid() && length.toLongLong() != entry.file->size()) {
                transferOk = false;
            }
            if (entry.writeFailed) {
                transferOk = false;
            }
        } else {
            body = reply->readAll();
        }
        if (entry.kind == ModelDownloadRequest && entry.file != nullptr) {
            if (transferOk) {
                // Only the commit puts the new content in place of the target; if it fails, the
                // download is reported as failed.
                transferOk = entry.file->commit();
            } else {
                // After cancelWriting, commit discards the temporary file and leaves the target
                // untouched.
                entry.file->cancelWriting();
                entry.file->commit();
            }
            delete entry.file;
            entry.file = nullptr;
        }
        HandleAnswer(entry, status, body, transferOk);
    }
    // The reply is still emitting its signal here, so it must not be deleted directly. Replies
    // without an entry are released as well.
    reply->deleteLater();
}

void APIUtils::LogOut()
{
    Settings* settings = Settings::GetInstance();
    settings->LaboratoryLoggedIn = false;
    settings->LaboratoryToken.clear();
}

void APIUtils::HandleAnswer(const Pending& entry, int status, const QByteArray& body, bool transferOk)
{
    const bool bearerRequest = entry.kind == ModelListRequest || entry.kind == UserInfoRequest ||
                               entry.kind == ModelDownloadRequest;
    // Only for requests that carried the token does a 401 mean that the token was refused; for a
    // log-in it concerns the typed credentials. With the flag cleared, later model and user
    // requests return without sending.
    if (status == 401 && bearerRequest) {
        LogOut();
    }
    // The probe and a refused log-in answer with an error status by design.
    if (status >= 400 && (bearerRequest || (entry.kind == LoginRequest && QJsonDocument::fromJson(body).object().isEmpty()))) {
        emit ServerError(StatusText(status, body));
    }
    const QJsonDocument document = QJsonDocument::fromJson(body);
    Settings* settings = Settings::GetInstance();
    switch (entry.kind) {
    case ProbeRequest: {
        const QJsonObject object = document.object();
        // Any JSON object shows that the service is answering, even with an error status, so the
        // probe goes by the body and not the status.
        if (object.isEmpty()) {
            emit ServiceUnavailable();
        } else if (!object.contains(QStringLiteral("token"))) {
            emit ServiceAvailable();
        }
        break;
    }
    case LoginRequest: {
        const QJsonObject object = document.object();
        if (object.isEmpty()) {
            break;
        }
        if (!object.contains(QStringLiteral("token"))) {
            emit LogInFailure(object.value(QStringLiteral("message")).toString());
            break;
        }
        // Flag and token are stored before LogInSuccess, so a connected slot can request the model
        // list straight away.
        settings->LaboratoryLoggedIn = true;
        settings->LaboratoryToken = object.value(QStringLiteral("token")).toString();
        emit LogInSuccess();
        break;
    }
    case ModelListRequest:
        // A failure replaces the earlier list with an empty one, and the signal is sent in both
        // cases.
        modelList = status >= 200 && status <= 299 ? document.array() : QJsonArray();
        emit ModelListAvaiable();
        break;
    // Finish comes last for every outcome. Status 0 or a redirect gives an empty file name, as
    // does a 200 whose file could not be completed.
    case ModelDownloadRequest:
        // An error status was told through ServerError already.
        if (status < 400)
            emit ModelFileAvaiable(transferOk ? entry.path : QString());
        emit Finish();
        break;
    case UserInfoRequest: {
        userInfo = status >= 200 && status <= 299 ? document.object() : QJsonObject();
        // Through the variant, both the number 42 and the text "42" give 42. A missing or
        // non-numeric id gives 0 and is treated as unavailable.
        const qint64 id = userInfo.value(QStringLiteral("id")).toVariant().toLongLong();
        if (userInfo.isEmpty() || id <= 0) {
            emit UserInfoUnavailable();
            break;
        }
        settings->LaboratoryUserId = QString::number(id);
        emit UserInfoAvailable();
        break;
    }
    default:
        break;
    }
}

// Only logs. The finished signal still follows an error, and the outcome is decided in
// ReplyFinished.
void APIUtils::ErrorReply(QNetworkReply::NetworkError code)
{
    qDebug() << "Error code =" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
}

// The errors are listed but not ignored, so Qt breaks off the connection and the request ends as a
// failed one.
void APIUtils::SslErrorReply(QList<QSslError> list)
{
    QStringList texts;
    for (const QSslError& error : list) {
        texts << error.errorString();
    }
    qDebug() << "TLS errors:" << texts.join(QStringLiteral("; "));
}

} // namespace Utils
} // namespace Vreo
