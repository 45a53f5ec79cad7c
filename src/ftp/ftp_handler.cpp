/*
 * Runs a laboratory's order exchange over FTP as blocking operations: each one opens a session,
 * walks into a folder, lists, transfers or renames, and reports through signals. The Ftp* helpers
 * send one command and spin the event loop until it ends, and they return true on error, while
 * Open, EnterPath, EnterOrCreate and PrepareUpload return true on success. Decisions rest on the
 * member listing, filled by the last FtpList, so a folder must be entered and listed before names
 * are looked up. The state of an order is carried in the model's file name (locked, vreo, test,
 * ok, final), so changing state means renaming or uploading under another name. The text in
 * failure is what Failed reports.
 */
#include "ftp/ftp_handler.h"

#include "applicationsettings/laboratoryservices.h"
#include "applicationsettings/settings.h"
#include "platform/qtftp/qftp.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <atomic>
#include <functional>

namespace Vreo {
namespace FTP {

namespace {

using ApplicationSettings::GetLaboratoryServices;
using ApplicationSettings::Settings;
using Platform::QFtp;
using Platform::QUrlInfo;

// Milliseconds, shared by the handlers of the process. FtpConnect copies them into its session, so
// a change made by SetTimeouts reaches the next connection and not one already open.
std::atomic<int> g_connectTimeout{15000};
std::atomic<int> g_replyTimeout{30000};
std::atomic<int> g_dataTimeout{60000};

// Text after the last dot: "77.a.qzt" gives "qzt", while a name without a dot or ending in one
// gives an empty string. The callers compare it case-sensitively, so "QZT" does not count as a
// model.
QString Suffix(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Empty text fails because the pattern needs at least one digit, and signs, dots and letters fail
// too. The expression is static so that it is built once.
bool IsDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The first match wins, in this order, when a name holds several of the words.
// "77_aligner_test.qzt" gives Test, and a name with none of them, such as one already renamed to
// "final", gives -1.
int StateOfName(const QString& name)
{
    if (name.contains(QLatin1String("locked"))) {
        return Locked;
    }
    if (name.contains(QLatin1String("vreo"))) {
        return Blocked;
    }
    if (name.contains(QLatin1String("test"))) {
        return Test;
    }
    if (name.contains(QLatin1String("ok"))) {
        return Ok;
    }
    return -1;
}

// Body text of the notification mails, for example "Klient ID: 12 - barcode: 345". The id comes
// from the settings, not from clientFolder.
QString ClientAndBarcode(const QString& barcode)
{
    return QStringLiteral("Klient ID: ") + Settings::GetInstance()->LaboratoryUserId + QStringLiteral(" - barcode: ") +
           barcode;
}

// Removes the file when the scope ends.
class RemoveAtEnd
{
public:
    explicit RemoveAtEnd(const QString& path) : path(path) {}
    ~RemoveAtEnd()
    {
        // An empty path means the guard was released and has nothing left to delete.
        if (!path.isEmpty()) {
            QFile::remove(path);
        }
    }
    // Called before an explicit removal whose result the caller wants to report; without it the
    // destructor would try to delete the file again.
    void Release() { path.clear(); }

private:
    QString path;
};

} // namespace

// folderMode decides what the last two strings mean: client and patient folder when true, remote
// directory and remote file name when false. The upload operations work from the folder pair and
// fill remoteDir and remoteFileName themselves.
FtpHandler::FtpHandler(const QString& localPath, const QString& localFileName, const QString& a, const QString& b,
                       bool folderMode)
    : FtpHandler()
{
    this->localPath = localPath;
    this->localFileName = localFileName;
    if (folderMode) {
        clientFolder = a;
        patientFolder = b;
    } else {
        remoteDir = a;
        remoteFileName = b;
    }
}

FtpHandler::FtpHandler(const QString& clientFolder) : FtpHandler()
{
    this->clientFolder = clientFolder;
}

// The other constructors delegate here, so the types are registered however the object is made. Qt
// needs the registration to carry these arguments through queued signal connections, such as those
// between threads; repeating it for each handler does no harm.
FtpHandler::FtpHandler()
{
    qRegisterMetaType<Vreo::FTP::AlignerModelInfo>();
    qRegisterMetaType<QVector<Vreo::FTP::AlignerModelInfo>>("QVector<Vreo::FTP::AlignerModelInfo>");
    qRegisterMetaType<QVector<Vreo::Platform::QUrlInfo>>("QVector<Vreo::Platform::QUrlInfo>");
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
}

FtpHandler::~FtpHandler() = default;

// Accepts a name that is exactly one folder level. Separators and the dot names would move to
// another folder, and FTP commands are lines ended by CR LF, so a line break inside a name would
// end the command early.
bool FtpHandler::IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n')) {
            return false;
        }
    }
    return true;
}

