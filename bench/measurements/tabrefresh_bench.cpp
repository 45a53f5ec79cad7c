// The measurements tab's refresh with unchanged counts (50 measurements, 20
// planes, 10 guide lines), beside making the same texts and refilling three
// plain lists with them.
#include "components/measurements/measurementstabwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

// Makes a point from coordinates alone, with objectType set to -1 in place of an object's type
// code.
GeometryObjectPoint At(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.objectType = -1;
    return p;
}

QApplication& App()
{
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Qt reads this variable while the application object is constructed, so it has to be set
        // first. The offscreen platform needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The study's model with its three kinds of entries, and a tab showing them. A QApplication must
// exist before one is made, as the constructor creates a widget.
struct Filled
{
    Vreo::Studies::Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    std::unique_ptr<Vreo::Components::MeasurementsTabWidget> tab;

    Filled()
    {
        model = study.GetCurrentGeometry();
        for (int i = 0; i < 50; ++i) {
            auto* m = new Vreo::Measurements::PointToPointMeasurement(model, L"Distance", 0);
            m->data.points[0] = At(0, 0, 0);
            // The lengths differ from entry to entry: i = 2 ends at (2, 1, 2), a distance of 3.
            m->data.points[1] = At(static_cast<float>(i), 1, 2);
            m->data.picked[0] = m->data.picked[1] = true;
            model->measurements.push_back(m);
        }
        for (int i = 0; i < 20; ++i) {
            // Set before each call, so every plane is added from the same mode whatever the last
            // call did to it.
            model->parameters.interactionMode = 12;
            model->AddCustomPlane(At(static_cast<float>(i), 0, 0));
        }
        for (int i = 0; i < 10; ++i) {
            auto* line = new Vreo::Measurements::GuideLine(model, L"Guide", At(0, 0, 0));
            line->AddPoint(At(static_cast<float>(i + 1), 5, 0));
            model->guideLines.push_back(line);
        }
        tab = std::make_unique<Vreo::Components::MeasurementsTabWidget>(QStringLiteral("Measurements"), nullptr);
        // The first refresh meets the new entries here, outside the timing, so the timed ones find
        // the counts unchanged.
        tab->Update(&study);
    }
};

Filled& TheTab()
{
    // Must come before the widget is made on the next line.
    App();
    static Filled* filled = new Filled;
    return *filled;
}

void BM_TabRefresh(benchmark::State& state)
{
    Filled& f = TheTab();
    for (auto _ : state)
        f.tab->Update(&f.study);
}
BENCHMARK(BM_TabRefresh)->Unit(benchmark::kMillisecond);

void BM_RefillListsWithTexts(benchmark::State& state)
{
    // Also makes sure the application exists before the list widgets below are constructed.
    Filled& f = TheTab();
    QListWidget lists[3];
    // The same texts made afresh, then the lists cleared and filled again.
    for (auto _ : state) {
        std::vector<QString> texts[3];
        for (const Vreo::Measurements::CustomPlane* plane : f.model->customPlanes)
            texts[0].push_back(QString::fromStdWString(plane->GetName()));
        for (const Vreo::Measurements::Measurement* m : f.model->measurements)
            texts[1].push_back(QString::fromStdWString(m->GetDescription()));
        for (const Vreo::Measurements::GuideLine* line : f.model->guideLines)
            texts[2].push_back(QString::fromStdWString(line->GetDescription()));
        for (int k = 0; k < 3; ++k) {
            // Deletes the items of the previous iteration, so the lists don't grow.
            lists[k].clear();
            for (const QString& text : texts[k]) {
                // Passing the list as parent appends the item and hands it over to the list.
                auto* item = new QListWidgetItem(text, &lists[k]);
                // Setting a check state gives the row its check box.
                item->setCheckState(Qt::Checked);
            }
        }
    }
}
BENCHMARK(BM_RefillListsWithTexts)->Unit(benchmark::kMillisecond);

} // namespace
