#pragma once

// A progress receiver that throws std::bad_alloc once, when it is given the
// value at (as a worker that runs out of memory part way would); before it
// throws it calls onThrow, when set, to look at the work where it stands.

#include "utils/progress.h"

#include <functional>
#include <new>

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

} // namespace TestSupport
