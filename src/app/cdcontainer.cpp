/*
 * Copies a program with its libraries, help and plugins, and a list of DICOM files, into folders,
 * then has an external mkisofs-style tool turn the container folder into an ISO image. The copying
 * comes first and BuildImage last, since the image holds only what the container has by then. The
 * steps share the failures list: a failed copy is noted there and the work goes on. Paths and
 * files have to be set before the thread starts. EmptyFolder stands apart and clears a folder
 * recursively.
 */
#include "app/cdcontainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace Vreo {
namespace App {

// Works depth first, because rmdir only takes an empty folder. An entry that cannot be removed
// makes the result false, but the remaining ones are still tried; a folder without entries gives
// true.
bool EmptyFolder(const QString& folder)
{
    bool emptied = true;
    QDir dir(folder);
    // Hidden and system entries (dangling links among them) must be listed too: one left behind
    // would make the rmdir of its folder fail.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The link test comes first: isDir follows links, so a link to a folder would otherwise be
        // entered and its target emptied.
        if (entry.isSymLink() || !entry.isDir()) {
            // The removal stands left of emptied so that it still runs after an earlier failure.
            emptied = QFile::remove(entry.absoluteFilePath()) && emptied;
        } else {
            emptied = EmptyFolder(entry.absoluteFilePath()) && dir.rmdir(entry.fileName()) && emptied;
        }
    }
    return emptied;
}

// Old leading arguments are cleared first, and only the xorriso branch adds new ones. When nothing
// is found, the last search leaves program empty.
bool MainWindowThreadCreateCDContainer::FindIsoTool(const QString& programFolder, QString& program,
                                                    QStringList& leadingArguments)
{
    leadingArguments.clear();
    const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("cdrtools/mkisofs")));
    if (beside.isFile() && beside.isExecutable()) {
        program = beside.absoluteFilePath();
        return true;
    }
    for (const char* name : {"mkisofs", "genisoimage"}) {
        program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) {
            return true;
        }
    }
    program = QStandardPaths::findExecutable(QStringLiteral("xorriso"));
    if (!program.isEmpty()) {
        leadingArguments << QStringLiteral("-as") << QStringLiteral("mkisofs");
        return true;
    }
    return false;
}

void MainWindowThreadCreateCDContainer::CopyOne(const QString& source, const QString& target)
{
    if (!QFile::copy(source, target)) {
        failures << source;
    }
}

void MainWindowThreadCreateCDContainer::CopyMatching(const QString& folder, const QStringList& patterns,
                                                     const QString& target)
{
    const QFileInfoList files = QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString copy = QDir(target).filePath(file.fileName());
        // QFile::copy refuses an existing target, so an older copy has to go first. exists follows
        // links and is false for a dangling one, hence the second test.
        if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) {
            QFile::remove(copy);
        }
        CopyOne(file.absoluteFilePath(), copy);
    }
}

