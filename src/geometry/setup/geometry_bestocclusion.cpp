// Geometry: the best-occlusion search (job kind 2) and the scoring of one
// trial on a worker thread.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/setup/singlestepfindbestocclusionthread.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshkernels/occlusion.h"
#include "scene/meshvertex.h"
#include "utils/log.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryObject;

// Inclusive upper end of the codes that take part in a search. The code 0x20000 itself is placed
// with the others but counts as neither upper nor lower, so it is not measured.
constexpr uint32_t kLastJawCode = 0x20000;

bool CodeIn(int32_t code, uint32_t low, uint32_t high)
{
    // As an unsigned number a negative code becomes very large, so it falls outside the ranges
    // used here.
    const auto c = static_cast<uint32_t>(code);
    return c >= low && c <= high;
}

// Whether the object is moved by a trial of the target.
bool IsMoved(const Geometry& document, GeometryObject* object, int32_t targetId, bool targetIsGroup)
{
    // A single object is matched by its type code alone. A group matches through the root group of
    // each jaw part, so the id of a group nested in another one moves nothing.
    if (!targetIsGroup)
        return object->GetTypeCode() == targetId;
    return object->IsJawPart() && document.GetRootGroupId(object) == targetId;
}

// The clamped sum of a trial's lists.
float Score(const OcclusionTrial& trial)
{
    // Lower is better. Far vertices are capped at 1.2, so they cannot outweigh the near ones, and
    // a distance below -0.1 costs 4.8, four times the cap. Distances 0.5, 3.0, -0.05 and -0.3 add
    // 0.5 + 1.2 - 0.05 + 4.8 = 6.45.
    double sum = 0.0;
    for (const std::vector<VertexDistance>& list : trial.vertexLists) {
        for (const VertexDistance& entry : list) {
            if (entry.distance >= 1.2f)
                sum += 1.2;
            else if (entry.distance < -0.1f)
                sum += 4.8;
            else
                sum += entry.distance;
        }
    }
    return static_cast<float>(sum);
}

// The k-th of n values s apart, symmetric about 0.
float GridValue(int k, int n, float s)
{
    // With n = 4 and s = 1 the values are -1.5, -0.5, 0.5 and 1.5; with n = 3 they are -1, 0 and
    // 1. An even count therefore never hits 0, and n = 1 gives just 0.
    return k * s - s * (n - 1) * 0.5f;
}

MeshKernels::TrialMesh TrialMeshOf(const GeometryObject* object, const Math::Matrix& matrix,
                                   std::vector<VertexDistance>* list)
{
    // Only pointers are handed on, so the object and the list must outlive the result. A missing
    // array gets the count 0, and a list shorter than the vertex count is passed as null instead
    // of being written past its end.
    return MeshKernels::TrialMesh{object->vertices.get(), object->vertices ? object->vertexCount : 0u,
                                  object->faces.get(), object->faces ? object->faceCount : 0u, matrix,
                                  list != nullptr && list->size() >= object->vertexCount ? list->data() : nullptr};
}

// The prepared side of a fixed object; the kernel checks that it fits.
const MeshKernels::TrialFixedSide* FixedSideOf(const std::vector<OcclusionTrialObject>& parts,
                                               const GeometryObject* object)
{
    // Null for a moved part, for a part not facing a moved jaw, and for everything when no search
    // has filled the list.
    for (const OcclusionTrialObject& part : parts) {
        if (part.object == object)
            return part.fixedSide.get();
    }
    return nullptr;
}

// One grid point of the search and the candidate it makes.
struct Candidate
{
    Math::Point translation;
    Math::Point rotation;
};

void FillTrial(OcclusionTrial& trial, const Candidate& candidate, const Math::Point& centre)
{
    // The rotation stands between the shift to the centre and the shift back, so the centre itself
    // moves only by the translation. The order Z, Y, X is part of the result: the stored angles
    // describe this transform only in that order.
    Math::Matrix m;
    m.Translate(candidate.translation.x, candidate.translation.y, candidate.translation.z);
    m.Translate(centre.x, centre.y, centre.z);
    m.RotateZ(candidate.rotation.z);
    m.RotateY(candidate.rotation.y);
    m.RotateX(candidate.rotation.x);
    m.Translate(-centre.x, -centre.y, -centre.z);
    trial.transform = m;
    trial.score = 0.0f;
    trial.rotation = candidate.rotation;
    trial.translation = candidate.translation;
}