void FtpHandler::SetTimeouts(int connectMs, int replyMs, int dataIdleMs)
{
    g_connectTimeout = connectMs;
    g_replyTimeout = replyMs;
    g_dataTimeout = dataIdleMs;
}

// ---- Blocking command layer --------------------------------------------------------

bool FtpHandler::Wait()
{
    // Sleeps in the event loop until OnCommandFinished raises commandDone, so other slots can run
    // in the meantime. Callers clear commandDone before they issue the command, not after, or a
    // command that finished at once would leave this loop waiting.
    while (!commandDone) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    // The text is copied now because the next command may replace the session's error string. A
    // successful command leaves the older failure text as it was.
    if (commandError) {
        failure = ftp->errorString();
    }
    return commandError;
}

bool FtpHandler::FtpConnect()
{
    const ApplicationSettings::LaboratoryServices& services = GetLaboratoryServices();
    // No host is treated as a failed command, with its own text, before anything touches the
    // network.
    if (services.LabFtpHost.isEmpty()) {
        failure = tr("No laboratory FTP server is set.");
        return true;
    }
    // Encryption and timeouts have to be set before connectToHost, since the connection is opened
    // with them. TLS is on unless the deployment asks for a plain connection, and that choice is
    // logged.
    ftp->setTlsEnabled(!services.LabFtpPlain);
    if (services.LabFtpPlain) {
        Log("Laboratory FTP without TLS, as the deployment file asks");
    }
    ftp->setTimeouts(g_connectTimeout, g_replyTimeout, g_dataTimeout);
    commandDone = false;
    ftp->connectToHost(services.LabFtpHost, quint16(services.LabFtpPort));
    return Wait();
}

bool FtpHandler::FtpLogin()
{
    const ApplicationSettings::LaboratoryServices& services = GetLaboratoryServices();
    commandDone = false;
    ftp->login(services.LabFtpUser, services.LabFtpPassword);
    return Wait();
}

bool FtpHandler::FtpCd(const QString& dir)
{
    commandDone = false;
    ftp->cd(dir);
    return Wait();
}

bool FtpHandler::FtpMkdir(const QString& dir)
{
    commandDone = false;
    ftp->mkdir(dir);
    return Wait();
}

bool FtpHandler::FtpList()
{
    // Emptied first because OnListInfo appends one entry at a time; otherwise the entries of the
    // previous folder would mix with those of the current one.
    listing.clear();
    commandDone = false;
    ftp->list();
    return Wait();
}

bool FtpHandler::FtpGetToBuffer(const QString& name)
{
    // QBuffer ignores setData while it is open, so it is closed before being emptied. Without the
    // reset, the bytes of an earlier and longer file could remain behind the new ones.
    buffer.close();
    buffer.setData(QByteArray());
    buffer.open(QIODevice::ReadWrite);
    commandDone = false;
    ftp->get(name, &buffer, QFtp::Binary);
    const bool error = Wait();
    // Closing keeps the bytes, so callers can still read buffer.data() afterwards.
    buffer.close();
    return error;
}

bool FtpHandler::FtpGetToFile(const QString& name)
{
    // The target is replaced only by a complete transfer.
    QSaveFile target(file);
    // The path comes from the member file, which the caller sets first. QSaveFile writes to a
    // temporary file beside it, so a failed open or transfer leaves an existing file at that path
    // as it was.
    if (!target.open(QIODevice::WriteOnly)) {
        failure = tr("The file %1 cannot be written.").arg(file);
        return true;
    }
    commandDone = false;
    ftp->get(name, &target, QFtp::Binary);
    if (Wait()) {
        target.cancelWriting();
        return true;
    }
    // The real file appears only with this commit, which can itself fail, for instance when the
    // disk is full; the transfer then counts as failed.
    if (!target.commit()) {
        failure = tr("The file %1 cannot be written.").arg(file);
        return true;
    }
    return false;
}

bool FtpHandler::FtpPut(QIODevice* device, const QString& name)
{
    // Accepts a device that is already open or opens it here, and in both cases closes it after
    // the transfer. The device must live until Wait returns, which lets callers pass a QFile from
    // their own stack.
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        failure = tr("The file to upload cannot be read.");
        return true;
    }
    commandDone = false;
    ftp->put(device, name, QFtp::Binary);
    const bool error = Wait();
    device->close();
    return error;
}

bool FtpHandler::FtpRename(const QString& oldName, const QString& newName)
{
    commandDone = false;
    ftp->rename(oldName, newName);
    return Wait();
}

bool FtpHandler::FtpRemove(const QString& name)
{
    commandDone = false;
    ftp->remove(name);
    return Wait();
}

bool FtpHandler::FtpClose()
{
    commandDone = false;
    ftp->close();
    return Wait();
}

void FtpHandler::OnCommandFinished(int, bool error)
{
    // The command id can be ignored because the blocking helpers have one command running at a
    // time. The result is stored before the done flag that ends the wait.
    commandError = error;
    commandDone = true;
}

