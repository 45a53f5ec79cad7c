#include "meshprocessing/geometryjobonselectedlibrary.h"

#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/progress.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int kProgressTotal = 32;

} // namespace

void GeometryJobOnSelectedLibrary::SetParameters(int32_t libraryId, bool upperJaw, bool lowerJaw, bool resetPosition,
                                                 History::HistorySet* set)
{
    m_libraryId = libraryId;
    m_upperJaw = upperJaw;
    m_lowerJaw = lowerJaw;
    m_resetPosition = resetPosition;
    m_set = set;
}

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(Geometry* jobOwner)
    : GeometryJobOnSelectedLibrary(jobOwner)
{
}

void GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob()
{
    m_ownSet = m_set == nullptr;
    std::unique_ptr<History::HistorySet> ownSet(m_ownSet ? new History::HistorySet() : nullptr);
    if (m_ownSet)
        m_set = ownSet.get();
    const Utils::ProgressValueGuard guard(progress, kProgressTotal);
    if (progress != nullptr) {
        progress->Init(0, kProgressTotal);
        progress->SetValue(0);
    }
    if (owner != nullptr)
        owner->ReplaceGeometryObjects(m_set, true);

    m_teeth.clear();
    const auto addJaw = [this](int first) {
        for (int quadrant = 0; quadrant < 2; ++quadrant) {
            for (int position = 0; position < 7; ++position)
                m_teeth.append(first + 8 * quadrant + position);
        }
    };
    if (m_upperJaw)
        addJaw(0);
    if (m_lowerJaw)
        addJaw(16);

    const int count = std::max(1, workerCount > 0 ? workerCount : QThread::idealThreadCount());
    std::vector<std::unique_ptr<BracketThread>> workers;
    for (int i = 0; i < count; ++i) {
        {
            const QMutexLocker lock(&m_mutex);
            ++m_runningWorkers;
        }
        workers.emplace_back(new BracketThread(this));
        workers.back()->start(QThread::InheritPriority);
    }
    // Joined, not polled: the job ends with its last worker.
    for (const std::unique_ptr<BracketThread>& worker : workers)
        worker->wait();
    workers.clear();

    if (m_ownSet) {
        History::HistoryManager::Instance().AddSet(ownSet.release());
        m_set = nullptr;
    }
}

int GeometryJobOnSelectedLibraryToAllBrackets::TakeTooth()
{
    const QMutexLocker lock(&m_mutex);
    return m_teeth.isEmpty() ? -1 : m_teeth.takeFirst();
}

void GeometryJobOnSelectedLibraryToAllBrackets::Step()
{
    const QMutexLocker lock(&m_mutex);
    if (progress != nullptr)
        progress->Step();
}

void GeometryJobOnSelectedLibraryToAllBrackets::ApplyToTooth(int toothIndex)
{
    Brackets::Bracket* bracket = owner != nullptr ? owner->GetBracketOfTooth(toothIndex) : nullptr;
    if (bracket == nullptr || !bracket->HasAllReferencePoints()) {
        Step();
        return;
    }
    GeometryObject* tooth = owner->GetGeometryObjectOfTooth(toothIndex);
    if (!::IsBracketAvalible(m_libraryId, toothIndex, 0)) {
        const QMutexLocker lock(&m_mutex);
        bracket->SetUsed(false, m_set, false);
        return;
    }
    int32_t previousLibrary = -1;
    {
        // The shared undo set takes the snapshots under the mutex.
        const QMutexLocker lock(&m_mutex);
        bracket->SetUsed(true, m_set, false);
        previousLibrary = bracket->GetLibraryId();
        bracket->settings.SetBracketNr(toothIndex);
        bracket->SetLibrary(m_libraryId, tooth, true, m_set);
    }
    if (m_resetPosition || previousLibrary == -1) {
        bracket->ResetAngulation();
        bracket->CentreParam2();
        const float distance = ::GetDistansToEdge(m_libraryId, toothIndex, 0);
        bracket->PlaceAtDistance(tooth, distance, false, m_set, false);
    }
    Step();
}

void BracketThread::run()
{
    for (;;) {
        m_toothIndex = m_job->TakeTooth();
        qDebug() << "Wzieto:" << m_toothIndex;
        if (m_toothIndex == -1) {
            qDebug() << "Koncze watek";
            const QMutexLocker lock(&m_job->m_mutex);
            --m_job->m_runningWorkers;
            return;
        }
        m_job->ApplyToTooth(m_toothIndex);
    }
}

} // namespace Geometry
} // namespace Vreo
