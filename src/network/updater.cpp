/*
 * Fetches a small text file over https and takes a version of up to four numbers from its first
 * line. IsNeverVersionOnServer starts the request and GetFileVersionFinished stores the result,
 * while the reply pointer shared by them marks the check under way. A failed request leaves the
 * server version as it was.
 */
#include "network/updater.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace Vreo {
namespace Utils {

Updater::Updater()
{
    manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &Updater::onSslErrors);
}

Updater::~Updater()
{
    if (reply != nullptr) {
        // abort() emits finished(), so the slot is detached first.
        reply->disconnect(this);
        reply->abort();
    }
}

// Returns no answer; the result is read later through ServerVersion(). The running version is
// stored first, so it is filled in even when no usable server is set.
void Updater::IsNeverVersionOnServer()
{
    runningVersion = ApplicationSettings::Settings::GetInstance()->VersionNumbers;
    const QString server = ApplicationSettings::GetLaboratoryServices().UpdateServer;
    const QUrl url(QStringLiteral("https://") + server + QStringLiteral("/updater/qzt_version.txt"));
    if (server.isEmpty() || !url.isValid() || url.host().isEmpty() || url.scheme() != QLatin1String("https")) {
        return;
    }
    // A new check replaces one still under way, whose finished() must not reach the slot any more.
    if (reply != nullptr) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &Updater::GetFileVersionFinished);
}

void Updater::onSslErrors(QNetworkReply*, QList<QSslError> errors)
{
    // Not ignored: the request fails.
    qDebug() << "Update check: TLS errors" << errors.size();
}

void Updater::GetFileVersionFinished()
{
    QNetworkReply* finished = qobject_cast<QNetworkReply*>(sender());
    if (finished == nullptr || finished != reply) {
        return;
    }
    // Cleared before the error check, so IsChecking() turns false on failure too.
    reply = nullptr;
    finished->deleteLater();
    if (finished->error() != QNetworkReply::NoError) {
        return;
    }
    const QString text = QString::fromUtf8(finished->readAll());
    const QStringList parts = text.split(QLatin1Char('\n')).first().split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        // Digits only: no sign, no blank, no carriage return.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        bool ok = digits.match(parts[i]).hasMatch();
        const uint value = ok ? parts[i].toUInt(&ok, 10) : 0;
        // A part that is not a plain number or exceeds 32 bits counts as 0: "4.2.x.17" gives 4, 2,
        // 0, 17.
        serverVersion[size_t(i)] = ok ? value : 0;
    }
}

} // namespace Utils
} // namespace Vreo