// The best harvested trial. Of equal scores the lowest candidate index
// wins, so the result does not depend on the order the workers finish in.
struct Best
{
    bool found = false;
    int index = -1;
    float score = 0.0f;
    Math::Point rotation;
    Math::Point translation;
    Math::Matrix matrix;

    void Harvest(const OcclusionTrial& trial, int candidate)
    {
        // The index -1 marks a worker that has not been given a candidate yet; its trial holds
        // nothing to compare.
        if (!trial.done || candidate < 0)
            return;
        if (found && !(trial.score < score || (trial.score == score && candidate < index)))
            return;
        found = true;
        index = candidate;
        score = trial.score;
        rotation = trial.rotation;
        translation = trial.translation;
        matrix = trial.transform;
    }
};

// A jaw part as a trial places it: its base (indirect and global matrices)
// and its own transform, and its jaw.
OcclusionTrialObject TrialObjectOf(GeometryObject* object, const GeometryObjectIndirectMatrix& indirect,
                                   const Math::Matrix& global)
{
    // The object's own transform is kept apart from the base because a trial puts its transform
    // between the two.
    OcclusionTrialObject entry;
    entry.object = object;
    entry.base = indirect.GetMatrixForObject(object);
    entry.base.Multiply(global);
    entry.transform = object->GetTransform();
    // The two ranges leave gaps, such as 0xFF01 to 0xFFFF; a code there is on neither side.
    entry.upper = CodeIn(object->GetTypeCode(), 0, 0xFF00);
    entry.lower = CodeIn(object->GetTypeCode(), 0x10000, 0x1FF00);
    return entry;
}

} // namespace

void Geometry::FindBestOcclusion(const BestOcclusionParameters& search)
{
    // The job takes no arguments and reads the grid from this member, so it must be stored before
    // the job runs.
    bestOcclusionParameters = search;
    RunJob(kBestOcclusionJob, "Finding the best occlusion...");
    UpdateOcclusion();
    Modified();
    Repaint();
    ComponentsChanged();
}

