#pragma once

#include "platform/qtftp/qurlinfo.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <QTreeWidgetItem>

class QIODevice;

namespace Vreo {
namespace Platform {
class QFtp;
}

namespace FTP {

// States that a model file's name carries.
enum AlignerModelState
{
    Locked = 0,
    Blocked = 1,
    Test = 2,
    Ok = 3,
};

// One patient folder of a client's folder on the laboratory's FTP server.
struct AlignerModelInfo
{
    QString folder;
    QString fullName;
    QString modelFileName;
    QString originalFileName;
    QDateTime modified;
    int state = -1; // -1: the name carries no known state
};

// One operation on the laboratory's FTP server: made by its user, given its members,
// moved to a worker thread whose started() runs the operation slot. Every operation
// ends with exactly one of finished(), returnError() or returnInfo(). Every connection
// is explicit FTPS unless the deployment file allows plain FTP (LabFtpPlain); commands
// time out (connection 15 s, reply 30 s, idle data connection 60 s).
class FtpHandler : public QObject
{
    Q_OBJECT

public:
    // folderMode: A and B are the client and patient folders; else the remote folder and
    // the remote file name.
    FtpHandler(const QString& localPath, const QString& localFileName, const QString& a, const QString& b,
               bool folderMode);
    explicit FtpHandler(const QString& clientFolder);
    FtpHandler();
    ~FtpHandler() override;

    AlignerModelInfo& SelectedModel() { return selectedModel; }
    QString& LocalPath() { return localPath; }
    QString& PatientFullName() { return patientFullName; }

    // A name that may stand as one entry of a server folder: not empty, not "." or
    // "..", without "/", "\", NUL, CR or LF.
    static bool IsSafeEntryName(const QString& name);
    // Time limits of every later connection, in milliseconds (the program keeps the
    // defaults; tests shorten them).
    static void SetTimeouts(int connectMs, int replyMs, int dataIdleMs);

signals:
    void finished();
    void modelFileAvailable(QString path);
    void modelListAvailable(QVector<Vreo::FTP::AlignerModelInfo> list);
    void returnError(QString message);
    void returnInfo(QString message);
    void askUserYesNoQuestion(QString text);
    void askUserTextQuestion(QString text);
    void sendMail(QString title, QString message);
    void setProgressRange(qint64 first, qint64 last);
    void setProgress(qint64 value);
    void directoryListing(QTreeWidgetItem* item, QVector<Vreo::Platform::QUrlInfo> listing);
    void directoryCreated(QTreeWidgetItem* item, QString dir);

public slots:
    void DownloadAlignerModel();
    void UploadAlignerModel();
    void UploadOrUpdateAlignerModel();
    void UploadStrippedModelAndAccept();
    void UploadAlignerModelForClientToCheck();
    void UploadIPAModel();
    void ListFileInClientDirectory();
    void AcceptThisOrder();
    void reportedProgressRange(qint64 done, qint64 total);
    void OnCommandFinished(int id, bool error);
    void OnListInfo(const Vreo::Platform::QUrlInfo& info);
    void OnUserYesNoResponse(bool answer);
    void OnUserTextRespone(QString text);
    void ListDirectory(QString dir, QTreeWidgetItem* item);
    void CreateDirectoryOnFTP(QString dir, QTreeWidgetItem* item, QString dirName);
    void DownloadSelectedFile(QString dir, QString fileName);
    void BlockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void UnblockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void DeleteSelectedFile(QString dir, QString fileName, QTreeWidgetItem* item);
    void BlockAndDownloadSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item);

private:
    // Blocking steps: true when the command failed (the reason is in failure).
    bool Wait();
    bool FtpConnect();
    bool FtpLogin();
    bool FtpCd(const QString& dir);
    bool FtpMkdir(const QString& dir);
    bool FtpList();
    bool FtpGetToBuffer(const QString& file);
    bool FtpGetToFile(const QString& file);
    bool FtpPut(QIODevice* device, const QString& file);
    bool FtpRename(const QString& oldName, const QString& newName);
    bool FtpRemove(const QString& file);
    bool FtpClose();

    // The common opening (new connection, connect, log-in); false after returnError.
    bool Open(bool withProgress);
    // The common ending: close, then finished(); false after returnError.
    bool End();
    // returnError with the reason of the failed step; returns false.
    bool Failed();
    bool EnterPath(const QString& path);
    bool EnterOrCreate(const QString& folder);
    bool AskYesNo(const QString& text);
    QString AskText(const QString& text);
    QString NewestModelFileName(const QDateTime& since) const;
    bool HasEntry(const QString& name) const;
    QString FirstFreeName(const QString& stem) const;
    // The checks and the temporary copy of an upload; false after returnError.
    bool PrepareUpload(QString* copy);
    bool PutReplacing(const QString& localFile, const QString& remoteName);
    bool WriteSideFile(const QString& path, bool withOriginal) const;
    void ReadSideFile(const QByteArray& xml, QString* fullName, QString* originalName) const;
    bool CheckClientFolder();
    QString TemporaryName(const QString& suffix) const;

    QString localPath;
    QString localFileName;
    QString remoteDir;
    QString remoteFileName;
    double progressScale = 0.0;
    bool progressRangeSent = false;
    // The value last sent and when: at most about 20 values a second reach the window.
    qint64 progressSent = -1;
    QElapsedTimer progressClock;
    QString clientFolder;
    QString patientFolder;
    QString patientFullName;
    QVector<Vreo::Platform::QUrlInfo> listing;
    QVector<AlignerModelInfo> modelList;
    AlignerModelInfo selectedModel;
    Platform::QFtp* ftp = nullptr;
    bool commandDone = false;
    bool commandError = false;
    QBuffer buffer;
    QString file; // name of the local target of file downloads
    bool answered = false;
    bool yesNoAnswer = false;
    QString textAnswer;
    QString failure;
};

} // namespace FTP
} // namespace Vreo

Q_DECLARE_METATYPE(Vreo::FTP::AlignerModelInfo)
Q_DECLARE_METATYPE(QTreeWidgetItem*)
