#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Studies {

// The meshes of object chunks inflated on threads of their own while the study file
// is read on; the reader takes them in chunk order (Study::FinishMeshDecodes). Going
// out of scope waits for every thread.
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

    void Wait()
    {
        for (const std::unique_ptr<Job>& job : jobs)
            if (job->thread.joinable())
                job->thread.join();
    }
};

} // namespace Studies
} // namespace Vreo
