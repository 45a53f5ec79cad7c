// The segmentation launchers of the model document: searching contours and
// re-contouring set the wizard's state and step whatever the job's outcome,
// and finishing a segmentation whose clipping fails leaves a given set to
// its caller.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;

class SegmentationLaunchersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        document.RemoveObserver(&observer);
        DocumentTest::ResetHistory();
    }

    Vreo::Geometry::Geometry document{nullptr};
    DocumentTest::RecordingGeometryObserver observer;
};

TEST_F(SegmentationLaunchersTest, SearchingAndReContouringSetTheWizard)
{
    HistorySet set;
    document.SearchContours(&set);
    EXPECT_EQ(2, document.GetSegmentationState());
    EXPECT_FALSE(set.IsEmpty()); // the parameter snapshot
    EXPECT_NE(observer.calls.end(), std::find(observer.calls.begin(), observer.calls.end(), "GeometryModified"));

    document.parameters.segmentationStep = 5;
    document.Recontour(nullptr, true);
    EXPECT_EQ(2, document.GetSegmentationState());
    EXPECT_EQ(3, document.GetCurrentSegmentationStep());
    EXPECT_EQ(0, document.parameters.axisTooth); // step 3's preset
}

TEST_F(SegmentationLaunchersTest, AFailedFinishLeavesAGivenSetToTheCaller)
{
    // The clipping job has no teeth to clip: it fails without failed teeth.
    document.parameters.segmentationStep = 6;
    auto* set = new HistorySet();
    std::wstring text;
    EXPECT_FALSE(document.FinishSegmentation(text, set));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_EQ(6, document.GetCurrentSegmentationStep());
    delete set; // still the caller's

    EXPECT_FALSE(document.AnalyseModel()); // no bracket record with an axis
    EXPECT_EQ(0, document.GetSegmentationState());
}

} // namespace