void Geometry::ThreadFindBestOcclusion()
{
    const BestOcclusionParameters& p = bestOcclusionParameters;
    // An axis is searched only when its own switch and the switch of its kind are both on. The
    // order, three translations and then three rotations, is the one used by counts, steps and the
    // grid values below.
    const bool axes[6] = {p.translate && p.translateX, p.translate && p.translateY, p.translate && p.translateZ,
                          p.rotate && p.rotateX,       p.rotate && p.rotateY,       p.rotate && p.rotateZ};
    int counts[6];
    float steps[6];
    int total = 1;
    bool any = false;
    for (int axis = 0; axis < 6; ++axis) {
        const bool translation = axis < 3;
        // A disabled axis counts as one position, and a step count of 0 or less is raised to 1,
        // which keeps the divisions below valid. With six axes of 4 positions the total is 4096
        // trials, so each added axis multiplies the run time.
        counts[axis] = axes[axis] ? std::max(1, translation ? p.translationSteps : p.rotationSteps) : 1;
        steps[axis] = translation ? p.translationStep : p.rotationStep;
        if (axes[axis]) {
            any = true;
            total *= counts[axis];
        }
    }
    // Without an axis the product would still be 1; 0 skips the grid, and only candidate 0 is
    // tried.
    if (!any)
        total = 0;
    Utils::Progress* progress = m_progress;
    // One more than the grid, for candidate 0, which is tried ahead of it.
    if (progress != nullptr)
        progress->Init(0, total + 1);
    Utils::ProgressValueGuard guard(progress, total + 1);

    QElapsedTimer timer;
    timer.start();
    // A positive bestOcclusionWorkers overrides the number of usable cores.
    const int workerCount = bestOcclusionWorkers > 0 ? bestOcclusionWorkers : static_cast<int>(Utils::UsableCores());

    Moveable* target = nullptr;
    if (p.targetIsGroup) {
        for (GeometryGroup* group : groups) {
            if (group != nullptr && group->GetId() == p.targetId) {
                target = group;
                break;
            }
        }
    } else {
        target = GetGeometryObjectOfType(p.targetId);
    }
    // Leaves before a worker exists, an object is moved or an undo step is made.
    if (target == nullptr) {
        Log("Geometry::ThreadFindBestOcclusion requested geometry object not found");
        return;
    }

    // The records: one list per moved jaw part, in object order.
    OcclusionTrial prototype;
    // The prototype is copied once per worker, so each worker writes into distance lists of its
    // own, allocated once and reused for all its candidates.
    prototype.objectId = p.targetId;
    prototype.isGroup = p.targetIsGroup;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !IsMoved(*this, object, p.targetId, p.targetIsGroup))
            continue;
        // For a single object the first match is enough; a group gets a list for each of its jaw
        // parts, found again through the type code.
        if (p.targetIsGroup || prototype.vertexLists.empty()) {
            prototype.listIndex[static_cast<uint32_t>(object->GetTypeCode())] = prototype.vertexLists.size();
            prototype.vertexLists.emplace_back(object->vertices ? object->vertexCount : 0u);
        }
    }
    std::vector<std::unique_ptr<OcclusionTrial>> trials;
    std::vector<std::unique_ptr<SingleStepFindBestOcclusionThread>> workers;
    std::vector<int> candidateOf(static_cast<size_t>(workerCount), -1);
    // However the search ends (an exception too), no worker runs on when the
    // thread objects and their trials go.
    struct WaitForWorkers
    {
        // Held by reference, so workers added below are waited for too. The guard is declared
        // after the trials and the workers and is therefore destroyed before them. Waiting for a
        // thread that was never started returns at once.
        std::vector<std::unique_ptr<SingleStepFindBestOcclusionThread>>& workers;
        ~WaitForWorkers()
        {
            for (const auto& worker : workers)
                worker->wait();
        }
    } waitForWorkers{workers};
    for (int w = 0; w < workerCount; ++w) {
        trials.push_back(std::make_unique<OcclusionTrial>(prototype));
        workers.push_back(std::make_unique<SingleStepFindBestOcclusionThread>());
    }

    // World positions of every jaw part into its colours, and every box tree
    // built, before any worker reads them.
    PlaceOcclusionTrialObjects(p.targetId, p.targetIsGroup);

    // The rotation centre: the selected item's, else the target's own.
    const Moveable* centreItem = GetSelectedItem();
    if (centreItem == nullptr)
        centreItem = target;
    const MoveableState& centreState = centreItem->GetMoveableState();
    // A centre index other than 1 falls back to the first centre.
    const Math::Point centre = centreState.rotationCentres[centreState.centreIndex == 1 ? 1 : 0];

    Best best;
    // Worker w must be idle when this is called, with its last result harvested: the trial it
    // wrote to is overwritten here.
    const auto start = [&](size_t w, const Candidate& candidate, int index) {
        FillTrial(*trials[w], candidate, centre);
        candidateOf[w] = index;
        workers[w]->SetParameters(this, trials[w].get());
        workers[w]->start(QThread::InheritPriority);
    };
    // Candidate 0 has no grid offset. An even grid does not contain this placement, and as the
    // lowest index it wins a tie, so a grid point must score strictly better to replace it.
    start(0, Candidate{}, 0);

    int started = 0;
    if (total > 0) {
        int k[6] = {0, 0, 0, 0, 0, 0};
        for (int n = 0; n < total; ++n) {
            // n is read as a number with one digit per axis, the last axis running fastest. With
            // counts 4, 1, 1, 1, 1, 3 and n = 7 the digits are 2, 0, 0, 0, 0, 1; with steps of 1
            // and 2 that is X = 0.5 and a Z rotation of 0.
            int rest = n;
            for (int axis = 5; axis >= 0; --axis) {
                k[axis] = rest % counts[axis];
                rest /= counts[axis];
            }
            Candidate candidate;
            float values[6];
            for (int axis = 0; axis < 6; ++axis)
                values[axis] = axes[axis] ? GridValue(k[axis], counts[axis], steps[axis]) : 0.0f;
            candidate.translation = Math::Point(values[0], values[1], values[2]);
            candidate.rotation = Math::Point(values[3], values[4], values[5]);

            // The size of the list stands for no free worker. Each wait gives a busy worker up to
            // 1 ms before the next one is asked, so the loop does not spin; a worker not started
            // yet counts as free at once.
            size_t free = workers.size();
            while (free == workers.size()) {
                for (size_t w = 0; w < workers.size(); ++w) {
                    if (workers[w]->wait(1)) {
                        free = w;
                        break;
                    }
                }
            }
            // Must come before the start, which reuses the same trial and would lose the result.
            best.Harvest(*trials[free], candidateOf[free]);
            start(free, candidate, n + 1);
            // Counts the grid points handed out before this one, not the finished ones.
            if (progress != nullptr)
                progress->SetValue(started);
            ++started;
        }
    }
    // The last candidates are still running when the grid is used up, and in a short grid some
    // workers never ran; those are skipped by their index -1.
    for (size_t w = 0; w < workers.size(); ++w) {
        workers[w]->wait();
        best.Harvest(*trials[w], candidateOf[w]);
    }
    // The workers point at their trials, so they go first. Emptying the objects makes a later
    // single trial build its matrices afresh instead of using those of this search.
    workers.clear();
    occlusionTrialObjects.clear();

    Log("The best occlusion found in  %d ms", static_cast<int>(timer.elapsed()));
    Log("The best sum: %.2f translate (%.2f, %.2f, %.2f) rotate (%.2f, %.2f, %.2f)",
        static_cast<double>(best.score), static_cast<double>(best.translation.x),
        static_cast<double>(best.translation.y), static_cast<double>(best.translation.z),
        static_cast<double>(best.rotation.x), static_cast<double>(best.rotation.y),
        static_cast<double>(best.rotation.z));

    // One undo step: the occlusion recomputed at both ends, the parameter
    // record and each moved object's state. The best transform acts on the
    // movement matrix, so the object's scale is not applied twice.
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kRecomputeOcclusion, this, nullptr));
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    for (GeometryObject* object : objects) {
        if (object == nullptr || !IsMoved(*this, object, p.targetId, p.targetIsGroup))
            continue;
        // The state is recorded before the matrix changes, so undo finds the old placement.
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kState, this, object,
                                                  &object->GetState()));
        // The best transform goes in front of the object's matrix, on the same side as in a trial,
        // where it stands between the base and the object's transform.
        Math::Matrix moved = best.matrix;
        moved.Multiply(object->GetMatrix());
        object->SetMatrix(moved);
    }
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kRecomputeOcclusion, this, nullptr));
    History::HistoryManager::Instance().AddSet(set);

    // Set after the parameters were recorded above, so undo also returns to the display as it was
    // before the search.
    parameters.occlusionDisplay = true;
    parameters.occlusionMode = 1;
}

