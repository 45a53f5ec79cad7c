/*
 * Spreads work over one lazily started pool of detached threads fed from a single job queue.
 * RunInParts shares an atomic part counter between the caller and its helpers, while TaskGroup
 * keeps its own queue of tasks and posts pool jobs that each run at most one of them. In both, the
 * waiting thread first does whatever work nobody has taken, so nested calls make progress even
 * when every worker is busy. State that a late pool job may still touch is held by shared_ptr.
 */
#include "utils/parallelparts.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace Vreo {
namespace Utils {

std::size_t CoresOfAffinity()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // Process id 0 stands for the calling thread. If the call fails, for example because the
    // machine has more cores than cpu_set_t can hold, the thread library's count is used; that may
    // be 0, hence the lower bound of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return static_cast<std::size_t>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// The program's workers: started on first use, one for each usable core but
// the caller's, and kept until the process ends.
class WorkerPool
{
public:
    // UsableCores is at least 1, so the subtraction cannot wrap; on one core the pool has no
    // workers.
    static WorkerPool& Instance()
    {
        // Never destroyed: workers may still wait on it while the process ends.
        static WorkerPool* pool = new WorkerPool(UsableCores() - 1);
        return *pool;
    }

    std::size_t Workers() const { return m_workers; }

    void Post(std::function<void()> job)
    {
        // With no worker to take it, a job would stay in the queue for good.
        if (m_workers == 0)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    explicit WorkerPool(std::size_t workers)
    {
        for (std::size_t w = 0; w < workers; ++w) {
            try {
                std::thread([this] { Work(); }).detach();
                // Changed only during construction, so Workers can read it without the lock.
                ++m_workers;
            } catch (const std::system_error&) {
                break; // the callers do the work of the workers missing
            }
        }
    }

    void Work()
    {
        for (;;) {
            std::function<void()> job;
            {
                // The lock ends with this scope, before the job runs, so that other workers can
                // take jobs meanwhile and the job itself may call Post.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_jobs.empty(); });
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_workers = 0;
};

// One call of RunInParts: whoever takes the next part runs it.
struct Parts
{
    const std::function<void(std::size_t)>* part = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> ended{0};
    std::mutex mutex;
    std::condition_variable allEnded;

    // Runs parts until none is left to take.
    void Take()
    {
        // Each index is handed out once. The counter runs past count, by one for each thread that
        // finds nothing left.
        for (std::size_t p = next++; p < count; p = next++) {
            (*part)(p);
            if (++ended == count) {
                // Taking the mutex keeps the notification from falling between the waiter's check
                // of ended and its going to sleep, where it would be lost.
                std::lock_guard<std::mutex> lock(mutex);
                allEnded.notify_all();
            }
        }
    }
};

} // namespace

std::size_t UsableCores()
{
    // Measured once, on the first call; later affinity changes do not alter it.
    static const std::size_t cores = CoresOfAffinity();
    return cores;
}

std::size_t PartsFor(std::size_t items, std::size_t itemsPerPart, std::size_t most, std::size_t limit)
{
    // Rounded down, so that parts do not fall below the wanted size: 1000 items at 300 per part
    // allow 3 parts, and 200 items give 0, which the next line raises to 1.
    const std::size_t byItems = itemsPerPart == 0 ? items : items / itemsPerPart;
    return std::max<std::size_t>(1, std::min({UsableCores(), most, byItems, limit}));
}

void RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    if (parts == 0)
        return;
    if (parts == 1) {
        part(0);
        return;
    }
    WorkerPool& pool = WorkerPool::Instance();
    // A helper that comes after the last part was taken finds nothing to do:
    // it touches only the shared counters, never the caller's part.
    auto shared = std::make_shared<Parts>();
    shared->part = &part;
    shared->count = parts;
    // The caller takes parts as well, so one helper fewer than there are parts is enough.
    const std::size_t helpers = std::min(parts - 1, pool.Workers());
    for (std::size_t h = 0; h < helpers; ++h)
        pool.Post([shared] { shared->Take(); });
    shared->Take();
    std::unique_lock<std::mutex> lock(shared->mutex);
    // Helpers may still be inside parts they took, and those use the caller's function object, so
    // returning earlier would leave them a dangling pointer.
    shared->allEnded.wait(lock, [&shared] { return shared->ended.load() == shared->count; });
}

void RunInPartsThrowing(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    // One slot per part: threads write to different elements and need no lock, and the scan below
    // finds the lowest failing part first.
    std::vector<std::exception_ptr> errors(parts);
    RunInParts(parts, [&part, &errors](std::size_t p) {
        try {
            part(p);
        } catch (...) {
            errors[p] = std::current_exception();
        }
    });
    for (const std::exception_ptr& error : errors) {
        if (error)
            std::rethrow_exception(error);
    }
}

bool StartOnPool(std::function<void()> job)
{
    WorkerPool& pool = WorkerPool::Instance();
    if (pool.Workers() == 0)
        return false;
    pool.Post(std::move(job));
    return true;
}

// The group's state, owned jointly with the posted pool jobs, so a job that runs after the group
// is gone still finds a valid, empty queue.
struct TaskGroup::Shared
{
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> waiting; // not taken yet
    std::size_t running = 0;
    std::exception_ptr error;

    // Runs one waiting task, if any; false when none was waiting.
    bool RunOne()
    {
        std::function<void()> task;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (waiting.empty())
                return false;
            task = std::move(waiting.front());
            waiting.pop_front();
            // Raised under the same lock that removes the task, so Wait cannot see a moment when
            // the task is neither waiting nor running.
            ++running;
        }
        std::exception_ptr thrown;
        try {
            task();
        } catch (...) {
            thrown = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (thrown && !error)
            error = thrown;
        if (--running == 0 && waiting.empty())
            idle.notify_all();
        return true;
    }
};

TaskGroup::TaskGroup() : m_shared(std::make_shared<Shared>()) {}

TaskGroup::~TaskGroup()
{
    try {
        Wait();
    } catch (...) {
        // dropped: nobody asked for it
    }
}

void TaskGroup::Run(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->waiting.push_back(std::move(task));
    }
    WorkerPool& pool = WorkerPool::Instance();
    if (pool.Workers() > 0) {
        std::shared_ptr<Shared> shared = m_shared;
        // The job is not tied to this task: it runs the oldest one waiting, or nothing if Wait got
        // there first.
        pool.Post([shared] { shared->RunOne(); });
    }
}

void TaskGroup::Wait()
{
    Shared& shared = *m_shared;
    while (shared.RunOne()) {}
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.idle.wait(lock, [&shared] { return shared.running == 0 && shared.waiting.empty(); });
    if (shared.error) {
        std::exception_ptr error = shared.error;
        // Cleared so that the group can be used again and a later Wait, such as the destructor's,
        // does not throw the same exception.
        shared.error = nullptr;
        std::rethrow_exception(error);
    }
}

void TaskGroup::RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part)
{
    // part is captured by reference, so this function must not leave before Wait has seen all
    // tasks end.
    for (std::size_t p = 1; p < parts; ++p)
        Run([&part, p]() { part(p); });
    try {
        part(0);
    } catch (...) {
        try {
            Wait();
        } catch (...) {
            // the calling part's exception is the one that goes on
        }
        throw;
    }
    Wait();
}

} // namespace Utils
} // namespace Vreo
