// The arches tab offscreen on a study with the program's wire library: the
// wire list with its marks, the axis mapping of the boxes, the clipped length
// and clipping ranges, the undo steps of typed values, the current page, the
// global-scope switch and the card copy; and a screenshot of the tab.
#include "components/arches/archestabwidget.h"

#include "applicationsettings/settings.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/groupbox.h"
#include "geometry/arches/arch.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "history/historymanager.h"
#include "platform/tarnis/tarnis.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

using Vreo::ApplicationSettings::Settings;
using Vreo::Arches::Arch;
using Vreo::Arches::ArchShape;
using Vreo::Components::ArchesTabWidget;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;

namespace {

// Fixture that shows one study in one tab. The undo history and the settings are singletons shared
// by the whole process, so both are reset before and after a test: the tests compare absolute step
// counts such as 1u, and a step or a disabled wire left by an earlier test would break them.
class ArchesTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::GetInstance()->SetDefaultArches();
        // The wire list is filled from the settings during Update, so the defaults have to be in
        // place before the refresh below.
        tab.resize(320, 700);
        tab.Update(&study);
    }
    void TearDown() override
    {
        // Detaches the tab from the study while both still exist, before the shared state is reset
        // for the next test.
        tab.Update(nullptr);
        HistoryManager::Instance().Clear();
        Settings::GetInstance()->SetDefaultArches();
    }
    // Looks up the current model at the moment of the call. After SelectGeometry it gives another
    // model, while a reference taken earlier still points at the old one.
    Vreo::Geometry::Geometry& Model() { return *study.GetCurrentGeometry(); }
    Arch& Upper() { return *Model().upperArch; }
    size_t Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    // Declared before the tab on purpose: members are destroyed in reverse order, so the study
    // outlives the widget that was given its address.
    Vreo::Studies::Study study{true};
    ArchesTabWidget tab{QStringLiteral("Arches"), nullptr};
};

} // namespace

TEST_F(ArchesTabTest, WireListMarksAcceptedWiresAndAnUndefinedCurrentOne)
{
    const QComboBox* combo = tab.GetMaxillaPage().archType;
    ASSERT_EQ(static_cast<int>(Upper().shapes.size()), combo->count());
    for (int i = 0; i < combo->count(); ++i) {
        // The item's data carries the wire id. Comparing the two booleans for equality checks both
        // directions: an accepted wire has the mark, and a wire that is not accepted lacks it.
        const int id = combo->itemData(i).toInt();
        EXPECT_EQ(GetAcceptWireByTarnis(id), combo->itemText(i).endsWith(QStringLiteral(" (*)")))
            << combo->itemText(i).toStdString();
    }
    EXPECT_EQ(0, combo->currentIndex());

    // The current wire disabled in the settings stays, marked, as the last item.
    const ArchShape& current = *Upper().GetCurrentShape();
    Settings::GetInstance()->SetArchEnabled(current.wireId, false);
    tab.Update(&study);
    // The count does not change: with n wires, n - 1 stay in the regular list and the disabled
    // current one is appended, so its index is n - 1.
    ASSERT_EQ(static_cast<int>(Upper().shapes.size()), combo->count());
    EXPECT_EQ(combo->count() - 1, combo->currentIndex());
    EXPECT_EQ(QString::fromStdWString(current.name) + QStringLiteral("(UNDEFINED)"), combo->currentText());
    EXPECT_EQ(0u, Steps()) << "a refresh records nothing";

    // Choosing another wire: one step, the arch takes the item's wire.
    Settings::GetInstance()->SetDefaultArches();
    // Restores the plain list first. With the current wire still moved to the end, index 2 would
    // mean a different item.
    tab.Update(&study);
    QComboBox* editable = tab.GetMaxillaPage().archType;
    // Setting the index emits the combo's change signal, as a user's choice does. Index 2 differs
    // from the current index 0, so there is a real change to record.
    editable->setCurrentIndex(2);
    EXPECT_EQ(editable->itemData(2).toInt(), Upper().GetCurrentWireId());
    EXPECT_EQ(1u, Steps());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(current.wireId, Upper().GetCurrentWireId());
}

