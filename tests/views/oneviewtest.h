#pragma once

// A one-view layout on screen showing the two jaws of a test study, for tests
// that send input to the view.

#include "viewtestsupport.h"

#include "history/historymanager.h"
#include "opengl/glhelper.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace ViewTest {

class OneViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        UseTestColours();
        study = MakeStudy();
        layout = std::make_unique<Vreo::Components::OneViewWidget>();
        layout->resize(600, 400);
        ShowAndWait(layout.get());
        ASSERT_TRUE(layout->GetFrontView()->isValid()) << "no OpenGL context";
        layout->SetStudy(study.get());
        layout->SetActive(true);
        layout->Activate();
        view = layout->GetFrontView();
        Settle();
    }

    void TearDown() override
    {
        Vreo::OpenGL::GLHelper::Instance().SetUpdatesEnabled(true);
        layout.reset();
        study.reset();
        DocumentTest::ResetHistory();
    }

    // One mouse event at (x, y) of the view; a move carries the button as held.
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(x, y), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    }

    Vreo::Geometry::Geometry* Model() { return study->GetCurrentGeometry(); }
    Vreo::History::HistoryManager& History() { return Vreo::History::HistoryManager::Instance(); }

    std::unique_ptr<Vreo::Studies::Study> study;
    std::unique_ptr<Vreo::Components::OneViewWidget> layout;
    Vreo::Components::GLWidget* view = nullptr;
};

} // namespace ViewTest
