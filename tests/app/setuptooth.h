// The segmented sample arches with their brackets opened in a window's one
// view on the Set-up tab, tooth 11 selected by a right click on its crown and
// "Pan object" chosen; and the pixel helpers of the set-up drags.
#pragma once

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/box.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "sampleteeth.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

namespace SetupTooth {

using Vreo::Components::GLWidget;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// The appliance set libraries of the build (folder), and no update check: where the
// appliances' window tests start.
inline void UseSetLibraries(const char* folder)
{
    Vreo::Platform::Solvend::SetSetLibraryFolder(folder);
    Vreo::Platform::Kinvale::SetSetLibraryFolder(folder);
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
}

// A main window of the tests' size, shown and exposed; one already made is kept.
inline void ShowWindow(std::unique_ptr<Vreo::App::MainWindow>& window)
{
    if (window)
        return;
    window = std::make_unique<Vreo::App::MainWindow>();
    window->resize(1280, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestSupport::kWindowWaitMs));
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// The view's pixel of a point of the object, as the view draws the object now.
inline QPoint PixelOf(GLWidget& view, const Vreo::Geometry::Geometry& model, const GeometryObject& object,
                      const Point& point)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGeometryObjectMatrix(object.GetTypeCode()));
    const Point p = point.Transform(m);
    const int hw = view.width() / 2;
    const int hh = view.height() / 2;
    return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
}

// Pixels of the rectangle that differ clearly between the two pictures.
inline int Changed(const QImage& before, const QImage& after, const QRect& rect)
{
    int count = 0;
    const QRect inside = rect.intersected(before.rect()).intersected(after.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60)
                ++count;
        }
    }
    return count;
}

// The pixel box of the object's bounding box as the view draws the object now.
inline QRect CrownBox(GLWidget& view, const Vreo::Geometry::Geometry& model, const GeometryObject& object)
{
    const Vreo::Math::Box bound = object.GetBoundBox();
    QRect box;
    for (int corner = 0; corner < 8; ++corner) {
        const Point p((corner & 1) ? bound.max.x : bound.min.x, (corner & 2) ? bound.max.y : bound.min.y,
                      (corner & 4) ? bound.max.z : bound.min.z);
        const QPoint pixel = PixelOf(view, model, object, p);
        box = box.isNull() ? QRect(pixel, QSize(1, 1)) : box.united(QRect(pixel, QSize(1, 1)));
    }
    return box;
}

// The sample arches (with the sample's brackets when asked) segmented,
// changed by edit when given, and written as a study file; their layout.
inline void WriteSegmentedSample(const QString& path, bool brackets, Vreo::App::SampleArches* layout = nullptr,
                                 const std::function<void(Vreo::Geometry::Geometry&)>& edit = {})
{
    auto study = std::make_unique<Vreo::Studies::Study>(true);
    study->AddGeometry(study->NewGeometry(true, false));
    study->SelectGeometry(1);
    Vreo::Geometry::Geometry& model = *study->GetCurrentGeometry();
    const Vreo::App::SampleArches arches = brackets ? Vreo::App::AddSampleArchesWithBrackets(model, 20000)
                                                    : Vreo::App::AddSampleArches(model, 20000);
    ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(model, arches));
    if (edit)
        edit(model);
    study->SetSaveFile(path.toStdWString(), nullptr, true);
    ASSERT_TRUE(study->Save());
    if (layout != nullptr)
        *layout = arches;
}

struct Opened
{
    QTemporaryDir dir;
    Vreo::App::SampleArches arches;
    std::unique_ptr<Vreo::App::MainWindow> window;
    Vreo::Geometry::Geometry* model = nullptr;
    GLWidget* view = nullptr;
    const Vreo::App::SampleTooth* tooth = nullptr;
    GeometryObject* object = nullptr;
};

// Writes the study, opens it and selects tooth 11 for "Pan object" on the Set-up tab.
inline void Open(Opened& s)
{
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    const QString path = s.dir.filePath(QStringLiteral("segmented.qzt"));
    ASSERT_NO_FATAL_FAILURE(WriteSegmentedSample(path, true, &s.arches));
    s.window = std::make_unique<Vreo::App::MainWindow>();
    Vreo::App::MainWindow& window = *s.window;
    window.resize(1280, 960);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSupport::kWindowWaitMs));
    window.OpenFileFromCommandLine(path.toStdWString());
    ASSERT_NE(window.GetStudy(), nullptr);
    window.OneViewAction->trigger();
    Settle();
    QApplication::setActiveWindow(&window);
    window.ShowTabSetupAction->trigger();
    Settle();
    s.model = window.GetStudy()->GetCurrentGeometry();
    ASSERT_TRUE(s.model->IsSegmented());
    s.view = window.GetOneViewWidget()->GetViews().front();
    ASSERT_NE(s.view, nullptr);
    ASSERT_TRUE(s.view->isVisible());

    // Tooth 11, selected by a right click on its crown.
    for (const Vreo::App::SampleTooth& each : s.arches.upper.teeth)
        s.tooth = each.toothIndex == 0 ? &each : s.tooth;
    ASSERT_NE(s.tooth, nullptr);
    const int32_t code = Vreo::Geometry::Geometry::GetObjectTypeOfTooth(s.tooth->toothIndex);
    s.object = s.model->GetGeometryObjectOfType(code);
    ASSERT_NE(s.object, nullptr);
    const QPoint crown = PixelOf(*s.view, *s.model, *s.object, s.tooth->base + (s.tooth->tip - s.tooth->base) * 0.8f);
    ASSERT_TRUE(s.view->rect().contains(crown));
    QTest::mouseClick(s.view, Qt::RightButton, Qt::NoModifier, crown);
    Settle();
    ASSERT_EQ(s.model->GetSelectedGeometryObject(), s.object);
    window.TranslateObjectAction->trigger();
    Settle();
    ASSERT_EQ(s.view->GetObjectMouseMode(), 2);
}

} // namespace SetupTooth