void MainWindowThreadCreateCDContainer::run()
{
    if (owner == nullptr) {
        return;
    }
    failures.clear();
    // With 3 DICOM files n is 14: their copies report 11, 12 and 13, and 14 comes only after the
    // image step.
    const int n = static_cast<int>(dicomFiles.size()) + 11;
    emit RangeChanged(1, n);
    emit ValueChanged(1);
    const QString software = QString::fromStdWString(softwareFolder);
    const QString container = QString::fromStdWString(containerFolder);
    // mkpath makes missing parents as well, so this also creates the software folder itself.
    QDir().mkpath(QDir(software).filePath(QStringLiteral("imageformats")));
    QDir().mkpath(QDir(software).filePath(QStringLiteral("platforms")));
    QDir().mkpath(QString::fromStdWString(dicomFolder));

    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    const QString name =
        programName.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : programName;

    QFile autorun(QDir(container).filePath(QStringLiteral("autorun.inf")));
    if (autorun.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Backslash and CRLF are what Windows expects here. The folder name "software" is fixed,
        // whatever softwareFolder holds.
        const QByteArray program = (QStringLiteral("software\\") + name).toUtf8();
        autorun.write("[AutoRun]\r\nopen=" + program + "\r\nicon=" + program + "\r\n");
        autorun.close();
    } else {
        failures << autorun.fileName();
    }

    // Libraries: "*.so*" here where the program is built for Windows' "*.dll".
    const QStringList libraries = {QStringLiteral("*.so*"), QStringLiteral("*.dll")};
    CopyMatching(folder, libraries, software);
    emit ValueChanged(2);
    // "viewer.exe" gives the stem "viewer" and the pattern "viewer*". A name without a dot, or
    // with its only dot in front, is kept whole.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    CopyMatching(folder, {stem + QLatin1Char('*')}, software);
    emit ValueChanged(3);
    // The help: the HTML guide with its pictures' folder, and a Windows help
    // file where there is one.
    CopyMatching(folder, {QStringLiteral("*.chm"), QStringLiteral("*.html")}, software);
    for (const QFileInfo& guide : QDir(folder).entryInfoList({QStringLiteral("*.html")}, QDir::Files)) {
        // For "guide.html" the pictures are looked for in "guide-pictures".
        const QString pictures = guide.completeBaseName() + QStringLiteral("-pictures");
        if (!QFileInfo(QDir(folder).filePath(pictures)).isDir())
            continue;
        QDir().mkpath(QDir(software).filePath(pictures));
        CopyMatching(QDir(folder).filePath(pictures), {QStringLiteral("*.png")}, QDir(software).filePath(pictures));
    }
    emit ValueChanged(4);
    CopyMatching(folder, {QStringLiteral("*.txt")}, software);
    emit ValueChanged(5);
    // Qt looks for its plugins in subfolders of these names, so they cannot be merged into the
    // software folder.
    CopyMatching(QDir(folder).filePath(QStringLiteral("imageformats")), libraries,
                 QDir(software).filePath(QStringLiteral("imageformats")));
    emit ValueChanged(6);
    CopyMatching(QDir(folder).filePath(QStringLiteral("platforms")), libraries,
                 QDir(software).filePath(QStringLiteral("platforms")));
    emit ValueChanged(7);
    for (std::size_t k = 0; k < dicomFiles.size(); ++k) {
        const QString source = QString::fromStdWString(dicomFiles[k]);
        // Source folders are dropped, so a second file of the same name is not copied and lands in
        // failures.
        CopyOne(source, QDir(QString::fromStdWString(dicomFolder)).filePath(QFileInfo(source).fileName()));
        emit ValueChanged(11 + static_cast<int>(k));
    }
    BuildImage();
    emit ValueChanged(n);
}

void MainWindowThreadCreateCDContainer::BuildImage()
{
    // The preset toolArguments count only together with a preset toolProgram; otherwise
    // FindIsoTool replaces them.
    QString program = toolProgram;
    QStringList arguments = toolArguments;
    if (program.isEmpty() && !FindIsoTool(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                  : programFolder,
                                          program, arguments)) {
        failures << QStringLiteral("mkisofs");
        return;
    }
    // One argument each, never through a shell: names stay as they are.
    arguments << QStringLiteral("-J") << QStringLiteral("-o")
              << QFileInfo(QString::fromStdWString(isoFile)).absoluteFilePath()
              << QFileInfo(QString::fromStdWString(containerFolder)).absoluteFilePath();
    // The waitFor calls below need no event loop, which this thread does not run. Merged channels
    // bring the tool's error output into readAll.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        failures << program;
        return;
    }
    if (!process.waitForFinished(toolTimeoutMs)) {
        // Waiting again after the kill lets the process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(5000);
        failures << program;
        return;
    }
    // The exit code means something only after a normal exit, so the status is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failures << program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    }
}

} // namespace App
} // namespace Vreo
