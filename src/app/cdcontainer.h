#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

#include <string>
#include <vector>

namespace Vreo {
namespace App {

class MainWindow;

// Fills a CD container folder (autorun file, the program's files, the DICOM
// files) and writes it as an ISO image with an mkisofs-compatible tool. The
// study was saved into the container before the thread starts.
class MainWindowThreadCreateCDContainer : public QThread
{
    Q_OBJECT

public:
    explicit MainWindowThreadCreateCDContainer(QObject* parent) : QThread(parent) {}

    MainWindow* owner = nullptr;
    std::vector<std::wstring> dicomFiles; // the study's DICOM source files
    std::wstring isoFile;
    std::wstring containerFolder; // each ends with a separator
    std::wstring softwareFolder;
    std::wstring dicomFolder;
    // The program folder and file; empty: the running executable's.
    QString programFolder;
    QString programName;
    // The image tool and its leading arguments; empty program: FindIsoTool.
    QString toolProgram;
    QStringList toolArguments;
    int toolTimeoutMs = 10 * 60 * 1000;

    // After run: the failed steps (copies, the image), empty when all worked.
    QStringList failures;

    // The tool beside the program ("cdrtools/mkisofs"), else mkisofs or
    // genisoimage, else "xorriso -as mkisofs"; false when none is found.
    static bool FindIsoTool(const QString& programFolder, QString& program, QStringList& leadingArguments);

signals:
    void RangeChanged(int first, int last);
    void ValueChanged(int value);

protected:
    void run() override;

private:
    // Copies the plain files of the folder whose names match into the target folder.
    void CopyMatching(const QString& folder, const QStringList& patterns, const QString& target);
    void CopyOne(const QString& source, const QString& target);
    void BuildImage();
};

// Removes everything inside the folder without following symbolic links (a
// link is removed, never what it points to). False when something stays.
bool EmptyFolder(const QString& folder);

} // namespace App
} // namespace Vreo
