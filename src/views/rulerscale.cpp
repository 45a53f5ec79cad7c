#include "views/rulerscale.h"

#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "views/viewmatrix.h"
#include "views/viewrenderflags.h"

#include <QColor>
#include <QPainter>
#include <QString>

namespace Vreo {
namespace Components {

void DrawRulerScale(QPainter* painter, int w, int h, float k)
{
    const float v = 1024.0f / float(w) * (float(w) / k);
    int step = 1;
    int subdivisions = 10;
    RulerStep(v, step, subdivisions);
    const bool black = OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().whiteBackground;
    const float major = float(step) * k;
    if (painter == nullptr) {
        if (black)
            OpenGL::GLHelper::Instance().SetColor(0.0f, 0.0f, 0.0f, 0.8f);
        else
            OpenGL::GLHelper::Instance().SetColor(0.8f, 0.8f, 0.8f, 0.8f);
        glBegin(GL_LINES);
        glVertex2f(10.0f, float(h - 10));
        glVertex2f(float(w - 20), float(h - 10));
        for (float x = 0.0f; x <= float(w - 30); x += major) {
            glVertex2f(x + 10.0f, float(h - 10));
            glVertex2f(x + 10.0f, float(h - 20));
            for (int i = 1; i < subdivisions; ++i) {
                const float minor = x + float(i) * major / float(subdivisions);
                if (minor > float(w - 30))
                    break;
                glVertex2f(minor + 10.0f, float(h - 10));
                glVertex2f(minor + 10.0f, float(h - 15));
            }
        }
        glEnd();
        return;
    }
    painter->setPen(black ? QColor(0, 0, 0) : QColor(204, 204, 204));
    int value = 0;
    for (float x = 0.0f; x <= float(w - 30); x += major) {
        painter->drawText(int(x), 30, value == 0 ? QString::asprintf("%d [mm]", value) : QString::asprintf("%d", value));
        value += step;
    }
}

} // namespace Components
} // namespace Vreo
