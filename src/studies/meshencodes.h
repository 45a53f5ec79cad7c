#pragma once

#include "studies/meshblock.h"
#include "utils/parallelparts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Studies {

// Packs and compresses the object's mesh straight from its arrays.
MeshBlockEncoder::Result EncodeObjectMesh(const Geometry::GeometryObject& object, MeshBlockEncoder& encoder);

// The large meshes of a run of object chunks, packed and compressed on the program's
// workers ahead of the writer: at most a few at once, each started when the writer has
// taken an earlier one, so that only those few compressed meshes are held. The writer
// takes them in the order of the objects given. Going out of scope waits for every mesh started.
class MeshEncodes
{
public:
    // The objects in the order their chunks are written; those of at least
    // ThreadedFaces() faces are compressed on workers.
    explicit MeshEncodes(const std::vector<const Geometry::GeometryObject*>& objects);
    MeshEncodes(const MeshEncodes&) = delete;
    MeshEncodes& operator=(const MeshEncodes&) = delete;
    ~MeshEncodes();

    // The encoder holding the next mesh compressed on a worker when it is the object's
    // (waited for, result its outcome), else nullptr: the caller encodes the mesh itself.
    const MeshBlockEncoder* Take(const Geometry::GeometryObject& object, MeshBlockEncoder::Result& result);
    // The taken mesh is written: its buffers are freed and the next mesh is started.
    void Release();

    // Meshes of at least this many faces go to workers; a test sets UINT32_MAX to save
    // every mesh on the writer's thread, 0 for the default.
    static uint32_t ThreadedFaces();
    static void SetThreadedFaces(uint32_t faces);
    // Meshes compressed or being compressed at once.
    static size_t MeshesAhead();

private:
    struct Job
    {
        const Geometry::GeometryObject* object = nullptr;
        MeshBlockEncoder encoder;
        MeshBlockEncoder::Result result = MeshBlockEncoder::Result::Ok;
        Utils::TaskGroup task;
    };

    void StartAhead();

    std::vector<std::unique_ptr<Job>> m_jobs;
    size_t m_started = 0;
    size_t m_taken = 0; // jobs before this one are written and freed
    bool m_holding = false; // the job at m_taken is taken and not yet released
};

} // namespace Studies
} // namespace Vreo
