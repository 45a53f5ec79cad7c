#include "utils/progress.h"

#include "support/logcapture.h"
#include "utils/threadjob.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Vreo::Utils::InlineProgress;
using Vreo::Utils::Progress;
using Vreo::Utils::ProgressValueGuard;
using Vreo::Utils::ThreadJob;

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Records what reaches the implementation; the base bodies keep the range.
class RecordingProgress : public InlineProgress
{
public:
    void Start(const std::wstring& caption) override
    {
        captions.push_back(caption);
        InlineProgress::Start(caption);
    }
    void SetValue(int value) override
    {
        values.push_back(value);
        InlineProgress::SetValue(value);
    }

    std::vector<std::wstring> captions;
    std::vector<int> values;
};

class CountingJob : public ThreadJob
{
public:
    void DoThreadJob() override
    {
        ++runs;
        thread = std::this_thread::get_id();
        if (progress != nullptr) {
            ProgressValueGuard guard(progress, steps);
            progress->Init(0, steps);
            for (int i = 0; i < steps; ++i) {
                if (i == throwAt) {
                    throw std::runtime_error("job failed");
                }
                progress->Step();
            }
        }
    }

    Progress* progress = nullptr;
    int steps = 0;
    int throwAt = -1;
    int runs = 0;
    std::thread::id thread;
};

class ProgressTest : public ::testing::Test
{
protected:
    RecordingProgress progress;
    TestSupport::LogCapture log{QStringLiteral("progress")};
};

TEST_F(ProgressTest, StartsWithEmptyRange)
{
    EXPECT_EQ(progress.GetHighestValue(), 0);
    EXPECT_EQ(progress.GetTotal(), 0u);
    EXPECT_EQ(progress.GetJob(), nullptr);
    // Before Init only 0 is in range.
    progress.SetValue(0);
    progress.SetValue(1);
    EXPECT_EQ(progress.GetHighestValue(), 0);
    EXPECT_EQ(log.Messages(), QStringList{"Progress::SetValue out of range 1 from 0"});
}

TEST_F(ProgressTest, InitSetsTheFirstValueAndTheTotal)
{
    progress.Init(5, 10);
    EXPECT_EQ(progress.GetHighestValue(), 5);
    EXPECT_EQ(progress.GetTotal(), 10u);
    progress.Step();
    EXPECT_EQ(progress.GetHighestValue(), 6);
    progress.Init(0, 3);
    EXPECT_EQ(progress.GetHighestValue(), 0);
    EXPECT_EQ(progress.GetTotal(), 3u);
}

TEST_F(ProgressTest, SetValueKeepsTheHighestValueWithinTheTotal)
{
    struct Case
    {
        const char* name;
        std::vector<int> values;
        int highest;
        QStringList logged;
    };
    const Case cases[] = {
        {"above the total", {101}, 0, {"Progress::SetValue out of range 101 from 100"}},
        {"at the total", {100}, 100, {}},
        {"rising", {10, 20, 30}, 30, {}},
        {"lower values do not lower it", {50, 20, 49}, 50, {}},
        {"-1 is above the total as unsigned", {-1}, 0, {"Progress::SetValue out of range -1 from 100"}},
        {"most negative", {-2147483647 - 1}, 0, {"Progress::SetValue out of range -2147483648 from 100"}},
        {"ignored values leave earlier ones", {40, 500, 41}, 41, {"Progress::SetValue out of range 500 from 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        progress.values.clear();
        progress.Init(0, 100);
        for (const int v : c.values) {
            progress.SetValue(v);
        }
        EXPECT_EQ(progress.GetHighestValue(), c.highest);
        EXPECT_EQ(log.Messages(), c.logged);
        // Every value reaches the implementation, also those the base ignores.
        EXPECT_EQ(progress.values, c.values);
    }
}

TEST_F(ProgressTest, NegativeTotalIsTheLargestUnsignedRange)
{
    progress.Init(0, -1);
    EXPECT_EQ(progress.GetTotal(), 0xFFFFFFFFu);
    progress.SetValue(2000000000);
    progress.SetValue(-5); // in range as unsigned, below the highest value as signed
    EXPECT_EQ(progress.GetHighestValue(), 2000000000);
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST_F(ProgressTest, StepGoesThroughTheVirtualSetValue)
{
    progress.Init(0, 10);
    progress.Step();
    progress.Step();
    progress.Step();
    EXPECT_EQ(progress.GetHighestValue(), 3);
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3}));
    // Steps past the total are logged and stop there.
    progress.Init(0, 2);
    log.Clear();
    progress.Step();
    progress.Step();
    progress.Step();
    EXPECT_EQ(progress.GetHighestValue(), 2);
    EXPECT_EQ(log.Messages(), QStringList{"Progress::SetValue out of range 3 from 2"});
}

