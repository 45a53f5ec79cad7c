// Protected storage of passwords: round trips, the key file and its checks, damaged values.
#include "platform/protectedstorage/protectedstorage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <functional>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using Vreo::Platform::ProtectedStorage;

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Exercises Protect and Unprotect against a real key file below the home folder. The fixture
// removes the key's folder before each test, so the first Protect has to make a key unless the
// test writes one itself. Protect turns text into a prefix and base64 of nonce and box; Unprotect
// gives the text back, or empty text with ok set to false. The helpers read and write the key file
// directly, to stage keys of other content, size or mode and to see whether the file was touched.
// Changes to the file count at once within the running process.
QString KeyPath() { return QDir::homePath() + QStringLiteral("/.config/Mirova/protectedstorage.key"); }

// A file that can't be opened reads as empty, the same as a file without content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a key file of the given content and mode in place. The old entry is removed first, so its
// mode, or a link in its place, has no effect on the new file.
bool WriteKey(const QByteArray& content, mode_t mode)
{
    QDir().mkpath(QFileInfo(KeyPath()).path());
    QFile::remove(KeyPath());
    QFile file(KeyPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        return false;
    }
    file.close();
    // The mode is set by chmod, which the umask doesn't filter, so odd modes such as 0602 come out
    // exactly.
    return ::chmod(QFile::encodeName(KeyPath()).constData(), mode) == 0;
}

class ProtectedStorageTest : public ::testing::Test
{
protected:
    // Both checks must come before the removal, which would otherwise delete the key folder of the
    // user running the tests. The variable is checked for being empty first, since every path
    // starts with an empty string. A failed ASSERT here also keeps the test body from running.
    void SetUp() override
    {
        const QByteArray root = qgetenv("MIROVA_TEST_ROOT");
        ASSERT_FALSE(root.isEmpty()) << "test not started through isolate.sh";
        ASSERT_TRUE(QDir::homePath().startsWith(QString::fromLocal8Bit(root)));
        QDir(QFileInfo(KeyPath()).path()).removeRecursively();
    }
};

// Protect, expecting success.
QString Protected(const QString& clear)
{
    // Starts as the opposite of the expected result, so a Protect that never sets it fails the
    // check.
    bool ok = false;
    const QString result = ProtectedStorage::Protect(clear, &ok);
    EXPECT_TRUE(ok) << clear.toStdString();
    return result;
}

} // namespace

TEST_F(ProtectedStorageTest, TextsComeBackUnchanged)
{
    // The text with the nul needs its length of 20 given, as it would otherwise end at the nul.
    // The last text already starts with the prefix and must be protected like any other, not
    // passed through.
    const QString texts[] = {
        QStringLiteral("secret"),
        QString(),
        QStringLiteral(" "),
        QStringLiteral("pässwörd 日本 😀"),
        QString::fromUtf8("with\nnewline\tand\0nul", 20),
        QString(5000, QLatin1Char('x')),
        ProtectedStorage::Prefix() + QStringLiteral("looks protected"),
    };
    for (const QString& text : texts) {
        const QString stored = Protected(text);
        EXPECT_TRUE(ProtectedStorage::IsProtected(stored));
        // Unprotect gives empty text both for a protected empty text and for a failure; only ok
        // tells them apart.
        bool ok = false;
        EXPECT_EQ(ProtectedStorage::Unprotect(stored, &ok), text);
        EXPECT_TRUE(ok);
    }
}

TEST_F(ProtectedStorageTest, TheStoredFormIsPrefixAndBase64OfNonceAndBox)
{
    const QString clear = QStringLiteral("Secret-Password");
    const QString stored = Protected(clear);
    ASSERT_TRUE(stored.startsWith(ProtectedStorage::Prefix()));
    EXPECT_FALSE(stored.contains(clear));
    const QByteArray payload = QByteArray::fromBase64(stored.mid(ProtectedStorage::Prefix().size()).toLatin1());
    // For this text of 15 bytes the payload is 24 bytes of nonce, 16 of authentication tag and 15
    // of text, 55 in all.
    EXPECT_EQ(static_cast<size_t>(payload.size()),
              crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + static_cast<size_t>(clear.toUtf8().size()));
    // A fresh nonce every time: the same text never gives the same value twice.
    EXPECT_NE(Protected(clear), stored);
    // Attribute-safe text.
    for (const QChar c : stored) {
        // Checks the whole value, prefix included. The limits themselves, space and 0x7f, are
        // excluded.
        EXPECT_TRUE(c.unicode() > 0x20 && c.unicode() < 0x7f) << stored.toStdString();
    }
}

