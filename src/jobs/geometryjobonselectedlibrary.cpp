/*
 * Applies one appliance library to many teeth at once: brackets on the chosen jaws, or motion
 * appliances on their first molars. Each DoThreadJob prepares the undo set, lets the model replace
 * its pending objects, fills the tooth list and then blocks in RunWorkers. The workers draw
 * indices with TakeTooth, hand each to the job's ApplyToTooth and sign off with WorkerEnded. The
 * mutex m_mutex guards the list, the worker count, the progress steps and the error text; since it
 * is not recursive, Step, TakeTooth and AppendError must be called without holding it.
 */
#include "jobs/geometryjobonselectedlibrary.h"

#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/brackets/toothname.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometrybracketservices.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QDebug>
#include <mutex>

#include <algorithm>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

// Two jaws give at most 2 * 14 = 28 teeth, so the steps alone stay below this total.
constexpr int kProgressTotal = 32;
constexpr int kMotionProgressTotal = 4;

} // namespace

void GeometryJobOnSelectedLibrary::SetParameters(int32_t libraryId, bool upperJaw, bool lowerJaw, bool resetPosition,
                                                 History::HistorySet* set)
{
    // The workers read these values without the mutex, so they must be set before DoThreadJob
    // starts.
    m_libraryId = libraryId;
    m_upperJaw = upperJaw;
    m_lowerJaw = lowerJaw;
    m_resetPosition = resetPosition;
    m_set = set;
}

int GeometryJobOnSelectedLibrary::TakeTooth()
{
    // Looking and taking happen under one lock, so no two workers get the same tooth; -1 cannot be
    // an index, as these start at 0.
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_teeth.isEmpty() ? -1 : m_teeth.takeFirst();
}

void GeometryJobOnSelectedLibrary::WorkerEnded()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_runningWorkers == 0)
        m_workersDone.notify_all();
}

void GeometryJobOnSelectedLibrary::Step()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (progress != nullptr)
        progress->Step();
}

GeometryJobOnSelectedLibraryToAllBrackets::GeometryJobOnSelectedLibraryToAllBrackets(Geometry* jobOwner)
    : GeometryJobOnSelectedLibrary(jobOwner)
{
}

void GeometryJobOnSelectedLibraryToAllBrackets::DoThreadJob()
{
    m_ownSet = m_set == nullptr;
    // Owns the set while the job runs, so it is freed if an exception leaves the job before the
    // hand-over below.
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
    // Position 7 of each quadrant, the third molar, is left out: first = 16 gives 16 to 22 and 24
    // to 30.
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

    RunWorkers<BracketThread>(this);

    if (m_ownSet) {
        // The history takes over the set, so the job drops its pointer, and a later run without a
        // caller's set makes a new one. A set passed in by the caller is not added here.
        History::HistoryManager::Instance().AddSet(ownSet.release());
        m_set = nullptr;
    }
}

void GeometryJobOnSelectedLibraryToAllBrackets::ApplyToTooth(int toothIndex)
{
    Brackets::Bracket* bracket = owner != nullptr ? owner->GetBracketOfTooth(toothIndex) : nullptr;
    if (bracket == nullptr || !bracket->HasAllReferencePoints()) {
        Step();
        return;
    }
    GeometryObject* tooth = owner->GetGeometryObjectOfTooth(toothIndex);
    // A long axis far off the jaw's vertical would lay the tooth on its side on the wire.
    if (!::IsBracketAvalible(m_libraryId, toothIndex, 0) || ToothAxisTilt(*owner, toothIndex) > kToothAxisTiltLimit) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        bracket->SetUsed(false, m_set, false);
        return;
    }
    int32_t previousLibrary = -1;
    {
        // The shared undo set takes the snapshots under the mutex.
        const std::lock_guard<std::mutex> lock(m_mutex);
        bracket->SetUsed(true, m_set, false);
        // Read before SetLibrary puts the new library in, because the placing below depends on the
        // old one.
        previousLibrary = bracket->GetLibraryId();
        bracket->settings.SetBracketNr(toothIndex);
        bracket->SetLibrary(m_libraryId, tooth, true, m_set);
    }
    // A bracket that had no library has no position to keep, so it is placed even when no reset
    // was asked for.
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
            // Without this call the count would never reach 0 and RunWorkers would wait forever.
            m_job->WorkerEnded();
            return;
        }
        m_job->ApplyToTooth(m_toothIndex);
    }
}

