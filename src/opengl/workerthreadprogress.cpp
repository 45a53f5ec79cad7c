#include "opengl/workerthreadprogress.h"

#include "opengl/glhelper.h"
#include "utils/log.h"
#include "utils/threadjob.h"

#include <QCoreApplication>
#include <QGLContext>
#include <QGLWidget>
#include <QThread>

namespace Vreo {
namespace OpenGL {

namespace {

// Runs one job; with a context, takes it over for the job and hands it back
// to the main thread afterwards.
class JobThread : public QThread
{
public:
    JobThread(Utils::ThreadJob* job, QGLContext* context) : m_job(job), m_context(context) {}

protected:
    void run() override
    {
        GLHelper& gl = GLHelper::Instance();
        if (m_context != nullptr) {
            gl.MakeCurrent();
        }
        m_job->DoThreadJob();
        if (m_context != nullptr) {
            gl.DoneCurrent();
            m_context->moveToThread(QCoreApplication::instance()->thread());
        }
    }

private:
    Utils::ThreadJob* m_job;
    QGLContext* m_context;
};

} // namespace

WorkerThreadProgress::WorkerThreadProgress(QObject* parent) : QObject(parent) {}

WorkerThreadProgress::~WorkerThreadProgress() { delete m_thread; }

void WorkerThreadProgress::Start(const std::wstring& caption)
{
    Utils::ThreadJob* job = GetJob();
    if (job == nullptr) {
        return;
    }
    if (m_running) {
        Log("WorkerThreadProgress::Start job already running");
        return;
    }
    m_running = true;
    delete m_thread;
    m_thread = nullptr;

    GLHelper& gl = GLHelper::Instance();
    QGLWidget* widget = gl.GetCurrentWidget();
    // A widget without a working context has nothing to hand over.
    QGLContext* context =
        widget != nullptr && widget->isValid() ? const_cast<QGLContext*>(widget->context()) : nullptr;
    m_thread = new JobThread(job, context);
    if (context != nullptr) {
        // From here until the worker has ended only the worker touches GL.
        gl.SetUpdatesEnabled(false);
        gl.DoneCurrent();
        context->moveToThread(m_thread);
    }
    emit JobStarted(QString::fromStdWString(caption));
    m_thread->start();
    while (!m_thread->isFinished()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    m_thread->wait();
    // Deliver what the worker queued before its end, then report the end.
    QCoreApplication::processEvents();
    if (context != nullptr) {
        gl.MakeCurrent();
        gl.SetUpdatesEnabled(true);
    }
    m_running = false;
    emit JobFinished();
}

void WorkerThreadProgress::Init(int first, int total)
{
    Progress::Init(first, total);
    emit RangeChanged(first, total);
}

void WorkerThreadProgress::SetValue(int value)
{
    Progress::SetValue(value);
    emit ValueChanged(value);
}

} // namespace OpenGL
} // namespace Vreo