TEST_F(ArchesTabTest, BoxesShowTheArchInDisplayAxes)
{
    // The components differ from one another in size and the position has mixed signs, so a
    // swapped axis or a lost minus shows up as a wrong number.
    Upper().position = Point(2.5f, -7.0f, 4.0f);
    Upper().rotation = Point(10.0f, 20.0f, 30.0f);
    Upper().scale = Point(1.5f, 2.0f, 3.0f);
    tab.Update(&study);
    const ArchesTabWidget::Page& p = tab.GetMaxillaPage();
    struct Case
    {
        const Vreo::Components::DoubleSpinBox* box;
        double shown;
    } cases[] = {
        {p.position[0], -2.5}, {p.position[1], 4.0}, {p.position[2], 7.0},  {p.rotation[0], 10.0},
        {p.rotation[1], -30.0}, {p.rotation[2], 20.0}, {p.scale[0], 1.5}, {p.scale[1], 2.0},
    };
    // The display turns the model's axes: position (2.5, -7, 4) is shown as (-x, z, -y) = (-2.5,
    // 4, 7), and rotation (10, 20, 30) as (x, -z, y) = (10, -30, 20). The scale has two boxes
    // here, for the model's x and y.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.shown, c.box->value());

    // Values written back: the mapping the other way, the other components kept.
    tab.MaxillaPositionYChangedSlot(1.0, true);
    // The display's Y is the model's z, so 4 becomes 1 and x and y keep their values. The flag
    // true in the call marks the first change since the focus, the one that records a step.
    EXPECT_EQ(Point(2.5f, -7.0f, 1.0f), Upper().position);
    tab.MaxillaPositionZChangedSlot(3.0, false);
    // The display's Z is the negated y of the model: typing 3 stores -3. The 1 written to z just
    // before must survive.
    EXPECT_EQ(Point(2.5f, -3.0f, 1.0f), Upper().position);
    tab.MaxillaRotationYChangedSlot(5.0, false);
    EXPECT_EQ(-5.0f, Upper().rotation.z);
    tab.MaxillaScaleZChangedSlot(2.5, false);
    // The scale's Z box writes the model's y without a sign change; z stays 3.
    EXPECT_EQ(Point(1.5f, 2.5f, 3.0f), Upper().scale);
    // Only the first change since the focus records: one undo restores all.
    EXPECT_EQ(1u, Steps());
    // The recorded step holds the state from before the first slot call, so undoing it also brings
    // back the rotation that a different slot changed without recording.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Point(2.5f, -7.0f, 4.0f), Upper().position);
    EXPECT_EQ(30.0f, Upper().rotation.z);
}

TEST_F(ArchesTabTest, LengthIsTheClippedWireAndLimitsTheClipping)
{
    ArchShape wire;
    // Keeps the id of the replaced shape, so that looking the wire up by id still finds it.
    wire.wireId = Upper().shapes[0].wireId;
    wire.name = L"Straight";
    // A straight line from -40 to 40 has the length 80, which makes the expected numbers easy to
    // derive.
    wire.points = {Point(-40, 0, 0), Point(40, 0, 0)};
    Upper().shapes[0] = wire;
    Upper().beginClipping = 3.0f;
    Upper().endClipping = 5.0f;
    tab.Update(&study);
    const ArchesTabWidget::Page& p = tab.GetMaxillaPage();
    // 80 less 3 clipped at the beginning and 5 at the end leaves 72.
    EXPECT_EQ(ArchesTabWidget::FormatValue(72.0), p.length->text());
    EXPECT_EQ(QStringLiteral("72.00"), QLocale::c().toString(72.0, 'f', 2));
    // The limit is half of the unclipped wire, 80 / 2 = 40, and not half of the clipped 72. The
    // two clippings together therefore cannot exceed the wire.
    EXPECT_DOUBLE_EQ(40.0, p.begin->maximum());
    EXPECT_DOUBLE_EQ(40.0, p.end->maximum());
    EXPECT_DOUBLE_EQ(0.0, p.end->minimum());
    EXPECT_DOUBLE_EQ(3.0, p.begin->value());
    EXPECT_DOUBLE_EQ(5.0, p.end->value());
}

