// A tooth of the set-up dragged by the arrow of "Pan object", as the user
// drags it: drawn at its new place while the drag goes on (before any
// aligner is made), moved along the arrow held only.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "sampleteeth.h"
#include "windowinput.h"
#include "applicationsettings/settings.h"
#include "components/segmentation/contourtabwidget.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "support/waits.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Vreo::Components::GLWidget;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

// The view's pixel of a point of the object, as the view draws the object now.
QPoint PixelOf(GLWidget& view, Vreo::Geometry::Geometry& model, const GeometryObject& object, const Point& point)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGeometryObjectMatrix(object.GetTypeCode()));
    const Point p = point.Transform(m);
    const int hw = view.width() / 2;
    const int hh = view.height() / 2;
    return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
}

// The pixel of a point of the model's own frame (the handles are drawn in it).
QPoint PixelOfModelPoint(GLWidget& view, Vreo::Geometry::Geometry& model, const Point& point)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGlobalMatrix());
    const Point p = point.Transform(m);
    const int hw = view.width() / 2;
    const int hh = view.height() / 2;
    return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
}

// Pixels of the rectangle that differ clearly between the two pictures.
int Changed(const QImage& before, const QImage& after, const QRect& rect)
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

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

} // namespace

TEST(MainWindowSetupDrag, ADraggedToothIsDrawnWhereItIsAndMovesAlongItsArrow)
{
    Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("segmented.qzt"));
    Vreo::App::SampleArches arches;
    {
        auto study = std::make_unique<Vreo::Studies::Study>(true);
        study->AddGeometry(study->NewGeometry(true, false));
        study->SelectGeometry(1);
        arches = Vreo::App::AddSampleArchesWithBrackets(*study->GetCurrentGeometry(), 20000);
        ASSERT_NO_FATAL_FAILURE(SampleTeeth::Segment(*study->GetCurrentGeometry(), arches));
        study->SetSaveFile(path.toStdWString(), nullptr, true);
        ASSERT_TRUE(study->Save());
    }

    Vreo::App::MainWindow window;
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
    Vreo::Geometry::Geometry& model = *window.GetStudy()->GetCurrentGeometry();
    ASSERT_TRUE(model.IsSegmented());
    GLWidget* view = window.GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());

    // Tooth 11, selected by a right click on its crown.
    const Vreo::App::SampleTooth* found = nullptr;
    for (const Vreo::App::SampleTooth& each : arches.upper.teeth)
        found = each.toothIndex == 0 ? &each : found;
    ASSERT_NE(found, nullptr);
    const Vreo::App::SampleTooth& tooth = *found;
    const int32_t code = Vreo::Geometry::Geometry::GetObjectTypeOfTooth(tooth.toothIndex);
    GeometryObject* object = model.GetGeometryObjectOfType(code);
    ASSERT_NE(object, nullptr);
    const QPoint crown = PixelOf(*view, model, *object, tooth.base + (tooth.tip - tooth.base) * 0.8f);
    ASSERT_TRUE(view->rect().contains(crown));
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, crown);
    Settle();
    ASSERT_EQ(model.GetSelectedGeometryObject(), object);
    window.TranslateObjectAction->trigger();
    Settle();
    ASSERT_EQ(view->GetObjectMouseMode(), 2);

    // The crown's box as drawn before the drag.
    const QImage before = WindowInput::Frame(*view);
    const Vreo::Math::Box bound = object->GetBoundBox();
    QRect box;
    for (int corner = 0; corner < 8; ++corner) {
        const Point p((corner & 1) ? bound.max.x : bound.min.x, (corner & 2) ? bound.max.y : bound.min.y,
                      (corner & 4) ? bound.max.z : bound.min.z);
        const QPoint pixel = PixelOf(*view, model, *object, p);
        box = box.isNull() ? QRect(pixel, QSize(1, 1)) : box.united(QRect(pixel, QSize(1, 1)));
    }
    const Point centre = object->GetHandleCentre();
    const Point axis = object->axes.sagittal;
    const Point startCentre = Point().Transform(model.GetGeometryObjectMatrix(object->GetTypeCode()));
    const QPoint from = PixelOfModelPoint(*view, model, centre + axis * 0.6f);
    const QPoint to = PixelOfModelPoint(*view, model, centre + axis * 1.6f);
    ASSERT_GT((to - from).manhattanLength(), 20) << "the arrow is seen end on";

    // Pressed on the red arrow and dragged along it; the button still held.
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QApplication::processEvents();
    }
    Settle();
    const QImage during = WindowInput::Frame(*view);
    const Point moved = Point().Transform(model.GetGeometryObjectMatrix(object->GetTypeCode())) - startCentre;
    Point along = axis;
    along.Normalize();
    const float length = moved.Dot(along);
    EXPECT_GT(length, 1.0f) << "the tooth as drawn did not move along the arrow";
    EXPECT_LT((moved - along * length).Length(), 0.05f * std::fabs(length) + 0.01f)
        << "the tooth moved off its arrow by " << (moved - along * length).Length() << " of " << length;
    EXPECT_GT(Changed(before, during, box), box.width() * box.height() / 10)
        << "the crown is not drawn at its new place during the drag";
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    Settle();
    // One undo step takes the drag back, and the layout shown with it.
    window.UndoAction->trigger();
    Settle();
    const Point undone = Point().Transform(model.GetGeometryObjectMatrix(object->GetTypeCode()));
    EXPECT_LT((undone - startCentre).Length(), 1e-3f) << "the undo left the tooth moved";
    EXPECT_EQ(model.GetSetupStage(), 0);
    EXPECT_LT(Changed(before, WindowInput::Frame(*view), box), box.width() * box.height() / 20)
        << "the undo does not show the tooth back";
    window.SetStudy(nullptr);
}
