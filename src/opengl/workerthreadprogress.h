#pragma once

#include "utils/progress.h"

#include <QObject>
#include <QString>

class QThread;

namespace Vreo {
namespace OpenGL {

// A progress that runs each job on a worker thread while the GUI thread
// waits and keeps processing events. The current GL widget's context goes to
// the worker for the job and comes back afterwards, so the job may use
// OpenGL; the GUI thread makes it current again before Start returns.
//
// The signals are emitted on the thread that reports (the worker for Init
// and SetValue); receivers on the GUI thread get them queued.
class WorkerThreadProgress : public QObject, public Utils::Progress
{
    Q_OBJECT

public:
    explicit WorkerThreadProgress(QObject* parent = nullptr);
    ~WorkerThreadProgress() override;

    // Runs the stored job on a new worker thread and returns when it has ended.
    // A Start while a job runs (from an event handled meanwhile) is logged
    // and runs nothing.
    void Start(const std::wstring& caption) override;
    void Init(int first, int total) override;
    void SetValue(int value) override;

    bool IsRunning() const { return m_running; }
    // The worker of the last job (kept until the next Start); null before.
    QThread* GetWorkerThread() const { return m_thread; }

signals:
    void JobStarted(const QString& caption);
    void RangeChanged(int first, int total);
    void ValueChanged(int value);
    void JobFinished();

private:
    QThread* m_thread = nullptr;
    bool m_running = false;
};

} // namespace OpenGL
} // namespace Vreo