TEST_F(ProgressTest, ValueGuardSetsTheValueWhenTheScopeEnds)
{
    progress.Init(0, 10);
    {
        ProgressValueGuard guard(&progress, 10);
        progress.SetValue(4);
        EXPECT_EQ(progress.GetHighestValue(), 4);
    }
    EXPECT_EQ(progress.GetHighestValue(), 10);
    EXPECT_EQ(progress.values, (std::vector<int>{4, 10}));
}

TEST_F(ProgressTest, ValueGuardSetsTheValueWhenLeftByAnException)
{
    progress.Init(0, 10);
    try {
        ProgressValueGuard guard(&progress, 7);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(progress.GetHighestValue(), 7);
    EXPECT_EQ(progress.values, std::vector<int>{7});
}

TEST_F(ProgressTest, ValueGuardWithoutProgressDoesNothing)
{
    {
        ProgressValueGuard guard(nullptr, 5);
        EXPECT_EQ(guard.progress, nullptr);
    }
    EXPECT_TRUE(progress.values.empty());
    EXPECT_TRUE(log.Messages().isEmpty());
}

TEST_F(ProgressTest, RunJobRunsTheJobInlineWithItsCaption)
{
    CountingJob job;
    job.caption = L"Saving STL";
    job.progress = &progress;
    job.steps = 4;
    progress.RunJob(&job);
    EXPECT_EQ(job.runs, 1);
    EXPECT_EQ(job.thread, std::this_thread::get_id());
    EXPECT_EQ(progress.GetJob(), &job);
    EXPECT_EQ(progress.captions, std::vector<std::wstring>{L"Saving STL"});
    // Four steps, then the guard's end value.
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(progress.GetHighestValue(), 4);
}

TEST_F(ProgressTest, RunJobWithNullStoresItAndRunsNothing)
{
    CountingJob job;
    progress.RunJob(&job);
    ASSERT_EQ(job.runs, 1);
    progress.RunJob(nullptr);
    EXPECT_EQ(progress.GetJob(), nullptr);
    EXPECT_EQ(job.runs, 1);
    EXPECT_EQ(progress.captions.size(), 1u);
    // The base Start without a job does nothing either.
    progress.Start(L"nothing");
    EXPECT_EQ(job.runs, 1);
}

TEST_F(ProgressTest, FailingJobStillEndsTheBar)
{
    CountingJob job;
    job.progress = &progress;
    job.steps = 10;
    job.throwAt = 3;
    EXPECT_THROW(progress.RunJob(&job), std::runtime_error);
    EXPECT_EQ(progress.GetHighestValue(), 10);
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 10}));
}

TEST_F(ProgressTest, BaseStartRunsTheStoredJob)
{
    InlineProgress plain;
    CountingJob job;
    plain.RunJob(&job);
    EXPECT_EQ(job.runs, 1);
    plain.Start(L"again");
    EXPECT_EQ(job.runs, 2);
    EXPECT_EQ(job.thread, std::this_thread::get_id());
}

} // namespace
