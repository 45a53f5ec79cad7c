// Process-wide values: their first values, the last used bracket library (asked of the
// bracket library on first use only) and the laboratory account read from its file.
// Each test runs in its own process, so every test sees the values as at start.
#include "applicationsettings/processvalues.h"

#include "platform/protectedstorage/protectedstorage.h"
#include "platform/solvend/solvendcalls.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace AS = Vreo::ApplicationSettings;
namespace Solvend = Vreo::Platform::Solvend;
using Vreo::Platform::ProtectedStorage;

namespace {

TEST(ProcessValues, FirstValues)
{
    EXPECT_TRUE(AS::GroupBoxHoverStyleSheet.isEmpty());
    EXPECT_TRUE(AS::CropEditorDefaultRect.isNull());
    EXPECT_EQ(AS::CropEditorDefaultSize, QSizeF(1.0, 1.0));
    EXPECT_EQ(AS::CropEditorMinimumSize, QSize(300, 300));
    EXPECT_TRUE(AS::FeedbackMailList.isEmpty());
    EXPECT_TRUE(AS::VolumeTextureList.empty());
    EXPECT_EQ(AS::MarkedFaceColor, Vreo::Math::Color(0.05f, 0.7f, 0.9f, 1.0f));
}

// ---------------------------------------------------------------------------
// Bracket library.

// An in-process bracket set library with the given number.
template <int Number>
void AddBracketSet()
{
    Solvend::BracketSetCalls calls;
    calls.GetLibraryNr = [] { return Number; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
}

TEST(BracketLibrary, NewBracketBeforeAnyChoiceTakesTheFirstSet)
{
    AddBracketSet<1>();
    AddBracketSet<38>();
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), GetLibraryID(0));
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 1);
}

TEST(BracketLibrary, IsAskedOnFirstUseNotAtStart)
{
    // A set added after start but before the first use: the value follows it.
    AddBracketSet<7>();
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 7);
    // Asked once: later changes of the libraries do not move it.
    Solvend::RemoveFixtureLibraries();
    AddBracketSet<3>();
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 7);
}

TEST(BracketLibrary, ChoiceIsKept)
{
    AS::SetLastUsedBracketLibrary(5);
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 5);
    AS::SetLastUsedBracketLibrary(12);
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 12);
}

TEST(BracketLibrary, NoInstalledSetIsNotKept)
{
    // No set library beside the test program.
    EXPECT_EQ(GetNumberOfLibrary(), 0);
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), -1);
    AddBracketSet<3>();
    EXPECT_EQ(AS::GetLastUsedBracketLibrary(), 3);
}

// ---------------------------------------------------------------------------
// Laboratory account.

QString AccountFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Mirova/laboratory.ini";
}

void WriteAccountFile(const QByteArray& content)
{
    ASSERT_TRUE(QDir::homePath().startsWith(QString::fromLocal8Bit(qgetenv("MIROVA_TEST_ROOT"))))
        << "test not started through isolate.sh";
    QDir().mkpath(QFileInfo(AccountFile()).path());
    QFile file(AccountFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

TEST(LaboratoryAccount, WithoutFileAllTextsAreEmpty)
{
    ASSERT_FALSE(QFile::exists(AccountFile()));
    const AS::LaboratoryFtpAccount& account = AS::GetLaboratoryFtpAccount();
    EXPECT_TRUE(account.server.isEmpty());
    EXPECT_TRUE(account.login.isEmpty());
    EXPECT_TRUE(account.password.isEmpty());
}

TEST(LaboratoryAccount, ClearPasswordIsTakenAsItStands)
{
    TestSupport::LogCapture log;
    WriteAccountFile("[General]\nServer=ftp.lab.example\nLogin=clinic-17\nPassword=\"p,a;s s\"\n");
    const AS::LaboratoryFtpAccount& account = AS::GetLaboratoryFtpAccount();
    EXPECT_EQ(account.server, "ftp.lab.example");
    EXPECT_EQ(account.login, "clinic-17");
    EXPECT_EQ(account.password, "p,a;s s");
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST(LaboratoryAccount, KeysWithoutSectionAndUnquotedCommas)
{
    WriteAccountFile("Server=ftp.lab.example\nLogin=user\nPassword=one,two\n");
    const AS::LaboratoryFtpAccount& account = AS::GetLaboratoryFtpAccount();
    EXPECT_EQ(account.server, "ftp.lab.example");
    EXPECT_EQ(account.login, "user");
    EXPECT_EQ(account.password, "one,two");
}

TEST(LaboratoryAccount, ProtectedPasswordIsUnprotected)
{
    bool ok = false;
    const QString stored = ProtectedStorage::Protect(QStringLiteral("Lab-Secret"), &ok);
    ASSERT_TRUE(ok);
    WriteAccountFile("[General]\nServer=ftp.lab.example\nLogin=clinic\nPassword=" + stored.toUtf8() + "\n");
    EXPECT_EQ(AS::GetLaboratoryFtpAccount().password, "Lab-Secret");
    EXPECT_EQ(AS::GetLaboratoryFtpAccount().login, "clinic");
}

TEST(LaboratoryAccount, DamagedProtectedPasswordIsEmptyAndNeverLogged)
{
    TestSupport::LogCapture log;
    bool ok = false;
    QString stored = ProtectedStorage::Protect(QStringLiteral("Lab-Secret"), &ok);
    ASSERT_TRUE(ok);
    stored[stored.size() - 3] = stored[stored.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    WriteAccountFile("[General]\nServer=ftp.lab.example\nPassword=" + stored.toUtf8() + "\n");
    const AS::LaboratoryFtpAccount& account = AS::GetLaboratoryFtpAccount();
    EXPECT_TRUE(account.password.isEmpty());
    EXPECT_EQ(account.server, "ftp.lab.example");
    EXPECT_EQ(log.Messages(), QStringList{"LaboratoryFtpAccount password cannot be unprotected"});
    QFile file(log.FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray logged = file.readAll();
    EXPECT_FALSE(logged.contains("Lab-Secret"));
    EXPECT_FALSE(logged.contains(stored.toUtf8()));
}

TEST(LaboratoryAccount, IsReadOnce)
{
    WriteAccountFile("Server=first.example\nLogin=a\nPassword=b\n");
    EXPECT_EQ(AS::GetLaboratoryFtpAccount().server, "first.example");
    WriteAccountFile("Server=second.example\nLogin=c\nPassword=d\n");
    EXPECT_EQ(AS::GetLaboratoryFtpAccount().server, "first.example");
    EXPECT_EQ(AS::GetLaboratoryFtpAccount().password, "b");
}

} // namespace