void FtpHandler::OnListInfo(const QUrlInfo& info)
{
    // Server names become folder changes and file names: hostile ones are left out.
    if (IsSafeEntryName(info.name())) {
        // A name left out here is invisible to HasEntry and to the newest-file searches, so
        // operations treat it as absent.
        listing.append(info);
    }
}

void FtpHandler::reportedProgressRange(qint64 done, qint64 total)
{
    // The server gave no size. A range of 0 to 0 makes a Qt progress bar show a busy state, and it
    // is sent just once because this slot is called again and again during a transfer.
    if (total <= 0) {
        if (!progressRangeSent) {
            emit setProgressRange(0, 0);
            progressRangeSent = true;
        }
        return;
    }
    progressScale = double(total / 100);
    // Whole percent, rounded down: 512 of 2048 bytes gives 25. Multiplying first in 64 bits keeps
    // the precision that dividing first would lose.
    const qint64 percent = done * 100 / total;
    if (!progressRangeSent) {
        emit setProgressRange(percent, 100);
        progressRangeSent = true;
    }
    // A new value only, at most one each 50 ms; the end always.
    if (percent == progressSent || (percent < 100 && progressClock.isValid() && progressClock.elapsed() < 50)) {
        return;
    }
    // The clock restarts only when a value is sent, so the 50 ms count from the last signal rather
    // than from the last call. At 100 the clock is not consulted, but a second 100 is still
    // dropped as a repeat.
    progressClock.start();
    progressSent = percent;
    emit setProgress(percent);
}

void FtpHandler::OnUserYesNoResponse(bool answer)
{
    // The answer is stored before the flag, which AskYesNo waits for. Both kinds of question share
    // that flag, so one question has to be finished before the next is asked.
    yesNoAnswer = answer;
    answered = true;
}

void FtpHandler::OnUserTextRespone(QString text)
{
    textAnswer = text;
    answered = true;
}

bool FtpHandler::AskYesNo(const QString& text)
{
    // Cleared before the signal because a directly connected receiver may answer inside the emit.
    // The loop ends only when OnUserYesNoResponse is called, so whoever shows the question must
    // also answer it when the user just closes it.
    answered = false;
    emit askUserYesNoQuestion(text);
    while (!answered) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return yesNoAnswer;
}

QString FtpHandler::AskText(const QString& text)
{
    // Same wait as in AskYesNo, ended by OnUserTextRespone. An empty string is a valid answer, and
    // the caller decides what it means.
    answered = false;
    emit askUserTextQuestion(text);
    while (!answered) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return textAnswer;
}

// ---- Openings, endings, paths ------------------------------------------------------

bool FtpHandler::Open(bool withProgress)
{
    // The session is a child of this handler, so one left behind by an early return is freed with
    // the handler at the latest.
    ftp = new QFtp(this);
    connect(ftp, &QFtp::commandFinished, this, &FtpHandler::OnCommandFinished);
    connect(ftp, &QFtp::listInfo, this, &FtpHandler::OnListInfo);
    // Progress is connected for operations that move model files; listings and renames would
    // otherwise feed the progress display with their own small transfers.
    if (withProgress) {
        connect(ftp, &QFtp::dataTransferProgress, this, &FtpHandler::reportedProgressRange);
    }
    // The login is skipped when connecting fails. Failed has then emitted the error, so callers of
    // Open just return.
    if (FtpConnect() || FtpLogin()) {
        return Failed();
    }
    return true;
}

bool FtpHandler::End()
{
    // finished is emitted only after a clean close; a failed close ends the operation with
    // returnError instead.
    if (FtpClose()) {
        return Failed();
    }
    // deleteLater leaves the deletion to the event loop, as the session object may still have
    // events or signals under way.
    ftp->deleteLater();
    ftp = nullptr;
    emit finished();
    return true;
}

bool FtpHandler::Failed()
{
    // Always returns false, so a bool function can report and leave in one statement. It uses the
    // last failure text, which a caller that did not get one from a command has to set first.
    emit returnError(tr("The laboratory's FTP server failed: %1").arg(failure));
    return false;
}

bool FtpHandler::EnterPath(const QString& path)
{
    // Goes down one level per command, starting from the current folder. "/12/345/" becomes cd 12
    // and cd 345, since empty parts are skipped; an empty path stays where the session is.
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!IsSafeEntryName(part)) {
            failure = tr("The folder name %1 is refused.").arg(part);
            return false;
        }
        if (FtpCd(part)) {
            return false;
        }
    }
    return true;
}

bool FtpHandler::EnterOrCreate(const QString& folder)
{
    if (!IsSafeEntryName(folder)) {
        failure = tr("The folder name %1 is refused.").arg(folder);
        return false;
    }
    // Entering is tried first, so an existing folder costs one command and no listing. Only a
    // failed cd leads to creating the folder and entering it, and when that fails too, failure
    // holds the text of the later command.
    if (!FtpCd(folder)) {
        return true;
    }
    return !FtpMkdir(folder) && !FtpCd(folder);
}

