#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Studies {

// The meshes of object chunks inflated on threads of their own while the study file
// is read on; the reader takes them in chunk order (Study::FinishMeshDecodes). The
// latest mesh waits for the next object chunk, which puts it on a thread (Start), or for
// the reader's own wait, which inflates it on the reader's thread (Finish): the reader
// would only wait for it there. Going out of scope waits for every thread (a mesh still
// waiting is not inflated).
struct MeshDecodes
{
    struct Job
    {
        Geometry::GeometryObject* object = nullptr;
        bool tooth = false; // its mesh structure is rebuilt once the mesh is in
        bool ok = false;
        std::string error;
        std::thread thread;
    };

    std::vector<std::unique_ptr<Job>> jobs;

    MeshDecodes() = default;
    MeshDecodes(const MeshDecodes&) = delete;
    MeshDecodes& operator=(const MeshDecodes&) = delete;
    ~MeshDecodes() { Wait(); }

    // The job's work, to be run later (on a thread by Start, or here by Finish); the mesh
    // that waited before goes onto a thread first.
    void Add(std::unique_ptr<Job> job, std::function<void()> work)
    {
        Start();
        jobs.push_back(std::move(job));
        m_waiting = std::move(work);
    }

    // The waiting mesh onto a thread of its own (here and now when no thread can be had).
    void Start()
    {
        if (!m_waiting) {
            return;
        }
        std::function<void()> work = std::move(m_waiting);
        m_waiting = nullptr;
        try {
            jobs.back()->thread = std::thread(work);
        } catch (const std::system_error&) {
            work();
        }
    }

    // The waiting mesh on this thread, then every thread waited for.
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
            if (job->thread.joinable())
                job->thread.join();
    }

private:
    std::function<void()> m_waiting; // the work of jobs.back() while it has no thread
};

} // namespace Studies
} // namespace Vreo
