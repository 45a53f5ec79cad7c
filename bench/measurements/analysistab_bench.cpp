// The analysis tab's full refresh with every tooth key measured and Bolton
// current, beside a plain loop that formats and sets the same fields' texts
// and style sheets (the chart's fields and the Bolton page's values).
#include "components/analysis/analisystabwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/geometry.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include <QLineEdit>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Study, tab and field list shared by both benchmarks. The tab is declared after the study it is
// updated from, so it is destroyed first.
struct Fixture
{
    Fixture()
    {
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        for (int key = 0; key < 120; ++key) {
            auto* m = dynamic_cast<Vreo::Measurements::PointToPointMeasurement*>(model->GetToothMeasurement(key));
            // Keys whose measurement is absent or of another type give a null cast and are passed
            // over.
            if (m == nullptr)
                continue;
            // Each key gets its own x, so the texts differ: key 20 puts the point at 5.2.
            m->data.points[1].point = Vreo::Math::Point(5.0f + 0.01f * static_cast<float>(key), 1.0f, 0.0f);
            m->data.picked[0] = m->data.picked[1] = true;
        }
        model->parameters.currentAnalysis = model->analyses[0];
        tab.Update(&study, false);
        for (Vreo::Components::MeasurementEdit* field : tab.GetMeasurementEdits())
            fields.push_back(field);
        for (QLineEdit* field : tab.GetBoltonPage()->findChildren<QLineEdit*>())
            fields.push_back(field);
    }
    Vreo::Studies::Study study{true};
    Vreo::Components::AnalisysTabWidget tab{QStringLiteral("Analysis"), nullptr};
    // Plain pointers to widgets that belong to the tab.
    std::vector<QLineEdit*> fields;
};

// Built on the first call, not at program start, because a QWidget needs a QApplication to exist.
Fixture& Get()
{
    static Fixture fixture;
    return fixture;
}

void BM_AnalysisTabUpdate(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state)
        f.tab.Update(&f.study, false);
}
BENCHMARK(BM_AnalysisTabUpdate)->Unit(benchmark::kMicrosecond);

void BM_PlainFieldLoop(benchmark::State& state)
{
    Fixture& f = Get();
    const QLocale locale;
    for (auto _ : state) {
        // The value restarts in each iteration and is raised before use, so the first field shows
        // 5.0 and the tenth 5.1.
        double value = 5.0;
        for (QLineEdit* field : f.fields) {
            value += 0.01;
            field->setText(locale.toString(value, 'f', 1));
            field->setStyleSheet(QString());
        }
    }
}
BENCHMARK(BM_PlainFieldLoop)->Unit(benchmark::kMicrosecond);

} // namespace