bool FtpHandler::CheckClientFolder()
{
    // Checked before a connection is opened, because the id becomes the name of a folder that the
    // uploads create when it is missing. The error is emitted here, so callers just return.
    if (!IsDigits(clientFolder)) {
        emit returnError(tr("The client id must be a number."));
        return false;
    }
    return true;
}

QString FtpHandler::NewestModelFileName(const QDateTime& since) const
{
    QString newest;
    QDateTime newestTime = since;
    for (const QUrlInfo& entry : listing) {
        // The comparison is strict: a file exactly as old as since is left out, and of two files
        // with equal times the one listed first stays. The result is empty when no model
        // qualifies, which the callers read as no order yet.
        if (Suffix(entry.name()) == QLatin1String("qzt") && entry.lastModified() > newestTime) {
            newest = entry.name();
            newestTime = entry.lastModified();
        }
    }
    return newest;
}

bool FtpHandler::HasEntry(const QString& name) const
{
    // Exact, case-sensitive search in the listing of the last FtpList. It does not ask the server,
    // so uploads and renames made since then are not seen.
    for (const QUrlInfo& entry : listing) {
        if (entry.name() == name) {
            return true;
        }
    }
    return false;
}

QString FtpHandler::FirstFreeName(const QString& stem) const
{
    QString name = stem + QStringLiteral(".qzt");
    // With the stem 77_IPA the names tried are 77_IPA.qzt, 77_IPA_1.qzt, 77_IPA_2.qzt and so on.
    // The listing is finite, so the loop ends, but it must be the listing of the folder the file
    // will go to.
    for (int number = 1; HasEntry(name); ++number) {
        name = stem + QLatin1Char('_') + QString::number(number) + QStringLiteral(".qzt");
    }
    return name;
}

QString FtpHandler::TemporaryName(const QString& suffix) const
{
    // Generated: a server's name never becomes a local path.
    const QString folder = QString::fromStdWString(Settings::GetTemporaryFolder());
    // The folder may not exist yet on a first run, and mkpath does nothing when it does. The
    // random id keeps parallel uploads from sharing a name.
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("upload-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                 suffix);
}

bool FtpHandler::PrepareUpload(QString* copy)
{
    // For uploads localPath is the folder and localFileName the file in it, whereas the downloads
    // take localPath as the complete target path. remoteDir is just tested for being set; the
    // transfer goes to the folder the session is in.
    if (localPath.isEmpty() || remoteDir.isEmpty() || remoteFileName.isEmpty()) {
        emit returnError(tr("Local or remote file path are empty."));
        return false;
    }
    if (!QFileInfo::exists(localPath)) {
        emit returnError(tr("Local file do not exists."));
        return false;
    }
    const QString local = QDir(localPath).filePath(localFileName);
    *copy = TemporaryName(QStringLiteral(".qzt"));
    if (QFileInfo::exists(*copy) && !QFile::remove(*copy)) {
        emit returnError(tr("Could not remove existing file in temporary directory."));
        return false;
    }
    // The upload works on a private copy, so the source can change or be saved again during the
    // transfer. On success the caller owns the copy and must delete it; on failure a partly
    // written one is removed here and the error is already emitted.
    if (!QFile::copy(local, *copy)) {
        QFile::remove(*copy);
        emit returnError(tr("Could not copy file to temporary directory."));
        return false;
    }
    return true;
}

bool FtpHandler::PutReplacing(const QString& localFile, const QString& remoteName)
{
    // Sent under a name the exchange does not read, then renamed: an order file is never
    // seen half written.
    const QString partial = QFileInfo(remoteName).completeBaseName() + QStringLiteral(".part");
    QFile source(localFile);
    // For 77_aligner_locked.qzt the bytes go to 77_aligner_locked.part. The suffix is no longer
    // qzt, so NewestModelFileName passes over a transfer that is still running.
    if (FtpPut(&source, partial)) {
        return true;
    }
    // Returns true on error like the Ftp* helpers, so a rename without error is the early way out
    // with false.
    if (!FtpRename(partial, remoteName)) {
        return false;
    }
    // A server that does not rename over a file: the old one goes first.
    return FtpRemove(remoteName) || FtpRename(partial, remoteName);
}

bool FtpHandler::WriteSideFile(const QString& path, bool withOriginal) const
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"));
    // Two layouts: with the original name, an alignerModelInfo root holds patient and
    // original_file; without it, patient is the root itself. ReadSideFile understands both because
    // it looks for the elements at any depth.
    if (withOriginal) {
        writer.writeStartElement(QStringLiteral("alignerModelInfo"));
        writer.writeStartElement(QStringLiteral("patient"));
        writer.writeTextElement(QStringLiteral("fullname"), patientFullName);
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("original_file"));
        writer.writeTextElement(QStringLiteral("original_file_name"), localFileName);
        writer.writeEndElement();
        writer.writeEndElement();
    } else {
        writer.writeStartElement(QStringLiteral("patient"));
        writer.writeTextElement(QStringLiteral("fullname"), patientFullName);
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    // A write error can show in the writer or in the file, so both are asked.
    return !writer.hasError() && out.error() == QFile::NoError;
}

