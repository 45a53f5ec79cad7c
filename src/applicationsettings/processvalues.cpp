/*
 * Holds values shared by the whole process: the last-used bracket library, the laboratory's FTP
 * account and some plain globals. The account is read from the ini file on first use and then
 * stays fixed. The library id starts as a marker for "unknown" and is filled by the setter, or by
 * the getter once the bracket library names a set.
 */
#include "applicationsettings/processvalues.h"

#include "platform/protectedstorage/protectedstorage.h"
#include "platform/solvend/solvend.h"
#include "utils/log.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <limits>

namespace Vreo {
namespace ApplicationSettings {

namespace {

// The last-used bracket library id; kUnknownLibrary until set or first asked.
// The library job's workers set it for their own teeth.
constexpr int kUnknownLibrary = std::numeric_limits<int>::min();
// The marker is the smallest int and not -1, because -1 is already the answer for no installed
// set.
std::atomic<int> lastBracketLibrary(kUnknownLibrary);

// QSettings splits an unquoted value at commas; a password may hold them.
QString IniText(const QSettings& ini, const QString& key)
{
    const QVariant value = ini.value(key);
    if (value.type() == QVariant::StringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

LaboratoryFtpAccount ReadLaboratoryFtpAccount()
{
    LaboratoryFtpAccount account;
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Mirova/laboratory.ini"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return account;
    }
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        Log("LaboratoryFtpAccount read error");
        return account;
    }
    account.server = IniText(ini, QStringLiteral("Server")).trimmed();
    account.login = IniText(ini, QStringLiteral("Login"));
    const QString stored = IniText(ini, QStringLiteral("Password"));
    if (Platform::ProtectedStorage::IsProtected(stored)) {
        bool ok = false;
        account.password = Platform::ProtectedStorage::Unprotect(stored, &ok);
        if (!ok) {
            // Never the value itself.
            Log("LaboratoryFtpAccount password cannot be unprotected");
            // Drops whatever the failed call returned, so that it cannot be used as a password.
            account.password.clear();
        }
    } else {
        account.password = stored;
    }
    return account;
}

} // namespace

int GetLastUsedBracketLibrary()
{
    int id = lastBracketLibrary.load();
    if (id != kUnknownLibrary)
        return id;
    id = Platform::Solvend::GetLibraryID(0);
    if (id == -1)
        return id;
    // The exchange stores the id only while the marker is still there. If a worker stores 7 after
    // the load above and the library answered 3, the 7 stays, and the second load returns it.
    int expected = kUnknownLibrary;
    lastBracketLibrary.compare_exchange_strong(expected, id);
    return lastBracketLibrary.load();
}

void SetLastUsedBracketLibrary(int libraryId)
{
    lastBracketLibrary.store(libraryId);
}

// This and the objects below are built during static initialization, whose order between source
// files is not fixed; initializers of globals elsewhere must not read them.
QString GroupBoxHoverStyleSheet;

QRect CropEditorDefaultRect;
QSizeF CropEditorDefaultSize(1.0, 1.0);
QSize CropEditorMinimumSize(300, 300);

const LaboratoryFtpAccount& GetLaboratoryFtpAccount()
{
    static const LaboratoryFtpAccount account = ReadLaboratoryFtpAccount();
    return account;
}

QStringList FeedbackMailList;

std::vector<unsigned int> VolumeTextureList;

Math::Color MarkedFaceColor(0.05f, 0.7f, 0.9f, 1.0f);

} // namespace ApplicationSettings
} // namespace Vreo
