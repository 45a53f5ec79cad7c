#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace Vreo {
namespace Utils {

// The cores this process may run on (its affinity mask when it started), at least 1.
std::size_t UsableCores();
// The cores the calling thread may run on now, at least 1.
std::size_t CoresOfAffinity();

// How many parts to split work over `items` items into, given that a part
// should have at least `itemsPerPart` of them: between 1 and the smaller of
// `most`, the usable cores and `limit` (for example the rows there are to split).
std::size_t PartsFor(std::size_t items, std::size_t itemsPerPart, std::size_t most, std::size_t limit);

// Runs part(0) to part(parts - 1) on the program's worker pool (one for the
// whole program, a worker for each usable core but the caller's) and on the
// calling thread, which takes parts too until none is left; returns when
// all have ended. A part may itself run parts: the caller never waits for
// a part nobody has started. part must not throw.
void RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part);
// RunInParts for parts that may throw: every part still runs, and the exception of the
// lowest part that threw is thrown again once all have ended.
void RunInPartsThrowing(std::size_t parts, const std::function<void(std::size_t)>& part);

// Queues the job on the program's worker pool, run when a worker is free;
// nobody waits for it. False, and the job is dropped, when the program has
// no workers (one usable core).
bool StartOnPool(std::function<void()> job);

// Tasks run on the program's worker pool, waited for together. Wait runs on
// the calling thread the tasks no worker has taken yet, so a task may wait
// for a group of its own. The first exception a task threw is thrown again
// by Wait.
class TaskGroup
{
public:
    TaskGroup();
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    // Waits for the tasks still running (an exception is dropped).
    ~TaskGroup();

    void Run(std::function<void()> task);
    void Wait();
    // Runs part(1) .. part(parts - 1) as tasks and part(0) here, then waits.
    // When part(0) throws, the tasks (which may read the caller's frame) are
    // waited for before its exception goes on.
    void RunInParts(std::size_t parts, const std::function<void(std::size_t)>& part);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace Utils
} // namespace Vreo
