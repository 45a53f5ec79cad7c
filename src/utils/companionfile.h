#pragma once

// A small file that another file names: an OBJ file's material file, a mesh's
// texture image, a picture's notes. It is read only when it is a regular file
// no larger than its bound, line by line or whole; anything else fails with a
// reason for the warning that names the file, and the naming file is read on.

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {

class CompanionFile
{
public:
    CompanionFile(const std::wstring& path, int64_t maxBytes);

    CompanionFile(const CompanionFile&) = delete;
    CompanionFile& operator=(const CompanionFile&) = delete;

    // False when the file is missing, not a regular file, larger than the
    // bound or cannot be opened.
    bool Open();
    // The next line without its end (LF or CR LF). False at the end and on a
    // failure: a line longer than maxLine bytes, more bytes than the bound
    // (a file that grew), a read error.
    bool ReadLine(std::string& line, int maxLine);
    // The whole file (at most the bound).
    bool ReadAll(QByteArray& bytes);

    bool Failed() const { return !m_reason.empty(); }
    // Why the file was not read (empty when it was).
    const std::string& Reason() const { return m_reason; }
    // "<what> <path>: <reason>", the warning for the log.
    std::string Warning(const char* what) const;
    // The file's size as the system reported it at Open.
    int64_t Size() const { return m_size; }
    // The bytes ReadLine has taken so far.
    int64_t BytesRead() const { return m_read; }
    const std::wstring& Path() const { return m_path; }
    // The opened file, for a reader of its own (an image decoder).
    QIODevice& Device() { return m_file; }

private:
    bool Fail(const std::string& reason);

    std::wstring m_path;
    int64_t m_maxBytes;
    int64_t m_size = 0;
    int64_t m_read = 0;
    int m_lineNumber = 0;
    QFile m_file;
    std::string m_reason;
};

} // namespace Utils
} // namespace Vreo