TEST_F(ProtectedStorageTest, IsProtectedLooksAtThePrefixOnly)
{
    // The prefix must stand at the very start and in the same case. A bare prefix counts as
    // protected here, although Unprotect rejects it.
    const std::pair<QString, bool> cases[] = {
        {ProtectedStorage::Prefix(), true},
        {ProtectedStorage::Prefix() + "abc", true},
        {"clear password", false},
        {"", false},
        {" " + ProtectedStorage::Prefix(), false},
        {ProtectedStorage::Prefix().toUpper(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtectedStorage::IsProtected(c.first), c.second) << c.first.toStdString();
    }
}

TEST_F(ProtectedStorageTest, TheKeyFileIsMadeOncePrivateAndKept)
{
    ASSERT_FALSE(QFileInfo::exists(KeyPath()));
    EXPECT_EQ(ProtectedStorage::KeyFilePath(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Mirova/protectedstorage.key");
    // Holds when the generic config location is .config in the home folder, so XDG_CONFIG_HOME
    // must not point elsewhere.
    EXPECT_EQ(ProtectedStorage::KeyFilePath(), KeyPath());
    const QString stored = Protected("x");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(KeyPath()).constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    EXPECT_EQ(info.st_uid, ::geteuid());
    struct stat folder {};
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(KeyPath()).path()).constData(), &folder), 0);
    // Only the bits of group and others are checked; the owner's bits are left open.
    EXPECT_EQ(folder.st_mode & 077, 0u) << "the key folder is private too";

    const QByteArray key = ReadFile(KeyPath());
    Protected("y");
    EXPECT_EQ(ReadFile(KeyPath()), key) << "the key is made once";
    // Hidden entries are listed as well, so a leftover file whose name starts with a dot would
    // show up.
    EXPECT_EQ(QDir(QFileInfo(KeyPath()).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"protectedstorage.key"})
        << "no temporary file is left behind";
    EXPECT_EQ(ProtectedStorage::Unprotect(stored), "x");
}

TEST_F(ProtectedStorageTest, ValuesOfAnotherKeyOrDamagedValuesGiveEmptyText)
{
    const QString stored = Protected("secret");
    QByteArray payload = QByteArray::fromBase64(stored.mid(ProtectedStorage::Prefix().size()).toLatin1());
    QByteArray flipped = payload;
    // The last byte belongs to the box and the first to the nonce. Changing a single bit in either
    // makes the authentication fail.
    flipped[flipped.size() - 1] = static_cast<char>(flipped[flipped.size() - 1] ^ 1);
    QByteArray badNonce = payload;
    badNonce[0] = static_cast<char>(badNonce[0] ^ 0x80);
    // The payload for "secret" is 24 + 16 + 6 = 46 bytes. The too short case keeps 30, more than a
    // nonce but less than the 40 that nonce and tag need. Cutting four characters off the stored
    // text drops its last base64 group, which leaves 45 bytes that still decode but no longer
    // authenticate.
    const std::pair<const char*, QString> cases[] = {
        {"clear text", "secret"},
        {"prefix only", ProtectedStorage::Prefix()},
        {"not base64", ProtectedStorage::Prefix() + "!!!"},
        {"non-latin text", ProtectedStorage::Prefix() + QStringLiteral("日本")},
        {"too short", ProtectedStorage::Prefix() + QString::fromLatin1(payload.left(30).toBase64())},
        {"changed box", ProtectedStorage::Prefix() + QString::fromLatin1(flipped.toBase64())},
        {"changed nonce", ProtectedStorage::Prefix() + QString::fromLatin1(badNonce.toBase64())},
        {"cut short", stored.left(stored.size() - 4)},
    };
    for (const auto& c : cases) {
        bool ok = true;
        EXPECT_EQ(ProtectedStorage::Unprotect(c.second, &ok), "") << c.first;
        EXPECT_FALSE(ok) << c.first;
    }

    // Another user's or machine's key.
    ASSERT_TRUE(WriteKey(QByteArray(32, '\x5a'), 0600));
    bool ok = true;
    // The new key file has the right size and mode, so the file checks pass and it's the
    // authentication that fails.
    EXPECT_EQ(ProtectedStorage::Unprotect(stored, &ok), "");
    EXPECT_FALSE(ok);
}

TEST_F(ProtectedStorageTest, WithoutAKeyNothingCanBeUnprotectedAndNoKeyIsMade)
{
    const QString stored = Protected("secret");
    ASSERT_TRUE(QFile::remove(KeyPath()));
    bool ok = true;
    EXPECT_EQ(ProtectedStorage::Unprotect(stored, &ok), "");
    EXPECT_FALSE(ok);
    // Reading must not create a key, as a new one could not open the value anyway.
    EXPECT_FALSE(QFileInfo::exists(KeyPath()));
    // Protecting makes a new key, which does not open the old value.
    const QString fresh = Protected("new");
    EXPECT_EQ(ProtectedStorage::Unprotect(fresh), "new");
    EXPECT_EQ(ProtectedStorage::Unprotect(stored), "");
}

