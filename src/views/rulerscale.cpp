/*
 * Draws the ruler in two passes that choose the same tick step from the scale: the lines in GL
 * without a painter, the numbers through a painter. Both passes walk the major ticks from 0 to w -
 * 30, so the numbers belong to the drawn lines. A change to the walk or the step has to reach
 * both.
 */
#include "views/rulerscale.h"

#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "views/outlinedtext.h"
#include "views/viewmatrix.h"
#include "views/viewrenderflags.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vreo {
namespace Components {

namespace {

// The millimetres between major ticks and the minor ticks between them.
void Steps(float k, int& step, int& subdivisions)
{
    // The step follows from the millimetres that 1024 pixels cover, not from the real width, so
    // views at the same scale get the same ticks. At k = 8 that length is 128 mm.
    RulerStep(1024.0f / k, step, subdivisions);
}

// The baseline of the numbers.
const int kLabelBaseline = 30;

// The least room between two numbers, in pixels.
const int kLabelGap = 6;

// Zero alone carries the unit, which can make it the widest text of the ruler.
QString LabelText(int value) { return value == 0 ? QString::asprintf("%d [mm]", value) : QString::asprintf("%d", value); }

} // namespace

std::vector<RulerLabel> RulerLabels(int w, float k, const QFontMetrics& metrics)
{
    std::vector<RulerLabel> labels;
    // With such a scale the distance between ticks would not be positive and the loop below would
    // never reach its end.
    if (k <= 0.0f)
        return labels;
    int step = 1;
    int subdivisions = 10;
    Steps(k, step, subdivisions);
    const float major = float(step) * k;
    std::vector<std::pair<float, int>> ticks;
    int value = 0;
    for (float x = 0.0f; x <= float(w - 30); x += major) {
        ticks.emplace_back(x, value);
        value += step;
    }
    // The widest number and the gap fit between two numbered ticks.
    int widest = 0;
    for (const auto& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(LabelText(tick.second)));
    // With a widest text of 40 pixels, a gap of 6 and ticks 20 pixels apart, 46 / 20 rounds up to
    // 3, so every third tick gets a number.
    const size_t every = std::max<size_t>(1, size_t(std::ceil(float(widest + kLabelGap) / major)));
    for (size_t i = 0; i < ticks.size(); i += every) {
        const QString text = LabelText(ticks[i].second);
        const QRect rect(int(ticks[i].first), kLabelBaseline - metrics.ascent(), metrics.horizontalAdvance(text),
                         metrics.height());
        labels.push_back({text, rect});
    }
    return labels;
}

void DrawRulerScale(QPainter* painter, int w, int h, float k)
{
    int step = 1;
    int subdivisions = 10;
    Steps(k, step, subdivisions);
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
                // Ten subdivisions of a 50 pixel step give a minor tick every 5 pixels. Counting
                // starts at 1 because the major tick already stands at x.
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
    const QColor colour = black ? QColor(0, 0, 0) : QColor(204, 204, 204);
    for (const RulerLabel& label : RulerLabels(w, k, painter->fontMetrics()))
        DrawOutlinedText(*painter, QPoint(label.rect.left(), kLabelBaseline), label.text, colour);
}

} // namespace Components
} // namespace Vreo