void Geometry::PlaceOcclusionTrialObjects(int32_t targetId, bool targetIsGroup)
{
    // Runs on the job's thread before the first worker starts, because it writes to the vertices
    // and box trees that the workers then share. It goes over the parts twice: the first pass
    // places them and notes which jaws move, which the second needs to choose the fixed sides.
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    occlusionTrialObjects.clear();
    bool movedUpper = false;
    bool movedLower = false;
    std::vector<bool> moved;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !CodeIn(object->GetTypeCode(), 0, kLastJawCode))
            continue;
        // The flag is set from what the tree really holds, so a tree without cells is not taken
        // for a built one.
        object->SetBoundBoxCellsBuilt(!object->GetBoundBoxTree().cells.empty());
        object->CalculateBoundBox();
        const OcclusionTrialObject entry = TrialObjectOf(object, indirect, parameters.globalMatrix);
        occlusionTrialObjects.push_back(entry);
        // Runs parallel to occlusionTrialObjects: both grow only here, after the same skip, so
        // index i means the same part in both.
        moved.push_back(IsMoved(*this, object, targetId, targetIsGroup));
        movedUpper = movedUpper || (moved.back() && entry.upper);
        movedLower = movedLower || (moved.back() && entry.lower);
        Math::Matrix world = entry.base;
        world.Multiply(entry.transform);
        MeshVertex* vertices = object->vertices.get();
        for (uint32_t v = 0; vertices != nullptr && v < object->vertexCount; ++v) {
            const Math::Point position = vertices[v].position.Transform(world);
            // Red, green and blue carry the world position and alpha the starting distance 10.
            // That lies above the cap of 1.2 in the score, as do the fresh entries of a trial's
            // lists. No trial transform is included, so the positions hold for fixed parts only.
            vertices[v].color = Math::Color(position.x, position.y, position.z, 10.0f);
        }
    }
    // The fixed sides, with the matrix a trial places them by.
    for (size_t i = 0; i < occlusionTrialObjects.size(); ++i) {
        OcclusionTrialObject& entry = occlusionTrialObjects[i];
        // Only a resting part opposite a moved jaw is measured against. If just lower parts move,
        // the resting upper parts get a side and the resting lower ones get none.
        if (moved[i] || !((entry.upper && movedLower) || (entry.lower && movedUpper)))
            continue;
        Math::Matrix world = entry.base;
        world.Multiply(entry.transform);
        // Built once and shared as const by all workers, instead of being prepared again for each
        // candidate.
        entry.fixedSide = std::make_shared<const MeshKernels::TrialFixedSide>(
            TrialMeshOf(entry.object, world, nullptr), entry.object->GetBoundBoxTree(), entry.upper);
    }
}

