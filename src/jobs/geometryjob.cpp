/*
 * Starts a job's work, through the progress object or directly, once the values the work may read
 * are stored.
 */
#include "jobs/geometryjob.h"

#include "utils/progress.h"

namespace Vreo {
namespace Geometry {

GeometryJob::GeometryJob(Geometry* jobOwner) : owner(jobOwner) {}

void GeometryJob::Run(Utils::Progress* jobProgress, const std::wstring& jobCaption)
{
    progress = jobProgress;
    if (&jobCaption != &caption) {
        caption = jobCaption;
    }
    // Both ways end in DoThreadJob, the subclass's own work.
    if (progress != nullptr) {
        progress->RunJob(this);
    } else {
        DoThreadJob();
    }
}

} // namespace Geometry
} // namespace Vreo
