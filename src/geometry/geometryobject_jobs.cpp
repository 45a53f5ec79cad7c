// GeometryObject: the jobs that may run on the progress worker thread. The
// class's key function (DoThreadJob) is here, so its vtable is emitted here.
#include "geometry/geometryobject.h"

#include "utils/progress.h"

namespace Vreo {
namespace Geometry {

void GeometryObject::DoThreadJob()
{
    switch (m_jobKind) {
    case kJobSaveAsStl:
        m_stlResult = ExportToSTL(m_progress);
        break;
    default:
        // The split job comes with the face-subset objects.
        break;
    }
}

void GeometryObject::SetProgress(Utils::Progress* progress, const std::wstring& jobCaption)
{
    m_progress = progress;
    caption = jobCaption;
}

bool GeometryObject::SaveAsSTL(const std::wstring& path)
{
    stlFileName = path;
    m_jobKind = kJobSaveAsStl;
    m_stlResult = false;
    if (m_progress != nullptr)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    return m_stlResult;
}

} // namespace Geometry
} // namespace Vreo
