// A save that dies at any moment leaves the complete old or the complete new study: the
// test runs saves in child processes (this program again, started with an environment
// variable) and ends them with SIGKILL after a random delay, or has the save's fault
// hook end them just before each of its system calls; then it compares the target's
// bytes with both studies.
#include "studies/study.h"

#include "studies/studysavefile.h"

#include "framingvalidator.h"
#include "savedstudies.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <csignal>
#include <unistd.h>

using namespace Vreo::Studies;
using StudyTest::FilesIn;
using StudyTest::ReadBytes;
using StudyTest::WriteBytes;

namespace {

const char* const kTargetVariable = "MIROVA_SAVE_CHILD_TARGET";
const char* const kExitAtVariable = "MIROVA_SAVE_CHILD_EXIT_AT"; // the n-th hook call ends the process
const char* const kPauseAtVariable = "MIROVA_SAVE_CHILD_PAUSE_AT"; // the n-th write waits for ever
const int kHookExitCode = 42;

// The two studies: the old one on the disk, the new one that the child saves over it.
std::unique_ptr<Study> OldStudy()
{
    return StudyTest::SampleStudy(2, 120);
}
// About 160,000 faces, yet over 2 MB in the file, more than the save's buffer holds, so
// that the save spans several writes: the vertex positions and the face corners are noise,
// which deflate cannot shrink. Quick to build and to save, so that many saves can be
// killed. The noise is the same in every process: the child's file equals the parent's.
std::unique_ptr<Study> NewStudy()
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(3, 115);
    std::mt19937 noise(1234);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    for (const auto& model : study->GetModels()) {
        for (Vreo::Geometry::GeometryObject* object : model->objects) {
            for (uint32_t v = 0; v < object->vertexCount; ++v) {
                const float x = coordinate(noise);
                const float y = coordinate(noise);
                const float z = coordinate(noise);
                object->vertices[v].position = Vreo::Math::Point(x, y, z);
            }
            for (uint32_t f = 0; f < object->faceCount; ++f) {
                for (uint32_t& corner : object->faces[f].vertices) {
                    corner = static_cast<uint32_t>(noise() % object->vertexCount);
                }
            }
        }
    }
    return study;
}

int g_hookCalls = 0;
int g_exitAt = 0;
bool ExitingHook(StudySaveFile::Step)
{
    if (++g_hookCalls == g_exitAt) {
        std::_Exit(kHookExitCode);
    }
    return true;
}

// A save that stops in the middle of its writes, alive, until it is killed.
int g_pauseAt = 0;
bool PausingHook(StudySaveFile::Step step)
{
    if (step == StudySaveFile::Step::Write && ++g_hookCalls == g_pauseAt) {
        std::fputs("paused\n", stdout);
        std::fflush(stdout);
        for (;;) {
            ::pause();
        }
    }
    return true;
}

int g_writeCalls = 0;
bool CountingHook(StudySaveFile::Step step)
{
    if (step == StudySaveFile::Step::Write) {
        ++g_writeCalls;
    }
    return true;
}

// The child: saves the new study over the target, telling the parent when it starts.
TEST(StudySaveCrash, ChildSavesTheNewStudy)
{
    const char* target = std::getenv(kTargetVariable);
    if (target == nullptr) {
        GTEST_SKIP() << "the child process of the crash tests";
    }
    std::unique_ptr<Study> study = NewStudy();
    if (const char* exitAt = std::getenv(kExitAtVariable)) {
        g_exitAt = std::atoi(exitAt);
        StudySaveFile::SetFaultHook(&ExitingHook);
    }
    if (const char* pauseAt = std::getenv(kPauseAtVariable)) {
        g_pauseAt = std::atoi(pauseAt);
        StudySaveFile::SetFaultHook(&PausingHook);
    }
    study->SetSaveFile(QString::fromLocal8Bit(target).toStdWString(), nullptr, true);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    const bool saved = study->Save();
    std::printf("hook calls %d\n", g_hookCalls);
    std::fflush(stdout);
    // Leave at once: the parent only looks at the file.
    std::_Exit(saved ? 0 : 1);
}

class StudySaveCrashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        DocumentTest::ResetHistory();
        m_oldBytes = SaveInProcess(*OldStudy(), "old.qzt");
        std::unique_ptr<Study> newStudy = NewStudy();
        g_writeCalls = 0;
        StudySaveFile::SetFaultHook(&CountingHook);
        QElapsedTimer timer;
        timer.start();
        m_newBytes = SaveInProcess(*newStudy, "new.qzt");
        m_saveMilliseconds = std::max<qint64>(timer.elapsed(), 1);
        StudySaveFile::SetFaultHook(nullptr);
        // The kills must be able to fall between writes of the new study.
        ASSERT_GE(g_writeCalls, 3);
        ASSERT_NE(m_oldBytes, m_newBytes);
        ASSERT_TRUE(StudyTest::ValidateStudyFraming(m_oldBytes).ok);
        ASSERT_TRUE(StudyTest::ValidateStudyFraming(m_newBytes).ok);
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    std::string SaveInProcess(Study& study, const QString& name)
    {
        study.SetSaveFile(m_dir.filePath(name).toStdWString(), nullptr, false);
        EXPECT_TRUE(study.Save());
        return ReadBytes(m_dir.filePath(name));
    }

    // A child that saves over the target, started and waiting until it begins to save.
    std::unique_ptr<QProcess> StartChild(int exitAt, int pauseAt = 0)
    {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kTargetVariable, Target());
        if (exitAt > 0) {
            environment.insert(kExitAtVariable, QString::number(exitAt));
        }
        if (pauseAt > 0) {
            environment.insert(kPauseAtVariable, QString::number(pauseAt));
        }
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=StudySaveCrash.ChildSavesTheNewStudy"});
        EXPECT_TRUE(child->waitForStarted(30000));
        while (!child->canReadLine() && child->state() == QProcess::Running) {
            child->waitForReadyRead(100);
        }
        return child;
    }

    QString Target() const { return m_dir.filePath("target.qzt"); }

    // The temporary files of saves beside the target.
    QStringList Leftovers() const
    {
        QStringList names;
        for (const QString& name : FilesIn(m_dir.path())) {
            if (name.startsWith("target.qzt.save.")) {
                names << name;
            }
        }
        return names;
    }

    // Opens the target as the program opens a study.
    bool Open() const
    {
        Study study(false);
        study.SetStudyFile(Target().toStdWString(), nullptr);
        return study.Load(nullptr, false, false);
    }

    // The target holds one of the two studies whole; the next open of the study removes
    // the temporary file that a killed save left.
    enum class Found { Old, New, Neither };
    Found Inspect()
    {
        const std::string bytes = ReadBytes(Target());
        Open();
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();
        EXPECT_EQ(bytes, ReadBytes(Target()));
        if (bytes == m_oldBytes) {
            return Found::Old;
        }
        return bytes == m_newBytes ? Found::New : Found::Neither;
    }

    QTemporaryDir m_dir;
    std::string m_oldBytes;
    std::string m_newBytes;
    qint64 m_saveMilliseconds = 1;
};

