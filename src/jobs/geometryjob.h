#pragma once

#include "utils/threadjob.h"

#include <string>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;

// The base of every long computation on a model document. With a progress
// object the work runs through it (on the main window's worker behind the
// progress window); without one at once on the calling thread. Parameters,
// results and undo belong to the subclass and its launcher. A job is a local
// object of its launcher, run once and destroyed through its own class.
class GeometryJob : public Utils::ThreadJob
{
public:
    // Stores the progress object (not owned, may be null) and the caption
    // (unless it is the job's own), then runs DoThreadJob through the
    // progress object or inline. Returns when the work has ended.
    void Run(Utils::Progress* progress, const std::wstring& jobCaption);
    // False once the work reported a failure (or ended by an exception on
    // the worker); meaningful after Run.
    bool Succeeded() const { return succeeded; }
    void ThreadJobFailed() override { succeeded = false; }

    Geometry* GetOwner() const { return owner; }
    Utils::Progress* GetProgress() const { return progress; }

protected:
    explicit GeometryJob(Geometry* owner);
    ~GeometryJob() = default;
    GeometryJob(const GeometryJob&) = delete;
    GeometryJob& operator=(const GeometryJob&) = delete;

    Geometry* owner;                       // not owned
    Utils::Progress* progress = nullptr;   // of the last Run, not owned
    bool succeeded = true;                 // cleared by the work on failure
};

} // namespace Geometry
} // namespace Vreo