GeometryJobOnSelectedLibraryToAllMotion::GeometryJobOnSelectedLibraryToAllMotion(Geometry* jobOwner)
    : GeometryJobOnSelectedLibrary(jobOwner)
{
}

std::wstring GeometryJobOnSelectedLibraryToAllMotion::GetErrorText() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_errorText;
}

int GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(const std::vector<int>& lengths, float distance)
{
    // An empty list has to be caught here, as the search below would never end.
    if (lengths.empty())
        return -1;
    // Example: 23.7 becomes 23. With lengths 20 and 26 the search tries 23, 24, 22, 25, 21 and
    // then 26, which wins over the equally near 20 because the longer one is tried first.
    const int l = static_cast<int>(distance);
    const auto offered = [&lengths](int length) {
        return std::find(lengths.begin(), lengths.end(), length) != lengths.end();
    };
    // The lengths are few and bounded: the search reaches one of them.
    for (int step = 0;; ++step) {
        if (offered(l + step))
            return l + step;
        if (step > 0 && offered(l - step))
            return l - step;
    }
}

void GeometryJobOnSelectedLibraryToAllMotion::DoThreadJob()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_errorText.clear();
    }
    m_ownSet = m_set == nullptr;
    std::unique_ptr<History::HistorySet> ownSet(m_ownSet ? new History::HistorySet() : nullptr);
    if (m_ownSet)
        m_set = ownSet.get();
    const Utils::ProgressValueGuard guard(progress, kMotionProgressTotal);
    if (progress != nullptr) {
        progress->Init(0, kMotionProgressTotal);
        progress->SetValue(0);
    }
    if (owner != nullptr)
        owner->ReplaceGeometryObjects(m_set, true);

    m_teeth.clear();
    if (m_upperJaw)
        m_teeth << 5 << 13;
    if (m_lowerJaw)
        m_teeth << 21 << 29;

    // A job that runs again must not keep the lengths of the library used before.
    for (std::vector<int>& lengths : m_lengths)
        lengths.clear();
    // The lists are filled before the workers start, which then only read them. The last two
    // arguments pick side and jaw: 1, 1 is upper right, 0, 1 upper left, 1, 0 lower right and 0, 0
    // lower left.
    for (int length = 12; length <= 34; ++length) {
        if (::GetAvalibleMotion(m_libraryId, length, 0, 1, 1))
            m_lengths[0].push_back(length);
        if (::GetAvalibleMotion(m_libraryId, length, 0, 0, 1))
            m_lengths[1].push_back(length);
        if (::GetAvalibleMotion(m_libraryId, length, 0, 1, 0))
            m_lengths[2].push_back(length);
        if (::GetAvalibleMotion(m_libraryId, length, 0, 0, 0))
            m_lengths[3].push_back(length);
    }

    RunWorkers<MotionThread>(this);

    if (m_ownSet) {
        History::HistoryManager::Instance().AddSet(ownSet.release());
        m_set = nullptr;
    }
}


void GeometryJobOnSelectedLibraryToAllMotion::AppendError(const std::wstring& text)
{
    // Each message arrives whole in one call, so messages of different workers do not mix.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_errorText += text;
}

