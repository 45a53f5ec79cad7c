/*
 * Reads a file under a byte bound, either line by line or whole, and keeps the reason of the first
 * failure. Open has to succeed first, since both ways of reading test just whether the file is
 * open. A failure closes the file, which makes later reads return false. The bound is applied to
 * the reported size at Open and again to the bytes that really arrive.
 */
#include "utils/companionfile.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <vector>

namespace Vreo {
namespace Utils {

CompanionFile::CompanionFile(const std::wstring& path, int64_t maxBytes)
    : m_path(path), m_maxBytes(maxBytes), m_file(QString::fromStdWString(path))
{}

bool CompanionFile::Fail(const std::string& reason)
{
    if (m_reason.empty()) {
        m_reason = reason;
    }
    m_file.close();
    return false;
}

bool CompanionFile::Open()
{
    const QFileInfo info(m_file.fileName());
    if (!info.exists()) {
        return Fail("not found");
    }
    // Directories, pipes and devices (a FIFO or /dev/zero would never end).
    if (!info.isFile()) {
        return Fail("not a regular file");
    }
    m_size = info.size();
    if (m_size > m_maxBytes) {
        return Fail("too big (" + std::to_string(m_size) + " bytes, at most " + std::to_string(m_maxBytes) + ")");
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        return Fail("cannot be read (" + m_file.errorString().toStdString() + ")");
    }
    return true;
}

bool CompanionFile::ReadLine(std::string& line, int maxLine)
{
    if (!m_file.isOpen()) {
        return false;
    }
    // The line, its CR LF and the terminating zero.
    std::vector<char> buffer(static_cast<size_t>(maxLine) + 3);
    // With maxLine 80 the buffer has 83 bytes and readLine stores up to 82 plus a zero. A longer
    // line comes back cut, but still with more than 80 bytes after its end is stripped, so it is
    // refused below.
    const qint64 got = m_file.readLine(buffer.data(), static_cast<qint64>(buffer.size()));
    if (got <= 0) {
        if (m_file.error() != QFileDevice::NoError) {
            return Fail("cannot be read (" + m_file.errorString().toStdString() + ")");
        }
        // The normal end closes the file but sets no reason, so Failed() tells it from an error.
        m_file.close();
        return false;
    }
    ++m_lineNumber;
    m_read += got;
    if (m_read > m_maxBytes) {
        return Fail("too big (more than " + std::to_string(m_maxBytes) + " bytes)");
    }
    size_t length = static_cast<size_t>(got);
    if (length > 0 && buffer[length - 1] == '\n') {
        --length;
        if (length > 0 && buffer[length - 1] == '\r') {
            --length;
        }
    }
    if (length > static_cast<size_t>(maxLine)) {
        return Fail("line " + std::to_string(m_lineNumber) + " longer than " + std::to_string(maxLine) + " bytes");
    }
    line.assign(buffer.data(), length);
    return true;
}

bool CompanionFile::ReadAll(QByteArray& bytes)
{
    if (!m_file.isOpen()) {
        return false;
    }
    // In pieces, as far as one byte past the bound: that byte tells a file
    // that grew since it was opened (or one whose size the system does not
    // report).
    bytes.clear();
    constexpr int64_t kPiece = 64 * 1024;
    while (static_cast<int64_t>(bytes.size()) <= m_maxBytes) {
        // For a bound of 100000 the requests are 65536 and then 34465 bytes; a total of 100001
        // ends the loop and is refused.
        const QByteArray piece = m_file.read(std::min(kPiece, m_maxBytes + 1 - bytes.size()));
        if (m_file.error() != QFileDevice::NoError) {
            bytes.clear();
            return Fail("cannot be read (" + m_file.errorString().toStdString() + ")");
        }
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (bytes.size() > m_maxBytes) {
        bytes.clear();
        return Fail("too big (more than " + std::to_string(m_maxBytes) + " bytes)");
    }
    // Closing makes a second ReadAll return false, without a reason.
    m_file.close();
    return true;
}

std::string CompanionFile::Warning(const char* what) const
{
    return std::string(what) + " " + QString::fromStdWString(m_path).toStdString() + ": " + m_reason;
}

} // namespace Utils
} // namespace Vreo
