/*
 * Reads the laboratory's server and mail settings once per process. The first call of
 * GetLaboratoryServices runs ReadLaboratoryServices, which starts from the shared FTP account,
 * lets the ini file override it and then fills the other fields. The small readers turn raw values
 * into text, clear passwords and checked ports. Without a readable file the record keeps the FTP
 * account's values and its own defaults.
 */
#include "applicationsettings/laboratoryservices.h"

#include "applicationsettings/processvalues.h"
#include "platform/protectedstorage/protectedstorage.h"
#include "utils/log.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace Vreo {
namespace ApplicationSettings {

namespace {

// QSettings splits an unquoted value at commas; a password may hold them.
QString IniText(const QSettings& ini, const QString& key)
{
    const QVariant value = ini.value(key);
    // An unquoted a,b arrives as the list "a", "b" and is joined back to "a,b". A key that is
    // absent gives an empty string.
    if (value.type() == QVariant::StringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

QString IniPassword(const QSettings& ini, const QString& key)
{
    const QString stored = IniText(ini, key);
    // Text without the protected form is taken as the clear password. If unprotecting fails, the
    // result is empty and the log names the key, not the value.
    if (!Platform::ProtectedStorage::IsProtected(stored)) {
        return stored;
    }
    bool ok = false;
    const QString clear = Platform::ProtectedStorage::Unprotect(stored, &ok);
    if (!ok) {
        Log("LaboratoryServices: a password cannot be unprotected (%s)", key.toUtf8().constData());
        return QString();
    }
    return clear;
}

int IniPort(const QSettings& ini, const QString& key, int fallback)
{
    bool ok = false;
    const int port = IniText(ini, key).trimmed().toInt(&ok);
    // An absent or non-numeric value leaves ok false and yields the fallback, as do 0 and 65536;
    // 65535 is still accepted.
    return ok && port > 0 && port < 65536 ? port : fallback;
}

LaboratoryServices ReadLaboratoryServices()
{
    LaboratoryServices services;
    const LaboratoryFtpAccount& ftp = GetLaboratoryFtpAccount();
    services.LabFtpHost = ftp.server;
    services.LabFtpUser = ftp.login;
    services.LabFtpPassword = ftp.password;

    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Mirova/laboratory.ini"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return services;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        Log("LaboratoryServices read error");
        return services;
    }
    services.LabApiEndpoint = IniText(ini, QStringLiteral("LabApiEndpoint")).trimmed();
    // The test is for the key, not for its text: a key that is present but empty replaces the
    // account's value with an empty one.
    if (ini.contains(QStringLiteral("LabFtpHost"))) {
        services.LabFtpHost = IniText(ini, QStringLiteral("LabFtpHost")).trimmed();
    }
    if (ini.contains(QStringLiteral("LabFtpUser"))) {
        // User name and passwords are not trimmed, since a space may belong to them.
        services.LabFtpUser = IniText(ini, QStringLiteral("LabFtpUser"));
    }
    if (ini.contains(QStringLiteral("LabFtpPassword"))) {
        services.LabFtpPassword = IniPassword(ini, QStringLiteral("LabFtpPassword"));
    }
    services.LabFtpPort = IniPort(ini, QStringLiteral("LabFtpPort"), 21);
    // Only the word true, in either case, switches this on; "1", "yes" or no key leave it false.
    services.LabFtpPlain = IniText(ini, QStringLiteral("LabFtpPlain")).trimmed().compare("true", Qt::CaseInsensitive) == 0;
    services.FeedbackMailServer = IniText(ini, QStringLiteral("FeedbackMailServer")).trimmed();
    services.FeedbackMailAddress = IniText(ini, QStringLiteral("FeedbackMailAddress")).trimmed();
    services.FeedbackMailPassword = IniPassword(ini, QStringLiteral("FeedbackMailPassword"));
    services.NoticeMailServer = IniText(ini, QStringLiteral("NoticeMailServer")).trimmed();
    services.NoticeMailAddress = IniText(ini, QStringLiteral("NoticeMailAddress")).trimmed();
    services.NoticeMailPassword = IniPassword(ini, QStringLiteral("NoticeMailPassword"));
    services.MailPort = IniPort(ini, QStringLiteral("MailPort"), 465);
    services.HalvikInboxAddress = IniText(ini, QStringLiteral("HalvikInboxAddress")).trimmed();
    services.UpdateServer = IniText(ini, QStringLiteral("UpdateServer")).trimmed();
    return services;
}

} // namespace

LaboratoryServices& GetLaboratoryServices()
{
    // The file is read during the first call only, so later edits to it take effect at the next
    // start.
    static LaboratoryServices services = ReadLaboratoryServices();
    return services;
}

} // namespace ApplicationSettings
} // namespace Vreo
