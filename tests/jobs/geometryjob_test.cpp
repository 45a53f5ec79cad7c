/*
 * Drives the job base class through a stub that counts its runs, notes the thread and progress it
 * saw, and can report failure by clearing the success flag. Without a progress the body has to run
 * on the calling thread; with a recording progress, that progress must receive both the job and
 * its caption. The last test runs a failing job twice, because the flag has to outlive a single
 * run.
 */
#include "jobs/geometryjob.h"

#include "geometry/geometry.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJob;

class CountingJob : public GeometryJob
{
public:
    explicit CountingJob(Geometry* owner, bool fail = false) : GeometryJob(owner), m_fail(fail) {}
    void DoThreadJob() override
    {
        ++runs;
        thread = std::this_thread::get_id();
        seenProgress = progress;
        if (m_fail) {
            succeeded = false;
        }
    }
    int runs = 0;
    std::thread::id thread;
    // Starts as a non-null marker that is compared but not dereferenced, so the nullptr found
    // after an inline run proves that DoThreadJob stored it.
    Vreo::Utils::Progress* seenProgress = reinterpret_cast<Vreo::Utils::Progress*>(1);

private:
    bool m_fail;
};

// Records the caption the job was started with.
class CaptionProgress : public TestSupport::RecordingProgress
{
public:
    void Start(const std::wstring& jobCaption) override
    {
        captions.push_back(jobCaption);
        RecordingProgress::Start(jobCaption);
    }
    std::vector<std::wstring> captions;
};

TEST(GeometryJob, WithoutProgressRunsInlineAndSucceeds)
{
    Geometry document(nullptr);
    CountingJob job(&document);
    // A job counts as succeeded before it has run; the body reports failure by clearing the flag.
    EXPECT_TRUE(job.Succeeded());
    EXPECT_EQ(job.GetOwner(), &document);
    EXPECT_EQ(job.caption, L"");
    job.Run(nullptr, L"working...");
    EXPECT_EQ(job.runs, 1);
    EXPECT_EQ(job.thread, std::this_thread::get_id());
    EXPECT_EQ(job.seenProgress, nullptr);
    EXPECT_EQ(job.caption, L"working...");
    EXPECT_TRUE(job.Succeeded());
}

TEST(GeometryJob, WithProgressRunsThroughItWithTheCaption)
{
    Geometry document(nullptr);
    CountingJob job(&document);
    CaptionProgress progress;
    job.Run(&progress, L"filling holes...");
    EXPECT_EQ(job.runs, 1);
    EXPECT_EQ(job.seenProgress, &progress);
    EXPECT_EQ(progress.GetJob(), &job);
    ASSERT_EQ(progress.captions.size(), 1u);
    EXPECT_EQ(progress.captions[0], L"filling holes...");
}

TEST(GeometryJob, OwnCaptionStaysAndFailureSticks)
{
    CountingJob job(nullptr, true);
    job.caption = L"own";
    job.Run(nullptr, job.caption);
    EXPECT_EQ(job.caption, L"own");
    EXPECT_FALSE(job.Succeeded());
    // The base never sets the flag back.
    job.Run(nullptr, L"again");
    EXPECT_FALSE(job.Succeeded());
    EXPECT_EQ(job.runs, 2);
}

} // namespace
