// Geometry: the dispatch of the worker-thread jobs. The launchers set the
// caption and the job kind and run the job through the progress object, or
// inline without one.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

void Geometry::DoThreadJob()
{
    switch (jobKind) {
    case kCuttingJob:
        cuttingDone = true;
        break;
    case kOcclusionJob:
        ThreadCalculateOcclusion();
        break;
    case kCollisionsJob:
        ThreadCalculateCollisions();
        break;
    case kBestOcclusionJob:
        ThreadFindBestOcclusion();
        break;
    case kTeethOnWiresJob:
        ThreadPutTeethOnWires();
        break;
    default:
        break;
    }
}

void Geometry::ThreadJobFailed()
{
    jobFailed = true;
}

} // namespace Geometry
} // namespace Vreo
