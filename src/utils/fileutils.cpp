#include "utils/fileutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace Vreo {
namespace Utils {
namespace FileUtils {

namespace {

QString ToQt(const std::wstring& text) { return QString::fromStdWString(text); }
std::wstring FromQt(const QString& text) { return text.toStdWString(); }

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Index just after the last separator of either kind (0 when there is none).
size_t FileNameStart(const std::wstring& path)
{
    const size_t pos = path.find_last_of(L"\\/");
    return pos == std::wstring::npos ? 0 : pos + 1;
}

// Position of the extension's dot within the file name part, or npos.
size_t ExtensionDot(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos || dot < FileNameStart(path)) {
        return std::wstring::npos;
    }
    return dot;
}

} // namespace

wchar_t PathSeparator()
{
#ifdef _WIN32
    return L'\\';
#else
    return L'/';
#endif
}

std::wstring AppendPathSeparator(const std::wstring& path)
{
    if (path.empty() || IsSeparator(path.back())) {
        return path;
    }
    return path + PathSeparator();
}

std::wstring GetFileExtension(const std::wstring& path)
{
    const size_t dot = ExtensionDot(path);
    return dot == std::wstring::npos ? std::wstring() : path.substr(dot);
}

std::wstring GetFileName(const std::wstring& path)
{
    size_t pos = path.rfind(L'\\');
    if (pos == std::wstring::npos) {
        pos = path.rfind(L'/');
    }
    return pos == std::wstring::npos ? path : path.substr(pos + 1);
}

std::wstring GetDirectory(const std::wstring& path)
{
    size_t pos = path.rfind(L'\\');
    if (pos == std::wstring::npos) {
        pos = path.rfind(L'/');
    }
    return pos == std::wstring::npos ? std::wstring() : path.substr(0, pos + 1);
}

std::wstring ChangeFileExtension(const std::wstring& path, const std::wstring& extension)
{
    const size_t dot = ExtensionDot(path);
    return (dot == std::wstring::npos ? path : path.substr(0, dot)) + extension;
}

std::wstring MakeSafeFileName(const std::wstring& text)
{
    std::wstring result = text;
    for (wchar_t& c : result) {
        const bool safe = (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        if (!safe) {
            c = L'_';
        }
    }
    return result;
}

bool FileExists(const std::wstring& path)
{
    return !path.empty() && QFileInfo::exists(ToQt(path));
}

int GetFileSize(const std::wstring& path)
{
    const QFileInfo info(ToQt(path));
    if (path.empty() || !info.exists()) {
        return 0;
    }
    const qint64 size = info.size();
    return size > INT_MAX ? INT_MAX : static_cast<int>(size);
}

bool CopyFile(const std::wstring& source, const std::wstring& target)
{
    if (FileExists(target)) {
        return false;
    }
    return QFile::copy(ToQt(source), ToQt(target));
}

bool RenameFile(const std::wstring& oldPath, const std::wstring& newPath)
{
    if (FileExists(newPath)) {
        return false;
    }
    return QFile::rename(ToQt(oldPath), ToQt(newPath));
}

bool DeleteFile(const std::wstring& path)
{
    return !path.empty() && QFile::remove(ToQt(path));
}

bool CreateDirectory(const std::wstring& path)
{
    return !path.empty() && QDir().mkdir(ToQt(path));
}

bool RemoveDirectory(const std::wstring& path)
{
    const QString qpath = ToQt(path);
    const QFileInfo info(qpath);
    if (path.empty() || (!info.exists() && !info.isSymLink())) {
        return true;
    }
    const QFileInfoList entries = QDir(qpath).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link is removed itself, never followed into the folder it points to.
        const bool removed = entry.isDir() && !entry.isSymLink()
            ? RemoveDirectory(FromQt(entry.absoluteFilePath()))
            : QFile::remove(entry.absoluteFilePath());
        if (!removed) {
            return false;
        }
    }
    return QDir().rmdir(qpath);
}

void ListFiles(std::list<std::wstring>& out, const std::wstring& folder, const std::wstring& patterns,
               bool files, bool folders)
{
    out.clear();
    QDir::Filters filters = QDir::Hidden | QDir::System;
    if (files) {
        filters |= QDir::Files;
    }
    if (folders) {
        filters |= QDir::Dirs;
    }
    if (!files && !folders) {
        return;
    }
    QStringList nameFilters;
    for (const QString& pattern : ToQt(patterns).split(QLatin1Char(','))) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty()) {
            nameFilters << trimmed;
        }
    }
    if (nameFilters.isEmpty()) {
        return;
    }
    QDir dir(folder.empty() ? QStringLiteral(".") : ToQt(folder));
    dir.setNameFilters(nameFilters);
    dir.setFilter(filters); // without QDir::CaseSensitive the patterns match regardless of case
    dir.setSorting(QDir::Unsorted);
    for (const QString& name : dir.entryList()) {
        out.push_back(FromQt(name));
    }
}

std::wstring GetExecutablePath()
{
    if (QCoreApplication::instance() != nullptr) {
        return FromQt(QCoreApplication::applicationFilePath());
    }
#ifndef _WIN32
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length > 0) {
        return FromQt(QFile::decodeName(QByteArray(buffer.data(), static_cast<int>(length))));
    }
#endif
    return std::wstring();
}

std::wstring GetDocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    folder = QDir::toNativeSeparators(folder);
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))) {
        folder.chop(1);
    }
    return FromQt(folder);
}

} // namespace FileUtils

void ListDirectoryFiles(std::list<std::wstring>& out, const std::wstring& path)
{
    std::list<std::wstring> names;
    FileUtils::ListFiles(names, FileUtils::GetDirectory(path), L"*", true, false);
    out.splice(out.end(), names);
}

} // namespace Utils
} // namespace Vreo
