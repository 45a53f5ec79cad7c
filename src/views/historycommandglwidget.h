#pragma once

#include "history/historycommand.h"
#include "views/glwidgetcamerastate.h"

namespace Vreo {
namespace Components {

class GLWidget;

// Undo of a view's camera: undo and redo swap the captured camera state with
// the live one while the view's update counter is raised; when the counter
// is back at zero the view emits its layout's UpdateComponentsSignal and repaints.
class HistoryCommandGLWidget : public History::HistoryCommand
{
public:
    enum Mode {
        kCamera = 0, // the only mode that acts
    };
    // Captures state (the view's current camera when null).
    HistoryCommandGLWidget(History::HistorySet* owner, int mode, GLWidget* view,
                           const GLWidgetCameraState* state = nullptr);

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

    const GLWidgetCameraState& GetState() const { return m_state; }
    GLWidget* GetView() const { return m_view; }

private:
    int m_mode;
    GLWidget* m_view; // not owned
    GLWidgetCameraState m_state;
};

} // namespace Components
} // namespace Vreo
