// The articulator animation driven tick by tick: the value sequences, the
// end of a run, Stop and Close putting the model back, and the recorded
// frames kept within the current movement.
#include "components/articulator/articulatoranimationwidget.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Animation = Vreo::Components::ArticulatorAnimationWidget;
using Vreo::History::HistoryManager;

namespace {

// Fixture with one current model. The tests call the timer's slot themselves instead of waiting,
// so the sequence of values depends on the number of ticks and not on the speed of the machine.
class ArticulatorAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.AddGeometry(study.NewGeometry(false, false));
        study.SelectGeometry(0);
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The value applied at each of the ticks (read after the tick, before a
    // possible stop's restore is seen: the stop is reported instead).
    std::vector<float> Run(Animation& dialog, int ticks, float (*read)(const Vreo::Geometry::Geometry&))
    {
        std::vector<float> applied;
        // Ends early once the timer is off, so a run that stops by itself gives a shorter vector
        // whose last entry is the marker -99.
        for (int i = 0; i < ticks && dialog.GetTimer()->isActive(); ++i) {
            dialog.TimerTimeoutSlot();
            // On the tick that ends the run the slot has already put the old value back. Reading
            // the model then would give that value, so the marker is stored instead.
            applied.push_back(dialog.GetTimer()->isActive() ? read(*model) : -99.0f);
        }
        return applied;
    }
    // Static, so that it can be passed to Run as a plain function pointer.
    static float Protrusion(const Vreo::Geometry::Geometry& m) { return m.GetArticulatorProtrusion(); }
    static float Frame(const Vreo::Geometry::Geometry& m) { return static_cast<float>(m.GetArticulatorFrame()); }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
};

} // namespace

