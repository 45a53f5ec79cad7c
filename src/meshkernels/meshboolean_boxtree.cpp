// Mesh boolean: box trees of the operands and the parallel search for face pairs that may cross.
#include "meshkernels/meshboolean.h"

#include "utils/largeblock.h"

#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <new>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::BoxD;
using Math::PlaneD;
using Math::PointD;

// Parts on the program's worker pool; the two trees are built side by side.
FaceBoxTree::SideBySide MeshBoolean::TreeRunner() const
{
    // At most eight parts are used, however many threads there are. With fewer than two the caller
    // gets an empty function instead of a runner.
    const size_t threads = static_cast<size_t>(std::min(ThreadCount(), 8));
    if (threads < 2)
        return FaceBoxTree::SideBySide();
    // The runner outlives this call, so it holds threads by value. Its parts hold task and next by
    // reference, so they must all have ended before RunInPartsThrowing returns.
    return [threads](size_t count, const std::function<void(size_t)>& task) {
        std::atomic<size_t> next(0);
        Utils::RunInPartsThrowing(std::min(count, threads), [&task, &next, count](size_t) {
            // Each part draws the next free index from the shared counter, so a part with short
            // tasks simply takes more of them. No index is handed out twice.
            for (size_t i = next++; i < count; i = next++)
                task(i);
        });
    };
}

// Works in two passes over the same ranges: the first marks and counts the faces to keep, the
// second writes their boxes and indices at offsets summed from those counts. No part needs a lock,
// and the result does not depend on the number of parts.
void MeshBoolean::BuildBoxTree(BooleanOperand& operand)
{
    BoxD& box = operand.box;
    if (!operand.faceTree.Empty())
        return;
    // Stands after the early return, so a second call with a filled tree does not widen the box
    // again.
    box.Inflate(m_tolerance);
    box.cells.clear();
    box.vertices.clear();
    box.faces.clear();
    // Only faces that reach the other operand's extent can pair with its faces.
    const AxisBounds& reach = m_operandReach[&operand == &m_operandA ? 1 : 0];
    Utils::LargeVector<AxisBounds> boxes;
    Utils::LargeVector<int> items;
    // The faces are looked at in ranges side by side (on the program's pool: A's tree is
    // built on a task of the job's group) and kept in face order.
    const size_t count = static_cast<size_t>(operand.faceCount);
    const size_t parts = PartCount(count);
    // One byte per face, so that parts can mark neighbouring faces at once without touching each
    // other's element.
    Utils::LargeVector<uint8_t> kept;
    Utils::ReserveLarge(kept, count);
    kept.resize(count);
    std::vector<size_t> starts(parts + 1, 0);
    const auto inParts = [parts, count](auto&& part) {
        // The end of one range is the start of the next, so no face is missed or seen twice: 10
        // faces in 4 parts are split at 0, 2, 5, 7 and 10.
        const auto run = [&part, parts, count](size_t p) { part(p, count * p / parts, count * (p + 1) / parts); };
        if (parts > 1)
            Utils::RunInParts(parts, run);
        else
            run(0);
    };
    inParts([this, &operand, &reach, &kept, &starts](size_t p, size_t first, size_t end) {
        size_t n = 0;
        for (size_t i = first; i < end; ++i) {
            const BooleanFace& face = m_faces[static_cast<size_t>(operand.firstFace) + i];
            kept[i] = !face.removed &&
                      BooleanCrossingCandidatesJob::FaceBounds(m_vertices, face, m_tolerance).Meets(reach);
            n += kept[i];
        }
        // The count goes one slot further on, which leaves starts[0] at zero for the summing
        // below.
        starts[p + 1] = n;
    });
    // Turns counts into offsets: parts that keep 3, 0 and 2 faces give starts 0, 3, 3, 5, so the
    // last part writes at 3 and 4, and 5 is the total.
    for (size_t p = 0; p < parts; ++p)
        starts[p + 1] += starts[p];
    Utils::ReserveLarge(boxes, starts[parts]);
    Utils::ReserveLarge(items, starts[parts]);
    PopulateSideBySide({Utils::FreshStorage(boxes, starts[parts]), Utils::FreshStorage(items, starts[parts])});
    // Both arrays must have their full length before the second pass, which writes by index and
    // appends nothing.
    SideBySide({[&boxes, &starts, parts] { boxes.resize(starts[parts]); },
                [&items, &starts, parts] { items.resize(starts[parts]); }});
    // Relies on the same parts and count as the first pass; other ranges would not fit the offsets
    // in starts.
    inParts([this, &operand, &kept, &starts, &boxes, &items](size_t p, size_t first, size_t end) {
        size_t at = starts[p];
        for (size_t i = first; i < end; ++i) {
            if (kept[i] == 0)
                continue;
            const size_t f = static_cast<size_t>(operand.firstFace) + i;
            boxes[at] = BooleanCrossingCandidatesJob::FaceBounds(m_vertices, m_faces[f], m_tolerance);
            // The item is the index into m_faces, not the position within the operand, since the
            // search looks faces up by it directly.
            items[at] = static_cast<int>(f);
            ++at;
        }
    });
    operand.faceTree.Build(boxes, items, TreeRunner());
}

