// The main window's one refresh of every action and tab state, on a study whose
// model lists 300 objects, against the yardstick: Qt setting the same enabled,
// checked and visible states on every action and the enabled state of every tab
// directly. Needs an X server, e.g. (one command line):
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_updatecomponents
//     --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/widgets/tabvisibility.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "studies/study.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

#include <memory>
#include <vector>

using namespace Vreo;

namespace {

struct Fixture
{
    std::unique_ptr<App::MainWindow> window;
    struct State
    {
        QAction* action;
        bool enabled, checked, visible;
    };
    std::vector<State> states;
    std::vector<std::pair<QWidget*, bool>> tabs;

    Fixture()
    {
        ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        window = std::make_unique<App::MainWindow>();
        window->show();
        auto* study = new Studies::Study(true);
        Geometry::Geometry* model = study->GetCurrentGeometry();
        for (int i = 0; i < 300; ++i) {
            auto* object = new Geometry::GeometryObject(model, false);
            object->SetTypeCode(0x100 + i);
            object->AddObserver(model);
            model->objects.push_back(object);
        }
        window->SetStudy(study);
        window->UpdateComponents();
        for (QAction* a : window->findChildren<QAction*>())
            states.push_back({a, a->isEnabled(), a->isChecked(), a->isVisible()});
        for (Components::TabVisibility* tab : window->GetTabList())
            tabs.emplace_back(tab, tab->isEnabled());
    }
};

Fixture& Get()
{
    static Fixture fixture;
    return fixture;
}

void BM_UpdateComponents(benchmark::State& state)
{
    App::MainWindow& window = *Get().window;
    for (auto _ : state)
        window.UpdateComponents();
}
BENCHMARK(BM_UpdateComponents);

void BM_DirectWidgetUpdates(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state) {
        for (const Fixture::State& s : f.states) {
            s.action->setEnabled(s.enabled);
            s.action->setChecked(s.checked);
            s.action->setVisible(s.visible);
        }
        for (const auto& tab : f.tabs)
            tab.first->setEnabled(tab.second);
    }
}
BENCHMARK(BM_DirectWidgetUpdates);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Get().window.reset();
    return 0;
}
