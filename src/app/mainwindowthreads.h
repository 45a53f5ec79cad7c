#pragma once

#include "app/workerhost.h"

#include <QString>
#include <QThread>

#include <string>

class QGLContext;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Utils {
class ThreadJob;
}
namespace App {

// The worker threads of the main window's long operations. While one runs it
// holds the shared OpenGL context (when there is one) and sends its progress
// to the shared progress dialog.
class MainWindowThread : public QThread
{
    Q_OBJECT

public:
    explicit MainWindowThread(WorkerHost* host);

    // Takes the current GL widget's context for the run; the GUI thread must not
    // use OpenGL until the thread has ended.
    void TakeGLContext();
    // Makes the context current on the GUI thread again after the run.
    void ReturnGLContext();
    // Off: the progress goes to the dialog queued, without waiting for the GUI
    // thread to take each value (set before the start).
    void SetReportsWait(bool wait) { m_reportsWait = wait; }
    bool ReportsWait() const { return m_reportsWait; }
    // Why the last run's work ended by an exception, in the user's language
    // ("not enough memory" for a failed allocation); empty when it ended
    // normally. Read after the thread has finished.
    const QString& GetFailure() const { return m_failure; }

protected:
    void run() final;
    virtual void Work() = 0;
    // The work ended by an exception (caught on this thread): the subclass
    // records the failure where its caller reads the result.
    virtual void WorkFailed(bool outOfMemory) = 0;

    WorkerHost* m_window;

private:
    // Work, with an exception caught here and reported through WorkFailed.
    void RunWork();

    QGLContext* m_context = nullptr;
    bool m_reportsWait = true;
    QString m_failure;
};

class MainWindowThreadLoadStudy : public MainWindowThread
{
    Q_OBJECT

public:
    // flag: the add-only answer of the next-model command (the reader then
    // drops the file's pictures and notes).
    MainWindowThreadLoadStudy(WorkerHost* host, Studies::Study* study, bool flag);
    bool GetResult() const { return m_result; }

protected:
    void Work() override;
    void WorkFailed(bool outOfMemory) override;

private:
    Studies::Study* m_study;
    bool m_flag;
    bool m_result = false;
};

class MainWindowThreadSaveStudy : public MainWindowThread
{
    Q_OBJECT

public:
    // copyPath: the study is written there as a copy (Study::SaveCopy), not saved.
    MainWindowThreadSaveStudy(WorkerHost* host, Studies::Study* study, const std::wstring& copyPath = {});
    bool GetResult() const { return m_result; }

protected:
    void Work() override;
    void WorkFailed(bool outOfMemory) override;

private:
    Studies::Study* m_study;
    std::wstring m_copyPath;
    bool m_result = false;
};

class MainWindowThreadProgressJob : public MainWindowThread
{
    Q_OBJECT

public:
    MainWindowThreadProgressJob(WorkerHost* host, Utils::ThreadJob* job);

protected:
    void Work() override;
    void WorkFailed(bool outOfMemory) override;

private:
    Utils::ThreadJob* m_job;
};

} // namespace App
} // namespace Vreo
