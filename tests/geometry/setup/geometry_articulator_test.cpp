// The articulator and X-ray placement values: the tolerance of the X-ray
// setters, one undo step a change, the condyle mode returning 0 when
// unchanged, the moving tooth of a stripping, the item list selection and
// the set-up step navigation.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

using namespace DocumentTest;
using Vreo::History::HistoryManager;
using Document = Vreo::Geometry::Geometry;

namespace {

class ArticulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        ResetHistory();
        // The observer is declared after the document and so destroyed first; it has to be taken
        // off while both exist.
        document.RemoveObserver(&observer);
    }

    Document document{nullptr};
    RecordingGeometryObserver observer;
};

// Walks seven setters through one scheme: a difference of 0.0005 is dropped without notification
// or step, one of 0.002 is taken at its exact value with one step. The tolerance therefore lies
// between the two.
TEST_F(ArticulatorTest, XRayChangesBelowTheToleranceAreIgnored)
{
    using Setter = void (Document::*)(float, bool);
    // Pairs a setter with the field it writes, so the value can be preset and read without a
    // getter.
    struct Case
    {
        Setter setter;
        float* field;
    };
    const Case cases[] = {
        {&Document::SetXRayPositionY, &document.parameters.sideXRayPlacement[0]},
        {&Document::SetXRayPositionZ, &document.parameters.sideXRayPlacement[1]},
        {&Document::SetXRayRotation, &document.parameters.sideXRayPlacement[2]},
        {&Document::SetFrontXRayPositionX, &document.parameters.frontXRayPlacement[0]},
        {&Document::SetFrontXRayPositionY, &document.parameters.frontXRayPlacement[1]},
        {&Document::SetFrontXRayPositionZ, &document.parameters.frontXRayPlacement[2]},
        {&Document::SetFrontXRayRotation, &document.parameters.frontXRayPlacement[3]},
    };
    for (const Case& c : cases) {
        ResetHistory();
        *c.field = 1.0f;
        observer.calls.clear();
        (document.*c.setter)(1.0005f, true);
        EXPECT_EQ(1.0f, *c.field);
        EXPECT_TRUE(observer.calls.empty());
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
        (document.*c.setter)(1.002f, true);
        EXPECT_EQ(1.002f, *c.field);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        (document.*c.setter)(5.0f, false); // unrecorded
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        // The unrecorded 5.0 is no step of its own, so undo takes back the step to 1.002 and lands
        // on its old value 1.0, passing over 5.0.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(1.0f, *c.field);
    }

    ResetHistory();
    // The front index starts at -1, so this is no change and returns 0; the next call returns the
    // new index 2.
    EXPECT_EQ(0, document.SetFrontXRayIndex(-1, true)); // unchanged
    EXPECT_EQ(2, document.SetFrontXRayIndex(2, true));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(document.display.xRayTextureDirty);
}

