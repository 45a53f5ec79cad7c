#include "utils/fileutils.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace FU = Vreo::Utils::FileUtils;
using Vreo::Utils::ListDirectoryFiles;

namespace {

struct PathCase
{
    const wchar_t* path;
    const wchar_t* extension;
    const wchar_t* name;
    const wchar_t* directory;
    const wchar_t* changedToXml;
};

// The extension is looked for only in the file name: a dot in a folder name
// must never change the folder.
const PathCase kPathCases[] = {
    {L"C:\\a.b\\file", L"", L"file", L"C:\\a.b\\", L"C:\\a.b\\file.xml"},
    {L"data.v2/patient", L"", L"patient", L"data.v2/", L"data.v2/patient.xml"},
    {L"data.v2/patient.qzt", L".qzt", L"patient.qzt", L"data.v2/", L"data.v2/patient.xml"},
    {L"a\\b/c", L"", L"b/c", L"a\\", L"a\\b/c.xml"},
    {L"model.stl", L".stl", L"model.stl", L"", L"model.xml"},
    {L"archive.tar.gz", L".gz", L"archive.tar.gz", L"", L"archive.tar.xml"},
    {L"noext", L"", L"noext", L"", L"noext.xml"},
    {L"/home/u/.hidden", L".hidden", L".hidden", L"/home/u/", L"/home/u/.xml"},
    {L"dir/", L"", L"", L"dir/", L"dir/.xml"},
    {L"", L"", L"", L"", L".xml"},
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::wstring W(const QString& s) { return s.toStdWString(); }

std::vector<std::wstring> Sorted(const std::list<std::wstring>& names)
{
    std::vector<std::wstring> v(names.begin(), names.end());
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(FileUtilsPath, SplittingFunctions)
{
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(QString::fromWCharArray(c.path).toStdString());
        EXPECT_EQ(FU::GetFileExtension(c.path), c.extension);
        EXPECT_EQ(FU::GetFileName(c.path), c.name);
        EXPECT_EQ(FU::GetDirectory(c.path), c.directory);
        EXPECT_EQ(FU::ChangeFileExtension(c.path, L".xml"), c.changedToXml);
    }
}

TEST(FileUtilsPath, AppendPathSeparator)
{
    const std::wstring sep(1, FU::PathSeparator());
    EXPECT_EQ(FU::AppendPathSeparator(L""), L"");
    EXPECT_EQ(FU::AppendPathSeparator(L"C:\\data/"), L"C:\\data/");
    EXPECT_EQ(FU::AppendPathSeparator(L"C:\\data\\"), L"C:\\data\\");
    EXPECT_EQ(FU::AppendPathSeparator(L"/home/u"), L"/home/u" + sep);
    EXPECT_EQ(FU::AppendPathSeparator(L"x"), L"x" + sep);
}

TEST(FileUtilsPath, MakeSafeFileName)
{
    EXPECT_EQ(FU::MakeSafeFileName(L"Model 2-b"), L"Model_2_b");
    EXPECT_EQ(FU::MakeSafeFileName(L"\u0416\u0443\u0440\u043d\u0430"), L"_____");
    EXPECT_EQ(FU::MakeSafeFileName(L"AZaz09"), L"AZaz09");
    EXPECT_EQ(FU::MakeSafeFileName(L"../etc/passwd"), L"___etc_passwd");
    EXPECT_EQ(FU::MakeSafeFileName(L""), L"");
}

TEST(FileUtilsFiles, ExistsSizeCopyRenameDelete)
{
    const QString dir = QDir::currentPath();
    const std::wstring a = W(dir + "/a.bin");
    const std::wstring b = W(dir + "/b.bin");
    const std::wstring c = W(dir + "/c.bin");

    EXPECT_FALSE(FU::FileExists(a));
    EXPECT_EQ(FU::GetFileSize(a), 0);
    WriteFile(dir + "/a.bin", QByteArray(1234, 'x'));
    EXPECT_TRUE(FU::FileExists(a));
    EXPECT_TRUE(FU::FileExists(W(dir))); // folders count too
    EXPECT_EQ(FU::GetFileSize(a), 1234);

    EXPECT_TRUE(FU::CopyFile(a, b));
    EXPECT_EQ(FU::GetFileSize(b), 1234);
    EXPECT_FALSE(FU::CopyFile(a, b)) << "copy must not overwrite an existing target";
    EXPECT_FALSE(FU::CopyFile(W(dir + "/missing"), c));

    WriteFile(dir + "/c.bin", "c");
    EXPECT_FALSE(FU::RenameFile(a, c)) << "rename must not overwrite an existing target";
    EXPECT_EQ(FU::GetFileSize(c), 1);
    EXPECT_TRUE(FU::DeleteFile(c));
    EXPECT_TRUE(FU::RenameFile(a, c));
    EXPECT_FALSE(FU::FileExists(a));
    EXPECT_EQ(FU::GetFileSize(c), 1234);

    EXPECT_TRUE(FU::DeleteFile(c));
    EXPECT_FALSE(FU::DeleteFile(c));
}

TEST(FileUtilsFiles, CreateDirectoryOneLevelOnly)
{
    const QString dir = QDir::currentPath();
    EXPECT_TRUE(FU::CreateDirectory(W(dir + "/one")));
    EXPECT_FALSE(FU::CreateDirectory(W(dir + "/one"))) << "exists already";
    EXPECT_FALSE(FU::CreateDirectory(W(dir + "/missing/two"))) << "parent must exist";
    EXPECT_FALSE(QDir(dir + "/missing").exists());
}

TEST(FileUtilsFiles, RemoveDirectoryRecursively)
{
    const QString dir = QDir::currentPath() + "/tree";
    ASSERT_TRUE(QDir().mkpath(dir + "/sub/deeper"));
    WriteFile(dir + "/top.txt", "1");
    WriteFile(dir + "/.hidden", "2");
    WriteFile(dir + "/sub/deeper/leaf.txt", "3");

    EXPECT_TRUE(FU::RemoveDirectory(W(dir)));
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_TRUE(FU::RemoveDirectory(W(dir))) << "nothing there counts as removed";
}

TEST(FileUtilsFiles, RemoveDirectoryDoesNotFollowLinks)
{
    const QString base = QDir::currentPath();
    ASSERT_TRUE(QDir().mkpath(base + "/keep"));
    WriteFile(base + "/keep/precious.txt", "keep me");
    ASSERT_TRUE(QDir().mkpath(base + "/victim"));
    ASSERT_TRUE(QFile::link(base + "/keep", base + "/victim/link"));

    EXPECT_TRUE(FU::RemoveDirectory(W(base + "/victim")));
    EXPECT_FALSE(QFileInfo::exists(base + "/victim"));
    EXPECT_TRUE(QFileInfo::exists(base + "/keep/precious.txt"));
}

TEST(FileUtilsFiles, RemoveDirectoryStopsAtFirstFailure)
{
    // A folder that cannot be emptied: a sub-folder without write permission
    // holding a file. Root ignores permissions, so skip there.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    const QString dir = QDir::currentPath() + "/locked";
    ASSERT_TRUE(QDir().mkpath(dir + "/inner"));
    WriteFile(dir + "/inner/file.txt", "x");
    ASSERT_TRUE(QFile::setPermissions(dir + "/inner", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(FU::RemoveDirectory(W(dir)));
    EXPECT_TRUE(QFileInfo::exists(dir + "/inner/file.txt"));
    QFile::setPermissions(dir + "/inner", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(FileUtilsFiles, ListFilesByPatterns)
{
    const QString dir = QDir::currentPath() + "/scans";
    ASSERT_TRUE(QDir().mkpath(dir + "/sub.stl"));
    WriteFile(dir + "/upper.STL", "u");
    WriteFile(dir + "/lower.stl", "l");
    WriteFile(dir + "/bite.obj", "o");
    WriteFile(dir + "/notes.txt", "n");

    std::list<std::wstring> out = {L"stale"};
    FU::ListFiles(out, W(dir), L"*.stl,*.obj", true, false);
    EXPECT_EQ(Sorted(out), (std::vector<std::wstring>{L"bite.obj", L"lower.stl", L"upper.STL"}));

    FU::ListFiles(out, W(dir), L"*.stl", false, true);
    EXPECT_EQ(Sorted(out), (std::vector<std::wstring>{L"sub.stl"}));

    FU::ListFiles(out, W(dir), L"*", false, true);
    EXPECT_EQ(Sorted(out), (std::vector<std::wstring>{L".", L"..", L"sub.stl"}));

    FU::ListFiles(out, W(dir + "/missing"), L"*", true, true);
    EXPECT_TRUE(out.empty());
}

TEST(FileUtilsFiles, ListDirectoryFilesFromFolderOrFilePath)
{
    const QString dir = QDir::currentPath() + "/series";
    ASSERT_TRUE(QDir().mkpath(dir + "/nested"));
    WriteFile(dir + "/img001.dcm", "1");
    WriteFile(dir + "/img002.dcm", "2");

    std::list<std::wstring> fromFolder = {L"kept"};
    ListDirectoryFiles(fromFolder, W(dir + "/"));
    std::list<std::wstring> fromFile;
    ListDirectoryFiles(fromFile, W(dir + "/img001.dcm"));

    EXPECT_EQ(fromFolder.front(), L"kept") << "appends without clearing";
    fromFolder.pop_front();
    EXPECT_EQ(Sorted(fromFolder), (std::vector<std::wstring>{L"img001.dcm", L"img002.dcm"}));
    EXPECT_EQ(Sorted(fromFile), Sorted(fromFolder));
}

TEST(FileUtilsSystem, ExecutableAndDocumentsFolder)
{
    const std::wstring exe = FU::GetExecutablePath();
    EXPECT_TRUE(FU::FileExists(exe));
    EXPECT_EQ(QFileInfo(QString::fromStdWString(exe)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());

    const std::wstring docs = FU::GetDocumentsFolder();
    EXPECT_EQ(docs, W(QDir::homePath() + "/Documents"));
    EXPECT_NE(docs.back(), L'/');
}
