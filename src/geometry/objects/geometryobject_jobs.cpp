// GeometryObject: the jobs that may run on the progress worker thread. The
// class's key function (DoThreadJob) is here, so its vtable is emitted here.
#include "geometry/objects/geometryobject.h"

#include "utils/progress.h"

// ---- Split into the connected part and the rest (split block) ----
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "meshkernels/meshsplit.h"
#include "utils/log.h"
#include "utils/objectcolor.h"

#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

void GeometryObject::DoThreadJob()
{
    switch (m_jobKind) {
    case kJobSaveAsStl:
        m_stlResult = ExportToSTL(m_progress);
        break;
    // ---- Split into the connected part and the rest (split block) ----
    case kJobSplit:
        m_splitResult = SplitIntoParts();
        break;
    default:
        break;
    }
}

void GeometryObject::ThreadJobFailed()
{
    m_stlResult = false;
    m_splitResult = false;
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

// ---- Split into the connected part and the rest (split block) ----

namespace {

// Progress of a split: lists, walk, the two objects, the end.
constexpr int kSplitSteps = 5;

void StepProgress(Utils::Progress* progress)
{
    if (progress != nullptr)
        progress->Step();
}

} // namespace

bool GeometryObject::Split(int32_t startFace, std::vector<GeometryObject*>& objects,
                           std::vector<GeometryGroup*>& groups)
{
    m_splitStartFace = startFace;
    m_splitObjects = &objects;
    m_splitGroups = &groups;
    m_splitResult = false;
    m_jobKind = kJobSplit;
    if (m_progress != nullptr)
        m_progress->RunJob(this);
    else
        DoThreadJob();
    // The outputs are the caller's; they are not kept beyond the job.
    m_splitObjects = nullptr;
    m_splitGroups = nullptr;
    return m_splitResult;
}

bool GeometryObject::SplitIntoParts()
{
    if (m_progress != nullptr) {
        m_progress->Init(0, kSplitSteps);
        m_progress->SetValue(0);
    }
    Utils::ProgressValueGuard done(m_progress, kSplitSteps);
    if (m_splitObjects == nullptr || m_splitGroups == nullptr)
        return false;
    const uint32_t nf = faces ? faceCount : 0;
    const uint32_t nv = vertices ? vertexCount : 0;
    if (m_splitStartFace < 0 || static_cast<uint32_t>(m_splitStartFace) >= nf) {
        Log("GeometryObject::SplitIntoParts start face %d of %u faces", m_splitStartFace, nf);
        return false;
    }

    MeshKernels::VertexFaceIndex index;
    if (!index.Build(faces.get(), nf, nv)) {
        Log("GeometryObject::SplitIntoParts memory error [%u]", nf);
        return false;
    }
    StepProgress(m_progress);

    std::vector<bool> marks;
    if (MeshKernels::MarkConnectedFaces(index, faces.get(), nf, static_cast<uint32_t>(m_splitStartFace), marks)
        != MeshKernels::MarkResult::kMarked) {
        Log("GeometryObject::SplitIntoParts memory error (1) [%u]", nf);
        return false;
    }
    index = MeshKernels::VertexFaceIndex();
    StepProgress(m_progress);

    bool rest = false;
    for (uint32_t f = 0; f < nf && !rest; ++f)
        rest = !marks[f];
    if (!rest) {
        // One connected piece: nothing to split off.
        StepProgress(m_progress);
        return false;
    }

    // Both objects are made before either output changes, so that a failure
    // leaves the caller's vectors as they were.
    std::unique_ptr<GeometryObject> connected(CreateFromFaceSet(marks, true));
    if (connected == nullptr)
        return false;
    StepProgress(m_progress);
    std::unique_ptr<GeometryObject> others(CreateFromFaceSet(marks, false));
    if (others == nullptr)
        return false;
    others->m_state.visible = false;
    if (IsInGroup() && m_owner != nullptr) {
        const size_t first = m_splitGroups->size();
        m_owner->DuplicateGroupChain(*m_splitGroups, GetGroupId());
        // The copies come innermost first: the rest joins the copy of its own group.
        if (m_splitGroups->size() > first)
            others->m_state.groupId = (*m_splitGroups)[first]->GetId();
    }
    std::wstring colorName;
    others->m_state.color.FromRGB(Utils::GetNextObjectColor(colorName));
    others->m_state.name = colorName;
    m_splitObjects->push_back(connected.release());
    m_splitObjects->push_back(others.release());
    StepProgress(m_progress);
    StepProgress(m_progress);
    return true;
}

} // namespace Geometry
} // namespace Vreo
