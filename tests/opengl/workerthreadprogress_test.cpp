// Thread jobs run inline and on the worker thread, with and without the
// shared GL context.
#include "opengl/workerthreadprogress.h"

#include "opengl/glhelper.h"
#include "opengl/vertexbuffer.h"
#include "utils/threadjob.h"
#include "gltestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using Vreo::OpenGL::GLHelper;
using Vreo::OpenGL::VertexBuffer;
using Vreo::OpenGL::WorkerThreadProgress;
using Vreo::Utils::InlineProgress;
using Vreo::Utils::Progress;
using Vreo::Utils::ThreadJob;

namespace {

// Sums the squares of 1..count in steps, reporting each step.
class SumJob : public ThreadJob
{
public:
    // The job keeps a plain pointer, so the progress object must outlive it. The caption set here
    // is the text the JobStarted signal carries.
    SumJob(Progress* p, int n) : progress(p), count(n) { caption = L"Summing"; }

    void DoThreadJob() override
    {
        thread = QThread::currentThread();
        progress->Init(0, count);
        for (int i = 1; i <= count; ++i) {
            // Both factors are widened before the multiplication, as an int product would overflow
            // from i = 46341 on.
            sum += static_cast<uint64_t>(i) * static_cast<uint64_t>(i);
            progress->Step();
            // Recorded after each step, so the inline and worker runs can be compared along the
            // whole way and not just at the end.
            highest.push_back(progress->GetHighestValue());
        }
    }

    Progress* progress;
    int count;
    uint64_t sum = 0;
    QThread* thread = nullptr;
    std::vector<int> highest;
};

// Calls SetValue with the given values after Init(0, total).
class ValuesJob : public ThreadJob
{
public:
    // The values may lie outside 0..total on purpose; the job passes them on unchecked.
    ValuesJob(Progress* p, int t, std::vector<int> v) : progress(p), total(t), values(std::move(v)) {}

    void DoThreadJob() override
    {
        progress->Init(0, total);
        for (int value : values) {
            progress->SetValue(value);
        }
    }

    Progress* progress;
    int total;
    std::vector<int> values;
};

// Collects the signals on the GUI thread.
struct Receiver
{
    // The lambdas capture this and are tied to context, whose destruction disconnects them.
    // Declare a Receiver after its progress object and keep it alive until RunJob has returned.
    explicit Receiver(WorkerThreadProgress& progress)
    {
        QObject::connect(&progress, &WorkerThreadProgress::JobStarted, &context, [this](const QString& caption) {
            captions << caption;
            // The flag is sticky: a single report on the wrong thread marks the whole run.
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
        });
        QObject::connect(&progress, &WorkerThreadProgress::RangeChanged, &context, [this](int first, int total) {
            ranges.push_back({first, total});
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
        });
        QObject::connect(&progress, &WorkerThreadProgress::ValueChanged, &context, [this](int value) {
            values.push_back(value);
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
        });
        QObject::connect(&progress, &WorkerThreadProgress::JobFinished, &context, [this] { ++finished; });
    }

