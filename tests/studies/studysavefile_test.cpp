#include "studies/studysavefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Vreo::Studies::StudySaveFile;
using Step = StudySaveFile::Step;

namespace {

Step g_failingStep = Step::None;
int g_callsOfStep = 0;
int g_failFromCall = 1; // the n-th call of the step (1 = first) and every later one fails

bool FailingHook(Step step)
{
    if (step != g_failingStep) {
        return true;
    }
    return ++g_callsOfStep < g_failFromCall;
}

std::string ReadFile(const QString& path)
{
    std::ifstream in(QFile::encodeName(path).constData(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const QString& path, const std::string& bytes)
{
    std::ofstream out(QFile::encodeName(path).constData(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that no two writes of a test share, large enough to need several buffer flushes.
std::string Pattern(size_t size, char seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + static_cast<char>(i * 31 + i / 977));
    }
    return bytes;
}

class StudySaveFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        g_failingStep = Step::None;
        g_callsOfStep = 0;
        g_failFromCall = 1;
        StudySaveFile::SetFaultHook(&FailingHook);
    }
    void TearDown() override { StudySaveFile::SetFaultHook(nullptr); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::wstring WPath(const QString& name) const { return Path(name).toStdWString(); }
    QStringList Entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Writes bytes through a save file over target; the result of Commit.
    bool Save(const QString& target, const std::string& bytes, const QString& backup = QString())
    {
        StudySaveFile file(Path(target).toStdWString());
        if (!file.Open()) {
            m_lastStep = file.FailedStep();
            return false;
        }
        if (!backup.isEmpty()) {
            file.KeepBackup(Path(backup).toStdWString());
        }
        // In pieces, as a writer does, so the buffer is flushed several times.
        for (size_t at = 0; at < bytes.size(); at += kPiece) {
            const size_t n = std::min(kPiece, bytes.size() - at);
            file.Stream().write(bytes.data() + at, static_cast<std::streamsize>(n));
        }
        const bool committed = file.Commit();
        m_lastStep = file.FailedStep();
        m_lastBackupMade = file.BackupMade();
        return committed;
    }

    static constexpr size_t kPiece = 100000;
    QTemporaryDir m_dir;
    Step m_lastStep = Step::None;
    bool m_lastBackupMade = false;
};

TEST_F(StudySaveFileTest, CommitReplacesTheTargetAndLeavesNoTemporaryFile)
{
    const std::string oldBytes = Pattern(1000, 'a');
    const std::string newBytes = Pattern(3 * (1 << 20) + 17, 'b'); // several buffer flushes
    WriteFile(Path("study.qzt"), oldBytes);
    ASSERT_EQ(0, ::chmod(QFile::encodeName(Path("study.qzt")).constData(), 0640));

    ASSERT_TRUE(Save("study.qzt", newBytes));
    EXPECT_EQ(Step::None, m_lastStep);
    EXPECT_EQ(newBytes, ReadFile(Path("study.qzt")));
    EXPECT_EQ(QStringList{"study.qzt"}, Entries());
    struct stat status;
    ASSERT_EQ(0, ::stat(QFile::encodeName(Path("study.qzt")).constData(), &status));
    EXPECT_EQ(0640u, status.st_mode & 07777u) << "the replaced file's permissions are kept";

    // A target that does not exist yet, and an empty file.
    ASSERT_TRUE(Save("new.qzt", std::string()));
    EXPECT_EQ(std::string(), ReadFile(Path("new.qzt")));
    EXPECT_EQ((QStringList{"new.qzt", "study.qzt"}), Entries());
}

TEST_F(StudySaveFileTest, ALinkedTargetIsReplacedThroughItsLink)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data"));
    WriteFile(Path("data/real.qzt"), "old");
    ASSERT_TRUE(QFile::link(Path("data/real.qzt"), Path("link.qzt")));
    ASSERT_TRUE(Save("link.qzt", "new"));
    EXPECT_TRUE(QFileInfo(Path("link.qzt")).isSymLink());
    EXPECT_EQ("new", ReadFile(Path("data/real.qzt")));
    EXPECT_EQ(QStringList{"real.qzt"}, QDir(Path("data")).entryList(QDir::Files | QDir::Hidden));
}

TEST_F(StudySaveFileTest, TemporaryNamesAreUniqueAndBesideTheTarget)
{
    StudySaveFile first(WPath("study.qzt"));
    StudySaveFile second(WPath("study.qzt"));
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(second.Open());
    EXPECT_NE(first.TemporaryName(), second.TemporaryName());
    for (const StudySaveFile* file : {&first, &second}) {
        const QString name = QString::fromStdWString(file->TemporaryName());
        EXPECT_TRUE(name.startsWith(Path("study.qzt.save."))) << name.toStdString();
        EXPECT_TRUE(QFile::exists(name));
    }
    first.Discard();
    EXPECT_EQ(1, Entries().size());
    // The destructor discards the second one.
}

TEST_F(StudySaveFileTest, DestructionWithoutCommitRemovesTheTemporaryFile)
{
    WriteFile(Path("study.qzt"), "old");
    {
        StudySaveFile file(WPath("study.qzt"));
        ASSERT_TRUE(file.Open());
        file.Stream() << "new content";
        EXPECT_EQ(2, Entries().size());
    }
    EXPECT_EQ(QStringList{"study.qzt"}, Entries());
    EXPECT_EQ("old", ReadFile(Path("study.qzt")));
}

// Every step that can fail before the rename leaves the old target and no other file.
TEST_F(StudySaveFileTest, AFailureAtAnyStepKeepsTheTarget)
{
    struct Case
    {
        Step step;
        int failFromCall;
    };
    const Case cases[] = {
        {Step::Open, 1},  {Step::Write, 1}, {Step::Write, 2}, {Step::Write, 4},
        {Step::Sync, 1},  {Step::Close, 1}, {Step::Rename, 1},
    };
    const std::string oldBytes = Pattern(5000, 'o');
    const std::string newBytes = Pattern(4 * (1 << 20), 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(c.step) << " call " << c.failFromCall);
        WriteFile(Path("study.qzt"), oldBytes);
        g_failingStep = c.step;
        g_callsOfStep = 0;
        g_failFromCall = c.failFromCall;
        EXPECT_FALSE(Save("study.qzt", newBytes));
        EXPECT_EQ(c.step, m_lastStep);
        EXPECT_EQ(oldBytes, ReadFile(Path("study.qzt")));
        EXPECT_EQ(QStringList{"study.qzt"}, Entries());
    }
}

TEST_F(StudySaveFileTest, AFailedFolderSyncAfterTheRenameIsReported)
{
    WriteFile(Path("study.qzt"), "old");
    g_failingStep = Step::SyncFolder;
    EXPECT_FALSE(Save("study.qzt", "new"));
    EXPECT_EQ(Step::SyncFolder, m_lastStep);
    EXPECT_EQ("new", ReadFile(Path("study.qzt"))) << "the rename had happened";
    EXPECT_EQ(QStringList{"study.qzt"}, Entries());
}

TEST_F(StudySaveFileTest, OpenFailsForAMissingFolder)
{
    StudySaveFile file(WPath("no such folder/study.qzt"));
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(Step::Open, file.FailedStep());
    EXPECT_FALSE(file.ErrorText().empty());
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(Entries().isEmpty());

    StudySaveFile unnamed(L"");
    EXPECT_FALSE(unnamed.Open());
}

TEST_F(StudySaveFileTest, BackupKeepsTheReplacedTarget)
{
    struct Case
    {
        const char* what;
        Step failingStep; // BackupLink: the link fails, so the copy is made
        bool backupExists;
    };
    const Case cases[] = {
        {"hard link", Step::None, false},
        {"hard link over an older backup", Step::None, true},
        {"copy where links fail", Step::BackupLink, false},
        {"copy over an older backup", Step::BackupLink, true},
    };
    const std::string oldBytes = Pattern(3 * (1 << 20) + 5, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Path("study.qzt.bak"));
        WriteFile(Path("study.qzt"), oldBytes);
        if (c.backupExists) {
            WriteFile(Path("study.qzt.bak"), "older backup");
        }
        g_failingStep = c.failingStep;
        g_callsOfStep = 0;
        ASSERT_TRUE(Save("study.qzt", "new", "study.qzt.bak"));
        EXPECT_TRUE(m_lastBackupMade);
        EXPECT_EQ("new", ReadFile(Path("study.qzt")));
        EXPECT_EQ(oldBytes, ReadFile(Path("study.qzt.bak")));
        EXPECT_EQ((QStringList{"study.qzt", "study.qzt.bak"}), Entries());
    }

