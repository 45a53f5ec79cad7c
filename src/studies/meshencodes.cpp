#include "studies/meshencodes.h"

#include "geometry/objects/geometryobject.h"
#include "utils/parallelparts.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace Vreo {
namespace Studies {

namespace {

std::atomic<uint32_t> g_threadedFaces{0};

void Encode(const Geometry::GeometryObject& object, MeshBlockEncoder& encoder, MeshBlockEncoder::Result& result)
{
    try {
        result = EncodeObjectMesh(object, encoder);
    } catch (const std::bad_alloc&) {
        encoder.Release();
        result = MeshBlockEncoder::Result::CompressMemoryError;
    }
}

} // namespace

MeshBlockEncoder::Result EncodeObjectMesh(const Geometry::GeometryObject& object, MeshBlockEncoder& encoder)
{
    const Geometry::MeshFace* faces = object.faces.get();
    const Geometry::MeshVertex* vertices = object.vertices.get();
    const auto faceAt = [faces](uint32_t i) {
        const Geometry::MeshFace& face = faces[i];
        MeshBlockFace stored;
        stored.vertices[0] = face.vertices[0];
        stored.vertices[1] = face.vertices[1];
        stored.vertices[2] = face.vertices[2];
        stored.flags = face.flags;
        stored.attribute = face.region;
        return stored;
    };
    const auto vertexAt = [vertices](uint32_t i) -> const Math::Point& { return vertices[i].position; };
    return encoder.EncodeFrom(faceAt, faces != nullptr ? object.faceCount : 0, vertexAt,
                              vertices != nullptr ? object.vertexCount : 0, MeshFaceLayout::Face14);
}

MeshEncodes::MeshEncodes(const std::vector<const Geometry::GeometryObject*>& objects)
{
    const uint32_t threaded = ThreadedFaces();
    for (const Geometry::GeometryObject* object : objects) {
        if (object != nullptr && object->faces != nullptr && object->faceCount >= threaded) {
            m_jobs.push_back(std::make_unique<Job>());
            m_jobs.back()->object = object;
        }
    }
    StartAhead();
}

MeshEncodes::~MeshEncodes()
{
    for (const std::unique_ptr<Job>& job : m_jobs) {
        job->task.Wait();
    }
}

const MeshBlockEncoder* MeshEncodes::Take(const Geometry::GeometryObject& object, MeshBlockEncoder::Result& result)
{
    if (m_holding || m_taken >= m_started || m_jobs[m_taken]->object != &object) {
        return nullptr;
    }
    Job& job = *m_jobs[m_taken];
    job.task.Wait();
    m_holding = true;
    result = job.result;
    return &job.encoder;
}

void MeshEncodes::Release()
{
    if (!m_holding) {
        return;
    }
    m_jobs[m_taken]->encoder.Release();
    m_holding = false;
    ++m_taken;
    StartAhead();
}

void MeshEncodes::StartAhead()
{
    while (m_started < m_jobs.size() && m_started - m_taken < MeshesAhead()) {
        Job* job = m_jobs[m_started++].get();
        // Taken by a worker, or by the wait when none has.
        job->task.Run([job]() { Encode(*job->object, job->encoder, job->result); });
    }
}

uint32_t MeshEncodes::ThreadedFaces()
{
    const uint32_t faces = g_threadedFaces.load();
    return faces != 0 ? faces : kThreadedMeshFaces;
}

void MeshEncodes::SetThreadedFaces(uint32_t faces)
{
    g_threadedFaces.store(faces);
}

size_t MeshEncodes::MeshesAhead()
{
    static const size_t ahead = std::min<size_t>(4, std::max<size_t>(2, Utils::UsableCores()));
    return ahead;
}

} // namespace Studies
} // namespace Vreo