    QObject context; // lives on the GUI thread, so the worker's signals are queued
    QStringList captions;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    int finished = 0;
    bool offGuiThread = false;
};

class WorkerThreadProgressTest : public ::testing::Test
{
protected:
    // With no current widget, RunJob has no GL context to hand to the worker. This also clears a
    // widget that an earlier test may have left in the shared helper.
    void SetUp() override { GLHelper::Instance().SetCurrentWidget(nullptr); }
};

TEST_F(WorkerThreadProgressTest, JobGivesTheSameResultInlineAndOnTheWorker)
{
    InlineProgress inlineProgress;
    SumJob inlineJob(&inlineProgress, 1000);
    inlineProgress.RunJob(&inlineJob);
    EXPECT_EQ(inlineJob.thread, QThread::currentThread());

    WorkerThreadProgress progress;
    Receiver receiver(progress);
    SumJob job(&progress, 1000);
    // Returns when the job is done and its signals have been delivered, so the checks below need
    // no event loop or waiting of their own.
    progress.RunJob(&job);
    EXPECT_FALSE(progress.IsRunning());

    // For n = 1000 that is 1000 * 1001 * 2001 / 6 = 333833500.
    EXPECT_EQ(job.sum, 333833500u); // n(n+1)(2n+1)/6
    EXPECT_EQ(job.sum, inlineJob.sum);
    EXPECT_EQ(job.highest, inlineJob.highest);
    ASSERT_NE(job.thread, nullptr);
    EXPECT_NE(job.thread, QThread::currentThread());
    EXPECT_EQ(job.thread, progress.GetWorkerThread());
    EXPECT_EQ(progress.GetHighestValue(), 1000);
    EXPECT_EQ(progress.GetTotal(), 1000u);

    // Every report reached the GUI thread before RunJob returned, in order.
    EXPECT_FALSE(receiver.offGuiThread);
    EXPECT_EQ(receiver.captions, QStringList{"Summing"});
    ASSERT_EQ(receiver.ranges.size(), 1u);
    EXPECT_EQ(receiver.ranges[0], (std::pair<int, int>{0, 1000}));
    ASSERT_EQ(receiver.values.size(), 1000u);
    // Step counts up by one from 0, so report i must carry i + 1. A lost, doubled or swapped
    // report breaks this sequence.
    for (size_t i = 0; i < receiver.values.size(); ++i) {
        ASSERT_EQ(receiver.values[i], static_cast<int>(i) + 1);
    }
    EXPECT_EQ(receiver.finished, 1);
}

TEST_F(WorkerThreadProgressTest, NullJobRunsNothing)
{
    WorkerThreadProgress progress;
    Receiver receiver(progress);
    progress.RunJob(nullptr);
    // A null job is neither stored nor given a thread, and no signal is sent, so there is no
    // JobFinished to wait for.
    EXPECT_EQ(progress.GetJob(), nullptr);
    EXPECT_EQ(progress.GetWorkerThread(), nullptr);
    EXPECT_TRUE(receiver.captions.isEmpty());
    EXPECT_EQ(receiver.finished, 0);
}

TEST_F(WorkerThreadProgressTest, EachJobGetsAFreshWorkerAndTheOldOneGoes)
{
    WorkerThreadProgress progress;
    SumJob first(&progress, 10);
    progress.RunJob(&first);
    // The finished thread object stays available until the next job. QPointer turns null when its
    // object is destroyed, so it can show the deletion where a plain pointer would dangle.
    QPointer<QThread> firstWorker = progress.GetWorkerThread();
    ASSERT_FALSE(firstWorker.isNull());
    EXPECT_TRUE(firstWorker->isFinished());

    SumJob second(&progress, 20);
    progress.RunJob(&second);
    EXPECT_TRUE(firstWorker.isNull());
    EXPECT_EQ(second.thread, progress.GetWorkerThread());
    EXPECT_EQ(progress.GetHighestValue(), 20);
    EXPECT_EQ(second.sum, 2870u);
}

// A value to report against a total of 100, with the exact log line it must produce.
struct OutOfRangeCase
{
    int value;
    const char* message;
};

TEST_F(WorkerThreadProgressTest, ValuesOutOfRangeAreLoggedAndIgnored)
{
    const OutOfRangeCase cases[] = {
        {101, "Progress::SetValue out of range 101 from 100"},
        {-1, "Progress::SetValue out of range -1 from 100"}, // -1 is above the total as unsigned
        {1000000, "Progress::SetValue out of range 1000000 from 100"},
    };
    for (const OutOfRangeCase& c : cases) {
        GLTest::LogCapture log;
        // A new object per case, so that the highest value starts at 0 and a rejected value that
        // did get through would be seen.
        WorkerThreadProgress progress;
        Receiver receiver(progress);
        ValuesJob job(&progress, 100, {c.value});
        progress.RunJob(&job);
        EXPECT_EQ(log.Messages(), QStringList{c.message});
        EXPECT_EQ(progress.GetHighestValue(), 0);
        // The report still reaches a dialog, as the base rules say.
        EXPECT_EQ(receiver.values, std::vector<int>{c.value});
    }

    // In range: up to the total, never lowered.
    GLTest::LogCapture log;
    WorkerThreadProgress progress;
    ValuesJob job(&progress, 100, {40, 100, 30, 0});
    progress.RunJob(&job);
    EXPECT_TRUE(log.Messages().isEmpty());
    EXPECT_EQ(progress.GetHighestValue(), 100);
}

TEST_F(WorkerThreadProgressTest, JobWithoutACurrentWidgetLeavesTheGLStateAlone)
{
    class ContextJob : public ThreadJob
    {
    public:
        void DoThreadJob() override
        {
            context = QOpenGLContext::currentContext();
            updates = GLHelper::Instance().GetUpdatesEnabled();
        }
        // A non-null marker that is never dereferenced. Finding null afterwards shows that the job
        // ran and saw no context; updates starts at false for the same reason.
        QOpenGLContext* context = reinterpret_cast<QOpenGLContext*>(1);
        bool updates = false;
    };
    WorkerThreadProgress progress;
    ContextJob job;
    progress.RunJob(&job);
    EXPECT_EQ(job.context, nullptr);
    EXPECT_TRUE(job.updates);
    EXPECT_TRUE(GLHelper::Instance().GetUpdatesEnabled());
}

// Renders two triangles (a red bottom half) through a VertexBuffer into a
// framebuffer object on whatever thread runs it and reads two pixels back.
class RenderJob : public ThreadJob
{
public:
    void DoThreadJob() override
    {
        thread = QThread::currentThread();
        context = QOpenGLContext::currentContext();
        // Without a context the job stops here, and the result fields keep their initial values,
        // so the test fails on its checks instead of crashing in a GL call.
        if (context == nullptr) {
            return;
        }
        GLHelper& gl = GLHelper::Instance();
        updatesWhileRunning = gl.GetUpdatesEnabled();
        widgetUpdatesWhileRunning = gl.GetCurrentWidget()->updatesEnabled();
        contextThread = context->thread();
        GLTest::Framebuffer fbo;
        valid = fbo.IsValid();
        VertexBuffer buffer;
        if (!buffer.Allocate(VertexBuffer::kPositions | VertexBuffer::kColors, 2)) {
            return;
        }
        // Two triangles that cover x from -1 to 1 and y from -1 to 0, the lower half of the
        // target.
        const float positions[18] = {-1, -1, 0, 1, -1, 0, 1, 0, 0, -1, -1, 0, 1, 0, 0, -1, 0, 0};
        std::copy(positions, positions + 18, buffer.GetPositions());
        // Six vertices of four components make 24 floats. Components 0 and 3 are 1 and the others
        // 0, which is opaque red.
        for (int i = 0; i < 24; ++i) {
            buffer.GetColors()[i] = (i % 4 == 0 || i % 4 == 3) ? 1.0f : 0.0f;
        }
        buffer.SetTriangleCount(2);
        buffer.Upload();
        // The arrays are gone after an upload into buffer objects, so a null pointer tells that
        // path apart from client arrays.
        uploaded = buffer.GetPositions() == nullptr;
        buffer.OGLRender(VertexBuffer::kPositions | VertexBuffer::kColors);
        // The two rows lie on either side of the edge between pixels 31 and 32: row 10 in the red
        // half, row 54 in the part left black.
        bottom = GLTest::ReadPixel(32, 10);
        top = GLTest::ReadPixel(32, 54);
        buffer.Release();
    }

