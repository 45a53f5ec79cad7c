/*
 * Runs the main window's long work on a thread of its own and keeps the outcome for the caller.
 * The GUI thread calls TakeGLContext before the start and ReturnGLContext after the end; in
 * between, run connects the progress, makes the context current and lets RunWork call the
 * subclass's Work. An exception from Work becomes a failure text and a WorkFailed call, which the
 * load and save threads turn into a false result. Results and failure text are plain members
 * without a lock, so they are read only after the thread has finished.
 */
#include "app/mainwindowthreads.h"

#include "opengl/glhelper.h"
#include "studies/study.h"
#include "utils/filefailure.h"
#include "utils/log.h"
#include "utils/threadjob.h"

#include <QCoreApplication>
#include <QGLContext>
#include <QGLWidget>
#include <QProgressDialog>

#include <exception>
#include <new>

#if defined(__GLIBCXX__)
#include <cxxabi.h>
#endif

namespace Vreo {
namespace App {

// The host must not be null, since it is asked at once for the thread's parent.
MainWindowThread::MainWindowThread(WorkerHost* host) : QThread(host->WorkerParent()), m_window(host) {}

void MainWindowThread::TakeGLContext()
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    QGLWidget* widget = gl.GetCurrentWidget();
    // Without a valid widget the context stays null, and the later OpenGL steps are skipped while
    // the work still runs.
    m_context = widget != nullptr && widget->isValid() ? const_cast<QGLContext*>(widget->context()) : nullptr;
    if (m_context != nullptr) {
        gl.SetUpdatesEnabled(false);
        // A context can be current on one thread only, so it is released here before it changes
        // threads. Updates go off first, so that no repaint makes it current again.
        gl.DoneCurrent();
        m_context->moveToThread(this);
    }
}

void MainWindowThread::ReturnGLContext()
{
    if (m_context != nullptr) {
        OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
        gl.MakeCurrent();
        gl.SetUpdatesEnabled(true);
        m_context = nullptr;
    }
}

void MainWindowThread::RunWork()
{
    // Cleared so that a second run does not show the failure of the first.
    m_failure.clear();
    bool outOfMemory = false;
    // An exception must not leave the thread: it would end the program and
    // the user's study with it.
    try {
        Work();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
        m_failure = tr("not enough memory");
#if defined(__GLIBCXX__)
    } catch (abi::__forced_unwind&) {
        // glibc cancels a thread by unwinding it with this exception and aborts the program when a
        // handler swallows it, so this clause must stand before the catch-all.
        throw; // the thread is being cancelled
#endif
    } catch (const std::exception& error) {
        m_failure = QString::fromLocal8Bit(error.what());
        // Emptiness is the only sign of success tested below, so an exception without a text needs
        // one.
        if (m_failure.isEmpty())
            m_failure = tr("an unexpected error");
    } catch (...) {
        m_failure = tr("an unexpected error");
    }
    if (!m_failure.isEmpty()) {
        Log("MainWindowThread: the work ended by an exception: %s", m_failure.toUtf8().constData());
        // Called outside the try block, so an override must not throw.
        WorkFailed(outOfMemory);
    }
}

void MainWindowThread::run()
{
    if (m_window == nullptr) {
        return;
    }
    // Connected here for this run and removed by handle afterwards, so that
    // no other connection of the two signals is touched.
    QProgressDialog* dialog = m_window->GetProgressDialog();
    // With the blocking type each progress signal waits until the GUI thread has handled it, so
    // that thread must keep its event loop running and not simply wait for this one.
    const Qt::ConnectionType type = m_reportsWait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection;
    const std::array<QMetaObject::Connection, 2> progress = m_window->ConnectProgress(dialog, type);
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    if (m_context != nullptr) {
        gl.MakeCurrent();
    }
    RunWork();
    if (m_context != nullptr) {
        gl.DoneCurrent();
        // An object can be moved only by the thread it lives on, so the context is handed back
        // here, before run ends.
        m_context->moveToThread(QCoreApplication::instance()->thread());
    }
    for (const QMetaObject::Connection& connection : progress)
        disconnect(connection);
}

MainWindowThreadLoadStudy::MainWindowThreadLoadStudy(WorkerHost* host, Studies::Study* study, bool flag)
    : MainWindowThread(host), m_study(study), m_flag(flag)
{
}

void MainWindowThreadLoadStudy::Work()
{
    m_result = m_study != nullptr && m_study->Load(nullptr, false, m_flag);
}

void MainWindowThreadLoadStudy::WorkFailed(bool outOfMemory)
{
    // An exception skips the assignment in Work, so a result from an earlier run could otherwise
    // remain.
    m_result = false;
    if (outOfMemory)
        Utils::FileFailure::Note(Utils::FileFailure::Cause::OutOfMemory);
    else
        Utils::FileFailure::Note(Utils::FileFailure::Cause::System, GetFailure());
}

MainWindowThreadSaveStudy::MainWindowThreadSaveStudy(WorkerHost* host, Studies::Study* study,
                                                     const std::wstring& copyPath)
    : MainWindowThread(host), m_study(study), m_copyPath(copyPath)
{
}

void MainWindowThreadSaveStudy::Work()
{
    m_result = m_study != nullptr && (m_copyPath.empty() ? m_study->Save() : m_study->SaveCopy(m_copyPath));
}

void MainWindowThreadSaveStudy::WorkFailed(bool)
{
    m_result = false;
    Utils::FileFailure::Note(Utils::FileFailure::Cause::System, GetFailure());
}

MainWindowThreadProgressJob::MainWindowThreadProgressJob(WorkerHost* host, Utils::ThreadJob* job)
    : MainWindowThread(host), m_job(job)
{
}

void MainWindowThreadProgressJob::Work()
{
    if (m_job != nullptr) {
        m_job->DoThreadJob();
    }
}

void MainWindowThreadProgressJob::WorkFailed(bool)
{
    if (m_job != nullptr) {
        m_job->ThreadJobFailed();
    }
}

} // namespace App
} // namespace Vreo