// Places the parts, measures each pair of upper and lower part, then scores. What it writes goes
// to the trial and to locals, which is what lets several workers run it side by side, each with a
// trial of its own.
void Geometry::SingleStepFindBestOcclusion(OcclusionTrial* trial)
{
    if (trial == nullptr)
        return;
    // Called outside a search: the jaw parts' matrices as they are now (the
    // fixed sides' world positions are those the last search or occlusion
    // run left in their colours).
    std::vector<OcclusionTrialObject> local;
    if (occlusionTrialObjects.empty()) {
        const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
        for (GeometryObject* object : objects) {
            if (object == nullptr || !CodeIn(object->GetTypeCode(), 0, kLastJawCode))
                continue;
            local.push_back(TrialObjectOf(object, indirect, parameters.globalMatrix));
        }
    }
    // A reference either way, so the prepared parts are not copied for each trial.
    const std::vector<OcclusionTrialObject>& parts = occlusionTrialObjects.empty() ? local : occlusionTrialObjects;

    // Also serves as the test for movement: null means that the part rests. A part of the target
    // without a usable list is thus placed and measured as a resting one.
    const auto listOf = [&](const OcclusionTrialObject& part) -> std::vector<VertexDistance>* {
        if (!IsMoved(*this, part.object, trial->objectId, trial->isGroup))
            return nullptr;
        const auto found = trial->listIndex.find(static_cast<uint32_t>(part.object->GetTypeCode()));
        if (found == trial->listIndex.end() || found->second >= trial->vertexLists.size())
            return nullptr;
        return &trial->vertexLists[found->second];
    };
    const auto placed = [&](const OcclusionTrialObject& part, bool moved) {
        // The order is base, trial, own transform: the trial moves the part as already placed by
        // its own transform, in the space that the base maps to the world.
        Math::Matrix m = part.base;
        if (moved)
            m.Multiply(trial->transform);
        m.Multiply(part.transform);
        return m;
    };

    std::vector<Math::Matrix> matrices(parts.size());
    std::vector<std::vector<VertexDistance>*> lists(parts.size(), nullptr);
    for (size_t i = 0; i < parts.size(); ++i) {
        lists[i] = listOf(parts[i]);
        matrices[i] = placed(parts[i], lists[i] != nullptr);
        std::vector<VertexDistance>* list = lists[i];
        if (list == nullptr)
            continue;
        const GeometryObject* object = parts[i].object;
        const MeshVertex* vertices = object->vertices.get();
        // The list was sized when the trial was made, so the shorter of the two counts bounds the
        // loop.
        const uint32_t count = vertices != nullptr ? std::min<uint32_t>(object->vertexCount,
                                                                         static_cast<uint32_t>(list->size()))
                                                   : 0u;
        // Every entry is rewritten with its new position and the distance 10, since the list still
        // holds the values of the worker's previous candidate.
        for (uint32_t v = 0; v < count; ++v) {
            const Math::Point position = vertices[v].position.Transform(matrices[i]);
            (*list)[v] = VertexDistance{position.x, position.y, position.z, 10.0f};
        }
    }

    // Only upper against lower is measured, never two parts of one jaw. The lists are shared by
    // all pairs of a part, so the score can be taken only after both loops.
    for (size_t a = 0; a < parts.size(); ++a) {
        if (!parts[a].upper)
            continue;
        for (size_t b = 0; b < parts.size(); ++b) {
            if (!parts[b].lower)
                continue;
            const GeometryObject* upper = parts[a].object;
            const GeometryObject* lower = parts[b].object;
            // The call depends on which of the two moves, as only a moved part has a list to fill.
            // A pair at rest is skipped: it would be the same for every candidate.
            if (lists[a] != nullptr && lists[b] != nullptr)
                CalculateCandidateDistances(upper, upper->GetBoundBoxTree(), matrices[a], lower,
                                            lower->GetBoundBoxTree(), matrices[b], *lists[a], *lists[b]);
            else if (lists[a] != nullptr)
                CalculateCandidateDistancesOfUpper(upper, upper->GetBoundBoxTree(), matrices[a], lower,
                                                   lower->GetBoundBoxTree(), matrices[b], *lists[a]);
            else if (lists[b] != nullptr)
                CalculateCandidateDistancesOfLower(upper, upper->GetBoundBoxTree(), matrices[a], lower,
                                                   lower->GetBoundBoxTree(), matrices[b], *lists[b]);
        }
    }
    trial->score = Score(*trial);
    // Set last, because Harvest ignores a trial without it and must not see one that has no score.
    trial->done = true;
}

