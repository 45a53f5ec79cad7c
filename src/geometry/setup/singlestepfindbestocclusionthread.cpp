/*
 * Runs one occlusion trial on its own thread: SetParameters stores the model and the trial, which
 * must outlive the run, and starting the thread makes run() pass the trial to the model.
 */
#include "geometry/setup/singlestepfindbestocclusionthread.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

SingleStepFindBestOcclusionThread::SingleStepFindBestOcclusionThread() = default;

SingleStepFindBestOcclusionThread::~SingleStepFindBestOcclusionThread() = default;

void SingleStepFindBestOcclusionThread::SetParameters(Geometry* model, OcclusionTrial* record)
{
    geometry = model;
    trial = record;
}

void SingleStepFindBestOcclusionThread::run()
{
    if (geometry != nullptr && trial != nullptr)
        geometry->SingleStepFindBestOcclusion(trial);
}

} // namespace Geometry
} // namespace Vreo
