#pragma once

// Test peers for the laboratory's network services: a certificate authority and a
// localhost certificate made with openssl, trusted through the default TLS
// configuration, and Python servers started on 127.0.0.1, port 0, and stopped by their
// own process only.

#include "support/sourcedir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace TestSupport {

inline QString PeerScript(const QString& name)
{
    return TestSupport::SourceDir() + QStringLiteral("/tests/support/peers/") + name;
}

inline bool RunOpenssl(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A CA and a certificate for localhost and 127.0.0.1 signed by it, in folder.
struct TestCertificates
{
    QString caCertificate;
    QString certificate;
    QString key;

    // A server certificate for host (localhost also names 127.0.0.1) and its own CA.
    bool Make(const QString& folder, const QString& name, const QString& host = QStringLiteral("localhost"))
    {
        const QString ca = name + "_ca";
        QFile extensions(folder + "/" + name + ".ext");
        if (!extensions.open(QIODevice::WriteOnly)) {
            return false;
        }
        const QString names = host == QLatin1String("localhost") ? QStringLiteral("DNS:localhost,IP:127.0.0.1")
                                                                 : QStringLiteral("DNS:") + host;
        extensions.write("subjectAltName=" + names.toLatin1() + "\nbasicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n");
        extensions.close();
        const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        if (!RunOpenssl(QStringList{"req", "-x509"} + ec +
                            QStringList{"-keyout", ca + ".key", "-out", ca + ".pem", "-days", "2", "-subj",
                                        "/CN=" + name + " test CA", "-addext", "basicConstraints=critical,CA:TRUE",
                                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
                        folder) ||
            !RunOpenssl(QStringList{"req"} + ec +
                            QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + host},
                        folder) ||
            !RunOpenssl({"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                         "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", name + ".ext"},
                        folder)) {
            return false;
        }
        caCertificate = folder + "/" + ca + ".pem";
        certificate = folder + "/" + name + ".pem";
        key = folder + "/" + name + ".key";
        return true;
    }
};

// Adds the CA to the CAs of the default TLS configuration (never ignoring errors).
inline bool TrustCertificateAuthority(const QString& caFile)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    if (certificates.isEmpty()) {
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(configuration.caCertificates() + certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

// A Python server that prints "PORT <n>" once it listens.
class PythonPeer
{
public:
    PythonPeer() = default;
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;
    ~PythonPeer() { Stop(); }

    bool Start(const QString& script, const QStringList& arguments)
    {
        process.reset(new QProcess);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral("/usr/bin/python3"), QStringList{PeerScript(script)} + arguments);
        if (!process->waitForStarted(10000)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray output;
        while (timer.elapsed() < 20000) {
            if (!process->canReadLine() && !process->waitForReadyRead(200)) {
                if (process->state() == QProcess::NotRunning) {
                    return false;
                }
                continue;
            }
            while (process->canReadLine()) {
                const QByteArray line = process->readLine().trimmed();
                if (line.startsWith("PORT ")) {
                    port = line.mid(5).toInt();
                    return port > 0;
                }
            }
        }
        return false;
    }

    // Ends the server started here, by its process id.
    void Stop()
    {
        if (process && process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        process.reset();
    }

    qint64 ProcessId() const { return process ? process->processId() : 0; }
    int Port() const { return port; }

private:
    std::unique_ptr<QProcess> process;
    int port = 0;
};

// Runs the event loop until done() or the time is up; true when done() held.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

inline QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteWholeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

} // namespace TestSupport
