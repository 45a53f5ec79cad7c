#include "studies/studysavefile.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <random>
#include <thread>
#include <streambuf>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vreo {
namespace Studies {

namespace {

std::atomic<StudySaveFile::FaultHook> g_faultHook{nullptr};
std::atomic<int> g_faultError{EIO};

// The error number of a call the test hook refuses.
int FaultError()
{
    return g_faultError.load(std::memory_order_acquire);
}

// False when the test hook asks the call of this step to fail.
bool HookAllows(StudySaveFile::Step step)
{
    const StudySaveFile::FaultHook hook = g_faultHook.load(std::memory_order_acquire);
    return hook == nullptr || hook(step);
}

std::string EncodeName(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path)).toStdString();
}

const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const size_t kSuffixLength = 6;

// Six letters and digits for a temporary name; collisions are retried by the callers.
std::string RandomSuffix()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    std::string suffix(kSuffixLength, 'x');
    for (char& c : suffix) {
        c = kLetters[pick(generator)];
    }
    return suffix;
}

// Writes all bytes, retrying short writes and interruptions; false with the error number.
bool WriteAll(int fd, const char* data, size_t size, StudySaveFile::Step step, int& error)
{
    while (size > 0) {
        if (!HookAllows(step)) {
            error = FaultError();
            return false;
        }
        const ssize_t written = ::write(fd, data, std::min<size_t>(size, size_t(1) << 30));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            return false;
        }
        if (written == 0) {
            error = EIO;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool FsyncRetrying(int fd)
{
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A target that is a symbolic link stands for the file it points to: that file is replaced
// and the link stays (a rename over the link would put a plain file in its place).
std::string ResolvedTarget(const std::string& path)
{
    struct stat linkStatus;
    if (::lstat(path.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// flock, retrying interruptions; a non-blocking request that meets a held lock is tried
// again for up to the given time.
bool LockFile(int fd, int operation, std::chrono::milliseconds patience = std::chrono::milliseconds(0))
{
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, operation) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The folder's lock, held while a temporary file is created and locked (shared) or while
// leftovers are removed (exclusive). Not having it (a file system without locks, another
// program holding it long) makes a writer go on and a cleaner give up.
class FolderLock
{
public:
    FolderLock(const std::string& folder, int operation)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && LockFile(m_fd, operation | LOCK_NB, std::chrono::milliseconds(2000));
    }
    ~FolderLock()
    {
        if (m_fd >= 0) {
            ::close(m_fd); // drops the lock
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Locked() const { return m_locked; }
    int Fd() const { return m_fd; }

private:
    int m_fd;
    bool m_locked = false;
};

bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (std::strchr(kLetters, name[i]) == nullptr || name[i] == '\0') {
            return false;
        }
    }
    return true;
}

// Creates a new file exclusively under base + "." + random letters; the name in `name`.
int CreateUnique(const std::string& base, mode_t mode, std::string& name, int& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = base + "." + RandomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST && errno != EINTR) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

} // namespace

// Buffered writes to the temporary file: every call of write() is checked, and the
// first failure fails the stream and is kept.
class StudySaveFile::Buffer : public std::streambuf
{
public:
    static constexpr size_t kSize = size_t(1) << 20;

    explicit Buffer(int fd) : m_fd(fd), m_data(kSize)
    {
        setp(m_data.data(), m_data.data() + m_data.size());
    }

    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override
    {
        if (!FlushBuffer()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        if (m_error != 0 || count <= 0) {
            return 0;
        }
        const size_t size = static_cast<size_t>(count);
        if (size <= static_cast<size_t>(epptr() - pptr())) {
            std::memcpy(pptr(), data, size);
            pbump(static_cast<int>(size));
            return count;
        }
        if (!FlushBuffer()) {
            return 0;
        }
        if (size >= kSize) {
            return WriteAll(m_fd, data, size, Step::Write, m_error) ? count : 0;
        }
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }

    int sync() override { return FlushBuffer() ? 0 : -1; }

private:
    bool FlushBuffer()
    {
        if (m_error != 0) {
            return false;
        }
        const size_t pending = static_cast<size_t>(pptr() - pbase());
        if (pending > 0 && !WriteAll(m_fd, pbase(), pending, Step::Write, m_error)) {
            return false;
        }
        setp(m_data.data(), m_data.data() + m_data.size());
        return true;
    }

    int m_fd;
    std::vector<char> m_data;
    int m_error = 0;
};

void StudySaveFile::SetFaultError(int error)
{
    g_faultError.store(error, std::memory_order_release);
}

void StudySaveFile::SetFaultHook(FaultHook hook)
{
    g_faultHook.store(hook, std::memory_order_release);
}

StudySaveFile::StudySaveFile(const std::wstring& target)
    : m_target(target), m_temporary(target + L".save"), m_targetPath(EncodeName(target))
{
}

StudySaveFile::~StudySaveFile()
{
    if (!m_committed) {
        Discard();
    }
}

bool StudySaveFile::Fail(Step step, int error)
{
    if (m_failedStep == Step::None) {
        m_failedStep = step;
        m_error = error;
    }
    if (!m_committed) {
        RemoveTemporary();
    }
    return false;
}

std::string StudySaveFile::ErrorText() const
{
    return m_error == 0 ? std::string() : std::string(std::strerror(m_error));
}

int StudySaveFile::StreamErrorNumber() const
{
    return m_buffer ? m_buffer->Error() : 0;
}

std::string StudySaveFile::StreamErrorText() const
{
    const int error = m_buffer ? m_buffer->Error() : 0;
    return error == 0 ? std::string() : std::string(std::strerror(error));
}

bool StudySaveFile::Open()
{
    if (m_created || m_committed) {
        return false;
    }
    if (m_target.empty()) {
        return Fail(Step::Open, ENOENT);
    }
    m_targetPath = ResolvedTarget(m_targetPath);
    // The new file gets the permissions of the one it replaces; else the usual ones
    // (0666 less the umask, applied by open).
    mode_t mode = 0666;
    struct stat status;
    const bool targetExists = ::stat(m_targetPath.c_str(), &status) == 0;
    if (targetExists) {
        mode = status.st_mode & 07777;
    }
    if (!HookAllows(Step::Open)) {
        return Fail(Step::Open, FaultError());
    }
    int error = 0;
    std::string name;
    {
        // No cleaner may see the new file before it is locked.
        const FolderLock folder(FolderOf(m_targetPath), LOCK_SH);
        m_fd = CreateUnique(m_targetPath + ".save", mode, name, error);
        if (m_fd >= 0) {
            // A new file: nobody else holds it. The duplicate keeps the lock when the
            // file is closed before its rename.
            (void)LockFile(m_fd, LOCK_EX | LOCK_NB);
            m_lockFd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        }
    }
    m_temporaryPath = name;
    m_temporary = QFile::decodeName(QByteArray::fromStdString(name)).toStdWString();
    if (m_fd < 0) {
        return Fail(Step::Open, error);
    }
    m_created = true;
    if (targetExists) {
        // open applied the umask; the old file's bits are wanted whole. Not being able to
        // set them (another owner) does not stop the save.
        (void)::fchmod(m_fd, mode);
    }
    m_buffer = std::make_unique<Buffer>(m_fd);
    m_stream = std::make_unique<std::ostream>(m_buffer.get());
    return true;
}

std::ostream& StudySaveFile::Stream()
{
    if (!m_stream) {
        // A stream that fails at once, so that a writer used without Open writes nothing.
        m_stream = std::make_unique<std::ostream>(nullptr);
        m_stream->setstate(std::ios::badbit);
    }
    return *m_stream;
}

void StudySaveFile::KeepBackup(const std::wstring& backupName)
{
    m_backup = backupName;
}

bool StudySaveFile::Commit()
{
    if (!m_created || m_committed || m_fd < 0) {
        return false;
    }
    m_stream->flush();
    if (m_buffer->Error() != 0) {
        return Fail(Step::Write, m_buffer->Error());
    }
    if (!*m_stream) {
        return Fail(Step::Write, EIO);
    }
    if (!HookAllows(Step::Sync)) {
        return Fail(Step::Sync, FaultError());
    }
    if (!FsyncRetrying(m_fd)) {
        return Fail(Step::Sync, errno);
    }
    const bool closeAllowed = HookAllows(Step::Close);
    const int closed = ::close(m_fd);
    m_fd = -1;
    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    if (!closeAllowed || closed != 0) {
        return Fail(Step::Close, closeAllowed ? errno : FaultError());
    }
    if (!m_backup.empty() && !MakeBackup()) {
        return false;
    }
    if (!HookAllows(Step::Rename)) {
        return Fail(Step::Rename, FaultError());
    }
    if (::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0) {
        return Fail(Step::Rename, errno);
    }
    m_committed = true;
    ReleaseLock();

    if (!HookAllows(Step::SyncFolder)) {
        return Fail(Step::SyncFolder, FaultError());
    }
    const int folder = ::open(FolderOf(m_targetPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return Fail(Step::SyncFolder, errno);
    }
    const bool synced = FsyncRetrying(folder);
    const int syncError = errno;
    ::close(folder);
    // A file system that cannot sync folders (EINVAL) has nothing more to write.
    if (!synced && syncError != EINVAL) {
        return Fail(Step::SyncFolder, syncError);
    }
    return true;
}

bool StudySaveFile::MakeBackup()
{
    m_backupMade = false;
    struct stat status;
    if (::lstat(m_targetPath.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return true; // no target, nothing to keep
        }
        return Fail(Step::BackupLink, errno);
    }
    const std::string backupPath = EncodeName(m_backup);
    // Linked (or copied) under a unique name first, so that an existing backup is replaced
    // in one rename and never left half written.
    std::string linkName;
    bool linked = false;
    int error = 0;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        linkName = backupPath + "." + RandomSuffix();
        if (!HookAllows(Step::BackupLink)) {
            error = EPERM;
            break;
        }
        if (::link(m_targetPath.c_str(), linkName.c_str()) == 0) {
            linked = true;
        } else {
            error = errno;
            if (error != EEXIST) {
                break;
            }
        }
    }
    if (!linked) {
        // File systems without hard links: a copy instead.
        const bool noLinks = error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK
            || error == ENOSYS || error == EXDEV;
        if (!noLinks) {
            return Fail(Step::BackupLink, error);
        }
        if (!CopyTarget(backupPath)) {
            return false;
        }
        m_backupMade = true;
        return true;
    }
    if (::rename(linkName.c_str(), backupPath.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(linkName.c_str());
        return Fail(Step::BackupLink, renameError);
    }
    m_backupMade = true;
    return true;
}

bool StudySaveFile::CopyTarget(const std::string& to)
{
    const int source = ::open(m_targetPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        return Fail(Step::BackupCopy, errno);
    }
    struct stat status;
    const mode_t mode = ::fstat(source, &status) == 0 ? (status.st_mode & 07777) : 0666;
    std::string copyName;
    int error = 0;
    const int copy = CreateUnique(to, mode, copyName, error);
    if (copy < 0) {
        ::close(source);
        return Fail(Step::BackupCopy, error);
    }
    std::vector<char> block(size_t(1) << 20);
    bool ok = true;
    for (;;) {
        const ssize_t got = ::read(source, block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        if (!WriteAll(copy, block.data(), static_cast<size_t>(got), Step::BackupCopy, error)) {
            ok = false;
            break;
        }
    }
    ::close(source);
    if (ok && !HookAllows(Step::BackupCopy)) {
        error = FaultError();
        ok = false;
    }
    if (ok && !FsyncRetrying(copy)) {
        error = errno;
        ok = false;
    }
    if (::close(copy) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(copyName.c_str(), to.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(copyName.c_str());
        return Fail(Step::BackupCopy, error);
    }
    return true;
}

void StudySaveFile::RemoveTemporary()
{
    if (m_stream) {
        // The stream must not flush into a closed descriptor later.
        m_stream->setstate(std::ios::badbit);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_created) {
        ::unlink(m_temporaryPath.c_str());
        m_created = false;
    }
    ReleaseLock();
}

void StudySaveFile::ReleaseLock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

std::vector<std::wstring> StudySaveFile::RemoveLeftovers(const std::wstring& target)
{
    std::vector<std::wstring> removed;
    if (target.empty()) {
        return removed;
    }
    const std::string targetPath = ResolvedTarget(EncodeName(target));
    const std::string folderPath = FolderOf(targetPath);
    const std::string prefix = NameOf(targetPath) + ".save.";
    const FolderLock folder(folderPath, LOCK_EX);
    if (!folder.Locked()) {
        return removed;
    }
    const int listFd = ::fcntl(folder.Fd(), F_DUPFD_CLOEXEC, 0);
    DIR* listing = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (listing == nullptr) {
        if (listFd >= 0) {
            ::close(listFd);
        }
        return removed;
    }
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(listing)) {
        if (IsTemporaryName(entry->d_name, prefix)) {
            candidates.push_back(entry->d_name);
        }
    }
    ::closedir(listing);
    for (const std::string& name : candidates) {
        const int fd = ::openat(folder.Fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat opened;
        struct stat named;
        // A writer alive holds the lock; a plain file that is still the one named is gone
        // with its writer.
        const bool dead = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && LockFile(fd, LOCK_EX | LOCK_NB) &&
            ::fstatat(folder.Fd(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino;
        if (dead && ::unlinkat(folder.Fd(), name.c_str(), 0) == 0) {
            const std::string path = folderPath + "/" + name;
            removed.push_back(QFile::decodeName(QByteArray::fromStdString(path)).toStdWString());
        }
        ::close(fd);
    }
    return removed;
}

void StudySaveFile::Discard()
{
    if (!m_committed) {
        RemoveTemporary();
    }
}

} // namespace Studies
} // namespace Vreo