    // Nothing to keep without a target.
    g_failingStep = Step::None;
    ASSERT_TRUE(Save("fresh.qzt", "first", "fresh.qzt.bak"));
    EXPECT_FALSE(m_lastBackupMade);
    EXPECT_FALSE(QFile::exists(Path("fresh.qzt.bak")));
}

TEST_F(StudySaveFileTest, AFailedBackupKeepsTargetAndOlderBackup)
{
    WriteFile(Path("study.qzt"), "old");
    WriteFile(Path("study.qzt.bak"), "older backup");
    // The link fails, and so does the copy that replaces it.
    struct Both
    {
        static bool Hook(Step step) { return step != Step::BackupLink && step != Step::BackupCopy; }
    };
    StudySaveFile::SetFaultHook(&Both::Hook);
    EXPECT_FALSE(Save("study.qzt", "new", "study.qzt.bak"));
    EXPECT_EQ(Step::BackupCopy, m_lastStep);
    EXPECT_EQ("old", ReadFile(Path("study.qzt")));
    EXPECT_EQ("older backup", ReadFile(Path("study.qzt.bak")));
    EXPECT_EQ((QStringList{"study.qzt", "study.qzt.bak"}), Entries());
}

// The file-size limit makes write() fail with EFBIG (a full disk fails the same way with
// ENOSPC); the limit holds for root too. SIGXFSZ is ignored so that the call fails
// instead of ending the process.
TEST_F(StudySaveFileTest, AWriteBeyondTheFileSizeLimitFails)
{
    const std::string oldBytes = Pattern(200000, 'o');
    WriteFile(Path("study.qzt"), oldBytes);
    StudySaveFile::SetFaultHook(nullptr);

    struct rlimit saved;
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    struct rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limited));
    const bool saved2 = Save("study.qzt", Pattern(3 * (1 << 20), 'n'));
    const Step step = m_lastStep;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &saved));
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved2);
    EXPECT_EQ(Step::Write, step);
    EXPECT_EQ(oldBytes, ReadFile(Path("study.qzt")));
    EXPECT_EQ(QStringList{"study.qzt"}, Entries());
}

