// Undo of the custom view layout: the study's panels come back whole and the
// study tells its observers to repaint the objects and the slices.

#include "recordingstudyobserver.h"

#include "history/historymanager.h"
#include "studies/historycommandcustomviewwidget.h"
#include "studies/study.h"

#include <gtest/gtest.h>

using Vreo::History::HistoryManager;
using Vreo::Studies::Study;
using StudyTest::Journal;
using StudyTest::RecordingStudyObserver;

namespace {

// The history manager is one shared instance, so it is reset on both sides of each test: entries
// left by another test would upset the undo count below.
class HistoryCommandCustomViewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { StudyTest::ResetHistory(); }
    void TearDown() override { StudyTest::ResetHistory(); }
};

TEST_F(HistoryCommandCustomViewWidgetTest, ThePanelsComeBackWholeAndTheStudyRepaints)
{
    Journal journal;
    RecordingStudyObserver observer("study", journal);
    Study study(false);
    study.AddObserver(&observer);

    study.GetCustomViewLayout().SetPictureIndex(2, 5);
    // Recorded while panel 2 holds 5. The two changes that follow belong to this one record, hence
    // the undo count of 1.
    Vreo::Components::RecordCustomViewUndo(&study);
    study.GetCustomViewLayout().SetPictureIndex(2, 7);
    study.GetCustomViewLayout().SetPictureIndex(4, 1);
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    // Drops what was journalled so far, so the comparison below sees the calls made by Undo alone.
    journal.clear();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(5, study.GetCustomViewLayout().GetPictureIndex(2));
    // Panel 4 was not set before the record, so undo must give it the value of a default layout.
    EXPECT_EQ(Vreo::Components::CustomViewLayout().GetPictureIndex(4), study.GetCustomViewLayout().GetPictureIndex(4));
    EXPECT_EQ((Journal{"study:GeometryObjectsRepaint", "study:LayersSliceChanged"}), journal);

    HistoryManager::Instance().Redo();
    EXPECT_EQ(7, study.GetCustomViewLayout().GetPictureIndex(2));
    EXPECT_EQ(1, study.GetCustomViewLayout().GetPictureIndex(4));
}

} // namespace
