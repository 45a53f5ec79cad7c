// The virtual articulator tab on a study: typed values as undo steps and
// refreshes without, the condyle choice, the first model disabled, the
// recorded movements' names, and hiding the tab.
#include "components/articulator/virtualarticulatortabwidget.h"

#include "components/widgets/combobox.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "zebris/zebris.h"
#include "support/waits.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Vreo::Components::VirtualArticulatorTabWidget;
using Vreo::History::HistoryManager;

namespace {

// Fixture with two models and a shown tab. The second model is current because the tab disables
// its inputs for the first one, and the tests need inputs they can type into and click.
class VirtualArticulatorTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        study.AddGeometry(study.NewGeometry(false, false));
        study.AddGeometry(study.NewGeometry(false, false));
        study.SelectGeometry(1);
        model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        tab.show();
        tab.activateWindow();
        // Keyboard focus needs an active window, so typing before this point could miss the box.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tab, TestSupport::kWindowWaitMs));
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Replaces a box's text as a user does: focus, select everything, type, and Return to commit.
    // Without the selection the new digits would be added to the old text.
    static void Type(Vreo::Components::DoubleSpinBox* box, const char* text)
    {
        box->setFocus();
        // Lets the focus events be handled before the text is selected, so that they cannot change
        // the selection afterwards.
        QCoreApplication::processEvents();
        // The spin box's own access to its line edit is protected in Qt, so it is looked up as a
        // child.
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    VirtualArticulatorTabWidget tab{QStringLiteral("Articulator"), nullptr};
};

} // namespace

TEST_F(VirtualArticulatorTabTest, ATypedValueIsOneUndoStepAndARefreshNone)
{
    tab.Update(&study);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // Kept from before the typing, as the value that the undo at the end has to bring back.
    const float eminence = model->GetRightCondyleEminenceAngle();
    EXPECT_DOUBLE_EQ(tab.GetRightEminenceBox()->value(), double(eminence));
    struct Case
    {
        const char* name;
        Vreo::Components::DoubleSpinBox* box;
        float (Vreo::Geometry::Geometry::*get)() const;
    };
    const Case cases[] = {
        {"protrusion", tab.GetProtrusionBox(), &Vreo::Geometry::Geometry::GetArticulatorProtrusion},
        {"opening", tab.GetOpeningBox(), &Vreo::Geometry::Geometry::GetRotationAroundCondyles},
        {"right eminence", tab.GetRightEminenceBox(), &Vreo::Geometry::Geometry::GetRightCondyleEminenceAngle},
    };
    size_t steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.box->isEnabled());
        Type(c.box, "5");
        EXPECT_FLOAT_EQ((model->*c.get)(), 5.0f);
        // The count grows by one per typed value: 1, 2, 3. Text keys and Return together must not
        // record more than that.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), ++steps);
    }
    // Changed behind the tab and without a step, so the refresh has something new to show while
    // the count stays at 3.
    model->SetArticulatorProtrusion(3.0f, false);
    tab.Update(&study);
    EXPECT_DOUBLE_EQ(tab.GetProtrusionBox()->value(), 3.0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // The last typed value was the right eminence angle, so a single undo restores that one.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(model->GetRightCondyleEminenceAngle(), eminence);
}

TEST_F(VirtualArticulatorTabTest, TheCondyleChoiceEnablesItsAngleAndAClickAgainIsNoStep)
{
    // Mode 1 is the left condyle and 2 the right one.
    model->SetVirtualArticulatorCondyle(1, nullptr, false);
    tab.Update(&study);
    EXPECT_TRUE(tab.GetLeftRadio()->isChecked());
    EXPECT_FALSE(tab.GetRightRadio()->isChecked());
    EXPECT_TRUE(tab.GetLeftCondyleBox()->isEnabled());
    EXPECT_FALSE(tab.GetRightCondyleBox()->isEnabled());
    QTest::mouseClick(tab.GetRightRadio(), Qt::LeftButton);
    EXPECT_EQ(model->parameters.condyleMode, 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    tab.Update(&study);
    EXPECT_TRUE(tab.GetRightRadio()->isChecked());
    EXPECT_FALSE(tab.GetLeftRadio()->isChecked());
    EXPECT_TRUE(tab.GetRightCondyleBox()->isEnabled());
    EXPECT_FALSE(tab.GetLeftCondyleBox()->isEnabled());
    // The radio is already checked, so the click changes nothing and the count stays at 1.
    QTest::mouseClick(tab.GetRightRadio(), Qt::LeftButton);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
}

TEST_F(VirtualArticulatorTabTest, TheFirstModelShowsItsValuesWithEverythingDisabled)
{
    // For model 0 the values are still filled in, but nothing can be edited.
    study.SelectGeometry(0);
    study.GetCurrentGeometry()->SetArticulatorProtrusion(2.5f, false);
    tab.Update(&study);
    EXPECT_DOUBLE_EQ(tab.GetProtrusionBox()->value(), 2.5);
    // The list's type is spelled out because the boxes, buttons and radios have different pointer
    // types.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             tab.GetProtrusionBox(), tab.GetOpeningBox(), tab.GetLeftEminenceBox(), tab.GetRightRadio(),
             tab.GetLeftRadio(), tab.GetAnimationButton(), tab.GetXRayBox(), tab.GetFrontXRayBox(),
             tab.GetXRayValue(0), tab.GetFrontXRayValue(3)})
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    // Without a study the tab must accept the null and keep its inputs disabled.
    tab.Update(nullptr);
    EXPECT_FALSE(tab.GetProtrusionBox()->isEnabled());
    EXPECT_FALSE(tab.GetAnimationButton()->isEnabled());
}