// Builds B on the calling thread and waits for A before returning or throwing. Running out of
// memory in either tree reaches the caller as std::bad_alloc.
void MeshBoolean::BuildBoxTrees()
{
    // The two trees read only the shared arrays, so A's is built on the pool beside B's.
    bool outOfMemory = false;
    const auto buildA = [this, &outOfMemory]() {
        try {
            BuildBoxTree(m_operandA);
        } catch (const std::bad_alloc&) {
            // Only noted here and thrown again by the caller's thread, which reads the flag after
            // the wait.
            outOfMemory = true;
        }
    };
    if (ThreadCount() > 1)
        Pool().Run(buildA);
    else
        buildA();
    try {
        BuildBoxTree(m_operandB);
    } catch (const std::bad_alloc&) {
        // The task for A writes to a local of this function, so it must end before the exception
        // leaves.
        WaitForPool();
        throw;
    }
    WaitForPool();
    if (outOfMemory)
        throw std::bad_alloc();
}

bool MeshBoolean::FindCrossingCandidates(int maxThreads)
{
    const int automatic = ThreadCount() > 1 ? 2 * static_cast<int>(Utils::UsableCores()) : 1;
    // An explicit argument wins over the set thread count, and that over the automatic value. The
    // number decides how finely the work is cut; the jobs themselves go to Pool().
    const int threads = maxThreads > 0 ? maxThreads : (m_threadCount > 0 ? m_threadCount : automatic);
    const BooleanOperand& a = m_operandA;
    const BooleanOperand& b = m_operandB;
    if (a.faceTree.Empty() || b.faceTree.Empty())
        return true;
    // The two trees are walked side by side from pairs of their nodes whose bounds
    // meet; every pair of faces whose boxes meet is tested once. Both trees hold every
    // face that can pair (those reaching the other operand's extent).
    const std::vector<std::pair<int, int>> starts =
        a.faceTree.NodePairs(b.faceTree, 32 * static_cast<size_t>(threads));
    const int* sharedTwins = m_sharedTwins.empty() ? nullptr : m_sharedTwins.data();
    // Several units per thread even out their work; each merges its pairs once.
    const size_t unit = std::max<size_t>(1, starts.size() / (4 * static_cast<size_t>(threads)));
    if (threads == 1) {
        BooleanCrossingCandidatesJob job(&m_vertices, &m_faces, starts.data(), static_cast<int>(starts.size()), &a.faceTree,
                                         &b.faceTree, &m_lock, m_tolerance, &m_candidates, sharedTwins);
        job.run();
        return true;
    }
    // With 16 threads and 512 node pairs the unit is 512 / 64 = 8, which makes 64 jobs. The last
    // job takes what is left over.
    for (size_t first = 0; first < starts.size(); first += unit) {
        const int count = static_cast<int>(std::min(unit, starts.size() - first));
        auto job = std::make_shared<BooleanCrossingCandidatesJob>(&m_vertices, &m_faces, starts.data() + first, count,
                                                                  &a.faceTree, &b.faceTree, &m_lock, m_tolerance,
                                                                  &m_candidates, sharedTwins);
        Pool().Run([job] { job->run(); });
    }
    // The jobs point into the local starts, so the function may not return before they are done.
    WaitForPool();
    return true;
}

// The job owns nothing it is given: the arrays, trees, start pairs, lock and table must outlive
// run().
BooleanCrossingCandidatesJob::BooleanCrossingCandidatesJob(const Utils::LargeVector<BooleanVertex>* vertices,
                                                           const Utils::LargeVector<BooleanFace>* faces,
                                                           const std::pair<int, int>* starts, int startCount,
                                                           const FaceBoxTree* treeA, const FaceBoxTree* treeB,
                                                           QMutex* lock, double tolerance, CandidateTable* candidates,
                                                           const int* sharedTwins)
    : m_vertices(vertices)
    , m_faces(faces)
    , m_starts(starts)
    , m_startCount(startCount)
    , m_treeA(treeA)
    , m_treeB(treeB)
    , m_lock(lock)
    , m_tolerance(tolerance)
    , m_candidates(candidates)
    , m_sharedTwins(sharedTwins)
{
}

BooleanCrossingCandidatesJob::~BooleanCrossingCandidatesJob() = default;