void Geometry::CalculateCandidateDistances(const GeometryObject* upper, const Math::Box& upperCell,
                                           const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                           const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                           std::vector<VertexDistance>& upperList,
                                           std::vector<VertexDistance>& lowerList)
{
    // Both sides move with the trial, so no fixed side can be prepared and both lists are filled.
    MeshKernels::TrialDistances(TrialMeshOf(upper, upperMatrix, &upperList), upperCell,
                                TrialMeshOf(lower, lowerMatrix, &lowerList), lowerCell);
}

void Geometry::CalculateCandidateDistancesOfUpper(const GeometryObject* upper, const Math::Box& upperCell,
                                                  const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                                  const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                                  std::vector<VertexDistance>& upperList)
{
    // The lower part rests: it has no list, and its prepared side is looked up. Outside a search
    // that lookup gives null.
    MeshKernels::TrialDistances(TrialMeshOf(upper, upperMatrix, &upperList), upperCell,
                                TrialMeshOf(lower, lowerMatrix, nullptr), lowerCell,
                                FixedSideOf(occlusionTrialObjects, lower));
}

void Geometry::CalculateCandidateDistancesOfLower(const GeometryObject* upper, const Math::Box& upperCell,
                                                  const Math::Matrix& upperMatrix, const GeometryObject* lower,
                                                  const Math::Box& lowerCell, const Math::Matrix& lowerMatrix,
                                                  std::vector<VertexDistance>& lowerList)
{
    // The mirrored case: the upper part rests and brings the prepared side, and only the lower
    // list is filled.
    MeshKernels::TrialDistances(TrialMeshOf(upper, upperMatrix, nullptr), upperCell,
                                TrialMeshOf(lower, lowerMatrix, &lowerList), lowerCell,
                                FixedSideOf(occlusionTrialObjects, upper));
}

} // namespace Geometry
} // namespace Vreo