// A read-out of the arch length group that no measurement gives reads "not
// measured" without its unit; once measured, the value and "mm".
TEST_F(ArchesTabTest, ArchLengthValuesNotMeasuredSaySo)
{
    // Places the two points of a measurement the given length apart on the x axis and marks both
    // as picked. A failed assertion leaves just the lambda, not the test, so a wrong key is
    // reported and the test goes on.
    const auto measure = [this](int32_t key, float length) {
        auto* m = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(Model().GetToothMeasurement(key));
        ASSERT_NE(m, nullptr) << key;
        m->data.points[0].point = Point(0.0f, 0.0f, 0.0f);
        m->data.points[1].point = Point(length, 0.0f, 0.0f);
        m->data.picked[0] = m->data.picked[1] = true;
    };
    struct Row
    {
        const char* what;
        // A pointer to member, so one table can name the field and the loops choose the upper or
        // lower page for it.
        QLineEdit* ArchesTabWidget::Page::*field;
        // Index into mmLabels, which must belong to the same line of the group as the field.
        int row;
        bool maxilla;
        QString measured; // the value once measured
    };
    const ArchesTabWidget::Page& upper = tab.GetMaxillaPage();
    const ArchesTabWidget::Page& lower = tab.GetMandiblePage();
    const Row rows[] = {
        {"upper from measurements", &ArchesTabWidget::Page::fromMeasurements, 1, true,
         ArchesTabWidget::FormatValue(8.5)},
        {"upper width 6-6", &ArchesTabWidget::Page::width66, 3, true, ArchesTabWidget::FormatValue(45.0)},
        {"lower from measurements", &ArchesTabWidget::Page::fromMeasurements, 1, false,
         ArchesTabWidget::FormatValue(5.5)},
        {"lower width 6-6", &ArchesTabWidget::Page::width66, 3, false, ArchesTabWidget::FormatValue(40.0)},
        {"upper width 3-3", &ArchesTabWidget::Page::width33, 2, true, QString()},
        {"lower width 3-3", &ArchesTabWidget::Page::width33, 2, false, QString()},
    };
    tab.Update(&study);
    for (const Row& r : rows) {
        const ArchesTabWidget::Page& p = r.maxilla ? upper : lower;
        EXPECT_EQ((p.*r.field)->text().toStdString(), "not measured") << r.what;
        EXPECT_TRUE(p.mmLabels[r.row]->text().isEmpty()) << r.what;
        // The replacement text is longer than a number, so the field has to be wide enough to show
        // it uncut.
        EXPECT_GE((p.*r.field)->width(), (p.*r.field)->fontMetrics().horizontalAdvance(QStringLiteral("not measured")))
            << r.what;
    }
    // Tooth 11 and 41 and both widths 6-6 measured.
    measure(0, 8.5f);
    // Keys 0 and 24 feed the sums of the upper and lower arch, 48 and 51 the widths 6-6. With one
    // tooth measured per arch the sum is that tooth's value, 8.5 and 5.5.
    measure(24, 5.5f);
    measure(48, 45.0f);
    measure(51, 40.0f);
    tab.Update(&study);
    for (const Row& r : rows) {
        const ArchesTabWidget::Page& p = r.maxilla ? upper : lower;
        if (r.measured.isEmpty())
            continue; // the canines have no tooth points here
        EXPECT_EQ((p.*r.field)->text().toStdString(), r.measured.toStdString()) << r.what;
        EXPECT_EQ(p.mmLabels[r.row]->text().toStdString(), "mm") << r.what;
    }
}

TEST_F(ArchesTabTest, PagesFollowTheCurrentArchAndTheSwitches)
{
    EXPECT_FALSE(Model().IsMaxillaArchCurrent());
    EXPECT_EQ(1, tab.GetToolBox()->currentIndex());
    tab.GetToolBox()->setCurrentIndex(0); // the user opens the maxilla page
    EXPECT_TRUE(Model().IsMaxillaArchCurrent());
    EXPECT_EQ(1u, Steps());
    // Puts the tab back on page 1 and then changes the model directly, so the two disagree and the
    // refresh has a page to switch.
    tab.GetToolBox()->setCurrentIndex(1);
    Model().SetMaxillaArchCurrent(true);
    // Taken after the page changes above, which may have recorded steps, so the check below sees
    // just what the refresh adds.
    const size_t steps = Steps();
    tab.Update(&study);
    EXPECT_EQ(0, tab.GetToolBox()->currentIndex());
    EXPECT_EQ(steps, Steps()) << "the refresh does not change the arch again";

    // The global-scope switch toggles the model's flag whatever the box says.
    Model().display.archesGlobal = true;
    // The flag is true while the box is unchecked. Starting out of step shows that the switch
    // inverts the flag: checking the box turns it from true to false.
    ASSERT_FALSE(tab.GetShowArchesGlobalCheckBox()->isChecked());
    tab.GetShowArchesGlobalCheckBox()->setChecked(true);
    EXPECT_FALSE(Model().display.archesGlobal);
    tab.GetShowArchesGlobalCheckBox()->setChecked(false);
    EXPECT_TRUE(Model().display.archesGlobal);
    tab.SetShowArchesGlobal(Qt::Checked);
    EXPECT_FALSE(Model().display.archesGlobal);

    // The pages follow the model's render options.
    Model().SetRenderOptions(true, false);
    tab.Update(&study);
    EXPECT_TRUE(tab.GetMaxillaPage().archType->isEnabled());
    EXPECT_FALSE(tab.GetMandiblePage().archType->isEnabled());
    EXPECT_FALSE(tab.GetMandiblePage().position[0]->isEnabled());
}

