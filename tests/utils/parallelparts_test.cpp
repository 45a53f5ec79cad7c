// The program's worker pool: parts and tasks run once each, on threads kept
// from call to call, as many as the cores the process may use.
#include "utils/parallelparts.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Vreo::Utils::PartsFor;
using Vreo::Utils::RunInParts;
using Vreo::Utils::RunInPartsThrowing;
using Vreo::Utils::StartOnPool;
using Vreo::Utils::TaskGroup;
using Vreo::Utils::UsableCores;

namespace {

TEST(ParallelParts, UsableCoresAreThoseOfTheAffinityMask)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(0, sched_getaffinity(0, sizeof set, &set));
    EXPECT_EQ(static_cast<size_t>(CPU_COUNT(&set)), UsableCores());
    EXPECT_EQ(UsableCores(), PartsFor(1000000, 1, 1000, 1000));
    EXPECT_EQ(1u, PartsFor(10, 100, 8, 8));
    // A thread held to one core counts one, whatever the machine has.
    std::thread([&set] {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        ASSERT_EQ(0, sched_setaffinity(0, sizeof one, &one));
        EXPECT_EQ(1u, Vreo::Utils::CoresOfAffinity());
    }).join();
}

TEST(ParallelParts, EveryPartRunsOnceAlsoWhenPartsRunPartsThemselves)
{
    struct Case
    {
        size_t outer;
        size_t inner;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {3, 0}, {64, 0}, {16, 16}, {200, 3}};
    for (const Case& c : cases) {
        std::vector<std::atomic<int>> runs(c.outer * (c.inner + 1));
        RunInParts(c.outer, [&](size_t p) {
            ++runs[p * (c.inner + 1)];
            RunInParts(c.inner, [&](size_t q) { ++runs[p * (c.inner + 1) + 1 + q]; });
        });
        for (size_t i = 0; i < runs.size(); ++i)
            ASSERT_EQ(1, runs[i].load()) << c.outer << " x " << c.inner << " at " << i;
    }
}

// Many calls run on the same few threads: no call starts threads of its own
// (a thread's first part finds its thread-local mark unset).
TEST(ParallelParts, CallsShareTheSameThreads)
{
    static thread_local bool seen = false;
    std::atomic<size_t> threads{0};
    for (int call = 0; call < 40; ++call) {
        RunInParts(4 * UsableCores(), [&](size_t) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (!seen) {
                seen = true;
                ++threads;
            }
        });
    }
    EXPECT_LE(threads.load(), UsableCores());
    EXPECT_TRUE(seen); // the calling thread takes parts too
}

TEST(ParallelParts, TaskGroupRunsEveryTaskAndWaitsForNestedGroups)
{
    std::atomic<int> done{0};
    TaskGroup group;
    for (int t = 0; t < 50; ++t) {
        group.Run([&done] {
            TaskGroup inner;
            for (int u = 0; u < 4; ++u)
                inner.Run([&done] { ++done; });
            inner.Wait();
            ++done;
        });
    }
    group.Wait();
    EXPECT_EQ(250, done.load());
    // The group may be used again after a wait.
    group.Run([&done] { ++done; });
    group.Wait();
    EXPECT_EQ(251, done.load());
}

TEST(ParallelParts, TaskGroupThrowsTheTasksExceptionOnWait)
{
    std::atomic<int> done{0};
    TaskGroup group;
    group.Run([] { throw std::runtime_error("task failed"); });
    for (int t = 0; t < 10; ++t)
        group.Run([&done] { ++done; });
    EXPECT_THROW(group.Wait(), std::runtime_error);
    EXPECT_EQ(10, done.load());
    EXPECT_NO_THROW(group.Wait());
}

TEST(ParallelParts, AGroupsPartsEndBeforeTheCallingPartsExceptionLeavesTheirFrame)
{
    // The tasks write into the frame that the exception unwinds.
    std::atomic<int> ended{0};
    int endedAtCatch = -1;
    TaskGroup group;
    try {
        std::vector<int> written(8, 0);
        group.RunInParts(8, [&written, &ended](size_t p) {
            if (p == 0)
                throw std::runtime_error("part 0");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            written[p] = 1;
            ++ended;
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        endedAtCatch = ended.load();
        EXPECT_STREQ("part 0", error.what());
    }
    EXPECT_EQ(7, endedAtCatch) << "the exception left while parts still ran in its frame";
    group.Wait();
}

TEST(ParallelParts, ThrowingPartsAllRunAndTheLowestPartsExceptionIsThrownAgain)
{
    std::atomic<int> done{0};
    const auto run = [&done] {
        RunInPartsThrowing(64, [&done](size_t p) {
            ++done;
            if (p == 40)
                throw std::logic_error("part 40");
            if (p == 7 || p == 50)
                throw std::runtime_error("part " + std::to_string(p));
        });
    };
    try {
        run();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("part 7", error.what());
    }
    EXPECT_EQ(64, done.load());
    done = 0;
    EXPECT_NO_THROW(RunInPartsThrowing(64, [&done](size_t) { ++done; }));
    EXPECT_EQ(64, done.load());
}

TEST(ParallelParts, StartOnPoolRunsTheJobOnAWorker)
{
    if (UsableCores() < 2) {
        EXPECT_FALSE(StartOnPool([] {}));
        return;
    }
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    std::thread::id worker;
    ASSERT_TRUE(StartOnPool([&] {
        std::lock_guard<std::mutex> lock(mutex);
        worker = std::this_thread::get_id();
        done = true;
        ran.notify_all();
    }));
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(ran.wait_for(lock, std::chrono::seconds(30), [&done] { return done; }));
    EXPECT_NE(std::this_thread::get_id(), worker);
}

} // namespace
