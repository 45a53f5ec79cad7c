#include "components/widgets/colorpickwidget.h"

#include <QColorDialog>
#include <QPainter>

#include <algorithm>

namespace Vreo {
namespace Components {

ColorPickWidget::ColorPickWidget(QWidget* parent, bool editable) : QWidget(parent), m_editable(editable) {}

void ColorPickWidget::SetColor(int red, int green, int blue)
{
    m_red = std::clamp(red, 0, 255);
    m_green = std::clamp(green, 0, 255);
    m_blue = std::clamp(blue, 0, 255);
    setStyleSheet(QStringLiteral("background-color: rgb( %1, %2, %3 )").arg(m_red).arg(m_green).arg(m_blue));
    repaint();
}

void ColorPickWidget::GetColor(int& red, int& green, int& blue) const
{
    red = m_red;
    green = m_green;
    blue = m_blue;
}

QColor ColorPickWidget::GetColor() const { return QColor(m_red, m_green, m_blue, 255); }

bool ColorPickWidget::AskColor(QColor& color)
{
    QColorDialog dialog(color);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    color = dialog.selectedColor();
    return true;
}

void ColorPickWidget::mousePressEvent(QMouseEvent*)
{
    if (m_editable) {
        QColor color = GetColor();
        if (AskColor(color))
            SetColor(color.red(), color.green(), color.blue());
    }
    emit clicked();
}

void ColorPickWidget::mouseReleaseEvent(QMouseEvent*) {}

void ColorPickWidget::mouseMoveEvent(QMouseEvent*) {}

void ColorPickWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetColor());
}

} // namespace Components
} // namespace Vreo
