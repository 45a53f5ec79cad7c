/*
 * Exchanges a view's live camera with a stored copy, bracketed by Before and After, which raise
 * and lower the view's update counter. While other holders keep that counter above zero, After
 * emits and paints nothing, so nested steps end in one repaint.
 */
#include "views/historycommandglwidget.h"

#include "views/glwidget.h"

#include <utility>

namespace Vreo {
namespace Components {

HistoryCommandGLWidget::HistoryCommandGLWidget(History::HistorySet* owner, int mode, GLWidget* view,
                                               const GLWidgetCameraState* state)
    : HistoryCommand(owner)
    , m_mode(mode)
    , m_view(view)
{
    // A given state wins over the view's own camera.
    if (state != nullptr)
        m_state = *state;
    else if (view != nullptr)
        m_state = view->GetCameraState();
}

void HistoryCommandGLWidget::Before()
{
    if (m_mode == kCamera && m_view != nullptr)
        m_view->Increment();
}

void HistoryCommandGLWidget::Swap()
{
    if (m_mode == kCamera && m_view != nullptr)
        std::swap(m_view->CameraState(), m_state);
}

void HistoryCommandGLWidget::After()
{
    if (m_mode != kCamera || m_view == nullptr)
        return;
    m_view->Decrement();
    if (m_view->GetUpdateCount() == 0) {
        m_view->EmitUpdateComponents();
        m_view->updateGL();
    }
}

void HistoryCommandGLWidget::Discard()
{
}

} // namespace Components
} // namespace Vreo
