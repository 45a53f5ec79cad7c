#pragma once

#include "meshprocessing/geometryjob.h"

#include <QList>
#include <QThread>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

// What applying one appliance library to all teeth of the chosen jaws takes.
class GeometryJobOnSelectedLibrary : public GeometryJob
{
public:
    // The library, the jaws, whether placed appliances are placed afresh, and
    // the undo set to record into (null: the job makes one and adds it to the
    // undo history as one step).
    void SetParameters(int32_t libraryId, bool upperJaw, bool lowerJaw, bool resetPosition, History::HistorySet* set);

protected:
    explicit GeometryJobOnSelectedLibrary(Geometry* owner) : GeometryJob(owner) {}
    ~GeometryJobOnSelectedLibrary() = default;

    int32_t m_libraryId = -1;
    bool m_upperJaw = false;
    bool m_lowerJaw = false;
    bool m_resetPosition = false;
    History::HistorySet* m_set = nullptr;
};

class GeometryJobOnSelectedLibraryToAllBrackets;

// One worker of the bracket job: takes tooth indices from the job's list until it is empty.
class BracketThread : public QThread
{
public:
    explicit BracketThread(GeometryJobOnSelectedLibraryToAllBrackets* job) : m_job(job) {}

protected:
    void run() override;

private:
    int m_toothIndex = -1;
    GeometryJobOnSelectedLibraryToAllBrackets* m_job;
};

// Puts the bracket library's brackets on every tooth of the chosen jaws but
// the third molars, placed by parallel workers; one undo step. Teeth the
// library has no bracket for lose their use flag.
class GeometryJobOnSelectedLibraryToAllBrackets : public GeometryJobOnSelectedLibrary
{
public:
    explicit GeometryJobOnSelectedLibraryToAllBrackets(Geometry* owner);

    void DoThreadJob() override;

    // Workers to start: 0 for QThread::idealThreadCount (at least one either way).
    int workerCount = 0;

private:
    friend class BracketThread;

    // The next tooth of the list, -1 when it is empty.
    int TakeTooth();
    // One tooth: the library applied, placed afresh when due.
    void ApplyToTooth(int toothIndex);
    void Step();

    // Waits for the last worker to end.
    void WaitForWorkers();

    std::mutex m_mutex; // a pthread mutex: visible to ThreadSanitizer
    std::condition_variable m_workersDone; // signalled under m_mutex when m_runningWorkers drops to 0
    QList<int> m_teeth;
    int m_runningWorkers = 0;
    bool m_ownSet = false;
};

class GeometryJobOnSelectedLibraryToAllMotion;

// One worker of the motion job: takes motion teeth from the job's list until it is empty.
class MotionThread : public QThread
{
public:
    explicit MotionThread(GeometryJobOnSelectedLibraryToAllMotion* job) : m_job(job) {}

protected:
    void run() override;

private:
    int m_toothIndex = -1;
    GeometryJobOnSelectedLibraryToAllMotion* m_job;
};

// Puts motion appliances of one motion library on the first molars of the
// chosen jaws (tooth indices 5, 13, 21, 29): the length nearest to the
// molar-canine distance, placed afresh, by parallel workers. The appliance
// changes make no undo step; the set holds only the pending object
// replacements. Teeth that cannot be done leave messages in GetErrorText.
class GeometryJobOnSelectedLibraryToAllMotion : public GeometryJobOnSelectedLibrary
{
public:
    explicit GeometryJobOnSelectedLibraryToAllMotion(Geometry* owner);

    void DoThreadJob() override;

    // The messages of the last run, each as the workers appended it; empty when all went well.
    std::wstring GetErrorText() const;

    // The library length for a molar-canine distance: the first of L, L + 1,
    // L - 1, L + 2, ... in lengths (L the distance truncated); -1 for an empty list.
    static int ChooseLength(const std::vector<int>& lengths, float distance);

    // Workers to start: 0 for QThread::idealThreadCount (at least one either way).
    int workerCount = 0;

private:
    friend class MotionThread;

    int TakeTooth();
    void ApplyToTooth(int toothIndex);
    void AppendError(const std::wstring& text);
    void Step();

    void WaitForWorkers();

    mutable std::mutex m_mutex;
    std::condition_variable m_workersDone; // signalled under m_mutex when m_runningWorkers drops to 0
    QList<int> m_teeth;
    int m_runningWorkers = 0;
    bool m_ownSet = false;
    // Upper right, upper left, lower right, lower left.
    std::array<std::vector<int>, 4> m_lengths;
    std::wstring m_errorText;
};

} // namespace Geometry
} // namespace Vreo