TEST_F(ArchesTabTest, CopyMeasurementWritesTheFirstModelsCardAndMarksTheStudy)
{
    study.AddGeometry(study.NewGeometry(true, false));
    // Makes the second model current, so a copy that wrote to the current model instead of the
    // first would be noticed.
    study.SelectGeometry(1);
    ASSERT_EQ(1u, study.GetCurrentGeometryIndex());
    tab.Update(&study);
    Vreo::Geometry::Geometry& second = Model();
    // Read before the clipping of 1 is set, so subtracting 1 gives the length the card should
    // receive.
    const float upper = second.upperArch->GetWireLength() - 1.0f;
    second.upperArch->beginClipping = 1.0f;
    const float lower = second.lowerArch->GetWireLength();
    // Cleared right before the click, so that the modified state checked later comes from the
    // copy.
    study.results.modified = false;
    QTest::mouseClick(tab.GetCopyMeasurementButton(), Qt::LeftButton);
    Vreo::Geometry::Geometry* first = study.GetGeometry(0);
    ASSERT_NE(nullptr, first->rusianCard);
    // The upper length goes to entry 0 and the lower one to entry 11 of the card's sizes.
    EXPECT_FLOAT_EQ(upper, first->rusianCard->ArchSizes[0]);
    EXPECT_FLOAT_EQ(lower, first->rusianCard->ArchSizes[11]);
    EXPECT_TRUE(study.IsModified()) << "the card edit must reach the study file";
    EXPECT_EQ(0u, Steps());
}

TEST_F(ArchesTabTest, Screenshot)
{
    Model().SetMaxillaArchCurrent(true);
    tab.Update(&study);
    tab.show();
    QTest::qWait(20);
    // The folded length group opened as the pointer does it: enter, click.
    const ArchesTabWidget::Page& p = tab.GetMaxillaPage();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(p.lengthGroup, &enter);
    // Clicks 4 pixels below the upper edge, on the title strip, in the middle of the width.
    QTest::mouseClick(p.lengthGroup, Qt::LeftButton, Qt::NoModifier, QPoint(p.lengthGroup->width() / 2, 4));
    QApplication::processEvents();
    ASSERT_TRUE(p.lengthGroup->IsExpanded());
    const QImage shot = tab.grab().toImage();
    const QString path = QDir::temp().filePath(QStringLiteral("archestab.png"));
    EXPECT_TRUE(shot.save(path));
    // Each value and its unit drawn whole inside the group, which the page's
    // scroll area may scroll: their dark text pixels within the group's picture.
    // A value no measurement gives reads "not measured", without a unit.
    const QImage group = p.lengthGroup->grab().toImage();
    // In the same order as mmLabels, since one row index is used for both.
    const QLineEdit* values[] = {p.length, p.fromMeasurements, p.width33, p.width66};
    for (int row = 0; row < 4; ++row) {
        const bool measured = values[row]->text() != QStringLiteral("not measured");
        if (!measured) {
            EXPECT_TRUE(p.mmLabels[row]->text().isEmpty()) << row;
        }
        for (const QWidget* w : {static_cast<const QWidget*>(values[row]), static_cast<const QWidget*>(p.mmLabels[row])}) {
            SCOPED_TRACE(row);
            if (!measured && w == p.mmLabels[row])
                continue;
            ASSERT_TRUE(w->isVisible());
            const QRect inGroup(w->mapTo(p.lengthGroup, QPoint(0, 0)), w->size());
            EXPECT_TRUE(p.lengthGroup->rect().contains(inGroup)) << "cut off";
            // Limits the loops to the picture, so that pixel() is not asked for a point outside
            // it.
            const QRect drawn = inGroup.intersected(group.rect());
            int dark = 0;
            for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
                for (int x = drawn.left(); x <= drawn.right(); ++x)
                    dark += qGray(group.pixel(x, y)) < 110 ? 1 : 0;
            }
            // Counts pixels with a grey value below 110. More than 8 of them are taken as drawn
            // text, which does not depend on the font.
            EXPECT_GT(dark, 8) << "no text in " << w->metaObject()->className();
        }
    }
}