    QThread* thread = nullptr;
    QOpenGLContext* context = nullptr;
    QThread* contextThread = nullptr;
    // Both flags start as true, so the false the test expects can only have been read during the
    // job, while repainting was held off.
    bool updatesWhileRunning = true;
    bool widgetUpdatesWhileRunning = true;
    bool valid = false;
    bool uploaded = false;
    GLTest::Pixel bottom{};
    GLTest::Pixel top{};
};

TEST_F(WorkerThreadProgressTest, GLJobUsesTheSharedContextOnTheWorkerAndHandsItBack)
{
    QGLWidget* widget = GLTest::SharedWidget();
    ASSERT_NE(widget, nullptr) << "no OpenGL context in this process";
    GLHelper& gl = GLHelper::Instance();
    // Static, so that repeating the test in one process does not register the same widget again.
    static bool registered = false;
    if (!registered) {
        gl.RegisterWidget(widget);
        registered = true;
    }
    widget->makeCurrent();
    gl.ContextMadeCurrent();
    // The current widget is what makes RunJob hand its context to the worker. It is set after the
    // context has been made current and the helper told about it.
    gl.SetCurrentWidget(widget);
    QOpenGLContext* const shared = widget->context()->contextHandle();

    WorkerThreadProgress progress;
    RenderJob job;
    progress.RunJob(&job);

    EXPECT_NE(job.thread, QThread::currentThread());
    EXPECT_EQ(job.context, shared);
    // A QOpenGLContext can be made current only on the thread it belongs to, so the handover has
    // to move the object itself and not just release it on the GUI thread.
    EXPECT_EQ(job.contextThread, job.thread);
    EXPECT_FALSE(job.updatesWhileRunning);
    EXPECT_FALSE(job.widgetUpdatesWhileRunning);
    EXPECT_TRUE(job.valid);
    EXPECT_TRUE(job.uploaded);
    EXPECT_EQ(job.bottom, GLTest::kRed);
    EXPECT_EQ(job.top, GLTest::kBlack);

    // Back on the GUI thread, current, and repainting again.
    EXPECT_EQ(shared->thread(), QThread::currentThread());
    // Being back on this thread is not enough: code after RunJob goes on issuing GL calls and
    // relies on the context being current.
    EXPECT_EQ(QOpenGLContext::currentContext(), shared);
    EXPECT_TRUE(gl.GetUpdatesEnabled());
    EXPECT_TRUE(widget->updatesEnabled());
    {
        // Clearing and reading a pixel shows that the returned context really works here, beyond
        // what Qt reports about it.
        GLTest::Framebuffer fbo;
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_EQ(GLTest::ReadPixel(5, 5), GLTest::kGreen);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // The same job once more, inline on the GUI thread, draws the same.
    RenderJob inlineJob;
    InlineProgress inlineProgress;
    // The inline run uses the context that is already current on this thread, so there is no
    // handover. Equal pixels show that the worker changes nothing in the result.
    inlineProgress.RunJob(&inlineJob);
    EXPECT_EQ(inlineJob.thread, QThread::currentThread());
    EXPECT_EQ(inlineJob.bottom, job.bottom);
    EXPECT_EQ(inlineJob.top, job.top);

    // A second worker job works as the first.
    RenderJob again;
    // Uses the same progress object again, so the handover to a new worker thread and back must
    // work more than once.
    progress.RunJob(&again);
    EXPECT_EQ(again.bottom, GLTest::kRed);
    EXPECT_EQ(QOpenGLContext::currentContext(), shared);
    // Leaves the shared helper without a widget, so that later jobs do not take the context away
    // from the GUI thread.
    gl.SetCurrentWidget(nullptr);
}

} // namespace