AxisBounds BooleanCrossingCandidatesJob::FaceBounds(const Utils::LargeVector<BooleanVertex>& vertices, const BooleanFace& face,
                                                    double tolerance)
{
    const PointD& p = vertices[face.face.vertices[0]].position;
    const PointD& q = vertices[face.face.vertices[1]].position;
    const PointD& r = vertices[face.face.vertices[2]].position;
    // Each box grows by two tolerances, so faces up to nearly four apart still pair. At tolerance
    // 0.01, a face ending at x = 1.00 reaches 1.02 and one starting at 1.03 reaches down to 1.01.
    const double margin = 2.0 * tolerance;
    AxisBounds bounds;
    bounds.lo[0] = std::min({p.x, q.x, r.x}) - margin;
    bounds.lo[1] = std::min({p.y, q.y, r.y}) - margin;
    bounds.lo[2] = std::min({p.z, q.z, r.z}) - margin;
    bounds.hi[0] = std::max({p.x, q.x, r.x}) + margin;
    bounds.hi[1] = std::max({p.y, q.y, r.y}) + margin;
    bounds.hi[2] = std::max({p.z, q.z, r.z}) + margin;
    return bounds;
}

void BooleanCrossingCandidatesJob::run()
{
    std::vector<std::pair<int, int>> stack;
    for (int k = 0; k < m_startCount; ++k) {
        m_treeA->ForEachMeetingPair(*m_treeB, m_starts[k], stack, [&](int f, int g) {
            // The trees keep the items they were built with, so a face removed since then is
            // passed over here.
            if ((*m_faces)[static_cast<size_t>(f)].removed || (*m_faces)[static_cast<size_t>(g)].removed)
                return;
            // Two shared faces meet only where their twins meet in one operand.
            if (m_sharedTwins != nullptr && m_sharedTwins[f] >= 0 && m_sharedTwins[g] >= 0)
                return;
            TestFaces(f, g);
        });
    }
    // Taken only for the merge; the tests before it fill the job's own table. Several jobs may
    // hold partners for the same face, so sets under an existing key are united.
    QMutexLocker locker(m_lock);
    for (auto& entry : m_localCandidates) {
        auto found = m_candidates->find(entry.first);
        if (found == m_candidates->end())
            m_candidates->emplace(entry.first, std::move(entry.second));
        else
            found->second.insert(entry.second.begin(), entry.second.end());
    }
    m_localCandidates.clear();
}

// Keeps the pair unless one face lies wholly on one side of the other's plane. This is a coarse
// test: a kept pair need not really cross.
void BooleanCrossingCandidatesJob::TestFaces(int f, int g)
{
    const MeshFace& a = (*m_faces)[static_cast<size_t>(f)].face;
    const MeshFace& b = (*m_faces)[static_cast<size_t>(g)].face;
    const PointD pa[3] = {(*m_vertices)[a.vertices[0]].position, (*m_vertices)[a.vertices[1]].position,
                          (*m_vertices)[a.vertices[2]].position};
    const PointD pb[3] = {(*m_vertices)[b.vertices[0]].position, (*m_vertices)[b.vertices[1]].position,
                          (*m_vertices)[b.vertices[2]].position};
    // A face without area spans no plane; it takes its class by the flood.
    const double limit = m_tolerance * m_tolerance;
    // The cross product's length is twice the area. At tolerance 0.01 the limit is 0.0001, so a
    // right triangle with legs 0.01 and 0.005 (0.00005) is passed over.
    if ((pa[1] - pa[0]).Cross(pa[2] - pa[0]).Length() < limit || (pb[1] - pb[0]).Cross(pb[2] - pb[0]).Length() < limit)
        return;
    m_firstPlane.SetFromPoints(pa[0], pa[1], pa[2]);
    m_secondPlane.SetFromPoints(pb[0], pb[1], pb[2]);
    for (int k = 0; k < 3; ++k) {
        // The first three codes place f's corners against g's plane, the last three g's corners
        // against f's.
        m_codes[k] = m_secondPlane.Classify(pa[k], OnPlaneLimit(m_tolerance));
        m_codes[3 + k] = m_firstPlane.Classify(pb[k], OnPlaneLimit(m_tolerance));
    }
    // Only three equal codes of 0 or of 2 rule a pair out. Codes 0, 0, 1 stay, as do 1, 1, 1, so
    // touching and coplanar faces remain candidates.
    const auto oneSide = [](const int* c) { return (c[0] == 0 && c[1] == 0 && c[2] == 0) || (c[0] == 2 && c[1] == 2 && c[2] == 2); };
    if (oneSide(m_codes) || oneSide(m_codes + 3))
        return;
    // The smaller index is the key, so a pair has one place whichever operand its faces come from:
    // faces 42 and 7 are stored as 42 under 7.
    m_localCandidates[std::min(f, g)].insert(std::max(f, g));
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
