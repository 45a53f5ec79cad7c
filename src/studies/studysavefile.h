#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

// Writes a file beside its target and puts it in the target's place only once every
// byte is on the disk, so that a full disk, a failing device or a crash at any moment
// leaves either the complete old target or the complete new file:
//
//   1. Open: a new file "<target>.save.<6 random letters>" beside the target, created
//      exclusively (never an existing file), with the target's permissions when there is one.
//      A target that is a symbolic link is followed: the file it names is replaced.
//   2. Stream(): every write is checked; the first failure is kept and fails the stream.
//   3. Commit: flush, fsync, close (each checked); when a backup name was given, the
//      current target is kept under it (hard link, or a synced copy where links fail);
//      rename over the target (atomic: there is no moment without a target); fsync of
//      the folder, so that the new name survives a power cut.
//
// The temporary file is locked (flock) from its creation to the rename, so that the
// leftover of a writer that died (a killed or crashed save) can be told from the file of
// a save still running, in this process or another: RemoveLeftovers deletes the former.
// Creating and locking happen under a shared lock of the folder, which RemoveLeftovers
// takes exclusively, so that a file is never seen between the two.
//
// On any failure before the rename the temporary file is removed and the target is as it
// was. A failure of the folder sync comes after the rename: the target holds the new
// content, but Commit still answers false because its lasting is not assured.
// The destructor discards an uncommitted file.
class StudySaveFile
{
public:
    // The operations of a save, in order; FailedStep names the one that failed.
    enum class Step {
        None,
        Open,
        Write,
        Sync,
        Close,
        BackupLink, // a failed link falls back to a copy for the errors of file systems without links
        BackupCopy,
        Rename,
        SyncFolder,
    };

    // For tests: called before each system call of the steps above (Write: before every
    // write call). Answering false makes that call fail with EIO, or the number that
    // SetFaultError gives (BackupLink: EPERM, so the copy is tried); a hook may also end
    // the process there. Null: none.
    using FaultHook = bool (*)(Step step);
    static void SetFaultHook(FaultHook hook);
    // For tests: the error number of the calls the hook refuses (EIO unless set; a
    // refused BackupLink keeps EPERM).
    static void SetFaultError(int error);

    // Deletes the "<target>.save.<6 letters>" files beside the target that no writer holds
    // any more (a target that is a symbolic link: those beside the file it names), and
    // returns their names. Touches nothing where the folder or a file cannot be locked.
    static std::vector<std::wstring> RemoveLeftovers(const std::wstring& target);

    explicit StudySaveFile(const std::wstring& target);
    ~StudySaveFile();

    StudySaveFile(const StudySaveFile&) = delete;
    StudySaveFile& operator=(const StudySaveFile&) = delete;

    // False when no temporary file can be made beside the target (folder missing, no
    // write access, ...). TemporaryName() then gives the first name tried.
    bool Open();
    // The stream to the temporary file; fails (badbit) after the first failed write.
    std::ostream& Stream();

    // Commit keeps the target as it is now under this name (an existing file of the name
    // is replaced) before the new file takes its place; nothing when no target exists.
    void KeepBackup(const std::wstring& backupName);
    // Returns true when the target is the new file and on the disk.
    bool Commit();
    // Closes and removes the temporary file; the target is untouched.
    void Discard();

    const std::wstring& Target() const { return m_target; }
    const std::wstring& TemporaryName() const { return m_temporary; }
    bool BackupMade() const { return m_backupMade; }
    // The step that failed and the system's text for its error.
    Step FailedStep() const { return m_failedStep; }
    int ErrorNumber() const { return m_error; }
    std::string ErrorText() const;
    // The first failed write of the stream (0 and empty while the writes succeed).
    int StreamErrorNumber() const;
    std::string StreamErrorText() const;

private:
    class Buffer;

    bool Fail(Step step, int error);
    bool MakeBackup();
    bool CopyTarget(const std::string& to);
    void RemoveTemporary();
    void ReleaseLock();

    std::wstring m_target;
    std::wstring m_temporary;
    std::wstring m_backup;
    std::string m_targetPath; // the names in the file system's encoding
    std::string m_temporaryPath;
    int m_fd = -1;
    int m_lockFd = -1; // holds the file's lock from its creation to the rename
    std::unique_ptr<Buffer> m_buffer;
    std::unique_ptr<std::ostream> m_stream;
    bool m_created = false;
    bool m_committed = false;
    bool m_backupMade = false;
    Step m_failedStep = Step::None;
    int m_error = 0;
};

} // namespace Studies
} // namespace Vreo
