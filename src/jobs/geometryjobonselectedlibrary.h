#pragma once

#include "jobs/geometryjob.h"

#include "utils/parallelparts.h"

#include <QList>
#include <QThread>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

// What applying one appliance library to all teeth of the chosen jaws takes.
class GeometryJobOnSelectedLibrary : public GeometryJob
{
public:
    // The library, the jaws, whether placed appliances are placed afresh, and
    // the undo set to record into (null: the job makes one and adds it to the
    // undo history as one step).
    void SetParameters(int32_t libraryId, bool upperJaw, bool lowerJaw, bool resetPosition, History::HistorySet* set);

    // Workers to start: 0 for the usable cores (at least one either way).
    int workerCount = 0;

protected:
    explicit GeometryJobOnSelectedLibrary(Geometry* owner) : GeometryJob(owner) {}
    ~GeometryJobOnSelectedLibrary() = default;

    // Starts the workers, each made with the job, and returns once the last
    // has ended (each ends with WorkerEnded when the tooth list is empty).
    template <class Worker, class Job>
    void RunWorkers(Job* job);
    // The next tooth of the list, -1 when it is empty.
    int TakeTooth();
    // A worker's end, counted and signalled under the mutex, so that all it
    // did comes before what the job does next (QThread::wait orders it through
    // a futex ThreadSanitizer does not follow).
    void WorkerEnded();
    void Step();

    int32_t m_libraryId = -1;
    bool m_upperJaw = false;
    bool m_lowerJaw = false;
    bool m_resetPosition = false;
    History::HistorySet* m_set = nullptr;
    bool m_ownSet = false;

    mutable std::mutex m_mutex; // a pthread mutex: visible to ThreadSanitizer
    std::condition_variable m_workersDone; // signalled under m_mutex when m_runningWorkers drops to 0
    QList<int> m_teeth;
    int m_runningWorkers = 0;
};

class GeometryJobOnSelectedLibraryToAllBrackets;

// One worker of the bracket job: takes tooth indices from the job's list until it is empty.
class BracketThread : public QThread
{
public:
    explicit BracketThread(GeometryJobOnSelectedLibraryToAllBrackets* job) : m_job(job) {}

protected:
    void run() override;

private:
    int m_toothIndex = -1;
    GeometryJobOnSelectedLibraryToAllBrackets* m_job;
};

// Puts the bracket library's brackets on every tooth of the chosen jaws but
// the third molars, placed by parallel workers; one undo step. Teeth the
// library has no bracket for lose their use flag.
class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJobOnSelectedLibrary
{
public:
    explicit GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner);

    void DoThreadJob() override;

private:
    friend class BracketThread;

    // One tooth: the library applied, placed afresh when due.
    void ApplyToTooth(int toothIndex);
};

class GeometryJobOnSelectedLibraryToAllMotion;

// One worker of the motion job: takes motion teeth from the job's list until it is empty.
class MotionThread : public QThread
{
public:
    explicit MotionThread(GeometryJobOnSelectedLibraryToAllMotion* job) : m_job(job) {}

protected:
    void run() override;

private:
    int m_toothIndex = -1;
    GeometryJobOnSelectedLibraryToAllMotion* m_job;
};

// Puts motion appliances of one motion library on the first molars of the
// chosen jaws (tooth indices 5, 13, 21, 29): the length nearest to the
// molar-canine distance, placed afresh, by parallel workers. The appliance
// changes make no undo step; the set holds only the pending object
// replacements. Teeth that cannot be done leave messages in GetErrorText.
class GeometryJobOnSelectedLibraryToAllMotion : public GeometryJobOnSelectedLibrary
{
public:
    explicit GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner);

    void DoThreadJob() override;

    // The messages of the last run, each as the workers appended it; empty when all went well.
    std::wstring GetErrorText() const;

    // The library length for a molar-canine distance: the first of L, L + 1,
    // L - 1, L + 2, ... in lengths (L the distance truncated); -1 for an empty list.
    static int ChooseLength(const std::vector<int>& lengths, float distance);

private:
    friend class MotionThread;

    void ApplyToTooth(int toothIndex);
    void AppendError(const std::wstring& text);

    // Upper right, upper left, lower right, lower left.
    std::array<std::vector<int>, 4> m_lengths;
    std::wstring m_errorText;
};

template <class Worker, class Job>
void GeometryJobOnSelectedLibrary::RunWorkers(Job* job)
{
    const int count = std::max(1, workerCount > 0 ? workerCount : static_cast<int>(Utils::UsableCores()));
    std::vector<std::unique_ptr<Worker>> workers;
    for (int i = 0; i < count; ++i) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_runningWorkers;
        }
        workers.emplace_back(new Worker(job));
        workers.back()->start(QThread::InheritPriority);
        if (!workers.back()->isRunning() && !workers.back()->isFinished()) {
            // No thread could be made: it will not count itself down.
            const std::lock_guard<std::mutex> lock(m_mutex);
            --m_runningWorkers;
        }
    }
    // Joined, not polled: the job ends with its last worker.
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_workersDone.wait(lock, [this] { return m_runningWorkers == 0; });
    }
    for (const std::unique_ptr<Worker>& worker : workers)
        worker->wait();
}

} // namespace Geometry
} // namespace Vreo