void GeometryJobOnSelectedLibraryToAllMotion::ApplyToTooth(int toothIndex)
{
    // Each message names the molar left without its appliance.
    const std::wstring tooth = QCoreApplication::translate("GeometryJobOnSelectedLibraryToAllMotion", "Tooth %1: ")
                                   .arg(Brackets::GetToothName(toothIndex))
                                   .toStdWString();
    // A set without appliances for the molar's jaw and side: measuring would not help.
    const bool lower = Geometry::IsLowerToothIndex(toothIndex);
    // Of the four molars, 5 and 29 lie on the right, 13 and 21 on the left.
    const bool right = toothIndex <= 7 || toothIndex >= 24;
    // Example: tooth 29 is lower right and reads list 2 + 0 = 2; tooth 13 is upper left and reads
    // list 0 + 1 = 1.
    const std::vector<int>& lengths = m_lengths[(lower ? 2 : 0) + (right ? 0 : 1)];
    if (lengths.empty()) {
        AppendError(tooth + (lower ? QCoreApplication::translate("GeometryJobOnSelectedLibraryToAllMotion",
                                                                 "the motion set has no appliance for the lower jaw\n")
                                   : QCoreApplication::translate("GeometryJobOnSelectedLibraryToAllMotion",
                                                                 "the motion set has no appliance for the upper jaw\n"))
                                .toStdWString());
        Step();
        return;
    }
    Brackets::Bracket* molar = owner != nullptr ? owner->GetBracketOfTooth(toothIndex) : nullptr;
    // The canine sits three indices below its molar: 2 for 5, 26 for 29.
    Brackets::Bracket* canine = owner != nullptr ? owner->GetBracketOfTooth(toothIndex - 3) : nullptr;
    if (molar == nullptr || canine == nullptr) {
        AppendError(tooth + L"Missing tooth algorithm will not work\n");
        Step();
        return;
    }
    if (!molar->HasAllReferencePoints() || !canine->HasAllReferencePoints()) {
        // Names the canine only if the molar is complete; when both lack points, the message names
        // the molar.
        const int unmeasured = molar->HasAllReferencePoints() ? toothIndex - 3 : toothIndex;
        AppendError(tooth +
                    QCoreApplication::translate("GeometryJobOnSelectedLibraryToAllMotion",
                                                "Missing tooth or tooth does not have all the measurements cause "
                                                "the algorithm will NOT work")
                        .toStdWString() +
                    QCoreApplication::translate("GeometryJobOnSelectedLibraryToAllMotion",
                                                " (tooth %1 lacks its width or its tooth points)\n")
                        .arg(Brackets::GetToothName(unmeasured))
                        .toStdWString());
        Step();
        return;
    }
    const float distance = (molar->GetToothPoint(1) - canine->GetToothPoint(1)).Length();
    // lengths is not empty here, so the result is one of its entries and never -1.
    const int length = ChooseLength(lengths, distance);
    Brackets::Motion* motion = owner->GetMotionOfTooth(toothIndex);
    if (motion != nullptr) {
        // The settings are put back to a fresh start before ApplyLibrary, which comes last with
        // the chosen length, side and jaw.
        motion->TakeToothMeasurements(molar->settings);
        motion->settings.SetAccepted(false);
        motion->RequestCanineAngulation();
        motion->settings.SetParam2(0.5f);
        motion->settings.SetAngulation(0.0f);
        motion->settings.SetShowXAxis(true);
        motion->settings.SetShowYAxis(true);
        motion->settings.SetShowZAxis(true);
        motion->ApplyLibrary(toothIndex, m_libraryId, length, 0, right, !molar->IsLowerTooth(),
                             owner->GetGeometryObjectOfTooth(toothIndex));
    }
    Step();
}

void MotionThread::run()
{
    for (;;) {
        m_toothIndex = m_job->TakeTooth();
        if (m_toothIndex == -1) {
            m_job->WorkerEnded();
            return;
        }
        m_job->ApplyToTooth(m_toothIndex);
    }
}

} // namespace Geometry
} // namespace Vreo
