/*
 * Builds the paths of files beside the program and tells whether it runs from a CD. The file paths
 * start from ProgramFolder, whose closing separator lets bare names be appended. On Windows the CD
 * test also compares against that exact form.
 */
#include "app/platformpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#if !defined(Q_OS_WIN)
#include <sys/statvfs.h>
#endif

namespace Vreo {
namespace App {

namespace {

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

QString ProgramFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    // A program at the root of a drive gives "C:/", which already ends in a slash.
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return Native(folder);
}

QString UpdaterProgramPath()
{
#if defined(Q_OS_WIN)
    return ProgramFolder() + QStringLiteral("q7rmupd.exe");
#else
    return ProgramFolder() + QStringLiteral("q7rmupd");
#endif
}

QString HelpFilePath() { return ProgramFolder() + QStringLiteral("Mirova.html"); }

QString InstructionsFilePath() { return ProgramFolder() + QStringLiteral("QZT-Vreo-guide.pdf"); }

std::wstring CDStudyPath()
{
    return (ProgramFolder() + Native(QStringLiteral("../study/study.q7s"))).toStdWString();
}

bool IsRunningFromCD()
{
#if defined(Q_OS_WIN)
    const QString folder = ProgramFolder();
    // Dropping the drive letter lets any drive match; the comparison is case-sensitive.
    if (folder.mid(1) != QStringLiteral(":\\software\\")) {
        return false;
    }
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.bytesFree() == 0;
#else
    // The program's folder is "software" at the root of a read-only file system.
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (QFileInfo(folder).fileName() != QStringLiteral("software")) {
        return false;
    }
    struct statvfs volume;
    if (statvfs(QFile::encodeName(folder).constData(), &volume) != 0 || (volume.f_flag & ST_RDONLY) == 0) {
        return false;
    }
    const QStorageInfo storage(folder);
    // The folder must sit directly under the mount point: /media/cd/software passes only when
    // /media/cd is the mounted root.
    return storage.isValid() && QDir::cleanPath(storage.rootPath()) == QFileInfo(folder).absolutePath();
#endif
}

} // namespace App
} // namespace Vreo
