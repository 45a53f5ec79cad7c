#pragma once

// A progress receiver that throws std::bad_alloc once, when it is given the
// value at (as a worker that runs out of memory part way would); before it
// throws it calls onThrow, when set, to look at the work where it stands.

#include "utils/progress.h"
#include "utils/threadjob.h"

#include <functional>
#include <new>
#include <string>

namespace TestSupport {

class ThrowingProgress : public Vreo::Utils::Progress
{
public:
    explicit ThrowingProgress(int at) : m_at(at) {}
    void Init(int first, int total) override { Progress::Init(first, total); }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        if (value == m_at && !thrown) {
            thrown = true;
            if (onThrow)
                onThrow();
            throw std::bad_alloc();
        }
    }

    std::function<void()> onThrow;
    bool thrown = false;

private:
    int m_at;
};

// Runs its jobs as the main window's workers do: an exception ends the job,
// which is told so (ThreadJobFailed), and goes no further. The first job
// that reports the value at throws std::bad_alloc there.
class WorkerThrowingProgress : public Vreo::Utils::Progress
{
public:
    explicit WorkerThrowingProgress(int at) : m_at(at) {}
    void Start(const std::wstring& caption) override
    {
        ++runs;
        m_inJob = true;
        try {
            Progress::Start(caption);
        } catch (const std::bad_alloc&) {
            GetJob()->ThreadJobFailed();
        }
        m_inJob = false;
    }
    void Init(int first, int total) override { Progress::Init(first, total); }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        if (m_inJob && value == m_at && !thrown) {
            thrown = true;
            throw std::bad_alloc();
        }
    }

    int runs = 0; // jobs started
    bool thrown = false;

private:
    int m_at;
    bool m_inJob = false;
};

} // namespace TestSupport
