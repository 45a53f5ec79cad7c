#include "utils/log.h"

#ifndef MIROVA_NO_QT
#include "utils/version.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#endif

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#if !defined(MIROVA_NO_QT) && !defined(_WIN32)
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Vreo {

std::wstring LogFilePrefix = L"Log";

namespace {

constexpr int kMaxMessage = 1024;

std::tm LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

#ifndef MIROVA_NO_QT
// "<name> version 1.0.10_2020" in UTF-8: places one, two and four, then three. Made again
// only when the name or the translation of "version" is not that of the last message of
// this thread.
const QByteArray& VersionStamp()
{
    struct Stamp
    {
        std::wstring name;
        QString version;
        QByteArray text;
        bool made = false;
    };
    thread_local Stamp last;
    std::wstring name = Utils::GetTranslatedProductName();
    QString version = QCoreApplication::translate("QLabel", "version");
    if (!last.made || name != last.name || version != last.version) {
        last.text =
            (QString::fromStdWString(name) + QLatin1Char(' ') + version + QLatin1Char(' ') + Utils::VersionText())
                .toUtf8();
        last.name = std::move(name);
        last.version = std::move(version);
        last.made = true;
    }
    return last.text;
}

// The file of today's date under the prefix, and its name in the file system's encoding;
// made again only when the prefix or the date is not that of the last message of this thread.
struct LogFileName
{
    std::wstring prefix;
    int day = -1;
    QString name;
    QByteArray encoded;
};

const LogFileName& LogFileNameOf(const std::tm& date)
{
    thread_local LogFileName last;
    const int day = (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
    if (day != last.day || LogFilePrefix != last.prefix) {
        last.name = QString::fromStdWString(LogFilePrefix)
            + QString::asprintf("%04d%02d%02d.log", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
        last.encoded = QFile::encodeName(last.name);
        last.prefix = LogFilePrefix;
        last.day = day;
    }
    return last;
}

#ifndef _WIN32
// The log file stays open from one message to the next while its name stays and the file
// of that name is the one open: a file removed or replaced in between is opened anew. A
// message is one write to a file opened for appending, so that the lines of several threads
// and processes do not interleave within a line.
class OpenLogFile
{
public:
    bool Append(const QByteArray& name, const QByteArray& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        struct stat status;
        if (m_fd >= 0
            && (name != m_name || ::stat(name.constData(), &status) != 0 || status.st_dev != m_device
                || status.st_ino != m_inode)) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0) {
            m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
            if (m_fd < 0) {
                return false;
            }
            if (::fstat(m_fd, &status) != 0) {
                ::close(m_fd);
                m_fd = -1;
                return false;
            }
            m_name = name;
            m_device = status.st_dev;
            m_inode = status.st_ino;
        }
        const char* data = line.constData();
        size_t left = static_cast<size_t>(line.size());
        while (left > 0) {
            const ssize_t written = ::write(m_fd, data, left);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
        return true;
    }

private:
    std::mutex m_mutex;
    int m_fd = -1;
    QByteArray m_name;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// Never destroyed: messages may be logged while the program ends.
OpenLogFile& LogFile()
{
    static OpenLogFile* const file = new OpenLogFile;
    return *file;
}
#endif

#endif

} // namespace

#ifdef MIROVA_NO_QT
// The build of the appliance set libraries: no version stamp, the file is
// opened for appending per message and the prefix is never changed.
int Log(const char* format, ...)
{
    if (format == nullptr) {
        return 0;
    }
    char message[kMaxMessage + 2];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(message, kMaxMessage + 1, format, args);
    va_end(args);
    if (length < 0) {
        std::snprintf(message, kMaxMessage + 1, "%s", format);
        length = static_cast<int>(std::strlen(message));
    }
    if (length > kMaxMessage) {
        length = kMaxMessage;
    }
    message[length] = '\0';

    const std::tm date = LocalTime();
    std::string fileName;
    for (const wchar_t c : LogFilePrefix) {
        fileName += static_cast<char>(c < 0x80 ? c : '_');
    }
    char stamp[48];
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d.log", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    fileName += stamp;
    std::FILE* file = std::fopen(fileName.c_str(), "a");
    if (file == nullptr) {
        return 0;
    }
    const int written = std::fprintf(file, "%02d:%02d:%02d %s\n", date.tm_hour, date.tm_min, date.tm_sec, message);
    std::fclose(file);
    return written;
}
#else
int Log(const char* format, ...)
{
    if (format == nullptr) {
        return 0;
    }
    char message[kMaxMessage + 2];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(message, kMaxMessage + 1, format, args);
    va_end(args);
    QByteArray text;
    if (length < 0) {
        // A wide argument that the C locale cannot encode: keep at least the format.
        text = QByteArray(format).left(kMaxMessage);
    } else {
        text = QByteArray(message, length < kMaxMessage ? length : kMaxMessage);
    }
    text.append('\n');

    const std::tm date = LocalTime();
    const LogFileName& file = LogFileNameOf(date);
    const std::tm time = LocalTime();
    QByteArray line = VersionStamp();
    char clock[16];
    std::snprintf(clock, sizeof clock, " %02d:%02d:%02d ", time.tm_hour, time.tm_min, time.tm_sec);
    line += clock;
    line += text;
#ifdef _WIN32
    QFile out(file.name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return 0;
    }
    // One write, so that lines of two threads do not interleave within a line.
    out.write(line);
    out.close();
#else
    if (!LogFile().Append(file.encoded, line)) {
        return 0;
    }
#endif
    return static_cast<int>(line.size());
}
#endif

} // namespace Vreo
