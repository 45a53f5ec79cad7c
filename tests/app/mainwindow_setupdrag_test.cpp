// A tooth of the set-up dragged by the arrow of "Pan object", as the user
// drags it: drawn at its new place while the drag goes on (before any
// aligner is made), moved along the arrow held only.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "applicationsettings/settings.h"
#include "components/segmentation/contourtabwidget.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "setuptooth.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "windowinput.h"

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

using SetupTooth::Changed;
using SetupTooth::CrownBox;
using SetupTooth::Settle;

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

} // namespace

TEST(MainWindowSetupDrag, ADraggedToothIsDrawnWhereItIsAndMovesAlongItsArrow)
{
    SetupTooth::Opened opened;
    ASSERT_NO_FATAL_FAILURE(SetupTooth::Open(opened));
    Vreo::App::MainWindow& window = *opened.window;
    Vreo::Geometry::Geometry& model = *opened.model;
    GLWidget* view = opened.view;
    GeometryObject* object = opened.object;

    // The crown's box as drawn before the drag.
    const QImage before = WindowInput::Frame(*view);
    const QRect box = CrownBox(*view, model, *object);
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
