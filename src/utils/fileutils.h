#pragma once

#include <list>
#include <string>

namespace Vreo {
namespace Utils {

// Path functions on wide strings. The splitting functions accept both "\" and
// "/" as separators; the separator that is appended is the platform's own
// ("/" here, "\" on Windows). Failures are reported by the result only.
namespace FileUtils {

// The platform's path separator.
wchar_t PathSeparator();

// Appends the platform's separator unless the path is empty or already ends in "\" or "/".
std::wstring AppendPathSeparator(const std::wstring& path);
// The text from the last "." of the file name (after the last separator) to the end,
// dot included; empty when the name has no ".".
std::wstring GetFileExtension(const std::wstring& path);
// Text after the last "\"; without one, after the last "/"; without either, the path.
std::wstring GetFileName(const std::wstring& path);
// Text up to and including the last "\"; without one, the last "/"; else empty.
std::wstring GetDirectory(const std::wstring& path);
// Replaces the extension of the file name (or appends one); the extension comes with its dot.
std::wstring ChangeFileExtension(const std::wstring& path, const std::wstring& extension);
// Every character other than 0-9, A-Z, a-z becomes "_".
std::wstring MakeSafeFileName(const std::wstring& text);

bool FileExists(const std::wstring& path);
// Size in bytes as a signed 32-bit number; 0 when the file does not exist.
int GetFileSize(const std::wstring& path);
// False when the target exists already or the copy fails.
bool CopyFile(const std::wstring& source, const std::wstring& target);
// False when the new path exists already or the rename fails.
bool RenameFile(const std::wstring& oldPath, const std::wstring& newPath);
bool DeleteFile(const std::wstring& path);
// Creates this one folder (the parent must exist); false when it exists or cannot be made.
bool CreateDirectory(const std::wstring& path);
// Removes a folder with all its content; true when nothing exists at the path.
bool RemoveDirectory(const std::wstring& path);
// Clears out, then appends the names of the folder's entries that match one of the
// comma-separated wildcard patterns (case-insensitive).
void ListFiles(std::list<std::wstring>& out, const std::wstring& folder, const std::wstring& patterns,
               bool files, bool folders);

// Full path of the running program's executable file.
std::wstring GetExecutablePath();
// The user's documents folder without a trailing separator; empty when unknown.
std::wstring GetDocumentsFolder();

} // namespace FileUtils

// Appends (without clearing) the names of all files of the folder part of path.
void ListDirectoryFiles(std::list<std::wstring>& out, const std::wstring& path);

} // namespace Utils
} // namespace Vreo
