#pragma once

#include <QList>
#include <QObject>
#include <QtNetwork/QSslError>

#include <array>
#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;

namespace Vreo {
namespace Utils {

// Reads the newest published version from "/updater/qzt_version.txt" of the update
// server (UpdateServer of the laboratory services, https only) and keeps it beside the
// running version. Nothing starts a check by itself.
class Updater : public QObject
{
    Q_OBJECT

public:
    Updater();
    ~Updater() override;

    std::array<uint32_t, 4> RunningVersion() const { return runningVersion; }
    std::array<uint32_t, 4> ServerVersion() const { return serverVersion; }
    // True while a check's request is on its way.
    bool IsChecking() const { return reply != nullptr; }

public slots:
    void IsNeverVersionOnServer();
    void onSslErrors(QNetworkReply* reply, QList<QSslError> errors);
    void GetFileVersionFinished();

private:
    QNetworkAccessManager* manager = nullptr;
    std::array<uint32_t, 4> runningVersion{};
    std::array<uint32_t, 4> serverVersion{};
    QNetworkReply* reply = nullptr;
};

} // namespace Utils
} // namespace Vreo