TEST_F(ArticulatorAnimationTest, SequencesFollowPingPongLoopAndTheMaximum)
{
    struct Case
    {
        const char* name;
        double maximum;
        bool pingPong;
        bool loop;
        std::vector<float> applied; // -99: the run stopped at that tick
    };
    // Steps are 1 wide. Ping-pong turns at 3 and at 0; loop alone starts again at 0 without
    // showing 3. With 2.5 the step from 2 is cut to 2.5, going down gives 1.5 and 0.5, and the
    // next step is cut to 0. Without loop the third tick stops the run, even with ping-pong on.
    const Case cases[] = {
        {"ping-pong and loop", 3.0, true, true, {0, 1, 2, 3, 2, 1, 0, 1}},
        {"loop only", 3.0, false, true, {0, 1, 2, 0, 1, 2, 0, 1}},
        {"maximum 2.5", 2.5, true, true, {0, 1, 2, 2.5f, 1.5f, 0.5f, 0, 1}},
        {"no loop", 3.0, true, false, {0, 1, -99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 7 lies outside the animated range, so a restored value cannot be mistaken for an
        // animated one.
        model->SetArticulatorProtrusion(7.0f, false);
        HistoryManager::Instance().Clear();
        Animation dialog(nullptr, &study);
        // The choices are made before Play, because the type and loop inputs are disabled during a
        // run.
        dialog.GetTypeBox()->setCurrentIndex(Animation::kProtrusion);
        dialog.GetMaximumBox()->setValue(c.maximum);
        dialog.GetPingPongBox()->setChecked(c.pingPong);
        dialog.GetLoopBox()->setChecked(c.loop);
        QTest::mouseClick(dialog.GetPlayButton(), Qt::LeftButton);
        ASSERT_TRUE(dialog.GetTimer()->isActive());
        EXPECT_EQ(dialog.GetTimer()->interval(), 100);
        EXPECT_FALSE(dialog.GetPlayButton()->isEnabled());
        EXPECT_TRUE(dialog.GetStopButton()->isEnabled());
        EXPECT_FALSE(dialog.GetTypeBox()->isEnabled());
        EXPECT_FALSE(dialog.GetLoopBox()->isEnabled());
        const std::vector<float> applied = Run(dialog, 8, &Protrusion);
        // An assertion, because the loop below indexes both vectors with the same index.
        ASSERT_EQ(applied.size(), c.applied.size());
        for (size_t i = 0; i < applied.size(); ++i)
            EXPECT_FLOAT_EQ(applied[i], c.applied[i]) << "tick " << i;
        if (!c.loop) {
            EXPECT_FLOAT_EQ(model->GetArticulatorProtrusion(), 7.0f) << "the value before Play";
            EXPECT_TRUE(dialog.GetPlayButton()->isEnabled());
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        // The looping cases are still running here and are ended by the close. In the case without
        // loop the value is already back at 7 and closing must leave it so.
        dialog.close();
        EXPECT_FLOAT_EQ(model->GetArticulatorProtrusion(), 7.0f);
    }
}

TEST_F(ArticulatorAnimationTest, StopAndCloseRestoreTheValueAndTheCondyleMode)
{
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "stop");
        // Starts in mode 1 although the chosen animation turns around the right condyle, which
        // needs mode 2. This way the run has a mode to change and to put back.
        model->SetVirtualArticulatorCondyle(1, nullptr, false);
        model->SetRotationAroundRightCondyle(4.0f, false);
        Animation dialog(nullptr, &study);
        dialog.GetTypeBox()->setCurrentIndex(Animation::kRotationAroundRightCondyle);
        EXPECT_EQ(dialog.GetMinimumUnit()->text(), QStringLiteral("degrees"));
        dialog.PlayButtonClicked();
        dialog.TimerTimeoutSlot();
        dialog.TimerTimeoutSlot();
        EXPECT_EQ(model->parameters.condyleMode, 2);
        // The first tick applies 0 and the second 1.
        EXPECT_FLOAT_EQ(model->GetRotationAroundRightCondyle(), 1.0f);
        if (close)
            dialog.close();
        else
            QTest::mouseClick(dialog.GetStopButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.GetTimer()->isActive());
        // Both ways of ending must restore the mode as well as the angle.
        EXPECT_EQ(model->parameters.condyleMode, 1);
        EXPECT_FLOAT_EQ(model->GetRotationAroundRightCondyle(), 4.0f);
        EXPECT_TRUE(dialog.GetTypeBox()->isEnabled());
    }
}

TEST_F(ArticulatorAnimationTest, CloseWithoutPlayAndAMinimumAboveTheMaximumChangeNothing)
{
    model->SetArticulatorProtrusion(5.0f, false);
    model->SetVirtualArticulatorCondyle(2, nullptr, false);
    {
        // The inner block destroys the dialog before the model is checked, so the checks also
        // cover what its destruction does.
        Animation dialog(nullptr, &study);
        // A minimum of 4 above a maximum of 3 leaves no range to run through: Play does not start
        // the timer and its button stays usable.
        dialog.GetMinimumBox()->setValue(4.0);
        dialog.GetMaximumBox()->setValue(3.0);
        dialog.PlayButtonClicked();
        EXPECT_FALSE(dialog.GetTimer()->isActive());
        EXPECT_TRUE(dialog.GetPlayButton()->isEnabled());
        dialog.close();
    }
    // Nothing was played, so there is no stored state to put back, and closing must not write one.
    EXPECT_FLOAT_EQ(model->GetArticulatorProtrusion(), 5.0f);
    EXPECT_EQ(model->parameters.condyleMode, 2);
}

TEST_F(ArticulatorAnimationTest, UnitsFollowTheType)
{
    Animation dialog(nullptr, &study);
    const QString expected[] = {"mm", "degrees", "degrees", "degrees", ""};
    // Goes downwards so that type 0 is reached by a change from 1. Setting a combo to the index it
    // already has emits no signal and would not test the update.
    for (int type = 4; type >= 0; --type) {
        dialog.GetTypeBox()->setCurrentIndex(type);
        EXPECT_EQ(dialog.GetMinimumUnit()->text(), expected[type]) << type;
        EXPECT_EQ(dialog.GetMaximumUnit()->text(), expected[type]) << type;
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Virtual articulator animation"));
    // Fixed at the size its texts need.
    dialog.adjustSize();
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
}

TEST_F(ArticulatorAnimationTest, RecordedFramesStayWithinTheCurrentMovement)
{
    model->virtualArticulator = std::make_unique<Vreo::Zebris::Zebris>();
    model->virtualArticulator->movements.resize(2);
    // Movement 1 has 5 frames, so the valid ones are 0 to 4. Movement 0 stays empty, and a range
    // taken from the wrong movement would be noticed.
    model->virtualArticulator->movements[1].resize(5);
    model->SetArticulatorMovement(1, false);
    Animation dialog(nullptr, &study);
    dialog.GetTypeBox()->setCurrentIndex(Animation::kArticulatorExamine);
    dialog.GetMinimumBox()->setValue(-20.0);
    dialog.GetPingPongBox()->setChecked(false);
    dialog.PlayButtonClicked();
    const std::vector<float> frames = Run(dialog, 30, &Frame);
    ASSERT_FALSE(frames.empty());
    EXPECT_FLOAT_EQ(frames.front(), 0.0f); // -20 kept at the first frame
    for (float frame : frames) {
        // Skips the marker that Run stores for a stopping tick; it is not a frame.
        if (frame != -99.0f) {
            EXPECT_GE(frame, 0.0f);
            EXPECT_LE(frame, 4.0f);
        }
    }
    // The last frame has to be reached, otherwise a run stuck at frame 0 would pass the range
    // checks.
    EXPECT_NE(std::find(frames.begin(), frames.end(), 4.0f), frames.end());
}
