// Passwords in the settings file: never in clear, clear ones from old files taken over,
// protected ones of another key dropped.
#include "settingstestsupport.h"

#include "platform/protectedstorage/protectedstorage.h"

using namespace SettingsTest;
using Vreo::Platform::ProtectedStorage;

namespace {

class SettingsPasswords : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        Settings::Initialize();
    }
};

const QString kSmsPassword = QStringLiteral("Sms-Secret&<ü>");
const QString kDbPassword = QStringLiteral("db pass \"quoted\"");

QDomElement DatabaseEntryOf(const QDomDocument& document, const QString& key)
{
    const QDomElement database = SavedSection(document, "Database");
    for (QDomElement e = database.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute("Index") == key) {
            return e;
        }
    }
    return QDomElement();
}

// True when the file's bytes hold the text in any form the XML writer could give it.
bool FileContains(const QString& text)
{
    const QByteArray content = ReadFile(SettingsPath());
    return content.contains(text.toUtf8()) || content.contains(text.toHtmlEscaped().toUtf8())
        || content.contains(text.toHtmlEscaped().replace("&quot;", "\"").toUtf8())
        || content.contains(QString(text).replace("<", "&lt;").replace("&", "&amp;").toUtf8());
}

void SaveWithPasswords()
{
    Settings s;
    s.SmsApiPass = kSmsPassword;
    s.Database["clinic"] = {"name", "address", "user", kDbPassword};
    s.Database["empty"] = {"name", "address", "user", ""};
    ASSERT_TRUE(s.Save());
}

} // namespace

TEST_F(SettingsPasswords, PasswordsAreStoredProtectedAndReadBack)
{
    SaveWithPasswords();
    EXPECT_FALSE(FileContains(kSmsPassword));
    EXPECT_FALSE(FileContains(kDbPassword));
    EXPECT_FALSE(FileContains("Sms-Secret"));

    const QDomDocument document = ReadSavedDocument();
    const QString sms = SavedSection(document, "SmsApiPass").attribute("Value");
    const QString db = DatabaseEntryOf(document, "clinic").attribute("DatabasePassword");
    EXPECT_TRUE(ProtectedStorage::IsProtected(sms)) << sms.toStdString();
    EXPECT_TRUE(ProtectedStorage::IsProtected(db)) << db.toStdString();
    EXPECT_EQ(DatabaseEntryOf(document, "empty").attribute("DatabasePassword"), "");

    Settings reread;
    EXPECT_EQ(reread.SmsApiPass, kSmsPassword);
    EXPECT_EQ(reread.Database.at("clinic").DatabasePassword, kDbPassword);
    EXPECT_EQ(reread.Database.at("empty").DatabasePassword, "");
}

TEST_F(SettingsPasswords, AnEmptyPasswordIsWrittenEmpty)
{
    Settings s;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(SavedSection(ReadSavedDocument(), "SmsApiPass").attribute("Value"), "");
    EXPECT_TRUE(SavedSection(ReadSavedDocument(), "SmsApiPass").hasAttribute("Value"));
    Settings reread;
    EXPECT_EQ(reread.SmsApiPass, "");
}

TEST_F(SettingsPasswords, AClearPasswordOfAnOldFileIsUsedAndWrittenBackProtected)
{
    ASSERT_TRUE(WriteSettingsFile(SettingsXml(
        "<SmsApiPass Value=\"old-clear-sms\"/><Database><Database_0 Index=\"k\" DatabaseName=\"n\" "
        "DatabaseAddress=\"a\" DatabaseUsername=\"u\" DatabasePassword=\"old-clear-db\"/></Database>")));
    {
        Settings s;
        EXPECT_EQ(s.SmsApiPass, "old-clear-sms");
        EXPECT_EQ(s.Database.at("k").DatabasePassword, "old-clear-db");
        ASSERT_TRUE(s.Save());
    }
    EXPECT_FALSE(FileContains("old-clear-sms"));
    EXPECT_FALSE(FileContains("old-clear-db"));
    const QDomDocument document = ReadSavedDocument();
    EXPECT_TRUE(ProtectedStorage::IsProtected(SavedSection(document, "SmsApiPass").attribute("Value")));
    EXPECT_TRUE(ProtectedStorage::IsProtected(DatabaseEntryOf(document, "k").attribute("DatabasePassword")));
    Settings reread;
    EXPECT_EQ(reread.SmsApiPass, "old-clear-sms");
    EXPECT_EQ(reread.Database.at("k").DatabasePassword, "old-clear-db");
}

TEST_F(SettingsPasswords, AValueProtectedWithAnotherKeyLoadsEmpty)
{
    SaveWithPasswords();
    // Another user or machine: a new key replaces the one the file was written with.
    ASSERT_TRUE(QFile::remove(KeyFilePath()));
    bool ok = false;
    ProtectedStorage::Protect("makes a new key", &ok);
    ASSERT_TRUE(ok);

    Settings s;
    EXPECT_EQ(s.SmsApiPass, "");
    ASSERT_EQ(s.Database.count("clinic"), 1u);
    EXPECT_EQ(s.Database.at("clinic").DatabasePassword, "");
    EXPECT_EQ(s.Database.at("clinic").DatabaseUsername, "user");
}

TEST_F(SettingsPasswords, ProtectedValuesWithoutAnyKeyOrDamagedLoadEmpty)
{
    SaveWithPasswords();
    ASSERT_TRUE(QFile::remove(KeyFilePath()));
    {
        Settings s;
        EXPECT_EQ(s.SmsApiPass, "");
        EXPECT_FALSE(QFileInfo::exists(KeyFilePath())) << "reading makes no key";
    }
    const QString damaged = ProtectedStorage::Prefix() + "!!not base64!!";
    ASSERT_TRUE(WriteSettingsFile(SettingsXml("<SmsApiPass Value=\"" + damaged + "\"/>")));
    Settings s;
    EXPECT_EQ(s.SmsApiPass, "");
}

TEST_F(SettingsPasswords, WithoutAUsableKeyNoPasswordIsWritten)
{
    // A key file that others can read is not trusted; the password is left out, never written in clear.
    ASSERT_TRUE(WriteFile(KeyFilePath(), QByteArray(32, 'k')));
    ASSERT_TRUE(QFile::setPermissions(KeyFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    Settings s;
    s.SmsApiPass = kSmsPassword;
    s.Database["clinic"] = {"name", "address", "user", kDbPassword};
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(FileContains(kSmsPassword));
    EXPECT_FALSE(FileContains(kDbPassword));
    const QDomDocument document = ReadSavedDocument();
    EXPECT_EQ(SavedSection(document, "SmsApiPass").attribute("Value"), "");
    EXPECT_EQ(DatabaseEntryOf(document, "clinic").attribute("DatabasePassword"), "");
    EXPECT_EQ(s.SmsApiPass, kSmsPassword) << "the password stays in memory for this run";
}
