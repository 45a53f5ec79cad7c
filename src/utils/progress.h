#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {

class ThreadJob;

// Runs thread jobs and receives their advance. The base Start runs the job on
// the calling thread; implementations may run it elsewhere and must return only
// when the job has ended. Init and SetValue are pure, but their base bodies keep
// the range and must be called first by every implementation.
class Progress
{
public:
    virtual ~Progress() = default;

    // Stores the job (not owned) and, when it is not null, starts it with its caption.
    void RunJob(ThreadJob* job);

    virtual void Start(const std::wstring& caption);
    virtual void Init(int first, int total) = 0;
    // Values above the total (compared unsigned) are logged and ignored.
    virtual void SetValue(int value) = 0;
    // SetValue(highest value + 1).
    virtual void Step();

    int GetHighestValue() const { return m_highestValue; }
    uint32_t GetTotal() const { return m_total; }
    ThreadJob* GetJob() const { return m_job; }

private:
    int32_t m_highestValue = 0;
    ThreadJob* m_job = nullptr;
    uint32_t m_total = 0;
};

// A progress that runs its jobs on the calling thread and shows nothing.
class InlineProgress : public Progress
{
public:
    void Init(int first, int total) override { Progress::Init(first, total); }
    void SetValue(int value) override { Progress::SetValue(value); }
};

// Sets the progress to the given value when the scope ends, however it ends.
struct ProgressValueGuard
{
    Progress* progress;
    int value;

    ProgressValueGuard(Progress* p, int v) : progress(p), value(v) {}
    ~ProgressValueGuard()
    {
        if (progress != nullptr) {
            progress->SetValue(value);
        }
    }
    ProgressValueGuard(const ProgressValueGuard&) = delete;
    ProgressValueGuard& operator=(const ProgressValueGuard&) = delete;
};

} // namespace Utils
} // namespace Vreo