TEST_F(StudySaveCrashTest, AKilledSaveLeavesTheOldOrTheNewStudy)
{
    const int runs = 40;
    std::mt19937 random(std::random_device{}());
    // Kill points from the start of the save to a little beyond its usual end.
    std::uniform_int_distribution<int> delay(0, static_cast<int>(m_saveMilliseconds * 13 / 10));
    int found[3] = {0, 0, 0};
    for (int run = 0; run < runs; ++run) {
        WriteBytes(Target(), m_oldBytes);
        std::unique_ptr<QProcess> child = StartChild(0);
        const int wait = delay(random);
        QThread::msleep(static_cast<unsigned long>(wait));
        ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
        child->waitForFinished(30000);
        const Found result = Inspect();
        ++found[static_cast<int>(result)];
        EXPECT_NE(Found::Neither, result) << "run " << run << ", killed after " << wait << " ms";
    }
    std::printf("killed saves: %d left the old study, %d the new one (a save takes about %lld ms)\n", found[0],
                found[1], static_cast<long long>(m_saveMilliseconds));
}

// A save killed half-way leaves its temporary file beside the study; the next open or
// save of the study removes it, leaving the study whole. The file of a save alive in
// another process is left alone by both.
TEST_F(StudySaveCrashTest, AKilledSavesFileGoesAtTheNextOpenOrSaveAndALiveSavesFileStays)
{
    for (const bool byOpen : {true, false}) {
        SCOPED_TRACE(byOpen ? "open" : "save");
        WriteBytes(Target(), m_oldBytes);
        std::unique_ptr<QProcess> child = StartChild(0, 3);
        while (child->state() == QProcess::Running && !child->readAll().contains("paused")) {
            child->waitForReadyRead(100);
        }
        ASSERT_EQ(QProcess::Running, child->state());
        const QStringList live = Leftovers();
        ASSERT_EQ(1, live.size());
        const qint64 written = QFileInfo(m_dir.filePath(live[0])).size();
        EXPECT_GT(written, 0);

        // Alive: an open and a save here keep its file as it is.
        EXPECT_TRUE(Open());
        EXPECT_EQ(m_oldBytes, SaveInProcess(*OldStudy(), "target.qzt"));
        EXPECT_EQ(live, Leftovers());
        EXPECT_EQ(written, QFileInfo(m_dir.filePath(live[0])).size());

        ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
        ASSERT_TRUE(child->waitForFinished(30000));
        EXPECT_EQ(live, Leftovers()) << "nothing has run since the kill";
        if (byOpen) {
            EXPECT_TRUE(Open());
        } else {
            EXPECT_EQ(m_oldBytes, SaveInProcess(*OldStudy(), "target.qzt"));
        }
        EXPECT_TRUE(Leftovers().isEmpty()) << Leftovers().join(' ').toStdString();
        EXPECT_EQ(m_oldBytes, ReadBytes(Target()));
    }
}

// The same at every system call of the save, in turn: before the rename the old study
// is there, from the rename on the new one.
TEST_F(StudySaveCrashTest, ASaveEndedBeforeAnyOfItsSystemCallsLeavesTheOldOrTheNewStudy)
{
    bool completed = false;
    int calls = 0;
    Found previous = Found::Old;
    for (int exitAt = 1; exitAt < 1000 && !completed; ++exitAt) {
        SCOPED_TRACE(exitAt);
        WriteBytes(Target(), m_oldBytes);
        std::unique_ptr<QProcess> child = StartChild(exitAt);
        ASSERT_TRUE(child->waitForFinished(60000));
        completed = child->exitCode() != kHookExitCode;
        const Found result = Inspect();
        ASSERT_NE(Found::Neither, result);
        if (completed) {
            EXPECT_EQ(0, child->exitCode());
            EXPECT_EQ(Found::New, result);
            calls = exitAt - 1;
        } else if (previous == Found::New) {
            // Once the rename happened, every later crash finds the new study.
            EXPECT_EQ(Found::New, result);
        }
        previous = result;
    }
    ASSERT_TRUE(completed);
    // Open, several writes, sync, close, rename, folder sync.
    EXPECT_GT(calls, 6);
    EXPECT_EQ(Found::New, previous);
}

} // namespace
