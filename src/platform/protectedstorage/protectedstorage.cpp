#include "platform/protectedstorage/protectedstorage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

#include <array>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vreo {
namespace Platform {

namespace {

// Clear passwords in old files are plain text; this prefix tells a protected value apart.
const char kPrefix[] = "$mirova$sb1$";
const char kKeyFolder[] = "Mirova";
const char kKeyFileName[] = "protectedstorage.key";

constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;
static_assert(kKeySize == 32, "the key file holds a 32-byte secretbox key");

using Key = std::array<unsigned char, kKeySize>;

// Wipes the key when it goes out of scope.
struct KeyGuard
{
    Key key{};
    ~KeyGuard() { sodium_memzero(key.data(), key.size()); }
};

bool SodiumReady()
{
    static const int result = sodium_init(); // once per process; thread-safe
    return result >= 0;
}

// The mutex keeps two threads of this process from making two keys at once; other
// processes are kept apart by the exclusive link of CreateKeyFile.
std::mutex& KeyMutex()
{
    static std::mutex mutex;
    return mutex;
}

enum class KeyFileState { Usable, Missing, Unusable };

// Calls transfer(done) (a read or write of the bytes from done on) until size
// bytes are done, again after EINTR; false on an error or an early end.
template <typename Transfer>
bool TransferAll(size_t size, Transfer transfer)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = transfer(done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, unsigned char* data, size_t size)
{
    return TransferAll(size, [&](size_t done) { return ::read(fd, data + done, size - done); });
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    return TransferAll(size, [&](size_t done) { return ::write(fd, data + done, size - done); });
}

KeyFileState ReadKeyFile(const QByteArray& path, Key& key)
{
    // O_NOFOLLOW: a link planted in place of the key file is not followed.
    // O_NONBLOCK: a FIFO in its place must not hang the program.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? KeyFileState::Missing : KeyFileState::Unusable;
    }
    struct stat info {};
    bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 && info.st_size == static_cast<off_t>(kKeySize);
    if (usable) {
        usable = ReadAll(fd, key.data(), key.size());
    }
    ::close(fd);
    if (!usable) {
        sodium_memzero(key.data(), key.size());
        return KeyFileState::Unusable;
    }
    return KeyFileState::Usable;
}

// Makes a new random key file. The key is written to a private temporary file first and
// then linked to its name, which fails when another process was quicker; its key is then
// read instead, so that every process of the user ends with the same key.
KeyFileState CreateKeyFile(const QString& folder, const QByteArray& path, Key& key)
{
    const QByteArray folderPath = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(folderPath.constData(), 0700) != 0 && errno != EEXIST) {
        return KeyFileState::Unusable;
    }

    QByteArray pattern = folderPath + "/.protectedstorage.XXXXXX";
    const int fd = ::mkstemp(pattern.data()); // mode 0600
    if (fd < 0) {
        return KeyFileState::Unusable;
    }
    randombytes_buf(key.data(), key.size());
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, key.data(), key.size())
        && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(pattern.constData());
        sodium_memzero(key.data(), key.size());
        return KeyFileState::Unusable;
    }
    const int linked = ::link(pattern.constData(), path.constData());
    const int linkError = errno;
    ::unlink(pattern.constData());
    if (linked == 0) {
        return KeyFileState::Usable;
    }
    sodium_memzero(key.data(), key.size());
    if (linkError == EEXIST) {
        return ReadKeyFile(path, key);
    }
    return KeyFileState::Unusable;
}

bool GetKey(bool create, Key& key)
{
    if (!SodiumReady()) {
        return false;
    }
    const QString path = ProtectedStorage::KeyFilePath();
    if (path.isEmpty()) {
        return false;
    }
    const QByteArray nativePath = QFile::encodeName(path);
    std::lock_guard<std::mutex> lock(KeyMutex());
    KeyFileState state = ReadKeyFile(nativePath, key);
    if (state == KeyFileState::Missing && create) {
        state = CreateKeyFile(QFileInfo(path).path(), nativePath, key);
    }
    return state == KeyFileState::Usable;
}

void SetOk(bool* ok, bool value)
{
    if (ok != nullptr) {
        *ok = value;
    }
}

void Wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty()) {
        sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    }
}

} // namespace

QString ProtectedStorage::Prefix() { return QString::fromLatin1(kPrefix); }

QString ProtectedStorage::KeyFilePath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) {
        return QString();
    }
    return config + QLatin1Char('/') + QLatin1String(kKeyFolder) + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

bool ProtectedStorage::IsProtected(const QString& text) { return text.startsWith(QLatin1String(kPrefix)); }

QString ProtectedStorage::Protect(const QString& clear, bool* ok)
{
    SetOk(ok, false);
    KeyGuard guard;
    if (!GetKey(true, guard.key)) {
        return QString();
    }
    QByteArray message = clear.toUtf8();
    const size_t messageSize = static_cast<size_t>(message.size());
    QByteArray box(static_cast<int>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + messageSize), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    const int result = crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                                             reinterpret_cast<const unsigned char*>(message.constData()),
                                             messageSize, nonce, guard.key.data());
    Wipe(message);
    if (result != 0) {
        return QString();
    }
    SetOk(ok, true);
    return Prefix() + QString::fromLatin1(box.toBase64());
}

QString ProtectedStorage::Unprotect(const QString& stored, bool* ok)
{
    SetOk(ok, false);
    if (!IsProtected(stored)) {
        return QString();
    }
    const QByteArray encoded = stored.mid(static_cast<int>(sizeof(kPrefix) - 1)).toLatin1();
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    const size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!decoded || static_cast<size_t>(decoded.decoded.size()) < overhead) {
        return QString();
    }
    KeyGuard guard;
    if (!GetKey(false, guard.key)) {
        return QString();
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    const size_t boxSize = static_cast<size_t>(decoded.decoded.size()) - crypto_secretbox_NONCEBYTES;
    QByteArray message(static_cast<int>(boxSize - crypto_secretbox_MACBYTES), '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, boxSize, nonce, guard.key.data())
        != 0) {
        return QString();
    }
    // With the size given: the QByteArray overload would stop at the first NUL.
    const QString clear = QString::fromUtf8(message.constData(), message.size());
    Wipe(message);
    SetOk(ok, true);
    return clear;
}

} // namespace Platform
} // namespace Vreo
