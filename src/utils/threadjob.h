#pragma once

#include <string>

namespace Vreo {
namespace Utils {

// Work that can run on a worker thread. Each job keeps its mode, inputs and
// results in its own members; jobs are destroyed through their own class.
class ThreadJob
{
public:
    virtual void DoThreadJob() = 0;
    // Called on the worker when DoThreadJob ended by an exception: the job
    // records a failure, so that its launcher takes its usual failure path.
    virtual void ThreadJobFailed() {}

    // Shown by the progress window while the job runs; set by the owner.
    std::wstring caption;

protected:
    ThreadJob() = default;
    ThreadJob(const ThreadJob&) = default;
    ThreadJob& operator=(const ThreadJob&) = default;
    ~ThreadJob() = default;
};

} // namespace Utils
} // namespace Vreo