TEST_F(ArticulatorTest, TheCondyleModeTwiceIsOneStep)
{
    // The mode starts at 1, as the undo below shows, so the first call is a change and the second
    // returns 0.
    EXPECT_EQ(2, document.SetVirtualArticulatorCondyle(2, nullptr, true));
    EXPECT_EQ(0, document.SetVirtualArticulatorCondyle(2, nullptr, true));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(1, document.parameters.condyleMode);
    // Into a given set: no step of its own.
    Vreo::History::HistorySet set;
    // The undo put the mode back to 1, so 2 is a change again. The caller's set takes it, and the
    // manager's count stays 0.
    EXPECT_EQ(2, document.SetVirtualArticulatorCondyle(2, &set, true));
    EXPECT_FALSE(set.IsEmpty());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(ArticulatorTest, ArticulatorValuesEndTheOcclusionDisplayAndAreUndone)
{
    using Setter = void (Document::*)(float, bool);
    struct Case
    {
        Setter setter;
        float* field;
    };
    const Case cases[] = {
        {&Document::SetArticulatorProtrusion, &document.parameters.protrusion},
        {&Document::SetRotationAroundCondyles, &document.parameters.rotationAroundCondyles},
        {&Document::SetRotationAroundLeftCondyle, &document.parameters.rotationAroundLeftCondyle},
        {&Document::SetRotationAroundRightCondyle, &document.parameters.rotationAroundRightCondyle},
        {&Document::SetLeftCondyleEminenceAngle, &document.parameters.leftEminenceAngle},
        {&Document::SetRightCondyleEminenceAngle, &document.parameters.rightEminenceAngle},
    };
    for (const Case& c : cases) {
        ResetHistory();
        // Starts from the opposite of what the setter has to leave: articulator off, occlusion
        // display on, mode 1.
        document.articulatorActive = false;
        document.parameters.occlusionDisplay = true;
        document.parameters.occlusionMode = 1;
        // Read rather than assumed, since the six fields need not share a starting value.
        const float before = *c.field;
        (document.*c.setter)(12.5f, true);
        EXPECT_EQ(12.5f, *c.field);
        EXPECT_TRUE(document.IsArticulatorActive());
        EXPECT_FALSE(document.parameters.occlusionDisplay);
        EXPECT_EQ(0, document.parameters.occlusionMode);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        HistoryManager::Instance().Undo();
        EXPECT_EQ(before, *c.field);
        // Set by hand, so the display is off after the loop whatever the undo brought back.
        document.parameters.occlusionDisplay = false;
    }
    // The animation sets values without a step.
    ResetHistory();
    document.SetArticulatorFrame(7, false);
    EXPECT_TRUE(document.SetArticulatorMovement(2, false));
    EXPECT_EQ(7, document.parameters.articulatorFrame);
    EXPECT_EQ(2, document.parameters.articulatorMovement);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

// In these pairs a start at 0, 7, 16 or 23 moves the tooth at the second index, a start at 8, 15
// or 24 the one at the first. So 7 to 6 gives 6, but 15 to 14 gives 15.
TEST_F(ArticulatorTest, TheStrippingMovesTheToothByIndex)
{
    struct Case
    {
        int32_t from;
        int32_t to;
        int32_t moving;
    };
    for (const Case c : {Case{0, 8, 8}, Case{8, 9, 8}, Case{7, 6, 6}, Case{16, 24, 24}, Case{23, 22, 22},
                         Case{24, 25, 24}, Case{15, 14, 15}}) {
        EXPECT_EQ(c.moving, Document::StrippingMovingTooth(c.from, c.to)) << c.from << " " << c.to;
    }
}

TEST_F(ArticulatorTest, SelectingTheCurrentItemRecordsNothing)
{
    // One running index covers groups and objects, groups first: index 0 is group 4 and index 1
    // the object.
    AddGroup(document, 4);
    AddObject(document, 0x0B00);
    document.SelectItemByIndex(1); // the object after the group
    EXPECT_TRUE(document.parameters.objectSelectionMode);
    EXPECT_EQ(0x0B00, document.parameters.selectedObjectId);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.SelectItemByIndex(1);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.SelectItemByIndex(0);
    EXPECT_FALSE(document.parameters.objectSelectionMode);
    EXPECT_EQ(4, document.parameters.selectedGroupId);
    observer.calls.clear();
    document.SelectItemByIndex(5); // beyond the items: notified only
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(observer.calls.empty());
}

TEST_F(ArticulatorTest, SetupStepsAreWalkedInOrder)
{
    // Preset to -1, so the zeros checked below must have been written by the call.
    int32_t position = -1;
    int32_t count = -1;
    document.GetSetupStepPosition(position, count);
    EXPECT_EQ(0, position);
    EXPECT_EQ(0, count);
    document.NextRequiredSetupStep(); // no steps: stage 0
    EXPECT_EQ(0, document.GetSetupStage());
    document.parameters.setupSteps = {250, 600, 1000};
    document.NextRequiredSetupStep();
    EXPECT_EQ(250, document.GetSetupStage());
    // Positions count from 1: stage 250 is step 1 of 3. The 0 seen earlier came from an empty step
    // list.
    document.GetSetupStepPosition(position, count);
    EXPECT_EQ(1, position);
    EXPECT_EQ(3, count);
    document.NextRequiredSetupStep();
    document.NextRequiredSetupStep();
    document.NextRequiredSetupStep(); // past the last: stays at the last
    EXPECT_EQ(1000, document.GetSetupStage());
    document.GetSetupStepPosition(position, count);
    EXPECT_EQ(3, position);
    // The call past the last step recorded a step too: the first undo goes from 1000 to 1000, the
    // second from 1000 to 600. Without that record two undos would end at 250.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(600, document.GetSetupStage());

    ResetHistory();
    // Only the distance is recorded; the rotation is set with false, so a single step is counted
    // although both values change.
    document.SetRequiredMaxDistance(0.5f, true);
    document.SetRequiredMaxRotation(2.0f, false);
    EXPECT_EQ(0.5f, document.parameters.maxDistancePerStep);
    EXPECT_EQ(2.0f, document.parameters.maxRotationPerStep);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

} // namespace
