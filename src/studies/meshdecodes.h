#pragma once

#include "utils/parallelparts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Studies {

// The meshes of object chunks inflated on the program's workers while the study file
// is read on; the reader takes them in chunk order (Study::FinishMeshDecodes). The
// latest mesh waits for the next object chunk, which puts it on the pool (Start), or for
// the reader's own wait, which inflates it on the reader's thread (Finish): the reader
// would only wait for it there. Going out of scope waits for every mesh started (a mesh still
// waiting is not inflated).
struct MeshDecodes
{
    struct Job
    {
        Geometry::GeometryObject* object = nullptr;
        bool tooth = false; // its mesh structure is rebuilt once the mesh is in
        bool ok = false;
        std::string error;
        Utils::TaskGroup task;
    };

    std::vector<std::unique_ptr<Job>> jobs;

    MeshDecodes() = default;
    MeshDecodes(const MeshDecodes&) = delete;
    MeshDecodes& operator=(const MeshDecodes&) = delete;
    ~MeshDecodes() { Wait(); }

    // The job's work, to be run later (on the pool by Start, or here by Finish); the mesh
    // that waited before goes onto the pool first.
    void Add(std::unique_ptr<Job> job, std::function<void()> work)
    {
        Start();
        jobs.push_back(std::move(job));
        m_waiting = std::move(work);
    }

    // The waiting mesh onto the program's worker pool (its wait runs it when no worker has).
    void Start()
    {
        if (!m_waiting) {
            return;
        }
        std::function<void()> work = std::move(m_waiting);
        m_waiting = nullptr;
        jobs.back()->task.Run(std::move(work));
    }

    // The waiting mesh on this thread, then every mesh started waited for.
    void Finish()
    {
        if (m_waiting) {
            std::function<void()> work = std::move(m_waiting);
            m_waiting = nullptr;
            work();
        }
        Wait();
    }

    void Wait()
    {
        for (const std::unique_ptr<Job>& job : jobs)
            job->task.Wait();
    }

private:
    std::function<void()> m_waiting; // the work of jobs.back() while it is not started
};

} // namespace Studies
} // namespace Vreo
