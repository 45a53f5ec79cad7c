#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QImage;
class QPrinter;

namespace Vreo {
namespace Components {

// Six values of a cephalometric analysis as red marks on their scales of a
// chart, joined by a line, under the box placed where the marks fit best.
// The box can be dragged up and down; the top left corner prints the chart.
// A closed box deletes itself.
class HarmonyBoxWidget : public QDialog
{
    Q_OBJECT

public:
    explicit HarmonyBoxWidget(QWidget* parent = nullptr);
    ~HarmonyBoxWidget() override;

    // Stores the values and fits the box; no repaint.
    void SetValues(float v1, float v2, float v3, float v4, float v5, float v6);
    int32_t GetBoxY() const { return m_boxY; }
    // The chart y of value index (0-5) and whether it can be drawn (finite, within int range).
    bool ChartY(int index, double& y) const;

public slots:
    void PrintHarmonyBox();
    void paintRequestedPrintView(QPrinter* printer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage* m_chart = nullptr;
    QImage* m_box = nullptr;
    bool m_dragging = false;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    int32_t m_boxY = 500;
    std::array<float, 6> m_values{};
    float m_scaleX = 0.85f;
    float m_scaleY = 0.85f;
};

} // namespace Components
} // namespace Vreo