TEST_F(ProtectedStorageTest, AnUntrustedKeyFileIsNeitherUsedNorReplaced)
{
    const QByteArray key(32, '\x11');
    // A key of the right length, so that in the cases about the mode and the link nothing but that
    // one property is wrong.
    struct Case
    {
        const char* name;
        // Gives false when the case could not be set up, which ends the test instead of checking
        // the wrong state.
        std::function<bool()> prepare;
    };
    const Case cases[] = {
        {"readable by others", [&] { return WriteKey(key, 0644); }},
        {"readable by the group", [&] { return WriteKey(key, 0640); }},
        {"writable by others", [&] { return WriteKey(key, 0602); }},
        {"too short", [&] { return WriteKey(key.left(31), 0600); }},
        {"too long", [&] { return WriteKey(key + "x", 0600); }},
        {"empty", [&] { return WriteKey(QByteArray(), 0600); }},
        {"a folder", [&] {
             QFile::remove(KeyPath());
             return QDir().mkpath(KeyPath());
         }},
        {"a link to a private file", [&] {
             // The target is a private file with 32 bytes, so the link itself is the only reason
             // to refuse it.
             const QString target = QDir::homePath() + "/elsewhere.key";
             QFile::remove(target);
             QFile file(target);
             file.open(QIODevice::WriteOnly);
             file.write(key);
             file.close();
             ::chmod(QFile::encodeName(target).constData(), 0600);
             QDir().mkpath(QFileInfo(KeyPath()).path());
             QFile::remove(KeyPath());
             return QFile::link(target, KeyPath());
         }},
    };
    for (const Case& c : cases) {
        // Clears what the last case left. WriteKey alone would not do, since QFile::remove doesn't
        // remove a folder.
        QDir(QFileInfo(KeyPath()).path()).removeRecursively();
        ASSERT_TRUE(c.prepare()) << c.name;
        const QFileInfo before(KeyPath());
        // isFile follows links, so for the link case this is the content of the target, and the
        // target must stay unchanged too.
        const QByteArray content = before.isFile() ? ReadFile(KeyPath()) : QByteArray();

        bool ok = true;
        EXPECT_EQ(ProtectedStorage::Protect("secret", &ok), "") << c.name;
        EXPECT_FALSE(ok) << c.name;
        // Prefix and length are plausible: 60 bytes would be nonce, tag and 20 bytes of text.
        const QString storedElsewhere = ProtectedStorage::Prefix() + QString(QByteArray(60, 'A').toBase64());
        ok = true;
        EXPECT_EQ(ProtectedStorage::Unprotect(storedElsewhere, &ok), "") << c.name;
        EXPECT_FALSE(ok) << c.name;

        // QFileInfo caches what it has read, so a second object is needed to see the path as it is
        // now.
        const QFileInfo after(KeyPath());
        // A key written by renaming a new file into place would turn the link into a plain file,
        // which this would catch.
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << c.name;
        EXPECT_EQ(after.isDir(), before.isDir()) << c.name;
        if (before.isFile()) {
            EXPECT_EQ(ReadFile(KeyPath()), content) << c.name << ": the file is not replaced";
            EXPECT_EQ(after.permissions(), before.permissions()) << c.name;
        }
    }
}

TEST_F(ProtectedStorageTest, AKeyMadeByHandWithTheRightFormIsUsed)
{
    QByteArray key(32, '\0');
    randombytes_buf(key.data(), 32);
    ASSERT_TRUE(WriteKey(key, 0600));
    const QString stored = Protected("hand-made");
    EXPECT_EQ(ReadFile(KeyPath()), key);
    // Check the value with libsodium directly: the box is made with this key.
    const QByteArray payload = QByteArray::fromBase64(stored.mid(ProtectedStorage::Prefix().size()).toLatin1());
    // The clear text is the payload without nonce and tag: for "hand-made" 49 - 24 - 16 = 9 bytes.
    QByteArray clear(payload.size() - static_cast<int>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(payload.constData());
    // The nonce stands at the front and the box, tag included, follows it. The result is 0 only if
    // the tag matches this key.
    ASSERT_EQ(crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                         nonce + crypto_secretbox_NONCEBYTES,
                                         static_cast<unsigned long long>(payload.size()) - crypto_secretbox_NONCEBYTES,
                                         nonce, reinterpret_cast<const unsigned char*>(key.constData())),
              0);
    EXPECT_EQ(clear, QByteArray("hand-made"));
}

TEST_F(ProtectedStorageTest, ThreadsProtectingAtOnceShareOneKey)
{
    std::vector<QString> stored(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < stored.size(); ++i) {
        // No key exists yet, so the eight threads compete to make it. If two keys were made,
        // values boxed with the one that was lost would not open below. Each thread writes only
        // its own element.
        threads.emplace_back([&stored, i] { stored[i] = ProtectedStorage::Protect(QString::number(i)); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (size_t i = 0; i < stored.size(); ++i) {
        // Protect's ok isn't asked for above, but a failure still shows: it gives empty text,
        // which can't come back as a number.
        EXPECT_EQ(ProtectedStorage::Unprotect(stored[i]), QString::number(i));
    }
}