void FtpHandler::ReadSideFile(const QByteArray& xml, QString* fullName, QString* originalName) const
{
    QXmlStreamReader reader(xml);
    // Moves to the next start element, skipping text, white space and end tags. At the end of the
    // document or on a parse error it stops without one, which is why the callers test
    // isStartElement again.
    const auto nextStart = [&reader]() {
        while (!reader.atEnd() && !reader.hasError()) {
            reader.readNext();
            if (reader.isStartElement()) {
                return;
            }
        }
    };
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == QLatin1String("patient")) {
            nextStart();
            if (reader.isStartElement() && reader.name() == QLatin1String("fullname")) {
                // An empty fullname has an end tag here instead of characters, so the output keeps
                // the value the caller gave it. Malformed XML likewise just ends the loop with
                // what was read so far.
                reader.readNext();
                if (reader.isCharacters()) {
                    *fullName = reader.text().toString();
                }
            }
        }
        // A separate test and not an else: after a patient element without a fullname, nextStart
        // may already stand on original_file, which would otherwise be skipped.
        if (reader.isStartElement() && reader.name() == QLatin1String("original_file")) {
            nextStart();
            if (reader.isStartElement() && reader.name() == QLatin1String("original_file_name")) {
                reader.readNext();
                if (reader.isCharacters()) {
                    *originalName = reader.text().toString();
                }
            }
        }
    }
}

// ---- Operations of the FTP management dialog ----------------------------------------

