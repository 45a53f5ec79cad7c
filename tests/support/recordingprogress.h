#pragma once

// A progress receiver that records what it is told: every range, every value and the
// number of steps.

#include "utils/progress.h"

#include <utility>
#include <vector>

namespace TestSupport {

class RecordingProgress : public Vreo::Utils::Progress
{
public:
    void Init(int first, int total) override
    {
        Progress::Init(first, total);
        ranges.emplace_back(first, total);
    }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        values.push_back(value);
    }
    void Step() override
    {
        ++steps;
        Progress::Step();
    }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
    int steps = 0;
};

} // namespace TestSupport