// Leftovers: a temporary file that no writer holds is removed, whatever holds its lock
// (a live save, or any other open file of it that is locked) keeps it, and names that
// are not the target's temporary names are never touched.
TEST_F(StudySaveFileTest, RemoveLeftoversDeletesOnlyTheUnheldTemporaryFilesOfTheTarget)
{
    WriteFile(Path("study.qzt"), "study");
    const QStringList kept = {"study.qzt", "study.qzt.save", "study.qzt.save.abc12", "study.qzt.save.abc1234",
                              "study.qzt.save.ab-123", "other.qzt.save.abc123", "study.qzt.bak"};
    for (const QString& name : kept) {
        WriteFile(Path(name), "x");
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("study.qzt.save.Folder"));
    ASSERT_TRUE(QFile::link(Path("study.qzt"), Path("study.qzt.save.Link12")));
    WriteFile(Path("study.qzt.save.dead01"), "left by a killed save");
    WriteFile(Path("study.qzt.save.held01"), "locked by another writer");
    const int held = ::open(QFile::encodeName(Path("study.qzt.save.held01")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(0, ::flock(held, LOCK_EX | LOCK_NB));
    // A save of this process, half written.
    StudySaveFile live(WPath("study.qzt"));
    ASSERT_TRUE(live.Open());
    live.Stream() << Pattern(3 << 20, 'c');
    const QString liveName = QFileInfo(QString::fromStdWString(live.TemporaryName())).fileName();

    const std::vector<std::wstring> removed = StudySaveFile::RemoveLeftovers(WPath("study.qzt"));
    EXPECT_EQ(std::vector<std::wstring>{WPath("study.qzt.save.dead01")}, removed);
    QStringList expected = kept;
    expected << "study.qzt.save.Link12" << "study.qzt.save.held01" << liveName;
    expected.sort();
    EXPECT_EQ(expected, Entries());
    EXPECT_TRUE(QFileInfo(Path("study.qzt.save.Folder")).isDir());

    // Once its holder lets go, the file goes at the next call; the live save commits.
    ::close(held);
    EXPECT_EQ(std::vector<std::wstring>{WPath("study.qzt.save.held01")},
              StudySaveFile::RemoveLeftovers(WPath("study.qzt")));
    EXPECT_TRUE(live.Commit());
    EXPECT_EQ(Pattern(3 << 20, 'c'), ReadFile(Path("study.qzt")));
    EXPECT_TRUE(StudySaveFile::RemoveLeftovers(WPath("study.qzt")).empty());
}

// The lock lasts from the creation to the rename: a cleaner running between the close
// and the rename of a commit leaves the file alone.
TEST_F(StudySaveFileTest, ASaveBeingCommittedKeepsItsFileAgainstTheCleaner)
{
    static std::wstring s_target;
    static bool s_cleaned = false;
    s_target = WPath("study.qzt");
    s_cleaned = false;
    StudySaveFile::SetFaultHook([](Step step) {
        if (step == Step::Rename && !s_cleaned) {
            s_cleaned = true;
            EXPECT_TRUE(StudySaveFile::RemoveLeftovers(s_target).empty());
        }
        return true;
    });
    ASSERT_TRUE(Save("study.qzt", "new"));
    EXPECT_TRUE(s_cleaned);
    EXPECT_EQ("new", ReadFile(Path("study.qzt")));
}

// A linked target: the leftovers beside the file it names go.
TEST_F(StudySaveFileTest, TheLeftoversOfALinkedTargetAreBesideTheFileItNames)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("data"));
    WriteFile(Path("data/real.qzt"), "old");
    WriteFile(Path("data/real.qzt.save.dead01"), "left");
    ASSERT_TRUE(QFile::link(Path("data/real.qzt"), Path("link.qzt")));
    EXPECT_EQ(std::vector<std::wstring>{WPath("data/real.qzt.save.dead01")},
              StudySaveFile::RemoveLeftovers(WPath("link.qzt")));
    EXPECT_EQ(QStringList{"real.qzt"}, QDir(Path("data")).entryList(QDir::Files | QDir::Hidden));
}

} // namespace