void FtpHandler::ListDirectory(QString dir, QTreeWidgetItem* item)
{
    if (!Open(false)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    // The tree item is handed back untouched, so the receiver knows which node the listing belongs
    // to.
    emit directoryListing(item, listing);
    End();
}

void FtpHandler::CreateDirectoryOnFTP(QString dir, QTreeWidgetItem* item, QString dirName)
{
    qDebug() << "CreateDirectoryOnFTP" << dir << dirName;
    if (!Open(false)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    // An existing entry of that name is not an error: the operation finishes without a new
    // listing, as nothing changed.
    if (HasEntry(dirName)) {
        End();
        return;
    }
    if (!IsSafeEntryName(dirName)) {
        failure = tr("The folder name %1 is refused.").arg(dirName);
        Failed();
        return;
    }
    // Listed again after the change so that the signal carries the folder with its new entry.
    if (FtpMkdir(dirName) || FtpList()) {
        Failed();
        return;
    }
    emit directoryListing(item, listing);
    End();
}

void FtpHandler::DownloadSelectedFile(QString dir, QString fileName)
{
    if (!Open(true)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    // The listing decides whether the file is still there. If it is gone, the operation finishes
    // normally and modelFileAvailable is not emitted.
    if (HasEntry(fileName)) {
        // Here localPath is the full path of the target file, not a folder.
        file = localPath;
        if (FtpGetToFile(fileName)) {
            Failed();
            return;
        }
        emit modelFileAvailable(localPath);
    }
    End();
}

void FtpHandler::DeleteSelectedFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    if (!Open(false)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    if (HasEntry(fileName)) {
        // The second listing runs only if the removal succeeded, and it replaces the one that
        // still held the file.
        if (FtpRemove(fileName) || FtpList()) {
            Failed();
            return;
        }
        emit directoryListing(item, listing);
    }
    End();
}

namespace {

QString BlockedName(QString name)
{
    // Each state word becomes vreo wherever it stands in the name: 77_aligner_locked.qzt turns
    // into 77_aligner_vreo.qzt. The rest of the name, including a number at the end, is kept.
    return name.replace(QLatin1String("locked"), QLatin1String("vreo"))
        .replace(QLatin1String("test"), QLatin1String("vreo"))
        .replace(QLatin1String("ok"), QLatin1String("vreo"));
}

QString UnblockedName(QString name)
{
    // Blocked, accepted and test files all become locked, so the earlier state is not restored.
    // The replacements can run in sequence because "locked" contains neither "ok" nor "test".
    return name.replace(QLatin1String("vreo"), QLatin1String("locked"))
        .replace(QLatin1String("ok"), QLatin1String("locked"))
        .replace(QLatin1String("test"), QLatin1String("locked"));
}

} // namespace

void FtpHandler::BlockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    if (!Open(false)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    if (HasEntry(fileName)) {
        const QString newName = BlockedName(fileName);
        qDebug() << "Block" << fileName << "->" << newName;
        if (FtpRename(fileName, newName) || FtpList()) {
            Failed();
            return;
        }
        emit directoryListing(item, listing);
    }
    End();
}

void FtpHandler::UnblockSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    if (!Open(false)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    if (HasEntry(fileName)) {
        if (FtpRename(fileName, UnblockedName(fileName)) || FtpList()) {
            Failed();
            return;
        }
        emit directoryListing(item, listing);
    }
    End();
}

void FtpHandler::BlockAndDownloadSelectedModelFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    if (!Open(true)) {
        return;
    }
    if (!EnterPath(dir) || FtpList()) {
        Failed();
        return;
    }
    if (HasEntry(fileName)) {
        const QString newName = BlockedName(fileName);
        qDebug() << "Block" << fileName << "->" << newName;
        // Renamed before the download, so the file already shows as blocked while it is being
        // transferred. From here on it must be fetched under newName, as the old name no longer
        // exists.
        if (FtpRename(fileName, newName)) {
            Failed();
            return;
        }
        file = localPath;
        if (FtpGetToFile(newName) || FtpList()) {
            Failed();
            return;
        }
        emit directoryListing(item, listing);
        emit modelFileAvailable(localPath);
    }
    End();
}

// ---- Aligner model exchange ---------------------------------------------------------

void FtpHandler::ListFileInClientDirectory()
{
    if (!CheckClientFolder() || !Open(false)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || FtpList()) {
        Failed();
        return;
    }
    // A copy is needed because FtpList inside the loop empties and refills listing.
    const QVector<QUrlInfo> folders = listing;
    for (const QUrlInfo& folder : folders) {
        if (!folder.isDir()) {
            continue;
        }
        if (FtpCd(folder.name()) || FtpList()) {
            Failed();
            return;
        }
        QString fullName;
        QString originalName;
        QString newest;
        QDateTime newestTime;
        bool found = false;
        const QVector<QUrlInfo> entries = listing;
        for (const QUrlInfo& entry : entries) {
            const QString suffix = Suffix(entry.name());
            if (suffix == QLatin1String("xml")) {
                if (FtpGetToBuffer(entry.name())) {
                    Failed();
                    return;
                }
                ReadSideFile(buffer.data(), &fullName, &originalName);
            } else if (suffix == QLatin1String("qzt")) {
                // newestTime starts as an invalid time, so found lets the first model in without a
                // comparison. Later ones replace it only when strictly newer.
                if (!found || entry.lastModified() > newestTime) {
                    newest = entry.name();
                    newestTime = entry.lastModified();
                }
                found = true;
            }
        }
        // Folders without a model are left out of the list. One with a model but no side file is
        // included, with empty names.
        if (found) {
            AlignerModelInfo info;
            info.folder = folder.name();
            info.fullName = fullName;
            info.modelFileName = newest;
            info.originalFileName = originalName;
            info.modified = newestTime;
            info.state = StateOfName(newest);
            modelList.append(info);
        }
        // Back to the client folder, since the next cd is relative to it. FtpCd is called directly
        // because EnterPath refuses the name "..".
        if (FtpCd(QStringLiteral(".."))) {
            Failed();
            return;
        }
    }
    emit modelListAvailable(modelList);
    End();
}

void FtpHandler::DownloadAlignerModel()
{
    if (!CheckClientFolder() || !Open(true)) {
        return;
    }
    // These names come from the selected entry and go straight into commands, so they are checked
    // here rather than by EnterPath.
    if (!IsSafeEntryName(selectedModel.folder) || !IsSafeEntryName(selectedModel.modelFileName)) {
        failure = tr("The model's name is refused.");
        Failed();
        return;
    }
    // Plain cd instead of EnterOrCreate: a missing folder is an error for a download and must not
    // be created.
    if (FtpCd(clientFolder) || FtpCd(selectedModel.folder)) {
        Failed();
        return;
    }
    file = localPath;
    if (FtpGetToFile(selectedModel.modelFileName)) {
        Failed();
        return;
    }
    emit modelFileAvailable(localPath);
    End();
}

void FtpHandler::AcceptThisOrder()
{
    if (!CheckClientFolder() || !Open(false)) {
        return;
    }
    if (!IsSafeEntryName(selectedModel.folder)) {
        failure = tr("The model's name is refused.");
        Failed();
        return;
    }
    if (FtpCd(clientFolder) || FtpCd(selectedModel.folder) || FtpList()) {
        Failed();
        return;
    }
    if (HasEntry(selectedModel.modelFileName)) {
        QString newName = selectedModel.modelFileName;
        // 77_aligner_locked.qzt becomes 77_aligner_final.qzt. UploadAlignerModel looks for "final"
        // later to warn that an order is pending.
        newName.replace(QRegularExpression(QStringLiteral("(locked|verified)")), QStringLiteral("final"));
        if (FtpRename(selectedModel.modelFileName, newName)) {
            Failed();
            return;
        }
    }
    End();
}

void FtpHandler::UploadOrUpdateAlignerModel()
{
    if (!CheckClientFolder()) {
        return;
    }
    if (!IsDigits(patientFolder)) {
        emit returnError(tr("The barcode holds no digits."));
        return;
    }
    if (!Open(true)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || !EnterOrCreate(patientFolder) || FtpList()) {
        Failed();
        return;
    }
    // A start time in 1900 lets practically any model on the server count, so an empty result
    // means that the patient folder holds none.
    const QString newest = NewestModelFileName(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
    const bool locked = newest.contains(QLatin1String("locked"));
    const bool test = newest.contains(QLatin1String("test"));
    // An upload goes on if there is no model, or the newest is locked or test. In another state
    // the order is being handled, so the session is closed and the user is told why; finished is
    // not emitted on this path.
    if (!locked && !newest.isEmpty() && !test) {
        if (FtpClose()) {
            Failed();
            return;
        }
        ftp->deleteLater();
        ftp = nullptr;
        if (newest.contains(QLatin1String("vreo"))) {
            emit returnInfo(tr("Model is being examined. Contact Halvik's office for more information."));
        } else if (newest.contains(QLatin1String("ok"))) {
            emit returnInfo(tr("Order for alingers is pending. Contact Halvik's office for more information."));
        } else {
            emit returnError(tr("Unrecognized error. Please contact Halvik's office for more information."));
        }
        return;
    }
    remoteDir = QLatin1Char('/') + clientFolder + QLatin1Char('/') + patientFolder + QLatin1Char('/');
    // A locked model is replaced under its own name, numbering included. After a test model, or
    // with none, the standard name is used: for patient 77 that is 77_aligner_locked.qzt.
    remoteFileName = locked ? newest : patientFolder + QStringLiteral("_aligner_locked.qzt");
    QString copy;
    if (!PrepareUpload(&copy)) {
        return;
    }
    // Deletes the temporary copy on each early return below.
    RemoveAtEnd copyGuard(copy);
    const QString sideName = patientFolder + QStringLiteral(".xml");
    // A full name already on the server takes precedence over the local one. The user is asked
    // only if there is no side file and no local name, and an empty answer is replaced by the
    // current date, so the field is never left blank.
    if (HasEntry(sideName)) {
        if (FtpGetToBuffer(sideName)) {
            Failed();
            return;
        }
        QString fullName;
        QString originalName;
        ReadSideFile(buffer.data(), &fullName, &originalName);
        if (!fullName.isEmpty()) {
            patientFullName = fullName;
        }
    } else if (patientFullName.isEmpty()) {
        const QString answer = AskText(tr("Please enter patient's full name"));
        patientFullName = answer.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) : answer;
    }
    const QString sideCopy = TemporaryName(QStringLiteral(".xml"));
    // Declared before the QFile below and therefore destroyed after it, so the file is closed by
    // the time it is deleted, as some platforms require.
    RemoveAtEnd sideGuard(sideCopy);
    if (!WriteSideFile(sideCopy, true)) {
        emit returnError(tr("Could not copy file to temporary directory."));
        return;
    }
    QFile side(sideCopy);
    // The side file goes first, and the model is sent only if that worked, so a new model does not
    // arrive without its patient data.
    if (FtpPut(&side, sideName) || PutReplacing(copy, remoteFileName)) {
        Failed();
        return;
    }
    emit sendMail(QStringLiteral("Model do sprawdzenia - aligner - QZT Automat"), ClientAndBarcode(patientFolder));
    // Released because the copy is now removed by hand, with a failure reported to the user.
    copyGuard.Release();
    if (!QFile::remove(copy)) {
        emit returnError(tr("Could not remove file in temporary directory."));
        return;
    }
    End();
}

void FtpHandler::UploadStrippedModelAndAccept()
{
    if (!CheckClientFolder()) {
        return;
    }
    if (!IsDigits(patientFolder)) {
        emit returnError(tr("The barcode holds no digits."));
        return;
    }
    if (!Open(true)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || !EnterOrCreate(patientFolder) || FtpList()) {
        Failed();
        return;
    }
    // Only an already accepted newest model stops this upload; a locked, vreo or test one is
    // simply followed by the accepted file.
    if (NewestModelFileName(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC)).contains(QLatin1String("ok"))) {
        emit returnError(tr("Order already placed. Contact Halvik's office for more information"));
        return;
    }
    remoteDir = QLatin1Char('/') + clientFolder + QLatin1Char('/') + patientFolder + QLatin1Char('/');
    remoteFileName = patientFolder + QStringLiteral("_aligner_ok.qzt");
    QString copy;
    if (!PrepareUpload(&copy)) {
        return;
    }
    RemoveAtEnd copyGuard(copy);
    if (PutReplacing(copy, remoteFileName)) {
        Failed();
        return;
    }
    emit sendMail(QStringLiteral("Zatwierdzenie zamowienia - aligner - QZT Automat"), ClientAndBarcode(patientFolder));
    // The steps of End are written out here so that the temporary copy can be removed between
    // closing the connection and emitting finished.
    if (FtpClose()) {
        Failed();
        return;
    }
    copyGuard.Release();
    if (!QFile::remove(copy)) {
        emit returnError(tr("Could not remove file in temporary directory."));
        return;
    }
    ftp->deleteLater();
    ftp = nullptr;
    emit finished();
}

void FtpHandler::UploadAlignerModelForClientToCheck()
{
    if (!CheckClientFolder()) {
        return;
    }
    if (!IsDigits(patientFolder)) {
        emit returnError(tr("The barcode holds no digits."));
        return;
    }
    if (!Open(true)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || !EnterOrCreate(patientFolder)) {
        Failed();
        return;
    }
    // A fixed name, so a further test upload replaces the previous one. No listing is needed for
    // that, because PutReplacing copes with an existing file.
    remoteFileName = patientFolder + QStringLiteral("_aligner_test.qzt");
    const QString local = localPath + QLatin1Char('/') + localFileName;
    qDebug() << "Uploading for the client to check:" << local;
    if (QFileInfo::exists(local) && PutReplacing(local, remoteFileName)) {
        Failed();
        return;
    }
    End();
}

void FtpHandler::UploadIPAModel()
{
    if (!CheckClientFolder()) {
        return;
    }
    if (!IsDigits(patientFolder)) {
        emit returnError(tr("The barcode holds no digits."));
        return;
    }
    if (!Open(true)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || !EnterOrCreate(patientFolder) || !EnterOrCreate(QStringLiteral("IPA")) ||
        FtpList()) {
        Failed();
        return;
    }
    remoteDir = QLatin1Char('/') + clientFolder + QLatin1Char('/') + patientFolder + QLatin1Char('/');
    // The listing is that of the IPA folder, entered last, so the number is free there and earlier
    // IPA models are kept.
    remoteFileName = FirstFreeName(patientFolder + QStringLiteral("_IPA"));
    QString copy;
    if (!PrepareUpload(&copy)) {
        return;
    }
    RemoveAtEnd copyGuard(copy);
    if (PutReplacing(copy, remoteFileName)) {
        Failed();
        return;
    }
    // The mail names the file because its number can differ from one upload to the next.
    emit sendMail(QStringLiteral("Model do sprawdzenia - IPA - QZT Automat"),
                  ClientAndBarcode(patientFolder) + QStringLiteral(" - KATALOG IPA, najnowszy plik: ") + remoteFileName);
    End();
}

void FtpHandler::UploadAlignerModel()
{
    if (!CheckClientFolder()) {
        return;
    }
    if (!IsDigits(patientFolder)) {
        emit returnError(tr("The barcode holds no digits."));
        return;
    }
    if (!Open(true)) {
        return;
    }
    if (!EnterOrCreate(clientFolder) || !EnterOrCreate(patientFolder) || FtpList()) {
        Failed();
        return;
    }
    QString newest;
    QDateTime newestTime;
    for (const QUrlInfo& entry : listing) {
        // Looks at entries of any kind, not just qzt files. The test for an empty name admits the
        // first entry, as newestTime is still invalid then.
        if (newest.isEmpty() || entry.lastModified() > newestTime) {
            newest = entry.name();
            newestTime = entry.lastModified();
        }
    }
    // The question is asked only if the newest entry is an accepted order. The session stays open
    // meanwhile, and a refusal closes it and is reported through returnError.
    if (newest.contains(QLatin1String("final")) &&
        !AskYesNo(tr("There is a order pending. Do you want to start new process for this model?"))) {
        if (FtpClose()) {
            Failed();
            return;
        }
        emit returnError(tr("User cancelled"));
        return;
    }
    remoteDir = QLatin1Char('/') + clientFolder + QLatin1Char('/') + patientFolder + QLatin1Char('/');
    // A new process gets a name of its own, such as 77_aligner_locked_1.qzt when
    // 77_aligner_locked.qzt exists, so earlier models stay on the server.
    remoteFileName = FirstFreeName(patientFolder + QStringLiteral("_aligner_locked"));
    QString copy;
    if (!PrepareUpload(&copy)) {
        return;
    }
    RemoveAtEnd copyGuard(copy);
    if (PutReplacing(copy, remoteFileName)) {
        Failed();
        return;
    }
    const QString sideName = patientFolder + QStringLiteral(".xml");
    // Still the listing from before the upload, which is enough because only the model was added
    // since. An existing side file is kept; a new one holds just the patient's name.
    if (!HasEntry(sideName)) {
        const QString sideCopy = TemporaryName(QStringLiteral(".xml"));
        RemoveAtEnd sideGuard(sideCopy);
        QFile side(sideCopy);
        if (!WriteSideFile(sideCopy, false) || FtpPut(&side, sideName)) {
            Failed();
            return;
        }
    }
    End();
}

} // namespace FTP
} // namespace Vreo
