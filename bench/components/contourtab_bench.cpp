// The segmentation tab's refresh on a segmented 28-tooth model at the set-up
// page and on 28 contours at the contour check page, against a plain loop
// that sets the same controls' values and visibility once, signals blocked.

#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "components/widgets/slider.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <memory>

using namespace Vreo;

namespace {

// Times ContourTabWidget::Update on two kinds of 28-tooth model, next to a hand-written loop that
// writes the tab's controls directly. Fixture builds a study, fills a geometry with either tooth
// objects and bracket records or contours, and owns the tab under test. Every benchmark makes its
// own Fixture and runs one Update before the timed loop, so model building and the first fill stay
// out of the figures. The PlainLoop benchmarks then write to that same refreshed tab. The table
// leaves out 7, 15, 23 and 31, the last place in each group of eight.
constexpr int32_t kTeeth[28] = {0,  1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13, 14,
                                16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30};

// Builds the two-digit number from the group of eight (tens) and the place in it (units), then
// shifts it up one byte; indices from 16 on also get bit 16 set. Index 0 gives 11 << 8 = 2816;
// index 30 gives 47 << 8 = 12032, plus 65536 = 77568.
int32_t ToothCode(int32_t index)
{
    const int32_t fdi = (index / 8 + 1) * 10 + index % 8 + 1;
    return index < 16 ? fdi << 8 : 0x10000 + (fdi << 8);
}

// Members are destroyed in reverse order of declaration, so the tab goes before the study that
// Update was given.
struct Fixture
{
    explicit Fixture(bool segmented)
    {
        Studies::Study::GeometryPtr made = study.NewGeometry(false, false);
        made->studyFields.setupModel = true;
        study.AddGeometry(made);
        study.SelectGeometry(0);
        // A plain pointer that is used after the local smart pointer has gone, so it relies on the
        // study keeping the geometry added above.
        model = made.get();
        for (int32_t index : kTeeth) {
            if (segmented) {
                auto* tooth = new Geometry::GeometryObject(model, false);
                tooth->SetTypeCode(ToothCode(index));
                model->objects.push_back(tooth);
                // The bracket record shares the tooth's index, so each of the 28 objects has its
                // record filled too.
                Brackets::Bracket& record = model->brackets[index];
                record.settings.derivedPoints[0].point = Math::Point(0, 0, 10);
                record.settings.axisReady = true;
                for (int i = 0; i < 4; ++i) {
                    record.settings.referenceEntries[i].point = Math::Point(float(i), 0, 0);
                    record.settings.referenceSet[i] = true;
                }
            } else {
                auto* contour = new Contours::ToothContour(model);
                contour->SetToothIndex(index);
                for (int i = 0; i < 10; ++i) {
                    Math::GeometryObjectPoint point;
                    // Ten points in a straight row, with the tooth index as y: index 4 runs from
                    // (0, 4, 0) to (9, 4, 0).
                    point.point = Math::Point(float(i), float(index), 0.0f);
                    contour->AppendPoint(point, false, nullptr);
                }
                contour->created = true;
                model->toothContours[index] = contour;
            }
        }
        if (segmented) {
            model->InitDefaultMatrixSets();
            // This state and step pair selects the set-up page; the pair 2 and 3 in the other
            // branch selects the contour check page.
            model->parameters.segmentationState = 5;
            model->parameters.segmentationStep = 8;
        } else {
            model->parameters.segmentationState = 2;
            model->parameters.segmentationStep = 3;
        }
        History::HistoryManager::Instance().Clear();
    }
    Studies::Study study{false};
    Geometry::Geometry* model = nullptr;
    Components::ContourTabWidget tab{QStringLiteral("Teeth Segmentation"), nullptr};
};

void ContourTab_UpdateSetupPage(benchmark::State& state)
{
    Fixture f(true);
    f.tab.Update(&f.study);
    for (auto _ : state)
        f.tab.Update(&f.study);
}
BENCHMARK(ContourTab_UpdateSetupPage)->Unit(benchmark::kMillisecond);

void ContourTab_UpdateContourPage(benchmark::State& state)
{
    Fixture f(false);
    f.tab.Update(&f.study);
    for (auto _ : state)
        f.tab.Update(&f.study);
}
BENCHMARK(ContourTab_UpdateContourPage)->Unit(benchmark::kMillisecond);

// The yardstick: the controls the refresh touches, each set once.
void PlainLoop(Fixture& f, bool setup)
{
    Components::ContourTabWidget& t = f.tab;
    for (Components::MeasurementEdit* edit : t.ToothEdits) {
        // The blocker lasts for one pass of the loop, so changing an edit cannot run the slots
        // connected to it and add their cost to the yardstick.
        const QSignalBlocker blocker(edit);
        edit->setStyleSheet(setup ? QString() : QStringLiteral("background:none;border-width: 2px"));
        edit->setEnabled(!setup);
    }
    for (QLabel* label : t.StepLabels) {
        label->setStyleSheet(QStringLiteral("color: black;"));
        label->setVisible(!setup);
    }
    // Comparing the two booleans serves both pages with one loop: a widget is shown when its
    // membership of the set-up list equals the flag. With setup true the six listed widgets show
    // and the other six hide; with setup false it is the reverse.
    for (QWidget* w : std::initializer_list<QWidget*>{t.SetupGroup, t.InitialMatrixGroup, t.FinalMatrixGroup,
                                                      t.SmileSimulationGroup, t.UploadSetupGroup, t.ToothChart,
                                                      t.StepListWidget, t.WizardButtonsWidget, t.ChangeContoursGroup,
                                                      t.ConeSizeWidget, t.SelectedLabel, t.StepTitleLabel})
        w->setVisible(setup == (w == t.SetupGroup || w == t.InitialMatrixGroup || w == t.FinalMatrixGroup ||
                                w == t.SmileSimulationGroup || w == t.UploadSetupGroup || w == t.SelectedLabel));
    for (QAction* action : {t.ShowBracketsAction, t.ShowArchesAction, t.GingivaAction, t.DetectCollisionAction})
        action->setChecked(false);
    // Both blockers live to the end of the function, so they must be made before the setValue
    // calls, which would otherwise emit valueChanged.
    const QSignalBlocker s1(t.SetupStepSlider);
    const QSignalBlocker s2(t.SetupToothSlider);
    t.SetupStepSlider->setValue(f.model->GetSetupStage());
    t.SetupToothSlider->setValue(f.model->GetSetupStep());
    for (auto& row : t.DeviationEdits) {
        for (QLineEdit* edit : row)
            edit->setText(QStringLiteral("0.00"));
    }
    t.SetupSelectedLabel->setText(QStringLiteral("Selected : NONE"));
    t.StepTitleLabel->setText(QStringLiteral("Step 3: Check contours on upper teeth"));
}

void ContourTab_PlainLoopSetupPage(benchmark::State& state)
{
    Fixture f(true);
    // One real refresh first, so the plain loop starts from controls that already belong to this
    // page.
    f.tab.Update(&f.study);
    for (auto _ : state)
        PlainLoop(f, true);
}
BENCHMARK(ContourTab_PlainLoopSetupPage)->Unit(benchmark::kMillisecond);

void ContourTab_PlainLoopContourPage(benchmark::State& state)
{
    Fixture f(false);
    f.tab.Update(&f.study);
    for (auto _ : state)
        PlainLoop(f, false);
}
BENCHMARK(ContourTab_PlainLoopContourPage)->Unit(benchmark::kMillisecond);

} // namespace