TEST_F(VirtualArticulatorTabTest, TenMovementsEndWithUnknownExamineTwice)
{
    model->virtualArticulator = std::make_unique<Vreo::Zebris::Zebris>();
    // Eight movements have names of their own; the ninth and tenth both fall back to the same
    // text.
    model->virtualArticulator->movements.resize(10);
    tab.Update(&study);
    QStringList names;
    for (int i = 0; i < tab.GetExamineBox()->count(); ++i)
        names << tab.GetExamineBox()->itemText(i);
    EXPECT_EQ(names, (QStringList{"Opening", "Laterotrusion", "Protrusion", "Posselt Front", "MVC", "Chewing Right",
                                  "Chewing Left", "Chewing", "Unknown examine", "Unknown examine"}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u) << "refilling chose nothing";
    // A frame beyond the movement's frames is refused for frame 0.
    model->virtualArticulator->movements[0].resize(3);
    // Movement 0 now has the frames 0 to 2. Asking for 7 gives frame 0 and not the nearest valid
    // one, 2; the last valid frame is accepted as it is.
    tab.ArticulatorExamineValueChangedSlot(7, false);
    EXPECT_EQ(model->GetArticulatorFrame(), 0);
    tab.ArticulatorExamineValueChangedSlot(2, false);
    EXPECT_EQ(model->GetArticulatorFrame(), 2);
}

TEST_F(VirtualArticulatorTabTest, ThePictureChoiceNoneLeavesThePlacementValuesDisabled)
{
    tab.Update(&study);
    // With no picture in the study the list holds its one fixed entry. The choice itself stays
    // enabled, while the values that place a picture need one to act on.
    ASSERT_EQ(tab.GetXRayBox()->count(), 1);
    EXPECT_EQ(tab.GetXRayBox()->itemText(0), QStringLiteral("none"));
    EXPECT_EQ(tab.GetFrontXRayBox()->itemText(0), QStringLiteral("none"));
    EXPECT_TRUE(tab.GetXRayBox()->isEnabled());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tab.GetXRayValue(i)->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(tab.GetFrontXRayValue(i)->isEnabled());
}

TEST_F(VirtualArticulatorTabTest, HidingTheTabEndsPickingAndHidesTheArticulatorOutsideComparisons)
{
    tab.Update(&study);
    tab.visibilityChangedSlot(true);
    EXPECT_TRUE(model->IsVirtualArticulatorShown());
    // Showing the tab affects the first model too, not just the current one, and hiding it below
    // must undo both.
    EXPECT_TRUE(study.GetGeometry(0)->IsVirtualArticulatorShown());
    // Any mode other than 0 would do here; hiding the tab has to return it to 0.
    model->parameters.interactionMode = 3;
    tab.visibilityChangedSlot(false);
    EXPECT_EQ(model->parameters.interactionMode, 0);
    EXPECT_FALSE(model->IsVirtualArticulatorShown());
    EXPECT_FALSE(study.GetGeometry(0)->IsVirtualArticulatorShown());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // Told again that it is hidden (another tab was shown): the tool picked since stays.
    model->parameters.interactionMode = 7;
    // The reset belongs to the change from shown to hidden. A repeated false is no such change, so
    // mode 7 is left alone.
    tab.visibilityChangedSlot(false);
    EXPECT_EQ(model->parameters.interactionMode, 7);
}

TEST_F(VirtualArticulatorTabTest, HidingTheTabLeavesAComparisonStudysArticulatorAlone)
{
    Vreo::Studies::Study comparison(true);
    ASSERT_TRUE(comparison.AddComparisonModel(&study, &study));
    ASSERT_TRUE(comparison.IsComparison());
    // The merged model is looked up as the last one in the comparison study.
    comparison.SelectGeometry(static_cast<uint32_t>(comparison.GetGeometryCount() - 1));
    Vreo::Geometry::Geometry* merged = comparison.GetCurrentGeometry();
    ASSERT_NE(merged, nullptr);
    // Shown by hand beforehand, so that a hide would be visible in the check below.
    merged->ShowVirtualArticulator(true);
    tab.Update(&comparison);
    tab.visibilityChangedSlot(true);
    tab.visibilityChangedSlot(false);
    EXPECT_TRUE(merged->IsVirtualArticulatorShown());
    // The comparison study is local and is destroyed at the end of this test, while the fixture's
    // tab lives on. The tab has to let go of it first.
    tab.Update(nullptr);
}
