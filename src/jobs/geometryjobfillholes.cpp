/*
 * Runs the hole filling kernel on one object and turns its output into a new object, which the job
 * keeps until TakeResult hands it over. Source and face marks must be set before the run. The
 * marks are static and so shared by all jobs of this class.
 */
#include "jobs/geometryjobfillholes.h"

#include "geometry/objects/geometryobject.h"
#include "jobs/meshresult.h"
#include "meshkernels/meshholefilling.h"
#include "utils/progress.h"

#include <memory>

namespace Vreo {
namespace Geometry {

int GeometryJobFillHoles::faceMarks[3] = {-1, -1, -1};

GeometryJobFillHoles::GeometryJobFillHoles(Geometry* jobOwner) : GeometryJob(jobOwner) {}

GeometryJobFillHoles::~GeometryJobFillHoles()
{
    delete m_result;
}

GeometryObject* GeometryJobFillHoles::TakeResult()
{
    GeometryObject* result = m_result;
    m_result = nullptr;
    return result;
}

void GeometryJobFillHoles::DoThreadJob()
{
    // A second run drops a result that was not taken.
    delete m_result;
    m_result = nullptr;
    if (owner == nullptr || m_source == nullptr) {
        Utils::ProgressValueGuard guard(progress, 1);
        return;
    }
    MeshKernels::MeshHoleFilling kernel;
    const GeometryObject& source = *m_source;
    if (source.vertices != nullptr && source.faces != nullptr) {
        kernel.SetSource(source.vertices.get(), source.vertexCount, source.faces.get(), source.faceCount);
    }
    kernel.SetFaceMarks(faceMarks[0], faceMarks[1], faceMarks[2]);
    kernel.Run(progress);
    // No return here: a kernel that did not succeed may still hold a mesh, which is then built and
    // delivered with the job marked as failed.
    if (!kernel.Succeeded()) {
        succeeded = false;
    }
    if (!kernel.HasResult()) {
        return;
    }
    GeometryObjectState state;
    state.movementMatrix = InverseGlobalMatrix(*owner);
    std::unique_ptr<GeometryObject> result =
        BuildResultObject(*owner, kernel.ResultVertices(), kernel.ResultFaces(), state);
    if (!result) {
        succeeded = false;
        return;
    }
    m_result = result.release();
}

} // namespace Geometry
} // namespace Vreo
