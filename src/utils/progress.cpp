/*
 * Runs a job directly on the calling thread and keeps the highest progress value reported since
 * Init, ignoring lower ones.
 */
#include "utils/progress.h"

#include "utils/log.h"
#include "utils/threadjob.h"

namespace Vreo {
namespace Utils {

void Progress::RunJob(ThreadJob* job)
{
    m_job = job;
    if (job != nullptr) {
        Start(job->caption);
    }
}

void Progress::Start(const std::wstring&)
{
    if (m_job != nullptr) {
        m_job->DoThreadJob();
    }
}

void Progress::Init(int first, int total)
{
    m_highestValue = first;
    m_total = static_cast<uint32_t>(total);
}

void Progress::SetValue(int value)
{
    // The cast also catches negative values: with a total of 100, -1 becomes 4294967295 and is
    // logged and dropped just like 101.
    if (static_cast<uint32_t>(value) > m_total) {
        Log("Progress::SetValue out of range %d from %d", value, static_cast<int>(m_total));
        return;
    }
    if (value > m_highestValue) {
        m_highestValue = value;
    }
}

void Progress::Step()
{
    SetValue(m_highestValue + 1);
}

} // namespace Utils
} // namespace Vreo
